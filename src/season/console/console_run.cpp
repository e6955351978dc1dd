// The console's run: marking games, choosing and playing the next marked
// game through the game runner, the run timer and the commands that stop,
// hold or release a run.
#include "league/record_file.h"
#include "league/league_lock.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "season/console/console_window.h"
#include "season/game_runner.h"
#include "season/posting_group.h"
#include "season/schedule/schedule_order.h"
#include "season/season_state.h"
#include "teams/roster/roster_window.h"
#include "ui/host.h"

namespace season {

using league::GameRecord;

namespace {


GameRecord& Game(int n) { return league::ScheduleTables().Schedule[n]; }

std::string GameName(int n) {
  const GameRecord& g = Game(n);
  auto city = [](int t) {
    return league::IsTeamNumber(t) ? league::TrimText(league::Teams().LeagueTeams[t].City.str()) : std::string("?");
  };
  return city(g.Team[1]) + " at " + city(g.Team[2]) + " (" +
         league::SeasonMonthName(SeasonMonthIndex(g.Month)).substr(0, 3) + " " + std::to_string(g.Day) + ")";
}

// The runner's date key: season month index x 100 + day, the index being
// month - 8 for September to December and month + 4 for any other month
// byte; a key of NoDateKey or more is never chosen.
int RunDateKey(const GameRecord& g) {
  const int m = g.Month;
  return (m >= 9 && m <= 12 ? m - 8 : m + 4) * 100 + g.Day;
}

// The next marked game: the earliest date first; on it the computer games
// in record order, then the others in record order.
int ChooseNextGame() {
  const auto& s = league::ScheduleTables();
  int a = NoDateKey;
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const GameRecord& g = s.Schedule[i];
    if (g.Status[0] == 'N' && (g.SideControl[1][0] == 'H' || g.SideControl[2][0] == 'H'))
      a = std::min(a, RunDateKey(g));
  }
  int d = NoDateKey, c = 0;
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const GameRecord& g = s.Schedule[i];
    const int key = RunDateKey(g);
    if (g.Status[0] == 'N' && g.SideControl[1][0] == 'C' && g.SideControl[2][0] == 'C' && key < d && key <= a) {
      c = i;
      d = key;
    }
  }
  bool earlier = false;
  for (int i = 1; i <= s.ScheduleCount; ++i)
    if (s.Schedule[i].Status[0] == 'N' && RunDateKey(s.Schedule[i]) < d) earlier = true;
  if (earlier) {
    d = NoDateKey;
    c = 0;
    for (int i = 1; i <= s.ScheduleCount; ++i) {
      const GameRecord& g = s.Schedule[i];
      if (g.Status[0] == 'N' && RunDateKey(g) < d) {
        c = i;
        d = RunDateKey(g);
      }
    }
  }
  return c;
}

// Guards the runner against nesting: a game is played by one call at a time.
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

int QVAUTOPLAY::CardsInUse() const { return std::min(std::max(Grid.Rows() - 1, 0), LastCard + 1); }

void QVAUTOPLAY::EnableCardButtons(int k, bool enabled) {
  VisitorGameCoachCommand[k].SetEnabled(enabled);
  HomeGameCoachCommand[k].SetEnabled(enabled);
  GamePlayCommand[k].SetEnabled(enabled);
  GameAutoCommand[k].SetEnabled(enabled);
  GameBoxCommand[k].SetEnabled(enabled);
}

void QVAUTOPLAY::SetPlayButtons(bool enabled) {
  for (int k = 0; k < CardsInUse(); ++k) {
    GamePlayCommand[k].SetEnabled(enabled);
    GameAutoCommand[k].SetEnabled(enabled);
  }
}

void QVAUTOPLAY::StartRun() {
  SeasonState& s = Season();
  s.ConsoleExitFlag = 0;
  s.AnyGamesMarked = AnyMarked();
}

void QVAUTOPLAY::PlayCommandChosen() {
  if (busy_) return;
  SeasonState& s = Season();
  auto& p = league::Program();
  p.NewsStale = "Y";
  s.RunPaused = "N";
  s.AnyGamesMarked = AnyMarked();
  if (s.TimerContinuation != "Y" && s.AnyGamesMarked == "N") return Message("No games are marked to play");
  s.RunActive = "Y";
  p.GameBoxFlag = "N";
  const int game = ChooseNextGame();
  p.SelectedGame = game;
  if (game == 0) {
    s.RunActive = "N";
    SetMousePointer(ui::vbDefault);
    // A marked game without a date the runner can choose stays marked.
    if (s.SingleGameRun != 1) {
      p.MessageText = "All requested games have been played.";
      Message(p.MessageText);
    }
    p.GameInProgress = "N";
    p.GameScreenShown = "N";
    SetPlayButtons(true);
    return;
  }
  GameRecord& g = Game(game);
  const bool computerGame = g.SideControl[1].str() + g.SideControl[2].str() == "CC";
  for (int k = 0; k < CardsInUse(); ++k) EnableCardButtons(k, false);
  p.NewsStale = "Y";
  // The game's card as the day grid orders them.
  int card = -1;
  for (int i = 1; i <= game; ++i) {
    const GameRecord& d = Game(i);
    if (d.Month == g.Month && d.Day == g.Day && d.Status[0] != 'D' && d.Team[1] > 0 && d.Team[2] > 0) ++card;
  }
  if (card >= 0) {
    const int row = card / 3 + 1;
    if (row >= 5) {
      if (AutoPlayScroll.Max() < row - 4) AutoPlayScroll.SetMax(row - 4);
      AutoPlayScroll.SetValue(row - 4);
    }
  }
  if (g.Month != p.SelectedMonth || g.Day != p.TodayDay) {
    p.SelectedMonth = g.Month;
    p.TodayDay = g.Day;
    p.TodayMonth = SeasonMonthIndex(g.Month);
    // The day commands follow the run's date: they mark that date's games.
    ShowDayCommandCaptions();
    DisplaySked();
    for (int k = 0; k < CardsInUse(); ++k) EnableCardButtons(k, false);
  }
  // The season year of the schedule's first record; January to August in the next year.
  p.TodayYear = league::ScheduleTables().Schedule[1].Year + (p.TodayMonth >= 5 ? 1 : 0);
  // The calendar takes the year; a computer game moves it to its own date
  // as well, a human one leaves month and day as they are.
  if (MonthView.Year() != p.TodayYear) MoveCalendar(MonthView.Month(), MonthView.Day(), p.TodayYear);
  if (computerGame && (MonthView.Month() != g.Month || MonthView.Day() != g.Day))
    MoveCalendar(g.Month, g.Day, p.TodayYear);
  Frame4.SetEnabled(true);
  // A game beyond the last card is shown playing on card 1.
  if (card > LastCard) card = 1;
  if (card >= 0) {
    ui::Label& l = GameLabel[card];
    l.SetCaption("******** Now Playing ********");
    l.SetFontBold(true);
    l.SetForeColor(ui::RGB(0, 0, 0));
    l.SetBackColor(ui::RGB(255, 255, 255));
    l.SetBackStyle(1);
    l.SetVisible(true);
    GameShape[card].SetBorderColor(ui::RGB(0, 0, 0));
    GameShape[card].SetBorderWidth(1);
    GameShape[card].SetBackColor(0xC0FFFF);
    GamePlayCommand[card].SetVisible(false);
    GameAutoCommand[card].SetVisible(false);
    GameBoxCommand[card].SetEnabled(false);
    GameBoxCommand[card].SetVisible(true);
    Refresh();
  }
  p.GameTeam[1] = g.Team[1];
  p.GameTeam[2] = g.Team[2];

  chosenGame_ = game;
  if (computerGame) {
    std::string caption = league::SeasonMonthName(p.TodayMonth) + league::NumberText(p.TodayDay);
    if (caption.size() < 5) caption = "Today";
    DateLabel.SetCaption(caption);
    p.GameBoxFlag = "Y";
    if (league::Settings().ProgramSetup.InstantPlay != 0) s.RunActive = "N";
    QuickAutoLoadAndPlay();
  } else {
    s.RunActive = "N";
    p.GameInProgress = "Y";
    p.GameType = "L";
    p.SideControl[1] = g.SideControl[1].str();
    p.SideControl[2] = g.SideControl[2].str();
    p.GameBoxFlag = "Y";
    s.CalendarFollowsSelection = 0;
    std::string message;
    bool ended = false;
    {
      BusyScope guard(busy_);
      ended = Runner().PlayOnScreen(game, message);
    }
    if (!ended) {
      if (Game(game).Status[0] == 'N') Game(game).Status = "U";
      if (!message.empty()) ui::MsgBox(message, ui::vbOKOnly + ui::vbExclamation, "Vantor Zareze");
    }
    p.GameInProgress = "N";
    SetPlayButtons(true);
  }
  DisplaySked();
  DisplayStandings();
}

void QVAUTOPLAY::QuickAutoLoadAndPlay() {
  SeasonState& s = Season();
  if (s.RunPaused == "Y") return;
  auto& p = league::Program();
  const int game = chosenGame_;
  s.FinishWithoutPause = 0;
  p.GameLaunchFlag = 0;
  p.GameEndWordA = 0;
  SetMousePointer(ui::vbHourglass);
  const GameRecord& g = Game(game);
  p.SelectedMonth = g.Month;
  p.TodayDay = g.Day;
  p.TodayMonth = SeasonMonthIndex(g.Month);
  p.GameInProgress = "Y";
  p.GameType = "L";
  p.GameScreenShown = "N";
  p.GameBoxFlag = "Y";
  p.SideControl[1] = "C";
  p.SideControl[2] = "C";
  std::string message;
  bool played = false;
  const std::uint64_t committed = league::PostingsCommitted();
  {
    BusyScope guard(busy_);
    if (league::Settings().ProgramSetup.InstantPlay != 0) {
      s.RunActive = "N";
      played = Runner().PlayOnScreen(game, message);
    } else {
      // Each game's posting stands on the disk when the game ends, before
      // the run goes on: a stop of the program loses no finished game.
      played = Runner().PlayWithoutDisplay(game, message);
      // A posting that failed left the files as before the game; the
      // league in memory follows them again.
      if (!played) ReadPostedFilesAgain();
    }
  }
  SetMousePointer(ui::vbDefault);
  if (!played && league::PostingsCommitted() != committed) {
    // Posted after all: the failure came after the posting's commit point.
    p.GameInProgress = "N";
    s.RunActive = "N";
    ui::MsgBox("The game " + GameName(game) + " was posted.\r" + message, ui::vbOKOnly + ui::vbExclamation,
               "Vantor Zareze");
    return;
  }
  if (!played) {
    // The game stays unplayed; the run stops here and says why.
    if (Game(game).Status[0] == 'N') Game(game).Status = "U";
    p.GameInProgress = "N";
    if (!message.empty()) {
      s.RunActive = "N";
      ui::MsgBox("The game " + GameName(game) + " could not be played.\r" + message,
                 ui::vbOKOnly + ui::vbExclamation, "Vantor Zareze");
    }
  }
}

void QVAUTOPLAY::Timer1_Timer() {
  // The timer never starts a game while one is being played.
  if (!Visible() || busy_ || Runner().GamePlaying()) return;
  if (league::Program().GameType == "E") return;
  SetMousePointer(ui::vbDefault);
  SeasonState& s = Season();
  if (s.NowPlayingHold != 1 && s.RunActive == "Y" && s.ConsoleExitFlag != 1 && s.FinishWithoutPause != 1 &&
      s.RunPaused != "Y") {
    s.TimerContinuation = "Y";
    PlayCommandChosen();
    SetMousePointer(ui::vbDefault);
  }
}

void QVAUTOPLAY::PlayDayCommand_Click(int i) {
  if (busy_) return;
  auto& p = league::Program();
  const int m = p.SelectedMonth, d = p.TodayDay;
  auto& s = league::ScheduleTables();
  for (int n = 1; n <= s.ScheduleCount; ++n) {
    GameRecord& g = s.Schedule[n];
    if (g.Status[0] != 'U') continue;
    bool mark = false;
    switch (i) {
      case 1: mark = g.Month == p.SelectedMonth && g.Day == p.TodayDay; break;
      case 2:
        // Unlike the season month index, this order puts August first.
        mark = (g.Month == m && g.Day <= d) ||
               (m >= 8 && m <= 12 ? g.Month >= 8 && g.Month < m : g.Month < m || g.Month >= 8);
        break;
      case 3: mark = g.Month == p.SelectedMonth; break;
      case 4: mark = true; break;
    }
    if (mark) g.Status = "N";
  }
  StartRun();
  Season().SingleGameRun = 0;
  PlayCommandChosen();
  if (AutoPlayScroll.Value() != 0) AutoPlayScroll.SetValue(0);
}

void QVAUTOPLAY::PauseCommand_Click() {
  UnmarkAllGames();
  league::SaveUnlessLookOnly([] { SaveScheduleKeepingNumbers(); });
  for (int k = 0; k < CardsInUse(); ++k) EnableCardButtons(k, true);
  DisplaySked();
  SetMousePointer(ui::vbDefault);
  Season().RunPaused = "Y";
  Season().RunActive = "N";
}

void QVAUTOPLAY::ReleaseHold() {
  Grid.SetEnabled(true);
  Frame1.SetEnabled(true);
  SetMousePointer(ui::vbDefault);
  Season().NowPlayingHold = 0;
}

void QVAUTOPLAY::FinishGameCommand_Click() {
  Season().FinishWithoutPause = 1;
  ReleaseHold();
}

void QVAUTOPLAY::NextPlayCommand_Click() {
  Season().PauseAfterNextPlay = 1;
  ReleaseHold();
}

void QVAUTOPLAY::ContinueCommand_Click() { ReleaseHold(); }

void QVAUTOPLAY::JoinGameCommand_Click() {
  // The person takes over the held game on the game screen; a decided or
  // ended game only beeps.
  if (!Runner().GameJoinable()) return ui::Beep();
  Season().RunActive = "N";
  ReleaseHold();
  // Both sides are the person's, in the schedule too: the game is posted so.
  const int game = league::Program().SelectedGame;
  if (game >= 1 && game <= league::ScheduleTables().ScheduleCount) {
    Game(game).SideControl[1] = "H";
    Game(game).SideControl[2] = "H";
  }
  // The game screen takes the console's place.
  if (!ui::FormShown("QvGamescreen")) Hide();
  Runner().JoinGameInProgress();
}

void QVAUTOPLAY::BoxCommand_Click() {
  // The game in progress goes through "Temp.box", shown as the game screen
  // shows its box score.
  league::Program().BoxFileName = "Temp.box";
  std::vector<std::string> lines;
  std::string message;
  if (!Runner().BoxScoreOfGameInProgress(lines, message)) {
    if (!message.empty()) Message(message);
    return;
  }
  ShowReportLines(lines, "BOXSCORE");
}

void QVAUTOPLAY::ExitCommand_Click() {
  SeasonState& s = Season();
  s.ConsoleExitFlag = 1;
  s.NowPlayingHold = 0;
  s.FinishWithoutPause = 0;
  NowPlayingFrame.SetVisible(false);
  Frame1.SetEnabled(true);
  Grid.SetEnabled(true);
  auto& p = league::Program();
  p.NewsStale = "Y";
  p.GameInProgress = "N";
  s.RunActive = "N";
  p.GameBoxFlag = "N";
  s.AnyGamesMarked = "N";
  s.TimerContinuation = "N";
  s.RunPaused = "Y";
  s.NowPlayingCountdownActive = 0;
  UnmarkAllGames();
  league::SaveUnlessLookOnly([] { SaveScheduleKeepingNumbers(); });
  Hide();
}

void QVAUTOPLAY::NowPlayingTimer_Timer() {
  const std::string caption = NowPlayingTimerLabel.Caption();
  const int v = static_cast<int>(ui::LeadingNumber(caption.size() >= 2 ? caption.substr(caption.size() - 2) : caption));
  if (v > 0 && Season().NowPlayingCountdownActive != 0) {
    std::string two = "00" + std::to_string(v - 1);
    NowPlayingTimerLabel.SetCaption(":" + two.substr(two.size() - 2));
    if (v - 1 <= 0) {
      ReleaseHold();
      NowPlayingTimer.SetEnabled(false);
    }
  } else {
    NowPlayingTimerLabel.SetVisible(false);
  }
}

void QVAUTOPLAY::Command1_Click() {
  SeasonState& s = Season();
  NowPlayingFrame.SetVisible(false);
  s.NowPlayingHold = 0;
  s.FinishWithoutPause = 0;
  SeasonCompleteLabel.SetVisible(false);
  auto& p = league::Program();
  p.GameLaunchFlag = 0;
  p.GameEndWordA = 0;
  p.GameScreenShown = "N";
  p.NewsStale = "Y";
  p.GameInProgress = "N";
  p.InternetGame = "N";
  SetMousePointer(ui::vbDefault);
  s.RunActive = "N";
  UnmarkAllGames();
  league::SaveUnlessLookOnly([] { SaveScheduleKeepingNumbers(); });
  s.CalendarFollowsSelection = 0;
  for (int k = 0; k <= LastCard; ++k) EnableCardButtons(k, true);
  Hide();
}

void QVAUTOPLAY::ShowBoxScoreOf(int game) {
  auto& p = league::Program();
  p.BoxFileName = league::RTrim(Game(game).BoxFile.str());
  std::vector<std::string> lines;
  std::string message;
  // The box is shown only when it really loaded: never an older game's lines.
  if (!Runner().LoadBoxScore(p.BoxFileName, lines, message)) {
    if (!message.empty()) Message(message);  // a refused name has beeped
    return;
  }
  ShowReportLines(lines, "BOX");
}

void QVAUTOPLAY::Grid_Click() {
  const int r = Grid.Row();
  auto& p = league::Program();
  p.SelectedGame = r >= 1 && r < static_cast<int>(GameOfRow.size()) ? GameOfRow[static_cast<std::size_t>(r)] : 0;
  if (p.SelectedGame == 0) return;
  GameRecord& g = Game(p.SelectedGame);
  SeasonState& s = Season();
  const int c = Grid.Col();
  auto stopRun = [&] {
    p.GameInProgress = "N";
    s.TimerContinuation = "N";
    SetMousePointer(ui::vbDefault);
    s.RunPaused = "Y";
    s.RunActive = "N";
  };
  if (c == 0) {
    if (g.Status[0] == 'P') return Message("This game has been played");
    if (g.Status[0] == 'N') g.Status = "U"; else if (g.Status[0] == 'U') g.Status = "N";
    return DisplaySked();
  }
  if (c == 2 || c == 4) {
    if (g.Status[0] == 'P') return Message("This game has been played");
    const int side = c == 2 ? 1 : 2;
    if (g.SideControl[side][0] == 'C') g.SideControl[side] = "H"; else if (g.SideControl[side][0] == 'H') g.SideControl[side] = "C";
    return DisplaySked();
  }
  if (c == 1 || c == 3) {
    stopRun();
    s.CalendarFollowsSelection = 0;
    // The console's activation, as the roster closes, reloads and redraws.
    teams::OpenRoster(g.Team[c == 1 ? 1 : 2], 1, teams::RosterOpener::Console);
    return;
  }
  if (g.Status[0] == 'P') {
    stopRun();
    BoxReturnPending = "Y";
    return ShowBoxScoreOf(p.SelectedGame);
  }
  if (busy_) return;
  Message("This game has not been played");
}

void QVAUTOPLAY::GamePlayCommand_Click(int k) {
  if (busy_) return;
  const int g = GameOfPanel[static_cast<std::size_t>(k)];
  if (g == 0) return;
  GameRecord& game = Game(g);
  game.Status = "N";
  if (game.SideControl[1][0] == 'C' && game.SideControl[2][0] == 'C') {
    game.SideControl[1] = "H";
    game.SideControl[2] = "H";
  }
  StartRun();
  PlayCommandChosen();
}

void QVAUTOPLAY::GameAutoCommand_Click(int k) {
  if (busy_) return;
  const int g = GameOfPanel[static_cast<std::size_t>(k)];
  if (g == 0) return;
  Game(g).Status = "N";
  StartRun();
  Season().SingleGameRun = 1;
  PlayCommandChosen();
  for (int j = 0; j < CardsInUse(); ++j)
    if (j != k) EnableCardButtons(j, true);
  DisplaySked();
}

void QVAUTOPLAY::GameBoxCommand_Click(int k) {
  const int g = GameOfPanel[static_cast<std::size_t>(k)];
  if (g == 0) return;
  league::Program().SelectedGame = g;
  SkipNextActivate = 1;
  ShowBoxScoreOf(g);
}

void QVAUTOPLAY::CoachButtonLook(ui::CommandButton& b) {
  const bool human = b.Caption() != "C";
  b.SetBackColor(human ? ui::RGB(255, 255, 192) : ui::RGB(224, 224, 224));
  b.SetFontBold(human);
}

void QVAUTOPLAY::ToggleCoach(int k, int side) {
  const int g = GameOfPanel[static_cast<std::size_t>(k)];
  if (g == 0) return;
  auto& letter = Game(g).SideControl[side];
  if (letter[0] == 'C') letter = "H"; else if (letter[0] == 'H') letter = "C";
  league::SaveUnlessLookOnly([] { SaveScheduleKeepingNumbers(); });
  ui::CommandButton& button = side == 1 ? VisitorGameCoachCommand[k] : HomeGameCoachCommand[k];
  button.SetCaption(letter.str());
  CoachButtonLook(button);
}

void QVAUTOPLAY::VisitorGameCoachCommand_Click(int k) { ToggleCoach(k, 1); }
void QVAUTOPLAY::HomeGameCoachCommand_Click(int k) { ToggleCoach(k, 2); }

static void SetEveryCoach(const char* letter) {
  auto& s = league::ScheduleTables();
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    s.Schedule[i].SideControl[1] = letter;
    s.Schedule[i].SideControl[2] = letter;
  }
  league::SaveUnlessLookOnly([] { SaveScheduleKeepingNumbers(); });
}

void QVAUTOPLAY::SetAllCoachesComputerMenu_Click() {
  SetEveryCoach("C");
  DisplaySked();
}

void QVAUTOPLAY::SetAllCoachesHumanMenu_Click() {
  SetEveryCoach("H");
  DisplaySked();
}

}  // namespace season
