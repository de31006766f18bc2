/*
 * Writes the model as CSV, one record for each property a master is to keep. ExportTable walks the
 * masters and their bindings and hands each row to WriteRowCells.
 */
#include "rowkeeper/table/PropertyTable.h"

#include "rowkeeper/MasterRow.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/table/Csv.h"
#include "rowkeeper/table/TableFields.h"

namespace dvn::rowkeeper {

QStringList TableHeader() {
  // The order has to match TableColumn, whose values number these columns from 0.
  return {"Master", "Row name", "Label",       "Type",   "Format",
          "Prompt", "Sort key", "Ask on drop", "Hidden", "Value"};
}

QByteArray ExportTable(RowkeeperState& state) {
  CsvWriter writer;
  for (const QString& name : TableHeader()) writer.field(name);
  writer.endRecord();
  for (const auto& master : state.AllMasters()) {
    for (const auto& bind : master.item->PropertyBinds()) {
      // A property marked for removal is left out, since the table shows the final state.
      if (bind.item->Action == kActionRemove) continue;
      const CPropertyDef& def = *bind.item->PropDef;
      writer.field(master.item->Name);
      // A row held for this master is written as it is; otherwise it is worked out from the
      // definition and the binding.
      if (const LoadedRow* held = HeldRowOnMaster(def, *bind.item)) {
        WriteRowCells(writer, def.RowName(), *held);
      } else {
        WriteRowCells(writer, def.RowName(), RowOnMaster(def, *bind.item));
      }
      writer.endRecord();
    }
  }
  return writer.bytes();
}

QString TableRefusal::text() const {
  return QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(reason);
}

}  // namespace dvn::rowkeeper
