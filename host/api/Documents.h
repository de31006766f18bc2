#pragma once

#include <string>

#include "Handles.h"

namespace dvn::api {

class Documents {
 public:
  virtual ~Documents() = default;
  virtual int Count() = 0;
  virtual DocumentPtr Item(int index) = 0;  // from 1; throws NotFound
  // "" adds a new drawing; a path ending in ".dvs" adds a new stencil. Opens a window on it.
  virtual DocumentPtr Add(const std::string& templateName) = 0;
  virtual DocumentPtr Open(const std::string& path) = 0;
  // With flags kOpenCopy the file is opened as a new, untitled document.
  virtual DocumentPtr OpenEx(const std::string& path, int flags) = 0;
};

}  // namespace dvn::api
