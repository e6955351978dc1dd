// The card's Usage tab: availability window, inactive periods, shot
// aggressiveness, subbing and goalie settings of the shown player. The
// frames take the user's edits only for a roster's player outside a game;
// the handlers store into whatever player is shown, also when the display
// sets them.
#include <string>

#include "league/program_state.h"
#include "league/season_date.h"
#include "players/windows/card/player_card_window.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace players {

namespace {

using league::Byte;
using league::PlayerRecord;

// Colour values with red in the lowest byte, as Windows orders them.
constexpr long kBlack = 0, kRed = 255;

// Right-aligns a number in three characters so that the list entries line up: 7 gives "  7" and
// 100 fills the width. A longer number would lose its leading digits.
std::string ThreeWide(int n) {
  const std::string t = "    " + std::to_string(n);
  return t.substr(t.size() - 3);
}

// Clamps before the cast, because a plain cast would wrap. A list with nothing chosen reports -1,
// which is stored as 0 and not as 255.
Byte AsByte(int v) { return static_cast<Byte>(v < 0 ? 0 : v > 255 ? 255 : v); }

}  // namespace

// Places and captions the tab's controls and creates the elements of its control arrays.
// FillUsageLists and DisplayUsage index those elements, so this has to run before them.
void QVPLAYERCARD::LayOutUsageTab() {
  // Holds a pointer to the base control type, so that frames, labels, lists and check boxes can
  // share one kind of table.
  struct Placed {
    ui::Control* control;
    double left, top, width, height;
  };
  AvailabilityFrame.SetCaption("Roster Availability");
  InactiveFrame.SetCaption("Additional Inactive Periods");
  UsageFrame.SetCaption("Usage Preferences");
  SubbingFrame.SetCaption("Subbing Preferences");
  GoalieFrame.SetCaption("Goalie");
  PlayingTimeFrame.SetCaption("Playing Time");
  const Placed frames[] = {
      {&AvailabilityFrame, 120, 420, 4750, 2300}, {&InactiveFrame, 120, 2820, 4750, 3700},
      {&UsageFrame, 4980, 420, 4000, 3000},       {&SubbingFrame, 4980, 3520, 4000, 3000},
      {&GoalieFrame, 9100, 420, 3700, 1800},      {&PlayingTimeFrame, 9100, 2320, 3700, 4200},
  };
  for (const Placed& f : frames) {
    f.control->Move(f.left, f.top, f.width, f.height);
    f.control->SetContainer(&SSTab1, 2);
    // Nothing can be set before a player is shown.
    f.control->SetEnabled(false);
  }
  StartLabel.SetCaption("Start");
  EndLabel.SetCaption("End");
  ActiveCheck.SetCaption("Active");
  AlwaysActiveWhenAvailableCheck.SetCaption("Always Active When Available");
  OnlyActiveInEmergenciesCheck.SetCaption("Only Active In Emergencies");
  TransactionRuleLabel.SetCaption("  This League Does Not Use Transaction Dates.  ");
  const Placed availability[] = {
      {&StartLabel, 120, 300, 600, 285},
      {&StartMonthList, 780, 300, 1700, 315},
      {&StartDayList, 2560, 300, 800, 315},
      {&EndLabel, 120, 680, 600, 285},
      {&EndMonthList, 780, 680, 1700, 315},
      {&EndDayList, 2560, 680, 800, 315},
      {&ActiveCheck, 120, 1060, 3900, 285},
      {&AlwaysActiveWhenAvailableCheck, 120, 1360, 3900, 285},
      {&OnlyActiveInEmergenciesCheck, 120, 1660, 3900, 285},
      {&TransactionRuleLabel, 120, 1960, 3900, 285},
  };
  for (const Placed& c : availability) c.control->Move(c.left, c.top, c.width, c.height);
  // The inactive periods count from 1 to 5, matching the index range of the record's arrays. Rows
  // are 520 apart, from 300 down to 2380, which leaves room for the clear button at 3000.
  for (int k = 1; k <= 5; ++k) {
    const double top = 300 + 520 * (k - 1);
    InactiveStartMonth.Add(k).Move(120, top, 1150, 315);
    InactiveStartDay.Add(k).Move(1300, top, 950, 315);
    ToLabel.Add(k).Move(2290, top, 200, 285);
    ToLabel[k].SetCaption("to");
    InactiveStopMonth.Add(k).Move(2510, top, 1150, 315);
    InactiveStopDay.Add(k).Move(3690, top, 950, 315);
  }
  Command2.SetCaption("Clear Inactive Dates");
  Command2.Move(120, 3000, 2400, 400);
  FatigueLabel.SetCaption("Pull When Fatigue Below");
  SideLabel.SetCaption("Preferred Side");
  AggressivenessLabel.SetCaption("SOG Aggressiveness");
  AggressivenessNote.SetCaption("Note: Higher levels of aggressiveness yield more SOG attempts at a lower shooting%.");
  AggressivenessNote.SetWordWrap(true);
  const Placed usage[] = {
      {&FatigueLabel, 120, 300, 2300, 285},
      {&PullWhenFatigueBelowList, 2500, 300, 900, 315},
      {&SideLabel, 120, 680, 2300, 285},
      {&PreferredSideList, 2500, 680, 1200, 315},
      {&AggressivenessLabel, 120, 1060, 3000, 285},
      {&AggressivenessNote, 120, 2540, 3760, 420},
  };
  for (const Placed& c : usage) c.control->Move(c.left, c.top, c.width, c.height);
  // The order of these rows is the index of UsageList. The field table in WireUsageHandlers and
  // the value table in DisplayUsage follow the same order, so the three have to change together.
  static const char* const kRows[] = {"Offensive Zone", "Penetrate", "Deflect", "Rush"};
  for (int k = 0; k <= 3; ++k) {
    UsageCaption.Add(k).Move(120, 1380 + 290 * k, 1600, 285);
    UsageCaption[k].SetCaption(kRows[k]);
    UsageList.Add(k).Move(1800, 1380 + 290 * k, 2000, 315);
  }
  NeverUseOnPowerPlayCheck.SetCaption("Never Use On Power Play");
  NeverUseOnPenaltyKillCheck.SetCaption("Never Use On Penalty Kill");
  NeverUseAsExtraAttackerCheck.SetCaption("Never Use As Extra Attacker");
  NeverUseLateInGameWithLeadCheck.SetCaption("Never Use Late With Lead");
  DoubleShiftWhenBehindLateCheck.SetCaption("Double Shift When Behind Late");
  NeverUseOnFaceoffsCheck.SetCaption("Never Use On Faceoffs");
  SubbingNote.SetCaption("Line and depth settings take precedence over subbing preferences.");
  SubbingNote.SetWordWrap(true);
  // The position in this array sets the place on screen: 300 for the first box, 330 further down
  // for the following ones, and 1950 for the last, above the note at 2340.
  ui::Control* const subbing[] = {&NeverUseOnPowerPlayCheck,       &NeverUseOnPenaltyKillCheck,
                                  &NeverUseAsExtraAttackerCheck,   &NeverUseLateInGameWithLeadCheck,
                                  &DoubleShiftWhenBehindLateCheck, &NeverUseOnFaceoffsCheck};
  for (int k = 0; k < 6; ++k) subbing[k]->Move(120, 300 + 330 * k, 3760, 285);
  SubbingNote.Move(120, 2340, 3760, 480);
  TargetLabel.SetCaption("Target Starts");
  PullLabel.SetCaption("Pull");
  GoalieNeverPullInGamesStartedCheck.SetCaption("Never Pull In Games Started");
  TargetLabel.Move(120, 300, 1300, 285);
  GoalieTargetStartsList.Move(1450, 300, 900, 315);
  PullLabel.Move(120, 680, 1300, 285);
  GoaliePullAfterGoalsAllowedList.Move(1450, 680, 2150, 315);
  GoalieNeverPullInGamesStartedCheck.Move(120, 1100, 3460, 285);
  EstimateToiLabel.Move(120, 300, 3460, 285);
  RealToiLabel.Move(120, 620, 3460, 285);
  LinesCaption.SetCaption("Lines");
  LinesCaption.Move(120, 1000, 1800, 285);
  // The lines and the depth chart stand side by side: this label ends at 120 + 1850 = 1970, just
  // before the depth column at 2000.
  LinesLabel.Move(120, 1300, 1850, 2700);
  DepthCaption.SetCaption("Depth Chart");
  DepthCaption.Move(2000, 1000, 1600, 285);
  DepthLabel.Move(2000, 1300, 1600, 2700);
}

// Fills the lists whose positions the handlers turn into stored values, so adding, removing or
// moving an entry changes what a record's number means. The flag stays up throughout, so a Click
// raised by the filling stores nothing.
void QVPLAYERCARD::FillUsageLists() {
  filling_ = true;
  auto months = [](ui::ComboBox& list, bool none) {
    list.Clear();
    if (none) list.AddItem("None");
    for (int m = 1; m <= 12; ++m) list.AddItem(league::SeasonMonthName(m));
  };
  auto days = [](ui::ComboBox& list, bool none) {
    list.Clear();
    if (none) list.AddItem("None");
    for (int d = 1; d <= 31; ++d) list.AddItem(" " + std::to_string(d));
  };
  // The availability lists have no "None" entry: position 0 is month or day 1, and the record
  // holds the position plus one.
  months(StartMonthList, false);
  months(EndMonthList, false);
  days(StartDayList, false);
  days(EndDayList, false);
  // Here "None" takes position 0, so the position is itself the record's value: 0 for no date, 5
  // for the fifth month or day.
  for (int k = 1; k <= 5; ++k) {
    months(InactiveStartMonth[k], true);
    months(InactiveStopMonth[k], true);
    days(InactiveStartDay[k], true);
    days(InactiveStopDay[k], true);
  }
  // Levels are stored from 1 to 5, one above the position, so "Real Life" at position 2 is stored
  // as 3.
  for (int k = 0; k <= 3; ++k) {
    UsageList[k].Clear();
    for (const char* level : {"Very Conservative", "Conservative", "Real Life", "Aggressive", "Very Aggressive"})
      UsageList[k].AddItem(level);
  }
  // The position is the stored value: 0 for either side, 1 for left and 2 for right.
  PreferredSideList.Clear();
  for (const char* side : {"Either", "Left", "Right"}) PreferredSideList.AddItem(side);
  PullWhenFatigueBelowList.Clear();
  GoalieTargetStartsList.Clear();
  // Starting at 0 makes the position equal to the number shown, so the handlers can store it
  // without reading the text.
  for (int n = 0; n <= 100; ++n) {
    PullWhenFatigueBelowList.AddItem(ThreeWide(n));
    GoalieTargetStartsList.AddItem(ThreeWide(n));
  }
  GoaliePullAfterGoalsAllowedList.Clear();
  // "Team Setting" takes position 0, which leaves position n for "After n goals".
  GoaliePullAfterGoalsAllowedList.AddItem("Team Setting");
  for (int n = 1; n <= 10; ++n)
    GoaliePullAfterGoalsAllowedList.AddItem("After " + std::to_string(n) +
                                            (n == 1 ? " goal allowed" : " goals allowed"));
  filling_ = false;
}

// The common path of the handlers that change one field: it drops the change while lists are being
// filled or when Editable gives no record. The change runs before Store returns, so the lambdas
// passed in may capture locals by reference.
template <class F>
void QVPLAYERCARD::Store(F change) {
  if (filling_) return;
  PlayerRecord* p = Editable();
  if (!p) return;
  change(*p);
}

// Connects the controls to the record fields they edit. The small lambdas differ in how a list
// position becomes a value: window adds one, while period and position store it as it is. The
// handlers they create hold references to the card's own controls and a copy of the field pointer,
// so nothing in them depends on this function's locals.
void QVPLAYERCARD::WireUsageHandlers() {
  ActiveCheck.Click = [this] {
    // A game in progress blocks this handler entirely, so neither the flag nor the scratch mark
    // changes then, even if the box itself is ticked.
    if (filling_ || league::Program().GameInProgress == "Y") return;
    PlayerRecord* p = Editable();
    if (!p) return;
    const bool active = ActiveCheck.Value() == 1;
    p->InactiveFlag = active ? league::PlayerActive : league::PlayerInactive;
    int side = 0, slot = 0;
    // The team's scratch mark is the opposite of the active flag, and the two are written together
    // so that they agree. A player without a team slot gets the flag alone.
    if (ShownTeamSlot(side, slot)) teams::Slots().Scratched(side, slot) = active ? 0 : 1;
  };
  AlwaysActiveWhenAvailableCheck.Click = [this] {
    if (filling_) return;
    if (PlayerRecord* p = Editable()) p->AlwaysActiveWhenAvailable = AsByte(AlwaysActiveWhenAvailableCheck.Value());
    // The "Active" box follows; its own handler decides whether that stores.
    if (AlwaysActiveWhenAvailableCheck.Value() == 1) ActiveCheck.SetValue(1);
  };
  OnlyActiveInEmergenciesCheck.Click = [this] {
    Store([&](PlayerRecord& p) { p.OnlyActiveInEmergencies = AsByte(OnlyActiveInEmergenciesCheck.Value()); });
  };
  auto window = [this](ui::ComboBox& list, Byte PlayerRecord::*field) {
    list.Click = [this, &list, field] {
      if (filling_) return;
      // Tells the user when no player is shown. A player who is shown but may not be edited gets
      // no message, because Store then simply does nothing.
      if (!ShownRecord()) {
        ui::MsgBox("You must highlight a player!", ui::vbOKOnly, "You must highlight a player!");
        return;
      }
      // Position 4 is stored as 5, and an empty choice, -1, as 0. DisplayUsage subtracts the one
      // again, so a stored 0 comes back as an empty choice.
      Store([&](PlayerRecord& p) { p.*field = AsByte(list.ListIndex() + 1); });
    };
  };
  window(StartMonthList, &PlayerRecord::StartMonth);
  window(EndMonthList, &PlayerRecord::EndMonth);
  window(StartDayList, &PlayerRecord::StartDay);
  window(EndDayList, &PlayerRecord::EndDay);
  // One handler serves a whole control array; the k it receives selects both the list and the
  // element of the record's array.
  auto period = [this](ui::ControlArray<ui::ComboBox>& lists, league::Arr<Byte, 1, 5> PlayerRecord::*field) {
    lists.On(&ui::ComboBox::Click, [this, &lists, field](int k) {
      Store([&](PlayerRecord& p) { (p.*field)[k] = AsByte(lists[k].ListIndex()); });
    });
  };
  period(InactiveStartMonth, &PlayerRecord::InactiveStartMonth);
  period(InactiveStartDay, &PlayerRecord::InactiveStartDay);
  period(InactiveStopMonth, &PlayerRecord::InactiveStopMonth);
  period(InactiveStopDay, &PlayerRecord::InactiveStopDay);
  // Static, so the handler below can use the table without capturing it and still find it after
  // this function has returned.
  static Byte PlayerRecord::*const kAggression[] = {
      &PlayerRecord::ShotAggressionOffensiveZone, &PlayerRecord::ShotAggressionPenetrate,
      &PlayerRecord::ShotAggressionDeflect, &PlayerRecord::ShotAggressionRush};
  UsageList.On(&ui::ComboBox::Click, [this](int k) {
    Store([&](PlayerRecord& p) { p.*kAggression[k] = AsByte(UsageList[k].ListIndex() + 1); });
  });
  auto position = [this](ui::ComboBox& list, Byte PlayerRecord::*field) {
    list.Click = [this, &list, field] { Store([&](PlayerRecord& p) { p.*field = AsByte(list.ListIndex()); }); };
  };
  position(PullWhenFatigueBelowList, &PlayerRecord::PullWhenFatigueBelow);
  position(PreferredSideList, &PlayerRecord::PreferredSide);
  position(GoaliePullAfterGoalsAllowedList, &PlayerRecord::GoaliePullAfterGoalsAllowed);
  // Wired apart from the other lists because it also recolours the list. The colour is read from
  // the shown record after the store: a target of 60 against 55 real games turns red, and 55
  // against 55 stays black.
  GoalieTargetStartsList.Click = [this] {
    Store([&](PlayerRecord& p) { p.GoalieTargetStarts = AsByte(GoalieTargetStartsList.ListIndex()); });
    GoalieTargetStartsList.SetForeColor(
        Shown().GoalieTargetStarts > Shown().SeasonStats[league::StatSetReal].GamesPlayed ? kRed : kBlack);
  };
  auto box = [this](ui::CheckBox& check, Byte PlayerRecord::*field) {
    check.Click = [this, &check, field] { Store([&](PlayerRecord& p) { p.*field = AsByte(check.Value()); }); };
  };
  box(NeverUseOnPowerPlayCheck, &PlayerRecord::NeverUseOnPowerPlay);
  box(NeverUseAsExtraAttackerCheck, &PlayerRecord::NeverUseAsExtraAttacker);
  box(DoubleShiftWhenBehindLateCheck, &PlayerRecord::DoubleShiftWhenBehindLate);
  box(NeverUseOnPenaltyKillCheck, &PlayerRecord::NeverUseOnPenaltyKill);
  box(NeverUseLateInGameWithLeadCheck, &PlayerRecord::NeverUseLateInGameWithLead);
  box(NeverUseOnFaceoffsCheck, &PlayerRecord::NeverUseOnFaceoffs);
  box(GoalieNeverPullInGamesStartedCheck, &PlayerRecord::GoalieNeverPullInGamesStarted);
  Command2.Click = [this] { Command2_Click(); };
}

void QVPLAYERCARD::DisplayUsage() {
  // Setting a control runs its handler, which stores what it shows into a
  // roster's player: his values go back unchanged, except that a ticked
  // "Always Active When Available" ticks "Active".
  const PlayerRecord& p = Shown();
  // A value outside the list leaves it with no choice, so a stored 0 in a list that counts from 1,
  // which arrives here as -1, shows as blank.
  auto pick = [](ui::ComboBox& list, int index) {
    list.SetListIndex(index >= 0 && index < list.ListCount() ? index : -1);
  };
  pick(StartMonthList, p.StartMonth - 1);
  pick(EndMonthList, p.EndMonth - 1);
  pick(StartDayList, p.StartDay - 1);
  pick(EndDayList, p.EndDay - 1);
  // "Active" is set before "Always Active When Available" because the latter's handler may tick
  // it. In the other order, an inactive flag that the handler could not overwrite would untick it
  // again.
  ActiveCheck.SetValue(p.InactiveFlag == league::PlayerInactive ? 0 : 1);
  AlwaysActiveWhenAvailableCheck.SetValue(p.AlwaysActiveWhenAvailable == 1 ? 1 : 0);
  OnlyActiveInEmergenciesCheck.SetValue(p.OnlyActiveInEmergencies == 1 ? 1 : 0);
  for (int k = 1; k <= 5; ++k) {
    // No subtraction here, unlike the availability window above: a stored 0 picks "None".
    pick(InactiveStartMonth[k], p.InactiveStartMonth[k]);
    pick(InactiveStartDay[k], p.InactiveStartDay[k]);
    pick(InactiveStopMonth[k], p.InactiveStopMonth[k]);
    pick(InactiveStopDay[k], p.InactiveStopDay[k]);
  }
  const int aggression[] = {p.ShotAggressionOffensiveZone, p.ShotAggressionPenetrate, p.ShotAggressionDeflect,
                            p.ShotAggressionRush};
  for (int k = 0; k <= 3; ++k) pick(UsageList[k], aggression[k] - 1);
  pick(PullWhenFatigueBelowList, p.PullWhenFatigueBelow);
  pick(PreferredSideList, p.PreferredSide);
  // The comparison yields 0 or 1, so a stored byte other than 1 shows as an unticked box.
  NeverUseOnPowerPlayCheck.SetValue(p.NeverUseOnPowerPlay == 1);
  NeverUseAsExtraAttackerCheck.SetValue(p.NeverUseAsExtraAttacker == 1);
  DoubleShiftWhenBehindLateCheck.SetValue(p.DoubleShiftWhenBehindLate == 1);
  NeverUseOnPenaltyKillCheck.SetValue(p.NeverUseOnPenaltyKill == 1);
  NeverUseLateInGameWithLeadCheck.SetValue(p.NeverUseLateInGameWithLead == 1);
  NeverUseOnFaceoffsCheck.SetValue(p.NeverUseOnFaceoffs == 1);
  pick(GoalieTargetStartsList, p.GoalieTargetStarts);
  // A pull setting beyond the list becomes the team's setting.
  if (p.GoaliePullAfterGoalsAllowed > 10)
    if (PlayerRecord* record = ShownRecord()) record->GoaliePullAfterGoalsAllowed = 0;
  // The limit is tested again instead of relying on the write above, which is skipped when there
  // is no shown record. A stored 12 thus picks "Team Setting" either way.
  pick(GoaliePullAfterGoalsAllowedList, p.GoaliePullAfterGoalsAllowed > 10 ? 0 : p.GoaliePullAfterGoalsAllowed);
  GoalieNeverPullInGamesStartedCheck.SetValue(p.GoalieNeverPullInGamesStarted == 1);
  GoalieTargetStartsList.SetForeColor(p.GoalieTargetStarts > p.SeasonStats[league::StatSetReal].GamesPlayed ? kRed
                                                                                                            : kBlack);
  // Runs after the values are in place; one answer switches the six frames together, so the tab is
  // either open to edits or closed as a whole.
  const bool editable = MayEditUsage();
  for (ui::Frame* f :
       {&AvailabilityFrame, &InactiveFrame, &UsageFrame, &SubbingFrame, &GoalieFrame, &PlayingTimeFrame})
    f->SetEnabled(editable);
}

// Clears the five periods in the record first and then brings the lists into line. Without an
// editable record it returns before touching either, so the lists keep showing what they did.
void QVPLAYERCARD::Command2_Click() {
  PlayerRecord* p = Editable();
  if (!p) return;
  for (int k = 1; k <= 5; ++k)
    p->InactiveStartMonth[k] = p->InactiveStartDay[k] = p->InactiveStopMonth[k] = p->InactiveStopDay[k] = 0;
  // The record is already cleared, so the flag keeps the list handlers from storing the same zeros
  // again, one list at a time.
  filling_ = true;
  // Position 0 is "None" in these four arrays, the entry that stands for the 0 just written.
  for (int k = 1; k <= 5; ++k)
    for (ui::ControlArray<ui::ComboBox>* lists :
         {&InactiveStartMonth, &InactiveStartDay, &InactiveStopMonth, &InactiveStopDay})
      (*lists)[k].SetListIndex(0);
  filling_ = false;
}

}  // namespace players
