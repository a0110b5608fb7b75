// Every calculator window under a long, seeded run of random and hostile
// use: texts of every kind typed into its fields (whole or key by key, the
// same number into several fields, numbers a hair apart), every button,
// check box, disclosure triangle, pop-up row, tab, Return and menu command
// used in random order. After every step no field shows a value that is not
// a number ("nan", "inf"), the Export Data window's totals and values read as
// finite numbers, no handler failed and the step took less than its time
// limit. Every failing step is reported.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calc/tracker.h"
#include "platform/convert.h"
#include "platform/menu.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"

using namespace testing_support;

namespace {

constexpr unsigned kSeed = 20261212;
// Steps per window, however many windows there are: each window is a test of
// its own, and ctest runs them side by side.
constexpr int kStepsPerWindow = 2000;
// No step (a press, a Return, a menu command) may take longer: a calculation
// must answer at once, whatever the numbers.
constexpr auto kStepTimeLimit = std::chrono::seconds(2);
// Failing steps beyond this many are counted, not listed one by one.
constexpr int kListedFailures = 40;

// Texts a user might type, on purpose or not.
std::vector<std::string> HostileTexts() {
  return {"",
          "-",
          "1e400",
          "-1e308",
          "1e308",
          "1.7976931348623157e308",
          "nan",
          "NaN",
          "inf",
          "-inf",
          "Infinity",
          "\xd9\xa1\xd9\xa2",  // Arabic-Indic digits one and two
          std::string(10000, '9'),
          "2.5" + std::string(9997, 'x'),
          "3 cm",
          "0",
          "-0",
          "-5",
          "0x10",
          " 2.5",
          "4.9e-324",
          "1e-320",
          ".",
          "1e",
          "+7",
          "12.5 square units",
          "   ",
          "\t",
          "+",
          "3,5",
          "1,000.5",
          "\x01",
          "2\x07",
          "4\n5",
          "\r",
          "9e18",
          "1e19",
          "9223372036854775808",
          "18446744073709551616"};
}

const char* const kEdge[] = {"1e308", "-1e308", "1.7976931348623157e308", "9e307", "1e154", "1e100", "5e101"};

// A random number of any magnitude, written as a user or the program might.
std::string RandomNumber(std::mt19937& random) {
  std::uniform_real_distribution<double> mantissa(0.0, 10.0);
  std::uniform_int_distribution<int> style(0, 3);
  // Mostly everyday sizes, now and then anything a double holds, and now and
  // then a number close to the largest double.
  const int size = std::uniform_int_distribution<int>(0, 7)(random);
  const int exponent = size < 2    ? std::uniform_int_distribution<int>(-330, 330)(random)
                       : size == 2 ? std::uniform_int_distribution<int>(295, 308)(random)
                                   : std::uniform_int_distribution<int>(-3, 4)(random);
  double value = mantissa(random) * std::pow(10.0, exponent);
  if (style(random) == 0) value = -value;
  if (!std::isfinite(value)) value = 1e308;
  char text[64];
  switch (style(random)) {
    case 0: std::snprintf(text, sizeof text, "%.17g", value); break;
    case 1: std::snprintf(text, sizeof text, "%.3f", value); break;
    case 2: std::snprintf(text, sizeof text, "%d", static_cast<int>(std::fmod(value, 1000.0))); break;
    default: return plat::Str(value);
  }
  return text;
}

bool ShowsNotANumber(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// Whether a text is the program's own writing of a finite number.
bool IsNumberText(const std::string& text) {
  const double value = plat::Val(text);
  return std::isfinite(value) && plat::Str(value) == text;
}

// The menu items a user can choose: every named leaf with a text.
void MenuCommands(const plat::MenuItem& item, std::vector<std::string>& names) {
  for (int i = 0; i < item.Count(); ++i) {
    const plat::MenuItem* child = item.Item(i);
    if (child->Count() > 0)
      MenuCommands(*child, names);
    else if (!child->Name().empty() && !child->Text().empty() && child->Text() != "-")
      names.push_back(child->Name());
  }
}


class Robustness : public OrvaneTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
  }

  // The run over one window; returns at the first failure.
  void Run();

 private:
  plat::Window& Window() const { return *window_; }
  static calc::tracker* Data() { return static_cast<calc::tracker*>(plat::FindImplicit("tracker.tracker")); }

  void Open() {
    window_ = &CalculatorWindowEntry(GetParam()).open();
    window_->Show();
    for (auto it = userTexts_.begin(); it != userTexts_.end();)
      it = it->first.first == "tracker" ? std::next(it) : userTexts_.erase(it);
    typedTexts_.clear();
  }

  template <class T>
  std::vector<T*> Controls(plat::Kind kind) const {
    std::vector<T*> found;
    for (const auto& control : Window().Controls())
      if (control->kind() == kind) found.push_back(static_cast<T*>(control.get()));
    return found;
  }

  template <class T>
  T* Pick(const std::vector<T*>& from) {
    if (from.empty()) return nullptr;
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_)];
  }

  bool Coin() { return std::bernoulli_distribution(0.5)(random_); }

  // Whether a click at the control's centre lands on it in the window as shown.
  bool InView(const plat::Control& control) const {
    return control.Showing() && control.Top() + control.Height() / 2 < Window().ContentHeight();
  }

  // Every text field of the window and of the Export Data window, by
  // (window class, field name).
  std::map<std::pair<std::string, std::string>, plat::TextField*> Fields() const {
    std::map<std::pair<std::string, std::string>, plat::TextField*> fields;
    std::vector<plat::Window*> windows = {window_};
    if (calc::tracker* data = Data()) windows.push_back(data);
    for (plat::Window* w : windows)
      for (const auto& control : w->Controls())
        if (control->kind() == plat::Kind::TextField)
          fields[{w->ClassName(), control->Name()}] = static_cast<plat::TextField*>(control.get());
    return fields;
  }

  std::string Step();
  std::string Check() const;

  std::mt19937 random_{kSeed};
  plat::Window* window_ = nullptr;
  std::vector<std::string> hostile_ = HostileTexts();
  std::vector<std::string> menu_;
  // The texts the user put in fields, which may well read "nan"; a field
  // is checked once the program has written something else into it.
  std::map<std::pair<std::string, std::string>, std::string> userTexts_;
  // Every text typed into a field of the window under test since it opened:
  // a step field may show a copy of one, also after the input has changed.
  std::set<std::string> typedTexts_;
};

std::string Robustness::Step() {
  // Typing and pressing buttons come most often, so that calculations,
  // conversions and exports run on many different values.
  static const std::vector<double> weights = {5, 6, 2, 1, 1, 1, 1, 2};
  switch (std::discrete_distribution<int>(weights.begin(), weights.end())(random_)) {
    case 0: {  // type into one editable field, or into each of them
      // The Export Data window's totals are the user's to type into too.
      std::vector<plat::TextField*> editable;
      for (const auto& [key, field] : Fields())
        if (!field->ReadOnly()) editable.push_back(field);
      if (editable.empty()) return "no editable field";
      if (Coin()) editable = {Pick(editable)};
      // Now and then every field gets a number at the edge of what a double
      // holds, so that results, conversions and totals meet that edge.
      const bool atTheEdge = std::bernoulli_distribution(0.1)(random_);
      // Now and then every field gets the same number, or numbers a hair
      // apart, where checks that compare measures sit on their boundary.
      const int sameness = std::uniform_int_distribution<int>(0, 9)(random_);
      const std::string shared = RandomNumber(random_);
      std::string what = "type";
      for (plat::TextField* field : editable) {
        std::string text;
        if (sameness == 0)
          text = shared;
        else if (sameness == 1)
          text = plat::Str(std::nextafter(plat::Val(shared), Coin() ? 1e308 : -1e308));
        else if (atTheEdge)
          text = kEdge[std::uniform_int_distribution<size_t>(0, std::size(kEdge) - 1)(random_)];
        else if (std::bernoulli_distribution(0.3)(random_))
          text = hostile_[std::uniform_int_distribution<size_t>(0, hostile_.size() - 1)(random_)];
        else
          text = RandomNumber(random_);
        const int how = std::uniform_int_distribution<int>(0, 2)(random_);
        if (how == 0) {
          field->SetText(text);
        } else if (how == 1 || text.size() > 64) {  // the field's own editing, with its change events
          field->edit()->selectAll();
          field->edit()->insert(QString::fromStdString(text));
        } else {  // key by key, as a user types
          field->edit()->selectAll();
          for (const QChar c : QString::fromStdString(text)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field->edit(), &press);
          }
        }
        userTexts_[{field->window().ClassName(), field->Name()}] = field->Text();
        if (&field->window() == window_) typedTexts_.insert(field->Text());
        what += " \"" + text.substr(0, 40) + (text.size() > 40 ? "...\"" : "\"") + " into " +
                field->window().ClassName() + "." + field->Name() + ";";
      }
      return what;
    }
    case 1: {  // press a button
      std::vector<plat::PushButton*> buttons = Controls<plat::PushButton>(plat::Kind::PushButton);
      for (plat::PushButton* bevel : Controls<plat::PushButton>(plat::Kind::BevelButton)) buttons.push_back(bevel);
      std::vector<plat::PushButton*> shown;  // a user can press only these
      for (plat::PushButton* button : buttons)
        if (button->Showing() && button->Enabled()) shown.push_back(button);
      plat::PushButton* button = Pick(shown);
      if (!button) return "no button";
      if (InView(*button) && Coin()) {
        ClickControl(Window(), button->Name());
        return "click " + button->Name();
      }
      button->Push();
      return "push " + button->Name();
    }
    case 2: {  // a check box or a disclosure triangle
      if (Coin()) {
        plat::CheckBox* box = Pick(Controls<plat::CheckBox>(plat::Kind::CheckBox));
        if (!box) return "no check box";
        if (InView(*box)) ClickControl(Window(), box->Name());
        else box->box()->click();
        return "check box " + box->Name();
      }
      auto* triangle = Pick(Controls<plat::DisclosureTriangle>(plat::Kind::DisclosureTriangle));
      if (!triangle) return "no disclosure triangle";
      if (InView(*triangle) && Coin()) ClickControl(Window(), triangle->Name());
      else triangle->Click();
      return "disclosure triangle " + triangle->Name();
    }
    case 3: {  // a pop-up row, chosen as the user chooses it
      plat::PopupMenu* popup = Pick(Controls<plat::PopupMenu>(plat::Kind::PopupMenu));
      if (!popup || popup->ListCount() == 0) return "no pop-up";
      const int row = std::uniform_int_distribution<int>(0, popup->ListCount() - 1)(random_);
      popup->SetSelectedRowIndex(row);
      Q_EMIT popup->combo()->activated(row);
      return "row " + std::to_string(row) + " of " + popup->Name();
    }
    case 4: {  // a tab
      plat::TabPanel* panel = Pick(Controls<plat::TabPanel>(plat::Kind::TabPanel));
      if (!panel || panel->TabCount() == 0) return "no tab panel";
      const int tab = std::uniform_int_distribution<int>(0, panel->TabCount() - 1)(random_);
      QTabBar* bar = panel->tabBar();
      const QPoint at = bar->mapTo(Window().Content(), bar->tabRect(tab).center());
      if (panel->Showing() && at.y() < Window().ContentHeight()) ClickAt(Window(), at);
      else panel->SetValue(tab);
      return "tab " + std::to_string(tab) + " of " + panel->Name();
    }
    case 5: {  // a menu command; the Edit commands act on a field with its text selected
      const std::string item = menu_[std::uniform_int_distribution<size_t>(0, menu_.size() - 1)(random_)];
      if (item.rfind("Edit", 0) == 0) {
        std::vector<plat::TextField*> fields = Controls<plat::TextField>(plat::Kind::TextField);
        if (plat::TextField* field = Pick(fields); field && field->Showing()) {
          Window().activateWindow();
          field->widget()->setFocus();
          field->edit()->selectAll();
        }
        const auto before = Fields();
        std::map<std::pair<std::string, std::string>, std::string> texts;
        for (const auto& [key, field] : before) texts[key] = field->Text();
        Choose(item, &Window());
        // What an Edit command changed is the user's text.
        for (const auto& [key, field] : Fields())
          if (texts.count(key) && texts[key] != field->Text()) {
            userTexts_[key] = field->Text();
            if (key.first == GetParam()) typedTexts_.insert(field->Text());
          }
        return "menu " + item;
      }
      Choose(item, &Window());
      ProcessEvents();
      if (!plat::FindImplicit(GetParam() + "." + GetParam())) {
        Open();
        return "menu " + item + ", then open the window again";
      }
      return "menu " + item;
    }
    case 7: {  // Return, where the focus is: the default button, if any
      if (Coin()) {
        std::vector<plat::TextField*> fields;
        for (plat::TextField* field : Controls<plat::TextField>(plat::Kind::TextField))
          if (field->Showing()) fields.push_back(field);
        if (plat::TextField* field = Pick(fields)) field->widget()->setFocus();
      }
      PressReturn(Window());
      return "Return";
    }
    default: {  // now and then the Export Data window is closed
      if (calc::tracker* data = Data(); data && std::bernoulli_distribution(0.2)(random_)) {
        data->Close();
        ProcessEvents();
        for (auto it = userTexts_.begin(); it != userTexts_.end();)
          it = it->first.first == "tracker" ? userTexts_.erase(it) : std::next(it);
        return "close the Export Data window";
      }
      return "nothing";
    }
  }
}

std::string Robustness::Check() const {
  for (const auto& [key, field] : Fields()) {
    const std::string text = field->Text();
    auto user = userTexts_.find(key);
    if (user != userTexts_.end() && user->second == text) continue;
    if (key.first == GetParam() && typedTexts_.count(text)) continue;
    if (ShowsNotANumber(text)) return key.first + "." + key.second + " shows \"" + text + "\"";
  }
  if (calc::tracker* data = Data()) {
    for (const char* total : {"EditField2", "EditField4"}) {
      const std::string text = data->Ctl<plat::TextField>(total).Text();
      auto user = userTexts_.find({"tracker", total});
      if (user != userTexts_.end() && user->second == text) continue;
      if (!text.empty() && !IsNumberText(text)) return std::string("total ") + total + " reads \"" + text + "\"";
    }
    for (plat::Listbox* list : {&data->ListBox1(), &data->ListBox2()})
      for (int row = 0; row < list->ListCount(); ++row)
        if (!IsNumberText(list->Cell(row, 1)))
          return list->Name() + " row " + std::to_string(row) + " holds \"" + list->Cell(row, 1) + "\"";
  }
  for (const std::string& message : messages->texts())
    if (message.rfind("An unexpected error", 0) == 0) return "a handler failed: " + message;
  return {};
}

void Robustness::Run() {
  MenuCommands(*plat::InstalledMenuBar(), menu_);
  ASSERT_FALSE(menu_.empty());
  Open();
  int failures = 0;
  for (int step = 1; step <= kStepsPerWindow; ++step) {
    const auto start = std::chrono::steady_clock::now();
    const std::string what = Step();
    const auto took = std::chrono::steady_clock::now() - start;
    if (::testing::Test::HasFatalFailure()) return;
    std::string problem = Check();
    if (problem.empty() && took > kStepTimeLimit)
      problem = "the step took " +
                std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) + " ms";
    messages->clear();
    if (problem.empty()) continue;
    if (++failures <= kListedFailures)
      ADD_FAILURE() << "window " << GetParam() << ", step " << step << " (" << what << "), seed " << kSeed
                    << ": " << problem;
  }
  EXPECT_EQ(failures, 0) << "failing steps of " << GetParam() << " (the first " << kListedFailures
                         << " are listed)";
}

TEST_P(Robustness, RandomAndHostileUseShowsOnlyNumbers) { Run(); }

INSTANTIATE_TEST_SUITE_P(EveryCalculatorWindow, Robustness, ::testing::ValuesIn(CalculatorClassNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
