#include "host/model/NameIndex.h"

#include <algorithm>
#include <utility>

#include "host/model/NameText.h"

namespace dvn::model::detail {

namespace {

constexpr std::size_t kFirstSize = 16;

}  // namespace

// FNV-1a over the name in lower case.
std::uint64_t NameIndex::hashOf(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : name) {
    hash = (hash ^ static_cast<unsigned char>(lowerAscii(c))) * 1099511628211ull;
  }
  return hash;
}

std::size_t NameIndex::slotOf(std::string_view name, std::uint64_t hash) const {
  const std::size_t mask = m_entries.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Entry& entry = m_entries[i];
    if (entry.id == 0 || (entry.hash == hash && sameName(entry.key, name))) return i;
  }
}

int NameIndex::find(std::string_view name) const {
  if (m_entries.empty()) return 0;
  return m_entries[slotOf(name, hashOf(name))].id;
}

bool NameIndex::insert(std::string_view name, int id) {
  if ((m_count + 1) * 2 > m_entries.size()) rebuild(std::max(kFirstSize, m_entries.size() * 2));
  const std::uint64_t hash = hashOf(name);
  const std::size_t slot = slotOf(name, hash);
  if (m_entries[slot].id != 0) return false;
  add(slot, name, hash, id);
  return true;
}

void NameIndex::assign(std::string_view name, int id) {
  if (!insert(name, id)) m_entries[slotOf(name, hashOf(name))].id = id;
}

void NameIndex::add(std::size_t slot, std::string_view name, std::uint64_t hash, int id) {
  Entry& entry = m_entries[slot];
  entry.hash = hash;
  entry.id = id;
  entry.key = nameKey(name);
  ++m_count;
}

// Empties the name's entry, then moves back the entries after it that it kept from their
// first place, so that every entry stays reachable from its hash.
void NameIndex::erase(std::string_view name) {
  if (m_entries.empty()) return;
  const std::size_t mask = m_entries.size() - 1;
  std::size_t hole = slotOf(name, hashOf(name));
  if (m_entries[hole].id == 0) return;
  for (std::size_t next = (hole + 1) & mask; m_entries[next].id != 0; next = (next + 1) & mask) {
    const std::size_t home = m_entries[next].hash & mask;
    // Whether `home` lies cyclically in (hole, next]: then the entry must stay after the hole.
    const bool stays = hole < next ? (home > hole && home <= next) : (home > hole || home <= next);
    if (stays) continue;
    m_entries[hole] = std::move(m_entries[next]);
    hole = next;
  }
  m_entries[hole] = Entry{};
  --m_count;
}

void NameIndex::rebuild(std::size_t size) {
  std::vector<Entry> old = std::exchange(m_entries, std::vector<Entry>(size));
  const std::size_t mask = size - 1;
  for (Entry& entry : old) {
    if (entry.id == 0) continue;
    std::size_t i = entry.hash & mask;
    while (m_entries[i].id != 0) i = (i + 1) & mask;
    m_entries[i] = std::move(entry);
  }
}

}  // namespace dvn::model::detail
