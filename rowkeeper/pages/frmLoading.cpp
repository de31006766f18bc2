/*
 * Shows a small progress window that loading steps drive through the LoadProgress interface. It
 * starts with a busy bar and a standard text, and the caller then sets a range, moves the value
 * and changes the label as work goes on.
 */
#include "frmLoading.h"

#include <QLabel>
#include <QProgressBar>

#include "frame/Placement.h"
#include "frame/SystemFont.h"
#include "frame/Twips.h"
#include "frame/Yield.h"
#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper {

frmLoading::frmLoading(QWidget* parent)
    // A fixed border with a title but no control box, and not in the task bar.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmLoading");
  setWindowTitle(Text(235));
  setFont(frame::PageFont());
  setFixedSize(frame::TwipsToPixels(4170), frame::TwipsToPixels(1380));
  m_label = new QLabel(this);
  m_label->setObjectName("lblLoading");
  setLabel("Starting Drawvane...");
  m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_label->setGeometry(frame::TwipsRect(120, 90, 3930, 555));
  m_progress = new QProgressBar(this);
  m_progress->setObjectName("ctlProgress");
  m_progress->setTextVisible(false);
  // An empty range from 0 to 0 makes QProgressBar show a busy indicator until setRange gives it a
  // positive maximum.
  m_progress->setRange(0, 0);
  m_progress->setGeometry(frame::TwipsRect(120, 720, 3930, 300));
  frame::CentreOnScreen(this);
}

void frmLoading::show() {
  QWidget::show();
  frame::YieldToMessageLoop();
}

void frmLoading::close() {
  QWidget::close();
}

QString frmLoading::label() const {
  return m_text;
}

void frmLoading::setLabel(const QString& text) {
  m_text = text;
  // The pair is replaced before the single carriage return, so "a\r\nb" gives one line break; the
  // other order would give two. m_text keeps the original for label().
  m_label->setText(QString(text).replace("\r\n", "\n").replace('\r', '\n'));
}

void frmLoading::setRange(int maximum) {
  m_progress->setRange(0, maximum);
}

void frmLoading::setValue(int value) {
  m_progress->setValue(value);
}

}  // namespace dvn::rowkeeper
