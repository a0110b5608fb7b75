// What a user reads and where the keyboard focus and the cursor go: fields,
// list cells and topic rows show texts whole or rounded to fit, never cut
// without a mark; exporting leaves the focus in the exporting window, and so
// on.
#include <QApplication>
#include <QFontInfo>
#include <QTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTabBar>
#include <QTableWidget>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "browser/mainscreen.h"
#include "calc/tracker.h"
#include "platform/convert.h"
#include "platform/fitting.h"
#include "platform/services.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"
#include "topics/plane/circle1.h"
#include "topics/solids/cone.h"
#include "topics/solids/cylinder.h"

using namespace testing_support;

namespace {

// The width of a text in a box's own font or the one it shrinks to, as a
// box width.
int WidthOf(const QString& text, const QFont& font, bool smaller = true) {
  return static_cast<int>(std::ceil(QFontMetricsF(plat::FittingFont(font, smaller)).horizontalAdvance(text)));
}

// The width of a shown text in the font it is drawn in.
qreal DrawnWidth(const plat::FittedText& shown, const QFont& font) {
  return QFontMetricsF(plat::FittingFont(font, shown.smaller)).horizontalAdvance(shown.text);
}

// The rules a box rounds and cuts by, each with the font it does so in: a
// text field's (its own font) and a topic list's (the smaller font).
struct RuleCase {
  plat::FontRule rule;
  bool smaller;
  const char* name;
};
const RuleCase kRoundingRules[] = {{plat::FontRule::Own, false, "in the own font"},
                                   {plat::FontRule::SmallerWhereNeeded, true, "in the smaller font"}};

// How a text shows in a box just wide enough for a reference text in the
// font the box rounds in: a number rounded to the digits that fit with its
// exponent whole, a unit word only beside a number rounded to seven
// significant places or more, any other text cut with "…".
TEST(FittingText, NumbersRoundToTheDigitsThatFitAndOtherTextsEndInAnEllipsis) {
  const QFont font = QApplication::font();
  struct Case {
    const char* text;
    const char* room;  // the box is as wide as this text
    const char* shown;
  };
  const Case cases[] = {
      {"-41150.929666666666", "-41151", "-41151"},
      {"-41150.929666666666", "-41150.93", "-41150.93"},
      {"0.3333333333333333", "0.33333", "0.33333"},
      {"49382.716051125004", "49382.7", "49382.7"},
      {"99.96", "100", "100"},
      {"2.5000000001", "2.500", "2.5"},  // trailing zeros dropped
      {"4.7291686270234107e+24", "4.73e+24", "4.73e+24"},
      {"4.7291686270234107e+24", "5e+24", "5e+24"},
      {"8.100051840331778e-07", "8.1e-07", "8.1e-07"},
      {"8.100051840331778e-07", "8.10005e-07", "8.10005e-07"},
      // A unit word shows beside the number rounded to seven significant
      // places or more (zeros dropped from its end counted), or to all its
      // own digits where it has fewer: first whole beside the most digits
      // that fit with it; else beside seven places, cut after two letters
      // or more; else the number alone, rounded to the digits that fit,
      // never with a lone "…" after it.
      {"96 square units", "96 squa\u2026", "96 squa\u2026"},
      {"12.5 square units", "12.5 squ\u2026", "12.5 squ\u2026"},
      {"120000000000000 square units", "1.2e+14 square units", "1.2e+14 square units"},
      {"0.30000000000000004 square units", "0.30000000000000004 sq\u2026", "0.3 square units"},
      {"0.30000000000000004 square units", "0.30000 square units", "0.3 square units"},
      {"19650.230328994996 square feet", "19650.23 square feet", "19650.23 square feet"},
      {"29.04336957862566 square feet", "29.043369579 square feet", "29.043369579 square feet"},
      {"1935.6000000000001 square mm", "1935.6 square mm", "1935.6 square mm"},
      {"1.8816759602e+21 cubic units.", "1.8816759602e+21 cub\u2026", "1.881676e+21 cubic un\u2026"},
      {"12.566370612047608 square units", "12.566 square units", "12.56637 square\u2026"},
      {"78.53981633974483 square units", "78.5 square \u2026", "78.53982 sq\u2026"},
      // A unit word may end in a full stop, which stays with the word.
      {"349336988221.9994 cubic units.", "349336988222 cubic units.", "349336988222 cubic units."},
      {"349336988221.9994 cubic units.", "349336988222 cub\u2026", "3.49337e+11 cubic\u2026"},
      {"1.8816759602e+21 cubic units.", "1.88e+21 cubic units.", "1.881676e+21 cubi\u2026"},
      // A cut unit word keeps two letters or more of the word it cuts, or
      // ends after a whole word: never "square m…", which reads as square
      // metres.
      {"1.0599464101239668e-15 square miles", "1.059946e-15 square mi\u2026", "1.059946e-15 square mi\u2026"},
      {"1.0599464101239668e-15 square miles", "1.059946e-15 square m\u2026", "1.059946e-15 square\u2026"},
      {"1.8816759602e+21 cubic units.", "1.881676e+21 cubic u\u2026", "1.881676e+21 cubic\u2026"},
      {"2.19847991601892e+15 square miles", "2.19848e+15 square mi\u2026", "2.19848e+15 square mi\u2026"},
      // Beside a cut unit word, the shorter of the two seven-place forms
      // (a plain one writes every whole-number digit), plain where both are
      // as long; the other where the first leaves no room for two letters.
      {"2.19847991601892e+15 square miles", "2198479916018920 sq\u2026", "2.19848e+15 square\u2026"},
      {"7.291749260952495e+15 square yards", "7291749260952495 sq\u2026", "7.291749e+15 square\u2026"},
      {"9449760013919.863 square inches", "9449760013920 square\u2026", "9.44976e+12 square in\u2026"},
      {"12345678.9 square miles", "12345679 square\u2026", "12345679 square\u2026"},
      {"0.000150017389 square yards", "0.0001500174 square\u2026", "0.0001500174 square\u2026"},
      {"0.000150017389 square yards", "1.500174e-04 sq\u2026", "1.500174e-04 sq\u2026"},
      {"123456789012.3 square feet", "123456789012 sq\u2026", "123456789012 sq\u2026"},
      {"123456789012.3 square feet", "1.234568e+11 sq\u2026", "1.234568e+11 sq\u2026"},
      // Seven places and two letters do not fit: the number alone.
      {"96 square units", "96 s\u2026", "96"},
      {"78.53981633974483 square units", "78.5 squ\u2026", "78.53982"},
      {"99.96 square units", "100 squ\u2026", "99.96"},
      {"172378.1977155188 units", "172378 un\u2026", "172378.198"},
      {"1.0314759741707449e-08 square units", "1.03e-08 squ\u2026", "1.031476e-08"},
      {"4.7291686270234107e+24 cubic feet", "4.73e+24 cubic f\u2026", "4.729168627e+24"},
      {"349336988221.9994 cubic units.", "349336988222", "349336988222"},
      {"349336988221.9994 cubic units.", "3.4934e+11", "3.4934e+11"},
      {"1.8816759602e+21 cubic units.", "1.88167596e+21", "1.88167596e+21"},
      {"1.8816759602e+21 cubic units.", "1.8817e+21", "1.8817e+21"},
      {"78.53981633974483 square units", "78.5398", "78.5398"},
      {"78.53981633974483 square units", "78.54 \u2026", "78.5398"},
      // Of the forms that fit, the one with the most significant digits.
      {"0.0000123456789", "0.000012", "1.23e-05"},
      {"0.0000573", "0.000057", "5.73e-05"},
      {"-0.0001234567", "-1.2346e-04", "-1.2346e-04"},
      {"0.00005735", "0.0000574", "5.735e-05"},
      {"0.000045003412", "4.5003e-05", "4.5003e-05"},
      // No digit but zeros would fit: exponent form, as for whole-number
      // digits that do not fit.
      {"0.0000123456789", "0.0000", "1e-05"},
      // One digit where a second does not fit: the closer of plain and
      // exponent form, plain on a tie.
      {"0.0000573", "0.0001", "6e-05"},
      {"-0.0000573", "-0.0001", "-6e-05"},
      {"0.00012345", "0.0001", "0.0001"},
      {"0.000001234567891234", "0.000001", "1.23e-06"},
      // The number decides the form, not how it was typed.
      {"1.234567891234e-03", "0.0012346", "0.0012346"},
      {"1.2345678901234567e+05", "123456.79", "123456.79"},
      {"12345678901234567890", "1.23e+19", "1.23e+19"},
      {"-123456789.123456789", "-1.2e+08", "-1.2e+08"},
      // Not even the first digit and the exponent fit.
      {"-41150.929666666666", "-411", "\u2026"},
      {"8.100051840331778e-07", "8e-0", "\u2026"},
      // Typed with a decimal comma: rounded with the comma in the point's
      // place, never to three decimals where that reads as thousands (as in
      // the English locale the tests run in). Thousands groups: rounded in
      // the ordinary form.
      {"3,14159265358979", "3,142", "3,14"},
      {"3,14159265358979", "3,1416", "3,1416"},
      {"-0,000001234567891234", "-1,23e-06", "-1,23e-06"},
      {"0,0000573", "0,0001", "6e-05"},
      {"78,53981633974483 square units", "78,5 squ\u2026", "78,53982"},
      {"12,566370612047608 square units", "12,566 square units", "12,56637 square\u2026"},
      // The full stop of a unit word stays a full stop.
      {"3,0 cubic units.", "3 cubic units.", "3 cubic units."},
      {"12,345,678.25", "1.23e+07", "1.23e+07"},
      {"1,234.5678", "1234.6", "1234.6"},
      // Rounded from the number's own digits, the shortest that read back as
      // its double: no digit they lack where the room takes more, and a half
      // away from zero.
      {"2286.2368333333334 square yards", "2286.2368333333333794", "2286.23683 square yards"},
      {"6.0221407600000004e+150 units", "6.02214076000000037e+150", "6.02214076e+150 units"},
      {"4.2562517970979324e+20 square feet", "4.25625179709793239e+20", "4.2562518e+20 square feet"},
      {"1.0161801165571314e+15 cubic feet", "1016180116557131.375", "1.01618e+15 cubic feet"},
      {"9.876543212345678e+16", "98765432123456784", "98765432123456780"},
      {"1234.5", "1234", "1235"},
      {"12.25", "12.2", "12.3"},
      {"0.125", "0.12", "0.13"},
      {"0.625", "0.62", "0.63"},
      {"2.675", "2.67", "2.68"},
      {"-2.5", "-2", "-3"},
      {"99.95", "99.9", "100"},
      {"0,125", "0,12", "0,13"},
  };
  for (const RuleCase& rule : kRoundingRules) {
    SCOPED_TRACE(rule.name);
    for (const Case& c : cases) {
      const QString text = QString::fromUtf8(c.text);
      const plat::FittedText shown =
          plat::FitText(text, WidthOf(QString::fromUtf8(c.room), font, rule.smaller), font, rule.rule);
      EXPECT_EQ(shown.text.toStdString(), c.shown) << c.text << " in the room of " << c.room;
      EXPECT_EQ(shown.smaller, rule.smaller) << c.text;
      EXPECT_FALSE(shown.exact) << c.text;
    }
  }

  // At every width a number with a unit word shows its unit word whole, or
  // cut after two letters or more (two or more of the word it cuts, or
  // after a whole word), beside the number rounded to seven significant
  // places or more, or not at all; never a lone "…" after the number.
  // Beside a cut unit word the number is the shorter of its seven-place
  // forms, plain where both are as long, whatever the width; the other only
  // where the first leaves no room for two letters. One typed with a decimal
  // comma never shows a point, and fits as well.
  for (const RuleCase& rule : kRoundingRules)
    for (const char* text : {"78.53981633974483 square units", "172378.1977155188 units",
                             "3.4832344494144527 cubic units", "1.0314759741707449e-08 square units",
                             "-41150,929666666666 square units", "4,7291686270234107e+24 cubic feet",
                             "3,14159265358979", "349336988221.9994 cubic units.",
                             "1.0599464101239668e-15 square miles", "2.19847991601892e+15 square miles",
                             "0.000150017389 square yards", "123456789012.3 square feet"}) {
      const QString exact = QString::fromUtf8(text);
      const QString unit = exact.mid(exact.indexOf(' ') + 1);
      for (int width = 1; width <= WidthOf(exact, font, false); ++width) {
        const plat::FittedText fitted = plat::FitText(exact, width, font, rule.rule);
        const QString& shown = fitted.text;
        SCOPED_TRACE(std::string(rule.name) + ": " + text + " in " + std::to_string(width) + " px shows " +
                     shown.toStdString());
        if (exact.contains(',')) {
          EXPECT_FALSE(shown.contains('.'));
        }
        if (shown == QStringLiteral("\u2026")) continue;  // not even a digit and the exponent fit
        EXPECT_LE(DrawnWidth(fitted, font), width);
        if (fitted.exact || !shown.contains(' ')) continue;
        const QString number = shown.left(shown.indexOf(' '));
        EXPECT_TRUE(KeepsPlacesBesideAUnit(QString(number).replace(',', '.').toStdString(), plat::Val(text)));
        QString start = shown.mid(number.size() + 1);
        if (start == unit) continue;
        ASSERT_TRUE(start.endsWith(QChar(0x2026)));
        start.chop(1);
        EXPECT_TRUE(unit.startsWith(start) && start.size() >= 2 && !start.endsWith(' '));
        if (start.size() < unit.size() && unit[start.size()].isLetter()) {
          EXPECT_GE(start.size() - (start.lastIndexOf(' ') + 1), 2) << "a word cut after one letter";
        }
        const SevenPlaces seven = SevenPlaceForms(plat::Val(text));
        const std::string written = QString(number).replace(',', '.').toStdString();
        if (written == seven.first) continue;
        EXPECT_EQ(written, seven.other);
        QString firstCut = QString::fromStdString(seven.first) + ' ' + unit.left(2) + QChar(0x2026);
        if (exact.contains(',')) firstCut.replace('.', ',');
        EXPECT_GT(QFontMetricsF(plat::FittingFont(font, fitted.smaller)).horizontalAdvance(firstCut), width)
            << "the other form, where " << seven.first << " leaves room for two letters";
      }
    }

  // Whole in the box's font; then, by the list rule, whole a little
  // smaller, and by the field rule rounded in the box's own font.
  const QString third = QStringLiteral("0.3333333333333333");
  const int whole = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(third)));
  for (const plat::FontRule rule : {plat::FontRule::Own, plat::FontRule::OwnOnly, plat::FontRule::SmallerWhereNeeded}) {
    const plat::FittedText roomy = plat::FitText(third, whole, font, rule);
    EXPECT_TRUE(roomy.exact && !roomy.smaller && roomy.text == third);
  }
  const plat::FittedText smaller = plat::FitText(third, WidthOf(third, font), font, plat::FontRule::SmallerWhereNeeded);
  EXPECT_TRUE(smaller.exact && smaller.smaller && smaller.text == third);
  const plat::FittedText own = plat::FitText(third, WidthOf(third, font), font, plat::FontRule::Own);
  EXPECT_TRUE(!own.exact && !own.smaller && third.startsWith(own.text)) << own.text.toStdString();
  EXPECT_LE(DrawnWidth(own, font), WidthOf(third, font));
  EXPECT_EQ(QFontInfo(plat::FittingFont(font, true)).pixelSize() + 1, QFontInfo(font).pixelSize());

  // Texts that are not a number, or a number with more than a unit word after
  // it, end in "…", by the field rule in the box's own font.
  for (const RuleCase& rule : kRoundingRules) {
    const int room = WidthOf(QStringLiteral("Two Sec"), font, rule.smaller);
    for (const char* text : {"Two Secants Intersect Outside the Circle", "12 cm\xc2\xb2 and more", "Undefined"}) {
      const plat::FittedText cut = plat::FitText(QString::fromUtf8(text), room, font, rule.rule);
      EXPECT_TRUE(cut.text.endsWith(QChar(0x2026))) << text << " shows " << cut.text.toStdString();
      EXPECT_EQ(cut.smaller, rule.smaller) << text;
      EXPECT_LE(DrawnWidth(cut, font), room);
    }
  }
  // A very long text is cut without being measured whole.
  const QString sevens(100000, QChar('7'));
  const plat::FittedText cut = plat::FitText(sevens, 60, font);
  EXPECT_TRUE(cut.text.endsWith(QChar(0x2026)));
  EXPECT_TRUE(cut.text.startsWith(QStringLiteral("777")));
}

// A number is rounded from its own digits, the shortest that read back as
// its double (as its tooltip and the editor show them): never a digit they
// lack, where the binary value of the double has more, and a half away from
// zero, as at school, at every width that drops digits, in fields and in
// list cells alike. (The table above has the cases by name.)
TEST(FittingText, NumbersRoundFromTheirOwnDigitsAHalfAwayFromZero) {
  const QFont font = QApplication::font();
  // At every width, whatever the form, the number shown is its own digits
  // rounded at the last place it shows.
  for (const RuleCase& rule : kRoundingRules)
    for (const char* text :
         {"2286.2368333333334 square yards", "6.0221407600000004e+150 units", "4.2562517970979324e+20 square feet",
          "1.0161801165571314e+15 cubic feet", "9.876543212345678e+16", "123456789.123456789", "0.30000000000000004",
          "1234.5", "12.25", "0.125", "0.625", "2.675", "-2.5", "99.95", "-0.000012345", "9.995e-07", "0,125", "-12,25"}) {
      const QString exact = QString::fromUtf8(text);
      const double value = plat::Val(text);
      int rounded = 0;
      for (int width = 1; width <= WidthOf(exact, font, false); ++width) {
        const plat::FittedText fitted = plat::FitText(exact, width, font, rule.rule);
        if (fitted.exact || fitted.text == QStringLiteral("\u2026")) continue;
        QString number = fitted.text.left(fitted.text.indexOf(' ') < 0 ? fitted.text.size() : fitted.text.indexOf(' '));
        number.replace(',', '.');
        ++rounded;
        EXPECT_TRUE(RoundsFromOwnDigits(number.toStdString(), value))
            << rule.name << ": " << text << " in " << width << " px shows " << fitted.text.toStdString();
      }
      EXPECT_GT(rounded, 0) << text;
    }
}

// A box that lets a whole text run further than a text cut with "…" (a
// field, into its margin) gives a rounded number that room too, and a
// number written whole beside its unit word; a text that ends in "…" keeps
// to the narrower room.
TEST(FittingText, ARoundedNumberTakesTheRoomOfAWholeText) {
  const QFont font = QApplication::font();
  struct Case {
    const char* text;
    const char* cut;    // the room of a text cut with "…" is as wide as this text
    const char* whole;  // the room of a whole text, as wide as this one
    const char* shown;
  };
  const Case cases[] = {
      {"123456.789", "1e+05", "123457", "123457"},
      {"0.0000573", "6e-05", "5.7e-05", "5.7e-05"},
      {"3,14159265358979", "3,1416", "3,14159", "3,14159"},
      {"78.53981633974483 square units", "78.54", "78.5398", "78.5398"},
      {"120000000000000 square units", "1.2e+14 square u", "1.2e+14 square units", "1.2e+14 square units"},
      {"96 square units", "96 squa\u2026", "96 square unit", "96 squa\u2026"},
      {"Two Secants Intersect Outside the Circle", "Two Sec\u2026", "Two Secants", "Two Sec\u2026"},
  };
  for (const Case& c : cases) {
    const int cut = WidthOf(QString::fromUtf8(c.cut), font, false);
    const plat::FittedText shown =
        plat::FitText(QString::fromUtf8(c.text), cut, font, plat::FontRule::Own, WidthOf(QString::fromUtf8(c.whole), font, false));
    EXPECT_EQ(shown.text.toStdString(), c.shown) << c.text;
    EXPECT_FALSE(shown.exact || shown.smaller) << c.text;
    EXPECT_LE(DrawnWidth(shown, font), shown.text.endsWith(QChar(0x2026)) ? cut : WidthOf(QString::fromUtf8(c.whole), font, false)) << c.text;
  }
}

// A number typed with a decimal comma is never rounded into "3,142", which
// reads as thousands where the user's locale writes a decimal point: at
// every width its shown form reads with a decimal comma there. Where the
// locale writes a decimal comma, "3,142" is what the room shows.
TEST(FittingText, ACommaNumberIsNeverRoundedToReadAsThousands) {
  const QFont font = QApplication::font();
  for (const char* text : {"3,14159265358979", "-12,566370612047608 square units", "314,15926535 units"}) {
    const QString exact = QString::fromUtf8(text);
    for (int width = 1; width <= WidthOf(exact, font, false); ++width) {
      const plat::FittedText fitted = plat::FitText(exact, width, font);
      SCOPED_TRACE(std::string(text) + " in " + std::to_string(width) + " px shows " + fitted.text.toStdString());
      if (!fitted.text.contains(',')) continue;
      EXPECT_TRUE(plat::HasDecimalComma(fitted.text.toStdString()));
      EXPECT_LE(DrawnWidth(fitted, font), width);
    }
  }
  const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
  const QString pi = QStringLiteral("3,14159265358979");
  EXPECT_EQ(plat::FitText(pi, WidthOf(QStringLiteral("3,142"), font, false), font).text.toStdString(), "3,142");
}

// The field rule takes the smaller font only as a last resort: where not
// even a number's first digit and exponent fit in the box's own font and
// they do in the smaller one. A box that keeps its font shows "…" there.
TEST(FittingText, TheSmallerFontIsTheFieldsLastResort) {
  const QFont font = QApplication::font();
  struct Case {
    const char* text;
    const char* room;  // as wide as this text in the smaller font
    const char* shown;
    bool smaller;      // by the field rule
  };
  const Case cases[] = {
      {"-12345678901234567890", "-1e+19", "-1e+19", true},
      {"-12345678901234567890", "-1.2e+19", "-1e+19", false},  // fits the own font too
      {"12345", "12345", "12345", true},
      {"0.0000573 square units", "6e-05", "6e-05", true},
      {"-12345678901234567890", "-1e+1", "\u2026", false},  // fits neither
      {"Two Secants Intersect Outside the Circle", "T", "\u2026", false},  // not a number
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const int room = WidthOf(QString::fromUtf8(c.room), font);
    const plat::FittedText field = plat::FitText(text, room, font, plat::FontRule::Own);
    EXPECT_EQ(field.text.toStdString(), c.shown) << c.text << " in the room of " << c.room;
    EXPECT_EQ(field.smaller, c.smaller) << c.text << " in the room of " << c.room;
    EXPECT_FALSE(field.exact);
    const plat::FittedText kept = plat::FitText(text, room, font, plat::FontRule::OwnOnly);
    EXPECT_FALSE(kept.smaller) << c.text;
    if (c.smaller) EXPECT_EQ(kept.text.toStdString(), "\u2026") << c.text;
    else EXPECT_EQ(kept.text, field.text) << c.text;
  }
}

class FieldFitting : public OpenCalculatorTest<solids::cylinder, win::cylinder> {};

TEST_F(FieldFitting, AFieldShowsItsTextRoundedWithoutChangingIt) {
  plat::TextField& volume = window->Field("EditField1");
  volume.SetText("4.7291686270234107e+24");
  // Wide enough for some digits, not all.
  volume.SetBounds(volume.Left(), volume.Top(), 80, volume.Height());
  const std::string shown = volume.ShownText();
  EXPECT_NE(shown, volume.Text());
  EXPECT_EQ(shown.substr(shown.size() - 4), "e+24");
  EXPECT_EQ(volume.edit()->toolTip().toStdString(), "4.7291686270234107e+24");
  EXPECT_EQ(volume.Text(), "4.7291686270234107e+24");
  // A short text is shown whole and the tooltip is gone.
  volume.SetText("5");
  EXPECT_EQ(volume.ShownText(), "5");
  EXPECT_TRUE(volume.edit()->toolTip().isEmpty());
  // A text that cannot show whole and is no number: cut with "…".
  volume.SetText(std::string(200, 'x'));
  EXPECT_EQ(volume.ShownText().substr(volume.ShownText().size() - 3), "\xe2\x80\xa6");
  EXPECT_EQ(volume.edit()->toolTip().toStdString(), std::string(200, 'x'));
}

// A field with a tooltip of its own keeps it and gains the exact text.
TEST_F(FieldFitting, AFieldsOwnTooltipIsKeptBeforeTheExactText) {
  plat::TextField& volume = window->Field("EditField1");
  volume.SetProperty("Tooltip", std::string("The volume"));
  volume.SetBounds(volume.Left(), volume.Top(), 40, volume.Height());
  volume.SetText("196.3495408132439");
  EXPECT_EQ(volume.edit()->toolTip().toStdString(), "The volume\n196.3495408132439");
  volume.SetText("2");
  EXPECT_EQ(volume.edit()->toolTip().toStdString(), "The volume");
}

// While the user types, the field shows the exact text in its own font;
// leaving it shows the text from its first character again, however far the
// line edit had scrolled.
TEST_F(FieldFitting, TypingShowsTheExactTextAndLeavingShowsItFromItsStart) {
  plat::TextField& radius = window->Field("cylradius");
  const QFont design = radius.edit()->font();
  window->activateWindow();
  radius.edit()->setFocus();
  TypeKeys(radius.edit(), QStringLiteral("123456789.123456789"));
  EXPECT_EQ(radius.edit()->font(), design);
  const QImage typing = radius.edit()->grab().toImage();
  window->Field("cylheight").edit()->setFocus();
  ProcessEvents();
  EXPECT_EQ(radius.edit()->font(), design);
  EXPECT_EQ(radius.Text(), "123456789.123456789");
  // Rounded; its first digits are the typed number's.
  const std::string shown = radius.ShownText();
  EXPECT_NE(shown, radius.Text());
  EXPECT_EQ(shown.substr(0, 3), "1.2") << shown;
  EXPECT_EQ(shown.substr(shown.size() - 4), "e+08") << shown;
  EXPECT_NE(typing, radius.edit()->grab().toImage());
  SavePicture(*window, "cylinder_typed_long_radius");
}

// A pasted text of 100,000 characters is taken and shown within a second,
// with the focus and without it.
TEST_F(FieldFitting, APastedLongTextShowsWithinASecond) {
  plat::TextField& radius = window->Field("cylradius");
  window->activateWindow();
  radius.edit()->setFocus();
  ProcessEvents();
  [[maybe_unused]] const auto start = std::chrono::steady_clock::now();
  radius.edit()->insert(QString(100000, QChar('7')));
  radius.edit()->repaint();
  window->Field("cylheight").edit()->setFocus();
  radius.edit()->repaint();
  radius.SetText(std::string(100000, '8'));
  radius.edit()->repaint();
  EXPECT_EQ(radius.ShownText().substr(0, 3), "888");
  // A build with address checking runs many times slower: there only what is
  // shown is checked, not how fast.
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
#endif
}

// Tab selects the whole text; a click puts the cursor where it lands; focus
// coming back after a message box puts it after the text; a text the program
// sets in the field with the focus is selected whole from its start.
TEST_F(FieldFitting, TheCursorGoesWhereTheUserExpectsIt) {
  plat::TextField& radius = window->Field("cylradius");
  plat::TextField& height = window->Field("cylheight");
  window->activateWindow();
  radius.SetText("2.5");
  height.SetText("12345");
  radius.edit()->setFocus(Qt::OtherFocusReason);
  ProcessEvents();
  PressKey(*window, Qt::Key_Tab);
  ASSERT_TRUE(height.edit()->hasFocus());
  EXPECT_EQ(height.edit()->selectedText().toStdString(), "12345");
  EXPECT_EQ(height.edit()->cursorPosition(), 0);  // the text read from its start

  // A click at the start of a field whose long text had scrolled to its end.
  radius.edit()->setFocus();
  radius.edit()->selectAll();
  TypeKeys(radius.edit(), QStringLiteral("98765432109876543210.5"));
  height.edit()->setFocus();
  ProcessEvents();
  // A real click gives the focus before the press reaches the field.
  radius.edit()->setFocus(Qt::MouseFocusReason);
  ClickAt(*window, QPoint(radius.Left() + 5, radius.Top() + radius.Height() / 2));
  ASSERT_TRUE(radius.edit()->hasFocus());
  EXPECT_LE(radius.edit()->cursorPosition(), 1);

  // Focus back after a real message box: typing goes on after "-5".
  radius.edit()->selectAll();
  TypeKeys(radius.edit(), QStringLiteral("-5"));
  const plat::MsgBoxHook recorder = plat::SetMsgBoxHook(nullptr);
  QTimer::singleShot(50, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  plat::MsgBox("A message");
  plat::SetMsgBoxHook(recorder);
  window->activateWindow();  // as the desktop does once the box is gone
  ProcessEvents();
  ASSERT_TRUE(radius.edit()->hasFocus());
  TypeKeys(radius.edit(), QStringLiteral("7"));
  EXPECT_EQ(radius.Text(), "-57");

  // The program rewrites the text of the field the user is in: the text is
  // selected whole from its start, and typing replaces it, as after "=" on a
  // calculator.
  radius.SetText("4");
  EXPECT_EQ(radius.edit()->cursorPosition(), 0);
  EXPECT_EQ(radius.edit()->selectedText().toStdString(), "4");
  TypeKeys(radius.edit(), QStringLiteral("2"));
  EXPECT_EQ(radius.Text(), "2");
}

using OneTypeSize = OrvaneTest;

// Fields at rest draw a rounded number in their own font: its digits span
// the same rows, in rendered pixels, as an "8" in the same field, and so as
// the whole numbers beside it.
TEST_F(OneTypeSize, RoundedDigitsStandAsTallAsTheFieldsEight) {
  StartApplication();
  struct Case {
    const char* window;
    const char* field;
    const char* text;
  };
  const Case cases[] = {
      {"midpoint", "x1", "123456.789"},
      {"midpoint", "y1", "0.3333333333333333"},
      {"midpoint", "x2", "98765432123.5"},
      {"midpoint", "y2", "-0.0000573"},
      {"hero", "a1", "123456.789"},
      {"hero", "b1", "98765.4321"},
      {"hero", "c1", "111111.111"},
      {"cylinder", "EditField1", "2.8859157348259635e+17"},
      {"trianglesolve", "angle1", "0.0000573"},
      {"tracker", "EditField2", "1.0088893151203217e+33"},  // Export Data's total
  };
  int rounded = 0;
  for (const Case& c : cases) {
    const std::string windowName = c.window;
    plat::Window& window = windowName == "tracker" ? win::tracker() : CalculatorWindowEntry(windowName).open();
    window.Show();
    ProcessEvents();
    plat::TextField& field = window.Ctl<plat::TextField>(c.field);
    QLineEdit* edit = field.edit();
    // The rows the field's ink spans with `text` in it, at rest.
    const auto inkRows = [&](const std::string& text) {
      field.SetText(text);
      if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
      ProcessEvents();
      EXPECT_FALSE(edit->hasFocus());
      return InkRows(edit->grab().toImage(), LineEditTextArea(edit).adjusted(2, 1, -2, -1),
                     edit->palette().color(QPalette::Base));
    };
    const std::pair<int, int> shown = inkRows(c.text);
    rounded += field.ShowsWholeText() ? 0 : 1;
    const std::string what = windowName + "." + c.field + " showing \"" + field.ShownText() + "\" for " + c.text;
    const std::pair<int, int> eight = inkRows("8");
    ASSERT_GE(eight.first, 0) << what;
    EXPECT_EQ(shown, eight) << what;
  }
  EXPECT_GE(rounded, 6);  // the others show whole, beside them
}

class ExportReadability : public OpenCalculatorTest<solids::Cone, win::Cone> {};

TEST_F(ExportReadability, ExportingLeavesTheFocusInTheExportingWindow) {
  window->activateWindow();
  ProcessEvents();
  TypeAndCalculate(*window, {{"coneradius", "3"}, {"coneheight", "4"}});
  ClickControl(*window, "PushButton2");
  ASSERT_TRUE(win::tracker().isVisible());
  EXPECT_EQ(QApplication::activeWindow(), window);
  // Return calculates in the cone window.
  Type("coneradius", "1");
  Type("coneheight", "3");
  PressReturn(*window);
  EXPECT_EQ(Text("EditField1"), "3.1415926530119025");
  ClickControl(*window, "PushButton2");
  EXPECT_EQ(QApplication::activeWindow(), window);
}

// Changing the conversion tab hides the page the focus was on; the focus
// goes to the page now shown, never to a control elsewhere in the window.
TEST_F(ExportReadability, ChangingTheConversionTabKeepsTheFocusOnThePanel) {
  ClickControl(*window, "DisclosureTriangle1");
  window->activateWindow();
  plat::PopupMenu& popup = window->Ctl<plat::PopupMenu>("convertmenu");
  popup.widget()->setFocus();
  ProcessEvents();
  ASSERT_TRUE(popup.widget()->hasFocus());
  QTabBar* bar = window->Ctl<plat::TabPanel>("TabPanel1").tabBar();
  ClickAt(*window, bar->mapTo(window->Content(), bar->tabRect(1).center()));
  ClickControl(*window, "BevelButton2");
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus, window->Ctl<plat::PopupMenu>("standardmetric").widget());
  EXPECT_FALSE(window->Ctl<plat::CheckBox>("checkbox2").widget()->hasFocus());
}

class BrowserReadability : public OrvaneTest {};

// A topic name too wide for its row is drawn a little smaller, then cut
// with "…", and its tooltip gives it whole.
TEST_F(BrowserReadability, LongTopicNamesAreMarkedWhereTheyAreCut) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  // A desktop whose list font is larger than this test machine's.
  QFont large = browser.Subset().table()->font();
  large.setPixelSize(15);
  browser.Subset().table()->setFont(large);
  int cut = 0;
  for (int category = 0; category < browser.Geometrymenu().ListCount(); ++category) {
    browser.Geometrymenu().SetListIndex(category);
    ProcessEvents();
    const QTableWidget* table = browser.Subset().table();
    for (int row = 0; row < browser.Subset().ListCount(); ++row) {
      const QTableWidgetItem* item = table->item(row, 0);
      const std::string shown = browser.Subset().ShownCell(row, 0);
      if (shown == item->text().toStdString()) {
        EXPECT_TRUE(item->toolTip().isEmpty()) << shown;
        continue;
      }
      ++cut;
      EXPECT_EQ(shown.substr(shown.size() - 3), "\xe2\x80\xa6") << shown;
      EXPECT_EQ(item->toolTip(), item->text()) << shown;
    }
    SavePicture(browser, "browser_category_" + std::to_string(category + 1));
  }
  // "Two Secants Intersect Outside the Circle" among them.
  EXPECT_GE(cut, 2);
}

TEST_F(BrowserReadability, NoRowLooksChosenBeforeTheUserChoosesOne) {
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  QTableWidget* list = browser.Geometrymenu().table();
  browser.activateWindow();
  list->setFocus(Qt::TabFocusReason);
  ProcessEvents();
  ASSERT_EQ(browser.Geometrymenu().ListIndex(), -1);
  const QImage focused = list->viewport()->grab().toImage();
  list->clearFocus();
  browser.Go().widget()->setFocus();
  ProcessEvents();
  const QImage unfocused = list->viewport()->grab().toImage();
  EXPECT_EQ(focused, unfocused);
}

TEST_F(BrowserReadability, MessageBoxesAreNamedAfterTheProgram) {
  EXPECT_EQ(QApplication::applicationDisplayName().toStdString(), "Orvane");
}

TEST_F(BrowserReadability, AnAddressThatCannotBeOpenedIsShownToTheUser) {
  plat::SetUrlHook([](const std::string&) { return false; });
  EXPECT_FALSE(plat::ShowURL("https://example.org/orvane"));
  ASSERT_EQ(messages->texts().size(), 1u);
  EXPECT_NE(messages->texts()[0].find("https://example.org/orvane"), std::string::npos);
  // A refused address is not offered.
  messages->clear();
  EXPECT_FALSE(plat::ShowURL("file:///etc/passwd"));
  EXPECT_TRUE(messages->texts().empty());
}

}  // namespace
