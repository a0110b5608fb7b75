// The Pythagorean theorem window: the missing side from the other two, its
// two refusals, the cases it ignores, numbers too large for a double, and
// its resets.
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "tests/harness.h"
#include "topics/triangles/pyth.h"

using namespace testing_support;

namespace {

class PythWindow : public OpenCalculatorTest<triangles::pyth, win::pyth> {
 protected:
  void Calculate(const char* a, const char* b, const char* c) {
    TypeAndCalculate(*window, {{"a1", a}, {"b1", b}, {"c1", c}});
  }
};

using Messages = std::vector<std::string>;
const char* const kNotRight = "This is not a right triangle";
const char* const kNoneMissing = "You must have at least one missing value";

TEST_F(PythWindow, CalculateFillsTheMissingSideOrRefuses) {
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    const char* aAfter;
    const char* bAfter;
    const char* cAfter;
    Messages messages;
  };
  const Case cases[] = {
      {"3", "4", "", "3", "4", "5", {}},
      {"", "4", "5", "3", "4", "5", {}},
      {"3", "", "5", "3", "4", "5", {}},
      {"0", "4", "5", "3", "4", "5", {}},
      {"1", "1", "", "1", "1", "1.4142135623730951", {}},
      // a*a + b*b and c*c - b*b, products first: another grouping or a
      // library hypot differs in the last digit.
      {"1.6", "4.9", "", "1.6", "4.9", "5.15460958754395", {}},
      {"", "1.3", "2.1", "1.649242250247064", "1.3", "2.1", {}},
      // Nothing missing: no field changes.
      {"3", "4", "5", "3", "4", "5", {kNoneMissing}},
      // A leg not shorter than the hypotenuse: the solved field ends empty,
      // a "0" typed there too.
      {"5", "", "3", "5", "", "3", {kNotRight}},
      {"5", "", "5", "5", "", "5", {kNotRight}},
      {"", "6", "5", "", "6", "5", {kNotRight}},
      {"0", "6", "5", "", "6", "5", {kNotRight}},
      // Where the squares lose the smaller side, or underflow to 0.
      {"1e8", "1", "", "1e8", "1", "", {kNotRight}},
      {"1e-200", "1e-200", "", "1e-200", "1e-200", "", {kNotRight}},
      {"", "1", "1e8", "", "1", "1e8", {kNotRight}},
      {"", "1", "1e200", "", "1", "1e200", {kNotRight}},
      {"", "2e200", "1e200", "", "2e200", "1e200", {kNotRight}},
      // Too few sides, or a negative one: nothing happens.
      {"3", "", "", "3", "", "", {}},
      {"", "", "", "", "", "", {}},
      {"-3", "4", "", "-3", "4", "", {}},
      {"3", "-4", "5", "3", "-4", "5", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("a \"") + c.a + "\", b \"" + c.b + "\", c \"" + c.c + "\"");
    Reopen();
    messages->clear();
    Calculate(c.a, c.b, c.c);
    EXPECT_EQ(Text("a1"), c.aAfter);
    EXPECT_EQ(Text("b1"), c.bAfter);
    EXPECT_EQ(Text("c1"), c.cAfter);
    EXPECT_EQ(messages->texts(), c.messages);
  }
}

// A side the right-triangle test lets through but that is too large for a
// double is not written: its field stays empty and the shared sentence shows.
TEST_F(PythWindow, SideTooLargeForADoubleIsNotShown) {
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    const char* solved;
  };
  const Case cases[] = {
      {"1e200", "1", "", "c1"},       // the hypotenuse is infinite
      {"", "1e199", "1e200", "a1"},   // both squares overflow: not a number
      {"1e199", "0", "1e200", "b1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solved);
    Reopen();
    messages->clear();
    Calculate(c.a, c.b, c.c);
    EXPECT_EQ(messages->texts(), Messages{calc::kTooLarge});
    // The solved field is empty; the two given keep their texts.
    const Input typed[] = {{"a1", c.a}, {"b1", c.b}, {"c1", c.c}};
    for (const auto& [field, text] : typed) EXPECT_EQ(Text(field), field == c.solved ? "" : text) << field;
  }
}

TEST_F(PythWindow, ReturnCalculatesAndASecondPressFindsNothingMissing) {
  Type("a1", "3");
  Type("b1", "4");
  PressReturn(*window);
  EXPECT_EQ(Text("c1"), "5");
  PressReturn(*window);
  EXPECT_EQ(messages->texts(), Messages{kNoneMissing});
  EXPECT_EQ(Text("c1"), "5");
}

TEST_F(PythWindow, ResetButtonAndFileResetEmptyAllThreeSides) {
  for (const bool viaMenu : {false, true}) {
    SCOPED_TRACE(viaMenu ? "File > Reset" : "Reset button");
    Calculate("3", "4", "");
    ASSERT_EQ(Text("c1"), "5");
    if (viaMenu)
      EXPECT_TRUE(Choose("FileReset", window));
    else
      ClickControl(*window, "BevelButton1");
    for (const char* field : {"a1", "b1", "c1"}) EXPECT_EQ(Text(field), "") << field;
  }
  EXPECT_TRUE(messages->texts().empty());
}

TEST_F(PythWindow, Pictures) {
  Calculate("1.6", "4.9", "");
  SavePicture(*window, "pyth_calculated");
  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
}

}  // namespace
