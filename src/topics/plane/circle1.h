#pragma once
// The circle: from whichever of radius, circumference and area is known,
// the other two. The three measure fields are inputs and results at once;
// two check boxes say whether the circumference or the area is the known one.
#include "calc/calculator.h"

namespace plane {

class circle1 : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "circle1";
  circle1();

 private:
  void Calculate();
  void FromRadius(double pi);
  void FromCircumference(double pi);
  void FromArea(double pi);
};

}  // namespace plane

namespace win {
plane::circle1& circle1();
}
