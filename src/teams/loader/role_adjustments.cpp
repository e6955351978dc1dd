/*
 * Makes three separate passes over roster slots 1..50, changing the loaded records in place:
 * fourth-line places, enforcer flags and hitting ratings. The first two read PlayerWeight, which
 * must be filled beforehand, because their markers are set even when nothing changes and a later
 * call will not try again. Line places are kept both in the player record and in LineMembers, and
 * the two are written together.
 */
#include "teams/loader/role_adjustments.h"

#include <algorithm>
#include <array>

#include "league/era_file.h"
#include "league/game_plan.h"
#include "teams/lines/line_members_version.h"
#include "teams/team_slots.h"

namespace teams {

namespace {

constexpr int kEnforcerFallbackYear = 2008;

constexpr std::array<int, 16> kHittingRescaleSeasons = {1954, 1960, 1966, 1967, 1970, 1973, 1975, 1977,
                                                        1983, 1985, 1988, 1993, 1998, 2003, 2008, 2009};

// Stores a value into a Byte rating, rounded; a value the Byte cannot hold
// leaves the rating as it was.
void StoreRating(league::Byte& rating, double v) {
  const long long r = league::RoundHalfEven(v);
  if (r >= 0 && r <= 255) rating = static_cast<league::Byte>(r);
}

}  // namespace

void DoubleShiftTopForwards(int currentTeam, int sideSlot) {
  league::GamePlan& plan = league::GamePlans(currentTeam);
  if (plan.DoubleShiftMarker == league::kDoubleShiftMarkerDone) return;
  plan.DoubleShiftMarker = league::kDoubleShiftMarkerDone;
  TeamSlotState& s = Slots();
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(sideSlot, i);
    if (p.PositionFlags[4] != 0 || p.TeamCode != currentTeam || p.PositionFlags[5] != 0) continue;
    if (Weights().PlayerWeight(i, sideSlot, 1) < 24.0) continue;
    const auto& lines = p.ForwardLinePositions;
    if (lines[1] == 0 || lines[2] != 0 || lines[3] != 0 || lines[4] != 0) continue;
    // The last match wins: flag 2 beats flag 3, which beats flag 1. A player with flags 1 and 3
    // gets 3; one with none keeps 2.
    int v = 2;
    if (p.PositionFlags[1] == 1) v = 1;
    if (p.PositionFlags[3] == 1) v = 3;
    if (p.PositionFlags[2] == 1) v = 2;
    // Clear the old holder first, so that no two team players share the place. When two qualifying
    // forwards want the same one, the higher slot keeps it.
    for (int j = 1; j <= 50; ++j) {
      PlayerRecord& other = SlotPlayer(sideSlot, j);
      if (j == i || other.TeamCode != currentTeam || other.ForwardLinePositions[4] != v) continue;
      other.ForwardLinePositions[4] = 0;
      s.LineMembers(j, sideSlot, 4) = 0;
    }
    p.ForwardLinePositions[4] = static_cast<league::Byte>(v);
    s.LineMembers(i, sideSlot, 4) = static_cast<league::Byte>(v);
  }
  LineMembersChanged();
}

void DeriveEnforcerFlags(int currentTeam, int sideSlot) {
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(sideSlot, i);
    const league::StatLine& real = p.SeasonStats[1];
    // A player without real games stays unmarked, so he is looked at again on a later call.
    if (real.GamesPlayed < 1 || p.TeamCode != currentTeam || p.EnforcerMarker == league::PlayerMarker::EnforcerMarker)
      continue;
    p.EnforcerMarker = league::PlayerMarker::EnforcerMarker;
    const int year = p.SeasonYear <= 1920 ? kEnforcerFallbackYear : p.SeasonYear;
    double b = league::EraRow(year, kEnforcerFallbackYear).PimPerGamePro / 10;
    const double pw = Weights().PlayerWeight(i, sideSlot, 1);
    // Cleared before the tests below, so a player with too little ice time or 20 games or fewer
    // loses an earlier flag.
    p.EnforcerFlag = 0;
    // Without ice time no rate can be formed; such a player is below the
    // 8-minute test anyway.
    if (pw < 8 || real.GamesPlayed <= 20) continue;
    const double r = real.PenaltyMinutes / (real.GamesPlayed * pw) * 60;
    // The floor keeps mild seasons from making enforcers cheaply: at 2 the threshold is 2.5, so
    // the rate must exceed 5. With b = 5, 200 penalty minutes in 70 games of 10 minutes give 17.1
    // / 5 = 3.4, above 2.
    if (b < 2) b = 2;
    const double threshold = b > 4 ? 2 : b > 3 ? 2.25 : 2.5;
    if (r / b > threshold) p.EnforcerFlag = 1;
    if (r / b > 1.5 && Weights().HitsPer60(i, sideSlot, 1) > 15) p.EnforcerFlag = 1;
  }
}

void RescaleHittingRatings(int currentTeam, int sideSlot) {
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(sideSlot, i);
    if (p.HittingRescaleMarker == league::PlayerMarker::HittingRescaleMarker || p.TeamCode != currentTeam) continue;
    if (std::find(kHittingRescaleSeasons.begin(), kHittingRescaleSeasons.end(), p.SeasonYear) !=
        kHittingRescaleSeasons.end()) {
      if (p.DefenseRating > 0) {
        const int old = p.HittingRating;
        const double t = p.DefenseRating / 10.0;
        // The gap to a tenth of the defence rating is held to about 4 either way and then
        // re-centred on 5 for defencemen, 4.5 for others. A forward with hitting 10 and defence 50
        // goes to 9, then 8.5, stored as 8, and gains 1 for the old 10: 9.
        if (p.HittingRating - t > 4) StoreRating(p.HittingRating, t + 4);
        if (p.HittingRating - t < -4) StoreRating(p.HittingRating, t - 4);
        StoreRating(p.HittingRating, p.HittingRating - t + (p.PositionFlags[4] == 1 ? 5 : 4.5));
        if (old == 10) StoreRating(p.HittingRating, p.HittingRating + 1);
      }
      // Needed after the extra point: a defenceman with hitting 10 and defence 55 reaches 11.
      if (p.HittingRating > 10) p.HittingRating = 10;
    }
    // Set for seasons outside the list too; without it a second call would rescale the new rating
    // again.
    p.HittingRescaleMarker = league::PlayerMarker::HittingRescaleMarker;
  }
}

}  // namespace teams
