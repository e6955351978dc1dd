/*
 * Turns the spot and rank bytes of a team slot into tables of text, where the byte's value picks
 * the cell and the caller's callback supplies the text for the roster slot. A spot is used
 * directly as a column, while a rank is turned upside down so that the highest lands in row 1.
 * Building also writes: a value out of range is set to 0 where it is stored. The line build
 * reports such repairs with one LineMembersChanged call at its end, while the depth build reports
 * none. DepthGrid finds its rank bytes through DepthColumnField.
 */
#include "teams/lines/line_grids.h"

#include "league/labels.h"
#include "teams/lines/line_members_version.h"
#include "teams/team_slots.h"

namespace teams {

namespace {
GridTexts Blank(int rows, int cols) { return GridTexts(rows, std::vector<std::string>(cols)); }

const std::string& SlotName(int lineSlot) { return league::Labels().LineSetNames[lineSlot]; }

// Rating of a forward-grid cell by line slot (penalty-kill units show defence).
CellRating ForwardRating(int lineSlot) {
  return lineSlot >= 11 && lineSlot <= 16 ? CellRating::Defense : CellRating::Offense;
}
// Rating of a defence-grid cell: power-play units show offence.
CellRating DefenseRating(int lineSlot) {
  return (lineSlot >= 7 && lineSlot <= 10) || (lineSlot >= 17 && lineSlot <= 19) ? CellRating::Offense
                                                                                 : CellRating::Defense;
}

// The highest rank stands at the top: rank 15 goes to row 16 - 15 = 1 and rank 1 to row 15. When
// two roster slots hold the same rank, the later one overwrites the earlier. The flag is raised
// here but never cleared, so one flag can be passed through several grids.
GridTexts OrderGrid(int slot, const char* heading, league::Byte PlayerRecord::*rank, const CellTextFn& cellText,
                    bool& repaired) {
  GridTexts g = Blank(16, 2);
  g[0][1] = heading;
  for (int r = 1; r <= 15; ++r) g[r][0] = std::to_string(r);
  for (int s = 1; s <= 50; ++s) {
    league::Byte& k = SlotPlayer(slot, s).*rank;
    if (k < 1 || k > 15) {
      // A 0 means unranked and is no repair; a 16 is set to 0 and raises the flag.
      repaired = repaired || k != 0;
      k = 0;
    } else {
      g[16 - k][1] = cellText(s, CellRating::Offense);
    }
  }
  return g;
}
}  // namespace

std::string UnusedSpotFiller() { return std::string(99, '-'); }

bool ForwardSpotUsed(int lineSlot, int spot) {
  if (lineSlot >= 15 && lineSlot <= 16) return spot == 2;
  if (lineSlot >= 11 && lineSlot <= 21) return spot == 1 || spot == 3;
  return spot >= 1 && spot <= 3;
}

LineGridSet BuildLineGrids(int slot, int formation, const CellTextFn& cellText) {
  LineGridSet g;
  bool repaired = false;
  auto repair = [&](league::Byte& v) {
    if (v != 0) repaired = true;
    v = 0;
  };

  // Row 0 holds the headings and rows 1 to 21 the line slots, so a row number is the line slot
  // number.
  g.ForwardLines = Blank(22, 4);
  g.ForwardLines[0][1] = "Left Wing";
  g.ForwardLines[0][2] = "Center";
  g.ForwardLines[0][3] = "Right Wing";
  g.DefenseLines = Blank(22, 3);
  g.DefenseLines[0][1] = "Left Defense/Point";
  g.DefenseLines[0][2] = "Right Defense/Point";
  for (int n = 1; n <= 21; ++n) g.ForwardLines[n][0] = g.DefenseLines[n][0] = SlotName(n);
  for (int s = 1; s <= 50; ++s)
    for (int n = 1; n <= 21; ++n) {
      league::Byte& f = Slots().LineMembers(s, slot, n);
      if (f < 1 || f > 3) {
        if (f != 0) repair(f);
      } else {
        // The spot is also the column: a 2 puts the player under Center. Two players in one spot
        // leave the later roster slot showing.
        g.ForwardLines[n][f] = cellText(s, ForwardRating(n));
      }
    }
  // This pass must follow the players' pass, because it covers whatever text stands in an unused
  // spot; the byte behind it is kept. Line slot 15 uses spot 2 alone, so columns 1 and 3 get the
  // filler. Slots 1 to 10 use all three spots and are left out.
  for (int n = 11; n <= 21; ++n)
    for (int c = 1; c <= 3; ++c)
      if (!ForwardSpotUsed(n, c)) g.ForwardLines[n][c] = UnusedSpotFiller();
  for (int s = 1; s <= 50; ++s)
    for (int n = 1; n <= 21; ++n) {
      league::Byte& d = Slots().LineMembersB(s, slot, n);
      if (d < 1 || d > 2) {
        if (d != 0) repair(d);
      } else {
        g.DefenseLines[n][d] = cellText(s, DefenseRating(n));
      }
    }

  g.Even3Forward = Blank(3, 4);
  g.Even3Forward[0][0] = "Forwards";
  g.Even3Forward[0][1] = "Forward 1";
  g.Even3Forward[0][3] = "Forward 2";
  g.Even3Defense = Blank(3, 3);
  g.Even3Defense[0][0] = "Defense";
  g.Even3Defense[0][1] = "Left Defense";
  g.Even3Defense[0][2] = "Right Defense";
  // Line slots 22 and 23 become rows 1 and 2 by subtracting 21.
  for (int n = 22; n <= 23; ++n) g.Even3Forward[n - 21][0] = g.Even3Defense[n - 21][0] = SlotName(n);
  for (int s = 1; s <= 50; ++s)
    for (int n = 22; n <= 23; ++n) {
      league::Byte& f = Slots().LineMembers(s, slot, n);
      if (f == 1 || f == 3)
        g.Even3Forward[n - 21][f] = cellText(s, CellRating::Offense);
      else if (f != 0)
        repair(f);
    }
  for (int s = 1; s <= 50; ++s)
    for (int n = 22; n <= 23; ++n) {
      league::Byte& d = Slots().LineMembersB(s, slot, n);
      if (d == 1 || d == 2)
        g.Even3Defense[n - 21][d] = cellText(s, CellRating::Defense);
      else if (d != 0)
        repair(d);
    }
  // The mark goes on after the cells are filled, or the player's text would replace it. An empty
  // cell then shows the mark alone.
  for (int r = 1; r <= 2; ++r) {
    if (formation == 1) g.Even3Defense[r][2] = "*** " + g.Even3Defense[r][2];
    if (formation == 2) g.Even3Forward[r][3] = "*** " + g.Even3Forward[r][3];
  }

  g.ExtraAttacker = OrderGrid(slot, "Extra Attacker", &PlayerRecord::ExtraAttackerRank, cellText, repaired);
  g.ShootOut = OrderGrid(slot, "Shootout", &PlayerRecord::ShootoutRank, cellText, repaired);
  // One call after the last write covers every repair above, a repaired rank included.
  if (repaired) LineMembersChanged();
  return g;
}

// A column outside the chart gives nullptr, for example column 4 of the penalty chart, so a caller
// with an unchecked column must test the result before using it.
RankField DepthColumnField(DepthChart chart, int column) {
  switch (chart) {
    case DepthChart::Even: {
      static constexpr RankField f[] = {&PlayerRecord::DepthLW, &PlayerRecord::DepthC, &PlayerRecord::DepthRW,
                                        &PlayerRecord::DepthDef};
      return column >= 1 && column <= 4 ? f[column - 1] : nullptr;
    }
    case DepthChart::Power: {
      static constexpr RankField f[] = {&PlayerRecord::DepthPowerPlayLW, &PlayerRecord::DepthPowerPlayC,
                                        &PlayerRecord::DepthPowerPlayRW, &PlayerRecord::DepthPowerPlayDef};
      return column >= 1 && column <= 4 ? f[column - 1] : nullptr;
    }
    case DepthChart::Penalty: {
      // The record's wing byte is named for the left wing; the centre byte
      // for the centre; the last one holds the defence.
      static constexpr RankField f[] = {&PlayerRecord::DepthPenaltyKillLW, &PlayerRecord::DepthPenaltyKillC,
                                        &PlayerRecord::DepthPenaltyKillRW};
      return column >= 1 && column <= 3 ? f[column - 1] : nullptr;
    }
    case DepthChart::Goalie:
      return column == 1 ? &PlayerRecord::DepthGoalie : nullptr;
  }
  return nullptr;
}

int DepthColumnCount(DepthChart chart) {
  switch (chart) {
    case DepthChart::Even:
    case DepthChart::Power:
      return 4;
    case DepthChart::Penalty:
      return 3;
    case DepthChart::Goalie:
      return 1;
  }
  return 0;
}

namespace {
// The headings may not outnumber the chart's columns, since row 0 has room for just those and the
// corner cell.
GridTexts DepthGrid(int slot, int team, DepthChart chart, std::initializer_list<const char*> headings,
                    const CellTextFn& cellText) {
  const int cols = DepthColumnCount(chart);
  GridTexts g = Blank(11, cols + 1);
  int c = 1;
  for (const char* h : headings) g[0][c++] = h;
  for (int r = 1; r <= 10; ++r) g[r][0] = std::to_string(r);
  for (int s = 1; s <= 50; ++s) {
    PlayerRecord& p = SlotPlayer(slot, s);
    // Players of other teams are skipped before the range test, so their ranks are neither shown
    // nor repaired.
    if (p.TeamCode != team) continue;
    for (int col = 1; col <= cols; ++col) {
      league::Byte& k = p.*DepthColumnField(chart, col);
      if (k < 1 || k > 10) {
        k = 0;
        continue;
      }
      CellRating rating = CellRating::Offense;
      if (chart == DepthChart::Goalie)
        rating = CellRating::Goalie;
      else if (chart == DepthChart::Penalty || (chart == DepthChart::Even && col == 4))
        rating = CellRating::Defense;
      // Rank 10 lands in row 1 and rank 1 in row 10.
      g[11 - k][col] = cellText(s, rating);
    }
  }
  return g;
}
}  // namespace

DepthGridSet BuildDepthGrids(int slot, int team, const CellTextFn& cellText) {
  DepthGridSet g;
  g.Even = DepthGrid(slot, team, DepthChart::Even, {"Left Wing", "Center", "Right Wing", "Defense"}, cellText);
  g.Power = DepthGrid(slot, team, DepthChart::Power, {"Left Wing", "Center", "Right Wing", "Defense"}, cellText);
  g.Penalty = DepthGrid(slot, team, DepthChart::Penalty, {"Wing", "Center", "Defense"}, cellText);
  g.Goalie = DepthGrid(slot, team, DepthChart::Goalie, {"Goalie Depth"}, cellText);
  return g;
}

}  // namespace teams
