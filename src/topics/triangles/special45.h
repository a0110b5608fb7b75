#pragma once
// The 45-45-90 triangle: the hypotenuse from a leg, or a leg from the
// hypotenuse.
#include "calc/calculator.h"

namespace triangles {

class special45 : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "special45";
  special45();

 private:
  void Calculate();
};

}  // namespace triangles

namespace win {
triangles::special45& special45();
}
