#include "topics/circles/sagittawindow.h"

#include <cmath>

#include "calc/design_kit.h"
#include "shell/pictures.h"

namespace circles {

namespace {
using plat::Kind;
using namespace calc;

const plat::Props kAnchored = {{"LockLeft", true}, {"LockTop", true}};
const plat::Props kAnchoredField = {{"FontSize", 0}, {"LockLeft", true}, {"LockTop", true}};

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "sagittawindow",
      plat::FixedWindowProps("Sagitta of an Arc", 646, 308),
      {
          {Kind::Canvas, "Canvas1", "", 23, 12, 299, 248, {}, 0, kAnchored, pictures::sagittalarge},
          {Kind::TextField, "TextField1", "", 241, 170, 64, 22, "Canvas1", 0, kAnchoredField},
          {Kind::TextField, "TextField2", "", 242, 87, 70, 22, "Canvas1", 0, kAnchoredField},
          {Kind::TextField, "TextField4", "", 199, 44, 83, 22, "Canvas1", 0, kAnchoredField},
          {Kind::Canvas, "Canvas2", "", 340, 13, 297, 275, {}, 0, kAnchored, pictures::sagittaformula},
          {Kind::PushButton, "PushButton2", "Calculate", 235, 272, 87, 28, {}, 0,
           {{"Default", true}, {"FontSize", 0}, {"LockLeft", true}, {"LockTop", true}}, nullptr, {"Action"}},
          {Kind::PushButton, "PushButton1", "Reset", 52, 276, 80, 20, {}, 0,
           {{"Default", false}, {"FontSize", 0}, {"LockLeft", true}, {"LockTop", true}}, nullptr, {"Action"}},
      }};
  return design;
}

enum { L, R, S };
constexpr const char* kUnits = " units";

// l^2 = 2rs - s^2, solved for the sagitta (the smaller root) or the
// half-chord. A half-chord longer than the radius, or a sagitta longer than
// the diameter, makes no arc: nothing is written and nothing is said.
const MeasureProblem& Problem() {
  static const MeasureProblem problem = {
      {"TextField2", "TextField1", "TextField4"},
      "",
      {
          {S, "TextField4",
           [](const Measures& m) { return m[R] - std::sqrt(std::pow(m[R], 2) - std::pow(m[L], 2)); }, {}, "",
           kUnits, [](const Measures& m) { return m[L] > m[R]; }},
          {L, "TextField2", [](const Measures& m) { return std::sqrt((2 * m[S]) * m[R] - m[S] * m[S]); }, {}, "",
           kUnits, [](const Measures& m) { return m[S] > 2 * m[R]; }},
      }};
  return problem;
}
}  // namespace

sagittawindow::sagittawindow() : calc::MeasureWindow(Design()) {
  const std::vector<std::string> resetFields = {"TextField1", "TextField2", "TextField4"};
  Handle("PushButton2_Action", [this] { SolveMissingMeasure(Problem()); });
  UseResetButton("PushButton1", resetFields);
  // File > Reset empties the same three fields as the Reset button.
  UseWindowMenu(resetFields);
}

}  // namespace circles

namespace win {
circles::sagittawindow& sagittawindow() { return plat::Implicit<circles::sagittawindow>(); }
}  // namespace win
