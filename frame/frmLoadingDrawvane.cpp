/*
 * Builds a small frameless window with an hourglass picture and a label that starts empty, its
 * text being left to the caller through lblLoading().
 */
#include "frame/frmLoadingDrawvane.h"

#include <QLabel>

#include "frame/PagePicture.h"
#include "frame/Placement.h"
#include "frame/SystemFont.h"
#include "frame/Twips.h"

namespace dvn::frame {

frmLoadingDrawvane::frmLoadingDrawvane(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("frmLoadingDrawvane");
  setFont(PageFont());
  setFixedSize(TwipsToPixels(3000), TwipsToPixels(1110));
  AddPicture(this, "imgTimer", ":/frame/hourglass.svg", QRect(240, 315, 480, 480));
  m_loading = new QLabel(this);
  m_loading->setObjectName("lblLoading");
  // The label ends at 2880 twips, 120 short of the window's right edge.
  m_loading->setGeometry(TwipsRect(900, 420, 1980, 255));
  CentreOnScreen(this);
}

}  // namespace dvn::frame
