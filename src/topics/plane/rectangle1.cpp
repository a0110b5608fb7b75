/*
 * Builds the rectangle window and solves a rectangle from two of its four measures when the other
 * two read as exactly 0. Five pairs are supported; perimeter with area has no case. Calculate
 * packs the four fields into a Measures and walks the Cases table. The first case whose pattern
 * holds either writes the two missing measures or shows its message. The Reset button and the
 * window menu empty the four measure fields, the conversion panel pairs perimeter with area, and
 * export is tied to the area field.
 */
#include "topics/plane/rectangle1.h"

#include <vector>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"

namespace plane {

namespace {
using plat::Kind;
using namespace calc;

// ImageWell1 shows no picture here; its two labels spell out the formulas instead.
const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "rectangle1",
      plat::FixedWindowProps("Rectangle", 659, 177),
      {
          {Kind::Rectangle, "Rectangle2", "", 306, 32, 100, 134, {}, 0, kWhiteFrame},
          {Kind::ImageWell, "ImageWell1", "", 13, 34, 198, 67},
          {Kind::Label, "StaticText4", "Area = (Length)(Width)", 42, 41, 163, 23, "ImageWell1"},
          {Kind::Label, "StaticText6", "Perimeter = 2*(width+length)", 27, 70, 178, 16, "ImageWell1"},
          {Kind::Label, "StaticText1", "Length :", 213, 89, 51, 16},
          {Kind::Label, "StaticText2", "Width :", 266, 6, 43, 16},
          {Kind::TextField, "length4", "", 273, 86, 80, 22},
          {Kind::TextField, "width4", "", 318, 3, 80, 22},
          {Kind::TextField, "EditField2", "", 487, 26, 83, 22},
          {Kind::TextField, "EditField1", "", 487, 63, 83, 22},
          {Kind::Label, "StaticText3", "Area :", 438, 64, 45, 20},
          {Kind::PushButton, "PushButton1", "Calculate", 418, 120, 109, 26, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
          {Kind::Label, "StaticText5", "Perimeter :", 418, 29, 76, 16},
          {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 6, 154, 12, 12, {}, 0, {}, nullptr, {"Action"}},
          {Kind::BevelButton, "BevelButton13", "Reset", 83, 113, 64, 26, {}, 0, kBevel, nullptr, {"Action"}},
          {Kind::TabPanel, "TabPanel1", kConversionTabs, 41, 196, 568, 124},
          {Kind::BevelButton, "BevelButton1", "Convert", 50, 255, 90, 22, "TabPanel1", 1, kBevel, nullptr, {"Action"}},
          {Kind::TextField, "EditField4", "", 398, 242, 191, 22, "TabPanel1", 1, kResult},
          {Kind::Label, "StaticText11", "Area :", 348, 277, 39, 16, "TabPanel1", 1},
          {Kind::TextField, "EditField8", "", 398, 276, 191, 22, "TabPanel1", 1, kResult},
          {Kind::Label, "StaticText22", "Perimeter :", 318, 245, 69, 16, "TabPanel1", 1},
          {Kind::TextField, "EditField12", "", 398, 242, 191, 22, "TabPanel1", 2, kResult},
          {Kind::Label, "StaticText17", "Area :", 348, 277, 43, 16, "TabPanel1", 2},
          {Kind::TextField, "EditField16", "", 398, 276, 191, 22, "TabPanel1", 2, kResult},
          {Kind::BevelButton, "BevelButton9", "Convert", 50, 255, 90, 22, "TabPanel1", 3, kBevel, nullptr, {"Action"}},
          {Kind::TextField, "EditField20", "", 398, 242, 191, 22, "TabPanel1", 3, kResult},
          {Kind::TextField, "EditField24", "", 398, 276, 191, 22, "TabPanel1", 3, kResult},
          {Kind::PopupMenu, "convertmenu", kStandardRows, 148, 257, 132, 20, "TabPanel1", 1},
          {Kind::PopupMenu, "standardmetric", kStandardMetricRows, 148, 257, 132, 20, "TabPanel1", 2},
          {Kind::Label, "StaticText7", "Perimeter :", 318, 244, 73, 18, "TabPanel1", 2},
          {Kind::BevelButton, "BevelButton2", "Convert", 50, 255, 90, 22, "TabPanel1", 2, kBevel, nullptr, {"Action"}},
          {Kind::PopupMenu, "metricstandard", kMetricStandardRows, 148, 256, 130, 22, "TabPanel1", 3},
          {Kind::Label, "StaticText8", "Area :", 348, 277, 43, 16, "TabPanel1", 3},
          {Kind::Label, "StaticText9", "Perimeter :", 318, 244, 72, 18, "TabPanel1", 3},
          {Kind::Separator, "Separator1", "", 27, 178, 608, 4},
          {Kind::Label, "StaticText10", "Formulas", 83, 9, 67, 20},
          {Kind::Label, "StaticText12", "Metric/Standard Conversions", 25, 151, 179, 20},
          {Kind::Label, "StaticText18", "units", 575, 27, 75, 20, {}, 0, kDefaultSize},
          {Kind::Label, "StaticText19", "sq units", 575, 64, 75, 20, {}, 0, kDefaultSize},
          {Kind::PushButton, "PushButton2", "Export Area", 539, 119, 111, 27, {}, 0, kExportButton, nullptr, {"Action"}},
      }};
  return design;
}

// Shown when a derived width, or the area made from it, is not greater than 0.
constexpr const char* kWidthNotPositive = "This will cause the width to be less than or equal to zero.";
constexpr const char* kLengthNotPositive = "This will cause the length to be less than or equal to zero.";

// The four measures as Calculate reads them.
struct Measures {
  double perimeter, area, length, width;
};

// One supported pair of given measures. It holds when both given measures
// are greater than 0 and both missing ones are exactly 0; solve computes the
// two missing measures in the order they are written. A case with a message
// writes them only when both are greater than 0 and shows the message
// otherwise; the case without one always writes.
struct Case {
  bool (*holds)(const Measures&);
  std::vector<Result> (*solve)(const Measures&);
  const char* message;
};

// The zero test is exact. A missing measure must read as 0, and any other value, even a negative
// one, makes the pattern fail.
bool Pattern(double given1, double given2, double missing1, double missing2) {
  return given1 > 0 && given2 > 0 && missing1 == 0 && missing2 == 0;
}

// Each pattern needs a distinct pair of measures to be positive and the other two to be 0, so at
// most one case holds for any input.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Length and width.
      {[](const Measures& m) { return Pattern(m.length, m.width, m.perimeter, m.area); },
       [](const Measures& m) {
         // Both results are positive whenever the pattern holds, which is why this case needs no
         // message.
         const double area = m.length * m.width;
         const double perimeter = 2 * m.length + 2 * m.width;
         return std::vector<Result>{{"EditField1", area}, {"EditField2", perimeter}};
       },
       nullptr},
      // Perimeter and length.
      {[](const Measures& m) { return Pattern(m.perimeter, m.length, m.width, m.area); },
       [](const Measures& m) {
         // Example: perimeter 20 and length 6 give width (20 - 12) / 2 = 4 and area 24. Perimeter
         // 10 and length 6 give width -1, so the message is shown.
         const double width = (m.perimeter - 2 * m.length) / 2;
         const double area = m.length * width;
         return std::vector<Result>{{"width4", width}, {"EditField1", area}};
       },
       kWidthNotPositive},
      // Perimeter and width.
      {[](const Measures& m) { return Pattern(m.perimeter, m.width, m.length, m.area); },
       [](const Measures& m) {
         // Example: perimeter 14 and width 3 give length 4 and area 12.
         const double length = (m.perimeter - 2 * m.width) / 2;
         const double area = length * m.width;
         return std::vector<Result>{{"length4", length}, {"EditField1", area}};
       },
       kLengthNotPositive},
      // Area and width.
      {[](const Measures& m) { return Pattern(m.area, m.width, m.perimeter, m.length); },
       [](const Measures& m) {
         // Example: area 12 and width 3 give length 4 and perimeter 14.
         const double length = m.area / m.width;
         const double perimeter = 2 * length + 2 * m.width;
         return std::vector<Result>{{"EditField2", perimeter}, {"length4", length}};
       },
       kLengthNotPositive},
      // Area and length.
      {[](const Measures& m) { return Pattern(m.area, m.length, m.perimeter, m.width); },
       [](const Measures& m) {
         // Example: area 12 and length 6 give width 2 and perimeter 16.
         const double width = m.area / m.length;
         const double perimeter = 2 * m.length + 2 * width;
         return std::vector<Result>{{"width4", width}, {"EditField2", perimeter}};
       },
       kWidthNotPositive},
  };
  return cases;
}
}  // namespace

rectangle1::rectangle1() : calc::CalculatorWindow(Design()) {
  const std::vector<std::string> resetFields = {"length4", "width4", "EditField1", "EditField2"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseDisclosure(150);
  UseResetButton("BevelButton13", resetFields);
  UseConversionPanel(calc::LengthAreaConversions("EditField2", "EditField1"));
  UsePlaneExport("Rectangle", "EditField1");
  UseWindowMenu(resetFields);
}

// Nothing is cleared: a case writes its two results, or shows its message
// and writes nothing; when no case holds, nothing happens at all.
void rectangle1::Calculate() {
  const double perimeter = plat::CDbl(Field("EditField2").Text());
  const double area = plat::CDbl(Field("EditField1").Text());
  const double length = plat::Val(Field("length4").Text());
  const double width = plat::Val(Field("width4").Text());
  // The Measures fields are filled in their declared order: perimeter, area, length, width.
  const Measures measures{perimeter, area, length, width};
  for (const Case& c : Cases()) {
    if (!c.holds(measures)) continue;
    const std::vector<Result> results = c.solve(measures);
    bool guard = true;
    // The guard stays true only when every result is greater than 0; one value of 0 or below
    // clears it.
    for (const Result& result : results) guard = guard && result.value > 0;
    if (c.message && !guard)
      plat::MsgBox(c.message);
    else
      WriteResults(results);
    // Only the first case that holds is acted on.
    break;
  }
  // The export rule runs after every press, including when no case held.
  ApplyExportRule();
}

}  // namespace plane

namespace win {
plane::rectangle1& rectangle1() { return plat::Implicit<plane::rectangle1>(); }
}  // namespace win
