// The sine, cosine and tangent windows: each solves the one missing measure
// of angle, side and hypotenuse (or adjacent side) into its own field, with
// the window's sentences, the field's text while each box is up, results too
// large for a double, the resets, Return, and clicks on the fields that lie
// across the figure's lower edge.
#include <QLineEdit>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "tests/harness.h"
#include "topics/triangles/cos1.h"
#include "topics/triangles/sin1.h"
#include "topics/triangles/tan1.h"

using namespace testing_support;

namespace {

const std::string kNoneMissing = "There must be at least one missing value";
const std::string kHyp = "By the way, the hypotenuse is always the largest side of a right triangle.";
const std::string kAngle = "The measure of the angle cannot be greater than or equal to 90 degrees.";
const std::string kSineRange =
    "This will either make the value of the angle negative or  greater than or equal to 90 degrees.";
const std::string kCosRange =
    "This will either cause the measure of the angle to be negative or greater than or equal to 90 degrees.";
const std::string kTanRange = "This will cause the missing angle to be greater than or equal to 90 degrees.";
const std::string kAdjacent = "The adjacent cannot be greater than or equal to 90 degrees.";

template <auto accessor>
calc::CalculatorWindow& OpenRatio() {
  calc::CalculatorWindow& window = accessor();
  window.Show();
  ProcessEvents();
  return window;
}

struct RatioWindow {
  const char* name;
  calc::CalculatorWindow& (*open)();
};
const RatioWindow kWindows[] = {
    {"sin1", &OpenRatio<win::sin1>},
    {"cos1", &OpenRatio<win::cos1>},
    {"tan1", &OpenRatio<win::tan1>},
};

calc::CalculatorWindow& Open(const std::string& name) {
  plat::CloseAllWindows();
  for (const RatioWindow& w : kWindows)
    if (name == w.name) return w.open();
  throw std::logic_error("no window " + name);
}

class TrigRatios : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }

  // The three fields as one text, "angle|side|hyp".
  static std::string Fields(const calc::CalculatorWindow& window) {
    return window.Field("angle2").Text() + "|" + window.Field("side1").Text() + "|" + window.Field("hyp").Text();
  }

  // Types the three texts, presses Calculate, and records what the fields
  // show while each box is up.
  void Run(calc::CalculatorWindow& window, const char* angle, const char* side, const char* hyp) {
    window.Field("angle2").SetText(angle);
    window.Field("side1").SetText(side);
    window.Field("hyp").SetText(hyp);
    messages->clear();
    messages->LookAt([&window] { return Fields(window); });
    ClickCalculate(window);
    messages->LookAt(nullptr);
  }
};

// Each case once, with the fields as typed ("angle|side|hyp"), as left, the
// messages and the fields while each message is up. Expected texts were
// worked out apart from the program with the two degree factors of the
// stored pi, so 30 and 45 come back a few 1e-9 off.
TEST_F(TrigRatios, EachCaseSolvesItsFieldOrRefusesWithTheWindowsSentences) {
  struct Case {
    const char* window;
    const char* angle;
    const char* side;
    const char* hyp;
    std::string after;
    std::vector<std::string> messages;
    std::vector<std::string> whileUp;
  };
  const Case cases[] = {
      // Sine: sin A = o / h; a refused value stands in its field while its box is up.
      {"sin1", "", "2.5", "4", "38.682187460604965|2.5|4", {}, {}},
      {"sin1", "25", "3", "", "25|3|7.098604750679334", {}, {}},
      {"sin1", "30", "", "10", "30|4.999999999165887|10", {}, {}},
      {"sin1", "0", "5", "10", "30.00000000551845|5|10", {}, {}},  // "0" counts as missing
      {"sin1", "", "5", "5", "|5|5", {kSineRange}, {"90.00000001655535|5|5"}},  // o = h: just above 90
      {"sin1", "", "6", "5", "|6|5", {kHyp}, {"|6|5"}},  // o > h: no angle at all, nothing shown
      {"sin1", "90", "", "10", "90||10", {kAngle}, {"90|10|10"}},
      {"sin1", "89.9", "", "10", "89.9|9.99998476912784|10", {}, {}},
      {"sin1", "90", "5", "", "90|5|", {kAngle}, {"90|5|5"}},
      {"sin1", "180", "1e300", "", "180|1e300|", {kAngle}, {"180|1e300|"}},  // impossible, not too large
      {"sin1", "1e-10", "1e300", "", "1e-10|1e300|", {calc::kTooLarge}, {"1e-10|1e300|"}},
      {"sin1", "30", "5", "10", "30|5|10", {kNoneMissing}, {"30|5|10"}},
      // Cosine: cos A = a / h; every refusal is tested before anything is written.
      {"cos1", "", "2.5", "4", "51.31781255595039|2.5|4", {}, {}},
      {"cos1", "35", "3", "", "35|3|3.6623237659962142", {}, {}},
      {"cos1", "60", "", "10", "60|5.0000000016682264|10", {}, {}},
      {"cos1", "", "5", "5", "0|5|5", {}, {}},  // a = h
      {"cos1", "", "12", "10", "|12|10", {kCosRange, kHyp}, {"|12|10", "|12|10"}},
      {"cos1", "", "1", "1e10", "|1|1e10", {kCosRange, kHyp}, {"|1|1e10", "|1|1e10"}},
      {"cos1", "90", "", "10", "90||10", {kAdjacent}, {"90||10"}},
      {"cos1", "89.9", "", "10", "89.9|0.017453286545222796|10", {}, {}},
      {"cos1", "90", "1e300", "", "90|1e300|", {kAngle}, {"90|1e300|"}},
      {"cos1", "60", "5", "10", "60|5|10", {kNoneMissing}, {"60|5|10"}},
      // Tangent: tan A = o / a, the adjacent side in `hyp`.
      {"tan1", "", "7", "2", "74.05460411269937|7|2", {}, {}},
      {"tan1", "35", "3", "", "35|3|4.284444021251004", {}, {}},
      {"tan1", "45", "", "10", "45|9.999999997110546|10", {}, {}},
      {"tan1", "", "3.4e9", "1", "89.99999999970365|3.4e9|1", {}, {}},
      {"tan1", "", "3.5e9", "1", "|3.5e9|1", {kTanRange, kHyp}, {"|3.5e9|1", "|3.5e9|1"}},
      {"tan1", "90", "", "10", "90||10", {kAngle}, {"90||10"}},
      {"tan1", "89.9", "", "10", "89.9|5729.571186044024|10", {}, {}},
      {"tan1", "89.999999", "", "1e301", "89.999999||1e301", {calc::kTooLarge}, {"89.999999||1e301"}},
      {"tan1", "abc", "5", "5", "45.000000008277674|5|5", {}, {}},  // no number counts as missing
      {"tan1", "45", "5", "5", "45|5|5", {kNoneMissing}, {"45|5|5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.angle + "|" + c.side + "|" + c.hyp);
    calc::CalculatorWindow& window = Open(c.window);
    Run(window, c.angle, c.side, c.hyp);
    EXPECT_EQ(Fields(window), c.after);
    EXPECT_EQ(messages->texts(), c.messages);
    EXPECT_EQ(messages->looks(), c.whileUp);
  }
}

// Input that fits no case changes nothing and says nothing: a negative
// measure, or two measures missing.
TEST_F(TrigRatios, InputFittingNoCaseIsIgnoredSilently) {
  const char* const inputs[][3] = {
      {"-30", "5", ""}, {"", "-5", "10"}, {"30", "", "-10"}, {"", "5", ""}, {"30", "", ""}, {"", "", ""},
  };
  for (const RatioWindow& w : kWindows) {
    calc::CalculatorWindow& window = Open(w.name);
    for (const auto& in : inputs) {
      SCOPED_TRACE(std::string(w.name) + " " + in[0] + "|" + in[1] + "|" + in[2]);
      Run(window, in[0], in[1], in[2]);
      EXPECT_EQ(Fields(window), std::string(in[0]) + "|" + in[1] + "|" + in[2]);
      EXPECT_TRUE(messages->texts().empty());
    }
  }
}

// A solved field is given at the next press: Calculate again finds nothing
// missing. Return presses Calculate; both resets empty all three fields.
TEST_F(TrigRatios, ReturnSolvesAgainRefusesAndBothResetsEmptyTheFields) {
  for (const RatioWindow& w : kWindows) {
    SCOPED_TRACE(w.name);
    calc::CalculatorWindow& window = Open(w.name);
    messages->clear();
    window.Field("angle2").SetText("40");
    window.Field("side1").SetText("3");
    ClickControl(window, "angle2");
    PressReturn(window);
    EXPECT_NE(window.Field("hyp").Text(), "");
    EXPECT_TRUE(messages->texts().empty());
    PressReturn(window);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{kNoneMissing});

    ClickControl(window, "BevelButton1");
    EXPECT_EQ(Fields(window), "||");
    Run(window, "1", "2", "3");
    ASSERT_TRUE(Choose("FileReset", &window));
    EXPECT_EQ(Fields(window), "||");
    EXPECT_EQ(messages->texts(), std::vector<std::string>{kNoneMissing});
  }
}

// The cosine's adjacent side and the tangent's lie on the window across the
// figure's lower edge, with their labels: they show above the figure and a
// click on their upper part, over the figure, reaches them (it moves the text
// cursor from the start of a long text to where the click falls). Every
// clickable control takes a click at its centre.
TEST_F(TrigRatios, FieldsAcrossTheFiguresEdgeTakeClicksAndEachWindowHasALook) {
  const std::pair<const char*, const char*> acrossEdge[] = {{"sin1", "hyp"}, {"cos1", "side1"}, {"tan1", "hyp"}};
  for (const auto& [name, field] : acrossEdge) {
    SCOPED_TRACE(name);
    calc::CalculatorWindow& window = Open(name);
    window.Field(field).SetText("1234567890123456789012345");
    const plat::TextField& edit = window.Field(field);
    ClickAt(window, QPoint(edit.Left() + edit.Width() / 2, edit.Top() + 3));
    EXPECT_GT(window.Field(field).edit()->cursorPosition(), 0);
    for (const std::string& problem : window.HitTestProblems()) ADD_FAILURE() << problem;
    Run(window, "", "3", "5");
    SavePicture(window, std::string(name) + "_solved");
  }
}

}  // namespace
