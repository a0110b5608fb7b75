/*
 * Builds the circle window and derives the circle's measures from one known measure, chosen by two
 * check boxes. Calculate reads the boxes and sends control to FromRadius, FromCircumference or
 * FromArea. Each of these empties the two fields it will fill, reads the known field, and refuses
 * a value that is not greater than 0 with a message; otherwise it writes the other two measures.
 * The value of pi comes from the base window's Pi, set up by UsePiChoice, and every press ends
 * with the export rule. The conversion panel works on the circumference and area fields.
 */
#include "topics/plane/circle1.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace plane {

namespace {
using plat::Kind;
using namespace calc;

// The radius field and its label sit on the canvas that shows the circle picture. The three
// conversion pages each hold their own Convert button, popup menu and two result fields, placed by
// page number.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "circle1",
      plat::FixedWindowProps("Circle", 620, 215),
      {
          {Kind::Canvas, "Canvas1", "", 202, 10, 194, 192, {}, 0, {{"AllowFocus", false}}, pictures::circleimage},
          {Kind::TextField, "radius", "", 303, 112, 80, 22, "Canvas1"},
          {Kind::Label, "StaticText23", "Radius :", 241, 115, 50, 16, "Canvas1"},
          {Kind::TextField, "circlearea", "", 413, 133, 114, 22},
          {Kind::PushButton, "PushButton1", "Calculate", 404, 168, 95, 28, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::Label, "StaticText2", "Area", 419, 115, 108, 16, {}, 0, kCentred},
          {Kind::Label, "StaticText3", "Circumference", 404, 60, 133, 16, {}, 0, kCentred},
          {Kind::TextField, "EditField1", "", 413, 80, 114, 23},
          {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 4, 196, 12, 12, {}, 0, {}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton13", "Reset", 129, 158, 65, 22, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::TabPanel, "TabPanel1", kConversionTabs, 22, 232, 568, 124},
          {Kind::BevelButton, "BevelButton1", "Convert", 31, 291, 90, 22, "TabPanel1", 1, kBevel, nullptr, {"Action"}},
          {Kind::TextField, "EditField4", "", 379, 278, 191, 22, "TabPanel1", 1, kResult},
          {Kind::Label, "StaticText11", "Area :", 329, 313, 39, 16, "TabPanel1", 1},
          {Kind::TextField, "EditField8", "", 379, 312, 191, 22, "TabPanel1", 1, kResult},
          {Kind::Label, "StaticText22", "Circumference :", 273, 281, 95, 16, "TabPanel1", 1},
          {Kind::TextField, "EditField12", "", 379, 278, 191, 22, "TabPanel1", 2, kResult},
          {Kind::Label, "StaticText17", "Area :", 329, 313, 43, 16, "TabPanel1", 2},
          {Kind::TextField, "EditField16", "", 379, 312, 191, 22, "TabPanel1", 2, kResult},
          {Kind::BevelButton, "BevelButton9", "Convert", 31, 291, 90, 22, "TabPanel1", 3, kBevel, nullptr, {"Action"}},
          {Kind::TextField, "EditField20", "", 379, 278, 191, 22, "TabPanel1", 3, kResult},
          {Kind::TextField, "EditField24", "", 379, 312, 191, 22, "TabPanel1", 3, kResult},
          {Kind::PopupMenu, "convertmenu", kStandardRows, 129, 293, 132, 20, "TabPanel1", 1},
          {Kind::PopupMenu, "standardmetric", kStandardMetricRows, 129, 293, 132, 20, "TabPanel1", 2},
          {Kind::Label, "StaticText5", "Circumference :", 273, 279, 95, 20, "TabPanel1", 2},
          {Kind::BevelButton, "BevelButton2", "Convert", 31, 291, 90, 22, "TabPanel1", 2, kBevel, nullptr, {"Action"}},
          {Kind::PopupMenu, "metricstandard", kMetricStandardRows, 129, 292, 130, 22, "TabPanel1", 3},
          {Kind::Label, "StaticText4", "Area :", 329, 313, 43, 16, "TabPanel1", 3},
          {Kind::Label, "StaticText6", "Circumference :", 273, 279, 95, 20, "TabPanel1", 3},
          {Kind::Separator, "Separator1", "", 8, 214, 582, 4},
          {Kind::ImageWell, "ImageWell1", "", 4, 20, 190, 102, {}, 0, {}, pictures::circleformulas},
          {Kind::Label, "StaticText7", "Formulas", 74, -1, 78, 20},
          {Kind::CheckBox, "checkbox2", "Use 22/7", 22, 168, 80, 20, {}, 0, {}, nullptr, {"Action"}},
          {Kind::CheckBox, "CheckBox1", "Use 3.14", 22, 141, 80, 20, {}, 0, {}, nullptr, {"Action"}},
          {Kind::GroupBox, "GroupBox1", "Pi Alternatives", 8, 123, 109, 65},
          {Kind::Label, "StaticText9", "Metric/Standard Conversions", 20, 192, 179, 20},
          {Kind::CheckBox, "CheckBox3", "Circumference is known", 413, 4, 180, 20, {}, 0, kDefaultSize, nullptr,
           {"Action", "MouseDown"}},
          {Kind::CheckBox, "CheckBox4", "Area is known", 413, 28, 179, 20, {}, 0, kDefaultSize, nullptr,
           {"Action", "MouseDown"}},
          {Kind::Label, "StaticText18", "units", 534, 80, 66, 20, {}, 0, kDefaultSize},
          {Kind::Label, "StaticText19", "sq units", 532, 133, 100, 20, {}, 0, kDefaultSize},
          {Kind::PushButton, "PushButton2", "Export Area", 505, 168, 105, 28, {}, 0, kExportButton, nullptr, {"Action"}},
      }};
  return design;
}

// Each suffix carries its own leading space to part it from the number; the radius is written with
// no suffix.
constexpr const char* kUnits = " units";
constexpr const char* kSquareUnits = " square units";
}  // namespace

circle1::circle1() : calc::CalculatorWindow(Design()) {
  // Only the three measure fields are reset; the conversion results keep their texts.
  const std::vector<std::string> resetFields = {"circlearea", "radius", "EditField1"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseDisclosure(150);
  UseResetButton("BevelButton13", resetFields);
  // The conversion panel is given the circumference field as its length and circlearea as its
  // area.
  UseConversionPanel(calc::LengthAreaConversions("EditField1", "circlearea"));
  UsePiChoice();
  // "Circumference is known" and "Area is known": at most one is set. A press
  // of the mouse on either, before the box changes, empties the two fields
  // that the box's mode computes, also when the click clears the box; the
  // known measure's own field keeps its text.
  UseExclusiveBoxes("CheckBox3", "CheckBox4");
  Handle("CheckBox3_MouseDown", [this](const plat::EventArgs&) {
    Field("radius").SetText("");
    Field("circlearea").SetText("");
    return false;  // the click goes on to the box
  });
  Handle("CheckBox4_MouseDown", [this](const plat::EventArgs&) {
    Field("EditField1").SetText("");
    Field("radius").SetText("");
    return false;
  });
  // Export is tied to circlearea, the field all three paths either read or write.
  UsePlaneExport("Circle", "circlearea");
  UseWindowMenu(resetFields);
}

void circle1::Calculate() {
  // Pi is read once per press and passed down, so the chosen path uses a single value throughout.
  const double pi = Pi();
  const bool circumferenceKnown = Ctl<plat::CheckBox>("CheckBox3").Value();
  // Neither box set means the radius is known. The circumference box wins whenever it is set; the
  // area path runs only when the area box alone is set.
  if (!circumferenceKnown && !Ctl<plat::CheckBox>("CheckBox4").Value())
    FromRadius(pi);
  else if (circumferenceKnown)
    FromCircumference(pi);
  else
    FromArea(pi);
  ApplyExportRule();
}

void circle1::FromRadius(double pi) {
  Field("EditField1").SetText("");
  Field("circlearea").SetText("");
  const double r = plat::Val(Field("radius").Text());
  // The negated test refuses 0, negative values and NaN alike, and leaves the two emptied fields
  // empty.
  if (!(r > 0)) {
    plat::MsgBox("Not enough Information");
    return;
  }
  // Example: radius 2 gives area 4 pi and circumference 4 pi, both about 12.566.
  const double area = r * pi * r;
  const double circumference = 2 * pi * r;
  WriteResults({{"circlearea", area, kSquareUnits}, {"EditField1", circumference, kUnits}});
}

void circle1::FromCircumference(double pi) {
  Field("circlearea").SetText("");
  Field("radius").SetText("");
  const double circumference = plat::CDbl(Field("EditField1").Text());
  if (!(circumference > 0)) {
    plat::MsgBox("Not enough information");
    return;
  }
  // Example: circumference 10 gives r = 10 / (2 pi), about 1.5915, and area about 7.9577.
  const double r = circumference / (2 * pi);
  const double area = pi * r * r;
  WriteResults({{"circlearea", area, kSquareUnits}, {"radius", r}});
}

void circle1::FromArea(double pi) {
  Field("radius").SetText("");
  Field("EditField1").SetText("");
  const double area = plat::CDbl(Field("circlearea").Text());
  if (!(area > 0)) {
    plat::MsgBox("Not enough information");
    return;
  }
  // Example: area 9 gives r = sqrt(9 / pi), about 1.6926, and circumference about 10.635.
  const double r = std::sqrt(area / pi);
  const double circumference = pi * 2 * r;
  WriteResults({{"EditField1", circumference, kUnits}, {"radius", r}});
}

}  // namespace plane

namespace win {
// Returns the window instance that plat::Implicit supplies for this type.
plane::circle1& circle1() { return plat::Implicit<plane::circle1>(); }
}  // namespace win
