// The square pyramid window: the third measure worked out from any two, the
// refusals and silences of each case, results too large for a double, case 1
// keeping old results, conversions and export of suffixed results, the two
// resets and the window's life.
#include <QTabBar>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/tracker.h"
#include "tests/harness.h"
#include "topics/solids/rectpyramid.h"

using namespace testing_support;

namespace {

const char* const kTwoValues =
    "It is only necessary to enter two values to perform the calculation for surface area and volume.";
const char* const kSlantNotLonger = "The Slant Height must be larger than the Height";
const char* const kImpossible =
    "The Slant Height is the hypotenuse and must therefore be the longest side. This is an impossible case.";

class SquarePyramid : public OpenCalculatorTest<solids::rectpyramid, win::rectpyramid> {
 protected:
  // Types height, width and slant height ("" leaves a field empty) and
  // presses Calculate.
  void Calculate(const std::string& h, const std::string& w, const std::string& s) {
    TypeAndCalculate(*pyramid, {{"heightpyr", h}, {"widthrect", w}, {"slantheightpyr", s}});
  }
  std::vector<std::string> Measures() const {
    return {Text("heightpyr"), Text("widthrect"), Text("slantheightpyr")};
  }

  solids::rectpyramid*& pyramid = window;
};

// Worked out apart from the program with k = 0.3333333333333333 multiplied in
// first, A = ((w w) + (w s)) + (w s) and roots of the bracketed sums; the first
// case differs from a hypot slant (…708), w w + 2 w s (…116) and w w h / 3 (…996).
TEST_F(SquarePyramid, CalculateWritesTheMissingMeasureVolumeAndArea) {
  struct Case {
    std::vector<std::string> typed;     // height, width, slant height
    std::vector<std::string> measures;  // the same after Calculate
    const char* volume;
    const char* area;
  };
  const Case cases[] = {
      {{"3.9", "4.6", ""}, {"3.9", "4.6", "4.527692569068709"}, "27.507999999999992 cubic units",
       "62.81477163543212 square units"},
      {{"4", "6", ""}, {"4", "6", "5"}, "48 cubic units", "96 square units"},
      // The width case writes no unit; a width of "0" counts as missing.
      {{"12", "", "13"}, {"12", "10", "13"}, "399.99999999999994", "360"},
      {{"12", "0", "13"}, {"12", "10", "13"}, "399.99999999999994", "360"},
      {{"12", "10", ""}, {"12", "10", "13"}, "399.99999999999994 cubic units", "360 square units"},
      {{"", "10", "13"}, {"12", "10", "13"}, "399.99999999999994 cubic units", "360 square units"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed[0] + " / " + c.typed[1] + " / " + c.typed[2]);
    Calculate(c.typed[0], c.typed[1], c.typed[2]);
    EXPECT_EQ(Measures(), c.measures);
    EXPECT_EQ(Text("EditField1"), c.volume);
    EXPECT_EQ(Text("EditField2"), c.area);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }
}

// Each press follows a pyramid that was solved, so its results and the
// enabled export button are there to be cleared.
TEST_F(SquarePyramid, RefusalsAndSilencesLeaveNoResults) {
  struct Case {
    std::vector<std::string> typed;     // height, width, slant height
    const char* message;                // nullptr: no message
    std::vector<std::string> measures;  // after Calculate
  };
  const Case cases[] = {
      {{"5", "", "5"}, kSlantNotLonger, {"5", "", "5"}},
      {{"5", "0", "4"}, kSlantNotLonger, {"5", "", "4"}},
      // Rounding loses the smaller square: the slant height is written.
      {{"1e8", "1", ""}, kImpossible, {"1e8", "1", "100000000"}},
      {{"1", "1e154", ""}, kImpossible, {"1", "1e154", "5e+153"}},
      // A slant height of half the side gives the height 0 and nothing more.
      {{"", "6", "3"}, nullptr, {"0", "6", "3"}},
      // No pyramid has a slant height below half the side.
      {{"", "8", "3.5"}, kImpossible, {"", "8", "3.5"}},
      {{"0", "8", "3.5"}, kImpossible, {"0", "8", "3.5"}},
      // Too large for a double: the missing measure keeps what was typed.
      {{"1", "", "1e200"}, calc::kTooLarge, {"1", "", "1e200"}},
      {{"1", "0", "1e200"}, calc::kTooLarge, {"1", "0", "1e200"}},
      {{"1e153", "", "1e154"}, calc::kTooLarge, {"1e153", "", "1e154"}},  // the width fits, the area not
      {{"1e200", "1", ""}, calc::kTooLarge, {"1e200", "1", ""}},
      {{"1e154", "1e154", "0"}, calc::kTooLarge, {"1e154", "1e154", "0"}},  // the slant fits, the area not
      {{"", "1", "1e200"}, calc::kTooLarge, {"", "1", "1e200"}},
      {{"1e308", "1e308", "0"}, calc::kTooLarge, {"1e308", "1e308", "0"}},
      {{"0", "1e308", "1e308"}, calc::kTooLarge, {"0", "1e308", "1e308"}},  // a root of inf - inf
      // Negatives, a single measure, none: silence.
      {{"-4", "6", "5"}, nullptr, {"-4", "6", "5"}},
      {{"4", "", ""}, nullptr, {"4", "", ""}},
      {{"", "", ""}, nullptr, {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed[0] + " / " + c.typed[1] + " / " + c.typed[2]);
    Calculate("4", "6", "");
    ASSERT_TRUE(ExportEnabled());
    messages->clear();

    Calculate(c.typed[0], c.typed[1], c.typed[2]);
    EXPECT_EQ(messages->texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(Measures(), c.measures);
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_FALSE(ExportEnabled());
  }
}

TEST_F(SquarePyramid, ThreeMeasuresAreRefusedAndOldResultsStay) {
  Calculate("4", "6", "");
  Calculate("4", "6", "5");  // the solved pyramid as it stands
  EXPECT_EQ(messages->texts(), std::vector<std::string>{kTwoValues});
  EXPECT_EQ(Text("EditField1"), "48 cubic units");
  EXPECT_EQ(Text("EditField2"), "96 square units");
  EXPECT_TRUE(ExportEnabled());

  // After the rounding refusal the written slant height makes three measures.
  messages->clear();
  Calculate("1e8", "1", "");
  ClickCalculate(*pyramid);
  EXPECT_EQ(messages->texts(), (std::vector<std::string>{kImpossible, kTwoValues}));
  EXPECT_EQ(Text("EditField1"), "");
  EXPECT_FALSE(ExportEnabled());

  Reopen();
  messages->clear();
  Calculate("4", "6", "5");
  EXPECT_EQ(messages->texts(), std::vector<std::string>{kTwoValues});
  EXPECT_EQ(Text("EditField1"), "");
  EXPECT_EQ(Text("EditField2"), "");
  EXPECT_FALSE(ExportEnabled());
}

// Suffixed results convert and export by their leading number; the second
// page's button is BevelButton2 with the "Standard to Metric" pop-up.
TEST_F(SquarePyramid, SuffixedResultsConvertAndExportByTheirNumber) {
  Calculate("4", "6", "");
  ClickControl(*pyramid, "DisclosureTriangle1");
  ASSERT_EQ(pyramid->ContentHeight(), 497);
  QTabBar* bar = pyramid->Ctl<plat::TabPanel>("TabPanel1").tabBar();
  ClickAt(*pyramid, bar->mapTo(pyramid->Content(), bar->tabRect(1).center()));
  ClickControl(*pyramid, "BevelButton2");
  EXPECT_EQ(Text("EditField12"), "61939.200000000004 square mm");
  EXPECT_EQ(Text("EditField16"), "786579.0719999999 cubic mm");
  EXPECT_EQ(Text("EditField4"), "");
  EXPECT_EQ(Text("EditField20"), "");

  ClickControl(*pyramid, "PushButton2");
  auto* data = static_cast<calc::tracker*>(plat::FindImplicit("tracker.tracker"));
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->ListBox1().ListCount(), 1);
  ASSERT_EQ(data->ListBox2().ListCount(), 1);
  EXPECT_EQ(data->ListBox1().Cell(0, 0), "Square Pyramid");
  EXPECT_EQ(data->ListBox1().Cell(0, 1), "48");
  EXPECT_EQ(data->ListBox2().Cell(0, 0), "Square Pyramid");
  EXPECT_EQ(data->ListBox2().Cell(0, 1), "96");
  EXPECT_EQ(data->EditField2().Text(), "48");
  EXPECT_EQ(data->EditField4().Text(), "96");
}

TEST_F(SquarePyramid, ResetButtonAndFileResetEmptyTheFiveFields) {
  for (const bool button : {true, false}) {
    SCOPED_TRACE(button ? "Reset button" : "File > Reset");
    Calculate("12", "", "13");
    ASSERT_TRUE(ExportEnabled());
    if (button)
      ClickControl(*pyramid, "BevelButton10");
    else
      EXPECT_TRUE(Choose("FileReset", pyramid));
    EXPECT_EQ(Measures(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_EQ(ExportEnabled(), !button);
  }
  EXPECT_TRUE(messages->texts().empty());
}

TEST_F(SquarePyramid, OneWindowWhileOpenAndAFreshOneAfterClose) {
  EXPECT_EQ(pyramid->Title(), " Square Pyramid");
  EXPECT_EQ(pyramid->ContentHeight(), 347);
  Calculate("4", "6", "");
  ClickControl(*pyramid, "DisclosureTriangle1");
  EXPECT_EQ(&win::rectpyramid(), pyramid);
  EXPECT_EQ(pyramid->ContentHeight(), 497);

  EXPECT_TRUE(Choose("closewindow", pyramid));
  ProcessEvents();
  EXPECT_EQ(plat::FindImplicit("rectpyramid.rectpyramid"), nullptr);
  pyramid = &Open();
  EXPECT_EQ(pyramid->ContentHeight(), 347);
  EXPECT_EQ(Measures(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Text("EditField1"), "");
  EXPECT_FALSE(ExportEnabled());
  EXPECT_FALSE(pyramid->Ctl<plat::DisclosureTriangle>("DisclosureTriangle1").Value());
}

// Pictures for a person to look at, closed and with each panel page shown;
// each page's Convert button must reach its own pop-up's conversion.
TEST_F(SquarePyramid, Pictures) {
  Calculate("3.9", "4.6", "");
  PictureWithPanelPages(*pyramid, "rectpyramid", {"BevelButton1", "BevelButton2", "BevelButton9"});
  EXPECT_NE(Text("EditField4"), "");
  EXPECT_NE(Text("EditField12"), "");
  EXPECT_NE(Text("EditField20"), "");
}

}  // namespace
