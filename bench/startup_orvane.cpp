// Orvane's real start-up, ending once the topic browser is shown.
#include "bench/first_paint.h"
#include "platform/application.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QuitOnFirstPaint watcher;
  app.installEventFilter(&watcher);
  plat::InitialiseToolkit();
  shell::StartUp();
  int status = QApplication::exec();
  plat::Shutdown();
  return status;
}
