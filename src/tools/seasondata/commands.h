// The season-data tool's commands, each a procedure over a league folder and
// the season's exports in it (bare names inside the folder). A command checks
// its export whole before it writes; a bad row stops it with its line
// (CommandStop) and leaves every file as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/seasondata/conventions.h"

namespace tools {

// Real statistics and positions of the league's skaters from
// "QV<year>Skaters.txt"; reports the skaters no row is found for.
CommandResult CorrectSkaters(const std::filesystem::path& leagueFolder);
// Goalie figures from "QV<year>Goalies.txt".
CommandResult CorrectGoalies(const std::filesystem::path& leagueFolder);

// Total and penalty-kill times of the teams' rostered players from
// "QV<year>Toi.csv" (the rosters as the teams file lists them; no team is
// loaded).
CommandResult ImportRosterTimeOnIce(const std::filesystem::path& leagueFolder);
// Total, power-play and penalty-kill times of any player from
// "QV<year>toi.csv", matched by initial, last name and games played.
CommandResult ImportTimeOnIce(const std::filesystem::path& leagueFolder);
// Total time on ice from "QV<year>Skaters.csv".
CommandResult CorrectTimeOnIce(const std::filesystem::path& leagueFolder);
// Uniform numbers from "QV<year>Numbers.csv", kept from then on.
CommandResult ImportUniformNumbers(const std::filesystem::path& leagueFolder);
// Evens out the real figures of young low-scoring forwards who played many
// minutes in few games.
CommandResult DampenTimeOnIce(const std::filesystem::path& leagueFolder);
// Replaces the league's players with those of "QV<year>Skaters.csv" and
// their goalie figures from "QV<year>Goalies.csv", and rebuilds every
// roster from them. Players of no team in use are reported; a traded
// player's season total ("TOT") is a player of no team, not reported.
// progress is told each player read: his number and name.
CommandResult ImportOutsideExports(const std::filesystem::path& leagueFolder,
                                   const std::function<void(const std::string&)>& progress = {});

// Ages from "QV<year>Skaters.txt" and "QV<year>Goalies.txt" (the goalie
// rows last), by first and last name.
CommandResult ImportAges(const std::filesystem::path& leagueFolder);
// Heights and weights from "QV<year>Height.csv", by the exact name.
CommandResult ImportHeightsAndWeights(const std::filesystem::path& leagueFolder);
// Real fight counts from "QV<year>Fights.csv" for the player of that name on
// that team; every other player ends with none. Reports the rows that set no
// player.
CommandResult ImportFights(const std::filesystem::path& leagueFolder);

// Scales the real statistics of every player and the real record of every
// team to an 82-game season and sets the salaries afresh. A league already
// on 82 games ("Already Done!") is left as it is.
CommandResult ScaleTo82Games(const std::filesystem::path& leagueFolder);
// Team 1's replay record holds 82 games, or the league holds the mark the
// scaling leaves (ScaledTo82Games).
bool AlreadyOn82Games(const LeagueTables& t);
// The salary (thousands) from the player's scaled real figures and the era
// table; may set SeasonYear to 2009 for a year the table does not fill.
league::Long SalaryOf(league::PlayerRecord& p);

// Blends the ratings of this season's players of enough games with their
// ratings in last season's folder ("QV<year - 1>" beside the season folder)
// and lists the players left alone in "Player Not Changed.txt". The year is
// the given one, else that of the folder's team 1. The report's team words
// are the held teams' abbreviations (entry n of team n, all three
// characters) when given, else those of the folder's teams.
CommandResult AdjustNewSeason(const std::filesystem::path& seasonFolder, std::optional<int> year = std::nullopt,
                              const std::vector<std::string>& heldAbbreviations = {});
// One matched pair of the adjustment: positions, ratings, enforcer flag.
void BlendWithLastSeason(league::PlayerRecord& p, const league::PlayerRecord& last);
// Every free agent's penalty breakdown summed over his partial records on
// the league's teams.
CommandResult TotalFreeAgentPenalties(const std::filesystem::path& leagueFolder);

// Appends one free agent for each player listed on several teams, with his
// real figures summed and his ratings weighted by games.
CommandResult CombineFreeAgents(const std::filesystem::path& leagueFolder);
// Builds the projection league "QV2020Projection" in the data root's seasons
// folder from the three combined seasons before it (2017 to 2019):
// last season's players with games, a year older, their ratings and key
// figures blended with the two seasons before and stretched to 50 games,
// on their teams' rosters. Every season is read and checked before the
// projection's teams, players and game plans are written (without last
// season's teams file it has no teams); a player beyond a full roster is
// written as a free agent and reported.
CommandResult CreateProjectionStarter();
// The projection folder in the data root's seasons folder.
std::filesystem::path ProjectionFolder();
// One player of last season projected: the earlier seasons' records of the
// same names and fitting ages blended in (entry 0 of each unused).
void ProjectPlayer(league::PlayerRecord& p, const std::vector<league::PlayerRecord>& twoBack,
                   const std::vector<league::PlayerRecord>& threeBack, int year);
// Projected games and rating of last season's goalies from the three
// combined seasons ("QV<year>-Combined" beside the league folder).
CommandResult ProjectGoalies(const std::filesystem::path& leagueFolder);
// The report's columns: games ("19.9" gives 0, 20 to 40 give 40) in 3
// characters, the rating in 6.
std::string ProjectedGamesText(double g);
std::string ProjectedRatingText(double r);

// Real penalty breakdowns from "QV<year>Penalties.csv"; reports the team
// players with penalty minutes but no minor or major penalty.
CommandResult ImportPenalties(const std::filesystem::path& leagueFolder);

// Replaces the active league's schedule with the season's games from
// "<year> Schedule.txt" ("1976W ..." for 1975 to 1979, ".csv" for 2012) in
// the fixed schedules folder; teams are found by name among numbers 1 to
// 100. A game whose date or team is not found stops it.
CommandResult ImportSchedule(const std::filesystem::path& leagueFolder);
// The fixed folder of the seasons' schedules, shared by every league:
// "Zareze Schedules" in the data root.
std::filesystem::path ScheduleSourceFolder();
// Replaces the active league's schedule with the projection season's games
// of "QV2011Schedule.csv" (visitors, home, month/day/year).
CommandResult ImportProjectionSchedule(const std::filesystem::path& leagueFolder);
enum class ScheduleLayout { A, B, C };
std::string ScheduleImportName(int seasonYear);
ScheduleLayout ScheduleLayoutOf(int seasonYear);
// Full franchise names to the short names the league's cities use.
std::string FranchiseShortName(const std::string& name);
// Month and day of a date text ("Oct 9", "1975-10-09"); false when either
// is missing.
bool ScheduleDate(const std::string& date, int& month, int& day);

// Replaces the league's players with the college players of
// "QV2009College.csv" and rebuilds the rosters of the teams in use.
// progress is told from the 101st row on, for each row kept: the last
// names (15 characters each) of that row and the two before it, 20 blanks
// apart.
CommandResult ImportCollegePlayers(const std::filesystem::path& leagueFolder,
                                   const std::function<void(const std::string&)>& progress = {});

// Hits, blocks, missed shots, giveaways, takeaways and faceoffs from
// "QV<year>VevudaSkatersAdvanced.csv", by name and real games played. The
// year is the given one (team 1's as the open league holds it), else that
// of the folder's team 1.
CommandResult ImportSpecialStats(const std::filesystem::path& leagueFolder, std::optional<int> year = std::nullopt);

// Lists the rostered players of every team in use whose positions or
// special-team places do not fit their real figures; a wing listed at centre
// with almost no faceoffs loses the centre listing. Every team in use is
// loaded into team slot 1 and saved back.
CommandResult CheckUpLineups(const std::filesystem::path& leagueFolder);
// One player's figures for the check-up.
struct CheckUpFacts {
  std::string Name;
  bool LeftWing = false, Centre = false, RightWing = false;
  double FaceoffsTaken = 0, RealMinutes = 0;
  long PowerPlaySeconds = 0, PenaltyKillSeconds = 0;
  int PowerPlayGoals = 0;
  bool PowerPlayUnit1 = false, PowerPlayUnit2 = false, PenaltyKillUnit1 = false, PenaltyKillUnit2 = false;
};
// The check-up's lines for one player; clearCentre when his centre flag is
// to go.
std::vector<std::string> CheckUpFindings(const CheckUpFacts& f, bool& clearCentre);

// Special-team times, shifts, hits, blocks, missed shots, giveaways,
// takeaways, faceoffs and penalty shots of the rostered skaters of teams 1 to
// 200 from "QV1998SkatersB.csv" in the program folder; the skaters no row is
// found for go to the printer.
inline constexpr const char* ExtraStatsFileName = "QV1998SkatersB.csv";
CommandResult ImportExtraStats(const std::filesystem::path& leagueFolder);

// Replaces the league's players with those of the 2008-09 season file in
// the program folder and rebuilds every roster from them.
inline constexpr const char* SeasonFileName = "2008-09 NHLb.csv";
CommandResult ImportSeasonFile(const std::filesystem::path& leagueFolder);

// The dampener's step for one record's real figures (age and positions of
// the player); false when the record is not dampened.
bool DampenRecord(league::PlayerRecord& p);

}  // namespace tools
