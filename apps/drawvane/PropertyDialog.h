#pragma once

#include <QDialog>
#include <QLabel>
#include <vector>

#include "apps/drawvane/PropertyRows.h"
#include "host/api/Handles.h"

namespace dvn::host {

// The shape's custom properties, one field per visible row, each typed by the row's type and
// showing its value through the row's format. OK writes the changed values as one undo step; a
// value the host refuses is shown and the dialog stays open with what was typed.
class PropertyDialog : public QDialog {
  Q_OBJECT

 public:
  // Throws HostError when the rows cannot be read.
  PropertyDialog(api::ApplicationPtr app, api::DocumentPtr document, api::ShapePtr shape,
                 QWidget* parent = nullptr);

  bool empty() const { return m_fields.empty(); }
  // The field of a row, by row name (its object name); null when the dialog shows none.
  QWidget* field(const QString& rowName) const;
  QString error() const { return m_error->text(); }

  void accept() override;

 private:
  struct Field {
    PropertyRow row;
    QWidget* editor = nullptr;
  };
  QWidget* makeEditor(const PropertyRow& row);
  // What the field holds now, as a value formula; empty when unchanged.
  QString changedFormula(const Field& field) const;
  // Writes the changed values; false with the message shown when the host refused one.
  bool write();

  api::ApplicationPtr m_app;
  api::DocumentPtr m_document;
  api::ShapePtr m_shape;
  std::vector<Field> m_fields;
  QLabel* m_error = nullptr;
};

}  // namespace dvn::host
