#pragma once

#include "frame/WizardPage.h"
#include "stackwell/StackwellState.h"

namespace dvn::stackwell {

// The first page: what the program does; Next goes on, Cancel ends.
class frmWelcome : public frame::WizardPage {
  Q_OBJECT
 public:
  explicit frmWelcome(StackwellState& state, QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace dvn::stackwell
