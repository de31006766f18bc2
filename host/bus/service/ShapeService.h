/*
 * Declares the calls a peer can make on a shape, whose registry id is the first argument of each
 * method but bind. Methods that return std::uint64_t hand out a registry id, those that return int
 * or bool a plain value of the host. An id that names no shape makes them throw HostError
 * NotFound.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/bus/WireTypes.h"
#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class ShapeService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  // The table is given `this`, so the service must stay alive as long as the table is used.
  void bind(DispatchTable& table) override;

  int ID(std::uint64_t shape);
  std::string Name(std::uint64_t shape);
  void SetName(std::uint64_t shape, const std::string& name);
  bool OneD(std::uint64_t shape);
  bool IsGroup(std::uint64_t shape);
  // 0 when the host gives no parent.
  std::uint64_t Parent(std::uint64_t shape);
  std::string Style(std::uint64_t shape);
  void SetStyle(std::uint64_t shape, const std::string& styleName);
  std::string Text(std::uint64_t shape);
  void SetText(std::uint64_t shape, const std::string& text);
  std::uint64_t Duplicate(std::uint64_t shape);
  void Delete(std::uint64_t shape);
  void SendToBack(std::uint64_t shape);
  void BringToFront(std::uint64_t shape);
  void ResizeAsUser(std::uint64_t shape, double width, double height);
  void MoveAsUser(std::uint64_t shape, double pinX, double pinY);
  // The id is new on each call and is the peer's to release, as with CellsSRC.
  std::uint64_t Cells(std::uint64_t shape, const std::string& name);
  std::uint64_t CellsSRC(std::uint64_t shape, int section, int row, int cell);
  bool CellExists(std::uint64_t shape, const std::string& name, int flags);
  bool SectionExists(std::uint64_t shape, int section, int flags);
  int AddSection(std::uint64_t shape, int section);
  int AddRow(std::uint64_t shape, int section, int row, int tag);
  int AddNamedRow(std::uint64_t shape, int section, const std::string& name, int tag);
  void DeleteRow(std::uint64_t shape, int section, int row);
  void DeleteSection(std::uint64_t shape, int section);
  int RowCount(std::uint64_t shape, int section);
  void SetFormulas(std::uint64_t shape, const std::vector<WireSrc>& cells,
                   const std::vector<std::string>& formulas, int flags);
  std::vector<WireResult> GetResults(std::uint64_t shape, const std::vector<WireSrc>& cells,
                                     int flags, const std::vector<int>& units);
  void DoubleClick(std::uint64_t shape);
};

}  // namespace dvn::bus
