/*
 * Hooks MessageBox for the lifetime of one object: the interceptor set by the constructor captures
 * this, so the destructor must clear it before the members go.
 */
#include "tests/frame/Messages.h"

#include <optional>

#include "frame/MessageBox.h"

namespace dvn::frame::testing {

Messages::Messages() {
  MessageBox::setInterceptor([this](const MessageRequest& request) -> std::optional<std::int16_t> {
    m_texts << request.text;
    m_flags << request.flags;
    if (m_answers.empty()) return kAnswerOk;
    const auto answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  });
}

Messages::~Messages() {
  MessageBox::setInterceptor({});
}

}  // namespace dvn::frame::testing
