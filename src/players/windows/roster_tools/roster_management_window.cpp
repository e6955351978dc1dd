/*
 * Shows one team's roster and edits when and how each player is used. Picking a name stores its
 * slot in SelectedPlayer, and DisplayPlayer fills the controls from that slot's record. The click
 * handlers Wire attaches get the same record through Editing and write to it at once, so there is
 * no separate save for a player. The two team-wide checks are the exception: Command1_Click stores
 * them in the game plan. Lists map row numbers to stored bytes, so the item order set in LayOut
 * and Form_Load has to match the offsets used in Wire and DisplayPlayer.
 */
#include "players/windows/roster_tools/roster_management_window.h"

#include "players/windows/card/card_texts.h"

#include "league/game_plan.h"
#include "league/labels.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "teams/lines/ice_time.h"
#include "teams/roster/roster_texts.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace players {

namespace {
using league::Byte;
using league::PlayerRecord;

league::ProgramState& P() { return league::Program(); }
int Side() { return P().SideSlot; }
int Team() { return P().CurrentTeam; }
// Gate for code that indexes the team tables or the side's slots: the team number must be valid
// and the side 0 to 2.
bool HasTeam() { return league::IsTeamNumber(Team()) && Side() >= 0 && Side() <= 2; }

const league::PictureRule kPanelPhotoRule{{".BMP", ".JPG", "JPEG", ".GIF"}, 0, 11};
constexpr int kToiCap = 30;
constexpr long kRed = 255;

std::string DayItem(int d) { return " " + std::to_string(d); }
// Pads with spaces to three characters: 7 becomes two spaces and "7", 100 stays as it is. The size
// test keeps the unsigned subtraction from wrapping on longer numbers.
std::string Padded3(int n) {
  std::string s = std::to_string(n);
  return std::string(s.size() < 3 ? 3 - s.size() : 0, ' ') + s;
}
// Exactly 1 shows ticked; any other stored byte shows unticked.
int Checked(Byte b) { return b == 1 ? ui::vbChecked : ui::vbUnchecked; }
// A stored value the list does not offer selects nothing.
void Choose(ui::ComboBox& list, int index) { list.SetListIndex(index >= 0 && index < list.ListCount() ? index : -1); }
// Callers check for a selected row first: with none the index is -1, which would be stored as 255
// with plus 0 and as 0 with plus 1.
Byte ChosenValue(const ui::ComboBox& list, int plus = 0) { return static_cast<Byte>(list.ListIndex() + plus); }
}  // namespace

// Takes a rating in tenths and drops a zero decimal: 87 gives "8.7", 80 gives "8", 100 gives "10"
// and 101 gives "10+".
std::string TenthsRatingText(int tenths) {
  if (tenths > 100) return "10+";
  return tenths % 10 == 0 ? std::to_string(tenths / 10)
                          : std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// With capped set, 10 stays "10" and 11 becomes "10+". Skating is shown with it off, so there 11
// reads "11".
std::string WholeRatingText(int rating, bool capped) { return capped && rating > 10 ? "10+" : std::to_string(rating); }

std::string RosterManagementToiText(int minutes) {
  return "Estimated TOI: " + teams::EstimatedToiRange(minutes, kToiCap);
}

// Text for one row of the pull list, where the row number is the stored count: 0 leaves it to the
// team, 1 takes the singular, 3 gives "After 3 goals allowed".
std::string GoaliePullItem(int goals) {
  if (goals == 0) return "Team Setting";
  return "After " + std::to_string(goals) + (goals == 1 ? " goal allowed" : " goals allowed");
}

// LayOut must come before Wire: it creates the elements of the control arrays that Wire then
// indexes.
QVAVAIL::QVAVAIL() : Form("QVAVAIL") {
  SetCaption("Roster Management");
  LayOut();
  Wire();
}

void QVAVAIL::LayOut() {
  Move(0, 0, 14520, 9060);
  TeamLabel.Move(120, 120, 3000, 360);
  TeamLabel.SetAlignment(ui::vbCenter);
  TeamLabel.SetFontBold(true);
  PlayerList.Move(120, 540, 3000, 6240);

  PlayerLabel.Move(3300, 120, 6300, 360);
  PlayerLabel.SetAlignment(ui::vbCenter);
  PlayerLabel.SetFontBold(true);
  PlayerGrid.Move(3300, 540, 6300, 660);
  PlayerGrid.SetRows(2);
  PlayerGrid.SetCols(7);
  PlayerGrid.SetFixedRows(1);
  PlayerGrid.SetFixedCols(0);
  PlayerImage.Move(12840, 60, 800, 1200);
  PlayerImage.SetStretch(true);

  Frame2.SetCaption("Roster Availability");
  Frame2.Move(3300, 1320, 3120, 2160);
  ActiveCheck.SetCaption("Active");
  ActiveCheck.Move(120, 270, 2800, 255);
  AlwaysActiveWhenAvailableCheck.SetCaption("Always Active When Available");
  AlwaysActiveWhenAvailableCheck.Move(120, 570, 2800, 255);
  OnlyActiveInEmergenciesCheck.SetCaption("Only Active In Emergencies");
  OnlyActiveInEmergenciesCheck.Move(120, 870, 2800, 255);
  StartLabel.SetCaption("Start");
  StartLabel.Move(120, 1260, 600, 255);
  StartMonthList.Move(720, 1200, 1500, 315);
  StartDayList.Move(2280, 1200, 700, 315);
  EndLabel.SetCaption("End");
  EndLabel.Move(120, 1680, 600, 255);
  EndMonthList.Move(720, 1620, 1500, 315);
  EndDayList.Move(2280, 1620, 700, 315);

  Frame5.SetCaption("Additional Inactive Periods");
  Frame5.Move(6540, 1320, 4140, 2760);
  // Five periods, numbered from 1 like the record's arrays, one row each: period 1 stands at y 270
  // and period 5 at 1830. Add creates each element before anything indexes it.
  for (int k = 1; k <= 5; ++k) {
    const int y = 270 + (k - 1) * 390;
    InactiveStartMonth.Add(k).Move(60, y, 1000, 315);
    InactiveStartDay.Add(k).Move(1080, y, 860, 315);
    ToLabel.Add(k).SetCaption("to");
    ToLabel[k].Move(1980, y + 40, 200, 255);
    InactiveStopMonth.Add(k).Move(2200, y, 1000, 315);
    InactiveStopDay.Add(k).Move(3220, y, 860, 315);
  }
  Command2.SetCaption("Clear Inactive Dates");
  Command2.Move(1020, 2250, 2100, 375);

  Frame1.SetCaption("Usage Preferences");
  Frame1.Move(3300, 3600, 3120, 3180);
  FatigueLabel.SetCaption("Pull When Fatigue Below");
  FatigueLabel.Move(120, 300, 1980, 255);
  PullWhenFatigueBelowList.Move(2160, 240, 840, 315);
  SideLabel.SetCaption("Preferred Side");
  SideLabel.Move(120, 690, 1980, 255);
  PreferredSideList.Move(2160, 630, 840, 315);
  // The row number is the stored value: 0 either, 1 left, 2 right. Reordering the items would
  // change the meaning of records already stored.
  for (const char* item : {"Either", "Left", "Right"}) PreferredSideList.AddItem(item);
  SogLabel.SetCaption("SOG Aggressiveness");
  SogLabel.SetFontBold(true);
  SogLabel.Move(120, 1050, 2800, 255);
  static const char* const kUsageCaptions[] = {"Offensive Zone", "Penetrate", "Deflect", "Rush"};
  // These arrays count from 0, unlike the period lists; Wire and DisplayPlayer tie indexes 0 to 3
  // to the four shot aggression fields in this same order.
  for (int i = 0; i <= 3; ++i) {
    UsageLabel.Add(i).SetCaption(kUsageCaptions[i]);
    UsageLabel[i].Move(120, 1380 + i * 360, 1200, 255);
    UsageList.Add(i).Move(1320, 1320 + i * 360, 1680, 315);
    for (const char* item : {"Very Conservative", "Conservative", "Real Life", "Aggressive", "Very Aggressive"})
      UsageList[i].AddItem(item);
  }
  NoteLabel.SetCaption("Note: Higher levels of aggressiveness yield more SOG attempts at a lower shooting%.");
  NoteLabel.SetWordWrap(true);
  NoteLabel.Move(120, 2760, 2880, 400);
  NoteLabel.SetFontSize(7);

  Frame6.SetCaption("Goalie Usage");
  Frame6.Move(6540, 4200, 4140, 1500);
  TargetLabel.SetCaption("Target Starts");
  TargetLabel.Move(120, 300, 1200, 255);
  GoalieTargetStartsList.Move(1380, 240, 840, 315);
  PullLabel.SetCaption("Pull");
  PullLabel.Move(120, 690, 1200, 255);
  GoaliePullAfterGoalsAllowedList.Move(780, 630, 2160, 315);
  GoalieNeverPullInGamesStartedCheck.SetCaption("Never Pull In Games Started");
  GoalieNeverPullInGamesStartedCheck.Move(120, 1080, 2820, 255);

  Frame4.SetCaption("Subbing Preferences");
  Frame4.Move(10800, 4200, 3420, 2580);
  // Pairs each check with its caption so that one loop can stack them 360 apart; the reference
  // makes the loop act on the form's own controls.
  struct Box {
    ui::CheckBox& box;
    const char* caption;
  };
  int y = 300;
  for (Box b : {Box{NeverUseOnPowerPlayCheck, "Never On Power Play"},
                Box{NeverUseAsExtraAttackerCheck, "Never Use As Extra Attacker"},
                Box{NeverUseOnPenaltyKillCheck, "Never On Penalty Kill"},
                Box{NeverUseLateInGameWithLeadCheck, "Never Late  With Lead"},
                Box{NeverUseOnFaceoffsCheck, "Never Use On Faceoffs"},
                Box{DoubleShiftWhenBehindLateCheck, "Double Shift When Behind Late"}}) {
    b.box.SetCaption(b.caption);
    b.box.Move(120, y, 3060, 255);
    y += 360;
  }

  Frame3.SetCaption("Playing Time");
  Frame3.Move(10800, 1320, 3420, 2760);
  EstimateToiLabel.Move(120, 270, 3060, 255);
  LinesHeading.SetCaption("Lines");
  LinesHeading.SetFontBold(true);
  LinesHeading.Move(120, 600, 1440, 255);
  LinesLabel.Move(120, 870, 1440, 1800);
  LinesLabel.SetWordWrap(true);
  DepthHeading.SetCaption("Depth Chart");
  DepthHeading.SetFontBold(true);
  DepthHeading.Move(1680, 600, 1500, 255);
  DepthLabel.Move(1680, 870, 1500, 1800);
  DepthLabel.SetWordWrap(true);

  TeamRosterManagementPreferencesFrame.SetCaption("Roster Management");
  TeamRosterManagementPreferencesFrame.Move(120, 6900, 14100, 1500);
  UseDailyLinesIfAvailableCheck.SetCaption("Use Daily Dressed (If Available)");
  UseDailyLinesIfAvailableCheck.Move(120, 300, 4500, 255);
  ActivateAdditionalPlayersCheck.SetCaption("Allow Computer To Activate Additional Players As Needed");
  ActivateAdditionalPlayersCheck.Move(120, 660, 4800, 255);
  static const char* const kCountCaptions[] = {
      "Active Forwards:",    "Active Defensemen:", "Active Goalies:", "Injured Forwards:",
      "Injured Defensemen:", "Injured Goalies:",   "Active Skaters:", "Total Active:"};
  ui::Label* counts[] = {&ActiveForwardsLabel,    &ActiveDefensemenLabel, &ActiveGoaliesLabel, &InjuredForwardsLabel,
                         &InjuredDefensemenLabel, &InjuredGoaliesLabel,   &ActiveSkatersLabel, &TotalActiveLabel};
  // Fills three rows, then moves to the next column: k = 5 gives column 1, row 1, at x 7740 and y
  // 630; k = 7 starts the third column.
  for (int k = 1; k <= 8; ++k) {
    const int column = (k - 1) / 3, row = (k - 1) % 3;
    const int x = 5160 + column * 2580, yy = 300 + row * 330;
    CountCaption.Add(k).SetCaption(kCountCaptions[k - 1]);
    CountCaption[k].Move(x, yy, 1800, 255);
    counts[k - 1]->Move(x + 1860, yy, 600, 255);
  }
  Command1.SetCaption("&Ok");
  Command1.SetDefault(true);
  Command1.Move(120, 1020, 1200, 375);
  // The team frame is not among those SetFramesEnabled turns off, so the button inside it is not
  // locked along with the player settings.
  Command1.SetContainer(&TeamRosterManagementPreferencesFrame);
}

// The player a setting goes to: the roster slot highlighted, also before a
// player is chosen in the list. With none highlighted, `tell` says so.
league::PlayerRecord* QVAVAIL::Editing(bool tell) {
  const int slot = P().SelectedPlayer;
  if (slot < 1) {
    if (tell) ui::MsgBox("You must highlight a player!", ui::vbOKOnly, "You must highlight a player!");
    return nullptr;
  }
  // DisplayPlayer accepts slot 51 but this does not, so the controls cannot change that slot. The
  // refusal gives no message, even with tell set.
  if (slot > 50 || !HasTeam()) return nullptr;
  return &teams::SlotPlayer(Side(), slot);
}

// The handlers hold this and references to the form's own controls, so they are valid for as long
// as the form stays where it is.
void QVAVAIL::Wire() {
  PlayerList.Click = [this] { PlayerList_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  ActiveCheck.Click = [this] { ActiveCheck_Click(); };
  AlwaysActiveWhenAvailableCheck.Click = [this] { AlwaysActiveWhenAvailableCheck_Click(); };
  // Every other setting: its byte takes the control's value.
  auto box = [this](ui::CheckBox& c, Byte PlayerRecord::*field) {
    c.Click = [this, &c, field] {
      if (PlayerRecord* p = Editing(true)) p->*field = static_cast<Byte>(c.Value() == ui::vbChecked ? 1 : 0);
    };
  };
  // The target-starts list changes nothing without a player, and says nothing.
  auto list = [this](ui::ComboBox& c, Byte PlayerRecord::*field, int plus) {
    // With no row selected nothing is written. Choose clears the selection for a value the list
    // does not offer, and this test keeps such a value in the record instead of replacing it.
    c.Click = [this, &c, field, plus] {
      if (PlayerRecord* p = Editing(&c != &GoalieTargetStartsList); p && c.ListIndex() >= 0)
        p->*field = ChosenValue(c, plus);
    };
  };
  box(OnlyActiveInEmergenciesCheck, &PlayerRecord::OnlyActiveInEmergencies);
  box(NeverUseOnPowerPlayCheck, &PlayerRecord::NeverUseOnPowerPlay);
  box(NeverUseAsExtraAttackerCheck, &PlayerRecord::NeverUseAsExtraAttacker);
  box(NeverUseOnPenaltyKillCheck, &PlayerRecord::NeverUseOnPenaltyKill);
  box(NeverUseLateInGameWithLeadCheck, &PlayerRecord::NeverUseLateInGameWithLead);
  box(NeverUseOnFaceoffsCheck, &PlayerRecord::NeverUseOnFaceoffs);
  box(GoalieNeverPullInGamesStartedCheck, &PlayerRecord::GoalieNeverPullInGamesStarted);
  // The player card's usage tab stores the double shift; this box only shows it.
  list(StartMonthList, &PlayerRecord::StartMonth, 1);
  // The first row is day 1, hence the offset: row 0 stores 1 and row 30 stores 31.
  list(StartDayList, &PlayerRecord::StartDay, 1);
  list(EndMonthList, &PlayerRecord::EndMonth, 1);
  list(EndDayList, &PlayerRecord::EndDay, 1);
  // Lists whose first row stands for 0 need no offset: row 45 of the fatigue list stores 45.
  list(PullWhenFatigueBelowList, &PlayerRecord::PullWhenFatigueBelow, 0);
  list(PreferredSideList, &PlayerRecord::PreferredSide, 0);
  list(GoalieTargetStartsList, &PlayerRecord::GoalieTargetStarts, 0);
  list(GoaliePullAfterGoalsAllowedList, &PlayerRecord::GoaliePullAfterGoalsAllowed, 0);
  // Aggressiveness is stored as 1 to 5, one above the row: "Real Life" is row 2 and stores 3.
  list(UsageList[0], &PlayerRecord::ShotAggressionOffensiveZone, 1);
  list(UsageList[1], &PlayerRecord::ShotAggressionPenetrate, 1);
  list(UsageList[2], &PlayerRecord::ShotAggressionDeflect, 1);
  list(UsageList[3], &PlayerRecord::ShotAggressionRush, 1);
  using Period = league::Arr<Byte, 1, 5> PlayerRecord::*;
  // Ties five lists to one array field of the record, list k to element k. Row 0 is "None" and
  // stores 0, so no offset is used. Without a highlighted player a click does nothing and shows no
  // message.
  auto period = [this](ui::ControlArray<ui::ComboBox>& lists, Period field) {
    for (int k = 1; k <= 5; ++k)
      lists[k].Click = [this, &lists, field, k] {
        if (PlayerRecord* p = Editing(false); p && lists[k].ListIndex() >= 0) (p->*field)[k] = ChosenValue(lists[k]);
      };
  };
  period(InactiveStartMonth, &PlayerRecord::InactiveStartMonth);
  period(InactiveStartDay, &PlayerRecord::InactiveStartDay);
  period(InactiveStopMonth, &PlayerRecord::InactiveStopMonth);
  period(InactiveStopDay, &PlayerRecord::InactiveStopDay);
}

// Fills the lists whose items do not depend on team or player. This has to happen before
// DisplayPlayer, because Choose selects nothing in a list that is still empty.
void QVAVAIL::Form_Load() {
  SetPicture(teams::RosterLinks().BackgroundPicture);
  ui::FitToScreenWidth(*this);
  PlayerLabel.SetCaption("");
  TeamLabel.SetCaption("");
  for (ui::ComboBox* months : {&StartMonthList, &EndMonthList}) {
    months->Clear();
    for (int m = 1; m <= 12; ++m) months->AddItem(league::SeasonMonthName(m));
  }
  for (ui::ComboBox* days : {&StartDayList, &EndDayList})
    for (int d = 1; d <= 31; ++d) days->AddItem(DayItem(d));
  // Rows 0 to 100 equal the values they show, so a stored byte above 100 has no row and leaves the
  // list unselected.
  for (ui::ComboBox* levels : {&PullWhenFatigueBelowList, &GoalieTargetStartsList})
    for (int n = 0; n <= 100; ++n) levels->AddItem(Padded3(n));
  for (int n = 0; n <= 10; ++n) GoaliePullAfterGoalsAllowedList.AddItem(GoaliePullItem(n));
  // "None" takes row 0 here, so month or day n sits at row n. In the plain start and end lists,
  // which have no such row, it sits at n - 1.
  for (int k = 1; k <= 5; ++k) {
    for (ui::ComboBox* months : {&InactiveStartMonth[k], &InactiveStopMonth[k]}) {
      months->AddItem("None");
      for (int m = 1; m <= 12; ++m) months->AddItem(league::SeasonMonthName(m));
    }
    for (ui::ComboBox* days : {&InactiveStartDay[k], &InactiveStopDay[k]}) {
      days->AddItem("None");
      for (int d = 1; d <= 31; ++d) days->AddItem(DayItem(d));
    }
  }
}

// Runs on activation and returns the window to a state with no player displayed: texts, grid row
// and photo are cleared, then the team's colours, roster and counts are loaded again.
void QVAVAIL::Form_Activate() {
  EstimateToiLabel.SetCaption("");
  LinesLabel.SetCaption("");
  DepthLabel.SetCaption("");
  PlayerLabel.SetCaption("");
  for (int c = 0; c <= 6; ++c) PlayerGrid.SetTextMatrix(1, c, "");
  shown_ = 0;
  PlayerImage.SetVisible(false);
  if (HasTeam()) {
    const league::TeamRecord& t = league::Teams().LeagueTeams[Team()];
    for (ui::Label* l : {&PlayerLabel, &TeamLabel}) {
      l->SetForeColor(t.HomeForeColor);
      l->SetBackColor(t.HomeBackColor);
    }
    // The cell colours apply to the grid's current cell, so the heading row is made current first
    // and the loop then steps through its columns.
    PlayerGrid.SetRow(0);
    for (int c = 0; c <= 6; ++c) {
      PlayerGrid.SetCol(c);
      PlayerGrid.SetCellBackColor(t.HomeBackColor);
      PlayerGrid.SetCellForeColor(t.HomeForeColor);
    }
    TeamLabel.SetCaption(league::Trim(t.City.view()));
    SetCaption(league::Trim(t.City.view()) + " Roster Management");
  }
  DisplayRoster();
  SetFramesEnabled(true);
  // No row starts out selected. Should this raise a click, PlayerList_Click returns on the
  // negative index and leaves SelectedPlayer alone.
  PlayerList.SetListIndex(-1);
  // Measured here because Form_Load may have rescaled the form. The name column takes 27% and the
  // six ratings 12% each, 99% in all; adding 0.5 rounds to the nearest unit. A width of 6300 gives
  // 1701 and 756.
  const double w = PlayerGrid.Width();
  PlayerGrid.SetColWidth(0, static_cast<int>(w * 0.27 + 0.5));
  for (int c = 1; c <= 6; ++c) PlayerGrid.SetColWidth(c, static_cast<int>(w * 0.12 + 0.5));
  static const char* const kHeadings[] = {"", "   Off", "     In", "   Out", "Pass", " Skt", "  Def"};
  for (int c = 0; c <= 6; ++c) PlayerGrid.SetTextMatrix(0, c, kHeadings[c]);
}

// The game lock wins over the argument: even with on set, the six frames stay disabled while both
// flags are "Y". One flag alone does not lock them.
void QVAVAIL::SetFramesEnabled(bool on) {
  // During a game the game screen shows, the settings stay as they are.
  const bool live = P().GameInProgress == "Y" && P().GameScreenShown == "Y";
  for (ui::Frame* f : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6}) f->SetEnabled(on && !live);
}

// The roster window's grid order; an empty grid lists nobody.
void QVAVAIL::DisplayRoster() {
  PlayerList.Clear();
  rows_.clear();
  if (!HasTeam()) return;
  const teams::QVROSTER& roster = teams::RosterWindow();
  // The roster table is read from index 1, and the size test stops the loop if the count exceeds
  // the table.
  for (int i = 1; i <= roster.FormModeA && i < static_cast<int>(roster.RosterSlotTable.size()); ++i)
    rows_.push_back(roster.RosterSlotTable[static_cast<std::size_t>(i)]);
  // Names are added in the order of rows_, which lets PlayerList_Click use the list row as an
  // index into it.
  for (int slot : rows_) PlayerList.AddItem(league::Trim(teams::SlotPlayer(Side(), slot).ShortName.view()));
  ActiveCountDisplay();
  const league::GamePlan& plan = league::GamePlans(Team());
  UseDailyLinesIfAvailableCheck.SetValue(Checked(plan.UseDailyLineups));
  ActivateAdditionalPlayersCheck.SetValue(Checked(plan.ActivateAdditionalPlayers));
}

// Recounts all 50 slots of the side each time, so it can be called after any change of a player's
// status without keeping running totals.
void QVAVAIL::ActiveCountDisplay() {
  int active[3] = {}, injured[3] = {};  // forwards, defencemen, goalies
  if (HasTeam())
    for (int k = 1; k <= 50; ++k) {
      const PlayerRecord& p = teams::SlotPlayer(Side(), k);
      // A slot whose player carries another team code is left out of every count.
      if (p.TeamCode != Team()) continue;
      // The goalie flag is tested before the defence flag, and whoever has neither counts as a
      // forward. A player flagged for both positions 4 and 5 is thus counted once, as a goalie.
      const int kind = p.PositionFlags[5] == 1 ? 2 : p.PositionFlags[4] == 1 ? 1 : 0;
      // Injury is tested first, so an injured player counts as injured even if his flag says
      // active. A healthy player who is not active appears in no count.
      if (p.InjuryReturnMonth != 0)
        ++injured[kind];
      else if (p.InactiveFlag == league::PlayerActive)
        ++active[kind];
    }
  ActiveForwardsLabel.SetCaption(std::to_string(active[0]));
  ActiveDefensemenLabel.SetCaption(std::to_string(active[1]));
  ActiveGoaliesLabel.SetCaption(std::to_string(active[2]));
  InjuredForwardsLabel.SetCaption(std::to_string(injured[0]));
  InjuredDefensemenLabel.SetCaption(std::to_string(injured[1]));
  InjuredGoaliesLabel.SetCaption(std::to_string(injured[2]));
  // Goalies are in the total but not among the skaters: 12 forwards, 6 defencemen and 2 goalies
  // give 18 and 20.
  ActiveSkatersLabel.SetCaption(std::to_string(active[0] + active[1]));
  TotalActiveLabel.SetCaption(std::to_string(active[0] + active[1] + active[2]));
}

void QVAVAIL::PlayerList_Click() {
  const int row = PlayerList.ListIndex();
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  // SelectedPlayer is shared program state, not a field of this window. It must be set before
  // DisplayPlayer, which reads the slot from there, as Editing does.
  P().SelectedPlayer = rows_[static_cast<std::size_t>(row)];
  DisplayPlayer();
}

void QVAVAIL::DisplayPlayer() {
  const int slot = P().SelectedPlayer;
  if (slot < 1 || slot > 51 || !HasTeam()) return;
  PlayerRecord& p = teams::SlotPlayer(Side(), slot);
  // Setting a control runs its update step on this player: his values go
  // back unchanged, except that a ticked "Always Active When Available"
  // ticks "Active".
  shown_ = slot;
  // The byte is widened to int before the subtraction, so a stored 0 gives -1 and selects nothing
  // rather than wrapping to a large row.
  Choose(StartMonthList, p.StartMonth - 1);
  Choose(StartDayList, p.StartDay - 1);
  Choose(EndMonthList, p.EndMonth - 1);
  Choose(EndDayList, p.EndDay - 1);
  // Any flag other than PlayerInactive shows ticked, whereas ActiveCountDisplay counts only
  // PlayerActive.
  ActiveCheck.SetValue(p.InactiveFlag == league::PlayerInactive ? ui::vbUnchecked : ui::vbChecked);
  AlwaysActiveWhenAvailableCheck.SetValue(Checked(p.AlwaysActiveWhenAvailable));
  OnlyActiveInEmergenciesCheck.SetValue(Checked(p.OnlyActiveInEmergencies));
  for (int k = 1; k <= 5; ++k) {
    Choose(InactiveStartMonth[k], p.InactiveStartMonth[k]);
    Choose(InactiveStartDay[k], p.InactiveStartDay[k]);
    Choose(InactiveStopMonth[k], p.InactiveStopMonth[k]);
    Choose(InactiveStopDay[k], p.InactiveStopDay[k]);
  }
  PlayerGrid.SetTextMatrix(1, 0, p.LastName.str());
  PlayerGrid.SetTextMatrix(1, 1, TenthsRatingText(p.OffenseRating));
  PlayerGrid.SetTextMatrix(1, 2, WholeRatingText(p.ScoringInsideRating));
  PlayerGrid.SetTextMatrix(1, 3, WholeRatingText(p.ScoringOutsideRating));
  PlayerGrid.SetTextMatrix(1, 4, WholeRatingText(p.PassingRating));
  PlayerGrid.SetTextMatrix(1, 5, WholeRatingText(p.SkatingRating, false));
  PlayerGrid.SetTextMatrix(1, 6, TenthsRatingText(p.DefenseRating));
  PlayerLabel.SetCaption(league::Trim(p.FirstName.view()) + " " + league::Trim(p.LastName.view()));
  Frame4.SetCaption("Subbing");
  Choose(UsageList[0], p.ShotAggressionOffensiveZone - 1);
  Choose(UsageList[1], p.ShotAggressionPenetrate - 1);
  Choose(UsageList[2], p.ShotAggressionDeflect - 1);
  Choose(UsageList[3], p.ShotAggressionRush - 1);
  Choose(PullWhenFatigueBelowList, p.PullWhenFatigueBelow);
  Choose(PreferredSideList, p.PreferredSide);
  NeverUseOnPowerPlayCheck.SetValue(Checked(p.NeverUseOnPowerPlay));
  NeverUseAsExtraAttackerCheck.SetValue(Checked(p.NeverUseAsExtraAttacker));
  DoubleShiftWhenBehindLateCheck.SetValue(Checked(p.DoubleShiftWhenBehindLate));
  NeverUseOnPenaltyKillCheck.SetValue(Checked(p.NeverUseOnPenaltyKill));
  NeverUseLateInGameWithLeadCheck.SetValue(Checked(p.NeverUseLateInGameWithLead));
  NeverUseOnFaceoffsCheck.SetValue(Checked(p.NeverUseOnFaceoffs));
  Choose(GoalieTargetStartsList, p.GoalieTargetStarts);
  // A pull count beyond the list becomes the team's setting.
  if (p.GoaliePullAfterGoalsAllowed > 10) p.GoaliePullAfterGoalsAllowed = 0;
  Choose(GoaliePullAfterGoalsAllowedList, p.GoaliePullAfterGoalsAllowed);
  GoalieNeverPullInGamesStartedCheck.SetValue(Checked(p.GoalieNeverPullInGamesStarted));
  // Red marks a goalie whose games played in the real statistics fall short of his target: 32
  // games against a target of 50 is red, 50 against 50 is not.
  GoalieTargetStartsList.SetForeColor(p.SeasonStats[league::StatSetReal].GamesPlayed < p.GoalieTargetStarts ? kRed : 0);
  SetFramesEnabled(true);
  // Disabled on its own, because enabling its frame would otherwise leave a box that can be ticked
  // without storing anything.
  DoubleShiftWhenBehindLateCheck.SetEnabled(false);
  // Slot 51 ends here: ice time, lines, depth chart and photo are filled in for slots 1 to 50.
  if (slot > 50) return;
  EstimateToiLabel.SetCaption(RosterManagementToiText(teams::LineUsage().EstimatedToi(Side(), slot)));
  LinesLabel.SetCaption(LinesText(Side(), slot));
  DepthLabel.SetCaption(teams::DepthChartText(p));
  ShowPhoto(p);
}

// Hides the old photo before looking for the new one, so a player without a picture shows none
// rather than the previous player's.
void QVAVAIL::ShowPhoto(const PlayerRecord& p) {
  PlayerImage.SetVisible(false);
  const std::string path = league::MediaPicture(P().PhotoFolder, p.PhotoFile.str(), kPanelPhotoRule);
  if (league::ShowPicture(PlayerImage, path)) PlayerImage.SetVisible(true);
  // Width follows from the current height, which keeps the frame at about two to three after the
  // form has been scaled: a height of 1200 gives 799.2.
  PlayerImage.SetWidth(0.666 * PlayerImage.Height());
}

void QVAVAIL::ActiveCheck_Click() {
  PlayerRecord* p = Editing(true);
  if (p == nullptr) return;
  const bool active = ActiveCheck.Value() == ui::vbChecked;
  p->InactiveFlag = active ? league::PlayerActive : league::PlayerInactive;
  // The active state is kept in two places, the player's flag and the side's scratch table, with
  // opposite sense: active clears the scratch, inactive sets it to 1. Both have to change
  // together, before the counts are redrawn.
  teams::Slots().Scratched(Side(), P().SelectedPlayer) = active ? 0 : 1;
  ActiveCountDisplay();
}

void QVAVAIL::AlwaysActiveWhenAvailableCheck_Click() {
  PlayerRecord* p = Editing(true);
  if (p == nullptr) return;
  const bool on = AlwaysActiveWhenAvailableCheck.Value() == ui::vbChecked;
  p->AlwaysActiveWhenAvailable = on ? 1 : 0;
  // Going through the check rather than the record lets ActiveCheck_Click update the flag, the
  // scratch table and the counts. Clearing this option leaves the active state as it is.
  if (on) ActiveCheck.SetValue(ui::vbChecked);
}

// Clears the five additional periods of the highlighted player at once, without asking; the main
// start and end dates are kept. Without an editable player it beeps.
void QVAVAIL::Command2_Click() {
  PlayerRecord* p = Editing(false);
  if (p == nullptr) return ui::Beep();
  for (int k = 1; k <= 5; ++k) {
    p->InactiveStartMonth[k] = 0;
    p->InactiveStartDay[k] = 0;
    p->InactiveStopMonth[k] = 0;
    p->InactiveStopDay[k] = 0;
  }
  // The lists still show the old dates, so the player is drawn again; the zeros select "None" in
  // each of them.
  DisplayPlayer();
}

// Stores the two team checks and returns to the opener. Without a valid team nothing is written,
// but the window still closes.
void QVAVAIL::Command1_Click() {
  if (HasTeam()) {
    league::GamePlan& plan = league::GamePlans(Team());
    plan.UseDailyLineups = UseDailyLinesIfAvailableCheck.Value() == ui::vbChecked ? 1 : 0;
    plan.ActivateAdditionalPlayers = ActivateAdditionalPlayersCheck.Value() == ui::vbChecked ? 1 : 0;
  }
  Hide();
}

}  // namespace players
