#pragma once

#include "host/api/Cell.h"
#include "host/bus/proxy/HostLink.h"

namespace dvn::bus {

// The host holds the cell for as long as this proxy lives.
class CellProxy : public api::Cell {
 public:
  CellProxy(LinkPtr link, std::uint64_t id) : m_link(std::move(link)), m_id(id) {}
  ~CellProxy() override;

  std::string Name() override;
  std::string Formula() override;
  void SetFormula(const std::string& formula) override;
  void SetFormulaForce(const std::string& formula) override;
  double ResultIU() override;
  double Result(int units) override;
  std::string ResultStr(int units) override;
  void SetResult(double value, int units) override;
  int Row() override;
  std::string RowName() override;
  void SetRowName(const std::string& name) override;
  api::ShapePtr Shape() override;

 private:
  LinkPtr m_link;
  std::uint64_t m_id;
};

}  // namespace dvn::bus
