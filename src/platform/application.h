#pragma once
// The application object: version data and the installed menu bar.
#include <cstdint>
#include <functional>
#include <string>

namespace plat {

class MenuBar;

class Application {
 public:
  virtual ~Application() = default;

  void SetVersionData(int64_t major, int64_t minor, int64_t bug, int64_t nonRelease,
                      int64_t stageCode, const std::string& longVersion,
                      const std::string& shortVersion, const std::string& packageInfo);
  int64_t MajorVersion() const { return major_; }
  int64_t MinorVersion() const { return minor_; }
  int64_t BugVersion() const { return bug_; }
  int64_t NonReleaseVersion() const { return nonRelease_; }
  int64_t StageCode() const { return stageCode_; }
  const std::string& LongVersion() const { return longVersion_; }
  const std::string& ShortVersion() const { return shortVersion_; }
  const std::string& PackageInfo() const { return packageInfo_; }

  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar);

 private:
  int64_t major_ = 0, minor_ = 0, bug_ = 0, nonRelease_ = 0, stageCode_ = 0;
  std::string longVersion_, shortVersion_, packageInfo_;
  MenuBar* menuBar_ = nullptr;
};

// The registered application object, or null before start-up registers it.
Application* TheApplication();
void RegisterApplication(Application* app);

// Work to do when the run ends, before Qt itself goes away (closing windows,
// dropping pictures and menu actions); run in reverse order by Shutdown.
void AtShutdown(std::function<void()> step);
void Shutdown();

// Sets up Qt's application-wide look the layouts are drawn for (the "System"
// font at pixel sizes, the platform's style with a focus cue on every control
// that takes the focus), and Alt and a letter for the menu bar. Call once
// after the QApplication exists.
void InitialiseToolkit();

}  // namespace plat
