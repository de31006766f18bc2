/*
 * Runs the whole wizard against an in-process host and checks which states it passes through. A
 * test queues the pages it expects on a PageDriver, each with the action to take there, and then
 * calls run(), which feeds the event left by one state to the state machine to get the next. The
 * queue must be filled before run(), because run() returns only at state 14 or at its limit.
 * Afterwards the tests look at the host's document, the message texts and the settings file. The
 * last two tests leave run() out and drive the machine or a single state directly.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>
#include <vector>

#include "PageTesting.h"
#include "frame/MessageBox.h"
#include "frame/StateMachine.h"
#include "frame/dvnInterface.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Locator.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "rowkeeper/CMaster.h"
#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/Rowkeeper.h"
#include "rowkeeper/Settings.h"

namespace dvn::rowkeeper::testing {
namespace {

using States = std::vector<std::int16_t>;
using Action = PageDriver::Action;

// No host runs, and none can be started.
class NoHost : public api::Locator {
 public:
  api::ApplicationPtr Attach() override { return nullptr; }
  api::ApplicationPtr Create() override { return nullptr; }
};

// Adds a complete program to the page fixture. The inherited `state` takes no part here: the
// wizard works on the program's own state, reached through programState().
class FlowTest : public PageTest {
 protected:
  // Runs the wizard as Main's loop does and returns the states it went through.
  States run() {
    Rowkeeper& program = *wizardProgram;
    auto machine = frame::GetStateMachine();
    machine->InitMachine(15, program.rowBound());
    program.BuildStateTable(*machine);
    machine->StartMachine(1);
    auto& wizard = program.state().wizard;
    // State 1 is recorded and processed before the loop, because each turn starts by asking for
    // the next state and needs the event the previous one left behind.
    States states{1};
    program.ProcessState(1);
    std::int16_t current = 1;
    // State 14 is still processed before the loop ends. The limit of 60 states turns a wizard that
    // goes round in circles into a failed comparison instead of an endless test.
    while (current != 14 && states.size() < 60) {
      // A finish request overrides the state table in two turns. With FinishRequested at -1 and
      // event 2 after state 9, the first turn goes straight to 12; once state 12 has left event
      // 14, the second turn clears the request and goes to 14. That gives 9, 12, 14.
      if (wizard.FinishRequested != 0 && wizard.CurrentEvent != 14) {
        current = 12;
      } else if (wizard.FinishRequested != 0) {
        wizard.FinishRequested = 0;
        current = 14;
      } else {
        current = machine->GetNextState(wizard.CurrentEvent);
      }
      states.push_back(current);
      program.ProcessState(current);
    }
    return states;
  }

  // The action keeps just the pointer, so pass a string literal or other text that outlives the
  // run. The same goes for choose().
  static Action press(const char* control) {
    return [control](QWidget& page) { click(page, control); };
  }
  static Action choose(const char* option) {
    return [option](QWidget& page) {
      click(page, option);
      click(page, "cmdNext");
    };
  }
  // The name is copied into the action, and typeInto() replaces what the box held, so a name
  // already filled in does no harm.
  static Action typeName(const QString& name) {
    return [name](QWidget& page) {
      typeInto(page, "txtDocName", name);
      click(page, "cmdNext");
    };
  }
  // On the edit page: what its Add would do, a new property "Serial" on Desk; then Next.
  Action addSerial() {
    // Captures the fixture and not the program's state, so that an action built before
    // newProgram() still works on the program that is current when the page appears.
    return [this](QWidget& page) {
      CMaster* desk = programState().AllMasters().Item("Desk");
      CPropertyDef* def = programState().AllPropDefs().Add("Serial", desk);
      def->Label = "Serial";
      // The last argument is false because the property is new to the master, not one it was
      // loaded with.
      programState().AllMasters().AddPropRef("Desk", def, false);
      click(page, "cmdNext");
    };
  }
  // Queues the three pages that come before the masters are loaded. optMakeCopy(1) works on the
  // file itself and not on a copy, which is why tests can find their changes in WorkDocument under
  // the same name.
  void expectStencilPages(PageDriver& driver, const QString& file) {
    driver.expect("frmLocateMasters", choose("optMasterLoc(0)"));
    driver.expect("frmLocateDoc", typeName(file));
    driver.expect("frmMakeCopy", choose("optMakeCopy(1)"));
  }
  // Goes by the file's presence alone. SetUp() gives each test an empty folder, but runs within
  // one test share it.
  bool settingsSaved() const {
    return QFileInfo::exists(settingsFolder() + "/drawvane/registry.json");
  }
  // Call after run(). It checks both directions: no queued page is left over, and no page came
  // that was not queued.
  void finishRun(PageDriver& driver) {
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(driver.unexpected().isEmpty()) << driver.unexpected().join(", ").toStdString();
  }
  // The row names of a master's custom properties in the host.
  QStringList rows(const api::DocumentPtr& document, const char* master) {
    // The host's collections count from 1, while the rows of a section count from 0 as in the loop
    // below.
    const auto shape = document->Masters()->ItemByName(master)->Shapes()->Item(1);
    QStringList names;
    for (int row = 0; row < shape->RowCount(243); ++row)
      names << QString::fromStdString(shape->CellsSRC(243, row, 0)->RowName());
    return names;
  }

  // A fresh program for the next run.
  void newProgram() { wizardProgram = std::make_unique<Rowkeeper>(); }
  // The reference belongs to the current program, so fetch it again after newProgram().
  RowkeeperState& programState() { return wizardProgram->state(); }

  // Built together with the fixture and so before SetUp() has loaded the texts and installed a
  // host.
  std::unique_ptr<Rowkeeper> wizardProgram = std::make_unique<Rowkeeper>();
};

TEST_F(FlowTest, AStencilOrDrawingFileIsWalkedToTheEndAndTheChoicesAreSaved) {
  struct Case {
    const char* sample;
    const char* option;
    std::int16_t type;
  };
  const Case cases[] = {{DVN_SAMPLE_STENCIL, "optMasterLoc(0)", 0},
                        {DVN_SAMPLE_DRAWING, "optMasterLoc(1)", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    freshHost();
    newProgram();
    // Both cases share one settings folder. Without this the first case's file would still be
    // there, and its values could pass for those the second case has to save.
    QFile::remove(settingsFolder() + "/drawvane/registry.json");
    const QString file = sampleCopy(false, c.sample);
    PageDriver driver;
    driver.expect("frmLocateMasters", choose(c.option));
    driver.expect("frmLocateDoc", typeName(file));
    driver.expect("frmMakeCopy", choose("optMakeCopy(1)"));
    driver.expect("frmSelectMasters", press("cmdNext"));
    driver.expect("frmEditProps", press("cmdNext"));
    driver.expect("frmPreview", choose("optPreview(0)"));
    driver.expect("frmShowPreview", press("cmdNext"));
    driver.expect("frmFinish", press("cmdFinish"));
    // Eight pages but thirteen states: 2, 3, 4, 6, 8, 9, 10 and 11 show a page, while 1, 5, 7, 12
    // and 14 do their work without one.
    EXPECT_EQ(run(), States({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}));
    finishRun(driver);
    EXPECT_EQ(programState().WorkDocument->FullName(), file.toStdString());
    // Reads into a separate state, so the values compared come from the file and not from the
    // memory of the run.
    RowkeeperState saved;
    LoadSettings(saved);
    EXPECT_EQ(saved.DocumentType, c.type);
    EXPECT_EQ(saved.DocumentName, file);
    EXPECT_TRUE(saved.ModifyOriginal);
    // False belongs to optPreview(0), although that is the option that leads on to the lists page,
    // state 10.
    EXPECT_FALSE(saved.ShowPreview);
  }
}

TEST_F(FlowTest, TheActiveDrawingSkipsTheFilePagesAndBackReturnsToTheLocatePage) {
  // optMasterLoc(2) takes the document that is already open in the host, so one has to be open
  // before the run.
  sampleCopy(true);
  PageDriver driver;
  driver.expect("frmLocateMasters", choose("optMasterLoc(2)"));
  driver.expect("frmSelectMasters", press("cmdBack"));
  driver.expect("frmLocateMasters", press("cmdCancel"));
  EXPECT_EQ(run(), States({1, 2, 5, 6, 2, 13, 14}));
  finishRun(driver);
  EXPECT_FALSE(settingsSaved());
}

TEST_F(FlowTest, BackSkipsTheLoadingStates) {
  const QString file = sampleCopy(false);
  PageDriver driver;
  expectStencilPages(driver, file);
  driver.expect("frmSelectMasters", press("cmdNext"));
  driver.expect("frmEditProps", press("cmdBack"));
  driver.expect("frmSelectMasters", press("cmdBack"));
  driver.expect("frmMakeCopy", press("cmdCancel"));
  // Back from 8 lands on 6 and Back from 6 on 4. States 7 and 5 have no page to stop at and would
  // just lead forward again.
  EXPECT_EQ(run(), States({1, 2, 3, 4, 5, 6, 7, 8, 6, 4, 13, 14}));
  finishRun(driver);
}

TEST_F(FlowTest, ADocumentWithoutMastersReturnsToTheLocatePage) {
  const QString empty = folder->filePath("empty.dvs");
  app->Documents()->Add(empty.toStdString())->SaveAs(empty.toStdString());
  PageDriver driver;
  expectStencilPages(driver, empty);
  driver.expect("frmLocateMasters", press("cmdCancel"));
  // State 5 finds no masters, shows its message and leads back to 2 instead of on to 6, so the
  // locate page is expected a second time.
  EXPECT_EQ(run(), States({1, 2, 3, 4, 5, 2, 13, 14}));
  finishRun(driver);
  EXPECT_EQ(messages->texts(),
            QStringList{"No master shapes exist in the selected document.  Please select "
                        "another document."});
}

TEST_F(FlowTest, FinishOnEitherPreviewPageAppliesAtOnce) {
  struct Case {
    const char* name;
    bool preview;
    States states;
  };
  const Case cases[] = {
      {"choice", false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 14}},
      {"lists", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshHost();
    newProgram();
    const QString file = sampleCopy(false);
    PageDriver driver;
    expectStencilPages(driver, file);
    driver.expect("frmSelectMasters", press("cmdNext"));
    driver.expect("frmEditProps", addSerial());
    if (c.preview) {
      driver.expect("frmPreview", choose("optPreview(0)"));
      driver.expect("frmShowPreview", press("cmdFinish"));
    } else {
      // The page can open with Finish disabled, which is the case while ShowPreview is false;
      // choosing optPreview(1) first enables it.
      driver.expect("frmPreview", [](QWidget& page) {
        click(page, "optPreview(1)");
        click(page, "cmdFinish");
      });
    }
    EXPECT_EQ(run(), c.states);
    finishRun(driver);
    // Read from the host's document and not from the model, so it shows that state 12 really wrote
    // the new property.
    EXPECT_TRUE(rows(programState().WorkDocument, "Desk").contains("Serial"));
  }
}

TEST_F(FlowTest, CancelOnAnyPageChangesNothingAndSavesNoSettings) {
  const QString file = sampleCopy(false);
  const std::vector<std::pair<const char*, Action>> walk = {
      {"frmLocateMasters", choose("optMasterLoc(0)")},
      {"frmLocateDoc", typeName(file)},
      {"frmMakeCopy", choose("optMakeCopy(1)")},
      {"frmSelectMasters", press("cmdNext")},
      {"frmEditProps", addSerial()},
      {"frmPreview", choose("optPreview(0)")},
      {"frmShowPreview", press("cmdNext")},
      {"frmFinish", press("cmdFinish")},
  };
  // Each round passes the pages before `last` normally and cancels that one: with last = 2 the
  // first two pages are completed and frmMakeCopy is cancelled.
  for (std::size_t last = 0; last < walk.size(); ++last) {
    SCOPED_TRACE(walk[last].first);
    freshHost();
    newProgram();
    PageDriver driver;
    for (std::size_t i = 0; i < last; ++i) driver.expect(walk[i].first, walk[i].second);
    driver.expect(walk[last].first, press("cmdCancel"));
    const States states = run();
    finishRun(driver);
    // The list's length depends on the page cancelled, so just its end is compared. It has at
    // least two entries, since run() starts with state 1 and adds at least one more.
    EXPECT_EQ(States(states.end() - 2, states.end()), States({13, 14}));
    EXPECT_FALSE(settingsSaved());
    // A run cancelled on an early page has no work document yet. From frmPreview on the model
    // already holds Serial, so the unchanged rows show that it never reached the host.
    if (programState().WorkDocument) {
      EXPECT_EQ(rows(programState().WorkDocument, "Desk"), QStringList({"Width", "Material"}));
    }
  }
}

TEST_F(FlowTest, WithoutAHostTheWizardAsksAndEndsWhenNoneCanBeHad) {
  const QString question =
      "This program needs Drawvane to run. Click Ok to start Drawvane now and continue with this "
      "program.";
  const QString cannotStart =
      " This program could not launch Drawvane.  Drawvane is missing or not properly installed.";
  const std::pair<std::int16_t, QStringList> cases[] = {
      {frame::kAnswerCancel, {question}},
      {frame::kAnswerOk, {question, cannotStart}},
  };
  for (const auto& [answer, texts] : cases) {
    SCOPED_TRACE(answer);
    // Releases the host, replaces the locator and ends the registration, so that state 1 has to
    // look for a host anew and finds none.
    app = nullptr;
    api::SetLocator(std::make_shared<NoHost>());
    frame::dwaUnRegisterGIO();
    newProgram();
    messages->clear();
    // Must be set before run(), which shows the question while it processes state 1.
    messages->answerNext(answer);
    EXPECT_EQ(run(), States({1, 13, 14}));
    EXPECT_EQ(messages->texts(), texts);
    EXPECT_FALSE(settingsSaved());
  }
}

TEST_F(FlowTest, AnEventWithoutATransitionLeadsThroughTheInternalErrorToTheEnd) {
  auto machine = frame::GetStateMachine();
  machine->InitMachine(15, wizardProgram->rowBound());
  wizardProgram->BuildStateTable(*machine);
  machine->StartMachine(1);
  // Each pair is an event and the state it must lead to, and the order matters because the machine
  // remembers where it is. Event 1 moves it from 1 up to 7; there event 2 has no transition and
  // gives 0, from which event 1 leads to 14.
  const std::pair<std::int16_t, std::int16_t> walk[] = {{1, 2}, {1, 3}, {1, 4}, {1, 5},
                                                        {1, 6}, {1, 7}, {2, 0}, {1, 14}};
  for (const auto& [event, next] : walk) EXPECT_EQ(machine->GetNextState(event), next) << event;
}

TEST_F(FlowTest, TheEndStatesTakeTheActivationEventAway) {
  sampleCopy(true);
  const std::pair<std::int16_t, QStringList> cases[] = {
      {13, {}},
      {0, {"An internal error has occured.  Please call\nDrawvane Technical Support\n\n"}},
  };
  for (const auto& [endState, texts] : cases) {
    SCOPED_TRACE(endState);
    messages->clear();
    // The event has to be installed first, or finding it gone after the end state would prove
    // nothing.
    ASSERT_EQ(frame::AttachOrStartHost(true, false), 2);
    ASSERT_EQ(frame::InstallActivateEvent(), 1);
    newProgram();
    wizardProgram->ProcessState(endState);
    EXPECT_EQ(programState().wizard.CurrentEvent, 1);
    EXPECT_FALSE(frame::IsActivateEventInstalled());
    EXPECT_EQ(messages->texts(), texts);
    EXPECT_FALSE(settingsSaved());
    // Ends the registration so that the next case attaches to the host from the same starting
    // point.
    frame::dwaUnRegisterGIO();
  }
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
