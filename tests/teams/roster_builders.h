// Small builders for the roster-decision tests: players put straight into a
// team slot with the figures the loader would have derived.
#pragma once

#include <initializer_list>

#include "league/player_record.h"
#include "league/schedule_file.h"
#include "teams/team_slots.h"

namespace roster_test {

// A player of `team` in (side, slot) playing the given positions (1 LW,
// 2 C, 3 RW, 4 D, 5 G), with 82 real games and 20 minutes a game so the
// usage factors of the depth charts stay at 1.
inline league::PlayerRecord& Put(int side, int slot, int team, std::initializer_list<int> positions, int offense = 50,
                                 int defense = 50) {
  league::PlayerRecord& p = teams::SlotPlayer(side, slot);
  p = league::PlayerRecord{};
  p.PlayerNumber = static_cast<league::Integer>(slot);
  p.TeamCode = static_cast<league::Integer>(team);
  p.SeasonYear = 1990;
  for (int k : positions) p.PositionFlags[k] = 1;
  p.OffenseRating = static_cast<league::Byte>(offense);
  p.DefenseRating = static_cast<league::Byte>(defense);
  p.SeasonStats[1].GamesPlayed = 82;
  teams::Weights().PlayerWeight(slot, side, 1) = 20;
  return p;
}

// A game of `team` still to play, on October 5, added to the schedule:
// injuries returning after it stand (with no game left every injury of
// the team would be cleared).
inline void AddGameToPlayInOctober(int team) {
  league::GameRecord& next = league::ScheduleTables().Schedule[++league::ScheduleTables().ScheduleCount];
  next.Month = 10;
  next.Day = 5;
  next.Status = "U";
  next.Team[1] = team;
  next.Team[2] = team + 1;
}

}  // namespace roster_test
