// A field at rest may show a form other than its text: a rounded number, an
// exponent form, a unit word cut with "…". A press on such a form lands on
// the character of the text that the pressed one stands for, which then
// shows; a double-click on its number shows that form again with the
// number's part selected; a double-click on a typed number keeps its first
// character in view; and a focused field marks an edge with "…" only where
// a character of its text lies beyond it. Clicks and keys are delivered
// through the window, as the desktop delivers them.
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QWindow>
#include <QtTest/QTest>
#include <cmath>
#include <string>
#include <vector>

#include "platform/fitting.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"

using namespace testing_support;

namespace {

// Where presses on the characters of shown forms land in their texts: the
// position the cursor takes and the character the pressed one stands for.
TEST(PlaceInText, EachCharacterOfAFormStandsForOneOfTheText) {
  struct Case {
    const char* text;
    const char* shown;
    int index;
    bool right;
    int position;
    int character;
  };
  const Case cases[] = {
      // A rounded plain form: a digit stands for the text's digit of its place.
      {"123456.789", "123457", 0, false, 0, 0},
      {"123456.789", "123457", 5, false, 5, 5},  // the "7" stands for the "6"
      {"123456.789", "123457", 5, true, 6, 5},
      {"123456.789", "123457", 6, false, 10, -1},  // past the form: the text's end
      {"123456.789", "123457", -1, false, 0, 0},   // before it: the start
      {"4182.245219322095", "4182.2452193", 11, true, 12, 11},
      {"4182.245219322095", "4182.2452193", 4, false, 4, 4},  // the point stands for the point
      // An exponent form for a text in plain digits.
      {"98765432123.5", "9.9e+10", 0, true, 1, 0},
      {"98765432123.5", "9.9e+10", 1, false, 1, 0},  // the point: right after the "9"
      {"98765432123.5", "9.9e+10", 1, true, 1, 0},
      {"98765432123.5", "9.9e+10", 2, false, 1, 1},  // the second "9" stands for the "8"
      {"98765432123.5", "9.9e+10", 2, true, 2, 1},
      {"98765432123.5", "9.9e+10", 3, false, 11, 10},  // "e" and exponent: the whole digits' end
      {"98765432123.5", "9.9e+10", 4, true, 11, 10},
      {"98765432123.5", "9.9e+10", 6, true, 11, 10},
      {"98765432123.5", "1e+11", 0, false, 0, 0},  // a carry: before the first digit
      {"98765432123.5", "1e+11", 0, true, 0, 0},
      {"-1234567890123456789.25", "-1.2e+18", 0, true, 1, 0},
      {"-1234567890123456789.25", "-1.2e+18", 2, false, 2, 1},
      {"-1234567890123456789.25", "-1.2e+18", 3, false, 2, 2},
      {"-1234567890123456789.25", "-1.2e+18", 4, false, 20, 19},
      // A plain form for a text in exponent form: zeros of higher places
      // than the text writes stand before its first digit.
      {"5.73e-05", "0.0000573", 0, true, 0, 0},
      {"5.73e-05", "0.0000573", 1, false, 0, 0},
      {"5.73e-05", "0.0000573", 5, true, 0, 0},
      {"5.73e-05", "0.0000573", 6, true, 1, 0},
      {"5.73e-05", "0.0000573", 7, false, 2, 2},
      {"5.73e-05", "0.0000573", 8, true, 4, 3},
      // A zero of a lower place than the text writes: after its last digit.
      {"9.876543212345678e+16", "98765432123456780", 16, false, 17, 16},
      {"9.876543212345678e+16", "98765432123456780", 1, true, 3, 2},
      // Exponents: a sign or a zero the text does not write.
      {"1e5", "1e+05", 1, true, 2, 1},
      {"1e5", "1e+05", 2, true, 2, 1},
      {"1e5", "1e+05", 3, false, 2, 2},
      {"1e5", "1e+05", 4, true, 3, 2},
      {"6.129010249074186e+22", "6.12901e+22", 6, true, 7, 6},
      {"6.129010249074186e+22", "6.12901e+22", 7, true, 18, 17},
      {"6.129010249074186e+22", "6.12901e+22", 8, false, 18, 18},
      {"6.129010249074186e+22", "6.12901e+22", 10, true, 21, 20},
      // A decimal comma, and thousands groups, which hold no place.
      {"3,14159", "3,1416", 1, true, 2, 1},
      {"3,14159", "3,1416", 5, false, 5, 5},
      {"1,234,567.5", "1234568", 1, false, 2, 2},
      {"1,234,567.5", "1234568", 6, true, 9, 8},
      // A cut unit word: the blank and the letters stand for the text's own,
      // the "…" for the first letter it hides.
      {"2.19847991601892e+15 square miles", "2.19848e+15 square mi…", 1, true, 2, 1},
      {"2.19847991601892e+15 square miles", "2.19848e+15 square mi…", 6, false, 6, 6},
      {"2.19847991601892e+15 square miles", "2.19848e+15 square mi…", 9, false, 18, 18},
      {"2.19847991601892e+15 square miles", "2.19848e+15 square mi…", 11, true, 21, 20},
      {"2.19847991601892e+15 square miles", "2.19848e+15 square mi…", 13, true, 23, 22},
      {"2.19847991601892e+15 square miles", "2.19848e+15 square mi…", 21, false, 30, 30},
      {"2.19847991601892e+15 square miles", "2.19848e+15 square mi…", 22, false, 33, -1},
      // A text cut with "…" at its own start: character for character.
      {"x -2.25e+20 y", "x -2.25e+2…", 3, true, 4, 3},
      {"x -2.25e+20 y", "x -2.25e+2…", 10, false, 10, 10},
      {"123", "…", 0, true, 1, 0},
  };
  for (const Case& c : cases) {
    const plat::TextPlace place =
        plat::PlaceInText(QString::fromUtf8(c.text), QString::fromUtf8(c.shown), c.index, c.right);
    EXPECT_EQ(place.position, c.position) << c.shown << " for " << c.text << " at " << c.index << (c.right ? " right" : " left");
    EXPECT_EQ(place.character, c.character) << c.shown << " for " << c.text << " at " << c.index;
  }
}

// Every press on every character of the forms texts take in boxes of every
// width, on either half, lands inside the text, on one of its characters
// but past the form's end; a digit of a number's form lands on a character
// of the number.
TEST(PlaceInText, EveryPressOnEveryFormLandsInTheText) {
  const char* const texts[] = {"4182.245219322095", "-1234567890123456789.25", "5.73e-05", "98765432123.5",
                               "2.19847991601892e+15 square miles", "349336988221.9994 cubic units.",
                               "3,14159", "1,234,567.5 units", "-0.000150017389 square yards", "1e5",
                               "x -2.25e+20 y", "12345.678901234 cm", "9.999999999999999e+307"};
  const QFont font = QApplication::font();
  int forms = 0;
  for (const char* t : texts) {
    const QString text = QString::fromUtf8(t);
    const int n = static_cast<int>(text.size());
    // How many characters of the text are its number: all before its blank.
    const int blank = static_cast<int>(text.indexOf(QChar(' ')));
    const int number = plat::NumberPartLength(text, text) > 0 ? (blank < 0 ? n : blank) : 0;
    for (int width = 4; width <= 260; width += 3) {
      const plat::FittedText fitted = plat::FitText(text, width, font);
      if (fitted.exact) continue;
      ++forms;
      const int part = plat::NumberPartLength(text, fitted.text);
      for (int index = -1; index <= fitted.text.size(); ++index)
        for (const bool right : {false, true}) {
          const plat::TextPlace place = plat::PlaceInText(text, fitted.text, index, right);
          SCOPED_TRACE(fitted.text.toStdString() + " for " + t + " at " + std::to_string(index));
          EXPECT_GE(place.position, 0);
          EXPECT_LE(place.position, n);
          EXPECT_EQ(place.character < 0, index >= fitted.text.size());
          EXPECT_LT(place.character, n);
          if (place.character >= 0) {
            EXPECT_LE(std::abs(place.position - place.character), 1);
          }
          if (index >= 0 && index < part && number > 0) {
            EXPECT_LT(place.character, number);
          }
        }
    }
  }
  EXPECT_GT(forms, 100);
}

void Click(plat::Window& window, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, modifiers, at);
  ProcessEvents();
}
void DoubleClick(plat::Window& window, QPoint at) {
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
}

enum class Half { Left, Right };

// A point on the left or right half of the character `index` of the form a
// field shows at rest, in the window's coordinates: the whole pixel nearest
// the middle of that half. Past the form's last character, a little after it.
QPoint OnForm(plat::Window& window, plat::TextField& field, int index, Half half) {
  QLineEdit* edit = field.edit();
  const QFontMetricsF metrics(edit->font());
  const QString form = QString::fromStdString(field.ShownText());
  const double left = field.ShownTextLeft() + metrics.horizontalAdvance(form.left(index));
  const double right = field.ShownTextLeft() + metrics.horizontalAdvance(form.left(index + 1));
  double x = std::min(right + 3, edit->width() - 3.0);
  if (index < form.size()) {
    const double middle = (left + right) / 2;
    const double from = half == Half::Left ? left : middle, to = half == Half::Left ? middle : right;
    x = std::clamp(std::round((from + to) / 2), std::ceil(from), std::ceil(to) - 1);
  }
  return edit->mapTo(&window, QPoint(static_cast<int>(x), edit->height() / 2));
}

// The middle of the character `index` of a focused field's text, where the
// line edit draws it, in the window's coordinates.
QPoint OnText(plat::Window& window, QLineEdit* edit, int index) {
  const QFontMetricsF metrics(edit->font());
  const QString& text = edit->text();
  const double x =
      TextOrigin(edit) + (metrics.horizontalAdvance(text.left(index)) + metrics.horizontalAdvance(text.left(index + 1))) / 2;
  return edit->mapTo(&window, QPoint(static_cast<int>(std::floor(x)), edit->height() / 2));
}

// The field rests: no control of its window has the focus.
void Rest(plat::Window& window) {
  window.activateWindow();
  if (QWidget* focus = window.focusWidget()) focus->clearFocus();
  ProcessEvents();
}

// Tab into the field from the control before it, as the user does.
void TabInto(plat::Window& window, QLineEdit* edit) {
  QWidget* before = edit->previousInFocusChain();
  while (before != edit && !((before->focusPolicy() & Qt::TabFocus) && before->isVisibleTo(&window) &&
                             before->isEnabled() && before->window() == &window))
    before = before->previousInFocusChain();
  before->setFocus(Qt::OtherFocusReason);
  ProcessEvents();
  TypeOnTheDesktop(window, Qt::Key_Tab);
  ASSERT_TRUE(edit->hasFocus());
}

// Whether the character `index` of a focused field's text shows whole, clear
// of any mark: its ink whole; a blank or a point, which have none where it
// is read, between characters that show whole (or the text's end).
void ExpectShows(QLineEdit* edit, int index) {
  const CharacterParts shown = ShownParts(edit);
  EXPECT_EQ(PartlyShown(shown), -1) << Describe(shown);
  const int n = static_cast<int>(shown.parts.size());
  auto whole = [&](int i) { return i < 0 || i >= n || std::isnan(shown.parts[i]) || shown.parts[i] > 0.85; };
  if (index < 0) index = n - 1;
  if (!std::isnan(shown.parts[index])) {
    EXPECT_GT(shown.parts[index], 0.85) << "character " << index << ":" << Describe(shown);
  } else {
    // No "…" over its cell: the dots stand beyond it.
    EXPECT_TRUE(whole(index - 1)) << "character " << index << ":" << Describe(shown);
    const double ratio = edit->devicePixelRatioF();
    const Mark left = MarkAt(edit, false), right = MarkAt(edit, true);
    if (left.found) {
      EXPECT_LE(left.inner, shown.x[index] * ratio + 1);
    }
    if (right.found) {
      EXPECT_GE(right.inner, shown.x[index + 1] * ratio - 1);
    }
    EXPECT_GE(shown.x[index], ShowingArea(edit).left());
    EXPECT_LE(shown.x[index + 1], ShowingArea(edit).right() + 1);
  }
}

class FormPress : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }
};

// A window with its inputs calculated, and the conversion panel's row
// `convert` (of its first page) converted where it is not negative; the
// area the disclosure triangle opens shows where `convert` is not -1.
constexpr int kDisclosed = -2;
plat::Window& Calculated(const std::string& name, const std::vector<Input>& inputs, int convert = -1) {
  plat::CloseAllWindows();
  auto& window = dynamic_cast<calc::CalculatorWindow&>(ShowCalculatorWindow(name));
  TypeAndCalculate(window, inputs);
  if (convert != -1) ClickControl(window, "DisclosureTriangle1");
  if (convert >= 0) {
    for (const auto& control : window.Controls())
      if (control->kind() == plat::Kind::PopupMenu && control->page() == 1)
        static_cast<plat::PopupMenu&>(*control).SetSelectedRowIndex(convert);
    ClickControl(window, "BevelButton1");
  }
  Rest(window);
  return window;
}

const std::vector<Input> kCylinderSmall = {{"cylradius", "12.5"}, {"cylheight", "40.75"}};
const std::vector<Input> kCylinderLarge = {{"cylradius", "98765432123.5"}, {"cylheight", "123456.789"}};
const std::vector<Input> kReflection = {{"numerator", "1"},
                                        {"denominator", "3"},
                                        {"intercept", "-98765.43210987654"},
                                        {"xvalue", "98765432123.5"},
                                        {"yvalue", "-2.5e+20"}};
constexpr int kFeetToMiles = 3;

// A press on each kind of character of the four kinds of form (a rounded
// plain number, a rounded exponent form, an exponent form for a text in
// plain digits, a unit word cut with "…"), in fields with a border and
// without, at rest and after Tab: the cursor lands where the character
// stands in the text, and that character shows, clear of any mark.
TEST_F(FormPress, APressLandsOnTheCharacterItWasAimedAt) {
  struct Press {
    int index;
    Half half;
    int position;
    int character;  // -1: past the text's end
  };
  struct Case {
    const char* window;
    std::vector<Input> inputs;
    int convert;
    const char* field;
    const char* text;
    const char* form;
    std::vector<Press> presses;
  };
  const Case cases[] = {
      {"cylinder", kCylinderSmall, -1, "EditField2", "4182.245219322095", "4182.2452193",
       {{11, Half::Left, 11, 11}, {11, Half::Right, 12, 11}, {4, Half::Right, 5, 4}, {12, Half::Left, 17, -1}}},
      {"cylinder", kCylinderLarge, -1, "cylheight", "123456.789", "123457",
       {{5, Half::Left, 5, 5}, {5, Half::Right, 6, 5}, {6, Half::Left, 10, -1}, {0, Half::Left, 0, 0}}},
      {"cylinder", kCylinderLarge, -1, "EditField2", "6.129010249074186e+22", "6.12901e+22",
       {{1, Half::Left, 1, 1},
        {4, Half::Left, 4, 4},
        {6, Half::Right, 7, 6},
        {7, Half::Right, 18, 17},
        {8, Half::Left, 18, 18},
        {10, Half::Right, 21, 20}}},
      {"cylinder", kCylinderLarge, -1, "cylradius", "98765432123.5", "9.9e+10",
       {{0, Half::Left, 0, 0}, {1, Half::Right, 1, 0}, {2, Half::Right, 2, 1}, {3, Half::Left, 11, 10}, {6, Half::Right, 11, 10}}},
      {"cylinder", kCylinderLarge, kFeetToMiles, "EditField4", "2.19847991601892e+15 square miles",
       "2.19848e+15 square mi…",
       {{6, Half::Left, 6, 6},
        {7, Half::Right, 17, 16},
        {11, Half::Right, 21, 20},
        {13, Half::Left, 22, 22},
        {21, Half::Left, 30, 30},
        {22, Half::Left, 33, -1}}},
      // Without a border, centred.
      {"Reflect", kReflection, kDisclosed, "EditField3", "-2.499999997037037e+20", "-2.5e+20",
       {{0, Half::Right, 1, 0}, {2, Half::Left, 2, 2}, {3, Half::Left, 3, 3}, {4, Half::Right, 19, 18}, {7, Half::Left, 21, 21}}},
      {"Reflect", kReflection, kDisclosed, "EditField19", "98765432123.5", "9.9e+10",
       {{1, Half::Left, 1, 0}, {2, Half::Left, 1, 1}, {5, Half::Right, 11, 10}}},
      {"Reflect", kReflection, kDisclosed, "EditField13", "-98765.43210987654", "-98765.4321",
       {{6, Half::Left, 6, 6}, {10, Half::Right, 11, 10}}},
  };
  for (const Case& c : cases) {
    plat::Window& window = Calculated(c.window, c.inputs, c.convert);
    plat::TextField& field = window.Ctl<plat::TextField>(c.field);
    QLineEdit* edit = field.edit();
    ASSERT_EQ(field.Text(), c.text);
    ASSERT_EQ(field.ShownText(), c.form);
    ASSERT_FALSE(field.ShowsSmallerFont());
    for (const bool tabbed : {false, true})
      for (const Press& press : c.presses) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.form + "\" at " + std::to_string(press.index) +
                     (press.half == Half::Left ? " left" : " right") + (tabbed ? ", after Tab" : ", at rest"));
        Rest(window);
        if (tabbed) TabInto(window, edit);
        Click(window, OnForm(window, field, press.index, press.half));
        ASSERT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->cursorPosition(), press.position);
        EXPECT_FALSE(edit->hasSelectedText());
        ExpectShows(edit, press.character);
      }
  }
}

// A double-click that begins on a form takes what the character under the
// pointer stands for: a letter of the unit word selects the word, a digit
// the number.
TEST_F(FormPress, ADoubleClickTakesWhatThePressedCharacterStandsFor) {
  plat::Window& window = Calculated("cylinder", kCylinderLarge, kFeetToMiles);
  plat::TextField& area = window.Ctl<plat::TextField>("EditField4");
  ASSERT_EQ(area.ShownText(), "2.19848e+15 square mi…");
  for (const int index : {12, 14, 17, 19, 20}) {
    Rest(window);
    DoubleClick(window, OnForm(window, area, index, Half::Left));
    EXPECT_EQ(area.edit()->selectedText().toStdString(), index < 18 ? "square" : "miles") << index;
  }
  Rest(window);
  DoubleClick(window, OnForm(window, area, 9, Half::Right));
  EXPECT_EQ(area.edit()->selectedText().toStdString(), "2.19847991601892e+15");
}

// The columns of a field's text area, in the picture's own pixels, where
// `now` matches `selected` to the left of a column and `rest` from it on:
// that column, or -1 where there is none.
int SplitColumn(QLineEdit* edit, const QImage& now, const QImage& selected, const QImage& rest) {
  const double ratio = now.devicePixelRatio();
  const QRect area = ShowingArea(edit);
  const QRect band = CursorRect(edit);  // the rows the text is drawn in
  const int top = static_cast<int>(band.top() * ratio), bottom = static_cast<int>(band.bottom() * ratio) - 1;
  const int left = static_cast<int>((area.left() + 1) * ratio), right = static_cast<int>(area.right() * ratio) - 1;
  auto same = [&](const QImage& other, int x) {
    for (int y = top; y <= bottom; ++y)
      if (now.pixel(x, y) != other.pixel(x, y)) return false;
    return true;
  };
  int split = left;
  while (split <= right && same(selected, split)) ++split;
  for (int x = split; x <= right; ++x)
    if (!same(rest, x)) return -1;
  return split;
}

// A double-click on the number of a result shown with its unit word, rounded
// or cut, at rest or after Tab: the same form shows again, the part that
// stands for the number selected and the rest not; the selection is the
// number, the cursor at its end, and Copy copies it whole. Shift+Right grows
// the selection from the number's end and shows the text.
TEST_F(FormPress, ADoubleClickOnANumberBesideItsUnitWordKeepsItsForm) {
  const CursorFlash steady(0);
  struct Case {
    const char* window;
    std::vector<Input> inputs;
    int convert;
    const char* field;
    const char* form;
    const char* number;
    std::vector<int> at;
  };
  const Case cases[] = {
      {"cylinder", kCylinderLarge, kFeetToMiles, "EditField4", "2.19848e+15 square mi…", "2.19847991601892e+15",
       {0, 1, 4, 7, 8, 10}},
      {"circle1", {{"radius", "98765432123.5"}}, -1, "circlearea", "3.06450129e+22", "3.0645012939105114e+22",
       {0, 5, 10, 13}},
  };
  for (const Case& c : cases) {
    plat::Window& window = Calculated(c.window, c.inputs, c.convert);
    plat::TextField& field = window.Ctl<plat::TextField>(c.field);
    QLineEdit* edit = field.edit();
    ASSERT_EQ(field.ShownText(), c.form);
    const QString number = QString::fromUtf8(c.number);
    const QImage rest = edit->grab().toImage();
    TabInto(window, edit);
    const QImage tabbed = edit->grab().toImage();
    // Where the number's part of the form ends, in the picture's pixels.
    const QString form = QString::fromUtf8(c.form);
    const QString part = form.left(form.indexOf(QChar(' ')) < 0 ? form.size() : form.indexOf(QChar(' ')));
    const int end = static_cast<int>(
        (field.ShownTextLeft() + std::lround(QFontMetricsF(edit->font()).horizontalAdvance(part))) *
        rest.devicePixelRatio());
    for (const bool afterTab : {false, true})
      for (const int at : c.at) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.form + "\" at " + std::to_string(at) +
                     (afterTab ? ", after Tab" : ", at rest"));
        Rest(window);
        if (afterTab) TabInto(window, edit);
        DoubleClick(window, OnForm(window, field, at, Half::Left));
        EXPECT_EQ(edit->selectedText(), number);
        EXPECT_EQ(edit->selectionStart(), 0);
        EXPECT_EQ(edit->cursorPosition(), number.size());
        EXPECT_FALSE(field.RunsOn().left || field.RunsOn().right);
        // The number alone is the whole form: it shows as after Tab.
        const QImage now = edit->grab().toImage();
        if (part == form) {
          EXPECT_TRUE(now == tabbed) << SavePicture(window, "number_of_a_form_selected");
        } else {
          EXPECT_EQ(SplitColumn(edit, now, tabbed, rest), end) << SavePicture(window, "number_of_a_form_selected");
        }
        QApplication::clipboard()->clear();
        TypeOnTheDesktop(window, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), number);
      }
    // Shift+Right ends the form.
    const QImage selected = edit->grab().toImage();
    TypeOnTheDesktop(window, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), edit->text().left(number.size() + 1));
    EXPECT_EQ(edit->cursorPosition(), number.size() + 1);
    EXPECT_TRUE(field.RunsOn().left || field.RunsOn().right);
    EXPECT_FALSE(edit->grab().toImage() == selected);
  }
}

// Types a text through the window into a field emptied first.
void TypeInto(plat::Window& window, plat::TextField& field, const QString& text) {
  Click(window, field.edit()->mapTo(&window, field.edit()->rect().center()));
  TypeOnTheDesktop(window, Qt::Key_A, Qt::ControlModifier);
  TypeOnTheDesktop(window, Qt::Key_Delete);
  for (const QChar c : text)
    TypeOnTheDesktop(window, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
}

// A double-click on a typed number keeps its first character in view: a
// number partly out of view, from either end of the view, shows whole, or,
// wider than the view, from its sign on at the view's left; one that shows
// whole leaves the view where it was. The selection is the whole number.
TEST_F(FormPress, ADoubleClickKeepsATypedNumbersStartInView) {
  struct Case {
    const char* window;
    const char* field;
    const char* text;
    Qt::Key from;          // where the cursor stands before: Home or End
    int at;                // the character double-clicked
    const char* selected;  // the number
    bool stays;            // the number shows whole: the view does not move
  };
  const Case cases[] = {
      {"Reflect", "xvalue", "x -2.25e+20 y", Qt::Key_End, 8, "-2.25e+20", false},
      {"Reflect", "xvalue", "x -2.25e+20 y", Qt::Key_Home, 3, "-2.25e+20", false},
      {"cylinder", "cylradius", "x -2.25e+20 y", Qt::Key_End, 8, "-2.25e+20", false},
      {"cylinder", "cylradius", "x -2.25e+20 y", Qt::Key_Home, 5, "-2.25e+20", false},
      {"cylinder", "cylradius", "1 2.5 34 5678 9012", Qt::Key_Home, 4, "2.5", true},
      {"cylinder", "cylradius", "1 2.5 34 5678 9012", Qt::Key_End, 16, "9012", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + "." + c.field + " \"" + c.text + "\" from " +
                 (c.from == Qt::Key_Home ? "Home" : "End") + " at " + std::to_string(c.at));
    plat::CloseAllWindows();
    plat::Window& window = ShowCalculatorWindow(c.window);
    plat::TextField& field = window.Ctl<plat::TextField>(c.field);
    QLineEdit* edit = field.edit();
    TypeInto(window, field, QString::fromUtf8(c.text));
    TypeOnTheDesktop(window, c.from);
    edit->repaint();
    const int start = static_cast<int>(edit->text().indexOf(QString::fromUtf8(c.selected)));
    const int length = static_cast<int>(std::string(c.selected).size());
    const CharacterParts before = ShownParts(edit);
    ASSERT_GT(before.parts[c.at], 0.85) << Describe(before);  // the character pressed shows
    auto whole = [&](const CharacterParts& shown) {
      for (int i = start; i < start + length; ++i)
        if (!(shown.parts[i] > 0.85) && !std::isnan(shown.parts[i])) return false;
      return !std::isnan(shown.parts[start]);
    };
    ASSERT_EQ(whole(before), c.stays) << Describe(before);
    const double origin = TextOrigin(edit);
    DoubleClick(window, OnText(window, edit, c.at));
    EXPECT_EQ(edit->selectedText().toStdString(), c.selected);
    edit->repaint();
    const CharacterParts after = ShownParts(edit);
    EXPECT_EQ(PartlyShown(after), -1) << Describe(after);
    EXPECT_GT(after.parts[start], 0.85) << Describe(after);
    if (c.stays) {
      EXPECT_EQ(TextOrigin(edit), origin);
      EXPECT_EQ(edit->cursorPosition(), start + length);
    }
    // Not whole in view: wider than the view, it starts at the view's left,
    // where nothing before its blank shows, but where the text shows from
    // its first character, with no mark.
    if (!whole(after) && !field.RunsOn().left) {
      EXPECT_EQ(TextOrigin(edit), LineEditTextArea(edit).left() + 2);
    } else if (!whole(after)) {
      EXPECT_FALSE(after.parts[start - 2] > 0.15) << Describe(after);
    }
  }
}

// Walking with Left from End and with Right from Home in long fields, with a
// border and without: a "…" stands at an edge only where a character of the
// text lies beyond it, wholly or in part; the cursor after the first
// character shows the text from its first character.
TEST_F(FormPress, AMarkOnlyWhereACharacterIsHidden) {
  struct Case {
    const char* window;
    std::vector<Input> inputs;
    const char* field;
    const char* typed;  // typed into the field, or null for a result
    // Wide enough for a mark at each edge and, on the left, the widest
    // character beside the "…": the character before the cursor shows.
    bool roomForBoth;
  };
  const Case cases[] = {
      {"cylinder", {}, "cylradius", "-98765432123.5678", true},
      {"Reflect", {}, "xvalue", "x -2.25e+20 y", false},
      {"cylinder", kCylinderSmall, "EditField2", nullptr, true},
      {"Reflect", kReflection, "EditField3", nullptr, true},
      {"Reflect", kReflection, "EditField13", nullptr, true},
  };
  int leftMarks = 0, rightMarks = 0;
  for (const Case& c : cases) {
    plat::Window& window = Calculated(c.window, c.inputs, kDisclosed);
    plat::TextField& field = window.Ctl<plat::TextField>(c.field);
    QLineEdit* edit = field.edit();
    if (c.typed) TypeInto(window, field, QString::fromUtf8(c.typed));
    else Click(window, edit->mapTo(&window, edit->rect().center()));
    ASSERT_TRUE(edit->hasFocus());
    const int n = static_cast<int>(edit->text().size());
    const double width = QFontMetricsF(edit->font()).horizontalAdvance(edit->text());
    const int ring = edit->hasFrame() ? 0 : 1;
    for (const Qt::Key from : {Qt::Key_End, Qt::Key_Home}) {
      TypeOnTheDesktop(window, from);
      for (int step = 0; step <= n; ++step) {
        edit->repaint();
        SCOPED_TRACE(std::string(c.field) + " \"" + edit->text().toStdString() + "\" cursor at " +
                     std::to_string(edit->cursorPosition()));
        const QRect inside = ShowingArea(edit).adjusted(ring, 0, -ring, 0);
        const double origin = TextOrigin(edit);
        if (MarkAt(edit, false).found) {
          ++leftMarks;
          EXPECT_LT(origin, inside.left());
        }
        if (MarkAt(edit, true).found) {
          ++rightMarks;
          EXPECT_GT(origin + width, inside.right() + 1);
        }
        EXPECT_EQ(field.RunsOn().left, origin < inside.left());
        // The character before the cursor shows; after the first character
        // the text shows from there, at the line's start.
        const int cursor = edit->cursorPosition();
        const CharacterParts shown = ShownParts(edit);
        EXPECT_EQ(PartlyShown(shown), -1) << Describe(shown);
        if (c.roomForBoth && cursor > 0 && !std::isnan(shown.parts[cursor - 1])) {
          EXPECT_GT(shown.parts[cursor - 1], 0.85) << Describe(shown);
        }
        if (cursor == 1) {
          EXPECT_FALSE(field.RunsOn().left);
          EXPECT_EQ(origin, LineEditTextArea(edit).left() + 2);
          EXPECT_GT(shown.parts[0], 0.85) << Describe(shown);
        }
        TypeOnTheDesktop(window, from == Qt::Key_End ? Qt::Key_Left : Qt::Key_Right);
      }
    }
  }
  EXPECT_GT(leftMarks, 10);
  EXPECT_GT(rightMarks, 10);
}

// The same on a screen of scale factor 2, in a test program of its own.
TEST(FormPressAtScale2, PressesDoubleClicksAndMarks) {
  const ChildRun run = RunTestsApart("FormPress.*", {{"QT_SCALE_FACTOR", "2"}});
  EXPECT_TRUE(run.passed) << run.output;
}

}  // namespace
