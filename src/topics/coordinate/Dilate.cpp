/*
 * Dilates a point about a centre by a scale factor typed as a fraction, and fills the procedure
 * steps beside the image. Calculate reads the six inputs, lets NormaliseFraction settle the
 * fraction, and refuses a zero numerator. Otherwise it hands everything to Dilation, which writes
 * the distance, vertical distance, angle, scaled distance and both components to the step fields,
 * and the image to xprime and yprime. Calculate then copies the image into the last step group, so
 * that group always matches the result fields.
 */
#include "topics/coordinate/Dilate.h"

#include <algorithm>
#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "topics/coordinate/diagram.h"

namespace coordinate {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "Dilate",
      plat::FixedWindowProps("Dilation", 457, 163),
      {
          {Kind::GroupBox, "GroupBox1", "Coordinate to Dilate", 4, 6, 207, 67},
          {Kind::TextField, "dilatex", "", 36, 36, 60, 22, "GroupBox1"},
          {Kind::TextField, "dilatey", "", 145, 36, 60, 22, "GroupBox1"},
          {Kind::Label, "StaticText1", "x:", 14, 36, 15, 20, "GroupBox1"},
          {Kind::Label, "StaticText2", "y:", 115, 36, 24, 20, "GroupBox1"},
          {Kind::GroupBox, "GroupBox2", "Center of the Dilation", 4, 77, 207, 59},
          {Kind::TextField, "centerx", "", 36, 108, 60, 22, "GroupBox2"},
          {Kind::TextField, "centery", "", 145, 108, 60, 22, "GroupBox2"},
          {Kind::Label, "StaticText3", "x:", 14, 108, 15, 22, "GroupBox2"},
          {Kind::Label, "StaticText4", "y:", 115, 108, 24, 20, "GroupBox2"},
          {Kind::GroupBox, "GroupBox3", "Scale Factor", 217, 6, 109, 130},
          {Kind::TextField, "numerator", "", 243, 43, 61, 22, "GroupBox3"},
          {Kind::Separator, "Separator1", "", 233, 77, 83, 4, "GroupBox3"},
          {Kind::TextField, "denominator", "", 243, 93, 61, 22, "GroupBox3"},
          {Kind::PushButton, "PushButton1", "Dilate", 381, 116, 69, 20, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::GroupBox, "GroupBox4", "Dilated Point", 334, 6, 116, 98},
          {Kind::TextField, "xprime", "", 373, 28, 61, 22, "GroupBox4"},
          {Kind::TextField, "yprime", "", 373, 66, 61, 22, "GroupBox4"},
          {Kind::Label, "StaticText5", "x' :", 344, 29, 24, 20, "GroupBox4"},
          {Kind::Label, "StaticText6", "y' :", 344, 67, 24, 20, "GroupBox4"},
          {Kind::BevelButton, "BevelButton1", "Reset", 334, 114, 41, 22, {}, 0, kBevel, nullptr, {"Action"}},
          // The procedure area, below the window's first height. The step
          // fields lie on the window inside their boxes' frames.
          {Kind::TextField, "EditField1", "", 223, 193, 80, 22},
          {Kind::TextField, "EditField2", "", 223, 362, 80, 22},
          {Kind::TextField, "EditField3", "", 109, 419, 80, 22},
          {Kind::TextField, "EditField4", "", 223, 306, 80, 22},
          {Kind::GroupBox, "GroupBox5", "Step One - Find the distance between the two points", 20, 172, 408, 54},
          {Kind::Label, "StaticText7", "Distance Formula Result :", 50, 193, 153, 21, "GroupBox5"},
          {Kind::TextField, "translatedpoint", "", 223, 252, 80, 22},
          {Kind::GroupBox, "GroupBox6", "Step Two - Find translated y component", 20, 233, 297, 46},
          {Kind::Label, "StaticText8", "Horizontal component:", 36, 253, 161, 21, "GroupBox6"},
          {Kind::GroupBox, "GroupBox7", "Step Three - Use Sine to find the angle between the two points", 20, 286, 408, 47},
          {Kind::Label, "StaticText9", "Angle :", 145, 307, 74, 21, "GroupBox7"},
          {Kind::GroupBox, "GroupBox8", "Step Four - Find the scaled distance between the points", 20, 340, 408, 49},
          {Kind::Label, "StaticText10", "Scaled Distance:", 94, 363, 117, 20, "GroupBox8"},
          {Kind::TextField, "EditField5", "", 281, 419, 80, 22},
          {Kind::GroupBox, "GroupBox9", "Step Five - Use Trigonometry to find the translation components", 20, 395, 408,
           56},
          {Kind::Label, "StaticText11", "Horizontal:", 28, 419, 82, 21, "GroupBox9"},
          {Kind::Label, "StaticText12", "Vertical:", 201, 419, 73, 21, "GroupBox9"},
          {Kind::GroupBox, "GroupBox10", "If scale factor is negative, use midpoint formula to rotate", 20, 453, 408, 59},
          {Kind::TextField, "EditField6", "", 73, 483, 101, 22, "GroupBox10"},
          {Kind::TextField, "EditField7", "", 260, 482, 101, 23, "GroupBox10"},
          {Kind::Label, "StaticText14", "x' :", 44, 484, 24, 20, "GroupBox10"},
          {Kind::Label, "StaticText15", "y' :", 231, 483, 24, 20, "GroupBox10"},
          {Kind::BevelButton, "BevelButton2", "View Diagram", 329, 252, 99, 22, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 4, 144, 12, 12, {}, 0, {}, nullptr, {"Action"}},
          {Kind::Label, "StaticText13", "View the procedure for dilating a point around a center", 20, 140, 338, 20},
      }};
  return design;
}
}  // namespace

Dilate::Dilate() : calc::CalculatorWindow(Design()) {
  // Both resets empty the inputs and the image; the step fields keep the
  // last dilation.
  const std::vector<std::string> resetFields = {"dilatex",     "dilatey", "centerx", "centery",
                                                "numerator",   "denominator", "xprime",  "yprime"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseResetButton("BevelButton1", resetFields);
  // View Diagram shows the dilation diagram window; this handler passes it nothing from this
  // window.
  Handle("BevelButton2_Action", [] { win::dilatediagram().Show(); });
  UseDisclosure(360);
  UseWindowMenu(resetFields);
}

void Dilate::Calculate() {
  const double px = plat::CDbl(Field("dilatex").Text());
  const double py = plat::CDbl(Field("dilatey").Text());
  const double cx = plat::CDbl(Field("centerx").Text());
  const double cy = plat::CDbl(Field("centery").Text());
  double num = plat::CDbl(Field("numerator").Text());
  double den = plat::CDbl(Field("denominator").Text());
  // This runs before the zero test, so the test sees num as NormaliseFraction leaves it.
  NormaliseFraction("numerator", "denominator", num, den);
  // With a zero numerator the image fields are emptied, and the copy below empties the last step
  // group too. The other step fields keep their earlier values.
  if (num == 0) {
    plat::MsgBox("The scale factor cannot be equal to zero.");
    Field("xprime").SetText("");
    Field("yprime").SetText("");
  } else {
    Dilation(px, py, cx, cy, num, den);
  }
  // The last group always shows what the results show.
  Field("EditField6").SetText(Field("xprime").Text());
  Field("EditField7").SetText(Field("yprime").Text());
}

void Dilate::Dilation(double px, double py, double cx, double cy, double num, double den) {
  const double dx = cx - px;
  const double dy = cy - py;
  const double distance = std::sqrt(dx * dx + dy * dy);
  // The steps use the distance as its text reads back; an infinite distance
  // has no text and goes to WriteResults as it is, which refuses it.
  const double d = std::isfinite(distance) ? plat::CDbl(plat::Str(distance)) : distance;
  // A negative factor is dilated by its magnitude; its sign only decides the reflection at the
  // end.
  const bool negative = num < 0;
  const double n = std::abs(num);
  // The vertical distance from centre to point. It is shown as step two and used as the opposite
  // side for the sine.
  const double vd = std::abs(py - cy);
  // The scaled distance: with num = 2, den = 1 and d = 5, sd = 10.
  const double sd = (n / den) * d;

  if (d == 0) {
    // The point is the centre, or so close to it that the squares vanish:
    // no angle and no components, and the image is the centre.
    Field("EditField4").SetText("");
    Field("EditField5").SetText("");
    Field("EditField3").SetText("");
    WriteResults({{"EditField1", d}, {"translatedpoint", vd}, {"EditField2", sd}, {"xprime", cx}, {"yprime", cy}});
    return;
  }
  // The squares can underflow part-way, leaving the distance below the
  // vertical distance; the point then lies straight above or below.
  const double angle = kRadiansToDegrees * std::asin(std::min(vd / d, 1.0));
  // vc is sd x vd / d up to rounding, and hc is the other leg of the right triangle with
  // hypotenuse sd. For point (1, 1), centre (4, 5) and factor 2 / 1: d = 5, vd = 4, sd = 10, angle
  // about 53.13, vc = 8 and hc = 6.
  const double vc = std::sin(kDegreesToRadians * angle) * sd;
  const double hc = std::sqrt(sd * sd - vc * vc);
  // In each axis the image sits on the same side of the centre as the point. Here cx > px and cy >
  // py, so the image is (4 - 6, 5 - 8) = (-2, -3), which is the centre plus 2 x (point - centre).
  // An equal coordinate keeps the centre's value.
  double ix = cx > px ? cx - hc : px > cx ? cx + hc : cx;
  double iy = cy > py ? cy - vc : py > cy ? cy + vc : cy;
  // With factor -2 the same figures give (8 - (-2), 10 - (-3)) = (10, 13), which is the centre
  // minus 2 x (point - centre).
  if (negative) {  // reflected through the centre
    ix = 2 * cx - ix;
    iy = 2 * cy - iy;
  }
  // By their places in the design, EditField1 is step one, translatedpoint is step two, EditField4
  // is step three and EditField2 is step four. EditField3 and EditField5 are the horizontal and
  // vertical boxes of step five.
  WriteResults({{"EditField1", d},
                {"translatedpoint", vd},
                {"EditField4", angle},
                {"EditField2", sd},
                {"EditField5", vc},
                {"EditField3", hc},
                {"xprime", ix},
                {"yprime", iy}});
}

}  // namespace coordinate

namespace win {
// Returns the instance plat::Implicit gives for Dilate, the same way the other topic windows are
// reached.
coordinate::Dilate& Dilate() { return plat::Implicit<coordinate::Dilate>(); }
}  // namespace win
