/*
 * Builds a form with an editor per visible property row and writes back just the rows whose editor
 * differs from what it first showed. Each row is kept beside its editor, so changedFormula
 * compares against that snapshot and does not read the cell again. OK runs accept, which calls
 * write; write asks changedFormula about the fields in turn and sets the cells that changed. The
 * dialog closes when write returns true, which includes the case of no changes at all.
 */
#include "apps/drawvane/PropertyDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"
#include "host/api/UndoScope.h"

namespace dvn::host {

PropertyDialog::PropertyDialog(api::ApplicationPtr app, api::DocumentPtr document,
                               api::ShapePtr shape, QWidget* parent)
    : QDialog(parent),
      m_app(std::move(app)),
      m_document(std::move(document)),
      m_shape(std::move(shape)) {
  setObjectName(QStringLiteral("customProperties"));
  setMinimumWidth(360);
  setWindowTitle(tr("Custom Properties - %1").arg(QString::fromStdString(m_shape->Name())));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  for (const PropertyRow& row : VisibleRows(*m_app, *m_shape)) {
    QWidget* editor = makeEditor(row);
    editor->setObjectName(row.name);
    editor->setToolTip(row.prompt);
    form->addRow(row.label + ':', editor);
    if (!row.prompt.isEmpty()) {
      auto* prompt = new QLabel(row.prompt, this);
      prompt->setWordWrap(true);
      prompt->setEnabled(false);
      form->addRow(QString(), prompt);
    }
    // The row is copied next to its editor. The editor belongs to the dialog through Qt's parent
    // ownership, so m_fields holds a plain pointer.
    m_fields.push_back({row, editor});
  }
  if (m_fields.empty()) form->addRow(new QLabel(tr("This shape has no custom properties."), this));
  m_error = new QLabel(this);
  m_error->setObjectName(QStringLiteral("error"));
  m_error->setWordWrap(true);
  m_error->setStyleSheet(QStringLiteral("color: #b00020"));
  m_error->hide();
  layout->addWidget(m_error);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &PropertyDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PropertyDialog::reject);
  layout->addWidget(buttons);
}

QWidget* PropertyDialog::makeEditor(const PropertyRow& row) {
  switch (row.type) {
    case PropertyType::FixedList:
    case PropertyType::VariableList: {
      auto* box = new QComboBox(this);
      box->setEditable(row.type == PropertyType::VariableList);
      box->addItems(ListItems(row));
      const int at = box->findText(row.shown);
      if (at >= 0) {
        box->setCurrentIndex(at);
      } else if (box->isEditable()) {
        box->setEditText(row.shown);
      } else {
        // Filling an empty box selects its first item, so a value that is not among the items
        // needs -1, or the box would show an item the cell does not hold.
        box->setCurrentIndex(-1);
      }
      return box;
    }
    case PropertyType::Boolean: {
      auto* box = new QCheckBox(this);
      box->setChecked(row.checked);
      return box;
    }
    default: {
      auto* edit = new QLineEdit(row.shown, this);
      if (row.type == PropertyType::Number) edit->setPlaceholderText(tr("a number, e.g. 2 in."));
      return edit;
    }
  }
}

QWidget* PropertyDialog::field(const QString& rowName) const {
  for (const Field& f : m_fields) {
    if (f.row.name.compare(rowName, Qt::CaseInsensitive) == 0) return f.editor;
  }
  return nullptr;
}

// A check box compares its state, the other editors their text. A number first shown as "2 in."
// and now reading "3 in." yields a formula; retyping "2 in." yields the empty string that write
// skips.
QString PropertyDialog::changedFormula(const Field& field) const {
  if (auto* box = qobject_cast<QCheckBox*>(field.editor)) {
    return box->isChecked() == field.row.checked ? QString() : BooleanFormula(box->isChecked());
  }
  QString text;
  if (auto* box = qobject_cast<QComboBox*>(field.editor)) text = box->currentText();
  if (auto* edit = qobject_cast<QLineEdit*>(field.editor)) text = edit->text();
  return text == field.row.shown ? QString() : ValueFormula(field.row, text);
}

bool PropertyDialog::write() {
  bool wrote = false;
  const Field* refused = nullptr;
  QString message;
  {
    const api::UndoScope step(m_document, "Properties");
    for (const Field& f : m_fields) {
      const QString formula = changedFormula(f);
      if (formula.isEmpty()) continue;
      try {
        // row.row is the row's index in the section. The position in m_fields can differ, since
        // rows are hidden and sorted.
        m_shape->CellsSRC(api::section::Prop, f.row.row, 0)->SetFormula(formula.toStdString());
        wrote = true;
      } catch (const api::HostError& error) {
        refused = &f;
        message = QString::fromStdString(error.what());
        break;
      }
    }
  }
  if (!refused) return true;
  // A refused value takes back the others of the same OK: the drawing is as it was.
  if (wrote) m_document->Undo();
  m_error->setText(tr("%1: %2").arg(refused->row.label, message));
  m_error->show();
  refused->editor->setFocus();
  return false;
}

void PropertyDialog::accept() {
  try {
    // Errors that write does not catch, such as one from Undo, arrive here and leave the dialog
    // open.
    if (write()) QDialog::accept();
  } catch (const api::HostError& error) {
    m_error->setText(QString::fromStdString(error.what()));
    m_error->show();
  }
}

}  // namespace dvn::host
