// The circle window: its three modes with each value of pi, its refusals,
// results too large for a double, the known-measure check boxes under real
// clicks and the keyboard, the length-and-area conversions, the export of its
// area with the rule that enables it, and its two resets.
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/tracker.h"
#include "tests/harness.h"
#include "topics/plane/circle1.h"

using namespace testing_support;

namespace {

const char* const kMeasureFields[] = {"radius", "EditField1", "circlearea"};

class CircleWindow : public OpenCalculatorTest<plane::circle1, win::circle1> {
 protected:
  // A known-radius Calculate with "Use 3.14": every measure reads 12.56.
  void CalculateRadiusTwoWith314() {
    circle->Ctl<plat::CheckBox>("CheckBox1").SetValue(true);
    Type("radius", "2");
    Calculate();
    ASSERT_EQ(Text("circlearea"), "12.56 square units");
    ASSERT_EQ(Text("EditField1"), "12.56 units");
    ASSERT_TRUE(ExportEnabled());
  }

  plane::circle1*& circle = window;
};

// Worked out apart from the program, multiplying left to right as written:
// radius mode A = r x pi x r, C = 2 x pi x r; circumference mode
// r = C / (2 x pi), A = pi x r x r; area mode r = sqrt(A / pi), C = pi x 2 x r.
TEST_F(CircleWindow, EachModeWritesTheOtherTwoMeasuresWithTheChosenPi) {
  struct Case {
    const char* pi;     // pi check box set first, or none (the stored pi)
    const char* known;  // known-measure box set, or none (the radius)
    const char* typed;  // the text typed into the known measure's field
    const char* radius;
    const char* circumference;
    const char* area;
  };
  const Case cases[] = {
      {nullptr, nullptr, "2.5", "2.5", "15.707963265059512 units", "19.634954081324388 square units"},
      {"CheckBox1", nullptr, "2", "2", "12.56 units", "12.56 square units"},
      {"checkbox2", nullptr, "1", "1", "6.285714285714286 units", "3.142857142857143 square units"},
      {nullptr, nullptr, "3 cm", "3 cm", "18.849555918071417 units", "28.274333877107125 square units"},
      {nullptr, "CheckBox3", "10", "1.5915494312117162", "10", "7.957747156058581 square units"},
      {"checkbox2", "CheckBox3", "44", "7", "44", "154 square units"},
      {nullptr, "CheckBox3", "12.5 units", "1.9894367890146454", "12.5 units", "12.433979931341534 square units"},
      {nullptr, "CheckBox4", "10", "1.7841241163168644", "11.209982431764828 units", "10"},
      {"checkbox2", "CheckBox4", "154", "7", "44 units", "154"},
      {"CheckBox1", "CheckBox4", "12.56 square units", "2", "12.56 units", "12.56 square units"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pi ? c.pi : "stored pi") + ", " + (c.known ? c.known : "radius") + " known, \"" +
                 c.typed + "\"");
    Reopen();
    if (c.pi) circle->Ctl<plat::CheckBox>(c.pi).SetValue(true);
    const std::string field = !c.known ? "radius" : std::string(c.known) == "CheckBox3" ? "EditField1" : "circlearea";
    if (c.known) circle->Ctl<plat::CheckBox>(c.known).SetValue(true);
    // Stale text in the fields the mode computes is replaced.
    for (const char* other : kMeasureFields) Type(other, "99");
    Type(field, c.typed);
    Calculate();
    EXPECT_EQ(Text("radius"), c.radius);
    EXPECT_EQ(Text("EditField1"), c.circumference);
    EXPECT_EQ(Text("circlearea"), c.area);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());

    // A second press computes the same texts again.
    Calculate();
    EXPECT_EQ(Text("radius"), c.radius);
    EXPECT_EQ(Text("EditField1"), c.circumference);
    EXPECT_EQ(Text("circlearea"), c.area);
  }
}

// Each mode refuses a known measure that is not greater than 0 with its own
// sentence (the radius mode's has a capital I), empties the other two fields,
// keeps the typed text and ends with the export button disabled.
TEST_F(CircleWindow, EachModeRefusesAKnownMeasureNotGreaterThanZero) {
  struct Case {
    const char* known;
    const char* field;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {nullptr, "radius", "", "Not enough Information"},
      {"CheckBox3", "EditField1", "0 units", "Not enough information"},
      {"CheckBox4", "circlearea", "-5", "Not enough information"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Reopen();
    CalculateRadiusTwoWith314();
    if (c.known) circle->Ctl<plat::CheckBox>(c.known).SetValue(true);
    Type(c.field, c.typed);
    Calculate();
    EXPECT_EQ(messages->texts(), std::vector<std::string>{c.message});
    for (const char* field : kMeasureFields) EXPECT_EQ(Text(field), field == std::string(c.field) ? c.typed : "") << field;
    EXPECT_FALSE(ExportEnabled());
    messages->clear();
  }
}

// A measure a double holds whose results a double does not: nothing is
// written, the window says why, and there is no area to export. The area
// mode cannot overflow: the largest area still gives finite results.
TEST_F(CircleWindow, ResultsTooLargeForADoubleAreNotShown) {
  struct Case {
    const char* known;
    const char* field;
    const char* typed;
  };
  const Case cases[] = {
      {nullptr, "radius", "1e200"},          // the area overflows, the circumference fits
      {nullptr, "radius", "1e308"},          // both overflow
      {"CheckBox3", "EditField1", "1e300"},  // the radius fits, the area does not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    Reopen();
    CalculateRadiusTwoWith314();
    messages->clear();
    if (c.known) circle->Ctl<plat::CheckBox>(c.known).SetValue(true);
    Type(c.field, c.typed);
    Calculate();
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    for (const char* field : kMeasureFields) EXPECT_EQ(Text(field), field == std::string(c.field) ? c.typed : "") << field;
    EXPECT_FALSE(ExportEnabled());
  }

  Reopen();
  messages->clear();
  circle->Ctl<plat::CheckBox>("CheckBox4").SetValue(true);
  Type("circlearea", "1.7976931348623157e308");
  Calculate();
  EXPECT_TRUE(messages->texts().empty());
  EXPECT_EQ(Text("radius"), "7.56454557297836e+153");
  EXPECT_EQ(Text("EditField1"), "4.7529441590885056e+154 units");
  EXPECT_TRUE(ExportEnabled());
}

// Real clicks: the press on a known-measure box empties the two fields its
// mode computes before the box changes, also when the click clears the box;
// the click then sets or clears the box, which clears the other box.
TEST_F(CircleWindow, ClickingAKnownMeasureBoxEmptiesTheFieldsItsModeComputes) {
  CalculateRadiusTwoWith314();

  ClickControl(*circle, "CheckBox4");  // "Area is known"
  EXPECT_TRUE(Checked("CheckBox4"));
  EXPECT_EQ(Text("radius"), "");
  EXPECT_EQ(Text("EditField1"), "");
  EXPECT_EQ(Text("circlearea"), "12.56 square units");
  EXPECT_TRUE(ExportEnabled()) << "a click is not a Calculate";

  // Calculate reads the leading number of the area text.
  Calculate();
  EXPECT_EQ(Text("radius"), "2");
  EXPECT_EQ(Text("EditField1"), "12.56 units");

  ClickControl(*circle, "CheckBox3");  // "Circumference is known"
  EXPECT_TRUE(Checked("CheckBox3"));
  EXPECT_FALSE(Checked("CheckBox4"));
  EXPECT_EQ(Text("radius"), "");
  EXPECT_EQ(Text("circlearea"), "");
  EXPECT_EQ(Text("EditField1"), "12.56 units");

  // Clearing a box with a click empties the same two fields.
  Type("radius", "5");
  Type("circlearea", "6");
  ClickControl(*circle, "CheckBox3");
  EXPECT_FALSE(Checked("CheckBox3"));
  EXPECT_FALSE(Checked("CheckBox4"));
  EXPECT_EQ(Text("radius"), "");
  EXPECT_EQ(Text("circlearea"), "");
  EXPECT_EQ(Text("EditField1"), "12.56 units");

  Type("radius", "5");
  ClickControl(*circle, "CheckBox4");
  ClickControl(*circle, "CheckBox4");
  EXPECT_FALSE(Checked("CheckBox4"));
  EXPECT_EQ(Text("radius"), "");
  EXPECT_EQ(Text("EditField1"), "");
  EXPECT_EQ(Text("circlearea"), "");  // emptied by the click on CheckBox3 above

  // The pi boxes empty nothing.
  CalculateRadiusTwoWith314();
  ClickControl(*circle, "checkbox2");
  ClickControl(*circle, "CheckBox1");
  for (const char* field : kMeasureFields) EXPECT_NE(Text(field), "") << field;
  EXPECT_TRUE(messages->texts().empty());
}

// The space bar toggles a focused box: its Action runs (clearing the other
// box) but no field is emptied, since no mouse button went down.
TEST_F(CircleWindow, KeyboardToggleOfAKnownMeasureBoxEmptiesNothing) {
  CalculateRadiusTwoWith314();
  circle->Ctl<plat::CheckBox>("CheckBox4").SetValue(true);

  circle->Ctl<plat::CheckBox>("CheckBox3").widget()->setFocus();
  PressKey(*circle, Qt::Key_Space);
  EXPECT_TRUE(Checked("CheckBox3"));
  EXPECT_FALSE(Checked("CheckBox4"));
  EXPECT_EQ(Text("radius"), "2");
  EXPECT_EQ(Text("EditField1"), "12.56 units");
  EXPECT_EQ(Text("circlearea"), "12.56 square units");

  PressKey(*circle, Qt::Key_Space);
  EXPECT_FALSE(Checked("CheckBox3"));
  EXPECT_EQ(Text("radius"), "2");
  EXPECT_EQ(Text("circlearea"), "12.56 square units");
}

// Every unit pair of the three pages, from a circumference of "12 units" and
// an area of "144 square units". The figures were worked out apart from the
// program; the inch-to-metric lengths use 25.400025 and 2.5400025, millimetres
// go back by 25.4, and the area factors are the rounded ones.
TEST_F(CircleWindow, ConvertsTheCircumferenceAndAreaByEveryUnitPair) {
  struct Case {
    int page;
    const char* pair;
    const char* area;
    const char* length;
  };
  const Case cases[] = {
      {0, "Inches->Feet", "1 square feet", "1 feet"},
      {0, "Feet->Yards", "16 square yards", "4 yards"},
      {0, "Yards->Miles", "0.00004648760330578512 square miles", "0.006818181818181818 miles"},
      {0, "Feet->Miles", "5.1652892561983475e-06 square miles", "0.0022727272727272726 miles"},
      {1, "Inches->mm", "92908.8 square mm", "304.8003 mm"},
      {1, "Inches->cm", "929.088 square cm", "30.48003 cm"},
      {1, "Feet->meters", "13.3776 square m", "3.6576000000000004 m"},
      {1, "Yards->meters", "120.3984 square m", "10.9728 m"},
      {2, "mm->inches", "0.2231995536 square inches", "0.4724409448818898 inches"},
      {2, "cm->inches", "22.318660880347178 square inches", "4.724404798814175 inches"},
      {2, "Meters->feet", "1550.0538213132402 square feet", "39.37007874015748 feet"},
      {2, "Meters->yards", "172.2282023681378 square yards", "13.123359580052494 yards"},
  };
  const char* buttons[] = {"BevelButton1", "BevelButton2", "BevelButton9"};
  const char* popups[] = {"convertmenu", "standardmetric", "metricstandard"};
  const char* lengthFields[] = {"EditField4", "EditField12", "EditField20"};
  const char* areaFields[] = {"EditField8", "EditField16", "EditField24"};

  ClickControl(*circle, "DisclosureTriangle1");
  ASSERT_EQ(circle->ContentHeight(), 365);
  Type("EditField1", "12 units");
  Type("circlearea", "144 square units");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    circle->Ctl<plat::TabPanel>("TabPanel1").SetValue(c.page);
    ProcessEvents();
    auto& popup = circle->Ctl<plat::PopupMenu>(popups[c.page]);
    for (int row = 0; row < popup.ListCount(); ++row)
      if (popup.List(row) == c.pair) popup.SetSelectedRowIndex(row);
    ASSERT_EQ(popup.Text(), c.pair);
    ClickControl(*circle, buttons[c.page]);
    EXPECT_EQ(Text(areaFields[c.page]), c.area);
    EXPECT_EQ(Text(lengthFields[c.page]), c.length);
  }
  EXPECT_TRUE(messages->texts().empty());

  // The other pages keep their results; a Calculate and a Reset leave all six.
  EXPECT_EQ(Text("EditField8"), "5.1652892561983475e-06 square miles");
  Type("radius", "1");
  Calculate();
  ClickControl(*circle, "BevelButton13");
  EXPECT_EQ(Text("EditField4"), "0.0022727272727272726 miles");
  EXPECT_EQ(Text("EditField12"), "10.9728 m");
  EXPECT_EQ(Text("EditField24"), "172.2282023681378 square yards");

  // Empty source fields convert as 0.
  ClickControl(*circle, "BevelButton9");
  EXPECT_EQ(Text("EditField24"), "0 square yards");
  EXPECT_EQ(Text("EditField20"), "0 yards");

  ClickControl(*circle, "DisclosureTriangle1");
  EXPECT_EQ(circle->ContentHeight(), 215);
}

// A conversion whose result a double cannot hold writes neither result.
TEST_F(CircleWindow, ConversionTooLargeForADoubleIsNotShown) {
  ClickControl(*circle, "DisclosureTriangle1");
  circle->Ctl<plat::TabPanel>("TabPanel1").SetValue(1);
  ProcessEvents();
  Type("EditField1", "1 units");
  Type("circlearea", "1e308 square units");
  ClickControl(*circle, "BevelButton2");  // "Inches->mm": the area times 645.2
  EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
  EXPECT_EQ(Text("EditField16"), "");
  EXPECT_EQ(Text("EditField12"), "");
}

// The export sends the area alone, without its suffix, to the area list and
// total; the export button follows the area field at the end of each Calculate.
TEST_F(CircleWindow, ExportsTheAreaAndEnablesByTheAreaField) {
  EXPECT_FALSE(ExportEnabled());
  CalculateRadiusTwoWith314();
  ClickControl(*circle, "PushButton2");
  ClickControl(*circle, "PushButton2");

  calc::tracker& data = win::tracker();
  ASSERT_EQ(data.ListBox2().ListCount(), 2);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(data.ListBox2().Cell(row, 0), "Circle");
    EXPECT_EQ(data.ListBox2().Cell(row, 1), "12.56");
    EXPECT_EQ(data.ListBox2().CellAlignment(row, 0), 2);
    EXPECT_EQ(data.ListBox2().CellAlignment(row, 1), 2);
  }
  EXPECT_EQ(data.EditField4().Text(), "25.12");
  EXPECT_EQ(data.ListBox1().ListCount(), 0);
  EXPECT_EQ(data.EditField2().Text(), "");

  // An area typed after Calculate is exported as it reads, even below 0.
  Type("circlearea", "-2.12");
  ClickControl(*circle, "PushButton2");
  EXPECT_EQ(data.ListBox2().Cell(2, 1), "-2.12");
  EXPECT_EQ(data.EditField4().Text(), "23");

  // The area mode's Calculate keeps the typed area, which decides the button.
  circle->Ctl<plat::CheckBox>("CheckBox4").SetValue(true);
  Type("circlearea", "3 square units");
  Calculate();
  EXPECT_TRUE(ExportEnabled());
  EXPECT_EQ(Text("circlearea"), "3 square units");
  // The radius mode with no radius: refused, the area emptied, the button off.
  circle->Ctl<plat::CheckBox>("CheckBox4").SetValue(false);
  Type("radius", "");
  Calculate();
  EXPECT_FALSE(ExportEnabled());
}

// The Reset button and File > Reset empty the same three fields; only the
// button disables "Export Area". Neither touches a check box or the panel.
TEST_F(CircleWindow, ResetButtonAndFileResetEmptyTheMeasures) {
  struct Case {
    const char* how;
    bool exportEnabledAfter;
  };
  const Case cases[] = {{"Reset button", false}, {"File > Reset", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Reopen();
    CalculateRadiusTwoWith314();
    circle->Ctl<plat::CheckBox>("CheckBox3").SetValue(true);
    ClickControl(*circle, "DisclosureTriangle1");
    ClickControl(*circle, "BevelButton1");
    ASSERT_EQ(Text("EditField8"), "0.08722222222222223 square feet");

    if (std::string(c.how) == "Reset button")
      ClickControl(*circle, "BevelButton13");
    else
      EXPECT_TRUE(Choose("FileReset", circle));
    for (const char* field : kMeasureFields) EXPECT_EQ(Text(field), "") << field;
    EXPECT_EQ(ExportEnabled(), c.exportEnabledAfter);
    EXPECT_TRUE(Checked("CheckBox1"));
    EXPECT_TRUE(Checked("CheckBox3"));
    EXPECT_EQ(Text("EditField8"), "0.08722222222222223 square feet");
    EXPECT_EQ(circle->ContentHeight(), 365);

    // After File > Reset the still-enabled button exports an area of 0.
    if (c.exportEnabledAfter) {
      ClickControl(*circle, "PushButton2");
      EXPECT_EQ(win::tracker().ListBox2().Cell(0, 1), "0");
      EXPECT_EQ(win::tracker().EditField4().Text(), "0");
    }
    EXPECT_TRUE(messages->texts().empty());
  }
}

// Pictures for a person to look at, closed and with the panel shown on each
// page; every clickable control is reachable by a click at its centre.
TEST_F(CircleWindow, Pictures) {
  SavePicture(*circle, "circle_closed");
  Type("radius", "2.5");
  Calculate();
  SavePicture(*circle, "circle_calculated");
  for (const std::string& problem : circle->HitTestProblems()) ADD_FAILURE() << problem;
  ClickControl(*circle, "DisclosureTriangle1");
  const char* buttons[] = {"BevelButton1", "BevelButton2", "BevelButton9"};
  for (int page = 0; page < 3; ++page) {
    circle->Ctl<plat::TabPanel>("TabPanel1").SetValue(page);
    ProcessEvents();
    ClickControl(*circle, buttons[page]);
    SavePicture(*circle, "circle_panel_page" + std::to_string(page + 1));
    for (const std::string& problem : circle->HitTestProblems())
      ADD_FAILURE() << "page " << page + 1 << ": " << problem;
  }
}

}  // namespace
