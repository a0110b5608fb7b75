// A measure typed with a decimal comma reads as the same measure typed with
// a point: each window shows the same results for "2,5" as for "2.5", says
// nothing more, and the typed text stays and shows as typed.
#include <QLineEdit>
#include <map>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "platform/controls.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"

using namespace testing_support;

namespace {

class DecimalComma : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }
};

TEST_F(DecimalComma, WindowsReadItAsThePoint) {
  struct Case {
    const char* window;
    const char* field;  // given "2,5" and "2.5" in turn
    std::vector<Input> others;
    std::vector<std::string> results;
  };
  const Case cases[] = {
      {"Cone", "coneradius", {{"coneheight", "4"}}, {"EditField1", "EditField2"}},
      {"circle1", "radius", {}, {"EditField1", "circlearea"}},
      {"trianglesolve", "a1", {{"b1", "6"}}, {"c1", "angle1", "angle2"}},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::vector<std::string>> results;  // by the typed text
    for (const std::string typed : {"2.5", "2,5"}) {
      SCOPED_TRACE(std::string(c.window) + " " + c.field + " \"" + typed + "\"");
      plat::CloseAllWindows();
      auto& window = dynamic_cast<calc::CalculatorWindow&>(ShowCalculatorWindow(c.window));
      messages->clear();
      std::vector<Input> inputs = c.others;
      inputs.emplace_back(c.field, typed);
      for (const auto& [name, text] : inputs) {
        QLineEdit* edit = window.Ctl<plat::TextField>(name).edit();
        edit->setFocus();
        TypeKeys(edit, QString::fromStdString(text));
      }
      ClickCalculate(window);
      EXPECT_TRUE(messages->texts().empty());
      for (const std::string& result : c.results) {
        results[typed].push_back(window.Field(result).Text());
        EXPECT_NE(results[typed].back(), "") << result;
      }
      plat::TextField& field = window.Ctl<plat::TextField>(c.field);
      EXPECT_EQ(field.Text(), typed);
      EXPECT_EQ(field.ShownText(), typed);
    }
    EXPECT_EQ(results["2,5"], results["2.5"]) << c.window;
  }
}

}  // namespace
