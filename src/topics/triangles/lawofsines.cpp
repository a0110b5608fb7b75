/*
 * The law of sines window. Calculate reads the four measures, and when exactly one of them reads 0
 * it solves that one. A missing side is found directly. A missing angle goes through SolveAngle,
 * which can take the obtuse solution when CheckBox1 is ticked. The constructor wires Calculate and
 * the reset fields.
 */
#include "topics/triangles/lawofsines.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace triangles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  // Built once on the first call. CheckBox1 is read by SolveAngle.
  static const plat::WindowDesign design = {
      "lawofsines",
      plat::FixedWindowProps("Law of Sines", 541, 293),
      {
          {Kind::Canvas, "Canvas1", "", 227, 12, 286, 260, {}, 0, {{"AllowFocus", false}}, pictures::lawofsineimage},
          {Kind::TextField, "a2", "", 248, 244, 80, 22, "Canvas1"},
          {Kind::TextField, "b2", "", 404, 244, 80, 22, "Canvas1"},
          {Kind::TextField, "a1", "", 404, 149, 80, 22, "Canvas1"},
          {Kind::TextField, "b1", "", 248, 149, 80, 22, "Canvas1"},
          {Kind::Label, "StaticText1", "Angle B", 417, 221, 55, 20, "Canvas1"},
          {Kind::Label, "StaticText2", "a", 432, 120, 16, 20, "Canvas1"},
          {Kind::Label, "StaticText6", "b", 284, 120, 16, 20, "Canvas1"},
          {Kind::BevelButton, "BevelButton1", "Reset", 243, 37, 45, 22, "Canvas1", 0, kBevel, nullptr, {"Action"}},
          {Kind::Label, "StaticText7", "Angle A", 265, 221, 55, 20, "Canvas1"},
          {Kind::PushButton, "PushButton1", "Calculate", 48, 205, 129, 40, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::CheckBox, "CheckBox1", "The missing angle is obtuse.", 29, 155, 192, 20},
          {Kind::ImageWell, "ImageWell1", "", 20, 37, 201, 95, {}, 0, {}, pictures::lawofsineformula},
          {Kind::Label, "StaticText5", "Formula", 90, 14, 55, 20},
      }};
  return design;
}

// The refusal for both side cases, when A + B ≥ 180.
constexpr const char* kSideSum = "This is impossible. The sum of the two angles is greater than or equal to 180.";
}  // namespace

lawofsines::lawofsines() : calc::MeasureWindow(Design()) {
  // The obtuse option keeps its state through both resets.
  UseCalculateAndResets([this] { Calculate(); }, "BevelButton1", {"a1", "a2", "b1", "b2"});
}

// If two or more measures read 0, or any reads negative, no branch matches and nothing happens.
void lawofsines::Calculate() {
  const double a = Read("a1");
  const double A = Read("a2");
  const double b = Read("b1");
  const double B = Read("b2");
  // Both sines are computed once, in radians, for use by every branch.
  const double sinA = std::sin(A * kDegreesToRadians);
  const double sinB = std::sin(B * kDegreesToRadians);
  // For example A = 100 and B = 80 give 180, which is refused.
  const auto sumAtLeast180 = [=] { return !(A + B < 180); };
  if (a > 0 && b > 0 && A > 0 && B > 0) {
    plat::MsgBox("There must be at least one missing value");
  } else if (a == 0 && b > 0 && A > 0 && B > 0) {
    // a = b·sin A / sin B. For b = 10, A = 30 and B = 90, this gives 5.
    Solve("a1", (sinA * b) / sinB, SolveOrder::TestFirst, {{sumAtLeast180, {kSideSum}}});
  } else if (a > 0 && b == 0 && A > 0 && B > 0) {
    Solve("b1", (sinB * a) / sinA, SolveOrder::TestFirst, {{sumAtLeast180, {kSideSum}}});
  } else if (a > 0 && b > 0 && A == 0 && B > 0) {
    // For a = 5, b = 10 and B = 90, this gives asin(0.5) = 30°. A quotient above 1 makes the angle
    // no number, and SolveAngle's test then refuses it.
    SolveAngle("a2", std::asin((sinB * a) / b) * kRadiansToDegrees, "b2", B,
               "This is impossible. The sum of the two angles is greater than or equal to 180");
  } else if (a > 0 && b > 0 && A > 0 && B == 0) {
    SolveAngle("b2", std::asin((sinA * b) / a) * kRadiansToDegrees, "a2", A,
               "This is impossible.  The sum of the two angles is greater than or equal to 180.");
  }
}

// The field is emptied first, so a refused angle leaves it blank.
void lawofsines::SolveAngle(const std::string& field, double acute, const std::string& other, double given,
                            const std::string& refusal) {
  Field(field).SetText("");
  double angle = acute;
  if (Ctl<plat::CheckBox>("CheckBox1").Value()) {
    // The obtuse solution shows at once; if it leaves no room for the other
    // angle, the window says so and goes on with the acute one.
    angle = 180 - acute;
    // The obtuse angle shows before it is tested. An acute angle of 30 shows as 150.
    Show(field, angle);
    // The other angle is read again here, not taken from `given`. For example 150 + 40 = 190, so
    // the angle falls back to 30.
    if (angle + Read(other) >= 180) {
      plat::MsgBox("This triangle cannot exist as obtuse.");
      angle = acute;
    }
  }
  // Only an angle that leaves the triangle's angles below 180 is written.
  Solve(field, angle, SolveOrder::TestInPlace, {{[=] { return !(angle > 0 && given + angle < 180); }, {refusal}}});
}

}  // namespace triangles

namespace win {
// Gives the implicit instance that plat::Implicit supplies for this class.
triangles::lawofsines& lawofsines() { return plat::Implicit<triangles::lawofsines>(); }
}  // namespace win
