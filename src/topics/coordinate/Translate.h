#pragma once
// Translation of a point by two components (rectangular) or by a distance
// and an angle in degrees (polar), with the procedure of both below the
// window's first height and a diagram window.
#include "calc/calculator.h"

namespace coordinate {

class Translate : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "Translate";
  Translate();

 private:
  void Calculate();
  void TranslatePolar(double x, double y, double d, double a);
};

}  // namespace coordinate

namespace win {
coordinate::Translate& Translate();
}
