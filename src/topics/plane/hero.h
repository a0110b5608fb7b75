#pragma once
// Heron's formula: from the three sides of a triangle, its semi-perimeter
// and its area, or why there is no such triangle.
#include "calc/calculator.h"

namespace plane {

class hero : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "hero";
  hero();

 private:
  void Calculate();
};

}  // namespace plane

namespace win {
plane::hero& hero();
}
