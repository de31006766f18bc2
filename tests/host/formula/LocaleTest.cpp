/*
 * Checks the translation of formula text between a user's list and decimal separators and the
 * universal comma and point. Each table row goes through toUniversal and back through toUser, so
 * its two strings must be exact inverses, spaces included.
 */
#include <gtest/gtest.h>

#include "host/formula/Locale.h"

namespace dvn::formula {
namespace {

struct Case {
  char list;
  char decimal;
  const char* user;
  const char* universal;
};

TEST(LocaleTest, ConvertsSeparatorsAndDecimalsBothWays) {
  // Separators inside double or single quotes must survive, and a decimal may lack its leading
  // digit: with ',' as the decimal sign, *,5 becomes *.5.
  const Case cases[] = {
      {';', '.', "If(Scratch.C1<= Scratch.D1+Scratch.B1;0.000001;1)",
       "If(Scratch.C1<= Scratch.D1+Scratch.B1,0.000001,1)"},
      {';', ',', "MAX(1,5;2)", "MAX(1.5,2)"},
      {';', ',', "IF(A;\"a,b;c\";0,25 in.)", "IF(A,\"a,b;c\",0.25 in.)"},
      {';', ',', "Sheet.5!Width*,5+Sheet.10!Scratch.A1", "Sheet.5!Width*.5+Sheet.10!Scratch.A1"},
      {';', ',', "'a;b,c'!Width", "'a;b,c'!Width"},
      {';', ',', "SUM( 1 ; 2,75 ;3 )", "SUM( 1 , 2.75 ,3 )"},
      {';', ',', "GUARD(Width * ,3333333)", "GUARD(Width * .3333333)"},
      {';', ',', "2,5e3", "2.5e3"},
      {',', '.', "MIN(1.5,2)", "MIN(1.5,2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    const Locale locale{c.list, c.decimal};
    EXPECT_EQ(toUniversal(c.user, locale), c.universal);
    EXPECT_EQ(toUser(c.universal, locale), c.user);
  }
}

TEST(LocaleTest, UserSyntaxAlsoTakesThePoint) {
  const Locale comma{';', ','};
  // One direction only, since toUser would write the point back as a comma.
  EXPECT_EQ(toUniversal("MAX(1.5;2)", comma), "MAX(1.5,2)");
  EXPECT_EQ(toUniversal("1.;2", comma), "1.,2");
}

TEST(LocaleTest, AnUnclosedStringIsLeftAsItIs) {
  const Locale semicolon{';', ','};
  // The separator before the open quote is still converted.
  EXPECT_EQ(toUniversal("IF(1;\"a;b", semicolon), "IF(1,\"a;b");
  EXPECT_EQ(toUser("IF(1,\"a,b", semicolon), "IF(1;\"a,b");
}

}  // namespace
}  // namespace dvn::formula
