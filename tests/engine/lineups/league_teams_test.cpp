// The line code on teams loaded as a game loads them: a made-up league
// written through the record layer, both teams loaded into their slots.
#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "support/fixture.h"
#include "support/league_builder.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

// Checks that line changes keep lineups legal on teams that went through the league write and load
// path. SetUp writes a two-team league, loads the teams as sides 1 and 2 and puts the shared game
// state at an opening faceoff. The test rebuilds both sides' lines, then plays 120 steps by
// editing energy, penalties and clock directly in that state, with ExpectLegal run on both sides
// after each pair of line changes.
class LeagueTeamsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    testing_support::LeagueBuilder b(2005);
    visitors = b.AddTeam("Port Merrow");
    home = b.AddTeam("Eastmarch");
    b.AddRoster(visitors);
    b.AddRoster(home);
    b.AddSeason(82);
    b.Write();
    auto& prog = league::Program();
    prog.GameInProgress = "Y";
    // Index 0 is a filler, so a side number indexes the team directly, as ExpectLegal does.
    prog.GameTeam = {0, visitors, home};
    prog.TodayMonth = 2;  // 10 October, in the season
    prog.TodayDay = 10;
    league::SeedRandom(5);
    teams::LoadTeam(visitors, 1);
    teams::LoadTeam(home, 2);
    GameState& g = Game();
    g.Period = 1;
    g.ClockSeconds = league::Rules().PeriodMinutes * 60;
    g.IceState = "FACEOFF-CENTER-1";
    g.NoDisplay = 1;
    // Energy is indexed by side then slot, the weights table by slot then side.
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 50; ++slot) g.Energy(side, slot) = teams::Weights().SideByteTableA(slot, side);
  }

  void ExpectLegal(int side) {
    GameState& g = Game();
    int skaters = 0;
    for (int k = 1; k <= 5; ++k) {
      const int p = g.OnIce(k, side);
      if (p == 0) continue;
      ++skaters;
      EXPECT_EQ(teams::SlotPlayer(side, p).TeamCode, league::Program().GameTeam[static_cast<std::size_t>(side)]);
      EXPECT_EQ(teams::Slots().Scratched(side, p), 0);
      EXPECT_EQ(g.PenaltySeconds(side, p), 0);
      // Running j up to 6 also catches a skater who stands in net.
      for (int j = k + 1; j <= 6; ++j) EXPECT_NE(p, g.OnIce(j, side));
    }
    EXPECT_EQ(skaters, g.SkatersOnIce(side));
    // An empty net ends this helper before slot 0 is looked up; the calling test goes on.
    ASSERT_NE(g.OnIce(6, side), 0);
    EXPECT_EQ(teams::SlotPlayer(side, g.OnIce(6, side)).PositionFlags[5], 1);
  }

  int visitors = 0, home = 0;
};

TEST_F(LeagueTeamsTest, LoadedTeamsPlayAGameOfLineChanges) {
  league::SeedRandom(17);
  RebuildLinesFromGamePlan(1);
  RebuildLinesFromGamePlan(2);
  AutoLineChange(1);
  AutoLineChange(2);
  ExpectLegal(1);
  ExpectLegal(2);

  // Shifts go by: energy drops, penalties come and go, a period ends.
  GameState& g = Game();
  league::Program().GameScreenShown = "Y";
  const char* states[] = {"NEUTRAL-ZONE", "DEFENSE-ZONE", "OFFENSE-ZONE", "FACEOFF-NEUTRAL-1-1"};
  for (int play = 0; play < 120; ++play) {
    // The clock runs on across periods: play 40 opens period 2 at 840, and play 119 ends period 3
    // at 129.
    g.ClockSeconds = std::max(1, 1200 - play * 9);
    g.Period = 1 + play / 40;
    g.IceState = states[play % 4];
    g.PuckSide = 1 + play % 2;
    g.OtherSide = 3 - g.PuckSide;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) {
        const int p = g.OnIce(k, side);
        // The goalie at position 6 does not tire; a skater starting at 100 reaches the floor of 40
        // on his ninth straight play.
        if (p > 0 && k <= 5) {
          g.Energy(side, p) = std::max(40, g.Energy(side, p) - 7);
          g.ShiftSeconds(side, p) += 30;
        }
      }
    // A minor to side 2 every 25 plays, served for 10 plays.
    if (play % 25 == 5) {
      const int p = g.OnIce(2, 2) != 0 ? g.OnIce(2, 2) : g.OnIce(1, 2);
      g.InPenaltyBox(2, p) = 1;
      g.PenaltySeconds(2, p) = 90;
      for (int k = 1; k <= 5; ++k)
        if (g.OnIce(k, 2) == p) g.OnIce(k, 2) = 0;
    }
    // Nothing in this loop counts PenaltySeconds down, so the penalty given at play 5 ends here at
    // play 15.
    if (play % 25 == 15)
      for (int slot = 1; slot <= 50; ++slot) g.InPenaltyBox(2, slot) = g.PenaltySeconds(2, slot) = 0;
    g.PrevOnIce = g.OnIce;
    AutoLineChange(g.PuckSide);
    AutoLineChange(g.OtherSide);
    // ExpectLegal compares with SkatersOnIce, so the count follows both changes.
    CountAvailableSkaters();
    for (int side = 1; side <= 2; ++side) {
      ExpectLegal(side);
      // Players who came off rest and recover.
      for (int slot = 1; slot <= 50; ++slot) {
        bool on = false;
        for (int k = 1; k <= 6; ++k) on = on || g.OnIce(k, side) == slot;
        if (!on) {
          g.ShiftSeconds(side, slot) = 0;
          // Recovery stops at the slot's rested energy: with 98 there, 96 becomes 98, not 100.
          g.Energy(side, slot) = std::min<int>(teams::Weights().SideByteTableA(slot, side), g.Energy(side, slot) + 4);
        }
      }
    }
  }
  // Every even-strength line was used.
  for (int n = 1; n <= 4; ++n) EXPECT_GT(g.ForwardUnitUsage(n, 1), 0) << n;
}

}  // namespace
}  // namespace engine
