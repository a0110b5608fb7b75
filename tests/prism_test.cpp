// The rectangular, triangular and trapezoidal prism windows: their
// calculations with the exact grouping of each formula, the checks of the
// triangle and of the trapezoid's legs and what each message leaves behind,
// the volume-only cases, results too large for a double, the two resets, the
// conversion panel and the export to one Export Data window.
#include <QTabBar>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/tracker.h"
#include "platform/convert.h"
#include "tests/harness.h"
#include "topics/solids/rectprism.h"
#include "topics/solids/trapezoid.h"
#include "topics/solids/triangprism.h"

using namespace testing_support;

namespace {

const std::vector<std::string> kConverted = {"EditField4",  "EditField8",  "EditField12",
                                             "EditField16", "EditField20", "EditField24"};

calc::tracker* ExportData() { return static_cast<calc::tracker*>(plat::FindImplicit("tracker.tracker")); }

// Shows a page of the conversion panel by clicking its tab.
void ClickTab(plat::Window& window, int page) {
  QTabBar* bar = window.Ctl<plat::TabPanel>("TabPanel1").tabBar();
  ClickAt(window, bar->mapTo(window.Content(), bar->tabRect(page).center()));
  ASSERT_EQ(window.Ctl<plat::TabPanel>("TabPanel1").Value(), page);
}

// Clicks the Convert button of a page with the pop-up's current row.
void ConvertOnPage(plat::Window& window, int page) {
  const char* buttons[] = {"BevelButton1", "BevelButton2", "BevelButton9"};
  ClickTab(window, page);
  ClickControl(window, buttons[page]);
}

std::map<std::string, std::string> ConvertedTexts(const calc::CalculatorWindow& window) {
  std::map<std::string, std::string> texts;
  for (const std::string& field : kConverted) texts[field] = window.Field(field).Text();
  return texts;
}

// ------------------------------------------------------------------ rectangular prism

class RectPrism : public OpenCalculatorTest<solids::rectprism, win::rectprism> {
 protected:
  void Calculate(const std::string& l, const std::string& w, const std::string& h) {
    TypeAndCalculate(*prism, {{"rectlength1", l}, {"rectwidth1", w}, {"rectheight1", h}});
  }
  solids::rectprism*& prism = window;
};

// S = 2 x ((l x w + l x h) + w x h), V = (l x w) x h and
// D = sqrt((l x l + w x w) + h x h), worked out apart from the program. With
// the length and height swapped the same grouping gives other last digits,
// so the fields must be read as the measures they name.
TEST_F(RectPrism, CalculateWritesAreaVolumeAndDiagonal) {
  struct Case {
    const char *l, *w, *h;
    const char *area, *volume, *diagonal;
  };
  const Case cases[] = {
      {"2", "3", "4", "52", "24", "5.385164807134504"},
      {"4", "2", "3", "52", "24", "5.385164807134504"},
      {"5.9", "4.6", "2.8", "113.07999999999998", "75.99199999999999", "7.988116173416608"},
      {"2.8", "4.6", "5.9", "113.08", "75.992", "7.988116173416609"},
      {"2 ft", " 3", "4in", "52", "24", "5.385164807134504"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.l) + " / " + c.w + " / " + c.h);
    Calculate(c.l, c.w, c.h);
    EXPECT_EQ(Text("EditField2"), c.area);
    EXPECT_EQ(Text("EditField1"), c.volume);
    EXPECT_EQ(Text("EditField3"), c.diagonal);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }
}

// Each refusal follows a good Calculate, so the emptied results and the
// disabled export button are the refusal's doing.
TEST_F(RectPrism, RefusesAMeasureNotGreaterThanZero) {
  struct Case {
    const char *l, *w, *h;
  };
  const Case cases[] = {
      {"", "3", "4"}, {"2", "", "4"}, {"2", "3", ""}, {"", "", ""},   {"2", "0", "4"},
      {"2", "3", "-1"}, {"-2", "3", "4"}, {"two", "3", "4"}, {"2", "3", "nan"}, {"inf", "3", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.l) + " / " + c.w + " / " + c.h);
    Calculate("2", "3", "4");
    ASSERT_TRUE(ExportEnabled());
    messages->clear();

    Calculate(c.l, c.w, c.h);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{"Not enough information"});
    for (const char* field : {"EditField1", "EditField2", "EditField3"}) EXPECT_EQ(Text(field), "") << field;
    EXPECT_FALSE(ExportEnabled());
    EXPECT_EQ(Text("rectlength1"), c.l);
    EXPECT_EQ(Text("rectwidth1"), c.w);
    EXPECT_EQ(Text("rectheight1"), c.h);
  }
}

// All three results or none: one that a double cannot hold keeps the others
// out too.
TEST_F(RectPrism, ResultsTooLargeForADoubleAreNotShown) {
  struct Case {
    const char *l, *w, *h;
  };
  const Case cases[] = {
      {"1e150", "1e150", "1e10"},  // only the volume overflows
      {"1e200", "1", "1"},         // only the diagonal overflows
      {"1e200", "1e200", "1e200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.l) + " / " + c.w + " / " + c.h);
    Calculate("2", "3", "4");
    messages->clear();

    Calculate(c.l, c.w, c.h);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    for (const char* field : {"EditField1", "EditField2", "EditField3"}) EXPECT_EQ(Text(field), "") << field;
    EXPECT_FALSE(ExportEnabled());
  }
}

// Each page's Convert writes its own two fields from the volume and area,
// never from the diagonal; conversions stay through Calculate and both resets.
TEST_F(RectPrism, EachPageConvertsIntoItsOwnFields) {
  struct Case {
    int page;
    const char *areaField, *volumeField, *area, *volume;
  };
  const Case cases[] = {
      {0, "EditField4", "EditField8", "0.3611111111111111 square feet", "0.013888888888888888 cubic feet"},
      {1, "EditField12", "EditField16", "33550.4 square mm", "393289.53599999996 cubic mm"},
      {2, "EditField20", "EditField24", "0.0805998388 square inches", "0.001464569858273575 cubic inches"},
  };
  Calculate("2", "3", "4");
  ClickControl(*prism, "DisclosureTriangle1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    std::map<std::string, std::string> others = ConvertedTexts(*prism);
    ConvertOnPage(*prism, c.page);
    EXPECT_EQ(Text(c.areaField), c.area);
    EXPECT_EQ(Text(c.volumeField), c.volume);
    others.erase(c.areaField);
    others.erase(c.volumeField);
    for (const auto& [field, text] : others) EXPECT_EQ(Text(field), text) << field;
  }
  const std::map<std::string, std::string> converted = ConvertedTexts(*prism);
  Calculate("5.9", "4.6", "2.8");
  ClickControl(*prism, "BevelButton10");
  Calculate("1", "1", "1");
  EXPECT_TRUE(Choose("FileReset", prism));
  EXPECT_EQ(ConvertedTexts(*prism), converted);
  EXPECT_EQ(prism->Ctl<plat::TabPanel>("TabPanel1").Value(), 2);
  EXPECT_EQ(prism->ContentHeight(), 410);
  EXPECT_TRUE(messages->texts().empty());
}

// Edges of 2e102 give a volume of 8e306: it converts to feet but not to
// cubic millimetres, and it cannot be added to a volume total of 1.79e308.
TEST_F(RectPrism, ConversionsAndExportsThatWouldOverflowAreRefused) {
  Calculate("2e102", "2e102", "2e102");
  ASSERT_EQ(Text("EditField1"), "8e+306");
  ASSERT_EQ(Text("EditField2"), "2.4e+205");
  ClickControl(*prism, "DisclosureTriangle1");
  ConvertOnPage(*prism, 0);
  EXPECT_EQ(Text("EditField8"), "4.62962962962963e+303 cubic feet");
  ConvertOnPage(*prism, 1);
  EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
  EXPECT_EQ(Text("EditField12"), "");
  EXPECT_EQ(Text("EditField16"), "");
  messages->clear();

  ClickControl(*prism, "PushButton2");
  calc::tracker& data = *ExportData();
  data.EditField2().SetText("1.79e308");
  ClickControl(*prism, "PushButton2");
  EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
  EXPECT_EQ(data.ListBox1().ListCount(), 1);
  EXPECT_EQ(data.ListBox2().ListCount(), 1);
  EXPECT_EQ(data.EditField2().Text(), "1.79e308");
  EXPECT_EQ(data.EditField4().Text(), "2.4e+205");
}

// ------------------------------------------------------------------ triangular prism

class TriangPrism : public OpenCalculatorTest<solids::triangprism, win::triangprism> {
 protected:
  // The measures in the figure's terms: base, side 1, side 2, the triangle's
  // height and the prism's height.
  void Calculate(const std::string& b, const std::string& s1, const std::string& s2, const std::string& h,
                 const std::string& H) {
    TypeAndCalculate(*prism, {{"base1", b}, {"base3", s1}, {"base2", s2}, {"heighttr", h}, {"prismheight", H}});
  }
  solids::triangprism*& prism = window;
};

constexpr const char* kNotATriangle = "The sum of two sides of a triangle must be greater than the third side.";
constexpr const char* kHeightTooLong = "The measure of the height cannot exceed that of the sides of the triangle";

// V = ((0.5 x b) x h) x H and A = (b x h) + (((b + s2) + s1) x H). Side 1
// and side 2 swapped change the area's last digits. A height equal to a side
// passes, and so do sides whose decimal sum lies just above the third.
TEST_F(TriangPrism, CalculateWritesVolumeAndArea) {
  struct Case {
    const char *b, *s1, *s2, *h, *H;
    const char *volume, *area;
  };
  const Case cases[] = {
      {"3", "4", "5", "4", "10", "60", "132"},
      {"7.9", "7.2", "7.1", "1.2", "5.9", "27.966000000000005", "140.45999999999998"},
      {"7.9", "7.1", "7.2", "1.2", "5.9", "27.966000000000005", "140.46"},
      {"0.2", "0.6", "0.4", "0.1", "1", "0.010000000000000002", "1.2200000000000002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.b) + " / " + c.s1 + " / " + c.s2 + " / " + c.h + " / " + c.H);
    Calculate(c.b, c.s1, c.s2, c.h, c.H);
    EXPECT_EQ(Text("EditField1"), c.volume);
    EXPECT_EQ(Text("EditField2"), c.area);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }
}

// Each check's message comes while the area still stands in its field; the
// area goes once the box is dismissed, the volume stays and keeps the export
// button enabled, even in a window where it was never enabled before.
TEST_F(TriangPrism, ChecksWithdrawOnlyTheAreaAfterTheirMessages) {
  struct Case {
    const char *b, *s1, *s2, *h, *H;
    std::vector<std::string> messages;
    std::vector<std::string> areaWhileShown;
    const char* volume;
  };
  const Case cases[] = {
      {"3", "7", "4", "1", "2", {kNotATriangle}, {"31"}, "3"},  // side 1 = b + side 2
      {"10", "2", "3", "4", "1", {kNotATriangle, kHeightTooLong}, {"55", ""}, "20"},
      {"6", "5", "5", "5.5", "2", {kHeightTooLong}, {"65"}, "33"},
      {"1e308", "1", "1", "1", "1", {calc::kTooLarge, kNotATriangle}, {"", ""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.b) + " / " + c.s1 + " / " + c.s2 + " / " + c.h + " / " + c.H);
    Reopen();
    messages->LookAt([this] { return Text("EditField2"); });
    Calculate(c.b, c.s1, c.s2, c.h, c.H);
    messages->LookAt(nullptr);
    EXPECT_EQ(messages->texts(), c.messages);
    EXPECT_EQ(messages->looks(), c.areaWhileShown);
    EXPECT_EQ(Text("EditField1"), c.volume);
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_EQ(ExportEnabled(), std::string(c.volume) != "");
    messages->clear();
  }
}

// With a side empty, 0 or negative only the volume is found, with its unit
// words, and no side is checked. Convert and Export read its leading number.
TEST_F(TriangPrism, VolumeOnlyCaseConvertsAndExportsItsLeadingNumber) {
  const std::pair<const char*, const char*> sides[] = {{"", ""}, {"-1", "5"}, {"4", "0"}, {"100", "x"}};
  for (const auto& [s1, s2] : sides) {
    SCOPED_TRACE(std::string(s1) + " / " + s2);
    Calculate("3", s1, s2, "4", "10");
    EXPECT_EQ(Text("EditField1"), "60 cubic units");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }

  ClickControl(*prism, "DisclosureTriangle1");
  ConvertOnPage(*prism, 0);
  EXPECT_EQ(Text("EditField8"), "0.034722222222222224 cubic feet");
  EXPECT_EQ(Text("EditField4"), "0 square feet");

  ClickControl(*prism, "PushButton2");
  calc::tracker& data = *ExportData();
  ASSERT_EQ(data.ListBox1().ListCount(), 1);
  EXPECT_EQ(data.ListBox1().Cell(0, 0), "Triangular Prism");
  EXPECT_EQ(data.ListBox1().Cell(0, 1), "60");
  EXPECT_EQ(data.ListBox2().Cell(0, 1), "0");
  EXPECT_EQ(data.EditField2().Text(), "60");
}

TEST_F(TriangPrism, RefusesWithoutBaseOrEitherHeight) {
  struct Case {
    const char *b, *h, *H;
  };
  const Case cases[] = {
      {"", "4", "10"}, {"3", "", "10"}, {"3", "4", ""}, {"0", "4", "10"},
      {"3", "-4", "10"}, {"3", "4", "0"}, {"-3", "4", "10"}, {"abc", "4", "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.b) + " / " + c.h + " / " + c.H);
    Calculate("3", "4", "5", "4", "10");
    ASSERT_TRUE(ExportEnabled());
    messages->clear();

    Calculate(c.b, "4", "5", c.h, c.H);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{"Not enough information"});
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_FALSE(ExportEnabled());
    EXPECT_EQ(Text("base1"), c.b);
    EXPECT_EQ(Text("heighttr"), c.h);
    EXPECT_EQ(Text("prismheight"), c.H);
  }
}

TEST_F(TriangPrism, ResultsTooLargeForADoubleAreNotShown) {
  struct Case {
    const char *b, *s1, *s2, *h, *H;
  };
  const Case cases[] = {
      {"1e200", "1e200", "1e200", "1e200", "1"},  // both overflow, the triangle is sound
      {"1e200", "", "", "1e200", "1"},            // the volume alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.b) + " / " + c.s1);
    Calculate("3", "4", "5", "4", "10");
    messages->clear();

    Calculate(c.b, c.s1, c.s2, c.h, c.H);
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_FALSE(ExportEnabled());
  }
}

// ------------------------------------------------------------------ trapezoidal prism

class TrapezoidPrism : public OpenCalculatorTest<solids::trapezoid, win::trapezoid> {
 protected:
  void Calculate(const std::string& l1, const std::string& l2, const std::string& b1, const std::string& b2,
                 const std::string& h, const std::string& H) {
    TypeAndCalculate(*prism, {{"leg1", l1}, {"leg2", l2}, {"base1", b1}, {"base2", b2}, {"trapheight", h},
                              {"prismheight", H}});
  }
  solids::trapezoid*& prism = window;
};

constexpr const char* kLegsTooShort = "The height of the base cannot exceed that of the legs.";
constexpr const char* kNotPositive = "Please enter positive values greater than zero.";

// S = ((b1 + b2) x h) + ((((l1 + l2) + b1) + b2) x H) and
// V = ((0.5 x (b1 + b2)) x h) x H; other groupings give 543.54 and 674.52 for
// the first row. A height equal to a leg passes.
TEST_F(TrapezoidPrism, CalculateWritesVolumeAndArea) {
  struct Case {
    const char *l1, *l2, *b1, *b2, *h, *H;
    const char *volume, *area;
  };
  const Case cases[] = {
      {"8.5", "5.9", "5.2", "11.3", "5.6", "14.6", "674.5199999999999", "543.5400000000001"},
      {"5", "5", "4", "10", "4", "10", "280", "296"},
      {"4", "5", "4", "7", "4", "10", "220", "244"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.l1) + " / " + c.l2 + " / " + c.b1 + " / " + c.b2 + " / " + c.h + " / " + c.H);
    Calculate(c.l1, c.l2, c.b1, c.b2, c.h, c.H);
    EXPECT_EQ(Text("EditField1"), c.volume);
    EXPECT_EQ(Text("EditField2"), c.area);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }
}

// The area stands while the message is up and goes once it is dismissed; the
// volume stays and enables the export button of a fresh window.
TEST_F(TrapezoidPrism, LegShorterThanTheHeightWithdrawsOnlyTheArea) {
  messages->LookAt([this] { return Text("EditField2"); });
  Calculate("3", "5", "4", "10", "4", "10");
  messages->LookAt(nullptr);
  EXPECT_EQ(messages->texts(), std::vector<std::string>{kLegsTooShort});
  EXPECT_EQ(messages->looks(), std::vector<std::string>{"276"});
  EXPECT_EQ(Text("EditField1"), "280");
  EXPECT_EQ(Text("EditField2"), "");
  EXPECT_TRUE(ExportEnabled());
}

// Without both legs only the volume is found, with its unit words and full
// stop, and a leg that is given is not compared with the height.
TEST_F(TrapezoidPrism, WithoutBothLegsGivesTheVolumeAlone) {
  const std::pair<const char*, const char*> legs[] = {{"", ""}, {"1", ""}, {"-2", "5"}, {"0", "1"}};
  for (const auto& [l1, l2] : legs) {
    SCOPED_TRACE(std::string(l1) + " / " + l2);
    Calculate(l1, l2, "4", "10", "4", "10");
    EXPECT_EQ(Text("EditField1"), "280 cubic units.");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }

  ClickControl(*prism, "DisclosureTriangle1");
  ConvertOnPage(*prism, 0);
  EXPECT_EQ(Text("EditField8"), "0.16203703703703703 cubic feet");
  EXPECT_EQ(Text("EditField4"), "0 square feet");
  ClickControl(*prism, "PushButton2");
  calc::tracker& data = *ExportData();
  EXPECT_EQ(data.ListBox1().Cell(0, 0), "Trapezoidal Prism");
  EXPECT_EQ(data.ListBox1().Cell(0, 1), "280");
  EXPECT_EQ(data.ListBox2().Cell(0, 1), "0");
}

// A volume too long for its field, written with " cubic units.", shows
// rounded: its number agrees with the volume to three digits or more, with
// its exponent, and is followed by nothing, the whole unit word with its
// full stop, or the word's start and "…"; never a number cut short.
TEST_F(TrapezoidPrism, AVolumeWithItsFullStopIsRoundedNotCut) {
  const std::string unit = " cubic units.";
  for (const char* H : {"12476321007.9285", "6.720271286428571e19"}) {
    SCOPED_TRACE(H);
    Calculate("", "", "4", "10", "4", H);
    const std::string exact = Text("EditField1");
    ASSERT_EQ(exact.substr(exact.size() - unit.size()), unit);
    const double volume = plat::Val(exact);
    const plat::TextField& field = prism->Field("EditField1");
    const std::string shown = field.ShownText();
    SCOPED_TRACE(exact + " shows " + shown);
    EXPECT_FALSE(field.ShowsWholeText());
    const size_t n = plat::LeadingNumberLength(shown);
    ASSERT_GT(n, 0u);
    EXPECT_NEAR(plat::Val(shown.substr(0, n)) / volume, 1, 0.005);
    const std::string after = shown.substr(n);
    const std::string ellipsis = "\xe2\x80\xa6";
    if (after.empty() || after == unit) continue;
    ASSERT_GT(after.size(), ellipsis.size() + 3);
    ASSERT_EQ(after.substr(after.size() - ellipsis.size()), ellipsis);
    const std::string start = after.substr(0, after.size() - ellipsis.size());
    EXPECT_EQ(unit.substr(0, start.size()), start);
  }
}

// Each of the bases and heights empty, 0 or negative, after a good Calculate.
TEST_F(TrapezoidPrism, RefusesABaseOrHeightNotGreaterThanZero) {
  for (const char* field : {"base1", "base2", "trapheight", "prismheight"}) {
    for (const char* text : {"", "0", "-1"}) {
      SCOPED_TRACE(std::string(field) + " \"" + text + "\"");
      Calculate("5", "5", "4", "10", "4", "10");
      ASSERT_TRUE(ExportEnabled());
      messages->clear();

      Type(field, text);
      ClickCalculate(*prism);
      EXPECT_EQ(messages->texts(), std::vector<std::string>{kNotPositive});
      EXPECT_EQ(Text("EditField1"), "");
      EXPECT_EQ(Text("EditField2"), "");
      EXPECT_FALSE(ExportEnabled());
      EXPECT_EQ(Text(field), text);
      EXPECT_EQ(Text("leg1"), "5");
    }
  }
}

// Results a double cannot hold are not shown, with the shared sentence in
// place of any other; the legs test does not run on them.
TEST_F(TrapezoidPrism, ResultsTooLargeForADoubleAreNotShown) {
  struct Case {
    const char *l1, *l2;
  };
  const Case cases[] = {{"1e200", "1e200"}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.l1);
    Calculate("5", "5", "4", "10", "4", "10");
    messages->clear();

    Calculate(c.l1, c.l2, "1e200", "1e200", "1e200", "1e200");
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_FALSE(ExportEnabled());
  }

  // A volume of 8e306 converts to feet but not to cubic millimetres.
  Calculate("", "", "2e102", "2e102", "2e102", "2e102");
  ASSERT_EQ(Text("EditField1"), "8e+306 cubic units.");
  messages->clear();
  ClickControl(*prism, "DisclosureTriangle1");
  ConvertOnPage(*prism, 1);
  EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
  EXPECT_EQ(Text("EditField12"), "");
  EXPECT_EQ(Text("EditField16"), "");
}

// The keyboard goes through the figure's fields in the order they are made,
// not in the order of their captions.
TEST_F(TrapezoidPrism, TabGoesThroughTheFiguresFieldsInCreationOrder) {
  const std::vector<std::string> order = {"base2", "trapheight", "leg2", "base1", "leg1", "prismheight"};
  prism->Field(order.front()).widget()->setFocus();
  std::vector<std::string> visited = {order.front()};
  for (size_t i = 1; i < order.size(); ++i) {
    PressKey(*prism, Qt::Key_Tab);
    visited.push_back(prism->focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(visited, order);
}

// ------------------------------------------------------------------ every prism

// What the prism windows share, each with its own fields, heights and shape name.
struct PrismWindow {
  const char* name;
  std::function<calc::CalculatorWindow&()> open;
  std::vector<Input> measures;  // a calculation that passes every check
  std::vector<std::string> resetFields;
  int closedHeight;
  int controls;
  const char* volume;  // what the measures give
};

const std::vector<PrismWindow>& Prisms() {
  static const std::vector<PrismWindow> prisms = {
      {"Rectangular Prism",
       [] { return std::ref<calc::CalculatorWindow>(win::rectprism()); },
       {{"rectlength1", "2"}, {"rectwidth1", "3"}, {"rectheight1", "4"}},
       {"rectheight1", "rectlength1", "rectwidth1", "EditField1", "EditField2", "EditField3"},
       260,
       39,
       "24"},
      {"Triangular Prism",
       [] { return std::ref<calc::CalculatorWindow>(win::triangprism()); },
       {{"base1", "3"}, {"base3", "4"}, {"base2", "5"}, {"heighttr", "4"}, {"prismheight", "10"}},
       {"base1", "base2", "base3", "prismheight", "heighttr", "EditField1", "EditField2"},
       376,
       48,
       "60"},
      {"Trapezoidal Prism",
       [] { return std::ref<calc::CalculatorWindow>(win::trapezoid()); },
       {{"leg1", "5"}, {"leg2", "5"}, {"base1", "4"}, {"base2", "10"}, {"trapheight", "4"}, {"prismheight", "10"}},
       {"prismheight", "base1", "base2", "leg1", "leg2", "trapheight", "EditField1", "EditField2"},
       266,
       51,
       "280"},
  };
  return prisms;
}

class EveryPrism : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }
  static calc::CalculatorWindow& Open(const PrismWindow& prism) {
    calc::CalculatorWindow& window = prism.open();
    window.Show();
    ProcessEvents();
    return window;
  }
};

// The Reset button empties the fields and disables the export button; File >
// Reset empties the same fields and leaves the button enabled, so a later
// export adds rows of 0. Neither touches the converted results.
TEST_F(EveryPrism, ResetButtonAndFileResetDifferOnlyInTheExportButton) {
  for (const PrismWindow& prism : Prisms()) {
    for (bool button : {true, false}) {
      SCOPED_TRACE(std::string(prism.name) + (button ? ": Reset button" : ": File > Reset"));
      plat::CloseAllWindows();
      calc::CalculatorWindow& window = Open(prism);
      TypeAndCalculate(window, prism.measures);
      ClickControl(window, "DisclosureTriangle1");
      ConvertOnPage(window, 0);
      const std::map<std::string, std::string> converted = ConvertedTexts(window);
      ASSERT_NE(converted.at("EditField8"), "");

      if (button)
        ClickControl(window, "BevelButton10");
      else
        ASSERT_TRUE(Choose("FileReset", &window));
      for (const std::string& field : prism.resetFields) EXPECT_EQ(window.Field(field).Text(), "") << field;
      EXPECT_EQ(ConvertedTexts(window), converted);
      EXPECT_EQ(ExportEnabled(window), !button);
      EXPECT_EQ(window.ContentHeight(), prism.closedHeight + 150);
      EXPECT_TRUE(messages->texts().empty());

      if (!button) {
        ClickControl(window, "PushButton2");
        calc::tracker& data = *ExportData();
        EXPECT_EQ(data.ListBox1().Cell(0, 1), "0");
        EXPECT_EQ(data.ListBox2().Cell(0, 1), "0");
        EXPECT_EQ(data.EditField2().Text(), "0");
      }
    }
  }
}

// Each Convert button reads its own page's pop-up, whichever rows the other
// pages show, and writes its own page's fields.
TEST_F(EveryPrism, EachConvertButtonReadsItsOwnPagesPopUp) {
  struct Page {
    const char* popup;
    int row;
    const char *areaField, *areaSuffix, *volumeField, *volumeSuffix;
  };
  const Page pages[] = {
      {"convertmenu", 3, "EditField4", " square miles", "EditField8", " cubic miles"},
      {"standardmetric", 1, "EditField12", " square cm", "EditField16", " cubic cm"},
      {"metricstandard", 2, "EditField20", " square feet", "EditField24", " cubic feet"},
  };
  auto endsWith = [](const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  for (const PrismWindow& prism : Prisms()) {
    SCOPED_TRACE(prism.name);
    calc::CalculatorWindow& window = Open(prism);
    TypeAndCalculate(window, prism.measures);
    ClickControl(window, "DisclosureTriangle1");
    for (const Page& page : pages) window.Ctl<plat::PopupMenu>(page.popup).SetSelectedRowIndex(page.row);
    for (int p = 0; p < 3; ++p) {
      ConvertOnPage(window, p);
      EXPECT_TRUE(endsWith(window.Field(pages[p].areaField).Text(), pages[p].areaSuffix)) << p;
      EXPECT_TRUE(endsWith(window.Field(pages[p].volumeField).Text(), pages[p].volumeSuffix)) << p;
    }
    EXPECT_TRUE(messages->texts().empty());
  }
}

// The windows export into the one Export Data window, each row under its
// own shape name, and the totals add up across them.
TEST_F(EveryPrism, ExportIntoOneExportDataWindow) {
  for (const PrismWindow& prism : Prisms()) {
    calc::CalculatorWindow& window = Open(prism);
    TypeAndCalculate(window, prism.measures);
    ClickControl(window, "PushButton2");
    ClickControl(window, "PushButton2");
  }
  calc::tracker& data = *ExportData();
  const std::vector<std::vector<std::string>> volumes = {
      {"Rectangular Prism", "24"}, {"Rectangular Prism", "24"}, {"Triangular Prism", "60"},
      {"Triangular Prism", "60"},  {"Trapezoidal Prism", "280"}, {"Trapezoidal Prism", "280"}};
  const std::vector<std::vector<std::string>> areas = {
      {"Rectangular Prism", "52"}, {"Rectangular Prism", "52"}, {"Triangular Prism", "132"},
      {"Triangular Prism", "132"}, {"Trapezoidal Prism", "296"}, {"Trapezoidal Prism", "296"}};
  ASSERT_EQ(data.ListBox1().ListCount(), 6);
  ASSERT_EQ(data.ListBox2().ListCount(), 6);
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ((std::vector<std::string>{data.ListBox1().Cell(row, 0), data.ListBox1().Cell(row, 1)}), volumes[row]);
    EXPECT_EQ((std::vector<std::string>{data.ListBox2().Cell(row, 0), data.ListBox2().Cell(row, 1)}), areas[row]);
  }
  EXPECT_EQ(data.EditField2().Text(), "728");
  EXPECT_EQ(data.EditField4().Text(), "960");
  EXPECT_TRUE(messages->texts().empty());
}

// The disclosure toggle grows each window by 150 pixels and back; Return in
// a field calculates; asking again gives the same window, closing it a fresh
// one at its first height.
TEST_F(EveryPrism, DisclosureAndAFreshWindowAfterClosing) {
  for (const PrismWindow& prism : Prisms()) {
    SCOPED_TRACE(prism.name);
    calc::CalculatorWindow* window = &Open(prism);
    EXPECT_EQ(window->Title(), prism.name);
    EXPECT_EQ(static_cast<int>(window->Controls().size()), prism.controls);
    EXPECT_FALSE(window->IsEventImplemented("Open"));
    EXPECT_TRUE(window->IsEventImplemented("EnableMenuItems"));
    for (int height : {prism.closedHeight + 150, prism.closedHeight, prism.closedHeight + 150}) {
      ClickControl(*window, "DisclosureTriangle1");
      EXPECT_EQ(window->ContentHeight(), height);
    }
    for (const auto& [field, text] : prism.measures) window->Field(field).SetText(text);
    window->Field(prism.measures.front().first).widget()->setFocus();
    PressReturn(*window);
    ConvertOnPage(*window, 1);
    EXPECT_EQ(&prism.open(), window);
    EXPECT_EQ(window->Field("EditField1").Text(), prism.volume);

    ASSERT_TRUE(Choose("closewindow", window));
    ProcessEvents();
    window = &Open(prism);
    EXPECT_EQ(window->ContentHeight(), prism.closedHeight);
    for (const std::string& field : prism.resetFields) EXPECT_EQ(window->Field(field).Text(), "") << field;
    for (const auto& [field, text] : ConvertedTexts(*window)) EXPECT_EQ(text, "") << field;
    EXPECT_FALSE(ExportEnabled(*window));
    EXPECT_EQ(window->Ctl<plat::TabPanel>("TabPanel1").Value(), 0);
    window->Close();
    ProcessEvents();
  }
}

// Pictures for a person to look at, closed and disclosed; every clickable
// control must be reachable by a click at its centre.
TEST_F(EveryPrism, Pictures) {
  for (const PrismWindow& prism : Prisms()) {
    SCOPED_TRACE(prism.name);
    calc::CalculatorWindow& window = Open(prism);
    const std::string stem = window.ClassName();
    TypeAndCalculate(window, prism.measures);
    SavePicture(window, stem + "_closed");
    for (const std::string& problem : window.HitTestProblems()) ADD_FAILURE() << problem;
    ClickControl(window, "DisclosureTriangle1");
    for (int page = 0; page < 3; ++page) {
      ConvertOnPage(window, page);
      for (const std::string& problem : window.HitTestProblems()) ADD_FAILURE() << page << ": " << problem;
    }
    SavePicture(window, stem + "_disclosed");
  }
}

}  // namespace
