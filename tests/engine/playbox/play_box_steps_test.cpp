/*
 * Runs the play-box steps against global league and game state and checks what they leave behind:
 * goalie pulls, lineup repairs, line changes, the shootout list and the shooter call list. A test
 * writes its situation through accessors such as Game(), GamePlans() and Slots(), calls a step
 * that returns nothing, then reads the same state back. The counters in Calls() show how often a
 * step asked for a line change, an extra attacker or a defending skater. State carries over
 * between calls inside one test, so cases reset what an earlier case may have changed. Skater
 * positions 1 to 5 hold player slots 2 to 6 in these lineups, and position 6 holds the goalie in
 * slot 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/playbox/play_box_steps.h"
#include "engine/playbox/playbox.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/ice_display_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "play_box_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

// Gives both teams the same plan, so a case states just the values it varies. The pull times are
// seconds left in the period, and a wait flag of 1 holds the pull back until the team has the
// puck.
void DefaultPullPlans() {
  for (int team = 1; team <= 2; ++team) {
    league::GamePlan& plan = league::GamePlans(team);
    plan.PullTrailingByTwo = 100;
    plan.WaitPossessionTrailingByTwo = 1;
    plan.PullTrailingByOne = 80;
    plan.WaitPossessionTrailingByOne = 1;
  }
}

// Side 1, coached by hand, has the puck in the offence zone at the call.
GameState& OffenceZoneCallForSideOne() {
  league::Settings().ProgramSetup.InstantPlay = 1;
  league::Program().SideControl[1] = "H";
  GameState& g = Game();
  g.IceState = "OFFENSE-ZONE";
  g.PuckSide = 1;
  g.OtherSide = 2;
  // The play step doubles as the carrier's position here: with 5 the right defenceman has the
  // puck, and his row becomes the selected one.
  g.PlayStep = 5;
  return g;
}

// Side 1 trails a side 2 that has three goals, so one visitor goal means down two and two goals
// mean down one. The clock must be strictly below the plan's time: 99 is under 100 and pulls,
// while 80 against 80 does not and 79 does. A plan time above two minutes is capped, so 150 acts
// at 120 seconds but not at 121.
TEST_F(PlayBoxTest, ComputerGoaliePullFollowsTheGamePlan) {
  DefaultPullPlans();
  GameState& g = Game();
  g.Period = 3;
  g.IceState = "NEUTRAL-ZONE";
  struct Case {
    const char* what;
    int visitorGoals, clock, puckSide, waitForPuck, pullByTwo;
    bool pulled;
  };
  for (Case c : {Case{"down two, 1:39, own puck", 1, 99, 1, 1, 100, true},
                 Case{"down two, 1:25, their puck", 1, 85, 2, 1, 100, false},
                 Case{"down two, their puck, no waiting", 1, 85, 2, 0, 100, true},
                 Case{"down one, 1:20 exactly", 2, 80, 1, 1, 100, false},
                 Case{"down one, 1:19", 2, 79, 1, 1, 100, true},
                 // The rules run in the last two minutes only: a plan's 150 acts from 2:00.
                 Case{"plan pull time 150, 2:00 left", 1, 120, 1, 1, 150, true},
                 Case{"plan pull time 150, 2:01 left", 1, 121, 1, 1, 150, false},
                 Case{"plan pull time 150, 2:20 left", 1, 140, 1, 1, 150, false}}) {
    SCOPED_TRACE(c.what);
    // A pull in the case before would otherwise still count: the lineup and the pulled flags have
    // to start fresh for the next clock value to be judged by itself.
    PutLinesOnIce();
    g.PlaySideTable.Fill(0);
    g.Goals[1] = c.visitorGoals;
    g.Goals[2] = 3;
    g.ClockSeconds = c.clock;
    g.PuckSide = c.puckSide;
    // Just the down-two settings vary. The down-one cases keep the 80 seconds and the waiting flag
    // from DefaultPullPlans().
    league::GamePlans(1).WaitPossessionTrailingByTwo = static_cast<league::Byte>(c.waitForPuck);
    league::GamePlans(1).PullTrailingByTwo = static_cast<league::Integer>(c.pullByTwo);
    Calls().extraAttackers = 0;
    playbox::ComputerGoaliePull();
    EXPECT_EQ(g.PlaySideTable[1], c.pulled ? 1 : 0);
    EXPECT_EQ(Calls().extraAttackers, c.pulled ? 1 : 0);
    if (c.pulled) {
      EXPECT_EQ(g.PulledGoalieSlot[1], 1);
    }
    // Side 2 has the same pull times but is leading, so its goalie has to stay in for every case.
    EXPECT_EQ(g.PlaySideTable[2], 0);
  }
}

// Starts with the goalie already out and asks whether the same step brings him back. At 60
// seconds, with the puck and one goal down, the plan still wants him out, so a return in a 2-3
// case can come only from the faceoff state. The first digit of that state is the defending side
// and the second the dot, and the whole text has to match: "FACEOFF-DEFENSE-11-1" must not pass
// for side 1.
TEST_F(PlayBoxTest, PulledGoalieReturnsWhenLevelThreeDownOrAtAnOwnZoneFaceoff) {
  DefaultPullPlans();
  GameState& g = Game();
  g.Period = 3;
  g.ClockSeconds = 60;
  g.IceState = "NEUTRAL-ZONE";
  g.PuckSide = 1;
  struct Case {
    int visitorGoals;
    const char* state;
    bool back;
  };
  // Level, three down, one down, one down at an own-zone faceoff (either
  // dot); one down at the other zone's faceoff or a state that only starts
  // like an own-zone one.
  for (Case c : {Case{3, "NEUTRAL-ZONE", true}, Case{0, "NEUTRAL-ZONE", true}, Case{2, "NEUTRAL-ZONE", false},
                 Case{2, "FACEOFF-DEFENSE-1-2", true}, Case{2, "FACEOFF-DEFENSE-1-1", true},
                 Case{2, "FACEOFF-DEFENSE-2-1", false}, Case{2, "FACEOFF-DEFENSE-1-3", false},
                 Case{2, "FACEOFF-DEFENSE-1-2-", false}, Case{2, "FACEOFF-DEFENSE-11-1", false},
                 Case{2, "FACEOFF-DEFENSE-1", false}}) {
    SCOPED_TRACE(c.state);
    g.PlaySideTable[1] = 1;
    // The step needs the remembered slot to know whom to restore: position 6 goes from the extra
    // attacker in slot 4 back to slot 1.
    g.PulledGoalieSlot[1] = 1;
    g.OnIce(6, 1) = 4;  // the extra attacker
    g.Goals[1] = c.visitorGoals;
    g.Goals[2] = 3;
    g.IceState = c.state;
    playbox::ComputerGoaliePull();
    EXPECT_EQ(g.PlaySideTable[1], c.back ? 0 : 1);
    EXPECT_EQ(g.OnIce(6, 1), c.back ? 1 : 4);
  }
}

TEST_F(PlayBoxTest, MissingGoalieIsPutBackOrTheLineupIsCompleted) {
  GameState& g = Game();
  g.OnIce(6, 2) = 0;
  playbox::ComputerGoaliePull();
  EXPECT_EQ(g.OnIce(6, 2), 1);
  EXPECT_EQ(Calls().lineChanges, 0);

  g.OnIce(6, 2) = 0;
  // With the goalie scratched there is nobody to put straight back in net, so the step leaves
  // position 6 empty and asks for one line change instead.
  teams::Slots().Scratched(2, 1) = 1;
  playbox::ComputerGoaliePull();
  EXPECT_EQ(g.OnIce(6, 2), 0);
  EXPECT_EQ(Calls().lineChanges, 1);
}

TEST_F(PlayBoxTest, LineupRepairsTakePenalisedSkatersOffAndLoadShadowsOnce) {
  GameState& g = Game();
  // The penalty flag is indexed by side and slot, the ice table by position and side. Slot 4 plays
  // position 3, which is why OnIce(3, 1) must end empty.
  g.InPenaltyBox(1, 4) = 1;
  // Rows 2 and 4 both name opponent 2, but with different pairs. The pair expected in the loaded
  // shadow slots is row 4's target 4 and player 6, not row 2's 3 and 5.
  league::GamePlan& plan = league::GamePlans(1);
  plan.ShadowOpponent[2] = 2;
  plan.ShadowTarget(2, 1) = 3;
  plan.ShadowPlayer(2, 1) = 5;
  plan.ShadowOpponent[4] = 2;
  plan.ShadowTarget(4, 1) = 4;
  plan.ShadowPlayer(4, 1) = 6;
  plan.ShadowTarget(4, 2) = 2;  // a pair with one entry is ignored
  playbox::LineupRepairsFirst();
  EXPECT_EQ(g.OnIce(3, 1), 0);
  EXPECT_EQ(g.ShadowOffenseSlot(1, 1), 4);
  EXPECT_EQ(g.ShadowDefenseSlot(1, 1), 6);
  EXPECT_EQ(g.ShadowOffenseSlot(1, 2), 0);
  EXPECT_EQ(g.ShadowsLoaded, 1);

  // A goal's event-log row takes the next row's time.
  g.ScoringPlayText.resize(3);
  g.ScoringPlayText[1].Time = "-----";
  g.ScoringPlayText[1].Kind = "Goal      ";
  g.ScoringPlayText[2].Time = "12:34";
  // Two rows are in use, so row 1 has a successor to copy from: its "-----" becomes "12:34". The
  // padded kind also has to come out trimmed, as "Goal".
  g.PlayCount = 2;
  playbox::LineupRepairsSecond();
  EXPECT_EQ(g.ScoringPlayText[1].Time, "12:34");
  EXPECT_EQ(g.ScoringPlayText[1].Kind, "Goal");
}

// A faceoff asks for one change per side, two in total, and must leave the turn with the side that
// has the puck. The lineup is also copied to the play box's own table.
TEST_F(PlayBoxTest, LineChangesAtEveryFaceoffAndForTiredComputerPlayers) {
  GameState& g = Game();
  g.IceState = "FACEOFF-CENTER-1";
  {
    // The inner braces end this scripted dice object before the later cases create their own.
    league::ScriptedRandom dice{0.9f};
    playbox::LineChangesBeforePlay();
  }
  EXPECT_EQ(Calls().lineChanges, 2);
  EXPECT_EQ(g.TurnSide, g.PuckSide);
  EXPECT_EQ(g.PlayBoxOnIce(2, 1), g.OnIce(2, 1));

  // A forward of a 1962 season wants a change after 90 seconds.
  g.IceState = "NEUTRAL-ZONE";
  teams::Slots().GamePlayers(1, 3).SeasonYear = 1962;
  for (int shift : {89, 90}) {
    // The faceoff above left the counter at 2, and the 90-second case must not add to the
    // 89-second one.
    Calls().lineChanges = 0;
    g.ShiftSeconds(1, 3) = shift;
    league::ScriptedRandom dice{0.5f, 0.5f, 0.9f};
    playbox::LineChangesBeforePlay();
    EXPECT_EQ(Calls().lineChanges, shift == 90 ? 1 : 0) << shift;
  }
}

// Upper limits belong to the lower band: 10 is still "0-10%" and 10.5 is already "10-20%".
// Negative chances fall into the lowest band, and anything above 40 into the open one.
TEST_F(PlayBoxTest, ShotChanceBands) {
  struct Case {
    double x;
    const char* band;
  };
  for (Case c : {Case{-4, "0-10%"}, Case{10, "0-10%"}, Case{10.5, "10-20%"}, Case{15.5, "10-20%"}, Case{20, "10-20%"},
                 Case{20.5, "20-30%"}, Case{30, "20-30%"}, Case{30.5, "30-40%"}, Case{40, "30-40%"},
                 Case{40.1, "40+%"}}) {
    EXPECT_EQ(ShotChanceBand(c.x), c.band) << c.x;
  }
}

// The sort key is the penalty-shot rating times 100 plus the outside rating. In the first round
// slots 2, 3 and 4 have 703, 800 and 709, giving the order 3, 4, 2. Slots 1, 5, 6 and 7 rate
// higher but are left out for the reasons set up below, so a missed exclusion would show at the
// top of the list.
TEST_F(PlayBoxTest, ShootoutListOrdersByPenaltyShotThenScoringOutside) {
  auto rate = [](int slot, int pen, int out) {
    teams::Slots().GamePlayers(1, slot).PenaltyShotRating = static_cast<league::Byte>(pen);
    teams::Slots().GamePlayers(1, slot).ScoringOutsideRating = static_cast<league::Byte>(out);
  };
  rate(2, 7, 3);
  rate(3, 8, 0);
  rate(4, 7, 9);
  rate(5, 9, 9);  // injured
  rate(6, 9, 9);  // already shot
  rate(1, 10, 10);  // the goalie
  PlayBoxTest::AddPlayer(1, 7, 1, "Fry");
  rate(7, 9, 9);
  teams::Slots().Scratched(1, 7) = 1;
  Game().InjuryState(1, 5) = 1;
  Game().ShootoutShotTaken(1, 6) = 1;
  Game().PuckSide = 1;
  // The shooter is deliberately someone who is not a candidate: the text beside the list follows
  // ShooterSlot, giving "9 Test Dunn", while the first list item is the best candidate, "8 Test
  // Birch".
  Game().ShooterSlot = 5;
  BuildAvailablePlayerList();
  EXPECT_EQ(Game().ShootoutCandidateCount, 3);
  EXPECT_EQ(Game().ShootoutCandidates[1], 3);
  EXPECT_EQ(Game().ShootoutCandidates[2], 4);
  EXPECT_EQ(Game().ShootoutCandidates[3], 2);
  EXPECT_EQ(Game().ShootoutListItems[1], "8 Test Birch");
  EXPECT_EQ(Game().ShootoutListText, "9 Test Dunn");

  // Keys 5, 5 and 7 in slot order end as 7, the later 5, the earlier 5.
  rate(2, 0, 5);
  rate(3, 0, 5);
  rate(4, 0, 7);
  BuildAvailablePlayerList();
  EXPECT_EQ(Game().ShootoutCandidates[1], 4);
  EXPECT_EQ(Game().ShootoutCandidates[2], 3);
  EXPECT_EQ(Game().ShootoutCandidates[3], 2);

  // A point of Shoot-Pen outweighs all of Scoring-Out: 7/0 (700) before
  // 6/10 (610), though listed later in slot order.
  rate(2, 6, 10);
  rate(3, 7, 0);
  rate(4, 0, 0);
  BuildAvailablePlayerList();
  EXPECT_EQ(Game().ShootoutCandidates[1], 3);
  EXPECT_EQ(Game().ShootoutCandidates[2], 2);
  EXPECT_EQ(Game().ShootoutCandidates[3], 4);

  // Every skater has shot: the goalie, the only one left, is still not
  // listed, and the text still names the engine's shooter.
  for (int slot = 2; slot <= 50; ++slot) Game().ShootoutShotTaken(1, slot) = 1;
  Game().ShooterSlot = 3;
  BuildAvailablePlayerList();
  EXPECT_EQ(Game().ShootoutCandidateCount, 0);
  // An empty result also has to wipe the first entry of the previous list, or a player who has
  // already shot could still be picked from it.
  EXPECT_EQ(Game().ShootoutCandidates[1], 0);
  EXPECT_EQ(Game().ShootoutListItems[1], "");
  EXPECT_EQ(Game().ShootoutListText, "7 Test Birch");
}

// While the play-call analysis runs its trial plays, and on the internet
// client, the list is not built at all.
TEST_F(PlayBoxTest, ShooterCallListIsSkippedDuringTrialPlaysAndOnTheInternetClient) {
  GameState& g = OffenceZoneCallForSideOne();
  // The two conditions are tried one at a time: the first pass sets the skip flag, the second the
  // internet client, so either must be enough by itself.
  for (int skipped = 0; skipped < 2; ++skipped) {
    g.SkipShooterList = skipped == 0 ? 1 : 0;
    league::Program().InternetClient = skipped == 0 ? "N" : "Y";
    for (int k = 1; k <= 6; ++k) {
      // Marker values that a build would replace: locations run from 1 to 5 and stars from 0 to 3,
      // so a surviving 0, 9 or "kept" proves that nothing was written.
      g.AttackerSpot[k] = 0;
      g.ShooterStars[k] = 9;
      g.AttackerSpotText[k] = "kept";
    }
    g.Manpower = "kept";
    Calls().defenders = 0;
    BuildShooterCallList();
    EXPECT_EQ(Calls().defenders, 0) << skipped;
    EXPECT_EQ(g.Manpower, "kept") << skipped;
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(g.AttackerSpot[k], 0) << k;
      EXPECT_EQ(g.ShooterStars[k], 9) << k;
      EXPECT_EQ(g.AttackerSpotText[k], "kept") << k;
    }
  }
  // Neither: the list is built and a defending skater picked.
  g.SkipShooterList = 0;
  league::Program().InternetClient = "N";
  BuildShooterCallList();
  EXPECT_EQ(Calls().defenders, 1);
  EXPECT_EQ(g.AttackerSpot[6], 5);
  EXPECT_EQ(g.Manpower, "5-5");
}

// Choosing a saved display must come to an end when the table is empty and when no record fits.
// Locations are then drawn without one, so the checks test ranges instead of exact values, apart
// from the fixed ones such as the extra position's 5.
TEST_F(PlayBoxTest, ShooterCallListEndsWithoutAFittingSavedDisplay) {
  GameState& g = OffenceZoneCallForSideOne();
  league::SeedRandom(7);
  // No saved displays at all, then a table where none fits.
  BuildShooterCallList();
  EXPECT_EQ(Calls().defenders, 1);
  league::IceDisplayTable& table = league::SavedIceDisplays();
  table.IceDisplaysCount = 3;
  for (int d = 1; d <= 3; ++d) table.IceDisplays[d].DisplayZone = "NEUTRAL";
  BuildShooterCallList();
  // The counter is not reset between the two builds, so 2 means one defender picked in each.
  EXPECT_EQ(Calls().defenders, 2);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_GE(g.AttackerSpot[k], 1) << k;
    EXPECT_LE(g.AttackerSpot[k], 5) << k;
    EXPECT_FALSE(g.AttackerSpotText[k].empty()) << k;
    EXPECT_GE(g.ShooterStars[k], 0);
    EXPECT_LE(g.ShooterStars[k], 3);
  }
  EXPECT_EQ(g.AttackerSpot[6], 5);
  EXPECT_NE(g.AttackerSpot[5], 2);  // the carrier never screens
  EXPECT_EQ(g.Manpower, "5-5");
  EXPECT_EQ(g.ShooterListSelected, 5);
  EXPECT_EQ(g.ShooterListRows[5].substr(0, 3), "RD ");
  EXPECT_NE(g.ShooterListRows[5].find("Puck"), std::string::npos);

  // A fitting display sets the locations of positions 1..5.
  league::IceDisplayRecord& fit = table.IceDisplays[2];
  fit.DisplayZone = "OFFENSE";
  fit.DisplayManpower = "5-5";
  fit.DisplayPuckCarrier = 5;
  // The formula gives positions 1 to 5 the locations 2, 3, 4, 1 and 5. They differ from one
  // another, so a display read at the wrong position would be noticed.
  for (int k = 1; k <= 5; ++k) fit.DisplayFlags[k] = static_cast<league::Byte>(k == 5 ? 5 : 1 + k % 4);
  g.DrawPlayWon = 1;  // the carrier drawn at the point, as the display has him
  g.DrawCall = "DRAW BACK";
  BuildShooterCallList();
  EXPECT_EQ(g.AttackerSpot[1], 2);
  EXPECT_EQ(g.AttackerSpot[3], 4);
  EXPECT_EQ(g.AttackerSpot[5], 5);
}

// The list keeps its texts and writes one only when it changed: a kept text
// that differs in any one byte, or in its length, is written again.
TEST_F(PlayBoxTest, ShooterCallListRewritesKeptTextsThatDifferAnywhere) {
  GameState& g = OffenceZoneCallForSideOne();
  // Returns pointers to the live strings, so the same helper serves for reading the texts and for
  // damaging them. The order is fixed: manpower first, then five location names, then six spot
  // texts, which is what makes first[1] the name "Behind".
  const auto texts = [&g] {
    std::vector<std::string*> all{&g.Manpower};
    for (int k = 1; k <= 5; ++k) all.push_back(&g.SpotShortNames[k]);
    for (int k = 1; k <= 6; ++k) all.push_back(&g.AttackerSpotText[k]);
    return all;
  };
  league::SeedRandom(7);
  BuildShooterCallList();
  std::vector<std::string> first;
  for (const std::string* text : texts()) first.push_back(*text);
  ASSERT_EQ(first[0], "5-5");
  ASSERT_EQ(first[1], "Behind");

  enum Where { kFirstByte, kMiddleByte, kLastByte, kLonger };
  for (Where where : {kFirstByte, kMiddleByte, kLastByte, kLonger}) {
    for (std::string* text : texts()) {
      // Empty texts have no byte to change, and size() - 1 would wrap around on them. They are
      // still compared after the rebuild.
      if (text->empty()) continue;
      const std::size_t at = where == kFirstByte ? 0 : where == kMiddleByte ? text->size() / 2 : text->size() - 1;
      // The replacement always differs from the byte it overwrites, since an existing '#' becomes
      // '$'. The longer case keeps the old text as a prefix, so comparing just the common length
      // would miss it.
      if (where == kLonger)
        text->push_back('x');
      else
        (*text)[at] = (*text)[at] == '#' ? '$' : '#';
    }
    g.PlayStep = 5;
    // The same seed as in the first build repeats the random choices, so any difference from the
    // first texts means a damaged one was kept.
    league::SeedRandom(7);
    BuildShooterCallList();
    const std::vector<std::string*> now = texts();
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(*now[i], first[i]) << "text " << i << " case " << where;
  }
}

// Checks the row layout column by column: position, name padded to ten, location padded to six, a
// four-character star column, then inside/outside ratings. The star column gives way to "Puck" for
// the carrier and "NS! " for a flagged player, even when stars are stored: position 3 has three
// but shows "Puck".
TEST_F(PlayBoxTest, ShooterCallListRowsShowStarsAndUnavailablePositions) {
  league::Settings().ProgramSetup.InstantPlay = 1;
  league::Program().SideControl[1] = "H";
  GameState& g = Game();
  g.PuckSide = 1;
  g.PlayStep = 3;
  g.SkatersOnIce[1] = 4;
  const char* const names[6] = {"", "Behind", "Screen", "In", "Mid", "Out"};
  for (int k = 1; k <= 5; ++k) g.SpotShortNames[k] = names[k];
  const int spots[6] = {0, 1, 4, 5, 5, 5};
  const int stars[6] = {0, 3, 2, 3, 1, 0};
  for (int k = 1; k <= 5; ++k) {
    g.AttackerSpot[k] = spots[k];
    g.ShooterStars[k] = stars[k];
  }
  // Slot 6 is the right defenceman, so the "NS! " mark is expected in row 5.
  g.PlayerGameFlagB(1, 6) = 1;
  // Ratings above 10 are shown as "10+", and 10 itself stays "10": the pair of 11 and 10 covers
  // both sides of that limit.
  teams::Slots().GamePlayers(1, 2).ScoringInsideRating = 11;
  teams::Slots().GamePlayers(1, 5).ScoringInsideRating = 10;
  teams::Slots().GamePlayers(1, 5).ScoringOutsideRating = 7;

  ShowShooterCallList();

  // Behind the net: no stars, and the stored rating is cleared.
  EXPECT_EQ(g.ShooterListRows[1], std::string("LW ") + "Ames      " + " " + "Behind" + "  " + "    " + " " + "10+/0");
  EXPECT_EQ(g.ShooterStars[1], 0);
  EXPECT_EQ(g.ShooterListRows[2], std::string(99, '-'));  // four skaters: no centre
  EXPECT_EQ(g.ShooterListRows[3], std::string("RW ") + "Cole      " + " " + "Out   " + "  " + "Puck" + " " + "0/0");
  EXPECT_EQ(g.ShooterListRows[4], std::string("LD ") + "Dunn      " + " " + "Out   " + "  " + "*   " + " " + "10/7");
  EXPECT_EQ(g.ShooterListRows[5], std::string("RD ") + "Eads      " + " " + "Out   " + "  " + "NS! " + " " + "0/0");
  EXPECT_EQ(g.ShooterListCount, 5);
  EXPECT_EQ(g.ShooterListSelected, 3);
  EXPECT_EQ(g.PuckCarrierName, "Cole");

  // Without display, or in a simulate-ahead run, nothing changes, not even
  // the stars.
  league::Settings().ProgramSetup.InstantPlay = 0;
  g.NoDisplay = 1;
  g.ShooterStars[2] = 2;
  g.AttackerSpot[2] = 2;
  ShowShooterCallList();
  EXPECT_EQ(g.ShooterStars[2], 2);
  EXPECT_EQ(g.ShooterListRows[2], std::string(99, '-'));
  g.NoDisplay = 0;
  // Display is allowed again here, so the pending action alone has to stop the update.
  g.PendingAction = "GOAL";
  g.ShooterStars[2] = 2;
  ShowShooterCallList();
  EXPECT_EQ(g.ShooterStars[2], 2);
}

// Positions the manpower leaves empty still take a row, shown as dashes.
TEST_F(PlayBoxTest, ShooterCallListDashesThePositionsTheManpowerLeavesEmpty) {
  struct Case {
    int own, other, unit;
    std::vector<int> dashed;
  };
  const Case cases[] = {
      {4, 5, 1, {2}},     {4, 3, 2, {2}},    {3, 4, 1, {1, 3}}, {3, 5, 2, {1, 3}},
      {3, 3, 1, {2, 5}},  {3, 3, 2, {2, 3}}, {3, 3, 0, {1, 3}}, {3, 3, 3, {1, 3}},
      {5, 5, 1, {}},      {5, 3, 1, {}},
  };
  league::Settings().ProgramSetup.InstantPlay = 1;
  GameState& g = Game();
  g.PuckSide = 1;
  g.PlayStep = 4;
  for (const Case& c : cases) {
    g.SkatersOnIce[1] = c.own;
    g.SkatersOnIce[2] = c.other;
    // The unit is read from the plan of the team playing as side 1, which is why the index goes
    // through GameTeam instead of using the side directly.
    league::GamePlans(league::Program().GameTeam[1]).ThreeOnThreeUnit = static_cast<league::Byte>(c.unit);
    ShowShooterCallList();
    ASSERT_EQ(g.ShooterListCount, 5);
    for (int k = 1; k <= 5; ++k) {
      const bool dashed = std::find(c.dashed.begin(), c.dashed.end(), k) != c.dashed.end();
      EXPECT_EQ(g.ShooterListRows[k] == std::string(99, '-'), dashed)
          << c.own << " v " << c.other << " unit " << c.unit << " position " << k;
    }
  }
}

// With the goalie pulled the sixth row is the extra attacker's; his row is
// selected only once he has joined the play.
TEST_F(PlayBoxTest, ShooterCallListShowsTheExtraAttackerInASixthRow) {
  league::Settings().ProgramSetup.InstantPlay = 1;
  GameState& g = Game();
  g.PuckSide = 1;
  g.SkatersOnIce[1] = 5;
  g.SkatersOnIce[2] = 5;
  g.PlaySideTable[1] = 1;
  g.FaceoffTable[1] = 0;
  g.PlayStep = 6;
  ShowShooterCallList();
  EXPECT_EQ(g.ShooterListCount, 6);
  EXPECT_EQ(g.ShooterListRows[6].substr(0, 3), "XA ");
  // The sixth row already shows the puck because the play step is 6, but the selection stays 0
  // until the faceoff table marks him as in the play.
  EXPECT_NE(g.ShooterListRows[6].find("Puck"), std::string::npos);
  EXPECT_EQ(g.ShooterListSelected, 0);
  g.FaceoffTable[1] = 1;
  ShowShooterCallList();
  EXPECT_EQ(g.ShooterListSelected, 6);
  g.PlaySideTable[1] = 0;
  g.FaceoffTable[1] = 0;
  // With the goalie back, the list shrinks to five and the selection follows the new carrier at
  // position 2.
  g.PlayStep = 2;
  ShowShooterCallList();
  EXPECT_EQ(g.ShooterListCount, 5);
  EXPECT_EQ(g.ShooterListSelected, 2);
}

TEST_F(PlayBoxTest, ShooterCallListRowsCutLongNamesAndClearRowsPastTheList) {
  league::Settings().ProgramSetup.InstantPlay = 1;
  GameState& g = Game();
  g.PuckSide = 1;
  g.PlayStep = 4;
  g.SkatersOnIce[1] = 5;
  g.SpotShortNames[3] = "In";
  for (int k = 1; k <= 5; ++k) {
    g.AttackerSpot[k] = 3;
    g.ShooterStars[k] = 2;
  }
  // Stale text past the end of a five-row list must be cleared, not just hidden by the count.
  g.ShooterListRows[6] = "left from an earlier list";
  teams::Slots().GamePlayers(1, 2).ShortName = "Quillfeatherby";
  teams::Slots().GamePlayers(1, 2).ScoringInsideRating = 9;
  teams::Slots().GamePlayers(1, 2).ScoringOutsideRating = 3;

  ShowShooterCallList();

  EXPECT_EQ(g.ShooterListRows[1], std::string("LW ") + "Quillfeath" + " " + "In    " + "  " + "**  " + " " + "9/3");
  EXPECT_TRUE(g.ShooterListRows[6].empty());
  EXPECT_TRUE(g.ShooterListRows[0].empty());
  EXPECT_EQ(g.ShooterListCount, 5);
}

// Locations are cut to six characters, so "Mid range" shows as "Mid ra". Code 0 gives six blanks,
// keeping the columns aligned, but a star count outside 0 to 3 adds no star column at all, which
// makes that row four characters shorter.
TEST_F(PlayBoxTest, ShooterCallListRowsCutLongLocationsAndPassOverOddCodesAndStars) {
  league::Settings().ProgramSetup.InstantPlay = 1;
  GameState& g = Game();
  g.PuckSide = 1;
  g.PlayStep = 5;
  g.SkatersOnIce[1] = 5;
  g.SpotShortNames[4] = "Mid range";
  g.AttackerSpot[1] = 4;
  g.ShooterStars[1] = 1;
  g.AttackerSpot[2] = 0;  // no location
  g.ShooterStars[2] = 7;  // no star column either

  ShowShooterCallList();

  EXPECT_EQ(g.ShooterListRows[1], std::string("LW ") + "Ames      " + " " + "Mid ra" + "  " + "*   " + " " + "0/0");
  EXPECT_EQ(g.ShooterListRows[2], std::string(" C ") + "Birch     " + " " + "      " + "  " + " " + "0/0");

  // The next list's rows of the same length replace the old ones all the same.
  g.SpotShortNames[4] = "Mid";
  g.ShooterStars[1] = 3;
  ShowShooterCallList();
  EXPECT_EQ(g.ShooterListRows[1], std::string("LW ") + "Ames      " + " " + "Mid   " + "  " + "*** " + " " + "0/0");
}

}  // namespace
}  // namespace engine::testing
