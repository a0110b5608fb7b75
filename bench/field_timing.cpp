// Times what a user waits for in a text field:
// - one key typed into a field and the field drawn again, over every input
//   field of five windows;
// - a focused field drawn again, holding 20, 1,000 and 32,767 characters,
//   its text selected from its start and with the cursor at its end, beside
//   a plain line edit of the same size and font;
// - Home and End pressed in turn in the field of 32,767 characters, each
//   drawn at once: the room for its marks moves each time;
// - in that field, a double-click on its one number (selected whole) with
//   the cursor at its end, and Ctrl+Right from its start, each drawn at once;
// - a click on the exponent of a field at rest showing a rounded exponent
//   form ("9.9e+19" for 98765432109876543210), and a double-click on the
//   number of a field at rest showing a number beside a cut unit word, each
//   drawn at once.
// Usage: bench_field_timing [rounds]; prints milliseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "topics/coordinate/Dilate.h"
#include "topics/plane/hero.h"
#include "topics/plane/rectangle1.h"
#include "topics/solids/cylinder.h"
#include "topics/triangles/trianglesolve.h"

namespace {

void Settle() { QCoreApplication::processEvents(); }

// A double-click at `at`, as the desktop delivers it: press, release,
// press and double-click, release.
void DoubleClick(QWidget* target, QPoint at) {
  const QPointF local(at), global(target->mapToGlobal(at));
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
}

// A click at `at`: press and release.
void Click(QWidget* target, QPoint at) {
  const QPointF local(at), global(target->mapToGlobal(at));
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
}

void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

// Milliseconds of one call of `step`, for each of `count` calls.
std::vector<double> Time(int count, const std::function<void()>& step) {
  std::vector<double> times;
  QElapsedTimer timer;
  for (int i = 0; i < count; ++i) {
    timer.start();
    step();
    times.push_back(timer.nsecsElapsed() / 1e6);
  }
  return times;
}

double Average(const std::vector<double>& times) {
  double sum = 0;
  for (double t : times) sum += t;
  return times.empty() ? 0 : sum / static_cast<double>(times.size());
}

// Types a number into every editable field of the window, one key at a
// time, the field drawn after each key.
void TypeIntoEveryField(plat::Window& window, std::vector<double>& times) {
  window.Show();
  window.activateWindow();
  Settle();
  const QString number = QStringLiteral("123456789.98765432");
  for (const auto& control : window.Controls()) {
    if (control->kind() != plat::Kind::TextField || !control->Showing()) continue;
    auto* edit = static_cast<QLineEdit*>(control->widget());
    if (edit->isReadOnly()) continue;
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    Settle();
    for (const QChar c : number) {
      const std::vector<double> one = Time(1, [&] {
        Press(edit, 0, Qt::NoModifier, QString(c));
        edit->repaint();
      });
      times.push_back(one.front());
    }
  }
}

QString Digits(int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += QChar('0' + (i * 7 + 3) % 10);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  plat::InitialiseToolkit();
  shell::StartUp();
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

  for (int round = 1; round <= rounds; ++round) {
    std::vector<double> keys;
    TypeIntoEveryField(win::cylinder(), keys);
    TypeIntoEveryField(win::rectangle1(), keys);
    TypeIntoEveryField(win::trianglesolve(), keys);
    TypeIntoEveryField(win::Dilate(), keys);
    TypeIntoEveryField(win::hero(), keys);
    std::printf("round %d: typing one key: %zu keys, average %.4f ms, worst %.3f ms\n", round, keys.size(),
                Average(keys), *std::max_element(keys.begin(), keys.end()));
    plat::CloseAllWindows();
  }

  plat::Window& window = win::cylinder();
  window.Show();
  window.activateWindow();
  Settle();
  auto* field = static_cast<QLineEdit*>(window.Ctl<plat::TextField>("cylradius").widget());
  auto* plain = new QLineEdit(window.Content());
  plain->setGeometry(field->geometry().translated(0, 200));
  plain->setFont(field->font());
  plain->show();
  for (int round = 1; round <= rounds; ++round) {
    for (const int count : {20, 1000, 32767}) {
      const QString text = Digits(count);
      for (QLineEdit* edit : {field, plain}) {
        const char* who = edit == field ? "this field" : "plain line edit";
        if (edit == field)
          window.Ctl<plat::TextField>("cylradius").SetText(text.toStdString());
        else
          edit->setText(text);
        edit->setFocus(Qt::TabFocusReason);
        Settle();
        Press(edit, Qt::Key_End);
        Press(edit, Qt::Key_Home, Qt::ShiftModifier);
        edit->repaint();
        const double selected = Average(Time(40, [&] { edit->repaint(); }));
        Press(edit, Qt::Key_End);
        edit->repaint();
        const double atEnd = Average(Time(40, [&] { edit->repaint(); }));
        std::printf("round %d: %5d characters, %-15s: selected %.3f ms, at End %.3f ms\n", round, count, who,
                    selected, atEnd);
      }
    }
    window.Ctl<plat::TextField>("cylradius").SetText(Digits(32767).toStdString());
    field->setFocus(Qt::TabFocusReason);
    Settle();
    std::vector<double> turns;
    for (int i = 0; i < 20; ++i)
      for (const int key : {Qt::Key_End, Qt::Key_Home}) {
        const std::vector<double> one = Time(1, [&] {
          Press(field, key);
          field->repaint();
        });
        turns.push_back(one.front());
      }
    std::printf("round %d: 32767 characters, Home and End in turn, each drawn: average %.3f ms\n", round,
                Average(turns));
    // Two places far enough apart that no double-click makes the next press
    // a triple-click.
    const QPoint places[] = {QPoint(field->width() / 4, field->height() / 2),
                             QPoint(field->width() * 3 / 4, field->height() / 2)};
    std::vector<double> doubleClicks;
    for (int i = 0; i < 20; ++i) {
      Press(field, Qt::Key_End);
      field->repaint();
      const std::vector<double> one = Time(1, [&] {
        DoubleClick(field, places[i % 2]);
        field->repaint();
      });
      doubleClicks.push_back(one.front());
    }
    std::vector<double> wordKeys;
    for (int i = 0; i < 20; ++i) {
      Press(field, Qt::Key_Home);
      field->repaint();
      const std::vector<double> one = Time(1, [&] {
        Press(field, Qt::Key_Right, Qt::ControlModifier);
        field->repaint();
      });
      wordKeys.push_back(one.front());
    }
    std::printf("round %d: 32767 characters, a double-click, drawn: average %.3f ms; "
                "Ctrl+Right, drawn: average %.3f ms\n",
                round, Average(doubleClicks), Average(wordKeys));

    // Presses on forms at rest: the field rests (another has the focus)
    // before each.
    // The converted area, on the conversion panel.
    auto& panel = window.Ctl<plat::DisclosureTriangle>("DisclosureTriangle1");
    if (!panel.Value()) panel.Click();
    plat::TextField& height = window.Ctl<plat::TextField>("cylheight");
    plat::TextField& area = window.Ctl<plat::TextField>("EditField4");
    height.SetText("98765432109876543210");
    area.SetText("2.19847991601892e+15 square miles");
    Settle();
    auto onForm = [](plat::TextField& shown, int index) {
      const QFontMetricsF metrics(shown.edit()->font());
      const QString form = QString::fromStdString(shown.ShownText());
      const double x = shown.ShownTextLeft() + (metrics.horizontalAdvance(form.left(index)) +
                                                metrics.horizontalAdvance(form.left(index + 1))) / 2;
      return QPoint(static_cast<int>(x), shown.edit()->height() / 2);
    };
    auto rest = [&] {
      field->setFocus(Qt::TabFocusReason);
      Settle();
    };
    std::vector<double> exponentClicks, formDoubleClicks;
    for (int i = 0; i < 20; ++i) {
      rest();
      const QPoint exponent = onForm(height, static_cast<int>(height.ShownText().size()) - 1);
      exponentClicks.push_back(Time(1, [&] {
                                 Click(height.edit(), exponent);
                                 height.edit()->repaint();
                               }).front());
      rest();
      const QPoint number = onForm(area, 2);
      formDoubleClicks.push_back(Time(1, [&] {
                                   DoubleClick(area.edit(), number);
                                   area.edit()->repaint();
                                 }).front());
    }
    std::printf("round %d: a click on the exponent of \"%s\" at rest, drawn: average %.3f ms, worst %.3f ms; "
                "a double-click on the number of \"%s\" at rest, drawn: average %.3f ms, worst %.3f ms\n",
                round, height.ShownText().c_str(), Average(exponentClicks),
                *std::max_element(exponentClicks.begin(), exponentClicks.end()), area.ShownText().c_str(),
                Average(formDoubleClicks), *std::max_element(formDoubleClicks.begin(), formDoubleClicks.end()));
  }
  plat::CloseAllWindows();
  plat::Shutdown();
  return 0;
}
