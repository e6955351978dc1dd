/*
 * Sets players' uniform numbers from a season export, matching on team and full name without
 * regard to case. A name that fits several players of one team changes none of them and is
 * reported instead.
 */
#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr std::size_t kMostRows = 2000;

struct Row {
  std::string Team, Number, Name, Key;
};

}  // namespace

CommandResult ImportUniformNumbers(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const std::string file = SeasonExportName(t.SeasonYear(), "Numbers.csv");
  ExportFieldReader in(leagueFolder / file);
  std::vector<Row> rows;
  while (!in.AtEnd()) {
    Row r;
    r.Team = league::UpperCase(league::Trim(in.Text()));
    // Keeps at most two characters, as text, so a leading zero survives.
    r.Number = league::Trim(in.Text()).substr(0, 2);
    r.Name = league::Trim(in.Text());
    r.Key = league::UpperCase(r.Name);
    CheckRowRoom(rows.size(), kMostRows, file);
    rows.push_back(r);
  }
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  // Rows in order, so the last row of a player stands; a row goes to the one
  // player of its name on its team.
  const std::vector<std::string> keys = PlayerFullNames(t.Players, true);
  for (const Row& r : rows) {
    // A blank team would otherwise equal the empty abbreviation of a player without a team.
    if (r.Team.empty()) continue;
    const std::vector<int> matched =
        PlayersOfNameKey(keys, r.Key, [&](int n) { return t.TeamAbbreviation(t.Players[n].TeamCode) == r.Team; });
    if (matched.size() > 1) result.ReportLines.push_back("Namesakes: " + r.Team + " " + r.Name);
    // A row that matches nobody is passed over without a report line; only namesakes are listed.
    if (matched.size() != 1) continue;
    league::PlayerRecord& p = t.Players[matched.front()];
    p.UniformNumber = r.Number;
    p.UniformMarker = league::PlayerMarker::UniformMarker;
  }
  SavePlayers(t);
  // The heading goes in last, so that an empty report stays empty.
  if (!result.ReportLines.empty()) result.ReportLines.insert(result.ReportLines.begin(), {"Namesakes Not Changed", ""});
  result.Message = "Done!";
  return result;
}

}  // namespace tools
