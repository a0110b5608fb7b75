/*
 * Builds the Trapezoid window and computes its area as half the sum of the two bases times the
 * height. The constructor binds the Calculate button to Calculate and passes the area field, the
 * Reset bevel button and all four fields to UseAreaFigure. Calculate reads the three inputs, then
 * writes the area or shows a message, and it calls ApplyExportRule on either path.
 */
#include "topics/plane/trapezoid7.h"

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace plane {

namespace {
using plat::Kind;
using namespace calc;

// Built once on the first call and returned by reference on every later call. The Base 1 and
// Height fields sit on the canvas, while the Base 2 field has no parent and is placed below it
// next to its own caption.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "trapezoid7",
      plat::FixedWindowProps("Trapezoid", 663, 216),
      Controls({
          {
              {Kind::Canvas, "Canvas1", "", 255, 16, 395, 180, {}, 0, {{"AllowFocus", false}}, pictures::trapezoidimage},
              {Kind::TextField, "EditField1", "", 348, 108, 80, 22, "Canvas1"},
              {Kind::TextField, "EditField2", "", 448, 20, 80, 22, "Canvas1"},
              {Kind::BevelButton, "BevelButton10", "Reset", 265, 23, 69, 26, "Canvas1", 0, kBevel, nullptr, {"Action"}},
              {Kind::Label, "StaticText1", "Base 1 :", 396, 23, 47, 16, "Canvas1"},
              {Kind::Label, "StaticText2", "Height :", 295, 111, 49, 16, "Canvas1"},
              {Kind::TextField, "EditField3", "", 448, 181, 80, 22},
              {Kind::TextField, "EditField4", "", 20, 163, 138, 22, {}, 0, kResult},
              {Kind::PushButton, "PushButton1", "Calculate", 8, 122, 96, 29, {}, 0, {{"Default", true}}, nullptr,
               {"Action"}},
              {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 8, 191, 12, 12, {}, 0, {}, nullptr, {"Action"}},
              {Kind::TabPanel, "TabPanel1", kConversionTabs, 69, 227, 504, 124},
          },
          AreaPanelControls(78, 286, kConvertButtons, {"StaticText11", "StaticText17", "StaticText8"}, 166),
          {
              {Kind::Separator, "Separator1", "", 13, 215, 641, 11},
              {Kind::ImageWell, "ImageWell1", "", 8, 25, 235, 90, {}, 0, {}, pictures::trapezoidformulas},
              {Kind::Label, "StaticText4", "Formulas", 95, 5, 100, 20},
              {Kind::Label, "StaticText9", "Metric/Standard Conversions", 32, 189, 179, 20},
              {Kind::PushButton, "PushButton2", "Export Area", 129, 123, 114, 26, {}, 0, kExportButton, nullptr,
               {"Action"}},
              {Kind::Label, "StaticText18", "sq units", 172, 163, 71, 20, {}, 0, kDefaultSize},
              {Kind::Label, "StaticText19", "Base 2 :", 391, 184, 47, 15},
          },
      })};
  return design;
}
}  // namespace

trapezoid7::trapezoid7() : calc::CalculatorWindow(Design()) {
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseAreaFigure("Trapezoid", "EditField4", "BevelButton10", {"EditField1", "EditField2", "EditField3", "EditField4"});
}

void trapezoid7::Calculate() {
  // The old area is cleared first, so a refused input leaves the result field empty instead of
  // showing a stale area.
  Field("EditField4").SetText("");
  const double b1 = plat::Val(Field("EditField2").Text());
  const double b2 = plat::Val(Field("EditField3").Text());
  const double h = plat::Val(Field("EditField1").Text());
  // All three inputs must be above zero, and a NaN fails too because every comparison with NaN is
  // false; bases 3 and 5 with height 4 give 0.5 x 8 x 4 = 16.
  if (b1 > 0 && h > 0 && b2 > 0)
    WriteResults({{"EditField4", (0.5 * (b1 + b2)) * h}});
  else
    plat::MsgBox("Not enough Information");
  // Runs after both branches, so it always sees either the new area or the emptied field.
  ApplyExportRule();
}

}  // namespace plane

namespace win {
plane::trapezoid7& trapezoid7() { return plat::Implicit<plane::trapezoid7>(); }
}  // namespace win
