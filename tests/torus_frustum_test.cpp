// The torus and frustum windows: their calculations with each value of pi
// and the exact grouping of their formulas, their refusals, results too
// large for a double, their conversion panels under their own control names,
// their exports into one Export Data window, their resets and their life.
#include <QTabBar>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/tracker.h"
#include "tests/harness.h"
#include "topics/solids/frustum1.h"
#include "topics/solids/torus1.h"

using namespace testing_support;

namespace {

const char* const kNegative = "The values entered must be greater than zero.";
const char* const kCircleTooLarge =
    "The size of the radius of the rotated circle cannot exceed or equal the radius of the torus.";
const char* const kFrustumRefusal = "The values of the radii and height must be greater than zero.";

std::vector<std::string> One(const char* message) {
  return message ? std::vector<std::string>{message} : std::vector<std::string>{};
}

// Shows a page of the conversion panel with a click on its tab.
void ClickTab(calc::CalculatorWindow& window, int page) {
  QTabBar* bar = window.Ctl<plat::TabPanel>("TabPanel1").tabBar();
  ClickAt(window, bar->mapTo(window.Content(), bar->tabRect(page).center()));
}

calc::tracker* ExportData() { return static_cast<calc::tracker*>(plat::FindImplicit("tracker.tracker")); }

// ------------------------------------------------------------------ torus

class Torus : public OpenCalculatorTest<solids::torus1, win::torus1> {
 protected:
  void Calculate(const std::string& R, const std::string& r, PiBox pi = PiBox::None) {
    TypeAndCalculate(*torus, {{"EditField3", R}, {"theradius", r}}, pi);
  }
  solids::torus1*& torus = window;
};

// Worked out apart from the program as V = ((2 (p p)) R) (r r) and
// A = ((4 (p p)) R) r; the last row differs from V taken left to right (…041)
// and from A with R r first (…022).
TEST_F(Torus, CalculateWritesVolumeAndAreaWithTheChosenPi) {
  struct Case {
    const char* R;
    const char* r;
    PiBox pi;
    const char* volume;
    const char* area;
  };
  const Case cases[] = {
      {"4", "1", PiBox::None, "78.95683517966691", "157.91367035933382"},
      {"4", "1", PiBox::Use314, "78.8768", "157.7536"},
      {"4", "1", PiBox::Use227, "79.0204081632653", "158.0408163265306"},
      {"4.2", "0.4", PiBox::None, "13.264748310184043", "66.3237415509202"},
      {"5", "2", PiBox::None, "394.7841758983345", "394.7841758983345"},
      // The volume underflows to 0; the area enables the export.
      {"1e160", "1e-165", PiBox::None, "0", "0.00039478417589833455"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.R) + " / " + c.r);
    Reopen();
    Calculate(c.R, c.r, c.pi);
    EXPECT_EQ(Text("EditField1"), c.volume);
    EXPECT_EQ(Text("EditField2"), c.area);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }
}

// Each press follows R 4, r 1, whose results a refusal of r >= R keeps.
TEST_F(Torus, RefusalsAndZeros) {
  const char* const kOldVolume = "78.95683517966691";
  const char* const kOldArea = "157.91367035933382";
  struct Case {
    const char* R;
    const char* r;
    const char* message;
    std::vector<std::string> after;  // R, r, volume, area
    bool exportEnabled;
  };
  const Case cases[] = {
      {"", "", kCircleTooLarge, {"", "", kOldVolume, kOldArea}, true},
      {"3", "3", kCircleTooLarge, {"3", "3", kOldVolume, kOldArea}, true},
      {"2", "3", kCircleTooLarge, {"2", "3", kOldVolume, kOldArea}, true},
      {"0", "", kCircleTooLarge, {"0", "", kOldVolume, kOldArea}, true},
      {"-1", "2", kNegative, {"", "", "", ""}, false},
      {"5", "-2", kNegative, {"", "", "", ""}, false},
      {"5", "", nullptr, {"5", "", "0", "0"}, false},
      {"5", "0", nullptr, {"5", "0", "0", "0"}, false},
      // Too large for a double: the inputs stay, no result is shown.
      {"1e300", "1e10", calc::kTooLarge, {"1e300", "1e10", "", ""}, false},
      {"1e308", "", calc::kTooLarge, {"1e308", "", "", ""}, false},  // inf times 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.R) + " / " + c.r);
    Calculate("4", "1");
    ASSERT_TRUE(ExportEnabled());
    messages->clear();

    Calculate(c.R, c.r);
    EXPECT_EQ(messages->texts(), One(c.message));
    EXPECT_EQ((std::vector<std::string>{Text("EditField3"), Text("theradius"), Text("EditField1"),
                                        Text("EditField2")}),
              c.after);
    EXPECT_EQ(ExportEnabled(), c.exportEnabled);
  }
  // After File > Reset the kept results are gone, so the refusal disables Export.
  Calculate("4", "1");
  ASSERT_TRUE(Choose("FileReset", torus));
  ASSERT_TRUE(ExportEnabled());
  messages->clear();
  Calculate("2", "3");
  EXPECT_EQ(messages->texts(), One(kCircleTooLarge));
  EXPECT_FALSE(ExportEnabled());
}

// A conversion beyond a double empties both fields of its page and says so once.
TEST_F(Torus, ConversionTooLargeForADoubleIsRefused) {
  Calculate("1e200", "1e52");
  ASSERT_EQ(Text("EditField1"), "1.973920879491673e+305");
  ClickControl(*torus, "DisclosureTriangle1");
  ASSERT_EQ(torus->ContentHeight(), 530);
  ClickTab(*torus, 1);
  ClickControl(*torus, "BevelButton2");
  EXPECT_EQ(messages->texts(), One(calc::kTooLarge));
  EXPECT_EQ(Text("EditField12"), "");
  EXPECT_EQ(Text("EditField16"), "");
}

TEST_F(Torus, ResetsAndAFreshWindowAfterClose) {
  ClickControl(*torus, "checkbox2");
  for (const bool button : {true, false}) {
    SCOPED_TRACE(button ? "Reset button" : "File > Reset");
    Calculate("4", "1");
    if (button)
      ClickControl(*torus, "BevelButton13");
    else
      EXPECT_TRUE(Choose("FileReset", torus));
    for (const char* field : {"EditField3", "theradius", "EditField1", "EditField2"})
      EXPECT_EQ(Text(field), "") << field;
    EXPECT_EQ(ExportEnabled(), !button);
    EXPECT_TRUE(Checked("checkbox2"));
  }

  EXPECT_EQ(torus->Title(), "Torus");
  ClickControl(*torus, "DisclosureTriangle1");
  EXPECT_EQ(&win::torus1(), torus);
  EXPECT_TRUE(Choose("closewindow", torus));
  ProcessEvents();
  EXPECT_EQ(plat::FindImplicit("torus1.torus1"), nullptr);
  torus = &Open();
  EXPECT_EQ(torus->ContentHeight(), 380);
  EXPECT_FALSE(Checked("checkbox2"));
  EXPECT_FALSE(ExportEnabled());
}

TEST_F(Torus, Pictures) {
  Calculate("4", "1");
  PictureWithPanelPages(*torus, "torus1", {"BevelButton1", "BevelButton2", "BevelButton9"});
}

// ------------------------------------------------------------------ frustum

class Frustum : public OpenCalculatorTest<solids::frustum1, win::frustum1> {
 protected:
  void Calculate(const std::string& r1, const std::string& r2, const std::string& h) {
    TypeAndCalculate(*frustum, {{"r1", r1}, {"r2", r2}, {"height1", h}});
  }
  std::vector<std::string> Fields() const {
    return {Text("r1"), Text("r2"), Text("height1"), Text("EditField1"), Text("EditField2")};
  }
  solids::frustum1*& frustum = window;
};

// Worked out apart from the program as area = (p (R1 + R2)) s and
// V = ((p / 3) h) (((R1 R1) + (R2 R2)) + R1 R2); the volume of the grouping
// rows differs from one divided by 3 last (…549).
TEST_F(Frustum, CalculateWritesLateralAreaAndVolumeWithTheChosenPi) {
  struct Case {
    std::vector<std::string> typed;  // R1, R2, h
    const char* box;                 // clicked first, or none
    const char* volume;
    const char* area;
  };
  const Case cases[] = {
      {{"3", "6", "4"}, nullptr, "263.89378285299983", "141.3716693855356"},
      {{"3", "6", "4"}, "CheckBox1", "263.76", "141.3"},
      {{"3", "6", "4"}, "CheckBox2", "264", "141.42857142857142"},
      {{"2.4", "1.9", "3.7"}, nullptr, "53.973608976295495", "50.43705438670593"},
      {{"1.9", "2.4", "3.7"}, nullptr, "53.973608976295495", "50.43705438670593"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed[0] + " / " + c.typed[1] + " / " + c.typed[2]);
    Reopen();
    if (c.box) ClickControl(*frustum, c.box);
    Calculate(c.typed[0], c.typed[1], c.typed[2]);
    EXPECT_EQ(Text("EditField1"), c.volume);
    EXPECT_EQ(Text("EditField2"), c.area);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }
  // The frustum's "Use 22/7" is CheckBox2: it clears "Use 3.14".
  ClickControl(*frustum, "CheckBox1");
  ClickControl(*frustum, "CheckBox2");
  EXPECT_FALSE(Checked("CheckBox1"));
  EXPECT_TRUE(Checked("CheckBox2"));
}

// Each press follows a frustum that was solved.
TEST_F(Frustum, RefusalsAndResultsTooLargeForADouble) {
  struct Case {
    std::vector<std::string> typed;  // R1, R2, h
    const char* message;
    std::vector<std::string> after;  // R1, R2, h, volume, area
  };
  std::vector<Case> cases;
  for (int input = 0; input < 3; ++input) {
    for (const char* bad : {"", "0", "-1"}) {
      std::vector<std::string> typed = {"3", "6", "4"};
      typed[input] = bad;
      cases.push_back({typed, kFrustumRefusal, {"", "", "", "", ""}});
    }
  }
  cases.push_back({{"1e160", "1", "1"}, calc::kTooLarge, {"1e160", "1", "1", "", ""}});
  cases.push_back({{"1e308", "1e308", "1e-200"}, calc::kTooLarge, {"1e308", "1e308", "1e-200", "", ""}});
  cases.push_back({{"1e-200", "1e-200", "1e-200"}, nullptr, {"1e-200", "1e-200", "1e-200", "0", "0"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed[0] + " / " + c.typed[1] + " / " + c.typed[2]);
    Calculate("3", "6", "4");
    ASSERT_TRUE(ExportEnabled());
    messages->clear();

    Calculate(c.typed[0], c.typed[1], c.typed[2]);
    EXPECT_EQ(messages->texts(), One(c.message));
    EXPECT_EQ(Fields(), c.after);
    EXPECT_FALSE(ExportEnabled());
  }
}

TEST_F(Frustum, ResetsAndAFreshWindowAfterClose) {
  for (const bool button : {true, false}) {
    SCOPED_TRACE(button ? "Reset button" : "File > Reset");
    Calculate("3", "6", "4");
    if (button)
      ClickControl(*frustum, "PushButton3");
    else
      EXPECT_TRUE(Choose("FileReset", frustum));
    EXPECT_EQ(Fields(), std::vector<std::string>(5, ""));
    EXPECT_EQ(ExportEnabled(), !button);
  }

  EXPECT_EQ(frustum->Title(), "Frustum");
  ClickControl(*frustum, "DisclosureTriangle1");
  EXPECT_EQ(frustum->ContentHeight(), 420);
  EXPECT_EQ(&win::frustum1(), frustum);
  EXPECT_TRUE(Choose("closewindow", frustum));
  ProcessEvents();
  EXPECT_EQ(plat::FindImplicit("frustum1.frustum1"), nullptr);
  frustum = &Open();
  EXPECT_EQ(frustum->ContentHeight(), 270);
  EXPECT_EQ(Fields(), std::vector<std::string>(5, ""));
  EXPECT_FALSE(ExportEnabled());
}

// Each page's Convert button reads its own page's pop-up and writes its own
// page's fields, by the frustum's names; the conversions then outlast
// Calculate and both resets.
TEST_F(Frustum, EachConvertButtonServesItsOwnPage) {
  struct Page {
    const char* button;
    const char* popup;
    const char* area;
    const char* volume;
    const char* areaText;  // from area 141.3716693855356, second row
    const char* volumeText;  // from volume 263.89378285299983, second row
  };
  const Page pages[] = {
      {"BevelButton1", "convertmenu1", "EditField6", "EditField8", "15.707963265059512 square yards",
       "9.773843809370364 cubic yards"},
      {"BevelButton3", "standardmetric1", "EditField12", "EditField16", "912.1300108754757 square cm",
       "4324.457077842681 cubic cm"},
      {"BevelButton2", "metricstandard1", "EditField20", "EditField24", "21.91129407711339 square inches",
       "16.103786673012312 cubic inches"},
  };
  Calculate("3", "6", "4");
  ClickControl(*frustum, "DisclosureTriangle1");
  for (int page = 0; page < 3; ++page) {
    const Page& p = pages[page];
    SCOPED_TRACE(p.button);
    frustum->Ctl<plat::PopupMenu>(p.popup).SetSelectedRowIndex(1);
    ClickTab(*frustum, page);
    ClickControl(*frustum, p.button);
    EXPECT_EQ(Text(p.area), p.areaText);
    EXPECT_EQ(Text(p.volume), p.volumeText);
  }
  Calculate("1", "1", "1");
  ClickControl(*frustum, "PushButton3");
  EXPECT_TRUE(Choose("FileReset", frustum));
  for (const Page& p : pages) {
    EXPECT_EQ(Text(p.area), p.areaText);
    EXPECT_EQ(Text(p.volume), p.volumeText);
  }
}

TEST_F(Frustum, Pictures) {
  Calculate("3", "6", "4");
  PictureWithPanelPages(*frustum, "frustum1", {"BevelButton1", "BevelButton3", "BevelButton2"});
}

// Both windows export into one Export Data window; an export after the
// torus's File > Reset adds rows of 0.
TEST_F(Frustum, BothWindowsExportIntoOneExportDataWindow) {
  Calculate("3", "6", "4");
  ClickControl(*frustum, "PushButton2");
  solids::torus1& torus = win::torus1();
  torus.Show();
  ProcessEvents();
  TypeAndCalculate(torus, {{"EditField3", "4"}, {"theradius", "1"}});
  ClickControl(torus, "PushButton2");
  ASSERT_TRUE(Choose("FileReset", &torus));
  ClickControl(torus, "PushButton2");

  calc::tracker* data = ExportData();
  ASSERT_NE(data, nullptr);
  const std::vector<std::vector<std::string>> volumes = {
      {"Frustum", "263.89378285299983"}, {"Torus", "78.95683517966691"}, {"Torus", "0"}};
  const std::vector<std::vector<std::string>> areas = {
      {"Frustum", "141.3716693855356"}, {"Torus", "157.91367035933382"}, {"Torus", "0"}};
  for (const auto& [list, rows] : {std::pair{&data->ListBox1(), volumes}, std::pair{&data->ListBox2(), areas}}) {
    ASSERT_EQ(list->ListCount(), 3);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(list->Cell(row, 0), rows[row][0]);
      EXPECT_EQ(list->Cell(row, 1), rows[row][1]);
      EXPECT_EQ(list->CellAlignment(row, 0), 2);
      EXPECT_EQ(list->CellAlignment(row, 1), 2);
    }
  }
  EXPECT_EQ(data->EditField2().Text(), "342.8506180326667");
  EXPECT_EQ(data->EditField4().Text(), "299.2853397448694");
  EXPECT_TRUE(messages->texts().empty());
}

}  // namespace
