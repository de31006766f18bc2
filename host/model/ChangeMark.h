#pragma once

#include <exception>

namespace dvn::model::detail {

// Marks a document modified when the mutator that holds it returns; a refusal (an exception
// leaving the mutator) leaves the mark as it was.
class ChangeMark {
 public:
  explicit ChangeMark(bool& modified)
      : m_modified(modified), m_exceptions(std::uncaught_exceptions()) {}
  ~ChangeMark() {
    if (std::uncaught_exceptions() == m_exceptions) m_modified = true;
  }
  ChangeMark(const ChangeMark&) = delete;
  ChangeMark& operator=(const ChangeMark&) = delete;

 private:
  bool& m_modified;
  int m_exceptions;
};

}  // namespace dvn::model::detail
