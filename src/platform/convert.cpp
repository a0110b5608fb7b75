#include "platform/convert.h"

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
}  // namespace

size_t LeadingNumberLength(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t intStart = i;
  while (i < n && IsDigit(text[i])) ++i;
  bool digits = i > intStart;
  if (i < n && text[i] == '.') {
    size_t fracStart = i + 1;
    size_t j = fracStart;
    while (j < n && IsDigit(text[j])) ++j;
    if (j > fracStart || digits) {
      digits = digits || j > fracStart;
      i = j;
    }
  }
  if (!digits) return 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expStart = j;
    while (j < n && IsDigit(text[j])) ++j;
    if (j > expStart) i = j;
  }
  return i;
}

double Val(std::string_view text) {
  const size_t i = LeadingNumberLength(text);
  if (i == 0) return 0;
  size_t start = 0;
  while (text[start] == ' ' || text[start] == '\t') ++start;
  // from_chars takes no leading '+'.
  size_t from = start;
  if (text[from] == '+') ++from;
  double value = 0;
  auto result = std::from_chars(text.data() + from, text.data() + i, value,
                                std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return value;
}

double CDbl(std::string_view text) { return Val(text); }

double Round(double value) { return std::round(value); }

}  // namespace plat
