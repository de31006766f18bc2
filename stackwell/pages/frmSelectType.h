/*
 * Declares the page that picks the shape kind; 0 and 1 index its descriptions, options and
 * pictures alike and are stored as ShapeKind.
 */
#pragma once

#include <array>

#include "frame/WizardPage.h"
#include "stackwell/StackwellState.h"

class QLabel;
class QRadioButton;

namespace dvn::stackwell {

// The type page: a stackable or an extendable shape.
class frmSelectType : public frame::WizardPage {
  Q_OBJECT
 public:
  explicit frmSelectType(StackwellState& state, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // `index` must be 0 or 1: it is not checked before it is used on the arrays.
  void optShapeTypeClick(int index);

  StackwellState& m_state;
  QString m_descriptions[2];
  std::array<QRadioButton*, 2> m_options{};
  std::array<QLabel*, 2> m_pictures{};
  QLabel* m_description = nullptr;
};

}  // namespace dvn::stackwell
