/*
 * Checks how the game screen window builds itself on load, reports a failed load, starts afresh
 * after closing and scales when resized. Some tests load a QvGamescreen of their own, which keeps
 * its figures apart from the program's shared window. The failure and reload tests go through
 * GameScreenForm, LoadGameScreen and ShowGameScreen instead, because replacing the shared window
 * is what they examine.
 */
#include <gtest/gtest.h>

#include "gamescreen/game_screen_window.h"
#include "league/setup_file.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace gamescreen;

namespace {

class GameScreenWindowTest : public testing_support::ProgramTest {
 protected:
  // GoogleTest builds a new fixture for each test, so the messages and shown windows recorded here
  // belong to the running test alone.
  testing_support::TestHost host;
};

TEST_F(GameScreenWindowTest, LoadBuildsEveryRunTimeArray) {
  QvGamescreen w;
  w.Load();
  ASSERT_TRUE(w.LoadComplete()) << w.LoadFailure();
  struct Range {
    std::string name;
    int first, last;
  };
  for (const Range& r : {Range{"OptionMenu", 0, 8}, Range{"ZoomMenu", 0, 12}, Range{"AutoLinesCheck", 0, 1},
                         Range{"ShooterScoringLabel", 1, 5}, Range{"PenaltyBoxLabel", 1, 20},
                         Range{"PenaltyGuyImage", 1, 20}, Range{"TickerLabel", 0, 300}, Range{"HorOlabImage", 1, 12},
                         Range{"PbpLabel", 0, 25}, Range{"PbpIconLabel", 0, 25}, Range{"oLab", 0, 13},
                         Range{"OlabShape", 0, 13}, Range{"OlabImage", 0, 12}}) {
    for (int i = r.first; i <= r.last; ++i) EXPECT_NE(w.FindControl(r.name, i), nullptr) << r.name << i;
    // The element past the last must be missing, which pins the upper bound exactly: TickerLabel
    // has 300 but not 301.
    EXPECT_EQ(w.FindControl(r.name, r.last + 1), nullptr) << r.name;
  }
  EXPECT_TRUE(w.PbpLabel[0].Visible());
  // Each row is measured from the one before it. With rows 259 high, the next starts 259 - 15 =
  // 244 lower.
  for (int i = 1; i <= 25; ++i) {
    EXPECT_FALSE(w.PbpLabel[i].Visible());
    // Rows overlap by 15 twips; each icon sits 20 below its row's top.
    EXPECT_DOUBLE_EQ(w.PbpLabel[i].Top(), w.PbpLabel[i - 1].Top() + w.PbpLabel[0].Height() - 15);
    EXPECT_DOUBLE_EQ(w.PbpIconLabel[i].Top(), w.PbpLabel[i].Top() + 20);
  }
  for (int k = 1; k <= 12; ++k) {
    EXPECT_FALSE(w.oLab[k].Visible());
    EXPECT_FALSE(w.OlabShape[k].Visible());
    EXPECT_FALSE(w.OlabImage[k].Visible());
  }
  for (int i = 2; i <= 20; ++i) EXPECT_FALSE(w.PenaltyBoxLabel[i].Visible());
  EXPECT_FALSE(w.LineChangeFrame.Visible());
  EXPECT_FALSE(w.LineupTab.Visible());
  EXPECT_EQ(w.LineupTab.Tab(), 0);
  EXPECT_EQ(w.AutoLinesCheck[1].Caption(), "Auto-Lines FO");
  EXPECT_TRUE(w.AutoLinesCheck[1].Visible());
  EXPECT_EQ(w.ZoomMenu[11].Caption(), "3rd Period - 1 Minute");
  EXPECT_EQ(w.ZoomMenu[12].Caption(), "End 3rd Period");
  EXPECT_EQ(w.OptionMenu[6].Caption(), "Rules");
  EXPECT_EQ(w.KeyPressList.ListIndex(), 0);
  EXPECT_DOUBLE_EQ(w.KeyPressList.Left(), -999);
  EXPECT_DOUBLE_EQ(w.PlayBoxPicture.Left(), w.PlayByPlayPicture.Left() + w.PlayByPlayPicture.Width() + 20);
  // The image keeps a height to width ratio of 200 to 85, so a picture 850 wide needs an image
  // 2000 high.
  EXPECT_DOUBLE_EQ(w.IceImage.Height(), w.IcePicture.Width() * 200 / 85);
  EXPECT_DOUBLE_EQ(w.ShooterScoringLabel[3].Top(),
                   w.ShooterScoringLabel[2].Top() + 1.7 * w.ShooterScoringLabel[1].Height());
}

TEST_F(GameScreenWindowTest, PlayByPlayFontFollowsTheWindowHeight) {
  struct Case {
    double height, rowHeight, font;
  };
  // Row height scales in proportion, 259 x 0.8 = 207.2, but the font does not: 8 x 0.8 would be
  // 6.4 where 7 is expected, while 8 x 1.25 gives the expected 10.
  for (const Case& c : {Case{11685, 259, 8}, Case{11685 * 0.8, 259 * 0.8, 7}, Case{11685 * 1.25, 259 * 1.25, 10}}) {
    QvGamescreen w;
    w.SetHeight(c.height);
    w.Load();
    EXPECT_NEAR(w.PbpLabel[0].Height(), c.rowHeight, 1e-6) << c.height;
    EXPECT_NEAR(w.PbpLabel[0].FontSize(), c.font, 1e-6) << c.height;
  }
}

TEST_F(GameScreenWindowTest, FirstOptionCaptionFollowsTheRinkSetting) {
  struct Case {
    int vertical;
    std::string caption;
  };
  for (const Case& c : {Case{0, "Switch To Vertical Rink"}, Case{1, "Switch To Horizontal Ice"},
                        Case{7, "Switch To Vertical Rink"}}) {
    league::Settings().ProgramSetup.VerticalRink = static_cast<league::Byte>(c.vertical);
    QvGamescreen w;
    // Starting from "design" shows that Load itself writes the caption for 0 and 1. For 7 the
    // caption starts as the expected text and must still read so afterwards.
    w.OptionMenu[0].SetCaption(c.vertical == 7 ? "Switch To Vertical Rink" : "design");
    w.Load();
    EXPECT_EQ(w.OptionMenu[0].Caption(), c.caption) << c.vertical;
  }
}

TEST_F(GameScreenWindowTest, FailedLoadIsReportedAndTheWindowDoesNotOpen) {
  QvGamescreen& w = GameScreenForm();
  // An element the load step must create already exists: the load fails.
  w.TickerLabel.Add(7);
  // The failure must reach the user as a single message, with no window shown and the form not
  // left marked as loaded.
  ShowGameScreen();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("could not be opened"), std::string::npos);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_FALSE(w.Loaded());
  // The next use builds the window afresh, and it loads.
  EXPECT_TRUE(LoadGameScreen());
  EXPECT_NE(&GameScreenForm(), &w);
  EXPECT_TRUE(GameScreenForm().TickerLabel.Exists(300));
}

TEST_F(GameScreenWindowTest, ReloadAfterCloseRebuildsTheArrays) {
  ASSERT_TRUE(LoadGameScreen());
  QvGamescreen* first = &GameScreenForm();
  first->PbpLabel[3].SetCaption("left over");
  ASSERT_TRUE(first->Unload());
  ASSERT_TRUE(LoadGameScreen());
  // The old pointer serves only for comparing addresses; the form it pointed to has been replaced.
  EXPECT_NE(&GameScreenForm(), first);
  EXPECT_EQ(GameScreenForm().PbpLabel[3].Caption(), "");
}

TEST_F(GameScreenWindowTest, ResizeScalesControlsButNotTheRinkInside) {
  QvGamescreen w;
  w.Load();
  const double left = w.PlayBoxPicture.Left(), markerScale = w.IcePicture.ScaleWidth();
  w.oLab[1].Move(100, 200);
  // Taking the frame's width off the doubled outer width makes the horizontal scale exactly 2,
  // which the doubled Left below relies on.
  w.HostResized(w.Width() * 2 - w.FrameWidth(), w.Height());
  EXPECT_NEAR(w.PlayBoxPicture.Left(), left * 2, 1e-6);
  // Markers are placed in the rink's own units, so both their position and the rink's ScaleWidth
  // must survive the resize unchanged.
  EXPECT_DOUBLE_EQ(w.oLab[1].Left(), 100);
  EXPECT_DOUBLE_EQ(w.IcePicture.ScaleWidth(), markerScale);
  // The list parked off the window stays at -999 rather than being scaled to -1998.
  EXPECT_DOUBLE_EQ(w.KeyPressList.Left(), -999);
}

}  // namespace
