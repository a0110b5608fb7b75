// The keyboard focus shows on every kind of control Tab reaches: lists (with
// rows and empty, no row chosen), default and other push buttons, check
// boxes, pop-up menus and the conversion panel's tabs look different with
// the focus than without it, clearly enough to see (3:1 against the
// unfocused look), right as the window opens and after Tab; a list shows it
// on its frame only; a field whose design has no focus ring shows none.
#include <QAbstractScrollArea>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <string>

#include "browser/mainscreen.h"
#include "calc/tracker.h"
#include "platform/focus_style.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"

using namespace testing_support;

namespace {

// What changes in a widget's picture when it takes the focus: how many
// pixels differ, and how many of those stand out at 3:1 or more against the
// same pixel without the focus.
struct Change {
  int changed = 0;
  int standingOut = 0;
};

Change Compare(const QImage& focused, const QImage& unfocused) {
  Change change;
  if (focused.size() != unfocused.size()) return {-1, -1};
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x) {
      const QColor a = focused.pixelColor(x, y), b = unfocused.pixelColor(x, y);
      if (a == b) continue;
      ++change.changed;
      if (plat::ContrastRatio(a, b) >= 3.0) ++change.standingOut;
    }
  return change;
}

// A cue a user can find: a line of pixels at least this long, at 3:1.
constexpr int kLeastCue = 30;

void Activate(plat::Window& window) {
  window.Show();
  window.activateWindow();
  ProcessEvents();
}

plat::Window& Browser() {
  plat::Window& browser = win::Mainscreen();
  Activate(browser);
  return browser;
}

plat::Window& ConeWithPanel() {
  plat::Window& cone = ShowCalculatorWindow("Cone");
  ClickControl(cone, "DisclosureTriangle1");
  Activate(cone);
  return cone;
}

// Export Data with the cone's rows in its lists, none chosen.
plat::Window& ExportData() {
  plat::Window& cone = ShowCalculatorWindow("Cone");
  auto& calculator = dynamic_cast<calc::CalculatorWindow&>(cone);
  TypeAndCalculate(calculator, {{"coneradius", "2"}, {"coneheight", "4"}});
  ClickControl(cone, "PushButton2");
  plat::Window& data = win::tracker();
  Activate(data);
  return data;
}

// The widget of a control that takes the focus: the control's own, or the
// one inside it that does (a tab panel's row of tabs).
QWidget* FocusTaker(plat::Window& window, const std::string& name) {
  plat::Control* control = window.FindControl(name);
  if (!control) return nullptr;
  QWidget* widget = control->widget();
  if (widget->focusPolicy() != Qt::NoFocus) return widget;
  for (QWidget* inner : widget->findChildren<QWidget*>())
    if (inner->focusPolicy() != Qt::NoFocus) return inner;
  return nullptr;
}

struct FocusCase {
  const char* what;
  plat::Window& (*open)();
  const char* control;
  bool focusedAtOpen;  // the window opens with the focus on it
};

const FocusCase kCases[] = {
    {"browser's category list (rows, none chosen)", Browser, "Geometrymenu", true},
    {"browser's empty topic list", Browser, "Subset", false},
    {"Export Data's list (rows, none chosen)", ExportData, "ListBox1", false},
    {"law of cosines' default button", []() -> plat::Window& { return ShowCalculatorWindow("lawofcosines"); }, "PushButton1",
     true},
    {"sagitta's Reset button", []() -> plat::Window& { return ShowCalculatorWindow("sagittawindow"); }, "PushButton1", false},
    {"cone's check box", []() -> plat::Window& { return ShowCalculatorWindow("Cone"); }, "CheckBox1", false},
    {"cone's pop-up menu", ConeWithPanel, "convertmenu", false},
    {"cone's conversion tabs", ConeWithPanel, "TabPanel1", false},
};

class FocusCue : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }

  // Opens each case's window in turn and checks its control.
  static void ForEachCase(const std::function<void(plat::Window&, QWidget*, const FocusCase&)>& check) {
    for (const FocusCase& c : kCases) {
      SCOPED_TRACE(c.what);
      plat::Window& window = c.open();
      QWidget* widget = FocusTaker(window, c.control);
      if (widget)
        check(window, widget, c);
      else
        ADD_FAILURE() << "no control " << c.control << " takes the focus";
      plat::CloseAllWindows();
    }
  }

  // Checks the pictures of a control with and without the focus.
  static void ExpectCue(const QWidget* widget, const QImage& focused, const QImage& unfocused) {
    const Change change = Compare(focused, unfocused);
    EXPECT_GE(change.standingOut, kLeastCue) << change.changed << " pixels change, " << change.standingOut
                                             << " of them at 3:1";
    // A list shows the focus on its frame: inside, its rows look as they do
    // without it while none is chosen.
    if (const auto* list = qobject_cast<const QAbstractScrollArea*>(widget)) {
      const QRect rows(list->viewport()->pos(), list->viewport()->size());
      EXPECT_EQ(focused.copy(rows), unfocused.copy(rows)) << "the rows change with the focus";
    }
  }
};

// As the window opens, before any key is pressed: the control the window
// focuses first, or one given the focus by the program.
TEST_F(FocusCue, ShowsFromTheMomentTheWindowOpens) {
  ForEachCase([](plat::Window& window, QWidget* widget, const FocusCase& c) {
    if (c.focusedAtOpen)
      EXPECT_TRUE(widget->hasFocus());
    else
      widget->setFocus(Qt::OtherFocusReason);
    ProcessEvents();
    ASSERT_TRUE(widget->hasFocus());
    ASSERT_FALSE(window.testAttribute(Qt::WA_KeyboardFocusChange)) << "a key moved the focus";
    const QImage focused = widget->grab().toImage();
    window.Content()->setFocus(Qt::OtherFocusReason);
    ProcessEvents();
    ASSERT_FALSE(widget->hasFocus());
    ExpectCue(widget, focused, widget->grab().toImage());
  });
}

// Tab reaches the control, and the next Tab leaves it.
TEST_F(FocusCue, ShowsAfterTab) {
  ForEachCase([](plat::Window& window, QWidget* widget, const FocusCase&) {
    window.Content()->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 80 && !widget->hasFocus(); ++i) PressKey(window, Qt::Key_Tab);
    ASSERT_TRUE(widget->hasFocus()) << "Tab never reached it";
    const QImage focused = widget->grab().toImage();
    PressKey(window, Qt::Key_Tab);
    ASSERT_FALSE(widget->hasFocus());
    ExpectCue(widget, focused, widget->grab().toImage());
  });
}

// Every stop Tab makes in the browser and in every calculator window, as
// it opens: a field shows its focus ring (a field without a border too),
// any other control a cue at 3:1.
TEST_F(FocusCue, EveryTabStopShowsTheFocus) {
  int stops = 0;
  auto walk = [&stops](plat::Window& window, const std::string& name) {
    Activate(window);
    QWidget* first = window.FirstInTabOrder();
    if (!first) return;
    first->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    for (int i = 0; i < 60; ++i) {
      QWidget* widget = window.focusWidget();
      const QImage focused = widget->grab().toImage();
      PressKey(window, Qt::Key_Tab);
      if (window.focusWidget() == widget) break;  // the only stop
      ++stops;
      SCOPED_TRACE(name + "." + widget->objectName().toStdString());
      const QImage unfocused = widget->grab().toImage();
      const QVariant ring = widget->property(plat::kFocusRingProperty);
      if (ring.isValid() && !ring.toBool()) continue;  // checked below
      if (qobject_cast<QLineEdit*>(widget))
        EXPECT_NE(focused, unfocused);
      else
        ExpectCue(widget, focused, unfocused);
      if (window.focusWidget() == first) break;
    }
  };
  walk(Browser(), "Mainscreen");
  for (const CalculatorEntry& entry : AllCalculatorWindows()) {
    walk(entry.open(), entry.className);
    plat::CloseAllWindows();
  }
  EXPECT_GE(stops, 200);
}

// The 2D distance's result field has no focus ring: Tab rests on it, and it
// looks as it does without the focus.
TEST_F(FocusCue, AFieldWithoutAFocusRingShowsNone) {
  plat::Window& window = ShowCalculatorWindow("distance2d");
  QWidget* result = FocusTaker(window, "EditField5");
  ASSERT_NE(result, nullptr);
  const QImage unfocused = result->grab().toImage();
  for (int i = 0; i < 20 && !result->hasFocus(); ++i) PressKey(window, Qt::Key_Tab);
  ASSERT_TRUE(result->hasFocus());
  EXPECT_EQ(result->grab().toImage(), unfocused);
  // The other fields keep theirs.
  QWidget* field = FocusTaker(window, "EditField1");
  const QImage fieldUnfocused = field->grab().toImage();
  field->setFocus(Qt::OtherFocusReason);
  ProcessEvents();
  EXPECT_NE(field->grab().toImage(), fieldUnfocused);
}

// The focus colour stands out on any desktop's palette, whatever its
// selection colour: light, dark, or close to the window's own colour.
TEST(FocusColour, StandsOutOnLightAndDarkPalettes) {
  struct Case {
    const char* what;
    QColor window, highlight;
  };
  const Case cases[] = {
      {"light grey, blue selection", QColor(0xef, 0xef, 0xef), QColor(0x30, 0x8c, 0xc6)},
      {"light grey, pale yellow selection", QColor(0xef, 0xef, 0xef), QColor(0xff, 0xf0, 0x80)},
      {"white, light grey selection", Qt::white, QColor(0xe0, 0xe0, 0xe0)},
      {"dark grey, blue selection", QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x82, 0xda)},
      {"black, dark red selection", Qt::black, QColor(0x60, 0x10, 0x10)},
  };
  for (const Case& c : cases) {
    QPalette palette(c.window, c.window);  // buttons, fields and frame shades from the window colour
    palette.setColor(QPalette::Highlight, c.highlight);
    const QColor focus = plat::FocusColour(palette);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
      EXPECT_GE(plat::ContrastRatio(focus, palette.color(role)), 3.0) << c.what << ", role " << role;
  }
}

TEST(ContrastRatio, RunsFromOneForOneColourToTwentyOneForBlackOnWhite) {
  struct Case {
    QColor a, b;
    double ratio;
  };
  const Case cases[] = {
      {Qt::black, Qt::white, 21.0},
      {Qt::white, Qt::black, 21.0},
      {QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), 1.0},
      {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
      {QColor(0x30, 0x8c, 0xc6), QColor(0xef, 0xef, 0xef), 3.21},
  };
  for (const Case& c : cases) EXPECT_NEAR(plat::ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
}

}  // namespace
