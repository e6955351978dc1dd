// The game screen's layout at the sizes a window really has: the design
// size, smaller and larger windows, wide and narrow ones, both rinks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "gamescreen/game_screen_window.h"
#include "gamescreen/redraw.h"
#include "gamescreen/screen_geometry.h"
#include "gamescreen/shown_screen.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace gamescreen;

namespace {

// The position and size of one control, copied when it is measured, so a later resize does not
// change it. The name is kept for the failure messages.
struct Rect {
  std::string name;
  double left, top, width, height;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

Rect RectOf(const ui::Control& c) { return {c.Name(), c.Left(), c.Top(), c.Width(), c.Height()}; }

// Strict comparisons let panels share an edge: one ending at 100 and one starting at 100 do not
// overlap, since 100 < 100 is false. A panel without area covers nothing, wherever it stands.
bool Overlap(const Rect& a, const Rect& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

class ScreenGeometryTest : public testing_support::ProgramTest {
 protected:
  testing_support::TestHost host;
  // The teams, the period and the puck's side are all set before the last call shows the screen,
  // so it is never shown over a half-filled game.
  void SetUp() override {
    ProgramTest::SetUp();
    league::Teams().LeagueTeams[7].City = "Harbor Town";
    league::Teams().LeagueTeams[9].City = "Lakeside";
    league::ProgramState& p = league::Program();
    // Sides count from 1, so entry 0 is only a filler: side 1 is team 7 and side 2 is team 9, the
    // two named above.
    p.GameTeam = {0, 7, 9};
    p.GameInProgress = "Y";
    league::Rules().RegulationPeriods = 3;
    engine::GameState& g = engine::Game();
    g.Period = 2;
    g.ClockSeconds = 725;
    g.IceState = "NEUTRAL-ZONE";
    g.PuckSide = 1;
    g.OtherSide = 2;
    testing_support::ShowGameScreenQuietly();
  }
  void TearDown() override {
    GameScreenForm().Hide();
    ProgramTest::TearDown();
  }
};

TEST_F(ScreenGeometryTest, NothingOverlapsAndAllStaysInsideAtEveryWindowSize) {
  struct Case {
    const char* what;
    double width, height;  // outer size in twips
  };
  const double designW = kDesignClientWidth + 240, designH = kDesignHeight;
  // Pixel sizes become twips at 15 a pixel: the tiny window is 300 x 15 = 4500 wide and 200 x 15 =
  // 3000 high.
  const std::vector<Case> sizes = {
      {"design (982 pixels)", designW, designH},
      {"smaller", designW * 0.6, designH * 0.6},
      {"full HD", 1920 * 15, 1050 * 15},
      {"wide and low", 1920 * 15, 600 * 15},
      {"narrow and tall", 700 * 15, 1000 * 15},
      {"tiny", 300 * 15, 200 * 15},
  };
  QvGamescreen& f = GameScreenForm();
  for (int vertical = 0; vertical <= 1; ++vertical) {
    league::Settings().ProgramSetup.VerticalRink = vertical;
    for (const Case& c : sizes) {
      const std::string at = std::string(c.what) + (vertical ? ", upright rink" : ", horizontal rink");
      // The window comes back to its design size first: the resize control
      // scales from the size it stands at, as a real window's does.
      f.HostResized(designW, designH);
      f.HostResized(c.width, c.height);
      RefreshGameScreen();
      // The label must stay last in this list, because the pair loops below stop one short of the
      // end to leave it out.
      const std::vector<Rect> parts = {RectOf(f.IcePicture), RectOf(f.PlayBoxPicture), RectOf(f.PlayByPlayPicture),
                                       RectOf(f.LineupTab), RectOf(f.LineChangeFrame), RectOf(f.PlayCallLabel)};
      for (const Rect& r : parts) {
        // A small window may squeeze a panel to nothing, but not to a negative size. A panel
        // without area is then skipped, as its position no longer matters.
        EXPECT_GE(r.width, 0) << r.name << " at " << at;
        EXPECT_GE(r.height, 0) << r.name << " at " << at;
        if (r.width <= 0 || r.height <= 0) continue;
        EXPECT_GE(r.left, 0) << r.name << " at " << at;
        EXPECT_GE(r.top, 0) << r.name << " at " << at;
        EXPECT_LE(r.Right(), f.ScaleWidth() + 0.5) << r.name << " at " << at;
        EXPECT_LE(r.Bottom(), f.ScaleHeight() + 0.5) << r.name << " at " << at;
      }
      // The label spans the play-by-play panel and the play box above them.
      for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        for (std::size_t j = i + 1; j + 1 < parts.size(); ++j)
          EXPECT_FALSE(Overlap(parts[i], parts[j])) << parts[i].name << " covers " << parts[j].name << " at " << at;
      // The pair loops left the label out, so its clearance from the rink needs a check of its
      // own.
      EXPECT_FALSE(Overlap(RectOf(f.PlayCallLabel), RectOf(f.IcePicture))) << at;
      // The rink's inner units are its size: markers placed by its width land on it.
      ASSERT_GT(f.IcePicture.Width(), 0) << at;
      EXPECT_DOUBLE_EQ(f.IcePicture.ScaleWidth(), f.IcePicture.Width()) << at;
      EXPECT_DOUBLE_EQ(f.IcePicture.ScaleHeight(), f.IcePicture.Height()) << at;
      if (vertical == 0) {
        // The horizontal picture fills its frame, and the rink keeps its shape.
        EXPECT_EQ(f.IceImage.Left(), 0) << at;
        EXPECT_EQ(f.IceImage.Top(), 0) << at;
        EXPECT_EQ(f.IceImage.Width(), f.IcePicture.Width()) << at;
        EXPECT_EQ(f.IceImage.Height(), f.IcePicture.Height()) << at;
        // Only the width was asserted above, so this guard keeps a zero height out of the
        // division.
        if (f.IcePicture.Height() > 0) {
          EXPECT_NEAR(f.IcePicture.Width() / f.IcePicture.Height(), kHorizontalRinkRatio, 0.01) << at;
        }
      } else {
        // The upright picture is held to its frame's width alone, within one twip; its height is
        // not checked.
        EXPECT_NEAR(f.IceImage.Width(), f.IcePicture.Width(), 1) << at;
      }
    }
  }
}

// No resize is made here, so these expectations hold only if SetUp leaves the form at its design
// size.
TEST_F(ScreenGeometryTest, AtTheDesignSizeThePanelsKeepTheirDesignSizes) {
  // The formulas' result at the design size: nothing held in, nothing shrunk.
  league::Settings().ProgramSetup.VerticalRink = 0;
  QvGamescreen& f = GameScreenForm();
  RefreshGameScreen();
  EXPECT_DOUBLE_EQ(f.LineupTab.Height(), kDesignLineupTabHeight);
  EXPECT_DOUBLE_EQ(f.LineChangeFrame.Height(), kDesignLineChangeHeight);
  EXPECT_DOUBLE_EQ(f.PlayBoxPicture.Left() + f.PlayBoxPicture.Width(), f.PlayCallLabel.Left() + f.PlayCallLabel.Width());
  EXPECT_DOUBLE_EQ(f.PlayBoxPicture.Width(), f.PlayByPlayPicture.Width() - 70);
  EXPECT_DOUBLE_EQ(f.LineupTab.Top(), f.PlayCallLabel.Top());
  // The rink gets the height left over by the scoreboard, the play-by-play panel, the label and
  // 220 twips, rounded down.
  const double rinkHeight = std::floor(f.ScaleHeight() - f.ScoreboardPicture.Height() - f.PlayByPlayPicture.Height() -
                                       f.PlayCallLabel.Height() - 220);
  EXPECT_DOUBLE_EQ(f.IcePicture.Height(), rinkHeight);
  // The width comes from the height already rounded down: 4000.9 would become 4000 and give 8960,
  // where the unrounded height would give 8962.
  EXPECT_DOUBLE_EQ(f.IcePicture.Width(), std::floor(rinkHeight * 2.24));
}

}  // namespace
