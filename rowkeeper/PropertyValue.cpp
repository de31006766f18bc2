/*
 * Stores a default value as nothing, a text or a number, and converts it to text on demand.
 */
#include "rowkeeper/PropertyValue.h"

#include <charconv>
#include <string>
#include <utility>

namespace dvn::rowkeeper {

PropertyValue PropertyValue::Text(QString text) {
  PropertyValue value;
  value.m_value = std::move(text);
  return value;
}

PropertyValue PropertyValue::Number(double number) {
  PropertyValue value;
  value.m_value = number;
  return value;
}

double PropertyValue::number() const {
  const double* number = std::get_if<double>(&m_value);
  return number ? *number : 0;
}

// Numbers use a point whatever the locale: 0.5 gives "0.5" and 5.0 gives "5".
QString PropertyValue::toText() const {
  if (const QString* text = std::get_if<QString>(&m_value)) return *text;
  if (const double* number = std::get_if<double>(&m_value)) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *number);
    (void)error;  // 32 characters hold every double
    return QString::fromLatin1(buffer, end - buffer);
  }
  return {};
}

// An empty value and an empty text both read as "", although operator== tells them apart.
bool PropertyValue::readsAs(const QString& text) const {
  if (const QString* own = asText()) return *own == text;
  return toText() == text;
}

}  // namespace dvn::rowkeeper
