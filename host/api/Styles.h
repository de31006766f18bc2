/*
 * Gives access to styles by position or by name; to list them, walk Item from 1 to Count() and
 * read Name().
 */
#pragma once

#include <string>

#include "Handles.h"

namespace dvn::api {

class Styles {
 public:
  virtual ~Styles() = default;
  virtual int Count() = 0;
  virtual StylePtr Item(int index) = 0;                      // from 1; throws NotFound
  virtual StylePtr ItemByName(const std::string& name) = 0;  // throws NotFound
};

class Style {
 public:
  virtual ~Style() = default;
  virtual std::string Name() = 0;
};

}  // namespace dvn::api
