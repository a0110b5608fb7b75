#pragma once
// The frustum of a right circular cone: lateral surface area and volume from
// the radii of its two ends and its height.
#include "calc/calculator.h"

namespace solids {

class frustum1 : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "frustum1";
  frustum1();

 private:
  void Calculate();
};

}  // namespace solids

namespace win {
solids::frustum1& frustum1();
}
