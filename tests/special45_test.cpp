// The 45-45-90 triangle window: the hypotenuse from a leg and a leg from the
// hypotenuse, its refusal, the cases it ignores, a hypotenuse too large for
// a double, and its resets. Its Calculate button is triangle45calc; its
// PushButton1 is Reset.
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "tests/harness.h"
#include "topics/triangles/special45.h"

using namespace testing_support;

namespace {

class Special45Window : public OpenCalculatorTest<triangles::special45, win::special45> {
 protected:
  void Calculate(const char* leg, const char* hypotenuse) {
    Type("leg", leg);
    Type("hypotenuse", hypotenuse);
    ClickControl(*window, "triangle45calc");
  }
};

using Messages = std::vector<std::string>;
const char* const kBothGiven =
    "There must be at least one missing value.  Press Reset to delete the previous problem.";

TEST_F(Special45Window, CalculateFillsTheEmptySideOrRefuses) {
  struct Case {
    const char* leg;
    const char* hypotenuse;
    const char* legAfter;
    const char* hypotenuseAfter;
    Messages messages;
  };
  const Case cases[] = {
      {"1", "", "1", "1.4142135623730951", {}},
      {"1.0", "0", "1.0", "1.4142135623730951", {}},  // the given text stays as typed
      // s = h / sqrt(2): h * sqrt(2) / 2 ends ...476 and ...951.
      {"", "1", "0.7071067811865475", "1", {}},
      {"", "2", "1.414213562373095", "2", {}},
      {"0", "5", "3.5355339059327373", "5", {}},
      {"3", "4", "3", "4", {kBothGiven}},
      {"", "", "", "", {}},
      {"0", "0", "0", "0", {}},
      {"-3", "", "-3", "", {}},
      {"", "-3", "", "-3", {}},
      {"4", "-1", "4", "-1", {}},
      {"-4", "1", "-4", "1", {}},
      // A hypotenuse too large for a double is not shown; the leg keeps its text.
      {"1.5e308", "", "1.5e308", "", {calc::kTooLarge}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("leg \"") + c.leg + "\", hypotenuse \"" + c.hypotenuse + "\"");
    Reopen();
    messages->clear();
    Calculate(c.leg, c.hypotenuse);
    EXPECT_EQ(Text("leg"), c.legAfter);
    EXPECT_EQ(Text("hypotenuse"), c.hypotenuseAfter);
    EXPECT_EQ(messages->texts(), c.messages);
  }
}

TEST_F(Special45Window, ReturnCalculatesAndASecondPressFindsNothingMissing) {
  Type("leg", "2");
  PressReturn(*window);
  EXPECT_EQ(Text("hypotenuse"), "2.8284271247461903");
  PressReturn(*window);
  EXPECT_EQ(messages->texts(), Messages{kBothGiven});
  EXPECT_EQ(Text("leg"), "2");
  EXPECT_EQ(Text("hypotenuse"), "2.8284271247461903");
}

TEST_F(Special45Window, ResetButtonAndFileResetEmptyBothSides) {
  for (const bool viaMenu : {false, true}) {
    SCOPED_TRACE(viaMenu ? "File > Reset" : "Reset button");
    Calculate("3", "4");
    if (viaMenu)
      EXPECT_TRUE(Choose("FileReset", window));
    else
      ClickControl(*window, "PushButton1");
    EXPECT_EQ(Text("leg"), "");
    EXPECT_EQ(Text("hypotenuse"), "");
  }
}

TEST_F(Special45Window, Pictures) {
  Calculate("", "2");
  SavePicture(*window, "special45_calculated");
  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
}

}  // namespace
