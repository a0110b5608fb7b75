#pragma once
// Reflection of a point in a mirror line y = (numerator / denominator) x +
// intercept, with the three steps of its construction: the perpendicular
// through the point, the intersection of the two lines, the midpoint formula.
#include "calc/calculator.h"

namespace coordinate {

class Reflect : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "Reflect";
  Reflect();

 private:
  void Calculate();
};

}  // namespace coordinate

namespace win {
coordinate::Reflect& Reflect();
}
