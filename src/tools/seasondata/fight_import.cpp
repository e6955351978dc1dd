#include <cmath>
#include <cstdio>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kFields = 3;

// A count as the report prints a number: a blank for the sign, the digits
// and a blank.
std::string PrintedNumber(long n) { return NumberText(n) + " "; }

// The count column as read: a number when it is one.
std::optional<double> CountValue(const std::string& text) {
  if (text.empty()) return 0.0;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  if (in.fail() || !std::isfinite(v)) return std::nullopt;
  std::string rest;
  if (in >> rest) return std::nullopt;
  return v;
}

// An unmatched row's count as printed: a number in print format, else the
// text as read.
std::string PrintedCount(const std::string& text, const std::optional<double>& value) {
  if (!value) return text;
  if (*value == std::floor(*value) && std::fabs(*value) < 1e15) return PrintedNumber(static_cast<long>(*value));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%g ", *value < 0 ? "" : " ", *value);
  return buf;
}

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
    // Converted to a byte only for the player it is given to.
    const std::string countText = in.Text();
    const std::optional<double> count = CountValue(countText);
    const int teamNumber = t.TeamOfAbbreviation(team);
    if (teamNumber == 0 && team.size() <= 3) throw CommandStop("Missing Team: " + team);
    // The player of that name, whatever his team; of namesakes only the one
    // on the row's team, and namesakes it cannot tell apart get nothing.
    std::vector<int> matched;
    if (teamNumber != 0)
      matched = PlayersOfName(keys, league::UpperCase(league::Trim(name)),
                              [&](int n) { return t.Players[n].TeamCode == teamNumber; });
    if (matched.size() == 1) {
      if (!count) in.Fail("\"" + countText + "\" is not a number");
      const double fights = RoundHalfEven(*count);
      if (fights < 0 || fights > ByteMax) in.Fail(OutOfRangeText(fights));
      t.Players[matched.front()].Fights[league::StatSetReal] = static_cast<league::Byte>(fights);
    }
    if (matched.empty()) result.ReportLines.push_back(team + name + PrintedCount(countText, count));
    if (matched.size() > 1) result.ReportLines.push_back("Namesakes: " + team + " " + name);
  }
  SavePlayers(t);
  result.Message = "DONE FIGHTS!";
  return result;
}

}  // namespace tools
