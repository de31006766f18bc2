/*
 * Builds two wizard pages and a dialog that write the user's choices into one SampleOptions owned
 * by the caller. Each page ends through finish(), whose event tells the state machine where to go
 * next. Some choices are stored as soon as they are made, others only when the page is left
 * forwards, so Cancel and Back keep the former and drop the latter. The options are held by
 * reference and must outlive the pages.
 */
#include "SamplePages.h"

#include <QEvent>
#include <QPushButton>
#include <QTabWidget>

#include "frame/FileDialog.h"
#include "frame/Twips.h"
#include "frame/dvnInterface.h"

namespace dvn::frame::sample {

QString WithUnit(const QString& text) {
  bool number = false;
  text.trimmed().toDouble(&number);
  return number ? text.trimmed() + " in." : text;
}

frmFirst::frmFirst(WizardState& state, SampleOptions& options)
    : WizardPage(state, {"frmFirst", "Sample", 6660, 4455, 1, true}), m_options(options) {
  m_size = new QLineEdit(options.size, this);
  m_size->setObjectName("txtSize");
  m_size->setGeometry(TwipsRect(240, 240, 2000, 300));
  m_size->installEventFilter(this);
  for (int i = 0; i < 2; ++i) {
    m_colours[i] = new QRadioButton(i == 0 ? "&Red" : "&Blue", this);
    m_colours[i]->setObjectName(IndexedName("optColour", i));
    m_colours[i]->setGeometry(TwipsRect(240, 720 + 360 * i, 2000, 300));
    m_colours[i]->installEventFilter(this);
    // Stored at the click, so a colour picked before Cancel stays chosen; the size waits for
    // next().
    connect(m_colours[i], &QRadioButton::clicked, this, [this, i] { m_options.colour = i; });
  }
  // The stored colour is used as an index and must be 0 or 1. Checking the button by code does not
  // emit clicked, so this writes nothing back.
  m_colours[options.colour]->setChecked(true);
  const StandardButtons buttons = addStandardButtons();
  buttons.cmdBack->setEnabled(false);
  buttons.cmdFinish->setEnabled(false);
  connect(buttons.cmdCancel, &QPushButton::clicked, this, [this] { finish(1); });
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { next(); });
}

// A double click on a colour counts as Next. The size field is left out, since a double click
// there selects a word. Each event still goes on to the base class, so the widgets go on working
// as usual.
bool frmFirst::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_size && event->type() == QEvent::FocusOut) {
    m_size->setText(WithUnit(m_size->text()));
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched != m_size) next();
  return WizardPage::eventFilter(watched, event);
}

void frmFirst::next() {
  // Blanks alone count as empty. The page stays open with the focus in the field, and the options
  // keep their old size.
  if (m_size->text().trimmed().isEmpty()) {
    ShowMessage("Please type a size.", 48);
    m_size->setFocus();
    return;
  }
  // Stored as it stands in the field: the unit is there only if the user typed it or the field has
  // lost the focus since.
  m_options.size = m_size->text();
  finish(2);
}

frmMore::frmMore(SampleOptions& options, QWidget* parent) : QDialog(parent) {
  setObjectName("frmMore");
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("tabMore");
  tabs->setGeometry(TwipsRect(120, 120, 4000, 2400));
  tabs->addTab(new QWidget, "&Colours");
  auto* shapes = new QWidget;
  tabs->addTab(shapes, "&Shapes");
  auto* shape = new QComboBox(shapes);
  shape->setObjectName("cmbShape");
  shape->addItems({"Circle", "Square", "Mar 4, 1997"});
  shape->setGeometry(TwipsRect(120, 120, 2000, 300));
  auto* tags = new QListWidget(shapes);
  tags->setObjectName("lstTags");
  tags->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tags->addItems({"a", "b", "c"});
  tags->setGeometry(TwipsRect(120, 600, 2000, 1200));
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  ok->setGeometry(TwipsRect(120, 2640, 1215, 375));
  // Nothing is stored until OK. Square with the tags a and c gives "Square:a,c"; without tags the
  // colon still ends the text.
  connect(ok, &QPushButton::clicked, this, [this, &options, shape, tags] {
    QStringList chosen;
    for (const QListWidgetItem* item : tags->selectedItems()) chosen << item->text();
    // The order of selectedItems() is not defined, so sorting makes the text the same however the
    // tags were picked.
    chosen.sort();
    options.more = shape->currentText() + ":" + chosen.join(',');
    accept();
  });
}

frmSecond::frmSecond(WizardState& state, SampleOptions& options)
    : WizardPage(state, {"frmSecond", "Sample", 6660, 4455, 1, false}), m_options(options) {
  m_items = new QListWidget(this);
  m_items->setObjectName("lstItems");
  m_items->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_items->addItems({"One", "Two", "Three"});
  m_items->setGeometry(TwipsRect(240, 240, 2400, 1500));
  m_unit = new QComboBox(this);
  m_unit->setObjectName("cmbUnit");
  m_unit->addItems({"in.", "mm"});
  m_unit->setGeometry(TwipsRect(2880, 240, 1500, 300));
  // activated comes only from the user's choice, so filling the box above does not change the
  // stored unit.
  connect(m_unit, &QComboBox::activated, this, [this](int index) { m_options.unit = index; });
  auto* browse = new QPushButton("B&rowse...", this);
  browse->setObjectName("cmdBrowse");
  browse->setGeometry(TwipsRect(2880, 720, 1215, 375));
  connect(browse, &QPushButton::clicked, this, [this] {
    m_options.file = FileDialog::getOpenFileName(
        this, {"Open", "Drawings(*.dvg)|*.dvg|All(*.*)|*.*", 1, QString()});
  });
  auto* more = new QPushButton("&More...", this);
  more->setObjectName("cmdMore");
  more->setGeometry(TwipsRect(2880, 1200, 1215, 375));
  // The dialog lives for this one statement and writes to the same options as the page.
  connect(more, &QPushButton::clicked, this, [this] { frmMore(m_options, this).exec(); });
  const StandardButtons buttons = addStandardButtons();
  buttons.cmdNext->setEnabled(false);
  connect(buttons.cmdCancel, &QPushButton::clicked, this, [this] { finish(1); });
  connect(buttons.cmdBack, &QPushButton::clicked, this, [this] { finish(4095); });
  connect(buttons.cmdFinish, &QPushButton::clicked, this, [this] {
    // The options outlast the page, so rows of an earlier visit are cleared first. Walking the
    // list gives zero-based rows in ascending order: One and Three selected store 0 and 2. The
    // event follows last, when all is stored.
    m_options.items.clear();
    for (int row = 0; row < m_items->count(); ++row) {
      if (m_items->item(row)->isSelected()) m_options.items << row;
    }
    finish(2);
  });
}

}  // namespace dvn::frame::sample
