#pragma once
// The distance between two points of the plane, from their coordinates.
#include "topics/coordinate/distance_window.h"

namespace coordinate {

class distance2d : public DistanceWindow {
 public:
  static constexpr const char* kClassName = "distance2d";
  distance2d();
};

}  // namespace coordinate

namespace win {
coordinate::distance2d& distance2d();
}
