// A roster session on the demo league as a person works it: pick a player
// and place him on line 2, autofill the depth charts, release a player,
// save; the stored records then hold those changes and nothing else.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "league/dice.h"
#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/lines/line_editing.h"
#include "teams/roster/player_records.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;

namespace {
constexpr int kSide = 1;

class RosterSessionTest : public testing_support::GeneratedLeagueTest {
 protected:
  bool WholeDemoLeague() const override { return true; }
  void Open(int team) {
    Program().CurrentTeam = team;
    Program().SideSlot = kSide;
    Program().GameTeam[kSide] = team;
    LoadTeam(team, kSide);
  }
  std::vector<Byte> File(const char* name) { return testing_support::ReadFileBytes(leagueDir / name); }
  testing_support::TestHost host;
};

// Byte ranges [from, to) of a record image.
struct Span {
  long from, to;
};
template <class R, class F>
Span SpanOf(const R& rec, const F& field) {
  const long at = FieldOffset(rec, field);
  return {at, at + static_cast<long>(sizeof(F))};  // byte-wide fields: their packed size
}
bool Inside(long at, const std::vector<Span>& spans) {
  for (const Span& s : spans)
    if (at >= s.from && at < s.to) return true;
  return false;
}
}  // namespace

TEST_F(RosterSessionTest, PlacedAutofilledReleasedAndSavedChangesOnlyThose) {
  const int team = 1;
  // The files as they stand, and a control run that only loads and saves:
  // the loader's own repairs and draws (same seed) are in both runs.
  const std::vector<Byte> players0 = File(PlayersFileName), teams0 = File(TeamsFileName),
                          plans0 = File(GamePlanFileName);
  SeedRandom(44);
  Open(team);
  SaveTeam(team, kSide);
  const std::vector<Byte> playersC = File(PlayersFileName), teamsC = File(TeamsFileName),
                          plansC = File(GamePlanFileName);
  testing_support::WriteFileBytes(leagueDir / PlayersFileName, players0);
  testing_support::WriteFileBytes(leagueDir / TeamsFileName, teams0);
  testing_support::WriteFileBytes(leagueDir / GamePlanFileName, plans0);
  LoadTeams();

  SeedRandom(44);
  Open(team);
  // A forward not on line 2 yet, and a player to release (no replay games,
  // not him).
  int forward = 0, released = 0;
  for (int s = 1; s <= 50 && (forward == 0 || released == 0); ++s) {
    const PlayerRecord& p = SlotPlayer(kSide, s);
    if (p.TeamCode != team) continue;
    const bool isForward = p.PositionFlags[1] == 1 || p.PositionFlags[2] == 1 || p.PositionFlags[3] == 1;
    if (forward == 0 && isForward && Slots().LineMembers(s, kSide, 2) == 0)
      forward = s;
    else if (released == 0 && p.SeasonStats[StatSetReplay].GamesPlayed == 0 && p.PositionFlags[5] != 1)
      released = s;
  }
  ASSERT_NE(forward, 0);
  ASSERT_NE(released, 0);
  const long releasedNumber = SlotPlayer(kSide, released).PlayerNumber;

  int picked = forward;
  ASSERT_EQ(PlaceOnSpotGrid(SpotGrid::ForwardLines, 2, 1, false, picked), EditResult::Changed);
  AutofillDepthCommand(DepthGroup::All, picked);
  Program().SelectedPlayer = released;
  host.answers = {ui::vbYes};
  ASSERT_TRUE(ReleasePlayer());
  SaveTeam(team, kSide);

  const std::vector<Byte> players1 = File(PlayersFileName), teams1 = File(TeamsFileName),
                          plans1 = File(GamePlanFileName);
  // Reload: the edits are there.
  Open(team);
  EXPECT_EQ(Slots().LineMembers(forward, kSide, 2), 1);
  EXPECT_EQ(Teams().LeagueTeams[team].RosterPlayers[released], 0);
  int topCentre = 0;
  for (int s = 1; s <= 50; ++s)
    if (SlotPlayer(kSide, s).TeamCode == team && SlotPlayer(kSide, s).DepthC == 10) ++topCentre;
  EXPECT_EQ(topCentre, 1);

  // Record by record against the control run.
  const std::vector<Byte>& players0c = playersC;
  ASSERT_EQ(players1.size(), players0c.size());  // a release in place adds no record
  const PlayerRecord probe;
  const std::vector<Span> placeFields = {
      SpanOf(probe, probe.ForwardLinePositions),
      SpanOf(probe, probe.DefensePairPositions),
      {FieldOffset(probe, probe.ExtraAttackerRank), FieldOffset(probe, probe.DepthPenaltyKillRW) + 1},
      SpanOf(probe, probe.ForwardLinePositionsX),
      SpanOf(probe, probe.DefensePairPositionsX)};
  const std::vector<Span> releaseFields = {SpanOf(probe, probe.TeamCode), SpanOf(probe, probe.OriginalTeam),
                                           SpanOf(probe, probe.OriginalTeamMarker)};
  std::set<long> rosterNumbers;
  for (int s = 1; s <= 50; ++s)
    if (SlotPlayer(kSide, s).TeamCode == team) rosterNumbers.insert(SlotPlayer(kSide, s).PlayerNumber);
  std::set<long> changed;
  for (std::size_t at = 0; at < players0c.size(); ++at) {
    if (players0c[at] == players1[at]) continue;
    const long n = static_cast<long>(at / PlayerRecordLength) + 1;
    const long offset = static_cast<long>(at % PlayerRecordLength);
    const bool allowed = (rosterNumbers.count(n) != 0 && Inside(offset, placeFields)) ||
                         (n == releasedNumber && (Inside(offset, releaseFields) || Inside(offset, placeFields)));
    EXPECT_TRUE(allowed) << "record " << n << " byte " << offset;
    if (!allowed) break;
    changed.insert(n);
  }
  EXPECT_TRUE(changed.count(releasedNumber) != 0);
  EXPECT_GT(changed.size(), 1u);  // the depth charts moved too

  // The team record: only the released entry.
  const TeamRecord probeTeam;
  const long entry = FieldOffset(probeTeam, probeTeam.RosterPlayers) + 2 * (released - 1);
  const long teamStart = static_cast<long>(TeamRecordLength) * (team - 1);
  ASSERT_EQ(teams1.size(), teamsC.size());
  for (std::size_t at = 0; at < teamsC.size(); ++at)
    if (teamsC[at] != teams1[at]) {
      const long offset = static_cast<long>(at) - teamStart;
      EXPECT_TRUE(offset == entry || offset == entry + 1) << "team byte " << at;
    }
  // The game plan: at most the released player's daily-goalie dates.
  const GamePlan probePlan;
  const Span goalies = SpanOf(probePlan, probePlan.DailyGoalie);
  const long planStart = static_cast<long>(GamePlanRecordLength) * (team - 1);
  ASSERT_EQ(plans1.size(), plansC.size());
  for (std::size_t at = 0; at < plansC.size(); ++at)
    if (plansC[at] != plans1[at]) {
      const long offset = static_cast<long>(at) - planStart;
      EXPECT_TRUE(offset >= goalies.from && offset < goalies.to) << "plan byte " << at;
      EXPECT_EQ(plans1[at], 0) << "plan byte " << at;
    }
}
