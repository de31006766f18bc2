/*
 * Declares the second selection page, whose constructor alone sets it apart from its base.
 */
#pragma once

#include "stackwell/pages/SelectShapePage.h"

namespace dvn::stackwell {

// The stretchable piece.
class frmSelectShape2 : public SelectShapePage {
  Q_OBJECT
 public:
  explicit frmSelectShape2(StackwellState& state, QWidget* parent = nullptr);
};

}  // namespace dvn::stackwell
