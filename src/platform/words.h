#pragma once
// The words of a line of text, as a text field's double-click and its word
// keys (Ctrl+Left, Ctrl+Right, Ctrl+Backspace, Ctrl+Delete) take them. A
// number is one word, as the program's text-to-number reading would start
// reading it: a run of digits, points and commas holding a digit ("12,5",
// ".5", "5.", "1.2.3"), with a sign just before it at the text's start or
// after a blank ("-1.5", "-.5"), and an exponent right after it: e or E, an
// optional sign and digits ("5.e3", "-1.5e+11"; an "e" with no digit after
// it is no exponent). Letters joined to a number are a word of their own
// ("cm" in "12.5cm"). Otherwise a word is a run of letters (and other
// characters of words, such as "_"), or a run of punctuation and symbols;
// blanks stand between words.
#include <QString>

namespace plat {

struct WordSpan {
  int start = 0;
  int end = 0;  // one past the word's last character
};

// Where Ctrl+Right stops from `position`: past the word the position stands
// in or before, then past the blanks after it; the text's end at most.
int NextWordStop(const QString& text, int position);
// Where Ctrl+Left stops from `position`: back over the blanks before it,
// then to the start of the word before them; 0 at least.
int PreviousWordStop(const QString& text, int position);

// The number that holds the character at `index`, or an empty span (start
// equal to end) where that character is no part of a number.
WordSpan NumberAt(const QString& text, int index);

// What a double-click selects, the pointer over the character at `index`
// (the text's length where it is past the last character) and nearest the
// character boundary `boundary`: on a number, that number whole; on a letter,
// the run of letters it stands in; elsewhere (a blank, punctuation) the word
// at the nearest boundary, as a line edit takes it, its trailing blanks left
// out.
WordSpan WordToSelect(const QString& text, int index, int boundary);

}  // namespace plat
