// The right-triangle solver: Solve's validation, its solving pass and its
// messages in order; each solving method on its own; numbers too large for
// a double; and the resets, which also empty the formula list.
#include <map>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "tests/harness.h"
#include "topics/triangles/trianglesolve.h"

using namespace testing_support;

namespace {

using Texts = std::vector<std::string>;
const char* const kFields[] = {"a1", "b1", "c1", "angle1", "angle2"};

const char* const kTooMuch = "You have provided too much information.";
const char* const kNinety = "The measure of the angles cannot be greater than or equal to 90 degrees.";
const char* const kHypotenuse = "The hypotenuse must be the longest side.";
const char* const kOneAngle = "You only need to enter one angle.";
const char* const kPyth = "Pythagorean Theorem";
const char* const kSine = "Sine Ratio";
const char* const kCosine = "Cosine Ratio";
const char* const kTangent = "Tangent Ratio";
const char* const kSum = "Triangle Sum";

class TriangleSolveWindow : public OpenCalculatorTest<triangles::trianglesolve, win::trianglesolve> {
 protected:
  // Fills the five fields: those not named are emptied.
  void Set(const std::map<std::string, std::string>& texts) {
    for (const char* field : kFields) Type(field, texts.count(field) ? texts.at(field) : "");
  }
  Texts Rows() const {
    Texts rows;
    for (int row = 0; row < window->ListBox1().ListCount(); ++row) rows.push_back(window->ListBox1().Cell(row, 0));
    return rows;
  }
  // The five fields' texts, named; those empty left out.
  std::map<std::string, std::string> Filled() const {
    std::map<std::string, std::string> texts;
    for (const char* field : kFields)
      if (!Text(field).empty()) texts[field] = Text(field);
    return texts;
  }
};

using Fields = std::map<std::string, std::string>;

TEST_F(TriangleSolveWindow, SolveValidatesThenSolvesAndSaysWhy) {
  // Each case starts with one row in the list: a refusal keeps it, a pass
  // empties the list first.
  const Texts kKept = {"earlier"};
  struct Case {
    Fields given;
    Fields after;
    Texts rows;
    Texts messages;
  };
  const Case cases[] = {
      // Too little: the pass fills what it can, and says nothing.
      {{}, {}, {}, {}},
      {{{"a1", "3"}}, {{"a1", "3"}}, {}, {}},
      {{{"angle1", "30"}, {"angle2", "60"}}, {{"angle1", "30"}, {"angle2", "60"}}, {}, {}},
      {{{"angle1", "30"}}, {{"angle1", "30"}, {"angle2", "60"}}, {kSum}, {}},
      // Each method reads back the texts the ones before it wrote.
      {{{"a1", "2.5"}, {"b1", "6"}},
       {{"a1", "2.5"}, {"b1", "6"}, {"c1", "6.5"}, {"angle2", "22.619864952201315"}, {"angle1", "67.38013504779869"}},
       {kPyth, kSine, kSum},
       {}},
      {{{"a1", "7"}, {"angle2", "25"}},
       {{"a1", "7"}, {"angle2", "25"}, {"angle1", "65"}, {"c1", "16.563411084918446"}, {"b1", "15.011548446712593"}},
       {kSum, kSine, kPyth},
       {}},
      // The stored pi shows in the angles.
      {{{"a1", "1"}, {"b1", "1"}},
       {{"a1", "1"}, {"b1", "1"}, {"c1", "1.4142135623730951"}, {"angle2", "45.00000000827767"},
        {"angle1", "44.99999999172235"}},
       {kPyth, kSine, kSum},
       {}},
      {{{"b1", "5"}, {"angle2", "35"}},
       {{"b1", "5"}, {"angle2", "35"}, {"angle1", "55"}, {"a1", "3.50103769236431"}, {"c1", "6.10387294456197"}},
       {kSum, kTangent, kPyth},
       {}},
      {{{"a1", "3"}, {"c1", "5"}},
       {{"a1", "3"}, {"c1", "5"}, {"b1", "4"}, {"angle2", "36.86989765262618"}, {"angle1", "53.13010234737382"}},
       {kPyth, kSine, kSum},
       {}},
      // Too much: nothing changes.
      {{{"a1", "3"}, {"b1", "4"}, {"c1", "5"}}, {{"a1", "3"}, {"b1", "4"}, {"c1", "5"}}, kKept, {kTooMuch}},
      {{{"a1", "3"}, {"b1", "4"}, {"angle1", "30"}}, {{"a1", "3"}, {"b1", "4"}, {"angle1", "30"}}, kKept, {kTooMuch}},
      {{{"b1", "4"}, {"c1", "5"}, {"angle1", "30"}, {"angle2", "60"}},
       {{"b1", "4"}, {"c1", "5"}, {"angle1", "30"}, {"angle2", "60"}},
       kKept,
       {kTooMuch}},
      // Two angles must add to exactly 90; tested before two sides with an angle.
      {{{"angle1", "30"}, {"angle2", "50"}}, {{"angle1", "30"}, {"angle2", "50"}}, kKept, {kOneAngle}},
      {{{"a1", "3"}, {"b1", "4"}, {"angle1", "40"}, {"angle2", "60"}},
       {{"a1", "3"}, {"b1", "4"}, {"angle1", "40"}, {"angle2", "60"}},
       kKept,
       {kOneAngle}},
      {{{"a1", "3"}, {"b1", "4"}, {"c1", "5"}, {"angle1", "30"}, {"angle2", "50"}},
       {{"a1", "3"}, {"b1", "4"}, {"c1", "5"}, {"angle1", "30"}, {"angle2", "50"}},
       kKept,
       {kTooMuch}},
      // An angle of 90 or more: after the refusal's first message or the pass.
      {{{"angle1", "120"}, {"angle2", "10"}}, {{"angle1", "120"}, {"angle2", "10"}}, kKept, {kNinety, kOneAngle}},
      {{{"angle1", "95"}}, {{"angle1", "95"}}, {}, {kNinety}},
      {{{"angle1", "90"}, {"a1", "3"}}, {{"angle1", "90"}, {"a1", "3"}}, {}, {kNinety}},
      {{{"a1", "3"}, {"b1", "4"}, {"c1", "5"}, {"angle2", "95"}},
       {{"a1", "3"}, {"b1", "4"}, {"c1", "5"}, {"angle2", "95"}},
       kKept,
       {kTooMuch, kNinety}},
      // The hypotenuse must be longer than a given leg.
      {{{"a1", "5"}, {"c1", "3"}}, {{"a1", "5"}, {"c1", "3"}}, kKept, {kHypotenuse}},
      {{{"a1", "5"}, {"c1", "5"}}, {{"a1", "5"}, {"c1", "5"}}, kKept, {kHypotenuse}},
      {{{"b1", "4"}, {"c1", "4"}}, {{"b1", "4"}, {"c1", "4"}}, kKept, {kHypotenuse}},
      // Too large for a double: nothing written for it, the shared sentence once.
      {{{"c1", "1e200"}, {"b1", "1e199"}}, {{"c1", "1e200"}, {"b1", "1e199"}}, {}, {calc::kTooLarge}},
      {{{"b1", "1e300"}, {"angle1", "1e-10"}},
       {{"b1", "1e300"}, {"angle1", "1e-10"}, {"angle2", "89.9999999999"}},
       {kSum},
       {calc::kTooLarge}},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const auto& [field, text] : c.given) trace += field + " \"" + text + "\" ";
    SCOPED_TRACE(trace);
    Reopen();
    messages->clear();
    window->ListBox1().AddRow("earlier");
    Set(c.given);
    ClickCalculate(*window);
    EXPECT_EQ(Filled(), c.after);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(messages->texts(), c.messages);
  }
}

TEST_F(TriangleSolveWindow, SolvingAgainAfterAFullSolveIsTooMuchAndKeepsTheRows) {
  Set({{"a1", "2.5"}, {"b1", "6"}});
  PressReturn(*window);
  ASSERT_EQ(Rows(), (Texts{kPyth, kSine, kSum}));
  const Fields solved = Filled();
  PressReturn(*window);
  EXPECT_EQ(messages->texts(), Texts{kTooMuch});
  EXPECT_EQ(Filled(), solved);
  EXPECT_EQ(Rows(), (Texts{kPyth, kSine, kSum}));
}

// Each method called on its own, with one row already in the list: only a
// rejected sine result takes rows away.
TEST_F(TriangleSolveWindow, EachMethodOnItsOwn) {
  using T = triangles::trianglesolve;
  using Method = void (*)(T&);
  const Method pyth = [](T& w) { w.pythagsolve(); };
  const Method sine = [](T& w) { w.sinesolver(); };
  const Method cosine = [](T& w) { w.cosinesolver(); };
  const Method tangent = [](T& w) { w.tangentsolver(); };
  const Method angle = [](T& w) { w.anglesolver(); };
  struct Case {
    const char* name;
    Method method;
    Fields given;
    Fields after;
    Texts rows;
  };
  const Case cases[] = {
      {"pyth", pyth, {{"a1", "3"}, {"b1", "4"}}, {{"a1", "3"}, {"b1", "4"}, {"c1", "5"}}, {"earlier", kPyth}},
      {"pyth", pyth, {{"a1", "0"}, {"b1", "4"}, {"c1", "5"}}, {{"a1", "3"}, {"b1", "4"}, {"c1", "5"}},
       {"earlier", kPyth}},
      {"pyth", pyth, {{"a1", "5"}, {"c1", "5"}}, {{"a1", "5"}, {"c1", "5"}}, {"earlier"}},
      {"pyth", pyth, {{"a1", "1e8"}, {"b1", "1"}}, {{"a1", "1e8"}, {"b1", "1"}}, {"earlier"}},
      {"pyth", pyth, {{"a1", "3"}, {"b1", "4"}, {"c1", "5"}}, {{"a1", "3"}, {"b1", "4"}, {"c1", "5"}},
       {"earlier"}},
      // The arc sine of 1 converts to just above 90: rejected, list emptied.
      {"sine", sine, {{"a1", "2"}, {"c1", "2"}}, {{"a1", "2"}, {"c1", "2"}}, {}},
      {"sine", sine, {{"angle2", "95"}, {"c1", "10"}}, {{"angle2", "95"}, {"c1", "10"}}, {}},
      {"sine", sine, {{"a1", "3"}, {"c1", "2"}}, {{"a1", "3"}, {"c1", "2"}}, {}},
      {"sine", sine, {{"a1", "3"}, {"angle2", "30"}}, {{"a1", "3"}, {"angle2", "30"}, {"c1", "6.000000001000936"}},
       {"earlier", kSine}},
      {"cosine", cosine, {{"a1", "2"}, {"c1", "2"}}, {{"a1", "2"}, {"c1", "2"}, {"angle1", "0"}},
       {"earlier", kCosine}},
      {"cosine", cosine, {{"a1", "3"}, {"c1", "2"}}, {{"a1", "3"}, {"c1", "2"}}, {"earlier"}},
      {"cosine", cosine, {{"angle1", "90"}, {"c1", "10"}}, {{"angle1", "90"}, {"c1", "10"}}, {"earlier"}},
      {"tangent", tangent, {{"a1", "1"}, {"b1", "1"}},
       {{"a1", "1"}, {"b1", "1"}, {"angle1", "45.000000008277674"}}, {"earlier", kTangent}},
      {"tangent", tangent, {{"angle1", "90"}, {"a1", "2"}}, {{"angle1", "90"}, {"a1", "2"}}, {"earlier"}},
      {"angle", angle, {{"angle1", "33.1"}}, {{"angle1", "33.1"}, {"angle2", "56.900000000000006"}},
       {"earlier", kSum}},
      {"angle", angle, {{"angle2", "60"}}, {{"angle2", "60"}, {"angle1", "30"}}, {"earlier", kSum}},
      {"angle", angle, {{"angle1", "90"}}, {{"angle1", "90"}}, {"earlier"}},
      {"angle", angle, {{"angle1", "-30"}}, {{"angle1", "-30"}}, {"earlier"}},
      {"angle", angle, {{"angle1", "30"}, {"angle2", "50"}}, {{"angle1", "30"}, {"angle2", "50"}},
       {"earlier"}},
  };
  for (const Case& c : cases) {
    std::string trace = c.name;
    for (const auto& [field, text] : c.given) trace += " " + field + " \"" + text + "\"";
    SCOPED_TRACE(trace);
    Reopen();
    window->ListBox1().AddRow("earlier");
    Set(c.given);
    c.method(*window);
    EXPECT_EQ(Filled(), c.after);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_FALSE(window->TooLarge());
    EXPECT_TRUE(messages->texts().empty());
  }
}

// The Pythagorean step notes a side too large for a double and writes
// nothing; a leg that comes out infinite is rejected in silence by its test.
TEST_F(TriangleSolveWindow, PythagoreanStepNotesSidesTooLargeForADouble) {
  struct Case {
    Fields given;
    bool tooLarge;
  };
  const Case cases[] = {
      {{{"a1", "1e200"}, {"b1", "1"}}, true},
      {{{"c1", "1e200"}, {"b1", "1e199"}}, true},
      {{{"c1", "1e200"}, {"b1", "1"}}, false},
  };
  for (const Case& c : cases) {
    Reopen();
    Set(c.given);
    window->pythagsolve();
    EXPECT_EQ(Filled(), c.given);
    EXPECT_EQ(Rows(), Texts{});
    EXPECT_EQ(window->TooLarge(), c.tooLarge);
    EXPECT_TRUE(messages->texts().empty());
  }
}

TEST_F(TriangleSolveWindow, ResetButtonAndFileResetEmptyFieldsAndList) {
  for (const bool viaMenu : {false, true}) {
    SCOPED_TRACE(viaMenu ? "File > Reset" : "Reset button");
    Set({{"a1", "2.5"}, {"b1", "6"}});
    ClickCalculate(*window);
    ASSERT_EQ(Rows().size(), 3u);
    if (viaMenu)
      EXPECT_TRUE(Choose("FileReset", window));
    else
      ClickControl(*window, "BevelButton1");
    EXPECT_EQ(Filled(), Fields{});
    EXPECT_EQ(Rows(), Texts{});
  }
  EXPECT_TRUE(messages->texts().empty());
}

TEST_F(TriangleSolveWindow, Pictures) {
  Set({{"a1", "7"}, {"angle2", "25"}});
  ClickCalculate(*window);
  SavePicture(*window, "trianglesolve_solved");
  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
}

}  // namespace
