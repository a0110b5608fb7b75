#pragma once
// The rectangle: from two of its four measures (length, width, perimeter,
// area), the other two. Each measure field is an input or a result according
// to what the user typed; five pairs of given measures are supported.
#include "calc/calculator.h"

namespace plane {

class rectangle1 : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "rectangle1";
  rectangle1();

 private:
  void Calculate();
};

}  // namespace plane

namespace win {
plane::rectangle1& rectangle1();
}
