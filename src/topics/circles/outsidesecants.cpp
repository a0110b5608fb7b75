#include "topics/circles/outsidesecants.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace circles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "outsidesecants",
      plat::FixedWindowProps("Secants Outside the Circle", 631, 239),
      {
          {Kind::Canvas, "Canvas1", "", 197, 5, 407, 212, {}, 0, {{"AllowFocus", false}}, pictures::secantoutsideimage},
          {Kind::TextField, "arc2", "", 531, 88, 64, 22, "Canvas1"},
          {Kind::TextField, "arc1", "", 385, 88, 57, 22, "Canvas1"},
          {Kind::TextField, "angle", "", 292, 87, 59, 22, "Canvas1"},
          {Kind::Label, "StaticText1", "Arc2", 545, 66, 36, 20, "Canvas1"},
          {Kind::Label, "StaticText2", "Arc1", 401, 66, 41, 20, "Canvas1"},
          {Kind::Label, "StaticText5", "Angle", 246, 88, 41, 20, "Canvas1"},
          {Kind::PushButton, "PushButton1", "Calculate", 26, 161, 143, 35, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 54, 105, 74, 23, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell2", "", 20, 30, 175, 63, {}, 0, {}, pictures::secantoutsideformula},
          {Kind::Label, "StaticText4", "Formula", 86, 5, 67, 20},
      }};
  return design;
}

constexpr const char* kArcRefused =
    "This will cause either cause the arc to be less than zero or  the sum of the arcs to exceed 360 degrees.";
}  // namespace

outsidesecants::outsidesecants() : calc::MeasureWindow(Design()) {
  const std::vector<std::string> resetFields = {"angle", "arc1", "arc2"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseResetButton("BevelButton1", resetFields);
  UseWindowMenu(resetFields);
}

// angle = (far arc - near arc) / 2, with arc1 the near arc and arc2 the far.
// Steps A to E run on every press, each testing the fields as they read
// then; a refused value stands in its field while its box is up.
void outsidesecants::Calculate() {
  const double near = Read("arc1"), far = Read("arc2"), angle = Read("angle");
  if (Given("arc1") && Given("arc2") && Given("angle")) plat::MsgBox("There should be one missing value");

  if (Given("arc1") && Given("arc2") && Missing("angle")) {
    // An angle of 0 or less stays: step E speaks of arcs out of order.
    Solve("angle", (far - near) / 2, SolveOrder::WriteFirst,
          {{[this] { return Read("arc1") + Read("arc2") >= 360; },
            {"The sum of the two arcs must cannot be greater than or equal to 360 degrees."}}});
  }

  // An arc from the other arc and the angle, held against 0 as computed and,
  // with the other arc, against 360 as written. A result too large for a
  // double is reported by Solve in place of this refusal.
  const auto solveArc = [this](const char* field, double x) {
    Solve(field, x, SolveOrder::WriteFirst,
          {{[this, x] { return std::isfinite(x) && (Read("arc1") + Read("arc2") >= 360 || x <= 0); }, {kArcRefused}}});
  };
  if (Given("arc1") && Given("angle") && Missing("arc2")) solveArc("arc2", 2 * angle + near);
  if (Given("arc2") && Given("angle") && Missing("arc1")) solveArc("arc1", -(2 * angle - far));

  if (Read("arc1") > Read("arc2")) plat::MsgBox("This scenario would be impossible.");
}

}  // namespace circles

namespace win {
circles::outsidesecants& outsidesecants() { return plat::Implicit<circles::outsidesecants>(); }
}  // namespace win
