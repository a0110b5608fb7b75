/*
 * The Pythagorean theorem window. Calculate refuses when all three sides are given. Otherwise it
 * hands the work to SolveMissingSide, which picks the one missing side, empties its field and
 * computes it. Calculate then writes that side only when the result is a right triangle. The Reset
 * button and the window menu use the same list of fields.
 */
#include "topics/triangles/pyth.h"

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"
#include "topics/triangles/sides.h"

namespace triangles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "pyth",
      plat::FixedWindowProps("Pythagorean Theorem", 558, 363),
      {
          {Kind::Canvas, "Canvas1", "", 164, 9, 367, 315, {}, 0, {{"AllowFocus", false}}, pictures::pythimage},
          {Kind::TextField, "b1", "", 354, 302, 80, 22, "Canvas1"},
          {Kind::TextField, "a1", "", 201, 161, 80, 22, "Canvas1"},
          {Kind::TextField, "c1", "", 354, 125, 80, 22, "Canvas1"},
          {Kind::Label, "StaticText1", "a :", 171, 162, 18, 20, "Canvas1"},
          {Kind::Label, "StaticText2", "b :", 322, 303, 18, 20, "Canvas1"},
          {Kind::Label, "StaticText5", "c", 385, 100, 18, 20, "Canvas1"},
          {Kind::BevelButton, "BevelButton1", "Reset", 44, 152, 77, 29, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::PushButton, "PushButton1", "Calculate", 26, 256, 113, 42, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::Label, "StaticText4", "Formula", 62, 14, 59, 20},
          {Kind::ImageWell, "ImageWell1", "", 14, 39, 138, 63, {}, 0, {}, pictures::pythformula},
      }};
  return design;
}
}  // namespace

pyth::pyth() : calc::CalculatorWindow(Design()) {
  // One list serves both the Reset button and the window menu.
  const std::vector<std::string> resetFields = {"a1", "b1", "c1"};
  UseResetButton("BevelButton1", resetFields);
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseWindowMenu(resetFields);
}

void pyth::Calculate() {
  const double a = plat::Val(Field("a1").Text());
  const double b = plat::Val(Field("b1").Text());
  const double c = plat::Val(Field("c1").Text());
  // With every side given there is nothing to solve, so no field changes.
  if (a > 0 && b > 0 && c > 0) {
    plat::MsgBox("You must have at least one missing value");
    return;
  }
  // Legs of 3 and 4 with c empty give c1 = 5, and right holds.
  const MissingSide side = SolveMissingSide(*this);
  if (!side.field) return;  // two or three sides missing, or a negative side
  // For example b = 5 and c = 5 give a leg of 0, and since b ≥ c the check fails.
  if (!side.right) {
    plat::MsgBox("This is not a right triangle");
    return;
  }
  WriteResults({{side.field, side.value}});
}

}  // namespace triangles

namespace win {
// Gives the implicit instance that plat::Implicit supplies for this class.
triangles::pyth& pyth() { return plat::Implicit<triangles::pyth>(); }
}  // namespace win
