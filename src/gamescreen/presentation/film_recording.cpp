#include "gamescreen/presentation/film_recording.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"
#include "postgame/game_film.h"
#include "postgame/postgame_state.h"
#include "postgame/text_lines.h"

namespace gamescreen {

namespace {

using postgame::TrimmedView;

std::string_view TeamName(int side) {
  const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  if (!league::IsTeamNumber(team)) return {};
  const auto& city = league::Teams().LeagueTeams[team].City.bytes;
  return {city.data(), city.size()};
}

// A frame as value-initialised: blank names and lines, every number zero.
// Copied whole, it costs one block copy where building one fills each of
// its strings twice (zeros, then blanks).
const postgame::FilmFrame& BlankFrame() {
  static const postgame::FilmFrame blank{};
  return blank;
}

// The next frame of the film, blank but for the game's names, score, period,
// clock and mark. A full film gives its last frame again, to be written over.
postgame::FilmFrame& NextFrame() {
  engine::GameState& g = engine::Game();
  auto& film = postgame::Post().GameFilm;
  int& frames = engine::ShownGame().FilmFrameCount;
  frames = std::clamp(frames + 1, 1, MaxRecordedFilmFrames);
  // The count restarts with every game: frames of an earlier game go.
  const auto count = static_cast<std::size_t>(frames);
  // A frame added is blank already; one kept (from an earlier game, or the
  // last frame of a full film) is cleared.
  // Added by push_back: a resize with a value copies the frame twice.
  const bool kept = film.size() >= count;
  if (kept) film.resize(count);
  while (film.size() < count) film.push_back(BlankFrame());
  postgame::FilmFrame& f = film.back();
  if (kept) f = BlankFrame();
  for (int side = 1; side <= 2; ++side) {
    f.TeamName[side] = TeamName(side).substr(0, 15);
    f.Score[side] = static_cast<league::Byte>(std::clamp(g.Goals[side], 0, 255));
  }
  f.Period = static_cast<league::Byte>(std::clamp(g.Period, 0, 255));
  f.Clock = static_cast<league::Integer>(std::clamp(g.ClockSeconds, -32768, 32767));
  f.FrameMark = 99;
  return f;
}

// Line n of the play into line k of frame f, cut to the frame's width.
void FilmLine(postgame::FilmFrame& f, int k, int n) {
  const engine::GameState& g = engine::Game();
  // The frame's lines are blank: only the text's own bytes are written.
  auto& line = f.Line[k];
  const std::string_view text = TrimmedView(g.PlayText[n]).substr(0, line.size());
  if (!text.empty()) std::memcpy(line.bytes.data(), text.data(), text.size());
  f.LineSide[k] = static_cast<league::Byte>(std::clamp(g.PlayTextSide[n], 0, 255));
}

}  // namespace

int ShortLineCount() {
  const engine::GameState& g = engine::Game();
  return std::clamp<int>(g.PbpLineCount, 0, static_cast<int>(g.PbpLines.size()));
}

namespace {

// Line k of the short play-by-play, without a copy.
std::string_view ShortLineView(int k) {
  const engine::GameState& g = engine::Game();
  // Line k is kept at index k (index 0 unused).
  const auto at = static_cast<std::size_t>(k);
  return k >= 1 && at < g.PbpLines.size() ? std::string_view(g.PbpLines[at]) : std::string_view();
}

}  // namespace

std::string ShortLine(int k) { return std::string(ShortLineView(k)); }

void RecordFilmFrames() {
  const engine::GameState& g = engine::Game();
  const int count = std::clamp(g.PlayTextCount, 0, 255);
  postgame::FilmFrame& first = NextFrame();
  // The first frame counts every line of the play, though it holds 30.
  first.LineCount = static_cast<league::Byte>(count);
  for (int n = 1; n <= FilmFrameLines; ++n) {
    FilmLine(first, n, n);
    // A line without a side takes the side above it.
    if (first.LineSide[n] == 0 && n >= 2) first.LineSide[n] = first.LineSide[n - 1];
  }
  if (count <= FilmFrameLines) return;
  // A long play gets a second frame with lines 31 to 50; later lines are not filmed.
  postgame::FilmFrame& second = NextFrame();
  second.LineCount = static_cast<league::Byte>(count - FilmFrameLines);
  for (int k = 1; k <= SecondFrameLines; ++k) FilmLine(second, k, FilmFrameLines + k);
}

void BuildPlaySummaryLine() {
  engine::GameState& g = engine::Game();
  // The kept lines from the last up, then joined once in play order.
  std::string_view kept[5];
  int count = 0;
  for (int n = 20; n >= 1 && count < 5; --n) {
    const std::string_view line = TrimmedView(g.PlayText[n]);
    if (line.size() >= 2) kept[count++] = line;
  }
  std::string& text = engine::ShownGame().PlaySummaryLine;
  text.clear();
  for (int k = count - 1; k >= 0; --k) text.append(kept[k]).append(" / ");
}

void AppendPbpLines() {
  engine::GameState& g = engine::Game();
  // The event text padded with 20 blanks and cut at 26: a short text gives
  // a shorter head.
  constexpr std::size_t kHead = 26;
  char prefixBytes[kHead];
  const std::string_view event = g.EventLineText;
  const std::size_t prefixSize = std::min(event.size() + 20, kHead);
  const std::size_t eventPart = std::min(event.size(), prefixSize);
  std::copy_n(event.data(), eventPart, prefixBytes);
  std::fill(prefixBytes + eventPart, prefixBytes + prefixSize, ' ');
  const std::string_view prefix(prefixBytes, prefixSize);
  static constexpr std::string_view blanks = "                          ";
  static_assert(blanks.size() == kHead);
  const int count = ShortLineCount();
  for (int k = 1; k <= count; ++k) {
    if (engine::ShownGame().BoxTeamWord >= MaxPbpTextLines) break;
    const int m = ++engine::ShownGame().BoxTeamWord;
    std::string_view head = blanks;
    if (k == 1) {
      head = prefix;
      if (m >= 2) {
        // The entry before against the event text itself, unpadded.
        const std::string_view before = engine::ShownGame().PbpTextLines[static_cast<std::size_t>(m - 2)];
        if (before.substr(0, 10) == event.substr(0, 10)) head = blanks;
      }
    }
    engine::ShownGame().PbpTextLines.resize(static_cast<std::size_t>(m));
    std::string& line = engine::ShownGame().PbpTextLines.back();
    line.assign(head).append("   ").append(ShortLineView(k));
  }
  g.EventLineText.clear();
}

void AppendPbpLog() {
  AppendPbpLines();
  ++engine::ShownGame().ShownPlayCount;
}

}  // namespace gamescreen
