// The plane figures whose only result is an area (triangle, trapezoid):
// Calculate with its exact texts and its refusal, areas too large for a
// double, the twelve area-only conversions, the export of the area beside a
// solid's rows, the two resets, the disclosure toggle and a fresh window
// after closing. Each test runs on every such window.
#include <QTabBar>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/tracker.h"
#include "tests/harness.h"
#include "topics/plane/trapezoid7.h"
#include "topics/plane/triangle.h"

using namespace testing_support;

namespace {

// A Calculate: the inputs' texts, in the order of Figure::inputs, and the
// area text it shows.
struct Calculation {
  std::vector<std::string> typed;
  std::string area;
};

struct Figure {
  const char* className;
  calc::CalculatorWindow& (*open)();
  std::vector<std::string> inputs;
  const char* areaField;
  const char* resetButton;
  const char* shape;
  const char* refusal;
  int closedHeight;
  calc::PageNames convertButtons;
  std::vector<Calculation> calculations;  // the first one gives "12"
  std::vector<std::vector<std::string>> tooLarge;  // inputs whose area overflows
  std::vector<std::string> nearLimit;              // inputs whose area is "1.62e+308"
};
// Test listings name a figure by its window class.
void PrintTo(const Figure& figure, std::ostream* out) { *out << figure.className; }

template <auto accessor>
calc::CalculatorWindow& OpenAs() {
  return accessor();
}

const Figure kTriangle = {
    "triangle",
    &OpenAs<win::triangle>,
    {"EditField2", "EditField1"},  // base, height
    "EditField3",
    "BevelButton13",
    "Triangle",
    "Not enough information",
    200,
    calc::kConvertButtons,
    {
        {{"4", "6"}, "12"},
        {{"10", "5"}, "25"},
        {{"0.3", "0.1"}, "0.015"},
        {{"4 cm", "2.5"}, "5"},  // the leading number of each text
        // Half the base first: base times height would overflow.
        {{"1.8e154", "1.8e154"}, "1.62e+308"},
    },
    {{"3e154", "3e154"}, {"1e308", "1e308"}},
    {"1.8e154", "1.8e154"},
};

const Figure kTrapezoid = {
    "trapezoid7",
    &OpenAs<win::trapezoid7>,
    {"EditField2", "EditField3", "EditField1"},  // base 1, base 2, height
    "EditField4",
    "BevelButton10",
    "Trapezoid",
    "Not enough Information",
    216,
    calc::kConvertButtons,
    {
        {{"3", "5", "3"}, "12"},
        {{"3", "5", "2"}, "8"},
        // Half the sum, then the height: half of each base times the height
        // gives 8.399999999999999, and base 1 and the height swapped
        // 2.6599999999999997.
        {{"0.7", "4.1", "3.5"}, "8.4"},
        {{"0.9e154", "0.9e154", "1.8e154"}, "1.62e+308"},
    },
    // The sum of the bases overflows, though halving each first would not.
    {{"1e308", "1e308", "1e-10"}, {"1e200", "1", "1e200"}},
    {"0.9e154", "0.9e154", "1.8e154"},
};

class AreaFigure : public OrvaneTest, public ::testing::WithParamInterface<Figure> {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
    Open();
  }

  void Open() {
    window = &GetParam().open();
    window->Show();
    ProcessEvents();
  }

  void Reopen() {
    plat::CloseAllWindows();
    Open();
  }

  std::string Text(const std::string& field) const { return window->Field(field).Text(); }
  std::string Area() const { return Text(GetParam().areaField); }

  void Type(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) window->Field(GetParam().inputs.at(i)).SetText(texts[i]);
  }
  std::vector<std::string> Inputs() const {
    std::vector<std::string> texts;
    for (const std::string& field : GetParam().inputs) texts.push_back(Text(field));
    return texts;
  }

  void Calculate(const std::vector<std::string>& texts) {
    Type(texts);
    ClickCalculate(*window);
  }

  void OpenPanel() {
    ClickControl(*window, "DisclosureTriangle1");
    ASSERT_EQ(window->ContentHeight(), GetParam().closedHeight + 150);
  }

  // Chooses the row on its page, shows the page with a click on its tab and
  // clicks the page's Convert button.
  void Convert(int page, int row) {
    static const char* const popups[] = {"convertmenu", "standardmetric", "metricstandard"};
    window->Ctl<plat::PopupMenu>(popups[page]).SetSelectedRowIndex(row);
    QTabBar* bar = window->Ctl<plat::TabPanel>("TabPanel1").tabBar();
    ClickAt(*window, bar->mapTo(window->Content(), bar->tabRect(page).center()));
    ASSERT_EQ(window->Ctl<plat::TabPanel>("TabPanel1").Value(), page);
    ClickControl(*window, GetParam().convertButtons[page]);
  }

  static calc::tracker* Data() { return static_cast<calc::tracker*>(plat::FindImplicit("tracker.tracker")); }

  calc::CalculatorWindow* window = nullptr;
};

const char* const kConverted[] = {"EditField8", "EditField16", "EditField24"};

TEST_P(AreaFigure, CalculateShowsTheAreaAsABareNumber) {
  for (const Calculation& c : GetParam().calculations) {
    SCOPED_TRACE(::testing::PrintToString(c.typed));
    Reopen();
    Calculate(c.typed);
    EXPECT_EQ(Area(), c.area);
    EXPECT_EQ(Inputs(), c.typed);
    EXPECT_TRUE(ExportEnabled(*window));
    EXPECT_TRUE(messages->texts().empty());
  }
  // Return presses the default button.
  Reopen();
  Type(GetParam().calculations[0].typed);
  PressReturn(*window);
  EXPECT_EQ(Area(), "12");
}

// Each input empty, 0, negative or not a number: the window's sentence once,
// an earlier area removed, the export disabled and the inputs kept.
TEST_P(AreaFigure, RefusesAMeasureNotGreaterThanZero) {
  const std::vector<std::string> valid = GetParam().calculations[0].typed;
  for (size_t input = 0; input < valid.size(); ++input) {
    for (const char* bad : {"", "0", "-2", "abc"}) {
      SCOPED_TRACE(GetParam().inputs[input] + " = \"" + bad + "\"");
      Calculate(valid);
      ASSERT_EQ(Area(), "12");
      ASSERT_TRUE(ExportEnabled(*window));
      std::vector<std::string> typed = valid;
      typed[input] = bad;
      Calculate(typed);
      EXPECT_EQ(messages->texts(), std::vector<std::string>{GetParam().refusal});
      EXPECT_EQ(Area(), "");
      EXPECT_FALSE(ExportEnabled(*window));
      EXPECT_EQ(Inputs(), typed);
      messages->clear();
    }
  }
}

TEST_P(AreaFigure, AnAreaTooLargeForADoubleIsNotShown) {
  for (const std::vector<std::string>& typed : GetParam().tooLarge) {
    SCOPED_TRACE(::testing::PrintToString(typed));
    Calculate(GetParam().calculations[0].typed);
    Calculate(typed);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    EXPECT_EQ(Area(), "");
    EXPECT_FALSE(ExportEnabled(*window));
    EXPECT_EQ(Inputs(), typed);
    messages->clear();
  }
}

// Every row of every page converts the area 12 (worked out apart from the
// program with each pair's factor).
TEST_P(AreaFigure, EveryRowConvertsTheShownArea) {
  struct Case {
    int page, row;
    const char* converted;
  };
  const Case cases[] = {
      {0, 0, "0.08333333333333333 square feet"},       // Inches->Feet
      {0, 1, "1.3333333333333333 square yards"},       // Feet->Yards
      {0, 2, "3.87396694214876e-06 square miles"},     // Yards->Miles
      {0, 3, "4.3044077134986227e-07 square miles"},   // Feet->Miles
      {1, 0, "7742.400000000001 square mm"},           // Inches->mm
      {1, 1, "77.424 square cm"},                      // Inches->cm
      {1, 2, "1.1148 square m"},                       // Feet->meters
      {1, 3, "10.033199999999999 square m"},           // Yards->meters
      {2, 0, "0.0185999628 square inches"},            // mm->inches
      {2, 1, "1.8598884066955983 square inches"},      // cm->inches
      {2, 2, "129.17115177610333 square feet"},        // Meters->feet
      {2, 3, "14.352350197344816 square yards"},       // Meters->yards
  };
  Calculate(GetParam().calculations[0].typed);
  ASSERT_EQ(Area(), "12");
  OpenPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page + 1) + " row " + std::to_string(c.row));
    Convert(c.page, c.row);
    EXPECT_EQ(Text(kConverted[c.page]), c.converted);
  }
  EXPECT_TRUE(messages->texts().empty());
}

// The conversion reads the area field as it stands, whatever wrote it.
TEST_P(AreaFigure, ConvertsTheAreaTextAsShown) {
  struct Case {
    const char* area;
    int page, row;
    const char* converted;
  };
  const Case cases[] = {
      {"27878400", 0, 3, "1 square miles"},
      {"1", 1, 0, "645.2 square mm"},
      {"645.2", 2, 0, "1.00005799988 square inches"},  // the factors are not reciprocals
      {"", 2, 3, "0 square yards"},                    // before any Calculate
  };
  OpenPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    window->Field(GetParam().areaField).SetText(c.area);
    Convert(c.page, c.row);
    EXPECT_EQ(Text(kConverted[c.page]), c.converted);
  }
}

TEST_P(AreaFigure, AConversionTooLargeForADoubleIsNotShown) {
  Calculate(GetParam().nearLimit);
  ASSERT_EQ(Area(), "1.62e+308");
  OpenPanel();
  Convert(1, 2);  // Feet->meters fits
  ASSERT_EQ(Text("EditField16"), "1.50498e+307 square m");
  Convert(1, 0);  // Inches->mm does not
  EXPECT_EQ(Text("EditField16"), "");
  EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
  messages->clear();
  Convert(0, 0);  // Inches->Feet
  EXPECT_EQ(Text("EditField8"), "1.125e+306 square feet");
  EXPECT_TRUE(messages->texts().empty());
}

// The export adds the area to the area list and total of an Export Data
// window that already holds a solid's rows; the volume side stays as it was.
TEST_P(AreaFigure, ExportsTheAreaBesideASolidsRows) {
  calc::SolidExport("Cone", 3, 4);
  window->Show();
  Calculate(GetParam().calculations[0].typed);
  ClickControl(*window, "PushButton2");
  ClickControl(*window, "PushButton2");
  calc::tracker* data = Data();
  ASSERT_NE(data, nullptr);
  plat::Listbox& volumes = data->ListBox1();
  plat::Listbox& areas = data->ListBox2();
  ASSERT_EQ(volumes.ListCount(), 1);
  EXPECT_EQ(volumes.Cell(0, 1), "3");
  EXPECT_EQ(data->EditField2().Text(), "3");
  ASSERT_EQ(areas.ListCount(), 3);
  for (int row = 1; row < 3; ++row) {
    EXPECT_EQ(areas.Cell(row, 0), GetParam().shape);
    EXPECT_EQ(areas.Cell(row, 1), "12");
    EXPECT_EQ(areas.CellAlignment(row, 0), 2);
    EXPECT_EQ(areas.CellAlignment(row, 1), 2);
  }
  EXPECT_EQ(data->EditField4().Text(), "28");

  // File > Reset leaves the button enabled; the empty area exports as 0.
  ASSERT_TRUE(Choose("FileReset", window));
  ASSERT_TRUE(ExportEnabled(*window));
  ClickControl(*window, "PushButton2");
  ASSERT_EQ(areas.ListCount(), 4);
  EXPECT_EQ(areas.Cell(3, 0), GetParam().shape);
  EXPECT_EQ(areas.Cell(3, 1), "0");
  EXPECT_EQ(data->EditField4().Text(), "28");

  // A total that a double cannot hold adds no row.
  Calculate(GetParam().nearLimit);
  data->EditField4().SetText("1e308");
  ClickControl(*window, "PushButton2");
  EXPECT_EQ(areas.ListCount(), 4);
  EXPECT_EQ(data->EditField4().Text(), "1e308");
  EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
  EXPECT_EQ(volumes.ListCount(), 1);
}

// Both resets empty the inputs and the area and leave the conversions; only
// the Reset button disables the export. Calculate leaves them too.
TEST_P(AreaFigure, ResetsEmptyTheMeasuresAndKeepTheConversions) {
  for (bool button : {true, false}) {
    SCOPED_TRACE(button ? "Reset button" : "File > Reset");
    Reopen();
    Calculate(GetParam().calculations[0].typed);
    OpenPanel();
    Convert(0, 0);
    Convert(1, 0);
    Convert(2, 0);
    const std::vector<std::string> converted = {Text("EditField8"), Text("EditField16"), Text("EditField24")};
    Calculate(GetParam().calculations[1].typed);
    if (button)
      ClickControl(*window, GetParam().resetButton);
    else
      ASSERT_TRUE(Choose("FileReset", window));
    EXPECT_EQ(Inputs(), std::vector<std::string>(GetParam().inputs.size()));
    EXPECT_EQ(Area(), "");
    EXPECT_EQ(ExportEnabled(*window), !button);
    EXPECT_EQ(converted, (std::vector<std::string>{Text("EditField8"), Text("EditField16"), Text("EditField24")}));
    EXPECT_EQ(converted[0], "0.08333333333333333 square feet");
  }
}

// The disclosure toggle shows the panel and hides it; a window closed and
// asked for again is a fresh one.
TEST_P(AreaFigure, DisclosureAndAFreshWindowAfterClosing) {
  const int closed = GetParam().closedHeight;
  EXPECT_EQ(window->ContentHeight(), closed);
  OpenPanel();
  ClickControl(*window, "DisclosureTriangle1");
  EXPECT_EQ(window->ContentHeight(), closed);

  Calculate(GetParam().calculations[0].typed);
  OpenPanel();
  Convert(2, 1);
  ASSERT_TRUE(Choose("closewindow", window));
  ProcessEvents();
  Open();
  EXPECT_EQ(window->ContentHeight(), closed);
  EXPECT_EQ(Inputs(), std::vector<std::string>(GetParam().inputs.size()));
  EXPECT_EQ(Area(), "");
  for (const char* field : kConverted) EXPECT_EQ(Text(field), "") << field;
  EXPECT_FALSE(ExportEnabled(*window));
  EXPECT_EQ(window->Ctl<plat::TabPanel>("TabPanel1").Value(), 0);
  EXPECT_EQ(window->Ctl<plat::PopupMenu>("metricstandard").Text(), "mm->inches");
}

// Pictures for a person to look at, closed and with the panel shown on each
// page; every clickable control is reachable by a click at its centre.
TEST_P(AreaFigure, Pictures) {
  const std::string name = GetParam().className;
  Calculate(GetParam().calculations[0].typed);
  SavePicture(*window, name + "_calculated");
  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
  OpenPanel();
  for (int page = 0; page < 3; ++page) {
    Convert(page, 0);
    SavePicture(*window, name + "_panel_page" + std::to_string(page + 1));
    for (const std::string& problem : window->HitTestProblems())
      ADD_FAILURE() << "page " << page + 1 << ": " << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, AreaFigure, ::testing::Values(kTriangle, kTrapezoid),
                         [](const ::testing::TestParamInfo<Figure>& info) { return std::string(info.param.className); });

}  // namespace
