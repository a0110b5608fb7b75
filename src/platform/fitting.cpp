#include "platform/fitting.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <string>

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

// The number written with `decimals` digits after the point (after the first
// digit in exponent form), correctly rounded from the double, '.' whatever
// the locale, and trailing zeros after the point dropped.
std::string Rounded(double value, bool exponent, int decimals) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    exponent ? std::chars_format::scientific : std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  const size_t end = exponent ? text.find('e') : text.size();
  std::string mantissa = text.substr(0, end);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + text.substr(end);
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
  // A unit word: a space, then letters and spaces.
  if (text[n] != QChar(' ') || text.size() - n > 40) return 0;
  for (int i = n + 1; i < text.size(); ++i)
    if (!text[i].isLetter() && text[i] != QChar(' ')) return 0;
  return n;
}

// The number rounded to the digits that fit `width` in `face`, or an empty
// text when not even its first digit and exponent fit.
std::string RoundedToFit(const std::string& number, qreal width, const Face& face) {
  const double value = Val(number);
  const bool exponentForm = number.find_first_of("eE") != std::string::npos;
  const qreal digit = std::max<qreal>(face.Digit(), 1);
  // Tries `decimals` digits and fewer, first by the kept advances, then by
  // one measurement of the candidate; a handful of tries at most.
  auto fit = [&](bool exponent, int decimals) -> std::string {
    decimals = std::clamp(decimals, 0, 17);
    int measured = 0;
    for (; decimals >= 0; --decimals) {
      const std::string candidate = Rounded(value, exponent, decimals);
      if (face.NumberWidth(candidate) > width) continue;
      if (face.Width(QString::fromStdString(candidate)) <= width) return candidate;
      if (++measured == 3) break;
    }
    return {};
  };
  const std::string sign = value < 0 ? "-" : "";
  if (!exponentForm) {
    // Plain while the whole-number digits fit and a significant digit shows.
    const std::string whole = Rounded(std::trunc(std::fabs(value)), false, 0);
    if (whole.size() <= 17) {
      const qreal wholeWidth = face.NumberWidth(sign + whole) + face.NumberWidth(".");
      const std::string plain = fit(false, static_cast<int>(std::floor((width - wholeWidth) / digit)));
      if (!plain.empty() && HasSignificantDigit(plain)) return plain;
    }
  }
  if (value == 0) return fit(false, 0);
  // Exponent form: the first digit, the point, the digits that fit, the
  // exponent whole.
  const std::string shortest = Rounded(value, true, 0);
  const std::string exponent = shortest.substr(shortest.find('e'));
  const qreal fixedWidth = face.NumberWidth(sign + "0." + exponent);
  return fit(true, static_cast<int>(std::floor((width - fixedWidth) / digit)));
}

}  // namespace

const QFont& FittingFont(const QFont& font, bool smaller) {
  const Faces& faces = FacesFor(font);
  return smaller ? faces.smaller.font : faces.design.font;
}

FittedText FitText(const QString& text, int width, const QFont& font, bool smallerOnly) {
  const Faces& faces = FacesFor(font);
  const bool tooLong = text.size() > LongestMeasured(width);
  if (!tooLong) {
    if (!smallerOnly && faces.design.Width(text) <= width) return {text, false, true};
    if (faces.smaller.Width(text) <= width) return {text, true, true};
  }
  const Face& face = faces.smaller;
  if (const int length = NumberLength(text); length > 0) {
    const QString unit = text.mid(length);
    const std::string number = text.left(length).toStdString();
    const qreal room = width - (unit.isEmpty() ? 0 : face.Width(unit));
    std::string rounded = room > 0 ? RoundedToFit(number, room, face) : std::string();
    if (!rounded.empty()) return {QString::fromStdString(rounded) + unit, true, false};
    // A unit word that leaves the number no room at all gives way to a "…"
    // after the number: the number is what the user reads, the label beside
    // such a field names the unit, and the tooltip gives the whole text.
    if (!unit.isEmpty()) {
      const QString mark = QStringLiteral(" ") + kEllipsis;
      const qreal left = width - face.Width(mark);
      rounded = left > 0 ? RoundedToFit(number, left, face) : std::string();
      if (!rounded.empty()) return {QString::fromStdString(rounded) + mark, true, false};
    }
    return {kEllipsis, true, false};
  }
  // Any other text ends in "…" where it no longer fits; a very long text is
  // cut to what could show before it is measured.
  const QString head = tooLong ? text.left(LongestMeasured(width)) : text;
  QString elided = face.metrics.elidedText(head, Qt::ElideRight, width);
  if (!elided.endsWith(kEllipsis))  // the cut head fits whole: mark the cut
    elided = face.metrics.elidedText(head, Qt::ElideRight, std::max<qreal>(width - face.ellipsis, 0)) + kEllipsis;
  if (elided.isEmpty()) elided = kEllipsis;
  return {elided, true, false};
}

}  // namespace plat
