#include <string>
#include <vector>

#include "league/program_state.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kFields = 17;
constexpr std::size_t kMostRows = 2000;
constexpr int kSide = 1;
constexpr int kRosterSlots = 50;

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
  // Team by team through the team loader, as a team is loaded for play:
  // what the loader changes on loading is saved with the times.
  if (league::ToPath(league::Program().LeagueFolder) != leagueFolder)
    throw CommandStop("The time-on-ice import works on the active league only.");
  league::LoadTeams();
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  auto& p = league::Program();
  for (int team = 1; team <= league::MaxTeams; ++team) {
    const std::string abbrev = t.TeamAbbreviation(team);
    if (abbrev.empty()) continue;
    p.CurrentTeam = team;
    p.SideSlot = kSide;
    p.GameTeam[kSide] = team;
    teams::LoadTeam(team, kSide);
    // Rows in order, so the last row of a player stands; a row goes to the
    // one player of its name on the roster.
    for (const Row& r : rows) {
      if (r.Team != abbrev) continue;
      std::vector<int> matched;
      for (int slot = 1; slot <= kRosterSlots; ++slot) {
        const league::PlayerRecord& player = teams::Slots().GamePlayers(kSide, slot);
        if (player.TeamCode == team && league::UpperCase(PlayerName(player)) == r.Key) matched.push_back(slot);
      }
      if (matched.size() > 1) result.ReportLines.push_back("Namesakes: " + r.Team + " " + r.Name);
      if (matched.size() != 1) continue;
      league::StatLine& s = teams::Slots().GamePlayers(kSide, matched.front()).SeasonStats[league::StatSetReal];
      s.TimeOnIce = r.TimeOnIce;
      s.ShortHandedTimeOnIce = r.PenaltyKill;
    }
    teams::SaveTeam(team, kSide);
  }
  if (!result.ReportLines.empty()) result.ReportLines.insert(result.ReportLines.begin(), {"Namesakes Not Changed", ""});
  result.Message = "Import Complete, " + NumberText(static_cast<long>(rows.size())) + " Players!";
  return result;
}

}  // namespace tools
