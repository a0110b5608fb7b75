#pragma once
// The law of cosines, a² = b² + c² − 2bc·cos A: the side a from two sides and
// the angle between them, or the angle A from three sides.
#include "calc/measure.h"

namespace triangles {

class lawofcosines : public calc::MeasureWindow {
 public:
  static constexpr const char* kClassName = "lawofcosines";
  lawofcosines();

 private:
  void Calculate();
};

}  // namespace triangles

namespace win {
triangles::lawofcosines& lawofcosines();
}
