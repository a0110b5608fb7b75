/*
 * Runs the right-triangle solver window. Solve first tests the five fields for excess or
 * contradictory entries; if none holds, it empties the formula list and runs a fixed chain in
 * which each ratio method is followed by anglesolver and pythagsolve. Every method writes at most
 * one field through Fill, which lists its rule and records in tooLarge_ any value too large for a
 * double, reported once after the chain.
 */
#include "topics/triangles/trianglesolve.h"

#include <cmath>

#include "calc/design_kit.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"
#include "topics/triangles/sides.h"

namespace triangles {

namespace {
using plat::Kind;
using namespace calc;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "trianglesolve",
      plat::FixedWindowProps("Right Triangle Solver", 385, 341),
      {
          {Kind::Canvas, "Canvas1", "", 10, 11, 365, 316, {}, 0, {{"AllowFocus", false}}, pictures::pythimage},
          {Kind::Listbox, "ListBox1", "", 208, 39, 157, 100, "Canvas1", 0, {{"Enabled", false}}},
          {Kind::TextField, "b1", "", 156, 304, 80, 22, "Canvas1"},
          {Kind::TextField, "angle2", "", 277, 270, 50, 22, "Canvas1"},
          {Kind::TextField, "c1", "", 170, 150, 80, 22, "Canvas1"},
          {Kind::TextField, "a1", "", 10, 150, 80, 22, "Canvas1"},
          {Kind::TextField, "angle1", "", 47, 71, 49, 23, "Canvas1"},
          {Kind::Label, "Text11", "Formulas Used", 248, 18, 89, 20, "Canvas1"},
          {Kind::PushButton, "PushButton1", "Solve", 118, 39, 69, 20, "Canvas1", 0, {{"Default", true}}, nullptr,
           {"Action"}},
          {Kind::BevelButton, "BevelButton1", "Reset", 277, 173, 60, 22, "Canvas1", 0, kBevel, nullptr, {"Action"}},
      }};
  return design;
}

// The rule names Fill adds to ListBox1, one row per measure written.
const char* const kPythagorean = "Pythagorean Theorem";
const char* const kSine = "Sine Ratio";
const char* const kCosine = "Cosine Ratio";
const char* const kTangent = "Tangent Ratio";
const char* const kTriangleSum = "Triangle Sum";

// Reads a field's number with plat::Val, where Solve and anglesolver use plat::CDbl.
double Read(const calc::CalculatorWindow& window, const char* field) { return plat::Val(window.Field(field).Text()); }
}  // namespace

trianglesolve::trianglesolve() : calc::CalculatorWindow(Design()) {
  const std::vector<std::string> resetFields = {"a1", "b1", "c1", "angle1", "angle2"};
  Handle("PushButton1_Action", [this] { Solve(); });
  // Both resets empty the formula list after the fields.
  const auto emptyList = [this] { ListBox1().DeleteAllRows(); };
  UseResetButton("BevelButton1", resetFields, emptyList);
  UseWindowMenu(resetFields, emptyList);
}

void trianglesolve::Solve() {
  // Validation reads every operand afresh; a case's conditions stop at the
  // first that fails, and only the first case that holds acts.
  auto in = [this](const char* field) { return plat::CDbl(Field(field).Text()); };
  bool tooMuch = false, hypotenuseShort = false, anglesDisagree = false;
  // Three sides already fix the triangle, so nothing is left to solve; e.g. a1 = 3, b1 = 4, c1 = 5
  // stops here.
  if (in("a1") > 0 && in("b1") > 0 && in("c1") > 0)
    tooMuch = true;
  else if (in("angle1") + in("angle2") > 90 && in("angle2") > 0 && in("angle1") > 0)
    anglesDisagree = true;
  else if (in("angle1") + in("angle2") < 90 && in("angle2") > 0 && in("angle1") > 0)
    anglesDisagree = true;
  else if ((in("a1") > 0 && in("angle1") > 0 && in("b1") > 0) || (in("a1") > 0 && in("angle2") > 0 && in("b1") > 0) ||
           (in("a1") > 0 && in("angle1") > 0 && in("c1") > 0) || (in("a1") > 0 && in("angle2") > 0 && in("c1") > 0) ||
           (in("b1") > 0 && in("angle1") > 0 && in("c1") > 0) || (in("b1") > 0 && in("angle2") > 0 && in("c1") > 0))
    tooMuch = true;
  else if ((in("c1") > 0 && in("c1") <= in("a1")) || (in("c1") > 0 && in("c1") <= in("b1")))
    hypotenuseShort = true;
  else {
    // Clearing the list and tooLarge_ first makes both describe only this pass.
    ListBox1().DeleteAllRows();
    tooLarge_ = false;
    // Each ratio method reads its fields when it starts, so the angle-sum and Pythagorean steps
    // between them fill what the last ratio made possible. E.g. a1 = 3, c1 = 5: sinesolver writes
    // angle2 = asin(0.6) ≈ 36.87, then anglesolver writes angle1 = 180 − (90 + 36.87) ≈ 53.13.
    anglesolver();
    pythagsolve();
    sinesolver();
    anglesolver();
    pythagsolve();
    cosinesolver();
    anglesolver();
    pythagsolve();
    tangentsolver();
    anglesolver();
    pythagsolve();
    // One box for the whole pass, however many methods met an overflow.
    if (tooLarge_) plat::MsgBox(calc::kTooLarge);
  }
  if (tooMuch) plat::MsgBox("You have provided too much information.");
  // Checked after every branch, so this box can follow another one, e.g. after too much
  // information.
  if (in("angle1") >= 90 || in("angle2") >= 90)
    plat::MsgBox("The measure of the angles cannot be greater than or equal to 90 degrees.");
  if (hypotenuseShort) plat::MsgBox("The hypotenuse must be the longest side.");
  if (anglesDisagree) plat::MsgBox("You only need to enter one angle.");
}

bool trianglesolve::Fill(const std::string& field, double value, const char* rule) {
  if (std::isinf(value)) tooLarge_ = true;
  // Infinities and NaN both stop here, so a NaN, e.g. from std::asin of a ratio above 1, is left
  // out without a box.
  if (!std::isfinite(value)) return false;
  Field(field).SetText(plat::Str(value));
  ListBox1().AddRow(rule);
  return true;
}

void trianglesolve::pythagsolve() {
  const MissingSide side = SolveMissingSide(*this);
  if (!side.field || !side.right) return;
  // Past the test, a side that is not a finite number came from squares too
  // large for a double.
  if (!std::isfinite(side.value)) tooLarge_ = true;
  Fill(side.field, side.value, kPythagorean);
}

void trianglesolve::TestThenWrite(const char* field, double value, bool rejected, const char* rule) {
  Field(field).SetText("");
  if (!rejected) Fill(field, value, rule);
}

void trianglesolve::WriteThenTest(const char* field, double value, bool rejected, const char* rule) {
  Field(field).SetText("");
  // Fill has already written and listed the value, so a rejected result is taken out again;
  // deleting every row also drops the rules that earlier methods of the pass listed, though their
  // fields keep their values.
  if (Fill(field, value, rule) && !rejected) return;
  Field(field).SetText("");
  ListBox1().DeleteAllRows();
}

void trianglesolve::sinesolver() {
  const double a = Read(*this, "a1"), c = Read(*this, "c1"), s = Read(*this, "angle2");
  // a1 is opposite angle2 and c1 is the hypotenuse: e.g. a1 = 3, c1 = 5 gives angle2 ≈ 36.87.
  if (s == 0 && a > 0 && c > 0) {
    const double d = kRadiansToDegrees * std::asin(a / c);
    WriteThenTest("angle2", d, d < 0 || d >= 90, kSine);
  } else if (s > 0 && a == 0 && c > 0) {
    // E.g. angle2 = 30, c1 = 10 gives a1 = sin 30° · 10 = 5.
    const double leg = std::sin(kDegreesToRadians * s) * c;
    WriteThenTest("a1", leg, leg < 0 || s >= 90, kSine);
  } else if (s > 0 && a > 0 && c == 0) {
    // E.g. a1 = 5, angle2 = 30 gives c1 = 10.
    const double hyp = a / std::sin(kDegreesToRadians * s);
    WriteThenTest("c1", hyp, hyp < 0 || s >= 90, kSine);
  }
}

void trianglesolve::cosinesolver() {
  const double a = Read(*this, "a1"), c = Read(*this, "c1"), k = Read(*this, "angle1");
  // Here a1 is adjacent to angle1: e.g. a1 = 3, c1 = 5 gives angle1 = acos(0.6) ≈ 53.13.
  if (k == 0 && a > 0 && c > 0) {
    const double d = kRadiansToDegrees * std::acos(a / c);
    TestThenWrite("angle1", d, d < 0 || d >= 90, kCosine);
  } else if (k > 0 && a == 0 && c > 0) {
    const double leg = std::cos(kDegreesToRadians * k) * c;
    TestThenWrite("a1", leg, leg < 0 || k >= 90, kCosine);
  } else if (k > 0 && a > 0 && c == 0) {
    const double hyp = a / std::cos(kDegreesToRadians * k);
    TestThenWrite("c1", hyp, hyp < 0 || k >= 90, kCosine);
  }
}

void trianglesolve::tangentsolver() {
  const double b = Read(*this, "b1"), a = Read(*this, "a1"), k = Read(*this, "angle1");
  // b1 is opposite angle1 and a1 adjacent: e.g. b1 = 4, a1 = 3 gives angle1 = atan(4/3) ≈ 53.13.
  if (k == 0 && b > 0 && a > 0) {
    const double d = kRadiansToDegrees * std::atan(b / a);
    TestThenWrite("angle1", d, d < 0 || d >= 90, kTangent);
  } else if (k > 0 && b == 0 && a > 0) {
    const double leg = std::tan(kDegreesToRadians * k) * a;
    TestThenWrite("b1", leg, leg < 0 || k >= 90, kTangent);
  } else if (k > 0 && b > 0 && a == 0) {
    // E.g. angle1 = 45, b1 = 2 gives a1 = 2 / tan 45° ≈ 2.
    const double leg = b / std::tan(kDegreesToRadians * k);
    TestThenWrite("a1", leg, leg < 0 || k >= 90, kTangent);
  }
}

void trianglesolve::anglesolver() {
  const double p = plat::CDbl(Field("angle1").Text());
  double q = plat::CDbl(Field("angle2").Text());
  // The acute angles sum to 90, so one gives the other, e.g. angle1 = 53.13 gives angle2 = 36.87;
  // once the first test has filled angle2, p is non-zero, so the second cannot also fire.
  if (p > 0 && p < 90 && q == 0) {
    q = 180 - (90 + p);
    Fill("angle2", q, kTriangleSum);
  }
  if (q > 0 && q < 90 && p == 0) Fill("angle1", 180 - (90 + q), kTriangleSum);
}

}  // namespace triangles

namespace win {
triangles::trianglesolve& trianglesolve() { return plat::Implicit<triangles::trianglesolve>(); }
}  // namespace win
