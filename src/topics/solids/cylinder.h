#pragma once
// The cylinder: total surface area and volume from the radius and height.
#include "calc/calculator.h"

namespace solids {

class cylinder : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "cylinder";
  cylinder();

 private:
  void Calculate();
};

}  // namespace solids

namespace win {
solids::cylinder& cylinder();
}
