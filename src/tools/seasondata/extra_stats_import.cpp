/*
 * Fills in the real season figures of the active league's skaters from one export in the program
 * folder. The export is first read whole into rows, so a bad field stops the command before a team
 * is loaded. Teams 1 to 200 are then walked in turn: each one in use is loaded into side 1, its
 * skaters are matched with the rows and changed in the loader's own slots, and the team is saved
 * back from there.
 */
#include <array>
#include <string>
#include <vector>

#include "league/program_state.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kFields = 15;
constexpr int kSide = 1;
constexpr int kRosterSlots = 50;
constexpr std::size_t kMostRows = 2222;
constexpr int kMostShiftsAGame = 40;
// The team numbers walked.
constexpr int kMostTeam = 200;

struct Row {
  std::string Team, First, Last;
  std::array<double, 12> Values{};  // items 4 to 15
};

template <class T>
void Put(T& field, double v) {
  if (v > 0) field = static_cast<T>(RoundHalfEven(v));
}

}  // namespace

CommandResult ImportExtraStats(const std::filesystem::path& leagueFolder) {
  // The skaters are walked through the team loader over the active league.
  if (league::ToPath(league::Program().LeagueFolder) != leagueFolder)
    throw CommandStop("The extra statistics import works on the active league only.");
  // A posting stopped half made is completed first; the teams walked are
  // those in use in the league's team table as held.
  LoadLeagueTables(leagueFolder);
  auto& teamTable = league::Teams().LeagueTeams;
  const std::string file = ExtraStatsFileName;
  ExportFieldReader in(league::ToPath(league::Program().ProgramFolder) / file);
  std::vector<Row> rows;
  while (!in.AtEnd()) {
    Row r;
    r.Team = in.Text();
    // A blank team or the heading's "Team" gives no row; the other 14 fields are skipped so that
    // the reader stands at the next row.
    if (r.Team.empty() || r.Team == "Team") {
      in.Skip(kFields - 1);
      continue;
    }
    r.First = in.Text();
    r.Last = in.Text();
    for (std::size_t i = 0; i < r.Values.size(); ++i) {
      // The first two items are minutes, compared in seconds: 35791394 minutes give 2147483640
      // seconds, which still fits a Long. Negatives pass here and are ignored when the figures are
      // stored.
      const long hi = i < 2 ? LongMax / 60 : i < 10 ? IntegerMax : ByteMax;
      r.Values[i] = in.Decimal();
      if (RoundHalfEven(r.Values[i] * (i < 2 ? 60 : 1)) > static_cast<double>(hi) * (i < 2 ? 60 : 1))
        in.Fail(OutOfRangeText(r.Values[i]));
    }
    CheckRowRoom(rows.size(), kMostRows, file);
    rows.push_back(r);
  }
  CommandResult result;
  result.PrintedLines = {"Missing Imports:" + file, ""};
  int matches = 0, missing = 0;
  league::ProgramState& program = league::Program();
  program.SideSlot = kSide;
  for (int team = 1; team <= kMostTeam; ++team) {
    if (teamTable[team].InUse != 1) continue;
    program.CurrentTeam = team;
    program.GameTeam[1] = team;
    teams::LoadTeam(team, kSide);
    const std::string abbrev = league::UpperCase(league::Trim(teamTable[team].Abbrev.view()));
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      league::PlayerRecord& p = teams::Slots().GamePlayers(kSide, slot);
      if (p.TeamCode != team || p.PositionFlags[5] != 0) continue;
      league::StatLine& s = p.SeasonStats[league::StatSetReal];
      const std::string last = league::UpperCase(league::Trim(p.LastName.view()));
      const std::string first2 = league::UpperCase(league::Trim(p.FirstName.view())).substr(0, 2);
      const Row* found = nullptr;
      for (const Row& r : rows) {
        // Refusing a player without games also keeps the shifts-a-game division below from
        // dividing by zero; he ends in the missing list.
        if (league::UpperCase(r.Team) != abbrev || s.GamesPlayed < 1) continue;
        if (league::UpperCase(league::Trim(r.Last)) != last) continue;
        // Two letters let "MIKE" meet "MICHAEL".
        if (league::UpperCase(league::Trim(r.First)).substr(0, 2) != first2) continue;
        // A row must also be plausible for the player: 3280 shifts in 82 games are 40 a game and
        // refused, and special-teams minutes must stay below his total ice time. A player with no
        // ice time therefore matches nothing.
        if (r.Values[2] / s.GamesPlayed >= kMostShiftsAGame || r.Values[0] + r.Values[1] >= s.TimeOnIce / 60.0)
          continue;
        found = &r;
        break;
      }
      if (!found) {
        result.PrintedLines.push_back(teamTable[team].Abbrev.str() + " " + PlayerName(p));
        ++missing;
        continue;
      }
      ++matches;
      const std::array<double, 12>& v = found->Values;
      if (v[0] > 0) s.ShortHandedTimeOnIce = MinutesToSeconds(v[0]);
      if (v[1] > 0) s.PowerPlayTimeOnIce = MinutesToSeconds(v[1]);
      Put(s.Shifts, v[2]);
      Put(s.Hits, v[3]);
      Put(s.BlockedShots, v[4]);
      Put(s.MissedShots, v[5]);
      Put(s.Giveaways, v[6]);
      Put(s.Takeaways, v[7]);
      Put(s.FaceoffsWon, v[8]);
      Put(s.FaceoffsLost, v[9]);
      Put(s.PenaltyShotAttempts, v[10]);
      Put(s.PenaltyShotGoals, v[11]);
    }
    // Every walked team goes back through the loader, matched or not.
    teams::SaveTeam(team, kSide);
  }
  // The first number counts export rows, the other two roster skaters, so they need not add up.
  result.Message = "Players:" + NumberText(static_cast<long>(rows.size())) + "   Matches:" + NumberText(matches) +
                   "   Match Not Found:" + NumberText(missing);
  return result;
}

}  // namespace tools
