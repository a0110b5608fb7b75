#pragma once
// Tests of the windows whose measures each live in one field that is input
// and result: a table of presses, each in a fresh window, checked for the
// solved field, the boxes shown and what the field held while each was up.
#include <string>
#include <vector>

#include "tests/harness.h"

namespace testing_support {

// One press of Calculate: what is typed, the field that receives the result
// and its text afterwards, the boxes shown and the field's text while each
// box is up.
struct Press {
  std::vector<Input> typed;
  std::string field;
  std::string result;
  std::vector<std::string> messages = {};
  std::vector<std::string> whileUp = {};
};

template <class W, W& (*Accessor)()>
class MeasureWindowTest : public OpenCalculatorTest<W, Accessor> {
 protected:
  // Runs each press in a fresh window. Every field but the solved one keeps
  // what was typed into it (or stays empty).
  void Run(const std::vector<Press>& presses) {
    for (const Press& p : presses) {
      std::string trace;
      for (const auto& [field, text] : p.typed) trace += field + "=\"" + text + "\" ";
      SCOPED_TRACE(trace);
      this->Reopen();
      this->messages->clear();
      this->messages->LookAt([this, field = p.field] { return this->Text(field); });
      for (const auto& [field, text] : p.typed) this->Type(field, text);
      ClickControl(*this->window, calculate);
      EXPECT_EQ(this->messages->texts(), p.messages);
      EXPECT_EQ(this->messages->looks(), p.whileUp);
      for (const std::string& field : fields) {
        std::string expected;
        for (const auto& [typedField, text] : p.typed)
          if (typedField == field) expected = text;
        if (field == p.field) expected = p.result;
        EXPECT_EQ(this->Text(field), expected) << field;
      }
    }
  }

  // A solve, then a second press with every field filled: the window's
  // "missing value" sentence once (none in the sagitta window) and no change.
  void SolveTwice(const std::vector<Input>& typed, const std::string& field, const std::string& result,
                  const std::vector<std::string>& secondMessages) {
    this->Reopen();
    this->messages->clear();
    for (const auto& [name, text] : typed) this->Type(name, text);
    ClickControl(*this->window, calculate);
    ASSERT_EQ(this->Text(field), result);
    ClickControl(*this->window, calculate);
    EXPECT_EQ(this->messages->texts(), secondMessages);
    EXPECT_EQ(this->Text(field), result);
  }

  // The Reset button and File > Reset both empty every measure field.
  void ResetsEmptyTheFields(const std::string& resetButton) {
    for (const bool byMenu : {false, true}) {
      SCOPED_TRACE(byMenu ? "File > Reset" : "Reset button");
      for (const std::string& field : fields) this->Type(field, "7");
      if (byMenu)
        EXPECT_TRUE(Choose("FileReset", this->window));
      else
        ClickControl(*this->window, resetButton);
      for (const std::string& field : fields) EXPECT_EQ(this->Text(field), "") << field;
    }
    EXPECT_TRUE(this->messages->texts().empty());
  }

  void LookAt(const std::string& name) {
    for (const std::string& field : fields) this->Type(field, "12.5");
    SavePicture(*this->window, name);
    for (const std::string& problem : this->window->HitTestProblems()) ADD_FAILURE() << problem;
  }

  std::vector<std::string> fields;
  std::string calculate = "PushButton1";
};

}  // namespace testing_support
