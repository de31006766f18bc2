// UI scripts: any text reads as commands or as a message naming the line.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "frame/UiScript.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const dvn::frame::UiScriptText script = dvn::frame::ParseUiScript(text);
  FUZZ_CHECK(script.error.isEmpty() || script.error.contains(QStringLiteral("line")));
  return 0;
}
