#pragma once
// The trapezoid: its area from the two bases and the height, converted on
// the area-only conversion panel and exported to the Export Data window.
#include "calc/calculator.h"

namespace plane {

class trapezoid7 : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "trapezoid7";
  trapezoid7();

 private:
  void Calculate();
};

}  // namespace plane

namespace win {
plane::trapezoid7& trapezoid7();
}
