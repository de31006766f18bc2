#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

#include "frame/dvnLocal.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/formats/FormatTables.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace dvn::rowkeeper {

// What the edit page lends the dialog: its selection, and its list to extend in add mode.
struct EditPageLinks {
  QStringList selectedMasters;  // in list order
  QListWidget* lstProps = nullptr;
  QPushButton* cmdEdit = nullptr;
};

// The property dialog: defines a new property, attaches an existing one to the selected
// masters (add mode), or edits one definition (edit mode). The model changes only when OK
// passes every check.
class frmAddProp : public QDialog {
  Q_OBJECT
 public:
  frmAddProp(RowkeeperState& state, EditPageLinks links, QWidget* page);

  // Prepares add mode: "<New property>" chosen, type String, the boxes empty.
  void openForAdd();
  // Prepares edit mode on definition `position` of AllPropDefs (from 1).
  void openForEdit(int position);

  bool bEditMode = false;
  bool bEditFlag = false;
  bool bDirtyFlag = false;
  bool bDirtyRow = false;
  bool bDirtyValue = false;

  CPropertyDef* shownDefinition() const { return m_cPropDef; }
  // The Format the dialog would store now.
  QString GetFormat() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildGeneralTab(QWidget* tab);
  void buildFormatTab(QWidget* tab);
  void buildAdvancedTab(QWidget* tab);
  void connectHandlers();
  void fillCurrencies();

  void focusName();
  void cmbNameClick();
  void cmbNameLeft();
  void showNewProperty();
  void showDefinition(CPropertyDef* def);
  void showValue(const CPropertyDef& def);
  void showCurrencyValue(const CPropertyDef& def);
  void selectCurrencyCode(const QString& isoCode);
  void chooseStoredBoolean();
  void chooseStoredListValue();
  void EnableDetails(bool enabled);

  void cmbTypeClick(int type, bool byUser);
  void typeChanged(int type);
  void lstTypeClick(int type);
  void clearListItems();
  void showFormatTable(const FormatTable& table);
  void showListType();
  void SelectFormat();
  void SelectUnits();
  void UpdateSample();

  void lstFormatClick(int row);
  void cmbListValClick(int position);
  void lstUnitsClick(int position);
  void cmbBoolClick(int position);
  void txtValueLeft();
  void cmdAddClick();
  void cmdRemoveClick();

  void cmdOKClick();
  bool nameGiven();
  bool sampleAccepted();
  void okAddMode();
  void okEditMode();
  std::optional<QString> checkedRowName();
  void FillDefinition(CPropertyDef& def) const;
  QString valueToStore() const;
  QString chosenCurrencyCode() const;
  void refuse(const QString& message, int tab, QWidget* field);
  CPropertyDef* definitionAt(int namePosition) const;

  RowkeeperState& m_state;
  EditPageLinks m_links;
  std::optional<frame::Separators> m_separators;

  CPropertyDef* m_cPropDef = nullptr;
  int m_iPropType = -1;
  QString m_szValue;
  QString m_szFormat;
  int m_iUnits = -1;
  bool m_sampleError = false;
  bool m_nameTyped = false;        // the name text was typed since it was last taken
  bool m_currencyChanged = false;  // the user chose a currency

  QTabWidget* m_tabs = nullptr;
  QComboBox* m_cmbName = nullptr;
  QComboBox* m_cmbType = nullptr;
  QLineEdit* m_txtValue = nullptr;
  QComboBox* m_cmbBool = nullptr;
  QComboBox* m_cmbListVal = nullptr;
  QComboBox* m_lstUnits = nullptr;
  QComboBox* m_cmbCurrency = nullptr;
  QLabel* m_lblHints = nullptr;
  QLabel* m_lblUnits = nullptr;
  QListWidget* m_lstType = nullptr;
  QListWidget* m_lstFormat = nullptr;
  QLabel* m_lblFormat = nullptr;
  QLineEdit* m_txtSample = nullptr;
  QPushButton* m_cmdAdd = nullptr;
  QPushButton* m_cmdRemove = nullptr;
  QLineEdit* m_txtRowName = nullptr;
  QPlainTextEdit* m_txtPrompt = nullptr;
  QLineEdit* m_txtSortKey = nullptr;
  QCheckBox* m_chkAskOnDrop = nullptr;
  QCheckBox* m_chkHidden = nullptr;
  QList<QWidget*> m_details;  // what EnableDetails switches
};

}  // namespace dvn::rowkeeper
