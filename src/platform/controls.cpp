#include "platform/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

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

// Draws list rows as usual, but a row that is not selected never shows the
// keyboard focus frame: before the user chooses a row, none looks chosen.
class ListDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_Selected)) option->state &= ~QStyle::State_HasFocus;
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

// The smallest font a field shrinks its text to: about 7 points.
int MinimumFittingPixels(const QWidget* widget) {
  return static_cast<int>(std::lround(7.0 * widget->logicalDpiY() / 72.0));
}

// A line edit that shows the whole of its text while the user is not editing
// it: from its first character, and in a smaller font, step by step down to
// a legible minimum, when the text is wider than the field. A text too long
// even then is cut at its end and given whole in the tooltip.
class FittingEdit : public QLineEdit {
 public:
  explicit FittingEdit(QWidget* parent) : QLineEdit(parent), designFont_(font()) {
    // While the user types, the field behaves as any line edit does.
    QObject::connect(this, &QLineEdit::textEdited, this, [this] {
      if (font() != designFont_) setFont(designFont_);
      fitted_ = false;
      ShowTooltip(true);
    });
  }

  const QFont& designFont() const { return designFont_; }
  void SetDesignFont(const QFont& font) {
    designFont_ = font;
    Fit();
  }
  void SetDesignTooltip(const QString& tooltip) {
    designTooltip_ = tooltip;
    Fit();
  }
  bool fitted() const { return fitted_; }

  // Chooses the font that shows the whole text and shows it from its start.
  void Fit() {
    const QString shown = displayText();
    const int available = AvailableWidth();
    QFont font = designFont_;
    int pixels = QFontInfo(font).pixelSize();
    const int minimum = std::min(pixels, MinimumFittingPixels(this));
    int width = QFontMetrics(font).horizontalAdvance(shown);
    if (width > available) {
      // Text widths grow with the font size: start near the size that fits,
      // then step down until it does.
      pixels = std::clamp(static_cast<int>(static_cast<long long>(pixels) * available / std::max(width, 1)) + 1,
                          minimum, pixels);
      for (;;) {
        font.setPixelSize(pixels);
        width = QFontMetrics(font).horizontalAdvance(shown);
        if (width <= available || pixels <= minimum) break;
        --pixels;
      }
      // Then narrower letters, down to three quarters of their width.
      for (int stretch = 95; stretch >= 75 && width > available; stretch -= 5) {
        font.setStretch(stretch);
        width = QFontMetrics(font).horizontalAdvance(shown);
      }
    }
    if (QLineEdit::font() != font) setFont(font);
    fitted_ = width <= available;
    ShowTooltip(fitted_);
    if (!hasFocus()) setCursorPosition(0);
  }

  // The width the text can take inside the frame and margins.
  int AvailableWidth() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // A line edit keeps two pixels each side, and one for the cursor.
    return contents.width() - 2 * 2 - 1;
  }

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    Fit();
  }
  void resizeEvent(QResizeEvent* event) override {
    QLineEdit::resizeEvent(event);
    Fit();
  }

 private:
  void ShowTooltip(bool whole) {
    const QString tip = whole || echoMode() != QLineEdit::Normal ? designTooltip_ : text();
    if (toolTip() != tip) setToolTip(tip);
  }

  QFont designFont_;
  QString designTooltip_;
  bool fitted_ = true;
};

}  // namespace

TextField::TextField(Window& w, std::string name)
    : Control(w, Kind::TextField, std::move(name), new FittingEdit(w.Content())) {
  QObject::connect(edit(), &QLineEdit::textEdited, edit(), [this] { Raise("TextChange"); });
  // With AllowTabs the Tab key belongs to the field: an editable field takes
  // it as a character, a read-only one keeps the focus and changes nothing.
  new Watcher(edit(), [this](QEvent* event) {
    if (!allowTabs_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::NoModifier) return false;
    if (!edit()->isReadOnly()) edit()->insert(QStringLiteral("\t"));
    return true;
  });
}
QLineEdit* TextField::edit() const { return static_cast<QLineEdit*>(widget()); }
std::string TextField::Text() const { return S(edit()->text()); }
void TextField::SetText(const std::string& text) {
  edit()->setText(Q(text));
  // A text set by the program shows whole, from its beginning.
  static_cast<FittingEdit*>(edit())->Fit();
  edit()->setCursorPosition(0);
}
bool TextField::ShowsWholeText() const { return static_cast<FittingEdit*>(edit())->fitted(); }
bool TextField::ReadOnly() const { return edit()->isReadOnly(); }
void TextField::SetReadOnly(bool readOnly) { edit()->setReadOnly(readOnly); }
bool TextField::SetProperty(const std::string& name, const Value& value) {
  auto* fitting = static_cast<FittingEdit*>(edit());
  if (name == "Text") SetText(AsText(value));
  else if (name == "FontName" || name == "FontSize" || name == "Bold" || name == "Italic" ||
           name == "Underline") {
    // Font properties change the design font; the fitted font follows it.
    edit()->setFont(fitting->designFont());
    Control::SetProperty(name, value);
    fitting->SetDesignFont(edit()->font());
  } else if (name == "Tooltip" || name == "HelpTag")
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
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  t->setWordWrap(false);
  t->setItemDelegate(new ListDelegate(t));
  QObject::connect(t, &QTableWidget::itemSelectionChanged, t, [this] { Raise("Change"); });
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

// Columns share the list's width; a column whose widest cell needs more gets
// it, and the list then scrolls sideways, so that no cell of a list of
// several columns is cut. A one-column list keeps its width and gives a cell
// that does not fit its whole text as a tooltip. Each column's widest text is
// kept as cells are set, so that a long list is not measured again each time.
int Listbox::Needed(const QString& text) const {
  const QTableWidget* t = table();
  // Item text keeps a margin each side, and a grid line takes a pixel.
  const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + 1;
  return QFontMetrics(t->font()).horizontalAdvance(text) + margin;
}

void Listbox::Measure(int row, int column) {
  QTableWidgetItem* item = table()->item(row, column);
  if (!item) return;
  const int needed = Needed(item->text());
  if (static_cast<int>(widest_.size()) < table()->columnCount()) widest_.resize(table()->columnCount(), 0);
  widest_[column] = std::max(widest_[column], needed);
  if (table()->columnCount() == 1) {
    const QString tip = needed > table()->viewport()->width() ? item->text() : QString();
    if (item->toolTip() != tip) item->setToolTip(tip);
  }
}

void Listbox::FitColumns() {
  QTableWidget* t = table();
  const int columns = t->columnCount();
  const int available = t->viewport()->width();
  if (columns == 1) return;
  std::vector<int> widths = widest_;
  widths.resize(columns, 0);
  int total = 0;
  for (int w : widths) total += w;
  const int even = available / columns;
  if (std::all_of(widths.begin(), widths.end(), [&](int w) { return w <= even; })) {
    for (int c = 0; c < columns; ++c) widths[c] = c + 1 < columns ? even : available - even * (columns - 1);
  } else if (total < available) {
    const int extra = available - total;
    for (int c = 0; c < columns; ++c) widths[c] += extra / columns + (c + 1 == columns ? extra % columns : 0);
  }
  for (int c = 0; c < columns; ++c)
    if (t->columnWidth(c) != widths[c]) t->setColumnWidth(c, widths[c]);
}

// Measures every cell again (the list's width or font changed).
void Listbox::RefitAll() {
  widest_.assign(table()->columnCount(), 0);
  for (int row = 0; row < table()->rowCount(); ++row)
    for (int column = 0; column < table()->columnCount(); ++column) Measure(row, column);
  FitColumns();
}
QTableWidget* Listbox::table() const { return static_cast<QTableWidget*>(widget()); }
int Listbox::ColumnCount() const { return table()->columnCount(); }
void Listbox::SetColumnCount(int columns) {
  QTableWidget* t = table();
  t->setColumnCount(std::max(columns, 1));
  if (t->columnCount() > 1) {
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  } else {
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  RefitAll();
}
int Listbox::ListCount() const { return table()->rowCount(); }
void Listbox::AddRow(const std::string& firstCell) {
  int row = table()->rowCount();
  table()->insertRow(row);
  for (int c = 0; c < table()->columnCount(); ++c) table()->setItem(row, c, new QTableWidgetItem());
  table()->item(row, 0)->setText(Q(firstCell));
  Measure(row, 0);
  FitColumns();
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
  else
    table()->selectRow(row);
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
  FitColumns();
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
