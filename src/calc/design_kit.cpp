/*
 * Builds the control rows of a calculator window's conversion panel `TabPanel1`, each placed
 * relative to where the Convert buttons stand, and joins runs of rows into one creation order.
 * SolidPanelControls lays out eighteen rows: a button, a pop-up, and area and volume fields with
 * labels on each of three pages. It then moves the rows named by the nudges. AreaPanelControls
 * lays out twelve rows, with one area field and label per page, and takes no nudges. The order of
 * rows in each returned vector is the order the controls are created.
 */
#include "calc/design_kit.h"

#include <algorithm>
#include <stdexcept>

namespace calc {

std::vector<plat::ControlDesign> SolidPanelControls(int left, int top, int resultWidth, const SolidPanelNames& n,
                                                    const std::vector<Nudge>& nudges) {
  using plat::Kind;
  const int x = left, y = top;
  // Result fields stand 348 pixels right of the buttons, with the area field 13 above them and the
  // volume field 21 below. For example, left 20 and top 100 put both fields at x 368, the area at
  // y 87 and the volume at y 121.
  const int resultLeft = x + 348, areaTop = y - 13, volumeTop = y + 21;
  const char* panel = "TabPanel1";
  const std::vector<std::string> action = {"Action"};
  // The rows are not grouped by page: page 2's area label and Convert button come after page 3's
  // rows. Moving a row changes the creation order. Each Convert button answers "Action".
  std::vector<plat::ControlDesign> rows = {
      {Kind::BevelButton, n.button1, "Convert", x, y, 90, 22, panel, 1, kBevel, nullptr, action},
      {Kind::TextField, n.area1, "", resultLeft, areaTop, resultWidth, 22, panel, 1, kResult},
      {Kind::Label, n.volumeLabel1, "Volume :", x + 271, y + 22, 58, 16, panel, 1},
      {Kind::TextField, n.volume1, "", resultLeft, volumeTop, resultWidth, 22, panel, 1, kResult},
      {Kind::Label, n.areaLabel1, "Surface Area :", x + 242, y - 10, 87, 16, panel, 1},
      {Kind::TextField, n.area2, "", resultLeft, areaTop, resultWidth, 22, panel, 2, kResult},
      {Kind::Label, n.volumeLabel2, "Volume :", x + 271, y + 22, 58, 16, panel, 2},
      {Kind::TextField, n.volume2, "", resultLeft, volumeTop, resultWidth, 22, panel, 2, kResult},
      {Kind::BevelButton, n.button3, "Convert", x, y, 90, 22, panel, 3, kBevel, nullptr, action},
      {Kind::TextField, n.area3, "", resultLeft, areaTop, resultWidth, 22, panel, 3, kResult},
      {Kind::Label, n.volumeLabel3, "Volume :", x + 271, y + 22, 58, 16, panel, 3},
      {Kind::TextField, n.volume3, "", resultLeft, volumeTop, resultWidth, 22, panel, 3, kResult},
      {Kind::Label, n.areaLabel3, "Surface Area :", x + 242, y - 10, 95, 16, panel, 3},
      {Kind::PopupMenu, n.popup1, kStandardRows, x + 98, y + 2, 132, 20, panel, 1},
      {Kind::PopupMenu, n.popup2, kStandardMetricRows, x + 98, y + 2, 132, 20, panel, 2},
      {Kind::Label, n.areaLabel2, "Surface Area :", x + 242, y - 12, 93, 20, panel, 2},
      {Kind::BevelButton, n.button2, "Convert", x, y, 90, 22, panel, 2, kBevel, nullptr, action},
      {Kind::PopupMenu, n.popup3, kMetricStandardRows, x + 98, y + 1, 130, 22, panel, 3},
  };
  // Nudges are applied in the order given and add to the computed place. A name nudged twice moves
  // by the sum of both.
  for (const Nudge& nudge : nudges) {
    // Only the first row with the nudge's name moves. When a window overrides two names to the
    // same text, the later row keeps its computed place.
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.name == nudge.name; });
    // A nudge that matches no row throws instead of being ignored.
    if (row == rows.end()) throw std::logic_error(std::string("no panel control named ") + nudge.name);
    row->left += nudge.dx;
    row->top += nudge.dy;
  }
  return rows;
}

std::vector<plat::ControlDesign> AreaPanelControls(int left, int top, const std::array<const char*, 3>& buttons,
                                                   const std::array<const char*, 3>& labels, int firstWidth) {
  using plat::Kind;
  const int x = left, y = top;
  // Labels sit 3 pixels below the button line. Fields share the buttons' top, and the pop-ups are
  // 2 pixels lower on pages 1 and 2 but 1 pixel lower on page 3.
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
  // Runs are appended in the order listed, with nothing removed when names repeat. An empty list
  // gives an empty vector.
  for (const auto& run : runs) all.insert(all.end(), run.begin(), run.end());
  return all;
}

}  // namespace calc
