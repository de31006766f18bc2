#pragma once

#include <array>

#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/pages/RowkeeperPage.h"

class QRadioButton;

namespace dvn::rowkeeper {

// Where the masters are: a stencil file, another drawing file or the active drawing.
class frmLocateMasters : public RowkeeperPage {
  Q_OBJECT
 public:
  explicit frmLocateMasters(RowkeeperState& state, QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void optMasterLocClick(int index);

  RowkeeperState& m_state;
  std::array<QRadioButton*, 3> m_options{};
};

// True when the connected host, or else a running one, has at least one document open.
bool HostHasDocuments();

}  // namespace dvn::rowkeeper
