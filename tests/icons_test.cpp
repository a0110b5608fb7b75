// The topic icons: each one exists, has the canvas's size, shows a drawing,
// and together they form one contact sheet that a person can look over.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <set>

#include "browser/navigation.h"
#include "shell/pictures.h"
#include "tests/harness.h"

using namespace testing_support;

namespace {

// Pairs the label used in failure messages and on the contact sheet with the picture drawn for it.
struct Icon {
  std::string label;
  plat::Picture picture;
};

std::vector<Icon> AllIcons() {
  // The default geometryicon comes first, then one entry per navigation topic that has an icon
  // function; topics without one are skipped, so the count of 42 includes the default.
  std::vector<Icon> icons = {{"(default) geometryicon", pictures::geometryicon()}};
  for (const browser::Topic& topic : browser::NavigationTable())
    if (topic.icon) icons.push_back({topic.text, topic.icon()});
  return icons;
}

// How many distinct colours a picture uses: a blank or near-blank drawing
// has a handful.
int DistinctColours(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y) & 0xF0F0F0);
  return static_cast<int>(colours.size());
}

TEST(TopicIcons, EveryTopicHasADrawingOfTheCanvasSize) {
  const std::vector<Icon> icons = AllIcons();
  ASSERT_EQ(icons.size(), 42u);
  for (const Icon& icon : icons) {
    ASSERT_TRUE(icon.picture) << icon.label << " has no picture";
    EXPECT_EQ(icon.picture->Width(), 132) << icon.label;
    EXPECT_EQ(icon.picture->Height(), 128) << icon.label;
    // More than 12 coarse colours separates a real drawing from a blank or near-blank canvas.
    EXPECT_GT(DistinctColours(icon.picture->Rendered(1).toImage()), 12) << icon.label << " looks blank";
  }
}

TEST(TopicIcons, NoTwoTopicsShareADrawing) {
  std::set<QByteArray> seen;
  for (const Icon& icon : AllIcons()) {
    ASSERT_TRUE(icon.picture) << icon.label;
    // RGB32 gives every rendering the same byte layout, so identical drawings yield identical byte
    // arrays and insert reports false on a repeat.
    QImage image = icon.picture->Rendered(1).toImage().convertToFormat(QImage::Format_RGB32);
    QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    EXPECT_TRUE(seen.insert(bytes).second) << icon.label << " repeats another icon";
  }
}

// Writes screens/icons_contact_sheet.png: every icon with its topic's name.
TEST(TopicIcons, ContactSheet) {
  const std::vector<Icon> icons = AllIcons();
  const int columns = 6, cellWidth = 180, cellHeight = 160;
  // Ceiling division: 42 icons in 6 columns need 7 rows, and 43 would need 8.
  const int rows = (static_cast<int>(icons.size()) + columns - 1) / columns;
  QImage sheet(columns * cellWidth, rows * cellHeight, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  for (size_t i = 0; i < icons.size(); ++i) {
    const int x = static_cast<int>(i % columns) * cellWidth;
    const int y = static_cast<int>(i / columns) * cellHeight;
    // (180 - 132) / 2 = 24 centres each icon; it spans y+4 to y+132, so the label box at y+134
    // sits just below it.
    if (icons[i].picture) icons[i].picture->Draw(painter, QPoint(x + (cellWidth - 132) / 2, y + 4));
    painter.drawText(QRect(x + 2, y + 134, cellWidth - 4, 24), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromStdString(icons[i].label));
  }
  // Painting ends before the sheet is saved; mkpath creates the screens folder when it is absent.
  painter.end();
  QDir().mkpath("screens");
  EXPECT_TRUE(sheet.save("screens/icons_contact_sheet.png"));
}

}  // namespace
