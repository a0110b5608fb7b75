#pragma once
// The cone: volume and total surface area from the base radius and height.
#include "calc/calculator.h"

namespace solids {

class Cone : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "Cone";
  Cone();

 private:
  void Calculate();
};

}  // namespace solids

namespace win {
solids::Cone& Cone();
}
