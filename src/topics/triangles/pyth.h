#pragma once
// The Pythagorean theorem: the missing side of a right triangle from the
// other two.
#include "calc/calculator.h"

namespace triangles {

class pyth : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "pyth";
  pyth();

 private:
  void Calculate();
};

}  // namespace triangles

namespace win {
triangles::pyth& pyth();
}
