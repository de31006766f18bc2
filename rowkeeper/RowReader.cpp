/*
 * Reads a shape's property rows through the host and turns them into named loaded rows. ReadRows
 * takes the row count, has RowResults fetch the cell texts, then gets each row's name and formula
 * from cell 0 and lets FillFields parse the texts into a fresh CPropertyDef, which is kept as a
 * LoadedRow. Rows without a full set of results, a value cell or a name are left out, so a
 * position in the list need not equal the row number in the shape.
 */
#include "rowkeeper/RowReader.h"

#include <optional>

#include "host/api/Cell.h"
#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/HostCalls.h"

namespace dvn::rowkeeper {
namespace {

using api::section::Prop;
constexpr int kRowCells = 8;

// A number counts as true unless it is zero, so "2" gives true and "0.0" false. Text that is
// neither a word nor a number gives nothing, and FillFields then leaves the field as it was.
std::optional<bool> BooleanOf(const std::string& text) {
  const QString value = FromUtf8(text).trimmed();
  if (value.compare("TRUE", Qt::CaseInsensitive) == 0) return true;
  if (value.compare("FALSE", Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok) return std::nullopt;
  return number != 0;
}

std::vector<api::SRC> RowCells(int first, int count) {
  std::vector<api::SRC> cells;
  for (int row = first; row < first + count; ++row) {
    for (int cell = 0; cell < kRowCells; ++cell) cells.push_back({Prop, row, cell});
  }
  return cells;
}

// `held` where the two read the same: the masters that share a row name mostly hold the same
// texts, and one shared copy then serves them all.
QString Shared(const QString& held, QString text) {
  return held == text ? held : text;
}

}  // namespace

std::vector<std::vector<api::CellResult>> RowResults(api::Shape& shape, int rows) {
  std::vector<std::vector<api::CellResult>> results(rows);
  const std::vector<api::CellResult> all =
      Try([&] { return shape.GetResults(RowCells(0, rows), api::kResultsAsText, {}); });
  // The slices below are cut by position, so the batch is used only when it holds exactly eight
  // results per row: row 2 takes results 16 to 23.
  if (all.size() == static_cast<std::size_t>(rows) * kRowCells) {
    for (int row = 0; row < rows; ++row) {
      results[row].assign(all.begin() + row * kRowCells, all.begin() + (row + 1) * kRowCells);
    }
    return results;
  }
  for (int row = 0; row < rows; ++row) {
    results[row] = Try([&] { return shape.GetResults(RowCells(row, 1), api::kResultsAsText, {}); });
  }
  return results;
}

void FillFields(CPropertyDef& def, const std::vector<api::CellResult>& results,
                const QString& valueFormula) {
  if (results.size() != kRowCells) return;
  def.Prompt = Shared(def.Prompt, FromUtf8(results[1].text));
  def.Label = Shared(def.Label, FromUtf8(results[2].text));
  def.Format = Shared(def.Format, FromUtf8(results[3].text));
  def.SortKey = Shared(def.SortKey, FromUtf8(results[4].text));
  bool ok = false;
  const int type = FromUtf8(results[5].text).trimmed().toInt(&ok);
  if (ok) def.PropType = static_cast<std::int16_t>(type);
  if (std::optional<bool> hidden = BooleanOf(results[6].text)) def.Hidden = *hidden;
  if (std::optional<bool> ask = BooleanOf(results[7].text)) def.AskOnDrop = *ask;
  const QString value = def.Value().toText();
  // PropType was set from cell 5 just above, so this choice follows the row's own type; if that
  // cell did not read as a number, the type the definition already had decides.
  if (def.PropType == proptype::Currency) {
    def.setLoadedValue(PropertyValue::Text(Shared(value, valueFormula)), QString());
  } else {
    def.setLoadedValue(PropertyValue::Text(Shared(value, FromUtf8(results[0].text))),
                       Shared(def.LoadedFormula(), valueFormula));
  }
}

std::vector<NamedRow> ReadRows(api::Shape& shape) {
  std::vector<NamedRow> rows;
  const int count = Try([&] { return shape.RowCount(Prop); });
  const auto results = RowResults(shape, count);
  for (int row = 0; row < count; ++row) {
    if (results[row].size() != kRowCells) continue;
    const api::CellPtr value = Try([&] { return shape.CellsSRC(Prop, row, 0); });
    if (!value) continue;
    const QString name = FromUtf8(Try([&] { return value->RowName(); }));
    if (name.isEmpty()) continue;
    CPropertyDef def;
    FillFields(def, results[row], FromUtf8(Try([&] { return value->Formula(); })));
    rows.push_back({name, LoadedRowOf(def)});
  }
  return rows;
}

}  // namespace dvn::rowkeeper
