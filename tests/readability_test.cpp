// What a user reads and where the keyboard focus stays: fields and Export
// Data cells show their whole texts, long topic names can be read, exporting
// leaves the focus in the exporting window, and so on.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <string>
#include <vector>

#include "browser/mainscreen.h"
#include "calc/tracker.h"
#include "platform/services.h"
#include "tests/harness.h"
#include "topics/plane/circle1.h"
#include "topics/solids/cone.h"
#include "topics/solids/cylinder.h"

using namespace testing_support;

namespace {

// About 7 points, the smallest font a field uses.
int MinimumPixels(const QWidget* widget) { return static_cast<int>(std::lround(7.0 * widget->logicalDpiY() / 72.0)); }

// Whether a field shows all of its text: the text at the field's font is no
// wider than the inside of the field, the font is no smaller than about 7
// points, and the line edit is not scrolled (its cursor is at the start, or
// the text fits so nothing scrolls).
void ExpectWhole(const plat::TextField& field) {
  const QLineEdit* edit = field.edit();
  SCOPED_TRACE(field.Name() + " \"" + field.Text() + "\"");
  EXPECT_TRUE(field.ShowsWholeText());
  EXPECT_GE(QFontInfo(edit->font()).pixelSize(), MinimumPixels(edit));
  // A frame and two pixels of margin each side.
  EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(edit->text()), edit->width() - 6);
  if (!edit->hasFocus()) {
    EXPECT_EQ(edit->cursorPosition(), 0);
  }
}

class FieldFitting : public OpenCalculatorTest<solids::cylinder, win::cylinder> {};

TEST_F(FieldFitting, LongTextsShowWholeFromTheirFirstCharacter) {
  plat::TextField& volume = window->Field("EditField1");
  const QFont design = volume.edit()->font();
  // Results, and conversion results with their units.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"EditField1", "1"},
      {"EditField1", "196.3495408132439"},
      {"EditField1", "37.67999999999999"},
      {"EditField2", "-1234.5678901234567"},
      {"EditField4", "0.5233333333333333 square feet"},
      {"EditField8", "1.7976931348623157e+308 cubic feet"},
  };
  for (const auto& [name, text] : cases) {
    window->Field(name).SetText(text);
    ExpectWhole(window->Field(name));
  }
  // A short text is shown in the field's own font again.
  volume.SetText("2");
  EXPECT_EQ(volume.edit()->font(), design);

  // A text that cannot fit even at the smallest font: cut, with the whole
  // text in the tooltip.
  const std::string longText(200, '7');
  volume.SetText(longText);
  EXPECT_FALSE(volume.ShowsWholeText());
  EXPECT_EQ(QFontInfo(volume.edit()->font()).pixelSize(), MinimumPixels(volume.edit()));
  EXPECT_EQ(volume.edit()->toolTip().toStdString(), longText);
  EXPECT_EQ(volume.edit()->cursorPosition(), 0);
  volume.SetText("5");
  EXPECT_TRUE(volume.edit()->toolTip().isEmpty());
}

TEST_F(FieldFitting, ResultsStillShowTheirFirstDigitsAfterTabbingThroughEveryField) {
  TypeAndCalculate(*window, {{"cylradius", "2.5"}, {"cylheight", "10"}});
  ASSERT_EQ(Text("EditField1"), "196.3495408132439");
  window->activateWindow();
  window->Field("cylradius").edit()->setFocus();
  for (int i = 0; i < 12; ++i) PressKey(*window, Qt::Key_Tab);
  window->Field("cylradius").edit()->setFocus();
  ProcessEvents();
  for (const char* field : {"EditField1", "EditField2"}) ExpectWhole(window->Field(field));
}

TEST_F(FieldFitting, TypingShowsTheFieldsOwnFontAndLeavingFitsAgain) {
  plat::TextField& radius = window->Field("cylradius");
  const QFont design = radius.edit()->font();
  window->activateWindow();
  radius.edit()->setFocus();
  radius.edit()->insert(QStringLiteral("12345.678"));
  EXPECT_EQ(radius.edit()->font(), design);
  window->Field("cylheight").edit()->setFocus();
  ProcessEvents();
  ExpectWhole(radius);
}

// Every value and shape of the Export Data lists can be read in its cell:
// the text at the list's font fits the part of the cell the list shows.
void ExpectCellsWhole(const plat::Listbox& list) {
  const QTableWidget* table = list.table();
  const QRect viewport = table->viewport()->rect();
  for (int row = 0; row < list.ListCount(); ++row)
    for (int column = 0; column < list.ColumnCount(); ++column) {
      const QModelIndex index = table->model()->index(row, column);
      const QRect shown = table->visualRect(index).intersected(viewport);
      const int needed = QFontMetrics(table->font()).horizontalAdvance(QString::fromStdString(list.Cell(row, column)));
      EXPECT_LE(needed + 4, shown.width()) << list.Name() << " row " << row << " \"" << list.Cell(row, column) << "\"";
    }
}

class ExportReadability : public OpenCalculatorTest<solids::Cone, win::Cone> {};

TEST_F(ExportReadability, LongValuesAndTotalsShowWhole) {
  // Volume 37.67999999999999 (with 3.14), then values of seventeen digits.
  for (const auto& [radius, height] : std::vector<std::pair<const char*, const char*>>{
           {"3", "4"}, {"1.2345678", "9.87654321"}, {"123456.789", "987654.321"}, {"0.1", "0.3"}}) {
    TypeAndCalculate(*window, {{"coneradius", radius}, {"coneheight", height}});
    ClickControl(*window, "PushButton2");
  }
  calc::tracker& data = win::tracker();
  ProcessEvents();
  ASSERT_EQ(data.ListBox1().ListCount(), 4);
  ExpectCellsWhole(data.ListBox1());
  ExpectCellsWhole(data.ListBox2());
  for (plat::TextField* total : {&data.EditField2(), &data.EditField4()}) ExpectWhole(*total);
  SavePicture(data, "export_data_long_values");
}

TEST_F(ExportReadability, ExportingLeavesTheFocusInTheExportingWindow) {
  window->activateWindow();
  ProcessEvents();
  TypeAndCalculate(*window, {{"coneradius", "3"}, {"coneheight", "4"}});
  ClickControl(*window, "PushButton2");
  ASSERT_TRUE(win::tracker().isVisible());
  EXPECT_EQ(QApplication::activeWindow(), window);
  // Return calculates in the cone window.
  Type("coneradius", "1");
  Type("coneheight", "3");
  PressReturn(*window);
  EXPECT_EQ(Text("EditField1"), "3.1415926530119025");
  ClickControl(*window, "PushButton2");
  EXPECT_EQ(QApplication::activeWindow(), window);
}

// Changing the conversion tab hides the page the focus was on; the focus
// goes to the page now shown, never to a control elsewhere in the window.
TEST_F(ExportReadability, ChangingTheConversionTabKeepsTheFocusOnThePanel) {
  ClickControl(*window, "DisclosureTriangle1");
  window->activateWindow();
  plat::PopupMenu& popup = window->Ctl<plat::PopupMenu>("convertmenu");
  popup.widget()->setFocus();
  ProcessEvents();
  ASSERT_TRUE(popup.widget()->hasFocus());
  QTabBar* bar = window->Ctl<plat::TabPanel>("TabPanel1").tabBar();
  ClickAt(*window, bar->mapTo(window->Content(), bar->tabRect(1).center()));
  ClickControl(*window, "BevelButton2");
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus, window->Ctl<plat::PopupMenu>("standardmetric").widget());
  EXPECT_FALSE(window->Ctl<plat::CheckBox>("checkbox2").widget()->hasFocus());
}

class BrowserReadability : public OrvaneTest {};

TEST_F(BrowserReadability, LongTopicNamesCanBeReadWhole) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  // A desktop whose list font is larger than this test machine's.
  QFont large = browser.Subset().table()->font();
  large.setPixelSize(15);
  browser.Subset().table()->setFont(large);
  int tipped = 0;
  for (int category = 0; category < browser.Geometrymenu().ListCount(); ++category) {
    browser.Geometrymenu().SetListIndex(category);
    ProcessEvents();
    const QTableWidget* table = browser.Subset().table();
    for (int row = 0; row < browser.Subset().ListCount(); ++row) {
      const QTableWidgetItem* item = table->item(row, 0);
      const int needed = QFontMetrics(table->font()).horizontalAdvance(item->text());
      if (needed + 6 > table->columnWidth(0)) {
        EXPECT_EQ(item->toolTip(), item->text()) << item->text().toStdString();
        ++tipped;
      }
    }
    SavePicture(browser, "browser_category_" + std::to_string(category + 1));
  }
  // "Two Secants Intersect Outside the Circle" among them.
  EXPECT_GE(tipped, 2);
}

TEST_F(BrowserReadability, NoRowLooksChosenBeforeTheUserChoosesOne) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  QTableWidget* list = browser.Geometrymenu().table();
  browser.activateWindow();
  list->setFocus(Qt::TabFocusReason);
  ProcessEvents();
  ASSERT_EQ(browser.Geometrymenu().ListIndex(), -1);
  const QImage focused = list->viewport()->grab().toImage();
  list->clearFocus();
  browser.Go().widget()->setFocus();
  ProcessEvents();
  const QImage unfocused = list->viewport()->grab().toImage();
  EXPECT_EQ(focused, unfocused);
}

TEST_F(BrowserReadability, MessageBoxesAreNamedAfterTheProgram) {
  EXPECT_EQ(QApplication::applicationDisplayName().toStdString(), "Orvane");
}

TEST_F(BrowserReadability, AnAddressThatCannotBeOpenedIsShownToTheUser) {
  plat::SetUrlHook([](const std::string&) { return false; });
  EXPECT_FALSE(plat::ShowURL("https://example.org/orvane"));
  ASSERT_EQ(messages->texts().size(), 1u);
  EXPECT_NE(messages->texts()[0].find("https://example.org/orvane"), std::string::npos);
  // A refused address is not offered.
  messages->clear();
  EXPECT_FALSE(plat::ShowURL("file:///etc/passwd"));
  EXPECT_TRUE(messages->texts().empty());
}

}  // namespace
