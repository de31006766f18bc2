#include "host/io/SourceMap.h"

#include <algorithm>
#include <utility>

namespace dvn::io {

namespace {

std::size_t newlines(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

SourceMap::SourceMap(std::string fileName, std::shared_ptr<const std::string> text)
    : m_fileName(std::move(fileName)), m_text(std::move(text)) {
  if (m_text) m_lineCount = newlines(*m_text) + 1;
}

int SourceMap::lineOf(std::size_t offset) const {
  if (!m_text) return 1;
  const std::string_view text = *m_text;
  return static_cast<int>(newlines(text.substr(0, std::min(offset, text.size()))) + 1);
}

std::string SourceMap::message(std::size_t offset, std::string_view reason) const {
  return m_fileName + ", line " + std::to_string(lineOf(offset)) + ": " + std::string(reason);
}

}  // namespace dvn::io
