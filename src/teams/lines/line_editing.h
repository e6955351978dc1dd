// Editing the lines, orders and depth charts of the team in hand (team slot
// SideSlot, team CurrentTeam) by the picked player, the saved line sets, and
// the autofill and clear commands. Everything works in memory; the roster
// window redraws after a change and saves through SaveTeam. `picked` is the
// window's PickedPlayer (roster slot 1..50, 0 = none): the commands read it
// and drop it where a command ends the pick.
#pragma once

#include "teams/lines/line_grids.h"

namespace teams {

// Edits of the side are locked: a computer-coached side during a game.
bool EditingLocked(int slot);

// What a click on a grid did.
enum class EditResult {
  Ignored,   // nothing changed, no sound
  Refused,   // the beep; nothing changed
  Declined,  // the question was answered No
  Changed,   // the tables changed: redraw
  Emptied,   // a right click emptied the spot and placed nobody: no redraw
};

// The spot grids: forward lines (row = line slot 1..21, column = spot
// 1..3), defence lines (1..21, 1..2), three-man forwards (row 1..2 = line
// slot 22..23, column 1 or 3) and defence (1..2, 1..2). A right click first
// empties the spot, then places the pick as a left click does.
enum class SpotGrid { ForwardLines, DefenseLines, Even3Forward, Even3Defense };
EditResult PlaceOnSpotGrid(SpotGrid grid, int row, int column, bool rightButton, int picked);
// The order grids: row r is rank 16 - r. A right click empties the rank
// and ends the pick.
enum class OrderGrid { ExtraAttacker, ShootOut };
EditResult PlaceOnOrderGrid(OrderGrid grid, int row, bool rightButton, int& picked);
// The daily starting goalie of a game date (month, day keys of the row).
// A right click empties it and ends the pick; a skater is placed only
// after the out-of-position question.
EditResult PlaceDailyGoalie(int month, int day, bool rightButton, int& picked);
// A depth-chart cell: row r is rank 11 - r. The lock holds on the
// even-strength chart only.
EditResult ClickDepthChart(DepthChart chart, int row, int column, int picked);

// Line sets 1..5, kept in the player records of the slot.
void SaveLineSet(int set);
// Loads a set as the current lines; within each unit the lowest roster slot
// keeps a contested spot, and the later claimants lose it in the set too.
void LoadLineSet(int set);

// The "Lines" autofill and clear commands.
enum class LineGroup { All, Forwards, Defensemen, ExtraAttackers, Shootout };
// Asks "Clear existing lines before autofilling?" and "Allow autofill to use
// inactive players?", then runs the fill. Ends the pick.
void AutofillLinesCommand(LineGroup group, int& picked);
void ClearLines(LineGroup group);
// The "Depth" autofill and clear commands. Autofill ends the pick.
enum class DepthGroup { All, EvenStrength, PowerPlay, PenaltyKill, Goalie };
void AutofillDepthCommand(DepthGroup group, int& picked);
void ClearDepth(DepthGroup group);
// "Clear daily goalie grid?": on Yes every date's starting goalie is 0.
// True when cleared.
bool ClearDailyGoaliesCommand();

// Removes a player from everything that places him: his line spots,
// extra-attacker and shootout ranks, depth ranks and the daily starting
// goalie dates of the team's plan.
void ClearPlayerPlaces(int slot, int rosterSlot, int team);

}  // namespace teams
