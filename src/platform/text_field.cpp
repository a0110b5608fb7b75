// The text field: a line edit that shows a text too wide for it rounded or
// cut while the user is not in it, and marks where it runs on while the user
// is.
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

#include "platform/control_kit.h"
#include "platform/controls.h"
#include "platform/fitting.h"
#include "platform/window.h"

namespace plat {

using namespace detail;

namespace {

// A line edit that, while the user is not editing it, shows its text as
// FitText decides: whole from its first character when it fits, else a
// number rounded to the digits that fit or a text cut with "…", in the
// field's own font (a little smaller only where not even a number's first
// digit and exponent fit in it), the exact text then in the tooltip. The
// line edit's own text is never changed by this; with the focus the field
// shows and edits it as any line edit does, in its own font, and marks each
// edge beyond which the text runs on.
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
    shown_ = FitText(text(), AvailableWidth(), font(), FontRule::Own);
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

}  // namespace plat
