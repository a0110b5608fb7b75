/*
 * Builds the Triangle window and computes the area as half the base times the height. The
 * constructor ties the Calculate Area button to Calculate and passes the area field, the Reset
 * button and the three fields to UseAreaFigure. Calculate calls ApplyExportRule at the end whether
 * or not an area was written.
 */
#include "topics/plane/triangle.h"

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace plane {

namespace {
using plat::Kind;
using namespace calc;

// Made once on the first call and shared after that. Only the Height field and its caption sit on
// the canvas; the Base field is placed below it without a parent.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "triangle",
      plat::FixedWindowProps("Triangle", 551, 200),
      Controls({
          {
              {Kind::Canvas, "Canvas1", "", 322, 10, 196, 186, {}, 0, {{"AllowFocus", false}}, pictures::triangleimage},
              {Kind::TextField, "EditField1", "", 404, 96, 80, 22, "Canvas1"},
              {Kind::Label, "StaticText1", "Height :", 355, 99, 45, 16, "Canvas1"},
              {Kind::TextField, "EditField2", "", 422, 174, 80, 22},
              {Kind::TextField, "EditField3", "", 165, 72, 89, 22, {}, 0, kResult},
              {Kind::PushButton, "PushButton1", "Calculate Area", 182, 21, 128, 39, {}, 0, {{"Default", true}}, nullptr,
               {"Action"}},
              {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 8, 180, 12, 12, {}, 0, {}, nullptr, {"Action"}},
              {Kind::BevelButton, "BevelButton13", "Reset", 240, 166, 60, 22, {}, 0, kBevel, nullptr, {"Action"}},
              {Kind::TabPanel, "TabPanel1", kConversionTabs, 27, 226, 504, 124},
          },
          AreaPanelControls(36, 285, kConvertButtons, {"StaticText11", "StaticText17", "StaticText8"}, 168),
          {
              {Kind::Separator, "Separator1", "", 15, 208, 518, 4},
              {Kind::ImageWell, "ImageWell1", "", 8, 28, 152, 96, {}, 0, {}, pictures::triangleformulas},
              {Kind::Label, "StaticText3", "Formulas", 52, 2, 64, 20},
              {Kind::Label, "StaticText9", "Metric/Standard Conversions", 26, 176, 179, 20},
              {Kind::PushButton, "PushButton2", "Export Area", 180, 106, 130, 35, {}, 0, kExportButton, nullptr,
               {"Action"}},
              {Kind::Label, "StaticText18", "sq units", 261, 73, 59, 20, {}, 0, kDefaultSize},
              {Kind::Label, "StaticText19", "Base :", 372, 177, 40, 16},
          },
      })};
  return design;
}
}  // namespace

triangle::triangle() : calc::CalculatorWindow(Design()) {
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseAreaFigure("Triangle", "EditField3", "BevelButton13", {"EditField1", "EditField2", "EditField3"});
}

void triangle::Calculate() {
  // Emptying the area before the test means a refused entry never leaves the previous area on
  // show.
  Field("EditField3").SetText("");
  const double b = plat::Val(Field("EditField2").Text());
  const double h = plat::Val(Field("EditField1").Text());
  // Both inputs must exceed zero, which also turns away a NaN; base 6 and height 4 give 0.5 x 6 x
  // 4 = 12.
  if (b > 0 && h > 0)
    WriteResults({{"EditField3", (0.5 * b) * h}});
  else
    plat::MsgBox("Not enough information");
  // Runs after both branches, so it sees either the new area or the emptied field.
  ApplyExportRule();
}

}  // namespace plane

namespace win {
plane::triangle& triangle() { return plat::Implicit<plane::triangle>(); }
}  // namespace win
