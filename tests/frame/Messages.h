#pragma once

#include <QList>
#include <QStringList>
#include <cstdint>
#include <deque>

namespace dvn::frame::testing {

// Answers every message box without showing it and keeps its text and flags; OK unless told
// otherwise.
class Messages {
 public:
  Messages();
  ~Messages();
  Messages(const Messages&) = delete;
  Messages& operator=(const Messages&) = delete;
  void answerNext(std::int16_t answer) { m_answers.push_back(answer); }
  const QStringList& texts() const { return m_texts; }
  const QList<int>& flags() const { return m_flags; }
  void clear() {
    m_texts.clear();
    m_flags.clear();
  }

 private:
  QStringList m_texts;
  QList<int> m_flags;
  std::deque<std::int16_t> m_answers;
};

}  // namespace dvn::frame::testing
