// Formulas in the user's syntax, with either pair of separators: whatever parses survives the
// way from the user's syntax to the universal one and back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "host/formula/FormulaError.h"
#include "host/formula/Locale.h"
#include "host/formula/Parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const dvn::formula::Locale locale :
       {dvn::formula::Locale{',', '.'}, dvn::formula::Locale{';', ','}}) {
    const std::string universal = dvn::formula::toUniversal(text, locale);
    try {
      dvn::formula::parseFormula(universal);
    } catch (const dvn::formula::FormulaError&) {
      continue;
    }
    const std::string user = dvn::formula::toUser(universal, locale);
    FUZZ_CHECK(dvn::formula::toUniversal(user, locale) == universal);
  }
  return 0;
}
