#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/menu.h"
#include "platform/services.h"

namespace plat {

namespace {

// Open windows, frontmost first; each is also its class's implicit instance.
std::vector<Window*>& Stack() {
  static std::vector<Window*> stack;
  return stack;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Window events each class handles itself, described once per class.
std::map<std::string, std::set<std::string>>& ClassDescriptions() {
  static std::map<std::string, std::set<std::string>> descriptions;
  return descriptions;
}

int AsInt(const Value& v) {
  if (auto i = std::get_if<int>(&v)) return *i;
  if (auto b = std::get_if<bool>(&v)) return *b;
  if (auto d = std::get_if<double>(&v)) return static_cast<int>(*d);
  return 0;
}
bool AsBool(const Value& v) { return AsInt(v) != 0; }

// The content area: shows the window's backdrop picture, if it has one.
class ContentArea : public QWidget {
 public:
  using QWidget::QWidget;
  Picture backdrop;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!backdrop) return;
    QPainter painter(this);
    backdrop->Draw(painter, QPoint(0, 0));
  }
};

std::unique_ptr<Control> MakeControl(Window& w, Kind kind, const std::string& name) {
  switch (kind) {
    case Kind::Label: return std::make_unique<Label>(w, name);
    case Kind::TextField: return std::make_unique<TextField>(w, name);
    case Kind::PushButton: return std::make_unique<PushButton>(w, name);
    case Kind::BevelButton: return std::make_unique<BevelButton>(w, name);
    case Kind::CheckBox: return std::make_unique<CheckBox>(w, name);
    case Kind::GroupBox: return std::make_unique<GroupBox>(w, name);
    case Kind::PopupMenu: return std::make_unique<PopupMenu>(w, name);
    case Kind::TabPanel: return std::make_unique<TabPanel>(w, name);
    case Kind::Canvas: return std::make_unique<Canvas>(w, name);
    case Kind::ImageWell: return std::make_unique<ImageWell>(w, name);
    case Kind::DisclosureTriangle: return std::make_unique<DisclosureTriangle>(w, name);
    case Kind::Separator: return std::make_unique<Separator>(w, name);
    case Kind::Listbox: return std::make_unique<Listbox>(w, name);
    case Kind::Line: return std::make_unique<Line>(w, name);
    case Kind::Rectangle: return std::make_unique<Rectangle>(w, name);
  }
  throw std::logic_error("unknown control kind");
}

// Windows whose handlers are running, innermost last. A handler may close
// and delete its window, so each entry lets go of a deleted one.
std::vector<QPointer<Window>>& Running() {
  static std::vector<QPointer<Window>> running;
  return running;
}

void MoveToFront(Window* window) {
  auto& stack = Stack();
  auto it = std::find(stack.begin(), stack.end(), window);
  if (it == stack.end()) return;
  if (it == stack.begin()) return;
  stack.erase(it);
  stack.insert(stack.begin(), window);
  PrepareMenus();
}

// Message boxes of the program waiting for an answer, the newest last.
std::vector<QPointer<QWidget>>& WaitingBoxes() {
  static std::vector<QPointer<QWidget>> boxes;
  return boxes;
}

// How long, in milliseconds, the program stays out of use before the
// floating windows go behind another program's windows.
constexpr int kOutOfUseSettles = 150;

// Whether the program is the one in use: one of its windows is active.
bool ProgramInUse() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

// Has the window system keep a window in front of the program's other
// windows, or lets it go behind, without showing it again or taking the
// keyboard. The widget's own flags are set alike: setting them the usual way
// would hide the window and show it again.
void KeepInFront(QWidget& window, bool inFront) {
  Qt::WindowFlags flags = window.windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, inFront);
  QWindow* handle = window.windowHandle();
  if (flags == window.windowFlags() && (!handle || handle->flags() == flags)) return;
  window.overrideWindowFlags(flags);
  if (handle) handle->setFlags(flags);
}

// Floating windows stay in front of the browser and of every document window
// while the program is the one in use, whichever window is clicked or opened,
// and go behind another program's windows; a message box of the program
// waiting for an answer stands in front of them. Called whenever that may
// change: a floating window shown, the program coming into use or going out
// of it, a box opening or closing.
void KeepFloatingWindowsInFront() {
  const bool inUse = ProgramInUse();
  bool floating = false;
  for (Window* window : Stack())
    if (window->IsFloating()) {
      KeepInFront(*window, inUse);
      floating = floating || window->isVisible();
    }
  // A waiting box is kept in front with them, and being newer stands in
  // front of them.
  for (const QPointer<QWidget>& box : WaitingBoxes())
    if (box) KeepInFront(*box, inUse && floating);
}

// Follows the program's state from the first floating window shown on: the
// program coming into use or going out of it, and each window it activates.
// Going from one of its windows to another, the program is out of use for a
// moment on some desktops: the floating windows let go of the front only
// once it has stayed out of use a little while, so they do not flicker.
void WatchForFront() {
  static QTimer* settle = nullptr;
  if (settle) return;
  settle = new QTimer(qApp);
  settle->setSingleShot(true);
  settle->setInterval(kOutOfUseSettles);
  QObject::connect(settle, &QTimer::timeout, qApp, [] { KeepFloatingWindowsInFront(); });
  auto follow = [] {
    if (ProgramInUse()) {
      settle->stop();
      KeepFloatingWindowsInFront();
    } else {
      settle->start();
    }
  };
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, follow);
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, follow);
}

}  // namespace

BoxWaiting::BoxWaiting(QWidget& box) {
  WaitingBoxes().emplace_back(&box);
  KeepFloatingWindowsInFront();
}
BoxWaiting::~BoxWaiting() {
  WaitingBoxes().pop_back();
  KeepFloatingWindowsInFront();
}

bool StaysInFront(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return (handle ? handle->flags() : window.windowFlags()).testFlag(Qt::WindowStaysOnTopHint);
}

bool Guarded(const std::string& where, const std::function<bool()>& body) {
  try {
    return body();
  } catch (const std::exception& error) {
    ReportUnhandled(where, error.what());
  } catch (...) {
    ReportUnhandled(where, "unknown error");
  }
  return false;
}

Window* RunningWindow() {
  for (auto it = Running().rbegin(); it != Running().rend(); ++it)
    if (*it) return *it;
  return nullptr;
}

RunningScope::RunningScope(Window& window) { Running().emplace_back(&window); }
RunningScope::~RunningScope() { Running().pop_back(); }

Window::Window(const WindowDesign& design) : design_(design) {
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  content_ = new ContentArea(this);
  content_->setObjectName(QStringLiteral("content"));
  layout->addWidget(content_);
}

Window::~Window() {
  auto& stack = Stack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  // Controls refer to widgets that Qt owns through the content area.
  controls_.clear();
}

void Window::Handle(const std::string& handlerName, Handler handler) {
  handlers_[handlerName] = std::move(handler);
}

void Window::Handle(const std::string& handlerName, std::function<void()> handler) {
  handlers_[handlerName] = [handler = std::move(handler)](const EventArgs&) {
    handler();
    return false;
  };
}

void Window::HandleWindowEvent(const std::string& event, std::function<void()> handler) {
  windowEvents_[event] = std::move(handler);
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  menuHandlers_[Lower(itemName)] = std::move(handler);
}

void Window::Construct() {
  auto& descriptions = ClassDescriptions();
  if (!descriptions.count(QualifiedName())) {
    std::set<std::string> events = {"Layout", "CreateControls"};
    if (!menuHandlers_.empty()) events.insert("AddMenuHandlers");
    for (const auto& [name, handler] : windowEvents_) events.insert(name);
    descriptions[QualifiedName()] = events;
  }
  Layout();
  for (const ControlDesign& control : design_.controls) CreateControl(control);
  ArrangeStacking();
  UpdateShowing();
  open_ = true;
  Stack().push_back(this);
  for (const auto& control : controls_) control->Raise("Open");
  if (visibleAtStart_) Show();
  RaiseWindowEvent("Open");
}

void Window::Layout() {
  if (design_.backdrop) SetBackdrop(design_.backdrop());
  Qt::WindowFlags hints = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  bool close = true, minimise = true, maximise = false;
  int width = 100, height = 100;
  for (const auto& [name, value] : design_.props) {
    if (name == "Width") width = AsInt(value);
    else if (name == "Height") height = AsInt(value);
    else if (name == "HasCloseButton") close = AsBool(value);
    else if (name == "HasMinimizeButton") minimise = AsBool(value);
    else if (name == "HasMaximizeButton") maximise = AsBool(value);
    else
      ApplyWindowProperty(name, value);
  }
  // Every document window shows the application's one menu bar (on macOS
  // the one global bar serves them all); floating windows show none.
  if (type_ != 3) {
    if (MenuBar* bar = InstalledMenuBar()) menuBar_ = ShowMenuBar(*bar, this);
  }
  if (menuBar_) layout()->setMenuBar(menuBar_);
  if (close) hints |= Qt::WindowCloseButtonHint;
  if (minimise) hints |= Qt::WindowMinimizeButtonHint;
  if (maximise && resizeable_) hints |= Qt::WindowMaximizeButtonHint;
  setWindowFlags((type_ == 3 ? Qt::Tool : Qt::Window) | hints);
  // A floating window comes forward without being activated, and the user
  // reads its tooltips while working in another window.
  if (type_ == 3) setAttribute(Qt::WA_AlwaysShowToolTips);
  content_->setFixedSize(width, height);
  if (!resizeable_) layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window::ApplyWindowProperty(const std::string& name, const Value& value) {
  if (name == "Title") {
    if (auto s = std::get_if<std::string>(&value)) setWindowTitle(QString::fromStdString(*s));
  } else if (name == "Type") {
    type_ = AsInt(value);
  } else if (name == "DefaultLocation") {
    defaultLocation_ = AsInt(value);
  } else if (name == "Resizeable") {
    resizeable_ = AsBool(value);
  } else if (name == "Visible") {
    visibleAtStart_ = AsBool(value);
  } else if (name == "HasBackgroundColor") {
    content_->setAutoFillBackground(AsBool(value));
  } else if (name == "BackgroundColor") {
    if (auto c = std::get_if<Color>(&value)) {
      QPalette palette = content_->palette();
      palette.setColor(QPalette::Window, QColor(c->Red(), c->Green(), c->Blue()));
      content_->setPalette(palette);
    }
  }
  // MinimumWidth and the like, Composite, MacProcID, FullScreen, LiveResize
  // and MenuBarVisible change nothing for a fixed-size Qt window.
}

void Window::CreateControl(const ControlDesign& d) {
  if (byName_.count(d.name)) throw std::logic_error("two controls named " + d.name + " in " + ClassName());
  std::unique_ptr<Control> made = MakeControl(*this, d.kind, d.name);
  Control* control = made.get();
  controls_.push_back(std::move(made));
  byName_[d.name] = control;

  if (d.picture) control->SetPicture(d.picture());

  if (!d.parent.empty()) {
    Control* parent = FindControl(d.parent);
    if (!parent) throw NilObjectException("parent " + d.parent + " of " + d.name + " is not created yet");
    control->SetParentControl(parent, d.page);
  }
  control->SetBounds(d.left, d.top, d.width, d.height);
  const char* textProperty = nullptr;
  switch (d.kind) {
    case Kind::Label:
    case Kind::TextField: textProperty = "Text"; break;
    case Kind::PushButton:
    case Kind::BevelButton:
    case Kind::CheckBox:
    case Kind::GroupBox: textProperty = "Caption"; break;
    case Kind::PopupMenu: textProperty = "InitialValue"; break;
    case Kind::TabPanel: textProperty = "TabDefinition"; break;
    default: break;
  }
  if (textProperty && !d.text.empty()) control->SetProperty(textProperty, d.text);
  // The text-showing controls default to the "System" font at size 12.
  control->SetProperty("FontSize", 12);
  for (const auto& [name, value] : d.props) {
    if (!control->SetProperty(name, value))
      throw std::logic_error("control " + d.name + " of " + ClassName() + " has no property " + name);
  }
  for (const std::string& event : d.events) {
    const std::string handlerName = d.name + "_" + event;
    auto it = handlers_.find(handlerName);
    if (it == handlers_.end())
      throw std::logic_error(ClassName() + " has no handler " + handlerName);
    control->Bind(event, it->second);
  }
  if (control->PassesClicks()) control->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  control->Settle();
}

namespace {
// Controls that others lie on: what lies on them stays over them.
bool IsBackground(const Control& control) {
  const Kind kind = control.kind();
  return kind == Kind::Canvas || kind == Kind::ImageWell || kind == Kind::TabPanel || kind == Kind::GroupBox;
}
}  // namespace

void Window::ArrangeStacking() {
  // A label that takes the mouse (for its tooltip) and was widened to show
  // its caption lies under the controls it reaches into, so that a click on
  // them still reaches them.
  for (const auto& label : controls_) {
    if (label->kind() != Kind::Label || label->PassesClicks()) continue;
    const QRect reach = label->widget()->geometry();
    for (const auto& other : controls_) {
      if (other.get() == label.get() || other->PassesClicks() || IsBackground(*other)) continue;
      if (reach.intersects(other->widget()->geometry())) label->widget()->stackUnder(other->widget());
    }
  }

  // A group box lies under the controls inside its frame, whatever the order
  // in which they were created.
  for (const auto& control : controls_) {
    if (control->kind() != Kind::GroupBox) continue;
    QRect frame(control->Left(), control->Top(), control->Width(), control->Height());
    for (const auto& other : controls_) {
      if (other.get() == control.get()) break;
      QRect r(other->Left(), other->Top(), other->Width(), other->Height());
      if (frame.intersects(r) && other->kind() != Kind::Canvas && other->kind() != Kind::ImageWell &&
          other->kind() != Kind::TabPanel) {
        control->widget()->stackUnder(other->widget());
        break;
      }
    }
  }
}

void Window::UpdateShowing() {
  // The control that has the focus, if a control of this window has it.
  Control* focused = nullptr;
  if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
    for (const auto& control : controls_)
      if (control->widget() && (control->widget() == focus || control->widget()->isAncestorOf(focus)))
        focused = control.get();
  for (const auto& control : controls_) control->UpdateShowing();
  // When the focused control is hidden with its page, the focus passes to
  // the first control that can take it on what it lay on (the page now
  // shown), as a tabbed panel does; never to a control elsewhere.
  if (focused && !focused->Showing()) {
    // A control of the same kind first: the pop-up of the page now shown
    // takes over from the pop-up of the page hidden.
    for (bool sameKind : {true, false}) {
      for (const auto& control : controls_) {
        QWidget* widget = control->widget();
        if (control.get() != focused && control->parentControl() == focused->parentControl() &&
            (!sameKind || control->kind() == focused->kind()) && control->Showing() && widget &&
            widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
          widget->setFocus(Qt::OtherFocusReason);
          return;
        }
      }
    }
    if (Control* parent = focused->parentControl(); parent && parent->Showing())
      parent->widget()->setFocus(Qt::OtherFocusReason);
    else
      content_->setFocus(Qt::OtherFocusReason);
  }
}

bool Window::InSight(const QWidget* widget) const {
  if (!widget || !content_->isAncestorOf(widget)) return false;
  // The widget's box, clipped by each widget it lies in, up to the content
  // area, whose edges are the window's.
  QRect visible = widget->rect();
  for (const QWidget* w = widget; w != content_; w = w->parentWidget()) {
    visible.translate(w->pos());
    visible &= w->parentWidget()->rect();
    if (visible.isEmpty()) return false;
  }
  return true;
}

bool Window::TakesTabFocus(const QWidget* widget) const {
  // Where the desktop lets Tab reach text fields and lists only (a setting of
  // some desktops), the controls that take a click only are passed over too.
  const Qt::FocusPolicy needed =
      QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls ? Qt::TabFocus : Qt::StrongFocus;
  return widget && widget->window() == this && widget->isVisibleTo(this) && widget->isEnabled() &&
         (widget->focusPolicy() & needed) == needed && !widget->focusProxy() && InSight(widget);
}

QWidget* Window::FirstInTabOrder() const {
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
    if (TakesTabFocus(w)) return w;
  return nullptr;
}

bool Window::focusNextPrevChild(bool next) {
  QWidget* start = focusWidget();
  if (!start || !isAncestorOf(start)) start = this;
  QWidget* w = start;
  do {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (TakesTabFocus(w)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  } while (w && w != start);
  return false;
}

void Window::KeepFocusInSight(bool orNone) {
  QWidget* focus = focusWidget();
  if (!focus || !isAncestorOf(focus)) {
    if (!orNone) return;
  } else if (InSight(focus) || !content_->isAncestorOf(focus)) {
    return;
  }
  // Taken as the user entering the control from the keyboard.
  if (QWidget* first = FirstInTabOrder()) first->setFocus(Qt::TabFocusReason);
}

Control* Window::FindControl(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void Window::Show() {
  if (!open_) return;
  // Without this the window system would give the focus to the first
  // control in creation order, in sight or not.
  KeepFocusInSight(true);
  if (!placed_) {
    placed_ = true;
    adjustSize();
    if (defaultLocation_ == 2) {
      if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        QSize size = frameGeometry().size();
        move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
      }
    } else if (type_ == 3) {
      // A floating window opens beside the document window that opened it:
      // the one whose handler shows it, else the frontmost one.
      Window* opener = RunningWindow();
      if (!opener || opener == this || opener->IsFloating()) opener = FrontmostWindow();
      if (opener) PlaceBeside(*opener);
    }
  }
  if (IsFloating()) {
    // A floating window appears and comes forward without taking the focus
    // from the window the user is working in; a click into it activates it.
    QWidget* active = QApplication::activeWindow();
    const bool appearing = !isVisible();
    setAttribute(Qt::WA_ShowWithoutActivating);
    WatchForFront();
    KeepFloatingWindowsInFront();
    show();
    raise();
    MoveToFront(this);
    // Some window systems activate every window they show, whatever was
    // asked; an activation that follows the showing at once is theirs, and
    // the window the user works in gets it back.
    if (appearing && active && active != this) {
      activationToGiveBack_ = active;
      shownAt_.start();
    }
    return;
  }
  show();
  raise();
  activateWindow();
  MoveToFront(this);
}

void Window::PlaceBeside(const Window& opener) {
  const QRect near = opener.frameGeometry();
  QScreen* screen = opener.screen() ? opener.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // Until it is shown this window's frame is not known: it is taken to be
  // as wide as the opener's, so that the whole window fits.
  const QRect inner = opener.geometry();
  const QMargins frame(inner.left() - near.left(), inner.top() - near.top(), near.right() - inner.right(),
                       near.bottom() - inner.bottom());
  const QSize size = this->size().grownBy(frame);
  constexpr int kGap = 8;
  int x = near.right() + kGap;  // to the right where the screen has room,
  if (x + size.width() - 1 > area.right()) {
    x = near.left() - kGap - size.width();  // else to the left,
    if (x < area.left()) x = near.left();  // else over it, at its left edge
  }
  // Wholly on the screen, its top left showing first where it is larger.
  x = std::max(area.left(), std::min(x, area.right() + 1 - size.width()));
  const int y = std::max(area.top(), std::min(near.top(), area.bottom() + 1 - size.height()));
  move(x, y);
}

void Window::Close() { close(); }

void Window::closeEvent(QCloseEvent* event) {
  if (!open_) {
    event->accept();
    return;
  }
  open_ = false;
  auto& stack = Stack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  RaiseWindowEvent("Close");
  event->accept();
  PrepareMenus();
}

bool Window::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && activationToGiveBack_) {
    QPointer<QWidget> back = activationToGiveBack_;
    activationToGiveBack_.clear();
    if (shownAt_.elapsed() < 500 && back->isVisible()) {
      back->activateWindow();
      raise();
      return QWidget::event(e);
    }
  }
  if (e->type() == QEvent::WindowActivate && open_) MoveToFront(this);
  return QWidget::event(e);
}

void Window::keyPressEvent(QKeyEvent* event) {
  // The keypad's Enter key is Return to the user; Qt marks it as a keypad key.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (PushButton* button = DefaultButton(); button && button->Enabled() && button->Visible()) {
      button->Push();
      event->accept();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

PushButton* Window::DefaultButton() const {
  for (const auto& control : controls_) {
    if (control->kind() != Kind::PushButton) continue;
    auto* button = static_cast<PushButton*>(control.get());
    if (button->IsDefault()) return button;
  }
  return nullptr;
}

int Window::ContentWidth() const { return content_->width(); }
int Window::ContentHeight() const { return content_->height(); }

void Window::SetContentHeight(int height) {
  if (resizeable_) {
    content_->setMinimumHeight(height);
    content_->setMaximumHeight(height);
  } else {
    content_->setFixedHeight(height);
  }
  layout()->activate();
  adjustSize();
  // A control that the window's new bottom edge hides cannot keep the focus.
  KeepFocusInSight(false);
}

std::string Window::Title() const { return windowTitle().toStdString(); }

void Window::SetBackdrop(const Picture& picture) {
  backdrop_ = picture;
  static_cast<ContentArea*>(content_)->backdrop = picture;
  content_->update();
}

bool Window::IsEventImplemented(const std::string& event) const {
  auto& descriptions = ClassDescriptions();
  auto it = descriptions.find(QualifiedName());
  return it != descriptions.end() && it->second.count(event) > 0;
}

bool Window::HasMenuHandler(const std::string& itemName) const {
  return menuHandlers_.count(Lower(itemName)) > 0;
}

bool Window::RunMenuHandler(const std::string& itemName) {
  auto it = menuHandlers_.find(Lower(itemName));
  if (it == menuHandlers_.end()) return false;
  auto handler = it->second;
  RunningScope running(*this);
  Guarded(ClassName() + "._" + itemName + "_Action", handler);
  return true;
}

void Window::RaiseEnableMenuItems() { RaiseWindowEvent("EnableMenuItems"); }

void Window::RaiseWindowEvent(const std::string& event) {
  auto it = windowEvents_.find(event);
  if (it == windowEvents_.end()) return;
  auto handler = it->second;
  RunningScope running(*this);
  Guarded(ClassName() + ".Event_" + event, [&] {
    handler();
    return false;
  });
}

std::vector<std::string> Window::HitTestProblems() const {
  std::vector<std::string> problems;
  const QRect area(0, 0, content_->width(), content_->height());
  for (const auto& control : controls_) {
    if (!control->Showing() || control->PassesClicks()) continue;
    if (control->Width() <= 0 || control->Height() <= 0) continue;
    QPoint centre(control->Left() + control->Width() / 2, control->Top() + control->Height() / 2);
    if (!area.contains(centre)) continue;
    QWidget* hit = content_->childAt(centre);
    QWidget* own = control->widget();
    if (hit != own && !(hit && own->isAncestorOf(hit))) {
      problems.push_back(control->Name() + " (covered by " +
                         (hit ? hit->objectName().toStdString() : std::string("nothing")) + ")");
      continue;
    }
    // Where another control that takes the mouse reaches partly into this
    // one's box (a widened label, say), a click there must still reach it.
    const QRect box(control->Left(), control->Top(), control->Width(), control->Height());
    for (const auto& other : controls_) {
      if (other.get() == control.get() || !other->Showing() || other->PassesClicks()) continue;
      const QRect overlap = box & other->widget()->geometry();
      if (overlap.isEmpty() || overlap == box || overlap == other->widget()->geometry()) continue;
      QWidget* at = content_->childAt(overlap.center());
      if (at != own && !(at && own->isAncestorOf(at)))
        problems.push_back(control->Name() + " (partly covered by " + other->Name() + ")");
    }
  }
  return problems;
}

Window* FindImplicit(const std::string& qualifiedName) {
  for (Window* window : Stack())
    if (window->IsOpen() && window->QualifiedName() == qualifiedName) return window;
  return nullptr;
}

std::vector<Window*> OpenWindows() { return Stack(); }

Window* FrontmostWindow() {
  for (Window* window : Stack())
    if (window->IsOpen() && !window->IsFloating()) return window;
  return nullptr;
}

void CloseAllWindows() {
  std::vector<Window*> windows = Stack();
  for (Window* window : windows) {
    window->Close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace plat
