#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr std::size_t kMostLines = 2000;

struct Line {
  std::string Name;
  double Games = 0;
  std::array<league::Integer, 7> Values{};
};

}  // namespace

CommandResult ImportSpecialStats(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const std::string file = SeasonExportName(t.SeasonYear(), "VevudaSkatersAdvanced.csv");
  ExportFieldReader in(leagueFolder / file);
  std::vector<Line> lines;
  while (!in.AtEnd()) {
    Line l;
    l.Name = league::UpperCase(ExportNameKey(in.Text()));
    in.Text();
    const std::string games = in.Text();
    l.Games = LeadingNumber(games);
    // A heading line names its columns: its figures are words.
    const bool header = lines.empty() && !games.empty() && !std::isdigit(static_cast<unsigned char>(games[0]));
    for (league::Integer& v : l.Values) {
      if (header) {
        in.Text();
        continue;
      }
      v = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    }
    CheckRowRoom(lines.size(), kMostLines, file);
    lines.push_back(l);
  }
  int matched = 0;
  for (int n = 1; n <= t.PlayerCount(); ++n) {
    league::PlayerRecord& p = t.Players[n];
    league::StatLine& s = p.SeasonStats[league::StatSetReal];
    const std::string key = league::UpperCase(NameKey(p));
    for (const Line& l : lines)
      if (l.Games == s.GamesPlayed && l.Name == key) {
        s.Hits = l.Values[0];
        s.BlockedShots = l.Values[1];
        s.MissedShots = l.Values[2];
        s.Giveaways = l.Values[3];
        s.Takeaways = l.Values[4];
        s.FaceoffsWon = l.Values[5];
        s.FaceoffsLost = l.Values[6];
        ++matched;
        break;
      }
  }
  SavePlayers(t);
  // Also says how many players took figures.
  return {"Imported:" + NumberText(static_cast<long>(lines.size())) + "   DataCT:" + NumberText(t.PlayerCount()) +
              "   Matched:" + NumberText(matched),
          {},
          {}};
}

}  // namespace tools
