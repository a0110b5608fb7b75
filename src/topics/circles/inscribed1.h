#pragma once
// An inscribed angle and the arc it intercepts, in degrees: the arc is
// twice the angle.
#include "calc/measure.h"

namespace circles {

class inscribed1 : public calc::MeasureWindow {
 public:
  static constexpr const char* kClassName = "inscribed1";
  inscribed1();

 private:
  void Calculate();
};

}  // namespace circles

namespace win {
circles::inscribed1& inscribed1();
}
