/*
 * Lays out the leader board window, draws the boards of the selected tab and writes the checked
 * tabs as a text report. A draw runs SortOptionMain, which hands the tab caption, statistics set
 * and division to the list builders and leaves the results in the hidden lists; SortOptionSec then
 * runs once per category found in List3. Choices go to the setup record and are saved as they are
 * made, while holdDraws_ merges the draws requested during loading and activation. ShowLeaderBoard
 * loads the player data before the window shows, because the first draw reads it, and empties it
 * after the modal window closes.
 */
#include "reports/leaders/leader_board_window.h"

#include <algorithm>
#include <cctype>

#include "league/labels.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "reports/league_reports/league_reports.h"
#include "reports/pipeline/report_router.h"
#include "ui/form_scaling.h"

namespace reports {

namespace {

// The function-local static is built on the first call, so no window slot exists before the leader
// boards or their reset are first asked for.
ui::FormSlot<QVLEADERBOARD>& Slot() {
  static ui::FormSlot<QVLEADERBOARD> slot;
  return slot;
}

constexpr int kRowHeight = 200;
constexpr long kWhite = 0xFFFFFF;
constexpr long kBlack = 0;
constexpr int kPictureLeft = 120, kPictureTop = 480, kPictureWidth = 15000, kPictureHeight = 7700;
constexpr int kMainWidth = 5200, kSecLeft = 5500, kSecWidth = 4500;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The result has exactly width characters: shorter text gets blanks behind it, longer text is cut
// at the right, so "-----" at width 3 becomes "---".
std::string PadTo(std::string s, size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s.substr(0, width);
}

void BoardLabel(ui::Label& l, int left, int top, int width) {
  l.SetFontName("Courier New");
  l.SetFontSize(8);
  l.Move(left, top, width, kRowHeight);
  l.SetCaption("");
  l.SetBackColor(kWhite);
  l.SetForeColor(kBlack);
  l.SetVisible(true);
}

}  // namespace

// Choices 0 to 9 are the "Top 5" to "Top 50" entries of PrimaryList (choice 2 gives 15); choice
// 10, "All", gives 999.
int LeaderPrimaryCount(int choice) { return choice > 9 ? 999 : 5 * (choice + 1); }

std::vector<std::string> LeadersReportSection(const std::string& tab, const LeaderList& board,
                                              const std::vector<LeaderCategoryLines>& categories, int primaryCount,
                                              int secondaryCount) {
  std::vector<std::string> out;
  out.push_back(PadTo("     " + league::Trim(tab), 23) + board.Heading + std::string(24, ' ') + board.Heading);
  // k counts from 1; a number outside the board gives an empty text, so a board shorter than
  // primaryCount prints blank places instead of reading past its end.
  auto line = [&](long k) { return k >= 1 && k <= static_cast<long>(board.Lines.size()) ? board.Lines[k - 1] : ""; };
  // Half the count, rounded up for an odd one: 5 gives 3 rows, with ranks 1 to 3 on the left and 4
  // and 5 on the right. In row 3 the right side would be rank 6, which is past primaryCount and
  // stays blank.
  const long rows = static_cast<long>(primaryCount / 2.0 + 0.5);
  for (long i = 1; i <= rows; ++i) out.push_back(line(i) + " " + (rows + i <= primaryCount ? line(rows + i) : ""));
  out.emplace_back();
  if (secondaryCount < 1) return out;
  for (const LeaderCategoryLines& c : categories) {
    out.push_back("      " + c.Name);
    for (size_t k = 0; k < c.Lines.size() && static_cast<int>(k) < secondaryCount; ++k) out.push_back(c.Lines[k]);
    out.emplace_back();
  }
  return out;
}

QVLEADERBOARD::QVLEADERBOARD() : Form("QVLEADERBOARD") {
  SetCaption("Vantor Zareze Leader Boards");
  Move(0, 0, 15360, 10860);

  SSTab1.Move(120, 60, 9000, 360);
  // The captions are more than display text: SortOptionMain picks the board by comparing the
  // caption, so they have to match the tab names tested there.
  for (int t = 0; t < 9; ++t) SSTab1.SetTabCaption(t, LeaderTabs[t]);
  SSTab1.Click = [this] { SSTab1_Click(); };

  Label3.SetFontName("Times New Roman");
  Label3.SetFontSize(12);
  Label3.SetFontBold(true);
  Label3.Move(9300, 60, 2400, 360);
  Label4.SetFontName("Courier New");
  Label4.Move(11800, 120, 3000, 240);
  // Label4 and the three lists are never shown; they carry the heading, main lines, category lines
  // and category names from the sort routines to the drawing and report routines.
  Label4.SetVisible(false);
  for (ui::ListBox* l : {&List1, &List2, &List3}) l->SetVisible(false);

  LeaderPicture.Move(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
  LeaderPicture.SetBackColor(kWhite);
  BoardLabel(MainLeaderLabel.Add(0), 60, 60, kMainWidth);
  BoardLabel(SecLabel.Add(0), kSecLeft, 60, kSecWidth);
  // Index 36 heads the second column of category labels; Form_Load fills in 1 to 35 below label 0
  // and 37 to 71 below this one.
  BoardLabel(SecLabel.Add(36), kSecLeft + kSecWidth + 200, 60, kSecWidth);

  Frame4.SetCaption("Division");
  Frame4.Move(120, 8300, 7200, 1900);
  ConferenceList.SetStyle(2);
  ConferenceList.Move(120, 300, 3600, 315);
  ConferenceList.Click = [this] { ConferenceList_Click(); };
  LeaderZlist.SetStyle(2);
  LeaderZlist.Move(3840, 300, 3200, 315);
  LeaderZlist.Click = [this] { LeaderZlist_Click(); };
  Label7.SetCaption("Highlight Team");
  Label7.Move(120, 780, 1500, 255);
  HighlightList.SetToolTipText("Click to change highlighted team.");
  HighlightList.Move(1680, 740, 1200, 315);
  HighlightList.Click = [this] { HighlightList_Click(); };
  HighlightList.Change = [this] { HighlightList_Change(); };
  Command6.SetCaption("Refresh");
  Command6.Move(3840, 720, 1500, 420);
  Command6.Click = [this] { Command6_Click(); };
  Command2.SetCaption("E&xit ");
  Command2.Move(5460, 720, 1500, 420);
  Command2.SetCancel(true);
  Command2.Click = [this] { Command2_Click(); };

  Frame1.SetCaption("Custom Report");
  Frame1.Move(7440, 8300, 7680, 1900);
  for (int k = 1; k <= 9; ++k) {
    ui::CheckBox& c = LeaderCheck.Add(k);
    // Five boxes to a row: box 6 has column 0 and row 1, which puts it at left 120, top 560.
    c.Move(120 + ((k - 1) % 5) * 1500, 260 + ((k - 1) / 5) * 300, 1440, 285);
  }
  Command4.SetCaption("Select &All Categories");
  Command4.Move(120, 900, 2300, 400);
  Command4.Click = [this] {
    for (int k = 1; k <= 9; ++k) LeaderCheck[k].SetValue(ui::vbChecked);
  };
  Command5.SetCaption("&Clear Choices");
  Command5.Move(120, 1380, 2300, 400);
  Command5.Click = [this] {
    for (int k = 1; k <= 9; ++k) LeaderCheck[k].SetValue(ui::vbUnchecked);
  };
  Label5.SetCaption("Primary Leaders");
  Label5.Move(2540, 960, 1500, 255);
  PrimaryList.SetStyle(2);
  PrimaryList.Move(4080, 920, 1300, 315);
  PrimaryList.Click = [this] { PrimaryList_Click(); };
  Label6.SetCaption("Secondary Leaders");
  Label6.Move(2540, 1420, 1500, 255);
  SecondaryList.SetStyle(2);
  SecondaryList.Move(4080, 1380, 1300, 315);
  SecondaryList.Click = [this] { SecondaryList_Click(); };
  VIEWCommand.SetCaption("Build/View Report");
  VIEWCommand.Move(5520, 1100, 2000, 500);
  VIEWCommand.Click = [this] { VIEWCommand_Click(); };
}

void QVLEADERBOARD::Form_Load() {
  SSTab1.SetTab(0);
  // Scaling comes before the labels are loaded, because each new label is placed from the scaled
  // size and position of the one above it.
  ui::FitToScreenHeight(*this, 0.85);
  league::LoadSetupRecord();
  SetMousePointer(ui::vbHourglass);
  // The selections below run their handlers; the boards are drawn once,
  // after the last of them.
  ++holdDraws_;
  // Box k stands for tab k - 1; ViewCommandRoutine relies on the same shift when it selects the
  // tab of a checked box.
  for (int k = 1; k <= 9; ++k) LeaderCheck[k].SetCaption(SSTab1.TabCaption(k - 1));
  // The new labels take the size of the first one as the window is sized;
  // the gaps are in twips.
  for (int k = 1; k <= 35; ++k) {
    ui::Label& l = SecLabel.Load(k);
    const ui::Label& above = SecLabel[k - 1];
    // The extra gap falls before labels 6, 12, 18 and so on, where DisplayLeadersByTab puts a
    // category name: a category takes six labels, one name and five lines.
    l.Move(above.Left(), above.Top() + above.Height() + (k % 6 == 0 ? 30 : 0), l.Width(), l.Height());
    l.SetVisible(true);
  }
  ui::Label& second = SecLabel[36];
  // The head of the second column has to be moved before the loop below, which stacks labels 37 to
  // 71 from it.
  second.Move(SecLabel[0].Left() + SecLabel[0].Width() + 200, SecLabel[0].Top(), second.Width(), second.Height());
  for (int k = 37; k <= 71; ++k) {
    ui::Label& l = SecLabel.Load(k);
    const ui::Label& above = SecLabel[k - 1];
    l.Move(above.Left(), above.Top() + above.Height() + 4, l.Width(), l.Height());
    l.SetVisible(true);
  }
  for (int k = 0; k <= 71; ++k) SecLabel[k].SetCaption("");
  MainLeaderLabel[0].SetCaption("");
  for (int k = 1; k <= 50; ++k) {
    ui::Label& l = MainLeaderLabel.Load(k);
    const ui::Label& above = MainLeaderLabel[k - 1];
    l.Move(above.Left(), above.Top() + above.Height(), above.Width(), l.Height());
    l.SetVisible(true);
  }
  PrimaryList.Clear();
  SecondaryList.Clear();
  // "None" shifts this list by one against PrimaryList: "Top 10" is index 2 here and index 1
  // there. ViewCommandRoutine therefore multiplies this index by 5, while the primary index goes
  // through LeaderPrimaryCount.
  SecondaryList.AddItem("None");
  for (int n = 5; n <= 50; n += 5) {
    PrimaryList.AddItem("Top " + std::to_string(n));
    SecondaryList.AddItem("Top " + std::to_string(n));
  }
  PrimaryList.AddItem("All");
  SecondaryList.AddItem("All");

  league::SetupRecord& setup = league::Settings().ProgramSetup;
  // A reference, so the assignments below change the program-wide statistics set itself.
  int& statSet = league::Program().StatSet;
  LeaderZlist.Clear();
  LeaderZlist.AddItem("Real Statistics");
  LeaderZlist.AddItem("Replay Statistics");
  statSet = setup.LeaderStatSet;
  // Only sets 1 and 2 have an entry in LeaderZlist; another stored value would select a missing
  // entry, so it falls back to 1, the real statistics, in the program and in the setup.
  if (statSet != 1 && statSet != 2) {
    statSet = 1;
    setup.LeaderStatSet = 1;
  }
  LeaderZlist.SetListIndex(statSet - 1);
  ConferenceList.Clear();
  ConferenceList.AddItem("All Teams");
  // The list index is the division number that BuildTeamFilter expects, with 0 for "All Teams", so
  // the entries must stay in this order.
  for (int k = 1; k <= 24; ++k) ConferenceList.AddItem("Division:" + league::Rules().GroupNames[k].str());
  // A marker other than 99 means LeaderConference is not taken over: it starts at 0, "All Teams",
  // and the marker is set so that later choices are kept.
  if (setup.LeaderConferenceMarker != 99) {
    setup.LeaderConferenceMarker = 99;
    setup.LeaderConference = 0;
  }
  // A stored entry past the list would fail to select: "All Teams".
  ConferenceList.SetListIndex(setup.LeaderConference < ConferenceList.ListCount() ? setup.LeaderConference : 0);
  ReleaseDraws();
  SetMousePointer(ui::vbDefault);
}

void QVLEADERBOARD::Form_Activate() {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  league::Program().StatSet = setup.LeaderStatSet;
  ++holdDraws_;
  HighlightList.Clear();
  // This entry stands for no highlighted team; HighlightList_Change cuts it to the same "---" that
  // is set below.
  HighlightList.AddItem("-----");
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) HighlightList.AddItem(league::Teams().LeagueTeams[t].Abbrev.str());
  // Every showing starts without a highlighted team, stored as such.
  if (HighlightList.Text() == "---")
    HighlightList_Change();
  else
    HighlightList.SetText("---");
  if (setup.LeaderConference >= ConferenceList.ListCount()) setup.LeaderConference = 0;
  ConferenceList.SetListIndex(setup.LeaderConference);
  // A LeaderBoardTab of 99 asks for the first tab. The draw is requested explicitly, so it follows
  // whether or not the tab change raises a click; under the hold the two requests still give one
  // draw.
  if (league::Program().LeaderBoardTab == 99) {
    SSTab1.SetTab(0);
    league::Program().LeaderBoardTab = 0;
    RequestDraw();
  }
  ReleaseDraws();
  // LeaderCategory holds the index of SecondaryList and LeaderTab that of PrimaryList, whatever
  // the names suggest. Values past the last entry, 11 and 10, fall back to "Top 5" and "Top 15".
  // Both selections can follow ReleaseDraws because their handlers only save and request no draw.
  if (setup.LeaderCategory > 11) setup.LeaderCategory = 1;
  if (setup.LeaderTab > 10) setup.LeaderTab = 2;
  PrimaryList.SetListIndex(setup.LeaderTab);
  SecondaryList.SetListIndex(setup.LeaderCategory);
  for (int k = 1; k <= 35; ++k) SecLabel[k].SetAutoSize(true);
  for (int k = 1; k <= 50; ++k) MainLeaderLabel[k].SetAutoSize(true);
}

// Handlers call this instead of drawing directly. While a hold is open the request is only
// remembered, and several requests collapse into one.
void QVLEADERBOARD::RequestDraw() {
  if (holdDraws_ > 0)
    drawPending_ = true;
  else
    DisplayLeadersByTab();
}

// Pairs with a ++holdDraws_. Only the release that brings the count to 0 draws, and only if
// something was requested meanwhile; the flag is cleared before drawing, so the request is used up
// once.
void QVLEADERBOARD::ReleaseDraws() {
  if (holdDraws_ > 0) --holdDraws_;
  if (holdDraws_ == 0 && drawPending_) {
    drawPending_ = false;
    DisplayLeadersByTab();
  }
}

void QVLEADERBOARD::SSTab1_Click() {
  league::Program().LeaderBoardTab = SSTab1.Tab();
  RequestDraw();
}

void QVLEADERBOARD::LeaderZlist_Click() {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  int& statSet = league::Program().StatSet;
  // The list index is -1 without a selection; it is raised to 0, which makes the set 1.
  statSet = std::max(0, LeaderZlist.ListIndex()) + 1;
  setup.LeaderStatSet = static_cast<league::Byte>(statSet);
  league::SaveSetupRecord();
  // With HideRealStats at 1 the set is forced to 2, the replay statistics, and the list is
  // disabled so the user cannot switch back.
  if (league::Rules().HideRealStats == 1) {
    statSet = 2;
    LeaderZlist.SetListIndex(1);
    LeaderZlist.SetEnabled(false);
  } else {
    LeaderZlist.SetEnabled(true);
  }
  RequestDraw();
}

void QVLEADERBOARD::Command6_Click() {
  league::Program().StatSet = std::max(0, LeaderZlist.ListIndex()) + 1;
  league::Settings().ProgramSetup.LeaderStatSet = static_cast<league::Byte>(league::Program().StatSet);
  league::SaveSetupRecord();
  RequestDraw();
}

void QVLEADERBOARD::ConferenceList_Click() {
  league::Settings().ProgramSetup.LeaderConference = static_cast<league::Byte>(std::max(0, ConferenceList.ListIndex()));
  league::SaveSetupRecord();
  league::LoadSetupRecord();
  RequestDraw();
}

void QVLEADERBOARD::HighlightList_Change() {
  // Stored at a fixed three characters, so a shorter abbreviation is filled with blanks.
  league::Settings().ProgramSetup.LeaderTeamAbbrev = PadTo(HighlightList.Text(), 3);
  league::SaveSetupRecord();
}

// Only the redraw is needed here, since SortOptionMain stores the chosen team at the start of the
// draw.
void QVLEADERBOARD::HighlightList_Click() { RequestDraw(); }

void QVLEADERBOARD::PrimaryList_Click() {
  league::Settings().ProgramSetup.LeaderTab = static_cast<league::Byte>(std::max(0, PrimaryList.ListIndex()));
  league::SaveSetupRecord();
}

void QVLEADERBOARD::SecondaryList_Click() {
  league::Settings().ProgramSetup.LeaderCategory = static_cast<league::Byte>(std::max(0, SecondaryList.ListIndex()));
  league::SaveSetupRecord();
}

void QVLEADERBOARD::Command2_Click() {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.LeaderTeamAbbrev = PadTo(HighlightList.Text(), 3);
  league::Program().NewsStale = "Y";
  league::SaveSetupRecord();
  // Hidden, not destroyed: the window object stays in its slot, and ShowLeaderBoard goes on after
  // its modal Show to empty the player data.
  Hide();
}

// Has to run before SortOptionSec: it sets the statistics set and team filter in Work, restarts
// the entry order and fills List3 with the tab's categories.
void QVLEADERBOARD::SortOptionMain() {
  SetMousePointer(ui::vbHourglass);
  // Every board keeps the highlighted team in the setup, not only Exit.
  league::Settings().ProgramSetup.LeaderTeamAbbrev = PadTo(HighlightList.Text(), 3);
  league::SaveSetupRecord();
  Work.StatSet = league::Program().StatSet;
  BuildTeamFilter(Work, ConferenceList.ListIndex());
  const std::string tab = SSTab1.TabCaption(SSTab1.Tab());
  Label3.SetCaption(tab);
  // The reports:: qualifier is required, because the member of the same name hides the free
  // function. The result stays in main_ for the report, which needs the lines and heading after
  // the lists are reused.
  main_ = reports::SortOptionMain(LeaderData(), Work, tab);
  Label4.SetCaption(main_.Heading);
  List1.Clear();
  for (const std::string& l : main_.Lines) List1.AddItem(l);
  List2.Clear();
  List3.Clear();
  for (const std::string& c : main_.Categories) List3.AddItem(c);
  SetMousePointer(ui::vbDefault);
}

// Works on the category selected in List3, so callers set the list index first. Without a
// selection the empty name matches no category and List2 ends up empty.
void QVLEADERBOARD::SortOptionSec() {
  const LeaderList list =
      reports::SortOptionSec(LeaderData(), Work, List3.ListIndex() >= 0 ? List3.List(List3.ListIndex()) : "");
  // The builder turns a statistics set of 3 into 2 in Work; copying it back keeps the program-wide
  // value in step.
  league::Program().StatSet = Work.StatSet;
  List2.Clear();
  for (const std::string& l : list.Lines) List2.AddItem(l);
}

// Colors the label when its team is the highlighted one, ignoring case and outer blanks. Other
// labels keep the white and black that DisplayLeadersByTab gave them just before, so the reset
// there must come first.
void QVLEADERBOARD::Highlight(ui::Label& label, const std::string& team) {
  const std::string h = Upper(league::Trim(HighlightList.Text()));
  const std::string t = Upper(league::Trim(team));
  if (h != t) return;
  for (int k = 1; k <= league::MaxTeams; ++k) {
    const league::TeamRecord& r = league::Teams().LeagueTeams[k];
    if (Upper(league::Trim(r.Abbrev.str())) != t) continue;
    label.SetBackColor(r.HomeBackColor);
    label.SetForeColor(r.HomeForeColor);
  }
}

void QVLEADERBOARD::DisplayLeadersByTab() {
  for (int k = 0; k <= 35; ++k) {
    MainLeaderLabel[k].SetCaption("");
    MainLeaderLabel[k].SetBackColor(kWhite);
    MainLeaderLabel[k].SetForeColor(kBlack);
  }
  SortOptionMain();
  for (int k = 0; k <= 71; ++k) {
    SecLabel[k].SetCaption("");
    SecLabel[k].SetBackColor(kWhite);
    SecLabel[k].SetForeColor(kBlack);
    SecLabel[k].SetFontBold(false);
    SecLabel[k].SetFontUnderline(false);
  }
  MainLeaderLabel[0].SetCaption("     " + PadTo(Label3.Caption(), 18) + Label4.Caption() + " ");
  MainLeaderLabel[0].SetFontBold(true);
  MainLeaderLabel[0].SetFontUnderline(true);
  const int n = std::min(35, List1.ListCount());
  for (int i = 1; i <= n; ++i) {
    const std::string& line = List1.List(i - 1);
    MainLeaderLabel[i].SetCaption(line);
    // A main line has a rank of 4 characters and a blank, so its player text starts at 5 and the
    // team code, 13 characters into that text, at 18. A line too short to hold a code gives an
    // empty team.
    Highlight(MainLeaderLabel[i], line.size() >= 21 ? line.substr(18, 3) : "");
  }
  int r = 0;
  // Category e has its name at label 6 * e, for example label 12 for e = 2, and its lines in the
  // five labels behind it; the loop stops before running past label 71.
  for (int e = 0; e < List3.ListCount() && r < 72; ++e) {
    List3.SetListIndex(e);
    SortOptionSec();
    SecLabel[r].SetCaption(List3.List(e));
    SecLabel[r].SetFontBold(true);
    SecLabel[r].SetFontUnderline(true);
    ++r;
    for (int k = 0; k < 5; ++k, ++r) {
      // Skipping still advances r, so a category with fewer than five lines keeps its blank labels
      // and the next name stays on its place.
      if (k >= List2.ListCount()) continue;
      const std::string line = league::Trim(List2.List(k));
      SecLabel[r].SetCaption(line);
      // Trimming removes the blanks before the rank. The ranks here are 1 to 5, one digit, so the
      // player text starts at 2 and the team code at 2 + 13 = 15.
      Highlight(SecLabel[r], line.size() >= 18 ? line.substr(15, 3) : "");
    }
  }
  SetMousePointer(ui::vbDefault);
}

void QVLEADERBOARD::ViewCommandRoutine() {
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  const int primary = LeaderPrimaryCount(setup.LeaderTab);
  const int secondary = 5 * setup.LeaderCategory;
  std::vector<std::string> lines = {"  League Leaders: " + league::Trim(league::Rules().LeagueName.str()) + " ", ""};
  for (int m = 1; m <= 9; ++m) {
    // With no box checked the report holds just the title and a blank line.
    if (LeaderCheck[m].Value() != ui::vbChecked) continue;
    if (SSTab1.Tab() != m - 1) SSTab1.SetTab(m - 1);
    // Runs for the tab already showing as well, so that main_, Label3 and List3 belong to tab m
    // and the entry order is restarted before its categories are sorted.
    SortOptionMain();
    std::vector<LeaderCategoryLines> categories;
    if (secondary >= 1)
      for (int e = 0; e < List3.ListCount(); ++e) {
        List3.SetListIndex(e);
        SortOptionSec();
        LeaderCategoryLines c{List3.List(e), {}};
        for (int k = 0; k < List2.ListCount(); ++k) c.Lines.push_back(List2.List(k));
        categories.push_back(std::move(c));
      }
    for (std::string& l : LeadersReportSection(Label3.Caption(), main_, categories, primary, secondary))
      lines.push_back(std::move(l));
  }
  // The sections follow the tab order, and StatReport is called only after this write.
  WriteReport(lines, "LEADERS");
}

void QVLEADERBOARD::VIEWCommand_Click() {
  league::SaveSetupRecord();
  SetMousePointer(ui::vbHourglass);
  ViewCommandRoutine();
  // The pointer is back before the report shows.
  SetMousePointer(ui::vbDefault);
  StatReport();
}

QVLEADERBOARD& LeaderBoardWindow() { return Slot()(); }

void ShowLeaderBoard() {
  league::Program().NewsStale = "Y";
  // Must precede the first Show, since loading and activating the window draw from the
  // active-player list and LeaderData().
  LoadDataBase();
  QVLEADERBOARD& w = LeaderBoardWindow();
  w.Show(ui::vbModal);
  // Closed, the boards leave the active-player list empty.
  LeaderData() = LeaderDatabase{};
  league::ClearPlayerDatabase();
}

void ResetLeaderBoardWindow() { Slot().Reset(); }

}  // namespace reports
