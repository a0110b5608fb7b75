#pragma once
// Cosine of a right triangle: cos A = a / h, solved for whichever of the
// angle A, the adjacent side a and the hypotenuse h is missing.
#include "topics/triangles/right_ratio.h"

namespace triangles {

class cos1 : public RightRatio {
 public:
  static constexpr const char* kClassName = "cos1";
  cos1();
};

}  // namespace triangles

namespace win {
triangles::cos1& cos1();
}
