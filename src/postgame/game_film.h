// The game film file ".flm": one 2000-byte frame per shown play (team names,
// period, clock, score, up to 30 lines with their sides, mark 99, version
// 2017); the older 1000-byte frames are still read.
#pragma once

#include <string>
#include <vector>

#include "league/record.h"

namespace postgame {

using league::Arr;
using league::Byte;
using league::Filler;
using league::FixedString;
using league::Integer;

inline constexpr std::size_t FilmRecordLength = 2000;
inline constexpr std::size_t OldFilmRecordLength = 1000;
inline constexpr Integer FilmVersion = 2017;
inline constexpr int MaxFilmFrames = 1500;

struct FilmFrame {
  Arr<FixedString<15>, 1, 2> TeamName;
  Byte Period = 0;
  Integer Clock = 0;
  Arr<Byte, 1, 2> Score;
  Byte LineCount = 0;
  Arr<FixedString<60>, 1, 30> Line;
  Byte FrameMark = 0;
  Arr<Byte, 1, 30> LineSide;
  Integer Version = 0;
  template <class V>
  void Fields(V& v) {
    v(TeamName), v(Period), v(Clock), v(Score), v(LineCount), v(Line), v(FrameMark), v(LineSide), v(Version);
  }
};

struct OldFilmFrame {
  Arr<FixedString<15>, 1, 2> TeamName;
  Byte Period = 0;
  Integer Clock = 0;
  Arr<Byte, 1, 2> Score;
  Byte LineCount = 0;
  Arr<FixedString<45>, 1, 20> Line;
  Byte FrameMark = 0;
  Arr<Byte, 1, 20> LineSide;
  Integer Version = 0;
  template <class V>
  void Fields(V& v) {
    v(TeamName), v(Period), v(Clock), v(Score), v(LineCount), v(Line), v(FrameMark), v(LineSide), v(Version);
  }
};

// The film name of the game in hand: game number, season month and day,
// date, teams and score; team names keep only characters a file name may
// hold.
std::string FilmFileNameOfGame();
// Writes frames as the film file name of the league folder, replacing a
// file of that name whole (no frame of an older film stays behind).
void WriteGameFilm(const std::string& name, std::vector<FilmFrame>& frames);
// Reads a film of either form (at most 1500 frames).
std::vector<FilmFrame> ReadGameFilm(const std::string& name);

}  // namespace postgame
