/*
 * Copies total, power-play and penalty-kill times from a season export into the players' real
 * stats. The rows are matched without a team, by games played together with initial and last name,
 * and all of them are read before any player is changed.
 */
#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr std::size_t kMostRows = 2000;

struct Row {
  std::string Name;
  double Games = 0;
  league::Long PenaltyKill = 0, PowerPlay = 0, TimeOnIce = 0;
};

// The row's initial and its last n characters against the player's initial
// and last name, ignoring case.
bool SameInitialAndLastName(const std::string& rowName, const league::PlayerRecord& p) {
  const std::string first = league::Trim(p.FirstName.view()), last = league::Trim(p.LastName.view());
  // The length test also keeps the subtraction below from wrapping around when the row's name is
  // shorter than the last name.
  if (first.empty() || last.empty() || rowName.size() < last.size() + 1) return false;
  // For John Smith, "J. Smith" is cut to "JSmith" and matches; the text between is ignored.
  const std::string row = rowName.substr(0, 1) + rowName.substr(rowName.size() - last.size());
  return league::UpperCase(row) == league::UpperCase(first.substr(0, 1) + last);
}

}  // namespace

CommandResult ImportTimeOnIce(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const std::string file = SeasonExportName(t.SeasonYear(), "toi.csv");
  ExportFieldReader in(leagueFolder / file);
  std::vector<Row> rows;
  while (!in.AtEnd()) {
    Row r;
    r.Name = league::Trim(in.Text());
    in.Text();
    r.Games = in.Decimal();
    r.PenaltyKill = MinutesToSeconds(in.Decimal());
    r.PowerPlay = MinutesToSeconds(in.Decimal());
    r.TimeOnIce = MinutesToSeconds(in.Decimal());
    // The last row of the file may lack this closing field.
    if (!in.AtEnd()) in.Text();
    CheckRowRoom(rows.size(), kMostRows, file);
    rows.push_back(r);
  }
  for (int n = 1; n <= t.PlayerCount(); ++n) {
    league::PlayerRecord& p = t.Players[n];
    league::StatLine& s = p.SeasonStats[league::StatSetReal];
    // The first fitting row wins, and one row may serve several players.
    for (const Row& r : rows)
      if (r.Games == s.GamesPlayed && SameInitialAndLastName(r.Name, p)) {
        s.TimeOnIce = r.TimeOnIce;
        s.PowerPlayTimeOnIce = r.PowerPlay;
        s.ShortHandedTimeOnIce = r.PenaltyKill;
        break;
      }
  }
  SavePlayers(t);
  return {"Imported:" + NumberText(static_cast<long>(rows.size())) + "   DataCT:" + NumberText(t.PlayerCount()), {}, {}};
}

}  // namespace tools
