// The Export Data window as the cone window's "Export Data" button and the
// plane-figure export fill it: rows appended to each list, both cells
// centred, running totals that live as text, and a window that floats beside
// the calculators without ever taking their menu commands.
#include <QApplication>
#include <QPalette>
#include <QTableWidget>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/tracker.h"
#include "platform/convert.h"
#include "tests/harness.h"
#include "topics/solids/cone.h"

using namespace testing_support;

namespace {

// Radius 9.1 and height 11.7 with the stored pi.
const char* const kVolume = "1014.605621624071";
const char* const kArea = "683.9019527765751";

struct Row {
  std::string shape;
  std::string value;
  bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* os) { *os << '(' << row.shape << ", " << row.value << ')'; }

class ExportData : public OpenCalculatorTest<solids::Cone, win::Cone> {
 protected:
  void Calculate(const std::string& radius = "9.1", const std::string& height = "11.7") {
    TypeAndCalculate(*cone, {{"coneradius", radius}, {"coneheight", height}});
    ASSERT_TRUE(ExportEnabled());
  }

  void Export() { ClickControl(*cone, "PushButton2"); }

  static calc::tracker* Data() {
    return static_cast<calc::tracker*>(plat::FindImplicit("tracker.tracker"));
  }

  // The rows of a list; every cell must be centred.
  static std::vector<Row> Rows(plat::Listbox& list) {
    std::vector<Row> rows;
    for (int i = 0; i < list.ListCount(); ++i) {
      rows.push_back({list.Cell(i, 0), list.Cell(i, 1)});
      for (int column = 0; column < 2; ++column)
        EXPECT_EQ(list.CellAlignment(i, column), 2) << list.Name() << " row " << i << " column " << column;
    }
    return rows;
  }

  solids::Cone*& cone = window;
};

TEST_F(ExportData, FirstExportOpensTheWindowAndEachExportAppendsAndAdds) {
  Calculate();
  ASSERT_EQ(Data(), nullptr);
  Export();
  calc::tracker* data = Data();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->isVisible());
  EXPECT_EQ(data->Title(), "Export Data");
  EXPECT_EQ(Rows(data->ListBox1()), (std::vector<Row>{{"Cone", kVolume}}));
  EXPECT_EQ(Rows(data->ListBox2()), (std::vector<Row>{{"Cone", kArea}}));
  EXPECT_EQ(data->EditField2().Text(), kVolume);
  EXPECT_EQ(data->EditField4().Text(), kArea);

  Export();
  EXPECT_EQ(Data(), data);
  EXPECT_EQ(Rows(data->ListBox1()), (std::vector<Row>{{"Cone", kVolume}, {"Cone", kVolume}}));
  EXPECT_EQ(Rows(data->ListBox2()), (std::vector<Row>{{"Cone", kArea}, {"Cone", kArea}}));
  EXPECT_EQ(data->EditField2().Text(), "2029.211243248142");
  EXPECT_EQ(data->EditField4().Text(), "1367.8039055531501");

  // The export changes nothing in the cone window.
  EXPECT_EQ(cone->Field("EditField1").Text(), kVolume);
  EXPECT_EQ(cone->Field("EditField2").Text(), kArea);
  EXPECT_TRUE(cone->Ctl<plat::PushButton>("PushButton2").Enabled());
  EXPECT_TRUE(messages->texts().empty());
}

// The totals are whatever their texts read as when the export adds to them.
TEST_F(ExportData, ExportAddsToTotalsAsTheUserLeftThem) {
  struct Case {
    const char* volumeTotal;
    const char* areaTotal;
    const char* volumeAfter;
    const char* areaAfter;
  };
  const Case cases[] = {
      {"100", "", "1114.6056216240709", kArea},
      {"abc", "-50", kVolume, "633.9019527765751"},
      {"100 cubic units", "0", "1114.6056216240709", kArea},
      {"1,5", "1,5", "1016.105621624071", "685.4019527765751"},  // a decimal comma
  };
  Calculate();
  Export();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.volumeTotal) + " / " + c.areaTotal);
    calc::tracker& data = *Data();
    data.EditField2().SetText(c.volumeTotal);
    data.EditField4().SetText(c.areaTotal);
    const int volumeRows = data.ListBox1().ListCount();
    Export();
    EXPECT_EQ(data.EditField2().Text(), c.volumeAfter);
    EXPECT_EQ(data.EditField4().Text(), c.areaAfter);
    // The rows already listed do not change.
    ASSERT_EQ(data.ListBox1().ListCount(), volumeRows + 1);
    for (int i = 0; i <= volumeRows; ++i) EXPECT_EQ(data.ListBox1().Cell(i, 1), kVolume);
  }
}

// Plane figures export to the area list only, so the lists grow apart; a
// solid export still appends at the end of each.
TEST_F(ExportData, SolidExportAppendsAtTheEndOfListsOfDifferentLengths) {
  calc::PlaneExport("Circle", 12.5);
  calc::PlaneExport("Rectangle", 5);
  calc::tracker& data = *Data();
  EXPECT_EQ(data.ListBox1().ListCount(), 0);
  EXPECT_EQ(data.EditField2().Text(), "");
  EXPECT_EQ(data.EditField4().Text(), "17.5");

  Calculate();
  Export();
  EXPECT_EQ(Rows(data.ListBox1()), (std::vector<Row>{{"Cone", kVolume}}));
  EXPECT_EQ(Rows(data.ListBox2()), (std::vector<Row>{{"Circle", "12.5"}, {"Rectangle", "5"}, {"Cone", kArea}}));
  EXPECT_EQ(data.EditField2().Text(), kVolume);
  EXPECT_EQ(data.EditField4().Text(), "701.4019527765751");

  calc::PlaneExport("Circle", 1);
  EXPECT_EQ(data.ListBox1().ListCount(), 1);
  EXPECT_EQ(data.EditField2().Text(), kVolume);
  EXPECT_EQ(Rows(data.ListBox2()).back(), (Row{"Circle", "1"}));
}

// Both lists draw their values in the list's own font, never a smaller one:
// a value rounded to fit its column stands as tall, in rendered pixels, as
// an "8" in the same row's name cell.
TEST_F(ExportData, RoundedValuesAreDrawnInTheListsFont) {
  Calculate("1e11", "1e11");
  Export();
  ProcessEvents();
  for (plat::Listbox* list : {&Data()->ListBox1(), &Data()->ListBox2()}) {
    SCOPED_TRACE(list->Name());
    ASSERT_NE(list->ShownCell(0, 1), list->Cell(0, 1)) << "the value is not rounded";
    EXPECT_FALSE(list->DrawsSmaller(1));
    QTableWidget* table = list->table();
    const auto inkRows = [&](int column) {
      table->viewport()->repaint();
      return InkRows(table->viewport()->grab().toImage(), table->visualRect(table->model()->index(0, column)),
                     table->palette().color(QPalette::Base));
    };
    const std::pair<int, int> value = inkRows(1);
    list->SetCell(0, 0, "8");
    const std::pair<int, int> eight = inkRows(0);
    ASSERT_GE(eight.first, 0);
    EXPECT_EQ(value, eight) << list->ShownCell(0, 1) << " for " << list->Cell(0, 1);
  }
}

TEST_F(ExportData, ClosingTheWindowStartsAnEmptyOne) {
  Calculate();
  Export();
  Export();
  Data()->Close();
  ProcessEvents();
  ASSERT_EQ(Data(), nullptr);

  Export();
  calc::tracker& data = *Data();
  EXPECT_EQ(Rows(data.ListBox1()), (std::vector<Row>{{"Cone", kVolume}}));
  EXPECT_EQ(Rows(data.ListBox2()), (std::vector<Row>{{"Cone", kArea}}));
  EXPECT_EQ(data.EditField2().Text(), kVolume);
  EXPECT_EQ(data.EditField4().Text(), kArea);
}

// File > Reset leaves the export button enabled over empty results, which
// export as 0: a row of "0" in each list, and totals unchanged in value.
TEST_F(ExportData, ExportAfterFileResetAddsRowsOfZero) {
  Calculate();
  ASSERT_TRUE(Choose("FileReset", cone));
  Export();
  calc::tracker& data = *Data();
  EXPECT_EQ(Rows(data.ListBox1()), (std::vector<Row>{{"Cone", "0"}}));
  EXPECT_EQ(Rows(data.ListBox2()), (std::vector<Row>{{"Cone", "0"}}));
  EXPECT_EQ(data.EditField2().Text(), "0");  // an empty total becomes the text of 0
  EXPECT_EQ(data.EditField4().Text(), "0");

  Calculate();
  Export();
  ASSERT_TRUE(Choose("FileReset", cone));
  Export();
  EXPECT_EQ(Rows(data.ListBox1()).back(), (Row{"Cone", "0"}));
  EXPECT_EQ(data.ListBox2().ListCount(), 3);
  EXPECT_EQ(data.EditField2().Text(), kVolume);
  EXPECT_EQ(data.EditField4().Text(), kArea);
}

// An export whose total would be too large for a double adds nothing at all:
// no row in either list and neither total changed.
TEST_F(ExportData, ExportBeyondADoubleAddsNothing) {
  struct Case {
    const char* name;
    const char* volumeTotal;
    const char* areaTotal;
    const char* volume;  // texts put in the cone's result fields
    const char* area;
    bool plane;  // a plane-figure export of the area instead
  };
  const Case cases[] = {
      {"volume total", "1e308", "5", "1e308", "1", false},
      {"area total", "5", "1.7e308", "1", "1e308", false},
      {"area total of a plane figure", "5", "-1.7e308", "", "-1e308", true},
  };
  Calculate();
  Export();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calc::tracker& data = *Data();
    data.EditField2().SetText(c.volumeTotal);
    data.EditField4().SetText(c.areaTotal);
    const std::vector<Row> volumes = Rows(data.ListBox1());
    const std::vector<Row> areas = Rows(data.ListBox2());
    messages->clear();

    cone->Field("EditField1").SetText(c.volume);
    cone->Field("EditField2").SetText(c.area);
    if (c.plane)
      calc::PlaneExport("Circle", plat::CDbl(c.area));
    else
      Export();
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    EXPECT_EQ(Rows(data.ListBox1()), volumes);
    EXPECT_EQ(Rows(data.ListBox2()), areas);
    EXPECT_EQ(data.EditField2().Text(), c.volumeTotal);
    EXPECT_EQ(data.EditField4().Text(), c.areaTotal);
  }
}

// The Export Data window floats: menu commands chosen while it is shown, or
// with it brought forward, go to the frontmost calculator window.
TEST_F(ExportData, FloatsAndNeverTakesMenuCommands) {
  Calculate();
  Export();
  calc::tracker& data = *Data();
  EXPECT_TRUE(data.IsFloating());
  EXPECT_FALSE(data.IsEventImplemented("EnableMenuItems"));
  EXPECT_EQ(plat::FrontmostWindow(), cone);

  EXPECT_TRUE(Choose("FileReset", &data));
  EXPECT_EQ(cone->Field("EditField1").Text(), "");
  EXPECT_EQ(cone->Field("coneradius").Text(), "");
  EXPECT_EQ(data.ListBox1().ListCount(), 1);
  EXPECT_EQ(data.EditField2().Text(), kVolume);

  EXPECT_TRUE(Choose("closewindow", &data));
  ProcessEvents();
  EXPECT_EQ(plat::FindImplicit("Cone.Cone"), nullptr);
  ASSERT_EQ(Data(), &data);
  EXPECT_TRUE(data.IsOpen());
  EXPECT_EQ(data.ListBox2().ListCount(), 1);
  // The topic browser is now frontmost, and it is the one the menu serves.
  ASSERT_NE(plat::FrontmostWindow(), nullptr);
  EXPECT_EQ(plat::FrontmostWindow()->ClassName(), "Mainscreen");
}

// The user in Export Data (its list clicked into, so that it is the active
// window) types the shortcuts of Reset and Close: they do nothing, and the
// calculator behind it keeps its inputs and results. Quit still quits.
// Typed in the calculator, the same shortcuts act on it.
TEST_F(ExportData, ShortcutsTypedInExportDataLeaveTheCalculatorBehindIt) {
  Calculate();
  Export();
  calc::tracker& data = *Data();
  const std::vector<std::string> fields = {"coneradius", "coneheight", "EditField1", "EditField2"};
  std::vector<std::string> texts;
  for (const std::string& field : fields) texts.push_back(cone->Field(field).Text());
  data.activateWindow();
  data.ListBox1().widget()->setFocus(Qt::MouseFocusReason);
  ProcessEvents();
  ASSERT_EQ(QApplication::activeWindow(), &data);

  PressKey(data, Qt::Key_R, Qt::ControlModifier);  // "Cmd+R"
  PressKey(data, Qt::Key_W, Qt::ControlModifier);  // "Cmd+w"
  ASSERT_EQ(plat::FindImplicit("Cone.Cone"), cone);
  for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(cone->Field(fields[i]).Text(), texts[i]) << fields[i];
  EXPECT_TRUE(ExportEnabled());
  EXPECT_TRUE(data.IsOpen());
  EXPECT_TRUE(quits.empty());
  PressKey(data, Qt::Key_Q, Qt::ControlModifier);  // "Cmd+Q"
  EXPECT_EQ(quits, std::vector<int>{0});

  cone->activateWindow();
  ProcessEvents();
  ASSERT_EQ(QApplication::activeWindow(), cone);
  PressKey(*cone, Qt::Key_R, Qt::ControlModifier);
  for (const std::string& field : fields) EXPECT_EQ(cone->Field(field).Text(), "") << field;
  PressKey(*cone, Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(plat::FindImplicit("Cone.Cone"), nullptr);
  EXPECT_TRUE(data.IsOpen());
}

TEST_F(ExportData, Picture) {
  calc::PlaneExport("Circle", 12.5);
  Calculate();
  Export();
  Calculate("3", "4");
  Export();
  Export();
  SavePicture(*Data(), "export_data_rows");
}

}  // namespace
