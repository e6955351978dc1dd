#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/commentary/phrase_table.h"
#include "engine/internet_calls.h"
#include "engine/lineups/lineup_fixture.h"
#include "engine/play_record_port.h"
#include "engine/playbox/play_commands.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using lineup_test::LineupTest;

class CommandsTest : public LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    g().PuckSide = 1;
    g().OtherSide = 2;
    g().NoDisplay = 1;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 6; ++k) g().OnIce(k, side) = k == 6 ? 20 : k <= 3 ? 4 * (k - 1) + 1 : 9 + k;
  }
  static GameState& g() { return Game(); }
  // Runs a command with a stop requested, so a play it starts returns at once
  // and what the command set stays to be seen; true when it started a play.
  static bool StartsPlay(const std::function<void()>& command) {
    g().StopRequest = 1;
    g().PauseCaption = "Pause";
    command();
    g().StopRequest = 0;
    return g().PauseCaption == "Continue";
  }
};

TEST_F(CommandsTest, PassListShotByTheCarrierOrATeammateMovesTheAssistChain) {
  g().PlayStep = 2;
  g().ShooterSlot = g().OnIce(2, 1);
  g().Assist1Slot = g().OnIce(4, 1);
  g().AttackerSpot(2) = 3;
  g().AttackerSpot(3) = 4;
  g().ShooterStars(3) = 3;

  ShownGame().ChosenListRow = 2;  // his own row: he shoots, no die
  {
    league::ScriptedRandom dice{};
    EXPECT_TRUE(StartsPlay(PlayCallListDoubleClickCalled));
    EXPECT_EQ(dice.Used(), 0u);
  }
  EXPECT_EQ(g().PlayCall, "PLAY-SHOOT");
  EXPECT_EQ(g().Assist1Slot, g().OnIce(4, 1));

  ShownGame().ChosenListRow = 3;  // band 3: 90 in 100 pass and shoot
  {
    league::ScriptedRandom dice{0.895f};  // 90
    EXPECT_TRUE(StartsPlay(PlayCallListDoubleClickCalled));
  }
  EXPECT_EQ(g().PlayCall, "PLAY-SHOOT");
  EXPECT_EQ(g().PlayStep, 3);
  EXPECT_EQ(g().ShooterSlot, g().OnIce(3, 1));
  EXPECT_EQ(g().Assist1Slot, g().OnIce(2, 1));
  EXPECT_EQ(g().Assist2Slot, g().OnIce(4, 1));

  ShownGame().ChosenListRow = 2;  // roll 91: a plain pass, the carrier stays
  g().AttackerSpot(2) = 3;
  g().ShooterStars(2) = 3;
  {
    league::ScriptedRandom dice{0.905f};
    EXPECT_TRUE(StartsPlay(PlayCallListDoubleClickCalled));
  }
  EXPECT_EQ(g().PlayCall, "PLAY-TO");
  EXPECT_EQ(g().PlayStep, 3);
}

TEST_F(CommandsTest, PassListRowsEmptyForTheManpowerOrBadSpotsAreRefused) {
  struct Case { int own, other, row, spot; bool taken; };
  const Case cases[] = {{3, 3, 2, 3, false}, {3, 3, 5, 3, false}, {3, 5, 1, 3, false}, {4, 5, 2, 3, false},
                        {5, 5, 4, 1, false}, {5, 5, 4, 2, false}, {5, 5, 7, 3, false}, {5, 5, 4, 3, true}};
  for (const Case& c : cases) {
    g().SkatersOnIce(1) = c.own;
    g().SkatersOnIce(2) = c.other;
    ShownGame().ChosenListRow = c.row;
    if (c.row <= 6) g().AttackerSpot(c.row) = c.spot;
    g().PlayStep = c.row;
    bool taken = !c.taken;
    EXPECT_EQ(StartsPlay([&] { taken = PlayCallListChosen(); }), c.taken) << c.row;
    EXPECT_EQ(taken, c.taken) << c.row;
  }
}

TEST_F(CommandsTest, EveryShotAndPassListCallEndsTheWonDrawsPlay) {
  struct Case { const char* name; std::function<void()> call; };
  const Case cases[] = {{"shoot", ShootCalled},
                        {"penetrate", PenetrateCalled},
                        {"zone shot", OffensePlayCallShootCommandCalled},
                        {"pass list", [] { PlayCallListChosen(); }}};
  for (const Case& c : cases) {
    g().SkatersOnIce(1) = g().SkatersOnIce(2) = 5;
    ShownGame().ChosenListRow = 4;
    g().AttackerSpot(4) = 3;
    g().PlayStep = 4;
    g().DrawPlayWon = 1;
    g().KeepPuckInZone = 1;
    g().PauseVisible = 0;
    EXPECT_TRUE(StartsPlay(c.call)) << c.name;
    EXPECT_EQ(g().DrawPlayWon, 0) << c.name;
    EXPECT_EQ(g().KeepPuckInZone, 0) << c.name;
  }
}

TEST_F(CommandsTest, OffenseShotBehindTheNetOnlyWhenAllowed) {
  // A refused shot beeps on the screen.
  struct BeepCount : ScreenPort {
    int beeps = 0;
    void Beep() override { ++beeps; }
  } screen;
  SetScreenPort(&screen);
  g().PlayStep = 1;
  g().AttackerSpot(1) = 1;
  EXPECT_FALSE(OffenseShotAllowed());
  g().BehindNetShotAllowed = 1;
  EXPECT_TRUE(OffenseShotAllowed());
  g().AttackerSpot(1) = 2;
  EXPECT_FALSE(OffenseShotAllowed());
  SetScreenPort(nullptr);
  EXPECT_EQ(screen.beeps, 2);
}

TEST_F(CommandsTest, ShootoutChanceStatisticsAndEarlyEnd) {
  league::Rules().Shootout = 1;  // 3 shooters
  const int shooter = g().OnIce(1, 1), goalie = g().OnIce(6, 2);
  teams::Slots().GamePlayers(1, shooter).PenaltyShotRating = 10;
  teams::Slots().GamePlayers(2, goalie).GoalieRating = 90;
  g().ShooterSlot = shooter;
  g().ActorName = "Shooter";
  g().ShootoutRound = 2;
  g().ShootoutGoals(2) = 2;
  g().PlayCount = 0;
  // late round 3 (not yet), forced 3, plays 1, rounds 1, roll 999: a miss
  // Past the script the generator draws for the commentary.
  league::ScriptedRandom dice({0.9f, 0.9f, 0.0f, 0.0f, 0.9985f}, true);
  ShootoutCommandClicked();
  EXPECT_DOUBLE_EQ(g().ShootoutChance, 421);
  EXPECT_EQ(g().PlayResult, "SHOOTOUT-MISS");
  EXPECT_EQ(g().GameOver, "Y");  // 0 + 1 left cannot reach 2
  EXPECT_EQ(g().BoxLines(2, 1), "X");
  EXPECT_EQ(g().ShootoutLines(2, 1).substr(g().ShootoutLines(2, 1).size() - 2), " X");
  EXPECT_EQ(teams::Slots().GamePlayers(1, shooter).SeasonStats(3).PenaltyShotAttempts, 1);
  EXPECT_EQ(teams::Slots().GamePlayers(2, goalie).SeasonStats(2).PenaltyShotsFaced, 1);
  EXPECT_EQ(g().ShootoutShotTaken(1, shooter), 1);
  // The game ends at once with the home side the winner.
  EXPECT_EQ(g().GameStopFlag, "Y");
  EXPECT_EQ(g().WinnerSide, 2);
  EXPECT_EQ(g().LoserSide, 1);
}

// The attempt's chance out of 1000 is held between 100 and 600.
TEST_F(CommandsTest, ShootoutChanceIsHeldBetweenItsBounds) {
  league::Rules().Shootout = 3;  // 5 shooters: the first round ends nothing
  const int shooter = g().OnIce(1, 1), goalie = g().OnIce(6, 2);
  struct Case { int shootPen, goalieRating; double chance; };
  const Case cases[] = {{10, 0, 600},  // 601 before the bound
                        {10, 1, 599},
                        {2, 70, 101},
                        {2, 71, 100}};  // 99 before the bound
  for (const Case& c : cases) {
    g().PuckSide = 1;
    g().ShootoutRound = 1;
    g().ShootoutGoals = {};
    g().PlayCount = 0;
    g().GameOver = "N";
    teams::Slots().GamePlayers(1, shooter).PenaltyShotRating = c.shootPen;
    teams::Slots().GamePlayers(2, goalie).GoalieRating = c.goalieRating;
    g().ShooterSlot = shooter;
    g().ActorName = "Shooter";
    // late round 3, forced 3, plays 20, rounds 3: no rule moves the chance
    league::ScriptedRandom dice({0.9f, 0.9f, 0.99f, 0.9f, 0.9985f}, true);
    // Stopped after the attempt: how the rest of the shootout runs on the
    // generator's own dice is not this test's.
    StartsPlay(ShootoutCommandClicked);
    EXPECT_DOUBLE_EQ(g().ShootoutChance, c.chance) << c.shootPen << " vs " << c.goalieRating;
  }
}

// A penalty shot in the game is a shot on goal in the books, and no row of
// the event log nor a play of the count: a goal is told by its "PN" line of
// the scoring summary. A goal is the team's penalty-shot goal of the game
// and ends the goalie's run of saves; a save adds to the run, in his record
// and in the game.
TEST_F(CommandsTest, PenaltyShotIsCountedNotLogged) {
  const int shooter = g().OnIce(1, 1), goalie = g().OnIce(6, 2);
  teams::Weights().PlayerShortNames(1, shooter) = "Shooter";
  teams::Weights().PlayerShortNames(2, goalie) = "Keeper";
  league::TeamRecord& team = league::Teams().LeagueTeams(league::Program().GameTeam.at(1));
  league::PlayerRecord& keeper = teams::Slots().GamePlayers(2, goalie);
  for (const bool scores : {true, false}) {
    SCOPED_TRACE(scores ? "goal" : "save");
    team.GoalsPenaltyShot(2) = 7;
    team.GoalsPenaltyShot(3) = 0;
    keeper.SaveStreak = 11;
    g().SaveStreak(2, goalie) = 4;
    g().Goals.Fill(0);
    g().ShotsOnGoal.Fill(0);
    g().ScoringPlayText.clear();
    g().PlayCount = 0;
    g().ScoringSummaryLines.clear();
    g().ScoringSummaryCount = 0;
    g().ShooterSlot = shooter;
    g().PuckSide = 1;
    g().StopRequest = 1;  // the play box after it returns at once
    // The roll of 1..1000 against the chance (at least 100), then no slip.
    league::ScriptedRandom dice({scores ? 0.0f : 0.999f, 0.5f}, true);
    PenaltyShotCommandClicked();
    g().StopRequest = 0;
    EXPECT_EQ(g().ShotsOnGoal(1), 1);
    EXPECT_EQ(g().Goals(1), scores ? 1 : 0);
    EXPECT_EQ(g().PlayCount, 0);
    EXPECT_TRUE(g().ScoringPlayText.empty());
    ASSERT_EQ(g().ScoringSummaryCount, scores ? 1 : 0);
    if (scores) EXPECT_NE(g().ScoringSummaryLines.back().find("  PN  "), std::string::npos);
    EXPECT_EQ(team.GoalsPenaltyShot(3), scores ? 1 : 0);
    EXPECT_EQ(team.GoalsPenaltyShot(2), 7);  // the season's count waits for the posting
    EXPECT_EQ(keeper.SaveStreak, scores ? 0 : 12);
    EXPECT_EQ(g().SaveStreak(2, goalie), scores ? 0 : 5);
  }
}

// The penalty shot's chance, its two draws and what each result leaves:
// the credits, the time stamp of the penalty's summary line and the next
// faceoff. The shot is shown as every play is.
TEST_F(CommandsTest, PenaltyShotChanceDrawsAndNextFaceoff) {
  const int shooter = g().OnIce(1, 1), goalie = g().OnIce(6, 2);
  struct Filmed : PlayRecordPort {
    int plays = 0;
    void RecordFilm() override { ++plays; }
  } filmed;
  SetPlayRecordPort(&filmed);
  struct Case {
    int shootPen, goalie;
    float roll, slip;  // uniform values of RandomInt(1000) and RandomInt(100)
    double chance;
    const char* result;
  };
  const Case cases[] = {
      {6, 65, 0.2905f, 0.5f, 291, "GOAL"},    // a draw of 291 scores
      {6, 65, 0.2915f, 0.5f, 291, "SAVE"},    // 292 is saved
      {10, 55, 0.4905f, 0.5f, 491, "GOAL"},   // 491
      {10, 55, 0.4915f, 0.5f, 491, "SAVE"},   // 492
      {15, 0, 0.5995f, 0.5f, 600, "GOAL"},    // capped at 600: 600 scores
      {15, 0, 0.6005f, 0.5f, 600, "SAVE"},    // 601 does not
      {0, 99, 0.0995f, 0.5f, 100, "GOAL"},    // raised to 100
      {0, 99, 0.1005f, 0.5f, 100, "SAVE"},
      {10, 55, 0.0f, 0.0f, 491, "NO-SHOT"},   // a 1 of the second draw: no shot at all
      {10, 55, 0.0f, 0.015f, 491, "GOAL"},    // a 2 leaves the goal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shootPen) + "/" + std::to_string(c.goalie) + " " + c.result);
    teams::Slots().GamePlayers(1, shooter).PenaltyShotRating = static_cast<league::Byte>(c.shootPen);
    teams::Slots().GamePlayers(2, goalie).GoalieRating = static_cast<league::Byte>(c.goalie);
    auto& shots = teams::Slots().GamePlayers(1, shooter).SeasonStats(2);
    const int attemptsBefore = shots.PenaltyShotAttempts, goalsBefore = shots.PenaltyShotGoals;
    g().Goals.Fill(0);
    g().ShotsOnGoal.Fill(0);
    g().Period = 2;
    g().ClockSeconds = league::Rules().PeriodMinutes * 60 - 313;  // 5:13 played
    g().PenaltySummaryLines = {"", "HAR  Hooking"};
    g().PenaltySummaryCount = 1;
    g().GameOver = "N";
    g().IceState = "PENALTY-SHOT";
    g().ShooterSlot = shooter;
    g().ActorName = "Shooter";
    teams::Weights().PlayerShortNames(2, goalie) = "Keeper";
    g().PuckSide = 1;
    g().OtherSide = 2;
    const int shown = filmed.plays;
    g().StopRequest = 1;
    {
      league::ScriptedRandom dice({c.roll, c.slip}, true);
      PenaltyShotCommandClicked();
    }
    g().StopRequest = 0;
    EXPECT_DOUBLE_EQ(g().PenaltyShotChance, c.chance);
    EXPECT_EQ(g().PlayResult, c.result);
    const bool goal = std::string(c.result) == "GOAL", shot = std::string(c.result) != "NO-SHOT";
    EXPECT_EQ(g().Goals(1), goal ? 1 : 0);
    EXPECT_EQ(g().ShotsOnGoal(1), shot ? 1 : 0);
    EXPECT_EQ(shots.PenaltyShotAttempts, attemptsBefore + (shot ? 1 : 0));
    EXPECT_EQ(shots.PenaltyShotGoals, goalsBefore + (goal ? 1 : 0));
    // The penalty's line gets the shot's time stamp whatever the result.
    EXPECT_EQ(g().PenaltySummaryLines.at(1), " 2  5:13 HAR  Hooking");
    // And the shot has a line of its own below it.
    std::string team = league::TrimText(league::Teams().LeagueTeams(league::Program().GameTeam.at(1)).Abbrev.view());
    team.resize(3, ' ');
    const std::string outcome = goal   ? " scores on penalty shot"
                                : shot ? " penalty shot saved by Keeper"
                                       : "(no shot)";
    ASSERT_EQ(g().PenaltySummaryCount, 2);
    EXPECT_EQ(g().PenaltySummaryLines.at(2), " 2  5:13 " + team + " Shooter" + outcome);
    EXPECT_EQ(g().IceState, goal ? "FACEOFF-CENTER-1" : "FACEOFF-DEFENSE-2-1");
    EXPECT_EQ(filmed.plays, shown + 1);
  }
  SetPlayRecordPort(nullptr);
}

// A saved shot and a goal credit the shooter and the goalie in sets 2 and 3,
// the side's shots and goals of the period; a goal also names its scorer,
// leaves the scoring team current and writes its scoring summary line.
TEST_F(CommandsTest, PenaltyShotCreditsSetsTwoAndThreeAndTheScoringSummary) {
  const int shooter = g().OnIce(1, 1), goalie = g().OnIce(6, 2);
  league::PlayerRecord& s = teams::Slots().GamePlayers(1, shooter);
  league::PlayerRecord& k = teams::Slots().GamePlayers(2, goalie);
  s.FirstName = " Pat ";
  s.LastName = "Shooter";
  std::string abbrev = league::TrimText(league::Teams().LeagueTeams(league::Program().GameTeam.at(1)).Abbrev.view());
  abbrev.resize(3, ' ');
  for (const bool scores : {false, true}) {
    SCOPED_TRACE(scores ? "goal" : "save");
    for (int set = 2; set <= 3; ++set) {
      s.SeasonStats(set) = {};
      k.SeasonStats(set) = {};
    }
    s.SeasonStats(2).Goals = 4;
    g().Goals.Fill(0);
    g().ShotsOnGoal.Fill(0);
    g().PeriodGoals = {};
    g().PeriodShots = {};
    g().GoalScorers = {};
    g().ScoringSummaryLines.clear();
    g().ScoringSummaryCount = 0;
    league::Program().CurrentTeam = 0;
    g().Period = 2;
    g().ClockSeconds = league::Rules().PeriodMinutes * 60 - 313;  // 5:13 played
    g().GameOver = "N";
    g().IceState = "PENALTY-SHOT";
    g().ShooterSlot = shooter;
    g().PuckSide = 1;
    g().OtherSide = 2;
    g().StopRequest = 1;
    {
      league::ScriptedRandom dice({scores ? 0.0f : 0.999f, 0.5f}, true);
      PenaltyShotCommandClicked();
    }
    g().StopRequest = 0;
    const int goal = scores ? 1 : 0;
    for (int set = 2; set <= 3; ++set) {
      SCOPED_TRACE(set);
      const league::StatLine& a = s.SeasonStats(set);
      EXPECT_EQ(a.PenaltyShotAttempts, 1);
      EXPECT_EQ(a.ShotsOnGoal, 1);
      EXPECT_EQ(a.PenaltyShotGoals, goal);
      EXPECT_EQ(a.Goals, (set == 2 ? 4 : 0) + goal);
      const league::StatLine& d = k.SeasonStats(set);
      EXPECT_EQ(d.PenaltyShotsFaced, 1);
      EXPECT_EQ(d.Saves, 1 - goal);
      EXPECT_EQ(d.GoalsAgainst, goal);
      EXPECT_EQ(d.PenaltyShotGoalsAgainst, goal);
    }
    EXPECT_EQ(g().ShotsOnGoal(1), 1);
    EXPECT_EQ(g().PeriodShots(1, 2), 1);
    EXPECT_EQ(g().Goals(1), goal);
    EXPECT_EQ(g().PeriodGoals(1, 2), goal);
    EXPECT_EQ(g().ShotsOnGoal(2), 0);
    EXPECT_EQ(g().GoalScorers(1, 1), scores ? shooter : 0);
    EXPECT_EQ(league::Program().CurrentTeam, scores ? league::Program().GameTeam.at(1) : 0);
    ASSERT_EQ(g().ScoringSummaryCount, goal);
    ASSERT_EQ(g().ScoringSummaryLines.size(), static_cast<std::size_t>(goal));
    if (scores) EXPECT_EQ(g().ScoringSummaryLines[0], " 2  5:13  PN  " + abbrev + " Pat Shooter(5) - Penalty Shot");
  }
}

// A shot taken when the game is over: "Game Over" once, without a side, the
// final score spoken, and the game's end instead of a new play box.
TEST_F(CommandsTest, PenaltyShotAtTheGamesEnd) {
  struct Heard : ScreenPort {
    int shown = 0, gameOverLines = 0, flag = -1, side = -1;
    std::string speech;
    void ShowPlay() override {
      if (shown++ > 0) return;
      const GameState& s = Game();
      speech = s.SpokenSummaryText;
      for (int n = 1; n <= s.PlayTextCount; ++n)
        if (league::Trim(s.PlayText(n)) == "Game Over") {
          ++gameOverLines;
          flag = s.SlotFlagC(n);
          side = s.PlayTextSide(n);
        }
    }
  };
  const std::string visitors = league::Trim(league::Teams().LeagueTeams(league::Program().GameTeam.at(1)).City.str());
  const std::string hosts = league::Trim(league::Teams().LeagueTeams(league::Program().GameTeam.at(2)).City.str());
  const int regulation = league::Rules().RegulationPeriods;
  struct Case {
    int period, visitorGoals, hostGoals;
    std::string speech;
  } cases[] = {
      {regulation, 3, 1, " the final score ,  " + visitors + "  3 ,  " + hosts + "  1 , "},
      {regulation, 1, 2, " the final score ,  " + hosts + "  2 ,  " + visitors + "  1 , "},
      {regulation, 2, 2, " at the end of regulation , the score ,  " + visitors + "  2 ,  " + hosts + "  2 , "},
      {regulation + 1, 2, 2, " at the end of overtime , the score ,  " + visitors + "  2 ,  " + hosts + "  2 , "},
  };
  league::Program().SideControl = {"", "H", "H"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speech);
    Heard screen;
    SetScreenPort(&screen);
    g().NoDisplay = 0;
    g().PendingAction = "NONE";
    g().Period = c.period;
    g().Goals(1) = c.visitorGoals;
    g().Goals(2) = c.hostGoals;
    g().ShootoutGoals.Fill(0);
    g().GameOver = "Y";
    g().GameStopFlag = "N";
    g().IceState = "PENALTY-SHOT";
    g().ShooterSlot = g().OnIce(1, 1);
    g().PuckSide = 1;
    g().OtherSide = 2;
    {
      league::ScriptedRandom dice({0.999f, 0.5f}, true);  // saved
      PenaltyShotCommandClicked();
    }
    SetScreenPort(nullptr);
    EXPECT_EQ(screen.gameOverLines, 1);
    EXPECT_EQ(screen.flag, 1);
    EXPECT_EQ(screen.side, 0);
    EXPECT_EQ(screen.speech, c.speech);
    EXPECT_EQ(g().GameStopFlag, "Y") << "the game ended";
    EXPECT_EQ(g().IceState, "PENALTY-SHOT") << "no faceoff follows";
  }
  g().NoDisplay = 1;
}

// On an internet client the shot is the host's: only "PENALTY-SHOT" is sent.
TEST_F(CommandsTest, AClientOnlySendsThePenaltyShot) {
  int sent = 0;
  InternetSenders senders;
  senders.SendPlayCall = [&] { ++sent; };
  SetInternetSenders(senders);
  league::Program().InternetClient = "Y";
  g().IceState = "PENALTY-SHOT";
  g().ShooterSlot = g().OnIce(1, 1);
  g().Goals.Fill(0);
  g().ShotsOnGoal.Fill(0);
  {
    league::ScriptedRandom dice{};
    PenaltyShotCommandClicked();
    EXPECT_EQ(dice.Used(), 0u);
  }
  league::Program().InternetClient = "N";
  SetInternetSenders({});
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(g().RemoteCommand, "PENALTY-SHOT");
  EXPECT_EQ(g().IceState, "PENALTY-SHOT");
  EXPECT_EQ(g().ShotsOnGoal(1), 0);
}

// After a penalty shot the visitors change first whoever shot; once they
// have, the home side has the box and the visitors are the side without
// the puck.
TEST_F(CommandsTest, PenaltyShotHandsTheFaceoffToTheVisitorsFirst) {
  struct Case {
    int shooter;
    float roll;  // uniform value of RandomInt(1000): low scores, high is saved
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {2, 0.99f, "FACEOFF-DEFENSE-1-1", "FACEOFF-DEFENSE-1-2"},
      {2, 0.0f, "FACEOFF-CENTER-1", "FACEOFF-CENTER-2"},
      {1, 0.99f, "FACEOFF-DEFENSE-2-1", "FACEOFF-DEFENSE-2-2"},
  };
  league::Program().SideControl = {"C", "C", "H"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shooter) + " " + c.first);
    g().GameOver = "N";
    g().PendingAction = "NONE";
    g().IceState = "PENALTY-SHOT";
    g().PuckSide = c.shooter;
    g().OtherSide = c.shooter == 1 ? 2 : 1;
    g().ShooterSlot = g().OnIce(1, c.shooter);
    g().StopRequest = 1;
    {
      league::ScriptedRandom dice({c.roll, 0.5f}, true);
      PenaltyShotCommandClicked();
    }
    EXPECT_EQ(g().IceState, c.first);
    EXPECT_EQ(g().PuckSide, 1);
    EXPECT_EQ(g().OtherSide, 2);
    ContinueRoutine();
    g().StopRequest = 0;
    EXPECT_EQ(g().IceState, c.second);
    EXPECT_EQ(g().TurnSide, 2);
    EXPECT_EQ(g().PuckSide, 2);
    EXPECT_EQ(g().OtherSide, 1);
    EXPECT_EQ(g().Panel.PictureSide, 2);
  }
}

// Before a faceoff the visitors change first and the home side last: a
// computer side changes at once, a human side is waited for; once both have
// changed the puck is dropped and the play run, all within one call.
TEST_F(CommandsTest, TheFaceoffProtocolWaitsOnlyForAHumanHomeSide) {
  struct Case {
    const char* home;
    const char* state;
    bool played;
    const char* after;  // when nothing was played
    int advance;        // 2-Advance offered to the side deciding first
  };
  for (const Case& c : {Case{"C", "FACEOFF-CENTER-1", true, "", 0},
                        Case{"H", "FACEOFF-CENTER-1", false, "FACEOFF-CENTER-2", 0},
                        Case{"H", "FACEOFF-DEFENSE-1-1", false, "FACEOFF-DEFENSE-1-2", 1},
                        Case{"H", "FACEOFF-DEFENSE-2-1", false, "FACEOFF-DEFENSE-2-2", 0},
                        Case{"C", "FACEOFF-NEUTRAL-2-1", true, "", 1}}) {
    SCOPED_TRACE(std::string(c.home) + " " + c.state);
    league::Program().SideControl = {"C", "C", c.home};
    g().GameOver = "N";
    g().PendingAction = "NONE";
    g().IceState = c.state;
    g().PuckSide = 2;
    g().OtherSide = 1;  // the routine hands the decision to side 1 first
    g().TurnSide = 1;
    const bool played = StartsPlay([] { ContinueRoutine(); });
    EXPECT_EQ(played, c.played);
    EXPECT_EQ(g().Panel.EmptyNetAdvanceEnabled, c.advance);
    if (c.played) {
      EXPECT_FALSE(g().IceState == c.state || g().IceState.ends_with("-2") && g().IceState.starts_with("FACEOFF"))
          << g().IceState;
      continue;
    }
    EXPECT_EQ(g().IceState, c.after);
    EXPECT_EQ(g().TurnSide, 2);
    EXPECT_EQ(g().PuckSide, 2);
  }
}

// Before a faceoff shown on the screen the box is prepared with the coach
// panel redrawn and the power-play strip hidden, and the phases redraw the
// markers and the lines only: no full redraw, which would show the strip
// again while the home side changes its lines.
TEST_F(CommandsTest, TheFaceoffPhasesRedrawOnlyTheMarkersAndTheLines) {
  struct Drawn : ScreenPort {
    int full = 0, markers = 0, stripHidden = 0, coach = 0;
    bool Visible() const override { return true; }
    void Refresh() override { ++full; }
    void RefreshIcePlayers() override { ++markers; }
    void HidePowerPlayStrip() override { ++stripHidden; }
    void ShowCoachSettings() override { ++coach; }
  } screen;
  SetScreenPort(&screen);
  league::Program().SideControl = {"C", "C", "H"};
  g().NoDisplay = 0;
  g().GameOver = "N";
  g().PendingAction = "NONE";
  g().IceState = "FACEOFF-CENTER-1";
  g().PuckSide = 2;
  g().OtherSide = 1;
  g().InPenaltyBox(2, g().OnIce(2, 2)) = 1;  // a power play for the visitors
  const bool played = StartsPlay([] { ContinueRoutine(); });
  SetScreenPort(nullptr);
  EXPECT_FALSE(played);
  EXPECT_EQ(g().IceState, "FACEOFF-CENTER-2");
  EXPECT_EQ(screen.full, 0);
  EXPECT_GE(screen.markers, 1);
  EXPECT_EQ(screen.stripHidden, 1);
  EXPECT_EQ(screen.coach, 1);
}

// An internet client runs nothing of the routine: the host gets "CONTINUE".
TEST_F(CommandsTest, AClientsContinueOnlyGoesToTheHost) {
  int sent = 0;
  std::string word;
  InternetSenders senders;
  senders.SendPlayCall = [&] {
    ++sent;
    word = g().RemoteCommand;
  };
  SetInternetSenders(senders);
  league::Program().InternetClient = "Y";
  league::Program().SideControl = {"C", "C", "C"};
  g().IceState = "FACEOFF-CENTER-1";
  g().PuckSide = 2;
  g().OtherSide = 1;
  const bool played = StartsPlay([] { ContinueRoutine(); });
  league::Program().InternetClient = "N";
  SetInternetSenders({});
  EXPECT_FALSE(played);
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(word, "CONTINUE");
  EXPECT_EQ(g().IceState, "FACEOFF-CENTER-1");
  EXPECT_EQ(g().PuckSide, 2);
  EXPECT_EQ(g().OtherSide, 1);
}

// A shown penalty-shot goal is told by the shot's own lines: no goal call
// of the announcer's (it would name the scorer and his assistant) and no
// time of the goal.
TEST_F(CommandsTest, ShownPenaltyShotGoalIsToldByItsOwnLines) {
  struct CallHeard : ScreenPort {
    std::string heard, first;
    void ShowPlay() override {
      heard = Game().SpokenTimeText;
      first = Game().PlayTextCount >= 1 ? Game().PlayText(1) : "";
    }
  } screen;
  SetScreenPort(&screen);
  const int shooter = g().OnIce(1, 1);
  teams::Slots().GamePlayers(1, shooter).LastName = "Scorer";
  teams::Slots().GamePlayers(1, g().OnIce(2, 1)).LastName = "Helper";
  teams::Weights().PlayerShortNames(2, g().OnIce(6, 2)) = "Keeper";
  g().Assist1Slot = g().OnIce(2, 1);
  g().ShooterSlot = shooter;
  g().ActorName = "Scorer";
  g().IceState = "PENALTY-SHOT";
  g().Period = 1;
  g().ClockSeconds = league::Rules().PeriodMinutes * 60 - 385;  // 6:25 played
  g().NoDisplay = 0;
  g().PendingAction = "NONE";
  league::Program().SideControl[1] = "H";  // a person's side: the game is watched
  g().StopRequest = 1;
  {
    league::ScriptedRandom dice({0.0f, 0.5f}, true);
    PenaltyShotCommandClicked();
  }
  g().StopRequest = 0;
  SetScreenPort(nullptr);
  ASSERT_EQ(g().Goals(1), 1);
  EXPECT_EQ(screen.first, "Scorer will shoot against Keeper");
  EXPECT_EQ(screen.heard.find("Scorer"), std::string::npos) << screen.heard;
  EXPECT_EQ(screen.heard.find("Helper"), std::string::npos) << screen.heard;
  EXPECT_EQ(screen.heard.find(" time of the goal "), std::string::npos) << screen.heard;
}

// The crowd reacts to every shown shootout attempt on its result line, at
// full loudness: a visitors' goal is booed, a visitors' miss cheered.
TEST_F(CommandsTest, EveryShownShootoutAttemptHasTheCrowdAtFullLoudness) {
  struct CrowdHeard : ScreenPort {
    int code = 0;
    float level = 0;
    void ShowPlay() override {
      for (int line = 1; line <= Game().PlayTextCount; ++line)
        if (Game().CrowdCode[line] > 0) code = Game().CrowdCode[line], level = Game().CrowdLevel[line];
    }
  };
  league::Rules().Shootout = 1;  // 3 shooters
  league::Program().SideControl = {"C", "H", "H"};  // the next shooter waits for a coach
  const struct {
    float roll;
    const char* result;
    int code;
  } cases[] = {{0.0f, "SHOOTOUT-GOAL", 90}, {0.9985f, "SHOOTOUT-MISS", 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    CrowdHeard screen;
    SetScreenPort(&screen);
    g().NoDisplay = 0;
    g().PendingAction = "NONE";
    g().IceState = "SHOOTOUT";
    g().PuckSide = 1;
    g().OtherSide = 2;
    g().ShooterSlot = g().OnIce(1, 1);
    g().ShootoutRound = 1;
    g().ShootoutGoals(1) = g().ShootoutGoals(2) = 0;
    g().GameOver = "N";
    g().PlayCount = 0;
    g().Goals(1) = g().Goals(2) = 0;
    {
      league::ScriptedRandom dice({0.9f, 0.9f, 0.0f, 0.0f, c.roll}, true);
      ShootoutCommandClicked();
    }
    SetScreenPort(nullptr);
    ASSERT_EQ(g().PlayResult, c.result);
    EXPECT_EQ(screen.code, c.code);
    EXPECT_FLOAT_EQ(screen.level, 1.0f);
  }
}

// An attempt that leaves the shootout open hands it to the other side,
// which the side that shot now defends.
TEST_F(CommandsTest, AnOpenShootoutGoesOnWithTheOtherSideShooting) {
  league::Rules().Shootout = 1;  // 3 shooters
  league::Program().SideControl = {"C", "H", "H"};  // the next shooter waits for a coach
  g().IceState = "SHOOTOUT";
  g().PuckSide = 1;
  g().OtherSide = 2;
  g().ShooterSlot = g().OnIce(1, 1);
  g().ShootoutRound = 1;
  g().PlayCount = 0;
  league::ScriptedRandom dice({0.9f, 0.9f, 0.0f, 0.0f, 0.9985f}, true);  // a miss in the first round
  ShootoutCommandClicked();
  ASSERT_EQ(g().GameOver, "N");
  EXPECT_EQ(g().PuckSide, 2);
  EXPECT_EQ(g().OtherSide, 1);
}

// One shootout attempt tells its own shot and goalie, whatever the last
// regular play left: a wrist shot or a slap shot (told as a deflection), the
// goalie of this attempt, and a video step whose result puts the puck in the
// net, off the post or the crossbar, wide or into the goalie; a saved attempt
// takes the shot line's place with the save line.
TEST_F(CommandsTest, ShootoutAttemptTellsItsOwnShotGoalieAndVideo) {
  league::Rules().Shootout = 1;  // 3 shooters
  league::Program().SideControl = {"C", "H", "H"};  // the next shooter waits for a coach
  const int shooter = g().OnIce(1, 1), goalie = g().OnIce(6, 2);
  teams::Weights().PlayerShortNames(2, goalie) = "Keeper";
  // The play as it is shown, before its texts go.
  struct Shown : ScreenPort {
    std::vector<std::string> lines, log;
    int step = 0;
    std::string stepResult, stepText;
    void ShowPlay() override {
      const GameState& g = Game();
      lines.assign(1, "");
      for (int k = 1; k <= g.PlayTextCount; ++k) lines.push_back(g.PlayText(k));
      log.assign(1, "");
      for (int k = 1; k <= g.PbpLineCount; ++k) log.push_back(g.PbpLines.at(static_cast<std::size_t>(k)));
      step = g.VideoStep;
      stepResult = step >= 1 ? g.StepResult(step) : "";
      stepText = step >= 1 ? g.VideoStepText(step) : "";
    }
  };
  auto roll = [](int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); };
  struct Case {
    const char* what;
    int attempt;     // the roll of 1..1000 against the chance
    bool slap;       // Scoring-Out below Scoring-In and a low roll: a slap shot
    int result;      // the roll of 1..1000 that tells a miss (not drawn after a goal)
    const char* kind, *stepResult, *stepText, *log;
  };
  const Case cases[] = {
      {"goal, wrist shot", 1, false, 0, "WRIST", "GOAL", "", ""},
      {"goal, slap shot", 1, true, 0, "DEFLECTION", "GOAL", "", ""},
      {"off the post", 1000, false, 39, "WRIST", "MISS", "POST", "Shooter missed the net"},
      {"off the crossbar", 1000, false, 40, "WRIST", "MISS", "CROSS", "Shooter missed the net"},
      {"off the crossbar, last", 1000, false, 59, "WRIST", "MISS", "CROSS", "Shooter missed the net"},
      {"wide", 1000, false, 60, "WRIST", "MISS", "", "Shooter missed the net"},
      {"missed the net, last summary of a miss", 1000, false, 199, "WRIST", "MISS", "", "Shooter missed the net"},
      {"missed the net, last", 1000, false, 229, "WRIST", "MISS", "", "Shooter shot poke checked"},
      {"saved", 1000, false, 230, "WRIST", "SAVE", "", "Shooter shot poke checked"},
      {"saved, no summary", 1000, true, 240, "DEFLECTION", "SAVE", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    league::PlayerRecord& p = teams::Slots().GamePlayers(1, shooter);
    p.PenaltyShotRating = 5;
    p.ScoringOutsideRating = 5;
    p.ScoringInsideRating = c.slap ? 8 : 0;
    // What the last regular play left.
    g().ShotKind = "REBOUND-SHOT";
    g().GoalieName = "Oldkeeper";
    g().SaveDestination = "FREEZE";
    g().IceState = "SHOOTOUT";
    g().PuckSide = 1;
    g().OtherSide = 2;
    g().ShooterSlot = shooter;
    g().ActorName = "Shooter";
    g().ShootoutRound = 1;
    g().ShootoutGoals(1) = g().ShootoutGoals(2) = 0;
    g().GameOver = "N";
    g().PlayCount = 0;
    g().PlayFlagD = 0;
    g().PeriodRecapPending = 1;
    g().NoDisplay = 0;
    g().PendingAction = "NONE";
    std::vector<float> script = {0.9f, 0.9f, 0.0f, 0.0f, roll(c.attempt, 1000),
                                 roll(10, 10),      // no scorer remark
                                 roll(150, 150),    // "he skates in"
                                 roll(1000, 1000),  // no deke shot
                                 roll(1, 25),       // a slap shot when Scoring-Out is below Scoring-In
                                 roll(1, 35),       // "makes a move"
                                 roll(2, 3),        // the video step's own draw
                                 roll(1, 100), roll(1, 20)};  // the shot line
    if (c.result > 0) script.push_back(roll(c.result, 1000));
    Shown shown;
    SetScreenPort(&shown);
    {
      league::ScriptedRandom dice(script, true);
      ShootoutCommandClicked();
    }
    SetScreenPort(nullptr);
    ASSERT_EQ(g().PlayResult, c.attempt == 1 ? "SHOOTOUT-GOAL" : "SHOOTOUT-MISS");
    EXPECT_EQ(g().ShotKind, c.kind);
    EXPECT_EQ(g().GoalieName, "Keeper");
    EXPECT_EQ(g().PeriodRecapPending, 0);
    ASSERT_GE(shown.lines.size(), 5u);
    EXPECT_EQ(shown.lines[1], "Shooter will shoot against Keeper");
    // Lines: the opening, the approach, the move, then the shot at line 4.
    ASSERT_EQ(shown.step, 4);
    EXPECT_EQ(shown.stepResult, c.stepResult);
    EXPECT_EQ(shown.stepText, c.stepText);
    const std::string shotLine = Phrase(c.slap ? 32 : 29, 1);
    const std::string word = c.slap ? " deflection" : " wrist shot";
    if (std::string(c.stepResult) == "SAVE") {
      // The save line stands where the shot line was.
      EXPECT_NE(shown.lines[4], shotLine);
      EXPECT_NE(std::find(shown.log.begin(), shown.log.end(), "Shooter" + word + " saved by Keeper"), shown.log.end());
    } else {
      EXPECT_EQ(shown.lines[4], shotLine);
    }
    if (*c.log) EXPECT_NE(std::find(shown.log.begin(), shown.log.end(), c.log), shown.log.end());
    // The home side shoots next.
    EXPECT_EQ(g().PuckSide, 2);
    EXPECT_EQ(g().TurnSide, 2);
  }
}

TEST_F(CommandsTest, ShootoutWithoutShooterAsksForOne) {
  g().ShooterSlot = 0;
  ShootoutCommandClicked();
  EXPECT_EQ(g().CommandMessage, "You must select a shooter!");
}

// The late-round and overlong-game rules move the chance after its bounds:
// each row gives the draws of 1..3, 1..3, 1..20 and 1..3 in their order.
TEST_F(CommandsTest, ShootoutChanceInLateRoundsAndOverlongGames) {
  league::Rules().Shootout = 3;  // 5 shooters
  league::Program().SideControl = {"C", "H", "H"};  // the next shooter waits for a coach
  auto roll = [](int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); };
  struct Case {
    const char* what;
    int side, round, visitorsGoals, plays, favoured;
    int late, forced, playDraw, roundDraw;
    double chance;
  };
  const Case cases[] = {
      {"round 2, late from 3", 1, 2, 0, 0, 1, 1, 3, 20, 3, 421},
      {"round 3, late from 3: visitors halved", 1, 3, 0, 0, 1, 1, 3, 20, 3, 210.5},
      {"round 3, late from 4", 1, 3, 0, 0, 1, 2, 3, 20, 3, 421},
      {"round 3, late: home times 1.5 past 600", 2, 3, 0, 0, 1, 1, 3, 20, 3, 631.5},
      {"home, round 5, forced from 5, level", 2, 5, 0, 0, 1, 3, 1, 20, 3, 1000},
      {"home, round 5, forced from 5, behind", 2, 5, 1, 0, 1, 3, 1, 20, 3, 0},
      {"home, round 5, forced from 6", 2, 5, 0, 0, 1, 3, 2, 20, 3, 631.5},
      {"visitors, round 7: never forced", 1, 7, 0, 0, 1, 3, 1, 20, 3, 210.5},
      {"251 plays past 250, round 3 of 3: the favoured visitors", 1, 3, 0, 251, 1, 3, 3, 20, 3, 1000},
      {"250 plays, not past 230 + 20", 1, 3, 0, 250, 1, 3, 3, 20, 3, 421},
      {"251 plays, round 2 below 3", 1, 2, 0, 251, 1, 3, 3, 20, 3, 421},
      {"251 plays, the visitors not favoured", 1, 3, 0, 251, 2, 3, 3, 20, 3, 0},
      {"232 plays past 230 + 1, round 1 of 1", 1, 1, 0, 232, 1, 3, 3, 1, 1, 1000},
      {"231 plays, not past 230 + 1", 1, 1, 0, 231, 1, 3, 3, 1, 1, 421},
      {"home level but the visitors favoured", 2, 5, 0, 251, 1, 3, 1, 20, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int shooter = g().OnIce(1, c.side), keeper = g().OnIce(6, 3 - c.side);
    teams::Slots().GamePlayers(c.side, shooter).PenaltyShotRating = 10;
    teams::Slots().GamePlayers(3 - c.side, keeper).GoalieRating = 90;
    g().IceState = "SHOOTOUT";
    g().PuckSide = c.side;
    g().OtherSide = 3 - c.side;
    g().ShooterSlot = shooter;
    g().ShootoutRound = c.round;
    g().ShootoutGoals = {};
    g().ShootoutGoals(1) = c.visitorsGoals;
    g().ShootoutFavouredSide = c.favoured;
    g().PlayCount = c.plays;
    g().GameOver = "N";
    g().GameStopFlag = "N";
    league::ScriptedRandom dice({roll(c.late, 3), roll(c.forced, 3), roll(c.playDraw, 20), roll(c.roundDraw, 3), 0.9995f},
                                true);
    StartsPlay(ShootoutCommandClicked);
    EXPECT_DOUBLE_EQ(g().ShootoutChance, c.chance);
  }
}

// The scorer remark by the shooter's penalty-shot rating, on a roll of 1..10
// below 5; and a penalty shot with no shot off has no summary line, no
// video step and "(no shot)" in the penalty summary.
TEST_F(CommandsTest, ShootoutNarrationRemarksAndAPenaltyShotWithNoShot) {
  auto roll = [](int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); };
  const int shooter = g().OnIce(1, 1), goalie = g().OnIce(6, 2);
  teams::Weights().PlayerShortNames(2, goalie) = "Keeper";
  struct Case {
    int rating, remarkDraw, pick;  // pick 0: not drawn
    const char* remark;            // "" when line 2 is the approach
  };
  const Case cases[] = {
      {10, 4, 1, "he can score"},
      {9, 4, 4, "Keeper will be very happy with a save"},
      {10, 1, 5, "Shooter is a great scorer"},
      {10, 1, 6, "he's an excellent scorer"},
      {10, 1, 7, "he's a great scorer"},
      {8, 1, 0, "he's a good scorer"},
      {1, 1, 2, "Shooter doesn't usually do this"},
      {0, 1, 3, "not known for his scoring ability"},
      {1, 1, 4, "not much of a scorer"},
      {2, 1, 0, ""},
      {7, 1, 0, ""},
      {10, 5, 0, ""},  // 5 is not below 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rating) + " " + c.remark);
    teams::Slots().GamePlayers(1, shooter).PenaltyShotRating = static_cast<league::Byte>(c.rating);
    g().IceState = "SHOOTOUT";
    g().PuckSide = 1;
    g().ShooterSlot = shooter;
    g().ActorName = "Shooter";
    g().PlayResult = "SHOOTOUT-MISS";
    g().PlayTextCount = g().PbpLineCount = 0;
    std::vector<float> script = {roll(c.remarkDraw, 10)};
    if (c.pick > 0) script.push_back(roll(c.pick, 10));
    script.push_back(roll(150, 150));  // "he skates in"
    {
      league::ScriptedRandom dice(script, true);
      DesShootOut();
    }
    ASSERT_GE(g().PlayTextCount, 3);
    EXPECT_EQ(g().PlayText(1), "Shooter will shoot against Keeper");
    EXPECT_EQ(g().PlayText(2), *c.remark ? c.remark : "he skates in");
    if (*c.remark) {
      EXPECT_EQ(g().PlayText(3), "he skates in");
    }
  }
  // A penalty shot with no shot off.
  teams::Slots().GamePlayers(1, shooter).PenaltyShotRating = 5;
  g().IceState = "PENALTY-SHOT";
  g().PlayResult = "NO-SHOT";
  g().PenaltySummaryLines = {""};
  g().PenaltySummaryCount = 0;
  g().PlayTextCount = g().PbpLineCount = 0;
  {
    // no remark, "he skates in", no deke shot, no slap shot, "makes a move", "lost the puck!"
    league::ScriptedRandom dice({roll(10, 10), roll(150, 150), roll(1000, 1000), roll(25, 25), roll(1, 35), roll(1, 2)},
                                true);
    DesShootOut();
  }
  EXPECT_EQ(g().PbpLineCount, 0);
  EXPECT_EQ(g().VideoStep, 0);
  EXPECT_EQ(g().PlayText(g().PlayTextCount - 1), "Shooter lost the puck!");
  EXPECT_EQ(g().PlayText(g().PlayTextCount), "he won't get a shot off");
  ASSERT_EQ(g().PenaltySummaryCount, 1);
  const std::string line = g().PenaltySummaryLines.at(1);
  EXPECT_EQ(line.substr(line.size() - std::string("Shooter(no shot)").size()), "Shooter(no shot)");

  // A saved deke is told as a shot, not as the kind of shot an earlier play
  // left; a wrist shot keeps its word.
  for (const bool deke : {true, false}) {
    SCOPED_TRACE(deke ? "deke" : "wrist shot");
    teams::Slots().GamePlayers(1, shooter).ScoringInsideRating = 0;
    g().IceState = "SHOOTOUT";
    g().PlayResult = "SHOOTOUT-MISS";
    g().ShotKind = "REBOUND-SHOT";
    g().PlayFlagD = 0;
    g().PlayTextCount = g().PbpLineCount = 0;
    std::vector<float> script = {roll(10, 10), roll(150, 150), roll(deke ? 1 : 1000, 1000), roll(25, 25), roll(1, 35),
                                 roll(2, 3)};
    if (deke) {
      script.push_back(roll(7, 10));  // "he shoots"
    } else {
      script.push_back(roll(1, 100));
      script.push_back(roll(1, 20));
    }
    script.push_back(roll(500, 1000));  // saved, no summary line of a miss
    {
      league::ScriptedRandom dice(script, true);
      DesShootOut();
    }
    bool told = false;
    for (int k = 1; k <= g().PbpLineCount; ++k)
      told = told || g().PbpLines.at(static_cast<std::size_t>(k)) ==
                         (deke ? "Shooter shot saved by Keeper" : "Shooter wrist shot saved by Keeper");
    EXPECT_TRUE(told);
  }
}

// A shootout longer than the side's bench: once every home player who may
// shoot has shot, all of them may shoot again, so the computer's pick and
// the list find a shooter; while one is still to shoot the others wait.
TEST_F(CommandsTest, ABenchThatHasAllShotShootsAgain) {
  league::Rules().Shootout = 1;  // 3 shooters: round 8 is sudden death
  const struct {
    const char* name;
    int stillToShoot;  // home slot not yet shot, 0 = none
  } cases[] = {{"every home player has shot", 0}, {"one home player still to shoot", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    league::Program().SideControl = {"C", "C", "H"};  // the home shooter waits for its coach
    g().IceState = "SHOOTOUT";
    g().Period = 5;
    g().PuckSide = 1;
    g().OtherSide = 2;
    g().ShootoutRound = 8;
    g().ShootoutGoals = {};
    g().PlayCount = 0;
    g().GameOver = "N";
    g().ShootoutShotTaken = {};
    for (int slot = 1; slot <= 50; ++slot) g().ShootoutShotTaken(2, slot) = slot == c.stillToShoot ? 0 : 1;
    g().ShooterSlot = g().OnIce(1, 1);
    league::ScriptedRandom dice({0.9f, 0.9f, 0.0f, 0.0f, 0.9985f}, true);  // the visitors miss
    ShootoutCommandClicked();
    ASSERT_EQ(g().GameOver, "N");
    ASSERT_EQ(g().PuckSide, 2);
    if (c.stillToShoot == 0) {
      EXPECT_NE(g().ShooterSlot, 0);
      for (int slot = 1; slot <= 50; ++slot) EXPECT_EQ(g().ShootoutShotTaken(2, slot), 0) << slot;
    } else {
      EXPECT_EQ(g().ShooterSlot, c.stillToShoot);
      EXPECT_EQ(g().ShootoutShotTaken(2, 1), 1);
    }
    EXPECT_EQ(g().ShootoutShotTaken(1, g().OnIce(1, 1)), 1);  // the visitors' own marks stay
  }
  // Both sides played by the computer: the shootout goes on to its end.
  league::Program().SideControl = {"C", "C", "C"};
  g().PuckSide = 1;
  g().OtherSide = 2;
  g().ShootoutRound = 8;
  g().ShootoutGoals = {};
  g().GameOver = "N";
  for (int slot = 1; slot <= 50; ++slot) g().ShootoutShotTaken(2, slot) = 1;
  g().ShooterSlot = g().OnIce(1, 1);
  league::SeedRandom(42u);
  ShootoutCommandClicked();
  EXPECT_EQ(g().GameOver, "Y");
}

TEST_F(CommandsTest, OverlongShootoutGoesToTheFavouredSide) {
  g().ShooterSlot = g().OnIce(1, 2);
  g().PuckSide = 2;
  g().ShootoutFavouredSide = 1;
  g().ShootoutRound = 3;
  g().PlayCount = 260;
  league::Program().SideControl = {"C", "H", "H"};  // the next shooter waits for a coach
  league::ScriptedRandom dice({0.9f, 0.9f, 0.99f, 0.9f, 0.0f}, true);  // plays 250, rounds 3; roll 1
  ShootoutCommandClicked();
  EXPECT_DOUBLE_EQ(g().ShootoutChance, 0);
  EXPECT_EQ(g().PlayResult, "SHOOTOUT-MISS");
}

TEST_F(CommandsTest, TimeoutRestsEveryoneRestartsTheFaceoffAndEasesMomentum) {
  league::Rules().TimeoutsAllowed = 1;
  league::Program().SideControl = {"C", "H", "H"};  // the faceoff after waits for the coaches
  g().IceState = "FACEOFF-NEUTRAL-2-2";
  g().StepValues(1) = 1;
  g().Energy(2, 5) = 10;
  g().ShiftSeconds(2, 5) = 90;
  teams::Weights().SideByteTableA(5, 2) = 97;
  g().PlayBalance = -1.5;
  // The timeout's line as it is shown (without display its texts go after).
  struct Shown : PlayRecordPort {
    int count = 0, pbpCount = 0;
    std::string line, pbp;
    void RecordFilm() override {
      count = Game().PlayTextCount;
      line = Game().PlayText(1);
      pbpCount = Game().PbpLineCount;
      pbp = Game().PbpLines.size() > 1 ? Game().PbpLines[1] : "";
    }
  } shown;
  SetPlayRecordPort(&shown);
  TimeoutCalled();
  SetPlayRecordPort(nullptr);
  EXPECT_EQ(g().IceState, "FACEOFF-NEUTRAL-2-1");
  EXPECT_EQ(g().StepValues(1), 0);
  EXPECT_EQ(g().Energy(2, 5), 97);
  EXPECT_EQ(g().ShiftSeconds(2, 5), 0);
  EXPECT_DOUBLE_EQ(g().PlayBalance, 0);
  EXPECT_EQ(shown.count, 1);
  // Shown trimmed (the fixture's teams have no city).
  ASSERT_GE(shown.line.size(), 16u);
  EXPECT_EQ(shown.line.substr(shown.line.size() - 16), "uses its timeout");
  // The log is read from line 1: the timeout is its only line.
  EXPECT_EQ(shown.pbpCount, 1);
  EXPECT_EQ(league::Trim(shown.pbp), shown.line);
  EXPECT_EQ(TimeoutRefusal(), "Not Available!");  // none left

  g().StepValues(1) = 1;
  g().PlayBalance = 0.5;
  g().IceState = "FACEOFF-CENTER-2";
  TimeoutCalled();
  EXPECT_DOUBLE_EQ(g().PlayBalance, 0.3);
  EXPECT_EQ(g().IceState, "FACEOFF-CENTER-1");

  g().StepValues(1) = 1;
  g().IceState = "OFFENSE-ZONE";
  EXPECT_EQ(TimeoutRefusal(), "Not Available!");
  TimeoutCalled();  // refused on the engine side too
  EXPECT_EQ(g().StepValues(1), 1);
  league::Rules().TimeoutsAllowed = 0;
  EXPECT_EQ(TimeoutRefusal(), "Your league rules do not allow timeouts!");
}

// A home timeout at the home side's change puts the faceoff back to the
// visitors' change, with their box: once they have changed, the home side
// has the puck and the box again and the visitors are the other side. A
// visitors' timeout at their own change leaves the sides as they are.
TEST_F(CommandsTest, ATimeoutHandsTheFaceoffToTheVisitorsFirst) {
  league::Rules().TimeoutsAllowed = 1;
  league::Program().SideControl = {"C", "C", "H"};
  struct Case {
    int side;  // the side calling the timeout, the one with the puck
    const char* at;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {2, "FACEOFF-CENTER-2", "FACEOFF-CENTER-1", "FACEOFF-CENTER-2"},
      {2, "FACEOFF-DEFENSE-1-2", "FACEOFF-DEFENSE-1-1", "FACEOFF-DEFENSE-1-2"},
      {2, "FACEOFF-NEUTRAL-2-2", "FACEOFF-NEUTRAL-2-1", "FACEOFF-NEUTRAL-2-2"},
      {1, "FACEOFF-DEFENSE-2-1", "FACEOFF-DEFENSE-2-1", "FACEOFF-DEFENSE-2-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + c.at);
    g().PendingAction = "NONE";
    g().PauseVisible = 0;
    g().IceState = c.at;
    g().PuckSide = c.side;
    g().OtherSide = c.side == 1 ? 2 : 1;
    g().StepValues(c.side) = 1;
    g().StopRequest = 1;
    TimeoutCalled();
    EXPECT_EQ(g().StepValues(c.side), 0);
    EXPECT_EQ(g().IceState, c.first);
    EXPECT_EQ(g().PuckSide, 1);
    EXPECT_EQ(g().OtherSide, 2);
    ContinueRoutine();
    g().StopRequest = 0;
    EXPECT_EQ(g().IceState, c.second);
    EXPECT_EQ(g().TurnSide, 2);
    EXPECT_EQ(g().PuckSide, 2);
    EXPECT_EQ(g().OtherSide, 1);
    EXPECT_EQ(g().Panel.PictureSide, 2);
  }
}

// A shootout attempt and a timeout are shown as every play: on the host the
// client is sent the play, and the film records it.
TEST_F(CommandsTest, AShootoutAttemptAndATimeoutAreFilmedAndSent) {
  struct Filmed : PlayRecordPort {
    std::vector<std::string> firstLines;
    void RecordFilm() override { firstLines.push_back(Game().PlayText(1)); }
  } filmed;
  SetPlayRecordPort(&filmed);
  int sent = 0;
  std::string sentLine;
  InternetSenders senders;
  senders.SendPlayByPlay = [&] {
    ++sent;
    sentLine = Game().PlayText(1);
  };
  SetInternetSenders(senders);
  league::Program().InternetHost = "Y";
  league::Program().RemoteSlot = 1;  // a side coached from the other computer
  league::Rules().Shootout = 1;  // 3 shooters
  league::Rules().TimeoutsAllowed = 1;
  league::Program().SideControl = {"C", "H", "H"};  // the next step waits for a coach
  const struct {
    const char* what;
    std::function<void()> command;
    const char* line;  // part of the play's first line, shown trimmed
  } cases[] = {
      {"shootout attempt",
       [] {
         g().IceState = "SHOOTOUT";
         g().ShooterSlot = g().OnIce(1, 1);
         g().ShootoutRound = 1;
         g().PlayCount = 0;
         league::ScriptedRandom dice({0.9f, 0.9f, 0.0f, 0.0f, 0.9985f}, true);  // a miss in the first round
         ShootoutCommandClicked();
       },
       "will shoot against"},
      {"timeout",
       [] {
         g().IceState = "FACEOFF-CENTER-1";
         g().StepValues(1) = 1;
         TimeoutCalled();
       },
       "uses its timeout"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g().GameOver = "N";
    g().PendingAction = "NONE";
    g().PuckSide = 1;
    g().OtherSide = 2;
    filmed.firstLines.clear();
    sent = 0;
    c.command();
    ASSERT_EQ(filmed.firstLines.size(), 1u);
    EXPECT_NE(filmed.firstLines[0].find(c.line), std::string::npos) << filmed.firstLines[0];
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(sentLine, filmed.firstLines[0]);
  }
  league::Program().InternetHost = "N";
  league::Program().RemoteSlot = 0;
  SetInternetSenders({});
  SetPlayRecordPort(nullptr);
}

// On a client the calls are only sent: the word each option makes. The
// power-play and short-handed options set their own word; the offence call
// takes it from the chosen button's caption; a short-handed clear at an
// empty net is a shot with no assists, by a skater drawn from 1 to 5 (a
// defenceman when the drawn place is empty).
TEST_F(CommandsTest, CallWordsOfTheNumberedPanels) {
  std::string sent;
  InternetSenders senders;
  senders.SendPlayCall = [&] { sent = Game().RemoteCommand; };
  SetInternetSenders(senders);
  league::Program().InternetClient = "Y";
  auto roll = [](int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); };
  enum Entry { PowerPlay, ShortHand, Offence };
  struct Case {
    const char* what;
    Entry entry;
    int option;
    bool shortHandShown, emptyNet;
    const char* caption;  // OffenseCommand(option) for the offence call
    std::vector<float> dice;
    const char* word;
    int shooterPlace;  // 0: not a shot at the empty net
  };
  const Case cases[] = {
      {"1-Power Play", PowerPlay, 1, false, false, "", {}, "BALANCED", 0},
      {"2-Continue Safe", PowerPlay, 2, false, false, "", {}, "SAFE", 0},
      {"no third power-play option", PowerPlay, 3, false, false, "", {}, "UNCHANGED", 0},
      {"1-Clear", ShortHand, 1, true, false, "", {}, "CLEAR", 0},
      {"2-Safe", ShortHand, 2, true, false, "", {}, "SAFE", 0},
      {"3-Aggressive", ShortHand, 3, true, false, "", {}, "AGGRESSIVE", 0},
      {"1-Clear at an empty net", ShortHand, 1, true, true, "", {roll(3, 5)}, "SHOOT", 3},
      {"1-Clear at an empty net, drawn place empty", ShortHand, 1, true, true, "", {roll(2, 5), roll(2, 2)}, "SHOOT",
       5},
      {"offence 2-Aggressive", Offence, 2, false, false, "2-Aggressive", {}, "AGGRESSIVE", 0},
      {"offence 3-Draw Forward", Offence, 3, false, false, "3-Draw Forward", {}, "DRAW FORWARD", 0},
      {"offence Dump And Chase", Offence, 1, false, false, "1-Dump And Chase", {}, "DUMP/CHASE", 0},
      {"offence Skate Or Pass", Offence, 4, false, false, "4-Skate Or Pass", {}, "SKATE/PASS", 0},
      {"offence on the short-handed panel", Offence, 3, true, false, "3-Safe", {}, "AGGRESSIVE", 0},
      {"offence 1-Clear at an empty net", Offence, 1, true, true, "1-Balanced", {roll(1, 5)}, "SHOOT", 1},
      {"offence option 0", Offence, 0, false, false, "1-Balanced", {}, "UNCHANGED", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sent.clear();
    g().IceState = "NEUTRAL-ZONE";
    g().PuckSide = 1;
    g().PlayCall = "UNCHANGED";
    g().SideFlagE[0] = c.option;
    g().Panel.ShortHandPicture = c.shortHandShown ? 1 : 0;
    g().PlaySideTable(2) = c.emptyNet ? 1 : 0;
    // Four skaters: the centre's place is the empty one.
    g().SkatersOnIce(1) = c.shooterPlace == 5 ? 4 : 5;
    g().OnIce(2, 1) = c.shooterPlace == 5 ? 0 : 5;
    g().PlayStep = 0;
    g().Assist1Slot = 7;
    g().Assist2Slot = 8;
    if (c.option >= 1 && c.option <= 4) g().OffenseCaptions(c.option) = c.caption;
    {
      league::ScriptedRandom dice(c.dice, true);
      if (c.entry == PowerPlay) PowerPlayCommandCalled();
      if (c.entry == ShortHand) ShortHandCommandCalled();
      if (c.entry == Offence) OffenseCommandClicked();
    }
    EXPECT_EQ(sent, c.word);
    EXPECT_EQ(g().PlayCall, c.word);
    if (c.shooterPlace > 0) {
      EXPECT_EQ(g().PlayStep, c.shooterPlace);
      EXPECT_EQ(g().Assist1Slot, 0);
      EXPECT_EQ(g().Assist2Slot, 0);
    } else {
      EXPECT_EQ(g().PlayStep, 0);
      EXPECT_EQ(g().Assist1Slot, 7);
    }
  }
  g().OnIce(2, 1) = 5;
  g().SkatersOnIce(1) = 5;
  g().PlaySideTable(2) = 0;
  g().Panel.ShortHandPicture = 0;
  league::Program().InternetClient = "N";
  SetInternetSenders({});
}

TEST_F(CommandsTest, ZoomTargetsByPeriodAndClock) {
  league::Program().GameScreenShown = "Y";
  struct Case { int period, clock; const char* caption; bool valid; };
  const Case cases[] = {{2, 700, "2nd Period - 10 Minutes", true}, {2, 500, "2nd Period - 10 Minutes", false},
                        {1, 100, "2nd Period - 10 Minutes", true}, {2, 1200, "End 1st Period", false},
                        {1, 5, "End 1st Period", true},           {1, 100, "1st Period - 2 Minutes", false},
                        {3, 59, "3rd Period - 1 Minute", false},  {3, 61, "3rd Period - 1 Minute", true},
                        {4, 300, "End 3rd Period", false},
                        // each clock target at its bound and one second past it
                        {2, 600, "2nd Period - 10 Minutes", true}, {2, 599, "2nd Period - 10 Minutes", false},
                        {1, 300, "1st Period - 5 Minutes", true},  {1, 299, "1st Period - 5 Minutes", false},
                        {1, 120, "1st Period - 2 Minutes", true},  {1, 119, "1st Period - 2 Minutes", false},
                        {3, 60, "3rd Period - 1 Minute", true},    {3, 1200, "End 3rd Period", true},
                        {3, 100, "2nd Period - 2 Minutes", false}, {2, 100, "1st Period - 10 Minutes", false}};
  for (const Case& c : cases) {
    g().Period = c.period;
    g().ClockSeconds = c.clock;
    EXPECT_EQ(ZoomTargetValid(c.caption), c.valid) << c.caption << " " << c.period << " " << c.clock;
  }
  league::Program().GameScreenShown = "N";
  EXPECT_TRUE(ZoomTargetValid("End 1st Period"));

  league::Program().GameScreenShown = "Y";
  g().Period = 2;
  ZoomMenuChosen(3);
  EXPECT_EQ(g().PendingAction, "NONE");
  EXPECT_EQ(g().ZoomMessage, "Invalid Zoom Choice!");

  // In an internet game only the local side, while it decides, may choose.
  g().ZoomMessage.clear();
  ShownGame().LocalSlotB = 1;
  g().TurnSide = 2;
  ZoomMenuChosen(3);
  EXPECT_EQ(g().ZoomMessage, "");  // the click does nothing
  g().TurnSide = 1;
  ZoomMenuChosen(3);
  EXPECT_EQ(g().ZoomMessage, "Invalid Zoom Choice!");  // checked as any choice
  ShownGame().LocalSlotB = 0;
}

// The dress-limit questions of the game's start, asked only on a shown
// screen, for a person's side and a computer's alike.
TEST_F(CommandsTest, DressLimitQuestionsOnlyOnAShownScreen) {
  struct Asking : ScreenPort {
    bool Visible() const override { return true; }
    bool AskYesNo(const std::string& prompt, bool) override {
      asked.push_back(prompt);
      return answer;
    }
    std::vector<std::string> asked;
    bool answer = true;
  } screen;
  auto& slots = teams::Slots();
  league::Rules().PeriodMinutes = 20;
  league::Program().GameType = "L";
  league::Program().SideControl = {"", "C", "C"};
  league::Teams().LeagueTeams[league::Program().GameTeam[1]].City = "Riverton";
  g().PendingAction = "NONE";
  g().Period = 1;
  auto overLimit = [&] {
    slots.SideCodeA(1) = 18;
    slots.SideCodeB(1) = 2;
    slots.DressedSkaterCount(1) = 19;
    slots.DressedGoalieCount(1) = 2;
  };
  struct Case { int clock, noDisplay; bool shown; std::size_t questions; };
  for (Case c : {Case{1200, 1, false, 0}, Case{1200, 0, true, 1}, Case{1190, 0, true, 1}, Case{1189, 0, true, 0}}) {
    overLimit();
    g().ClockSeconds = c.clock;
    g().NoDisplay = c.noDisplay;
    screen.asked.clear();
    SetScreenPort(c.shown ? &screen : nullptr);
    EXPECT_TRUE(DressLimitsAccepted(1));
    ASSERT_EQ(screen.asked.size(), c.questions) << c.clock;
    if (c.questions == 1) {
      EXPECT_EQ(screen.asked[0], "Riverton is over the skater or goalie limit. Allow?");
      EXPECT_EQ(slots.SideCodeA(1), 99);  // "Yes" lifts both limits for the game
      EXPECT_EQ(slots.SideCodeB(1), 99);
    } else {
      EXPECT_EQ(slots.SideCodeA(1), 18) << c.clock;  // nothing asked, nothing lifted
    }
  }
  overLimit();
  g().ClockSeconds = 1200;
  screen.answer = false;
  SetScreenPort(&screen);
  EXPECT_FALSE(DressLimitsAccepted(1));
  EXPECT_EQ(slots.SideCodeA(1), 18);
  // Under the limit: asked only at the opening faceoff itself.
  slots.DressedSkaterCount(1) = 16;
  screen.asked.clear();
  EXPECT_FALSE(DressLimitsAccepted(1));
  EXPECT_EQ(screen.asked.back(), "Riverton is under the skater limit. Continue?");
  g().ClockSeconds = 1195;
  screen.asked.clear();
  EXPECT_TRUE(DressLimitsAccepted(1));
  EXPECT_TRUE(screen.asked.empty());
  // One goalie over his limit: asked once; after "Yes" never again in the
  // game, in any period; in 25-minute periods the check runs from 1190 on.
  league::Rules().PeriodMinutes = 25;
  slots.SideCodeA(1) = 18;
  slots.DressedSkaterCount(1) = 18;
  slots.SideCodeB(1) = 2;
  slots.DressedGoalieCount(1) = 3;
  screen.answer = true;
  screen.asked.clear();
  g().ClockSeconds = 1300;
  EXPECT_TRUE(DressLimitsAccepted(1));
  ASSERT_EQ(screen.asked.size(), 1u);
  EXPECT_EQ(screen.asked[0], "Riverton is over the skater or goalie limit. Allow?");
  for (int period : {1, 2}) {
    g().Period = period;
    g().ClockSeconds = 1500;
    EXPECT_TRUE(DressLimitsAccepted(1));
  }
  EXPECT_EQ(screen.asked.size(), 1u);
  g().Period = 1;
  league::Rules().PeriodMinutes = 20;
  SetScreenPort(nullptr);
}

// A call right after a line change is held in "CONTINUE-BOX" to be seen,
// except on a power play away from the defensive zone, where it runs at once.
TEST_F(CommandsTest, ACallAfterALineChangeIsHeldExceptOnAPowerPlayAwayFromTheDefensiveZone) {
  league::Program().SideControl = {"C", "H", "H"};
  struct Case {
    const char* state;
    int own, theirs;
    bool held;
  } cases[] = {{"OFFENSE-ZONE", 5, 4, false}, {"OFFENSE-ZONE", 5, 5, true}, {"NEUTRAL-ZONE", 5, 4, false},
               {"DEFENSE-ZONE", 5, 4, true},  {"OFFENSE-ZONE", 4, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.own) + "-" + std::to_string(c.theirs));
    g().IceState = c.state;
    g().PuckSide = 1;
    g().OtherSide = 2;
    g().SkatersOnIce(1) = c.own;
    g().SkatersOnIce(2) = c.theirs;
    for (int k = 1; k <= 6; ++k) g().PrevOnIce(k, 1) = g().OnIce(k, 1);
    g().PrevOnIce(1, 1) = 2;  // a new left wing
    g().PlayCall = "BALANCED";
    g().SideFlagE[0] = 0;
    const bool ran = StartsPlay(OffenseCommandClicked);
    EXPECT_EQ(ran, !c.held);
    EXPECT_EQ(g().IceState, c.held ? "CONTINUE-BOX" : c.state);
    if (c.held) {
      EXPECT_EQ(g().HeldIceState, c.state);
      EXPECT_EQ(g().HeldPlayCall, "BALANCED");
      EXPECT_EQ(g().HeldPuckSide, 1);
    }
  }
  g().SkatersOnIce(1) = g().SkatersOnIce(2) = 5;
}

}  // namespace
}  // namespace engine
