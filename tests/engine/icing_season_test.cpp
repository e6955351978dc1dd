// A small league's season played without display from fixed seeds: a side
// that ices the puck keeps its skaters for the faceoff that follows and
// changes again after it, so no forward plays half of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/play_observer.h"
#include "league/dice.h"
#include "league/player_record.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"

namespace {

using engine::Game;

using Skaters = std::array<int, 6>;

Skaters SkatersOf(int side) {
  Skaters s{};
  for (int k = 1; k <= 5; ++k) s[static_cast<std::size_t>(k)] = Game().OnIce(k, side);
  return s;
}

bool IsForward(const league::PlayerRecord& p) { return p.PositionFlags[4] != 1 && p.PositionFlags[5] != 1; }

// Follows each icing through the faceoff after it to the first stoppage
// after that.
struct IcingWatch : engine::PlayObserver {
  enum Stage { None, Faceoff, Playing, After } stage = None;
  int side = 0;
  bool counted = false;  // this icing's faceoff has been counted
  bool kept = false;     // and its skaters stayed
  Skaters onIce{};
  int icings = 0;
  int faceoffsLocked = 0, faceoffsKept = 0;  // the faceoff: the lock held, the skaters stayed
  int locksLifted = 0;                        // the lock was over when the faceoff's play ended
  int stoppagesAfter = 0, changesAfter = 0;   // the next stoppage: the skaters had changed by then

  void PlayStarting() override {
    const engine::GameState& g = Game();
    // A stoppage before the faceoff is taken starts the same faceoff again:
    // it is counted once.
    if (stage == Faceoff && g.SideFlagD(side) == 1) {
      if (!counted) {
        ++faceoffsLocked;
        kept = SkatersOf(side) == onIce;
        faceoffsKept += kept ? 1 : 0;
        counted = true;
      }
    } else if (stage == After) {
      ++stoppagesAfter;
      changesAfter += SkatersOf(side) == onIce ? 0 : 1;
      stage = None;
    }
  }
  void PlayEnded() override {
    const engine::GameState& g = Game();
    if (g.PlayResult == "DELAY") return;  // a stoppage before the faceoff is taken
    if (g.IcingCalled == 1) {
      // Iced again off the faceoff: the new icing sets its own lock, so
      // that faceoff tells nothing of when the first one was lifted.
      if (stage == Faceoff && counted) {
        --faceoffsLocked;
        faceoffsKept -= kept ? 1 : 0;
      }
      ++icings;
      side = g.SideFlagD(1) == 1 ? 1 : 2;
      onIce = SkatersOf(side);
      counted = false;
      stage = g.SideFlagD(side) == 1 ? Faceoff : None;
      return;
    }
    if (stage == Faceoff) {
      locksLifted += g.SideFlagD(side) == 0 ? 1 : 0;
      stage = Playing;
    }
    if (stage != Playing) return;
    // A penalty changes the lines for reasons of its own.
    if (g.PlayResult == "PENALTY" || g.PlayResultB == "PENALTY" || g.GameOver == "Y") stage = None;
    else if (g.IceState.starts_with("FACEOFF")) stage = After;
  }
  void GameStarting() override { stage = None; }
};

class IcingSeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  void TearDown() override {
    engine::SetPlayObserver(nullptr);
    GeneratedLeagueTest::TearDown();
  }
};

TEST_F(IcingSeasonTest, AnIcingLocksTheLinesForItsFaceoffOnly) {
  league::Rules().LineChangesOnIcing = 0;
  IcingWatch watch;
  engine::SetPlayObserver(&watch);
  const league::ScheduleState& sked = league::ScheduleTables();
  ASSERT_GE(sked.ScheduleCount, 10);
  int regulationGames = 0;
  for (int i = 1; i <= sked.ScheduleCount; ++i) {
    SCOPED_TRACE("game " + std::to_string(i));
    const league::GameRecord& game = sked.Schedule[i];
    league::SeedRandom(9100u + static_cast<unsigned>(i));
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    const engine::GameState& g = Game();
    if (g.Period > league::Rules().RegulationPeriods) continue;
    ++regulationGames;
    // No forward of a game decided in regulation plays more than 30 minutes.
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 50; ++slot)
        if (IsForward(teams::SlotPlayer(side, slot)))
          EXPECT_LE(g.TimeOnIce(side, slot), 30 * 60) << "side " << side << " slot " << slot;
  }
  EXPECT_GE(regulationGames, sked.ScheduleCount / 2);

  // The icing side keeps its skaters at the faceoff, the lock is over once
  // the faceoff's play is played, and by the next stoppage after it the
  // side has changed (its line has been on for two plays at least).
  ASSERT_GE(watch.icings, 20);
  EXPECT_GE(watch.faceoffsLocked, watch.icings * 3 / 4);
  EXPECT_EQ(watch.faceoffsKept, watch.faceoffsLocked);
  EXPECT_EQ(watch.locksLifted, watch.faceoffsLocked);
  ASSERT_GE(watch.stoppagesAfter, 10);
  EXPECT_GT(watch.changesAfter * 2, watch.stoppagesAfter);
}

}  // namespace
