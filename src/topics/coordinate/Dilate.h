#pragma once
// Dilation of a point about a centre by a scale factor typed as a fraction,
// with the five steps of the procedure below the window's first height and a
// diagram window. A negative factor dilates by its magnitude and reflects the
// result through the centre.
#include "calc/calculator.h"

namespace coordinate {

class Dilate : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "Dilate";
  Dilate();

 private:
  void Calculate();
  // The steps and the image for a factor num / den that is not 0.
  void Dilation(double px, double py, double cx, double cy, double num, double den);
};

}  // namespace coordinate

namespace win {
coordinate::Dilate& Dilate();
}
