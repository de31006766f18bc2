#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "host/formula/Slot.h"
#include "host/formula/StringPool.h"

namespace dvn::formula {

// What a formula may do besides computing its value.
class Effects {
 public:
  virtual ~Effects() = default;
  // SETF: writes `value` as the new formula of the named cell after the pass.
  virtual Slot setf(std::string_view cell, const Slot& value) = 0;
  // DOCMD, OPENTEXTWIN: reported only when an event cell is triggered.
  virtual void command(std::string_view function, std::span<const Slot> args) = 0;
};

struct CallContext {
  StringPool& strings;
  Effects& effects;
};

// Functions the compiler turns into code of their own instead of a call.
enum class Special : std::uint8_t { None, If, Guard, DependsOn };

using FunctionImpl = Slot (*)(std::span<const Slot> args, CallContext& context);

struct FunctionInfo {
  std::string_view name;  // upper case
  std::uint8_t minArgs;
  std::uint8_t maxArgs;  // kManyArgs: no limit
  // How each argument is taken, the last letter repeating: 'n' a number (TRUE is 1), 't' a
  // text (numbers written out), 'v' any value. An error argument is the call's result.
  std::string_view params;
  Special special;
  FunctionImpl impl;
};

inline constexpr std::uint8_t kManyArgs = 255;

std::optional<std::uint32_t> findFunction(std::string_view name);  // letter case ignored
const FunctionInfo& functionInfo(std::uint32_t id);

// Takes the arguments as the function wants them (in place) and calls it.
Slot callFunction(std::uint32_t id, std::span<Slot> args, CallContext& context);

}  // namespace dvn::formula
