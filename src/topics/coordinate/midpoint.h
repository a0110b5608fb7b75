#pragma once
// The midpoint of a segment, or a missing end point from the midpoint and the
// other end: three buttons, each computing one point from the other two.
#include "calc/calculator.h"

namespace coordinate {

class midpoint : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "midpoint";
  midpoint();

 private:
  // Writes into (xOut, yOut) 2 x (the midpoint) minus the given end point.
  void FindEndPoint(const char* xKnown, const char* yKnown, const char* xOut, const char* yOut);
};

}  // namespace coordinate

namespace win {
coordinate::midpoint& midpoint();
}
