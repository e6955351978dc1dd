// A small finished game between two teams of a test league: the teams loaded
// into the two slots and the game state filled by hand (a 3-2 home win with
// a few shots, penalties and a goalie each side).
#pragma once

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "postgame/postgame_state.h"
#include "support/fixture.h"
#include "support/league_builder.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace posting_test {

using postgame::Post;

// Builds a two-team league, loads visitors as side 1 and home as side 2, then writes a finished
// game straight into the engine state and stat lines, with no simulation. SetUp finds the roster
// slots first, because PlayGame and Goal address players through goalie and skater. Tests may call
// PlayGame again for another game: it resets the game state and the game lines, while the season
// goals and assists added by Goal keep growing.
class PostingTest : public testing_support::ProgramTest {
 protected:
  int visitors = 0, home = 0;
  int homeNumber = 0;  // the home team's number, 0 for the next free one
  // First skaters and the goalie of each side, by roster slot.
  league::Arr<int, 0, 2> goalie{};
  league::Arr2<int, 0, 2, 0, 5> skater{};

  void SetUp() override {
    ProgramTest::SetUp();
    testing_support::LeagueBuilder b(2005);
    visitors = b.AddTeam("Port Merrow", "Gulls", "PMG");
    // homeNumber is read here, so a derived fixture has to set it before SetUp runs, for instance
    // in its constructor.
    home = b.AddTeam("Eastmarch", "Stags", "EAS", homeNumber);
    b.AddRoster(visitors);
    b.AddRoster(home);
    // This is the game PlayGame fills in; the one two days later, with the sides swapped, gives
    // tests an entry that should stay unplayed.
    b.AddGame(visitors, home, 10, 5);
    b.AddGame(home, visitors, 10, 7);
    b.Write();
    auto& prog = league::Program();
    prog.GameInProgress = "Y";
    prog.GameType = "L";
    prog.GameTeam = {0, visitors, home};
    prog.TodayMonth = 2;  // October
    prog.TodayDay = 5;
    prog.TodayYear = 2005;
    prog.SelectedMonth = 10;
    // The seed is fixed because some tests run SetUp again and compare the resulting files byte
    // for byte.
    league::SeedRandom(7);
    teams::LoadTeam(visitors, 1);
    teams::LoadTeam(home, 2);
    for (int side = 1; side <= 2; ++side) {
      int k = 0;
      for (int slot = 1; slot <= 50; ++slot) {
        const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
        if (p.TeamCode != prog.GameTeam[side]) continue;
        if (p.PositionFlags[5] == 1 && goalie[side] == 0) goalie[side] = slot;
        // k is raised before it is used, so skaters sit at 1 to 5 and element 0 stays 0.
        if (p.PositionFlags[5] != 1 && k < 5) skater(side, ++k) = slot;
      }
    }
    PlayGame();
  }

  league::StatLine& Line(int side, int slot) { return teams::Slots().GamePlayers(side, slot).SeasonStats[3]; }

  // An assist of 0 means an unassisted goal.
  void Goal(int side, int scorer, int assist, int period) {
    auto& g = engine::Game();
    g.Goals[side] += 1;
    g.PeriodGoals(side, period) += 1;
    // The total was raised first, so it is this goal's own number: the home side's third scorer
    // goes to element 3.
    engine::Game().GoalScorers(side, g.Goals[side]) = scorer;
    // The engine credits each event to the game line and the season line.
    for (int set : {2, 3}) {
      auto& players = teams::Slots().GamePlayers;
      players(side, scorer).SeasonStats[set].Goals += 1;
      players(side, scorer).SeasonStats[set].ShotsOnGoal += 1;
      if (assist) players(side, assist).SeasonStats[set].Assists += 1;
      // 3 - side is the opposing side: 2 for side 1, 1 for side 2.
      players(3 - side, goalie[3 - side]).SeasonStats[set].GoalsAgainst += 1;
    }
    league::Teams().LeagueTeams[league::Program().GameTeam[side]].GoalsFiveOnFive[3] += 1;
  }

  // Home wins 3-2 in regulation; one home penalty of 2 minutes.
  void PlayGame() {
    engine::ResetGameState();
    auto& g = engine::Game();
    g.Period = 3;
    g.ClockSeconds = 0;
    g.GameOver = "Y";
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 50; ++slot) {
        const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
        if (p.TeamCode != league::Program().GameTeam[side]) continue;
        Line(side, slot) = league::StatLine{};
        // The starting goalie gets the full 60 minutes, other goalies none, and a skater in slot 7
        // gets 907 seconds.
        g.TimeOnIce(side, slot) = p.PositionFlags[5] == 1 ? (slot == goalie[side] ? 3600 : 0) : 900 + slot;
        // Goalies without ice time get no game played, which leaves the starter as the only goalie
        // used.
        if (g.TimeOnIce(side, slot) > 0) Line(side, slot).GamesPlayed = 1;
      }
      g.GoalieSlot[side] = goalie[side];
      g.GoaliesUsed[side] = 1;
      g.GoalieSlots(side, 1) = goalie[side];
      engine::Game().StartingGoalie[side] = goalie[side];
      g.ShotsOnGoal[side] = 25 + side;
      g.FaceoffsWon[side] = 20 + side;
      g.ScoringChances[side] = 8;
      // Integer division: 26 visitor shots give 8 a period, 27 home shots give 9.
      for (int k = 1; k <= 3; ++k) g.PeriodShots(side, k) = (25 + side) / 3;
    }
    // The order decides the winner: the score runs 1-0, 1-1, 1-2, 2-2, 2-3, so the home side's
    // third goal, one past the visitors' two, belongs to skater(2, 1).
    Goal(1, skater(1, 1), skater(1, 2), 1);
    Goal(2, skater(2, 1), 0, 1);
    Goal(2, skater(2, 2), skater(2, 1), 2);
    Goal(1, skater(1, 1), 0, 3);
    Goal(2, skater(2, 1), skater(2, 3), 3);
    Line(1, goalie[1]).Saves = 24;
    Line(2, goalie[2]).Saves = 23;
    g.GoalieWinSlot = goalie[2];
    g.GoalieLossSlot = goalie[1];
    g.PenaltyMinutes[2] = 2;
    Line(2, skater(2, 4)).PenaltyMinutes = 2;
    g.GamePenaltyCount(2, skater(2, 4)) = 1;
    // The home penalty gives the visitors their one power play; it is left without a goal, and a
    // test that needs one sets it.
    g.PowerPlayChances[1] = 1;
    g.ScoringSummaryLines = {" 1 05:00 EV PMG goal", " 1 10:00 EV EAS goal"};
    g.ScoringSummaryCount = 2;
    g.PenaltySummaryLines = {"", " 2 04:00 EAS tripping"};
    g.PenaltySummaryCount = 1;
    g.ScoringPlayText = {{}, {1, "15:00", "PMG", "EV", "GOAL", "scores", "1-0"}};
    g.PlayCount = 1;
    engine::ShownGame().PbpTextLines = {"first line", "second line"};
    engine::ShownGame().BoxTeamWord = 2;
  }
};

}  // namespace posting_test
