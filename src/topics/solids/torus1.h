#pragma once
// The torus: volume and surface area from the radius of the torus and the
// radius of the rotated circle.
#include "calc/calculator.h"

namespace solids {

class torus1 : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "torus1";
  torus1();

 private:
  void Calculate();
};

}  // namespace solids

namespace win {
solids::torus1& torus1();
}
