// Renders one SVG drawing to a JPEG file at the drawing's own size, on white.
// Used by the build to turn resources/pictures/*.svg into the named picture files.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
  // Qt wants a private runtime folder; a build run as root often has none.
  // A temporary one keeps the renderer quiet.
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: svg2jpg input.svg output.jpg\n");
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "svg2jpg: cannot read %s\n", argv[1]);
    return 1;
  }
  QSize size = renderer.defaultSize();
  if (size.isEmpty()) size = QSize(132, 128);
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  if (!image.save(QString::fromLocal8Bit(argv[2]), "JPG", 92)) {
    std::fprintf(stderr, "svg2jpg: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
