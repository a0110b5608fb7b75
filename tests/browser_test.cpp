// The topic browser: its categories and topic lists, the topic icon, opening
// a topic's window, and quitting when it closes. Clicks go through the
// window to the list rows, as the user's would.
#include <QApplication>
#include <QKeyEvent>
#include <QImage>
#include <QScrollBar>
#include <QTableWidget>

#include "browser/mainscreen.h"
#include "browser/navigation.h"
#include "shell/pictures.h"
#include "shell/shell.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"

using namespace testing_support;

namespace {

struct CategoryRows {
  const char* text;
  std::vector<std::string> topics;
};

// The category list from top to bottom (category k is row k - 1), with the
// topic rows each one shows.
const std::vector<CategoryRows>& ExpectedCategories() {
  static const std::vector<CategoryRows> categories = {
      {"3D Area & Volume",
       {"Rectangular Prism", "Triangular Prism", "Trapezoidal Prism", "Cylinder", "Cone",
        "Right Square Pyramid", "Right Rectangular Pyramid", "Sphere", "Torus", "Frustum"}},
      {"2D Area", {"Circle", "Rectangle", "Triangle", "Trapezoid", "Regular Polygon", "Heron's Law"}},
      {"Coordinate Geometry",
       {"2D Distance Formula", "Midpoint Formula", "Slope", "Rotation", "Reflection", "Translation",
        "Dilation", "3D Distance Formula"}},
      {"Right Triangle Geometry",
       {"30-60-90 Triangle", "45-45-90 Triangle", "Pythagorean Theorem", "Right Triangle Solver"}},
      {"Trigonometry", {"Sine", "Cosine", "Tangent", "Law of Sines", "Law of Cosines"}},
      {"Arcs & Sectors",
       {"-------------Angles--------------", "Inscribed Angles", "Two Secants Intersect Inside the Circle",
        "Two Secants Intersect Outside the Circle", "------------Segments-----------",
        "Two Secants Intersect Inside Circle", "Two Secants Intersect Outside Circle",
        "Tangent/Secant Intersect Outside Circle", "Sagitta/Versine of an Arc",
        "--------Arc Length/Sector Area-----", "Arc Length and Area of Sector"}},
  };
  return categories;
}

struct TopicIcon {
  int category;
  int row;
  const char* icon;
  plat::PictureGetter getter;
  const char* windowClass;
};

// Every topic row with the icon it shows and the window it opens; the rows
// not listed (0, 4 and 9 of "Arcs & Sectors") are headings.
const std::vector<TopicIcon>& ExpectedTopics() {
  using namespace pictures;
  static const std::vector<TopicIcon> topics = {
      {1, 0, "rectprismicon", rectprismicon, "rectprism"},
      {1, 1, "triangprismicon", triangprismicon, "triangprism"},
      {1, 2, "trapprismicon", trapprismicon, "trapezoid"},
      {1, 3, "cylindericon", cylindericon, "cylinder"},
      {1, 4, "coneicon", coneicon, "Cone"},
      {1, 5, "squarepyricon", squarepyricon, "rectpyramid"},
      {1, 6, "rectpyricon", rectpyricon, "rpyramid"},
      {1, 7, "sphereicon", sphereicon, "sphere"},
      {1, 8, "torusicon", torusicon, "torus1"},
      {1, 9, "frustumicon", frustumicon, "frustum1"},
      {2, 0, "circleicon", circleicon, "circle1"},
      {2, 1, "rectangleicon", rectangleicon, "rectangle1"},
      {2, 2, "triangleicon", triangleicon, "triangle"},
      {2, 3, "trapezoidicon", trapezoidicon, "trapezoid7"},
      {2, 4, "regularicon", regularicon, "regularhex"},
      {2, 5, "hero1", hero1, "hero"},
      {3, 0, "distance2dicon", distance2dicon, "distance2d"},
      {3, 1, "midpoint2dicon", midpoint2dicon, "midpoint"},
      {3, 2, "slopeicon", slopeicon, "slope"},
      {3, 3, "rotationicon", rotationicon, "rotation"},
      {3, 4, "reflecticon", reflecticon, "Reflect"},
      {3, 5, "translateicon", translateicon, "Translate"},
      {3, 6, "dilateicon", dilateicon, "Dilate"},
      {3, 7, "distance3dicon", distance3dicon, "distance3d"},
      {4, 0, "thirtysixicon", thirtysixicon, "triangle3060"},
      {4, 1, "fourfiveicon", fourfiveicon, "special45"},
      {4, 2, "pythicon", pythicon, "pyth"},
      {4, 3, "trianglesovleicon", trianglesovleicon, "trianglesolve"},
      {5, 0, "sineicon", sineicon, "sin1"},
      {5, 1, "cosineicon", cosineicon, "cos1"},
      {5, 2, "tangenticon", tangenticon, "tan1"},
      {5, 3, "lawofsinesicon", lawofsinesicon, "lawofsines"},
      {5, 4, "lawcosineicon", lawcosineicon, "lawofcosines"},
      {6, 1, "inscribedicon", inscribedicon, "inscribed1"},
      {6, 2, "secantsinsideicon", secantsinsideicon, "inside"},
      {6, 3, "secantsoutsideicon", secantsoutsideicon, "outsidesecants"},
      {6, 5, "secantsegmentinsideicon", secantsegmentinsideicon, "segmentarc"},
      {6, 6, "secantsegmentoutsideicon", secantsegmentoutsideicon, "secantsegment"},
      {6, 7, "tangentsecanticon", tangentsecanticon, "tangentoutside"},
      {6, 8, "sagitta", sagitta, "sagittawindow"},
      {6, 10, "sectorareaicon", sectorareaicon, "arclengthwin"},
  };
  return topics;
}

class BrowserTest : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
    browser = &win::Mainscreen();
  }

  // The centre of a list row in window coordinates, scrolled into view.
  QPoint RowPoint(plat::Listbox& list, int row) {
    QTableWidget* table = list.table();
    const QModelIndex index = table->model()->index(row, 0);
    table->scrollTo(index);
    return table->viewport()->mapTo(browser->Content(), table->visualRect(index).center());
  }
  void ClickRow(plat::Listbox& list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ClickAt(*browser, RowPoint(list, row), modifiers);
  }
  void ClickCategory(int number) { ClickRow(browser->Geometrymenu(), number - 1); }
  void ClickTopic(int row) { ClickRow(browser->Subset(), row); }
  // A point of the topic list below its last row.
  QPoint BelowTheRows() {
    plat::Listbox& list = browser->Subset();
    return {list.Left() + list.Width() / 2, list.Top() + list.Height() - 6};
  }

  std::vector<std::string> TopicRows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < browser->Subset().ListCount(); ++r) rows.push_back(browser->Subset().Cell(r, 0));
    return rows;
  }
  plat::Picture Icon() const { return browser->Canvas1().Backdrop(); }

  browser::Mainscreen* browser = nullptr;
};

TEST_F(BrowserTest, OpensWithTheSixCategoriesAndTheDefaultIcon) {
  ASSERT_EQ(browser->Geometrymenu().ListCount(), 6);
  for (int row = 0; row < 6; ++row)
    EXPECT_EQ(browser->Geometrymenu().Cell(row, 0), ExpectedCategories()[row].text);
  EXPECT_EQ(browser->Geometrymenu().ListIndex(), -1);
  EXPECT_EQ(browser->Subset().ListCount(), 0);
  EXPECT_EQ(browser->section().Text(), "");
  EXPECT_EQ(Icon(), pictures::geometryicon());

  // A fixed 588 by 179 window; the hidden field and the Go button lie below it.
  EXPECT_EQ(browser->ContentWidth(), 588);
  EXPECT_EQ(browser->ContentHeight(), 179);
  EXPECT_EQ(browser->minimumSize(), browser->maximumSize());
  EXPECT_FALSE(browser->section().Visible());
  EXPECT_GE(browser->section().Top(), browser->ContentHeight());
  EXPECT_GE(browser->Go().Top(), browser->ContentHeight());
}

TEST_F(BrowserTest, ClickingACategoryListsItsTopics) {
  const auto& categories = ExpectedCategories();
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE(categories[number - 1].text);
    ClickCategory(number);
    EXPECT_EQ(browser->Geometrymenu().ListIndex(), number - 1);
    EXPECT_EQ(TopicRows(), categories[number - 1].topics);
    EXPECT_EQ(browser->Subset().ListIndex(), -1);
    EXPECT_EQ(browser->section().Text(), std::to_string(number));
    EXPECT_EQ(Icon(), pictures::geometryicon());
  }
}

TEST_F(BrowserTest, HeadingRowsAreHyphensAroundAWord) {
  ClickCategory(6);
  const std::vector<std::pair<int, size_t>> headings = {{0, 33}, {4, 31}, {9, 35}};
  for (auto [row, length] : headings) {
    const std::string text = browser->Subset().Cell(row, 0);
    SCOPED_TRACE(text);
    EXPECT_EQ(text.size(), length);
    EXPECT_EQ(text.front(), '-');
    EXPECT_EQ(text.back(), '-');
  }
}

TEST_F(BrowserTest, ChoosingACategoryAgainResetsTheIconAndTheSelection) {
  ClickCategory(1);
  ClickTopic(4);  // Cone
  ASSERT_EQ(Icon(), pictures::coneicon());

  ClickCategory(1);
  EXPECT_EQ(Icon(), pictures::geometryicon());
  EXPECT_EQ(TopicRows(), ExpectedCategories()[0].topics);
  EXPECT_EQ(browser->Subset().ListIndex(), -1);
  EXPECT_EQ(browser->section().Text(), "1");

  ClickTopic(3);  // Cylinder
  ClickCategory(5);
  EXPECT_EQ(Icon(), pictures::geometryicon());
  EXPECT_EQ(TopicRows(), ExpectedCategories()[4].topics);
  EXPECT_EQ(browser->Subset().ListIndex(), -1);
  EXPECT_EQ(browser->section().Text(), "5");
}

// The topic list, scrolled down in one category, opens another category or
// the same one again at its first row, whole at the top.
TEST_F(BrowserTest, ARefilledTopicListStartsAtItsFirstRow) {
  QTableWidget* table = browser->Subset().table();
  auto firstRowTop = [&] { return table->visualRect(table->model()->index(0, 0)).top(); };
  for (const int next : {1, 6}) {
    SCOPED_TRACE(next);
    ClickCategory(6);
    table->scrollToBottom();
    ProcessEvents();
    ASSERT_GT(table->verticalScrollBar()->value(), 0);
    ClickCategory(next);
    ProcessEvents();
    EXPECT_EQ(table->verticalScrollBar()->value(), 0);
    EXPECT_EQ(firstRowTop(), 0);
  }
}

// A click with Ctrl held raises the cell click and the selection change;
// Ctrl+Space from the keyboard raises the selection change alone.
TEST_F(BrowserTest, DeselectingTheCategoryResetsOnlyTheIcon) {
  for (const bool byKeyboard : {false, true}) {
    SCOPED_TRACE(byKeyboard ? "Ctrl+Space" : "Ctrl+click");
    ClickCategory(4);
    ClickTopic(0);  // 30-60-90 Triangle
    ASSERT_EQ(Icon(), pictures::thirtysixicon());

    if (byKeyboard) {
      // With its text, as a real key press carries it: lists also search by it.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" "));
      QApplication::sendEvent(browser->Geometrymenu().table(), &press);
      ProcessEvents();
    } else {
      ClickRow(browser->Geometrymenu(), 3, Qt::ControlModifier);
    }
    ASSERT_EQ(browser->Geometrymenu().ListIndex(), -1);
    EXPECT_EQ(Icon(), pictures::geometryicon());
    EXPECT_EQ(TopicRows(), ExpectedCategories()[3].topics);
    EXPECT_EQ(browser->section().Text(), "4");

    // The listed topics still belong to the last category.
    ClickTopic(1);
    EXPECT_EQ(Icon(), pictures::fourfiveicon());
  }
}

TEST_F(BrowserTest, ChoosingACategoryFromTheKeyboardEqualsClickingIt) {
  plat::Listbox& categories = browser->Geometrymenu();
  categories.table()->setFocus();
  ASSERT_EQ(browser->focusWidget(), categories.table());

  PressKey(*browser, Qt::Key_Down);
  EXPECT_EQ(categories.ListIndex(), 0);
  EXPECT_EQ(TopicRows(), ExpectedCategories()[0].topics);
  EXPECT_EQ(browser->section().Text(), "1");

  ClickTopic(7);  // Sphere
  categories.table()->setFocus();
  PressKey(*browser, Qt::Key_Down);
  EXPECT_EQ(categories.ListIndex(), 1);
  EXPECT_EQ(TopicRows(), ExpectedCategories()[1].topics);
  EXPECT_EQ(browser->section().Text(), "2");
  EXPECT_EQ(Icon(), pictures::geometryicon());
}

TEST_F(BrowserTest, EveryTopicRowShowsItsIcon) {
  for (const TopicIcon& topic : ExpectedTopics()) {
    SCOPED_TRACE(std::to_string(topic.category) + "/" + std::to_string(topic.row) + " " + topic.icon);
    ClickCategory(topic.category);
    ClickTopic(topic.row);
    ASSERT_EQ(browser->Subset().ListIndex(), topic.row);
    EXPECT_EQ(Icon(), topic.getter());
  }
}

TEST_F(BrowserTest, EveryTopicIconIsAPicture) {
  for (const TopicIcon& topic : ExpectedTopics()) {
    SCOPED_TRACE(topic.icon);
    ClickCategory(topic.category);
    ClickTopic(topic.row);
    ASSERT_NE(Icon(), nullptr) << "no picture file for " << topic.icon;
    EXPECT_FALSE(Icon()->Size().isEmpty());
  }
}

TEST_F(BrowserTest, NavigationTableAgreesWithTheTopicRows) {
  // The code's table gives every row of every list, with icon and window
  // exactly for the topic rows.
  int rows = 0;
  for (const CategoryRows& category : ExpectedCategories()) rows += static_cast<int>(category.topics.size());
  EXPECT_EQ(browser::NavigationTable().size(), static_cast<size_t>(rows));
  for (const TopicIcon& topic : ExpectedTopics()) {
    const browser::Topic* entry = browser::FindTopic(topic.category, topic.row);
    ASSERT_NE(entry, nullptr) << topic.icon;
    EXPECT_EQ(entry->icon, topic.getter) << topic.icon;
    EXPECT_STREQ(entry->windowClass, topic.windowClass);
    EXPECT_EQ(entry->text, ExpectedCategories()[topic.category - 1].topics[topic.row]);
  }
  for (auto [category, row] : {std::pair{6, 0}, {6, 4}, {6, 9}, {1, 10}, {0, 0}, {7, 0}, {2, -1}})
    EXPECT_EQ(browser::FindTopic(category, row), nullptr) << category << "/" << row;
}

TEST_F(BrowserTest, HeadingRowsAndDeselectionLeaveTheIcon) {
  ClickCategory(6);
  ClickTopic(1);  // Inscribed Angles
  ASSERT_EQ(Icon(), pictures::inscribedicon());
  for (int heading : {0, 4, 9}) {
    ClickTopic(heading);
    ASSERT_EQ(browser->Subset().ListIndex(), heading);
    EXPECT_EQ(Icon(), pictures::inscribedicon()) << "heading row " << heading;
  }
  ClickTopic(8);  // Sagitta/Versine of an Arc
  ClickRow(browser->Subset(), 8, Qt::ControlModifier);
  ASSERT_EQ(browser->Subset().ListIndex(), -1);
  EXPECT_EQ(Icon(), pictures::sagitta());
}

TEST_F(BrowserTest, EachTopicIconIsLoadedOnce) {
  pictures::ReleaseAll();
  ClickCategory(1);  // loads the default icon again
  const int before = plat::PictureOpenCount();
  ClickTopic(0);
  ClickTopic(1);
  EXPECT_EQ(plat::PictureOpenCount() - before, 2);
  ClickTopic(0);
  ClickTopic(1);
  ClickCategory(1);
  EXPECT_EQ(plat::PictureOpenCount() - before, 2);
}

TEST_F(BrowserTest, NothingSelectedOpensNothing) {
  // Right after start: no category, no rows.
  DoubleClickAt(*browser, BelowTheRows());
  browser->Go().Push();
  PressReturn(*browser);
  EXPECT_EQ(plat::OpenWindows().size(), 1u);
  EXPECT_EQ(Icon(), pictures::geometryicon());

  // A category with rows, none of them selected.
  ClickCategory(4);
  DoubleClickAt(*browser, BelowTheRows());
  ASSERT_EQ(browser->Subset().ListIndex(), -1);
  browser->Go().Push();
  PressReturn(*browser);
  EXPECT_EQ(plat::OpenWindows().size(), 1u);

  // A heading row is selected but is no topic.
  ClickCategory(6);
  DoubleClickAt(*browser, RowPoint(browser->Subset(), 4));
  ASSERT_EQ(browser->Subset().ListIndex(), 4);
  EXPECT_EQ(plat::OpenWindows().size(), 1u);
  EXPECT_TRUE(messages->texts().empty());
}

// Every topic whose window has been written: a double-click on its row opens
// that window, and opening it again brings back the same window.
TEST_F(BrowserTest, DoubleClickOpensTheTopicsWindow) {
  int opened = 0;
  for (const TopicIcon& topic : ExpectedTopics()) {
    bool written = false;
    for (const CalculatorEntry& entry : AllCalculatorWindows()) written |= entry.className == topic.windowClass;
    if (!written) continue;
    SCOPED_TRACE(topic.windowClass);
    const std::string qualified = std::string(topic.windowClass) + "." + topic.windowClass;

    ClickCategory(topic.category);
    DoubleClickAt(*browser, RowPoint(browser->Subset(), topic.row));
    plat::Window* window = plat::FindImplicit(qualified);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(plat::FrontmostWindow(), window);
    // The browser keeps its selection and icon.
    EXPECT_EQ(browser->Subset().ListIndex(), topic.row);
    EXPECT_EQ(Icon(), topic.getter());

    // Return presses the browser's default button, Go, which opens the same window.
    browser->Show();
    PressReturn(*browser);
    EXPECT_EQ(plat::FindImplicit(qualified), window);
    EXPECT_EQ(plat::FrontmostWindow(), window);
    window->Close();
    ++opened;
  }
  EXPECT_TRUE(messages->texts().empty());
  if (opened == 0) GTEST_SKIP() << "no calculator window is listed yet";
}

TEST_F(BrowserTest, ClosingTheBrowserQuits) {
  ASSERT_TRUE(Choose("aboutbox", browser));
  browser->Close();
  EXPECT_EQ(quits, std::vector<int>{0});
  EXPECT_EQ(plat::FindImplicit("Mainscreen.Mainscreen"), nullptr);
}

// A picture of the browser with a category and a topic chosen, for people to
// look at (build/screens/browser.png).
TEST_F(BrowserTest, Picture) {
  ClickCategory(1);
  ClickTopic(4);  // Cone
  const std::string path = SavePicture(*browser, "browser");
  const QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull()) << path;
  EXPECT_GE(image.width(), browser->ContentWidth());
  EXPECT_GE(image.height(), browser->ContentHeight());
}

}  // namespace
