#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "host/api/Handles.h"
#include "rowkeeper/ChangePlan.h"
#include "rowkeeper/push/FollowingChanges.h"
#include "rowkeeper/push/InstanceFinder.h"

namespace dvn::rowkeeper {

class CPropertyDefs;
class LoadProgress;

// How many shapes placed in open drawings are instances of an edited master, and how many of
// them updating would change.
struct InstanceCount {
  QString master;
  int placed = 0;
  int changing = 0;
};

// The count as the preview lists it: "Desk: 3 placed, 2 to change".
QString CountLine(const InstanceCount& count);

// What updating the instances of the edited masters writes, worked out from the model's
// changes and the rows the masters, the drawings' copies of them and the instances hold now:
// before the masters are written.
class InstancePush {
 public:
  // Reads the rows of every master, copy and instance found. Host failures propagate.
  InstancePush(const CPropertyDefs& defs, const api::DocumentPtr& work,
               std::vector<PlacedInstances> found);
  InstancePush(const InstancePush&) = delete;
  InstancePush& operator=(const InstancePush&) = delete;

  // Per edited master, in the order of the apply.
  std::vector<InstanceCount> counts() const;
  // Values that instances or copies keep and that the new type or format of their row cannot
  // read.
  QStringList checks() const;
  // Whether `doc` is among the drawings that would change.
  bool changes(const api::DocumentPtr& doc) const;
  // Whether any copy or instance would change.
  bool changesAny() const { return changingTargets() > 0; }

  // Writes the changes, each drawing's in one undo step; the copies of a stencil's masters
  // first. False on the first host failure; what was written stays.
  bool run(LoadProgress& progress, const QString& decimalSymbol) const;

 private:
  struct Instance {
    api::ShapePtr shape;
    std::unique_ptr<FollowingChanges> changes;
  };
  // The instances of one edited master in one drawing.
  struct Placed {
    PlacedInstances found;
    QString drawingName;
    std::unique_ptr<FollowingChanges> copyChanges;  // the drawing's copy of a stencil's master
    std::vector<Instance> instances;
  };

  void read(const RowsByName& masterRows, const std::vector<RowChange>& changes,
            PlacedInstances found);
  void runDrawing(const api::DocumentPtr& drawing, LoadProgress& progress,
                  const QString& decimalSymbol, int& done) const;
  int changingTargets() const;

  ChangePlan m_plan;
  std::vector<Placed> m_placed;
};

}  // namespace dvn::rowkeeper
