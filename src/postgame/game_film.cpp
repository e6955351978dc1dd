/*
 * Builds a film's file name and writes its frames to the league folder. The name comes from the
 * program state and the game state, so it must be asked for while both still describe that game.
 * Writing has two paths to the same bytes: the frames' own memory where it already equals the file
 * image, or a buffer packed frame by frame.
 */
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

std::string FilmCityPart(std::string_view city) {
  std::string kept;
  for (char c : league::Trim(city))
    if (std::string_view("/\\*-@#!&%$").find(c) == std::string_view::npos) kept += c;
  return league::FileNameSafe(kept);
}

std::string FilmName(int game, int seasonMonth, int day, std::string_view visitorsCity, int visitorGoals,
                     std::string_view homeCity, int homeGoals) {
  char date[8];
  // The remainders bound both numbers, so the text fits date; month 2 and day 5 give "0205".
  std::snprintf(date, sizeof date, "%02d%02d", seasonMonth % 100, day % 100);
  return std::to_string(game) + " " + date + " " + league::SeasonMonthName(seasonMonth).substr(0, 3) +
         league::NumberText(day) + " " + FilmCityPart(visitorsCity) + league::NumberText(visitorGoals) + " " +
         FilmCityPart(homeCity) + league::NumberText(homeGoals) + ".flm";
}

std::string FilmFileNameOfGame() {
  const league::ProgramState& prog = league::Program();
  const engine::GameState& g = engine::Game();
  auto city = [&](int side) {
    const int team = prog.GameTeam[side];
    // Without a valid team number the city is empty and the side's part of the name is its goals
    // alone.
    return league::IsTeamNumber(team) ? league::Teams().LeagueTeams[team].City.str() : std::string();
  };
  return FilmName(prog.SelectedGame, prog.TodayMonth, prog.TodayDay, city(1), g.Goals[1], city(2), g.Goals[2]);
}

void WriteGameFilm(const std::string& name, std::vector<FilmFrame>& frames) {
  // Three frames of 1869 packed bytes make 2 * 2000 + 1869 = 5869 bytes.
  const std::size_t packed = league::PackedSize<FilmFrame>();
  if (packed > FilmRecordLength) throw std::logic_error("film frame longer than its record");
  // The file ends with the last frame's packed image.
  const std::size_t size = frames.empty() ? 0 : (frames.size() - 1) * FilmRecordLength + packed;
  // Stamped before either path, since the direct one writes the caller's memory as it stands.
  for (FilmFrame& f : frames) f.Version = FilmVersion;
  // The frames are the image when each packs as one copy of its first bytes
  // and its gap holds zeros (the gap is never written: value-initialised).
  static const bool framesAreImage = [packed] {
    const auto& runs = league::detail::CopyRuns<FilmFrame>();
    return runs.size() == 1 && runs[0].memory == 0 && runs[0].image == 0 && runs[0].length == packed;
  }();
  // Within a posting it rides the posting's journal: no sync or rename of its own.
  if (framesAreImage && !frames.empty()) {
    league::WriteFileAtomically(league::LeagueFile(name), reinterpret_cast<const league::Byte*>(frames.data()), size);
    return;
  }
  // Left uninitialised, so the loop must fill every byte. The last frame gets no memset, which
  // would run past the buffer. An empty film also comes this way and gives a file of 0 bytes.
  const auto all = std::make_unique_for_overwrite<league::Byte[]>(size);
  for (std::size_t k = 0; k < frames.size(); ++k) {
    league::Byte* at = all.get() + k * FilmRecordLength;
    league::PackTo(frames[k], at);
    if (k + 1 < frames.size()) std::memset(at + packed, 0, FilmRecordLength - packed);
  }
  league::WriteFileAtomically(league::LeagueFile(name), all.get(), size);
}

}  // namespace postgame
