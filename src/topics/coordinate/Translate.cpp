/*
 * Translates a point either by horizontal and vertical components or by a distance and an angle,
 * chosen by two check boxes kept exclusive, and fills the procedure steps for the polar case. The
 * same two component fields serve both modes, and the constructor relabels them when the mode
 * changes. Calculate reads the point and both fields once and writes the rectangular sum directly.
 * For a polar translation it calls TranslatePolar, which sorts the angle with AngleCase and either
 * moves along an axis or builds the move from a sine and Pythagoras.
 */
#include "topics/coordinate/Translate.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "topics/coordinate/diagram.h"

namespace coordinate {

namespace {
using plat::Kind;
using namespace calc;

// The table is built once, on first use, and every later call returns the same object.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "Translate",
      plat::FixedWindowProps("Translation", 568, 143),
      {
          {Kind::CheckBox, "CheckBox1", "Rectangular", 27, 29, 106, 20, {}, 0, {{"Value", true}}, nullptr, {"Action"}},
          {Kind::CheckBox, "CheckBox2", "Polar", 146, 29, 58, 20, {}, 0, {}, nullptr, {"Action"}},
          // Frames only: the boxes and the point's fields lie inside them on the window.
          {Kind::GroupBox, "GroupBox1", "Type of Translation", 11, 6, 193, 50},
          {Kind::TextField, "xvalue", "", 37, 86, 60, 22},
          {Kind::TextField, "yvalue", "", 111, 86, 60, 22},
          {Kind::Label, "StaticText1", ",", 104, 91, 8, 20},
          {Kind::Label, "StaticText2", "(", 27, 87, 8, 20},
          {Kind::Label, "StaticText3", ")", 176, 87, 8, 20},
          {Kind::GroupBox, "GroupBox2", "Coordinate to Translate", 11, 61, 193, 56},
          {Kind::GroupBox, "GroupBox3", "Horizontal Component", 211, 6, 171, 50},
          {Kind::TextField, "component1", "", 286, 28, 80, 22, "GroupBox3"},
          {Kind::Label, "StaticText4", "x:", 222, 31, 61, 19, "GroupBox3"},
          {Kind::GroupBox, "GroupBox4", "Vertical Component", 211, 61, 171, 56},
          {Kind::TextField, "component2", "", 286, 85, 80, 22, "GroupBox4"},
          {Kind::Label, "StaticText5", "y:", 227, 86, 47, 20, "GroupBox4"},
          {Kind::GroupBox, "GroupBox5", "Translated Point", 388, 6, 171, 50},
          {Kind::TextField, "EditField1", "", 404, 28, 60, 22, "GroupBox5", 0, Tinted(0xF2FFD100)},
          {Kind::TextField, "EditField2", "", 476, 28, 60, 22, "GroupBox5", 0, Tinted(0xE9FFCD00)},
          {Kind::Label, "StaticText6", ",", 469, 36, 8, 20, "GroupBox5"},
          {Kind::Label, "StaticText7", "(", 394, 29, 8, 20, "GroupBox5"},
          {Kind::Label, "StaticText8", ")", 542, 29, 8, 20, "GroupBox5"},
          {Kind::PushButton, "PushButton1", "Translate", 469, 81, 82, 29, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 394, 84, 60, 22, {}, 0, kBevel, nullptr, {"Action"}},
          // The procedure area, below the window's first height.
          {Kind::GroupBox, "GroupBox6", "Procedure for Rectangular Translation", 5, 144, 554, 83},
          {Kind::Label, "StaticText9", "Translated X value = X value of Coordinate + Horizontal Component", 21, 173, 399, 20,
           "GroupBox6"},
          {Kind::Label, "StaticText10", "Translated Y value = Y value of Coordinate + Vertical Component", 21, 199, 399, 20,
           "GroupBox6"},
          {Kind::GroupBox, "GroupBox7", "Procedure for Polar Translation", 5, 239, 554, 173},
          {Kind::BevelButton, "BevelButton2", "View Diagram", 420, 278, 101, 22, "GroupBox7", 0, kBevel, nullptr, {"Action"}},
          {Kind::Label, "StaticText12", "Step Two - Use the pythagorean theorem to find the horizontal component", 27, 312,
           450, 30, "GroupBox7"},
          {Kind::TextField, "EditField3", "", 322, 278, 80, 22, "GroupBox7"},
          {Kind::TextField, "EditField4", "", 483, 316, 67, 22, "GroupBox7"},
          {Kind::TextField, "EditField5", "", 340, 368, 67, 22, "GroupBox7"},
          {Kind::TextField, "EditField6", "", 437, 368, 67, 22, "GroupBox7"},
          {Kind::Label, "StaticText15", ",", 420, 376, 8, 20, "GroupBox7"},
          {Kind::Label, "StaticText16", "(", 320, 369, 8, 20, "GroupBox7"},
          {Kind::Label, "StaticText17", ")", 523, 369, 8, 20, "GroupBox7"},
          {Kind::Label, "StaticText18", "Step One - Plug the distance and angle into the", 20, 261, 290, 20, "GroupBox7"},
          {Kind::Label, "StaticText19", "sine ratio to calculate the vertical component", 21, 287, 283, 20, "GroupBox7"},
          {Kind::Label, "StaticText11", "Step Three - Calculate the new coordinate", 27, 354, 274, 20, "GroupBox7"},
          {Kind::Label, "StaticText20", "using the rectangular translation method", 27, 376, 262, 20, "GroupBox7"},
          {Kind::Label, "StaticText14", "View the procedure for performing a translation", 29, 120, 346, 20},
          {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 11, 123, 12, 12, {}, 0, {}, nullptr, {"Action"}},
      }};
  return design;
}

// The axis and quadrant cases of a polar translation: for each, how the point
// moves by the distance d or by the components hc (horizontal) and vc
// (vertical, signed as the sine gives it).
enum class Case { Axis0, Axis90, Axis270, Axis180, Quadrant1, Quadrant2, Quadrant3, Quadrant4, None };

// Sorts an angle in degrees, within (-360, 360], into an axis or a quadrant. Negative angles count
// clockwise, so -300 is Quadrant1, -45 is Quadrant4 and -210 is Quadrant2. Anything outside that
// range gives None, and so does NaN, for which no comparison holds.
Case AngleCase(double a) {
  if (a == 0 || a == 360) return Case::Axis0;
  if (a == 90 || a == -270) return Case::Axis90;
  if (a == 270 || a == -90) return Case::Axis270;
  if (a == 180 || a == -180) return Case::Axis180;
  if ((0 < a && a < 90) || (-360 < a && a < -270)) return Case::Quadrant1;
  if ((90 < a && a < 180) || (-270 < a && a < -180)) return Case::Quadrant2;
  if ((180 < a && a < 270) || (-180 < a && a < -90)) return Case::Quadrant3;
  if ((270 < a && a < 360) || (-90 < a && a < 0)) return Case::Quadrant4;
  return Case::None;
}
}  // namespace

Translate::Translate() : calc::CalculatorWindow(Design()) {
  Handle("PushButton1_Action", [this] { Calculate(); });
  // Turning a mode on names the two components for it; turning the box
  // that is on off leaves no mode and changes no caption.
  UseExclusiveBoxes(
      "CheckBox1", "CheckBox2",
      [this] {
        Ctl<plat::GroupBox>("GroupBox3").SetCaption("Horizontal Component");
        Ctl<plat::GroupBox>("GroupBox4").SetCaption("Vertical Component");
        Ctl<plat::Label>("StaticText4").SetText("x:");
        Ctl<plat::Label>("StaticText5").SetText("y:");
      },
      [this] {
        Ctl<plat::GroupBox>("GroupBox3").SetCaption("Distance to Translate");
        Ctl<plat::GroupBox>("GroupBox4").SetCaption("Angle");
        Ctl<plat::Label>("StaticText4").SetText("Distance:");
        Ctl<plat::Label>("StaticText5").SetText("Angle:");
      });
  // The Reset button also empties the step fields; File > Reset keeps them.
  UseResetButton("BevelButton1", {"xvalue", "yvalue", "component1", "component2", "EditField1", "EditField2",
                                  "EditField3", "EditField4", "EditField5", "EditField6"});
  // View Diagram shows the translation image window; this handler passes it nothing from this
  // window.
  Handle("BevelButton2_Action", [] { win::translateimage().Show(); });
  UseDisclosure(275);
  UseWindowMenu({"xvalue", "yvalue", "component1", "component2", "EditField1", "EditField2"});
}

void Translate::Calculate() {
  const double x = plat::CDbl(Field("xvalue").Text());
  const double y = plat::CDbl(Field("yvalue").Text());
  // h and d both read component1, and v and a both read component2. Which pair is used depends
  // only on the box that is on.
  const double h = plat::CDbl(Field("component1").Text());
  const double v = plat::CDbl(Field("component2").Text());
  const double a = plat::CDbl(Field("component2").Text());
  const double d = plat::CDbl(Field("component1").Text());
  // Each box is tested on its own; if neither is on, nothing is written.
  if (Ctl<plat::CheckBox>("CheckBox1").Value()) WriteResults({{"EditField1", x + h}, {"EditField2", y + v}});
  if (Ctl<plat::CheckBox>("CheckBox2").Value()) TranslatePolar(x, y, d, a);
}

void Translate::TranslatePolar(double x, double y, double d, double a) {
  // Only the distance's magnitude is used, and it is written back so the field shows the value
  // used: -10 becomes 10.
  d = std::abs(d);
  Field("component1").SetText(plat::Str(d));
  // An angle beyond one turn either way is brought into it; fmod is exact,
  // and -360 becomes -0, the axis 0 case.
  if (a <= -360 || a > 360) a = std::fmod(a, 360.0);

  // The axis moves write only the translated point, so EditField3 to EditField6 keep whatever an
  // earlier quadrant case left in them.
  auto axis = [this](double xp, double yp) { WriteResults({{"EditField1", xp}, {"EditField2", yp}}); };
  // The sine is taken of b as it stands, not brought into one turn.
  auto quadrant = [this, x, y, d](double b, double xSign, double ySign) {
    // vc keeps the sine's sign and hc is never negative, so the x direction comes from xSign
    // alone. With d = 10 and point (0, 0), Quadrant4 at a = 300 gives vc about -8.66, hc = 5 and
    // the image (5, -8.66).
    const double vc = std::sin(kDegreesToRadians * b) * d;
    const double hc = std::sqrt(d * d - vc * vc);
    const double xp = xSign > 0 ? x + hc : x - hc;
    const double yp = ySign > 0 ? y + vc : y - vc;
    WriteResults({{"EditField3", vc},
                  {"EditField4", hc},
                  {"EditField1", xp},
                  {"EditField2", yp},
                  {"EditField5", xp},
                  {"EditField6", yp}});
  };
  // Each quadrant case picks b and the signs so the point moves d along the angle. Quadrant1 and
  // Quadrant4 use a itself with both signs positive, and the sine's own sign gives the vertical
  // direction.
  switch (AngleCase(a)) {
    // Axis0 adds d to x: at a = 0, 360 or -0, the point (2, 3) with d = 4 goes to (6, 3).
    case Case::Axis0: axis(x + d, y); break;
    case Case::Axis90: axis(x, y + d); break;
    case Case::Axis270: axis(x, y - d); break;
    case Case::Axis180: axis(x - d, y); break;
    case Case::Quadrant1: quadrant(a, +1, +1); break;
    // a = 150 gives b = 30, vc = 5 and hc about 8.66, so (0, 0) moves to (-8.66, 5). a = -210
    // gives b = 390, whose sine is also 0.5, and the same result.
    case Case::Quadrant2: quadrant(180 - a, -1, +1); break;
    // a = 210 gives b = 30, and (0, 0) moves to (-8.66, -5). a = -150 gives b = -330, whose sine
    // is 0.5, and the same point.
    case Case::Quadrant3: quadrant(a - 180, -1, -1); break;
    case Case::Quadrant4: quadrant(a, +1, +1); break;
    case Case::None: break;  // not reached: every angle in (-360, 360] has its case
  }
}

}  // namespace coordinate

namespace win {
// Returns the instance plat::Implicit gives for Translate.
coordinate::Translate& Translate() { return plat::Implicit<coordinate::Translate>(); }
}  // namespace win
