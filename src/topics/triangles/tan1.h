#pragma once
// Tangent of a right triangle: tan A = o / a, solved for whichever of the
// angle A, the opposite side o and the adjacent side a is missing. The
// adjacent side's field is named `hyp`, like the hypotenuse's in the sine
// and cosine windows.
#include "topics/triangles/right_ratio.h"

namespace triangles {

class tan1 : public RightRatio {
 public:
  static constexpr const char* kClassName = "tan1";
  tan1();
};

}  // namespace triangles

namespace win {
triangles::tan1& tan1();
}
