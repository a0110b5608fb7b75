// Pictures stay sharp on screens of any pixel ratio: every picture, drawn by
// the control that shows it, is its SVG source rendered directly at the
// screen's ratio, never a bitmap of another ratio scaled to fit.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <set>

#include "browser/mainscreen.h"
#include "browser/navigation.h"
#include "shell/pictures.h"
#include "tests/calculator_windows.h"
#include "tests/harness.h"

using namespace testing_support;

namespace {

// One picture as a control shows it: the widget that draws it, where the
// picture's top-left corner lies in that widget, and whether the widget's
// children (controls laid on a window backdrop) are left out of the drawing.
struct Shown {
  std::string where;
  QWidget* widget;
  plat::Picture picture;
  QPoint at;
  bool withoutChildren = false;
};

// The widget as drawn on a screen of the given pixel ratio.
QImage DrawnAt(const Shown& shown, double ratio) {
  const QSize logical = shown.widget->size();
  QPixmap pixmap(static_cast<int>(std::ceil(logical.width() * ratio)),
                 static_cast<int>(std::ceil(logical.height() * ratio)));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::magenta);
  const QWidget::RenderFlags flags =
      shown.withoutChildren ? QWidget::RenderFlags(QWidget::DrawWindowBackground)
                            : QWidget::RenderFlags(QWidget::DrawWindowBackground | QWidget::DrawChildren);
  shown.widget->render(&pixmap, QPoint(), QRegion(), flags);
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture's SVG source among the application resources, rendered
// directly at a pixel ratio on white.
QImage SourceAt(const std::string& file, QSize logical, double ratio) {
  const QString stem = QString::fromStdString(file.substr(0, file.rfind('.')));
  QSvgRenderer source(QStringLiteral(":/pictures/") + stem + QStringLiteral(".svg"));
  EXPECT_TRUE(source.isValid()) << file;
  QImage image(static_cast<int>(std::ceil(logical.width() * ratio)),
               static_cast<int>(std::ceil(logical.height() * ratio)), QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  source.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
  painter.end();
  image.setDevicePixelRatio(1);
  return image;
}

// A picture rendered at 1x and scaled up to the ratio: the right pixel count,
// and soft.
QImage ScaledUp(const std::string& file, QSize logical, QSize pixels) {
  return SourceAt(file, logical, 1).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Two renderings of one source at one ratio agree to a rounding step in all
// but a few glyph-edge pixels (the font cache's state shifts text edges by a
// few levels); a picture resampled from another ratio differs along every
// edge it has.
constexpr int kTolerance = 2;
int AllowedPixels(const QImage& picture) { return picture.width() * picture.height() / 500; }

// How many pixels of `expected`, laid at `offset` on `drawn`, differ from
// the pixel under them by more than `tolerance` in some colour channel. Only
// device pixels wholly inside the drawing (`within`) count: at a fractional
// ratio a widget's last row and column are partly outside it.
int DifferingPixels(const QImage& drawn, QSize within, QPoint offset, const QImage& expected, int tolerance) {
  int differing = 0;
  for (int y = std::max(0, -offset.y()); y < expected.height() && y + offset.y() < within.height(); ++y) {
    for (int x = std::max(0, -offset.x()); x < expected.width() && x + offset.x() < within.width(); ++x) {
      const QRgb a = drawn.pixel(x + offset.x(), y + offset.y()), b = expected.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
          std::abs(qBlue(a) - qBlue(b)) > tolerance) {
        ++differing;
      }
    }
  }
  return differing;
}

class PictureSharpness : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    StartApplication();
    // The catalogue's file of each held picture, by the object a getter holds.
    for (const pictures::CatalogueEntry& entry : pictures::Catalogue()) fileOf_[entry.getter().get()] = entry.file;
  }

  // Every picture shown by a canvas, an image well or a window backdrop of
  // every calculator and diagram window, and every icon of the browser.
  std::vector<Shown> EveryShownPicture() {
    std::vector<Shown> shown;
    for (const CalculatorEntry& entry : AllCalculatorWindows()) {
      plat::Window& window = entry.open();
      window.Show();
      if (window.Backdrop()) shown.push_back({entry.className, window.Content(), window.Backdrop(), {}, true});
      for (const auto& control : window.Controls()) {
        plat::Picture picture;
        QPoint at;
        if (auto* canvas = dynamic_cast<plat::Canvas*>(control.get())) {
          picture = canvas->Backdrop();
        } else if (auto* well = dynamic_cast<plat::ImageWell*>(control.get())) {
          picture = well->Image();
          // An image well centres what it holds.
          if (picture) at = QPoint((well->Width() - picture->Width()) / 2, (well->Height() - picture->Height()) / 2);
        }
        if (picture) shown.push_back({entry.className + "." + control->Name(), control->widget(), picture, at});
      }
    }
    ProcessEvents();
    return shown;
  }

  // The browser's icon canvas showing the default icon, then each topic's.
  std::vector<plat::Picture> BrowserIcons() const {
    std::vector<plat::Picture> icons = {pictures::geometryicon()};
    for (const browser::Topic& topic : browser::NavigationTable())
      if (topic.icon) icons.push_back(topic.icon());
    return icons;
  }

  // Checks one picture as drawn at a ratio against its source rendered at
  // that ratio, and that a 1x bitmap scaled up would have been caught.
  void Check(const Shown& shown, double ratio) {
    SCOPED_TRACE(shown.where + " at " + std::to_string(ratio));
    const auto file = fileOf_.find(shown.picture.get());
    ASSERT_NE(file, fileOf_.end()) << "not a catalogue picture";
    checked_.insert(file->second);
    const QImage expected = SourceAt(file->second, shown.picture->Size(), ratio);
    const QImage drawn = DrawnAt(shown, ratio);
    const QSize within(static_cast<int>(shown.widget->width() * ratio),
                       static_cast<int>(shown.widget->height() * ratio));
    const QPoint offset(static_cast<int>(std::lround(shown.at.x() * ratio)),
                        static_cast<int>(std::lround(shown.at.y() * ratio)));
    EXPECT_LE(DifferingPixels(drawn, within, offset, expected, kTolerance), AllowedPixels(expected)) << file->second;
    if (ratio == 1) return;
    const QImage soft = ScaledUp(file->second, shown.picture->Size(), expected.size());
    EXPECT_GT(DifferingPixels(soft, soft.size(), {}, expected, kTolerance), 4 * AllowedPixels(expected))
        << file->second << ": a scaled-up bitmap would pass unnoticed";
  }

  std::map<const plat::Drawing*, std::string> fileOf_;
  std::set<std::string> checked_;
};

TEST_F(PictureSharpness, EveryPictureIsItsSourceRenderedAtRatioTwo) {
  for (const Shown& shown : EveryShownPicture()) Check(shown, 2);
  plat::Canvas& icon = win::Mainscreen().Canvas1();
  for (const plat::Picture& picture : BrowserIcons()) {
    icon.SetBackdrop(picture);
    Check({"Mainscreen.Canvas1", icon.widget(), picture, {}}, 2);
  }
  EXPECT_EQ(checked_.size(), pictures::Catalogue().size()) << "some picture was not checked";
}

// Screens of fractional ratios, and of 3x, are as sharp; a screen of 1x
// shows each picture at its own size.
TEST_F(PictureSharpness, EveryControlDrawsTheSourceAtOtherRatios) {
  const std::vector<Shown> shown = EveryShownPicture();
  plat::Canvas& icon = win::Mainscreen().Canvas1();
  icon.SetBackdrop(pictures::coneicon());
  for (double ratio : {1.0, 1.25, 1.5, 3.0}) {
    for (const Shown& one : shown) Check(one, ratio);
    Check({"Mainscreen.Canvas1", icon.widget(), icon.Backdrop(), {}}, ratio);
  }
}

}  // namespace
