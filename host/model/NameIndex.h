#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dvn::model::detail {

// The shapes of a page or master by name, without regard to (ASCII) letter case: one flat table
// probed from the name's hash, kept at most half full.
class NameIndex {
 public:
  int find(std::string_view name) const;  // the shape's ID, 0 when no shape has the name
  // Adds a name for a shape (ID above 0); false, changing nothing, when the name is taken.
  bool insert(std::string_view name, int id);
  void assign(std::string_view name, int id);  // adds the name, or gives it to another shape
  void erase(std::string_view name);
  std::size_t size() const { return m_count; }

 private:
  struct Entry {
    std::uint64_t hash = 0;
    int id = 0;       // 0 for an empty entry
    std::string key;  // the name in lower case
  };
  static std::uint64_t hashOf(std::string_view name);
  // The entry holding the name, or the empty one where it would go.
  std::size_t slotOf(std::string_view name, std::uint64_t hash) const;
  void add(std::size_t slot, std::string_view name, std::uint64_t hash, int id);
  void rebuild(std::size_t size);

  std::vector<Entry> m_entries;  // a power of two of them, or none
  std::size_t m_count = 0;
};

}  // namespace dvn::model::detail
