#pragma once

#include <QString>

namespace dvn::rowkeeper {

// The loading window as the document steps drive it: a label and a progress bar.
class LoadProgress {
 public:
  virtual ~LoadProgress() = default;
  virtual void show() = 0;  // without waiting; pending window messages are processed
  virtual void close() = 0;
  virtual QString label() const = 0;
  virtual void setLabel(const QString& text) = 0;
  virtual void setRange(int maximum) = 0;  // from 0
  virtual void setValue(int value) = 0;
};

}  // namespace dvn::rowkeeper
