#include "host/io/SourceMap.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace dvn::io {

SourceMap::SourceMap(std::string fileName, std::string_view text)
    : m_fileName(std::move(fileName)) {
  m_lineStarts.push_back(0);
  const char* begin = text.data();
  const char* end = begin + text.size();
  for (const char* p = begin; p < end;) {
    const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    if (!nl) break;
    p = static_cast<const char*>(nl) + 1;
    m_lineStarts.push_back(static_cast<std::size_t>(p - begin));
  }
}

int SourceMap::lineOf(std::size_t offset) const {
  auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
  return static_cast<int>(after - m_lineStarts.begin());
}

std::string SourceMap::message(std::size_t offset, std::string_view reason) const {
  return m_fileName + ", line " + std::to_string(lineOf(offset)) + ": " + std::string(reason);
}

}  // namespace dvn::io
