// Game films ".flm" of the league folder: one play a record, in the current
// format (2000-byte records, version 2017 in record 1) or the older one
// (1000-byte records), read into the film table.
#pragma once

#include <string>
#include <vector>

#include "postgame/game_film.h"

namespace gamesetup {

// The film records are the game end's own (postgame/game_film.h).
using postgame::FilmFrame;
using postgame::OldFilmFrame;

// One play as the viewer shows it, whatever the format.
struct FilmPlay {
  std::string Visitor, Home;  // 15 characters as stored
  int Period = 0, SecondsLeft = 0, VisitorGoals = 0, HomeGoals = 0;
  std::vector<std::string> Lines;  // at most 30 (20 in the older format), full width
};

struct FilmState {
  std::string FilmFileName;
  int FilmVersion = 0;
  int FilmFrameCount = 0;
  std::vector<FilmPlay> GameFilm;  // the plays read, play n at n - 1
  bool Cut = false;                // the file held more than postgame::MaxFilmFrames plays
};
FilmState& Films();

// Reads the film file of the league folder into Films(); false with a
// message when it cannot be read. An empty file gives no plays.
bool LoadFilmFile(const std::string& fileName, std::string& message);

// " 1:05" for 65 seconds, " 10:00", " 0:09".
std::string FilmClockText(int seconds);

}  // namespace gamesetup
