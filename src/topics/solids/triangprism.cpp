/*
 * Builds the triangular prism window and computes its volume and surface area. Design() places
 * five inputs on the figure, along with two result fields, the buttons and the conversion panel.
 * The constructor sends PushButton1 to Calculate and gives the reset list to UseSolidMembers.
 * Calculate writes both results when all five measures are given. It then tests whether the
 * triangle can exist and whether its height fits its sides. With only the base, the triangle's
 * height and the prism height, it gives the volume alone. win::triangprism returns the implicit
 * instance.
 */
#include "topics/solids/triangprism.h"

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace solids {

namespace {
using plat::Kind;
using namespace calc;

// base1 is the base of the triangle, base3 its side 1 and base2 its side 2.
const plat::WindowDesign& Design() {
  // Built once on the first call. Controls joins the figure controls, the pages of TabPanel1 and
  // the controls that lie directly on the window.
  static const plat::WindowDesign design = {
      "triangprism",
      plat::FixedWindowProps("Triangular Prism", 585, 376),
      Controls({
          {
            {Kind::Canvas, "Canvas1", "", 286, 7, 294, 358, {}, 0, {{"AllowFocus", false}}, pictures::triangleprism},
            {Kind::TextField, "prismheight", "", 421, 224, 80, 22, "Canvas1"},
            {Kind::TextField, "base1", "", 344, 117, 80, 22, "Canvas1"},
            {Kind::TextField, "base2", "", 520, 84, 60, 22, "Canvas1"},
            {Kind::TextField, "heighttr", "", 500, 22, 60, 22, "Canvas1"},
            {Kind::TextField, "base3", "", 330, 31, 60, 22, "Canvas1"},
            {Kind::BevelButton, "BevelButton10", "Reset", 302, 321, 55, 22, "Canvas1", 0, kBevel, nullptr, {"Action"}},
            {Kind::Line, "Line1", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(488, 84, 519, 97)},
            {Kind::Line, "Line2", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(464, 68, 501, 31)},
            {Kind::Label, "StaticText1", "Base\rof\rTriangle", 286, 105, 63, 46, "Canvas1", 0,
             {{"TextAlignment", 2}, {"Multiline", true}}},
            {Kind::Line, "Line3", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(390, 43, 441, 52)},
            {Kind::Line, "Line4", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(424, 128, 433, 106)},
            {Kind::Label, "StaticText2", "Side 1", 335, 10, 45, 16, "Canvas1"},
            {Kind::Label, "StaticText3", "Height of Prism", 415, 208, 101, 16, "Canvas1"},
            {Kind::Label, "StaticText31", "Height of Triangle", 471, 7, 109, 15, "Canvas1"},
            {Kind::TextField, "EditField1", "", 6, 267, 95, 22, {}, 0, kResult},
            {Kind::TextField, "EditField2", "", 6, 316, 95, 22, {}, 0, kResult},
            {Kind::PushButton, "PushButton1", "Calculate", 159, 263, 115, 37, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
            {Kind::Label, "StaticText6", "Volume", -3, 247, 127, 25, {}, 0, kCentred},
            {Kind::Label, "StaticText7", "Surface Area", -3, 292, 127, 21, {}, 0, kCentred},
            {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 6, 354, 12, 12, {}, 0, {}, nullptr, {"Action"}},
            {Kind::TabPanel, "TabPanel1", kConversionTabs, 6, 386, 568, 124},
          },
          SolidPanelControls(15, 445, 191, {.areaLabel2 = "StaticText8"}),  // the pages of TabPanel1
          {
            {Kind::Separator, "Separator1", "", 6, 377, 573, 4},
            {Kind::Label, "StaticText9", "Formulas", 113, 3, 100, 20},
            {Kind::Label, "StaticText10", "Metric/Standard Conversions", 20, 351, 179, 20},
            {Kind::Label, "StaticText18", "cu units", 104, 267, 61, 20, {}, 0, kDefaultSize},
            {Kind::Label, "StaticText19", "sq units", 104, 316, 61, 20, {}, 0, kDefaultSize},
            {Kind::PushButton, "PushButton2", "Export Data", 165, 312, 109, 26, {}, 0, kExportButton, nullptr, {"Action"}},
            // A child of the window, though it lies over the figure.
            {Kind::Label, "StaticText4", "Side 2", 536, 68, 54, 16},
            {Kind::ImageWell, "ImageWell1", "", 6, 19, 257, 228, {}, 0, {}, pictures::triangprismformulas},
          },
      })};
  return design;
}

// Shown when any side is at least the sum of the other two.
constexpr const char* kNotATriangle = "The sum of two sides of a triangle must be greater than the third side.";
// Shown when the triangle's height is greater than side 1 or side 2.
constexpr const char* kHeightTooLong = "The measure of the height cannot exceed that of the sides of the triangle";
}  // namespace

triangprism::triangprism() : calc::CalculatorWindow(Design()) {
  // The five inputs and both result fields.
  const std::vector<std::string> resetFields = {"base1",    "base2",      "base3",     "prismheight",
                                                "heighttr", "EditField1", "EditField2"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseSolidMembers("Triangular Prism", resetFields);
}

// Each message box is followed by the steps after it: a refused check takes
// back only the surface area, so the volume stays and keeps export enabled.
void triangprism::Calculate() {
  const double h = plat::Val(Field("heighttr").Text());
  const double b = plat::Val(Field("base1").Text());
  const double s2 = plat::Val(Field("base2").Text());
  const double s1 = plat::Val(Field("base3").Text());
  const double H = plat::Val(Field("prismheight").Text());
  // Emptied first, so the refusing path leaves neither result behind.
  Field("EditField1").SetText("");
  Field("EditField2").SetText("");
  // Reached only when all five measures are positive.
  if (b > 0 && s2 > 0 && s1 > 0 && H > 0 && h > 0) {
    // For b = 6, h = 4 and H = 10 this is 0.5 × 6 × 4 × 10 = 120.
    const double volume = ((0.5 * b) * h) * H;
    // The two triangular faces together give b × h, and the three side faces give the perimeter ×
    // H. With sides of 5 and 5, that is 24 + 16 × 10 = 184.
    const double area = (b * h) + (((b + s2) + s1) * H);
    // Both results are written before the tests, so a refusal can clear the area afterwards.
    WriteResults({{"EditField1", volume}, {"EditField2", area}});
    // A triangle whose two shorter sides add up exactly to the third is flat.
    if (s1 >= (b + s2) || s2 >= (b + s1) || b >= (s2 + s1)) {
      // For example b = 10, s1 = 3 and s2 = 7, where 10 ≥ 3 + 7.
      plat::MsgBox(kNotATriangle);
      Field("EditField2").SetText("");
    }
    // Tested apart from the triangle check, so both messages can appear in turn. For example h = 6
    // with s2 = 5.
    if (h > s2 || h > s1) {
      plat::MsgBox(kHeightTooLong);
      Field("EditField2").SetText("");
    }
  } else if (b > 0 && H > 0 && h > 0) {
    // Without both sides only the volume can be found; the sides are not checked.
    const double volume = ((0.5 * b) * h) * H;
    // Here the volume carries the suffix " cubic units".
    WriteResults({{"EditField1", volume, " cubic units"}});
    Field("EditField2").SetText("");
  } else {
    // Reached when b, H or h is not positive; nothing is written.
    plat::MsgBox("Not enough information");
  }
  // Runs on every path, after the results are settled.
  ApplyExportRule();
}

}  // namespace solids

namespace win {
// Gives the implicit instance that plat::Implicit supplies for this class.
solids::triangprism& triangprism() { return plat::Implicit<solids::triangprism>(); }
}  // namespace win
