#pragma once
// The length of an arc and the area of its sector from the radius and the
// central angle in degrees, with the pi choice and the export of the area.
#include "calc/calculator.h"

namespace circles {

class arclengthwin : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "arclengthwin";
  arclengthwin();

 private:
  void Calculate();
};

}  // namespace circles

namespace win {
circles::arclengthwin& arclengthwin();
}
