#include "topics/triangles/lawofcosines.h"

#include <cmath>

#include "platform/services.h"
#include "shell/pictures.h"

namespace triangles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "lawofcosines",
      plat::FixedWindowProps("Law of Cosines", 574, 308),
      {
          {Kind::PushButton, "PushButton1", "Calculate", 89, 234, 119, 43, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 111, 165, 74, 30, {}, 0, {}, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 20, 39, 248, 114, {}, 0, {}, pictures::lawofcosineformula},
          {Kind::Label, "StaticText5", "Formulas", 111, 14, 62, 20},
          {Kind::Canvas, "Canvas1", "", 274, 17, 286, 260, {}, 0, {{"AllowFocus", false}}, pictures::lawofsineimage},
          {Kind::Label, "StaticText2", "a", 321, 119, 15, 20, "Canvas1"},
          {Kind::Label, "StaticText6", "c", 499, 119, 15, 20, "Canvas1"},
          {Kind::TextField, "a1", "", 288, 144, 80, 22, "Canvas1"},
          {Kind::TextField, "c1", "", 466, 144, 80, 22, "Canvas1"},
          {Kind::TextField, "anglea", "", 451, 245, 85, 22, "Canvas1"},
          {Kind::Label, "StaticText7", "Angle A", 471, 221, 52, 20, "Canvas1"},
          // Side b lies on the window, below the figure.
          {Kind::Label, "StaticText1", "b :", 375, 281, 17, 20},
          {Kind::TextField, "b1", "", 404, 280, 80, 22},
      }};
  return design;
}
}  // namespace

lawofcosines::lawofcosines() : calc::MeasureWindow(Design()) {
  UseCalculateAndResets([this] { Calculate(); }, "BevelButton1", {"a1", "b1", "c1", "anglea"});
}

void lawofcosines::Calculate() {
  const double a = Read("a1");
  const double b = Read("b1");
  const double c = Read("c1");
  const double A = Read("anglea");
  // A warning only: the side is still found with the angle as typed.
  if (A > 180) plat::MsgBox("The value of the Angle cannot exceed 180");
  if (a > 0 && b > 0 && c > 0 && A > 0) {
    plat::MsgBox("There must be at least one missing value");
  } else if (a == 0 && b > 0 && c > 0 && A > 0) {
    // Two sides and the angle between them. A radicand below 0 can only come
    // from rounding (sides nearly equal, angle nearly 0); one that is not a
    // number comes from squares too large for a double.
    const double radicand = (b * b + c * c) - (2 * b * c) * std::cos(A * kDegreesToRadians);
    Solve("a1", std::sqrt(radicand), SolveOrder::TestFirst,
          {{[=] { return radicand <= 0; }, {"The value of a cannot be less than or equal to zero."}}});
  } else if (a > 0 && b > 0 && c > 0 && A == 0) {
    // Three sides. Sides that form no triangle put the cosine beyond ±1 and
    // the angle is no number: refused as out of range, unless the squares
    // were already too large for a double.
    const double aa = a * a;
    const double bbcc = b * b + c * c;
    const bool tooLarge = std::isinf(aa) || std::isinf(bbcc);
    const double y = kRadiansToDegrees * std::acos((aa - bbcc) / (-2 * b * c));
    Solve("anglea", y, SolveOrder::TestFirst,
          {{[=] { return !tooLarge && !(y > 0 && y < 180); },
            {"The value of Angle A cannot be negative or greater than or equal to 180 degrees."}}});
  } else if (a > 0 && A > 0 && ((b > 0 && c == 0) || (b == 0 && c > 0))) {
    plat::MsgBox("This does not satisfy a SAS or SSS case");
  }
}

}  // namespace triangles

namespace win {
triangles::lawofcosines& lawofcosines() { return plat::Implicit<triangles::lawofcosines>(); }
}  // namespace win
