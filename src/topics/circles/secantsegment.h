#pragma once
// Two secants from one point outside a circle: the missing one of their
// outside segments a, c and chords b, d from a(a + b) = c(c + d).
#include "calc/measure.h"

namespace circles {

class secantsegment : public calc::MeasureWindow {
 public:
  static constexpr const char* kClassName = "secantsegment";
  secantsegment();
};

}  // namespace circles

namespace win {
circles::secantsegment& secantsegment();
}
