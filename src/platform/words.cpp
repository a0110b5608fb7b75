#include "platform/words.h"

#include <algorithm>

namespace plat {

namespace {

enum class Kind { Blank, Number, Letters, Marks };

struct Word {
  int start = 0;
  int end = 0;
  Kind kind = Kind::Blank;
};

bool IsBlank(QChar c) { return c.isSpace(); }
bool IsDigit(QChar c) { return c >= QChar('0') && c <= QChar('9'); }
bool IsSign(QChar c) { return c == QChar('+') || c == QChar('-'); }
// A character of a number's run: a digit, a point or a comma.
bool InRun(QChar c) { return IsDigit(c) || c == QChar('.') || c == QChar(','); }
// A character of a word of letters; the digits 0 to 9 start numbers.
bool InLetters(QChar c) { return !IsDigit(c) && (c.isLetterOrNumber() || c.isMark() || c == QChar('_')); }

// The end of the run of points, commas and digits from `from`, and whether
// it holds a digit.
int RunEnd(const QString& text, int from, bool& digit) {
  const int n = static_cast<int>(text.size());
  int i = from;
  digit = false;
  while (i < n && InRun(text[i])) digit = IsDigit(text[i++]) || digit;
  return i;
}

// The end of the number that starts at `from`, or `from` where none does.
int NumberEnd(const QString& text, int from) {
  const int n = static_cast<int>(text.size());
  int i = from;
  if (i < n && IsSign(text[i]) && (i == 0 || IsBlank(text[i - 1]))) ++i;
  bool digit = false;
  i = RunEnd(text, i, digit);
  if (!digit) return from;
  if (i < n && (text[i] == QChar('e') || text[i] == QChar('E'))) {
    int j = i + 1;
    if (j < n && IsSign(text[j])) ++j;
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// The word that starts at `from`, which is less than the text's length.
Word WordFrom(const QString& text, int from) {
  const int n = static_cast<int>(text.size());
  if (const int end = NumberEnd(text, from); end > from) return {from, end, Kind::Number};
  int i = from;
  if (IsBlank(text[i])) {
    while (i < n && IsBlank(text[i])) ++i;
    return {from, i, Kind::Blank};
  }
  if (InLetters(text[i])) {
    while (i < n && InLetters(text[i])) ++i;
    return {from, i, Kind::Letters};
  }
  // Punctuation and symbols, up to a blank, a letter or a number. Only a run
  // of points and commas can start a number here: a sign does only at the
  // text's start or after a blank. A run without a digit is taken whole, so
  // that a long one is read once.
  while (i < n && !IsBlank(text[i]) && !InLetters(text[i]) && !IsDigit(text[i])) {
    if (InRun(text[i])) {
      bool digit = false;
      const int end = RunEnd(text, i, digit);
      if (digit) break;
      i = end;
    } else {
      ++i;
    }
  }
  return {from, i, Kind::Marks};
}

// The word that holds the character at `index`, which is less than the
// text's length. No word runs across a blank, and where a word starts
// depends on nothing before the blank before it, so the words are read from
// the start of the stretch between blanks that holds the character.
Word WordHolding(const QString& text, int index) {
  if (IsBlank(text[index])) {
    int start = index, end = index;
    while (start > 0 && IsBlank(text[start - 1])) --start;
    while (end < text.size() && IsBlank(text[end])) ++end;
    return {start, end, Kind::Blank};
  }
  int from = index;
  while (from > 0 && !IsBlank(text[from - 1])) --from;
  Word word = WordFrom(text, from);
  while (word.end <= index) word = WordFrom(text, word.end);
  return word;
}

int SkipBlanks(const QString& text, int position) {
  while (position < text.size() && IsBlank(text[position])) ++position;
  return position;
}

}  // namespace

int NextWordStop(const QString& text, int position) {
  const int n = static_cast<int>(text.size());
  if (position >= n) return n;
  position = std::max(position, 0);
  if (IsBlank(text[position])) return SkipBlanks(text, position);
  return SkipBlanks(text, WordHolding(text, position).end);
}

int PreviousWordStop(const QString& text, int position) {
  position = std::min(position, static_cast<int>(text.size()));
  while (position > 0 && IsBlank(text[position - 1])) --position;
  if (position <= 0) return 0;
  return WordHolding(text, position - 1).start;
}

WordSpan NumberAt(const QString& text, int index) {
  if (index < 0 || index >= text.size()) return {};
  const Word word = WordHolding(text, index);
  if (word.kind != Kind::Number) return {index, index};
  return {word.start, word.end};
}

WordSpan WordToSelect(const QString& text, int index, int boundary) {
  const int n = static_cast<int>(text.size());
  if (index >= 0 && index < n) {
    const Word word = WordHolding(text, index);
    if (word.kind == Kind::Number || word.kind == Kind::Letters) return {word.start, word.end};
  }
  // Elsewhere, the word from the stop before the boundary's next character
  // to the stop after it, short of the blanks that end it.
  boundary = std::clamp(boundary, 0, n);
  const int start = PreviousWordStop(text, std::min(boundary + 1, n));
  int end = NextWordStop(text, start);
  while (end > boundary && end > start && IsBlank(text[end - 1])) --end;
  return {start, end};
}

}  // namespace plat
