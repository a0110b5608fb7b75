#include "platform/focus_style.h"

#include <QAbstractItemView>
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Relative luminance of a colour: its linear red, green and blue weighted by
// how bright each looks.
double Luminance(const QColor& colour) {
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// Whether the widget shows a focus cue (a design may ask for no
// focus ring).
bool DrawsFocusRing(const QWidget* widget) {
  const QVariant ring = widget ? widget->property(kFocusRingProperty) : QVariant();
  return !ring.isValid() || ring.toBool();
}

bool IsList(const QWidget* widget) { return qobject_cast<const QAbstractItemView*>(widget) != nullptr; }

// Draws with an option of the given kind changed by `change`; false (nothing
// drawn) when the option is of another kind.
template <class Option, class Change, class Draw>
bool DrawChanged(const QStyleOption* option, Change change, Draw draw) {
  const auto* typed = qstyleoption_cast<const Option*>(option);
  if (!typed) return false;
  Option changed(*typed);
  change(changed);
  draw(&changed);
  return true;
}

// The platform's style draws some focus cues only once a key has moved the
// focus in the window; these are drawn whenever the control has the focus,
// from the moment its window opens.
template <class Option, class Draw>
bool DrawWithFocusShown(const QStyleOption* option, Draw draw) {
  if (!(option->state & QStyle::State_HasFocus) || (option->state & QStyle::State_KeyboardFocusChange))
    return false;
  return DrawChanged<Option>(option, [](Option& o) { o.state |= QStyle::State_KeyboardFocusChange; }, draw);
}

// The focus cue: a ring in the focus colour just inside a box, a pixel wide
// unless it stands on a wider frame. Filled, not stroked, so that it covers
// whole pixels at any scale.
void DrawCue(QPainter* painter, const QRect& box, const QPalette& palette, int thickness = 1) {
  const int t = std::min({thickness, box.width() / 2, box.height() / 2});
  if (t <= 0) return;
  const QColor colour = FocusColour(palette);
  painter->fillRect(QRect(box.left(), box.top(), box.width(), t), colour);
  painter->fillRect(QRect(box.left(), box.bottom() - t + 1, box.width(), t), colour);
  painter->fillRect(QRect(box.left(), box.top() + t, t, box.height() - 2 * t), colour);
  painter->fillRect(QRect(box.right() - t + 1, box.top() + t, t, box.height() - 2 * t), colour);
}

class FocusStyle : public QProxyStyle {
 public:
  explicit FocusStyle(QStyle* platform) : QProxyStyle(platform) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    auto base = [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(element, o, painter, widget); };
    const bool focused = option->state & State_HasFocus;
    if (focused && !DrawsFocusRing(widget) &&
        DrawChanged<QStyleOptionFrame>(option, [](QStyleOptionFrame& o) { o.state &= ~State_HasFocus; }, base))
      return;
    switch (element) {
      case PE_FrameFocusRect:
        // A list's rows keep the platform's own focus frame: the list shows
        // the focus on its frame, and no row looks chosen before one is.
        // Other controls draw their cue of their own (below).
        if (IsList(widget)) break;
        return;
      case PE_Frame:
        // A list with the focus shows it on its whole frame, as a field does,
        // whether or not a row is chosen.
        base(option);
        if (focused && IsList(widget)) {
          const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
          DrawCue(painter, option->rect, option->palette, std::max(frame ? frame->lineWidth : 1, 1));
        }
        return;
      case PE_PanelLineEdit:
        // A field drawn without a border has no frame for the platform's
        // focus ring: its edge shows the focus instead.
        base(option);
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            focused && frame && frame->lineWidth == 0)
          DrawCue(painter, option->rect, option->palette);
        return;
      case PE_PanelButtonCommand:
        if (DrawWithFocusShown<QStyleOptionButton>(option, base)) return;
        break;
      default:
        break;
    }
    base(option);
  }

  // The menu bar never takes the keyboard for itself: Escape in one of its
  // menus closes the menu and gives the keyboard straight back to the
  // control that had it, as the user left it, and Alt alone chooses no title.
  // The bar would otherwise hold the keys with nothing to show for it, and
  // the next Down and Return would open File and choose its first item.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus) || !DrawsFocusRing(widget)) return;
    switch (element) {
      case CE_PushButton:
        DrawCue(painter, subElementRect(SE_PushButtonFocusRect, option, widget), option->palette);
        break;
      case CE_CheckBox:
        DrawCue(painter, subElementRect(SE_CheckBoxFocusRect, option, widget), option->palette);
        break;
      case CE_TabBarTabLabel:
        // Around the chosen tab's caption, inside the tab.
        DrawCue(painter,
                subElementRect(SE_TabBarTabText, option, widget).adjusted(-3, -1, 3, 1).intersected(option->rect),
                option->palette);
        break;
      default:
        break;
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    auto base = [&](const QStyleOptionComplex* o) { QProxyStyle::drawComplexControl(control, o, painter, widget); };
    if (control != CC_ComboBox || !DrawWithFocusShown<QStyleOptionComboBox>(option, base)) base(option);
    // Around the chosen item, inside the pop-up menu's button.
    if (control == CC_ComboBox && (option->state & State_HasFocus) && DrawsFocusRing(widget))
      DrawCue(painter, subControlRect(control, option, SC_ComboBoxEditField, widget).adjusted(-2, 1, 0, -1),
              option->palette);
  }
};

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusColour(const QPalette& palette) {
  constexpr double kStandsOut = 3.0;
  const auto role = [&palette](QPalette::ColorRole r) { return palette.color(QPalette::Active, r); };
  const bool darkPalette = Luminance(role(QPalette::Window)) < 0.2;
  // Frame lines are drawn between the window colour and its dark shade (its
  // light one on a dark palette).
  const QColor grounds[] = {role(QPalette::Window), role(QPalette::Button), role(QPalette::Base),
                            role(darkPalette ? QPalette::Light : QPalette::Dark)};
  QColor colour = role(QPalette::Highlight);
  for (int step = 0; step < 40; ++step) {
    double least = 21;
    for (const QColor& ground : grounds) least = std::min(least, ContrastRatio(colour, ground));
    if (least >= kStandsOut) break;
    colour = darkPalette ? colour.lighter(110) : colour.darker(110);
  }
  return colour;
}

QStyle* NewFocusStyle(QStyle* platform) { return new FocusStyle(platform); }

}  // namespace plat
