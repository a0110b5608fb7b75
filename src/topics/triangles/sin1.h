#pragma once
// Sine of a right triangle: sin A = o / h, solved for whichever of the angle
// A, the opposite side o and the hypotenuse h is missing.
#include "topics/triangles/right_ratio.h"

namespace triangles {

class sin1 : public RightRatio {
 public:
  static constexpr const char* kClassName = "sin1";
  sin1();
};

}  // namespace triangles

namespace win {
triangles::sin1& sin1();
}
