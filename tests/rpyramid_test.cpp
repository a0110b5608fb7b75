// The rectangular pyramid window: every case that fixes the pyramid from
// three measures, the refusals of the others, pyramids that cannot exist and
// numbers too large for a double, conversions and export, the two resets,
// the order of its inputs and the window's life.
#include <QTabBar>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/tracker.h"
#include "tests/harness.h"
#include "topics/solids/rpyramid.h"

using namespace testing_support;

namespace {

const char* const kInputs[] = {"length1", "width1", "height1", "slantheight1", "slantheight2"};
const char* const kCannotExist = "This rectangular pyramid cannot exist.";
const char* const kSlantBelowHeight = "The slant height must be larger than the height.";
const char* const kNotFound = "The volume and surface area cannot be found for this case.";

// L, W, H, S1, S2 as texts.
using Measures = std::vector<std::string>;

class RectangularPyramid : public OpenCalculatorTest<solids::rpyramid, win::rpyramid> {
 protected:
  void Calculate(const Measures& typed) {
    std::vector<Input> inputs;
    for (size_t i = 0; i < typed.size(); ++i) inputs.push_back({kInputs[i], typed[i]});
    TypeAndCalculate(*pyramid, inputs);
  }
  Measures Shown() const {
    Measures shown;
    for (const char* field : kInputs) shown.push_back(Text(field));
    return shown;
  }

  solids::rpyramid*& pyramid = window;
};

std::string Trace(const Measures& m) { return m[0] + " / " + m[1] + " / " + m[2] + " / " + m[3] + " / " + m[4]; }

// Worked out apart from the program with k = 0.3333333333333333 multiplied in
// first, A = ((L W) + (L S1)) + (W S2) and roots of the bracketed sums. The
// pyramid L 18, W 10, H 12, S1 13, S2 15 comes out whole from every case;
// the second row differs from a hypot S2 (…825), L W H / 3 (288.724), and
// L W + (L S1 + W S2) (…357).
TEST_F(RectangularPyramid, EverySolvableCaseWritesTheOtherTwoMeasuresVolumeAndArea) {
  struct Case {
    Measures typed;
    Measures shown;
    const char* volume;
    const char* area;
  };
  const Measures whole = {"18", "10", "12", "13", "15"};
  const Case cases[] = {
      {{"18", "10", "12", "", ""}, whole, "720", "564"},   // case 1
      {{"18", "10", "", "13", ""}, whole, "720", "564"},   // 2
      {{"18", "10", "", "", "15"}, whole, "720", "564"},   // 3
      {{"", "", "12", "13", "15"}, whole, "720", "564"},   // 4
      {{"18", "", "12", "13", ""}, whole, "720", "564"},   // 7
      {{"", "10", "12", "", "15"}, whole, "720", "564"},   // 8
      {{"18", "", "", "13", "15"}, whole, "720", "564"},   // 9
      {{"0", "10", "0", "13", "15"}, whole, "720", "564"}, // 10, "0" counts as missing
      {{"13.1", "11.4", "5.8", "", ""},
       {"13.1", "11.4", "5.8", "8.13203541556479", "8.748857068211823"},
       "288.72399999999993",
       "355.6066345215135"},
      {{"1", "1", "5", "", ""}, {"1", "1", "5", "5.024937810560445", "5.024937810560445"}, "1.6666666666666665",
       "11.04987562112089"},
      // Boundaries that are accepted: a measure of 0, the volume 0, the area
      // enabling the export.
      {{"", "", "12", "12", "15"}, {"18", "0", "12", "12", "15"}, "0", "216"},
      {{"18", "10", "", "5", ""}, {"18", "10", "0", "5", "9"}, "0", "360"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Trace(c.typed));
    Calculate(c.typed);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Text("EditField1"), c.volume);
    EXPECT_EQ(Text("EditField2"), c.area);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }
}

// Each press follows a pyramid that was solved, so its results and the
// enabled export button are there to be cleared.
TEST_F(RectangularPyramid, RefusalsClearWhatTheCaseWouldWriteAndSayWhy) {
  struct Case {
    Measures typed;
    const char* message;  // nullptr: no message
    Measures shown;       // after Calculate
  };
  const Case cases[] = {
      {{"18", "", "12", "", "15"}, kNotFound, {"18", "", "12", "", "15"}},  // case 5
      {{"", "10", "12", "13", ""}, kNotFound, {"", "10", "12", "13", ""}},  // 6
      {{"", "", "12", "13", "11"}, "The values for the slant heights must be larger than the height.",
       {"", "", "12", "13", "11"}},                                                // 4, its check
      {{"18", "", "12", "10", ""}, kSlantBelowHeight, {"18", "", "12", "10", ""}},  // 7
      {{"", "10", "12", "", "10"}, kSlantBelowHeight, {"", "10", "12", "", "10"}},  // 8
      {{"18", "", "", "13", "9"}, kCannotExist, {"18", "", "", "13", "9"}},        // 9, its guard at g = 0
      {{"18", "", "", "10", "15"}, "This is an impossible case. The height would be larger than the slant height.",
       {"18", "", "", "10", "15"}},  // 9, its check
      {{"18", "10", "12", "13", "15"}, "It is only necessary to enter three values to calculate the volume and surface area.",
       {"18", "10", "12", "13", "15"}},  // 11
      {{"-1", "10", "12", "", ""}, "The values entered must be greater than zero.", {"-1", "10", "12", "", ""}},
      {{"18", "10", "", "", "-0.5"}, "The values entered must be greater than zero.", {"18", "10", "", "", "-0.5"}},
      {{"18", "10", "", "", ""}, nullptr, {"18", "10", "", "", ""}},          // two measures
      {{"18", "10", "12", "13", ""}, nullptr, {"18", "10", "12", "13", ""}},  // four
      // Pyramids that cannot exist, told before any root of a negative number.
      {{"8", "12", "", "5", ""}, kCannotExist, {"8", "12", "", "5", ""}},         // 2: S1 < W/2
      {{"12", "8", "", "", "5"}, kCannotExist, {"12", "8", "", "", "5"}},         // 3: S2 < L/2
      {{"", "12", "", "5", "9"}, kCannotExist, {"", "12", "", "5", "9"}},         // 10: S1 < W/2
      {{"", "6", "", "5", "3"}, kSlantBelowHeight, {"", "6", "", "5", "3"}},      // 10: S2 below H = 4
      {{"", "6", "0", "5", "3"}, kSlantBelowHeight, {"", "6", "", "5", "3"}},     // the same, H typed "0"
      // Numbers too large for a double, judged before any impossibility.
      {{"1e200", "1e200", "1", "", ""}, calc::kTooLarge, {"1e200", "1e200", "1", "", ""}},
      {{"", "1", "", "1e200", "2e200"}, calc::kTooLarge, {"", "1", "", "1e200", "2e200"}},
      {{"1e200", "", "", "1e200", "1e200"}, calc::kTooLarge, {"1e200", "", "", "1e200", "1e200"}},
      {{"1", "", "", "2e200", "1e200"}, calc::kTooLarge, {"1", "", "", "2e200", "1e200"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Trace(c.typed));
    Calculate({"18", "10", "12", "", ""});
    ASSERT_TRUE(ExportEnabled());
    messages->clear();

    Calculate(c.typed);
    EXPECT_EQ(messages->texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_FALSE(ExportEnabled());
  }
}

// The first page's Convert button is BevelButton2 and the second's
// BevelButton3, each with its own page's pop-up.
TEST_F(RectangularPyramid, ConvertsWithItsOwnButtonsAndExportsItsRows) {
  Calculate({"18", "10", "12", "", ""});
  ClickControl(*pyramid, "DisclosureTriangle1");
  ASSERT_EQ(pyramid->ContentHeight(), 492);
  ClickControl(*pyramid, "BevelButton2");
  EXPECT_EQ(Text("EditField4"), "3.9166666666666665 square feet");
  EXPECT_EQ(Text("EditField8"), "0.4166666666666667 cubic feet");
  EXPECT_EQ(Text("EditField12"), "");

  QTabBar* bar = pyramid->Ctl<plat::TabPanel>("TabPanel1").tabBar();
  ClickAt(*pyramid, bar->mapTo(pyramid->Content(), bar->tabRect(1).center()));
  ClickControl(*pyramid, "BevelButton3");
  EXPECT_EQ(Text("EditField12"), "363892.80000000005 square mm");
  EXPECT_EQ(Text("EditField16"), "11798686.079999998 cubic mm");

  ClickControl(*pyramid, "PushButton2");
  auto* data = static_cast<calc::tracker*>(plat::FindImplicit("tracker.tracker"));
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->ListBox1().ListCount(), 1);
  ASSERT_EQ(data->ListBox2().ListCount(), 1);
  EXPECT_EQ(data->ListBox1().Cell(0, 0), "Rectangular Pyramid");
  EXPECT_EQ(data->ListBox1().Cell(0, 1), "720");
  EXPECT_EQ(data->ListBox2().Cell(0, 0), "Rectangular Pyramid");
  EXPECT_EQ(data->ListBox2().Cell(0, 1), "564");
}

TEST_F(RectangularPyramid, ResetButtonAndFileResetEmptyTheSevenFields) {
  for (const bool button : {true, false}) {
    SCOPED_TRACE(button ? "Reset button" : "File > Reset");
    Calculate({"18", "10", "12", "", ""});
    ASSERT_TRUE(ExportEnabled());
    if (button)
      ClickControl(*pyramid, "BevelButton10");
    else
      EXPECT_TRUE(Choose("FileReset", pyramid));
    EXPECT_EQ(Shown(), Measures(5, ""));
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_EQ(ExportEnabled(), !button);
  }
  EXPECT_TRUE(messages->texts().empty());
}

// Tab goes from the length through the width and slant height 2 to slant
// height 1 and the height; a click on the top of a field, under the box of
// the window label that lies over it, reaches the field.
TEST_F(RectangularPyramid, InputsTakeTheFocusInTheirOrderAndThroughTheirLabels) {
  pyramid->Field("length1").widget()->setFocus();
  for (const char* next : {"width1", "slantheight2", "slantheight1", "height1"}) {
    PressKey(*pyramid, Qt::Key_Tab);
    EXPECT_EQ(pyramid->focusWidget(), pyramid->Field(next).widget()) << next;
  }
  for (const char* field : {"width1", "slantheight2"}) {
    const plat::TextField& input = pyramid->Field(field);
    const QPoint underLabel(input.Left() + input.Width() / 2 + 10, input.Top() + 2);
    EXPECT_EQ(pyramid->Content()->childAt(underLabel), input.widget()) << field;
  }
}

TEST_F(RectangularPyramid, OneWindowWhileOpenAndAFreshOneAfterClose) {
  EXPECT_EQ(pyramid->Title(), "Rectangular Pyramid");
  EXPECT_EQ(pyramid->ContentHeight(), 342);
  Calculate({"18", "10", "12", "", ""});
  ClickControl(*pyramid, "DisclosureTriangle1");
  EXPECT_EQ(&win::rpyramid(), pyramid);
  EXPECT_EQ(pyramid->ContentHeight(), 492);

  EXPECT_TRUE(Choose("closewindow", pyramid));
  ProcessEvents();
  EXPECT_EQ(plat::FindImplicit("rpyramid.rpyramid"), nullptr);
  pyramid = &Open();
  EXPECT_EQ(pyramid->ContentHeight(), 342);
  EXPECT_EQ(Shown(), Measures(5, ""));
  EXPECT_EQ(Text("EditField1"), "");
  EXPECT_FALSE(ExportEnabled());
}

TEST_F(RectangularPyramid, Pictures) {
  Calculate({"13.1", "11.4", "5.8", "", ""});
  PictureWithPanelPages(*pyramid, "rpyramid", {"BevelButton2", "BevelButton3", "BevelButton9"});
  EXPECT_NE(Text("EditField4"), "");
  EXPECT_NE(Text("EditField12"), "");
  EXPECT_NE(Text("EditField20"), "");
}

}  // namespace
