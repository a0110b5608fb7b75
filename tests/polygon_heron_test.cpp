// The regular polygon and Heron's formula windows: their results with exact
// texts, their refusals, results too large for a double, the count of
// diagonals written as whole digits, the area conversions through each
// window's own buttons, the export of the area and the resets.
#include <QLocale>
#include <QTabBar>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/tracker.h"
#include "platform/convert.h"
#include "tests/harness.h"
#include "topics/plane/hero.h"
#include "topics/plane/regularhex.h"

using namespace testing_support;

namespace {

const char* const kPolygonRefusal =
    "The value for the number of sides should be greater than or equal to 3.  "
    "The value for the measure of the side should be greater than zero";
const char* const kNoTriangle = "This triangle does not exist.";
const char* const kNotPositive = "The values of a, b, and c must all be greater than zero.";

// Shows a page of the conversion panel with a click on its tab, chooses the
// row and clicks the given Convert button.
void ConvertOnPage(calc::CalculatorWindow& window, int page, int row, const std::string& button) {
  static const char* const popups[] = {"convertmenu", "standardmetric", "metricstandard"};
  window.Ctl<plat::PopupMenu>(popups[page]).SetSelectedRowIndex(row);
  QTabBar* bar = window.Ctl<plat::TabPanel>("TabPanel1").tabBar();
  ClickAt(window, bar->mapTo(window.Content(), bar->tabRect(page).center()));
  ASSERT_EQ(window.Ctl<plat::TabPanel>("TabPanel1").Value(), page);
  ClickControl(window, button);
}

calc::tracker* Data() { return static_cast<calc::tracker*>(plat::FindImplicit("tracker.tracker")); }

// --- Regular polygon -------------------------------------------------------

// The five results in the order sum, angle, apothem, diagonals, area.
struct PolygonResults {
  std::string sum, angle, apothem, diagonals, area;
  bool operator==(const PolygonResults&) const = default;
};

void PrintTo(const PolygonResults& r, std::ostream* os) {
  *os << '"' << r.sum << "\", \"" << r.angle << "\", \"" << r.apothem << "\", \"" << r.diagonals << "\", \""
      << r.area << '"';
}

class PolygonWindow : public OpenCalculatorTest<plane::regularhex, win::regularhex> {
 protected:
  void Calculate(const std::string& count, const std::string& side) {
    TypeAndCalculate(*window, {{"side", count}, {"EditField2", side}});
  }
  PolygonResults Results() const {
    return {Text("EditField1"), Text("EditField4"), Text("EditField9"), Text("EditField10"), Text("EditField3")};
  }
};

TEST_F(PolygonWindow, CalculatesTheAnglesApothemDiagonalsAndArea) {
  struct Case {
    const char* count;
    const char* side;
    const char* countShown;
    PolygonResults shown;
  };
  const Case cases[] = {
      {"3", "2", "3",
       {"180 degrees", "60 degrees", "0.5773502690612056 units", "0", "1.7320508071836167 square units"}},
      // The stored pi lies below pi: the apothem of a square falls short of 1.
      {"4", "2", "4",
       {"360 degrees", "90 degrees", "0.9999999997110546 units", "2", "3.9999999988442183 square units"}},
      // The angle in radians is the stored pi divided by 180 / (t / 2); the
      // degree factor would give an apothem ending in ...4645. The area is
      // half the apothem times the perimeter (0.5·p·s·n gives ...582).
      {"10", "3.5", "10",
       {"1440 degrees", "144 degrees", "5.385946185820469 units", "35", "94.25405825185821 square units"}},
      {"2.6", "2", "3",
       {"180 degrees", "60 degrees", "0.5773502690612056 units", "0", "1.7320508071836167 square units"}},
      {"5.5", "2 cm", "6",
       {"720 degrees", "120 degrees", "1.7320508067983562 units", "9", "10.392304840790137 square units"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.count) + " sides of " + c.side);
    Calculate(c.count, c.side);
    EXPECT_EQ(Results(), c.shown);
    EXPECT_EQ(Text("side"), c.countShown);
    EXPECT_EQ(Text("EditField2"), c.side);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }
}

// The count of diagonals is exact for every whole number of sides below 2^63,
// worked out in whole numbers where a double would lose its last digits; at
// 2^63 sides and beyond it is the count rounded, in exponent form (where
// n(n - 3) is too large for a double, the window says so: see below).
TEST_F(PolygonWindow, WritesTheDiagonalCountExactly) {
  struct Case {
    const char* count;
    const char* diagonals;
  };
  const Case cases[] = {
      {"3", "0"},
      {"4", "2"},
      {"100", "4850"},
      {"94906267", "4503599615578244"},
      {"3037000499", "4611686010907623752"},
      {"4294967295", "9223372026117357570"},
      {"4294967297", "9223372034707292159"},
      {"98765432123", "4877305291073311995380"},
      {"9007199254740992", "40564819207303327337095620460544"},  // 2^53
      // The largest double below 2^63.
      {"9223372036854774784", "42535295865117298474353802134398961152"},
      {"9223372036854775808", "4.253529586511731e+37"},  // 2^63
      {"1e20", "5e+39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Calculate(c.count, "1");
    EXPECT_EQ(Text("EditField10"), c.diagonals);
  }
  EXPECT_TRUE(messages->texts().empty());
}

// A count below 3 after rounding, or a side not greater than 0: the sentence
// once, the five results empty and the count rewritten as it was read.
TEST_F(PolygonWindow, RefusesTooFewSidesOrASideNotGreaterThanZero) {
  struct Case {
    const char* count;
    const char* side;
    const char* countShown;
  };
  const Case cases[] = {
      {"2.4", "2", "2"}, {"", "2", "0"},  {"abc", "2", "0"}, {"-2.6", "2", "-3"},
      {"5", "0", "5"},   {"5.4", "", "5"}, {"5", "-1", "5"},  {"5", "x", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("count \"") + c.count + "\", side \"" + c.side + "\"");
    Calculate("4", "2");
    ASSERT_TRUE(ExportEnabled());
    Calculate(c.count, c.side);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{kPolygonRefusal});
    EXPECT_EQ(Results(), PolygonResults{});
    EXPECT_EQ(Text("side"), c.countShown);
    EXPECT_EQ(Text("EditField2"), c.side);
    EXPECT_FALSE(ExportEnabled());
    messages->clear();
  }
}

// When one result is too large for a double none is written.
TEST_F(PolygonWindow, ResultsTooLargeForADoubleAreNotShown) {
  struct Case {
    const char* count;
    const char* side;
    const char* countShown;
  };
  const Case cases[] = {{"4", "1e155", "4"}, {"1e200", "1", "1e+200"}};  // the area; the diagonal count
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.count) + " sides of " + c.side);
    Calculate("4", "2");
    Calculate(c.count, c.side);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    EXPECT_EQ(Results(), PolygonResults{});
    EXPECT_EQ(Text("side"), c.countShown);
    EXPECT_FALSE(ExportEnabled());
    messages->clear();
  }
}

// The area text ends in " square units"; the conversions and the export read
// the number in front of it.
TEST_F(PolygonWindow, ConvertsAndExportsTheNumberOfTheAreaText) {
  Calculate("4", "10");
  ASSERT_EQ(Text("EditField3"), "99.99999997110547 square units");
  ClickControl(*window, "DisclosureTriangle1");
  EXPECT_EQ(window->ContentHeight(), 394);
  ConvertOnPage(*window, 0, 0, "BevelButton1");
  EXPECT_EQ(Text("EditField8"), "0.6944444442437879 square feet");
  ConvertOnPage(*window, 1, 1, "BevelButton2");
  EXPECT_EQ(Text("EditField16"), "645.1999998135725 square cm");
  ConvertOnPage(*window, 2, 0, "BevelButton9");
  EXPECT_EQ(Text("EditField24"), "0.15499968995521357 square inches");

  ClickControl(*window, "PushButton2");
  ClickControl(*window, "PushButton2");
  calc::tracker* data = Data();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->ListBox2().ListCount(), 2);
  EXPECT_EQ(data->ListBox2().Cell(1, 0), "Regular Poygon");
  EXPECT_EQ(data->ListBox2().Cell(1, 1), "99.99999997110547");
  EXPECT_EQ(data->EditField4().Text(), "199.99999994221093");
  EXPECT_EQ(data->ListBox1().ListCount(), 0);

  // A converted area too large for a double is not shown.
  Calculate("4", "1e153");
  ConvertOnPage(*window, 1, 0, "BevelButton2");
  EXPECT_EQ(Text("EditField16"), "");
  EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
  ClickControl(*window, "DisclosureTriangle1");
  EXPECT_EQ(window->ContentHeight(), 244);
}

// Both resets empty the seven fields; only the button disables the export.
TEST_F(PolygonWindow, ResetButtonAndFileReset) {
  for (bool button : {true, false}) {
    SCOPED_TRACE(button ? "Reset button" : "File > Reset");
    Reopen();
    Calculate("4", "2");
    ClickControl(*window, "DisclosureTriangle1");
    ConvertOnPage(*window, 0, 0, "BevelButton1");
    const std::string converted = Text("EditField8");
    if (button)
      ClickControl(*window, "BevelButton13");
    else
      ASSERT_TRUE(Choose("FileReset", window));
    EXPECT_EQ(Results(), PolygonResults{});
    EXPECT_EQ(Text("side"), "");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_EQ(ExportEnabled(), !button);
    EXPECT_EQ(Text("EditField8"), converted);
  }
}

TEST_F(PolygonWindow, PicturesAndTheApothemsTooltip) {
  EXPECT_EQ(window->FindControl("StaticText18")->widget()->toolTip().toStdString(),
            "The apothem is the distance from the center point of the regular polygon to the midpoint of one of "
            "the sides.");
  SavePicture(*window, "regularhex_closed");
  window->Field("side").SetText("10");
  window->Field("EditField2").SetText("3.5");
  PressReturn(*window);
  ASSERT_EQ(Text("EditField10"), "35");
  SavePicture(*window, "regularhex_calculated");
  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
  ClickControl(*window, "DisclosureTriangle1");
  const char* buttons[] = {"BevelButton1", "BevelButton2", "BevelButton9"};
  for (int page = 0; page < 3; ++page) {
    ConvertOnPage(*window, page, 0, buttons[page]);
    SavePicture(*window, "regularhex_panel_page" + std::to_string(page + 1));
    for (const std::string& problem : window->HitTestProblems())
      ADD_FAILURE() << "page " << page + 1 << ": " << problem;
  }
}

// --- Heron's formula -------------------------------------------------------

class HeronWindow : public OpenCalculatorTest<plane::hero, win::hero> {
 protected:
  void Calculate(const std::string& a, const std::string& b, const std::string& c) {
    TypeAndCalculate(*window, {{"a1", a}, {"b1", b}, {"c1", c}});
  }
  std::vector<std::string> Sides() const { return {Text("a1"), Text("b1"), Text("c1")}; }
};

TEST_F(HeronWindow, CalculatesTheSemiPerimeterAndTheArea) {
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    const char* s;
    const char* area;
  };
  const Case cases[] = {
      {"3", "4", "5", "6", "6"},
      {"2", "3", "4", "4.5", "2.9047375096555625"},
      // (a + b) + c and ((s(s - a))(s - b))(s - c): a + (b + c) gives s
      // 3.4000000000000004 and an area ending in ...684.
      {"2.4", "3.3", "1.1", "3.3999999999999995", "0.8843076387773637"},
      // Nearly flat, yet let through by the order of the sum.
      {"0.1", "0.2", "0.3", "0.30000000000000004", "5.771194914292422e-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + ", " + c.b + ", " + c.c);
    Calculate(c.a, c.b, c.c);
    EXPECT_EQ(Text("s1"), c.s);
    EXPECT_EQ(Text("editfield3"), c.area);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }
}

// Sides typed "1,000", "1,000" and "1" are a thousand long where the user's
// locale writes a decimal point, and one long where it writes a decimal
// comma.
TEST_F(HeronWindow, ReadsOneThousandWithACommaByTheLocale) {
  struct Case {
    QLocale locale;
    const char* s;
    const char* area;
  };
  const Case cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), "1000.5", "499.9999374999961"},
      {QLocale(QLocale::German, QLocale::Germany), "1.5", "0.4330127018922193"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    const ScopedLocale locale(c.locale);
    Calculate("1,000", "1,000", "1");
    EXPECT_EQ(Text("s1"), c.s);
    EXPECT_EQ(Text("editfield3"), c.area);
    EXPECT_TRUE(messages->texts().empty());
  }
}

// Each refusal empties both results before its sentence; a result too large
// for a double empties them with the shared sentence.
TEST_F(HeronWindow, RefusesSidesThatMakeNoTriangle) {
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    const char* message;
  };
  const Case cases[] = {
      {"1", "2", "3", kNoTriangle},            // flat: the product is 0
      {"1", "1", "3", kNoTriangle},            // the product is negative
      {"1e-90", "1e-90", "1e-90", kNoTriangle},  // the product underflows to 0
      {"1e300", "1e300", "1e308", kNoTriangle},  // the product is -inf
      {"0", "4", "5", kNotPositive},
      {"3", "", "5", kNotPositive},
      {"3", "4", "-5", kNotPositive},
      {"3", "four", "5", kNotPositive},
      {"1e78", "1e78", "1e78", calc::kTooLarge},  // the product overflows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + ", " + c.b + ", " + c.c);
    Calculate("3", "4", "5");
    ASSERT_TRUE(ExportEnabled());
    Calculate(c.a, c.b, c.c);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(Text("s1"), "");
    EXPECT_EQ(Text("editfield3"), "");
    EXPECT_EQ(Sides(), (std::vector<std::string>{c.a, c.b, c.c}));
    EXPECT_FALSE(ExportEnabled());
    messages->clear();
  }
}

// The panel's buttons are BevelButton2, BevelButton4 and BevelButton3; the
// export names the shape "Triangle".
TEST_F(HeronWindow, ConvertsThroughItsOwnButtonsAndExports) {
  Calculate("3", "4", "5");
  ClickControl(*window, "DisclosureTriangle1");
  EXPECT_EQ(window->ContentHeight(), 370);
  ConvertOnPage(*window, 0, 1, "BevelButton2");
  EXPECT_EQ(Text("EditField8"), "0.6666666666666666 square yards");
  ConvertOnPage(*window, 1, 1, "BevelButton4");
  EXPECT_EQ(Text("EditField16"), "38.712 square cm");
  ConvertOnPage(*window, 2, 3, "BevelButton3");
  EXPECT_EQ(Text("EditField24"), "7.176175098672408 square yards");
  ClickControl(*window, "DisclosureTriangle1");
  EXPECT_EQ(window->ContentHeight(), 220);

  ClickControl(*window, "PushButton2");
  calc::tracker* data = Data();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->ListBox2().ListCount(), 1);
  EXPECT_EQ(data->ListBox2().Cell(0, 0), "Triangle");
  EXPECT_EQ(data->ListBox2().Cell(0, 1), "6");
  EXPECT_EQ(data->EditField4().Text(), "6");
}

// The Reset button and File > Reset empty the sides and both results; only
// the button disables the export.
TEST_F(HeronWindow, ResetButtonAndFileReset) {
  for (bool button : {true, false}) {
    SCOPED_TRACE(button ? "Reset button" : "File > Reset");
    Reopen();
    Calculate("3", "4", "5");
    if (button)
      ClickControl(*window, "BevelButton5");
    else
      ASSERT_TRUE(Choose("FileReset", window));
    EXPECT_EQ(Sides(), std::vector<std::string>(3));
    EXPECT_EQ(Text("s1"), "");
    EXPECT_EQ(Text("editfield3"), "");
    EXPECT_EQ(ExportEnabled(), !button);
  }
}

// The Tab key goes from side a to side c, then to side b.
TEST_F(HeronWindow, TabGoesFromSideAToCThenB) {
  window->FindControl("a1")->widget()->setFocus();
  PressKey(*window, Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), window->FindControl("c1")->widget());
  PressKey(*window, Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), window->FindControl("b1")->widget());
}

TEST_F(HeronWindow, Pictures) {
  EXPECT_EQ(window->Title(), "Heron's Formula");
  SavePicture(*window, "hero_closed");
  window->Field("a1").SetText("3");
  window->Field("b1").SetText("4");
  window->Field("c1").SetText("5");
  PressReturn(*window);
  ASSERT_EQ(Text("editfield3"), "6");
  SavePicture(*window, "hero_calculated");
  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
  ClickControl(*window, "DisclosureTriangle1");
  const char* buttons[] = {"BevelButton2", "BevelButton4", "BevelButton3"};
  for (int page = 0; page < 3; ++page) {
    ConvertOnPage(*window, page, 0, buttons[page]);
    SavePicture(*window, "hero_panel_page" + std::to_string(page + 1));
    for (const std::string& problem : window->HitTestProblems())
      ADD_FAILURE() << "page " << page + 1 << ": " << problem;
  }
}

}  // namespace
