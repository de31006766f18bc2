/*
 * Finds the line of a byte offset by counting the newlines before it, loading the file on the
 * first request when no text was given.
 */
#include "host/io/SourceMap.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace dvn::io {

// The size is read before the text is moved away, because m_size is declared before m_text.
SourceMap::SourceMap(std::string fileName, std::shared_ptr<const std::string> text)
    : m_fileName(std::move(fileName)), m_size(text ? text->size() : 0), m_text(std::move(text)) {}

SourceMap::SourceMap(std::string fileName, std::size_t size)
    : m_fileName(std::move(fileName)), m_size(size) {}

int SourceMap::lineOf(std::size_t offset) const {
  if (!m_text) {
    std::ifstream file(m_fileName, std::ios::binary);
    m_text = std::make_shared<const std::string>(std::istreambuf_iterator<char>(file),
                                                 std::istreambuf_iterator<char>());
  }
  const std::string_view text = *m_text;
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  return static_cast<int>(std::count(before.begin(), before.end(), '\n') + 1);
}

std::string SourceMap::message(std::size_t offset, std::string_view reason) const {
  return m_fileName + ", line " + std::to_string(lineOf(offset)) + ": " + std::string(reason);
}

}  // namespace dvn::io
