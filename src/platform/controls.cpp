/*
 * Builds each control kind on one Qt widget created on the window's content area, and applies
 * design properties through a chain of SetProperty overrides. A subclass handles its own names and
 * passes the rest to Control::SetProperty, which answers true for names in the ignored set. User
 * actions reach the program through Qt signals or Watchers that call Raise, which runs the bound
 * handler under Guarded. Visibility is worked out, not left to Qt: SetVisible records the flag and
 * asks the window to update, and Showing combines the flag with the parent control and its tab
 * page. Private views paint pictures, tab frames, lines and rectangles.
 */
#include "platform/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>

#include "platform/control_kit.h"
#include "platform/focus_style.h"
#include "platform/window.h"

namespace plat {

using namespace detail;

namespace {

// Property names a design may carry that change nothing in this toolkit.
bool Ignored(const std::string& name) {
  // A name in this set makes SetProperty return true while changing nothing, so the design treats
  // it as known.
  static const std::set<std::string> names = {
      "Name", "InitialParent", "TabPanelIndex", "TabIndex", "TabStop", "LockLeft", "LockTop",
      "LockRight", "LockBottom", "AllowAutoDeactivate", "Transparent", "Index", "FontUnit",
      "DataField", "DataSource", "AllowSpellChecking",
      "EraseBackground", "DoubleBuffer", "Format", "ValidationMask", "MacButtonStyle",
      "ButtonStyle", "BevelStyle", "CaptionAlignment", "CaptionPosition", "CaptionDelta",
      "IconAlignment", "IconDeltaX", "IconDeltaY", "MenuStyle", "FacingDirection", "SmallTabs",
      "Cancel", "Selectable", "Panel", "UseFocusRing",
      "ScrollBarVertical", "ScrollBarHorizontal", "ColumnsResizable", "EnableDrag",
      "EnableDragReorder", "HierarchicalState", "RequiresSelection",
      "DefaultRowHeight", "ColumnWidths", "HasHeading", "HeadingIndex", "InitialValue"};
  return names.count(name) > 0;
}

// A widget that shows a picture: at its top-left corner (canvas) or centred
// (image well).
class PictureView : public QWidget {
 public:
  PictureView(QWidget* parent, bool centred) : QWidget(parent), centred_(centred) {}
  Picture picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (centred_) {
      // An image well shows a thin frame around what it holds.
      painter.setPen(palette().color(QPalette::Mid));
      // The rectangle is shrunk by one pixel so the one-pixel pen's right and bottom edges fall
      // inside the widget.
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // With no picture an image well still shows its frame, since the frame is drawn first.
    if (!picture) return;
    QPoint at(0, 0);
    // For example a 100-pixel-wide well holding a 60-pixel-wide picture draws it at x 20; a
    // picture larger than the well gets a negative offset and is cut evenly on both sides.
    if (centred_) at = QPoint((width() - picture->Width()) / 2, (height() - picture->Height()) / 2);
    picture->Draw(painter, at);
  }

 private:
  bool centred_;
};

// The frame of a tab panel under its row of tabs. The pages' controls lie on
// the window and are shown while their tab is selected.
class TabFrame : public QWidget {
 public:
  explicit TabFrame(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)) {
    // No base line and no stretching, so the bar is only as wide as its captions and the frame
    // drawn below it shows instead.
    bar->setDrawBase(false);
    bar->setExpanding(false);
  }
  QTabBar* bar;

 protected:
  void resizeEvent(QResizeEvent*) override { Place(); }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    // The frame starts halfway down the bar, so the tabs sit across its top edge.
    option.rect = QRect(0, FrameTop(), width(), height() - FrameTop());
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = bar->sizeHint();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
  }

 public:
  void Place() {
    QSize hint = bar->sizeHint();
    int w = std::min(hint.width(), width());
    // Centres the bar over the frame, cut to the frame's width: a 300-pixel frame with a 120-pixel
    // bar puts the bar at x 90.
    bar->setGeometry((width() - w) / 2, 0, w, hint.height());
  }
  int FrameTop() const { return bar->sizeHint().height() / 2; }
};

class LineView : public QWidget {
 public:
  using QWidget::QWidget;
  QColor color = Qt::black;
  int thickness = 1;
  // The two end points in the view's own coordinates, when the design gave
  // them; otherwise the line runs from the top-left to the bottom-right.
  std::optional<QLine> ends;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(color, thickness));
    // Without end points a box thin enough for the pen is taken as a line along it: with thickness
    // 1, a box 2 high draws a horizontal line at y 1, and a box 2 wide draws a vertical one.
    if (ends) {
      painter.setRenderHint(QPainter::Antialiasing);
      painter.drawLine(*ends);
    } else if (height() <= thickness + 1)
      painter.drawLine(0, height() / 2, width(), height() / 2);
    else if (width() <= thickness + 1)
      painter.drawLine(width() / 2, 0, width() / 2, height());
    else
      painter.drawLine(0, 0, width() - 1, height() - 1);
  }
};

class RectView : public QWidget {
 public:
  using QWidget::QWidget;
  QColor fill = Qt::white;
  QColor border = Qt::black;
  int borderWidth = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), fill);
    if (borderWidth > 0) {
      painter.setPen(QPen(border, borderWidth));
      // The pen is centred on the path, so insetting by half the width keeps a wide border inside:
      // width 4 insets 2 on each side, plus 1 more on the right and bottom.
      int half = borderWidth / 2;
      painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
    }
  }
};


}  // namespace

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Label: return "Label";
    case Kind::TextField: return "TextField";
    case Kind::PushButton: return "PushButton";
    case Kind::BevelButton: return "BevelButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::GroupBox: return "GroupBox";
    case Kind::PopupMenu: return "PopupMenu";
    case Kind::TabPanel: return "TabPanel";
    case Kind::Canvas: return "Canvas";
    case Kind::ImageWell: return "ImageWell";
    case Kind::DisclosureTriangle: return "DisclosureTriangle";
    case Kind::Separator: return "Separator";
    case Kind::Listbox: return "Listbox";
    case Kind::Line: return "Line";
    case Kind::Rectangle: return "Rectangle";
  }
  // Reached only for a value outside the listed enumerators.
  return "Control";
}

// ---------------------------------------------------------------- Control

Control::Control(Window& window, Kind kind, std::string name, QWidget* widget)
    : window_(window), kind_(kind), name_(std::move(name)), widget_(widget) {
  widget_->setObjectName(Q(name_));
}

Control::~Control() = default;

void Control::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // The design box is stored as given, even with negative sizes, but the widget gets sizes clamped
  // at 0; Settle then runs after every bounds change, letting a subclass move the widget.
  if (widget_) widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  Settle();
}

// WA_Disabled is also set when an ancestor widget is disabled, so this reports the effective
// state; a destroyed widget reports false.
bool Control::Enabled() const { return widget_ && !widget_->testAttribute(Qt::WA_Disabled); }

void Control::SetEnabled(bool enabled) {
  if (widget_) widget_->setEnabled(enabled);
}

void Control::SetVisible(bool visible) {
  // Only records the flag; the window then updates the shown state of its controls, since the ones
  // lying on this one depend on it too.
  visible_ = visible;
  window_.UpdateShowing();
}

bool Control::Showing() const {
  if (!visible_) return false;
  if (!parent_) return true;
  // page_ counts tab pages from 1, with 0 for none: a control on page 2 shows only while the
  // panel's Value is 1.
  if (page_ > 0) {
    if (auto* panel = dynamic_cast<const TabPanel*>(parent_)) {
      if (panel->Value() + 1 != page_) return false;
    }
  }
  // Every control it lies on must show as well, so hiding a group box hides everything on it.
  return parent_->Showing();
}

void Control::UpdateShowing() {
  if (widget_) widget_->setVisible(Showing());
}

void Control::ApplyFont(const std::string& name, const Value& value) {
  // Each call changes one font attribute and reapplies the whole font, so the design's font
  // properties combine in any order.
  QFont font = widget_->font();
  if (name == "FontName") {
    std::string family = AsText(value);
    // An empty or "System" family returns to the application font's family.
    if (family.empty() || family == "System")
      font.setFamily(QApplication::font().family());
    else
      font.setFamily(Q(family));
  } else if (name == "FontSize") {
    double size = AsDouble(value);
    // Sizes round to the nearest pixel (11.5 gives 12); zero or less takes the application font's
    // pixel size, or 12 when that font has no pixel size and pixelSize reports -1.
    if (size > 0)
      font.setPixelSize(static_cast<int>(size + 0.5));
    else
      font.setPixelSize(QApplication::font().pixelSize() > 0 ? QApplication::font().pixelSize() : 12);
  } else if (name == "Bold") {
    font.setBold(AsBool(value));
  } else if (name == "Italic") {
    font.setItalic(AsBool(value));
  } else if (name == "Underline") {
    font.setUnderline(AsBool(value));
  }
  widget_->setFont(font);
}

bool Control::SetProperty(const std::string& name, const Value& value) {
  // Each geometry property calls SetBounds with the other three unchanged, so the box is built one
  // value at a time; a name not matched here is answered by Ignored.
  if (name == "Left") SetBounds(AsInt(value), top_, width_, height_);
  else if (name == "Top") SetBounds(left_, AsInt(value), width_, height_);
  else if (name == "Width") SetBounds(left_, top_, AsInt(value), height_);
  else if (name == "Height") SetBounds(left_, top_, width_, AsInt(value));
  else if (name == "Enabled") SetEnabled(AsBool(value));
  else if (name == "Visible") visible_ = AsBool(value);
  else if (name == "Tooltip" || name == "HelpTag") widget_->setToolTip(Q(AsText(value)));
  else if (name == "FontName" || name == "FontSize" || name == "Bold" || name == "Italic" ||
           name == "Underline")
    ApplyFont(name, value);
  else if (name == "AllowFocus") widget_->setFocusPolicy(AsBool(value) ? Qt::StrongFocus : Qt::NoFocus);
  else if (name == "AllowFocusRing") widget_->setProperty(kFocusRingProperty, AsBool(value));
  else
    return Ignored(name);
  return true;
}

// Binding the same event again replaces the earlier handler.
void Control::Bind(const std::string& event, Handler handler) { handlers_[event] = std::move(handler); }

bool Control::Raise(const std::string& event, const EventArgs& args) {
  auto it = handlers_.find(event);
  // With no handler bound the event is not raised and claims nothing.
  if (it == handlers_.end()) return false;
  Handler handler = it->second;  // the handler may close the window
  RunningScope running(window_);
  // The label passed to Guarded joins class, control and event, for example
  // "tracker.ListBox1_Change", and Raise returns what Guarded returns.
  return Guarded(window_.ClassName() + "." + name_ + "_" + event,
                 [&] { return handler(args); });
}

// ---------------------------------------------------------------- Label

Label::Label(Window& w, std::string name) : Control(w, Kind::Label, std::move(name), new QLabel(w.Content())) {
  // Plain text, so characters that look like markup show as typed.
  label()->setTextFormat(Qt::PlainText);
  label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}
QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }
std::string Label::Text() const {
  QString text = label()->text();
  // Newlines go back to carriage returns, so text read back uses the design's separator: "a\nb"
  // reads as "a\rb".
  text.replace(QChar('\n'), QChar('\r'));
  return S(text);
}
// The label takes clicks only when it has a MouseDown handler or a tooltip to show.
bool Label::PassesClicks() const { return !HasHandler("MouseDown") && label()->toolTip().isEmpty(); }
void Label::SetText(const std::string& text) {
  label()->setText(Lines(text));
  // Settle fits the widget again to the new text.
  Settle();
}

// A one-line caption wider than its box in this toolkit's font grows to show
// its whole text rather than clipping it; the design's box stays the
// control's Left, Top, Width and Height.
void Label::Settle() {
  QWidget* w = widget();
  QRect box(Left(), Top(), std::max(Width(), 0), std::max(Height(), 0));
  // Wrapped or multi-line captions keep the design box as it is.
  if (!label()->wordWrap() && !label()->text().contains('\n')) {
    // Two pixels beyond the text's advance leave room so its last character is not clipped.
    const int needed = label()->fontMetrics().horizontalAdvance(label()->text()) + 2;
    if (needed > box.width()) {
      // For a 50-pixel box whose text needs 80, extra is 30: centred, the box grows 15 on each
      // side; right-aligned it grows 30 to the left; otherwise 30 to the right.
      const int extra = needed - box.width();
      const Qt::Alignment align = label()->alignment() & Qt::AlignHorizontal_Mask;
      if (align == Qt::AlignHCenter)
        box.adjust(-extra / 2, 0, extra - extra / 2, 0);
      else if (align == Qt::AlignRight)
        box.adjust(-extra, 0, 0, 0);
      else
        box.adjust(0, 0, extra, 0);
    }
  }
  // Only the widget moves; Left, Top, Width and Height keep the design's values.
  w->setGeometry(box);
}
bool Label::SetProperty(const std::string& name, const Value& value) {
  if (name == "Text") SetText(AsText(value));
  else if (name == "TextColor") SetRole(label(), QPalette::WindowText, AsColor(value));
  else if (name == "TextAlignment")
    label()->setAlignment(Horizontal(AsInt(value)) | (label()->wordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
  else if (name == "Multiline") {
    label()->setWordWrap(AsBool(value));
    // Keeps the horizontal alignment and switches only the vertical part with the wrapping.
    label()->setAlignment((label()->alignment() & Qt::AlignHorizontal_Mask) |
                          (AsBool(value) ? Qt::AlignTop : Qt::AlignVCenter));
  } else
    return Control::SetProperty(name, value);
  return true;
}

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(Window& w, std::string name, Kind kind)
    : Control(w, kind, std::move(name), new QPushButton(w.Content())) {
  // Without auto-default, a button that has the focus does not become the default; only the
  // Default property makes one.
  button()->setAutoDefault(false);
  // clicked fires for the user's click and for click() from Push, so both raise Action.
  QObject::connect(button(), &QPushButton::clicked, button(), [this] { Raise("Action"); });
}
QPushButton* PushButton::button() const { return static_cast<QPushButton*>(widget()); }
std::string PushButton::Caption() const { return S(button()->text()); }
void PushButton::SetCaption(const std::string& caption) { button()->setText(Q(caption)); }
void PushButton::Push() {
  // A disabled button raises nothing.
  if (Enabled()) button()->click();
}
bool PushButton::SetProperty(const std::string& name, const Value& value) {
  if (name == "Caption") SetCaption(AsText(value));
  else if (name == "Default") {
    default_ = AsBool(value);
    button()->setDefault(default_);
  } else
    return Control::SetProperty(name, value);
  return true;
}

BevelButton::BevelButton(Window& w, std::string name)
    : PushButton(w, std::move(name), Kind::BevelButton) {}
bool BevelButton::SetProperty(const std::string& name, const Value& value) {
  // TextColor colours the caption through ButtonText; the three background and value names that
  // follow are accepted and change nothing.
  if (name == "TextColor") SetRole(button(), QPalette::ButtonText, AsColor(value));
  else if (name == "HasBackgroundColor" || name == "BackgroundColor" || name == "Value") {
  } else
    return PushButton::SetProperty(name, value);
  return true;
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Window& w, std::string name)
    : Control(w, Kind::CheckBox, std::move(name), new QCheckBox(w.Content())) {
  // clicked fires for the user's toggle but not for setChecked, so SetValue raises no Action.
  QObject::connect(box(), &QCheckBox::clicked, box(), [this] { Raise("Action"); });
  new Watcher(box(), [this](QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      EventArgs args;
      args.x = static_cast<int>(mouse->position().x());
      args.y = static_cast<int>(mouse->position().y());
      // Coordinates are in the check box's own frame; with a MouseDown handler, what Raise returns
      // decides whether the press still reaches the box, and without one it always does.
      if (HasHandler("MouseDown")) return Raise("MouseDown", args);
    }
    return false;
  });
}
QCheckBox* CheckBox::box() const { return static_cast<QCheckBox*>(widget()); }
bool CheckBox::Value() const { return box()->isChecked(); }
void CheckBox::SetValue(bool value) { box()->setChecked(value); }
std::string CheckBox::Caption() const { return S(box()->text()); }
bool CheckBox::SetProperty(const std::string& name, const plat::Value& value) {
  if (name == "Caption") box()->setText(Q(AsText(value)));
  else if (name == "Value") SetValue(AsBool(value));
  else if (name == "VisualState") SetValue(AsInt(value) == 1);
  else
    return Control::SetProperty(name, value);
  return true;
}

// ---------------------------------------------------------------- GroupBox

GroupBox::GroupBox(Window& w, std::string name)
    : Control(w, Kind::GroupBox, std::move(name), new QGroupBox(w.Content())) {}
std::string GroupBox::Caption() const { return S(static_cast<QGroupBox*>(widget())->title()); }
void GroupBox::SetCaption(const std::string& caption) { static_cast<QGroupBox*>(widget())->setTitle(Q(caption)); }
bool GroupBox::SetProperty(const std::string& name, const Value& value) {
  if (name == "Caption") SetCaption(AsText(value));
  else
    return Control::SetProperty(name, value);
  return true;
}

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(Window& w, std::string name)
    : Control(w, Kind::PopupMenu, std::move(name), new QComboBox(w.Content())) {
  // activated fires only for the user's choice, not for setCurrentIndex, so SetSelectedRowIndex
  // raises no Change.
  QObject::connect(combo(), &QComboBox::activated, combo(), [this] { Raise("Change"); });
}
QComboBox* PopupMenu::combo() const { return static_cast<QComboBox*>(widget()); }
int PopupMenu::ListCount() const { return combo()->count(); }
std::string PopupMenu::List(int row) const { return S(combo()->itemText(row)); }
int PopupMenu::SelectedRowIndex() const { return combo()->currentIndex(); }
void PopupMenu::SetSelectedRowIndex(int row) { combo()->setCurrentIndex(row); }
std::string PopupMenu::Text() const { return S(combo()->currentText()); }
void PopupMenu::AddRow(const std::string& text) { combo()->addItem(Q(text)); }
void PopupMenu::DeleteAllRows() { combo()->clear(); }
bool PopupMenu::SetProperty(const std::string& name, const Value& value) {
  if (name == "InitialValue") {
    combo()->clear();
    // Replaces every row with one per line of the text; empty text leaves the menu empty.
    combo()->addItems(Rows(AsText(value)));
  } else if (name == "SelectedRowIndex" || name == "ListIndex") {
    SetSelectedRowIndex(AsInt(value));
  } else
    return Control::SetProperty(name, value);
  return true;
}

// ---------------------------------------------------------------- TabPanel

TabPanel::TabPanel(Window& w, std::string name)
    : Control(w, Kind::TabPanel, std::move(name), new TabFrame(w.Content())) {
  bar_ = static_cast<TabFrame*>(widget())->bar;
  // currentChanged fires for the user and for SetValue alike, so every change of tab updates which
  // page's controls show.
  QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this, &w] { w.UpdateShowing(); });
  // tabBarClicked fires on a press in the bar even on the tab already selected, and with -1 where
  // no tab is under the cursor, so Change can come with no change of tab.
  QObject::connect(bar_, &QTabBar::tabBarClicked, bar_, [this] { Raise("Change"); });
}
int TabPanel::Value() const { return bar_->currentIndex(); }
void TabPanel::SetValue(int tab) { bar_->setCurrentIndex(tab); }
int TabPanel::TabCount() const { return bar_->count(); }
std::string TabPanel::TabCaption(int tab) const { return S(bar_->tabText(tab)); }
bool TabPanel::SetProperty(const std::string& name, const plat::Value& value) {
  if (name == "TabDefinition") {
    while (bar_->count() > 0) bar_->removeTab(0);
    // Rebuilds the tabs, one per line of the definition, then centres the new bar over the frame.
    for (const QString& caption : Rows(AsText(value))) bar_->addTab(caption);
    static_cast<TabFrame*>(widget())->Place();
  } else if (name == "Value") {
    SetValue(AsInt(value));
  } else
    return Control::SetProperty(name, value);
  return true;
}

// ---------------------------------------------------------------- Canvas, ImageWell

Canvas::Canvas(Window& w, std::string name)
    : Control(w, Kind::Canvas, std::move(name), new PictureView(w.Content(), false)) {}
Picture Canvas::Backdrop() const { return static_cast<PictureView*>(widget())->picture; }
void Canvas::SetBackdrop(const Picture& picture) {
  static_cast<PictureView*>(widget())->picture = picture;
  // update only schedules a repaint; the picture is drawn at the next paint.
  widget()->update();
}
bool Canvas::SetProperty(const std::string& name, const Value& value) {
  // A canvas has no properties of its own.
  return Control::SetProperty(name, value);
}

ImageWell::ImageWell(Window& w, std::string name)
    : Control(w, Kind::ImageWell, std::move(name), new PictureView(w.Content(), true)) {}
Picture ImageWell::Image() const { return static_cast<PictureView*>(widget())->picture; }
void ImageWell::SetImage(const Picture& picture) {
  static_cast<PictureView*>(widget())->picture = picture;
  widget()->update();
}

// ---------------------------------------------------------------- DisclosureTriangle

DisclosureTriangle::DisclosureTriangle(Window& w, std::string name)
    : Control(w, Kind::DisclosureTriangle, std::move(name), new QToolButton(w.Content())) {
  // A checkable, flat button that the keyboard never reaches, since it takes no focus.
  button()->setCheckable(true);
  button()->setAutoRaise(true);
  button()->setArrowType(Qt::RightArrow);
  button()->setFocusPolicy(Qt::NoFocus);
  QObject::connect(button(), &QToolButton::clicked, button(), [this] {
    // clicked comes after the button has toggled, so Value already gives the new state for the
    // arrow and the handler.
    button()->setArrowType(Value() ? Qt::DownArrow : Qt::RightArrow);
    Raise("Action");
  });
}
QToolButton* DisclosureTriangle::button() const { return static_cast<QToolButton*>(widget()); }
bool DisclosureTriangle::Value() const { return button()->isChecked(); }
void DisclosureTriangle::SetValue(bool open) {
  // setChecked emits no clicked signal, so SetValue raises no Action.
  button()->setChecked(open);
  button()->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
}
void DisclosureTriangle::Click() {
  // A disabled triangle neither toggles nor raises Action.
  if (Enabled()) button()->click();
}
bool DisclosureTriangle::SetProperty(const std::string& name, const plat::Value& value) {
  if (name == "Value") SetValue(AsBool(value));
  else
    return Control::SetProperty(name, value);
  return true;
}

// ---------------------------------------------------------------- Separator

Separator::Separator(Window& w, std::string name)
    : Control(w, Kind::Separator, std::move(name), new QFrame(w.Content())) {
  auto* frame = static_cast<QFrame*>(widget());
  // A sunken horizontal rule drawn inside the design's box.
  frame->setFrameShape(QFrame::HLine);
  frame->setFrameShadow(QFrame::Sunken);
}

// ---------------------------------------------------------------- Line, Rectangle

Line::Line(Window& w, std::string name) : Control(w, Kind::Line, std::move(name), new LineView(w.Content())) {}
bool Line::SetProperty(const std::string& name, const Value& value) {
  auto* view = static_cast<LineView*>(widget());
  // Once any end point is given, every later property, Left, Top, Width and Height among them,
  // ends with PlaceEnds recomputing the box from the end points.
  if (name == "BorderColor" || name == "LineColor") view->color = AsColor(value);
  else if (name == "BorderWidth" || name == "LineWidth") view->thickness = std::max(AsInt(value), 1);
  else if (name == "X1" || name == "Y1" || name == "X2" || name == "Y2") SetEnd(name, AsInt(value));
  else
    return Control::SetProperty(name, value);
  if (hasEnds_) PlaceEnds();  // a thicker pen needs a larger box
  return true;
}

void Line::SetEnd(const std::string& name, int value) {
  if (!hasEnds_) {
    // The first end point given starts from the line's box, drawn from its
    // top-left to its bottom-right corner.
    hasEnds_ = true;
    x1_ = Left();
    y1_ = Top();
    x2_ = Left() + Width();
    y2_ = Top() + Height();
  }
  // Only X1, Y1, X2 and Y2 reach here, so any other name is Y2.
  if (name == "X1") x1_ = value;
  else if (name == "Y1") y1_ = value;
  else if (name == "X2") x2_ = value;
  else y2_ = value;
}

// The widget covers the two end points with room for the pen on every side
// and draws from (X1, Y1) to (X2, Y2), in whichever direction they lie.
void Line::PlaceEnds() {
  auto* view = static_cast<LineView*>(widget());
  const int pad = view->thickness;
  const int left = std::min(x1_, x2_) - pad, top = std::min(y1_, y2_) - pad;
  // Ends (10, 20) and (40, 20) with thickness 2 give pad 2, a box at (8, 18) of 35 by 5, and view
  // ends (2, 2) to (32, 2).
  SetBounds(left, top, std::abs(x2_ - x1_) + 2 * pad + 1, std::abs(y2_ - y1_) + 2 * pad + 1);
  view->ends = QLine(x1_ - left, y1_ - top, x2_ - left, y2_ - top);
  view->update();
}

Rectangle::Rectangle(Window& w, std::string name)
    : Control(w, Kind::Rectangle, std::move(name), new RectView(w.Content())) {}
bool Rectangle::SetProperty(const std::string& name, const Value& value) {
  auto* view = static_cast<RectView*>(widget());
  // A BorderWidth of 0 or less leaves the rectangle without a border, since RectView draws one
  // only when the width is positive.
  if (name == "FillColor") view->fill = AsColor(value);
  else if (name == "BorderColor") view->border = AsColor(value);
  else if (name == "BorderWidth") view->borderWidth = AsInt(value);
  else
    return Control::SetProperty(name, value);
  return true;
}

}  // namespace plat
