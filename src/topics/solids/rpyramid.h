#pragma once
// The right rectangular pyramid: the other two of length, width, height and
// the two slant heights from three that fix the pyramid, then the volume and
// the surface area.
#include "calc/calculator.h"

namespace solids {

class rpyramid : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "rpyramid";
  rpyramid();

 private:
  void Calculate();
};

}  // namespace solids

namespace win {
solids::rpyramid& rpyramid();
}
