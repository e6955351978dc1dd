/*
 * Rebuilds the league's whole player list from one season export in the program folder. Each row
 * becomes a new player record, numbered in file order, with its team found by abbreviation and its
 * figures stored in the real-season stat line. The list is handed over for the players and rosters
 * only after the last row is read, so a stop while reading leaves the league's players as they
 * were. Rows whose team is not found are still imported, and are listed in the report.
 */
#include <string>
#include <vector>

#include "league/program_state.h"
#include "tools/seasondata/commands.h"

namespace tools {

namespace {

// A row is 3 texts, 7 body and position fields and 30 figures, read strictly in column order.
// Adding or dropping a read below must change this count too.
constexpr int kFields = 40;

// The cast checks nothing itself, so lo and hi must be limits that fit the type of the field.
template <class T>
void Read(ExportFieldReader& in, T& field, long lo, long hi) {
  field = static_cast<T>(in.Whole(lo, hi));
}

}  // namespace

CommandResult ImportSeasonFile(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  // Entry 0 is a placeholder, which makes a player's index equal to his number.
  std::vector<league::PlayerRecord> players(1);
  ExportFieldReader in(league::ToPath(league::Program().ProgramFolder) / SeasonFileName);
  // The abbreviation of every team number, in use or not.
  std::vector<std::string> abbreviations(league::MaxTeams + 1);
  for (int n = 1; n <= league::MaxTeams; ++n)
    abbreviations[n] = league::UpperCase(league::Trim(t.Teams[n].Abbrev.view()));
  while (!in.AtEnd()) {
    const std::string first = in.Text();
    // Blank and heading rows have used one field already, so the other 39 are skipped to reach the
    // next row.
    if (first.empty() || first == "First") {
      in.Skip(kFields - 1);
      continue;
    }
    league::PlayerRecord p;
    p.PlayerNumber = static_cast<league::Integer>(players.size());
    p.FirstName = first;
    p.LastName = in.Text();
    const std::string team = in.Text();
    // The highest team number of that abbreviation; a row without one has
    // no team.
    const std::string code = league::UpperCase(team);
    // The test for an empty code keeps a blank team from matching a team number that has no
    // abbreviation.
    for (int n = 1; n <= league::MaxTeams; ++n)
      if (!code.empty() && abbreviations[n] == code) p.TeamCode = static_cast<league::Integer>(n);
    Read(in, p.HeightFeet, 0, ByteMax);
    Read(in, p.Weight, IntegerMin, IntegerMax);
    for (int f = 1; f <= 5; ++f) Read(in, p.PositionFlags[f], 0, ByteMax);
    league::StatLine& s = p.SeasonStats[league::StatSetReal];
    Read(in, s.GamesPlayed, 0, ByteMax);
    Read(in, s.Goals, 0, ByteMax);
    Read(in, s.Assists, IntegerMin, IntegerMax);
    Read(in, s.PlusMinus, IntegerMin, IntegerMax);
    Read(in, s.PenaltyMinutes, IntegerMin, IntegerMax);
    s.TimeOnIce = MinutesToSeconds(in.Decimal());
    Read(in, s.Shifts, IntegerMin, IntegerMax);
    s.PowerPlayTimeOnIce = MinutesToSeconds(in.Decimal());
    s.ShortHandedTimeOnIce = MinutesToSeconds(in.Decimal());
    Read(in, s.ShotsOnGoal, IntegerMin, IntegerMax);
    Read(in, s.PowerPlayGoals, 0, ByteMax);
    Read(in, s.ShortHandedGoals, 0, ByteMax);
    Read(in, s.FaceoffsWon, IntegerMin, IntegerMax);
    Read(in, s.FaceoffsLost, IntegerMin, IntegerMax);
    Read(in, s.MissedShots, IntegerMin, IntegerMax);
    Read(in, s.Giveaways, IntegerMin, IntegerMax);
    Read(in, s.PenaltyShotAttempts, 0, ByteMax);
    Read(in, s.PenaltyShotGoals, 0, ByteMax);
    Read(in, s.Hits, IntegerMin, IntegerMax);
    Read(in, s.BlockedShots, IntegerMin, IntegerMax);
    Read(in, s.Takeaways, IntegerMin, IntegerMax);
    Read(in, s.GoalsAgainst, IntegerMin, IntegerMax);
    Read(in, s.Wins, 0, ByteMax);
    Read(in, s.Losses, 0, ByteMax);
    Read(in, s.Ties, 0, ByteMax);
    Read(in, s.OvertimeLosses, 0, ByteMax);
    Read(in, s.Shutouts, 0, ByteMax);
    Read(in, s.Saves, IntegerMin, IntegerMax);
    Read(in, s.PenaltyShotsFaced, 0, ByteMax);
    Read(in, s.PenaltyShotGoalsAgainst, 0, ByteMax);
    p.ShortName = p.LastName.str();
    if (p.TeamCode == 0) result.ReportLines.push_back("Missing Team: " + league::Trim(team) + " - " + PlayerName(p));
    // The size counts the placeholder, so before the push it equals this player's number. A player
    // numbered exactly MaxPlayerNumber still fits; the next one stops the import.
    if (players.size() > static_cast<std::size_t>(league::MaxPlayerNumber))
      throw CommandStop("More than " + std::to_string(league::MaxPlayerNumber) + " players: nothing was changed.");
    players.push_back(p);
  }
  // The file is whole: the league's players give way to its players. A
  // player of no team joins no roster.
  // Each player's team is made the current team as he joins its roster:
  // the last player's stays.
  const int lastTeam = players.size() > 1 ? players.back().TeamCode : 0;
  ReplacePlayersAndRosters(t, std::move(players), false);
  if (league::IsTeamNumber(lastTeam)) league::Program().CurrentTeam = lastTeam;
  result.Message = NumberText(t.PlayerCount()) + " Zareze Guys!";
  if (!result.ReportLines.empty()) result.ReportLines.insert(result.ReportLines.begin(), {"Missing Teams", ""});
  return result;
}

}  // namespace tools
