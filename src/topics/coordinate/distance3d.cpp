/*
 * Lays out the 3D distance window and hands six coordinate fields and the result field to
 * DistanceWindow, which reads, computes and writes; the layout is a static built on the first call
 * to Design.
 */
#include "topics/coordinate/distance3d.h"

#include "calc/design_kit.h"
#include "shell/pictures.h"

namespace coordinate {

namespace {
using plat::Kind;
using namespace calc;

const plat::Props kBracket = {{"FontSize", 35}};

// The labels come first in the list and the fields after; what the calculation depends on is the
// list of names passed in the constructor, not the order of controls here.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "distance3d",
      plat::FixedWindowProps("3D Distance Formula", 626, 234),
      {
          {Kind::Label, "StaticText1", "x", 66, 25, 60, 16},
          {Kind::Label, "StaticText2", "y", 180, 25, 60, 16},
          {Kind::Label, "StaticText4", "(", 5, 38, 28, 43, {}, 0, kBracket},
          {Kind::Label, "StaticText5", ")", 348, 38, 21, 42, {}, 0, kBracket},
          {Kind::Label, "StaticText3", "First Point", 158, 2, 76, 16},
          {Kind::Label, "StaticText6", "(", 5, 162, 28, 43, {}, 0, kBracket},
          {Kind::Label, "StaticText7", ")", 348, 162, 21, 42, {}, 0, kBracket},
          {Kind::Label, "StaticText10", "Second Point", 143, 130, 100, 16},
          {Kind::Label, "StaticText11", "x", 66, 153, 60, 16},
          {Kind::Label, "StaticText12", "y", 180, 153, 60, 16},
          {Kind::Label, "StaticText8", "z", 294, 25, 60, 16},
          {Kind::Label, "StaticText9", "z", 294, 153, 60, 16},
          {Kind::TextField, "EditField1", "", 30, 49, 80, 22},
          {Kind::TextField, "EditField2", "", 143, 49, 80, 22},
          {Kind::TextField, "EditField3", "", 254, 49, 80, 22},
          {Kind::TextField, "EditField4", "", 30, 175, 80, 22},
          {Kind::TextField, "EditField5", "", 143, 175, 80, 22},
          {Kind::TextField, "EditField6", "", 254, 175, 80, 22},
          {Kind::Label, "StaticText13", ",", 124, 64, 9, 16},
          {Kind::Label, "StaticText14", ",", 124, 188, 9, 16},
          {Kind::Label, "StaticText15", ",", 234, 64, 9, 16},
          {Kind::Label, "StaticText16", ",", 234, 188, 9, 16},
          {Kind::PushButton, "PushButton1", "Calculate", 469, 109, 108, 32, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::TextField, "EditField7", "", 426, 186, 184, 27, {}, 0, kResult},
          {Kind::BevelButton, "BevelButton1", "Reset", 366, 109, 63, 23, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 381, 14, 222, 64, {}, 0, {}, pictures::distance3},
      }};
  return design;
}
}  // namespace

// Six names split into two halves of three, x, y, z each, so EditField1 pairs with EditField4,
// EditField2 with EditField5 and EditField3 with EditField6; from (0, 0, 0) to (1, 2, 2) the sum
// is 1 + 4 + 4 = 9 and EditField7 shows 3 units.
distance3d::distance3d()
    : DistanceWindow(Design(), {"EditField1", "EditField2", "EditField3", "EditField4", "EditField5", "EditField6"},
                     "EditField7") {}

}  // namespace coordinate

namespace win {
// Returns the one instance plat::Implicit keeps for this class.
coordinate::distance3d& distance3d() { return plat::Implicit<coordinate::distance3d>(); }
}  // namespace win
