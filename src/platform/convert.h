#pragma once
// Number <-> text conversions used for every result field.
#include <string>
#include <string_view>

namespace plat {

// The shortest text that reads back as the same double, '.' as decimal point,
// whatever the locale: plain digits for magnitudes from 1e-5 up to below
// 1e15 ("1000000", "0.00012"), exponent form outside them ("1e+15",
// "8.100051840331778e-07"). Negative zero is written "0".
std::string Str(double value);

// Reads the leading number of a text: [blanks][sign]digits[.digits][e[sign]digits],
// ignoring whatever follows ("12.5 square units" reads 12.5). A comma may
// stand for the point ("2,5" reads 2.5, ",5" 0.5, "2,5e3" 2500). Commas each
// before three digits are thousands groups where they cannot be a decimal
// comma: two or more of them ("1,000,000"), or followed by a point
// ("12,345.5"); a single one is the decimal comma ("1,0000" reads 1). One
// form could be either: one to three digits, the first not 0, a comma and
// three digits, with no digit, comma or point after them ("1,000",
// "-2,500 units", "1,000e3"). It reads as thousands (1000) where the user's
// locale (QLocale()) writes a decimal point, else as a decimal comma (1). A
// point is always the decimal point. Of the forms the text starts with, the
// longest is read ("1,2,3" reads 1.2, "1,5.5" 1.5, "1,000,0000" 1000000).
// Empty or non-numeric text, "inf", "nan", hexadecimal and numbers beyond
// the range of a double read as 0. Never throws.
double Val(std::string_view text);

// The length of the leading number Val reads, leading blanks included; 0
// when the text does not start with a number.
size_t LeadingNumberLength(std::string_view text);

// Whether the leading number Val reads is written with a decimal comma
// ("2,5", "-,5 units"), not a point or thousands groups ("1,000" read as
// thousands included).
bool HasDecimalComma(std::string_view text);

// Same reading as Val.
double CDbl(std::string_view text);

// The nearest whole number, halves away from zero (4.5 -> 5, -2.6 -> -3).
double Round(double value);

}  // namespace plat
