// Where the keyboard goes when a menu of the menu bar closes: Escape in a
// menu opened with the mouse, or with Alt and its initial, gives the keyboard
// straight back to the control that had it, as the user left it, so the next
// key acts there and never on the menu bar; Alt alone leaves it there too.
// Alt with any other letter types nothing; AltGr still types. A field under
// an open menu keeps its view, and shows the very same pixels after Escape.
// Keys inside an open menu work as ever. Edit reached from another menu, by
// the arrow keys or the mouse slid along the bar, acts on the field the menus
// were opened from, and on no field the user has since left.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "browser/mainscreen.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"
#include "topics/solids/cylinder.h"

using namespace testing_support;

namespace {

// The window's menu bar (every window shows its own, but on macOS).
QMenuBar* MenuBarOf(plat::Window& window) { return window.findChild<QMenuBar*>(); }

// Opens a menu of the window's menu bar with a click on its title, a press
// and release delivered through the window as the desktop delivers them.
// Returns the menu that opened, or null.
QMenu* OpenWithTheMouse(plat::Window& window, QAction* title) {
  QMenuBar* bar = MenuBarOf(window);
  const QPoint at = bar->mapTo(&window, bar->actionGeometry(title).center());
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The cylinder, in use, and its menu bar.
class MenuEscape : public OpenCalculatorTest<solids::cylinder, win::cylinder> {
 protected:
  void SetUp() override {
    OpenCalculatorTest::SetUp();
    window->activateWindow();
    ProcessEvents();
    bar = MenuBarOf(*window);
    ASSERT_NE(bar, nullptr);
  }

  // A field and the window it stands in.
  struct Place {
    plat::Window* window;
    plat::TextField* field;
  };
  // A field with a border (the cylinder's radius) and one without (a step
  // field of the reflection, its panel opened).
  std::vector<Place> FieldsWithAndWithoutABorder() {
    plat::Window& reflection = ShowCalculatorWindow("Reflect");
    reflection.Ctl<plat::DisclosureTriangle>("DisclosureTriangle1").Click();
    ProcessEvents();
    return {{window, &window->Field("cylradius")}, {&reflection, &reflection.Ctl<plat::TextField>("EditField1")}};
  }

  QMenuBar* bar = nullptr;
};

// The radius holds a long number, its cursor in the middle or (entered by
// Tab) the whole text selected in its rounded form; each menu of the bar
// (File, Edit, Help) opened with the mouse and closed with Escape leaves the
// radius with the keyboard, its cursor, selection and picture unchanged; a
// digit typed then lands at the cursor, or replaces the selected text.
TEST_F(MenuEscape, GivesTheKeyboardBackToTheFieldAsTheUserLeftIt) {
  plat::TextField& radius = window->Field("cylradius");
  QLineEdit* edit = radius.edit();
  const std::string text = "-1234567890123456789.25";
  struct Way {
    const char* name;
    std::function<void()> leave;  // how the user left the radius
    std::string typed;             // the radius after a 7 is typed
  };
  const Way ways[] = {
      {"the cursor in the middle",
       [&] {
         edit->setFocus(Qt::MouseFocusReason);
         PressKey(*window, Qt::Key_End);
         for (int i = 0; i < 11; ++i) PressKey(*window, Qt::Key_Left);
         ASSERT_TRUE(radius.RunsOn().left && radius.RunsOn().right);
       },
       "-123456789017" "23456789.25"},
      {"entered by Tab",
       [&] {
         window->Field("cylheight").edit()->setFocus(Qt::MouseFocusReason);
         PressKey(*window, Qt::Key_Backtab, Qt::ShiftModifier);
         ASSERT_TRUE(edit->hasFocus());
         ASSERT_FALSE(radius.ShowsWholeText());
       },
       "7"},
  };
  int menus = 0;
  for (QAction* title : bar->actions()) {
    if (!title->menu() || !title->isVisible()) continue;
    ++menus;
    for (const Way& way : ways) {
      SCOPED_TRACE(title->text().toStdString() + ", " + way.name);
      radius.SetText(text);
      way.leave();
      edit->repaint();
      const int cursor = edit->cursorPosition();
      const QString selected = edit->selectedText();
      const QImage before = edit->grab().toImage();

      QMenu* menu = OpenWithTheMouse(*window, title);
      ASSERT_NE(menu, nullptr);
      ASSERT_EQ(menu, title->menu());
      TypeOnTheDesktop(*window, Qt::Key_Escape);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_FALSE(menu->isVisible());
      EXPECT_FALSE(bar->hasFocus());
      EXPECT_EQ(bar->activeAction(), nullptr);
      EXPECT_EQ(QApplication::focusWidget(), edit);
      EXPECT_EQ(edit->cursorPosition(), cursor);
      EXPECT_EQ(edit->selectedText(), selected);
      edit->repaint();
      EXPECT_TRUE(edit->grab().toImage() == before) << "the field does not look as it did";

      TypeOnTheDesktop(*window, Qt::Key_7);
      EXPECT_EQ(radius.Text(), way.typed);
    }
  }
  EXPECT_EQ(menus, 3);
}

// The radius holds a long number, its cursor a few characters back from the
// end, left there by Left or by a click near the end, so that its text runs
// on beyond both edges. Each menu of the bar opened with the mouse keeps the
// field's view, marks and cursor as when its window is in the background;
// after Escape the field shows the very same pixels as before the menu
// opened, and a 7 typed lands at the cursor.
TEST_F(MenuEscape, AFieldKeepsItsViewUnderAnOpenMenu) {
  const CursorFlash steady(0);  // the cursor in every picture
  plat::TextField& radius = window->Field("cylradius");
  QLineEdit* edit = radius.edit();
  const QString text = QStringLiteral("-1234567890123456789.25");
  const int n = static_cast<int>(text.size());
  struct Way {
    std::string name;
    std::function<void()> leave;  // how the user left the cursor
  };
  std::vector<Way> ways;
  for (const int back : {1, 3, 4, 8})
    ways.push_back({std::to_string(back) + " back by Left", [&, back] {
                      PressKey(*window, Qt::Key_End);
                      for (int i = 0; i < back; ++i) PressKey(*window, Qt::Key_Left);
                    }});
  for (const int fromRight : {8, 14, 22, 34})
    ways.push_back({"a click " + std::to_string(fromRight) + " px from the right edge", [&, fromRight] {
                      PressKey(*window, Qt::Key_End);
                      ClickAt(*window, QPoint(radius.Left() + radius.Width() - fromRight,
                                              radius.Top() + radius.Height() / 2));
                    }});
  for (QAction* title : bar->actions()) {
    if (!title->menu() || !title->isVisible()) continue;
    for (const Way& way : ways) {
      SCOPED_TRACE(title->text().toStdString() + ", " + way.name);
      radius.SetText(text.toStdString());
      edit->setFocus(Qt::MouseFocusReason);
      way.leave();
      ASSERT_TRUE(radius.RunsOn().left);
      ASSERT_LT(edit->cursorPosition(), n);
      edit->repaint();
      const int cursor = edit->cursorPosition();
      const QImage before = edit->grab().toImage();

      ASSERT_NE(OpenWithTheMouse(*window, title), nullptr);
      EXPECT_EQ(edit->cursorPosition(), cursor);
      EXPECT_TRUE(radius.RunsOn().left);
      TypeOnTheDesktop(*window, Qt::Key_Escape);
      ASSERT_EQ(QApplication::focusWidget(), edit);
      EXPECT_EQ(edit->cursorPosition(), cursor);
      edit->repaint();
      EXPECT_TRUE(edit->grab().toImage() == before) << "the field does not show what it showed";

      TypeOnTheDesktop(*window, Qt::Key_7);
      EXPECT_EQ(radius.Text(), (text.left(cursor) + '7' + text.mid(cursor)).toStdString());
    }
  }
}

// Keys in an open menu work as before: Right opens the next menu of the
// bar, Left the one before; Escape then gives the keyboard back.
TEST_F(MenuEscape, LeftAndRightStillMoveBetweenTheMenus) {
  QLineEdit* edit = window->Field("cylradius").edit();
  edit->setFocus(Qt::MouseFocusReason);
  const QList<QAction*> titles = bar->actions();
  ASSERT_GE(titles.size(), 2);
  ASSERT_NE(OpenWithTheMouse(*window, titles[0]), nullptr);
  TypeOnTheDesktop(*window, Qt::Key_Right);
  EXPECT_EQ(QApplication::activePopupWidget(), titles[1]->menu());
  TypeOnTheDesktop(*window, Qt::Key_Left);
  EXPECT_EQ(QApplication::activePopupWidget(), titles[0]->menu());
  TypeOnTheDesktop(*window, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), edit);
}

// Alt pressed and released alone chooses no title of the menu bar: the
// keyboard stays in the field, and the next key types there.
TEST_F(MenuEscape, AltAloneLeavesTheKeyboardInTheField) {
  QLineEdit* edit = window->Field("cylradius").edit();
  edit->setFocus(Qt::MouseFocusReason);
  ProcessEvents();
  QTest::keyPress(window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(window->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
  ProcessEvents();
  EXPECT_FALSE(bar->hasFocus());
  EXPECT_EQ(bar->activeAction(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), edit);
  TypeOnTheDesktop(*window, Qt::Key_Down);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  TypeOnTheDesktop(*window, Qt::Key_7);
  EXPECT_EQ(window->Field("cylradius").Text(), "7");
}

// The menus of a window's bar by the letter that opens them with Alt, and
// the title each shows.
struct Initial {
  Qt::Key key;
  const char* title;
};
const Initial kInitials[] = {{Qt::Key_F, "File"}, {Qt::Key_E, "Edit"}, {Qt::Key_H, "Help"}};

// The menu of the bar whose title reads `title`, or null.
QMenu* MenuTitled(QMenuBar* bar, const std::string& title) {
  for (QAction* action : bar->actions())
    if (action->menu() && action->isVisible() && action->iconText().toStdString() == title) return action->menu();
  return nullptr;
}

// Alt+F, Alt+E and Alt+H open File, Edit and Help in the browser and in
// every calculator window, whatever control has the keyboard; Escape gives
// the keyboard back to that control; the titles read as ever.
TEST_F(MenuEscape, AltAndAnInitialOpenItsMenuInEveryWindow) {
  std::vector<plat::Window*> windows = {&win::Mainscreen()};
  for (const std::string& name : CalculatorClassNames()) windows.push_back(&CalculatorWindowEntry(name).open());
  for (plat::Window* each : windows) {
    SCOPED_TRACE(each->ClassName());
    each->Show();
    each->activateWindow();
    ProcessEvents();
    QMenuBar* menus = MenuBarOf(*each);
    ASSERT_NE(menus, nullptr);
    QWidget* focus = QApplication::focusWidget();
    for (const Initial& initial : kInitials) {
      SCOPED_TRACE(initial.title);
      QMenu* menu = MenuTitled(menus, initial.title);
      ASSERT_NE(menu, nullptr);
      TypeOnTheDesktop(*each, initial.key, Qt::AltModifier, QString(QChar(initial.title[0]).toLower()));
      EXPECT_EQ(QApplication::activePopupWidget(), menu);
      EXPECT_TRUE(menu->isVisible());
      TypeOnTheDesktop(*each, Qt::Key_Escape);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_FALSE(menus->hasFocus());
      EXPECT_EQ(QApplication::focusWidget(), focus);
    }
  }
}

// A field with a border (the cylinder's radius) and one without (a step
// field of the reflection): after "1", Alt with each letter, then "2", the
// field reads "12". Alt+F, Alt+E and Alt+H open their menus, closed with
// Escape, and the 2 lands at the cursor; no other letter opens anything.
// Alt with Shift types nothing either.
TEST_F(MenuEscape, AltAndALetterNeverTypeInAField) {
  const std::vector<Place> places = FieldsWithAndWithoutABorder();
  for (const Place& place : places) {
    plat::Window& in = *place.window;
    QLineEdit* edit = place.field->edit();
    SCOPED_TRACE(in.ClassName() + "." + place.field->Name());
    ASSERT_FALSE(edit->isReadOnly());
    in.activateWindow();
    ProcessEvents();
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier})
      for (char letter = 'a'; letter <= 'z'; ++letter) {
        SCOPED_TRACE(std::string(modifiers & Qt::ShiftModifier ? "Alt+Shift+" : "Alt+") + letter);
        place.field->SetText("");
        edit->setFocus(Qt::MouseFocusReason);
        ProcessEvents();
        TypeOnTheDesktop(in, Qt::Key_1);
        const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'a'));
        const QChar typed = modifiers & Qt::ShiftModifier ? QChar(letter).toUpper() : QChar(letter);
        TypeOnTheDesktop(in, key, modifiers, QString(typed));
        const bool opens = letter == 'f' || letter == 'e' || letter == 'h';
        if (modifiers == Qt::AltModifier) {
          EXPECT_EQ(QApplication::activePopupWidget() != nullptr, opens);
        }
        if (QApplication::activePopupWidget()) TypeOnTheDesktop(in, Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        TypeOnTheDesktop(in, Qt::Key_2);
        EXPECT_EQ(place.field->Text(), "12");
      }
    // A character typed with AltGr types: on X11 it comes with the group
    // switch, elsewhere with Ctrl and Alt.
    place.field->SetText("");
    edit->setFocus(Qt::MouseFocusReason);
    TypeOnTheDesktop(in, Qt::Key_1);
    TypeOnTheDesktop(in, static_cast<Qt::Key>(0x20ac), Qt::GroupSwitchModifier, QStringLiteral("\u20ac"));
    TypeOnTheDesktop(in, Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"));
    TypeOnTheDesktop(in, Qt::Key_2);
    EXPECT_EQ(place.field->Text(), "1\u20ac@2");
  }
}

// The Edit items, in their menu's order.
const char* const kEditItems[] = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"};

// The item of this name in a menu, or null.
QAction* ItemOf(QMenu* menu, const std::string& name) {
  for (QAction* item : menu->actions())
    if (item->objectName().toStdString() == name) return item;
  return nullptr;
}

// The names of the Edit items that `edit`, Edit's menu, shows enabled.
std::string EnabledEditItems(QMenu* edit) {
  std::string enabled;
  for (const char* name : kEditItems)
    if (QAction* item = ItemOf(edit, name); item && item->isEnabled())
      enabled += std::string(enabled.empty() ? "" : " ") + name;
  return enabled;
}

// Chooses an item of an open menu as the user does: Down until it is
// highlighted, then Return; or a click on it, delivered through the menu's
// own window.
void ChooseInMenu(plat::Window& window, QMenu* menu, const std::string& name, bool withKeys) {
  QAction* item = ItemOf(menu, name);
  ASSERT_NE(item, nullptr) << name;
  if (withKeys) {
    for (qsizetype i = 0; i < menu->actions().size() && menu->activeAction() != item; ++i)
      TypeOnTheDesktop(window, Qt::Key_Down);
    ASSERT_EQ(menu->activeAction(), item) << name;
    TypeOnTheDesktop(window, Qt::Key_Return);
  } else {
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    ProcessEvents();
  }
}

// Every way the user reaches Edit from another menu of the bar: File opened
// with a click or with Alt+F then Right, Help opened with a click then Left,
// and File opened with a click then the mouse slid over Edit's title (an
// open menu passes a move outside itself on to its bar). Each item then
// chosen with the keys, or with a click after a slide.
struct WayToEdit {
  const char* name;
  std::function<void(plat::Window&)> reach;
  bool withKeys;
};

std::vector<WayToEdit> WaysToEdit() {
  const auto title = [](plat::Window& window, const char* text) {
    return MenuTitled(MenuBarOf(window), text)->menuAction();
  };
  return {
      {"File by a click, then Right",
       [=](plat::Window& w) {
         OpenWithTheMouse(w, title(w, "File"));
         TypeOnTheDesktop(w, Qt::Key_Right);
       },
       true},
      {"File by Alt+F, then Right",
       [](plat::Window& w) {
         TypeOnTheDesktop(w, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
         TypeOnTheDesktop(w, Qt::Key_Right);
       },
       true},
      {"Help by a click, then Left",
       [=](plat::Window& w) {
         OpenWithTheMouse(w, title(w, "Help"));
         TypeOnTheDesktop(w, Qt::Key_Left);
       },
       true},
      {"File by a click, then the mouse over Edit's title",
       [=](plat::Window& w) {
         QMenu* file = OpenWithTheMouse(w, title(w, "File"));
         ASSERT_NE(file, nullptr);
         QMenuBar* bar = MenuBarOf(w);
         const QPoint at = bar->mapToGlobal(bar->actionGeometry(title(w, "Edit")).center());
         QMouseEvent move(QEvent::MouseMove, file->mapFromGlobal(at), at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
         QApplication::sendEvent(file, &move);
         ProcessEvents();
       },
       false},
  };
}

// A field with a border (the cylinder's radius) and one without (a step
// field of the reflection), a number typed in it and selected with
// Shift+Home, a text on the clipboard: Edit reached from another menu, each
// way, enables the very items Edit opened from its title enables (all five);
// Copy chosen from it puts the number on the clipboard, and Paste chosen from
// it replaces the selection with the clipboard's text; the keyboard is back
// in the field after each.
TEST_F(MenuEscape, EditReachedFromAnotherMenuActsOnTheField) {
  const std::vector<Place> places = FieldsWithAndWithoutABorder();
  QClipboard* clipboard = QApplication::clipboard();
  for (const Place& place : places) {
    plat::Window& in = *place.window;
    QLineEdit* edit = place.field->edit();
    QMenu* editMenu = MenuTitled(MenuBarOf(in), "Edit");
    ASSERT_NE(editMenu, nullptr);
    in.activateWindow();
    ProcessEvents();
    // The number typed afresh and selected, as the user leaves it.
    const auto typeAndSelect = [&] {
      if (QApplication::activePopupWidget()) TypeOnTheDesktop(in, Qt::Key_Escape);
      place.field->SetText("");
      edit->setFocus(Qt::MouseFocusReason);
      ProcessEvents();
      for (const Qt::Key key : {Qt::Key_4, Qt::Key_2, Qt::Key_Period, Qt::Key_5}) TypeOnTheDesktop(in, key);
      TypeOnTheDesktop(in, Qt::Key_Home, Qt::ShiftModifier);
      ASSERT_EQ(edit->selectedText(), QStringLiteral("42.5"));
      clipboard->setText(QStringLiteral("7"));
    };

    typeAndSelect();
    ASSERT_EQ(OpenWithTheMouse(in, editMenu->menuAction()), editMenu);
    const std::string fromItsTitle = EnabledEditItems(editMenu);
    EXPECT_EQ(fromItsTitle, "EditUndo EditCut EditCopy EditPaste EditClear");
    TypeOnTheDesktop(in, Qt::Key_Escape);

    for (const WayToEdit& way : WaysToEdit()) {
      SCOPED_TRACE(in.ClassName() + "." + place.field->Name() + ", " + way.name);
      typeAndSelect();
      way.reach(in);
      EXPECT_EQ(QApplication::activePopupWidget(), editMenu);
      EXPECT_EQ(EnabledEditItems(editMenu), fromItsTitle);
      ChooseInMenu(in, editMenu, "EditCopy", way.withKeys);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_EQ(clipboard->text(), QStringLiteral("42.5"));
      EXPECT_EQ(QApplication::focusWidget(), edit);
      EXPECT_EQ(edit->selectedText(), QStringLiteral("42.5"));

      if (QApplication::activePopupWidget()) TypeOnTheDesktop(in, Qt::Key_Escape);
      clipboard->setText(QStringLiteral("7"));
      way.reach(in);
      EXPECT_EQ(QApplication::activePopupWidget(), editMenu);
      ChooseInMenu(in, editMenu, "EditPaste", way.withKeys);
      EXPECT_EQ(place.field->Text(), "7");
      EXPECT_EQ(QApplication::focusWidget(), edit);
    }
  }
}

// The field the menus were opened from counts no longer once the user has
// moved on: with the Edit items left enabled for the radius's selection and
// a text on the clipboard, the user moves to the Calculate button, or to the
// browser's list. Ctrl+C and Ctrl+V there copy and paste nothing, and Edit
// reached from File enables no item; the radius is untouched.
TEST_F(MenuEscape, EditReachedFromAnotherMenuLeavesAFieldTheUserHasLeft) {
  plat::TextField& radius = window->Field("cylradius");
  QLineEdit* edit = radius.edit();
  struct Elsewhere {
    const char* name;
    plat::Window* window;
    std::function<void()> go;
  };
  browser::Mainscreen& browser = win::Mainscreen();
  const Elsewhere places[] = {
      {"the Calculate button", window,
       [&] { window->Ctl<plat::PushButton>("PushButton1").widget()->setFocus(Qt::TabFocusReason); }},
      {"the browser's list", &browser,
       [&] {
         browser.Show();
         browser.activateWindow();
         ProcessEvents();
         plat::Listbox& list = browser.Geometrymenu();
         ClickAt(browser, QPoint(list.Left() + 20, list.Top() + 8));
       }},
  };
  QClipboard* clipboard = QApplication::clipboard();
  for (const Elsewhere& place : places) {
    SCOPED_TRACE(place.name);
    window->Show();
    window->activateWindow();
    ProcessEvents();
    radius.SetText("42.5");
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    clipboard->setText(QStringLiteral("7"));
    QMenu* editMenu = MenuTitled(bar, "Edit");
    ASSERT_EQ(OpenWithTheMouse(*window, editMenu->menuAction()), editMenu);
    ASSERT_EQ(EnabledEditItems(editMenu), "EditCut EditCopy EditPaste EditClear");
    TypeOnTheDesktop(*window, Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), edit);

    place.go();
    ProcessEvents();
    ASSERT_NE(QApplication::focusWidget(), edit);
    TypeOnTheDesktop(*place.window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("7"));
    TypeOnTheDesktop(*place.window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(radius.Text(), "42.5");
    ASSERT_TRUE(OpenWithTheMouse(*place.window, MenuTitled(MenuBarOf(*place.window), "File")->menuAction()));
    TypeOnTheDesktop(*place.window, Qt::Key_Right);
    QMenu* reached = MenuTitled(MenuBarOf(*place.window), "Edit");
    ASSERT_EQ(QApplication::activePopupWidget(), reached);
    EXPECT_EQ(EnabledEditItems(reached), "");
    TypeOnTheDesktop(*place.window, Qt::Key_Escape);
    EXPECT_EQ(radius.Text(), "42.5");
  }
}

using BrowserMenu = OrvaneTest;

// The browser's category list has the keyboard; File, Escape, Down, Return:
// Down steps the list, no menu opens, and the program goes on running.
TEST_F(BrowserMenu, EscapeLeavesTheKeyboardWithTheList) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  browser.activateWindow();
  ProcessEvents();
  plat::Listbox& list = browser.Geometrymenu();
  ClickAt(browser, QPoint(list.Left() + 20, list.Top() + 8));
  ASSERT_EQ(list.ListIndex(), 0);
  ASSERT_TRUE(list.widget()->hasFocus() || list.widget()->isAncestorOf(QApplication::focusWidget()));
  QWidget* focus = QApplication::focusWidget();
  QMenuBar* bar = MenuBarOf(browser);
  ASSERT_NE(bar, nullptr);
  QAction* file = bar->actions().value(0);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->iconText().toStdString(), "File");
  ASSERT_NE(OpenWithTheMouse(browser, file), nullptr);
  TypeOnTheDesktop(browser, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), focus);
  TypeOnTheDesktop(browser, Qt::Key_Down);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(list.ListIndex(), 1);
  TypeOnTheDesktop(browser, Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(quits.empty());
  EXPECT_TRUE(browser.isVisible());
}

}  // namespace
