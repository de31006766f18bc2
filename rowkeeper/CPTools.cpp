/*
 * Writes row changes into masters, opening one MasterEdit per master and working through its rows.
 * Add and Update let a HostError out and so stop at the failing master; the removals go through
 * EachIgnoringFailures and carry on with the next. Apply puts all changes of one master into a
 * single MasterEdit and picks between the two ways by their kinds.
 */
#include "rowkeeper/CPTools.h"

#include <utility>

#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"
#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/MasterEdit.h"

namespace dvn::rowkeeper {
namespace {

// Runs `step` on each master's copy; a master that cannot be opened or changed is passed over.
template <class Step>
void EachIgnoringFailures(const std::vector<api::MasterPtr>& masters, const QString& decimal,
                          Step step) {
  for (const api::MasterPtr& master : masters) {
    try {
      // Made inside the try, so a failure to open is passed over too, and edit is gone before the
      // next master is opened.
      MasterEdit edit(master, decimal);
      step(edit.rows());
    } catch (const api::HostError&) {
      // passed over, as a master that cannot be changed
    }
  }
}

}  // namespace

QString QuotedText(const QString& text) {
  QString quoted = text;
  // Doubling comes before the outer quotes are put on, or those would be doubled too: a"b becomes
  // "a""b".
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

CPTools::CPTools(QString decimalSymbol) : m_decimalSymbol(std::move(decimalSymbol)) {}

bool CPTools::Add(const std::vector<api::MasterPtr>& masters, const CPropertyDef* def) {
  if (!def) return false;
  for (const api::MasterPtr& master : masters) {
    MasterEdit edit(master, m_decimalSymbol);
    edit.rows().add(*def);
    edit.rows().flush();
  }
  return true;
}

bool CPTools::Remove(const std::vector<api::MasterPtr>& masters, const QString& rowName) {
  EachIgnoringFailures(masters, m_decimalSymbol, [&](RowEdit& edit) { edit.remove(rowName); });
  return true;
}

bool CPTools::RemoveAll(const std::vector<api::MasterPtr>& masters) {
  EachIgnoringFailures(masters, m_decimalSymbol, [](RowEdit& edit) { edit.removeSection(); });
  return true;
}

bool CPTools::Update(const std::vector<api::MasterPtr>& masters, const CPropertyDef* def) {
  if (!def) return false;
  for (const api::MasterPtr& master : masters) {
    MasterEdit edit(master, m_decimalSymbol);
    edit.rows().update(*def);
  }
  return true;
}

bool CPTools::Apply(const api::MasterPtr& master, const std::vector<RowChange>& changes) {
  for (const RowChange& change : changes) {
    // All definitions are checked before the master is opened, so a missing one leaves nothing
    // half written.
    if (!change.def) return false;
  }
  // An empty list would otherwise pass as only removals and open the master for nothing.
  if (changes.empty()) return true;
  bool onlyRemovals = true;
  for (const RowChange& change : changes) onlyRemovals &= change.kind == RowChange::RemoveRow;
  if (onlyRemovals) {
    EachIgnoringFailures({master}, m_decimalSymbol, [&](RowEdit& edit) {
      for (const RowChange& change : changes) edit.remove(change.def->OriginalRowName());
    });
    return true;
  }
  MasterEdit edit(master, m_decimalSymbol);
  edit.rows().apply(changes);
  return true;
}

}  // namespace dvn::rowkeeper
