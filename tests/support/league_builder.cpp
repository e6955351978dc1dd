/*
 * Fills a made-up league in the shared team, rule and schedule tables and writes it out as league
 * files. Teams come first, since listed players go onto a team's roster and AddSeason pairs the
 * teams in use. Players stay in the builder's own list until Write saves them with the tables. The
 * random values come from one seeded generator.
 */
#include "support/league_builder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "league/program_state.h"
#include "league/record_file.h"

namespace testing_support {

namespace {

// Index 0 is filler so that months count from 1; February has 28 days in every year.
constexpr std::array<int, 13> kMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Expects a month from 1 to 12. January 31 becomes February 1 and December 31 becomes January 1,
// with no year carried.
void NextDay(int& month, int& day) {
  if (++day > kMonthDays[static_cast<std::size_t>(month)]) {
    day = 1;
    month = month == 12 ? 1 : month + 1;
  }
}

}  // namespace

// Every era year gets the same averages, so a test's figures do not depend on which era it picks.
// With one standard library, the same seed and the same order of calls repeat the same draws.
LeagueBuilder::LeagueBuilder(int seasonYear, unsigned seed) : seasonYear_(seasonYear), rng_(seed) {
  league::LoadRules();
  for (int y = league::FirstEraYear; y <= league::LastEraYear; ++y) {
    league::EraRecord& e = Era(y);
    e.GamesPro = 82;
    e.GoalsPerGamePro = 2.9;
    e.AssistsPerGoalPro = 1.7;
    e.PimPerGamePro = 24;
    e.PowerPlayPctPro = 18;
    e.SavePctPro = 90.5;
    e.GamesCollege = 35;
    e.GoalsPerGameCollege = 3.2;
    e.AssistsPerGoalCollege = 1.6;
    e.PimPerGameCollege = 18;
    e.SavePctCollege = 89.5;
    e.FightsPerGame = 0.4;
  }
}

// Both bounds can be drawn, and lo must not exceed hi. Each call moves the shared generator on, so
// an added draw changes the values that follow it for a given seed.
int LeagueBuilder::Draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

std::string LeagueBuilder::MadeUpName(bool first) {
  static const char* const kStarts[] = {"Bra", "Kel", "Vor", "Tam", "Os", "Ril",
                                        "Dun", "Hal", "Mer", "Sto", "Al", "Quin"};
  static const char* const kMiddles[] = {"an", "ek", "o", "is", "ar", "ul", "en", "im"};
  static const char* const kEnds[] = {"", "d", "sk", "n", "vik", "ley", "strom", "ow", "er", "at"};
  // The upper bounds in these draws are the last indexes of the three tables and must change with
  // them. "Kel" and "an" make the first name "Kelan"; a last name draws an ending too, which may
  // be empty.
  std::string name = kStarts[Draw(0, 11)];
  name += kMiddles[Draw(0, 7)];
  if (!first) name += kEnds[Draw(0, 9)];
  return name;
}

int LeagueBuilder::AddTeam(const std::string& city, const std::string& nickname, const std::string& abbrev,
                           int number) {
  auto& teams = league::Teams();
  // Zero asks for the first slot not in use. With all slots taken the loop stops at MaxTeams + 1,
  // which the check below turns into an exception. A number given by the caller replaces the team
  // already there, its roster included.
  if (number == 0)
    for (number = 1; number <= league::MaxTeams && teams.LeagueTeams[number].InUse == 1; ++number) {
    }
  if (!league::IsTeamNumber(number)) throw std::out_of_range("no free team slot");
  league::TeamRecord& t = teams.LeagueTeams[number];
  t = league::TeamRecord{};
  t.InUse = 1;
  t.City = city;
  t.Nickname = nickname.empty() ? city + " Club" : nickname;
  t.Abbrev = abbrev.empty() ? city.substr(0, 3) : abbrev;
  t.SeasonYear = static_cast<league::Integer>(seasonYear_);
  t.Kind = "P";
  t.HomeForeColor = 0xFFFFFF;
  t.HomeBackColor = 0x802010;
  t.ArenaName = city + " Arena";
  t.TeamStrength = 5;
  return number;
}

league::PlayerRecord& LeagueBuilder::Player(int playerNumber) {
  // Player numbers start at 1 and the list at 0; at() throws for a number outside the list.
  return players_.at(static_cast<std::size_t>(playerNumber - 1));
}

// The new player's number is the list's size after adding, so the first is 1. With listed false,
// or a team code that is no team number, the player joins no roster.
league::PlayerRecord& LeagueBuilder::AddPlayer(int team, Position position, bool listed) {
  league::PlayerRecord& p = players_.emplace_back();
  const int number = static_cast<int>(players_.size());
  p.PlayerNumber = static_cast<league::Integer>(number);
  p.TeamCode = static_cast<league::Integer>(team);
  p.FirstName = MadeUpName(true);
  p.LastName = MadeUpName(false);
  p.ShortName = p.LastName.str();
  p.SeasonYear = static_cast<league::Integer>(seasonYear_);
  p.Age = static_cast<league::Byte>(Draw(19, 36));
  p.PlayerKind = "P";
  p.StartMonth = 1;
  p.StartDay = 1;
  p.EndMonth = 12;
  p.EndDay = 31;
  p.HeightFeet = 6;
  p.HeightInches = static_cast<league::Byte>(Draw(0, 4));
  p.Weight = static_cast<league::Integer>(Draw(175, 225));
  p.ShotAggressionOffensiveZone = p.ShotAggressionPenetrate = p.ShotAggressionDeflect = p.ShotAggressionRush = 3;
  p.PhotoFile = "NoPhoto.jpg";
  for (league::Byte* r :
       {&p.PassingRating, &p.ScoringInsideRating, &p.ScoringOutsideRating, &p.SkatingRating, &p.PenaltyShotRating,
        &p.ShotBlockingRating, &p.HittingRating, &p.TakeawayRating, &p.PenaltyKillRating, &p.FaceoffRating})
    *r = static_cast<league::Byte>(Draw(3, 9));
  p.SportsmanshipRating = static_cast<league::Byte>(Draw(4, 10));
  p.DurabilityRating = static_cast<league::Byte>(Draw(6, 10));

  league::StatLine& real = p.SeasonStats[1];
  tools::SetPositionFlag(p, position);
  if (position == Position::Goalie) {
    p.GoalieRating = static_cast<league::Byte>(Draw(60, 95));
    real.GamesPlayed = static_cast<league::Byte>(Draw(15, 65));
    // In seconds at 58 minutes a game, so 50 games give 174,000.
    real.TimeOnIce = real.GamesPlayed * 58 * 60;
    real.Wins = static_cast<league::Byte>(real.GamesPlayed / 2);
    real.Losses = static_cast<league::Byte>(real.GamesPlayed - real.Wins);
    // Multiplied before dividing to keep the tenths: 50 games with a draw of 27 give 135 goals,
    // 2.7 a game. Nine saves per goal then make 1,215 saves, a save percentage of 90.
    real.GoalsAgainst = static_cast<league::Integer>(real.GamesPlayed * Draw(22, 32) / 10);
    real.Saves = static_cast<league::Integer>(real.GoalsAgainst * 9);
  } else {
    const bool defence = position == Position::Defense;
    p.OffenseRating = static_cast<league::Byte>(Draw(defence ? 35 : 45, defence ? 70 : 90));
    p.DefenseRating = static_cast<league::Byte>(Draw(defence ? 50 : 30, defence ? 90 : 70));
    real.GamesPlayed = static_cast<league::Byte>(Draw(55, 82));
    real.Goals = static_cast<league::Byte>(Draw(defence ? 1 : 5, defence ? 15 : 40));
    real.Assists = static_cast<league::Integer>(Draw(defence ? 5 : 8, defence ? 45 : 55));
    real.PenaltyMinutes = static_cast<league::Integer>(Draw(6, 110));
    // Seven to twelve shots per goal plus at least 10 more, so shots exceed goals: 20 goals with
    // draws of 100 and 15 give 215.
    real.ShotsOnGoal = static_cast<league::Integer>(real.Goals * Draw(70, 120) / 10 + Draw(10, 40));
    real.Hits = static_cast<league::Integer>(Draw(10, 200));
    real.PlusMinus = static_cast<league::Integer>(Draw(-15, 20));
    const int minutes = Draw(defence ? 16 : 11, defence ? 25 : 21);
    real.TimeOnIce = real.GamesPlayed * minutes * 60;
    // Power play and short-handed time add up to at most 350 seconds a game, below the 660 seconds
    // of the shortest ice time drawn above, so both fit in the total.
    real.PowerPlayTimeOnIce = real.GamesPlayed * Draw(0, 200);
    real.ShortHandedTimeOnIce = real.GamesPlayed * Draw(0, 150);
    real.FaceoffsWon = static_cast<league::Integer>(position == Position::Center ? Draw(300, 900) : Draw(0, 30));
    real.FaceoffsLost = static_cast<league::Integer>(real.FaceoffsWon * Draw(8, 12) / 10);
    p.Fights[1] = static_cast<league::Byte>(Draw(0, 6));
  }
  p.Salary = Draw(500, 8000);

  if (listed && league::IsTeamNumber(team)) {
    auto& roster = Team(team).RosterPlayers;
    // Takes the first empty slot; when all 50 are filled the player exists without a place on the
    // roster.
    for (int i = 1; i <= 50; ++i)
      if (roster[i] == 0) {
        roster[i] = static_cast<league::Integer>(number);
        break;
      }
  }
  return p;
}

void LeagueBuilder::AddRoster(int team, RosterShape shape) {
  for (int k = 0; k < shape.LeftWings; ++k) AddPlayer(team, Position::LeftWing);
  for (int k = 0; k < shape.Centers; ++k) AddPlayer(team, Position::Center);
  for (int k = 0; k < shape.RightWings; ++k) AddPlayer(team, Position::RightWing);
  for (int k = 0; k < shape.Defense; ++k) AddPlayer(team, Position::Defense);
  for (int k = 0; k < shape.Goalies; ++k) AddPlayer(team, Position::Goalie);
}

league::GameRecord& LeagueBuilder::AddGame(int visitors, int home, int calendarMonth, int day, char status) {
  league::ScheduleState& s = league::ScheduleTables();
  if (gameCount_ >= league::MaxGames) throw std::out_of_range("schedule full");
  // The count doubles as the newest game's record number, and ScheduleCount below is kept equal to
  // it.
  league::GameRecord& g = s.Schedule[++gameCount_];
  g = league::GameRecord{};
  g.Team[1] = static_cast<league::Integer>(visitors);
  g.Team[2] = static_cast<league::Integer>(home);
  g.Month = static_cast<league::Byte>(calendarMonth);
  g.Day = static_cast<league::Byte>(day);
  g.Year = static_cast<league::Integer>(seasonYear_);
  g.Status = std::string(1, status);
  g.SideControl[1] = "C";
  g.SideControl[2] = "C";
  g.PlayoffFlag = "N";
  g.GameKind = "L";
  s.ScheduleCount = static_cast<league::Integer>(gameCount_);
  return g;
}

// Each round takes one day. With an odd number of teams one sits out each round, so three teams
// over three rounds play two games each. Rounds below playedRounds are only marked 'P'; no scores
// or standings are filled in.
void LeagueBuilder::AddSeason(int gamesPerTeam, int calendarMonth, int day, int playedRounds) {
  std::vector<int> teams;
  for (int n = 1; n <= league::MaxTeams; ++n)
    if (league::Teams().LeagueTeams[n].InUse == 1) teams.push_back(n);
  if (teams.size() < 2) return;
  if (teams.size() % 2 == 1) teams.push_back(0);  // a bye
  const std::size_t count = teams.size();
  int month = calendarMonth;
  for (int round = 0; round < gamesPerTeam; ++round) {
    // Circle method: the first team stays, the others turn one place a round.
    for (std::size_t k = 0; k < count / 2; ++k) {
      int a = teams[k], b = teams[count - 1 - k];
      if (a == 0 || b == 0) continue;
      // Odd rounds swap visitors and home. Teams 1 to 4 play 1-4 and 2-3, then 3-1 and 2-4. A
      // pairing returns after count - 1 rounds, an odd number, so it comes back with the sides
      // reversed.
      if (round % 2 == 1) std::swap(a, b);
      AddGame(a, b, month, day, round < playedRounds ? 'P' : 'U');
    }
    std::rotate(teams.begin() + 1, teams.end() - 1, teams.end());
    NextDay(month, day);
  }
}

// Loads teams, rules and schedule again after saving, so that memory holds what the files give.
// The league folder must be set before this is called.
void LeagueBuilder::Write() {
  league::SaveTeams();
  {
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    for (const league::PlayerRecord& p : players_) file.Put(p.PlayerNumber, p);
  }
  league::SaveRules();
  league::Program().SeasonYear = seasonYear_;
  const std::string schedule = league::SafeScheduleFileName(league::Rules().ScheduleFileName.str());
  league::SaveSchedule(schedule);
  league::LoadTeams();
  league::LoadRules();
  league::ScheduleTables().ScheduleCount = 0;
  league::LoadSchedule(schedule);
}

}  // namespace testing_support
