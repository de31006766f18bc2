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

#include "frame/RegistrySettings.h"
#include "fuzz/FuzzCheck.h"

namespace {

const QString kKey = QStringLiteral("Rowkeeper");

// The store lives in a folder of this run's own, removed when the run ends.
const QString& folder() {
  static const QString path = QDir::tempPath() + QStringLiteral("/dvn-settings-fuzz-") +
                              QString::number(QCoreApplication::applicationPid());
  return path;
}

void removeFolder() {
  QDir(folder()).removeRecursively();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("XDG_CONFIG_HOME", folder().toLocal8Bit().constData(), 1);
  QDir().mkpath(folder() + QStringLiteral("/drawvane"));
  std::atexit(removeFolder);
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
