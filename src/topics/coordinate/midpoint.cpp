/*
 * Wires three buttons to one formula: PushButton1 averages the two end points into xm and ym,
 * while PushButton2 and PushButton3 each call FindEndPoint with the fields swapped, reflecting the
 * known end through the midpoint into the other end's fields. Every handler reads all its inputs
 * with plat::Val at the moment of the click and keeps no state between clicks.
 */
#include "topics/coordinate/midpoint.h"

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "shell/pictures.h"

namespace coordinate {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "midpoint",
      plat::FixedWindowProps("Midpoint Formula", 584, 256),
      {
          {Kind::PushButton, "PushButton1", "Find Midpoint", 356, 217, 153, 25, {}, 0, {}, nullptr, {"Action"}},
          {Kind::Label, "StaticText1", "(", 115, 128, 11, 20},
          {Kind::TextField, "x1", "", 137, 127, 80, 22},
          {Kind::Label, "StaticText2", ",", 222, 128, 9, 21},
          {Kind::TextField, "y1", "", 236, 127, 80, 22},
          {Kind::Label, "StaticText3", ")", 330, 128, 14, 21},
          {Kind::Label, "StaticText4", "Coordinate 1 :", 13, 128, 93, 21},
          {Kind::Label, "StaticText5", "Coordinate 2 :", 13, 175, 88, 20},
          {Kind::Label, "StaticText6", "(", 115, 174, 11, 20},
          {Kind::TextField, "x2", "", 137, 173, 80, 22},
          {Kind::Label, "StaticText7", ",", 222, 174, 9, 21},
          {Kind::TextField, "y2", "", 236, 173, 80, 22},
          {Kind::Label, "StaticText8", ")", 330, 174, 14, 21},
          {Kind::Label, "StaticText9", "Midpoint :", 36, 220, 65, 20},
          {Kind::Label, "StaticText10", "(", 115, 220, 11, 20},
          {Kind::TextField, "xm", "", 137, 220, 80, 22},
          {Kind::Label, "StaticText11", ",", 222, 221, 9, 21},
          {Kind::TextField, "ym", "", 236, 220, 80, 22},
          {Kind::Label, "StaticText12", ")", 330, 221, 14, 21},
          {Kind::Label, "StaticText13",
           "Fill in two of the coordinates.\rTo find the missing coordinate, click on the appropriate button.  "
           "Blank fields will be treated as zeros.",
           13, 8, 180, 93, {}, 0, {{"Multiline", true}}},
          {Kind::PushButton, "PushButton2", "Find Coordinate 1", 356, 126, 153, 25, {}, 0, {}, nullptr, {"Action"}},
          {Kind::PushButton, "PushButton3", "Find Coordinate 2", 356, 169, 153, 25, {}, 0, {}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 521, 169, 60, 22, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::ImageWell, "ImageWell1", "", 199, 8, 378, 93, {}, 0, {}, pictures::midpoint1},
      }};
  return design;
}
}  // namespace

midpoint::midpoint() : calc::CalculatorWindow(Design()) {
  // The same six names go to the Reset button and the window menu, so both empty the end points
  // and the midpoint alike.
  const std::vector<std::string> resetFields = {"x1", "x2", "y1", "y2", "xm", "ym"};
  // Each button writes over its two fields without emptying them first; a
  // pair that a double cannot hold leaves both fields empty.
  Handle("PushButton1_Action", [this] {
    const double x1 = plat::Val(Field("x1").Text());
    const double x2 = plat::Val(Field("x2").Text());
    const double y1 = plat::Val(Field("y1").Text());
    const double y2 = plat::Val(Field("y2").Text());
    // For the end points (2, 4) and (6, 10) this writes (4, 7).
    WriteResults({{"xm", (x1 + x2) / 2}, {"ym", (y1 + y2) / 2}});
  });
  // Arguments run known x, known y, then output x, output y: the button labelled Find Coordinate 1
  // reads coordinate 2 and writes x1 and y1, and the next line is the mirror image.
  Handle("PushButton2_Action", [this] { FindEndPoint("x2", "y2", "x1", "y1"); });
  Handle("PushButton3_Action", [this] { FindEndPoint("x1", "y1", "x2", "y2"); });
  UseResetButton("BevelButton1", resetFields);
  UseWindowMenu(resetFields);
}

// Solves xm = (x + xOut) / 2 for xOut, and the same for y; with midpoint (4, 7) and known end (6,
// 10) it writes (2, 4), the inverse of PushButton1's example.
void midpoint::FindEndPoint(const char* xKnown, const char* yKnown, const char* xOut, const char* yOut) {
  const double x = plat::Val(Field(xKnown).Text());
  const double y = plat::Val(Field(yKnown).Text());
  const double xm = plat::Val(Field("xm").Text());
  const double ym = plat::Val(Field("ym").Text());
  WriteResults({{xOut, 2 * xm - x}, {yOut, 2 * ym - y}});
}

}  // namespace coordinate

namespace win {
// Returns the one instance plat::Implicit keeps for this class.
coordinate::midpoint& midpoint() { return plat::Implicit<coordinate::midpoint>(); }
}  // namespace win
