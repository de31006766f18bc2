#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "frame/Wizard.h"
#include "host/api/Handles.h"
#include "stackwell/ReconfigureRequest.h"
#include "stackwell/StackwellState.h"
#include "stackwell/pages/frmWorking.h"

// Stackwell's use of the wizard engine: its texts, state table, dispatch and start-up.
namespace dvn::stackwell {

// One row of the state table: the states that events 1 to 4 lead to.
struct StateRow {
  std::int16_t state;
  std::array<std::int16_t, 4> events;
};
// The rows in the order they are defined.
const std::vector<StateRow>& StateTableRows();

class Stackwell : public frame::WizardProgram {
 public:
  explicit Stackwell(Builders builders = ProductBuilders());

  StackwellState& state() { return m_state; }

  frame::WizardState& wizardState() override { return m_state.wizard; }
  frame::StartupOrder startupOrder() const override { return frame::StartupOrder::SkipFailures; }
  std::int16_t rowBound() const override { return 5; }
  void LoadTexts() override;
  frame::ProgramInfo programInfo() const override;
  void BuildStateTable(frame::StateMachine& machine) override;
  void ProcessState(std::int16_t state) override;

  // State 1's preparation: the host's version, the options' start values and a request on the
  // command line to reconfigure a shape.
  void PrepareWizard(const QString& commandLine);

 private:
  void connectAndPrepare();
  void cancel();
  void finishWizard();
  void internalError();
  // Reads the stack or extendable shape to reconfigure into the options; false when it is not
  // one.
  bool readShape(const api::ShapePtr& shape, bool extendable);
  template <class Page>
  void showPage();

  StackwellState m_state;
  Builders m_builders;
};

}  // namespace dvn::stackwell
