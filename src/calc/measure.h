#pragma once
// Calculator windows whose measures each live in one editable field that is
// input and result at once: the user types the known measures, leaves the
// missing one empty, and Calculate solves into that field.
#include <functional>
#include <string>
#include <vector>

#include "calc/calculator.h"

namespace calc {

// Degrees to radians and back, both resting on the stored pi.
inline constexpr double kDegreesToRadians = 0.01745329251673279;
inline constexpr double kRadiansToDegrees = 57.29577952362178;

// A test that refuses a solved value, and the sentences it then shows, one
// message box each, in order.
struct Refusal {
  std::function<bool()> holds;
  std::vector<std::string> messages;
};

// When a solved value meets its tests.
enum class SolveOrder {
  // The field is emptied and the value written at once; it stands in the
  // field while a refusal's boxes are up, and the field is emptied after
  // them. Every test that holds shows its sentences.
  WriteFirst,
  // The field is emptied and the tests run; the value is written only when
  // none holds, so a refused field stays empty. The first test that holds
  // shows its sentences.
  TestFirst,
  // The field keeps what it shows while the tests run; the value is written
  // when none holds, else the first test that holds shows its sentences and
  // the field is emptied after them.
  TestInPlace,
};

struct MeasureProblem;

class MeasureWindow : public CalculatorWindow {
 public:
  using CalculatorWindow::CalculatorWindow;
  using CalculatorWindow::Show;  // showing the window, beside showing a value below

 protected:
  // Calculate (`PushButton1`) runs `calculate`; the Reset button and the
  // File-menu Reset empty `resetFields`, in that order.
  void UseCalculateAndResets(std::function<void()> calculate, const std::string& resetButton,
                             const std::vector<std::string>& resetFields);

  // The number a measure field reads (empty or no number reads 0).
  double Read(const std::string& field) const;
  // A measure is given when its field reads greater than 0, missing when it
  // reads exactly 0; a negative reading is neither.
  bool Given(const std::string& field) const { return Read(field) > 0; }
  bool Missing(const std::string& field) const { return Read(field) == 0; }

  // Writes a value into a field at once, when it is a finite number; a value
  // that is not is never shown. Returns whether it was written.
  bool Show(const std::string& field, double value, const std::string& suffix = "");

  // Solves `value` into `field` in the given order. A value that is not a
  // finite number is never written: when no test refuses it, it came from
  // numbers too large for a double and the shared sentence says so in place
  // of a result. Returns whether the value was written and stays.
  bool Solve(const std::string& field, double value, SolveOrder order, const std::vector<Refusal>& refusals,
             const std::string& suffix = "");

  // Reads the problem's fields once each and solves the one case that
  // applies (see MeasureProblem).
  void SolveMissingMeasure(const MeasureProblem& problem);
};

// The measures of one press, read once each in the problem's order.
using Measures = std::vector<double>;

// One way to solve the missing measure: it applies when measure `missing`
// reads exactly 0 and every other one is greater than 0. Its value is
// written first; when `refuses` holds for it, or `impossible` for the inputs
// (a figure that cannot exist, however large the numbers), `sentence` shows
// (none: silence) and the field is emptied.
struct MeasureCase {
  size_t missing;
  std::string field;
  std::function<double(const Measures&)> solve;
  std::function<bool(double)> refuses = {};
  std::string sentence = {};
  std::string suffix = {};
  std::function<bool(const Measures&)> impossible = {};
};

// Windows that solve one missing measure of several from the rest: with
// every measure given, `allGiven` shows (none: silence); otherwise the first
// case that applies is solved; input that fits no case changes nothing.
struct MeasureProblem {
  std::vector<std::string> fields;
  std::string allGiven;
  std::vector<MeasureCase> cases;
};

// The root of x * x + linear * x + q = 0 taken by the quadratic formula: the
// one with +sqrt when it is greater than 0, else the one with -sqrt.
double UnitQuadraticRoot(double linear, double q);

}  // namespace calc
