/*
 * Fills the units box from the table for a property type and translates between its chosen entry
 * and a units code.
 */
#include "rowkeeper/formats/UnitsBox.h"

#include <QComboBox>

#include "rowkeeper/Texts.h"
#include "rowkeeper/formats/FormatTables.h"

namespace dvn::rowkeeper {

void FillUnitsList(QComboBox* units, int propType) {
  const UnitsTable* table = nullptr;
  if (propType == proptype::Number) table = &NumberUnits();
  if (propType == proptype::Duration) table = &DurationUnits();
  if (!table) return;
  units->clear();
  for (const UnitsRow& row : *table) units->addItem(Text(row.text), row.code);
}

int SelectUnitsCode(QComboBox* units, int code) {
  const int position = units->findData(code);
  // A missing code gives position -1, which clears the choice. When two entries share a code, the
  // first is chosen.
  units->setCurrentIndex(position);
  return position < 0 ? units::None : code;
}

int ChosenUnitsCode(const QComboBox* units) {
  const int position = units->currentIndex();
  return position < 0 ? units::None : units->itemData(position).toInt();
}

}  // namespace dvn::rowkeeper
