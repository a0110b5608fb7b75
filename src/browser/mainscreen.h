#pragma once
// The topic browser: the category list, the topic list of the chosen
// category, the topic icon, and opening the chosen topic's window.
#include "platform/window.h"

namespace browser {

class Mainscreen : public plat::Window {
 public:
  static constexpr const char* kClassName = "Mainscreen";
  Mainscreen();

  plat::Listbox& Geometrymenu() const { return Ctl<plat::Listbox>("Geometrymenu"); }
  plat::Listbox& Subset() const { return Ctl<plat::Listbox>("Subset"); }
  plat::TextField& section() const { return Ctl<plat::TextField>("section"); }
  plat::Canvas& Canvas1() const { return Ctl<plat::Canvas>("Canvas1"); }
  plat::PushButton& Go() const { return Ctl<plat::PushButton>("Go"); }

 private:
  bool Geometrymenu_CellClick(int row, int column);
  void Geometrymenu_Change();
  void Subset_DoubleClick();
  void Subset_Change();
  void Go_Action();
  void Refill(int category);
  void OpenSelectedTopic();
};

}  // namespace browser

namespace win {
browser::Mainscreen& Mainscreen();
}
