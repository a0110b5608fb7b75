// The law of sines and law of cosines windows: every case with its exact
// result, each refusal and warning in its order with the fields as they stand
// while each box is up, triangles that cannot exist, numbers too large for a
// double, the obtuse option, input that fits no case, the resets and Return.
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "tests/harness.h"
#include "topics/triangles/lawofcosines.h"
#include "topics/triangles/lawofsines.h"

using namespace testing_support;

namespace {

const std::string kNoneMissing = "There must be at least one missing value";

// Types the texts into the fields in order, presses Calculate, and records
// the fields ("x|y|...") while each box is up.
template <class W, W& (*Accessor)()>
class LawTest : public OpenCalculatorTest<W, Accessor> {
 protected:
  std::string Fields() const {
    std::string joined;
    for (size_t i = 0; i < fieldNames.size(); ++i) {
      if (i) joined += '|';
      joined += this->Text(fieldNames[i]);
    }
    return joined;
  }

  void Run(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) this->Type(fieldNames[i], texts[i]);
    this->messages->clear();
    this->messages->LookAt([this] { return Fields(); });
    this->Calculate();
    this->messages->LookAt(nullptr);
  }

  std::vector<std::string> fieldNames;
};

struct Case {
  std::vector<std::string> typed;
  std::string after;
  std::vector<std::string> messages;
  std::vector<std::string> whileUp;
  bool obtuse = false;
};

// ---- Law of sines: fields a, A, b, B ----

const std::string kSideSum = "This is impossible. The sum of the two angles is greater than or equal to 180.";
const std::string kSumA = "This is impossible. The sum of the two angles is greater than or equal to 180";
const std::string kSumB = "This is impossible.  The sum of the two angles is greater than or equal to 180.";
const std::string kObtuse = "This triangle cannot exist as obtuse.";

class LawOfSines : public LawTest<triangles::lawofsines, win::lawofsines> {
 protected:
  void SetUp() override {
    LawTest::SetUp();
    fieldNames = {"a1", "a2", "b1", "b2"};
  }
  plat::CheckBox& Obtuse() { return window->Ctl<plat::CheckBox>("CheckBox1"); }
};

TEST_F(LawOfSines, EachCaseSolvesItsFieldOrSaysWhyNot) {
  const Case cases[] = {
      {{"", "40", "2", "65"}, "1.4184753101425578|40|2|65", {}, {}},
      {{"2", "40", "", "65"}, "2|40|2.819929237681266|65", {}, {}},
      {{"", "100", "1", "80"}, "|100|1|80", {kSideSum}, {"|100|1|80"}},  // the sum exactly 180
      {{"", "90", "1e300", "1e-10"}, "|90|1e300|1e-10", {calc::kTooLarge}, {"|90|1e300|1e-10"}},
      // A missing: the acute solution, or the obtuse one when asked for.
      {{"2.5", "", "2", "40"}, "2.5|53.46414901238819|2|40", {}, {}},
      {{"2.5", "", "2", "40"}, "2.5|126.53585098761181|2|40", {}, {}, true},
      // No room for the obtuse angle: it stands while the box is up, then the acute one.
      {{"2", "", "3", "30"}, "2|19.471220634693044|3|30", {kObtuse}, {"2|160.52877936530695|3|30"}, true},
      // A sine ratio above 1: no angle, and nothing shown while the box is up.
      {{"3", "", "1", "30"}, "3||1|30", {kSumA}, {"3||1|30"}},
      {{"3", "", "1", "30"}, "3||1|30", {kSumA}, {"3||1|30"}, true},
      // The acute angle leaves no room either: refused, not written.
      {{"1.5", "", "1", "150"}, "1.5||1|150", {kSumA}, {"1.5||1|150"}},
      {{"1.6", "", "1", "150"}, "1.6||1|150", {kObtuse, kSumA}, {"1.6|126.86989757234926|1|150", "1.6|126.86989757234926|1|150"}, true},
      {{"1", "", "1", "180"}, "1||1|180", {kSumA}, {"1||1|180"}},
      {{"1", "", "1", "180"}, "1||1|180", {kObtuse, kSumA}, {"1|179.9999999668893|1|180", "1|179.9999999668893|1|180"}, true},
      // B missing mirrors A missing, with its own spelling of the sentence.
      {{"2", "40", "2.5", ""}, "2|40|2.5|53.46414901238819", {}, {}},
      {{"2", "40", "2.5", "0"}, "2|40|2.5|126.53585098761181", {}, {}, true},
      {{"1", "150", "1.6", ""}, "1|150|1.6|", {kObtuse, kSumB}, {"1|150|1.6|126.86989757234926", "1|150|1.6|126.86989757234926"}, true},
      {{"1", "30", "3", ""}, "1|30|3|", {kSumB}, {"1|30|3|"}, true},
      {{"1", "40", "2", "65"}, "1|40|2|65", {kNoneMissing}, {"1|40|2|65"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed[0] + "|" + c.typed[1] + "|" + c.typed[2] + "|" + c.typed[3] + (c.obtuse ? " obtuse" : ""));
    Reopen();
    Obtuse().SetValue(c.obtuse);
    Run(c.typed);
    EXPECT_EQ(Fields(), c.after);
    EXPECT_EQ(messages->texts(), c.messages);
    EXPECT_EQ(messages->looks(), c.whileUp);
    EXPECT_EQ(Obtuse().Value(), c.obtuse);
  }
}

TEST_F(LawOfSines, InputFittingNoCaseIsIgnoredSilently) {
  const std::vector<std::string> inputs[] = {
      {"", "", "", ""}, {"", "", "2", "65"}, {"-1", "40", "2", "65"}, {"1", "40", "", "-65"}, {"1", "", "2", ""},
  };
  for (const auto& typed : inputs) {
    Run(typed);
    EXPECT_EQ(Fields(), typed[0] + "|" + typed[1] + "|" + typed[2] + "|" + typed[3]);
    EXPECT_TRUE(messages->texts().empty());
  }
}

// A fresh window has the obtuse option clear; Return calculates; the Reset
// button lying on the figure takes a real click; neither reset touches the
// obtuse option.
TEST_F(LawOfSines, ReturnAndBothResetsKeepTheObtuseOption) {
  EXPECT_FALSE(Obtuse().Value());
  ClickControl(*window, "CheckBox1");
  ASSERT_TRUE(Obtuse().Value());
  Type("a1", "2.5");
  Type("b1", "2");
  Type("b2", "40");
  PressReturn(*window);
  EXPECT_EQ(Text("a2"), "126.53585098761181");

  ClickControl(*window, "BevelButton1");
  EXPECT_EQ(Fields(), "|||");
  EXPECT_TRUE(Obtuse().Value());
  Run({"1", "2", "3", ""});
  ASSERT_TRUE(Choose("FileReset", window));
  EXPECT_EQ(Fields(), "|||");
  EXPECT_TRUE(Obtuse().Value());
  EXPECT_TRUE(messages->texts().empty());

  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
  Run({"2.5", "", "2", "40"});
  SavePicture(*window, "lawofsines_solved");
}

// ---- Law of cosines: fields a, b, c, A ----

const std::string kAbove180 = "The value of the Angle cannot exceed 180";
const std::string kSideZero = "The value of a cannot be less than or equal to zero.";
const std::string kAngleRange = "The value of Angle A cannot be negative or greater than or equal to 180 degrees.";
const std::string kNotSasSss = "This does not satisfy a SAS or SSS case";

class LawOfCosines : public LawTest<triangles::lawofcosines, win::lawofcosines> {
 protected:
  void SetUp() override {
    LawTest::SetUp();
    fieldNames = {"a1", "b1", "c1", "anglea"};
  }
};

TEST_F(LawOfCosines, EachCaseSolvesItsFieldOrSaysWhyNot) {
  const Case cases[] = {
      // SAS: the side a; a solved field is emptied first and stays empty on refusal.
      {{"", "5", "7", "50"}, "5.385616706871589|5|7|50", {}, {}},
      {{"", "3", "4", "180"}, "7|3|4|180", {}, {}},
      {{"", "3", "4", "200"}, "6.895840985995289|3|4|200", {kAbove180}, {"|3|4|200"}},
      {{"", "5", "5", "360"}, "|5|5|360", {kAbove180, kSideZero}, {"|5|5|360", "|5|5|360"}},
      {{"", "17", "17.0000001", "0.000000002"}, "|17|17.0000001|0.000000002", {kSideZero}, {"|17|17.0000001|0.000000002"}},
      {{"", "3e160", "2e160", "60"}, "|3e160|2e160|60", {calc::kTooLarge}, {"|3e160|2e160|60"}},
      // SSS: the angle A.
      {{"6", "5", "7", ""}, "6|5|7|57.12165044612995", {}, {}},
      {{"6", "5", "7", "0"}, "6|5|7|57.12165044612995", {}, {}},
      {{"1", "3", "4", ""}, "1|3|4|", {kAngleRange}, {"1|3|4|"}},  // a = c - b: 0
      {{"7", "3", "4", ""}, "7|3|4|", {kAngleRange}, {"7|3|4|"}},  // a = b + c: just above 180
      {{"10", "3", "4", ""}, "10|3|4|", {kAngleRange}, {"10|3|4|"}},  // no triangle
      {{"13", "5", "7", ""}, "13|5|7|", {kAngleRange}, {"13|5|7|"}},
      {{"1e-200", "1e-200", "1e-200", ""}, "1e-200|1e-200|1e-200|", {kAngleRange}, {"1e-200|1e-200|1e-200|"}},
      {{"1e200", "1", "1", ""}, "1e200|1|1|", {calc::kTooLarge}, {"1e200|1|1|"}},
      {{"1", "1e200", "1e200", ""}, "1|1e200|1e200|", {calc::kTooLarge}, {"1|1e200|1e200|"}},
      // Neither case.
      {{"5", "3", "", "30"}, "5|3||30", {kNotSasSss}, {"5|3||30"}},
      {{"5", "", "3", "30"}, "5||3|30", {kNotSasSss}, {"5||3|30"}},
      {{"5", "3", "4", "200"}, "5|3|4|200", {kAbove180, kNoneMissing}, {"5|3|4|200", "5|3|4|200"}},
      {{"5", "-3", "", "30"}, "5|-3||30", {}, {}},
      {{"", "-3", "4", "200"}, "|-3|4|200", {kAbove180}, {"|-3|4|200"}},
      {{"", "3", "4", ""}, "|3|4|", {}, {}},
      {{"", "", "", ""}, "|||", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed[0] + "|" + c.typed[1] + "|" + c.typed[2] + "|" + c.typed[3]);
    Run(c.typed);
    EXPECT_EQ(Fields(), c.after);
    EXPECT_EQ(messages->texts(), c.messages);
    EXPECT_EQ(messages->looks(), c.whileUp);
  }
}

// A solved side is given at the next press; Return calculates; both resets
// empty all four fields.
TEST_F(LawOfCosines, ReturnSolvesAgainRefusesAndBothResetsEmptyTheFields) {
  Type("b1", "5");
  Type("c1", "7");
  Type("anglea", "50");
  ClickControl(*window, "c1");
  PressReturn(*window);
  EXPECT_EQ(Text("a1"), "5.385616706871589");
  EXPECT_TRUE(messages->texts().empty());
  PressReturn(*window);
  EXPECT_EQ(messages->texts(), std::vector<std::string>{kNoneMissing});

  ClickControl(*window, "BevelButton1");
  EXPECT_EQ(Fields(), "|||");
  Run({"1", "2", "3", "4"});
  ASSERT_TRUE(Choose("FileReset", window));
  EXPECT_EQ(Fields(), "|||");

  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
  Run({"6", "5", "7", ""});
  SavePicture(*window, "lawofcosines_solved");
}

}  // namespace
