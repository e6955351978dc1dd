/*
 * Changes the dressed or inactive status of the players of the team in hand, for one player, for
 * the whole team or through the computer general manager. The status lives in two places, the team
 * slot's Scratched table and the record's InactiveFlag, and the commands here change both
 * together. With daily lineups in use, toggling one player also keeps his list of unavailable
 * dates in step. Nothing is saved here; the caller does that.
 */
#include "teams/roster/player_status.h"

#include <string>

#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "teams/lines/line_members_version.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/team_slots.h"
#include "teams/lines/usage_defaults.h"
#include "ui/host.h"

namespace teams {

namespace {
league::ProgramState& P() { return league::Program(); }
int Side() { return P().SideSlot; }
int Team() { return P().CurrentTeam; }
bool InGame() { return P().GameInProgress == "Y"; }

bool Ask(const std::string& text, const std::string& title) {
  return ui::MsgBox(text, ui::vbYesNo, title) == ui::vbYes;
}
void Tell(const std::string& text, const std::string& title) { ui::MsgBox(text, ui::vbOKOnly, title); }

// The plan of the slot's game team (the team in hand when it has none).
league::GamePlan* SidePlan() {
  // The game team comes first because its plan governs the slot. With neither team valid the
  // result is null, which UsesDailyLineups takes as no daily lineups.
  const int gameTeam = P().GameTeam[static_cast<std::size_t>(Side())];
  const int team = league::IsTeamNumber(gameTeam) ? gameTeam : Team();
  return league::IsTeamNumber(team) ? &league::GamePlans(team) : nullptr;
}
bool UsesDailyLineups() {
  const league::GamePlan* plan = SidePlan();
  return plan != nullptr && plan->UseDailyLineups == 1;
}

// Both ends of the window belong to it. For a window from month 3 day 10 to month 5 day 20, 3/9
// and 5/21 are outside, while 3/10 and 5/20 are inside.
bool OutsideWindow(const PlayerRecord& p) {
  const int m = P().TodayMonth, d = P().TodayDay;
  const bool beforeStart = m < p.StartMonth || (m == p.StartMonth && d < p.StartDay);
  const bool afterEnd = p.EndMonth < m || (p.EndMonth == m && p.EndDay < d);
  return beforeStart || afterEnd;
}
}  // namespace

bool ToggleActiveCommand(int& picked) {
  const int k = P().SelectedPlayer;
  // Tested before any table is read, since both values are used as indexes.
  if (k < 1 || k > 50 || Side() < 0 || Side() > 2) {
    Tell("You must highlight a player!", "");
    return false;
  }
  PlayerRecord& p = SlotPlayer(Side(), k);
  const std::string last = league::Trim(p.LastName.view());
  if (InGame() && p.InjuryReturnMonth != 0) {
    Tell(last + " is injured!", last + " is injured!");
    return false;
  }
  if (Slots().AvailableToDress(Side(), k) == 0) {
    Tell(last + " is not available for " + league::SeasonMonthName(P().TodayMonth).substr(0, 3) + " " +
             std::to_string(P().TodayDay) + "!",
         "Invalid Choice!");
    return false;
  }
  if (league::Rules().UseTransactionDates == 1 && InGame() && P().GameType == "L" && OutsideWindow(p)) {
    Tell(league::Trim(p.ShortName.view()) + " is not available for this date!", "Not Available Today!");
    return false;
  }
  const league::Integer today = league::DateKeyOf(P().TodayMonth, P().TodayDay);
  if (InGame() && UsesDailyLineups() && Slots().Scratched(Side(), k) == 1) {
    const std::string ask =
        last + " is marked as unavailable in the daily lineup for this date. Allow him to be activated?";
    for (int e = 1; e <= 100; ++e)
      if (today != 0 && p.UnavailableDates[e] == today && !Ask(ask, ask)) return false;
  }
  // Scratched decides the direction of the toggle and InactiveFlag follows it, so the two agree
  // afterwards even if they differed before.
  if (Slots().Scratched(Side(), k) == 0) {
    Slots().Scratched(Side(), k) = 1;
    p.InactiveFlag = league::PlayerInactive;
    // During a game a deactivated player must leave the 30 lines of both tables at once; outside a
    // game he keeps his line spots.
    if (InGame()) {
      for (int n = 1; n <= 30; ++n) {
        Slots().LineMembers(k, Side(), n) = 0;
        Slots().LineMembersB(k, Side(), n) = 0;
      }
      LineMembersChanged();
    }
  } else {
    Slots().Scratched(Side(), k) = 0;
    p.InactiveFlag = league::PlayerActive;
  }
  // Activating removes today's date wherever it stands in the list; deactivating puts it into the
  // first empty entry. A date key of 0 is skipped, because 0 marks an empty entry.
  if (UsesDailyLineups() && today != 0) {
    if (p.InactiveFlag == league::PlayerActive) {
      for (int e = 1; e <= 100; ++e)
        if (p.UnavailableDates[e] == today) p.UnavailableDates[e] = 0;
    } else {
      for (int e = 1; e <= 100; ++e)
        if (p.UnavailableDates[e] == 0) {
          p.UnavailableDates[e] = today;
          break;
        }
    }
  }
  P().SelectedPlayer = 0;
  picked = 0;
  return true;
}

bool SetAllPlayersActiveCommand() {
  const char* ask = "Set All Players To Active Status?";
  if (!Ask(ask, ask)) return false;
  for (int s = 1; s <= 50; ++s) {
    // Slots of former players and of other teams' players keep their status.
    if (SlotPlayer(Side(), s).TeamCode != Team()) continue;
    SlotPlayer(Side(), s).InactiveFlag = league::PlayerActive;
    Slots().Scratched(Side(), s) = 0;
  }
  return true;
}

bool DefaultPlayerUsageCommand() {
  const char* ask = "Default usage settings for all players?";
  if (!Ask(ask, ask)) return false;
  for (int s = 1; s <= 50; ++s) DefaultPlayerUsage(s, Side());
  return true;
}

bool RosterLimitCommand() {
  if (league::Rules().SkaterLimit == 0) {
    const char* none = "This league does not have an opening day roster limit!";
    Tell(none, none);
    return false;
  }
  std::string ask = "Have the computer General Manager promote & demote players to arrive at the roster limit?";
  if (UsesDailyLineups()) ask += " Note: Daily lineup settings will override general player status settings.";
  if (!Ask(ask, "Continue?")) return false;
  // The menu is off during games, so no game is running here.
  P().GameInProgress = "N";
  // Everybody is dressed and active first, so that the choice below starts from the full roster
  // and not from earlier scratches.
  for (int s = 1; s <= 50; ++s) {
    Slots().Scratched(Side(), s) = 0;
    SlotPlayer(Side(), s).InactiveFlag = league::PlayerActive;
  }
  // The mode is on for this one call and goes back to 0 right after it, so later calls of
  // AutoDressRoster do not run in it.
  Slots().RosterLimitMode = 1;
  AutoDressRoster(Side(), Team());
  Slots().RosterLimitMode = 0;
  return true;
}

}  // namespace teams
