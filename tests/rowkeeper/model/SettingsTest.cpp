/*
 * Checks that SaveSettings and LoadSettings carry the choices in the state through stored values
 * under one key, within the fixture's private configuration folder. Values equal to the defaults
 * leave nothing stored, and values of the wrong kind or range are read as defaults.
 */
#include <gtest/gtest.h>

#include "frame/RegistrySettings.h"
#include "rowkeeper/Settings.h"
#include "tests/rowkeeper/model/RowkeeperFixture.h"

namespace dvn::rowkeeper::testing {
namespace {

const QString kKey = QStringLiteral("Rowkeeper");

TEST_F(RowkeeperTest, SettingsRoundTripAndDefaultsLeaveNoKey) {
  state.DocumentType = kActiveWindow;
  state.DocumentName = "/data/Office.dvs";
  state.ModifyOriginal = true;
  state.ShowPreview = false;
  SaveSettings(state);
  EXPECT_EQ(frame::QueryRegString(kKey, "Modify Original Doc", ""), "True");
  EXPECT_EQ(frame::QueryRegString(kKey, "Show Preview", ""), "False");
  // Loading into a fresh state proves the values come from storage.
  RowkeeperState read;
  LoadSettings(read);
  EXPECT_EQ(read.DocumentType, kActiveWindow);
  EXPECT_EQ(read.DocumentName, "/data/Office.dvs");
  EXPECT_TRUE(read.ModifyOriginal);
  EXPECT_FALSE(read.ShowPreview);

  // Saving a default state removes the four values written above, and the emptied key with them.
  SaveSettings(RowkeeperState{});
  QString text;
  std::int32_t number = 0;
  for (const char* name :
       {"Document Type", "Document Name", "Modify Original Doc", "Show Preview"}) {
    EXPECT_FALSE(frame::ReadRegValue(kKey, name, 0, text, number)) << name;
  }
  EXPECT_FALSE(frame::DeleteRegKey(kKey)) << "the key is gone already";
}

TEST_F(RowkeeperTest, StoredSettingsOfTheWrongKindReadAsTheirDefaults) {
  // The kinds are swapped on purpose: the type is stored as text and the name as a number.
  ASSERT_TRUE(frame::SetRegString(kKey, "Document Type", "2"));
  ASSERT_TRUE(frame::SetRegLong(kKey, "Document Name", 5));
  ASSERT_TRUE(frame::SetRegString(kKey, "Modify Original Doc", "true"));
  ASSERT_TRUE(frame::SetRegString(kKey, "Show Preview", "yes"));
  LoadSettings(state);
  EXPECT_EQ(state.DocumentType, kStencilFile);
  EXPECT_EQ(state.DocumentName, "");
  EXPECT_TRUE(state.ModifyOriginal) << "letter case does not matter";
  EXPECT_FALSE(state.ShowPreview) << "only TRUE is true";

  // This one has the right kind, but 7 is outside the known types.
  ASSERT_TRUE(frame::SetRegLong(kKey, "Document Type", 7));
  LoadSettings(state);
  EXPECT_EQ(state.DocumentType, kStencilFile) << "no such place of the masters";
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
