#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "host/api/Handles.h"

namespace dvn::rowkeeper {

// The shapes of one open drawing that are instances of one edited master.
struct PlacedInstances {
  QString masterName;  // the edited master's
  api::DocumentPtr drawing;
  api::MasterPtr master;  // the drawing's master the shapes are instances of
  bool ownCopy = false;   // the drawing's copy of a stencil's master, which follows it too
  std::vector<api::ShapePtr> shapes;
};

// The instances of the named masters of `work`. Of a stencil's master: the shapes in every open
// drawing whose master is that drawing's master of the same name (listed also when no shape is
// placed, since the copy follows). Of a drawing's master: the drawing's own shapes whose master
// it is. Members of groups count. Host failures propagate as HostError.
std::vector<PlacedInstances> FindInstances(const api::ApplicationPtr& app,
                                           const api::DocumentPtr& work,
                                           const QStringList& masterNames);

}  // namespace dvn::rowkeeper
