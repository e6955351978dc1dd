/*
 * Replaces the active league's schedule with the games of one season's text export, then copies
 * the saved schedule over the template. The season year picks both the file name and the column
 * layout. Each row first becomes a Game of plain text; a second pass turns its date into month and
 * day and its names into team numbers. Those records collect in a separate list, so a date or name
 * that cannot be resolved throws before the shared schedule tables change.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "league/file_door.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr std::size_t kMostGames = 2000;

struct Game {
  std::string Date, Visitors, Home;
};

// Maps full club names to the city text that the team table must hold. Different clubs may share
// one city, such as the Colorado Rockies and the Colorado Avalanche, while the Rangers, Islanders
// and Americans carry a letter that keeps them apart. Names match exactly, case included.
const std::pair<const char*, const char*> kFranchises[] = {
    {"Oakland Seals", "Oakland"},
    {"Cleveland Barons", "Cleveland"},
    {"Colorado Rockies", "Colorado"},
    {"Cleveland Crusaders", "Cleveland"},
    {"Houston Aeros", "Houston"},
    {"Winnipeg Jets", "Winnipeg"},
    {"New York Raiders", "New York"},
    {"New England Whalers", "New England"},
    {"Ottawa Nationals", "Ottawa"},
    {"Los Angeles Sharks", "Los Angeles"},
    {"Minnesota Fighting Saints", "Minnesota"},
    {"Chicago Cougars", "Chicago"},
    {"Alberta Oilers", "Alberta"},
    {"Philadelphia Blazers", "Philadelphia"},
    {"Kansas City Scouts", "Kansas City"},
    {"Quebec Nordiques", "Quebec"},
    {"Minnesota North Stars", "Minnesota"},
    {"Mighty Ducks of Anaheim", "Anaheim"},
    {"Pittsburgh Penguins", "Pittsburgh"},
    {"Ottawa Senators", "Ottawa"},
    {"New York Rangers", "New York R"},
    {"New York Islanders", "New York I"},
    {"Tampa Bay Lightning", "Tampa Bay"},
    {"Boston Bruins", "Boston"},
    {"Colorado Avalanche", "Colorado"},
    {"Calgary Flames", "Calgary"},
    {"Anaheim Ducks", "Anaheim"},
    {"Dallas Stars", "Dallas"},
    {"Vancouver Canucks", "Vancouver"},
    {"St. Louis Blues", "St. Louis"},
    {"Detroit Red Wings", "Detroit"},
    {"Florida Panthers", "Florida"},
    {"Montreal Canadiens", "Montreal"},
    {"Philadelphia Flyers", "Philadelphia"},
    {"Columbus Blue Jackets", "Columbus"},
    {"Phoenix Coyotes", "Phoenix"},
    {"Chicago Blackhawks", "Chicago"},
    {"San Jose Sharks", "San Jose"},
    {"Hartford Whalers", "Hartford"},
    {"New Jersey Devils", "New Jersey"},
    {"Toronto Maple Leafs", "Toronto"},
    {"Minnesota Wild", "Minnesota"},
    {"Edmonton Oilers", "Edmonton"},
    {"Nashville Predators", "Nashville"},
    {"Washington Capitals", "Washington"},
    {"Atlanta Thrashers", "Atlanta"},
    {"Buffalo Sabres", "Buffalo"},
    {"Carolina Hurricanes", "Carolina"},
    {"Los Angeles Kings", "Los Angeles"},
    {"Chicago Black Hawks", "Chicago"},
    {"Atlanta Flames", "Atlanta"},
    {"California Golden Seals", "California"},
    {"New York Americans", "New York A"},
    {"Indianapolis Racers", "Indianapolis"},
    {"Denver Spurs/Ottawa Civics", "Denver/Ottawa"},
    {"San Diego Mariners", "San Diego"},
    {"Phoenix Roadrunners", "Phoenix"},
    {"Cincinnati Stingers", "Cincinnati"},
    {"Toronto Toros", "Toronto"},
    {"Calgary Cowboys", "Calgary"},
    {"Birmingham Bulls", "Birmingham"},
    {"Vegas Golden Knights", "Vegas"},
    {"Arizona Coyotes", "Arizona"},
};

// Word keys are in upper case, as ScheduleMonthWord returns them. Number keys run from October to
// April, so a date with another month number leaves the month at 0 and stops the import.
const std::pair<const char*, int> kMonths[] = {
    {"SEP", 9}, {"OCT", 10}, {"10", 10}, {"NOV", 11}, {"11", 11}, {"DEC", 12}, {"12", 12}, {"JAN", 1},
    {"01", 1},  {"FEB", 2},  {"02", 2},  {"MAR", 3},  {"03", 3},  {"APR", 4},  {"04", 4},  {"MAY", 5},
    {"JUN", 6}, {"JUL", 7},  {"AUG", 8},
};

// The team numbers searched by name.
constexpr int kMostScheduleTeam = 100;

}  // namespace

// The exports are looked up under the data root, not in the league folder passed to
// ImportSchedule.
std::filesystem::path ScheduleSourceFolder() {
  return league::ToPath(league::Program().DataRoot) / "Zareze Schedules";
}

// Seasons 1975 to 1979 take a W after the year, and 2012 alone is a csv: 1976 gives "1976W
// Schedule.txt", 2012 gives "2012 Schedule.csv".
std::string ScheduleImportName(int seasonYear) {
  std::string tag = std::to_string(seasonYear);
  if (seasonYear >= 1975 && seasonYear <= 1979) tag += "W";
  return tag + (seasonYear == 2012 ? " Schedule.csv" : " Schedule.txt");
}

// The layout fixes how many fields a row takes, so a year given the wrong one would shift the rows
// that follow. 1990 gives A, 2012 gives C, and 1991 falls through to B.
ScheduleLayout ScheduleLayoutOf(int seasonYear) {
  for (int a : {1939, 1972, 1975, 1977, 1990, 2019})
    if (seasonYear == a) return ScheduleLayout::A;
  return seasonYear == 2012 ? ScheduleLayout::C : ScheduleLayout::B;
}

// An unlisted name comes back as given, which lets a file use the city text directly.
std::string FranchiseShortName(const std::string& name) {
  const std::string n = league::Trim(name);
  for (const auto& [full, shortName] : kFranchises)
    if (n == full) return shortName;
  return name;
}

// Returns the key to look up in kMonths. "Oct 12" gives "OCT"; "1975-10-09" starts with 197, which
// is above 100, and gives "10". A date that starts with a year but has five characters or fewer
// gives an empty word, which matches no month.
std::string ScheduleMonthWord(const std::string& date) {
  const std::string word = league::UpperCase(date.substr(0, 3));
  // A date that starts with a four-digit year: "1975-10-09".
  if (LeadingNumber(word) > 100) return date.size() > 5 ? date.substr(5, 2) : "";
  return word;
}

// Both outputs are set even when the result is false, and 0 marks the part that failed. The day
// comes from the last two characters: "1975-10-09" gives month 10 and day 9, while an ending of 32
// gives day 0.
bool ScheduleDate(const std::string& date, int& month, int& day) {
  const std::string word = ScheduleMonthWord(date);
  month = 0;
  for (const auto& [w, m] : kMonths)
    if (word == w) month = m;
  const double d = LeadingNumber(date.size() >= 2 ? date.substr(date.size() - 2) : date);
  day = d >= 1 && d <= 31 ? static_cast<int>(d) : 0;
  return month != 0 && day != 0;
}

CommandResult ImportSchedule(const std::filesystem::path& leagueFolder) {
  // The schedule is saved through the active league's tables.
  if (league::ToPath(league::Program().LeagueFolder) != leagueFolder)
    throw CommandStop("The schedule import works on the active league only.");
  // A posting stopped half made is completed first; the season year and
  // the teams' names are those of the league's team table as held.
  LoadLeagueTables(leagueFolder);
  const auto& teams = league::Teams().LeagueTeams;
  // A league without a schedule file has an empty one from here on, even
  // when the import then stops.
  const std::string scheduleName = league::SafeScheduleFileName(league::Rules().ScheduleFileName.str());
  league::TouchFile(leagueFolder / scheduleName);
  const int year = teams[1].SeasonYear;
  const std::string file = ScheduleImportName(year);
  ExportFieldReader in(ScheduleSourceFolder() / file);
  const ScheduleLayout layout = ScheduleLayoutOf(year);
  std::vector<Game> games;
  while (!in.AtEnd()) {
    Game g;
    if (layout == ScheduleLayout::A) {
      g.Date = in.Text();
      g.Visitors = in.Text();
      in.Text();
      g.Home = in.Text();
      in.Text();
      // Layout A has up to nine fields; the four trailing ones may be missing at the end of the
      // file.
      for (int i = 0; i < 4 && !in.AtEnd(); ++i) in.Text();
    } else if (layout == ScheduleLayout::B) {
      in.Text();
      // Trimmed because ScheduleDate takes the day from the last two characters, where a trailing
      // blank would push out a digit.
      g.Date = league::Trim(in.Text());
      in.Text();
      g.Visitors = in.Text();
      in.Text();
      g.Home = in.Text();
      in.Skip(3);
    } else {
      const std::string date = in.Text();
      // "Sat Jan 19" loses its first four characters and becomes "Jan 19". A text of four
      // characters or fewer gives an empty date.
      g.Date = date.size() > 4 ? date.substr(4, 6) : "";
      // A closing word such as END begins no game.
      if (in.AtEnd()) break;
      g.Visitors = in.Text();
      if (in.AtEnd()) break;
      in.Text();
      g.Home = in.Text();
      in.Skip(3);
    }
    CheckRowRoom(games.size(), kMostGames, file);
    games.push_back(g);
  }
  // Every game resolved before the schedule is replaced.
  std::vector<league::GameRecord> records;
  league::ScheduleState& s = league::ScheduleTables();
  for (const Game& g : games) {
    // The slot's record as held; only what belonged to the game it held
    // before (its result, a playoff or neutral-ice mark) goes.
    const int slot = static_cast<int>(records.size()) + 1;
    league::GameRecord r = s.Schedule[slot];
    {
      const league::GameRecord fresh;
      const league::GameRecord old = r;
      r = fresh;
      r.Reserved0 = old.Reserved0;
      r.Year = old.Year;
      r.Reserved21 = old.Reserved21;
      r.Reserved85 = old.Reserved85;
      r.PlayoffFlag = old.PlayoffFlag.str() == "Y" ? "N" : old.PlayoffFlag.str();
      r.GameKind = old.GameKind.str() == "P" ? "L" : old.GameKind.str();
    }
    int month = 0, day = 0;
    // The result is ignored because month and day are tested one by one below, so that the message
    // can tell which is missing. The count in the month message is the number of games read, not
    // the place of the failing game.
    ScheduleDate(g.Date, month, day);
    if (month == 0)
      throw CommandStop("Missing month:" + ScheduleMonthWord(g.Date) + "  " + g.Date +
                        "  GameCt:" + NumberText(static_cast<long>(games.size())));
    if (day == 0) {
      const std::string tail = g.Date.size() >= 2 ? g.Date.substr(g.Date.size() - 2) : g.Date;
      throw CommandStop("Missing day: " + std::to_string(static_cast<long>(LeadingNumber(tail))));
    }
    r.Month = static_cast<league::Byte>(month);
    r.Day = static_cast<league::Byte>(day);
    // Side 1 is the visitors and side 2 the home team, following the order of the list below.
    int side = 1;
    for (const std::string& name : {g.Visitors, g.Home}) {
      const std::string shortName = FranchiseShortName(name);
      // The highest number of that name; a game of a team not in use is
      // read and left out when the schedule is saved.
      int team = 0;
      for (int n = 1; n <= kMostScheduleTeam; ++n)
        if (league::Trim(teams[n].City.view()) == shortName) team = n;
      if (team == 0) throw CommandStop("Missing Team:" + shortName);
      r.Team[side++] = static_cast<league::Integer>(team);
    }
    r.Status = "U";
    r.SideControl[1] = "C";
    r.SideControl[2] = "C";
    records.push_back(r);
  }
  // Slots are numbered from 1, so records[0] goes to slot 1. Slots past the new count are not
  // cleared here.
  for (std::size_t i = 0; i < records.size(); ++i) s.Schedule[static_cast<int>(i) + 1] = records[i];
  s.ScheduleCount = static_cast<league::Integer>(records.size());
  league::SaveSchedule(scheduleName);
  // The season just read is also the template a new schedule starts from.
  league::DoorStream saved(leagueFolder / scheduleName, league::kRecordFileMostBytes);
  const std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  // Tested before the template is written, so a failed read leaves the old template in place; the
  // schedule itself is already saved by then.
  if (!saved.eof() && saved.fail()) throw league::FileError("Cannot read the file: " + scheduleName);
  league::WriteTextFileAtomically(leagueFolder / league::ScheduleTemplateFileName, bytes);
  return {std::to_string(records.size()), {}, {}};
}

}  // namespace tools
