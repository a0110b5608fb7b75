#include "tests/calculator_windows.h"

#include "topics/topics.h"

namespace testing_support {

namespace {
template <auto accessor>
plat::Window& Open() {
  return accessor();
}
}  // namespace

const std::vector<CalculatorEntry>& AllCalculatorWindows() {
  static const std::vector<CalculatorEntry> windows = {
      {"Cone", &Open<win::Cone>},
      {"cylinder", &Open<win::cylinder>},
      {"sphere", &Open<win::sphere>},
      {"circle1", &Open<win::circle1>},
      {"rectangle1", &Open<win::rectangle1>},
      {"triangle", &Open<win::triangle>},
      {"trapezoid7", &Open<win::trapezoid7>},
      {"regularhex", &Open<win::regularhex>},
      {"hero", &Open<win::hero>},
  };
  return windows;
}

}  // namespace testing_support
