// The cylinder window: its Calculate with the pi choice and the exact
// grouping of its formulas, its refusals, the two resets, the conversion
// panel behind the disclosure toggle, and its export.
#include <QLineEdit>

#include "browser/navigation.h"
#include "calc/calculator.h"
#include "calc/tracker.h"
#include "tests/harness.h"
#include "topics/solids/cylinder.h"

using namespace testing_support;

namespace {

class CylinderWindow : public CalculatorTest<solids::cylinder, win::cylinder> {
 protected:
  void Calculate(solids::cylinder& w, const std::string& radius, const std::string& height,
                 PiBox pi = PiBox::None) {
    TypeAndCalculate(w, {{"cylradius", radius}, {"cylheight", height}}, pi);
  }
};

constexpr const char* kRefusal = "Please enter positive values greater than zero.";

TEST_F(CylinderWindow, OpensFromTheTopicBrowserAsAnEmptyWindow) {
  StartApplication();
  const browser::Topic* topic = browser::FindTopic(1, 3);
  ASSERT_NE(topic, nullptr);
  ASSERT_NE(topic->open, nullptr);
  plat::Window& w = topic->open();
  EXPECT_EQ(w.ClassName(), "cylinder");
  EXPECT_EQ(w.Title(), "Cylinder");
  EXPECT_EQ(w.ContentWidth(), 533);
  EXPECT_EQ(w.ContentHeight(), 286);
  EXPECT_EQ(w.Controls().size(), 41u);
  EXPECT_FALSE(w.Ctl<plat::PushButton>("PushButton2").Enabled());
  EXPECT_EQ(w.DefaultButton(), &w.Ctl<plat::PushButton>("PushButton1"));
}

// Surface area ((2 x pi) x r) x r + ((2 x pi) x r) x h, then volume
// ((pi x r) x r) x h. Several rows differ in their last digits from the
// factored forms 2 x pi x r x (r + h) and pi x (r x r) x h.
TEST_F(CylinderWindow, CalculateWritesAreaAndVolumeInTheirGrouping) {
  struct Case {
    const char* radius;
    const char* height;
    PiBox pi;
    const char* area;
    const char* volume;
  };
  const Case cases[] = {
      {"0.3", "0.5", PiBox::Use314, "1.5071999999999999", "0.14129999999999998"},
      {"2", "3", PiBox::Use314, "62.8", "37.68"},
      {"1", "1", PiBox::None, "12.56637061204761", "3.1415926530119025"},
      {"3", "4", PiBox::None, "131.94689142649992", "113.0973355084285"},
      {"0.3", "0.5", PiBox::None, "1.5079644734457132", "0.1413716693855356"},
      {"2.5", "7.25", PiBox::Use227, "153.2142857142857", "142.41071428571428"},
      {"7", "1", PiBox::Use227, "352", "154"},
      {"3 inches", " 4 in", PiBox::None, "131.94689142649992", "113.0973355084285"},
  };
  StartApplication();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("r=") + c.radius + " h=" + c.height);
    auto& w = Open();
    Calculate(w, c.radius, c.height, c.pi);
    EXPECT_EQ(w.Field("EditField2").Text(), c.area);
    EXPECT_EQ(w.Field("EditField1").Text(), c.volume);
    EXPECT_TRUE(ExportEnabled(w));
    EXPECT_TRUE(messages->texts().empty());
    w.Close();
    ProcessEvents();
  }
}

// Each refusal follows a good Calculate, so the emptied results and the
// disabled export button are the refusal's doing.
TEST_F(CylinderWindow, RefusesMeasuresNotGreaterThanZero) {
  struct Case {
    const char* radius;
    const char* height;
  };
  const Case cases[] = {{"", "4"},  {"3", ""},   {"", ""},    {"0", "4"},   {"3", "0"},
                        {"-2", "5"}, {"3", "-1"}, {"abc", "4"}, {"3", "four"}, {"-0", "4"}};
  StartApplication();
  auto& w = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("r='") + c.radius + "' h='" + c.height + "'");
    Calculate(w, "3", "4");
    ASSERT_TRUE(ExportEnabled(w));
    messages->clear();
    Calculate(w, c.radius, c.height);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{kRefusal});
    EXPECT_EQ(w.Field("EditField1").Text(), "");
    EXPECT_EQ(w.Field("EditField2").Text(), "");
    EXPECT_FALSE(ExportEnabled(w));
    EXPECT_EQ(w.Field("cylradius").Text(), c.radius);
    EXPECT_EQ(w.Field("cylheight").Text(), c.height);
  }
}

// Numbers too large for a double: no "inf" in a field, one sentence, and no
// export of something that is not a number. The second row overflows only
// in the volume; the area alone is not shown either.
TEST_F(CylinderWindow, HugeMeasuresShowNoResultAndSaySo) {
  struct Case {
    const char* radius;
    const char* height;
  };
  const Case cases[] = {{"1e200", "1"}, {"1e150", "1e10"}, {"1", "1.7e308"}};
  StartApplication();
  auto& w = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("r=") + c.radius + " h=" + c.height);
    Calculate(w, "3", "4");
    messages->clear();
    Calculate(w, c.radius, c.height);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    EXPECT_EQ(w.Field("EditField1").Text(), "");
    EXPECT_EQ(w.Field("EditField2").Text(), "");
    EXPECT_FALSE(ExportEnabled(w));
  }
}

// Both resets empty the measures and results; only the button disables the
// export. Neither touches the pi choice, the panel or the window's height.
TEST_F(CylinderWindow, ResetButtonAndFileResetDifferOnlyInTheExportButton) {
  struct Case {
    const char* how;
    bool exportEnabledAfter;
  };
  const Case cases[] = {{"Reset button", false}, {"File > Reset", true}};
  StartApplication();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto& w = Open();
    ClickControl(w, "DisclosureTriangle1");
    Calculate(w, "2", "3", PiBox::Use314);
    ClickControl(w, "BevelButton1");
    const std::string convertedArea = w.Field("EditField4").Text();
    ASSERT_NE(convertedArea, "");

    if (c.exportEnabledAfter)
      EXPECT_TRUE(Choose("FileReset", &w));
    else
      ClickControl(w, "BevelButton10");

    for (const char* field : {"cylheight", "cylradius", "EditField1", "EditField2"})
      EXPECT_EQ(w.Field(field).Text(), "") << field;
    EXPECT_EQ(ExportEnabled(w), c.exportEnabledAfter);
    EXPECT_TRUE(w.Ctl<plat::CheckBox>("CheckBox1").Value());
    EXPECT_EQ(w.Field("EditField4").Text(), convertedArea);
    EXPECT_EQ(w.ContentHeight(), 436);
    EXPECT_TRUE(messages->texts().empty());

    ClickControl(w, "PushButton1");  // nothing left to calculate with
    EXPECT_EQ(messages->texts(), std::vector<std::string>{kRefusal});
    EXPECT_FALSE(ExportEnabled(w));
    messages->clear();
    w.Close();
    ProcessEvents();
  }
}

TEST_F(CylinderWindow, DisclosureRevealsTheConversionPanel) {
  StartApplication();
  auto& w = Open();
  Calculate(w, "2", "3", PiBox::Use314);  // area 62.8, volume 37.68
  ClickControl(w, "DisclosureTriangle1");
  EXPECT_EQ(w.ContentHeight(), 436);
  ClickControl(w, "BevelButton1");  // "Inches->Feet" is selected
  EXPECT_EQ(w.Field("EditField4").Text(), "0.4361111111111111 square feet");
  EXPECT_EQ(w.Field("EditField8").Text(), "0.021805555555555554 cubic feet");
  ClickControl(w, "DisclosureTriangle1");
  EXPECT_EQ(w.ContentHeight(), 286);
  ClickControl(w, "DisclosureTriangle1");
  EXPECT_EQ(w.ContentHeight(), 436);
  EXPECT_EQ(w.Field("EditField4").Text(), "0.4361111111111111 square feet");
}

TEST_F(CylinderWindow, ReturnInAnInputRunsCalculate) {
  StartApplication();
  auto& w = Open();
  w.Field("cylradius").SetText("2");
  w.Field("cylheight").SetText("3");
  w.Field("cylheight").edit()->setFocus();
  PressReturn(w);
  EXPECT_EQ(w.Field("EditField2").Text(), "62.83185306023805");
  EXPECT_EQ(w.Field("EditField1").Text(), "37.69911183614283");
}

TEST_F(CylinderWindow, ExportAppendsCylinderRowsAndRunningTotals) {
  StartApplication();
  auto& w = Open();
  Calculate(w, "2", "3", PiBox::Use314);  // area 62.8, volume 37.68
  ClickControl(w, "PushButton2");
  ClickControl(w, "PushButton2");

  auto& data = win::tracker();
  EXPECT_TRUE(data.IsOpen());
  ASSERT_EQ(data.ListBox1().ListCount(), 2);
  ASSERT_EQ(data.ListBox2().ListCount(), 2);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(data.ListBox1().Cell(row, 0), "Cylinder");
    EXPECT_EQ(data.ListBox1().Cell(row, 1), "37.68");
    EXPECT_EQ(data.ListBox2().Cell(row, 0), "Cylinder");
    EXPECT_EQ(data.ListBox2().Cell(row, 1), "62.8");
  }
  EXPECT_EQ(data.EditField2().Text(), "75.36");
  EXPECT_EQ(data.EditField4().Text(), "125.6");
  EXPECT_TRUE(ExportEnabled(w));
}

// Renders the window for a person to look at, and checks that every control
// that can be clicked can be reached, on each page of the panel.
TEST_F(CylinderWindow, PicturesAndHitTesting) {
  StartApplication();
  auto& w = Open();
  Calculate(w, "2", "3", PiBox::Use314);
  SavePicture(w, "cylinder_closed");
  for (const std::string& problem : w.HitTestProblems()) ADD_FAILURE() << "closed: " << problem;
  ClickControl(w, "DisclosureTriangle1");
  ClickControl(w, "BevelButton1");
  SavePicture(w, "cylinder_disclosed");
  for (int tab = 0; tab < 3; ++tab) {
    w.Ctl<plat::TabPanel>("TabPanel1").SetValue(tab);
    ProcessEvents();
    for (const std::string& problem : w.HitTestProblems())
      ADD_FAILURE() << "tab " << tab << ": " << problem;
  }
}

}  // namespace
