#pragma once

#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/pages/RowkeeperPage.h"

class QListWidget;

namespace dvn::rowkeeper {

// The masters to edit, chosen from every master of the document; all are selected at first.
class frmSelectMasters : public RowkeeperPage {
  Q_OBJECT
 public:
  explicit frmSelectMasters(RowkeeperState& state, QWidget* parent = nullptr);

 private:
  void cmdNextClick();

  RowkeeperState& m_state;
  QListWidget* m_masters = nullptr;
};

}  // namespace dvn::rowkeeper
