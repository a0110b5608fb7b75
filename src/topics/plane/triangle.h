#pragma once
// The triangle: its area from the base and the height, converted on the
// area-only conversion panel and exported to the Export Data window.
#include "calc/calculator.h"

namespace plane {

class triangle : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "triangle";
  triangle();

 private:
  void Calculate();
};

}  // namespace plane

namespace win {
plane::triangle& triangle();
}
