/*
 * Builds the rotation window from a static design and rotates a typed point by a typed angle in
 * degrees about a typed centre. The constructor connects the Rotate button to Rotate, and hooks
 * the Reset button, the disclosure triangle and the window menu to the base window's helpers,
 * using one list of fields to empty. Rotate empties the two result fields and reads all five
 * inputs. For the origin it writes the rotated point directly; for any other centre it also fills
 * the procedure area's four steps: translate, translate the point, rotate, translate back.
 */
#include "topics/coordinate/rotation.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "shell/pictures.h"

namespace coordinate {

namespace {
using plat::Kind;
using namespace calc;

// Returns one design, built on first use and kept from then on. Each row gives a control's kind,
// name, caption, position and size, and may add a parent, a page, properties, a picture and the
// events it raises. The two result fields share one tint, which is also made once.
const plat::WindowDesign& Design() {
  static const plat::Props kResultTint = TintedResult(0xF5FFC800);
  static const plat::WindowDesign design = {
      "rotation",
      plat::FixedWindowProps("Rotation Equation", 661, 157),
      {
          {Kind::ImageWell, "ImageWell1", "", 7, 7, 208, 79, {}, 0, {}, pictures::rotationeq},
          {Kind::TextField, "x", "", 268, 27, 80, 22},
          {Kind::TextField, "y", "", 400, 27, 80, 22},
          {Kind::TextField, "degree", "", 97, 106, 80, 22},
          {Kind::Label, "StaticText1", "x :", 234, 28, 22, 20},
          {Kind::Label, "StaticText2", "y :", 367, 28, 21, 20},
          {Kind::TextField, "centerx", "", 270, 107, 80, 22},
          {Kind::TextField, "centery", "", 402, 107, 80, 22},
          {Kind::TextField, "xprime", "", 554, 26, 80, 22, {}, 0, kResultTint},
          {Kind::TextField, "yprime", "", 554, 54, 80, 22, {}, 0, kResultTint},
          {Kind::Label, "StaticText3", "x' :", 520, 27, 22, 20},
          {Kind::Label, "StaticText4", "y' :", 521, 55, 21, 20},
          {Kind::PushButton, "PushButton1", "Rotate", 570, 101, 84, 34, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::Label, "StaticText5", "Degree:", 34, 107, 58, 20},
          {Kind::BevelButton, "BevelButton1", "Reset", 501, 108, 60, 22, {}, 0, kBevel, nullptr, {"Action"}},
          // Frames only: the fields and labels inside them belong to the window.
          {Kind::GroupBox, "GroupBox1", "Coordinate to Rotate :", 217, 7, 275, 52},
          {Kind::GroupBox, "GroupBox2", "Coordinate of Center Point :", 219, 84, 275, 51},
          {Kind::Label, "StaticText6", "x :", 236, 108, 22, 20, "GroupBox2"},
          {Kind::Label, "StaticText7", "y :", 369, 108, 21, 20, "GroupBox2"},
          {Kind::GroupBox, "GroupBox3", "Degree of Rotation", 27, 87, 166, 48},
          {Kind::GroupBox, "GroupBox4", "Rotated Coordinate", 501, 7, 153, 76},
          // The procedure area, below the window's initial height.
          {Kind::GroupBox, "GroupBox5", "Step One - Translate the Center Point to the Origin", 14, 166, 359, 73},
          {Kind::TextField, "hor1", "", 117, 201, 80, 22, "GroupBox5"},
          {Kind::TextField, "ver1", "", 279, 201, 80, 22, "GroupBox5"},
          {Kind::Label, "StaticText8", "Horizontal:", 31, 202, 79, 21, "GroupBox5"},
          {Kind::Label, "StaticText9", "Vertical:", 209, 202, 62, 21, "GroupBox5"},
          {Kind::GroupBox, "GroupBox6", "Step Two - Translate the Coordinate", 376, 166, 278, 73},
          {Kind::TextField, "EditField1", "", 412, 202, 80, 22, "GroupBox6"},
          {Kind::TextField, "EditField2", "", 545, 202, 80, 22, "GroupBox6"},
          {Kind::Label, "StaticText10", "x :", 385, 203, 22, 20, "GroupBox6"},
          {Kind::Label, "StaticText11", "y :", 518, 203, 21, 20, "GroupBox6"},
          {Kind::GroupBox, "GroupBox7", "Step Three - Rotate the Coordinate around the Origin", 14, 245, 359, 72},
          {Kind::TextField, "EditField3", "", 107, 279, 80, 22, "GroupBox7"},
          {Kind::TextField, "EditField4", "", 240, 279, 80, 22, "GroupBox7"},
          {Kind::Label, "StaticText12", "x :", 80, 280, 22, 20, "GroupBox7"},
          {Kind::Label, "StaticText13", "y :", 213, 280, 21, 20, "GroupBox7"},
          {Kind::GroupBox, "GroupBox8", "Step Four - Translate the point back", 376, 245, 278, 72},
          {Kind::TextField, "EditField5", "", 419, 275, 80, 22, "GroupBox8"},
          {Kind::TextField, "EditField6", "", 552, 275, 80, 22, "GroupBox8"},
          {Kind::Label, "StaticText15", "x' :", 392, 276, 22, 20, "GroupBox8"},
          {Kind::Label, "StaticText16", "y' :", 525, 276, 21, 20, "GroupBox8"},
          {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 7, 142, 12, 14, {}, 0, {}, nullptr, {"Action"}},
          {Kind::Label, "StaticText14", "Procedure for Rotation around Arbitrary Point", 27, 139, 281, 20},
          {Kind::Separator, "Separator1", "", 302, 142, 356, 14},
      }};
  return design;
}
}  // namespace

rotation::rotation() : calc::CalculatorWindow(Design()) {
  // Both resets empty the point, the angle, the centre and the result; the
  // step fields keep their texts.
  const std::vector<std::string> resetFields = {"x", "xprime", "y", "yprime", "degree", "centerx", "centery"};
  // The handler key joins the button's name to the Action event that its design row declares.
  Handle("PushButton1_Action", [this] { Rotate(); });
  // The same list feeds the button and the window menu, so the two resets cannot drift apart.
  UseResetButton("BevelButton1", resetFields);
  // The disclosure triangle shows and hides the procedure area through the base window's helper.
  UseDisclosure(175);
  UseWindowMenu(resetFields);
}

void rotation::Rotate() {
  // Only the two result fields are emptied here; the eight step fields are left alone.
  Field("xprime").SetText("");
  Field("yprime").SetText("");
  const double x = plat::CDbl(Field("x").Text());
  const double y = plat::CDbl(Field("y").Text());
  const double a = plat::CDbl(Field("degree").Text());
  const double cx = plat::CDbl(Field("centerx").Text());
  const double cy = plat::CDbl(Field("centery").Text());
  // The angle goes into the sine and cosine as typed, neither checked nor
  // brought into one turn.
  const double t = a * kDegreesToRadians;
  // The sine and cosine are computed once and shared by both paths below.
  const double s = std::sin(t);
  const double c = std::cos(t);
  // The origin test is exact: only a centre of exactly (0, 0) takes the short path, while any
  // other centre, however small, fills the steps.
  if (cx == 0 && cy == 0) {
    // About the origin the steps are not needed: they keep what they show.
    WriteResults({{"xprime", x * c - y * s}, {"yprime", x * s + y * c}});
    return;
  }
  // About a centre: move the centre to the origin, rotate, move back.
  const double dx = x - cx;
  const double dy = y - cy;
  // With s = 1 and c = 0, the point (3, 1) about centre (1, 1) gives dx 2 and dy 0, then rx 0 and
  // ry 2, and finally xp 1 and yp 3.
  const double rx = dx * c - dy * s;
  const double ry = dx * s + dy * c;
  const double xp = rx + cx;
  const double yp = ry + cy;
  // Step one shows the translation as the negated centre. Step two shows the moved point, step
  // three the rotated point, and step four the point moved back, which equals the result.
  WriteResults({{"hor1", -cx},
                {"ver1", -cy},
                {"EditField1", dx},
                {"EditField2", dy},
                {"EditField3", rx},
                {"EditField4", ry},
                {"EditField5", xp},
                {"EditField6", yp},
                {"xprime", xp},
                {"yprime", yp}});
}

}  // namespace coordinate

namespace win {
// Returns the window instance that plat::Implicit supplies for this type.
coordinate::rotation& rotation() { return plat::Implicit<coordinate::rotation>(); }
}  // namespace win
