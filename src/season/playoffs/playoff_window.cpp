#include "season/playoffs/playoff_window.h"

#include <algorithm>
#include <memory>

#include "league/league_lock.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/box_file.h"
#include "reports/pipeline/report_state.h"
#include "season/game_runner.h"
#include "season/playoffs/playoffs.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace season {

namespace {

using league::PlayoffRecord;

PlayoffRecord& Bracket() { return league::Playoffs().Bracket; }

const char* const kLengths[] = {"One Game", "Best Of 3", "Best Of 5", "Best Of 7"};
const char* const kMonths[] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                               "July", "August",  "September", "October", "November", "December"};

std::string City(int team) {
  return team > 0 && league::IsTeamNumber(team) ? league::TrimText(league::Teams().LeagueTeams[team].City.str())
                                                : std::string();
}

bool Ask(const std::string& question) {
  return ui::MsgBox(question, ui::vbYesNo, question) == ui::vbYes;
}

// The bracket board's design (twips): for each round its series, the left
// of their two team lines, the lefts of Play, Auto and Detail, and the top
// of each series' upper line in order.
struct BoardColumn {
  int First, Last;
  double LabelLeft;
  double PlayLeft, AutoLeft, DetailLeft;
  double Tops[8];
};
constexpr BoardColumn kBoard[] = {
    {1, 8, 2160, 3915, 4590, 5265, {495, 1215, 2160, 2925, 4005, 4725, 5670, 6480}},
    {9, 12, 6120, 7875, 8550, 9225, {855, 2520, 4320, 5985}},
    {13, 14, 10215, 11970, 12645, 13320, {1530, 4995}},
    {15, 15, 12510, 14265, 14940, 15615, {3060}},
};
constexpr double kLineWidth = 1725, kLineHeight = 285, kLowerLineBelow = 270;
constexpr double kButtonWidth = 690, kButtonHeight = 465, kButtonBelow = 45;
// "Swap Home Ice Advantage" of series 13, 14 and 15: left, top.
struct SwapPlace {
  int Series;
  double Left, Top;
};
constexpr SwapPlace kSwaps[] = {{13, 10215, 2160}, {14, 10215, 5625}, {15, 12510, 3690}};
constexpr double kSwapWidth = 1725, kSwapHeight = 510;

// The seed frames: eight rows each, a gap with the separator between the
// two groups of four.
constexpr double kSeedFrameLeft = 60, kSeedFrameWidth = 2040, kSeedFrameHeight = 3810;
constexpr double kSeedFrameTops[] = {60, 3960};
constexpr double kSeedRowTop = 300, kSeedRowStep = 420, kSeedGroupGap = 150;
constexpr double kSeparatorY = 2000;

// The series detail frame (twips): the "X" in its top right corner, the
// games list and the calendar under it. Narrow enough that the frame of the
// final, moved under its home-team line, stays inside the window.
struct Place {
  double Left, Top, Width, Height;
};
constexpr Place kDetailFrame{0, 0, 3960, 4440};
constexpr Place kDetailClose{3600, 240, 240, 255};
constexpr Place kDetailList{120, 420, 3420, 1080};
constexpr Place kDetailCalendar{120, 1560, 3720, 2760};

}  // namespace

QvPlayoffs2011::QvPlayoffs2011() : Form("QvPlayoffs2011") {
  SetCaption("Playoffs");
  Move(0, 0, 16710, 8730);

  for (int half = 1; half <= 2; ++half) {
    ui::Frame& f = Frame1[half];
    f.SetCaption("Seedings");
    f.Move(kSeedFrameLeft, kSeedFrameTops[half - 1], kSeedFrameWidth, kSeedFrameHeight);
  }
  for (ui::Line* line : {&Line2, &Line3}) {
    line->SetX1(90);
    line->SetX2(kSeedFrameWidth - 90);
    line->SetY1(kSeparatorY);
    line->SetY2(kSeparatorY);
  }
  for (int s = 1; s <= league::PlayoffSeeds; ++s) {
    const int half = s <= 8 ? 1 : 2, row = (s - 1) % 8;
    const double top = kSeedRowTop + row * kSeedRowStep + (row >= 4 ? kSeedGroupGap : 0);
    ui::Label& l = Label1.Add(s, &Frame1[half]);
    l.SetCaption(std::to_string(row + 1));
    l.Move(120, top + 30, 285, 255);
    ui::ComboBox& c = TeamList.Add(s, &Frame1[half]);
    c.SetStyle(2);
    c.Move(420, top, 1530, 315);
  }
  TeamList.On(&ui::ComboBox::Click, [this](int s) { TeamList_Click(s); });

  for (int r = 1; r <= 4; ++r) {
    const double left = kBoard[r - 1].LabelLeft;
    ui::Label& l = RoundLabel.Add(r);
    l.SetCaption("Round " + std::to_string(r));
    l.SetFontBold(true);
    l.Move(left, 90, 900, 255);
    ui::ComboBox& c = RoundList.Add(r);
    c.SetStyle(2);
    c.Move(left + 960, 60, 1320, 315);
  }
  RoundList.On(&ui::ComboBox::Click, [this](int r) { RoundList_Click(r); });

  for (const BoardColumn& column : kBoard)
    for (int k = column.First; k <= column.Last; ++k) {
      const double top = column.Tops[k - column.First];
      ui::Label& v = VisitorLabel.Add(k);
      v.SetBorderStyle(ui::vbBSFixedSingle);
      v.Move(column.LabelLeft, top, kLineWidth, kLineHeight);
      ui::Label& h = HomeLabel.Add(k);
      h.SetBorderStyle(ui::vbBSFixedSingle);
      h.Move(column.LabelLeft, top + kLowerLineBelow, kLineWidth, kLineHeight);
      GameCommand.Add(k).Move(column.PlayLeft, top + kButtonBelow, kButtonWidth, kButtonHeight);
      AutoPlayCommand.Add(k).Move(column.AutoLeft, top + kButtonBelow, kButtonWidth, kButtonHeight);
      BoxCommand.Add(k).Move(column.DetailLeft, top + kButtonBelow, kButtonWidth, kButtonHeight);
    }
  GameCommand.On(&ui::CommandButton::Click, [this](int s) { GameCommand_Click(s); });
  AutoPlayCommand.On(&ui::CommandButton::Click, [this](int s) { AutoPlayCommand_Click(s); });
  BoxCommand.On(&ui::CommandButton::Click, [this](int s) { BoxCommand_Click(s); });
  for (const SwapPlace& place : kSwaps) {
    ui::CommandButton& b = SwapHomeIceAdvantageCommand.Add(place.Series);
    b.SetCaption("Swap Home Ice Advantage");
    b.Move(place.Left, place.Top, kSwapWidth, kSwapHeight);
  }
  SwapHomeIceAdvantageCommand.On(&ui::CommandButton::Click, [this](int k) { SwapHomeIceAdvantageCommand_Click(k); });

  // The tools in one row under the board, Exit beside them.
  Frame2.SetCaption("Tools");
  Frame2.Move(2160, 7140, 12600, 915);
  Label3.SetCaption("Teams/Bracket");
  Label3.Move(120, 390, 1200, 255);
  TeamsPerBracketList.SetStyle(2);
  TeamsPerBracketList.Move(1320, 360, 700, 315);
  TeamsPerBracketList.Click = [this] { TeamsPerBracketList_Click(); };
  ReSeedCheck.SetCaption("Re-Seed Between Rounds");
  ReSeedCheck.Move(2160, 360, 2400, 315);
  ReSeedCheck.Click = [this] { ReSeedCheck_Click(); };
  PairingsCommand.SetCaption("Set Pairings");
  PairingsCommand.Move(4680, 330, 1860, 375);
  PairingsCommand.Click = [this] { PairingsCommand_Click(); };
  ClearSeedingCommand.SetCaption("Clear Seedings");
  ClearSeedingCommand.Move(6660, 330, 1860, 375);
  ClearSeedingCommand.Click = [this] { ClearSeedingCommand_Click(); };
  Command2.SetCaption("Clear Playoffs");
  Command2.Move(8640, 330, 1860, 375);
  Command2.Click = [this] { Command2_Click(); };
  ViewBracketsCommand.SetCaption("View/Print Brackets");
  ViewBracketsCommand.Move(10620, 330, 1860, 375);
  ViewBracketsCommand.Click = [this] { ViewBracketsCommand_Click(); };
  Command1.SetCaption("E&xit");
  Command1.SetCancel(true);
  Command1.Move(14880, 7380, 1425, 435);
  Command1.Click = [this] { Command1_Click(); };

  PlayoffFrame.Move(kDetailFrame.Left, kDetailFrame.Top, kDetailFrame.Width, kDetailFrame.Height);
  PlayoffFrame.SetVisible(false);
  PlayoffBoxList.SetFontName("Courier New");
  PlayoffBoxList.Move(kDetailList.Left, kDetailList.Top, kDetailList.Width, kDetailList.Height);
  PlayoffBoxList.DblClick = [this] { PlayoffBoxList_DblClick(); };
  MonthView.Move(kDetailCalendar.Left, kDetailCalendar.Top, kDetailCalendar.Width, kDetailCalendar.Height);
  MonthView.SetValue(ui::Date{MonthView.Year(), 10, 1});
  MonthView.DateClick = [this](ui::Date) { MonthView_DateClick(); };
  XplayoffLabel.SetCaption("X");
  XplayoffLabel.SetFontBold(true);
  XplayoffLabel.Move(kDetailClose.Left, kDetailClose.Top, kDetailClose.Width, kDetailClose.Height);
  XplayoffLabel.Click = [this] { PlayoffFrame.SetVisible(false); };
  Click = [this] { PlayoffFrame.SetVisible(false); };
}

void QvPlayoffs2011::Form_Load() { ui::TakeBackground(*this); }

void QvPlayoffs2011::Form_Activate() { LoadBoard(); }

void QvPlayoffs2011::LoadBoard() {
  refreshing_ = true;
  TeamsPerBracketList.Clear();
  TeamsPerBracketList.AddItem("4");
  TeamsPerBracketList.AddItem("8");
  for (int k = 1; k <= league::PlayoffSeriesCount; ++k) {
    GameCommand[k].SetCaption("Play");
    AutoPlayCommand[k].SetCaption("Auto");
    BoxCommand[k].SetCaption("Detail");
  }
  league::LoadPlayoffs();
  const PlayoffRecord& p = Bracket();
  ReSeedCheck.SetValue(p.ReseedRounds == 1 ? ui::vbChecked : ui::vbUnchecked);
  // The playoffs' year: the one after team 1's season. The calendar keeps
  // its month and day (October 1 when the window opens, then the last
  // series shown).
  const int season = league::Teams().LeagueTeams[1].SeasonYear;
  if (season >= 1876 && season <= 2099) {
    ui::Date shown{season + 1, MonthView.Month(), MonthView.Day()};
    if (!shown.Valid()) shown.Day = 28;  // February 29 in a year without it
    MonthView.SetValue(shown);
  }
  for (int r = 1; r <= 4; ++r) {
    RoundList[r].Clear();
    for (const char* l : kLengths) RoundList[r].AddItem(l);
    if (p.WinsNeeded[r] >= 1 && p.WinsNeeded[r] <= 4) RoundList[r].SetListIndex(p.WinsNeeded[r] - 1);
  }
  // The seed lists: a blank entry, then every team in use by city.
  listTeams_.assign(1, 0);
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) listTeams_.push_back(t);
  std::stable_sort(listTeams_.begin() + 1, listTeams_.end(), [](int a, int b) { return City(a) < City(b); });
  for (int s = 1; s <= league::PlayoffSeeds; ++s) {
    TeamList[s].Clear();
    for (int t : listTeams_) TeamList[s].AddItem(City(t));
  }
  refreshing_ = false;
  DisplayGames();
}

void QvPlayoffs2011::DisplayGames() {
  PlayoffRecord& p = Bracket();
  refreshing_ = true;
  const int size = p.TeamsPerBracket;  // 0: four a bracket, 1: eight
  if ((size == 0 || size == 1) && TeamsPerBracketList.ListIndex() != size) TeamsPerBracketList.SetListIndex(size);
  // The first seed of each bracket marked; with four a bracket the first of
  // each group of four too, the groups apart by their separators.
  for (int s : {1, 9, 5, 13}) {
    const bool head = s == 1 || s == 9 || size == 0;
    TeamList[s].SetBackColor(head ? 0xC0FFFF : 0xFFFFFF);
    TeamList[s].SetFontBold(head);
  }
  if (size == 0 || size == 1) {
    Line2.SetVisible(size == 0);
    Line3.SetVisible(size == 0);
    for (int s : {5, 6, 7, 8, 13, 14, 15, 16}) Label1[s].SetCaption(std::to_string((s - 1) % 4 + 1 + (size == 1 ? 4 : 0)));
  }
  for (int s : {1, 2, 3, 4, 9, 10, 11, 12}) Label1[s].SetCaption(std::to_string((s - 1) % 4 + 1));
  for (int s = 1; s <= league::PlayoffSeeds; ++s) {
    // The first seeds' numbers bold and two points larger than the others.
    const bool first = Label1[s].Caption() == "1";
    Label1[s].SetAutoSize(true);
    Label1[s].SetFontBold(first);
    Label1[s].SetFontSize(Label1[league::PlayoffSeeds].FontSize() + (first ? 2 : 0));
  }
  // Each seeded team shown again in its list. Showing it is taking it, as a
  // choice in the list is: the bracket is saved.
  bool reselected = false;
  for (int s = 1; s <= league::PlayoffSeeds; ++s) {
    const auto at = std::find(listTeams_.begin() + 1, listTeams_.end(), int(p.Seeds[s]));
    const bool shown = p.Seeds[s] > 0 && at != listTeams_.end();
    TeamList[s].SetListIndex(shown ? int(at - listTeams_.begin()) : -1);
    reselected = reselected || shown;
  }
  if (reselected) league::SavePlayoffs();
  for (int k = 13; k <= 15; ++k)
    SwapHomeIceAdvantageCommand[k].SetVisible(p.TeamA[k] > 0 && p.TeamB[k] > 0 && p.TeamAWins[k] == 0 &&
                                              p.TeamBWins[k] == 0);
  // Round-2 home ice to the better seed, only when both sides are seeded.
  if (p.ReseedRounds == 1) {
    auto position = [&](int team) {
      int found = 0;
      for (int s = 1; s <= league::PlayoffSeeds; ++s)
        if (team > 0 && p.Seeds[s] == team) found = s;
      return found;
    };
    for (int k = 9; k <= 12; ++k) {
      const int a = position(p.TeamA[k]), b = position(p.TeamB[k]);
      if (a > 0 && b > 0 && a > b && p.TeamAWins[k] == 0 && p.TeamBWins[k] == 0) std::swap(p.TeamA[k], p.TeamB[k]);
    }
  }
  for (int k = 1; k <= league::PlayoffSeriesCount; ++k) {
    const int r = league::RoundOfSeries(k);
    // A one-game round shows the goals of its game once played.
    const bool scores = p.WinsNeeded[r] == 1 && p.TeamAWins[k] + p.TeamBWins[k] > 0;
    auto line = [&](int team, int wins, int goals) {
      if (team <= 0) return std::string();
      return " " + City(team) + " " + std::to_string(scores ? goals : wins);
    };
    VisitorLabel[k].SetCaption(line(p.TeamB[k], p.TeamBWins[k], p.LastGameGoals(k, 1)));
    HomeLabel[k].SetCaption(line(p.TeamA[k], p.TeamAWins[k], p.LastGameGoals(k, 2)));
    // A team's line in the team's own colours; an empty line white.
    auto colour = [](ui::Label& l, int team) {
      if (team > 0 && league::IsTeamNumber(team)) {
        const league::TeamRecord& t = league::Teams().LeagueTeams[team];
        l.SetForeColor(t.HomeForeColor);
        l.SetBackColor(t.HomeBackColor);
      } else {
        l.SetBackColor(0xFFFFFF);
      }
    };
    colour(VisitorLabel[k], p.TeamB[k]);
    colour(HomeLabel[k], p.TeamA[k]);
    const bool hasTeam = p.TeamA[k] > 0 || p.TeamB[k] > 0;
    // The round being shown is the program's current one: the highest
    // series with a side filled leaves it.
    if (hasTeam) league::Program().PlayoffRound = r;
    GameCommand[k].SetEnabled(SeriesPlayable(p, k));
    AutoPlayCommand[k].SetEnabled(SeriesPlayable(p, k));
    BoxCommand[k].SetEnabled(hasTeam);
  }
  const bool begun = PlayoffsBegun(p);
  for (int s = 1; s <= league::PlayoffSeeds; ++s) TeamList[s].SetEnabled(!begun);
  PairingsCommand.SetEnabled(!begun);
  TeamsPerBracketList.SetEnabled(!begun);
  ReSeedCheck.SetEnabled(true);
  refreshing_ = false;
}

void QvPlayoffs2011::TeamList_Click(int s) {
  if (refreshing_) return;
  const int i = TeamList[s].ListIndex();
  Bracket().Seeds[s] = static_cast<league::Integer>(i >= 0 && i < int(listTeams_.size()) ? listTeams_[i] : 0);
  league::SavePlayoffs();
  DisplayGames();
}

void QvPlayoffs2011::TeamsPerBracketList_Click() {
  if (refreshing_) return;
  Bracket().TeamsPerBracket = TeamsPerBracketList.ListIndex() == 1 ? 1 : 0;
  league::SavePlayoffs();
  DisplayGames();
}

void QvPlayoffs2011::ReSeedCheck_Click() {
  if (refreshing_) return;
  // Stored at once: a reload before the next save would drop it.
  Bracket().ReseedRounds = ReSeedCheck.Value() == ui::vbChecked ? 1 : 0;
  league::SavePlayoffs();
}

void QvPlayoffs2011::RoundList_Click(int r) {
  if (refreshing_) return;
  PlayoffRecord& p = Bracket();
  const std::string refusal = ChangeSeriesLength(p, r, RoundList[r].ListIndex() + 1);
  if (!refusal.empty()) {
    Message(refusal);
    refreshing_ = true;
    if (p.WinsNeeded[r] >= 1 && p.WinsNeeded[r] <= 4) RoundList[r].SetListIndex(p.WinsNeeded[r] - 1);
    refreshing_ = false;
    return;
  }
  league::SavePlayoffs();
  DisplayGames();
}

void QvPlayoffs2011::SwapHomeIceAdvantageCommand_Click(int k) {
  PlayoffRecord& p = Bracket();
  if (p.HomeIceSwapped[k] <= 1) p.HomeIceSwapped[k] = p.HomeIceSwapped[k] == 1 ? 0 : 1;
  std::swap(p.TeamA[k], p.TeamB[k]);
  league::SavePlayoffs();
  DisplayGames();
}

void QvPlayoffs2011::PairingsCommand_Click() {
  const std::string refusal = SetPlayoffPairings(Bracket());
  if (!refusal.empty()) {
    Message(refusal);
    return;
  }
  league::SavePlayoffs();
  DisplayGames();
}

void QvPlayoffs2011::ClearSeedingCommand_Click() {
  if (PlayoffsBegun(Bracket())) {
    Message(ClearSeedings(Bracket()));
    return;
  }
  if (!Ask("Clear all seedings?")) return;
  ClearSeedings(Bracket());
  league::SavePlayoffs();
  league::LoadPlayoffs();
  DisplayGames();
}

void QvPlayoffs2011::Command2_Click() {
  if (!Ask("Clear all pairings and results (stats will not be reset)?")) return;
  PlayoffFrame.SetVisible(false);
  ClearPlayoffResults(Bracket());
  league::SavePlayoffs();
  league::LoadPlayoffs();
  DisplayGames();
}

void QvPlayoffs2011::ViewBracketsCommand_Click() {
  league::Program().GameInProgress = "N";
  reports::Reports().ReportWordA = 0;
  std::string message;
  const std::vector<std::string> lines = BracketReportLines(Bracket(), message);
  if (lines.empty()) {
    Message(message);
    return;
  }
  ShowReportLines(lines, "DATA");
}

void QvPlayoffs2011::GameCommand_Click(int s) {
  bool launched = false;
  const std::string refusal = PlaySeriesGame(s, &launched);
  // A game left on the game screen leaves the series as it was, unannounced.
  if (!refusal.empty() && refusal != PlayoffUnfinishedText) {
    if (refusal == StartDateDefaultText)
      ShowFallbackDate();
    else
      Message(refusal);
  }
  // The series launched is the one the detail frame works on from now; a
  // refused click leaves the frame on the series it shows.
  if (launched) PlayoffSeries = s;
  DisplayGames();
  if (launched && PlayoffFrame.Visible()) ShowPlayoffDetail();
  // A game a person coached, or watched, returns to the main window; one
  // the computer played unseen leaves the bracket open.
  const league::ProgramState& prog = league::Program();
  const bool unseen = prog.SideControl[1] == "C" && prog.SideControl[2] == "C" &&
                      league::Settings().ProgramSetup.InstantPlay != 1;
  // Hidden, not unloaded: the next opening goes straight to activation.
  if (refusal.empty() || refusal == PlayoffUnfinishedText) {
    if (!unseen) Hide();
  }
}

void QvPlayoffs2011::AutoPlayCommand_Click(int s) {
  SetMousePointer(ui::vbHourglass);
  bool launched = false;
  // The hourglass while the teams load; the game itself runs under the
  // normal pointer.
  const std::string refusal = AutoPlaySeriesGame(s, &launched, [this] { SetMousePointer(ui::vbDefault); });
  SetMousePointer(ui::vbDefault);
  if (launched) PlayoffSeries = s;
  if (refusal == ViewingPlaysText)
    ui::MsgBox(refusal, ui::vbOKOnly, ViewingPlaysTitle);
  else if (refusal == StartDateDefaultText)
    ShowFallbackDate();
  else if (!refusal.empty())
    Message(refusal);
  DisplayGames();
  if (launched && PlayoffFrame.Visible()) ShowPlayoffDetail();
}

void QvPlayoffs2011::BoxCommand_Click(int s) {
  league::Program().TodayDay = 0;
  PlayoffSeries = s;
  PlayoffFrame.ZOrder(0);
  ShowPlayoffDetail();
}

void QvPlayoffs2011::ShowFallbackDate() {
  ui::MsgBox(StartDateDefaultText, ui::vbOKOnly, StartDateDefaultTitle);
  refreshing_ = true;
  MonthView.SetValue(ui::Date{MonthView.Year(), 4, 10});
  refreshing_ = false;
}

void QvPlayoffs2011::ShowPlayoffDetail() {
  PlayoffRecord& p = Bracket();
  const int s = PlayoffSeries;
  if (s < 1 || s > league::PlayoffSeriesCount) return;
  if (p.TeamA[s] < 1 || p.TeamB[s] < 1) {
    p.NextGameMonth[s] = p.NextGameDay[s] = 0;
    ui::Beep();
    return;
  }
  if (p.NextGameMonth[s] == 0) {
    const StartDate d = FindStartDate(p, s, p.TeamB[s], p.TeamA[s]);
    if (d.Defaulted) {
      league::SavePlayoffs();
      ShowFallbackDate();
      return;
    }
  }
  const int month = p.NextGameMonth[s], day = p.NextGameDay[s];
  const bool dated = month >= 1 && month <= 12 && day >= 1;
  if (dated) {
    refreshing_ = true;
    MonthView.SetValue(ui::Date{MonthView.Year(), month, day});
    refreshing_ = false;
    league::Program().TodayDay = day;
  }
  // Beside the road team's label; kept inside the window's height, and under
  // the home team's label where it would pass the right edge.
  double left = VisitorLabel[s].Left() + VisitorLabel[s].Width(), top = VisitorLabel[s].Top();
  if (top + PlayoffFrame.Height() > ScaleHeight()) top = ScaleHeight() - PlayoffFrame.Height() - 20;
  if (left + PlayoffFrame.Width() > ScaleWidth()) {
    top = HomeLabel[s].Top() + HomeLabel[s].Height() + 10;
    left = HomeLabel[s].Left();
  }
  PlayoffFrame.Move(left, top, PlayoffFrame.Width(), PlayoffFrame.Height());
  PlayoffFrame.SetCaption(City(p.TeamB[s]) + " vs " + City(p.TeamA[s]));
  PlayoffFrame.SetVisible(true);
  PlayoffBoxList.Clear();
  if (p.LastGameMonth[s] != 0) {
    const int played = std::min(p.TeamAWins[s] + p.TeamBWins[s], 7);
    for (int g = 1; g <= played; ++g) {
      const int m = p.GameMonth(s, g);
      const std::string name = m >= 1 && m <= 12 ? league::SeasonMonthName(m).substr(0, 3) : std::string();
      PlayoffBoxList.AddItem(name + " " + std::to_string(p.GameDay(s, g)) + " " + p.GameResultText(s, g).str());
    }
  }
  if (dated) PlayoffBoxList.AddItem("Next: " + std::string(kMonths[month]) + " " + std::to_string(day));
}

void QvPlayoffs2011::PlayoffBoxList_DblClick() {
  const int g = PlayoffBoxList.ListIndex() + 1;
  if (g >= 1 && PlayoffBoxList.Text().compare(0, 4, "Next") == 0) return;
  const std::string name =
      g >= 1 && g <= 7 ? league::TrimText(Bracket().GameBoxFile(PlayoffSeries, g).str()) : std::string();
  // Box names come from the league's files: only the names it writes.
  if (name.size() <= 3 || !postgame::IsPlayedGameBoxName(name)) {
    Message("Box file is not available!");
    return;
  }
  // The viewer reads the box named here: without it the last game played shows.
  league::Program().BoxFileName = name;
  std::vector<std::string> lines;
  std::string message;
  if (!Runner().LoadBoxScore(name, lines, message)) {
    if (!message.empty()) Message(message);  // a refused name has beeped
    return;
  }
  ShowReportLines(lines, "BOX");
}

void QvPlayoffs2011::MonthView_DateClick() {
  if (refreshing_) return;
  const int s = PlayoffSeries;
  if (s < 1 || s > league::PlayoffSeriesCount || !AutoPlayCommand[s].Enabled()) {
    ui::Beep();
    return;
  }
  const std::string refusal = SetSeriesStartDate(Bracket(), s, MonthView.Month(), MonthView.Day());
  league::SavePlayoffs();
  if (refusal == StartDateDefaultText) {
    ShowFallbackDate();
    return;
  }
  if (!refusal.empty()) Message(refusal);
  ShowPlayoffDetail();
}

void QvPlayoffs2011::Command1_Click() {
  PlayoffFrame.SetVisible(false);
  league::SaveUnlessLookOnly([] { league::SavePlayoffs(); });
  ResetPlayoffLaunch();
  league::Program().NewsStale = "Y";
  Unload();
}

void QvPlayoffs2011::Form_QueryUnload(int&, int) {
  // Every way out leaves no game claimed.
  ResetPlayoffLaunch();
}

namespace {
std::unique_ptr<QvPlayoffs2011>& Slot() {
  static std::unique_ptr<QvPlayoffs2011> window;
  return window;
}
}  // namespace

QvPlayoffs2011& PlayoffWindow() {
  auto& w = Slot();
  if (!w || w->WasUnloaded()) w = std::make_unique<QvPlayoffs2011>();
  return *w;
}

void ResetPlayoffWindow() { Slot().reset(); }

void ShowPlayoffWindow() {
  PlayoffWindow().Show(ui::vbModal);
  ResetPlayoffLaunch();
}

}  // namespace season
