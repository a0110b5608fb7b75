#pragma once
// The application shell: the application object with its version data, the
// one menu bar, the global menu-item accessors and the About window.
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/window.h"

namespace shell {

class App : public plat::Application {
 public:
  App() = default;
};

// The registered application object.
App& TheApp();

// The menu bar: File (Close, Reset, Quit) and Edit (Undo ... Clear, About).
class Menu : public plat::MenuBar {
 public:
  Menu();

 private:
  void Untitled0();
  void Untitled1();
  void Untitled2();
  void Untitled3();
  void Append(const char* menuName, const char* name, plat::ItemClass itemClass, const char* text,
              const char* shortcut, bool autoEnabled);
};

// The one menu bar, built on first request.
Menu& TheMenu();

// The three items that windows enable, found anew in the application's bar.
plat::MenuItem& closewindow();
plat::MenuItem& FileReset();
plat::MenuItem& aboutbox();

// The maker's name, e-mail address and web site, set when the program is built.
const char* MakerName();
const char* MakerEmail();
const char* MakerUrl();

// The About window: version, maker, and a button to the maker's web site.
class Author : public plat::Window {
 public:
  static constexpr const char* kClassName = "Author";
  Author();
};

// Start-up: creates the application object with its version data and menu
// bar, then opens the topic browser. Returns once the browser is shown.
void StartUp();

}  // namespace shell

namespace win {
shell::Author& Author();
}
