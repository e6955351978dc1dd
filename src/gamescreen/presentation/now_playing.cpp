/*
 * Puts a running game on the season console and decides after a play whether the run stops there.
 * CheckAutoPlayPause redraws the panel through RefreshNowPlaying, asks AutoPlayPauseDue, and on a
 * yes sets NowPlayingHold and runs events until that value changes; HoldPostedGame waits on the
 * same value for a finished game. ListPlayOnConsole and RefreshNowPlaying share NowPlayingShown:
 * the list is cleared while it is 0 and the refresh sets it to 1, so a game's first play has to be
 * listed before the panel is refreshed.
 */
#include "gamescreen/presentation/now_playing.h"

#include <algorithm>
#include <cstdlib>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/media_files.h"
#include "gamescreen/presentation/play_panel_texts.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "season/console/console_window.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

using league::Trim;

// Null when the side has no valid team number, so callers test the result before reading it.
const league::TeamRecord* TeamOf(int side) {
  const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  return league::IsTeamNumber(team) ? &league::Teams().LeagueTeams[team] : nullptr;
}

// Goals and assists of a player in the game in progress (statistics set 3).
int GameGoals(int side, int slot) {
  // A slot outside 1..50 counts as 0, which keeps an absent player from being looked up.
  return slot >= 1 && slot <= 50 ? teams::Slots().GamePlayers(side, slot).SeasonStats[3].Goals : 0;
}
int GameAssists(int side, int slot) {
  return slot >= 1 && slot <= 50 ? teams::Slots().GamePlayers(side, slot).SeasonStats[3].Assists : 0;
}

bool GameScreenUp() { return GameScreenExists() && GameScreenForm().Visible(); }

}  // namespace

// The order of the tests matters: key plays raise the hold, the blowout rule drops it, the
// end-of-game, end-of-period and next-play tests may raise it again, and the team filter has the
// last word. Call it once per play, because it uses up one-time requests.
bool AutoPlayPauseDue() {
  engine::GameState& g = engine::Game();
  league::RulesRecord& r = league::Rules();
  season::SeasonState& s = season::Season();
  const int regulation = r.RegulationPeriods;
  const int margin = std::abs(g.Goals[1] - g.Goals[2]);
  // Leaving here keeps PauseAfterNextPlay as it stands. Once the game is over the tests do run and
  // clear that request, though FinishWithoutPause still drops the hold at the end.
  if (g.GameOver != "Y" && s.FinishWithoutPause == 1) return false;
  bool hold = false;
  if (g.PlayResult == "GOAL") {
    const int side = g.PlayStartSide == 2 ? 2 : 1;
    const int scorer = g.SideValueC[0];
    // A reach below 1 switches its test off. With a points reach of 3, a player at 2 goals and 1
    // assist meets it, and meets it again on the next point, since the comparison is at-least.
    const int points = r.PlayerReach(1), goals = r.PlayerReach(2), assists = r.PlayerReach(3);
    if (r.PauseOnGoal == 1) hold = true;
    for (int slot : {g.ShownAssistSlotA, g.ShownAssistSlotB}) {
      if (slot < 1) continue;
      if (points >= 1 && GameGoals(side, slot) + GameAssists(side, slot) >= points) hold = true;
      if (assists >= 1 && GameAssists(side, slot) >= assists) hold = true;
    }
    if (points >= 1 && GameGoals(side, scorer) + GameAssists(side, scorer) >= points) hold = true;
    if (goals >= 1 && GameGoals(side, scorer) >= goals) hold = true;
  }
  const int lateMinutes = r.LastPeriodTimeRemaining;
  // Whole minutes are compared: with a setting of 2, 179 seconds gives 179 / 60 = 2 and passes,
  // while 180 gives 3 and does not. LatePeriodPauseTaken is spent here even if a later test drops
  // the hold.
  if (g.Period >= regulation && engine::ShownGame().LatePeriodPauseTaken == 0 && lateMinutes >= 1 &&
      g.ClockSeconds > 0 && g.ClockSeconds / 60 <= lateMinutes && margin <= r.LastPeriodScoreWithin) {
    hold = true;
    engine::ShownGame().LatePeriodPauseTaken = 1;
  }
  if (g.PlayResult == "PENALTY" && g.SkatersOnIce[1] != g.SkatersOnIce[2] && r.PauseOnPowerPlay == 1) hold = true;
  if (r.PauseOnFight == 1 && g.FightThisPlay == 1) hold = true;
  if (r.PauseOnInjury == 1 && g.InjuryThisPlay == 1) hold = true;
  // Has to stay between the key-play tests and the end-of-period ones: it cancels what is already
  // raised and leaves the later tests free to raise the hold anew.
  if (r.SkipPausesInBlowouts == 1 && margin >= 4) hold = false;
  // A decided game whose last period has run out holds its last play. The
  // game's end marks that last play (its last line's wording varies).
  if (r.PauseAtEndOfGame == 1 && g.Period >= regulation && g.ClockSeconds <= 0 && g.Goals[1] != g.Goals[2] &&
      g.GameOver == "Y")
    hold = true;
  if (r.PauseAtEndOfPeriod == 1 && g.Period <= regulation && g.PeriodEndingFlag == 1) hold = true;
  if (s.PauseAfterNextPlay == 1) hold = true;
  // Cleared whether or not it led to a hold, so one request serves one play.
  s.PauseAfterNextPlay = 0;
  const auto& teams = league::Program().GameTeam;
  bool pausingTeam = false;
  // One marked team of the two is enough; with neither marked, no test above can hold the game,
  // the next-play request included.
  for (int side = 1; side <= 2; ++side) {
    const int team = teams[static_cast<std::size_t>(side)];
    if (team >= 0 && team <= 288 && r.PauseTeams[team] == 255) pausingTeam = true;
  }
  if (!pausingTeam || s.FinishWithoutPause == 1) hold = false;
  return hold;
}

season::QVAUTOPLAY* LiveConsole() {
  // The console exists while it runs a season; it is never made from here.
  if (season::Season().RunActive != "Y" || GameScreenUp()) return nullptr;
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  if (!console.Visible() || console.SSTab2.Tab() != 1) return nullptr;
  return &console;
}

void ListPlayOnConsole(season::QVAUTOPLAY& console) {
  engine::GameState& g = engine::Game();
  const auto& control = league::Program().SideControl;
  if (control[1] != "C" || control[2] != "C") return;
  // A game's first play opens a fresh list, so no play of the game is lost;
  // a first play of one line still clears the last game's.
  if (engine::ShownGame().NowPlayingShown == 0) console.PBPlist.Clear();
  // A count of 1 or less adds neither lines nor the dashed rule, but the clearing above has been
  // done by then.
  if (g.PlayTextCount <= 1) return;
  const int count = std::min(g.PlayTextCount, 100);
  for (int n = 1; n <= count; ++n) console.PBPlist.AddItem(g.PlayText[n]);
  console.PBPlist.AddItem(std::string(99, '-'));
  console.PBPlist.SetListIndex(console.PBPlist.ListCount() - 1);
  console.NowPlayingFrame.SetVisible(true);
}

void RefreshNowPlaying(season::QVAUTOPLAY& console) {
  engine::GameState& g = engine::Game();
  // Entry 0 is a null filler, so the side number 1 or 2 serves as the index.
  ui::Label* names[3] = {nullptr, &console.TeamLabel1, &console.TeamLabel2};
  ui::Label* scores[3] = {nullptr, &console.ScoreLabel1, &console.ScoreLabel2};
  const int regulation = league::Rules().RegulationPeriods;
  if (engine::ShownGame().NowPlayingShown == 0) {
    engine::ShownGame().NowPlayingShown = 1;
    for (int side = 1; side <= 2; ++side) {
      const league::TeamRecord* t = TeamOf(side);
      for (ui::Label* l : {names[side], scores[side]}) {
        if (t != nullptr) {
          l->SetBackColor(t->HomeBackColor);
          l->SetForeColor(t->HomeForeColor);
        }
        l->SetVisible(true);
      }
    }
    for (int side = 1; side <= 2; ++side) ShowNowPlayingLogo(console, side);
    console.NowPlayingFrame.SetVisible(true);
    console.ContinueCommand.SetEnabled(false);
    console.JoinGameCommand.SetEnabled(false);
    console.ExitCommand.SetEnabled(false);
  }
  for (int side = 1; side <= 2; ++side) {
    const league::TeamRecord* t = TeamOf(side);
    // City names are written during regulation and simply stay in overtime; the scores are
    // rewritten on every refresh.
    if (g.Period <= regulation && t != nullptr) names[side]->SetCaption(" " + Trim(t->City.str()));
    scores[side]->SetCaption(std::to_string(g.Goals[side]) + "  ");
  }
  // The shootout shows as final; an overtime period still being played (a
  // playoff's second, say) shows its number.
  console.QuarterLabel.SetCaption(g.IceState == "SHOOTOUT" ? "F" : " " + std::to_string(g.Period) + " ");
  console.ClockLabel.SetCaption(NowPlayingClockText(g.ClockSeconds, g.ClockTenths, false));
  // Replaces both captions just set, so it has to follow them.
  if (g.GameOver == "Y") {
    console.QuarterLabel.SetCaption("F");
    console.ClockLabel.SetCaption(NowPlayingClockText(g.ClockSeconds, g.ClockTenths, true));
  }
  // The marker just left of the puck side's name, centred on it.
  const ui::Label& puck = *names[g.PuckSide == 2 ? 2 : 1];
  ui::Shape& marker = console.ScoreboardBK;
  // For a name at Left 1000, Top 200, Height 300 and a marker 100 by 100, Left is 1000 - 99 = 901
  // and Top is 200 + 150 - 50 = 300.
  marker.Move(puck.Left() - 0.99 * marker.Width(), puck.Top() + puck.Height() / 2 - marker.Height() / 2);
}

void ShowNowPlayingLogo(season::QVAUTOPLAY& console, int side) {
  if (side != 1 && side != 2) return;
  const league::TeamRecord* t = TeamOf(side);
  league::Program().CurrentTeam = league::Program().GameTeam[static_cast<std::size_t>(side)];
  ui::Image& logo = console.TeamImage[side];
  const std::string path = t ? MediaPicture(league::Program().LogoFolder, t->LogoFile.str(), kNowPlayingLogoRule) : "";
  // An empty path skips ShowPicture, and a false result from it hides the image as well.
  logo.SetVisible(!path.empty() && ShowPicture(logo, path));
}

void HoldPostedGame() {
  // ConsoleExists goes first, so the window is not asked for where there is none.
  if (!season::ConsoleExists() || GameScreenUp()) return;
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  const auto& control = league::Program().SideControl;
  if (!console.Visible() || console.SSTab2.Tab() != 1 || control[1] != "C" || control[2] != "C" ||
      league::Rules().PauseAtEndOfGame != 1)
    return;
  season::SeasonState& s = season::Season();
  // Set before the event loop below, which would otherwise end at once.
  s.NowPlayingHold = 1;
  league::Program().SkipGameOverWindow = 1;
  console.DisplaySked();
  console.DisplayStandings();
  console.FinishGameCommand.SetEnabled(true);
  ui::RunEventsUntil([&s] { return s.NowPlayingHold != 1; });
  console.FinishGameCommand.SetEnabled(false);
}

void CheckAutoPlayPause(season::QVAUTOPLAY& console) {
  engine::GameState& g = engine::Game();
  season::SeasonState& s = season::Season();
  // Reset before the pause test, so a play without a pause leaves no hold or countdown from an
  // earlier one.
  s.NowPlayingHold = 0;
  s.NowPlayingCountdownActive = 0;
  RefreshNowPlaying(console);
  if (!AutoPlayPauseDue()) return;
  s.NowPlayingHold = 1;
  const int seconds = league::Rules().KeyPlayPauseTime;
  // Below 1 no countdown starts, and the hold waits for something else to end it. The text keeps
  // two digits: 5 becomes "05" and shows ":05", 12 becomes "012" and shows ":12".
  if (seconds >= 1) {
    const std::string two = "0" + std::to_string(seconds);
    console.NowPlayingTimerLabel.SetCaption(":" + two.substr(two.size() - 2));
    s.NowPlayingCountdownActive = 1;
    console.NowPlayingTimerLabel.SetVisible(true);
    console.NowPlayingTimer.SetEnabled(true);
  }
  console.ScoreboardBK.SetVisible(true);
  for (ui::CommandButton* b : {&console.ContinueCommand, &console.JoinGameCommand, &console.NextPlayCommand,
                               &console.ExitCommand, &console.BoxCommand, &console.FinishGameCommand})
    b->SetEnabled(true);
  // Locked for the length of the hold and released after the loop; the two ends must stay paired.
  console.Frame1.SetEnabled(false);
  console.Grid.SetEnabled(false);
  console.SetMousePointer(ui::vbDefault);
  // A decided game whose last period has run out cannot be joined.
  if (g.Goals[1] != g.Goals[2] && g.PeriodEndingFlag == 1 && g.Period > league::Rules().RegulationPeriods)
    for (ui::CommandButton* b : {&console.JoinGameCommand, &console.NextPlayCommand, &console.ExitCommand})
      b->SetEnabled(false);
  // The console's commands, its countdown and the game screen's activation
  // end the hold.
  ui::RunEventsUntil([&s] { return s.NowPlayingHold != 1; });
  console.NowPlayingTimerLabel.SetVisible(false);
  for (ui::CommandButton* b : {&console.ContinueCommand, &console.JoinGameCommand, &console.NextPlayCommand,
                               &console.ExitCommand, &console.BoxCommand, &console.FinishGameCommand})
    b->SetEnabled(false);
  console.Frame1.SetEnabled(true);
  console.Grid.SetEnabled(true);
  // The hourglass returns while the game goes on; a finished game keeps the default pointer.
  if (g.GameOver != "Y") console.SetMousePointer(ui::vbHourglass);
}

}  // namespace gamescreen
