#pragma once
// The Pythagorean step shared by the Pythagorean theorem window and the
// right-triangle solver: with legs in a1 and b1 and the hypotenuse in c1,
// the one missing side from the other two.
#include "calc/calculator.h"

namespace triangles {

struct MissingSide {
  const char* field = nullptr;  // the side solved; null when no case applies
  double value = 0;             // its computed length
  bool right = false;           // both legs stay shorter than the hypotenuse
};

// Reads a1, b1 and c1 with Val. When exactly one side is missing (reads 0)
// and the other two are greater than 0, empties the missing side's field and
// computes it: c = sqrt(a*a + b*b), a = sqrt(c*c - b*b) or
// b = sqrt(c*c - a*a). Writes nothing: the caller writes `value` when `right`
// holds and the value is a finite number. A value too large for a double
// (infinite, or not a number when both squares overflow) can pass the
// right-triangle test; the caller reports it instead of writing it.
MissingSide SolveMissingSide(calc::CalculatorWindow& window);

}  // namespace triangles
