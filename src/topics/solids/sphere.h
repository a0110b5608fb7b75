#pragma once
// The sphere: surface area and volume from the radius.
#include "calc/calculator.h"

namespace solids {

class sphere : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "sphere";
  sphere();

 private:
  void Calculate();
};

}  // namespace solids

namespace win {
solids::sphere& sphere();
}
