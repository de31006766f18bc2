#pragma once

namespace dvn::stackwell {

// The progress bar a build moves; the progress page supplies it.
class Progress {
 public:
  virtual ~Progress() = default;
  virtual void setMaximum(int maximum) = 0;
  virtual double value() const = 0;
  virtual void setValue(double value) = 0;
};

}  // namespace dvn::stackwell
