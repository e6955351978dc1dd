#include "players/windows/roster_tools/trade_windows.h"

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/roster/multiple_players.h"
#include "teams/trades/player_trade.h"
#include "teams/roster/roster_window.h"
#include "teams/trades/team_move.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace players {

namespace {
league::ProgramState& P() { return league::Program(); }
league::TeamRecord& TeamRec(int team) { return league::Teams().LeagueTeams[team]; }
std::string City(int team) { return league::Trim(TeamRec(team).City.view()); }
}  // namespace

// ---------------------------------------------------------------- one player

QVTRADEPLAYER::QVTRADEPLAYER() : Form("QVTRADEPLAYER") {
  SetCaption("Trade Players");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 5400, 5700);
  Label1.Move(240, 180, 4800, 480);
  Label1.SetWordWrap(true);
  Label1.SetFontBold(true);
  TeamList.Move(240, 720, 4800, 3900);
  TradeCommand.SetCaption("&Trade");
  TradeCommand.SetDefault(true);
  TradeCommand.Move(240, 4740, 3000, 420);
  TradeCommand.Click = [this] { TradeCommand_Click(); };
  CancelCommand.SetCaption("&Cancel");
  CancelCommand.SetCancel(true);
  CancelCommand.Move(3840, 4740, 1200, 420);
  CancelCommand.Click = [this] { Hide(); };
}

void QVTRADEPLAYER::Form_Activate() {
  const int slot = P().SelectedPlayer;
  const std::string player =
      slot >= 1 && slot <= 50 ? league::Trim(teams::SlotPlayer(1, slot).ShortName.view()) : std::string();
  // His own team is offered too; the trade refuses it.
  TeamNumbers = teams::TradeTeams();
  TeamList.Clear();
  for (int t : TeamNumbers) TeamList.AddItem(City(t));
  Label1.SetCaption("Trade " + player + " to what team?");
  SetCaption(Label1.Caption());
  TradeCommand.SetCaption("Trade " + player);
}

void QVTRADEPLAYER::TradeCommand_Click() {
  const int row = TeamList.ListIndex();
  const int chosen =
      row >= 0 && row < static_cast<int>(TeamNumbers.size()) ? TeamNumbers[static_cast<std::size_t>(row)] : 0;
  if (teams::TradePlayer(P().CurrentTeam, P().SelectedPlayer, chosen)) Hide();
}

// ---------------------------------------------------------- several players

QvMoveMultiplePlayers::QvMoveMultiplePlayers() : Form("QvMoveMultiplePlayers") {
  SetCaption("Delete\\Release Multiple Players");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 7800, 7200);
  TeamLabel.Move(240, 180, 7200, 360);
  TeamLabel.SetFontBold(true);
  TeamLabel.SetAlignment(ui::vbCenter);
  PlayerList.Move(240, 660, 3600, 5700);
  PlayerList.SetMultiSelect(2);
  DeleteCommand.SetCaption("Delete Players");
  DeleteCommand.Move(4080, 660, 3360, 420);
  DeleteCommand.Click = [this] { DeleteCommand_Click(); };
  ReleaseCommand.SetCaption("Release Players To Free Agent Pool");
  ReleaseCommand.Move(4080, 1200, 3360, 420);
  ReleaseCommand.Click = [this] { ReleaseCommand_Click(); };
  TeamList.Move(4080, 1980, 3360, 315);
  TradeCommand.SetCaption("Trade Players");
  TradeCommand.Move(4080, 2400, 3360, 420);
  TradeCommand.Click = [this] { TradeCommand_Click(); };
  TeamList.SetStyle(2);
  TeamList.Click = [this] {
    const int index = TeamList.ListIndex();
    TradeTeam =
        index >= 0 && index < static_cast<int>(TradeTeams.size()) ? TradeTeams[static_cast<std::size_t>(index)] : 0;
  };
  ExitCommand.SetCaption("Exit");
  ExitCommand.SetCancel(true);
  ExitCommand.Move(4080, 5940, 3360, 420);
  ExitCommand.Click = [this] { Hide(); };
}

void QvMoveMultiplePlayers::Form_Activate() {
  teams::QVROSTER& roster = teams::RosterWindow();
  TeamLabel.SetCaption("  " + roster.TeamLabel.Caption() + "  ");
  TeamLabel.SetBackColor(roster.Shape1.FillColor());
  TeamLabel.SetForeColor(roster.TeamLabel.ForeColor());
  DisplayPlayers();
  TeamList.Clear();
  TeamList.AddItem("Select A Trade Team");
  TradeTeams = {0};
  TradeTeam = 0;
  for (int t : teams::TradeTeams()) {
    TradeTeams.push_back(t);
    const league::TeamRecord& r = TeamRec(t);
    const std::string group = league::Trim(league::Rules().GroupNames[league::TeamBlockOf(t)].view());
    TeamList.AddItem(r.Kind.str() == "C" && group.size() > 1 ? City(t) + " - " + group : City(t));
  }
  TeamList.SetListIndex(0);
}

void QvMoveMultiplePlayers::DisplayPlayers() {
  PlayerList.Clear();
  PlayerSlots.clear();
  const teams::QVROSTER& roster = teams::RosterWindow();
  const int side = P().SideSlot, team = P().CurrentTeam;
  std::vector<int> order;
  for (int i = 1; i <= roster.FormModeA && i < static_cast<int>(roster.RosterSlotTable.size()); ++i)
    order.push_back(roster.RosterSlotTable[static_cast<std::size_t>(i)]);
  for (int slot : order) {
    if (slot < 1 || slot > 50) continue;
    const league::PlayerRecord& p = teams::SlotPlayer(side, slot);
    if (p.TeamCode != team) continue;
    PlayerSlots.push_back(slot);
    PlayerList.AddItem(league::Trim(p.FirstName.view()) + " " + league::Trim(p.LastName.view()));
  }
}

std::vector<int> QvMoveMultiplePlayers::Selection() const {
  std::vector<int> slots;
  for (int i = 0; i < PlayerList.ListCount(); ++i)
    if (PlayerList.Selected(i)) slots.push_back(PlayerSlots[static_cast<std::size_t>(i)]);
  return slots;
}

void QvMoveMultiplePlayers::DeleteCommand_Click() {
  if (PlayerList.ListCount() == 0) return;
  if (teams::DeleteMultiplePlayers(Selection())) Hide();
}

void QvMoveMultiplePlayers::ReleaseCommand_Click() {
  if (PlayerList.ListCount() == 0) return;
  if (teams::ReleaseMultiplePlayers(Selection())) Hide();
}

// The chosen players go one by one, each through the single-player trade
// and its questions; a refusal keeps the rest on the team.
void QvMoveMultiplePlayers::TradeCommand_Click() {
  if (TradeTeam == 0) {
    const char* none = "You must select a team to trade these player(s) to!";
    ui::MsgBox(none, ui::vbOKOnly, none);
    return;
  }
  if (PlayerList.ListCount() == 0) return;
  const std::vector<int> slots = Selection();
  if (slots.empty()) {
    const char* none = "No Players Selected!";
    ui::MsgBox(none, ui::vbOKOnly, none);
    return;
  }
  const int team = P().CurrentTeam;
  bool traded = false;
  for (int slot : slots) {
    if (!teams::TradePlayer(team, slot, TradeTeam)) break;
    traded = true;
  }
  P().CurrentTeam = team;
  P().SideSlot = 1;
  if (traded) Hide();
}

// ------------------------------------------------------------------- team

QVMOVETEAM::QVMOVETEAM() : Form("QVMOVETEAM") {
  SetCaption("Move Team");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 5400, 7200);
  Frame1.Move(240, 120, 4800, 5880);
  List1.Move(120, 300, 4560, 4920);
  List1.DblClick = [this] { List1_DblClick(); };
  Label1.SetCaption("Double-click a blank location for the team.");
  Label1.Move(120, 5340, 4560, 300);
  Command1.SetCaption("&Cancel");
  Command1.SetCancel(true);
  Command1.Move(3840, 6180, 1200, 420);
  Command1.Click = [this] { Hide(); };
}

void QVMOVETEAM::Form_Activate() {
  Frame1.SetCaption("Move " + City(P().CurrentTeam) + " to where?");
  List1.Clear();
  for (int n = 1; n <= league::MaxTeams; ++n) List1.AddItem(teams::MoveListLine(n));
}

void QVMOVETEAM::List1_DblClick() {
  if (List1.ListIndex() < 0) return;
  if (teams::MoveTeam(P().CurrentTeam, List1.ListIndex() + 1)) Hide();
}

}  // namespace players
