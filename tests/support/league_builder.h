// Builds a small league in the test's league folder through the real record
// layer: rules, teams, players with plausible ratings and real-life
// statistics, a schedule, and the era figures in memory. Everything drawn
// comes from the builder's own seeded generator (never the program's dice),
// so a builder with the same seed builds the same league. Names are made up.
//
//   LeagueBuilder b(2005);
//   int a = b.AddTeam("Port Merrow"), c = b.AddTeam("Eastmarch");
//   b.AddRoster(a); b.AddRoster(c);
//   b.AddSeason(82);
//   b.Write();  // files written, then LoadTeams, LoadRules, LoadSchedule
#pragma once

#include <random>
#include <string>
#include <vector>

#include "league/era_file.h"
#include "league/player_record.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "tools/leaguebuilder/season_figures.h"

namespace testing_support {

using Position = tools::Position;

// How many players of each position AddRoster makes.
struct RosterShape {
  int LeftWings = 4, Centers = 4, RightWings = 4, Defense = 7, Goalies = 2;
};

class LeagueBuilder {
 public:
  // Needs the program state reset and LeagueFolder set (ProgramTest does).
  // Loads the default rules and fills the era table in memory with the
  // figures of an 82-game season for every year.
  explicit LeagueBuilder(int seasonYear = 2005, unsigned seed = 1);

  int SeasonYear() const { return seasonYear_; }
  league::EraRecord& Era(int year) { return league::EraTable().Era[year]; }
  league::RulesRecord& Rules() { return league::Rules(); }

  // A team in use in the next free slot (or slot `number`), kind "P". The
  // abbreviation defaults to the first three letters of the city.
  int AddTeam(const std::string& city, const std::string& nickname = "", const std::string& abbrev = "",
              int number = 0);
  league::TeamRecord& Team(int number) { return league::Teams().LeagueTeams[number]; }

  // A player with the next player number and TeamCode `team` (a team
  // number, or a code such as team + 1000), listed on the team's roster when
  // `listed`, the code is a team number and a roster entry is free.
  league::PlayerRecord& AddPlayer(int team, Position position, bool listed = true);
  league::PlayerRecord& Player(int playerNumber);
  int PlayerCount() const { return static_cast<int>(players_.size()); }
  void AddRoster(int team, RosterShape shape = {});

  // A game on a calendar date.
  league::GameRecord& AddGame(int visitors, int home, int calendarMonth, int day, char status = 'U');
  // Every team in use plays `gamesPerTeam` games, one round a day from the
  // first date on, pairs rotating; the first `played` rounds are marked
  // played ("P").
  void AddSeason(int gamesPerTeam, int calendarMonth = 10, int day = 5, int playedRounds = 0);

  // Writes the rules, the teams, the players and the schedule, then loads
  // the teams, rules and schedule as the program does at start-up.
  void Write();

 private:
  int Draw(int lo, int hi);
  std::string MadeUpName(bool first);

  int seasonYear_;
  std::mt19937 rng_;
  std::vector<league::PlayerRecord> players_;  // player n at n - 1
  int gameCount_ = 0;
};

}  // namespace testing_support
