#pragma once
// A window's design held as data: its properties and the table of its
// controls in creation order. One routine (Window construction) turns any
// design into a window.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/picture.h"

namespace plat {

// A colour as stored in a design: red, green, blue and one unused byte, so
// 0x00000000 is opaque black and 0xFFFFFF00 white.
struct Color {
  uint32_t value = 0;
  int Red() const { return (value >> 24) & 0xFF; }
  int Green() const { return (value >> 16) & 0xFF; }
  int Blue() const { return (value >> 8) & 0xFF; }
};

using Value = std::variant<bool, int, double, std::string, Color>;

// Named design-time properties, applied in order.
using Props = std::vector<std::pair<std::string, Value>>;

enum class Kind {
  Label,
  TextField,
  PushButton,
  BevelButton,
  CheckBox,
  GroupBox,
  PopupMenu,
  TabPanel,
  Canvas,
  ImageWell,
  DisclosureTriangle,
  Separator,
  Listbox,
  Line,
  Rectangle,
};

const char* KindName(Kind kind);

// One row of a window's controls table. Left and Top are window coordinates,
// also for a control lying on a canvas, image well, group box or tab page
// (`parent`, with `page` counted from 1 on a tab panel).
struct ControlDesign {
  Kind kind;
  std::string name;
  std::string text;  // caption, text, or pop-up/tab rows separated by "\r"
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::string parent = {};
  int page = 0;
  Props props = {};
  PictureGetter picture = nullptr;  // canvas backdrop or image-well picture
  std::vector<std::string> events = {};  // bound to handlers named control_event
};

struct WindowDesign {
  std::string className;  // "Cone"; the qualified name is "Cone.Cone"
  Props props;            // Title, Width, Height, Type, DefaultLocation, ...
  std::vector<ControlDesign> controls;
  PictureGetter backdrop = nullptr;
  bool installsMenuBar = false;
};

// The properties of a fixed-size window with close and minimise buttons and
// no maximise button, visible when created. `type` 0 is a document window, 3
// a floating one; `location` 0 is the toolkit's default place, 2 centred on
// the screen.
inline Props FixedWindowProps(const std::string& title, int width, int height, int type = 0,
                              int location = 0) {
  return {{"Title", title},
          {"Width", width},
          {"Height", height},
          {"Type", type},
          {"DefaultLocation", location},
          {"Resizeable", false},
          {"HasCloseButton", true},
          {"HasMinimizeButton", true},
          {"HasMaximizeButton", false},
          {"Visible", true}};
}

// The design properties of a line from (x1, y1) to (x2, y2), window
// coordinates; they replace the line's position and size.
inline Props EndPoints(int x1, int y1, int x2, int y2) {
  return {{"X1", x1}, {"Y1", y1}, {"X2", x2}, {"Y2", y2}};
}

// Errors raised by the platform for a missing object and a control of
// another kind than the accessor expects.
struct NilObjectException : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct IllegalCastException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace plat
