// The circle-angle windows (inscribed angle, chords crossing inside, secants
// from an outside point) run their steps in order on every press, each step
// reading the fields afresh, so one press can bring two boxes; and the
// arc-length window computes the arc and its sector with the pi choice and
// exports the area.
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/tracker.h"
#include "tests/harness.h"
#include "tests/measure_window_test.h"
#include "topics/circles/arclengthwin.h"
#include "topics/circles/inscribed1.h"
#include "topics/circles/inside.h"
#include "topics/circles/outsidesecants.h"

using namespace testing_support;

namespace {

const char* const kTooLarge = calc::kTooLarge;

// ------------------------------------------------------------ inscribed angle

class InscribedWindow : public MeasureWindowTest<circles::inscribed1, win::inscribed1> {
 protected:
  void SetUp() override {
    MeasureWindowTest::SetUp();
    fields = {"inscribedangle", "inscribedarc"};
  }
};

const char* const kBothGiven = "There should be one missing variable";
const char* const kArc360 = "This value for the arc angle cannot exceed 360 degrees.";

TEST_F(InscribedWindow, SolvesTheArcOrTheAngleAndWarnsFrom360) {
  Run({
      {{{"inscribedangle", "37.5"}}, "inscribedarc", "75"},
      {{{"inscribedarc", "250"}}, "inscribedangle", "125"},
      {{{"inscribedangle", "179"}, {"inscribedarc", "0"}}, "inscribedarc", "358"},
      // 360 or more is a warning: the arc stays, the angle is computed from it.
      {{{"inscribedangle", "180"}}, "inscribedarc", "360", {kArc360}, {"360"}},
      {{{"inscribedarc", "360"}}, "inscribedangle", "180", {kArc360}, {""}},
      {{{"inscribedangle", "30"}, {"inscribedarc", "400"}}, "inscribedarc", "400", {kBothGiven, kArc360},
       {"400", "400"}},
      {{{"inscribedangle", "-10"}, {"inscribedarc", "-20"}}, "inscribedarc", "-20",
       {"You have not provided enough information."}, {"-20"}},
      {{{"inscribedangle", "-10"}, {"inscribedarc", "400"}}, "inscribedarc", "400", {kArc360}, {"400"}},
      // Nothing to do: no box, no change.
      {{{"inscribedangle", "0"}, {"inscribedarc", "0"}}, "inscribedarc", "0"},
      {{{"inscribedangle", "-10"}}, "inscribedarc", ""},
      {{{"inscribedangle", "30"}, {"inscribedarc", "-20"}}, "inscribedarc", "-20"},
      // Twice the angle beyond a double: never written, and the empty arc
      // then brings no 360 warning.
      {{{"inscribedangle", "1e308"}}, "inscribedarc", "", {kTooLarge}, {""}},
  });
  SolveTwice({{"inscribedangle", "30"}}, "inscribedarc", "60", {kBothGiven});
}

TEST_F(InscribedWindow, ResetsAndPicture) {
  ResetsEmptyTheFields("BevelButton1");
  LookAt("inscribed1");
}

// ------------------------------------------------------------ chords inside

class InsideWindow : public MeasureWindowTest<circles::inside, win::inside> {
 protected:
  void SetUp() override {
    MeasureWindowTest::SetUp();
    fields = {"arc1", "arc2", "angle"};
  }
};

const char* const kInsideSum = "The sum of the values entered cannot be less than zero or  exceed 360 degrees.";
const char* const kInsideArc = "This will make the sum of the arcs either less than zero or exceed 360 degrees.";

// Angle = (Arc1 + Arc2) / 2; a refused value never shows, as its box comes
// before it would be written.
TEST_F(InsideWindow, SolvesEachMeasureAndRefusesOutOfRange) {
  Run({
      {{{"arc1", "70"}, {"arc2", "130"}}, "angle", "100"},
      {{{"arc1", "0.7"}, {"angle", "0.45"}}, "arc2", "0.20000000000000007"},
      {{{"arc2", "30"}, {"angle", "20"}}, "arc1", "10"},
      {{{"arc1", "200"}, {"arc2", "159"}}, "angle", "179.5"},
      {{{"arc1", "200"}, {"arc2", "160"}}, "angle", "", {kInsideSum}, {""}},
      // Only the computed arc is held against 0 and 360.
      {{{"arc1", "100"}, {"angle", "200"}}, "arc2", "300"},
      {{{"arc1", "40"}, {"angle", "200"}}, "arc2", "", {kInsideArc}, {""}},
      {{{"arc1", "100"}, {"angle", "50"}}, "arc2", "", {kInsideArc}, {""}},
      {{{"arc2", "50"}, {"angle", "20"}, {"arc1", "0"}}, "arc1", "", {kInsideArc}, {""}},
      // Nothing to do: no box, no change.
      {{{"arc1", "-20"}, {"arc2", "100"}}, "angle", ""},
      {{{"arc1", "50"}}, "angle", ""},
      // Twice an angle beyond a double: the shared sentence for the range one.
      {{{"arc1", "1"}, {"angle", "1e308"}}, "arc2", "", {kTooLarge}, {""}},
      {{{"arc2", "1"}, {"angle", "1e308"}}, "arc1", "", {kTooLarge}, {""}},
      // Arcs whose sum overflows are refused by the sum test alone.
      {{{"arc1", "1e308"}, {"arc2", "1e308"}}, "angle", "", {kInsideSum}, {""}},
  });
  SolveTwice({{"arc1", "70"}, {"arc2", "130"}}, "angle", "100", {"There should be one missing value"});
}

TEST_F(InsideWindow, ResetsAndPicture) {
  ResetsEmptyTheFields("BevelButton1");
  LookAt("inside");
}

// ------------------------------------------------------------ secants outside

class OutsideSecantsWindow : public MeasureWindowTest<circles::outsidesecants, win::outsidesecants> {
 protected:
  void SetUp() override {
    MeasureWindowTest::SetUp();
    fields = {"arc1", "arc2", "angle"};  // near arc, far arc, angle
  }
};

const char* const kOutsideSum = "The sum of the two arcs must cannot be greater than or equal to 360 degrees.";
const char* const kOutsideArc =
    "This will cause either cause the arc to be less than zero or  the sum of the arcs to exceed 360 degrees.";
const char* const kImpossible = "This scenario would be impossible.";

// angle = (far - near) / 2. A refused value stands in its field while its
// box is up; the order test of the arcs ends every press.
TEST_F(OutsideSecantsWindow, SolvesEachMeasureRefusesAndComparesTheArcs) {
  Run({
      {{{"arc1", "30"}, {"arc2", "110"}}, "angle", "40"},
      {{{"arc1", "60"}, {"angle", "25"}}, "arc2", "110"},
      {{{"arc2", "190"}, {"angle", "45"}}, "arc1", "100"},
      {{{"arc1", "50"}, {"arc2", "50"}}, "angle", "0"},
      {{{"arc1", "100"}, {"arc2", "40"}}, "angle", "-30", {kImpossible}, {"-30"}},
      {{{"arc1", "100"}, {"arc2", "260"}}, "angle", "", {kOutsideSum}, {"80"}},
      {{{"arc1", "300"}, {"arc2", "100"}}, "angle", "", {kOutsideSum, kImpossible}, {"-100", ""}},
      {{{"arc1", "150"}, {"angle", "30"}}, "arc2", "", {kOutsideArc, kImpossible}, {"210", ""}},
      // The near arc comes out as -0, written "0", and is refused.
      {{{"arc2", "100"}, {"angle", "50"}}, "arc1", "", {kOutsideArc}, {"0"}},
      {{{"arc2", "100"}, {"angle", "60"}}, "arc1", "", {kOutsideArc}, {"-20"}},
      {{{"arc2", "300"}, {"angle", "20"}}, "arc1", "", {kOutsideArc}, {"260"}},
      {{{"arc1", "100"}, {"arc2", "40"}, {"angle", "5"}}, "angle", "5",
       {"There should be one missing value", kImpossible}, {"5", "5"}},
      {{{"arc1", "50"}, {"angle", "-10"}}, "arc2", "", {kImpossible}, {""}},
      {{{"angle", "20"}}, "arc2", ""},
      // Twice an angle beyond a double: the shared sentence, nothing
      // written, and the order test as after any press.
      {{{"arc1", "1"}, {"angle", "1e308"}}, "arc2", "", {kTooLarge, kImpossible}, {"", ""}},
      {{{"arc2", "1"}, {"angle", "1e308"}}, "arc1", "", {kTooLarge}, {""}},
  });
  SolveTwice({{"arc1", "30"}, {"arc2", "110"}}, "angle", "40", {"There should be one missing value"});
}

TEST_F(OutsideSecantsWindow, ResetsAndPicture) {
  ResetsEmptyTheFields("BevelButton1");
  LookAt("outsidesecants");
}

// ------------------------------------------------------------ arc length

class ArcLengthWindow : public OpenCalculatorTest<circles::arclengthwin, win::arclengthwin> {
 protected:
  void CalculateWith(const std::string& radius, const std::string& angle, PiBox pi = PiBox::None) {
    TypeAndCalculate(*window, {{"radiusmeasure", radius}, {"arcanglemeasure", angle}}, pi);
  }
};

const char* const kAbove360 = "The degree of the Arc Angle cannot exceed 360";

TEST_F(ArcLengthWindow, ComputesArcAndSectorWithEachPi) {
  struct Case {
    PiBox pi;
    const char* radius;
    const char* angle;
    const char* length;
    const char* area;
  };
  const Case cases[] = {
      {PiBox::None, "0.3", "30", "0.15707963265059513 units", "0.023561944897589268 square units"},
      {PiBox::Use314, "0.3", "30", "0.157 units", "0.023549999999999998 square units"},
      {PiBox::Use227, "0.3", "30", "0.1571428571428571 units", "0.023571428571428566 square units"},
      {PiBox::Use227, "7", "360", "44 units", "154 square units"},  // exactly 360: no warning
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.radius) + ", " + c.angle);
    Reopen();
    messages->clear();
    CalculateWith(c.radius, c.angle, c.pi);
    EXPECT_EQ(Text("arclengthef"), c.length);
    EXPECT_EQ(Text("EditField1"), c.area);
    EXPECT_TRUE(ExportEnabled());
    EXPECT_TRUE(messages->texts().empty());
  }

  // Ticking "Use 22/7" after "Use 3.14" clears it; clearing it leaves the
  // stored pi.
  Reopen();
  TickPi(*window, PiBox::Use314);
  TickPi(*window, PiBox::Use227);
  EXPECT_FALSE(Checked("CheckBox1"));
  TickPi(*window, PiBox::Use227);
  CalculateWith("0.3", "30");
  EXPECT_EQ(Text("arclengthef"), "0.15707963265059513 units");
}

// Above 360 the box warns and the results are written all the same; a
// missing, zero or negative measure writes nothing and says nothing; numbers
// too large for a double write nothing and say so. Each ends with the export
// button following the area field.
TEST_F(ArcLengthWindow, WarnsAbove360AndRefusesQuietly) {
  messages->LookAt([this] { return Text("arclengthef"); });
  CalculateWith("1", "400");
  EXPECT_EQ(messages->texts(), std::vector<std::string>{kAbove360});
  EXPECT_EQ(messages->looks(), std::vector<std::string>{""});  // emptied before the box
  EXPECT_EQ(Text("arclengthef"), "6.981317006693117 units");
  EXPECT_TRUE(ExportEnabled());

  struct Case {
    const char* radius;
    const char* angle;
  };
  for (const Case& c : {Case{"3", ""}, Case{"3", "0"}, Case{"3", "-500"}, Case{"", "90"}, Case{"-3", "90"}}) {
    SCOPED_TRACE(std::string(c.radius) + ", " + c.angle);
    CalculateWith("2", "90");
    messages->clear();
    CalculateWith(c.radius, c.angle);
    EXPECT_TRUE(messages->texts().empty());
    EXPECT_EQ(Text("arclengthef"), "");
    EXPECT_EQ(Text("EditField1"), "");
    EXPECT_FALSE(ExportEnabled());
  }

  CalculateWith("2", "90");
  messages->clear();
  CalculateWith("1e160", "90");
  EXPECT_EQ(messages->texts(), std::vector<std::string>{kTooLarge});
  EXPECT_EQ(Text("arclengthef"), "");
  EXPECT_EQ(Text("EditField1"), "");
  EXPECT_FALSE(ExportEnabled());
}

// The export appends the displayed area as a row "Arc Sector" and adds it to
// the area total; the File-menu Reset leaves the button enabled, the Reset
// button disables it.
TEST_F(ArcLengthWindow, ExportsTheDisplayedArea) {
  CalculateWith("0.3", "30", PiBox::Use314);
  ClickControl(*window, "PushButton2");
  ClickControl(*window, "PushButton2");
  calc::tracker* data = &win::tracker();
  ASSERT_EQ(data->ListBox2().ListCount(), 2);
  EXPECT_EQ(data->ListBox2().Cell(1, 0), "Arc Sector");
  EXPECT_EQ(data->ListBox2().Cell(1, 1), "0.023549999999999998");
  EXPECT_EQ(data->EditField4().Text(), "0.047099999999999996");
  EXPECT_EQ(data->ListBox1().ListCount(), 0);

  // A total typed by the user is added to.
  data->EditField4().SetText("10");
  ClickControl(*window, "PushButton2");
  EXPECT_EQ(data->EditField4().Text(), "10.02355");

  // After File > Reset the button stays enabled and exports 0.
  EXPECT_TRUE(Choose("FileReset", window));
  for (const char* field : {"arcanglemeasure", "radiusmeasure", "arclengthef", "EditField1"})
    EXPECT_EQ(Text(field), "") << field;
  EXPECT_TRUE(Checked("CheckBox1"));
  ASSERT_TRUE(ExportEnabled());
  ClickControl(*window, "PushButton2");
  EXPECT_EQ(data->ListBox2().Cell(3, 1), "0");
  EXPECT_EQ(data->EditField4().Text(), "10.02355");

  // A closed Export Data window starts afresh.
  data->Close();
  ProcessEvents();
  CalculateWith("7", "360", PiBox::Use227);
  ClickControl(*window, "PushButton2");
  data = &win::tracker();
  ASSERT_EQ(data->ListBox2().ListCount(), 1);
  EXPECT_EQ(data->EditField4().Text(), "154");

  // The Reset button empties the four fields and disables the export.
  ClickControl(*window, "BevelButton1");
  for (const char* field : {"arcanglemeasure", "radiusmeasure", "arclengthef", "EditField1"})
    EXPECT_EQ(Text(field), "") << field;
  EXPECT_FALSE(ExportEnabled());
  EXPECT_TRUE(Checked("checkbox2"));
  EXPECT_TRUE(messages->texts().empty());
}

TEST_F(ArcLengthWindow, ReturnCalculatesAndPicture) {
  Type("radiusmeasure", "10");
  Type("arcanglemeasure", "90");
  window->Field("radiusmeasure").widget()->setFocus();
  PressReturn(*window);
  EXPECT_EQ(Text("EditField1"), "78.53981632529756 square units");
  SavePicture(*window, "arclengthwin");
  for (const std::string& problem : window->HitTestProblems()) ADD_FAILURE() << problem;
}

}  // namespace
