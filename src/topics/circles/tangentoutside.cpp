/*
 * Finds the missing one of the tangent a, the secant's outside part c and its chord d from a x a =
 * c(c + d). Design places the three fields on the picture. Problem gives one formula per field,
 * with a test of each result against 0 or less, and each Calculate press hands it to
 * SolveMissingMeasure. Reset and File > Reset empty all three fields.
 */
#include "topics/circles/tangentoutside.h"

#include <cmath>

#include "calc/design_kit.h"
#include "shell/pictures.h"

namespace circles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "tangentoutside",
      plat::FixedWindowProps("Tangent and Secant Intersecting Outside", 551, 273),
      {
          {Kind::Canvas, "Canvas1", "", 195, 9, 349, 251, {}, 0, {{"AllowFocus", false}}, pictures::tangentsecantimage},
          {Kind::TextField, "d2", "", 258, 96, 80, 22, "Canvas1"},
          {Kind::TextField, "c2", "", 404, 36, 59, 22, "Canvas1"},
          {Kind::TextField, "a1", "", 440, 106, 80, 22, "Canvas1"},
          {Kind::Label, "StaticText5", "a", 473, 87, 13, 16, "Canvas1"},
          {Kind::Label, "StaticText1", "c", 430, 13, 13, 20, "Canvas1"},
          {Kind::Label, "StaticText2", "d", 295, 77, 13, 20, "Canvas1"},
          {Kind::PushButton, "PushButton1", "Calculate", 42, 196, 126, 42, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 63, 128, 76, 31, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 11, 46, 173, 64, {}, 0, {}, pictures::tangentsecantformula},
          {Kind::Label, "StaticText4", "Formula", 69, 14, 55, 20},
      }};
  return design;
}

// Same order as the field list in Problem, so m[C] reads c2 and m[D] reads d2.
enum { A, C, D };

// The one test used for all three results: a length of 0 or less.
bool NotPositive(double value) { return value <= 0; }

// a x a = c(c + d), solved for each length in turn.
const MeasureProblem& Problem() {
  // With c = 4 and d = 5, a = sqrt(4 x 9) = 6. Back from a = 6 and c = 4, d = (36 - 16) / 4 = 5.
  // Solving for c passes 5 and -36, the coefficients of c^2 + 5c - 36 = 0, whose roots are 4 and
  // -9.
  static const MeasureProblem problem = {
      {"a1", "c2", "d2"},
      "There must be as least one missing value",
      {
          {A, "a1", [](const Measures& m) { return std::sqrt(m[C] * (m[C] + m[D])); }, NotPositive,
           "This will make the value of a less than or equal to zero."},
          // A tangent no longer than the secant's outside part leaves no
          // chord, however large the numbers.
          {D, "d2", [](const Measures& m) { return (m[A] * m[A] - m[C] * m[C]) / m[C]; }, NotPositive,
           "This will make the value of d less than or equal to zero.", "",
           [](const Measures& m) { return m[A] <= m[C]; }},
          {C, "c2", [](const Measures& m) { return UnitQuadraticRoot(m[D], -(m[A] * m[A])); }, NotPositive,
           "This will make the value of c less than or equal to zero."},
      }};
  return problem;
}
}  // namespace

tangentoutside::tangentoutside() : calc::MeasureWindow(Design()) {
  const std::vector<std::string> resetFields = {"a1", "c2", "d2"};
  Handle("PushButton1_Action", [this] { SolveMissingMeasure(Problem()); });
  UseResetButton("BevelButton1", resetFields);
  UseWindowMenu(resetFields);
}

}  // namespace circles

namespace win {
circles::tangentoutside& tangentoutside() { return plat::Implicit<circles::tangentoutside>(); }
}  // namespace win
