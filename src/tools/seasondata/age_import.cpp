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
  SplitName Name;
  league::Byte Age = 0;
};

// Rows of name and age: the name in column 2, the age in column 3.
std::vector<Row> ReadAges(const std::filesystem::path& path, int fields, std::size_t most) {
  ExportFieldReader in(path);
  in.Skip(fields);
  std::vector<Row> rows;
  while (!in.AtEnd()) {
    Row r;
    in.Text();
    r.Name = ExportNameSplit(in.Text());
    r.Age = static_cast<league::Byte>(in.Whole(0, ByteMax));
    in.Skip(fields - 3);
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
  // The goalie rows come after the skater rows: their age stands.
  for (int n = 1; n <= t.PlayerCount(); ++n) {
    league::PlayerRecord& p = t.Players[n];
    for (const std::vector<Row>* rows : {&skaters, &goalies})
      for (const Row& r : *rows)
        if (SameName(p, r.Name, true)) p.Age = r.Age;
  }
  SavePlayers(t);
  return {"DONE!", {}, {}};
}

}  // namespace tools
