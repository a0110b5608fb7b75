/*
 * Sets up the cosine window as a RightRatio: a static design, plus the rules RightRatio::Calculate
 * applies. Those rules are the cosine and arccosine, TestFirst ordering, the tests for a found
 * angle, the sentence for a refused side, and the fields to reset.
 */
#include "topics/triangles/cos1.h"

#include <cmath>

#include "calc/design_kit.h"
#include "shell/pictures.h"

namespace triangles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  // Built once on the first call and shared after that.
  static const plat::WindowDesign design = {
      "cos1",
      plat::FixedWindowProps("Cosine", 482, 339),
      {
          {Kind::Canvas, "Canvas1", "", 121, 8, 350, 303, {}, 0, {{"AllowFocus", false}}, pictures::sincostanimage},
          {Kind::TextField, "angle2", "", 373, 271, 52, 22, "Canvas1"},
          {Kind::TextField, "hyp", "", 320, 124, 80, 22, "Canvas1"},
          {Kind::Label, "StaticText5", "Angle :", 320, 273, 48, 20, "Canvas1"},
          {Kind::Label, "StaticText1", "h :", 295, 125, 20, 20, "Canvas1", 0, {{"Tooltip", "h stands for hypotenuse"}}},
          // The adjacent side lies on the window, across the figure's lower edge.
          {Kind::TextField, "side1", "", 273, 305, 67, 22},
          {Kind::PushButton, "PushButton1", "Calculate", 23, 265, 91, 34, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 32, 153, 69, 27, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 20, 37, 94, 66, {}, 0, {}, pictures::cosformula},
          {Kind::Label, "StaticText4", "Formula", 42, 14, 59, 20},
          {Kind::Label, "StaticText2", "a :", 244, 306, 26, 20, {}, 0,
           {{"Tooltip", "a stands for the side adjacent to the angle being used for found"}}},
      }};
  return design;
}

// An adjacent side longer than the hypotenuse has no angle; its equal gives 0.
std::vector<Refusal> AngleRefusals(double x, double a, double h) {
  // When a is greater than h, acos gets a value above 1 and x is no number, which fails both tests
  // on x; the test a > h catches this case. A negative a refuses through x ≥ 90: a = −3 and h = 6
  // give acos(−0.5) = 120°. a = 3 and h = 6 give 60° and pass.
  return {{[=] { return x < 0 || a > h || x >= 90; },
           {"This will either cause the measure of the angle to be negative or greater than or equal to 90 degrees.",
            kHypotenuseLargest}}};
}
}  // namespace

// The reset list holds side1, hyp and angle2.
cos1::cos1()
    : RightRatio(Design(), {[](double r) { return std::cos(r); }, [](double v) { return std::acos(v); },
                            SolveOrder::TestFirst, AngleRefusals,
                            "The adjacent cannot be greater than or equal to 90 degrees.",
                            {"side1", "hyp", "angle2"}}) {}

}  // namespace triangles

namespace win {
// Gives the implicit instance that plat::Implicit supplies for this class.
triangles::cos1& cos1() { return plat::Implicit<triangles::cos1>(); }
}  // namespace win
