/*
 * Finds the missing one of a, b, c and d in a(a + b) = c(c + d), where a and c are the outside
 * segments of two secants from one point and b and d are their chords. Design places the four
 * fields on the picture. Problem binds each field to the formula that yields it, and each
 * Calculate press hands that problem to SolveMissingMeasure.
 */
#include "topics/circles/secantsegment.h"

#include "calc/design_kit.h"
#include "shell/pictures.h"

namespace circles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "secantsegment",
      plat::FixedWindowProps("Segments formed by Secants outside the Circle", 560, 178),
      {
          {Kind::Canvas, "Canvas1", "", 185, 6, 349, 152, {}, 0, {{"AllowFocus", false}}, pictures::secantsegmentsoutimage},
          {Kind::TextField, "inside2", "", 408, 118, 58, 22, "Canvas1"},
          {Kind::TextField, "outside2", "", 278, 98, 66, 22, "Canvas1"},
          {Kind::TextField, "inside1", "", 403, 39, 63, 22, "Canvas1"},
          {Kind::TextField, "outside1", "", 278, 39, 66, 22, "Canvas1"},
          {Kind::Label, "StaticText1", "a :", 252, 40, 19, 20, "Canvas1"},
          {Kind::Label, "StaticText2", "c :", 252, 99, 22, 20, "Canvas1"},
          {Kind::Label, "StaticText3", "b", 433, 26, 9, 13, "Canvas1"},
          {Kind::Label, "StaticText6", "d", 433, 96, 17, 11, "Canvas1"},
          {Kind::PushButton, "PushButton1", "Calculate", 44, 131, 104, 38, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 57, 83, 76, 24, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::Label, "StaticText5", "Formula", 72, 7, 69, 20},
          {Kind::ImageWell, "ImageWell1", "", 7, 26, 171, 45, {}, 0, {}, pictures::secantsegmentoutform},
      }};
  return design;
}

// The measures in the order they are read.
enum { A, C, B, D };

// The chords b and d are tested against 0 or less. The outside segments a and c are tested with
// Negative, only against less than 0, so an outside segment of exactly 0 passes its test.
bool NotPositive(double value) { return value <= 0; }
bool Negative(double value) { return value < 0; }

// a(a + b) = c(c + d), solved for each length in turn: a chord directly, an
// outside segment as the root of a quadratic.
const MeasureProblem& Problem() {
  // With a = 4, b = 5 and c = 3, d = (16 + 20 - 9) / 3 = 9, and 3 x (3 + 9) = 36 = 4 x 9. Solving
  // for c passes 9 and -36, the coefficients of c^2 + 9c - 36 = 0, whose positive root is 3. The
  // enum follows the field list, so m[C] reads outside2 and m[B] reads inside1.
  static const MeasureProblem problem = {
      {"outside1", "outside2", "inside1", "inside2"},
      "There must be at least one missing value",
      {
          {D, "inside2", [](const Measures& m) { return ((m[A] * m[A] + m[A] * m[B]) - m[C] * m[C]) / m[C]; },
           NotPositive, "This will cause the value of d to be less than or equal to zero."},
          {B, "inside1", [](const Measures& m) { return ((m[C] * m[C] + m[C] * m[D]) - m[A] * m[A]) / m[A]; },
           NotPositive, "This will cause the value of b to be less than or equal to zero."},
          {C, "outside2", [](const Measures& m) { return UnitQuadraticRoot(m[D], -(m[A] * (m[A] + m[B]))); },
           Negative, "This will cause the value of c to be negative."},
          {A, "outside1", [](const Measures& m) { return UnitQuadraticRoot(m[B], -(m[C] * (m[C] + m[D]))); },
           Negative, "This will cause the value of a to be negative."},
      }};
  return problem;
}
}  // namespace

// The Reset button and File > Reset empty the same four fields.
secantsegment::secantsegment() : calc::MeasureWindow(Design()) {
  const std::vector<std::string> resetFields = {"outside1", "outside2", "inside2", "inside1"};
  Handle("PushButton1_Action", [this] { SolveMissingMeasure(Problem()); });
  UseResetButton("BevelButton1", resetFields);
  UseWindowMenu(resetFields);
}

}  // namespace circles

namespace win {
circles::secantsegment& secantsegment() { return plat::Implicit<circles::secantsegment>(); }
}  // namespace win
