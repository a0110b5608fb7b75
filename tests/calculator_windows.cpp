/*
 * Builds one fixed table that pairs each calculator window's class name with a function returning
 * that window, and offers lookup, opening and name listing over it. The table is built on the
 * first call and shared by the three other functions. Lookup scans it in order and throws
 * std::logic_error for a name not listed. ShowCalculatorWindow goes through that lookup, then
 * shows and activates the window before returning it.
 */
#include "tests/calculator_windows.h"

#include <stdexcept>

#include "tests/harness.h"
#include "topics/topics.h"

namespace testing_support {

namespace {
// Wraps each win:: accessor as a function of exactly type plat::Window& (), so its address fits
// CalculatorEntry::open whatever the accessor itself returns.
template <auto accessor>
plat::Window& Open() {
  return accessor();
}
}  // namespace

const std::vector<CalculatorEntry>& AllCalculatorWindows() {
  // Built once as a function-local static; this order is the order CalculatorClassNames returns.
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
      {"triangle", &Open<win::triangle>},
      {"trapezoid7", &Open<win::trapezoid7>},
      {"regularhex", &Open<win::regularhex>},
      {"hero", &Open<win::hero>},
      {"distance2d", &Open<win::distance2d>},
      {"midpoint", &Open<win::midpoint>},
      {"slope", &Open<win::slope>},
      {"distance3d", &Open<win::distance3d>},
      {"triangle3060", &Open<win::triangle3060>},
      {"special45", &Open<win::special45>},
      {"pyth", &Open<win::pyth>},
      {"trianglesolve", &Open<win::trianglesolve>},
      {"rotation", &Open<win::rotation>},
      {"Translate", &Open<win::Translate>},
      {"Dilate", &Open<win::Dilate>},
      {"translateimage", &Open<win::translateimage>},
      {"dilatediagram", &Open<win::dilatediagram>},
      {"sin1", &Open<win::sin1>},
      {"cos1", &Open<win::cos1>},
      {"tan1", &Open<win::tan1>},
      {"lawofsines", &Open<win::lawofsines>},
      {"lawofcosines", &Open<win::lawofcosines>},
      {"secantsegment", &Open<win::secantsegment>},
      {"segmentarc", &Open<win::segmentarc>},
      {"tangentoutside", &Open<win::tangentoutside>},
      {"sagittawindow", &Open<win::sagittawindow>},
      {"inscribed1", &Open<win::inscribed1>},
      {"inside", &Open<win::inside>},
      {"outsidesecants", &Open<win::outsidesecants>},
      {"arclengthwin", &Open<win::arclengthwin>},
      {"Reflect", &Open<win::Reflect>},
      {"rectprism", &Open<win::rectprism>},
      {"triangprism", &Open<win::triangprism>},
      {"trapezoid", &Open<win::trapezoid>},
  };
  return windows;
}

const CalculatorEntry& CalculatorWindowEntry(const std::string& className) {
  // Matching is exact and case-sensitive, so "Sphere" is not found though "sphere" is; with a
  // duplicate name the first entry wins.
  for (const CalculatorEntry& entry : AllCalculatorWindows())
    if (entry.className == className) return entry;
  throw std::logic_error("no calculator window " + className);
}

plat::Window& ShowCalculatorWindow(const std::string& className) {
  // For an unknown name the lookup throws here, before any window is opened.
  plat::Window& window = CalculatorWindowEntry(className).open();
  window.Show();
  window.activateWindow();
  ProcessEvents();
  return window;
}

std::vector<std::string> CalculatorClassNames() {
  std::vector<std::string> names;
  for (const CalculatorEntry& entry : AllCalculatorWindows()) names.push_back(entry.className);
  return names;
}

}  // namespace testing_support
