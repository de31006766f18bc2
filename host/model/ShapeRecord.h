#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "host/api/Constants.h"
#include "host/formula/CellStore.h"
#include "host/model/NameIndex.h"

// What a document holds: containers (pages, masters) of shapes, and the shapes' cells.
namespace dvn::model::detail {

struct RowRecord {
  std::string name;
  int tag = 0;
  std::vector<formula::CellId> cells;
};

struct SectionRecord {
  std::vector<RowRecord> rows;
};

struct ShapeRecord {
  int id = 0;
  std::string name;
  bool group = false;
  bool oneD = false;
  std::string style;
  std::string text;
  std::string master;  // the name of the document's master it is an instance of; "" for none
  int container = 0;
  int parent = 0;            // the group holding it; 0 at the top of its container
  std::vector<int> members;  // a group's shapes, bottom first
  // The shape's own cells by index (api::cell); kNoCell for the 1-D cells of a 2-D shape.
  std::array<formula::CellId, api::cell::ObjectCount> object{};
  std::map<int, SectionRecord> sections;
};

enum class ContainerKind { Page, Master, MasterCopy };

// A page or a master: the top shapes, bottom first, and the names of every shape inside.
struct Container {
  int id = 0;
  ContainerKind kind = ContainerKind::Page;
  std::string name;
  std::vector<int> shapes;
  NameIndex names;   // the IDs of every shape inside
  int original = 0;  // a master copy: the master it was opened from
};

}  // namespace dvn::model::detail
