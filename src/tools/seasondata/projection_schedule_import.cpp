#include <string>
#include <utility>
#include <vector>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr const char* kScheduleFile = "QV2011Schedule.csv";
constexpr int kProjectionYear = 2011;
// The projection's teams are the first 80 team numbers.
constexpr int kProjectionTeams = 80;

std::string FixedTeamName(const std::string& name) {
  static const std::pair<const char*, const char*> kFixes[] = {
      {"NY Rangers", "New York R"}, {"NY Islanders", "New York I"}, {"St Louis", "St. Louis"}};
  const std::string n = league::Trim(name);
  for (const auto& [from, to] : kFixes)
    if (n == from) return to;
  return n;
}

}  // namespace

CommandResult ImportProjectionSchedule(const std::filesystem::path& leagueFolder) {
  // The schedule is saved through the active league's tables.
  if (league::ToPath(league::Program().LeagueFolder) != leagueFolder)
    throw CommandStop("The schedule import works on the active league only.");
  const LeagueTables t = LoadLeagueTables(leagueFolder);
  ExportFieldReader in(leagueFolder / kScheduleFile);
  std::vector<league::GameRecord> records;
  while (!in.AtEnd()) {
    const std::string visitors = in.Text(), home = in.Text(), date = in.Text();
    league::GameRecord r;
    // Month, a separator, day, a separator and a two-digit year: 10/05/11.
    const double month = LeadingNumber(date.substr(0, 2));
    const std::string tail = date.size() >= 5 ? date.substr(date.size() - 5) : "";
    const double day = LeadingNumber(tail.substr(0, 2));
    // A date past the calendar is refused as a missing one: the schedule
    // would hold a game on no day.
    if (month < 1 || month > 12) throw CommandStop("Month Missing:");
    if (day < 1 || day > 31) throw CommandStop("Month Day:");
    r.Month = static_cast<league::Byte>(month);
    r.Day = static_cast<league::Byte>(day);
    int side = 1;
    for (const std::string& name : {visitors, home}) {
      const std::string fixed = FixedTeamName(name);
      int team = 0;
      // A later team of the same city stands.
      for (int n = 1; n <= kProjectionTeams; ++n)
        if (league::UpperCase(league::Trim(t.Teams[n].City.view())) == league::UpperCase(fixed)) team = n;
      if (team == 0) throw CommandStop("Not Found:" + fixed);
      r.Team[side++] = static_cast<league::Integer>(team);
    }
    r.Status = "U";
    r.SideControl[1] = "C";
    r.SideControl[2] = "C";
    r.PlayoffFlag = "N";
    r.GameKind = "L";
    if (records.size() >= static_cast<std::size_t>(league::MaxGames))
      throw CommandStop("More than " + std::to_string(league::MaxGames) + " games: nothing was changed.");
    records.push_back(r);
  }
  league::ScheduleState& s = league::ScheduleTables();
  for (std::size_t i = 0; i < records.size(); ++i) s.Schedule[static_cast<int>(i) + 1] = records[i];
  s.ScheduleCount = static_cast<league::Integer>(records.size());
  // The schedule writer stamps every game with the shared season year.
  league::Program().SeasonYear = kProjectionYear;
  league::SaveSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  return {std::to_string(records.size()), {}, {}};
}

}  // namespace tools
