#pragma once

#include <functional>

#include "frame/WizardPage.h"
#include "stackwell/StackwellState.h"
#include "stackwell/build/Progress.h"

class QProgressBar;

namespace dvn::stackwell {

// A build of the chosen shape; true when built.
using BuildFunction = std::function<bool(StackwellState&, Progress&)>;

struct Builders {
  BuildFunction stack;
  BuildFunction extendable;
  BuildFunction reconfigureStack;
  BuildFunction reconfigureExtendable;
};
// BuildStack, BuildExtendable, ReconfigureStack and ReconfigureExtendable.
Builders ProductBuilders();

// The progress page: runs the build when it first shows and closes when the build ends.
class frmWorking : public frame::WizardPage, public Progress {
  Q_OBJECT
 public:
  frmWorking(StackwellState& state, Builders builders, QWidget* parent = nullptr);

  void setMaximum(int maximum) override;
  double value() const override { return m_value; }
  void setValue(double value) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void onCloseBox() override;

 private:
  void runBuild();
  void cancelBuild();

  StackwellState& m_state;
  Builders m_builders;
  QProgressBar* m_bar = nullptr;
  double m_value = 0;
  bool m_started = false;
};

}  // namespace dvn::stackwell
