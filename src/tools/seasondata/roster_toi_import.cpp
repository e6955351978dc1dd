#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kFields = 17;
constexpr std::size_t kMostRows = 2000;

struct Row {
  std::string Team, Name, Key;
  league::Long TimeOnIce = 0, PenaltyKill = 0;
};

}  // namespace

CommandResult ImportRosterTimeOnIce(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const std::string file = SeasonExportName(t.SeasonYear(), "Toi.csv");
  ExportFieldReader in(leagueFolder / file);
  std::vector<Row> rows;
  while (!in.AtEnd()) {
    Row r;
    r.Team = league::UpperCase(in.Text());
    r.Name = league::Trim(in.Text());
    r.Key = league::UpperCase(r.Name);
    const std::string position = in.Text();
    if (r.Team.empty()) {
      in.Skip(kFields - 3);
      continue;
    }
    if (position == "G") {
      in.Skip(kFields - 3);  // a goalie keeps no times
    } else {
      r.TimeOnIce = MinutesToSeconds(in.Decimal());
      in.Text();
      r.PenaltyKill = MinutesToSeconds(in.Decimal());
      in.Skip(kFields - 6);
    }
    CheckRowRoom(rows.size(), kMostRows, file);
    rows.push_back(r);
  }
  // The players on a roster of their own team in use.
  std::vector<bool> rostered(t.Players.size(), false);
  for (int team = 1; team <= league::MaxTeams; ++team) {
    if (t.TeamAbbreviation(team).empty()) continue;
    for (int slot = 1; slot <= 50; ++slot) {
      const int n = t.Teams[team].RosterPlayers[slot];
      if (n >= 1 && n <= t.PlayerCount() && t.Players[n].TeamCode == team) rostered[n] = true;
    }
  }
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  // Rows in order, so the last row of a player stands; a row goes to the one
  // rostered player of its name on its team.
  const std::vector<std::string> keys = PlayerFullNames(t.Players, true);
  for (const Row& r : rows) {
    const std::vector<int> matched = PlayersOfNameKey(
        keys, r.Key, [&](int n) { return rostered[n] && t.TeamAbbreviation(t.Players[n].TeamCode) == r.Team; });
    if (matched.size() > 1) result.ReportLines.push_back("Namesakes: " + r.Team + " " + r.Name);
    if (matched.size() != 1) continue;
    league::StatLine& s = t.Players[matched.front()].SeasonStats[league::StatSetReal];
    s.TimeOnIce = r.TimeOnIce;
    s.ShortHandedTimeOnIce = r.PenaltyKill;
  }
  SavePlayers(t);
  if (!result.ReportLines.empty()) result.ReportLines.insert(result.ReportLines.begin(), {"Namesakes Not Changed", ""});
  result.Message = "Import Complete, " + NumberText(static_cast<long>(rows.size())) + " Players!";
  return result;
}

}  // namespace tools
