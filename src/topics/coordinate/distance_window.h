#pragma once
// What the 2D and 3D distance windows share: Calculate, which writes the
// distance between two points followed by " units", and the two resets.
#include <string>
#include <vector>

#include "calc/calculator.h"

namespace coordinate {

class DistanceWindow : public calc::CalculatorWindow {
 protected:
  // `inputs`: the first point's coordinate fields, then the second point's,
  // in the same axis order; `result`: the field that shows the distance.
  DistanceWindow(const plat::WindowDesign& design, std::vector<std::string> inputs, std::string result);

 private:
  void Calculate();

  std::vector<std::string> inputs_;
  std::string result_;
};

}  // namespace coordinate
