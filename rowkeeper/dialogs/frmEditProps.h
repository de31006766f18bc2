#pragma once

#include <QStringList>

#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/pages/RowkeeperPage.h"

class QListWidget;
class QPushButton;

namespace dvn::rowkeeper {

// The edit page: the chosen masters, the properties of those selected, and Add, Edit and
// Remove. Every change stays in the model until the changes are applied.
class frmEditProps : public RowkeeperPage {
  Q_OBJECT
 public:
  explicit frmEditProps(RowkeeperState& state, QWidget* parent = nullptr);

 private:
  void lstMastersClick();
  void cmdAddClick();
  void cmdEditClick();
  void cmdRemoveClick();
  QStringList selectedMasters() const;

  RowkeeperState& m_state;
  QListWidget* m_lstMasters = nullptr;
  QListWidget* m_lstProps = nullptr;
  QPushButton* m_cmdEdit = nullptr;
};

}  // namespace dvn::rowkeeper
