/*
 * Builds D-Bus method calls in memory and passes them straight to the dispatch table of a
 * ServiceTable, then checks the reply message. The fixture owns the engine and the registry behind
 * that table; ids come out of earlier replies, from document to page to shape to cell. One test
 * sets a formula and reads it back by several methods. The other sends a list of bad calls,
 * compares the error names and then looks at the cell again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/api/Constants.h"
#include "host/bus/Errors.h"
#include "host/bus/WireTypes.h"
#include "host/bus/service/ServiceTable.h"
#include "host/bus/wire/Call.h"
#include "host/model/Engine.h"

// Calls as a peer sends them, answered by one peer's services on an engine.
namespace dvn::bus::test {
namespace {

// A call as it arrives: numbered by its sender.
Message Received(Message call) {
  // A message has serial 0 until a connection sends it, and libdbus takes 0 as invalid for the
  // call a reply answers. These calls skip the connection, so any nonzero number will do.
  dbus_message_set_serial(call.get(), 1);
  return call;
}

class DispatchTest : public testing::Test {
 protected:
  // Gives back the raw reply, errors included, for tests that expect a refusal or need no value.
  template <class... Args>
  Message answer(const Interface& interface, const char* method, const Args&... args) {
    return services.table().handle(Received(CallOf(interface, method, args...)));
  }

  // Unpacks a reply's single value. The checks are EXPECTs because gtest's ASSERT cannot be used
  // in a function that returns a value, so reading goes on after a failed check.
  template <class Result, class... Args>
  Result result(const Interface& interface, const char* method, const Args&... args) {
    const Message reply = answer(interface, method, args...);
    EXPECT_FALSE(reply.isError()) << method << ": " << ErrorText(reply);
    // The whole signature is compared, so a reply with a further value fails too.
    EXPECT_STREQ(reply.signature(), Wire<Result>::signature());
    return std::get<0>(ReadArgs<Result>(reply));
  }

  static std::string ErrorText(const Message& reply) {
    return reply.isError() ? dbus_message_get_error_name(reply.get()) : "no error";
  }

  // A cell of a shape on the sample's first page.
  std::uint64_t width() {
    const auto document =
        result<std::uint64_t>(kDocuments, "Open", std::string(DVN_SAMPLE_DRAWING));
    const auto page = result<std::uint64_t>(kPages, "Item", document, 1);
    const auto shape = result<std::uint64_t>(kShapes, "Item", page, 1);
    return result<std::uint64_t>(kShape, "Cells", shape, std::string("Width"));
  }

  // The services are built from the engine and the registry, so they come last: members are built
  // in this order and destroyed in reverse.
  api::ApplicationPtr engine = model::CreateApplication();
  Registry registry;
  ServiceTable services{ServiceScope{*engine, registry, nullptr}};
};

TEST_F(DispatchTest, AnswersCarryTheResultByItsType) {
  const std::uint64_t cell = width();
  EXPECT_FALSE(answer(kCell, "SetFormula", cell, std::string("2.5 in")).isError());
  EXPECT_EQ(result<std::string>(kCell, "Formula", cell), "2.5 in");
  EXPECT_DOUBLE_EQ(result<double>(kCell, "ResultIU", cell), 2.5);
  const auto shape = result<std::uint64_t>(kCell, "Shape", cell);
  // The same cell again, now addressed by section, row and cell instead of by its id.
  const std::vector<WireSrc> cells{{api::section::Object, 0, api::cell::Width}};
  const auto results = result<std::vector<WireResult>>(kShape, "GetResults", shape, cells, 0,
                                                       std::vector<int>{api::units::Number});
  ASSERT_EQ(results.size(), 1u);
  EXPECT_DOUBLE_EQ(results[0].number, 2.5);
}

// The call is a function because the cell's id is known only once the fixture has opened the
// sample.
struct RefusedCall {
  const char* what;
  std::function<Message(std::uint64_t cell)> call;
  const char* error;
};

// The cases go from form to content: unknown names, then wrong arguments, then well-formed calls
// with an id or formula that cannot be used.
const RefusedCall kRefusedCalls[] = {
    {"unknown method", [](std::uint64_t cell) { return CallOf(kCell, "Frobnicate", cell); },
     kUnknownMethod},
    {"interface at another's path",
     [](std::uint64_t cell) {
       // CallOf takes one interface for both path and name, so this mismatched pair is put
       // together by hand.
       Message call = Message::MethodCall(kCell.path, kShape.name, "Name");
       AppendArgs(call, cell);
       return call;
     },
     kUnknownMethod},
    {"missing argument", [](std::uint64_t cell) { return CallOf(kCell, "SetFormula", cell); },
     kInvalidArgs},
    {"arguments swapped",
     [](std::uint64_t cell) { return CallOf(kCell, "SetFormula", std::string("1"), cell); },
     kInvalidArgs},
    {"one argument too many", [](std::uint64_t cell) { return CallOf(kCell, "Formula", cell, 1); },
     kInvalidArgs},
    {"cells as arrays, not structs",
     [](std::uint64_t cell) {
       return CallOf(kShape, "GetResults", cell, std::vector<std::vector<int>>{{1, 0}}, 0,
                     std::vector<int>{});
     },
     kInvalidArgs},
    {"id nobody holds", [](std::uint64_t) { return CallOf(kCell, "Name", std::uint64_t{999}); },
     "org.drawvane.Error.NotFound"},
    {"id of another kind", [](std::uint64_t cell) { return CallOf(kShape, "Name", cell); },
     "org.drawvane.Error.NotFound"},
    {"formula that does not parse",
     [](std::uint64_t cell) { return CallOf(kCell, "SetFormula", cell, std::string("1+*")); },
     "org.drawvane.Error.BadFormula"},
};

TEST_F(DispatchTest, RefusedCallsAreAnsweredAsErrorsAndChangeNothing) {
  const std::uint64_t cell = width();
  const std::string formula = result<std::string>(kCell, "Formula", cell);
  for (const RefusedCall& refused : kRefusedCalls) {
    SCOPED_TRACE(refused.what);
    const Message reply = services.table().handle(Received(refused.call(cell)));
    EXPECT_EQ(ErrorText(reply), refused.error);
  }
  // Several refused calls name SetFormula on this very cell, so a partly executed one would show
  // here.
  EXPECT_EQ(result<std::string>(kCell, "Formula", cell), formula);
}

}  // namespace
}  // namespace dvn::bus::test
