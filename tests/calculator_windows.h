#pragma once
// Every calculator window the program has, for the tests that run over all
// of them (robustness, hit-testing, menus). A new window joins by being
// listed in calculator_windows.cpp.
#include <string>
#include <vector>

#include "platform/window.h"

namespace testing_support {

struct CalculatorEntry {
  std::string className;
  plat::Window& (*open)();  // the implicit-instance accessor
};

const std::vector<CalculatorEntry>& AllCalculatorWindows();
// The entry of the window class so named; throws for a name not listed.
const CalculatorEntry& CalculatorWindowEntry(const std::string& className);
// Opens the window class so named, shows it in front and lets Qt settle.
plat::Window& ShowCalculatorWindow(const std::string& className);
// The class names of every calculator window, for tests run once per window.
std::vector<std::string> CalculatorClassNames();

}  // namespace testing_support
