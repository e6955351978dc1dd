/*
 * Overwrites players' real time on ice from a season export, matching each row by team
 * abbreviation and exact full name, and saves the players once at the end.
 */
#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kFields = 20;
constexpr int kTimeColumn = 19;
constexpr std::size_t kMostRows = 2000;

struct Row {
  std::string Team, Name;
  league::Long TimeOnIce = 0;
};

}  // namespace

CommandResult CorrectTimeOnIce(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const std::string file = SeasonExportName(t.SeasonYear(), "Skaters.csv");
  ExportFieldReader in(leagueFolder / file);
  std::vector<Row> rows;
  while (!in.AtEnd()) {
    Row r;
    r.Team = league::UpperCase(league::Trim(in.Text()));
    r.Name = league::Trim(in.Text());
    // Every field up to column 20 is consumed, though only column 19 is kept, so that the next row
    // starts at its team.
    for (int column = 3; column <= kFields; ++column) {
      const std::string field = in.Text();
      if (column == kTimeColumn) r.TimeOnIce = MinutesToSeconds(LeadingNumber(field));
    }
    CheckRowRoom(rows.size(), kMostRows, file);
    rows.push_back(r);
  }
  for (int n = 1; n <= t.PlayerCount(); ++n) {
    league::PlayerRecord& p = t.Players[n];
    const std::string abbrev = t.TeamAbbreviation(p.TeamCode);
    if (abbrev.empty()) continue;
    const std::string key = PlayerName(p);
    // The search does not stop at a match, so the last matching row stands. Names compare with
    // case, unlike the team.
    for (const Row& r : rows)
      if (r.Name == key && r.Team == abbrev) p.SeasonStats[league::StatSetReal].TimeOnIce = r.TimeOnIce;
  }
  SavePlayers(t);
  return {std::to_string(rows.size()), {}, {}};
}

}  // namespace tools
