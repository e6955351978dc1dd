#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kFields = 17;
constexpr std::size_t kMostRows = 2000;

struct Row {
  std::string Team, Name;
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
    r.Team = in.Text();
    r.Name = league::UpperCase(ExportNameKey(in.Text()));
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
  for (int team = 1; team <= league::MaxTeams; ++team) {
    const std::string abbrev = t.TeamAbbreviation(team);
    if (abbrev.empty()) continue;
    for (int slot = 1; slot <= 50; ++slot) {
      const int n = t.Teams[team].RosterPlayers[slot];
      if (n < 1 || n > t.PlayerCount() || t.Players[n].TeamCode != team) continue;
      league::PlayerRecord& p = t.Players[n];
      const std::string key = league::UpperCase(NameKey(p));
      for (const Row& r : rows)
        if (league::UpperCase(r.Team) == abbrev && r.Name == key) {
          p.SeasonStats[league::StatSetReal].TimeOnIce = r.TimeOnIce;
          p.SeasonStats[league::StatSetReal].ShortHandedTimeOnIce = r.PenaltyKill;
        }
    }
  }
  SavePlayers(t);
  return {"Import Complete, " + NumberText(static_cast<long>(rows.size())) + " Players!", {}, {}};
}

}  // namespace tools
