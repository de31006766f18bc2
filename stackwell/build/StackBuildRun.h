#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "host/api/Handles.h"
#include "stackwell/StackwellState.h"
#include "stackwell/build/MousePointer.h"
#include "stackwell/build/Progress.h"
#include "stackwell/build/StackBuildValues.h"

namespace dvn::stackwell {

// One run of BuildStack: its steps, its checkpoints and its three ways out. The driver and its
// ways out are in BuildStack.cpp, the steps that copy, group, size and place in StackAssembly.cpp.
class StackBuilder {
 public:
  StackBuilder(StackwellState& state, Progress& progress) : m_state(state), m_build(progress) {}
  // Runs the steps; false after any of the ways out, which all end here.
  bool run();

 private:
  bool build();
  bool openDrawing();
  void readSettings();
  bool evaluateLengths();
  void optionFailure(const QString& option);
  bool checkCount();
  void findLabelStyle();
  void copySource();
  void groupMembers();
  void pinBaseShape();
  void sizeGroup();
  void addScratchRows();
  void duplicateBaseShape();
  void writeVariant();
  void placeGroup();
  bool finish();

  void check();
  void generalFailure();
  void cancelled();
  void restoreAlertResponse();
  void rollBack();

  StackwellState& m_state;
  StackBuild m_build;
  api::WindowPtr m_window;
  api::PagePtr m_page;
  api::DocumentPtr m_document;
  api::ShapePtr m_source;
  api::ShapePtr m_temporary;
  bool m_fixed = false;
  bool m_vertical = false;
  int m_rotationClass = 0;
  double m_x0 = 0;
  double m_y0 = 0;
  QString m_failureText;
  std::optional<std::int16_t> m_savedAlertResponse;
  bool m_eventsOff = false;
  bool m_changed = false;  // the document was changed inside the build's undo step
  MousePointer m_pointer;
};

}  // namespace dvn::stackwell
