#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dvn::io {

// Turns byte offsets in a file's text into line numbers for messages.
class SourceMap {
 public:
  SourceMap() = default;
  SourceMap(std::string fileName, std::string_view text);

  const std::string& fileName() const { return m_fileName; }
  int lineOf(std::size_t offset) const;  // from 1
  std::size_t lineCount() const { return m_lineStarts.size(); }
  // "FILE, line N: reason"
  std::string message(std::size_t offset, std::string_view reason) const;

 private:
  std::string m_fileName;
  std::vector<std::size_t> m_lineStarts;
};

}  // namespace dvn::io
