#pragma once
// The trapezoidal prism: volume and surface area from the two bases, the two
// legs and the height of the trapezoid, and the height of the prism. Without
// the legs it still gives the volume.
#include "calc/calculator.h"

namespace solids {

class trapezoid : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "trapezoid";
  trapezoid();

 private:
  void Calculate();
};

}  // namespace solids

namespace win {
solids::trapezoid& trapezoid();
}
