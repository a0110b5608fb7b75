#pragma once
// A tangent and a secant from one point outside a circle: the missing one
// of the tangent a, the secant's outside part c and its chord d from
// a x a = c(c + d).
#include "calc/measure.h"

namespace circles {

class tangentoutside : public calc::MeasureWindow {
 public:
  static constexpr const char* kClassName = "tangentoutside";
  tangentoutside();
};

}  // namespace circles

namespace win {
circles::tangentoutside& tangentoutside();
}
