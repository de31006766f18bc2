#pragma once

// The build's mouse pointer: the arrow while a build works, the default again when it ends,
// however it ends.
namespace dvn::stackwell {

class MousePointer {
 public:
  MousePointer() = default;
  MousePointer(const MousePointer&) = delete;
  MousePointer& operator=(const MousePointer&) = delete;
  ~MousePointer() { toDefault(); }

  void toArrow();
  void toDefault();

 private:
  bool m_arrow = false;
};

}  // namespace dvn::stackwell
