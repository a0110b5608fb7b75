#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <cstring>
#include <string>

#include <QLocale>

#include "platform/convert.h"
#include "tests/harness.h"

namespace {

TEST(TextToNumber, ReadsTheLeadingNumberAndNothingElse) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"12", 12},
      {"12 units", 12},
      {"12.5 square units", 12.5},
      {"", 0},
      {"abc", 0},
      {"-0", 0},
      {"1e10", 1e10},
      {"1e400", 0},
      {"-1e400", 0},
      {"1e-400", 0},
      {"inf", 0},
      {"-inf", 0},
      {"nan", 0},
      {"0x10", 0},
      {" 3", 3},
      {"\t3", 3},
      {".5", 0.5},
      {"5.", 5},
      {"-2.5e3x", -2500},
      {"+4", 4},
      {"3e", 3},
      {"3e+", 3},
      {"-", 0},
      {".", 0},
      {"1,5", 1.5},
      {"\xd9\xa1\xd9\xa2", 0},  // Arabic-Indic digits are not read
      {"2.000000000000000000000000001", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::Val(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(plat::CDbl(c.text), c.value) << '"' << c.text << '"';
  }
  EXPECT_FALSE(std::signbit(plat::Val("-0")) && plat::Str(plat::Val("-0")) != "0");
}

// A comma stands for the point; commas each before three digits are
// thousands groups only where they cannot be that comma. Of the forms that
// fit the text's start the longest is read, and the display rule shares its
// length; only a decimal comma is kept for the display.
TEST(TextToNumber, ReadsADecimalCommaAndThousandsGroups) {
  struct Case {
    const char* text;
    double value;
    size_t length;  // what LeadingNumberLength gives
    bool decimalComma;
  };
  const Case cases[] = {
      // A decimal comma.
      {"2,5", 2.5, 3, true},
      {"-0,25", -0.25, 5, true},
      {",5", 0.5, 2, true},
      {"-,5", -0.5, 3, true},
      {" +2,5", 2.5, 5, true},
      {"\t,5", 0.5, 3, true},
      {"2,5e3", 2500, 5, true},
      {"1,5e-1", 0.15, 6, true},
      {"0,5 square units", 0.5, 3, true},
      {"1,5e", 1.5, 3, true},
      {"1,", 1, 2, true},
      {"1,,5", 1, 2, true},
      {"1,2,3", 1.2, 3, true},
      {"1,5.5", 1.5, 3, true},
      {"12,34.5", 12.34, 5, true},
      {"1,5e400", 0, 7, true},
      // A single comma before three digits is the decimal comma, but in
      // "1,000" under the English locale the tests run in.
      {"1,000", 1000, 5, false},
      {"1,000e3", 1e6, 7, false},
      {"1,0000", 1, 6, true},
      {"1,000,00", 1, 5, true},
      {",500,000", 0.5, 4, true},  // groups follow a digit
      // Thousands groups.
      {"1,000,000", 1000000, 9, false},
      {"-1,000,000 units", -1000000, 10, false},
      {"12,345.5", 12345.5, 8, false},
      {"12,345.", 12345, 7, false},
      {"1,234,567.25e2", 123456725, 14, false},
      {"1,000,000,5", 1000000, 9, false},
      {"1,000,0000", 1000000, 9, false},
      {"1,000.5,5", 1000.5, 7, false},
      // No number, or a point first.
      {",", 0, 0, false},
      {"-,", 0, 0, false},
      {",e5", 0, 0, false},
      {"1.5,5", 1.5, 3, false},
      {"1.000,5", 1, 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::Val(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(plat::CDbl(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(plat::LeadingNumberLength(c.text), c.length) << '"' << c.text << '"';
    EXPECT_EQ(plat::HasDecimalComma(c.text), c.decimalComma) << '"' << c.text << '"';
  }
}

// "1,000" is one thousand where the user's locale writes a decimal point,
// and one where it writes a decimal comma; every other form reads the same
// under both.
TEST(TextToNumber, TheAmbiguousCommaFollowsTheLocale) {
  struct Case {
    const char* text;
    double english;  // under a locale with a decimal point
    double german;   // under a locale with a decimal comma
    size_t length;
  };
  const Case cases[] = {
      // The ambiguous form: one to three digits, the first not 0, a comma,
      // three digits, then no digit, comma or point.
      {"1,000", 1000, 1, 5},
      {"-2,500", -2500, -2.5, 6},
      {"12,345", 12345, 12.345, 6},
      {" +999,999x", 999999, 999.999, 9},
      {"1,000 cubic units.", 1000, 1, 5},
      {"1,000e3", 1e6, 1000, 7},
      {"2,500e-3", 2.5, 0.0025, 8},
      // Everything else, as before.
      {"2,5", 2.5, 2.5, 3},
      {",5", 0.5, 0.5, 2},
      {"1,0000", 1, 1, 6},
      {"0,500", 0.5, 0.5, 5},
      {"1234,567", 1234.567, 1234.567, 8},
      {"1,000,000", 1e6, 1e6, 9},
      {"12,345.5", 12345.5, 12345.5, 8},
      {"1,000,00", 1, 1, 5},
      {"1,000.", 1000, 1000, 6},
      {"1,000,", 1, 1, 5},
      {"1.000,5", 1, 1, 5},
      {"1000", 1000, 1000, 4},
  };
  for (const bool english : {true, false}) {
    const testing_support::ScopedLocale locale(english ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                       : QLocale(QLocale::German, QLocale::Germany));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(english ? "English: \"" : "German: \"") + c.text + '"');
      const double value = english ? c.english : c.german;
      EXPECT_EQ(plat::Val(c.text), value);
      EXPECT_EQ(plat::CDbl(c.text), value);
      EXPECT_EQ(plat::LeadingNumberLength(c.text), c.length);
    }
    // Read as thousands, the number has no decimal comma.
    EXPECT_EQ(plat::HasDecimalComma("1,000"), !english);
    EXPECT_EQ(plat::HasDecimalComma("-2,500 units"), !english);
    EXPECT_TRUE(plat::HasDecimalComma("2,5"));
  }
}

TEST(NumberToText, WritesTheShortestTextThatReadsBack) {
  EXPECT_EQ(plat::Str(0.0), "0");
  EXPECT_EQ(plat::Str(-0.0), "0");
  EXPECT_EQ(plat::Str(12.5), "12.5");
  EXPECT_EQ(plat::Str(1.0 / 3.0), "0.3333333333333333");
  EXPECT_EQ(plat::Str(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(plat::Str(3.1415926530119025), "3.1415926530119025");
  EXPECT_EQ(plat::Str(-7), "-7");
  EXPECT_EQ(plat::Str(1e21), "1e+21");
}

// Plain digits from 1e-5 up to below 1e15, exponent form outside, each the
// shortest digits that read back as the same double.
TEST(NumberToText, WritesPlainDigitsInTheDecimalRangeAndExponentFormOutsideIt) {
  const std::pair<double, const char*> cases[] = {
      {1e6, "1000000"},
      {-1e6, "-1000000"},
      {1e8, "100000000"},
      {3e13, "30000000000000"},
      {0.00012, "0.00012"},
      {2.4531607006735504e-05, "0.000024531607006735504"},
      {123456789012345, "123456789012345"},
      {999999999999999.9, "999999999999999.9"},
      {1e15, "1e+15"},
      {-1e15, "-1e+15"},
      {1.5e15, "1.5e+15"},
      {1e-5, "0.00001"},
      {-1e-5, "-0.00001"},
      {9.999999999999999e-06, "9.999999999999999e-06"},
      {4.7291686270234107e+24, "4.7291686270234107e+24"},
      {8.100051840331778e-07, "8.100051840331778e-07"},
      {49382.716051125004, "49382.716051125004"},
      {-0.0, "0"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(plat::Str(value), text);
    EXPECT_EQ(plat::Val(text), value) << text;
  }
}

TEST(NumberToText, RoundTripsEveryFiniteDouble) {
  std::mt19937_64 random(20261212);
  std::uniform_int_distribution<uint64_t> bits;
  int checked = 0;
  while (checked < 20000) {
    uint64_t b = bits(random);
    double value;
    std::memcpy(&value, &b, sizeof value);
    if (!std::isfinite(value)) continue;
    ++checked;
    const std::string text = plat::Str(value);
    const double back = plat::Val(text);
    if (value == 0) {
      EXPECT_EQ(text, "0");
      continue;
    }
    // Subnormal numbers below the smallest normal still read back exactly.
    EXPECT_EQ(back, value) << text;
  }
  for (double v : {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                   std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()}) {
    EXPECT_EQ(plat::Val(plat::Str(v)), v) << plat::Str(v);
  }
}

// Halves round away from zero, on both sides of it.
TEST(Round, GivesTheNearestWholeNumber) {
  const std::pair<double, double> cases[] = {
      {4.5, 5}, {-4.5, -5}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {0.49999999999999994, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(plat::Round(value), rounded) << value;
}

}  // namespace
