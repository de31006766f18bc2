#pragma once

#include <array>

#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/pages/RowkeeperPage.h"

class QRadioButton;

namespace dvn::rowkeeper {

// Whether to work on a copy of the document or on the file itself.
class frmMakeCopy : public RowkeeperPage {
  Q_OBJECT
 public:
  explicit frmMakeCopy(RowkeeperState& state, QWidget* parent = nullptr);

 private:
  void optMakeCopyClick(int index);

  RowkeeperState& m_state;
  std::array<QRadioButton*, 2> m_options{};
};

}  // namespace dvn::rowkeeper
