/*
 * The sphere window works out a sphere's surface area and volume from one radius. Design builds
 * the layout once, and the constructor hands it to CalculatorWindow, routes PushButton1's action
 * to Calculate, turns on the pi choice and passes the radius and both result fields to
 * UseSolidMembers with the Reset button BevelButton13. Calculate reads the radius, then writes
 * both results or a message, and ends with ApplyExportRule.
 */
#include "topics/solids/sphere.h"

#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"
#include "calc/design_kit.h"

namespace solids {

namespace {
using plat::Kind;
using namespace calc;

// The design is a function-local static, built on the first call and returned by reference to
// every later caller. Its controls come in three groups, and the pages of TabPanel1 are made by
// SolidPanelControls without a SolidPanelNames argument.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "sphere",
      plat::FixedWindowProps("Sphere", 640, 258),
      Controls({
          {
            {Kind::Canvas, "Canvas1", "", 217, 11, 230, 233, {}, 0, {{"AllowFocus", false}}, pictures::sphere1},
            {Kind::TextField, "radius2", "", 361, 125, 55, 22, "Canvas1"},
            {Kind::Label, "StaticText31", "Radius :", 308, 128, 53, 16, "Canvas1"},
            {Kind::TextField, "EditField1", "", 456, 35, 121, 22, {}, 0, kResult},
            {Kind::TextField, "EditField2", "", 456, 104, 121, 22, {}, 0, kResult},
            {Kind::PushButton, "PushButton1", "Calculate", 480, 152, 120, 33, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
            {Kind::Label, "StaticText2", "Volume", 470, 14, 93, 21, {}, 0, kCentred},
            {Kind::Label, "StaticText3", "Surface Area", 470, 76, 93, 24, {}, 0, kCentred},
            {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 13, 239, 12, 12, {}, 0, {}, nullptr, {"Action"}},
            {Kind::BevelButton, "BevelButton13", "Reset", 150, 197, 55, 21, {}, 0, kBevel, nullptr, {"Action"}},
            {Kind::TabPanel, "TabPanel1", kConversionTabs, 28, 270, 568, 124},
          },
          SolidPanelControls(37, 329, 191),  // the pages of TabPanel1
          {
            {Kind::Separator, "Separator1", "", 0, 256, 632, 11},
            {Kind::ImageWell, "ImageWell1", "", 13, 20, 192, 148, {}, 0, {}, pictures::sphereformulas},
            {Kind::Label, "StaticText4", "Formulas", 80, 3, 100, 20},
            {Kind::CheckBox, "checkbox2", "Use 22/7", 43, 209, 80, 20, {}, 0, {}, nullptr, {"Action"}},
            {Kind::CheckBox, "CheckBox1", "Use 3.14", 43, 182, 80, 20, {}, 0, {}, nullptr, {"Action"}},
            {Kind::GroupBox, "GroupBox1", "Pi Alternatives", 13, 166, 128, 65},
            {Kind::Label, "StaticText9", "Metric/Standard Conversions", 37, 236, 179, 20},
            {Kind::Label, "StaticText18", "cu units", 580, 35, 70, 20, {}, 0, kDefaultSize},
            {Kind::Label, "StaticText19", "sq units", 582, 104, 71, 20, {}, 0, kDefaultSize},
            {Kind::PushButton, "PushButton2", "Export Data", 480, 209, 120, 35, {}, 0, kExportButton, nullptr, {"Action"}},
          },
      })};
  return design;
}

constexpr double kFourThirds = 4.0 / 3.0;  // 1.3333333333333333
}  // namespace

sphere::sphere() : calc::CalculatorWindow(Design()) {
  const std::vector<std::string> resetFields = {"radius2", "EditField1", "EditField2"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UsePiChoice();
  UseSolidMembers("Sphere", resetFields, "BevelButton13");
}

void sphere::Calculate() {
  // Both results are emptied before the radius is read, so a refused radius leaves them empty
  // rather than showing the last answers.
  Field("EditField1").SetText("");
  Field("EditField2").SetText("");
  const double pi = Pi();
  const double r = plat::Val(Field("radius2").Text());
  // A radius of 0 or below gets the message instead of results.
  if (r > 0) {
    const double area = ((4 * pi) * r) * r;
    // kFourThirds is multiplied into pi first, then r three times after. For r = 2 that is about
    // 4.18879 times 8, about 33.51, while the area for the same radius is 4 times pi times 4,
    // about 50.27.
    const double volume = (((kFourThirds * pi) * r) * r) * r;
    WriteResults({{"EditField2", area}, {"EditField1", volume}});
  } else {
    plat::MsgBox("Not enough Information");
  }
  ApplyExportRule();
}

}  // namespace solids

namespace win {
solids::sphere& sphere() { return plat::Implicit<solids::sphere>(); }
}  // namespace win
