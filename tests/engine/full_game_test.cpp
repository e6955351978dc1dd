// Whole games between computer-coached teams of a generated league, played
// without display from start to end: they finish, their books balance, and
// the same seed plays the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/flow/flow.h"
#include "engine/game_check.h"
#include "engine/game_end_port.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/play_observer.h"
#include "engine/play_record_port.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"

namespace {

using engine::Game;

class FullGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  // Goals, goals against, shots and saves of one side's players in this game.
  struct SideBook {
    int goals = 0, goalsAgainst = 0, emptyNetAgainst = 0, shots = 0, saves = 0;
  };
  static SideBook Book(int side) {
    SideBook b;
    for (int slot = 1; slot <= 50; ++slot) {
      const league::StatLine& s = teams::SlotPlayer(side, slot).SeasonStats[3];
      b.goals += s.Goals;
      b.goalsAgainst += s.GoalsAgainst;
      b.emptyNetAgainst += teams::SlotPlayer(side, slot).GoalieEmptyNetGoals[3];
      b.shots += s.ShotsOnGoal;
      b.saves += s.Saves;
    }
    return b;
  }
  static std::string Signature() {
    const engine::GameState& g = Game();
    std::string s;
    for (int side = 1; side <= 2; ++side)
      s += std::to_string(g.Goals[side]) + "/" + std::to_string(g.ShotsOnGoal[side]) + "/" +
           std::to_string(g.PenaltyMinutes[side]) + " ";
    return s + std::to_string(g.Period) + " " + std::to_string(g.ShootoutRound);
  }
};

TEST_F(FullGameTest, ScheduledGamesFinishWithBalancedBooks) {
  const league::ScheduleState& sked = league::ScheduleTables();
  ASSERT_GE(sked.ScheduleCount, 4);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE("game " + std::to_string(i));
    league::SeedRandom(1000u + static_cast<unsigned>(i));
    const league::GameRecord& game = sked.Schedule[i];
    const engine::HeadlessGameResult result = engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]);
    ASSERT_TRUE(result.Finished);
    const engine::GameState& g = Game();
    EXPECT_EQ(g.GameOver, "Y");
    EXPECT_GE(g.Period, league::Rules().RegulationPeriods);
    EXPECT_EQ(g.PeriodEndedFlag, 1);  // the first period's end at least
    for (int side = 1; side <= 2; ++side) {
      const int other = 3 - side;
      const SideBook mine = Book(side), theirs = Book(other);
      EXPECT_EQ(mine.goals, g.Goals[side]) << "side " << side;
      // An empty-net goal is charged to no goalie's goals against.
      EXPECT_EQ(theirs.goalsAgainst + theirs.emptyNetAgainst, g.Goals[side]) << "side " << side;
      EXPECT_EQ(mine.shots, g.ShotsOnGoal[side]) << "side " << side;
      // No player stands at two places of his side's ice at once.
      std::set<int> onIce;
      for (int pos = 1; pos <= 6; ++pos) {
        const int slot = g.OnIce(pos, side);
        if (slot != 0) {
          EXPECT_TRUE(onIce.insert(slot).second) << "slot " << slot << " twice";
        }
      }
    }
    // A decided game names its winner; a tie names none.
    if (g.Goals[1] != g.Goals[2]) {
      EXPECT_EQ(g.WinnerSide, g.Goals[1] > g.Goals[2] ? 1 : 2);
    }
  }
}

// A played game keeps its giveaways and takeaways where the box and the
// statistics read them: every "Giveaway" or "Takeaway" row of the event log
// is one count of the players' game statistics (set 3).
TEST_F(FullGameTest, TurnoversAreCountedOncePerEventRow) {
  const league::ScheduleState& sked = league::ScheduleTables();
  int giveawayRows = 0, takeawayRows = 0;
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE("game " + std::to_string(i));
    league::SeedRandom(3000u + static_cast<unsigned>(i));
    const league::GameRecord& game = sked.Schedule[i];
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    const engine::GameState& g = Game();
    ASSERT_LT(g.PlayCount, 350);  // no row overwritten
    int giveaways = 0, takeaways = 0, rowsG = 0, rowsT = 0;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 50; ++slot) {
        giveaways += teams::SlotPlayer(side, slot).SeasonStats[3].Giveaways;
        takeaways += teams::SlotPlayer(side, slot).SeasonStats[3].Takeaways;
      }
    for (int r = 1; r <= g.PlayCount; ++r) {
      const std::string kind = g.ScoringPlayText[static_cast<std::size_t>(r)].Kind;
      if (kind.starts_with("Giveaway")) ++rowsG;
      if (kind.starts_with("Takeaway")) ++rowsT;
    }
    EXPECT_EQ(giveaways, rowsG);
    EXPECT_EQ(takeaways, rowsT);
    giveawayRows += rowsG;
    takeawayRows += rowsT;
  }
  EXPECT_GT(giveawayRows, 0);
  EXPECT_GT(takeawayRows, 0);
}

TEST_F(FullGameTest, SameSeedPlaysTheSameGame) {
  const league::GameRecord game = league::ScheduleTables().Schedule[1];
  league::SeedRandom(77);
  ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
  const std::string first = Signature();
  league::SeedRandom(77);
  ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
  EXPECT_EQ(Signature(), first);
}

// The computer coach's offensive-zone choice is played: a chosen team-mate
// gets the pass (and often the shot) rather than every play ending as a
// plain pass after the choice was dropped.
TEST_F(FullGameTest, ComputerCoachPlaysItsPassListChoice) {
  struct ZoneCalls : engine::PlayObserver {
    std::map<std::string, int> calls;
    void PlayStarting() override {
      if (Game().IceState == "OFFENSE-ZONE") ++calls[Game().PlayCall];
    }
  } zone;
  engine::SetPlayObserver(&zone);
  // Three games: the coach weighs the attackers by their shot-chance stars,
  // and a game may offer few plain plays to a team-mate.
  bool finished = true;
  for (int i = 1; i <= 3; ++i) {
    const league::GameRecord game = league::ScheduleTables().Schedule[i];
    league::SeedRandom(30u + static_cast<unsigned>(i));
    finished = engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished && finished;
  }
  engine::SetPlayObserver(nullptr);
  ASSERT_TRUE(finished);
  EXPECT_GT(zone.calls["PLAY-SHOOT"], 5);
  EXPECT_GT(zone.calls["PLAY-TO"], 5) << zone.calls["PLAY-SHOOT"] << " PLAY-SHOOT, " << zone.calls["PASS"] << " PASS";
  EXPECT_LT(zone.calls["PASS"], zone.calls["PLAY-SHOOT"] + zone.calls["PLAY-TO"]);
}

// The partners of a rush are its assist candidates: a rush goal credits
// them (it was all but unassisted while they were kept apart).
TEST_F(FullGameTest, RushGoalsCreditTheRushPartners) {
  struct RushGoals : engine::PlayObserver {
    bool rush = false;
    int side = 0, goalsBefore = 0, goals = 0;
    long assistsBefore = 0, assists = 0;
    static long Assists(int s) {
      long n = 0;
      for (int slot = 1; slot <= 50; ++slot) n += teams::SlotPlayer(s, slot).SeasonStats[3].Assists;
      return n;
    }
    void PlayStarting() override {
      const engine::GameState& g = Game();
      rush = g.IceState == "RUSH" && g.OddManRush != "1-0";
      side = g.PuckSide;
      goalsBefore = g.Goals[side];
      assistsBefore = Assists(side);
    }
    void PlayEnded() override {
      if (!rush || Game().Goals[side] == goalsBefore) return;
      ++goals;
      assists += Assists(side) - assistsBefore;
    }
  } rushes;
  engine::SetPlayObserver(&rushes);
  const league::ScheduleState& sked = league::ScheduleTables();
  // Games until enough rush goals are seen to judge their assists.
  for (int i = 1; i <= 80 && rushes.goals < 12; ++i) {
    const league::GameRecord& game = sked.Schedule[(i - 1) % sked.ScheduleCount + 1];
    league::SeedRandom(700u + static_cast<unsigned>(i));
    engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]);
  }
  engine::SetPlayObserver(nullptr);
  ASSERT_GE(rushes.goals, 8);
  EXPECT_GT(static_cast<double>(rushes.assists) / rushes.goals, 1.0) << rushes.goals << " rush goals";
}

// Played games meet charts heavier than the roll (a shoot call's attempt
// weight scaled past 1000): their bands stay as the weights made them, so
// the top of the chain lies past 1000 and the roll never reaches it.
TEST_F(FullGameTest, ChartsHeavierThanTheRollKeepTheirBands) {
  struct Heavy : engine::PlayObserver {
    int plays = 0, heavy = 0, rollsOutOfRange = 0;
    void PlayEnded() override {
      const engine::GameState& g = Game();
      ++plays;
      if (g.PlayRoll < 1 || g.PlayRoll > 1000) ++rollsOutOfRange;
      if (g.ChartOffside > 1050) ++heavy;
    }
  } seen;
  engine::SetPlayObserver(&seen);
  const league::ScheduleState& sked = league::ScheduleTables();
  for (int i = 1; i <= 4; ++i) {
    league::SeedRandom(900u + static_cast<unsigned>(i));
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(sked.Schedule[i].Team[1], sked.Schedule[i].Team[2]).Finished);
  }
  engine::SetPlayObserver(nullptr);
  EXPECT_GT(seen.plays, 400);
  EXPECT_GT(seen.heavy, 0) << seen.plays << " plays";
  EXPECT_EQ(seen.rollsOutOfRange, 0);
}

// A penalised player back on the ice in overtime played short of five a
// side: from four against three (his side the three) his side gives up no
// place, the other side its extra one, so the next play is even at the
// overtime's strength; his side's extra skater is marked until the next
// faceoff of the overtime. Twenty-minute overtimes, three on three and four
// on four in turn, until a few such returns are seen.
TEST_F(FullGameTest, OvertimePenaltyReturnFromFourOnThree) {
  struct Returns : engine::PlayObserver {
    struct Seen {
      int side = 0, allowed = 0;
      int before[3] = {}, after[3] = {};
      bool extraMarked = false;
      bool othersPenalised = false;  // a penalty still running as the next play starts
    };
    std::vector<Seen> returns;
    Seen pending;
    bool awaiting = false;
    int before[3] = {}, faceoffs = 0, faceoffsWithExtra = 0;
    static bool Overtime() { return Game().Period > league::Rules().RegulationPeriods; }
    void GameStarting() override { awaiting = false; }
    void PlayStarting() override {
      const engine::GameState& g = Game();
      if (!Overtime()) return;
      if (awaiting) {
        awaiting = false;
        for (int side = 1; side <= 2; ++side) pending.after[side] = g.SkatersOnIce[side];
        pending.othersPenalised = g.PenalisedSkaters[1] + g.PenalisedSkaters[2] > 0;
        returns.push_back(pending);
      }
      // The faceoff itself is no play: this play is the first after one.
      if (g.PrevIceState.starts_with("FACEOFF")) {
        ++faceoffs;
        if (g.OvertimeExtraSkater[1] != 0 || g.OvertimeExtraSkater[2] != 0) ++faceoffsWithExtra;
      }
      for (int side = 1; side <= 2; ++side) before[side] = g.SkatersOnIce[side];
    }
    void PlayEnded() override {
      const engine::GameState& g = Game();
      if (!Overtime() || g.GameOver == "Y") return;
      for (int side = 1; side <= 2; ++side) {
        if (g.ReturnedFromBox[side] != 1) continue;
        pending = Seen{};
        pending.side = side;
        pending.allowed = g.AllowedSkaters;
        pending.before[1] = before[1];
        pending.before[2] = before[2];
        pending.extraMarked = g.OvertimeExtraSkater[side] == 1;
        awaiting = true;
      }
    }
  } seen;
  league::RulesRecord& rules = league::Rules();
  rules.OvertimeLength = 4;  // 20:00
  rules.OvertimeType = 0;    // sudden death
  rules.RegulationPeriods = 1;  // one period's regulation: cheaper games, more of them tied
  engine::SetPlayObserver(&seen);
  const league::ScheduleState& sked = league::ScheduleTables();
  int fromFourOnThree = 0, games = 0;
  for (int i = 1; i <= 1500 && fromFourOnThree < 3; ++i) {
    const bool three = i % 2 == 1;
    rules.Overtime3on3 = three ? 1 : 0;
    rules.Overtime4on4 = three ? 0 : 1;
    const league::GameRecord& game = sked.Schedule[(i - 1) % sked.ScheduleCount + 1];
    league::SeedRandom(9100u + static_cast<unsigned>(i));
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    ++games;
    fromFourOnThree = 0;
    for (const auto& r : seen.returns)
      if (r.before[r.side] == 3 && r.before[3 - r.side] == 4 && !r.othersPenalised) ++fromFourOnThree;
  }
  engine::SetPlayObserver(nullptr);
  ASSERT_GE(fromFourOnThree, 1) << games << " games";
  for (const auto& r : seen.returns) {
    SCOPED_TRACE("side " + std::to_string(r.side) + " back at " + std::to_string(r.before[1]) + "-" +
                 std::to_string(r.before[2]));
    EXPECT_TRUE(r.allowed == 3 || r.allowed == 4);
    EXPECT_TRUE(r.extraMarked);
    // His return never costs a short side a skater. With both sides
    // penalised (five against five in four-on-four) the return may leave
    // four against four or four against three.
    if (r.before[r.side] < r.before[3 - r.side]) EXPECT_GE(r.after[r.side], r.before[r.side]);
    if (r.before[r.side] == 3 && r.before[3 - r.side] == 4 && !r.othersPenalised) {
      EXPECT_EQ(r.after[1], r.allowed);
      EXPECT_EQ(r.after[2], r.allowed);
    }
  }
  // The mark lasts to the next faceoff of the overtime.
  EXPECT_GT(seen.faceoffs, 0);
  EXPECT_EQ(seen.faceoffsWithExtra, 0);
}

// Only shown plays are counted, so a game without display counts none; its
// line changes are still seen and told (the key of a change never told is
// no match for the count that stays at 0).
TEST_F(FullGameTest, AGameWithoutDisplayCountsNoShownPlayAndStillSeesItsLineChanges) {
  struct Told : engine::PlayObserver, engine::PlayRecordPort {
    int plays = 0, changes = 0, counted = 0;
    void PlayEnded() override {
      ++plays;
      counted = std::max(counted, engine::ShownGame().ShownPlayCount);
    }
    // A change told: a line of the play marked as a line change.
    void RecordFilm() override {
      const engine::GameState& g = Game();
      for (int n = 1; n <= std::min(g.PlayTextCount, 100); ++n)
        if (g.SlotFlagC(n) == 2) {
          ++changes;
          break;
        }
    }
  } told;
  engine::SetPlayObserver(&told);
  engine::SetPlayRecordPort(&told);
  const league::ScheduleState& sked = league::ScheduleTables();
  for (int i = 1; i <= 3; ++i) {
    league::SeedRandom(4400u + static_cast<unsigned>(i));
    const league::GameRecord& game = sked.Schedule[i];
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
  }
  engine::SetPlayRecordPort(nullptr);
  engine::SetPlayObserver(nullptr);
  ASSERT_GT(told.plays, 300);
  EXPECT_EQ(told.counted, 0);
  EXPECT_GT(told.changes, 20);
}

// Late in a game nobody watches (200 logged events and more when the play
// starts) a line change is told in its one plain line; earlier the
// commentary's own words tell it. The film port sees every play's lines.
TEST_F(FullGameTest, LateLineChangesOfAnUnwatchedGameArePlain) {
  struct Lines : engine::PlayObserver, engine::PlayRecordPort {
    int startCount = 0, late = 0, plain = 0, early = 0, earlyWorded = 0;
    void PlayStarting() override { startCount = Game().PlayCount; }
    void RecordFilm() override {
      const engine::GameState& g = Game();
      for (int n = 1; n <= std::min(g.PlayTextCount, 100); ++n) {
        if (g.SlotFlagC(n) != 2) continue;
        const std::string& t = g.PlayText(n);
        const bool isPlain = t == "both teams change lines" || t.ends_with(" with a line change");
        if (startCount >= 200 && g.NoDisplay == 1) {
          // A mark can outlive its line within a play (the play's texts
          // cleared for an early showing): only change texts are counted.
          const bool change = isPlain || t.find(" line") != std::string::npos || t.find("chang") != std::string::npos ||
                              t.find("new players") != std::string::npos || t.find("new skaters") != std::string::npos;
          if (!change) continue;
          ++late;
          if (isPlain) ++plain;
        } else {
          ++early;
          if (!isPlain) ++earlyWorded;
        }
      }
    }
  } lines;
  engine::SetPlayObserver(&lines);
  engine::SetPlayRecordPort(&lines);
  const league::ScheduleState& sked = league::ScheduleTables();
  for (int i = 1; i <= 4; ++i) {
    league::SeedRandom(5500u + static_cast<unsigned>(i));
    const league::GameRecord& game = sked.Schedule[i];
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
  }
  engine::SetPlayRecordPort(nullptr);
  engine::SetPlayObserver(nullptr);
  EXPECT_GT(lines.earlyWorded, 0);
  EXPECT_GT(lines.late, 0);
  EXPECT_EQ(lines.plain, lines.late);
}

// A penalty shot in a game played without display is taken by the computer
// coach at once (nobody watches to let it go) and the game plays on to its
// end.
TEST_F(FullGameTest, AnUnwatchedPenaltyShotIsTakenAndTheGameGoesOn) {
  const league::GameRecord game = league::ScheduleTables().Schedule[1];
  league::SeedRandom(41);
  // A person coaches the visitors: the game waits at the first decision.
  engine::PrepareNewGame(game.Team[1], game.Team[2], "H", "C");
  engine::GameState& g = Game();
  g.NoDisplay = 0;
  engine::StartGame();
  ASSERT_NE(g.GameOver, "Y");
  // Both sides to the computer, unwatched, with a penalty shot for the home side.
  league::Program().SideControl[1] = "C";
  g.IceState = "PENALTY-SHOT";
  g.PuckSide = 2;
  g.OtherSide = 1;
  g.ShooterSlot = g.OnIce(1, 2);
  ASSERT_GE(g.ShooterSlot, 1);
  g.PenaltyShotChance = 0;
  const engine::HeadlessGameResult result = engine::FinishGameWithoutDisplay();
  EXPECT_TRUE(result.Finished);
  EXPECT_EQ(g.GameOver, "Y");
  // The shot's chance is weighed as it is taken, from 100 to 600 in 1000.
  EXPECT_GE(g.PenaltyShotChance, 100);
  EXPECT_LE(g.PenaltyShotChance, 600);
}

// In played games whose plans lower the forecheck and aggressiveness when
// leading late (every window, by one and by two goals, and nothing when
// trailing), a leading side's live defensive-zone aggressiveness steps
// down from play to play to 0 and stops there.
TEST_F(FullGameTest, ALeadingSidesLiveAggressivenessStepsDownToZeroInPlay) {
  struct Watch : engine::PlayObserver {
    int lowest = 99, zeroSeen = 0;
    void PlayStarting() override {
      for (int side = 1; side <= 2; ++side) {
        league::GamePlan& plan = league::GamePlans(league::Program().GameTeam[side]);
        plan.IgnoreLineStrategies = 1;
        for (int w = 1; w <= 3; ++w) {
          plan.DecreaseLeadingByOne[w] = plan.DecreaseLeadingByTwo[w] = 1;
          plan.IncreaseTrailingByOne[w] = plan.IncreaseTrailingByTwo[w] = 0;
        }
      }
    }
    void PlayEnded() override {
      const engine::GameState& g = Game();
      for (int side = 1; side <= 2; ++side)
        for (const int a : {g.StrategyOptionA[side], g.StrategyOptionB[side]}) {
          lowest = std::min(lowest, a);
          if (a == 0) ++zeroSeen;
        }
    }
  } watch;
  engine::SetPlayObserver(&watch);
  const league::ScheduleState& sked = league::ScheduleTables();
  for (int i = 1; i <= 6; ++i) {
    league::SeedRandom(9100u + static_cast<unsigned>(i));
    const league::GameRecord& game = sked.Schedule[i];
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
  }
  engine::SetPlayObserver(nullptr);
  EXPECT_EQ(watch.lowest, 0);
  EXPECT_GT(watch.zeroSeen, 0);
}

// The engine's behaviour pinned: a handful of scheduled games from one seed
// give this signature (goals/shots/penalty minutes per side, last period,
// shootout round). A change of any rule, die or order of draws shows here;
// when the change is meant, the new signature replaces this one.
// Every play's chart leaves its shot value, out of 1000, for the shooter
// box's band.
TEST_F(FullGameTest, EveryChartLeavesItsShotValue) {
  struct Charts : engine::PlayObserver {
    int plays = 0, shots = 0, other = 0;
    void PlayStarting() override {
      ++plays;
      if (Game().ChartShot > 100) ++shots;
      if (Game().GoalChance != Game().ChartShot) ++other;
    }
  } charts;
  engine::SetPlayObserver(&charts);
  const league::GameRecord game = league::ScheduleTables().Schedule[1];
  league::SeedRandom(41u);
  const bool finished = engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished;
  engine::SetPlayObserver(nullptr);
  ASSERT_TRUE(finished);
  EXPECT_GT(charts.shots, 20);
  EXPECT_EQ(charts.other, 0) << charts.plays << " plays";
}

// The zone-exit call of a back zone tells its zone entry without the entry
// test (which would drop it late in a period, with a delayed penalty up, an
// empty net or a shot call): in played games the entry line is written.
TEST_F(FullGameTest, TheZoneExitCallTellsItsEntry) {
  // The film port sees every play's lines before they go.
  struct Entries : engine::PlayRecordPort {
    int forced = 0, entered = 0, told = 0;
    void RecordFilm() override {
      const engine::GameState& g = Game();
      if (g.ZoneEntryForced != 1) return;
      ++forced;
      // A dump-in tells no entry; a "PENETRATE" call's entry writes no line.
      if (g.ZoneEntryDone != 1 || g.PlayCall == "PENETRATE") return;
      ++entered;
      for (int n = 1; n <= std::min(g.PlayTextCount, 100); ++n)
        if (g.SlotFlagC(n) == 3) {
          ++told;
          break;
        }
    }
  } entries;
  engine::SetPlayRecordPort(&entries);
  bool finished = true;
  for (int i = 1; i <= 4; ++i) {
    const league::GameRecord game = league::ScheduleTables().Schedule[i];
    league::SeedRandom(60u + static_cast<unsigned>(i));
    finished = engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished && finished;
  }
  engine::SetPlayRecordPort(nullptr);
  ASSERT_TRUE(finished);
  EXPECT_GT(entries.forced, 10);
  EXPECT_GT(entries.entered, 5) << entries.forced << " zone-exit calls";
  EXPECT_EQ(entries.told, entries.entered);
}

TEST_F(FullGameTest, FixedScheduleSignature) {
  league::SeedRandom(20180101u);
  std::string all;
  for (int i = 1; i <= 4; ++i) {
    const league::GameRecord game = league::ScheduleTables().Schedule[i];
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    all += Signature() + "; ";
  }
  // Changed when the computer coach's pass-list choice began to be played,
  // the rush partners became the assist candidates and the game without
  // display drew the dice the watched game draws; then when the demo
  // league's players came with their shot aggressiveness set and their
  // defencemen rated on the card's scale; then when a penalty line written
  // after another one's counted once, not twice; then when the league came
  // with the overtime and penalty rules of its season and its teams dressed
  // within the limits; then when fights, pending injuries, delay of game
  // and too many men came to be played, and the unit ratings, discipline
  // and rush partners reached the plays, and tempers lasted one play; then
  // when a chart heavier than the roll was scaled to fit it; then when the
  // commentary's marks (over the glass, dump-ins, recoveries, zone entries,
  // the upset player, the pending breakout call) reached the routines that
  // read them; then when a delayed penalty kept its offender until the
  // whistle called it; then when the demo league's goalies came with their
  // own minors and sportsmanship, and its skaters with the sportsmanship of
  // their real penalty counts; then when the shot commentary's bad-angle
  // mark was cleared as every play starts; then when the play after a draw
  // in its own zone told no breakout; then when penalties from a scrum or a
  // fight ran down as every other one and a defender whose stick broke
  // earlier in the game no longer broke another; then when the momentum at
  // the whistle drew both its dice for every skater on the ice; then when
  // the penalty call's preset misconduct marks reached the misconduct calls;
  // then when a line change was no longer told on the play right after one;
  // then when the breakout call weighed the units' shown values, the weak
  // shot read the Offense rating's byte and a pending line change stood in
  // a game without its screen; then when only a shown game drew the crowd's
  // dice; then when a chart heavier than the roll kept its bands as they
  // stand again (no longer scaled to fit); then when only a shown game's
  // commentary recorded its shot steps (and drew their dice), only a shown
  // game chose a saved ice display and drew a defenceman to carry the puck,
  // and only shown plays were counted, so a game without display no longer
  // held back a change told on the play before; then when every die of a
  // play's stage tests came to be drawn whatever the other terms, a long
  // unwatched play lost its penalty, late line changes of an unwatched game
  // were told plainly without the offensive set-up, "PLAY-TO" drew its
  // carrier d10 and the shot's origin word (a clear, a rebound) reached the
  // commentary; then when only a shown game drew the attackers' places for
  // the shooter list; then when the shot build-up's last receiver was reset
  // and set as given, penalties of a fight left at the faceoff and a
  // released player lost both his seat marks.
  // Then when only a shown game eased the play balance.
  // Then when nothing was drawn after the play that ended the game.
  // Then when an icing locked the side's lines for the faceoff after it only.
  // Then when a fight's opening drew the instigator's calm die in every fight.
  // Then with the worn-out players scored below the fresh ones, the overtime
  // start timed by the playoff length and the late aggressiveness stepped
  // from its live value, on top of that.
  // Then when a named line drew its home-side and number dice for every side and line.
  // Then when the play-call commentary told the play's actor as the puck
  // carrier and the play's resets cleared the carrier's name: the name told
  // is the last named player, whom later lines' branches (and dice) read.
  // Then when the shooter's set-up drew its possession phrase's dice in their
  // order and the point-or-mid-range die for a defenceman too.
  // Then when an applied injury drew the softening d10 for every player of
  // the injured player's team.
  // Then when the scramble after a save recovered in the defensive zone was
  // won by the defending side, whose battler draw spends other dice.
  // Then when the zone-exit call of a back zone told its zone entry without
  // the entry test, whose lines draw their own dice.
  EXPECT_EQ(all, "3/39/15 4/45/13 3 1; 8/37/14 9/44/29 4 1; 7/29/4 5/41/10 3 1; 6/34/4 4/41/6 3 1; ");
}

// The checker watches whole games: every play's ice and the final books
// hold in a handful of games from their own seeds.
TEST_F(FullGameTest, CheckedGamesKeepEveryInvariant) {
  engine::GameChecker checker;
  engine::SetPlayObserver(&checker);
  const league::ScheduleState& sked = league::ScheduleTables();
  for (int i = 1; i <= 6 && i <= sked.ScheduleCount; ++i) {
    league::SeedRandom(500u + static_cast<unsigned>(i));
    const bool finished = engine::PlayGameWithoutDisplay(sked.Schedule[i].Team[1], sked.Schedule[i].Team[2]).Finished;
    EXPECT_TRUE(finished) << "game " << i;
    EXPECT_GT(checker.Plays(), 50) << "game " << i;
    EXPECT_EQ(checker.Finish(), "") << "game " << i;
  }
  engine::SetPlayObserver(nullptr);
}

// The checker finds a broken book or a broken ice: each fault planted in a
// finished game (books) or in the ice before a play in mid-game is named by
// its invariant.
TEST_F(FullGameTest, CheckerNamesPlantedFaults) {
  // Keeps the game as it stood before its 40th play.
  struct MidGame : engine::GameChecker {
    engine::GameState game;
    void PlayStarting() override {
      engine::GameChecker::PlayStarting();
      if (Plays() == 40) game = Game();
    }
  };
  const struct {
    const char* invariant;
    bool beforePlay;
    void (*plant)();
  } cases[] = {
      {"score equals goals credited", false, [] { ++Game().Goals[1]; }},
      {"shots equal saves plus goals", false, [] { ++Game().ShotsOnGoal[2]; }},
      {"goals against add up to the score", false,
       [] {
         for (int slot = 1; slot <= 50; ++slot) {
           auto& s = teams::SlotPlayer(2, slot).SeasonStats[3];
           if (s.Saves > 0) {
             ++s.GoalsAgainst;
             return;
           }
         }
       }},
      {"penalty minutes credited", false, [] { Game().PenaltyMinutes[1] += 2; }},
      {"replay season matches the game", false, [] { ++teams::SlotPlayer(1, 1).SeasonStats[2].Assists; }},
      {"event log goals", false,
       [] {
         for (auto& row : Game().ScoringPlayText)
           if (row.Kind.starts_with("GOAL")) {
             row.Kind = "Faceoff";
             return;
           }
       }},
      {"player on the ice twice", true, [] { Game().OnIce(2, 1) = Game().OnIce(1, 1); }},
      // A bench centre takes the goalie's place: six skaters at five a side.
      {"skaters for the manpower", true,
       [] {
         engine::GameState& g = Game();
         for (int slot = 1; slot <= 50; ++slot) {
           bool on = false;
           for (int pos = 1; pos <= 6; ++pos) on = on || g.OnIce(pos, 2) == slot;
           if (!on && teams::SlotPlayer(2, slot).PositionFlags[2] == 1) {
             g.OnIce(6, 2) = slot;
             return;
           }
         }
       }},
  };
  const league::GameRecord game = league::ScheduleTables().Schedule[1];
  // The first game from these seeds in which the visitors both score and
  // take a penalty, so that every planted fault has something to spoil.
  std::optional<MidGame> played;
  for (unsigned seed = 20180101u; seed < 20180101u + 30 && !played; ++seed) {
    MidGame checker;
    engine::SetPlayObserver(&checker);
    league::SeedRandom(seed);
    ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
    engine::SetPlayObserver(nullptr);
    ASSERT_EQ(checker.Finish(), "");
    if (Game().Goals[1] > 0 && Game().PenaltyMinutes[1] > 0) played = checker;
  }
  ASSERT_TRUE(played) << "no game with a visitors' goal and penalty";
  MidGame& checker = *played;
  const engine::GameState finished = Game();
  const teams::TeamSlotState slots = teams::Slots();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.invariant);
    Game() = c.beforePlay ? checker.game : finished;
    teams::Slots() = slots;
    engine::GameChecker planted = checker;
    c.plant();
    if (c.beforePlay) planted.PlayStarting();
    const std::string failure = planted.Finish();
    EXPECT_EQ(failure.substr(0, failure.find(':')), c.invariant) << failure;
  }
}

// The finished game's stars and posting are asked for once each, stars
// first, when the game ends (and not before).
TEST_F(FullGameTest, EndOfGameAsksForStarsThenPosting) {
  struct Recorder : engine::GameEndPort {
    std::string calls;
    void SelectStars() override { calls += Game().GameOver == "Y" ? "stars;" : "early-stars;"; }
    void PostGame() override { calls += "post;"; }
  } recorder;
  engine::SetGameEndPort(&recorder);
  const league::GameRecord game = league::ScheduleTables().Schedule[2];
  league::SeedRandom(5);
  const bool finished = engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished;
  engine::SetGameEndPort(nullptr);
  ASSERT_TRUE(finished);
  EXPECT_EQ(recorder.calls, "stars;post;");
}

}  // namespace

namespace {

// A zoom-ahead in a computer game played without display: at its target the
// sides go back to their saved control, both computer sides become human and
// the run stops there, the game handed to the screen with its stop request
// standing (the screen offers "Continue").
TEST_F(FullGameTest, AZoomAheadOfAnUnshownComputerGameHandsTheGameBack) {
  const league::GameRecord game = league::ScheduleTables().Schedule[1];
  league::SeedRandom(41);
  engine::PrepareNewGame(game.Team[1], game.Team[2], "C", "C");
  engine::GameState& g = Game();
  g.SavedSideControl[1] = g.SavedSideControl[2] = "C";
  g.PendingAction = "End 1st Period";
  g.NoDisplay = 1;
  engine::StartGame();
  const engine::HeadlessGameResult result = engine::FinishGameWithoutDisplay();
  EXPECT_TRUE(result.HandedBack);
  EXPECT_FALSE(result.Finished);
  EXPECT_NE(g.GameOver, "Y");
  EXPECT_EQ(g.Period, 2);
  EXPECT_EQ(g.PendingAction, "NONE");
  EXPECT_EQ(g.StopRequest, 1);
  EXPECT_EQ(g.NoDisplay, 0);
  EXPECT_EQ(league::Program().SideControl[1], "H");
  EXPECT_EQ(league::Program().SideControl[2], "H");
}

}  // namespace
