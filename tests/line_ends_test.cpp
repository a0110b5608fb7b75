// Lines given by their two end points: each runs from (X1, Y1) to (X2, Y2)
// in window coordinates, whichever way it slopes and whatever it lies on, and
// lets clicks through to the field it touches.
#include <QImage>

#include "calc/design_kit.h"
#include "platform/window.h"
#include "tests/harness.h"

using namespace testing_support;

namespace {

using plat::Kind;

// A canvas with a field, a line rising from lower left to upper right that
// ends on the field's left edge, and one falling from upper left to lower
// right; both lines lie on the canvas.
const plat::WindowDesign& LinesDesign() {
  static const plat::WindowDesign design = {
      "Lines",
      plat::FixedWindowProps("Lines", 200, 140),
      {
          {Kind::Canvas, "Canvas1", "", 20, 10, 170, 120},
          {Kind::TextField, "EditField1", "", 120, 20, 60, 22, "Canvas1"},
          {Kind::Line, "Rising", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(40, 110, 120, 30)},
          {Kind::Line, "Falling", "", 0, 0, 0, 0, "Canvas1", 0, plat::EndPoints(40, 60, 100, 120)},
      }};
  return design;
}

class Lines : public plat::Window {
 public:
  static constexpr const char* kClassName = "Lines";
  Lines() : plat::Window(LinesDesign()) {}
};

using LineEnds = OrvaneTest;

// Darker than the light window background: an antialiased line pixel.
bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 200; }

TEST_F(LineEnds, ALineRunsBetweenItsEndPointsInEitherSlope) {
  Lines& window = plat::Implicit<Lines>();
  window.Show();
  ProcessEvents();
  const QImage image = window.Content()->grab().toImage();

  // Along the rising line (the pixels whose centres lie on it), and not
  // along its mirror image in the same box.
  for (int x : {45, 60, 80, 100, 115}) EXPECT_TRUE(Dark(image, x, 149 - x)) << "rising line at x " << x;
  for (int x : {50, 110}) EXPECT_FALSE(Dark(image, x, x - 10)) << "mirrored line at x " << x;
  // The falling line keeps its direction.
  for (int x : {45, 70, 95}) EXPECT_TRUE(Dark(image, x, x + 20)) << "falling line at x " << x;

  // A click where the rising line meets the field reaches the field.
  EXPECT_EQ(window.Content()->childAt(QPoint(121, 31)), window.Ctl<plat::TextField>("EditField1").widget());
}

}  // namespace
