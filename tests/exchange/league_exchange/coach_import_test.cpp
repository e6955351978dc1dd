// Coach files applied to the team they name: the exported set-up comes
// back, a file naming no team of this league or not confirmed changes
// nothing.
#include <gtest/gtest.h>

#include "exchange/league_exchange/coach_import_window.h"
#include "exchange/exchange_fixture.h"
#include "league/game_plan.h"
#include "support/test_host.h"
#include "teams/roster/coach_export.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

namespace {

using namespace exchange_tests;

class CoachImportTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::TestHost host;
  int team = 0;
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    team = 1;
    while (!league::TeamInUse(team)) ++team;
    league::Program().GameTeam[1] = 0;
    teams::LoadTeam(team, 1);
    league::PlayerRecord& p = teams::SlotPlayer(1, 1);
    p.DepthLW = 3;
    p.ShootoutRank = 2;
    teams::BuildExportCoach(team, 1);
    league::GamePlans(team).ExportUsageMarker = league::kExportUsageMarkerDone;
    league::GamePlans(team).ExportPullWhenFatigueBelow[1] = 41;
    league::WriteCoachFile(leagueDir / "Plan.coa", league::GamePlans(team));
    // The team's set-up changed since the export.
    p.DepthLW = 0;
    p.ShootoutRank = 0;
    p.PullWhenFatigueBelow = 7;
    teams::SaveTeam(team, 1);
  }
  const league::PlayerRecord& Reloaded() {
    teams::LoadTeam(team, 1);
    return teams::SlotPlayer(1, 1);
  }
};

TEST_F(CoachImportTest, TheFileRestoresItsTeamsSetUpOnceConfirmed) {
  exchange::QVIMPORTCOACHES w;
  w.Show();
  ASSERT_EQ(w.File1.ListCount(), 1);
  w.File1.SetListIndex(0);

  const auto before = FolderBytes(leagueDir);
  host.answers = {ui::vbNo};
  w.File1_DblClick();
  EXPECT_TRUE(FolderBytes(leagueDir) == before);

  host.answers = {ui::vbYes};
  w.File1_DblClick();
  ASSERT_GE(host.messages.size(), 2u);
  const std::string city = league::RTrim(league::Teams().LeagueTeams[team].City.str());
  EXPECT_NE(host.messages[host.messages.size() - 2].prompt.find(city), std::string::npos);
  EXPECT_EQ(host.messages.back().prompt, city + " gameplan is updated.");
  const league::PlayerRecord& p = Reloaded();
  EXPECT_EQ(p.DepthLW, 3);
  EXPECT_EQ(p.ShootoutRank, 2);
  EXPECT_EQ(p.PullWhenFatigueBelow, 41);
}

TEST_F(CoachImportTest, AFileForNoTeamOfThisLeagueChangesNothing) {
  for (int number : {0, 200, 289, -4}) {
    league::GamePlan plan = league::GamePlans(team);
    plan.TeamNumber = static_cast<league::Integer>(number);
    league::WriteCoachFile(leagueDir / "Plan.coa", plan);
    const auto before = FolderBytes(leagueDir);
    exchange::QVIMPORTCOACHES w;
    w.Show();
    w.File1.SetListIndex(0);
    host.messages.clear();
    host.answers = {ui::vbYes};
    w.File1_DblClick();
    ASSERT_EQ(host.messages.size(), 1u) << number;
    EXPECT_NE(host.messages[0].prompt.find("not a team of this league"), std::string::npos) << number;
    EXPECT_TRUE(FolderBytes(leagueDir) == before) << number;
  }
}

TEST_F(CoachImportTest, AFileShorterThanAPlanOrLongerThanItsRecordChangesNothing) {
  // The exported file cut to 0, 1 and one byte short of a plan, or grown
  // one byte past its record: each refused with a message, no league file
  // changed. At the plan's length and at the record's it is taken.
  const std::vector<league::Byte> whole = testing_support::ReadFileBytes(leagueDir / "Plan.coa");
  const std::size_t plan = league::PackedSize<league::GamePlan>();
  ASSERT_EQ(whole.size(), plan);
  const std::pair<std::size_t, bool> lengths[] = {
      {0, false},
      {1, false},
      {plan - 1, false},
      {plan, true},
      {league::kGamePlanRecordLength, true},
      {league::kGamePlanRecordLength + 1, false},
  };
  for (const auto& [length, taken] : lengths) {
    SCOPED_TRACE(length);
    std::vector<league::Byte> bytes = whole;
    bytes.resize(length, 0);
    std::filesystem::remove(leagueDir / "Plan.coa");
    const auto before = FolderBytes(leagueDir);
    testing_support::WriteFileBytes(leagueDir / "Cut.coa", bytes);
    exchange::QVIMPORTCOACHES w;
    w.Show();
    ASSERT_EQ(w.File1.ListCount(), 1);
    w.File1.SetListIndex(0);
    host.messages.clear();
    host.answers = {ui::vbYes};
    w.File1_DblClick();
    ASSERT_GE(host.messages.size(), 1u);
    if (taken) {
      EXPECT_EQ(Reloaded().DepthLW, 3);
    } else {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_NE(host.messages[0].prompt.find("cannot be read"), std::string::npos) << host.messages[0].prompt;
      auto after = FolderBytes(leagueDir);
      after.erase("Cut.coa");
      EXPECT_TRUE(after == before);
    }
    // The team's set-up as before the import, for the next length.
    league::PlayerRecord& p = teams::SlotPlayer(1, 1);
    teams::LoadTeam(team, 1);
    p.DepthLW = 0;
    teams::SaveTeam(team, 1);
    std::filesystem::remove(leagueDir / "Cut.coa");
    testing_support::WriteFileBytes(leagueDir / "Plan.coa", whole);
  }
}

}  // namespace
