#pragma once

#include <QString>
#include <string>

#include "host/api/HostError.h"

namespace dvn::rowkeeper {

// The result of a host call, or an empty one when the host refuses it: for the steps that pass
// failures over.
template <class Call>
auto Try(Call call) -> decltype(call()) {
  try {
    return call();
  } catch (const api::HostError&) {
    return {};
  }
}

inline std::string Utf8(const QString& text) {
  return text.toStdString();
}

inline QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace dvn::rowkeeper
