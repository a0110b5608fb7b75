#include "calc/design_kit.h"

namespace calc {

std::vector<plat::ControlDesign> SolidPanelControls(int left, int top, int resultWidth) {
  using plat::Kind;
  const int x = left, y = top;
  const int resultLeft = x + 348, areaTop = y - 13, volumeTop = y + 21;
  const char* panel = "TabPanel1";
  const std::vector<std::string> action = {"Action"};
  return {
      {Kind::BevelButton, "BevelButton1", "Convert", x, y, 90, 22, panel, 1, kBevel, nullptr, action},
      {Kind::TextField, "EditField4", "", resultLeft, areaTop, resultWidth, 22, panel, 1, kResult},
      {Kind::Label, "StaticText11", "Volume :", x + 271, y + 22, 58, 16, panel, 1},
      {Kind::TextField, "EditField8", "", resultLeft, volumeTop, resultWidth, 22, panel, 1, kResult},
      {Kind::Label, "StaticText22", "Surface Area :", x + 242, y - 10, 87, 16, panel, 1},
      {Kind::TextField, "EditField12", "", resultLeft, areaTop, resultWidth, 22, panel, 2, kResult},
      {Kind::Label, "StaticText17", "Volume :", x + 271, y + 22, 58, 16, panel, 2},
      {Kind::TextField, "EditField16", "", resultLeft, volumeTop, resultWidth, 22, panel, 2, kResult},
      {Kind::BevelButton, "BevelButton9", "Convert", x, y, 90, 22, panel, 3, kBevel, nullptr, action},
      {Kind::TextField, "EditField20", "", resultLeft, areaTop, resultWidth, 22, panel, 3, kResult},
      {Kind::Label, "StaticText26", "Volume :", x + 271, y + 22, 58, 16, panel, 3},
      {Kind::TextField, "EditField24", "", resultLeft, volumeTop, resultWidth, 22, panel, 3, kResult},
      {Kind::Label, "StaticText30", "Surface Area :", x + 242, y - 10, 95, 16, panel, 3},
      {Kind::PopupMenu, "convertmenu", kStandardRows, x + 98, y + 2, 132, 20, panel, 1},
      {Kind::PopupMenu, "standardmetric", kStandardMetricRows, x + 98, y + 2, 132, 20, panel, 2},
      {Kind::Label, "StaticText5", "Surface Area :", x + 242, y - 12, 93, 20, panel, 2},
      {Kind::BevelButton, "BevelButton2", "Convert", x, y, 90, 22, panel, 2, kBevel, nullptr, action},
      {Kind::PopupMenu, "metricstandard", kMetricStandardRows, x + 98, y + 1, 130, 22, panel, 3},
  };
}

std::vector<plat::ControlDesign> AreaPanelControls(int left, int top, const std::array<const char*, 3>& buttons,
                                                   const std::array<const char*, 3>& labels, int firstWidth) {
  using plat::Kind;
  const int x = left, y = top;
  const int labelLeft = x + 250, labelTop = y + 3, fieldLeft = x + 298, popupLeft = x + 103;
  const char* panel = "TabPanel1";
  const std::vector<std::string> action = {"Action"};
  return {
      {Kind::BevelButton, buttons[0], "Convert", x, y, 90, 22, panel, 1, kBevel, nullptr, action},
      {Kind::Label, labels[0], "Area :", labelLeft, labelTop, 39, 16, panel, 1},
      {Kind::TextField, "EditField8", "", fieldLeft, y, firstWidth, 22, panel, 1, kResult},
      {Kind::Label, labels[1], "Area :", labelLeft, labelTop, 43, 16, panel, 2},
      {Kind::TextField, "EditField16", "", fieldLeft, y, 166, 22, panel, 2, kResult},
      {Kind::BevelButton, buttons[2], "Convert", x, y, 90, 22, panel, 3, kBevel, nullptr, action},
      {Kind::TextField, "EditField24", "", fieldLeft, y, 166, 22, panel, 3, kResult},
      {Kind::PopupMenu, "convertmenu", kStandardRows, popupLeft, y + 2, 132, 20, panel, 1},
      {Kind::PopupMenu, "standardmetric", kStandardMetricRows, popupLeft, y + 2, 132, 20, panel, 2},
      {Kind::BevelButton, buttons[1], "Convert", x, y, 90, 22, panel, 2, kBevel, nullptr, action},
      {Kind::PopupMenu, "metricstandard", kMetricStandardRows, popupLeft, y + 1, 130, 22, panel, 3},
      {Kind::Label, labels[2], "Area :", labelLeft, labelTop, 39, 16, panel, 3},
  };
}

std::vector<plat::ControlDesign> Controls(std::initializer_list<std::vector<plat::ControlDesign>> runs) {
  std::vector<plat::ControlDesign> all;
  for (const auto& run : runs) all.insert(all.end(), run.begin(), run.end());
  return all;
}

}  // namespace calc
