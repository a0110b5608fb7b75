/*
 * Sets up the tangent window on the same figure picture as the sine window. The constructor gives
 * RightRatio the tangent and arctangent, the test-first solve order where the sine window writes
 * first, the refusal tests, and the field names in an order of their own: adjacent side, opposite
 * side, angle.
 */
#include "topics/triangles/tan1.h"

#include <cmath>

#include "calc/design_kit.h"
#include "shell/pictures.h"

namespace triangles {

namespace {
using plat::Kind;
using namespace calc;

// Built once, on the first call, and returned by reference to every caller.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "tan1",
      plat::FixedWindowProps("Tangent", 497, 340),
      {
          {Kind::Canvas, "Canvas1", "", 135, 9, 350, 303, {}, 0, {{"AllowFocus", false}}, pictures::sincostanimage},
          {Kind::TextField, "angle2", "", 355, 273, 80, 22, "Canvas1"},
          {Kind::TextField, "side1", "", 156, 167, 80, 22, "Canvas1"},
          {Kind::Label, "StaticText5", "Angle :", 304, 273, 45, 21, "Canvas1"},
          {Kind::Label, "StaticText1", "o :", 135, 167, 20, 19, "Canvas1", 0,
           {{"Tooltip", "o stands for the opposite side of angle being used or found"}}},
          // The adjacent side lies on the window, across the figure's lower edge.
          {Kind::TextField, "hyp", "", 293, 307, 80, 22},
          {Kind::PushButton, "PushButton1", "Calculate", 14, 278, 96, 34, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 22, 167, 73, 30, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 14, 33, 105, 65, {}, 0, {}, pictures::tanformula},
          {Kind::Label, "StaticText4", "Formula", 42, 9, 53, 20},
          {Kind::Label, "StaticText2", "a :", 256, 308, 32, 19, {}, 0,
           {{"Tooltip", "a stands for the adjacent side of the angle being used or found"}}},
      }};
  return design;
}

// The tangent takes any two positive sides, so only an angle that rounds to
// 90 or more is refused; the hypotenuse sentence follows all the same.
std::vector<Refusal> AngleRefusals(double x, double, double) {
  // One refusal carries both sentences, so a refused angle shows the angle message followed by the
  // hypotenuse sentence; the sides are never tested against each other, so no test here rejects o
  // = 6 with a = 5, whose angle is about 50.19 degrees.
  return {{[=] { return x < 0 || x >= 90; },
           {"This will cause the missing angle to be greater than or equal to 90 degrees.", kHypotenuseLargest}}};
}
}  // namespace

// The lambdas wrap std::tan and std::atan, working in radians like the sine window's.
tan1::tan1()
    : RightRatio(Design(), {[](double r) { return std::tan(r); }, [](double v) { return std::atan(v); },
                            SolveOrder::TestFirst, AngleRefusals,
                            kAngleTooLarge,
                            {"hyp", "side1", "angle2"}}) {}

}  // namespace triangles

namespace win {
triangles::tan1& tan1() { return plat::Implicit<triangles::tan1>(); }
}  // namespace win
