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

// The size of a drawing whose source gives none: a topic icon's.
constexpr QSize kSizeWhenUnstated(132, 128);

// The resource that holds a picture: the name's extension becomes ".svg".
QString SourcePath(const std::string& fileName) {
  QString name = QString::fromStdString(fileName);
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot >= 0) name.truncate(dot);
  return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}
}  // namespace

Drawing::Drawing(std::unique_ptr<QSvgRenderer> renderer, QSize size)
    : renderer_(std::move(renderer)), size_(size) {}

Drawing::~Drawing() = default;

std::unique_ptr<Drawing> Drawing::FromSource(const QByteArray& source) {
  auto renderer = std::make_unique<QSvgRenderer>(source);
  if (!renderer->isValid()) return nullptr;
  QSize size = renderer->defaultSize();
  if (size.isEmpty()) size = kSizeWhenUnstated;
  return std::unique_ptr<Drawing>(new Drawing(std::move(renderer), size));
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

  const QSize pixels(static_cast<int>(std::ceil(size_.width() * ratio)),
                     static_cast<int>(std::ceil(size_.height() * ratio)));
  QImage image(pixels, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDevicePixelRatio(ratio);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size_)));
  }
  return rendered_.emplace(ratio, QPixmap::fromImage(std::move(image))).first->second;
}

void Drawing::Draw(QPainter& painter, QPoint at) const { painter.drawPixmap(at, Rendered(RatioOf(painter))); }

Picture OpenFromApp(const std::string& fileName) {
  ++openCount;
  QFile file(SourcePath(fileName));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  return Drawing::FromSource(file.readAll());
}

int PictureOpenCount() { return openCount; }

}  // namespace plat
