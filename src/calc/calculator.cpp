/*
 * Gives calculator windows their shared behaviour: each Use... method stores field names or
 * closures and registers handlers that read member state only when the event fires. A panel page's
 * Convert button picks the unit pair whose text matches the page's pop-up. Convert finds that pair
 * again by method name and feeds each source field through its scale into the page's target fields
 * via WriteResults, which writes all results or none. The lower part builds every panel from one
 * shared table of area factors.
 */
#include "calc/calculator.h"

#include <cmath>
#include <utility>

#include "calc/tracker.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/shell.h"

namespace calc {

// use314_ is tested first, so it would win if both boxes were ticked; UsePiChoice must have named
// both boxes before this runs.
double CalculatorWindow::Pi() const {
  if (Ctl<plat::CheckBox>(use314_).Value()) return kPi314;
  if (Ctl<plat::CheckBox>(use227_).Value()) return kPi227;
  return kStoredPi;
}

void CalculatorWindow::UsePiChoice(const std::string& use314, const std::string& use227) {
  use314_ = use314;
  use227_ = use227;
  UseExclusiveBoxes(use314, use227);
}

void CalculatorWindow::UseExclusiveBoxes(const std::string& first, const std::string& second,
                                         std::function<void()> onFirst, std::function<void()> onSecond) {
  Handle(first + "_Action", [this, first, second, onFirst] {
    // Only ticking acts: the callback runs while the other box may still be ticked, then that box
    // is cleared. Unticking does nothing, so both boxes may end up clear.
    if (!Ctl<plat::CheckBox>(first).Value()) return;
    if (onFirst) onFirst();
    Ctl<plat::CheckBox>(second).SetValue(false);
  });
  Handle(second + "_Action", [this, first, second, onSecond] {
    if (!Ctl<plat::CheckBox>(second).Value()) return;
    if (onSecond) onSecond();
    Ctl<plat::CheckBox>(first).SetValue(false);
  });
}

void CalculatorWindow::UseDisclosure(int step) {
  Handle("DisclosureTriangle1_Action", [this, step] {
    // With step 150, opening adds 150 to the content height and closing takes it off, which
    // balances only if every toggle reaches this handler.
    if (Ctl<plat::DisclosureTriangle>("DisclosureTriangle1").Value())
      SetContentHeight(ContentHeight() + step);
    else
      SetContentHeight(ContentHeight() - step);
  });
}

void CalculatorWindow::ClearFields(const std::vector<std::string>& fields) {
  for (const std::string& name : fields) Field(name).SetText("");
}

void CalculatorWindow::UseWindowMenu() {
  AddMenuHandler("closewindow", [this] {
    Close();
    return false;
  });
  AddMenuHandler("aboutbox", [] {
    win::Author().Show();
    return false;
  });
  HandleWindowEvent("EnableMenuItems", [] {
    shell::closewindow().SetEnabled(true);
    shell::aboutbox().SetEnabled(true);
  });
}

void CalculatorWindow::UseWindowMenu(std::vector<std::string> resetFields, std::function<void()> afterReset) {
  UseWindowMenu();
  AddMenuHandler("FileReset", [this, fields = std::move(resetFields), after = std::move(afterReset)] {
    // The File-menu Reset leaves the export button as it is.
    ClearFields(fields);
    if (after) after();
    return false;
  });
  // This handler enables all three items itself, so the menu comes out right whether it replaces
  // the earlier handler or runs beside it.
  HandleWindowEvent("EnableMenuItems", [] {
    shell::closewindow().SetEnabled(true);
    shell::aboutbox().SetEnabled(true);
    shell::FileReset().SetEnabled(true);
  });
}

void CalculatorWindow::UseResetButton(const std::string& button, std::vector<std::string> resetFields,
                                      std::function<void()> afterReset) {
  // exportArea_ is read when the button is pressed, so this may be registered before the export is
  // set up, as UseSolidMembers does.
  Handle(button + "_Action", [this, fields = std::move(resetFields), after = std::move(afterReset)] {
    ClearFields(fields);
    // Only a window that exports has an export button to disable.
    if (!exportArea_.empty()) Ctl<plat::PushButton>("PushButton2").SetEnabled(false);
    if (after) after();
  });
}

void CalculatorWindow::UseConversionPanel(ConversionPanel panel) {
  panel_ = std::move(panel);
  for (size_t p = 0; p < panel_.pages.size(); ++p) {
    // The page is captured by index and read from panel_ at click time; a pop-up text that matches
    // no pair does nothing.
    Handle(std::string(panel_.pages[p].button) + "_Action", [this, p] {
      const PanelPage& page = panel_.pages[p];
      const std::string chosen = Ctl<plat::PopupMenu>(page.popup).Text();
      for (const UnitPair& pair : page.pairs) {
        if (chosen == pair.text) {
          Convert(pair.method);
          return;
        }
      }
    });
  }
}

void CalculatorWindow::Convert(const std::string& method) {
  for (const PanelPage& page : panel_.pages) {
    for (const UnitPair& pair : page.pairs) {
      // In the panels built below, each method name occurs once, so the first match over all pages
      // is the pair the button chose.
      if (method != pair.method) continue;
      std::vector<Result> results;
      for (size_t i = 0; i < pair.scales.size(); ++i) {
        // Scale i reads source i and writes target i. On a solid panel the area from EditField2
        // goes to the page's first target and the volume from EditField1 to its second; at()
        // throws if a pair has more scales than there are sources or targets.
        const double source = plat::Val(Field(panel_.sources.at(i)).Text());
        results.push_back({page.targets.at(i), pair.scales[i].Apply(source), pair.scales[i].suffix});
      }
      WriteResults(results);
      return;
    }
  }
  // Reached only when no pair on any page carries this method name.
  throw std::logic_error(ClassName() + " has no conversion " + method);
}

void CalculatorWindow::UseSolidExport(const std::string& shape, const std::string& volumeField,
                                      const std::string& areaField) {
  exportShape_ = shape;
  exportVolume_ = volumeField;
  exportArea_ = areaField;
  Handle("PushButton2_Action", [this] {
    const double v = plat::CDbl(Field(exportVolume_).Text());
    const double a = plat::CDbl(Field(exportArea_).Text());
    SolidExport(exportShape_, v, a);
  });
}

void CalculatorWindow::UsePlaneExport(const std::string& shape, const std::string& areaField) {
  exportShape_ = shape;
  // With no volume name, ApplyExportRule looks at the area alone.
  exportVolume_.clear();
  exportArea_ = areaField;
  Handle("PushButton2_Action", [this] { PlaneExport(exportShape_, plat::CDbl(Field(exportArea_).Text())); });
}

void CalculatorWindow::UseSolidMembers(const std::string& shape, const std::vector<std::string>& resetFields,
                                       const std::string& resetButton, const SolidPanelNames& panel) {
  // Here EditField1 is the volume and EditField2 the area, the same two fields SolidConversions
  // reads as its sources.
  UseResetButton(resetButton, resetFields);
  UseDisclosure(150);
  UseConversionPanel(SolidConversions(panel));
  UseSolidExport(shape, "EditField1", "EditField2");
  UseWindowMenu(resetFields);
}

void CalculatorWindow::UseAreaFigure(const std::string& shape, const char* areaField, const std::string& resetButton,
                                     const std::vector<std::string>& resetFields, const PageNames& convertButtons) {
  UseDisclosure(150);
  UseResetButton(resetButton, resetFields);
  UseConversionPanel(AreaConversions(areaField, convertButtons));
  UsePlaneExport(shape, areaField);
  UseWindowMenu(resetFields);
}

void CalculatorWindow::ApplyExportRule() {
  bool enable = false;
  // The button is enabled when either quantity is positive: volume 0 with area 12.5 enables it,
  // while volume 0 with area -3 disables it.
  if (!exportVolume_.empty()) enable = plat::CDbl(Field(exportVolume_).Text()) > 0;
  if (!enable) enable = plat::CDbl(Field(exportArea_).Text()) > 0;
  Ctl<plat::PushButton>("PushButton2").SetEnabled(enable);
}

bool CalculatorWindow::WriteResults(const std::vector<Result>& results) {
  // All results are checked before any is written, so one non-finite value, say an infinite volume
  // beside a finite area, leaves no partial output. Fields not marked keepsTypedText are cleared,
  // the message is shown and false is returned.
  for (const Result& result : results) {
    if (!std::isfinite(result.value)) {
      for (const Result& r : results)
        if (!r.keepsTypedText) Field(r.field).SetText("");
      plat::MsgBox(kTooLarge);
      return false;
    }
  }
  for (const Result& result : results) {
    // A preset digits string replaces the formatted value, and the suffix is appended either way.
    const std::string number = result.digits.empty() ? plat::Str(result.value) : result.digits;
    Field(result.field).SetText(number + result.suffix);
  }
  return true;
}

void CalculatorWindow::NormaliseFraction(const std::string& numeratorField, const std::string& denominatorField,
                                         double& n, double& d) {
  // The three cases exclude one another, so their order does not matter.
  bool rewrite = false;
  if (d == 0) {
    d = 1;
    Field(denominatorField).SetText("1");
  } else if (n < 0 && d < 0) {
    n = std::fabs(n);
    d = std::fabs(d);
    rewrite = true;
  } else if (n > 0 && d < 0) {
    n = -n;
    d = std::fabs(d);
    rewrite = true;
  }
  // (3, -4) becomes (-3, 4) and (-5, -2) becomes (5, 2), with both fields rewritten. A zero
  // denominator becomes 1, and only that field is rewritten. (0, -5) and (-3, 4) match no case and
  // stay as they are.
  if (rewrite) {
    Field(numeratorField).SetText(plat::Str(n));
    Field(denominatorField).SetText(plat::Str(d));
  }
}

namespace {
using S = Scale;

// One unit pair of a panel page with its area conversion: the pop-up text,
// the method's name, and how the area is converted.
struct AreaPair {
  const char* text;
  const char* method;
  Scale area;
};

// The twelve area conversions, page by page, in the order the Convert buttons
// test the pop-up texts. Every panel converts areas with these factors and
// suffixes. The metric factors are four-digit decimals, and mm->inches
// multiplies by 0.0015499969, which is not the reciprocal of 645.2.
constexpr AreaPair kAreaPairs[3][4] = {
    {
        {"Inches->Feet", "inchesfeet", {S::Divide, 144, " square feet"}},
        {"Feet->Yards", "feetyards", {S::Divide, 9, " square yards"}},
        {"Feet->Miles", "feetmiles", {S::Divide, 27878400, " square miles"}},
        {"Yards->Miles", "yardsmiles", {S::Divide, 3097600, " square miles"}},
    },
    {
        {"Inches->mm", "inchesmm", {S::Times, 645.2, " square mm"}},
        {"Inches->cm", "inchescm", {S::Times, 6.452, " square cm"}},
        {"Feet->meters", "feetmeters", {S::Times, 0.0929, " square m"}},
        {"Yards->meters", "yardsmeters", {S::Times, 0.8361, " square m"}},
    },
    {
        {"mm->inches", "mminches", {S::Times, 0.0015499969, " square inches"}},
        {"cm->inches", "cminches", {S::Divide, 6.452, " square inches"}},
        {"Meters->feet", "metersfeet", {S::Divide, 0.0929, " square feet"}},
        {"Meters->yards", "metersyards", {S::Divide, 0.8361, " square yards"}},
    },
};

// These are the pop-ups each page reads when AreaPage gets none, so a null popup in
// SolidPanelNames falls back to them.
constexpr const char* kPagePopups[3] = {"convertmenu", "standardmetric", "metricstandard"};

// One page of a panel: each unit pair converts the area first and then, when
// the panel has a second quantity, that quantity by `seconds` (one scale per
// pair, in the same order).
PanelPage AreaPage(int page, const char* button, std::vector<const char*> targets,
                   std::vector<Scale> seconds = {}, const char* popup = nullptr) {
  PanelPage result{button, popup ? popup : kPagePopups[page], std::move(targets), {}};
  // Every page gets the four pairs of its row of kAreaPairs; seconds.at throws if a non-empty
  // seconds has fewer than four scales. On page 0 of the length panel, Inches->Feet gets {Divide
  // 144, square feet} and then {Divide 12, feet}.
  for (size_t i = 0; i < 4; ++i) {
    const AreaPair& pair = kAreaPairs[page][i];
    UnitPair unit{pair.text, pair.method, {pair.area}};
    if (!seconds.empty()) unit.scales.push_back(seconds.at(i));
    result.pairs.push_back(std::move(unit));
  }
  return result;
}
}  // namespace

ConversionPanel SolidConversions(const SolidPanelNames& n) {
  // The sources and each page's targets share one order, area then volume, matching the scale
  // order AreaPage builds.
  return {{"EditField2", "EditField1"},  // surface area, then volume
          {
              AreaPage(0, n.button1, {n.area1, n.volume1},
                       {{S::Divide, 1728, " cubic feet"},
                        {S::Divide, 27, " cubic yards"},
                        {S::Divide, 147197952000, " cubic miles"},
                        {S::Divide, 5451776000, " cubic miles"}},
                       n.popup1),
              AreaPage(1, n.button2, {n.area2, n.volume2},
                       {{S::Times, 16387.064, " cubic mm"},
                        {S::Times, 16.387112387, " cubic cm"},
                        {S::Times, 0.02831684659, " cubic m"},
                        {S::Times, 0.76455485798, " cubic m"}},
                       n.popup2),
              AreaPage(2, n.button3, {n.area3, n.volume3},
                       {{S::Divide, 16387.064, " cubic inches"},
                        {S::Divide, 16.387064, " cubic inches"},
                        {S::Divide, 0.02831684659, " cubic feet"},
                        {S::Divide, 0.76455485798, " cubic yards"}},
                       n.popup3),
          }};
}

ConversionPanel LengthAreaConversions(const char* lengthField, const char* areaField) {
  // The area is written before the length on every page, so it comes first
  // in each pair. The inch factors of the length are 25.400025 and 2.5400025
  // towards metric, but millimetres go back by 25.4.
  return {{areaField, lengthField},
          {
              AreaPage(0, "BevelButton1", {"EditField8", "EditField4"},
                       {{S::Divide, 12, " feet"},
                        {S::Divide, 3, " yards"},
                        {S::Divide, 5280, " miles"},
                        {S::Divide, 1760, " miles"}}),
              AreaPage(1, "BevelButton2", {"EditField16", "EditField12"},
                       {{S::Times, 25.400025, " mm"},
                        {S::Times, 2.5400025, " cm"},
                        {S::Times, 0.3048, " m"},
                        {S::Times, 0.9144, " m"}}),
              AreaPage(2, "BevelButton9", {"EditField24", "EditField20"},
                       {{S::Divide, 25.4, " inches"},
                        {S::Divide, 2.5400025, " inches"},
                        {S::Divide, 0.3048, " feet"},
                        {S::Divide, 0.9144, " yards"}}),
          }};
}

ConversionPanel AreaConversions(const char* areaField, const PageNames& buttons) {
  // Each page has one source and one target and no second scales, so each pair converts the area
  // alone.
  return {{areaField},
          {
              AreaPage(0, buttons[0], {"EditField8"}),
              AreaPage(1, buttons[1], {"EditField16"}),
              AreaPage(2, buttons[2], {"EditField24"}),
          }};
}

}  // namespace calc
