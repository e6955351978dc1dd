/*
 * Checks each team's skaters and lines for listings that their real statistics do not bear out,
 * and reports them by team. Every team in use is loaded into side 1, facts are drawn from the
 * loader's slots, and CheckUpFindings judges them without touching the league. Its one correction,
 * a dropped centre listing, is made in the slot and reaches the files through the save that ends
 * each team.
 */
#include <cmath>
#include <string>

#include "league/program_state.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/seasondata/commands.h"

namespace tools {

namespace {

constexpr int kSide = 1;
constexpr int kRosterSlots = 50;

// Being in either of the two line tables is enough.
bool OnUnit(int slot, int lineSlot) {
  const teams::TeamSlotState& s = teams::Slots();
  return s.LineMembers(slot, kSide, lineSlot) > 0 || s.LineMembersB(slot, kSide, lineSlot) > 0;
}

}  // namespace

std::vector<std::string> CheckUpFindings(const CheckUpFacts& f, bool& clearCentre) {
  std::vector<std::string> lines;
  clearCentre = false;
  bool centre = f.Centre;
  const bool wing = f.LeftWing || f.RightWing;
  // Without minutes on ice there is no faceoff rate to judge by.
  if (f.RealMinutes > 0) {
    // Faceoffs per 60 minutes: 1000 in 1200 minutes give 50.
    const double rate = f.FaceoffsTaken * 60 / f.RealMinutes;
    if (!centre && rate > 30) lines.push_back(f.Name + " HIGH faceoff stats but not a CENTER?");
    if (centre && rate < 2 && wing) {
      // For a centre also listed on a wing, a rate from 0.5 up to 2 is only reported. Below that,
      // as with 10 faceoffs in 1500 minutes (0.4), the centre listing goes without a line in the
      // report.
      if (rate >= 0.5) {
        lines.push_back(f.Name + " LOW faceoff stats but listed as a CENTER?");
      } else {
        clearCentre = true;
        centre = false;
      }
    }
    // A player listed only as a centre keeps his listing, since clearing it would leave him no
    // forward position; under 100 minutes he is not even reported.
    if (centre && !wing && rate < 2 && f.RealMinutes >= 100)
      lines.push_back(f.Name + " LOW faceoff stats but listed ONLY as a CENTER? Position change?");
  }
  // Halves go up here, unlike RoundHalfEven: 4470 seconds are 74.5 minutes and count as 75, enough
  // for the second unit.
  const long pp = static_cast<long>(std::floor(f.PowerPlaySeconds / 60.0 + 0.5));
  const long pk = static_cast<long>(std::floor(f.PenaltyKillSeconds / 60.0 + 0.5));
  if ((f.PowerPlayUnit1 && pp < 100) || (f.PowerPlayUnit2 && pp < 75))
    lines.push_back(f.Name + " Power Play TOI:" + NumberText(pp));
  // From the fourth goal on, ten minutes a goal are expected: 8 goals with 79 minutes are
  // reported, with 80 not.
  if (f.PowerPlayGoals > 3 && pp < 10L * f.PowerPlayGoals)
    lines.push_back(f.Name + " " + NumberText(f.PowerPlayGoals) + "PP Goals but only" + NumberText(pp) + " PP TOI");
  if ((f.PenaltyKillUnit1 && pk < 100) || (f.PenaltyKillUnit2 && pk < 75))
    lines.push_back(f.Name + " Penalty Kill TOI:" + NumberText(pk));
  return lines;
}

CommandResult CheckUpLineups(const std::filesystem::path& leagueFolder) {
  // The lines and ice times come from the team loader over the active league.
  if (league::ToPath(league::Program().LeagueFolder) != leagueFolder)
    throw CommandStop("The check-up works on the active league only.");
  const LeagueTables t = LoadLeagueTables(leagueFolder);
  CommandResult result;
  result.ReportKind = SeasonDataReportKind;
  result.ReportLines = {"Players To Check:", ""};
  league::ProgramState& program = league::Program();
  program.SideSlot = kSide;
  for (int team = 1; team <= league::MaxTeams; ++team) {
    if (t.Teams[team].InUse != 1) continue;
    program.CurrentTeam = team;
    teams::LoadTeam(team, kSide);
    const std::string teamName = t.Teams[team].City.str();
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      // A reference into the loader's slot, so that a change to the flags is what SaveTeam writes.
      league::PlayerRecord& p = teams::Slots().GamePlayers(kSide, slot);
      if (p.TeamCode != team) continue;
      const league::StatLine& s = p.SeasonStats[league::StatSetReal];
      CheckUpFacts f;
      f.Name = PlayerName(p);
      f.LeftWing = p.PositionFlags[1] == 1;
      f.Centre = p.PositionFlags[2] == 1;
      f.RightWing = p.PositionFlags[3] == 1;
      f.FaceoffsTaken = s.FaceoffsWon + s.FaceoffsLost;
      // Games times the player's weight, which is thus taken as minutes a game; the load above
      // must come first.
      f.RealMinutes = s.GamesPlayed * teams::Weights().PlayerWeight(slot, kSide, league::StatSetReal);
      f.PowerPlaySeconds = s.PowerPlayTimeOnIce;
      f.PenaltyKillSeconds = s.ShortHandedTimeOnIce;
      f.PowerPlayGoals = s.PowerPlayGoals;
      f.PowerPlayUnit1 = OnUnit(slot, 7);
      f.PowerPlayUnit2 = OnUnit(slot, 8);
      f.PenaltyKillUnit1 = OnUnit(slot, 11);
      f.PenaltyKillUnit2 = OnUnit(slot, 12);
      bool clearCentre = false;
      for (const std::string& line : CheckUpFindings(f, clearCentre))
        result.ReportLines.push_back(teamName + " " + line);
      if (clearCentre) p.PositionFlags[2] = 0;
    }
    result.ReportLines.emplace_back("");
    // Saved whether or not it had a finding: the cleared centre listings
    // and what the load repaired last.
    teams::SaveTeam(team, kSide);
  }
  return result;
}

}  // namespace tools
