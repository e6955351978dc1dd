#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr std::size_t kMostRows = 2000;

struct Row {
  std::string Team, Number, Name;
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
    r.Number = league::Trim(in.Text()).substr(0, 2);
    r.Name = league::UpperCase(ExportNameKey(in.Text()));
    CheckRowRoom(rows.size(), kMostRows, file);
    rows.push_back(r);
  }
  for (int n = 1; n <= t.PlayerCount(); ++n) {
    league::PlayerRecord& p = t.Players[n];
    const std::string abbrev = t.TeamAbbreviation(p.TeamCode);
    if (abbrev.empty()) continue;
    const std::string key = league::UpperCase(NameKey(p));
    for (const Row& r : rows)
      if (r.Name == key && r.Team == abbrev) {
        p.UniformNumber = r.Number;
        p.UniformMarker = league::PlayerMarker::UniformMarker;
      }
  }
  SavePlayers(t);
  return {"Done!", {}, {}};
}

}  // namespace tools
