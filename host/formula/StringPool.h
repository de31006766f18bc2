#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dvn::formula {

// Texts made while one formula runs. Their addresses stay put until reset(), which keeps the
// buffers, so evaluating allocates only while the pool grows.
class StringPool {
 public:
  std::string& make() {
    if (m_used == m_items.size()) m_items.push_back(std::make_unique<std::string>());
    std::string& s = *m_items[m_used++];
    s.clear();
    return s;
  }
  // Whether `s` is the text made last, which no other value can hold yet.
  bool isLast(const std::string* s) const { return m_used > 0 && m_items[m_used - 1].get() == s; }
  std::string& last() { return *m_items[m_used - 1]; }
  // Keeps the buffers, apart from large ones a long text left.
  void reset() {
    for (std::size_t i = 0; i < m_used; ++i) {
      if (m_items[i]->capacity() > kKeptCapacity) m_items[i] = std::make_unique<std::string>();
    }
    m_used = 0;
  }

 private:
  static constexpr std::size_t kKeptCapacity = 64 * 1024;
  std::vector<std::unique_ptr<std::string>> m_items;
  std::size_t m_used = 0;
};

}  // namespace dvn::formula
