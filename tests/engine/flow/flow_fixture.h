// A game between two small teams of a twenty-minute, three-period league,
// for the game-flow tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "teams/loader/game_weights.h"
#include "teams/team_slots.h"

namespace engine {

// The draw that makes RandomInt(n) give v.
inline float Face(int v, int n) { return (static_cast<float>(v) - 0.5f) / static_cast<float>(n); }

class FlowTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    auto& rules = league::Rules();
    rules.RegulationPeriods = 3;
    rules.PeriodMinutes = 20;
    rules.MinorPenalties = 1;
    rules.MajorPenalties = 1;
    const char* names[] = {"", "Visitors", "Hosts"};
    const char* abbrevs[] = {"", "VIS", "HOS"};
    for (int t = 1; t <= 2; ++t) {
      auto& team = league::Teams().LeagueTeams[t];
      team.InUse = 1;
      team.City = names[t];
      team.Abbrev = abbrevs[t];
      team.SeasonYear = 2008;
      team.Kind = "P";
      league::Program().GameTeam[static_cast<std::size_t>(t)] = t;
    }
    GameState& g = Game();
    g.Period = 1;
    g.ClockSeconds = 1200;
    g.PuckSide = 1;
    g.OtherSide = 2;
  }

  // A player of the side's team in a roster slot; position 1..3 forward, 4 defence, 5 goalie.
  league::PlayerRecord& AddPlayer(int side, int slot, int position, int freshEnergy = 100, int restSeconds = 40) {
    league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
    p.PlayerNumber = static_cast<league::Integer>(side * 100 + slot);
    p.TeamCode = static_cast<league::Integer>(side);
    p.PositionFlags[position] = 1;
    p.SeasonYear = 2008;
    teams::Weights().SideByteTableA(slot, side) = static_cast<league::Byte>(freshEnergy);
    teams::Weights().RestSeconds(slot, side) = restSeconds;
    teams::Weights().PlayerShortNames(side, slot) = "Player" + std::to_string(side * 100 + slot);
    return p;
  }
};

}  // namespace engine
