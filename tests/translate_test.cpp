// The translation window: rectangular and polar presses with every angle
// case, angles beyond one turn, values too large for a double, the mode
// switch, the two resets, the procedure area, and the two diagram windows
// (translation and dilation) that answer only Close and About.
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "platform/convert.h"
#include "platform/menu.h"
#include "shell/shell.h"
#include "tests/harness.h"
#include "topics/coordinate/Translate.h"
#include "topics/coordinate/diagram.h"

using namespace testing_support;

namespace {

// The four step fields of the procedure area; tests seed them with marker text so a press that
// leaves them alone can be told from one that writes or empties them.
const char* const kSteps[] = {"EditField3", "EditField4", "EditField5", "EditField6"};

class Translation : public OpenCalculatorTest<coordinate::Translate, win::Translate> {
 protected:
  // Clicks CheckBox2 only when it is off, because a click on the box already on turns it off and
  // leaves neither mode chosen, as the mode-switch test shows.
  void Polar() {
    if (!Checked("CheckBox2")) ClickControl(*window, "CheckBox2");
  }
  // Retypes all four inputs before clicking PushButton1, so an empty argument empties its field
  // rather than keeping an earlier text.
  void Press(const char* x, const char* y, const char* c1, const char* c2) {
    Type("xvalue", x);
    Type("yvalue", y);
    Type("component1", c1);
    Type("component2", c2);
    ClickControl(*window, "PushButton1");
  }
  // Caption and Label read the texts that the mode switch rewrites in GroupBox3, GroupBox4,
  // StaticText4 and StaticText5.
  std::string Caption(const char* box) const { return window->Ctl<plat::GroupBox>(box).Caption(); }
  std::string Label(const char* label) const { return window->Ctl<plat::Label>(label).Text(); }
};

// The angle's expected text is c2 itself, since the tests expect component2 never to be rewritten;
// component1 is the distance as the press leaves it, e.g. polar "-5" comes back "5" and polar ""
// comes back "0", while rectangular "" stays "".
struct PressCase {
  bool polar;
  const char* x;
  const char* y;
  const char* c1;
  const char* c2;
  const char* component1;  // after the press
  const char* x2;          // EditField1, EditField2
  const char* y2;
  const char* vc;  // EditField3, EditField4; nullptr: the step fields keep their texts
  const char* hc;
};

// Worked out apart from the program: vc = sin(0.01745329251673279 x b) x d,
// hc = sqrt(d x d - vc x vc), with b the angle of the case's quadrant.
TEST_F(Translation, PressesWriteThePointAndForAQuadrantTheSteps) {
  // A negative polar distance moves by its magnitude: (2, 3) with -5 at 0 gives (7, 3). At 30 from
  // (-1, 0.5) with distance 3, vc is 1.499999999749766 and hc is 2.598076211497789, so the point
  // is (-1 + hc, 0.5 + vc). 765 is reduced by 720 to 45, giving (-1 + 2.1213…, 0.5 + 2.1213…).
  const PressCase cases[] = {
      {false, "2", "3", "4", "-1", "4", "6", "2", nullptr, nullptr},
      {false, "", "", "", "", "", "0", "0", nullptr, nullptr},
      {true, "2", "3", "5", "90", "5", "2", "8", nullptr, nullptr},
      {true, "2", "3", "-5", "0", "5", "7", "3", nullptr, nullptr},
      {true, "", "", "", "", "0", "0", "0", nullptr, nullptr},
      // the axis angles on both sides of 0
      {true, "-1", "0.5", "3", "0", "3", "2", "0.5", nullptr, nullptr},
      {true, "-1", "0.5", "3", "360", "3", "2", "0.5", nullptr, nullptr},
      {true, "-1", "0.5", "3", "90", "3", "-1", "3.5", nullptr, nullptr},
      {true, "-1", "0.5", "3", "-270", "3", "-1", "3.5", nullptr, nullptr},
      {true, "-1", "0.5", "3", "270", "3", "-1", "-2.5", nullptr, nullptr},
      {true, "-1", "0.5", "3", "-90", "3", "-1", "-2.5", nullptr, nullptr},
      {true, "-1", "0.5", "3", "180", "3", "-4", "0.5", nullptr, nullptr},
      {true, "-1", "0.5", "3", "-180", "3", "-4", "0.5", nullptr, nullptr},
      // each quadrant on both sides of 0; the stored pi's factor, not true pi
      {true, "-1", "0.5", "3", "30", "3", "1.598076211497789", "1.999999999749766", "1.499999999749766",
       "2.598076211497789"},
      {true, "-1", "0.5", "3", "-330", "3", "1.5980762097641157", "2.0000000027525755", "1.5000000027525755",
       "2.5980762097641157"},
      {true, "-1", "0.5", "3", "120", "3", "-2.500000000500468", "3.0980762110643707", "2.5980762110643707",
       "1.500000000500468"},
      {true, "-1", "0.5", "3", "-200", "3", "-3.8190778636095106", "1.5260604265377542", "1.0260604265377542",
       "2.8190778636095106"},
      {true, "-1", "0.5", "3", "225", "3", "-3.1213203438661155", "-1.6213203432531698", "2.1213203432531698",
       "2.1213203438661155"},
      {true, "-1", "0.5", "3", "-140", "3", "-3.298133327375808", "-1.4283628314206318", "1.9283628314206318",
       "2.298133327375808"},
      {true, "-1", "0.5", "3", "315", "3", "1.1213203414143313", "-1.6213203457049539", "-2.121320345704954",
       "2.1213203414143313"},
      {true, "-1", "0.5", "3", "-45", "3", "1.1213203438661155", "-1.6213203432531698", "-2.1213203432531698",
       "2.1213203438661155"},
      // beyond one turn: brought into it, then as the angle in the turn
      {true, "-1", "0.5", "3", "765", "3", "1.1213203438661155", "2.6213203432531698", "2.1213203432531698",
       "2.1213203438661155"},
      {true, "-1", "0.5", "3", "-390", "3", "1.598076211497789", "-0.9999999997497659", "-1.499999999749766",
       "2.598076211497789"},
      {true, "-1", "0.5", "3", "-720", "3", "2", "0.5", nullptr, nullptr},
      {true, "-1", "0.5", "3", "-360", "3", "2", "0.5", nullptr, nullptr},
      {true, "-1", "0.5", "3", "450", "3", "-1", "3.5", nullptr, nullptr},
      {true, "-1", "0.5", "3", "-500", "3", "-3.298133327375808", "-1.4283628314206318", "1.9283628314206318",
       "2.298133327375808"},
  };
  // Each case starts in a fresh window, so mode and step fields carry nothing over from the case
  // before.
  for (const PressCase& c : cases) {
    SCOPED_TRACE(std::string(c.polar ? "polar " : "rectangular ") + "(" + c.x + ", " + c.y + ") " + c.c1 + " " + c.c2);
    Reopen();
    if (c.polar) Polar();
    for (const char* step : kSteps) Type(step, std::string("old ") + step);
    Press(c.x, c.y, c.c1, c.c2);
    EXPECT_EQ(Text("component1"), c.component1);
    EXPECT_EQ(Text("component2"), c.c2);
    EXPECT_EQ(Text("EditField1"), c.x2);
    EXPECT_EQ(Text("EditField2"), c.y2);
    // In a quadrant case EditField5 and EditField6 repeat the new point written to EditField1 and
    // EditField2.
    if (c.vc) {
      EXPECT_EQ(Text("EditField3"), c.vc);
      EXPECT_EQ(Text("EditField4"), c.hc);
      EXPECT_EQ(Text("EditField5"), c.x2);
      EXPECT_EQ(Text("EditField6"), c.y2);
    } else {
      for (const char* step : kSteps) EXPECT_EQ(Text(step), std::string("old ") + step);
    }
    EXPECT_TRUE(messages->texts().empty());
  }
}

// Sums or squares too large for a double: the press writes none of its
// values, empties every field it would write and says why once.
TEST_F(Translation, ValuesTooLargeForADoubleAreNotShown) {
  // quadrant marks the cases whose angle is off the axes, whose press writes the step fields.
  struct Case {
    bool polar;
    const char* x;
    const char* c1;
    const char* c2;
    bool quadrant;  // the step fields are written (and so emptied)
  };
  // 1e308 + 1e308 overflows the sum; 1.4e154 squared is about 1.96e308, above the largest double
  // (about 1.8e308), so hc's d x d overflows.
  const Case cases[] = {
      {false, "1e308", "1e308", "0", false},
      {true, "1e308", "1e308", "0", false},
      {true, "0", "1.4e154", "30", true},
      {true, "0", "1.7976931348623157e308", "-45", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " " + c.c1 + " " + c.c2);
    Reopen();
    if (c.polar) Polar();
    // A first press at 30 puts answers into every result and step field, so the emptying by the
    // second press can be seen.
    Press("1", "1", "1", "30");  // earlier answers in every field
    ASSERT_NE(Text("EditField1"), "");
    for (const char* step : kSteps) Type(step, "old");
    Press(c.x, "0", c.c1, c.c2);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_EQ(Text("EditField2"), "");
    // Presses at angle 0, or in rectangular mode, never write the step fields, so the "old" text
    // survives; quadrant presses empty them.
    for (const char* step : kSteps) EXPECT_EQ(Text(step), c.quadrant ? "" : "old") << step;
    // In polar mode the distance is rewritten as the number's own text even when the press is
    // refused; in rectangular mode it stays as typed.
    EXPECT_EQ(Text("component1"), c.polar ? plat::Str(plat::CDbl(c.c1)) : c.c1);
    messages->clear();
  }
}

// The window opens in rectangular mode; the first press leaves results that the later checks show
// are untouched by the switch.
TEST_F(Translation, TheModeSwitchNamesTheComponentsAndTouchesNoField) {
  EXPECT_TRUE(Checked("CheckBox1"));
  EXPECT_FALSE(Checked("CheckBox2"));
  Press("2", "3", "4", "-1");
  ClickControl(*window, "CheckBox2");
  EXPECT_FALSE(Checked("CheckBox1"));
  EXPECT_EQ(Caption("GroupBox3"), "Distance to Translate");
  EXPECT_EQ(Caption("GroupBox4"), "Angle");
  EXPECT_EQ(Label("StaticText4"), "Distance:");
  EXPECT_EQ(Label("StaticText5"), "Angle:");
  EXPECT_EQ(Text("component1"), "4");
  EXPECT_EQ(Text("EditField1"), "6");

  ClickControl(*window, "CheckBox1");
  EXPECT_FALSE(Checked("CheckBox2"));
  EXPECT_EQ(Caption("GroupBox3"), "Horizontal Component");
  EXPECT_EQ(Caption("GroupBox4"), "Vertical Component");
  EXPECT_EQ(Label("StaticText4"), "x:");
  EXPECT_EQ(Label("StaticText5"), "y:");

  // Turning the box that is on off leaves no mode and the captions as they
  // were; a press then writes nothing, not even the distance's magnitude.
  ClickControl(*window, "CheckBox1");
  // Neither box is on now, and the captions keep the rectangular texts.
  EXPECT_FALSE(Checked("CheckBox1"));
  EXPECT_FALSE(Checked("CheckBox2"));
  EXPECT_EQ(Caption("GroupBox3"), "Horizontal Component");
  // With no mode, -5 is not turned into its magnitude and the point keeps (6, 2) from the first
  // press.
  Press("1", "1", "-5", "30");
  EXPECT_EQ(Text("component1"), "-5");
  EXPECT_EQ(Text("EditField1"), "6");
  EXPECT_EQ(Text("EditField2"), "2");
}

TEST_F(Translation, AnAxisPressKeepsTheStepsOfTheLastQuadrantPress) {
  Polar();
  Press("2", "3", "5", "30");
  const std::vector<std::string> steps = {Text("EditField3"), Text("EditField4"), Text("EditField5"),
                                          Text("EditField6")};
  // 2.4999999995829434 is vc for distance 5 at 30, short of 2.5 because of the stored pi's factor.
  EXPECT_EQ(steps[0], "2.4999999995829434");
  Press("2", "3", "5", "90");
  EXPECT_EQ(Text("EditField1"), "2");
  EXPECT_EQ(Text("EditField2"), "8");
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(Text(kSteps[i]), steps[i]);
  // A rectangular press keeps them too.
  ClickControl(*window, "CheckBox1");
  Press("2", "3", "4", "-1");
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(Text(kSteps[i]), steps[i]);
}

TEST_F(Translation, ResetsAndTheProcedureArea) {
  const char* const inputsAndResults[] = {"xvalue", "yvalue", "component1", "component2", "EditField1", "EditField2"};
  // 143 is the height with the procedure area hidden, 418 with it shown.
  EXPECT_EQ(window->ContentHeight(), 143);
  ClickControl(*window, "DisclosureTriangle1");
  EXPECT_EQ(window->ContentHeight(), 418);
  Polar();
  // Round 0 uses File > Reset, round 1 the Reset button; both keep polar mode, its captions and
  // the open procedure area.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "File > Reset" : "Reset button");
    Press("2", "3", "5", "30");
    if (round == 0)
      EXPECT_TRUE(Choose("FileReset", window));
    else
      ClickControl(*window, "BevelButton1");
    for (const char* field : inputsAndResults) EXPECT_EQ(Text(field), "") << field;
    // File > Reset keeps the steps; the Reset button empties them.
    for (const char* step : kSteps) EXPECT_EQ(Text(step).empty(), round == 1) << step;
    EXPECT_TRUE(Checked("CheckBox2"));
    EXPECT_EQ(Caption("GroupBox3"), "Distance to Translate");
    EXPECT_EQ(Label("StaticText5"), "Angle:");
    EXPECT_EQ(window->ContentHeight(), 418);
  }
  ClickControl(*window, "DisclosureTriangle1");
  EXPECT_EQ(window->ContentHeight(), 143);
}

TEST_F(Translation, ReturnPressesTranslate) {
  Type("xvalue", "2");
  Type("yvalue", "3");
  Type("component1", "4");
  Type("component2", "-1");
  // Return with the focus in a field translates as PushButton1 does: (2 + 4, 3 - 1) is (6, 2).
  window->Field("component2").widget()->setFocus();
  PressReturn(*window);
  EXPECT_EQ(Text("EditField1"), "6");
  EXPECT_EQ(Text("EditField2"), "2");
}

// View Diagram shows one translation diagram, owned by no window.
TEST_F(Translation, ViewDiagramShowsOneDiagramWindowThatOutlivesTheTranslation) {
  ClickControl(*window, "DisclosureTriangle1");
  // BevelButton2 sits in the procedure area, so the area is opened first.
  ClickControl(*window, "BevelButton2");
  plat::Window* diagram = plat::FindImplicit("translateimage.translateimage");
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(plat::FrontmostWindow(), diagram);
  // The translation window is brought forward again so the second click has to bring the same
  // diagram back to the front rather than open another one.
  window->Show();
  ClickControl(*window, "BevelButton2");
  EXPECT_EQ(plat::FindImplicit("translateimage.translateimage"), diagram);
  EXPECT_EQ(plat::FrontmostWindow(), diagram);
  int diagrams = 0;
  for (plat::Window* open : plat::OpenWindows()) diagrams += open->ClassName() == "translateimage";
  EXPECT_EQ(diagrams, 1);
  // No parent widget, so closing the translation window below does not take the diagram with it.
  EXPECT_EQ(diagram->parentWidget(), nullptr);

  EXPECT_TRUE(Choose("closewindow", window));
  ProcessEvents();
  EXPECT_EQ(plat::FindImplicit("Translate.Translate"), nullptr);
  EXPECT_EQ(plat::FindImplicit("translateimage.translateimage"), diagram);
}

// Starts the application without opening a calculator window; each test opens what it needs.
class DiagramWindows : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }
};

TEST_F(DiagramWindows, EachShowsItsPictureAndAnswersOnlyCloseAndAbout) {
  struct Case {
    plat::Window& (*open)();
    const char* className;
    const char* title;
    int width, height, left, top, wellWidth, wellHeight;
  };
  // Each entry gives the diagram's expected content size and the image well's rectangle, whose
  // width and height also equal the picture's size.
  const Case cases[] = {
      {[]() -> plat::Window& { return win::translateimage(); }, "translateimage", "Translation Diagram", 464, 313, 8,
       8, 448, 296},
      {[]() -> plat::Window& { return win::dilatediagram(); }, "dilatediagram", "Dilation Diagram", 435, 336, 6, 5,
       422, 326},
  };
  // Both can be open at once, beside a calculator window.
  plat::Window& translation = win::Translate();
  translation.Show();
  // Both diagrams are shown before the checks, so each is tested while the other and the
  // translation window are open.
  for (const Case& c : cases) c.open().Show();
  ProcessEvents();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    plat::Window& diagram = c.open();
    diagram.Show();
    ProcessEvents();
    EXPECT_EQ(diagram.ClassName(), c.className);
    EXPECT_EQ(diagram.Title(), c.title);
    EXPECT_EQ(diagram.ContentWidth(), c.width);
    EXPECT_EQ(diagram.ContentHeight(), c.height);
    const plat::ImageWell& well = diagram.Ctl<plat::ImageWell>("ImageWell1");
    EXPECT_EQ(QRect(well.Left(), well.Top(), well.Width(), well.Height()),
              QRect(c.left, c.top, c.wellWidth, c.wellHeight));
    ASSERT_TRUE(well.Image());
    EXPECT_EQ(well.Image()->Size(), QSize(c.wellWidth, c.wellHeight));
    SavePicture(diagram, c.className);

    // Menus are refreshed for the frontmost window: for a diagram only Close and About are
    // enabled, and choosing File > Reset is refused.
    plat::PrepareMenus();
    EXPECT_EQ(plat::FrontmostWindow(), &diagram);
    EXPECT_TRUE(shell::closewindow().Enabled());
    EXPECT_TRUE(shell::aboutbox().Enabled());
    EXPECT_FALSE(shell::FileReset().Enabled());
    EXPECT_FALSE(Choose("FileReset", &diagram));

    // About brings an Author window to the front and leaves the diagram open.
    EXPECT_TRUE(Choose("aboutbox", &diagram));
    EXPECT_EQ(plat::FrontmostWindow()->ClassName(), "Author");
    EXPECT_TRUE(diagram.IsOpen());
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    plat::Window& diagram = c.open();
    // Closing a diagram removes its implicit instance and leaves the translation window open.
    EXPECT_TRUE(Choose("closewindow", &diagram));
    ProcessEvents();
    EXPECT_EQ(plat::FindImplicit(std::string(c.className) + "." + c.className), nullptr);
    EXPECT_TRUE(translation.IsOpen());
  }
  // The Author window opened by About stays open after both diagrams close.
  EXPECT_NE(plat::FindImplicit("Author.Author"), nullptr);
}

TEST_F(Translation, Pictures) {
  Press("2", "3", "4", "-1");
  SavePicture(*window, "translate_closed");
  ClickControl(*window, "DisclosureTriangle1");
  SavePicture(*window, "translate_open_rectangular");
  Polar();
  Press("-1", "0.5", "3", "120");
  SavePicture(*window, "translate_open_polar");
  // Any hit-test problem the window reports becomes its own test failure.
  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
}

}  // namespace
