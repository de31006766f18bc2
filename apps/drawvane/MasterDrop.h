#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "host/api/Handles.h"
#include "host/render/Scene.h"

namespace dvn::host {

class Canvas;
class Desktop;

// Makes an instance of the master at a page point of the canvas's drawing, one undo step; when
// the instance has custom properties to be asked on drop, the property dialog opens next.
// The instance; null when the host refused (reported through the canvas).
api::ShapePtr DropMaster(Desktop& desktop, Canvas& canvas, const api::DocumentPtr& document,
                         api::Master& master, render::Point at);

// Lets a canvas take masters dragged from a stencil window.
class MasterDropTarget : public QObject {
  Q_OBJECT

 public:
  MasterDropTarget(Desktop& desktop, Canvas& canvas, api::DocumentPtr document);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void drop(const QByteArray& data, QPointF at);

  Desktop& m_desktop;
  Canvas& m_canvas;
  api::DocumentPtr m_document;
};

}  // namespace dvn::host
