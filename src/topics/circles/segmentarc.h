#pragma once
// Two chords crossing inside a circle: the missing one of the four parts
// from a x b = c x d.
#include "calc/measure.h"

namespace circles {

class segmentarc : public calc::MeasureWindow {
 public:
  static constexpr const char* kClassName = "segmentarc";
  segmentarc();
};

}  // namespace circles

namespace win {
circles::segmentarc& segmentarc();
}
