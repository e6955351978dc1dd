/*
 * Lets the user pick two teams, a date and, for a scenario, a starting situation, then launches
 * the game. Listing a folder fills a side's list and its parallel team numbers; a click loads the
 * team into that side's slot and previews it. Play checks the choices, loads both teams again,
 * sets up a scenario, shows the options window and starts the game. The steps share
 * league::Program() and engine::Game(), and LeagueFolder points at a side's folder just while a
 * team loads.
 */
#include "gamesetup/quick_game_chooser.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "engine/headless_game.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/playbox.h"
#include "engine/resolution/resolution.h"
#include "gamesetup/film_windows.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/gamesetup_state.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "postgame/postgame_state.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/form_scaling.h"
#include "ui/grid.h"
#include "ui/host.h"
#include "ui/number_text.h"

namespace gamesetup {

namespace fs = std::filesystem;

namespace {

void Message(const std::string& text) { ui::MsgBox(text, ui::vbOKOnly, text); }

// Pads on the left to width w. A longer text is kept whole, so a column may widen but no digit is
// lost.
std::string Right(const std::string& s, std::size_t w) { return s.size() >= w ? s : std::string(w - s.size(), ' ') + s; }

// A scenario box read by its leading number (0 without one).
double BoxNumber(const std::string& text) { return ui::LeadingNumber(text); }

// The clock and the goal counts are 16-bit numbers in the game's files.
constexpr double kMostScenarioValue = 32767;
constexpr double kLeastScenarioClock = -32768;

// Total seconds, rounded: "5" and "30" give 330. The result stays a double so that CheckScenario
// can compare an oversized entry before anything is cast to int.
double ScenarioClock(const std::string& minutes, const std::string& seconds) {
  return std::round(BoxNumber(minutes) * 60 + BoxNumber(seconds));
}

}  // namespace

std::vector<std::pair<int, league::TeamRecord>> FolderTeams(const std::string& folder) {
  std::vector<std::pair<int, league::TeamRecord>> out;
  const fs::path path = league::ResolveName(league::ToPath(folder), league::TeamsFileName);
  std::error_code ec;
  // Tested before RecordFile gets the path, so a folder without a teams file gives an empty list.
  // The error_code overload keeps a file system error from throwing.
  if (!fs::is_regular_file(path, ec)) return out;
  league::RecordFile file(path, league::TeamRecordLength);
  for (int n = 1; n <= league::MaxTeams; ++n) {
    league::TeamRecord t;
    file.Get(n, t);
    if (t.InUse == 1) out.emplace_back(n, t);
  }
  // Each place takes the least city of those after it, by exchange; two
  // teams of one city can so change places.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t j = i + 1; j < out.size(); ++j)
      if (out[i].second.City.str() > out[j].second.City.str()) std::swap(out[i], out[j]);
  return out;
}

// 101 gives "10+", 100 gives "10.0" and 87 gives "8.7".
std::string GoalieRatingText(int rating) {
  if (rating > 100) return "10+";
  return ui::FormatFixed(rating / 10.0, 1);
}

// Makes three passes over the team's players: up to five with a flag from 1 to 3, up to three with
// flag 4, and one goalie. Each pass ranks by points, the goalie's by games played. A figure above
// 199 or below 0 is not listed.
std::vector<std::string> RosterPreview(int side, int team) {
  std::vector<std::string> lines{"", "", std::string(27, ' ') + "GP   G   A  Pts   +/-   PIM"};
  std::vector<league::PlayerRecord> players;
  for (int k = 1; k <= 50; ++k)
    if (teams::SlotPlayer(side, k).TeamCode == team) players.push_back(teams::SlotPlayer(side, k));
  static const char* const abbrev[] = {"", "LW", "C", "RW", "LD", "RD", "G"};
  // A player taken by one pass is skipped by the later ones, so someone with flags 2 and 4 who
  // makes the first five is not repeated in the second group.
  std::vector<bool> listed(players.size(), false);
  struct Pass {
    int flagFrom, flagTo, most;
    bool goalie;
  } passes[] = {{1, 3, 5, false}, {4, 4, 3, false}, {5, 5, 1, true}};
  for (const Pass& pass : passes) {
    int shown = 0;
    // Counting the key down replaces a sort and keeps slot order among equals: with 40, 62 and 40
    // points, the second player is listed at key 62, then the first and the third at key 40.
    for (int key = 199; key >= 0 && shown < pass.most; --key)
      for (std::size_t i = 0; i < players.size() && shown < pass.most; ++i) {
        const league::PlayerRecord& p = players[i];
        const league::StatLine& s = p.SeasonStats[1];
        bool qualifies = false;
        for (int f = pass.flagFrom; f <= pass.flagTo; ++f) qualifies = qualifies || p.PositionFlags[f] == 1;
        const int k = pass.goalie ? s.GamesPlayed : s.Goals + s.Assists;
        if (listed[i] || !qualifies || k != key) continue;
        listed[i] = true;
        ++shown;
        const std::string name = league::TrimText(p.FirstName.str()) + " " + league::TrimText(p.LastName.str());
        if (pass.goalie) {
          lines.push_back(std::string(15, ' ') + "Goalie: " + name + " " + GoalieRatingText(p.GoalieRating));
          continue;
        }
        std::string text = " " + name + " ";
        if (pass.flagFrom == 1) {
          for (int f = 1; f <= 5; ++f)
            if (p.PositionFlags[f] == 1) text += std::string(abbrev[f]) + " ";
        } else {
          text += "D ";
        }
        // Cut or padded to 25 so that the figures line up: the widths 4, 4, 4, 5, 6 and 6 end in
        // columns 29, 33, 37, 42, 48 and 54, where the header's titles end. A long name loses its
        // tail.
        text.resize(25, ' ');
        // The sign is joined to the absolute value so that zero gets a blank: 7 gives "+7", -7
        // gives "-7" and 0 gives " 0".
        const std::string pm = (s.PlusMinus > 0 ? "+" : s.PlusMinus < 0 ? "-" : " ") + std::to_string(std::abs(s.PlusMinus));
        text += Right(std::to_string(s.GamesPlayed), 4) + Right(std::to_string(s.Goals), 4) +
                Right(std::to_string(s.Assists), 4) + Right(std::to_string(s.Goals + s.Assists), 5) + Right(pm, 6) +
                Right(std::to_string(s.PenaltyMinutes), 6);
        lines.push_back(text);
      }
  }
  return lines;
}

// Builds the fixed parts of the window; Form_Activate fills in what depends on the kind of game.
// One loop makes both sides' controls, and the handlers capture the side number, so the same
// methods serve side 1 (visitors) and side 2 (home).
QVGameTeams2008::QVGameTeams2008() : Form("QVGameTeams2008") {
  SetCaption("Choose teams for an exhibition game.");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 15120, 9600);  // a right margin as wide as the left one
  ui::Frame* frames[] = {nullptr, &Frame1, &Frame3};
  Frame1.SetCaption("Visiting Team");
  Frame3.SetCaption("Home Team");
  for (int side = 1; side <= 2; ++side) {
    ui::Frame& f = *frames[side];
    // The frames start at 120 and 6000 and are 5760 wide, which leaves 120 twips between them and
    // puts the calendar column at 11880.
    f.Move(120 + (side - 1) * 5880, 120, 5760, 8760);
    auto dir = std::make_unique<reports::FolderList>(f, "TeamDir");
    dir->Move(120, 300, 5520, 1500);
    reports::FolderList* folders = dir.get();
    dir->DblClick = [folders] {
      if (folders->ListIndex() >= 0) folders->OpenEntry(folders->ListIndex());
    };
    dir->FolderChange = [this, side] { ListFolderTeams(side); };
    auto list = std::make_unique<ui::ListBox>(f, "TeamList");
    list->Move(120, 1920, 5520, 1680);
    list->Click = [this, side] { TeamList_Click(side); };
    auto label = std::make_unique<ui::Label>(f, "TeamLabel");
    label->Move(120, 3720, 5520, 315);
    label->SetAlignment(ui::vbCenter);
    label->SetFontBold(true);
    auto roster = std::make_unique<ui::Label>(f, "TeamRosterPicture");
    roster->Move(120, 4080, 5520, 4560);
    roster->SetFontName("Courier New");
    roster->SetFontSize(7);
    // The plain pointers give access by side, while own_ keeps the controls alive. They are taken
    // before the moves below, which empty the local unique_ptrs.
    TeamDir[side] = dir.get();
    TeamList[side] = list.get();
    TeamLabel[side] = label.get();
    TeamRosterPicture[side] = roster.get();
    own_.push_back(std::move(dir));
    own_.push_back(std::move(list));
    own_.push_back(std::move(label));
    own_.push_back(std::move(roster));
  }
  MonthView.Move(11880, 120, 2880, 2400);
  MonthView.DateClick = [this](ui::Date) { ReadCalendarDate(); };
  ScenarioFrame.SetCaption("Game Scenario");
  ScenarioFrame.Move(11880, 2640, 2880, 3960);
  ScenarioPeriodList.SetStyle(2);
  ScenarioPeriodList.Move(120, 300, 2640, 315);
  ScenarioMinutesText.Move(120, 780, 900, 315);
  ScenarioSecondsText.Move(1200, 780, 900, 315);
  for (int side = 1; side <= 2; ++side) {
    ui::Label& l = ScenarioPointsLabel.Add(side);
    l.SetCaption(side == 1 ? "Visitor Goals" : "Home Goals");
    l.Move(120, 1260 + (side - 1) * 660, 1800, 255);
    ScenarioPointsText.Add(side).Move(1980, 1230 + (side - 1) * 660, 780, 315);
  }
  ScenarioSituationList.SetStyle(2);
  ScenarioSituationList.Move(120, 2700, 2640, 315);
  // Placed over the visiting folder list at activation, wide enough to
  // cover the home one too.
  LeagueGamePicture.Move(0, 0, 11400, 1500);
  LeagueGamePicture.SetVisible(false);
  LeagueGameLabel.SetCaption("League Game");
  LeagueGameLabel.SetAlignment(ui::vbCenter);
  LeagueGameLabel.SetFontBold(true);
  LeagueGameLabel.SetFontSize(12);
  LeagueGameLabel.Move(120, 360, 11160, 360);
  LeagueGameNoteLabel.SetCaption("All teams must come from the league folder.");
  LeagueGameNoteLabel.SetAlignment(ui::vbCenter);
  LeagueGameNoteLabel.Move(120, 840, 11160, 300);
  PlayCommand.SetCaption("&Play");
  PlayCommand.SetDefault(true);
  PlayCommand.Move(11880, 8400, 1380, 420);
  PlayCommand.Click = [this] { PlayCommand_Click(); };
  CancelCommand.SetCaption("&Cancel");
  CancelCommand.SetCancel(true);
  CancelCommand.Move(13380, 8400, 1380, 420);
  CancelCommand.Click = [this] { CancelCommand_Click(); };
}

// Clears the list together with TeamIndex, which must stay parallel to it. GameTeam goes to 0, so
// Play refuses until a team is picked from the newly listed folder.
void QVGameTeams2008::ResetSide(int side) {
  TeamList[side]->Clear();
  TeamIndex[side].clear();
  TeamRosterPicture[side]->SetCaption("");
  TeamRosterPicture[side]->SetBackColor(ui::RGB(255, 255, 255));
  TeamLabel[side]->SetCaption(side == 1 ? "Visiting Team" : "Home Team");
  TeamLabel[side]->SetBackColor(255);
  TeamLabel[side]->SetForeColor(16777215);
  league::Program().GameTeam[static_cast<std::size_t>(side)] = 0;
}

void QVGameTeams2008::FillSideTeamList(int side, const std::string& folder) {
  for (const auto& [number, team] : FolderTeams(folder)) {
    TeamIndex[side].push_back(number);
    TeamList[side]->AddItem(team.City.str());
  }
}

// Gives LeagueFolder exactly as it is spelled when the list shows that folder or none, else the
// shown path with a closing "/". Play compares the two sides' results as text, so the league
// folder needs one spelling.
std::string QVGameTeams2008::SideFolder(int side) const {
  const std::string& league = league::Program().LeagueFolder;
  const std::string& shown = TeamDir[side]->Folder();
  if (shown.empty() || fs::path(shown) == league::ToPath(league::WithoutTrailingSeparator(league))) return league;
  return shown.back() == '/' ? shown : shown + "/";
}

void QVGameTeams2008::Form_Load() {
  ui::FitToScreenHeight(*this, 0.85);
  for (int side = 1; side <= 2; ++side) TeamDir[side]->SetFolder(league::Program().LeagueFolder);
}

// Puts the window back to its starting state for the current GameType and ScenarioGame, since one
// window serves exhibitions, scenarios and league games. Listing both folders again also drops
// both team choices, through ResetSide.
void QVGameTeams2008::Form_Activate() {
  auto& p = league::Program();
  const auto& rules = league::Rules();
  ScenarioPeriodList.Clear();
  // One period past regulation can be chosen: three regulation periods give entries 1 to 4.
  // SetUpScenario takes the list position plus 1 as the period, so the entries must stay in this
  // order.
  for (int n = 1; n <= rules.RegulationPeriods + 1; ++n) ScenarioPeriodList.AddItem("Period: " + std::to_string(n));
  if (ScenarioPeriodList.ListCount() > 0) ScenarioPeriodList.SetListIndex(0);
  ScenarioMinutesText.SetText(std::to_string(rules.PeriodMinutes));
  ScenarioSecondsText.SetText("0");
  ScenarioPointsText[1].SetText("0");
  ScenarioPointsText[2].SetText("0");
  ScenarioSituationList.Clear();
  for (const char* s : {"Faceoff", "Visitor Possession", "Home Possession"}) ScenarioSituationList.AddItem(s);
  ScenarioSituationList.SetListIndex(0);
  ScenarioFrame.SetVisible(p.ScenarioGame != 0);
  const bool league = p.GameType != "E";
  SetCaption(league ? "Choose teams for an unscheduled league game."
                    : p.ScenarioGame == 1 ? "Choose teams for a scenario game." : "Choose teams for an exhibition game.");
  p.MessageText = Caption();
  engine::Game().PendingAction = "NONE";
  p.GameScreenShown = "N";
  LeagueGamePicture.Move(Frame1.Left() + TeamDir[1]->Left(), Frame1.Top() + TeamDir[1]->Top());
  LeagueGamePicture.SetVisible(league);
  for (int side = 1; side <= 2; ++side) {
    // Covered in a league game; kept from the keyboard there too.
    TeamDir[side]->SetEnabled(!league);
    TeamDir[side]->SetFolder(p.LeagueFolder);  // fills the side's list
  }
  // The calendar takes the season year of the league's team 1; a year outside 1920 to 2050 gives
  // 2011.
  const int year = league::Teams().LeagueTeams[1].SeasonYear;
  ui::Date d = MonthView.Value();
  d.Year = year >= 1920 && year <= 2050 ? year : 2011;
  // Month and day are kept, so the day may not exist in the new year: 29 February moved to 2011
  // becomes the 28th.
  d.Day = std::min(d.Day, ui::Date::DaysInMonth(d.Year, d.Month));
  MonthView.SetValue(d);
  ReadCalendarDate();
}

// Play checks these fields, not the calendar, so they must follow each change of date.
// SelectedMonth is the calendar month and TodayMonth the same month as SeasonMonthOf numbers it;
// the two are not interchangeable.
void QVGameTeams2008::ReadCalendarDate() {
  auto& p = league::Program();
  p.TodayDay = MonthView.Day();
  p.TodayYear = MonthView.Year();
  p.SelectedMonth = MonthView.Month();
  p.TodayMonth = league::SeasonMonthOf(p.SelectedMonth);
}

// The reset must come first, because FillSideTeamList adds to whatever the list and TeamIndex
// already hold.
void QVGameTeams2008::ListFolderTeams(int side) {
  ResetSide(side);
  FillSideTeamList(side, SideFolder(side));
}

// Loads the picked team into the side's slot, then shows its label, colours and roster. All of
// these read what LoadTeam left in the slot and the team table, so the load has to come before
// them.
void QVGameTeams2008::TeamList_Click(int side) {
  auto& p = league::Program();
  engine::GameState& g = engine::Game();
  p.GameInProgress = "N";
  TeamRosterPicture[side]->SetCaption("");
  g.PuckSide = 1;
  g.OtherSide = 2;
  p.SideSlot = side;
  const int index = TeamList[side]->ListIndex();
  // No selection, or a position beyond TeamIndex, gives team 0, which Play takes as no team
  // chosen.
  const int team = index >= 0 && index < static_cast<int>(TeamIndex[side].size()) ? TeamIndex[side][static_cast<std::size_t>(index)] : 0;
  p.GameTeam[static_cast<std::size_t>(side)] = team;
  if (team == 0) return;
  // The team is loaded from its side's folder, with the loader's repairs.
  // The game keeps the date the calendar shows, not the team's next date.
  p.CurrentTeam = team;
  const std::string folder = SideFolder(side);
  {
    // LoadTeam is given no folder, so LeagueFolder names it during the call. The destructor puts
    // the folder, month and day back at the end of the block, even if the load throws.
    struct Back {
      league::ProgramState& p;
      std::string folder;
      int month, day;
      ~Back() {
        p.LeagueFolder = folder;
        p.TodayMonth = month;
        p.TodayDay = day;
      }
    } back{p, p.LeagueFolder, p.TodayMonth, p.TodayDay};
    p.LeagueFolder = folder;
    teams::LoadTeam(team, side);
  }
  // The loader put the team's own record in the table: a team of another
  // folder plays under it, until the game's end or Cancel reloads the
  // league's teams.
  const league::TeamRecord t = league::Teams().LeagueTeams[team];
  std::string text = std::to_string(t.SeasonYear) + " " + league::Trim(t.City.str());
  // The record is shown for type "L" once there is a win or a loss: 10 wins, 5 losses, 2 ties and
  // 1 overtime loss give "(10-5-2-1)".
  if (p.GameType == "L" && t.Wins + t.Losses > 0)
    text += "  (" + std::to_string(t.Wins) + "-" + std::to_string(t.Losses) + "-" + std::to_string(t.Ties) + "-" +
            std::to_string(t.OvertimeLosses) + ")";
  TeamLabel[side]->SetCaption(text);
  TeamLabel[side]->SetForeColor(t.HomeForeColor);
  TeamLabel[side]->SetBackColor(t.HomeBackColor);
  // The roster uses the label's two colours the other way round.
  TeamRosterPicture[side]->SetBackColor(t.HomeForeColor);
  TeamRosterPicture[side]->SetForeColor(t.HomeBackColor);
  p.StatSet = p.GameType == "E" ? 1 : 2;
  std::string preview;
  for (const std::string& l : RosterPreview(side, team)) preview += l + "\n";
  TeamRosterPicture[side]->SetCaption(preview);
  ScenarioPointsLabel[side].SetCaption(text);
  ScenarioPointsLabel[side].SetForeColor(t.HomeForeColor);
  ScenarioPointsLabel[side].SetBackColor(t.HomeBackColor);
  // Rebuilt because the entries carry the team captions. The order must stay faceoff, side 1, side
  // 2, since SetUpScenario takes the position as the side in possession. Each pick of a team sets
  // the choice back to Faceoff.
  ScenarioSituationList.Clear();
  ScenarioSituationList.AddItem("Faceoff");
  ScenarioSituationList.AddItem(TeamLabel[1]->Caption() + " Possession");
  ScenarioSituationList.AddItem(TeamLabel[2]->Caption() + " Possession");
  ScenarioSituationList.SetListIndex(0);
}

// Rounds just as SetUpScenario does, so a value that passes here fits when it is cast there. With
// 0 seconds, 546 minutes make 32760 and pass, while 547 make 32820 and are refused.
std::string QVGameTeams2008::CheckScenario() const {
  // Any time and score is taken as entered, but for what the clock and the
  // goal counts cannot hold.
  const double clock = ScenarioClock(ScenarioMinutesText.Text(), ScenarioSecondsText.Text());
  if (clock < kLeastScenarioClock || clock > kMostScenarioValue)
    return "The time left must be from -32768 to 32767 seconds.";
  for (int side = 1; side <= 2; ++side) {
    const double goals = std::round(BoxNumber(ScenarioPointsText[side].Text()));
    if (goals < 0 || goals > kMostScenarioValue) return "Goals must be from 0 to 32767.";
  }
  return "";
}

// The game state is cleared before the checks, so a refused Play has already reset it, and the
// window stays open for another try. Once the checks pass, the method goes on after Hide(): the
// options window is modal, and StartChosenGame then reads the choices made there.
void QVGameTeams2008::PlayCommand_Click() {
  auto& p = league::Program();
  engine::GameState& g = engine::Game();
  GameSetupState& gs = GameSetup();
  gs.InitNewGame();
  g.PendingAction = "NONE";
  p.GameScreenShown = "N";
  g.GameOver = "N";
  g.GameStopFlag = "N";
  teams::Slots().InjuryText.clear();
  postgame::Post().GameNoteText.clear();
  g.EjectionText.clear();
  p.GameLaunchFlag = 0;
  p.GameEndWordA = 0;
  if (p.TodayDay == 0 || p.TodayMonth == 0 || p.TodayYear == 0)
    return Message("You must select a month, day, and year for this game!");
  if (p.GameTeam[1] == 0 || p.GameTeam[2] == 0) return Message("You must select two teams!");
  // Just type "L" is checked, so an exhibition may use the same number on both sides, for instance
  // for teams from two folders.
  if (p.GameType == "L" && p.GameTeam[1] == p.GameTeam[2])
    return Message("You must select two different teams for a league game!");
  if (p.ScenarioGame == 1)
    if (const std::string bad = CheckScenario(); !bad.empty()) return Message(bad);
  p.GameInProgress = "Y";
  p.SelectedGame = 0;
  // The league folder to return to after the loads, not the home team's folder.
  const std::string home = p.LeagueFolder;
  std::string folders[3];
  for (int side = 1; side <= 2; ++side) {
    folders[side] = SideFolder(side);
    league::Program().LeagueFolder = folders[side];
    teams::LoadTeam(p.GameTeam[static_cast<std::size_t>(side)], side);
  }
  p.LeagueFolder = home;
  gs.MixedFolderGame = folders[1] != folders[2] && p.GameType == "E" ? "Y" : "N";
  g.PuckSide = 1;
  g.OtherSide = 2;
  p.SideSlot = 1;
  // Has to follow the loads, because it changes lines and picks players on the loaded slots.
  if (p.ScenarioGame == 1) SetUpScenario();
  Hide();
  // Cleared before the options window, so that a 1 found afterwards was set for this game.
  g.NoDisplay = 0;
  gs.ZoomLocked = 1;
  ShowGameOptions();
  gs.ZoomLocked = 0;
  StartChosenGame();
}

// Turns the scenario boxes into the game's opening position. The values are cast without a test,
// so CheckScenario must have passed first. InitNewGame runs before the rest so that it cannot undo
// the lines, clock and score set here.
void QVGameTeams2008::SetUpScenario() {
  auto& p = league::Program();
  engine::GameState& g = engine::Game();
  // Prepared again on the teams just reloaded, before its first lines.
  GameSetup().InitNewGame();
  for (int side = 1; side <= 2; ++side) {
    // AutoLineChange takes no argument; SideSlot names the side it works on.
    p.SideSlot = side;
    engine::AutoLineChange(side);
  }
  // The options window then keeps this game as set up here.
  p.GameScreenShown = "Y";
  g.Period = ScenarioPeriodList.ListIndex() + 1;
  g.ClockSeconds = static_cast<int>(ScenarioClock(ScenarioMinutesText.Text(), ScenarioSecondsText.Text()));
  g.Goals[1] = static_cast<int>(std::round(BoxNumber(ScenarioPointsText[1].Text())));
  g.Goals[2] = static_cast<int>(std::round(BoxNumber(ScenarioPointsText[2].Text())));
  const int situation = ScenarioSituationList.ListIndex();
  // Position 1 or 2 is the side with the puck: "Home Possession" is 2, so PuckSide becomes 2 and
  // OtherSide 3 - 2 = 1. The engine calls below take no arguments, so the sides and IceState are
  // set before them.
  if (situation >= 1) {
    g.PuckSide = situation;
    g.OtherSide = 3 - situation;
    g.IceState = "OFFENSE-ZONE";
    p.SideSlot = situation;
    engine::PickShooter();
    engine::PickAssistingPlayers();
    engine::BuildShooterCallList();
    engine::SetPlayBox();
    g.Panel.OffensePicture = 1;  // the offence's play calls on the game screen
  } else {
    g.IceState = "FACEOFF-CENTER-1";
    engine::SetPlayBox();
    g.Panel.OffensePicture = 0;
  }
}

// With two "C" sides and InstantPlay 1 the game goes to the screen at once; with two "C" sides
// otherwise it is played unshown; with any other coaching it is started and, unless NoDisplay is
// 1, shown. GameOver is tested before the later steps because a watched game may already have
// ended on its first showing.
void QVGameTeams2008::StartChosenGame() {
  auto& p = league::Program();
  engine::GameState& g = engine::Game();
  GameSetupState& gs = GameSetup();
  const bool computerGame = p.SideControl[1] == "C" && p.SideControl[2] == "C";
  const bool watched = league::Settings().ProgramSetup.InstantPlay == 1;
  if (watched && computerGame) {
    for (int side = 1; side <= 2; ++side) {
      g.SkatersOnIce[side] = 5;  // the engine's name for the coach's setting
      p.SideSlot = side;
      engine::AutoLineChange(side);
    }
    g.PuckSide = 1;
    p.GameLaunchFlag = 1;
    g.PauseVisible = 1;
    // A watched game is played on the game screen from its first showing.
    if (!gs.ShowGameScreen()) return AbandonGame();
  }
  // A scenario has its period, clock, score and situation from SetUpScenario, so StartGame is left
  // out for it.
  if (g.GameOver != "Y" && p.ScenarioGame != 1) engine::StartGame();
  if (computerGame && !watched) g.NoDisplay = 1;
  if (g.NoDisplay == 1 && g.GameOver != "Y" && !FinishUnshownGame()) return AbandonGame();
  // NoDisplay is read again here, after FinishUnshownGame, so a game handed back with it at 0 goes
  // on to the screen.
  if ((g.GameOver != "Y" && g.NoDisplay == 0) || p.ScenarioGame == 1) {
    p.GameLaunchFlag = 1;
    if (!gs.ShowGameScreen()) return AbandonGame();
    engine::ShownGame().NoRinkPictures = 0;
    // Both hooks are empty without a game screen, and calling an empty std::function throws.
    if (gs.LoadRinkPicture) gs.LoadRinkPicture();
    if (gs.RefreshGameScreen) gs.RefreshGameScreen();
  }
}

// Reached when the game screen cannot be shown or an unshown game does not end. The step that
// failed has told the user by then, so no message is given here.
void QVGameTeams2008::AbandonGame() {
  auto& p = league::Program();
  // A team of another folder leaves the table with the game.
  league::LoadTeams();
  p.GameInProgress = "N";
  p.GameLaunchFlag = 0;
  p.GameEndWordA = 0;
  p.NewsStale = "Y";
}

// Picking a team already writes to the shared team table, so hiding the window alone would leave a
// browsed folder's team in it.
void QVGameTeams2008::CancelCommand_Click() {
  auto& p = league::Program();
  p.GameInProgress = "N";
  p.NewsStale = "Y";
  // The setup and the open league's team table as saved, whatever was browsed.
  league::LoadSetup();
  league::LoadTeams();
  Hide();
}

namespace {
ui::FormSlot<QVGameTeams2008>& ChooserSlot() {
  static ui::FormSlot<QVGameTeams2008> slot;
  return slot;
}
}  // namespace

QVGameTeams2008& ChooserWindow() { return ChooserSlot()(); }
// Exists() is asked first, because ChooserWindow() would make the window.
bool ChooserWindowShown() { return ChooserSlot().Exists() && ChooserWindow().Visible(); }

// A reference taken from ChooserWindow() before this call must not be used after it.
void ResetGameSetupWindows() {
  ChooserSlot().Reset();
  ResetGameOptionsWindow();
  ResetFilmWindows();
}
// The window is modal, so a chosen game is launched from Play's handler while this call is still
// running.
void ShowChooser() { ChooserWindow().Show(ui::vbModal); }

}  // namespace gamesetup
