// The "Daily Dressed" tab of the strategy window: the players of the team
// for one game date, dressed or scratched, the counts against the league's
// limits, the line set of the date and the bulk commands.
#include <string>

#include "league/game_plan.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "teams/daily/daily_lineups.h"
#include "teams/strategy/daily_tab.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/strategy/strategy_window.h"
#include "teams/team_slots.h"
#include "ui/colour.h"
#include "ui/date.h"
#include "ui/host.h"

namespace teams {

using league::Integer;
using league::PlayerRecord;

namespace {

league::ProgramState& P() { return league::Program(); }
int Team() { return P().CurrentTeam; }
int Side() { return P().SideSlot; }
league::GamePlan& Plan() { return league::GamePlans(Team()); }

constexpr double kPageTop = 420;
// Grid_Click knows an unavailable row by its leading dash, so the marker has to begin with one and
// the words Dress and Scratch must not.
const char* const kNotAvailableMarker = "---------------";

std::string MonthAndDay(int seasonMonth, int day) {
  return league::SeasonMonthName(seasonMonth) + " " + std::to_string(day);
}

// The date's item text of the season player lists: "Last,First C RW".
std::string PlayerListItem(const PlayerRecord& p) {
  return league::Trim(p.LastName.view()) + "," + league::Trim(p.FirstName.view()) + " " + DailyPositionText(p);
}

// Puts the control on the daily tab's page in the container it already has. Controls inside a
// frame skip this and use Move with positions counted from the frame.
void Place(ui::Control& c, double left, double top, double width, double height) {
  c.SetContainer(c.Container(), DailyDressedTab);
  c.Move(left, top, width, height);
}

}  // namespace

// Has to run once per window: the fixed lists are filled with AddItem and not cleared first, so a
// second run would double their items.
void QVTEAMSTRATEGY::LayOutDaily() {
  const double top = kPageTop;
  Place(MonthView, 120, top, 3600, 2600);
  Place(DailyOpponentLabel, 3840, top, 7000, 300);
  DailyOpponentLabel.SetFontBold(true);
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(0);
  Grid.SetFontSize(8);
  Grid.SetSelectionMode(ui::flexSelectionFree);
  Place(Grid, 3840, top + 360, 8000, 7400);
  RosterDisplayList.SetStyle(2);
  // The order matters: index 1 is what makes DisplayDailyGrid leave out unavailable players.
  RosterDisplayList.AddItem("All Players");
  RosterDisplayList.AddItem("Players Available This Date!");
  Place(RosterDisplayList, 3840, top + 7840, 3000, 315);

  DailyToolsFrame.SetCaption("Daily Lineup Tools - Set Available Players");
  Place(DailyToolsFrame, 120, top + 2700, 3600, 3300);
  AllActiveDateCommand.Move(120, 280, 3360, 380);
  AllInactiveDateCommand.Move(120, 700, 3360, 380);
  AllActiveSeasonCommand.SetCaption("All DRESS - Season");
  AllActiveSeasonCommand.Move(120, 1120, 3360, 380);
  AllInactiveSeasonCommand.SetCaption("All SCRATCH - Season");
  AllInactiveSeasonCommand.Move(120, 1540, 3360, 380);
  ActivatePlayerLabel.SetCaption("Activate Player - Season(When Healthy)");
  ActivatePlayerLabel.Move(120, 1980, 3360, 260);
  ActivatePlayerList.Move(120, 2240, 3360, 315);
  InactivatePlayerLabel.SetCaption("Inactivate Player - Season");
  InactivatePlayerLabel.Move(120, 2620, 3360, 260);
  InactivatePlayerList.Move(120, 2880, 3360, 315);

  DailyPreferencesFrame.SetCaption("Daily Lineup Preferences");
  Place(DailyPreferencesFrame, 11960, top, 2700, 6400);
  UseDailyLinesIfAvailableCheck.SetCaption("Use Daily Dressed List");
  UseDailyLinesIfAvailableCheck.Move(120, 280, 2460, 300);
  // The permission's long caption wraps over three lines of the frame.
  ActivateAdditionalPlayersCheck[0].SetContainer(&DailyPreferencesFrame);
  ActivateAdditionalPlayersCheck[0].Move(120, 620, 2460, 660);
  LineSetPreferenceLabel.SetCaption("Line Set Preference For Date");
  LineSetPreferenceLabel.Move(120, 1340, 2460, 260);
  DailyLinePreferenceList.SetStyle(2);
  // The dashes take index 0, which stands for no line set, so Line Set n sits at index n and the
  // index can be stored and compared as the set number.
  DailyLinePreferenceList.AddItem(std::string(54, '-'));
  for (int n = 1; n <= 5; ++n) DailyLinePreferenceList.AddItem("Line Set " + std::to_string(n));
  DailyLinePreferenceList.Move(120, 1600, 2460, 315);
  ScratchListedInLineSetLabel.SetCaption("SCRATCH  listed in line set:");
  ScratchListedInLineSetLabel.Move(120, 2020, 2460, 260);
  ScratchListedInLineSetList.Move(120, 2280, 2460, 1800);
  DressNotListedInLineSetLabel.SetCaption("DRESS not listed in line set:");
  DressNotListedInLineSetLabel.Move(120, 4180, 2460, 260);
  DressNotListedInLineSetList.Move(120, 4440, 2460, 1800);

  RosterCountsFrame.SetCaption("Roster Counts");
  Place(RosterCountsFrame, 11960, top + 6500, 2700, 1700);
  ui::Label* counts[] = {&DressedLabel, &GoalieLabel, &SkaterLabel, &ForwardLabel, &DefensemenLabel};
  for (int i = 0; i < 5; ++i) {
    counts[i]->SetBackStyle(0);
    counts[i]->Move(120, 260 + 280 * i, 2460, 260);
  }
}

void QVTEAMSTRATEGY::WireDaily() {
  // The date passed in is dropped, since DisplayDailyGrid reads the new one from MonthView itself.
  MonthView.DateClick = [this](ui::Date) { MonthView_DateClick(); };
  Grid.Click = [this] { Grid_Click(); };
  UseDailyLinesIfAvailableCheck.Click = [this] { UseDailyLinesIfAvailableCheck_Click(); };
  DailyLinePreferenceList.Click = [this] { DailyLinePreferenceList_Click(); };
  AllActiveDateCommand.Click = [this] { AllActiveDateCommand_Click(); };
  AllInactiveDateCommand.Click = [this] { AllInactiveDateCommand_Click(); };
  AllActiveSeasonCommand.Click = [this] { AllActiveSeasonCommand_Click(); };
  AllInactiveSeasonCommand.Click = [this] { AllInactiveSeasonCommand_Click(); };
  ActivatePlayerList.Click = [this] { ActivatePlayerList_Click(); };
  InactivatePlayerList.Click = [this] { InactivatePlayerList_Click(); };
}

// Chooses the opening date and puts it into MonthView before the grid is drawn, because
// DisplayDailyGrid takes its date from there.
void QVTEAMSTRATEGY::DisplayDailyTab() {
  if (!league::IsTeamNumber(Team())) return;
  // DailyTabOpeningDate reads the bracket from memory, so in the playoffs it has to be loaded
  // first.
  if (league::Rules().LeagueState == 1) {
    try {
      league::LoadPlayoffs();
    } catch (const std::exception&) {
      // No bracket to read: the tab opens on the playoffs' fallback date.
    }
  }
  const SeasonDay day = DailyTabOpeningDate(Team());
  int year = league::Teams().LeagueTeams[Team()].SeasonYear;
  // A season year below 1800, 0 included, becomes 2000, which is a leap year, so 29 February stays
  // valid.
  if (year < 1800) year = 2000;
  const int month = league::CalendarMonthOf(day.SeasonMonth);
  year = CalendarYearOf(year, month, day.Day);
  // 29 February of a year without it (2100) shows the 28th.
  const int d = std::min(day.Day, ui::Date::DaysInMonth(year, month));
  MonthView.SetValue(ui::Date{year, month, d});
  DisplayDailyGrid();
  UseDailyLinesIfAvailableCheck.SetValue(Plan().UseDailyLineups == 1 ? 1 : 0);
}

// Redraws the whole tab for the date in MonthView: the players' dates are repaired, then come
// heading, line set, grid, counts and lists. The bulk commands change the player records first and
// call this afterwards, so they need not update single controls.
void QVTEAMSTRATEGY::DisplayDailyGrid() {
  if (!league::IsTeamNumber(Team())) return;
  const int team = Team(), side = Side();
  for (int i = 0; i <= 1; ++i)
    ActivateAdditionalPlayersCheck[i].SetValue(Plan().ActivateAdditionalPlayers == 1 ? 1 : 0);
  // The date goes into these fields before anything that depends on it is drawn: the line set, the
  // counts, the lists and later the click handlers read it here and not from MonthView.
  SelectedMonth = MonthView.Month();
  SelectedDay = MonthView.Day();
  SelectedSeasonMonth = league::SeasonMonthOf(SelectedMonth);
  // The repairs of the players' dates; never during a game, whose lineup
  // the check would change.
  if (P().GameInProgress != "Y")
    for (int slot = 1; slot <= 50; ++slot) CheckPlayerAvailabilityFor(slot, side, team);

  const std::string date =
      league::SeasonMonthName(SelectedSeasonMonth).substr(0, 3) + " " + std::to_string(SelectedDay);
  // NONE is written first and stays when no record is found, or when the opponent's number is not
  // a valid team.
  DailyOpponentLabel.SetCaption(date + " Opponent: NONE");
  DailyOpponentLabel.SetForeColor(ui::RGB(255, 255, 255));
  DailyOpponentLabel.SetBackColor(ui::RGB(0, 0, 0));
  const int state = league::Rules().LeagueState;
  if (state == 0) {
    const int opponent = OpponentOn(team, SelectedSeasonMonth, SelectedDay);
    if (opponent != 0 && league::IsTeamNumber(opponent)) {
      const league::TeamRecord& o = league::Teams().LeagueTeams[opponent];
      DailyOpponentLabel.SetCaption(date + " Opponent: " + league::Trim(o.City.view()));
      DailyOpponentLabel.SetBackColor(o.HomeBackColor);
      DailyOpponentLabel.SetForeColor(o.HomeForeColor);
    }
  } else if (state == 1) {
    DailyOpponentLabel.SetCaption("Playoff Game");
  }
  // Has to come before UpdateScratchedAndDressedLists, which takes the set from the list index
  // chosen here.
  UpdateLineSetLabels();

  const std::vector<int> order = DailyDisplayOrder(side, team);
  const bool rule = league::Rules().UseTransactionDates == 1;
  const Integer key = league::DateKeyOf(SelectedSeasonMonth, SelectedDay);
  Grid.Clear();
  Grid.SetCols(6);
  Grid.SetRows(1);
  const std::array<int, 6> widths = DailyGridColumnWidths(static_cast<int>(Grid.Width()));
  static const char* const kHeads[] = {"Today", "Pos", "Player", "   GP", "Tot Active", "        Availability - Other"};
  for (int c = 0; c < 6; ++c) {
    Grid.SetColWidth(c, widths[static_cast<std::size_t>(c)]);
    Grid.SetTextMatrix(0, c, kHeads[c]);
  }
  // Maps a grid row to its roster slot, with 0 for the heading and for rows not filled. Old
  // entries must go, as a shorter grid would otherwise keep slots from the last drawing behind its
  // end.
  GridRowSlots.fill(0);
  for (int slot : order) {
    const PlayerRecord& p = SlotPlayer(side, slot);
    const bool available = AvailableOnDate(p, rule, SelectedSeasonMonth, SelectedDay);
    // Skipping happens before the row is made, so rows and GridRowSlots stay in step.
    if (!available && RosterDisplayList.ListIndex() == 1) continue;
    const int r = Grid.Rows();
    Grid.SetRows(r + 1);
    GridRowSlots[static_cast<std::size_t>(r)] = slot;
    // Availability is tested before the scratch list: an unavailable player shows the dashes even
    // if he is scratched too.
    Grid.SetTextMatrix(r, 0,
                       !available                               ? kNotAvailableMarker
                       : IsScratchedOn(p.UnavailableDates, key) ? "Scratch"
                                                                : "Dress");
    Grid.SetTextMatrix(r, 1, DailyPositionText(p));
    Grid.SetTextMatrix(r, 2, league::Trim(p.LastName.view()) + ", " + league::Trim(p.FirstName.view()));
    Grid.SetTextMatrix(r, 3, std::to_string(p.SeasonStats[league::StatSetReal].GamesPlayed));
    Grid.SetTextMatrix(r, 4, std::to_string(TotActiveGames(team, p, SelectedSeasonMonth, SelectedDay)));
    Grid.SetTextMatrix(r, 5, available ? "" : "Not available " + MonthAndDay(SelectedSeasonMonth, SelectedDay));
  }
  ShowCounts();
  AllActiveDateCommand.SetCaption("All DRESS - " + MonthAndDay(SelectedSeasonMonth, SelectedDay));
  AllInactiveDateCommand.SetCaption("All SCRATCH - " + MonthAndDay(SelectedSeasonMonth, SelectedDay));
  for (ui::ComboBox* l : {&InactivatePlayerList, &ActivatePlayerList}) {
    l->Clear();
    l->SetText("");
  }
  // Items follow the grid rows, so item 0 is row 1 and the two click handlers find the slot at
  // item + 1. A sorted list or a skipped row would make them change the wrong player.
  for (int r = 1; r < Grid.Rows(); ++r) {
    const std::string item = PlayerListItem(SlotPlayer(side, GridRowSlots[static_cast<std::size_t>(r)]));
    InactivatePlayerList.AddItem(item);
    ActivatePlayerList.AddItem(item);
  }
  UpdateScratchedAndDressedLists();
}

// Counts again from the player records for the selected date, not from the rows shown, so hiding
// unavailable players does not alter the numbers.
void QVTEAMSTRATEGY::ShowCounts(bool afterClick) {
  const DressedCounts c = CountDressedOn(Side(), Team(), SelectedSeasonMonth, SelectedDay);
  DressedLabel.SetCaption("Dressed: " + std::to_string(c.Dressed));
  ForwardLabel.SetCaption("Forwards: " + std::to_string(c.Forwards));
  DefensemenLabel.SetCaption("Defensemen: " + std::to_string(c.Defensemen));
  const TeamSlotState& s = Slots();
  bool off = false;
  // SideCodeB of the side is the limit for goalies and SideCodeA the one for skaters. Each call
  // sets off anew, so the goalies' colour does not carry over to the skaters.
  GoalieLabel.SetCaption(LimitedCountCaption("Goalies", c.Goalies, s.SideCodeB[Side()], off, afterClick));
  GoalieLabel.SetForeColor(off ? ui::RGB(255, 0, 0) : ui::RGB(0, 0, 0));
  SkaterLabel.SetCaption(LimitedCountCaption("Skaters", c.Skaters, s.SideCodeA[Side()], off, afterClick));
  SkaterLabel.SetForeColor(off ? ui::RGB(255, 0, 0) : ui::RGB(0, 0, 0));
}

void QVTEAMSTRATEGY::UpdateLineSetLabels() {
  // Choosing an index in code can raise the list's Click. The flag stops that handler from
  // redrawing the grid, which would come back here.
  SuppressLineSetClick = 1;
  const int set = LineSetFor(Team(), SelectedSeasonMonth, SelectedDay);
  DailyLinePreferenceList.SetListIndex(set >= 0 && set <= 5 ? set : -1);
  SuppressLineSetClick = 0;
}

void QVTEAMSTRATEGY::UpdateScratchedAndDressedLists() {
  ScratchListedInLineSetList.Clear();
  DressNotListedInLineSetList.Clear();
  const int set = DailyLinePreferenceList.ListIndex();
  // No selection (-1) and the dashes (0) leave both lists empty.
  if (set <= 0) return;
  const Integer key = league::DateKeyOf(SelectedSeasonMonth, SelectedDay);
  auto item = [&](int slot) {
    const PlayerRecord& p = SlotPlayer(Side(), slot);
    return league::Trim(p.LastName.view()) + " " + DailyPositionText(p);
  };
  for (int slot : ScratchedInLineSet(Side(), Team(), set, key)) ScratchListedInLineSetList.AddItem(item(slot));
  for (int slot : DressedNotInLineSet(Side(), Team(), set, key)) DressNotListedInLineSetList.AddItem(item(slot));
}

void QVTEAMSTRATEGY::UseDailyLinesIfAvailableCheck_Click() {
  if (league::IsTeamNumber(Team()))
    Plan().UseDailyLineups = static_cast<league::Byte>(UseDailyLinesIfAvailableCheck.Value());
}

void QVTEAMSTRATEGY::DailyLinePreferenceList_Click() {
  const int index = DailyLinePreferenceList.ListIndex();
  if (index < 0) return;
  // Stored before the redraw, because DisplayDailyGrid reads the set back through
  // UpdateLineSetLabels. Index 0 is stored too and takes the date back to no line set.
  SetLineSetFor(Team(), SelectedSeasonMonth, SelectedDay, index);
  if (SuppressLineSetClick != 1) DisplayDailyGrid();
}

void QVTEAMSTRATEGY::MonthView_DateClick() {
  // The focus is not moved inside the calendar's own click; SSTab1_MouseMove does it at the next
  // mouse move over the tab.
  FocusGridPending = 1;
  SuppressLineSetClick = 1;
  DisplayDailyGrid();
  SuppressLineSetClick = 0;
}

void QVTEAMSTRATEGY::SSTab1_MouseMove() {
  if (FocusGridPending != 1) return;
  // Cleared before the focus moves, so one date click moves it once and later mouse moves leave
  // the focus where the user puts it.
  FocusGridPending = 0;
  Grid.SetFocus();
}

// Acts on two columns: the status in column 0 switches the player between dressed and scratched,
// the name in column 2 opens his card, and clicks elsewhere do nothing.
void QVTEAMSTRATEGY::Grid_Click() {
  const int row = Grid.Row();
  // A heading click makes the first player row current: it still does nothing.
  if (row <= 0 || Grid.MouseRow() < Grid.FixedRows() || row >= static_cast<int>(GridRowSlots.size())) return;
  const int slot = GridRowSlots[static_cast<std::size_t>(row)];
  // A row without a player changes nothing.
  if (slot < 1 || slot > 50) return;
  if (Grid.Col() == 2) {
    league::Program().SelectedPlayer = slot;
    players::CardContext card;
    card.Opener = players::CardOpener::Strategy;
    card.TeamSlot = Side();
    card.RosterSlot = slot;
    players::OpenPlayerCard(card);
    return;
  }
  if (Grid.Col() != 0) return;
  PlayerRecord& p = SlotPlayer(Side(), slot);
  const std::string last = league::Trim(p.LastName.view());
  // The cell's own text decides which way the click goes, so the words tested here must match
  // those DisplayDailyGrid writes.
  const std::string text = league::Trim(Grid.TextMatrix(row, 0));
  if (text.starts_with("-")) {
    const std::string m = last + " is not available for this day!";
    ui::MsgBox(m, ui::vbOKOnly, m);
    return;
  }
  DailyGridChanged = 1;
  // A status click ends the season-long inactive mark, while his scratches for other game dates
  // stay in the list.
  if (p.InactiveFlag == league::PlayerInactive) p.InactiveFlag = 0;
  const Integer key = league::DateKeyOf(SelectedSeasonMonth, SelectedDay);
  if (text == "Dress") {
    // A list full of game dates keeps him dressed; the cell below says so.
    ScratchForDate(p.UnavailableDates, key, Team());
  } else {
    if (p.AlwaysActiveWhenAvailable == 1) {
      if (ui::MsgBox(last + " is set to always be active. Remove this setting?", ui::vbYesNo,
                     "Remove " + last + " Always Active Setting?") == ui::vbNo)
        return;
      p.AlwaysActiveWhenAvailable = 0;
    }
    DressOn(p.UnavailableDates, key);
  }
  Grid.SetTextMatrix(row, 0, IsScratchedOn(p.UnavailableDates, key) ? "Scratch" : "Dress");
  // The two lists and the counts depend on the scratch dates just changed, so they follow the
  // change; the grid is not rebuilt and the current cell stays.
  UpdateScratchedAndDressedLists();
  ShowCounts(true);
  UpdateLineSetLabels();
}

void QVTEAMSTRATEGY::AllActiveDateCommand_Click() {
  DressAllOn(Side(), Team(), league::DateKeyOf(SelectedSeasonMonth, SelectedDay));
  DisplayDailyGrid();
}

void QVTEAMSTRATEGY::AllInactiveDateCommand_Click() {
  // A list with no free entry silently keeps the player dressed.
  ScratchAllOn(Side(), Team(), league::DateKeyOf(SelectedSeasonMonth, SelectedDay));
  DisplayDailyGrid();
}

void QVTEAMSTRATEGY::AllActiveSeasonCommand_Click() {
  const std::string q = "Activate all players for every game?";
  // Yes is required because the whole scratch list of each player is emptied, single dates
  // included, and nothing here keeps a copy.
  if (ui::MsgBox(q, ui::vbYesNo, q) != ui::vbYes) return;
  DressAllSeason(Side(), Team());
  DisplayDailyGrid();
}

void QVTEAMSTRATEGY::AllInactiveSeasonCommand_Click() {
  const std::string q = "Inactivate all players for every game?";
  if (ui::MsgBox(q, ui::vbYesNo, q) != ui::vbYes) return;
  // Earlier scratch lists are replaced by the team's schedule dates, not added to.
  ScratchAllSeason(Side(), Team());
  DisplayDailyGrid();
}

void QVTEAMSTRATEGY::ActivatePlayerList_Click() {
  const int item = ActivatePlayerList.ListIndex();
  // With nothing chosen the index is -1 and no player is changed; the upper test keeps item + 1
  // inside GridRowSlots.
  if (item >= 0 && item + 1 < static_cast<int>(GridRowSlots.size())) {
    const int slot = GridRowSlots[static_cast<std::size_t>(item + 1)];
    if (slot >= 1 && slot <= 50) ActivateForSeason(SlotPlayer(Side(), slot));
  }
  DisplayDailyGrid();
}

void QVTEAMSTRATEGY::InactivatePlayerList_Click() {
  const int item = InactivatePlayerList.ListIndex();
  if (item >= 0 && item + 1 < static_cast<int>(GridRowSlots.size())) {
    // Item 4 stands for row 5, whose slot names the player.
    const int slot = GridRowSlots[static_cast<std::size_t>(item + 1)];
    // Dates that no longer fit are dropped without a word.
    if (slot >= 1 && slot <= 50) InactivateForSeason(SlotPlayer(Side(), slot), Team());
  }
  DisplayDailyGrid();
}

}  // namespace teams
