// The incidents of played games: a small league's games from fixed seeds,
// watched play by play, see fights (at the whistle and drawn by the chart,
// goalie fights, brawls), their majors and misconducts, injuries applied at
// a stoppage, delay of game for the puck over the glass and too many men,
// an instigator's side whole again once his two minutes are over, and
// delayed, goalie and ordinary-misconduct penalties.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/game_check.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/incidents/incidents.h"
#include "engine/play_observer.h"
#include "league/dice.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"

namespace {

using engine::Game;

struct Incidents : engine::PlayObserver {
  bool rough = false;  // every player a willing fighter, goalies too
  int fights = 0, afterWhistle = 0, charted = 0, fightsWithMajors = 0, fightersMarked = 0;
  int goalieFights = 0, goalieFightsAfterWhistle = 0, brawls = 0, instigators = 0, misconducts = 0, gameMisconducts = 0;
  int overGlass = 0, overGlassNamedOther = 0;
  int tooManyMen = 0, tooManyMenAnnounced = 0;
  int delayedSignals = 0, delayedAfterWonBackDump = 0, ordinaryMisconducts = 0, goaliePenalties = 0;
  int injuries = 0, carried = 0, carriedApplied = 0;
  int matchPenalties = 0, matchPenaltiesListed = 0, hitMisconducts = 0, hitMisconductsListed = 0;
  int joinedBrawls = 0, staleJoiners = 0;  // plays ending with joiners on both sides; of them without a brawl
  int joinerMajors = 0, joinerMajorsRunDown = 0;  // joiners' majors as their play ends; of them not whole
  int pendingSide = 0, pendingSlot = 0;
  bool gameMisconductSeen = false;
  std::string lastTooManyMen;  // summary row of the last bench minor

  void GameStarting() override {
    pendingSide = pendingSlot = 0;
    gameMisconductSeen = false;
    if (!rough) return;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 50; ++slot) {
        league::PlayerRecord& p = teams::SlotPlayer(side, slot);
        p.SportsmanshipRating = 0;
        if (p.PositionFlags[5] == 1) {
          p.SeasonStats[1].PenaltyMinutes = 40;
          p.Fights[1] = 3;
          teams::Weights().FightRate(slot, side, 1) = 30;
        }
      }
  }
  void PlayStarting() override {
    const engine::GameState& g = Game();
    // An injury still pending as a new play starts, for a later stoppage.
    if (g.PlayFlagA == "Y" && pendingSlot == 0) {
      ++carried;
      pendingSide = g.InjuredSide;
      pendingSlot = g.InjuredSlot;
    }
  }
  void PlayEnded() override {
    const engine::GameState& g = Game();
    if (g.FightInPlay == 1) CountFight();
    if (g.OverGlassPenalty == 1 && g.PlayResult == "PENALTY" && !g.PenaltyName.empty()) {
      ++overGlass;
      if (g.PenaltyName != "delay of game") ++overGlassNamedOther;
    }
    if (g.TooManyMenPenalty == 1) {
      ++tooManyMen;
      // Listed in the penalty summary as the side's bench minor.
      const int n = g.PenaltySummaryCount;
      const std::string row =
          n >= 1 && n < static_cast<int>(g.PenaltySummaryLines.size()) ? g.PenaltySummaryLines[n] : "";
      if (g.PenaltyName == "too many men on the ice" && row.find(" Team, ") != std::string::npos &&
          row.find("too many men on the ice") != std::string::npos)
        ++tooManyMenAnnounced;
      lastTooManyMen = row;
    }
    // Joiners on both sides belong to a brawl of this very play.
    if (g.BrawlJoinerCount[1] > 0 && g.BrawlJoinerCount[2] > 0) {
      ++joinedBrawls;
      if (g.BenchesCleared != 1) ++staleJoiners;
      // A joiner's major is whole as the play that called it ends, its
      // seconds run off the clock: like the fighters', his time runs from
      // the end of the play.
      const int major = (league::Rules().MajorLength + 2) * 60;
      for (int side = 1; side <= 2 && g.FightAtStoppage == 0 && g.PlaySeconds >= 1; ++side)
        for (int slot = 1; slot <= 50; ++slot) {
          if (g.BrawlJoiner(side, slot) != 1 || g.FightPenalised(side, slot) != 1) continue;
          ++joinerMajors;
          if (g.PenaltySeconds(side, slot) != major) ++joinerMajorsRunDown;
        }
    }
    if (g.InjuryThisPlay == 1) ++injuries;
    if (g.DelayedPenaltyAnnounced == 1) CountDelayedSignal();
    if (g.GoaliePenalty == 1) ++goaliePenalties;
    if (g.PenaltyName.find(" + misconduct") != std::string::npos) ++ordinaryMisconducts;
    if (g.PlayResult == "PENALTY" && (g.MatchPenalty == 1 || g.PenaltyName.ends_with("/misconduct"))) {
      const int n = g.PenaltySummaryCount;
      const std::string row =
          n >= 1 && n < static_cast<int>(g.PenaltySummaryLines.size()) ? g.PenaltySummaryLines[n] : "";
      if (g.MatchPenalty == 1) {
        ++matchPenalties;
        // Ejected, listed for a suspension (also of 0 games) and in the summary.
        if (!g.GameSuspensionText.empty() && row.ends_with(":00 - match")) ++matchPenaltiesListed;
      } else {
        ++hitMisconducts;
        if (row.ends_with("/misconduct")) ++hitMisconductsListed;
      }
    }

    if (pendingSlot != 0 && g.PlayFlagA == "N") {
      if (g.InjuryState(pendingSide, pendingSlot) != 0) ++carriedApplied;
      pendingSide = pendingSlot = 0;
    }
  }
  // A delayed check signalled on a play whose dump-in the defenders won
  // back: the signal still tells the check.
  void CountDelayedSignal() {
    const engine::GameState& g = Game();
    ++delayedSignals;
    if (g.DelayedPenaltyKind == "HIT" && g.DumpRecovered == 1) ++delayedAfterWonBackDump;
  }
  void CountFight() {
    const engine::GameState& g = Game();
    ++fights;
    ++(g.FightAtStoppage == 1 ? afterWhistle : charted);
    if (g.GoalieFight == 1 || g.GoalieFightFlag == 1) ++goalieFights;
    if (g.GoalieFightFlag == 1 && g.FightAtStoppage == 1) ++goalieFightsAfterWhistle;
    if (g.LineBrawlFlag == 1 || g.BenchesCleared == 1) ++brawls;
    if (g.InstigatorCalled == 1) ++instigators;
    bool major = false, misconduct = false;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 50; ++slot) {
        // A fighter also given a misconduct shows kind 3 over his major.
        major = major || g.PenaltyKind(side, slot) == 2 || g.PenaltyKind(side, slot) == 6 ||
                (g.FightPenaltyFlag(side, slot) == 1 && g.PenaltySeconds(side, slot) > 0);
        misconduct = misconduct || g.MisconductSeconds(side, slot) > 0;
        if (g.GameMisconduct(side, slot) == 1 && !gameMisconductSeen) {
          gameMisconductSeen = true;
          ++gameMisconducts;
        }
      }
    if (major) ++fightsWithMajors;
    // The first fight's fighters are marked as penalised for fighting (a
    // goalie fought by a skater is served for, not listed).
    bool marked = true;
    for (int side = 1; side <= 2; ++side) {
      const int pos = g.FighterPositions(side, 1), slot = g.FighterSlots(side, 1);
      if (pos < 1 || slot < 1 || slot > 50 || (g.GoalieFight == 1 && pos == 6)) continue;
      marked = marked && g.FightPenalised(side, slot) == 1;
    }
    if (marked) ++fightersMarked;
    if (misconduct) ++misconducts;
  }
};

// A fight after the whistle staged at the first stoppage of a game that
// finds a side one skater short and without the puck: its fighter
// is called the instigator, so his side plays three skaters while his two
// minutes run. From there the real engine plays on, with the whole game
// checker watching, and the instigator is followed: once his two minutes
// are over during play his side may replace him, and by the next play it
// has the skaters its manpower allows (from three to four: both wings, the
// centre's place no longer used).
struct InstigatorWatch : engine::PlayObserver {
  engine::GameChecker checker;
  int side = 0, slot = 0;  // the game's instigator
  bool over = false;       // his two minutes are over
  bool due = false;        // the next play must see his side whole
  int before = 0;          // his side's skaters as the play started
  int staged = 0, ended = 0, endedFromThree = 0, whole = 0;
  int booked = 0;       // his box time as the call left it: 300 of major and his 120
  int plays = 0;        // plays counted on his clock before his side had its place back
  double served = 0;    // their seconds, off the game clock
  int clockAtStart = 0, periodAtStart = 0;
  bool counted = false;  // his clock runs in this play
  std::string lastShort, early;

  static int Skaters(int s) {
    const engine::GameState& g = Game();
    int n = 0;
    for (int k = 1; k <= 6; ++k) {
      const int on = g.OnIce(k, s);
      if (on != 0 && (k <= 5 || teams::SlotPlayer(s, on).PositionFlags[5] != 1)) ++n;
    }
    return n;
  }
  void GameStarting() override {
    checker.GameStarting();
    side = slot = 0;
    over = due = false;
  }
  void PlayStarting() override {
    checker.PlayStarting();
    const engine::GameState& g = Game();
    if (due) {
      due = false;
      const int allowed = g.SkatersOnIce[side] + g.PlaySideTable[side];
      if (Skaters(side) == allowed)
        ++whole;
      else
        lastShort = std::to_string(Skaters(side)) + " skaters, manpower " + g.Manpower + ", period " +
                    std::to_string(g.Period) + ", " + std::to_string(g.ClockSeconds) + " s left";
    }
    if (side != 0) before = g.SkatersOnIce[side];
    clockAtStart = g.ClockSeconds;
    periodAtStart = g.Period;
    // Penalised on the last play, he is not counted down on this one.
    counted = side != 0 && g.JustPenalized(side, slot) == 0;
  }
  void PlayEnded() override {
    engine::GameState& g = Game();
    if (side != 0) {
      if (over || g.InPenaltyBox(side, slot) != 1) return;
      // The play's seconds as the game clock counted them (a play that ends
      // the period takes what was left of it).
      if (counted) {
        ++plays;
        served += g.Period == periodAtStart ? clockAtStart - g.ClockSeconds : clockAtStart;
      }
      if (g.SubstituteAllowed(side, slot) != 1) return;
      over = true;
      // The game clock and his clock round each play on their own: a second a
      // play at most between them. A power-play goal may end his minor early.
      if (g.PlayResult != "GOAL" && served + plays < 120 && early.empty())
        early = "back after " + std::to_string(served) + " s in " + std::to_string(plays) + " plays";
      // At a faceoff every line changes anyway.
      if (g.IceState.starts_with("FACEOFF") || g.GameOver == "Y") return;
      ++ended;
      if (before == 3 && g.SkatersOnIce[side] == 4) ++endedFromThree;
      due = true;
      return;
    }
    const int s = g.OtherSide, o = g.PuckSide;
    if (!g.IceState.starts_with("FACEOFF") || g.PlayResult != "SAVE" || g.Period > 3 || g.ClockSeconds < 300 ||
        (s != 1 && s != 2) || g.SkatersOnIce[s] != 4 || g.SkatersOnIce[o] != 5 || g.DelayedPenalty != 0)
      return;
    // As the stoppage's own fight check calls it, with an instigator named.
    g.PenaltyOffender = engine::IceInts{};
    g.ScrumLine = g.PlayTextCount;
    g.FightAtStoppage = 1;
    g.ScrumPlayers = g.NumFights = 1;
    g.ScrumKind = 2;
    g.SidePenaltyCount[1] = g.SidePenaltyCount[2] = 1;
    engine::CheckForFight();
    g.InstigatorCalled = 1;
    engine::CallPenalty();
    for (int i = 1; i <= 50 && slot == 0; ++i)
      if (g.PenaltyFlagH(s, i) == 1 && g.InPenaltyBox(s, i) == 1) slot = i;
    if (slot == 0) return;
    // His side's own penalty is made a major, so that it still runs when his
    // two minutes are over: his side then goes from three skaters to four.
    for (int i = 1; i <= 50; ++i)
      if (i != slot && g.InPenaltyBox(s, i) == 1 && g.SubstituteAllowed(s, i) == 0 && g.ServingOnly(s, i) == 0 &&
          g.ServingOnlyB(s, i) == 0 && g.MisconductSeconds(s, i) == 0 && g.FightPenaltyFlag(s, i) == 0) {
        g.PenaltyKind(s, i) = 2;
        g.PenaltySeconds(s, i) = 300;
        g.ServesFullTime(s, i) = 1;
      }
    booked = g.PenaltySeconds(s, slot);
    if (booked != 420 && early.empty()) early = "booked " + std::to_string(booked) + " s";
    plays = 0;
    served = 0;
    side = s;
    ++staged;
  }
};

// The games' first seed: ZZ_SEASON_SEED plays them from another one.
unsigned SeedBase() {
  const char* v = std::getenv("ZZ_SEASON_SEED");
  return v ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : 4803u;
}

class IncidentSeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  // Plays the schedule round and round from fixed seeds, `games` of it or
  // until `enough` says the rare events have all been seen.
  static Incidents Play(int games, bool rough = false, bool (*enough)(const Incidents&) = nullptr) {
    Incidents seen;
    seen.rough = rough;
    engine::SetPlayObserver(&seen);
    const league::ScheduleState& sked = league::ScheduleTables();
    for (int i = 1; i <= games; ++i) {
      const league::GameRecord& game = sked.Schedule[(i - 1) % sked.ScheduleCount + 1];
      league::SeedRandom(SeedBase() + static_cast<unsigned>(i));
      engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]);
      if (enough && enough(seen)) break;
    }
    engine::SetPlayObserver(nullptr);
    return seen;
  }
};

// Fights break out after the whistle and from the chart's fight band, and
// every one is given its fighting majors.
TEST_F(IncidentSeasonTest, FightsHappenAndGetTheirMajors) {
  const Incidents s = Play(40);
  EXPECT_GT(s.afterWhistle, 0);
  EXPECT_GT(s.charted, 0);
  EXPECT_EQ(s.fightsWithMajors, s.fights);
  EXPECT_EQ(s.fightersMarked, s.fights);
}

// Tempers of a rough league: goalies fight (only in a fight the chart drew: the goalies' decision
// is the fight set-up's, which a scrum after the whistle does not run), lines brawl, instigators and
// misconducts (game misconducts among them) are called. A brawl wants both sides at equal
// strength with willing fighters on the ice: about one in two hundred of these games.
TEST_F(IncidentSeasonTest, RoughGamesSeeGoalieFightsBrawlsAndMisconducts) {
  league::Rules().FightInstigator = 1;
  const Incidents s = Play(1500, true, [](const Incidents& i) {
    return i.goalieFights > 0 && i.afterWhistle > 0 && i.brawls > 0 && i.instigators > 0 && i.misconducts > 0 &&
           i.gameMisconducts > 0 && i.joinedBrawls > 0 && i.joinerMajors > 0;
  });
  EXPECT_GT(s.goalieFights, 0);
  EXPECT_GT(s.afterWhistle, 0);
  EXPECT_EQ(s.goalieFightsAfterWhistle, 0);
  EXPECT_GT(s.brawls, 0);
  EXPECT_GT(s.instigators, 0);
  EXPECT_GT(s.misconducts, 0);
  EXPECT_GT(s.gameMisconducts, 0);
  EXPECT_GT(s.joinedBrawls, 0);
  EXPECT_EQ(s.staleJoiners, 0);
  EXPECT_GT(s.joinerMajors, 0);
  EXPECT_EQ(s.joinerMajorsRunDown, 0) << "of " << s.joinerMajors;
}

// The instigator's two minutes end during play: his side has all its
// skaters on the ice for the next play, and every game holds every
// invariant of the checker (never fewer than three skaters).
TEST_F(IncidentSeasonTest, AnInstigatorsSideIsWholeAgainOnceHisTwoMinutesAreOver) {
  InstigatorWatch watch;
  league::Rules().MajorLength = 3;  // five-minute majors
  engine::SetPlayObserver(&watch);
  const league::ScheduleState& sked = league::ScheduleTables();
  std::string failure;
  for (int i = 1; i <= 40; ++i) {
    const league::GameRecord& game = sked.Schedule[(i - 1) % sked.ScheduleCount + 1];
    league::SeedRandom(SeedBase() + static_cast<unsigned>(i));
    engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]);
    const std::string found = watch.checker.Finish();
    if (!found.empty() && failure.empty()) failure = "game " + std::to_string(i) + ": " + found;
  }
  engine::SetPlayObserver(nullptr);
  EXPECT_EQ(failure, "");
  ASSERT_GE(watch.staged, 20);
  ASSERT_GE(watch.endedFromThree, 5);
  EXPECT_EQ(watch.whole, watch.ended) << watch.lastShort;
  // Two minutes for instigating before the five of the major: his side is
  // short for the whole two minutes, not one play.
  EXPECT_EQ(watch.early, "");
}

// An injury the commentary names during play is applied at a later
// stoppage, not dropped when the next play starts.
TEST_F(IncidentSeasonTest, PendingInjuriesAreAppliedAtAStoppage) {
  const Incidents s = Play(40);
  EXPECT_GT(s.injuries, 0);
  ASSERT_GT(s.carried, 0);
  EXPECT_GT(s.carriedApplied, s.carried / 2);
}

// The puck over the glass is delay of game, and too many men is called and
// listed as the side's bench minor (a bench minor is rare: a longer run of games).
TEST_F(IncidentSeasonTest, OverTheGlassAndTooManyMenAreCalledByName) {
  const Incidents s = Play(150);
  ASSERT_GT(s.overGlass, 0);
  EXPECT_EQ(s.overGlassNamedOther, 0);
  ASSERT_GT(s.tooManyMen, 0);
  EXPECT_EQ(s.tooManyMenAnnounced, s.tooManyMen) << s.lastTooManyMen;
}

// Penalties are signalled as delayed, also after a dump-in the defenders
// won back; goalies' own penalties and misconducts on ordinary penalties
// are called.
TEST_F(IncidentSeasonTest, DelayedGoalieAndMisconductPenaltiesAreCalled) {
#ifdef ZZ_SANITIZED
  GTEST_SKIP() << "a search of up to 1500 games; the build without sanitizers runs it";
#endif
  // The signal after a won-back dump-in is rare: a few in a thousand games.
  const Incidents s = Play(1500, false, [](const Incidents& i) {
    return i.delayedAfterWonBackDump > 0 && i.goaliePenalties > 0 && i.ordinaryMisconducts > 0;
  });
  EXPECT_GT(s.delayedSignals, 0);
  EXPECT_GT(s.delayedAfterWonBackDump, 0) << s.delayedSignals;
  EXPECT_GT(s.goaliePenalties, 0);
  EXPECT_GT(s.ordinaryMisconducts, 0);
}

// Match penalties eject their player and list his suspension, and ordinary
// majors turn into dangerous hits with a misconduct; both reach the penalty
// summary.
TEST_F(IncidentSeasonTest, MatchPenaltiesAndDangerousHitMisconductsAreCalled) {
#ifdef ZZ_SANITIZED
  GTEST_SKIP() << "a search of up to 1500 games; the build without sanitizers runs it";
#endif
  league::RulesRecord& r = league::Rules();
  r.MatchPenalties = 1;
  r.Misconducts = 1;
  r.Suspensions = 1;
  const Incidents s = Play(1500, false, [](const Incidents& i) { return i.matchPenalties > 0 && i.hitMisconducts > 0; });
  ASSERT_GT(s.matchPenalties, 0);
  EXPECT_EQ(s.matchPenaltiesListed, s.matchPenalties);
  ASSERT_GT(s.hitMisconducts, 0);
  EXPECT_EQ(s.hitMisconductsListed, s.hitMisconducts);
}

}  // namespace
