#include "topics/triangles/sides.h"

#include <cmath>

#include "platform/convert.h"

namespace triangles {

MissingSide SolveMissingSide(calc::CalculatorWindow& window) {
  const double a = plat::Val(window.Field("a1").Text());
  const double b = plat::Val(window.Field("b1").Text());
  const double c = plat::Val(window.Field("c1").Text());
  MissingSide side;
  // The tests compare the given leg first where a leg is given, the computed
  // one first where leg a is computed; a value that is not a number fails
  // every comparison.
  if (a > 0 && b > 0 && c == 0) {
    window.Field("c1").SetText("");
    const double hyp = std::sqrt((a * a) + (b * b));
    side = {"c1", hyp, !(a >= hyp || b >= hyp)};
  } else if (a == 0 && b > 0 && c > 0) {
    window.Field("a1").SetText("");
    const double leg = std::sqrt((c * c) - (b * b));
    side = {"a1", leg, !(leg >= c || b >= c)};
  } else if (a > 0 && b == 0 && c > 0) {
    window.Field("b1").SetText("");
    const double leg = std::sqrt((c * c) - (a * a));
    side = {"b1", leg, !(a >= c || leg >= c)};
  }
  return side;
}

}  // namespace triangles
