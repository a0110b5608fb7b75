#include "topics/solids/rectpyramid.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace solids {

namespace {
using plat::Kind;
using namespace calc;

// On this window "StaticText5" is the volume's label, so the panel's second
// page names its area label otherwise.
const SolidPanelNames kPanelNames = {.areaLabel2 = "StaticText3"};

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "rectpyramid",
      plat::FixedWindowProps(" Square Pyramid", 540, 347),
      Controls({
          {
            {Kind::Canvas, "Canvas1", "", 275, 9, 248, 318, {}, 0, {{"AllowFocus", false}}, pictures::squarepyrnew},
            {Kind::TextField, "widthrect", "", 326, 295, 72, 22, "Canvas1"},
            {Kind::TextField, "slantheightpyr", "", 438, 37, 80, 22, "Canvas1"},
            {Kind::TextField, "heightpyr", "", 291, 37, 64, 22, "Canvas1"},
            {Kind::BevelButton, "BevelButton10", "Reset", 464, 295, 54, 20, "Canvas1", 0, kBevel, nullptr, {"Action"}},
            {Kind::Label, "StaticText24", "Width :", 280, 302, 43, 16, "Canvas1"},
            {Kind::Label, "StaticText1", "Height :", 298, 14, 45, 16, "Canvas1"},
            {Kind::Label, "StaticText23", "Slant Height", 438, 12, 72, 19, "Canvas1"},
            {Kind::Line, "Line2", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(434, 147, 472, 57)},
            {Kind::Line, "Line1", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(320, 58, 398, 150)},
            {Kind::ImageWell, "ImageWell1", "", 14, 21, 226, 202, {}, 0, {}, pictures::squarepyrformulas},
            {Kind::TextField, "EditField1", "", 4, 247, 90, 22, {}, 0, kResult},
            {Kind::TextField, "EditField2", "", 4, 296, 90, 22, {}, 0, kResult},
            {Kind::PushButton, "PushButton1", "Calculate", 165, 241, 92, 30, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
            {Kind::Label, "StaticText5", "Volume", 13, 227, 90, 21, {}, 0, kCentred},
            {Kind::Label, "StaticText6", "Surface Area", 1, 271, 115, 23, {}, 0, kCentred},
            {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 7, 326, 12, 12, {}, 0, {}, nullptr, {"Action"}},
            {Kind::TabPanel, "TabPanel1", kConversionTabs, 1, 356, 534, 109},
          },
          // The pages of TabPanel1; the first page's button, pop-up and labels
          // sit a pixel or two above the other pages' rows.
          SolidPanelControls(10, 405, 165, kPanelNames,
                             {{"BevelButton1", 0, -2}, {"StaticText11", 0, -2}, {"StaticText22", 0, -1},
                              {"convertmenu", 0, -2}}),
          {
            {Kind::Separator, "Separator1", "", 7, 345, 516, 4},
            {Kind::Label, "StaticText7", "Formulas", 108, 2, 76, 20},
            {Kind::Label, "StaticText9", "Metric/Standard Conversions", 25, 324, 179, 20},
            {Kind::Label, "StaticText18", "cu units", 102, 247, 67, 20, {}, 0, kDefaultSize},
            {Kind::Label, "StaticText19", "sq units", 102, 296, 58, 20, {}, 0, kDefaultSize},
            {Kind::PushButton, "PushButton2", "Export Data", 159, 292, 104, 28, {}, 0, kExportButton, nullptr, {"Action"}},
          },
      })};
  return design;
}

constexpr double kOneThird = 1.0 / 3.0;  // 0.3333333333333333

double Volume(double w, double h) { return ((kOneThird * w) * w) * h; }
double Area(double w, double s) { return ((w * w) + (w * s)) + (w * s); }

constexpr const char* kSlantNotLonger = "The Slant Height must be larger than the Height";
constexpr const char* kImpossible =
    "The Slant Height is the hypotenuse and must therefore be the longest side. This is an impossible case.";
}  // namespace

rectpyramid::rectpyramid() : calc::CalculatorWindow(Design()) {
  const std::vector<std::string> resetFields = {"slantheightpyr", "heightpyr", "widthrect", "EditField1",
                                                "EditField2"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseSolidMembers("Square Pyramid", resetFields, "BevelButton10", kPanelNames);
}

// Two of height, width and slant height work out the third. A measure is
// given when it reads greater than 0 and missing when it reads exactly 0.
void rectpyramid::Calculate() {
  const auto given = [this](const char* field) { return plat::CDbl(Field(field).Text()) > 0; };
  if (given("heightpyr") && given("widthrect") && given("slantheightpyr")) {
    // The results of the last calculation stay.
    plat::MsgBox("It is only necessary to enter two values to perform the calculation for surface area and volume.");
  } else {
    Field("EditField1").SetText("");
    Field("EditField2").SetText("");
    const double h = plat::CDbl(Field("heightpyr").Text());
    const double w = plat::CDbl(Field("widthrect").Text());
    const double s = plat::CDbl(Field("slantheightpyr").Text());
    if (h > 0 && w == 0 && s > 0)
      FindWidth();
    else if (h > 0 && w > 0 && s == 0)
      FindSlantHeight();
    else if (h == 0 && w > 0 && s > 0)
      FindHeight();
  }
  ApplyExportRule();
}

// The width from the height and the slant height; its results carry no unit.
void rectpyramid::FindWidth() {
  const double h = plat::Val(Field("heightpyr").Text());
  const double s = plat::Val(Field("slantheightpyr").Text());
  if (!(s > h)) {
    plat::MsgBox(kSlantNotLonger);
    for (const char* field : {"widthrect", "EditField1", "EditField2"}) Field(field).SetText("");
    return;
  }
  const double w = std::sqrt((s * s) - (h * h)) * 2;
  // A width lost to rounding is written as 0, without results.
  if (w > 0)
    WriteResults({Measure("widthrect", w), {"EditField2", Area(w, s)}, {"EditField1", Volume(w, h)}});
  else
    WriteResults({Measure("widthrect", w)});
}

void rectpyramid::FindSlantHeight() {
  const double h = plat::CDbl(Field("heightpyr").Text());
  const double w = plat::CDbl(Field("widthrect").Text());
  const double s = std::sqrt(((w / 2) * (w / 2)) + (h * h));
  if (std::isfinite(s) && !(s > h && s > w / 2)) {
    // Rounding lost the smaller square: the slant height stands as worked
    // out, and the pyramid is refused.
    Field("slantheightpyr").SetText(plat::Str(s));
    plat::MsgBox(kImpossible);
    return;
  }
  WriteResults({Measure("slantheightpyr", s), {"EditField2", Area(w, s), " square units"},
                {"EditField1", Volume(w, h), " cubic units"}});
}

void rectpyramid::FindHeight() {
  const double s = plat::CDbl(Field("slantheightpyr").Text());
  const double w = plat::CDbl(Field("widthrect").Text());
  // A slant height below half the base side leaves no pyramid.
  if (s < w / 2) {
    plat::MsgBox(kImpossible);
    return;
  }
  const double h = std::sqrt((s * s) - ((w / 2) * (w / 2)));
  // A slant height of exactly half the side gives the height 0, without results.
  if (h > 0)
    WriteResults({Measure("heightpyr", h), {"EditField2", Area(w, s), " square units"},
                  {"EditField1", Volume(w, h), " cubic units"}});
  else
    WriteResults({Measure("heightpyr", h)});
}

}  // namespace solids

namespace win {
solids::rectpyramid& rectpyramid() { return plat::Implicit<solids::rectpyramid>(); }
}  // namespace win
