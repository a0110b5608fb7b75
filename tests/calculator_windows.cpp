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
      {"rectpyramid", &Open<win::rectpyramid>},
      {"rpyramid", &Open<win::rpyramid>},
      {"torus1", &Open<win::torus1>},
      {"frustum1", &Open<win::frustum1>},
      {"circle1", &Open<win::circle1>},
      {"rectangle1", &Open<win::rectangle1>},
  };
  return windows;
}

}  // namespace testing_support
