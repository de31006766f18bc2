// The launch command line the host gives an add-on: split, read as switches and as a launch.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "frame/dvnLocal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  dvn::frame::SplitCommandLine(text);
  dvn::frame::SplitSwitches(text);
  dvn::frame::HostLaunchInfo info;
  dvn::frame::ParseHostCommandLine(text, info);
  return 0;
}
