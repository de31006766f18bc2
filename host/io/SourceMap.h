#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace dvn::io {

// Turns byte offsets in a file's text into line numbers for messages. Lines are counted only
// when a message needs one, since a file that reads well never does.
class SourceMap {
 public:
  SourceMap() = default;
  // Text in memory, kept as it was before parsing changed it.
  SourceMap(std::string fileName, std::shared_ptr<const std::string> text);
  // A file of `size` bytes, read again for a message.
  SourceMap(std::string fileName, std::size_t size);

  const std::string& fileName() const { return m_fileName; }
  std::size_t size() const { return m_size; }  // of the text, in bytes
  int lineOf(std::size_t offset) const;        // from 1
  // "FILE, line N: reason"
  std::string message(std::size_t offset, std::string_view reason) const;

 private:
  std::string m_fileName;
  std::size_t m_size = 0;
  mutable std::shared_ptr<const std::string> m_text;  // read on demand when from a file
};

}  // namespace dvn::io
