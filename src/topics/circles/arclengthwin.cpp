/*
 * A window that computes the arc length and the sector area from a radius and an angle in degrees.
 * The constructor wires the Calculate button to Calculate and hands reset, the pi choice, the area
 * export and the window menu to the CalculatorWindow base. Calculate clears both results, reads
 * the fields, writes results only when both inputs are positive, then applies the base's export
 * rule.
 */
#include "topics/circles/arclengthwin.h"

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace circles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "arclengthwin",
      plat::FixedWindowProps("Arc Length", 664, 250),
      {
          {Kind::Canvas, "Canvas1", "", 228, 6, 234, 224, {}, 0, {{"AllowFocus", false}}, pictures::archlengthimage},
          {Kind::TextField, "radiusmeasure", "", 353, 123, 80, 22, "Canvas1"},
          {Kind::TextField, "arcanglemeasure", "", 382, 57, 80, 22, "Canvas1"},
          {Kind::Label, "StaticText1", "Radius :", 298, 124, 54, 20, "Canvas1"},
          {Kind::Label, "StaticText6", "Arc Angle", 396, 33, 66, 20, "Canvas1"},
          {Kind::PushButton, "PushButton1", "Calculate", 511, 170, 121, 26, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::TextField, "arclengthef", "", 497, 137, 78, 21, {}, 0, {{"ReadOnly", true}, {"AllowTabs", true}}},
          {Kind::Label, "StaticText3", "Arc Length", 536, 111, 72, 21},
          {Kind::Label, "StaticText4", "Area of Sector", 529, 68, 92, 21},
          {Kind::TextField, "EditField1", "", 497, 90, 78, 22, {}, 0, kResult},
          {Kind::BevelButton, "BevelButton1", "Reset", 77, 194, 79, 31, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 9, 33, 216, 139, {}, 0, {}, pictures::arclengthformulas},
          {Kind::Label, "StaticText5", "Formulas", 94, 9, 57, 20},
          {Kind::CheckBox, "checkbox2", "Use 22/7", 541, 48, 80, 20, {}, 0, {}, nullptr, {"Action"}},
          {Kind::CheckBox, "CheckBox1", "Use 3.14", 541, 21, 80, 20, {}, 0, {}, nullptr, {"Action"}},
          {Kind::GroupBox, "GroupBox1", "Pi Alternatives", 511, 5, 124, 65},
          {Kind::PushButton, "PushButton2", "Export Area", 511, 208, 121, 27, {}, 0, kExportButton, nullptr, {"Action"}},
          {Kind::Label, "StaticText7", "sq units", 581, 91, 70, 20, {}, 0, kDefaultSize},
          {Kind::Label, "StaticText8", "units", 583, 136, 68, 20, {}, 0, kDefaultSize},
      }};
  return design;
}
}  // namespace

arclengthwin::arclengthwin() : calc::CalculatorWindow(Design()) {
  // Both inputs and both results, cleared alike by the Reset button and by the window menu.
  const std::vector<std::string> resetFields = {"arcanglemeasure", "radiusmeasure", "arclengthef", "EditField1"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseResetButton("BevelButton1", resetFields);
  UsePiChoice();
  UsePlaneExport("Arc Sector", "EditField1");
  UseWindowMenu(resetFields);
}

void arclengthwin::Calculate() {
  Field("arclengthef").SetText("");
  Field("EditField1").SetText("");
  // The value of pi from the base class, read once and used in both formulas.
  const double q = Pi();
  // A warning only: the results of a larger angle are written all the same.
  if (plat::Val(Field("arcanglemeasure").Text()) > 360) plat::MsgBox("The degree of the Arc Angle cannot exceed 360");
  const double a = plat::Val(Field("arcanglemeasure").Text());
  const double r = plat::Val(Field("radiusmeasure").Text());
  // A zero or negative entry leaves both results empty, since they were cleared above. For example
  // a = 90, r = 2 and q = 3.14 give length 90/360 × 2 × 3.14 × 2 = 3.14 and area 90/360 × 3.14 × 4
  // = 3.14.
  if (a > 0 && r > 0) {
    const double length = (((a / 360) * 2) * q) * r;
    const double area = ((a / 360) * q) * (r * r);
    WriteResults({{"arclengthef", length, " units"}, {"EditField1", area, " square units"}});
  }
  // Runs whether or not results were written, so the export rule also sees the cleared area field
  // when the inputs were not both positive.
  ApplyExportRule();
}

}  // namespace circles

namespace win {
circles::arclengthwin& arclengthwin() { return plat::Implicit<circles::arclengthwin>(); }
}  // namespace win
