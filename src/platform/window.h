#pragma once
// Windows built from their designs, each class with one implicit instance.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/design.h"

class QMenuBar;

namespace plat {

class Window : public QWidget {
  Q_OBJECT

 public:
  explicit Window(const WindowDesign& design);
  ~Window() override;

  const std::string& ClassName() const { return design_.className; }
  std::string QualifiedName() const { return design_.className + "." + design_.className; }

  // Shows the window, raises it and makes it the frontmost window. A
  // floating window comes forward without taking the focus; the first time,
  // it opens beside the window that shows it.
  void Show();
  // Closes the window as its close button does. It leaves the registry at
  // once; the next request for its class builds a fresh window.
  void Close();
  bool IsOpen() const { return open_; }

  int ContentWidth() const;
  int ContentHeight() const;
  void SetContentHeight(int height);
  std::string Title() const;
  int Type() const { return type_; }  // 0 document window, 3 floating tool window
  bool IsFloating() const { return type_ == 3; }
  QWidget* Content() const { return content_; }
  Picture Backdrop() const { return backdrop_; }
  void SetBackdrop(const Picture& picture);

  // Whether the class handles the named window event itself.
  bool IsEventImplemented(const std::string& event) const;

  // Control accessor: looks the control up by name on every call.
  template <class T>
  T& Ctl(const std::string& name) const {
    Control* control = FindControl(name);
    if (!control) throw NilObjectException("no control named " + name + " in " + ClassName());
    T* typed = dynamic_cast<T*>(control);
    bool sameKind = true;
    if constexpr (requires { T::kKind; }) sameKind = control->kind() == T::kKind;
    if (!typed || !sameKind)
      throw IllegalCastException("control " + name + " of " + ClassName() + " is a " +
                                 KindName(control->kind()));
    return *typed;
  }
  Control* FindControl(const std::string& name) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Menu commands: the handler bound to an item's name (letter case ignored).
  bool HasMenuHandler(const std::string& itemName) const;
  bool RunMenuHandler(const std::string& itemName);
  void RaiseEnableMenuItems();

  PushButton* DefaultButton() const;

  // Names of shown, clickable controls whose centre is covered by another
  // control (a click there would not reach them).
  std::vector<std::string> HitTestProblems() const;

  // Brings the controls lying on a tab page, canvas or group box in line with
  // the visibility of what they lie on.
  void UpdateShowing();

  // Whether some part of `widget` (a control's widget or one inside it) lies
  // in the window's content area, where the user can see it. A control below
  // the window's bottom edge (a closed conversion panel, say) is out of sight.
  bool InSight(const QWidget* widget) const;
  // Whether Tab and Shift+Tab may stop at `widget`: shown, enabled, taking
  // the focus from the keyboard, and in sight.
  bool TakesTabFocus(const QWidget* widget) const;
  // The first widget in the Tab order that may take the focus, or null.
  QWidget* FirstInTabOrder() const;

  // Builds the window from its design: properties, controls (picture,
  // properties, events, each control complete before the next), menu handlers;
  // then registers it as its class's implicit instance, raises Open events and
  // shows it if its design says Visible.
  void Construct();

 protected:
  // Registration of handlers; called by a window class's constructor.
  void Handle(const std::string& handlerName, Handler handler);
  void Handle(const std::string& handlerName, std::function<void()> handler);
  void HandleWindowEvent(const std::string& event, std::function<void()> handler);
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);

  bool event(QEvent* event) override;
  // Tab and Shift+Tab go to the next or previous control in creation order
  // that the user can see; controls out of sight are passed over.
  bool focusNextPrevChild(bool next) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Layout();
  void CreateControl(const ControlDesign& design);
  void ApplyWindowProperty(const std::string& name, const Value& value);
  void RaiseWindowEvent(const std::string& event);
  void ArrangeStacking();
  // Moves this window beside `opener` (right, else left, else over it),
  // wholly on the screen that shows the opener.
  void PlaceBeside(const Window& opener);
  // Gives the focus to the first control in sight when the focus lies on a
  // control out of sight, or (`orNone`) when no control has it yet.
  void KeepFocusInSight(bool orNone);

  const WindowDesign& design_;
  QWidget* content_;
  QMenuBar* menuBar_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::string, Control*> byName_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, std::function<void()>> windowEvents_;
  std::map<std::string, std::function<bool()>> menuHandlers_;  // keyed by lower-case name
  Picture backdrop_;
  int type_ = 0;
  int defaultLocation_ = 0;
  bool resizeable_ = false;
  bool visibleAtStart_ = true;
  bool open_ = false;
  bool placed_ = false;
  // A floating window just shown: the window that was active then.
  QPointer<QWidget> activationToGiveBack_;
  QElapsedTimer shownAt_;
};

// The open implicit instance of a class, by qualified name, or null.
Window* FindImplicit(const std::string& qualifiedName);
// Every open window, frontmost first (a floating window comes first each
// time it is shown or activated).
std::vector<Window*> OpenWindows();
// The frontmost open document window (floating windows never are), or null.
Window* FrontmostWindow();

// Implicit-instance accessor: the open window of class W, or a new one built
// from its design. It shows nothing by itself beyond what the design says.
template <class W>
W& Implicit() {
  if (Window* open = FindImplicit(std::string(W::kClassName) + "." + W::kClassName)) {
    if (auto* typed = dynamic_cast<W*>(open)) return *typed;
    throw IllegalCastException(std::string("window registered as ") + W::kClassName +
                               " is of another class");
  }
  auto window = std::make_unique<W>();
  window->Construct();
  return *window.release();  // owned by the window system; deleted when closed
}

// Whether the window system is asked to keep the window in front of the
// program's other windows now. Floating windows are while the program is the
// one in use (and go behind another program's windows once it has stayed out
// of use for a moment), whichever of its windows is clicked or opened; so is
// a message box waiting for an answer, which stands in front of them.
bool StaysInFront(const QWidget& window);

// While one lives, `box`, a message box of the program, waits for an answer:
// it is kept in front with the floating windows, and stands in front of
// them. Made before the box shows.
class BoxWaiting {
 public:
  explicit BoxWaiting(QWidget& box);
  ~BoxWaiting();
  BoxWaiting(const BoxWaiting&) = delete;
  BoxWaiting& operator=(const BoxWaiting&) = delete;
};

// Closes every open window and deletes it (end of a run, or between tests).
void CloseAllWindows();

// Runs a handler at the event boundary: an error that escapes it is reported
// and the event loop goes on.
bool Guarded(const std::string& where, const std::function<bool()>& body);

// The window whose control, menu or window event handler is running now (the
// innermost one when a handler raises another window's event), or null
// between events.
Window* RunningWindow();

// Marks `window` as the one whose handler runs while the scope lasts.
class RunningScope {
 public:
  explicit RunningScope(Window& window);
  ~RunningScope();
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;
};

}  // namespace plat
