/*
 * Builds the state the resolution tests start from: two full sides on the ice, all at energy 100,
 * with side 1 holding the puck. P, S and ClearIce reach into the same global game and roster that
 * SetUp fills, so a test may call SetUp again for each case and then overwrite single fields.
 */
#include "resolution_fixture.h"

#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace engine::testing {

void ResolutionTest::SetUp() {
  ProgramTest::SetUp();
  auto& program = league::Program();
  program.GameTeam = {0, 1, 2};
  program.GameType = "L";
  const char* abbrevs[] = {"", "VIS", "HOM"};
  const char* cities[] = {"", "Visitors", "Home"};
  for (int side = 1; side <= 2; ++side) {
    auto& team = league::Teams().LeagueTeams(side);
    team.InUse = 1;
    team.Abbrev = abbrevs[side];
    team.City = cities[side];
    team.SeasonYear = 2000;
    team.Kind = "P";
    for (int slot = 1; slot <= 6; ++slot) {
      auto& p = P(side, slot);
      // Unique across both sides: side 2, slot 3 gives 203.
      p.PlayerNumber = static_cast<league::Integer>(side * 100 + slot);
      p.TeamCode = static_cast<league::Integer>(side);
      p.SeasonYear = 2000;
      std::string name = std::string(side == 1 ? "V" : "H") + std::to_string(slot);
      p.ShortName = name;
      p.LastName = name;
      // Slots 4 and 5 share flag 4, so the goalie in slot 6 takes flag 5, not 6.
      p.PositionFlags(slot <= 3 ? slot : slot == 6 ? 5 : 4) = 1;
      teams::Weights().PlayerShortNames(side, slot) = name;
      // OnIce takes the position first and the side second, the reverse of Energy and P.
      Game().OnIce(slot, side) = slot;
      Game().Energy(side, slot) = 100;
    }
  }
  Game().PuckSide = 1;
  Game().OtherSide = 2;
  Game().Period = 1;
  Game().ClockSeconds = 1000;
  Game().NoDisplay = 1;
}

league::PlayerRecord& ResolutionTest::P(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }

league::StatLine& ResolutionTest::S(int side, int slot, int set) { return P(side, slot).SeasonStats(set); }

void ResolutionTest::ClearIce(int side) {
  // Position 6 is included, so the goalie leaves too.
  for (int p = 0; p <= 6; ++p) Game().OnIce(p, side) = 0;
}

}  // namespace engine::testing
