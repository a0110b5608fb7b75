// How a number reads in a field too narrow for it, each in its real field
// once the focus has left it: two significant digits where they fit, else
// the closer of plain and exponent form, whichever way the number was typed;
// a unit word gives way to the number's digits, cut after three digits or
// left out, never leaving a lone "…" after the number.
#include <QApplication>
#include <QLineEdit>
#include <string>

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
      // Results with their unit words, in the field's own font: never the
      // whole unit word beside one or two digits, never a lone "…" after
      // the number; the number alone where not even its unit word's start
      // fits beside three digits.
      {"circle1", "circlearea", "1.0314759741707449e-08 square units", "1.03e-08 squar\u2026"},
      {"arclengthwin", "arclengthef", "172378.1977155188 units", "172378.2"},
      {"arclengthwin", "EditField1", "78.53981633974483 square units", "78.5 squ\u2026"},
      {"rectpyramid", "EditField1", "3.4832344494144527 cubic units", "3.48 cubic\u2026"},
      // The area Calculate writes for height 4 and width 6.
      {"rectpyramid", "EditField2", "96 square units", "96 square\u2026"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShownAfterLeaving(ShowCalculatorWindow(c.window), c.field, c.text), c.shown)
        << c.window << "." << c.field << " \"" << c.text << "\"";
}

}  // namespace
