// Every calculator window with inputs that make long results in its fields
// (seventeen-digit values, values near 1e-7 and 1e+24, long typed inputs):
// once the focus has moved elsewhere, every field that is not empty shows
// its exact text, or a number that agrees with it to the digits shown (in
// exponent form below 1e-5, never one digit far right of the point), its own
// digits rounded a half away from zero with no digit they lack, its unit
// word (whole, or its start and "…": "96 squ…", two letters or more of the
// word it cuts) only beside the number rounded to seven significant places
// or more (beside a cut word, the shorter of its two seven-place forms),
// else the number alone; or a text that ends in "…"; and no glyph is cut at
// the field's right edge. The Export Data lists likewise. The results of
// every conversion panel likewise, and a cut unit word beside the other
// seven-place form only where the first leaves no room for two letters.
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "calc/tracker.h"
#include "platform/convert.h"
#include "platform/fitting.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"

using namespace testing_support;

namespace {

const std::string kEllipsis = "\xe2\x80\xa6";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A number, then nothing or a unit word (which may end in a full stop): the
// number's length, else 0.
size_t NumberLength(const std::string& text) {
  const size_t n = plat::LeadingNumberLength(text);
  if (n == 0 || text[0] == ' ' || text[0] == '\t' || !std::isfinite(plat::Val(text.substr(0, n)))) return 0;
  if (n == text.size()) return n;
  if (text[n] != ' ') return 0;
  const size_t end = EndsWith(text, ".") && text.size() > n + 2 ? text.size() - 1 : text.size();
  for (size_t i = n + 1; i < end; ++i)
    if (!std::isalpha(static_cast<unsigned char>(text[i])) && text[i] != ' ') return 0;
  return n;
}

// The significant digits a number shows: "0.0120" three, "1.5e-07" two.
int SignificantDigits(const std::string& number) {
  const std::string mantissa = number.substr(0, number.find_first_of("eE"));
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string::npos) return 0;
  return static_cast<int>(std::count_if(mantissa.begin() + static_cast<std::ptrdiff_t>(first), mantissa.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }));
}

// `value` correctly rounded to `digits` significant digits.
double ToDigits(double value, int digits) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1).ptr;
  return plat::Val(std::string(buffer, end));
}

// Whether a shown number keeps `digits` significant digits of `value`: it
// shows that many, or the ones it leaves off are zeros ("0.3" for
// 0.30000000000000004 keeps three, "96" for 96 keeps all there are).
bool KeepsDigits(const std::string& number, double value, int digits) {
  return SignificantDigits(number) >= digits || plat::Val(number) == ToDigits(value, digits);
}

// What is wrong with showing the number `number` for the exact number
// `exact` (both without a unit word); empty when nothing is.
std::string NumberProblem(const std::string& number, const std::string& exact) {
  const double value = plat::Val(exact);
  const double magnitude = std::fabs(value);
  const size_t e = number.find_first_of("eE");
  if (e == std::string::npos && value != 0) {
    if (SignificantDigits(number) == 0) return "reads as 0";
    // Below 1e-5 the exponent form shows more digits in less room; from
    // 1e17 up the whole-number digits are more than plain digits may show.
    if (magnitude < 1e-5 || magnitude >= 1e17) return "lost its exponent";
    // One digit far to the right of the point ("0.0001" for 0.0000573)
    // where the exponent form, narrower, shows the first digit rounded.
    if (magnitude < 1e-3 && !KeepsDigits(number, value, 2) && plat::Val(number) != ToDigits(value, 1))
      return "shows one digit where the exponent form is closer";
  }
  const std::string mantissa = number.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::atoi(number.c_str() + e + 1);
  const size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const double lastDigit = std::pow(10.0, exponent - decimals);
  // Half a unit of the last digit shown, and the few units in the last place
  // of a double that reading both texts back may add.
  const double difference = std::fabs(plat::Val(number) - value);
  if (difference > 0.5 * lastDigit * (1 + 1e-9) + 4 * std::numeric_limits<double>::epsilon() * magnitude)
    return "does not agree with the exact number";
  // Rounded from the number's own digits, as its tooltip shows them: a half
  // away from zero, and no digit that text lacks.
  if (!RoundsFromOwnDigits(number, value)) return "is not its own digits rounded as at school";
  return {};
}

// What is wrong with showing `shown` for the exact text `exact`; empty when
// nothing is.
std::string ShownProblem(const std::string& shown, const std::string& exact) {
  if (shown == exact) return {};
  const size_t exactNumber = NumberLength(exact);
  const bool withUnit = exactNumber > 0 && exactNumber < exact.size();
  const std::string unit = withUnit ? exact.substr(exactNumber + 1) : std::string();
  if (EndsWith(shown, kEllipsis)) {
    const std::string head = shown.substr(0, shown.size() - kEllipsis.size());
    // A number with its unit word cut: "96 squ…", the number rounded to
    // seven significant places (all of its own where it has fewer; a plain
    // whole number writes its whole digits) and two letters or more of the
    // unit word, two or more of the word it cuts ("square mi…", "square…",
    // never "square m…").
    const size_t number = plat::LeadingNumberLength(head);
    if (withUnit && number > 0 && number < head.size() && head[number] == ' ') {
      const std::string start = head.substr(number + 1);
      if (std::count_if(start.begin(), start.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) < 2)
        return "is a number with a lone \xe2\x80\xa6 after it";
      if (start.back() == ' ') return "cuts its unit word at a blank";
      if (unit.compare(0, start.size(), start) != 0) return "is cut to a text that is not its unit word's start";
      if (start.size() < unit.size() && std::isalpha(static_cast<unsigned char>(unit[start.size()])) &&
          start.size() - (start.rfind(' ') + 1) < 2)
        return "cuts a word of its unit word after one letter";
      const std::string digits = head.substr(0, number);
      if (!KeepsPlacesBesideAUnit(digits, plat::Val(exact)))
        return "cuts its unit word beside a number of fewer than seven places";
      if (digits.find('.') != std::string::npos && SignificantDigits(digits) > 7)
        return "cuts its unit word beside a number of more than seven places";
      // The shorter of the two seven-place forms, plain where both are as
      // long; the other only where the first leaves no room for two letters
      // of the unit word. A form of fewer characters is also the narrower
      // in the fonts boxes draw in, so where the longer stands beside a cut
      // word the shorter had room.
      const SevenPlaces seven = SevenPlaceForms(plat::Val(exact));
      if (digits != seven.first && digits != seven.other)
        return "cuts its unit word beside a number that is not one of its seven-place forms";
      if (digits == seven.other && seven.other.size() > seven.first.size())
        return "cuts its unit word beside the longer of its seven-place forms";
      return NumberProblem(head.substr(0, number), exact.substr(0, exactNumber));
    }
    if (exact.compare(0, head.size(), head) != 0) return "is cut to a text that is not its start";
    // A number is rounded, never cut: "-411…" reads as another number.
    if (exactNumber > 0 && !head.empty()) return "is a number cut off";
    return {};
  }
  const size_t shownNumber = NumberLength(shown);
  if (shownNumber == 0 || exactNumber == 0) return "is changed, and is not a number";
  // The number alone, where it does not show beside its unit word (the
  // label beside the field names the unit), or rounded to seven significant
  // places or more with its own unit word whole.
  const std::string number = shown.substr(0, shownNumber);
  if (shownNumber < shown.size()) {
    if (shown.substr(shownNumber) != exact.substr(exactNumber)) return "lost its unit word";
    if (!KeepsPlacesBesideAUnit(number, plat::Val(exact)))
      return "shows its unit word beside a number of fewer than seven places";
  }
  return NumberProblem(number, exact.substr(0, exactNumber));
}

// Where the ink of `text` ends when it is drawn from x = 0 in `font` on a
// screen of `ratio` device pixels to a pixel: the right edge of its last
// inked device pixel, in pixels; 0 where it has no ink.
qreal InkEnd(const QString& text, const QFont& font, qreal ratio) {
  const QFontMetrics metrics(font);
  QImage image(static_cast<int>(std::ceil((metrics.horizontalAdvance(text) + 20) * ratio)),
               static_cast<int>(std::ceil((metrics.height() + 4) * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, 2 + metrics.ascent()), text);
  }
  for (int x = image.width() - 1; x >= 0; --x)
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) < 255 - 30) return (x + 1) / ratio;
  return 0;
}

// Whether a glyph is cut at the field's right edge. A text cut with "…"
// keeps to the line the line edit draws in, so ink in that line's last
// column is a glyph cut there. A whole text, or a rounded one, may run into
// the line edit's margin from the line's start, as the line edit draws a
// whole text: its ink, drawn from there, must end inside the box where the
// line edit clips.
bool CutAtTheRightEdge(const plat::TextField& field) {
  QLineEdit* edit = field.edit();
  // At rest a field draws in its whole text area: the room it keeps for its
  // marks while the user is in it (and keeps while its window is in the
  // background) is not taken from its text.
  const QRect area = LineEditTextArea(edit) + edit->textMargins();
  const QRect line = area.adjusted(2, 1, -2, -1);
  const QString shown = QString::fromStdString(field.ShownText());
  const QFont font = plat::FittingFont(edit->font(), field.ShowsSmallerFont());
  if (!shown.endsWith(QString::fromStdString(kEllipsis)) && QFontMetrics(font).horizontalAdvance(shown) + 1 > line.width())
    return line.left() + InkEnd(shown, font, edit->devicePixelRatioF()) > area.right() + 1;
  const QImage image = edit->grab().toImage();
  const QColor base = edit->palette().color(QPalette::Base);
  const qreal ratio = image.devicePixelRatio();
  for (int y = static_cast<int>(line.top() * ratio); y < static_cast<int>((line.bottom() + 1) * ratio); ++y) {
    const QColor pixel = image.pixelColor(static_cast<int>((line.right() + 1) * ratio) - 1, y);
    const int distance = std::abs(pixel.red() - base.red()) + std::abs(pixel.green() - base.green()) +
                         std::abs(pixel.blue() - base.blue());
    if (distance > 90) return true;
  }
  return false;
}

// What is wrong with what a field shows; empty when nothing is.
std::string FieldProblem(const plat::Window& window, const plat::TextField& field) {
  std::string problem = ShownProblem(field.ShownText(), field.Text());
  if (problem.empty() && field.Showing() && CutAtTheRightEdge(field)) problem = "a glyph is cut at the right edge";
  if (problem.empty()) return {};
  return window.ClassName() + "." + field.Name() + " \"" + field.Text().substr(0, 60) + "\" shows \"" +
         field.ShownText() + "\": " + problem;
}

// Every problem with the text fields of a window, each named.
std::vector<std::string> FieldProblems(const plat::Window& window) {
  std::vector<std::string> problems;
  for (const auto& control : window.Controls()) {
    if (control->kind() != plat::Kind::TextField) continue;
    const auto& field = static_cast<const plat::TextField&>(*control);
    if (field.Text().empty()) continue;
    if (std::string problem = FieldProblem(window, field); !problem.empty()) problems.push_back(std::move(problem));
  }
  return problems;
}

// Leaves every window with no field in use.
void ClearFocus() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (QWidget* focus = top->focusWidget()) focus->clearFocus();
  ProcessEvents();
}

// Inputs that make long results; the last is typed key by key.
const char* const kInputs[] = {"1.2345678901234567", "0.00000012345678901234", "1.2345678901234567e+24",
                               "98765.43210987654", "9876543210", "123456789.123456789"};

class ShownText : public OrvaneTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }
};

TEST_P(ShownText, LongResultsReadRightWithoutTheFocus) {
  plat::Window& window = CalculatorWindowEntry(GetParam()).open();
  window.Show();
  ProcessEvents();
  std::vector<plat::TextField*> inputs;
  std::vector<plat::PushButton*> buttons;
  for (const auto& control : window.Controls()) {
    if (control->kind() == plat::Kind::DisclosureTriangle) static_cast<plat::DisclosureTriangle&>(*control).Click();
    if (control->kind() == plat::Kind::TextField && !static_cast<plat::TextField&>(*control).ReadOnly())
      inputs.push_back(static_cast<plat::TextField*>(control.get()));
    if (control->kind() == plat::Kind::PushButton || control->kind() == plat::Kind::BevelButton)
      buttons.push_back(static_cast<plat::PushButton*>(control.get()));
  }
  int failures = 0;
  for (const std::string input : kInputs) {
    const bool typed = input == kInputs[std::size(kInputs) - 1];
    for (plat::PushButton* button : buttons) {
      if (!plat::FindImplicit(GetParam() + "." + GetParam())) break;  // the window closed itself
      for (plat::TextField* field : inputs) {
        if (!typed) {
          field->SetText(input);
          continue;
        }
        window.activateWindow();
        field->edit()->setFocus();
        field->edit()->selectAll();
        TypeKeys(field->edit(), QString::fromStdString(input));
      }
      button->Push();
      ProcessEvents();
      if (!plat::FindImplicit(GetParam() + "." + GetParam())) break;
      // The focus leaves every field (an export may have moved it).
      ClearFocus();
      std::vector<std::string> problems = FieldProblems(window);
      if (auto* data = static_cast<calc::tracker*>(plat::FindImplicit("tracker.tracker")))
        for (const std::string& problem : FieldProblems(*data)) problems.push_back(problem);
      for (const std::string& problem : problems)
        if (++failures <= 20) ADD_FAILURE() << "input " << input << ", button " << button->Name() << ": " << problem;
      // A picture of the results of the window's main button, to look at.
      if (input == kInputs[3] && (button->IsDefault() || !window.DefaultButton()))
        SavePicture(window, "long_results_" + GetParam() + (button->IsDefault() ? "" : "_" + button->Name()));
    }
  }
  EXPECT_EQ(failures, 0);
}

// Numbers too long for many fields: long, tiny, huge and negative, some
// beside a unit word.
const char* const kLongNumbers[] = {"123456.789",
                                    "0.0000573",
                                    "-0.0000573",
                                    "0.00005735",
                                    "0.000045003412",
                                    "-0.0001234567",
                                    "98765432123.7",
                                    "6.02214076e+23",
                                    "3.14159265358979",
                                    "-41150.929666666666",
                                    "0.30000000000000004",
                                    "-0.000012345678901",
                                    "4.7291686270234107e+24",
                                    "-1.2345678901234567e-150",
                                    "99.95",
                                    "-98765.43210987654",
                                    "1234567890123456789",
                                    "78.53981633974483 square units",
                                    "-349336988221.9994 cubic units."};

// Whether `form` is a better rounding of `value` than `shown`, the form
// a field shows (a lone "…" for nothing): it writes more significant digits;
// or as many and comes closer; or as many, as close, in plain digits where
// `shown` is in exponent form.
bool Better(const std::string& form, const std::string& shown, double value) {
  if (shown == kEllipsis) return true;
  const int more = SignificantDigits(form) - SignificantDigits(shown);
  if (more != 0) return more > 0;
  const double off = std::fabs(plat::Val(form) - value), shownOff = std::fabs(plat::Val(shown) - value);
  if (off != shownOff) return off < shownOff;
  return form.find('e') == std::string::npos && shown.find('e') != std::string::npos;
}

// The fields of `window` in sight that can hold at least a "…" (a field
// for a sign alone cannot).
std::vector<plat::TextField*> RoomyFields(plat::Window& window) {
  std::vector<plat::TextField*> fields;
  for (const auto& control : window.Controls()) {
    if (control->kind() != plat::Kind::TextField || !control->Showing()) continue;
    auto& field = static_cast<plat::TextField&>(*control);
    const int line = LineEditTextArea(field.edit()).width() - 4;
    if (QFontMetrics(field.edit()->font()).horizontalAdvance(QString::fromStdString(kEllipsis)) > line) continue;
    fields.push_back(&field);
  }
  return fields;
}

// A rounded number uses the room its field gives a whole text, and shows
// the best form that shows whole there: every field in sight of `window`
// holds each long number in turn, and where a form the fitting could choose
// (plain digits in their range, exponent form always) that is better than
// the one shown shows whole in that field, that is a problem. Each such
// form is tried in the field itself, as a whole text is measured. What
// shows must also read right, with no glyph cut. Each field's text is put
// back. Returns the problems, each named, and counts the numbers shown
// rounded in `rounded`.
std::vector<std::string> RoomProblems(plat::Window& window, int& rounded) {
  std::vector<std::string> problems;
  for (plat::TextField* field : RoomyFields(window)) {
    const std::string kept = field->Text();
    for (const std::string text : kLongNumbers) {
      field->SetText(text);
      if (field->ShowsWholeText()) continue;
      ++rounded;
      if (std::string problem = FieldProblem(window, *field); !problem.empty()) problems.push_back(std::move(problem));
      const std::string shown = field->ShownText();
      if (shown.find(' ') != std::string::npos) continue;  // beside its unit word: see UnitProblems
      const double value = plat::Val(text);
      for (const RoundedForm& form : RoundedForms(value)) {
        if (!Better(form.text, shown, value)) continue;
        field->SetText(form.text);
        if (field->ShowsWholeText()) {
          problems.push_back(window.ClassName() + "." + field->Name() + " (" + std::to_string(field->Width()) +
                             " px) shows " + text + " as \"" + shown + "\", but \"" + form.text +
                             "\" shows whole there");
          break;
        }
      }
    }
    field->SetText(kept);
  }
  return problems;
}

// Long numbers and the unit words results carry.
const char* const kUnitNumbers[] = {"19650.230328994996", "29.04336957862566", "11.575873536081726",
                                    "56725.984000000004", "0.6105555555555555", "1935.6000000000001",
                                    "0.30000000000000004", "3364.300612345", "1.8816759602357e+21",
                                    "-41150.929666666666", "0.0000123456789", "96"};
const char* const kUnitWords[] = {"units", "square feet", "cubic units.", "square millimeters"};

// Of the forms of `value` that keep seven significant places beside a unit
// word (all, where it has fewer), the narrowest plain one and the narrowest
// in exponent form; with `than`, those that write more digits than it.
std::vector<std::string> FewestPlaces(double value, const std::string* than = nullptr) {
  std::vector<std::string> found;
  bool plain = false, exponent = false;
  for (const RoundedForm& form : RoundedForms(value)) {
    bool& taken = form.exponent ? exponent : plain;
    if (taken || !KeepsPlacesBesideAUnit(form.text, value)) continue;
    if (than && SignificantDigits(form.text) <= SignificantDigits(*than)) continue;
    taken = true;
    found.push_back(form.text);
  }
  return found;
}

// A number followed by its unit word keeps the unit word where it can:
// every field in sight of `window` holds each long number with each unit
// word in turn. Where the number rounded to seven significant places and
// the whole unit word show whole in the field, the field shows its unit
// word whole, beside the most digits that show whole with it; what shows
// must read right (no part of a unit word beside fewer than seven places).
// Each field's text is put back. Returns the problems, each named, and
// counts in `withUnit` the texts shown shortened with their whole unit
// word.
std::vector<std::string> UnitProblems(plat::Window& window, int& withUnit) {
  std::vector<std::string> problems;
  for (plat::TextField* field : RoomyFields(window)) {
    const std::string kept = field->Text();
    for (const std::string number : kUnitNumbers)
      for (const std::string word : kUnitWords) {
        const std::string unit = " " + word;
        const std::string text = number + unit;
        field->SetText(text);
        if (field->ShowsWholeText()) continue;
        const std::string shown = field->ShownText();
        std::string problem = FieldProblem(window, *field);
        const double value = plat::Val(number);
        const auto showsWhole = [&](const std::string& form) {
          field->SetText(form + unit);
          return field->ShowsWholeText();
        };
        const std::vector<std::string> seven = FewestPlaces(value);
        if (problem.empty() && std::any_of(seven.begin(), seven.end(), showsWhole)) {
          if (!EndsWith(shown, unit)) {
            problem = "drops its unit word, though \"" + seven.front() + unit + "\" or another shows whole";
          } else {
            ++withUnit;
            const std::string digits = shown.substr(0, shown.size() - unit.size());
            for (const std::string& more : FewestPlaces(value, &digits))
              if (showsWhole(more)) problem = "shows fewer digits than \"" + more + unit + "\", which shows whole";
          }
        }
        if (!problem.empty())
          problems.push_back(window.ClassName() + "." + field->Name() + " (" + std::to_string(field->Width()) +
                             " px) shows \"" + text + "\" as \"" + shown + "\": " + problem);
      }
    field->SetText(kept);
  }
  return problems;
}

// Every field in sight of the window (its panels and procedure areas
// opened), with long numbers alone and with unit words.
TEST_P(ShownText, ARoundedNumberHasTheDigitsThatShowWholeInItsField) {
  plat::Window& window = CalculatorWindowEntry(GetParam()).open();
  window.Show();
  ProcessEvents();
  for (const auto& control : window.Controls())
    if (control->kind() == plat::Kind::DisclosureTriangle) static_cast<plat::DisclosureTriangle&>(*control).Click();
  ClearFocus();
  int rounded = 0, withUnit = 0;
  std::vector<std::string> problems = RoomProblems(window, rounded);
  for (std::string& problem : UnitProblems(window, withUnit)) problems.push_back(std::move(problem));
  for (size_t i = 0; i < problems.size() && i < 20; ++i) ADD_FAILURE() << problems[i];
  EXPECT_EQ(problems.size(), 0u);
  const bool hasFields = std::any_of(window.Controls().begin(), window.Controls().end(),
                                     [](const auto& control) { return control->kind() == plat::Kind::TextField; });
  EXPECT_EQ(rounded > 0, hasFields);
  EXPECT_EQ(withUnit > 0, hasFields);
}

INSTANTIATE_TEST_SUITE_P(EveryCalculatorWindow, ShownText, ::testing::ValuesIn(CalculatorClassNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The same on a screen of scale factor 2, where a pixel holds two device
// pixels and a glyph's ink may end in either: every window's long results,
// every long number in every field (Export Data's too), and every
// conversion panel's results, in a test program of its own.
TEST(ShownTextAtScale2, LongNumbersReadRightAndUseTheRoomOfAWholeText) {
  const ChildRun run = RunTestsApart("EveryCalculatorWindow/ShownText.*:ExportShown.*:ConvertedUnitWords.*",
                                     {{"QT_SCALE_FACTOR", "2"}});
  EXPECT_TRUE(run.passed) << run.output;
}

// Every window with a conversion panel, the solids and the plane figures,
// with the fields its Calculate reads. A field with no text takes the next
// number of an input pair, the larger and the smaller in turn, in an order
// that makes a shape the window accepts (a torus's radius above its tube's,
// a height no longer than the sides); one with a text keeps it (a polygon's
// count of sides).
struct PanelWindow {
  const char* name;
  std::vector<Input> inputs;
};
const PanelWindow kPanelWindows[] = {
    {"Cone", {{"coneradius", ""}, {"coneheight", ""}}},
    {"cylinder", {{"cylradius", ""}, {"cylheight", ""}}},
    {"sphere", {{"radius2", ""}}},
    {"rectpyramid", {{"widthrect", ""}, {"heightpyr", ""}}},
    {"rpyramid", {{"length1", ""}, {"width1", ""}, {"height1", ""}}},
    {"torus1", {{"EditField3", ""}, {"theradius", ""}}},
    {"frustum1", {{"r1", ""}, {"height1", ""}, {"r2", ""}}},
    {"rectprism", {{"rectwidth1", ""}, {"rectheight1", ""}, {"rectlength1", ""}}},
    {"triangprism", {{"base1", ""}, {"base2", ""}, {"base3", ""}, {"heighttr", ""}, {"prismheight", ""}}},
    {"trapezoid",
     {{"base1", ""}, {"trapheight", ""}, {"base2", ""}, {"leg1", ""}, {"leg2", ""}, {"prismheight", ""}}},
    {"circle1", {{"radius", ""}}},
    {"rectangle1", {{"length4", ""}, {"width4", ""}}},
    {"triangle", {{"EditField1", ""}, {"EditField2", ""}}},
    {"trapezoid7", {{"EditField2", ""}, {"EditField1", ""}, {"EditField3", ""}}},
    {"regularhex", {{"side", "7"}, {"EditField2", ""}}},
    {"hero", {{"a1", ""}, {"b1", ""}, {"c1", ""}}},
};

// Long, huge and tiny inputs, each pair the larger first.
const std::pair<const char*, const char*> kInputPairs[] = {
    {"98765432123.5", "123456.789"},
    {"1.2345678901234567e+24", "9.8765432123456789e+23"},
    {"0.0000573", "0.00000012345678901234"},
    {"123456.789", "98765.43210987654"},
};

// Whether `head` with a "…" after it fits where `field` cuts a text: a
// text that is no number, `head` and more, shows cut there, and keeps
// `head` whole only where it does. The field's text is put back.
bool CutRoomHolds(plat::TextField& field, const std::string& head) {
  const std::string kept = field.Text();
  field.SetText(head + std::string(30, '#'));
  const bool holds = field.ShownText().compare(0, head.size(), head) == 0;
  field.SetText(kept);
  return holds;
}

// What is wrong with a result shown beside its cut unit word, or without it,
// that only its field tells: the other seven-place form beside the cut word
// where the first leaves room for two letters of the unit word, or the
// number alone where either form does.
std::string RoomForTwoLettersProblem(plat::TextField& field) {
  const std::string text = field.Text(), shown = field.ShownText();
  const size_t number = NumberLength(text);
  if (field.ShowsWholeText() || number == 0 || number == text.size()) return {};
  const SevenPlaces seven = SevenPlaceForms(plat::Val(text.substr(0, number)));
  const std::string twoLetters = text.substr(number, 3);  // with the blank before them
  const auto room = [&](const std::string& form) { return !form.empty() && CutRoomHolds(field, form + twoLetters); };
  if (shown.find(' ') == std::string::npos) {
    if (room(seven.first) || room(seven.other))
      return "shows the number alone, though a seven-place form leaves room for two letters of its unit word";
  } else if (EndsWith(shown, kEllipsis) && shown.compare(0, seven.first.size() + 1, seven.first + " ") != 0) {
    if (room(seven.first))
      return "cuts its unit word beside " + seven.other + ", though " + seven.first + " leaves room";
  }
  return {};
}

class ConvertedUnitWords : public OrvaneTest {};

// In every window with a conversion panel, long, huge and tiny inputs typed
// and calculated, the panel opened, and every row of every page chosen and
// converted: each result reads right (FieldProblem: a cut unit word keeps
// two letters or more of the word it cuts, beside the shorter seven-place
// form, plain where both are as long), and the other form, or the number
// alone, stands only where the first leaves no room for two letters of the
// unit word. The narrow result fields cut unit words beside both forms.
TEST_F(ConvertedUnitWords, CutAfterTwoLettersBesideTheShorterSevenPlaceFormInEveryPanel) {
  StartApplication();
  int besidePlain = 0, besideExponent = 0;
  for (const PanelWindow& w : kPanelWindows)
    for (const auto& [larger, smaller] : kInputPairs) {
      SCOPED_TRACE(std::string(w.name) + ", inputs " + larger + " and " + smaller);
      plat::CloseAllWindows();
      auto& window = dynamic_cast<calc::CalculatorWindow&>(ShowCalculatorWindow(w.name));
      std::vector<Input> inputs = w.inputs;
      int next = 0;
      for (Input& input : inputs)
        if (input.second.empty()) input.second = next++ % 2 == 0 ? larger : smaller;
      messages->clear();
      TypeAndCalculate(window, inputs);
      ASSERT_EQ(messages->texts(), std::vector<std::string>{});
      ClickControl(window, "DisclosureTriangle1");
      const auto& panel = window.Ctl<plat::TabPanel>("TabPanel1");
      QTabBar* tabs = panel.tabBar();
      for (int page = 0; page < panel.TabCount(); ++page) {
        plat::PopupMenu* rows = nullptr;
        plat::Control* button = nullptr;
        std::vector<plat::TextField*> results;
        for (const auto& control : window.Controls()) {
          if (control->parentControl() != &panel || control->page() != page + 1) continue;
          if (control->kind() == plat::Kind::PopupMenu) rows = static_cast<plat::PopupMenu*>(control.get());
          if (control->kind() == plat::Kind::BevelButton) button = control.get();
          if (control->kind() == plat::Kind::TextField) results.push_back(static_cast<plat::TextField*>(control.get()));
        }
        ASSERT_TRUE(rows && button && !results.empty()) << "page " << page;
        for (int row = 0; row < rows->ListCount(); ++row) {
          rows->SetSelectedRowIndex(row);
          ClickAt(window, tabs->mapTo(window.Content(), tabs->tabRect(page).center()));
          ClickControl(window, button->Name());
          ClearFocus();
          for (plat::TextField* field : results) {
            const std::string text = field->Text(), shown = field->ShownText();
            SCOPED_TRACE(rows->List(row) + ": " + field->Name() + " \"" + text + "\" shows \"" + shown + "\"");
            ASSERT_NE(plat::Val(text), 0);
            EXPECT_EQ(FieldProblem(window, *field), "");
            EXPECT_EQ(RoomForTwoLettersProblem(*field), "");
            const size_t space = shown.find(' ');
            if (space == std::string::npos || !EndsWith(shown, kEllipsis)) continue;
            const bool inPlainRange = !SevenPlaceForms(plat::Val(text)).other.empty();
            besidePlain += shown.find('e') > space;
            besideExponent += shown.find('e') < space && inPlainRange;
          }
        }
      }
    }
  EXPECT_GT(besidePlain, 0);
  EXPECT_GT(besideExponent, 0);
}

// The cases of the check itself: what reads right and what does not.
TEST(ShownTextCheck, TellsRoundedNumbersFromCutOnes) {
  struct Case {
    const char* shown;
    const char* exact;
    bool readsRight;
  };
  const Case cases[] = {
      {"-41151", "-41150.929666666666", true},
      {"4.73e+24", "4.7291686270234107e+24", true},
      {"12.566 square units", "12.566370612047608 square units", false},
      {"Two Secants\xe2\x80\xa6", "Two Secants Intersect Outside the Circle", true},
      {"-411\xe2\x80\xa6", "-41150.929666666666", false},
      {"8.100051840331778e", "8.100051840331778e-07", false},
      {"4.7291686270234107e+2", "4.7291686270234107e+24", false},
      {"12.566 square un", "12.566370612047608 square units", false},
      {"12.567", "12.566370612047608", false},
      {"8.1", "8.100051840331778e-07", false},
      // A unit word only beside the number rounded to seven significant
      // places or more, whole or its start after two letters or more (then
      // beside seven places exactly); else the number alone.
      {"96 squa\xe2\x80\xa6", "96 square units", true},
      {"0.3 square units", "0.30000000000000004 square units", true},
      {"0.3 squ\xe2\x80\xa6", "0.30000000000000004 square units", true},
      {"19650.23 square feet", "19650.230328994996 square feet", true},
      {"29.043369579 square feet", "29.04336957862566 square feet", true},
      {"1935.6 square mm", "1935.6000000000001 square mm", true},
      {"1.881676e+21 cubi\xe2\x80\xa6", "1.8816759602357e+21 cubic units.", true},
      {"19650.2 square feet", "19650.230328994996 square feet", false},
      {"1.88168e+21 cubi\xe2\x80\xa6", "1.8816759602357e+21 cubic units.", false},
      {"0.30000000000000004 sq\xe2\x80\xa6", "0.30000000000000004 square units", false},
      {"29.043369579 sq\xe2\x80\xa6", "29.04336957862566 square feet", false},
      {"29.04337 square fe", "29.04336957862566 square feet", false},
      {"78.5398", "78.53981633974483 square units", true},
      {"78.53982", "78.53981633974483 square units", true},
      {"78.5 squ\xe2\x80\xa6", "78.53981633974483 square units", false},
      {"78.5 square\xe2\x80\xa6", "78.53981633974483 square units", false},
      {"1.03e-08 squ\xe2\x80\xa6", "1.0314759741707449e-08 square units", false},
      {"78.54 \xe2\x80\xa6", "78.53981633974483 square units", false},
      {"96 \xe2\x80\xa6", "96 square units", false},
      {"96 s\xe2\x80\xa6", "96 square units", false},
      {"78.5 square \xe2\x80\xa6", "78.53981633974483 square units", false},
      {"78.5 squat\xe2\x80\xa6", "78.53981633974483 square units", false},
      {"78.6 squ\xe2\x80\xa6", "78.53981633974483 square units", false},
      {"1e-08 squ\xe2\x80\xa6", "1.0314759741707449e-08 square units", false},
      {"1e-08 square units", "1.0314759741707449e-08 square units", false},
      {"2e+05 units", "172378.1977155188 units", false},
      {"3.5 cubic units", "3.4832344494144527 cubic units", false},
      // A unit word with a full stop.
      {"349336988222", "349336988221.9994 cubic units.", true},
      {"349336988221.9994 cub\xe2\x80\xa6", "349336988221.9994 cubic units.", false},
      {"3.49e+11 cu\xe2\x80\xa6", "349336988221.9994 cubic units.", false},
      {"349336988222 cubic units.", "349336988221.9994 cubic units.", true},
      {"3.49337e+11 cubic\xe2\x80\xa6", "349336988221.9994 cubic units.", true},
      {"349336988222 cub\xe2\x80\xa6", "349336988221.9994 cubic units.", false},
      {"3.49337e+11 cubic u\xe2\x80\xa6", "349336988221.9994 cubic units.", false},
      {"349336988221\xe2\x80\xa6", "349336988221.9994 cubic units.", false},
      {"1.8816759602\xe2\x80\xa6", "1.8816759602357e+21 cubic units.", false},
      // A cut unit word keeps two letters or more of the word it cuts, or
      // ends after a whole word: "square m…" reads as square metres.
      {"2.19848e+15 square mi\xe2\x80\xa6", "2.19847991601892e+15 square miles", true},
      {"1.059946e-15 square\xe2\x80\xa6", "1.0599464101239668e-15 square miles", true},
      {"1.059946e-15 square m\xe2\x80\xa6", "1.0599464101239668e-15 square miles", false},
      {"1.693509e-15 square y\xe2\x80\xa6", "1.6935087503597147e-15 square yards", false},
      {"4.920448e-21 cubic m\xe2\x80\xa6", "4.920447686349894e-21 cubic miles", false},
      {"3.05017641e-10 square m", "3.0501764143e-10 square m", true},
      // Beside a cut unit word, the shorter of the two seven-place forms,
      // plain where both are as long; a plain form writes every whole-number
      // digit.
      {"2198479916018920 sq\xe2\x80\xa6", "2.19847991601892e+15 square miles", false},
      {"9.44976e+12 square in\xe2\x80\xa6", "9449760013919.863 square inches", true},
      {"9449760013920 square\xe2\x80\xa6", "9449760013919.863 square inches", false},
      {"7.291749e+15 square\xe2\x80\xa6", "7.291749260952495e+15 square yards", true},
      {"7291749260952495 sq\xe2\x80\xa6", "7.291749260952495e+15 square yards", false},
      {"12345679 square\xe2\x80\xa6", "12345678.9 square miles", true},
      {"1.234568e+07 square\xe2\x80\xa6", "12345678.9 square miles", false},
      {"0.0001500174 square\xe2\x80\xa6", "0.000150017389 square yards", true},
      {"1.500174e-04 sq\xe2\x80\xa6", "0.000150017389 square yards", true},  // where the plain form leaves no room
      {"1.5001739e-04 sq\xe2\x80\xa6", "0.000150017389 square yards", false},
      // Two significant digits where they fit, else the closer form.
      {"6e-05", "0.0000573", true},
      {"0.0001", "0.00012345", true},  // as close as "1e-04"
      {"0.3", "0.30000000000000004", true},
      {"1.2e-06", "0.000001234567891234", true},
      {"0.0012346", "1.234567891234e-03", true},
      {"0.0001", "0.0000573", false},
      {"0.000001", "0.000001234567891234", false},
      {"0.0000", "0.0000123456789", false},
      {"123456789012345680", "1.2345678901234568e+17", false},  // more than 17 whole digits
      // Rounded from the number's own digits, the shortest that read back as
      // its double: never a digit they lack, a half away from zero.
      {"2286.2368333333334", "2286.2368333333334 square yards", true},
      {"2286.2368333333333794", "2286.2368333333334 square yards", false},
      {"6.0221407600000004e+150", "6.0221407600000004e+150 units", true},
      {"6.02214076000000037e+150", "6.0221407600000004e+150 units", false},
      {"98765432123456780", "9.876543212345678e+16", true},
      {"98765432123456784", "9.876543212345678e+16", false},
      {"1235", "1234.5", true},
      {"1234", "1234.5", false},
      {"0.13", "0.125", true},
      {"0.12", "0.125", false},
      {"2.68", "2.675", true},
      {"2.67", "2.675", false},
      {"-3", "-2.5", true},
      {"-2", "-2.5", false},
      {"100", "99.95", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShownProblem(c.shown, c.exact).empty(), c.readsRight) << "\"" << c.shown << "\" for " << c.exact;
}

class ExportShown : public OrvaneTest {};

// Ten exports, one of them a value of 25 digits: no sideways scroll bar,
// the tenth row in view, every name whole, every value whole or rounded.
TEST_F(ExportShown, TenExportsShowTheirNamesWholeAndTheNewestRow) {
  StartApplication();
  const char* const shapes[] = {"Rectangular Pyramid", "Cylinder", "Rectangular Prism", "Triangular Prism", "Cone"};
  for (int i = 0; i < 10; ++i) {
    const double volume = i == 4 ? 4.7291686270234107e+24 : 113.09733552923255 * (i + 1) / 7;
    calc::SolidExport(shapes[i % 5], volume, volume / 3);
    ProcessEvents();
    calc::tracker& data = win::tracker();
    for (plat::Listbox* list : {&data.ListBox1(), &data.ListBox2()}) {
      QTableWidget* table = list->table();
      SCOPED_TRACE(list->Name() + " after export " + std::to_string(i + 1));
      EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
      EXPECT_LE(table->columnWidth(0) + table->columnWidth(1), table->viewport()->width());
      const QRect newest = table->visualRect(table->model()->index(list->ListCount() - 1, 0));
      EXPECT_TRUE(table->viewport()->rect().contains(newest)) << "the newest row is out of view";
      for (int row = 0; row < list->ListCount(); ++row) {
        EXPECT_EQ(list->ShownCell(row, 0), list->Cell(row, 0));
        EXPECT_LE(QFontMetricsF(table->font()).horizontalAdvance(table->item(row, 0)->text()) + 4,
                  table->columnWidth(0)) << "a name is drawn smaller than the list's font";
        EXPECT_EQ(ShownProblem(list->ShownCell(row, 1), list->Cell(row, 1)), "")
            << list->ShownCell(row, 1) << " for " << list->Cell(row, 1);
        EXPECT_EQ(table->item(row, 1)->toolTip().isEmpty(), list->ShownCell(row, 1) == list->Cell(row, 1));
      }
    }
    for (const std::string& problem : FieldProblems(data)) ADD_FAILURE() << problem;
  }
  calc::tracker& data = win::tracker();
  EXPECT_NE(data.ListBox1().ShownCell(4, 1), data.ListBox1().Cell(4, 1));
  SavePicture(data, "export_data_ten_rows");
}

// Export Data's totals are text fields: a long total uses the room of a
// whole text, as every field does.
TEST_F(ExportShown, TotalsUseTheRoomOfAWholeText) {
  StartApplication();
  calc::SolidExport("Cone", 113.09733552923255, 37.69911184307752);
  ProcessEvents();
  ClearFocus();
  int rounded = 0, withUnit = 0;
  std::vector<std::string> problems = RoomProblems(win::tracker(), rounded);
  for (std::string& problem : UnitProblems(win::tracker(), withUnit)) problems.push_back(std::move(problem));
  for (size_t i = 0; i < problems.size() && i < 20; ++i) ADD_FAILURE() << problems[i];
  EXPECT_EQ(problems.size(), 0u);
  EXPECT_GT(rounded, 0);
}

}  // namespace
