// The roster grid of the roster window: rows, column sets, cells, sorting
// and the panels under the grid.
#include <algorithm>
#include <cmath>

#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/internet_game.h"
#include "league/labels.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "teams/lines/ice_time.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/roster/roster_texts.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "ui/host.h"
#include "ui/popup_menu.h"

namespace teams {

namespace {

// The grid width for which the column widths in this file are given. FitRosterColumnWidths scales
// them to the real grid: at a width of 6340 a column of 400 becomes 200.
constexpr double kGridDesignWidth = 12680;
// Width kept free of columns, in the same design units and scaled with them.
constexpr double kFitMargin = 400;

league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }

// Header texts of the column sets 1..8 from column 5 on (Status, Usage and
// Metrics from column 4), and the base width of their columns (0: none).
struct ColumnSet {
  // The number of headers fixes the number of grid columns, so it must match the cells that the
  // view's fill code writes.
  int first;
  std::vector<const char*> headers;
  int width;
};
// The view number is the index, with an empty set at 0, and it is not range checked: only 0 to 8
// may be passed. The tables are built once, at the first call.
const ColumnSet& SetOf(int view) {
  static const ColumnSet kSets[9] = {
      {},
      {5,
       {"   G", " Ast", " Pts", "+/-", "PIM", "PPG", "  S%", "SOG", " TOI", "T/PP", "T/PK", "PROD", "SHG", "TkA", "GvA",
        "Hits", "BkS"},
       450},
      {5,
       {"  Off", " FO", "Pass", "   In", " Out", " Pen", "  Skt", " Def", "  Blk", "   Hit", "Take", " PK", "Sport",
        "Dur", " Enf"},
       475},
      {5,
       {"  G", " Ast", " Pts", "  +/-", " PIM", "PPG", "  S%", "SOG", " TOI", " PROD", "  Off", " Def", "  PK", " FO",
        "P-Shot", "Dur"},
       475},
      {5, {"Rate", " Sv%", "GAA", "  W", "   L", "  T", " OL", "  SO", "PIM", " Ast", "Dur", "Consec"}, 475},
      {5, {" Off", " Def", "Current Lines", "   Real TOI", "Replay TOI"}, 0},
      {4, {"Age", "Uniform", "Start", "End", "Injury", "        Value", ""}, 475},
      {4, {"GP", "  Real", "Pace", "Real%", " Pace%", "  TOI", "  Real", "Pace", "Real%", " Pace%"}, 0},
      {4,
       {"  GF", "  GA", "T-Shoot%", " T-Save%", "   PDO", "      Corsi", "Corsi Rel", "    Fenwick", "Fenwick Rel"},
       0},
  };
  return kSets[view];
}

int BaseWidthOf(const std::string& header) {
  // Headers carry leading blanks for alignment, so they are trimmed and put in capitals before the
  // comparison: "   Real TOI" finds "REAL TOI". A header without an entry, such as "+/-", gives
  // -1, and the caller keeps the column's present width.
  std::string w = league::Trim(header);
  for (char& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Entry {
    const char* word;
    int width;
  };
  static const Entry kWidths[] = {
      {"G", 400},         {"FO", 400},          {"W", 400},      {"L", 400},       {"T", 400},
      {"OL", 400},        {"DUR", 430},         {"HITS", 425},   {"SOG", 500},     {"SHG", 450},
      {"PPG", 500},       {"AGE", 500},         {"PEN%", 550},   {"PTS", 425},     {"AST", 425},
      {"T/PP", 500},      {"T/PK", 500},        {"TOI", 500},    {"SPORT", 600},   {"P-SHOT", 650},
      {"CONSEC", 720},    {"REAL", 600},        {"%", 600},      {"PACE", 600},    {"REAL%", 650},
      {"PACE%", 750},     {"PROD", 650},        {"START", 1400}, {"END", 1400},    {"INJURY", 1400},
      {"VALUE", 1200},    {"OFF", 450},         {"DEF", 450},    {"UNIFORM", 780}, {"CURRENT LINES", 1300},
      {"REAL TOI", 1050}, {"REPLAY TOI", 1050},
  };
  for (const Entry& e : kWidths)
    if (w == e.word) return e.width;
  return -1;
}

std::string Num(long long v) { return std::to_string(v); }

// The next game of the team: the smallest season date of its unplayed games.
bool NextGameDate(int team, int& month, int& day) {
  const league::ScheduleState& s = league::ScheduleTables();
  int best = 0;
  for (int g = 1; g <= s.ScheduleCount; ++g) {
    const league::GameRecord& r = s.Schedule[g];
    const std::string status = r.Status.str();
    // Only the statuses "U" and "N" count as games still to play.
    if (status != "U" && status != "N") continue;
    if (r.Team[1] != team && r.Team[2] != team) continue;
    // The month is turned into a season month first, so that comparing keys as plain numbers
    // follows the order of the season rather than that of the calendar.
    const int key = league::DateKeyOf(league::SeasonMonthOf(r.Month), r.Day);
    if (key == 0) continue;
    if (best == 0 || key < best) best = key;
  }
  if (best == 0) return false;
  // Takes the key apart again: 314 gives month 3 and day 14.
  month = best / 100;
  day = best % 100;
  return true;
}

}  // namespace

PlayerStatusFacts QVROSTER::StatusFactsOf(int slot) const {
  const league::ProgramState& p = league::Program();
  const int side = p.SideSlot;
  const TeamSlotState& s = Slots();
  const PlayerRecord& pl = s.GamePlayers(side, slot);
  PlayerStatusFacts f;
  f.gameOn = p.GameInProgress == "Y";
  f.dressed = s.Scratched(side, slot);
  f.dressedB = s.AvailableToDress(side, slot);
  f.inactive = pl.InactiveFlag;
  f.injuryMonth = pl.InjuryReturnMonth;
  f.injuryDay = pl.InjuryReturnDay;
  f.suspension = pl.SuspensionGames;
  f.energy = Weights().SideByteTableA(slot, side);
  const int today = p.TodayMonth * 100 + p.TodayDay;
  // Empty entries are 0 and must be passed over, or they would match when no league date is set.
  for (int k = 1; k <= 100; ++k)
    if (pl.UnavailableDates[k] != 0 && pl.UnavailableDates[k] == today) f.todayUnavailable = true;
  // The link may be unset; then the facts stay as collected from the team slot.
  if (f.gameOn && RosterLinks().FillGameFacts) RosterLinks().FillGameFacts(side, slot, f);
  // Not yet with the team: only with transaction dates and a next game.
  int month = 0, day = 0;
  if (!f.gameOn && league::Rules().UseTransactionDates == 1 && NextGameDate(p.CurrentTeam, month, day)) {
    // A league date that is set replaces the next game's date. The game still had to be found:
    // without one, no player is reported as not yet with the team.
    if (p.TodayMonth >= 1 && p.TodayDay >= 1) {
      month = p.TodayMonth;
      day = p.TodayDay;
    }
    // A player who starts on the compared day itself is with the team. Against 2/5, a start on 2/6
    // is reported and one on 2/5 is not.
    if (pl.StartMonth > month || (pl.StartMonth == month && pl.StartDay > day)) {
      f.notYetMonth = pl.StartMonth;
      f.notYetDay = pl.StartDay;
    }
  }
  return f;
}

void QVROSTER::DisplayRoster() {
  league::ProgramState& p = league::Program();
  if (RosterRedrawSuspended == 1) {
    // The grid keeps its rows and current row; only the lines it shows follow
    // the edit.
    if (RosterView == 5)
      for (int r = 1; r < RosterGrid.Rows() && r < static_cast<int>(RosterSlotTable.size()); ++r) {
        const int slot = RosterSlotTable[static_cast<std::size_t>(r)];
        if (slot >= 1 && slot <= 50) FillLinesCells(r, slot);
      }
    return;
  }
  // The team number indexes the league's team table further down, so a number outside 1 to 288
  // ends the redraw here.
  if (p.CurrentTeam < 1 || p.CurrentTeam > 288) return;
  const int side = p.SideSlot;
  TeamSlotState& s = Slots();
  league::SetupRecord& setup = Setup();

  // 2. Availability on the league date, outside a game.
  if (p.GameInProgress != "Y")
    for (int i = 1; i <= 50; ++i) CheckPlayerAvailability(i, side);
  // 3.
  const std::string caption = TabCaption();
  const int tab = SSTab1.Tab();
  if (tab != HistoryTab) {
    RosterGrid.SetVisible(true);
    RosterGridHeader.SetVisible(true);
    Grid.SetVisible(false);
    TeamStatsTypeList.SetVisible(false);
    EncyclopediaList.SetVisible(false);
    // Usage comes before the rows are filled, because the last column of the skater tabs and the
    // usage panel show its results.
    ComputeLineUsage(p.CurrentTeam, side);
    ComputeEstimatedToi(p.CurrentTeam, side);
  } else {
    RosterGrid.SetVisible(false);
    RosterGridHeader.SetVisible(false);
    Grid.SetVisible(true);
    TeamStatsTypeList.SetVisible(true);
    EncyclopediaList.SetVisible(true);
    // The roster grid is only hidden on this tab; the remaining steps still run on it.
    DisplayHistory();
  }
  // 4. The season length the Usage view paces by.
  if (tab == UsageTab) {
    const league::ScheduleState& sched = league::ScheduleTables();
    int games = 0;
    // Counts the games in which the team stands on either side, played or not.
    for (int g = 1; g <= sched.ScheduleCount; ++g)
      if (sched.Schedule[g].Team[1] == p.CurrentTeam || sched.Schedule[g].Team[2] == p.CurrentTeam) ++games;
    // Without a schedule the length comes from the era table for the team's season; a year outside
    // 1920 to 2100 is read as 2018.
    if (games == 0) {
      int year = league::Teams().LeagueTeams[p.CurrentTeam].SeasonYear;
      if (year < 1920 || year > 2100) year = 2018;
      games = league::EraRow(year).GamesPro;
    }
    UsageSeasonGames = games;
  }
  // 5. What the line and depth-chart grids print of each player.
  for (auto& table : {&PlayerStatusPrefixes, &OffenseRatingTexts, &DefenseRatingTexts, &GoalieRatingTexts})
    table->fill(std::string());
  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& pl = s.GamePlayers(side, i);
    // Compares with the team playing in this slot, not with CurrentTeam. The texts were emptied
    // before the loop, so slots of other players stay blank.
    if (pl.TeamCode != p.GameTeam[static_cast<std::size_t>(side)]) continue;
    PlayerStatusPrefixes[static_cast<std::size_t>(i)] = RosterStatusPrefix(StatusFactsOf(i));
    // Ratings are stored in tenths: 87 prints as "8.7".
    OffenseRatingTexts[static_cast<std::size_t>(i)] = FormatFixed(pl.OffenseRating / 10.0, 1);
    DefenseRatingTexts[static_cast<std::size_t>(i)] = FormatFixed(pl.DefenseRating / 10.0, 1);
    GoalieRatingTexts[static_cast<std::size_t>(i)] = FormatFixed(pl.GoalieRating / 10.0, 1);
  }
  // 6.
  PhotosCheck.SetValue(setup.RosterOptionA == 1 ? 1 : 0);
  LineUsageCheck.SetValue(setup.RosterOptionB == 1 ? 1 : 0);
  // 7.
  ShowCaptionsFirst();
  // 8. The names the line grids print.
  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& pl = s.GamePlayers(side, i);
    std::string name = league::Trim(pl.ShortName.str());
    // A short name of fewer than three characters is too little to tell players apart in the
    // lines, so the last name stands in for it.
    if (name.size() < 3) name = league::Trim(pl.LastName.str());
    Weights().RosterGridNames(side, i) = name;
  }
  // 9.
  ShowCaptionsSecond();
  // 10.
  ChooseRowsAndColumns();
  if (OnSkaterTab()) {
    // Added after ChooseRowsAndColumns, which sets the column count anew, and before the widths
    // are fitted, so that it is scaled with the rest. Other code finds this column as the last
    // one, Cols() - 1, so nothing may be appended after it.
    RosterGrid.SetCols(RosterGrid.Cols() + 1);
    RosterGrid.SetTextMatrix(0, RosterGrid.Cols() - 1, "Est TOI");
    RosterGrid.SetColWidth(RosterGrid.Cols() - 1, 750);
  }
  FitRosterColumnWidths();
  // 11.
  const bool ownSide = (p.InternetClient != "Y" || p.RemoteSlot == side) &&
                       (!league::HostsInternetGame() || !RosterLinks().LocalSlot || RosterLinks().LocalSlot() == side);
  for (int k = 1; k <= FormModeA; ++k) {
    // Row k and table entry k still belong together here, because the sort runs only after the
    // rows are filled.
    const int slot = RosterSlotTable[static_cast<std::size_t>(k)];
    FillRow(k, slot);
    if (OnSkaterTab()) {
      const PlayerRecord& pl = s.GamePlayers(side, slot);
      RosterGrid.SetTextMatrix(k, RosterGrid.Cols() - 1,
                               ownSide ? EstimatedToiCell(LineUsage().EstimatedToi(side, slot),
                                                          pl.PositionFlags[4] == 1, s.Scratched(side, slot) == 1)
                                       : "****");
    }
  }
  // 12.
  ApplyRememberedSort();
  // Needs the final column count and the fitted widths, so it follows both.
  CopyHeader();
  GetTeamRatings();
  p.SelectedPlayer = 0;
  // The pick stays; its tag shows again as the mouse moves over the grid.
  DragPicture.SetVisible(false);
  // The sort may have moved the rows, so the table is read back from the grid before the panels
  // use it.
  RebuildDisplayList();
  LayOutPanels();
}

void QVROSTER::ChooseRowsAndColumns() {
  const league::ProgramState& p = league::Program();
  const int side = p.SideSlot;
  const TeamSlotState& s = Slots();
  const league::SetupRecord& setup = Setup();
  const league::RulesRecord& rules = league::Rules();
  // 1. The computer general manager may change the roster.
  if (rules.ComputerGmRosterChanges == 1 &&
      league::GamePlans(p.GameTeam[static_cast<std::size_t>(side)]).UseDailyLineups != 1)
    SkatersAndGoaliesLabel.SetCaption(SkatersAndGoaliesLabel.Caption() + " (Subject to computer GM)");
  // 2.
  league::Program().StatSet = setup.RosterViewOption == 2 ? 2 : 1;
  // Stands after the window's own option so that the league rule wins: with HideRealStats set, set
  // 2 is shown whatever was chosen.
  if (rules.HideRealStats == 1) league::Program().StatSet = 2;
  // 3. The rows of the tab.
  const std::string caption = TabCaption();
  FormModeA = 0;
  RosterSlotTable.fill(0);
  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& pl = s.GamePlayers(side, i);
    if (pl.TeamCode != p.CurrentTeam) continue;
    auto flag = [&](int k) { return pl.PositionFlags[k] == 1; };
    // A player without any position flag would appear on no position tab, so Skaters and Metrics
    // list him as well.
    bool none = true;
    for (int k = 1; k <= 5; ++k)
      if (pl.PositionFlags[k] != 0) none = false;
    bool listed = false;
    if (caption == "Skaters" || caption == "Metrics")
      listed = flag(1) || flag(2) || flag(3) || flag(4) || none;
    else if (caption == "Forwards")
      listed = flag(1) || flag(2) || flag(3);
    else if (caption == "Defensemen")
      listed = flag(4);
    else if (caption == "Goalies")
      listed = flag(5);
    else if (caption == "Status" || caption == "Usage")
      listed = true;
    // With the option for all players off, scratched and injured players and those with inactive
    // flag 99 are left out on every tab, Status and Usage included.
    if (listed && setup.RosterAllPlayersOption == 0 &&
        (s.Scratched(side, i) == 1 || pl.InactiveFlag == 99 || pl.InjuryReturnMonth != 0))
      listed = false;
    // Counts up before storing, so entry 0 stays unused and the index equals the grid row below
    // the header. With slots 3 and 7 listed, entries 1 and 2 hold 3 and 7, FormModeA is 2 and the
    // grid gets 3 rows.
    if (listed) RosterSlotTable[static_cast<std::size_t>(++FormModeA)] = i;
  }
  // 4. Grid reset and the common columns.
  RosterGrid.Clear();
  RosterGrid.SetRows(FormModeA + 1);
  RosterGrid.Clear();
  RosterGrid.SetCols(17);
  static const char* const kCommon[] = {"", "", "Pos", "Player", "GP"};
  static const int kCommonWidths[] = {0, 530, 790, 1800, 380};
  for (int c = 0; c <= 4; ++c) {
    RosterGrid.SetColWidth(c, kCommonWidths[c]);
    RosterGrid.SetTextMatrix(0, c, kCommon[c]);
  }
  // 5. The view: the option on the skater tabs, the tab otherwise.
  RosterView = 3;
  // Later tests override earlier ones: the option buttons choose among 1, 2, 3 and 5, and the
  // caption of a special tab then replaces that choice, so a button left on does not affect the
  // Goalies tab.
  if (DisplayOption[1].Value()) RosterView = 1;
  if (DisplayOption[2].Value()) RosterView = 2;
  if (DisplayOption[4].Value()) RosterView = 5;
  if (caption == "Goalies") RosterView = 4;
  if (caption == "Status") RosterView = 6;
  if (caption == "Usage") RosterView = 7;
  if (caption == "Metrics") RosterView = 8;
  // 6.
  const ColumnSet& set = SetOf(RosterView);
  // Replaces the 17 set above. Status, for example, starts at column 4 with 7 headers, which makes
  // 11 columns, 0 to 10.
  RosterGrid.SetCols(set.first + static_cast<int>(set.headers.size()));
  // Starts at column 5 even for sets that begin at 4; column 4 keeps its common width unless
  // BaseWidthOf or the Metrics widths set another. A set width of 0 leaves the columns to those
  // two.
  if (set.width > 0)
    for (int c = 5; c < RosterGrid.Cols(); ++c) RosterGrid.SetColWidth(c, set.width);
  for (std::size_t k = 0; k < set.headers.size(); ++k)
    RosterGrid.SetTextMatrix(0, set.first + static_cast<int>(k), set.headers[k]);
  // The value's plain digits serve the sort only.
  if (RosterView == 6) RosterGrid.SetColWidth(10, 0);
  if (RosterView == 8) {
    static const int kMetricWidths[] = {500, 500, 900, 900, 700, 900, 900, 1200, 1200};
    for (int k = 0; k < 9; ++k) RosterGrid.SetColWidth(4 + k, kMetricWidths[k]);
  }
}

void QVROSTER::FitRosterColumnWidths() {
  const double width = static_cast<float>(RosterGrid.Width());
  // Two passes: each column is first scaled from its design width, and if the sum is still too
  // wide, all are shrunk by one factor. At a grid width of 6340 the scale is 0.5 and the room
  // 6140. If the columns add up to 6400, a column of 200 shrinks by 0.959 to 192.
  const double scale = width / kGridDesignWidth;
  const int cols = RosterGrid.Cols();
  double total = 0;
  for (int k = 0; k < cols; ++k) {
    int base = RosterGrid.ColWidth(k);
    const int listed = BaseWidthOf(RosterGrid.TextMatrix(0, k));
    // A listed width beats the one set before. Column 0 has no header text and so no entry; it
    // stays at width 0 and hidden.
    if (listed > 0) base = listed;
    if (base < 0) base = 0;
    const int w = static_cast<int>(std::nearbyint(base * scale));
    RosterGrid.SetColWidth(k, w);
    total += w;
  }
  const double room = width - kFitMargin * scale;
  // Only narrows: columns that leave room are not stretched to fill it.
  if (total > room && total > 0) {
    const double factor = room / total;
    for (int k = 0; k < cols; ++k)
      RosterGrid.SetColWidth(k, static_cast<int>(std::nearbyint(RosterGrid.ColWidth(k) * factor)));
  }
}

// Writes one player's cells into one grid row. Column 0, which is hidden, gets the slot number;
// after a sort it is the only link from the row back to the player, so RebuildDisplayList depends
// on it.
void QVROSTER::FillRow(int row, int slot) {
  const league::ProgramState& p = league::Program();
  const int side = p.SideSlot;
  const int set = p.StatSet == 2 ? 2 : 1;
  const TeamSlotState& s = Slots();
  const PlayerRecord& pl = s.GamePlayers(side, slot);
  const league::StatLine& st = pl.SeasonStats[set];
  const league::RulesRecord& rules = league::Rules();
  auto cell = [&](int col, const std::string& text) { RosterGrid.SetTextMatrix(row, col, text); };

  // The five common cells.
  cell(0, Num(slot));
  // The status text comes from the same facts as the prefixes in the line grids, so both show a
  // player alike.
  cell(1, RosterStatusText(StatusFactsOf(slot)));
  const int flags[5] = {pl.PositionFlags[1], pl.PositionFlags[2], pl.PositionFlags[3], pl.PositionFlags[4],
                        pl.PositionFlags[5]};
  cell(2, RosterPositionText(flags));
  cell(3, league::Trim(pl.LastName.str()) + ", " + league::Trim(pl.FirstName.str()));
  cell(4, Num(st.GamesPlayed));

  const int points = st.Goals + st.Assists;
  // A league-wide durability other than 0 takes the place of the player's own. With 5 for the
  // league and 7 for the player, view 2 prints "5" while view 3 and the goalie view print "5(7)".
  const int universal = rules.UniversalDurability;
  switch (RosterView) {
    case 1: {
      const std::string texts[] = {Num(st.Goals),
                                   Num(st.Assists),
                                   Num(points),
                                   Num(st.PlusMinus),
                                   Num(st.PenaltyMinutes),
                                   Num(st.PowerPlayGoals),
                                   ShootingPercentText(st.Goals, st.ShotsOnGoal),
                                   Num(st.ShotsOnGoal),
                                   PerGameMinutesText(st.TimeOnIce, st.GamesPlayed),
                                   PerGameMinutesText(st.PowerPlayTimeOnIce, st.GamesPlayed),
                                   PerGameMinutesText(st.ShortHandedTimeOnIce, st.GamesPlayed),
                                   ProductionText(st.TimeOnIce, points),
                                   Num(st.ShortHandedGoals),
                                   Num(st.Takeaways),
                                   Num(st.Giveaways),
                                   Num(st.Hits),
                                   Num(st.BlockedShots)};
      // The count must agree with the length of texts and with the headers of set 1: columns 5 to
      // 21.
      for (int k = 0; k < 17; ++k) cell(5 + k, texts[k]);
      break;
    }
    case 2: {
      // Very high ratings print as "10+": passing from 101 on, the two scoring ratings from 11 on.
      const std::string texts[] = {RatingTenthsText(pl.OffenseRating),
                                   Num(pl.FaceoffRating),
                                   pl.PassingRating >= 101 ? "10+" : Num(pl.PassingRating),
                                   pl.ScoringInsideRating >= 11 ? "10+" : Num(pl.ScoringInsideRating),
                                   pl.ScoringOutsideRating >= 11 ? "10+" : Num(pl.ScoringOutsideRating),
                                   Num(pl.PenaltyShotRating),
                                   Num(pl.SkatingRating),
                                   RatingTenthsText(pl.DefenseRating),
                                   Num(pl.ShotBlockingRating),
                                   Num(pl.HittingRating),
                                   Num(pl.TakeawayRating),
                                   PenaltyKillMark(pl.PenaltyKillRating),
                                   Num(pl.SportsmanshipRating),
                                   Num(universal != 0 ? universal : pl.DurabilityRating),
                                   pl.EnforcerFlag == 1 ? "Enf" : ""};
      for (int k = 0; k < 15; ++k) cell(5 + k, texts[k]);
      break;
    }
    case 3: {
      const std::string texts[] = {
          Num(st.Goals),
          Num(st.Assists),
          Num(points),
          Num(st.PlusMinus),
          Num(st.PenaltyMinutes),
          Num(st.PowerPlayGoals),
          ShootingPercentText(st.Goals, st.ShotsOnGoal),
          Num(st.ShotsOnGoal),
          PerGameMinutesText(st.TimeOnIce, st.GamesPlayed),
          ProductionText(st.TimeOnIce, points),
          RatingTenthsText(pl.OffenseRating),
          RatingTenthsText(pl.DefenseRating),
          PenaltyKillMark(pl.PenaltyKillRating),
          Num(pl.FaceoffRating),
          Num(pl.PenaltyShotRating),
          universal != 0 ? Num(universal) + "(" + Num(pl.DurabilityRating) + ")" : Num(pl.DurabilityRating)};
      for (int k = 0; k < 16; ++k) cell(5 + k, texts[k]);
      break;
    }
    case 4:
      FillGoalieCells(row, slot);
      break;
    case 5:
      FillLinesCells(row, slot);
      break;
    case 6:
      FillStatusCells(row, slot);
      break;
    case 7:
      FillUsageCells(row, slot);
      break;
    case 8:
      FillMetricsCells(row, slot);
      break;
    default:
      break;
  }
}

void QVROSTER::FillGoalieCells(int row, int slot) {
  const league::ProgramState& p = league::Program();
  const int side = p.SideSlot;
  const int set = p.StatSet == 2 ? 2 : 1;
  const PlayerRecord& pl = Slots().GamePlayers(side, slot);
  const league::StatLine& st = pl.SeasonStats[set];
  const league::RulesRecord& rules = league::Rules();
  auto cell = [&](int col, const std::string& text) { RosterGrid.SetTextMatrix(row, col, text); };
  cell(5, RatingTenthsText(pl.GoalieRating));
  const int faced = st.GoalsAgainst + st.Saves;
  // A goalie who faced no shot gets 0 instead of a division by zero.
  cell(6, FormatThousandths(faced > 0 ? static_cast<double>(st.Saves) / faced : 0));
  double gaa = 0;
  // Goals per game serve only until ice time is known. Time is kept in seconds: 5 goals in 7500
  // seconds are 125 minutes, so 5 / 125 * 60 gives 2.40, while 2 games without a time would give
  // 2.50.
  if (st.GamesPlayed != 0) gaa = static_cast<double>(st.GoalsAgainst) / st.GamesPlayed;
  if (st.TimeOnIce >= 1) gaa = st.GoalsAgainst / (st.TimeOnIce / 60.0) * 60;
  cell(7, FormatFixed(gaa, 2));
  cell(8, Num(st.Wins));
  cell(9, Num(st.Losses));
  // Under this rule the real season's ties are shown as overtime losses when no overtime losses
  // are recorded: 6 ties and 0 overtime losses print as "0" and "6". The replay set is printed as
  // stored.
  const bool swap = rules.OvertimeLossRule == 1 && set == 1;
  cell(10, swap ? "0" : Num(st.Ties));
  cell(11, swap && st.OvertimeLosses == 0 ? Num(st.Ties) : Num(st.OvertimeLosses));
  cell(12, Num(st.Shutouts));
  cell(13, Num(st.PenaltyMinutes));
  cell(14, Num(st.Assists));
  const int universal = rules.UniversalDurability;
  cell(15, universal != 0 ? Num(universal) + "(" + Num(pl.DurabilityRating) + ")" : Num(pl.DurabilityRating));
  std::string consec = Num(pl.ConsecutiveGoalieGames[2]);
  // The maximum in brackets is added for goalies only, so anyone else shows the bare count.
  if (pl.PositionFlags[5] == 1) consec += "(" + Num(pl.MaxConsecutiveGoalieGames) + ")";
  cell(16, consec);
}

// Also called alone by DisplayRoster while redraws are suspended, so it must rewrite its cells
// completely and leave the row's other cells as they are.
void QVROSTER::FillLinesCells(int row, int slot) {
  const int side = league::Program().SideSlot;
  const TeamSlotState& s = Slots();
  const PlayerRecord& pl = s.GamePlayers(side, slot);
  auto cell = [&](int col, const std::string& text) { RosterGrid.SetTextMatrix(row, col, text); };
  cell(5, RatingTenthsText(pl.OffenseRating));
  cell(6, RatingTenthsText(pl.DefenseRating));
  std::string units;
  auto list = [&](bool defence) {
    auto in = [&](int n) { return (defence ? s.LineMembersB(slot, side, n) : s.LineMembers(slot, side, n)) != 0; };
    for (int n = 1; n <= 4; ++n)
      if (in(n)) units += std::string(defence ? "D" : "L") + Num(n) + " ";
    for (int n = 7; n <= 10; ++n)
      if (in(n)) units += "PP" + Num(n - 6) + " ";
    for (int n = 11; n <= 12; ++n)
      if (in(n)) units += "PK" + Num(n - 10) + " ";
  };
  list(false);
  list(true);
  cell(7, units);
  // Takes both seasons directly, whatever StatSet is chosen, since this view sets them side by
  // side.
  cell(8, PerGameMinutesText(pl.SeasonStats[1].TimeOnIce, pl.SeasonStats[1].GamesPlayed));
  cell(9, PerGameMinutesText(pl.SeasonStats[2].TimeOnIce, pl.SeasonStats[2].GamesPlayed));
}

void QVROSTER::FillStatusCells(int row, int slot) {
  const int side = league::Program().SideSlot;
  const PlayerRecord& pl = Slots().GamePlayers(side, slot);
  auto cell = [&](int col, const std::string& text) { RosterGrid.SetTextMatrix(row, col, text); };
  cell(4, pl.Age == 0 ? "" : Num(pl.Age));
  std::string uniform;
  // Blanks are removed wherever they stand, and the leading number is printed back, so padding
  // does not show. A number field of blanks gives an empty cell and not 0.
  for (char c : pl.UniformNumber.str())
    if (c != ' ') uniform += c;
  cell(5, uniform.empty() ? "" : Num(static_cast<long long>(LeadingNumber(uniform))));
  cell(6, league::SeasonMonthName(pl.StartMonth) + " " + Num(pl.StartDay));
  cell(7, league::SeasonMonthName(pl.EndMonth) + " " + Num(pl.EndDay));
  std::string injury = league::SeasonMonthName(pl.InjuryReturnMonth).substr(0, 3) + " " + Num(pl.InjuryReturnDay);
  // An injury type without a name (above the table) shows none.
  if (pl.InjuryReturnMonth != 0) injury += "-" + league::InjuryName(pl.InjuryName);
  if (league::Trim(injury).size() < 3) injury = "No";
  cell(8, injury);
  // Amounts are kept in thousands: 1250 prints grouped in column 9 and as 1250000 in column 10.
  // The league rule decides between salary and salary value, as it does for the team total in
  // GetTeamRatings.
  const long long amount = league::Rules().SalaryDisplay == 1 ? pl.Salary : pl.SalaryValue;
  cell(9, FormatGrouped(amount * 1000));
  cell(10, Num(amount * 1000));
}

void QVROSTER::FillUsageCells(int row, int slot) {
  const league::ProgramState& p = league::Program();
  const int side = p.SideSlot;
  const PlayerRecord& pl = Slots().GamePlayers(side, slot);
  const league::TeamRecord& team = league::Teams().LeagueTeams[p.CurrentTeam];
  auto cell = [&](int col, const std::string& text) { RosterGrid.SetTextMatrix(row, col, text); };
  // Emptied first because columns 4 and 5 are written only under a condition; otherwise column 4
  // would keep the games count that FillRow put there.
  for (int c = 4; c <= 13; ++c) cell(c, "");
  const int teamGames = team.Wins + team.Losses + team.Ties + team.OvertimeLosses;
  const league::StatLine& real = pl.SeasonStats[1];
  const league::StatLine& replay = pl.SeasonStats[2];
  // Each count is shown only beside the other one: a player without real
  // games has no replay count to compare, one with replay games shows his
  // real count even when it is 0.
  if (real.GamesPlayed != 0) cell(4, Num(replay.GamesPlayed));
  if (replay.GamesPlayed != 0) cell(5, Num(real.GamesPlayed));
  // UsageSeasonGames must have been set before; DisplayRoster does so on the Usage tab ahead of
  // filling the rows.
  const UsagePace games = GamesPace(teamGames, UsageSeasonGames, real.GamesPlayed, replay.GamesPlayed);
  cell(6, games.pace);
  cell(7, games.realPercent);
  cell(8, games.pacePercent);
  // Seconds become whole minutes with halves rounded up: 90 seconds give 2, 89 give 1.
  cell(9, Num(static_cast<long long>(std::floor(replay.TimeOnIce / 60.0 + 0.5))));
  cell(10, Num(static_cast<long long>(std::floor(real.TimeOnIce / 60.0 + 0.5))));
  const UsagePace minutes = MinutesPace(teamGames, UsageSeasonGames, real.TimeOnIce, replay.TimeOnIce);
  cell(11, minutes.pace);
  cell(12, minutes.realPercent);
  cell(13, minutes.pacePercent);
}

void QVROSTER::FillMetricsCells(int row, int slot) {
  const league::ProgramState& p = league::Program();
  const int side = p.SideSlot;
  const PlayerRecord& pl = Slots().GamePlayers(side, slot);
  auto cell = [&](int col, const std::string& text) { RosterGrid.SetTextMatrix(row, col, text); };
  for (int c = 4; c <= 12; ++c) cell(c, "");
  // Goalies and players without replay games keep blank cells. The clearing above has already
  // removed the games count that FillRow wrote in column 4.
  if (pl.SeasonStats[2].GamesPlayed == 0 || pl.PositionFlags[5] == 1) return;
  // In the on-ice arrays index 1 is for the player's team and index 2 against it.
  const int gf = pl.OnIceGoals[1], ga = pl.OnIceGoals[2];
  const int sf = pl.OnIceShots[1], sa = pl.OnIceShots[2];
  cell(4, Num(gf));
  cell(5, Num(ga));
  if (sf >= 1) cell(6, FormatFixed(gf * 100.0 / sf, 1));
  if (sa >= 1) cell(7, FormatFixed((sa - ga) * 100.0 / sa, 1));
  // Reads the printed cells back, so the sum agrees with the two rounded figures beside it: 9.1
  // and 91.3 give 100.4. If either is blank for want of shots, the sum stays blank too.
  const std::string shoot = RosterGrid.TextMatrix(row, 6), save = RosterGrid.TextMatrix(row, 7);
  if (!shoot.empty() && !save.empty()) cell(8, FormatFixed(LeadingNumber(shoot) + LeadingNumber(save), 1));
  // Corsi counts shots, missed shots and blocked shots; Fenwick leaves out the blocked ones. With
  // 30 shots, 15 missed and 10 blocked for the player's side, cf is 55 and ff 45; against a ca of
  // 45 the Corsi cell shows 55.0.
  const int cf = sf + pl.OnIceMissedShots[1] + pl.OnIceBlockedShots[1];
  const int ca = sa + pl.OnIceMissedShots[2] + pl.OnIceBlockedShots[2];
  const int ff = sf + pl.OnIceMissedShots[1], fa = sa + pl.OnIceMissedShots[2];
  if (cf + ca > 0) cell(9, FormatFixed(cf * 100.0 / (cf + ca), 1));
  if (ff + fa > 0) cell(11, FormatFixed(ff * 100.0 / (ff + fa), 1));
  const league::TeamRecord& team = league::Teams().LeagueTeams[p.GameTeam[static_cast<std::size_t>(side)]];
  const league::TeamStatTotals& own = team.TeamTotals[2];
  const league::TeamStatTotals& opp = team.OpponentTotals[2];
  // The team's share is formed in the same way as the player's, and the Rel columns show the
  // difference: 55.0 for the player and 51.2 for the team give 3.8. The sums are doubles, and a
  // team without any attempts leaves the Rel cells blank.
  const double tcf = own.ShotsOnGoal + own.MissedShots + own.BlockedShots;
  const double tca = opp.ShotsOnGoal + opp.MissedShots + opp.BlockedShots;
  const double tff = own.ShotsOnGoal + own.MissedShots, tfa = opp.ShotsOnGoal + opp.MissedShots;
  // A Rel figure needs the player's own figure.
  if (tcf + tca > 0 && !RosterGrid.TextMatrix(row, 9).empty())
    cell(10, FormatFixed(LeadingNumber(RosterGrid.TextMatrix(row, 9)) - tcf * 100.0 / (tcf + tca), 1));
  if (tff + tfa > 0 && !RosterGrid.TextMatrix(row, 11).empty())
    cell(12, FormatFixed(LeadingNumber(RosterGrid.TextMatrix(row, 11)) - tff * 100.0 / (tff + tfa), 1));
}

void QVROSTER::ApplyRememberedSort() {
  league::SetupRecord& setup = Setup();
  const int tab = SSTab1.Tab();
  if (tab > MetricsTab) return;
  // A reference into the setup record, so the reset below also changes the remembered value. The
  // tabs have different column counts, and a column beyond the present grid would have nothing to
  // sort.
  league::Byte& c = setup.SetupBoxOptions[tab];
  // Every tab checks its remembered column against the grid it has now.
  if (c > RosterGrid.Cols() - 1 || c > 20) c = 0;
  if (tab <= StatusTab && c == 3 && RosterGridHeader.Cols() >= 4) {
    RosterGridHeader.SetCol(3);
    if (RosterKeepOrder != 0) SortByColumn(RosterGrid.Col(), ui::flexSortGenericAscending);
    // The name column goes through the header click, which ends alphabetical, where the general
    // sort further down would leave it descending. The click also drops the selection and saves
    // the setup record.
    RosterGridHeader_Click();
    return;
  }
  if (LastSortColumn == 0 && RosterGrid.Rows() > 1) {
    // With RosterKeepOrder at 1 the rows stay as they were filled, in slot order, and only the
    // table is read back.
    if (RosterKeepOrder == 1)
      RebuildDisplayList();
    else
      SortByColumn(c, ui::flexSortGenericDescending);
  }
}

void QVROSTER::SortByColumn(int col, int order) {
  // Row 0 holds the headers, so a grid with a single row has nothing to sort. A column outside the
  // grid is ignored.
  if (RosterGrid.Rows() <= 1 || col < 0 || col >= RosterGrid.Cols()) return;
  // The grid sorts the selected rows by the selected column. Setting Row or Col collapses the
  // selection to one cell in a FlexGrid, so RowSel and ColSel must come after them. The selection
  // starts at row 1 to keep the headers in place.
  RosterGrid.SetCol(col);
  RosterGrid.SetRow(1);
  RosterGrid.SetRowSel(RosterGrid.Rows() - 1);
  RosterGrid.SetColSel(col);
  RosterGrid.Sort(order);
  // RosterSlotTable must follow each sort, or a click on a row would pick the player who stood
  // there before.
  RebuildDisplayList();
}

void QVROSTER::RebuildDisplayList() {
  RosterSlotTable.fill(0);
  // Column 0 moves with its row, so it still names the slot after a sort: "17" in row 1 makes
  // entry 1 slot 17. Entries past the last row stay 0, which the readers of the table refuse as no
  // slot.
  FormModeA = RosterGrid.Rows() - 1;
  for (int r = 1; r < RosterGrid.Rows() && r < static_cast<int>(RosterSlotTable.size()); ++r)
    RosterSlotTable[static_cast<std::size_t>(r)] = static_cast<int>(LeadingNumber(RosterGrid.TextMatrix(r, 0)));
}

void QVROSTER::CopyHeader() {
  // The headers show in a grid of their own above the roster, which takes the clicks for sorting.
  // It has to repeat the columns and widths exactly to stay in line with the cells below.
  RosterGridHeader.SetBackColor(RosterGrid.BackColorFixed());
  RosterGridHeader.SetForeColor(RosterGrid.ForeColorFixed());
  RosterGridHeader.SetBackColorBkg(RosterGrid.BackColorFixed());
  RosterGridHeader.SetCols(RosterGrid.Cols());
  for (int c = 0; c < RosterGrid.Cols(); ++c) {
    RosterGridHeader.SetColWidth(c, RosterGrid.ColWidth(c));
    RosterGridHeader.SetTextMatrix(0, c, RosterGrid.TextMatrix(0, c));
  }
  // Only the height goes to 0; the texts in row 0 remain readable for the code that looks up
  // headers.
  RosterGrid.SetRowHeight(0, 0);
}

void QVROSTER::LayOutPanels() {
  const int tab = SSTab1.Tab();
  const bool options = tab <= UsageTab;
  Picture1.SetVisible(options);
  DisplayAllPlayersCheck.SetVisible(options);
  PlayerPhotoBox.SetVisible(false);
  PlayerPhotoBox.Move(RosterGrid.Left(), Picture1.Top() - PlayerPhotoBox.Height() - 40, PlayerPhotoBox.Width(),
                      PlayerPhotoBox.Height());
  // The photo strip's places follow the width of its first caption.
  const double wl = PlayerImageLabel[1].Width(), ll = PlayerImageLabel[1].Left();
  // The number of places is the strip's width divided by caption width plus one and a half gaps,
  // rounded, and at most 20. A strip of 12000 with captions of 900 and a left edge of 100 gives
  // 12000 / 1050 = 11.4, so 11 places.
  PhotoBarCapacity = static_cast<int>(std::floor(PlayerPhotoBox.Width() / (wl + 1.5 * ll) + 0.5));
  if (PhotoBarCapacity >= 21) PhotoBarCapacity = 20;
  const double imageWidth = PlayerImage[1].Width();
  PlayerImage[1].SetLeft(ll + wl / 2 - imageWidth / 2);
  // Each caption is placed from the right edge of the one before it, so the loop must run upward
  // from 2. The pictures are centred on their captions.
  for (int k = 2; k <= PhotoBarCapacity && PlayerImageLabel.Exists(k); ++k) {
    ui::Label& l = PlayerImageLabel[k];
    l.SetLeft(ll + PlayerImageLabel[k - 1].Left() + PlayerImageLabel[k - 1].Width());
    l.SetTop(PlayerImageLabel[1].Top());
    PlayerImage[k].SetLeft(l.Left() + wl / 2 - imageWidth / 2);
    PlayerImage[k].SetTop(PlayerImage[1].Top());
  }
  // All places are hidden first, beyond the present capacity too, so none stays visible from a
  // wider layout.
  for (int k = 1; k <= 20 && PlayerImageLabel.Exists(k); ++k) {
    PlayerImageLabel[k].SetVisible(false);
    PlayerImage[k].SetVisible(false);
  }
  PhotoBarCount = 0;
  if (PhotosCheck.Value() == 1 && options) {
    Picture1.SetVisible(true);
    PlayerPhotoBox.SetVisible(true);
    DisplayRosterPhotoBar();
    DisplayAllPlayersCheck.SetVisible(true);
  }
  LineupStrategyBox.Move(RosterGrid.Left(), Picture1.Top() - LineupStrategyBox.Height() - 40, LineupStrategyBox.Width(),
                         LineupStrategyBox.Height());
  // Decided after the photo strip, since both panels take the place just above Picture1.
  if (LineUsageCheck.Value() != 1) {
    LineupStrategyBox.SetVisible(false);
  } else if (options) {
    Picture1.SetVisible(true);
    DisplayLineUsageBox();
    LineupStrategyBox.SetVisible(true);
    DisplayAllPlayersCheck.SetVisible(true);
  }
  double bottom = Picture1.Top();
  // Which panel is visible decides where the grid ends, so this comes last. With the bottom at
  // 7000 and the header from 400 with a height of 300, the grid gets 7000 - 700 - 50 = 6250. If no
  // height is left, the old one stays.
  if (PlayerPhotoBox.Visible())
    bottom = PlayerPhotoBox.Top();
  else if (LineupStrategyBox.Visible())
    bottom = LineupStrategyBox.Top();
  const double height = bottom - (RosterGridHeader.Top() + RosterGridHeader.Height()) - 50;
  if (height > 0) RosterGrid.SetHeight(height);
}

void QVROSTER::GetTeamRatings() {
  const league::ProgramState& p = league::Program();
  const int side = p.SideSlot;
  const TeamSlotState& s = Slots();
  const bool salaries = league::Rules().SalaryDisplay == 1;
  long long value = 0;
  double off = 0, def = 0, goal = 0, skaters = 0, goalies = 0;
  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& pl = s.GamePlayers(side, i);
    if (pl.TeamCode != p.CurrentTeam) continue;
    value += static_cast<long long>(salaries ? pl.Salary : pl.SalaryValue) * 1000;
    // The value above counts every current player; the ratings take only dressed ones with real
    // games, as a player without games would have weight 0 anyway.
    if (s.Scratched(side, i) != 0 || pl.SeasonStats[1].GamesPlayed == 0) continue;
    // Ratings are averages weighted by real games times the player's weight. With weights 80 and
    // 40 and offense ratings 90 and 60, the result is (80 * 9.0 + 40 * 6.0) / 120 = 8.0.
    const double w = pl.SeasonStats[1].GamesPlayed * Weights().PlayerWeight(i, side, 1);
    if (pl.PositionFlags[5] == 1) {
      goal += w * pl.GoalieRating / 10.0;
      goalies += w;
    } else {
      off += w * pl.OffenseRating / 10.0;
      def += w * pl.DefenseRating / 10.0;
      skaters += w;
    }
  }
  TeamSalaryLabel.SetCaption("Team Value: " + FormatGrouped(value));
  std::string ratings = "Off 0.0 Def 0.0 Goalie 0.0";
  if (skaters != 0) {
    ratings = "Off " + FormatFixed(off / skaters, 1) + ", Def " + FormatFixed(def / skaters, 1);
    // The goalie figure is left out without a weighted goalie, which also avoids a division by
    // zero.
    if (goalies != 0) ratings += ", Goalie " + FormatFixed(goal / goalies, 1);
  }
  TeamRatingsLabel.SetCaption(ratings);
}

void QVROSTER::DisplayRosterEstimatedToi() {
  const league::ProgramState& p = league::Program();
  const int side = p.SideSlot;
  // Computed on every tab, while only the skater tabs have a column to show it in.
  ComputeEstimatedToi(p.CurrentTeam, side);
  if (!OnSkaterTab()) return;
  const bool ownSide = (p.InternetClient != "Y" || p.RemoteSlot == side) &&
                       (!league::HostsInternetGame() || !RosterLinks().LocalSlot || RosterLinks().LocalSlot() == side);
  const TeamSlotState& s = Slots();
  // Rewrites just the last column, so the sort, the current row and the other cells stay. It
  // relies on RosterSlotTable matching the rows as they stand now, and on "Est TOI" being the last
  // column.
  for (int r = 1; r < RosterGrid.Rows(); ++r) {
    const int slot = RosterSlotTable[static_cast<std::size_t>(r)];
    if (slot < 1 || slot > 50) continue;
    RosterGrid.SetTextMatrix(
        r, RosterGrid.Cols() - 1,
        ownSide ? UsageMoveToiCell(LineUsage().EstimatedToi(side, slot), s.Scratched(side, slot) == 1) : "****");
  }
}

void QVROSTER::PickRow() {
  const league::ProgramState& p = league::Program();
  const int r = RosterGrid.Row();
  if (r < 1 || r >= RosterGrid.Rows()) return;
  // Goes through the table and not through the row number, because after a sort the two no longer
  // run alike.
  const int slot = RosterSlotTable[static_cast<std::size_t>(r)];
  if (slot < 1 || slot > 50) return;
  league::Program().SelectedPlayer = slot;
  PickedPlayer = slot;
  const PlayerRecord& pl = Slots().GamePlayers(p.SideSlot, slot);
  const league::TeamRecord& team = league::Teams().LeagueTeams[p.CurrentTeam];
  DragLabel.SetCaption(league::Trim(pl.FirstName.str()) + " " + league::Trim(pl.LastName.str()) + " " +
                       RosterGrid.TextMatrix(r, 2));
  DragLabel.SetForeColor(team.HomeForeColor);
  DragPicture.SetBackColor(team.HomeBackColor);
  DragPicture.SetWidth(DragLabel.Width() + 200);
  // The caption always has two blanks between its parts, so a length of 2 means no name and no
  // position, and no tag is shown.
  if (DragLabel.Caption().size() > 2) DragPicture.SetVisible(true);
}

void QVROSTER::RosterGrid_EnterCell() { PickRow(); }

void QVROSTER::RosterGrid_Click() {
  // A click counts only after a pick has been made; with no picked player it is ignored.
  if (RosterGrid.Rows() <= 1 || PickedPlayer == 0) return;
  PickRow();
  DragLabel.SetCaption(DragLabel.Caption() + " ");
  DragLabel.Move(100, DragPicture.Height() / 2 - DragLabel.Height() / 2 * 1.15, DragLabel.Width(), DragLabel.Height());
  DragPicture.SetWidth(DragLabel.Width() + 200);
  // The added blank lets a nameless player's tag show.
  if (DragLabel.Caption().size() > 2) DragPicture.SetVisible(true);
}

void QVROSTER::RosterGrid_DblClick() {
  league::ProgramState& p = league::Program();
  if (p.SelectedPlayer == 0) {
    ui::MsgBox("You must highlight a player!");
    return;
  }
  players::CardContext card;
  card.Opener = players::CardOpener::Roster;
  card.TeamSlot = p.SideSlot;
  card.RosterSlot = p.SelectedPlayer;
  // The card lists the grid's rows: RosterSlotTable as the redraw left it.
  players::OpenPlayerCard(card);
  // The card may have changed the player, so during a game the lines are brought up to date first,
  // if the link is set, and only then are both displays redrawn.
  if (p.GameInProgress == "Y" && RosterLinks().AutoLineChange) RosterLinks().AutoLineChange(p.SideSlot);
  DisplayLines();
  DisplayRoster();
  DropSelection();
}

void QVROSTER::RosterGrid_MouseDown(int button) {
  if (button == 2) ui::PopupMenu(PLAYERMENU);
}

void QVROSTER::RosterGrid_MouseMove(double x, double y) {
  // Without a header row there is no height to ask for, so 0 is used. The mouse position counts
  // from the grid and is shifted by the tab control's place to position the tag.
  const double rowHeight = RosterGridHeader.Rows() > 0 ? RosterGridHeader.RowHeight(0) : 0;
  MoveNameTag(SSTab1.Left() + x + 500, 2 * SSTab1.Top() - RosterGridHeader.Top() + SSTab1.TabHeight() + (y - 100) +
                                           2.5 * rowHeight);
}

void QVROSTER::RosterGridHeader_Click() {
  // Dropped before the sort and again after it, because SortByColumn moves the current cell to row
  // 1, which is no choice of the user.
  DropSelection();
  SortByHeader(RosterGridHeader.Col());
  DropSelection();
  DisplayRosterPhotoBar();
}

// The sort of a header click: the first click on a column descending, the
// next ones alternating, the name column always ending alphabetical.
void QVROSTER::SortByHeader(int c) {
  if (c < 0 || c >= RosterGrid.Cols()) return;
  int order;
  if (LastSortDirection == 1) {
    LastSortDirection = 2;
    order = ui::flexSortGenericDescending;
  } else {
    LastSortDirection = 1;
    order = ui::flexSortGenericAscending;
  }
  // A new column overrides the direction just worked out. Clicking column 7 three times gives
  // descending, ascending, descending; a click on column 8 then starts with descending again.
  if (c != LastSortColumn) {
    LastSortDirection = 2;
    order = ui::flexSortGenericDescending;
    LastSortColumn = c;
  }
  SortByColumn(c, order);
  // Remembered for each tab; ApplyRememberedSort reads it at the next redraw.
  Setup().SetupBoxOptions[SSTab1.Tab()] = static_cast<league::Byte>(c);
  // The name column always ends alphabetical.
  if (c == 3) SortByColumn(c, ui::flexSortGenericAscending);
  // Written at each header click, so the remembered column outlasts the window.
  league::SaveSetupRecord();
  RebuildDisplayList();
}

}  // namespace teams
