#include "rowkeeper/CPTools.h"

#include <utility>

#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/HostCalls.h"
#include "rowkeeper/PropertyCells.h"

namespace dvn::rowkeeper {
namespace {

using api::section::Prop;

// The master's editable copy, closed (and so stored back) when the step ends, also on failure.
class OpenCopy {
 public:
  explicit OpenCopy(const api::MasterPtr& master) : m_copy(master->Open()) {}
  ~OpenCopy() {
    try {
      m_copy->Close();
    } catch (const api::HostError&) {
      // the copy could not be put back: the master keeps what it had
    }
  }
  OpenCopy(const OpenCopy&) = delete;
  OpenCopy& operator=(const OpenCopy&) = delete;
  api::ShapePtr shape() { return m_copy->Shapes()->Item(1); }

 private:
  api::MasterPtr m_copy;
};

// Runs `step` on each master's copy; a failing master is passed over.
template <class Step>
void EachIgnoringFailures(const std::vector<api::MasterPtr>& masters, Step step) {
  for (const api::MasterPtr& master : masters) {
    try {
      OpenCopy copy(master);
      step(*copy.shape());
    } catch (const api::HostError&) {
      // passed over, as a master that cannot be changed
    }
  }
}

}  // namespace

QString QuotedText(const QString& text) {
  QString quoted = text;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

CPTools::CPTools(QString decimalSymbol) : m_decimalSymbol(std::move(decimalSymbol)) {}

bool CPTools::Add(const std::vector<api::MasterPtr>& masters, const CPropertyDef* def) {
  if (!def) return false;
  const PropertyRow row(*def, m_decimalSymbol);
  const std::string rowCell = Utf8(CellPrefix + def->RowName());
  for (const api::MasterPtr& master : masters) {
    OpenCopy copy(master);
    const api::ShapePtr shape = copy.shape();
    if (!shape->SectionExists(Prop, 0)) shape->AddSection(Prop);
    const int index = shape->CellExists(rowCell, 0)
                          ? shape->Cells(rowCell)->Row()
                          : shape->AddNamedRow(Prop, Utf8(def->RowName()), 0);
    row.writeCells(*shape, index);
    row.writeValue(*shape->Cells(rowCell + ".Value"), PropertyRow::Adding);
  }
  return true;
}

bool CPTools::Remove(const std::vector<api::MasterPtr>& masters, const QString& rowName) {
  const std::string rowCell = Utf8(CellPrefix + rowName);
  EachIgnoringFailures(masters, [&](api::Shape& shape) {
    if (shape.CellExists(rowCell, 0)) shape.DeleteRow(Prop, shape.Cells(rowCell)->Row());
  });
  return true;
}

bool CPTools::RemoveAll(const std::vector<api::MasterPtr>& masters) {
  EachIgnoringFailures(masters, [](api::Shape& shape) { shape.DeleteSection(Prop); });
  return true;
}

bool CPTools::Update(const std::vector<api::MasterPtr>& masters, const CPropertyDef* def) {
  if (!def) return false;
  const PropertyRow row(*def, m_decimalSymbol);
  const std::string rowCell = Utf8(CellPrefix + def->OriginalRowName());
  for (const api::MasterPtr& master : masters) {
    OpenCopy copy(master);
    const api::ShapePtr shape = copy.shape();
    if (!shape->SectionExists(Prop, 0) || !shape->CellExists(rowCell, 0)) continue;
    row.writeCells(*shape, shape->Cells(rowCell)->Row());
    const api::CellPtr value = shape->Cells(rowCell + ".Value");
    if (def->RowName() != def->OriginalRowName()) value->SetRowName(Utf8(def->RowName()));
    row.writeValue(*value, PropertyRow::Updating);
  }
  return true;
}

}  // namespace dvn::rowkeeper
