#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bench/formula/StackGraph.h"
#include "host/formula/CellStore.h"

namespace dvn::bench {

// A document holding one stack in a cell store, its names resolved the way the host's document
// resolves them. All cells are made first, then every formula is written in one batch.
class StackDocument : public formula::Environment {
 public:
  explicit StackDocument(const std::vector<StackWrite>& writes);

  formula::CellStore store{*this};

  formula::CellId cell(std::string_view shape, std::string_view name) const;
  double number(std::string_view shape, std::string_view name) const {
    return store.value(cell(shape, name)).number;
  }

  formula::CellId resolve(formula::CellId from, std::string_view shape,
                          std::string_view name) override;
  void command(formula::CellId, std::string_view, std::span<const formula::Value>) override {}

 private:
  static std::string key(std::string_view shape, std::string_view name);

  std::unordered_map<std::string, formula::CellId> m_cells;
  std::vector<std::string> m_shapeOf;
};

}  // namespace dvn::bench
