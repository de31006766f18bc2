#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "frame/StateMachine.h"
#include "frame/WizardState.h"

// The wizard engine's entry: start-up, the single-instance check and the main loop.
namespace dvn::frame {

enum class StartupOrder {
  SkipFailures,    // a failing step is skipped and the next one runs
  FailureHandler,  // any failure shows the automation-error message and ends the program
};

// What a program tells the engine about itself; read once its texts are loaded.
struct ProgramInfo {
  QString title;           // the program's title, also the default title of its messages
  QString instanceName;    // the well-known name of a running instance, e.g. "Stackwell"
  QString alreadyRunning;  // the second-instance question
  int alreadyRunningFlags = 0;
  QString secondTitleSuffix;  // appended to the title when the second instance switches
  QString automationError;    // shown when the state machine cannot be made (or any failure)
  int automationErrorFlags = 0;
  QString helpFile;  // the program's help file; empty for none
};

// The program supplied to Main: its texts, state table, dispatch and start-up order.
class WizardProgram {
 public:
  virtual ~WizardProgram() = default;
  virtual WizardState& wizardState() = 0;
  virtual StartupOrder startupOrder() const = 0;
  virtual std::int16_t rowBound() const = 0;  // upper bound of a transition row
  virtual void LoadTexts() = 0;
  virtual ProgramInfo programInfo() const = 0;
  // Defines every state, stopping at the first DefineState that fails.
  virtual void BuildStateTable(StateMachine& machine) = 0;
  // Shows the state's page modally or runs its action; unknown states do nothing.
  virtual void ProcessState(std::int16_t state) = 0;
};

// Runs the wizard. `arguments` follow the program path; the frame takes --ui-script FILE from
// them. Returns the process exit code.
int Main(WizardProgram& program, const QStringList& arguments);

// The program's command line without the frame's own switches, blank-separated.
const QString& ProgramCommandLine();

// The internal-error message's pieces, as both programs word it.
struct InternalErrorText {
  QString lead = "An internal error has occured.  Please call";
  QString contact = "Drawvane Technical Support";
  QString title = "Internal Error";
};

// Shows the internal-error message through ShowMessage with `flags`.
void ShowInternalError(int flags, const InternalErrorText& text = {});

}  // namespace dvn::frame
