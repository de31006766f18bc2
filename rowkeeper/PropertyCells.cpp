/*
 * Turns a definition into the formulas and the value that go into one property row. The
 * constructor prepares the formulas of cells 1 to 7, which are written directly or added to a
 * caller's batch. The value cell is written separately, because it may take a loaded formula, a
 * number or quoted text.
 */
#include "rowkeeper/PropertyCells.h"

#include <charconv>

#include "frame/LocaleNumber.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "rowkeeper/CPTools.h"
#include "rowkeeper/CPropertyDef.h"

namespace dvn::rowkeeper {
namespace {

constexpr int kFirstCell = 1;
constexpr int kLastCell = 7;

std::string BooleanFormula(bool value) {
  return value ? "TRUE" : "FALSE";
}

// The shortest text of a number in the user's notation.
QString NumberText(double number, const QString& decimalSymbol) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
  (void)error;  // 32 characters hold every double
  QString text = QString::fromLatin1(buffer, end - buffer);
  if (!decimalSymbol.isEmpty()) text.replace(QLatin1Char('.'), decimalSymbol);
  return text;
}

}  // namespace

// Keeps a pointer to the definition, which must outlive this object. The formulas are fixed here,
// whereas the value is read when it is written.
PropertyRow::PropertyRow(const CPropertyDef& def, const QString& decimalSymbol)
    : m_def(&def), m_decimalSymbol(decimalSymbol) {
  // The order must match cells 1 to 7, since appendCells pairs formulas with cells by position.
  m_formulas = {
      QuotedText(def.Prompt).toStdString(), QuotedText(def.Label).toStdString(),
      QuotedText(def.Format).toStdString(), QuotedText(def.SortKey).toStdString(),
      std::to_string(def.PropType),         BooleanFormula(def.Hidden),
      BooleanFormula(def.AskOnDrop),
  };
}

void PropertyRow::writeCells(api::Shape& shape, int row) const {
  std::vector<api::SRC> cells;
  std::vector<std::string> formulas;
  appendCells(row, cells, formulas);
  shape.SetFormulas(cells, formulas, api::kSetFormulasForce);
}

void PropertyRow::appendCells(int row, std::vector<api::SRC>& cells,
                              std::vector<std::string>& formulas) const {
  for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
    cells.push_back({api::section::Prop, row, cell});
  }
  formulas.insert(formulas.end(), m_formulas.begin(), m_formulas.end());
}

std::optional<double> PropertyRow::valueNumber() const {
  const PropertyValue& value = m_def->Value();
  if (value.isNumber()) return value.number();
  const QString text = value.toText();
  std::optional<double> number = frame::LocaleNumber(text, m_decimalSymbol);
  // Text kept as a String property's default stays text unless it reads back as it was typed.
  if (number && m_def->PropType == proptype::String &&
      NumberText(*number, m_decimalSymbol) != text) {
    return std::nullopt;
  }
  return number;
}

// A formula the host refuses does not end the write; a failure while writing the value itself
// reaches the caller.
void PropertyRow::writeValue(api::Cell& cell, Mode mode) const {
  if (!m_def->LoadedFormula().isEmpty()) {
    try {
      cell.SetFormula(m_def->LoadedFormula().toStdString());
      return;
    } catch (const api::HostError&) {
      // refers to what this master lacks: the value as it was read is written instead
    }
  }
  writeEditedValue(cell, mode);
}

void PropertyRow::writeEditedValue(api::Cell& cell, Mode mode) const {
  const QString text = m_def->Value().toText();
  // Currency text goes in unquoted, as a formula. In a row being added, an empty text leaves the
  // cell untouched.
  if (m_def->PropType == proptype::Currency) {
    if (mode == Adding && text.isEmpty()) return;
    cell.SetFormula(text.toStdString());
    return;
  }
  if (std::optional<double> number = valueNumber()) {
    cell.SetResult(*number, m_def->Units);
  } else {
    cell.SetFormula(QuotedText(text).toStdString());
  }
}

}  // namespace dvn::rowkeeper
