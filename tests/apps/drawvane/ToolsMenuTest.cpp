/*
 * Checks which add-ons the Tools menu lists and whether the switches it passes lead the wizard
 * back to the same shape. Shapes are built with Stackwell's own builders, turned into arguments by
 * ReconfigureArguments, joined to one line and parsed by CheckReconfigureRequest, which looks the
 * shape up through frame::HostApp(). That pointer is global, so each test sets it just round the
 * call and clears it afterwards. Add-ons are small script files placed in a temporary folder.
 */
#include <QFile>
#include <QTemporaryDir>

#include "apps/drawvane/ToolsMenu.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "stackwell/ReconfigureRequest.h"
#include "tests/apps/drawvane/StackBuilding.h"
#include "tests/apps/drawvane/WindowFixture.h"

namespace dvn::host::testing {
namespace {

class ToolsMenuTest : public WindowTest {};

// Writes a stub program. Returns void because ASSERT_TRUE leaves the function with a plain return.
// A new file gets no execute permission by itself, so it is added only on request.
void Place(const QTemporaryDir& folder, const char* name, bool executable) {
  QFile file(folder.filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n");
  file.close();
  if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QStringList Texts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) texts << action->text();
  return texts;
}

TEST_F(ToolsMenuTest, OnlyExecutableAddOnsBesideTheHostAreListed) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Place(folder, "stackwell", true);
  Place(folder, "rowkeeper", false);
  // Of the two files only stackwell has the execute bit, so rowkeeper is left out.
  const std::vector<AddOn> found = InstalledAddOns(folder.path());
  ASSERT_EQ(found.size(), 1U);
  EXPECT_EQ(found[0].title, "Stackwell");
  ToolsMenu menu(
      app, folder.path(), [] { return ToolsMenu::Target{}; }, [](const QString&) {});
  ASSERT_EQ(menu.actions().size(), 1);
  EXPECT_EQ(menu.actions()[0]->text(), "Stackwell...");
}

// The switches reach the wizard as a shell passes them; a blank stays inside quotes.
TEST_F(ToolsMenuTest, TheWizardFindsTheSelectedStackByANameWithABlank) {
  const api::ShapePtr source = page->DrawRectangle(3.5, 4.75, 4.5, 5.25);
  const api::ShapePtr stack = BuildVariableStack(app, source, 3);
  stack->SetName("Price list");
  const QStringList arguments = ReconfigureArguments(*app, document, stack);
  EXPECT_TRUE(arguments.contains("/shape=Price list"));
  // Quotes just the arguments that hold a blank: /shape=Price list becomes "/shape=Price list" and
  // stays one word when the line is split again.
  QStringList line;
  for (const QString& argument : arguments)
    line << (argument.contains(' ') ? '"' + argument + '"' : argument);
  frame::HostApp() = app;
  const stackwell::ReconfigureRequest request = stackwell::CheckReconfigureRequest(line.join(' '));
  frame::HostApp() = nullptr;
  // A stack is reported as 2, an extendable shape as 3 in the test below.
  EXPECT_EQ(request.result, 2);
  ASSERT_NE(request.shape, nullptr);
  EXPECT_EQ(request.shape->Key(), stack->Key());
  // Without a shape a single argument is left; a plain rectangle gives no reconfigure arguments at
  // all.
  EXPECT_EQ(LaunchArguments(*app, document, nullptr).size(), 1);
  EXPECT_TRUE(ReconfigureArguments(*app, document, page->DrawRectangle(1, 1, 2, 2)).isEmpty());
}

TEST_F(ToolsMenuTest, AnExtendableShapeIsOfferedForReconfigurationAndFoundByTheWizard) {
  const api::ShapePtr end = page->DrawRectangle(1, 1, 1.5, 2);
  const api::ShapePtr middle = page->DrawRectangle(1.5, 1, 3.5, 2);
  const api::ShapePtr extendable = BuildExtendableShape(app, end, middle);
  const QStringList arguments = ReconfigureArguments(*app, document, extendable);
  ASSERT_FALSE(arguments.isEmpty());
  EXPECT_EQ(arguments.last(), "/Plotsmith=Extend-o");
  frame::HostApp() = app;
  const stackwell::ReconfigureRequest request =
      stackwell::CheckReconfigureRequest(arguments.join(' '));
  frame::HostApp() = nullptr;
  EXPECT_EQ(request.result, 3);
  ASSERT_NE(request.shape, nullptr);
  EXPECT_EQ(request.shape->Key(), extendable->Key());

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Place(folder, "stackwell", true);
  // The menu's callback captures this variable by reference, so assigning to it later changes what
  // the menu finds selected.
  api::ShapePtr target = extendable;
  ToolsMenu menu(
      app, folder.path(),
      [&] {
        return ToolsMenu::Target{document, target};
      },
      [](const QString&) {});
  // The empty text in the middle is the separator.
  EXPECT_EQ(Texts(menu), QStringList({"Stackwell...", "", "&Reconfigure..."}));
  target = page->DrawRectangle(5, 5, 6, 6);
  // Emitting the signal makes the menu rebuild its entries without being shown; for a plain
  // rectangle the separator and the reconfigure entry go away.
  emit menu.aboutToShow();
  EXPECT_EQ(Texts(menu), QStringList({"Stackwell..."}));
}

}  // namespace
}  // namespace dvn::host::testing
