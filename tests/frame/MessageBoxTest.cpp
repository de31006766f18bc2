/*
 * Checks how message box flags become a Qt box, how a pressed button becomes a numeric answer, and
 * how answers can be queued ahead. The mapping and text tests only build the box and inspect it.
 * The answer tests call show, which waits until a button is pressed, so the press has to be
 * scheduled beforehand. The last test queues answers instead and reads the shared history that
 * show leaves behind.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "frame/MessageBox.h"

namespace dvn::frame {
namespace {

struct FlagCase {
  int flags;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
  bool onTop;
};

class MessageFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(MessageFlags, MapToIconButtonsDefaultAndModality) {
  const FlagCase& c = GetParam();
  const auto box = MessageBox::build({"Text", c.flags, "Title"});
  EXPECT_EQ(box->icon(), c.icon);
  EXPECT_EQ(box->standardButtons(), c.buttons);
  EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
  EXPECT_EQ(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.onTop);
  EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(box->windowTitle(), "Title");
}

// Adding 4096 to a value changes only the on-top expectation: 36 and 4132 = 4096 + 36 both give
// Question with Yes and No. Likewise 49 = 48 + 1 keeps the Warning icon of 48 and gains Cancel.
// The flag value also names the case, so a repeated value would give two tests the same name.
INSTANTIATE_TEST_SUITE_P(
    Flags, MessageFlags,
    ::testing::Values(FlagCase{0, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, false},
                      FlagCase{16, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, false},
                      FlagCase{48, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, false},
                      FlagCase{36, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes, false},
                      FlagCase{49, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel,
                               QMessageBox::Ok, false},
                      FlagCase{4112, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, true},
                      FlagCase{4132, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes, true},
                      FlagCase{4144, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, true}),
    [](const auto& p) { return "Flags" + std::to_string(p.param.flags); });

TEST(MessageBoxText, CarriageReturnBreaksTheLineAndMarkupStaysText) {
  const auto box = MessageBox::build({"First.\rdwautils <b>x</b>", 16, "T"});
  EXPECT_EQ(box->text(), "First.\ndwautils <b>x</b>");
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

// Presses a button of the next box that opens, as a person would.
void answerNextBox(std::function<void(QMessageBox*)> press) {
  // Has to be queued before show is called: the timer fires only once an event loop runs, which is
  // then the loop of the modal box itself. The lambda copies press, as answerNextBox has returned
  // by that time.
  QTimer::singleShot(0, [press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    press(box);
  });
}

TEST(MessageBoxAnswers, AreTheStandardCodes) {
  struct Case {
    int flags;
    QMessageBox::StandardButton button;
    std::int16_t answer;
  };
  for (const Case& c : {Case{0, QMessageBox::Ok, 1}, Case{1, QMessageBox::Cancel, 2},
                        Case{4, QMessageBox::Yes, 6}, Case{4132, QMessageBox::No, 7}}) {
    answerNextBox([c](QMessageBox* box) { box->button(c.button)->click(); });
    EXPECT_EQ(MessageBox::show("Question", c.flags, "T"), c.answer) << c.flags;
  }
  answerNextBox([](QMessageBox* box) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &escape);
  });
  EXPECT_EQ(MessageBox::show("Escape", 49, "T"), kAnswerCancel);
}

TEST(MessageBoxHook, AnswersQueuedBoxesInOrderAndRecordsThem) {
  // The history is shared by the whole program, so it is emptied before its size is checked.
  MessageBox::clearHistory();
  MessageBox::setNextAnswer(kAnswerNo);
  MessageBox::setNextAnswer(kAnswerCancel);
  EXPECT_EQ(MessageBox::show("One", 36, "A"), kAnswerNo);
  EXPECT_EQ(MessageBox::show("Two\r", 49, "B"), kAnswerCancel);
  ASSERT_EQ(MessageBox::history().size(), 2u);
  EXPECT_EQ(MessageBox::history()[1].text, "Two\r");
  EXPECT_EQ(MessageBox::history()[1].flags, 49);
  EXPECT_EQ(MessageBox::history()[1].title, "B");
}

}  // namespace
}  // namespace dvn::frame
