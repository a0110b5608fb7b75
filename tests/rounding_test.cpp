// How a number reads in a field too narrow for it, each in its real field
// once the focus has left it: the form with the most significant digits that
// fits, plain or exponent, the closer of the two on a tie, whichever way the
// number was typed; a unit word shows only beside the number rounded to
// seven significant places or more, and is otherwise left out, never leaving
// a lone "…" after the number.
#include <QApplication>
#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"

using namespace testing_support;

namespace {

// What the field shows of `text` after the user leaves it.
std::string ShownAfterLeaving(plat::Window& window, const std::string& name, const std::string& text) {
  plat::TextField& field = window.Ctl<plat::TextField>(name);
  window.activateWindow();
  field.edit()->setFocus();
  field.SetText(text);
  ProcessEvents();
  field.edit()->clearFocus();
  ProcessEvents();
  EXPECT_FALSE(field.edit()->hasFocus());
  EXPECT_EQ(field.Text(), text) << "the field's own text changed";
  return field.ShownText();
}

class RoundingInFields : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }
};

TEST_F(RoundingInFields, NumbersKeepTheirDigitsBeforeTheirUnitWords) {
  struct Case {
    const char* window;
    const char* field;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      // Angle 1 of the solver, 49 pixels: "0.0001" would be 75 % off.
      {"trianglesolve", "angle1", "0.0000573", "6e-05"},
      {"trianglesolve", "angle1", "0.30000000000000004", "0.3"},
      // Typed with a decimal comma, rounded with it; thousands groups in
      // the ordinary form.
      {"trianglesolve", "angle1", "3,14159265358979", "3,1416"},
      {"trianglesolve", "angle1", "1,234.5678", "1234.6"},
      // 48 pixels for the text (a field 55 wide) and 54 (61 wide), typed
      // either way: never "0.000001", 19 % off.
      {"sphere", "radius2", "0.000001234567891234", "1.2e-06"},
      {"sphere", "radius2", "1.234567891234e-06", "1.2e-06"},
      {"Dilate", "numerator", "0.000001234567891234", "1.23e-06"},
      {"Dilate", "numerator", "1.234567891234e-06", "1.23e-06"},
      // As many digits as a whole text of that form would show in the
      // field, its margin counted as for a whole text: base 1 and a leg of
      // the trapezoidal prism (50 pixels), a height of the rectangular
      // prism (80), and a step field of the reflection (60, without a
      // border, centred).
      {"trapezoid", "base1", "123456.789", "123457"},
      {"trapezoid", "leg2", "0.0000573", "5.7e-05"},
      {"rectprism", "rectheight1", "98765432123.7", "9.8765e+10"},
      {"rectprism", "rectheight1", "6.02214076e+23", "6.0221e+23"},
      {"Reflect", "EditField1", "3.14159265358979", "3.141593"},
      // The form with the most significant digits that shows whole, plain
      // or exponent: the right square pyramid's height (64 pixels) and
      // width (72), a height of the rectangular prism (80). A negative
      // number shows as many digits as a positive one.
      {"rectpyramid", "heightpyr", "0.0000573", "5.73e-05"},
      {"rectpyramid", "heightpyr", "-0.0000573", "-5.73e-05"},
      {"rectpyramid", "widthrect", "0.00005735", "5.735e-05"},
      {"rectprism", "rectheight1", "0.000045003412", "4.5003e-05"},
      {"rectprism", "rectheight1", "-0.0001234567", "-1.2346e-04"},
      // Larger numbers keep their plain digits.
      {"rectprism", "rectheight1", "0.0123456789", "0.01234568"},
      // Results with their unit words, in the field's own font: the unit
      // word whole beside the most digits that fit with it, seven
      // significant places or more; else beside seven places, cut after two
      // letters or more; else the number alone with the digits that fit, as
      // far as a whole text would show, never a lone "…" after it.
      {"trapezoid7", "EditField8", "19650.230328994996 square feet", "19650.230329 square feet"},
      {"cylinder", "EditField4", "29.04336957862566 square feet", "29.043369579 square feet"},
      {"cylinder", "EditField8", "11.575873536081726 cubic feet", "11.5758735361 cubic feet"},
      {"cylinder", "EditField12", "56725.984000000004 square millimeters", "56725.98 square millim\u2026"},
      {"cylinder", "EditField16", "1935.6000000000001 cubic meters", "1935.6 cubic meters"},
      {"circle1", "circlearea", "1.0314759741707449e-08 square units", "1.031475974e-08"},
      {"arclengthwin", "arclengthef", "172378.1977155188 units", "172378.198"},
      {"arclengthwin", "EditField1", "78.53981633974483 square units", "78.5398163"},
      {"rectpyramid", "EditField1", "3.4832344494144527 cubic units", "3.483234449"},
      // A cut unit word keeps two letters or more of the word it cuts, or
      // ends after a whole word, beside the shorter of the number's two
      // seven-place forms, plain where both are as long: converted results
      // in the 165-pixel fields of the cylinder and the 166-pixel ones of
      // the trapezoid.
      {"cylinder", "EditField4", "2.19847991601892e+15 square miles", "2.19848e+15 square mi\u2026"},
      {"cylinder", "EditField20", "1234567890.1234567 square inches", "1234567890 square inc\u2026"},
      {"cylinder", "EditField20", "0.000150017389 square yards", "0.0001500174 square\u2026"},
      {"trapezoid7", "EditField8", "1.0599464101239668e-15 square miles", "1.059946e-15 square\u2026"},
      {"trapezoid7", "EditField24", "9449760013919.863 square inches", "9.44976e+12 square in\u2026"},
      {"trapezoid7", "EditField24", "7.291749260952495e+15 square yards", "7.291749e+15 square\u2026"},
      // Too narrow for seven places and two letters of the unit word: the
      // number alone, with the digits that fit (83 pixels).
      {"sagittawindow", "TextField4", "3364.300612345 units", "3364.30061"},
      // The area Calculate writes for height 4 and width 6.
      {"rectpyramid", "EditField2", "96 square units", "96 square\u2026"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShownAfterLeaving(ShowCalculatorWindow(c.window), c.field, c.text), c.shown)
        << c.window << "." << c.field << " \"" << c.text << "\"";
}

// Radii 1 to 10 worked out with the stored pi and with "Use 3.14" in the
// circle and the arc length: every result that differs between the two
// reads differently at rest, so the student can tell them apart.
TEST_F(RoundingInFields, ResultsWithPiAndWith314ReadDifferently) {
  struct Window {
    const char* name;
    std::vector<Input> others;  // inputs besides the radius
    const char* radius;
    std::vector<const char*> results;
  };
  const Window windows[] = {
      {"circle1", {}, "radius", {"EditField1", "circlearea"}},
      {"arclengthwin", {{"arcanglemeasure", "45"}}, "radiusmeasure", {"arclengthef", "EditField1"}},
  };
  int differing = 0;
  for (const Window& w : windows)
    for (int r = 1; r <= 10; ++r) {
      std::vector<std::string> texts[2], shown[2];
      for (const PiBox pi : {PiBox::None, PiBox::Use314}) {
        plat::CloseAllWindows();
        auto& window = dynamic_cast<calc::CalculatorWindow&>(ShowCalculatorWindow(w.name));
        std::vector<Input> inputs = w.others;
        inputs.emplace_back(w.radius, std::to_string(r));
        TypeAndCalculate(window, inputs, pi);
        if (QWidget* focus = window.focusWidget()) focus->clearFocus();
        ProcessEvents();
        for (const char* result : w.results) {
          texts[pi == PiBox::Use314].push_back(window.Field(result).Text());
          shown[pi == PiBox::Use314].push_back(window.Field(result).ShownText());
        }
      }
      for (size_t i = 0; i < w.results.size(); ++i) {
        if (texts[0][i] == texts[1][i]) continue;
        ++differing;
        EXPECT_NE(shown[0][i], shown[1][i]) << w.name << "." << w.results[i] << ", radius " << r << ": \""
                                            << texts[0][i] << "\" and \"" << texts[1][i] << "\"";
      }
    }
  EXPECT_EQ(differing, 40);
}

}  // namespace
