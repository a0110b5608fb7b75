/*
 * Runs the 45-45-90 window: given one positive measure, Calculate finds the other from the fixed
 * √2 ratio between hypotenuse and leg and writes it through WriteResults. The constructor makes
 * the Reset button and the window menu empty the same two fields, and binds the Calculate button's
 * action; here PushButton1 is the Reset button.
 */
#include "topics/triangles/special45.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace triangles {

namespace {
using plat::Kind;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "special45",
      plat::FixedWindowProps("45-45-90 Triangle Relationships", 442, 233),
      {
          {Kind::Canvas, "Canvas1", "", 185, 6, 203, 198, {}, 0, {{"AllowFocus", false}}, pictures::special45image},
          {Kind::TextField, "leg", "", 203, 128, 70, 21, "Canvas1"},
          {Kind::TextField, "hypotenuse", "", 305, 80, 80, 22, "Canvas1"},
          {Kind::Label, "StaticText1", "s :", 185, 129, 20, 20, "Canvas1"},
          {Kind::Label, "StaticText7", "h :", 282, 81, 19, 21, "Canvas1"},
          {Kind::PushButton, "PushButton1", "Reset", 311, 26, 57, 20, "Canvas1", 0, {}, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 13, 26, 165, 103, {}, 0, {}, pictures::special45formula},
          {Kind::Label, "StaticText4", "s = leg", 20, 35, 46, 20, "ImageWell1"},
          {Kind::Label, "StaticText5", "h = hypotenuse", 78, 35, 100, 20, "ImageWell1"},
          {Kind::PushButton, "triangle45calc", "Calculate", 48, 156, 91, 35, {}, 0, {{"Default", true}}, nullptr,
           {"Action"}},
          {Kind::Label, "StaticText6", "Formulas", 67, 8, 65, 20},
      }};
  return design;
}
}  // namespace

special45::special45() : calc::CalculatorWindow(Design()) {
  const std::vector<std::string> resetFields = {"leg", "hypotenuse"};
  UseResetButton("PushButton1", resetFields);
  Handle("triangle45calc_Action", [this] { Calculate(); });
  UseWindowMenu(resetFields);
}

// Both fields are read with plat::Val; a negative value, or both fields empty or zero, matches no
// case and does nothing, with no message.
void special45::Calculate() {
  const double h = plat::Val(Field("hypotenuse").Text());
  const double s = plat::Val(Field("leg").Text());
  const double r = std::sqrt(2.0);
  // A leg gives the hypotenuse s·√2, e.g. s = 5 gives about 7.0711; the field is emptied first, so
  // it stays blank if WriteResults does not write the result.
  if (h == 0 && s > 0) {
    Field("hypotenuse").SetText("");
    WriteResults({{"hypotenuse", s * r}});
  } else if (h > 0 && s == 0) {
    Field("leg").SetText("");
    WriteResults({{"leg", h / r}});
  } else if (h > 0 && s > 0) {
    plat::MsgBox("There must be at least one missing value.  Press Reset to delete the previous problem.");
  }
}

}  // namespace triangles

namespace win {
triangles::special45& special45() { return plat::Implicit<triangles::special45>(); }
}  // namespace win
