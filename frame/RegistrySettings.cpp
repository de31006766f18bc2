/*
 * Emulates a small registry in one JSON file. Each operation loads the whole store, and each
 * change writes the whole store back. The typed getters and setters are thin wrappers over
 * ReadRegValue and WriteRegValue, the Query functions add a fallback, and the Save functions keep
 * only values that differ from their default. Nothing is cached between calls, so a read sees the
 * file as it is at that moment.
 */
#include "frame/RegistrySettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <cmath>
#include <limits>

namespace dvn::frame {
namespace {

// The store is flat: this prefix plus the key forms a single member name, and the backslashes
// create no nested objects.
const QString kRoot = QStringLiteral("Software\\Drawvane\\Solution\\");
constexpr qsizetype kTextBuffer = 300;  // bytes, the terminating zero included
const QString kType = QStringLiteral("type");
const QString kData = QStringLiteral("data");

// The whole store; empty when it is missing or damaged.
QJsonObject ReadStore(bool* damaged = nullptr) {
  if (damaged) *damaged = false;
  QFile file(RegistryStorePath());
  // A file that cannot be opened is not flagged as damaged, so the delete functions do not write a
  // new one in its place.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QJsonParseError error{};
  QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    if (damaged) *damaged = true;
    return {};
  }
  return document.object();
}

bool WriteStore(const QJsonObject& store) {
  const QString path = RegistryStorePath();
  // QSaveFile does not create missing directories, so the path has to exist before it opens.
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QJsonDocument(store).toJson());
  // The data goes to a temporary file that replaces the store only here; an earlier write error
  // makes commit fail and leaves the old file in place.
  return file.commit();
}

struct StoredValue {
  int type = 0;
  QString text;
  std::int32_t number = 0;
};

// A value as stored, or type 0 when it is missing or not a well-formed text or number.
StoredValue Decode(const QJsonValue& value) {
  const QJsonObject entry = value.toObject();
  const QJsonValue data = entry.value(kData);
  StoredValue stored;
  // A missing or non-numeric type becomes 0, which matches neither branch below.
  const int type = entry.value(kType).toInt();
  if (type == kRegText && data.isString()) {
    stored.type = type;
    stored.text = data.toString();
  } else if (type == kRegNumber && data.isDouble()) {
    const double number = data.toDouble();
    // JSON numbers are doubles, so 1.5 and 2147483648 are both refused instead of being truncated
    // or overflowing in the cast.
    if (number != std::trunc(number) || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
      return {};
    }
    stored.type = type;
    stored.number = static_cast<std::int32_t>(number);
  }
  return stored;
}

}  // namespace

QString RegistryStorePath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + "/.config";
  return base + "/drawvane/registry.json";
}

bool ReadRegValue(const QString& key, const QString& name, int type, QString& text,
                  std::int32_t& number) {
  const QJsonObject store = ReadStore();
  const QJsonValue keyValue = store.value(kRoot + key);
  if (!keyValue.isObject()) return false;
  const StoredValue stored = Decode(keyValue.toObject().value(name));
  if (stored.type == 0 || (type > 0 && stored.type != type)) return false;
  if (stored.type == kRegText) {
    // The limit counts UTF-8 bytes, not characters: 299 bytes plus the terminator make 300 and
    // pass, 300 bytes fail. An accented letter may take two.
    if (stored.text.toUtf8().size() + 1 > kTextBuffer) return false;
    text = stored.text;
  } else {
    number = stored.number;
  }
  return true;
}

bool GetRegString(const QString& key, const QString& name, QString& value) {
  std::int32_t unused = 0;
  return ReadRegValue(key, name, kRegText, value, unused);
}

bool GetRegLong(const QString& key, const QString& name, std::int32_t& value) {
  QString unused;
  return ReadRegValue(key, name, kRegNumber, unused, value);
}

bool WriteRegValue(const QString& key, const QString& name, int type, const QString& text,
                   std::int32_t number) {
  if (type != kRegText && type != kRegNumber) return false;
  // A damaged store loads as empty, so this write replaces it with one that holds just the new
  // value.
  QJsonObject store = ReadStore();
  // If the key is missing or is not an object, the values start empty and the insert below creates
  // or replaces it.
  QJsonObject values = store.value(kRoot + key).toObject();
  QJsonObject entry;
  entry.insert(kType, type);
  entry.insert(kData, type == kRegText ? QJsonValue(text) : QJsonValue(number));
  values.insert(name, entry);
  store.insert(kRoot + key, values);
  return WriteStore(store);
}

bool SetRegString(const QString& key, const QString& name, const QString& value) {
  return WriteRegValue(key, name, kRegText, value, 0);
}

bool SetRegLong(const QString& key, const QString& name, std::int32_t value) {
  return WriteRegValue(key, name, kRegNumber, QString(), value);
}

bool DeleteRegValue(const QString& key, const QString& name) {
  bool damaged = false;
  QJsonObject store = ReadStore(&damaged);
  const QJsonValue keyValue = store.value(kRoot + key);
  if (!keyValue.isObject() || !keyValue.toObject().contains(name)) {
    // A damaged file never contains the name, so it ends up here and is replaced by a valid empty
    // store. The result is still false, since no value was deleted.
    if (damaged) WriteStore(store);
    return false;
  }
  QJsonObject values = keyValue.toObject();
  values.remove(name);
  // Dropping the emptied key keeps the store free of keys without values.
  if (values.isEmpty()) {
    store.remove(kRoot + key);
  } else {
    store.insert(kRoot + key, values);
  }
  return WriteStore(store);
}

bool DeleteRegKey(const QString& key) {
  bool damaged = false;
  QJsonObject store = ReadStore(&damaged);
  if (!store.contains(kRoot + key)) {
    if (damaged) WriteStore(store);
    return false;
  }
  store.remove(kRoot + key);
  return WriteStore(store);
}

QString QueryRegString(const QString& key, const QString& name, const QString& fallback) {
  // Relies on ReadRegValue leaving its output untouched on failure, so the fallback survives a
  // missing, mistyped or overlong value.
  QString value = fallback;
  GetRegString(key, name, value);
  return value;
}

std::int32_t QueryRegLong(const QString& key, const QString& name, std::int32_t fallback) {
  std::int32_t value = fallback;
  GetRegLong(key, name, value);
  return value;
}

bool SaveRegString(const QString& key, const QString& name, const QString& fallback,
                   const QString& value, bool exact) {
  // With exact off, YES against a default of Yes counts as the default and is not stored.
  const bool isDefault = exact ? value == fallback : value.toUpper() == fallback.toUpper();
  const bool written = !isDefault && SetRegString(key, name, value);
  // Runs for a default value and for a failed write alike, so that a stale older value is not read
  // back later. A false result therefore covers both cases.
  if (!written) DeleteRegValue(key, name);
  return written;
}

bool SaveRegLong(const QString& key, const QString& name, std::int32_t fallback,
                 std::int32_t value) {
  const bool written = value != fallback && SetRegLong(key, name, value);
  if (!written) DeleteRegValue(key, name);
  return written;
}

}  // namespace dvn::frame
