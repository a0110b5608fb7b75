// How windows meet the user on the desktop: message boxes over the window
// that raised them, Export Data beside its opener and wholly on the screen,
// coming forward without taking the focus, tooltips of labels, and a keyboard
// that no control traps (Tab, Shift+Tab, the keypad's Enter).
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <iostream>
#include <string>
#include <vector>

#include "browser/mainscreen.h"
#include "calc/tracker.h"
#include "platform/services.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"
#include "topics/circles/arclengthwin.h"
#include "topics/coordinate/slope.h"
#include "topics/solids/cone.h"
#include "topics/triangles/trianglesolve.h"

using namespace testing_support;

namespace {

std::string NameOf(const QWidget* widget) {
  if (auto* window = dynamic_cast<const plat::Window*>(widget)) return window->ClassName();
  return widget ? "another widget" : "no window";
}

// ------------------------------------------------------------------ message boxes

using SolverBoxes = OpenCalculatorTest<triangles::trianglesolve, win::trianglesolve>;

// One Calculate, two boxes: each lies over the solver, also when the first
// box, closing, leaves no window active (as on a desktop).
TEST_F(SolverBoxes, EveryBoxOfAChainLiesOverTheWindowThatRaisedIt) {
  window->activateWindow();
  ProcessEvents();
  Type("angle1", "120");
  Type("angle2", "10");
  messages->LookAt([] {
    const std::string parent = NameOf(plat::MsgBoxParent());
    QApplication::setActiveWindow(nullptr);
    return parent;
  });
  Calculate();
  EXPECT_EQ(messages->texts(),
            (std::vector<std::string>{"The measure of the angles cannot be greater than or equal to 90 degrees.",
                                      "You only need to enter one angle."}));
  EXPECT_EQ(messages->looks(), (std::vector<std::string>{"trianglesolve", "trianglesolve"}));
}

// ------------------------------------------------------------------ Export Data

class ExportPlacement : public OpenCalculatorTest<solids::Cone, win::Cone> {
 protected:
  void SetUp() override {
    OpenCalculatorTest::SetUp();
    TypeAndCalculate(*cone, {{"coneradius", "9.1"}, {"coneheight", "11.7"}});
    cone->activateWindow();
    ProcessEvents();
  }
  void Export() { ClickControl(*cone, "PushButton2"); }
  static calc::tracker* Data() { return static_cast<calc::tracker*>(plat::FindImplicit("tracker.tracker")); }

  solids::Cone*& cone = window;
};

// Run here on the test screen, and by ExportDataOnAScaledScreen on a screen of
// 1400 x 1000 pixels at scale factors 1 and 2.
TEST_F(ExportPlacement, OpensBesideItsOpenerAndWhollyOnTheScreen) {
  QScreen* screen = cone->screen();
  const QRect area = screen->availableGeometry();
  std::cout << "screen " << screen->geometry().width() * screen->devicePixelRatio() << "x"
            << screen->geometry().height() * screen->devicePixelRatio() << " pixels at scale "
            << screen->devicePixelRatio() << std::endl;
  const int width = cone->frameGeometry().width();
  // The opener at the screen's left edge, its right edge, and the middle.
  for (const int x : {area.left(), area.right() + 1 - width, area.left() + (area.width() - width) / 2}) {
    SCOPED_TRACE("opener at x " + std::to_string(x));
    if (calc::tracker* open = Data()) open->Close();
    ProcessEvents();
    cone->move(x, area.top() + 40);
    ProcessEvents();
    Export();
    ProcessEvents();
    ASSERT_NE(Data(), nullptr);
    const QRect opener = cone->frameGeometry();
    const QRect data = Data()->frameGeometry();
    EXPECT_TRUE(area.contains(data)) << "data at " << data.x() << "," << data.y() << " " << data.width() << "x"
                                     << data.height() << " on " << area.width() << "x" << area.height();
    const bool roomRight = opener.right() + data.width() < area.right();
    const bool roomLeft = opener.left() - data.width() > area.left();
    if (roomRight) {
      EXPECT_GT(data.left(), opener.right());
    } else if (roomLeft) {
      EXPECT_LT(data.right(), opener.left());
    }
  }
}

// The same on a larger screen at two scale factors, each in a test program of
// its own started on that screen.
TEST(ExportDataOnAScaledScreen, StaysWhollyOnIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString config = dir.filePath(QStringLiteral("screen.json"));
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 1400, "height": 1000,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  for (const char* scale : {"1", "2"}) {
    SCOPED_TRACE(std::string("scale ") + scale);
    const ChildRun run = RunTestsApart("ExportPlacement.OpensBesideItsOpenerAndWhollyOnTheScreen",
                                       {{"QT_QPA_PLATFORM", "offscreen:configfile=" + config.toStdString()},
                                        {"QT_SCALE_FACTOR", scale}});
    EXPECT_TRUE(run.passed) << run.output;
    EXPECT_NE(run.output.find(std::string("screen 1400x1000 pixels at scale ") + scale), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
  }
}

// Each export brings Export Data forward; the calculator keeps the focus.
TEST_F(ExportPlacement, EachExportBringsItForwardAndTheCalculatorKeepsTheFocus) {
  QWidget* focus = cone->Field("coneradius").widget();
  focus->setFocus();
  Export();
  cone->activateWindow();  // the user works in the calculator again
  ProcessEvents();
  ASSERT_EQ(plat::OpenWindows().front(), cone);

  Export();
  ProcessEvents();
  EXPECT_EQ(plat::OpenWindows().front(), Data());
  EXPECT_EQ(plat::OpenWindows().at(1), cone);
  EXPECT_EQ(QApplication::activeWindow(), cone);
  EXPECT_EQ(QApplication::focusWidget(), focus);
  EXPECT_EQ(plat::FrontmostWindow(), cone);  // the menus still serve the cone
  EXPECT_EQ(Data()->ListBox1().ListCount(), 2);
}

// Export Data belongs to no calculator: closing the one that exported leaves
// it open with its rows and totals.
TEST_F(ExportPlacement, OutlivesTheWindowThatExported) {
  Export();
  calc::tracker* data = Data();
  EXPECT_EQ(data->parentWidget(), nullptr);
  const std::string volume = data->EditField2().Text();
  const std::string area = data->EditField4().Text();
  cone->Close();
  ProcessEvents();
  ASSERT_EQ(plat::FindImplicit("Cone.Cone"), nullptr);
  ASSERT_EQ(Data(), data);
  EXPECT_TRUE(data->isVisible());
  EXPECT_EQ(data->ListBox1().ListCount(), 1);
  EXPECT_EQ(data->ListBox2().ListCount(), 1);
  EXPECT_EQ(data->ListBox1().Cell(0, 0), "Cone");
  EXPECT_EQ(data->EditField2().Text(), volume);
  EXPECT_EQ(data->EditField4().Text(), area);
  EXPECT_FALSE(volume.empty());
  EXPECT_FALSE(area.empty());
}

// While the program is in use Export Data is kept in front of the browser
// and of every calculator, whichever is activated or opened, without taking
// the keyboard; a message box waiting for an answer is kept in front with it,
// and, newer, stands in front of it. (That it goes behind another program's
// windows is for a desktop to show: here the program is always in use.)
TEST_F(ExportPlacement, StaysInFrontWhileTheProgramIsInUse) {
  QWidget* focus = cone->Field("coneradius").widget();
  focus->setFocus();
  Export();
  ProcessEvents();
  ASSERT_NE(Data(), nullptr);
  EXPECT_TRUE(plat::StaysInFront(*Data()));
  EXPECT_EQ(QApplication::activeWindow(), cone);
  EXPECT_EQ(QApplication::focusWidget(), focus);
  for (plat::Window* window : {static_cast<plat::Window*>(&win::Mainscreen()), static_cast<plat::Window*>(cone)}) {
    window->activateWindow();
    ProcessEvents();
    EXPECT_TRUE(plat::StaysInFront(*Data())) << window->ClassName();
    EXPECT_EQ(QApplication::activeWindow(), window);
  }
  plat::Window& solver = win::trianglesolve();
  solver.Show();
  ProcessEvents();
  EXPECT_EQ(QApplication::activeWindow(), &solver);
  EXPECT_TRUE(plat::StaysInFront(*Data()));
  EXPECT_FALSE(plat::StaysInFront(solver));
  EXPECT_FALSE(plat::StaysInFront(*cone));

  // The cone's "Not enough information", shown for real.
  cone->activateWindow();
  ProcessEvents();
  cone->Field("coneradius").SetText("");
  cone->Field("coneheight").SetText("");
  const plat::MsgBoxHook recorder = plat::SetMsgBoxHook(nullptr);
  bool boxInFront = false, dataInFront = false;
  QString text;
  QTimer::singleShot(50, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      if (auto* message = qobject_cast<QMessageBox*>(box)) text = message->text();
      boxInFront = plat::StaysInFront(*box);
      dataInFront = plat::StaysInFront(*Data());
      box->close();
    }
  });
  ClickCalculate(*cone);
  plat::SetMsgBoxHook(recorder);
  EXPECT_EQ(text.toStdString(), "Not enough information");
  EXPECT_TRUE(boxInFront);
  EXPECT_TRUE(dataInFront);
  cone->activateWindow();
  ProcessEvents();
  EXPECT_TRUE(plat::StaysInFront(*Data()));
}

// ------------------------------------------------------------------ label tooltips

using LabelTooltips = OrvaneTest;

// Every label with a tooltip shows it when the pointer rests on it, and a
// click on a control it was widened into still reaches that control.
TEST_F(LabelTooltips, ShowOnHoverAndLeaveClicksToTheirNeighbours) {
  StartApplication();
  int labels = 0;
  for (const CalculatorEntry& entry : AllCalculatorWindows()) {
    plat::Window& window = entry.open();
    window.Show();
    ProcessEvents();
    for (const auto& control : window.Controls()) {
      if (control->kind() != plat::Kind::Label || !control->Showing()) continue;
      const QString tip = control->widget()->toolTip();
      if (tip.isEmpty()) continue;
      SCOPED_TRACE(entry.className + " " + control->Name());
      ++labels;
      const QPoint centre(control->Left() + control->Width() / 2, control->Top() + control->Height() / 2);
      QWidget* under = window.Content()->childAt(centre);
      if (!under) under = window.Content();
      QHelpEvent hover(QEvent::ToolTip, under->mapFrom(window.Content(), centre), window.Content()->mapToGlobal(centre));
      QApplication::sendEvent(under, &hover);
      EXPECT_TRUE(QToolTip::isVisible());
      EXPECT_EQ(QToolTip::text(), tip);
      QToolTip::hideText();

      const QRect reach = control->widget()->geometry();
      for (const auto& other : window.Controls()) {
        if (other->kind() != plat::Kind::TextField || !other->Showing()) continue;
        const QRect overlap = reach & QRect(other->Left(), other->Top(), other->Width(), other->Height());
        if (overlap.isEmpty()) continue;
        SCOPED_TRACE(other->Name());
        ClickAt(window, overlap.center());
        EXPECT_EQ(window.focusWidget(), other->widget());
      }
    }
    plat::CloseAllWindows();
  }
  // sine, cosine and tangent two each, the polygon's apothem and more
  EXPECT_GE(labels, 7);
}

// ------------------------------------------------------------------ keyboard

// Tab and Shift+Tab move the focus on from `from`: to `next` and to
// `previous` (when given; else anywhere but `from`).
void ExpectTabLeaves(plat::Window& window, QWidget* from, QWidget* next, QWidget* previous = nullptr) {
  window.activateWindow();
  ProcessEvents();
  from->setFocus();
  ASSERT_EQ(window.focusWidget(), from);
  PressKey(window, Qt::Key_Tab);
  EXPECT_EQ(window.focusWidget(), next);
  from->setFocus();
  PressKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
  if (previous) {
    EXPECT_EQ(window.focusWidget(), previous);
  } else {
    EXPECT_NE(window.focusWidget(), from);
  }
}

using KeyboardTest = OrvaneTest;

// The read-only result fields that carry the AllowTabs setting take no Tab
// character; Tab moves the focus on from them as from any other field.
TEST_F(KeyboardTest, TabLeavesReadOnlyFieldsThatAllowTabs) {
  StartApplication();
  coordinate::slope& slope = win::slope();
  slope.Show();
  for (const auto& [field, text] : {std::pair{"x1", "0"}, {"y1", "0"}, {"x2", "2"}, {"y2", "3"}})
    slope.Field(field).SetText(text);
  ClickCalculate(slope);
  ASSERT_EQ(slope.Field("EditField1").Text(), "3");
  ExpectTabLeaves(slope, slope.Field("EditField1").widget(), slope.Field("EditField2").widget(),
                  slope.Field("y2").widget());
  ExpectTabLeaves(slope, slope.Field("EditField2").widget(), slope.FindControl("PushButton1")->widget(),
                  slope.Field("EditField1").widget());
  EXPECT_EQ(slope.Field("EditField1").Text(), "3");
  EXPECT_EQ(slope.Field("EditField2").Text(), "2");

  circles::arclengthwin& arc = win::arclengthwin();
  arc.Show();
  plat::TextField& length = arc.Field("arclengthef");
  ASSERT_TRUE(length.AllowTabs());
  length.widget()->setFocus();
  PressKey(arc, Qt::Key_Tab);
  EXPECT_NE(arc.focusWidget(), length.widget());
  ExpectTabLeaves(arc, length.widget(), arc.focusWidget());
  EXPECT_EQ(length.Text(), "");
}

// A list steps through its rows with the arrow keys; Tab moves on to the
// next control. Export Data's lists reach each other and the two totals.
TEST_F(KeyboardTest, TabLeavesExportDataListsInCreationOrder) {
  StartApplication();
  calc::PlaneExport("Circle", 12.5);
  calc::PlaneExport("Rectangle", 5);
  calc::SolidExport("Cone", 3, 4);
  calc::tracker& data = *static_cast<calc::tracker*>(plat::FindImplicit("tracker.tracker"));
  QWidget* volumes = data.ListBox1().widget();
  QWidget* areas = data.ListBox2().widget();
  ExpectTabLeaves(data, volumes, areas, data.EditField4().widget());
  ExpectTabLeaves(data, areas, data.Ctl<plat::TextField>("EditField1").widget(), volumes);
  // Read-only captions are passed on to the totals the user may type into.
  ExpectTabLeaves(data, data.EditField2().widget(), data.Ctl<plat::TextField>("EditField3").widget(),
                  data.Ctl<plat::TextField>("EditField1").widget());

  areas->setFocus();
  data.ListBox2().SetListIndex(0);
  PressKey(data, Qt::Key_Down);
  EXPECT_EQ(data.ListBox2().ListIndex(), 1);
  EXPECT_EQ(data.focusWidget(), areas);
}

// In the topic browser Tab leaves the category list for the topic list and
// leaves the chosen category as it is.
TEST_F(KeyboardTest, TabLeavesTheBrowsersCategoryList) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  browser.Geometrymenu().SetListIndex(1);
  const int topics = browser.Subset().ListCount();
  ASSERT_GT(topics, 0);
  ExpectTabLeaves(browser, browser.Geometrymenu().widget(), browser.Subset().widget());
  EXPECT_EQ(browser.Geometrymenu().ListIndex(), 1);
  EXPECT_EQ(browser.Subset().ListCount(), topics);

  browser.Geometrymenu().widget()->setFocus();
  PressKey(browser, Qt::Key_Down);
  EXPECT_EQ(browser.Geometrymenu().ListIndex(), 2);
}

// The keypad's Enter key presses Calculate as Return does.
TEST_F(KeyboardTest, KeypadEnterCalculatesAsReturnDoes) {
  StartApplication();
  solids::Cone& cone = win::Cone();
  cone.Show();
  cone.activateWindow();
  ProcessEvents();
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
                                       std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
    SCOPED_TRACE(key == Qt::Key_Enter ? "keypad Enter" : "Return");
    ASSERT_TRUE(Choose("FileReset", &cone));
    cone.Field("coneradius").SetText("9.1");
    cone.Field("coneheight").SetText("11.7");
    cone.Field("coneheight").widget()->setFocus();
    PressKey(cone, key, modifiers);
    EXPECT_EQ(cone.Field("EditField1").Text(), "1014.605621624071");
  }
}

}  // namespace
