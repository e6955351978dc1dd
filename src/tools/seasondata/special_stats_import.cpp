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

CommandResult ImportSpecialStats(const std::filesystem::path& leagueFolder, std::optional<int> year) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const std::string file = SeasonExportName(year.value_or(t.SeasonYear()), "VevudaSkatersAdvanced.csv");
  ExportFieldReader in(leagueFolder / file);
  std::vector<Line> lines;
  while (!in.AtEnd()) {
    Line l;
    l.Name = league::Trim(in.Text());
    l.Key = league::UpperCase(l.Name);
    in.Text();
    const std::string games = in.Text();
    l.Games = LeadingNumber(games);
    // A heading line names its columns: its figures are words.
    const bool header = lines.empty() && !games.empty() && !std::isdigit(static_cast<unsigned char>(games[0]));
    for (league::Integer& v : l.Values) {
      if (!header) {
        v = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
        continue;
      }
      // A heading's word reads as 0, a figure in it as itself.
      const double value = RoundHalfEven(LeadingNumber(in.Text()));
      if (value < IntegerMin || value > IntegerMax) in.Fail(OutOfRangeText(value));
      v = static_cast<league::Integer>(value);
    }
    CheckRowRoom(lines.size(), kMostLines, file);
    lines.push_back(l);
  }
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  // Each player takes the first line of his name and real games (the export
  // names no team); a line serves every player it fits, namesakes included.
  const std::vector<std::string> keys = PlayerFullNames(t.Players, true);
  for (int n = 1; n <= t.PlayerCount(); ++n) {
    league::StatLine& s = t.Players[static_cast<std::size_t>(n)].SeasonStats[league::StatSetReal];
    for (const Line& l : lines) {
      if (l.Games != s.GamesPlayed || l.Key != keys[static_cast<std::size_t>(n)]) continue;
      s.Hits = l.Values[0];
      s.BlockedShots = l.Values[1];
      s.MissedShots = l.Values[2];
      s.Giveaways = l.Values[3];
      s.Takeaways = l.Values[4];
      s.FaceoffsWon = l.Values[5];
      s.FaceoffsLost = l.Values[6];
      break;
    }
  }
  SavePlayers(t);
  result.Message =
      "Imported:" + NumberText(static_cast<long>(lines.size())) + "   DataCT:" + NumberText(t.PlayerCount());
  return result;
}

}  // namespace tools
