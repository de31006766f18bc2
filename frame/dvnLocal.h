#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

// The user's formula separators and the host's launch command line.
namespace dvn::frame {

struct Separators {
  QString listSeparator = ",";
  QString decimalSymbol = ".";
};

Separators& UniversalSeparators();
Separators& UserSeparators();
std::int16_t& UsesUniversalSeparators();  // true is -1

// Reads the user's separators from the profile; 0 on success, 1 on failure.
std::int16_t ReadSeparators();
QString LocaliseFormula(const QString& formula);
QString DelocaliseFormula(const QString& formula);
bool IsNumberDecimal(int position, const QString& formula);

QStringList SplitCommandLine(const QString& text);
// One row per token: key and value.
std::vector<std::pair<QString, QString>> SplitSwitches(const QString& text);

struct HostLaunchInfo {
  std::int16_t Kind = 0;
  std::int32_t HostHandle = 0;
  std::int16_t DocIndex = 0;
  std::int16_t PageIndex = 0;
  std::int16_t MasterIndex = 0;
  QString TargetName;
};

// True (-1) and the record filled for a host launch; 0 otherwise.
std::int16_t ParseHostCommandLine(const QString& text, HostLaunchInfo& info);

}  // namespace dvn::frame
