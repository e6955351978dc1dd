// Whole games of a generated league, played from fixed seeds: the marks one
// routine leaves reach the routine that reads them, each under its one name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/play_observer.h"
#include "engine/play_record_port.h"
#include "league/dice.h"
#include "league/engine_counters.h"
#include "league/schedule_file.h"
#include "support/generated_league.h"

namespace {

using engine::Game;

bool HasLine(std::string_view text) {
  const engine::GameState& g = Game();
  for (int k = 1; k <= std::min(g.PlayTextCount, 100); ++k)
    if (g.PlayText[k].find(text) != std::string::npos) return true;
  return false;
}

// What each play's lines and marks show, read while the play is listed
// (its lines are still there) and when the next play starts.
struct Wires : engine::PlayRecordPort, engine::PlayObserver {
  int overGlassLines = 0, overGlassFlagged = 0, overGlassCalled = 0;
  int upsetLines = 0, upsetNamed = 0;
  int recoveries = 0, recoveryOffence = 0, recoveryRebuilt = 0;
  bool lastRecovered = false;
  int postHits = 0, postHitIcings = 0;
  int fightPlays = 0, fightsMarked = 0, quietPlaysMarked = 0;
  int badAngleShots = 0, badAngleChances = 0, otherShots = 0, otherChances = 0;
  int ownZoneDraws = 0, ownZoneBreakouts = 0, faceoffWordsKept = 0, faceoffPlays = 0;
  bool afterOwnZoneDraw = false;
  std::int32_t fightsBefore = 0;
  int chancesBefore = 0;

  void ListOnConsole() override {
    const engine::GameState& g = Game();
    if (HasLine("and it's over the glass")) {
      ++overGlassLines;
      overGlassFlagged += g.OverGlassPenalty == 1 ? 1 : 0;
    }
    if (g.OverGlassPenalty == 1 && g.PlayResult == "PENALTY" && g.PenaltyName == "delay of game") ++overGlassCalled;
    // The whistle's late hit (HitVictimSlot) has upset lines of its own.
    const bool upset =
        HasLine(" is upset with the hit!") || HasLine("that hit upset ") || HasLine(" is furious with the hit!");
    if (upset && g.HitVictimSlot == 0) {
      ++upsetLines;
      // The hit's victim: on the ice (in net, too) for the side that took the hit.
      const int side = g.PlayFlagE;
      bool onIce = false;
      if (side == 1 || side == 2)
        for (int k = 1; k <= 6; ++k) onIce = onIce || (g.UpsetPlayerSlot > 0 && g.OnIce(k, side) == g.UpsetPlayerSlot);
      upsetNamed += onIce ? 1 : 0;
    }
    lastRecovered = g.ChaseRecovered == 1;
    recoveries += lastRecovered ? 1 : 0;
  }
  void PlayEnded() override {
    const engine::GameState& g = Game();
    if (g.HitPost == 1) {
      ++postHits;
      postHitIcings += g.IcingCalled == 1 ? 1 : 0;
    }
    if (afterOwnZoneDraw) {
      ++ownZoneDraws;
      ownZoneBreakouts += g.BreakoutDue == 1 ? 1 : 0;
    }
    faceoffWordsKept += g.LastFaceoffState.empty() ? 0 : 1;
    const bool fought = league::EngineCounters().FightCount > fightsBefore;
    fightPlays += fought ? 1 : 0;
    fightsMarked += fought && g.FightThisPlay == 1 ? 1 : 0;
    quietPlaysMarked += !fought && g.FightThisPlay == 1 ? 1 : 0;
    if (g.PlayResult == "GOAL" || g.PlayResult == "SAVE") {
      const bool chance = g.ScoringChances[1] + g.ScoringChances[2] > chancesBefore;
      (g.BadAngleShot == 1 ? badAngleShots : otherShots) += 1;
      (g.BadAngleShot == 1 ? badAngleChances : otherChances) += chance ? 1 : 0;
    }
  }
  void PlayStarting() override {
    const engine::GameState& g = Game();
    fightsBefore = league::EngineCounters().FightCount;
    faceoffPlays += g.LastFaceoffState.starts_with("FACEOFF") ? 1 : 0;
    afterOwnZoneDraw = g.LastFaceoffState == "FACEOFF-DEFENSE-" + std::to_string(g.OtherSide) + "-2";
    chancesBefore = g.ScoringChances[1] + g.ScoringChances[2];
    if (!lastRecovered || !g.IceState.starts_with("OFFENSE")) return;
    ++recoveryOffence;
    recoveryRebuilt += g.ShooterListRebuild == 1 ? 1 : 0;
  }
  void GameStarting() override { lastRecovered = false; }
};

class StateWiresTest : public testing_support::GeneratedLeagueTest {
 protected:
  void TearDown() override {
    engine::SetPlayRecordPort(nullptr);
    engine::SetPlayObserver(nullptr);
    GeneratedLeagueTest::TearDown();
  }
  static void PlayScheduled(Wires& wires, int games, unsigned seed) {
    engine::SetPlayRecordPort(&wires);
    engine::SetPlayObserver(&wires);
    const league::ScheduleState& sked = league::ScheduleTables();
    for (int i = 1; i <= games; ++i) {
      const league::GameRecord& game = sked.Schedule[(i - 1) % sked.ScheduleCount + 1];
      league::SeedRandom(seed + static_cast<unsigned>(i));
      ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished) << "game " << i;
    }
  }
};

TEST_F(StateWiresTest, PlayedGamesCarryEachMarkToItsReader) {
  Wires wires;
  PlayScheduled(wires, 40, 3838);

  // The resolver's over-the-glass clear is what the clear commentary tells,
  // and what the penalty call names.
  EXPECT_GT(wires.overGlassLines, 0);
  EXPECT_EQ(wires.overGlassFlagged, wires.overGlassLines);
  EXPECT_GT(wires.overGlassCalled, 0);

  // A team upset with a hit names the player who took it.
  EXPECT_GT(wires.upsetLines, 0);
  EXPECT_EQ(wires.upsetNamed, wires.upsetLines);

  // A dump won back leaves the attack set: the next play in the zone keeps
  // its shooter list.
  EXPECT_GT(wires.recoveries, 0);
  EXPECT_GT(wires.recoveryOffence, 0);
  EXPECT_EQ(wires.recoveryRebuilt, 0);

  // The play a faceoff starts knows the draw's situation; after a draw in the
  // defending side's own zone it tells no breakout, and no word outlives
  // its play.
  EXPECT_GT(wires.faceoffPlays, 0);
  EXPECT_GT(wires.ownZoneDraws, 0);
  EXPECT_EQ(wires.ownZoneBreakouts, 0);
  EXPECT_EQ(wires.faceoffWordsKept, 0);

  // A missed shot off the post is the resolver's post hit: it stops an icing.
  EXPECT_GT(wires.postHits, 0);
  EXPECT_EQ(wires.postHitIcings, 0);

  // The play a fight happens in is the fight play the game screen pauses on;
  // no other play is.
  EXPECT_GT(wires.fightPlays, 0);
  EXPECT_EQ(wires.fightsMarked, wires.fightPlays);
  EXPECT_EQ(wires.quietPlaysMarked, 0);

  // A shot from a bad angle is a scoring chance only one time in ten of those
  // the other shots on goal would be: well under half their rate.
  ASSERT_GE(wires.badAngleShots, 20);
  EXPECT_LT(wires.badAngleChances * wires.otherShots * 2, wires.otherChances * wires.badAngleShots);
}

}  // namespace
