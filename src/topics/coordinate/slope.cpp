/*
 * Builds the slope window and shows the slope through two typed points as a sign field beside a
 * fraction held in two read-only fields. Calculate reads the four coordinates and empties the
 * three outputs. It then writes the magnitudes of rise and run and sets a minus sign when they
 * have opposite signs. The fraction goes through Reduce and three further checks on the field
 * texts, each reading the fields as the step before left them. The Reset button and the window
 * menu empty the same seven fields.
 */
#include "topics/coordinate/slope.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "shell/pictures.h"
#include "topics/coordinate/fraction_reduce.h"

namespace coordinate {

namespace {
using plat::Kind;
using namespace calc;

// The numerator and denominator fields cannot be typed into; only Calculate and Reduce fill them.
const plat::Props kFractionPart = {{"ReadOnly", true}, {"AllowTabs", true}};
const plat::Props kComma = {{"FontSize", 24}};

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "slope",
      plat::FixedWindowProps("The Slope Formula", 660, 141),
      {
          {Kind::TextField, "x1", "", 150, 47, 80, 22},
          {Kind::TextField, "y1", "", 271, 47, 80, 22},
          {Kind::TextField, "x2", "", 150, 104, 80, 22},
          {Kind::TextField, "y2", "", 271, 104, 80, 22},
          {Kind::TextField, "EditField1", "", 551, 41, 80, 22, {}, 0, kFractionPart},
          {Kind::TextField, "EditField2", "", 551, 78, 80, 22, {}, 0, kFractionPart},
          {Kind::Separator, "Separator1", "", 536, 68, 118, 4},
          {Kind::PushButton, "PushButton1", "Calculate", 392, 68, 89, 25, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::TextField, "negpos", "", 515, 60, 14, 24, {}, 0, {{"ReadOnly", true}, {"HasBorder", false}}},
          {Kind::Label, "StaticText6", ",", 243, 49, 13, 20, {}, 0, kComma},
          {Kind::Label, "StaticText5", "Coordinate 1 :", 13, 48, 100, 20},
          {Kind::Label, "StaticText7", "Coordinate 2 :", 13, 105, 95, 20},
          {Kind::Label, "StaticText10", ",", 243, 105, 13, 20, {}, 0, kComma},
          {Kind::BevelButton, "BevelButton1", "Reset", 407, 13, 60, 22, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 4, -1, 104, 44, {}, 0, {}, pictures::slopepic},
          {Kind::Label, "Label1", "(", 125, 47, 14, 20, {}, 0, kDefaultSize},
          {Kind::Label, "Label2", "(", 125, 104, 14, 20, {}, 0, kDefaultSize},
          {Kind::Label, "Label3", ")", 364, 104, 16, 20, {}, 0, kDefaultSize},
          {Kind::Label, "Label4", ")", 364, 47, 16, 20, {}, 0, kDefaultSize},
      }};
  return design;
}
}  // namespace

slope::slope() : calc::CalculatorWindow(Design()) {
  const std::vector<std::string> resetFields = {"x1", "x2", "y2", "y1", "EditField1", "EditField2", "negpos"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseResetButton("BevelButton1", resetFields);
  UseWindowMenu(resetFields);
}

void slope::Calculate() {
  const double x1 = plat::Val(Field("x1").Text());
  const double x2 = plat::Val(Field("x2").Text());
  const double y1 = plat::Val(Field("y1").Text());
  const double y2 = plat::Val(Field("y2").Text());
  Field("negpos").SetText("");
  Field("EditField1").SetText("");
  Field("EditField2").SetText("");
  // Rise and run are taken from point 1 to point 2. Swapping the points flips both signs, so the
  // shown sign stays the same.
  const double rise = y2 - y1;
  const double run = x2 - x1;

  // The magnitudes go in first, so that a rise or run too large for a double
  // stops the press before the sign is shown; the sign then follows.
  if (!WriteResults({{"EditField1", std::abs(rise)}, {"EditField2", std::abs(run)}})) return;
  // A zero rise or run sets no sign. Example: (1, 5) to (3, 1) gives rise -4 and run 2, so "-"
  // with 4 over 2 before reduction.
  if ((rise < 0 && run > 0) || (rise > 0 && run < 0)) Field("negpos").SetText("-");

  // Reduce reads back the texts just written, so it works on the magnitudes, not on the signed
  // rise and run.
  Reduce();

  // A run of 0: the words read as 0 in the steps below and stay.
  if (plat::Val(Field("EditField2").Text()) == 0) {
    Field("EditField1").SetText("Undefined");
    Field("EditField2").SetText("Slope");
  }

  // Over 2, an even whole numerator of 2 or more is halved over 1.
  if (plat::Val(Field("EditField2").Text()) == 2) {
    const double v = plat::Val(Field("EditField1").Text());
    if (v >= 2 && std::fmod(v, 2.0) == 0) {
      Field("EditField2").SetText("1");
      Field("EditField1").SetText(plat::Str(v / 2));
    }
  }

  // Equal parts make 1 over 1.
  const double p = plat::CDbl(Field("EditField1").Text());
  const double q = plat::CDbl(Field("EditField2").Text());
  // The comparison is exact: 3 over 3 gives exactly 1 and is rewritten as 1 over 1.
  if (p / q == 1) {
    Field("EditField1").SetText("1");
    Field("EditField2").SetText("1");
  }
}

// The absolute values are defensive, since the sign lives only in negpos. The reduced parts are
// written back over the same two fields.
void slope::Reduce() {
  const double num = std::abs(plat::Val(Field("EditField1").Text()));
  const double den = std::abs(plat::Val(Field("EditField2").Text()));
  const Fraction reduced = ReduceFraction(num, den);
  Field("EditField1").SetText(plat::Str(reduced.num));
  Field("EditField2").SetText(plat::Str(reduced.den));
}

}  // namespace coordinate

namespace win {
// Returns the window instance that plat::Implicit supplies for this type.
coordinate::slope& slope() { return plat::Implicit<coordinate::slope>(); }
}  // namespace win
