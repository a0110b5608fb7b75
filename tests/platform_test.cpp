// The window platform: implicit instances, control accessors, window events,
// hit-testing of every window the program builds, errors at the event
// boundary, the default button, group boxes, tab pages and menu handlers.
#include <algorithm>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <QWidget>
#include <stdexcept>

#include "browser/mainscreen.h"
#include "calc/tracker.h"
#include "shell/shell.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"
#include "topics/coordinate/diagram.h"

using namespace testing_support;

namespace {

using plat::Kind;

// A small window built only for these tests: a field with a default button,
// a failing button, check boxes in two group boxes (one created before its
// boxes, one after), and a tab panel with a control on each page, one of them
// inside a group box on the page.
const plat::WindowDesign& ProbeDesign() {
  // The design is built once, and every Probe refers to it. Each control lists its kind, name and
  // caption, then left, top, width and height in window coordinates, even when it sits inside a
  // group box or on a tab page. A parent name and page number place a control inside another one.
  // Page numbers count from 1 while the panel's Value counts from 0: Value 0 shows PushButton2 on
  // page 1. CheckBox3 (170..290, 70..90) lies inside GroupBox2 (160..310, 42..120), which is
  // listed after it.
  static const plat::WindowDesign design = {
      "Probe",
      {{"Title", std::string("Probe")}, {"Width", 320}, {"Height", 260}, {"Visible", true}},
      {
          {Kind::TextField, "EditField1", "", 10, 10, 100, 22},
          {Kind::PushButton, "PushButton1", "Calculate", 120, 10, 90, 24, {}, 0, {{"Default", true}}, nullptr,
           {"Action"}},
          {Kind::PushButton, "PushButton4", "Fails", 220, 10, 90, 24, {}, 0, {}, nullptr, {"Action"}},
          {Kind::GroupBox, "GroupBox1", "Pi Alternatives", 10, 42, 140, 78},
          {Kind::CheckBox, "CheckBox1", "Use 3.14", 20, 64, 110, 20, "GroupBox1", 0, {}, nullptr, {"Action"}},
          {Kind::CheckBox, "CheckBox2", "Use 22/7", 20, 90, 110, 20, "GroupBox1", 0, {}, nullptr, {"Action"}},
          {Kind::CheckBox, "CheckBox3", "Made first", 170, 70, 120, 20, {}, 0, {}, nullptr, {"Action"}},
          {Kind::GroupBox, "GroupBox2", "Made after", 160, 42, 150, 78},
          {Kind::TabPanel, "TabPanel1", "First\rSecond", 10, 130, 300, 120, {}, 0, {{"Value", 0}}},
          {Kind::PushButton, "PushButton2", "On first", 20, 170, 100, 24, "TabPanel1", 1, {}, nullptr,
           {"Action"}},
          {Kind::PushButton, "PushButton3", "On second", 160, 200, 100, 24, "TabPanel1", 2, {}, nullptr,
           {"Action"}},
          {Kind::GroupBox, "GroupBox3", "Inside", 20, 165, 120, 70, "TabPanel1", 2},
          {Kind::CheckBox, "CheckBox4", "On second", 30, 195, 100, 20, "GroupBox3", 0, {}, nullptr, {"Action"}},
      }};
  return design;
}

// A window whose handlers only record what reached them, so each test can compare the exact
// sequence of Action events and menu choices.
class Probe : public plat::Window {
 public:
  static constexpr const char* kClassName = "Probe";
  // Each control with an "Action" event in the design gets a handler named "<control>_Action". The
  // handler appends the control's name, so the order of the recorded names follows the order of
  // the clicks.
  Probe() : plat::Window(ProbeDesign()) {
    // The lambda captures `control` as a pointer to a string literal, which stays valid for as
    // long as the handler can run.
    for (const char* control : {"PushButton1", "PushButton2", "PushButton3", "CheckBox1", "CheckBox2",
                                "CheckBox3", "CheckBox4"})
      Handle(std::string(control) + "_Action", [this, control] { actions.push_back(control); });
    // The error test expects this message to be reported and the window to stay registered and
    // answering afterwards.
    Handle("PushButton4_Action", [] { throw std::runtime_error("the probe failed"); });
    // Bound under another letter case than the item's name "FileReset".
    AddMenuHandler("filereset", [this] {
      ++resets;
      // The menu test counts only the calls. Choose still returns true after this handler runs.
      return false;
    });
    // Its message, "about failed", is the second one the error test expects, after the failing
    // button's.
    AddMenuHandler("aboutbox", []() -> bool { throw std::runtime_error("about failed"); });
    // Both items are enabled while the probe handles EnableMenuItems. The menu and error tests
    // choose them with the probe in front.
    HandleWindowEvent("EnableMenuItems", [] {
      shell::FileReset().SetEnabled(true);
      shell::aboutbox().SetEnabled(true);
    });
  }

  // Same lookup as Ctl. The accessor test expects NilObjectException for an unknown name and
  // IllegalCastException for a control of another kind.
  template <class T>
  T& Get(const std::string& name) const {
    return Ctl<T>(name);
  }

  // Names in the order their Action events arrived. A check box clicked twice appears twice.
  std::vector<std::string> actions;
  // How many times the FileReset handler has run, whether it was reached through the menu or
  // through Ctrl+R.
  int resets = 0;
};

// The registry holds at most one open Probe, under the key "Probe.Probe". A second call returns
// that same window, and a new one is built only after Close.
Probe& TheProbe() { return plat::Implicit<Probe>(); }

// Centre of a control in content coordinates. For CheckBox1 (20, 64, 110 by 20) it gives (75, 74),
// which falls on the label rather than the box.
QPoint Centre(const plat::Control& control) {
  return {control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
}
// The check box's box, at its left end.
QPoint BoxOf(const plat::Control& control) { return {control.Left() + 8, control.Top() + control.Height() / 2}; }

using PlatformTest = OrvaneTest;

// ------------------------------------------------------------------ implicit instances

TEST_F(PlatformTest, AnOpenWindowIsReturnedAsTheUserLeftIt) {
  Probe& first = TheProbe();
  first.Get<plat::TextField>("EditField1").SetText("12");
  first.Get<plat::CheckBox>("CheckBox1").SetValue(true);
  first.Get<plat::TabPanel>("TabPanel1").SetValue(1);

  Probe& again = TheProbe();
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.Get<plat::TextField>("EditField1").Text(), "12");
  EXPECT_TRUE(again.Get<plat::CheckBox>("CheckBox1").Value());
  EXPECT_EQ(again.Get<plat::TabPanel>("TabPanel1").Value(), 1);
  int probes = 0;
  // A bool adds as 0 or 1, so `probes` counts the open Probe windows.
  for (plat::Window* window : plat::OpenWindows()) probes += window->ClassName() == "Probe";
  EXPECT_EQ(probes, 1);
}

TEST_F(PlatformTest, AClosedWindowLeavesTheRegistryAtOnce) {
  Probe* first = &TheProbe();
  first->Get<plat::TextField>("EditField1").SetText("12");
  // Close drops the registration at once, but the widget is deleted only later, by the event loop.
  first->Close();
  // Within the same turn of the event loop, before the old window is deleted.
  EXPECT_EQ(plat::FindImplicit("Probe.Probe"), nullptr);
  EXPECT_TRUE(plat::OpenWindows().empty());

  // The empty field shows that nothing of the closed window's state carries over to the new one.
  Probe& fresh = TheProbe();
  EXPECT_NE(&fresh, first);
  EXPECT_EQ(fresh.Get<plat::TextField>("EditField1").Text(), "");
  EXPECT_EQ(plat::FindImplicit("Probe.Probe"), &fresh);

  ProcessEvents();  // the old window goes; the new one stays registered
  EXPECT_EQ(plat::FindImplicit("Probe.Probe"), &fresh);
  EXPECT_TRUE(fresh.IsOpen());
}

// ------------------------------------------------------------------ accessors and events

TEST_F(PlatformTest, ControlAccessorsRaiseForMissingOrOtherKinds) {
  StartApplication();
  Probe& probe = TheProbe();
  // An unknown name and a wrong kind raise different exceptions, so a caller can tell a typo from
  // a cast.
  EXPECT_THROW(probe.Get<plat::PushButton>("PushButton9"), plat::NilObjectException);
  EXPECT_THROW(probe.Get<plat::CheckBox>("PushButton1"), plat::IllegalCastException);
  EXPECT_THROW(probe.Get<plat::Listbox>("EditField1"), plat::IllegalCastException);
  // The Control base accepts a control of any kind.
  EXPECT_NO_THROW(probe.Get<plat::Control>("EditField1"));

  // A bevel button is no push button, although it acts like one.
  shell::Author& about = win::Author();
  EXPECT_THROW(about.Ctl<plat::PushButton>("BevelButton1"), plat::IllegalCastException);
  EXPECT_NO_THROW(about.Ctl<plat::BevelButton>("BevelButton1"));
  // Author has no control named Author1, so lookup fails on the name before any kind is compared.
  EXPECT_THROW(about.Ctl<plat::Label>("Author1"), plat::NilObjectException);
}

TEST_F(PlatformTest, WindowsAnswerWhichEventsTheyHandle) {
  StartApplication();
  struct Row {
    plat::Window& window;
    std::vector<std::string> handled;
  };
  // Activate through Paint are handled by none of the three windows, so each row also checks the
  // answers that must be false.
  const std::vector<std::string> events = {"Layout", "CreateControls", "AddMenuHandlers", "EnableMenuItems",
                                           "Open",   "Close",          "Activate",        "Deactivate",
                                           "Resized", "Paint"};
  const std::vector<Row> rows = {
      {win::Mainscreen(), {"Layout", "CreateControls", "AddMenuHandlers", "EnableMenuItems", "Open", "Close"}},
      {win::Author(), {"Layout", "CreateControls", "AddMenuHandlers", "EnableMenuItems"}},
      {TheProbe(), {"Layout", "CreateControls", "AddMenuHandlers", "EnableMenuItems"}},
  };
  for (const Row& row : rows) {
    for (const std::string& event : events) {
      const bool handled = std::find(row.handled.begin(), row.handled.end(), event) != row.handled.end();
      EXPECT_EQ(row.window.IsEventImplemented(event), handled) << row.window.ClassName() << " " << event;
    }
  }
}

// The failing button and the failing menu handler each add exactly one message. The error is
// reported at the event boundary, not passed on to the caller.
TEST_F(PlatformTest, AnErrorInAHandlerIsReportedAndTheProgramGoesOn) {
  StartApplication();
  Probe& probe = TheProbe();

  ClickControl(probe, "PushButton4");
  ASSERT_EQ(messages->texts().size(), 1u);
  EXPECT_NE(messages->texts()[0].find("the probe failed"), std::string::npos) << messages->texts()[0];

  // Choose still returns true when the handler throws.
  EXPECT_TRUE(Choose("aboutbox", &probe));
  ASSERT_EQ(messages->texts().size(), 2u);
  EXPECT_NE(messages->texts()[1].find("about failed"), std::string::npos) << messages->texts()[1];

  // The window is still there and still answers.
  EXPECT_EQ(plat::FindImplicit("Probe.Probe"), &probe);
  ClickControl(probe, "PushButton1");
  EXPECT_EQ(probe.actions, std::vector<std::string>{"PushButton1"});
  // An empty `quits` shows the program did not quit after either failure.
  EXPECT_TRUE(quits.empty());
}

TEST_F(PlatformTest, ReturnPressesTheEnabledDefaultButton) {
  Probe& probe = TheProbe();
  // Focus goes to the field first, so Return is pressed from a control other than the default
  // button.
  probe.Get<plat::TextField>("EditField1").edit()->setFocus();
  ASSERT_EQ(probe.focusWidget(), probe.Get<plat::TextField>("EditField1").widget());

  PressReturn(probe);
  EXPECT_EQ(probe.actions, std::vector<std::string>{"PushButton1"});

  // A disabled default button ignores Return, so `actions` stays at the single entry from before.
  probe.Get<plat::PushButton>("PushButton1").SetEnabled(false);
  PressReturn(probe);
  EXPECT_EQ(probe.actions.size(), 1u);
}

TEST_F(PlatformTest, MenuHandlersBoundInAnotherLetterCaseRun) {
  StartApplication();
  Probe& probe = TheProbe();
  // The item is named "FileReset" and the handler is bound as "filereset", so this lookup matches
  // names without regard to letter case.
  EXPECT_TRUE(Choose("FileReset", &probe));
  EXPECT_EQ(probe.resets, 1);

  // Pending events are processed first, so the probe is frontmost and the shortcut reaches it.
  ProcessEvents();
  ASSERT_EQ(plat::FrontmostWindow(), &probe);
  PressKey(probe, Qt::Key_R, Qt::ControlModifier);  // "Cmd+R"
  EXPECT_EQ(probe.resets, 2);
}

// ------------------------------------------------------------------ layout and clicks

TEST_F(PlatformTest, ControlsLieWhereTheDesignPutsThemInWindowCoordinates) {
  Probe& probe = TheProbe();
  for (const auto& control : probe.Controls()) {
    SCOPED_TRACE(control->Name());
    const QWidget* widget = control->widget();
    // Nested controls are checked too. CheckBox4 must map to (30, 195) in the content, although it
    // lies inside GroupBox3 on the tab panel.
    EXPECT_EQ(widget->mapTo(probe.Content(), QPoint(0, 0)), QPoint(control->Left(), control->Top()));
    EXPECT_EQ(widget->size(), QSize(control->Width(), control->Height()));
  }
}

// A click on the box turns it on, and a click on the label turns it off, so each box logs two
// Action events. CheckBox3 checks that GroupBox2, created after the box it covers, does not take
// its clicks.
TEST_F(PlatformTest, GroupBoxesLetClicksThroughToTheirCheckBoxes) {
  Probe& probe = TheProbe();
  for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
    SCOPED_TRACE(name);
    plat::CheckBox& box = probe.Get<plat::CheckBox>(name);
    ASSERT_FALSE(box.Value());
    ClickAt(probe, BoxOf(box));
    EXPECT_TRUE(box.Value());
    ClickAt(probe, Centre(box));
    EXPECT_FALSE(box.Value());
  }
  EXPECT_EQ(probe.actions, (std::vector<std::string>{"CheckBox1", "CheckBox1", "CheckBox2", "CheckBox2",
                                                     "CheckBox3", "CheckBox3"}));
}

TEST_F(PlatformTest, ATabPageShowsItsControlsOnlyWhileItsTabIsSelected) {
  Probe& probe = TheProbe();
  plat::TabPanel& panel = probe.Get<plat::TabPanel>("TabPanel1");
  plat::PushButton& first = probe.Get<plat::PushButton>("PushButton2");
  plat::PushButton& second = probe.Get<plat::PushButton>("PushButton3");
  plat::CheckBox& nested = probe.Get<plat::CheckBox>("CheckBox4");

  ASSERT_EQ(panel.Value(), 0);
  EXPECT_TRUE(first.widget()->isVisible());
  EXPECT_FALSE(second.widget()->isVisible());
  EXPECT_FALSE(nested.widget()->isVisible());
  // PushButton3 and CheckBox4 lie on page 2, which is hidden while Value is 0, so these clicks
  // must change nothing.
  ClickAt(probe, Centre(second));  // nothing of the hidden page answers
  ClickAt(probe, BoxOf(nested));
  EXPECT_TRUE(probe.actions.empty());
  EXPECT_FALSE(nested.Value());

  // A real click on the second tab.
  QTabBar* bar = panel.tabBar();
  // tabRect is in tab bar coordinates. It is mapped into content coordinates, because ClickAt
  // takes a point in the window.
  ClickAt(probe, bar->mapTo(probe.Content(), bar->tabRect(1).center()));
  ASSERT_EQ(panel.Value(), 1);
  EXPECT_FALSE(first.widget()->isVisible());
  EXPECT_TRUE(second.widget()->isVisible());
  EXPECT_TRUE(nested.widget()->isVisible());
  ClickAt(probe, Centre(second));
  ClickAt(probe, BoxOf(nested));
  // PushButton2 is hidden now, so a click where it lies adds nothing after "PushButton3" and
  // "CheckBox4".
  ClickAt(probe, Centre(first));
  EXPECT_EQ(probe.actions, (std::vector<std::string>{"PushButton3", "CheckBox4"}));
  EXPECT_TRUE(nested.Value());
}

// ------------------------------------------------------------------ every window the program builds

struct BuildableWindow {
  std::string className;
  plat::Window& (*open)();
};

// Adapts an accessor that returns a derived window, such as browser::Mainscreen&, to the
// `plat::Window& (*)()` type the list stores.
template <auto accessor>
plat::Window& Open() {
  return accessor();
}

// Every window the program can build. A window that is not a calculator
// window joins here; the calculator windows come from their own list.
std::vector<BuildableWindow> ProgramWindows() {
  std::vector<BuildableWindow> windows = {
      {"Mainscreen", &Open<win::Mainscreen>},
      {"Author", &Open<win::Author>},
      {"tracker", &Open<win::tracker>},
      {"translateimage", &Open<win::translateimage>},
      {"dilatediagram", &Open<win::dilatediagram>},
  };
  // Calculator windows are appended after the five windows that are not calculators, so this list
  // holds every window the program builds.
  for (const CalculatorEntry& entry : AllCalculatorWindows()) windows.push_back({entry.className, entry.open});
  return windows;
}

// Clicks reach every control that shows, on every tab page, with every
// disclosure open and closed.
TEST_F(PlatformTest, EveryControlOfEveryWindowCanBeClicked) {
  StartApplication();
  std::vector<BuildableWindow> windows = ProgramWindows();
  // The lambda captures nothing, so it converts to the function pointer `open` expects.
  windows.push_back({"Probe", []() -> plat::Window& { return TheProbe(); }});
  for (const BuildableWindow& entry : windows) {
    SCOPED_TRACE(entry.className);
    plat::Window& window = entry.open();
    window.Show();
    ProcessEvents();
    EXPECT_EQ(window.ClassName(), entry.className);
    EXPECT_GT(window.ContentWidth(), 0);
    EXPECT_GT(window.ContentHeight(), 0);

    auto check = [&](const std::string& state) {
      // Each problem HitTestProblems reports becomes its own failure, labelled with the window and
      // the state being tested.
      for (const std::string& problem : window.HitTestProblems())
        ADD_FAILURE() << entry.className << " (" << state << "): " << problem;
    };
    // For each tab panel, every tab is selected and checked in turn. The selection is then
    // restored, so the next panel and the next state start as built.
    auto checkEveryTab = [&](const std::string& state) {
      check(state);
      for (const auto& control : window.Controls()) {
        if (control->kind() != Kind::TabPanel) continue;
        auto& panel = static_cast<plat::TabPanel&>(*control);
        const int selected = panel.Value();
        for (int tab = 0; tab < panel.TabCount(); ++tab) {
          panel.SetValue(tab);
          check(state + ", " + control->Name() + " tab " + std::to_string(tab));
        }
        panel.SetValue(selected);
      }
    };
    checkEveryTab("as built");
    // Each disclosure triangle is opened alone and clicked back before the next one, so states are
    // tested one at a time, not in combination.
    for (const auto& control : window.Controls()) {
      if (control->kind() != Kind::DisclosureTriangle) continue;
      static_cast<plat::DisclosureTriangle&>(*control).Click();
      checkEveryTab(control->Name() + " toggled");
      static_cast<plat::DisclosureTriangle&>(*control).Click();
    }
  }
  EXPECT_TRUE(messages->texts().empty()) << messages->texts().front();
}

}  // namespace

namespace {

// Two lines given by their end points, one rising and one falling, and a
// vertical one on a canvas.
const plat::WindowDesign& LinesDesign() {
  // The Line rows give zero for their box and take end points instead. Upright belongs to Canvas1,
  // yet its end points are in window coordinates: x = 180 lies inside the canvas's 170..190.
  static const plat::WindowDesign design = {
      "Lines",
      {{"Title", std::string("Lines")}, {"Width", 200}, {"Height", 120}, {"Visible", true}},
      {
          {Kind::Line, "Rising", "", 0, 0, 0, 0, {}, 0, plat::EndPoints(20, 100, 80, 20)},
          {Kind::Line, "Falling", "", 0, 0, 0, 0, {}, 0, plat::EndPoints(100, 20, 160, 100)},
          {Kind::Canvas, "Canvas1", "", 170, 10, 20, 100},
          {Kind::Line, "Upright", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(180, 90, 180, 30)},
      }};
  return design;
}

class Lines : public plat::Window {
 public:
  static constexpr const char* kClassName = "Lines";
  Lines() : plat::Window(LinesDesign()) {}
};

}  // namespace

// A line runs between its two end points whichever way it slopes: drawn, it
// darkens the pixels on its way and leaves the other diagonal of its box blank.
TEST_F(PlatformTest, LinesRunBetweenTheirEndPoints) {
  Lines& window = plat::Implicit<Lines>();
  ProcessEvents();
  // The grab is the content drawn at the widget's logical size. Image pixels therefore match the
  // design's coordinates.
  const QImage image = window.Content()->grab().toImage();
  // An antialiased line darkens the pixel it passes or its neighbour.
  auto dark = [&](int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
      if (qGray(image.pixel(std::clamp(x + dx, 0, image.width() - 1), y)) < 200) return true;
    return false;
  };
  struct Stretch {
    const char* line;
    QPoint from, to;
  };
  const Stretch stretches[] = {
      {"Rising", {20, 100}, {80, 20}}, {"Falling", {100, 20}, {160, 100}}, {"Upright", {180, 90}, {180, 30}}};
  for (const Stretch& p : stretches) {
    SCOPED_TRACE(p.line);
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      // The point a fraction t of the way along the line. For Rising at t = 0.25, (20, 100) + (60,
      // -80) × 0.25 gives (35, 80).
      const QPoint on = p.from + (p.to - p.from) * t;
      EXPECT_TRUE(dark(on.x(), on.y())) << "at " << on.x() << ", " << on.y();
    }
    // The corners off the line stay blank.
    if (p.from.x() != p.to.x()) {
      // For Rising these are (20, 20) and (80, 100), the ends of the diagonal the line does not
      // take.
      EXPECT_FALSE(dark(p.from.x(), p.to.y()));
      EXPECT_FALSE(dark(p.to.x(), p.from.y()));
    }
  }
}
