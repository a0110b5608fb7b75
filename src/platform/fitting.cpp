#include "platform/fitting.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/convert.h"

namespace plat {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// The characters a rounded number is written with.
constexpr std::string_view kNumberChars = "0123456789.-+e";

// One font with what the fitting needs of it measured once: the advance of
// each character of a rounded number, and of the ellipsis.
struct Face {
  explicit Face(const QFont& f) : font(f), metrics(f) {
    for (size_t i = 0; i < kNumberChars.size(); ++i)
      advances[i] = metrics.horizontalAdvance(QChar(kNumberChars[i]));
    ellipsis = metrics.horizontalAdvance(kEllipsis);
  }
  qreal Width(const QString& text) const { return metrics.horizontalAdvance(text); }
  // The width of a rounded number from the kept advances, no layout needed.
  qreal NumberWidth(const std::string& number) const {
    qreal width = 0;
    for (char c : number) width += advances[kNumberChars.find(c)];
    return width;
  }
  qreal Digit() const { return *std::max_element(advances.begin(), advances.begin() + 10); }
  qreal NarrowestDigit() const { return *std::min_element(advances.begin(), advances.begin() + 10); }

  QFont font;
  QFontMetricsF metrics;
  std::array<qreal, kNumberChars.size()> advances{};
  qreal ellipsis = 0;
};

struct Faces {
  explicit Faces(const QFont& font) : design(font), smaller(Smaller(font)) {}
  // About a point smaller, and at least a pixel.
  static QFont Smaller(const QFont& font) {
    const QFontInfo info(font);
    const int pixels = info.pixelSize();
    const int point = info.pointSizeF() > 0 ? std::max(1, static_cast<int>(std::lround(pixels / info.pointSizeF())))
                                            : 1;
    QFont smaller = font;
    smaller.setPixelSize(std::max(1, pixels - point));
    return smaller;
  }
  Face design;
  Face smaller;
};

// Fonts are loaded once for each font a box uses, never per box or per key.
const Faces& FacesFor(const QFont& font) {
  static std::map<QString, std::unique_ptr<Faces>> faces;
  std::unique_ptr<Faces>& found = faces[font.key()];
  if (!found) found = std::make_unique<Faces>(font);
  return *found;
}

// A text longer than this many characters for a box this wide is wider than
// the box (no character of a legible font is narrower than half a pixel), so
// it is not measured whole.
int LongestMeasured(int width) { return 2 * std::max(width, 0) + 8; }

// A number's own digits: the shortest that read back as its double, as Str
// writes them (1234.5 is "12345" with four before the point, 0.00123 is
// "123" with -2), never the longer digits of the double's binary value.
struct Digits {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for 0
  int point = 0;       // how many of them stand before the point
};

Digits OwnDigits(double value) {
  Digits own;
  if (value == 0) return own;
  own.negative = std::signbit(value);
  char buffer[64];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  const char* e = std::find(static_cast<const char*>(buffer), end, 'e');
  for (const char* c = buffer; c != e; ++c)
    if (*c >= '0' && *c <= '9') own.digits += *c;
  while (own.digits.size() > 1 && own.digits.back() == '0') own.digits.pop_back();
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  own.point = exponent + 1;
  return own;
}

// The digits cut to the first `keep` of them, rounded as at school: a half
// or more of the last kept digit rounds away from zero ("12345" to four is
// "1235", "995" to two is "1" with one more before the point); nothing kept
// of less than a half is 0.
Digits KeepDigits(Digits own, int keep) {
  if (keep >= static_cast<int>(own.digits.size())) return own;
  const bool up = keep >= 0 && own.digits[static_cast<size_t>(keep)] >= '5';
  own.digits.resize(static_cast<size_t>(std::max(keep, 0)));
  if (up) {
    while (!own.digits.empty() && own.digits.back() == '9') own.digits.pop_back();
    if (own.digits.empty()) {
      own.digits.push_back('1');
      ++own.point;
    } else {
      ++own.digits.back();
    }
  }
  while (!own.digits.empty() && own.digits.back() == '0') own.digits.pop_back();
  return own;
}

// A rounded number: its text, the significant digits it shows and the
// double it reads as.
struct Rounding {
  std::string text;  // empty when nothing fits
  int digits = 0;    // significant digits, trailing zeros dropped from the text counted
  double value = 0;  // what the text reads as
  bool empty() const { return text.empty(); }
};

// The number's own digits rounded to `decimals` digits after the point
// (after the first digit in exponent form), '.' whatever the locale,
// trailing zeros after the point dropped. Those zeros still count as shown
// digits: "0.30000" shows five even when written "0.3". Room for more
// decimals than the number has shows the digits it has, no more; in plain
// form they stand with zeros up to the point ("98765432123456780"). What
// the text reads as is left to the caller (ReadBack), as only the form
// chosen needs it.
Rounding Rounded(const Digits& own, bool exponent, int decimals) {
  const int keep = (exponent ? 1 : own.point) + decimals;
  const Digits kept = KeepDigits(own, keep);
  const std::string& d = kept.digits;
  const int n = static_cast<int>(d.size());
  Rounding rounded;
  if (d.empty()) {
    rounded.text = exponent ? "0e+00" : "0";
    return rounded;
  }
  // Digits dropped: every place down to the last one kept counts, so that a
  // carry ("0.0996" to "0.10") counts as the kept place shows it.
  rounded.digits = keep < static_cast<int>(own.digits.size()) ? (exponent ? 1 : kept.point) + decimals : n;
  // Written piece by piece onto the one string.
  std::string& text = rounded.text;
  if (own.negative) text += '-';
  if (exponent) {
    text += d[0];
    if (n > 1) {
      text += '.';
      text.append(d, 1);
    }
    const int power = kept.point - 1;
    const std::string figures = std::to_string(std::abs(power));
    text += power < 0 ? "e-" : "e+";
    if (figures.size() < 2) text += '0';
    text += figures;
  } else if (kept.point <= 0) {
    text += "0.";
    text.append(static_cast<size_t>(-kept.point), '0');
    text += d;
  } else if (kept.point >= n) {
    text += d;
    text.append(static_cast<size_t>(kept.point - n), '0');
  } else {
    text.append(d, 0, static_cast<size_t>(kept.point));
    text += '.';
    text.append(d, static_cast<size_t>(kept.point));
  }
  return rounded;
}

Rounding ReadBack(Rounding rounded) {
  if (!rounded.empty()) rounded.value = Val(rounded.text);
  return rounded;
}

bool HasSignificantDigit(const std::string& number) {
  return number.find_first_of("123456789") != std::string::npos;
}

// A number, then nothing or a unit word ("12.5 square units"): the number's
// length in characters, or 0 for any other text.
int NumberLength(const QString& text) {
  // The number is read from the text's start; a number longer than this is
  // shown as any other text.
  constexpr int kLongestNumber = 1000;
  const std::string head = text.left(kLongestNumber).toStdString();
  const size_t length = LeadingNumberLength(head);
  if (length == 0 || length >= static_cast<size_t>(kLongestNumber) || head[0] == ' ' || head[0] == '\t') return 0;
  // Val reads a number beyond the range of a double as 0: such a text is
  // not shown as a number.
  const std::string number = head.substr(0, length);
  const std::string mantissa = number.substr(0, number.find_first_of("eE"));
  if (Val(number) == 0 && HasSignificantDigit(mantissa)) return 0;
  const int n = static_cast<int>(length);  // ASCII, so as many QChars as bytes
  if (n == text.size()) return n;
  // A unit word: a space, then letters and spaces, and it may end in a full
  // stop after a letter (" cubic units.").
  if (text[n] != QChar(' ') || text.size() - n > 40) return 0;
  qsizetype end = text.size();
  if (text.endsWith(QChar('.')) && text.size() - n > 2 && text[end - 2].isLetter()) --end;
  for (qsizetype i = n + 1; i < end; ++i)
    if (!text[i].isLetter() && text[i] != QChar(' ')) return 0;
  return n;
}

// The most of the number's own digits, plain or in exponent form, whose
// text fits `width` in `face`, measured as a whole text is measured, so
// that a form that would show whole in the box is never passed over. The
// kept advances give how many decimals could fit at most, counting every
// digit as the narrowest, and pass over forms clearly too wide; each form
// left, from the most decimals down, is measured until one fits: one or two
// measurements as a rule. Forms rounded to fewer than `fewest` significant
// places are not tried: nothing when none of the others fits.
Rounding Fit(const Digits& own, bool exponent, qreal width, const Face& face, int fewest = 0) {
  const int all = std::max(0, static_cast<int>(own.digits.size()) - (exponent ? 1 : own.point));
  const qreal narrowest = std::max<qreal>(face.NarrowestDigit(), 0.5);
  // The kept advances may differ from the laid-out line by a fraction of a
  // pixel; a form within this much of the room is measured.
  const qreal slack = narrowest / 4;
  const std::string sign = own.negative ? "-" : "";
  // What every form with decimals writes besides them: the sign, the digits
  // before the point (the first digit and the exponent in exponent form),
  // and the point.
  qreal fixed = face.NumberWidth(sign + ".");
  if (exponent) {
    const std::string first = Rounded(own, true, 0).text;
    fixed += narrowest + face.NumberWidth(first.substr(first.find('e')));
  } else {
    fixed += std::max(own.point, 1) * narrowest;  // "0" before the point of a number below 1
  }
  const qreal most = std::floor((width + slack - fixed) / narrowest);
  const int least = std::max(0, fewest - (exponent ? 1 : own.point));
  std::string tried;
  for (int decimals = static_cast<int>(std::clamp<qreal>(most, 0, all)); decimals >= least; --decimals) {
    Rounding candidate = Rounded(own, exponent, decimals);
    // Fewer decimals may write the same text (the zeros they drop): it
    // does not fit either.
    if (candidate.text == tried || face.NumberWidth(candidate.text) > width + slack) continue;
    tried = candidate.text;
    if (face.Width(QString::fromStdString(candidate.text)) <= width) {
      // A text that dropped zeros from its end holds every place they
      // stood in: "0.3" for 0.30000000000000004 is exact to fifteen
      // decimals, however few the room was thought to take.
      for (int more = decimals + 1; more <= all; ++more) {
        const Rounding longer = Rounded(own, exponent, more);
        if (longer.text != candidate.text) break;
        candidate.digits = longer.digits;
      }
      return ReadBack(std::move(candidate));
    }
  }
  return {};
}

// Numbers from this magnitude up may be written in plain digits (as Str
// writes them from here up); smaller ones only in exponent form.
constexpr double kSmallestPlain = 1e-5;

// The significant digits a rounded number writes: from its first digit that
// is not 0 to its last before the exponent ("0.000057" two, "5.73e-05" three,
// "1825679320" ten).
int WrittenDigits(const std::string& number) {
  const size_t end = std::min(number.find('e'), number.size());
  const size_t first = number.find_first_of("123456789");
  if (first >= end) return 0;
  return static_cast<int>(std::count_if(number.begin() + static_cast<std::ptrdiff_t>(first),
                                        number.begin() + static_cast<std::ptrdiff_t>(end),
                                        [](char c) { return c >= '0' && c <= '9'; }));
}

// Of two rounded forms of `value`, the one a box shows: the one that writes
// more significant digits; of as many, the closer to the number; plain digits
// where both are as close. Either may be empty (nothing fits).
const Rounding& Preferred(const Rounding& plain, const Rounding& scientific, double value) {
  if (scientific.empty()) return plain;
  if (plain.empty()) return scientific;
  if (const int more = WrittenDigits(scientific.text) - WrittenDigits(plain.text); more != 0)
    return more > 0 ? scientific : plain;
  return std::fabs(scientific.value - value) < std::fabs(plain.value - value) ? scientific : plain;
}

// Whether `value` may be written in plain digits: from 1e-5 up, and while
// its whole-number digits are 17 at most.
bool PlainRange(const Digits& own, double value) {
  return own.point <= 17 && (value == 0 || std::fabs(value) >= kSmallestPlain);
}

// The number rounded to the digits that fit `width` in `face`, or nothing
// when not even its first digit and exponent fit. It is rounded from its own
// digits, the shortest that read back as it (those Str, the tooltip and the
// editor show), a half away from zero, and never shows a digit they lack.
// Of the forms that fit, plain digits (in their range) and exponent form,
// the one with the most significant digits shows; of as many, the closer to
// the number, plain on a tie. A plain "0.0000" never stands for a number
// that is not 0. How the number was typed plays no part: only its value
// does. In practice a number from about 0.001 up keeps its plain digits:
// its exponent form shows fewer in the same room.
Rounding RoundedToFit(double value, qreal width, const Face& face) {
  const Digits own = OwnDigits(value);
  Rounding plain;
  if (PlainRange(own, value)) {
    plain = Fit(own, false, width, face);
    if (value == 0) return plain;
    if (plain.digits == 0) plain = {};  // "0.0000" would read as 0
    // All its own digits: no form shows more.
    if (!plain.empty() && plain.value == value) return plain;
  }
  // Exponent form: the first digit, the point, the digits that fit, the
  // exponent whole; only forms with as many digits as the plain one or more
  // are tried.
  const Rounding scientific = Fit(own, true, width, face, plain.empty() ? 0 : WrittenDigits(plain.text));
  return Preferred(plain, scientific, value);
}

// How many significant places a number keeps beside its unit word: seven,
// or all of its own where it has fewer.
constexpr int kPlacesBesideAUnit = 7;

// The number (with its blank after it) and the start of its unit word that
// fit `width` in `face`: the whole unit word where it fits, else its start
// and "…": two letters or more of the word it cuts, or the words before that
// word whole ("square mi…" or "square…", never "square m…", which reads as
// another unit), never ending on a blank; empty when not even two letters of
// the first word fit. Measured together, as drawn: where the start the
// elision gives runs a fraction of a pixel over, a shorter one is tried.
QString WithUnitStart(const QString& number, const QString& word, qreal width, const Face& face) {
  const qreal left = width - face.Width(number);
  if (left <= 0) return {};
  QString start = face.metrics.elidedText(word, Qt::ElideRight, left);
  if (start == word) {
    if (face.Width(number + word) <= width) return number + word;
  } else if (start.endsWith(kEllipsis)) {
    start.chop(1);
  } else if (start.endsWith(QStringLiteral("..."))) {  // a font without "…"
    start.chop(3);
  }
  for (qsizetype n = std::min(start.size(), word.size() - 1); n >= 2; --n) {
    const QString cut = word.left(n);
    if (cut.endsWith(QChar(' '))) continue;
    // Cut inside a word: two letters of it at least.
    if (word[n].isLetter() && n - (cut.lastIndexOf(QChar(' ')) + 1) < 2) continue;
    if (face.Width(number + cut + kEllipsis) <= width) return number + cut + kEllipsis;
  }
  return {};
}

// The room a box gives a text. A text that ends in "…" keeps to `cut`: the
// dots ink to the end of their advance. A whole text, a rounded number and a
// number beside its whole unit word may take `whole`, which is no less: as
// far as the box shows a whole text.
struct Room {
  qreal cut = 0;
  qreal whole = 0;
};

// A text that does not show whole in its room, shortened in `face`: a
// number rounded, any other text cut with "…". A lone "…" stands for a
// number of which not even the first digit and the exponent fit: `fits`
// is then false.
struct Shortened {
  QString text;
  bool fits = true;
};
Shortened Shorten(const QString& text, bool tooLong, const Room& room, const Face& face) {
  const Shortened none{kEllipsis, false};
  if (const int length = NumberLength(text); length > 0) {
    const double value = Val(text.left(length).toStdString());
    const QString unit = text.mid(length);
    if (unit.isEmpty()) {
      const Rounding rounded = RoundedToFit(value, room.whole, face);
      return rounded.empty() ? none : Shortened{QString::fromStdString(rounded.text)};
    }
    // The unit word stands only beside a number rounded to seven
    // significant places or more (all of its own, where it has fewer), so
    // that results worked out with 3.14 and with pi still read apart.
    const Digits own = OwnDigits(value);
    const int places = std::min(kPlacesBesideAUnit, static_cast<int>(own.digits.size()));
    // First the most digits that fit beside the whole unit word, measured
    // together ("19650.23 square feet").
    if (const qreal left = room.whole - face.Width(unit); left > 0) {
      const Rounding number = RoundedToFit(value, left, face);
      if (!number.empty() && number.digits >= places) {
        const QString shown = QString::fromStdString(number.text) + unit;
        if (face.Width(shown) <= room.whole) return {shown};
      }
    }
    // Then the number rounded to those places beside the start of the unit
    // word and "…" ("1.881676e+21 cubi…"). Of its two forms, plain digits
    // (in their range, every whole-number digit written) and exponent form,
    // the one written with fewer characters stands first, plain where both
    // are as long ("2.19848e+15 square mi…", "12345679 square…"); the other
    // only where the first leaves no room for the unit word's start. The
    // room plays no part in the order, so one number reads in one form
    // wherever its unit word is cut.
    const QString word = unit.mid(1);
    const Rounding plain =
        PlainRange(own, value) ? Rounded(own, false, std::max(0, places - own.point)) : Rounding{};
    const Rounding scientific = Rounded(own, true, std::max(0, places - 1));
    const bool plainFirst = !plain.empty() && plain.text.size() <= scientific.text.size();
    for (const Rounding* form : {plainFirst ? &plain : &scientific, plainFirst ? &scientific : &plain}) {
      if (form->empty()) continue;
      const QString shown = WithUnitStart(QString::fromStdString(form->text) + QChar(' '), word, room.cut, face);
      if (!shown.isEmpty()) return {shown};
    }
    // Then the number alone: the label beside such a field names the unit,
    // and the tooltip gives the whole text.
    const Rounding alone = RoundedToFit(value, room.whole, face);
    return alone.empty() ? none : Shortened{QString::fromStdString(alone.text)};
  }
  // Any other text ends in "…" where it no longer fits; a very long text is
  // cut to what could show before it is measured.
  const QString head = tooLong ? text.left(LongestMeasured(static_cast<int>(std::ceil(room.whole)))) : text;
  QString elided = face.metrics.elidedText(head, Qt::ElideRight, room.cut);
  if (!elided.endsWith(kEllipsis))  // the cut head fits whole: mark the cut
    elided = face.metrics.elidedText(head, Qt::ElideRight, std::max<qreal>(room.cut - face.ellipsis, 0)) + kEllipsis;
  if (elided.isEmpty()) elided = kEllipsis;
  return {elided};
}

// The shown form of a text as FitText decides it, a rounded number written
// with a point.
FittedText FitWithPoint(const QString& text, const Room& room, const QFont& font, FontRule rule) {
  const Faces& faces = FacesFor(font);
  const bool smaller = rule == FontRule::SmallerWhereNeeded || rule == FontRule::SmallerOnly;
  const bool tooLong = text.size() > LongestMeasured(static_cast<int>(std::ceil(room.whole)));
  if (!tooLong) {
    if (rule != FontRule::SmallerOnly && faces.design.Width(text) <= room.whole) return {text, false, true};
    if (smaller && faces.smaller.Width(text) <= room.whole) return {text, true, true};
  }
  const Shortened shown = Shorten(text, tooLong, room, smaller ? faces.smaller : faces.design);
  // A number too narrow for even its first digit and exponent in the box's
  // own font shows in the smaller font where it fits there.
  if (rule == FontRule::Own && !shown.fits)
    if (const Shortened last = Shorten(text, tooLong, room, faces.smaller); last.fits) return {last.text, true, false};
  return {shown.text, smaller, false};
}

// Where each character of a written number stands: its sign, the digits
// before the exponent with the place value of each, the decimal point, and
// the exponent's "e", sign and digits. A comma is the decimal point where
// `decimalComma` says so, else a thousands group, which holds no place.
struct WrittenNumber {
  int sign = -1;                 // index of the leading sign, or -1
  std::vector<int> digits;       // indices of the digits before the exponent
  int beforePoint = 0;           // how many of them stand before the point
  int point = -1;                // index of the decimal point, or -1
  int e = -1;                    // index of the "e", or -1
  int exponentSign = -1;         // index of the exponent's sign, or -1
  std::vector<int> exponentDigits;
  int exponent = 0;              // what the exponent reads as, within ±100000

  // The power of ten of the `j`th digit before the exponent.
  int Place(int j) const { return beforePoint - 1 - j + exponent; }
  // The place of the `j`th exponent digit within the exponent (0: its last).
  int ExponentPlace(int j) const { return static_cast<int>(exponentDigits.size()) - 1 - j; }
  // Where the whole-number digits end: just before the point, or after the
  // last digit where there is no point.
  int WholeEnd() const { return point >= 0 ? point : digits.back() + 1; }
};

WrittenNumber ReadWritten(const QString& number, bool decimalComma) {
  WrittenNumber w;
  int exponent = 0;
  for (int i = 0; i < static_cast<int>(number.size()); ++i) {
    const QChar c = number[i];
    const bool digit = c >= QChar('0') && c <= QChar('9');
    if (w.e < 0) {
      if (i == 0 && (c == QChar('-') || c == QChar('+'))) {
        w.sign = i;
      } else if (digit) {
        w.digits.push_back(i);
        if (w.point < 0) ++w.beforePoint;
      } else if (w.point < 0 && (c == QChar('.') || (c == QChar(',') && decimalComma))) {
        w.point = i;
      } else if (c == QChar('e') || c == QChar('E')) {
        w.e = i;
      }
    } else if (digit) {
      w.exponentDigits.push_back(i);
      exponent = std::min(exponent * 10 + (c.unicode() - '0'), 100000);
    } else if (w.exponentDigits.empty() && (c == QChar('-') || c == QChar('+'))) {
      w.exponentSign = i;
    }
  }
  w.exponent = w.exponentSign >= 0 && number[w.exponentSign] == QChar('-') ? -exponent : exponent;
  return w;
}

// The character `index` of a number's rounded form (`shown`), pressed on
// its right half or not, placed in the number as written in the text.
TextPlace PlaceInNumber(const WrittenNumber& text, const WrittenNumber& shown, int index, bool right) {
  // On a character the text writes: before or after it, by the half pressed.
  const auto on = [right](int character) { return TextPlace{character + (right ? 1 : 0), character}; };
  const int first = text.digits.front(), last = text.digits.back();
  const int high = text.Place(0);
  const int low = text.Place(static_cast<int>(text.digits.size()) - 1);
  // The text's digit of a place value, or -1 where it writes none.
  const auto digitOfPlace = [&](int place) {
    return place > high || place < low ? -1 : text.digits[static_cast<size_t>(high - place)];
  };
  // A digit of a place the text does not write: the place before its first
  // digit, or after its last, whichever half.
  const auto unwritten = [&](int place) { return place > high ? TextPlace{first, first} : TextPlace{last + 1, last}; };
  if (index == shown.sign) return text.sign >= 0 ? on(text.sign) : TextPlace{first, first};
  for (size_t j = 0; j < shown.digits.size(); ++j)
    if (shown.digits[j] == index) {
      const int place = shown.Place(static_cast<int>(j));
      const int digit = digitOfPlace(place);
      return digit >= 0 ? on(digit) : unwritten(place);
    }
  if (index == shown.point) {
    if (shown.beforePoint == 0) return {first, first};
    const int place = shown.Place(shown.beforePoint - 1);
    const int digit = digitOfPlace(place);
    if (digit < 0) return unwritten(place);
    if (text.point >= 0 && text.beforePoint > 0 && text.digits[static_cast<size_t>(text.beforePoint - 1)] == digit)
      return on(text.point);
    return {digit + 1, digit};
  }
  // Where the text has no exponent, the "e" and the exponent stand for the
  // end of its whole-number digits.
  if (text.e < 0) {
    const int end = text.WholeEnd();
    return {end, end > first ? end - 1 : first};
  }
  if (index == shown.e) return on(text.e);
  if (index == shown.exponentSign) return text.exponentSign >= 0 ? on(text.exponentSign) : TextPlace{text.e + 1, text.e};
  for (size_t j = 0; j < shown.exponentDigits.size(); ++j)
    if (shown.exponentDigits[j] == index) {
      const int place = shown.ExponentPlace(static_cast<int>(j));
      const int count = static_cast<int>(text.exponentDigits.size());
      if (place < count) return on(text.exponentDigits[static_cast<size_t>(count - 1 - place)]);
      // A place the text's exponent does not write: before its digits.
      const int before = count > 0 ? text.exponentDigits.front() : text.e + 1;
      return {before, count > 0 ? before : text.e};
    }
  return {text.WholeEnd(), last};
}

}  // namespace

TextPlace PlaceInText(const QString& text, const QString& shown, int index, bool rightHalf) {
  const int n = static_cast<int>(text.size());
  if (n == 0 || index < 0) return {0, n > 0 ? 0 : -1};
  if (index >= shown.size()) return {n, -1};
  const int numberPart = NumberPartLength(text, shown);
  const int length = NumberLength(text);
  if (index < numberPart) {
    const WrittenNumber written = ReadWritten(text.left(length), HasDecimalComma(text.left(length).toStdString()));
    const WrittenNumber form = ReadWritten(shown.left(numberPart), true);
    return PlaceInNumber(written, form, index, rightHalf);
  }
  // The blank and unit word after a number stand for the text's own, as
  // does any other form, the text's own start: character for character.
  const int character = std::min(numberPart > 0 ? length + (index - numberPart) : index, n - 1);
  return {character + (rightHalf ? 1 : 0), character};
}

int NumberPartLength(const QString& text, const QString& shown) {
  if (NumberLength(text) == 0 || shown.startsWith(kEllipsis)) return 0;
  return static_cast<int>(LeadingNumberLength(shown.toStdString()));
}

const QFont& FittingFont(const QFont& font, bool smaller) {
  const Faces& faces = FacesFor(font);
  return smaller ? faces.smaller.font : faces.design.font;
}

// A number typed with a decimal comma ("3,14159") shows rounded with a comma
// too ("3,1416"); in a font whose comma is wider than its point it is rounded
// again for that much less room. Where the user's locale writes a decimal
// point, a rounded form that would read as thousands ("3,142") is rounded
// again to fewer digits ("3,14").
FittedText FitText(const QString& text, int width, const QFont& font, FontRule rule, qreal wholeWidth) {
  Room room{static_cast<qreal>(width), std::max<qreal>(wholeWidth, width)};
  FittedText fitted = FitWithPoint(text, room, font, rule);
  const int length = fitted.exact ? 0 : NumberLength(text);
  if (length == 0 || !HasDecimalComma(text.left(length).toStdString())) return fitted;
  const Faces& faces = FacesFor(font);
  const Room given = room;
  for (;;) {
    // The number's point, never a unit word's full stop.
    const qsizetype point = fitted.text.left(fitted.text.indexOf(QChar(' '))).indexOf(QChar('.'));
    if (point < 0) return fitted;
    fitted.text[point] = QChar(',');
    const Face& face = fitted.smaller ? faces.smaller : faces.design;
    const qreal over = face.Width(fitted.text) - (fitted.text.endsWith(kEllipsis) ? given.cut : given.whole);
    const bool readsAsComma = HasDecimalComma(fitted.text.toStdString());
    if ((over <= 0 && readsAsComma) || room.cut <= 0) return fitted;
    // Read as thousands, the form loses a digit: a digit's room less, or
    // more rounds until it reads as the typed number does.
    const qreal less = readsAsComma ? std::ceil(over) : std::max<qreal>(1, std::floor(face.Digit()));
    room.cut -= less;
    room.whole -= less;
    fitted = FitWithPoint(text, room, font, rule);
  }
}

}  // namespace plat
