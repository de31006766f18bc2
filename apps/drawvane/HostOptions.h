#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace dvn::host {

// drawvane [--headless] [FILE...]
struct HostOptions {
  bool headless = false;
  QStringList files;
};

// Null, with `error` set, for an unknown option.
std::optional<HostOptions> ParseHostOptions(const QStringList& arguments, QString& error);

}  // namespace dvn::host
