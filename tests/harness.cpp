/*
 * Drives the application's windows in tests as a user would, and reads back what they show. The
 * mouse and key helpers send Qt events to the widget under a point or to the one with focus. Each
 * then calls ProcessEvents, so a step's effects have landed before the next step starts. The pixel
 * readers grab a line edit and compare its pixels with palette colours and with a reference
 * drawing of its text, to find a "…" mark and how much of each character shows. The number helpers
 * turn a double into its shortest round-trip digits with ReadDigits, round them with KeptDownTo,
 * and list or test the rounded forms a box may show. OrvaneTest installs recorders for each test,
 * and main forces the offscreen platform and one locale before running every test.
 */
#include "tests/harness.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/application.h"
#include "platform/menu.h"
#include "platform/services.h"
#include "shell/shell.h"

namespace testing_support {

// The hook captures this, so it must be removed before the recorder dies, which the destructor
// does.
MessageRecorder::MessageRecorder() {
  plat::SetMsgBoxHook([this](const std::string& text) {
    texts_.push_back(text);
    // The look is taken while the box is up, so looks_ lines up with texts_ only for boxes raised
    // while a look was set.
    if (look_) looks_.push_back(look_());
  });
}

MessageRecorder::~MessageRecorder() { plat::SetMsgBoxHook(nullptr); }

void StartApplication() { shell::StartUp(); }

// Starts each test from no open window and no pending quit, then routes message boxes, addresses
// and quit statuses into this fixture's vectors.
void OrvaneTest::SetUp() {
  plat::CloseAllWindows();
  plat::ResetQuit();
  messages = new MessageRecorder();
  // Returns true for every address and keeps each one in order, duplicates included.
  plat::SetUrlHook([this](const std::string& url) {
    urls.push_back(url);
    return true;
  });
  plat::SetQuitHook([this](int status) { quits.push_back(status); });
}

// Windows are closed while the hooks are still installed, so anything closing sets off still lands
// in this test's recorders; the recorder is deleted last, which also clears the message-box hook.
void OrvaneTest::TearDown() {
  plat::CloseAllWindows();
  plat::SetUrlHook(nullptr);
  plat::SetQuitHook(nullptr);
  plat::ResetQuit();
  delete messages;
  messages = nullptr;
}

bool Choose(const std::string& item, plat::Window* window) { return plat::ChooseMenuItem(item, window); }

namespace {
// A release carries no held buttons, since the left button is no longer down; press and
// double-click carry it.
void SendMouse(QWidget* target, QEvent::Type type, QPoint local, QPoint global,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(local), QPointF(global), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
  QApplication::sendEvent(target, &event);
}

// childAt gives the deepest child under the point, so the event goes where a real click would
// land; an empty spot falls back to the content widget itself.
QWidget* TargetAt(plat::Window& window, QPoint point, QPoint& local) {
  QWidget* content = window.Content();
  QWidget* target = content->childAt(point);
  if (!target) target = content;
  local = target->mapFrom(content, point);
  return target;
}
}  // namespace

// Restarts this same executable with only the filtered tests, its environment being the current
// one plus the given pairs; stdout and stderr are merged into one output.
ChildRun RunTestsApart(const std::string& filter, const std::vector<std::pair<std::string, std::string>>& environment) {
  QProcess program;
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : environment)
    variables.insert(QString::fromStdString(name), QString::fromStdString(value));
  program.setProcessEnvironment(variables);
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(QCoreApplication::applicationFilePath(), {QString::fromStdString("--gtest_filter=" + filter)});
  ChildRun run;
  // Waits at most 240000 ms; on timeout the child is killed, reaped and left with passed false.
  if (!program.waitForFinished(240000)) {
    program.kill();
    program.waitForFinished();
    run.output = program.readAll().toStdString() + "\n(stopped after four minutes)";
    return run;
  }
  run.output = program.readAll().toStdString();
  // A run passes only on a normal exit with code 0 that also printed Google Test's passed summary.
  run.passed = program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0 &&
               run.output.find("[  PASSED  ]") != std::string::npos;
  return run;
}

// Press and release go to the same target and point; events are processed once, after both.
void ClickAt(plat::Window& window, QPoint point, Qt::KeyboardModifiers modifiers) {
  QPoint local;
  QWidget* target = TargetAt(window, point, local);
  QPoint global = target->mapToGlobal(local);
  SendMouse(target, QEvent::MouseButtonPress, local, global, modifiers);
  SendMouse(target, QEvent::MouseButtonRelease, local, global, modifiers);
  ProcessEvents();
}

void ClickControl(plat::Window& window, const std::string& name) {
  plat::Control* control = window.FindControl(name);
  // ASSERT_NE returns from this function on failure, so a missing control records a failure and
  // clicks nothing.
  ASSERT_NE(control, nullptr) << name;
  ClickAt(window, QPoint(control->Left() + control->Width() / 2, control->Top() + control->Height() / 2));
}

// Follows the order Qt reports a real double click in: press, release, double-click, release.
void DoubleClickAt(plat::Window& window, QPoint point) {
  QPoint local;
  QWidget* target = TargetAt(window, point, local);
  QPoint global = target->mapToGlobal(local);
  SendMouse(target, QEvent::MouseButtonPress, local, global);
  SendMouse(target, QEvent::MouseButtonRelease, local, global);
  SendMouse(target, QEvent::MouseButtonDblClick, local, global);
  SendMouse(target, QEvent::MouseButtonRelease, local, global);
  ProcessEvents();
}

// Sent straight to the focus widget, or to the window itself when nothing has focus, bypassing the
// window system's key routing.
void PressKey(plat::Window& window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QWidget* target = window.focusWidget();
  if (!target) target = &window;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
  ProcessEvents();
}

// Goes through the QWindow handle, so the application routes the key as one from the desktop;
// sendKeyEvent is used only when a text must ride with the key.
void TypeOnTheDesktop(plat::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  if (text.isEmpty())
    QTest::keyClick(window.windowHandle(), key, modifiers);
  else
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), key, text, modifiers);
  ProcessEvents();
}

void PressReturn(plat::Window& window) { PressKey(window, Qt::Key_Return); }

// Each character is a press with key code 0 and only its text, with no release.
void TypeKeys(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
  }
  ProcessEvents();
}

QRect LineEditTextArea(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  // The frame width counts only when the edit draws a frame; without one the contents rect is not
  // inset by it.
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
}

// Example: a cursor rectangle at left 42 and 30.4 points of text before the cursor give 42 + 5 −
// 30 = 17.
double TextOrigin(QLineEdit* edit) {
  return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() + 5 -
         std::round(QFontMetricsF(edit->font()).horizontalAdvance(edit->text().left(edit->cursorPosition())));
}

// The area is first clipped to the image, so an area partly outside it is read only where it
// overlaps.
std::pair<int, int> InkRows(const QImage& image, const QRect& area, const QColor& background) {
  std::pair<int, int> rows{-1, -1};
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const int distance = std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
                           std::abs(pixel.blue() - background.blue());
      // Ink means a summed channel difference above 90 from the background.
      if (distance <= 90) continue;
      if (rows.first < 0) rows.first = y;
      rows.second = y;
      // One inked pixel settles a row; the scan moves to the next row.
      break;
    }
  return rows;
}

std::string SavePicture(plat::Window& window, const std::string& name) {
  // The folder is relative to the working directory, so pictures land wherever the test program
  // runs.
  QDir().mkpath(QStringLiteral("screens"));
  // A test run on a scaled screen keeps its pictures beside those of scale 1.
  const qreal ratio = window.devicePixelRatioF();
  // At ratio 2 a name "cone" becomes "screens/cone_at_2x.png"; at ratio 1 it stays
  // "screens/cone.png".
  const QString scale = ratio == 1 ? QString() : QStringLiteral("_at_%1x").arg(ratio);
  const QString path = QStringLiteral("screens/") + QString::fromStdString(name) + scale + QStringLiteral(".png");
  window.grab().save(path);
  return QDir().absoluteFilePath(path).toStdString();
}

void PictureWithPanelPages(plat::Window& window, const std::string& stem, const std::vector<std::string>& buttons) {
  // Each hit-test problem becomes a non-fatal failure tagged with the state, so every state is
  // still pictured.
  auto check = [&](const std::string& state) {
    for (const std::string& problem : window.HitTestProblems()) ADD_FAILURE() << state << ": " << problem;
  };
  SavePicture(window, stem + "_closed");
  check("closed");
  // The panel is opened once; later pages are reached by switching the tab panel, not by reopening
  // it.
  ClickControl(window, "DisclosureTriangle1");
  for (size_t page = 0; page < buttons.size(); ++page) {
    window.Ctl<plat::TabPanel>("TabPanel1").SetValue(static_cast<int>(page));
    ProcessEvents();
    ClickControl(window, buttons[page]);
    const std::string name = stem + "_panel_page" + std::to_string(page + 1);
    SavePicture(window, name);
    check(name);
  }
}

namespace {

// A number as its digits: no leading or trailing zeros, how many of them
// stand before the point ("0.0120" is "12" with -1), and the place of the
// last digit written, trailing zeros included ("0.0120" -4, "1.5e+07" 6).
struct WrittenDigits {
  bool negative = false;
  std::string digits;
  int point = 0;
  int last = 0;
};

// Example "0.0120": all "00120", one digit before the point, last 0+1−5 = −4; the first nonzero is
// at index 2, so point 0+1−2 = −1 and digits "12". "1.5e+07": last 7+1−2 = 6, point 8.
WrittenDigits ReadDigits(const std::string& number) {
  WrittenDigits read;
  const size_t e = number.find_first_of("eE");
  const std::string mantissa = number.substr(0, e);
  // atoi reads an optional sign, so "e-05" and "e+05" both parse.
  const int exponent = e == std::string::npos ? 0 : std::atoi(number.c_str() + e + 1);
  read.negative = !mantissa.empty() && mantissa[0] == '-';
  std::string all;
  int before = 0;
  bool point = false;
  for (const char c : mantissa) {
    if (c == '.') point = true;
    if (c < '0' || c > '9') continue;
    all += c;
    if (!point) ++before;
  }
  read.last = exponent + before - static_cast<int>(all.size());
  const size_t first = all.find_first_not_of('0');
  // A zero has no digits; point stays 0, but last is still set, so "0.00" yields last −2.
  if (first == std::string::npos) return read;
  read.digits = all.substr(first);
  read.point = exponent + before - static_cast<int>(first);
  read.digits.erase(read.digits.find_last_not_of('0') + 1);
  return read;
}

}  // namespace

// The current flash time is kept and restored by the destructor, so nesting unwinds in reverse
// order.
CursorFlash::CursorFlash(int flashTime) : kept_(QApplication::cursorFlashTime()) {
  QApplication::setCursorFlashTime(flashTime);
}
CursorFlash::~CursorFlash() { QApplication::setCursorFlashTime(kept_); }

namespace {

// A number's own digits, the shortest that read back as its double.
WrittenDigits OwnDigits(double exact) {
  // With a format but no precision, to_chars writes the shortest digits that parse back to the
  // same double.
  char buffer[64];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, exact, std::chars_format::scientific).ptr;
  return ReadDigits(std::string(buffer, end));
}

// The digits kept down to the place `place` (0 the units, -2 the
// hundredths), a half or more of the next place rounding away from zero;
// trailing zeros dropped.
WrittenDigits KeptDownTo(WrittenDigits own, int place) {
  const int keep = own.point - place;
  if (keep >= static_cast<int>(own.digits.size())) return own;
  const bool up = keep >= 0 && own.digits[static_cast<size_t>(keep)] >= '5';
  own.digits.resize(static_cast<size_t>(std::max(keep, 0)));
  // A carry through all nines adds a leading '1' and moves the point: "999" with point 1 at place
  // 0 becomes "10" with point 2, trimmed to "1", which is 10.
  for (int i = static_cast<int>(own.digits.size()) - 1; up; --i) {
    if (i < 0) {
      own.digits.insert(own.digits.begin(), '1');
      ++own.point;
      break;
    }
    if (own.digits[static_cast<size_t>(i)] == '9') {
      own.digits[static_cast<size_t>(i)] = '0';
      continue;
    }
    ++own.digits[static_cast<size_t>(i)];
    break;
  }
  own.digits.erase(own.digits.find_last_not_of('0') + 1);
  return own;
}

}  // namespace

// Rounds the exact value at the last place the shown text writes, so "1235" for 1234.5 compares
// "1235" with point 4 on both sides and matches.
bool RoundsFromOwnDigits(const std::string& shown, double exact) {
  const WrittenDigits seen = ReadDigits(shown);
  const WrittenDigits own = KeptDownTo(OwnDigits(exact), seen.last);
  // Zero compares by digits only, so "0", "-0" and "0.00" all match a zero in either sign.
  if (own.digits.empty() || seen.digits.empty()) return own.digits == seen.digits;
  return own.negative == seen.negative && own.digits == seen.digits && own.point == seen.point;
}

bool KeepsPlacesBesideAUnit(const std::string& shown, double exact) {
  const WrittenDigits own = OwnDigits(exact);
  if (own.digits.empty()) return true;
  // Example: 0.30000000000000004 has 17 own digits and point 0, so place is −7; for 96, place is
  // 0.
  const int place = own.point - std::min(7, static_cast<int>(own.digits.size()));  // of the last place kept
  const WrittenDigits seen = ReadDigits(shown);
  if (!RoundsFromOwnDigits(shown, exact)) return false;
  // A text with at least that many places is judged by the rounding check alone.
  if (seen.last <= place) return true;
  // Fewer places written: those left off are zeros.
  const WrittenDigits kept = KeptDownTo(own, place);
  return kept.digits == seen.digits && kept.point == seen.point;
}

// Example 9.96: place 0 gives "10", place −1 also rounds to "10" and is skipped, place −2 gives
// "9.96"; the exponent forms follow as "1e+01", "1e+01" skipped, then "9.96e+00".
std::vector<RoundedForm> RoundedForms(double exact) {
  std::vector<RoundedForm> forms;
  const WrittenDigits own = OwnDigits(exact);
  if (own.digits.empty()) return forms;
  const std::string sign = own.negative ? "-" : "";
  const int last = own.point - static_cast<int>(own.digits.size());  // the place of the last own digit
  // Plain digits, from the units' place (or the first digit's, below 1)
  // down to the last own digit; never more than 17 whole digits, nor a
  // number below 1e-5.
  if (own.point <= 17 && std::fabs(exact) >= 1e-5)
    for (int place = std::min(0, own.point - 1); place >= std::min(last, 0); --place) {
      const WrittenDigits kept = KeptDownTo(own, place);
      if (kept.digits.empty()) continue;
      std::string text = sign;
      const int n = static_cast<int>(kept.digits.size());
      // Three layouts: all digits after "0." with leading zeros, all before the point padded with
      // zeros, or split at the point.
      if (kept.point <= 0) {
        text.append("0.").append(static_cast<size_t>(-kept.point), '0').append(kept.digits);
      } else if (kept.point >= n) {
        text.append(kept.digits).append(static_cast<size_t>(kept.point - n), '0');
      } else {
        text.append(kept.digits, 0, static_cast<size_t>(kept.point)).append(1, '.');
        text.append(kept.digits, static_cast<size_t>(kept.point));
      }
      // Adjacent places can round to the same text once trailing zeros drop; only the first is
      // kept.
      if (forms.empty() || forms.back().text != text) forms.push_back({text, false});
    }
  // Exponent form, from the first digit alone to all of them.
  for (int keep = 1; keep <= static_cast<int>(own.digits.size()); ++keep) {
    // Keeping keep digits means rounding at point − keep; a carry can raise the power, so it is
    // read from the rounded point.
    const WrittenDigits kept = KeptDownTo(own, own.point - keep);
    const int power = kept.point - 1;
    std::string text = sign;
    text.append(kept.digits, 0, 1);
    if (kept.digits.size() > 1) text.append(1, '.').append(kept.digits, 1);
    const std::string figures = std::to_string(std::abs(power));
    // Powers below 10 are padded to two digits ("e+05"); larger ones keep all of theirs ("e+123").
    text.append(power < 0 ? "e-" : "e+").append(figures.size() < 2 ? "0" : "").append(figures);
    if (forms.empty() || forms.back().text != text) forms.push_back({text, true});
  }
  return forms;
}

SevenPlaces SevenPlaceForms(double exact) {
  std::string plain, exponent;
  // RoundedForms gives nothing for zero, so both forms are set here and the loop below leaves
  // them.
  if (exact == 0) {
    plain = "0";
    exponent = "0e+00";
  }
  for (const RoundedForm& form : RoundedForms(exact)) {
    std::string& taken = form.exponent ? exponent : plain;
    // The first form of each kind that passes the seven-place test wins, which is the one with the
    // fewest digits that still passes.
    if (taken.empty() && KeepsPlacesBesideAUnit(form.text, exact)) taken = form.text;
  }
  // Without a plain form, the exponent form comes first and other stays empty.
  if (!plain.empty() && plain.size() <= exponent.size()) return {plain, exponent};
  return {exponent, plain};
}

void ProcessEvents() {
  QCoreApplication::processEvents();
  // Objects queued with deleteLater are destroyed here, since processEvents alone does not deliver
  // those events.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A default-built QLocale is the default in force now, so that is what the destructor restores.
ScopedLocale::ScopedLocale(const QLocale& locale) : kept_(new QLocale()) { QLocale::setDefault(locale); }
ScopedLocale::~ScopedLocale() {
  QLocale::setDefault(*kept_);
  delete kept_;
}

// None clicks nothing, leaving whichever box is already ticked as it stands.
void TickPi(plat::Window& window, PiBox pi) {
  if (pi == PiBox::Use314) ClickControl(window, "CheckBox1");
  if (pi == PiBox::Use227) ClickControl(window, "checkbox2");
}

void ClickCalculate(plat::Window& window) { ClickControl(window, "PushButton1"); }

bool ExportEnabled(const plat::Window& window) { return window.Ctl<plat::PushButton>("PushButton2").Enabled(); }

// Fields are filled with SetText, not keystrokes; only the pi box and Calculate get real clicks.
void TypeAndCalculate(calc::CalculatorWindow& window, const std::vector<Input>& inputs, PiBox pi) {
  for (const auto& [field, text] : inputs) window.Field(field).SetText(text);
  TickPi(window, pi);
  ClickCalculate(window);
}

QRect ShowingArea(const QLineEdit* edit) { return LineEditTextArea(edit) + edit->textMargins(); }

// Ranges from 0 for equal colours to 765 for black against white; alpha is ignored.
int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QRect CursorRect(QLineEdit* edit) { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

// Point values are scaled by the image's ratio so every coordinate indexes the grabbed pixels.
Mark MarkAt(QLineEdit* edit, bool right) {
  const QImage image = edit->grab().toImage();
  const double ratio = image.devicePixelRatio();
  auto scaled = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
  const QRect area = ShowingArea(edit);
  const QRect cursor = CursorRect(edit);
  // The bottom row is left out.
  const int top = scaled(cursor.top()), bottom = scaled(cursor.bottom()) - 1;  // the band's rows
  const int middle = scaled(area.top() + area.height() / 2);
  const int first = scaled(area.left() + 1), last = scaled(area.right()) - 1;  // short of a focus ring
  const QPalette palette = edit->palette();
  const QColor base = palette.color(QPalette::Base), highlight = palette.color(QPalette::Highlight);
  // The rows of a column that hold ink, from the highest to the lowest; an
  // empty range where none does.
  auto inkRows = [&](int x) {
    QColor under = image.pixelColor(x, top);
    // A top-row pixel far from both base and highlight is taken to be the cursor, and the base
    // colour is used instead.
    if (Distance(under, base) > 100 && Distance(under, highlight) > 100) under = base;  // the cursor
    std::pair<int, int> rows{bottom + 1, top - 1};
    for (int y = top; y <= bottom; ++y)
      if (Distance(image.pixelColor(x, y), under) >= 200) rows = {std::min(rows.first, y), y};
    return rows;
  };
  Mark mark;
  int dots = 0, blank = 0;
  std::pair<int, int> dotRows{bottom + 1, top - 1}, nextRows = dotRows;
  auto widen = [](std::pair<int, int>& rows, std::pair<int, int> more) {
    rows = {std::min(rows.first, more.first), std::max(rows.second, more.second)};
  };
  bool inRun = false;
  // Columns are walked from the chosen edge inward: run up to three inked runs of dots, then blank
  // columns, then one run of the next ink.
  for (int i = 0; i <= last - first; ++i) {
    const int x = right ? last - i : first + i;
    const std::pair<int, int> rows = inkRows(x);
    const bool ink = rows.first <= rows.second;
    if (dots < 3 || (inRun && ink)) {  // the dots, the third one to its end
      // Ink above the middle row before the third dot ends means no "…" sits at this edge; found
      // stays false.
      if (ink && rows.first < middle) return mark;  // other ink before the dots
      if (ink && !inRun) ++dots;
      if (ink) widen(dotRows, rows);
      // Set on every column of the third run, so it ends on that run's innermost column.
      if (ink && dots == 3) mark.inner = x;
      inRun = ink;
      continue;
    }
    inRun = false;
    if (mark.next < 0) {
      if (!ink) {
        ++blank;
        continue;
      }
      mark.blank = blank;
      mark.next = x;
    }
    // Only the first run of the following ink is measured; the scan stops where it ends.
    if (!ink) break;  // the end of that ink's first run
    widen(nextRows, rows);
  }
  mark.found = dots == 3;
  // One point of slack either way, scaled, separates a fourth dot from a taller character.
  mark.nextLow = mark.next >= 0 && nextRows.first >= dotRows.first - scaled(1) &&
                 nextRows.second <= dotRows.second + scaled(1);
  return mark;
}

CharacterParts ShownParts(QLineEdit* edit) {
  const QImage image = edit->grab().toImage();
  // Inside the focus ring a field without a border shows on its outermost
  // pixels: the ring is no ink of a character.
  const int ring = edit->hasFrame() ? 0 : 1;
  const QRect area = ShowingArea(edit).adjusted(ring, 0, -ring, 0);
  const QString text = edit->text();
  const QFontMetricsF metrics(edit->font());
  const QRect cursor = CursorRect(edit);
  CharacterParts shown;
  const double origin = TextOrigin(edit);
  // Holds one more boundary than characters: x[i] and x[i+1] bound character i.
  for (int i = 0; i <= text.size(); ++i) shown.x.push_back(origin + metrics.horizontalAdvance(text.left(i)));
  shown.baseline = cursor.top() + static_cast<int>(metrics.ascent());
  // Read in the picture's own pixels, two to a point on a screen of scale 2.
  const double ratio = image.devicePixelRatio();
  // The reference shares the grab's size and ratio, so its pixels line up one for one with the
  // grab's.
  QImage reference(image.size(), QImage::Format_RGB32);
  reference.setDevicePixelRatio(ratio);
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
  const double cursorX = shown.x[edit->cursorPosition()];
  for (int i = 0; i < text.size(); ++i) {
    const bool selected = from <= i && i < to;
    const QColor under = palette.color(selected ? QPalette::Highlight : QPalette::Base);
    const QColor ink = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    double field = 0, whole = 0;
    bool inBox = false;
    for (int x = static_cast<int>(std::floor(shown.x[i] * ratio)); x < std::ceil(shown.x[i + 1] * ratio); ++x)
      for (int y = static_cast<int>(cursor.top() * ratio); y <= (shown.baseline - 3) * ratio; ++y) {
        const double at = (x + 0.5) / ratio;  // the pixel's middle, in points
        // Without a selection, columns within 1.5 points of the cursor line are skipped in both
        // sums.
        if (std::abs(at - 0.5 - cursorX) < 1.5 && !edit->hasSelectedText()) continue;  // the cursor
        if (x < 0 || x >= image.width()) continue;
        // Darkness of the reference pixel, from 0 for white to 1 for black.
        const double r = (255 - qGray(reference.pixel(x, y))) / 255.0;
        whole += r;
        if (at < area.left() || at > area.right() + 1) continue;
        inBox = true;
        // Each reference-inked pixel in the box adds how far the shown pixel has moved from the
        // background toward the ink colour, capped at 1.
        if (r > 0) field += std::min(1.0, Distance(image.pixelColor(x, y), under) / double(Distance(ink, under)));
      }
    // Less than one point's worth of reference ink (ratio squared pixels), or no pixel in the box,
    // gives NaN.
    shown.parts.push_back(inBox && whole > ratio * ratio ? field / whole : std::nan(""));
  }
  return shown;
}

std::string Describe(const CharacterParts& shown) {
  std::string text;
  for (double part : shown.parts) {
    text += ' ';
    // NaN prints as "-"; other shares keep their first four characters, such as "0.50".
    text += std::isnan(part) ? std::string("-") : std::to_string(part).substr(0, 4);
  }
  return text;
}
// Shares within 0.15 of 0 or 1 count as hidden or whole; NaN fails both comparisons, so it never
// counts.
int PartlyShown(const CharacterParts& shown) {
  for (size_t i = 0; i < shown.parts.size(); ++i)
    if (shown.parts[i] > 0.15 && shown.parts[i] < 0.85) return static_cast<int>(i);
  return -1;
}


}  // namespace testing_support

namespace {
// The offscreen platform cannot raise windows and says so on every Show;
// everything else Qt reports still reaches stderr.
QtMessageHandler qtDefaultHandler = nullptr;
// Drops messages that begin with the plugin notice and passes every other message to the handler
// that was installed before.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  qtDefaultHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  // Installed before QApplication exists, so messages raised while the platform starts are
  // filtered too.
  qtDefaultHandler = qInstallMessageHandler(QuietHandler);
  // A test may start this program again on an offscreen screen of its own
  // ("offscreen:configfile=..."); any other platform is replaced.
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a private runtime folder; a build or test run as root often has
  // none, and Qt would say so each time the tests are listed.
  QTemporaryDir runtime;
  // An existing runtime folder is kept; the temporary one lives until main returns and is then
  // removed.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  // QApplication strips its own options from argv before Google Test reads the rest.
  QApplication app(argc, argv);
  // One locale for every test, whatever the machine's: the reading of
  // "1,000" follows the locale.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // The toolkit is set up once for the whole run, before any test, and shut down after the last.
  plat::InitialiseToolkit();
  ::testing::InitGoogleTest(&argc, argv);
  int result = RUN_ALL_TESTS();
  plat::Shutdown();
  return result;
}
