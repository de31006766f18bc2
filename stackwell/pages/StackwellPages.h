#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "frame/WizardPage.h"
#include "stackwell/MessageFlags.h"

class QLineEdit;
class QPushButton;

// Conventions shared by Stackwell's pages: events, page frame, messages, box fonts.
namespace dvn::stackwell {

namespace event {
inline constexpr std::int16_t Cancel = 1;
inline constexpr std::int16_t Next = 2;  // also Finish
inline constexpr std::int16_t FirstBranch = 3;
inline constexpr std::int16_t SecondBranch = 4;
inline constexpr std::int16_t Back = 4095;
}  // namespace event

// A Stackwell page: caption "Stackwell", the close box cancels.
frame::PageDesign StackwellPageSpec(const QString& name, int widthTwips, int heightTwips,
                                    bool inTaskBar = false);
// The pages' messages: exclamation icon, OK, system-modal, titled with the program's title.
void ShowPageMessage(const QString& text);
// Gives a number or length box the system message font; nothing when there is none.
void UseMessageFont(QLineEdit* box);

// An options page's Next and Finish: in a reconfiguration no page follows, so Finish, the
// default button, takes what Next does and Next is greyed; otherwise Finish is greyed.
void WireNextAndFinish(QPushButton* cmdNext, QPushButton* cmdFinish, bool reconfiguring,
                       const std::function<void()>& next);

}  // namespace dvn::stackwell
