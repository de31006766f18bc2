#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace dvn::rowkeeper {

// The input box that appends one item to a list property's two list boxes.
class frmAddList : public QDialog {
  Q_OBJECT
 public:
  frmAddList(QListWidget* items, QComboBox* values, QWidget* owner);

 private:
  void cmdOKClick();

  QListWidget* m_items;
  QComboBox* m_values;
  QLineEdit* m_txtList = nullptr;
};

}  // namespace dvn::rowkeeper
