#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kFields = 3;

// A count as the report prints a number: a blank for the sign, the digits
// and a blank.
std::string PrintedNumber(long n) { return NumberText(n) + " "; }

}  // namespace

CommandResult ImportFights(const std::filesystem::path& leagueFolder) {
  LeagueTables t = LoadLeagueTables(leagueFolder);
  for (int n = 1; n <= t.PlayerCount(); ++n) t.Players[n].Fights[league::StatSetReal] = 0;
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  result.ReportLines = {"Fight Guys In CSV NOT Found In Player File:", ""};
  ExportFieldReader in(leagueFolder / SeasonExportName(t.SeasonYear(), "Fights.csv"));
  in.Skip(kFields);
  const std::vector<std::string> keys = PlayerFullNames(t.Players, true);
  while (!in.AtEnd()) {
    const std::string team = OutsideTeamCode(in.Text(), TeamCodeRows::All);
    const std::string name = in.Text();
    const long count = in.Whole(0, ByteMax);
    const int teamNumber = t.TeamOfAbbreviation(team);
    if (teamNumber == 0 && team.size() <= 3) throw CommandStop("Missing Team: " + team);
    // The player of that name, whatever his team; of namesakes only the one
    // on the row's team, and namesakes it cannot tell apart get nothing.
    std::vector<int> matched;
    if (teamNumber != 0)
      matched = PlayersOfName(keys, league::UpperCase(league::Trim(name)),
                              [&](int n) { return t.Players[n].TeamCode == teamNumber; });
    if (matched.size() == 1) t.Players[matched.front()].Fights[league::StatSetReal] = static_cast<league::Byte>(count);
    if (matched.empty()) result.ReportLines.push_back(team + name + PrintedNumber(count));
    if (matched.size() > 1) result.ReportLines.push_back("Namesakes: " + team + " " + name);
  }
  SavePlayers(t);
  result.Message = "DONE FIGHTS!";
  return result;
}

}  // namespace tools
