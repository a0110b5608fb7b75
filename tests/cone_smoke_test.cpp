/*
 * Runs the cone window once end to end: enters radius and height, presses Return, checks the
 * volume, opens the conversion panel, clicks the export button, saves pictures, and fails on
 * unclickable controls.
 */
#include "calc/tracker.h"
#include "topics/solids/cone.h"
#include "tests/harness.h"

using namespace testing_support;

TEST_F(OrvaneTest, ConeSmoke) {
  StartApplication();
  auto& cone = win::Cone();
  cone.Show();
  cone.Field("coneradius").SetText("3");
  cone.Field("coneheight").SetText("4");
  PressReturn(cone);
  // Radius 3 and height 4 give 1/3 × pi × 3 × 3 × 4 = 12 pi, about 37.699.
  EXPECT_EQ(cone.Field("EditField1").Text(), "37.69911183614283");
  SavePicture(cone, "cone_smoke");
  ClickControl(cone, "DisclosureTriangle1");
  // Opening the panel grows the window from 325 to 475.
  EXPECT_EQ(cone.ContentHeight(), 475);
  ClickControl(cone, "BevelButton1");
  SavePicture(cone, "cone_smoke_open");
  ClickControl(cone, "PushButton2");
  SavePicture(win::tracker(), "tracker_smoke");
  for (auto& p : cone.HitTestProblems()) ADD_FAILURE() << p;
}
