/*
 * Reflects a point in the line y = (numerator / denominator) x + intercept and shows the working
 * in three step boxes. Calculate copies the typed inputs into the step fields, rewrites the
 * fraction with NormaliseFraction, finds where the perpendicular through the point meets the
 * mirror, and writes the image as twice that meeting point minus the point. The design is a static
 * built once; every step control lies 146 pixels down or lower, below the window's designed height
 * of 143, and the constructor passes 300 to UseDisclosure alongside the disclosure triangle's
 * Action.
 */
#include "topics/coordinate/reflect.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"

namespace coordinate {

namespace {
using plat::Kind;
using namespace calc;

// Copies kStepField and appends one tooltip, so each variant differs from the plain step field
// only by that entry.
plat::Props StepFieldWithTip(const char* tip) {
  plat::Props props = kStepField;
  props.push_back({"Tooltip", std::string(tip)});
  return props;
}

const plat::WindowDesign& Design() {
  // Made on the first call together with the design; kStepTwoField goes to all six fields of Step
  // Two's two equations, kIntersectionY only to the y answer.
  static const plat::Props kStepTwoField = StepFieldWithTip(
      "X and Y in this step represent the intersection of the mirror line and the perpendicular through the "
      "point being reflected.");
  static const plat::Props kIntersectionY =
      StepFieldWithTip("Solving for y requires plugging the x value back into one of the equations.");
  // The Step Three fields EditField18 and EditField20 start with the text "X" and "Y"; Calculate
  // never writes them, so they keep those letters until the Reset button empties them.
  static const plat::WindowDesign design = {
      "Reflect",
      plat::FixedWindowProps("Reflection", 582, 143),
      {
          // The mirror line.
          {Kind::GroupBox, "GroupBox1", "Equation of Mirror", 12, 8, 285, 106},
          {Kind::Label, "StaticText1", "y =", 45, 48, 24, 20, "GroupBox1"},
          {Kind::TextField, "numerator", "", 76, 29, 60, 22, "GroupBox1"},
          {Kind::TextField, "denominator", "", 76, 61, 60, 22, "GroupBox1"},
          {Kind::Label, "StaticText2", "x +", 153, 48, 22, 20, "GroupBox1"},
          {Kind::Separator, "Separator1", "", 69, 54, 77, 4, "GroupBox1"},
          {Kind::TextField, "intercept", "", 179, 47, 80, 22, "GroupBox1"},
          {Kind::Label, "StaticText3", "y=mx+b where m=slope and b=y intercept", 20, 86, 261, 20, "GroupBox1"},
          // The point and its image.
          {Kind::GroupBox, "GroupBox2", "Coordinate to Reflect", 304, 8, 187, 61},
          {Kind::TextField, "xvalue", "", 331, 32, 56, 22, "GroupBox2"},
          {Kind::Label, "StaticText4", ",", 390, 35, 11, 26, "GroupBox2"},
          {Kind::TextField, "yvalue", "", 399, 32, 58, 22, "GroupBox2"},
          {Kind::Label, "StaticText5", "(", 320, 33, 10, 20, "GroupBox2"},
          {Kind::Label, "StaticText6", ")", 465, 33, 10, 20, "GroupBox2"},
          {Kind::GroupBox, "GroupBox3", "Result from Reflection", 304, 73, 187, 55},
          {Kind::TextField, "EditField6", "", 329, 97, 56, 22, "GroupBox3", 0, TintedResult(0xFFFFB900)},
          {Kind::Label, "StaticText7", ",", 388, 100, 11, 26, "GroupBox3"},
          {Kind::TextField, "EditField7", "", 397, 97, 58, 22, "GroupBox3", 0, TintedResult(0xFBFFB600)},
          {Kind::Label, "StaticText8", "(", 318, 98, 10, 20, "GroupBox3"},
          {Kind::Label, "StaticText9", ")", 465, 98, 10, 20, "GroupBox3"},
          {Kind::PushButton, "PushButton1", "Reflect", 503, 92, 69, 20, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 503, 33, 60, 22, {}, 0, kBevel, nullptr, {"Action"}},
          // Step One, the perpendicular through the point: window controls
          // inside the frame of GroupBox4, which is made after them.
          {Kind::Label, "StaticText10", "y =", 310, 185, 24, 20},
          {Kind::TextField, "EditField1", "", 341, 166, 60, 22, {}, 0, kStepField},
          {Kind::TextField, "EditField2", "", 341, 198, 60, 22, {}, 0, kStepField},
          {Kind::Label, "StaticText11", "x +", 418, 185, 22, 20},
          {Kind::Separator, "Separator2", "", 334, 191, 77, 4},
          {Kind::TextField, "EditField3", "", 444, 184, 80, 22, {}, 0, kStepField},
          {Kind::Label, "StaticText12", "Equation of Perpendicular", 8, 173, 167, 22},
          {Kind::TextField, "EditField4", "", 167, 195, 37, 22, {}, 0, kStepField},
          // The comma and closing parenthesis around EditField5, which lies
          // over the blanks between them.
          {Kind::Label, "StaticText13", ",            )", 216, 195, 62, 20},
          {Kind::TextField, "EditField5", "", 224, 195, 35, 22, {}, 0, kStepField},
          {Kind::GroupBox, "GroupBox4", "Step One - Take the negative reciprocal of slope and solve for y-intercept", 3,
           146, 569, 80},
          {Kind::Label, "StaticText31", "through the coordinate:", 12, 200, 157, 20, "GroupBox4"},
          // Step Two: the perpendicular (right) set equal to the mirror line
          // (left), and their intersection.
          {Kind::GroupBox, "GroupBox5",
           "Step Two - Use substitution to set the two equations equal and solve for x and y", 3, 232, 569, 100},
          {Kind::TextField, "EditField8", "", 238, 262, 60, 22, "GroupBox5", 0, kStepTwoField},
          {Kind::TextField, "EditField9", "", 238, 294, 60, 22, "GroupBox5", 0, kStepTwoField},
          {Kind::Label, "StaticText14", "x +", 315, 281, 22, 20, "GroupBox5"},
          {Kind::Separator, "Separator3", "", 231, 287, 77, 4, "GroupBox5"},
          {Kind::TextField, "EditField10", "", 341, 280, 80, 22, "GroupBox5", 0, kStepTwoField},
          {Kind::TextField, "EditField11", "", 15, 262, 60, 22, "GroupBox5", 0, kStepTwoField},
          {Kind::TextField, "EditField12", "", 15, 294, 60, 22, "GroupBox5", 0, kStepTwoField},
          {Kind::Label, "StaticText15", "x +", 92, 281, 22, 20, "GroupBox5"},
          {Kind::Separator, "Separator4", "", 8, 287, 77, 4, "GroupBox5"},
          {Kind::TextField, "EditField13", "", 118, 280, 80, 22, "GroupBox5", 0, kStepTwoField},
          {Kind::Label, "StaticText16", "=", 207, 281, 19, 20, "GroupBox5"},
          {Kind::TextField, "EditField14", "", 483, 262, 80, 22, "GroupBox5", 0, kStepField},
          {Kind::TextField, "EditField15", "", 483, 296, 80, 22, "GroupBox5", 0, kIntersectionY},
          {Kind::Label, "StaticText17", "x", 452, 263, 19, 20, "GroupBox5"},
          {Kind::Label, "StaticText18", "y", 452, 296, 11, 22, "GroupBox5"},
          // Step Three: the intersection is the midpoint of the point and its
          // image ("X", "Y").
          {Kind::GroupBox, "GroupBox6",
           "Step Three - Plug the new and original x and y values into the Midpoint Formula.", 3, 337, 569, 96},
          {Kind::Label, "StaticText19", "(", 19, 386, 11, 20, "GroupBox6"},
          {Kind::TextField, "EditField16", "", 27, 385, 72, 21, "GroupBox6", 0, kStepField},
          {Kind::Label, "StaticText20", ",", 104, 386, 10, 20, "GroupBox6"},
          {Kind::TextField, "EditField17", "", 118, 385, 72, 21, "GroupBox6", 0, kStepField},
          {Kind::Label, "StaticText21", ")", 193, 386, 11, 20, "GroupBox6"},
          {Kind::Label, "StaticText22", "=", 205, 386, 15, 20, "GroupBox6"},
          {Kind::TextField, "EditField18", "X", 238, 367, 60, 21, "GroupBox6", 0, kStepField},
          {Kind::TextField, "EditField19", "", 324, 367, 60, 21, "GroupBox6", 0, kStepField},
          {Kind::Label, "StaticText23", "+", 310, 365, 14, 20, "GroupBox6"},
          {Kind::Separator, "Separator5", "", 245, 397, 139, 4, "GroupBox6"},
          {Kind::Label, "StaticText24", "2", 310, 405, 15, 20, "GroupBox6"},
          {Kind::Label, "StaticText25", ",", 391, 386, 10, 20, "GroupBox6"},
          {Kind::TextField, "EditField20", "Y", 403, 367, 60, 21, "GroupBox6", 0, kStepField},
          {Kind::TextField, "EditField21", "", 489, 367, 60, 21, "GroupBox6", 0, kStepField},
          {Kind::Label, "StaticText26", "+", 475, 365, 14, 20, "GroupBox6"},
          {Kind::Separator, "Separator6", "", 410, 397, 139, 4, "GroupBox6"},
          {Kind::Label, "StaticText27", "2", 475, 405, 15, 20, "GroupBox6"},
          {Kind::Label, "StaticText28", "(", 231, 386, 11, 20, "GroupBox6"},
          {Kind::Label, "StaticText29", ")", 556, 386, 11, 20, "GroupBox6"},
          {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 3, 122, 12, 12, {}, 0, {}, nullptr, {"Action"}},
          {Kind::Label, "StaticText30", "Process for finding the translated point", 20, 118, 270, 20},
      }};
  return design;
}
}  // namespace

Reflect::Reflect() : calc::CalculatorWindow(Design()) {
  Handle("PushButton1_Action", [this] { Calculate(); });
  // The Reset button empties every text field, the placeholders "X" and "Y"
  // included; File > Reset only the inputs and the results.
  UseResetButton("BevelButton1", {"numerator",   "denominator", "intercept",   "xvalue",      "yvalue",
                                  "EditField1",  "EditField2",  "EditField3",  "EditField4",  "EditField5",
                                  "EditField6",  "EditField7",  "EditField8",  "EditField9",  "EditField10",
                                  "EditField11", "EditField12", "EditField13", "EditField14", "EditField15",
                                  "EditField16", "EditField17", "EditField18", "EditField19", "EditField20",
                                  "EditField21"});
  UseDisclosure(300);
  UseWindowMenu({"numerator", "denominator", "intercept", "xvalue", "yvalue", "EditField6", "EditField7"});
}

// n and d are read from the fields before NormaliseFraction rewrites the fraction, and they are
// what p and m are computed from below; the intercept is read only after that call.
void Reflect::Calculate() {
  double n = plat::CDbl(Field("numerator").Text());
  double d = plat::CDbl(Field("denominator").Text());
  const double px = plat::CDbl(Field("xvalue").Text());
  const double py = plat::CDbl(Field("yvalue").Text());
  // The steps show the point and the mirror line as typed, before the
  // fraction is rewritten.
  Field("EditField4").SetText(Field("xvalue").Text());
  Field("EditField5").SetText(Field("yvalue").Text());
  // EditField11 to EditField13 are the mirror line on the left of Step Two's equation.
  Field("EditField11").SetText(Field("numerator").Text());
  Field("EditField12").SetText(Field("denominator").Text());
  Field("EditField13").SetText(Field("intercept").Text());
  Field("EditField19").SetText(Field("xvalue").Text());
  Field("EditField21").SetText(Field("yvalue").Text());
  NormaliseFraction("numerator", "denominator", n, d);

  // Step One: the perpendicular y = p x + b2 through the point.
  const double p = d / -n;
  const double b1 = plat::CDbl(Field("intercept").Text());
  const double m = n / d;
  // Step Two: the mirror line meets the perpendicular where m x + b1 = p x + b2.
  // A horizontal mirror (numerator 0) has a vertical perpendicular, x = px,
  // which has no intercept: the lines meet at x = px.
  const bool vertical = !std::isfinite(p);
  // From py = p px + b2. In the vertical case p times px is infinite or NaN, so b2 is not finite,
  // and it is then never written.
  const double b2 = py - p * px;
  // Solves m X + b1 = p X + b2. Worked: slope 1/2 with intercept 0 and point (0, 5) give m = 0.5,
  // p = -2, b2 = 5, X = 5 / 2.5 = 2 and Y = 1, so the image is (2*2 - 0, 2*1 - 5) = (4, -3).
  const double X = vertical ? px : (b2 - b1) / (m - p);
  // With n = 0 and d not 0, m is 0, so Y is b1: the mirror y = 3 sends (2, 1) to (2, 2*3 - 1) =
  // (2, 5).
  const double Y = m * X + b1;
  // Step Three: the intersection is the midpoint of the point and its image.
  const double xImage = 2 * X - px;
  const double yImage = 2 * Y - py;

  // Both step equations show the perpendicular's slope as the fraction d over -n, its two parts
  // written apart rather than divided; slope 1/2 shows as 2 over -1.
  std::vector<Result> results = {{"EditField1", d}, {"EditField2", -n}};
  if (!vertical) results.push_back({"EditField3", b2});
  results.insert(results.end(), {{"EditField8", d}, {"EditField9", -n}});
  if (!vertical) results.push_back({"EditField10", b2});
  // X and Y go to Step Two's answer fields and to the left of Step Three's equation, and the image
  // goes to the two result fields of GroupBox3.
  results.insert(results.end(), {{"EditField14", X},
                                 {"EditField16", X},
                                 {"EditField15", Y},
                                 {"EditField17", Y},
                                 {"EditField6", xImage},
                                 {"EditField7", yImage}});
  // With no intercept written, these two fields would otherwise keep whatever an earlier,
  // non-vertical reflection left in them, so they are emptied here.
  if (vertical) {
    Field("EditField3").SetText("");
    Field("EditField10").SetText("");
  }
  WriteResults(results);
}

}  // namespace coordinate

namespace win {
// Returns the one instance plat::Implicit keeps for this class.
coordinate::Reflect& Reflect() { return plat::Implicit<coordinate::Reflect>(); }
}  // namespace win
