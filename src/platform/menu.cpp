#include "platform/menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/services.h"
#include "platform/window.h"

namespace plat {

namespace {
MenuBar* installed = nullptr;

// "Cmd+w" and "Cmd+R" are Ctrl+W and Ctrl+R (Qt maps Ctrl to Cmd on macOS).
QKeySequence KeysOf(const std::string& shortcut) {
  if (shortcut.empty()) return {};
  QString text = QString::fromStdString(shortcut);
  text.replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl"), Qt::CaseInsensitive);
  int plus = text.lastIndexOf('+');
  if (plus >= 0) text = text.left(plus + 1) + text.mid(plus + 1).toUpper();
  return QKeySequence(text, QKeySequence::PortableText);
}

// The text field that `widget` is, in an open window of the program, or null.
QLineEdit* FieldOfAWindow(QWidget* widget) {
  auto* field = qobject_cast<QLineEdit*>(widget);
  if (!field) return nullptr;
  for (Window* window : OpenWindows())
    if (window->isAncestorOf(field)) return field;
  return nullptr;
}

// The menu bar that has the keyboard, itself or through one of its menus
// (each a child of the bar), or null. Qt gives the keyboard to the bar while
// it moves from one of its menus to the next (Left or Right in an open menu,
// or the mouse slid along the bar), so the next menu is prepared with the
// keyboard there; an open menu takes it once keys act in it. The bar holds
// the keyboard at no other time (see FocusStyle).
const QMenuBar* BarWithTheKeyboard(const QWidget* focus) {
  if (const auto* bar = qobject_cast<const QMenuBar*>(focus)) return bar;
  if (qobject_cast<const QMenu*>(focus)) return qobject_cast<const QMenuBar*>(focus->parentWidget());
  return nullptr;
}

// The field the user was in when a menu of the bar opened from a control;
// cleared by Qt if the field goes away.
QPointer<QLineEdit> fieldUnderTheMenus;

// A menu of the bar is opening. Opened from a control, the field the user is
// in is the one its Edit items act on, however the bar then moves between
// its menus.
void MenuOpening() {
  QWidget* focus = QApplication::focusWidget();
  if (!BarWithTheKeyboard(focus)) fieldUnderTheMenus = FieldOfAWindow(focus);
  PrepareMenus();
}

// The text field the user is in: the one with the keyboard or, while the
// keyboard is with the menu bar of its window or one of the bar's menus, the
// one the menus were opened from.
QLineEdit* FocusedField() {
  QWidget* focus = QApplication::focusWidget();
  const QMenuBar* bar = BarWithTheKeyboard(focus);
  if (!bar) return FieldOfAWindow(focus);
  QLineEdit* field = fieldUnderTheMenus;
  if (!field || field->window() != bar->window()) return nullptr;
  return FieldOfAWindow(field);
}

// The Edit items act on the text field the user is in (FocusedField).
bool EditEnabled(const std::string& name, QLineEdit* field) {
  if (!field) return false;
  bool editable = !field->isReadOnly();
  if (name == "EditUndo") return editable && field->isUndoAvailable();
  if (name == "EditCut") return editable && field->hasSelectedText() && field->echoMode() == QLineEdit::Normal;
  if (name == "EditCopy") return field->hasSelectedText() && field->echoMode() == QLineEdit::Normal;
  if (name == "EditPaste") return editable && !QApplication::clipboard()->text().isEmpty();
  if (name == "EditClear") return editable && field->hasSelectedText();
  return false;
}

bool RunEdit(const std::string& name, QLineEdit* field) {
  if (!field) return false;
  if (name == "EditUndo") field->undo();
  else if (name == "EditCut") field->cut();
  else if (name == "EditCopy") field->copy();
  else if (name == "EditPaste") field->paste();
  else if (name == "EditClear") field->del();
  else
    return false;
  return true;
}

bool IsEditItem(const std::string& name) {
  return name == "EditUndo" || name == "EditCut" || name == "EditCopy" || name == "EditPaste" ||
         name == "EditClear";
}

void PrepareItem(MenuItem& item, QLineEdit* field) {
  for (int i = 0; i < item.Count(); ++i) {
    MenuItem* child = item.Item(i);
    if (child->AutoEnabled())
      child->SetEnabled(true);
    else
      child->SetEnabled(false);
    PrepareItem(*child, field);
  }
}

void EnableEditItems(MenuItem& item, QLineEdit* field) {
  for (int i = 0; i < item.Count(); ++i) {
    MenuItem* child = item.Item(i);
    if (IsEditItem(child->Name()) && EditEnabled(child->Name(), field)) child->SetEnabled(true);
    EnableEditItems(*child, field);
  }
}

// A window command goes to the frontmost document window's handler.
bool IsWindowCommand(const MenuItem& item) {
  return item.Class() != ItemClass::QuitMenuItem && !IsEditItem(item.Name());
}

// Whether the window the user is in is a floating one (Export Data): it
// takes no window commands.
bool FloatingWindowActive() {
  const auto* active = qobject_cast<const Window*>(QApplication::activeWindow());
  return active && active->IsFloating();
}

// The Qt action that shows an item. A window command's shortcut typed while
// the user is in a floating window does nothing: the command would act on
// the document window behind it, which the user is not in, and Close or
// Reset would lose its inputs. Chosen from a menu, it acts as always.
class ItemAction : public QAction {
 public:
  ItemAction(const QString& text, const MenuItem& item) : QAction(text), item_(item) {}

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Shortcut && IsWindowCommand(item_) && FloatingWindowActive()) {
      event->accept();
      return true;
    }
    return QAction::event(event);
  }

 private:
  const MenuItem& item_;
};

void Chosen(MenuItem* item) {
  if (item->Class() == ItemClass::QuitMenuItem) {
    Quit(0);
    return;
  }
  if (IsEditItem(item->Name()) && RunEdit(item->Name(), FocusedField())) return;
  if (Window* front = FrontmostWindow()) front->RunMenuHandler(item->Name());
}

}  // namespace

MenuItem::MenuItem(ItemClass itemClass) : class_(itemClass) {}

MenuItem::~MenuItem() { delete action_; }

void MenuItem::SetText(const std::string& text) {
  text_ = text;
  if (action_) {
    action_->setText(QString::fromStdString(text));
    action_->setSeparator(text == "-");
  }
}

void MenuItem::SetShortcut(const std::string& shortcut) {
  shortcut_ = shortcut;
  if (action_) action_->setShortcut(KeysOf(shortcut));
}

void MenuItem::SetVisible(bool visible) {
  visible_ = visible;
  if (action_) action_->setVisible(visible && !text_.empty());
}

void MenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (action_) action_->setEnabled(enabled);
}

void MenuItem::AddMenu(std::unique_ptr<MenuItem> item) { children_.push_back(std::move(item)); }

MenuItem* MenuItem::Child(const std::string& name) const {
  for (const auto& child : children_)
    if (child->Name() == name) return child.get();
  return nullptr;
}

MenuItem* MenuItem::Lookup(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->Name() == name) return child.get();
    if (MenuItem* found = child->Lookup(name)) return found;
  }
  return nullptr;
}

QAction* MenuItem::Action() {
  if (!action_) {
    action_ = new ItemAction(QString::fromStdString(text_), *this);
    action_->setObjectName(QString::fromStdString(name_));
    action_->setSeparator(text_ == "-");
    action_->setShortcut(KeysOf(shortcut_));
    action_->setShortcutContext(Qt::ApplicationShortcut);
    action_->setVisible(visible_ && !text_.empty());
    action_->setEnabled(enabled_);
    if (class_ == ItemClass::QuitMenuItem) action_->setMenuRole(QAction::QuitRole);
    else if (class_ == ItemClass::AppleMenuItem) action_->setMenuRole(QAction::AboutRole);
    else action_->setMenuRole(QAction::NoRole);
    QObject::connect(action_, &QAction::triggered, action_, [this] {
      Guarded("menu item " + name_, [this] {
        Chosen(this);
        return false;
      });
    });
  }
  return action_;
}

MenuBar* InstalledMenuBar() { return installed; }
void InstallMenuBar(MenuBar* bar) { installed = bar; }

namespace {
// A menu's title as the bar shows it: its initial marked, so that Alt and
// that letter open the menu (Alt+F File, Alt+E Edit, Alt+H Help), and an "&"
// of its own shown as one.
QString TitleWithInitial(const QString& title) {
  QString shown = title;
  shown.replace(QChar('&'), QStringLiteral("&&"));
  return QChar('&') + shown;
}

void FillMenuBar(MenuBar& bar, QMenuBar* qbar) {
  QMenu* help = nullptr;
  for (int i = 0; i < bar.Count(); ++i) {
    MenuItem* top = bar.Item(i);
    if (top->Text().empty() || !top->Visible()) continue;
    QMenu* menu = qbar->addMenu(TitleWithInitial(QString::fromStdString(top->Text())));
    QObject::connect(menu, &QMenu::aboutToShow, menu, [] { MenuOpening(); });
    for (int j = 0; j < top->Count(); ++j) {
      MenuItem* item = top->Item(j);
#ifndef Q_OS_MACOS
      // Desktop users look for About in a Help menu.
      if (item->Class() == ItemClass::AppleMenuItem) {
        if (item->Text().empty()) continue;
        if (!help) {
          help = new QMenu(TitleWithInitial(QStringLiteral("Help")), qbar);
          QObject::connect(help, &QMenu::aboutToShow, help, [] { MenuOpening(); });
        }
        help->addAction(item->Action());
        continue;
      }
#endif
      if (item->Text() == "-") {
        menu->addSeparator();
        continue;
      }
      menu->addAction(item->Action());
    }
  }
  if (help) qbar->addMenu(help);
}
}  // namespace

namespace {
// Alt and a letter belong to the menu bar: the bar's titles take Alt and
// their initials as shortcuts, and Alt with any other key that would type
// a character types nothing, wherever the keyboard is but in an open menu,
// which keeps its own keys. A character typed with AltGr still types: it
// comes with the group switch, not Alt, or with Ctrl and Alt where a system
// sends AltGr so.
class AltKeysTypeNothing : public QObject {
 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier)) return false;
    if (key->text().isEmpty() || !key->text().front().isPrint()) return false;
    if (qobject_cast<QMenu*>(receiver) || qobject_cast<QMenuBar*>(receiver)) return false;
    event->accept();
    return true;
  }
};
}  // namespace

void KeepAltKeysForTheMenuBar() {
  static AltKeysTypeNothing* filter = nullptr;
  if (filter) return;
  filter = new AltKeysTypeNothing;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

QMenuBar* ShowMenuBar(MenuBar& bar, QWidget* window) {
#ifdef Q_OS_MACOS
  // One parentless bar is the global menu bar for every window.
  (void)window;
  static QMenuBar* global = nullptr;
  if (!global) {
    global = new QMenuBar(nullptr);
    FillMenuBar(bar, global);
  }
  return nullptr;
#else
  auto* qbar = new QMenuBar(window);
  FillMenuBar(bar, qbar);
  return qbar;
#endif
}

void PrepareMenus() {
  if (!installed) return;
  QLineEdit* field = FocusedField();
  PrepareItem(*installed, field);
  if (Window* front = FrontmostWindow()) front->RaiseEnableMenuItems();
  EnableEditItems(*installed, field);
}

bool ChooseMenuItem(const std::string& itemName, Window* frontmost) {
  if (!installed) return false;
  if (frontmost) frontmost->Show();
  PrepareMenus();
  MenuItem* item = installed->Lookup(itemName);
  if (!item || !item->Enabled()) return false;
  Chosen(item);
  return true;
}

}  // namespace plat
