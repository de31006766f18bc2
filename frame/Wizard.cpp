/*
 * Runs a wizard program from its command line to its exit code. Main sets up the frame's context
 * and an optional UI script, then takes one of two orders: one reports failing steps and goes on,
 * the other ends the loop on a failure with a message. Both load the texts, claim the single
 * instance, build the state table and start the machine. The loop then passes the wizard's
 * CurrentEvent to GetNextState and has the program process the resulting state, until kStateEnd.
 */
#include "frame/Wizard.h"

#include <QTextStream>
#include <exception>
#include <memory>
#include <optional>

#include "frame/FrameContext.h"
#include "frame/Help.h"
#include "frame/MessageBox.h"
#include "frame/Placement.h"
#include "frame/ProgramTitle.h"
#include "frame/SingleInstance.h"
#include "frame/SystemFont.h"
#include "frame/UiScript.h"
#include "frame/dvnInterface.h"

namespace dvn::frame {
namespace {

constexpr int kUiScriptFailed = 3;
constexpr std::int16_t kStateApply = 12;
constexpr std::int16_t kEventApplied = 14;
constexpr std::int16_t kStateCount = 15;

// The command line's part of the frame's state.
struct CommandLine {
  QString text;
};

QString& commandLine() {
  return FrameContext::current().part<CommandLine>().text;
}

// Runs one start-up or loop step; a failure is reported on stderr and skipped.
template <typename Step>
bool skipOnFailure(Step step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    QTextStream(stderr) << "Skipped a failing step: " << error.what() << "\n";
    return false;
  }
}

// Rebuilds the text a shell split: a blank stays inside quotes, around a switch's value.
QString quotedIfBlank(const QString& argument) {
  if (!argument.contains(' ')) return argument;
  // The argument /file=a b becomes /file="a b", while a plain a b is quoted as a whole.
  const qsizetype equals = argument.indexOf('=');
  if (argument.startsWith('/') && equals > 0) {
    return argument.left(equals + 1) + '"' + argument.mid(equals + 1) + '"';
  }
  return '"' + argument + '"';
}

// Takes --ui-script FILE out of the arguments; the rest is the program's command line.
bool takeFrameArguments(const QStringList& arguments, QString& uiScript) {
  QStringList rest;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] != "--ui-script") {
      rest << quotedIfBlank(arguments[i]);
    } else if (++i < arguments.size()) {
      uiScript = arguments[i];
    } else {
      QTextStream(stderr) << "--ui-script needs a file name\n";
      return false;
    }
  }
  commandLine() = rest.join(' ');
  return true;
}

void applyProgramInfo(const ProgramInfo& info) {
  SetProgramTitle(info.title);
  ProgramHelpFile() = info.helpFile;
}

// The second instance asks whether to switch to the first one; either way it then ends.
void switchToFirstInstance(const ProgramInfo& info, SingleInstance& instance) {
  const std::int16_t answer =
      ShowMessage(info.alreadyRunning, info.alreadyRunningFlags, info.title);
  // Only No declines; any other answer switches to the first instance.
  if (answer == kAnswerNo) return;
  SetProgramTitle(info.title + info.secondTitleSuffix);
  instance.activateFirst();
}

// The machine, initialised, defined and started; null when the program should end. Failures
// pass to the caller.
std::unique_ptr<StateMachine> prepareMachine(WizardProgram& program) {
  std::unique_ptr<StateMachine> machine = GetStateMachine();
  if (machine->InitMachine(kStateCount, program.rowBound()) != 0) return nullptr;
  program.BuildStateTable(*machine);
  CentrePages(program.wizardState());
  if (machine->StartMachine(kStateStart) != 0) return nullptr;
  return machine;
}

void runSkippingFailures(WizardProgram& program, const ProgramInfo& info) {
  std::unique_ptr<StateMachine> machine;
  try {
    // Failing to get the machine is the one failure shown as the automation error in this order.
    // The steps wrapped in skipOnFailure only write to stderr.
    machine = GetStateMachine();
  } catch (const std::exception&) {
    ShowMessage(info.automationError, info.automationErrorFlags);
    return;
  }
  WizardState& wizard = program.wizardState();
  if (machine->InitMachine(kStateCount, program.rowBound()) != 0) return;
  // A failure here does not stop the run: the machine is started with the rows defined up to then.
  skipOnFailure([&] { program.BuildStateTable(*machine); });
  skipOnFailure([&] { CentrePages(wizard); });
  if (machine->StartMachine(kStateStart) != 0) return;
  std::int16_t state = machine->CurrentState();
  // The start state is not processed separately in this order; the first state processed is the
  // one GetNextState returns.
  while (state != kStateEnd) {
    state = machine->GetNextState(wizard.CurrentEvent);
    // A failed state that left no event would only run again and again.
    if (!skipOnFailure([&] { program.ProcessState(state); }) && wizard.CurrentEvent == kEventNone) {
      return;
    }
  }
}

void runWithHandler(WizardProgram& program, const ProgramInfo& info) {
  try {
    const std::unique_ptr<StateMachine> machine = prepareMachine(program);
    if (!machine) return;
    WizardState& wizard = program.wizardState();
    // The start state is processed before the loop, so the first GetNextState already sees the
    // event it left.
    program.ProcessState(kStateStart);
    std::int16_t state = machine->CurrentState();
    while (state != kStateEnd) {
      // A finish request takes precedence over the machine. The apply state is processed, again if
      // need be, until CurrentEvent is kEventApplied; the next pass then clears the request,
      // processes the end state once and leaves the loop.
      if (wizard.FinishRequested != 0 && wizard.CurrentEvent != kEventApplied) {
        program.ProcessState(kStateApply);
      } else if (wizard.FinishRequested != 0) {
        wizard.FinishRequested = 0;
        state = kStateEnd;
        program.ProcessState(state);
      } else {
        state = machine->GetNextState(wizard.CurrentEvent);
        program.ProcessState(state);
      }
    }
  } catch (const std::exception&) {
    // Also covers failures while the machine is obtained, defined or started, since prepareMachine
    // lets them through.
    ShowMessage(info.automationError, info.automationErrorFlags);
  }
}

int runSkipOrder(WizardProgram& program) {
  // Keeps its default values when loading the texts fails, and the run continues with them.
  ProgramInfo info;
  skipOnFailure([&] {
    program.LoadTexts();
    info = program.programInfo();
    applyProgramInfo(info);
  });
  skipOnFailure([] { MessageFontName() = GetMessageFontName(); });
  SingleInstance instance(info.instanceName);
  if (!instance.claim()) {
    skipOnFailure([&] { switchToFirstInstance(info, instance); });
    return 0;
  }
  runSkippingFailures(program, info);
  return 0;
}

int runHandlerOrder(WizardProgram& program) {
  MessageFontName() = GetMessageFontName();
  program.LoadTexts();
  const ProgramInfo info = program.programInfo();
  SetProgramTitle(info.title);
  SingleInstance instance(info.instanceName);
  if (!instance.claim()) {
    switchToFirstInstance(info, instance);
    return 0;
  }
  // Set only once the instance is claimed, whereas the other order sets the help file together
  // with the title beforehand.
  ProgramHelpFile() = info.helpFile;
  runWithHandler(program, info);
  return 0;
}

}  // namespace

// The text is filled in by Main before the program starts. The reference leads into the current
// FrameContext, so it should not be kept beyond that context.
const QString& ProgramCommandLine() {
  return commandLine();
}

int Main(WizardProgram& program, const QStringList& arguments) {
  std::optional<FrameContext> run;  // a test's context serves when it made one
  // A context made here lasts until Main returns, so the script's player is still there for
  // checkFinished.
  if (!FrameContext::made()) run.emplace();
  QString uiScript;
  if (!takeFrameArguments(arguments, uiScript)) return kUiScriptFailed;
  if (!uiScript.isEmpty() && !UiScript::start(uiScript)) return kUiScriptFailed;
  int code = 0;
  try {
    code = program.startupOrder() == StartupOrder::SkipFailures ? runSkipOrder(program)
                                                                : runHandlerOrder(program);
  } catch (const std::exception& error) {
    QTextStream(stderr) << "The program ended on a failure: " << error.what() << "\n";
    code = 1;
  }
  // Reached after a caught failure too: if script lines are left then, the process ends with code
  // 3 instead of 1.
  UiScript::checkFinished();
  return code;
}

void ShowInternalError(int flags, const InternalErrorText& text) {
  ShowMessage(text.lead + '\n' + text.contact + "\n\n", flags, text.title);
}

}  // namespace dvn::frame
