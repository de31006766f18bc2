#pragma once

#include <cstdint>
#include <string>

#include "Handles.h"

namespace dvn::api {

class Masters {
 public:
  virtual ~Masters() = default;
  virtual int Count() = 0;
  virtual MasterPtr Item(int index) = 0;                      // from 1; throws NotFound
  virtual MasterPtr ItemByName(const std::string& name) = 0;  // throws NotFound
};

class Master {
 public:
  virtual ~Master() = default;
  virtual std::uint64_t Key() = 0;
  virtual std::string Name() = 0;
  virtual ShapesPtr Shapes() = 0;
  // An editable copy; its Close stores the copy back into the master.
  virtual MasterPtr Open() = 0;
  virtual void Close() = 0;
};

}  // namespace dvn::api
