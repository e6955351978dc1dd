/*
 * Runs the draft window: it filters the free-agent pool into a sortable grid, shows the ratings of
 * a chosen player, and makes picks by hand or round by round. DisplayAgents rebuilds the grid from
 * pool_, and hidden column 0 carries the pool entry number that Grid_Click turns into
 * SelectedPlayer, the player that drafting, viewing and deleting act on. The settings live in the
 * draft log record and reach its file with SaveDraftFiles; the team on the clock lives in the
 * program state. DisplaySuspended silences the list handlers while lists are filled, and
 * PoolLoaded tells Form_Activate whether to read the pool again.
 */
#include "season/draft/draft_window.h"
#include "ui/form_registry.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>

#include "league/draft_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "teams/team_slots.h"
#include "reports/league_reports/league_reports.h"
#include "reports/pipeline/report_router.h"
#include "reports/save_dialogs.h"
#include "season/draft/draft_eligibility_window.h"
#include "season/team_lists.h"
#include "teams/loader/team_loader.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace season {

namespace {

using league::PlayerRecord;

// The order is the meaning of DisplayChoice in the draft log, so entry 1 is stored as 1 and
// selected again by that index. DisplayAgents and FillRow compare the upper-cased texts, so a
// renamed entry must be renamed there as well.
const char* const kDisplays[] = {"Basic", "Ratings", "Statistics"};
// PositionListed compares these texts literally. An entry it does not know falls through to its
// final return and lists everybody, which is how "All Players" works.
const char* const kPositions[] = {"All Players", "Skaters", "Forwards",   "Defensemen", "Goalies",
                                  "Wings",       "Centers", "Left Wings", "Right Wings"};
// Index 0 means no minimum: Listed skips the test for it and hands the text of any other entry to
// PassesMinimum.
const char* const kMinimums[] = {"None",     "500 Minutes", "1000 Minutes", "1500 Minutes", "2000 Minutes",
                                 "30 Games", "40 Games",    "50 Games",     "60 Games",     "70 Games"};
// Indexed by the penalty kill rating, 0 to 3. The leading blanks push the marks toward the right
// of the cell, and DisplayPlayer checks the range before indexing.
const char* const kPenaltyKillMarks[] = {"         -", "         *", "        **", "       ***"};

// Columns 0 to 4 are the entry number, name, original team, position and age in every display;
// "Basic" adds 11 more, which makes 16. The wide count applies only when the display text matches
// none of the three displays.
constexpr int kBasicColumns = 16;
constexpr int kWideColumns = 33;

// Returns a reference, so an assignment through it changes the draft log record in memory at once;
// the file follows with the next SaveDraftFiles.
league::DraftLogRecord& Settings() { return league::Drafts().DraftSettings[1]; }
// The team on the clock, kept in the program state rather than in the form, so it outlives a
// closing of the window. 0 means no team.
int& DraftTeam() { return league::Program().DraftStartTeam; }

std::string NameText(const league::FixedString<15>& f) { return league::TrimText(f.str()); }

void Tell(const std::string& message) { ui::MsgBox(message, ui::vbOKOnly, "Draft"); }

std::string Num(long v) { return std::to_string(v); }

// A rating on the whole-point scale, "10+" above 10.
std::string PointsText(int v) { return v > 10 ? "10+" : Num(v); }
// A rating in tenths as the panel shows it: 75 as 7.5, 80 as 8.
std::string PanelTenths(int v) {
  // The test is for more than 100, so exactly 100 still shows as "10" while 101 shows as "10+".
  if (v > 100) return "10+";
  // Whole and tenth parts are split by integer division: 75 gives 7 and 5, joined as "7.5", and 7
  // gives "0.7". A zero tenth is left off.
  return v % 10 == 0 ? Num(v / 10) : Num(v / 10) + "." + Num(v % 10);
}

// Flags 1 to 3 are left wing, center and right wing, 4 is defense and 5 is goalie. They are tested
// independently, so a player with flags 1 and 2 set is listed under both "Left Wings" and
// "Centers".
bool PositionListed(const std::string& choice, const PlayerRecord& p) {
  const auto& f = p.PositionFlags;
  if (choice == "Skaters") return f[1] == 1 || f[2] == 1 || f[3] == 1 || f[4] == 1;
  if (choice == "Forwards") return f[1] == 1 || f[2] == 1 || f[3] == 1;
  if (choice == "Defensemen") return f[4] != 0;
  if (choice == "Goalies") return f[5] == 1;
  if (choice == "Wings") return f[1] == 1 || f[3] == 1;
  if (choice == "Centers") return f[2] == 1;
  if (choice == "Left Wings") return f[1] == 1;
  if (choice == "Right Wings") return f[3] == 1;
  return true;
}

// A year box's leading number, when it lies in 1870..2100; else 0.
int YearLimit(const std::string& text) {
  // Listed reads the 0 returned here as no limit, so a number outside the range switches that end
  // of the year filter off instead of emptying the list.
  const int v = EligibilityNumber(text);
  return v >= 1870 && v <= 2100 ? v : 0;
}

// Used for the name search on a "Last,First" key: "smi" and "Smith,J" both match "Smith,John". The
// typed text is compared as it stands, so a leading blank counts as a character.
bool StartsWithNoCase(const std::string& key, const std::string& typed) {
  if (typed.size() > key.size()) return false;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which accented letters can produce where char is signed.
  for (std::size_t i = 0; i < typed.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(key[i])) != std::tolower(static_cast<unsigned char>(typed[i])))
      return false;
  return true;
}

// Right-aligns report cells: the caller puts blanks in front of the text and keeps the last n
// characters. With n = 5, blanks followed by "42" become three blanks and "42"; a text longer than
// n loses its beginning.
std::string LastChars(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }
std::string Padded(std::string s, std::size_t n) {
  if (s.size() < n) s.resize(n, ' ');
  return s;
}

// Width is in the same units as the grid's column widths. The order of the two tables below must
// match the order in which FillRow lists the values, since both are placed from column 5 onward by
// position alone.
struct Column {
  const char* Header;
  int Width;
};
// The columns after "Age" of the "Ratings" and "Statistics" displays.
const Column kRatingColumns[] = {{"  Off", 525}, {" Pass", 525},  {" ScIn", 525}, {"ScOut", 525}, {"ScPen", 525},
                                 {" Skat", 525}, {" Def", 525},   {" Take", 525}, {" Blck", 525}, {"  Hit", 525},
                                 {"   PK", 525}, {"Goalie", 710}, {" Spt", 525},  {" Dur", 525}};
const Column kStatColumns[] = {{"  GP", 525},   {"    G", 525}, {"  Ast", 525}, {"  Pts", 525}, {"  +/-", 525},
                               {" Pim", 525},   {"  PPG", 525}, {"  SHG", 525}, {"  GWG", 525}, {" Shots", 710},
                               {"  Hits", 600}, {" Blks", 525}, {"  Toi", 600}, {" Avg", 525}};

}  // namespace

// The one shared port through which other code supplies the background picture and the openers for
// the order and managers windows. Being a function-local static, it is built on first use and so
// does not depend on the start-up order of other globals.
DraftWindowPort& DraftWindowLinks() {
  static DraftWindowPort port;
  return port;
}

// Places the controls and ties their events to the handlers; no draft data is read here. The lists
// stay empty until Form_Load and the teams until Form_Activate.
QVDRAFTFORM::QVDRAFTFORM() : Form("QVDRAFTFORM") {
  SetCaption("Vantor Zareze Draft");
  SetBorderStyle(ui::vbFixedSingle);
  Move(0, 0, 17160, 11040);

  Frame4.SetCaption("Free Agent Display");
  Frame4.Move(120, 120, 11520, 1260);
  DisplayList.SetStyle(2);
  DisplayList.Move(120, 300, 1440, 315);
  DisplayList.Click = [this] { DisplayList_Click(); };
  PositionList.SetStyle(2);
  PositionList.Move(1680, 300, 1800, 315);
  PositionList.Click = [this] { DisplayAgents(); };
  MinimumList.SetStyle(2);
  MinimumList.Move(3600, 300, 1680, 315);
  MinimumList.Click = [this] { DisplayAgents(); };
  SalaryCheck.SetCaption("Salary");
  SalaryCheck.Move(5400, 300, 1080, 315);
  SalaryCheck.Click = [this] { DisplayAgents(); };
  NameLabel.SetCaption("Name");
  NameLabel.Move(120, 780, 600, 255);
  SearchText.SetToolTipText(" Last,First ");
  SearchText.Move(720, 720, 2160, 315);
  SearchText.Change = [this] { DisplayAgents(); };
  YearLabel.SetCaption("Year");
  YearLabel.Move(3000, 780, 480, 255);
  // Neither year box has a change handler, so a typed year takes effect with the next redisplay,
  // such as one from "&Refresh". The name box, by contrast, redisplays on each change.
  FirstYearText.Move(3480, 720, 780, 315);
  LastYearText.Move(4320, 720, 780, 315);
  Command6.SetCaption("&Refresh");
  Command6.Move(8160, 240, 1500, 375);
  Command6.Click = [this] { Command6_Click(); };
  Command7.SetCaption("View/Print");
  Command7.Move(9780, 240, 1560, 375);
  Command7.Click = [this] { Command7_Click(); };
  CsvCommand.SetCaption("CSV");
  CsvCommand.SetToolTipText(" Export Draft List To A CSV File ");
  CsvCommand.Move(9780, 720, 1560, 375);
  CsvCommand.Click = [this] { CsvCommand_Click(); };

  // This one-row grid stands in for the heading row of the pool grid below it, which is hidden.
  // DisplayAgents copies the column widths and texts into it, so the two grids share left edge and
  // width here.
  HeaderGrid.SetRows(1);
  HeaderGrid.SetCols(kBasicColumns);
  HeaderGrid.SetFixedRows(0);
  HeaderGrid.SetFixedCols(0);
  HeaderGrid.SetRowHeight(0, 300);
  HeaderGrid.Move(120, 1500, 11520, 300);
  HeaderGrid.MouseDown = [this](int button, int, double, double) {
    // Any button sorts. A left press first highlights the pressed column,
    // as it does on the screen; the others sort by the column highlighted.
    if (button == ui::vbLeftButton && HeaderGrid.MouseCol() >= 0 && HeaderGrid.MouseCol() < HeaderGrid.Cols())
      HeaderGrid.SetCol(HeaderGrid.MouseCol());
    HeaderGrid_MouseDown();
  };
  Grid.SetRows(1);
  Grid.SetCols(kBasicColumns);
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(0);
  Grid.SetSelectionMode(ui::flexSelectionByRow);
  Grid.Move(120, 1800, 11520, 7500);
  Grid.Click = [this] { Grid_Click(); };
  Label4.SetCaption("To sort draft list, highlight column, then right click.");
  Label4.Move(120, 9480, 6000, 255);

  Frame1.SetCaption("On The Clock");
  Frame1.Move(11760, 120, 5040, 840);
  TeamLabel.SetBorderStyle(ui::vbBSFixedSingle);
  TeamLabel.SetAlignment(2);
  TeamLabel.Move(120, 300, 3360, 375);
  PickLabel.SetCaption("Pick");
  PickLabel.Move(3600, 360, 1320, 255);

  Frame2.SetCaption("Draft Specifications");
  Frame2.Move(11760, 1020, 5040, 3000);
  const char* modes[] = {"", "Manual Draft", "Round-By-Round"};
  // The indexes start at 1 because they are stored directly as DraftMode; the empty first caption
  // keeps the array in step with them. The pause buttons below work the same way with PauseMode.
  for (int k = 1; k <= 2; ++k) {
    ui::OptionButton& o = DraftOption.Add(k);
    o.SetCaption(modes[k]);
    o.Move(120, 300 + (k - 1) * 330, 2160, 315);
  }
  DraftOption.On(&ui::OptionButton::Click, [this](int k) { DraftOption_Click(k); });
  TeamList.SetStyle(2);
  TeamList.SetToolTipText("Draft Team");
  TeamList.Move(2400, 300, 2520, 315);
  TeamList.Click = [this] { TeamList_Click(); };
  ContinueCommand.SetCaption("&Continue Draft");
  ContinueCommand.Move(2400, 780, 2520, 375);
  ContinueCommand.Click = [this] { ContinueCommand_Click(); };
  Command5.SetCaption("&Computer Suggest");
  Command5.Move(2400, 1260, 2520, 375);
  Command5.Click = [this] { Command5_Click(); };
  Command3.SetCaption("&General Managers");
  Command3.Move(2400, 1740, 2520, 375);
  Command3.Click = [this] { Command3_Click(); };
  Command2.SetCaption("Modify Draft &Order");
  Command2.Move(2400, 2220, 2520, 375);
  Command2.Click = [this] { Command2_Click(); };
  Frame3.SetCaption("Pause");
  Frame3.Move(120, 1080, 2160, 1380);
  const char* pauses[] = {"", "After Each Pick", "After Each Round", "After Draft"};
  for (int k = 1; k <= 3; ++k) {
    ui::OptionButton& o = PauseOption.Add(k);
    o.SetCaption(pauses[k]);
    o.Move(120, 300 + (k - 1) * 330, 1920, 315);
  }
  PauseOption.On(&ui::OptionButton::Click, [this](int k) { PauseOption_Click(k); });

  Frame5.SetCaption("View Draft Report");
  Frame5.Move(11760, 4080, 5040, 900);
  ViewPicksList.SetStyle(2);
  ViewPicksList.SetToolTipText("View Team Picks");
  ViewPicksList.Move(120, 330, 2280, 315);
  ViewPicksList.Click = [this] { ViewPicksList_Click(); };
  Label5.SetCaption("Click a team to view round-by-round draft picks.");
  Label5.SetWordWrap(true);
  Label5.Move(2520, 240, 2400, 600);

  PlayerFrame.SetCaption("Player");
  PlayerFrame.Move(11760, 5040, 5040, 5040);
  // The 18 rows correspond one to one to the rows table in DisplayPlayer, blank separators
  // included.
  RatingsGrid.SetRows(18);
  RatingsGrid.SetCols(2);
  RatingsGrid.SetFixedRows(0);
  RatingsGrid.SetFixedCols(1);
  RatingsGrid.Move(120, 300, 3240, 4620);
  DraftCommand.SetCaption("&Draft");
  DraftCommand.Move(3480, 300, 1440, 375);
  DraftCommand.Click = [this] { DraftCommand_Click(); };
  Command4.SetCaption("&View");
  Command4.Move(3480, 780, 1440, 375);
  Command4.Click = [this] { Command4_Click(); };
  Command8.SetCaption("Delete");
  Command8.Move(3480, 1260, 1440, 375);
  Command8.Click = [this] { Command8_Click(); };

  Command1.SetCaption("&Ok");
  Command1.Move(10080, 9420, 1560, 435);
  Command1.Click = [this] { Command1_Click(); };

  TOOLS.SetCaption("&Tools");
  DELETEPARTIALPLAYERS.SetCaption("&Delete Partial Players");
  DELETEPARTIALPLAYERS.Click = [this] { DELETEPARTIALPLAYERS_Click(); };
  SetDraftEligibiltyMenu.SetCaption("Set Draft Eligibility");
  SetDraftEligibiltyMenu.Click = [this] { SetDraftEligibiltyMenu_Click(); };
}

void QVDRAFTFORM::Form_Load() {
  if (!DraftWindowLinks().BackgroundPicture.empty()) SetPicture(DraftWindowLinks().BackgroundPicture);
  PoolLoaded = "N";
  struct {
    ui::ComboBox* list;
    const char* const* items;
    std::size_t count;
  } lists[] = {{&DisplayList, kDisplays, std::size(kDisplays)},
               {&PositionList, kPositions, std::size(kPositions)},
               {&MinimumList, kMinimums, std::size(kMinimums)}};
  DisplaySuspended = "Y";  // the lists are filled before there is a pool to show
  for (auto& l : lists) {
    l.list->Clear();
    for (std::size_t k = 0; k < l.count; ++k) l.list->AddItem(l.items[k]);
    l.list->SetListIndex(0);
  }
  DisplaySuspended = "N";
}

// The order matters: the draft files are loaded before the settings are read, and the stored
// display is selected before the pool is shown, so the pool is drawn once in the right layout.
// Settings outside their range are replaced in memory by a valid choice.
void QVDRAFTFORM::Form_Activate() {
  // The headings in the main window's current-label colours.
  Grid.SetBackColorFixed(ui::MainWindowLooks().LabelBackColor);
  Grid.SetForeColorFixed(ui::MainWindowLooks().LabelForeColor);
  league::LoadDraftFiles();
  PickLabel.SetCaption("");
  SelectedPlayer = 0;

  SortedTeams = SortedTeamsByName();
  // Filling the lists and selecting entries must not run the click handlers, which would save the
  // settings, redraw the pool or load a team half way through the set-up.
  DisplaySuspended = "Y";
  TeamList.Clear();
  ViewPicksList.Clear();
  for (int t : SortedTeams) {
    TeamList.AddItem(league::RTrim(league::Teams().LeagueTeams[t].City.str()));
    ViewPicksList.AddItem(league::RTrim(league::Teams().LeagueTeams[t].City.str()));
  }

  league::DraftLogRecord& s = Settings();
  // The display chosen last time, kept in the draft log.
  const bool displayChanged = s.DisplayChoice <= 2 && DisplayList.ListIndex() != s.DisplayChoice;
  // The saved choice is an index into kDisplays, where 2 is the last entry. With the display
  // suspended, DisplayList_Click neither saves nor redraws for this selection; the pool is shown
  // further down.
  if (displayChanged) DisplayList.SetListIndex(s.DisplayChoice);
  // A value outside 1 to 3 has no button, so it becomes 3, "After Draft", before it is used as an
  // index.
  if (s.PauseMode == 0 || s.PauseMode > 3) s.PauseMode = 3;
  PauseOption[s.PauseMode].SetValue(true);
  // Must come before the pool is shown, because DisplayAgents returns at once while the display is
  // suspended.
  DisplaySuspended = "N";
  if (PoolLoaded == "N")
    LoadAgents();
  else if (displayChanged)
    DisplayAgents();
  if (s.DraftMode != DraftModeManual && s.DraftMode != DraftModeRoundByRound) s.DraftMode = DraftModeManual;
  const int mode = s.DraftMode;
  DraftOption[mode].SetValue(true);
  ApplyModeControls(mode);
  // Only a manual draft brings the earlier team back. In a round-by-round draft the team on the
  // clock comes from the search for the next open pick.
  if (mode == DraftModeManual && DraftTeam() > 0) {
    const auto at = std::find(SortedTeams.begin(), SortedTeams.end(), DraftTeam());
    if (at != SortedTeams.end()) {
      // Suspended so that selecting the entry does not run TeamList_Click, which would load the
      // team into slot 1 again.
      DisplaySuspended = "Y";
      TeamList.SetListIndex(static_cast<int>(at - SortedTeams.begin()));
      DisplaySuspended = "N";
    }
    ShowTeamOnClock(DraftTeam());
  }
}

// In a manual draft the user names the team and there is nothing to continue; round by round, the
// draft order names the team and the team list is off. "&Draft" is turned on in both modes, and
// ContinueCommand_Click may turn it off again.
void QVDRAFTFORM::ApplyModeControls(int mode) {
  DraftCommand.SetEnabled(true);
  TeamList.SetEnabled(mode == DraftModeManual);
  ContinueCommand.SetEnabled(mode != DraftModeManual);
}

void QVDRAFTFORM::ShowTeamOnClock(int team) {
  // With no valid team the caption is emptied and the previous colours stay.
  if (!league::IsTeamNumber(team)) {
    TeamLabel.SetCaption("");
    return;
  }
  const league::TeamRecord& t = league::Teams().LeagueTeams[team];
  TeamLabel.SetCaption(league::RTrim(t.City.str()));
  TeamLabel.SetForeColor(t.HomeForeColor);
  TeamLabel.SetBackColor(t.HomeBackColor);
}

// Replaces the whole pool, so entry numbers held from before may no longer fit the new one. The
// display must not be suspended when this is called, or the grid keeps its old rows.
void QVDRAFTFORM::LoadAgents() {
  SetMousePointer(ui::vbHourglass);
  // Loading writes back only the season years it repairs.
  pool_ = season::LoadAgents();
  // The qualified call above names the free function, which the member of the same name would
  // otherwise hide.
  DisplayAgents();
  PoolLoaded = "Y";
  SetMousePointer(ui::vbDefault);
}

// Decides whether a pool entry appears in the grid. A player must pass every test, and a filter
// left blank or at its first entry lets everybody through. A drafted player drops out on the next
// display, because his team code is no longer the free agent code.
bool QVDRAFTFORM::Listed(const PlayerRecord& p) const {
  if (p.TeamCode != league::PlayerTeamCode::FreeAgent) return false;
  if (p.SeasonYear < 1850 || p.SeasonYear > 2050) return false;
  const std::string first = NameText(p.FirstName), last = NameText(p.LastName);
  if (first.empty() && last.empty()) return false;
  if (!IsEligible(league::Rules(), p)) return false;
  if (!PositionListed(PositionList.Text(), p)) return false;
  if (MinimumList.ListIndex() > 0 && !PassesMinimum(MinimumList.Text(), p)) return false;
  const std::string& typed = SearchText.Text();
  // Trim only decides whether a search is on. A box holding just blanks filters nothing, while the
  // text actually compared keeps its blanks.
  if (!league::Trim(typed).empty() && !StartsWithNoCase(last + "," + first, typed)) return false;
  // Both limits are inclusive: with 1980 and 1985 entered, seasons 1980 and 1985 are listed.
  // Either box may be used alone.
  if (const int from = YearLimit(FirstYearText.Text()); from > 0 && p.SeasonYear < from) return false;
  if (const int to = YearLimit(LastYearText.Text()); to > 0 && p.SeasonYear > to) return false;
  return true;
}

// Writes one pool entry into a grid row whose columns DisplayAgents has already laid out. The
// cells are gathered first and written together at the end, so a column without a value is set to
// an empty text.
void QVDRAFTFORM::FillRow(int entry, int row) {
  PlayerRecord& p = pool_.Entries[static_cast<std::size_t>(entry)];
  const league::StatLine& real = p.SeasonStats[1];
  std::vector<std::string> cells(static_cast<std::size_t>(Grid.Cols()));
  // The entry number travels with the row when the grid is sorted, so a row can still be traced to
  // its player although its position no longer matches the pool.
  cells[0] = Num(entry);
  cells[1] = NameText(p.LastName) + "," + NameText(p.FirstName);
  if (p.OriginalTeamMarker == 22) cells[2] = p.OriginalTeam.str();
  cells[3] = PositionText(p);
  cells[4] = Num(p.Age);
  const std::string display = DisplayList.Text();
  if (league::UpperCase(display) == "BASIC") {
    // Same order as the headings in DisplayAgents. Time on ice is divided by 60 and rounded by
    // adding a half and truncating: 3629 gives 60 and 3630 gives 61.
    const std::string basic[] = {Num(real.GamesPlayed),
                                 Num(real.Goals),
                                 Num(real.Assists),
                                 Num(real.Goals + real.Assists),
                                 Num(real.PenaltyMinutes),
                                 Num(static_cast<long>(real.TimeOnIce / 60.0 + 0.5)),
                                 AverageMinutesText(real.TimeOnIce, real.GamesPlayed),
                                 TenthsText(p.OffenseRating),
                                 TenthsText(p.DefenseRating),
                                 TenthsText(p.GoalieRating),
                                 Num(p.DurabilityRating)};
    for (int c = 5; c < kBasicColumns; ++c) cells[static_cast<std::size_t>(c)] = basic[c - 5];
  } else if (league::UpperCase(display) == "RATINGS") {
    const std::string ratings[] = {
        TenthsText(p.OffenseRating),        PointsText(p.PassingRating),     PointsText(p.ScoringInsideRating),
        PointsText(p.ScoringOutsideRating), PointsText(p.PenaltyShotRating), PointsText(p.SkatingRating),
        TenthsText(p.DefenseRating),        PointsText(p.TakeawayRating),    PointsText(p.ShotBlockingRating),
        PointsText(p.HittingRating),        Num(p.PenaltyKillRating),        TenthsText(p.GoalieRating),
        Num(p.SportsmanshipRating),         Num(p.DurabilityRating)};
    for (std::size_t k = 0; k < std::size(ratings); ++k) cells[5 + k] = ratings[k];
  } else if (league::UpperCase(display) == "STATISTICS") {
    const std::string stats[] = {Num(real.GamesPlayed),
                                 Num(real.Goals),
                                 Num(real.Assists),
                                 Num(real.Goals + real.Assists),
                                 Num(real.PlusMinus),
                                 Num(real.PenaltyMinutes),
                                 Num(real.PowerPlayGoals),
                                 Num(real.ShortHandedGoals),
                                 Num(real.GameWinningGoals),
                                 Num(real.ShotsOnGoal),
                                 Num(real.Hits),
                                 Num(real.BlockedShots),
                                 Num(static_cast<long>(real.TimeOnIce / 60.0 + 0.5)),
                                 AverageMinutesText(real.TimeOnIce, real.GamesPlayed)};
    for (std::size_t k = 0; k < std::size(stats); ++k) cells[5 + k] = stats[k];
  }
  if (SalaryColumn > 0) {
    // Only the year repair of the evaluation lasts; the cell shows the
    // stored salary.
    SetSalaryForFreeAgent(p);
    // The first cell is for reading and the second, of width 0, holds the plain number. Sorting
    // uses the hidden one, so the order follows the amount and not the formatted text.
    cells[static_cast<std::size_t>(SalaryColumn)] = SalaryText(p.SalaryValue);
    cells[static_cast<std::size_t>(SalaryValueColumn)] = Num(p.SalaryValue);
  }
  for (int c = 0; c < Grid.Cols(); ++c) Grid.SetTextMatrix(row, c, cells[static_cast<std::size_t>(c)]);
}

// Rebuilds the grid in a fixed sequence: columns and headings, the optional salary pair, the copy
// into the heading grid, the rows and last the sort. Each run applies all filters afresh to pool_
// and does not read the files.
void QVDRAFTFORM::DisplayAgents() {
  if (DisplaySuspended == "Y") return;
  // 0 means no salary column. That is unambiguous because column 0 belongs to the entry number,
  // and FillRow relies on it to leave the salary out.
  SalaryColumn = SalaryValueColumn = 0;
  Grid.SetVisible(false);
  league::Program().StatSet = 1;
  SetMousePointer(ui::vbHourglass);
  Grid.SetRedraw(false);
  Grid.Clear();

  const std::string display = league::UpperCase(DisplayList.Text());
  const Column* extra = nullptr;
  std::size_t extraCount = 0;
  int cols = kWideColumns;
  if (display == "BASIC") {
    cols = kBasicColumns;
  } else if (display == "RATINGS") {
    extra = kRatingColumns, extraCount = std::size(kRatingColumns);
    cols = 5 + static_cast<int>(extraCount);
  } else if (display == "STATISTICS") {
    extra = kStatColumns, extraCount = std::size(kStatColumns);
    cols = 5 + static_cast<int>(extraCount);
  }
  Grid.SetCols(cols);
  for (int c = 0; c < cols; ++c) Grid.SetTextMatrix(0, c, "");
  // The heading row is hidden but keeps its texts, since HeaderGrid, the printed report and the
  // CSV export take them from here or from a copy.
  Grid.SetRowHeight(0, 0);
  Grid.SetColWidth(0, 0);
  Grid.SetColWidth(1, 2300);
  Grid.SetTextMatrix(0, 1, PositionList.Text());
  Grid.SetColWidth(2, 550);
  Grid.SetTextMatrix(0, 3, "Pos");
  Grid.SetColWidth(3, 800);
  Grid.SetTextMatrix(0, 4, "Age");
  Grid.SetColWidth(4, 400);
  if (display == "BASIC") {
    const char* heads[] = {"  GP", "    G", "  Ast", "  Pts",  " Pim", "  Toi",
                           " Avg", "  Off", " Def",  "Goalie", " Dur"};
    // Starts at 4, so in this display the "Age" column gets 525 instead of the 400 set above.
    for (int c = 4; c < kBasicColumns; ++c) Grid.SetColWidth(c, 525);
    for (int c = 5; c < kBasicColumns; ++c) Grid.SetTextMatrix(0, c, heads[c - 5]);
    // Column 14 is "Goalie", entry 9 of the headings counted from column 5; it needs more room
    // than the rest.
    Grid.SetColWidth(14, 710);
  } else {
    for (std::size_t k = 0; k < extraCount; ++k) {
      Grid.SetColWidth(static_cast<int>(5 + k), extra[k].Width);
      Grid.SetTextMatrix(0, static_cast<int>(5 + k), extra[k].Header);
    }
  }
  if (SalaryCheck.Value() == 1) {
    // The pair is appended at the right end, so its position depends on the display: 16 and 17
    // with "Basic", 19 and 20 with the 14 extra columns of the other two.
    SalaryColumn = Grid.Cols();
    Grid.SetCols(SalaryColumn + 1);
    Grid.SetColWidth(SalaryColumn, 1070);
    Grid.SetTextMatrix(0, SalaryColumn, "     Salary");
    SalaryValueColumn = Grid.Cols();
    Grid.SetCols(SalaryValueColumn + 1);
    Grid.SetColWidth(SalaryValueColumn, 0);
  }

  // Copied after the salary columns are added, so that a column number in the heading grid means
  // the same column in the pool grid.
  HeaderGrid.SetCols(Grid.Cols());
  HeaderGrid.SetBackColor(Grid.BackColorFixed());
  HeaderGrid.SetBackColorBkg(Grid.BackColorFixed());
  HeaderGrid.SetForeColor(ui::vbWhite);
  for (int c = 0; c < Grid.Cols(); ++c) {
    HeaderGrid.SetColWidth(c, Grid.ColWidth(c));
    HeaderGrid.SetTextMatrix(0, c, Grid.TextMatrix(0, c));
  }

  Grid.SetRows(1);
  // Matching entries are collected first, so the grid can be given its final number of rows once.
  // Pool entries count from 1, and the first listed player goes to row 1, below the hidden
  // heading.
  std::vector<int> listed;
  for (int i = 1; i <= pool_.PlayerCount(); ++i)
    if (Listed(pool_.Entries[static_cast<std::size_t>(i)])) listed.push_back(i);
  Grid.SetRows(1 + static_cast<int>(listed.size()));
  for (std::size_t k = 0; k < listed.size(); ++k) FillRow(listed[k], static_cast<int>(k) + 1);
  Grid.SetRedraw(true);
  Grid.SetVisible(true);
  SetMousePointer(ui::vbDefault);
  // The display may have fewer columns than when the sort column was chosen: coming from
  // "Statistics" with column 18, "Basic" sorts by 15. The remembered column itself is not changed.
  const int column = std::min(currentColumn_, Grid.Cols() - 1);
  // A redisplay sorts names ascending and other columns from high to low, whatever direction the
  // last heading press gave.
  SortRows(column, column != PoolNameColumn);
}

void QVDRAFTFORM::SortRows(int column, bool descending) {
  // Fewer than three rows means the heading and at most one player, so there is nothing to order.
  if (Grid.Rows() < 3 || column < 0 || column >= Grid.Cols()) return;
  // The sort works on the selected rows and the selected column, so the selection is set to rows 1
  // through the last and to a single column first. Afterwards the cursor returns to the first
  // player.
  Grid.SetRow(1);
  Grid.SetRowSel(Grid.Rows() - 1);
  Grid.SetCol(column);
  Grid.SetColSel(column);
  Grid.Sort(descending ? ui::flexSortGenericDescending : ui::flexSortGenericAscending);
  Grid.SetRow(1);
}

void QVDRAFTFORM::HeaderGrid_MouseDown() {
  int column = HeaderGrid.Col();
  if (column < 0 || column >= Grid.Cols()) return;
  // A press on the visible salary column sorts by the hidden amount beside it, and that hidden
  // column is the one remembered for later redisplays.
  if (SalaryColumn > 0 && column == SalaryColumn) column = SalaryValueColumn;
  currentColumn_ = column;
  SortRows(column, Sort.Press(column));
}

// Turns the clicked row into a pool entry through column 0. The heading row, an empty cell or a
// number beyond the pool gives 0, no selection. The clicked column also becomes the sort column of
// the next redisplay.
void QVDRAFTFORM::Grid_Click() {
  const int row = Grid.Row();
  currentColumn_ = Grid.Col();
  const std::string cell = row >= 0 && row < Grid.Rows() ? league::Trim(Grid.TextMatrix(row, 0)) : std::string();
  SelectedPlayer = row >= 1 ? std::atoi(cell.c_str()) : 0;
  if (SelectedPlayer < 0 || SelectedPlayer > pool_.PlayerCount()) SelectedPlayer = 0;
  if (SelectedPlayer > 0) ConvertHittingRating(pool_.Entries[static_cast<std::size_t>(SelectedPlayer)]);
  DisplayPlayer();
}

void QVDRAFTFORM::DisplayPlayer() {
  // With nobody selected the panel is filled from this blank record, so the code below needs no
  // separate empty case. It is static because p may refer to it.
  static const PlayerRecord empty;
  const bool inPool = SelectedPlayer >= 1 && SelectedPlayer <= pool_.PlayerCount();
  if (inPool) ConvertHittingRating(pool_.Entries[static_cast<std::size_t>(SelectedPlayer)]);
  const PlayerRecord& p = inPool ? pool_.Entries[static_cast<std::size_t>(SelectedPlayer)] : empty;
  PlayerFrame.SetCaption(league::RTrim(league::TrimText(p.FirstName.str())) + " " +
                         league::RTrim(league::TrimText(p.LastName.str())) + " " + PositionText(p));

  RatingsGrid.SetRows(18);
  const int height = static_cast<int>(league::RoundHalfEven(RatingsGrid.Height() / 18 * 0.97));
  for (int r = 0; r < 18; ++r) RatingsGrid.SetRowHeight(r, height);
  RatingsGrid.Clear();
  const int labelWidth = static_cast<int>(league::RoundHalfEven(RatingsGrid.Width() * 0.65));
  RatingsGrid.SetColWidth(0, labelWidth);
  // The value column takes what the label column leaves, less 100. At the constructor's width of
  // 3240 the labels get 2106 and the values 1034.
  RatingsGrid.SetColWidth(1, static_cast<int>(RatingsGrid.Width()) - labelWidth - 100);
  // Ratings above 3 have no mark and show an empty cell; the test also keeps the index inside the
  // table.
  const std::string penaltyKill = p.PenaltyKillRating <= 3 ? kPenaltyKillMarks[p.PenaltyKillRating] : "";
  const std::pair<const char*, std::string> rows[] = {
      {"Age", Num(p.Age)},
      {"Offense", PanelTenths(p.OffenseRating)},
      {"Passing", PointsText(p.PassingRating)},
      {"Scoring-In", PointsText(p.ScoringInsideRating)},
      {"Scoring-Out", PointsText(p.ScoringOutsideRating)},
      {"Scoring-Pen", PointsText(p.PenaltyShotRating)},
      {"Skating", PointsText(p.SkatingRating)},
      {"", ""},
      {"Defense", PanelTenths(p.DefenseRating)},
      {"Takeaway", PointsText(p.TakeawayRating)},
      {"Shot Blocking", PointsText(p.ShotBlockingRating)},
      {"Hitting", PointsText(p.HittingRating)},
      {"Penalty Kill", penaltyKill},
      {"", ""},
      {"Goalie", PanelTenths(p.GoalieRating)},
      {"", ""},
      {"Sportsmanship", Num(p.SportsmanshipRating)},
      {"Durability", Num(p.DurabilityRating)},
  };
  for (int r = 0; r < 18; ++r) {
    RatingsGrid.SetTextMatrix(r, 0, rows[r].first);
    RatingsGrid.SetTextMatrix(r, 1, rows[r].second);
  }
}

// Stores the mode from the buttons, takes the team off the clock and saves. Marking the pool as
// not loaded makes the next activation read it again.
void QVDRAFTFORM::Command1_Click() {
  for (int k = 1; k <= 2; ++k)
    if (DraftOption[k].Value()) Settings().DraftMode = static_cast<league::Byte>(k);
  DraftTeam() = 0;
  PoolLoaded = "N";
  league::SaveDraftFiles();
  Hide();
}

// Saves first, because the files are read again after the order window closes and unsaved settings
// of this window would be lost. The pool is reloaded too, which also redraws the grid.
void QVDRAFTFORM::Command2_Click() {
  league::SaveDraftFiles();
  if (!DraftWindowLinks().OpenDraftOrder) ui::NoSuchWindow("QVDRAFTORDER");
  DraftWindowLinks().OpenDraftOrder();
  // A pick cancelled there is back in the pool's file.
  league::LoadDraftFiles();
  LoadAgents();
}

void QVDRAFTFORM::Command3_Click() {
  league::SaveDraftFiles();
  // Keeps the list handlers and the pool display quiet while the managers window is open. This
  // window does not reload the pool afterwards, unlike after the order window.
  DisplaySuspended = "Y";
  if (!DraftWindowLinks().OpenGeneralManagers) ui::NoSuchWindow("QVDRAFTGENERALMANAGERS");
  DraftWindowLinks().OpenGeneralManagers();
  DisplaySuspended = "N";
  league::LoadDraftFiles();
}

void QVDRAFTFORM::Command5_Click() {
  if (DraftTeam() == 0) {
    Tell("You must specify a team!");
    return;
  }
  // The suggestion is only selected and shown, not drafted; "&Draft" then takes it like a clicked
  // player. A team must be on the clock because the suggestion is made for that team.
  SuggestedPlayer = ComputerSuggestPlayer(pool_, DraftTeam());
  SelectedPlayer = SuggestedPlayer;
  DisplayPlayer();
}

void QVDRAFTFORM::Command6_Click() { DisplayAgents(); }

// Builds fixed-width text from the grid as it stands, so the report follows the current filters,
// columns and sort order.
std::vector<std::string> QVDRAFTFORM::PoolReportLines() const {
  const int cols = Grid.Cols();
  // The last two columns get a fixed width of 11, which gives the salary pair room although its
  // second column has width 0 on screen. Other columns derive their width from the grid.
  auto width = [cols](const ui::Grid& g, int c) { return c >= cols - 2 ? 11 : ReportColumnWidth(g.ColWidth(c)); };
  std::vector<std::string> lines;
  std::string head = Padded(HeaderGrid.TextMatrix(0, 1).substr(0, 13), 16);
  for (int c = 2; c < cols; ++c) {
    if (c == 2)
      head += "Pos   ";
    else
      head += LastChars(std::string(10, ' ') + HeaderGrid.TextMatrix(0, c), static_cast<std::size_t>(width(Grid, c)));
  }
  lines.push_back(head);
  for (int r = 0; r < Grid.Rows(); ++r) {
    std::string line = Padded(Grid.TextMatrix(r, 1).substr(0, 12), 16);
    for (int c = 2; c < cols; ++c) {
      const std::string text = league::Trim(Grid.TextMatrix(r, c));
      if (c == 2)
        line += (text + std::string(10, ' ')).substr(0, 6);
      else
        line += LastChars(std::string(13, ' ') + text, static_cast<std::size_t>(width(Grid, c)));
    }
    lines.push_back(line);
  }
  return lines;
}

void QVDRAFTFORM::Command7_Click() {
  league::SaveSetupRecord();
  reports::WriteReport(PoolReportLines(), "DATABASE");
  reports::StatReport();
}

void QVDRAFTFORM::Command4_Click() {
  if (SelectedPlayer == 0 || SelectedPlayer > pool_.PlayerCount()) {
    Tell("You must specify a player!");
    return;
  }
  PlayerRecord& p = pool_.Entries[static_cast<std::size_t>(SelectedPlayer)];
  SetSalaryForFreeAgent(p);
  // The view shows the spare roster slot 51 of team slot 1, filled through
  // "TEMPPLAYER".
  PlayerRecord& spare = teams::Slots().GamePlayers(1, 51);
  players::CopyThroughScratchFile(players::DraftPlayerFile, p, spare);
  SetSalaryForFreeAgent(spare);
  league::ProgramState& program = league::Program();
  // The card works on roster slot 51 through the program's own selected player, a different
  // variable from this form's SelectedPlayer. The old value is kept here and put back once the
  // card returns.
  const int selected = program.SelectedPlayer;
  program.SideSlot = 1;
  program.SelectedPlayer = 51;
  players::CardContext context;
  context.Opener = players::CardOpener::Draft;
  context.TeamSlot = 1;
  context.RosterSlot = 51;
  program.FormModeA = 1;  // no player list
  players::OpenPlayerCard(context);
  program.SelectedPlayer = selected;
  league::Program().StatSet = 1;
  league::LoadDraftFiles();
}

void QVDRAFTFORM::Command8_Click() {
  if (SelectedPlayer == 0 || SelectedPlayer > pool_.PlayerCount()) {
    Tell("You must specify a player!");
    return;
  }
  PlayerRecord& p = pool_.Entries[static_cast<std::size_t>(SelectedPlayer)];
  // The selection can be a player a team has just drafted; taking his team
  // code would leave him on its roster with none.
  if (league::IsTeamNumber(p.TeamCode)) {
    Tell("You must specify a player!");
    return;
  }
  const std::string name = league::TrimText(p.ShortName.str());
  if (ui::MsgBox("Delete " + name + "?", ui::vbYesNo + ui::vbCritical, "Draft") != ui::vbYes) return;
  if (ui::MsgBox("Please Confirm..Delete " + name + "?", ui::vbYesNo + ui::vbCritical, "Draft") != ui::vbYes) return;
  // The entry stays in pool_ with its team code cleared, so the numbers of the entries after it do
  // not shift. PlayerNumber is set to the entry number before the record is written.
  p.TeamCode = 0;
  p.PlayerNumber = static_cast<league::Integer>(SelectedPlayer);
  DisplayAgents();
  league::WritePlayerRecord(p);
}

void QVDRAFTFORM::CsvCommand_Click() {
  // The export dialog is filled with a copy of the grid, so it carries the rows as filtered and
  // sorted. Hidden columns are copied along with their zero widths.
  reports::QvCsv& dialog = reports::CsvForm();
  ui::Grid& g = dialog.Grid;
  g.Clear();
  g.SetCols(Grid.Cols());
  g.SetRows(Grid.Rows());
  for (int c = 0; c < Grid.Cols(); ++c) g.SetColWidth(c, Grid.ColWidth(c));
  // The header row is hidden in the pool grid; the export carries it.
  for (int r = 0; r < Grid.Rows(); ++r)
    for (int c = 0; c < Grid.Cols(); ++c) g.SetTextMatrix(r, c, Grid.TextMatrix(r, c));
  dialog.Show(ui::vbModal);
}

std::vector<int> PartialSeasonRecords(const DraftPool& pool) {
  // One player's season: first and last name, season year and age; a
  // same-named record of another season or age is someone else's. Every
  // record counts for the most games, but only pool entries are removed: a
  // rostered record losing its team code would stay on the roster.
  using Key = std::tuple<std::string, std::string, int, int>;
  // Two passes are needed, as the highest game count of a season is known only after every entry
  // has been seen. Records of 30, 20 and 50 games under one key give 50, so the first two are
  // partial and the third stays.
  std::map<Key, int> most;
  auto key = [](const PlayerRecord& p) { return Key{p.FirstName.str(), p.LastName.str(), p.SeasonYear, p.Age}; };
  for (int i = 1; i <= pool.PlayerCount(); ++i) {
    const PlayerRecord& p = pool.Entries[static_cast<std::size_t>(i)];
    int& m = most[key(p)];
    m = std::max(m, static_cast<int>(p.SeasonStats[1].GamesPlayed));
  }
  std::vector<int> partial;
  for (int i = 1; i <= pool.PlayerCount(); ++i) {
    const PlayerRecord& p = pool.Entries[static_cast<std::size_t>(i)];
    // The comparison is strict, so a record equal to the highest count is kept, and a player with
    // a single record is not touched.
    if (p.TeamCode == league::PlayerTeamCode::FreeAgent && p.SeasonStats[1].GamesPlayed < most[key(p)])
      partial.push_back(i);
  }
  return partial;
}

void QVDRAFTFORM::DELETEPARTIALPLAYERS_Click() {
  if (ui::MsgBox("Delete All Partail Season Player Records For Players Who Played With Multiple Teams?", ui::vbYesNo,
                 "Draft") != ui::vbYes)
    return;
  // The list is complete before the first record is changed, so clearing a team code does not
  // affect which other records are chosen.
  for (int i : PartialSeasonRecords(pool_)) {
    PlayerRecord& p = pool_.Entries[static_cast<std::size_t>(i)];
    p.TeamCode = 0;
    p.PlayerNumber = static_cast<league::Integer>(i);
    league::WritePlayerRecord(p);
  }
  DisplayAgents();
}

void QVDRAFTFORM::SetDraftEligibiltyMenu_Click() {
  ShowDraftEligibility();
  DisplayAgents();
}

void QVDRAFTFORM::TeamList_Click() {
  if (DisplaySuspended == "Y") return;
  const int index = TeamList.ListIndex();
  if (index < 0 || index >= static_cast<int>(SortedTeams.size())) return;
  const int team = SortedTeams[static_cast<std::size_t>(index)];
  // Putting the team on the clock here is what "&Computer Suggest" and a manual "&Draft" read
  // later.
  DraftTeam() = team;
  ShowTeamOnClock(team);
  // Shown before the team's load, which can take a moment.
  TeamLabel.Refresh();
  league::ProgramState& p = league::Program();
  p.SideSlot = 1;
  p.CurrentTeam = team;
  // Only a team in use is loaded into team slot 1; any other is still shown and put on the clock.
  if (league::Teams().LeagueTeams[team].InUse == 1) teams::LoadTeam(team, 1);
}

// Both choices reach the draft log's file with the next save ("&Ok", the
// pick loop, the order and managers windows).
void QVDRAFTFORM::PauseOption_Click(int index) { Settings().PauseMode = static_cast<league::Byte>(index); }

void QVDRAFTFORM::DraftOption_Click(int index) {
  ApplyModeControls(index);
  Settings().DraftMode = static_cast<league::Byte>(index);
}

void QVDRAFTFORM::DisplayList_Click() {
  if (DisplaySuspended == "Y") return;
  // ListIndex is -1 when nothing is selected; max turns that into 0, the "Basic" display, before
  // the value is narrowed to a byte.
  Settings().DisplayChoice = static_cast<league::Byte>(std::max(0, DisplayList.ListIndex()));
  league::SaveDraftFiles();
  DisplayAgents();
}

void QVDRAFTFORM::ContinueCommand_Click() {
  // Each pick the search comes to shows its team and the rounds behind it,
  // so the computer's picks go by on the labels.
  int found = 0;  // open picks come to: all but the last were computer picks made
  // ContinueDraft makes the computer's picks itself and returns when a human is on the clock, a
  // computer pick fails or the draft is complete. The callback runs for each open pick it reaches,
  // and the refreshes repaint the labels while the loop is still running.
  const DraftStop stop = ContinueDraft(pool_, [this, &found](const OpenPick& at) {
    ++found;
    if (at.Round > 1) PickLabel.SetCaption("Round:" + Num(at.Round - 1));
    ShowTeamOnClock(at.Team);
    PickLabel.Refresh();
    TeamLabel.Refresh();
  });
  // The last round searched to its end without an open pick.
  const int rounds = std::min<int>(Settings().DraftRounds, league::kMaxDraftRounds);
  // Counts finished rounds. A stop in round 3 shows "Round:2", a complete draft shows the last
  // round, and a stop in round 1 gives 0 and leaves the label alone.
  const int done = stop.Why == DraftStop::Complete ? rounds : stop.At.Round - 1;
  if (done > 0) PickLabel.SetCaption("Round:" + Num(done));
  if (stop.Why == DraftStop::Complete) {
    // The label keeps the team that made the last pick.
    if (stop.Chose) {
      // Each computer pick turns "&Draft" off.
      DraftCommand.SetEnabled(false);
      SuggestedPlayer = stop.Suggested;
      SelectedPlayer = SuggestedPlayer;
    }
    // A complete draft leaves no team, round or pick behind, so nothing from the last pick carries
    // over to a later "&Draft".
    DraftTeam() = 0;
    DraftRound = DraftPick = 0;
    Tell(stop.Message);
    DisplayAgents();
    return;
  }
  // Each computer pick made the selection its player, the last one stays.
  if (stop.Chose) {
    SuggestedPlayer = stop.Suggested;
    SelectedPlayer = SuggestedPlayer;
  }
  // DraftCommand_Click passes these three to DraftSelectedPlayer, so they must describe the pick
  // where the search stopped.
  DraftTeam() = stop.At.Team;
  DraftRound = stop.At.Round;
  DraftPick = stop.At.Pick;
  ShowTeamOnClock(stop.At.Team);
  // Players the computer took this press leave the list, so none of them
  // can be chosen again from it.
  if (found > 1) DisplayAgents();
  if (stop.Why == DraftStop::HumanOnClock) {
    DraftCommand.SetEnabled(true);
    return;
  }
  // A computer pick that cannot be made stops the draft at that pick.
  DraftCommand.SetEnabled(false);
  // The failure is recognised by its text, which is why it is compared with what PlaceMessage
  // returns instead of with a copied string.
  if (stop.Message == PlaceMessage(PlaceResult::NoPlayer, 0)) ui::Beep();
  Tell(stop.Message);
}

void QVDRAFTFORM::DraftCommand_Click() {
  const int mode = DraftOption[DraftModeRoundByRound].Value() ? DraftModeRoundByRound : DraftModeManual;
  // An empty string means the pick was made. On a refusal the selection, the grid and the pick on
  // the clock stay as they were, so the user can choose again.
  const std::string refusal = DraftSelectedPlayer(pool_, mode, DraftTeam(), SelectedPlayer, DraftRound, DraftPick);
  if (!refusal.empty()) {
    if (refusal == "No Player Selected!") ui::Beep();
    Tell(refusal);
    return;
  }
  if (mode == DraftModeRoundByRound) {
    // Turned off until the search finds the next pick; ContinueCommand_Click turns it on again
    // when a human is on the clock.
    DraftCommand.SetEnabled(false);
    ContinueCommand_Click();
  }
  DisplayAgents();
  // Cleared last, because continuing the draft may have selected the computer's latest player. The
  // panel then shows the blank record.
  SelectedPlayer = 0;
  DisplayPlayer();
}

void QVDRAFTFORM::ViewPicksList_Click() {
  if (DisplaySuspended == "Y") return;
  const int index = ViewPicksList.ListIndex();
  if (index < 0 || index >= static_cast<int>(SortedTeams.size())) return;
  // The report is built from pool_ in memory and written under the name "DRAFTLOG" before
  // StatReport is called.
  reports::WriteReport(TeamDraftReport(pool_, SortedTeams[static_cast<std::size_t>(index)]), "DRAFTLOG");
  reports::StatReport();
}

namespace {
// Holds the single instance of the window in a function-local static, so DraftWindow and
// ResetDraftWindow work on the same slot.
ui::FormSlot<QVDRAFTFORM>& Slot() {
  static ui::FormSlot<QVDRAFTFORM> slot;
  return slot;
}
}  // namespace

QVDRAFTFORM& DraftWindow() { return Slot()(); }

void ShowDraftWindow() { DraftWindow().Show(ui::vbModal); }

// Clears the shared current pick along with the window, so a newly made window does not start with
// a pick left from the old one.
void ResetDraftWindow() {
  Slot().Reset();
  CurrentDraftPick() = {};
}

}  // namespace season
