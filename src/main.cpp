/*
 * Sets up Qt and the toolkit, runs start-up under Guarded, enters the event loop only when that
 * returns true, then shuts down with the exit status.
 */
#include <QApplication>

#include "platform/application.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  plat::InitialiseToolkit();
  int status = 0;
  if (plat::Guarded("start-up", [] {
        shell::StartUp();
        return true;
      }))
    status = QApplication::exec();
  else
    status = 1;
  plat::Shutdown();
  return status;
}
