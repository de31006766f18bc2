/*
 * Gives the wizard's pages one frame, message style, box font and Next/Finish wiring, so a change
 * here reaches the pages that call it.
 */
#include "stackwell/pages/StackwellPages.h"

#include <QLineEdit>
#include <QPushButton>

#include "frame/SystemFont.h"
#include "frame/dvnInterface.h"
#include "stackwell/NumberedTexts.h"

namespace dvn::stackwell {

frame::PageDesign StackwellPageSpec(const QString& name, int widthTwips, int heightTwips,
                                    bool inTaskBar) {
  frame::PageDesign design;
  design.name = name;
  design.caption = Text(10);
  design.widthTwips = widthTwips;
  design.heightTwips = heightTwips;
  design.cancelEvent = event::Cancel;
  design.inTaskBar = inTaskBar;
  return design;
}

void ShowPageMessage(const QString& text) {
  frame::ShowMessage(text, kMessageFlags, Text(10));
}

void UseMessageFont(QLineEdit* box) {
  const QString family = frame::MessageFontName();
  if (family.isEmpty()) return;
  // Works on a copy of the box's own font, so its size and weight stay and just the family
  // changes.
  QFont font = box->font();
  font.setFamily(family);
  box->setFont(font);
}

void WireNextAndFinish(QPushButton* cmdNext, QPushButton* cmdFinish, bool reconfiguring,
                       const std::function<void()>& next) {
  // Just the acting button gets a handler; with `reconfiguring` true that is Finish, and Next
  // stays unconnected here.
  QPushButton* const acting = reconfiguring ? cmdFinish : cmdNext;
  QPushButton* const greyed = reconfiguring ? cmdNext : cmdFinish;
  greyed->setEnabled(false);
  greyed->setDefault(false);
  acting->setDefault(true);
  QObject::connect(acting, &QPushButton::clicked, acting, next);
}

}  // namespace dvn::stackwell
