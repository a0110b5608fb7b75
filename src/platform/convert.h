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
// ignoring whatever follows ("12.5 square units" reads 12.5). Empty or
// non-numeric text, "inf", "nan", hexadecimal and numbers beyond the range of a
// double read as 0. Never throws.
double Val(std::string_view text);

// The length of the leading number Val reads, leading blanks included; 0
// when the text does not start with a number.
size_t LeadingNumberLength(std::string_view text);

// Same reading as Val.
double CDbl(std::string_view text);

// The nearest whole number, halves away from zero (4.5 -> 5, -2.6 -> -3).
double Round(double value);

}  // namespace plat
