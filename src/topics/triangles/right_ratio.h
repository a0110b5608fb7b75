#pragma once
// The sine, cosine and tangent windows: one acute angle of a right triangle
// and two of its sides related by a trigonometric ratio. Each measure has one
// field on the figure; the user types two and Calculate solves the third.
// The three windows differ in their ratio, in when a solved value meets its
// tests, and in their sentences.
#include <string>
#include <vector>

#include "calc/measure.h"

namespace triangles {

// What sets one ratio window apart. The ratio relates the angle A (field
// `angle2`, degrees) to the sides in `side1` and `hyp`: side1 = ratio(A) x hyp.
struct RatioRules {
  double (*ratio)(double);    // of an angle in radians
  double (*inverse)(double);  // gives radians
  calc::SolveOrder order;
  // The tests of a found angle x (in degrees) against the two sides read.
  std::vector<calc::Refusal> (*angleRefusals)(double x, double side, double hyp);
  const char* sideRefusal;  // `side1` missing and the angle 90 or more
  std::vector<std::string> resetFields;
};

class RightRatio : public calc::MeasureWindow {
 public:
  RightRatio(const plat::WindowDesign& design, RatioRules rules);

 private:
  void Calculate();

  RatioRules rules_;
};

// The sentence that follows a refused angle: the window's sides cannot match
// a right triangle.
inline constexpr const char* kHypotenuseLargest =
    "By the way, the hypotenuse is always the largest side of a right triangle.";
// A side that the given angle cannot have: the angle is 90 or more.
inline constexpr const char* kAngleTooLarge = "The measure of the angle cannot be greater than or equal to 90 degrees.";

}  // namespace triangles
