/*
 * The torus window works out a torus's volume and surface area from two radii typed over its
 * side-view picture. Design builds the layout once, and the constructor hands it to
 * CalculatorWindow, routes PushButton1's action to Calculate, turns on the pi choice and gives
 * UseSolidMembers the two radius fields and both results with the Reset button BevelButton13.
 * Calculate checks the radii in turn, then writes the results or a message, and always ends with
 * ApplyExportRule.
 */
#include "topics/solids/torus1.h"

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace solids {

namespace {
using plat::Kind;
using namespace calc;

// The second page's "Surface Area :" label is StaticText1 on this window.
const SolidPanelNames kPanelNames = {.areaLabel2 = "StaticText1"};

// kPanelNames goes both to SolidPanelControls here and to UseSolidMembers in the constructor, so
// both get the same second-page area-label name.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "torus1",
      plat::FixedWindowProps("Torus", 625, 380),
      Controls({
          {
            {Kind::Canvas, "Canvas1", "", 13, 201, 445, 158, {}, 0, {{"AllowFocus", false}}, pictures::torusimageside},
            {Kind::TextField, "EditField3", "", 282, 283, 80, 22, "Canvas1"},
            {Kind::TextField, "theradius", "", 400, 239, 55, 22, "Canvas1"},
            {Kind::TextField, "EditField1", "", 442, 101, 104, 22, {}, 0, kResult},
            {Kind::TextField, "EditField2", "", 442, 160, 104, 22, {}, 0, kResult},
            {Kind::Label, "StaticText4", "Volume", 442, 74, 102, 23, {}, 0, kCentred},
            {Kind::Label, "StaticText5", "Surface Area", 435, 135, 115, 21, {}, 0, kCentred},
            {Kind::PushButton, "PushButton1", "Calculate", 477, 207, 129, 35, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
            {Kind::BevelButton, "BevelButton13", "Reset", 504, 325, 75, 25, {}, 0, kBevel, nullptr, {"Action"}},
            {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 7, 364, 12, 12, {}, 0, {}, nullptr, {"Action"}},
            {Kind::TabPanel, "TabPanel1", kConversionTabs, 31, 394, 568, 124},
          },
          SolidPanelControls(40, 453, 191, kPanelNames),  // the pages of TabPanel1
          {
            {Kind::Separator, "Separator1", "", -1, 388, 626, 3},
            {Kind::ImageWell, "ImageWell1", "", 5, 27, 202, 136, {}, 0, {}, pictures::torusformula},
            {Kind::Label, "StaticText2", "Formulas", 79, 6, 77, 20},
            {Kind::ImageWell, "ImageWell2", "", 216, 6, 207, 181, {}, 0, {}, pictures::torus3d},
            {Kind::CheckBox, "checkbox2", "Use 22/7", 477, 51, 80, 20, {}, 0, {}, nullptr, {"Action"}},
            {Kind::CheckBox, "CheckBox1", "Use 3.14", 477, 24, 80, 20, {}, 0, {}, nullptr, {"Action"}},
            {Kind::GroupBox, "GroupBox1", "Pi Alternatives", 460, 6, 119, 65},
            {Kind::Label, "StaticText9", "Metric/Standard Conversions", 27, 362, 179, 20},
            {Kind::Label, "StaticText18", "cu units", 555, 101, 74, 20, {}, 0, kDefaultSize},
            {Kind::Label, "StaticText19", "sq units", 556, 160, 75, 20, {}, 0, kDefaultSize},
            {Kind::PushButton, "PushButton2", "Export Data", 482, 262, 120, 33, {}, 0, kExportButton, nullptr, {"Action"}},
            {Kind::Label, "StaticText20", "Side View", 56, 170, 100, 20, {}, 0, {{"FontSize", 0}, {"TextAlignment", 2}}},
          },
      })};
  return design;
}
}  // namespace

torus1::torus1() : calc::CalculatorWindow(Design()) {
  const std::vector<std::string> resetFields = {"theradius", "EditField1", "EditField2", "EditField3"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UsePiChoice();
  UseSolidMembers("Torus", resetFields, "BevelButton13", kPanelNames);
}

// R is the radius of the torus (its centre to the centre of the rotated
// circle) and r the radius of the rotated circle. Nothing is emptied first:
// a radius of the circle that is not below R leaves the old results.
void torus1::Calculate() {
  const double R = plat::CDbl(Field("EditField3").Text());
  const double r = plat::CDbl(Field("theradius").Text());
  const double pi = Pi();
  // Only negatives are refused here, and they empty both radii and both results. A zero passes on,
  // so R = 0 with r = 0 is refused by the next test, while R = 5 with r = 0 writes 0 for both
  // results.
  if (R < 0 || r < 0) {
    plat::MsgBox("The values entered must be greater than zero.");
    for (const char* field : {"EditField3", "theradius", "EditField1", "EditField2"}) Field(field).SetText("");
  } else if (r >= R) {
    plat::MsgBox("The size of the radius of the rotated circle cannot exceed or equal the radius of the torus.");
  } else {
    // With R = 5 and r = 1, pi squared is about 9.8696, so the area is 4 times 9.8696 times 5
    // times 1, about 197.39, and the volume 2 times 9.8696 times 5 times 1, about 98.70.
    const double area = ((4 * (pi * pi)) * R) * r;
    const double volume = ((2 * (pi * pi)) * R) * (r * r);
    // The volume goes to EditField1 and the area to EditField2, under the Volume and Surface Area
    // labels.
    WriteResults({{"EditField1", volume}, {"EditField2", area}});
  }
  ApplyExportRule();
}

}  // namespace solids

namespace win {
solids::torus1& torus1() { return plat::Implicit<solids::torus1>(); }
}  // namespace win
