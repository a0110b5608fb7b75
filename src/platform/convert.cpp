#include "platform/convert.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <system_error>

namespace plat {

std::string Str(double value) {
  if (value == 0) return "0";  // also turns -0 into "0"
  // Plain digits read best; exponent form only where plain digits would run
  // to many zeros (from 1e15 up, and below 1e-5).
  const double magnitude = std::fabs(value);
  const auto format = magnitude >= 1e-5 && magnitude < 1e15 ? std::chars_format::fixed
                                                            : std::chars_format::scientific;
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
  return std::string(buffer, result.ptr);
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Where the leading number of a text lies and how it is written.
struct LeadingNumber {
  enum class Comma { None, Decimal, Groups };
  size_t begin = 0;  // its sign or first digit, after the leading blanks
  size_t end = 0;    // one past its last character; 0 when there is none
  Comma comma = Comma::None;
};

// Whether the number from `begin` to `end` is "1,000": one to three digits,
// the first not 0, a comma and exactly three digits, with no digit, comma or
// point after them. It reads as one thousand or as one with a decimal comma,
// and only the user's locale can tell which.
bool IsAmbiguousComma(std::string_view text, size_t begin, size_t end) {
  size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t digits = SkipDigits(text, i) - i;
  if (digits < 1 || digits > 3 || text[i] == '0') return false;
  i += digits;
  if (i + 4 != end || text[i] != ',' || SkipDigits(text, i + 1) != end) return false;
  return end == text.size() || (!IsDigit(text[end]) && text[end] != ',' && text[end] != '.');
}

// Whether the user's locale writes its numbers with a decimal point, and
// so a comma as the thousands separator.
bool LocaleUsesPoint() { return QLocale().decimalPoint() == QStringLiteral("."); }

// Finds the leading number: [blanks][sign] then digits with a point, a
// decimal comma ("2,5", ",5") or thousands groups ("1,000,000",
// "12,345.5"), then [e[sign]digits]. Commas each before three digits are
// thousands groups only where they cannot be a decimal comma: two or more of
// them, or one followed by a point. A single comma is a decimal comma, but
// for "1,000" (one to three digits, the first not 0, a comma, three digits
// and then no digit, comma or point), which reads as thousands where the
// user's locale writes a decimal point. Of the forms that fit the text's
// start, the longest is read.
LeadingNumber FindLeadingNumber(std::string_view text) {
  using Comma = LeadingNumber::Comma;
  LeadingNumber number;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  number.begin = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t intStart = i;
  i = SkipDigits(text, i);
  const bool whole = i > intStart;
  size_t end = whole ? i : 0;
  if (i < n && (text[i] == '.' || text[i] == ',')) {
    const size_t fraction = SkipDigits(text, i + 1);
    if (whole || fraction > i + 1) {
      end = fraction;
      if (text[i] == ',') number.comma = Comma::Decimal;
    }
  }
  if (whole && i < n && text[i] == ',') {
    int groups = 0;
    size_t j = i;
    while (j + 3 < n && text[j] == ',' && IsDigit(text[j + 1]) && IsDigit(text[j + 2]) && IsDigit(text[j + 3])) {
      j += 4;
      ++groups;
    }
    const bool point = j < n && text[j] == '.';
    if (groups >= 2 || (groups == 1 && point)) {
      const size_t grouped = point ? SkipDigits(text, j + 1) : j;
      if (grouped > end) {
        end = grouped;
        number.comma = Comma::Groups;
      }
    }
  }
  if (end == 0) return number;
  if (number.comma == Comma::Decimal && IsAmbiguousComma(text, number.begin, end) && LocaleUsesPoint())
    number.comma = Comma::Groups;
  if (end < n && (text[end] == 'e' || text[end] == 'E')) {
    size_t j = end + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    const size_t expStart = j;
    j = SkipDigits(text, j);
    if (j > expStart) end = j;
  }
  number.end = end;
  return number;
}
}  // namespace

size_t LeadingNumberLength(std::string_view text) { return FindLeadingNumber(text).end; }

bool HasDecimalComma(std::string_view text) {
  const LeadingNumber number = FindLeadingNumber(text);
  return number.end > 0 && number.comma == LeadingNumber::Comma::Decimal;
}

double Val(std::string_view text) {
  const LeadingNumber number = FindLeadingNumber(text);
  if (number.end == 0) return 0;
  // from_chars takes no leading '+', and only a point.
  size_t from = number.begin;
  if (text[from] == '+') ++from;
  std::string_view digits = text.substr(from, number.end - from);
  std::string written;
  if (number.comma != LeadingNumber::Comma::None) {
    const bool decimal = number.comma == LeadingNumber::Comma::Decimal;
    for (char c : digits)
      if (c != ',') written += c;
      else if (decimal) written += '.';
    digits = written;
  }
  double value = 0;
  auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return value;
}

double CDbl(std::string_view text) { return Val(text); }

double Round(double value) { return std::round(value); }

}  // namespace plat
