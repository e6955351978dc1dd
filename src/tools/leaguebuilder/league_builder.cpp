/*
 * Builds a complete league on disk from a set of options and a seed. BuildLeague checks the
 * options, reads the season's averages, draws teams, players, coaches and games from one
 * generator, and then fills the program's shared league state and saves it piece by piece. The
 * generated data refers to teams by index from 0, and the list from TeamSlots translates these
 * into the slot numbers used in the files. The order of saving matters: the rules need the saved
 * teams, and the players' dressing needs the rules.
 */
#include "tools/leaguebuilder/league_builder.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "teams/decisions/roster_decisions.h"
#include "tools/leaguebuilder/builder_random.h"
#include "tools/leaguebuilder/fictional_names.h"
#include "tools/leaguebuilder/schedule_maker.h"
#include "tools/leaguebuilder/season_figures.h"

namespace tools {

namespace fs = std::filesystem;
using league::Byte;
using league::Integer;

namespace {

void Require(bool ok, const std::string& what) {
  if (!ok) throw std::invalid_argument("league builder: " + what);
}

void Validate(const LeagueOptions& s) {
  Require(s.Teams >= 2 && s.Teams <= league::MaxTeams && s.Teams % 2 == 0,
          "teams must be even and between 2 and 288, not " + std::to_string(s.Teams));
  Require(s.Divisions >= 1 && s.Divisions <= league::MaxTeamBlocks && s.Divisions <= s.Teams,
          "divisions must lie between 1 and 24 and not exceed the teams");
  // Rounds up to the size of the largest division: 32 teams in 3 divisions give 34 / 3 = 11,
  // matching the 11, 11 and 10 that TeamSlots lays out.
  Require((s.Teams + s.Divisions - 1) / s.Divisions <= league::TeamBlockSize, "at most 12 teams fit in a division");
  Require(s.PlayersPerTeam >= MinPlayersPerTeam && s.PlayersPerTeam <= 50,
          "players per team must lie between 20 and 50, not " + std::to_string(s.PlayersPerTeam));
  // Players are numbered from 1 without gaps, free agents included, so the head count is also the
  // highest player number.
  Require(s.FreeAgents >= 0 && s.Teams * s.PlayersPerTeam + s.FreeAgents <= league::MaxPlayerNumber,
          "too many players for the players file");
  Require(s.SeasonYear >= league::FirstEraYear && s.SeasonYear <= league::LastEraYear,
          "the season year must lie within the era table's years");
  // Stands after the year check so that ScheduleDays is asked only about a year within the table.
  Require(s.ScheduleGames >= 2 && s.ScheduleGames % 2 == 0 && s.ScheduleGames <= ScheduleDays(s.SeasonYear),
          "schedule games must be even and fit the season's days");
  // Each game serves two teams: 32 teams with 82 games each need 1312 entries.
  Require(s.Teams * s.ScheduleGames / 2 <= league::MaxGames, "too many games for the schedule file");
}

// A league already there is never written over.
void RefuseLeagueFiles(const fs::path& folder) {
  const char* names[] = {league::TeamsFileName,    league::PlayersFileName,         league::kRulesFileName,
                         league::GamePlanFileName, league::DefaultScheduleFileName, league::ResultsFileName};
  // Looks at the folder's own entries only and ignores case, so a differently capitalised file
  // name also counts. Unrelated files do not stop the build. The folder has to exist, because the
  // iterator throws otherwise.
  for (const auto& entry : fs::directory_iterator(folder))
    for (const char* name : names)
      if (league::EqualsNoCase(entry.path().filename().string(), name))
        throw std::invalid_argument("the folder " + folder.string() + " already holds a league (" +
                                    entry.path().filename().string() + ")");
}

// The rules of the season where they differ from a new league's defaults.
// From 2015 on: a 5-minute three-on-three regular-season overtime, then a
// shootout of three shooters; playoff overtime in 20-minute periods five on
// five until a goal, without a shootout; from 2013 on hybrid icing. Every
// season: 10-minute misconducts, which may be game misconducts, and
// coincidental minors served without substitutes.
void ApplySeasonRules(league::RulesRecord& r, int seasonYear) {
  r.Misconducts = 1;
  r.MisconductLength = 2;  // "10:00"
  r.PossibleGameMisconduct = 1;
  r.SubOnCoincidentalMinors = 0;
  // For 2013 and 2014 only the icing rule is changed here; the overtime and shootout fields keep
  // the values they were loaded with.
  if (seasonYear >= 2013) r.Icing = 3;  // "Hybrid"
  if (seasonYear >= 2015) {
    r.OvertimeLength = 1;  // "5:00"
    r.OvertimeType = 0;    // sudden death
    r.Overtime3on3 = 1;
    r.Overtime4on4 = 0;
    r.Overtime5on5 = 0;
    r.Shootout = 1;               // three shooters
    r.PlayoffOvertimeLength = 4;  // "20:00"
    r.PlayoffOvertimeType = 1;    // continuous sudden death
    r.PlayoffOvertime3on3 = 0;
    r.PlayoffOvertime4on4 = 0;
    r.PlayoffOvertime5on5 = 1;
    r.PlayoffShootout = 0;
  }
}

// Each team dresses within the rules' limits: its most used forwards and
// defencemen of the real season up to the skater limit (a third of it on
// defence), its two most used goalies; the others start inactive.
void DressWithinLimits(std::vector<GeneratedPlayer>& players, int teams, const league::RulesRecord& rules) {
  const int skaterLimit = teams::DecodeSkaterLimit(rules.SkaterLimit, 1, 99);
  const int goalieLimit = teams::DecodeGoalieLimit(rules.GoalieLimit);
  for (int t = 0; t < teams; ++t) {
    // The groups hold pointers into players, so the flags set below land in the caller's records.
    // The vector must not grow or shrink while they are in use.
    std::vector<GeneratedPlayer*> groups[3];  // forwards, defencemen, goalies
    for (GeneratedPlayer& g : players) {
      // Free agents carry a TeamIndex too, so the index alone would count them among the team's
      // players.
      if (g.FreeAgent || g.TeamIndex != t) continue;
      groups[g.Primary == Position::Goalie ? 2 : g.Primary == Position::Defense ? 1 : 0].push_back(&g);
    }
    // A limit of 18 gives (18 + 1) / 3 = 6 defencemen and 12 forwards. A team with only 5
    // defencemen leaves the spare place to a 13th forward.
    const int defence = std::min<int>(static_cast<int>(groups[1].size()), (skaterLimit + 1) / 3);
    const int limits[3] = {skaterLimit - defence, defence, goalieLimit};
    for (int k = 0; k < 3; ++k) {
      // Goalies are ranked by games played, skaters by time on ice, both from the real statistics
      // set.
      auto used = [k](const GeneratedPlayer* p) {
        const league::StatLine& s = p->Record.SeasonStats[league::StatSetReal];
        return k == 2 ? static_cast<long>(s.GamesPlayed) : static_cast<long>(s.TimeOnIce);
      };
      // The sort is stable, so players with equal use keep the order they were generated in and
      // the same seed dresses the same players.
      std::stable_sort(groups[k].begin(), groups[k].end(),
                       [&](const GeneratedPlayer* a, const GeneratedPlayer* b) { return used(a) > used(b); });
      // A negative limit is raised to 0 first; converted directly to size_t it would become huge
      // and nobody would be made inactive. A group smaller than its limit skips the loop.
      for (std::size_t n = static_cast<std::size_t>(std::max(limits[k], 0)); n < groups[k].size(); ++n)
        groups[k][n]->Record.InactiveFlag = league::PlayerInactive;
    }
  }
}

}  // namespace

LeagueOptions DemoLeagueOptions(const fs::path& eraAverages) {
  LeagueOptions s;
  // The fixed seed makes the demo league repeatable; a caller can still replace Seed before
  // building.
  s.Seed = 20181003;
  s.EraAverages = eraAverages;
  return s;
}

// Each division owns a block of TeamBlockSize slots, filled from its start, and the first
// divisions take the teams left over by the division. With blocks of 12, 10 teams in 4 divisions
// become 3, 3, 2 and 2, in slots 1-3, 13-15, 25-26 and 37-38.
std::vector<int> TeamSlots(const LeagueOptions& options) {
  std::vector<int> slots;
  for (int d = 1; d <= options.Divisions; ++d) {
    const int teams = options.Teams / options.Divisions + (d <= options.Teams % options.Divisions ? 1 : 0);
    for (int k = 1; k <= teams; ++k) slots.push_back((d - 1) * league::TeamBlockSize + k);
  }
  return slots;
}

// The averages are first converted into a temporary record file, from which the one row is read.
// The file is removed on success and on failure alike.
league::EraRecord ShippedEraRow(const fs::path& eraAverages, int year) {
  if (year < league::FirstEraYear || year > league::LastEraYear)
    throw std::invalid_argument("no era row for the season " + std::to_string(year));
  std::random_device rd;
  // Random digits in the name keep runs at the same time from using each other's file.
  const fs::path temp = fs::temp_directory_path() / ("zz-era-" + std::to_string(rd()) + std::to_string(rd()) + ".tmp");
  league::EraRecord row;
  try {
    league::BuildShippedEraTable(eraAverages, temp);
    // The file object lives only inside the try block, so it is destroyed before the removal
    // below; some systems refuse to delete a file that is still open.
    league::RecordFile file(temp, league::EraRecordLength);
    // Records count from 1, so FirstEraYear is record 1.
    row = file.Get<league::EraRecord>(year - (league::FirstEraYear - 1));
  } catch (...) {
    // With an error_code a failed removal does not throw, and the original exception is the one
    // passed on.
    std::error_code ec;
    fs::remove(temp, ec);
    throw;
  }
  std::error_code ec;
  fs::remove(temp, ec);
  // A year can lie in range and still lack figures, so zero or negative averages are refused. The
  // save percentage is on a scale of 100: 90.5 passes, 0.905 does not.
  if (row.GamesPro <= 0 || row.GoalsPerGamePro <= 0 || row.AssistsPerGoalPro <= 0 || row.PimPerGamePro <= 0 ||
      row.PowerPlayPctPro <= 0 || row.SavePctPro < 50 || row.SavePctPro > 99)
    throw std::invalid_argument("the league averages table has no complete row for the season " + std::to_string(year));
  return row;
}

// Bad options or an incomplete era row throw before the folder is created. An exception later on
// can leave files behind in the folder, and removing them is up to the caller.
BuiltLeague BuildLeague(const fs::path& folder, const LeagueOptions& options) {
  Validate(options);
  const league::EraRecord era = ShippedEraRow(options.EraAverages, options.SeasonYear);
  const std::vector<int> slots = TeamSlots(options);
  fs::create_directories(folder);
  RefuseLeagueFiles(folder);

  // Everything is drawn before anything is written.
  BuilderRandom rnd(options.Seed);
  // Players and coaches draw from the same NameMaker, so no coach shares a full name with a
  // player.
  NameMaker names;
  // The sequence of teams, season, coaches and schedule is part of what a seed means: a draw added
  // or moved here changes everything drawn after it.
  const std::vector<TeamIdentity> ids = MakeTeamIdentities(options.Teams, rnd);
  GeneratedSeason season =
      MakeSeason({options.Teams, options.PlayersPerTeam, options.FreeAgents, options.SeasonYear}, era, rnd, names);
  std::vector<PersonName> coaches;
  for (int t = 0; t < options.Teams; ++t) coaches.push_back(names.Next(rnd));
  const std::vector<ScheduledGame> games = MakeSchedule(options.Teams, options.ScheduleGames, options.SeasonYear, rnd);

  league::ProgramState& program = league::Program();
  // The load and save calls below take no folder argument, so the program's state has to point at
  // the new league before the first of them.
  program.LeagueFolder = folder.string();
  program.SeasonYear = options.SeasonYear;

  // Teams.
  league::ResetTeamsState();
  // This is a reference to the shared team table, so the changes made through it, rosters
  // included, are what SaveTeams writes.
  auto& teams = league::Teams().LeagueTeams;
  for (int t = 0; t < options.Teams; ++t) {
    const TeamIdentity& id = ids[static_cast<std::size_t>(t)];
    const GeneratedTeamSeason& s = season.Teams[static_cast<std::size_t>(t)];
    league::TeamRecord& r = teams[slots[static_cast<std::size_t>(t)]];
    r.InUse = 1;
    r.City = id.City;
    r.Nickname = id.Nickname;
    r.Abbrev = id.Abbrev;
    r.Kind = std::string(1, league::TeamKindPro);
    r.SeasonYear = static_cast<Integer>(options.SeasonYear);
    r.ArenaName = id.ArenaName;
    r.HomeForeColor = static_cast<league::Long>(id.HomeForeColor);
    r.HomeBackColor = static_cast<league::Long>(id.HomeBackColor);
    r.RoadColorsMarker = league::TeamMarker::RoadColorsMarker;
    r.RoadForeColor = static_cast<league::Long>(id.RoadForeColor);
    r.RoadBackColor = static_cast<league::Long>(id.RoadBackColor);
    r.ThirdColor = static_cast<league::Long>(id.ThirdColor);
    const PersonName& coach = coaches[static_cast<std::size_t>(t)];
    std::string coachName = coach.First;
    coachName.append(" ").append(coach.Last);
    r.OldCoachName = coachName;
    r.CoachName = coachName;
    r.CoachNameMarker = league::TeamMarker::CoachNameMarker;
    r.RealRecordMarker = league::TeamMarker::RealRecordMarker;
    r.RealWins = static_cast<Byte>(s.Wins);
    r.RealLosses = static_cast<Byte>(s.Losses);
    r.RealOvertimeLosses = static_cast<Byte>(s.OvertimeLosses);
  }

  // Players: numbered team by team, the free agents last.
  BuiltLeague built;
  built.TeamNumbers = slots;
  std::vector<int> rosterSize(static_cast<std::size_t>(options.Teams), 0);
  int number = 0;
  for (GeneratedPlayer& g : season.Players) {
    league::PlayerRecord& p = g.Record;
    // Free agents have a team index as well: it supplies their original team's abbreviation, while
    // TeamCode marks them as belonging to no team.
    const int slot = slots[static_cast<std::size_t>(g.TeamIndex)];
    p.PlayerNumber = static_cast<Integer>(++number);
    p.TeamCode = g.FreeAgent ? league::PlayerTeamCode::FreeAgent : static_cast<Integer>(slot);
    p.OriginalTeam = ids[static_cast<std::size_t>(g.TeamIndex)].Abbrev;
    p.OriginalTeamMarker = league::PlayerMarker::OriginalTeamMarker;
    if (g.FreeAgent) {
      ++built.FreeAgents;
    } else {
      // k refers to the team's running count and is raised before use, so roster places fill from
      // 1 upwards.
      int& k = rosterSize[static_cast<std::size_t>(g.TeamIndex)];
      teams[slot].RosterPlayers[++k] = p.PlayerNumber;
    }
  }
  built.Players = number;
  // The teams are saved first: a new league's rules read them.
  league::SaveTeams();

  // Rules: the defaults of a new league, those of its season, and its names.
  league::ResetRules();
  league::LoadRules();
  league::RulesRecord& rules = league::Rules();
  ApplySeasonRules(rules, options.SeasonYear);
  rules.LeagueName = options.LeagueName;
  for (int d = 1; d <= options.Divisions; ++d) rules.GroupNames[d] = DivisionName(d);
  for (int c = 1; c <= 2; ++c) rules.ConferenceNames[c] = ConferenceName(c);
  league::SaveRules();

  // Each team dressed within the rules.
  DressWithinLimits(season.Players, options.Teams, rules);
  // Player records are written only now because DressWithinLimits has just set their InactiveFlag;
  // writing them earlier would lose it.
  for (const GeneratedPlayer& g : season.Players) league::WritePlayerRecord(g.Record);

  // Plans left zeroed for the team loader to initialise.
  const std::vector<Byte> zeroPlan(league::GamePlanImageLength, 0);
  for (int slot : slots) {
    league::Unpack(league::GamePlans(slot), zeroPlan);
    league::SaveGamePlan(slot);
  }

  // Schedule.
  league::ResetScheduleState();
  league::ScheduleState& sched = league::ScheduleTables();
  int i = 0;
  for (const ScheduledGame& s : games) {
    // Games are stored from entry 1, so after the loop i is both the last entry used and the game
    // count.
    league::GameRecord& g = sched.Schedule[++i];
    g.SideControl[1] = "C";
    g.SideControl[2] = "C";
    g.Month = static_cast<Byte>(s.Month);
    g.Day = static_cast<Byte>(s.Day);
    // Every game carries the season's year, whatever its month.
    g.Year = static_cast<Integer>(options.SeasonYear);
    g.Status = std::string(1, league::GameStatus::Unplayed);
    // Side 1 is the visiting team and side 2 the home team, both translated from generated indexes
    // to slots.
    g.Team[1] = static_cast<Integer>(slots[static_cast<std::size_t>(s.Visitors)]);
    g.Team[2] = static_cast<Integer>(slots[static_cast<std::size_t>(s.Home)]);
  }
  sched.ScheduleCount = static_cast<Integer>(i);
  // The file name comes from the rules record, so the rules must be loaded before the schedule is
  // saved.
  league::SaveSchedule(league::TrimText(rules.ScheduleFileName.str()));
  built.Games = i;
  return built;
}

}  // namespace tools
