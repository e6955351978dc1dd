/*
 * Reads league records, rules and program state afresh on each call, keeping nothing of its own,
 * and appends lines to the play text held in Game().
 */
#include "engine/flow/flow_util.h"

#include <cctype>
#include <string_view>

#include "engine/commentary/commentary_lines.h"
#include "league/record.h"

namespace engine::flow {

std::string Trim(const std::string& s) { return league::TrimText(s); }

const league::TeamRecord& TeamOf(int side) { return league::Teams().LeagueTeams[GameTeamOf(side)]; }

int OvertimePeriodSeconds() {
  int l = GameOvertimeLength();
  if (l <= 0) return 0;
  // A length of 2 gives 600 seconds; from 4 up the result stays at 1200.
  return l >= 4 ? 1200 : l * 300;
}

void AddPlayText(const std::string& text, int side) {
  GameState& g = Game();
  if (g.PlayTextCount >= 100) return;
  // Counting before storing puts lines at 1 to 100, so the count is also the last line's index.
  ++g.PlayTextCount;
  NoteLineHigh(g);
  g.PlayText[g.PlayTextCount] = text;
  g.PlayTextSide[g.PlayTextCount] = side;
}

bool ProjectionLeague() {
  std::string_view folder = league::Program().LeagueFolder;
  if (!folder.empty() && folder.back() == '\\') folder.remove_suffix(1);
  constexpr std::string_view tail = "PROJECTION";
  if (folder.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(folder[folder.size() - tail.size() + i])) != tail[i]) return false;
  return true;
}

}  // namespace engine::flow
