#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/LoadedRow.h"

namespace dvn::rowkeeper {

class CsvWriter;

// A definition's fields as one table record holds them, after the master's name.
struct TableFields {
  QString rowName;
  QString label;
  std::int16_t type = proptype::String;
  QString format;
  QString prompt;
  QString sortKey;
  bool askOnDrop = false;
  bool hidden = false;
  QString value;

  bool operator==(const TableFields& other) const = default;
};

TableFields FieldsOf(const CPropertyDef& def);
// A master's row as a record gives it, after the master's name.
TableFields FieldsOf(const QString& rowName, const LoadedRow& row);
void WriteRowCells(CsvWriter& writer, const QString& rowName, const LoadedRow& row);
// Writes the fields into the definition; true when any of them differed.
bool WriteFields(CPropertyDef& def, const TableFields& fields);
// The record's fields as a row, in place of `current`: an unchanged value keeps its formula.
LoadedRow RowOfFields(const TableFields& fields, const LoadedRow& current);

// A type as the table writes it: its name, or the code when it has no name.
QString TypeCell(std::int16_t type);
// A type name in any letter case, or the code of a type the table wrote as a number.
std::optional<std::int16_t> TypeOfCell(const QString& cell);
// "TRUE" or "FALSE" in any letter case; empty is false.
std::optional<bool> FlagOfCell(const QString& cell);

}  // namespace dvn::rowkeeper
