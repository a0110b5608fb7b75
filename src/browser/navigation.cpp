/*
 * Holds the browser's static data: the six categories with their topic rows, and a flat navigation
 * table that gives each (category, row) pair its text, icon, window class name and opener. Both
 * tables are built once, on first call, and returned by reference. A table entry's row is its
 * index in its category's topics list, and its text repeats that list's text, so the two must be
 * edited together. FindTopic scans the table linearly.
 */
#include "browser/navigation.h"

#include "shell/pictures.h"
#include "topics/topics.h"

namespace browser {

namespace {
// Opens a calculator window through its implicit-instance accessor.
template <auto accessor>
plat::Window& Open() {
  // An accessor that returns a reference to its own derived window type does not convert to
  // WindowOpener, because function pointer types must match exactly. Each instantiation is a plain
  // function returning plat::Window&, so &Open<win::cylinder> fits the table.
  return accessor();
}
}  // namespace

const std::vector<Category>& Categories() {
  // Order matters twice: list row n of the category list is number n + 1, and each topics vector
  // fills the topic list row by row from 0. The dashed strings in category 6 are heading rows,
  // listed like topics.
  static const std::vector<Category> categories = {
      {1, "3D Area & Volume",
       {"Rectangular Prism", "Triangular Prism", "Trapezoidal Prism", "Cylinder", "Cone",
        "Right Square Pyramid", "Right Rectangular Pyramid", "Sphere", "Torus", "Frustum"}},
      {2, "2D Area", {"Circle", "Rectangle", "Triangle", "Trapezoid", "Regular Polygon", "Heron's Law"}},
      {3, "Coordinate Geometry",
       {"2D Distance Formula", "Midpoint Formula", "Slope", "Rotation", "Reflection", "Translation",
        "Dilation", "3D Distance Formula"}},
      {4, "Right Triangle Geometry",
       {"30-60-90 Triangle", "45-45-90 Triangle", "Pythagorean Theorem", "Right Triangle Solver"}},
      {5, "Trigonometry", {"Sine", "Cosine", "Tangent", "Law of Sines", "Law of Cosines"}},
      {6, "Arcs & Sectors",
       {"-------------Angles--------------", "Inscribed Angles",
        "Two Secants Intersect Inside the Circle", "Two Secants Intersect Outside the Circle",
        "------------Segments-----------", "Two Secants Intersect Inside Circle",
        "Two Secants Intersect Outside Circle", "Tangent/Secant Intersect Outside Circle",
        "Sagitta/Versine of an Arc", "--------Arc Length/Sector Area-----",
        "Arc Length and Area of Sector"}},
  };
  return categories;
}

const std::vector<Topic>& NavigationTable() {
  using namespace pictures;
  // Entries with a null opener, such as rows 0 to 2 of category 1 and all of category 4, keep
  // their icon and class name but open no window when chosen. The three heading rows of category 6
  // (rows 0, 4 and 9) have a null icon, class and opener.
  static const std::vector<Topic> table = {
      {1, 0, "Rectangular Prism", rectprismicon, "rectprism", nullptr},
      {1, 1, "Triangular Prism", triangprismicon, "triangprism", nullptr},
      {1, 2, "Trapezoidal Prism", trapprismicon, "trapezoid", nullptr},
      {1, 3, "Cylinder", cylindericon, "cylinder", &Open<win::cylinder>},
      {1, 4, "Cone", coneicon, "Cone", &Open<win::Cone>},
      {1, 5, "Right Square Pyramid", squarepyricon, "rectpyramid", &Open<win::rectpyramid>},
      {1, 6, "Right Rectangular Pyramid", rectpyricon, "rpyramid", &Open<win::rpyramid>},
      {1, 7, "Sphere", sphereicon, "sphere", &Open<win::sphere>},
      {1, 8, "Torus", torusicon, "torus1", &Open<win::torus1>},
      {1, 9, "Frustum", frustumicon, "frustum1", &Open<win::frustum1>},
      {2, 0, "Circle", circleicon, "circle1", &Open<win::circle1>},
      {2, 1, "Rectangle", rectangleicon, "rectangle1", &Open<win::rectangle1>},
      {2, 2, "Triangle", triangleicon, "triangle", nullptr},
      {2, 3, "Trapezoid", trapezoidicon, "trapezoid7", nullptr},
      {2, 4, "Regular Polygon", regularicon, "regularhex", nullptr},
      {2, 5, "Heron's Law", hero1, "hero", nullptr},
      {3, 0, "2D Distance Formula", distance2dicon, "distance2d", &Open<win::distance2d>},
      {3, 1, "Midpoint Formula", midpoint2dicon, "midpoint", &Open<win::midpoint>},
      {3, 2, "Slope", slopeicon, "slope", &Open<win::slope>},
      {3, 3, "Rotation", rotationicon, "rotation", nullptr},
      {3, 4, "Reflection", reflecticon, "Reflect", nullptr},
      {3, 5, "Translation", translateicon, "Translate", nullptr},
      {3, 6, "Dilation", dilateicon, "Dilate", nullptr},
      {3, 7, "3D Distance Formula", distance3dicon, "distance3d", &Open<win::distance3d>},
      {4, 0, "30-60-90 Triangle", thirtysixicon, "triangle3060", nullptr},
      {4, 1, "45-45-90 Triangle", fourfiveicon, "special45", nullptr},
      {4, 2, "Pythagorean Theorem", pythicon, "pyth", nullptr},
      {4, 3, "Right Triangle Solver", trianglesovleicon, "trianglesolve", nullptr},
      {5, 0, "Sine", sineicon, "sin1", &Open<win::sin1>},
      {5, 1, "Cosine", cosineicon, "cos1", &Open<win::cos1>},
      {5, 2, "Tangent", tangenticon, "tan1", &Open<win::tan1>},
      {5, 3, "Law of Sines", lawofsinesicon, "lawofsines", &Open<win::lawofsines>},
      {5, 4, "Law of Cosines", lawcosineicon, "lawofcosines", &Open<win::lawofcosines>},
      {6, 0, "-------------Angles--------------", nullptr, nullptr, nullptr},
      {6, 1, "Inscribed Angles", inscribedicon, "inscribed1", &Open<win::inscribed1>},
      {6, 2, "Two Secants Intersect Inside the Circle", secantsinsideicon, "inside", &Open<win::inside>},
      {6, 3, "Two Secants Intersect Outside the Circle", secantsoutsideicon, "outsidesecants",
       &Open<win::outsidesecants>},
      {6, 4, "------------Segments-----------", nullptr, nullptr, nullptr},
      {6, 5, "Two Secants Intersect Inside Circle", secantsegmentinsideicon, "segmentarc",
       &Open<win::segmentarc>},
      {6, 6, "Two Secants Intersect Outside Circle", secantsegmentoutsideicon, "secantsegment",
       &Open<win::secantsegment>},
      {6, 7, "Tangent/Secant Intersect Outside Circle", tangentsecanticon, "tangentoutside",
       &Open<win::tangentoutside>},
      {6, 8, "Sagitta/Versine of an Arc", sagitta, "sagittawindow", &Open<win::sagittawindow>},
      {6, 9, "--------Arc Length/Sector Area-----", nullptr, nullptr, nullptr},
      {6, 10, "Arc Length and Area of Sector", sectorareaicon, "arclengthwin", &Open<win::arclengthwin>},
  };
  return table;
}

const Topic* FindTopic(int category, int row) {
  // Requiring a non-null icon makes heading rows miss. (6, 4) returns null, as does a pair absent
  // from the table such as (7, 0), while (1, 3) returns the Cylinder entry.
  for (const Topic& topic : NavigationTable())
    if (topic.category == category && topic.row == row && topic.icon != nullptr) return &topic;
  return nullptr;
}

}  // namespace browser
