// The property dialog's type handlers and the controls of the Format tab.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "frame/dvnreg.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/dialogs/frmAddList.h"
#include "rowkeeper/dialogs/frmAddProp.h"
#include "rowkeeper/formats/ListBoxes.h"
#include "rowkeeper/formats/Sample.h"
#include "rowkeeper/formats/UnitsBox.h"
#include "rowkeeper/formats/ValueText.h"

namespace dvn::rowkeeper {
namespace {

// The entry shows a readable text, so the format string it stands for travels with it under a role
// of its own.
constexpr int kFormatRole = Qt::UserRole + 1;  // a format entry's format string
constexpr int kFormatLabel = 11;
constexpr int kBooleanFormat = 13;
constexpr int kListLabel = 14;
constexpr int kBooleanSample = 15;

void addFormatEntry(QListWidget* list, const QString& text, const QString& format) {
  auto* item = new QListWidgetItem(text, list);
  item->setData(kFormatRole, format);
}

void setSampleStyle(QLineEdit* sample, bool italic, bool error) {
  // Starts from the current font and palette and changes only the slant and text colour, so the
  // message font and the grey background set up earlier remain.
  QFont font = sample->font();
  font.setItalic(italic);
  sample->setFont(font);
  QPalette colours = sample->palette();
  colours.setColor(QPalette::Text, error ? Qt::red : Qt::black);
  sample->setPalette(colours);
}

}  // namespace

// The same type in the list. A list type the user chooses starts with no items; one shown
// with its definition lists the definition's items.
void frmAddProp::cmbTypeClick(int type, bool byUser) {
  // Choosing the same type again from the box rebuilds nothing. A call from showDefinition()
  // rebuilds even then, because the next definition may have the same type but another format,
  // units or items.
  const bool changed = m_lstType->currentRow() != type;
  if (changed || !byUser) {
    const QSignalBlocker quiet(m_lstType);
    m_lstType->setCurrentRow(type);
    typeChanged(type);
  }
  // Must follow typeChanged(), which may just have loaded items from the shown definition's
  // format.
  if (bEditFlag && byUser && changed) clearListItems();
  bEditFlag = true;
  bDirtyFlag = true;
}

// typeChanged() goes first because clearListItems() tests the type it sets. Items loaded from the
// shown definition are dropped again, so a list type picked by the user starts empty.
void frmAddProp::lstTypeClick(int type) {
  typeChanged(type);
  clearListItems();
}

void frmAddProp::clearListItems() {
  if (!IsListType(m_iPropType)) return;
  m_lstFormat->clear();
  m_cmbListVal->clear();
}

// First brings the controls back to a common state, then lets the switch set up what the type
// needs. The definition shown is read but not changed. Because this clears the value, callers that
// display a stored one must set it afterwards.
void frmAddProp::typeChanged(int type) {
  {
    const QSignalBlocker quiet(m_lstFormat);
    m_lstFormat->clear();
  }
  m_lstFormat->show();
  m_lstFormat->setEnabled(true);
  m_lblFormat->setEnabled(true);
  m_lblFormat->setText(Text(kFormatLabel));
  m_lstUnits->setEnabled(true);
  m_lstUnits->show();
  m_lblUnits->setEnabled(true);
  m_cmdAdd->hide();
  m_cmdRemove->hide();
  m_txtSample->clear();
  setSampleStyle(m_txtSample, false, false);
  m_sampleError = false;
  m_cmbBool->hide();
  m_cmbCurrency->hide();
  m_cmbListVal->hide();
  m_cmbListVal->clear();
  m_txtValue->show();
  m_txtValue->clear();
  m_cmbType->setCurrentIndex(type);
  // Set before the switch, since the format, units and sample methods called from there decide by
  // this member.
  m_iPropType = type;
  m_iUnits = units::None;
  m_szFormat = "@";
  m_szValue.clear();

  switch (type) {
    case proptype::Number:
    case proptype::Duration:
      showFormatTable(type == proptype::Number ? NumberFormats() : DurationFormats());
      SelectFormat();
      // The units list has to be filled before SelectUnits() can look up the stored code in it.
      FillUnitsList(m_lstUnits, type);
      SelectUnits();
      break;
    case proptype::Boolean: {
      // A format is taken over only from a definition that is already Boolean; after a change from
      // another type it starts empty.
      const bool storedBoolean = m_cPropDef && m_cPropDef->PropType == proptype::Boolean;
      m_szFormat = storedBoolean ? m_cPropDef->Format : QString();
      addFormatEntry(m_lstFormat, Text(kBooleanFormat), m_szFormat);
      m_txtSample->setText(Text(kBooleanSample));
      m_cmbBool->show();
      m_txtValue->hide();
      // Starts at true, which puts "1" into the hidden value box. When a stored definition is
      // shown, showValue() replaces this with its own value.
      cmbBoolClick(1);
      break;
    }
    case proptype::DateTime:
      showFormatTable(DateFormats());
      // Dates have a fixed units code, so the units box is disabled below. Currency is fixed as
      // well, but there the currency box takes the place of the units box.
      m_iUnits = units::Date;
      SelectFormat();
      break;
    case proptype::Currency:
      showFormatTable(CurrencyFormats());
      m_iUnits = units::Currency;
      m_cmbCurrency->show();
      m_lstUnits->hide();
      m_szFormat = "@";
      SelectFormat();
      break;
    case proptype::FixedList:
    case proptype::VariableList:
      showListType();
      break;
    default:
      showFormatTable(StringFormats());
      SelectFormat();
      break;
  }
  if (type != proptype::Number && type != proptype::Duration && type != proptype::Currency) {
    m_lstUnits->setEnabled(false);
    m_lblUnits->setEnabled(false);
  }
  // Set even when the type is only being displayed, so showDefinition() and the opening methods
  // end with the flag cleared.
  bDirtyFlag = true;
}

void frmAddProp::showFormatTable(const FormatTable& table) {
  const QSignalBlocker quiet(m_lstFormat);
  for (const FormatRow& row : table) addFormatEntry(m_lstFormat, Text(row.text), row.format);
}

void frmAddProp::showListType() {
  // For a list type the Format holds the items. When the definition still has another type, its
  // format is no item list, and the handlers for a user's choice clear what was loaded here.
  if (m_cPropDef) LoadListItems(m_lstFormat, m_cmbListVal, m_cPropDef->Format);
  m_cmdAdd->show();
  m_cmdRemove->show();
  m_lblFormat->setText(Text(kListLabel));
  m_txtSample->setText(Text(kListLabel));
  setSampleStyle(m_txtSample, true, false);
  m_txtValue->hide();
  m_cmbListVal->show();
  // The value has just been cleared by typeChanged(), so this normally leaves nothing chosen;
  // showValue() repeats it once the stored value is known.
  chooseStoredListValue();
}

// The shown definition's format is chosen; one that no row of the table has is kept as an entry
// of its own while the definition keeps its type.
void frmAddProp::SelectFormat() {
  // For a new property no row is chosen and the format stays as typeChanged() set it.
  if (m_cPropDef) {
    m_szFormat = "@";
    const QSignalBlocker quiet(m_lstFormat);
    int row = 0;
    while (row < m_lstFormat->count() &&
           m_lstFormat->item(row)->data(kFormatRole).toString() != m_cPropDef->Format) {
      ++row;
    }
    // With five rows and no match, row is 5. Adding the entry raises the count to 6, so the test
    // below succeeds and chooses the new row. If the user has changed the type, nothing is added,
    // the test fails and the format stays "@".
    if (row == m_lstFormat->count() && m_cPropDef->PropType == m_iPropType) {
      addFormatEntry(m_lstFormat, Quoted(m_cPropDef->Format), m_cPropDef->Format);
    }
    if (row < m_lstFormat->count()) {
      m_lstFormat->setCurrentRow(row);
      m_szFormat = m_cPropDef->Format;
    }
  }
  UpdateSample();
}

void frmAddProp::SelectUnits() {
  m_iUnits = units::None;
  // Clears the old choice first, so a new property or one without matching units does not keep the
  // previous selection.
  m_lstUnits->setCurrentIndex(-1);
  const bool measured = m_iPropType == proptype::Number || m_iPropType == proptype::Duration;
  if (m_cPropDef && measured) m_iUnits = SelectUnitsCode(m_lstUnits, m_cPropDef->Units);
}

void frmAddProp::UpdateSample() {
  // These types show a fixed caption that typeChanged() has set. Returning here keeps it and
  // leaves the error flag false, so their samples do not block OK.
  if (IsListType(m_iPropType) || m_iPropType == proptype::Boolean) return;
  // Passes both the text now in the box and the value last taken from it, together with format,
  // units, type and currency.
  const SampleRequest request{m_txtValue->text(), m_szValue,   m_szFormat,
                              m_iUnits,           m_iPropType, chosenCurrencyCode()};
  const Sample sample = ComputeSample(frame::HostApp(), request, m_separators);
  setSampleStyle(m_txtSample, false, sample.error);
  m_txtSample->setText(sample.text);
  // Kept for sampleAccepted(), which refuses OK while the last sample was an error.
  m_sampleError = sample.error;
}

// The format list has two roles. For list types a click chooses the default value; for the others,
// apart from Boolean, it chooses the format and renews the sample. The row is -1 when the
// selection is cleared.
void frmAddProp::lstFormatClick(int row) {
  if (row < 0) return;
  if (IsListType(m_iPropType)) {
    m_txtValue->setText(m_lstFormat->item(row)->text());
    m_szValue = m_txtValue->text();
    m_cmbListVal->setCurrentIndex(PairedValue(m_lstFormat, row));
    bDirtyFlag = bDirtyValue = true;
    return;
  }
  // A Boolean keeps the format it was shown with.
  if (m_iPropType == proptype::Boolean) return;
  m_szFormat = m_lstFormat->item(row)->data(kFormatRole).toString();
  UpdateSample();
  bDirtyFlag = true;
}

void frmAddProp::cmbListValClick(int position) {
  const int row = PairedItem(m_cmbListVal, position);
  if (row < 0) return;
  {
    const QSignalBlocker quiet(m_lstFormat);
    // If this row is already current, setting it sends no signal. Blocking the signal and calling
    // the handler directly runs it exactly once in either case.
    m_lstFormat->setCurrentRow(row);
  }
  lstFormatClick(row);
}

void frmAddProp::lstUnitsClick(int position) {
  if (position < 0) return;
  // Other types have fixed units or none, which a stray choice must not overwrite.
  if (m_iPropType != proptype::Number && m_iPropType != proptype::Duration) return;
  m_iUnits = ChosenUnitsCode(m_lstUnits);
  UpdateSample();
  bDirtyFlag = true;
}

void frmAddProp::cmbBoolClick(int position) {
  m_cmbBool->setCurrentIndex(position);
  // The position doubles as the value, 0 or 1, and goes into the hidden text box that OK reads.
  m_txtValue->setText(QString::number(position));
  m_szValue = m_txtValue->text();
  bDirtyFlag = bDirtyValue = true;
}

void frmAddProp::txtValueLeft() {
  // Stops when the user has not edited the value or when this text was already taken, so leaving
  // the box repeatedly does not recompute the sample. bDirtyValue stays set, because
  // valueToStore() still needs it at OK.
  if (!bDirtyValue || m_szValue == m_txtValue->text()) return;
  m_szValue = m_txtValue->text();
  UpdateSample();
}

void frmAddProp::cmdAddClick() {
  // The dialog adds the item to these two boxes itself, so no text has to be fetched after exec()
  // returns.
  frmAddList dialog(m_lstFormat, m_cmbListVal, this);
  dialog.exec();
  bDirtyFlag = true;
}

// A default whose last item is removed goes with it; the item the list moves to is not chosen.
void frmAddProp::cmdRemoveClick() {
  {
    // Removing an item moves the current row to a neighbour. Unblocked, lstFormatClick() would
    // make that neighbour the default value.
    const QSignalBlocker quiet(m_lstFormat);
    RemoveListItem(m_lstFormat, m_cmbListVal);
    m_lstFormat->setCurrentRow(-1);
  }
  // With the items Red, Red and Blue and the default Red, removing one Red still finds the other
  // and the default stays; removing the second one clears it.
  if (m_cmbListVal->findText(m_txtValue->text(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
    m_txtValue->clear();
    m_szValue.clear();
    m_cmbListVal->setCurrentIndex(-1);
  }
  bDirtyFlag = true;
  m_lstFormat->setFocus();
}

QString frmAddProp::GetFormat() const {
  // The items in the box are themselves the format of a list type, so it is built from them on
  // request and m_szFormat is not used.
  if (IsListType(m_iPropType)) return ListFormat(m_lstFormat);
  return m_szFormat;
}

}  // namespace dvn::rowkeeper
