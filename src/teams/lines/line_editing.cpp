/*
 * Applies clicks and menu commands to the in-memory line tables, rank bytes, depth charts and
 * daily goalie plan. A click handler checks the cell, then the computer-side lock, then empties
 * the rank or spot and writes the picked player, and reports the outcome as an EditResult. Apart
 * from EditingLocked and ClearPlayerPlaces, which are told their slot, the functions work on
 * SideSlot and CurrentTeam as they stand at the call. Code here that changes LineMembers or
 * LineMembersB calls LineMembersChanged once the writes are done, and new code must do the same.
 */
#include "teams/lines/line_editing.h"

#include <string>

#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"
#include "teams/lines/line_members_version.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace teams {

namespace {
league::ProgramState& P() { return league::Program(); }
bool InGame() { return P().GameInProgress == "Y"; }
int Side() { return P().SideSlot; }
int Team() { return P().CurrentTeam; }
bool IsRosterSlot(int s) { return s >= 1 && s <= 50; }

// The text serves as both message and title. Any answer other than Yes counts as No.
bool AskYesNo(const std::string& text, bool critical = false) {
  return ui::MsgBox(text, ui::vbYesNo + (critical ? ui::vbCritical : 0), text) == ui::vbYes;
}

// The byte is the spot the player holds on that line slot, 0 for none: a 2 for roster slot 7 on
// line slot 3 puts him at spot 2 there. Since the table is kept by player, he can hold one spot
// per line in each table, but nothing in the layout stops two players from claiming the same spot.
league::Byte& Spot(bool forward, int rosterSlot, int lineSlot) {
  return forward ? Slots().LineMembers(rosterSlot, Side(), lineSlot)
                 : Slots().LineMembersB(rosterSlot, Side(), lineSlot);
}

// Keeps a spot to one holder by zeroing whoever has it. The caller must call LineMembersChanged
// afterwards.
void TakeSpot(bool forward, int lineSlot, int spot) {
  for (int s = 1; s <= 50; ++s)
    if (Spot(forward, s, lineSlot) == spot) Spot(forward, s, lineSlot) = 0;
}

void ClearMembers(bool forward, bool defense) {
  for (int s = 1; s <= 50; ++s)
    for (int n = 1; n <= 30; ++n) {
      if (forward) Slots().LineMembers(s, Side(), n) = 0;
      if (defense) Slots().LineMembersB(s, Side(), n) = 0;
    }
  LineMembersChanged();
}

// Clears the byte for all 50 roster slots, whatever team the player in the slot belongs to.
void ClearRank(league::Byte PlayerRecord::*rank) {
  for (int s = 1; s <= 50; ++s) SlotPlayer(Side(), s).*rank = 0;
}

void ClearChart(DepthChart chart) {
  for (int c = 1; c <= DepthColumnCount(chart); ++c) ClearRank(DepthColumnField(chart, c));
}
}  // namespace

// The range test comes before the index into SideControl, so a slot outside 0..2 reads as
// unlocked.
bool EditingLocked(int slot) {
  return InGame() && slot >= 0 && slot <= 2 && P().SideControl[static_cast<std::size_t>(slot)] == "C";
}

EditResult PlaceOnSpotGrid(SpotGrid grid, int row, int column, bool rightButton, int picked) {
  const bool forward = grid == SpotGrid::ForwardLines || grid == SpotGrid::Even3Forward;
  const bool threeMan = grid == SpotGrid::Even3Forward || grid == SpotGrid::Even3Defense;
  const int rows = threeMan ? 2 : 21;
  const int columns = forward ? 3 : 2;
  if (column < 1 || column > columns || row < 1 || row > rows) return EditResult::Ignored;
  if (EditingLocked(Side())) {
    ui::Beep();
    return EditResult::Refused;
  }
  // Three-man rows 1 and 2 become line slots 22 and 23, the same ones the four-man autofill copies
  // its players into.
  const int lineSlot = threeMan ? row + 21 : row;
  bool cleared = false;
  // The spot is emptied before the pick is looked at, so each later exit has to report Emptied
  // rather than Ignored, Refused or Declined.
  if (rightButton) {
    TakeSpot(forward, lineSlot, column);
    LineMembersChanged();
    cleared = true;
  }
  // A right click that places nobody leaves the other cells as they are.
  const EditResult nothing = cleared ? EditResult::Emptied : EditResult::Ignored;
  if (!IsRosterSlot(picked)) return nothing;
  // Scratched players are turned away only during a game; before one they may be placed.
  if (InGame() && Slots().Scratched(Side(), picked) == 1) {
    ui::Beep();
    return cleared ? EditResult::Emptied : EditResult::Refused;
  }
  PlayerRecord& p = SlotPlayer(Side(), picked);
  if (grid == SpotGrid::ForwardLines && !ForwardSpotUsed(lineSlot, column)) return nothing;
  if (grid == SpotGrid::Even3Forward && column == 2) return nothing;
  // Of the four grids only this one asks about position; the other three place the pick without a
  // question.
  if (grid == SpotGrid::Even3Defense && p.PositionFlags[4] != 1 &&
      !AskYesNo("Play " + league::Trim(p.LastName.view()) + " out of position?"))
    return cleared ? EditResult::Emptied : EditResult::Declined;
  // The previous holder must go first, or two players would share the spot. The pick's own earlier
  // spot on this line needs no clearing, because the next write replaces it: moving from 1 to 3
  // leaves 1 empty.
  TakeSpot(forward, lineSlot, column);
  Spot(forward, picked, lineSlot) = static_cast<league::Byte>(column);
  // A player cannot be forward and defenceman in the same unit, so his byte in the other table is
  // dropped.
  Spot(!forward, picked, lineSlot) = 0;
  LineMembersChanged();
  P().SelectedPlayer = picked;
  return EditResult::Changed;
}

EditResult PlaceOnOrderGrid(OrderGrid grid, int row, bool rightButton, int& picked) {
  if (row < 1 || row > 15) return EditResult::Ignored;
  if (EditingLocked(Side())) {
    ui::Beep();
    return EditResult::Refused;
  }
  auto rank = grid == OrderGrid::ExtraAttacker ? &PlayerRecord::ExtraAttackerRank : &PlayerRecord::ShootoutRank;
  // Row 1 is rank 15 and row 15 is rank 1. The autofill hands out 15 down to 9, which are rows 1
  // to 7.
  const int k = 16 - row;
  auto take = [&] {
    for (int s = 1; s <= 50; ++s)
      if (SlotPlayer(Side(), s).*rank == k) SlotPlayer(Side(), s).*rank = 0;
  };
  if (rightButton) {
    take();
    picked = 0;
    return EditResult::Changed;
  }
  // A left click without a pick leaves the rank's holder in place, unlike ClickDepthChart, but
  // still resets SelectedPlayer and returns Changed.
  if (IsRosterSlot(picked)) {
    take();
    SlotPlayer(Side(), picked).*rank = static_cast<league::Byte>(k);
  }
  P().SelectedPlayer = IsRosterSlot(picked) ? picked : 0;
  return EditResult::Changed;
}

EditResult PlaceDailyGoalie(int month, int day, bool rightButton, int& picked) {
  // With no player selected even a right click does nothing, so a date cannot be emptied that way.
  if (P().SelectedPlayer == 0) return EditResult::Ignored;
  // Rows of dates outside the 12 by 31 table are not the plan's.
  if (month < 1 || month > 12 || day < 1 || day > 31 || !league::IsTeamNumber(Team())) return EditResult::Ignored;
  if (EditingLocked(Side())) {
    ui::Beep();
    return EditResult::Refused;
  }
  // The plan stores a roster slot number, not a player, so it goes stale when the slot changes
  // hands; ClearPlayerPlaces removes such entries. The team number was checked above, before it is
  // used as an index.
  league::Byte& goalie = league::GamePlans(Team()).DailyGoalie(month, day);
  if (rightButton) {
    goalie = 0;
    picked = 0;
    return EditResult::Changed;
  }
  if (!IsRosterSlot(picked)) return EditResult::Ignored;
  const PlayerRecord& p = SlotPlayer(Side(), picked);
  if (p.PositionFlags[5] != 1 && !AskYesNo(league::Trim(p.FirstName.view()) + " " + league::Trim(p.LastName.view()) +
                                           " is not a goalie! Play him out of position?"))
    return EditResult::Declined;
  goalie = static_cast<league::Byte>(picked);
  return EditResult::Changed;
}

EditResult ClickDepthChart(DepthChart chart, int row, int column, int picked) {
  if (P().SelectedPlayer == 0) return EditResult::Ignored;
  // A null field means the chart has no such column, and it must be caught before the byte is
  // reached through it.
  const RankField field = DepthColumnField(chart, column);
  if (field == nullptr || row < 1 || row > 10) return EditResult::Ignored;
  // During a game only the even-strength chart of the computer's side is locked.
  if (chart == DepthChart::Even && EditingLocked(Side())) {
    ui::Beep();
    return EditResult::Refused;
  }
  // Row 1 is rank 10, the strongest, and row 10 is rank 1; 0 means unranked.
  const int k = 11 - row;
  for (int s = 1; s <= 50; ++s)
    if (SlotPlayer(Side(), s).*field == k) SlotPlayer(Side(), s).*field = 0;
  // The old holder is already gone by now, so a click without a pick empties the cell. A pick
  // ranked elsewhere in the column moves, since he has one byte per column.
  if (IsRosterSlot(picked)) SlotPlayer(Side(), picked).*field = static_cast<league::Byte>(k);
  P().SelectedPlayer = IsRosterSlot(picked) ? picked : 0;
  return EditResult::Changed;
}

// Copies all 30 line slots of both tables, empty places included, so a later load also restores
// the gaps. The current lines are only read, so no change is signalled.
void SaveLineSet(int set) {
  if (set < 1 || set > 5) return;
  for (int s = 1; s <= 50; ++s) {
    PlayerRecord& p = SlotPlayer(Side(), s);
    for (int n = 1; n <= 30; ++n) {
      p.LineSetForwardPositions(set, n) = Slots().LineMembers(s, Side(), n);
      p.LineSetDefensePositions(set, n) = Slots().LineMembersB(s, Side(), n);
    }
  }
}

void LoadLineSet(int set) {
  if (set < 1 || set > 5) return;
  for (int n = 1; n <= 30; ++n) {
    // The whole unit is emptied before anyone is placed. Otherwise players left from the current
    // lines would count as holders and knock saved players out of the set.
    for (int s = 1; s <= 50; ++s) {
      Slots().LineMembers(s, Side(), n) = 0;
      Slots().LineMembersB(s, Side(), n) = 0;
    }
    for (int s = 1; s <= 50; ++s) {
      PlayerRecord& p = SlotPlayer(Side(), s);
      for (bool forward : {true, false}) {
        // A reference into the player record, so zeroing it below alters the saved set itself.
        league::Byte& saved = forward ? p.LineSetForwardPositions(set, n) : p.LineSetDefensePositions(set, n);
        bool taken = false;
        // Only lower roster slots have been written for this unit so far, so the scan finds
        // earlier claimants. If slots 4 and 9 both saved spot 2, slot 4 gets it and slot 9 is set
        // to 0. A saved 0 skips the scan, as it would match every player without a place.
        for (int q = 1; q <= 50 && !taken && saved != 0; ++q) taken = q != s && Spot(forward, q, n) == saved;
        if (taken)
          saved = 0;
        else
          Spot(forward, s, n) = saved;
      }
    }
  }
  LineMembersChanged();
}

void AutofillLinesCommand(LineGroup group, int& picked) {
  // Neither answer cancels the command: after two No answers the fill still runs, adding only to
  // empty places.
  const bool clear = AskYesNo("Clear existing lines before autofilling?");
  const bool inactive = AskYesNo("Allow autofill to use inactive players?");
  if (clear) ClearLines(group);
  // The setting stays in the slot state after the command, and later fills read it until it is set
  // again.
  Slots().AutofillAllowInactive = inactive ? 1 : 0;
  switch (group) {
    case LineGroup::All:
      RunLineAutofill(Side(), Team());
      break;
    case LineGroup::Forwards:
      AutofillForwardLines(Side(), Team());
      break;
    case LineGroup::Defensemen:
      AutofillDefensePairs(Side(), Team());
      break;
    case LineGroup::ExtraAttackers:
      // The ranking clears its own bytes first, so the old order is replaced even when the user
      // chose not to clear. The shootout ranking does the same.
      RankExtraAttackers(Side(), Team());
      break;
    case LineGroup::Shootout:
      RankShootoutShooters(Side(), Team());
      break;
  }
  LineMembersChanged();
  picked = 0;
}

void ClearLines(LineGroup group) {
  switch (group) {
    case LineGroup::All:
      // Depth charts and saved line sets are not touched, so a set can still be loaded after
      // clearing.
      ClearMembers(true, true);
      ClearRank(&PlayerRecord::ExtraAttackerRank);
      ClearRank(&PlayerRecord::ShootoutRank);
      break;
    case LineGroup::Forwards:
      ClearMembers(true, false);
      break;
    case LineGroup::Defensemen:
      ClearMembers(false, true);
      break;
    case LineGroup::ExtraAttackers:
      ClearRank(&PlayerRecord::ExtraAttackerRank);
      break;
    case LineGroup::Shootout:
      ClearRank(&PlayerRecord::ShootoutRank);
      break;
  }
}

void AutofillDepthCommand(DepthGroup group, int& picked) {
  const int side = Side(), team = Team();
  switch (group) {
    case DepthGroup::All:
      AutofillGoalieDepth(side, team);
      AutofillForwardDepth(side, team);
      AutofillDefenseDepth(side, team);
      AutofillPowerPlayDepth(side, team);
      AutofillPenaltyKillDepth(side, team);
      break;
    case DepthGroup::EvenStrength:
      // The even-strength fill also ranks goalies, while ClearDepth for the same group clears only
      // the Even chart.
      AutofillGoalieDepth(side, team);
      AutofillForwardDepth(side, team);
      AutofillDefenseDepth(side, team);
      break;
    case DepthGroup::PowerPlay:
      AutofillPowerPlayDepth(side, team);
      break;
    case DepthGroup::PenaltyKill:
      AutofillPenaltyKillDepth(side, team);
      break;
    case DepthGroup::Goalie:
      AutofillGoalieDepth(side, team);
      break;
  }
  picked = 0;
}

void ClearDepth(DepthGroup group) {
  switch (group) {
    case DepthGroup::All:
      for (DepthChart c : {DepthChart::Even, DepthChart::Power, DepthChart::Penalty, DepthChart::Goalie}) ClearChart(c);
      break;
    case DepthGroup::EvenStrength:
      ClearChart(DepthChart::Even);
      break;
    case DepthGroup::PowerPlay:
      ClearChart(DepthChart::Power);
      break;
    case DepthGroup::PenaltyKill:
      ClearChart(DepthChart::Penalty);
      break;
    case DepthGroup::Goalie:
      ClearChart(DepthChart::Goalie);
      break;
  }
}

bool ClearDailyGoaliesCommand() {
  // An invalid team number returns before the question is shown, so the user is not asked about a
  // plan that cannot be reached.
  if (!league::IsTeamNumber(Team()) || !AskYesNo("Clear daily goalie grid?")) return false;
  league::GamePlans(Team()).DailyGoalie = league::DateTable{};
  return true;
}

// Works on the slot and team it is given, not on SideSlot and CurrentTeam. With an invalid team
// number the player's ranks and line spots are still cleared and only the goalie dates are
// skipped.
void ClearPlayerPlaces(int slot, int rosterSlot, int team) {
  PlayerRecord& p = SlotPlayer(slot, rosterSlot);
  p.ExtraAttackerRank = 0;
  p.ShootoutRank = 0;
  for (DepthChart c : {DepthChart::Even, DepthChart::Power, DepthChart::Penalty, DepthChart::Goalie})
    for (int k = 1; k <= DepthColumnCount(c); ++k) p.*DepthColumnField(c, k) = 0;
  for (int n = 1; n <= 30; ++n) {
    Slots().LineMembers(rosterSlot, slot, n) = 0;
    Slots().LineMembersB(rosterSlot, slot, n) = 0;
  }
  LineMembersChanged();
  if (!league::IsTeamNumber(team)) return;
  league::DateTable& goalies = league::GamePlans(team).DailyGoalie;
  // Dates naming this roster slot are zeroed; otherwise the next player put into the slot would
  // inherit the starts.
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d)
      if (goalies(m, d) == rosterSlot) goalies(m, d) = 0;
}

}  // namespace teams
