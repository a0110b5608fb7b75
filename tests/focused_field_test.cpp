// What a field shows while the user works in it: entered from the keyboard
// or rewritten by the program, its whole text is selected and read from its
// start; a focused field marks each edge beyond which its text runs on.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <string>
#include <vector>

#include "browser/mainscreen.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"
#include "topics/plane/rectangle1.h"
#include "topics/solids/cylinder.h"

using namespace testing_support;

namespace {

// Whether the text is wider than the field can show at once.
bool Overflows(const plat::TextField& field) {
  QLineEdit* edit = field.edit();
  return QFontMetrics(edit->font()).horizontalAdvance(edit->text()) > edit->contentsRect().width() - 4;
}

plat::TextField* FieldOf(plat::Window& window, const QWidget* widget) {
  for (const auto& control : window.Controls())
    if (control->kind() == plat::Kind::TextField && control->widget() == widget)
      return static_cast<plat::TextField*>(control.get());
  return nullptr;
}

class FocusedField : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }
};

// Every window, filled with long inputs and calculated, then walked with Tab:
// each field whose text runs on beyond it is entered with its whole text
// selected and its first character in view.
TEST_F(FocusedField, TabEntersEveryLongFieldAtItsStart) {
  const char* const inputs[] = {"-12345678901234567", "0.3333333333333333", "98765.4321"};
  int entered = 0;
  for (const CalculatorEntry& entry : AllCalculatorWindows()) {
    plat::Window& window = entry.open();
    window.Show();
    window.activateWindow();
    ProcessEvents();
    int next = 0;
    for (const auto& control : window.Controls())
      if (control->kind() == plat::Kind::TextField && !static_cast<plat::TextField&>(*control).ReadOnly())
        static_cast<plat::TextField&>(*control).SetText(inputs[next++ % 3]);
    if (plat::PushButton* calculate = window.DefaultButton()) calculate->Push();
    ProcessEvents();
    if (!plat::FindImplicit(entry.className + "." + entry.className)) continue;
    QWidget* first = window.FirstInTabOrder();
    if (!first) {
      plat::CloseAllWindows();
      continue;
    }
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 40; ++i) {
      PressKey(window, Qt::Key_Tab);
      plat::TextField* field = FieldOf(window, window.focusWidget());
      if (!field || !Overflows(*field)) continue;
      ++entered;
      SCOPED_TRACE(entry.className + "." + field->Name() + " \"" + field->Text() + "\"");
      EXPECT_EQ(field->edit()->selectedText().toStdString(), field->Text());
      EXPECT_EQ(field->edit()->cursorPosition(), 0);
      const plat::RunOn runOn = field->RunsOn();
      EXPECT_FALSE(runOn.left);
      EXPECT_TRUE(runOn.right);
    }
    plat::CloseAllWindows();
  }
  EXPECT_GE(entered, 40);
}

using RectangleFlow = OpenCalculatorTest<plane::rectangle1, win::rectangle1>;

// Length, Tab, Width, Tab (into Perimeter), Return: the perimeter the
// program writes into the field the user is in is read from its start.
TEST_F(RectangleFlow, AResultWrittenIntoTheFocusedFieldShowsItsStart) {
  window->activateWindow();
  window->Field("length4").edit()->setFocus(Qt::TabFocusReason);
  ProcessEvents();
  TypeKeys(window->Field("length4").edit(), QStringLiteral("123456.789"));
  PressKey(*window, Qt::Key_Tab);
  TypeKeys(window->Field("width4").edit(), QStringLiteral("0.3333333333333333"));
  PressKey(*window, Qt::Key_Tab);
  plat::TextField& perimeter = window->Field("EditField2");
  ASSERT_TRUE(perimeter.edit()->hasFocus());
  PressReturn(*window);
  ASSERT_EQ(perimeter.Text(), "246914.24466666667");
  EXPECT_TRUE(perimeter.edit()->hasFocus());
  EXPECT_EQ(perimeter.edit()->cursorPosition(), 0);
  EXPECT_EQ(perimeter.edit()->selectedText().toStdString(), perimeter.Text());
  EXPECT_FALSE(perimeter.RunsOn().left);
  SavePicture(*window, "rectangle_perimeter_focused");
}

class FieldMarks : public OpenCalculatorTest<solids::cylinder, win::cylinder> {
 protected:
  // Whether the last `width` columns at one edge of the field's text hold
  // only ink low in the line, as the dots of a "…" do, and not digits.
  static bool EllipsisAtEdge(QLineEdit* edit, bool right) {
    const QImage image = edit->grab().toImage();
    const QRect area = LineEditTextArea(edit);
    const int width = QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("\u2026"));
    const QColor base = edit->palette().color(QPalette::Base);
    const int middle = area.top() + area.height() / 2;
    bool low = false;
    for (int x = right ? area.right() - width + 2 : area.left() + 1; x <= (right ? area.right() - 1 : area.left() + width - 2); ++x)
      for (int y = area.top(); y <= area.bottom(); ++y) {
        const QColor pixel = image.pixelColor(x, y);
        const int distance = std::abs(pixel.red() - base.red()) + std::abs(pixel.green() - base.green()) +
                             std::abs(pixel.blue() - base.blue());
        if (distance < 200) continue;
        if (y < middle) return false;
        low = true;
      }
    return low;
  }
};

// A click at the start of a long text marks the right edge; End marks the
// left; a text that fits is marked nowhere.
TEST_F(FieldMarks, AFocusedFieldMarksWhereItsTextRunsOn) {
  plat::TextField& radius = window->Field("cylradius");
  window->activateWindow();
  radius.SetText("-1234567890123456789.25");
  radius.edit()->setFocus(Qt::MouseFocusReason);
  ClickAt(*window, QPoint(radius.Left() + 5, radius.Top() + radius.Height() / 2));
  ASSERT_TRUE(radius.edit()->hasFocus());
  ASSERT_LE(radius.edit()->cursorPosition(), 1);
  plat::RunOn runOn = radius.RunsOn();
  EXPECT_FALSE(runOn.left);
  EXPECT_TRUE(runOn.right);
  EXPECT_TRUE(EllipsisAtEdge(radius.edit(), true));
  EXPECT_FALSE(EllipsisAtEdge(radius.edit(), false));  // the minus sign and the first digits show

  PressKey(*window, Qt::Key_End);
  runOn = radius.RunsOn();
  EXPECT_TRUE(runOn.left);
  EXPECT_FALSE(runOn.right);
  EXPECT_TRUE(EllipsisAtEdge(radius.edit(), false));

  PressKey(*window, Qt::Key_Home);
  EXPECT_TRUE(radius.RunsOn().right);
  EXPECT_FALSE(radius.RunsOn().left);

  radius.edit()->selectAll();
  TypeKeys(radius.edit(), QStringLiteral("2.5"));
  runOn = radius.RunsOn();
  EXPECT_FALSE(runOn.left || runOn.right);
  // Without the focus the field shows its text rounded, with no mark.
  radius.SetText("-1234567890123456789.25");
  window->Field("cylheight").edit()->setFocus();
  ProcessEvents();
  runOn = radius.RunsOn();
  EXPECT_FALSE(runOn.left || runOn.right);
}

// A text the program writes while the user is in another window shows from
// its start, selected whole, when the user comes back; a text the user typed
// keeps the cursor after it.
TEST_F(FieldMarks, ComingBackToAWrittenFieldShowsItsStart) {
  plat::TextField& radius = window->Field("cylradius");
  window->activateWindow();
  radius.edit()->setFocus();
  ProcessEvents();
  browser::Mainscreen& browser = win::Mainscreen();
  browser.activateWindow();
  ProcessEvents();
  radius.SetText("123456789.123456789123");
  window->activateWindow();
  ProcessEvents();
  ASSERT_TRUE(radius.edit()->hasFocus());
  EXPECT_EQ(radius.edit()->cursorPosition(), 0);
  EXPECT_EQ(radius.edit()->selectedText().toStdString(), radius.Text());

  TypeKeys(radius.edit(), QStringLiteral("98765432109876543210"));
  browser.activateWindow();
  ProcessEvents();
  window->activateWindow();
  ProcessEvents();
  EXPECT_EQ(radius.edit()->cursorPosition(), 20);
  EXPECT_FALSE(radius.edit()->hasSelectedText());
}

}  // namespace
