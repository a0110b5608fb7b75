#pragma once
// The triangular prism: volume and surface area from the triangle's base,
// its two other sides and its height, and the height of the prism; it
// refuses a triangle that cannot exist.
#include "calc/calculator.h"

namespace solids {

class triangprism : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "triangprism";
  triangprism();

 private:
  void Calculate();
};

}  // namespace solids

namespace win {
solids::triangprism& triangprism();
}
