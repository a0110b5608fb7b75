// The picture catalogue: its names and file names, loading each picture once
// and sharing it, and trying again while a file is missing.
#include <QPixmap>
#include <QtCore/qglobal.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "browser/mainscreen.h"
#include "shell/pictures.h"
#include "tests/harness.h"
#include "topics/topics.h"

// The picture files are embedded as the resource set "pictures"; taking it
// away makes every file missing, as a broken installation would.
static void HidePictureFiles() { Q_CLEANUP_RESOURCE(pictures); }
static void RestorePictureFiles() { Q_INIT_RESOURCE(pictures); }

using namespace testing_support;

namespace {

class PictureTest : public OrvaneTest {
 protected:
  // Each case starts with no picture held, as a fresh run does.
  void SetUp() override {
    OrvaneTest::SetUp();
    pictures::ReleaseAll();
  }
  int OpenedSince(int before) const { return plat::PictureOpenCount() - before; }
};

// Hides the picture files for one scope. The catalogue registers the files
// on its first load, so one load comes first and is then forgotten.
struct MissingPictureFiles {
  MissingPictureFiles() {
    pictures::geometryicon();
    pictures::ReleaseAll();
    HidePictureFiles();
  }
  ~MissingPictureFiles() { RestorePictureFiles(); }
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

TEST(PictureCatalogue, NamesEveryPictureAndItsFile) {
  // The five pictures whose file is not named after the picture.
  const std::map<std::string, std::string> renamed = {
      {"cone1", "cone2.jpg"},
      {"cylinder1", "cylinder_1.jpg"},
      {"hero1", "hero.jpg"},
      {"midpoint1", "midpoint.jpg"},
      {"trapezoidprism", "trapezoidprism1.jpg"},
  };
  const auto& catalogue = pictures::Catalogue();
  EXPECT_EQ(catalogue.size(), 108u);

  std::set<std::string> names, files;
  for (const pictures::CatalogueEntry& entry : catalogue) {
    SCOPED_TRACE(entry.name);
    const auto special = renamed.find(entry.name);
    const std::string expected = special != renamed.end() ? special->second : entry.name + std::string(".jpg");
    EXPECT_EQ(entry.file, expected);  // letter case kept: "Trapezprismformulas.jpg"
    EXPECT_NE(entry.getter, nullptr);
    EXPECT_TRUE(names.insert(entry.name).second) << "name listed twice";
    EXPECT_TRUE(files.insert(Lower(entry.file)).second) << "file name differs from another only in case";
  }
  for (const auto& [name, file] : renamed) EXPECT_TRUE(names.count(name)) << name;
  EXPECT_TRUE(names.count("Trapezprismformulas"));
}

TEST_F(PictureTest, AGetterLoadsItsFileOnceAndSharesThePicture) {
  const int before = plat::PictureOpenCount();
  const plat::Picture first = pictures::coneicon();
  const plat::Picture second = pictures::coneicon();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Size(), QSize(132, 128));
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(OpenedSince(before), 1);

  // Another picture has its own entry and its own load.
  const plat::Picture other = pictures::cylindericon();
  EXPECT_NE(other.get(), first.get());
  EXPECT_EQ(OpenedSince(before), 2);
}

// The windows drawn on a screen of the given pixel ratio, as a repaint does.
void DrawAt(const std::vector<plat::Window*>& windows, double ratio) {
  for (plat::Window* window : windows) {
    QPixmap pixmap(window->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    window->render(&pixmap);
  }
}

// sin1, cos1 and tan1 show one figure picture. Drawing them on screens of
// both ratios, in turn and again, renders that one object for each ratio: no
// file is opened again and no window gets an object of its own.
TEST_F(PictureTest, DrawingAtEachRatioKeepsOneSharedPictureLoadedOnce) {
  StartApplication();
  const int before = plat::PictureOpenCount();
  const std::vector<plat::Window*> windows = {&win::sin1(), &win::cos1(), &win::tan1()};
  EXPECT_EQ(OpenedSince(before), 4);  // the shared figure and three formula sheets
  const plat::Picture figure = pictures::sincostanimage();
  ASSERT_NE(figure, nullptr);
  for (double ratio : {1.0, 2.0, 1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    DrawAt(windows, ratio);
    for (plat::Window* window : windows)
      EXPECT_EQ(window->Ctl<plat::Canvas>("Canvas1").Backdrop(), figure) << window->ClassName();
    EXPECT_EQ(pictures::sincostanimage(), figure);
    EXPECT_EQ(OpenedSince(before), 4);
  }
}

TEST_F(PictureTest, AGetterWhoseFileIsMissingGivesNothingAndTriesAgain) {
  int before = 0;
  {
    MissingPictureFiles missing;
    before = plat::PictureOpenCount();
    EXPECT_EQ(pictures::coneicon(), nullptr);
    EXPECT_EQ(pictures::coneicon(), nullptr);
    EXPECT_EQ(OpenedSince(before), 2);
  }
  // Once the file is there, the next call loads it, and only that once.
  const plat::Picture loaded = pictures::coneicon();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(pictures::coneicon(), loaded);
  EXPECT_EQ(OpenedSince(before), 3);
}

TEST_F(PictureTest, StartUpOpensOnlyTheDefaultIcon) {
  const int before = plat::PictureOpenCount();
  StartApplication();
  EXPECT_EQ(OpenedSince(before), 1);
  const plat::Picture shown = win::Mainscreen().Canvas1().Backdrop();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown, pictures::geometryicon());
  EXPECT_EQ(OpenedSince(before), 1);
}

TEST_F(PictureTest, BrowserOpensWithoutItsDefaultIcon) {
  MissingPictureFiles missing;
  StartApplication();
  browser::Mainscreen& browser = win::Mainscreen();
  EXPECT_EQ(browser.Canvas1().Backdrop(), nullptr);
  EXPECT_EQ(browser.Geometrymenu().ListCount(), 6);  // opening went on past the icon
  EXPECT_TRUE(messages->texts().empty());
}

}  // namespace
