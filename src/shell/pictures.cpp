/*
 * Expands the picture list into one held Entry and one getter per row, a catalogue table of name,
 * file and getter, and a release step that empties every Entry. Getters go through Get, which
 * registers the embedded resources before the first load.
 */
#include "shell/pictures.h"

#include <QtCore/qglobal.h>

// The picture files are embedded by the build as the resource set "pictures";
// a static library must register them itself.
static void RegisterPictureResources() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    Q_INIT_RESOURCE(pictures);
  }
}

namespace pictures {

namespace {

struct Entry {
  bool used = false;
  plat::Picture held;
};

// ReleaseAll empties held but leaves used set, so a getter called after it loads its file again.
plat::Picture Get(Entry& entry, const char* file) {
  if (!entry.used) {
    entry.used = true;
    entry.held = nullptr;
  }
  if (!entry.held) {
    RegisterPictureResources();
    entry.held = plat::OpenFromApp(file);
  }
  return entry.held;
}

#define ORVANE_ENTRY(name, file) Entry name##_entry;
ORVANE_PICTURES(ORVANE_ENTRY)
#undef ORVANE_ENTRY

}  // namespace

#define ORVANE_GETTER(name, file) \
  plat::Picture name() { return Get(name##_entry, file); }
ORVANE_PICTURES(ORVANE_GETTER)
#undef ORVANE_GETTER

const std::vector<CatalogueEntry>& Catalogue() {
#define ORVANE_ROW(name, file) {#name, file, &name},
  static const std::vector<CatalogueEntry> rows = {ORVANE_PICTURES(ORVANE_ROW)};
#undef ORVANE_ROW
  return rows;
}

void ReleaseAll() {
#define ORVANE_RELEASE(name, file) name##_entry.held = nullptr;
  ORVANE_PICTURES(ORVANE_RELEASE)
#undef ORVANE_RELEASE
}

}  // namespace pictures
