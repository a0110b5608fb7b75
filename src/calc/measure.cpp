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

bool MeasureWindow::Show(const std::string& field, double value) {
  if (!std::isfinite(value)) return false;
  Field(field).SetText(plat::Str(value));
  return true;
}

bool MeasureWindow::Solve(const std::string& field, double value, SolveOrder order,
                          const std::vector<Refusal>& refusals) {
  if (order != SolveOrder::TestInPlace) Field(field).SetText("");
  if (order == SolveOrder::WriteFirst) Show(field, value);
  bool refused = false;
  for (const Refusal& refusal : refusals) {
    if (!refusal.holds()) continue;
    refused = true;
    for (const std::string& message : refusal.messages) plat::MsgBox(message);
    Field(field).SetText("");
    if (order != SolveOrder::WriteFirst) break;
  }
  if (refused) return false;
  return WriteResults({{field, value}});
}

}  // namespace calc
