// The rectangle window: its five supported pairs of given measures, the
// sentences of their guards, the inputs it leaves alone, results too large
// for a double, the conversion of its perimeter and area, the export of its
// area with the rule that enables it, and its two resets.
#include <ostream>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/tracker.h"
#include "tests/harness.h"
#include "topics/plane/rectangle1.h"

using namespace testing_support;

namespace {

const char* const kWidthMessage = "This will cause the width to be less than or equal to zero.";
const char* const kLengthMessage = "This will cause the length to be less than or equal to zero.";

// The four measure fields' texts, in the order length, width, perimeter, area.
struct Measures {
  std::string length, width, perimeter, area;
  bool operator==(const Measures&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Measures& m) {
  return out << "length \"" << m.length << "\", width \"" << m.width << "\", perimeter \"" << m.perimeter
             << "\", area \"" << m.area << "\"";
}

class RectangleWindow : public OpenCalculatorTest<plane::rectangle1, win::rectangle1> {
 protected:
  void Type(const Measures& m) {
    rectangle->Field("length4").SetText(m.length);
    rectangle->Field("width4").SetText(m.width);
    rectangle->Field("EditField2").SetText(m.perimeter);
    rectangle->Field("EditField1").SetText(m.area);
  }
  Measures Shown() const { return {Text("length4"), Text("width4"), Text("EditField2"), Text("EditField1")}; }

  plane::rectangle1*& rectangle = window;
};

// Each supported pair fills in the other two measures as bare numbers.
TEST_F(RectangleWindow, EachSupportedPairFillsInTheOtherTwoMeasures) {
  struct Case {
    Measures typed;
    Measures shown;
  };
  const Case cases[] = {
      {{"4", "3", "", ""}, {"4", "3", "14", "12"}},
      {{"4", "3", "0", "0"}, {"4", "3", "14", "12"}},  // "0" is missing as much as empty
      {{"2.5", "0.1", "", ""}, {"2.5", "0.1", "5.2", "0.25"}},
      {{"4", "", "20", ""}, {"4", "6", "20", "24"}},
      {{"1.2", "", "7.3", ""}, {"1.2", "2.45", "7.3", "2.94"}},
      {{"", "6", "20", ""}, {"4", "6", "20", "24"}},
      {{"", "1.2", "7.3", ""}, {"2.45", "1.2", "7.3", "2.94"}},
      {{"", "6", "", "24"}, {"4", "6", "20", "24"}},
      {{"", "3", "", "10"}, {"3.3333333333333335", "3", "12.666666666666668", "10"}},
      {{"4", "", "", "24"}, {"4", "6", "20", "24"}},
      {{"3", "", "", "10"}, {"3", "3.3333333333333335", "12.666666666666668", "10"}},
      {{"4 ft", "3", "", ""}, {"4 ft", "3", "14", "12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.typed));
    Reopen();
    Type(c.typed);
    Calculate();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }
}

// A pair whose computed side would not be greater than 0: the sentence names
// that side, and no field changes. The button follows the area field.
TEST_F(RectangleWindow, APairThatGivesNoRectangleSaysWhichSideFails) {
  struct Case {
    Measures typed;
    const char* message;
    bool exportEnabled;
  };
  const Case cases[] = {
      {{"4", "", "8", ""}, kWidthMessage, false},      // the width would be 0
      {{"4", "", "6", ""}, kWidthMessage, false},      // ... or -1
      {{"", "6", "12", ""}, kLengthMessage, false},    // the length would be 0
      {{"", "1e300", "", "1e-300"}, kLengthMessage, true},  // the quotient rounds to 0
      {{"1e300", "", "", "1e-300"}, kWidthMessage, true},
      // Twice the length is beyond a double, so the width is below 0 indeed.
      {{"1e308", "", "1e308", ""}, kWidthMessage, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.typed));
    Reopen();
    Type({"4", "3", "", ""});
    Calculate();
    ASSERT_TRUE(ExportEnabled());
    Type(c.typed);
    Calculate();
    EXPECT_EQ(messages->texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(Shown(), c.typed);
    EXPECT_EQ(ExportEnabled(), c.exportEnabled);
    messages->clear();
  }
}

// No supported pair: nothing is written and nothing is shown, but the export
// button still follows whatever the area field holds.
TEST_F(RectangleWindow, WithoutASupportedPairNothingHappens) {
  struct Case {
    Measures typed;
    bool exportEnabled;
  };
  const Case cases[] = {
      {{"", "", "", ""}, false},
      {{"", "", "", "5"}, true},       // only the area
      {{"", "", "20", "24"}, true},    // the pair no case covers
      {{"-4", "3", "", ""}, false},    // a negative measure is neither given nor missing
      {{"4", "3", "14", ""}, false},   // three given
      {{"4", "3", "14", "12"}, true},  // all four, as after a Calculate
      {{"4", "3", "-1", ""}, false},
      {{"abc", "3", "", ""}, false},   // no number reads as 0: only one given
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.typed));
    Type(c.typed);
    Calculate();
    EXPECT_EQ(Shown(), c.typed);
    EXPECT_EQ(ExportEnabled(), c.exportEnabled);
    EXPECT_TRUE(messages->texts().empty());
  }
}

// Measures a double holds whose results a double does not: neither result is
// written, their fields are left empty, and the window says why.
TEST_F(RectangleWindow, ResultsTooLargeForADoubleAreNotShown) {
  struct Case {
    Measures typed;
    Measures shown;
    bool exportEnabled;
  };
  const Case cases[] = {
      {{"1e200", "1e200", "", ""}, {"1e200", "1e200", "", ""}, false},      // the area
      {{"1e308", "1", "0", "0"}, {"1e308", "1", "", ""}, false},            // the perimeter alone
      {{"10", "", "1.7e308", ""}, {"10", "", "1.7e308", ""}, false},        // the area
      {{"", "10", "1.7e308", ""}, {"", "10", "1.7e308", ""}, false},
      {{"", "1e-300", "", "1e300"}, {"", "1e-300", "", "1e300"}, true},    // the length
      {{"", "1", "", "1.5e308"}, {"", "1", "", "1.5e308"}, true},          // the perimeter alone
      {{"1e-300", "", "", "1e300"}, {"1e-300", "", "", "1e300"}, true},    // the width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.typed));
    Reopen();
    Type(c.typed);
    Calculate();
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(ExportEnabled(), c.exportEnabled);
    messages->clear();
  }
}

// The perimeter converts as the length and the area as the area.
TEST_F(RectangleWindow, ConvertsThePerimeterAndTheArea) {
  Type({"12", "12", "", ""});
  Calculate();
  ASSERT_EQ(Shown(), (Measures{"12", "12", "48", "144"}));
  ClickControl(*rectangle, "DisclosureTriangle1");
  EXPECT_EQ(rectangle->ContentHeight(), 327);
  ClickControl(*rectangle, "BevelButton1");
  EXPECT_EQ(Text("EditField8"), "1 square feet");
  EXPECT_EQ(Text("EditField4"), "4 feet");
  ClickControl(*rectangle, "DisclosureTriangle1");
  EXPECT_EQ(rectangle->ContentHeight(), 177);
}

// The export sends whatever the area field holds; a Calculate that computes
// nothing still enables the button for a typed area.
TEST_F(RectangleWindow, ExportsTheAreaField) {
  EXPECT_FALSE(ExportEnabled());
  Type({"4", "3", "", ""});
  Calculate();
  ClickControl(*rectangle, "PushButton2");
  calc::tracker& data = win::tracker();
  ASSERT_EQ(data.ListBox2().ListCount(), 1);
  EXPECT_EQ(data.ListBox2().Cell(0, 0), "Rectangle");
  EXPECT_EQ(data.ListBox2().Cell(0, 1), "12");
  EXPECT_EQ(data.EditField4().Text(), "12");
  EXPECT_EQ(data.ListBox1().ListCount(), 0);

  Type({"", "", "", "5"});
  Calculate();
  ASSERT_TRUE(ExportEnabled());
  ClickControl(*rectangle, "PushButton2");
  EXPECT_EQ(data.ListBox2().Cell(1, 0), "Rectangle");
  EXPECT_EQ(data.ListBox2().Cell(1, 1), "5");
  EXPECT_EQ(data.EditField4().Text(), "17");
}

// The Reset button and File > Reset empty the four measures; only the button
// disables "Export Area". Neither touches the conversion results.
TEST_F(RectangleWindow, ResetButtonAndFileResetEmptyTheMeasures) {
  struct Case {
    const char* how;
    bool exportEnabledAfter;
  };
  const Case cases[] = {{"Reset button", false}, {"File > Reset", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Reopen();
    Type({"12", "12", "", ""});
    Calculate();
    ClickControl(*rectangle, "DisclosureTriangle1");
    ClickControl(*rectangle, "BevelButton1");
    ASSERT_EQ(Text("EditField8"), "1 square feet");

    if (std::string(c.how) == "Reset button")
      ClickControl(*rectangle, "BevelButton13");
    else
      EXPECT_TRUE(Choose("FileReset", rectangle));
    EXPECT_EQ(Shown(), (Measures{}));
    EXPECT_EQ(ExportEnabled(), c.exportEnabledAfter);
    EXPECT_EQ(Text("EditField8"), "1 square feet");
    EXPECT_EQ(Text("EditField4"), "4 feet");

    // The measures are missing again, so a new pair calculates.
    Type({"", "6", "", "24"});
    Calculate();
    EXPECT_EQ(Shown(), (Measures{"4", "6", "20", "24"}));
    EXPECT_TRUE(messages->texts().empty());
  }
}

// Pictures for a person to look at, closed and with the panel shown on each
// page; every clickable control is reachable by a click at its centre.
TEST_F(RectangleWindow, Pictures) {
  SavePicture(*rectangle, "rectangle_closed");
  Type({"4", "3", "", ""});
  Calculate();
  SavePicture(*rectangle, "rectangle_calculated");
  for (const std::string& problem : rectangle->HitTestProblems()) ADD_FAILURE() << problem;
  ClickControl(*rectangle, "DisclosureTriangle1");
  const char* buttons[] = {"BevelButton1", "BevelButton2", "BevelButton9"};
  for (int page = 0; page < 3; ++page) {
    rectangle->Ctl<plat::TabPanel>("TabPanel1").SetValue(page);
    ProcessEvents();
    ClickControl(*rectangle, buttons[page]);
    SavePicture(*rectangle, "rectangle_panel_page" + std::to_string(page + 1));
    for (const std::string& problem : rectangle->HitTestProblems())
      ADD_FAILURE() << "page " << page + 1 << ": " << problem;
  }
}

}  // namespace
