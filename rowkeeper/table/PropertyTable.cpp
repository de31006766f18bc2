#include "rowkeeper/table/PropertyTable.h"

#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/table/Csv.h"
#include "rowkeeper/table/TableFields.h"

namespace dvn::rowkeeper {

QStringList TableHeader() {
  return {"Master", "Row name", "Label",       "Type",   "Format",
          "Prompt", "Sort key", "Ask on drop", "Hidden", "Value"};
}

std::vector<QStringList> TableRecords(RowkeeperState& state) {
  std::vector<QStringList> records{TableHeader()};
  for (const auto& master : state.AllMasters()) {
    for (const CPropertyDef* def : master.item->FinalList()) {
      records.push_back(QStringList{master.item->Name} + FieldsOf(*def).cells());
    }
  }
  return records;
}

QByteArray ExportTable(RowkeeperState& state) {
  return WriteCsv(TableRecords(state));
}

QString TableRefusal::text() const {
  return QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(reason);
}

}  // namespace dvn::rowkeeper
