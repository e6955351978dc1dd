#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr std::size_t kMostLines = 2000;

struct Line {
  std::string Name, Key;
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
    l.Name = league::Trim(in.Text());
    l.Key = league::UpperCase(ExportNameKey(l.Name));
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
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  // A line goes to the one player of its name and real games (any team: the
  // export names none); a player takes the first line that finds him, and
  // namesakes of the same games get nothing.
  const std::vector<std::string> keys = PlayerNameKeys(t.Players, true);
  std::vector<bool> done(t.Players.size(), false);
  int matched = 0;
  for (const Line& l : lines) {
    const std::vector<int> found = PlayersOfNameKey(keys, l.Key, [&](int n) {
      return !done[n] && l.Games == t.Players[n].SeasonStats[league::StatSetReal].GamesPlayed;
    });
    for (int n : found) done[n] = true;
    if (found.size() > 1) result.ReportLines.push_back("Namesakes: " + l.Name);
    if (found.size() != 1) continue;
    league::StatLine& s = t.Players[found.front()].SeasonStats[league::StatSetReal];
    s.Hits = l.Values[0];
    s.BlockedShots = l.Values[1];
    s.MissedShots = l.Values[2];
    s.Giveaways = l.Values[3];
    s.Takeaways = l.Values[4];
    s.FaceoffsWon = l.Values[5];
    s.FaceoffsLost = l.Values[6];
    ++matched;
  }
  SavePlayers(t);
  if (!result.ReportLines.empty()) result.ReportLines.insert(result.ReportLines.begin(), {"Namesakes Not Changed", ""});
  // Also says how many players took figures.
  result.Message = "Imported:" + NumberText(static_cast<long>(lines.size())) +
                   "   DataCT:" + NumberText(t.PlayerCount()) + "   Matched:" + NumberText(matched);
  return result;
}

}  // namespace tools
