/*
 * Checks that script object paths and live objects map onto each other in both directions, using a
 * real engine with one sample drawing open. ScriptPaths resolves a path to a kind and an id, and
 * locate turns such a pair back into a path. The ids come from the shared Registry, so a test can
 * register an object itself and compare the two. The tests at the end need no drawing and check
 * name escaping and the interfaces served for a kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/api/Application.h"
#include "host/api/Constants.h"
#include "host/api/Documents.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "host/bus/script/ScriptContract.h"
#include "host/bus/script/ScriptPaths.h"
#include "host/model/Engine.h"

namespace dvn::bus {
namespace {

const std::string kRoot = kScriptRoot;
const std::string kPage = kRoot + "/documents/1/pages/1";

class ScriptTree : public ::testing::Test {
 protected:
  void SetUp() override { app->Documents()->Open(DVN_SAMPLE_DRAWING); }

  api::ApplicationPtr app = model::CreateApplication();
  Registry registry;
  // Built from app and registry, so it must stay declared after both.
  ScriptPaths paths{*app, registry};
};

TEST_F(ScriptTree, EveryObjectPathLeadsToItsObjectAndBack) {
  // An empty kind marks a path that leads to no object. The number has one spelling only:
  // documents/1 resolves, documents/01 does not.
  const struct {
    std::string path;
    std::string kind;
  } cases[] = {
      {kRoot, "Application"},
      {kRoot + "/documents", "Folder"},
      {kRoot + "/documents/1", "Document"},
      {kPage, "Page"},
      {kPage + "/shapes", "Folder"},
      {kPage + "/shapes/1", "Shape"},
      {kPage + "/shapes/1/cells/Width", "Cell"},
      {kRoot + "/documents/1/masters", "Folder"},
      {kRoot + "/documents/2", ""},
      {kRoot + "/documents/01", ""},
      {kPage + "/shapes/999", ""},
      {kPage + "/things/1", ""},
      {kRoot + "/windows/1", ""},
      {"/org/drawvane/Other", ""},
  };
  for (const auto& [path, kind] : cases) {
    SCOPED_TRACE(path);
    const ScriptObject object = paths.resolve(path);
    EXPECT_EQ(object.kind, kind);
    if (object.id != 0) {
      // The way back must give the same path character for character.
      EXPECT_EQ(paths.locate(object.kind, object.id), path);
    }
  }
  // Id 0 stands for no object, and since a D-Bus object path cannot be empty, the answer is "/".
  EXPECT_EQ(paths.locate("Shape", 0), "/");
}

TEST_F(ScriptTree, GroupMembersKeepTheirPlaceUnderThePage) {
  const api::WindowPtr window = app->ActiveWindow();
  const api::ShapesPtr shapes = app->ActivePage()->Shapes();
  const api::ShapePtr first = shapes->ItemByName("Bar");
  window->Select(first, api::kSelectAdd);
  window->Select(shapes->ItemByName("Box"), api::kSelectAdd);
  window->Group();
  // The shape's own ID follows the page's shapes folder directly, with no element for the group it
  // now belongs to.
  const std::string member = kPage + "/shapes/" + std::to_string(first->ID());
  EXPECT_EQ(paths.locate("Shape", registry.add(first)), member);
  // Adding a shape that is already registered must return the id it has, or the same object would
  // get two identities.
  EXPECT_EQ(paths.resolve(member).id, registry.add(first));
  const std::string window1 = paths.locate("Window", registry.add(window));
  EXPECT_EQ(window1, kRoot + "/windows/1");
  EXPECT_EQ(paths.resolve(window1).kind, "Window");
}

TEST(ScriptNames, CellNamesBecomeOnePathElementAndComeBack) {
  for (const std::string name : {"Prop.Spacing", "Scratch.X1", "User.my_value", "Width", ""}) {
    const std::string element = ScriptPaths::Escape(name);
    EXPECT_EQ(element.find_first_not_of(
                  "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"),
              std::string::npos)
        << element;
    EXPECT_EQ(ScriptPaths::Unescape(element), name);
  }
  // The dot is byte 2e in hexadecimal, so it is written as _2e.
  EXPECT_EQ(ScriptPaths::Escape("Prop.Spacing"), "Prop_2eSpacing");
}

TEST(ScriptContractOnTheTree, ServesTheBuiltInContractWithPathsForObjects) {
  for (const auto& [kind, count] : {std::pair<std::string, std::size_t>{"Application", 2},
                                    {"Document", 4},
                                    {"Page", 2},
                                    {"Master", 2},
                                    {"Shape", 2},
                                    {"Cell", 1},
                                    {"Window", 1}}) {
    EXPECT_EQ(ServedInterfaces(kind).size(), count) << kind;
  }
  const ContractInterface& window = *ServedInterfaces("Window")[0];
  // In D-Bus signatures o is an object path and i a 32-bit integer, so Select takes its shape as a
  // path; ao is an array of paths.
  EXPECT_EQ(ScriptSignature(ServedMethod(window, "Select")->in), "oi");
  EXPECT_EQ(ScriptSignature(ServedMethod(window, "Selection")->out), "ao");
  const ContractInterface& cell = *ServedInterfaces("Cell")[0];
  EXPECT_EQ(ServedMethod(cell, "Release"), nullptr) << "the peer's own bookkeeping";
  EXPECT_NE(ServedMethod(cell, "SetFormula"), nullptr);
}

}  // namespace
}  // namespace dvn::bus
