#include "topics/circles/inside.h"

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
      "inside",
      plat::FixedWindowProps("Chords or Secants Intersecing Inside Circle", 512, 288),
      {
          {Kind::Canvas, "Canvas1", "", 217, 5, 284, 273, {}, 0, {{"AllowFocus", false}}, pictures::secantinsideimage},
          {Kind::TextField, "arc2", "", 365, 254, 80, 22, "Canvas1"},
          {Kind::TextField, "angle", "", 359, 177, 63, 22, "Canvas1"},
          {Kind::TextField, "arc1", "", 342, 12, 80, 22, "Canvas1"},
          {Kind::Label, "StaticText5", "Angle", 371, 151, 46, 20, "Canvas1"},
          {Kind::Label, "StaticText1", "Arc1 :", 303, 13, 34, 20, "Canvas1"},
          {Kind::Label, "StaticText2", "Arc2 :", 319, 254, 34, 21, "Canvas1"},
          {Kind::PushButton, "PushButton1", "Calculate", 51, 205, 126, 37, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 79, 141, 70, 27, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 6, 41, 199, 83, {}, 0, {}, pictures::secantinsideformula},
          {Kind::Label, "StaticText4", "Formula", 79, 14, 62, 20},
      }};
  return design;
}

constexpr const char* kArcOutOfRange = "This will make the sum of the arcs either less than zero or exceed 360 degrees.";
}  // namespace

inside::inside() : calc::MeasureWindow(Design()) {
  const std::vector<std::string> resetFields = {"angle", "arc1", "arc2"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseResetButton("BevelButton1", resetFields);
  UseWindowMenu(resetFields);
}

// Angle = (Arc1 + Arc2) / 2. The steps run one after the other on every
// press, each testing the fields as they read then; at most one solves.
void inside::Calculate() {
  const double arc1 = Read("arc1"), arc2 = Read("arc2"), angle = Read("angle");
  if (Given("arc1") && Given("arc2") && Given("angle")) plat::MsgBox("There should be one missing value");

  if (Given("arc1") && Given("arc2") && Missing("angle")) {
    // The typed arcs are tested; the box comes before the angle would show.
    const double x = (arc1 + arc2) / 2;
    const bool sumTooLarge = Read("arc1") + Read("arc2") >= 360;
    Solve("angle", x, SolveOrder::TestFirst,
          {{[=] { return sumTooLarge; }, {"The sum of the values entered cannot be less than zero or  exceed 360 degrees."}},
           {[=] { return x <= 0 || x >= 180; }, {}}});
  }

  // An arc from the other arc and the angle: only the computed arc is held
  // against 0 and 360. Twice an angle too large for a double is no arc out of
  // range but a number too large, which Solve reports.
  const auto solveArc = [this, angle](const char* field, double otherArc) {
    const double x = 2 * angle - otherArc;
    Solve(field, x, SolveOrder::TestFirst,
          {{[=] { return std::isfinite(x) && (x <= 0 || x >= 360); }, {kArcOutOfRange}}});
  };
  if (Given("arc1") && Given("angle") && Missing("arc2")) solveArc("arc2", arc1);
  if (Given("arc2") && Given("angle") && Missing("arc1")) solveArc("arc1", arc2);
}

}  // namespace circles

namespace win {
circles::inside& inside() { return plat::Implicit<circles::inside>(); }
}  // namespace win
