#include "platform/services.h"

#include "platform/window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <cstdio>

namespace plat {

namespace {
MsgBoxHook msgBoxHook;
UrlHook urlHook;
QuitHook quitHook;
bool quitting = false;

void RealMsgBox(const std::string& text, QWidget* parent) {
  QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(text), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  // The text can be selected and copied (a web address that could not be
  // opened, for one).
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The box stands in front of Export Data, which stays in front of the
  // program's other windows.
  const BoxWaiting waiting(box);
  box.exec();
}
}  // namespace

QWidget* MsgBoxParent() {
  if (Window* running = RunningWindow(); running && running->IsOpen() && running->isVisible()) return running;
  return QApplication::activeWindow();
}

void MsgBox(const std::string& text) {
  if (msgBoxHook)
    msgBoxHook(text);
  else
    RealMsgBox(text, MsgBoxParent());
}

MsgBoxHook SetMsgBoxHook(MsgBoxHook hook) {
  std::swap(hook, msgBoxHook);
  return hook;
}

bool ShowURL(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
    return false;
  const bool opened = urlHook ? urlHook(url.toString().toStdString()) : QDesktopServices::openUrl(url);
  // Where no web browser can be started the user is told, and given the
  // address to copy.
  if (!opened) MsgBox(CouldNotOpenMessage(url.toString().toStdString()));
  return opened;
}

std::string CouldNotOpenMessage(const std::string& address) {
  return "Orvane could not open a web browser. The web address is:\n" + address;
}

UrlHook SetUrlHook(UrlHook hook) {
  std::swap(hook, urlHook);
  return hook;
}

void Quit(int status) {
  if (quitting) return;
  quitting = true;
  if (quitHook)
    quitHook(status);
  else
    QApplication::exit(status);
}

bool QuitRequested() { return quitting; }

QuitHook SetQuitHook(QuitHook hook) {
  std::swap(hook, quitHook);
  return hook;
}

void ResetQuit() { quitting = false; }

void ReportUnhandled(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "Orvane: unhandled error in %s: %s\n", where.c_str(), what.c_str());
  MsgBox("An unexpected error occurred in " + where + ": " + what);
}

}  // namespace plat
