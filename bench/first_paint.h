#pragma once
// Ends the process as soon as its first window has been painted, so that a
// whole run measures start-up to the first window shown.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class QuitOnFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isWindow() && !done_) {
        done_ = true;
        QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
      }
    }
    return false;
  }

 private:
  bool done_ = false;
};
