#pragma once

#include <QWidget>

#include "rowkeeper/LoadProgress.h"

class QLabel;
class QProgressBar;

namespace dvn::rowkeeper {

// The small window the loading steps show: a label over a progress bar, centred on the screen.
class frmLoading : public QWidget, public LoadProgress {
  Q_OBJECT
 public:
  explicit frmLoading(QWidget* parent = nullptr);

  void show() override;
  void close() override;
  QString label() const override;
  void setLabel(const QString& text) override;
  void setRange(int maximum) override;
  void setValue(int value) override;

 private:
  QString m_text;  // as set; a carriage return shows as a line break
  QLabel* m_label = nullptr;
  QProgressBar* m_progress = nullptr;
};

}  // namespace dvn::rowkeeper
