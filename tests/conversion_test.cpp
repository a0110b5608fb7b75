// The solid conversion panel, driven on the cone window as a user drives it:
// the disclosure triangle opens it, a click on a tab shows a page, and a click
// on that page's Convert button converts the shown volume and surface area.
#include <QTabBar>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "platform/convert.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"
#include "topics/solids/cone.h"

using namespace testing_support;

namespace {

struct Page {
  const char* popup;
  const char* button;
  const char* areaField;
  const char* volumeField;
};
const Page kPages[] = {
    {"convertmenu", "BevelButton1", "EditField4", "EditField8"},
    {"standardmetric", "BevelButton2", "EditField12", "EditField16"},
    {"metricstandard", "BevelButton9", "EditField20", "EditField24"},
};
const char* const kConverted[] = {"EditField4", "EditField8", "EditField12", "EditField16", "EditField20", "EditField24"};

class ConversionPanel : public OpenCalculatorTest<solids::Cone, win::Cone> {
 protected:
  void OpenPanel() {
    ClickControl(*cone, "DisclosureTriangle1");
    ASSERT_EQ(cone->ContentHeight(), 475);
  }

  void ClickTab(int page) {
    QTabBar* bar = cone->Ctl<plat::TabPanel>("TabPanel1").tabBar();
    ClickAt(*cone, bar->mapTo(cone->Content(), bar->tabRect(page).center()));
    ASSERT_EQ(cone->Ctl<plat::TabPanel>("TabPanel1").Value(), page);
  }

  // Chooses the row, shows its page with the tab bar and clicks Convert
  // where the page's button stands.
  void Convert(int page, int row) {
    cone->Ctl<plat::PopupMenu>(kPages[page].popup).SetSelectedRowIndex(row);
    ClickTab(page);
    ASSERT_TRUE(cone->FindControl(kPages[page].button)->Showing());
    ClickControl(*cone, kPages[page].button);
  }

  std::map<std::string, std::string> ConvertedTexts() const {
    std::map<std::string, std::string> texts;
    for (const char* field : kConverted) texts[field] = Text(field);
    return texts;
  }

  void Calculate(const std::string& radius, const std::string& height) {
    TypeAndCalculate(*cone, {{"coneradius", radius}, {"coneheight", height}});
  }

  solids::Cone*& cone = window;
};

// Every row of every page, from the results of radius 9.1 and height 11.7
// (volume "1014.605621624071", area "683.9019527765751"). The texts were
// worked out apart from the program by applying each unit pair's factor to
// those two texts. The first page tests "Feet->Miles" before "Yards->Miles";
// each row must still run its own conversion.
TEST_F(ConversionPanel, EveryRowConvertsTheShownResults) {
  struct Case {
    int page;
    int row;
    const char* rowText;
    const char* area;
    const char* volume;
  };
  const Case cases[] = {
      {0, 0, "Inches->Feet", "4.749319116503994 square feet", "0.5871560310324485 cubic feet"},
      {0, 1, "Feet->Yards", "75.9891058640639 square yards", "37.577985986076705 cubic yards"},
      {0, 2, "Yards->Miles", "0.00022078446306061952 square miles", "1.861055226084254e-07 cubic miles"},
      {0, 3, "Feet->Miles", "0.000024531607006735504 square miles", "6.892797133645385e-09 cubic miles"},
      {1, 0, "Inches->mm", "441253.53993144626 square mm", "16626407.256313434 cubic mm"},
      {1, 1, "Inches->cm", "4412.535399314463 square cm", "16626.456350035645 cubic cm"},
      {1, 2, "Feet->meters", "63.53449141294382 square m", "28.730431736880405 cubic m"},
      {1, 3, "Yards->meters", "571.8104227164944 square m", "775.7216569465012 cubic m"},
      {2, 0, "mm->inches", "1.0600459067076378 square inches", "0.061915033811064085 cubic inches"},
      {2, 1, "cm->inches", "105.99844277380271 square inches", "61.915033811064085 cubic inches"},
      {2, 2, "Meters->feet", "7361.700245173037 square feet", "35830.45938393351 cubic feet"},
      {2, 3, "Meters->yards", "817.9666939081152 square yards", "1327.0540511700103 cubic yards"},
  };
  Calculate("9.1", "11.7");
  ASSERT_EQ(Text("EditField1"), "1014.605621624071");
  ASSERT_EQ(Text("EditField2"), "683.9019527765751");
  OpenPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rowText);
    const Page& page = kPages[c.page];
    ASSERT_EQ(cone->Ctl<plat::PopupMenu>(page.popup).List(c.row), c.rowText);
    std::map<std::string, std::string> others = ConvertedTexts();
    Convert(c.page, c.row);
    EXPECT_EQ(Text(page.areaField), c.area);
    EXPECT_EQ(Text(page.volumeField), c.volume);
    // No other page's results change.
    others.erase(page.areaField);
    others.erase(page.volumeField);
    for (const auto& [field, text] : others) EXPECT_EQ(Text(field), text) << field;
  }
  EXPECT_TRUE(messages->texts().empty());
}

TEST_F(ConversionPanel, ConvertBeforeAnyCalculateWritesZero) {
  OpenPanel();
  Convert(0, 0);
  EXPECT_EQ(Text("EditField4"), "0 square feet");
  EXPECT_EQ(Text("EditField8"), "0 cubic feet");
  Convert(2, 1);
  EXPECT_EQ(Text("EditField20"), "0 square inches");
  EXPECT_EQ(Text("EditField24"), "0 cubic inches");
  EXPECT_TRUE(messages->texts().empty());
}

// A converted value too large for a double is not shown: the page's two
// fields are left empty (not the half that fitted, nor the earlier result)
// and the shared sentence says why.
TEST_F(ConversionPanel, ConversionBeyondADoubleWritesNoNumber) {
  struct Case {
    const char* area;
    const char* volume;
    int page;
    int row;
  };
  const Case cases[] = {
      {"1e308", "1", 1, 0},  // Inches->mm: the area overflows
      {"1", "1e308", 2, 2},  // Meters->feet: the volume overflows
  };
  OpenPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.area) + " / " + c.volume);
    const Page& page = kPages[c.page];
    cone->Field("EditField2").SetText("1");
    cone->Field("EditField1").SetText("1");
    Convert(c.page, c.row);
    ASSERT_NE(Text(page.areaField), "");
    std::map<std::string, std::string> others = ConvertedTexts();
    messages->clear();

    cone->Field("EditField2").SetText(c.area);
    cone->Field("EditField1").SetText(c.volume);
    Convert(c.page, c.row);
    EXPECT_EQ(Text(page.areaField), "");
    EXPECT_EQ(Text(page.volumeField), "");
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    others.erase(page.areaField);
    others.erase(page.volumeField);
    for (const auto& [field, text] : others) EXPECT_EQ(Text(field), text) << field;
  }
}

TEST_F(ConversionPanel, CalculateAndBothResetsLeaveConvertedResults) {
  Calculate("9.1", "11.7");
  OpenPanel();
  Convert(0, 3);
  Convert(1, 2);
  Convert(2, 1);
  const std::map<std::string, std::string> converted = ConvertedTexts();
  for (const auto& [field, text] : converted) ASSERT_NE(text, "") << field;

  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"Calculate", [&] { Calculate("3", "4"); }},
      {"refused Calculate", [&] { Calculate("0", "4"); }},
      {"Reset button", [&] { ClickControl(*cone, "BevelButton10"); }},
      {"File > Reset", [&] { ASSERT_TRUE(Choose("FileReset", cone)); }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    step();
    EXPECT_EQ(ConvertedTexts(), converted);
    EXPECT_EQ(cone->Ctl<plat::TabPanel>("TabPanel1").Value(), 2);
    EXPECT_EQ(cone->Ctl<plat::PopupMenu>("convertmenu").SelectedRowIndex(), 3);
    EXPECT_EQ(cone->Ctl<plat::PopupMenu>("standardmetric").SelectedRowIndex(), 2);
    EXPECT_EQ(cone->Ctl<plat::PopupMenu>("metricstandard").SelectedRowIndex(), 1);
    EXPECT_EQ(cone->ContentHeight(), 475);
  }
}

TEST_F(ConversionPanel, DisclosureTriangleGrowsAndShrinksTheWindowBy150) {
  ASSERT_EQ(cone->ContentHeight(), 325);
  // Closed, the panel lies wholly below the window's bottom edge.
  EXPECT_GE(cone->FindControl("TabPanel1")->Top(), cone->ContentHeight());
  EXPECT_GE(cone->FindControl("Separator1")->Top(), cone->ContentHeight());

  OpenPanel();
  Convert(1, 1);
  const std::map<std::string, std::string> converted = ConvertedTexts();
  plat::Control* panel = cone->FindControl("TabPanel1");
  EXPECT_LE(panel->Top() + panel->Height(), cone->ContentHeight());

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ClickControl(*cone, "DisclosureTriangle1");
    EXPECT_EQ(cone->ContentHeight(), 325);
    EXPECT_FALSE(cone->Ctl<plat::DisclosureTriangle>("DisclosureTriangle1").Value());
    ClickControl(*cone, "DisclosureTriangle1");
    EXPECT_EQ(cone->ContentHeight(), 475);
    EXPECT_EQ(cone->Ctl<plat::TabPanel>("TabPanel1").Value(), 1);
    EXPECT_EQ(ConvertedTexts(), converted);
  }
}

// A conversion is about its unit. From the cylinder's results for radius
// 12.5 and height 40.75, every row of every page converted gives long
// numbers ("29.04336957862566 square feet"); at rest each shows its unit
// word, whole or its start and "…", beside the number rounded to seven
// significant places or more.
class ConvertedResults : public OrvaneTest {};

TEST_F(ConvertedResults, ShowTheirUnitWords) {
  StartApplication();
  auto& cylinder = dynamic_cast<calc::CalculatorWindow&>(ShowCalculatorWindow("cylinder"));
  TypeAndCalculate(cylinder, {{"cylradius", "12.5"}, {"cylheight", "40.75"}});
  ClickControl(cylinder, "DisclosureTriangle1");
  QTabBar* tabs = cylinder.Ctl<plat::TabPanel>("TabPanel1").tabBar();
  int shown = 0;
  for (int p = 0; p < 3; ++p) {
    const Page& page = kPages[p];
    auto& rows = cylinder.Ctl<plat::PopupMenu>(page.popup);
    for (int row = 0; row < rows.ListCount(); ++row) {
      rows.SetSelectedRowIndex(row);
      ClickAt(cylinder, tabs->mapTo(cylinder.Content(), tabs->tabRect(p).center()));
      ClickControl(cylinder, page.button);
      if (QWidget* focus = cylinder.focusWidget()) focus->clearFocus();
      ProcessEvents();
      for (const char* name : {page.areaField, page.volumeField}) {
        const plat::TextField& field = cylinder.Field(name);
        const std::string text = field.Text(), seen = field.ShownText();
        SCOPED_TRACE(rows.List(row) + ": " + name + " \"" + text + "\" shows \"" + seen + "\"");
        const size_t space = seen.find(' ');
        ASSERT_NE(space, std::string::npos) << "no unit word";
        std::string start = seen.substr(space);
        if (start.size() >= 3 && start.compare(start.size() - 3, 3, "\xe2\x80\xa6") == 0) start.resize(start.size() - 3);
        EXPECT_GE(start.size(), 3u) << "less than two letters of the unit word";
        EXPECT_EQ(text.compare(text.find(' '), start.size(), start), 0) << "not its unit word's start";
        EXPECT_TRUE(KeepsPlacesBesideAUnit(seen.substr(0, space), plat::Val(text)));
        ++shown;
      }
    }
  }
  EXPECT_GE(shown, 20);
  SavePicture(cylinder, "cylinder_converted_units");
}

}  // namespace
