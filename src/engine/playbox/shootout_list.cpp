// The shootout shooter list of the side with the puck, best first.
#include "engine/playbox/play_box_common.h"
#include "engine/playbox/playbox.h"

namespace engine {

namespace {
std::string ShooterItem(const league::PlayerRecord& p) {
  return std::to_string(p.PenaltyShotRating) + " " + league::Trim(p.FirstName.str()) + " " +
         league::Trim(p.LastName.str());
}
}  // namespace

// A player stays off the list when his team code differs, he is scratched or injured, position
// flag 5 is 1, or he has already shot. Entries start at 1, so index 0 keeps its cleared value.
void BuildAvailablePlayerList() {
  GameState& g = Game();
  int s = playbox::ValidSide(g.PuckSide) ? g.PuckSide : 1;
  int team = league::Program().GameTeam[static_cast<std::size_t>(s)];
  g.ShootoutCandidates.Fill(0);
  g.ShootoutListItems.Fill(std::string());
  Arr<int, 0, 50> key{};
  int n = 0;
  for (int p = 1; p <= 50; ++p) {
    const league::PlayerRecord& r = playbox::Player(s, p);
    if (r.TeamCode != team || teams::Slots().Scratched(s, p) != 0 || g.InjuryState(s, p) != 0 ||
        r.PositionFlags[5] == 1 || g.ShootoutShotTaken(s, p) != 0)
      continue;
    ++n;
    g.ShootoutCandidates[n] = p;
    // The penalty shot rating leads and the outside scoring rating breaks ties while it is below
    // 100: ratings 8 and 6 give 806, which beats 7 and 9 with 709.
    key[n] = r.PenaltyShotRating * 100 + r.ScoringOutsideRating;
  }
  // Exchange order, highest key first, as the list has always been ordered.
  for (int i = 1; i <= n; ++i) {
    for (int j = i; j <= n; ++j) {
      if (key[i] < key[j]) {
        std::swap(key[i], key[j]);
        std::swap(g.ShootoutCandidates[i], g.ShootoutCandidates[j]);
      }
    }
  }
  for (int i = 1; i <= n; ++i) g.ShootoutListItems[i] = ShooterItem(playbox::Player(s, g.ShootoutCandidates[i]));
  g.ShootoutCandidateCount = n;
  // An out-of-range shooter slot falls back to 0, which keeps the lookup inside the table.
  int shooter = g.ShooterSlot >= 0 && g.ShooterSlot <= 51 ? g.ShooterSlot : 0;
  g.ShootoutListText = ShooterItem(playbox::Player(s, shooter));
}

}  // namespace engine
