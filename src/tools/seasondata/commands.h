// The season-data tool's commands, each a procedure over a league folder and
// the season's exports in it (bare names inside the folder). A command checks
// its export whole before it writes; a bad row stops it with its line
// (CommandStop) and leaves every file as it was.
#pragma once

#include <filesystem>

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
// roster from them. Players of no team in use are reported.
CommandResult ImportOutsideExports(const std::filesystem::path& leagueFolder);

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
// Team 1's replay record holds 82 games, or every team in use a real record
// of 82 games.
bool AlreadyOn82Games(const LeagueTables& t);
// The salary (thousands) from the player's scaled real figures and the era
// table; may set SeasonYear to 2009 for a year the table does not fill.
league::Long SalaryOf(league::PlayerRecord& p);

// Blends the ratings of this season's players of enough games with their
// ratings in last season's folder ("QV<year - 1>" beside the league folder)
// and lists the players left alone in "Player Not Changed.txt".
CommandResult AdjustNewSeason(const std::filesystem::path& leagueFolder);
// One matched pair of the adjustment: positions, ratings, enforcer flag.
void BlendWithLastSeason(league::PlayerRecord& p, const league::PlayerRecord& last);
// Every free agent's penalty breakdown summed over his partial records on
// the league's teams.
CommandResult TotalFreeAgentPenalties(const std::filesystem::path& leagueFolder);

// The dampener's step for one record's real figures (age and positions of
// the player); false when the record is not dampened.
bool DampenRecord(league::PlayerRecord& p);

}  // namespace tools
