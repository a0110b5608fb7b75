#pragma once
// The diagram windows: each shows one picture in an image well and answers
// only Close and About. One class per diagram, so that each has an implicit
// instance of its own; what differs between them is data.
#include "calc/calculator.h"
#include "platform/design.h"

namespace coordinate {

class DiagramWindow : public calc::CalculatorWindow {
 protected:
  explicit DiagramWindow(const plat::WindowDesign& design);
};

// The design of a diagram window: its title and size, and the well
// `ImageWell1` at (left, top) with its size, showing the picture.
plat::WindowDesign DiagramDesign(const char* className, const char* title, int width, int height, int left,
                                 int top, int wellWidth, int wellHeight, plat::PictureGetter picture);

// The diagram of a translation by a distance at an angle.
class translateimage : public DiagramWindow {
 public:
  static constexpr const char* kClassName = "translateimage";
  translateimage();
};

// The diagram of a dilation about a centre.
class dilatediagram : public DiagramWindow {
 public:
  static constexpr const char* kClassName = "dilatediagram";
  dilatediagram();
};

}  // namespace coordinate

namespace win {
coordinate::translateimage& translateimage();
coordinate::dilatediagram& dilatediagram();
}  // namespace win
