/*
 * Runs a two-page wizard as a program of its own and prints the path and the choices on one line
 * for a caller to compare. main() takes out its own switches and passes the rest to the frame's
 * Main, which drives SampleWizard through its state table. The pages write into the wizard's
 * options, and report() reads them after Main has returned. With a host, an engine in this process
 * is set as the locator before the wizard connects.
 */
#include <QApplication>
#include <QTextStream>

#include "../EngineHost.h"
#include "SamplePages.h"
#include "frame/FrameContext.h"
#include "frame/StateTable.h"
#include "frame/Wizard.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"

namespace dvn::frame::sample {
namespace {

// A two-page wizard numbered as Stackwell: 1 Cancel, 2 Next, 4095 Back.
class SampleWizard : public WizardProgram {
 public:
  // connect decides both whether state 1 looks for a host and whether the report ends with the
  // selection.
  SampleWizard(const QString& name, bool connect) : m_name(name), m_connect(connect) {}
  WizardState& wizardState() override { return m_state; }
  StartupOrder startupOrder() const override { return StartupOrder::SkipFailures; }
  std::int16_t rowBound() const override { return 5; }
  void LoadTexts() override {}
  ProgramInfo programInfo() const override {
    ProgramInfo info;
    info.title = "Sample";
    info.instanceName = m_name;
    info.alreadyRunning = "Sample is already running. Switch to it?";
    info.alreadyRunningFlags = 4132;
    info.secondTitleSuffix = "- 2";
    info.automationError = "The state machine is missing.";
    info.automationErrorFlags = 4112;
    return info;
  }
  void BuildStateTable(StateMachine& machine) override {
    // Next all the way gives 1, 2, 3, 13, 14. Cancel on either page goes by 12 to 13 and then 14.
    // Events without an entry, such as 3, lead to state 0.
    DefineStateTable(machine, 5,
                     {{1, {{1, 12}, {2, 2}}},
                      {2, {{1, 12}, {2, 3}}},
                      {3, {{1, 12}, {2, 13}}},
                      {12, {{2, 13}}},
                      {13, {{2, 14}}},
                      {14, {}},
                      {0, {{2, 14}}}});
  }
  // Each visit builds its page anew, so only what the options hold survives a step back. The page
  // sets the event before exec() returns; the states without a page must set it here.
  void ProcessState(std::int16_t state) override {
    m_path << QString::number(state);
    if (state == 2) {
      frmFirst page(m_state, m_options);
      page.exec();
    } else if (state == 3) {
      frmSecond page(m_state, m_options);
      page.exec();
    } else if (state == 0) {
      ShowInternalError(4112);
      // Event 2 is the one entry in the row of state 0, so the run ends in 14 after the message.
      m_state.CurrentEvent = 2;
    } else if (state == 1 && m_connect) {
      const std::int16_t connected = ConnectToHost(false, "No host.", "Sample", "ERROR", "Failed.");
      // Only a result of 1 counts as connected; anything else takes the cancel way, 12, 13, 14,
      // without showing a page.
      m_state.CurrentEvent = connected == 1 ? 2 : 1;
    } else if (state != 14) {
      // Reached by 12, 13 and, without a host, by 1. The end state 14 has an empty row and needs
      // no event.
      m_state.CurrentEvent = 2;
    }
  }
  // A run through both pages might give "path=1,2,3,13,14 size=3 in. colour=0 items=0,2 unit=0".
  // File, more and selection are added only where there is something to tell, each with its own
  // leading blank.
  QString report() const {
    QStringList items;
    for (const int row : m_options.items) items << QString::number(row);
    const QString report = QString("path=%1 size=%2 colour=%3 items=%4 unit=%5")
                               .arg(m_path.join(','), m_options.size)
                               .arg(m_options.colour)
                               .arg(items.join(','))
                               .arg(m_options.unit);
    QString file = m_options.file.isEmpty() ? QString() : " file=" + m_options.file;
    if (!m_options.more.isEmpty()) file += " more=" + m_options.more;
    return m_connect ? report + file + " selection=" + selectedShapes() : report + file;
  }

  static QString selectedShapes() {
    QStringList names;
    // Asks the host for its live selection, so the connection must still stand when the report is
    // made.
    const api::SelectionPtr selection = HostApp()->ActiveWindow()->Selection();
    // The selection counts from 1, unlike the zero-based rows in the options.
    for (int i = 1; i <= selection->Count(); ++i) {
      names << QString::fromStdString(selection->Item(i)->Name());
    }
    return names.join(',');
  }

 private:
  QString m_name;
  bool m_connect;
  WizardState m_state;
  SampleOptions m_options;
  QStringList m_path;
};

}  // namespace
}  // namespace dvn::frame::sample

// frame_sample_wizard --name NAME [--with-host] [frame switches]: prints the path taken and the
// choices; with a host, an in-process engine with two rectangles, and its selection at the end.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  QString name = "FrameSampleWizard";
  // The value is taken before the switch, because removing the switch first would shift it down by
  // one. A --name without a value stays in the list and the default name holds.
  if (const qsizetype at = arguments.indexOf("--name"); at >= 0 && at + 1 < arguments.size()) {
    name = arguments.takeAt(at + 1);
    arguments.removeAt(at);
  }
  const bool withHost = arguments.removeAll("--with-host") > 0;
  // Has to come before Main, as state 1 connects during the run.
  if (withHost) dvn::api::SetLocator(dvn::frame::testing::RunningEngine(2));
  dvn::frame::FrameContext context;  // outlives Main, for the report
  dvn::frame::sample::SampleWizard wizard(name, withHost);
  const int code = dvn::frame::Main(wizard, arguments);
  // Printed whatever the exit code, so a cancelled run shows its path too.
  QTextStream(stdout) << wizard.report() << "\n";
  return code;
}
