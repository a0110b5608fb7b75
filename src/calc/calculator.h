#pragma once
// What calculator windows share: the pi choice, the disclosure toggle, the
// window menu commands, the two resets, the conversion panel, the exports to
// the Export Data window with their enable rule, and the guard that keeps
// results that are not finite numbers out of every field. Each window passes
// its own control names, field orders, factors and messages as data.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/design_kit.h"
#include "platform/window.h"

namespace calc {

// The program's one value of pi, slightly below the nearest double to pi.
inline constexpr double kStoredPi = 3.1415926530119025;
inline constexpr double kPi314 = 3.14;
inline constexpr double kPi227 = 22.0 / 7.0;  // 3.142857142857143
// Degrees to radians: the stored pi divided by 180, held as its double.
inline constexpr double kDegreesToRadians = 0.01745329251673279;
static_assert(kDegreesToRadians == kStoredPi / 180);
// Radians to degrees: 180 divided by the stored pi, held as its double.
inline constexpr double kRadiansToDegrees = 57.29577952362178;

// Shown when the numbers are too large for a double to hold the result.
inline constexpr const char* kTooLarge = "The values are too large to calculate.";

// Three control names, one for each page of the conversion panel.
using PageNames = std::array<const char*, 3>;
// The usual Convert buttons of pages 1, 2 and 3.
inline constexpr PageNames kConvertButtons = {"BevelButton1", "BevelButton2", "BevelButton9"};

// One result to write: the field, the number and the unit suffix after it.
// A count worked out in whole numbers gives its exact decimal digits, written
// in place of the number's text; its double still decides whether it can be
// written at all, and holds the count rounded where no digits are given.
struct Result {
  std::string field;
  double value;
  std::string suffix = {};
  std::string digits = {};
  // A measure worked out into an input field keeps what the user typed there
  // when the results are refused; other fields are emptied.
  bool keepsTypedText = false;
};

inline Result Measure(std::string field, double value) {
  Result result{std::move(field), value};
  result.keepsTypedText = true;
  return result;
}

// One conversion of a panel page: the pop-up text that selects it, the
// method's name, and for each converted quantity (in the order written)
// whether the source is multiplied or divided by the factor, and the suffix.
struct Scale {
  enum Op { Times, Divide } op;
  double factor;
  const char* suffix;
  double Apply(double value) const { return op == Times ? value * factor : value / factor; }
};

struct UnitPair {
  const char* text;
  const char* method;
  std::vector<Scale> scales;
};

struct PanelPage {
  const char* button;  // the page's Convert button
  const char* popup;   // the page's conversion pop-up
  std::vector<const char*> targets;  // result fields, in the order written
  std::vector<UnitPair> pairs;       // in the order the button tests them
};

struct ConversionPanel {
  std::vector<const char*> sources;  // result fields read, one per quantity
  std::vector<PanelPage> pages;
};

class CalculatorWindow : public plat::Window {
 public:
  using plat::Window::Window;

  plat::TextField& Field(const std::string& name) const { return Ctl<plat::TextField>(name); }

  // Runs the named conversion method of the panel ("inchesfeet", ...).
  void Convert(const std::string& method);

 protected:
  // pi by the pi choice: "Use 3.14" wins, then "Use 22/7", else the stored pi.
  double Pi() const;

  // The two pi check boxes, "Use 3.14" and "Use 22/7": setting one clears
  // the other, and Pi() reads them.
  void UsePiChoice(const std::string& use314 = "CheckBox1", const std::string& use227 = "checkbox2");
  // Two check boxes of which at most one is set: setting one clears the
  // other; clearing one leaves the other as it is. `onFirst` / `onSecond`,
  // when given, run as their box is set, before the other box is cleared.
  void UseExclusiveBoxes(const std::string& first, const std::string& second, std::function<void()> onFirst = {},
                         std::function<void()> onSecond = {});
  // The disclosure triangle grows the window by `step` pixels and shrinks it back.
  void UseDisclosure(int step);
  // Close, About and Reset of the menu bar; `fileReset` empties the fields,
  // then runs `afterReset` when given.
  void UseWindowMenu(std::vector<std::string> resetFields, std::function<void()> afterReset = {});
  // Close and About alone, for a window that has nothing to reset: Reset is
  // neither answered nor enabled while it is frontmost.
  void UseWindowMenu();
  // The Reset button empties the same fields and, in a window with an export
  // (UseSolidExport, UsePlaneExport), disables the export button; then runs
  // `afterReset` when given.
  void UseResetButton(const std::string& button, std::vector<std::string> resetFields,
                      std::function<void()> afterReset = {});
  // The Convert buttons of the conversion panel and its conversion methods.
  void UseConversionPanel(ConversionPanel panel);
  // The export button: both results (solid) or the area alone (plane figure).
  void UseSolidExport(const std::string& shape, const std::string& volumeField, const std::string& areaField);
  void UsePlaneExport(const std::string& shape, const std::string& areaField);

  // What every solid window carries besides its Calculate and pi choice: the
  // Reset button `resetButton` and File > Reset emptying `resetFields`, the
  // disclosure toggle of 150 pixels, the solid conversion panel with its
  // controls named by `panel`, the export of the volume "EditField1" and area
  // "EditField2" as `shape`, and the window menu commands.
  void UseSolidMembers(const std::string& shape, const std::vector<std::string>& resetFields,
                       const std::string& resetButton = "BevelButton10", const SolidPanelNames& panel = {});

  // Everything a plane figure with one area result shares: the disclosure
  // toggle of 150 pixels, the Reset button and File > Reset over
  // `resetFields`, the area-only conversions of `areaField` through
  // `convertButtons`, the export of that area as `shape`, and the window menu.
  void UseAreaFigure(const std::string& shape, const char* areaField, const std::string& resetButton,
                     const std::vector<std::string>& resetFields, const PageNames& convertButtons = kConvertButtons);

  // The export-enable rule that ends every Calculate of an exporting window.
  void ApplyExportRule();

  // Writes the results in order when every one is a finite number. When one
  // is not (the numbers were too large for a double), writes none, empties
  // their fields (a measure's keeps its text) and shows the shared sentence;
  // returns false.
  bool WriteResults(const std::vector<Result>& results);

  // Brings a fraction typed into two fields (read as n over d) to the form
  // the formulas expect: a denominator of 0 (or -0) becomes 1 and its field
  // "1"; a negative denominator under a non-zero numerator gives its sign to
  // the numerator (-n over -d becomes n over d, n over -d becomes -n over d),
  // both fields rewritten, the numerator first. 0 over a negative denominator
  // is left as it is. The fraction is never reduced.
  void NormaliseFraction(const std::string& numeratorField, const std::string& denominatorField, double& n,
                         double& d);

 private:
  void ClearFields(const std::vector<std::string>& fields);

  std::string use314_ = "CheckBox1";
  std::string use227_ = "checkbox2";
  ConversionPanel panel_;
  std::string exportShape_;
  std::string exportVolume_;  // empty for a plane-figure export
  std::string exportArea_;
};

// The twelve solid conversions (area and volume) of the solid windows, with
// the Convert buttons, pop-ups and result fields of the window's panel.
ConversionPanel SolidConversions(const SolidPanelNames& names = {});

// The twelve length-and-area conversions of the plane figures (the circle's
// circumference, the rectangle's perimeter, and their areas), reading the
// window's own length and area fields. Each page writes its area result
// first, then its length result.
ConversionPanel LengthAreaConversions(const char* lengthField, const char* areaField);

// The twelve area-only conversions of a plane figure with one area result:
// each page converts the window's area field into its one field (EditField8,
// EditField16, EditField24). `buttons` are the Convert buttons of pages 1, 2
// and 3.
ConversionPanel AreaConversions(const char* areaField, const PageNames& buttons = kConvertButtons);

}  // namespace calc
