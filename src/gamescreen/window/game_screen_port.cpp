/*
 * Carries out on the game screen what the engine asks for through its screen port, and hands
 * filmed plays and console listings to the presentation code. Many calls test first that the
 * screen exists or is visible, so the engine can also run a game with no screen. AwaitDecision and
 * AwaitPause set up the controls and return; a click or a timer carries the game on. The engine
 * holds plain pointers to the port and the recorder, which are static objects for that reason.
 */
#include "gamescreen/presentation/film_recording.h"

#include "engine/game_end_port.h"
#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/presentation/now_playing.h"
#include "gamescreen/presentation/show_play.h"
#include "gamescreen/redraw/ice_players.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/video/play_step.h"
#include "gamescreen/video/rink_animations.h"
#include "gamescreen/video/sound_effects.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_port.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamesetup/game_options_window.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/box_score_text.h"
#include "postgame/box_store.h"
#include "ui/host.h"

namespace gamescreen {

// A hidden screen shows nothing, nor waits between the lines of a play.
void GameScreenPort::ShowPlay() {
  if (Visible()) ShowPlayOnScreen();
}

// A hidden screen answers false at once, without starting the wait.
bool GameScreenPort::AwaitStartingLineups() { return Visible() && AwaitStartingLineupsPutAway(); }

void GameScreenPort::Refresh() { RefreshGameScreen(); }

void GameScreenPort::SetGameScreenPointer(int pointer) {
  if (GameScreenExists()) GameScreenForm().SetMousePointer(pointer);
}

// A window not on the screen is not made just to take a pointer.
void GameScreenPort::SetGameOptionsPointer(int pointer) {
  if (gamesetup::GameOptionsWindowShown()) gamesetup::GameOptionsWindow().SetMousePointer(pointer);
}

// Only the captions trade places; the markers stay where they are. Equal numbers, or a marker that
// does not exist, change nothing.
void GameScreenPort::SwapMarkerCaptions(int markerA, int markerB) {
  if (!GameScreenExists()) return;
  QvGamescreen& f = GameScreenForm();
  if (markerA == markerB || !f.oLab.Exists(markerA) || !f.oLab.Exists(markerB)) return;
  // The first caption is kept because the next line overwrites it.
  const std::string caption = f.oLab[markerA].Caption();
  f.oLab[markerA].SetCaption(f.oLab[markerB].Caption());
  f.oLab[markerB].SetCaption(caption);
  f.Refresh();
}

// The namespace must be written out here: the bare name would find this method and call it without
// end. The same holds for the other methods named like the function they call.
void GameScreenPort::TakePlayStartSnapshot() { gamescreen::TakePlayStartSnapshot(); }

// The play box is drawn after the redraw: it alone shows the play-call panel.
void GameScreenPort::AwaitDecision(int) {
  // With NoDisplay at 1 only the redraw between the two steps is asked for.
  if (GameScreenExists() && engine::Game().NoDisplay != 1) GameScreenForm().ShowPotentialLine();
  Refresh();
  if (GameScreenExists() && engine::Game().NoDisplay != 1) GameScreenForm().ShowPlayBox();
}

void GameScreenPort::AwaitPause() {
  if (!GameScreenExists()) return;
  const engine::GameState& g = engine::Game();
  ui::CommandButton& pause = GameScreenForm().PauseCommand;
  pause.SetCaption(g.PauseCaption);
  pause.SetBackColor(g.PauseGreen == 1 ? 65280 : 255);
  pause.SetVisible(g.PauseVisible == 1);
  // Between the plays of a watched game "Pause" is offered for a moment,
  // then the game goes on (the timer calls the play box again); "Start"
  // waits for its click.
  ui::Timer& wait = GameScreenForm().PauseWindowTimer;
  // Switching the timer off first ends a wait left from an earlier pause. It comes on again only
  // for "Pause"; under a caption such as "Continue" it stays off.
  wait.SetEnabled(false);
  wait.SetEnabled(g.PauseCaption == "Pause");
}

bool GameScreenPort::Visible() const { return GameScreenExists() && GameScreenForm().Visible(); }

bool GameScreenPort::StartingLineupsShown() const {
  return GameScreenExists() && GameScreenForm().StartingLineupPicture.Visible();
}

void GameScreenPort::HideStartingLineups() {
  if (StartingLineupsShown()) GameScreenForm().StartingLineupPicture.SetVisible(false);
}

void GameScreenPort::HideExtraUnitFrames() {
  if (!GameScreenExists()) return;
  GameScreenForm().ExtraForwardLineFrame.SetVisible(false);
  GameScreenForm().ExtraDefensePairFrame.SetVisible(false);
}

void GameScreenPort::HidePowerPlayStrip() {
  if (GameScreenExists()) GameScreenForm().PowerPlayStatPicture.SetVisible(false);
}

void GameScreenPort::HideLineupPopup() {
  if (GameScreenExists()) GameScreenForm().LineupMouseOverPicture.SetVisible(false);
}

void GameScreenPort::ShowCoachSettings() { gamescreen::ShowCoachSettings(); }

void GameScreenPort::HideSkaterMarkers() {
  if (!GameScreenExists()) return;
  QvGamescreen& f = GameScreenForm();
  // Hides markers 1 to 5 and 7 to 11 with their shapes; 6 and 12 are left as they are.
  for (int k = 1; k <= 12; ++k) {
    if (k == 6 || k == 12) continue;
    if (f.oLab.Exists(k)) f.oLab[k].SetVisible(false);
    if (f.OlabShape.Exists(k)) f.OlabShape[k].SetVisible(false);
  }
}

void GameScreenPort::ShowPendingLineChange() {
  if (GameScreenExists()) GameScreenForm().ShowPendingLineChange();
}

void GameScreenPort::ShowMessage(const std::string& prompt, const std::string& title) {
  ui::TheHost().MsgBox(prompt, ui::vbOKOnly, title);
}

// The second argument is not used, and an answer other than Yes counts as no.
bool GameScreenPort::AskYesNo(const std::string& prompt, bool) {
  return ui::TheHost().MsgBox(prompt, ui::vbYesNo, "") == ui::vbYes;
}

void GameScreenPort::ShowFinalClock() {
  if (!GameScreenExists()) return;
  QvGamescreen& f = GameScreenForm();
  f.ClockLabel.SetCaption("0:00");
  f.ExtraPbpHeader.SetCaption("0:00");
}

void GameScreenPort::ShowFinalScore() {
  if (!GameScreenExists()) return;
  const engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  for (int side = 1; side <= 2; ++side) {
    const int other = 3 - side;
    int score = g.Goals[side];
    // The shootout's winner is shown one goal more, once ShootoutRound is at least 2: goals of 3-3
    // with shootout goals of 2-1 show as 4-3. Only the local score is raised, so the game's own
    // goals do not change.
    if (g.ShootoutGoals[side] > g.ShootoutGoals[other] && g.ShootoutRound >= 2) ++score;
    const int team = league::Program().GameTeam[side];
    const std::string city = league::IsTeamNumber(team) ? league::Trim(league::Teams().LeagueTeams[team].City.str()) : "";
    ui::Label& label = f.TeamLabel[side];
    label.SetCaption(" " + city + league::NumberText(score) + " ");
    ui::Shape& border = f.TeamBorder[side];
    // The border is fitted after the caption is set, so that it follows a label whose width
    // depends on its text.
    border.SetLeft(label.Left());
    border.SetWidth(label.Width());
    border.SetHeight(label.Height());
    f.ShotsLabel[side].SetCaption("Shots:" + league::NumberText(g.ShotsOnGoal[side]));
  }
}

void GameScreenPort::ShowGameOver() {
  ShowFinalClock();
  // A playoff game played with the screen hidden ends without this message, so it does not wait
  // for a click. Other games show it even when hidden.
  if (league::Program().PlayoffGame != "Y" || Visible()) ui::MsgBox("Game Over", ui::vbOKOnly, "Game Over!");
}

// Brings the clock and lineup grid up to date, then shows either the box score or the game-over
// message. The game is marked as ended only after that.
void GameScreenPort::ShowGameResult() {
  league::ProgramState& p = league::Program();
  if (GameScreenExists()) {
    ShowGameClock();
    FillTeamLineupGrid();
  }
  if (league::Settings().ProgramSetup.AutoShowBox == 1) {
    // The name is set first because the save below takes it; the text is written before the box is
    // stored.
    p.BoxFileName = "TempBox";
    postgame::WriteBoxScoreText();
    postgame::SaveBoxScore(p.BoxFileName);
    // The box after a game opens on its first section.
    league::Settings().ProgramSetup.BoxScreenOptionB = 1;
    p.ReportKind = "BOX";
    // With no report link set, the box is still stored but no report opens.
    if (GameScreenLinks().ShowReport) GameScreenLinks().ShowReport();
  } else {
    // The message is asked for through the engine's game-end port, so the port in use there
    // decides how it is shown.
    engine::GameEnd().ShowGameOver();
  }
  // This comes before the window is hidden; from here on FocusPlayList returns at once and gives
  // the play keys no focus.
  p.GameInProgress = "N";
  p.NewsStale = "Y";
  if (Visible()) GameScreenForm().Hide();
}

void GameScreenPort::CloseGameScreen() {
  if (Visible()) GameScreenForm().Hide();
}

void GameScreenPort::StopPlateTimer() {
  if (Visible()) GameScreenForm().PlateTimer.SetEnabled(false);
}

void GameScreenPort::Beep() { ui::TheHost().Beep(); }

// Anthems and other effects asked by the engine play as the first line's sound.
void GameScreenPort::PlaySound(int soundCode) {
  // PlaySoundEffect takes no argument, so the code is passed through the shared step state. Step
  // 1's sound and the step index keep these values afterwards.
  engine::Game().StepSound[1] = soundCode;
  View().StepIndex = 1;
  PlaySoundEffect();
}

void GameScreenPort::StopSoundEffects() { gamescreen::StopSoundEffects(); }

void GameScreenPort::RefreshIcePlayers() {
  if (GameScreenExists()) gamescreen::RefreshIcePlayers();
}

void PlayRecording::ListOnConsole() {
  // Without a live console the pointer is null and nothing is listed.
  if (season::QVAUTOPLAY* console = LiveConsole()) ListPlayOnConsole(*console);
}

void PlayRecording::RecordFilm() {
  RecordFilmFrames();
  BuildPlaySummaryLine();
  // The box-score log takes only the plays shown (AppendPbpLog): a play
  // zoomed or simulated past is filmed, not logged.
}

void PlayRecording::CheckConsolePause() {
  if (season::QVAUTOPLAY* console = LiveConsole()) CheckAutoPlayPause(*console);
}

namespace {
// Made at the first call and kept until the program ends, so the engine's pointer outlives the
// window. It is one object, which lets the uninstall compare addresses.
GameScreenPort& Port() {
  static GameScreenPort port;
  return port;
}
}  // namespace

void InstallGameScreenPort() { engine::SetScreenPort(&Port()); }

void UninstallGameScreenPort() {
  // Clears the engine's port only while it is still this one; a port installed since then stays in
  // place.
  if (&engine::Screen() == &Port()) engine::SetScreenPort(nullptr);
}

// Calling this again hands over the same recorder, since the static object is made once.
void InstallPlayRecording() {
  static PlayRecording recording;
  engine::SetPlayRecordPort(&recording);
}

}  // namespace gamescreen
