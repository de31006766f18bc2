// The settings store's file: whatever it holds reads without a crash, and a value written over
// it reads back as written.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frame/RegistrySettings.h"
#include "fuzz/FuzzCheck.h"

namespace {

const QString kKey = QStringLiteral("Rowkeeper");

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The store lives in a folder of this run's own.
  const std::string folder = QDir::tempPath().toStdString() + "/dvn-settings-fuzz-" +
                             std::to_string(static_cast<long>(QCoreApplication::applicationPid()));
  ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  QDir().mkpath(QString::fromStdString(folder) + "/drawvane");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QFile file(dvn::frame::RegistryStorePath());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();

  QString text;
  std::int32_t number = 0;
  dvn::frame::GetRegString(kKey, QStringLiteral("Document Name"), text);
  dvn::frame::GetRegLong(kKey, QStringLiteral("Count"), number);
  dvn::frame::QueryRegString(kKey, QStringLiteral("Show Preview"), QStringLiteral("1"));
  dvn::frame::ReadRegValue(kKey, QStringLiteral("Modify Original Doc"), 0, text, number);

  if (dvn::frame::SetRegString(kKey, QStringLiteral("Written"), QStringLiteral("value"))) {
    QString back;
    FUZZ_CHECK(dvn::frame::GetRegString(kKey, QStringLiteral("Written"), back));
    FUZZ_CHECK(back == QStringLiteral("value"));
  }
  return 0;
}
