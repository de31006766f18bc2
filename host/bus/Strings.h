#pragma once

#include <QString>
#include <string>

// Texts are UTF-8 in the host's interfaces and UTF-16 on the bus.
namespace dvn::bus {

inline std::string ToStd(const QString& text) {
  return text.toStdString();
}
inline QString ToQt(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace dvn::bus
