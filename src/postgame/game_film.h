// The game film file ".flm": one 2000-byte frame per shown play (team names,
// period, clock, score, up to 30 lines with their sides, mark 99, version
// 2017); the older 1000-byte frames are still read.
#pragma once

#include <string>
#include <string_view>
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

// Laid out byte for byte as its record, the gap to the next record
// included: a film's frames are its file's image, written without a copy.
struct FilmFrame {
  Arr<FixedString<15>, 1, 2> TeamName;
  Byte Period = 0;
  league::PackedInteger Clock;
  Arr<Byte, 1, 2> Score;
  Byte LineCount = 0;
  Arr<FixedString<60>, 1, 30> Line;
  Byte FrameMark = 0;
  Arr<Byte, 1, 30> LineSide;
  league::PackedInteger Version;
  Filler<131> Gap;  // zeros, never part of the packed frame
  template <class V>
  void Fields(V& v) {
    v(TeamName), v(Period), v(Clock), v(Score), v(LineCount), v(Line), v(FrameMark), v(LineSide), v(Version);
  }
};
static_assert(sizeof(FilmFrame) == FilmRecordLength && alignof(FilmFrame) == 1);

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

// A side's part of a film name: the trimmed city without "/\*-@#!&%$" and
// without any character a file name may not hold.
std::string FilmCityPart(std::string_view city);
// The one name of a game's film, which its writer and every reader use:
// "37 0205 Oct 5 Northport 3 Lakeside 2.flm" (schedule number, season month
// and day, date, each side's city part and its goals of play, a shootout's not counted).
std::string FilmName(int game, int seasonMonth, int day, std::string_view visitorsCity, int visitorGoals,
                     std::string_view homeCity, int homeGoals);
// The film name of the game in hand.
std::string FilmFileNameOfGame();
// Writes frames as the film file name of the league folder, replacing a
// file of that name whole (no frame of an older film stays behind).
void WriteGameFilm(const std::string& name, std::vector<FilmFrame>& frames);

}  // namespace postgame
