// The four circle-segment windows (two secants outside, two chords inside,
// tangent and secant, sagitta): each solves the one missing length into its
// own field, refuses impossible results with its own sentence while the
// refused value stands in the field, keeps results too large for a double out
// of every field, ignores input that fits no case, and resets.
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "tests/harness.h"
#include "tests/measure_window_test.h"
#include "topics/circles/sagittawindow.h"
#include "topics/circles/secantsegment.h"
#include "topics/circles/segmentarc.h"
#include "topics/circles/tangentoutside.h"

using namespace testing_support;

namespace {

const char* const kTooLarge = calc::kTooLarge;

// ------------------------------------------------------------ secants outside

class SecantSegmentWindow : public MeasureWindowTest<circles::secantsegment, win::secantsegment> {
 protected:
  void SetUp() override {
    MeasureWindowTest::SetUp();
    fields = {"outside1", "inside1", "outside2", "inside2"};  // a, b, c, d
  }
};

const char* const kDNotPositive = "This will cause the value of d to be less than or equal to zero.";
const char* const kBNotPositive = "This will cause the value of b to be less than or equal to zero.";
const char* const kCNegative = "This will cause the value of c to be negative.";
const char* const kANegative = "This will cause the value of a to be negative.";

// a(a + b) = c(c + d): the chords directly, the outside segments as the
// positive root of x^2 + d x - a(a + b) = 0 (and its mirror for a).
TEST_F(SecantSegmentWindow, SolvesEachMissingLength) {
  Run({
      {{{"outside1", "4"}, {"inside1", "5"}, {"outside2", "3"}}, "inside2", "9"},
      {{{"outside1", "3"}, {"outside2", "4"}, {"inside2", "5"}}, "inside1", "9"},
      {{{"outside1", "4"}, {"inside1", "5"}, {"inside2", "9"}}, "outside2", "3"},
      {{{"inside1", "5"}, {"outside2", "3"}, {"inside2", "9"}}, "outside1", "4"},
      {{{"outside1", "4.5"}, {"inside1", "0.8"}, {"outside2", "3.8"}}, "inside2", "2.4763157894736847"},
      {{{"outside1", "1.3"}, {"inside1", "3.7"}, {"inside2", "1.2"}}, "outside2", "2.019160170741759"},
      // "0" and text with no number count as missing and are overwritten.
      {{{"outside1", "4"}, {"inside1", "5"}, {"outside2", "3"}, {"inside2", "0"}}, "inside2", "9"},
      {{{"outside1", "abc"}, {"inside1", "5"}, {"outside2", "3"}, {"inside2", "9"}}, "outside1", "4"},
  });
  SolveTwice({{"outside1", "4"}, {"inside1", "5"}, {"outside2", "3"}}, "inside2", "9",
             {"There must be at least one missing value"});
}

TEST_F(SecantSegmentWindow, RefusesLengthsOfNoFigure) {
  Run({
      // d = 0 and d = -3.8 stand in the field while the box is up.
      {{{"outside1", "2"}, {"inside1", "6"}, {"outside2", "4"}}, "inside2", "", {kDNotPositive}, {"0"}},
      {{{"outside1", "2"}, {"inside1", "1"}, {"outside2", "5"}}, "inside2", "", {kDNotPositive}, {"-3.8"}},
      {{{"outside1", "6"}, {"outside2", "4"}, {"inside2", "5"}}, "inside1", "", {kBNotPositive}, {"0"}},
      // A chord so long that the first root cancels to 0: the fall-back -d.
      {{{"outside1", "0.001"}, {"inside1", "0.001"}, {"inside2", "1000000"}}, "outside2", "", {kCNegative},
       {"-1000000"}},
      {{{"inside1", "1000000"}, {"outside2", "0.001"}, {"inside2", "0.001"}}, "outside1", "", {kANegative},
       {"-1000000"}},
  });
}

// Nothing that is not a finite number is ever written: a square, product or
// quotient beyond a double gives the shared sentence with the field empty; a
// chord of -infinity is a negative length and gets the case's own sentence.
TEST_F(SecantSegmentWindow, ResultsTooLargeForADoubleAreNeverWritten) {
  Run({
      {{{"outside1", "1e200"}, {"inside1", "1"}, {"outside2", "1"}}, "inside2", "", {kTooLarge}, {""}},
      {{{"outside1", "1e150"}, {"inside1", "1e150"}, {"outside2", "1e-200"}}, "inside2", "", {kTooLarge}, {""}},
      {{{"outside1", "1"}, {"inside1", "1"}, {"outside2", "1e200"}}, "inside2", "", {kDNotPositive}, {""}},
      {{{"outside1", "1"}, {"outside2", "1e200"}, {"inside2", "1"}}, "inside1", "", {kTooLarge}, {""}},
      {{{"outside1", "1e-200"}, {"outside2", "1e150"}, {"inside2", "1e150"}}, "inside1", "", {kTooLarge}, {""}},
      {{{"outside1", "1e200"}, {"inside1", "1"}, {"inside2", "1"}}, "outside2", "", {kTooLarge}, {""}},
      {{{"inside1", "1"}, {"outside2", "1e200"}, {"inside2", "1"}}, "outside1", "", {kTooLarge}, {""}},
  });
}

// Two lengths missing, or one negative, fit no case: no box, no change.
TEST_F(SecantSegmentWindow, IgnoresInputThatFitsNoCase) {
  Run({
      {{{"outside1", "4"}, {"inside1", "5"}}, "inside2", ""},
      {{{"outside1", "-4"}, {"inside1", "5"}, {"outside2", "3"}}, "inside2", ""},
      {{{"outside1", "4"}, {"inside1", "5"}, {"outside2", "3"}, {"inside2", "-9"}}, "inside2", "-9"},
  });
}

TEST_F(SecantSegmentWindow, ResetsAndPicture) {
  ResetsEmptyTheFields("BevelButton1");
  Picture("secantsegment");
}

// ------------------------------------------------------------ chords inside

class SegmentArcWindow : public MeasureWindowTest<circles::segmentarc, win::segmentarc> {
 protected:
  void SetUp() override {
    MeasureWindowTest::SetUp();
    fields = {"a1", "b1", "c2", "d2"};
  }
};

// a x b = c x d, the product formed before the quotient.
TEST_F(SegmentArcWindow, SolvesEachMissingPart) {
  Run({
      {{{"a1", "4"}, {"b1", "3"}, {"c2", "6"}}, "d2", "2"},
      {{{"a1", "2"}, {"b1", "3"}, {"c2", "4"}}, "d2", "1.5"},
      {{{"b1", "3"}, {"c2", "6"}, {"d2", "2"}}, "a1", "4"},
      {{{"a1", "5"}, {"c2", "10"}, {"d2", "2"}}, "b1", "4"},
      {{{"a1", "4"}, {"b1", "3"}, {"c2", "0"}, {"d2", "2"}}, "c2", "6"},
      {{{"a1", "0.1"}, {"b1", "3"}, {"c2", "0.3"}}, "d2", "1.0000000000000002"},
      // A product too small for a double is written as it comes out.
      {{{"a1", "1e-200"}, {"b1", "1e-200"}, {"c2", "1"}}, "d2", "0"},
      // A quotient beyond a double is not.
      {{{"a1", "1e200"}, {"b1", "1"}, {"c2", "1e-200"}}, "d2", "", {kTooLarge}, {""}},
      {{{"a1", "1e200"}, {"b1", "1e200"}, {"d2", "1"}}, "c2", "", {kTooLarge}, {""}},
      // Two missing, or one negative: nothing.
      {{{"a1", "4"}, {"b1", "3"}}, "d2", ""},
      {{{"a1", "-4"}, {"b1", "3"}, {"c2", "6"}}, "d2", ""},
  });
  SolveTwice({{"a1", "4"}, {"b1", "3"}, {"c2", "6"}}, "d2", "2", {"There must be one missing value"});
}

// The visible Reset is BevelButton2; BevelButton1 lies below the window's
// bottom edge, where no click reaches it.
TEST_F(SegmentArcWindow, ResetsAndPicture) {
  ResetsEmptyTheFields("BevelButton2");
  const plat::Control& hidden = window->Ctl<plat::BevelButton>("BevelButton1");
  EXPECT_GE(hidden.Top(), window->ContentHeight());
  Picture("segmentarc");
}

// ------------------------------------------------------------ tangent and secant

class TangentOutsideWindow : public MeasureWindowTest<circles::tangentoutside, win::tangentoutside> {
 protected:
  void SetUp() override {
    MeasureWindowTest::SetUp();
    fields = {"a1", "c2", "d2"};
  }
};

const char* const kANotPositive = "This will make the value of a less than or equal to zero.";
const char* const kDTangentNotPositive = "This will make the value of d less than or equal to zero.";
const char* const kCNotPositive = "This will make the value of c less than or equal to zero.";

TEST_F(TangentOutsideWindow, SolvesEachMissingLength) {
  Run({
      {{{"c2", "4"}, {"d2", "5"}}, "a1", "6"},
      {{{"a1", "6"}, {"c2", "4"}}, "d2", "5"},
      {{{"a1", "6"}, {"d2", "5"}}, "c2", "4"},
      {{{"a1", "3.6"}, {"c2", "1.3"}}, "d2", "8.66923076923077"},
      {{{"a1", "0"}, {"c2", "4"}, {"d2", "5"}}, "a1", "6"},
  });
  SolveTwice({{"c2", "4"}, {"d2", "5"}}, "a1", "6", {"There must be as least one missing value"});
}

TEST_F(TangentOutsideWindow, RefusesLengthsOfNoFigure) {
  Run({
      {{{"a1", "3"}, {"c2", "4"}}, "d2", "", {kDTangentNotPositive}, {"-1.75"}},
      {{{"a1", "4"}, {"c2", "4"}}, "d2", "", {kDTangentNotPositive}, {"0"}},
      {{{"a1", "0.001"}, {"d2", "1000000"}}, "c2", "", {kCNotPositive}, {"-1000000"}},
      {{{"c2", "1e-200"}, {"d2", "1e-200"}}, "a1", "", {kANotPositive}, {"0"}},
      // A tangent no longer than the outside part is refused as such, even
      // when the squares overflow.
      {{{"a1", "1e200"}, {"c2", "1e200"}}, "d2", "", {kDTangentNotPositive}, {""}},
      // Overflow alone: the shared sentence, the field empty.
      {{{"a1", "1e200"}, {"c2", "1"}}, "d2", "", {kTooLarge}, {""}},
      {{{"c2", "1e200"}, {"d2", "1"}}, "a1", "", {kTooLarge}, {""}},
      {{{"a1", "1e200"}, {"d2", "1"}}, "c2", "", {kTooLarge}, {""}},
      // Two missing, or one negative: nothing.
      {{{"c2", "4"}}, "a1", ""},
      {{{"c2", "-4"}, {"d2", "5"}}, "a1", ""},
  });
}

TEST_F(TangentOutsideWindow, ResetsAndPicture) {
  ResetsEmptyTheFields("BevelButton1");
  Picture("tangentoutside");
}

// ------------------------------------------------------------ sagitta

class SagittaWindow : public MeasureWindowTest<circles::sagittawindow, win::sagittawindow> {
 protected:
  void SetUp() override {
    MeasureWindowTest::SetUp();
    fields = {"TextField1", "TextField2", "TextField4"};  // r, l, s
    calculate = "PushButton2";
  }
};

TEST_F(SagittaWindow, SolvesTheSagittaOrTheHalfChord) {
  Run({
      {{{"TextField1", "5"}, {"TextField2", "3"}}, "TextField4", "1 units"},
      {{{"TextField1", "5"}, {"TextField4", "1"}}, "TextField2", "3 units"},
      {{{"TextField1", "5"}, {"TextField2", "5"}}, "TextField4", "5 units"},
      {{{"TextField1", "5"}, {"TextField4", "5"}}, "TextField2", "5 units"},
      {{{"TextField1", "4.1"}, {"TextField2", "2.5"}}, "TextField4", "0.8503846381456155 units"},
      {{{"TextField1", "3.8"}, {"TextField4", "2.9"}}, "TextField2", "3.6918829883949464 units"},
      {{{"TextField1", "5"}, {"TextField2", "0"}, {"TextField4", "10"}}, "TextField2", "0 units"},
      // No arc: a half-chord longer than the radius, a sagitta longer than
      // the diameter, also where the squares would overflow. Nothing shown.
      {{{"TextField1", "5"}, {"TextField2", "6"}, {"TextField4", "0"}}, "TextField4", ""},
      {{{"TextField1", "5"}, {"TextField4", "11"}}, "TextField2", ""},
      {{{"TextField1", "1e200"}, {"TextField2", "1e201"}}, "TextField4", ""},
      // Overflow: the shared sentence, the field empty.
      {{{"TextField1", "1e200"}, {"TextField2", "1"}}, "TextField4", "", {kTooLarge}, {""}},
      {{{"TextField1", "1e200"}, {"TextField4", "1e200"}}, "TextField2", "", {kTooLarge}, {""}},
      // The radius is never solved; all three given, or a negative: nothing.
      {{{"TextField2", "3"}, {"TextField4", "1"}}, "TextField1", ""},
      {{{"TextField1", "5"}, {"TextField2", "3"}, {"TextField4", "1"}}, "TextField4", "1"},
      {{{"TextField1", "5"}, {"TextField2", "-3"}}, "TextField4", ""},
  });
  // A result reads back as given, so a second press changes nothing; but
  // "0 units" reads as missing and is solved again.
  SolveTwice({{"TextField1", "5"}, {"TextField2", "3"}}, "TextField4", "1 units", {});
  SolveTwice({{"TextField1", "5"}, {"TextField4", "10"}}, "TextField2", "0 units", {});
}

// Return presses Calculate (PushButton2); Reset is PushButton1, and it
// disables nothing.
TEST_F(SagittaWindow, ReturnCalculatesAndResetsEmpty) {
  Type("TextField1", "5");
  Type("TextField2", "3");
  window->Field("TextField1").widget()->setFocus();
  PressReturn(*window);
  EXPECT_EQ(Text("TextField4"), "1 units");
  ResetsEmptyTheFields("PushButton1");
  EXPECT_TRUE(window->Ctl<plat::PushButton>("PushButton2").Enabled());
  Picture("sagittawindow");
}

}  // namespace
