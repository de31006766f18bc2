#pragma once

#include <malloc.h>

#include <cstddef>

namespace dvn::bench {

// Bytes the allocator has handed out and not had back, every arena and mapped block counted.
inline std::size_t HeapInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
}

}  // namespace dvn::bench
