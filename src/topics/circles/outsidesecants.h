#pragma once
// Two secants from a point outside a circle: the angle at the point is
// half the far arc less the near arc, in degrees.
#include "calc/measure.h"

namespace circles {

class outsidesecants : public calc::MeasureWindow {
 public:
  static constexpr const char* kClassName = "outsidesecants";
  outsidesecants();

 private:
  void Calculate();
};

}  // namespace circles

namespace win {
circles::outsidesecants& outsidesecants();
}
