// Moves the league's first team in use, with its players, to another team
// number (one not in use), as a league that numbers its teams high has them.
#pragma once

#include <gtest/gtest.h>

#include "league/player_record.h"
#include "league/team_file.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace app_tests {

// Team `moved` and its players to `number`; returns `moved`.
inline int MoveTeam(int moved, int number) {
  EXPECT_NE(league::Teams().LeagueTeams[number].InUse, 1);
  if (moved == 0) return 0;
  teams::LoadTeam(moved, 1);
  for (int slot = 1; slot <= 50; ++slot)
    if (teams::SlotPlayer(1, slot).TeamCode == moved) {
      teams::SlotPlayer(1, slot).TeamCode = number;
      league::WritePlayerRecord(teams::SlotPlayer(1, slot));
    }
  league::Teams().LeagueTeams[number] = league::Teams().LeagueTeams[moved];
  teams::SaveTeam(number, 1);
  league::Teams().LeagueTeams[moved].InUse = 0;
  league::SaveTeams();
  return moved;
}

// Returns the team's old number (0 when the league has none in use).
inline int MoveFirstTeamTo(int number) {
  int moved = 0;
  for (int team = 1; team <= league::MaxTeams && !moved; ++team)
    if (league::Teams().LeagueTeams[team].InUse == 1) moved = team;
  EXPECT_GT(moved, 0);
  return MoveTeam(moved, number);
}

}  // namespace app_tests
