/*
 * Declares the program object that the wizard engine drives through its overrides. ProcessState
 * leads to the private steps, which work on the one RowkeeperState held here.
 */
#pragma once

#include <cstdint>

#include "frame/Wizard.h"
#include "rowkeeper/RowkeeperState.h"

// Rowkeeper's use of the wizard engine: its state table, dispatch and start-up.
namespace dvn::rowkeeper {

class Rowkeeper : public frame::WizardProgram {
 public:
  RowkeeperState& state() { return m_state; }

  frame::WizardState& wizardState() override { return m_state.wizard; }
  frame::StartupOrder startupOrder() const override { return frame::StartupOrder::FailureHandler; }
  std::int16_t rowBound() const override { return 4; }
  void LoadTexts() override;
  frame::ProgramInfo programInfo() const override;
  void BuildStateTable(frame::StateMachine& machine) override;
  void ProcessState(std::int16_t state) override;

 private:
  void connectAndLoadSettings();
  void loadMasterNames();
  void loadPropertyDefs();
  void apply();
  void cancel();
  void internalError();
  // Defined in the .cpp file, so it can be instantiated only there.
  template <class Page>
  void showPage();

  // Held by value: references given out by state() end with this object.
  RowkeeperState m_state;
};

}  // namespace dvn::rowkeeper
