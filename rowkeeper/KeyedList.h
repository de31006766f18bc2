#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace dvn::rowkeeper {

// An ordered collection reached by 1-based position or by a key that ignores letter case.
// `Holder` owns the items (std::unique_ptr<T>) or refers to them (T*). A miss is a null item.
template <class T, class Holder = std::unique_ptr<T>>
class KeyedList {
 public:
  struct Entry {
    QString key;
    Holder item;
  };

  int Count() const { return static_cast<int>(m_entries.size()); }
  bool isEmpty() const { return m_entries.empty(); }

  T* Item(int position) const {
    if (position < 1 || position > Count()) return nullptr;
    return std::to_address(m_entries[position - 1].item);
  }
  T* Item(const QString& key) const { return FoldedItem(key.toCaseFolded()); }
  // The same for a key that is case-folded already.
  T* FoldedItem(const QString& folded) const {
    auto found = m_index.constFind(folded);
    return found == m_index.cend() ? nullptr : std::to_address(m_entries[*found].item);
  }
  // The item's 1-based position; 0 when it is not held.
  int Position(const T* item) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
      if (std::to_address(m_entries[i].item) == item) return static_cast<int>(i) + 1;
    }
    return 0;
  }

  // Appends the item under `key`; null (and nothing added) when the key is taken.
  T* Add(const QString& key, Holder item) {
    QString folded = key.toCaseFolded();
    if (m_index.contains(folded)) return nullptr;
    m_index.insert(folded, static_cast<qsizetype>(m_entries.size()));
    m_entries.push_back({key, std::move(item)});
    return std::to_address(m_entries.back().item);
  }
  bool Remove(const QString& key) {
    auto found = m_index.constFind(key.toCaseFolded());
    return found != m_index.cend() && Remove(static_cast<int>(*found) + 1);
  }
  bool Remove(int position) {
    if (position < 1 || position > Count()) return false;
    m_entries.erase(m_entries.begin() + (position - 1));
    reindex();
    return true;
  }

  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }

 private:
  void reindex() {
    m_index.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
      m_index.insert(m_entries[i].key.toCaseFolded(), static_cast<qsizetype>(i));
    }
  }

  std::vector<Entry> m_entries;
  QHash<QString, qsizetype> m_index;
};

}  // namespace dvn::rowkeeper
