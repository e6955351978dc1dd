/*
 * Fills the three grids of each side: the lineup on the ice, the unit ratings and the penalty box.
 * FillTeamLineupGrid checks that there is something to draw on, has the ratings computed and calls
 * FillSide for side 1, the visitors, and side 2, the home team. FillSide reads the shared game
 * state and hides the home side while HomeGridMasked holds. Filling is not purely a display step:
 * PenaltyRows also moves penalty states forward.
 */
#include <algorithm>
#include <vector>

#include "engine/game_state.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "gamescreen/panels/panel_text.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/rink/rink_scene.h"
#include "gamescreen/view_state.h"
#include "league/game_plan.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace gamescreen {

namespace {

const std::string kHyphens(99, '-');


// Which on-ice rows a side shows by its skater count.
bool RowShown(int side, int k) {
  // k is the on-ice place from 1 to 6, with the goalie at 6. Four skaters leave out place 2; three
  // against more or fewer show 2, 4, 5 and 6; three against three follow the team's
  // ThreeOnThreeUnit. Other counts show all six.
  const engine::GameState& g = engine::Game();
  int own = g.SkatersOnIce[side], other = g.SkatersOnIce[3 - side];
  if (own == 4) return k != 2;
  if (own == 3 && other == 3) {
    const league::TeamRecord* team = GameTeamRecord(side);
    // The plan is looked up only if the side has a team record; otherwise unit 0 leads to all rows
    // being shown.
    int unit = team ? league::GamePlans(league::Program().GameTeam[static_cast<std::size_t>(side)]).ThreeOnThreeUnit : 0;
    if (unit == 1) return k == 1 || k == 3 || k == 4 || k == 6;
    if (unit == 2) return k == 1 || k == 4 || k == 5 || k == 6;
    return true;
  }
  if (own == 3) return k == 2 || k == 4 || k == 5 || k == 6;
  return true;
}

// Seconds is the penalty time alone and the sort key. It stays 0 for a player listed only for a
// wait or a misconduct, whose Time text then comes from elsewhere.
struct BoxRow {
  int Slot = 0;
  int Seconds = 0;
  std::string Time, Name, Status;
};

// The side's players in the box or owing time, least penalty time first,
// waits and misconducts alone ahead of all; slot order among equals.
// Each slot's penalty state is moved forward first, listed or not: a
// negative time is none, and a served wait-for-stoppage begins waiting.
std::vector<BoxRow> PenaltyRows(int side) {
  engine::GameState& g = engine::Game();
  std::vector<BoxRow> rows;
  static const char* kinds[] = {"", "Minor", "Major", "Misconduct", "Minor+Misc", "Dbl-Minor", "Dbl-Major"};
  for (int i = 1; i <= 50; ++i) {
    if (g.PenaltySeconds(side, i) < 0) g.PenaltySeconds(side, i) = 0;
    if (g.PenaltySeconds(side, i) < 1 && g.MisconductSeconds(side, i) < 1 && g.StoppageWait(side, i) == 99)
      g.StoppageWait(side, i) = 1;
    const int seconds = g.PenaltySeconds(side, i);
    const int misconduct = g.MisconductSeconds(side, i);
    const int wait = g.StoppageWait(side, i);
    // Any of three reasons lists a player: penalty time while in the box, waiting for a stoppage,
    // or misconduct time that is not a game misconduct. Penalty time outside the box is not enough
    // alone.
    bool listed = (g.InPenaltyBox(side, i) == 1 && seconds >= 1) || wait == 1 ||
                  (misconduct >= 1 && g.GameMisconduct(side, i) != 1);
    if (!listed) continue;
    const league::PlayerRecord& p = teams::Slots().GamePlayers(side, i);
    BoxRow r;
    r.Slot = i;
    r.Seconds = seconds;
    // Penalty time is shown before misconduct time. With 120 and 600 seconds the text is that of
    // the 120, and the plus sign tells that a misconduct is still to come.
    r.Time = PenaltyTimeText(seconds == 0 ? misconduct : seconds);
    if (seconds >= 1 && misconduct >= 1) r.Time += "+";
    if (wait == 1) r.Time = " Wait";
    r.Name = league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str());
    int kind = g.PenaltyKind(side, i);
    r.Status = kind >= 0 && kind <= 6 ? kinds[kind] : "";
    // The later tests overrule the earlier ones, so a waiting player reads "Stoppage Wait"
    // whatever his penalty was.
    if (kind == 3 && g.GameMisconduct(side, i) == 1) r.Status = "Game Misc";
    if (g.ServingOnly(side, i) == 1) r.Status = "Serving Only";
    if (wait == 1) r.Status = "Stoppage Wait";
    rows.push_back(r);
  }
  // The rows were gathered by slot, and only a stable sort keeps that order among equal times.
  std::stable_sort(rows.begin(), rows.end(), [](const BoxRow& a, const BoxRow& b) { return a.Seconds < b.Seconds; });
  return rows;
}

// The home grids at a faceoff the visitors won, while the home lineup is
// not yet to be seen: the host's reveal of the markers does not reach them.
bool HomeGridMasked() {
  const engine::GameState& g = engine::Game();
  const league::ProgramState& p = league::Program();
  // OtherSide becomes an index into SideControl below, so a value outside 0 to 2 is replaced by 2.
  const int other = g.OtherSide >= 0 && g.OtherSide <= 2 ? g.OtherSide : 2;
  return g.IceState.rfind("FACEOFF", 0) == 0 && g.PuckSide == 1 && g.PlayWordsD == 0 &&
         (p.SideControl[static_cast<std::size_t>(other)] == "C" || p.RemoteSlot == 2 ||
          engine::ShownGame().LocalSlotA == 2);
}

void CopyColours(const ui::Grid& from, ui::Grid& to) {
  to.SetForeColor(from.ForeColor());
  to.SetBackColor(from.BackColor());
  to.SetForeColorFixed(from.ForeColorFixed());
  to.SetBackColorFixed(from.BackColorFixed());
}

void SetRowHeights(ui::Grid& grid) {
  // One percent is held back so the rows fit: a height of 700 with 7 rows gives 99 each, 693 in
  // all.
  for (int r = 0; r < grid.Rows(); ++r)
    grid.SetRowHeight(r, static_cast<int>(RoundHalfEven(grid.Height() / grid.Rows() * 0.99)));
}

void SetColWidths(ui::Grid& grid, std::initializer_list<double> shares) {
  int c = 0;
  for (double s : shares) grid.SetColWidth(c++, static_cast<int>(RoundHalfEven(grid.Width() * s)));
}

void FillSide(LineupGrids& grids, int side) {
  const engine::GameState& g = engine::Game();
  ui::Grid& team = *grids.TeamGrid[side];
  ui::Grid& rating = *grids.TeamRatingGrid[side];
  ui::Grid& box = *grids.PenaltyBoxGrid[side];
  const league::TeamRecord* record = GameTeamRecord(side);
  const auto& names = league::Labels().PositionAbbrev;

  // The grids' shapes: a lineup of six rows under a header, seven ratings.
  team.SetRows(7);
  team.SetCols(3);
  team.SetFixedRows(1);
  team.SetFixedCols(0);
  rating.SetRows(7);
  rating.SetCols(2);
  rating.SetFixedRows(0);
  rating.SetFixedCols(0);
  team.Clear();
  SetColWidths(team, {0.18, 0.6, 0.22});
  // The two sides mirror each other: side 1 has its labels on the left, side 2 on the right. These
  // widths must agree with labelCol below.
  if (side == 1)
    SetColWidths(rating, {0.6, 0.4});
  else
    SetColWidths(rating, {0.2, 0.8});
  SetRowHeights(team);
  SetRowHeights(rating);
  if (record) {
    // The header row swaps the team's two colours, so it stands out from the lineup beneath it.
    long fore = side == 1 ? record->RoadForeColor : record->HomeForeColor;
    long back = side == 1 ? record->RoadBackColor : record->HomeBackColor;
    team.SetForeColor(fore);
    team.SetBackColor(back);
    team.SetForeColorFixed(back);
    team.SetBackColorFixed(fore);
    team.SetBackColorBkg(back);
    team.SetTextMatrix(0, 1, league::Trim(record->Nickname.str()));
  }
  // Must follow the colouring of the team grid, from which the rating grid and later the box take
  // theirs.
  CopyColours(team, rating);
  rating.SetBackColorBkg(rating.BackColor());

  // While a change of this side is pending, the previous lineup is shown in place of the new one.
  const bool pending = g.PlayFlagB == 1 && side == g.PendingChangeSide;
  const bool masked = side == 2 && HomeGridMasked();
  for (int k = 1; k <= 6; ++k) {
    int slot = pending ? g.PrevOnIce(k, side) : g.OnIce(k, side);
    if (!RowShown(side, k) || masked) {
      for (int c = 0; c <= 2; ++c) team.SetTextMatrix(k, c, kHyphens);
      continue;
    }
    // The label is written before the slot is checked, so a place without a valid slot still shows
    // its position.
    team.SetTextMatrix(k, 0, k == 6 && g.PlaySideTable[side] == 1 ? "XA" : names[k]);
    if (slot < 0 || slot > 51) continue;
    std::string name = teams::Slots().GamePlayers(side, slot).ShortName.str();
    // The star marks a player who was not in this place before, and only on the side with the
    // puck. A pending side shows its previous players and so gets no stars.
    if (slot != g.PrevOnIce(k, side) && g.PlayFlagB == 1 && side == g.PuckSide) name = "*" + name;
    team.SetTextMatrix(k, 1, name);
    int energy = g.Energy(side, slot);
    // Energy below 80 is flagged: 79 reads "79!", 80 reads "80".
    team.SetTextMatrix(k, 2, energy < 80 ? std::to_string(energy) + "!" : std::to_string(energy));
  }

  static const char* labels[] = {"Offense", "Passing", "Score-In", "Score-Out", "Defense", "Penalty", "Goalie"};
  // Six values for seven labels: the last row, the goalie, is worked out separately below and must
  // not index this array.
  const double values[] = {g.UnitOffense[side], g.UnitPassing[side], g.UnitScoreIn[side], g.UnitScoreOut[side],
                           g.UnitDefense[side], g.UnitPenalty[side]};
  int labelCol = side == 1 ? 0 : 1, valueCol = 1 - labelCol;
  for (int r = 0; r <= 6; ++r) {
    if (masked) {
      rating.SetTextMatrix(r, 0, kHyphens);
      rating.SetTextMatrix(r, 1, kHyphens);
      continue;
    }
    rating.SetTextMatrix(r, labelCol, (side == 1 ? "" : "    ") + std::string(labels[r]));
    if (r < 6) {
      rating.SetTextMatrix(r, valueCol, OneDecimal(values[r]));
    } else {
      int goalie = g.OnIce(6, side);
      int gr = goalie >= 0 && goalie <= 51 ? teams::Slots().GamePlayers(side, goalie).GoalieRating : 0;
      // The rating is held in tenths: 87 gives 8.7, and anything above 100 is shown as "10+".
      rating.SetTextMatrix(r, valueCol, gr > 100 ? "10+" : OneDecimal(gr / 10.0));
    }
  }

  // Back to the header alone, so players who have left the box since the last fill disappear; the
  // loop below then adds one row per player.
  box.SetRows(1);
  box.SetCols(4);
  box.SetFixedRows(1);
  box.SetFixedCols(0);
  CopyColours(team, box);
  // The first column has no width and carries the penalty seconds unseen.
  SetColWidths(box, {0, 0.14, 0.46, 0.4});
  box.Clear();
  box.SetTextMatrix(0, 1, "Time");
  box.SetTextMatrix(0, 2, "Player");
  box.SetTextMatrix(0, 3, "Serving");
  for (const BoxRow& r : PenaltyRows(side)) {
    int row = box.Rows();
    box.SetRows(row + 1);
    box.SetTextMatrix(row, 0, std::to_string(r.Seconds));
    box.SetTextMatrix(row, 1, r.Time);
    box.SetTextMatrix(row, 2, r.Name);
    box.SetTextMatrix(row, 3, r.Status);
  }
}

}  // namespace

bool HomeLineupMasked() {
  const engine::GameState& g = engine::Game();
  const league::ProgramState& p = league::Program();
  // Only the case with PuckSide 1 can lead to masking, so the side tested there is always 2.
  // Unlike HomeGridMasked, this answer turns false once RevealLineupFlag is 1, while the grids
  // stay hidden.
  int other = g.PuckSide == 1 ? 2 : 1;
  return g.IceState.rfind("FACEOFF", 0) == 0 && g.PuckSide == 1 && g.PlayWordsD == 0 && g.RevealLineupFlag != 1 &&
         (p.SideControl[static_cast<std::size_t>(other)] == "C" || p.RemoteSlot == 2 ||
          engine::ShownGame().LocalSlotA == 2);
}

void FillTeamLineupGrid(LineupGrids& grids) {
  if (engine::Game().NoDisplay == 1 || league::Program().GameInProgress != "Y") return;
  // All six grids are checked before the first is touched, so one missing grid leaves both sides
  // undrawn, not half of them.
  for (int side = 1; side <= 2; ++side)
    if (!grids.TeamGrid[side] || !grids.TeamRatingGrid[side] || !grids.PenaltyBoxGrid[side]) return;
  // Runs once for both sides, ahead of FillSide, which reads the unit figures from the game state.
  engine::ComputeEffectiveRatings();
  for (int side = 1; side <= 2; ++side) FillSide(grids, side);
}

}  // namespace gamescreen
