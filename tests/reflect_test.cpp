// The reflection window: the reflected point and every step of its
// construction, the rewriting of the slope fraction, the horizontal mirror
// line, numbers too large for a double, the two resets, the disclosure
// toggle, the keyboard and the menu commands.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "shell/shell.h"
#include "tests/harness.h"
#include "topics/coordinate/reflect.h"

using namespace testing_support;

namespace {

const std::vector<std::string> kInputs = {"numerator", "denominator", "intercept", "xvalue", "yvalue"};

// Every text field: the five inputs, then EditField1 to EditField21.
std::vector<std::string> AllFields() {
  std::vector<std::string> fields = kInputs;
  for (int i = 1; i <= 21; ++i) fields.push_back("EditField" + std::to_string(i));
  return fields;
}

using Texts = std::map<std::string, std::string>;

class ReflectWindow : public OpenCalculatorTest<coordinate::Reflect, win::Reflect> {
 protected:
  // Types the mirror line y = (n / d) x + b and the point, and presses Reflect.
  void Reflect(const std::string& n, const std::string& d, const std::string& b, const std::string& x,
               const std::string& y) {
    TypeAndCalculate(*reflect, {{"numerator", n}, {"denominator", d}, {"intercept", b}, {"xvalue", x}, {"yvalue", y}});
  }

  Texts Snapshot() const {
    Texts texts;
    for (const std::string& field : AllFields()) texts[field] = Text(field);
    return texts;
  }

  coordinate::Reflect*& reflect = window;
};

// What every field shows after a press, from the typed texts and the texts
// the calculation writes: the steps copy the point and the line as typed,
// Step Two repeats Step One and Step Three repeats the intersection.
Texts Expected(const std::vector<std::string>& typed, const std::string& numerator, const std::string& denominator,
               const std::string& step1, const std::string& step2, const std::string& step3, const std::string& x,
               const std::string& y, const std::string& xImage, const std::string& yImage) {
  return {{"numerator", numerator},   {"denominator", denominator}, {"intercept", typed[2]},
          {"xvalue", typed[3]},       {"yvalue", typed[4]},         {"EditField1", step1},
          {"EditField2", step2},      {"EditField3", step3},        {"EditField4", typed[3]},
          {"EditField5", typed[4]},   {"EditField6", xImage},       {"EditField7", yImage},
          {"EditField8", step1},      {"EditField9", step2},        {"EditField10", step3},
          {"EditField11", typed[0]},  {"EditField12", typed[1]},    {"EditField13", typed[2]},
          {"EditField14", x},         {"EditField15", y},           {"EditField16", x},
          {"EditField17", y},         {"EditField18", "X"},         {"EditField19", typed[3]},
          {"EditField20", "Y"},       {"EditField21", typed[4]}};
}

// Each case runs on a fresh window after an ordinary press, so a field the
// case leaves alone would show a stale text. The texts were worked out apart
// from the program: p = d / (-n), b2 = py - p px, X = (b2 - b1) / (m - p),
// Y = m X + b1, image (2X - px, 2Y - py); for a horizontal mirror X = px.
TEST_F(ReflectWindow, ReflectWritesTheImageAndEveryStep) {
  struct Case {
    std::vector<std::string> typed;  // numerator, denominator, intercept, x, y
    const char* numerator;           // the fraction as the press leaves it
    const char* denominator;
    const char* steps[3];  // EditField1, EditField2, EditField3
    const char* intersection[2];
    const char* image[2];
  };
  const Case cases[] = {
      {{"1", "1", "1", "2", "5"}, "1", "1", {"1", "-1", "7"}, {"3", "4"}, {"4", "3"}},
      {{"-1", "1", "3", "4", "5"}, "-1", "1", {"1", "1", "1"}, {"1", "2"}, {"-2", "-1"}},
      {{"1", "1", "", "2", "5"}, "1", "1", {"1", "-1", "7"}, {"3.5", "3.5"}, {"5", "2"}},
      {{"1", "1", "0", "3", "3"}, "1", "1", {"1", "-1", "6"}, {"3", "3"}, {"3", "3"}},  // a point on the mirror
      {{"2", "4", "1", "3", "5"}, "2", "4", {"4", "-2", "11"}, {"4", "3"}, {"5", "1"}},  // not reduced
      // The rewritten fraction: 0 becomes 1, a negative denominator gives its
      // sign to the numerator; the steps keep the texts typed.
      {{"1", "0", "1", "2", "5"}, "1", "1", {"1", "-1", "7"}, {"3", "4"}, {"4", "3"}},
      {{"1", "-0", "1", "2", "5"}, "1", "1", {"1", "-1", "7"}, {"3", "4"}, {"4", "3"}},
      {{"-1.0", "-2 ", "1", "3", "5"}, "1", "2", {"2", "-1", "11"}, {"4", "3"}, {"5", "1"}},
      {{"2", "-1", "1", "2", "7"}, "-2", "1", {"1", "2", "6"}, {"-2", "5"}, {"-6", "3"}},
      // Another grouping changes the last digits: the closed form gives y'
      // 0.4470588235294119, Y from the perpendicular gives 0.4470588235294115.
      {{"5", "3", "0.7", "-1.3", "2.6"},
       "5",
       "3",
       {"3", "-5", "1.82"},
       {"0.4941176470588236", "1.523529411764706"},
       {"2.2882352941176474", "0.44705882352941195"}},
      // A horizontal mirror has a vertical perpendicular x = px, which has no
      // intercept; the image lies straight across the mirror.
      {{"0", "4", "-1.5", "2.5", "0.75"}, "0", "4", {"4", "0", ""}, {"2.5", "-1.5"}, {"2.5", "-3.75"}},
      {{"0", "-2", "-1.5", "2.5", "0.75"}, "0", "-2", {"-2", "0", ""}, {"2.5", "-1.5"}, {"2.5", "-3.75"}},
      {{"", "", "", "", ""}, "", "1", {"1", "0", ""}, {"0", "0"}, {"0", "0"}},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string& text : c.typed) trace += "\"" + text + "\" ";
    SCOPED_TRACE(trace);
    Reopen();
    Reflect("1", "1", "1", "2", "5");
    ASSERT_EQ(Text("EditField3"), "7");

    Reflect(c.typed[0], c.typed[1], c.typed[2], c.typed[3], c.typed[4]);
    const Texts expected = Expected(c.typed, c.numerator, c.denominator, c.steps[0], c.steps[1], c.steps[2],
                                    c.intersection[0], c.intersection[1], c.image[0], c.image[1]);
    EXPECT_EQ(Snapshot(), expected);
    EXPECT_TRUE(messages->texts().empty());

    // A second press reads the rewritten fraction and gives the same image.
    ClickCalculate(*reflect);
    EXPECT_EQ(Text("EditField6"), c.image[0]);
    EXPECT_EQ(Text("EditField7"), c.image[1]);
    EXPECT_EQ(Text("EditField11"), c.numerator);
    EXPECT_EQ(Text("EditField12"), c.denominator);
  }
}

// The image beyond the largest double: the computed fields of the press are
// empty, also those an earlier press filled, and the shared sentence shows
// once; the copied typed texts and the rewritten fraction are written.
TEST_F(ReflectWindow, ResultsTooLargeForADoubleAreNotShown) {
  Reflect("1", "1", "1", "2", "5");
  Reflect("-1", "-1", "1e308", "1e308", "-1e308");  // x' = 2X - px overflows
  EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
  Texts expected = Expected({"-1", "-1", "1e308", "1e308", "-1e308"}, "1", "1", "", "", "", "", "", "", "");
  EXPECT_EQ(Snapshot(), expected);
}

TEST_F(ReflectWindow, ResetButtonEmptiesEveryFieldAndFileResetOnlyInputsAndResults) {
  const std::vector<std::string> steps = {"EditField1", "EditField3", "EditField5", "EditField10", "EditField13",
                                          "EditField17", "EditField18", "EditField20", "EditField21"};
  ClickControl(*reflect, "DisclosureTriangle1");
  ASSERT_EQ(reflect->ContentHeight(), 443);

  Reflect("2", "-1", "1", "2", "7");
  const Texts before = Snapshot();
  ASSERT_TRUE(Choose("FileReset", reflect));
  for (const std::string& field : AllFields()) {
    const bool emptied = field == "EditField6" || field == "EditField7" ||
                         std::find(kInputs.begin(), kInputs.end(), field) != kInputs.end();
    EXPECT_EQ(Text(field), emptied ? "" : before.at(field)) << field;
  }
  EXPECT_EQ(reflect->ContentHeight(), 443);

  ClickControl(*reflect, "BevelButton1");
  for (const std::string& field : AllFields()) EXPECT_EQ(Text(field), "") << field;
  EXPECT_EQ(reflect->ContentHeight(), 443);

  // "X" and "Y" do not come back with the next press.
  Reflect("1", "1", "1", "2", "5");
  EXPECT_EQ(Text("EditField7"), "3");
  EXPECT_EQ(Text("EditField18"), "");
  EXPECT_EQ(Text("EditField20"), "");

  ClickControl(*reflect, "DisclosureTriangle1");
  EXPECT_EQ(reflect->ContentHeight(), 143);
  EXPECT_TRUE(messages->texts().empty());
}

TEST_F(ReflectWindow, ResultFieldsAreReadOnlyAndStepFieldsEditable) {
  for (const std::string& field : AllFields())
    EXPECT_EQ(reflect->Field(field).ReadOnly(), field == "EditField6" || field == "EditField7") << field;
}

TEST_F(ReflectWindow, KeyboardOrderAndReturn) {
  // Step Two visits the perpendicular (right) before the mirror line (left).
  // The steps take the focus only while the procedure shows.
  ClickControl(*reflect, "DisclosureTriangle1");
  reflect->Field("EditField8").widget()->setFocus();
  std::vector<std::string> order = {"EditField8"};
  for (int i = 0; i < 7; ++i) {
    PressKey(*reflect, Qt::Key_Tab);
    order.push_back(reflect->focusWidget() ? reflect->focusWidget()->objectName().toStdString() : "");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"EditField8", "EditField9", "EditField10", "EditField11", "EditField12",
                                             "EditField13", "EditField14", "EditField15"}));

  Type("numerator", "1");
  Type("denominator", "1");
  Type("intercept", "1");
  Type("xvalue", "2");
  Type("yvalue", "5");
  reflect->Field("yvalue").widget()->setFocus();
  PressReturn(*reflect);
  EXPECT_EQ(Text("EditField6"), "4");
  EXPECT_EQ(Text("EditField7"), "3");
}

TEST_F(ReflectWindow, MenuCommandsAndAFreshWindowAfterClosing) {
  plat::PrepareMenus();
  EXPECT_EQ(plat::FrontmostWindow(), reflect);
  EXPECT_TRUE(shell::closewindow().Enabled());
  EXPECT_TRUE(shell::FileReset().Enabled());
  EXPECT_TRUE(shell::aboutbox().Enabled());

  ClickControl(*reflect, "DisclosureTriangle1");
  Reflect("1", "1", "1", "2", "5");
  ClickControl(*reflect, "BevelButton1");
  EXPECT_TRUE(Choose("aboutbox", reflect));
  EXPECT_EQ(plat::FrontmostWindow()->ClassName(), "Author");
  EXPECT_EQ(&win::Reflect(), reflect);

  EXPECT_TRUE(Choose("closewindow", reflect));
  ProcessEvents();
  EXPECT_EQ(plat::FindImplicit("Reflect.Reflect"), nullptr);
  reflect = &Open();
  for (const std::string& field : AllFields()) {
    const std::string initial = field == "EditField18" ? "X" : field == "EditField20" ? "Y" : "";
    EXPECT_EQ(Text(field), initial) << field;
  }
  EXPECT_EQ(reflect->ContentHeight(), 143);
}

// Pictures for a person to look at, closed and with the procedure shown; the
// Step One fields under the frame of their group box take clicks.
TEST_F(ReflectWindow, Pictures) {
  Reflect("5", "3", "0.7", "-1.3", "2.6");
  SavePicture(*reflect, "reflect_closed");
  ClickControl(*reflect, "DisclosureTriangle1");
  SavePicture(*reflect, "reflect_disclosed");
  for (const std::string& problem : reflect->HitTestProblems()) ADD_FAILURE() << problem;
}

}  // namespace
