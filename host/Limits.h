#pragma once

#include <cstddef>

// What the host accepts from files, formulas and bus peers; past each limit it refuses, with a
// message or an error value, instead of running out of stack, memory or time.
namespace dvn::limits {

// Characters of a formula; positions in it are 32-bit.
inline constexpr std::size_t kFormulaLength = 16 * 1024 * 1024;
// Parentheses and calls inside each other in one formula.
inline constexpr int kFormulaDepth = 100;
// Characters of a text: a shape's text, and a text value a formula makes (#VALUE! past it).
inline constexpr std::size_t kTextLength = 1024 * 1024;
// Groups inside each other in a file, counting the outermost as 1.
inline constexpr int kGroupDepth = 100;
// Shapes in one file, its masters' shapes and group members included.
inline constexpr std::size_t kShapesPerFile = 1'000'000;
// Bytes of replies and signals waiting for one bus peer to read them; past it the peer is dropped.
inline constexpr long kQueuedBytesPerConnection = 64 * 1024 * 1024;
// Peer connections of one user to the host at a time.
inline constexpr int kConnectionsPerUser = 256;
// Seconds a peer connection may take to authenticate before it is dropped.
inline constexpr int kAuthenticationSeconds = 5;
// Characters of a refused formula or text quoted in a message.
inline constexpr std::size_t kExcerptLength = 80;

}  // namespace dvn::limits
