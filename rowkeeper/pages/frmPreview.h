#pragma once

#include <array>

#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/pages/RowkeeperPage.h"

class QPushButton;
class QRadioButton;

namespace dvn::rowkeeper {

// Whether to look at the lists of added and removed properties before finishing.
class frmPreview : public RowkeeperPage {
  Q_OBJECT
 public:
  explicit frmPreview(RowkeeperState& state, QWidget* parent = nullptr);

 private:
  void optPreviewClick(int index);

  RowkeeperState& m_state;
  std::array<QRadioButton*, 2> m_options{};
  QPushButton* m_finish = nullptr;
};

}  // namespace dvn::rowkeeper
