/*
 * Edits, team by team, who makes a team's draft picks and how a computer manager weighs its
 * choice. A team's row in the draft log's GmSettings holds the kind of manager in cell 0 and the
 * three preferences in cells 1 to 3. A click in the list turns a row into a team number through
 * SortedTeams, and DisplayTeam copies that team's cells into the controls. The control handlers
 * store each change straight into the log in memory, and Ok saves it.
 */
#include "season/draft/draft_managers_window.h"

#include <string>

#include "league/draft_file.h"
#include "league/record.h"
#include "league/team_file.h"
#include "season/draft/draft.h"
#include "season/team_lists.h"
#include "ui/window_looks.h"

namespace season {

namespace {
league::DraftLogRecord& DraftLog() { return league::Drafts().DraftSettings[1]; }
}  // namespace

QVDRAFTGENERALMANAGERS::QVDRAFTGENERALMANAGERS() : Form("QVDRAFTGENERALMANAGERS") {
  SetCaption("Vantor Zareze General Managers");
  SetBorderStyle(ui::vbFixedSingle);
  Move(0, 0, 9000, 6300);
  Frame1.SetCaption("General Managers");
  Frame1.Move(120, 120, 3600, 5160);
  TeamList.Move(120, 300, 3360, 4740);
  TeamList.Click = [this] { TeamList_Click(); };
  TeamLabel.Move(3960, 180, 4800, 420);
  TeamLabel.SetAlignment(ui::vbCenter);
  TeamLabel.SetFontBold(true);
  Frame2.SetCaption("General Manager");
  Frame2.Move(3960, 720, 4800, 1080);
  const char* kinds[] = {"Human", "Computer"};
  for (int i = 1; i <= 2; ++i) {
    ui::OptionButton& o = GMOption.Add(i);
    o.SetCaption(kinds[i - 1]);
    o.Move(240 + (i - 1) * 2200, 420, 1900, 315);
  }
  GMOption.On(&ui::OptionButton::Click, [this](int index) { GMOption_Click(index); });
  Frame3.SetCaption("Preferences");
  Frame3.Move(3960, 1920, 4800, 2640);
  NormalLabel.SetCaption("Normal");
  NormalLabel.Move(1440, 300, 1200, 255);
  HighLabel.SetCaption("High Priority");
  HighLabel.SetAlignment(ui::vbRightJustify);
  HighLabel.Move(3240, 300, 1440, 255);
  const char* preferences[] = {"Offense", "Defense", "Goaltending"};
  for (int k = 1; k <= 3; ++k) {
    ui::Label& l = PreferenceLabel.Add(k);
    l.SetCaption(preferences[k - 1]);
    l.Move(120, 660 + (k - 1) * 600, 1260, 255);
    ui::ScrollBar& s = Scroll.Add(k);
    s.SetMin(0);
    s.SetMax(10);
    s.SetLargeChange(1);
    s.Move(1440, 620 + (k - 1) * 600, 3240, 285);
  }
  Scroll.On(&ui::ScrollBar::Change, [this](int index) { Scroll_Change(index); });
  Command1.SetCaption("&Ok");
  Command1.Move(7560, 4800, 1200, 480);
  Command1.Click = [this] { Command1_Click(); };
  TOOLSMENU.SetCaption("&Tools");
  ALLCOMPUTERGM.SetCaption("All &Computer General Managers");
  ALLCOMPUTERGM.Click = [this] { ALLCOMPUTERGM_Click(); };
  ALLHUMANGM.SetCaption("All &Human General Managers");
  ALLHUMANGM.Click = [this] { ALLHUMANGM_Click(); };
}

void QVDRAFTGENERALMANAGERS::Form_Load() { ui::TakeBackground(*this); }

void QVDRAFTGENERALMANAGERS::Form_Activate() {
  league::LoadDraftFiles();
  SortedTeams = SortedTeamsByName();
  // The list is about to be rebuilt, so the team chosen from the old one is dropped first.
  CurrentTeam = 0;
  TeamList.Clear();
  for (int t : SortedTeams) TeamList.AddItem(league::RTrim(league::Teams().LeagueTeams[t].City.view()));
  if (TeamList.ListCount() > 0) TeamList.SetListIndex(0);
}

void QVDRAFTGENERALMANAGERS::DisplayTeam() {
  const int t = CurrentTeam;
  if (!league::IsTeamNumber(t)) return;
  // Setting a control can run its handler, which would write into the log while the team is only
  // half shown; the flag must stay up until the last control is set.
  displaying_ = true;
  const league::TeamRecord& team = league::Teams().LeagueTeams[t];
  const std::string name = league::RTrim(team.City.view());
  // Any stored kind other than ManagerComputer shows as Human, option 1.
  const int kind = DraftLog().GmSettings(t, 0) == ManagerComputer ? 2 : 1;
  GMOption[kind].SetValue(true);
  Frame2.SetCaption(name + " General Manager");
  Frame3.SetCaption(name + " Preferences");
  TeamLabel.SetCaption(name);
  TeamLabel.SetForeColor(team.HomeForeColor);
  TeamLabel.SetBackColor(team.HomeBackColor);
  for (int k = 1; k <= 3; ++k) {
    const int v = DraftLog().GmSettings(t, k);
    // The bar ends at 10, so a stored 14 shows as 10; the log keeps 14 until the bar is moved.
    Scroll[k].SetValue(v > 10 ? 10 : v);
  }
  displaying_ = false;
}

void QVDRAFTGENERALMANAGERS::TeamList_Click() {
  const int row = TeamList.ListIndex();
  if (row < 0 || row >= static_cast<int>(SortedTeams.size())) return;
  CurrentTeam = SortedTeams[static_cast<std::size_t>(row)];
  DisplayTeam();
}

void QVDRAFTGENERALMANAGERS::GMOption_Click(int index) {
  if (displaying_ || !league::IsTeamNumber(CurrentTeam)) return;
  // Options count from 1 and the stored kinds from 0: option 2, Computer, is stored as 1.
  DraftLog().GmSettings(CurrentTeam, 0) = static_cast<league::Byte>(index - 1);
  DisplayTeam();
}

void QVDRAFTGENERALMANAGERS::Scroll_Change(int index) {
  if (displaying_ || !league::IsTeamNumber(CurrentTeam)) return;
  DraftLog().GmSettings(CurrentTeam, index) = static_cast<league::Byte>(Scroll[index].Value());
}

// Changes cell 0 alone, so the preferences of the listed teams survive the switch; DisplayTeam
// then brings the option buttons in line.
void QVDRAFTGENERALMANAGERS::ALLCOMPUTERGM_Click() {
  for (int t : SortedTeams) DraftLog().GmSettings(t, 0) = ManagerComputer;
  DisplayTeam();
}

void QVDRAFTGENERALMANAGERS::ALLHUMANGM_Click() {
  for (int t : SortedTeams) DraftLog().GmSettings(t, 0) = ManagerHuman;
  DisplayTeam();
}

void QVDRAFTGENERALMANAGERS::Command1_Click() {
  league::SaveDraftFiles();
  Hide();
}

// The window is a local object, so it is shown modally: Show has to return before it is destroyed.
void ShowDraftGeneralManagers() {
  QVDRAFTGENERALMANAGERS window;
  window.Show(ui::vbModal);
}

}  // namespace season
