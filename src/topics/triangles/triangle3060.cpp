/*
 * Runs the 30-60-90 window: Calculate takes exactly one positive side with the other two empty or
 * zero, derives the rest from the ratio 1 : √3 : 2 of shorter leg, longer leg and hypotenuse, and
 * writes the two derived sides through WriteResults. The Reset button and the window menu empty
 * the same three fields. Any other entry either shows a sentence asking for one value or does
 * nothing.
 */
#include "topics/triangles/triangle3060.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace triangles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "triangle3060",
      plat::FixedWindowProps("30-60-90 Triangle Relationships", 288, 246),
      {
          {Kind::Canvas, "Canvas1", "", 121, 11, 156, 225, {}, 0, {{"AllowFocus", false}}, pictures::special30image},
          {Kind::BevelButton, "BevelButton1", "Reset", 208, 23, 60, 22, "Canvas1", 0, kBevel, nullptr, {"Action"}},
          {Kind::TextField, "shorter", "", 188, 218, 80, 22},
          {Kind::TextField, "hypotenuse", "", 207, 119, 71, 22},
          {Kind::TextField, "longer", "", 100, 119, 76, 22},
          {Kind::PushButton, "PushButton1", "Calculate", 8, 177, 107, 39, {}, 0, {{"Default", true}}, nullptr,
           {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 15, 25, 94, 87, {}, 0, {}, pictures::special30formula},
          {Kind::Label, "StaticText1", "Formulas", 32, 0, 77, 20},
      }};
  return design;
}
}  // namespace

triangle3060::triangle3060() : calc::CalculatorWindow(Design()) {
  const std::vector<std::string> resetFields = {"hypotenuse", "longer", "shorter"};
  UseResetButton("BevelButton1", resetFields);
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseWindowMenu(resetFields);
}

void triangle3060::Calculate() {
  double H = plat::Val(Field("hypotenuse").Text());
  double S = plat::Val(Field("shorter").Text());
  double L = plat::Val(Field("longer").Text());
  const double r = std::sqrt(3.0);
  int given = -1;  // the side typed: 0 hypotenuse, 1 shorter, 2 longer
  // Shorter side given: e.g. S = 2 gives H = 4 and L = 2√3 ≈ 3.4641. Each case first empties the
  // two fields it will fill.
  if (H == 0 && L == 0 && S > 0) {
    Field("hypotenuse").SetText("");
    Field("longer").SetText("");
    H = 2 * S;
    L = S * r;
    given = 1;
  } else if (H > 0 && L == 0 && S == 0) {
    Field("longer").SetText("");
    Field("shorter").SetText("");
    S = H / 2;
    L = S * r;
    given = 0;
  } else if (H == 0 && L > 0 && S == 0) {
    Field("hypotenuse").SetText("");
    Field("shorter").SetText("");
    S = L / r;
    H = 2 * S;
    given = 2;
  }
  if (given >= 0) {
    // The two computed sides go through WriteResults, which refuses both when
    // either is too large for a double; the typed side is rewritten as the
    // program's own text of its number once they are written.
    const Result sides[] = {{"hypotenuse", H}, {"shorter", S}, {"longer", L}};
    // given indexes sides[] in the order its comment names, so the loop keeps just the two other
    // entries.
    std::vector<Result> computed;
    for (int i = 0; i < 3; ++i)
      if (i != given) computed.push_back(sides[i]);
    if (WriteResults(computed)) Field(sides[given].field).SetText(plat::Str(sides[given].value));
    return;
  }
  // A negative value fails its x == 0 || x > 0 test, so a negative side, all-empty fields, or one
  // positive side beside a negative one all end here with no box.
  const bool noneNegative = (H == 0 || H > 0) && (S == 0 || S > 0) && (L == 0 || L > 0);
  const int givenCount = (H > 0) + (S > 0) + (L > 0);
  if (noneNegative && givenCount >= 2)
    plat::MsgBox("You must enter only one value. Hit the Reset button to start over with another problem.");
}

}  // namespace triangles

namespace win {
triangles::triangle3060& triangle3060() { return plat::Implicit<triangles::triangle3060>(); }
}  // namespace win
