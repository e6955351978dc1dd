/*
 * Reads a game film from the league folder into the one shared table behind Films(). LoadFilmFile
 * empties the table, checks the name, takes the version from the first record and then has
 * ReadPlays convert each record of either layout to a FilmPlay.
 */
#include "gamesetup/film_file.h"

#include <filesystem>

#include "league/program_state.h"
#include "league/record_file.h"

namespace gamesetup {

namespace fs = std::filesystem;

FilmState& Films() {
  static FilmState s;
  return s;
}

namespace {

// Appends to GameFilm, so the table must be empty on entry; LoadFilmFile sees to that. Records and
// their team, score and line arrays are read from index 1.
template <class Frame>
void ReadPlays(const fs::path& path, std::size_t recordLength, int lines) {
  FilmState& f = Films();
  league::RecordFile file(path, recordLength);
  // Adding 0.9 counts a shortened last record: with 2000-byte records, 5000 bytes give 2.5 + 0.9,
  // so 3 plays, while 4100 bytes give 2.95, so 2. An empty file gives 0.
  const long count = static_cast<long>(static_cast<double>(file.Length()) / static_cast<double>(recordLength) + 0.9);
  f.Cut = count > postgame::MaxFilmFrames;
  f.FilmFrameCount = static_cast<int>(std::min<long>(count, postgame::MaxFilmFrames));
  for (int n = 1; n <= f.FilmFrameCount; ++n) {
    Frame frame;
    file.Get(n, frame);
    FilmPlay play;
    play.Visitor = frame.TeamName[1].str();
    play.Home = frame.TeamName[2].str();
    play.Period = frame.Period;
    play.SecondsLeft = static_cast<league::Integer>(frame.Clock);
    play.VisitorGoals = frame.Score[1];
    play.HomeGoals = frame.Score[2];
    const int shown = std::min<int>(frame.LineCount, lines);
    for (int k = 1; k <= shown; ++k) play.Lines.push_back(frame.Line[k].str());
    f.GameFilm.push_back(play);
  }
}

}  // namespace

bool LoadFilmFile(const std::string& fileName, std::string& message) {
  FilmState& f = Films();
  // The previous film is dropped even when the new one is then refused.
  f = FilmState{};
  f.FilmFileName = fileName;
  if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos) {
    message = "Please choose a game film.";
    return false;
  }
  const fs::path path = league::LeagueFile(fileName);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    message = "The game film " + fileName + " cannot be read.";
    return false;
  }
  {
    league::RecordFile file(path, postgame::FilmRecordLength);
    FilmFrame first;
    file.Get(1, first);
    f.FilmVersion = static_cast<league::Integer>(first.Version);
  }
  if (f.FilmVersion == postgame::FilmVersion)
    ReadPlays<FilmFrame>(path, postgame::FilmRecordLength, 30);
  else
    ReadPlays<OldFilmFrame>(path, postgame::OldFilmRecordLength, 20);
  return true;
}

std::string FilmClockText(int seconds) {
  const int rest = std::abs(seconds % 60);
  return league::NumberText(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace gamesetup
