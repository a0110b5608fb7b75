/*
 * Builds the Frustum window and computes the lateral surface area and the volume of a frustum of a
 * right circular cone from its two end radii and its height. The conversion panel uses the control
 * names in kPanelNames. The same object goes to SolidPanelControls when the design is built and to
 * UseSolidMembers in the constructor, so the layout and the handlers name the same controls.
 * Calculate reads the inputs, clears the results and takes pi from Pi(). It then writes both
 * values or, on refusal, empties the inputs as well as the results, and calls ApplyExportRule
 * last.
 */
#include "topics/solids/frustum1.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace solids {

namespace {
using plat::Kind;
using namespace calc;

// Every control of this window's conversion panel has its own name; the
// second page's Convert button is BevelButton3 and the third's BevelButton2.
const SolidPanelNames kPanelNames = {
    .button1 = "BevelButton1", .popup1 = "convertmenu1", .area1 = "EditField6", .areaLabel1 = "StaticText8",
    .volume1 = "EditField8", .volumeLabel1 = "StaticText7",
    .button2 = "BevelButton3", .popup2 = "standardmetric1", .area2 = "EditField12", .areaLabel2 = "StaticText12",
    .volume2 = "EditField16", .volumeLabel2 = "StaticText9",
    .button3 = "BevelButton2", .popup3 = "metricstandard1", .area3 = "EditField20", .areaLabel3 = "StaticText11",
    .volume3 = "EditField24", .volumeLabel3 = "StaticText10"};

// Built once and shared after that. The inputs, their captions and the Reset push button sit on
// the canvas in kDefaultSize. The two result fields are made read-only through their own property
// lists.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "frustum1",
      plat::FixedWindowProps("Frustum", 610, 270),
      Controls({
          {
            {Kind::Canvas, "Canvas1", "", 314, 4, 284, 265, {}, 0, {{"AllowFocus", false}}, pictures::frustum},
            {Kind::TextField, "r1", "", 492, 192, 60, 22, "Canvas1", 0, kDefaultSize},
            {Kind::TextField, "height1", "", 480, 120, 60, 22, "Canvas1", 0, kDefaultSize},
            {Kind::TextField, "r2", "", 480, 20, 60, 22, "Canvas1", 0, kDefaultSize},
            {Kind::PushButton, "PushButton3", "Reset", 343, 230, 66, 20, "Canvas1", 0, kDefaultSize, nullptr, {"Action"}},
            {Kind::Label, "StaticText1", "R1 :", 454, 192, 32, 21, "Canvas1", 0, kDefaultSize},
            {Kind::Label, "StaticText2", "R2 :", 445, 21, 32, 21, "Canvas1", 0, kDefaultSize},
            {Kind::Label, "StaticText15", "h :", 445, 121, 22, 21, "Canvas1", 0, kDefaultSize},
            {Kind::ImageWell, "ImageWell2", "", 0, 11, 309, 99, {}, 0, {}, pictures::frustumformula1},
            {Kind::TextField, "EditField2", "", 117, 165, 88, 20, {}, 0, {{"ReadOnly", true}, {"FontSize", 0}}},
            {Kind::TextField, "EditField1", "", 117, 197, 88, 20, {}, 0, {{"ReadOnly", true}, {"FontSize", 0}}},
            {Kind::Label, "StaticText4", "Surface Area :", 14, 165, 100, 20, {}, 0, kDefaultSize},
            {Kind::Label, "StaticText5", "Volume :", 43, 200, 62, 16, {}, 0, kDefaultSize},
            {Kind::PushButton, "PushButton1", "Calculate", 215, 120, 94, 33, {}, 0, {{"Default", true}, {"FontSize", 0}},
             nullptr, {"Action"}},
            {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 8, 238, 12, 12, {}, 0, {}, nullptr, {"Action"}},
            {Kind::Label, "StaticText6", "Metric/Standard Conversions", 29, 235, 179, 20},
            {Kind::TabPanel, "TabPanel1", kConversionTabs, 22, 281, 568, 124},
          },
          SolidPanelControls(31, 340, 191, kPanelNames),  // the pages of TabPanel1
          {
            {Kind::Separator, "Separator1", "", 14, 267, 584, 7},
            {Kind::GroupBox, "GroupBox1", "Pi Alternatives", 20, 113, 188, 44},
            {Kind::CheckBox, "CheckBox1", "Use 3.14", 31, 133, 80, 20, "GroupBox1", 0, {}, nullptr, {"Action"}},
            {Kind::CheckBox, "CheckBox2", "Use 22/7", 123, 133, 80, 20, "GroupBox1", 0, {}, nullptr, {"Action"}},
            {Kind::Label, "StaticText13", "sq units", 209, 165, 78, 20, {}, 0, kDefaultSize},
            {Kind::Label, "StaticText14", "cu units", 210, 197, 65, 20, {}, 0, kDefaultSize},
            {Kind::PushButton, "PushButton2", "Export Data", 207, 223, 102, 27, {}, 0, kExportButton, nullptr, {"Action"}},
          },
      })};
  return design;
}
}  // namespace

frustum1::frustum1() : calc::CalculatorWindow(Design()) {
  const std::vector<std::string> resetFields = {"EditField1", "EditField2", "r1", "r2", "height1"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  // Both checkbox names are passed explicitly. Here the second box is CheckBox2, not checkbox2 as
  // in the cone and cylinder windows.
  UsePiChoice("CheckBox1", "CheckBox2");
  // The clearing handler is bound under "filereset"; menu items are matched
  // ignoring letter case, so File > Reset runs it.
  UseSolidMembers("Frustum", resetFields, "PushButton3", kPanelNames);
}

// The area is the lateral surface only, without the two end discs.
void frustum1::Calculate() {
  // The inputs are read with plat::CDbl before the result fields are cleared. The order does not
  // matter, because inputs and results are separate fields.
  const double R1 = plat::CDbl(Field("r1").Text());
  const double R2 = plat::CDbl(Field("r2").Text());
  const double h = plat::CDbl(Field("height1").Text());
  Field("EditField1").SetText("");
  Field("EditField2").SetText("");
  const double p = Pi();
  // All three values must be above zero, and a NaN counts as a failure. With R1 = 3, R2 = 6 and h
  // = 4, a is 9 pi, the slant s is sqrt(9 + 16) = 5, and the area is 45 pi.
  if (R1 > 0 && R2 > 0 && h > 0) {
    const double a = p * (R1 + R2);
    const double s = std::sqrt(((R1 - R2) * (R1 - R2)) + (h * h));
    const double area = a * s;
    // The volume is pi/3 x h x (R1 squared + R2 squared + R1 x R2). The same inputs give 4 x (9 +
    // 36 + 18) / 3 = 84, so the volume is 84 pi.
    const double volume = ((p / 3) * h) * (((R1 * R1) + (R2 * R2)) + (R1 * R2));
    WriteResults({{"EditField2", area}, {"EditField1", volume}});
  } else {
    plat::MsgBox("The values of the radii and height must be greater than zero.");
    // Unlike the cone, cylinder and prism windows, a refusal here also empties the three inputs,
    // not only the results.
    for (const char* field : {"EditField1", "EditField2", "r1", "r2", "height1"}) Field(field).SetText("");
  }
  // Runs on both paths, after the fields have been written or emptied.
  ApplyExportRule();
}

}  // namespace solids

namespace win {
solids::frustum1& frustum1() { return plat::Implicit<solids::frustum1>(); }
}  // namespace win
