/*
 * Builds the Heron's formula window and computes a triangle's semi-perimeter s and its area from
 * three typed sides. Calculate checks that all sides are greater than 0 and that the product under
 * the square root is greater than 0. It then writes the area and s, or empties both and shows the
 * matching message. UseAreaFigure receives the figure's name, the area field, the Reset button,
 * the fields to empty and the three area conversion buttons. Every press ends with the export
 * rule.
 */
#include "topics/plane/hero.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace plane {

namespace {
using plat::Kind;
using namespace calc;

// Controls joins three lists: the figure and formula controls, the area conversion panel from
// AreaPanelControls, and the units label, export button and two side labels.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "hero",
      plat::FixedWindowProps("Heron's Formula", 517, 220),
      Controls({
          {
              {Kind::Canvas, "Canvas1", "", 25, 28, 177, 145, {}, 0, {{"AllowFocus", false}}, pictures::herotriangle},
              {Kind::TextField, "a1", "", 34, 87, 59, 22, "Canvas1"},
              {Kind::BevelButton, "BevelButton5", "Reset", 34, 28, 60, 22, "Canvas1", 0, kBevel, nullptr, {"Action"}},
              {Kind::Label, "StaticText2", "b :", 136, 88, 22, 20, "Canvas1"},
              {Kind::TextField, "c1", "", 105, 168, 59, 22},
              {Kind::TextField, "b1", "", 157, 87, 59, 22},
              {Kind::ImageWell, "ImageWell2", "", 258, 28, 246, 81, {}, 0, {}, pictures::herolaw},
              {Kind::TextField, "s1", "", 254, 124, 80, 22, {}, 0, kResult},
              {Kind::TextField, "editfield3", "", 254, 169, 80, 21, {}, 0, kResult},
              {Kind::Label, "StaticText4", "Area :", 216, 170, 45, 20},
              {Kind::PushButton, "PushButton1", "Calculate", 397, 121, 107, 27, {}, 0, {{"Default", true}}, nullptr,
               {"Action"}},
              {Kind::Label, "StaticText5", "Formula", 359, 4, 79, 20},
              {Kind::Label, "StaticText6", "s :", 236, 124, 27, 21},
              {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 7, 198, 12, 12, {}, 0, {}, nullptr, {"Action"}},
              {Kind::Separator, "Separator1", "", 7, 222, 490, 4},
              {Kind::Label, "StaticText9", "Metric/Standard Conversions", 25, 194, 179, 20},
              {Kind::TabPanel, "TabPanel1", kConversionTabs, 8, 232, 504, 124},
          },
          AreaPanelControls(17, 291, {"BevelButton2", "BevelButton4", "BevelButton3"},
                            {"StaticText10", "StaticText11", "StaticText12"}, 168),
          {
              {Kind::Label, "StaticText13", "sq units", 335, 170, 66, 20, {}, 0, kDefaultSize},
              {Kind::PushButton, "PushButton2", "Export Area", 397, 160, 107, 29, {}, 0, kExportButton, nullptr,
               {"Action"}},
              {Kind::Label, "StaticText1", "a :", 17, 88, 16, 20},
              {Kind::Label, "StaticText14", "c :", 79, 170, 22, 20},
          },
      })};
  return design;
}
}  // namespace

hero::hero() : calc::CalculatorWindow(Design()) {
  Handle("PushButton1_Action", [this] { Calculate(); });
  // File > Reset empties the same fields as the Reset button.
  UseAreaFigure("Triangle", "editfield3", "BevelButton5", {"a1", "b1", "c1", "s1", "editfield3"},
                {"BevelButton2", "BevelButton4", "BevelButton3"});
}

// Nothing is cleared before the sides are read; every path rewrites both
// results. The sums and products keep their order: near-flat triangles
// depend on it.
void hero::Calculate() {
  const double a = plat::CDbl(Field("a1").Text());
  const double b = plat::CDbl(Field("b1").Text());
  const double c = plat::CDbl(Field("c1").Text());
  // The refusal starts as the side message. It becomes the non-existence message when the sides
  // pass but the product does not, and is cleared only after a write.
  const char* refusal = "The values of a, b, and c must all be greater than zero.";
  if (a > 0 && b > 0 && c > 0) {
    // Example: sides 3, 4, 5 give s = 6 and a product of 6·3·2·1 = 36, so area 6. Sides 1, 2, 3
    // give s = 3 and a product of 0.
    const double s = 0.5 * ((a + b) + c);
    const double product = ((s * (s - a)) * (s - b)) * (s - c);
    // Requiring more than 0 refuses flat triangles, where one factor is 0, as well as impossible
    // ones, such as 1, 1, 5, where s - c is negative.
    if (product > 0) {
      WriteResults({{"editfield3", std::sqrt(product)}, {"s1", s}});
      refusal = nullptr;
    } else {
      refusal = "This triangle does not exist.";
    }
  }
  if (refusal) {
    Field("editfield3").SetText("");
    Field("s1").SetText("");
    plat::MsgBox(refusal);
  }
  ApplyExportRule();
}

}  // namespace plane

namespace win {
// Returns the window instance that plat::Implicit supplies for this type.
plane::hero& hero() { return plat::Implicit<plane::hero>(); }
}  // namespace win
