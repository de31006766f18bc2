/*
 * Plans and writes the update of placed shapes after their masters change. The constructor
 * compares the rows of masters, copies and shapes and stores the differences in m_placed; the
 * counts, the checks and run all work from that stored plan. It has to be built while the masters
 * still hold their old rows, because those tell a value set on a shape from one that came with the
 * master. run then goes drawing by drawing and writes what was planned without reading the rows
 * again.
 */
#include "rowkeeper/push/InstancePush.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <utility>

#include "frame/Yield.h"
#include "host/api/Document.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/Shapes.h"
#include "host/api/UndoScope.h"
#include "rowkeeper/CPTools.h"
#include "rowkeeper/HostCalls.h"
#include "rowkeeper/LoadProgress.h"

namespace dvn::rowkeeper {
namespace {

const QString kUpdating = QStringLiteral("Updating placed shapes...");
const std::string kUndoName = "Update Placed Shapes";
const QString kCannotRead = QStringLiteral("its new type or format cannot read.");

bool SameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

RowsByName RowsOf(const api::MasterPtr& master) {
  // The rows are read from the master's first shape; host collections count from 1.
  return RowsByName(ReadRows(*master->Shapes()->Item(1)));
}

}  // namespace

QString CountLine(const InstanceCount& count) {
  return QStringLiteral("%1: %2 placed, %3 to change")
      .arg(count.master)
      .arg(count.placed)
      .arg(count.changing);
}

InstancePush::InstancePush(const CPropertyDefs& defs, const api::DocumentPtr& work,
                           std::vector<PlacedInstances> found)
    : m_plan(defs) {
  for (const auto& [name, changes] : m_plan.masters()) {
    // Read on the first match only, so a master with no entry in any drawing costs no host calls
    // and one found in several is read once.
    std::optional<RowsByName> masterRows;
    for (PlacedInstances& placed : found) {
      if (!SameName(placed.masterName, name)) continue;
      if (!masterRows) masterRows = RowsOf(work->Masters()->ItemByName(Utf8(name)));
      read(*masterRows, changes, std::move(placed));
    }
  }
}

void InstancePush::read(const RowsByName& masterRows, const std::vector<RowChange>& changes,
                        PlacedInstances found) {
  Placed placed{std::move(found), {}, nullptr, {}};
  placed.drawingName = FromUtf8(placed.found.drawing->Name());
  // Shapes in a drawing follow that drawing's master. When this is a copy of a stencil's master,
  // the copy first follows the stencil, and the shapes then follow the copy's rows and the copy's
  // changes. If the copy already has the new label, its change list leaves that out and its shapes
  // are not given it either.
  const RowsByName* before = &masterRows;
  const std::vector<RowChange>* followed = &changes;
  // Declared outside the block because `before` points to it until the last shape is read.
  RowsByName copyRows;
  if (placed.found.ownCopy) {
    copyRows = RowsOf(placed.found.master);
    placed.copyChanges = std::make_unique<FollowingChanges>(changes, masterRows, copyRows);
    before = &copyRows;
    followed = &placed.copyChanges->changes();
  }
  for (const api::ShapePtr& shape : placed.found.shapes) {
    const RowsByName own(ReadRows(*shape));
    placed.instances.push_back(
        {shape, std::make_unique<FollowingChanges>(*followed, *before, own)});
  }
  m_placed.push_back(std::move(placed));
}

std::vector<InstanceCount> InstancePush::counts() const {
  std::vector<InstanceCount> counts;
  for (const auto& entry : m_plan.masters()) {
    // A master with nothing placed keeps its line, with zeros. Otherwise the drawings are summed:
    // two shapes in one and one in another make 3 placed. Copies are not counted.
    InstanceCount count{entry.first};
    for (const Placed& placed : m_placed) {
      if (!SameName(placed.found.masterName, entry.first)) continue;
      count.placed += static_cast<int>(placed.instances.size());
      for (const Instance& instance : placed.instances)
        count.changing += !instance.changes->empty();
    }
    counts.push_back(count);
  }
  return counts;
}

QStringList InstancePush::checks() const {
  struct Kept {
    QString master;
    QString row;
    int shapes = 0;
  };
  // Shapes are summed per master and row over all drawings, in the order first met, while each
  // copy gets a finding of its own.
  std::vector<Kept> kept;
  QStringList findings;
  for (const Placed& placed : m_placed) {
    const QString& master = placed.found.masterName;
    // Null for a drawing's own master, which has no copy.
    if (placed.copyChanges) {
      for (const QString& row : placed.copyChanges->unreadable()) {
        findings << QStringLiteral("The copy of %1 in %2 keeps a %3 value that %4")
                        .arg(master, placed.drawingName, row, kCannotRead);
      }
    }
    for (const Instance& instance : placed.instances) {
      for (const QString& row : instance.changes->unreadable()) {
        auto it = std::find_if(kept.begin(), kept.end(),
                               [&](const Kept& k) { return k.master == master && k.row == row; });
        if (it == kept.end()) it = kept.insert(kept.end(), {master, row});
        ++it->shapes;
      }
    }
  }
  for (const Kept& k : kept) {
    findings << QStringLiteral("%1 placed %2 of %3 %4 a %5 value that %6")
                    .arg(QString::number(k.shapes), k.shapes == 1 ? "shape" : "shapes", k.master,
                         k.shapes == 1 ? "keeps" : "keep", k.row, kCannotRead);
  }
  return findings;
}

bool InstancePush::changes(const api::DocumentPtr& doc) const {
  for (const Placed& placed : m_placed) {
    // Documents are matched by key, here and in runDrawing, not by comparing handles.
    if (placed.found.drawing->Key() != doc->Key()) continue;
    if (placed.copyChanges && !placed.copyChanges->empty()) return true;
    for (const Instance& instance : placed.instances) {
      if (!instance.changes->empty()) return true;
    }
  }
  return false;
}

int InstancePush::changingTargets() const {
  int targets = 0;
  for (const Placed& placed : m_placed) {
    // Adds 1 for a copy that would change and 0 otherwise. The conditions have to match those in
    // runDrawing, or the progress range would not fit the steps made.
    targets += placed.copyChanges && !placed.copyChanges->empty();
    for (const Instance& instance : placed.instances) targets += !instance.changes->empty();
  }
  return targets;
}

bool InstancePush::run(LoadProgress& progress, const QString& decimalSymbol) const {
  progress.setLabel(kUpdating);
  progress.show();
  progress.setRange(changingTargets());
  int done = 0;
  // m_placed has an entry per master and drawing, so a drawing with three edited masters comes up
  // three times. runDrawing writes all of its entries at once, and this set keeps it from running
  // again.
  QSet<std::uint64_t> drawings;
  bool written = true;
  try {
    for (const Placed& placed : m_placed) {
      const api::DocumentPtr& drawing = placed.found.drawing;
      if (drawings.contains(drawing->Key())) continue;
      drawings.insert(drawing->Key());
      // A drawing with nothing to change is passed over, so no undo scope is opened on it.
      if (changes(drawing)) runDrawing(drawing, progress, decimalSymbol, done);
    }
  } catch (const api::HostError&) {
    // The failure ends the loop, so later drawings are left untouched; the progress window is
    // still closed below.
    written = false;
  }
  progress.setValue(done);
  progress.close();
  return written;
}

void InstancePush::runDrawing(const api::DocumentPtr& drawing, LoadProgress& progress,
                              const QString& decimalSymbol, int& done) const {
  // Lives until the function returns, so the writes for all the drawing's masters fall within it.
  const api::UndoScope step(drawing, kUndoName);
  CPTools tools(decimalSymbol);
  for (const Placed& placed : m_placed) {
    if (placed.found.drawing->Key() != drawing->Key()) continue;
    progress.setLabel(kUpdating + "\r     " + placed.drawingName + " : " + placed.found.masterName);
    if (placed.copyChanges && !placed.copyChanges->empty()) {
      // Shows the number finished before this one. With three targets the bar gets 0, 1 and 2, and
      // run sets 3 at the end.
      progress.setValue(done++);
      tools.Apply(placed.found.master, placed.copyChanges->changes());
    }
    for (const Instance& instance : placed.instances) {
      if (instance.changes->empty()) continue;
      progress.setValue(done++);
      frame::YieldToMessageLoop();
      RowEdit(instance.shape, decimalSymbol).apply(instance.changes->changes());
    }
  }
}

}  // namespace dvn::rowkeeper
