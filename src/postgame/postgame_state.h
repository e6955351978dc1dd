// What the game end keeps of the game beside the engine's live state: the
// three stars, the decision of the last posted or loaded game, and the few
// game values the box file stores that no engine part keeps (the engine's
// own are read from engine::Game(), under the engine's names).
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/state_types.h"
#include "league/record.h"
#include "league/team_file.h"
#include "postgame/game_film.h"

namespace postgame {

using engine::IceInts;
using league::Arr;
using league::Arr2;
using engine::PeriodInts;
using engine::PlayerInts;
using engine::SideInts;

// The mail commands' flags: set once a mail has gone, for the rest of the run.
struct MailFlags {
  int BoxScoreMailed = 0;
  int StatisticianMailed = 0;
};

struct PostgameState {
  // --- the three stars (star 1..3; side 0 = no star) ---
  Arr<std::string, 0, 3> StarNames;
  Arr<int, 0, 3> StarSide{}, StarSlot{}, StarScore{};

  // --- the decision, set by the standings and by a box load; a new game
  // does not reset them ---
  int GoalieWinCredit = 0, GoalieLossCredit = 0;
  int GwgScorer = 0;          // roster slot of the winning goal's scorer, 0 none
  SideInts PlayerGameFlagD{}; // slot of the goalie credited with a shutout

  // --- game values the box file stores that no engine part keeps ---
  std::string GameNoteText;
  int GameWordC = 0, GameWordD = 0, GameWordE = 0, GameWordF = 0, GameWordG = 0;
  int SetupWordA = 0, GoalieSlotC = 0;
  Arr2<int, 0, 2, 0, 9> SideTableE{};
  PlayerInts PlayerGameFlagE{}, PlayerGameFlagF{};

  // --- the film of the game, recorded by the play-by-play presentation ---
  std::vector<FilmFrame> GameFilm;
  std::string FilmFileName;

  // --- the box (its file's name is the program's BoxFileName) ---
  std::vector<std::string> BoxTextLines;  // the box score text last written, as in "VZ.txt"
  Arr<std::string, 0, 2> BoxNotables;
  std::string BoxLayout = "BASIC";
  int BoxSummaryOnly = 0;
  MailFlags Mail;
};

PostgameState& Post();
void ResetPostgameState();

// The league team record of a game side (the empty record 0 for a side
// without a team).
league::TeamRecord& TeamOfSide(int side);
inline std::string SideAbbrev(int side) { return TeamOfSide(side).Abbrev.str(); }
// A team's wins, losses, ties and overtime losses joined by "-".
std::string TeamRecordText(int team);
// The computer's date as "MM-DD-YYYY".
std::string ComputerDateText();

// Tells the user (a message box titled "Game Over").
void Report(const std::string& message);

// Saturating conversion into a stored field's range.
template <class T>
T Clamp(long long v) {
  if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}
// Adds to a stored counter, saturating at its range.
template <class T>
void AddTo(T& counter, long long v) {
  counter = Clamp<T>(static_cast<long long>(counter) + v);
}

}  // namespace postgame
