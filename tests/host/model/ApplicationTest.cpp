/*
 * Drives the application through its public interface: opening, activating and closing documents,
 * selecting shapes, notifying event sinks, and running the formulas behind double clicks and menu
 * actions. Objects are held through handles that stay callable after the object is gone and then
 * report NotFound. The last group of tests points the configuration folder at a private one,
 * writes a profile there and checks which separators formulas use, both in a direct read and in an
 * application that follows the profile.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/api/Events.h"
#include "host/api/Masters.h"
#include "host/api/Styles.h"
#include "host/model/Headless.h"
#include "tests/host/model/EngineFixture.h"

namespace dvn::model::testing {
namespace {

using api::ErrorCode;

TEST(Application, StartsWithNothingOpen) {
  auto app = CreateApplication();
  EXPECT_EQ(app->Documents()->Count(), 0);
  // With nothing open these give null handles, whereas asking a collection for a missing item is
  // an error.
  EXPECT_FALSE(app->ActiveDocument());
  EXPECT_FALSE(app->ActiveWindow());
  EXPECT_FALSE(app->ActivePage());
  EXPECT_GT(app->Version(), 2.2);
  EXPECT_NE(app->WindowHandle(), 0);
  EXPECT_HOST_ERROR(ErrorCode::NotFound, app->Documents()->Item(1));
  EXPECT_FALSE(app->WindowMinimized());
  SetWindowMinimized(*app, true);
  EXPECT_TRUE(app->WindowMinimized());
  app->RestoreWindow();
  EXPECT_FALSE(app->WindowMinimized());
}

TEST(Application, NewDocumentsOpenInTheirOwnWindowsAndTheLastIsActive) {
  auto app = CreateApplication();
  auto drawing = app->Documents()->Add("");
  EXPECT_EQ(drawing->Type(), api::DocumentType::Drawing);
  EXPECT_EQ(drawing->Pages()->Count(), 1);
  EXPECT_EQ(drawing->FullName(), "");
  auto styles = drawing->Styles();
  EXPECT_EQ(styles->Item(1)->Name(), "Normal");
  EXPECT_EQ(styles->ItemByName("Text Only")->Name(), "Text Only");
  EXPECT_EQ(styles->ItemByName("None")->Name(), "None");
  EXPECT_HOST_ERROR(ErrorCode::NotFound, styles->ItemByName("Arial top"));
  EXPECT_EQ(app->ActiveWindow()->Type(), api::WindowType::Drawing);
  // Keys are compared, so it does not matter whether two calls give the same handle object.
  EXPECT_EQ(app->ActivePage()->Key(), drawing->Pages()->Item(1)->Key());

  auto drawingWindow = app->ActiveWindow();
  // The extension decides the type, here in capitals. The .txt name below is refused and adds no
  // document, as the final count of 1 confirms.
  auto stencil = app->Documents()->Add("Shapes.DVS");
  EXPECT_EQ(stencil->Type(), api::DocumentType::Stencil);
  EXPECT_EQ(stencil->Masters()->Count(), 0);
  EXPECT_EQ(app->ActiveWindow()->Type(), api::WindowType::Stencil);
  EXPECT_EQ(app->ActiveDocument()->Key(), stencil->Key());
  // With a stencil active there is an active document but no active page.
  EXPECT_FALSE(app->ActivePage());
  EXPECT_EQ(app->Documents()->Count(), 2);
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, app->Documents()->Add("template.txt"));

  drawingWindow->Activate();
  EXPECT_EQ(app->ActiveDocument()->Key(), drawing->Key());
  EXPECT_TRUE(app->ActivePage());
  drawing->Close();
  // Closing the active document makes the remaining one active, without an Activate call.
  EXPECT_EQ(app->ActiveDocument()->Key(), stencil->Key());
  EXPECT_HOST_ERROR(ErrorCode::NotFound, drawingWindow->Type());
  EXPECT_HOST_ERROR(ErrorCode::NotFound, drawing->Name());
  EXPECT_EQ(app->Documents()->Count(), 1);
}

TEST(Application, SelectionIsASnapshotOfTheWindowsPage) {
  auto app = CreateApplication();
  app->Documents()->Add("");
  auto window = app->ActiveWindow();
  auto a = app->ActivePage()->DrawRectangle(0, 0, 1, 1);
  auto b = app->ActivePage()->DrawRectangle(1, 1, 2, 2);
  window->Select(a, api::kSelectAdd);
  // Adding a shape twice keeps one entry, so the snapshot counts 1, and it still does after b
  // joins the window's selection.
  window->Select(a, api::kSelectAdd);
  auto snapshot = window->Selection();
  window->Select(b, api::kSelectAdd);
  EXPECT_EQ(snapshot->Count(), 1);
  EXPECT_EQ(window->Selection()->Count(), 2);
  EXPECT_EQ(window->Selection()->Item(2)->Key(), b->Key());
  EXPECT_HOST_ERROR(ErrorCode::NotFound, snapshot->Item(2));
  window->DeselectAll();
  EXPECT_EQ(window->Selection()->Count(), 0);
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, window->Select(a, 0));

  app->Documents()->Add("");
  // The new window shows another document's page, so a shape from the first one is refused.
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, app->ActiveWindow()->Select(a, api::kSelectAdd));
}

// Records the code of each event before it runs the optional callback, so a callback that removes
// events still leaves its own call on record. The callback is tested first because calling an
// empty std::function throws.
class CountingSink : public api::EventSink {
 public:
  void DvnEventProc(std::int16_t eventCode, std::int32_t, std::int32_t) override {
    codes.push_back(eventCode);
    if (onEvent) onEvent();
  }
  std::vector<std::int16_t> codes;
  std::function<void()> onEvent;
};

TEST(Application, ActivationReachesEnabledSinksOnly) {
  auto app = CreateApplication();
  auto first = std::make_shared<CountingSink>();
  auto second = std::make_shared<CountingSink>();
  auto events = app->EventList();
  auto one = events->AddAdvise(api::kEventActivated, first, "", "");
  auto two = events->AddAdvise(api::kEventActivated, second, "", "");
  EXPECT_EQ(one->Index(), 1);
  EXPECT_EQ(two->Index(), 2);
  EXPECT_TRUE(one->Enabled());

  app->Activate();
  EXPECT_EQ(first->codes, std::vector<std::int16_t>{api::kEventActivated});
  EXPECT_EQ(second->codes.size(), 1u);

  // Switching off one event silences its sink alone: the counts go from 1 and 1 to 1 and 2. The
  // application-wide switch below then holds back both, and the second count stays at 2.
  one->SetEnabled(false);
  app->Activate();
  EXPECT_EQ(first->codes.size(), 1u);
  EXPECT_EQ(second->codes.size(), 2u);

  app->SetEventsEnabled(false);
  app->Activate();
  EXPECT_EQ(second->codes.size(), 2u);
  app->SetEventsEnabled(true);

  one->Delete();
  EXPECT_HOST_ERROR(ErrorCode::NotFound, one->Index());
  EXPECT_HOST_ERROR(ErrorCode::NotFound, one->Delete());
  // Indices are positions, so the second event moves from 2 to 1 when the first is deleted.
  EXPECT_EQ(two->Index(), 1);
  EXPECT_EQ(events->Count(), 1);
  EXPECT_HOST_ERROR(ErrorCode::BadArgument,
                    events->AddAdvise(api::kEventActivated, nullptr, "", ""));
}

TEST(Application, ASinkMayRemoveEventsWhileBeingCalled) {
  auto app = CreateApplication();
  auto first = std::make_shared<CountingSink>();
  auto second = std::make_shared<CountingSink>();
  auto one = app->EventList()->AddAdvise(api::kEventActivated, first, "", "");
  auto two = app->EventList()->AddAdvise(api::kEventActivated, second, "", "");
  // The first sink deletes both events while Activate is still notifying. The second sink must
  // then be skipped although it was registered when the round began. The callback is set after
  // both AddAdvise calls because it uses both handles.
  first->onEvent = [&] {
    one->Delete();
    two->Delete();
  };
  app->Activate();
  EXPECT_EQ(first->codes.size(), 1u);
  EXPECT_TRUE(second->codes.empty());
  EXPECT_EQ(app->EventList()->Count(), 0);
}

TEST(Application, FormatResultFailsForValuesItCannotFormat) {
  auto app = CreateApplication();
  EXPECT_EQ(app->FormatResult("3", api::units::Number, api::units::Number, "0.00"), "3.00");
  EXPECT_HOST_ERROR(ErrorCode::BadArgument,
                    app->FormatResult("\"abc\"", api::units::Date, api::units::Date, "M/d/yy"));
}

class EventCells : public EngineTest {};

TEST_F(EventCells, RunOnlyWhenTheUserTriggersThemAndAreRecorded) {
  auto shape = rect(0, 0, 1, 1);
  shape->SetName("Stack");
  set(shape, "EventDblClick", "OPENTEXTWIN()");
  // The Actions cells exist once the section has a row, so the row comes before their formulas.
  shape->AddRow(api::section::Actions, 0, 0);
  set(shape, "Actions.Action", "DOCMD(1312)");
  set(shape, "Actions.Menu", "\"Configure...\"");
  CommandLog& log = CommandsOf(*app);
  // Storing a formula does not run it; the log fills when the user's double click or menu choice
  // is played.
  EXPECT_TRUE(log.commands().empty());

  std::vector<std::string> heard;
  log.setListener([&](const Command& command) { heard.push_back(command.function); });
  shape->DoubleClick();
  ChooseAction(*shape, 0);
  ASSERT_EQ(log.commands().size(), 2u);
  EXPECT_EQ(log.commands()[0].function, "OPENTEXTWIN");
  EXPECT_EQ(log.commands()[0].shape, "Stack");
  EXPECT_EQ(log.commands()[0].document, doc->Name());
  EXPECT_EQ(log.commands()[1].function, "DOCMD");
  EXPECT_EQ(log.commands()[1].args, std::vector<std::string>{"1312"});
  EXPECT_EQ(log.commands()[1].shapeId, shape->ID());
  EXPECT_EQ(heard, (std::vector<std::string>{"OPENTEXTWIN", "DOCMD"}));
  // Actions count from 0, so 1 is past the single row.
  EXPECT_HOST_ERROR(ErrorCode::NotFound, ChooseAction(*shape, 1));
}

class UserLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of the test's own: tests run side by side, each in a process of its own.
    m_folder = std::filesystem::path(::testing::TempDir()) /
               ("locale-profile-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_folder / "drawvane");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because setenv may invalidate the pointer, and the optional keeps a
    // variable that was not set apart from one set to an empty text.
    m_saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
  }
  void TearDown() override {
    if (m_saved) {
      ::setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
    } else {
      ::unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(m_folder);
  }
  void writeProfile(const std::string& text) {
    // Replaces the whole profile. The unnamed stream closes at the end of the statement, so the
    // text is in the file before anything reads it.
    std::ofstream(m_folder / "drawvane" / "profile.ini") << text;
  }

  std::filesystem::path m_folder;
  std::optional<std::string> m_saved;
};

TEST_F(UserLocale, ComesFromTheIntlSectionOfTheProfile) {
  struct Case {
    const char* profile;
    char list;
    char decimal;
  };
  // Section and key names match in any letter case, blanks around the equals sign and carriage
  // returns are dropped, and quotes around a value are removed. A longer value counts by its first
  // character: \";;x\" gives a semicolon. A refused pair loses both settings, so a decimal comma
  // alone falls back to the defaults, because it clashes with the default list comma.
  const Case cases[] = {
      {"[Intl]\nsList=;\nsDecimal=,\n", ';', ','},
      {"[Other]\nsList=|\n[Intl]\r\nsDecimal = ,\r\nsList=;\r\n", ';', ','},
      {"[Other]\nsList=;\nsDecimal=,\n", ',', '.'},
      {"[Intl]\nsList=\n", ',', '.'},
      {"[intl]\nSLIST=;\nSDECIMAL=,\n", ';', ','},
      {"[Intl]\nsList=\";\"\nsDecimal=\",\"\n", ';', ','},
      {"[Intl]\nsList=;;x\n", ';', '.'},
      // Separators a formula could not be told apart from: the defaults apply.
      {"[Intl]\nsList=;\nsDecimal=;\n", ',', '.'},
      {"[Intl]\nsDecimal=,\n", ',', '.'},
      {"[Intl]\nsList=.\nsDecimal=,\n", ',', '.'},
      {"[Intl]\nsList=1\n", ',', '.'},
      {"[Intl]\nsList=-\n", ',', '.'},
      {"[Intl]\nsDecimal=(\n", ',', '.'},
      {"[Intl]\nsList=x\n", ',', '.'},
      {"[Intl]\nsList=\"\n", ',', '.'},
      {"[Intl]\nsList=\xc2\xa7\n", ',', '.'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    writeProfile(c.profile);
    formula::Locale locale = ReadUserLocale();
    EXPECT_EQ(locale.listSeparator, c.list);
    EXPECT_EQ(locale.decimalSymbol, c.decimal);
  }
  std::filesystem::remove(m_folder / "drawvane" / "profile.ini");
  EXPECT_TRUE(ReadUserLocale().isUniversal());
}

TEST_F(UserLocale, ARefusedProfileIsToldOnceAndTheDefaultsApply) {
  writeProfile("[Intl]\nsList=;\nsDecimal=;\n");
  std::ostringstream told;
  // Catches what is told on cerr, from before the application exists so that its first read of the
  // profile is included. The old buffer must be back before told is destroyed, or cerr would write
  // to a dead buffer.
  std::streambuf* const saved = std::cerr.rdbuf(told.rdbuf());
  auto app = CreateApplication(FollowingTheUserProfile());
  auto shape = app->Documents()->Add("")->Pages()->Item(1)->DrawRectangle(0, 0, 1, 1);
  shape->Cells("Width")->SetFormula("MAX(1.5,2)");
  EXPECT_EQ(shape->Cells("Width")->Formula(), "MAX(1.5,2)");
  ReadUserLocale();
  std::cerr.rdbuf(saved);
  const std::string text = told.str();
  EXPECT_NE(text.find("\";\" and the decimal symbol \";\""), std::string::npos) << text;
  // The first line end is also the last character, so exactly one line was told despite the
  // further read.
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "told once: " << text;
}

TEST_F(UserLocale, AHostSeesAChangedProfileWithoutARestart) {
  writeProfile("[Intl]\nsList=;\nsDecimal=,\n");
  auto app = CreateApplication(FollowingTheUserProfile());
  auto shape = app->Documents()->Add("")->Pages()->Item(1)->DrawRectangle(0, 0, 1, 1);
  const api::CellPtr width = shape->Cells("Width");
  width->SetFormula("MAX(1,5;2)");
  EXPECT_EQ(width->Formula(), "MAX(1,5;2)");

  writeProfile("[INTL]\nSList=\",\"\n");
  // The formula was typed with a decimal comma and nothing rewrote it, yet it now shows a point:
  // the text is produced in the syntax of the current profile when it is asked for.
  EXPECT_EQ(width->Formula(), "MAX(1.5,2)");
  std::filesystem::remove(m_folder / "drawvane" / "profile.ini");
  width->SetFormula("MIN(3.5,4)");
  EXPECT_DOUBLE_EQ(width->ResultIU(), 3.5);
}

}  // namespace
}  // namespace dvn::model::testing
