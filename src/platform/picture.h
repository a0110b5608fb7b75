#pragma once
// Pictures loaded from the application resources and shared by every control
// that shows them.
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <map>
#include <memory>
#include <string>

class QPainter;

namespace plat {

// A drawing that is sharp on a screen of any pixel ratio. It comes with a
// bitmap for ratio 1, made from its vector source when the program was built,
// and keeps that source for every other ratio: the first time it is drawn at
// such a ratio it is rendered for it, and the result is kept for every later
// draw at that ratio. Nothing else changes once it is made, so one object can
// be shown by several controls at once.
class Drawing {
 public:
  // A drawing from its bitmap for ratio 1 and its SVG source text; a null
  // bitmap gives nothing. Without a readable source the bitmap is drawn at
  // every ratio.
  static std::unique_ptr<Drawing> FromFiles(QImage atRatioOne, const QByteArray& source);

  // The size in window coordinates.
  QSize Size() const { return size_; }
  int Width() const { return size_.width(); }
  int Height() const { return size_.height(); }

  // Draws the drawing with its top-left corner at `at` (painter coordinates),
  // rendered for the device pixels the painter paints on.
  void Draw(QPainter& painter, QPoint at) const;

  // The drawing for a device pixel ratio, on white: Size() times the ratio in
  // device pixels (rounded up), carrying that ratio.
  const QPixmap& Rendered(double ratio) const;

  // The device pixel ratio a painter paints at: what one unit of its
  // coordinates measures in device pixels.
  static double RatioOf(const QPainter& painter);

 private:
  Drawing(QImage atRatioOne, const QByteArray& source);

  QByteArray source_;
  QSize size_;
  mutable std::map<double, QPixmap> rendered_;  // by device pixel ratio
};

// A shared, reference-counted picture; an empty pointer is "no picture".
using Picture = std::shared_ptr<const Drawing>;

// A picture getter of the catalogue: takes nothing, returns its picture.
using PictureGetter = Picture (*)();

// Opens the named picture among the application resources. The names end in
// ".jpg"; the picture is the bitmap (".png") and SVG source (".svg") of the
// same stem. A missing or unreadable bitmap gives an empty picture.
Picture OpenFromApp(const std::string& fileName);

// Counts how many times OpenFromApp has been called, for checking that
// pictures are loaded lazily and once.
int PictureOpenCount();

}  // namespace plat
