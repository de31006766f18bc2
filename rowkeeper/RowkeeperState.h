#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "frame/WizardState.h"
#include "host/api/Handles.h"
#include "rowkeeper/PropertyModel.h"

namespace dvn::rowkeeper {

inline constexpr std::int16_t kStencilFile = 0;
inline constexpr std::int16_t kDrawingFile = 1;
inline constexpr std::int16_t kActiveWindow = 2;

// Rowkeeper's program-wide values: owned by Main for the run, reached by pages and steps.
struct RowkeeperState {
  frame::WizardState wizard;

  std::int16_t DocumentType = kStencilFile;
  QString DocumentName;
  bool ModifyOriginal = false;
  bool ShowPreview = true;       // "Don't show preview" is chosen
  bool PushToInstances = false;  // the preview's choice to update instances in open drawings

  api::DocumentPtr WorkDocument;
  api::DocumentPtr OpenedCopy;  // the copy of the file the run opened last, until replaced
  api::MastersPtr WorkMasters;
  QStringList AllMasterNames;
  QStringList SelectedMasterNames;

  PropertyModel model;  // AllMasters and AllPropDefs, linked to each other
  CMastersCol& AllMasters() { return model.masters(); }
  CPropertyDefs& AllPropDefs() { return model.defs(); }
};

}  // namespace dvn::rowkeeper
