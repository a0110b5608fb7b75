#include "platform/picture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>

namespace plat {

namespace {
int openCount = 0;

// A picture's resource of the given kind: the name's extension is replaced.
QString ResourcePath(const std::string& fileName, const char* extension) {
  QString name = QString::fromStdString(fileName);
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot >= 0) name.truncate(dot);
  return QStringLiteral(":/pictures/") + name + QLatin1String(extension);
}
}  // namespace

Drawing::Drawing(QImage atRatioOne, const QByteArray& source) : source_(source), size_(atRatioOne.size()) {
  rendered_.emplace(1.0, QPixmap::fromImage(std::move(atRatioOne)));
}

std::unique_ptr<Drawing> Drawing::FromFiles(QImage atRatioOne, const QByteArray& source) {
  if (atRatioOne.isNull()) return nullptr;
  return std::unique_ptr<Drawing>(new Drawing(std::move(atRatioOne), source));
}

double Drawing::RatioOf(const QPainter& painter) {
  // The device transform carries the device's pixel ratio (and any scaling of
  // the painter); a painter redirected into a bitmap, as when a widget is
  // rendered into one, reports the bitmap's ratio here.
  const QTransform& transform = painter.deviceTransform();
  const double ratio = std::hypot(transform.m11(), transform.m12());
  return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

const QPixmap& Drawing::Rendered(double ratio) const {
  auto found = rendered_.find(ratio);
  if (found != rendered_.end()) return found->second;

  QSvgRenderer renderer(source_);
  if (!renderer.isValid()) return rendered_.at(1.0);  // drawn scaled: better than nothing
  const QSize pixels(static_cast<int>(std::ceil(size_.width() * ratio)),
                     static_cast<int>(std::ceil(size_.height() * ratio)));
  QImage image(pixels, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDevicePixelRatio(ratio);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size_)));
  }
  return rendered_.emplace(ratio, QPixmap::fromImage(std::move(image))).first->second;
}

void Drawing::Draw(QPainter& painter, QPoint at) const { painter.drawPixmap(at, Rendered(RatioOf(painter))); }

Picture OpenFromApp(const std::string& fileName) {
  ++openCount;
  QImage atRatioOne(ResourcePath(fileName, ".png"));
  if (atRatioOne.isNull()) return nullptr;
  QFile source(ResourcePath(fileName, ".svg"));
  return Drawing::FromFiles(std::move(atRatioOne), source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray());
}

int PictureOpenCount() { return openCount; }

}  // namespace plat
