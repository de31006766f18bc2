#pragma once

#include <QString>
#include <cstdint>

// The per-user settings store: named, typed values under one key per program, kept in
// $XDG_CONFIG_HOME/drawvane/registry.json below "Software\Drawvane\Solution\". A missing or
// damaged store reads as empty; every write replaces the file atomically. No operation throws.
namespace dvn::frame {

inline constexpr int kRegText = 1;    // text, read through a 300-byte buffer
inline constexpr int kRegNumber = 4;  // 32-bit integer

QString RegistryStorePath();

// Text of at most 299 bytes (UTF-8) or a number; false when the key or value is missing, of
// another type (`type` 0 or less accepts any) or too long.
bool ReadRegValue(const QString& key, const QString& name, int type, QString& text,
                  std::int32_t& number);
bool GetRegString(const QString& key, const QString& name, QString& value);
bool GetRegLong(const QString& key, const QString& name, std::int32_t& value);

// Creates the key when needed. Types other than 1 and 4 write nothing.
bool WriteRegValue(const QString& key, const QString& name, int type, const QString& text,
                   std::int32_t number);
bool SetRegString(const QString& key, const QString& name, const QString& value);
bool SetRegLong(const QString& key, const QString& name, std::int32_t value);

// Deleting the key's last value deletes the key.
bool DeleteRegValue(const QString& key, const QString& name);
bool DeleteRegKey(const QString& key);

QString QueryRegString(const QString& key, const QString& name, const QString& fallback);
std::int32_t QueryRegLong(const QString& key, const QString& name, std::int32_t fallback);

// Writes the value when it differs from the default (ignoring letter case unless `exact`),
// otherwise, or when the write fails, deletes it. True when it was written.
bool SaveRegString(const QString& key, const QString& name, const QString& fallback,
                   const QString& value, bool exact);
bool SaveRegLong(const QString& key, const QString& name, std::int32_t fallback,
                 std::int32_t value);

}  // namespace dvn::frame
