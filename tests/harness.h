#pragma once
// What every window test needs: the running application, a recorder of
// message-box texts, menu choices, real mouse clicks through a window, and
// pictures of windows for a person to look at; and for the calculator
// windows, a fixture that opens one and the steps every such test takes.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculator.h"
#include "platform/window.h"

class QColor;
class QImage;
class QLineEdit;
class QLocale;
class QWidget;

namespace testing_support {

// Records message-box texts in order instead of showing them.
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  const std::vector<std::string>& texts() const { return texts_; }
  void clear() {
    texts_.clear();
    looks_.clear();
  }

  // While a look is set, each box also records what it returns at the moment
  // the box comes up (a field's text, say), in looks().
  void LookAt(std::function<std::string()> look) { look_ = std::move(look); }
  const std::vector<std::string>& looks() const { return looks_; }

 private:
  std::vector<std::string> texts_;
  std::vector<std::string> looks_;
  std::function<std::string()> look_;
};

// Each test starts with the application registered, no window open and no
// quit requested; message boxes, web addresses and quitting are recorded.
class OrvaneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  MessageRecorder* messages = nullptr;
  std::vector<std::string> urls;
  std::vector<int> quits;
};

// Starts the application as the program does (the topic browser opens).
void StartApplication();

// Chooses a menu item with the given window frontmost; false when disabled.
bool Choose(const std::string& item, plat::Window* window);

// A mouse click at a point in window coordinates, delivered to whatever
// widget lies there, as a real click would be; with Ctrl held, a click on a
// selected list row deselects it.
void ClickAt(plat::Window& window, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A click at the centre of the named control, through hit-testing.
void ClickControl(plat::Window& window, const std::string& name);
// A double click at a point in window coordinates.
void DoubleClickAt(plat::Window& window, QPoint point);
// A key typed on the desktop: delivered through the window, which hands it
// to an open menu or to the control with the keyboard focus. With modifiers
// and the text the key types (AltGr's "€"); without a text, the key's own.
void TypeOnTheDesktop(plat::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      const QString& text = QString());
// Types Return where the keyboard focus is (or at the window).
void PressReturn(plat::Window& window);
// Sends one key press with modifiers, and the text it types if any, to the
// window's focus widget.
void PressKey(plat::Window& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString());
// Sends the characters of a text to a widget as key presses, as typing does.
void TypeKeys(QWidget* target, const QString& text);
// The box inside a line edit's frame and text margins where it draws and
// clips its text.
QRect LineEditTextArea(const QLineEdit* edit);

// Where a focused line edit has put its text's first character, as it last
// drew it: its cursor rectangle starts five pixels left of the cursor's
// character boundary, rounded.
double TextOrigin(QLineEdit* edit);

// The first and last rows of `area` in `image` that hold ink, a pixel far
// from `background`, as a pair of row numbers; (-1, -1) where none does.
// Two texts drawn on the same baseline in the same font span the same rows.
std::pair<int, int> InkRows(const QImage& image, const QRect& area, const QColor& background);

// The colour distance between two pixels, summed over red, green and blue.
int Distance(const QColor& a, const QColor& b);
// The line edit's cursor rectangle: the selection band's rows, and five
// pixels left of the cursor's character boundary.
QRect CursorRect(QLineEdit* edit);
// The whole box a focused field may show its text in: the text area with the
// room the field keeps for its marks.
QRect ShowingArea(const QLineEdit* edit);

// A focused field's "…" at one edge, read from its pixels (in the picture's
// own pixels, two to a point on a screen of scale 2): scanned from that edge
// inward over the selection band's rows, inside the frame or focus ring,
// the first three runs of inked columns hold ink only low in the line, as
// the three dots of a "…" do, and no other ink comes before them; then a
// blank, then the ink the "…" stands against: the character nearest it, or
// the cursor. Ink is a pixel far from what it stands on: the selection
// colour or the base colour, as the band's top row shows it.
struct Mark {
  bool found = false;
  int blank = -1;        // the blank columns between the "…" and that ink; -1 where none follows
  int next = -1;         // that ink's first column
  bool nextLow = false;  // that ink's first run lies in the dots' rows, as a fourth dot would
  int inner = -1;        // the dots' column nearest the text
};
Mark MarkAt(QLineEdit* edit, bool right);

// What a focused field shows of each character of its text, read from its
// pixels: for each character, the share of the ink it has above the dots of a
// "…" that shows (0: hidden, 1: whole), or NaN where the character lies out
// of the box (inside a focus ring) or has no ink there. The text is placed as the line edit places
// it: its cursor rectangle starts five pixels left of the cursor's character
// boundary, rounded; a reference drawing of the whole text at that place
// gives each character's ink. The cursor's columns are left out.
struct CharacterParts {
  std::vector<double> parts;
  std::vector<double> x;  // each character boundary
  int baseline = 0;
};
CharacterParts ShownParts(QLineEdit* edit);
// How much of each character shows, for a failure message.
std::string Describe(const CharacterParts& shown);
// Each character the field shows shows whole or not at all; returns the
// first one that shows in part, or -1.
int PartlyShown(const CharacterParts& shown);

// Writes the window, as shown, to a PNG under the build's screens/ folder
// ("_at_2x" added to the name on a screen of scale 2); returns the path.
std::string SavePicture(plat::Window& window, const std::string& name);

// Pictures of a window for a person to look at: as it stands, then with its
// conversion panel opened by DisclosureTriangle1 on each page in turn after a
// click on that page's Convert button (`buttons`, one per page). Every
// clickable control must be reachable by a click at its centre in each state.
void PictureWithPanelPages(plat::Window& window, const std::string& stem, const std::vector<std::string>& buttons);

// The tests that `filter` names (a --gtest_filter), run in a test program of
// their own: this one started again with `environment` added to its own
// (a scale factor, a screen). Whether every test it ran passed, and what it
// printed.
struct ChildRun {
  bool passed = false;
  std::string output;
};
ChildRun RunTestsApart(const std::string& filter, const std::vector<std::pair<std::string, std::string>>& environment);

// Whether `shown`, a number a box shows rounded (plain or in exponent form,
// a point as its decimal point), is the number `exact` rounded as at school:
// the exact number's own digits, the shortest that read back as its double,
// rounded at the place of the last digit `shown` writes, a half away from
// zero ("1234.5" as "1235", "-2.5" as "-3"), with no digit those lack
// ("98765432123456780" for 9.876543212345678e+16, never "...784").
bool RoundsFromOwnDigits(const std::string& shown, double exact);

// Whether `shown`, a number a box shows beside its unit word, is `exact`
// rounded from its own digits to seven significant places or more, or to all
// of them where it has fewer ("96"); places left off at its end count where
// they are zeros ("0.3" for 0.30000000000000004, "1.01618e+15" for
// 1.0161801165571314e+15).
bool KeepsPlacesBesideAUnit(const std::string& shown, double exact);

// Every form a box may round `exact` to, as a box writes it: the number's
// own digits rounded a half away from zero at each place, in plain digits
// ("123457", "123456.8"; only from 1e-5 up, with at most 17 whole digits,
// and none that reads as 0) and in exponent form ("1.2e+05", the exponent
// of two digits or more), trailing zeros after the point dropped, each
// written once, plain ones first, from the fewest digits to all of them.
struct RoundedForm {
  std::string text;
  bool exponent = false;
};
std::vector<RoundedForm> RoundedForms(double exact);

// The two forms a box may write a number in beside a unit word cut with
// "…": `exact` rounded from its own digits to seven significant places, or
// to all of them where it has fewer, in plain digits (only from 1e-5 up,
// with at most 17 whole-number digits, every one of them written) and in
// exponent form, trailing zeros after the point dropped. `first` is the one
// written with fewer characters, plain where both are as long; `other` is
// the other one, empty where there is no plain form.
struct SevenPlaces {
  std::string first;
  std::string other;
};
SevenPlaces SevenPlaceForms(double exact);

// Lets Qt deliver what is pending (deferred deletes included).
void ProcessEvents();

// The application's default locale set to `locale` for as long as it lives,
// then back to the one every test runs in.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QLocale& locale);
  ~ScopedLocale();
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QLocale* kept_;
};

// The cursor drawn in every picture, steady, for as long as it lives: a
// flash time of `flashTime` milliseconds (0: no blinking).
class CursorFlash {
 public:
  explicit CursorFlash(int flashTime);
  ~CursorFlash();
  CursorFlash(const CursorFlash&) = delete;
  CursorFlash& operator=(const CursorFlash&) = delete;

 private:
  int kept_;
};

// The pi check box a calculation uses: none (the stored pi), "Use 3.14"
// (CheckBox1) or "Use 22/7" (checkbox2).
enum class PiBox { None, Use314, Use227 };

// Ticks the chosen pi box with a real click; None clicks nothing.
void TickPi(plat::Window& window, PiBox pi);
// Presses Calculate (PushButton1) with a real click.
void ClickCalculate(plat::Window& window);
// Whether the export button (PushButton2) is enabled.
bool ExportEnabled(const plat::Window& window);

// A field and the text to type into it.
using Input = std::pair<std::string, std::string>;
// Types each input in order, ticks the chosen pi box as the user would and
// presses Calculate.
void TypeAndCalculate(calc::CalculatorWindow& window, const std::vector<Input>& inputs, PiBox pi = PiBox::None);

// A test of one calculator window, opened through its implicit-instance
// accessor whenever the test asks.
template <class W, W& (*Accessor)()>
class CalculatorTest : public OrvaneTest {
 protected:
  // Asks the accessor for the window, shows it and lets Qt settle.
  static W& Open() {
    W& window = Accessor();
    window.Show();
    ProcessEvents();
    return window;
  }
};

// The same with the application started and the window open before each
// test, as `window`; the helpers below act on that window. A fixture may give
// it its shape's name with a reference member (`solids::Cone*& cone = window;`).
template <class W, W& (*Accessor)()>
class OpenCalculatorTest : public CalculatorTest<W, Accessor> {
 protected:
  void SetUp() override {
    CalculatorTest<W, Accessor>::SetUp();
    StartApplication();
    window = &this->Open();
  }

  // Closes every window and opens a fresh instance.
  void Reopen() {
    plat::CloseAllWindows();
    window = &this->Open();
  }

  std::string Text(const std::string& field) const { return window->Field(field).Text(); }
  void Type(const std::string& field, const std::string& text) { window->Field(field).SetText(text); }
  bool Checked(const std::string& box) const { return window->template Ctl<plat::CheckBox>(box).Value(); }
  bool ExportEnabled() const { return testing_support::ExportEnabled(*window); }
  void Calculate() { ClickCalculate(*window); }

  W* window = nullptr;
};

}  // namespace testing_support
