// Coach files applied to the team they name: the exported set-up comes
// back; a file naming no team (0 or less) changes nothing and says nothing,
// one naming a number past 288 is refused with a message.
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

TEST_F(CoachImportTest, TheDoubleClickedFileRestoresItsTeamsSetUp) {
  exchange::QVIMPORTCOACHES w;
  w.Show();
  ASSERT_EQ(w.File1.ListCount(), 1);
  w.File1.SetListIndex(0);
  host.messages.clear();
  league::Program().GameInProgress = "Y";
  w.File1_DblClick();
  EXPECT_EQ(league::Program().GameInProgress, "N");
  ASSERT_EQ(host.messages.size(), 1u);
  const std::string city = league::RTrim(league::Teams().LeagueTeams[team].City.str());
  EXPECT_EQ(host.messages.back().prompt, city + " gameplan is updated.");
  EXPECT_EQ(host.messages.back().title, city + " gameplan is updated.");
  const league::PlayerRecord& p = Reloaded();
  EXPECT_EQ(p.DepthLW, 3);
  EXPECT_EQ(p.ShootoutRank, 2);
  EXPECT_EQ(p.PullWhenFatigueBelow, 41);
  // The plan went through the program folder's "TEMPCOACH", which stays.
  league::GamePlan scratch;
  league::ReadCoachFile(league::ResolveName(league::ToPath(league::Program().ProgramFolder), "TEMPCOACH"), scratch);
  EXPECT_EQ(scratch.TeamNumber, team);
  EXPECT_TRUE(league::Pack(scratch) == league::Pack(league::GamePlans(team)));
}

TEST_F(CoachImportTest, AFileForNoTeamChangesNothing) {
  // 0 and below: nothing, no message; 289, past the last team number:
  // refused with a message; 288, a slot not in use: applied all the same.
  ASSERT_FALSE(league::TeamInUse(288));
  for (int number : {0, -4, 289, 288}) {
    league::GamePlan plan = league::GamePlans(team);
    plan.TeamNumber = static_cast<league::Integer>(number);
    league::WriteCoachFile(leagueDir / "Plan.coa", plan);
    const auto before = FolderBytes(leagueDir);
    exchange::QVIMPORTCOACHES w;
    w.Show();
    w.File1.SetListIndex(0);
    host.messages.clear();
    w.File1_DblClick();
    if (number <= 0) {
      EXPECT_TRUE(host.messages.empty()) << number;
      EXPECT_TRUE(FolderBytes(leagueDir) == before) << number;
    } else if (number == 289) {
      ASSERT_EQ(host.messages.size(), 1u) << number;
      EXPECT_NE(host.messages[0].prompt.find("not a team number of this league"), std::string::npos) << number;
      EXPECT_TRUE(FolderBytes(leagueDir) == before) << number;
    } else {
      ASSERT_EQ(host.messages.size(), 1u) << number;
      EXPECT_NE(host.messages[0].prompt.find(" gameplan is updated."), std::string::npos) << number;
      EXPECT_EQ(league::GamePlans(288).TeamNumber, 288);
    }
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

// The usage limits come back only from a file with the marker 199; the
// goalie usage bytes are never touched; a second application gives the same.
TEST_F(CoachImportTest, UsageLimitsOnlyWithTheirMarker) {
  const league::GamePlan exported = league::GamePlans(team);
  struct Row {
    int marker, pullWhenFatigue;
  };
  for (const Row& r : {Row{league::kExportUsageMarkerDone, 41}, Row{0, 7}}) {
    SCOPED_TRACE(r.marker);
    league::GamePlan plan = exported;
    plan.ExportUsageMarker = static_cast<decltype(plan.ExportUsageMarker)>(r.marker);
    league::WriteCoachFile(leagueDir / "Plan.coa", plan);
    teams::LoadTeam(team, 1);
    teams::SlotPlayer(1, 1).PullWhenFatigueBelow = 7;
    teams::SlotPlayer(1, 1).GoalieTargetStarts = 9;
    teams::SaveTeam(team, 1);
    for (int pass = 1; pass <= 2; ++pass) {
      exchange::QVIMPORTCOACHES w;
      w.Show();
      w.File1.SetListIndex(0);
      w.File1_DblClick();
      const league::PlayerRecord& p = Reloaded();
      EXPECT_EQ(p.DepthLW, 3) << pass;
      EXPECT_EQ(p.PullWhenFatigueBelow, r.pullWhenFatigue) << pass;
      EXPECT_EQ(p.GoalieTargetStarts, 9) << pass;
    }
  }
}

}  // namespace
