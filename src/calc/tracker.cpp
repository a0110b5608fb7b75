#include "calc/tracker.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "platform/convert.h"
#include "platform/services.h"

namespace calc {

namespace {
using plat::Color;
using plat::Kind;

const plat::WindowDesign& Design() {
  const plat::Props list = {{"ColumnCount", 2}, {"FontSize", 0}, {"GridLinesHorizontal", 2},
                            {"GridLinesVertical", 2}, {"SelectionType", 1}};
  const plat::Props caption = {{"FontSize", 0}, {"ReadOnly", true}, {"TextAlignment", 2},
                               {"BackgroundColor", Color{0xFFE5EB00}}};
  const plat::Props total = {{"FontSize", 0}, {"BackgroundColor", Color{0xFFE5EB00}}};
  static const plat::WindowDesign design = {
      "tracker",
      plat::FixedWindowProps("Export Data", 295, 443, 3, 4),
      {
          {Kind::Listbox, "ListBox1", "", 13, 23, 268, 160, {}, 0, list},
          {Kind::Label, "StaticText1", "Volume Data", 91, 0, 114, 20, {}, 0, {{"FontSize", 0}, {"TextAlignment", 2}}},
          {Kind::Label, "StaticText2", "Area Data", 91, 218, 120, 20, {}, 0, {{"FontSize", 0}, {"TextAlignment", 2}}},
          {Kind::Listbox, "ListBox2", "", 15, 245, 268, 160, {}, 0, list},
          {Kind::TextField, "EditField1", "Total Volume :", 13, 184, 134, 22, {}, 0, caption},
          {Kind::TextField, "EditField2", "", 149, 184, 132, 22, {}, 0, total},
          {Kind::TextField, "EditField3", "Total Area :", 15, 409, 134, 22, {}, 0, caption},
          {Kind::TextField, "EditField4", "", 151, 409, 130, 22, {}, 0, total},
      }};
  return design;
}

// Every shape name that an export writes into the lists: the name column is
// sized for the widest of them from the start, so that no row changes what
// it shows when a longer name arrives.
const std::vector<std::string>& ShapeNames() {
  static const std::vector<std::string> names = {
      "Cone", "Cylinder", "Sphere", "Rectangular Prism", "Triangular Prism", "Trapezoidal Prism",
      "Square Pyramid", "Rectangular Pyramid", "Frustum", "Torus", "Circle", "Rectangle", "Triangle",
      "Trapezoid", "Regular Poygon", "Arc Sector"};
  return names;
}

// Appends a row, centres both of its cells and scrolls the list to it.
void AddCentredRow(plat::Listbox& list, const std::string& shape, double value) {
  const int row = list.ListCount();
  list.AddRow(shape);
  list.SetCellAlignment(row, 0, 2);
  list.SetCellAlignment(row, 1, 2);
  list.SetCell(row, 1, plat::Str(value));
  list.ShowRow(row);
}
}  // namespace

tracker::tracker() : plat::Window(Design()) {}

void SolidExport(const std::string& shape, double volume, double area) {
  tracker& data = win::tracker();
  data.Show();
  const double totalVolume = plat::CDbl(data.EditField2().Text()) + volume;
  const double totalArea = plat::CDbl(data.EditField4().Text()) + area;
  if (!std::isfinite(totalVolume) || !std::isfinite(totalArea)) {
    plat::MsgBox(kTooLarge);
    return;
  }
  AddCentredRow(data.ListBox1(), shape, volume);
  AddCentredRow(data.ListBox2(), shape, area);
  data.EditField2().SetText(plat::Str(totalVolume));
  data.EditField4().SetText(plat::Str(totalArea));
}

void PlaneExport(const std::string& shape, double area) {
  tracker& data = win::tracker();
  data.Show();
  const double totalArea = plat::CDbl(data.EditField4().Text()) + area;
  if (!std::isfinite(totalArea)) {
    plat::MsgBox(kTooLarge);
    return;
  }
  AddCentredRow(data.ListBox2(), shape, area);
  data.EditField4().SetText(plat::Str(totalArea));
}

}  // namespace calc

namespace win {
calc::tracker& tracker() {
  const std::string name = calc::tracker::kClassName;
  const bool opening = plat::FindImplicit(name + "." + name) == nullptr;
  calc::tracker& data = plat::Implicit<calc::tracker>();
  // A new window's name columns are sized once, before any row arrives. Its
  // names and values are drawn in the lists' own font, as the totals below
  // them are: a value too wide for its column is rounded in that font.
  if (opening)
    for (plat::Listbox* list : {&data.ListBox1(), &data.ListBox2()}) {
      list->SizeColumnFor(0, calc::ShapeNames());
      list->SetKeepsFont(true);
    }
  return data;
}
}  // namespace win
