#pragma once
// Pictures loaded from the application resources and shared by every control
// that shows them.
#include <QByteArray>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <map>
#include <memory>
#include <string>

class QPainter;
class QSvgRenderer;

namespace plat {

// A drawing kept as its vector source, so that it can be drawn sharp on a
// screen of any pixel ratio. The first time it is drawn at a ratio it is
// rendered for that ratio, and the result is kept for every later draw at that
// ratio; nothing else changes once it is made, so one object can be shown by
// several controls at once.
class Drawing {
 public:
  // Reads a drawing from its source text; an unreadable source gives nothing.
  static std::unique_ptr<Drawing> FromSource(const QByteArray& source);
  ~Drawing();
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  // The size in window coordinates.
  QSize Size() const { return size_; }
  int Width() const { return size_.width(); }
  int Height() const { return size_.height(); }

  // Draws the drawing with its top-left corner at `at` (painter coordinates),
  // rendered for the device pixels the painter paints on.
  void Draw(QPainter& painter, QPoint at) const;

  // The drawing rendered for a device pixel ratio, on white: Size() times the
  // ratio in device pixels (rounded up), carrying that ratio.
  const QPixmap& Rendered(double ratio) const;

  // The device pixel ratio a painter paints at: what one unit of its
  // coordinates measures in device pixels.
  static double RatioOf(const QPainter& painter);

 private:
  Drawing(std::unique_ptr<QSvgRenderer> renderer, QSize size);

  std::unique_ptr<QSvgRenderer> renderer_;
  QSize size_;
  mutable std::map<double, QPixmap> rendered_;  // by device pixel ratio
};

// A shared, reference-counted picture; an empty pointer is "no picture".
using Picture = std::shared_ptr<const Drawing>;

// A picture getter of the catalogue: takes nothing, returns its picture.
using PictureGetter = Picture (*)();

// Opens the named picture among the application resources. The names end in
// ".jpg"; the drawing is kept as the SVG source of the same stem. A missing
// or unreadable file gives an empty picture.
Picture OpenFromApp(const std::string& fileName);

// Counts how many times OpenFromApp has been called, for checking that
// pictures are loaded lazily and once.
int PictureOpenCount();

}  // namespace plat
