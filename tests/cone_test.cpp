// The cone window: its calculation with each value of pi, its refusals, the
// pi check boxes, the two resets, the default button, its menu commands and
// its life as a single implicit instance.
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "shell/shell.h"
#include "tests/harness.h"
#include "topics/solids/cone.h"

using namespace testing_support;

namespace {

class ConeWindow : public OpenCalculatorTest<solids::Cone, win::Cone> {
 protected:
  void Calculate(const std::string& radius, const std::string& height) {
    TypeAndCalculate(*cone, {{"coneradius", radius}, {"coneheight", height}});
  }

  solids::Cone*& cone = window;
};

// The texts below were worked out apart from the program, multiplying in the
// order volume = (((1/3 x pi) x r) x r) x h and area = ((r x pi) x s) + ((pi x r) x r)
// with s = sqrt(r x r + h x h). Each case also differs from what another
// grouping, or the library's pi, would give.
TEST_F(ConeWindow, CalculateWritesVolumeAndAreaWithTheChosenPi) {
  struct Case {
    const char* radius;
    const char* height;
    const char* box;  // the pi check box clicked first, or none
    const char* volume;
    const char* area;
  };
  const Case cases[] = {
      {"9.1", "11.7", nullptr, "1014.605621624071", "683.9019527765751"},
      {"9.1", "11.7", "CheckBox1", "1014.0912599999999", "683.555243758176"},
      {"12.75", "0.5", "checkbox2", "85.1517857142857", "1022.2141347895063"},
      {"1234.5", "678.9", "checkbox2", "1083905408.378571", "10255871.515144046"},
      {"3 cm", "4", nullptr, "37.69911183614283", "75.39822367228567"},
      {" 2.5", "7.25 in", nullptr, "47.45113902986728", "79.86659592271454"},
      {"0.001", "0.002", "CheckBox1", "2.0933333333333335e-09", "0.000010161253449349339"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.radius) + " / " + c.height + " / " + (c.box ? c.box : "stored pi"));
    Reopen();
    if (c.box) ClickControl(*cone, c.box);
    Calculate(c.radius, c.height);
    EXPECT_EQ(Text("EditField1"), c.volume);
    EXPECT_EQ(Text("EditField2"), c.area);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }
}

TEST_F(ConeWindow, RefusesMeasuresThatAreNotGreaterThanZero) {
  struct Case {
    const char* radius;
    const char* height;
  };
  const Case cases[] = {
      {"3", ""}, {"", "4"}, {"", ""}, {"0", "4"}, {"3", "0"}, {"-2", "5"}, {"3", "-0.5"},
      {"abc", "4"}, {"3", "cm"}, {"nan", "4"}, {"inf", "inf"}, {"0x10", "4"}, {"1e400", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("radius \"") + c.radius + "\", height \"" + c.height + "\"");
    Calculate("3", "4");
    ASSERT_TRUE(ExportEnabled());
    messages->clear();

    Calculate(c.radius, c.height);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{"Not enough information"});
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_FALSE(ExportEnabled());
    // The inputs stay as typed.
    EXPECT_EQ(Text("coneradius"), c.radius);
    EXPECT_EQ(Text("coneheight"), c.height);
  }
}

// Numbers a double holds whose volume or area a double does not: no result
// is shown, not even the one that would fit.
TEST_F(ConeWindow, ResultsTooLargeForADoubleAreNotShown) {
  struct Case {
    const char* radius;
    const char* height;
  };
  const Case cases[] = {
      {"1e200", "1"},    // both overflow
      {"1", "1e200"},    // the volume overflows, the area too
      {"1e154", "1"},    // the volume fits, the area does not
      {"1", "1e300"},    // the volume fits, the slant height does not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.radius) + " / " + c.height);
    Calculate("3", "4");
    ASSERT_TRUE(ExportEnabled());
    messages->clear();

    Calculate(c.radius, c.height);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_FALSE(ExportEnabled());
  }
}

// Each sequence of real clicks on the two boxes, and the state it leaves.
TEST_F(ConeWindow, PiCheckBoxesClearEachOther) {
  struct Case {
    std::vector<std::string> clicks;
    bool use314;
    bool use227;
  };
  const Case cases[] = {
      {{"CheckBox1"}, true, false},
      {{"checkbox2"}, false, true},
      {{"CheckBox1", "checkbox2"}, false, true},
      {{"checkbox2", "CheckBox1"}, true, false},
      {{"CheckBox1", "CheckBox1"}, false, false},  // clearing one sets nothing
      {{"CheckBox1", "checkbox2", "checkbox2"}, false, false},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string& click : c.clicks) trace += click + " ";
    SCOPED_TRACE(trace);
    Reopen();
    for (const std::string& click : c.clicks) ClickControl(*cone, click);
    EXPECT_EQ(Checked("CheckBox1"), c.use314);
    EXPECT_EQ(Checked("checkbox2"), c.use227);
  }
}

TEST_F(ConeWindow, PiChoiceTakesEffectAtTheNextCalculate) {
  ClickControl(*cone, "CheckBox1");
  Calculate("9.1", "11.7");
  ASSERT_EQ(Text("EditField1"), "1014.0912599999999");

  ClickControl(*cone, "checkbox2");  // sets 22/7, clears 3.14
  ClickControl(*cone, "checkbox2");  // clears 22/7: neither box is set
  EXPECT_EQ(Text("EditField1"), "1014.0912599999999");
  EXPECT_EQ(Text("EditField2"), "683.555243758176");

  ClickControl(*cone, "PushButton1");
  EXPECT_EQ(Text("EditField1"), "1014.605621624071");  // the stored pi
  EXPECT_EQ(Text("EditField2"), "683.9019527765751");
}

// The Reset button and File > Reset empty the same fields; only the button
// disables the export button. Neither touches the pi choice.
TEST_F(ConeWindow, ResetButtonAndFileResetEmptyTheInputsAndResults) {
  struct Case {
    const char* how;
    bool exportEnabledAfter;
  };
  const Case cases[] = {{"Reset button", false}, {"File > Reset", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Reopen();
    ClickControl(*cone, "checkbox2");
    Calculate("3", "4");
    ASSERT_TRUE(ExportEnabled());

    if (std::string(c.how) == "Reset button")
      ClickControl(*cone, "BevelButton10");
    else
      EXPECT_TRUE(Choose("FileReset", cone));
    for (const char* field : {"coneradius", "coneheight", "EditField1", "EditField2"})
      EXPECT_EQ(Text(field), "") << field;
    EXPECT_EQ(ExportEnabled(), c.exportEnabledAfter);
    EXPECT_TRUE(Checked("checkbox2"));
    EXPECT_TRUE(messages->texts().empty());

    // With the inputs gone, Calculate refuses and disables the export button.
    ClickControl(*cone, "PushButton1");
    EXPECT_EQ(messages->texts(), std::vector<std::string>{"Not enough information"});
    EXPECT_FALSE(ExportEnabled());
    messages->clear();
  }
}

TEST_F(ConeWindow, VolumeFieldOpenEventEmptiesOnlyThatField) {
  Calculate("3", "4");
  ASSERT_NE(Text("EditField1"), "");
  cone->FindControl("EditField1")->Raise("Open");
  EXPECT_EQ(Text("EditField1"), "");
  EXPECT_EQ(Text("EditField2"), "75.39822367228567");
  EXPECT_EQ(Text("coneradius"), "3");
  EXPECT_EQ(Text("coneheight"), "4");
  EXPECT_TRUE(ExportEnabled());
}

TEST_F(ConeWindow, ReturnPressesCalculate) {
  cone->Field("coneradius").SetText("3");
  cone->Field("coneheight").SetText("4");
  cone->Field("coneheight").widget()->setFocus();
  PressReturn(*cone);
  EXPECT_EQ(Text("EditField1"), "37.69911183614283");
  EXPECT_EQ(Text("EditField2"), "75.39822367228567");

  // Also when the focus is on the export button, which is not the default.
  cone->Field("coneradius").SetText("");
  cone->Ctl<plat::PushButton>("PushButton2").widget()->setFocus();
  PressReturn(*cone);
  EXPECT_EQ(messages->texts(), std::vector<std::string>{"Not enough information"});
}

TEST_F(ConeWindow, AskingAgainReturnsTheSameWindowAndClosingStartsAFreshOne) {
  ClickControl(*cone, "CheckBox1");
  Calculate("3", "4");
  ClickControl(*cone, "DisclosureTriangle1");
  cone->Ctl<plat::TabPanel>("TabPanel1").SetValue(2);
  cone->Ctl<plat::PopupMenu>("metricstandard").SetSelectedRowIndex(3);

  EXPECT_EQ(&win::Cone(), cone);
  EXPECT_EQ(Text("EditField1"), "37.67999999999999");
  EXPECT_EQ(cone->ContentHeight(), 475);

  EXPECT_TRUE(Choose("closewindow", cone));
  ProcessEvents();
  EXPECT_EQ(plat::FindImplicit("Cone.Cone"), nullptr);
  EXPECT_NE(plat::FindImplicit("Mainscreen.Mainscreen"), nullptr) << "closing the cone closed the browser";

  cone = &Open();
  for (const char* field : {"coneradius", "coneheight", "EditField1", "EditField2", "EditField4", "EditField8",
                            "EditField12", "EditField16", "EditField20", "EditField24"})
    EXPECT_EQ(Text(field), "") << field;
  EXPECT_FALSE(Checked("CheckBox1"));
  EXPECT_FALSE(Checked("checkbox2"));
  EXPECT_FALSE(ExportEnabled());
  EXPECT_EQ(cone->ContentHeight(), 325);
  EXPECT_FALSE(cone->Ctl<plat::DisclosureTriangle>("DisclosureTriangle1").Value());
  EXPECT_EQ(cone->Ctl<plat::TabPanel>("TabPanel1").Value(), 0);
  for (const char* popup : {"convertmenu", "standardmetric", "metricstandard"})
    EXPECT_EQ(cone->Ctl<plat::PopupMenu>(popup).SelectedRowIndex(), 0) << popup;
}

TEST_F(ConeWindow, MenuCommandsAreEnabledWhileFrontmostAndAboutOpensOneWindow) {
  plat::PrepareMenus();
  EXPECT_EQ(plat::FrontmostWindow(), cone);
  EXPECT_TRUE(shell::closewindow().Enabled());
  EXPECT_TRUE(shell::FileReset().Enabled());
  EXPECT_TRUE(shell::aboutbox().Enabled());
  // The cone answers the menu preparation itself, and no other window event.
  EXPECT_TRUE(cone->IsEventImplemented("EnableMenuItems"));
  EXPECT_FALSE(cone->IsEventImplemented("Open"));
  EXPECT_FALSE(cone->IsEventImplemented("Close"));

  Calculate("3", "4");
  EXPECT_TRUE(Choose("aboutbox", cone));
  EXPECT_TRUE(Choose("aboutbox", cone));
  int abouts = 0;
  for (plat::Window* window : plat::OpenWindows()) abouts += window->ClassName() == "Author";
  EXPECT_EQ(abouts, 1);
  EXPECT_EQ(plat::FrontmostWindow()->ClassName(), "Author");
  // The cone stays open and unchanged.
  EXPECT_EQ(plat::FindImplicit("Cone.Cone"), cone);
  EXPECT_EQ(Text("EditField1"), "37.69911183614283");
  EXPECT_TRUE(ExportEnabled());
}

// Pictures for a person to look at: the cone after a Calculate, closed and
// with the conversion panel shown on each page. Every clickable control must
// be reachable by a click at its centre.
TEST_F(ConeWindow, Pictures) {
  Calculate("3", "4");
  SavePicture(*cone, "cone_calculated");
  for (const std::string& problem : cone->HitTestProblems()) ADD_FAILURE() << problem;
  ClickControl(*cone, "DisclosureTriangle1");
  const char* buttons[] = {"BevelButton1", "BevelButton2", "BevelButton9"};
  for (int page = 0; page < 3; ++page) {
    cone->Ctl<plat::TabPanel>("TabPanel1").SetValue(page);
    ProcessEvents();
    ClickControl(*cone, buttons[page]);
    SavePicture(*cone, "cone_panel_page" + std::to_string(page + 1));
    for (const std::string& problem : cone->HitTestProblems()) ADD_FAILURE() << "page " << page + 1 << ": " << problem;
  }
}

}  // namespace
