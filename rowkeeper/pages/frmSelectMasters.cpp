/*
 * Offers the names of all masters in the document and passes the chosen ones on in the shared
 * state. The list starts fully selected, and the two side buttons act on it directly. The
 * selection is written to the state only when Next accepts it, so leaving by Back or Cancel does
 * not store it.
 */
#include "frmSelectMasters.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "frame/MessageBox.h"
#include "frame/Twips.h"
#include "frame/dvnInterface.h"
#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper {

frmSelectMasters::frmSelectMasters(RowkeeperState& state, QWidget* parent)
    : RowkeeperPage(state.wizard, "frmSelectMasters", 6, true, parent), m_state(state) {
  showPicture("SCREEN1E");

  auto* intro = new QLabel("Select the master shapes you want to edit:", this);
  intro->setObjectName("Label1");
  intro->setGeometry(frame::TwipsRect(2280, 240, 4020, 300));

  auto* label = new QLabel("Master Shapes:", this);
  label->setObjectName("Label2");
  label->setGeometry(frame::TwipsRect(2280, 660, 2700, 255));

  m_masters = new QListWidget(this);
  m_masters->setObjectName("lstMasters");
  m_masters->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_masters->setGeometry(frame::TwipsRect(2280, 960, 2700, 2565));
  UseMessageFont(m_masters);
  m_masters->addItems(m_state.AllMasterNames);
  // Selects what is in the list at this moment, so the names have to be added first. An earlier
  // choice in SelectedMasterNames is not restored.
  m_masters->selectAll();
  label->setBuddy(m_masters);

  auto* all = new QPushButton("&All", this);
  all->setObjectName("cmdAll");
  all->setGeometry(frame::TwipsRect(5160, 960, 1140, 375));
  connect(all, &QPushButton::clicked, m_masters, &QListWidget::selectAll);
  auto* none = new QPushButton("N&one", this);
  none->setObjectName("cmdNone");
  none->setGeometry(frame::TwipsRect(5160, 1440, 1140, 375));
  connect(none, &QPushButton::clicked, m_masters, &QListWidget::clearSelection);

  const auto buttons = addRowkeeperButtons();
  buttons.cmdFinish->setEnabled(false);
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { cmdNextClick(); });
}

void frmSelectMasters::cmdNextClick() {
  QStringList chosen;
  // Going by row keeps the names in list order, whatever the order of clicks: with A, B and C
  // listed, picking C and then A gives A, C.
  for (int row = 0; row < m_masters->count(); ++row) {
    if (m_masters->item(row)->isSelected()) chosen << m_masters->item(row)->text();
  }
  if (chosen.isEmpty()) {
    frame::ShowMessage(Text(254), frame::msg::Exclamation);
    // At least one master is required; the page stays open and the earlier SelectedMasterNames is
    // kept.
    return;
  }
  m_state.SelectedMasterNames = chosen;
  goOn(event::Next);
}

}  // namespace dvn::rowkeeper
