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

template <class Frame>
void ReadPlays(const fs::path& path, std::size_t recordLength, int lines) {
  FilmState& f = Films();
  league::RecordFile file(path, recordLength);
  const long count = static_cast<long>(static_cast<double>(file.Length()) / static_cast<double>(recordLength) + 0.9);
  f.Cut = count > MostFilmPlays;
  f.FilmFrameCount = static_cast<int>(std::min<long>(count, MostFilmPlays));
  for (int n = 1; n <= f.FilmFrameCount; ++n) {
    Frame frame;
    file.Get(n, frame);
    FilmPlay play;
    play.Visitor = frame.VisitorName.str();
    play.Home = frame.HomeName.str();
    play.Period = frame.Period;
    play.SecondsLeft = frame.SecondsLeft;
    play.VisitorGoals = frame.VisitorGoals;
    play.HomeGoals = frame.HomeGoals;
    const int shown = std::min<int>(frame.LineCount, lines);
    for (int k = 1; k <= shown; ++k) play.Lines.push_back(frame.Lines_[k].str());
    f.GameFilm.push_back(play);
  }
}

}  // namespace

bool LoadFilmFile(const std::string& fileName, std::string& message) {
  FilmState& f = Films();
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
    league::RecordFile file(path, 2000);
    FilmFrame first;
    file.Get(1, first);
    f.FilmVersion = first.Version;
  }
  if (f.FilmVersion == CurrentFilmVersion)
    ReadPlays<FilmFrame>(path, 2000, 30);
  else
    ReadPlays<OldFilmFrame>(path, 1000, 20);
  return true;
}

std::string FilmClockText(int seconds) {
  const int rest = std::abs(seconds % 60);
  return league::NumberText(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace gamesetup
