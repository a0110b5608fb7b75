#pragma once
// Two chords crossing inside a circle: the angle at the crossing is half
// the sum of the two arcs they intercept, in degrees.
#include "calc/measure.h"

namespace circles {

class inside : public calc::MeasureWindow {
 public:
  static constexpr const char* kClassName = "inside";
  inside();

 private:
  void Calculate();
};

}  // namespace circles

namespace win {
circles::inside& inside();
}
