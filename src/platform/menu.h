#pragma once
// The menu bar model: named items with text, shortcut, automatic enabling
// and enabled state, shown by Qt in every document window (or as the global
// bar on macOS), and dispatched to the frontmost window's handler by name.
// The shortcut of such a window command does nothing while the user is in a
// floating window.
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

namespace plat {

class Window;

enum class ItemClass { MenuItem, AppleMenuItem, QuitMenuItem };

class MenuItem {
 public:
  explicit MenuItem(ItemClass itemClass = ItemClass::MenuItem);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  ItemClass Class() const { return class_; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  const std::string& Shortcut() const { return shortcut_; }
  void SetShortcut(const std::string& shortcut);
  bool AutoEnabled() const { return autoEnabled_; }
  void SetAutoEnabled(bool autoEnabled) { autoEnabled_ = autoEnabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Appends an item as the last child.
  void AddMenu(std::unique_ptr<MenuItem> item);
  int Count() const { return static_cast<int>(children_.size()); }
  MenuItem* Item(int index) const { return children_.at(index).get(); }
  // The direct child of this name, or null.
  MenuItem* Child(const std::string& name) const;
  // The item of this name anywhere below, or null.
  MenuItem* Lookup(const std::string& name) const;

  // The Qt action that shows this item; made on first use.
  QAction* Action();

 private:
  ItemClass class_;
  std::string name_, text_, shortcut_;
  bool autoEnabled_ = false;
  bool visible_ = true;
  bool enabled_ = false;
  std::vector<std::unique_ptr<MenuItem>> children_;
  QAction* action_ = nullptr;
};

class MenuBar : public MenuItem {
 public:
  MenuBar() : MenuItem(ItemClass::MenuItem) {}
  virtual ~MenuBar() = default;
};

// The one menu bar installed by the application (see Application).
MenuBar* InstalledMenuBar();
void InstallMenuBar(MenuBar* bar);

// Builds the Qt menu bar that shows the model for one window (null on
// macOS, where one global bar serves every window).
QMenuBar* ShowMenuBar(MenuBar& bar, QWidget* window);

// Alt and a letter open the menu of that initial in the bar of the window in
// use, and otherwise type nothing; characters typed with AltGr still type.
// Call once after the QApplication exists.
void KeepAltKeysForTheMenuBar();

// Menu preparation: every item that is not automatically enabled starts
// disabled, then the frontmost window enables its items; the Edit items follow
// the text field that has the focus or, while the menu bar moves between its
// menus, the field the first of them was opened from.
void PrepareMenus();

// Chooses an item as the user does, with the given window frontmost (null:
// whatever is frontmost). Menus are prepared first; a disabled item does
// nothing. Returns whether the item was enabled and so chosen.
bool ChooseMenuItem(const std::string& itemName, Window* frontmost = nullptr);

}  // namespace plat
