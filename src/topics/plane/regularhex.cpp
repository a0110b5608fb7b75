#include "topics/plane/regularhex.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace plane {

namespace {
using plat::Kind;
using namespace calc;

constexpr const char* kApothemTip =
    "The apothem is the distance from the center point of the regular polygon to the midpoint of one of the sides.";

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "regularhex",
      plat::FixedWindowProps("Regular Polygon", 739, 244),
      Controls({
          {
              {Kind::Rectangle, "Rectangle1", "", 15, 100, 297, 105, {}, 0, kWhiteFrame},
              {Kind::TextField, "side", "", 153, 123, 142, 22, "Rectangle1"},
              {Kind::Label, "StaticText1", "Number of Sides:", 22, 125, 114, 19, "Rectangle1"},
              {Kind::TextField, "EditField2", "", 153, 161, 142, 22, "Rectangle1"},
              {Kind::Label, "StaticText2", "Measure of a side :", 22, 164, 124, 19, "Rectangle1"},
              {Kind::TextField, "EditField3", "", 523, 213, 211, 22, {}, 0, kResult},
              {Kind::PushButton, "PushButton1", "Calculate", 582, 14, 121, 43, {}, 0, {{"Default", true}}, nullptr,
               {"Action"}},
              {Kind::Label, "StaticText3", "Area :", 467, 215, 52, 19},
              {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 1, 220, 12, 12, {}, 0, {}, nullptr, {"Action"}},
              {Kind::TextField, "EditField1", "", 521, 78, 211, 22, {}, 0, kResult},
              {Kind::Label, "StaticText16", "Sum of the Interior Angles:", 337, 78, 190, 21},
              {Kind::Label, "StaticText17", "Measure of One of the Angles:", 322, 112, 190, 20},
              {Kind::TextField, "EditField4", "", 521, 112, 211, 21, {}, 0, kResult},
              {Kind::TextField, "EditField9", "", 521, 149, 211, 22, {}, 0, kResult},
              {Kind::Label, "StaticText18", "Measure of the Apothem :", 343, 149, 169, 20, {}, 0,
               {{"Tooltip", kApothemTip}}},
              {Kind::TextField, "EditField10", "", 523, 181, 211, 22, {}, 0, kResult},
              {Kind::Label, "StaticText19", "Number of Diagonals :", 365, 182, 147, 21},
              {Kind::BevelButton, "BevelButton13", "Reset", 235, 215, 60, 22, {}, 0, kBevel, nullptr, {"Action"}},
              {Kind::TabPanel, "TabPanel1", kConversionTabs, 109, 267, 504, 124},
          },
          AreaPanelControls(118, 326, kConvertButtons, {"StaticText11", "StaticText4", "StaticText8"}, 166),
          {
              {Kind::Separator, "Separator1", "", 35, 249, 683, 11},
              {Kind::Label, "StaticText9", "Metric/Standard Conversions", 25, 217, 179, 20},
              {Kind::Label, "StaticText20", "Input", 22, 81, 100, 20, {}, 0, kDefaultSize},
              {Kind::PushButton, "PushButton2", "Export Area", 330, 212, 106, 23, {}, 0, kExportButton, nullptr,
               {"Action"}},
          },
      }),
      pictures::poly};
  return design;
}

// The number of diagonals of a polygon of n sides, n(n - 3)/2, as exact
// decimal digits while n is a whole number below 2^63, where the product fits
// in 128 bits; "" beyond, where the count is written rounded from its double.
std::string DiagonalDigits(double n) {
  if (!(n >= 3 && n < 9223372036854775808.0)) return {};
  const auto sides = static_cast<unsigned __int128>(static_cast<std::uint64_t>(n));
  unsigned __int128 count = sides * (sides - 3) / 2;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(count % 10)));
    count /= 10;
  } while (count != 0);
  return digits;
}

constexpr const char* kRefusal =
    "The value for the number of sides should be greater than or equal to 3.  "
    "The value for the measure of the side should be greater than zero";
}  // namespace

regularhex::regularhex() : calc::CalculatorWindow(Design()) {
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseAreaFigure("Regular Poygon", "EditField3", "BevelButton13",
                {"EditField2", "side", "EditField1", "EditField4", "EditField3", "EditField10", "EditField9"});
}

// The count is rounded and written back into its field before the test, so
// the field shows the count that was used or refused.
void regularhex::Calculate() {
  for (const char* field : {"EditField1", "EditField3", "EditField4", "EditField9", "EditField10"})
    Field(field).SetText("");
  const double n = plat::Round(plat::Val(Field("side").Text()));
  const double s = plat::Val(Field("EditField2").Text());
  Field("side").SetText(plat::Str(n));
  if (s <= 0 || n < 3) {
    plat::MsgBox(kRefusal);
  } else {
    const double sum = 180 * (n - 2);
    const double angle = sum / n;
    // Half the interior angle in radians, by way of the stored pi.
    const double half = angle / 2;
    const double r = kStoredPi / (180 / half);
    const double apothem = std::tan(r) * (s / 2);
    // The count as a double: not finite where n(n - 3) is too large for a
    // double, and the count rounded at 2^63 sides and beyond.
    const double diagonals = (n * (n - 3)) / 2;
    const double area = (0.5 * apothem) * (s * n);
    WriteResults({{"EditField1", sum, " degrees"},
                  {"EditField4", angle, " degrees"},
                  {"EditField9", apothem, " units"},
                  {"EditField10", diagonals, "", DiagonalDigits(n)},
                  {"EditField3", area, " square units"}});
  }
  ApplyExportRule();
}

}  // namespace plane

namespace win {
plane::regularhex& regularhex() { return plat::Implicit<plane::regularhex>(); }
}  // namespace win
