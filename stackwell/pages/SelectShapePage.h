#pragma once

#include "frame/WizardPage.h"
#include "stackwell/StackwellState.h"
#include "stackwell/pages/PieceSelection.h"

class QLabel;
class QPushButton;

namespace dvn::stackwell {

// What the three selection pages share: a small page above the host's window that records the
// shape selected in the host when its Next or Finish is pressed.
class SelectShapePage : public frame::WizardPage {
  Q_OBJECT
 public:
  SelectShapePage(StackwellState& state, const QString& name, PiecePage piece,
                  QWidget* parent = nullptr);
  // Stores the page position, then lets the host's activation through again.
  void done(int result) override;

 protected:
  struct Buttons {
    QPushButton* cmdNext;
    QPushButton* cmdFinish;
  };
  // The two buttons that confirm, of which the page enables one and makes it the default.
  Buttons confirmButtons() const { return m_confirm; }
  void setDescription(const QString& text);
  // Enables `on` as the default button and disables `off`.
  static void preferButton(QPushButton* on, QPushButton* off);
  StackwellState& state() { return m_state; }

 private:
  void confirm();

  StackwellState& m_state;
  PiecePage m_piece;
  QLabel* m_description = nullptr;
  Buttons m_confirm{};
};

}  // namespace dvn::stackwell
