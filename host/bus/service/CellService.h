/*
 * Declares the calls on a single cell. Each names its cell by a 64-bit id, so the caller holds a
 * number and not the object.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class CellService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  std::string Name(std::uint64_t cell);
  std::string Formula(std::uint64_t cell);
  void SetFormula(std::uint64_t cell, const std::string& formula);
  void SetFormulaForce(std::uint64_t cell, const std::string& formula);
  double ResultIU(std::uint64_t cell);
  double Result(std::uint64_t cell, int units);
  std::string ResultStr(std::uint64_t cell, int units);
  void SetResult(std::uint64_t cell, double value, int units);
  int Row(std::uint64_t cell);
  std::string RowName(std::uint64_t cell);
  void SetRowName(std::uint64_t cell, const std::string& name);
  std::uint64_t Shape(std::uint64_t cell);
  // Takes a list so that many ids travel in one message; an empty list releases nothing.
  void Release(const std::vector<std::uint64_t>& cells);
};

}  // namespace dvn::bus
