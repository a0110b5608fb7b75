/*
 * A window that relates an inscribed angle to its intercepted arc in degrees. The constructor
 * wires Calculate to its button and gives the Reset button and the window menu both fields through
 * the MeasureWindow base. Calculate fills whichever field is missing from the other, the arc as
 * twice the angle or the angle as half the arc, writing each result through the base's Solve.
 */
#include "topics/circles/inscribed1.h"

#include "calc/design_kit.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace circles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "inscribed1",
      plat::FixedWindowProps("Inscribed Angle", 456, 248),
      {
          {Kind::Canvas, "Canvas1", "", 164, 7, 279, 228, {}, 0, {{"AllowFocus", false}}, pictures::inscribedimage},
          {Kind::TextField, "inscribedarc", "", 375, 113, 61, 22, "Canvas1"},
          {Kind::TextField, "inscribedangle", "", 231, 113, 61, 22, "Canvas1"},
          {Kind::BevelButton, "BevelButton1", "Reset", 375, 206, 60, 22, "Canvas1", 0, kBevel, nullptr, {"Action"}},
          {Kind::Label, "StaticText1", "Angle", 192, 114, 43, 20, "Canvas1"},
          {Kind::Label, "StaticText5", "Arc :", 335, 116, 37, 16, "Canvas1"},
          {Kind::PushButton, "PushButton1", "Calculate", 25, 168, 117, 48, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 10, 33, 150, 97, {}, 0, {}, pictures::inscribedformula},
          {Kind::Label, "StaticText4", "Formula", 53, 9, 60, 20},
      }};
  return design;
}
}  // namespace

inscribed1::inscribed1() : calc::MeasureWindow(Design()) {
  const std::vector<std::string> resetFields = {"inscribedangle", "inscribedarc"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseResetButton("BevelButton1", resetFields);
  UseWindowMenu(resetFields);
}

// Five steps, each reading the fields afresh, so a later step sees what an
// earlier one wrote; a box never ends the press.
void inscribed1::Calculate() {
  if (Given("inscribedangle") && Given("inscribedarc")) plat::MsgBox("There should be one missing variable");
  if (Read("inscribedangle") < 0 && Read("inscribedarc") < 0)
    plat::MsgBox("You have not provided enough information.");
  // Angle 35 given and arc missing: the arc field is emptied and Solve writes 70. The arc then
  // counts as given, so the last step does not run; an angle of 200 writes an arc of 400, and the
  // check below then warns.
  if (Given("inscribedangle") && Missing("inscribedarc")) {
    Field("inscribedarc").SetText("");
    Solve("inscribedarc", Read("inscribedangle") * 2, SolveOrder::WriteFirst, {});
  }
  // A warning only: the arc stays and the angle below is computed from it.
  if (Read("inscribedarc") >= 360) plat::MsgBox("This value for the arc angle cannot exceed 360 degrees.");
  // Arc 100 given and angle missing: 50 is written. This step runs after the 360 warning, so an
  // arc of 400 still yields an angle of 200.
  if (Missing("inscribedangle") && Given("inscribedarc")) {
    Field("inscribedangle").SetText("");
    Solve("inscribedangle", Read("inscribedarc") / 2, SolveOrder::WriteFirst, {});
  }
}

}  // namespace circles

namespace win {
circles::inscribed1& inscribed1() { return plat::Implicit<circles::inscribed1>(); }
}  // namespace win
