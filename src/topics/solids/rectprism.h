#pragma once
// The rectangular prism: surface area, volume and the length of the space
// diagonal from the length, width and height.
#include "calc/calculator.h"

namespace solids {

class rectprism : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "rectprism";
  rectprism();

 private:
  void Calculate();
};

}  // namespace solids

namespace win {
solids::rectprism& rectprism();
}
