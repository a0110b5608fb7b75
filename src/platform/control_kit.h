/*
 * Inline helpers that turn design Values and std::string text into Qt types, plus a QObject that
 * hands one widget's events to a lambda. Each As* reader is lenient: a Value holding another type
 * falls back to a default instead of failing.
 */
#pragma once
// What the controls' source files share: reading design values, text
// conversions and a small event watcher. Only the controls' own sources
// include this.
#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <variant>

#include "platform/design.h"

namespace plat::detail {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

// Carriage returns separate rows and lines in designs.
inline QString Lines(const std::string& text) {
  // "\r\n" is replaced first so a Windows pair becomes one newline, not two: "a\r\nb" and "a\rb"
  // both give "a\nb".
  QString q = Q(text);
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QChar('\r'), QChar('\n'));
  return q;
}

inline QStringList Rows(const std::string& text) {
  // Empty text gives no rows; splitting it would give one empty row.
  if (text.empty()) return {};
  return Lines(text).split(QChar('\n'));
}

inline bool AsBool(const Value& v) {
  if (auto b = std::get_if<bool>(&v)) return *b;
  if (auto i = std::get_if<int>(&v)) return *i != 0;
  return false;
}
inline int AsInt(const Value& v) {
  if (auto i = std::get_if<int>(&v)) return *i;
  // A double is truncated toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (auto d = std::get_if<double>(&v)) return static_cast<int>(*d);
  if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}
inline double AsDouble(const Value& v) {
  if (auto d = std::get_if<double>(&v)) return *d;
  // Falls back through AsInt, so a bool reads as 0 or 1 and text as 0.
  return AsInt(v);
}
inline std::string AsText(const Value& v) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  return {};
}
inline QColor AsColor(const Value& v) {
  Color c{};
  if (auto col = std::get_if<Color>(&v)) c = *col;
  return QColor(c.Red(), c.Green(), c.Blue());
}

// Any code but 2 or 3, including 0 and 1, aligns left.
inline Qt::Alignment Horizontal(int code) {
  switch (code) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

inline void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  // Changes one role on a copy of the widget's palette, so the other roles keep their colours.
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

// Lets a small lambda watch the events of one widget.
class Watcher : public QObject {
 public:
  // As a child of the target, the watcher is deleted with the widget it watches.
  Watcher(QObject* target, std::function<bool(QEvent*)> fn) : QObject(target), fn_(std::move(fn)) {
    target->installEventFilter(this);
  }
  // A true result from fn_ keeps the event from reaching the widget.
  bool eventFilter(QObject*, QEvent* event) override { return fn_(event); }

 private:
  std::function<bool(QEvent*)> fn_;
};

}  // namespace plat::detail
