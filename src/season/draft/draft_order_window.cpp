/*
 * Lays the draft register out as a grid, one column a round and one row a pick, and edits which
 * team holds each pick. Choosing a team sets TeamToEnter, and a click on an open cell enters that
 * team there, while a click on a made pick offers to cancel it. The register and the draft log are
 * shared records in memory, so DisplayGrid redraws the grid from them after the picks or the
 * number of rounds change. The clicked cell also goes into CurrentDraftPick, which the draft
 * window shares. Ok saves the draft files.
 */
#include "season/draft/draft_order_window.h"

#include <algorithm>
#include <string>

#include "league/draft_file.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"
#include "season/draft/draft.h"
#include "season/team_lists.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace season {

namespace {

league::DraftLogRecord& DraftLog() { return league::Drafts().DraftSettings[1]; }
league::DraftRegisterRecord& OrderGrid() { return league::Drafts().DraftGrid[1]; }
std::string TeamName(int team) {
  return league::IsTeamNumber(team) ? league::RTrim(league::Teams().LeagueTeams[team].City.view()) : std::string();
}
std::string Numbered(const char* word, int n) { return std::string(word) + " " + std::to_string(n); }
// Bounds the stored byte by the register's size, since the loops here index the register by round.
int Rounds() { return std::min<int>(DraftLog().DraftRounds, league::kMaxDraftRounds); }
bool Ask(const std::string& question, const std::string& title = "") {
  return ui::MsgBox(question, ui::vbYesNo, title.empty() ? question : title) == ui::vbYes;
}

}  // namespace

QVDRAFTORDER::QVDRAFTORDER() : Form("QVDRAFTORDER") {
  SetCaption("Vantor Zareze Draft Order");
  SetBorderStyle(ui::vbFixedSingle);
  Move(0, 0, 11400, 7800);
  Grid.Move(120, 120, 7800, 6600);
  Grid.SetFixedRows(1);
  Grid.SetFixedCols(1);
  Grid.Click = [this] { Grid_Click(); };
  Label3.SetCaption("Teams");
  Label3.Move(8160, 120, 3000, 255);
  TeamList.SetStyle(2);
  TeamList.Move(8160, 400, 3000, 315);
  TeamList.Click = [this] { TeamList_Click(); };
  Label1.SetCaption("Rounds");
  Label1.Move(8160, 900, 1400, 255);
  RoundsList.SetStyle(2);
  RoundsList.Move(8160, 1180, 1400, 315);
  RoundsList.Click = [this] { RoundsList_Click(); };
  Frame1.SetCaption("Draft Style");
  Frame1.Move(8160, 1700, 3000, 1080);
  const char* styles[] = {"Loop", "Standard"};
  for (int i = 1; i <= 2; ++i) {
    ui::OptionButton& o = DraftStyle.Add(i);
    o.SetCaption(styles[i - 1]);
    o.Move(240, 300 + (i - 1) * 330, 2400, 285);
  }
  DraftStyle.On(&ui::OptionButton::Click, [this](int index) { DraftStyle_Click(index); });
  Label4.SetCaption("To enter a team in a pick slot, select the team and click on a grid location.");
  Label4.SetWordWrap(true);
  Label4.Move(8160, 3000, 3000, 900);
  Label2.SetCaption("* Pick already made.");
  Label2.Move(8160, 4000, 3000, 255);
  Command1.SetCaption("&Ok");
  Command1.Move(8160, 6240, 3000, 480);
  Command1.Click = [this] { Command1_Click(); };
  DRAFTORDERTOOLS.SetCaption("&Tools");
  CLEARDRAFTGRID.SetCaption("&Clear Draft Grid");
  CLEARDRAFTGRID.Click = [this] { CLEARDRAFTGRID_Click(); };
  RANDOMDRAFTORDER.SetCaption("&Random Draft Order");
  RANDOMDRAFTORDER.Click = [this] { RANDOMDRAFTORDER_Click(); };
}

void QVDRAFTORDER::Form_Load() {
  ui::TakeBackground(*this);
  Grid.SetBackColorFixed(ui::MainWindowLooks().LabelBackColor);
  Grid.SetForeColorFixed(ui::MainWindowLooks().LabelForeColor);
}

void QVDRAFTORDER::Form_Activate() {
  league::LoadDraftFiles();
  SortedTeams = SortedTeamsByName();
  TeamToEnter = 0;
  TeamList.Clear();
  for (int t : SortedTeams) TeamList.AddItem(TeamName(t));
  RoundsList.Clear();
  for (int r = 1; r <= league::kMaxDraftRounds; ++r) RoundsList.AddItem(std::to_string(r));
  if (DraftLog().DraftRounds >= 1 && DraftLog().DraftRounds <= league::kMaxDraftRounds)
    RoundsList.SetListIndex(DraftLog().DraftRounds - 1);
  const int style = DraftLog().DraftStyle;
  // A stored style other than 1 or 2 has no button, so neither is selected here.
  if (style == OrderStyleLoop || style == OrderStyleStandard) DraftStyle[style].SetValue(true);
  DisplayGrid();
}

void QVDRAFTORDER::DisplayGrid() {
  const league::DraftRegisterRecord& reg = OrderGrid();
  const int rounds = Rounds();
  Grid.Clear();
  // The extra row and column hold the headings, so grid row and column numbers equal pick and
  // round: 12 teams and 5 rounds make 13 rows by 6 columns.
  Grid.SetRows(TeamCount() + 1);
  Grid.SetCols(rounds + 1);
  Grid.SetColWidth(0, 700);
  for (int r = 1; r <= TeamCount(); ++r) Grid.SetTextMatrix(r, 0, Numbered("Pick", r));
  for (int c = 1; c <= rounds; ++c) {
    Grid.SetTextMatrix(0, c, Numbered("Round", c));
    Grid.SetColWidth(c, 2300);
  }
  // Rows past 255 keep their heading but stay empty, as a round of the register has 255 picks.
  for (int c = 1; c <= rounds; ++c)
    for (int r = 1; r <= std::min(TeamCount(), MaxRoundPicks); ++r) {
      const int team = reg.PickTeam(c, r);
      const int player = reg.PickPlayer(c, r);
      std::string cell = TeamName(team);
      if (player > 0 && league::IsPlayerNumber(player)) {
        const league::PlayerRecord p = league::ReadPlayerRecord(player);
        const std::string abbrev =
            league::IsTeamNumber(team) ? league::Trim(league::Teams().LeagueTeams[team].Abbrev.view()) : "";
        // Every position but "F" follows a blank; no position leaves "()".
        const std::string positions = PositionText(p);
        // For team ABC, a player at centre and defence reads "ABC - Name( C D)", one at all three
        // forward positions and defence "ABC - Name(F D)".
        const bool blank = !positions.empty() && positions.rfind('F', 0) != 0;
        cell = abbrev + " - " + league::RTrim(p.ShortName.view()) + (blank ? "( " : "(") + positions + ")";
      }
      Grid.SetTextMatrix(r, c, cell);
    }
}

void QVDRAFTORDER::TeamList_Click() {
  const int row = TeamList.ListIndex();
  TeamToEnter = row >= 0 && row < TeamCount() ? SortedTeams[static_cast<std::size_t>(row)] : 0;
}

void QVDRAFTORDER::RoundsList_Click() {
  if (RoundsList.ListIndex() < 0) return;
  // List rows count from 0, so row 0 is stored as 1 round. The grid is redrawn because its columns
  // follow this number.
  DraftLog().DraftRounds = static_cast<league::Byte>(RoundsList.ListIndex() + 1);
  DisplayGrid();
}

// The buttons are numbered like OrderStyleLoop and OrderStyleStandard, so the index is stored
// unchanged; picks already entered stay as they are.
void QVDRAFTORDER::DraftStyle_Click(int index) { DraftLog().DraftStyle = static_cast<league::Byte>(index); }

void QVDRAFTORDER::Grid_Click() {
  // The cell clicked: a heading click selects a whole column or row.
  const int r = Grid.MouseRow();
  const int c = Grid.MouseCol();
  // These are the limits within which DisplayGrid fills cells, so a click on a heading or on a row
  // past 255 changes nothing.
  if (r < 1 || c < 1 || r > std::min(TeamCount(), MaxRoundPicks) || c > Rounds()) return;
  CurrentDraftPick().Round = c;
  CurrentDraftPick().Pick = r;
  const int player = OrderGrid().PickPlayer(c, r);
  if (player > 0) {
    league::ProgramState& p = league::Program();
    // Set before the question, so the player stays the program's selected one even when the answer
    // is No.
    p.SelectedPlayer = player;
    const std::string name =
        league::IsPlayerNumber(player) ? league::RTrim(league::ReadPlayerRecord(player).ShortName.view()) : "";
    if (!Ask("Cancel This Selection?", name + " was selected here!")) return;
    DraftPool none;  // the pick reads and writes the records itself
    const std::string refusal = CancelPick(none, c, r);
    p.SideSlot = 1;
    if (!refusal.empty()) ui::MsgBox(refusal, ui::vbOKOnly + ui::vbExclamation, refusal);
    DisplayGrid();
    return;
  }
  if (TeamToEnter == 0) {
    ui::MsgBox("You must select a team to enter.");
    return;
  }
  // A refused team, such as one above 255, ends here, before the offer to repeat it in later
  // rounds.
  const std::string refusal = EnterOrderTeam(TeamToEnter, c, r);
  if (!refusal.empty()) {
    ui::MsgBox(refusal, ui::vbOKOnly + ui::vbExclamation, "Draft Order");
    return;
  }
  // In Loop style with 12 teams, pick 3 repeats as pick 10 (12 + 1 - 3) in even rounds and as pick
  // 3 in odd ones; Standard keeps pick 3 throughout.
  if (c == 1 && Ask("Fill this selection for every round?"))
    FillOrderEveryRound(TeamToEnter, r, Rounds(), DraftLog().DraftStyle, TeamCount());
  DisplayGrid();
}

void QVDRAFTORDER::CLEARDRAFTGRID_Click() {
  if (!Ask("Clear all undrafted positions?")) return;
  league::DraftRegisterRecord& reg = OrderGrid();
  for (int c = 1; c <= Rounds(); ++c)
    for (int r = 1; r <= std::min(TeamCount(), MaxRoundPicks); ++r)
      if (reg.PickPlayer(c, r) == 0) reg.PickTeam(c, r) = 0;
  // Clearing is saved at once instead of waiting for Ok, and with it whatever else was changed in
  // the draft records.
  league::SaveDraftFiles();
  league::LoadDraftFiles();
  DisplayGrid();
}

void QVDRAFTORDER::RANDOMDRAFTORDER_Click() {
  const league::DraftRegisterRecord& reg = OrderGrid();
  // One made pick is enough to refuse, since a new order could give that pick to another team.
  for (int c = 1; c <= Rounds(); ++c)
    for (int r = 1; r <= std::min(TeamCount(), MaxRoundPicks); ++r)
      if (reg.PickPlayer(c, r) != 0) {
        ui::MsgBox("The draft has already begun!");
        return;
      }
  if (!Ask("Create random draft order?")) return;
  const std::string leftOut = RandomDraftOrder(SortedTeams, DraftLog().DraftStyle);
  // The team drawn last, for the last pick of round 1, is the one a click
  // on a cell now enters.
  const int drawn = std::min<int>(
      static_cast<int>(std::count_if(SortedTeams.begin(), SortedTeams.end(), [](int t) { return t <= MaxOrderTeam; })),
      MaxRoundPicks);
  // With 30 teams, 2 of them above 255, 28 are drawn, so the team is read from round 1, pick 28;
  // with none drawn both values stay as they were.
  if (drawn > 0) {
    TeamToEnter = OrderGrid().PickTeam(1, drawn);
    CurrentDraftPick().Pick = drawn;
  }
  DisplayGrid();
  if (!leftOut.empty()) ui::MsgBox(leftOut, ui::vbOKOnly + ui::vbInformation, "Random Draft Order");
}

void QVDRAFTORDER::Command1_Click() {
  league::SaveDraftFiles();
  Hide();
}

void ShowDraftOrder() {
  QVDRAFTORDER window;
  window.Show(ui::vbModal);
}

}  // namespace season
