#include "platform/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>

#include "platform/fitting.h"
#include "platform/window.h"

namespace plat {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

// Carriage returns separate rows and lines in designs.
QString Lines(const std::string& text) {
  QString q = Q(text);
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QChar('\r'), QChar('\n'));
  return q;
}

QStringList Rows(const std::string& text) {
  if (text.empty()) return {};
  return Lines(text).split(QChar('\n'));
}

bool AsBool(const Value& v) {
  if (auto b = std::get_if<bool>(&v)) return *b;
  if (auto i = std::get_if<int>(&v)) return *i != 0;
  return false;
}
int AsInt(const Value& v) {
  if (auto i = std::get_if<int>(&v)) return *i;
  if (auto d = std::get_if<double>(&v)) return static_cast<int>(*d);
  if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}
double AsDouble(const Value& v) {
  if (auto d = std::get_if<double>(&v)) return *d;
  return AsInt(v);
}
std::string AsText(const Value& v) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  return {};
}
QColor AsColor(const Value& v) {
  Color c{};
  if (auto col = std::get_if<Color>(&v)) c = *col;
  return QColor(c.Red(), c.Green(), c.Blue());
}

Qt::Alignment Horizontal(int code) {
  switch (code) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

// Property names a design may carry that change nothing in this toolkit.
bool Ignored(const std::string& name) {
  static const std::set<std::string> names = {
      "Name", "InitialParent", "TabPanelIndex", "TabIndex", "TabStop", "LockLeft", "LockTop",
      "LockRight", "LockBottom", "AllowAutoDeactivate", "Transparent", "Index", "FontUnit",
      "DataField", "DataSource", "AllowFocusRing", "AllowSpellChecking",
      "EraseBackground", "DoubleBuffer", "Format", "ValidationMask", "MacButtonStyle",
      "ButtonStyle", "BevelStyle", "CaptionAlignment", "CaptionPosition", "CaptionDelta",
      "IconAlignment", "IconDeltaX", "IconDeltaY", "MenuStyle", "FacingDirection", "SmallTabs",
      "Cancel", "Selectable", "Panel", "UseFocusRing",
      "ScrollBarVertical", "ScrollBarHorizontal", "ColumnsResizable", "EnableDrag",
      "EnableDragReorder", "HierarchicalState", "RequiresSelection",
      "DefaultRowHeight", "ColumnWidths", "HasHeading", "HeadingIndex", "InitialValue"};
  return names.count(name) > 0;
}

// Lets a small lambda watch the events of one widget.
class Watcher : public QObject {
 public:
  Watcher(QObject* target, std::function<bool(QEvent*)> fn) : QObject(target), fn_(std::move(fn)) {
    target->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override { return fn_(event); }

 private:
  std::function<bool(QEvent*)> fn_;
};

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
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!picture) return;
    QPoint at(0, 0);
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
    option.rect = QRect(0, FrameTop(), width(), height() - FrameTop());
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = bar->sizeHint();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
  }

 public:
  void Place() {
    QSize hint = bar->sizeHint();
    int w = std::min(hint.width(), width());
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
      int half = borderWidth / 2;
      painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
    }
  }
};

// The width a list cell's text can take in a cell drawn this wide: item text
// keeps a margin each side.
int CellRoom(const QWidget* list, int width) {
  return width - 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
}

// Draws list rows as usual, but a row that is not selected never shows the
// keyboard focus frame: before the user chooses a row, none looks chosen.
// Each cell shows its text as FitText decides for its column's room, in its
// column's one font.
class ListDelegate : public QStyledItemDelegate {
 public:
  ListDelegate(QObject* parent, const Listbox& list) : QStyledItemDelegate(parent), list_(list) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_Selected)) option->state &= ~QStyle::State_HasFocus;
    if (option->features & QStyleOptionViewItem::HasDisplay) {
      const int column = index.column();
      const FittedText shown = FitText(option->text, list_.Room(column), option->font, list_.DrawsSmaller(column));
      option->text = shown.text;
      option->font = FittingFont(option->font, shown.smaller);
    }
  }

 private:
  const Listbox& list_;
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
  if (widget_) widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  Settle();
}

bool Control::Enabled() const { return widget_ && !widget_->testAttribute(Qt::WA_Disabled); }

void Control::SetEnabled(bool enabled) {
  if (widget_) widget_->setEnabled(enabled);
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  window_.UpdateShowing();
}

bool Control::Showing() const {
  if (!visible_) return false;
  if (!parent_) return true;
  if (page_ > 0) {
    if (auto* panel = dynamic_cast<const TabPanel*>(parent_)) {
      if (panel->Value() + 1 != page_) return false;
    }
  }
  return parent_->Showing();
}

void Control::UpdateShowing() {
  if (widget_) widget_->setVisible(Showing());
}

void Control::ApplyFont(const std::string& name, const Value& value) {
  QFont font = widget_->font();
  if (name == "FontName") {
    std::string family = AsText(value);
    if (family.empty() || family == "System")
      font.setFamily(QApplication::font().family());
    else
      font.setFamily(Q(family));
  } else if (name == "FontSize") {
    double size = AsDouble(value);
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
  else
    return Ignored(name);
  return true;
}

void Control::Bind(const std::string& event, Handler handler) { handlers_[event] = std::move(handler); }

bool Control::Raise(const std::string& event, const EventArgs& args) {
  auto it = handlers_.find(event);
  if (it == handlers_.end()) return false;
  Handler handler = it->second;  // the handler may close the window
  RunningScope running(window_);
  return Guarded(window_.ClassName() + "." + name_ + "_" + event,
                 [&] { return handler(args); });
}

// ---------------------------------------------------------------- Label

Label::Label(Window& w, std::string name) : Control(w, Kind::Label, std::move(name), new QLabel(w.Content())) {
  label()->setTextFormat(Qt::PlainText);
  label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}
QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }
std::string Label::Text() const {
  QString text = label()->text();
  text.replace(QChar('\n'), QChar('\r'));
  return S(text);
}
bool Label::PassesClicks() const { return !HasHandler("MouseDown") && label()->toolTip().isEmpty(); }
void Label::SetText(const std::string& text) {
  label()->setText(Lines(text));
  Settle();
}

// A one-line caption wider than its box in this toolkit's font grows to show
// its whole text rather than clipping it; the design's box stays the
// control's Left, Top, Width and Height.
void Label::Settle() {
  QWidget* w = widget();
  QRect box(Left(), Top(), std::max(Width(), 0), std::max(Height(), 0));
  if (!label()->wordWrap() && !label()->text().contains('\n')) {
    const int needed = label()->fontMetrics().horizontalAdvance(label()->text()) + 2;
    if (needed > box.width()) {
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
  w->setGeometry(box);
}
bool Label::SetProperty(const std::string& name, const Value& value) {
  if (name == "Text") SetText(AsText(value));
  else if (name == "TextColor") SetRole(label(), QPalette::WindowText, AsColor(value));
  else if (name == "TextAlignment")
    label()->setAlignment(Horizontal(AsInt(value)) | (label()->wordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
  else if (name == "Multiline") {
    label()->setWordWrap(AsBool(value));
    label()->setAlignment((label()->alignment() & Qt::AlignHorizontal_Mask) |
                          (AsBool(value) ? Qt::AlignTop : Qt::AlignVCenter));
  } else
    return Control::SetProperty(name, value);
  return true;
}

// ---------------------------------------------------------------- TextField

namespace {

// A line edit that, while the user is not editing it, shows its text as
// FitText decides: whole from its first character when it fits, else a
// little smaller, else a number rounded to the digits that fit or a text cut
// with "…", the exact text then in the tooltip. The line edit's own text is
// never changed by this; with the focus the field shows and edits it as any
// line edit does, in its own font, and marks each edge beyond which the text
// runs on.
class FittingEdit : public QLineEdit {
 public:
  explicit FittingEdit(QWidget* parent) : QLineEdit(parent) {
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { Fit(); });
  }

  void SetDesignTooltip(const QString& tooltip) {
    designTooltip_ = tooltip;
    ShowTooltip();
  }
  const FittedText& shown() const { return shown_; }
  RunOn runOn() { return hasFocus() ? RunsOn() : RunOn{}; }

  // Decides again how the text shows without the focus.
  void Fit() {
    shown_ = FitText(text(), AvailableWidth(), font());
    ShowTooltip();
    update();
  }

  // The width the text can take inside the frame and margins.
  int AvailableWidth() const { return TextLine().width() - 1; }  // a pixel for the cursor

  // A text written by the program. In the field the user is in it is
  // selected whole, read from its start, so that typing replaces it; any
  // other field shows it from its start, and shows it so again when the user
  // comes back to it. The same text again changes nothing: what the user
  // typed stays as the user left it.
  void SetProgramText(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    if (hasFocus()) {
      SelectFromStart();
    } else {
      setCursorPosition(0);
      written_ = true;
    }
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (hasFocus() || text().isEmpty() || echoMode() != QLineEdit::Normal) {
      QLineEdit::paintEvent(event);
      if (hasFocus()) PaintRunOnMarks();
      return;
    }
    // Drawn from the text itself, never from where the line edit last
    // scrolled to.
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect line = TextLine();
    const QFont& font = FittingFont(this->font(), shown_.smaller);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(shown_.text);
    int x = line.left();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    if (align == Qt::AlignRight) x = line.right() + 1 - width - 1;
    else if (align == Qt::AlignHCenter) x = line.left() + (line.width() - width) / 2;
    const int top = line.top() + (line.height() - metrics.height() + 1) / 2;
    painter.setClipRect(line);
    painter.setFont(font);
    painter.setPen(palette().color(Group(), QPalette::Text));
    painter.drawText(QPoint(x, top + metrics.ascent()), shown_.text);
  }
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    // Entered from the keyboard, the whole text is selected and read from its
    // start; a click places the cursor where it lands; focus coming back
    // (after a message box, say) puts the cursor after the text, where the
    // user goes on typing, unless the program wrote the text meanwhile.
    const Qt::FocusReason reason = event->reason();
    const bool entered =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (entered || (written_ && reason != Qt::MouseFocusReason))
      SelectFromStart();
    else if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
      end(false);
    written_ = false;
    // The line edit finds the clicked character by where it last drew its
    // text: it draws now, from the first character, before the click lands.
    if (reason == Qt::MouseFocusReason) repaint();
    update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    // Back at its first character, so that a click finds the characters
    // where they were drawn; a context menu keeps the selection it acts on.
    if (event->reason() != Qt::PopupFocusReason) setCursorPosition(0);
    update();
  }
  void resizeEvent(QResizeEvent* event) override {
    QLineEdit::resizeEvent(event);
    Fit();
  }
  void changeEvent(QEvent* event) override {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Fit();
  }

 private:
  QPalette::ColorGroup Group() const {
    return !isEnabled() ? QPalette::Disabled : (isActiveWindow() ? QPalette::Active : QPalette::Inactive);
  }

  // The whole text selected, the cursor at its first character.
  void SelectFromStart() { setSelection(static_cast<int>(text().size()), -static_cast<int>(text().size())); }

  // The box inside the frame and text margins where the line edit draws and
  // clips its text.
  QRect TextArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
  }
  // Where the line edit draws its line of text: inside the text area, two
  // pixels in from each side.
  QRect TextLine() const { return TextArea().adjusted(2, 1, -2, -1); }

  // Which edges the text runs on beyond, as the line edit has scrolled it.
  // The line edit does not tell how far it has scrolled; where its nearest
  // cursor positions lie near each edge tells it, at the cost of measuring
  // the first and last characters only.
  RunOn RunsOn() {
    const QString& t = text();
    if (t.isEmpty() || echoMode() != QLineEdit::Normal) return {};
    const QRect line = TextLine();
    const int y = line.center().y();
    const QFontMetricsF metrics(font());
    const int n = static_cast<int>(t.size());
    // Scrolled by even a pixel, the first character's middle lies left of
    // where it is when not scrolled: the nearest cursor position there moves
    // past the first character.
    const qreal first = metrics.horizontalAdvance(t.front());
    const int left = line.left() + static_cast<int>(std::ceil(first / 2)) - 1;
    // The nearest cursor position half the last character in from the right
    // edge is the end only while the text ends at that edge or before it.
    const qreal last = metrics.horizontalAdvance(t.back());
    const int right = line.left() + line.width() - static_cast<int>(std::floor(last / 2));
    return {cursorPositionAt(QPoint(left, y)) > 0, cursorPositionAt(QPoint(right, y)) < n};
  }

  // Over each edge the text runs on beyond: the text fades out and a "…"
  // stands at the edge, in the colours of what lies under it (selected or
  // not). A cursor under a mark is drawn again over it.
  void PaintRunOnMarks() {
    const RunOn runOn = RunsOn();
    if (!runOn.left && !runOn.right) return;
    const QString ellipsis = QStringLiteral("\u2026");
    const QRect area = TextArea();
    const QRect line = TextLine();
    const QFontMetrics metrics(font());
    const int dots = metrics.horizontalAdvance(ellipsis);
    constexpr int kFade = 8;
    const int y = line.center().y();
    QPainter painter(this);
    painter.setClipRect(area);
    painter.setFont(font());
    const QPalette::ColorGroup group = Group();
    auto paint = [&](bool atLeft) {
      const int edgeX = atLeft ? area.left() : area.right();
      const int at = cursorPositionAt(QPoint(atLeft ? line.left() : line.left() + line.width(), y));
      const bool selected = hasSelectedText() && selectionStart() <= at && at <= selectionEnd();
      const QColor under = palette().color(group, selected ? QPalette::Highlight : QPalette::Base);
      const QColor ink = palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text);
      const QRect solid = atLeft ? QRect(area.left(), area.top(), dots + 2, area.height())
                                 : QRect(area.right() - dots - 1, area.top(), dots + 2, area.height());
      const QRect fade = atLeft ? QRect(solid.right() + 1, area.top(), kFade, area.height())
                                : QRect(solid.left() - kFade, area.top(), kFade, area.height());
      QLinearGradient gradient(fade.left(), 0, fade.right() + 1, 0);
      QColor clear = under;
      clear.setAlpha(0);
      gradient.setColorAt(0, atLeft ? under : clear);
      gradient.setColorAt(1, atLeft ? clear : under);
      painter.fillRect(fade, gradient);
      painter.fillRect(solid, under);
      painter.setPen(ink);
      const int x = atLeft ? edgeX + 1 : edgeX - dots;
      const int top = line.top() + (line.height() - metrics.height() + 1) / 2;
      painter.drawText(QPoint(x, top + metrics.ascent()), ellipsis);
      const QRect cursor = cursorRect();
      if (!hasSelectedText() && cursor.intersects(solid.united(fade)))
        painter.fillRect(QRect(cursor.center().x(), cursor.top(), 1, cursor.height()), ink);
    };
    if (runOn.left) paint(true);
    if (runOn.right) paint(false);
  }

  void ShowTooltip() {
    QString tip = designTooltip_;
    if (!shown_.exact && echoMode() == QLineEdit::Normal) tip = tip.isEmpty() ? text() : tip + "\n" + text();
    if (toolTip() != tip) setToolTip(tip);
  }

  QString designTooltip_;
  FittedText shown_;
  // The program wrote the text since the field last had the focus.
  bool written_ = false;
};

}  // namespace

TextField::TextField(Window& w, std::string name)
    : Control(w, Kind::TextField, std::move(name), new FittingEdit(w.Content())) {
  QObject::connect(edit(), &QLineEdit::textEdited, edit(), [this] { Raise("TextChange"); });
  // With AllowTabs the Tab key belongs to an editable field, which takes it
  // as a character. A read-only field takes no character, so there Tab moves
  // the focus on as in any other field and never keeps the keyboard.
  new Watcher(edit(), [this](QEvent* event) {
    if (!allowTabs_ || edit()->isReadOnly() || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::NoModifier) return false;
    edit()->insert(QStringLiteral("\t"));
    return true;
  });
}
QLineEdit* TextField::edit() const { return static_cast<QLineEdit*>(widget()); }
std::string TextField::Text() const { return S(edit()->text()); }
void TextField::SetText(const std::string& text) { static_cast<FittingEdit*>(edit())->SetProgramText(Q(text)); }
RunOn TextField::RunsOn() const { return static_cast<FittingEdit*>(edit())->runOn(); }
std::string TextField::ShownText() const { return S(static_cast<FittingEdit*>(edit())->shown().text); }
bool TextField::ShowsWholeText() const { return static_cast<FittingEdit*>(edit())->shown().exact; }
bool TextField::ReadOnly() const { return edit()->isReadOnly(); }
void TextField::SetReadOnly(bool readOnly) { edit()->setReadOnly(readOnly); }
bool TextField::SetProperty(const std::string& name, const Value& value) {
  auto* fitting = static_cast<FittingEdit*>(edit());
  if (name == "Text") SetText(AsText(value));
  else if (name == "Tooltip" || name == "HelpTag")
    fitting->SetDesignTooltip(Q(AsText(value)));
  else if (name == "ReadOnly") SetReadOnly(AsBool(value));
  else if (name == "HasBorder") {
    edit()->setFrame(AsBool(value));
    fitting->Fit();
  } else if (name == "AllowTabs") allowTabs_ = AsBool(value);
  else if (name == "TextColor") SetRole(edit(), QPalette::Text, AsColor(value));
  else if (name == "BackgroundColor") SetRole(edit(), QPalette::Base, AsColor(value));
  else if (name == "TextAlignment") edit()->setAlignment(Horizontal(AsInt(value)) | Qt::AlignVCenter);
  else if (name == "Password") edit()->setEchoMode(AsBool(value) ? QLineEdit::Password : QLineEdit::Normal);
  else if (name == "Hint") edit()->setPlaceholderText(Q(AsText(value)));
  else if (name == "MaximumCharactersAllowed") {
    int max = AsInt(value);
    edit()->setMaxLength(max > 0 ? max : 32767);
  } else
    return Control::SetProperty(name, value);
  return true;
}

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(Window& w, std::string name, Kind kind)
    : Control(w, kind, std::move(name), new QPushButton(w.Content())) {
  button()->setAutoDefault(false);
  QObject::connect(button(), &QPushButton::clicked, button(), [this] { Raise("Action"); });
}
QPushButton* PushButton::button() const { return static_cast<QPushButton*>(widget()); }
std::string PushButton::Caption() const { return S(button()->text()); }
void PushButton::SetCaption(const std::string& caption) { button()->setText(Q(caption)); }
void PushButton::Push() {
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
  if (name == "TextColor") SetRole(button(), QPalette::ButtonText, AsColor(value));
  else if (name == "HasBackgroundColor" || name == "BackgroundColor" || name == "Value") {
  } else
    return PushButton::SetProperty(name, value);
  return true;
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Window& w, std::string name)
    : Control(w, Kind::CheckBox, std::move(name), new QCheckBox(w.Content())) {
  QObject::connect(box(), &QCheckBox::clicked, box(), [this] { Raise("Action"); });
  new Watcher(box(), [this](QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      EventArgs args;
      args.x = static_cast<int>(mouse->position().x());
      args.y = static_cast<int>(mouse->position().y());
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
  QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this, &w] { w.UpdateShowing(); });
  QObject::connect(bar_, &QTabBar::tabBarClicked, bar_, [this] { Raise("Change"); });
}
int TabPanel::Value() const { return bar_->currentIndex(); }
void TabPanel::SetValue(int tab) { bar_->setCurrentIndex(tab); }
int TabPanel::TabCount() const { return bar_->count(); }
std::string TabPanel::TabCaption(int tab) const { return S(bar_->tabText(tab)); }
bool TabPanel::SetProperty(const std::string& name, const plat::Value& value) {
  if (name == "TabDefinition") {
    while (bar_->count() > 0) bar_->removeTab(0);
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
  widget()->update();
}
bool Canvas::SetProperty(const std::string& name, const Value& value) {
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
  button()->setCheckable(true);
  button()->setAutoRaise(true);
  button()->setArrowType(Qt::RightArrow);
  button()->setFocusPolicy(Qt::NoFocus);
  QObject::connect(button(), &QToolButton::clicked, button(), [this] {
    button()->setArrowType(Value() ? Qt::DownArrow : Qt::RightArrow);
    Raise("Action");
  });
}
QToolButton* DisclosureTriangle::button() const { return static_cast<QToolButton*>(widget()); }
bool DisclosureTriangle::Value() const { return button()->isChecked(); }
void DisclosureTriangle::SetValue(bool open) {
  button()->setChecked(open);
  button()->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
}
void DisclosureTriangle::Click() {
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
  frame->setFrameShape(QFrame::HLine);
  frame->setFrameShadow(QFrame::Sunken);
}

// ---------------------------------------------------------------- Listbox

Listbox::Listbox(Window& w, std::string name)
    : Control(w, Kind::Listbox, std::move(name), new QTableWidget(w.Content())) {
  QTableWidget* t = table();
  t->setColumnCount(1);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->verticalHeader()->setDefaultSectionSize(18);
  t->setShowGrid(false);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The arrow keys step through the rows; Tab and Shift+Tab move the focus
  // on to the next or previous control, as from any other control.
  t->setTabKeyNavigation(false);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  t->setWordWrap(false);
  t->setItemDelegate(new ListDelegate(t, *this));
  // A disabled list is a display the user reads but cannot choose from (the
  // right-triangle solver's formulas): it is drawn in the colours of an
  // enabled one, not greyed out.
  QPalette palette = t->palette();
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::Window, QPalette::WindowText,
                                   QPalette::AlternateBase})
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
  t->setPalette(palette);
  QObject::connect(t, &QTableWidget::itemSelectionChanged, t, [this] { Raise("Change"); });
  // In a list with no row chosen the first arrow key chooses the first row
  // (Down) or the last (Up), as a click on it would.
  new Watcher(t, [this](QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Down && key->key() != Qt::Key_Up) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || ListIndex() >= 0 || ListCount() == 0)
      return false;
    const int row = key->key() == Qt::Key_Down ? 0 : ListCount() - 1;
    table()->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table()->scrollToItem(table()->item(row, 0));
    return true;
  });
  new Watcher(t->viewport(), [this](QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && HasHandler("CellClick")) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      QPoint pos = mouse->position().toPoint();
      QModelIndex index = table()->indexAt(pos);
      if (!index.isValid()) return false;
      EventArgs args;
      args.row = index.row();
      args.column = index.column();
      QRect cell = table()->visualRect(index);
      args.x = pos.x() - cell.left();
      args.y = pos.y() - cell.top();
      return Raise("CellClick", args);
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
      Raise("DoubleClick");
      return false;
    }
    if (event->type() == QEvent::Resize) RefitAll();
    return false;
  });
}

// A text's width in the list's font, to the next whole pixel.
int Listbox::TextWidth(const QString& text) const {
  return static_cast<int>(std::ceil(QFontMetricsF(table()->font()).horizontalAdvance(text)));
}

int Listbox::Room(int column) const {
  const QTableWidget* t = table();
  // A cell is drawn a pixel narrower than its column where a grid line shows.
  const int width = t->columnCount() == 1 ? t->viewport()->width() : t->columnWidth(column);
  return CellRoom(t, width - (t->showGrid() ? 1 : 0));
}

bool Listbox::DrawsSmaller(int column) const {
  return column >= 0 && column < static_cast<int>(widest_.size()) && widest_[column] > Room(column);
}

void Listbox::UpdateTip(int row, int column) {
  QTableWidgetItem* item = table()->item(row, column);
  if (!item) return;
  const bool whole = FitText(item->text(), Room(column), table()->font(), DrawsSmaller(column)).exact;
  const QString tip = whole ? QString() : item->text();
  if (item->toolTip() != tip) item->setToolTip(tip);
}

void Listbox::Measure(int row, int column) {
  QTableWidgetItem* item = table()->item(row, column);
  if (!item) return;
  if (static_cast<int>(widest_.size()) < table()->columnCount()) widest_.resize(table()->columnCount(), 0);
  // A text too long to show whole counts as wider than any column, unmeasured.
  const QString& text = item->text();
  const int width =
      text.size() > 2 * table()->viewport()->width() ? std::numeric_limits<int>::max() : TextWidth(text);
  const bool smaller = DrawsSmaller(column);
  widest_[column] = std::max(widest_[column], width);
  UpdateTip(row, column);
  // A row that needs the smaller font turns its whole column to it.
  if (DrawsSmaller(column) != smaller) table()->viewport()->update();
}

// Columns share the list's width, less room kept for the vertical scroll bar
// whether it shows or not, and the list never scrolls sideways: a column
// sized once keeps its width, and the others share the rest. Cells show
// their texts as FitText decides, with the whole text in the cell's tooltip
// where it does not show whole.
void Listbox::FitColumns() {
  QTableWidget* t = table();
  const int columns = t->columnCount();
  if (columns == 1) return;
  const int available =
      std::max(t->maximumViewportSize().width() - t->verticalScrollBar()->sizeHint().width(), columns);
  std::vector<int> widths(columns, 0);
  std::vector<int> sharing;  // the columns not sized once
  int sizedTotal = 0;
  for (int c = 0; c < columns; ++c) {
    widths[c] = c < static_cast<int>(sized_.size()) ? sized_[c] : 0;
    sizedTotal += widths[c];
    if (widths[c] == 0) sharing.push_back(c);
  }
  // The columns sized once leave the others at least a quarter of the list.
  const int most = sharing.empty() ? available : available - available / 4;
  if (sizedTotal > most) {
    const int before = sizedTotal;
    sizedTotal = 0;
    for (int& w : widths) sizedTotal += (w = static_cast<int>(static_cast<long long>(w) * most / before));
  }
  const int share = sharing.empty() ? 0 : (available - sizedTotal) / static_cast<int>(sharing.size());
  for (int c : sharing) widths[c] = share;
  if (!sharing.empty()) widths[sharing.back()] += available - sizedTotal - share * static_cast<int>(sharing.size());
  bool changed = false;
  for (int c = 0; c < columns; ++c)
    if (t->columnWidth(c) != widths[c]) {
      t->setColumnWidth(c, widths[c]);
      changed = true;
    }
  if (!changed) return;
  for (int row = 0; row < t->rowCount(); ++row)
    for (int c = 0; c < columns; ++c) UpdateTip(row, c);
  t->viewport()->update();
}

void Listbox::SizeColumnFor(int column, const std::vector<std::string>& texts) {
  if (column < 0 || column >= ColumnCount()) return;
  if (static_cast<int>(sized_.size()) < ColumnCount()) sized_.resize(ColumnCount(), 0);
  int widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, TextWidth(Q(text)));
  // The text, the cell's margins and a grid line.
  sized_[column] = widest - CellRoom(table(), 0) + (table()->showGrid() ? 1 : 0);
  FitColumns();
}

// Measures every cell again (the list's width or font changed).
void Listbox::RefitAll() {
  widest_.assign(table()->columnCount(), 0);
  FitColumns();
  for (int row = 0; row < table()->rowCount(); ++row)
    for (int column = 0; column < table()->columnCount(); ++column) Measure(row, column);
  table()->viewport()->update();
}
std::string Listbox::ShownCell(int row, int column) const {
  QTableWidgetItem* item = table()->item(row, column);
  if (!item) return {};
  return S(FitText(item->text(), Room(column), table()->font(), DrawsSmaller(column)).text);
}
void Listbox::ShowRow(int row) {
  QTableWidgetItem* item = table()->item(row, 0);
  if (!item) return;
  // The scroll range follows the rows only once the list is laid out again.
  table()->doItemsLayout();
  table()->scrollToItem(item);
}
QTableWidget* Listbox::table() const { return static_cast<QTableWidget*>(widget()); }
int Listbox::ColumnCount() const { return table()->columnCount(); }
void Listbox::SetColumnCount(int columns) {
  QTableWidget* t = table();
  t->setColumnCount(std::max(columns, 1));
  t->horizontalHeader()->setSectionResizeMode(t->columnCount() > 1 ? QHeaderView::Fixed : QHeaderView::Stretch);
  RefitAll();
}
int Listbox::ListCount() const { return table()->rowCount(); }
void Listbox::AddRow(const std::string& firstCell) {
  int row = table()->rowCount();
  table()->insertRow(row);
  for (int c = 0; c < table()->columnCount(); ++c) table()->setItem(row, c, new QTableWidgetItem());
  table()->item(row, 0)->setText(Q(firstCell));
  Measure(row, 0);
}
void Listbox::DeleteAllRows() {
  table()->setRowCount(0);
  RefitAll();
}
int Listbox::ListIndex() const {
  const auto rows = table()->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}
void Listbox::SetListIndex(int row) {
  if (row < 0 || row >= ListCount())
    table()->clearSelection();
  else  // the row alone, whatever keys the user holds down
    table()->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
bool Listbox::Selected(int row) const {
  if (row < 0 || row >= ListCount()) return false;
  return table()->selectionModel()->isRowSelected(row, QModelIndex());
}
std::string Listbox::Cell(int row, int column) const {
  QTableWidgetItem* item = table()->item(row, column);
  return item ? S(item->text()) : std::string();
}
void Listbox::SetCell(int row, int column, const std::string& text) {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
    throw std::out_of_range("cell " + std::to_string(row) + "," + std::to_string(column) +
                            " is outside list " + Name());
  table()->item(row, column)->setText(Q(text));
  Measure(row, column);
}
void Listbox::SetCellAlignment(int row, int column, int alignment) {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
    throw std::out_of_range("cell " + std::to_string(row) + "," + std::to_string(column) +
                            " is outside list " + Name());
  table()->item(row, column)->setTextAlignment(Horizontal(alignment) | Qt::AlignVCenter);
}
int Listbox::CellAlignment(int row, int column) const {
  QTableWidgetItem* item = table()->item(row, column);
  if (!item) return 0;
  int align = item->textAlignment() & Qt::AlignHorizontal_Mask;
  if (align == Qt::AlignHCenter) return 2;
  if (align == Qt::AlignRight) return 3;
  return 0;
}
bool Listbox::SetProperty(const std::string& name, const Value& value) {
  if (name == "ColumnCount") SetColumnCount(AsInt(value));
  else if (name == "GridLinesHorizontal" || name == "GridLinesVertical") table()->setShowGrid(AsInt(value) != 0);
  else if (name == "SelectionType")  // 0: one row at a time, 1: several rows
    table()->setSelectionMode(AsInt(value) == 1 ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
  else
    return Control::SetProperty(name, value);
  return true;
}

// ---------------------------------------------------------------- Line, Rectangle

Line::Line(Window& w, std::string name) : Control(w, Kind::Line, std::move(name), new LineView(w.Content())) {}
bool Line::SetProperty(const std::string& name, const Value& value) {
  auto* view = static_cast<LineView*>(widget());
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
  SetBounds(left, top, std::abs(x2_ - x1_) + 2 * pad + 1, std::abs(y2_ - y1_) + 2 * pad + 1);
  view->ends = QLine(x1_ - left, y1_ - top, x2_ - left, y2_ - top);
  view->update();
}

Rectangle::Rectangle(Window& w, std::string name)
    : Control(w, Kind::Rectangle, std::move(name), new RectView(w.Content())) {}
bool Rectangle::SetProperty(const std::string& name, const Value& value) {
  auto* view = static_cast<RectView*>(widget());
  if (name == "FillColor") view->fill = AsColor(value);
  else if (name == "BorderColor") view->border = AsColor(value);
  else if (name == "BorderWidth") view->borderWidth = AsInt(value);
  else
    return Control::SetProperty(name, value);
  return true;
}

}  // namespace plat
