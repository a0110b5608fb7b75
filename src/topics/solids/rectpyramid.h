#pragma once
// The right square pyramid: the third of height, base side and slant height
// from the other two, then the volume and the surface area.
#include "calc/calculator.h"

namespace solids {

class rectpyramid : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "rectpyramid";
  rectpyramid();

 private:
  void Calculate();
  void FindWidth();
  void FindSlantHeight();
  void FindHeight();
};

}  // namespace solids

namespace win {
solids::rectpyramid& rectpyramid();
}
