// The rotation window: the rotated point and the four steps of a rotation
// about a centre, the steps left alone by a rotation about the origin, the
// two resets, numbers too large for a double, the disclosure toggle, the
// keyboard and the menu commands.
#include <QLineEdit>
#include <QPalette>
#include <array>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "shell/shell.h"
#include "tests/harness.h"
#include "topics/coordinate/rotation.h"

using namespace testing_support;

namespace {

// The step fields in the order of the procedure, then the two result fields.
const std::array<const char*, 10> kWritten = {"hor1",       "ver1",       "EditField1", "EditField2", "EditField3",
                                              "EditField4", "EditField5", "EditField6", "xprime",     "yprime"};
const std::array<const char*, 7> kResetFields = {"x", "xprime", "y", "yprime", "degree", "centerx", "centery"};

class RotationWindow : public OpenCalculatorTest<coordinate::rotation, win::rotation> {
 protected:
  void Rotate(const std::string& x, const std::string& y, const std::string& degree, const std::string& cx,
              const std::string& cy) {
    TypeAndCalculate(*rotation, {{"x", x}, {"y", y}, {"degree", degree}, {"centerx", cx}, {"centery", cy}});
  }

  std::vector<std::string> Texts(const char* const* begin, const char* const* end) const {
    std::vector<std::string> texts;
    for (auto it = begin; it != end; ++it) texts.push_back(Text(*it));
    return texts;
  }
  std::vector<std::string> Written() const { return Texts(kWritten.begin(), kWritten.end()); }
  std::vector<std::string> Steps() const { return Texts(kWritten.begin(), kWritten.begin() + 8); }

  coordinate::rotation*& rotation = window;
};

// The texts were worked out apart from the program with t = a x 0.01745329251673279
// (the stored pi over 180), unfused products and no reduction of the angle.
// Each centre case lists Step One to Step Four, then x' and y'; an origin case
// leaves the steps of a fresh window empty.
TEST_F(RotationWindow, RotateWritesTheRotatedPointAndTheSteps) {
  struct Case {
    std::array<const char*, 5> inputs;  // x, y, degree, centre x, centre y
    std::array<const char*, 10> texts;
  };
  const Case cases[] = {
      // The stored pi leaves a residue where a true right angle gives 0.
      {{"1", "0", "90", "", ""}, {"", "", "", "", "", "", "", "", "2.8894537335365363e-10", "1"}},
      {{"1", "0", "-90", "", ""}, {"", "", "", "", "", "", "", "", "2.8894537335365363e-10", "-1"}},
      {{"3", "4", "0", "0", "0"}, {"", "", "", "", "", "", "", "", "3", "4"}},
      {{"", "", "", "", ""}, {"", "", "", "", "", "", "", "", "0", "0"}},
      // 450 degrees is not taken as 90 ("-1.9999999997110547", "1.0000000005778908").
      {{"1", "2", "450", "", ""}, {"", "", "", "", "", "", "", "", "-1.9999999985552728", "1.0000000028894547"}},
      {{"2", "1", "90", "1", "1"},
       {"-1", "-1", "1", "0", "2.8894537335365363e-10", "1", "1.0000000002889453", "2", "1.0000000002889453", "2"}},
      // a x pi / 180 in place of the stored factor gives x' "6.65685424990101".
      {{"7", "2", "45", "1", "4"},
       {"-1", "-4", "6", "-2", "5.656854249901011", "2.828427123928929", "6.656854249901011", "6.828427123928929",
        "6.656854249901011", "6.828427123928929"}},
      // A fused multiply-add gives x' "-4.062177827172191" or y' "-3.7679491897103445".
      {{"5", "5", "120", "3", "-2"},
       {"-3", "2", "2", "7", "-7.0621778271721904", "-1.7679491897103448", "-4.0621778271721904",
        "-3.767949189710345", "-4.0621778271721904", "-3.767949189710345"}},
      // One centre coordinate of 0 is a centre all the same; -0 is written "0".
      {{"2", "1", "90", "0", "5"},
       {"0", "-5", "2", "-4", "4.000000000577891", "1.9999999988442185", "4.000000000577891", "6.999999998844219",
        "4.000000000577891", "6.999999998844219"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("(") + c.inputs[0] + ", " + c.inputs[1] + ") by " + c.inputs[2] + " about (" +
                 c.inputs[3] + ", " + c.inputs[4] + ")");
    Reopen();
    Rotate(c.inputs[0], c.inputs[1], c.inputs[2], c.inputs[3], c.inputs[4]);
    EXPECT_EQ(Written(), std::vector<std::string>(c.texts.begin(), c.texts.end()));
    EXPECT_TRUE(messages->texts().empty());
    // The inputs keep what was typed.
    EXPECT_EQ(Text("degree"), c.inputs[2]);
  }
}

// A rotation about the origin leaves the steps of an earlier rotation about a
// centre, and what the user typed into them. Neither reset empties them, nor
// changes the height.
TEST_F(RotationWindow, StepsOutliveOriginRotationsAndBothResets) {
  Rotate("2", "1", "90", "1", "1");
  const std::vector<std::string> steps = Steps();
  ASSERT_EQ(steps[6], "1.0000000002889453");
  Type("EditField3", "typed by hand");
  std::vector<std::string> expected = steps;
  expected[4] = "typed by hand";

  Rotate("3", "4", "0", "0", "0");
  EXPECT_EQ(Text("xprime"), "3");
  EXPECT_EQ(Text("yprime"), "4");
  EXPECT_EQ(Steps(), expected);

  ClickControl(*rotation, "DisclosureTriangle1");
  for (const char* how : {"Reset button", "File > Reset"}) {
    SCOPED_TRACE(how);
    Rotate("2", "1", "90", "0", "0");
    if (std::string(how) == "Reset button")
      ClickControl(*rotation, "BevelButton1");
    else
      EXPECT_TRUE(Choose("FileReset", rotation));
    for (const char* field : kResetFields) EXPECT_EQ(Text(field), "") << field;
    EXPECT_EQ(Steps(), expected);
    EXPECT_EQ(rotation->ContentHeight(), 332);
  }
  EXPECT_TRUE(messages->texts().empty());
}

// A value beyond the largest double is written nowhere: every field of that
// press is empty, also the steps of an earlier press, and the shared sentence
// shows once.
TEST_F(RotationWindow, ResultsTooLargeForADoubleAreNotShown) {
  struct Case {
    const char* cx;
    const char* cy;
    size_t emptied;  // fields of the press, counted from the end of kWritten
  };
  const Case cases[] = {{"", "", 2}, {"1", "1", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("about (") + c.cx + ", " + c.cy + ")");
    Rotate("2", "1", "90", "1", "1");
    messages->clear();
    const std::vector<std::string> before = Written();

    Rotate("1.5e308", "1.5e308", "45", c.cx, c.cy);  // y' overflows
    EXPECT_EQ(messages->texts(), std::vector<std::string>{calc::kTooLarge});
    for (size_t i = 0; i < kWritten.size(); ++i) {
      const bool emptied = i >= kWritten.size() - c.emptied;
      EXPECT_EQ(Text(kWritten[i]), emptied ? "" : before[i]) << kWritten[i];
    }
  }
}

TEST_F(RotationWindow, DisclosureShowsTheProcedureAreaAndHidesIt) {
  EXPECT_EQ(rotation->ContentWidth(), 661);
  EXPECT_EQ(rotation->ContentHeight(), 157);
  ClickControl(*rotation, "DisclosureTriangle1");
  EXPECT_EQ(rotation->ContentHeight(), 332);
  ClickControl(*rotation, "DisclosureTriangle1");
  EXPECT_EQ(rotation->ContentHeight(), 157);
}

TEST_F(RotationWindow, ResultFieldsAreReadOnlyWithAnOpaqueTint) {
  for (const char* field : {"xprime", "yprime"}) {
    SCOPED_TRACE(field);
    EXPECT_TRUE(rotation->Field(field).ReadOnly());
    const QColor base = static_cast<QLineEdit*>(rotation->Field(field).widget())->palette().color(QPalette::Base);
    EXPECT_EQ(base, QColor(0xF5, 0xFF, 0xC8));  // alpha 255: the last stored byte is no alpha
  }
  for (const char* field : {"x", "hor1", "EditField6"}) EXPECT_FALSE(rotation->Field(field).ReadOnly()) << field;
}

TEST_F(RotationWindow, KeyboardTabsThroughTheInputsAndReturnRotates) {
  rotation->Field("x").widget()->setFocus();
  std::vector<std::string> order = {"x"};
  for (int i = 0; i < 4; ++i) {
    PressKey(*rotation, Qt::Key_Tab);
    order.push_back(rotation->focusWidget() ? rotation->focusWidget()->objectName().toStdString() : "");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"x", "y", "degree", "centerx", "centery"}));

  Type("x", "1");
  Type("degree", "90");
  PressReturn(*rotation);
  EXPECT_EQ(Text("xprime"), "2.8894537335365363e-10");
  EXPECT_EQ(Text("yprime"), "1");

  // Tabbing round the window never stops on "Reset" or on the triangle.
  for (int i = 0; i < 40; ++i) {
    PressKey(*rotation, Qt::Key_Tab);
    const std::string focus = rotation->focusWidget() ? rotation->focusWidget()->objectName().toStdString() : "";
    EXPECT_NE(focus, "BevelButton1");
    EXPECT_NE(focus, "DisclosureTriangle1");
  }
}

TEST_F(RotationWindow, MenuCommandsWhileFrontmost) {
  plat::PrepareMenus();
  EXPECT_EQ(plat::FrontmostWindow(), rotation);
  EXPECT_TRUE(shell::closewindow().Enabled());
  EXPECT_TRUE(shell::FileReset().Enabled());
  EXPECT_TRUE(shell::aboutbox().Enabled());

  Rotate("1", "0", "90", "", "");
  EXPECT_TRUE(Choose("aboutbox", rotation));
  EXPECT_EQ(plat::FrontmostWindow()->ClassName(), "Author");
  EXPECT_EQ(Text("xprime"), "2.8894537335365363e-10");

  EXPECT_EQ(&win::rotation(), rotation);
  EXPECT_TRUE(Choose("closewindow", rotation));
  ProcessEvents();
  EXPECT_EQ(plat::FindImplicit("rotation.rotation"), nullptr);
  rotation = &Open();
  for (const char* field : kWritten) EXPECT_EQ(Text(field), "") << field;
  EXPECT_EQ(rotation->ContentHeight(), 157);
}

// Pictures for a person to look at, closed and with the procedure shown.
TEST_F(RotationWindow, Pictures) {
  Rotate("5", "5", "120", "3", "-2");
  SavePicture(*rotation, "rotation_closed");
  ClickControl(*rotation, "DisclosureTriangle1");
  SavePicture(*rotation, "rotation_disclosed");
  for (const std::string& problem : rotation->HitTestProblems()) ADD_FAILURE() << problem;
}

}  // namespace
