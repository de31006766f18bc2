#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "rowkeeper/CPropertyDef.h"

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

// The index of the first field (from the row name, 0) in which the two differ; -1 when none.
int FirstDifference(const TableFields& a, const TableFields& b);

TableFields FieldsOf(const CPropertyDef& def);
// The definition's cells from the row name on.
void WriteDefinitionCells(CsvWriter& writer, const CPropertyDef& def);
// Writes the fields into the definition; true when any of them differed.
bool WriteFields(CPropertyDef& def, const TableFields& fields);

// A type as the table writes it: its name, or the code when it has no name.
QString TypeCell(std::int16_t type);
// A type name in any letter case, or the code of a type the table wrote as a number.
std::optional<std::int16_t> TypeOfCell(const QString& cell);
// "TRUE" or "FALSE" in any letter case; empty is false.
std::optional<bool> FlagOfCell(const QString& cell);

}  // namespace dvn::rowkeeper
