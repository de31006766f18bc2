#pragma once

#include <array>
#include <vector>

#include "frame/WizardPage.h"
#include "host/render/Scene.h"
#include "stackwell/StackwellState.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dvn::stackwell {

class PreviewPicture;

// The stack options page: kind of stack, alignment, number of shapes, spacing and offset.
class frmStackConfig : public frame::WizardPage {
  Q_OBJECT
 public:
  explicit frmStackConfig(StackwellState& state, QWidget* parent = nullptr);

 private:
  void buildTypeFrame();
  void buildAlignmentFrame();
  void buildBoxes();
  void optStackedTypeClick(int index);
  void optAlignmentClick(int index);
  void storeSpacing();
  void storeScattering();
  void cmdNextClick();
  void cmdBackClick();
  // Redraws the preview for the page's choices, a moment after the last change.
  void schedulePreview();
  // Shows the message and puts the focus into the box to correct.
  void refuse(const QString& message, QLineEdit* box);

  StackwellState& m_state;
  QString m_descriptions[2];
  std::array<QPushButton*, 2> m_types{};
  std::array<QRadioButton*, 2> m_alignments{};
  std::array<QLabel*, 2> m_pictures{};
  QLabel* m_description = nullptr;
  QLineEdit* m_shapeNum = nullptr;
  QLineEdit* m_spacing = nullptr;
  QLineEdit* m_scattering = nullptr;
  std::vector<render::Item> m_source;  // what the preview repeats; none without a shape
  PreviewPicture* m_preview = nullptr;
};

}  // namespace dvn::stackwell
