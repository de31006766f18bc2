/*
 * Gives the store the surroundings it expects from a document: names are turned into cell ids, and
 * the commands and change reports that arrive are kept for inspection. Calls go both ways, since
 * set() enters the store and the store calls back to resolve names and report results. Two maps,
 * from names to ids and from ids to shapes, must stay in step.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/formula/CellStore.h"

namespace dvn::formula::test {

// A document of named shapes and cells around one store: cells are made on first mention,
// names compare without regard to letter case, and the store's reports are recorded.
class FakeDocument : public Environment {
 public:
  CellStore store{*this};

  CellId cell(const std::string& shape, const std::string& name) {
    auto& cells = m_shapes[lower(shape)];
    const auto found = cells.find(lower(name));
    if (found != cells.end()) return found->second;
    const CellId id = store.add();
    cells.emplace(lower(name), id);
    m_shapeOf[id] = lower(shape);
    return id;
  }
  // Another name of an existing cell ("Prop.Back_Color.Value" for "Prop.Back_Color").
  void alias(const std::string& shape, const std::string& alias, const std::string& name) {
    m_shapes[lower(shape)].emplace(lower(alias), cell(shape, name));
  }
  void set(const std::string& shape, const std::string& name, const std::string& formula) {
    store.setFormula(cell(shape, name), formula);
  }
  const Value& value(const std::string& shape, const std::string& name) {
    return store.value(cell(shape, name));
  }
  double number(const std::string& shape, const std::string& name) {
    return value(shape, name).number;
  }
  // The old name must exist and the new one be unused. Moving the map node keeps the cell ids, and
  // both maps are up to date before the store is told.
  void renameShape(const std::string& oldName, const std::string& newName) {
    auto node = m_shapes.extract(lower(oldName));
    node.key() = lower(newName);
    for (auto& [name, id] : node.mapped()) m_shapeOf[id] = lower(newName);
    m_shapes.insert(std::move(node));
    store.renameShape(oldName, newName);
  }

  // Looks up without creating, unlike cell(), so a formula that names an unknown cell is refused.
  // An empty shape stands for the shape that owns the asking cell.
  CellId resolve(CellId from, std::string_view shape, std::string_view cellName) override {
    const std::string owner = shape.empty() ? m_shapeOf.at(from) : lower(shape);
    const auto s = m_shapes.find(owner);
    if (s == m_shapes.end()) return kNoCell;
    const auto c = s->second.find(lower(cellName));
    return c == s->second.end() ? kNoCell : c->second;
  }
  void command(CellId from, std::string_view function, std::span<const Value> args) override {
    commands.push_back({from, std::string(function), {args.begin(), args.end()}});
  }
  void changed(std::span<const CellId> cells) override {
    changes.emplace_back(cells.begin(), cells.end());
  }

  struct Command {
    CellId from;
    std::string function;
    std::vector<Value> args;
  };
  std::vector<Command> commands;
  std::vector<std::vector<CellId>> changes;

 private:
  // Folds ASCII letters alone, so the result does not depend on the locale; Sheet.5 and SHEET.5
  // share one key.
  static std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return out;
  }

  std::map<std::string, std::map<std::string, CellId>> m_shapes;
  std::map<CellId, std::string> m_shapeOf;
};

}  // namespace dvn::formula::test
