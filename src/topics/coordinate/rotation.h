#pragma once
// Rotation of a point by an angle in degrees about the origin or about a
// centre, with the four steps of the rotation about a centre.
#include "calc/calculator.h"

namespace coordinate {

class rotation : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "rotation";
  rotation();

 private:
  void Rotate();
};

}  // namespace coordinate

namespace win {
coordinate::rotation& rotation();
}
