/*
 * Builds a small frameless window of fixed size, measured in twips, with an hourglass picture
 * beside a label.
 */
#include "frmLoadingDrawvane.h"

#include <QLabel>

#include "frame/Placement.h"
#include "frame/SystemFont.h"
#include "frame/Twips.h"
#include "stackwell/PagePicture.h"

namespace dvn::stackwell {

frmLoadingDrawvane::frmLoadingDrawvane(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("frmLoadingDrawvane");
  setFont(frame::PageFont());
  setFixedSize(frame::TwipsToPixels(3000), frame::TwipsToPixels(1110));
  AddPicture(this, "imgTimer", ":/stackwell/hourglass.svg", QRect(240, 315, 480, 480));
  // Created without text; a caller sets it through lblLoading(). The window owns the label as its
  // parent.
  m_loading = new QLabel(this);
  m_loading->setObjectName("lblLoading");
  m_loading->setGeometry(frame::TwipsRect(900, 420, 1980, 255));
  frame::CentreOnScreen(this);
}

}  // namespace dvn::stackwell
