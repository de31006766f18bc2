/*
 * Runs the wizard page where the user picks masters and adds, edits or removes their custom
 * properties, or exports and imports the table. Selecting masters rebuilds the property list from
 * the shared state, and each row built here carries its definition's position in AllPropDefs,
 * counted from 1. Edit and Remove find the definition again through that number, not through the
 * label, so the list has to be rebuilt once positions may have changed.
 */
#include "rowkeeper/dialogs/frmEditProps.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "frame/Twips.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/dialogs/DialogTools.h"
#include "rowkeeper/dialogs/frmAddProp.h"
#include "rowkeeper/table/TableFiles.h"

namespace dvn::rowkeeper {
namespace {

constexpr std::int32_t kHelpContext = 8;
constexpr int kNoMasters = 254;
constexpr int kNoProperties = 230;
constexpr int kEditWarning = 232;

QListWidget* addList(QWidget* page, const QString& name, const QString& caption, int left) {
  auto* list = new QListWidget(page);
  list->setObjectName(name);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setGeometry(frame::TwipsRect(left, 1140, 2400, 2520));
  UseMessageFont(list);
  // Dropping the first three letters turns lstMasters into lblMasters, so a list name needs a
  // three-letter prefix.
  AddLabel(page, "lbl" + name.mid(3), caption, left, 880, 2400, list);
  return list;
}

QPushButton* addButton(QWidget* page, const QString& name, const QString& caption, int top) {
  auto* button = new QPushButton(caption, page);
  button->setObjectName(name);
  button->setGeometry(frame::TwipsRect(5160, top, 1215, 375));
  return button;
}

}  // namespace

frmEditProps::frmEditProps(RowkeeperState& state, QWidget* parent)
    : RowkeeperPage(state.wizard, "frmEditProps", kHelpContext, false, parent), m_state(state) {
  auto* intro = new QLabel(
      "Select a master shape to display its custom properties.  To add a new custom property, "
      "select the shape and click Add.  To remove a custom property, select the property and "
      "click Remove.",
      this);
  intro->setObjectName("Label1");
  intro->setWordWrap(true);
  intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  intro->setGeometry(frame::TwipsRect(120, 120, 6240, 720));

  m_lstMasters = addList(this, "lstMasters", "Master Shapes:", 120);
  m_lstProps = addList(this, "lstProps", "Custom Properties:", 2640);
  auto* cmdAdd = addButton(this, "cmdAdd", "&Add", 1140);
  auto* cmdRemove = addButton(this, "cmdRemove", "&Remove", 1620);
  m_cmdEdit = addButton(this, "cmdEdit", "&Edit Property", 2100);
  // This button has the same place as cmdExport below, so showing it would lay two buttons over
  // each other.
  addButton(this, "cmdHints", "&Hints", 2580)->hide();
  auto* cmdExport = addButton(this, "cmdExport", "E&xport...", 2580);
  auto* cmdImport = addButton(this, "cmdImport", "&Import...", 3060);

  const auto buttons = addRowkeeperButtons();
  buttons.cmdFinish->setEnabled(false);
  // addRowkeeperButtons connects just Cancel and Back, so the page has to connect Next itself.
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { goOn(event::Next); });
  connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAddClick(); });
  connect(m_cmdEdit, &QPushButton::clicked, this, [this] { cmdEditClick(); });
  connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemoveClick(); });
  connect(m_lstMasters, &QListWidget::itemSelectionChanged, this, [this] { lstMastersClick(); });
  connect(cmdExport, &QPushButton::clicked, this, [this] { ExportTableFrom(this, m_state); });
  connect(cmdImport, &QPushButton::clicked, this, [this] {
    // A false result leaves the page untouched. After an import the stored positions may no longer
    // fit, so the list is rebuilt, and Edit is switched on or off by whether there are definitions
    // now.
    if (!ImportTableInto(this, m_state)) return;
    lstMastersClick();
    m_cmdEdit->setEnabled(m_state.AllPropDefs().Count() > 0);
  });

  m_lstMasters->addItems(m_state.SelectedMasterNames);
  if (m_lstMasters->count() > 0) m_lstMasters->setCurrentRow(0);
  // Choosing row 0 already triggers this through the signal connected above. The direct call also
  // covers a page without masters, and a second run does no harm because the list is cleared
  // first.
  lstMastersClick();
  if (m_state.AllPropDefs().Count() == 0) m_cmdEdit->setEnabled(false);
}

QStringList frmEditProps::selectedMasters() const {
  QStringList names;
  for (int row = 0; row < m_lstMasters->count(); ++row) {
    if (m_lstMasters->item(row)->isSelected()) names << m_lstMasters->item(row)->text();
  }
  return names;
}

// A definition is listed once when any selected master carries it and has not dropped it.
void frmEditProps::lstMastersClick() {
  m_lstProps->clear();
  const QStringList names = selectedMasters();
  int position = 0;
  for (const auto& entry : m_state.AllPropDefs()) {
    // Counted before the filters below, so the number is the place in AllPropDefs and not the row.
    // If the first and third of three definitions are listed, rows 0 and 1 carry 1 and 3.
    ++position;
    CPropertyDef* def = entry.item.get();
    for (const auto& master : def->Masters()) {
      if (!names.contains(master.item->Name, Qt::CaseSensitive)) continue;
      const CPropertyBind* binding = master.item->Binding(def);
      if (!binding || binding->Action == kActionRemove) continue;
      auto* item = new QListWidgetItem(def->Label, m_lstProps);
      item->setData(Qt::UserRole, position);
      break;
    }
  }
}

void frmEditProps::cmdAddClick() {
  const QStringList masters = selectedMasters();
  if (masters.isEmpty()) return ShowDialogMessage(Text(kNoMasters));
  frmAddProp dialog(m_state, {masters, m_lstProps, m_cmdEdit}, this);
  dialog.openForAdd();
  dialog.exec();
}

void frmEditProps::cmdEditClick() {
  if (m_state.AllPropDefs().Count() == 0) return ShowDialogMessage(Text(kNoProperties));
  ShowDialogMessage(Text(kEditWarning));
  // Several rows may be selected but one definition is edited: the last selected row wins. With no
  // row selected, the first definition of the state is opened.
  int position = 1;
  for (int row = 0; row < m_lstProps->count(); ++row) {
    if (m_lstProps->item(row)->isSelected()) {
      position = m_lstProps->item(row)->data(Qt::UserRole).toInt();
    }
  }
  {
    // The inner block destroys the dialog, which holds pointers to the list and the button, before
    // the list is rebuilt.
    frmAddProp dialog(m_state, {selectedMasters(), m_lstProps, m_cmdEdit}, this);
    dialog.openForEdit(position);
    dialog.exec();
  }
  lstMastersClick();
}

void frmEditProps::cmdRemoveClick() {
  const QStringList masters = selectedMasters();
  // Goes from the bottom up because taking a row moves the later ones up. With rows 1 and 3
  // selected, row 3 goes first and row 1 keeps its number.
  for (int row = m_lstProps->count() - 1; row >= 0; --row) {
    QListWidgetItem* item = m_lstProps->item(row);
    if (!item->isSelected()) continue;
    CPropertyDef* def = m_state.AllPropDefs().Item(item->data(Qt::UserRole).toInt());
    if (!def) continue;
    // The list shows what any selected master carries, so the property is taken from each of them
    // before its row goes.
    for (const QString& master : masters) m_state.AllMasters().RemovePropRef(master, def);
    // takeItem hands the item to the caller, who has to delete it.
    delete m_lstProps->takeItem(row);
  }
}

}  // namespace dvn::rowkeeper
