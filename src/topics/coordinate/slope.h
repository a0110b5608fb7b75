#pragma once
// The slope of the line through two points, shown as a sign and a fraction
// of the rise's and the run's magnitudes, reduced by trial division and two
// finishing steps (not always to lowest terms: 6 over 3 stays).
#include "calc/calculator.h"

namespace coordinate {

class slope : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "slope";
  slope();

 private:
  void Calculate();
  // Reduces the fraction held by EditField1 over EditField2, in place.
  void Reduce();
};

}  // namespace coordinate

namespace win {
coordinate::slope& slope();
}
