#pragma once

#include <QString>
#include <variant>

namespace dvn::rowkeeper {

// A definition's default value: empty, a text or a number, and never confused with each other.
class PropertyValue {
 public:
  PropertyValue() = default;
  static PropertyValue Text(QString text);
  static PropertyValue Number(double number);

  bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
  bool isText() const { return std::holds_alternative<QString>(m_value); }
  bool isNumber() const { return std::holds_alternative<double>(m_value); }
  double number() const;  // 0 unless a number

  // The value as the pages show it: the text, the shortest form of the number, or "".
  QString toText() const;
  // toText() == text, without copying a text value.
  bool readsAs(const QString& text) const;
  // The text of a text value, without a copy; null for any other value.
  const QString* asText() const { return std::get_if<QString>(&m_value); }

  bool operator==(const PropertyValue& other) const = default;

 private:
  std::variant<std::monostate, QString, double> m_value;
};

}  // namespace dvn::rowkeeper
