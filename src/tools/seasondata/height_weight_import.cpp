#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kFields = 4;
constexpr std::size_t kMostRows = 2000;
// The one player whose listed height the export gets wrong: his inches are
// set to 10 whatever the row says.
constexpr const char* kInchesCorrectionName = "Tovan Ruskel";
constexpr league::Byte kCorrectedInches = 10;

// A figure that does not convert stays empty: the player keeps his own.
struct Row {
  std::string Team, Name;
  std::optional<league::Byte> Feet, Inches;
  std::optional<league::Integer> Weight;
};

std::optional<league::Byte> AsByte(double v) {
  if (!std::isfinite(v) || v < 0 || v > ByteMax) return std::nullopt;
  return static_cast<league::Byte>(v);
}

}  // namespace

CommandResult ImportHeightsAndWeights(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  const std::string file = SeasonExportName(t.SeasonYear(), "Height.csv");
  ExportFieldReader in(leagueFolder / file);
  in.Skip(kFields);
  std::vector<Row> rows;
  while (!in.AtEnd()) {
    Row r;
    r.Team = OutsideTeamCode(in.Text(), TeamCodeRows::All);
    r.Name = in.Text();
    // Feet in the first character, inches from the third ("6-2", "6-11").
    const std::string height = league::Trim(in.Text());
    r.Feet = AsByte(RoundHalfEven(LeadingNumber(height.substr(0, 1))));
    r.Inches = AsByte(RoundHalfEven(LeadingNumber(height.size() > 2 ? height.substr(2, 2) : "")));
    const std::string weight = in.Text();
    char* end = nullptr;
    const double w = RoundHalfEven(std::strtod(weight.c_str(), &end));
    if (!weight.empty() && end && *end == '\0' && std::isfinite(w) && w >= IntegerMin && w <= IntegerMax)
      r.Weight = static_cast<league::Integer>(w);
    CheckRowRoom(rows.size(), kMostRows, file);
    rows.push_back(r);
  }
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  // A row goes to the player of its name, whatever his team; of namesakes
  // only the one on the row's team, and namesakes it cannot tell apart get
  // nothing.
  const std::vector<std::string> keys = PlayerFullNames(t.Players, false);
  for (const Row& r : rows) {
    const std::vector<int> matched =
        PlayersOfName(keys, r.Name, [&](int n) { return t.TeamAbbreviation(t.Players[n].TeamCode) == r.Team; });
    if (matched.size() > 1) {
      result.ReportLines.push_back("Namesakes: " + r.Team + " " + r.Name);
      continue;
    }
    if (matched.empty()) continue;
    league::PlayerRecord& p = t.Players[matched.front()];
    if (r.Weight) p.Weight = *r.Weight;
    if (r.Feet) p.HeightFeet = *r.Feet;
    if (r.Inches) p.HeightInches = *r.Inches;
    if (PlayerName(p) == kInchesCorrectionName) p.HeightInches = kCorrectedInches;
  }
  SavePlayers(t);
  if (!result.ReportLines.empty()) result.ReportLines.insert(result.ReportLines.begin(), {"Namesakes Not Changed", ""});
  result.Message = std::to_string(rows.size());
  return result;
}

}  // namespace tools
