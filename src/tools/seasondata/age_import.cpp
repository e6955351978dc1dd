#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kSkaterFields = 28;
constexpr int kGoalieFields = 26;
constexpr std::size_t kMostSkaters = 3000;
constexpr std::size_t kMostGoalies = 2000;

struct Row {
  std::string Name, Key, Team;
  league::Byte Age = 0;
};

// Rows of name and age: the name in column 2, the age in column 3, the team
// in column 4.
std::vector<Row> ReadAges(const std::filesystem::path& path, int fields, std::size_t most) {
  ExportFieldReader in(path);
  in.Skip(fields);
  std::vector<Row> rows;
  while (!in.AtEnd()) {
    Row r;
    in.Text();
    r.Name = in.Text();
    r.Key = league::UpperCase(ExportNameKey(r.Name));
    r.Age = static_cast<league::Byte>(in.Whole(0, ByteMax));
    r.Team = OutsideTeamCode(in.Text(), TeamCodeRows::All);
    in.Skip(fields - 4);
    CheckRowRoom(rows.size(), most, path.filename().string());
    rows.push_back(r);
  }
  return rows;
}

}  // namespace

CommandResult ImportAges(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const std::vector<Row> skaters =
      ReadAges(leagueFolder / SeasonExportName(t.SeasonYear(), "Skaters.txt"), kSkaterFields, kMostSkaters);
  const std::vector<Row> goalies =
      ReadAges(leagueFolder / SeasonExportName(t.SeasonYear(), "Goalies.txt"), kGoalieFields, kMostGoalies);
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  const std::vector<std::string> keys = PlayerNameKeys(t.Players, true);
  // Rows in order, the goalie rows last: the last row of a player stands. A
  // row goes to the player of its name, whatever his team; of namesakes only
  // the one on the row's team, and namesakes it cannot tell apart get
  // nothing.
  for (const std::vector<Row>* rows : {&skaters, &goalies})
    for (const Row& r : *rows) {
      const std::vector<int> matched =
          PlayersOfName(keys, r.Key, [&](int n) { return t.TeamAbbreviation(t.Players[n].TeamCode) == r.Team; });
      if (matched.size() == 1) t.Players[matched.front()].Age = r.Age;
      if (matched.size() > 1) result.ReportLines.push_back("Namesakes: " + r.Team + " " + r.Name);
    }
  SavePlayers(t);
  if (!result.ReportLines.empty()) result.ReportLines.insert(result.ReportLines.begin(), {"Namesakes Not Changed", ""});
  result.Message = "DONE!";
  return result;
}

}  // namespace tools
