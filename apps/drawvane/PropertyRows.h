#pragma once

#include <QString>
#include <vector>

#include "host/api/Handles.h"

// The custom-property rows of a shape (section 243) as the property dialog shows and writes
// them.
namespace dvn::host {

enum class PropertyType {
  String = 0,
  FixedList = 1,
  Number = 2,
  Boolean = 3,
  VariableList = 4,
  Date = 5,
  Duration = 6,
  Currency = 7
};

struct PropertyRow {
  int row = 0;
  QString name;
  QString label;
  QString prompt;
  QString format;
  QString sortKey;
  PropertyType type = PropertyType::String;
  bool hidden = false;
  bool askOnDrop = false;
  QString shown;         // the value as the row's format shows it
  bool checked = false;  // a Boolean's value
};

// Every row, in row order. Throws HostError.
std::vector<PropertyRow> PropertyRows(api::Application& app, api::Shape& shape);
// The rows the dialog shows: not hidden, by sort key (rows with equal keys in row order).
std::vector<PropertyRow> VisibleRows(api::Application& app, api::Shape& shape);
// The items of a list row: its format, split at ";".
QStringList ListItems(const PropertyRow& row);
// The value formula that stores `text` typed into the row's field.
QString ValueFormula(const PropertyRow& row, const QString& text);
QString BooleanFormula(bool on);

}  // namespace dvn::host
