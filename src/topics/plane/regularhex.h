#pragma once
// The regular polygon: from the number of sides and the length of a side,
// the sum of the interior angles, one interior angle, the apothem, the number
// of diagonals and the area, which converts and exports like the other
// plane figures' areas.
#include "calc/calculator.h"

namespace plane {

class regularhex : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "regularhex";
  regularhex();

 private:
  void Calculate();
};

}  // namespace plane

namespace win {
plane::regularhex& regularhex();
}
