#include "platform/picture.h"

#include <QString>

namespace plat {

namespace {
int openCount = 0;
}

Picture OpenFromApp(const std::string& fileName) {
  ++openCount;
  QPixmap pixmap(QStringLiteral(":/pictures/") + QString::fromStdString(fileName));
  if (pixmap.isNull()) return nullptr;
  return std::make_shared<const QPixmap>(std::move(pixmap));
}

int PictureOpenCount() { return openCount; }

}  // namespace plat
