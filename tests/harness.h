#pragma once
// What every window test needs: the running application, a recorder of
// message-box texts, menu choices, real mouse clicks through a window, and
// pictures of windows for a person to look at.
#include <gtest/gtest.h>

#include <QPoint>
#include <string>
#include <vector>

#include "platform/window.h"

namespace testing_support {

// Records message-box texts in order instead of showing them.
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  const std::vector<std::string>& texts() const { return texts_; }
  void clear() { texts_.clear(); }

 private:
  std::vector<std::string> texts_;
};

// Each test starts with the application registered, no window open and no
// quit requested; message boxes, web addresses and quitting are recorded.
class OrvaneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  MessageRecorder* messages = nullptr;
  std::vector<std::string> urls;
  std::vector<int> quits;
};

// Starts the application as the program does (the topic browser opens).
void StartApplication();

// Chooses a menu item with the given window frontmost; false when disabled.
bool Choose(const std::string& item, plat::Window* window);

// A mouse click at a point in window coordinates, delivered to whatever
// widget lies there, as a real click would be; with Ctrl held, a click on a
// selected list row deselects it.
void ClickAt(plat::Window& window, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A click at the centre of the named control, through hit-testing.
void ClickControl(plat::Window& window, const std::string& name);
// A double click at a point in window coordinates.
void DoubleClickAt(plat::Window& window, QPoint point);
// Types Return where the keyboard focus is (or at the window).
void PressReturn(plat::Window& window);
// Sends one key press with modifiers to the window's focus widget.
void PressKey(plat::Window& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Writes the window, as shown, to a PNG under the build's screens/ folder;
// returns the path.
std::string SavePicture(plat::Window& window, const std::string& name);

// Lets Qt deliver what is pending (deferred deletes included).
void ProcessEvents();

}  // namespace testing_support
