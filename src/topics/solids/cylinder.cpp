/*
 * Builds the Cylinder window and computes the total surface area and the volume of a right
 * circular cylinder from its radius and height. The constructor binds the Calculate button, sets
 * up the pi checkboxes through UsePiChoice and passes the reset list to UseSolidMembers. Calculate
 * clears both results and reads the inputs and pi. It then writes both values or shows a message,
 * and ends with ApplyExportRule.
 */
#include "topics/solids/cylinder.h"

#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"
#include "calc/design_kit.h"

namespace solids {

namespace {
using plat::Kind;
using namespace calc;

// Built on the first call and reused afterwards. The radius field and both captions belong to the
// canvas, while the height field has no parent even though it is placed over the figure.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "cylinder",
      plat::FixedWindowProps("Cylinder", 533, 286),
      Controls({
          {
            {Kind::Canvas, "Canvas1", "", 14, 9, 220, 244, {}, 0, {{"AllowFocus", false}}, pictures::cylinder1},
            {Kind::TextField, "cylradius", "", 143, 9, 60, 22, "Canvas1"},
            {Kind::Label, "StaticText1", "Height :", 129, 138, 51, 16, "Canvas1"},
            {Kind::Label, "StaticText23", "Radius :", 85, 11, 49, 16, "Canvas1"},
            {Kind::BevelButton, "BevelButton10", "Reset", 14, 223, 49, 20, "Canvas1", 0, kBevel, nullptr, {"Action"}},
            {Kind::TextField, "cylheight", "", 179, 135, 60, 22},
            {Kind::TextField, "EditField1", "", 359, 243, 97, 23, {}, 0, kResult},
            {Kind::TextField, "EditField2", "", 359, 214, 97, 22, {}, 0, kResult},
            {Kind::PushButton, "PushButton1", "Calculate", 395, 139, 97, 27, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
            {Kind::Label, "StaticText3", "Volume:", 284, 245, 51, 16},
            {Kind::Label, "StaticText4", "Surface Area:", 254, 214, 83, 20},
            {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 5, 268, 12, 12, {}, 0, {}, nullptr, {"Action"}},
            {Kind::TabPanel, "TabPanel1", kConversionTabs, 5, 292, 527, 124},
          },
          SolidPanelControls(14, 351, 165),  // the pages of TabPanel1
          {
            {Kind::Separator, "Separator1", "", 204, 270, 328, 12},
            {Kind::ImageWell, "ImageWell1", "", 280, 25, 206, 105, {}, 0, {}, pictures::cylinderformulas},
            {Kind::Label, "StaticText6", "Formulas", 333, 3, 100, 20, {}, 0, kCentred},
            {Kind::CheckBox, "checkbox2", "Use 22/7", 291, 177, 80, 20, {}, 0, {}, nullptr, {"Action"}},
            {Kind::CheckBox, "CheckBox1", "Use 3.14", 291, 150, 80, 20, {}, 0, {}, nullptr, {"Action"}},
            {Kind::GroupBox, "GroupBox1", "Pi Alternatives", 267, 132, 115, 69},
            {Kind::Label, "StaticText9", "Metric/Standard Conversions", 24, 265, 179, 20},
            {Kind::Label, "StaticText18", "sq units", 459, 214, 72, 20, {}, 0, kDefaultSize},
            {Kind::Label, "StaticText19", "cu units", 459, 243, 73, 20, {}, 0, kDefaultSize},
            {Kind::PushButton, "PushButton2", "Export Data", 394, 177, 101, 24, {}, 0, kExportButton, nullptr, {"Action"}},
          },
      })};
  return design;
}
}  // namespace

cylinder::cylinder() : calc::CalculatorWindow(Design()) {
  // The two inputs and both result fields are handed to UseSolidMembers together with the window's
  // name.
  const std::vector<std::string> resetFields = {"cylheight", "cylradius", "EditField1", "EditField2"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UsePiChoice();
  UseSolidMembers("Cylinder", resetFields);
}

void cylinder::Calculate() {
  Field("EditField1").SetText("");
  Field("EditField2").SetText("");
  const double r = plat::Val(Field("cylradius").Text());
  const double h = plat::Val(Field("cylheight").Text());
  // Pi() is read once, after the inputs, so a single value feeds both formulas.
  const double pi = Pi();
  // Both inputs must be above zero; a NaN fails as well, because it compares false with
  // everything.
  if (r > 0 && h > 0) {
    // Each product grows from 2 x pi, left to right; another grouping can
    // change the last bit and so the text shown.
    const double area = ((2 * pi) * r) * r + ((2 * pi) * r) * h;
    // With r = 2 and h = 3 the area is 8 pi + 12 pi = 20 pi, and the volume is pi x 2 x 2 x 3 = 12
    // pi.
    const double volume = ((pi * r) * r) * h;
    WriteResults({{"EditField2", area}, {"EditField1", volume}});
  } else {
    plat::MsgBox("Please enter positive values greater than zero.");
  }
  // Reached after either branch, with both results either newly written or left empty.
  ApplyExportRule();
}

}  // namespace solids

namespace win {
solids::cylinder& cylinder() { return plat::Implicit<solids::cylinder>(); }
}  // namespace win
