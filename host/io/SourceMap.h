#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace dvn::io {

// Turns byte offsets in a file's text into line numbers for messages. It keeps the text as
// read and counts lines only when asked, since a file that reads well never needs them.
class SourceMap {
 public:
  SourceMap() = default;
  SourceMap(std::string fileName, std::shared_ptr<const std::string> text);

  const std::string& fileName() const { return m_fileName; }
  int lineOf(std::size_t offset) const;  // from 1
  std::size_t lineCount() const { return m_lineCount; }
  // "FILE, line N: reason"
  std::string message(std::size_t offset, std::string_view reason) const;

 private:
  std::string m_fileName;
  std::shared_ptr<const std::string> m_text;
  std::size_t m_lineCount = 1;
};

}  // namespace dvn::io
