// The coordinate windows for distance and midpoint, and the frame that the
// coordinate windows share: one instance per class, the two resets, the menu
// commands and the default button.
#include <QLabel>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculator.h"
#include "platform/menu.h"
#include "shell/shell.h"
#include "tests/harness.h"
#include "topics/coordinate/distance2d.h"
#include "topics/coordinate/distance3d.h"
#include "topics/coordinate/midpoint.h"
#include "topics/coordinate/slope.h"

using namespace testing_support;

namespace {

using Inputs = std::vector<Input>;

// Sets the fields in the order given, so a field named twice ends with its last text; an empty
// list leaves every field as it was.
void TypeAll(plat::Window& window, const Inputs& inputs) {
  for (const auto& [field, text] : inputs) window.Ctl<plat::TextField>(field).SetText(text);
}

// Reads the field's current text through the same lookup by name that TypeAll uses.
std::string TextOf(const plat::Window& window, const std::string& field) {
  return window.Ctl<plat::TextField>(field).Text();
}

// ------------------------------------------------------------------ frame

template <auto accessor>
plat::Window& OpenWindow() {
  // Calls the window accessor given as the template argument. Each instantiation is a plain
  // function with the one signature that FrameCase::open and the too-large cases store, so windows
  // of different classes fit in one table.
  return accessor();
}

// One row per coordinate window drives the shared frame test; the Pictures test also reads these
// rows by index.
struct FrameCase {
  // Used for the scoped trace, and to build the "name.name" lookup that must find nothing once the
  // window is closed.
  const char* className;
  plat::Window& (*open)();
  // Clicked in the second reset round; the first round uses the File menu's Reset instead.
  const char* resetButton;
  std::vector<std::string> fields;  // every text field, all emptied by both resets
  const char* defaultButton;        // nullptr: Return presses nothing
  const char* resultField;          // what Return with empty inputs writes, where
  // Compared exactly, so "" for midpoint means Return must leave xm empty after the reset.
  const char* resultText;
};

// Order matters, because Pictures pairs shown[i] with kFrames[i]. Midpoint has no default button,
// so its Return writes nothing. Slope with empty points gives "Undefined" rather than a number.
const FrameCase kFrames[] = {
    {"distance2d", &OpenWindow<win::distance2d>, "BevelButton1",
     {"EditField1", "EditField2", "EditField3", "EditField4", "EditField5"}, "PushButton1", "EditField5", "0 units"},
    {"distance3d", &OpenWindow<win::distance3d>, "BevelButton1",
     {"EditField1", "EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7"},
     "PushButton1", "EditField7", "0 units"},
    {"midpoint", &OpenWindow<win::midpoint>, "BevelButton1", {"x1", "x2", "y1", "y2", "xm", "ym"}, nullptr, "xm", ""},
    {"slope", &OpenWindow<win::slope>, "BevelButton1",
     {"x1", "x2", "y2", "y1", "EditField1", "EditField2", "negpos"}, "PushButton1", "EditField1", "Undefined"},
};

class CoordinateFrame : public OrvaneTest {
 protected:
  // Every test of this fixture begins with the application started; the frame test restarts it
  // between windows to return to this state.
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }
};

TEST_F(CoordinateFrame, EachWindowIsOneInstanceWithTheFrameBehaviour) {
  for (const FrameCase& c : kFrames) {
    SCOPED_TRACE(c.className);
    // The address is kept so that a second call can be compared against it.
    plat::Window* window = &c.open();
    window->Show();
    ProcessEvents();
    // The same address means the accessor hands back the existing window rather than building
    // another.
    EXPECT_EQ(&c.open(), window) << "asking again gives the same window";

    // Both resets empty every field; the menu's acts on the frontmost window.
    for (int round = 0; round < 2; ++round) {
      // Every field gets "7" first, so an empty field afterwards can only come from the reset.
      for (const std::string& field : c.fields) window->Ctl<plat::TextField>(field).SetText("7");
      // Round 0 resets through the menu command aimed at this window; round 1 uses the window's
      // own reset button.
      if (round == 0)
        EXPECT_TRUE(Choose("FileReset", window));
      else
        ClickControl(*window, c.resetButton);
      for (const std::string& field : c.fields) EXPECT_EQ(TextOf(*window, field), "") << field << " round " << round;
    }

    // Menu enabling is updated here, so the three Enabled checks see the state for the frontmost
    // window just tested.
    plat::PrepareMenus();
    EXPECT_EQ(plat::FrontmostWindow(), window);
    EXPECT_TRUE(shell::closewindow().Enabled());
    EXPECT_TRUE(shell::FileReset().Enabled());
    EXPECT_TRUE(shell::aboutbox().Enabled());

    // Return presses the default button, if there is one.
    plat::PushButton* button = window->DefaultButton();
    // A null default button is compared as the empty name, which matches a nullptr defaultButton
    // in the table.
    EXPECT_EQ(button ? button->Name() : std::string(), c.defaultButton ? c.defaultButton : "");
    // The focus sits in a text field, so Return arrives as it would while typing.
    window->Ctl<plat::TextField>(c.fields.front()).widget()->setFocus();
    PressReturn(*window);
    EXPECT_EQ(TextOf(*window, c.resultField), c.resultText);
    // Return with every field empty must compute without showing any message.
    EXPECT_TRUE(messages->texts().empty());

    // About leaves the window open; Close ends it, and the next one is empty.
    EXPECT_TRUE(Choose("aboutbox", window));
    // The window is still found by its qualified name after the About box, so About did not close
    // it.
    EXPECT_EQ(plat::FindImplicit(window->QualifiedName()), window);
    // A "7" left before closing lets the later check tell a fresh window from this one.
    window->Ctl<plat::TextField>(c.fields.front()).SetText("7");
    EXPECT_TRUE(Choose("closewindow", window));
    ProcessEvents();
    // Closing removes the window, so the lookup by "class.class" finds nothing.
    EXPECT_EQ(plat::FindImplicit(std::string(c.className) + "." + c.className), nullptr);
    window = &c.open();
    window->Show();
    for (const std::string& field : c.fields) EXPECT_EQ(TextOf(*window, field), "") << field;
    // Closing all windows and restarting the application puts the next row back where SetUp left
    // the first.
    plat::CloseAllWindows();
    StartApplication();
  }
}

TEST_F(CoordinateFrame, Pictures) {
  // Ordered as kFrames, since the loop indexes both lists with the same i.
  const std::vector<std::pair<const char*, Inputs>> shown = {
      {"distance2d", {{"EditField1", "1.5"}, {"EditField2", "-0.5"}, {"EditField3", "2.3"}, {"EditField4", "2.8"}}},
      {"distance3d",
       {{"EditField1", "-0.9"}, {"EditField2", "3.1"}, {"EditField3", "1.2"}, {"EditField4", "-2.7"},
        {"EditField5", "0.2"}, {"EditField6", "-3.7"}}},
      {"midpoint", {{"x1", "2"}, {"y1", "4"}, {"x2", "6"}, {"y2", "8"}}},
      {"slope", {{"x1", "0"}, {"y1", "0"}, {"x2", "4"}, {"y2", "-4"}}},
  };
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(kFrames[i].className);
    plat::Window& window = kFrames[i].open();
    window.Show();
    ProcessEvents();
    TypeAll(window, shown[i].second);
    // For midpoint, PushButton1 is the button that writes xm and ym.
    window.Ctl<plat::PushButton>("PushButton1").Push();
    SavePicture(window, kFrames[i].className);
    // Each reported hit-test problem becomes a separate non-fatal failure, so all of them show in
    // one run.
    for (const std::string& problem : window.HitTestProblems()) ADD_FAILURE() << problem;
  }
}

// ------------------------------------------------------------------ distances

struct DistanceCase {
  Inputs inputs;
  const char* result;
};

class Distance2D : public OpenCalculatorTest<coordinate::distance2d, win::distance2d> {};
class Distance3D : public OpenCalculatorTest<coordinate::distance3d, win::distance3d> {};

// Squares are products added in order and the root is of the plain sum, so
// these texts differ in their last digits from a rescaled hypotenuse.
TEST_F(Distance2D, WritesTheDistanceInUnits) {
  // Blank fields count as zero: no input gives "0 units", and a lone 3 gives 3 units. With 3 and
  // 4, the root of 9 + 16 = 25 is 5. The last two rows swap the points and must give the same
  // text.
  const DistanceCase cases[] = {
      {{}, "0 units"},
      {{{"EditField3", "3"}, {"EditField4", "4"}}, "5 units"},
      {{{"EditField1", "3"}, {"EditField2", "4"}}, "5 units"},
      {{{"EditField1", "-3"}, {"EditField2", "-4"}, {"EditField3", "0"}, {"EditField4", "0"}}, "5 units"},
      {{{"EditField1", "3"}}, "3 units"},
      {{{"EditField1", "1.5"}, {"EditField2", "-0.5"}, {"EditField3", "2.3"}, {"EditField4", "2.8"}},
       "3.3955853692699285 units"},
      {{{"EditField1", "2.3"}, {"EditField2", "2.8"}, {"EditField3", "1.5"}, {"EditField4", "-0.5"}},
       "3.3955853692699285 units"},
  };
  for (const DistanceCase& c : cases) {
    SCOPED_TRACE(c.result);
    Reopen();
    TypeAll(*window, c.inputs);
    // The result field holds "old" first, so the check proves Calculate replaced it.
    Type("EditField5", "old");
    Calculate();
    EXPECT_EQ(Text("EditField5"), c.result);
    EXPECT_TRUE(messages->texts().empty());
  }
}

TEST_F(Distance3D, WritesTheDistanceInUnits) {
  // Read as the points (1, 2, 3) and (4, 6, 15), the second row has differences 3, 4 and 12. Their
  // squares sum to 169, whose root is 13.
  const DistanceCase cases[] = {
      {{}, "0 units"},
      {{{"EditField1", "1"}, {"EditField2", "2"}, {"EditField3", "3"}, {"EditField4", "4"}, {"EditField5", "6"},
        {"EditField6", "15"}},
       "13 units"},
      {{{"EditField1", "-0.9"}, {"EditField2", "3.1"}, {"EditField3", "1.2"}, {"EditField4", "-2.7"},
        {"EditField5", "0.2"}, {"EditField6", "-3.7"}},
       "5.971599450733447 units"},
      // Differences whose squares are below the smallest double give 0.
      {{{"EditField4", "1e-162"}, {"EditField5", "-1e-162"}, {"EditField6", "1e-162"}}, "0 units"},
  };
  for (const DistanceCase& c : cases) {
    SCOPED_TRACE(c.result);
    Reopen();
    TypeAll(*window, c.inputs);
    Type("EditField7", "old");
    Calculate();
    EXPECT_EQ(Text("EditField7"), c.result);
    EXPECT_TRUE(messages->texts().empty());
  }
}

// A distance too large for a double leaves the result empty and says why,
// once; the inputs keep their texts.
TEST_F(CoordinateFrame, DistancesTooLargeForADoubleAreNotShown) {
  // Each row carries its own opener because the rows mix the 2D and 3D windows.
  struct Case {
    plat::Window& (*open)();
    Inputs inputs;
    const char* result;
  };
  // (1e200)^2 is 1e400, past the largest double near 1.8e308. The points -1e308 and 1e308 differ
  // by 2e308, which is already past it. In 3D, three squares of 1e154 each fit at 1e308, but their
  // sum of 3e308 does not.
  const Case cases[] = {
      {&OpenWindow<win::distance2d>, {{"EditField3", "1e200"}}, "EditField5"},
      {&OpenWindow<win::distance2d>, {{"EditField1", "-1e308"}, {"EditField3", "1e308"}}, "EditField5"},
      {&OpenWindow<win::distance3d>, {{"EditField6", "1e155"}}, "EditField7"},
      {&OpenWindow<win::distance3d>, {{"EditField4", "1e154"}, {"EditField5", "1e154"}, {"EditField6", "1e154"}},
       "EditField7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs.back().first + " " + c.inputs.back().second);
    plat::Window& window = c.open();
    window.Show();
    // A first Calculate on empty inputs puts "0 units" in the result, so the later empty result
    // can only come from the refusal.
    window.Ctl<plat::PushButton>("PushButton1").Push();
    ASSERT_EQ(TextOf(window, c.result), "0 units");
    TypeAll(window, c.inputs);
    window.Ctl<plat::PushButton>("PushButton1").Push();
    EXPECT_EQ(TextOf(window, c.result), "");
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    for (const auto& [field, text] : c.inputs) EXPECT_EQ(TextOf(window, field), text);
    // Messages and windows are cleared per row, so each row's single-message check and its fresh
    // window do not depend on the row before.
    messages->clear();
    plat::CloseAllWindows();
  }
}

// ------------------------------------------------------------------ midpoint

class Midpoint : public OpenCalculatorTest<coordinate::midpoint, win::midpoint> {};

TEST_F(Midpoint, EachButtonWritesItsPointAndLeavesTheOthers) {
  struct Case {
    const char* button;
    Inputs inputs;
    const char* x;  // the button's two fields
    const char* y;
    const char* xText;
    const char* yText;
  };
  // (2, 4) and (6, 8) give ((2 + 6) / 2, (4 + 8) / 2) = (4, 6). From midpoint (4, 6) and (6, 8),
  // PushButton2 gives (2 x 4 - 6, 2 x 6 - 8) = (2, 4). With blanks as zero, x2 = 3 alone gives xm
  // = 1.5.
  const Case cases[] = {
      {"PushButton1", {}, "xm", "ym", "0", "0"},
      {"PushButton2", {}, "x1", "y1", "0", "0"},
      {"PushButton3", {}, "x2", "y2", "0", "0"},
      {"PushButton1", {{"x1", "2"}, {"y1", "4"}, {"x2", "6"}, {"y2", "8"}}, "xm", "ym", "4", "6"},
      {"PushButton2", {{"xm", "4"}, {"ym", "6"}, {"x2", "6"}, {"y2", "8"}}, "x1", "y1", "2", "4"},
      {"PushButton3", {{"xm", "4"}, {"ym", "6"}, {"x1", "2"}, {"y1", "4"}}, "x2", "y2", "6", "8"},
      {"PushButton1", {{"x2", "3"}, {"y2", "-5"}}, "xm", "ym", "1.5", "-2.5"},
      {"PushButton2", {{"xm", "3"}, {"ym", "-1"}}, "x1", "y1", "6", "-2"},
      {"PushButton3", {{"xm", "2.5"}, {"ym", "-7"}}, "x2", "y2", "5", "-14"},
      {"PushButton1", {{"x1", "-1.5"}, {"y1", "2"}, {"x2", "2.5"}, {"y2", "-3"}}, "xm", "ym", "0.5", "-0.5"},
      // 2 x xm - x2, not xm + (xm - x2), which gives 15.940000000000001.
      {"PushButton2", {{"xm", "7.55"}, {"x2", "-0.84"}}, "x1", "y1", "15.94", "0"},
      // Sum first, then halved: not x1/2 + x2/2.
      {"PushButton1", {{"x1", "1e308"}, {"x2", "-1e308"}}, "xm", "ym", "0", "0"},
  };
  // This order is also the order of the before snapshot, which the final loop indexes by position.
  const char* const all[] = {"x1", "y1", "x2", "y2", "xm", "ym"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " -> " + c.xText + ", " + c.yText);
    Reopen();
    // Whatever the written fields held is replaced; the others stay.
    for (const char* field : all) Type(field, "99");
    for (const char* field : all) {
      bool typed = false;
      // A field counts as typed if any input of the row names it.
      for (const auto& input : c.inputs) typed = typed || input.first == field;
      // Fields neither typed nor written are emptied, so they enter the calculation as zeros and
      // must still be empty afterwards.
      if (!typed && field != std::string(c.x) && field != std::string(c.y)) Type(field, "");
    }
    TypeAll(*window, c.inputs);
    // The snapshot is taken after typing and before the click, through an immediately invoked
    // lambda so before can be const.
    const std::vector<std::string> before = [&] {
      std::vector<std::string> texts;
      for (const char* field : all) texts.push_back(Text(field));
      return texts;
    }();
    ClickControl(*window, c.button);
    EXPECT_EQ(Text(c.x), c.xText);
    EXPECT_EQ(Text(c.y), c.yText);
    // Every field other than the button's two must read exactly as in the snapshot.
    for (size_t i = 0; i < std::size(all); ++i)
      if (all[i] != std::string(c.x) && all[i] != std::string(c.y)) {
        EXPECT_EQ(Text(all[i]), before[i]) << all[i];
      }
    EXPECT_TRUE(messages->texts().empty());
  }
}

// A point a double cannot hold: both fields of the button are emptied, so an
// older text cannot pass for the answer, and the window says why once.
TEST_F(Midpoint, APointTooLargeForADoubleEmptiesBothItsFields) {
  struct Case {
    const char* button;
    Inputs inputs;
    const char* x;
    const char* y;
  };
  // 1e308 + 1e308 overflows before halving. 2 x 1e308 already overflows for PushButton2, and 2 x
  // -1e308 does for PushButton3. The first row's y part alone would fit, yet ym is still emptied.
  const Case cases[] = {
      {"PushButton1", {{"x1", "1e308"}, {"x2", "1e308"}, {"y1", "1"}}, "xm", "ym"},
      {"PushButton2", {{"xm", "1e308"}, {"x2", "-1e308"}}, "x1", "y1"},
      {"PushButton3", {{"ym", "-1e308"}, {"y1", "1e308"}}, "x2", "y2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Reopen();
    // "5" and "6" stand in the button's fields so that the emptying is visible.
    Type(c.x, "5");
    Type(c.y, "6");
    TypeAll(*window, c.inputs);
    window->Ctl<plat::PushButton>(c.button).Push();
    EXPECT_EQ(Text(c.x), "");
    EXPECT_EQ(Text(c.y), "");
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    // Cleared so the next row's single-message check starts from no messages.
    messages->clear();
  }
}

TEST_F(Midpoint, ResetLeavesEveryButtonEnabledAndTheInstructionsShowWhole) {
  for (const char* field : {"x1", "y1", "x2", "y2", "xm", "ym"}) Type(field, "3");
  // BevelButton1 is the reset button, as in the frame table.
  ClickControl(*window, "BevelButton1");
  for (const char* button : {"PushButton1", "PushButton2", "PushButton3"})
    EXPECT_TRUE(window->Ctl<plat::PushButton>(button).Enabled()) << button;

  // Two lines of instructions, wrapped inside their box without being cut.
  plat::Label& instructions = window->Ctl<plat::Label>("StaticText13");
  // The \r inside the text separates the two lines of instructions.
  EXPECT_EQ(instructions.Text(),
            "Fill in two of the coordinates.\rTo find the missing coordinate, click on the appropriate button.  "
            "Blank fields will be treated as zeros.");
  QLabel* label = instructions.label();
  EXPECT_EQ(label->geometry(), QRect(13, 8, 180, 93));
  // The height the wrapped text needs at the box's width of 180 must fit within the box's 93, else
  // the last line would be cut.
  EXPECT_LE(label->heightForWidth(180), 93);
}

}  // namespace
