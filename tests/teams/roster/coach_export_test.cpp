/*
 * Checks the game plan export byte by byte, the file name made from a team name, and the test for
 * a usable address book. The main test fills a player slot and the line tables, runs the export
 * for the current team and reads the saved file back at fixed offsets. The export finds its team
 * through the program-wide state that SetUp fills, and what the user is told is collected in host.
 */
#include "teams/roster/coach_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/address_book_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/roster_builders.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using roster_test::Put;
using testing_support::ProgramTest;
using testing_support::TestHost;

namespace {
constexpr int kTeam = 9;
constexpr int kSide = 1;

class CoachExportTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Teams().LeagueTeams[kTeam].City = "Port Merrow";
    // Team 9 is made both the current team and the team on side 1, since the player slots are kept
    // by side and the game plan by team.
    Program().CurrentTeam = kTeam;
    Program().SideSlot = kSide;
    Program().GameTeam[kSide] = kTeam;
  }
  TestHost host;
};

int Byte8(const std::vector<Byte>& b, std::size_t at) { return b.at(at); }
// Low byte first, then through int16_t to keep the sign: bytes 0 and 2 give 512, and two bytes of
// 255 would give -1. at() throws on a short file instead of reading past its end.
int Int16(const std::vector<Byte>& b, std::size_t at) {
  return static_cast<std::int16_t>(b.at(at) | b.at(at + 1) << 8);
}
}  // namespace

TEST_F(CoachExportTest, ExportBytesSitAtTheirOffsets) {
  constexpr int s = 2;
  PlayerRecord& p = Put(kSide, s, kTeam, {2});
  p.AlwaysActiveWhenAvailable = 1;
  p.OnlyActiveInEmergencies = 2;
  p.InactiveFlag = 99;
  p.ExtraAttackerRank = 15;
  p.ShootoutRank = 14;
  p.DepthLW = 1, p.DepthRW = 2, p.DepthC = 3, p.DepthDef = 4, p.DepthGoalie = 5;
  p.DepthPowerPlayLW = 6, p.DepthPowerPlayRW = 7, p.DepthPowerPlayC = 8, p.DepthPowerPlayDef = 9;
  p.DepthPenaltyKillLW = 10, p.DepthPenaltyKillC = 11, p.DepthPenaltyKillRW = 12;
  p.UsageDefaultsMarker = 21, p.ShotAggressionOffensiveZone = 22, p.ShotAggressionPenetrate = 25;
  p.ShotAggressionDeflect = 26, p.ShotAggressionRush = 27;
  p.LineSetForwardPositions(4, 7) = 3;
  p.LineSetDefensePositions(2, 30) = 2;
  // Slot 2, date 37 is expected at 19950 + 200 * 1 + 2 * 36 = 20222. As 512 is 2 * 256, reading
  // the two bytes in the wrong order would give 2.
  p.UnavailableDates[37] = 512;
  p.PullWhenFatigueBelow = 80, p.Reserved24 = 31, p.NeverUseOnPowerPlay = 32, p.NeverUseAsExtraAttacker = 33;
  p.HeavyUseForward = 34, p.DoubleShiftWhenBehindLate = 35, p.NeverUseOnPenaltyKill = 36;
  p.NeverUseLateInGameWithLead = 37, p.HeavyUseDefense = 38, p.NeverUseOnFaceoffs = 39, p.PreferredSide = 40;
  Slots().LineMembers(s, kSide, 5) = 3;
  Slots().LineMembersB(s, kSide, 9) = 1;
  // A former player's slot is not copied: the area keeps what it held.
  Put(kSide, 3, kTeam + 1000, {1}).DepthC = 6;
  // 44 differs from the former player's 6, so the byte at 4098 + 3 tells whether his slot was
  // written.
  GamePlans(kTeam).ExportDepthC[3] = 44;

  const std::filesystem::path path = ExportGamePlanCommand();
  ASSERT_EQ(path, leagueDir / "Port Merrow.coa");
  ASSERT_FALSE(host.messages.empty());
  const std::string told = "The file Port Merrow.coa has been saved in the folder " + Program().LeagueFolder;
  EXPECT_EQ(host.messages.back().prompt, told);
  EXPECT_EQ(host.messages.back().title, told);

  const std::vector<Byte> b = testing_support::ReadFileBytes(path);
  ASSERT_GE(b.size(), GamePlanImageLength);
  struct Offset {
    const char* field;
    std::size_t at;
    int value;
  };
  // Most fields take 50 bytes, one a slot, and the base is the byte before slot 1:
  // AlwaysActiveWhenAvailable for slot 2 is at 748 + 2 = 750. LineMembers adds 50 for each line
  // slot, so slot 5 is at 848 + 250 + 2 = 1100. The saved spots are packed by player, then line
  // slot, then set: 4794 + 300 + 35 + 4 = 5133. The 12 from DepthPenaltyKillRW lands in
  // PenaltyDepthDefense, so go by the offsets and not by the names.
  const Offset bytes[] = {
      {"AlwaysActiveWhenAvailable", 748 + s, 1},
      {"OnlyActiveInEmergencies", 798 + s, 2},
      {"SeasonInactive", 848 + s, 99},
      {"LineMembers slot 5", 848 + 50 * 5 + s, 3},
      {"LineMembersB slot 9", 2348 + 50 * 9 + s, 1},
      {"ExtraAttackerRank", 3898 + s, 15},
      {"ShootoutRank", 3948 + s, 14},
      {"EvenDepthLeftWing", 3998 + s, 1},
      {"EvenDepthRightWing", 4048 + s, 2},
      {"EvenDepthCenter", 4098 + s, 3},
      {"EvenDepthDefense", 4148 + s, 4},
      {"GoalieDepth", 4198 + s, 5},
      {"PowerDepthLeftWing", 4248 + s, 6},
      {"PowerDepthRightWing", 4298 + s, 7},
      {"PowerDepthCenter", 4348 + s, 8},
      {"PowerDepthDefense", 4398 + s, 9},
      {"PenaltyDepthWing", 4448 + s, 10},
      {"PenaltyDepthCenter", 4498 + s, 11},
      {"PenaltyDepthDefense", 4548 + s, 12},
      {"PlayStyleUsage 1", 4598 + s, 21},
      {"PlayStyleUsage 2", 4648 + s, 22},
      {"PlayStyleUsage 5", 4798 + s, 25},
      {"PlayStyleUsage 6", 4848 + s, 26},
      {"PlayStyleUsage 7", 4898 + s, 27},
      {"SavedLineForwardSpot set 4 slot 7", 4794 + 150 * s + 5 * 7 + 4, 3},
      {"SavedLineDefenseSpot set 2 slot 30", 12294 + 150 * s + 5 * 30 + 2, 2},
      {"ExportedSettingsMarker", 29990, 199},
      {"UsagePreference 1", 29990 + s, 80},
      {"UsagePreference 2", 30090 + s, 31},
      {"UsagePreference 3", 30140 + s, 32},
      {"UsagePreference 4", 30190 + s, 33},
      {"UsagePreference 5", 30240 + s, 34},
      {"UsagePreference 6", 30290 + s, 35},
      {"UsagePreference 7", 30340 + s, 36},
      {"UsagePreference 8", 30390 + s, 37},
      {"UsagePreference 9", 30440 + s, 38},
      {"UsagePreference 10", 30490 + s, 39},
      {"UsagePreference 11", 30540 + s, 40},
      {"former player's slot kept", 4098 + 3, 44},
  };
  for (const Offset& o : bytes) EXPECT_EQ(Byte8(b, o.at), o.value) << o.field;
  EXPECT_EQ(Int16(b, 0), kTeam);
  // The dates keep the plan record's own layout: a slot's 100 dates together.
  EXPECT_EQ(Int16(b, 19950 + 200 * (s - 1) + 2 * (37 - 1)), 512);

  // A second export of the unchanged team writes over the first without a
  // question and gives the same bytes.
  const std::size_t shown = host.messages.size();
  EXPECT_EQ(ExportGamePlanCommand(), path);
  ASSERT_EQ(host.messages.size(), shown + 1);
  EXPECT_EQ(host.messages.back().prompt,
            "The file Port Merrow.coa has been saved in the folder " + league::Program().LeagueFolder);
  EXPECT_EQ(testing_support::ReadFileBytes(path), b);
}

TEST(CoachFileNames, OnlyCharactersThatLeaveTheFolderGo) {
  // Slashes, backslashes and the closing tab go; colons, stars, points and leading blanks stay. In
  // "  ...  " the two leading blanks and the three points are kept, and ".coa" adds the fourth
  // point.
  struct Case {
    const char* team;
    const char* file;
  };
  for (Case c : {Case{"Port Merrow         ", "Port Merrow.coa"}, Case{"..\\..\\Windows", "....Windows.coa"},
                 Case{"a/b:c*d?", "ab:c*d?.coa"}, Case{"CON<|>\"\t", "CON<|>\".coa"}, Case{"  ...  ", "  ....coa"}, Case{".Rivermouth", ".Rivermouth.coa"}, Case{"St-Ives_2", "St-Ives_2.coa"},
                 // Only trailing blanks go; points and apostrophes inside a name stay.
                 Case{"St. Ardent's       ", "St. Ardent's.coa"}, Case{"  Lowmere  ", "  Lowmere.coa"}})
    EXPECT_EQ(CoachFileName(c.team), c.file) << c.team;
}

TEST_F(CoachExportTest, AddressBookNeedsAUsableMember) {
  AddressBookRecord& book = AddressBooks().AddressBook[1];
  book.MemberInUse[1] = 1;
  book.MemberName[1] = "Coach";
  book.MemberEmail[1] = "a@b.cd";  // 6 characters: not usable
  SaveAddressBook();
  EXPECT_FALSE(AddressBookUsable());
  EXPECT_EQ(host.messages.back().prompt, "Your address book is empty!");
  book.MemberEmail[1] = "a@b.cde";
  SaveAddressBook();
  host.messages.clear();
  EXPECT_TRUE(AddressBookUsable());
  EXPECT_TRUE(host.messages.empty());
}
