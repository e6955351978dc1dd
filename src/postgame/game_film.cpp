#include "postgame/game_film.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/game_state.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/season_date.h"
#include "league/team_file.h"

namespace postgame {

namespace {

std::string CleanTeamName(int side) {
  int team = league::Program().GameTeam[side];
  std::string name = league::IsTeamNumber(team) ? league::Trim(league::Teams().LeagueTeams[team].City.str()) : "";
  std::string kept;
  for (char c : name)
    if (std::string("/\\*-@#!&%$").find(c) == std::string::npos) kept += c;
  return league::FileNameSafe(kept);
}

}  // namespace

std::string FilmFileNameOfGame() {
  const league::ProgramState& prog = league::Program();
  const engine::GameState& g = engine::Game();
  char date[8];
  std::snprintf(date, sizeof date, "%02d%02d", prog.TodayMonth % 100, prog.TodayDay % 100);
  return std::to_string(prog.SelectedGame) + " " + date + " " + league::SeasonMonthName(prog.TodayMonth).substr(0, 3) +
         league::NumberText(prog.TodayDay) + " " + CleanTeamName(1) + league::NumberText(g.Goals[1]) + " " +
         CleanTeamName(2) + league::NumberText(g.Goals[2]) + ".flm";
}

void WriteGameFilm(const std::string& name, std::vector<FilmFrame>& frames) {
  // The frames packed in place into one image, written in one write. The
  // file ends with the last frame's image.
  const std::size_t packed = league::PackedSize<FilmFrame>();
  if (packed > FilmRecordLength) throw std::logic_error("film frame longer than its record");
  // Each byte written once: the frame, then the zeros of its slot's gap.
  const std::size_t size = frames.empty() ? 0 : (frames.size() - 1) * FilmRecordLength + packed;
  const auto all = std::make_unique_for_overwrite<league::Byte[]>(size);
  for (std::size_t k = 0; k < frames.size(); ++k) {
    frames[k].Version = FilmVersion;
    league::Byte* at = all.get() + k * FilmRecordLength;
    league::PackTo(frames[k], at);
    if (k + 1 < frames.size()) std::memset(at + packed, 0, FilmRecordLength - packed);
  }
  // Within a posting it rides the posting's journal: no sync or rename of its own.
  league::WriteFileAtomically(league::LeagueFile(name), all.get(), size);
}

std::vector<FilmFrame> ReadGameFilm(const std::string& name) {
  std::vector<FilmFrame> frames;
  std::filesystem::path path = league::LeagueFile(name);
  if (!std::filesystem::exists(path)) return frames;
  const auto length = std::filesystem::file_size(path);
  league::RecordFile file(path, FilmRecordLength);
  if (file.Get<FilmFrame>(1).Version == FilmVersion) {
    const long count = std::min<long>(league::RecordCount(length, FilmRecordLength, 0.9), MaxFilmFrames);
    for (long k = 1; k <= count; ++k) frames.push_back(file.Get<FilmFrame>(k));
    return frames;
  }
  file.Close();
  league::RecordFile old(path, OldFilmRecordLength);
  const long count = std::min<long>(league::RecordCount(length, OldFilmRecordLength, 0.9), MaxFilmFrames);
  for (long k = 1; k <= count; ++k) {
    OldFilmFrame o = old.Get<OldFilmFrame>(k);
    FilmFrame f;
    f.TeamName = o.TeamName;
    f.Period = o.Period;
    f.Clock = o.Clock;
    f.Score = o.Score;
    f.LineCount = o.LineCount;
    for (int i = 1; i <= 20; ++i) {
      f.Line[i] = o.Line[i].str();
      f.LineSide[i] = o.LineSide[i];
    }
    f.FrameMark = o.FrameMark;
    f.Version = o.Version;
    frames.push_back(f);
  }
  return frames;
}

}  // namespace postgame
