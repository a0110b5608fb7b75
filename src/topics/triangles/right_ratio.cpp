/*
 * The solving shared by the ratio windows: the constructor stores the RatioRules and wires
 * Calculate to the reset fields. Calculate solves whichever one of angle2, side1 and hyp is
 * missing, through rules_.
 */
#include "topics/triangles/right_ratio.h"

#include <utility>

#include "platform/services.h"

namespace triangles {

RightRatio::RightRatio(const plat::WindowDesign& design, RatioRules rules)
    : calc::MeasureWindow(design), rules_(std::move(rules)) {
  UseCalculateAndResets([this] { Calculate(); }, "BevelButton1", rules_.resetFields);
}

void RightRatio::Calculate() {
  using calc::kDegreesToRadians;
  const double side = Read("side1");
  const double hyp = Read("hyp");
  if (Given("angle2") && Given("side1") && Given("hyp")) {
    plat::MsgBox("There must be at least one missing value");
  } else if (Missing("angle2") && Given("side1") && Given("hyp")) {
    // Converted to degrees; with acos, a side of 3 and a hyp of 6 give 60.
    const double x = rules_.inverse(side / hyp) * calc::kRadiansToDegrees;
    Solve("angle2", x, rules_.order, rules_.angleRefusals(x, side, hyp));
  } else if (Given("angle2") && Missing("side1") && Given("hyp")) {
    const double a = Read("angle2");
    const double v = rules_.ratio(a * kDegreesToRadians) * hyp;
    // side1 = ratio(A) × hyp, refused when negative or when A ≥ 90.
    Solve("side1", v, rules_.order, {{[=] { return v < 0 || a >= 90; }, {rules_.sideRefusal}}});
  } else if (Given("angle2") && Given("side1") && Missing("hyp")) {
    const double a = Read("angle2");
    // hyp = side1 / ratio(A), the same relation solved for the hypotenuse.
    const double v = side / rules_.ratio(a * kDegreesToRadians);
    Solve("hyp", v, rules_.order, {{[=] { return v < 0 || a >= 90; }, {kAngleTooLarge}}});
  }
}

}  // namespace triangles
