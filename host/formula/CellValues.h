#pragma once

#include <cstdint>
#include <vector>

#include "host/formula/Value.h"

namespace dvn::formula {

// Kind, unit and error of a value in one word, so that one load and one compare tell them.
constexpr std::uint32_t valueTag(Value::Kind kind, Unit unit = Unit::None,
                                 ErrorKind error = ErrorKind::None) {
  return static_cast<std::uint32_t>(kind) | static_cast<std::uint32_t>(unit) << 8 |
         static_cast<std::uint32_t>(error) << 16;
}
constexpr Value::Kind kindOf(std::uint32_t tag) {
  return static_cast<Value::Kind>(tag & 0xFF);
}
constexpr Unit unitOf(std::uint32_t tag) {
  return static_cast<Unit>(tag >> 8 & 0xFF);
}
constexpr ErrorKind errorOf(std::uint32_t tag) {
  return static_cast<ErrorKind>(tag >> 16);
}

// The value of every cell: the Values the store hands out, and beside them their numbers and
// tags packed tightly for the evaluator, which reads a Value only for its text.
class CellValues {
 public:
  std::size_t size() const { return m_values.size(); }
  const Value& operator[](std::size_t cell) const { return m_values[cell]; }
  double number(std::size_t cell) const { return m_numbers[cell]; }
  std::uint32_t tag(std::size_t cell) const { return m_tags[cell]; }

  void reserve(std::size_t n) {
    m_values.reserve(n);
    m_numbers.reserve(n);
    m_tags.reserve(n);
  }
  void add(std::size_t count) {
    const std::size_t size = m_values.size() + count;
    m_values.resize(size);
    m_numbers.resize(size, 0);
    m_tags.resize(size, valueTag(Value::Kind::Number));
  }
  void set(std::size_t cell, Value value) {
    m_numbers[cell] = value.number;
    m_tags[cell] = valueTag(value.kind, value.unit, value.error);
    m_values[cell] = std::move(value);
  }
  // A value that is not text, given by its parts.
  void set(std::size_t cell, double number, std::uint32_t tag) {
    m_numbers[cell] = number;
    m_tags[cell] = tag;
    Value& v = m_values[cell];
    v.kind = kindOf(tag);
    v.unit = unitOf(tag);
    v.error = errorOf(tag);
    v.number = number;
    v.text.reset();
  }

 private:
  std::vector<Value> m_values;
  std::vector<double> m_numbers;
  std::vector<std::uint32_t> m_tags;
};

}  // namespace dvn::formula
