/*
 * Builds the three-tab property dialog from code, wires its signals and prepares it for adding or
 * editing. The constructor makes the tabs first, then fills the fonts, currencies and names, and
 * connects the handlers last, so that filling the boxes runs none of them. After construction the
 * caller picks one of the two open methods, which sets the mode flag, shows a definition or a
 * blank one through the name handler, and then clears the dirty flags. From there user signals
 * drive the type, format and value handlers, and the dirty flags they set decide at OK what is
 * written.
 */
#include "rowkeeper/dialogs/frmAddProp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/SystemFont.h"
#include "frame/Twips.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/dialogs/DialogTools.h"
#include "rowkeeper/formats/CurrencyFormula.h"
#include "rowkeeper/pages/RowkeeperPage.h"

namespace dvn::rowkeeper {
namespace {

// The sizes here are in twips, the unit that TwipsRect and TwipsToPixels take, and not in pixels.
constexpr int kWidth = 6000;
constexpr int kHeight = 5400;
constexpr int kBoxLeft = 1440;
constexpr int kBoxWidth = 4080;
constexpr int kBoxHeight = 315;
// Limits both the sort key and the prompt. The sort key box enforces it itself; the prompt box has
// no such setting and is cut in its textChanged handler.
constexpr int kTextLimit = 128;

// Returns the control with its own type, so that a widget can be created, named, placed and
// assigned in a single expression.
template <class Control>
Control* place(Control* control, const QString& name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(frame::TwipsRect(left, top, width, height));
  return control;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left,
                    int top) {
  return place(new QPushButton(caption, parent), name, left, top, 1215, 375);
}

QComboBox* dropDown(QWidget* parent, const QString& name, int top) {
  return place(new QComboBox(parent), name, kBoxLeft, top, kBoxWidth, kBoxHeight);
}

}  // namespace

frmAddProp::frmAddProp(RowkeeperState& state, EditPageLinks links, QWidget* page)
    : QDialog(page, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state),
      m_links(std::move(links)) {
  setObjectName("frmAddProp");
  setWindowTitle(Text(10));
  setFont(frame::PageFont());
  setFixedSize(frame::TwipsToPixels(kWidth), frame::TwipsToPixels(kHeight));

  m_tabs = place(new QTabWidget(this), "tabAddProp", 120, 120, kWidth - 240, 4560);
  const char* tabNames[] = {"General", "Format", "Advanced"};
  for (const char* name : tabNames) {
    auto* tab = new QWidget;
    tab->setObjectName(QString("tab") + name);
    m_tabs->addTab(tab, name);
  }
  // The index passed here follows tabNames, and refuse() is given the same numbers to bring a tab
  // forward, so a new tab order must be changed in both places.
  buildGeneralTab(m_tabs->widget(0));
  buildFormatTab(m_tabs->widget(1));
  buildAdvancedTab(m_tabs->widget(2));

  // Places the buttons from the right edge: OK starts at 6000 - 2430 - 240 = 3330 and ends at
  // 4545, Cancel starts at 4665 and ends at 5880, which leaves 120 between them and 120 at the
  // edge.
  auto* cmdOK = button(this, "cmdOK", "OK", kWidth - 2 * 1215 - 240, 4800);
  cmdOK->setDefault(true);
  auto* cmdCancel = button(this, "cmdCancel", "Cancel", kWidth - 1215 - 120, 4800);
  button(this, "cmdHints", "&Hints", 120, 4800)->hide();
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  // This must follow the three build calls, because the member pointers in the list are null until
  // then.
  for (QWidget* control : {static_cast<QWidget*>(m_tabs), static_cast<QWidget*>(m_txtSortKey),
                           static_cast<QWidget*>(m_lstType), static_cast<QWidget*>(m_txtRowName),
                           static_cast<QWidget*>(m_txtPrompt), static_cast<QWidget*>(m_txtSample),
                           static_cast<QWidget*>(m_lstFormat), static_cast<QWidget*>(m_txtValue),
                           static_cast<QWidget*>(m_cmbName), static_cast<QWidget*>(m_cmbType),
                           static_cast<QWidget*>(m_cmbListVal), static_cast<QWidget*>(m_lstUnits),
                           static_cast<QWidget*>(m_cmbCurrency)}) {
    UseMessageFont(control);
  }
  m_separators = ReadUserSeparators();
  fillCurrencies();
  // Names are added in the order of AllPropDefs, and definitionAt() turns a box position back into
  // a definition by that order. Sorting this box would make it show the wrong definitions.
  for (const auto& entry : m_state.AllPropDefs()) m_cmbName->addItem(entry.item->Label);
  connectHandlers();
  CentreOver(this, page);
}

void frmAddProp::buildGeneralTab(QWidget* tab) {
  m_cmbName = dropDown(tab, "cmbName", 120);
  m_cmbName->setEditable(true);
  // Enter must not add the typed text as an entry, because the entries have to match the
  // definitions one for one.
  m_cmbName->setInsertPolicy(QComboBox::NoInsert);
  // Without a completer, typing the start of an existing label does not turn the text into that
  // label, so a new name can begin like an old one.
  m_cmbName->setCompleter(nullptr);
  m_cmbType = dropDown(tab, "cmbType", 540);
  m_cmbType->setFixedWidth(frame::TwipsToPixels(2400));
  // The text, Boolean and list value boxes share one place, and typeChanged() shows the one that
  // suits the type. The units and currency boxes share the next row in the same way. The text box
  // holds the value even while it is hidden.
  m_txtValue = place(new QLineEdit(tab), "txtValue", kBoxLeft, 960, kBoxWidth, kBoxHeight);
  m_cmbBool = dropDown(tab, "cmbBool", 960);
  m_cmbListVal = dropDown(tab, "cmbListVal", 960);
  m_lstUnits = dropDown(tab, "lstUnits", 1380);
  m_cmbCurrency = dropDown(tab, "cmbCurrency", 1380);
  m_lblHints = place(new QLabel(tab), "lblHints", 120, 1920, kWidth - 600, 1200);
  m_lblHints->setWordWrap(true);
  m_lblHints->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  AddLabel(tab, "lblName", "&Name:", 120, 150, 1200, m_cmbName);
  auto* lblType = AddLabel(tab, "lblType", "&Type:", 120, 570, 1200, m_cmbType);
  auto* lblValue = AddLabel(tab, "lblValue", "&Value:", 120, 990, 1200, m_txtValue);
  m_lblUnits = AddLabel(tab, "lblUnits", "Default Units:", 120, 1410, 1300, m_lstUnits);

  // The position in this box is the property type code itself: it is passed to typeChanged() and
  // stored as PropType. The entries must stay in code order, as must those of the list on the
  // Format tab.
  for (int type = 0; type < kPropTypeCount; ++type)
    m_cmbType->addItem(Text(text::FirstTypeName + type));
  // The position is the stored value: cmbBoolClick() writes 0 for the first entry and 1 for the
  // second, and chooseStoredBoolean() picks 1 for true.
  m_cmbBool->addItems({Text(286), Text(285)});
  m_cmbBool->hide();
  m_cmbListVal->hide();
  m_cmbCurrency->hide();
  // The name box is left out of this list, so that another name can be chosen while the details
  // are disabled.
  m_details << lblType << m_cmbType << lblValue << m_txtValue << m_cmbBool << m_cmbListVal
            << m_cmbCurrency;
}

void frmAddProp::buildFormatTab(QWidget* tab) {
  m_lstType = place(new QListWidget(tab), "lstType", 120, 360, 1800, 2400);
  m_lstFormat = place(new QListWidget(tab), "lstFormat", 2040, 360, 3480, 2400);
  auto* lblTypeList = AddLabel(tab, "lblTypeList", "T&ype:", 120, 120, 1800, m_lstType);
  m_lblFormat = AddLabel(tab, "lblFormat", Text(11), 2040, 120, 3480, m_lstFormat);
  m_cmdAdd = button(tab, "cmdAdd", "A&dd", 2040, 2880);
  m_cmdRemove = button(tab, "cmdRemove", "&Remove", 3360, 2880);
  m_cmdAdd->hide();
  m_cmdRemove->hide();
  m_txtSample = place(new QLineEdit(tab), "txtSample", 1080, 3360, 4440, kBoxHeight);
  m_txtSample->setReadOnly(true);
  m_txtSample->setFocusPolicy(Qt::NoFocus);
  QPalette grey = m_txtSample->palette();
  // The base colour is taken from the dialog's window colour, so that the read-only sample does
  // not look like a box to type in.
  grey.setColor(QPalette::Base, palette().color(QPalette::Window));
  m_txtSample->setPalette(grey);
  AddLabel(tab, "lblSample", "Sample:", 120, 3390, 900);

  for (int type = 0; type < kPropTypeCount; ++type)
    m_lstType->addItem(Text(text::FirstTypeName + type));
  m_details << lblTypeList << m_lstType << m_lblFormat << m_lstFormat << m_cmdAdd << m_cmdRemove;
}

void frmAddProp::buildAdvancedTab(QWidget* tab) {
  m_txtRowName = place(new QLineEdit(tab), "txtRowName", kBoxLeft, 120, kBoxWidth, kBoxHeight);
  m_txtPrompt = place(new QPlainTextEdit(tab), "txtPrompt", kBoxLeft, 540, kBoxWidth, 975);
  // Tab moves on to the next control instead of entering a tab character into the prompt.
  m_txtPrompt->setTabChangesFocus(true);
  m_txtPrompt->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m_txtPrompt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_txtSortKey = place(new QLineEdit(tab), "txtSortKey", kBoxLeft, 1620, kBoxWidth, kBoxHeight);
  m_txtSortKey->setMaxLength(kTextLimit);
  m_chkAskOnDrop =
      place(new QCheckBox("&Ask On Drop", tab), "chkAskOnDrop", kBoxLeft, 2100, 2400, kBoxHeight);
  m_chkHidden = place(new QCheckBox("&Hidden", tab), "chkHidden", kBoxLeft, 2520, 2400, kBoxHeight);
  auto* lblRowName = AddLabel(tab, "lblRowName", "&Row Name:", 120, 150, 1300, m_txtRowName);
  auto* lblPrompt = AddLabel(tab, "lblPrompt", "&Prompt:", 120, 570, 1300, m_txtPrompt);
  auto* lblSortKey = AddLabel(tab, "lblSortKey", "&Sort Key:", 120, 1650, 1300, m_txtSortKey);
  m_details << lblRowName << m_txtRowName << lblPrompt << m_txtPrompt << lblSortKey << m_txtSortKey
            << m_chkAskOnDrop << m_chkHidden;
}

void frmAddProp::fillCurrencies() {
  // A sorted box: "<default>" sorts first.
  QList<std::pair<QString, int>> entries;
  // Sorting moves the entries away from their table order, so each one carries its row in
  // Currencies() as item data. chosenCurrencyCode() reads the code through that row, not through
  // the position.
  for (int row = 0; row < static_cast<int>(Currencies().size()); ++row) {
    entries.append({Text(Currencies()[row].nameText), row});
  }
  // Names that differ only in case count as equal, and the stable sort leaves those in table
  // order.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
  });
  for (const auto& [name, row] : entries) m_cmbCurrency->addItem(name, row);
  m_cmbCurrency->setCurrentIndex(0);
}

void frmAddProp::connectHandlers() {
  // The activated signal comes from a user's choice and not from setCurrentIndex(), so code that
  // changes the name box must call cmbNameClick() itself.
  connect(m_cmbName, &QComboBox::activated, this, [this] {
    m_nameTyped = false;
    cmbNameClick();
  });
  // Typing only notes that the text changed. Whether it names an existing definition is settled in
  // cmbNameLeft(), when the focus leaves the box.
  connect(m_cmbName->lineEdit(), &QLineEdit::textEdited, this, [this] {
    m_nameTyped = true;
    bDirtyFlag = true;
  });
  m_cmbName->installEventFilter(this);
  connect(m_cmbType, &QComboBox::activated, this, [this](int type) { cmbTypeClick(type, true); });
  // Unlike activated, currentRowChanged also fires when code sets the row. That is why the other
  // methods put a QSignalBlocker around their changes to the two lists. The row is -1 when the
  // list has no current entry.
  connect(m_lstType, &QListWidget::currentRowChanged, this, [this](int type) {
    if (type >= 0) lstTypeClick(type);
  });
  connect(m_lstFormat, &QListWidget::currentRowChanged, this,
          [this](int row) { lstFormatClick(row); });
  connect(m_cmbListVal, &QComboBox::activated, this, [this](int at) { cmbListValClick(at); });
  connect(m_lstUnits, &QComboBox::activated, this, [this](int at) { lstUnitsClick(at); });
  connect(m_cmbCurrency, &QComboBox::activated, this, [this] {
    m_currencyChanged = true;
    bDirtyFlag = true;
    UpdateSample();
  });
  connect(m_cmbBool, &QComboBox::activated, this, [this](int at) { cmbBoolClick(at); });
  // textEdited is not sent for setText(), so showing a stored value does not mark it as changed by
  // the user.
  connect(m_txtValue, &QLineEdit::textEdited, this, [this] { bDirtyFlag = bDirtyValue = true; });
  m_txtValue->installEventFilter(this);
  connect(m_txtRowName, &QLineEdit::textEdited, this, [this] { bDirtyFlag = bDirtyRow = true; });
  connect(m_txtSortKey, &QLineEdit::textEdited, this, [this] { bDirtyFlag = true; });
  connect(m_txtPrompt, &QPlainTextEdit::textChanged, this, [this] {
    // Cutting the text calls setPlainText(), which sends textChanged again. With 130 characters
    // the outer call cuts to 128, the inner call finds 128 and does not cut, and the recursion
    // ends there. The cursor is then moved to the end, because setPlainText() puts it at the
    // start.
    if (m_txtPrompt->toPlainText().size() > kTextLimit) {
      m_txtPrompt->setPlainText(m_txtPrompt->toPlainText().left(kTextLimit));
      m_txtPrompt->moveCursor(QTextCursor::End);
    }
    bDirtyFlag = true;
  });
  for (QCheckBox* box : {m_chkAskOnDrop, m_chkHidden}) {
    connect(box, &QCheckBox::clicked, this, [this] { bDirtyFlag = true; });
  }
  connect(m_cmdAdd, &QPushButton::clicked, this, [this] { cmdAddClick(); });
  connect(m_cmdRemove, &QPushButton::clicked, this, [this] { cmdRemoveClick(); });
}

// Watches the name and value boxes for loss of focus and passes the event on, so the widgets still
// handle it. Both handlers return at once when nothing was typed, which matters because focus is
// also lost when a message box opens.
bool frmAddProp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == m_cmbName) cmbNameLeft();
    if (watched == m_txtValue) txtValueLeft();
  }
  return QDialog::eventFilter(watched, event);
}

// Meant to run once on a fresh dialog, since each call inserts another entry. The mode flag is set
// before cmbNameClick(), which depends on it, and the dirty flags are cleared last, because
// typeChanged() sets them.
void frmAddProp::openForAdd() {
  setWindowTitle(Text(10));
  m_lblHints->setText(Text(231));
  bEditMode = false;
  // The extra entry at 0 moves the definitions down by one, so position 1 is definition 1.
  // definitionAt() counts on this in add mode.
  m_cmbName->insertItem(0, Text(253));
  m_cmbName->setCurrentIndex(0);
  cmbNameClick();
  m_cmbType->setCurrentIndex(0);
  // Needed here as well, because cmbNameClick() returns early when there are no definitions yet
  // and the type would then not be set up.
  typeChanged(0);
  // showNewProperty() has put the automatic text into the row name box; in add mode the box starts
  // empty instead.
  for (QLineEdit* box : {m_txtValue, m_txtRowName, m_txtSortKey}) box->clear();
  {
    const QSignalBlocker quiet(m_txtPrompt);
    m_txtPrompt->clear();
  }
  m_szValue.clear();
  bDirtyFlag = bDirtyRow = bDirtyValue = false;
  focusName();
}

void frmAddProp::openForEdit(int position) {
  bEditFlag = false;
  bEditMode = true;
  setWindowTitle(Text(233));
  m_lblHints->setText(Text(232));
  // Edit mode has no extra entry, so positions start at 0 while definitions count from 1:
  // definition 3 is entry 2, and definitionAt(2) asks for Item(3).
  m_cmbName->setCurrentIndex(position - 1);
  m_nameTyped = false;
  // Setting the index from code sends no activated signal, so the definition is loaded by this
  // direct call, which also leaves the dirty flags false. An OK without changes then just closes
  // the dialog.
  cmbNameClick();
  focusName();
}

// The dialog opens on its name, chosen whole so that typing replaces it.
void frmAddProp::focusName() {
  m_tabs->setCurrentIndex(0);
  m_cmbName->setFocus();
  m_cmbName->lineEdit()->selectAll();
}

}  // namespace dvn::rowkeeper
