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
  void reset() { m_used = 0; }

 private:
  std::vector<std::unique_ptr<std::string>> m_items;
  std::size_t m_used = 0;
};

}  // namespace dvn::formula
