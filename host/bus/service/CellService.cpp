#include "host/bus/service/CellService.h"

#include "host/api/Cell.h"

namespace dvn::bus {

void CellService::bind(DispatchTable& table) {
  using S = CellService;
  table.bind(kCell, this)
      .add("Name", &S::Name)
      .add("Formula", &S::Formula)
      .add("SetFormula", &S::SetFormula)
      .add("SetFormulaForce", &S::SetFormulaForce)
      .add("ResultIU", &S::ResultIU)
      .add("Result", &S::Result)
      .add("ResultStr", &S::ResultStr)
      .add("SetResult", &S::SetResult)
      .add("Row", &S::Row)
      .add("RowName", &S::RowName)
      .add("SetRowName", &S::SetRowName)
      .add("Shape", &S::Shape)
      .add("Release", &S::Release);
}

std::string CellService::Name(std::uint64_t cell) {
  return registry().cell(cell)->Name();
}

std::string CellService::Formula(std::uint64_t cell) {
  return registry().cell(cell)->Formula();
}

void CellService::SetFormula(std::uint64_t cell, const std::string& formula) {
  registry().cell(cell)->SetFormula(formula);
}

void CellService::SetFormulaForce(std::uint64_t cell, const std::string& formula) {
  registry().cell(cell)->SetFormulaForce(formula);
}

double CellService::ResultIU(std::uint64_t cell) {
  return registry().cell(cell)->ResultIU();
}

double CellService::Result(std::uint64_t cell, int units) {
  return registry().cell(cell)->Result(units);
}

std::string CellService::ResultStr(std::uint64_t cell, int units) {
  return registry().cell(cell)->ResultStr(units);
}

void CellService::SetResult(std::uint64_t cell, double value, int units) {
  registry().cell(cell)->SetResult(value, units);
}

int CellService::Row(std::uint64_t cell) {
  return registry().cell(cell)->Row();
}

std::string CellService::RowName(std::uint64_t cell) {
  return registry().cell(cell)->RowName();
}

void CellService::SetRowName(std::uint64_t cell, const std::string& name) {
  registry().cell(cell)->SetRowName(name);
}

std::uint64_t CellService::Shape(std::uint64_t cell) {
  return registry().add(registry().cell(cell)->Shape());
}

void CellService::Release(const std::vector<std::uint64_t>& cells) {
  for (const std::uint64_t cell : cells) registry().releaseCell(cell);
}

}  // namespace dvn::bus
