#pragma once
// The 30-60-90 triangle: all three sides from any one of them.
#include "calc/calculator.h"

namespace triangles {

class triangle3060 : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "triangle3060";
  triangle3060();

 private:
  void Calculate();
};

}  // namespace triangles

namespace win {
triangles::triangle3060& triangle3060();
}
