#include "calc/calculator.h"

#include <cmath>
#include <utility>

#include "calc/tracker.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/shell.h"

namespace calc {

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

void CalculatorWindow::UseExclusiveBoxes(const std::string& first, const std::string& second) {
  Handle(first + "_Action", [this, first, second] {
    if (Ctl<plat::CheckBox>(first).Value()) Ctl<plat::CheckBox>(second).SetValue(false);
  });
  Handle(second + "_Action", [this, first, second] {
    if (Ctl<plat::CheckBox>(second).Value()) Ctl<plat::CheckBox>(first).SetValue(false);
  });
}

void CalculatorWindow::UseDisclosure(int step) {
  Handle("DisclosureTriangle1_Action", [this, step] {
    if (Ctl<plat::DisclosureTriangle>("DisclosureTriangle1").Value())
      SetContentHeight(ContentHeight() + step);
    else
      SetContentHeight(ContentHeight() - step);
  });
}

void CalculatorWindow::ClearFields(const std::vector<std::string>& fields) {
  for (const std::string& name : fields) Field(name).SetText("");
}

void CalculatorWindow::UseWindowMenu(std::vector<std::string> resetFields) {
  AddMenuHandler("closewindow", [this] {
    Close();
    return false;
  });
  AddMenuHandler("aboutbox", [] {
    win::Author().Show();
    return false;
  });
  AddMenuHandler("FileReset", [this, fields = std::move(resetFields)] {
    // The File-menu Reset leaves the export button as it is.
    ClearFields(fields);
    return false;
  });
  HandleWindowEvent("EnableMenuItems", [] {
    shell::closewindow().SetEnabled(true);
    shell::aboutbox().SetEnabled(true);
    shell::FileReset().SetEnabled(true);
  });
}

void CalculatorWindow::UseResetButton(const std::string& button, std::vector<std::string> resetFields) {
  Handle(button + "_Action", [this, fields = std::move(resetFields)] {
    ClearFields(fields);
    // Only a window that exports has an export button to disable.
    if (!exportArea_.empty()) Ctl<plat::PushButton>("PushButton2").SetEnabled(false);
  });
}

void CalculatorWindow::UseConversionPanel(ConversionPanel panel) {
  panel_ = std::move(panel);
  for (size_t p = 0; p < panel_.pages.size(); ++p) {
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
      if (method != pair.method) continue;
      std::vector<Result> results;
      for (size_t i = 0; i < pair.scales.size(); ++i) {
        const double source = plat::Val(Field(panel_.sources.at(i)).Text());
        results.push_back({page.targets.at(i), pair.scales[i].Apply(source), pair.scales[i].suffix});
      }
      WriteResults(results);
      return;
    }
  }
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
  exportVolume_.clear();
  exportArea_ = areaField;
  Handle("PushButton2_Action", [this] { PlaneExport(exportShape_, plat::CDbl(Field(exportArea_).Text())); });
}

void CalculatorWindow::ApplyExportRule() {
  bool enable = false;
  if (!exportVolume_.empty()) enable = plat::CDbl(Field(exportVolume_).Text()) > 0;
  if (!enable) enable = plat::CDbl(Field(exportArea_).Text()) > 0;
  Ctl<plat::PushButton>("PushButton2").SetEnabled(enable);
}

bool CalculatorWindow::WriteResults(const std::vector<Result>& results) {
  for (const Result& result : results) {
    if (!std::isfinite(result.value)) {
      for (const Result& r : results)
        if (!r.keepsTypedText) Field(r.field).SetText("");
      plat::MsgBox(kTooLarge);
      return false;
    }
  }
  for (const Result& result : results) Field(result.field).SetText(plat::Str(result.value) + result.suffix);
  return true;
}

ConversionPanel SolidConversions(const SolidPanelNames& n) {
  using S = Scale;
  return {
      {"EditField2", "EditField1"},  // surface area, then volume
      {
          {n.button1,
           n.popup1,
           {n.area1, n.volume1},
           {
               {"Inches->Feet", "inchesfeet", {{S::Divide, 144, " square feet"}, {S::Divide, 1728, " cubic feet"}}},
               {"Feet->Yards", "feetyards", {{S::Divide, 9, " square yards"}, {S::Divide, 27, " cubic yards"}}},
               {"Feet->Miles", "feetmiles",
                {{S::Divide, 27878400, " square miles"}, {S::Divide, 147197952000, " cubic miles"}}},
               {"Yards->Miles", "yardsmiles",
                {{S::Divide, 3097600, " square miles"}, {S::Divide, 5451776000, " cubic miles"}}},
           }},
          {n.button2,
           n.popup2,
           {n.area2, n.volume2},
           {
               {"Inches->mm", "inchesmm", {{S::Times, 645.2, " square mm"}, {S::Times, 16387.064, " cubic mm"}}},
               {"Inches->cm", "inchescm", {{S::Times, 6.452, " square cm"}, {S::Times, 16.387112387, " cubic cm"}}},
               {"Feet->meters", "feetmeters",
                {{S::Times, 0.0929, " square m"}, {S::Times, 0.02831684659, " cubic m"}}},
               {"Yards->meters", "yardsmeters",
                {{S::Times, 0.8361, " square m"}, {S::Times, 0.76455485798, " cubic m"}}},
           }},
          {n.button3,
           n.popup3,
           {n.area3, n.volume3},
           {
               {"mm->inches", "mminches",
                {{S::Times, 0.0015499969, " square inches"}, {S::Divide, 16387.064, " cubic inches"}}},
               {"cm->inches", "cminches",
                {{S::Divide, 6.452, " square inches"}, {S::Divide, 16.387064, " cubic inches"}}},
               {"Meters->feet", "metersfeet",
                {{S::Divide, 0.0929, " square feet"}, {S::Divide, 0.02831684659, " cubic feet"}}},
               {"Meters->yards", "metersyards",
                {{S::Divide, 0.8361, " square yards"}, {S::Divide, 0.76455485798, " cubic yards"}}},
           }},
      }};
}

ConversionPanel LengthAreaConversions(const char* lengthField, const char* areaField) {
  using S = Scale;
  // The area is written before the length on every page, so it comes first
  // in each pair. The area factors are the solid ones; the inch factors of
  // the length are 25.400025 and 2.5400025 towards metric, but millimetres
  // go back by 25.4.
  return {
      {areaField, lengthField},
      {
          {"BevelButton1",
           "convertmenu",
           {"EditField8", "EditField4"},
           {
               {"Inches->Feet", "inchesfeet", {{S::Divide, 144, " square feet"}, {S::Divide, 12, " feet"}}},
               {"Feet->Yards", "feetyards", {{S::Divide, 9, " square yards"}, {S::Divide, 3, " yards"}}},
               {"Feet->Miles", "feetmiles", {{S::Divide, 27878400, " square miles"}, {S::Divide, 5280, " miles"}}},
               {"Yards->Miles", "yardsmiles", {{S::Divide, 3097600, " square miles"}, {S::Divide, 1760, " miles"}}},
           }},
          {"BevelButton2",
           "standardmetric",
           {"EditField16", "EditField12"},
           {
               {"Inches->mm", "inchesmm", {{S::Times, 645.2, " square mm"}, {S::Times, 25.400025, " mm"}}},
               {"Inches->cm", "inchescm", {{S::Times, 6.452, " square cm"}, {S::Times, 2.5400025, " cm"}}},
               {"Feet->meters", "feetmeters", {{S::Times, 0.0929, " square m"}, {S::Times, 0.3048, " m"}}},
               {"Yards->meters", "yardsmeters", {{S::Times, 0.8361, " square m"}, {S::Times, 0.9144, " m"}}},
           }},
          {"BevelButton9",
           "metricstandard",
           {"EditField24", "EditField20"},
           {
               {"mm->inches", "mminches", {{S::Times, 0.0015499969, " square inches"}, {S::Divide, 25.4, " inches"}}},
               {"cm->inches", "cminches", {{S::Divide, 6.452, " square inches"}, {S::Divide, 2.5400025, " inches"}}},
               {"Meters->feet", "metersfeet", {{S::Divide, 0.0929, " square feet"}, {S::Divide, 0.3048, " feet"}}},
               {"Meters->yards", "metersyards",
                {{S::Divide, 0.8361, " square yards"}, {S::Divide, 0.9144, " yards"}}},
           }},
      }};
}

}  // namespace calc
