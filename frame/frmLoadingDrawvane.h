#pragma once

#include <QWidget>

class QLabel;

namespace dvn::frame {

// The small window shown, without waiting, while a wizard prepares.
class frmLoadingDrawvane : public QWidget {
  Q_OBJECT
 public:
  explicit frmLoadingDrawvane(QWidget* parent = nullptr);
  QLabel* lblLoading() const { return m_loading; }

 private:
  QLabel* m_loading = nullptr;
};

}  // namespace dvn::frame
