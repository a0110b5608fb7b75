// The application shell: start-up and version data, the menu bar and which
// of its items each window enables, the About window, and quitting.

#include "browser/mainscreen.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/services.h"
#include "shell/shell.h"
#include "tests/harness.h"
#include "topics/solids/cone.h"

#include <QApplication>
#include <QLineEdit>

using namespace testing_support;

namespace {

using ShellTest = OrvaneTest;

// Counts the open windows whose class name equals className, so a test can check that repeated
// commands leave exactly one window of a class open; it returns 0 when none match.
int OpenWindowsOf(const std::string& className) {
  int count = 0;
  for (plat::Window* window : plat::OpenWindows())
    if (window->ClassName() == className) ++count;
  return count;
}

// After StartApplication, the shell's version accessors, package info and menu bar are checked,
// then the window list, which must hold the browser alone, frontmost and visible, with no message
// shown.
TEST_F(ShellTest, StartUpSetsTheVersionDataAndOpensOnlyTheBrowser) {
  StartApplication();

  const shell::App& app = shell::TheApp();
  EXPECT_EQ(app.MajorVersion(), 1);
  EXPECT_EQ(app.MinorVersion(), 8);
  EXPECT_EQ(app.BugVersion(), 1);
  EXPECT_EQ(app.NonReleaseVersion(), 0);
  EXPECT_EQ(app.StageCode(), 3);
  EXPECT_EQ(app.ShortVersion(), "Orvane 1.8.3");
  EXPECT_EQ(app.LongVersion(), "Orvane OS X 1.8.3");
  EXPECT_EQ(app.PackageInfo(), shell::MakerName());
  EXPECT_EQ(app.GetMenuBar(), &shell::TheMenu());
  EXPECT_EQ(plat::InstalledMenuBar(), &shell::TheMenu());

  // ASSERT rather than EXPECT, so front() below never reads from an empty list.
  ASSERT_EQ(plat::OpenWindows().size(), 1u);
  browser::Mainscreen& browser = win::Mainscreen();
  EXPECT_EQ(plat::OpenWindows().front(), &browser);
  EXPECT_EQ(plat::FrontmostWindow(), &browser);
  EXPECT_TRUE(browser.isVisible());
  EXPECT_EQ(browser.Title(), "Orvane 1.8.4");
  EXPECT_TRUE(messages->texts().empty());
}

// ------------------------------------------------------------------ menu bar

struct ItemRow {
  // The item's name, as Lookup and Choose find it; the later fields are compared one to one with
  // the item's Class, Text, Shortcut and AutoEnabled.
  const char* name;
  plat::ItemClass itemClass;
  const char* text;
  const char* shortcut;
  bool autoEnabled;
};

// One top-level menu of the bar: its name, its title text, and its items in the order the bar
// holds them; an empty items list means the menu holds no items.
struct MenuRow {
  const char* name;
  const char* text;
  std::vector<ItemRow> items;
};

TEST_F(ShellTest, MenuBarHoldsItsMenusAndItemsInOrder) {
  using C = plat::ItemClass;
  // The bar's menus in order, four in all; the first and last have no text and no items.
  const std::vector<MenuRow> expected = {
      {"UntitledMenu3", "", {}},
      {"UntitledMenu2",
       "File",
       {{"closewindow", C::MenuItem, "Close", "Cmd+w", false},
        {"FileReset", C::MenuItem, "Reset", "Cmd+R", false},
        {"FileQuit", C::QuitMenuItem, "Quit", "Cmd+Q", true},
        {"UntitledMenu7", C::MenuItem, "", "", true}}},
      {"UntitledMenu0",
       "Edit",
       {{"EditUndo", C::MenuItem, "Undo", "Cmd+Z", false},
        {"UntitledMenu1", C::MenuItem, "-", "", false},
        {"EditCut", C::MenuItem, "Cut", "Cmd+X", false},
        {"EditCopy", C::MenuItem, "Copy", "Cmd+C", false},
        {"EditPaste", C::MenuItem, "Paste", "Cmd+V", false},
        {"EditClear", C::MenuItem, "Clear", "", false},
        {"UntitledMenu6", C::MenuItem, "", "", false},
        {"aboutbox", C::AppleMenuItem, "About Orvane.....", "", false},
        {"UntitledMenu5", C::AppleMenuItem, "", "", false}}},
      {"UntitledMenu4", "", {}},
  };

  StartApplication();
  const shell::Menu& bar = shell::TheMenu();
  // Stops the test when the counts differ, so expected[m] below never indexes past the table.
  ASSERT_EQ(bar.Count(), static_cast<int>(expected.size()));
  for (int m = 0; m < bar.Count(); ++m) {
    const plat::MenuItem* menu = bar.Item(m);
    const MenuRow& want = expected[m];
    // Failures inside the loop carry the menu's name, and below it the item's name, since the loop
    // index alone would not say which row broke.
    SCOPED_TRACE(want.name);
    EXPECT_EQ(menu->Name(), want.name);
    EXPECT_EQ(menu->Text(), want.text);
    // Every top-level menu is a plain MenuItem, not auto-enabled, visible and with no shortcut,
    // whatever items it holds.
    EXPECT_EQ(menu->Class(), C::MenuItem);
    EXPECT_FALSE(menu->AutoEnabled());
    EXPECT_TRUE(menu->Visible());
    EXPECT_EQ(menu->Shortcut(), "");
    // The same guard for the items: want.items[i] stays in range.
    ASSERT_EQ(menu->Count(), static_cast<int>(want.items.size()));
    for (int i = 0; i < menu->Count(); ++i) {
      const plat::MenuItem* item = menu->Item(i);
      const ItemRow& row = want.items[i];
      SCOPED_TRACE(row.name);
      EXPECT_EQ(item->Name(), row.name);
      EXPECT_EQ(item->Class(), row.itemClass);
      EXPECT_EQ(item->Text(), row.text);
      EXPECT_EQ(item->Shortcut(), row.shortcut);  // letter case kept: "Cmd+w"
      EXPECT_EQ(item->AutoEnabled(), row.autoEnabled);
      EXPECT_TRUE(item->Visible());
      // No item has a submenu of its own.
      EXPECT_EQ(item->Count(), 0);
    }
  }

  // The global accessors find the items of the application's one bar.
  EXPECT_EQ(&shell::closewindow(), bar.Lookup("closewindow"));
  // The accessor and Lookup by name return the same object, so enabling through either acts on the
  // one bar.
  EXPECT_EQ(&shell::FileReset(), bar.Lookup("FileReset"));
  EXPECT_EQ(&shell::aboutbox(), bar.Lookup("aboutbox"));
  EXPECT_EQ(shell::aboutbox().Class(), C::AppleMenuItem);
}

// The enabled state of the four items whose state differs between windows; the defaulted == lets
// EXPECT_EQ compare all four at once.
struct MenuState {
  bool close, reset, about, quit;
  bool operator==(const MenuState&) const = default;
};

// Lets gtest print both states when EXPECT_EQ fails, for example "{close 1, reset 0, about 0, quit
// 1}".
std::ostream& operator<<(std::ostream& out, const MenuState& s) {
  return out << "{close " << s.close << ", reset " << s.reset << ", about " << s.about << ", quit "
             << s.quit << "}";
}

// The enabled items as the menus are prepared with `front` frontmost.
MenuState MenusWith(plat::Window& front) {
  // Showing the window and processing events makes it frontmost before the menus are prepared;
  // PrepareMenus must run after that, since the flags read below are the ones it sets for the
  // frontmost window.
  front.Show();
  ProcessEvents();
  EXPECT_EQ(plat::FrontmostWindow(), &front);
  plat::PrepareMenus();
  return {shell::closewindow().Enabled(), shell::FileReset().Enabled(), shell::aboutbox().Enabled(),
          shell::TheMenu().Lookup("FileQuit")->Enabled()};
}

TEST_F(ShellTest, EachWindowEnablesOnlyTheItemsItHandles) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  // The browser enables About and Quit, not Close or Reset.
  EXPECT_EQ(MenusWith(browser), (MenuState{false, false, true, true}));

  ASSERT_TRUE(Choose("aboutbox", &browser));
  shell::Author& about = win::Author();
  // With the About window in front, About turns off and Close turns on; Reset stays off and Quit
  // stays on.
  EXPECT_EQ(MenusWith(about), (MenuState{true, false, false, true}));

  // The empty item at the end of the File menu is enabled and does nothing.
  EXPECT_TRUE(shell::TheMenu().Lookup("UntitledMenu7")->Enabled());
  // No text field has the focus, so the Edit items stay disabled.
  for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
    EXPECT_FALSE(shell::TheMenu().Lookup(name)->Enabled()) << name;

  // Back to the browser: its own items only.
  EXPECT_EQ(MenusWith(browser), (MenuState{false, false, true, true}));
}

TEST_F(ShellTest, DisabledAndEmptyItemsDoNothing) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  // The test expects false from Choose for the two disabled items and true for the empty item,
  // which is enabled.
  EXPECT_FALSE(Choose("closewindow", &browser));
  EXPECT_FALSE(Choose("FileReset", &browser));
  EXPECT_TRUE(Choose("UntitledMenu7", &browser));

  // The Close shortcut with only the browser open: the item is disabled.
  PressKey(browser, Qt::Key_W, Qt::ControlModifier);

  // Nothing changed: the browser is still the one open window, no quit was asked for and no
  // message was shown.
  EXPECT_TRUE(browser.IsOpen());
  EXPECT_EQ(plat::OpenWindows().size(), 1u);
  EXPECT_TRUE(quits.empty());
  EXPECT_TRUE(messages->texts().empty());
}

// ------------------------------------------------------------------ About window

TEST_F(ShellTest, AboutOpensOneWindowHoweverOftenItIsChosen) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  ASSERT_TRUE(Choose("aboutbox", &browser));
  // The About window is found as its implicit instance, named by its class name twice; it opens
  // visible and frontmost.
  plat::Window* about = plat::FindImplicit("Author.Author");
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(plat::FrontmostWindow(), about);

  // Chosen again from the browser: the same window comes to the front.
  ASSERT_TRUE(Choose("aboutbox", &browser));
  // Two more choices from the browser must reuse that instance rather than open another: the count
  // stays 1 and the pointer is the same.
  ASSERT_TRUE(Choose("aboutbox", &browser));
  EXPECT_EQ(OpenWindowsOf("Author"), 1);
  EXPECT_EQ(plat::FindImplicit("Author.Author"), about);
  EXPECT_EQ(plat::FrontmostWindow(), about);
  EXPECT_TRUE(browser.IsOpen());

  // The About window does not handle About itself.
  EXPECT_FALSE(Choose("aboutbox", about));
  // Choosing About with the About window as target opens nothing new.
  EXPECT_EQ(OpenWindowsOf("Author"), 1);
}

TEST_F(ShellTest, AboutShowsTheVersionAndTheMaker) {
  StartApplication();
  shell::Author& about = win::Author();
  about.Show();
  const std::string maker = shell::MakerName();
  const std::string email = shell::MakerEmail();
  ASSERT_FALSE(maker.empty());
  ASSERT_FALSE(email.empty());

  EXPECT_EQ(about.Title(), "About the Author");
  // The content area is fixed at 341 by 182 pixels.
  EXPECT_EQ(about.ContentWidth(), 341);
  EXPECT_EQ(about.ContentHeight(), 182);
  EXPECT_EQ(about.Ctl<plat::Label>("StaticText2").Text(), "Orvane 1.8.4");
  EXPECT_EQ(about.Ctl<plat::Label>("Author11").Text(), "Author : " + maker);   // one blank
  EXPECT_EQ(about.Ctl<plat::Label>("StaticText1").Text(), "E-mail :  " + email);  // two blanks
  EXPECT_EQ(about.Ctl<plat::BevelButton>("BevelButton1").Caption(),
            "Visit the Orvane Homepage for Updates");
  // Saves a picture of the window for a person to look at; it asserts nothing.
  SavePicture(about, "about");
}

TEST_F(ShellTest, WebButtonOpensTheMakersSiteAndTheWindowStays) {
  StartApplication();
  ASSERT_TRUE(Choose("aboutbox", &win::Mainscreen()));
  shell::Author& about = win::Author();

  // Clicking the web button records the maker's URL once in urls, and leaves the About window open
  // as the same implicit instance.
  ClickControl(about, "BevelButton1");

  EXPECT_EQ(urls, std::vector<std::string>{shell::MakerUrl()});
  EXPECT_TRUE(about.IsOpen());
  EXPECT_EQ(plat::FindImplicit("Author.Author"), &about);
  EXPECT_TRUE(messages->texts().empty());
}

TEST_F(ShellTest, CloseCommandAndItsShortcutCloseTheAboutWindow) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();

  ASSERT_TRUE(Choose("aboutbox", &browser));
  plat::Window* first = plat::FindImplicit("Author.Author");
  ASSERT_NE(first, nullptr);
  // Close, chosen with the About window as target, removes its implicit instance.
  EXPECT_TRUE(Choose("closewindow", first));
  EXPECT_EQ(plat::FindImplicit("Author.Author"), nullptr);

  ASSERT_TRUE(Choose("aboutbox", &browser));
  shell::Author& second = win::Author();
  // Choosing About again after a close gives a new window object, not the closed one.
  EXPECT_NE(&second, first);
  // Events are processed so that the ASSERT on the frontmost window, and the key press after it,
  // see the new window in front.
  ProcessEvents();
  ASSERT_EQ(plat::FrontmostWindow(), &second);
  PressKey(second, Qt::Key_W, Qt::ControlModifier);  // "Cmd+w"
  EXPECT_EQ(plat::FindImplicit("Author.Author"), nullptr);

  // Closing the About window closes only that window.
  EXPECT_TRUE(browser.IsOpen());
  EXPECT_TRUE(quits.empty());
}

// ------------------------------------------------------------------ quitting

TEST_F(ShellTest, QuitEndsTheRunOnceEvenWhenTheBrowserClosesAfterwards) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  ASSERT_TRUE(Choose("aboutbox", &browser));

  // quits records what each quit request passed; a single 0 means exactly one quit.
  ASSERT_TRUE(Choose("FileQuit", &browser));
  EXPECT_EQ(quits, std::vector<int>{0});

  // Ending the run closes the windows; the browser's Close asks to quit again.
  plat::CloseAllWindows();
  // Still one entry after every window has closed: the browser's Close asking again adds no second
  // quit.
  EXPECT_EQ(quits, std::vector<int>{0});
  EXPECT_TRUE(messages->texts().empty());
}

TEST_F(ShellTest, QuitWorksWithTheAboutWindowFrontmost) {
  StartApplication();
  ASSERT_TRUE(Choose("aboutbox", &win::Mainscreen()));
  // Quit is handled with the About window as target too, recording one quit with 0.
  ASSERT_TRUE(Choose("FileQuit", &win::Author()));
  EXPECT_EQ(quits, std::vector<int>{0});
}

}  // namespace

namespace {

// The Edit items act on the text field that has the focus, as desktop users
// expect, while the program itself never touches them.
TEST_F(ShellTest, EditItemsWorkOnTheFocusedTextField) {
  StartApplication();
  solids::Cone& cone = win::Cone();
  cone.Show();
  // The cone window is made active, its radius field is focused and events are processed, so the
  // focus is in place before any Edit item is chosen; the ASSERT stops the test if the focus did
  // not land there.
  QApplication::setActiveWindow(&cone);
  plat::TextField& radius = cone.Field("coneradius");
  radius.widget()->setFocus();
  ProcessEvents();
  ASSERT_EQ(QApplication::focusWidget(), radius.widget());

  // With all of "12.5" selected, Copy keeps the text, Cut empties the field, Paste brings back the
  // copied "12.5", and Undo takes back the paste, leaving the field empty again.
  radius.SetText("12.5");
  radius.edit()->selectAll();
  EXPECT_TRUE(Choose("EditCopy", &cone));
  EXPECT_TRUE(Choose("EditCut", &cone));
  EXPECT_EQ(radius.Text(), "");
  EXPECT_TRUE(Choose("EditPaste", &cone));
  EXPECT_EQ(radius.Text(), "12.5");
  EXPECT_TRUE(Choose("EditUndo", &cone));
  EXPECT_EQ(radius.Text(), "");

  // A read-only result can be copied but not cut, pasted into or cleared.
  plat::TextField& volume = cone.Field("EditField1");
  // The result field is read-only: the test expects true from Choose for Copy only, and expects
  // "7" to stay as it was.
  volume.SetText("7");
  volume.widget()->setFocus();
  volume.edit()->selectAll();
  ProcessEvents();
  EXPECT_TRUE(Choose("EditCopy", &cone));
  EXPECT_FALSE(Choose("EditCut", &cone));
  EXPECT_FALSE(Choose("EditPaste", &cone));
  EXPECT_FALSE(Choose("EditClear", &cone));
  EXPECT_EQ(volume.Text(), "7");
  EXPECT_TRUE(messages->texts().empty());
}

}  // namespace
