/*
 * Finds the missing one of four chord parts from a x b = c x d, where a and b are the two parts of
 * one chord and c and d are the parts of the other. Design places the fields on the picture and
 * Problem gives one formula per field. Each Calculate press hands that problem to
 * SolveMissingMeasure, and both Reset buttons and File > Reset empty all four fields.
 */
#include "topics/circles/segmentarc.h"

#include "calc/design_kit.h"
#include "shell/pictures.h"

namespace circles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "segmentarc",
      plat::FixedWindowProps("Segments formed by Intersecting Inside the Circle", 403, 275),
      {
          {Kind::Canvas, "Canvas1", "", 134, 9, 257, 254, {}, 0, {{"AllowFocus", false}}, pictures::secantsegmentinsideimage},
          {Kind::TextField, "a1", "", 172, 116, 64, 22, "Canvas1"},
          {Kind::TextField, "c2", "", 295, 106, 64, 22, "Canvas1"},
          {Kind::TextField, "b1", "", 299, 171, 60, 22, "Canvas1"},
          {Kind::TextField, "d2", "", 205, 200, 62, 22, "Canvas1"},
          {Kind::Label, "StaticText1", "b", 324, 151, 14, 20, "Canvas1"},
          {Kind::Label, "StaticText2", "c", 325, 86, 13, 20, "Canvas1"},
          {Kind::Label, "StaticText6", "d", 189, 201, 12, 21, "Canvas1"},
          {Kind::Label, "StaticText7", "a", 200, 99, 17, 20, "Canvas1"},
          {Kind::PushButton, "PushButton1", "Calculate", 15, 198, 107, 36, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          // Stored below the window's bottom edge: never seen, never pressed.
          {Kind::BevelButton, "BevelButton1", "Reset", 383, 459, 73, 27, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::Label, "StaticText5", "Formula", 43, 18, 54, 20},
          {Kind::ImageWell, "ImageWell1", "", 32, 43, 68, 42, {}, 0, {}, pictures::secantsegmentinsideform},
          {Kind::BevelButton, "BevelButton2", "Reset", 32, 116, 68, 31, {}, 0, kBevel, nullptr, {"Action"}},
      }};
  return design;
}

// Same order as the field list in Problem, so m[B] reads b1 and m[C] reads c2.
enum { A, B, C, D };

// a x b = c x d: the product first, then the quotient.
const MeasureProblem& Problem() {
  // Each unknown is the product of the other pair divided by its own partner: with a = 2, b = 6
  // and c = 3, d = (2 x 6) / 3 = 4.
  static const MeasureProblem problem = {
      {"a1", "b1", "c2", "d2"},
      "There must be one missing value",
      {
          {D, "d2", [](const Measures& m) { return (m[A] * m[B]) / m[C]; }},
          {C, "c2", [](const Measures& m) { return (m[A] * m[B]) / m[D]; }},
          {B, "b1", [](const Measures& m) { return (m[C] * m[D]) / m[A]; }},
          {A, "a1", [](const Measures& m) { return (m[C] * m[D]) / m[B]; }},
      }};
  return problem;
}
}  // namespace

segmentarc::segmentarc() : calc::MeasureWindow(Design()) {
  const std::vector<std::string> resetFields = {"a1", "b1", "c2", "d2"};
  Handle("PushButton1_Action", [this] { SolveMissingMeasure(Problem()); });
  UseResetButton("BevelButton1", resetFields);
  // BevelButton2 is the Reset button in view, beside the formula, and it empties the same four
  // fields as BevelButton1.
  UseResetButton("BevelButton2", resetFields);
  UseWindowMenu(resetFields);
}

}  // namespace circles

namespace win {
circles::segmentarc& segmentarc() { return plat::Implicit<circles::segmentarc>(); }
}  // namespace win
