// The sphere window: its Calculate with the pi choice and the exact grouping
// of its formulas, its refusals, the two resets, the conversion panel behind
// the disclosure toggle, and its export.
#include <QLineEdit>

#include "browser/navigation.h"
#include "calc/calculator.h"
#include "calc/tracker.h"
#include "tests/harness.h"
#include "topics/solids/sphere.h"

using namespace testing_support;

namespace {

class SphereWindow : public CalculatorTest<solids::sphere, win::sphere> {
 protected:
  void Calculate(solids::sphere& w, const std::string& radius, PiBox pi = PiBox::None) {
    TypeAndCalculate(w, {{"radius2", radius}}, pi);
  }
};

constexpr const char* kRefusal = "Not enough Information";

TEST_F(SphereWindow, OpensFromTheTopicBrowserAsAnEmptyWindow) {
  StartApplication();
  const browser::Topic* topic = browser::FindTopic(1, 7);
  ASSERT_NE(topic, nullptr);
  ASSERT_NE(topic->open, nullptr);
  plat::Window& w = topic->open();
  EXPECT_EQ(w.ClassName(), "sphere");
  EXPECT_EQ(w.Title(), "Sphere");
  EXPECT_EQ(w.ContentWidth(), 640);
  EXPECT_EQ(w.ContentHeight(), 258);
  EXPECT_EQ(w.Controls().size(), 39u);
  EXPECT_FALSE(w.Ctl<plat::PushButton>("PushButton2").Enabled());
  EXPECT_EQ(w.DefaultButton(), &w.Ctl<plat::PushButton>("PushButton1"));
}

// Surface area ((4 x pi) x r) x r, then volume (((4/3 x pi) x r) x r) x r.
// Most rows differ in their last digits from other groupings such as
// 4 x pi x r^3 / 3; with 3.14 and radius 3 area and volume differ although
// they are equal in exact arithmetic.
TEST_F(SphereWindow, CalculateWritesAreaAndVolumeInTheirGrouping) {
  struct Case {
    const char* radius;
    PiBox pi;
    const char* area;
    const char* volume;
  };
  const Case cases[] = {
      {"1", PiBox::None, "12.56637061204761", "4.18879020401587"},
      {"0.3", PiBox::None, "1.1309733550842849", "0.11309733550842849"},
      {"3", PiBox::Use314, "113.03999999999999", "113.03999999999998"},
      {"1.3", PiBox::Use314, "21.226400000000005", "9.198106666666668"},
      {"7", PiBox::Use227, "616", "1437.3333333333333"},
      {"1.1", PiBox::Use227, "15.211428571428574", "5.57752380952381"},
      {" 2.5 cm", PiBox::Use314, "78.5", "65.41666666666667"},
  };
  StartApplication();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("r=") + c.radius);
    auto& w = Open();
    Calculate(w, c.radius, c.pi);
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
TEST_F(SphereWindow, RefusesARadiusNotGreaterThanZero) {
  StartApplication();
  auto& w = Open();
  for (const char* radius : {"", "0", "-2", "abc", "-0", ".", "   "}) {
    SCOPED_TRACE(std::string("r='") + radius + "'");
    Calculate(w, "1");
    ASSERT_TRUE(ExportEnabled(w));
    messages->clear();
    Calculate(w, radius);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{kRefusal});
    EXPECT_EQ(w.Field("EditField1").Text(), "");
    EXPECT_EQ(w.Field("EditField2").Text(), "");
    EXPECT_FALSE(ExportEnabled(w));
    EXPECT_EQ(w.Field("radius2").Text(), radius);
  }
}

// Numbers too large for a double: no "inf" in a field, one sentence, and no
// export of something that is not a number. At 1e103 only the volume
// overflows; the area alone is not shown either.
TEST_F(SphereWindow, HugeRadiusShowsNoResultAndSaysSo) {
  StartApplication();
  auto& w = Open();
  for (const char* radius : {"1e200", "1e103"}) {
    SCOPED_TRACE(std::string("r=") + radius);
    Calculate(w, "1");
    messages->clear();
    Calculate(w, radius);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    EXPECT_EQ(w.Field("EditField1").Text(), "");
    EXPECT_EQ(w.Field("EditField2").Text(), "");
    EXPECT_FALSE(ExportEnabled(w));
  }
}

// Both resets empty the radius and results; only the button disables the
// export. Neither touches the pi choice, the panel or the window's height.
TEST_F(SphereWindow, ResetButtonAndFileResetDifferOnlyInTheExportButton) {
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
    Calculate(w, "7", PiBox::Use227);
    ClickControl(w, "BevelButton1");
    const std::string convertedVolume = w.Field("EditField8").Text();
    ASSERT_NE(convertedVolume, "");

    if (c.exportEnabledAfter)
      EXPECT_TRUE(Choose("FileReset", &w));
    else
      ClickControl(w, "BevelButton13");

    for (const char* field : {"radius2", "EditField1", "EditField2"})
      EXPECT_EQ(w.Field(field).Text(), "") << field;
    EXPECT_EQ(ExportEnabled(w), c.exportEnabledAfter);
    EXPECT_TRUE(w.Ctl<plat::CheckBox>("checkbox2").Value());
    EXPECT_EQ(w.Field("EditField8").Text(), convertedVolume);
    EXPECT_EQ(w.ContentHeight(), 408);
    EXPECT_TRUE(messages->texts().empty());

    ClickControl(w, "PushButton1");  // nothing left to calculate with
    EXPECT_EQ(messages->texts(), std::vector<std::string>{kRefusal});
    EXPECT_FALSE(ExportEnabled(w));
    messages->clear();
    w.Close();
    ProcessEvents();
  }
}

TEST_F(SphereWindow, DisclosureRevealsTheConversionPanel) {
  StartApplication();
  auto& w = Open();
  Calculate(w, "1");  // area 12.56637061204761, volume 4.18879020401587
  ClickControl(w, "DisclosureTriangle1");
  EXPECT_EQ(w.ContentHeight(), 408);
  ClickControl(w, "BevelButton1");  // "Inches->Feet" is selected
  EXPECT_EQ(w.Field("EditField4").Text(), "0.08726646258366395 square feet");
  EXPECT_EQ(w.Field("EditField8").Text(), "0.0024240684051017765 cubic feet");
  ClickControl(w, "DisclosureTriangle1");
  EXPECT_EQ(w.ContentHeight(), 258);
  ClickControl(w, "DisclosureTriangle1");
  EXPECT_EQ(w.ContentHeight(), 408);
}

TEST_F(SphereWindow, ReturnInTheRadiusRunsCalculate) {
  StartApplication();
  auto& w = Open();
  w.Field("radius2").SetText("1");
  w.Field("radius2").edit()->setFocus();
  PressReturn(w);
  EXPECT_EQ(w.Field("EditField2").Text(), "12.56637061204761");
  EXPECT_EQ(w.Field("EditField1").Text(), "4.18879020401587");
}

TEST_F(SphereWindow, ExportAppendsSphereRowsAndRunningTotals) {
  StartApplication();
  auto& w = Open();
  Calculate(w, "7", PiBox::Use227);  // area 616, volume 1437.3333333333333
  ClickControl(w, "PushButton2");
  ClickControl(w, "PushButton2");

  auto& data = win::tracker();
  EXPECT_TRUE(data.IsOpen());
  ASSERT_EQ(data.ListBox1().ListCount(), 2);
  ASSERT_EQ(data.ListBox2().ListCount(), 2);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(data.ListBox1().Cell(row, 0), "Sphere");
    EXPECT_EQ(data.ListBox1().Cell(row, 1), "1437.3333333333333");
    EXPECT_EQ(data.ListBox2().Cell(row, 0), "Sphere");
    EXPECT_EQ(data.ListBox2().Cell(row, 1), "616");
  }
  EXPECT_EQ(data.EditField2().Text(), "2874.6666666666665");
  EXPECT_EQ(data.EditField4().Text(), "1232");
  EXPECT_TRUE(ExportEnabled(w));
}

// Renders the window for a person to look at, and checks that every control
// that can be clicked can be reached, on each page of the panel.
TEST_F(SphereWindow, PicturesAndHitTesting) {
  StartApplication();
  auto& w = Open();
  Calculate(w, "7", PiBox::Use227);
  SavePicture(w, "sphere_closed");
  for (const std::string& problem : w.HitTestProblems()) ADD_FAILURE() << "closed: " << problem;
  ClickControl(w, "DisclosureTriangle1");
  ClickControl(w, "BevelButton1");
  SavePicture(w, "sphere_disclosed");
  for (int tab = 0; tab < 3; ++tab) {
    w.Ctl<plat::TabPanel>("TabPanel1").SetValue(tab);
    ProcessEvents();
    for (const std::string& problem : w.HitTestProblems())
      ADD_FAILURE() << "tab " << tab << ": " << problem;
  }
}

}  // namespace
