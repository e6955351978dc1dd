#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kFields = 7;

}  // namespace

CommandResult ImportPenalties(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  for (int n = 1; n <= t.PlayerCount(); ++n) {
    league::PlayerRecord& p = t.Players[n];
    p.MinorPenaltiesReal = p.MajorPenaltiesReal = p.MisconductsReal = p.GameMisconductsReal = p.MatchPenaltiesReal = 0;
  }
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  const std::vector<std::string> keys = PlayerFullNames(t.Players, true);
  ExportFieldReader in(leagueFolder / SeasonExportName(t.SeasonYear(), "Penalties.csv"));
  in.Skip(kFields);
  while (!in.AtEnd()) {
    const std::string name = in.Text();
    const std::string teamField = in.Text();
    league::Byte counts[5];
    for (league::Byte& c : counts) c = static_cast<league::Byte>(in.Whole(0, ByteMax));
    // A totals line of a player of two teams carries a longer code.
    if (teamField.size() > 3) continue;
    const std::string team = OutsideTeamCode(teamField, TeamCodeRows::FirstTen);
    // Some team in use carries the code, a blank one included.
    bool known = false;
    for (int n = 1; n <= league::MaxTeams && !known; ++n)
      known = t.Teams[n].InUse == 1 && league::UpperCase(league::Trim(t.Teams[n].Abbrev.view())) == team;
    if (!known) throw CommandStop("Bad Import TempAbbrev$:" + team + "  " + name);
    // Every record of the name whose team carries the line's abbreviation
    // takes the line's counts: teams sharing one all match, in use or not.
    for (int n : PlayersOfNameKey(keys, league::UpperCase(name), [&](int k) {
           const int code = t.Players[k].TeamCode;
           return league::IsTeamNumber(code) && league::UpperCase(league::Trim(t.Teams[code].Abbrev.view())) == team;
         })) {
      league::PlayerRecord& p = t.Players[n];
      p.PenaltyMarker = league::PlayerMarker::PenaltyMarker;
      p.MinorPenaltiesReal = counts[0];
      p.MajorPenaltiesReal = counts[1];
      p.MisconductsReal = counts[2];
      p.GameMisconductsReal = counts[3];
      p.MatchPenaltiesReal = counts[4];
    }
  }
  result.ReportLines = {"Guys Missing Penalty Breakdowns", ""};
  for (int n = 1; n <= t.PlayerCount(); ++n) {
    const league::PlayerRecord& p = t.Players[n];
    const int pim = p.SeasonStats[league::StatSetReal].PenaltyMinutes;
    if (!league::IsTeamNumber(p.TeamCode) || pim <= 0 || p.MinorPenaltiesReal != 0 || p.MajorPenaltiesReal != 0)
      continue;
    result.ReportLines.push_back(t.Teams[p.TeamCode].City.str() + "  " + PlayerName(p) + "  PIM:" + NumberText(pim));
  }
  SavePlayers(t);
  result.Message = "DONE";
  return result;
}

}  // namespace tools
