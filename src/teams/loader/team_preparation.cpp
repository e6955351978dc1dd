// The post-load stage of LoadTeam: repairs, one-time upgrades behind the
// records' markers, the derived figures, a new plan's defaults, depth
// charts and lines, and the name tables. Writes no file.
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/loader/available_games.h"
#include "teams/display_names.h"
#include "teams/loader/game_weights.h"
#include "teams/loader/historical_players.h"
#include "teams/loader/lineup_defaults.h"
#include "teams/loader/player_corrections.h"
#include "teams/loader/power_play_check.h"
#include "teams/loader/rest_values.h"
#include "teams/loader/role_adjustments.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/loader/salary_value.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "teams/lines/usage_defaults.h"

using namespace std::string_view_literals;

namespace teams {

namespace {

using league::TeamRecord;
namespace Marker = league::PlayerMarker;

// A return inside the function passed in ends only that slot's turn, so the lambdas below use it
// to skip a player and go on with the next one.
template <class F>
void ForEachSlot(F f) {
  for (int i = 1; i <= 50; ++i) f(i);
}

}  // namespace

// Expects the roster slots, the game plan and the repaired team record to be in memory already.
// Steps behind a marker set it before doing their work, so they run once per record, provided the
// caller saves afterwards. Steps without a marker run at every load.
void PrepareLoadedTeam(int team, int side) {
  TeamRecord& t = league::Teams().LeagueTeams[team];
  TeamSlotState& s = Slots();
  auto player = [side](int i) -> PlayerRecord& { return SlotPlayer(side, i); };
  auto teamPlayer = [&](int i) { return player(i).TeamCode == team; };

  // A team that fails the kind or season test keeps its marker unset, so the question is asked
  // again at the next load.
  if (t.PowerPlayCheckMarker != league::TeamMarker::PowerPlayCheckMarker && t.Kind[0] != 'D' && t.SeasonYear >= 2000) {
    t.PowerPlayCheckMarker = league::TeamMarker::PowerPlayCheckMarker;
    CheckPowerPlayEligibility(team, side);
  }
  // A slot whose player carries another team code is scratched and loses every depth rank.
  ForEachSlot([&](int i) {
    if (teamPlayer(i)) return;
    PlayerRecord& p = player(i);
    s.Scratched(side, i) = 1;
    // No figures left from the slot's earlier occupant: the usage limits and
    // the salary value below read them.
    ClearPlayerGameWeights(i, side);
    p.DepthC = p.DepthDef = p.ExtraAttackerRank = p.DepthGoalie = p.DepthLW = p.DepthRW = p.ShootoutRank = 0;
    p.DepthPenaltyKillC = p.DepthPenaltyKillRW = p.DepthPenaltyKillLW = 0;
  });
  // The salary values further down read the scoring rates this leaves in the weights, so it has to
  // come first.
  ComputePlayerGameWeights(team, side);
  InitPlayerRestValues(team, side);
  DoubleShiftTopForwards(team, side);
  ForEachSlot([&](int i) {
    PlayerRecord& p = player(i);
    if (!teamPlayer(i) || p.InjuryNameMarker == Marker::InjuryNameMarker) return;
    p.InjuryNameMarker = Marker::InjuryNameMarker;
    p.InjuryName = 0;
  });
  // There is no team test here: players of other teams get their limits reset too.
  ForEachSlot([&](int i) {
    PlayerRecord& p = player(i);
    if (p.UsageLimitsMarker == Marker::UsageLimitsMarker) return;
    p.UsageLimitsMarker = Marker::UsageLimitsMarker;
    ResetPlayerUsageLimits(i, side);
  });
  ForEachSlot([&](int i) {
    PlayerRecord& p = player(i);
    if (!teamPlayer(i) || p.PlayerKind[0] == 'C' || p.SeasonYear > 2013 ||
        p.SportsmanshipMarker == Marker::SportsmanshipMarker)
      return;
    p.SportsmanshipMarker = Marker::SportsmanshipMarker;
    SetHistoricalSportsmanship(i, side);
  });

  // One count above 100 discards the whole record, and the test below then sees four zeros. With
  // 101 wins and 20 losses all four become 0, and the goals for and against are cleared with them.
  if (t.Wins > 100 || t.Losses > 100 || t.Ties > 100 || t.OvertimeLosses > 100)
    t.Wins = t.Losses = t.Ties = t.OvertimeLosses = 0;
  if (t.Wins == 0 && t.Losses == 0 && t.Ties == 0 && t.OvertimeLosses == 0) {
    t.TeamTotals[2].Goals = 0;
    t.OpponentTotals[2].Goals = 0;
  }
  if (league::TrimmedView(t.ArenaName.view()).size() <= 1) t.ArenaName = "";

  ForEachSlot([&](int i) {
    PlayerRecord& p = player(i);
    // The marker alone is not enough: a player whose offense and defense ratings are both 0 gets
    // the defaults again at every load.
    if (p.UsageDefaultsMarker == Marker::UsageDefaultsMarker && (p.OffenseRating != 0 || p.DefenseRating != 0)) return;
    p.UsageDefaultsMarker = Marker::UsageDefaultsMarker;
    DefaultPlayerUsage(i, side);
  });
  ForEachSlot([&](int i) {
    PlayerRecord& p = player(i);
    if (league::TrimmedView(p.ShortName.view()).size() <= 2) p.ShortName = p.LastName.view();
  });
  ComputeDurabilityRatings(team, side);
  ComputeGoalieStartLimits(team, side);
  if (t.ThirdColor > 99999999) t.ThirdColor = 0;
  CountDressedPlayers(side, team);
  ResetGoalieHooks(team);
  DefaultZoneEntry(team);
  InitialiseGamePlan(team, side);
  DeriveEnforcerFlags(team, side);
  ForEachSlot([&](int i) {
    league::StatLine& real = player(i).SeasonStats[1];
    // Ice time below 60 per game played is dropped as implausible. For 20 games 1199 is cleared,
    // while 1200 is kept.
    if (real.TimeOnIce > 0 && real.TimeOnIce / 60.0 < real.GamesPlayed) real.TimeOnIce = 0;
  });
  // The stored value is replaced at each load, for all 50 slots.
  ForEachSlot([&](int i) { player(i).SalaryValue = ComputeSalaryValue(i, side); });
  InitialiseLineSettings(team);
  CapPenaltyKillLineSettings(team);
  ForEachSlot([&](int i) { ApplyPlayerDataCorrections(i, side, team); });
  RescaleHittingRatings(team, side);
  // Copied only after short names of two characters or fewer were replaced by last names, so the
  // grid gets the replacement.
  ForEachSlot([&](int i) { Weights().RosterGridNames(side, i) = league::TrimmedView(player(i).ShortName.view()); });
  // LoadTeam noted the strategy marker before this stage. If the marker was unset then and is set
  // when the load ends, the slot's game team stays at this team.
  ApplyDefaultLineStrategy(team, side);
  if (league::Program().GameInProgress == "Y"sv) BuildPlayerDisplayNames(side);
}

}  // namespace teams
