/*
 * Exercises registry-style settings kept as a JSON file under XDG_CONFIG_HOME: typed reads and
 * writes, the text length limit, saving against a default, and recovery from bad files. The
 * fixture points that variable at a temporary folder before a test, so the functions, which take
 * no path, work on a private store. Tests go through the public functions or, to plant or see raw
 * content, through writeStore and store.
 */
#include "frame/RegistrySettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "QtPrinters.h"

namespace dvn::frame {
namespace {

const QString kKey = QStringLiteral("Rowkeeper");

// The store in a private configuration folder.
class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }

  // The write through SetRegLong comes first because opening a file does not create its folder.
  // Truncate then drops the seeded value, leaving exactly the given bytes.
  void writeStore(const QByteArray& bytes) {
    ASSERT_TRUE(SetRegLong("Other", "Seed", 1)) << "makes the folder";
    QFile file(RegistryStorePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  QJsonObject store() {
    QFile file(RegistryStorePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
  }

  QTemporaryDir home;
  QByteArray saved;
};

TEST_F(Registry, ValuesRoundTripByTypeAndTheWrongTypeReadsAsMissing) {
  ASSERT_TRUE(SetRegLong(kKey, "Document Type", -2147483647 - 1));
  ASSERT_TRUE(SetRegString(kKey, "Document Name", "/home/u/Stencils/Blocks \"v2\".dvs"));
  EXPECT_TRUE(RegistryStorePath().startsWith(home.path() + "/drawvane/"));

  EXPECT_EQ(QueryRegLong(kKey, "Document Type", 7), -2147483647 - 1);
  EXPECT_EQ(QueryRegString(kKey, "Document Name", ""), "/home/u/Stencils/Blocks \"v2\".dvs");
  EXPECT_EQ(QueryRegString(kKey, "Document Type", "dflt"), "dflt");
  EXPECT_EQ(QueryRegLong(kKey, "Document Name", 3), 3);
  EXPECT_EQ(QueryRegLong(kKey, "document type", 5), 5) << "value names as given";
  EXPECT_EQ(QueryRegLong("Stackwell", "Document Type", 9), 9);

  QString text;
  std::int32_t number = 0;
  EXPECT_TRUE(ReadRegValue(kKey, "Document Type", 0, text, number)) << "type 0 takes any";
  EXPECT_FALSE(WriteRegValue(kKey, "Binary", 3, "x", 0));
  EXPECT_FALSE(ReadRegValue(kKey, "Binary", 0, text, number));
}

// The limit counts UTF-8 bytes, not characters: 299 letters come back, 300 give the default, and
// 150 times U+00E9 makes 300 bytes as well. Saving the long text still succeeds; only reading it
// falls back.
TEST_F(Registry, TextsReadThroughThreeHundredBytes) {
  ASSERT_TRUE(SetRegString(kKey, "Fits", QString(299, 'a')));
  ASSERT_TRUE(SetRegString(kKey, "Long", QString(300, 'a')));
  ASSERT_TRUE(SetRegString(kKey, "Wide", QString(150, QChar(0xE9))));  // two bytes each
  EXPECT_EQ(QueryRegString(kKey, "Fits", "d"), QString(299, 'a'));
  EXPECT_EQ(QueryRegString(kKey, "Long", "d"), "d");
  EXPECT_EQ(QueryRegString(kKey, "Wide", "d"), "d");
}

TEST_F(Registry, DefaultsAreDeletedAndTheLastDeletionRemovesTheKey) {
  // The fourth argument is the default and the last asks for an exact comparison. The result tells
  // whether a value was stored: True against False is kept, while True against TRUE without
  // exactness counts as the default and leaves no entry.
  EXPECT_TRUE(SaveRegString(kKey, "Show Preview", "True", "False", false));
  EXPECT_TRUE(SaveRegLong(kKey, "Document Type", 0, 2));
  EXPECT_FALSE(SaveRegString(kKey, "Show Preview", "True", "TRUE", false));
  EXPECT_EQ(QueryRegString(kKey, "Show Preview", "none"), "none");
  EXPECT_TRUE(SaveRegString(kKey, "Document Name", "", "x", true));
  EXPECT_TRUE(SaveRegString(kKey, "Name", "abc", "ABC", true)) << "exact: letter case counts";
  ASSERT_TRUE(SetRegLong("Stackwell", "Kept", 1));

  // Three values remain under the key: Document Type, Document Name and Name. Saving a default
  // removes one at a time, and the key itself goes only with the third.
  EXPECT_FALSE(SaveRegLong(kKey, "Document Type", 0, 0));
  EXPECT_FALSE(SaveRegString(kKey, "Document Name", "", "", true));
  EXPECT_TRUE(store().contains("Software\\Drawvane\\Solution\\Rowkeeper"));
  EXPECT_FALSE(SaveRegString(kKey, "Name", "abc", "abc", true));
  EXPECT_FALSE(store().contains("Software\\Drawvane\\Solution\\Rowkeeper"));
  EXPECT_TRUE(store().contains("Software\\Drawvane\\Solution\\Stackwell"));
  EXPECT_FALSE(DeleteRegValue(kKey, "Name"));
  EXPECT_TRUE(DeleteRegKey("Stackwell"));
  EXPECT_TRUE(store().isEmpty());
}

TEST_F(Registry, ADamagedStoreReadsAsEmptyAndIsRepairedByTheNextSave) {
  // In turn: JSON cut off midway, an array instead of an object, bytes that are no JSON, and valid
  // JSON with wrong entries: a fraction as a number, a number as a text, and a bare string without
  // type and data.
  const QByteArray damaged[] = {
      "{\"Software\\\\Drawvane\\\\Solution\\\\Rowkeeper\": {\"Document Type\": ",
      "[1, 2, 3]",
      "\x01\x02garbage",
      "{\"Software\\\\Drawvane\\\\Solution\\\\Rowkeeper\": {\"Document Type\": "
      "{\"type\": 4, \"data\": 1.5}, \"Document Name\": {\"type\": 1, \"data\": 3}, "
      "\"Show Preview\": \"False\"}}",
  };
  for (const QByteArray& bytes : damaged) {
    SCOPED_TRACE(bytes.constData());
    writeStore(bytes);
    EXPECT_EQ(QueryRegLong(kKey, "Document Type", 0), 0);
    EXPECT_EQ(QueryRegString(kKey, "Document Name", "none"), "none");
    EXPECT_EQ(QueryRegString(kKey, "Show Preview", "True"), "True");
    ASSERT_TRUE(SetRegLong(kKey, "Document Type", 1));
    EXPECT_EQ(QueryRegLong(kKey, "Document Type", 0), 1);
  }
  // Deleting reports false as there was no key to delete, yet it still replaces the unreadable
  // file with a valid object.
  writeStore("not a store");
  EXPECT_FALSE(DeleteRegKey(kKey));
  QFile file(RegistryStorePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QJsonDocument::fromJson(file.readAll()).isObject()) << "written afresh";
}

TEST_F(Registry, AStoreThatCannotBeWrittenFailsQuietly) {
  QFile blocker(home.path() + "/drawvane");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the folder should be";
  blocker.close();
  EXPECT_FALSE(SetRegLong(kKey, "Document Type", 1));
  EXPECT_FALSE(SaveRegLong(kKey, "Document Type", 0, 2));
  EXPECT_EQ(QueryRegLong(kKey, "Document Type", 0), 0);
  EXPECT_FALSE(DeleteRegKey(kKey));
}

}  // namespace
}  // namespace dvn::frame
