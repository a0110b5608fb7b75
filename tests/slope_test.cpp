// The slope window: the sign and fraction it shows for pairs of points, its
// reduction checked against the plain trial-division scan it replaces, presses
// on huge numbers that must still return at once, rise or run too large for a
// double, and the fraction fields that Tab moves on from.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "platform/convert.h"
#include "tests/harness.h"
#include "topics/coordinate/fraction_reduce.h"
#include "topics/coordinate/slope.h"

using namespace testing_support;

namespace {

class Slope : public OpenCalculatorTest<coordinate::slope, win::slope> {
 protected:
  void Press(const char* x1, const char* y1, const char* x2, const char* y2) {
    Type("x1", x1);
    Type("y1", y1);
    Type("x2", x2);
    Type("y2", y2);
    Calculate();
  }
};

struct SlopeCase {
  const char* x1;
  const char* y1;
  const char* x2;
  const char* y2;
  const char* sign;
  const char* num;
  const char* den;
};

TEST_F(Slope, ShowsTheSignAndTheFractionAsReduced) {
  const SlopeCase cases[] = {
      // reduced by trial division, then halved over 2, or equal parts made 1 over 1
      {"1", "2", "3", "6", "", "2", "1"},
      {"0", "0", "4", "8", "", "2", "1"},
      {"0", "0", "6", "4", "", "2", "3"},
      {"0", "0", "9", "6", "", "2", "3"},
      {"0", "0", "12", "8", "", "2", "3"},
      {"0", "0", "4", "0", "", "0", "1"},
      {"0", "0", "6", "0", "", "0", "1"},
      {"0", "0", "2", "4", "", "2", "1"},
      {"0", "0", "2", "6", "", "3", "1"},
      {"0", "0", "2", "2", "", "1", "1"},
      {"0", "0", "5", "5", "", "1", "1"},
      {"0", "0", "7", "7", "", "1", "1"},
      // a prime denominator is above the scan's limit: not lowest terms
      {"0", "0", "3", "6", "", "6", "3"},
      {"0", "0", "3", "9", "", "9", "3"},
      {"0", "0", "5", "10", "", "10", "5"},
      {"0", "0", "7", "21", "", "21", "7"},
      {"0", "3", "2", "3", "", "0", "2"},
      {"0", "3", "3", "3", "", "0", "3"},
      {"0", "3", "5", "3", "", "0", "5"},
      {"0", "0", "2", "3", "", "3", "2"},
      {"0", "0", "2", "1", "", "1", "2"},
      {"0", "0", "1", "7", "", "7", "1"},
      // signs: only when rise and run differ in sign
      {"0", "0", "4", "-4", "-", "1", "1"},
      {"0", "0", "2", "-6", "-", "3", "1"},
      {"0", "0", "-3", "6", "-", "6", "3"},
      {"5", "5", "2", "1", "", "4", "3"},
      {"0", "3", "-4", "3", "", "0", "1"},
      // vertical lines, equal points and empty fields
      {"2", "1", "2", "9", "", "Undefined", "Slope"},
      {"2", "-1", "2", "-9", "", "Undefined", "Slope"},
      {"3", "3", "3", "3", "", "Undefined", "Slope"},
      {"", "", "", "", "", "Undefined", "Slope"},
      // fractional parts: only the whole parts' factors divide
      {"0", "0", "6", "4.5", "", "2.25", "3"},
      {"0", "0", "4", "2.5", "", "1.25", "2"},
      {"0", "0", "4", "4.5", "", "1.125", "1"},
      {"0", "0", "7.5", "7", "", "7", "7.5"},
      {"0", "0", "1.5", "3", "", "3", "1.5"},
      {"0", "0", "2.5", "2.5", "", "1", "1"},
      {"0", "0", "-6", "4.5", "-", "2.25", "3"},
      // large numbers, answered at once
      {"0", "0", "2", "6e13", "", "30000000000000", "1"},
      {"0", "0", "999999999989", "2999999999967", "", "2999999999967", "999999999989"},
      {"0", "0", "1999999999978", "5999999999934", "", "3", "1"},
      {"0", "0", "4", "1e19", "", "2.5e+18", "1"},
      {"0", "0", "-4", "1e19", "-", "2.5e+18", "1"},
      {"0", "0", "1e19", "9e18", "", "9", "10"},
      {"0", "0", "2", "1e300", "", "5e+299", "1"},
      {"0", "0", "6e300", "3e300", "", "1", "2"},
  };
  for (const SlopeCase& c : cases) {
    SCOPED_TRACE(std::string("(") + c.x1 + ", " + c.y1 + ") to (" + c.x2 + ", " + c.y2 + ")");
    Reopen();
    Type("negpos", "-");
    Type("EditField1", "old");
    const auto start = std::chrono::steady_clock::now();
    Press(c.x1, c.y1, c.x2, c.y2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(Text("negpos"), c.sign);
    EXPECT_EQ(Text("EditField1"), c.num);
    EXPECT_EQ(Text("EditField2"), c.den);
    EXPECT_TRUE(messages->texts().empty());
    // A second press shows the same, and the inputs keep their texts.
    Calculate();
    EXPECT_EQ(Text("EditField1"), c.num);
    EXPECT_EQ(Text("EditField2"), c.den);
    EXPECT_EQ(Text("x2"), c.x2);
    EXPECT_EQ(Text("y2"), c.y2);
  }
}

TEST_F(Slope, ARiseOrRunTooLargeForADoubleLeavesTheResultEmpty) {
  const SlopeCase cases[] = {
      {"0", "-1.5e308", "1", "1.5e308", "", "", ""},
      {"-1.5e308", "0", "1.5e308", "-5", "", "", ""},
  };
  for (const SlopeCase& c : cases) {
    SCOPED_TRACE(std::string(c.y1) + " " + c.x1);
    Reopen();
    Press("0", "0", "4", "-4");
    ASSERT_EQ(Text("negpos"), "-");
    Press(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Text("negpos"), "");
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_EQ(Text("EditField2"), "");
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    messages->clear();
  }
}

// The fraction fields allow tabs, but being read-only they take no Tab
// character: Tab moves the focus on from them as from any field.
TEST_F(Slope, TabMovesOnFromTheFractionFields) {
  window->activateWindow();
  plat::TextField& numerator = window->Field("EditField1");
  numerator.widget()->setFocus();
  Press("0", "0", "2", "3");
  numerator.widget()->setFocus();
  ASSERT_EQ(window->focusWidget(), numerator.widget());
  PressKey(*window, Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), window->Field("EditField2").widget());
  EXPECT_EQ(Text("EditField1"), "3");

  // An ordinary field passes the focus on.
  window->Field("x1").widget()->setFocus();
  PressKey(*window, Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), window->Field("y1").widget());
}

// The scan the reduction replaces, as plain trial division over 64-bit
// integers: for i from 2 to half the starting denominator, divide both
// doubles by i while i divides both truncated parts.
coordinate::Fraction Scan(double num, double den) {
  const int64_t limit = static_cast<int64_t>(den / 2);
  for (int64_t i = 2; i <= limit;) {
    if (static_cast<int64_t>(num) % i == 0 && static_cast<int64_t>(den) % i == 0) {
      num /= static_cast<double>(i);
      den /= static_cast<double>(i);
    } else {
      ++i;
    }
  }
  return {num, den};
}

TEST(FractionReduce, GivesWhatTheTrialDivisionScanGives) {
  std::vector<double> parts;
  for (int n = 0; n <= 200; ++n) parts.push_back(n);
  for (double f : {0.5, 2.5, 4.5, 7.25, 10.75, 12.5, 36.125, 100.5, 127.9, 199.99, 0.1})
    parts.push_back(f);
  for (double num : parts) {
    for (double den : parts) {
      const coordinate::Fraction want = Scan(num, den);
      const coordinate::Fraction got = coordinate::ReduceFraction(num, den);
      ASSERT_EQ(plat::Str(got.num), plat::Str(want.num)) << num << " over " << den;
      ASSERT_EQ(plat::Str(got.den), plat::Str(want.den)) << num << " over " << den;
    }
  }
}

// Where the scan would take too long or leave 64-bit integers: parts made of
// known factors, checked against the division a person does by hand.
TEST(FractionReduce, LargePartsAreDividedByTheFactorsWithinTheLimit) {
  struct Case {
    double num, den, wantNum, wantDen;
  };
  const double p = 999999999989.0;   // prime
  const double q = 33554393.0;       // prime, below 2^25: its square times 5 is a whole double
  const double big = 0x1p70;
  const Case cases[] = {
      {3 * p, p, 3 * p, p},                      // prime denominator: above the limit
      {6 * p, 2 * p, 3, 1},                      // composite: divided to lowest terms
      {q * q * 5, q * q * 3, 5, 3},              // a square of a large prime
      {3 * big, 2 * big, 3, 2},                  // powers of two beyond 64 bits
      {0x1p1000, 0x1p999 * 3, 2, 3},
      {0, 0x1p80, 0, 1},                         // 0 is divisible by everything
      {q * 7 + 0.5, q * 14, (q * 7 + 0.5) / 7 / q, 2},  // fractional: 7 first, then q
      {1e19, 4, 2.5e18, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::Str(c.num) + " over " + plat::Str(c.den));
    const auto start = std::chrono::steady_clock::now();
    const coordinate::Fraction got = coordinate::ReduceFraction(c.num, c.den);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(plat::Str(got.num), plat::Str(c.wantNum));
    EXPECT_EQ(plat::Str(got.den), plat::Str(c.wantDen));
  }
}

}  // namespace
