/*
 * Builds the application's shell. StartUp creates the single App once, gives it version data and
 * the bar from TheMenu, registers it with the platform and arranges that at shutdown every window
 * closes and every held picture is dropped, then opens the main screen. Menu's constructor builds
 * the bar from Append calls that name a parent by its item name, so each parent is appended before
 * its children. TheApp and the item accessors look up the registered application on every call and
 * throw plat::NilObjectException when it or the item is absent.
 */
#include "shell/shell.h"

#include "browser/mainscreen.h"
#include "platform/services.h"
#include "shell/pictures.h"

namespace shell {

App& TheApp() {
  auto* app = dynamic_cast<App*>(plat::TheApplication());
  // dynamic_cast yields null both before StartUp registers the App and when some other Application
  // type is registered; either way the caller gets an exception rather than a null reference.
  if (!app) throw plat::NilObjectException("the application object is not registered yet");
  return *app;
}

// ------------------------------------------------------------------ menu bar

Menu::Menu() {
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
}

// With menuName null the item goes on the bar itself, otherwise under the already appended child
// with that name. A null shortcut leaves the shortcut unset, while an empty string is passed on to
// SetShortcut.
void Menu::Append(const char* menuName, const char* name, plat::ItemClass itemClass,
                  const char* text, const char* shortcut, bool autoEnabled) {
  auto item = std::make_unique<plat::MenuItem>(itemClass);
  item->SetName(name);
  item->SetAutoEnabled(autoEnabled);
  item->SetText(text);
  item->SetVisible(true);
  if (shortcut) item->SetShortcut(shortcut);
  if (menuName)
    Child(menuName)->AddMenu(std::move(item));
  else
    AddMenu(std::move(item));
}

void Menu::Untitled0() { Append(nullptr, "UntitledMenu3", plat::ItemClass::MenuItem, "", "", false); }

void Menu::Untitled1() {
  using plat::ItemClass;
  Append(nullptr, "UntitledMenu2", ItemClass::MenuItem, "File", "", false);
  Append("UntitledMenu2", "closewindow", ItemClass::MenuItem, "Close", "Cmd+w", false);
  Append("UntitledMenu2", "FileReset", ItemClass::MenuItem, "Reset", "Cmd+R", false);
  Append("UntitledMenu2", "FileQuit", ItemClass::QuitMenuItem, "Quit", "Cmd+Q", true);
  Append("UntitledMenu2", "UntitledMenu7", ItemClass::MenuItem, "", "", true);
}

void Menu::Untitled2() {
  using plat::ItemClass;
  Append(nullptr, "UntitledMenu0", ItemClass::MenuItem, "Edit", "", false);
  Append("UntitledMenu0", "EditUndo", ItemClass::MenuItem, "Undo", "Cmd+Z", false);
  Append("UntitledMenu0", "UntitledMenu1", ItemClass::MenuItem, "-", nullptr, false);
  Append("UntitledMenu0", "EditCut", ItemClass::MenuItem, "Cut", "Cmd+X", false);
  Append("UntitledMenu0", "EditCopy", ItemClass::MenuItem, "Copy", "Cmd+C", false);
  Append("UntitledMenu0", "EditPaste", ItemClass::MenuItem, "Paste", "Cmd+V", false);
  Append("UntitledMenu0", "EditClear", ItemClass::MenuItem, "Clear", "", false);
  Append("UntitledMenu0", "UntitledMenu6", ItemClass::MenuItem, "", "", false);
  Append("UntitledMenu0", "aboutbox", ItemClass::AppleMenuItem, "About Orvane.....", "", false);
  Append("UntitledMenu0", "UntitledMenu5", ItemClass::AppleMenuItem, "", "", false);
}

void Menu::Untitled3() { Append(nullptr, "UntitledMenu4", plat::ItemClass::MenuItem, "", "", false); }

Menu& TheMenu() {
  // Built on the first call only. The shutdown hook installs no bar on the platform before
  // deleting this one, then clears the pointer, so a later call would build a fresh bar.
  static Menu* menu = nullptr;
  if (!menu) {
    menu = new Menu();
    plat::AtShutdown([] {
      plat::InstallMenuBar(nullptr);
      delete menu;
      menu = nullptr;
    });
  }
  return *menu;
}

namespace {
// Looks the name up in whatever bar the registered App holds, so these accessors work only after
// StartUp has set the bar; a missing bar or name throws.
plat::MenuItem& Find(const char* name) {
  plat::MenuBar* bar = TheApp().GetMenuBar();
  plat::MenuItem* item = bar ? bar->Lookup(name) : nullptr;
  if (!item) throw plat::NilObjectException(std::string("no menu item named ") + name);
  return *item;
}
}  // namespace

plat::MenuItem& closewindow() { return Find("closewindow"); }
plat::MenuItem& FileReset() { return Find("FileReset"); }
plat::MenuItem& aboutbox() { return Find("aboutbox"); }

const char* MakerName() { return ORVANE_MAKER_NAME; }
const char* MakerEmail() { return ORVANE_MAKER_EMAIL; }
const char* MakerUrl() { return ORVANE_MAKER_URL; }

// ------------------------------------------------------------------ About window

namespace {
using plat::Color;
using plat::Kind;

const plat::WindowDesign& AuthorDesign() {
  static const plat::WindowDesign design = {
      "Author",
      plat::FixedWindowProps("About the Author", 341, 182),
      {
          {Kind::Label, "Author11", std::string("Author : ") + MakerName(), -10, 50, 351, 23, {}, 0,
           {{"FontSize", 16}, {"Italic", true}, {"TextAlignment", 2}, {"TextColor", Color{0x1E040300}}}},
          {Kind::Label, "StaticText1", std::string("E-mail :  ") + MakerEmail(), 5, 72, 336, 36, {}, 0,
           {{"FontSize", 16}, {"TextAlignment", 2}, {"TextColor", Color{0x19040200}}}},
          {Kind::BevelButton, "BevelButton1", "Visit the Orvane Homepage for Updates", 17, 113, 313, 49, {}, 0,
           {{"FontSize", 12}, {"AllowFocus", false}, {"TextColor", Color{0x00000000}}}, nullptr, {"Action"}},
          {Kind::Label, "StaticText2", "Orvane 1.8.4", -10, 14, 351, 30, {}, 0,
           {{"FontSize", 24}, {"Italic", true}, {"TextAlignment", 2}, {"TextColor", Color{0x12030200}}}},
      }};
  return design;
}
}  // namespace

// Built from the static design: the button's Action opens the maker's web site, the Close menu
// item closes this window, and each time menus are enabled the Close item is turned on.
Author::Author() : plat::Window(AuthorDesign()) {
  Handle("BevelButton1_Action", [] { plat::ShowURL(MakerUrl()); });
  AddMenuHandler("closewindow", [this] {
    Close();
    return false;
  });
  HandleWindowEvent("EnableMenuItems", [] { closewindow().SetEnabled(true); });
}

// ------------------------------------------------------------------ start-up

void StartUp() {
  // The App is made, given its bar and registered only on the first call; later calls just open
  // the main screen again.
  static App* app = nullptr;
  if (!app) {
    app = new App();
    app->SetVersionData(1, 8, 1, 0, 3, "Orvane OS X 1.8.3", "Orvane 1.8.3", MakerName());
    app->SetMenuBar(&TheMenu());
    plat::RegisterApplication(app);
    plat::AtShutdown([] {
      plat::CloseAllWindows();
      pictures::ReleaseAll();
    });
  }
  win::Mainscreen();
}

}  // namespace shell

namespace win {
shell::Author& Author() { return plat::Implicit<shell::Author>(); }
}  // namespace win
