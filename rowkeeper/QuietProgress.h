#pragma once

#include <QString>

#include "rowkeeper/LoadProgress.h"

namespace dvn::rowkeeper {

// Progress that nobody watches: it keeps its label, as the loading steps read it back.
class QuietProgress : public LoadProgress {
 public:
  void show() override {}
  void close() override {}
  QString label() const override { return m_label; }
  void setLabel(const QString& text) override { m_label = text; }
  void setRange(int) override {}
  void setValue(int) override {}

 private:
  QString m_label;
};

}  // namespace dvn::rowkeeper
