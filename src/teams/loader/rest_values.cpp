/*
 * Builds each skater's shift length from position, ice time, season and penalties, then corrects
 * it by how far his replay minutes stray from his real ones; goalies get fixed values. A first
 * pass totals the real games of the team's defencemen, which the second needs to judge how thin
 * the defence was. EnforcerFlag is read as it stands, so DeriveEnforcerFlags must run earlier for
 * its result to count.
 */
#include "teams/loader/rest_values.h"

#include <algorithm>

#include "league/era_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace teams {

namespace {

// Seasons the table does not hold use 2019.
constexpr int kRestFallbackYear = 2019;

long Round(double v) { return static_cast<long>(league::RoundHalfEven(v)); }

}  // namespace

void InitPlayerRestValues(int currentTeam, int sideSlot) {
  GameWeightState& w = Weights();
  const league::TeamRecord& team = league::Teams().LeagueTeams[currentTeam];

  long defenseGames = 0;
  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& p = SlotPlayer(sideSlot, i);
    if (p.PositionFlags[4] == 1 && p.TeamCode == currentTeam) defenseGames += p.SeasonStats[1].GamesPlayed;
  }

  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& p = SlotPlayer(sideSlot, i);
    // A skater of another team keeps this 100, and his meter is not written.
    w.RestSeconds(i, sideSlot) = 100;
    if (p.TeamCode == currentTeam && p.PositionFlags[5] == 0) {
      const int year = p.SeasonYear;
      const int eraYear = (year < 1920 || year > 2100) ? kRestFallbackYear : year;
      const league::EraRecord& era = league::EraRow(eraYear, kRestFallbackYear);
      const double pw = w.PlayerWeight(i, sideSlot, 1);
      long rest;
      if (p.PositionFlags[4] == 1) {
        rest = 85;
        if (pw >= 22) rest = Round(rest + (pw - 22));
        if (eraYear >= 1920 && eraYear <= 1980) {
          const int skaters = Slots().SideCodeA[sideSlot];
          if (skaters <= 17) rest += 10;
          if (skaters <= 16) rest += 10;
          // A season of no games gives no depth figure: 0.
          const double depth = era.GamesPro > 0 ? double(defenseGames) / era.GamesPro : 0;
          // The steps add up: 280 defence games in a 70-game season give 4.0 and 30 seconds more,
          // 350 give 5.0 and 15. A depth of 0 for want of season games also earns both.
          if (depth < 5.5) rest += 15;
          if (depth < 4.5) rest += 15;
        }
      } else {
        rest = 82;
        if (pw >= 20) rest = Round(rest + (pw - 20));
        if (p.EnforcerFlag == 1) rest += 5;
      }
      if (year <= 1949)
        rest += 20;
      else if (year <= 1974)
        rest = Round(rest + (1975 - year) * 0.5);

      const league::StatLine& real = p.SeasonStats[1];
      const league::StatLine& replay = p.SeasonStats[2];
      // Penalty minutes per minute of ice time; the 0.01 keeps the divisor above zero.
      const double penaltyRate = real.PenaltyMinutes / (real.GamesPlayed * pw + 0.01);
      if (penaltyRate > 0.2) rest += 1;
      if (penaltyRate > 0.3) rest += 1;
      if (penaltyRate > 0.4) rest += 1;

      long meter = 100;
      if (real.GamesPlayed > 4 && replay.GamesPlayed > 1 && real.TimeOnIce > 50 && replay.TimeOnIce > 30) {
        const double realMinutes = std::max(15.0, real.TimeOnIce / 60.0 / real.GamesPlayed);
        const double replayMinutes = std::max(15.0, replay.TimeOnIce / 60.0 / replay.GamesPlayed);
        double gap = realMinutes * 1.02 + 0.03 - replayMinutes;
        // A young replay season counts in part: 8 replay games against 80 real ones halve the gap,
        // and from a fifth of the real games on it counts in full.
        gap *= std::min(1.0, double(replay.GamesPlayed) / real.GamesPlayed / 0.2);
        const double realShare = era.GamesPro > 0 ? double(real.GamesPlayed) / era.GamesPro : 0;
        const int decided = team.Wins + team.Losses;
        const double replayShare = decided > 0 ? double(replay.GamesPlayed) / decided : 0;
        if (realShare > 0) gap *= std::clamp(replayShare / realShare, 0.3, 0.9);
        gap = std::max(gap, -5.0);
        gap = std::min(gap, std::clamp((pw - 10) / 2, 1.0, 5.0));
        // Only a negative gap, a player used more than in real life, lowers the meter. With 20
        // real and 23 replay minutes, full weight and a share factor of 0.9, the gap is -2.57 *
        // 0.9 = -2.31: the meter is 98 and a rest of 82 becomes 75.
        meter = std::clamp(100 + Round(gap), 95L, 100L);
        rest = Round(rest + gap * 3);
      }
      w.RestSeconds(i, sideSlot) = static_cast<league::Long>(std::max(rest, 60L));
      w.SideByteTableA(i, sideSlot) = static_cast<league::Byte>(meter);
    }
    if (p.PositionFlags[5] == 1) {
      w.RestSeconds(i, sideSlot) = 360000;
      w.SideByteTableA(i, sideSlot) = 100;
    }
  }
}

}  // namespace teams
