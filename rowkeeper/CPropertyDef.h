#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "rowkeeper/KeyedList.h"
#include "rowkeeper/LoadedRow.h"
#include "rowkeeper/PropertyValue.h"

namespace dvn::rowkeeper {

class CMaster;

// The masters a definition is on, by name; the masters belong to the program's CMastersCol.
using MasterRefs = KeyedList<CMaster, CMaster*>;

// Property type codes, written as they are into a row's type cell.
namespace proptype {
inline constexpr std::int16_t String = 0;
inline constexpr std::int16_t FixedList = 1;
inline constexpr std::int16_t Number = 2;
inline constexpr std::int16_t Boolean = 3;
inline constexpr std::int16_t VariableList = 4;
inline constexpr std::int16_t DateTime = 5;
inline constexpr std::int16_t Duration = 6;
inline constexpr std::int16_t Currency = 7;
}  // namespace proptype

// One custom-property definition, shared by every master that carries a row of its name.
class CPropertyDef {
 public:
  const QString& RowName() const { return m_rowName; }
  // The first non-empty row name also becomes the OriginalRowName, for good.
  void setRowName(const QString& rowName);
  const QString& OriginalRowName() const { return m_originalRowName; }
  // OriginalRowName case-folded: the key of the definition's bindings.
  const QString& OriginalKey() const { return m_originalKey; }

  const PropertyValue& Value() const { return m_value; }
  // A value that reads as the current one (same toText) keeps the loaded formula.
  void setValue(const PropertyValue& value);
  // The value read from a master with the value cell's formula, written back while unedited.
  void setLoadedValue(const PropertyValue& value, const QString& formula);
  const QString& LoadedFormula() const { return m_loadedFormula; }
  // The fields as loading left them (from the master read last); what an edit is measured from.
  const std::optional<LoadedRow>& Shown() const { return m_shown; }
  void setShown(const LoadedRow& row) { m_shown = row; }

  QString Label;
  std::int16_t PropType = proptype::String;
  QString Prompt;
  QString Format;
  QString SortKey;
  bool AskOnDrop = false;
  bool Hidden = false;
  std::int16_t Units = 0;
  bool IsDirty = false;

  MasterRefs& Masters() { return m_masters; }
  const MasterRefs& Masters() const { return m_masters; }
  // Adds the master under its name unless a master of that name is there already.
  void AddMasterRef(CMaster* master);
  void RemoveMasterRef(const QString& masterName);

 private:
  QString m_rowName;
  QString m_originalRowName;
  QString m_originalKey;
  PropertyValue m_value;
  QString m_loadedFormula;
  std::optional<LoadedRow> m_shown;
  MasterRefs m_masters;
};

}  // namespace dvn::rowkeeper
