#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace dvn::host {

// drawvane [--headless] [FILE...], or --help, or --version.
struct HostOptions {
  bool headless = false;
  bool help = false;
  bool version = false;
  QStringList files;
};

// Null, with `error` set, for an unknown option.
std::optional<HostOptions> ParseHostOptions(const QStringList& arguments, QString& error);

// What --help prints.
QString HostUsage();

}  // namespace dvn::host
