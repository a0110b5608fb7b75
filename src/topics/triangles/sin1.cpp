/*
 * Sets up the sine window: a fixed layout whose canvas shows the triangle figure with the opposite
 * side, angle and hypotenuse fields on it, beside Calculate and Reset buttons and the formula
 * picture. The constructor hands RightRatio the sine and its inverse, the write-first solve order,
 * the refusal tests and the three field names, so the solving itself happens in RightRatio.
 */
#include "topics/triangles/sin1.h"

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
      "sin1",
      plat::FixedWindowProps("Sine", 506, 330),
      {
          {Kind::Canvas, "Canvas1", "", 134, 7, 350, 303, {}, 0, {{"AllowFocus", false}}, pictures::sincostanimage},
          {Kind::TextField, "angle2", "", 344, 271, 96, 21, "Canvas1"},
          {Kind::TextField, "side1", "", 153, 171, 98, 22, "Canvas1"},
          {Kind::TextField, "hyp", "", 321, 112, 85, 22, "Canvas1"},
          {Kind::Label, "StaticText1", "h:", 305, 115, 13, 15, "Canvas1", 0,
           {{"Tooltip", "h stands for the hypotenuse"}}},
          {Kind::Label, "StaticText2", "o:", 134, 172, 13, 20, "Canvas1", 0,
           {{"Tooltip", "o stands for the opposite of the angle being used or found"}}},
          {Kind::Label, "StaticText5", "Angle :", 292, 272, 45, 20, "Canvas1"},
          {Kind::PushButton, "PushButton1", "Calculate", 20, 239, 96, 39, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 29, 138, 79, 32, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 20, 26, 96, 66, {}, 0, {}, pictures::sinformula},
          {Kind::Label, "StaticText4", "Formula", 42, 6, 54, 20},
      }};
  return design;
}

// A found angle of 90 or more, and sides that no right triangle has, are two
// tests with a box each; the angle stands in its field while a box is up.
std::vector<Refusal> AngleRefusals(double x, double o, double h) {
  // Each refusal pairs a test, whose lambda copies the three numbers, with its sentences; the
  // second fails an opposite side longer than the hypotenuse, e.g. o = 6 with h = 5.
  return {
      {[=] { return x < 0 || x >= 90; },
       {"This will either make the value of the angle negative or  greater than or equal to 90 degrees."}},
      {[=] { return o > h; }, {kHypotenuseLargest}},
  };
}
}  // namespace

// The two lambdas wrap std::sin and std::asin, so RightRatio hands them radians and gets radians
// back.
sin1::sin1()
    : RightRatio(Design(), {[](double r) { return std::sin(r); }, [](double v) { return std::asin(v); },
                            SolveOrder::WriteFirst, AngleRefusals,
                            kAngleTooLarge,
                            {"side1", "angle2", "hyp"}}) {}

}  // namespace triangles

namespace win {
triangles::sin1& sin1() { return plat::Implicit<triangles::sin1>(); }
}  // namespace win
