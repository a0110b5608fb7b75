/*
 * Wires a measure window's Calculate and resets, reads measure fields as numbers, and solves a
 * missing measure into its field. SolveMissingMeasure reads every field once and picks the first
 * case whose missing measure reads 0 while the rest read above 0. It computes the value and hands
 * it to Solve with WriteFirst. Solve runs the refusals and, when none holds, passes the value to
 * WriteResults, which refuses values that are not finite numbers with the shared sentence.
 */
#include "calc/measure.h"

#include <cmath>
#include <utility>

#include "platform/convert.h"
#include "platform/services.h"

namespace calc {

void MeasureWindow::UseCalculateAndResets(std::function<void()> calculate, const std::string& resetButton,
                                          const std::vector<std::string>& resetFields) {
  Handle("PushButton1_Action", std::move(calculate));
  UseResetButton(resetButton, resetFields);
  UseWindowMenu(resetFields);
}

double MeasureWindow::Read(const std::string& field) const { return plat::Val(Field(field).Text()); }

bool MeasureWindow::Show(const std::string& field, double value, const std::string& suffix) {
  if (!std::isfinite(value)) return false;
  Field(field).SetText(plat::Str(value) + suffix);
  return true;
}

bool MeasureWindow::Solve(const std::string& field, double value, SolveOrder order,
                          const std::vector<Refusal>& refusals, const std::string& suffix) {
  // Only TestInPlace leaves the field's current text while the tests run.
  if (order != SolveOrder::TestInPlace) Field(field).SetText("");
  // Show skips a value that is not finite, so in that case the field stays empty while the boxes
  // are up.
  if (order == SolveOrder::WriteFirst) Show(field, value, suffix);
  bool refused = false;
  for (const Refusal& refusal : refusals) {
    if (!refusal.holds()) continue;
    refused = true;
    for (const std::string& message : refusal.messages) plat::MsgBox(message);
    Field(field).SetText("");
    // WriteFirst goes on through every refusal so each one that holds shows its sentences. The
    // other orders stop at the first.
    if (order != SolveOrder::WriteFirst) break;
  }
  if (refused) return false;
  // In WriteFirst the value has already been written once and is written again here.
  return WriteResults({{field, value, suffix}});
}

void MeasureWindow::SolveMissingMeasure(const MeasureProblem& problem) {
  Measures values;
  for (const std::string& field : problem.fields) values.push_back(Read(field));
  bool allGiven = true;
  // Each measure must read above 0. With no fields at all this counts as all given.
  for (double value : values) allGiven = allGiven && value > 0;
  if (allGiven) {
    if (!problem.allGiven.empty()) plat::MsgBox(problem.allGiven);
    return;
  }
  for (const MeasureCase& c : problem.cases) {
    bool applies = true;
    for (size_t i = 0; i < values.size(); ++i)
      applies = applies && (i == c.missing ? values[i] == 0 : values[i] > 0);
    if (!applies) continue;
    const double value = c.solve(values);
    const Refusal refusal = {
        [&] { return (c.refuses && c.refuses(value)) || (c.impossible && c.impossible(values)); },
        c.sentence.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sentence}};
    Solve(c.field, value, SolveOrder::WriteFirst, {refusal}, c.suffix);
    return;
  }
}

double UnitQuadraticRoot(double linear, double q) {
  const double disc = linear * linear - 4 * q;
  // For linear -5 and q 6, disc is 1 and first is (5 + 1) / 2 = 3, which is returned. A negative
  // disc gives NaN roots, which the writers refuse.
  const double first = (-linear + std::sqrt(disc)) / 2;
  if (first > 0) return first;
  return (-linear - std::sqrt(disc)) / 2;
}

}  // namespace calc
