/*
 * Builds the trapezoidal prism window and computes its volume and surface area. Design() lays out
 * the figure with its six inputs, the two result fields, the Calculate, Reset and Export buttons,
 * and a conversion tab panel whose pages come from SolidPanelControls. The constructor sends
 * PushButton1's Action to Calculate and gives the reset list to UseSolidMembers. Calculate reads
 * the inputs with Val, empties both results, writes what the given values allow, and ends with
 * ApplyExportRule. win::trapezoid returns the window's implicit instance.
 */
#include "topics/solids/trapezoid.h"

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace solids {

namespace {
using plat::Kind;
using namespace calc;

// The six inputs lie on the figure, each with its caption; all but base1 have
// a leader line to the edge they measure (two of the lines belong to their
// fields). The keyboard goes through them in the order they are made.
const plat::WindowDesign& Design() {
  // A function-local static, built on the first call and shared by every later call, so the
  // returned reference stays valid for the whole run.
  static const plat::WindowDesign design = {
      "trapezoid",
      plat::FixedWindowProps("Trapezoidal Prism", 753, 266),
      Controls({
          {
            {Kind::Canvas, "Canvas1", "", 421, 7, 319, 241, {}, 0, {{"AllowFocus", false}}, pictures::trapezoidprism},
            {Kind::TextField, "base2", "", 592, 218, 60, 22, "Canvas1"},
            {Kind::Line, "Line4", "", 0, 0, 0, 0, "base2", 0, plat::EndPoints(621, 218, 617, 199)},
            {Kind::TextField, "trapheight", "", 519, 174, 60, 22, "Canvas1"},
            {Kind::TextField, "leg2", "", 689, 86, 50, 22, "Canvas1"},
            {Kind::Line, "Line2", "", 0, 0, 0, 0, "leg2", 0, plat::EndPoints(692, 153, 714, 106)},
            {Kind::TextField, "base1", "", 573, 106, 50, 22, "Canvas1"},
            {Kind::TextField, "leg1", "", 422, 103, 50, 22, "Canvas1"},
            {Kind::TextField, "prismheight", "", 548, 11, 60, 22, "Canvas1"},
            {Kind::Label, "StaticText1", "Leg 1", 429, 79, 43, 20, "Canvas1"},
            {Kind::Label, "StaticText2", "Leg 2", 696, 66, 43, 16, "Canvas1"},
            {Kind::Label, "StaticText3", "Base 1 :", 521, 107, 48, 19, "Canvas1"},
            {Kind::Label, "StaticText27", "Base 2 :", 529, 219, 61, 19, "Canvas1"},
            {Kind::BevelButton, "BevelButton10", "Reset", 438, 225, 59, 19, "Canvas1", 0, kBevel, nullptr, {"Action"}},
            {Kind::Line, "Line1", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(446, 125, 475, 168)},
            {Kind::Line, "Line3", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(580, 33, 640, 77)},
            {Kind::Line, "Line5", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(499, 174, 519, 185)},
            {Kind::Label, "StaticText31", "Height of Base", 510, 153, 98, 16, "Canvas1"},
            {Kind::Label, "StaticText23", "Height of Prism :", 429, 14, 107, 16, "Canvas1"},
            {Kind::ImageWell, "ImageWell1", "", 4, 25, 411, 142, {}, 0, {}, pictures::Trapezprismformulas},
            {Kind::TextField, "EditField1", "", 12, 193, 114, 22, {}, 0, kResult},
            {Kind::TextField, "EditField2", "", 210, 193, 121, 22, {}, 0, kResult},
            {Kind::PushButton, "PushButton1", "Calculate", 202, 225, 93, 30, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
            {Kind::Label, "StaticText7", "Volume", 30, 174, 79, 16, {}, 0, kCentred},
            {Kind::Label, "StaticText8", "Surface  Area", 210, 174, 121, 16, {}, 0, kCentred},
            {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 4, 235, 12, 12, {}, 0, {}, nullptr, {"Action"}},
            {Kind::TabPanel, "TabPanel1", kConversionTabs, 83, 278, 568, 124},
          },
          SolidPanelControls(92, 337, 191, {.areaLabel2 = "StaticText9"}),  // the pages of TabPanel1
          {
            {Kind::Separator, "Separator1", "", 3, 265, 737, 4},
            {Kind::Label, "StaticText10", "Formulas", 177, 8, 100, 20},
            {Kind::Label, "StaticText12", "Metric/Standard Conversions", 22, 232, 179, 20},
            {Kind::Label, "StaticText18", "cu units", 133, 194, 57, 20, {}, 0, kDefaultSize},
            {Kind::Label, "StaticText19", "sq units", 335, 194, 62, 20, {}, 0, kDefaultSize},
            {Kind::PushButton, "PushButton2", "Export Data", 307, 225, 108, 30, {}, 0, kExportButton, nullptr, {"Action"}},
          },
      })};
  return design;
}
}  // namespace

trapezoid::trapezoid() : calc::CalculatorWindow(Design()) {
  // The six inputs and both result fields.
  const std::vector<std::string> resetFields = {"prismheight", "base1",      "base2",     "leg1",
                                                "leg2",        "trapheight", "EditField1", "EditField2"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseSolidMembers("Trapezoidal Prism", resetFields);
}

// A field that reads 0 or less counts as not given in the tests below.
void trapezoid::Calculate() {
  const double l1 = plat::Val(Field("leg1").Text());
  const double l2 = plat::Val(Field("leg2").Text());
  const double b1 = plat::Val(Field("base1").Text());
  const double b2 = plat::Val(Field("base2").Text());
  const double H = plat::Val(Field("prismheight").Text());
  const double h = plat::Val(Field("trapheight").Text());
  // Both results are emptied first, so a path that writes nothing leaves no value from an earlier
  // run.
  Field("EditField1").SetText("");
  Field("EditField2").SetText("");
  // Computed before the branches because both branches that write use it: b1 = 4, b2 = 6, h = 3
  // and H = 10 give 0.5 × 10 × 3 × 10 = 150.
  const double volume = ((0.5 * (b1 + b2)) * h) * H;
  // All six measures are given. With the example above and legs of 5 each, the area is (4 + 6) × 3
  // + (5 + 5 + 4 + 6) × 10 = 230.
  if (l1 > 0 && l2 > 0 && b1 > 0 && b2 > 0 && H > 0 && h > 0) {
    // The two trapezoid faces, then the four side faces.
    const double area = ((b1 + b2) * h) + ((((l1 + l2) + b1) + b2) * H);
    // The area stands while the message is up and goes once it is dismissed.
    if (WriteResults({{"EditField2", area}, {"EditField1", volume}}) && (h > l1 || h > l2)) {
      // Runs only when WriteResults returns true and the base height is greater than either leg,
      // for example h = 6 with l1 = 5.
      plat::MsgBox("The height of the base cannot exceed that of the legs.");
      // Only the area is taken back; the volume stays.
      Field("EditField2").SetText("");
    }
  } else if (H > 0 && b1 > 0 && b2 > 0 && h > 0) {
    // Without both legs only the volume can be found; the legs are not checked.
    WriteResults({{"EditField1", volume, " cubic units."}});
    Field("EditField2").SetText("");
  } else {
    // Reached when any of H, b1, b2 or h is not positive; both results stay empty.
    plat::MsgBox("Please enter positive values greater than zero.");
  }
  // Runs on every path, after the result fields hold their final text.
  ApplyExportRule();
}

}  // namespace solids

namespace win {
// Gives the implicit instance that plat::Implicit supplies for this class.
solids::trapezoid& trapezoid() { return plat::Implicit<solids::trapezoid>(); }
}  // namespace win
