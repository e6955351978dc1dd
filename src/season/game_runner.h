// What the season windows need of the game engine, the game screen, the
// posting of a finished game and the report viewer, behind one small
// interface. The program's start-up installs the engine's runner; tests
// install a fake.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace season {

class GameRunner {
 public:
  virtual ~GameRunner() = default;

  // Plays schedule record `game` with both sides coached by the computer,
  // without display, to its end, and posts it: the record's status "P",
  // score, decision, stars, records and box file name, the teams' and
  // players' figures, "SCORES", the leaders and highlights files. A plain
  // call that returns when the game is over. False, with a message for the
  // user, when the game could not be played (nothing posted then).
  virtual bool PlayWithoutDisplay(int game, std::string& message) = 0;

  // Plays it on the game screen: a watched computer game, or a game with a
  // human side through the game options window (SideControl holds the
  // coaches). Returns when the screen closes: true when the game ended (and
  // was posted), false when it was left unfinished or could not start
  // (message set then).
  virtual bool PlayOnScreen(int game, std::string& message) = 0;

  // Plays the playoff game the launch state holds (GameTeam, PlayoffSeries,
  // PlayoffRound, PlayoffGameNumber, the date) with both sides coached by
  // the computer, without display, and posts it (the posting adds the win
  // to the bracket). setUpDone, when given, runs once the teams are loaded
  // and the game is set up, before it is played. False with a message when
  // it was not played.
  virtual bool PlayPlayoffGameWithoutDisplay(std::string& message, const std::function<void()>& setUpDone) = 0;
  // The same game through the game options window and the game screen.
  // False with a message when it was left unfinished (PlayoffUnfinishedText)
  // or could not start.
  virtual bool PlayPlayoffGameOnScreen(std::string& message) = 0;

  // The console's "Join": the person takes both sides of the game the console
  // holds, on the game screen. False when that game can no longer be joined
  // (it has ended); nothing changes then.
  virtual bool JoinGameInProgress() = 0;
  // False when the held game cannot be joined: it has ended, or it was
  // decided in overtime (the score unequal, the clock run out, period 4 on).
  virtual bool GameJoinable() const { return true; }

  // True while a game is being played (the console's timer starts no game then).
  virtual bool GamePlaying() const { return false; }

  // The text lines of a stored box file of the league folder; false with a
  // message when it cannot be loaded, with none when its name was refused
  // (that beeps).
  virtual bool LoadBoxScore(const std::string& boxFile, std::vector<std::string>& lines, std::string& message) = 0;

  // The box score of the game in progress, from the live game, stored as
  // "Temp.box" in the league folder; false when it could not be stored.
  virtual bool BoxScoreOfGameInProgress(std::vector<std::string>& lines, std::string& message) = 0;

  // Shows the league folder's report text file "VZ.txt" of the given kind
  // ("BOX", "DATA"). The default opens it with the desktop's program.
  virtual void ShowReport(const std::string& kind);
};

// The installed runner; a call before start-up installs one is a fault of
// the program, which the event's dispatcher reports.
GameRunner& Runner();
// nullptr removes it.
void SetRunner(GameRunner* runner);

// A message box with an OK button whose text is also its title.
void Message(const std::string& text);

// A playoff game left on the game screen before its end.
inline constexpr const char* PlayoffUnfinishedText = "The playoff game was left unfinished; the series is as it was.";

// Rewrites the league folder's "VZ.txt" with the lines (trailing blanks
// dropped), sets ReportKind and shows it through the runner.
void ShowReportLines(const std::vector<std::string>& lines, const std::string& kind);

}  // namespace season
