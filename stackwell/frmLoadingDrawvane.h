#pragma once

#include <QWidget>

class QLabel;

namespace dvn::stackwell {

// The small window shown, without waiting, while the wizard prepares.
class frmLoadingDrawvane : public QWidget {
  Q_OBJECT
 public:
  explicit frmLoadingDrawvane(QWidget* parent = nullptr);
  QLabel* lblLoading() const { return m_loading; }

 private:
  QLabel* m_loading = nullptr;
};

}  // namespace dvn::stackwell
