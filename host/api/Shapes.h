#pragma once

#include <string>

#include "Handles.h"

namespace dvn::api {

// The shapes of a page, a group or a master, bottom first. Live: reflects later changes.
class Shapes {
 public:
  virtual ~Shapes() = default;
  virtual int Count() = 0;
  virtual ShapePtr Item(int index) = 0;  // from 1; throws NotFound
  // The shape of that name (any letter case) or ID among these and the members of their groups,
  // at any depth, in one look-up; throws NotFound.
  virtual ShapePtr ItemByName(const std::string& name) = 0;
  virtual ShapePtr ItemFromID(int id) = 0;
};

}  // namespace dvn::api
