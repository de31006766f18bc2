/*
 * Covers two groups of routines: those that read the list and decimal separators from a profile
 * and convert formulas with them, and those that split command lines. ReadSeparators stores its
 * result in state shared by the whole program, and the formula routines work from that state.
 * Formula tests therefore write a profile and read it before converting anything. The command-line
 * tests need no profile.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "frame/dvnLocal.h"

namespace dvn::frame {
namespace {

// Points the profile at a private configuration folder.
class Profile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    // QFile does not create folders, so the profile's folder must exist before writeProfile runs.
    QDir(home.path()).mkpath("drawvane");
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }
  QString profilePath() const { return home.path() + "/drawvane/profile.ini"; }
  void writeProfile(const QByteArray& text) {
    QFile file(profilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  void useSeparators(const QString& list, const QString& decimal) {
    writeProfile(QString("[Intl]\nsList=%1\nsDecimal=%2\n").arg(list, decimal).toUtf8());
    // Writing the file changes nothing by itself; the separators in use change only when they are
    // read again.
    ASSERT_EQ(ReadSeparators(), 0);
  }
  QTemporaryDir home;
  QByteArray saved;
};

struct ProfileCase {
  const char* name;
  QByteArray text;  // null: no file
  QString list;
  QString decimal;
  std::int16_t universal;
};

class ReadSeparatorsCases : public Profile, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(ReadSeparatorsCases, TakesTheFirstCharacterOrTheDefault) {
  const ProfileCase& c = GetParam();
  // A null array means that no file is written, which differs from writing an empty one. A missing
  // profile still counts as a successful read and gives the defaults.
  if (!c.text.isNull()) writeProfile(c.text);
  EXPECT_EQ(ReadSeparators(), 0);
  EXPECT_EQ(UserSeparators().listSeparator, c.list);
  EXPECT_EQ(UserSeparators().decimalSymbol, c.decimal);
  EXPECT_EQ(UsesUniversalSeparators(), c.universal);
}

// The last value is -1 when the separators are the universal comma and point, otherwise 0. In
// DigitRefused the digit is rejected and the list separator falls back to a comma; the decimal
// comma would then equal it, so it falls back to a point. Section and key names match in any case,
// and quotes around a value are dropped.
INSTANTIATE_TEST_SUITE_P(
    Profiles, ReadSeparatorsCases,
    ::testing::Values(
        ProfileCase{"NoFile", QByteArray(), ",", ".", -1},
        ProfileCase{"NoIntlSection", "[Other]\nsList=;\n", ",", ".", -1},
        ProfileCase{"Semicolon", "[Intl]\nsList=;\nsDecimal=,\n", ";", ",", 0},
        ProfileCase{"FirstCharacterOnly", "[intl]\nSLIST = ;;x\nsDecimal=,.\n", ";", ",", 0},
        ProfileCase{"DecimalLikeTheList", "[Intl]\nsDecimal=,\n", ",", ".", -1},
        ProfileCase{"DigitRefused", "[Intl]\nsList=7\nsDecimal=,\n", ",", ".", -1},
        ProfileCase{"QuotedSemicolon", "[INTL]\nslist=\";\"\nsDecimal=,\n", ";", ",", 0},
        ProfileCase{"EmptyValueIsUnset", "[Intl]\nsList=\nsDecimal=\n", ",", ".", -1},
        ProfileCase{"QuotedComma", "[Intl]\r\nsList=\",\"\r\nsDecimal=.\r\n", ",", ".", -1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Profile, UnreadableProfileFailsAndKeepsTheSeparators) {
  // Separators other than the defaults are needed first, otherwise keeping them could not be told
  // from falling back.
  useSeparators(";", ",");
  ASSERT_TRUE(QFile::remove(profilePath()));
  ASSERT_TRUE(QDir().mkpath(profilePath()));  // a folder where the file should be
  EXPECT_EQ(ReadSeparators(), 1);
  EXPECT_EQ(UserSeparators().listSeparator, ";");
  EXPECT_EQ(UsesUniversalSeparators(), 0);
}

struct FormulaCase {
  QString universal;
  QString user;
};

TEST_F(Profile, UniversalSeparatorsLeaveFormulasAlone) {
  useSeparators(",", ".");
  // Even "1,5" stays as it is, because user and universal notation are the same with these
  // separators.
  for (const QString& formula : {QString("IF(A1>0.5,\"a,b\",2.5)"), QString(), QString("1,5")}) {
    EXPECT_EQ(LocaliseFormula(formula), formula);
    EXPECT_EQ(DelocaliseFormula(formula), formula);
  }
}

TEST_F(Profile, LocaliseReplacesArgumentCommasOutsideQuotes) {
  useSeparators(";", ",");
  // Only commas outside quotes change. The decimal point stays, so 0.5 is not turned into 0,5
  // although the user's decimal symbol is a comma.
  const std::vector<FormulaCase> cases = {
      {"GUARD(Width*0.5)", "GUARD(Width*0.5)"},
      {"IF(Prop.A>1,\"x, y\",SETF(\"Width\",2))", "IF(Prop.A>1;\"x, y\";SETF(\"Width\";2))"},
      {"MAX(1,2,3)", "MAX(1;2;3)"},
      {"", ""},
  };
  for (const FormulaCase& c : cases)
    EXPECT_EQ(LocaliseFormula(c.universal), c.user) << c.universal.toStdString();
}

TEST_F(Profile, DelocaliseRestoresNumbersButNotNames) {
  useSeparators(";", ",");
  // Each pair gives the expected universal text first and the user's text second. In "MAX(1,5;2)"
  // the comma belongs to a number and becomes a point, and the semicolon becomes a comma. In
  // "Scratch.X1,5" the digit before the comma ends a name, so the comma stays.
  const std::vector<FormulaCase> cases = {
      {"MAX(1.5,2)", "MAX(1,5;2)"},
      {"Width*0.5", "Width*0,5"},
      {".5+1", ",5+1"},
      {"IF(A>0.25,\"1,5\",2)", "IF(A>0,25;\"1,5\";2)"},
      {"Scratch.X1,5", "Scratch.X1,5"},
      {"SUM(1, 0,5)", "SUM(1; 0,5)"},
      {"(A+B),5", "(A+B),5"},
      {"", ""},
  };
  for (const FormulaCase& c : cases) {
    EXPECT_EQ(DelocaliseFormula(c.user), c.universal) << c.user.toStdString();
  }
}

TEST_F(Profile, DecimalBelongsToANumberAfterAnOperatorOrTheStart) {
  useSeparators(";", ",");
  struct Case {
    int position;
    QString formula;
    bool number;
  };
  // The position is the zero-based index of the comma. In "Width*0,5" it is 7: the digit before it
  // follows an operator, so it is a number. In "A1,5" a letter stands before the digit, and in "
  // 0,5" a blank does, so neither counts.
  const std::vector<Case> cases = {
      {1, "0,5", true},        {0, ",5", true},    {7, "Width*0,5", true}, {8, "Sheet.12,5", false},
      {2, "A1,5", false},      {3, "(12,5", true}, {4, "1;23,5", true},    {2, " 0,5", false},
      {6, "\"abc\",5", false}, {3, "2^3,5", true}, {3, "1<2,5", true},     {3, "(1),5", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNumberDecimal(c.position, c.formula), c.number) << c.formula.toStdString();
  }
}

TEST(CommandLine, SplitsOnBlanksOutsideQuotes) {
  struct Case {
    QString text;
    QStringList tokens;
  };
  // Quotes stay in the token and do not end it, so "a b"c is one token. Runs of blanks produce no
  // empty tokens, and a tab does not separate.
  const std::vector<Case> cases = {
      {"", {}},
      {"     ", {}},
      {"/a=1", {"/a=1"}},
      {"  /a=1    /b=2  ", {"/a=1", "/b=2"}},
      {"/shape=\"Sheet 1\" /doc=1", {"/shape=\"Sheet 1\"", "/doc=1"}},
      {"\"a b\" c", {"\"a b\"", "c"}},
      {"x \"a  b\" y", {"x", "\"a  b\"", "y"}},
      {"\"a b\"c d", {"\"a b\"c", "d"}},
      {"one\ttab", {"one\ttab"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.text), c.tokens) << c.text.toStdString();
}

TEST(CommandLine, SwitchNeedsSlashAndAKeyBeforeTheEqualsSign) {
  using Table = std::vector<std::pair<QString, QString>>;
  // Only the first equals sign splits, so "/k=v=w" gives k and "v=w". A token without a slash, or
  // with no key before the sign, is kept whole as the key with an empty value.
  EXPECT_EQ(
      SplitSwitches("/doc=1 doc=1 /=2 /a= /k=v=w plain"),
      (Table{{"doc", "1"}, {"doc=1", ""}, {"/=2", ""}, {"a", ""}, {"k", "v=w"}, {"plain", ""}}));
  EXPECT_TRUE(SplitSwitches("   ").empty());
}

struct LaunchCase {
  const char* name;
  QString text;
  std::int16_t result;
  HostLaunchInfo info;
};

class HostLaunch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(HostLaunch, FillsTheRecord) {
  const LaunchCase& c = GetParam();
  HostLaunchInfo info;
  // A marker that shows whether the parser wrote the name: NoTarget expects it unchanged.
  info.TargetName = "before";
  EXPECT_EQ(ParseHostCommandLine(c.text, info), c.result);
  EXPECT_EQ(info.Kind, c.info.Kind);
  // For a refused command line only Kind is checked; the other fields are left open.
  if (c.result == 0) return;
  EXPECT_EQ(info.HostHandle, c.info.HostHandle);
  EXPECT_EQ(info.DocIndex, c.info.DocIndex);
  EXPECT_EQ(info.PageIndex, c.info.PageIndex);
  EXPECT_EQ(info.MasterIndex, c.info.MasterIndex);
  EXPECT_EQ(info.TargetName, c.info.TargetName);
}

// The expected records list Kind, handle, document, page, master and target name. A shape gives
// Kind 2 with a page, 3 with a master and 1 with neither; a style gives 4. The drawvane key must
// be in lower case, while doc, page and shape match in any case. When a key is repeated the first
// one counts, so the later "/doc=x" does no harm, although it is refused when it stands alone.
INSTANTIATE_TEST_SUITE_P(
    Switches, HostLaunch,
    ::testing::Values(
        LaunchCase{"ShapeOnAPage",
                   "/drawvane=7 /doc=1 /page=2 /shape=Sheet.3",
                   -1,
                   {2, 7, 1, 2, 0, "Sheet.3"}},
        LaunchCase{
            "WithoutPage", "/drawvane=7 /doc=1 /shape=Sheet.3", -1, {1, 7, 1, 0, 0, "Sheet.3"}},
        LaunchCase{"ShapeInAMaster",
                   "/drawvane=7 /doc=1 /master=4 /shape=Box",
                   -1,
                   {3, 7, 1, 0, 4, "Box"}},
        LaunchCase{"Style", "/drawvane=7 /doc=1 /style=Normal", -1, {4, 7, 1, 0, 0, "Normal"}},
        LaunchCase{"NoTarget", "/drawvane=1234", -1, {1, 1234, 0, 0, 0, "before"}},
        LaunchCase{
            "KeysIgnoreCase", "/drawvane=7 /DOC=3 /Page=1 /SHAPE=S", -1, {2, 7, 3, 1, 0, "S"}},
        LaunchCase{"FirstOfTwoDocsCounts",
                   "/drawvane=7 /doc=1 /doc=x /style=A /style=B",
                   -1,
                   {4, 7, 1, 0, 0, "A"}},
        LaunchCase{"CapitalD", "/Drawvane=7 /doc=1 /style=Normal", 0, {0, 0, 0, 0, 0, ""}},
        LaunchCase{"DocNotANumber", "/drawvane=7 /doc=x", 0, {0, 0, 0, 0, 0, ""}},
        LaunchCase{"HandleNotANumber", "/drawvane=abc", 0, {0, 0, 0, 0, 0, ""}},
        LaunchCase{"OtherProgramSwitches", "--engine sample.dvg", 0, {0, 0, 0, 0, 0, ""}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(HostLaunchEmpty, LeavesTheRecordAlone) {
  HostLaunchInfo info;
  // Set to a value other than 0, so that a reset by the parser would show.
  info.Kind = 3;
  EXPECT_EQ(ParseHostCommandLine("   ", info), 0);
  EXPECT_EQ(info.Kind, 3);
}

}  // namespace
}  // namespace dvn::frame
