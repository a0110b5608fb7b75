// What a field shows while the user works in it: entered from the keyboard
// or rewritten by the program, its whole text is selected and read from its
// start; a focused field marks each edge beyond which its text runs on.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "browser/mainscreen.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"
#include "topics/plane/rectangle1.h"
#include "topics/solids/cylinder.h"

using namespace testing_support;

namespace {

// Whether the text is wider than the field can show at once.
bool Overflows(const plat::TextField& field) {
  QLineEdit* edit = field.edit();
  return QFontMetrics(edit->font()).horizontalAdvance(edit->text()) > edit->contentsRect().width() - 4;
}

plat::TextField* FieldOf(plat::Window& window, const QWidget* widget) {
  for (const auto& control : window.Controls())
    if (control->kind() == plat::Kind::TextField && control->widget() == widget)
      return static_cast<plat::TextField*>(control.get());
  return nullptr;
}

// The whole box a focused field may show its text in: the text area with the
// room the field keeps for its marks.
QRect ShowingArea(const QLineEdit* edit) { return LineEditTextArea(edit) + edit->textMargins(); }

// The colour distance between two pixels, summed over red, green and blue.
int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The line edit's cursor rectangle: the selection band's rows, and five
// pixels left of the cursor's character boundary.
QRect CursorRect(QLineEdit* edit) { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

// What a focused field shows of each character of its text, read from its
// pixels: for each character, the share of the ink it has above the dots of a
// "…" that shows (0: hidden, 1: whole), or NaN where the character lies out
// of the box or has no ink there. The text is placed as the line edit places
// it: its cursor rectangle starts five pixels left of the cursor's character
// boundary, rounded; a reference drawing of the whole text at that place
// gives each character's ink. The cursor's columns are left out.
struct Shown {
  std::vector<double> parts;
  std::vector<double> x;  // each character boundary
  int baseline = 0;
};
Shown ShownParts(QLineEdit* edit) {
  const QImage image = edit->grab().toImage();
  const QRect area = ShowingArea(edit);
  const QString text = edit->text();
  const QFontMetricsF metrics(edit->font());
  const QRect cursor = CursorRect(edit);
  Shown shown;
  const double origin =
      cursor.left() + 5 - std::round(metrics.horizontalAdvance(text.left(edit->cursorPosition())));
  for (int i = 0; i <= text.size(); ++i) shown.x.push_back(origin + metrics.horizontalAdvance(text.left(i)));
  shown.baseline = cursor.top() + static_cast<int>(metrics.ascent());
  QImage reference(image.size(), QImage::Format_RGB32);
  reference.fill(Qt::white);
  {
    QPainter painter(&reference);
    painter.setFont(edit->font());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(origin, shown.baseline), text);
  }
  const QPalette palette = edit->palette();
  const int from = edit->hasSelectedText() ? edit->selectionStart() : -1;
  const int to = edit->hasSelectedText() ? edit->selectionEnd() : -1;
  for (int i = 0; i < text.size(); ++i) {
    const bool selected = from <= i && i < to;
    const QColor under = palette.color(selected ? QPalette::Highlight : QPalette::Base);
    const QColor ink = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    double field = 0, whole = 0;
    bool inBox = false;
    for (int x = static_cast<int>(std::floor(shown.x[i])); x < std::ceil(shown.x[i + 1]); ++x)
      for (int y = cursor.top(); y <= shown.baseline - 3; ++y) {
        if (std::abs(x - shown.x[edit->cursorPosition()]) < 1.5 && !edit->hasSelectedText()) continue;  // the cursor
        if (x < 0 || x >= image.width()) continue;
        const double r = (255 - qGray(reference.pixel(x, y))) / 255.0;
        whole += r;
        if (x < area.left() || x > area.right()) continue;
        inBox = true;
        if (r > 0) field += std::min(1.0, Distance(image.pixelColor(x, y), under) / double(Distance(ink, under)));
      }
    shown.parts.push_back(inBox && whole > 1 ? field / whole : std::nan(""));
  }
  return shown;
}

// How much of each character shows, for a failure message.
std::string Describe(const Shown& shown) {
  std::string text;
  for (double part : shown.parts) {
    text += ' ';
    text += std::isnan(part) ? std::string("-") : std::to_string(part).substr(0, 4);
  }
  return text;
}
// Each character the field shows shows whole or not at all; returns the
// first one that shows in part, or -1.
int PartlyShown(const Shown& shown) {
  for (size_t i = 0; i < shown.parts.size(); ++i)
    if (shown.parts[i] > 0.15 && shown.parts[i] < 0.85) return static_cast<int>(i);
  return -1;
}

class FocusedField : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }
};

// Every window, filled with long inputs and calculated, then walked with
// Tab: `check` runs on each field entered whose text runs on beyond it.
// Returns how many such fields there were.
int ForEachLongFieldEnteredWithTab(const std::function<void(plat::Window&, plat::TextField&)>& check) {
  const char* const inputs[] = {"-12345678901234567", "0.3333333333333333", "98765.4321"};
  int entered = 0;
  for (const CalculatorEntry& entry : AllCalculatorWindows()) {
    plat::Window& window = entry.open();
    window.Show();
    window.activateWindow();
    ProcessEvents();
    int next = 0;
    for (const auto& control : window.Controls())
      if (control->kind() == plat::Kind::TextField && !static_cast<plat::TextField&>(*control).ReadOnly())
        static_cast<plat::TextField&>(*control).SetText(inputs[next++ % 3]);
    if (plat::PushButton* calculate = window.DefaultButton()) calculate->Push();
    ProcessEvents();
    if (!plat::FindImplicit(entry.className + "." + entry.className)) continue;
    QWidget* first = window.FirstInTabOrder();
    if (!first) {
      plat::CloseAllWindows();
      continue;
    }
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 40; ++i) {
      PressKey(window, Qt::Key_Tab);
      plat::TextField* field = FieldOf(window, window.focusWidget());
      if (!field || !Overflows(*field)) continue;
      ++entered;
      SCOPED_TRACE(entry.className + "." + field->Name() + " \"" + field->Text() + "\"");
      check(window, *field);
    }
    plat::CloseAllWindows();
  }
  return entered;
}

// Each field whose text runs on beyond it is entered with its whole text
// selected and its first character in view.
TEST_F(FocusedField, TabEntersEveryLongFieldAtItsStart) {
  const int entered = ForEachLongFieldEnteredWithTab([](plat::Window&, plat::TextField& field) {
    EXPECT_EQ(field.edit()->selectedText().toStdString(), field.Text());
    EXPECT_EQ(field.edit()->cursorPosition(), 0);
    const plat::RunOn runOn = field.RunsOn();
    EXPECT_FALSE(runOn.left);
    EXPECT_TRUE(runOn.right);
  });
  EXPECT_GE(entered, 40);
}

// The mark over a cut edge keeps to the selection band's rows: entered with
// its text selected, every field's rows above and below the band stay up to
// its right edge as the line edit draws them in the field's middle (the base
// colour, and the focus ring where the style draws one); no character shows
// in part at that edge, nor at the left edge once End has taken the field to
// the text's end.
TEST_F(FocusedField, EveryLongFieldsMarksKeepToTheBandAndHideWholeCharacters) {
  const int entered = ForEachLongFieldEnteredWithTab([](plat::Window& window, plat::TextField& field) {
    QLineEdit* edit = field.edit();
    const QImage image = edit->grab().toImage();
    const QRect area = ShowingArea(edit);
    const QColor highlight = edit->palette().color(QPalette::Highlight);
    std::vector<bool> band(image.height(), false);
    // The band: the rows the selection colours in the field's middle, away
    // from the marks.
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left() + area.width() / 4; x <= area.center().x(); ++x)
        band[y] = band[y] || Distance(image.pixelColor(x, y), highlight) < 60;
    ASSERT_TRUE(band[area.center().y()]);
    ASSERT_FALSE(band[area.top()] && band[area.bottom()]);
    const int mark = QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("\u2026")) + 6;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (band[y]) continue;
      const QColor plain = image.pixelColor(area.center().x(), y);
      for (int x = area.right() - mark; x < area.right() - 1; ++x)  // short of the frame's rounded corner
        ASSERT_LT(Distance(image.pixelColor(x, y), plain), 30) << "at " << x << "," << y;
    }
    Shown shown = ShownParts(edit);
    EXPECT_EQ(PartlyShown(shown), -1) << Describe(shown);
    PressKey(window, Qt::Key_End);
    EXPECT_TRUE(field.RunsOn().left);
    shown = ShownParts(edit);
    EXPECT_EQ(PartlyShown(shown), -1) << Describe(shown);
  });
  EXPECT_GE(entered, 40);
}

using RectangleFlow = OpenCalculatorTest<plane::rectangle1, win::rectangle1>;

// Length, Tab, Width, Tab (into Perimeter), Return: the perimeter the
// program writes into the field the user is in is read from its start.
TEST_F(RectangleFlow, AResultWrittenIntoTheFocusedFieldShowsItsStart) {
  window->activateWindow();
  window->Field("length4").edit()->setFocus(Qt::TabFocusReason);
  ProcessEvents();
  TypeKeys(window->Field("length4").edit(), QStringLiteral("123456.789"));
  PressKey(*window, Qt::Key_Tab);
  TypeKeys(window->Field("width4").edit(), QStringLiteral("0.3333333333333333"));
  PressKey(*window, Qt::Key_Tab);
  plat::TextField& perimeter = window->Field("EditField2");
  ASSERT_TRUE(perimeter.edit()->hasFocus());
  PressReturn(*window);
  ASSERT_EQ(perimeter.Text(), "246914.24466666667");
  EXPECT_TRUE(perimeter.edit()->hasFocus());
  EXPECT_EQ(perimeter.edit()->cursorPosition(), 0);
  EXPECT_EQ(perimeter.edit()->selectedText().toStdString(), perimeter.Text());
  EXPECT_FALSE(perimeter.RunsOn().left);
  SavePicture(*window, "rectangle_perimeter_focused");
}

class FieldMarks : public OpenCalculatorTest<solids::cylinder, win::cylinder> {
 protected:
  // The radius, holding a text far wider than the field, in the active
  // window.
  plat::TextField& LongRadius() {
    window->activateWindow();
    plat::TextField& radius = window->Field("cylradius");
    radius.SetText("-1234567890123456789.25");
    return radius;
  }

  // Whether the last `width` columns at one edge of the field's text hold
  // only ink low in the line, as the dots of a "…" do, and not digits.
  static bool EllipsisAtEdge(QLineEdit* edit, bool right) {
    const QImage image = edit->grab().toImage();
    const QRect area = ShowingArea(edit);
    const int width = QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("\u2026"));
    const QRect band = CursorRect(edit).adjusted(0, 0, 0, -1);  // the selection band's rows
    const int middle = area.top() + area.height() / 2;
    bool low = false;
    for (int x = right ? area.right() - width + 2 : area.left() + 1; x <= (right ? area.right() - 1 : area.left() + width - 2); ++x)
      for (int y = band.top(); y <= band.bottom(); ++y) {
        // What the dots stand on, as the band's top row shows it.
        if (Distance(image.pixelColor(x, y), image.pixelColor(x, band.top())) < 200) continue;
        if (y < middle) return false;
        low = true;
      }
    return low;
  }
};

// A click at the start of a long text marks the right edge; End marks the
// left; a text that fits is marked nowhere.
TEST_F(FieldMarks, AFocusedFieldMarksWhereItsTextRunsOn) {
  plat::TextField& radius = window->Field("cylradius");
  window->activateWindow();
  radius.SetText("-1234567890123456789.25");
  radius.edit()->setFocus(Qt::MouseFocusReason);
  ClickAt(*window, QPoint(radius.Left() + 5, radius.Top() + radius.Height() / 2));
  ASSERT_TRUE(radius.edit()->hasFocus());
  ASSERT_LE(radius.edit()->cursorPosition(), 1);
  plat::RunOn runOn = radius.RunsOn();
  EXPECT_FALSE(runOn.left);
  EXPECT_TRUE(runOn.right);
  EXPECT_TRUE(EllipsisAtEdge(radius.edit(), true));
  EXPECT_FALSE(EllipsisAtEdge(radius.edit(), false));  // the minus sign and the first digits show

  PressKey(*window, Qt::Key_End);
  runOn = radius.RunsOn();
  EXPECT_TRUE(runOn.left);
  EXPECT_FALSE(runOn.right);
  EXPECT_TRUE(EllipsisAtEdge(radius.edit(), false));

  PressKey(*window, Qt::Key_Home);
  EXPECT_TRUE(radius.RunsOn().right);
  EXPECT_FALSE(radius.RunsOn().left);

  radius.edit()->selectAll();
  TypeKeys(radius.edit(), QStringLiteral("2.5"));
  runOn = radius.RunsOn();
  EXPECT_FALSE(runOn.left || runOn.right);
  // Without the focus the field shows its text rounded, with no mark.
  radius.SetText("-1234567890123456789.25");
  window->Field("cylheight").edit()->setFocus();
  ProcessEvents();
  runOn = radius.RunsOn();
  EXPECT_FALSE(runOn.left || runOn.right);
}

// Long texts in a field of every width from 50 pixels to the text's own: at
// the text's start as Tab enters it (selected), at its end, and scrolled
// between, no character shows in part at either edge, and a "…" stands at
// each edge the text runs on beyond. An exponent's "+" is among the
// characters an edge cuts.
TEST_F(FieldMarks, EdgesHideWholeCharacters) {
  const char* const texts[] = {"2.8859157348259635e+17 cubic inches", "0.0000573", "1.2345678901234567e+150",
                               "-1234567890123456789.25"};
  plat::TextField& radius = window->Field("cylradius");
  QLineEdit* edit = radius.edit();
  window->activateWindow();
  const QSize size = edit->size();
  int plusAtAnEdge = 0;
  for (const char* text : texts) {
    const int full = QFontMetrics(edit->font()).horizontalAdvance(QString::fromUtf8(text)) + 12;
    for (int width = 50; width <= full; ++width) {
      edit->resize(width, size.height());
      radius.SetText("");
      radius.SetText(text);
      edit->setFocus(Qt::TabFocusReason);
      ProcessEvents();
      for (const char* state : {"entered", "end", "between"}) {
        if (state == std::string("end")) PressKey(*window, Qt::Key_End);
        if (state == std::string("between"))
          for (size_t i = 0; i < std::strlen(text) / 2; ++i) PressKey(*window, Qt::Key_Left);
        SCOPED_TRACE(std::string(text) + " in " + std::to_string(width) + " px, " + state);
        const Shown shown = ShownParts(edit);
        const int part = PartlyShown(shown);
        EXPECT_EQ(part, -1) << Describe(shown);
        const plat::RunOn runOn = radius.RunsOn();
        if (runOn.right) {
          EXPECT_TRUE(EllipsisAtEdge(edit, true));
        }
        if (runOn.left) {
          EXPECT_TRUE(EllipsisAtEdge(edit, false));
        }
        // The "+" is at an edge when it is the first hidden character after
        // the shown ones or the last hidden one before them.
        const QString q = QString::fromUtf8(text);
        const int plus = static_cast<int>(q.indexOf('+'));
        if (plus > 0 && plus + 1 < q.size()) {
          auto hidden = [&](int i) { return !std::isnan(shown.parts[i]) && shown.parts[i] < 0.15; };
          auto whole = [&](int i) { return !std::isnan(shown.parts[i]) && shown.parts[i] > 0.85; };
          if ((hidden(plus) && whole(plus - 1)) || (hidden(plus) && whole(plus + 1))) ++plusAtAnEdge;
        }
      }
    }
  }
  edit->resize(size);
  EXPECT_GT(plusAtAnEdge, 0);
}

// Whether a column next to the cursor's character boundary is inked across
// the selection band, as the cursor draws it (inverting what it stands on:
// where it crosses a glyph's soft edge, a pixel or two stay grey).
bool CursorShows(QLineEdit* edit, double boundary) {
  const QImage image = edit->grab().toImage();
  const QRect band = CursorRect(edit).adjusted(0, 1, 0, -2);
  const QColor base = edit->palette().color(QPalette::Base);
  for (int x = static_cast<int>(std::round(boundary)) - 1; x <= std::round(boundary) + 1; ++x) {
    int inked = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) inked += Distance(image.pixelColor(x, y), base) > 300;
    if (inked >= band.height() - 3) return true;
  }
  return false;
}

// Moving and typing at an edge the text runs on beyond: the text scrolls so
// that the cursor and the character before it stay in view, clear of the
// mark, at the right edge and at the left.
TEST_F(FieldMarks, TheCursorAndTheCharacterBeforeItStayInView) {
  plat::TextField& radius = LongRadius();
  QLineEdit* edit = radius.edit();
  edit->setFocus(Qt::MouseFocusReason);
  ClickAt(*window, QPoint(radius.Left() + 5, radius.Top() + radius.Height() / 2));
  ASSERT_LE(edit->cursorPosition(), 1);
  auto expectInView = [&](const std::string& step) {
    SCOPED_TRACE(step + ": \"" + edit->text().toStdString() + "\" cursor at " + std::to_string(edit->cursorPosition()));
    const Shown shown = ShownParts(edit);
    const int cursor = edit->cursorPosition();
    EXPECT_EQ(PartlyShown(shown), -1) << Describe(shown);
    if (cursor > 0 && !std::isnan(shown.parts[cursor - 1])) {
      EXPECT_GT(shown.parts[cursor - 1], 0.85);
    }
    EXPECT_TRUE(CursorShows(edit, shown.x[cursor]));
  };
  for (int i = 0; i < 9; ++i) PressKey(*window, Qt::Key_Right);
  expectInView("Right nine times");
  ASSERT_TRUE(radius.RunsOn().right);
  for (int i = 0; i < 4; ++i) {
    TypeKeys(edit, QStringLiteral("7"));
    ASSERT_EQ(edit->text().at(edit->cursorPosition() - 1), QChar('7'));
    expectInView("typed 7");
  }
  for (int i = 0; i < 4; ++i) {
    PressKey(*window, Qt::Key_Right);
    expectInView("Right at the right edge");
  }
  PressKey(*window, Qt::Key_End);
  for (int i = 0; i < 16; ++i) {
    PressKey(*window, Qt::Key_Left);
    expectInView("Left from the end");
  }
  ASSERT_TRUE(radius.RunsOn().left);
  for (int i = 0; i < 3; ++i) {
    TypeKeys(edit, QStringLiteral("7"));
    expectInView("typed 7 at the left edge");
  }
}

// The room kept for the marks moves the text as it is drawn, and a click
// lands where the characters show: at the end of the text (room kept on the
// left), between its ends (room on both sides), and back in a field the user
// left, which shows its text from the start again.
TEST_F(FieldMarks, AClickLandsWhereTheCharactersShow) {
  plat::TextField& radius = LongRadius();
  QLineEdit* edit = radius.edit();
  edit->setFocus(Qt::TabFocusReason);
  ProcessEvents();
  const QPoint field = edit->mapTo(window->Content(), QPoint(0, edit->height() / 2));
  auto clickBefore = [&](int i, const Shown& shown) {
    ClickAt(*window, field + QPoint(static_cast<int>(std::round(shown.x[i])) + 1, 0));
    return edit->cursorPosition();
  };
  PressKey(*window, Qt::Key_End);
  ASSERT_TRUE(radius.RunsOn().left);
  const int n = static_cast<int>(edit->text().size());
  EXPECT_EQ(clickBefore(n - 3, ShownParts(edit)), n - 3);
  for (int i = 0; i < 8; ++i) PressKey(*window, Qt::Key_Left);
  ASSERT_TRUE(radius.RunsOn().left && radius.RunsOn().right);
  const int at = edit->cursorPosition();
  EXPECT_EQ(clickBefore(at + 1, ShownParts(edit)), at + 1);
  window->Field("cylheight").edit()->setFocus(Qt::TabFocusReason);
  ProcessEvents();
  // Read from its first character, the fifth boundary stands four
  // characters in from where the line edit starts its line.
  const double fifth = LineEditTextArea(edit).left() + 2 + QFontMetricsF(edit->font()).horizontalAdvance(edit->text().left(4));
  edit->setFocus(Qt::MouseFocusReason);
  ClickAt(*window, field + QPoint(static_cast<int>(std::round(fifth)) + 1, 0));
  EXPECT_EQ(edit->cursorPosition(), 4);
}

// A text the program writes while the user is in another window shows from
// its start, selected whole, when the user comes back; a text the user typed
// keeps the cursor after it.
TEST_F(FieldMarks, ComingBackToAWrittenFieldShowsItsStart) {
  plat::TextField& radius = window->Field("cylradius");
  window->activateWindow();
  radius.edit()->setFocus();
  ProcessEvents();
  browser::Mainscreen& browser = win::Mainscreen();
  browser.activateWindow();
  ProcessEvents();
  radius.SetText("123456789.123456789123");
  window->activateWindow();
  ProcessEvents();
  ASSERT_TRUE(radius.edit()->hasFocus());
  EXPECT_EQ(radius.edit()->cursorPosition(), 0);
  EXPECT_EQ(radius.edit()->selectedText().toStdString(), radius.Text());

  TypeKeys(radius.edit(), QStringLiteral("98765432109876543210"));
  browser.activateWindow();
  ProcessEvents();
  window->activateWindow();
  ProcessEvents();
  EXPECT_EQ(radius.edit()->cursorPosition(), 20);
  EXPECT_FALSE(radius.edit()->hasSelectedText());
}

}  // namespace
