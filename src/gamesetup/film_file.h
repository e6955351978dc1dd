// Game films ".flm" of the league folder: one play a record, in the current
// format (2000-byte records, version 2017 in record 1) or the older one
// (1000-byte records), read into the film table.
#pragma once

#include <string>
#include <vector>

#include "league/record.h"

namespace gamesetup {

inline constexpr league::Integer CurrentFilmVersion = 2017;
inline constexpr int MostFilmPlays = 1500;

template <int Lines, int Width>
struct FilmFrameOf {
  league::FixedString<15> VisitorName;
  league::FixedString<15> HomeName;
  league::Byte Period = 0;
  league::Integer SecondsLeft = 0;
  league::Byte VisitorGoals = 0;
  league::Byte HomeGoals = 0;
  league::Byte LineCount = 0;
  league::Arr<league::FixedString<Width>, 1, Lines> Lines_;
  league::Byte WriterByte = 0;
  league::Arr<league::Byte, 1, Lines> LineBytes;
  league::Integer Version = 0;

  template <class V>
  void Fields(V& v) {
    v(VisitorName);
    v(HomeName);
    v(Period);
    v(SecondsLeft);
    v(VisitorGoals);
    v(HomeGoals);
    v(LineCount);
    v(Lines_);
    v(WriterByte);
    v(LineBytes);
    v(Version);
  }
};
using FilmFrame = FilmFrameOf<30, 60>;     // 1869 bytes in 2000-byte records
using OldFilmFrame = FilmFrameOf<20, 45>;  // 959 bytes in 1000-byte records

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
  bool Cut = false;                // the file held more than MostFilmPlays plays
};
FilmState& Films();

// Reads the film file of the league folder into Films(); false with a
// message when it cannot be read. An empty file gives no plays.
bool LoadFilmFile(const std::string& fileName, std::string& message);

// " 1:05" for 65 seconds, " 10:00", " 0:09".
std::string FilmClockText(int seconds);

}  // namespace gamesetup
