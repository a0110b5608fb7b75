#include "topics/coordinate/distance_window.h"

#include <cmath>
#include <utility>

#include "platform/convert.h"

namespace coordinate {

DistanceWindow::DistanceWindow(const plat::WindowDesign& design, std::vector<std::string> inputs, std::string result)
    : calc::CalculatorWindow(design), inputs_(std::move(inputs)), result_(std::move(result)) {
  std::vector<std::string> resetFields = inputs_;
  resetFields.push_back(result_);
  Handle("PushButton1_Action", [this] { Calculate(); });
  UseResetButton("BevelButton1", resetFields);
  UseWindowMenu(resetFields);
}

void DistanceWindow::Calculate() {
  Field(result_).SetText("");
  std::vector<double> values;
  for (const std::string& input : inputs_) values.push_back(plat::Val(Field(input).Text()));
  // Each difference is second point minus first and its square a product;
  // the squares are added axis by axis from the left, and the root is taken
  // of the plain sum: ((dx*dx + dy*dy) + dz*dz), not rescaled.
  const size_t axes = values.size() / 2;
  double sum = 0;
  for (size_t i = 0; i < axes; ++i) {
    const double d = values[axes + i] - values[i];
    sum = i == 0 ? d * d : sum + d * d;
  }
  WriteResults({{result_, std::sqrt(sum), " units"}});
}

}  // namespace coordinate
