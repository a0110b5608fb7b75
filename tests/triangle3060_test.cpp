// The 30-60-90 triangle window: all three sides from any one, its refusal,
// the cases it ignores, sides too large for a double, and its resets.
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "tests/harness.h"
#include "topics/triangles/triangle3060.h"

using namespace testing_support;

namespace {

class Triangle3060Window : public OpenCalculatorTest<triangles::triangle3060, win::triangle3060> {
 protected:
  void Calculate(const char* hypotenuse, const char* shorter, const char* longer) {
    TypeAndCalculate(*window, {{"hypotenuse", hypotenuse}, {"shorter", shorter}, {"longer", longer}});
  }
};

using Messages = std::vector<std::string>;
const char* const kOnlyOne =
    "You must enter only one value. Hit the Reset button to start over with another problem.";

TEST_F(Triangle3060Window, CalculateWritesAllThreeSidesOrRefuses) {
  struct Case {
    const char* hypotenuse;
    const char* shorter;
    const char* longer;
    const char* hypotenuseAfter;
    const char* shorterAfter;
    const char* longerAfter;
    Messages messages;
  };
  const Case cases[] = {
      {"", "1", "", "2", "1", "1.7320508075688772", {}},
      {"5", "", "", "5", "2.5", "4.330127018922193", {}},
      {"0", "", "3", "3.464101615137755", "1.7320508075688774", "3", {}},
      // S = L / sqrt(3): L * sqrt(3) / 3 ends ...503 and ...257.
      {"", "", "4", "4.618802153517007", "2.3094010767585034", "4", {}},
      {"", "", "1", "1.1547005383792517", "0.5773502691896258", "1", {}},
      // The given side is rewritten as the number's own text.
      {"", "2.50", "", "5", "2.5", "4.330127018922193", {}},
      {"2", "1", "", "2", "1", "", {kOnlyOne}},
      {"2", "1", "3", "2", "1", "3", {kOnlyOne}},
      {"", "", "", "", "", "", {}},
      {"0", "0", "0", "0", "0", "0", {}},
      {"", "2", "-1", "", "2", "-1", {}},
      {"", "-2", "", "", "-2", "", {}},
      {"2", "1", "-1", "2", "1", "-1", {}},
      // Too large for a double: no result, the computed fields empty (a "0"
      // there too), the typed side kept as typed, the sentence once.
      {"0", "1e308", "", "", "1e308", "", {calc::kTooLarge}},
      {"", "", "1.6e308", "", "", "1.6e308", {calc::kTooLarge}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("H \"") + c.hypotenuse + "\", S \"" + c.shorter + "\", L \"" + c.longer + "\"");
    Reopen();
    messages->clear();
    Calculate(c.hypotenuse, c.shorter, c.longer);
    EXPECT_EQ(Text("hypotenuse"), c.hypotenuseAfter);
    EXPECT_EQ(Text("shorter"), c.shorterAfter);
    EXPECT_EQ(Text("longer"), c.longerAfter);
    EXPECT_EQ(messages->texts(), c.messages);
  }
}

TEST_F(Triangle3060Window, ASecondPressAfterASuccessIsRefused) {
  Calculate("", "1", "");
  ASSERT_TRUE(messages->texts().empty());
  PressReturn(*window);
  EXPECT_EQ(messages->texts(), Messages{kOnlyOne});
  EXPECT_EQ(Text("hypotenuse"), "2");
}

TEST_F(Triangle3060Window, ResetButtonAndFileResetEmptyAllThreeSides) {
  for (const bool viaMenu : {false, true}) {
    SCOPED_TRACE(viaMenu ? "File > Reset" : "Reset button");
    Calculate("", "1", "");
    if (viaMenu)
      EXPECT_TRUE(Choose("FileReset", window));
    else
      ClickControl(*window, "BevelButton1");
    for (const char* field : {"hypotenuse", "shorter", "longer"}) EXPECT_EQ(Text(field), "") << field;
  }
}

TEST_F(Triangle3060Window, Pictures) {
  Calculate("", "", "4");
  SavePicture(*window, "triangle3060_calculated");
  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
}

}  // namespace
