#pragma once
// How a text is shown in a box that may be narrower than the text, as text
// fields, list cells and topic rows show it: whole in the box's own font;
// else whole in a font a little smaller; else, for a number, rounded to the
// digits that fit (from 1e-5 up plain while two significant digits show,
// else plain or exponent form, whichever comes closer), and for a number
// with a unit word after it, the unit word whole beside three digits or
// more, else three digits and the start of the unit word ("78.5 squ…"),
// else the number alone; else cut with "…". The text itself never changes.
#include <QFont>
#include <QString>

namespace plat {

struct FittedText {
  QString text;         // what is drawn
  bool smaller = false; // drawn in the smaller font
  bool exact = true;    // the text itself, whole
};

// The shown form of `text` in `width` pixels for a box whose own font is
// `font`. Costs a few width measurements whatever the length of the text.
// With `smallerOnly` the box draws in the smaller font whatever its text (a
// list column in which some row needs it), so the text is never shown in
// `font` itself. A number typed with a decimal comma ("3,14159") is rounded
// with its comma ("3,142").
FittedText FitText(const QString& text, int width, const QFont& font, bool smallerOnly = false);

// The font FitText draws in: the box's own font, or the one a little smaller
// (about a point), loaded once per font.
const QFont& FittingFont(const QFont& font, bool smaller);

}  // namespace plat
