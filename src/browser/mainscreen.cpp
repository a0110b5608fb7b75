/*
 * Builds the topic browser window from a fixed design and routes its list, button and window
 * events to member handlers. Choosing a category refills the topic list through Refill, which also
 * writes the category number into the hidden section field. That field is the only record of the
 * chosen category, and Subset_Change and OpenSelectedTopic read it back. Closing the browser quits
 * the application.
 */
#include "browser/mainscreen.h"

#include <cmath>
#include <limits>

#include "browser/navigation.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "shell/pictures.h"
#include "shell/shell.h"

namespace browser {

namespace {
using plat::Kind;

const plat::WindowDesign& Design() {
  static const plat::WindowDesign design = {
      "Mainscreen",
      plat::FixedWindowProps("Orvane 1.8.4", 588, 179, 0, 2),
      {
          {Kind::Listbox, "Geometrymenu", "", 1, 2, 176, 170, {}, 0, {}, nullptr, {"CellClick", "Change"}},
          {Kind::Listbox, "Subset", "", 178, 2, 258, 170, {}, 0, {}, nullptr, {"DoubleClick", "Change"}},
          {Kind::TextField, "section", "", 20, 184, 80, 22, {}, 0, {{"Visible", false}}},
          {Kind::Canvas, "Canvas1", "", 448, 21, 132, 128, {}, 0, {{"AllowFocus", false}}},
          {Kind::PushButton, "Go", "open", 478, 212, 69, 20, {}, 0, {{"Default", true}}, nullptr, {"Action"}},
      },
      nullptr,
      true};
  return design;
}
}  // namespace

Mainscreen::Mainscreen() : plat::Window(Design()) {
  Handle("Geometrymenu_CellClick",
         [this](const plat::EventArgs& e) { return Geometrymenu_CellClick(e.row, e.column); });
  Handle("Geometrymenu_Change", [this] { Geometrymenu_Change(); });
  Handle("Subset_DoubleClick", [this] { Subset_DoubleClick(); });
  Handle("Subset_Change", [this] { Subset_Change(); });
  Handle("Go_Action", [this] { Go_Action(); });
  AddMenuHandler("aboutbox", [] {
    win::Author().Show();
    return false;
  });
  HandleWindowEvent("EnableMenuItems", [] {
    // The browser's own menu bar is the application's; it enables About only.
    plat::MenuItem* about = shell::TheMenu().Lookup("aboutbox");
    if (about) about->SetEnabled(true);
  });
  HandleWindowEvent("Open", [this] {
    Canvas1().SetBackdrop(pictures::geometryicon());
    // Rows are added in Categories() order, so list row n is category n + 1, as
    // Geometrymenu_Change assumes.
    for (const Category& category : Categories()) Geometrymenu().AddRow(category.text);
  });
  HandleWindowEvent("Close", [] { plat::Quit(0); });
}

void Mainscreen::Refill(int category) {
  Subset().DeleteAllRows();
  // Categories are numbered from 1 but stored from index 0; at() throws for a number outside 1 to
  // 6.
  for (const char* topic : Categories().at(category - 1).topics) Subset().AddRow(topic);
  section().SetText(std::to_string(category));
}

bool Mainscreen::Geometrymenu_CellClick(int row, int column) {
  Canvas1().SetBackdrop(pictures::geometryicon());
  const std::string text = Geometrymenu().Cell(row, column);
  // Matched by text, not by row: a cell that matches no category leaves the topic list unchanged.
  for (const Category& category : Categories())
    if (text == category.text) Refill(category.number);
  return false;
}

void Mainscreen::Geometrymenu_Change() {
  Canvas1().SetBackdrop(pictures::geometryicon());
  for (int n = 0; n <= 5; ++n)
    if (Geometrymenu().Selected(n)) Refill(n + 1);
}

void Mainscreen::Subset_Change() {
  for (const Topic& topic : NavigationTable()) {
    if (!topic.icon) continue;  // heading rows show nothing
    // topic.row must equal the topic's position in the list, and its category must match the
    // number Refill stored.
    if (Subset().Selected(topic.row) && plat::CDbl(section().Text()) == topic.category)
      Canvas1().SetBackdrop(topic.icon());
  }
}

void Mainscreen::OpenSelectedTopic() {
  const int row = Subset().ListIndex();
  const double number = std::trunc(plat::CDbl(section().Text()));
  // The negated test also rejects NaN, since any comparison with NaN is false, so the cast below
  // only sees values in int range.
  if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) return;
  const Topic* topic = FindTopic(static_cast<int>(number), row);
  // Heading rows give no topic, and entries without an opener show nothing.
  if (topic && topic->open) topic->open().Show();
}

void Mainscreen::Subset_DoubleClick() { OpenSelectedTopic(); }
void Mainscreen::Go_Action() { OpenSelectedTopic(); }

}  // namespace browser

namespace win {
browser::Mainscreen& Mainscreen() { return plat::Implicit<browser::Mainscreen>(); }
}  // namespace win
