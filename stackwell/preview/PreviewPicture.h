#pragma once

#include <QLabel>
#include <vector>

#include "host/render/Scene.h"
#include "stackwell/StackwellState.h"

class QTimer;

namespace dvn::stackwell {

// What a stack preview shows: the paint items of the stack's source as the host's scene code
// draws them: the base shape of the stack being reconfigured, else the shape selected in the
// host's window. None when there is no such shape or the host fails.
std::vector<render::Item> PreviewSource(const StackwellState& state);

// A picture box that draws the scene it is last given, a moment after the last change, so that
// typing stays quick. Its page shows or hides it.
class PreviewPicture : public QLabel {
 public:
  explicit PreviewPicture(QWidget* parent);

  void schedule(render::Scene scene);
  // Draws the scene given last, at once.
  void draw();

 private:
  render::Scene m_scene;
  QTimer* m_timer = nullptr;
};

}  // namespace dvn::stackwell
