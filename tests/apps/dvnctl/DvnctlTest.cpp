/*
 * Runs the dvnctl command line inside the test process and checks exit codes, output and the files
 * left on disk. Most tests make a drawing with drawing() or copy a sample, call run() once for
 * each command and read the result back with a further run, so a value has to survive saving and
 * loading. Others open the file with an in-process engine, either to prepare what they need or to
 * call runCommand() on one application that keeps its state between commands. Every test works in
 * a folder of its own.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/dvnctl/Cli.h"
#include "apps/dvnctl/Commands.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "host/model/Engine.h"

namespace dvn::dvnctl {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// Collects both streams as strings, so a test can tell printed results from error messages.
Outcome run(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int code = Run(arguments, out, err);
  return {code, out.str(), err.str()};
}

// Reads in binary mode, so that comparing two results compares the files byte by byte.
std::string contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Splits output into lines and each line at its tabs. An empty field between two tabs is kept, but
// one at the end of a line is lost, so a row's size shows its last field is filled.
std::vector<std::vector<std::string>> rows(const std::string& text) {
  std::vector<std::vector<std::string>> result;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string field; std::getline(cells, field, '\t');) fields.push_back(field);
    result.push_back(fields);
  }
  return result;
}

class DvnctlTest : public ::testing::Test {
 protected:
  // The test's name is part of the folder's name, which keeps tests apart. Whatever an earlier run
  // left there is removed first, since "new" refuses to replace a file.
  void SetUp() override {
    m_dir = fs::temp_directory_path() /
            ("dvnctl-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  fs::path path(const std::string& name) const { return m_dir / name; }

  // A copy of a sample document in the test's own folder.
  std::string sample(const std::string& name) const {
    const fs::path copy = path(name);
    fs::copy_file(fs::path(DVN_SAMPLES_DIR) / name, copy);
    return copy.string();
  }

  // A new drawing holding rectangles from (0,0) to each given corner, named as they come.
  std::string drawing(const std::vector<std::pair<double, double>>& corners) {
    const std::string file = path("drawing.dvg").string();
    EXPECT_EQ(run({"new", file}).code, 0);
    // Each rectangle is a run of its own that opens, changes and saves the file. The first shape
    // is then Sheet.1, the second Sheet.2, and the tests count on these names.
    for (auto [x, y] : corners)
      EXPECT_EQ(run({"--file", file, "rect", "0", "0", std::to_string(x), std::to_string(y)}).code,
                0);
    return file;
  }

 private:
  fs::path m_dir;
};

TEST_F(DvnctlTest, NewCreatesDrawingsAndStencilsButNeverOverwrites) {
  const std::string file = path("a.dvg").string();
  ASSERT_EQ(run({"new", file}).code, 0);
  const std::string created = contents(file);
  EXPECT_FALSE(created.empty());
  // A second "new" on the same path ends with 2 and must leave the bytes of the first one alone.
  const Outcome again = run({"new", file});
  EXPECT_EQ(again.code, 2);
  EXPECT_NE(again.err.find("already exists"), std::string::npos);
  EXPECT_EQ(contents(file), created);

  const std::string stencil = path("s.dvs").string();
  ASSERT_EQ(run({"new", stencil, "--stencil"}).code, 0);
  EXPECT_EQ(run({"--file", stencil, "masters"}).out, "");
  EXPECT_EQ(run({"--file", stencil, "shapes"}).code, 2);  // a stencil shows no page

  // The refusals are a drawing's ending together with --stencil, an unknown ending, no path, and
  // "new" combined with --file. None may leave a file behind, as the checks below the loop
  // confirm.
  for (const auto& refused :
       std::vector<std::vector<std::string>>{{"new", path("b.dvg").string(), "--stencil"},
                                             {"new", path("c.txt").string()},
                                             {"new"},
                                             {"--file", file, "new", path("d.dvg").string()}}) {
    EXPECT_EQ(run(refused).code, 2) << refused.back();
  }
  EXPECT_FALSE(fs::exists(path("b.dvg")));
  EXPECT_FALSE(fs::exists(path("c.txt")));
  EXPECT_FALSE(fs::exists(path("d.dvg")));
}

TEST_F(DvnctlTest, EditsAreSavedAndReadBack) {
  const std::string file = drawing({});
  const Outcome drawn = run({"--file", file, "rect", "1", "1", "3", "2"});
  ASSERT_EQ(drawn.code, 0) << drawn.err;
  // The command prints the new shape's name on its first line.
  const std::string name = drawn.out.substr(0, drawn.out.find('\n'));
  EXPECT_EQ(run({"--file", file, "get", name, "Width"}).out, "2 in.\n");
  // The formula is kept as typed while get prints its result, so formula gives 1/3 and get gives
  // 0.3333333333333333 in.
  EXPECT_EQ(run({"--file", file, "set", name, "Width", "1/3"}).code, 0);
  EXPECT_EQ(run({"--file", file, "formula", name, "Width"}).out, "1/3\n");
  // The shortest text that reads back to the same double.
  EXPECT_EQ(run({"--file", file, "get", name, "Width"}).out, "0.3333333333333333 in.\n");
  // Lengths are printed in inches whatever unit was typed: 3 ft comes back as 36 in.
  EXPECT_EQ(run({"--file", file, "set", name, "Width", "3 ft"}).code, 0);
  EXPECT_EQ(run({"--file", file, "get", name, "Width"}).out, "36 in.\n");
  EXPECT_EQ(run({"--file", file, "resize", name, "4", "0.5"}).code, 0);
  EXPECT_EQ(run({"--file", file, "get", name, "Height"}).out, "0.5 in.\n");
  // The columns are the ID, the name, the kind and the group the shape is in, with "-" for a shape
  // directly on the page.
  const auto listed = rows(run({"--file", file, "shapes"}).out);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0][1], name);
  EXPECT_EQ(listed[0][2], "shape");
  EXPECT_EQ(listed[0][3], "-");
  // Shapes are found by name in any letter case and by ID.
  EXPECT_EQ(run({"--file", file, "get", "#" + listed[0][0], "Width"}).out, "4 in.\n");
  std::string upper = name;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(run({"--file", file, "get", upper, "width"}).out, "4 in.\n");
}

TEST_F(DvnctlTest, TheFileChangesOnlyWhenACommandChangedTheDocument) {
  const std::string file = drawing({{2, 1}});
  const std::string before = contents(file);
  // The time stamp catches what the contents cannot: a save that writes the same bytes again.
  const auto stamp = fs::last_write_time(file);
  const std::vector<std::vector<std::string>> untouching{
      {"shapes"},
      {"get", "Sheet.1", "Width"},
      {"formula", "Sheet.1", "PinX"},
      {"format", "2.5", "65", "0.00 u"},
      {"render", path("out.svg").string()},
      {"set", "Sheet.1", "Width", "1+"},      // refused formula
      {"set", "Sheet.1", "NoSuchCell", "1"},  // no such cell
      {"set", "Nobody", "Width", "1"},        // no such shape
      {"resize", "Sheet.1", "wide", "1"},     // not a number
      {"rect", "0", "0", "1"},                // too few arguments
      {"select", "Sheet.1", "Nobody"},        // one shape missing
  };
  for (const auto& words : untouching) {
    std::vector<std::string> arguments{"--file", file};
    arguments.insert(arguments.end(), words.begin(), words.end());
    // The outcome is not looked at, since the list mixes commands that succeed with ones that are
    // refused; what counts is that neither kind touches the file.
    run(arguments);
    EXPECT_EQ(contents(file), before) << words.front();
    EXPECT_EQ(fs::last_write_time(file), stamp) << words.front();
  }
  EXPECT_EQ(run({"--file", file, "set", "Sheet.1", "Width", "3"}).code, 0);
  EXPECT_NE(contents(file), before);

  // A file that cannot be written is a host failure, and stays as it was.
  const std::string saved = contents(file);
  // Taking away write permission does not stop TearDown, as removing a file depends on the rights
  // of its folder.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Outcome refused = run({"--file", file, "set", "Sheet.1", "Width", "4"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("read-only"), std::string::npos) << refused.err;
  EXPECT_EQ(contents(file), saved);
}

TEST_F(DvnctlTest, ExitCodesAndMessages) {
  const std::string file = drawing({{2, 1}});
  const std::string broken = path("broken.dvg").string();
  fs::copy_file(file, broken);
  // A formula with a failing result may be stored, so this ends with 0; reading the cell is what
  // fails, with 1 and #DIV/0! in the last case of the table.
  ASSERT_EQ(run({"--file", broken, "set", "Sheet.1", "Height", "1/0"}).code, 0);
  const std::string folder = path("folder.dvg").string();
  // A folder with a drawing's ending, so the name is acceptable and the refusal has to come from
  // its not being a regular file.
  fs::create_directories(folder);
  struct Case {
    std::vector<std::string> arguments;
    int code;
    std::string message;  // part of stderr
  };
  // Wrong usage and bad input end with 2, failures of the host or of writing the output with 1.
  // The case {"shapes"} has no --file and so looks for a running host; it expects to find none on
  // the machine.
  const std::vector<Case> cases{
      {{}, 2, "usage: dvnctl"},
      {{"--file"}, 2, "usage: dvnctl"},
      {{"--file", file, "frobnicate"}, 2, "unknown command \"frobnicate\""},
      {{"--file", file, "get", "Sheet.1"}, 2, "usage: dvnctl"},
      {{"--file", file, "get", "Nobody", "Width"}, 2, "no shape \"Nobody\""},
      {{"--file", file, "get", "#x", "Width"}, 2, "not a whole number"},
      {{"--file", file, "resize", "Sheet.1", "1", "tall"}, 2, "the height is not a number"},
      {{"--file", file, "format", "\"abc\"", "32", "0.00"}, 2, "dvnctl: "},
      {{"--file", file, "format", "1", "units", "0.00"}, 2, "units code"},
      {{"--file", file, "render", path("out.svg").string(), "--page"}, 2, "--page needs a value"},
      {{"--file", file, "render", path("out.svg").string(), "--page", "7"}, 2, "dvnctl: "},
      {{"--file", path("missing.dvg").string(), "shapes"}, 2, "missing.dvg"},
      {{"--file", file, "render", path("no/such/folder/out.svg").string()}, 1, "cannot write"},
      {{"shapes"}, 1, "dvnctl: no Drawvane host is running"},
      {{"--file", folder, "shapes"}, 2, "not a regular file"},
      {{"--file", file, "save", path("as-stencil.dvs").string()}, 2, "ends in .dvg"},
      {{"--file", broken, "get", "Sheet.1", "Height"}, 1, "#DIV/0!"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run(c.arguments);
    const std::string what = c.arguments.empty() ? "(none)" : c.arguments.back();
    EXPECT_EQ(outcome.code, c.code) << what << ": " << outcome.err;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << what << ": " << outcome.err;
  }
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("render OUT.svg [--page N]"), std::string::npos);
  EXPECT_NE(help.out.find("exit status: 0 done; 1 the host"), std::string::npos);
  const Outcome version = run({"--version"});
  EXPECT_EQ(version.code, 0);
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(version.out.rfind("dvnctl ", 0), 0u) << version.out;
}

TEST_F(DvnctlTest, ValuesPrintWithTheirUnitAndDocumentTextEscaped) {
  const std::string file = drawing({{2, 1}});
  {
    // Prepares the document through the engine in a block of its own, so the application is
    // released before dvnctl opens the saved file.
    api::ApplicationPtr app = model::CreateApplication();
    api::ShapePtr shape = app->Documents()->Open(file)->Pages()->Item(1)->Shapes()->Item(1);
    shape->SetName("Red\x1b[31m");
    shape->AddNamedRow(api::section::Prop, "Note", 0);
    // The two bytes c2 9b are the UTF-8 form of the control character U+009B. Together with the
    // tab they make a value that would upset a terminal or the columns if printed raw.
    shape->Cells("Prop.Note")->SetFormula("\"a\tb\xc2\x9b\"");
    app->ActiveDocument()->Save();
  }
  const std::string name = "Red\x1b[31m";
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"shapes"}, "1\tRed\\x1b[31m\tshape\t-\n"},
      {{"get", name, "Prop.Note"}, "a\\tb\\u009b\n"},
      {{"formula", name, "Prop.Note"}, "\"a\\tb\\u009b\"\n"},
      {{"get", name, "Width"}, "2 in.\n"},
  };
  for (const auto& [words, expected] : cases) {
    std::vector<std::string> arguments{"--file", file};
    arguments.insert(arguments.end(), words.begin(), words.end());
    EXPECT_EQ(run(arguments).out, expected) << words.front();
  }
  ASSERT_EQ(run({"--file", file, "set", name, "Angle", "30 deg"}).code, 0);
  EXPECT_EQ(run({"--file", file, "get", name, "Angle"}).out, "30 deg\n");
  ASSERT_EQ(run({"--file", file, "set", name, "Width", "2 in."}).code, 0);
  // The output ends with a newline, which is cut off before the text "2 in." is handed to resize.
  const std::string width = run({"--file", file, "get", name, "Width"}).out;
  EXPECT_EQ(width, "2 in.\n");
  // What get prints is taken back as a length.
  EXPECT_EQ(run({"--file", file, "resize", name, width.substr(0, width.size() - 1), "1"}).code, 0);
}

TEST_F(DvnctlTest, GuardedCellsNeedForce) {
  const std::string file = drawing({{2, 1}});
  ASSERT_EQ(run({"--file", file, "set", "Sheet.1", "Width", "GUARD(2.5)"}).code, 0);
  // Without --force the guard wins: the command ends with 2 and the value stays 2.5 in. With
  // --force the same command replaces the guarded formula.
  const Outcome refused = run({"--file", file, "set", "Sheet.1", "Width", "1"});
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(run({"--file", file, "get", "Sheet.1", "Width"}).out, "2.5 in.\n");
  EXPECT_EQ(run({"--file", file, "set", "Sheet.1", "Width", "1", "--force"}).code, 0);
  EXPECT_EQ(run({"--file", file, "get", "Sheet.1", "Width"}).out, "1 in.\n");
}

TEST_F(DvnctlTest, FormatsValues) {
  const std::string file = drawing({});
  struct Case {
    std::string value, units, format, expected;
  };
  // The format's u prints the unit, so 2.5 cm becomes "2.50 cm.", and @+ prints text in capitals.
  // The same text and units code with the number format 0.00 is refused in the exit code test
  // above.
  const std::vector<Case> cases{
      {"3/4/97", "40", "MMMM d, yyyy", "March 4, 1997"},
      {"2.5 cm", "69", "0.00 u", "2.50 cm."},
      {"CY(12.5,\"USD\")", "111", "U0.00", "$12.50"},
      {"\"abc\"", "32", "@+", "ABC"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run({"--file", file, "format", c.value, c.units, c.format});
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, c.expected + "\n");
  }
}

TEST_F(DvnctlTest, AProgramMayAddCommands) {
  const std::string file = drawing({{2, 1}});
  const std::vector<Command> extra{
      {"count", "", true,
       [](Context& c, const std::vector<std::string>&) { c.out << c.app.Documents()->Count(); }}};
  std::ostringstream out, err;
  // The command sees one document, the file named by --file.
  EXPECT_EQ(dvnctl::Run({"--file", file, "count"}, out, err, extra), 0) << err.str();
  EXPECT_EQ(out.str(), "1");
  // The stream is not cleared, so the help text follows the "1" from before; the check searches
  // for the line instead of comparing the whole.
  EXPECT_EQ(dvnctl::Run({"--help"}, out, err, extra), 0);
  EXPECT_NE(out.str().find("  count\n"), std::string::npos);
  // Extra commands belong to the one call they are passed to. Without them "count" is unknown and
  // ends with 2.
  EXPECT_EQ(dvnctl::Run({"--file", file, "count"}, out, err), 2);
}

// Running out of memory printed only "dvnctl: std::bad_alloc".
TEST_F(DvnctlTest, RunningOutOfMemorySaysWhatRanOut) {
  const std::string file = drawing({{2, 1}});
  // Throws the exception itself, so the test reaches the handler without using up memory. The
  // message must name both the command and the file.
  const std::vector<Command> extra{
      {"grow", "", false,
       [](Context&, const std::vector<std::string>&) { throw std::bad_alloc(); }}};
  std::ostringstream out, err;
  EXPECT_EQ(dvnctl::Run({"--file", file, "grow"}, out, err, extra), 1);
  EXPECT_EQ(err.str(), "dvnctl: out of memory: the command grow on " + file +
                           " needs more memory than the system gives\n");
}

// Commands that work on any application, here the in-process engine.
TEST_F(DvnctlTest, CommandsOnAnApplication) {
  const std::string file = drawing({{2, 1}, {1, 3}});
  api::ApplicationPtr app = model::CreateApplication();
  std::ostringstream out;
  // Empties the stream first, so out holds the output of the latest command alone. The returned
  // bool is true for set, undo and redo and false for save.
  auto command = [&](std::vector<std::string> words) {
    out.str("");
    return runCommand(*app, words, out);
  };
  command({"open", file});
  command({"documents"});
  auto listed = rows(out.str());
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0][0], "1");
  EXPECT_EQ(fs::path(listed[0][2]), fs::absolute(file));

  // The second name differs in letter case and is still found, which gives two shapes.
  command({"select", "Sheet.2", "sheet.1"});
  EXPECT_EQ(app->ActiveWindow()->Selection()->Count(), 2);
  // A new select replaces the selection instead of adding to it.
  command({"select", "Sheet.2"});
  EXPECT_EQ(app->ActiveWindow()->Selection()->Item(1)->Name(), "Sheet.2");
  command({"selection"});
  EXPECT_EQ(out.str(), "Sheet.2\n");

  // The width goes from 2 to 5 and 6, back to 5 and 2 with the two undos, and to 5 again with
  // redo. That 5 is what the copy holds when it is read further down.
  EXPECT_TRUE(command({"set", "Sheet.1", "Width", "5"}));
  EXPECT_TRUE(command({"set", "Sheet.1", "Width", "6"}));
  EXPECT_TRUE(command({"undo"}));
  EXPECT_TRUE(command({"undo"}));
  EXPECT_TRUE(command({"redo"}));
  // Unsaved changes make a plain close throw, and the document stays open.
  EXPECT_THROW(command({"close"}), api::HostError);
  EXPECT_EQ(app->Documents()->Count(), 1);
  const std::string copy = path("copy.dvg").string();
  EXPECT_FALSE(command({"save", copy}));
  // Saving under a new name makes the open document that file from then on; the original keeps its
  // width of 2 in.
  EXPECT_EQ(app->ActiveDocument()->FullName(), fs::absolute(copy).string());
  command({"close"});
  EXPECT_EQ(app->Documents()->Count(), 0);
  EXPECT_EQ(run({"--file", copy, "get", "Sheet.1", "Width"}).out, "5 in.\n");
  EXPECT_EQ(run({"--file", file, "get", "Sheet.1", "Width"}).out, "2 in.\n");

  command({"open", copy});
  command({"set", "Sheet.1", "Width", "7"});
  // With --discard the close goes through and the 7 is lost, so the copy still says 5 in.
  command({"close", "--discard"});
  EXPECT_EQ(app->Documents()->Count(), 0);
  EXPECT_EQ(run({"--file", copy, "get", "Sheet.1", "Width"}).out, "5 in.\n");
}

TEST_F(DvnctlTest, ListsGroupsWithTheirMembers) {
  const std::string file = drawing({{2, 1}, {1, 3}, {4, 4}});
  {
    api::ApplicationPtr app = model::CreateApplication();
    std::ostringstream out;
    runCommand(*app, {"open", file}, out);
    runCommand(*app, {"select", "Sheet.1", "Sheet.2"}, out);
    // Grouping works on the window's selection, which the select command has just set to the first
    // two rectangles.
    app->ActiveWindow()->Group();
    runCommand(*app, {"save"}, out);
  }
  const auto listed = rows(run({"--file", file, "shapes"}).out);
  // Three rectangles and one group make four rows, since members are listed as rows of their own.
  ASSERT_EQ(listed.size(), 4u);
  // Bottom first: the remaining rectangle, then the new group and its members.
  EXPECT_EQ(listed[0][1], "Sheet.3");
  EXPECT_EQ(listed[1][2], "group");
  EXPECT_EQ(listed[1][3], "-");
  const std::string group = listed[1][1];
  // Compared as a set, so the order of the two members does not matter.
  EXPECT_EQ((std::set<std::string>{listed[2][1], listed[3][1]}),
            (std::set<std::string>{"Sheet.1", "Sheet.2"}));
  EXPECT_EQ(listed[2][3], group);
  EXPECT_EQ(listed[3][3], group);
  // Members are found inside their group.
  EXPECT_EQ(run({"--file", file, "get", "Sheet.2", "Height"}).out, "3 in.\n");
}

TEST_F(DvnctlTest, RendersTheSampleDrawing) {
  const std::string file = sample("sample.dvg");
  const std::string svgPath = path("sample.svg").string();
  const Outcome rendered = run({"--file", file, "render", svgPath});
  ASSERT_EQ(rendered.code, 0) << rendered.err;
  pugi::xml_document svg;
  ASSERT_TRUE(svg.load_file(svgPath.c_str()));
  // Holds the names found in the data-shape attributes of the svg element's direct children. A
  // child without the attribute adds an empty string, which matches no expected name.
  std::set<std::string> drawn;
  for (pugi::xml_node node : svg.child("svg").children())
    drawn.insert(node.attribute("data-shape").value());
  // Groups are left out of the comparison; every other listed shape, members of groups included,
  // must have an element of its own.
  for (const auto& shape : rows(run({"--file", file, "shapes"}).out))
    if (shape[2] != "group") {
      EXPECT_TRUE(drawn.count(shape[1])) << shape[1];
    }
  EXPECT_TRUE(drawn.count("Bar"));
}

TEST_F(DvnctlTest, WorksOnTheSamples) {
  const std::string drawingFile = sample("sample.dvg");
  // The shape is called Bar; the lower-case name shows the lookup at work on a file not made by
  // these tests.
  EXPECT_EQ(run({"--file", drawingFile, "get", "bar", "Width"}).out, "1 in.\n");
  ASSERT_EQ(run({"--file", drawingFile, "resize", "Bar", "2", "0.5"}).code, 0);
  EXPECT_EQ(run({"--file", drawingFile, "get", "Bar", "Width"}).out, "2 in.\n");

  const std::string stencil = sample("sample.dvs");
  const auto masters = rows(run({"--file", stencil, "masters"}).out);
  ASSERT_FALSE(masters.empty());
  std::set<std::string> types;
  // Asks for the properties of each master in turn, using the name in the first column, and
  // gathers the third column of the rows, the property type.
  for (const auto& master : masters) {
    const Outcome props = run({"--file", stencil, "props", master[0]});
    EXPECT_EQ(props.code, 0) << props.err;
    for (const auto& row : rows(props.out)) {
      ASSERT_EQ(row.size(), 5u) << master[0];
      types.insert(row[2]);
    }
  }
  // The sample's masters carry properties of every type.
  EXPECT_EQ(types, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(run({"--file", stencil, "props", "No such master"}).code, 2);
}

TEST_F(DvnctlTest, DropsInstancesOfAStencilsMastersAndNamesTheirMaster) {
  const std::string file = drawing({{1, 1}});
  const std::string stencil = sample("sample.dvs");
  // With --from the master is taken from the stencil file, and the drawing gets its own Desk
  // master along with the instance.
  const Outcome dropped = run({"--file", file, "drop", "Desk", "3", "4", "--from", stencil});
  ASSERT_EQ(dropped.code, 0) << dropped.err;
  const std::string desk = dropped.out.substr(0, dropped.out.find('\n'));
  EXPECT_EQ(run({"--file", file, "master", desk}).out, "Desk\n");
  EXPECT_EQ(run({"--file", file, "master", "Sheet.1"}).out, "-\n");
  EXPECT_EQ(run({"--file", file, "get", desk, "PinX"}).out, "3 in.\n");
  EXPECT_EQ(run({"--file", file, "masters"}).out, "Desk\n");

  // Without --from the master is looked up in the drawing itself, in any letter case. The second
  // instance shares the master already there, so the list still shows Desk once.
  const Outcome again = run({"--file", file, "drop", "desk", "1", "1"});
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(run({"--file", file, "master", again.out.substr(0, again.out.find('\n'))}).out,
            "Desk\n");
  EXPECT_EQ(run({"--file", file, "masters"}).out, "Desk\n");

  const std::string before = contents(file);
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // An unknown master, a stencil that does not exist, a bad number, a missing argument and an
  // unknown shape all end with 2, and the drawing must stay byte for byte the same.
  const std::vector<Case> refused{
      {{"drop", "Sofa", "1", "1", "--from", stencil}, "Sofa"},
      {{"drop", "Desk", "1", "1", "--from", path("none.dvs").string()}, "no open document"},
      {{"drop", "Desk", "left", "1"}, "X is not a number"},
      {{"drop", "Desk", "1"}, "usage: dvnctl"},
      {{"master", "Nobody"}, "no shape \"Nobody\""},
  };
  for (const Case& c : refused) {
    std::vector<std::string> arguments{"--file", file};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.code, 2) << c.arguments.front() << ": " << outcome.err;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(contents(file), before);
}

}  // namespace
}  // namespace dvn::dvnctl
