// What showing a play asks of the presentation for every play, shown or
// not: the game film and the season console's now-playing panel. The game
// screen implements it (gamescreen::InstallPlayRecording, at program start);
// with nothing installed the calls do nothing.
#pragma once

namespace engine {

class PlayRecordPort {
 public:
  virtual ~PlayRecordPort() = default;
  // Lists the play's lines on the season console's live tab when it shows.
  virtual void ListOnConsole() {}
  // Records the play in the game film and builds PlaySummaryLine.
  virtual void RecordFilm() {}
  // A play not shown: the console's now-playing panel and its pause check.
  virtual void CheckConsolePause() {}
};

PlayRecordPort& PlayRecording();
// Installs it (nullptr: the one that does nothing); the caller keeps it alive.
void SetPlayRecordPort(PlayRecordPort* port);

}  // namespace engine
