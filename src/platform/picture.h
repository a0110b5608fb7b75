#pragma once
// Pictures loaded from the application resources and shared by every control
// that shows them.
#include <QPixmap>
#include <memory>
#include <string>

namespace plat {

// A shared, reference-counted picture; an empty pointer is "no picture".
using Picture = std::shared_ptr<const QPixmap>;

// A picture getter of the catalogue: takes nothing, returns its picture.
using PictureGetter = Picture (*)();

// Opens the named picture file among the application resources. A missing or
// unreadable file gives an empty picture.
Picture OpenFromApp(const std::string& fileName);

// Counts how many times OpenFromApp has been called, for checking that
// pictures are loaded lazily and once.
int PictureOpenCount();

}  // namespace plat
