/*
 * Adds rows to a shape and fills them cell by cell through the host's section, row and column
 * addresses. AddNamedRowToSection creates a missing section and hands back the row index that
 * WriteCell needs. The routines that add property and user rows turn a HostError into false, while
 * WriteCustomPropertyRow and AddScratchRow let it through.
 */
#include "stackwell/build/RowRoutines.h"

#include <utility>

#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"

namespace dvn::stackwell {
namespace {

// These are the host's own column numbers, passed to CellsSRC as they stand, so they can't be
// renumbered.
enum PropColumn { Value = 0, Prompt = 1, Label = 2, Format = 3, Type = 5, Hidden = 6 };
enum UserColumn { UserValue = 0, UserPrompt = 1 };

void WriteCell(api::Shape& shape, int section, int row, int column, const QString& formula) {
  shape.CellsSRC(section, row, column)->SetFormula(formula.toStdString());
}

int AddNamedRowToSection(api::Shape& shape, int section, const QString& rowName) {
  if (!shape.SectionExists(section, true)) shape.AddSection(section);
  return shape.AddNamedRow(section, rowName.toStdString(), 0);
}

}  // namespace

void WriteCustomPropertyRow(const api::ShapePtr& shape, int index, const CustomPropertyRow& row) {
  const std::pair<PropColumn, const QString*> cells[] = {
      {Label, &row.label},   {Prompt, &row.prompt}, {Type, &row.type},
      {Format, &row.format}, {Value, &row.value},   {Hidden, &row.hidden}};
  for (const auto& [column, formula] : cells)
    WriteCell(*shape, api::section::Prop, index, column, *formula);
}

bool AddCustomPropertyRow(const api::ShapePtr& shape, const CustomPropertyRow& row) {
  try {
    WriteCustomPropertyRow(shape, AddNamedRowToSection(*shape, api::section::Prop, row.rowName),
                           row);
    return true;
  } catch (const api::HostError&) {
    return false;
  }
}

bool AddUserRow(const api::ShapePtr& shape, const QString& rowName, const QString& value,
                const QString& prompt) {
  try {
    const int index = AddNamedRowToSection(*shape, api::section::User, rowName);
    WriteCell(*shape, api::section::User, index, UserValue, value);
    WriteCell(*shape, api::section::User, index, UserPrompt, prompt);
    return true;
  } catch (const api::HostError&) {
    return false;
  }
}

int AddScratchRow(const api::ShapePtr& shape, int position) {
  if (position != api::kAppendRow && position <= 0) return -1;
  // The host counts rows from 0: position 3 is passed as 2, and an answer of 2 comes back as 3.
  // The append value goes through unchanged.
  const int hostPosition = position == api::kAppendRow ? position : position - 1;
  const int index = shape->AddRow(api::section::Scratch, hostPosition, 0);
  return index == -1 ? -1 : index + 1;
}

}  // namespace dvn::stackwell
