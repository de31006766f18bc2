/*
 * Checks how filter strings are turned into Qt name filters, and that file names queued beforehand
 * answer dialogs without showing one.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "frame/FileDialog.h"

namespace dvn::frame {
namespace {

TEST(FileDialogFilters, PipeSeparatedPairsBecomeNameFilters) {
  EXPECT_EQ(FileDialog::nameFilters("Drawvane Stencils(*.dvs)|*.dvs|Drawvane Drawings(*.dvg)|*.dvg|"
                                    "All Drawvane Documents(*.dv*)|*.dv*"),
            (QStringList{"Drawvane Stencils (*.dvs)", "Drawvane Drawings (*.dvg)",
                         "All Drawvane Documents (*.dv*)"}));
  // Semicolons between patterns become blanks, as Qt expects, and a name without a pattern yields
  // no filter.
  EXPECT_EQ(FileDialog::nameFilters("Pictures|*.png;*.svg"), QStringList{"Pictures (*.png *.svg)"});
  EXPECT_EQ(FileDialog::nameFilters("Unpaired"), QStringList{});
}

TEST(FileDialogHook, AnswersTheNextDialogsInOrder) {
  FileDialog::setNextFileName("/tmp/a.dvs");
  // An empty name is queued like any other and stands for a cancelled dialog.
  FileDialog::setNextFileName("");
  EXPECT_EQ(FileDialog::getOpenFileName(nullptr, {}), "/tmp/a.dvs");
  EXPECT_EQ(FileDialog::getOpenFileName(nullptr, {}), "") << "a cancelled dialog";
}

}  // namespace
}  // namespace dvn::frame
