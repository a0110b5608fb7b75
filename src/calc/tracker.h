#pragma once
// The Export Data window: the rows (shape name, value) exported by the
// calculator windows in a volume list and an area list, each with a running
// total that lives only as the text of its field.
#include <string>

#include "platform/window.h"

namespace calc {

class tracker : public plat::Window {
 public:
  static constexpr const char* kClassName = "tracker";
  tracker();

  plat::Listbox& ListBox1() const { return Ctl<plat::Listbox>("ListBox1"); }
  plat::Listbox& ListBox2() const { return Ctl<plat::Listbox>("ListBox2"); }
  plat::TextField& EditField2() const { return Ctl<plat::TextField>("EditField2"); }
  plat::TextField& EditField4() const { return Ctl<plat::TextField>("EditField4"); }
};

// Appends (shape, volume) to the volume list and (shape, area) to the area
// list and adds both to the totals. An export whose total would no longer be
// a finite number adds nothing and says so.
void SolidExport(const std::string& shape, double volume, double area);

// Appends (shape, area) to the area list and adds it to the area total.
void PlaneExport(const std::string& shape, double area);

}  // namespace calc

namespace win {
calc::tracker& tracker();
}
