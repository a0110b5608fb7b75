// Where the keyboard goes and how lists hold still: Tab and Shift+Tab rest
// only on controls the user can see, an opened conversion panel or procedure
// joins the order and a closed one lets the focus go, the first arrow key in
// a list with no row chosen chooses the first or last row, Home and End
// choose the first and the last row of any list, the solver's
// formula list reads clearly without being choosable, and Export Data's
// columns, fonts and tooltips stay as they are while rows arrive.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest/QTest>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "browser/mainscreen.h"
#include "calc/tracker.h"
#include "platform/convert.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"
#include "topics/solids/cone.h"
#include "topics/triangles/trianglesolve.h"

using namespace testing_support;

namespace {

// Whether any part of the widget lies inside the window's content area.
bool Seen(plat::Window& window, const QWidget* widget) {
  const QRect box(widget->mapTo(window.Content(), QPoint(0, 0)), widget->size());
  return box.intersects(window.Content()->rect());
}

std::string Describe(const QWidget* widget) {
  if (!widget) return "nothing";
  std::string name = widget->objectName().toStdString();
  for (const QWidget* up = widget->parentWidget(); name.empty() && up; up = up->parentWidget())
    name = up->objectName().toStdString() + " (inside)";
  return name;
}

void Activate(plat::Window& window) {
  window.Show();
  window.activateWindow();
  ProcessEvents();
}

using TabOrder = OrvaneTest;

// From the first control in sight, 60 Tabs and then 60 Shift+Tabs: the focus
// always rests on a control in sight, in the browser and in every window.
TEST_F(TabOrder, NothingOutOfSightTakesTheFocus) {
  StartApplication();
  int walked = 0;
  auto walk = [&walked](plat::Window& window, const std::string& name) {
    Activate(window);
    QWidget* first = window.FirstInTabOrder();
    if (!first) return;  // a diagram window: nothing in it takes the focus
    ++walked;
    first->setFocus(Qt::TabFocusReason);
    int stops = 0;
    for (const bool forward : {true, false})
      for (int i = 0; i < 60; ++i) {
        PressKey(window, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* focus = window.focusWidget();
        ASSERT_NE(focus, nullptr) << name;
        if (!Seen(window, focus) && ++stops <= 3)
          ADD_FAILURE() << name << ": Tab rested on " << Describe(focus) << ", out of sight";
      }
  };
  browser::Mainscreen& browser = win::Mainscreen();
  browser.Geometrymenu().SetListIndex(5);  // a topic list to pass through as well
  walk(browser, "Mainscreen");
  for (const CalculatorEntry& entry : AllCalculatorWindows()) {
    walk(entry.open(), entry.className);
    plat::CloseAllWindows();
  }
  EXPECT_EQ(walked, 42);  // the browser and the 41 calculator windows
}

// The browser's open button lies below the window's edge: Tab passes it by,
// and Return still opens the chosen topic.
TEST_F(TabOrder, TheBrowsersOpenButtonIsPassedByAndReturnStillOpens) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  Activate(browser);
  browser.Geometrymenu().SetListIndex(0);
  browser.Subset().SetListIndex(4);  // Cone
  browser.Subset().widget()->setFocus(Qt::TabFocusReason);
  PressKey(browser, Qt::Key_Tab);
  EXPECT_EQ(browser.focusWidget(), browser.Geometrymenu().widget());
  PressKey(browser, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(browser.focusWidget(), browser.Subset().widget());
  PressReturn(browser);
  EXPECT_NE(plat::FindImplicit("Cone.Cone"), nullptr);
}

// Opening a window's disclosure lets Tab reach the controls it shows; closing
// it while the focus is in there moves the focus to the window's first
// control in sight.
TEST_F(TabOrder, ADisclosureOpensIntoTheOrderAndClosingItMovesTheFocusOut) {
  StartApplication();
  int windows = 0;
  for (const CalculatorEntry& entry : AllCalculatorWindows()) {
    plat::Window& window = entry.open();
    auto* disclosure = dynamic_cast<plat::DisclosureTriangle*>(window.FindControl("DisclosureTriangle1"));
    if (!disclosure || !disclosure->Showing()) {
      plat::CloseAllWindows();
      continue;
    }
    SCOPED_TRACE(entry.className);
    ++windows;
    Activate(window);
    const int closedHeight = window.ContentHeight();
    disclosure->Click();
    ProcessEvents();
    ASSERT_GT(window.ContentHeight(), closedHeight);
    window.FirstInTabOrder()->setFocus(Qt::TabFocusReason);
    bool reached = false;
    for (int i = 0; i < 80 && !reached; ++i) {
      PressKey(window, Qt::Key_Tab);
      reached = window.focusWidget()->mapTo(window.Content(), QPoint(0, 0)).y() >= closedHeight;
    }
    ASSERT_TRUE(reached) << "Tab never reached the opened area";
    disclosure->Click();
    ProcessEvents();
    QWidget* focus = window.focusWidget();
    EXPECT_TRUE(focus && Seen(window, focus)) << Describe(focus);
    EXPECT_EQ(focus, window.FirstInTabOrder()) << Describe(focus);
    plat::CloseAllWindows();
  }
  // every solid and plane figure, and the four procedures
  EXPECT_GE(windows, 20);
}

// A list entered with no row chosen: the first Down chooses the first row,
// the first Up the last; a heading row counts as any other.
TEST_F(TabOrder, TheFirstArrowKeyInAListWithNoRowChosenChoosesAnEnd) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  Activate(browser);
  browser.Geometrymenu().widget()->setFocus(Qt::TabFocusReason);
  PressKey(browser, Qt::Key_Down);
  EXPECT_EQ(browser.Geometrymenu().ListIndex(), 0);
  EXPECT_EQ(browser.Subset().ListCount(), 10);  // the category's topics, as a click gives

  PressKey(browser, Qt::Key_Tab);
  ASSERT_EQ(browser.focusWidget(), browser.Subset().widget());
  PressKey(browser, Qt::Key_Down);
  EXPECT_EQ(browser.Subset().ListIndex(), 0);
  PressKey(browser, Qt::Key_Down);
  EXPECT_EQ(browser.Subset().ListIndex(), 1);

  browser.Geometrymenu().SetListIndex(5);  // Arcs & Sectors
  ASSERT_EQ(browser.Subset().ListIndex(), -1);
  PressKey(browser, Qt::Key_Up);
  EXPECT_EQ(browser.Subset().ListIndex(), browser.Subset().ListCount() - 1);
  browser.Subset().SetListIndex(-1);
  PressKey(browser, Qt::Key_Down);
  EXPECT_EQ(browser.Subset().ListIndex(), 0);
}

// Home and End, with Ctrl or without, choose the first and the last row of
// a list alone and scroll it into view, as a click on it does: in the
// category list the topic list follows, and a long topic list shows its
// last topic whole. In Export Data's lists, which choose several rows,
// Shift+End chooses from the current row to the last.
TEST_F(TabOrder, HomeAndEndChooseTheFirstAndTheLastRow) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  Activate(browser);
  auto topics = [&] {
    std::vector<std::string> shown;
    for (int row = 0; row < browser.Subset().ListCount(); ++row) shown.push_back(browser.Subset().Cell(row, 0));
    return shown;
  };
  // The topics each category lists, as a click on the category gives them.
  auto topicsOf = [&](int category) {
    browser.Geometrymenu().SetListIndex(category);
    return topics();
  };
  const std::vector<std::string> first = topicsOf(0);
  const std::vector<std::string> last = topicsOf(browser.Geometrymenu().ListCount() - 1);
  struct Key {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool last;
  };
  const Key keys[] = {
      {"End", Qt::Key_End, Qt::NoModifier, true},         {"Home", Qt::Key_Home, Qt::NoModifier, false},
      {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, true}, {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, false},
      {"the keypad's End", Qt::Key_End, Qt::KeypadModifier, true},
  };
  // Each key in turn, in a list that has the focus; `then` checks what
  // follows from the row chosen.
  auto walk = [&](plat::Window& window, plat::Listbox& list, const std::function<void(bool)>& then) {
    list.widget()->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    for (const Key& key : keys) {
      SCOPED_TRACE(list.Name() + ", " + key.name);
      PressKey(window, key.key, key.modifiers);
      const int row = key.last ? list.ListCount() - 1 : 0;
      EXPECT_EQ(list.ListIndex(), row);
      for (int r = 0; r < list.ListCount(); ++r) EXPECT_EQ(list.Selected(r), r == row) << "row " << r;
      QTableWidget* table = list.table();
      EXPECT_TRUE(table->viewport()->rect().contains(table->visualRect(table->model()->index(row, 0))));
      then(key.last);
    }
  };

  browser.Geometrymenu().SetListIndex(-1);
  walk(browser, browser.Geometrymenu(), [&](bool atLast) { EXPECT_EQ(topics(), atLast ? last : first); });
  browser.Geometrymenu().SetListIndex(browser.Geometrymenu().ListCount() - 1);  // Arcs & Sectors: a long list
  ASSERT_GT(browser.Subset().table()->verticalScrollBar()->maximum(), 0);
  walk(browser, browser.Subset(), [](bool) {});

  plat::CloseAllWindows();
  calc::SolidExport("Cone", 1, 2);
  calc::SolidExport("Cylinder", 3, 4);
  calc::SolidExport("Sphere", 5, 6);
  calc::tracker& data = win::tracker();
  Activate(data);
  plat::Listbox& volumes = data.ListBox1();
  ASSERT_EQ(volumes.ListCount(), 3);
  walk(data, volumes, [](bool) {});
  volumes.SetListIndex(1);
  PressKey(data, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_FALSE(volumes.Selected(0));
  EXPECT_TRUE(volumes.Selected(1));
  EXPECT_TRUE(volumes.Selected(2));
  EXPECT_EQ(volumes.table()->currentRow(), 2);
  PressKey(data, Qt::Key_Home, Qt::ShiftModifier);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(volumes.Selected(r), true) << "row " << r;
  EXPECT_EQ(volumes.table()->currentRow(), 0);
  EXPECT_EQ(data.ListBox2().ListIndex(), -1);
}

// Each category's topics are drawn in one font: where one topic needs the
// smaller font to show whole, every topic of that category uses it. Tried at
// several list fonts, as desktops differ.
TEST_F(TabOrder, EveryTopicListIsDrawnInOneFont) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  Activate(browser);
  QTableWidget* table = browser.Subset().table();
  int smallerLists = 0;
  for (int pixels = 11; pixels <= 16; ++pixels) {
    QFont font = table->font();
    font.setPixelSize(pixels);
    table->setFont(font);
    for (int category = 0; category < browser.Geometrymenu().ListCount(); ++category) {
      browser.Geometrymenu().SetListIndex(category);
      ProcessEvents();
      SCOPED_TRACE("category " + std::to_string(category + 1) + " at " + std::to_string(pixels) + " px");
      // The height a row asks for follows the font it is drawn in.
      QStyleOptionViewItem option;
      option.initFrom(table);
      option.widget = table;
      option.font = table->font();
      std::set<int> heights;
      for (int row = 0; row < browser.Subset().ListCount(); ++row)
        heights.insert(table->itemDelegate()->sizeHint(option, table->model()->index(row, 0)).height());
      EXPECT_EQ(heights.size(), 1u);
      smallerLists += browser.Subset().DrawsSmaller(0) ? 1 : 0;
    }
  }
  EXPECT_GT(smallerLists, 0);  // "Two Secants Intersect Outside the Circle" among them
}

// The contrast ratio of two colours, as for text on its background.
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using SolverFormulas = OpenCalculatorTest<triangles::trianglesolve, win::trianglesolve>;

// The solver's formula list explains the solution: its rows are drawn as
// readable text, yet no row can be chosen and Tab never stops on it.
TEST_F(SolverFormulas, ReadClearlyAndCannotBeChosen) {
  Activate(*window);
  TypeAndCalculate(*window, {{"a1", "3"}, {"b1", "4"}});
  plat::Listbox& list = window->ListBox1();
  ASSERT_GT(list.ListCount(), 0);
  QTableWidget* table = list.table();
  const QImage image = table->viewport()->grab().toImage();
  const QRect row = table->visualRect(table->model()->index(0, 0)) & image.rect();
  const QColor background = image.pixelColor(row.right() - 2, row.center().y());
  double best = 1;
  for (int y = row.top(); y <= row.bottom(); ++y)
    for (int x = row.left(); x <= row.right(); ++x) best = std::max(best, Contrast(image.pixelColor(x, y), background));
  EXPECT_GE(best, 4.5) << "the formula rows are too faint to read";
  SavePicture(*window, "solver_formulas");

  ClickAt(*window, table->viewport()->mapTo(window->Content(), row.center()));
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_FALSE(window->TakesTabFocus(table));
}

using ExportColumns = OrvaneTest;

// Export Data's columns are sized once: a longer shape name or a scroll bar
// coming in changes neither a column's width nor what a row shows, and a
// value column drawn in one font.
TEST_F(ExportColumns, HoldStillAsRowsArrive) {
  StartApplication();
  calc::SolidExport("Cone", 1.0088893151203217e+33, 2.5);
  ProcessEvents();
  calc::tracker& data = win::tracker();
  plat::Listbox& volumes = data.ListBox1();
  QTableWidget* table = volumes.table();
  const int nameWidth = table->columnWidth(0);
  const std::string coneValue = volumes.ShownCell(0, 1);
  const bool smaller = volumes.DrawsSmaller(1);
  EXPECT_NE(coneValue, volumes.Cell(0, 1));  // rounded from the start

  calc::SolidExport("Trapezoidal Prism", 12.5, 30);
  ProcessEvents();
  EXPECT_EQ(table->columnWidth(0), nameWidth);
  EXPECT_EQ(volumes.ShownCell(0, 1), coneValue);
  EXPECT_EQ(volumes.ShownCell(1, 0), "Trapezoidal Prism");

  for (int i = 0; i < 12; ++i) calc::SolidExport("Rectangular Pyramid", 7 + i, 9);
  ProcessEvents();
  ASSERT_TRUE(table->verticalScrollBar()->isVisible());
  EXPECT_EQ(table->columnWidth(0), nameWidth);
  EXPECT_EQ(volumes.ShownCell(0, 1), coneValue);
  EXPECT_EQ(volumes.DrawsSmaller(1), smaller);
  for (int row = 0; row < volumes.ListCount(); ++row) EXPECT_EQ(volumes.ShownCell(row, 0), volumes.Cell(row, 0));
  SavePicture(data, "export_data_columns");
}

// Every exporting window's shape name fits the name column as sized from the
// start.
TEST_F(ExportColumns, EveryShapeNameFitsTheNameColumn) {
  StartApplication();
  const int nameWidth = win::tracker().ListBox2().table()->columnWidth(0);
  int exports = 0;
  for (const CalculatorEntry& entry : AllCalculatorWindows()) {
    plat::Window& window = entry.open();
    plat::Control* button = window.FindControl("PushButton2");
    if (button && button->HasHandler("Action") && dynamic_cast<calc::CalculatorWindow*>(&window) &&
        static_cast<plat::PushButton*>(button)->Caption().rfind("Export", 0) == 0) {
      button->Raise("Action");  // what the fields hold, empty or not
      ++exports;
    }
    window.Close();
    ProcessEvents();
  }
  EXPECT_EQ(exports, 17);
  plat::Listbox& areas = win::tracker().ListBox2();
  EXPECT_EQ(areas.table()->columnWidth(0), nameWidth);
  EXPECT_EQ(areas.ListCount(), 17);
  EXPECT_FALSE(areas.DrawsSmaller(0));
  for (int row = 0; row < areas.ListCount(); ++row) EXPECT_EQ(areas.ShownCell(row, 0), areas.Cell(row, 0));
}

using ExportTooltips = OpenCalculatorTest<solids::Cone, win::Cone>;

// The pointer resting on a rounded value in Export Data shows the whole
// value while the calculator keeps the focus.
TEST_F(ExportTooltips, ShowOnHoverWhileTheCalculatorIsActive) {
  Activate(*window);
  TypeAndCalculate(*window, {{"coneradius", "1e11"}, {"coneheight", "1e11"}});
  ClickControl(*window, "PushButton2");
  calc::tracker& data = win::tracker();
  ProcessEvents();
  ASSERT_EQ(QApplication::activeWindow(), window);
  plat::Listbox& volumes = data.ListBox1();
  ASSERT_NE(volumes.ShownCell(0, 1), volumes.Cell(0, 1));
  QTableWidget* table = volumes.table();
  const QPoint cell = table->visualRect(table->model()->index(0, 1)).center();
  const QPoint global = table->viewport()->mapToGlobal(cell);
  // Only Export Data lies under the pointer.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != &data && top->isVisible() && top->frameGeometry().contains(global)) top->move(global + QPoint(400, 400));
  QToolTip::hideText();
  QTest::mouseMove(table->viewport(), cell);
  QElapsedTimer waited;
  waited.start();
  while (!QToolTip::isVisible() && waited.elapsed() < 3000) QTest::qWait(50);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), volumes.Cell(0, 1));
  EXPECT_EQ(QApplication::activeWindow(), window);
  QToolTip::hideText();
}

}  // namespace
