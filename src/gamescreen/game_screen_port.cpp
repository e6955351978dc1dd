/*
 * Joins the engine to the game screen and the season console: the engine calls its ports, and
 * these forward to the drawing, film and console functions. The console calls do nothing while no
 * console is live.
 */
#include "gamescreen/game_screen_port.h"

#include "gamescreen/film_recording.h"
#include "gamescreen/game_screen_window.h"
#include "gamescreen/now_playing.h"
#include "gamescreen/redraw.h"
#include "gamescreen/show_play.h"

namespace gamescreen {

void GameScreenPort::ShowPlay() { ShowPlayOnScreen(); }

void GameScreenPort::Refresh() { RefreshGameScreen(); }

bool GameScreenPort::Visible() const { return GameScreenExists() && GameScreenForm().Visible(); }

void PlayRecording::ListOnConsole() {
  if (season::QVAUTOPLAY* console = LiveConsole()) ListPlayOnConsole(*console);
}

void PlayRecording::RecordFilm() {
  RecordFilmFrames();
  BuildPlaySummaryLine();
}

void PlayRecording::CheckConsolePause() {
  if (season::QVAUTOPLAY* console = LiveConsole()) CheckAutoPlayPause(*console);
}

namespace {
GameScreenPort& Port() {
  // A single static object, so the pointer given to the engine stays valid and can be recognised
  // again on removal.
  static GameScreenPort port;
  return port;
}
}  // namespace

void InstallGameScreenPort() { engine::SetScreenPort(&Port()); }

void UninstallGameScreenPort() {
  // Removes the port only if it is still this one; a port installed since then stays.
  if (&engine::Screen() == &Port()) engine::SetScreenPort(nullptr);
}

void InstallPlayRecording() {
  static PlayRecording recording;
  engine::SetPlayRecordPort(&recording);
}

}  // namespace gamescreen
