/*
 * Packs C++ values into a D-Bus message and reads them back from the same message, with no bus
 * involved. ReadArgs takes its types from its template arguments, so they must repeat the order in
 * which AppendArgs wrote the values. The tests compare the signature, the values and the handling
 * of text that is not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host/bus/WireTypes.h"
#include "host/bus/wire/Marshal.h"
#include "host/bus/wire/Message.h"

namespace dvn::bus::test {
namespace {

Message Empty() {
  return Message::MethodCall("/Test", "org.drawvane.Test", "Echo");
}

TEST(WireTest, EveryTypeTravelsWithItsSignatureAndComesBackEqual) {
  const std::vector<WireSrc> cells{{243, 0, 0}, {1, 0, 2}};
  const std::vector<WireResult> results{{2.5, "Größe"}, {-1, ""}};
  Message message = Empty();
  AppendArgs(message, true, std::int16_t{-32768}, std::int32_t{-7},
             std::numeric_limits<std::uint64_t>::max(), 0.1, std::string("Größe"),
             QStringLiteral("→ text"), std::vector<int>{3, -4}, std::vector<std::string>{"a", ""},
             std::vector<std::uint64_t>{}, cells, results);
  // One code per argument: n is int16, t is uint64, and both string classes become s. A struct is
  // put in parentheses, so WireSrc with its three integers gives a(iii). The empty list still
  // contributes its at.
  EXPECT_STREQ(message.signature(), "bnitdssaiasata(iii)a(ds)");

  const auto [on, small, number, id, real, text, qtext, ints, texts, ids, cellsBack, resultsBack] =
      ReadArgs<bool, std::int16_t, std::int32_t, std::uint64_t, double, std::string, QString,
               std::vector<int>, std::vector<std::string>, std::vector<std::uint64_t>,
               std::vector<WireSrc>, std::vector<WireResult>>(message);
  EXPECT_TRUE(on);
  EXPECT_EQ(small, -32768);
  EXPECT_EQ(number, -7);
  EXPECT_EQ(id, std::numeric_limits<std::uint64_t>::max());
  // Exact comparison is right here, since a double travels as its eight bytes.
  EXPECT_EQ(real, 0.1);
  EXPECT_EQ(text, "Größe");
  EXPECT_EQ(qtext, QStringLiteral("→ text"));
  EXPECT_EQ(ints, (std::vector<int>{3, -4}));
  EXPECT_EQ(texts, (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(ids.empty());
  // Fatal on a mismatch, because the next lines index into the list.
  ASSERT_EQ(cellsBack.size(), cells.size());
  EXPECT_EQ(cellsBack[1].section, 1);
  EXPECT_EQ(cellsBack[1].cell, 2);
  ASSERT_EQ(resultsBack.size(), results.size());
  EXPECT_EQ(resultsBack[0].number, 2.5);
  EXPECT_EQ(resultsBack[0].text, "Größe");
}

TEST(WireTest, TextThatIsNotUtf8TravelsWithReplacementCharacters) {
  Message message = Empty();
  // The literal is split because b is a hexadecimal digit and would otherwise join the escape
  // before it.
  AppendArgs(message,
             std::string("a\xff"
                         "b"),
             std::vector<std::string>{"\xc3"});
  const auto [text, texts] = ReadArgs<std::string, std::vector<std::string>>(message);
  // D-Bus strings must be valid UTF-8, so the bad byte becomes U+FFFD, whose encoding is ef bf bd.
  // The lone lead byte c3 in the list is treated alike.
  EXPECT_EQ(text,
            "a\xef\xbf\xbd"
            "b");
  EXPECT_EQ(texts, std::vector<std::string>{"\xef\xbf\xbd"});
}

}  // namespace
}  // namespace dvn::bus::test
