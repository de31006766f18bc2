#pragma once

#include <string>

#include "Handles.h"

namespace dvn::api {

class Cell {
 public:
  virtual ~Cell() = default;
  virtual std::string Name() = 0;     // e.g. "Scratch.A1", "Prop.Spacing"
  virtual std::string Formula() = 0;  // in the user's syntax
  // Refused (HostError BadFormula or Guarded) leaves the old formula in place.
  virtual void SetFormula(const std::string& formula) = 0;
  virtual void SetFormulaForce(const std::string& formula) = 0;  // writes a guarded cell too
  virtual double ResultIU() = 0;                        // internal units: inches, radians, ...
  virtual double Result(int units) = 0;                 // in a units code
  virtual std::string ResultStr(int units) = 0;         // the result as text
  virtual void SetResult(double value, int units) = 0;  // writes e.g. "12 mm"
  virtual int Row() = 0;
  virtual std::string RowName() = 0;
  virtual void SetRowName(const std::string& name) = 0;
  virtual ShapePtr Shape() = 0;
};

}  // namespace dvn::api
