/*
 * Lays out the 2D distance window and leaves the arithmetic to DistanceWindow, giving it the four
 * coordinate fields and the result field by name; Design builds the layout once, on its first
 * call, and returns the same object every time.
 */
#include "topics/coordinate/distance2d.h"

#include "calc/design_kit.h"
#include "shell/pictures.h"

namespace coordinate {

namespace {
using plat::Kind;
using namespace calc;

const plat::Props kBracket = {{"FontSize", 35}};
// The result field is read-only with no focus ring, where the 3D window uses the kit's kResult
// instead.
const plat::Props kResultNoRing = {{"ReadOnly", true}, {"AllowFocusRing", false}};

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "distance2d",
      plat::FixedWindowProps("2D Distance Formula", 571, 233),
      {
          {Kind::TextField, "EditField1", "", 44, 59, 80, 22},
          {Kind::TextField, "EditField2", "", 150, 59, 80, 22},
          {Kind::Label, "StaticText1", "x", 74, 33, 60, 16},
          {Kind::Label, "StaticText2", "y", 188, 33, 60, 16},
          {Kind::Label, "StaticText4", "(", 13, 46, 28, 43, {}, 0, kBracket},
          {Kind::Label, "StaticText5", ")", 252, 46, 21, 42, {}, 0, kBracket},
          {Kind::Label, "StaticText3", "First Point", 109, 10, 76, 16},
          {Kind::TextField, "EditField3", "", 44, 181, 80, 22},
          {Kind::TextField, "EditField4", "", 150, 181, 80, 22},
          {Kind::Label, "StaticText6", "(", 13, 170, 28, 43, {}, 0, kBracket},
          {Kind::Label, "StaticText7", ")", 252, 170, 21, 42, {}, 0, kBracket},
          {Kind::Label, "StaticText8", ",", 133, 67, 9, 16},
          {Kind::Label, "StaticText9", ",", 133, 191, 9, 16},
          {Kind::PushButton, "PushButton1", "Calculate", 394, 131, 92, 31, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::Label, "StaticText10", "Second Point", 109, 138, 100, 16},
          {Kind::Label, "StaticText11", "x", 74, 161, 60, 16},
          {Kind::Label, "StaticText12", "y", 188, 161, 60, 16},
          {Kind::TextField, "EditField5", "", 335, 186, 209, 27, {}, 0, kResultNoRing},
          {Kind::BevelButton, "BevelButton1", "Reset", 285, 33, 63, 23, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 363, 14, 181, 64, {}, 0, {}, pictures::distance},
      }};
  return design;
}
}  // namespace

// The names go first point then second, each in x, y order, because DistanceWindow pairs the first
// half with the second half by position: EditField1 with EditField3, EditField2 with EditField4.
// For (1, 2) and (4, 6) that gives sqrt(3*3 + 4*4) = 5 units in EditField5.
distance2d::distance2d() : DistanceWindow(Design(), {"EditField1", "EditField2", "EditField3", "EditField4"}, "EditField5") {}

}  // namespace coordinate

namespace win {
coordinate::distance2d& distance2d() { return plat::Implicit<coordinate::distance2d>(); }
}  // namespace win
