#pragma once
// The distance between two points in space, from their coordinates.
#include "topics/coordinate/distance_window.h"

namespace coordinate {

class distance3d : public DistanceWindow {
 public:
  static constexpr const char* kClassName = "distance3d";
  distance3d();
};

}  // namespace coordinate

namespace win {
coordinate::distance3d& distance3d();
}
