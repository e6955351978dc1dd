// A game the engine plays, posted: the values only the engine keeps (the
// starting goalies, the scorer of each goal, power-play time) reach the
// league, and the stored box reloads into the text that was written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/play_observer.h"
#include "engine/playbox/play_commands.h"
#include "engine/playbox/playbox.h"
#include "league/dice.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "postgame/box_file.h"
#include "postgame/box_load.h"
#include "postgame/post_game.h"
#include "postgame/postgame_state.h"
#include "support/generated_league.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace {

using postgame::Post;

class EngineGamePostingTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
  }
  void TearDown() override {
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
};

TEST_F(EngineGamePostingTest, TheEnginesOwnValuesArePosted) {
  const league::GameRecord entry = league::ScheduleTables().Schedule[1];
  league::ProgramState& prog = league::Program();
  // The players' season lines before the game, by player number.
  std::map<int, league::PlayerRecord> before;
  for (int side = 1; side <= 2; ++side) {
    teams::LoadTeam(entry.Team[side], side);
    for (int slot = 1; slot <= 50; ++slot) {
      const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
      if (p.TeamCode == entry.Team[side]) before[p.PlayerNumber] = p;
    }
  }
  prog.SelectedGame = 1;
  prog.GameType = "L";
  prog.PlayoffGame = "N";
  prog.GameBoxFlag = "Y";
  prog.SelectedMonth = entry.Month;
  prog.TodayDay = entry.Day;
  league::SeedRandom(13);
  ASSERT_TRUE(engine::PlayGameWithoutDisplay(entry.Team[1], entry.Team[2]).Finished);
  const engine::GameState& g = engine::Game();
  auto player = [](int side, int slot) -> const league::PlayerRecord& {
    return teams::Slots().GamePlayers(side, slot);
  };

  for (int side = 1; side <= 2; ++side) {
    const int starter = g.StartingGoalie[side];
    ASSERT_GE(starter, 1) << side;
    const league::PlayerRecord& goalie = player(side, starter);
    EXPECT_EQ(goalie.GamesStarted, before[goalie.PlayerNumber].GamesStarted + 1) << side;
  }

  ASSERT_NE(g.Goals[1], g.Goals[2]) << "the seed gives a game decided in play";
  const int winner = g.Goals[2] > g.Goals[1] ? 2 : 1;
  const int scorer = g.GoalScorers(winner, g.Goals[3 - winner] + 1);
  ASSERT_GE(scorer, 1);
  EXPECT_EQ(Post().GwgScorer, scorer);
  const league::PlayerRecord& gwg = player(winner, scorer);
  EXPECT_EQ(gwg.SeasonStats[2].GameWinningGoals, before[gwg.PlayerNumber].SeasonStats[2].GameWinningGoals + 1);

  int ppSide = 0, ppSlot = 0;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot)
      if (player(side, slot).TeamCode == entry.Team[side] &&
          (ppSide == 0 || g.PowerPlaySeconds(side, slot) > g.PowerPlaySeconds(ppSide, ppSlot)))
        ppSide = side, ppSlot = slot;
  ASSERT_GT(g.PowerPlaySeconds(ppSide, ppSlot), 0) << "the seed gives a power play";
  const league::PlayerRecord& pp = player(ppSide, ppSlot);
  EXPECT_EQ(pp.SeasonStats[2].PowerPlayTimeOnIce,
            before[pp.PlayerNumber].SeasonStats[2].PowerPlayTimeOnIce + g.PowerPlaySeconds(ppSide, ppSlot));

  // The box holds the engine's values and the text as written.
  const std::string boxName = league::TrimText(league::ScheduleTables().Schedule[1].BoxFile.str());
  ASSERT_EQ(boxName, "BOX1.BOX");
  std::string error;
  auto box = postgame::ReadBoxFile(boxName, error);
  ASSERT_TRUE(box.has_value()) << error;
  EXPECT_EQ(box->Score.Head.PowerPlaySeconds(ppSlot, ppSide), g.PowerPlaySeconds(ppSide, ppSlot));
  EXPECT_EQ(box->Score.Tail.SideFlagC[1], g.StartingGoalie[1]);
  EXPECT_EQ(box->Score.Tail.SlotByRowA(winner, g.Goals[3 - winner] + 1), scorer);
  // Even-strength shots on goal and misses are kept for and against: every
  // skater on the ice is credited, the same number on each side, so what one
  // side's skaters got for is what the other's got against.
  for (int side = 1; side <= 2; ++side) {
    const postgame::BoxTeamRecord& own = box->Sides[side];
    const postgame::BoxTeamRecord& opp = box->Sides[3 - side];
    int shotsFor = 0, shotsAgainst = 0, goalsFor = 0, goalsAgainst = 0, missedFor = 0, missedAgainst = 0;
    for (int slot = 1; slot <= 50; ++slot) {
      shotsFor += own.PlayerByteTableA(slot, 1);
      shotsAgainst += opp.PlayerByteTableA(slot, 2);
      goalsFor += own.SlotByteTableA(slot, 1);
      goalsAgainst += opp.SlotByteTableA(slot, 2);
      missedFor += own.SlotByteTableB(slot, 1);
      missedAgainst += opp.SlotByteTableB(slot, 2);
      EXPECT_EQ(opp.PlayerByteTableA(slot, 2), g.OnIceShotsAgainst(3 - side, slot)) << side << " " << slot;
    }
    EXPECT_GT(shotsFor, 0) << side;
    EXPECT_EQ(shotsAgainst, shotsFor) << side;
    EXPECT_EQ(goalsAgainst, goalsFor) << side;
    EXPECT_EQ(missedAgainst, missedFor) << side;
  }
  std::vector<std::string> written;
  for (const std::string& line : Post().BoxTextLines) written.push_back(league::RTrim(line));
  // The box keeps each line in its fixed field: a longer line (a long list
  // of notables) is kept to the field's width.
  std::vector<std::string> kept;
  for (const std::string& line : written) kept.push_back(league::RTrim(line.substr(0, postgame::BoxTextWidth)));
  EXPECT_EQ(postgame::BoxReportLines(boxName, error), kept) << error;

  // One line per penalty under the summary's heading, each with its period,
  // time and club, the block closed by a blank line.
  const auto head = std::find(written.begin(), written.end(), "Per Time Team");
  ASSERT_NE(head, written.end());
  int lines = 0;
  for (auto it = head + 1; it != written.end() && !it->empty(); ++it, ++lines) {
    ASSERT_GT(it->size(), 13u) << *it;
    EXPECT_NE(it->substr(4, 4).find(':'), std::string::npos) << *it;
    EXPECT_NE(league::Trim(it->substr(9, 3)), "") << *it;
  }
  EXPECT_EQ(lines, g.PenaltySummaryCount);
}

// A game left at a moment of its course (the window closed after a whole
// play) is stored as a halted game, resumed from its file by a fresh start,
// played on without display to its end, and posted once.
TEST_F(EngineGamePostingTest, AHaltedGameResumesFromAnyMomentAndPlaysToItsEnd) {
  using engine::GameState;
  league::Rules().OvertimeLength = 5;
  league::Rules().Shootout = 1;
  struct Case {
    const char* what;
    std::function<bool(const GameState&)> at;
  } cases[] = {
      {"first period", [](const GameState& g) { return g.Period == 1 && g.ClockSeconds < 900; }},
      {"second period", [](const GameState& g) { return g.Period == 2 && g.ClockSeconds < 600; }},
      {"third period", [](const GameState& g) { return g.Period == 3 && g.ClockSeconds < 300; }},
      {"overtime", [](const GameState& g) { return g.Period > 3 && g.IceState != "SHOOTOUT"; }},
  };
  struct Halt : engine::PlayObserver {
    const std::function<bool(const GameState&)>* at = nullptr;
    bool halted = false;
    void PlayEnded() override {
      GameState& g = engine::Game();
      if (halted || g.GameOver == "Y" || !(*at)(g)) return;
      halted = true;
      g.GameStopFlag = "Y";
    }
  };
  league::ProgramState& prog = league::Program();
  int game = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case plays its own game of the schedule.
    const league::GameRecord entry = league::ScheduleTables().Schedule[++game];
    // The first seed whose game reaches the moment (a tie for overtime).
    Halt halt;
    halt.at = &c.at;
    engine::SetPlayObserver(&halt);
    for (unsigned seed = 1; seed <= 60 && !halt.halted; ++seed) {
      league::SeedRandom(seed);
      engine::PrepareNewGame(entry.Team[1], entry.Team[2], "C", "C");
      prog.SelectedGame = game;
      prog.GameType = "L";
      prog.PlayoffGame = "N";
      prog.GameBoxFlag = "Y";
      prog.GameInProgress = "Y";
      engine::Game().NoDisplay = 1;
      engine::StartGame();
      for (int calls = 0; calls < 100 && !halt.halted && engine::Game().GameOver != "Y"; ++calls) engine::SetPlayBox();
    }
    engine::SetPlayObserver(nullptr);
    ASSERT_TRUE(halt.halted) << "no game of 60 seeds reached the moment";
    const int period = engine::Game().Period, clock = engine::Game().ClockSeconds;
    league::HaltedGameInput in;
    in.Period = static_cast<league::Integer>(period);
    in.ClockSeconds = clock;
    in.Goals = {0, static_cast<league::Integer>(engine::Game().Goals(1)),
                static_cast<league::Integer>(engine::Game().Goals(2))};
    const std::string halted = league::SaveHaltedGame(in);
    ASSERT_FALSE(halted.empty());

    // The seeds' games that missed the moment were played out and posted
    // under the entry: it is unplayed again for the game resumed.
    league::ScheduleTables().Schedule[game].Status = "U";
    // A fresh start resumes it.
    const int postedBefore = league::ScheduleTables().PlayedGamesCount;
    engine::ResetGameState();
    teams::LoadTeam(entry.Team[1], 1);
    teams::LoadTeam(entry.Team[2], 2);
    std::string error;
    ASSERT_TRUE(postgame::ResumeHaltedGame(halted, error)) << error;
    EXPECT_EQ(engine::Game().Period, period);
    EXPECT_EQ(engine::Game().ClockSeconds, clock);
    prog.SideControl = {"", "C", "C"};
    const engine::HeadlessGameResult result = engine::FinishGameWithoutDisplay();
    EXPECT_TRUE(result.Finished) << "stopped at period " << engine::Game().Period << " clock "
                                 << engine::Game().ClockSeconds << " in " << engine::Game().IceState;
    EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, postedBefore + 1);
    EXPECT_EQ(league::ScheduleTables().Schedule[game].Status.str(), "P");
    EXPECT_FALSE(std::filesystem::exists(leagueDir / halted));
  }
}

// A penalty shot scored in a game: the goalie's run of saves ends at once,
// and the goal is the team's penalty-shot goal in the game's box and, once
// the game is posted, in the team's season totals.
TEST_F(EngineGamePostingTest, APenaltyShotGoalReachesTheBoxAndTheSeason) {
  const league::GameRecord entry = league::ScheduleTables().Schedule[1];
  league::ProgramState& prog = league::Program();
  prog.SelectedGame = 1;
  prog.GameType = "L";
  prog.PlayoffGame = "N";
  prog.GameBoxFlag = "Y";
  prog.SelectedMonth = entry.Month;
  prog.TodayDay = entry.Day;
  const int seasonBefore = league::Teams().LeagueTeams[entry.Team[1]].GoalsPenaltyShot[2];
  league::SeedRandom(21);
  // The visitors' coach is a person: the game waits at his first decision.
  engine::PrepareNewGame(entry.Team[1], entry.Team[2], "H", "C");
  engine::GameState& g = engine::Game();
  g.NoDisplay = 0;
  engine::StartGame();
  ASSERT_NE(g.GameOver, "Y");
  // A penalty shot for the visitors: the shot beats the goalie (the roll of
  // 1..1000 at 1, no slip).
  g.IceState = "PENALTY-SHOT";
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.ShooterSlot = g.OnIce(1, 1);
  const int goalie = g.OnIce(6, 2);
  ASSERT_GE(goalie, 1);
  teams::Slots().GamePlayers(2, goalie).SaveStreak = 9;
  const int goalsBefore = g.Goals[1];
  {
    league::ScriptedRandom dice({0.0f, 0.5f}, true);
    engine::PenaltyShotCommandClicked();
  }
  ASSERT_EQ(g.Goals[1], goalsBefore + 1);
  EXPECT_EQ(static_cast<int>(teams::Slots().GamePlayers(2, goalie).SaveStreak), 0);
  // The computer coaches the visitors to the end; the game is posted.
  prog.SideControl[1] = "C";
  ASSERT_TRUE(engine::FinishGameWithoutDisplay().Finished);
  int penaltyShotGoals = 0;
  const std::string abbrev = league::TrimText(league::Teams().LeagueTeams[entry.Team[1]].Abbrev.str());
  for (const std::string& line : g.ScoringSummaryLines)
    if (line.find("  PN  " + abbrev) != std::string::npos) ++penaltyShotGoals;
  ASSERT_GE(penaltyShotGoals, 1);

  const std::string boxName = league::TrimText(league::ScheduleTables().Schedule[1].BoxFile.str());
  std::string error;
  auto box = postgame::ReadBoxFile(boxName, error);
  ASSERT_TRUE(box.has_value()) << error;
  EXPECT_EQ(static_cast<int>(box->Score.Tail.SituationGoals(1, 10)), penaltyShotGoals);
  league::LoadTeams();
  const int seasonAfter = league::Teams().LeagueTeams[entry.Team[1]].GoalsPenaltyShot[2];
  EXPECT_EQ(seasonAfter, seasonBefore + penaltyShotGoals);
}

}  // namespace
