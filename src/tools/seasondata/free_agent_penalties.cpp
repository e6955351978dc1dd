/*
 * Gives each free agent the real penalty counts of his namesakes on teams, summed over the records
 * with the same name and age, then saves the players file once.
 */
#include <algorithm>
#include <array>
#include <string>

#include "tools/seasondata/commands.h"

namespace tools {

CommandResult TotalFreeAgentPenalties(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  int found = 0;
  for (int i = 1; i <= t.PlayerCount(); ++i) {
    league::PlayerRecord& p = t.Players[i];
    if (p.TeamCode != league::PlayerTeamCode::FreeAgent) continue;
    ++found;
    std::array<int, 4> sums{};
    for (int j = 1; j <= t.PlayerCount(); ++j) {
      const league::PlayerRecord& q = t.Players[j];
      // His own games are tested here too: without any, no record matches and his four counts
      // become 0.
      if (j == i || !league::IsTeamNumber(q.TeamCode) || q.Age != p.Age || q.FirstName != p.FirstName ||
          q.LastName != p.LastName || p.SeasonStats[league::StatSetReal].GamesPlayed < 1 ||
          q.SeasonStats[league::StatSetReal].GamesPlayed < 1)
        continue;
      sums[0] += q.MinorPenaltiesReal;
      sums[1] += q.MajorPenaltiesReal;
      sums[2] += q.MisconductsReal;
      sums[3] += q.GameMisconductsReal;
    }
    // A byte count saturates.
    auto sat = [](int v) { return static_cast<league::Byte>(std::min(v, 255)); };
    // The sums replace his old counts; 200 and 90 minors are stored as 255.
    p.MinorPenaltiesReal = sat(sums[0]);
    p.MajorPenaltiesReal = sat(sums[1]);
    p.MisconductsReal = sat(sums[2]);
    p.GameMisconductsReal = sat(sums[3]);
  }
  SavePlayers(t);
  // Counts the free agents met, matched or not.
  return {std::to_string(found), {}, {}};
}

}  // namespace tools
