/*
 * Reads a shape's property section into plain PropertyRow values and turns typed text back into
 * cell formulas. PropertyRows gathers each row cell by cell, and VisibleRows filters and orders
 * that result for the dialog. A HostError from a text cell reaches the caller, while flags and the
 * type fall back to defaults. On the way back, ValueFormula decides by the row's type whether text
 * is stored quoted or as an expression.
 */
#include "apps/drawvane/PropertyRows.h"

#include <QStringList>
#include <algorithm>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"

namespace dvn::host {
namespace {

// Columns of a row in the section, passed to CellsSRC as the cell index.
enum PropCell {
  Value = 0,
  Prompt = 1,
  Label = 2,
  Format = 3,
  SortKey = 4,
  Type = 5,
  Hidden = 6,
  Ask = 7
};

QString textOf(api::Shape& shape, int row, int cell) {
  return QString::fromStdString(
      shape.CellsSRC(api::section::Prop, row, cell)->ResultStr(api::units::Default));
}

bool flagOf(api::Shape& shape, int row, int cell) {
  try {
    return shape.CellsSRC(api::section::Prop, row, cell)->ResultIU() != 0;
  } catch (const api::HostError&) {
    return false;
  }
}

PropertyType typeOf(api::Shape& shape, int row) {
  try {
    const double code = shape.CellsSRC(api::section::Prop, row, Type)->ResultIU();
    // Fractions are cut off, so 2.5 counts as Number; codes outside 0 to 7, such as 8 or -1,
    // become String.
    if (code >= 0 && code <= static_cast<int>(PropertyType::Currency))
      return static_cast<PropertyType>(static_cast<int>(code));
  } catch (const api::HostError&) {
  }
  return PropertyType::String;
}

// The value through the row's format; the plain result when the format cannot show it.
QString shownValue(api::Application& app, const api::CellPtr& value, const PropertyRow& row) {
  const std::string result = value->ResultStr(api::units::Default);
  switch (row.type) {
    case PropertyType::String:
    case PropertyType::FixedList:
    case PropertyType::VariableList:
    case PropertyType::Boolean:
      return QString::fromStdString(result);
    default:
      break;
  }
  const int units = row.type == PropertyType::Date       ? api::units::Date
                    : row.type == PropertyType::Currency ? api::units::Currency
                                                         : api::units::Default;
  const std::string format = row.format.toStdString();
  // The formula is tried first, then the evaluated result; a refusal moves on, and after both the
  // unformatted result is returned.
  for (const std::string& given : {value->Formula(), result}) {
    try {
      return QString::fromStdString(app.FormatResult(given, units, units, format));
    } catch (const api::HostError&) {
    }
  }
  return QString::fromStdString(result);
}

// Doubles inner quotes so they do not end the string: 5" pipe becomes "5"" pipe".
QString quoted(QString text) {
  return '"' + text.replace('"', QStringLiteral("\"\"")) + '"';
}

}  // namespace

std::vector<PropertyRow> PropertyRows(api::Application& app, api::Shape& shape) {
  std::vector<PropertyRow> rows;
  if (!shape.SectionExists(api::section::Prop, 0)) return rows;
  const int count = shape.RowCount(api::section::Prop);
  for (int i = 0; i < count; ++i) {
    PropertyRow row;
    row.row = i;
    const api::CellPtr value = shape.CellsSRC(api::section::Prop, i, Value);
    row.name = QString::fromStdString(value->RowName());
    row.prompt = textOf(shape, i, Prompt);
    row.label = textOf(shape, i, Label);
    if (row.label.isEmpty()) row.label = row.name;
    row.format = textOf(shape, i, Format);
    row.sortKey = textOf(shape, i, SortKey);
    row.type = typeOf(shape, i);
    row.hidden = flagOf(shape, i, Hidden);
    row.askOnDrop = flagOf(shape, i, Ask);
    row.checked = flagOf(shape, i, Value);
    // Must come after type and format are filled in, since shownValue picks its units and format
    // from the row.
    row.shown = shownValue(app, value, row);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<PropertyRow> VisibleRows(api::Application& app, api::Shape& shape) {
  std::vector<PropertyRow> rows = PropertyRows(app, shape);
  std::erase_if(rows, [](const PropertyRow& row) { return row.hidden; });
  // Keys compare as text, so "10" sorts before "2".
  std::stable_sort(rows.begin(), rows.end(), [](const PropertyRow& a, const PropertyRow& b) {
    return QString::compare(a.sortKey, b.sortKey, Qt::CaseInsensitive) < 0;
  });
  return rows;
}

QStringList ListItems(const PropertyRow& row) {
  // "Red;;Blue" gives two items, and an empty format gives none.
  return row.format.split(';', Qt::SkipEmptyParts);
}

// Numbers, durations and currency stay unquoted so that "2 in." remains an expression; dates,
// lists and strings go through the default and are quoted.
QString ValueFormula(const PropertyRow& row, const QString& text) {
  switch (row.type) {
    case PropertyType::Number:
    case PropertyType::Duration:
    case PropertyType::Currency:
      return text.trimmed();
    case PropertyType::Boolean:
      return BooleanFormula(text.compare(QStringLiteral("TRUE"), Qt::CaseInsensitive) == 0);
    default:
      return quoted(text);
  }
}

QString BooleanFormula(bool on) {
  return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

}  // namespace dvn::host
