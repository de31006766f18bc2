/*
 * Asks the user a question in a modal box, or answers it without one. Each request is recorded
 * first, then offered to the queued answers, then to the interceptor, and only if neither answers
 * is a box built and run. The queue, history and interceptor live in one process-wide Hooks object
 * that the static methods share.
 */
#include "frame/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <deque>

namespace dvn::frame {
namespace {

constexpr int kButtonBits = 0x0F;
// The masks split the flags into independent fields: 4132 (4 + 32 + 4096) gives 4, Yes and No,
// under the button mask and 32, the question icon, under this one.
constexpr int kIconBits = 0x70;

struct Hooks {
  std::deque<std::int16_t> answers;
  std::vector<MessageRequest> history;
  MessageBox::Interceptor interceptor;
};

// Built on first use, so a hook can be set at any point of the program's start.
Hooks& hooks() {
  static Hooks value;
  return value;
}

QMessageBox::Icon iconFor(int flags) {
  switch (flags & kIconBits) {
    case msg::Critical:
      return QMessageBox::Critical;
    case msg::Question:
      return QMessageBox::Question;
    case msg::Exclamation:
      return QMessageBox::Warning;
    default:
      return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons buttonsFor(int flags) {
  switch (flags & kButtonBits) {
    case msg::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case msg::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

std::int16_t answerFor(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Cancel:
      return kAnswerCancel;
    case QMessageBox::Yes:
      return kAnswerYes;
    case QMessageBox::No:
      return kAnswerNo;
    default:
      return kAnswerOk;
  }
}

// Joined texts break lines with a carriage return; a label breaks only on line feeds.
QString displayText(QString text) {
  // Pairs go first; otherwise the second replacement would turn each pair into two line feeds and
  // show a blank line.
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  return text;
}

}  // namespace

std::unique_ptr<QMessageBox> MessageBox::build(const MessageRequest& request) {
  auto box = std::make_unique<QMessageBox>(iconFor(request.flags), request.title,
                                           displayText(request.text), buttonsFor(request.flags));
  box->setObjectName("MessageBox");
  // Without this, Qt guesses the format, and text that resembles markup would be rendered as rich
  // text.
  box->setTextFormat(Qt::PlainText);
  box->setDefaultButton((request.flags & kButtonBits) == msg::YesNo ? QMessageBox::Yes
                                                                    : QMessageBox::Ok);
  box->setWindowModality(Qt::ApplicationModal);
  box->setWindowFlag(Qt::WindowStaysOnTopHint, (request.flags & msg::SystemModal) != 0);
  return box;
}

std::int16_t MessageBox::show(const QString& text, int flags, const QString& title) {
  const MessageRequest request{text, flags, title};
  Hooks& h = hooks();
  h.history.push_back(request);
  if (!h.answers.empty()) {
    const std::int16_t answer = h.answers.front();
    h.answers.pop_front();
    return answer;
  }
  // An empty optional from the interceptor means it declines, and the real box opens.
  if (h.interceptor) {
    if (const std::optional<std::int16_t> answer = h.interceptor(request)) return *answer;
  }
  const std::unique_ptr<QMessageBox> box = build(request);
  box->exec();
  return answerFor(box->standardButton(box->clickedButton()));
}

void MessageBox::setNextAnswer(std::int16_t answer) {
  hooks().answers.push_back(answer);
}

// The reference is to the live list, so later show and clearHistory calls change what the caller
// sees.
const std::vector<MessageRequest>& MessageBox::history() {
  return hooks().history;
}

void MessageBox::clearHistory() {
  hooks().history.clear();
}

void MessageBox::setInterceptor(Interceptor interceptor) {
  hooks().interceptor = std::move(interceptor);
}

}  // namespace dvn::frame
