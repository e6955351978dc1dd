// A game left before its end is stored as a box file named after the date,
// the teams (or the score) and, at a period break, the period and clock,
// with the extension ".HAL"; "Resume Saved Game" offers these files.
#pragma once

#include <array>
#include <map>
#include <string>

#include "league/record.h"

namespace league {

inline constexpr const char* HaltedGameExtension = ".HAL";
// The keyword the game screen puts in HaltTimeLabel to ask for a clock label.
inline constexpr const char* HaltTimeKeyword = "TIME";

// The box score builder writes the box files; it registers itself here at
// start-up, since this module sits below it.
class BoxScoreWriter {
 public:
  virtual ~BoxScoreWriter() = default;
  // The box score text of the game so far, into the report text file.
  virtual void WriteBoxScoreText() = 0;
  // The box file LeagueFolder / boxFileName with the box score and the game
  // state (BoxFileName is set to the name first).
  virtual void SaveBoxScore(const std::string& boxFileName) = 0;
};

// nullptr unregisters.
void SetBoxScoreWriter(BoxScoreWriter* writer);

// The parts of the name of the game in progress's halted-game file. They
// belong to one game: the new-game reset clears them.
struct HaltedGameState {
  std::string HaltDateLabel;   // "12-31-2024 Jan-5", or "Ex " for an exhibition
  std::string HaltMatchLabel;  // "ABC at DEF", or "ABC 2 DEF 1" with a clock label
  // Empty, the keyword "TIME" set by the game screen at a period break, or
  // the clock label made from it (" P2 2000"), kept for the rest of the game.
  std::string HaltTimeLabel;
  // The file each name of this game was stored under: a name first met while
  // another game's file of that name exists gets a number, and the later
  // saves of this game go to the same file.
  std::map<std::string, std::string> HaltFilesWritten;
  // The saved game this one was resumed from, left as it was: once the game
  // is posted it goes with the saves above.
  std::string ResumedFile;
};

HaltedGameState& HaltLabels();
// Called by the new-game reset, so that one game's labels and files never
// carry over to the next game of the run.
void ResetHaltLabels();
// A game played to its end is no game to resume: the saves it wrote on its
// way there, and the one it was resumed from, go.
void DeleteHaltedFilesOfThisGame();

// What SaveHaltedGame reads of the game in progress; the game engine fills
// it from its live state before the call.
struct HaltedGameInput {
  std::string PendingAction = "NONE";  // anything else: a simulate-ahead run, nothing saved
  Integer NoDisplay = 0;               // 1: a game without display, nothing saved
  Integer Period = 1;
  Long ClockSeconds = 0;           // seconds left in the period
  std::array<Integer, 3> Goals{};  // 1 visitors, 2 home
};

// Builds the ".HAL" name of the game in progress and has the box score
// writer write the box score text and the box file under it. Reads
// GameType, GameTeam, TodayMonth and TodayDay of the program, Abbrev of
// LeagueTeams and the computer's date. What FileNameSafe drops
// are left out of the team abbreviations. Returns the file name written
// (without folder), or "" when it did not act or no writer is registered
// (the user is told). File errors of the writer reach the caller.
std::string SaveHaltedGame(const HaltedGameInput& game);

// Text without the characters that would lead a file name out of its
// folder or garble it: "\", "/" and control characters (the rest are
// ordinary here).
std::string FileNameSafe(std::string_view text);

}  // namespace league
