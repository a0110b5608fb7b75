#pragma once
// Small services of the platform: the message box, opening a web address and
// quitting the application. Each goes through a hook that tests can replace.
#include <functional>
#include <string>

class QWidget;

namespace plat {

// Shows a modal box with one plain text and one "OK" button; returns when the
// user dismisses it. The box is a dialog of MsgBoxParent(), centred on it.
void MsgBox(const std::string& text);

// The window a message box shown now lies over: the open window whose event
// handler raised it, else the active window (or null). Every box a handler
// raises in turn finds the same window, also once the first box has closed
// and left no window active.
QWidget* MsgBoxParent();

using MsgBoxHook = std::function<void(const std::string&)>;
// Replaces how MsgBox shows its text; returns the previous hook. An empty hook
// restores the real message box.
MsgBoxHook SetMsgBoxHook(MsgBoxHook hook);

// Opens an http or https address in the user's browser. Any other address is
// refused. Returns whether the address was handed to the browser; when it
// could not be, a message box says so and shows the address.
bool ShowURL(const std::string& address);
// The message shown when no browser could open `address`.
std::string CouldNotOpenMessage(const std::string& address);

using UrlHook = std::function<bool(const std::string&)>;
UrlHook SetUrlHook(UrlHook hook);

// Ends the application with the given status. A second request while the
// first is under way does nothing.
void Quit(int status = 0);
bool QuitRequested();

using QuitHook = std::function<void(int)>;
QuitHook SetQuitHook(QuitHook hook);
// Forgets an earlier quit request (tests start each case afresh).
void ResetQuit();

// Reports an error that escaped an event handler: on stderr and in a message
// box. The event loop goes on.
void ReportUnhandled(const std::string& where, const std::string& what);

}  // namespace plat
