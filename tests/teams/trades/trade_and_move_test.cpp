/*
 * Tests trading a player between teams, moving a team to another slot, and deleting or releasing
 * several players, all against a small league written to disk. The fixture builds two teams and
 * loads the giving one into side slot 1, so tests edit players in memory through that side and
 * then call the operation. Replies to questions are queued in the host beforehand, and the prompts
 * it collects are checked afterwards. Results are mostly verified by reading records, teams and
 * plans back from the files, so a change left only in memory would not pass. Refusals are checked
 * by comparing the bytes of the whole league folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/league_builder.h"
#include "support/test_host.h"
#include "teams/roster/multiple_players.h"
#include "teams/trades/player_trade.h"
#include "teams/record_numbers.h"
#include "teams/loader/team_loader.h"
#include "teams/trades/team_move.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using testing_support::LeagueBuilder;
using testing_support::ProgramTest;
using testing_support::ReadFileBytes;
using testing_support::TestHost;

namespace {

// Each test gets its own two-team league. Player arguments in the tests are roster slots 1 to 50
// on side 1, while record numbers are positions in the players file; a trade changes the number
// but the old slot stays the same.
class TradeAndMoveTest : public ProgramTest {
 protected:
  // The league must be written before LoadTeam, which fills the side from the files. Both rosters
  // hold 2+2+2+3+2 = 11 players, so the lowest empty entry is 12, the slot later tests expect a
  // traded player to take.
  void SetUp() override {
    ProgramTest::SetUp();
    LeagueBuilder b(2005);
    giving = b.AddTeam("Port Merrow");
    receiving = b.AddTeam("Eastmarch");
    b.AddRoster(giving, {2, 2, 2, 3, 2});  // 11 players, entries 12..50 empty
    b.AddRoster(receiving, {2, 2, 2, 3, 2});
    b.AddSeason(4);
    b.Write();
    Program().CurrentTeam = giving;
    Program().SideSlot = 1;
    LoadTeam(giving, 1);
  }
  // Returns a reference into side 1, so assignments change the loaded player in memory and reach
  // the file only when an operation or SaveTeam writes him.
  PlayerRecord& At(int slot) { return SlotPlayer(1, slot); }
  TeamRecord& Team(int t) { return Teams().LeagueTeams[t]; }
  // Integer division counts whole records and drops a partial one at the end. Records are numbered
  // from 1, so FileRecords() + 1 is the number the next appended player gets; tests must take it
  // before the operation that appends.
  long FileRecords() {
    return static_cast<long>(std::filesystem::file_size(leagueDir / PlayersFileName) / PlayerRecordLength);
  }
  // Every file of the league folder, by name.
  std::vector<std::pair<std::string, std::vector<Byte>>> Files() {
    std::vector<std::pair<std::string, std::vector<Byte>>> files;
    for (const auto& e : std::filesystem::directory_iterator(leagueDir))
      if (e.is_regular_file()) files.emplace_back(e.path().filename().string(), ReadFileBytes(e.path()));
    // Directory iteration has no defined order, so the list is sorted by name; otherwise two
    // snapshots of identical folders could compare unequal.
    std::sort(files.begin(), files.end());
    return files;
  }
  // Player records whose stored bytes differ between two images of the file.
  static std::vector<long> ChangedRecords(const std::vector<Byte>& a, const std::vector<Byte>& b) {
    // Returns record numbers in ascending order, each at most once because the inner loop stops at
    // its first differing byte. A difference at offset 2 * PlayerRecordLength gives 2 + 1 = record
    // 3.
    std::vector<long> changed;
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t at = 0; at < n; at += PlayerRecordLength) {
      // Bytes past the end of the shorter image read as zero, so an appended record counts as
      // changed once it holds a nonzero byte.
      auto byteOf = [](const std::vector<Byte>& v, std::size_t i) { return i < v.size() ? v[i] : Byte{0}; };
      for (std::size_t i = at; i < at + PlayerRecordLength && i < n; ++i)
        if (byteOf(a, i) != byteOf(b, i)) {
          changed.push_back(static_cast<long>(at / PlayerRecordLength) + 1);
          break;
        }
    }
    return changed;
  }
  std::vector<Byte> PlayersFile() { return ReadFileBytes(leagueDir / PlayersFileName); }

  // Slot numbers handed out by the builder, used both as indexes into LeagueTeams and as the
  // TeamCode stored in player records.
  int giving = 0, receiving = 0;
  // Stands in for the user: answers holds the replies in the order the questions are asked, and
  // messages keeps each prompt and title shown.
  TestHost host;
};

}  // namespace

TEST_F(TradeAndMoveTest, AllocatorReadsTheFileAndStopsAtTheLastNumber) {
  const auto path = leagueDir / PlayersFileName;
  EXPECT_EQ(AllocatePlayerRecordNumber(), FileRecords() + 1);
  // One hundred bytes beyond MaxPlayerNumber - 1 whole records: the incomplete record is not
  // counted, so the next number is exactly MaxPlayerNumber, the last one allowed. With one more
  // full record the allocator returns 0, its sign for a full file.
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(MaxPlayerNumber - 1) * PlayerRecordLength + 100);
  EXPECT_EQ(AllocatePlayerRecordNumber(), MaxPlayerNumber);
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(MaxPlayerNumber) * PlayerRecordLength);
  EXPECT_EQ(AllocatePlayerRecordNumber(), 0);
  // A missing file gives the first number and is not made.
  std::filesystem::remove(path);
  EXPECT_EQ(AllocatePlayerRecordNumber(), 1);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(TradeAndMoveTest, TradeCopiesThePlayerAndWritesExactlyBothTeams) {
  // Games above zero in the replay set make the trade ask the second question, about resetting
  // statistics. The line place and the goalie date set below both name slot 3, so the trade has
  // something to clear.
  At(3).SeasonStats[StatSetReplay].GamesPlayed = 4;
  At(3).SeasonStats[StatSetReplay].Goals = 2;
  Slots().LineMembers(3, 1, 1) = 2;
  GamePlans(giving).DailyGoalie(1, 5) = 3;
  const long oldNumber = At(3).PlayerNumber;
  const std::string name = Trim(At(3).ShortName.view());
  // Both teams as their loads leave them, so only the trade differs.
  SaveTeam(giving, 1);
  LoadTeam(receiving, 2);
  SaveTeam(receiving, 2);
  const auto before = PlayersFile();
  // Taken after both saves and before the trade, so it is the number the copy will get when it is
  // appended.
  const long newNumber = FileRecords() + 1;
  host.answers = {ui::vbYes, ui::vbNo};  // trade, keep his statistics
  ASSERT_TRUE(TradePlayer(giving, 3, receiving));
  EXPECT_EQ(host.messages[0].prompt, "Trade " + name + " to Eastmarch?");
  EXPECT_EQ(host.messages[1].prompt, "Reset statistics to zero with his new team?");

  const auto after = PlayersFile();
  // The copy, the re-coded old record; the receiving team's load draws its
  // players' form again, and nothing else of theirs changes.
  for (long n : ChangedRecords(before, after)) {
    // These two records are meant to differ. Skipping the new number also matters for the
    // unpacking below, since that record lies past the end of the image taken before the trade.
    if (n == oldNumber || n == newNumber) continue;
    PlayerRecord was, now;
    Unpack(was, before.data() + (n - 1) * PlayerRecordLength, PlayerRecordLength);
    Unpack(now, after.data() + (n - 1) * PlayerRecordLength, PlayerRecordLength);
    EXPECT_EQ(now.TeamCode, receiving) << n;
    // Form is the one field allowed to change, so it is equalised first; comparing the packed
    // bytes then covers all the remaining fields at once.
    was.Form = now.Form;
    EXPECT_EQ(Pack(was), Pack(now)) << n;
  }
  // The list is ascending, so its last element being the new number shows that exactly one record
  // was appended and nothing was written beyond it.
  EXPECT_EQ(ChangedRecords(before, after).back(), newNumber);
  const PlayerRecord copy = ReadPlayerRecord(newNumber);
  EXPECT_EQ(copy.TeamCode, receiving);
  EXPECT_EQ(copy.SeasonStats[StatSetReplay].Goals, 2);
  // The copy passed through record 1 of "TRADEPLAYER" in the current
  // folder: the player as his old team held him, one record long.
  {
    RecordFile scratch(ProgramFile("TRADEPLAYER"), PlayerRecordLength);
    EXPECT_EQ(scratch.Length(), PlayerRecordLength);
    const PlayerRecord passed = scratch.Get<PlayerRecord>(1);
    EXPECT_EQ(passed.PlayerNumber, oldNumber);
    EXPECT_EQ(passed.TeamCode, giving);
    EXPECT_EQ(passed.SeasonStats[StatSetReplay].Goals, 2);
    EXPECT_EQ(Trim(passed.ShortName.view()), name);
  }
  EXPECT_EQ(copy.ForwardLinePositions[1], 0);
  // A former player is coded as his old team's slot plus FormerPlayerBase, which keeps him tied to
  // that team while marking him as no longer active there.
  EXPECT_EQ(ReadPlayerRecord(oldNumber).TeamCode, giving + PlayerTeamCode::FormerPlayerBase);
  // Both teams are stored: the receiving roster lists the copy, the giving
  // one keeps the former player; his daily-goalie date is gone.
  LoadTeams();
  // Entries 1 to 11 were occupied, so the copy lands in 12.
  EXPECT_EQ(Team(receiving).RosterPlayers[12], newNumber);
  EXPECT_EQ(Team(giving).RosterPlayers[3], oldNumber);
  LoadGamePlan(giving);
  EXPECT_EQ(GamePlans(giving).DailyGoalie(1, 5), 0);
  // The trade has to work on the receiving team as well, yet the caller's current team and side
  // must be the same afterwards.
  EXPECT_EQ(Program().CurrentTeam, giving);
  EXPECT_EQ(Program().SideSlot, 1);
}

TEST_F(TradeAndMoveTest, TradeClearsHisLinesAndSavedLineSetsAndKeepsHisDepthRanks) {
  // This reference points into side slot 1 and stays usable because the receiving team is loaded
  // into side 2.
  PlayerRecord& p = At(3);
  Slots().LineMembers(3, 1, 4) = 2;
  Slots().LineMembersB(3, 1, 30) = 1;
  // The saved sets are filled at the first index pair (1, 1), at the last (5, 30) and at one in
  // between, so a clearing loop that stops short at either end is caught.
  p.LineSetForwardPositions(1, 1) = 3;
  p.LineSetForwardPositions(5, 30) = 1;
  p.LineSetDefensePositions(3, 12) = 2;
  p.DepthC = 2;
  p.DepthPowerPlayLW = 3;
  p.ExtraAttackerRank = 4;
  p.ShootoutRank = 1;
  // A date of the receiving team naming the slot the player takes stays.
  LoadTeam(receiving, 2);
  // Slot 12 is still empty here and is the one the traded player will take. Goalie dates are
  // cleared for the slot he leaves in the giving team's plan, not for the slot he enters.
  GamePlans(receiving).DailyGoalie(2, 7) = 12;
  SaveTeam(receiving, 2);
  const long oldNumber = p.PlayerNumber;
  const long newNumber = FileRecords() + 1;
  host.answers = {ui::vbYes};
  ASSERT_TRUE(TradePlayer(giving, 3, receiving));
  LoadTeams();
  ASSERT_EQ(Team(receiving).RosterPlayers[12], newNumber);
  // Both the copy and the old record must be free of line places, since the old roster still lists
  // the former player.
  for (long n : {newNumber, oldNumber}) {
    SCOPED_TRACE(n);
    const PlayerRecord r = ReadPlayerRecord(n);
    for (int set = 1; set <= 5; ++set)
      for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(r.LineSetForwardPositions(set, k), 0) << set << "," << k;
        EXPECT_EQ(r.LineSetDefensePositions(set, k), 0) << set << "," << k;
      }
    EXPECT_EQ(r.ForwardLinePositions[4], 0);
    EXPECT_EQ(r.DefensePairPositions[30], 0);
  }
  const PlayerRecord copy = ReadPlayerRecord(newNumber);
  EXPECT_EQ(copy.DepthC, 2);
  EXPECT_EQ(copy.DepthPowerPlayLW, 3);
  EXPECT_EQ(copy.ExtraAttackerRank, 4);
  EXPECT_EQ(copy.ShootoutRank, 1);
  LoadGamePlan(receiving);
  EXPECT_EQ(GamePlans(receiving).DailyGoalie(2, 7), 12);
}

TEST_F(TradeAndMoveTest, TradeWithResetClearsTheWholeReplaySeason) {
  PlayerRecord& p = At(3);
  // Real statistics are a separate set and must survive the reset; the values below belong to the
  // replay season or to streaks and last-game counts kept beside it, and all of those must go to
  // zero.
  p.SeasonStats[StatSetReal].Goals = 30;
  p.SeasonStats[StatSetReplay].GamesPlayed = 5;
  p.SeasonStats[StatSetReplay].Goals = 2;
  p.Fights[StatSetReplay] = 2;
  p.MajorPenalties[StatSetReplay] = 1;
  p.GoalStreak = 3;
  p.Stars[2] = 1;
  p.LastGameAssists = 2;
  p.OnIceShots[2] = 9;
  const long newNumber = FileRecords() + 1;
  host.answers = {ui::vbYes, ui::vbYes};  // trade, reset his statistics
  ASSERT_TRUE(TradePlayer(giving, 3, receiving));
  const PlayerRecord copy = ReadPlayerRecord(newNumber);
  EXPECT_EQ(copy.SeasonStats[StatSetReal].Goals, 30);
  // The fields have different integer types, and int{...} brings them to one type so they can
  // share an initializer list while rejecting any narrowing conversion.
  for (int v : {int{copy.SeasonStats[StatSetReplay].Goals}, int{copy.Fights[StatSetReplay]},
                int{copy.MajorPenalties[StatSetReplay]}, int{copy.GoalStreak}, int{copy.Stars[2]},
                int{copy.LastGameAssists}, int{copy.OnIceShots[2]}})
    EXPECT_EQ(v, 0);
}

TEST_F(TradeAndMoveTest, TradeRefusalsChangeNothing) {
  Slots().LineMembers(4, 1, 2) = 1;
  // The snapshot is shared by nothing later: the resize below changes the players file itself, so
  // the full-file case needs a snapshot of its own.
  const auto before = Files();
  struct Case {
    const char* what;
    int to;
    std::vector<int> answers;
    std::string lastMessage;
  };
  for (const Case& c :
       {Case{"no team", 0, {}, "You must select a new team!"},
        Case{"own team", giving, {}, "You must select a new team!"}, Case{"answered No", receiving, {ui::vbNo}, ""}}) {
    host.messages.clear();
    host.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_FALSE(TradePlayer(giving, 4, c.to)) << c.what;
    // Answering No ends the trade without a further message, so the empty string means there is no
    // refusal text to check.
    if (!c.lastMessage.empty()) {
      EXPECT_EQ(host.messages.back().prompt, c.lastMessage) << c.what;
    }
  }
  // A players file at the last number: refused before any place is cleared.
  std::filesystem::resize_file(leagueDir / PlayersFileName,
                               static_cast<std::uintmax_t>(MaxPlayerNumber) * PlayerRecordLength);
  const auto full = Files();
  host.answers = {ui::vbYes};
  EXPECT_FALSE(TradePlayer(giving, 4, receiving));
  EXPECT_EQ(host.messages.back().prompt, "Data base is full!");
  EXPECT_EQ(Slots().LineMembers(4, 1, 2), 1);
  EXPECT_EQ(Files(), full);
}

TEST_F(TradeAndMoveTest, FullRosterAsksToUseAFormerPlayersSlot) {
  // The question derives the current roster from its argument: 50 entries less 3 former players
  // leaves 47.
  EXPECT_NE(FullRosterQuestion(3).find("Current Roster: 47\r"), std::string::npos);
  EXPECT_NE(FullRosterQuestion(3).find("played previously with the team: 3\r\r"), std::string::npos);
  // Fill the receiving roster: 47 players of its own, 3 former players with
  // replay games in slots 20..22.
  LoadTeam(receiving, 2);
  for (int k = 12; k <= 50; ++k) {
    PlayerRecord p = SlotPlayer(2, 1);
    // The count is read again on each pass because the record written below lengthens the file by
    // one, giving every added player his own number.
    p.PlayerNumber = static_cast<Integer>(FileRecords() + 1);
    p.TeamCode = static_cast<Integer>(k >= 20 && k <= 22 ? receiving + PlayerTeamCode::FormerPlayerBase : receiving);
    // With replay games, the former players in 20 to 22 cannot be replaced silently, which is what
    // brings up the full-roster question.
    p.SeasonStats[StatSetReplay].GamesPlayed = 3;
    WritePlayerRecord(p);
    Team(receiving).RosterPlayers[k] = p.PlayerNumber;
  }
  // The roster entries were set in memory only; they must be stored before the trade so that the
  // files describe the full roster and the snapshot includes it.
  SaveTeams();
  const auto before = Files();
  host.answers = {ui::vbYes, ui::vbNo};
  EXPECT_FALSE(TradePlayer(giving, 5, receiving));
  EXPECT_EQ(host.messages.back().title, "Allow trade to full roster?");
  EXPECT_EQ(host.messages.back().prompt, FullRosterQuestion(3));
  EXPECT_EQ(Files(), before);

  host.answers = {ui::vbYes, ui::vbYes};
  ASSERT_TRUE(TradePlayer(giving, 5, receiving));
  LoadTeams();
  // Of the three former players' slots 20, 21 and 22, the lowest is reused, and its record now
  // belongs to an active player.
  EXPECT_EQ(ReadPlayerRecord(Team(receiving).RosterPlayers[20]).TeamCode, receiving);
  EXPECT_EQ(Trim(ReadPlayerRecord(Team(receiving).RosterPlayers[20]).ShortName.view()), Trim(At(5).ShortName.view()));
}

// The receiving slot: the lowest empty roster entry wins over a former
// player without replay games, who is taken without a question only when
// no entry is empty. A player without replay games is not asked about his
// statistics and leaves an empty record that his old roster still lists.
TEST_F(TradeAndMoveTest, TradeSlotOverAFormerPlayerWithoutGamesAndTheEmptyOldRecord) {
  LoadTeam(receiving, 2);
  PlayerRecord former = SlotPlayer(2, 10);
  former.TeamCode = static_cast<Integer>(receiving + PlayerTeamCode::FormerPlayerBase);
  former.SeasonStats[StatSetReplay].GamesPlayed = 0;
  WritePlayerRecord(former);
  struct Case {
    const char* what;
    int player;
    bool fillRoster;
    int slot;
  };
  // The order of the cases matters: the first trade fills entry 12, so the second needs to fill
  // only 13 to 50 to leave no empty entry.
  for (const Case& c : {Case{"an empty entry at 12", 4, false, 12}, Case{"every entry filled", 5, true, 10}}) {
    SCOPED_TRACE(c.what);
    if (c.fillRoster) {
      LoadTeam(receiving, 2);
      for (int k = 13; k <= 50; ++k) {
        PlayerRecord p = SlotPlayer(2, 1);
        p.PlayerNumber = static_cast<Integer>(FileRecords() + 1);
        p.TeamCode = static_cast<Integer>(receiving);
        WritePlayerRecord(p);
        Team(receiving).RosterPlayers[k] = p.PlayerNumber;
      }
      SaveTeams();
    }
    // Set on the loaded player just before the trade, so that the statistics question is skipped
    // and the single queued answer is enough.
    At(c.player).SeasonStats[StatSetReplay].GamesPlayed = 0;
    const long oldNumber = At(c.player).PlayerNumber;
    const long newNumber = FileRecords() + 1;
    host.messages.clear();
    host.answers = {ui::vbYes};
    ASSERT_TRUE(TradePlayer(giving, c.player, receiving));
    ASSERT_EQ(host.messages.size(), 1u);  // the trade question only
    LoadTeams();
    EXPECT_EQ(Team(receiving).RosterPlayers[c.slot], newNumber);
    // Entry 10 still lists the former player after the first case, and must have been replaced in
    // the second.
    EXPECT_EQ(Team(receiving).RosterPlayers[10] == former.PlayerNumber, !c.fillRoster);
    EXPECT_EQ(ReadPlayerRecord(oldNumber).TeamCode, 0);
    EXPECT_EQ(Team(giving).RosterPlayers[c.player], oldNumber);
  }
}

TEST_F(TradeAndMoveTest, MoveCarriesTeamPlanPlayersAndGames) {
  const int target = 40;
  // A former player of the team (not on its roster) and a played game.
  PlayerRecord former = At(1);
  former.PlayerNumber = static_cast<Integer>(FileRecords() + 1);
  former.TeamCode = static_cast<Integer>(giving + PlayerTeamCode::FormerPlayerBase);
  WritePlayerRecord(former);
  LoadScores();
  // A reference to the shared tables, so the checks after LoadSchedule and LoadScores see the
  // reloaded data through the same name.
  ScheduleState& games = ScheduleTables();
  games.PlayedGamesCount = 1;
  games.PlayedGames[1] = games.Schedule[1];
  SaveScores();
  GamePlans(giving).DailyGoalie(2, 3) = 11;
  SaveGamePlan(giving);
  // The number is noted now because the move empties the old slot's roster entries.
  const int listed = At(2).PlayerNumber;

  host.answers = {ui::vbYes};
  EXPECT_FALSE(MoveTeam(giving, receiving));
  EXPECT_EQ(host.messages.back().prompt, "This spot is not available!");
  ASSERT_TRUE(MoveTeam(giving, target));
  EXPECT_EQ(host.messages.back().prompt, "Move Port Merrow?");

  LoadTeams();
  EXPECT_EQ(Trim(Team(target).City.view()), "Port Merrow");
  EXPECT_EQ(Team(target).InUse, 1);
  EXPECT_EQ(Team(giving).InUse, 0);
  EXPECT_EQ(Trim(Team(giving).City.view()), "");
  for (int k = 1; k <= 50; ++k) EXPECT_EQ(Team(giving).RosterPlayers[k], 0);
  EXPECT_EQ(ReadPlayerRecord(listed).TeamCode, target);
  EXPECT_EQ(ReadPlayerRecord(former.PlayerNumber).TeamCode, target + PlayerTeamCode::FormerPlayerBase);
  // Discards the plans held in memory, so the two loads that follow show what the move stored for
  // each slot.
  ResetGamePlans();
  LoadGamePlan(target);
  LoadGamePlan(giving);
  EXPECT_EQ(GamePlans(target).DailyGoalie(2, 3), 11);
  EXPECT_EQ(GamePlans(giving).DailyGoalie(2, 3), 0);
  LoadSchedule();
  LoadScores();
  // Counts game sides that name the new slot. The season was built with AddSeason(4), and finding
  // 4 shows that the team's games were recoded rather than dropped.
  int moved = 0;
  for (int g = 1; g <= games.ScheduleCount; ++g)
    for (int s = 1; s <= 2; ++s) {
      EXPECT_NE(games.Schedule[g].Team[s], giving);
      moved += games.Schedule[g].Team[s] == target;
    }
  EXPECT_EQ(moved, 4);
  EXPECT_TRUE(games.PlayedGames[1].Team[1] == target || games.PlayedGames[1].Team[2] == target);
  EXPECT_EQ(MoveListLine(target).substr(0, 3), "40 ");
  // The last 12 characters are the hyphen plus the 11 characters of the city name.
  EXPECT_EQ(MoveListLine(target).substr(MoveListLine(target).size() - 12), "-Port Merrow");
}

// The team's own slot is in use like any other; a No changes nothing; the
// blank old slot keeps the fields the move does not blank.
TEST_F(TradeAndMoveTest, MoveRefusesItsOwnSlotAndKeepsTheOldSlotsOtherFields) {
  Team(giving).HomeForeColor = 255;
  Team(giving).SeasonYear = 1987;
  Team(giving).LogoFile = "merrow.bmp";
  SaveTeams();
  // Taken after SaveTeams so the edited fields are part of it; the later comparison covers both
  // the refused slot and the answered No.
  const auto before = Files();
  host.answers = {};
  EXPECT_FALSE(MoveTeam(giving, giving));
  EXPECT_EQ(host.messages.back().prompt, "This spot is not available!");
  EXPECT_EQ(host.messages.back().title, "This spot is not available!");
  host.answers = {ui::vbNo};
  EXPECT_FALSE(MoveTeam(giving, 40));
  EXPECT_EQ(host.messages.back().prompt, "Move Port Merrow?");
  EXPECT_EQ(Files(), before);
  host.answers = {ui::vbYes};
  ASSERT_TRUE(MoveTeam(giving, 40));
  LoadTeams();
  EXPECT_EQ(Team(giving).InUse, 0);
  EXPECT_EQ(Trim(Team(giving).Abbrev.view()), "");
  EXPECT_EQ(Team(giving).HomeForeColor, 255);
  EXPECT_EQ(Team(giving).SeasonYear, 1987);
  EXPECT_EQ(Trim(Team(giving).LogoFile.view()), "merrow.bmp");
  // The season year is copied to the new slot as well as staying in the old one.
  EXPECT_EQ(Team(40).SeasonYear, 1987);
}

// These functions only build text, so no league fixture is needed. The singular is used for
// exactly 1, and the confirm flag puts a sentence in front of the same question.
TEST(MultiplePlayerQuestions, SingularAndPlural) {
  struct Case {
    int n;
    bool confirm;
    const char* text;
  };
  for (Case c : {Case{3, false, "Delete 3 Players From The League Folder?"},
                 Case{3, true, "Please confirm. Delete 3 Players From The League Folder?"},
                 Case{1, false, "Delete 1 Player From The League Folder?"},
                 Case{1, true, "Please confirm. Delete 1 Player From The League Folder?"}})
    EXPECT_EQ(DeletePlayersQuestion(c.n, c.confirm), c.text);
  EXPECT_EQ(ReleasePlayersQuestion(3), "Release 3 Players To The Free Agent Pool?");
  EXPECT_EQ(ReleasePlayersQuestion(1), "Release 1 Player To The Free Agent Pool?");
}

TEST_F(TradeAndMoveTest, MultipleDeleteAndRelease) {
  host.messages.clear();
  EXPECT_FALSE(DeleteMultiplePlayers({}));
  EXPECT_EQ(host.messages.back().prompt, "No Players Selected!");

  // The date names slot 10 and the line place belongs to slot 1, both in the list deleted next, so
  // each kind of reference must be cleared.
  GamePlans(giving).DailyGoalie(1, 7) = 10;
  Slots().LineMembers(1, 1, 4) = 2;
  // Record numbers are read first, because deletion sets the roster entries to 0 while the records
  // stay in the file.
  const long d1 = At(1).PlayerNumber, d10 = At(10).PlayerNumber;
  host.answers = {ui::vbYes, ui::vbYes};
  ASSERT_TRUE(DeleteMultiplePlayers({1, 10}));
  EXPECT_EQ(ReadPlayerRecord(d1).TeamCode, 0);
  EXPECT_EQ(ReadPlayerRecord(d10).TeamCode, 0);
  EXPECT_EQ(Team(giving).RosterPlayers[10], 0);
  EXPECT_EQ(GamePlans(giving).DailyGoalie(1, 7), 0);
  EXPECT_EQ(Slots().LineMembers(1, 1, 4), 0);

  // A played player is deleted like any other: after the two questions his
  // record stays in the file as an empty record.
  At(3).SeasonStats[StatSetReplay].GamesPlayed = 1;
  const long d3 = At(3).PlayerNumber;
  host.answers = {ui::vbYes, ui::vbYes};
  ASSERT_TRUE(DeleteMultiplePlayers({3}));
  EXPECT_EQ(ReadPlayerRecord(d3).TeamCode, 0);
  // The game count was set only in memory, so finding 1 in the file shows that the delete writes
  // the loaded player with his statistics kept and just the team code cleared.
  EXPECT_EQ(ReadPlayerRecord(d3).SeasonStats[StatSetReplay].GamesPlayed, 1);
  EXPECT_EQ(Team(giving).RosterPlayers[3], 0);
  // A No to the second question deletes nobody.
  const long d5 = At(5).PlayerNumber;
  host.answers = {ui::vbYes, ui::vbNo};
  EXPECT_FALSE(DeleteMultiplePlayers({5}));
  EXPECT_EQ(ReadPlayerRecord(d5).TeamCode, giving);

  // Two played players: two new free-agent records, one after the other,
  // marked with the team's abbreviation; the goalie's dates are cleared.
  At(11).SeasonStats[StatSetReplay].GamesPlayed = 2;
  At(5).SeasonStats[StatSetReplay].GamesPlayed = 2;
  // A marker of 0 means no earlier team is recorded, so the release fills in this team's "Por";
  // the nonzero marker on player 5 makes it keep "Eas".
  At(11).OriginalTeamMarker = 0;
  GamePlans(giving).DailyGoalie(3, 1) = 11;
  GamePlans(giving).DailyGoalie(3, 2) = 12;  // another slot's date stays
  At(5).OriginalTeamMarker = 22;             // released before: his team is kept
  At(5).OriginalTeam = "Eas";
  const long n = FileRecords();
  host.answers = {ui::vbYes};
  // New records follow the order of the list, not of the slots: player 11 gets n + 1 and player 5
  // gets n + 2.
  ASSERT_TRUE(ReleaseMultiplePlayers({11, 5}));
  EXPECT_EQ(ReadPlayerRecord(n + 1).TeamCode, PlayerTeamCode::FreeAgent);
  EXPECT_EQ(ReadPlayerRecord(n + 2).TeamCode, PlayerTeamCode::FreeAgent);
  EXPECT_EQ(Trim(ReadPlayerRecord(n + 1).OriginalTeam.view()), "Por");
  EXPECT_EQ(Trim(ReadPlayerRecord(n + 2).OriginalTeam.view()), "Eas");
  EXPECT_EQ(GamePlans(giving).DailyGoalie(3, 1), 0);
  EXPECT_EQ(GamePlans(giving).DailyGoalie(3, 2), 12);
  EXPECT_EQ(At(11).TeamCode, giving + PlayerTeamCode::FormerPlayerBase);
}

namespace {

// The move list: slots run in groups of twelve, each line naming the first
// three letters of its group; a blank slot's line ends with the hyphen.
TEST_F(TradeAndMoveTest, MoveListNamesTheGroupOfEveryTwelveSlots) {
  // The leading blanks check that the name is trimmed before three letters are taken, giving "Atl"
  // rather than "  A".
  Rules().GroupNames[1] = "  Atlantic";
  Rules().GroupNames[2] = "Boreal";
  Rules().GroupNames[24] = "Zenith";
  Team(12).City = "";
  Team(13).City = "";
  Team(288).City = "Far Harbour";
  // The group is (slot - 1) / 12 + 1 in integer division: 12 gives 1, 13 gives 2 and 288 gives 24.
  // The first two are the slots on either side of a group boundary.
  struct Case {
    int slot;
    const char* line;
  } cases[] = {{12, "12 Atl-"}, {13, "13 Bor-"}, {288, "288 Zen-Far Harbour"}};
  for (const Case& c : cases) EXPECT_EQ(MoveListLine(c.slot), c.line) << c.slot;
}

}  // namespace
