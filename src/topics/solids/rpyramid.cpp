#include "topics/solids/rpyramid.h"

#include <array>
#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace solids {

namespace {
using plat::Kind;
using namespace calc;

// This window's Convert buttons are BevelButton2 on the first page and
// BevelButton3 on the second, and its second page's area label StaticText8.
const SolidPanelNames kPanelNames = {
    .button1 = "BevelButton2", .button2 = "BevelButton3", .areaLabel2 = "StaticText8"};

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "rpyramid",
      plat::FixedWindowProps("Rectangular Pyramid", 560, 342),
      Controls({
          {
            {Kind::Canvas, "Canvas1", "", 295, 9, 249, 320, {}, 0, {{"AllowFocus", false}}, pictures::rectpyrnew},
            {Kind::TextField, "length1", "", 362, 295, 60, 22, "Canvas1"},
            {Kind::TextField, "width1", "", 480, 267, 60, 22, "Canvas1"},
            {Kind::TextField, "slantheight2", "", 464, 45, 60, 22, "Canvas1"},
            {Kind::TextField, "slantheight1", "", 340, 45, 60, 22, "Canvas1"},
            {Kind::TextField, "height1", "", 295, 117, 60, 22, "Canvas1"},
            {Kind::Line, "Line1", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(409, 164, 362, 68)},
            {Kind::Label, "StaticText31", "Height", 304, 95, 56, 20, "Canvas1"},
            {Kind::BevelButton, "BevelButton10", "Reset", 485, 127, 55, 22, "Canvas1", 0, kBevel, nullptr, {"Action"}},
            {Kind::Label, "StaticText1", "Length :", 304, 298, 51, 21, "Canvas1"},
            {Kind::Label, "StaticText3", "Slant Height 1", 325, 24, 97, 20, "Canvas1"},
            {Kind::Line, "Line2", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(454, 151, 488, 68)},
            {Kind::Line, "Line3", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(322, 144, 320, 265)},
            {Kind::Line, "Line4", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(309, 265, 331, 266)},
            {Kind::Line, "Line5", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(321, 19, 320, 91)},
            {Kind::Line, "Line6", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(309, 19, 334, 19)},
            {Kind::ImageWell, "ImageWell1", "", 3, 25, 274, 184, {}, 0, {}, pictures::rectpyramidformulas},
            {Kind::PushButton, "PushButton1", "Calculate", 189, 228, 101, 29, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
            {Kind::Label, "StaticText6", "Surface Area", 12, 272, 100, 20, {}, 0, kCentred},
            {Kind::TextField, "EditField2", "", 12, 293, 105, 22, {}, 0, kResult},
            {Kind::TextField, "EditField1", "", 12, 238, 105, 22, {}, 0, kResult},
            {Kind::Label, "StaticText7", "Volume", 31, 215, 70, 21, {}, 0, kCentred},
            {Kind::TabPanel, "TabPanel1", kConversionTabs, 7, 355, 540, 124},
          },
          SolidPanelControls(16, 414, 165, kPanelNames),  // the pages of TabPanel1
          {
            {Kind::Separator, "Separator1", "", 3, 346, 549, 1},
            {Kind::DisclosureTriangle, "DisclosureTriangle1", "", 10, 327, 12, 12, {}, 0, {}, nullptr, {"Action"}},
            {Kind::Label, "StaticText9", "Formulas", 116, 4, 100, 20},
            {Kind::Label, "StaticText10", "Metric/Standard Conversions", 31, 324, 179, 20},
            {Kind::Label, "StaticText18", "cu units", 122, 238, 64, 20, {}, 0, kDefaultSize},
            {Kind::Label, "StaticText19", "sq units", 124, 294, 62, 20, {}, 0, kDefaultSize},
            {Kind::PushButton, "PushButton2", "Export Data", 187, 277, 103, 29, {}, 0, kExportButton, nullptr, {"Action"}},
            // Window labels over the canvas, above the tops of their fields.
            {Kind::Label, "StaticText2", "Width", 495, 252, 50, 20},
            {Kind::Label, "StaticText4", "Slant Height 2", 454, 24, 98, 25},
          },
      })};
  return design;
}

// ---------------------------------------------------------------- the solver

// The five measures, then the volume and the surface area.
enum Value { L, W, H, S1, S2, V, A, kValues };
using Values = std::array<double, kValues>;
const char* const kFields[kValues] = {"length1", "width1", "height1", "slantheight1", "slantheight2",
                                      "EditField1", "EditField2"};

constexpr double kOneThird = 1.0 / 3.0;  // 0.3333333333333333

constexpr const char* kCannotExist = "This rectangular pyramid cannot exist.";
constexpr const char* kSlantBelowHeight = "The slant height must be larger than the height.";
constexpr const char* kNotFound = "The volume and surface area cannot be found for this case.";

// The arithmetic of one solve. It notes a product too large for a double and
// the first root of a negative number, so the case can say why it cannot
// answer instead of showing a value that is not a number.
struct Arithmetic {
  bool overflow = false;
  int negativeRoot = -1;  // the step whose root was of a negative number
  int step = 0;

  double Mul(double a, double b) {
    const double product = a * b;
    if (std::isinf(product)) overflow = true;
    return product;
  }
  double Root(double radicand) {
    if (radicand < 0 && negativeRoot < 0) negativeRoot = step;
    return std::sqrt(radicand);
  }
};

using Formula = double (*)(Arithmetic&, const Values&);

// The formulas, in exactly this order of operations; k is multiplied in
// first and the volume never divided by 3.
double F1(Arithmetic& a, const Values& m) { return a.Mul(a.Mul(a.Mul(kOneThird, m[L]), m[W]), m[H]); }
double F2(Arithmetic& a, const Values& m) { return (a.Mul(m[L], m[W]) + a.Mul(m[L], m[S1])) + a.Mul(m[W], m[S2]); }
double F3(Arithmetic& a, const Values& m) { return a.Root(a.Mul(m[W] / 2, m[W] / 2) + a.Mul(m[H], m[H])); }
double F4(Arithmetic& a, const Values& m) { return a.Root(a.Mul(m[L] / 2, m[L] / 2) + a.Mul(m[H], m[H])); }
double F5(Arithmetic& a, const Values& m) { return a.Root(a.Mul(m[S1], m[S1]) - a.Mul(m[W] / 2, m[W] / 2)); }
double F6(Arithmetic& a, const Values& m) { return a.Root(a.Mul(m[S2], m[S2]) - a.Mul(m[L] / 2, m[L] / 2)); }
double F7(Arithmetic& a, const Values& m) { return a.Mul(2, a.Root(a.Mul(m[S1], m[S1]) - a.Mul(m[H], m[H]))); }
double F8(Arithmetic& a, const Values& m) { return a.Mul(2, a.Root(a.Mul(m[S2], m[S2]) - a.Mul(m[H], m[H]))); }

// One value a case works out, into its field in this order, and the sentence
// that refuses the pyramid when the step's root is of a negative number.
struct Step {
  Value value;
  Formula formula;
  const char* impossible = nullptr;
};

// A test on the values that refuses the case: its sentence, shown after the
// listed fields are emptied. A case without a sentence has no test; one
// without a test always refuses.
struct Check {
  bool (*fires)(const Values&) = nullptr;  // null: always
  const char* sentence = nullptr;
  std::vector<Value> cleared = {};
};

struct Case {
  const char* pattern;  // L W H S1 S2: '+' given (greater than 0), '0' missing (exactly 0)
  std::vector<Step> steps;
  Check check = {};
  bool (*guard)(const Values&) = nullptr;  // refuses with kCannotExist before any step
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"+++00", {{V, F1}, {S1, F3}, {S2, F4}, {A, F2}}},
      {"++0+0", {{H, F5, kCannotExist}, {V, F1}, {S2, F4}, {A, F2}}},
      {"++00+", {{H, F6, kCannotExist}, {V, F1}, {S1, F3}, {A, F2}}},
      {"00+++",
       {{W, F7}, {L, F8}, {V, F1}, {A, F2}},
       {[](const Values& m) { return m[H] > m[S1] || m[H] > m[S2]; },
        "The values for the slant heights must be larger than the height.",
        {L, W, V, A}}},
      {"+0+0+", {}, {nullptr, kNotFound, {V, A}}},
      {"0+++0", {}, {nullptr, kNotFound, {A, V}}},
      {"+0++0",
       {{S2, F4}, {W, F7}, {V, F1}, {A, F2}},
       {[](const Values& m) { return m[H] > m[S1]; }, kSlantBelowHeight, {W, S2, V, A}}},
      {"0++0+",
       {{S1, F3}, {L, F8}, {V, F1}, {A, F2}},
       {[](const Values& m) { return m[H] > m[S2]; }, kSlantBelowHeight, {L, S1, V, A}}},
      {"+00++",
       {{H, F6}, {W, F7}, {V, F1}, {A, F2}},
       {[](const Values& m) { return m[H] > m[S1] || m[H] > m[S2]; },
        "This is an impossible case. The height would be larger than the slant height.",
        {W, H, V, A}},
       [](const Values& m) { return !(((m[S2] * m[S2]) - ((m[L] / 2) * (m[L] / 2))) > 0); }},
      {"0+0++", {{H, F5, kCannotExist}, {L, F8, kSlantBelowHeight}, {V, F1}, {A, F2}}},
      {"+++++", {},
       {nullptr, "It is only necessary to enter three values to calculate the volume and surface area.", {V, A}}},
  };
  return cases;
}

bool Matches(const char* pattern, const Values& m) {
  for (int i = 0; i < 5; ++i) {
    if (pattern[i] == '+' ? !(m[i] > 0) : !(m[i] == 0)) return false;
  }
  return true;
}
}  // namespace

rpyramid::rpyramid() : calc::CalculatorWindow(Design()) {
  const std::vector<std::string> resetFields = {"height1", "slantheight1", "slantheight2", "width1",
                                                "length1", "EditField1", "EditField2"};
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseSolidMembers("Rectangular Pyramid", resetFields, "BevelButton10", kPanelNames);
}

// Three measures that fix the pyramid work out the other two, the volume and
// the surface area. Every value is worked out before any is written.
void rpyramid::Calculate() {
  Field("EditField1").SetText("");
  Field("EditField2").SetText("");
  Values m{};
  for (Value measure : {H, W, L, S1, S2}) m[measure] = plat::CDbl(Field(kFields[measure]).Text());

  const auto clear = [this](const std::vector<Value>& values) {
    for (Value value : values) Field(kFields[value]).SetText("");
  };
  const auto solve = [&](const Case& c) {
    Arithmetic arithmetic;
    std::vector<Result> writes;
    for (const Step& step : c.steps) {
      m[step.value] = step.formula(arithmetic, m);
      writes.push_back({kFields[step.value], m[step.value]});
      ++arithmetic.step;
    }
    bool tooLarge = arithmetic.overflow;
    for (const Result& write : writes) tooLarge |= std::isinf(write.value);
    // Huge numbers of a real pyramid are too large, never impossible.
    if (tooLarge) {
      WriteResults(writes);  // refuses the values that are not finite
    } else if (c.guard && c.guard(m)) {
      plat::MsgBox(kCannotExist);
    } else if (c.check.sentence && (!c.check.fires || c.check.fires(m))) {
      clear(c.check.cleared);
      plat::MsgBox(c.check.sentence);
    } else if (arithmetic.negativeRoot >= 0) {
      for (const Result& write : writes) Field(write.field).SetText("");
      const char* sentence = c.steps[arithmetic.negativeRoot].impossible;
      plat::MsgBox(sentence ? sentence : kCannotExist);
    } else {
      WriteResults(writes);
    }
  };

  bool matched = false;
  for (const Case& c : Cases()) {
    if (!Matches(c.pattern, m)) continue;
    matched = true;
    solve(c);
    break;
  }
  if (!matched && (m[W] < 0 || m[S1] < 0 || m[S2] < 0 || m[L] < 0 || m[H] < 0))
    plat::MsgBox("The values entered must be greater than zero.");
  ApplyExportRule();
}

}  // namespace solids

namespace win {
solids::rpyramid& rpyramid() { return plat::Implicit<solids::rpyramid>(); }
}  // namespace win
