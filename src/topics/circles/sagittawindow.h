#pragma once
// The sagitta s of an arc or its half-chord l, from the other and the
// radius r: s = r - sqrt(r^2 - l^2), l = sqrt(2rs - s^2).
#include "calc/measure.h"

namespace circles {

class sagittawindow : public calc::MeasureWindow {
 public:
  static constexpr const char* kClassName = "sagittawindow";
  sagittawindow();
};

}  // namespace circles

namespace win {
circles::sagittawindow& sagittawindow();
}
