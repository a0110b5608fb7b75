#include "platform/application.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>
#include <vector>

#include "platform/focus_style.h"
#include "platform/menu.h"

namespace plat {

void Application::SetVersionData(int64_t major, int64_t minor, int64_t bug, int64_t nonRelease,
                                 int64_t stageCode, const std::string& longVersion,
                                 const std::string& shortVersion, const std::string& packageInfo) {
  major_ = major;
  minor_ = minor;
  bug_ = bug;
  nonRelease_ = nonRelease;
  stageCode_ = stageCode;
  longVersion_ = longVersion;
  shortVersion_ = shortVersion;
  packageInfo_ = packageInfo;
}

void Application::SetMenuBar(MenuBar* bar) {
  menuBar_ = bar;
  InstallMenuBar(bar);
}

namespace {
Application* theApp = nullptr;
std::vector<std::function<void()>>& ShutdownSteps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}
}  // namespace

Application* TheApplication() { return theApp; }
void RegisterApplication(Application* app) { theApp = app; }

void AtShutdown(std::function<void()> step) { ShutdownSteps().push_back(std::move(step)); }

void Shutdown() {
  auto& steps = ShutdownSteps();
  while (!steps.empty()) {
    auto step = std::move(steps.back());
    steps.pop_back();
    step();
  }
}

void InitialiseToolkit() {
  // Message boxes and any window without a title of its own are named after
  // the program, not after its executable file.
  QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
  // The platform's own style, with the keyboard focus shown clearly on every
  // control that takes it.
  QApplication::setStyle(NewFocusStyle(QStyleFactory::create(QApplication::style()->name())));
  QFont font = QApplication::font();
  font.setPixelSize(12);
  QApplication::setFont(font);
  // Alt and a letter open a menu of the bar and never type.
  KeepAltKeysForTheMenuBar();
}

}  // namespace plat
