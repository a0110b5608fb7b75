// A bare Qt program that shows one fixed-size window, ending once it is shown:
// the yardstick for Orvane's start-up.
#include "bench/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QuitOnFirstPaint watcher;
  app.installEventFilter(&watcher);
  QWidget window;
  window.setWindowTitle("Bare window");
  window.setFixedSize(588, 179);
  window.show();
  return QApplication::exec();
}
