#pragma once

#include <array>
#include <optional>

#include "frame/WizardPage.h"
#include "stackwell/StackwellState.h"
#include "stackwell/preview/ExtendPreview.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace dvn::stackwell {

class PreviewPicture;

// The extend options page: two or three pieces, the direction, and the two spacings; once the
// pieces are known, a preview of the shape in place of the page's picture.
class frmExtendConfig : public frame::WizardPage {
  Q_OBJECT
 public:
  explicit frmExtendConfig(StackwellState& state, QWidget* parent = nullptr);

 private:
  void buildTypeFrame();
  void buildAlignmentFrame();
  void buildSpacingFrame();
  void buildMiddleFrame();
  void optAlignmentClick(int index);
  void optShapeTypeClick(int index);
  // Picture, description and box states for the current pieces and direction.
  void showCombination();
  // The page's choices as typed, for the preview.
  ExtendChoice choice() const;
  bool previewShown() const;
  // Redraws the preview for the page's choices, a moment after the last change.
  void schedulePreview();
  void storeOffset1();
  void storeOffset2();
  void cmdNextClick();

  StackwellState& m_state;
  QString m_twoVertical, m_twoHorizontal, m_three;
  std::array<QRadioButton*, 2> m_types{};
  std::array<QRadioButton*, 2> m_alignments{};
  std::array<QRadioButton*, 3> m_middles{};  // stretch, tile, space
  std::array<QLabel*, 4> m_pictures{};       // horizontal 2, horizontal 3, vertical 2, vertical 3
  QLabel* m_description = nullptr;
  QLabel* m_offset1Label = nullptr;
  QLabel* m_offset2Label = nullptr;
  QLineEdit* m_offset1 = nullptr;
  QLineEdit* m_offset2 = nullptr;
  std::optional<ExtendSource> m_source;  // the pieces the preview places; none before picking
  PreviewPicture* m_preview = nullptr;
};

}  // namespace dvn::stackwell
