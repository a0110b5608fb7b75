// The dilation window: presses with every field's text, the fraction's
// normalisation, the zero factor, a point at or almost at the centre, values
// too large for a double, the resets, the procedure area and its diagram.
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "shell/shell.h"
#include "tests/harness.h"
#include "topics/coordinate/Dilate.h"
#include "topics/coordinate/diagram.h"

using namespace testing_support;

namespace {

// The step fields in the order of the procedure.
const char* const kSteps[] = {"EditField1", "translatedpoint", "EditField4", "EditField2",
                              "EditField5", "EditField3",      "EditField6", "EditField7"};
const char* const kInputsAndResults[] = {"dilatex",   "dilatey",     "centerx", "centery",
                                         "numerator", "denominator", "xprime",  "yprime"};

class Dilation : public OpenCalculatorTest<coordinate::Dilate, win::Dilate> {
 protected:
  void Press(const char* px, const char* py, const char* cx, const char* cy, const char* num, const char* den) {
    Type("dilatex", px);
    Type("dilatey", py);
    Type("centerx", cx);
    Type("centery", cy);
    Type("numerator", num);
    Type("denominator", den);
    ClickControl(*window, "PushButton1");
  }
};

struct DilateCase {
  const char* px;
  const char* py;
  const char* cx;
  const char* cy;
  const char* num;
  const char* den;
  const char* numAfter;
  const char* denAfter;
  // EditField1 (distance), translatedpoint (vertical distance), EditField4
  // (angle), EditField2 (scaled distance), EditField5 (vertical), EditField3
  // (horizontal), then the image.
  const char* steps[6];
  const char* x;
  const char* y;
};

// Worked out apart from the program, step by step as the procedure goes:
// d read back from its text, vd = |py - cy|, angle = 57.29577952362178 x
// asin(vd / d), sd = (num / den) x d, vc = sin(0.01745329251673279 x angle) x
// sd, hc = sqrt(sd x sd - vc x vc); the image moves from the centre towards
// the point's side, and a negative factor reflects it through the centre.
TEST_F(Dilation, PressesWriteEveryStepAndTheImage) {
  const DilateCase cases[] = {
      {"-2.5", "4", "0.5", "-1", "4", "9", "4", "9",
       {"5.830951894845301", "5", "59.03624347878608", "2.5915341754868", "2.2222222222222214", "1.3333333333333344"},
       "-0.8333333333333344", "1.2222222222222214"},
      {"6", "-1", "2.5", "1.5", "7", "-2", "-7", "2",
       {"4.301162633521313", "2.5", "35.53767779851148", "15.054069217324596", "8.75", "12.249999999999998"},
       "-9.749999999999998", "10.25"},
      {"4", "5", "1", "1", "2", "1", "2", "1",
       {"5", "4", "53.130102363929176", "10", "7.999999999999999", "6.000000000000001"}, "7.000000000000001", "9"},
      {"4", "5", "1", "1", "-1", "2", "-1", "2",
       {"5", "4", "53.130102363929176", "2.5", "1.9999999999999998", "1.5000000000000002"}, "-0.5", "-1"},
      {"4", "5", "1", "1", "1", "-2", "-1", "2",
       {"5", "4", "53.130102363929176", "2.5", "1.9999999999999998", "1.5000000000000002"}, "-0.5", "-1"},
      {"4", "5", "1", "1", "-1", "-2", "1", "2",
       {"5", "4", "53.130102363929176", "2.5", "1.9999999999999998", "1.5000000000000002"}, "2.5", "3"},
      {"4", "5", "1", "1", "3", "0", "3", "1",
       {"5", "4", "53.130102363929176", "15", "11.999999999999998", "9.000000000000002"}, "10.000000000000002",
       "12.999999999999998"},
      {"4", "5", "1", "1", "3", "", "3", "1",
       {"5", "4", "53.130102363929176", "15", "11.999999999999998", "9.000000000000002"}, "10.000000000000002",
       "12.999999999999998"},
      // level with the centre; straight above it (the angle a little above 90)
      {"5", "3", "1", "3", "2", "1", "2", "1", {"4", "0", "0", "8", "0", "8"}, "9", "3"},
      {"3", "5", "3", "1", "2", "1", "2", "1", {"4", "4", "90.00000001655535", "8", "8", "0"}, "3", "9"},
      {"3", "5", "3", "1", "-2", "1", "-2", "1", {"4", "4", "90.00000001655535", "8", "8", "0"}, "3", "-7"},
      // left of and above the centre
      {"1", "5", "4", "1", "3", "1", "3", "1",
       {"5", "4", "53.130102363929176", "15", "11.999999999999998", "9.000000000000002"}, "-5.000000000000002",
       "12.999999999999998"},
      {"1", "5", "4", "1", "-3", "1", "-3", "1",
       {"5", "4", "53.130102363929176", "15", "11.999999999999998", "9.000000000000002"}, "13.000000000000002",
       "-10.999999999999998"},
      // The point is the centre, or the squares vanish: no angle and no
      // components, and the image is the centre.
      {"2", "2", "2", "2", "3", "1", "3", "1", {"0", "0", "", "0", "", ""}, "2", "2"},
      {"2", "2", "2", "2", "-3", "1", "-3", "1", {"0", "0", "", "0", "", ""}, "2", "2"},
      {"0", "1e-200", "0", "0", "2", "1", "2", "1", {"0", "1e-200", "", "0", "", ""}, "0", "0"},
      // The squares underflow part-way: the distance reads below the
      // vertical distance, and the point counts as straight above.
      {"0", "1e-161", "0", "0", "2", "1", "2", "1",
       {"9.940479322862118e-162", "1e-161", "90.00000001655535", "1.9880958645724237e-161",
        "1.9880958645724237e-161", "0"},
       "0", "1.9880958645724237e-161"},
  };
  for (const DilateCase& c : cases) {
    SCOPED_TRACE(std::string("(") + c.px + ", " + c.py + ") about (" + c.cx + ", " + c.cy + ") by " + c.num + "/" +
                 c.den);
    Reopen();
    for (const char* step : kSteps) Type(step, "old");
    Press(c.px, c.py, c.cx, c.cy, c.num, c.den);
    EXPECT_EQ(Text("numerator"), c.numAfter);
    EXPECT_EQ(Text("denominator"), c.denAfter);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(kSteps[i]), c.steps[i]) << kSteps[i];
    EXPECT_EQ(Text("xprime"), c.x);
    EXPECT_EQ(Text("yprime"), c.y);
    EXPECT_EQ(Text("EditField6"), c.x);
    EXPECT_EQ(Text("EditField7"), c.y);
    EXPECT_TRUE(messages->texts().empty());
  }
}

// A numerator of 0 (or empty) refuses once, after the fraction is
// normalised; the results and their copies are emptied and the steps keep
// the previous dilation.
TEST_F(Dilation, AZeroFactorIsRefusedAndTheStepsStay) {
  struct Case {
    const char* num;
    const char* den;
    const char* denAfter;
  };
  const Case cases[] = {{"0", "2", "2"}, {"", "2", "2"}, {"0", "-2", "-2"}, {"-0", "0", "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.num) + " over " + c.den);
    Reopen();
    Press("4", "5", "1", "1", "2", "1");
    std::vector<std::string> before;
    for (const char* step : kSteps) before.push_back(Text(step));
    Press("4", "5", "1", "1", c.num, c.den);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{"The scale factor cannot be equal to zero."});
    EXPECT_EQ(Text("numerator"), c.num);
    EXPECT_EQ(Text("denominator"), c.denAfter);
    for (const char* field : {"xprime", "yprime", "EditField6", "EditField7"}) EXPECT_EQ(Text(field), "") << field;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(kSteps[i]), before[i]) << kSteps[i];
    messages->clear();
  }
}

// Values too large for a double: nothing of the press is written, every
// field of it is emptied, and the window says why once.
TEST_F(Dilation, ValuesTooLargeForADoubleAreNotShown) {
  struct Case {
    const char* px;
    const char* cx;
    const char* num;
    const char* den;
  };
  const Case cases[] = {
      {"2e154", "0", "1", "1"},       // the distance is infinite
      {"3", "0", "1e308", "0.5"},     // the factor is
      {"3", "0", "1e200", "1"},       // the scaled distance's square is
      {"9e307", "1e308", "-1", "1"},  // the image reflected through the centre is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.px) + " about " + c.cx + " by " + c.num + "/" + c.den);
    Reopen();
    Press("4", "5", "1", "1", "2", "1");
    Press(c.px, "0", c.cx, "0", c.num, c.den);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    for (const char* step : kSteps) EXPECT_EQ(Text(step), "") << step;
    EXPECT_EQ(Text("xprime"), "");
    EXPECT_EQ(Text("yprime"), "");
    messages->clear();
  }
}

TEST_F(Dilation, ResetsEmptyTheInputsAndResultsAndKeepTheSteps) {
  EXPECT_EQ(window->ContentHeight(), 163);
  ClickControl(*window, "DisclosureTriangle1");
  EXPECT_EQ(window->ContentHeight(), 523);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "File > Reset" : "Reset button");
    Press("4", "5", "1", "1", "2", "1");
    std::vector<std::string> steps;
    for (const char* step : kSteps) steps.push_back(Text(step));
    if (round == 0)
      EXPECT_TRUE(Choose("FileReset", window));
    else
      ClickControl(*window, "BevelButton1");
    for (const char* field : kInputsAndResults) EXPECT_EQ(Text(field), "") << field;
    for (size_t i = 0; i < std::size(kSteps); ++i) EXPECT_EQ(Text(kSteps[i]), steps[i]) << kSteps[i];
    EXPECT_EQ(window->ContentHeight(), 523);
  }
  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
  ClickControl(*window, "DisclosureTriangle1");
  EXPECT_EQ(window->ContentHeight(), 163);
}

TEST_F(Dilation, ReturnPressesDilate) {
  Type("dilatex", "5");
  Type("dilatey", "3");
  Type("centerx", "1");
  Type("centery", "3");
  Type("numerator", "2");
  window->Field("numerator").widget()->setFocus();
  PressReturn(*window);
  EXPECT_EQ(Text("xprime"), "9");
  EXPECT_EQ(Text("yprime"), "3");
}

TEST_F(Dilation, ViewDiagramShowsOneDilationDiagram) {
  ClickControl(*window, "DisclosureTriangle1");
  ClickControl(*window, "BevelButton2");
  plat::Window* diagram = plat::FindImplicit("dilatediagram.dilatediagram");
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(diagram->Title(), "Dilation Diagram");
  window->Show();
  ClickControl(*window, "BevelButton2");
  EXPECT_EQ(plat::FrontmostWindow(), diagram);
  int diagrams = 0;
  for (plat::Window* open : plat::OpenWindows()) diagrams += open->ClassName() == "dilatediagram";
  EXPECT_EQ(diagrams, 1);
  EXPECT_EQ(plat::FindImplicit("translateimage.translateimage"), nullptr);

  EXPECT_TRUE(Choose("closewindow", window));
  ProcessEvents();
  EXPECT_EQ(plat::FindImplicit("dilatediagram.dilatediagram"), diagram);
}

TEST_F(Dilation, Pictures) {
  Press("-2.5", "4", "0.5", "-1", "4", "9");
  SavePicture(*window, "dilate_closed");
  ClickControl(*window, "DisclosureTriangle1");
  SavePicture(*window, "dilate_open");
}

}  // namespace
