/*
 * Lists the players of one side who are serving a penalty, as up to six finished texts with their
 * roster slots. Slots that qualify are gathered with a sort key, stably sorted by it, then cut to
 * six and worded. A side other than 1 or 2 gives an empty list.
 */
#include <algorithm>
#include <vector>

#include "engine/game_state.h"
#include "gamescreen/panels/panel_text.h"
#include "gamescreen/panels/panel_figures.h"
#include "league/program_state.h"
#include "teams/team_slots.h"

namespace gamescreen {

std::vector<PenaltyBoxEntry> PenaltyBoxListing(int side) {
  const engine::GameState& g = engine::Game();
  std::vector<PenaltyBoxEntry> entries;
  if (side != 1 && side != 2) return entries;
  const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  struct Candidate {
    int slot, key;
  };
  std::vector<Candidate> found;
  for (int i = 1; i <= 50; ++i) {
    int seconds = g.PenaltySeconds(side, i);
    if (g.InPenaltyBox(side, i) != 1 || seconds < 1) continue;
    if (teams::Slots().GamePlayers(side, i).TeamCode != team) continue;
    // Coincidental penalties come first, then the least time left; slot
    // order among equals. The listing looks no further than 900 seconds.
    const int key = g.SubstituteAllowed(side, i) == 1 ? 1 : seconds;
    if (key > 900) continue;
    found.push_back({i, key});
  }
  std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
  for (const Candidate& c : found) {
    if (entries.size() == 6) break;
    // The flag takes 300 seconds off the shown time only: 420 seconds left reads as 120, while the
    // 900 limit and the order above worked with the full 420.
    int shown = g.PenaltySeconds(side, c.slot) - (g.PenaltyFlagH(side, c.slot) == 1 ? 300 : 0);
    const auto& p = teams::Slots().GamePlayers(side, c.slot);
    entries.push_back({c.slot, " " + league::Trim(p.ShortName.str()) + " " + PenaltyTimeText(shown) + " "});
  }
  return entries;
}

}  // namespace gamescreen
