/*
 * Shows the league's team slots page by page and runs the team commands on the selected one. A
 * click in a grid turns page, column and row into a slot number and stores it in the program state
 * as CurrentTeam; the commands read the selection from there, not from the grids. The window edits
 * the shared team and rules tables directly, while the windows it opens may rewrite the files, so
 * creating and importing reload the tables and redraw the list afterwards. Typed league and
 * division names go into the rules table at once and are saved before an import and on exit.
 */
#include "leaguesetup/team_org.h"


#include "league/league_lock.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/setup_links.h"
#include "leaguesetup/zero_stats.h"
#include "season/schedule/schedule_order.h"
#include "teams/roster/roster_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace leaguesetup {

namespace {

constexpr int kSlotsPerDivision = 12;
constexpr int kDivisionsPerPage = 6;
// 12 slots by 6 divisions make 72 slots a page, so four pages cover slots 1 to 288.
constexpr int kSlotsPerPage = kSlotsPerDivision * kDivisionsPerPage;
constexpr const char* kBannerPicture = "Organize Banner.bmp";

// The City field serves as the team's name in the list and the messages. The index is not checked
// here, so callers pass a valid slot number.
std::string TeamName(int team) { return league::Teams().LeagueTeams[team].City.str(); }

}  // namespace

// Slots count from 1, so 1 is taken off before dividing. Slot 100: 99 / 12 + 1 is division 9, 99 %
// 12 is row 3, 8 / 6 + 1 is page 2 and 8 % 6 + 1 is column 3.
SlotPlace PlaceOfSlot(int team) {
  const int division = (team - 1) / kSlotsPerDivision + 1;
  return {division, (team - 1) % kSlotsPerDivision, (division - 1) / kDivisionsPerPage + 1,
          (division - 1) % kDivisionsPerPage + 1};
}

// The inverse of PlaceOfSlot: page and column count from 1, the row from 0. Page 2, column 3, row
// 3 gives 72 + 24 + 3 + 1 = 100; the last cell, page 4, column 6, row 11, gives 288.
int SlotAt(int page, int column, int row) {
  return (page - 1) * kSlotsPerPage + (column - 1) * kSlotsPerDivision + row + 1;
}

// A name of 13 characters or fewer comes back whole, and an empty one stays empty.
std::string ListedName(const std::string& storedName) { return storedName.substr(0, 13); }

// Reads the record without a range check; the delete and move commands test the slot number before
// they call it.
bool TeamHasPlayed(int team) {
  const league::TeamRecord& t = league::Teams().LeagueTeams[team];
  return t.Wins + t.Losses + t.Ties + t.OvertimeLosses > 0;
}

QVTEAMORG::QVTEAMORG() : Form("QVTEAMORG") {
  SetCaption("Organize Teams");
  SetBorderStyle(ui::vbFixedSingle);
  Move(0, 0, 15360, 8220);
  // The banner above the league name; its width follows its height at activation.
  Image2.Move(6000, 60, 3360, 720);
  Image2.SetStretch(true);
  SSTab1.Move(120, 1380, 15000, 5040);
  const char* pages[] = {"Divisions 1-6", "Divisions 7-12", "Divisions 13-18", "Divisions 19-24"};
  for (int c = 0; c < 4; ++c) SSTab1.SetTabCaption(c, pages[c]);
  // The handler needs no page argument, because BuildTeamList reads the selected tab itself.
  SSTab1.Click = [this] { BuildTeamList(); };
  // The index k runs from 1 so that it matches the column number SlotAt expects. Columns start
  // 2460 apart and are 2340 wide, which leaves a gap of 120.
  for (int k = 1; k <= kDivisionsPerPage; ++k) {
    ui::TextBox& name = DIVLABEL.Add(k);
    name.Move(240 + (k - 1) * 2460, 1800, 2340, 315);
    name.SetFontName("Arial");
    name.SetFontBold(true);
    // Captures k by value, since the loop variable is gone when the event comes. Division 3 on
    // page 2 writes name (2 - 1) * 6 + 3 = 9.
    name.Change = [this, k] {
      // The shown page's division k takes the typed name.
      league::Rules().GroupNames[(shownPage_ - 1) * kDivisionsPerPage + k] = league::RTrim(DIVLABEL[k].Text());
    };
    ui::Grid& grid = TeamList.Add(k);
    grid.SetRows(kSlotsPerDivision);
    grid.SetCols(1);
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.Move(240 + (k - 1) * 2460, 2160, 2340, 4140);
    grid.Click = [this, k] { TeamList_Click(k); };
    grid.DblClick = [this, k] { TeamList_DblClick(k); };
  }
  // Set before the Change handler is attached below, so this starting text cannot overwrite the
  // league's name in the rules.
  Text1.SetText("League");
  Text1.Move(3600, 840, 8160, 435);
  Text1.SetFontName("Arial");
  Text1.SetFontSize(14);
  Text1.SetFontBold(true);
  Text1.SetAlignment(ui::vbCenter);
  Text1.Change = [this] { league::Rules().LeagueName = league::RTrim(Text1.Text()); };
  Label1.SetCaption("Double-click team to enter roster.");
  Label1.Move(240, 6540, 6000, 255);
  struct Command {
    ui::CommandButton& button;
    const char* caption;
    void (QVTEAMORG::*handler)();
  };
  // The order of the rows is the order of the buttons from left to right.
  const Command commands[] = {
      {CreateCommand, "&Create Team", &QVTEAMORG::CreateCommand_Click},
      {Command1, "&Import Team", &QVTEAMORG::Command1_Click},
      {EraseCommand, "&Delete Team", &QVTEAMORG::EraseCommand_Click},
      {MoveCommand, "Mo&ve Team", &QVTEAMORG::MoveCommand_Click},
      {ModifyCommand, "&Modify Team", &QVTEAMORG::ModifyCommand_Click},
      {RosterCommand, "&Roster", &QVTEAMORG::RosterCommand_Click},
      {FreeAgentsCommand, "Free Agents", &QVTEAMORG::FreeAgentsCommand_Click},
      {Command6, "E&xit", &QVTEAMORG::Command6_Click},
  };
  // Eight buttons in steps of 1860 put the last one at 240 + 7 * 1860 = 13260; it ends at 15000,
  // inside the form's width of 15360.
  double left = 240;
  for (const Command& c : commands) {
    c.button.SetCaption(c.caption);
    c.button.SetFontName("Arial");
    c.button.Move(left, 6960, 1740, 495);
    // The member pointer is copied into the handler, because the table lives only as long as the
    // constructor.
    c.button.Click = [this, h = c.handler] { (this->*h)(); };
    left += 1860;
  }
}

void QVTEAMORG::Form_Load() {
  SetPicture(Links().LeaderPicture);
  try {
    Image2.SetPicture(ui::LoadPicture(league::ProgramFile(kBannerPicture).string()));
  } catch (const std::exception&) {
    // No banner: the window shows without it.
  }
  ui::FitToScreenHeight(*this, 0.85);
}

void QVTEAMORG::Form_Activate() {
  Text1.SetBackColor(Links().CurrentLabelBackColor);
  // Keeps the picture's proportions of 3567 to 1087: a height of 720 gives a width of about 2363.
  // The width must be set before the next line centres the banner with it.
  Image2.SetWidth(Image2.Height() * 3567 / 1087);
  Image2.SetLeft(Width() / 2 - Image2.Width() / 2);
  // The roster opens from here on its first page of lines.
  teams::RosterWindow().Linestab.SetTab(0);
  ColumnLayout();
  Text1.SetText(league::RTrim(league::Rules().LeagueName.str()));
  league::Program().GameInProgress = "N";
  BuildTeamList();
}

void QVTEAMORG::ColumnLayout() {
  for (int k = 1; k <= kDivisionsPerPage; ++k) {
    ui::Grid& grid = TeamList[k];
    // The single column is a tenth wider than its grid: a grid of 2340 gets a column of 2574.
    grid.SetColWidth(0, static_cast<int>(grid.Width() * 1.1));
    DIVLABEL[k].Move(grid.Left(), DIVLABEL[1].Top(), grid.Width(), DIVLABEL[1].Height());
  }
}

void QVTEAMORG::BuildTeamList() {
  // Comes before the names are filled in, because the Change handler of a name box uses shownPage_
  // to find its division; with the old page it would write into another division.
  shownPage_ = SSTab1.Tab() + 1;
  for (int k = 1; k <= kDivisionsPerPage; ++k) {
    ui::Grid& grid = TeamList[k];
    grid.SetColAlignment(0, ui::flexAlignLeftTop);
    DIVLABEL[k].SetText(league::RTrim(league::Rules().GroupNames[(shownPage_ - 1) * kDivisionsPerPage + k].str()));
    for (int r = 0; r < kSlotsPerDivision; ++r) {
      const int t = SlotAt(shownPage_, k, r);
      // InUse decides what is shown, so a slot not in use stays blank whatever name its record
      // holds.
      grid.SetTextMatrix(r, 0, league::Teams().LeagueTeams[t].InUse == 1 ? ListedName(TeamName(t)) : "");
    }
  }
  ColumnLayout();
}

// Also selects blank slots, which creating and importing need. Page 1, column 2, row 4 stores slot
// 12 + 4 + 1 = 17.
void QVTEAMORG::TeamList_Click(int k) {
  league::ProgramState& p = league::Program();
  shownPage_ = SSTab1.Tab() + 1;
  p.CurrentTeam = SlotAt(shownPage_, k, TeamList[k].Row());
  // The range test guards the index into GameTeam; with any other SideSlot only CurrentTeam
  // changes.
  if (p.SideSlot >= 0 && p.SideSlot <= 2) p.GameTeam[static_cast<std::size_t>(p.SideSlot)] = p.CurrentTeam;
}

// Takes the team from CurrentTeam and ignores the column, so it relies on a click having stored
// the selection.
void QVTEAMORG::TeamList_DblClick(int) {
  const int team = league::Program().CurrentTeam;
  if (!league::IsTeamNumber(team)) {
    ui::Beep();
    return;
  }
  if (!SelectedInUse()) return;
  teams::OpenRoster(team, 1, teams::RosterOpener::TeamOrganisation);
  if (Visible()) Activate();
}

void QVTEAMORG::Tell(const std::string& text) {
  league::Program().MessageText = text;
  ui::MsgBox(text, ui::vbOKOnly, text);
}

// The number is tested before it indexes the table. No selection and an occupied slot both end in
// the same message.
bool QVTEAMORG::SelectedBlank() {
  const int team = league::Program().CurrentTeam;
  if (league::IsTeamNumber(team) && league::Teams().LeagueTeams[team].InUse != 1) return true;
  Tell("You must select a blank location!");
  return false;
}

// The counterpart of SelectedBlank for commands that need an existing team; it refuses an invalid
// number and a blank slot alike.
bool QVTEAMORG::SelectedInUse() {
  const int team = league::Program().CurrentTeam;
  if (league::IsTeamNumber(team) && league::Teams().LeagueTeams[team].InUse == 1) return true;
  Tell("You must select a team to work with!");
  return false;
}

void QVTEAMORG::CreateCommand_Click() {
  if (!SelectedBlank()) return;
  league::ProgramState& p = league::Program();
  league::TeamRecord& t = league::Teams().LeagueTeams[p.CurrentTeam];
  // Only these two defaults are set here. InUse is left alone, so the slot counts as taken only if
  // the teams file says so after the reload.
  t.LogoFile = "DEFAULT.BMP";
  t.SeasonYear = 2011;
  OpenLinkedWindow("QVMODIFYTEAM");
  // The editor's Ok wrote the teams file; without it the defaults vanish.
  league::LoadTeams();
  BuildTeamList();
}

void QVTEAMORG::Command1_Click() {
  if (!SelectedBlank()) return;
  league::ProgramState& p = league::Program();
  // Names typed in this window may exist only in memory. They are saved first, because LoadRules
  // below replaces the table with what the file holds.
  league::SaveRules();
  p.ImportTargetTeam = p.CurrentTeam;
  // The import counts the records of the players file itself when it
  // appends the team's players after them.
  OpenLinkedWindow("QVIMPORTTEAM");
  league::LoadRules();
  league::LoadTeams();
  BuildTeamList();
}

void QVTEAMORG::EraseCommand_Click() {
  league::ProgramState& p = league::Program();
  const int team = p.CurrentTeam;
  if (!league::IsTeamNumber(team)) {
    ui::Beep();
    return;
  }
  if (league::Teams().LeagueTeams[team].InUse != 1) {
    Tell("There is not a team here!");
    return;
  }
  // Side 1 is used throughout the deletion: the loads, SlotPlayer and the final save all name it.
  p.SideSlot = 1;
  teams::LoadTeam(team, 1);
  const std::string name = TeamName(team);
  // Any result (ties and overtime losses too) ties the team to the scores
  // and box files.
  if (TeamHasPlayed(team)) {
    p.MessageText = league::Trim(name) + " has already played games and may not be deleted!";
    ui::MsgBox(p.MessageText, ui::vbOKOnly, league::Trim(name) + " may not be deleted!");
    return;
  }
  // Two questions must both be answered Yes; until then no record has been cleared or written.
  if (ui::MsgBox("Delete " + league::RTrim(name) + "?", ui::vbYesNo, "Delete " + league::RTrim(name) + "?") !=
      ui::vbYes)
    return;
  if (ui::MsgBox("Are you sure...Delete " + league::RTrim(name) + "?", ui::vbYesNo,
                 "Are you sure...Delete " + league::RTrim(name) + "?") != ui::vbYes)
    return;
  // Loaded again after the questions, so that the loop below reads this team's players on side 1.
  teams::LoadTeam(team, 1);
  league::TeamRecord& t = league::Teams().LeagueTeams[team];
  // Its players go with it: team code 0, no team (neither free agents nor
  // former players). Their records are written here: a team's save writes
  // only its own players.
  {
    // The block ends this file object's life before SaveTeam runs further down.
    league::RecordFile players(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    for (int r = 1; r <= 50; ++r) {
      const int number = t.RosterPlayers[r];
      // Empty roster places hold 0 and are skipped, as are numbers above the limit, because the
      // number is also the record's position in the file.
      if (number < 1 || number > league::MaxPlayerNumber) continue;
      league::PlayerRecord& player = teams::SlotPlayer(1, r);
      player.TeamCode = league::PlayerTeamCode::NoPlayer;
      players.Put(number, player);
    }
  }
  t.City = "";
  t.Nickname = "";
  t.Abbrev = "";
  t.CoachName = "";
  t.ArenaName = "";
  t.InUse = 0;
  // The roster numbers are cleared only now, since the loop above needed them to find the player
  // records.
  for (int r = 1; r <= 50; ++r) t.RosterPlayers[r] = 0;
  p.CurrentTeam = team;
  ZeroTeam(team);
  teams::SaveTeam(team, 1);
  league::LoadSchedule(season::ScheduleFile());
  league::ScheduleState& s = league::ScheduleTables();
  // Games count from 1. With slot 5 deleted, a game of 5 against 9 gets status "D" on either side,
  // while 7 against 9 keeps its own; no game leaves the list.
  for (int g = 1; g <= s.ScheduleCount; ++g)
    if (s.Schedule[g].Team[1] == team || s.Schedule[g].Team[2] == team) s.Schedule[g].Status = "D";
  season::UnloadSortedSchedule();
  // The save comes before the reload, which would otherwise drop cleared data not yet in the file.
  league::SaveTeams();
  league::LoadTeams();
  BuildTeamList();
}

// A blank slot is refused first, then a team with results, so the move window opens only for a
// team in use that has none.
void QVTEAMORG::MoveCommand_Click() {
  if (!SelectedInUse()) return;
  league::ProgramState& p = league::Program();
  const int team = p.CurrentTeam;
  p.SideSlot = 1;
  teams::LoadTeam(team, 1);
  if (TeamHasPlayed(team)) {
    const std::string name = league::Trim(TeamName(team));
    p.MessageText = name + " has already played games and may not be moved!";
    ui::MsgBox(p.MessageText, ui::vbOKOnly, name + " may not be moved!");
    return;
  }
  // The move window moves CurrentTeam, the team picked here.
  OpenLinkedWindow("QVMOVETEAM");
}

// The team is loaded on side 1 before the editor opens and saved from there after it closes,
// however it was closed. The reload comes last, so the table follows the saved file.
void QVTEAMORG::ModifyCommand_Click() {
  if (!SelectedInUse()) return;
  league::ProgramState& p = league::Program();
  p.TeamEditorScope = "TEAM";
  p.SideSlot = 1;
  teams::LoadTeam(p.CurrentTeam, 1);
  OpenLinkedWindow("QVMODIFYTEAM");
  teams::SaveTeam(p.CurrentTeam, 1);
  league::LoadTeams();
}

// Opens the same roster as a double-click, but sets side 1 first and answers an invalid selection
// with a message instead of a beep.
void QVTEAMORG::RosterCommand_Click() {
  if (!SelectedInUse()) return;
  league::Program().SideSlot = 1;
  teams::OpenRoster(league::Program().CurrentTeam, 1, teams::RosterOpener::TeamOrganisation);
  if (Visible()) Activate();
}

// Needs no selected team, so there is no check of CurrentTeam.
void QVTEAMORG::FreeAgentsCommand_Click() {
  league::Program().DraftStartTeam = 0;
  OpenLinkedWindow("QVDRAFTFORM");
}

void QVTEAMORG::Command6_Click() {
  // Without a league there is no rules file to write the names into.
  if (league::LeagueChosen()) league::SaveUnlessLookOnly([] { league::SaveRules(); });
  Hide();
}

namespace {
// Built on first use, so it does not depend on the order in which other static objects are set up.
ui::FormSlot<QVTEAMORG>& Slot() {
  static ui::FormSlot<QVTEAMORG> slot;
  return slot;
}
}  // namespace

// The first pair of brackets fetches the slot, the second asks it for the window.
QVTEAMORG& TeamOrganisationWindow() { return Slot()(); }
void ResetTeamOrganisationWindow() { Slot().Reset(); }
void ShowTeamOrganisation() { TeamOrganisationWindow().Show(ui::vbModal); }

}  // namespace leaguesetup
