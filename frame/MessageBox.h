#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMessageBox;

// The one message-box routine: standard flag values in, standard answer codes out.
namespace dvn::frame {

namespace msg {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int SystemModal = 4096;
}  // namespace msg

inline constexpr std::int16_t kAnswerOk = 1;
inline constexpr std::int16_t kAnswerCancel = 2;
inline constexpr std::int16_t kAnswerYes = 6;
inline constexpr std::int16_t kAnswerNo = 7;

struct MessageRequest {
  QString text;
  int flags = 0;
  QString title;
};

class MessageBox {
 public:
  // Shows a modal box with the icon, buttons, default and modality of `flags`; returns the answer.
  static std::int16_t show(const QString& text, int flags, const QString& title);
  // The box `show` would open, not yet shown.
  static std::unique_ptr<QMessageBox> build(const MessageRequest& request);

  // Test hook: the next box is not shown and answers `answer`; calls queue up in order.
  static void setNextAnswer(std::int16_t answer);
  // Every box asked for since the last clearHistory, in order.
  static const std::vector<MessageRequest>& history();
  static void clearHistory();

  // Consulted before each box (the UI script): an answer means the box is not shown.
  using Interceptor = std::function<std::optional<std::int16_t>(const MessageRequest&)>;
  static void setInterceptor(Interceptor interceptor);
};

}  // namespace dvn::frame
