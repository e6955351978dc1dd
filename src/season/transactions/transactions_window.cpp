/*
 * Shows a team's roster and lets the user edit availability dates, switch players active or
 * inactive, and start the modify, trade, release, delete, import and create commands. Choosing a
 * team loads it into team slot 1, and edits go straight into that slot's player records.
 * DisplayTeam writes the slot back under loadedTeam_ before it loads again, so redisplaying a team
 * is also what saves it. List rows lead to roster slots through RosterSlotTable, and the program's
 * SelectedPlayer names the highlighted slot. Two flags, quiet_ and displaying_, keep lists filled
 * by code from acting as user input.
 */
#include "season/transactions/transactions_window.h"
#include "ui/form_registry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "league/program_state.h"
#include "league/record.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "players/editor_entry.h"
#include "season/draft/draft.h"
#include "season/team_lists.h"
#include "teams/roster/player_records.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "teams/player_import_frame.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace season {

namespace {

league::ProgramState& P() { return league::Program(); }
constexpr int kSlot = 1;  // the window's team slot
// Periods are numbered 1 to 5, both in the control arrays and in the player record's inactive date
// arrays.
constexpr int kPeriods = 5;
constexpr const char* kPickAPlayer = "Select A Player To Edit";

// Pads with blanks or cuts at the right, so the result has exactly width characters and the
// columns after it stay in place.
std::string Fit(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}
// Right-aligned in width, cut to its last width characters.
std::string RightIn(const std::string& s, std::size_t width) {
  if (s.size() >= width) return s.substr(s.size() - width);
  return std::string(width - s.size(), ' ') + s;
}
// Leaves a blank where a minus sign would stand: 7 gives " 7" and -7 gives "-7". Captions and list
// lines rely on that blank as a separator.
std::string Number(long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// A number outside the team range gives an empty name instead of indexing the team table.
std::string TeamName(int team) {
  return league::IsTeamNumber(team) ? league::Trim(league::Teams().LeagueTeams[team].City.view()) : "";
}
// Runs the last name and the first name together, dropping blanks inside the first name only:
// "Smith" and "J P" give "SmithJP". The comparison is by character code, so case counts.
std::string SortKey(const league::PlayerRecord& p) {
  std::string first = league::Trim(p.FirstName.view());
  first.erase(std::remove(first.begin(), first.end(), ' '), first.end());
  return league::Trim(p.LastName.view()) + first;
}
// The list entry of a stored value (entry = value - offset); none when the
// value is not one the list holds.
int EntryOf(const ui::ComboBox& list, int stored, int offset) {
  // With offset 1 a stored 4 gives entry 3, and a stored 0 gives -1, which leaves the list without
  // a selection. With offset 0 a stored 0 gives entry 0.
  const int entry = stored - offset;
  return entry >= 0 && entry < list.ListCount() ? entry : -1;
}

}  // namespace

TransactionsHooks& TransactionsLinks() {
  static TransactionsHooks hooks;
  return hooks;
}

// Builds a line of fixed columns, which line up because PlayerList uses a fixed-width font.
// Minutes are the average per game, rounded to the nearest: a TimeOnIce of 75600 over 80 games is
// 15.75 and shows as 16. With no games the average is 0, which avoids dividing by zero.
std::string TransactionPlayerLine(const league::PlayerRecord& p) {
  const league::StatLine& real = p.SeasonStats[league::StatSetReal];
  const int games = real.GamesPlayed;
  const long minutes = games > 0 ? static_cast<long>(std::floor(real.TimeOnIce / 60.0 / games + 0.5)) : 0;
  const std::string name = league::Trim(p.LastName.view()) + ", " + league::Trim(p.FirstName.view());
  return std::string(p.InactiveFlag == league::PlayerActive ? "A " : "  ") + Fit(name, 25) + " " +
         Fit(PositionText(p), 8) + " " + RightIn(Number(games), 3) + RightIn(Number(minutes), 6);
}

// Only lays out the controls and connects their handlers. Form_Load and Form_Activate fill the
// lists, and the team is loaded from there.
QvTransactions::QvTransactions() : Form("QvTransactions") {
  SetCaption("Transactions And Roster Tools");
  SetBorderStyle(ui::vbFixedSingle);
  Move(0, 0, 14040, 8160);
  Label1.SetCaption("Team");
  Label1.Move(120, 120, 3000, 255);
  TeamList.SetFontName("Courier New");
  TeamList.Move(120, 400, 3000, 3960);
  // ChooseTeamRow sets the row under quiet_ and then calls the handler itself, so a selection made
  // by code runs it exactly once.
  TeamList.Click = [this] {
    if (!quiet_) TeamList_Click();
  };
  Frame1.SetCaption(kPickAPlayer);
  Frame1.Move(120, 4440, 3000, 3120);
  // Commands and captions are matched by position, so both arrays must keep the same order.
  ui::CommandButton* commands[] = {&ModifyRatingsCommand, &TradeCommand,        &ReleaseCommand,
                                   &DeleteCommand,        &ImportPlayerCommand, &CreateCommand};
  const char* captions[] = {"Modify", "Trade", "Release", "Delete", "Import Player", "Create New Player"};
  for (int i = 0; i < 6; ++i) {
    commands[i]->SetCaption(captions[i]);
    commands[i]->Move(180, 300 + i * 460, 2640, 400);
  }
  ModifyRatingsCommand.Click = [this] { ModifyRatingsCommand_Click(); };
  TradeCommand.Click = [this] { TradeCommand_Click(); };
  ReleaseCommand.Click = [this] { ReleaseCommand_Click(); };
  DeleteCommand.Click = [this] { DeleteCommand_Click(); };
  ImportPlayerCommand.Click = [this] { ImportPlayerCommand_Click(); };
  CreateCommand.Click = [this] { CreateCommand_Click(); };

  RosterLabel.Move(3240, 120, 5400, 285);
  RosterLabel.SetFontBold(true);
  Label2.SetFontName("Courier New");
  Label2.SetCaption(" Players                   Pos        G   TOI");
  Label2.Move(3240, 440, 5400, 255);
  PlayerList.SetFontName("Courier New");
  PlayerList.Move(3240, 720, 5400, 6840);
  PlayerList.Click = [this] {
    if (!quiet_) PlayerList_Click();
  };
  PlayerList.DblClick = [this] { PlayerList_DblClick(); };

  PlayerLabel.Move(8760, 120, 5040, 285);
  PlayerLabel.SetFontBold(true);
  Frame2.SetCaption("Roster Availability");
  Frame2.Move(8760, 480, 5040, 1800);
  StartLabel.SetCaption("Start");
  StartLabel.Move(180, 380, 600, 255);
  StartMonthList.Move(840, 320, 1800, 315);
  StartDayList.Move(2760, 320, 900, 315);
  EndLabel.SetCaption("End");
  EndLabel.Move(180, 820, 600, 255);
  EndMonthList.Move(840, 760, 1800, 315);
  EndDayList.Move(2760, 760, 900, 315);
  for (ui::ComboBox* c : {&StartMonthList, &StartDayList, &EndMonthList, &EndDayList}) c->SetStyle(2);
  ActiveCheck.SetCaption("Active");
  ActiveCheck.Move(840, 1260, 1800, 315);
  StartMonthList.Click = [this] { StartMonthList_Click(); };
  StartDayList.Click = [this] { StartDayList_Click(); };
  EndMonthList.Click = [this] { EndMonthList_Click(); };
  EndDayList.Click = [this] { EndDayList_Click(); };
  ActiveCheck.Click = [this] { ActiveCheck_Click(); };

  Frame5.SetCaption("Additional Inactive Periods");
  Frame5.Move(8760, 2400, 5040, 3480);
  for (int k = 1; k <= kPeriods; ++k) {
    // Rows are 480 apart: period 1 sits at 320 and period 5 at 2240.
    const double top = 320 + (k - 1) * 480;
    ui::ComboBox& a = InactiveStartMonth.Add(k);
    a.Move(120, top, 1300, 315);
    ui::ComboBox& b = InactiveStartDay.Add(k);
    b.Move(1460, top, 900, 315);
    ui::Label& to = ToLabel.Add(k);
    to.SetCaption("to");
    to.SetAlignment(ui::vbCenter);
    to.Move(2380, top + 40, 300, 255);
    ui::ComboBox& c = InactiveStopMonth.Add(k);
    c.Move(2700, top, 1300, 315);
    ui::ComboBox& d = InactiveStopDay.Add(k);
    d.Move(4040, top, 900, 315);
    for (ui::ComboBox* box : {&a, &b, &c, &d}) box->SetStyle(2);
  }
  // One handler serves a whole column of boxes; the index it receives is the period number and
  // goes unchanged into the record's arrays.
  InactiveStartMonth.On(&ui::ComboBox::Click, [this](int k) { InactiveStartMonth_Click(k); });
  InactiveStartDay.On(&ui::ComboBox::Click, [this](int k) { InactiveStartDay_Click(k); });
  InactiveStopMonth.On(&ui::ComboBox::Click, [this](int k) { InactiveStopMonth_Click(k); });
  InactiveStopDay.On(&ui::ComboBox::Click, [this](int k) { InactiveStopDay_Click(k); });
  Command1.SetCaption("Clear Inactive Dates");
  Command1.Move(1800, 2780, 3180, 420);
  Command1.Click = [this] { Command1_Click(); };

  OKCommand.SetCaption("Exit");
  OKCommand.Move(11760, 6600, 2040, 480);
  OKCommand.Click = [this] { OKCommand_Click(); };
}

// These four lists have no "None" entry, so entry 0 stands for month 1 or day 1 and a stored value
// is the entry plus 1. The day lists run to 31 whatever month is chosen.
void QvTransactions::Form_Load() {
  ui::FitToScreenWidth(*this);
  for (ui::ComboBox* c : {&StartMonthList, &EndMonthList}) {
    c->Clear();
    for (int m = 1; m <= 12; ++m) c->AddItem(league::SeasonMonthName(m));
  }
  for (ui::ComboBox* c : {&StartDayList, &EndDayList}) {
    c->Clear();
    for (int d = 1; d <= 31; ++d) c->AddItem(Number(d));
  }
}

// A command that opens another window sets SkipActivateRebuild first. The next activation then
// uses up the flag and leaves the lists and the loaded team as they are.
void QvTransactions::Form_Activate() {
  if (SkipActivateRebuild == 1) {
    SkipActivateRebuild = 0;
    return;
  }
  // The team is read afresh from the league files: edits made since the
  // last team display are dropped, and slot 1 may hold another window's
  // team by now.
  loadedTeam_ = 0;
  P().SelectedPlayer = 0;
  // Filling and resetting the date lists below must not count as the user's choice;
  // StoreAvailability and ActiveCheck_Click do nothing while this is set.
  displaying_ = true;
  SortedTeams = SortedTeamsByName();
  TeamList.Clear();
  // The list shows each name without its trailing blanks only.
  for (int t : SortedTeams) TeamList.AddItem(league::RTrim(league::Teams().LeagueTeams[t].City.str()));
  for (int k = 1; k <= kPeriods; ++k) {
    for (ui::ComboBox* c : {&InactiveStartMonth[k], &InactiveStopMonth[k]}) {
      c->Clear();
      // "None" takes entry 0, so here the entry number equals the stored month or day, and 0 means
      // no date.
      c->AddItem("None");
      for (int m = 1; m <= 12; ++m) c->AddItem(league::SeasonMonthName(m));
      c->SetListIndex(0);
    }
    for (ui::ComboBox* c : {&InactiveStartDay[k], &InactiveStopDay[k]}) {
      c->Clear();
      c->AddItem("None");
      for (int d = 1; d <= 31; ++d) c->AddItem(Number(d));
      c->SetListIndex(0);
    }
  }
  // Until a player is chosen the lists show month 4, day 1 to month 10, day 31: each entry is one
  // less than its number. Nothing is stored by this.
  StartMonthList.SetListIndex(3);
  EndMonthList.SetListIndex(9);
  StartDayList.SetListIndex(0);
  EndDayList.SetListIndex(30);
  displaying_ = false;
  FormModeA = 0;
  PlayerList.Clear();
  Frame2.SetEnabled(false);
  Frame5.SetEnabled(false);
  for (ui::CommandButton* c : {&ModifyRatingsCommand, &DeleteCommand, &ReleaseCommand, &TradeCommand})
    c->SetEnabled(false);
  // Loads the first team by name at once. With no team in use, the window stays empty and
  // loadedTeam_ stays 0, which the commands check directly or through Highlighted.
  if (TeamList.ListCount() > 0) ChooseTeamRow(0);
}

// Calls the handler directly, so the team is saved and read again even when the row was already
// selected. A row outside the list is ignored, so a remembered -1 is harmless.
void QvTransactions::ChooseTeamRow(int row) {
  if (row < 0 || row >= TeamList.ListCount()) return;
  quiet_ = true;
  TeamList.SetListIndex(row);
  quiet_ = false;
  TeamList_Click();
}

// Works like ChooseTeamRow. If the roster has become shorter and the remembered row is gone, no
// player is chosen.
void QvTransactions::ChoosePlayerRow(int row) {
  if (row < 0 || row >= PlayerList.ListCount()) return;
  quiet_ = true;
  PlayerList.SetListIndex(row);
  quiet_ = false;
  PlayerList_Click();
}

void QvTransactions::TeamList_Click() {
  if (TeamList.ListCount() == 0 || TeamList.ListIndex() < 0) return;
  DisplayTeam();
  Frame2.SetEnabled(false);
  Frame5.SetEnabled(false);
}

// Lists those of the 50 slots whose TeamCode is the current team, sorted by name. Slots of former
// players and free agents carry other codes and are left out.
void QvTransactions::DisplayRoster() {
  const int team = P().CurrentTeam;
  std::vector<std::pair<int, std::string>> rows;
  for (int k = 1; k <= 50; ++k) {
    const league::PlayerRecord& p = teams::SlotPlayer(kSlot, k);
    if (p.TeamCode == team) rows.emplace_back(k, SortKey(p));
  }
  // An exchange sort: equal keys are not swapped.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (rows[i].second > rows[j].second) std::swap(rows[i], rows[j]);
  FormModeA = 0;
  quiet_ = true;
  PlayerList.Clear();
  for (const auto& [slot, key] : rows) {
    // The count rises before it is used, so the table is filled from index 1 while list rows start
    // at 0: with three players, rows 0 to 2 use entries 1 to 3. FormModeA ends as the number of
    // rows.
    RosterSlotTable[static_cast<std::size_t>(++FormModeA)] = slot;
    PlayerList.AddItem(TransactionPlayerLine(teams::SlotPlayer(kSlot, slot)));
  }
  quiet_ = false;
}

// The save must come before the load, because both use slot 1 and loading replaces the edits
// there. Any redisplay therefore makes pending edits permanent. After an activation loadedTeam_ is
// 0, so whatever the slot holds then is not written under the wrong team.
void QvTransactions::DisplayTeam() {
  if (loadedTeam_ != 0) teams::SaveTeam(loadedTeam_, kSlot);
  const int row = TeamList.ListIndex();
  if (row < 0 || row >= static_cast<int>(SortedTeams.size())) return;
  const int team = SortedTeams[static_cast<std::size_t>(row)];
  P().CurrentTeam = team;
  P().GameTeam[1] = team;
  P().SideSlot = kSlot;
  teams::LoadTeam(team, kSlot);
  loadedTeam_ = team;
  DisplayRoster();
  Frame1.SetCaption(kPickAPlayer);
  // The old slot number could point at a different player of the new team, so no player counts as
  // highlighted until a row is chosen.
  P().SelectedPlayer = 0;
  int players = 0, active = 0;
  for (int k = 1; k <= 50; ++k) {
    const league::PlayerRecord& p = teams::SlotPlayer(kSlot, k);
    if (p.TeamCode != team) continue;
    ++players;
    if (p.InactiveFlag == league::PlayerActive) ++active;
  }
  PlayerLabel.SetCaption(" Available Dates ");
  // Number brings its own leading blank and std::to_string does not: 23 players with 20 active
  // read "Players: 23 (20 Active)".
  RosterLabel.SetCaption("  " + TeamName(team) + "       Players:" + Number(players) + " (" + std::to_string(active) +
                         " Active)  ");
  const league::TeamRecord& t = league::Teams().LeagueTeams[team];
  // Crossed colours: the team's background colour as the text.
  for (ui::Label* l : {&RosterLabel, &PlayerLabel}) {
    l->SetForeColor(t.HomeBackColor);
    l->SetBackColor(t.HomeForeColor);
  }
  const std::pair<ui::CommandButton*, const char*> captions[] = {{&ModifyRatingsCommand, "Modify Player Ratings"},
                                                                 {&DeleteCommand, "Delete Player"},
                                                                 {&ReleaseCommand, "Release Player"},
                                                                 {&TradeCommand, "Trade Player"}};
  for (const auto& [command, caption] : captions) {
    // These four commands need a highlighted player; DisplayPlayer enables them again. Import and
    // Create work on the team and stay enabled.
    command->SetCaption(caption);
    command->SetEnabled(false);
  }
  Frame2.SetEnabled(false);
  Frame5.SetEnabled(false);
}

// Returns null without a loaded team or with a slot number outside 1 to 50. The pointer leads into
// slot 1 itself, so writing through it edits the roster; fetch it again after DisplayTeam, which
// reloads the slot.
league::PlayerRecord* QvTransactions::Highlighted() {
  const int k = P().SelectedPlayer;
  if (k < 1 || k > 50 || loadedTeam_ == 0) return nullptr;
  return &teams::SlotPlayer(kSlot, k);
}

void QvTransactions::PlayerList_Click() {
  const int row = PlayerList.ListIndex();
  // FormModeA bounds the valid part of RosterSlotTable, so a row beyond the listed players never
  // reaches an old entry.
  if (row < 0 || row >= FormModeA) return;
  P().SelectedPlayer = RosterSlotTable[static_cast<std::size_t>(row + 1)];
  DisplayPlayer();
}

void QvTransactions::DisplayPlayer() {
  Frame1.SetCaption(kPickAPlayer);
  league::PlayerRecord* p = Highlighted();
  if (!p) return;
  Frame1.SetCaption(TeamName(P().CurrentTeam));
  PlayerLabel.SetCaption(" " + league::Trim(p->FirstName.view()) + " " + league::Trim(p->LastName.view()) +
                         " Available Dates ");
  Frame2.SetEnabled(true);
  Frame5.SetEnabled(true);
  const std::pair<ui::CommandButton*, const char*> captions[] = {{&ModifyRatingsCommand, "Modify Player Ratings"},
                                                                 {&DeleteCommand, "Delete Player"},
                                                                 {&ReleaseCommand, "Release Player"},
                                                                 {&TradeCommand, "Trade Player"}};
  for (const auto& [command, caption] : captions) {
    command->SetCaption(caption);
    command->SetEnabled(true);
  }
  // Setting the controls from the record must not write back to it. Without this flag, setting
  // ActiveCheck could also start a team reload in the middle of the display.
  displaying_ = true;
  // These lists start at 1, hence offset 1: a StartMonth of 10 selects entry 9. A stored 0 selects
  // nothing and stays in the record until the user picks a value.
  StartMonthList.SetListIndex(EntryOf(StartMonthList, p->StartMonth, 1));
  EndMonthList.SetListIndex(EntryOf(EndMonthList, p->EndMonth, 1));
  StartDayList.SetListIndex(EntryOf(StartDayList, p->StartDay, 1));
  EndDayList.SetListIndex(EntryOf(EndDayList, p->EndDay, 1));
  ActiveCheck.SetValue(p->InactiveFlag == league::PlayerActive ? ui::vbChecked : ui::vbUnchecked);
  for (int k = 1; k <= kPeriods; ++k) {
    // The inactive period lists begin with "None", hence offset 0: a stored 0 selects "None" and a
    // stored 10 selects entry 10.
    InactiveStartMonth[k].SetListIndex(EntryOf(InactiveStartMonth[k], p->InactiveStartMonth[k], 0));
    InactiveStopMonth[k].SetListIndex(EntryOf(InactiveStopMonth[k], p->InactiveStopMonth[k], 0));
    InactiveStartDay[k].SetListIndex(EntryOf(InactiveStartDay[k], p->InactiveStartDay[k], 0));
    InactiveStopDay[k].SetListIndex(EntryOf(InactiveStopDay[k], p->InactiveStopDay[k], 0));
  }
  displaying_ = false;
}

// A date is stored as chosen, in no order against the others.
void QvTransactions::StoreAvailability(league::Byte& field, int value, const ui::ComboBox& list) {
  // Nothing is written while code fills the lists, without a highlighted player, or when the list
  // has no selection; in that last case the caller's value would be 0 or -1.
  if (displaying_ || !Highlighted() || list.ListIndex() < 0) return;
  field = static_cast<league::Byte>(value);
}

// For the start and end dates the stored value is the entry plus 1, the reverse of the offset in
// DisplayPlayer. The two must change together.
void QvTransactions::StartMonthList_Click() {
  if (league::PlayerRecord* p = Highlighted())
    StoreAvailability(p->StartMonth, StartMonthList.ListIndex() + 1, StartMonthList);
}
void QvTransactions::EndMonthList_Click() {
  if (league::PlayerRecord* p = Highlighted())
    StoreAvailability(p->EndMonth, EndMonthList.ListIndex() + 1, EndMonthList);
}
void QvTransactions::StartDayList_Click() {
  if (league::PlayerRecord* p = Highlighted())
    StoreAvailability(p->StartDay, StartDayList.ListIndex() + 1, StartDayList);
}
void QvTransactions::EndDayList_Click() {
  if (league::PlayerRecord* p = Highlighted()) StoreAvailability(p->EndDay, EndDayList.ListIndex() + 1, EndDayList);
}
// The entry number is stored as it is, so choosing "None" writes 0 and clears that half of the
// date. Month and day are stored separately.
void QvTransactions::InactiveStartMonth_Click(int k) {
  if (league::PlayerRecord* p = Highlighted())
    StoreAvailability(p->InactiveStartMonth[k], InactiveStartMonth[k].ListIndex(), InactiveStartMonth[k]);
}
void QvTransactions::InactiveStartDay_Click(int k) {
  if (league::PlayerRecord* p = Highlighted())
    StoreAvailability(p->InactiveStartDay[k], InactiveStartDay[k].ListIndex(), InactiveStartDay[k]);
}
void QvTransactions::InactiveStopMonth_Click(int k) {
  if (league::PlayerRecord* p = Highlighted())
    StoreAvailability(p->InactiveStopMonth[k], InactiveStopMonth[k].ListIndex(), InactiveStopMonth[k]);
}
void QvTransactions::InactiveStopDay_Click(int k) {
  if (league::PlayerRecord* p = Highlighted())
    StoreAvailability(p->InactiveStopDay[k], InactiveStopDay[k].ListIndex(), InactiveStopDay[k]);
}

// Sets the month and day at both ends of all five periods to 0, then redisplays the player so each
// box shows "None". The start and end dates are not touched, and the change stays in slot 1 until
// the next save.
void QvTransactions::Command1_Click() {
  league::PlayerRecord* p = Highlighted();
  if (!p) return;
  for (int k = 1; k <= kPeriods; ++k)
    p->InactiveStartMonth[k] = p->InactiveStartDay[k] = p->InactiveStopMonth[k] = p->InactiveStopDay[k] = 0;
  DisplayPlayer();
}

void QvTransactions::ActiveCheck_Click() {
  if (displaying_) return;
  league::PlayerRecord* p = Highlighted();
  if (!p) return;
  // The loader keeps only 0 and 99: an inactive player is stored as 99.
  p->InactiveFlag = ActiveCheck.Value() == ui::vbChecked ? league::PlayerActive : league::PlayerInactive;
  // DisplayTeam empties the player list, so the row is remembered first. It saves the new flag,
  // reloads the team and recounts the active players. The flag is not part of the sort key, so the
  // player comes back on the same row.
  SavedPlayerRow = PlayerList.ListIndex();
  DisplayTeam();
  ChoosePlayerRow(SavedPlayerRow);
}

void QvTransactions::PlayerList_DblClick() {
  const int row = PlayerList.ListIndex();
  if (row < 0 || row >= FormModeA) return;
  SkipActivateRebuild = 1;
  // Both rows are kept because the redisplay after the card rebuilds the player list and clears
  // the selection.
  SavedTeamRow = TeamList.ListIndex();
  SavedPlayerRow = row;
  P().SelectedPlayer = RosterSlotTable[static_cast<std::size_t>(row + 1)];
  players::CardContext card;
  card.Opener = players::CardOpener::Transactions;
  card.TeamSlot = kSlot;
  card.RosterSlot = P().SelectedPlayer;
  // The card lists this window's players: RosterSlotTable as it stands.
  players::OpenPlayerCard(card);
  P().SelectedPlayer = 0;
  // Saves slot 1, reads the team again and rebuilds the list, so changes made to the slot from the
  // card are kept and shown. Only then can the player row be chosen again.
  ChooseTeamRow(SavedTeamRow);
  ChoosePlayerRow(SavedPlayerRow);
}

void QvTransactions::OKCommand_Click() {
  // Leaving saves nothing: edits since the last team display stay in slot 1
  // only.
  P().NewsStale = "Y";
  Hide();
}

// Closing the window by other means than the Exit button marks the news stale as well. Cancel is
// left alone, so the close goes ahead.
void QvTransactions::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { P().NewsStale = "Y"; }

void QvTransactions::OpenWindow(const std::string& name) {
  // A window opener set in TransactionsLinks takes over completely; NoSuchWindow is reached only
  // when none is set.
  if (TransactionsLinks().OpenWindow) return TransactionsLinks().OpenWindow(name);
  ui::NoSuchWindow(name);
}

void QvTransactions::CreateCommand_Click() {
  if (loadedTeam_ == 0) return;
  SkipActivateRebuild = 1;
  // CreatePlayer is given no team or slot as an argument, so the program state has to name them
  // before the call.
  P().CurrentTeam = loadedTeam_;
  P().SideSlot = kSlot;
  SetMousePointer(ui::vbHourglass);
  const int k = teams::CreatePlayer(false);  // never a former player's slot; saves the team
  SetMousePointer(ui::vbDefault);
  // A result of 0 means no player was created: the editor is not opened and the roster display
  // stays as it was.
  if (k == 0) return;
  P().StatSet = 1;  // the new player's statistics were zeroed set by set
  P().SelectedPlayer = k;
  // The editor offers the team's players in slot order, the new one among them.
  std::vector<int> slots;
  for (int s = 1; s <= 50; ++s)
    if (teams::SlotPlayer(kSlot, s).TeamCode == loadedTeam_) slots.push_back(s);
  players::OfferEditorPlayers(std::move(slots));
  OpenWindow("QvModifyPlayer");
  // Saves the slot after the editor closes and lists the new player in name order. No player row
  // is selected afterwards.
  DisplayTeam();
}

void QvTransactions::DeleteCommand_Click() {
  if (!Highlighted()) return;
  SavedTeamRow = TeamList.ListIndex();
  P().SideSlot = kSlot;
  // When the deletion does not go through, the display and the highlighted player stay. Otherwise
  // the roster is rebuilt with no player chosen, because the old row may now belong to someone
  // else.
  if (!teams::DeletePlayer(true)) return;
  ChooseTeamRow(SavedTeamRow);
}

void QvTransactions::ReleaseCommand_Click() {
  P().SideSlot = kSlot;
  // Unlike the other player commands, this one goes on without a highlighted player. An unusable
  // slot number becomes 0, so ReleasePlayer sees one clear value for "none".
  if (!Highlighted()) P().SelectedPlayer = 0;
  SavedTeamRow = TeamList.ListIndex();
  if (!teams::ReleasePlayer()) return;  // asks, or says no player is highlighted
  SkipActivateRebuild = 1;
  ChooseTeamRow(SavedTeamRow);
}

void QvTransactions::ImportPlayerCommand_Click() {
  const int team = loadedTeam_;
  if (team == 0) return;
  SavedTeamRow = TeamList.ListIndex();
  SavedPlayerRow = PlayerList.ListIndex();
  SkipActivateRebuild = 1;
  // Former players and free agents who have played keep their slots.
  bool room = false;
  for (int k = 50; k >= 1 && !room; --k) {
    const league::PlayerRecord& p = teams::SlotPlayer(kSlot, k);
    const bool keeps = p.TeamCode == team + league::PlayerTeamCode::FormerPlayerBase ||
                       p.TeamCode == league::PlayerTeamCode::FreeAgent;
    // A slot is free when it holds neither a player of this team nor a former player or free agent
    // with replay games. A free agent without such games can be replaced, so his slot counts as
    // room. The search stops at the first free slot, from 50 down.
    room = p.TeamCode != team && !(keeps && teams::HasReplayGames(p));
  }
  if (!room) {
    ui::MsgBox("This team is full!", ui::vbOKOnly, "This team is full!");
    return;
  }
  // Writes pending edits to the league files before the import begins, so the import starts from
  // the roster as shown.
  teams::SaveTeam(team, kSlot);
  P().CurrentTeam = team;
  if (!teams::BeginPlayerImport(team)) {
    // The import is ended on this path too, so every BeginPlayerImport is matched by an
    // EndPlayerImport whether or not it succeeded.
    teams::EndPlayerImport();
    ui::MsgBox("The file " + teams::ImportPlayerFile().string() + " cannot be written: no player can be imported.");
    return;
  }
  OpenWindow("QVImportPlayer");
  teams::EndPlayerImport();
  ChooseTeamRow(SavedTeamRow);
  ChoosePlayerRow(SavedPlayerRow);
}

void QvTransactions::ModifyRatingsCommand_Click() {
  if (!Highlighted()) return;
  SavedTeamRow = TeamList.ListIndex();
  SavedPlayerRow = PlayerList.ListIndex();
  SkipActivateRebuild = 1;
  P().SideSlot = kSlot;
  // Hands over the slots in the order shown on screen, leaving out the unused entry 0: with
  // FormModeA at 3 these are entries 1 to 3. After a creation the editor gets them in slot order
  // instead.
  players::OfferEditorPlayers({RosterSlotTable.begin() + 1, RosterSlotTable.begin() + 1 + FormModeA});
  OpenWindow("QvModifyPlayer");
  ChooseTeamRow(SavedTeamRow);
  ChoosePlayerRow(SavedPlayerRow);
}

void QvTransactions::TradeCommand_Click() {
  if (!Highlighted()) return;
  SkipActivateRebuild = 1;
  SavedTeamRow = TeamList.ListIndex();
  // The trade writes the team from slot 1: edits go with it.
  teams::SaveTeam(loadedTeam_, kSlot);
  P().CurrentTeam = loadedTeam_;
  P().SideSlot = kSlot;
  OpenWindow("QVTRADEPLAYER");
  SkipActivateRebuild = 1;
  // The traded player may have left the team, so no player is highlighted and only the team row is
  // chosen again.
  P().SelectedPlayer = 0;
  ChooseTeamRow(SavedTeamRow);
}

// Each opening uses a new window, so no loaded team, remembered row or flag carries over. The
// modal Show returns only once the window is closed or hidden, so the local object lives long
// enough.
void ShowTransactions() {
  QvTransactions window;
  window.Show(ui::vbModal);
}

}  // namespace season
