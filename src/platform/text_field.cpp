// The text field: a line edit that shows a text too wide for it rounded or
// cut while the user is not in it, and marks where it runs on while the user
// is.
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/control_kit.h"
#include "platform/controls.h"
#include "platform/fitting.h"
#include "platform/window.h"
#include "platform/words.h"

namespace plat {

using namespace detail;

namespace {

// A line edit that, while the user is not editing it, shows its text as
// FitText decides: whole from its first character when it fits, else a
// number rounded to the digits that fit or a text cut with "…", in the
// field's own font (a little smaller only where not even a number's first
// digit and exponent fit in it), the exact text then in the tooltip. The
// line edit's own text is never changed by this.
//
// A text shows whole at rest exactly when the focused field, with its cursor
// at the first character, shows all of it with no mark: one measure
// (RunsOnBeyond) decides both, and such a text may run a pixel or two into
// the line edit's right margin, as the line edit itself draws it. A rounded
// number has that same room, so it shows every digit a whole text of its
// form would show there; only a text cut with "…" keeps to the line.
//
// Entered by Tab, Shift+Tab or a shortcut, or given a text by the program
// while it has the focus, the field shows that same form, selected: the
// selection colour under the shown text and no mark, as a spreadsheet shows a
// cell moved to; a rounded or cut form shows no cursor, a whole text is drawn
// by the line edit, its cursor at the first character. The text itself is what
// is selected, so typing replaces it and Copy copies it whole. A whole
// selection made at once shows the same form: Ctrl+A, a triple-click, Select
// All in the field's own menu, a double-click on a number that is the whole
// text; its cursor and anchor stay where that put them (the cursor at the
// end). The form lasts until the text, the cursor or the selection changes, a
// press of the left or middle button, or an input-method event. A press on a
// form other than the text, at rest or so selected, lands on the character of
// the text that the one under the pointer stands for (see PlaceInText: a
// digit for the text's digit of the same place value, the exponent and the
// unit word for their own), which then shows, clear of any mark; Shift with
// it extends the selection from its anchor. A key
// that changes none of these leaves the form as it is: Return and Enter
// (Calculate writing the same text again), Escape, Copy, a function key or a
// modifier alone, Shift+Right with the cursor at the end, and in a read-only
// field a digit, Backspace, Delete or Cut. The keys that move the cursor or
// edit the text end it through the change they make. A selection grown by
// moving the cursor (Shift+End, a drag) shows the text itself, at the cursor.
//
// A number is one word (see words.h): a double-click on it selects it whole,
// and the word keys (Ctrl+Left, Ctrl+Right, with Shift or not, Ctrl+Backspace
// and Ctrl+Delete) never stop inside it. A double-click that begins on a form
// takes what the pressed character stands for; on the number of a form that
// shows it beside its unit word (rounded, or the word cut), that form shows
// again with the number's part selected, for as long as a whole selection's
// form lasts. Any other number double-clicked keeps its first character in
// view: the view moves only as far as the whole number needs, or, for a
// number wider than the view, as far as its first character needs.
//
// When its window stops being the one in use (another window, a message box
// from Calculate), or a menu opens over it, the field that has the focus goes
// on showing what it showed, its view and marks kept, only its cursor hidden
// (and a point beside a "…" hidden with the mark, see PaintRunOnMarks), and
// when the window comes back, or the menu closes with nothing chosen, it is
// as the user left it: cursor, selection, picture, the form after Tab. A
// text the program wrote meanwhile comes back selected, read from its start.
// Another control of that window pressed meanwhile takes the focus from it;
// it then rests, from its first character.
//
// Otherwise, with the focus, the field shows and edits its text as any line
// edit does, in its own font, and marks each edge beyond which the text runs
// on: a "…" stands at an edge only where a character of the text lies beyond
// it, wholly or in part. A mark hides whole characters only: it covers every
// character the edge would cut and as many more as its "…" needs, every
// column of them, also
// with the cursor standing just before them; its "…" stands against the
// characters it marks (beside the cursor where that stands between them).
// The room a mark takes is kept from the line edit as a text margin while
// the field is in use, so that the line edit scrolls its cursor, and the
// character before it, clear of the mark. Text, marks and cursor keep inside
// the field's frame, or inside the focus ring a field without a border shows
// on its outermost pixels.
class FittingEdit : public QLineEdit {
 public:
  explicit FittingEdit(QWidget* parent) : QLineEdit(parent) {
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
      laidOut_ = false;
      enteredByPress_ = false;
      pendingView_.reset();
      EndRestForm();
      Fit();
    });
    // The line edit reports a selection extended to where it stood as a
    // change: only a real one ends the form.
    QObject::connect(this, &QLineEdit::cursorPositionChanged, this, [this] { EndRestFormIfMoved(); });
    QObject::connect(this, &QLineEdit::selectionChanged, this, [this] { EndRestFormIfMoved(); });
  }

  void SetDesignTooltip(const QString& tooltip) {
    designTooltip_ = tooltip;
    ShowTooltip();
  }
  const FittedText& shown() const { return shown_; }
  // Where the text as FitText shaped it starts: a text that runs into the
  // margin, whole or rounded, stands where the line edit puts a whole text
  // with the cursor at its first character, at the line's start; a shorter
  // one as the field aligns it.
  int ShownLeft() const {
    const QRect line = TextLine();
    const int width = QFontMetrics(FittingFont(font(), shown_.smaller)).horizontalAdvance(shown_.text);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    if (width + 1 <= line.width()) {
      if (align == Qt::AlignRight) return line.right() + 1 - width - 1;
      if (align == Qt::AlignHCenter) return line.left() + (line.width() - width) / 2;
    }
    return line.left();
  }
  RunOn runOn() { return InUse() && !restForm_ ? Place().runOn : RunOn{}; }
  // Whether the focused field shows its text as it does at rest, selected:
  // entered by the keyboard or written by the program, a text that does
  // not show whole. A text that does is drawn by the line edit, selected.
  bool ShowsRestForm() const { return InUse() && restForm_ && ShapesText() && !shown_.exact; }

  // Decides again how the text shows without the focus.
  void Fit() {
    shown_ = FitText(text(), AvailableWidth(), font(), FontRule::Own, WholeWidth());
    ShowTooltip();
    update();
  }

  // The width a text cut with "…" can take: the line the line edit draws
  // in, less a pixel, as the dots ink to the end of their advance.
  int AvailableWidth() const { return TextLine().width() - 1; }
  // The width a whole text can take from the line's start: as far as the
  // focused field, its cursor at the first character, shows it unmarked. A
  // rounded number, and a number beside its whole unit word, take it too,
  // measured as a whole text is, and stand where a whole text of the same
  // characters would.
  qreal WholeWidth() const { return RunsOnBeyond(TextArea()) - TextLine().left(); }

  // A text written by the program. In the field the user is in it is
  // selected whole, read from its start, so that typing replaces it; any
  // other field shows it from its start, and shows it so again when the user
  // comes back to it. The same text again changes nothing: what the user
  // typed stays as the user left it.
  void SetProgramText(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    if (InUse()) {
      SelectFromStart();
      ShowRestForm();
    } else {
      setCursorPosition(0);
    }
    written_ = !hasFocus();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (ShowsRestForm()) {
      // The line edit draws first, and is then drawn over; a press that ends
      // this form has it draw from the first character before it lands.
      QLineEdit::paintEvent(event);
      PaintShown(restNumber_ ? NumberPartLength(text(), shown_.text) : static_cast<int>(shown_.text.size()));
      return;
    }
    if (InUse()) {
      PaintRunOnMarks(PaintLineEdit(event));
      return;
    }
    if (!ShapesText()) {
      QLineEdit::paintEvent(event);
      return;
    }
    // At rest; the line edit lays its text out only where a press is about
    // to land, and is drawn over.
    if (layOutFromStart_) QLineEdit::paintEvent(event);
    PaintShown(0);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // The right button only opens the field's menu, over the field as it
    // shows. A press can come before the focus does: on a field of a window
    // the desktop has not yet made the one in use.
    written_ = false;  // the press places the cursor
    const bool triple = event->button() == Qt::LeftButton && doubleClicked_.isValid() &&
                        doubleClicked_.elapsed() < QApplication::doubleClickInterval() &&
                        (event->position().toPoint() - doubleClickedAt_).manhattanLength() <
                            QApplication::startDragDistance();
    // A press on a form other than the text (at rest, just entered by this
    // press, or selected after Tab) lands on the character of the text that
    // the pressed one stands for.
    const bool onForm = !triple && (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) &&
                        ShapesText() && !shown_.exact && (!InUse() || enteredByPress_ || ShowsRestForm());
    enteredByPress_ = false;
    if (onForm) {
      PressOnForm(event);
      return;
    }
    // Elsewhere the line edit finds the pressed character by where it last
    // drew its text: it draws now, from the first character, before the
    // press lands, where the field shows its text from there (at rest, or
    // in the form at rest, selected); a field in use elsewhere shows its
    // text as the line edit last drew it.
    if (!InUse() || (restForm_ && event->button() != Qt::RightButton)) LayOutForPress();
    QLineEdit::mousePressEvent(event);
    // A triple-click selects the whole text.
    if (triple && WholeSelected()) ShowRestForm();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton || !ShapesText()) return;
    doubleClicked_.start();
    doubleClickedAt_ = event->position().toPoint();
    // The character under the pointer decides: a number is selected whole,
    // a letter's run of letters; elsewhere the word at the nearest boundary,
    // as the line edit takes it, but never part of a number. A double-click
    // that began on a form other than the text takes the character the
    // first press landed on, wherever the text has moved since.
    const bool fromForm = pressedOnForm_.isValid() && pressedOnForm_.elapsed() < QApplication::doubleClickInterval() &&
                          (event->position().toPoint() - pressedOnFormAt_).manhattanLength() <
                              QApplication::startDragDistance();
    pressedOnForm_.invalidate();
    WordSpan word;
    if (fromForm) {
      const int n = static_cast<int>(text().size());
      word = WordToSelect(text(), pressedPlace_.character < 0 ? n : pressedPlace_.character, pressedPlace_.position);
    } else {
      const Placement p = Place();
      const QTextLine line = Line();
      const qreal x = event->position().x() - p.origin;
      word = WordToSelect(text(), line.xToCursor(x, QTextLine::CursorOnCharacter), line.xToCursor(x));
    }
    const WordSpan number = NumberAt(text(), word.start);
    const bool isNumber = number.start == word.start && number.end == word.end && word.end > word.start;
    // A number double-clicked on a form that shows it beside its unit word
    // (rounded, or the word cut): that form again, its number selected.
    const int numberPart = fromForm && isNumber && word.start == 0 ? NumberPartLength(text(), shown_.text) : 0;
    if (numberPart > 0 && !shown_.exact) {
      setSelection(word.start, word.end - word.start);
      ShowRestForm(!WholeSelected());
      return;
    }
    const bool whole = word.start == 0 && word.end == text().size();
    // A number that is the whole text shows as after Tab; any other number
    // is selected with its first character in view.
    if (isNumber && !whole) {
      SelectInView(word);
      return;
    }
    setSelection(word.start, word.end - word.start);
    if (isNumber && whole) ShowRestForm();
  }
  void keyPressEvent(QKeyEvent* event) override {
    enteredByPress_ = false;
    if (WordKey(event)) return;
    QLineEdit::keyPressEvent(event);
    if (event->matches(QKeySequence::SelectAll) && WholeSelected()) ShowRestForm();
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    // The line edit's own menu, its Select All showing the whole text as
    // Ctrl+A does: of its items only Select All selects the whole text
    // where it was not, the text unchanged. Each item is watched after the
    // line edit has acted on it.
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    for (QAction* item : menu->actions())
      QObject::connect(item, &QAction::triggered, this, [this, before = text(), selection = CurrentSelection()] {
        if (text() == before && CurrentSelection() != selection && WholeSelected()) ShowRestForm();
      });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
  }
  bool event(QEvent* event) override {
    // The window becomes the one in use again with another control chosen
    // meanwhile (pressed while the window was in the background): this
    // field no longer has its focus, and rests.
    if (event->type() == QEvent::WindowActivate && away_ && window()->focusWidget() != this) Rest();
    return QLineEdit::event(event);
  }
  void inputMethodEvent(QInputMethodEvent* event) override {
    EndRestForm();
    QLineEdit::inputMethodEvent(event);
  }
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    // Entered from the keyboard, the whole text is selected and read from its
    // start; a click places the cursor where it lands; with its window in
    // use again (after a message box or another window) the field is as the
    // user left it; focus given by the program puts the cursor after the
    // text, where the user goes on typing. A text the program wrote
    // meanwhile is selected, read from its start, whatever brings the focus
    // but a click.
    const Qt::FocusReason reason = event->reason();
    // A click on the field at rest showing a form other than its text: the
    // press that follows lands on what the form shows.
    enteredByPress_ = reason == Qt::MouseFocusReason && !away_ && ShapesText() && !shown_.exact;
    const bool entered =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (entered || (written_ && reason != Qt::MouseFocusReason)) {
      SelectFromStart();
      ShowRestForm();
    } else if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason &&
               reason != Qt::ActiveWindowFocusReason)
      end(false);
    written_ = false;
    away_ = false;
    // The line edit finds the clicked character by where it last drew its
    // text: it draws now, from the first character, before the click lands.
    if (reason == Qt::MouseFocusReason) repaint();
    // A press on a form of this field came before the focus did: what it
    // landed on is brought into view now that the field is in use.
    if (pendingView_) {
      repaint();
      BringIntoView(pendingView_->start, pendingView_->end);
      pendingView_.reset();
    }
    update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    // The window no longer the one in use (another window, a message box),
    // or a menu open over it: the field goes on showing what it showed, its
    // cursor, selection, view and marks kept, and only the cursor hidden,
    // until it has the focus back. A menu acts on the selection so kept.
    enteredByPress_ = false;
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
      away_ = true;
      update();
      return;
    }
    // Back at its first character, so that a click finds the characters
    // where they were drawn. A press when the user comes back is no
    // triple-click.
    doubleClicked_.invalidate();
    Keep({});
    setCursorPosition(0);
    EndRestForm();
    update();
  }
  void resizeEvent(QResizeEvent* event) override {
    QLineEdit::resizeEvent(event);
    Fit();
  }
  void changeEvent(QEvent* event) override {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
      laidOut_ = false;
      Fit();
    }
  }

 private:
  // Where the focused line edit has put its text, as it last drew it.
  struct Placement {
    QRect area;        // the text area, the room kept for marks included
    QRect clip;        // where the line edit clips its text
    QRect band;        // the selection band's rows, across the text area
    qreal origin = 0;  // where the text's first character starts
    qreal width = 0;   // the whole text's width
    bool overflows = false;  // wider than the text area holds at once
    RunOn runOn;
  };

  QPalette::ColorGroup Group() const {
    return !isEnabled() ? QPalette::Disabled : (isActiveWindow() ? QPalette::Active : QPalette::Inactive);
  }

  // Whether the user is in the field now: it has the focus, its window is
  // the one in use, and no menu is open over it. Only then does its cursor
  // show.
  bool Attended() const { return hasFocus() && isActiveWindow() && !QApplication::activePopupWidget(); }

  // Whether the field shows its text as the user works in it: it has the
  // focus, or had it when its window stopped being the one in use, and will
  // have it again when the window comes back.
  bool InUse() const { return hasFocus() || (away_ && window()->focusWidget() == this); }

  // The field shows its text at rest, from its first character, as after
  // the focus moved on to another control.
  void Rest() {
    away_ = false;
    pendingView_.reset();
    Keep({});
    setCursorPosition(0);
    EndRestForm();
    update();
  }

  // The whole text selected, the cursor at its first character.
  void SelectFromStart() { setSelection(static_cast<int>(text().size()), -static_cast<int>(text().size())); }

  // Whether the field shapes its text itself at rest: a normal text that is
  // not empty.
  bool ShapesText() const { return !text().isEmpty() && echoMode() == QLineEdit::Normal; }

  // Whether the whole text, not empty, is selected.
  bool WholeSelected() const {
    return !text().isEmpty() && selectionStart() == 0 && selectionLength() == text().size();
  }

  // The text, selected, shows as it does at rest; no room is kept for marks
  // meanwhile, so that it stands where it stands at rest. The whole form
  // shows selected, or, for the number beside its unit word selected, the
  // characters of the form that stand for the number.
  void ShowRestForm(bool number = false) {
    restForm_ = true;
    restSelection_ = CurrentSelection();
    restNumber_ = number;
    Keep({});
    update();
  }
  void EndRestForm() {
    if (!restForm_) return;
    restForm_ = false;
    update();
  }
  void EndRestFormIfMoved() {
    if (restForm_ && CurrentSelection() != restSelection_) EndRestForm();
  }

  // The cursor and the selection, to tell a real change from a reported one.
  struct Selection {
    int cursor = 0;
    int start = -1;
    int length = 0;
    bool operator==(const Selection&) const = default;
  };
  Selection CurrentSelection() const { return {cursorPosition(), selectionStart(), selectionLength()}; }

  // Where the selection started from: the end of it the cursor is not at;
  // the cursor itself where nothing is selected.
  int Anchor() const {
    const int cursor = cursorPosition();
    if (!hasSelectedText()) return cursor;
    return cursor == selectionStart() ? selectionStart() + selectionLength() : selectionStart();
  }

  // Before a press that the line edit lands on its text: at rest, the field
  // rests (its window not yet in use) and the line edit lays its text out
  // from the first character, under the form; in use, the form at rest
  // selected ends and the line edit draws from the first character.
  void LayOutForPress() {
    if (!InUse()) {
      Rest();
      layOutFromStart_ = true;
      repaint();
      layOutFromStart_ = false;
    } else {
      EndRestForm();
      DrawFromFirstCharacter();
    }
  }

  // Has the line edit draw its text from the first character, where the
  // form at rest shows it, so that a press lands on the character drawn
  // there; the cursor and the selection's anchor stay as they are.
  void DrawFromFirstCharacter() {
    const int cursor = cursorPosition();
    if (cursor == 0) {
      repaint();
      return;
    }
    const int anchor = Anchor();
    const QSignalBlocker quiet(this);
    setCursorPosition(0);
    repaint();
    Select(anchor, cursor);
  }

  // The selection from `anchor` to the cursor at `cursor`; none where they
  // are the same.
  void Select(int anchor, int cursor) {
    if (anchor == cursor) setCursorPosition(cursor);
    else setSelection(anchor, cursor - anchor);
  }

  // Ctrl+Left and Ctrl+Right (with Shift or not), Ctrl+Backspace and
  // Ctrl+Delete, stopping where words.h says, a number taken as one word;
  // with a selection, Ctrl+Backspace and Ctrl+Delete delete it. False for any
  // other key, and in a field that hides its text.
  bool WordKey(QKeyEvent* event) {
    if (echoMode() != QLineEdit::Normal) return false;
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const QString& t = text();
    const int at = cursorPosition();
    auto rightward = [&] { return leftToRight ? NextWordStop(t, at) : PreviousWordStop(t, at); };
    auto leftward = [&] { return leftToRight ? PreviousWordStop(t, at) : NextWordStop(t, at); };
    if (event->matches(QKeySequence::MoveToNextWord)) {
      setCursorPosition(rightward());
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
      setCursorPosition(leftward());
    } else if (event->matches(QKeySequence::SelectNextWord)) {
      SelectTo(rightward());
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
      SelectTo(leftward());
    } else if (event->matches(QKeySequence::DeleteEndOfWord) || event->matches(QKeySequence::DeleteStartOfWord)) {
      if (isReadOnly()) return false;
      if (!hasSelectedText())
        SelectTo(event->matches(QKeySequence::DeleteEndOfWord) ? NextWordStop(t, at) : PreviousWordStop(t, at));
      if (hasSelectedText()) del();
    } else {
      return false;
    }
    event->accept();
    return true;
  }
  // Moves the cursor to `position`, the selection kept from its anchor.
  void SelectTo(int position) { Select(Anchor(), position); }

  // The line edit draws the text as it scrolls it; when the edges the text
  // runs on beyond are no longer those whose room is kept, the room moves
  // and the line edit draws again, so that what shows never has a cursor
  // under a mark. Returns where it put the text.
  //
  // Room kept for a left mark while the text's start has come back into the
  // text area (the cursor moved back towards it) no longer marks anything:
  // the line edit draws once with the cursor at the first character, the
  // room given back, and again with the cursor where it stands, so that the
  // text shows from its first character, with no mark, as Home then Right
  // shows it, and scrolls only where the cursor would not show.
  Placement PaintLineEdit(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    Placement placement = Place();
    if (reserved_.left() > 0 && !placement.runOn.left) {
      const int cursor = cursorPosition();
      const int anchor = Anchor();
      const QSignalBlocker quiet(this);
      Keep(Reserve(placement));  // none on the left: nothing lies beyond it
      if (cursor != 0) {
        setCursorPosition(0);
        QLineEdit::paintEvent(event);
        Select(anchor, cursor);
      }
      QLineEdit::paintEvent(event);
      placement = Place();
    }
    for (int again = 0; again < 2 && Reserve(placement) != reserved_; ++again) {
      Keep(Reserve(placement));
      QLineEdit::paintEvent(event);
      placement = Place();
    }
    return placement;
  }

  // The field's text as FitText shaped it, from the start of the line the
  // line edit draws in (or centred or at its end, as the field aligns it),
  // in the field's own font or the smaller one, clipped where the line edit
  // clips. Its first `selected` characters show selected: the selection
  // colour fills their width over the selection band's rows and they take
  // the selected-text colour.
  void PaintShown(int selected) {
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect line = TextLine();
    const QFont& font = FittingFont(this->font(), shown_.smaller);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(shown_.text);
    const int x = ShownLeft();
    const int top = line.top() + (line.height() - metrics.height() + 1) / 2;
    const QPoint baseline(x, top + metrics.ascent());
    const QPalette::ColorGroup group = Group();
    const QRect inside = Inside(TextArea());
    painter.setClipRect(inside);
    painter.setFont(font);
    if (selected >= shown_.text.size()) {
      painter.fillRect(Band(x, width), palette().color(group, QPalette::Highlight));
      painter.setPen(palette().color(group, QPalette::HighlightedText));
      painter.drawText(baseline, shown_.text);
      return;
    }
    painter.setPen(palette().color(group, QPalette::Text));
    if (selected <= 0) {
      painter.drawText(baseline, shown_.text);
      return;
    }
    // Part of it selected: the columns of that part in the selected
    // colours, the rest as at rest.
    const int end = x + static_cast<int>(std::lround(QFontMetricsF(font).horizontalAdvance(shown_.text.left(selected))));
    painter.fillRect(Band(x, end - x), palette().color(group, QPalette::Highlight));
    painter.setClipRect(inside & QRect(QPoint(end, inside.top()), inside.bottomRight()));
    painter.drawText(baseline, shown_.text);
    painter.setClipRect(inside & QRect(inside.topLeft(), QPoint(end - 1, inside.bottom())));
    painter.setPen(palette().color(group, QPalette::HighlightedText));
    painter.drawText(baseline, shown_.text);
  }

  // Where a press at `point` falls on the text as FitText shaped it: the
  // character under it (-1 before the first, the form's length past the
  // last) and whether on its right half.
  struct FormHit {
    int index = -1;
    bool right = false;
  };
  FormHit HitOnForm(QPointF point) const {
    const QFontMetricsF metrics(FittingFont(font(), shown_.smaller));
    const qreal x = point.x() - ShownLeft();
    if (x < 0) return {};
    qreal left = 0;
    for (int i = 0; i < shown_.text.size(); ++i) {
      const qreal right = metrics.horizontalAdvance(shown_.text.left(i + 1));
      if (x < right) return {i, x >= (left + right) / 2};
      left = right;
    }
    return {static_cast<int>(shown_.text.size()), false};
  }

  // A press on a form other than the text: it lands on the character of
  // the text the pressed one stands for, as a press on the text drawn from
  // its first character would land there, and that character is then in
  // view, clear of the marks. A double-click that follows takes that
  // character too.
  void PressOnForm(QMouseEvent* event) {
    const FormHit hit = HitOnForm(event->position());
    pressedPlace_ = PlaceInText(text(), shown_.text, hit.index, hit.right);
    pressedOnForm_.start();
    pressedOnFormAt_ = event->position().toPoint();
    const bool inUse = InUse();
    LayOutForPress();
    const qreal x = Place().origin + Line().cursorToX(pressedPlace_.position);
    const QPointF at(std::round(x), event->position().y());
    QMouseEvent landed(event->type(), at, event->scenePosition() + (at - event->position()),
                       event->globalPosition() + (at - event->position()), event->button(), event->buttons(),
                       event->modifiers(), event->pointingDevice());
    QLineEdit::mousePressEvent(&landed);
    event->setAccepted(landed.isAccepted());
    const WordSpan view = PressedView(pressedPlace_);
    if (inUse) BringIntoView(view.start, view.end);
    else pendingView_ = view;
  }

  // The characters a press that landed at `place` keeps in view: the one
  // it stands for, and the cursor beside it; a point or comma with the
  // character past it, as a mark beside it would hide it.
  WordSpan PressedView(const TextPlace& place) const {
    const QString& t = text();
    const int n = static_cast<int>(t.size());
    int from = place.position, to = place.position;
    if (place.character >= 0) {
      from = std::min(from, place.character);
      to = std::max(to, place.character + 1);
    }
    auto dotLike = [&](int i) { return DotLike(t[i]); };
    if (to < n && to > 0 && dotLike(to - 1)) ++to;
    if (from > 0 && from < n && dotLike(from)) --from;
    return {from, to};
  }

  // Whether the focused field, drawn as `p`, shows the character boundary
  // `boundary` where the line edit keeps its cursor: inside the line it
  // draws in, clear of any mark.
  bool ShowsBoundary(const Placement& p, int boundary) {
    if (!p.overflows) return true;
    const qreal x = p.origin + Line().cursorToX(boundary);
    return x >= p.clip.left() + 2 - 0.5 && x <= p.clip.right() - 2 + 0.5;
  }

  // Scrolls the focused field as little as it must for the character
  // boundaries `from` and `to` both to show, clear of the marks; where they
  // are further apart than the field shows at once, so that `from` shows at
  // its left. The line edit scrolls to keep its cursor in view: the cursor
  // goes to `to`, then to `from`, each drawn, and comes back where it stood,
  // with the selection.
  void BringIntoView(int from, int to) {
    if (!InUse() || !isVisible()) return;
    if (ShowsBoundary(Place(), from) && ShowsBoundary(Place(), to)) return;
    const int cursor = cursorPosition();
    const int anchor = Anchor();
    {
      const QSignalBlocker quiet(this);
      for (const int boundary : {to, from})
        if (!ShowsBoundary(Place(), boundary)) {
          setCursorPosition(boundary);
          repaint();
        }
      Select(anchor, cursor);
    }
    update();
  }

  // Selects a word with its first character in view: where the whole word
  // shows, the view stays and the cursor stands at its end; else the view
  // moves as little as it must for it to show whole, or, wider than the
  // view, for its first character to show at the view's left, the cursor
  // then at its start, where the line edit keeps it in view.
  void SelectInView(const WordSpan& word) {
    const int length = word.end - word.start;
    setSelection(word.start, length);
    BringIntoView(word.start, word.end);
    if (!ShowsBoundary(Place(), word.start) || !ShowsBoundary(Place(), word.end)) setSelection(word.end, -length);
  }


  // The selection band's rows, from `left` and `width` pixels wide: the rows
  // of the line edit's cursor rectangle but its last, where the line edit
  // fills a selection.
  QRect Band(int left, int width) const {
    const QRect cursor = cursorRect();
    return QRect(left, cursor.top(), width, cursor.height() - 1);
  }

  // The x beyond which a line of text runs on out of `clip`: its right edge,
  // and half a pixel more, as where the line edit puts its text is rounded
  // to whole pixels and a glyph's ink ends short of its advance. The one
  // measure of whether a text shows whole, at rest and with the focus.
  qreal RunsOnBeyond(const QRect& clip) const { return Inside(clip).right() + 1 + 0.5; }

  // A field without a border shows the focus on its outermost pixels (its
  // focus ring); a field with one, on its frame. Its text, marks and cursor
  // keep inside them, whatever the text.
  int Ring() const { return hasFrame() ? 0 : 1; }
  QRect Inside(const QRect& box) const { return box & rect().adjusted(Ring(), Ring(), -Ring(), -Ring()); }

  // The box inside the frame and text margins where the line edit draws and
  // clips its text, the room kept for marks included.
  QRect TextArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins() - reserved_);
  }
  // Where the line edit draws its line of text: inside the text area, two
  // pixels in from each side.
  QRect TextLine() const { return TextArea().adjusted(2, 1, -2, -1); }

  // The whole text laid out in one line as the line edit lays it out, for
  // where each character stands; laid out again only when the text or the
  // font changes. With it, the widest character the text holds.
  QTextLine Line() {
    if (!laidOut_) {
      layout_.setText(text());
      layout_.setFont(font());
      QTextOption option;
      option.setTextDirection(layoutDirection());
      option.setFlags(QTextOption::IncludeTrailingSpaces);
      layout_.setTextOption(option);
      layout_.setCacheEnabled(true);
      layout_.beginLayout();
      layout_.createLine();
      layout_.endLayout();
      QSet<char16_t> seen;
      const QFontMetricsF metrics(font());
      widest_ = 0;
      for (QChar c : text())
        if (!seen.contains(c.unicode())) {
          seen.insert(c.unicode());
          widest_ = std::max(widest_, metrics.horizontalAdvance(c));
        }
      laidOut_ = true;
    }
    return layout_.lineAt(0);
  }


  // The line edit does not tell how far it has scrolled; its cursor
  // rectangle stands at the cursor's character boundary, rounded, and the
  // text's own layout gives every other boundary from there.
  Placement Place() {
    Placement p;
    p.area = TextArea();
    p.clip = p.area.marginsRemoved(reserved_);
    p.band = Band(p.area.left(), p.area.width());
    const QRect cursor = cursorRect();
    if (text().isEmpty() || echoMode() != QLineEdit::Normal) return p;
    const QTextLine line = Line();
    p.width = line.naturalTextWidth();
    p.origin = cursor.left() + kCursorRectLeft - qRound(line.cursorToX(cursorPosition()));
    // The line edit draws its line two pixels in from each side of its clip
    // and keeps a pixel after the text for the cursor.
    p.overflows = p.width + 1 > p.area.width() - 4;
    if (!p.overflows) return p;
    // A character lies beyond the left edge, wholly or in part.
    p.runOn.left = p.origin < Inside(p.area).left() - 0.5;
    p.runOn.right = p.origin + p.width > RunsOnBeyond(p.clip);
    return p;
  }

  // The room the marks need with the line edit scrolled as it is now: at
  // each edge the text runs on beyond, the "…" with a pixel either side (and
  // the focus ring's pixel, in a field without a border); on the left also
  // the widest character, so that a cursor the line edit has scrolled to its
  // left edge still has the character before it in view. Where the field is
  // too narrow for both, the left keeps the "…" only.
  //
  // Each edge is judged with only the room the other edge needs now, never
  // with room kept for where the cursor stood before: the left edge needs
  // room when a character of the text lies beyond it; the right edge when
  // the text's end, moved by the left room the left edge needs now in place
  // of the room kept, runs on beyond the text area with no room kept on the
  // right. So with the cursor at the first character the field shows what a
  // click there shows in a field just entered, whatever came before. In a
  // field too narrow for both, where the left keeps the "…" only, no room
  // is kept on the right while the text's end then shows: the left does not
  // take back the widest character's room, which would push the end out.
  QMargins Reserve(const Placement& p) {
    if (!p.overflows) return {};
    const int dots = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(kEllipsis))) + 2 + Ring();
    Line();
    const int widest = static_cast<int>(std::ceil(widest_));
    auto leftRoom = [&](int right) {
      if (!p.runOn.left) return 0;
      return p.area.width() - 4 - (dots + widest) - right < widest + 1 ? dots : dots + widest;
    };
    // The line edit keeps its cursor in view: with the cursor after the
    // last character, the text's end never runs on, however the left room
    // moves the text. Elsewhere the text's end, moved by a left room in
    // place of the room kept, runs on beyond the area or not.
    auto runsOn = [&](int left) { return p.origin + p.width + (left - reserved_.left()) > RunsOnBeyond(p.area); };
    if (cursorPosition() == static_cast<int>(text().size()) || !runsOn(leftRoom(0))) return QMargins(leftRoom(0), 0, 0, 0);
    const int left = leftRoom(dots);
    return QMargins(left, 0, runsOn(left) ? dots : 0, 0);
  }

  // Keeps room for marks as given, the margins the field has otherwise
  // untouched.
  void Keep(const QMargins& room) {
    if (room == reserved_) return;
    const QMargins own = textMargins() - reserved_;
    reserved_ = room;
    setTextMargins(own + room);
  }

  // Over each edge the text runs on beyond: the characters that edge would
  // cut, and those under the "…", are covered whole within the selection
  // band's rows, each cell in the colour it stands on (the selection's or the
  // field's base), and the "…" stands against the characters it marks, in
  // the ink of what lies under it: on the left just before the first
  // character shown, on the right just after the last (and after the cursor
  // where it stands there), so that it never reads as a blank inside the
  // text; the room the mark keeps lies between it and the field's edge. A
  // point or comma that would stand beside it is hidden with the rest, but
  // where the cursor shows between them. On the left, the characters between
  // the "…" and where the line edit clips its text are drawn here, whole.
  void PaintRunOnMarks(const Placement& p) {
    if (!p.runOn.left && !p.runOn.right) return;
    const QTextLine line = Line();
    const QString& t = text();
    const int n = static_cast<int>(t.size());
    const QFontMetricsF metrics(font());
    const qreal dots = metrics.horizontalAdvance(kEllipsis);
    const qreal baseline = p.band.top() + line.ascent();
    const QPalette::ColorGroup group = Group();
    const int from = hasSelectedText() ? selectionStart() : -1;
    const int to = hasSelectedText() ? selectionEnd() : -1;
    auto selected = [&](int i) { return from <= i && i < to; };
    auto x = [&](int i) { return p.origin + line.cursorToX(i); };
    // The character whose cell holds a point of the line.
    auto at = [&](qreal pointX) {
      return std::clamp(line.xToCursor(pointX - p.origin, QTextLine::CursorOnCharacter), 0, n - 1);
    };
    // The marks keep inside the frame or focus ring.
    const QRect area = Inside(p.area);
    QPainter painter(this);
    painter.setClipRect(area);
    painter.setFont(font());
    // The cells of characters first..last-1, cut to [left, right).
    auto cover = [&](int first, int last, qreal left, qreal right) {
      for (int i = first; i < last; ++i) {
        const QRectF cell(QPointF(std::max(x(i), left), p.band.top()),
                          QPointF(std::min(x(i + 1), right), p.band.top() + p.band.height()));
        if (cell.width() > 0)
          painter.fillRect(cell, palette().color(group, selected(i) ? QPalette::Highlight : QPalette::Base));
      }
    };
    auto ellipsis = [&](qreal left) {
      const bool over = selected(at(left + dots / 2));
      painter.setPen(palette().color(group, over ? QPalette::HighlightedText : QPalette::Text));
      painter.drawText(QPointF(left, baseline), kEllipsis);
    };
    // An editable field draws its cursor where there is no selection, while
    // the user is in it (blinking on or off).
    const bool drawsCursor = !isReadOnly() && !hasSelectedText();
    const bool cursorShows = drawsCursor && Attended();
    // A point or comma beside a "…" would read as a fourth dot: the mark
    // hides it too, but where the cursor shows between them. In a window in
    // the background or under an open menu no cursor shows, and the point
    // is hidden; the cursor keeps its place for when the user is back.
    auto dotLike = [&](int i) { return DotLike(t[i]); };
    if (p.runOn.left) {
      const qreal room = area.left() + 1 + dots + 1;
      int shown = at(room);
      if (x(shown) < room) ++shown;
      if (shown + 1 < n && dotLike(shown) && !(cursorShows && cursorPosition() == shown)) ++shown;
      const qreal start = x(shown);
      cover(at(area.left()), shown, area.left(), start);
      ellipsis(start - dots);
      // The characters from the first shown to where the line edit clips.
      const qreal clip = p.clip.left();
      int last = shown;
      while (last < n && x(last) < clip) ++last;
      if (last > shown) {
        painter.save();
        painter.setClipRect(QRectF(QPointF(std::floor(start), area.top()), QPointF(clip, area.bottom() + 1)));
        cover(shown, last, start, clip);
        for (int i = shown; i < last;) {
          int j = i + 1;
          while (j < last && selected(j) == selected(i)) ++j;
          painter.setPen(palette().color(group, selected(i) ? QPalette::HighlightedText : QPalette::Text));
          painter.drawText(QPointF(x(i), baseline), t.mid(i, j - i));
          i = j;
        }
        painter.restore();
      }
    }
    if (p.runOn.right) {
      const qreal clip = p.clip.right() + 1;
      int cut = at(clip);
      if (cut >= 2 && dotLike(cut - 1) && !(cursorShows && cursorPosition() == cut)) --cut;
      cover(cut, at(area.right() + 0.99) + 1, std::floor(std::min(x(cut), clip)), area.right() + 1);
      // A cursor standing before the first covered character keeps its
      // place; the "…" stands aside by the cursor's width, also while the
      // cursor blinks off or the window is in the background, so that the
      // mark does not move.
      const bool cursorBeside = drawsCursor && cursorPosition() == cut;
      int cursorWidth = 0;
      if (cursorBeside) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
      }
      ellipsis(x(cut) + cursorWidth);
      // That cursor is drawn again over the cover, where the line edit draws
      // it, and steady: it shows in every phase of its blinking, and no
      // column of that character does in any.
      if (cursorShows && cursorBeside) {
        painter.setPen(palette().color(group, QPalette::Text));
        layout_.drawCursor(&painter, QPointF(p.origin, cursorRect().top()), cut, cursorWidth);
      }
    }
  }

  void ShowTooltip() {
    QString tip = designTooltip_;
    if (!shown_.exact && echoMode() == QLineEdit::Normal) tip = tip.isEmpty() ? text() : tip + "\n" + text();
    if (toolTip() != tip) setToolTip(tip);
  }

  // A point or comma, which beside a "…" would read as a fourth dot.
  static bool DotLike(QChar c) { return c == QChar('.') || c == QChar(','); }

  // How far left of the cursor's character boundary the line edit's cursor
  // rectangle starts.
  static constexpr int kCursorRectLeft = 5;
  static inline const QString kEllipsis = QStringLiteral("\u2026");

  QString designTooltip_;
  FittedText shown_;
  QTextLayout layout_;
  bool laidOut_ = false;
  qreal widest_ = 0;
  // The room kept as text margins for the marks while the field has the
  // focus.
  QMargins reserved_;
  // The program wrote the text since the field last had the focus.
  bool written_ = false;
  // The field had the focus when its window stopped being the one in use.
  bool away_ = false;
  // The line edit draws its text from the first character, under the text
  // at rest, so that a press lands as on what shows.
  bool layOutFromStart_ = false;
  // The focused field shows its text as at rest, selected (see above), with
  // the cursor and selection it was shown with.
  bool restForm_ = false;
  Selection restSelection_;
  bool restNumber_ = false;  // only the number's part of the form shows selected
  // The field took the focus from a press on its form at rest, which is
  // about to land.
  bool enteredByPress_ = false;
  // The last press on a form: where it landed, when and where it was, for a
  // double-click that follows.
  TextPlace pressedPlace_;
  QElapsedTimer pressedOnForm_;
  QPoint pressedOnFormAt_;
  // What a press on a form of a field whose window was not yet in use
  // keeps in view once it is.
  std::optional<WordSpan> pendingView_;
  // When and where the last double-click was, for a triple-click.
  QElapsedTimer doubleClicked_;
  QPoint doubleClickedAt_;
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
int TextField::ShownTextLeft() const { return static_cast<FittingEdit*>(edit())->ShownLeft(); }
bool TextField::ShowsWholeText() const { return static_cast<FittingEdit*>(edit())->shown().exact; }
bool TextField::ShowsSmallerFont() const { return static_cast<FittingEdit*>(edit())->shown().smaller; }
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
