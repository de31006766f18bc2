// The property dialog's OK: every check first, then the model changes at once.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "rowkeeper/RowNames.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/dialogs/DialogTools.h"
#include "rowkeeper/dialogs/frmAddProp.h"
#include "rowkeeper/formats/CurrencyFormula.h"

namespace dvn::rowkeeper {
namespace {

// These positions follow the order in which the frmAddProp constructor adds its tabs.
constexpr int kGeneralTab = 0;
constexpr int kAdvancedTab = 2;

bool listHasText(const QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() == text) return true;
  }
  return false;
}

}  // namespace

void frmAddProp::cmdOKClick() {
  txtValueLeft();  // Enter in the value box does not leave it
  // The second check runs only if the first passes, so the user sees one message at a time. After
  // a refusal the dialog stays open, since accept() is called only in the two OK methods below.
  // The sample check relies on the call above, which recomputes the sample for text just typed.
  if (!nameGiven() || !sampleAccepted()) return;
  if (bEditMode) {
    okEditMode();
  } else {
    okAddMode();
  }
}

bool frmAddProp::nameGiven() {
  const QString name = m_cmbName->currentText();
  // The caption of the new-property entry counts as no name, so that it cannot become a label.
  if (name != Text(253) && !name.isEmpty()) return true;
  refuse(Text(7), kGeneralTab, m_cmbName);
  // refuse() selects the text of line edits only; the name box is a combo box, so its inner edit
  // is selected here.
  m_cmbName->lineEdit()->selectAll();
  return false;
}

// An existing definition attached in add mode is not changed, so its sample does not matter.
bool frmAddProp::sampleAccepted() {
  if (!m_sampleError || (!bEditMode && m_cPropDef)) return true;
  // The error belongs either to the value or to the format. With the plain "@" format the message
  // is text 20, with other formats it is the one about the refused format.
  if (GetFormat() == "@") {
    ShowDialogMessage(Text(20));
  } else {
    ShowDialogMessage(LoadedTexts().formatRefused);
  }
  return false;
}

void frmAddProp::refuse(const QString& message, int tab, QWidget* field) {
  ShowDialogMessage(message);
  // The tab is brought forward before the focus is set, because a field on a hidden tab cannot
  // show it.
  m_tabs->setCurrentIndex(tab);
  field->setFocus();
  if (auto* box = qobject_cast<QLineEdit*>(field)) box->selectAll();
}

// The row name to give: the typed one, one made from the label, or nothing after a refusal.
std::optional<QString> frmAddProp::checkedRowName() {
  const QString typed = m_txtRowName->text();
  switch (CheckRowName(m_state.AllPropDefs(), typed)) {
    case kRowNameValid:
      return typed;
    case kRowNameAutomatic:
      return MakeRowName(m_state.AllPropDefs(), m_cmbName->currentText());
    default:
      refuse(LoadedTexts().rowNameRefused, kAdvancedTab, m_txtRowName);
      return std::nullopt;
  }
}

// Attaches the shown definition to the selected masters, creating it first if the name is new.
// With masters A and B and a new name, A leads to Add() and FillDefinition(), and B finds the
// definition made for A and only adds a reference.
void frmAddProp::okAddMode() {
  const QString name = m_cmbName->currentText();
  const bool listed = listHasText(m_links.lstProps, name);
  CPropertyDef* def = m_cPropDef;
  for (const QString& masterName : m_links.selectedMasters) {
    CMaster* master = m_state.AllMasters().Item(masterName);
    // A selected name without a master is skipped. If none is found, no definition is created and
    // the dialog still closes.
    if (!master) continue;
    if (!def) {
      const std::optional<QString> rowName = checkedRowName();
      // The definition is still missing only at the first master found, so a refused row name
      // returns before anything in the model has changed.
      if (!rowName) return;
      def = m_state.AllPropDefs().Add(*rowName, master);
      FillDefinition(*def);
    } else if (!def->Masters().Item(master->Name)) {
      def->AddMasterRef(master);
    }
    // The link has two sides: the definition knows its masters, and the master gets a reference to
    // the definition.
    m_state.AllMasters().AddPropRef(master->Name, def, false);
  }
  if (def && !listed && m_links.lstProps) {
    auto* entry = new QListWidgetItem(name, m_links.lstProps);
    // The entry carries the definition's position in AllPropDefs, so it is set after the
    // definition has been added there.
    entry->setData(Qt::UserRole, m_state.AllPropDefs().Position(def));
    if (m_links.cmdEdit) m_links.cmdEdit->setEnabled(true);
  }
  accept();
}

// Collects the new row name and checks the label before it writes anything, so a refusal of either
// leaves the definition as it was. Without changes it closes at once and does not mark the
// definition dirty.
void frmAddProp::okEditMode() {
  if (!bDirtyFlag || !m_cPropDef) return accept();
  std::optional<QString> rowName;
  // A row name the user did not edit is neither checked nor written.
  if (bDirtyRow) {
    rowName = checkedRowName();
    if (!rowName) return;
  }
  const int chosen = m_cmbName->currentIndex();
  const QString label = m_cmbName->currentText();
  const bool typed = chosen < 0 || label != m_cmbName->itemText(chosen);
  // Only a typed label can clash, as a chosen one belongs to the definition being shown. The
  // comparison respects case, so "size" is accepted beside "Size".
  if (typed) {
    for (const auto& entry : m_state.AllPropDefs()) {
      if (entry.item->Label != label) continue;
      refuse(Text(17), kGeneralTab, m_cmbName);
      m_cmbName->lineEdit()->selectAll();
      return;
    }
  }
  if (rowName) m_cPropDef->setRowName(*rowName);
  FillDefinition(*m_cPropDef);
  m_cPropDef->IsDirty = true;
  accept();
}

// Copies the boxes into a definition, for both a new one and an edited one. It checks nothing
// itself, so the callers do that first.
void frmAddProp::FillDefinition(CPropertyDef& def) const {
  // A type code the lists do not have (read from a document) stays as it was.
  if (m_cmbType->currentIndex() >= 0) {
    def.PropType = static_cast<std::int16_t>(m_cmbType->currentIndex());
  }
  const QString value = valueToStore();
  // An unchanged text leaves the stored value object alone; a changed one replaces it with a text
  // value.
  if (value != def.Value().toText()) def.setValue(PropertyValue::Text(value));
  def.Label = m_cmbName->currentText();
  def.Format = GetFormat();
  def.SortKey = m_txtSortKey->text();
  def.Prompt = m_txtPrompt->toPlainText();
  def.AskOnDrop = m_chkAskOnDrop->isChecked();
  def.Hidden = m_chkHidden->isChecked();
  def.Units = static_cast<std::int16_t>(m_iUnits);
}

// A currency value the user did not touch keeps its stored formula.
QString frmAddProp::valueToStore() const {
  // For the other types the value box is the single source. The Boolean and list handlers write
  // their choice into it although it is hidden for those types.
  if (m_iPropType != proptype::Currency) return m_txtValue->text();
  const bool storedCurrency = m_cPropDef && m_cPropDef->PropType == proptype::Currency;
  if (storedCurrency && !bDirtyValue && !m_currencyChanged && !m_cPropDef->Value().isEmpty()) {
    return m_cPropDef->Value().toText();
  }
  // Changing either the amount or the currency builds the formula anew from both boxes.
  return MakeCurrencyFormula(m_txtValue->text(), chosenCurrencyCode(), m_separators);
}

}  // namespace dvn::rowkeeper
