#pragma once
// How a text is shown in a box that may be narrower than the text, as text
// fields, list cells and topic rows show it: whole where it fits; else, for
// a number, rounded to the form that fits with the most significant digits
// (plain digits from 1e-5 up, exponent form always; of as many digits, the
// closer to the number, plain on a tie). A number is rounded from its own
// digits, the shortest that read back as its double (as Str writes them),
// a half away from zero ("1234.5" to "1235"), and never shows a digit those
// lack. A number with a unit word after it (" cubic units", or " cubic
// units." with its full stop) shows the first of these that fits: the
// number with the most digits that fit beside the whole unit word, seven
// significant places at least ("19650.23 square feet"); the number rounded
// to seven places and the unit word cut with "…" after two letters or more
// of the word it cuts, or after a whole word ("1.881676e+21 cubi…",
// "square mi…", "square…", never "square m…"); the number alone, rounded as
// above. Beside a cut unit word the number is the shorter of its two
// seven-place forms, plain digits (in their range, every whole-number digit
// written) or exponent form, plain where both are as long ("2.19848e+15
// square mi…", "12345679 square…"); the other only where the shorter leaves
// no room for two letters of the unit word. A number with fewer than seven
// digits of its own keeps them all ("96 squa…"). Any other text is cut with
// "…". The text itself never changes. Which font it is measured and drawn
// in, the box's own or one a little smaller, follows the box's FontRule.
#include <QFont>
#include <QString>

namespace plat {

struct FittedText {
  QString text;         // what is drawn
  bool smaller = false; // drawn in the smaller font
  bool exact = true;    // the text itself, whole
};

// Which font a box draws its text in.
enum class FontRule {
  // The box's own font, whole, rounded or cut. The smaller font only where
  // the own font cannot show even a number's first digit and its exponent
  // ("-9e+19") and the smaller one can. Text fields.
  Own,
  // The box's own font, whatever its text.
  OwnOnly,
  // Whole in the box's own font, else whole in the smaller font, else
  // rounded or cut in the smaller font.
  SmallerWhereNeeded,
  // The smaller font whatever the text: a list column in which some row
  // needs it, so the text is never shown in the box's own font.
  SmallerOnly,
};

// The shown form of `text` in `width` pixels for a box whose own font is
// `font`. A box that lets a whole text run a little further than a text cut
// with "…" (a text field, into its margin) gives that room as `wholeWidth`:
// a whole text, a rounded number and a number beside its whole unit word
// are measured against it alike, so that a number shows every digit a whole
// text of its form would; a text that ends in "…" keeps to `width`,
// as the dots ink to the end of their advance. By default `wholeWidth` is
// `width`. Costs a few width measurements whatever the length of the text.
// A number typed with a decimal comma ("3,14159") is rounded with its comma
// ("3,1416").
FittedText FitText(const QString& text, int width, const QFont& font, FontRule rule = FontRule::Own,
                   qreal wholeWidth = 0);

// Where a press on a shown form lands in its text. `shown` is the form
// FitText gave `text`, `index` the character of it pressed (its length or
// more: past its last character; below 0: before its first), `rightHalf`
// whether the press fell on that character's right half. Each character of
// the form stands for a character of the text, and the press goes before or
// after it as it fell on the left or the right half:
// - a form that is the text's own start cut with "…" (any text that is not
//   a number with a unit word) stands character for character, its "…"
//   for the first character it hides;
// - in a number's form, the sign stands for the text's sign, and a digit for
//   the text's digit of the same place value; a digit of a higher place than
//   any the text writes (a carry, the zeros of "0.0000573" for 5.73e-05)
//   stands for the place before the text's first digit, one of a lower
//   place for the place after its last, whichever half;
// - the point stands for the text's point where the digit before it stands
//   for the text's digit just before that point, else for the place right
//   after the text's digit the digit before it stands for;
// - the "e", the exponent's sign and its digits stand for the text's own
//   (a zero the text does not write for the place before its exponent's
//   digits, a sign it does not write for the place after its "e"); where
//   the text has no exponent, for the end of its whole-number digits;
// - the blank and the unit word stand letter for letter for the text's
//   own, its "…" for the first letter it hides.
// A press past the form's last character lands at the text's end.
struct TextPlace {
  int position = 0;    // the cursor position the press lands at
  int character = -1;  // the text's character the pressed one stands for; -1 past the text's end
};
TextPlace PlaceInText(const QString& text, const QString& shown, int index, bool rightHalf);

// How many characters at the start of `shown`, the form FitText gave
// `text`, stand for the text's number where the text is a number, alone or
// with a unit word after it: the rounded number before its blank, the whole
// form where it shows the number alone; 0 for any other text.
int NumberPartLength(const QString& text, const QString& shown);

// The font FitText draws in: the box's own font, or the one a little smaller
// (about a point), loaded once per font.
const QFont& FittingFont(const QFont& font, bool smaller);

}  // namespace plat
