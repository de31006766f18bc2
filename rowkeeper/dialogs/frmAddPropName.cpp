// The name box of the property dialog: a new property, or the definition chosen by its label.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "frame/dvnreg.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/dialogs/frmAddProp.h"
#include "rowkeeper/formats/CurrencyFormula.h"
#include "rowkeeper/formats/ListBoxes.h"

namespace dvn::rowkeeper {
namespace {

constexpr int kNewProperty = 253;

// "0", "FALSE" and a zero number read as false; any other number or "TRUE" as true.
std::optional<bool> booleanOf(const QString& text) {
  const QString value = text.trimmed();
  if (value.compare("TRUE", Qt::CaseInsensitive) == 0) return true;
  if (value.compare("FALSE", Qt::CaseInsensitive) == 0) return false;
  bool isNumber = false;
  const double number = value.toDouble(&isNumber);
  if (!isNumber) return std::nullopt;
  return number != 0;
}

}  // namespace

// Turns a position in the name box into a definition. In edit mode entry 0 is definition 1; in add
// mode entry 0 is the new-property entry and entry 1 is definition 1.
CPropertyDef* frmAddProp::definitionAt(int namePosition) const {
  return m_state.AllPropDefs().Item(bEditMode ? namePosition + 1 : namePosition);
}

// Decides what the details show for the current name. Without definitions it does nothing and
// leaves the boxes as the opening method set them.
void frmAddProp::cmbNameClick() {
  if (m_state.AllPropDefs().Count() == 0) return;
  const int chosen = m_cmbName->currentIndex();
  // The text counts as typed when no entry is current or when it differs from the current entry,
  // for example "Size 2" while "Size" is still the current index.
  const bool typed = chosen < 0 || m_cmbName->currentText() != m_cmbName->itemText(chosen);
  if (m_cmbName->currentText() == Text(kNewProperty) || (typed && !bEditMode)) {
    return showNewProperty();
  }
  // In edit mode a typed name is a new label for the definition already shown, so the details stay
  // as they are.
  if (typed) return;
  if (CPropertyDef* def = definitionAt(chosen)) showDefinition(def);
}

// A typed name that equals an entry chooses it; runs only when the text was typed since.
void frmAddProp::cmbNameLeft() {
  if (!m_nameTyped) return;
  m_nameTyped = false;
  const QString text = m_cmbName->currentText();
  const int entry = m_cmbName->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // In edit mode this also switches to another definition when the typed text is that definition's
  // label; its details then replace what the boxes held.
  if (entry >= 0) {
    m_cmbName->setCurrentIndex(entry);
  } else {
    const QSignalBlocker quiet(m_cmbName);
    // Index -1 is what makes cmbNameClick() see the text as typed. Setting it empties the edit
    // box, so the text saved above is put back afterwards.
    m_cmbName->setCurrentIndex(-1);
    m_cmbName->setEditText(text);
  }
  cmbNameClick();
}

// Blanks the details for a property that does not exist yet. The definition pointer has to be null
// before typeChanged() runs, because the format, units and list steps there would otherwise load
// the previous definition's settings.
void frmAddProp::showNewProperty() {
  EnableDetails(!bEditMode);
  m_cPropDef = nullptr;
  m_txtRowName->setText(Text(text::Automatic));
  {
    // Without the blocker the row change would run lstTypeClick(), and the type would be set up
    // twice.
    const QSignalBlocker quiet(m_lstType);
    m_lstType->setCurrentRow(0);
  }
  typeChanged(0);
  m_txtSortKey->clear();
  {
    const QSignalBlocker quiet(m_txtPrompt);
    m_txtPrompt->clear();
  }
  m_chkAskOnDrop->setChecked(false);
  m_chkHidden->setChecked(false);
}

// Loads one definition into the boxes, and the order matters. The pointer comes first because
// typeChanged() reads format and units from it; the value comes after the type because
// typeChanged() clears the value boxes; the dirty flags come last because the type handlers set
// them.
void frmAddProp::showDefinition(CPropertyDef* def) {
  m_cPropDef = def;
  m_currencyChanged = false;
  m_txtRowName->setText(def->RowName());
  m_cmbType->setCurrentIndex(def->PropType);
  cmbTypeClick(def->PropType, false);
  showValue(*def);
  m_txtSortKey->setText(def->SortKey);
  {
    const QSignalBlocker quiet(m_txtPrompt);
    m_txtPrompt->setPlainText(def->Prompt);
  }
  m_chkAskOnDrop->setChecked(def->AskOnDrop);
  m_chkHidden->setChecked(def->Hidden);
  // In add mode an existing definition is only attached to masters, so its details can be seen but
  // not changed.
  EnableDetails(bEditMode);
  bDirtyFlag = bDirtyRow = bDirtyValue = false;
}

// Needs the type to be set up already. m_szValue has to be taken from the text box before the
// Boolean and list steps, since both look up their entry by it.
void frmAddProp::showValue(const CPropertyDef& def) {
  if (def.PropType == proptype::Currency) {
    showCurrencyValue(def);
  } else {
    m_txtValue->setText(def.Value().toText());
  }
  m_szValue = m_txtValue->text();
  if (def.PropType == proptype::Boolean) chooseStoredBoolean();
  if (IsListType(def.PropType)) chooseStoredListValue();
  UpdateSample();
}

// The amount as a number and its currency chosen, so that OK writes the same formula back.
void frmAddProp::showCurrencyValue(const CPropertyDef& def) {
  const QString stored = def.Value().toText();
  // Starts from the default entry, so that a currency chosen for the definition shown before does
  // not carry over.
  m_cmbCurrency->setCurrentIndex(0);
  if (stored.isEmpty()) {
    m_txtValue->setText("0");
    return;
  }
  const std::optional<CurrencyValue> value =
      ParseCurrencyFormula(stored, m_separators.value_or(frame::Separators{}));
  if (!value) {
    // Text that is no currency formula is shown as the host formats it. The stored text itself is
    // written back as long as the user changes neither amount nor currency, see valueToStore().
    m_txtValue->setText(FormatCurrencyValue(frame::HostApp(), stored, def.Format));
    return;
  }
  m_txtValue->setText(value->amount);
  selectCurrencyCode(value->isoCode);
}

// A code outside the table joins the box as an entry of its own, so that it is kept.
void frmAddProp::selectCurrencyCode(const QString& isoCode) {
  for (int i = 0; i < m_cmbCurrency->count(); ++i) {
    const int row = m_cmbCurrency->itemData(i).toInt();
    // Row -1 marks an entry outside the table whose text is the code itself. After "xyz" was added
    // as "XYZ", a second search for "xyz" finds that entry, so no duplicate appears.
    const QString code = row < 0 ? m_cmbCurrency->itemText(i) : CurrencyCode(row);
    if (code.compare(isoCode, Qt::CaseInsensitive) == 0) return m_cmbCurrency->setCurrentIndex(i);
  }
  m_cmbCurrency->addItem(isoCode.toUpper(), -1);
  m_cmbCurrency->setCurrentIndex(m_cmbCurrency->count() - 1);
}

QString frmAddProp::chosenCurrencyCode() const {
  const int position = m_cmbCurrency->currentIndex();
  if (position < 0) return QString();
  // Follows the same rule as selectCurrencyCode(): a row of -1 means that the entry's text is the
  // code.
  const int row = m_cmbCurrency->itemData(position).toInt();
  return row < 0 ? m_cmbCurrency->itemText(position) : CurrencyCode(row);
}

void frmAddProp::chooseStoredBoolean() {
  // A value that reads as neither true nor false shows as true. Only the box moves: the stored
  // text, such as "TRUE", stays in the value box until the user picks an entry, which replaces it
  // with 0 or 1.
  m_cmbBool->setCurrentIndex(booleanOf(m_szValue).value_or(true) ? 1 : 0);
}

void frmAddProp::chooseStoredListValue() {
  // A value that is not among the items gives -1, which leaves the value box without a choice.
  const int value = m_cmbListVal->findText(m_szValue, Qt::MatchExactly | Qt::MatchCaseSensitive);
  m_cmbListVal->setCurrentIndex(value);
  // The row is set silently, because lstFormatClick() would take it as a user's choice of a
  // default and mark the value as changed.
  const QSignalBlocker quiet(m_lstFormat);
  m_lstFormat->setCurrentRow(PairedItem(m_cmbListVal, value));
}

void frmAddProp::EnableDetails(bool enabled) {
  for (QWidget* control : m_details) control->setEnabled(enabled);
}

}  // namespace dvn::rowkeeper
