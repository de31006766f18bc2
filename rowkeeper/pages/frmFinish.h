#pragma once

#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/pages/RowkeeperPage.h"

namespace dvn::rowkeeper {

// The last page: Finish applies the changes.
class frmFinish : public RowkeeperPage {
  Q_OBJECT
 public:
  explicit frmFinish(RowkeeperState& state, QWidget* parent = nullptr);
};

}  // namespace dvn::rowkeeper
