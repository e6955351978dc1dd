/*
 * Runs the modal team strategy window: it lays out the tabs, loads the current team's game plan
 * into the controls and writes them back on Save. OpenTeamStrategy sets the current team and side
 * in the program state, and the handlers look both up again through small accessors. The
 * constructor creates the controls, Form_Load fills fixed lists and restores the last tab, and
 * Form_Activate refreshes everything that depends on the team. Line grids, shadows and usage bars
 * write to the plan as soon as they are used, while most other settings wait for Save. Guard flags
 * keep handlers quiet while code fills the lists and bars.
 */
#include "teams/strategy/strategy_window.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "league/media_pictures.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/lines/line_usage.h"
#include "teams/lines/line_members_version.h"
#include "teams/loader/team_loader.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/decisions/roster_pick.h"
#include "teams/strategy/strategy_defaults.h"
#include "teams/strategy/strategy_texts.h"
#include "teams/team_slots.h"
#include "ui/colour.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace teams {

using league::GamePlan;
using league::PlayerRecord;

namespace {

// Sizes in design units; Form_Load later scales the whole form to the screen height, so positions
// in LayOut stay in this scale.
constexpr double kDesignWidth = 15400, kDesignHeight = 10800;
// Tab pages start below the tab strip.
constexpr double kPageTop = 420;
// The usage box heads the "Line Strategy" tab; the line grids follow it.
constexpr double kUsageBoxTop = 630, kUnderUsageBox = kUsageBoxTop + 3255 + 120;

// The order is the tab numbering: LayOut gives entry t to tab t, and the stored last tab uses the
// same 0 to 4.
const char* const kTabCaptions[] = {"Strategies", "Line Strategy", "Daily Dressed", "3rd Period Adjustments",
                                    "Shadow Strategy"};
const char* const kNoShadowText =
    "Programmable shadow strategies may not be modified during a game. Please use the game screen coach tab.";
// Placeholder text for the player lists of a shadow row that names no opponent.
const char* const kDashes31 = "-------------------------------";

// Owns the single window. It is empty until TeamStrategyWindow first asks for it and again after
// ResetTeamStrategyWindow.
std::unique_ptr<QVTEAMSTRATEGY>& Slot() {
  static std::unique_ptr<QVTEAMSTRATEGY> w;
  return w;
}

// These accessors look the state up on each call instead of keeping copies, so a change of
// CurrentTeam or SideSlot takes effect at once in the code that calls them next.
league::ProgramState& P() { return league::Program(); }
int Team() { return P().CurrentTeam; }
int Side() { return P().SideSlot; }
GamePlan& Plan() { return league::GamePlans(Team()); }
// The flag is a text, and only "Y" counts as a game in progress.
bool InGame() { return P().GameInProgress == "Y"; }
league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }
std::string TeamName(int team) { return league::Trim(league::Teams().LeagueTeams[team].City.view()); }

// Keeps the control's container and changes just the tab page it belongs to, then places it there.
void OnTab(ui::Control& c, int tab, double left, double top, double width, double height) {
  c.SetContainer(c.Container(), tab);
  c.Move(left, top, width, height);
}

// Returns the bar it was given, so callers can chain the Move onto the setup.
ui::ScrollBar& Bar(ui::ScrollBar& bar, int min, int max, int value, int large = 1) {
  bar.SetMin(min);
  bar.SetMax(max);
  bar.SetValue(value);
  bar.SetLargeChange(large);
  return bar;
}

// A stored value into a bar, clamped into its range.
void SetBar(ui::ScrollBar& bar, int value) { bar.SetValue(std::clamp(value, bar.Min(), bar.Max())); }
// An index outside the list selects nothing (-1) rather than the nearest entry. A stored 7 in a
// list of five entries therefore leaves the list blank.
void SetList(ui::ComboBox& list, int index) { list.SetListIndex(index >= 0 && index < list.ListCount() ? index : -1); }
// A list with nothing selected reports -1; it becomes 0 here, so that a cast to Byte on saving
// cannot turn it into 255.
int ListValue(const ui::ComboBox& list) { return std::max(list.ListIndex(), 0); }

// The shadow lists' order: every pair of entries compared both ways round,
// the pair exchanged when the first sorts before the second. Ascending, and
// equal names end where this pass leaves them.
template <class T, class Less>
void ExchangePass(std::vector<T>& v, Less less) {
  // The inner loop has to start at 0, not at a + 1. With {A, B} the first round swaps to {B, A}
  // and the second swaps back to {A, B}; starting at a + 1 would stop after the first swap and
  // leave the list descending.
  for (std::size_t a = 0; a < v.size(); ++a)
    for (std::size_t b = 0; b < v.size(); ++b)
      if (less(v[a], v[b])) std::swap(v[a], v[b]);
}

// An opponent's skaters as the shadow lists show them, read from the
// league files into the window's own table: no team slot or shared table
// of the league changes.
struct OpponentSkater {
  // The player's position 1 to 50 in the loaded team slot; this number, not the name, is what the
  // plan stores as a shadow target.
  int slot = 0;
  std::string name;
};
// Borrows team slot 2 to load the opponent, copies slot numbers and names out, and restores the
// borrowed state before returning. Callers go through OpponentSkatersOf, because each call here
// performs a full team load.
std::vector<OpponentSkater> ReadOpponentSkaters(int team) {
  std::vector<OpponentSkater> out;
  if (!league::IsTeamNumber(team)) return out;
  // The opponent as the team loader loads him, in team slot 2 (short names
  // of two characters made the last name, players without a roster entry
  // added); then everything the load changed is put back: a team in hand in
  // slot 2 keeps its unsaved changes, and so do the opponent's record and plan.
  constexpr int kWork = 2;
  TeamSlotState& slots = Slots();
  // The copies must be taken before anything below is assigned, since they are what putBack
  // restores. They cover the team slots, the weights, the program state, the opponent's team
  // record and his plan.
  const auto keptSlots = std::make_unique<TeamSlotState>(slots);
  const auto keptWeights = std::make_unique<GameWeightState>(Weights());
  league::ProgramState& p = P();
  const auto keptProgram = std::make_unique<league::ProgramState>(p);
  const league::TeamRecord keptTeam = league::Teams().LeagueTeams[team];
  const auto keptPlan = std::make_unique<GamePlan>(league::GamePlans(team));
  // Used on both the normal and the failing path. Restoring the program state also brings back the
  // CurrentTeam, SideSlot and GameTeam values that are changed for the load. LineMembersChanged
  // comes last, after the slots hold their former contents again.
  auto putBack = [&] {
    slots = *keptSlots;
    Weights() = *keptWeights;
    p = *keptProgram;
    league::Teams().LeagueTeams[team] = keptTeam;
    league::GamePlans(team) = *keptPlan;
    LineMembersChanged();
  };
  // LoadTeam may throw after it has changed part of the state, so the whole stretch that works on
  // borrowed state sits inside the try.
  try {
    // The program state is pointed at the opponent before LoadTeam runs, so that current team,
    // side and team slot agree with the arguments of the call.
    p.CurrentTeam = team;
    p.SideSlot = kWork;
    p.GameTeam[kWork] = team;
    LoadTeam(team, kWork);
    for (int i = 1; i <= 50; ++i) {
      const PlayerRecord& player = slots.GamePlayers(kWork, i);
      // Keeps skaters who belong to the opponent, are not scratched and have no injury return
      // month set. Goalies are left out, as they are among the team's own players in
      // DisplayShadowAssignments.
      if (player.TeamCode != team || slots.Scratched(kWork, i) != 0 || player.InjuryReturnMonth != 0 ||
          IsGoalie(player))
        continue;
      // The name is copied into a string of its own, because the slot it is read from is
      // overwritten by putBack.
      out.push_back({i, std::string(player.ShortName.view())});
    }
  } catch (...) {
    // The state is restored before the exception travels on, so a failed load does not leave the
    // opponent in slot 2.
    putBack();
    throw;
  }
  // From here on the list stands on its own; sorting needs nothing from the borrowed slot.
  putBack();
  // Ascending by the stored names (binary comparison).
  ExchangePass(out, [](const OpponentSkater& a, const OpponentSkater& b) { return a.name < b.name; });
  return out;
}

// The opponents' skaters read once per showing: every redraw of the
// shadows lists them again, and the players file does not change meanwhile.
std::map<int, std::vector<OpponentSkater>>& OpponentSkaters() {
  // Keyed by team number. Form_Activate empties it, so the next showing reads the opponents
  // afresh.
  static std::map<int, std::vector<OpponentSkater>> read;
  return read;
}
const std::vector<OpponentSkater>& OpponentSkatersOf(int team) {
  // A team is loaded on its first request and served from the map afterwards, also when its list
  // came out empty. If reading throws, nothing is stored and the next request tries again.
  // References into a std::map survive later insertions, so a returned list stays valid until the
  // map is cleared.
  auto& read = OpponentSkaters();
  auto at = read.find(team);
  if (at == read.end()) at = read.emplace(team, ReadOpponentSkaters(team)).first;
  return at->second;
}

}  // namespace

// One shared set of links to the rest of the program. The callbacks are optional: each use in the
// window tests a link before calling it and goes on without it when it is not set.
StrategyHooks& StrategyLinks() {
  static StrategyHooks h;
  return h;
}

// Creates the window on first use. The reference is good until ResetTeamStrategyWindow destroys
// the window, so it should not be kept across a reset.
QVTEAMSTRATEGY& TeamStrategyWindow() {
  if (!Slot()) Slot() = std::make_unique<QVTEAMSTRATEGY>();
  return *Slot();
}

// Destroys the window with its controls; the next opening builds a new one and runs its loading
// steps again.
void ResetTeamStrategyWindow() { Slot().reset(); }

// Ignores an invalid team or a side other than 1 or 2 before any state changes. The opener
// argument is accepted but not used.
void OpenTeamStrategy(int team, int slot, StrategyOpener, int tab) {
  if (!league::IsTeamNumber(team) || slot < 1 || slot > 2) return;
  league::ProgramState& p = P();
  // Team and side are set before the window is fetched and shown, because Form_Activate and the
  // handlers read them from the program state.
  p.CurrentTeam = team;
  p.SideSlot = slot;
  QVTEAMSTRATEGY& w = TeamStrategyWindow();
  // The opener's tab is the one the window opens on when it is first
  // loaded; once loaded, the window keeps the tab it showed last.
  if (tab >= StrategiesTab && tab <= ShadowTab) Setup().PairUsageOption = static_cast<league::Byte>(tab);
  w.Show(ui::vbModal);
}

// Creates and places the controls without reading a game plan; team data arrives with
// Form_Activate. LayOut comes first, since the daily tab's layout and wiring build on the same
// form.
QVTEAMSTRATEGY::QVTEAMSTRATEGY() : Form("QVTEAMSTRATEGY") {
  SetCaption("Team Strategy");
  Move(0, 0, kDesignWidth, kDesignHeight);
  LayOut();
  LayOutDaily();
  WireDaily();
}

// For labels that need no member of their own. The vector owns them through pointers, so a
// returned reference stays valid when the vector grows. Back style 0 makes them transparent over
// their container.
ui::Label& QVTEAMSTRATEGY::CaptionLabel(ui::Control& container, const std::string& name) {
  captionLabels_.push_back(std::make_unique<ui::Label>(container, name));
  captionLabels_.back()->SetBackStyle(0);
  return *captionLabels_.back();
}

// Called once by the constructor. Besides placing controls, it adds the elements of the control
// arrays, and these must exist before LoadCoach, DisplayCoach or the usage box address them by
// index.
void QVTEAMSTRATEGY::LayOut() {
  TeamImage.SetStretch(true);
  TeamImage.Move(120, 60, 600, 600);
  TeamNameLabel.Move(840, 120, 9000, 420);
  TeamNameLabel.SetFontSize(14);
  TeamNameLabel.SetFontBold(true);
  SaveCommand.SetCaption("Save");
  SaveCommand.Move(10800, 120, 1800, 420);
  SaveCommand.Click = [this] { SaveCommand_Click(); };
  Command3.SetCaption("Cancel");
  // Marks the button as the form's cancel button, so the Escape key acts like a click on it.
  Command3.SetCancel(true);
  Command3.Move(12840, 120, 1800, 420);
  Command3.Click = [this] { Command3_Click(); };
  SSTab1.Move(120, 780, 14760, 9300);
  for (int t = 0; t < 5; ++t) SSTab1.SetTabCaption(t, kTabCaptions[t]);
  SSTab1.Click = [this] { SSTab1_Click(); };
  SSTab1.MouseMove = [this](int, int, double, double) { SSTab1_MouseMove(); };

  // "Strategies".
  const double top = kPageTop;
  PullGoalieFrame.SetCaption("Pull Goalie");
  OnTab(PullGoalieFrame, StrategiesTab, 120, top, 4800, 2700);
  DontPullGoalieCheck.SetCaption("Don't Automatically Pull Goalie When Human Coached");
  DontPullGoalieCheck.Move(120, 280, 4500, 300);
  // Builds one pull-goalie row: time label, bar and the wait box below it. The bar counts seconds
  // from 20 to 120, so the defaults of 100 and 80 fit without being clamped.
  auto pullRow = [](ui::ScrollBar& bar, ui::CheckBox& wait, ui::Label& label, double y, int design) {
    label.Move(120, y, 1500, 260);
    Bar(bar, 20, 120, design, 10).Move(1700, y, 1800, 260);
    wait.SetCaption("Wait for possession");
    wait.Move(120, y + 320, 2600, 300);
  };
  ui::Label* two = &CaptionLabel(PullGoalieFrame, "Label38");
  two->SetCaption("When Trailing By 2");
  two->Move(120, 700, 3000, 260);
  pullRow(PullTrailingByTwoScroll, WaitForPossessionTrailingByTwo, PullTrailingByTwoLabel, 980, 60);
  ui::Label* one = &CaptionLabel(PullGoalieFrame, "Label43");
  one->SetCaption("When Trailing By 1");
  one->Move(120, 1700, 3000, 260);
  pullRow(PullTrailingByOneScroll, WaitForPossessionTrailingByOne, PullTrailingByOneLabel, 1980, 40);
  // The handlers are attached after the bars have their range and start value, so the setup above
  // does not call them.
  PullTrailingByTwoScroll.Change = [this] { PullTrailingByTwoScroll_Change(); };
  PullTrailingByOneScroll.Change = [this] { PullTrailingByOneScroll_Change(); };

  DefensiveZoneFrame.SetCaption("Defensive Zone");
  OnTab(DefensiveZoneFrame, StrategiesTab, 5040, top, 9600, 2700);
  // Pairs each bar with the label it explains. The members are references, so the loop works on
  // the form's own controls.
  struct DzRow {
    ui::ScrollBar& bar;
    ui::Label& text;
    const char* caption;
  };
  DzRow rows[] = {{dzDepthScroll, dzDepthText, "Even Strength Depth:"},
                  {PKdzDepthScroll, PKdzDepthText, "Penalty Kill Depth:"},
                  {dzAggressivenessScroll, dzAggressivenessText, "Even Strength Aggressiveness:"},
                  {PKdzAggressivenessScroll, PKdzAggressivenessText, "Penalty Kill Aggressiveness:"}};
  for (int i = 0; i < 4; ++i) {
    // Rows stand 580 apart, at 300, 880, 1460 and 2040, and their captions are named Label39 to
    // Label42.
    const double y = 300 + 580 * i;
    ui::Label* l = &CaptionLabel(DefensiveZoneFrame, "Label" + std::to_string(39 + i));
    l->SetCaption(rows[i].caption);
    l->Move(120, y, 2600, 260);
    Bar(rows[i].bar, 1, 5, 3).Move(2760, y, 1800, 260);
    rows[i].text.Move(4680, y, 4800, 520);
    rows[i].text.SetWordWrap(true);
  }
  dzDepthScroll.Change = [this] { dzDepthScroll_Change(); };
  PKdzDepthScroll.Change = [this] { PKdzDepthScroll_Change(); };
  dzAggressivenessScroll.Change = [this] { dzAggressivenessScroll_Change(); };
  PKdzAggressivenessScroll.Change = [this] { PKdzAggressivenessScroll_Change(); };

  ForecheckFrame.SetCaption("Forecheck");
  OnTab(ForecheckFrame, StrategiesTab, 120, top + 2820, 4800, 2200);
  ForecheckLabel.Move(120, 300, 1800, 260);
  // Seven positions in half steps of forecheckers: 1 means none, 4 means 1 to 2, 7 means 3. Zero
  // is outside the range and marks a plan whose settings have not been filled in; LoadCoach
  // handles that case.
  Bar(ForecheckScroll, 1, 7, 4).Move(2000, 300, 2600, 260);
  ForecheckText.Move(120, 600, 4500, 400);
  ForecheckText.SetWordWrap(true);
  PKForecheckLabel.Move(120, 1160, 1800, 260);
  // Three positions for 0, 1 and 2 forecheckers, so the bar value is one more than the number of
  // players.
  Bar(PKForecheckScroll, 1, 3, 1).Move(2000, 1160, 2600, 260);
  PKForecheckText.Move(120, 1460, 4500, 600);
  PKForecheckText.SetWordWrap(true);
  ForecheckScroll.Change = [this] { ForecheckScroll_Change(); };
  PKForecheckScroll.Change = [this] { PKForecheckScroll_Change(); };

  OffenseFrame.SetCaption("Default Offensive Zone Emphasis/System");
  OnTab(OffenseFrame, StrategiesTab, 5040, top + 2820, 9600, 2200);
  struct Choice {
    ui::OptionButton& b;
    const char* caption;
  };
  // Listed in the order of the stored system numbers 0 to 3, the numbering that LoadCoach and
  // SaveCommand_Click use.
  Choice systems[] = {{BalancedOption, "Balanced Offense"},
                      {PointOption, "Point Emphasis"},
                      {CycleLowOption, "Cycle Low"},
                      {DefensiveOption, "Defensive"}};
  for (int i = 0; i < 4; ++i) {
    systems[i].b.SetCaption(systems[i].caption);
    systems[i].b.Move(120, 300 + 320 * i, 2200, 300);
    // One handler serves all four buttons: SetOffenseLabel looks at which button is on instead of
    // being told which was clicked.
    systems[i].b.Click = [this] { SetOffenseLabel(); };
  }
  OffenseSystemLabel.Move(2400, 300, 7100, 1000);
  OffenseSystemLabel.SetWordWrap(true);
  ui::Label* entry = &CaptionLabel(OffenseFrame, "Label1");
  entry->SetCaption("Zone Entry:");
  entry->Move(2400, 1420, 1200, 260);
  Bar(ZoneEntryScroll, 1, 5, 3).Move(3640, 1420, 1800, 260);
  ZoneEntryText.Move(5560, 1420, 3960, 600);
  ZoneEntryText.SetWordWrap(true);
  ZoneEntryScroll.Change = [this] { ZoneEntryScroll_Change(); };

  SwitchGoaliesFrame.SetCaption("Switch Goalies");
  OnTab(SwitchGoaliesFrame, StrategiesTab, 120, top + 5140, 3600, 1500);
  // The list position is the stored GoalieHook value, so "No Preference" must remain first to mean
  // 0. Reordering the texts would change the meaning of saved plans.
  static const char* const kHooks[] = {"No Preference", "Very Slow Hook", "Slow Hook", "Fast Hook", "Very Fast Hook"};
  // The control array is indexed by period, 1 to 3, the same index GoalieHook uses.
  for (int p = 1; p <= 3; ++p) {
    ui::Label* l = &CaptionLabel(SwitchGoaliesFrame, "Label" + std::to_string(9 + p));
    l->SetCaption("Period " + std::to_string(p));
    l->Move(120, 300 + 380 * (p - 1), 900, 260);
    ui::ComboBox& c = YankGoalieList.Add(p);
    // Style 2 is a pure drop-down list: a user can choose an entry but cannot type a text.
    c.SetStyle(2);
    c.Move(1100, 280 + 380 * (p - 1), 2300, 315);
    for (const char* h : kHooks) c.AddItem(h);
  }

  BreakoutFrame.SetCaption("Breakout Strategy");
  OnTab(BreakoutFrame, StrategiesTab, 3840, top + 5140, 5400, 3000);
  // Entry 0 belongs to the basic bar; entries 1 to 8 follow the order of the adjustment arrays in
  // LoadCoach and SaveCommand_Click. The three orders have to change together.
  static const char* const kBreakout[] = {
      "Aggressiveness:", "High Potential:",        "Low Potential:",        "Leading:", "Trailing:", "Overmatched:",
      "Undermatched:",   "Forecheck Less Than 2:", "Forecheck More Than 2:"};
  for (int i = 0; i <= 8; ++i) {
    const double y = 260 + 300 * i;
    ui::Label* l = &CaptionLabel(BreakoutFrame, "Label" + std::to_string(20 + i));
    l->SetCaption(kBreakout[i]);
    l->Move(120, y, 2600, 260);
    // Row 0 uses the single BreakoutScroll; the others add elements 1 to 8 of the adjustment
    // array, so the row number is also the array index.
    ui::ScrollBar& bar = i == 0 ? BreakoutScroll : BreakoutAdjScroll.Add(i);
    Bar(bar, 1, 7, 4).Move(2800, y, 2400, 260);
  }

  FaceoffFrame.SetCaption("Faceoffs");
  OnTab(FaceoffFrame, StrategiesTab, 9360, top + 5140, 5280, 1000);
  // Option 0 stands for FaceoffTaker 0 and option 1 for FaceoffTaker 1.
  static const char* const kFaceoffs[] = {"Always Use Center", "Always Use Top Rated Player"};
  for (int i = 0; i <= 1; ++i) {
    ui::OptionButton& b = FaceoffOption.Add(i);
    b.SetCaption(kFaceoffs[i]);
    b.Move(120, 280 + 320 * i, 3800, 300);
  }
  RosterManagementFrame.SetCaption("Roster Management");
  OnTab(RosterManagementFrame, StrategiesTab, 9360, top + 6240, 5280, 1300);
  // Two boxes share a caption and one handler, and both write the same plan field. Element 1 is
  // placed in the roster frame here.
  for (int i = 0; i <= 1; ++i) {
    ui::CheckBox& c = ActivateAdditionalPlayersCheck.Add(i);
    c.SetCaption("Allow Computer GM To Make Roster Changes (Subject To League Rules)");
    if (i == 1) c.SetContainer(&RosterManagementFrame);
  }
  ActivateAdditionalPlayersCheck[1].Move(60, 280, 5180, 300);
  // The whole rule in one line of the frame.
  ActivateAdditionalPlayersCheck[1].SetFontSize(7);
  ActivateAdditionalPlayersCheck.On(&ui::CheckBox::Click, [this](int i) { ActivateAdditionalPlayersCheck_Click(i); });
  ui::Label* activeD = &CaptionLabel(RosterManagementFrame, "Label31");
  activeD->SetCaption("Active Defensemen");
  activeD->Move(120, 760, 1800, 260);
  DefenseRosterCountList.SetStyle(2);
  // The plan stores the list position, not the number in the text: choosing the entry that starts
  // with 6 saves ActiveDefensemen as 2.
  for (const char* t : {"4 Defensmen", "5 Defensmen", "6 Defensmen", "7 Defensmen"}) DefenseRosterCountList.AddItem(t);
  DefenseRosterCountList.Move(1960, 740, 1900, 315);
  DefaultAllTeamStrategiesCommand.SetCaption("Default All Team Strategies");
  OnTab(DefaultAllTeamStrategiesCommand, StrategiesTab, 9360, top + 7660, 5280, 420);
  DefaultAllTeamStrategiesCommand.Click = [this] { DefaultAllTeamStrategiesCommand_Click(); };

  for (ui::Label* l : {&PullTrailingByTwoLabel, &PullTrailingByOneLabel, &dzDepthText, &PKdzDepthText,
                       &dzAggressivenessText, &PKdzAggressivenessText, &ForecheckLabel, &ForecheckText,
                       &PKForecheckLabel, &PKForecheckText, &OffenseSystemLabel, &ZoneEntryText})
    l->SetBackStyle(0);

  // "Line Strategy".
  struct GridShape {
    ui::Grid& g;
    int rows, cols;
    const char* title;
    double y;
  };
  // The row counts include the heading row: 5 rows hold four forward lines, 3 rows hold two
  // special units. The column counts match the headings and widths that DisplayCoach sets.
  GridShape grids[] = {{LinesGrid, 5, 9, "Even Strength", kUnderUsageBox + 260},
                       {PPLinesGrid, 3, 7, "Power Play", kUnderUsageBox + 2140},
                       {PKLinesGrid, 3, 8, "Penalty Kill", kUnderUsageBox + 3420}};
  int titleIndex = 0;
  for (GridShape& s : grids) {
    static const char* const kTitleNames[] = {"EvenLabel", "PowerLabel", "PenaltyLabel"};
    ui::Label* title = &CaptionLabel(SSTab1, kTitleNames[titleIndex++]);
    title->SetCaption(s.title);
    title->SetFontBold(true);
    OnTab(*title, LineStrategyTab, 120, s.y - 260, 3000, 260);
    s.g.SetRows(s.rows);
    s.g.SetCols(s.cols);
    s.g.SetFixedRows(1);
    s.g.SetFixedCols(1);
    s.g.SetFontSize(8);
    // Sized to every row and column: nothing to scroll to.
    s.g.SetScrollBars(ui::flexScrollBarNone);
    // The height of 300 per row is provisional; DisplayCoach replaces it with the sum of the real
    // row heights.
    OnTab(s.g, LineStrategyTab, 120, s.y, 9000, 300.0 * s.rows);
  }
  LinesGrid.Click = [this] { LinesGrid_Click(); };
  PPLinesGrid.Click = [this] { PPLinesGrid_Click(); };
  PKLinesGrid.Click = [this] { PKLinesGrid_Click(); };
  LineNoteLabel.SetCaption(
      "Note: Line settings in effect only when exact player combinations are on the ice.  Otherwise, strategies on "
      "the 'strategies' tab will be used.");
  LineNoteLabel.SetWordWrap(true);
  OnTab(LineNoteLabel, LineStrategyTab, 120, kUnderUsageBox + 4395, 9000, 440);
  DontUseLineSpecificSettingsCheck.SetCaption("Ignore Line Specific Strategy");
  OnTab(DontUseLineSpecificSettingsCheck, LineStrategyTab, 9300, kUnderUsageBox + 260, 3000, 300);
  // A click only redraws; the value reaches the plan when Save reads the box.
  DontUseLineSpecificSettingsCheck.Click = [this] { DontUseLineSpecificSettingsCheck_Click(); };
  Command1.SetCaption("Default Line Specific Strategies");
  OnTab(Command1, LineStrategyTab, 9300, kUnderUsageBox + 640, 3200, 420);
  Command1.Click = [this] { Command1_Click(); };

  LinePreferencesFrame.SetCaption("Line Usage Preferences");
  OnTab(LinePreferencesFrame, LineStrategyTab, 9300, kUnderUsageBox + 1180, 5340, 3300);
  RotateFrame.SetCaption("Rotate for Injuries/Penalties");
  RotateFrame.Move(120, 260, 2500, 900);
  RotateLinesOption.SetCaption("Rotate");
  RotateLinesOption.Move(120, 260, 2200, 280);
  FillFromDepthOption.SetCaption("Fill From Depth");
  FillFromDepthOption.Move(120, 560, 2200, 280);
  MatchingFrame.SetCaption("Line Matching");
  MatchingFrame.Move(2720, 260, 2500, 900);
  BalancedMatchingOption.SetCaption("Balanced");
  BalancedMatchingOption.Move(120, 260, 2200, 280);
  DefVsScoringOption.SetCaption("Def vs. Scoring");
  DefVsScoringOption.Move(120, 560, 2200, 280);
  struct PairLists {
    ui::Label& label;
    const char* caption;
    ui::ComboBox& fwd;
    ui::ComboBox& def;
  };
  PairLists lists[] = {{OffZoneLabel, "Off Zone Faceoff:", OffZoneFWDLineList, OffZoneDEFLineList},
                       {DefZoneLabel, "Def Zone Faceoff:", DefZoneFWDLineList, DefZoneDEFLineList},
                       {StartPeriodLabel, "Start Period With:", StartingFWDLineList, StartingDEFPairList}};
  // Each row puts a forward list and a defence list side by side. The two faceoff rows get their
  // entries in Form_Load, the starting row gets them just below.
  for (int i = 0; i < 3; ++i) {
    const double y = 1300 + 600 * i;
    lists[i].label.SetCaption(lists[i].caption);
    lists[i].label.Move(120, y, 1700, 260);
    lists[i].fwd.SetStyle(2);
    lists[i].fwd.Move(1860, y - 20, 1600, 315);
    lists[i].def.SetStyle(2);
    lists[i].def.Move(3560, y - 20, 1600, 315);
  }
  // The starting lists have no "No Pref" entry, so position 0 is unit 1 and loading and saving
  // shift by one. In the faceoff lists "No Pref" takes position 0, and there the position equals
  // the unit number.
  for (int n = 1; n <= 4; ++n) StartingFWDLineList.AddItem("FWD " + std::to_string(n));
  for (int n = 1; n <= 3; ++n) StartingDEFPairList.AddItem("DEF " + std::to_string(n));

  // The usage box, as on the roster window but always present.
  OnTab(LineupStrategyBox, LineStrategyTab, 180, kUsageBoxTop, 12525, 3255);
  LineupStrategyBox.SetBorderStyle(1);
  LineUsageTeamLabel.Move(45, 90, 12390, 330);
  LineUsageTeamLabel.SetFontName("Arial");
  LineUsageTeamLabel.SetFontSize(11.25);
  LineUsageTeamLabel.SetFontBold(true);
  LineUsageTeamLabel.SetAlignment(ui::vbCenter);
  static const double kPairWidths[] = {4050, 4320, 3690};
  // Each pass builds one row, 675 below the previous one: a forward line on the left, a defence
  // pair in the middle and a special unit on the right. The special column holds power-play units
  // in rows 1 and 2 and penalty-kill units in rows 3 and 4.
  for (int n = 1; n <= 4; ++n) {
    const double y = 540 + 675 * (n - 1);
    LineUsageLabel.Add(n).Move(180, y, 1365, 225);
    // The usage bars run from 0 to 25; UpdateLineScrollNumbers caps larger stored weights to fit
    // them.
    Bar(LineUsageScroll.Add(n), 0, 25, 0).Move(180, y + 225, 1905, 285);
    LineUsagePct.Add(n).Move(2160, y + 225, 510, 285);
    LineUsageMin.Add(n).Move(2745, y + 225, 645, 285);
    SpecialUsageLabel.Add(n).Move(9810, y, 1635, 225);
    Bar(SpecialUsageScroll.Add(n), 0, 25, 0).Move(9810, y + 225, 1905, 285);
    SpecialUsagePct.Add(n).Move(11790, y + 225, 510, 285);
    // There are three defence pairs but four forward lines, so the fourth row has no middle part.
    if (n > 3) continue;
    PairUsageLabel.Add(n).Move(4905, y, kPairWidths[n - 1], 225);
    Bar(PairUsageScroll.Add(n), 0, 25, 0).Move(4905, y + 225, 1905, 285);
    PairUsagePct.Add(n).Move(6885, y + 225, 510, 285);
    PairUsageMin.Add(n).Move(7470, y + 225, 645, 285);
  }
  // Walks the indexes that exist in each array, so the three-element pair array needs no special
  // case.
  for (auto* a : {&LineUsageLabel, &PairUsageLabel, &SpecialUsageLabel})
    for (int n : a->Indexes()) {
      (*a)[n].SetFontName("Arial");
      (*a)[n].SetFontSize(9);
      (*a)[n].SetFontBold(true);
      (*a)[n].SetBackStyle(0);
      (*a)[n].SetAutoSize(true);
    }
  // Connected after the bars have been added, so their initial zeros do not reach the usage
  // handlers and from there the plan.
  LineUsageScroll.On(&ui::ScrollBar::Change, [this](int i) { LineUsageScroll_Change(i); });
  PairUsageScroll.On(&ui::ScrollBar::Change, [this](int i) { PairUsageScroll_Change(i); });
  SpecialUsageScroll.On(&ui::ScrollBar::Change, [this](int i) { SpecialUsageScroll_Change(i); });

  // "3rd Period Adjustments".
  static const char* const kUnder[] = {"Under 5 Minutes", "Under 10 Minutes", "Under 15 Minutes"};
  // The frame number is the index of the plan's four adjustment arrays: 1 for under 5 minutes, 2
  // for under 10, 3 for under 15.
  for (int i = 1; i <= 3; ++i) {
    ui::Frame& f = UnderMinutesFrame.Add(i);
    f.SetCaption(kUnder[i - 1]);
    OnTab(f, ThirdPeriodTab, 120 + 4860 * (i - 1), top, 4740, 1700);
    // Ties each check box array to its caption, so that one inner loop can place the four boxes of
    // a frame.
    struct Adj {
      ui::ControlArray<ui::CheckBox>& arr;
      const char* caption;
    };
    Adj adj[] = {{IncreaseForecheckTrailingOneCheck, "Increase forecheck when trailing by 1"},
                 {IncreaseForecheckTrailingTwoCheck, "Increase forecheck when trailing by 2"},
                 {DecreaseForecheckLeadingOneCheck, "Decrease forecheck when leading by 1"},
                 {DecreaseForecheckLeadingTwoCheck, "Decrease forecheck when leading by 2"}};
    for (int a = 0; a < 4; ++a) {
      ui::CheckBox& c = adj[a].arr.Add(i);
      // An added element is moved into its frame before Move, since the coordinates that follow
      // are relative to the frame.
      c.SetContainer(&f);
      c.SetCaption(adj[a].caption);
      c.Move(120, 280 + 340 * a, 4500, 300);
    }
  }
  // These boxes apply to all three time spans at once, so they stand on the tab below the frames.
  struct Never {
    ui::CheckBox& c;
    const char* caption;
  };
  Never nevers[] = {{NeverMoreThanTwoCheck, "Never use more than 2 forecheckers"},
                    {NeverLessThanOneCheck, "Never use less than 1 forechecker"},
                    {NeverChangeByTwoCheck, "Never change preset values by more than 1"},
                    {DontUseWhenHumanCoachedCheck, "Don't make strategy adjustments when human coached"}};
  for (int i = 0; i < 4; ++i) {
    nevers[i].c.SetCaption(nevers[i].caption);
    OnTab(nevers[i].c, ThirdPeriodTab, 240, top + 1900 + 380 * i, 6000, 300);
  }

  // "Shadow Strategy".
  ShadowFrame.SetCaption("Shadow Strategy");
  OnTab(ShadowFrame, ShadowTab, 120, top, 14400, 8300);
  ClearShadowsCommand.SetCaption("Clear All Shadows");
  ClearShadowsCommand.Move(120, 280, 2200, 400);
  ClearShadowsCommand.Click = [this] { ClearShadowsCommand_Click(); };
  NoShadowLabel.SetCaption(kNoShadowText);
  NoShadowLabel.SetForeColor(ui::RGB(192, 0, 0));
  NoShadowLabel.Move(2500, 280, 11700, 400);
  // The warning about games in progress starts hidden; Form_Activate shows it while a game runs.
  NoShadowLabel.SetVisible(false);
  // Row k edits entry k of ShadowOpponent and the entries (k, 1) and (k, 2) of ShadowTarget and
  // ShadowPlayer.
  for (int k = 1; k <= 5; ++k) {
    // Each row 1400 twips below the one before.
    const double y = 800 + 1400 * (k - 1);
    OpponentLabel.Add(k).SetCaption("Opponent " + std::to_string(k));
    OpponentLabel[k].Move(120, y, 1200, 260);
    // Drop-down combos: a row without an opponent shows a line of dashes.
    ui::ComboBox& opp = ShadowOpponentList.Add(k);
    opp.Move(1400, y - 20, 3000, 315);
    Shadow1Label.Add(k).SetCaption("Shadow #1");
    Shadow1Label[k].Move(1400, y + 420, 1000, 260);
    Shadow2label.Add(k).SetCaption("Shadow #2");
    Shadow2label[k].Move(1400, y + 800, 1000, 260);
    // The four player lists are added together here, because the Move calls below address them by
    // index. List 1 and list 2 are the first and second shadow of the row; Offense lists name
    // opponents, Defense lists the team's own skaters.
    for (auto* l : {&ShadowOffenseList1, &ShadowOffenseList2, &ShadowDefenseList1, &ShadowDefenseList2}) l->Add(k);
    ShadowOffenseList1[k].Move(2500, y + 400, 3000, 315);
    ShadowOffenseList2[k].Move(2500, y + 780, 3000, 315);
    WithLabel1.Add(k).SetCaption("with>");
    WithLabel1[k].Move(5600, y + 420, 600, 260);
    WithLabel2.Add(k).SetCaption("with>");
    WithLabel2[k].Move(5600, y + 800, 600, 260);
    ShadowDefenseList1[k].Move(6300, y + 400, 3000, 315);
    ShadowDefenseList2[k].Move(6300, y + 780, 3000, 315);
  }
  // These handlers also run when code changes a selection, so they check ShadowListsFilling before
  // touching the plan.
  ShadowOpponentList.On(&ui::ComboBox::Click, [this](int k) { ShadowOpponentList_Click(k); });
  ShadowOffenseList1.On(&ui::ComboBox::Click, [this](int k) { ShadowOffenseList1_Click(k); });
  ShadowOffenseList2.On(&ui::ComboBox::Click, [this](int k) { ShadowOffenseList2_Click(k); });
  ShadowDefenseList1.On(&ui::ComboBox::Click, [this](int k) { ShadowDefenseList1_Click(k); });
  ShadowDefenseList2.On(&ui::ComboBox::Click, [this](int k) { ShadowDefenseList2_Click(k); });
}

// Does the work that depends on neither team nor plan: picture, scaling, fixed list entries and
// the starting tab.
void QVTEAMSTRATEGY::Form_Load() {
  if (!StrategyLinks().BackgroundPicture.empty()) SetPicture(StrategyLinks().BackgroundPicture);
  // Scales after the constructor has placed everything, so controls and form shrink or grow
  // together.
  ui::FitToScreenHeight(*this, 0.85);
  for (ui::Label* l : {&DailyOpponentLabel, &GoalieLabel, &SkaterLabel, &ForwardLabel, &DefensemenLabel, &DressedLabel,
                       &LineUsageTeamLabel, &TeamNameLabel})
    l->SetCaption("");
  // "No Pref" goes in first so that a stored 0 means no preference and a stored 2 selects "FWD 2"
  // without any shift.
  for (ui::ComboBox* l : {&OffZoneFWDLineList, &DefZoneFWDLineList}) {
    l->Clear();
    l->AddItem("No Pref");
    for (int n = 1; n <= 4; ++n) l->AddItem("FWD " + std::to_string(n));
  }
  for (ui::ComboBox* l : {&OffZoneDEFLineList, &DefZoneDEFLineList}) {
    l->Clear();
    l->AddItem("No Pref");
    for (int n = 1; n <= 3; ++n) l->AddItem("DEF " + std::to_string(n));
  }
  // PairUsageOption holds the number of the tab shown last, 0 to 4. A larger stored value falls
  // back to 1, the "Line Strategy" tab, and the correction is saved at once.
  if (Setup().PairUsageOption > 4) {
    Setup().PairUsageOption = 1;
    league::SaveSetupRecord();
  }
  SSTab1.SetTab(Setup().PairUsageOption);
}

// Brings the window in line with the current team. The order matters: the opponent lists are
// filled first, then LoadCoach may complete the plan and moves it into the controls, and
// DisplayCoach draws from both.
void QVTEAMSTRATEGY::Form_Activate() {
  // Drops the skaters read during an earlier showing, as teams may have changed since then.
  OpponentSkaters().clear();
  if (!league::IsTeamNumber(Team())) return;
  const int rule = league::Rules().ComputerGmRosterChanges;
  // Rule 0 disables both roster boxes and rule 2 enables them; with another value their state is
  // left as it is.
  if (rule == 0 || rule == 2)
    for (int i = 0; i <= 1; ++i) ActivateAdditionalPlayersCheck[i].SetEnabled(rule == 2);
  // SaveCommand_Click uses this flag to decide whether to ask about daily lineups, so each
  // activation starts without changes.
  DailyGridChanged = 0;
  // The daily tab's controls are locked while a game is in progress and unlocked otherwise.
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&MonthView, &Grid, &DailyToolsFrame, &DailyPreferencesFrame})
    c->SetEnabled(!InGame());
  NoShadowLabel.SetVisible(InGame());
  const league::TeamRecord& t = league::Teams().LeagueTeams[Team()];
  // The blanks are padding inside the coloured label; the window title takes the same text with
  // them trimmed off.
  TeamNameLabel.SetCaption("  " + league::RTrim(t.City.view()) + " - Strategy  ");
  TeamNameLabel.SetBackColor(t.HomeBackColor);
  TeamNameLabel.SetForeColor(t.HomeForeColor);
  SetCaption(league::Trim(TeamNameLabel.Caption()));
  DisplayLogo();

  // The opponents the shadows may name: the league's other teams in use, by name.
  std::vector<int> opponents;
  // The own team and teams not in use are skipped, so a shadow cannot name them.
  for (int n = 1; n <= league::MaxTeams; ++n)
    if (n != Team() && league::Teams().LeagueTeams[n].InUse == 1) opponents.push_back(n);
  // By name: each position takes, in turn, every later team whose name sorts before its own.
  league::ExchangeSort(opponents, [](int a, int b) {
    return league::Teams().LeagueTeams[b].City.view() < league::Teams().LeagueTeams[a].City.view();
  });
  // Entry 0 is a filler for "None". That makes a position in the drop-down list equal to the index
  // in this table: position 3 is the team at OpponentTeamTable[3], and position 0 stores team 0,
  // no opponent.
  OpponentTeamTable.assign(1, 0);
  OpponentTeamTable.insert(OpponentTeamTable.end(), opponents.begin(), opponents.end());
  // While this is 1 the shadow handlers return at once. Without it, rebuilding the lists could
  // write passing selections into the plan.
  ShadowListsFilling = 1;
  for (int k = 1; k <= 5; ++k) {
    ui::ComboBox& l = ShadowOpponentList[k];
    l.Clear();
    l.AddItem("None");
    for (std::size_t i = 1; i < OpponentTeamTable.size(); ++i)
      l.AddItem(std::string(league::Teams().LeagueTeams[OpponentTeamTable[i]].City.view()));
    // Each list starts in black on white; DisplayShadowAssignments later applies team colours to
    // rows that have an opponent.
    l.SetForeColor(ui::RGB(0, 0, 0));
    l.SetBackColor(ui::RGB(255, 255, 255));
  }
  ShadowListsFilling = 0;

  // DisplayCoach follows LoadCoach because LoadCoach may replace missing plan values, which the
  // grids then show.
  LoadCoach();
  DisplayCoach();
  DisplayLineUsageBox();
  // The texts set below are display only, so the handlers are silenced again.
  ShadowListsFilling = 1;
  for (int k = 1; k <= 5; ++k) {
    for (auto* arr :
         {&ShadowOpponentList, &ShadowOffenseList1, &ShadowOffenseList2, &ShadowDefenseList1, &ShadowDefenseList2}) {
      ui::ComboBox& c = (*arr)[k];
      // DisplayCoach skips the shadow lists during a game, so they get a plain notice here and are
      // disabled.
      if (InGame()) c.SetText("Not Available");
      c.SetEnabled(!InGame());
    }
  }
  ShadowListsFilling = 0;
  DisplayDailyTab();
}

// Copies the plan into the controls, clamping values that a bar cannot show. It also fills in
// missing settings, and those go straight into the plan, so they remain even if the window is
// cancelled.
void QVTEAMSTRATEGY::LoadCoach() {
  GamePlan& plan = Plan();
  // Turns on exactly one button of the pair; a value other than 1 counts as 0.
  FaceoffOption[plan.FaceoffTaker == 1 ? 1 : 0].SetValue(true);
  for (int p = 1; p <= 3; ++p) SetList(YankGoalieList[p], plan.GoalieHook[p]);
  // Zero is below the bar's range of 1 to 5 and means the setting is missing, so it becomes the
  // balanced 3.
  if (plan.ZoneEntry == 0) plan.ZoneEntry = 3;
  // Neither forecheck value can be 0 in a filled plan, so a zero triggers the complete set of
  // defaults, including the usage weights and per-line arrays, not just the missing number.
  if (plan.Forecheck == 0 || plan.PkForecheck == 0) DefaultCoach(plan);
  switch (plan.OffenseSystem) {
    case 1:
      PointOption.SetValue(true);
      break;
    case 2:
      CycleLowOption.SetValue(true);
      break;
    case 3:
      DefensiveOption.SetValue(true);
      break;
    default:
      BalancedOption.SetValue(true);
      break;
  }
  // Called explicitly so the description is right even if setting a button that was already on
  // raises no click.
  SetOffenseLabel();
  // SetBar clamps silently, and Save later reads the bar. A stored pull time of 10 would thus show
  // as 20 and be saved as 20.
  SetBar(ZoneEntryScroll, plan.ZoneEntry);
  DontUseLineSpecificSettingsCheck.SetValue(plan.IgnoreLineStrategies == 1 ? 1 : 0);
  SetBar(ForecheckScroll, plan.Forecheck);
  SetBar(PKForecheckScroll, plan.PkForecheck);
  SetBar(dzDepthScroll, plan.DzDepth);
  SetBar(PKdzDepthScroll, plan.PkDzDepth);
  SetBar(dzAggressivenessScroll, plan.DzAggressiveness);
  // Lifted to 1, the lowest bar position, rather than to the default of 2.
  if (plan.PkDzAggressiveness == 0) plan.PkDzAggressiveness = 1;
  SetBar(PKdzAggressivenessScroll, plan.PkDzAggressiveness);
  DontPullGoalieCheck.SetValue(plan.DontPullGoalieWhenHuman == 1 ? 1 : 0);
  SetBar(PullTrailingByTwoScroll, plan.PullTrailingByTwo);
  WaitForPossessionTrailingByTwo.SetValue(plan.WaitPossessionTrailingByTwo == 1 ? 1 : 0);
  SetBar(PullTrailingByOneScroll, plan.PullTrailingByOne);
  WaitForPossessionTrailingByOne.SetValue(plan.WaitPossessionTrailingByOne == 1 ? 1 : 0);
  SetList(DefenseRosterCountList, plan.ActiveDefensemen);
  BalancedMatchingOption.SetValue(plan.BalancedMatching != 0);
  DefVsScoringOption.SetValue(plan.DefVsScoring != 0);
  RotateLinesOption.SetValue(plan.RotateLines != 0);
  FillFromDepthOption.SetValue(plan.FillFromDepth != 0);
  // The starting lists count from position 0, hence the minus one. A stored 0 becomes -1, which
  // selects nothing, and Save turns it back into 0.
  SetList(StartingFWDLineList, plan.StartingForwardLine - 1);
  SetList(StartingDEFPairList, plan.StartingDefensePair - 1);
  // No shift here, because "No Pref" occupies position 0 of the faceoff lists.
  SetList(OffZoneFWDLineList, plan.OffZoneFaceoffForwardLine);
  SetList(OffZoneDEFLineList, plan.OffZoneFaceoffDefensePair);
  SetList(DefZoneFWDLineList, plan.DefZoneFaceoffForwardLine);
  SetList(DefZoneDEFLineList, plan.DefZoneFaceoffDefensePair);
  SetBar(BreakoutScroll, plan.Breakout);
  // The order matches the bars 1 to 8 built in LayOut. These are copies for loading;
  // SaveCommand_Click needs pointers to write back.
  const league::Byte adj[] = {plan.BreakoutAdjHighPotential,    plan.BreakoutAdjLowPotential,
                              plan.BreakoutAdjLeading,          plan.BreakoutAdjTrailing,
                              plan.BreakoutAdjOvermatched,      plan.BreakoutAdjUndermatched,
                              plan.BreakoutAdjForecheckLessTwo, plan.BreakoutAdjForecheckMoreTwo};
  for (int i = 1; i <= 8; ++i) SetBar(BreakoutAdjScroll[i], adj[i - 1]);
  for (int i = 1; i <= 3; ++i) {
    // Plan flags are compared with 1, so an unexpected stored number shows as an unchecked box.
    IncreaseForecheckTrailingOneCheck[i].SetValue(plan.IncreaseTrailingByOne[i] == 1 ? 1 : 0);
    IncreaseForecheckTrailingTwoCheck[i].SetValue(plan.IncreaseTrailingByTwo[i] == 1 ? 1 : 0);
    DecreaseForecheckLeadingOneCheck[i].SetValue(plan.DecreaseLeadingByOne[i] == 1 ? 1 : 0);
    DecreaseForecheckLeadingTwoCheck[i].SetValue(plan.DecreaseLeadingByTwo[i] == 1 ? 1 : 0);
  }
  NeverMoreThanTwoCheck.SetValue(plan.NeverMoreThanTwoForecheckers == 1 ? 1 : 0);
  NeverLessThanOneCheck.SetValue(plan.NeverLessThanOneForechecker == 1 ? 1 : 0);
  NeverChangeByTwoCheck.SetValue(plan.NeverChangeByMoreThanOne == 1 ? 1 : 0);
  DontUseWhenHumanCoachedCheck.SetValue(plan.DontAdjustWhenHuman == 1 ? 1 : 0);
  // The labels follow the loaded values even where a bar kept its position.
  ForecheckScroll_Change();
  PKForecheckScroll_Change();
  dzDepthScroll_Change();
  PKdzDepthScroll_Change();
  dzAggressivenessScroll_Change();
  PKdzAggressivenessScroll_Change();
  ZoneEntryScroll_Change();
  PullTrailingByTwoScroll_Change();
  PullTrailingByOneScroll_Change();
}

// Gathers the controls into the plan, passes the result on to a running game or a remote host,
// then hides the window. Line grids, shadows and usage weights are not collected here, since their
// handlers have already stored them.
void QVTEAMSTRATEGY::SaveCommand_Click() {
  GamePlan& plan = Plan();
  // Asked only when the daily grid was edited while the option is off, because the edits would
  // otherwise go unused without notice. Answering No leaves the flag alone and the rest is still
  // saved.
  if (UseDailyLinesIfAvailableCheck.Value() != 1 && DailyGridChanged == 1) {
    const std::string title = "Daily Lineups Not Selected!";
    if (ui::MsgBox(
            "'Use Daily Lineups' is not selected for " + TeamName(Team()) + "! Would you like to use daily lineups?",
            ui::vbYesNo, title) == ui::vbYes)
      plan.UseDailyLineups = 1;
  }
  for (int p = 1; p <= 3; ++p) plan.GoalieHook[p] = static_cast<league::Byte>(ListValue(YankGoalieList[p]));
  plan.FaceoffTaker = FaceoffOption[0].Value() ? 0 : 1;
  plan.IgnoreLineStrategies = static_cast<league::Byte>(DontUseLineSpecificSettingsCheck.Value());
  plan.ActiveDefensemen = static_cast<league::Byte>(ListValue(DefenseRosterCountList));
  // Starts from balanced, so no test of BalancedOption is needed.
  plan.OffenseSystem = 0;
  if (PointOption.Value()) plan.OffenseSystem = 1;
  if (CycleLowOption.Value()) plan.OffenseSystem = 2;
  if (DefensiveOption.Value()) plan.OffenseSystem = 3;
  plan.ZoneEntry = static_cast<league::Byte>(ZoneEntryScroll.Value());
  plan.Forecheck = static_cast<league::Integer>(ForecheckScroll.Value());
  plan.PkForecheck = static_cast<league::Integer>(PKForecheckScroll.Value());
  plan.DzDepth = static_cast<league::Integer>(dzDepthScroll.Value());
  plan.PkDzDepth = static_cast<league::Integer>(PKdzDepthScroll.Value());
  plan.DzAggressiveness = static_cast<league::Integer>(dzAggressivenessScroll.Value());
  plan.PkDzAggressiveness = static_cast<league::Integer>(PKdzAggressivenessScroll.Value());
  plan.DontPullGoalieWhenHuman = static_cast<league::Byte>(DontPullGoalieCheck.Value());
  plan.PullTrailingByTwo = static_cast<league::Integer>(PullTrailingByTwoScroll.Value());
  plan.WaitPossessionTrailingByTwo = static_cast<league::Byte>(WaitForPossessionTrailingByTwo.Value());
  plan.PullTrailingByOne = static_cast<league::Integer>(PullTrailingByOneScroll.Value());
  plan.WaitPossessionTrailingByOne = static_cast<league::Byte>(WaitForPossessionTrailingByOne.Value());
  plan.BalancedMatching = BalancedMatchingOption.Value() ? 1 : 0;
  plan.DefVsScoring = DefVsScoringOption.Value() ? 1 : 0;
  plan.RotateLines = RotateLinesOption.Value() ? 1 : 0;
  plan.FillFromDepth = FillFromDepthOption.Value() ? 1 : 0;
  plan.StartingForwardLine = static_cast<league::Byte>(StartingFWDLineList.ListIndex() + 1);
  plan.StartingDefensePair = static_cast<league::Byte>(StartingDEFPairList.ListIndex() + 1);
  plan.OffZoneFaceoffForwardLine = static_cast<league::Byte>(ListValue(OffZoneFWDLineList));
  plan.OffZoneFaceoffDefensePair = static_cast<league::Byte>(ListValue(OffZoneDEFLineList));
  plan.DefZoneFaceoffForwardLine = static_cast<league::Byte>(ListValue(DefZoneFWDLineList));
  plan.DefZoneFaceoffDefensePair = static_cast<league::Byte>(ListValue(DefZoneDEFLineList));
  plan.Breakout = static_cast<league::Byte>(BreakoutScroll.Value());
  // Pointers in bar order, so one loop can store all eight fields. Keep the order equal to the
  // array in LoadCoach.
  league::Byte* adj[] = {&plan.BreakoutAdjHighPotential,    &plan.BreakoutAdjLowPotential,
                         &plan.BreakoutAdjLeading,          &plan.BreakoutAdjTrailing,
                         &plan.BreakoutAdjOvermatched,      &plan.BreakoutAdjUndermatched,
                         &plan.BreakoutAdjForecheckLessTwo, &plan.BreakoutAdjForecheckMoreTwo};
  for (int i = 1; i <= 8; ++i) *adj[i - 1] = static_cast<league::Byte>(BreakoutAdjScroll[i].Value());
  for (int i = 1; i <= 3; ++i) {
    plan.IncreaseTrailingByOne[i] = static_cast<league::Byte>(IncreaseForecheckTrailingOneCheck[i].Value());
    plan.IncreaseTrailingByTwo[i] = static_cast<league::Byte>(IncreaseForecheckTrailingTwoCheck[i].Value());
    plan.DecreaseLeadingByOne[i] = static_cast<league::Byte>(DecreaseForecheckLeadingOneCheck[i].Value());
    plan.DecreaseLeadingByTwo[i] = static_cast<league::Byte>(DecreaseForecheckLeadingTwoCheck[i].Value());
  }
  plan.NeverMoreThanTwoForecheckers = static_cast<league::Byte>(NeverMoreThanTwoCheck.Value());
  plan.NeverLessThanOneForechecker = static_cast<league::Byte>(NeverLessThanOneCheck.Value());
  plan.NeverChangeByMoreThanOne = static_cast<league::Byte>(NeverChangeByTwoCheck.Value());
  plan.DontAdjustWhenHuman = static_cast<league::Byte>(DontUseWhenHumanCoachedCheck.Value());

  const StrategyHooks& links = StrategyLinks();
  // Comes after all fields are set, so the running game receives the finished plan for the edited
  // side.
  if (InGame() && links.CopyLiveSettings) links.CopyLiveSettings(Side(), plan);
  // The host gets the plan of the side the client coaches, the one edited here.
  if (P().InternetClient == "Y" && links.SendClientCoachData) {
    const int remote = P().RemoteSlot;
    // Both the side and the team on it are checked first, because they index GameTeam and
    // GamePlans.
    if (remote >= 1 && remote <= 2 && league::IsTeamNumber(P().GameTeam[static_cast<std::size_t>(remote)]))
      links.SendClientCoachData(league::GamePlans(P().GameTeam[static_cast<std::size_t>(remote)]));
  }
  // Hides instead of unloading, so the window object and its current tab remain for the next
  // opening.
  Hide();
}

// Leaves without collecting the controls. Changes that handlers have already written, such as grid
// cells, shadows and usage weights, stay in the plan.
void QVTEAMSTRATEGY::Command3_Click() { Hide(); }

// Remembers the chosen tab in the setup record, from which Form_Load picks the starting tab.
void QVTEAMSTRATEGY::SSTab1_Click() {
  Setup().PairUsageOption = static_cast<league::Byte>(SSTab1.Tab());
  league::SaveSetupRecord();
}

// Works out the system from the buttons in the same way as SaveCommand_Click, so the description
// shown is that of the value Save would store.
void QVTEAMSTRATEGY::SetOffenseLabel() {
  int system = 0;
  if (PointOption.Value()) system = 1;
  if (CycleLowOption.Value()) system = 2;
  if (DefensiveOption.Value()) system = 3;
  OffenseSystemLabel.SetCaption(OffenseSystemDescription(system));
}

void QVTEAMSTRATEGY::ForecheckScroll_Change() {
  const int v = ForecheckScroll.Value();
  // An empty text means the value is outside the scale; label and description then both keep their
  // former wording instead of going blank.
  if (ForecheckLabelText(v).empty()) return;
  ForecheckLabel.SetCaption(ForecheckLabelText(v));
  ForecheckText.SetCaption(ForecheckDescription(v));
}
void QVTEAMSTRATEGY::PKForecheckScroll_Change() {
  const int v = PKForecheckScroll.Value();
  if (PkForecheckLabelText(v).empty()) return;
  PKForecheckLabel.SetCaption(PkForecheckLabelText(v));
  PKForecheckText.SetCaption(PkForecheckDescription(v));
}
void QVTEAMSTRATEGY::dzDepthScroll_Change() { dzDepthText.SetCaption(DzDepthText(dzDepthScroll.Value())); }
// Depth uses one set of texts for even strength and penalty kill, and so does aggressiveness
// below.
void QVTEAMSTRATEGY::PKdzDepthScroll_Change() { PKdzDepthText.SetCaption(DzDepthText(PKdzDepthScroll.Value())); }
void QVTEAMSTRATEGY::dzAggressivenessScroll_Change() {
  dzAggressivenessText.SetCaption(DzAggressivenessText(dzAggressivenessScroll.Value()));
}
void QVTEAMSTRATEGY::PKdzAggressivenessScroll_Change() {
  PKdzAggressivenessText.SetCaption(DzAggressivenessText(PKdzAggressivenessScroll.Value()));
}
void QVTEAMSTRATEGY::ZoneEntryScroll_Change() {
  // The namespace is spelled out because, inside the class, ZoneEntryText is the label and hides
  // the function of that name.
  ZoneEntryText.SetCaption(teams::ZoneEntryText(ZoneEntryScroll.Value()));
}
void QVTEAMSTRATEGY::PullTrailingByTwoScroll_Change() {
  PullTrailingByTwoLabel.SetCaption(PullTimeText(PullTrailingByTwoScroll.Value()));
}
void QVTEAMSTRATEGY::PullTrailingByOneScroll_Change() {
  PullTrailingByOneLabel.SetCaption(PullTimeText(PullTrailingByOneScroll.Value()));
}

// Stores the box at once instead of waiting for Save. The index tells which of the two boxes was
// clicked, and both lead to the same field.
void QVTEAMSTRATEGY::ActivateAdditionalPlayersCheck_Click(int index) {
  if (!league::IsTeamNumber(Team())) return;
  Plan().ActivateAdditionalPlayers = static_cast<league::Byte>(ActivateAdditionalPlayersCheck[index].Value());
}

void QVTEAMSTRATEGY::DontUseLineSpecificSettingsCheck_Click() { DisplayCoach(); }

// Supplies the unit members for the free function of the same name, which does the calculation and
// writes the plan.
void QVTEAMSTRATEGY::DefaultLineStrategy() {
  const int side = Side();
  // The live line-up is used only if a game is running and the hook is set; otherwise the team
  // slot's stored line members serve.
  const bool inGame = InGame() && StrategyLinks().LineChoice;
  // Qualified with the namespace, since the unqualified name would find this member. The callback
  // runs once for each covered slot, during the call, so capturing locals by reference is fine.
  teams::DefaultLineStrategy(Plan(), [&](int lineSlot) {
    std::vector<UnitForward> forwards;
    auto add = [&](int slot) {
      const PlayerRecord& p = SlotPlayer(side, slot);
      forwards.push_back({p.OffenseRating, p.DefenseRating, p.ScoringInsideRating, p.ScoringOutsideRating});
    };
    if (inGame) {
      for (int spot = 1; spot <= 3; ++spot) {
        const int slot = StrategyLinks().LineChoice(spot, side, lineSlot);
        // A spot that names no player in 1 to 50 is skipped. The list then gets shorter, and
        // LineStrategyFor returns zeros for a unit with too few forwards.
        if (slot >= 1 && slot <= 50) add(slot);
      }
    } else {
      for (int i = 1; i <= 50; ++i) {
        // Places 1 to 3 are the forward places; a player with another value in this unit is not
        // counted as one of its forwards.
        const int place = Slots().LineMembers(i, side, lineSlot);
        if (place >= 1 && place <= 3) add(i);
      }
    }
    return forwards;
  });
}

void QVTEAMSTRATEGY::Command1_Click() {
  // The same text serves as question and title.
  const std::string q = "Default Line Specific Strategies?";
  if (ui::MsgBox(q, ui::vbYesNo, q) == ui::vbNo) return;
  DefaultLineStrategy();
  DisplayCoach();
}

// Resets the team settings and line strategies of the plan at once, then reloads the controls from
// it.
void QVTEAMSTRATEGY::DefaultAllTeamStrategiesCommand_Click() {
  const std::string q = "Default All Team Strategies?";
  if (ui::MsgBox(q, ui::vbYesNo, q) == ui::vbNo) return;
  // Must come before DefaultLineStrategy: it resets the arrays of all 30 slots, which would wipe
  // out the values worked out from the forwards.
  DefaultCoach(Plan());
  DefaultLineStrategy();
  // The controls that Save copies back show the defaults, so a following
  // Save keeps them instead of writing the former values over them.
  LoadCoach();
  // The grids are not part of LoadCoach, so they are redrawn separately.
  DisplayCoach();
}

// Line strategy grids.

void QVTEAMSTRATEGY::FillLineRow(ui::Grid& grid, int row, int lineSlot) {
  // Fills names and ratings for one unit; the strategy columns to the right are left to
  // DisplayCoach. The row is the line in the grid, lineSlot the unit in the plan, and the two
  // differ for special units.
  const int side = Side();
  int off = 0, def = 0;
  grid.SetTextMatrix(row, 0, "  " + std::to_string(row));
  for (int spot = 1; spot <= 3; ++spot) {
    // Dashes go into the centre column first. A forward found for that spot overwrites them, so
    // they stay visible only for a unit with two forwards.
    if (&grid == &PKLinesGrid && spot == 2) grid.SetTextMatrix(row, 2, std::string(44, '-'));
    for (int i = 1; i <= 50; ++i) {
      // The same choice of source as in DefaultLineStrategy, so the names shown are the players
      // the default strategies are based on.
      const bool in = InGame() && StrategyLinks().LineChoice ? StrategyLinks().LineChoice(spot, side, lineSlot) == i
                                                             : Slots().LineMembers(i, side, lineSlot) == spot;
      if (!in) continue;
      const PlayerRecord& p = SlotPlayer(side, i);
      grid.SetTextMatrix(row, spot, std::string(p.ShortName.view()));
      // Plain sums over the places; UnitRatingText turns them into averages on the 0 to 10 scale.
      off += p.OffenseRating;
      def += p.DefenseRating;
    }
  }
  grid.SetTextMatrix(row, 4, UnitRatingText(off));
  grid.SetTextMatrix(row, 5, UnitRatingText(def));
}

// Redraws the three grids and, outside a game, the shadow lists from the plan. Handlers that
// change the plan call it so the screen follows.
void QVTEAMSTRATEGY::DisplayCoach() {
  if (!league::IsTeamNumber(Team())) return;
  const GamePlan& plan = Plan();
  // Every grid's columns are shares of the forward lines grid's width.
  const double w = LinesGrid.Width();
  // Turns shares into whole column widths, starting at column 0. The shares for LinesGrid add up
  // to 1.00, for PKLinesGrid to 0.91 and for PPLinesGrid to 0.795, so equal columns line up under
  // each other.
  auto widths = [w](ui::Grid& g, std::initializer_list<double> parts) {
    int c = 0;
    for (double part : parts) g.SetColWidth(c++, static_cast<int>(std::nearbyint(part * w)));
  };
  widths(LinesGrid, {0.04, 0.17, 0.17, 0.17, 0.04, 0.04, 0.15, 0.10, 0.12});
  widths(PPLinesGrid, {0.04, 0.17, 0.17, 0.17, 0.04, 0.04, 0.165});
  widths(PKLinesGrid, {0.04, 0.17, 0.17, 0.17, 0.04, 0.05, 0.15, 0.12});
  for (ui::Grid* g : {&LinesGrid, &PPLinesGrid, &PKLinesGrid}) {
    // Clears the headings too, which is why they are written again below.
    g->Clear();
    // The rows and the frame: 20 units in the design's toolkit, two
    // one-pixel borders (40 twips) here.
    double h = 40;
    for (int r = 0; r < g->Rows(); ++r) h += g->RowHeight(r);
    g->SetHeight(h);
    // The area around the cells takes the team colour, so TeamNameLabel has to be coloured before
    // this runs; Form_Activate does so.
    g->SetBackColorBkg(TeamNameLabel.BackColor());
  }
  // During a game the shadow lists show a notice set by Form_Activate, and filling them would
  // replace it.
  if (!InGame()) DisplayShadowAssignments();
  // The first entry is a filler for the row-number column, so that the index equals the grid
  // column.
  const char* const common[] = {"", "LW", "C", "RW", " Off", "Def"};
  for (ui::Grid* g : {&LinesGrid, &PPLinesGrid, &PKLinesGrid})
    for (int c = 1; c <= 5; ++c) g->SetTextMatrix(0, c, common[c]);
  LinesGrid.SetTextMatrix(0, 6, "Offense");
  LinesGrid.SetTextMatrix(0, 7, "Forecheck");
  LinesGrid.SetTextMatrix(0, 8, "    DZ Agg");
  PPLinesGrid.SetTextMatrix(0, 6, "Offense");
  PKLinesGrid.SetTextMatrix(0, 6, "Forecheck");
  PKLinesGrid.SetTextMatrix(0, 7, "    DZ Agg");
  // For the forward lines the grid row and the line slot are the same number.
  for (int n = 1; n <= 4; ++n) {
    FillLineRow(LinesGrid, n, n);
    LinesGrid.SetTextMatrix(n, 6, LineSystemText(plan.LineSystem[n]));
    LinesGrid.SetTextMatrix(n, 7, LineForecheckText(plan.LineForecheck[n]));
    LinesGrid.SetTextMatrix(n, 8, std::to_string(plan.LineDzAggressiveness[n]));
  }
  // Slots 7 and 8 fill rows 1 and 2. The power-play grid has no forecheck or defensive-zone
  // columns.
  for (int n = 7; n <= 8; ++n) {
    FillLineRow(PPLinesGrid, n - 6, n);
    PPLinesGrid.SetTextMatrix(n - 6, 6, LineSystemText(plan.LineSystem[n]));
  }
  // Slots 11 and 12 fill rows 1 and 2. Column 6 holds the forecheck here, not the offensive system
  // as in the other grids.
  for (int n = 11; n <= 12; ++n) {
    FillLineRow(PKLinesGrid, n - 10, n);
    PKLinesGrid.SetTextMatrix(n - 10, 6, LineForecheckText(plan.LineForecheck[n]));
    PKLinesGrid.SetTextMatrix(n - 10, 7, std::to_string(plan.LineDzAggressiveness[n]));
  }
}

// Steps the clicked cell to its next value and stores it in the plan immediately. firstSlot is the
// distance between grid row and line slot.
void QVTEAMSTRATEGY::LineGridClick(ui::Grid& grid, int firstSlot, bool penaltyKill) {
  const int r = grid.Row();
  // A heading click makes unit 1 current: it still changes nothing.
  if (r <= 0 || grid.MouseRow() < grid.FixedRows()) return;
  // Row 2 of the penalty-kill grid gives 2 + 10, line slot 12; row 1 of the power-play grid gives
  // 1 + 6, slot 7.
  const int s = r + firstSlot;
  GamePlan& plan = Plan();
  const int c = grid.Col();
  const bool lines = &grid == &LinesGrid, pp = &grid == &PPLinesGrid;
  // The same column number means different things in different grids, so each test names the grid
  // as well. Clicks on names or ratings match no branch and leave the plan unchanged.
  if ((lines || pp) && c == 6) {
    plan.LineSystem[s] = static_cast<league::Byte>(NextLineSystem(plan.LineSystem[s]));
  } else if ((lines && c == 7) || (penaltyKill && c == 6)) {
    plan.LineForecheck[s] = static_cast<league::Byte>(NextLineForecheck(plan.LineForecheck[s], penaltyKill));
  } else if ((lines && c == 8) || (penaltyKill && c == 7)) {
    plan.LineDzAggressiveness[s] = static_cast<league::Integer>(NextLineDzAggressiveness(plan.LineDzAggressiveness[s]));
  }
  DisplayCoach();
}

// The offsets are one less than the first slot of each group: 1, 7 and 11.
void QVTEAMSTRATEGY::LinesGrid_Click() { LineGridClick(LinesGrid, 0, false); }
void QVTEAMSTRATEGY::PPLinesGrid_Click() { LineGridClick(PPLinesGrid, 6, false); }
void QVTEAMSTRATEGY::PKLinesGrid_Click() { LineGridClick(PKLinesGrid, 10, true); }

// Shadows.

void QVTEAMSTRATEGY::DisplayShadowAssignments() {
  // Rebuilds the player lists of the shadow tab from the plan. It relies on Form_Activate having
  // filled OpponentTeamTable and the opponent lists.
  const int side = Side();
  const GamePlan& plan = Plan();
  // Filling and selecting below would otherwise reach the click handlers, which write to the plan
  // and, for an opponent, call back into DisplayCoach.
  ShadowListsFilling = 1;
  // Own skaters, by stored name.
  std::vector<int> own;
  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& p = SlotPlayer(side, i);
    // The team code test drops empty slots and players of another team. Scratched and injured
    // players stay in the list, unlike for the opponent.
    if (p.TeamCode == P().GameTeam[static_cast<std::size_t>(side)] && !IsGoalie(p)) own.push_back(i);
  }
  ExchangePass(own, [&](int a, int b) {
    return SlotPlayer(side, a).ShortName.view() < SlotPlayer(side, b).ShortName.view();
  });
  // Maps a list position to a player slot. Position 0 keeps 0 for "None", so names start at 1: if
  // the first name sits in slot 17, ShadowOwnSlots[1] is 17.
  ShadowOwnSlots.fill(0);
  for (std::size_t p = 0; p < own.size(); ++p) ShadowOwnSlots[p + 1] = own[p];
  for (int k = 1; k <= 5; ++k)
    for (auto* arr : {&ShadowDefenseList1, &ShadowDefenseList2}) {
      ui::ComboBox& l = (*arr)[k];
      l.Clear();
      l.AddItem("None");
      for (int slot : own) l.AddItem(std::string(SlotPlayer(side, slot).ShortName.view()));
    }
  // Selects the entry for a stored player slot. Zero selects "None"; a player no longer in the
  // list leaves the selection empty, and the plan keeps his number.
  auto selectOwn = [&](ui::ComboBox& l, int v) {
    if (v == 0) return l.SetListIndex(0);
    for (std::size_t p = 0; p < own.size(); ++p)
      if (own[p] == v) return l.SetListIndex(static_cast<int>(p) + 1);
    l.SetListIndex(-1);
  };
  // The test on the first list stops the loop from running before the opponent lists have entries.
  for (int k = 1; k <= 5 && ShadowOpponentList[1].ListCount() > 0; ++k) {
    const int t = plan.ShadowOpponent[k];
    ui::ComboBox *o1 = &ShadowOffenseList1[k], *o2 = &ShadowOffenseList2[k];
    // A row without an opponent has nobody to choose, so its four lists show dashes instead of
    // entries. This also replaces the own-player names put in above.
    if (t == 0) {
      for (ui::ComboBox* l : {o1, o2, &ShadowDefenseList1[k], &ShadowDefenseList2[k]}) {
        l->Clear();
        l->SetText(kDashes31);
      }
      ShadowOpponentList[k].SetListIndex(0);
      continue;
    }
    const auto at = std::find(OpponentTeamTable.begin(), OpponentTeamTable.end(), t);
    // The stored team is no longer among the choices, for example because it is not in use; the
    // row is left without a selection from the plan.
    if (at == OpponentTeamTable.end()) continue;
    ui::ComboBox& opp = ShadowOpponentList[k];
    // The distance from the table's start is the list position, because table and list both begin
    // with the entry for none.
    opp.SetListIndex(static_cast<int>(at - OpponentTeamTable.begin()));
    const league::TeamRecord& tr = league::Teams().LeagueTeams[t];
    opp.SetForeColor(tr.HomeForeColor);
    opp.SetBackColor(tr.HomeBackColor);
    // The first request for a team loads it through slot 2 and then restores the slots, so the own
    // players read through SlotPlayer afterwards are the same as before.
    const std::vector<OpponentSkater>& skaters = OpponentSkatersOf(t);
    // Cleared first, so positions beyond a shorter new list give 0 instead of a player of the
    // former opponent.
    ShadowOpponentSlots[k].fill(0);
    for (std::size_t p = 0; p < skaters.size(); ++p) ShadowOpponentSlots[k][p + 1] = skaters[p].slot;
    for (ui::ComboBox* l : {o1, o2}) {
      l->Clear();
      l->AddItem("None");
      for (const OpponentSkater& s : skaters) l->AddItem(s.name);
    }
    for (int m = 1; m <= 2; ++m) {
      ui::ComboBox& l = m == 1 ? *o1 : *o2;
      const int v = plan.ShadowTarget(k, m);
      // Zero selects "None". Another number starts at -1 and stays there if no listed skater has
      // that slot, for example after an injury.
      int index = v == 0 ? 0 : -1;
      for (std::size_t p = 0; v != 0 && p < skaters.size(); ++p)
        if (skaters[p].slot == v) index = static_cast<int>(p) + 1;
      l.SetListIndex(index);
      selectOwn(m == 1 ? ShadowDefenseList1[k] : ShadowDefenseList2[k], plan.ShadowPlayer(k, m));
    }
  }
  ShadowListsFilling = 0;
}

// Stores the chosen team and redraws, which brings that team's skaters and colours into the row.
void QVTEAMSTRATEGY::ShadowOpponentList_Click(int k) {
  if (ShadowListsFilling == 1) return;
  const int pos = ShadowOpponentList[k].ListIndex();
  if (pos < 0 || pos >= static_cast<int>(OpponentTeamTable.size())) return;
  // Position 0 finds the filler 0 in the table, so choosing "None" removes the opponent without a
  // special case.
  Plan().ShadowOpponent[k] = static_cast<league::Integer>(OpponentTeamTable[static_cast<std::size_t>(pos)]);
  DisplayCoach();
}

void QVTEAMSTRATEGY::ShadowOffenseList1_Click(int k) {
  const int pos = ShadowOffenseList1[k].ListIndex();
  // The position is checked before it indexes a table whose positions run from 0 for "None" to 50.
  // Nothing selected gives -1 and is ignored.
  if (ShadowListsFilling == 1 || pos < 0 || pos > 50) return;
  Plan().ShadowTarget(k, 1) = static_cast<league::Byte>(ShadowOpponentSlots[k][pos]);
}
void QVTEAMSTRATEGY::ShadowOffenseList2_Click(int k) {
  const int pos = ShadowOffenseList2[k].ListIndex();
  if (ShadowListsFilling == 1 || pos < 0 || pos > 50) return;
  Plan().ShadowTarget(k, 2) = static_cast<league::Byte>(ShadowOpponentSlots[k][pos]);
}
void QVTEAMSTRATEGY::ShadowDefenseList1_Click(int k) {
  const int pos = ShadowDefenseList1[k].ListIndex();
  if (ShadowListsFilling == 1 || pos < 0 || pos > 50) return;
  // Stores the slot of the own player who does the shadowing; the Offense handlers store the
  // opponent being shadowed.
  Plan().ShadowPlayer(k, 1) = static_cast<league::Byte>(ShadowOwnSlots[pos]);
}
void QVTEAMSTRATEGY::ShadowDefenseList2_Click(int k) {
  const int pos = ShadowDefenseList2[k].ListIndex();
  if (ShadowListsFilling == 1 || pos < 0 || pos > 50) return;
  Plan().ShadowPlayer(k, 2) = static_cast<league::Byte>(ShadowOwnSlots[pos]);
}

// Empties the five shadow rows in the plan after a confirmation, without waiting for Save.
void QVTEAMSTRATEGY::ClearShadowsCommand_Click() {
  const std::string q = "Clear all shadows for " + TeamName(Team()) + "?";
  if (ui::MsgBox(q, ui::vbYesNo, q) == ui::vbNo) return;
  GamePlan& plan = Plan();
  for (int k = 1; k <= 5; ++k) {
    for (int m = 1; m <= 2; ++m) {
      plan.ShadowPlayer(k, m) = 0;
      plan.ShadowTarget(k, m) = 0;
    }
    plan.ShadowOpponent[k] = 0;
    // The colours are reset here because redrawing a row without an opponent does not touch them,
    // and the last team's colours would remain.
    ShadowOpponentList[k].SetForeColor(ui::RGB(0, 0, 0));
    ShadowOpponentList[k].SetBackColor(ui::RGB(255, 255, 255));
  }
  DisplayCoach();
}

// Usage box.

void QVTEAMSTRATEGY::DisplayLineUsageBox() {
  // Sets headings and unit captions of the usage box, then leaves bars and numbers to
  // UpdateLineScrollNumbers.
  if (!league::IsTeamNumber(Team())) return;
  const league::TeamRecord& t = league::Teams().LeagueTeams[Team()];
  LineUsageTeamLabel.SetCaption(league::Trim(t.City.view()) + " Line Usage");
  LineUsageTeamLabel.SetForeColor(t.HomeForeColor);
  LineUsageTeamLabel.SetBackColor(t.HomeBackColor);
  for (int n = 1; n <= 4; ++n) {
    LineUsageLabel[n].SetCaption("");
    LineUsagePct[n].SetCaption("");
    LineUsageMin[n].SetCaption("");
  }
  LineUsageScroll[1].SetTop(LineUsageLabel[1].Top() + 1.2 * LineUsageLabel[1].Height());
  bool unavailable = false;
  // The first argument separates the two kinds of unit: false for the four forward lines, true for
  // the three defence pairs.
  for (int n = 1; n <= 4; ++n) LineUsageLabel[n].SetCaption(UsageUnitCaption(false, n, Side(), Team(), unavailable));
  for (int n = 1; n <= 3; ++n) PairUsageLabel[n].SetCaption(UsageUnitCaption(true, n, Side(), Team(), unavailable));
  UpdateLineScrollNumbers();
}

// Recomputes the percentages from the plan's weights and shows both. The bars hold weights, the
// labels hold shares of ice time derived from them.
void QVTEAMSTRATEGY::UpdateLineScrollNumbers() {
  ComputeLineUsage(Team(), Side());
  const GamePlan& plan = Plan();
  // Setting a bar can raise its Change event, whose handler would store the value and call this
  // method again. The guard breaks that circle while the bars are being set.
  UsageScrollGuard = 1;
  // Only the display is capped at 25; the weight in the plan is not altered here.
  for (int n = 1; n <= 4; ++n) LineUsageScroll[n].SetValue(std::min<int>(plan.LineUsage[n], 25));
  for (int n = 1; n <= 3; ++n) PairUsageScroll[n].SetValue(std::min<int>(plan.PairUsage[n], 25));
  static const char* const special[] = {"Power Play Line 1", "Power Play Line 2", "Penalty Kill Line 1",
                                        "Penalty Kill Line 2"};
  for (int n = 1; n <= 4; ++n) {
    // Bars 1 and 2 are the power-play units, 3 and 4 the penalty-kill units: bar 3 reads
    // PenaltyKillUsage[1].
    const int w = n <= 2 ? plan.PowerPlayUsage[n] : plan.PenaltyKillUsage[n - 2];
    SpecialUsageScroll[n].SetValue(std::min(w, 25));
    SpecialUsageLabel[n].SetCaption(special[n - 1]);
  }
  UsageScrollGuard = 0;
  // The percentages are kept per side, so without a valid side the bars are set but the number
  // labels stay as they were.
  if (Side() < 1 || Side() > 2) return;
  const LineUsageState& u = LineUsage();
  for (int n = 1; n <= 4; ++n) {
    LineUsagePct[n].SetCaption(std::to_string(u.LineUsagePercent(Side(), n)) + "%");
    LineUsageMin[n].SetCaption(std::to_string(UsageMinutes(u.LineUsagePercent(Side(), n))) + " Min");
  }
  for (int n = 1; n <= 3; ++n) {
    PairUsagePct[n].SetCaption(std::to_string(u.PairUsagePercent(Side(), n)) + "%");
    PairUsageMin[n].SetCaption(std::to_string(UsageMinutes(u.PairUsagePercent(Side(), n))) + " Min");
  }
  // One pass serves both special pairs, the penalty-kill shares going two labels further down.
  for (int n = 1; n <= 2; ++n) {
    SpecialUsagePct[n].SetCaption(std::to_string(u.PowerPlayUsagePercent(Side(), n)) + "%");
    SpecialUsagePct[n + 2].SetCaption(std::to_string(u.PenaltyKillUsagePercent(Side(), n)) + "%");
  }
}

void QVTEAMSTRATEGY::LineUsageScroll_Change(int index) {
  // Ignores changes made by UpdateLineScrollNumbers itself, leaving those made by the user.
  if (UsageScrollGuard == 1 || !league::IsTeamNumber(Team())) return;
  MoveLineUsage(Plan(), index, LineUsageScroll[index].Value());
  // Reads everything back from the plan, so bars and percentages show what is stored after the
  // move and not just the one bar's position.
  UpdateLineScrollNumbers();
}

void QVTEAMSTRATEGY::PairUsageScroll_Change(int index) {
  if (UsageScrollGuard == 1 || !league::IsTeamNumber(Team())) return;
  MovePairUsage(Plan(), index, PairUsageScroll[index].Value());
  UpdateLineScrollNumbers();
}

// The index runs from 1 to 4 across both special groups; MoveSpecialUsage receives it unchanged.
void QVTEAMSTRATEGY::SpecialUsageScroll_Change(int index) {
  if (UsageScrollGuard == 1 || !league::IsTeamNumber(Team())) return;
  MoveSpecialUsage(Plan(), index, SpecialUsageScroll[index].Value());
  UpdateLineScrollNumbers();
}

// Logo.

void QVTEAMSTRATEGY::DisplayLogo() {
  // Makes the picture box square from its height before the logo is stretched into it.
  TeamImage.SetWidth(TeamImage.Height());
  const std::string logo = league::MediaPicture(P().LogoFolder, league::RTrim(league::Teams().LeagueTeams[Team()].LogoFile.view()),
                                                league::kTeamLogoRule);
  // When no picture can be shown, the box is hidden, so the logo of the team shown before does not
  // remain.
  TeamImage.SetVisible(league::ShowPicture(TeamImage, logo));
}

}  // namespace teams
