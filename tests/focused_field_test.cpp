// What a field shows while the user works in it: entered from the keyboard
// or rewritten by the program, its whole text is selected and shows as it
// does at rest until its text, cursor or selection changes or the mouse is
// pressed in it; a field being edited marks each edge beyond which its text
// runs on, hiding whole characters, inside its frame or focus ring, each
// "…" standing against the characters it marks; a text
// shows whole at rest exactly when the field, focused at its first
// character, shows it whole without a mark; and a field whose window goes to
// the background (another window, a message box) comes back as the user left
// it, a press on it landing where its characters show.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QtTest/QTest>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "browser/mainscreen.h"
#include "calc/tracker.h"
#include "platform/services.h"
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

// The columns and rows of a field's text area that hold ink: pixels far from
// what they stand on, the selection colour inside the box it fills and the
// base colour elsewhere. Dark text on the base colour and light text on the
// selection colour give the same ink.
struct Ink {
  std::vector<bool> columns;
  std::vector<bool> rows;
  int count = 0;
};
Ink InkOf(const QLineEdit* edit, const QImage& image) {
  const QRect area = LineEditTextArea(edit) & image.rect();
  const QPalette palette = edit->palette();
  const QColor highlight = palette.color(QPalette::Highlight);
  QRect filled;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Distance(image.pixelColor(x, y), highlight) < 40) filled |= QRect(x, y, 1, 1);
  Ink ink;
  ink.columns.assign(image.width(), false);
  ink.rows.assign(image.height(), false);
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const bool selected = filled.contains(x, y);
      const QColor under = palette.color(selected ? QPalette::Highlight : QPalette::Base);
      const QColor text = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
      if (Distance(image.pixelColor(x, y), under) * 5 < Distance(text, under) * 2) continue;
      ink.columns[x] = ink.rows[y] = true;
      ++ink.count;
    }
  return ink;
}

// Whether every inked column or row of one picture has one within a pixel in
// the other, both ways.
bool SameWithinAPixel(const std::vector<bool>& a, const std::vector<bool>& b) {
  const int n = static_cast<int>(std::min(a.size(), b.size()));
  auto near = [n](const std::vector<bool>& in, int i) {
    for (int j = std::max(0, i - 1); j <= std::min(n - 1, i + 1); ++j)
      if (in[j]) return true;
    return false;
  };
  for (int i = 0; i < n; ++i)
    if ((a[i] && !near(b, i)) || (b[i] && !near(a, i))) return false;
  return true;
}

// The inked columns of a picture, for a failure message: "#" inked, "." not.
std::string Columns(const Ink& ink) {
  std::string text;
  for (const bool inked : ink.columns) text += inked ? '#' : '.';
  return text;
}

// Where the cursor stands in a whole selection: at the first character
// after Tab, at the end after Ctrl+A.
enum class Cursor { AtTheStart, AtTheEnd };

// Expects the focused field to show its text as at rest, selected: the
// same ink as `rest`, a picture of it without the focus, no mark, and its
// whole text selected, the cursor at its start or its end.
void ExpectRestForm(plat::TextField& field, const QImage& rest, Cursor cursor = Cursor::AtTheStart) {
  QLineEdit* edit = field.edit();
  ASSERT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectedText().toStdString(), field.Text());
  EXPECT_EQ(edit->cursorPosition(), cursor == Cursor::AtTheStart ? 0 : edit->text().size());
  const plat::RunOn runOn = field.RunsOn();
  EXPECT_FALSE(runOn.left || runOn.right);
  const Ink atRest = InkOf(edit, rest);
  const Ink entered = InkOf(edit, edit->grab().toImage());
  ASSERT_GT(atRest.count, 20);
  EXPECT_TRUE(SameWithinAPixel(atRest.columns, entered.columns)) << "at rest " << Columns(atRest) << "\nentered "
                                                                  << Columns(entered);
  EXPECT_TRUE(SameWithinAPixel(atRest.rows, entered.rows));
}

// Presses End, then Shift+Home: the text itself, selected whole from its
// first character, as the line edit shows it.
void SelectFromTheStartByKeys(plat::Window& window) {
  PressKey(window, Qt::Key_End);
  PressKey(window, Qt::Key_Home, Qt::ShiftModifier);
}

// A calculator window, the inputs that make one of its fields run on beyond
// it, and that field.
struct LongField {
  const char* window;  // a calculator window, or "tracker" for Export Data
  std::vector<Input> inputs;
  const char* field;
};

// Read-only results of four windows that run on beyond their right edge,
// and the inputs that give them; each test adds its own cases.
std::vector<LongField> LongResults(std::vector<LongField> more) {
  std::vector<LongField> cases = {
      {"frustum1", {{"r1", "123456789.123"}, {"r2", "98765432.1"}, {"height1", "4567891234.5"}}, "EditField2"},
      {"triangle", {{"EditField1", "123456789.123"}, {"EditField2", "98765432.1"}}, "EditField3"},
      {"hero", {{"a1", "123456.789"}, {"b1", "98765.4321"}, {"c1", "111111.111"}}, "editfield3"},
      {"distance3d", {{"EditField1", "1.2345678901234567e+150"}}, "EditField7"},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

// The fifth character boundary of a field's text read from its first
// character, four characters in from where the line edit starts its line,
// in the coordinates of the window's content: where a click puts the cursor
// at 4 in a field that shows its text from the start.
QPoint FifthBoundary(plat::Window& window, QLineEdit* edit) {
  const double x =
      LineEditTextArea(edit).left() + 2 + QFontMetricsF(edit->font()).horizontalAdvance(edit->text().left(4));
  return edit->mapTo(window.Content(), QPoint(static_cast<int>(std::round(x)) + 1, edit->height() / 2));
}

// A point on the left half of the character `index` of the form a field
// shows at rest (rounded, in exponent form), in the coordinates of the
// window's content: a press there lands before the character of the text
// that one stands for.
QPoint OnFormCharacter(plat::Window& window, plat::TextField& field, int index) {
  QLineEdit* edit = field.edit();
  const QFontMetricsF metrics(edit->font());
  const QString form = QString::fromStdString(field.ShownText());
  const double x = field.ShownTextLeft() +
                   (3 * metrics.horizontalAdvance(form.left(index)) + metrics.horizontalAdvance(form.left(index + 1))) / 4;
  return edit->mapTo(window.Content(), QPoint(static_cast<int>(std::round(x)), edit->height() / 2));
}

// The user goes to the topic browser, and `meanwhile` runs there; then the
// user comes back to `window`. The desktop makes each the one in use.
void AwayAndBack(plat::Window& window, const std::function<void()>& meanwhile = {}) {
  win::Mainscreen().activateWindow();
  ProcessEvents();
  ASSERT_FALSE(window.isActiveWindow());
  if (meanwhile) meanwhile();
  window.activateWindow();
  ProcessEvents();
}

// Presses Return, with the message box Calculate brings up shown for real;
// `meanwhile` runs while it is up, and OK closes it. The desktop then makes
// `window` the one in use again. Returns whether a box came up.
bool ReturnThroughAMessage(plat::Window& window, const std::function<void()>& meanwhile) {
  const plat::MsgBoxHook recorder = plat::SetMsgBoxHook(nullptr);
  bool shown = false;
  QTimer::singleShot(50, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      shown = true;
      meanwhile();
      box->close();
    }
  });
  PressReturn(window);
  plat::SetMsgBoxHook(recorder);
  window.activateWindow();
  ProcessEvents();
  return shown;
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
// selected from its first character, shown as it is at rest: rounded or cut
// the same way, in the same place, selected, with no mark.
TEST_F(FocusedField, TabEntersEveryLongFieldAtItsStart) {
  int rounded = 0;
  const int entered = ForEachLongFieldEnteredWithTab([&](plat::Window&, plat::TextField& field) {
    QLineEdit* edit = field.edit();
    edit->clearFocus();
    ProcessEvents();
    const QImage rest = edit->grab().toImage();
    edit->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    rounded += field.ShowsWholeText() ? 0 : 1;
    ExpectRestForm(field, rest);
  });
  EXPECT_GE(entered, 40);
  EXPECT_GE(rounded, 40);
}

// The mark over a cut edge keeps to the selection band's rows: with its text
// itself selected from its start, every field's rows above and below the
// band stay up to its right edge as the line edit draws them in the field's
// middle (the base colour, and the focus ring where the style draws one); no
// character shows in part at that edge, nor at the left edge once End has
// taken the field to the text's end.
TEST_F(FocusedField, EveryLongFieldsMarksKeepToTheBandAndHideWholeCharacters) {
  const int entered = ForEachLongFieldEnteredWithTab([](plat::Window& window, plat::TextField& field) {
    QLineEdit* edit = field.edit();
    SelectFromTheStartByKeys(window);
    ASSERT_EQ(edit->cursorPosition(), 0);
    ASSERT_EQ(edit->selectedText().toStdString(), field.Text());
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
    CharacterParts shown = ShownParts(edit);
    EXPECT_EQ(PartlyShown(shown), -1) << Describe(shown);
    PressKey(window, Qt::Key_End);
    EXPECT_TRUE(field.RunsOn().left);
    shown = ShownParts(edit);
    EXPECT_EQ(PartlyShown(shown), -1) << Describe(shown);
  });
  EXPECT_GE(entered, 40);
}

// Long rounded fields of several windows, entered by Tab: each shows its
// text as at rest, selected; a Shift alone and Copy keep that, and Copy
// copies the exact text; Ctrl+A shows the same form, its cursor at the end.
// Home, End and a click each show the text itself with its marks, the click
// landing as on the text drawn from its first character; the next Tab shows
// the rest form again. In a field the
// user types into, a digit typed after Tab replaces the whole text.
TEST_F(FocusedField, TabShowsTheFormAtRestUntilTheCursorMovesOrAPress) {
  for (const LongField& c : LongResults({{"triangle3060", {{"longer", "123456.7891234"}}, "longer"},
                                         {"tracker", {}, "EditField2"}})) {
    SCOPED_TRACE(std::string(c.window) + "." + c.field);
    plat::CloseAllWindows();
    plat::Window* window = nullptr;
    if (std::string(c.window) == "tracker") {
      calc::SolidExport("Cone", 4.7291686270234107e+24, 1.2345678901234567e+20);
      window = &win::tracker();
      window->Show();
    } else {
      auto& calculator = dynamic_cast<calc::CalculatorWindow&>(ShowCalculatorWindow(c.window));
      TypeAndCalculate(calculator, c.inputs);
      window = &calculator;
    }
    window->activateWindow();
    ProcessEvents();
    plat::TextField& field = window->Ctl<plat::TextField>(c.field);
    QLineEdit* edit = field.edit();
    if (QWidget* focus = window->focusWidget()) focus->clearFocus();
    ProcessEvents();
    ASSERT_FALSE(field.ShowsWholeText()) << field.Text();
    const QImage rest = edit->grab().toImage();
    auto enter = [&] {
      edit->clearFocus();
      edit->setFocus(Qt::TabFocusReason);
      ProcessEvents();
    };
    enter();
    ExpectRestForm(field, rest);
    PressKey(*window, Qt::Key_Shift, Qt::ShiftModifier);
    ExpectRestForm(field, rest);
    QApplication::clipboard()->clear();
    PressKey(*window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), field.Text());
    PressKey(*window, Qt::Key_A, Qt::ControlModifier);
    ExpectRestForm(field, rest, Cursor::AtTheEnd);

    // What shows the text itself, and which edge it then marks.
    struct Ender {
      const char* name;
      std::function<void()> press;
      bool left, right;
    };
    const QPoint fifth = FifthBoundary(*window, edit);
    const Ender enders[] = {
        {"Home", [&] { PressKey(*window, Qt::Key_Home); }, false, true},
        {"End", [&] { PressKey(*window, Qt::Key_End); }, true, false},
        {"a click", [&] { ClickAt(*window, fifth); }, false, true},
    };
    for (const Ender& ender : enders) {
      SCOPED_TRACE(ender.name);
      enter();
      ender.press();
      const plat::RunOn runOn = field.RunsOn();
      EXPECT_EQ(runOn.left, ender.left);
      EXPECT_EQ(runOn.right, ender.right);
      const CharacterParts shown = ShownParts(edit);
      EXPECT_EQ(PartlyShown(shown), -1) << Describe(shown);
    }
    EXPECT_EQ(edit->cursorPosition(), 4);  // where the click landed
    enter();
    ExpectRestForm(field, rest);
    if (!field.ReadOnly()) {
      TypeKeys(edit, QStringLiteral("7"));
      EXPECT_EQ(field.Text(), "7");
    }
  }
}

// After Tab into a rounded field, a key that changes neither its text, its
// cursor nor its selection leaves the form at rest as it is: Return and the
// keypad's Enter (Calculate runs and writes the same results), Escape,
// Copy, a function key and Shift alone; in a read-only result also a digit,
// Backspace, Delete and Cut. Ctrl+A keeps it, its cursor now at the end. In
// an input, the keys that move the cursor or change the text end it.
TEST_F(FocusedField, KeysThatChangeNothingKeepTheFormAtRest) {
  auto& window = dynamic_cast<calc::CalculatorWindow&>(ShowCalculatorWindow("distance2d"));
  TypeAndCalculate(window, {{"EditField1", "98765432123.5"}, {"EditField2", "0.5"},
                            {"EditField3", "-1.2345678901234567e+150"}, {"EditField4", "3"}});
  window.activateWindow();
  ProcessEvents();
  enum class After { KeepsTheForm, KeepsTheFormAtTheEnd, MarksTheRight, IsReplaced };
  struct Case {
    const char* field;  // EditField1 an input, EditField5 the read-only result
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;  // what the key types
    After after;
  };
  const Case cases[] = {
      {"EditField1", "Return", Qt::Key_Return, Qt::NoModifier, "\r", After::KeepsTheForm},
      {"EditField1", "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", After::KeepsTheForm},
      {"EditField1", "Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", After::KeepsTheForm},
      {"EditField1", "Ctrl+C", Qt::Key_C, Qt::ControlModifier, "", After::KeepsTheForm},
      {"EditField1", "Shift", Qt::Key_Shift, Qt::ShiftModifier, "", After::KeepsTheForm},
      {"EditField1", "F2", Qt::Key_F2, Qt::NoModifier, "", After::KeepsTheForm},
      {"EditField5", "Return", Qt::Key_Return, Qt::NoModifier, "\r", After::KeepsTheForm},
      {"EditField5", "Ctrl+C", Qt::Key_C, Qt::ControlModifier, "", After::KeepsTheForm},
      {"EditField5", "a digit", Qt::Key_7, Qt::NoModifier, "7", After::KeepsTheForm},
      {"EditField5", "Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", After::KeepsTheForm},
      {"EditField5", "Delete", Qt::Key_Delete, Qt::NoModifier, "", After::KeepsTheForm},
      {"EditField5", "Ctrl+X", Qt::Key_X, Qt::ControlModifier, "", After::KeepsTheForm},
      {"EditField1", "Left", Qt::Key_Left, Qt::NoModifier, "", After::MarksTheRight},
      {"EditField1", "Home", Qt::Key_Home, Qt::NoModifier, "", After::MarksTheRight},
      {"EditField1", "Ctrl+A", Qt::Key_A, Qt::ControlModifier, "", After::KeepsTheFormAtTheEnd},
      {"EditField5", "Ctrl+A", Qt::Key_A, Qt::ControlModifier, "", After::KeepsTheFormAtTheEnd},
      {"EditField1", "a digit", Qt::Key_7, Qt::NoModifier, "7", After::IsReplaced},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + ", " + c.name);
    plat::TextField& field = window.Field(c.field);
    QLineEdit* edit = field.edit();
    if (field.Text() != "98765432123.5" && std::string(c.field) == "EditField1") field.SetText("98765432123.5");
    const std::string before = field.Text();
    if (QWidget* focus = window.focusWidget()) focus->clearFocus();
    ProcessEvents();
    ASSERT_FALSE(field.ShowsWholeText()) << before;
    const QImage rest = edit->grab().toImage();
    edit->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    ExpectRestForm(field, rest);
    const int results = static_cast<int>(messages->texts().size());
    PressKey(window, c.key, c.modifiers, c.text);
    EXPECT_EQ(static_cast<int>(messages->texts().size()), results);
    switch (c.after) {
      case After::KeepsTheForm:
        EXPECT_EQ(field.Text(), before);
        ExpectRestForm(field, rest);
        break;
      case After::MarksTheRight:
        EXPECT_TRUE(field.RunsOn().right);
        EXPECT_FALSE(field.RunsOn().left);
        break;
      case After::KeepsTheFormAtTheEnd:
        EXPECT_EQ(field.Text(), before);
        ExpectRestForm(field, rest, Cursor::AtTheEnd);
        break;
      case After::IsReplaced:
        EXPECT_EQ(field.Text(), "7");
        break;
    }
  }
}

// Tab into a rounded input and into a rounded result; the user goes to
// another window, where the field goes on showing its form, selected, and
// comes back to it as it was.
TEST_F(FocusedField, TheFormAfterTabComesBackFromAnotherWindow) {
  auto& window = dynamic_cast<calc::CalculatorWindow&>(ShowCalculatorWindow("distance2d"));
  TypeAndCalculate(window, {{"EditField1", "98765432123.5"}, {"EditField2", "0.5"},
                            {"EditField3", "-1.2345678901234567e+150"}, {"EditField4", "3"}});
  window.activateWindow();
  ProcessEvents();
  for (const char* name : {"EditField1", "EditField5"}) {
    SCOPED_TRACE(name);
    plat::TextField& field = window.Field(name);
    QLineEdit* edit = field.edit();
    if (QWidget* focus = window.focusWidget()) focus->clearFocus();
    ProcessEvents();
    ASSERT_FALSE(field.ShowsWholeText()) << field.Text();
    const QImage rest = edit->grab().toImage();
    edit->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    ExpectRestForm(field, rest);
    AwayAndBack(window, [&] {
      EXPECT_FALSE(edit->hasFocus());
      EXPECT_EQ(edit->selectedText().toStdString(), field.Text());
      const Ink away = InkOf(edit, edit->grab().toImage());
      EXPECT_TRUE(SameWithinAPixel(InkOf(edit, rest).columns, away.columns)) << Columns(away);
    });
    ExpectRestForm(field, rest);
  }
}

// The pixels round a widget's picture: its outermost rows and columns.
std::vector<QRgb> Outermost(const QImage& image) {
  std::vector<QRgb> pixels;
  for (int x = 0; x < image.width(); ++x) {
    pixels.push_back(image.pixel(x, 0));
    pixels.push_back(image.pixel(x, image.height() - 1));
  }
  for (int y = 1; y + 1 < image.height(); ++y) {
    pixels.push_back(image.pixel(0, y));
    pixels.push_back(image.pixel(image.width() - 1, y));
  }
  return pixels;
}

// Every field in sight of every window, its disclosures open, focused with a
// long text marked at each edge: its outermost pixels, its frame or the
// focus ring of a field without a border, are those it shows focused and
// empty. The slope's sign field, too narrow for a digit beside a mark, is
// left out.
TEST_F(FocusedField, MarksAndTextStayInsideTheFrameOrFocusRing) {
  const char* const texts[] = {"-1234567890123456789012345678901234567890.25",
                               "1.2345678901234567e+150 cubic units; 0.3333333333333333 square units",
                               "Wgjpqy|Wgjpqy|Wgjpqy|Wgjpqy|Wgjpqy|Wgjpqy|Wgjpqy|Wgjpqy|Wgjpqy"};
  int fields = 0, borderless = 0;
  for (const CalculatorEntry& entry : AllCalculatorWindows()) {
    plat::Window& window = entry.open();
    window.Show();
    window.activateWindow();
    ProcessEvents();
    for (const auto& control : window.Controls())
      if (control->kind() == plat::Kind::DisclosureTriangle) {
        auto& disclosure = static_cast<plat::DisclosureTriangle&>(*control);
        if (!disclosure.Value()) disclosure.Click();
      }
    ProcessEvents();
    for (const auto& control : window.Controls()) {
      if (control->kind() != plat::Kind::TextField) continue;
      auto& field = static_cast<plat::TextField&>(*control);
      QLineEdit* edit = field.edit();
      if (!edit->isVisible() || edit->visibleRegion().isEmpty() || field.Name() == "negpos") continue;
      SCOPED_TRACE(entry.className + "." + field.Name());
      ++fields;
      borderless += edit->hasFrame() ? 0 : 1;
      const std::string kept = field.Text();
      field.SetText("");
      edit->setFocus(Qt::TabFocusReason);
      ProcessEvents();
      const std::vector<QRgb> empty = Outermost(edit->grab().toImage());
      for (const char* text : texts) {
        field.SetText(text);
        for (const int key : {Qt::Key_Home, Qt::Key_End}) {
          PressKey(window, key);
          const plat::RunOn runOn = field.RunsOn();
          ASSERT_TRUE(key == Qt::Key_Home ? runOn.right : runOn.left) << text;
          EXPECT_TRUE(Outermost(edit->grab().toImage()) == empty) << text << (key == Qt::Key_Home ? ", Home" : ", End");
        }
      }
      field.SetText(kept);
    }
    plat::CloseAllWindows();
  }
  EXPECT_GE(fields, 200);
  EXPECT_GE(borderless, 19);
}

// Every field at least 40 pixels wide in sight of seven windows, in its own
// width and a little wider, focused with a long text at Home (marked on the
// right), at End (on the left) and eight characters back from End (on
// both), where the text runs on: each "…" stands against the characters it
// marks, with at most 4 blank pixels between its ink and theirs (8 on a
// screen of scale 2, where FocusedFieldAtScale2 runs this again), and never
// beside a point or comma that would read as a fourth dot. The texts have
// ink in every character, so the one nearest a mark always shows some.
TEST_F(FocusedField, AMarkStandsAgainstTheCharactersItMarks) {
  const char* const windows[] = {"cylinder", "Cone", "triangle3060", "distance3d", "torus1", "frustum1", "hero"};
  const char* const texts[] = {"-1234567890123456789012345678901234567890.25", "1.2345678901234567e+150",
                               "Wgjpqy|Wgjpqy|Wgjpqy|Wgjpqy|Wgjpqy|Wgjpqy", "98765.4321",
                               "3.1.4.1.5.9.2.6.5.3,5,8,9,7,9,3,2,3,8,4,6"};
  int marks = 0;
  for (const char* name : windows) {
    plat::CloseAllWindows();
    plat::Window& window = ShowCalculatorWindow(name);
    window.activateWindow();
    ProcessEvents();
    for (const auto& control : window.Controls()) {
      if (control->kind() != plat::Kind::TextField) continue;
      auto& field = static_cast<plat::TextField&>(*control);
      QLineEdit* edit = field.edit();
      if (!edit->isVisible() || edit->visibleRegion().isEmpty() || edit->width() < 40) continue;
      const QSize size = edit->size();
      const double bound = 4 * edit->devicePixelRatioF();
      for (const int wider : {0, 3, 7}) {
        edit->resize(size.width() + wider, size.height());
        for (const char* text : texts) {
          field.SetText(text);
          edit->setFocus(Qt::TabFocusReason);
          ProcessEvents();
          for (const char* at : {"Home", "End", "eight back from End"}) {
            SCOPED_TRACE(std::string(name) + "." + field.Name() + " in " + std::to_string(edit->width()) + " px, " +
                         text + ", " + at);
            PressKey(window, at == std::string("Home") ? Qt::Key_Home : Qt::Key_End);
            if (at == std::string("eight back from End"))
              for (int i = 0; i < 8; ++i) PressKey(window, Qt::Key_Left);
            edit->repaint();
            const plat::RunOn runOn = field.RunsOn();
            for (const bool right : {false, true}) {
              if (!(right ? runOn.right : runOn.left)) continue;
              ++marks;
              const Mark mark = MarkAt(edit, right);
              EXPECT_TRUE(mark.found) << (right ? "right" : "left");
              EXPECT_GE(mark.blank, 0) << (right ? "right" : "left");
              EXPECT_LE(mark.blank, bound) << (right ? "right" : "left");
              EXPECT_FALSE(mark.nextLow) << (right ? "right" : "left") << ": a point beside the \u2026 reads as a fourth dot";
            }
          }
        }
      }
      edit->resize(size);
      field.SetText("");
    }
  }
  EXPECT_GE(marks, 300);
}

// Long texts with points and commas in the inputs of three windows, the
// cursor left at every position, just after a point at an edge among them:
// while the window is in the background, and while a menu is open over it,
// no cursor shows, and no point or comma stands beside a "…" to read as a
// fourth dot. With the user back in the field, the cursor keeps its place.
TEST_F(FocusedField, NoPointBesideAMarkWhileTheUserIsElsewhere) {
  const char* const texts[] = {"1243456.789", "-1234567890123456789.25", "3.1.4.1.5.9.2.6.5.3,5,8,9,7,9,3,2,3,8,4,6"};
  int marks = 0;
  for (const char* name : {"torus1", "cylinder", "frustum1"}) {
    plat::CloseAllWindows();
    plat::Window& window = ShowCalculatorWindow(name);
    QMenu* menu = window.findChild<QMenuBar*>()->actions().value(0)->menu();
    ASSERT_NE(menu, nullptr);
    for (const auto& control : window.Controls()) {
      if (control->kind() != plat::Kind::TextField) continue;
      auto& field = static_cast<plat::TextField&>(*control);
      QLineEdit* edit = field.edit();
      if (field.ReadOnly() || !edit->isVisible() || edit->visibleRegion().isEmpty() || edit->width() < 40) continue;
      const QSize size = edit->size();
      // The torus's R as the user saw it, and a field narrow enough for the
      // shortest text to run on.
      for (const int width : {size.width(), 64}) {
        edit->resize(width, size.height());
        for (const char* text : texts) {
          field.SetText(text);
          for (int at = 0; at <= static_cast<int>(edit->text().size()); ++at) {
            window.activateWindow();
            edit->setFocus(Qt::MouseFocusReason);
            edit->setCursorPosition(at);
            edit->repaint();
            const plat::RunOn runOn = field.RunsOn();
            if (!runOn.left && !runOn.right) continue;
            const std::string where = std::string(name) + "." + field.Name() + " in " + std::to_string(width) +
                                      " px, " + text + ", the cursor at " + std::to_string(at);
            auto check = [&](const char* elsewhere) {
              edit->repaint();
              for (const bool right : {false, true}) {
                if (!(right ? runOn.right : runOn.left)) continue;
                ++marks;
                const Mark mark = MarkAt(edit, right);
                EXPECT_TRUE(mark.found) << where << ", " << elsewhere;
                EXPECT_FALSE(mark.nextLow) << where << ", " << elsewhere << ": a point beside the "
                                           << (right ? "right" : "left") << " \u2026 reads as a fourth dot";
              }
            };
            menu->popup(window.mapToGlobal(QPoint(0, 0)));
            ProcessEvents();
            ASSERT_EQ(QApplication::activePopupWidget(), menu);
            check("a menu open");
            menu->close();
            ProcessEvents();
            win::Mainscreen().activateWindow();
            ProcessEvents();
            ASSERT_FALSE(window.isActiveWindow());
            check("the window in the background");
            EXPECT_EQ(edit->cursorPosition(), at) << where;
          }
        }
      }
      edit->resize(size);
      field.SetText("");
    }
  }
  EXPECT_GE(marks, 300);
}

// The same on a screen of scale factor 2, in a test program of its own.
TEST(FocusedFieldAtScale2, AMarkStandsAgainstTheCharactersItMarks) {
  const ChildRun run = RunTestsApart("FocusedField.AMarkStandsAgainstTheCharactersItMarks",
                                     {{"QT_SCALE_FACTOR", "2"}});
  EXPECT_TRUE(run.passed) << run.output;
}

// A field without a border, in every width around where a text just fits:
// where the text shows whole at rest, the focused field at its first
// character shows it inside the focus ring too.
TEST_F(FocusedField, AWholeTextStaysInsideTheFocusRing) {
  plat::Window& window = ShowCalculatorWindow("Reflect");
  window.activateWindow();
  auto& field = window.Ctl<plat::TextField>("EditField1");
  QLineEdit* edit = field.edit();
  ASSERT_FALSE(edit->hasFrame());
  const QSize size = edit->size();
  int whole = 0;
  for (const char* text : {"12.75", "3.375", "-0.0000573", "16460925930.048166", "777777", "1.2345678901234567e+150"}) {
    const QString q = QString::fromUtf8(text);
    const int fits = static_cast<int>(std::ceil(QFontMetricsF(edit->font()).horizontalAdvance(q))) + 4;
    for (int width = fits - 4; width <= fits + 4; ++width) {
      SCOPED_TRACE(std::string(text) + " in " + std::to_string(width) + " px");
      edit->resize(width, size.height());
      field.SetText("");
      edit->setFocus(Qt::TabFocusReason);
      ProcessEvents();
      const std::vector<QRgb> empty = Outermost(edit->grab().toImage());
      field.SetText(text);
      PressKey(window, Qt::Key_Home);
      if (field.ShowsWholeText()) ++whole;
      EXPECT_TRUE(Outermost(edit->grab().toImage()) == empty);
    }
  }
  edit->resize(size);
  EXPECT_GT(whole, 15);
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

// The first character a focused field's right mark hides: the first one
// that ends beyond where the line edit clips its text.
int FirstHidden(QLineEdit* edit) {
  const QFontMetricsF metrics(edit->font());
  const double origin = TextOrigin(edit);
  const int clip = LineEditTextArea(edit).right() + 1;
  for (int i = 0; i < edit->text().size(); ++i)
    if (origin + metrics.horizontalAdvance(edit->text().left(i + 1)) > clip) return i;
  return static_cast<int>(edit->text().size());
}

// A character as wide as `c` in `font` that draws no ink (a figure space
// for a digit, a punctuation space for a point), or a null character where
// the font has none.
QChar BlankAsWideAs(const QFont& font, QChar c) {
  const QFontMetricsF metrics(font);
  for (const char16_t blank : {u'\u2007', u'\u2008', u' ', u'\u2000', u'\u2001', u'\u2002', u'\u2003', u'\u2004',
                               u'\u2005', u'\u2006', u'\u2009', u'\u200a'})
    if (metrics.horizontalAdvance(QChar(blank)) == metrics.horizontalAdvance(c)) return QChar(blank);
  return {};
}

// How many columns of character `i` of a focused field show: the columns of
// its cell, over the selection band's rows, that differ from the same field
// with that character replaced by a blank as wide, the cursor put back in
// place by `place` (the text stands where it stood). A "…" drawn in that
// cell is drawn alike in both, so only the character itself tells them
// apart. The field is left with its own text, the cursor put back again.
int ColumnsShown(QLineEdit* edit, int i, const std::function<void()>& place) {
  edit->repaint();
  const QImage with = edit->grab().toImage();
  const QString text = edit->text();
  const double origin = TextOrigin(edit);
  const QChar blank = BlankAsWideAs(edit->font(), text[i]);
  if (blank.isNull()) {
    ADD_FAILURE() << "no blank as wide as '" << QString(text[i]).toStdString() << "'";
    return -1;
  }
  QString twin = text;
  twin[i] = blank;
  edit->setText(twin);
  place();
  edit->repaint();
  EXPECT_EQ(TextOrigin(edit), origin) << "the text moved";
  const QImage without = edit->grab().toImage();
  edit->setText(text);
  place();
  edit->repaint();
  const QFontMetricsF metrics(edit->font());
  const double left = origin + metrics.horizontalAdvance(text.left(i));
  const double right = origin + metrics.horizontalAdvance(text.left(i + 1));
  const QRect band = CursorRect(edit).adjusted(0, 0, 0, -1);
  int shown = 0;
  for (int x = std::max(static_cast<int>(std::floor(left)), 0); x < std::min(std::ceil(right), double(with.width()));
       ++x) {
    bool differs = false;
    for (int y = band.top(); y <= band.bottom(); ++y) differs = differs || with.pixel(x, y) != without.pixel(x, y);
    shown += differs ? 1 : 0;
  }
  return shown;
}

// Home, then Right for as long as the text stands still. Returns the last
// cursor position before the text would move, and the first character the
// right mark hides; the cursor is left at Home.
struct InView {
  int last = 0;
  int hidden = 0;
};
InView CursorPositionsInView(plat::Window& window, plat::TextField& field) {
  QLineEdit* edit = field.edit();
  PressKey(window, Qt::Key_Home);
  edit->repaint();
  EXPECT_TRUE(field.RunsOn().right);
  const double origin = TextOrigin(edit);
  InView view;
  view.hidden = FirstHidden(edit);
  for (int i = 1; i < edit->text().size(); ++i) {
    PressKey(window, Qt::Key_Right);
    edit->repaint();
    if (TextOrigin(edit) != origin) break;
    view.last = i;
  }
  PressKey(window, Qt::Key_Home);
  edit->repaint();
  return view;
}

// Moves the cursor from Home to `position`, the text standing still.
void RightFromHome(plat::Window& window, QLineEdit* edit, int position) {
  PressKey(window, Qt::Key_Home);
  for (int i = 0; i < position; ++i) PressKey(window, Qt::Key_Right);
  edit->repaint();
}

// Results that run on beyond their right edge, clicked into, in widths
// around their own: at every cursor position from the first character to
// the last before the text would move the field looks the same (a result
// draws no cursor), and no column of the first hidden character shows, also
// with the cursor just before it.
TEST_F(FocusedField, AResultLooksTheSameWhereverItsCursorStandsInView) {
  int positions = 0, beforeHidden = 0;
  const std::vector<LongField> cases =
      LongResults({{"cylinder", {{"cylradius", "123456.789"}, {"cylheight", "98765.4321"}}, "EditField1"}});
  for (const LongField& c : cases) {
    plat::CloseAllWindows();
    auto& window = dynamic_cast<calc::CalculatorWindow&>(ShowCalculatorWindow(c.window));
    TypeAndCalculate(window, c.inputs);
    window.activateWindow();
    plat::TextField& field = window.Field(c.field);
    QLineEdit* edit = field.edit();
    ASSERT_TRUE(field.ReadOnly());
    const QSize size = edit->size();
    for (int width = size.width() - 4; width <= size.width() + 4; ++width) {
      SCOPED_TRACE(std::string(c.window) + "." + c.field + " in " + std::to_string(width) + " px");
      edit->resize(width, size.height());
      edit->setFocus(Qt::MouseFocusReason);
      ProcessEvents();
      const InView view = CursorPositionsInView(window, field);
      const QImage atHome = edit->grab().toImage();
      EXPECT_EQ(ColumnsShown(edit, view.hidden, [&] { RightFromHome(window, edit, 0); }), 0);
      for (int i = 1; i <= view.last; ++i) {
        PressKey(window, Qt::Key_Right);
        edit->repaint();
        ++positions;
        beforeHidden += i == view.hidden ? 1 : 0;
        EXPECT_TRUE(edit->grab().toImage() == atHome) << "cursor at " << i << " of " << view.last;
      }
    }
    edit->resize(size);
  }
  EXPECT_GT(positions, 100);
  EXPECT_GT(beforeHidden, 5);
}

// An input whose cursor stands just before the first character the right
// mark hides, in widths around its own: the cursor shows whole, with the
// "…" beside it, and no column of that character shows, neither with the
// cursor on (a flash time of 0) nor in the off phase of its blinking (a
// long flash time, the picture taken after half of it).
TEST_F(FocusedField, NoColumnOfAHiddenCharacterShowsBesideTheCursor) {
  struct Case {
    const char* window;
    const char* field;
    const char* text;
  };
  const Case cases[] = {
      {"triangle3060", "longer", "123456.7891234567891234"},
      {"distance3d", "EditField1", "1.2345678901234567e+150"},
      {"cylinder", "cylradius", "-1234567890123456789.25"},
  };
  const CursorFlash steady(0);
  int checked = 0;
  for (const Case& c : cases) {
    plat::CloseAllWindows();
    plat::Window& window = ShowCalculatorWindow(c.window);
    window.activateWindow();
    plat::TextField& field = window.Ctl<plat::TextField>(c.field);
    QLineEdit* edit = field.edit();
    field.SetText(c.text);
    const QSize size = edit->size();
    bool blinked = false;
    for (int width = size.width() - 4; width <= size.width() + 4; ++width) {
      SCOPED_TRACE(std::string(c.window) + "." + c.field + " in " + std::to_string(width) + " px");
      edit->resize(width, size.height());
      edit->setFocus(Qt::MouseFocusReason);
      ProcessEvents();
      const InView view = CursorPositionsInView(window, field);
      if (view.hidden > view.last) continue;  // the cursor cannot stand there
      RightFromHome(window, edit, view.hidden);
      const QFontMetricsF metrics(edit->font());
      const double boundary = TextOrigin(edit) + metrics.horizontalAdvance(edit->text().left(view.hidden));
      ++checked;
      EXPECT_TRUE(CursorShows(edit, boundary));
      // The "…" stands beside the cursor, never over it.
      const Mark mark = MarkAt(edit, true);
      EXPECT_TRUE(mark.found);
      EXPECT_LE(mark.blank, 4);
      EXPECT_LE(std::abs(mark.next - std::round(boundary)), 1) << "the ink beside the \u2026 is not the cursor";
      const auto place = [&] { RightFromHome(window, edit, view.hidden); };
      EXPECT_EQ(ColumnsShown(edit, view.hidden, place), 0);
      if (blinked) continue;
      // The cursor is off from half the flash time after the last key that
      // moved it to the whole of it: once in each field.
      constexpr int kFlashTime = 2000;
      const CursorFlash blinking(kFlashTime);
      for (int attempt = 0; attempt < 3 && !blinked; ++attempt) {
        PressKey(window, Qt::Key_Left);
        PressKey(window, Qt::Key_Right);
        QElapsedTimer since;
        since.start();
        QTest::qWait(kFlashTime / 2 + 250);
        edit->repaint();
        const bool cursor = CursorShows(edit, boundary);
        const int columns = ColumnsShown(edit, view.hidden, place);
        blinked = since.elapsed() < kFlashTime - 100;
        if (blinked) {
          EXPECT_EQ(columns, 0) << "in the off phase";
          EXPECT_TRUE(cursor) << "in the off phase";
        }
      }
      EXPECT_TRUE(blinked);
    }
    edit->resize(size);
  }
  EXPECT_GE(checked, 6);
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

  // The radius entered by Tab, its cursor moved to End and eight characters
  // back, so that its text runs on at both edges; drawn.
  void EightFromTheEnd() {
    QLineEdit* edit = window->Field("cylradius").edit();
    edit->setFocus(Qt::TabFocusReason);
    PressKey(*window, Qt::Key_End);
    for (int i = 0; i < 8; ++i) PressKey(*window, Qt::Key_Left);
    edit->repaint();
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
  EXPECT_TRUE(MarkAt(radius.edit(), true).found);
  EXPECT_FALSE(MarkAt(radius.edit(), false).found);  // the minus sign and the first digits show

  PressKey(*window, Qt::Key_End);
  runOn = radius.RunsOn();
  EXPECT_TRUE(runOn.left);
  EXPECT_FALSE(runOn.right);
  EXPECT_TRUE(MarkAt(radius.edit(), false).found);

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
// the text's start (selected whole, as after End and Shift+Home), at its
// end, and scrolled between, no character shows in part at either edge, and
// a "…" marks each edge the text runs on beyond. An exponent's "+" is
// among the characters an edge cuts.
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
      for (const char* state : {"selected", "end", "between"}) {
        if (state == std::string("selected")) SelectFromTheStartByKeys(*window);
        if (state == std::string("end")) PressKey(*window, Qt::Key_End);
        if (state == std::string("between"))
          for (size_t i = 0; i < std::strlen(text) / 2; ++i) PressKey(*window, Qt::Key_Left);
        SCOPED_TRACE(std::string(text) + " in " + std::to_string(width) + " px, " + state);
        const CharacterParts shown = ShownParts(edit);
        const int part = PartlyShown(shown);
        EXPECT_EQ(part, -1) << Describe(shown);
        const plat::RunOn runOn = radius.RunsOn();
        if (runOn.right) {
          EXPECT_TRUE(MarkAt(edit, true).found);
        }
        if (runOn.left) {
          EXPECT_TRUE(MarkAt(edit, false).found);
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

// Texts in a field of every width around the one where each just fits: at
// rest the field shows the text whole exactly when, focused with the cursor
// at its first character, it shows every character whole and no mark; when
// it does not, the focused field marks its right edge. The cursor comes to
// the first character three ways, and what shows there never depends on
// where the cursor was before: after a click, after Tab and End (the room
// kept for a left mark meanwhile), and after the program gave the field the
// focus (the cursor at the end).
TEST_F(FieldMarks, WholeAtRestExactlyWhenUnmarkedAtItsStart) {
  const char* const texts[] = {"123456.789",          "48 cubic units", "16460925930.048166",
                               "349336988221.9994 cubic units.", "3,14159", "-0.0000573",
                               "1.2345678901234567e+150 units", "0.3333333333333333", "78.5 square units"};
  plat::TextField& radius = window->Field("cylradius");
  QLineEdit* edit = radius.edit();
  QLineEdit* other = window->Field("cylheight").edit();
  window->activateWindow();
  const QSize size = edit->size();
  const int frame = size.width() - LineEditTextArea(edit).width();
  // Each way ends with the cursor at the first character.
  struct Way {
    const char* name;
    std::function<void()> toStart;
  };
  const Way ways[] = {
      {"a click, then Home",
       [&] {
         // A click gives the focus before it lands; a click sent by a test
         // does not, so the focus is given as the click gives it.
         edit->setFocus(Qt::MouseFocusReason);
         ClickAt(*window, QPoint(radius.Left() + 4, radius.Top() + radius.Height() / 2));
         PressKey(*window, Qt::Key_Home);
       }},
      {"Tab, End, Home",
       [&] {
         edit->setFocus(Qt::TabFocusReason);
         ProcessEvents();
         PressKey(*window, Qt::Key_End);
         edit->repaint();
         PressKey(*window, Qt::Key_Home);
       }},
      {"focus given by the program, then Home",
       [&] {
         edit->setFocus();
         ProcessEvents();
         ASSERT_EQ(edit->cursorPosition(), edit->text().size());
         edit->repaint();
         PressKey(*window, Qt::Key_Home);
       }},
  };
  int whole = 0, rounded = 0;
  for (const char* text : texts) {
    const QString q = QString::fromUtf8(text);
    const int fits = static_cast<int>(std::ceil(QFontMetricsF(edit->font()).horizontalAdvance(q))) + frame + 2;
    for (int width = fits - 6; width <= fits + 14; ++width) {
      edit->resize(width, size.height());
      // Written while the user is in the field, so that the field coming
      // back later puts the cursor after the text.
      edit->setFocus();
      radius.SetText("");
      radius.SetText(text);
      other->setFocus();
      ProcessEvents();
      const bool wholeAtRest = radius.ShowsWholeText();
      (wholeAtRest ? whole : rounded) += 1;
      for (const Way& way : ways) {
        SCOPED_TRACE(std::string(text) + " in " + std::to_string(width) + " px, " + way.name);
        other->setFocus();
        ProcessEvents();
        way.toStart();
        ASSERT_TRUE(edit->hasFocus());
        ASSERT_EQ(edit->cursorPosition(), 0);
        const plat::RunOn runOn = radius.RunsOn();
        EXPECT_FALSE(runOn.left);
        EXPECT_EQ(runOn.right, !wholeAtRest);
        const CharacterParts shown = ShownParts(edit);
        EXPECT_EQ(PartlyShown(shown), -1) << Describe(shown);
        if (!wholeAtRest) {
          EXPECT_TRUE(MarkAt(edit, true).found);
          continue;
        }
        for (int i = 0; i < q.size(); ++i) {
          // A blank, a point and a comma have no ink where the parts are read.
          const bool low = q[i] == ' ' || q[i] == '.' || q[i] == ',';
          EXPECT_TRUE(low ? std::isnan(shown.parts[i]) : shown.parts[i] > 0.85)
              << "character " << i << ":" << Describe(shown);
        }
      }
    }
  }
  edit->resize(size);
  EXPECT_GT(whole, 60);
  EXPECT_GT(rounded, 20);
}

// A cursor moving inside the shown text does not move the text: at End, and
// four characters back from it, the text stands where it stood, whatever
// room its marks keep.
TEST_F(FieldMarks, LeftFromTheEndLeavesTheTextWhereItStood) {
  const char* const texts[] = {"123456.789", "-1234567890123456789.25", "1.2345678901234567e+150 units"};
  plat::TextField& radius = window->Field("cylradius");
  QLineEdit* edit = radius.edit();
  window->activateWindow();
  const QSize size = edit->size();
  const int frame = size.width() - LineEditTextArea(edit).width();
  for (const char* text : texts) {
    // The widths around where the text just fits, and some where a long
    // text runs on at both edges four characters from its end.
    const int fits = QFontMetrics(edit->font()).horizontalAdvance(QString::fromUtf8(text)) + frame + 2;
    std::vector<int> widths = {100, 130, size.width()};
    for (int width = fits - 6; width <= fits + 14 && fits < 300; ++width) widths.push_back(width);
    for (const int width : widths) {
      SCOPED_TRACE(std::string(text) + " in " + std::to_string(width) + " px");
      edit->resize(width, size.height());
      radius.SetText(text);
      edit->setFocus(Qt::TabFocusReason);
      ProcessEvents();
      PressKey(*window, Qt::Key_End);
      edit->repaint();
      const double atEnd = TextOrigin(edit);
      for (int i = 1; i <= 4; ++i) {
        PressKey(*window, Qt::Key_Left);
        edit->repaint();
        EXPECT_EQ(TextOrigin(edit), atEnd) << i << " Left";
      }
      window->Field("cylheight").edit()->setFocus();
      ProcessEvents();
    }
  }
  edit->resize(size);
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
    const CharacterParts shown = ShownParts(edit);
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
// left, which shows its form at rest again: there on the character of the
// text the pressed one stands for.
TEST_F(FieldMarks, AClickLandsWhereTheCharactersShow) {
  plat::TextField& radius = LongRadius();
  QLineEdit* edit = radius.edit();
  edit->setFocus(Qt::TabFocusReason);
  ProcessEvents();
  const QPoint field = edit->mapTo(window->Content(), QPoint(0, edit->height() / 2));
  auto clickBefore = [&](int i, const CharacterParts& shown) {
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
  ASSERT_EQ(radius.ShownText(), "-1.2e+18");
  edit->setFocus(Qt::MouseFocusReason);
  ClickAt(*window, OnFormCharacter(*window, radius, 3));  // the "2"
  EXPECT_EQ(edit->cursorPosition(), 2);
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

// A cursor or a selection left in a long field comes back as the user left
// it from another window: the same cursor, selection and picture. Meanwhile
// the field shows the same characters, marked the same way, without its
// cursor.
TEST_F(FieldMarks, TheCursorAndSelectionComeBackFromAnotherWindow) {
  const CursorFlash steady(0);
  plat::TextField& radius = LongRadius();
  QLineEdit* edit = radius.edit();
  struct Case {
    const char* name;
    std::function<void()> keys;
  };
  const Case cases[] = {
      {"End, Left 3 times",
       [&] {
         PressKey(*window, Qt::Key_End);
         for (int i = 0; i < 3; ++i) PressKey(*window, Qt::Key_Left);
       }},
      {"Home, Shift+Right 4 times",
       [&] {
         PressKey(*window, Qt::Key_Home);
         for (int i = 0; i < 4; ++i) PressKey(*window, Qt::Key_Right, Qt::ShiftModifier);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->Field("cylheight").edit()->setFocus();
    edit->setFocus(Qt::MouseFocusReason);
    ClickAt(*window, QPoint(radius.Left() + 5, radius.Top() + radius.Height() / 2));
    c.keys();
    edit->repaint();
    const int cursor = edit->cursorPosition();
    const QString selected = edit->selectedText();
    const plat::RunOn runOn = radius.RunsOn();
    const CharacterParts shown = ShownParts(edit);
    const QImage before = edit->grab().toImage();
    AwayAndBack(*window, [&] {
      EXPECT_FALSE(edit->hasFocus());
      EXPECT_EQ(radius.RunsOn().left, runOn.left);
      EXPECT_EQ(radius.RunsOn().right, runOn.right);
      const CharacterParts away = ShownParts(edit);
      for (size_t i = 0; i < shown.parts.size(); ++i)
        if (!std::isnan(shown.parts[i])) {
          EXPECT_NEAR(away.parts[i], shown.parts[i], 0.15) << "character " << i << ":" << Describe(away);
        }
    });
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->cursorPosition(), cursor);
    EXPECT_EQ(edit->selectedText(), selected);
    EXPECT_TRUE(edit->grab().toImage() == before);
  }
}

// Return where Calculate refuses the typed radius with a message box, shown
// for real: after OK the field is as the user left it, whether Tab brought
// the user there (its form at rest, selected) or the cursor stood after
// its first character.
TEST_F(FieldMarks, AfterAMessageTheFieldIsAsTheUserLeftIt) {
  const CursorFlash steady(0);
  plat::TextField& radius = LongRadius();
  QLineEdit* edit = radius.edit();
  window->Field("cylheight").edit()->setFocus();
  ProcessEvents();
  const QImage rest = edit->grab().toImage();

  edit->setFocus(Qt::TabFocusReason);
  ProcessEvents();
  ExpectRestForm(radius, rest);
  bool away = false;
  EXPECT_TRUE(ReturnThroughAMessage(*window, [&] { away = !edit->hasFocus(); }));
  EXPECT_TRUE(away);
  ExpectRestForm(radius, rest);

  PressKey(*window, Qt::Key_Home);
  PressKey(*window, Qt::Key_Right);
  edit->repaint();
  const QImage before = edit->grab().toImage();
  EXPECT_TRUE(ReturnThroughAMessage(*window, [] {}));
  ASSERT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->cursorPosition(), 1);
  EXPECT_FALSE(edit->hasSelectedText());
  EXPECT_TRUE(edit->grab().toImage() == before);
  EXPECT_EQ(radius.Text(), "-1234567890123456789.25");
}

// How a press reaches a field of a window in the background: before the
// desktop makes the window the one in use, or after, the window then drawn.
enum class PressOrder { BeforeTheWindowComesBack, AfterTheWindowComesBack };

// A press on a field of a window in the background, as `order` delivers it:
// the press gives that field the focus, as a click does.
void PressInTheBackground(plat::Window& window, QLineEdit* edit, QPoint point, PressOrder order) {
  if (order == PressOrder::AfterTheWindowComesBack) {
    window.activateWindow();
    ProcessEvents();
    window.repaint();
  }
  edit->setFocus(Qt::MouseFocusReason);
  ClickAt(window, point);
  window.activateWindow();
  ProcessEvents();
}

// A long field left in the background at End and eight characters back, a
// press on its middle: the cursor lands at the character drawn there, and
// the text does not move, whichever comes first, the press or the window
// coming back.
TEST_F(FieldMarks, APressInAWindowInTheBackgroundLandsWhereTheCharactersShow) {
  plat::TextField& radius = LongRadius();
  QLineEdit* edit = radius.edit();
  const QPoint field = edit->mapTo(window->Content(), QPoint(0, edit->height() / 2));
  for (const PressOrder order : {PressOrder::BeforeTheWindowComesBack, PressOrder::AfterTheWindowComesBack}) {
    SCOPED_TRACE(order == PressOrder::BeforeTheWindowComesBack ? "the press first" : "the window first");
    EightFromTheEnd();
    ASSERT_TRUE(radius.RunsOn().left && radius.RunsOn().right);
    const int at = edit->cursorPosition();
    const double origin = TextOrigin(edit);
    const CharacterParts shown = ShownParts(edit);
    win::Mainscreen().activateWindow();
    ProcessEvents();
    PressInTheBackground(*window, edit, field + QPoint(static_cast<int>(std::round(shown.x[at + 2])) + 1, 0), order);
    edit->repaint();
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->cursorPosition(), at + 2);
    EXPECT_EQ(TextOrigin(edit), origin);
    window->Field("cylheight").edit()->setFocus();
    ProcessEvents();
  }
}

// Another field of a window in the background pressed, in either order: it
// gets its cursor where it was pressed, on the character of its text that
// the one pressed on its form at rest stands for; the field that had the
// focus rests, showing its form, and a press on it later lands there too.
TEST_F(FieldMarks, APressOnAnotherFieldOfAWindowInTheBackgroundLandsWhereItShows) {
  plat::TextField& radius = LongRadius();
  plat::TextField& height = window->Field("cylheight");
  for (const PressOrder order : {PressOrder::BeforeTheWindowComesBack, PressOrder::AfterTheWindowComesBack}) {
    SCOPED_TRACE(order == PressOrder::BeforeTheWindowComesBack ? "the press first" : "the window first");
    EightFromTheEnd();
    win::Mainscreen().activateWindow();
    ProcessEvents();
    height.SetText("");
    height.SetText("98765432109876543210");  // written by the program meanwhile
    ASSERT_EQ(height.ShownText(), "9.9e+19");
    // The second "9" stands for the text's "8".
    PressInTheBackground(*window, height.edit(), OnFormCharacter(*window, height, 2), order);
    ASSERT_TRUE(height.edit()->hasFocus());
    EXPECT_EQ(height.edit()->cursorPosition(), 1);
    EXPECT_FALSE(height.edit()->hasSelectedText());
    EXPECT_EQ(radius.edit()->cursorPosition(), 0);
    EXPECT_FALSE(radius.RunsOn().left || radius.RunsOn().right);
    ASSERT_EQ(radius.ShownText(), "-1.2e+18");
    radius.edit()->setFocus(Qt::MouseFocusReason);
    ClickAt(*window, OnFormCharacter(*window, radius, 3));  // the "2"
    EXPECT_EQ(radius.edit()->cursorPosition(), 2);
  }
}

}  // namespace
