#pragma once

#include <cstdint>
#include <optional>

#include "rowkeeper/LoadedRow.h"

namespace dvn::rowkeeper {

class CPropertyDef;

inline constexpr std::int16_t kActionKeep = 0;    // the definition stays on or joins the master
inline constexpr std::int16_t kActionRemove = 1;  // the definition leaves the master

// Ties one definition to one master; held by the master.
struct CPropertyBind {
  CPropertyDef* PropDef = nullptr;
  std::int16_t Action = kActionKeep;
  bool IsOriginal = false;          // the master had the row when the document was loaded
  std::optional<LoadedRow> Loaded;  // the row as this master held it, when it was read
  // The row a table gave this master; it stands for the loaded one from then on.
  std::optional<LoadedRow> Imported;
};

}  // namespace dvn::rowkeeper
