/*
 * Gives the wizard's pages their common frame settings, message box and edit font; pages made from
 * this spec share caption text 10 and the cancel event, and differ in name, size and task bar
 * entry.
 */
#include "StackwellPages.h"

#include <QLineEdit>

#include "frame/SystemFont.h"
#include "frame/dvnInterface.h"
#include "stackwell/Texts.h"

namespace dvn::stackwell {

frame::PageSpec StackwellPageSpec(const QString& name, int widthTwips, int heightTwips,
                                  bool inTaskBar) {
  frame::PageSpec spec;
  spec.name = name;
  spec.caption = Text(10);
  spec.widthTwips = widthTwips;
  spec.heightTwips = heightTwips;
  spec.cancelEvent = event::Cancel;
  spec.inTaskBar = inTaskBar;
  return spec;
}

void ShowPageMessage(const QString& text) {
  frame::ShowMessage(text, kPageMessageFlags, Text(10));
}

void UseMessageFont(QLineEdit* box) {
  const QString family = frame::MessageFontName();
  // Without a message font name the box keeps the font it has; otherwise only the family is
  // replaced.
  if (family.isEmpty()) return;
  QFont font = box->font();
  font.setFamily(family);
  box->setFont(font);
}

}  // namespace dvn::stackwell
