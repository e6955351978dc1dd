#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kFields = 4;
constexpr std::size_t kMostRows = 2000;

struct Row {
  std::string Team, Key, Name;
  league::Byte Feet = 0, Inches = 0;
  league::Integer Weight = 0;
};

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
    r.Key = ExportNameKey(r.Name);
    // Feet in the first character, inches from the third ("6-2", "6-11").
    const std::string height = league::Trim(in.Text());
    const double feet = RoundHalfEven(LeadingNumber(height.substr(0, 1)));
    const double inches = RoundHalfEven(LeadingNumber(height.size() > 2 ? height.substr(2, 2) : ""));
    if (feet < 0 || feet > ByteMax || inches < 0 || inches > ByteMax) in.Fail("\"" + height + "\" is no height");
    r.Feet = static_cast<league::Byte>(feet);
    r.Inches = static_cast<league::Byte>(inches);
    r.Weight = static_cast<league::Integer>(in.Whole(IntegerMin, IntegerMax));
    CheckRowRoom(rows.size(), kMostRows, file);
    rows.push_back(r);
  }
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  // A row goes to the one player of its name on its team (any team when the
  // row names none); namesakes it cannot tell apart get nothing.
  const std::vector<std::string> keys = PlayerNameKeys(t.Players, false);
  for (const Row& r : rows) {
    const std::vector<int> matched = PlayersOfNameKey(
        keys, r.Key, [&](int n) { return r.Team.empty() || t.TeamAbbreviation(t.Players[n].TeamCode) == r.Team; });
    if (matched.size() > 1) {
      result.ReportLines.push_back("Namesakes: " + r.Team + " " + r.Name);
      continue;
    }
    if (matched.empty()) continue;
    league::PlayerRecord& p = t.Players[matched.front()];
    p.Weight = r.Weight;
    p.HeightFeet = r.Feet;
    p.HeightInches = r.Inches;
  }
  SavePlayers(t);
  if (!result.ReportLines.empty()) result.ReportLines.insert(result.ReportLines.begin(), {"Namesakes Not Changed", ""});
  result.Message = std::to_string(rows.size());
  return result;
}

}  // namespace tools
