// A number is one word of a text field: a double-click on any character of
// it selects it whole, and the word keys never stop inside it. A whole
// selection made at once (Ctrl+A, a triple-click, Select All in the field's
// own menu, a double-click on a number that is the whole text) shows what
// Tab shows: the form at rest, selected, until the text, cursor or
// selection changes. Mouse and keys are delivered through the window, as the
// desktop delivers them.
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QWindow>
#include <QtTest/QTest>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/words.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"

using namespace testing_support;

namespace {

// What a double-click selects with the pointer over one character, read
// from the text alone: the cases the fields below don't show.
TEST(NumberWords, ADoubleClickTakesTheNumberAsTheReadingWouldStartIt) {
  struct Case {
    const char* text;
    int index;
    const char* selected;
  };
  const Case cases[] = {
      {"1.2.3", 3, "1.2.3"},              // one run of digits and points
      {"5.e3 cm", 3, "5.e3"},             // an exponent right after a trailing point
      {"12e x", 0, "12"},                 // an "e" with no digit after it is no exponent
      {"12e x", 2, "e"},
      {"2E-7", 3, "2E-7"},
      {"x-1", 2, "1"},                    // a sign only at the start or after a blank
      {"x -1", 2, "-1"},
      {"--5", 2, "5"},
      {"(12.5)", 3, "12.5"},
      {"1,000,000 units.", 4, "1,000,000"},
      {"x .. 5", 2, ".."},                // points without a digit are no number
      {"..5", 0, "..5"},
      {"abc123", 1, "abc"},               // letters joined to a number are a word of their own
      {"abc123", 4, "123"},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const plat::WordSpan span = plat::WordToSelect(text, c.index, c.index);
    EXPECT_EQ(text.mid(span.start, span.end - span.start).toStdString(), c.selected) << c.text << " at " << c.index;
  }
}

// The middle of the character at `index` of a field's text, in the window's
// coordinates: where the line edit draws it with the focus, or from the
// line's start, where a press on a field at rest lays its text out.
QPoint CharacterInWindow(plat::Window& window, QLineEdit* edit, int index) {
  const QFontMetricsF metrics(edit->font());
  const double origin = edit->hasFocus() ? TextOrigin(edit) : LineEditTextArea(edit).left() + 2;
  const QString& text = edit->text();
  const double x =
      origin + (metrics.horizontalAdvance(text.left(index)) + metrics.horizontalAdvance(text.left(index + 1))) / 2;
  return edit->mapTo(&window, QPoint(static_cast<int>(std::floor(x)), edit->height() / 2));
}

void DoubleClick(plat::Window& window, QPoint at) {
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
}
void Click(plat::Window& window, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, modifiers, at);
  ProcessEvents();
}
// Types a text of ASCII characters through the window.
void Type(plat::Window& window, const QString& text) {
  for (const QChar c : text)
    TypeOnTheDesktop(window, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
}
// The field emptied with the keyboard, then `text` typed into it.
void TypeInto(plat::Window& window, plat::TextField& field, const QString& text) {
  Click(window, field.edit()->mapTo(&window, field.edit()->rect().center()));
  TypeOnTheDesktop(window, Qt::Key_A, Qt::ControlModifier);
  TypeOnTheDesktop(window, Qt::Key_Delete);
  Type(window, text);
}

class NumberWord : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }
  plat::Window& Open(const std::string& name, const std::vector<Input>& inputs) {
    auto& window = dynamic_cast<calc::CalculatorWindow&>(ShowCalculatorWindow(name));
    if (!inputs.empty()) TypeAndCalculate(window, inputs);
    window.activateWindow();
    if (QWidget* focus = window.focusWidget()) focus->clearFocus();
    ProcessEvents();
    return window;
  }
};

// A double-click on a character of a number selects the number whole, and
// nothing beside it, wherever it lands: the sign, a digit, the point, a
// digit after it, the exponent; in results, at rest or focused, and in typed
// inputs. On a letter it selects the run of letters. Copy copies what it
// selected.
TEST_F(NumberWord, ADoubleClickSelectsTheNumberUnderThePointer) {
  struct Case {
    const char* window;
    std::vector<Input> inputs;
    const char* field;
    const char* typed;  // typed into the field first, or null for a result
    std::vector<int> at;
    const char* selected;
  };
  const Case cases[] = {
      {"midpoint", {{"x1", "-3e+20"}, {"x2", "-1.5e+20"}}, "xm", nullptr, {0, 1, 2, 3, 5, 6, 7, 8}, "-2.25e+20"},
      {"cylinder", {{"cylradius", "12.5"}, {"cylheight", "40.75"}}, "EditField2", nullptr, {0, 3, 4, 6, 9},
       "4182.245219322095"},
      {"cylinder", {}, "cylradius", "-1.5e+11", {0, 1, 2, 3, 4, 5, 7}, "-1.5e+11"},
      {"cylinder", {}, "cylradius", ".5", {0, 1}, ".5"},
      {"Reflect", {}, "intercept", "12,5", {0, 2, 3}, "12,5"},
      {"cylinder", {}, "cylheight", "12.5cm", {0, 2, 3}, "12.5"},
      {"cylinder", {}, "cylheight", "12.5cm", {4, 5}, "cm"},
  };
  for (const Case& c : cases) {
    plat::CloseAllWindows();
    plat::Window& window = Open(c.window, c.inputs);
    plat::TextField& field = window.Ctl<plat::TextField>(c.field);
    QLineEdit* edit = field.edit();
    if (c.typed) TypeInto(window, field, QString::fromUtf8(c.typed));
    for (const int at : c.at) {
      SCOPED_TRACE(std::string(c.window) + "." + c.field + " \"" + field.Text() + "\" at " + std::to_string(at) +
                   (edit->hasFocus() ? ", focused" : ", at rest"));
      DoubleClick(window, CharacterInWindow(window, edit, at));
      EXPECT_EQ(edit->selectedText().toStdString(), c.selected);
      EXPECT_EQ(edit->cursorPosition(), edit->selectionEnd());
      QApplication::clipboard()->clear();
      TypeOnTheDesktop(window, Qt::Key_C, Qt::ControlModifier);
      EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.selected);
      // Next time at rest, for a result.
      if (!c.typed) edit->clearFocus();
      ProcessEvents();
    }
  }
}

// The cylinder's area double-clicked on its digits after the point, copied
// and pasted into the radius, reads the area; a converted result with its
// unit word gives its number, or, double-clicked where the form it shows
// has it, its unit word's word.
TEST_F(NumberWord, ACopiedNumberPastesWhole) {
  plat::Window& window = Open("cylinder", {{"cylradius", "12.5"}, {"cylheight", "40.75"}});
  plat::TextField& area = window.Ctl<plat::TextField>("EditField2");
  ASSERT_EQ(area.Text(), "4182.245219322095");
  DoubleClick(window, CharacterInWindow(window, area.edit(), 8));
  TypeOnTheDesktop(window, Qt::Key_C, Qt::ControlModifier);
  plat::TextField& radius = window.Ctl<plat::TextField>("cylradius");
  TypeInto(window, radius, QString());
  TypeOnTheDesktop(window, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(radius.Text(), "4182.245219322095");

  radius.SetText("12.5");
  ClickControl(window, "PushButton1");
  ClickControl(window, "DisclosureTriangle1");
  ClickControl(window, "BevelButton1");  // Inches->Feet
  plat::TextField& converted = window.Ctl<plat::TextField>("EditField4");
  const std::string text = converted.Text();
  const std::string number = text.substr(0, text.find(' '));
  ASSERT_EQ(text, number + " square feet");
  for (const int at : {0, 1, 2, 4, 10}) {
    SCOPED_TRACE(text + " at " + std::to_string(at));
    converted.edit()->clearFocus();
    ProcessEvents();
    DoubleClick(window, CharacterInWindow(window, converted.edit(), at));
    EXPECT_EQ(converted.edit()->selectedText().toStdString(), number);
  }
  // On the "u" of "square" where the form the field shows has it: the
  // number beside its unit word, its number selected.
  const QString form = QString::fromStdString(converted.ShownText());
  ASSERT_TRUE(form.contains(QStringLiteral(" square "))) << form.toStdString();
  const int u = static_cast<int>(form.indexOf(QStringLiteral("square"))) + 2;
  const QFontMetricsF metrics(converted.edit()->font());
  const double x = converted.ShownTextLeft() +
                   (metrics.horizontalAdvance(form.left(u)) + metrics.horizontalAdvance(form.left(u + 1))) / 2;
  DoubleClick(window, converted.edit()->mapTo(&window, QPoint(static_cast<int>(x), converted.edit()->height() / 2)));
  EXPECT_EQ(converted.edit()->selectedText().toStdString(), "square");
}

// The word keys stop beside a number, never inside it, in fields with and
// without a border; Ctrl+Backspace and Ctrl+Delete delete to the stop
// Ctrl+Left and Ctrl+Right reach, a number whole.
TEST_F(NumberWord, WordKeysTakeANumberAsOneWord) {
  const QString text = QStringLiteral("12.5cm x -1.5e+11 y");
  struct Place {
    const char* window;
    const char* field;
  };
  for (const Place& place : {Place{"cylinder", "cylradius"}, Place{"Reflect", "intercept"}}) {
    plat::CloseAllWindows();
    plat::Window& window = Open(place.window, {});
    plat::TextField& field = window.Ctl<plat::TextField>(place.field);
    QLineEdit* edit = field.edit();
    SCOPED_TRACE(std::string(place.window) + "." + place.field);
    TypeInto(window, field, text);
    ASSERT_EQ(edit->text(), text);
    TypeOnTheDesktop(window, Qt::Key_Home);
    std::vector<int> stops;
    for (int i = 0; i < 6; ++i) {
      TypeOnTheDesktop(window, Qt::Key_Right, Qt::ControlModifier);
      stops.push_back(edit->cursorPosition());
    }
    EXPECT_EQ(stops, (std::vector<int>{4, 7, 9, 18, 19, 19}));
    stops.clear();
    for (int i = 0; i < 6; ++i) {
      TypeOnTheDesktop(window, Qt::Key_Left, Qt::ControlModifier);
      stops.push_back(edit->cursorPosition());
    }
    EXPECT_EQ(stops, (std::vector<int>{18, 9, 7, 4, 0, 0}));

    // With Shift, from inside the number: to its edges.
    edit->setCursorPosition(12);
    TypeOnTheDesktop(window, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("5e+11 "));
    TypeOnTheDesktop(window, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("-1."));
    EXPECT_EQ(edit->cursorPosition(), 9);

    struct Deletion {
      int at;
      Qt::Key key;
      const char* left;
    };
    const Deletion deletions[] = {
        {17, Qt::Key_Backspace, "12.5cm x  y"},  // the number before the cursor
        {9, Qt::Key_Delete, "12.5cm x y"},       // the number after it, and the blank
        {4, Qt::Key_Backspace, "cm x -1.5e+11 y"},
        {0, Qt::Key_Delete, "cm x -1.5e+11 y"},
        {13, Qt::Key_Backspace, "12.5cm x e+11 y"},  // from inside it: to its start
    };
    for (const Deletion& d : deletions) {
      SCOPED_TRACE(std::to_string(d.at) + (d.key == Qt::Key_Delete ? " Ctrl+Delete" : " Ctrl+Backspace"));
      TypeInto(window, field, text);
      edit->setCursorPosition(d.at);
      TypeOnTheDesktop(window, d.key, Qt::ControlModifier);
      EXPECT_EQ(edit->text().toStdString(), d.left);
      EXPECT_EQ(field.Text(), d.left);
    }
  }
  // A read-only result keeps its text.
  plat::CloseAllWindows();
  plat::Window& window = Open("cylinder", {{"cylradius", "12.5"}, {"cylheight", "40.75"}});
  plat::TextField& area = window.Ctl<plat::TextField>("EditField2");
  Click(window, CharacterInWindow(window, area.edit(), 2));
  TypeOnTheDesktop(window, Qt::Key_End);
  TypeOnTheDesktop(window, Qt::Key_Backspace, Qt::ControlModifier);
  TypeOnTheDesktop(window, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(area.Text(), "4182.245219322095");
  EXPECT_EQ(area.edit()->cursorPosition(), 0);
}

// Fields whose text does not show whole: a result, a long input, a field
// without a border, and a number with letters after it, which a
// double-click does not select whole.
struct LongText {
  const char* window;
  std::vector<Input> inputs;
  const char* field;
};
const std::vector<LongText>& LongTexts() {
  static const std::vector<LongText> texts = {
      {"cylinder", {{"cylradius", "12.5"}, {"cylheight", "40.75"}}, "EditField2"},
      {"cylinder", {{"cylradius", "12345.678901234"}, {"cylheight", "2"}}, "cylradius"},
      {"Reflect", {{"intercept", "-98765.43210987654"}}, "intercept"},
      {"cylinder", {{"cylradius", "12345.678901234 cm"}, {"cylheight", "2"}}, "cylradius"},
  };
  return texts;
}

// Ctrl+A, a triple-click, Select All in the field's own menu and a
// double-click on the number that is the whole text each show the very
// picture Shift+Tab shows, with no mark, the cursor at the end. Then a key
// that changes nothing keeps it; Right ends it; a click lands on the
// character drawn under it; Shift+click extends the selection from the
// start.
TEST_F(NumberWord, AWholeSelectionShowsWhatTabShows) {
  const CursorFlash steady(0);
  for (const LongText& c : LongTexts()) {
    plat::CloseAllWindows();
    plat::Window& window = Open(c.window, {});
    plat::TextField& field = window.Ctl<plat::TextField>(c.field);
    QLineEdit* edit = field.edit();
    for (const auto& [name, text] : c.inputs) {
      TypeInto(window, window.Ctl<plat::TextField>(name), QString::fromStdString(text));
    }
    TypeOnTheDesktop(window, Qt::Key_Return);
    SCOPED_TRACE(std::string(c.window) + "." + c.field + " \"" + field.Text() + "\"");
    ASSERT_FALSE(field.ShowsWholeText());
    // Into the field by a click, on by Tab, back by Shift+Tab.
    Click(window, CharacterInWindow(window, edit, 1));
    TypeOnTheDesktop(window, Qt::Key_Tab);
    ASSERT_FALSE(edit->hasFocus());
    TypeOnTheDesktop(window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(edit->hasFocus());
    const QImage tabbed = edit->grab().toImage();
    const QPoint fifth = CharacterInWindow(window, edit, 4) - QPoint(3, 0);  // the press's nearest boundary is 4

    struct Way {
      const char* name;
      std::function<void()> select;
    };
    const Way ways[] = {
        {"Ctrl+A", [&] { TypeOnTheDesktop(window, Qt::Key_A, Qt::ControlModifier); }},
        {"a triple-click",
         [&] {
           const QPoint at = CharacterInWindow(window, edit, 6);
           DoubleClick(window, at);
           Click(window, at);
         }},
        {"Select All in the field's menu",
         [&] {
           const QPoint at = CharacterInWindow(window, edit, 6);
           QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, at);
           ProcessEvents();
           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
           ASSERT_NE(menu, nullptr);
           QAction* all = menu->actions().back();
           ASSERT_TRUE(all->text().startsWith(QStringLiteral("Select All"))) << all->text().toStdString();
           ASSERT_TRUE(all->isEnabled());
           QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(all).center());
           ProcessEvents();
         }},
        {"a double-click on the whole number", [&] { DoubleClick(window, CharacterInWindow(window, edit, 6)); }},
    };
    const bool loneNumber = plat::NumberAt(edit->text(), 0).end == edit->text().size();
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      if (!loneNumber && std::string(way.name) == "a double-click on the whole number") continue;
      Click(window, fifth);  // the text itself, the cursor in it
      ASSERT_EQ(edit->cursorPosition(), 4);
      ASSERT_FALSE(edit->hasSelectedText());
      ASSERT_TRUE(field.RunsOn().right);
      way.select();
      ASSERT_TRUE(edit->hasFocus());
      EXPECT_EQ(edit->selectedText().toStdString(), field.Text());
      EXPECT_EQ(edit->cursorPosition(), edit->text().size());
      EXPECT_FALSE(field.RunsOn().left || field.RunsOn().right);
      EXPECT_TRUE(edit->grab().toImage() == tabbed) << SavePicture(window, "whole_selection_differs");
    }

    // After Ctrl+A: keys that change nothing keep the form.
    TypeOnTheDesktop(window, Qt::Key_A, Qt::ControlModifier);
    for (const auto& [key, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_C, Qt::ControlModifier},
             {Qt::Key_Return, Qt::NoModifier}}) {
      TypeOnTheDesktop(window, key, modifiers);
      EXPECT_TRUE(edit->grab().toImage() == tabbed) << "after key " << key;
    }
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), field.Text());
    // Right ends it: the text itself at the cursor, with its marks.
    TypeOnTheDesktop(window, Qt::Key_Right);
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_TRUE(field.RunsOn().left || field.RunsOn().right);
    EXPECT_FALSE(edit->grab().toImage() == tabbed);
    // A click lands on the character drawn under it.
    TypeOnTheDesktop(window, Qt::Key_A, Qt::ControlModifier);
    Click(window, fifth);
    EXPECT_EQ(edit->cursorPosition(), 4);
    EXPECT_FALSE(edit->hasSelectedText());
    // Shift+click extends the selection from its anchor, the start.
    TypeOnTheDesktop(window, Qt::Key_A, Qt::ControlModifier);
    Click(window, fifth, Qt::ShiftModifier);
    EXPECT_EQ(edit->selectionStart(), 0);
    EXPECT_EQ(edit->selectedText().toStdString(), field.Text().substr(0, 4));
    EXPECT_EQ(edit->cursorPosition(), 4);
  }
}

// The same on a screen of scale factor 2, in a test program of its own.
TEST(NumberWordAtScale2, AWholeSelectionShowsWhatTabShows) {
  const ChildRun run = RunTestsApart(
      "NumberWord.AWholeSelectionShowsWhatTabShows:NumberWord.ADoubleClickSelectsTheNumberUnderThePointer",
      {{"QT_SCALE_FACTOR", "2"}});
  EXPECT_TRUE(run.passed) << run.output;
}

}  // namespace
