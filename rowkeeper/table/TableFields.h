#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "rowkeeper/CPropertyDef.h"

namespace dvn::rowkeeper {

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

  QStringList cells() const;
  bool operator==(const TableFields& other) const = default;
};

TableFields FieldsOf(const CPropertyDef& def);
// Writes the fields into the definition; true when any of them differed.
bool WriteFields(CPropertyDef& def, const TableFields& fields);

// A type as the table writes it: its name, or the code when it has no name.
QString TypeCell(std::int16_t type);
// A type name in any letter case, or the code of a type the table wrote as a number.
std::optional<std::int16_t> TypeOfCell(const QString& cell);
// "TRUE" or "FALSE" in any letter case; empty is false.
std::optional<bool> FlagOfCell(const QString& cell);

}  // namespace dvn::rowkeeper
