/*
 * Builds the Cone window and computes the volume and the total surface area of a right circular
 * cone from its base radius and height. The constructor binds the Calculate button and an Open
 * handler that empties the volume field, sets up the pi checkboxes through UsePiChoice, and passes
 * the reset list to UseSolidMembers. Calculate clears both results and reads pi once from Pi(), so
 * both formulas use the same value. It then writes both values or shows a message, and calls
 * ApplyExportRule last.
 */
#include "topics/solids/cone.h"

#include <cmath>

#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"
#include "calc/design_kit.h"

namespace solids {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "Cone",
      plat::FixedWindowProps("Cone", 658, 325),
      Controls({
          {
            {Kind::Canvas, "Canvas1", "", 253, 7, 201, 307, {}, 0, {{"AllowFocus", false}}, pictures::cone1},
            {Kind::TextField, "coneradius", "", 379, 276, 60, 22, "Canvas1"},
            {Kind::TextField, "coneheight", "", 353, 182, 60, 22, "Canvas1"},
            {Kind::BevelButton, "BevelButton10", "Reset", 267, 32, 56, 21, "Canvas1", 0, kBevel, nullptr, {"Action"}},
            {Kind::Label, "StaticText1", "Radius :", 324, 279, 54, 16, "Canvas1"},
            {Kind::Label, "StaticText23", "Height :", 297, 183, 48, 19, "Canvas1"},
            {Kind::TextField, "EditField1", "", 466, 113, 105, 22, {}, 0, kResult, nullptr, {"Open"}},
            {Kind::TextField, "EditField2", "", 466, 171, 105, 24, {}, 0, kResult},
            {Kind::PushButton, "PushButton1", "Calculate", 501, 214, 115, 36, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
            {Kind::Label, "StaticText3", "Volume", 490, 90, 57, 19, {}, 0, kCentred},
            {Kind::Label, "StaticText4", "Surface Area", 470, 154, 97, 16, {}, 0, kCentred},
            {Kind::TabPanel, "TabPanel1", kConversionTabs, 58, 331, 568, 124},
          },
          SolidPanelControls(67, 390, 191),  // the pages of TabPanel1
          {
            {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 4, 302, 12, 12, {}, 0, {}, nullptr, {"Action"}},
            {Kind::Separator, "Separator1", "", 4, 326, 634, 1},
            {Kind::ImageWell, "ImageWell1", "", 3, 32, 246, 262, {}, 0, {}, pictures::coneformula},
            {Kind::Label, "StaticText6", "Formulas", 101, 6, 81, 21},
            {Kind::CheckBox, "checkbox2", "Use 22/7", 513, 52, 80, 20, {}, 0, {}, nullptr, {"Action"}},
            {Kind::CheckBox, "CheckBox1", "Use 3.14", 513, 25, 80, 20, {}, 0, {}, nullptr, {"Action"}},
            {Kind::GroupBox, "GroupBox1", "Pi Alternatives", 497, 7, 119, 65},
            {Kind::Label, "StaticText7", "Metric/Standard Conversions", 20, 299, 179, 20},
            {Kind::PushButton, "PushButton2", "Export Data", 501, 275, 115, 23, {}, 0, kExportButton, nullptr, {"Action"}},
            {Kind::Label, "StaticText18", "cu units", 583, 113, 71, 20, {}, 0, kDefaultSize},
            {Kind::Label, "StaticText19", "sq units", 585, 171, 73, 20, {}, 0, kDefaultSize},
          },
      })};
  return design;
}

// This factor is multiplied first, so the volume is built left to right as ((1/3 x pi) x r) x r x
// h; a different grouping can round the last bit differently and change the text shown.
constexpr double kOneThird = 1.0 / 3.0;  // 0.3333333333333333
}  // namespace

Cone::Cone() : calc::CalculatorWindow(Design()) {
  const std::vector<std::string> resetFields = {"coneheight", "coneradius", "EditField1", "EditField2"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  // Runs on EditField1's Open event and only empties the volume field.
  Handle("EditField1_Open", [this] { Field("EditField1").SetText(""); });
  UsePiChoice();
  UseSolidMembers("Cone", resetFields);
}

void Cone::Calculate() {
  Field("EditField1").SetText("");
  Field("EditField2").SetText("");
  const double pi = Pi();
  const double r = plat::Val(Field("coneradius").Text());
  const double h = plat::Val(Field("coneheight").Text());
  // Both inputs must be above zero; a NaN also fails, because it compares false with everything.
  if (r > 0 && h > 0) {
    const double volume = (((kOneThird * pi) * r) * r) * h;
    // The slant height is the hypotenuse of the radius and the height, so r = 3 and h = 4 give a
    // slant of 5.
    const double slant = std::sqrt((r * r) + (h * h));
    // The area is the lateral surface, pi x r x slant, plus the base disc, pi x r x r. With r = 3
    // and h = 4 that is 15 pi + 9 pi = 24 pi, and the volume is 12 pi.
    const double area = ((r * pi) * slant) + ((pi * r) * r);
    WriteResults({{"EditField1", volume}, {"EditField2", area}});
  } else {
    plat::MsgBox("Not enough information");
  }
  ApplyExportRule();
}

}  // namespace solids

namespace win {
solids::Cone& Cone() { return plat::Implicit<solids::Cone>(); }
}  // namespace win
