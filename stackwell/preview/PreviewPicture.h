#pragma once

#include <QLabel>
#include <vector>

#include "host/render/Scene.h"
#include "stackwell/StackwellState.h"
#include "stackwell/preview/StackPreview.h"

class QTimer;

namespace dvn::stackwell {

// What a stack preview shows: the paint items of the stack's source as the host's scene code
// draws them: the base shape of the stack being reconfigured, else the shape selected in the
// host's window. None when there is no such shape or the host fails.
std::vector<render::Item> PreviewSource(const StackwellState& state);

// A picture box that draws the stack for the layout it is last given, a moment after the last
// change, so that typing stays quick. It stays hidden while there is no source.
class PreviewPicture : public QLabel {
 public:
  PreviewPicture(QWidget* parent, std::vector<render::Item> source);

  bool hasSource() const { return !m_source.empty(); }
  void schedule(const PreviewLayout& layout);
  // Draws the layout given last, at once.
  void draw();

 private:
  std::vector<render::Item> m_source;
  PreviewLayout m_layout;
  QTimer* m_timer = nullptr;
};

}  // namespace dvn::stackwell
