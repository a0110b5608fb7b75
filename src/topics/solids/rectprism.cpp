/*
 * Builds the Rectangular Prism window and computes the surface area, the volume and the length of
 * the space diagonal of a box from its length, width and height. The constructor binds the
 * Calculate button and passes the six fields to UseSolidMembers. This window has no pi checkboxes,
 * and UsePiChoice is not called. Calculate empties the three results and checks the inputs. It
 * then writes all three values or shows a message, and calls ApplyExportRule last.
 */
#include "topics/solids/rectprism.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace solids {

namespace {
using plat::Kind;
using namespace calc;

// The three inputs have no captions: the figure behind them shows which edge
// each one measures.
const plat::WindowDesign& Design() {
  // Built once on the first call. In the panel names, a designated initializer renames only the
  // second page's area label, to StaticText7; every other member of SolidPanelNames keeps its
  // default.
  static const plat::WindowDesign design = {
      "rectprism",
      plat::FixedWindowProps("Rectangular Prism", 659, 260),
      Controls({
          {
            {Kind::Canvas, "Canvas1", "", 321, 16, 325, 230, {}, 0, {{"AllowFocus", false}}, pictures::rectprism1},
            {Kind::TextField, "rectwidth1", "", 507, 202, 80, 22, "Canvas1"},
            {Kind::TextField, "rectheight1", "", 559, 128, 80, 22, "Canvas1"},
            {Kind::TextField, "rectlength1", "", 525, 35, 80, 22, "Canvas1"},
            {Kind::BevelButton, "BevelButton10", "Reset", 324, 202, 60, 25, "Canvas1", 0, kBevel, nullptr, {"Action"}},
            {Kind::TextField, "EditField1", "", 111, 164, 100, 22, {}, 0, kResult},
            {Kind::TextField, "EditField2", "", 111, 138, 100, 22, {}, 0, kResult},
            {Kind::PushButton, "PushButton1", "Calculate", 223, 194, 89, 27, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
            {Kind::Label, "StaticText4", "Volume :", 32, 163, 59, 23},
            {Kind::Label, "StaticText5", "Surface Area :", 6, 138, 89, 22},
            {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 1, 244, 12, 12, {}, 0, {}, nullptr, {"Action"}},
            {Kind::TabPanel, "TabPanel1", kConversionTabs, 44, 276, 568, 124},
          },
          SolidPanelControls(53, 335, 191, {.areaLabel2 = "StaticText7"}),  // the pages of TabPanel1
          {
            {Kind::Separator, "Separator1", "", 13, 258, 633, 11},
            {Kind::ImageWell, "ImageWell1", "", 0, 20, 312, 115, {}, 0, {}, pictures::rectprismform},
            {Kind::Label, "StaticText8", "Formulas", 139, 2, 100, 20},
            {Kind::Label, "StaticText9", "Metric/Standard Conversions", 20, 239, 179, 20},
            {Kind::Label, "StaticText19", "sq units", 216, 136, 59, 20, {}, 0, kDefaultSize},
            {Kind::Label, "StaticText20", "cu units", 218, 164, 65, 20, {}, 0, kDefaultSize},
            {Kind::PushButton, "PushButton2", "Export Data", 201, 230, 111, 20, {}, 0, kExportButton, nullptr, {"Action"}},
            {Kind::TextField, "EditField3", "", 129, 194, 82, 22, {}, 0, kResult},
            {Kind::Label, "StaticText27", "Length of Diagonal :", 5, 197, 122, 16},
          },
      })};
  return design;
}
}  // namespace

rectprism::rectprism() : calc::CalculatorWindow(Design()) {
  // The three edge inputs and the three result fields are cleared together by the reset handling
  // in UseSolidMembers.
  const std::vector<std::string> resetFields = {"rectheight1", "rectlength1", "rectwidth1",
                                                "EditField1",  "EditField2",  "EditField3"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseSolidMembers("Rectangular Prism", resetFields);
}

void rectprism::Calculate() {
  // All three results are emptied up front, so a refused entry shows none of them.
  Field("EditField1").SetText("");
  Field("EditField2").SetText("");
  Field("EditField3").SetText("");
  const double l = plat::Val(Field("rectlength1").Text());
  const double w = plat::Val(Field("rectwidth1").Text());
  const double h = plat::Val(Field("rectheight1").Text());
  // Each edge must exceed zero; a NaN fails every comparison and so is refused as well.
  if (l > 0 && h > 0 && w > 0) {
    // With l = 3, w = 4 and h = 12, the three face areas are 12, 36 and 48, which sum to 96. The
    // surface area is twice that, 192, and the volume is 144.
    const double area = 2 * ((l * w + l * h) + w * h);
    const double volume = (l * w) * h;
    // The diagonal is the square root of the sum of the three squared edges, so the same box gives
    // sqrt(9 + 16 + 144) = 13.
    const double diagonal = std::sqrt((l * l + w * w) + h * h);
    // The diagonal shares the fate of the other two: all three or none.
    WriteResults({{"EditField2", area}, {"EditField1", volume}, {"EditField3", diagonal}});
  } else {
    plat::MsgBox("Not enough information");
  }
  // Runs after either branch, whether the results were written or left empty.
  ApplyExportRule();
}

}  // namespace solids

namespace win {
solids::rectprism& rectprism() { return plat::Implicit<solids::rectprism>(); }
}  // namespace win
