#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The definitions of the loaded masters as a table: one record per master and property.
namespace dvn::rowkeeper {

struct RowkeeperState;

// The columns, in order; the first record of a table names them.
enum TableColumn {
  kColMaster,
  kColRowName,
  kColLabel,
  kColType,
  kColFormat,
  kColPrompt,
  kColSortKey,
  kColAskOnDrop,
  kColHidden,
  kColValue,
  kColumnCount
};
QStringList TableHeader();

// Every master's final properties, in the model's order, after the header; each master's record
// holds the row it is to have (as loaded, with the edits made since).
QByteArray ExportTable(RowkeeperState& state);

// Why the table was refused: the line and column of the cell, from 1, and the reason.
struct TableRefusal {
  int line = 0;
  int column = 0;
  QString reason;
  QString text() const;  // "line L, column C: reason"
};

// Makes the model hold exactly what the table says, master by master: a record that differs
// from the row its master is to have gives that master the record's row (the other masters of
// the row name keep theirs), records for a master that lacks the property bind it, a property a
// master has and the table does not list is removed (masters the table does not name keep
// theirs), and a row name the model lacks makes a new definition. Every cell is checked first;
// on a refusal the model is left as it was.
std::optional<TableRefusal> ImportTable(RowkeeperState& state, const QByteArray& csv);

}  // namespace dvn::rowkeeper
