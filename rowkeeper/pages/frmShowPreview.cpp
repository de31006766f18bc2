/*
 * Previews the pending changes and offers to carry them over to shapes already placed in open
 * drawings. The selected master and the chosen kind of list together decide what the property list
 * shows, and a change to either one refills it. On opening, the page plans the instance update to
 * get its counts and checks, but changes no shape. The check box only sets a flag in the shared
 * state, which the later apply step reads.
 */
#include "frmShowPreview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "frame/Twips.h"
#include "host/api/HostError.h"
#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/checks/ChangeChecks.h"
#include "rowkeeper/push/ApplyAndPush.h"
#include "rowkeeper/push/InstancePush.h"

namespace dvn::rowkeeper {

frmShowPreview::frmShowPreview(RowkeeperState& state, QWidget* parent)
    : RowkeeperPage(state.wizard, "frmShowPreview", 10, false, parent), m_state(state) {
  auto* intro = new QLabel(
      "Select a master shape from the list on the left.  The list on the right displays the "
      "custom properties to be added or removed from the selected master.",
      this);
  intro->setObjectName("Label1");
  intro->setWordWrap(true);
  intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  intro->setGeometry(frame::TwipsRect(240, 180, 6000, 600));

  auto* mastersLabel = new QLabel("Master Shapes:", this);
  mastersLabel->setObjectName("lblMasters");
  mastersLabel->setGeometry(frame::TwipsRect(240, 840, 1860, 255));
  m_masters = new QListWidget(this);
  m_masters->setObjectName("lstMasters");
  m_masters->setSelectionMode(QAbstractItemView::SingleSelection);
  m_masters->setGeometry(frame::TwipsRect(240, 1110, 1860, 1500));
  UseMessageFont(m_masters);
  mastersLabel->setBuddy(m_masters);

  auto* propsLabel = new QLabel("Custom Properties:", this);
  propsLabel->setObjectName("Label2");
  propsLabel->setGeometry(frame::TwipsRect(2220, 840, 1860, 255));
  m_props = new QListWidget(this);
  m_props->setObjectName("lstProps");
  m_props->setGeometry(frame::TwipsRect(2220, 1110, 1860, 1500));
  UseMessageFont(m_props);
  propsLabel->setBuddy(m_props);

  auto* box = new QGroupBox("Show Properties", this);
  box->setObjectName("Frame1");
  box->setGeometry(frame::TwipsRect(4200, 1020, 2040, 1500));
  const char* captions[] = {"To be &added", "To be &removed", "F&inal list"};
  for (int i = 0; i < 3; ++i) {
    // The buttons are children of the group box, so they exclude one another and their positions
    // are relative to the box.
    m_options[i] = new QRadioButton(captions[i], box);
    m_options[i]->setObjectName(frame::IndexedName("optShowProps", i));
    m_options[i]->setGeometry(frame::TwipsRect(120, 300 + i * 380, 1800, 330));
    connect(m_options[i], &QRadioButton::clicked, this, [this, i] { optShowPropsClick(i); });
  }

  addInstances();

  const auto buttons = addRowkeeperButtons();
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { goOn(event::Next); });
  // The choice holds only on the way on from this page.
  connect(buttons.cmdBack, &QPushButton::clicked, this,
          [this] { m_state.PushToInstances = false; });
  connect(buttons.cmdFinish, &QPushButton::clicked, this, [this] {
    // Set before the page ends, so that the wizard can see that Finish was pressed. Finish, like
    // Next, leaves PushToInstances as the check box set it.
    wizard().FinishRequested = -1;
    finish(event::Branch);
  });

  // Connected before the list is filled, so that selecting the first row below already refreshes
  // the properties.
  connect(m_masters, &QListWidget::itemSelectionChanged, this, [this] { RefreshPropList(); });
  m_masters->addItems(m_state.SelectedMasterNames);
  // No master is selected yet, so this checks the button and sets the kind without filling
  // anything. Selecting row 0 then shows the added properties, and the last call switches to the
  // final list, which is what the user sees first.
  optShowPropsClick(0);
  if (m_masters->count() > 0) m_masters->setCurrentRow(0);
  optShowPropsClick(2);
}

// Defined here, where InstancePush is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
frmShowPreview::~frmShowPreview() = default;

// The counts of placed instances and the choice to update them, off whenever the page opens.
void frmShowPreview::addInstances() {
  try {
    // Reads the placed shapes through the host, so it can fail. A HostError leaves m_push null,
    // and the page still works for the masters; other exceptions pass through.
    m_push = PlanInstancePush(m_state);
  } catch (const api::HostError&) {
    m_push.reset();
  }
  addInstanceList();
  m_update = new QCheckBox("&Update the shapes placed in open drawings", this);
  m_update->setObjectName("chkUpdateInstances");
  m_update->setGeometry(frame::TwipsRect(240, 3480, 6000, 300));
  // The box can be ticked only when the plan exists and would change at least one shape.
  m_update->setEnabled(m_push && m_push->changesAny());
  // A new check box is unticked and sends no signal for that, so the flag is cleared by hand to
  // match it. This drops a choice left from an earlier visit.
  m_state.PushToInstances = false;
  connect(m_update, &QCheckBox::toggled, this, [this](bool on) { m_state.PushToInstances = on; });
  addChecks(m_push ? m_push->checks() : QStringList());
}

void frmShowPreview::addInstanceList() {
  auto* label = new QLabel("Placed shapes:", this);
  label->setObjectName("lblInstances");
  label->setGeometry(frame::TwipsRect(240, 2700, 3840, 255));
  auto* list = new QListWidget(this);
  list->setObjectName("lstInstances");
  list->setGeometry(frame::TwipsRect(240, 2955, 3840, 480));
  UseMessageFont(list);
  label->setBuddy(list);
  if (m_push) {
    for (const InstanceCount& count : m_push->counts()) list->addItem(CountLine(count));
  } else {
    // A null plan gives this one line instead of counts, so a failed read does not look like an
    // empty result.
    list->addItem("The shapes placed in open drawings could not be read.");
  }
}

// What applying would get wrong, under the options; the box is left out when all is well.
void frmShowPreview::addChecks(const QStringList& instanceChecks) {
  // Findings about the masters come first, then those about placed shapes. With neither, m_checks
  // stays null, so code that uses it must test it.
  const QStringList findings = CheckChanges(m_state) + instanceChecks;
  if (findings.isEmpty()) return;
  auto* label = new QLabel("Chec&ks:", this);
  label->setObjectName("lblChecks");
  label->setGeometry(frame::TwipsRect(4200, 2580, 2040, 255));
  m_checks = new QListWidget(this);
  m_checks->setObjectName("lstChecks");
  m_checks->setGeometry(frame::TwipsRect(4200, 2835, 2040, 495));
  m_checks->setWordWrap(true);
  UseMessageFont(m_checks);
  for (const QString& finding : findings) {
    // Creating the item with the list as parent adds it and gives the list ownership. The tooltip
    // repeats the text because the box is just 495 twips high, 33 pixels at 96 dpi, and long
    // findings need scrolling.
    auto* item = new QListWidgetItem(finding, m_checks);
    item->setToolTip(finding);
  }
  label->setBuddy(m_checks);
}

void frmShowPreview::optShowPropsClick(int index) {
  m_options[index]->setChecked(true);
  // The kind has to be stored before the refresh, which picks the list by it.
  m_listKind = static_cast<std::int16_t>(index);
  RefreshPropList();
}

void frmShowPreview::RefreshPropList() {
  // Returns before clearing, so when the selection is lost the last master's properties stay on
  // display.
  if (m_masters->selectedItems().isEmpty()) return;
  m_props->clear();
  if (m_listKind == 0) ShowAddList();
  if (m_listKind == 1) ShowRemoveList();
  if (m_listKind == 2) ShowFinalList();
}

const CMaster* frmShowPreview::selectedMaster() const {
  const QList<QListWidgetItem*> selected = m_masters->selectedItems();
  if (selected.isEmpty()) return nullptr;
  // The lookup is by the displayed name, so the list must show the names unchanged. The state
  // keeps ownership of the master.
  return m_state.AllMasters().Item(selected.first()->text());
}

void frmShowPreview::showLabels(const std::vector<CPropertyDef*>& defs) {
  // Appends without clearing. RefreshPropList empties the list first; calling one of the Show
  // methods directly adds to what is there.
  for (const CPropertyDef* def : defs) m_props->addItem(def->Label);
}

void frmShowPreview::ShowAddList() {
  if (const CMaster* master = selectedMaster()) showLabels(master->AddList());
}

void frmShowPreview::ShowRemoveList() {
  if (const CMaster* master = selectedMaster()) showLabels(master->RemoveList());
}

void frmShowPreview::ShowFinalList() {
  // Shows the properties as they will be after the changes, as computed by the master, not by
  // combining the other two lists here.
  if (const CMaster* master = selectedMaster()) showLabels(master->FinalList());
}

}  // namespace dvn::rowkeeper
