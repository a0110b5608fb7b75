#pragma once
// The law of sines, a / sin A = b / sin B: a missing side, or a missing angle
// (acute, or obtuse when the check box asks for it), from the other three
// measures of a triangle.
#include <string>

#include "calc/measure.h"

namespace triangles {

class lawofsines : public calc::MeasureWindow {
 public:
  static constexpr const char* kClassName = "lawofsines";
  lawofsines();

 private:
  void Calculate();
  // Solves the angle in `field` whose acute solution is `acute` (degrees);
  // `other` is the field of the given angle, read at Calculate as `given`.
  void SolveAngle(const std::string& field, double acute, const std::string& other, double given,
                  const std::string& refusal);
};

}  // namespace triangles

namespace win {
triangles::lawofsines& lawofsines();
}
