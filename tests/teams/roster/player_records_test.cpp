/*
 * Checks the commands that create, copy, delete and release players, both in memory and in the
 * players file. SetUp writes a small league to disk and loads one team; a test then changes slots,
 * selects a player where the command needs one, queues the answers to its questions and runs it.
 * Results are read from the player slot, from the team's roster entry, which holds a record number
 * or 0 for empty, and from the stored record. Slots, entries and records count from 1.
 */
#include "teams/roster/player_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/league_builder.h"
#include "support/test_host.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using testing_support::LeagueBuilder;
using testing_support::Position;
using testing_support::ProgramTest;
using testing_support::TestHost;

namespace {
constexpr int kSide = 1;

class PlayerRecordsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    LeagueBuilder b(2005);
    team = b.AddTeam("Port Merrow");
    other = b.AddTeam("Eastmarch");
    b.AddRoster(team, {2, 2, 2, 3, 2});  // 11 players, entries 12..50 empty
    b.AddRoster(other, {2, 2, 2, 3, 2});
    b.AddSeason(4);
    b.Write();
    Load();
  }
  // The commands take no team argument, so the current team and side are set here together with
  // the loaded slots. The last test calls this again for each of its cases.
  void Load() {
    Program().CurrentTeam = team;
    Program().SideSlot = kSide;
    Program().GameTeam[kSide] = team;
    LoadTeam(team, kSide);
  }
  // Reads the file and not the slot, so a change left only in memory shows up as a difference.
  PlayerRecord Stored(long n) { return ReadPlayerRecord(n); }
  // Counts whole records, as the division drops an incomplete one at the end. An appended record
  // is expected at this count plus 1.
  long FileRecords() {
    return static_cast<long>(std::filesystem::file_size(leagueDir / PlayersFileName) / PlayerRecordLength);
  }
  PlayerRecord& At(int slot) { return SlotPlayer(kSide, slot); }
  TeamRecord& Team() { return Teams().LeagueTeams[team]; }

  int team = 0, other = 0;
  TestHost host;
};
}  // namespace

TEST(PlayerRecordNumbers, OneRuleForEveryNewRecord) {
  // The values fit length / 1500 plus the rounding share, cut to a whole number, plus 1. For 7 *
  // 1500 + 300 that is 7.2 + 0.9 = 8.1, so 9, but 7.2 + 0.5 = 7.7, so 8. A remainder of 750
  // reaches 8.0 even with 0.5 and gives 9.
  struct Case {
    std::uint64_t length;
    long next;      // counted at 0.9 (release)
    long nextHalf;  // counted at 0.5 (create, copy)
  };
  for (Case c : {Case{0, 1, 1}, Case{100, 1, 1}, Case{1500, 2, 2}, Case{7 * 1500, 8, 8}, Case{7 * 1500 + 750, 9, 9},
                 Case{7 * 1500 + 100, 8, 8}, Case{7 * 1500 + 300, 9, 8}, Case{7 * 1500 + 749, 9, 8}}) {
    EXPECT_EQ(NextPlayerRecordNumberFor(c.length), c.next) << c.length;
    EXPECT_EQ(NextPlayerRecordNumberFor(c.length, 0.5), c.nextHalf) << c.length;
  }
}

TEST_F(PlayerRecordsTest, CreateTakesAnEmptyEntryAndAppendsANonameCentre) {
  const long before = FileRecords();
  // A former player with replay games keeps his entry, though his code is not the team's.
  At(12) = At(1);
  At(12).TeamCode = static_cast<Integer>(team + PlayerTeamCode::FormerPlayerBase);
  At(12).SeasonStats[StatSetReplay].GamesPlayed = 3;
  // The entry needs a number as well: with 0 it would simply be empty, and the replay games would
  // not be what keeps it.
  Team().RosterPlayers[12] = At(12).PlayerNumber;
  const int k = CreatePlayer();
  EXPECT_EQ(k, 13);
  EXPECT_EQ(Program().SelectedPlayer, 13);
  const long n = Team().RosterPlayers[13];
  EXPECT_EQ(n, before + 1);
  const PlayerRecord stored = Stored(n);
  EXPECT_EQ(stored.TeamCode, team);
  EXPECT_EQ(Trim(stored.LastName.view()), "Noname");
  EXPECT_EQ(stored.PositionFlags[2], 1);
  EXPECT_EQ(stored.PositionFlags[1] + stored.PositionFlags[3] + stored.PositionFlags[4] + stored.PositionFlags[5], 0);
  EXPECT_EQ(stored.SeasonYear, Team().SeasonYear);
}

TEST_F(PlayerRecordsTest, CreateKeepsTheSlotsOtherFieldsAndEmptiesItsSeasons) {
  // A deleted goalie's slot: his ratings stay, his seasons and positions go.
  PlayerRecord& d = At(5);
  // This code frees the slot although nothing clears roster entry 5, and slot 5 is then taken
  // before the empty entry 12.
  d.TeamCode = PlayerTeamCode::NoPlayer;
  d.PositionFlags[5] = 1;
  d.SkatingRating = 7;
  d.PassingRating = 4;
  d.SeasonStats[StatSetReal].GamesPlayed = 30;
  d.SeasonStats[StatSetReplay].GamesPlayed = 12;
  d.SeasonStats[StatSetReplay].Goals = 3;
  d.Fights[StatSetReplay] = 2;
  d.Age = 31;
  d.InactiveFlag = 99;
  // Kept by value, because d refers to the slot that CreatePlayer is about to renumber.
  const long old = d.PlayerNumber;
  ASSERT_EQ(CreatePlayer(), 5);
  const long n = Team().RosterPlayers[5];
  EXPECT_NE(n, old);
  const PlayerRecord stored = Stored(n);
  EXPECT_EQ(stored.PlayerNumber, n);
  EXPECT_EQ(stored.TeamCode, team);
  for (const auto* name : {&stored.FirstName, &stored.LastName, &stored.ShortName})
    EXPECT_EQ(Trim(name->view()), "Noname");
  EXPECT_EQ(stored.Age, 0);
  EXPECT_EQ(stored.InactiveFlag, 0);
  // The array counts from 0 and PositionFlags from 1, hence f - 1. The goalie flag set above must
  // be gone and flag 2, the centre, set.
  const int flags[] = {0, 1, 0, 0, 0};
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(stored.PositionFlags[f], flags[f - 1]) << f;
  EXPECT_EQ(stored.SkatingRating, 7);
  EXPECT_EQ(stored.PassingRating, 4);
  for (int set : {StatSetReal, StatSetReplay}) {
    EXPECT_EQ(stored.SeasonStats[set].GamesPlayed, 0) << set;
    EXPECT_EQ(stored.SeasonStats[set].Goals, 0) << set;
  }
  EXPECT_EQ(stored.Fights[StatSetReplay], 0);
}

TEST_F(PlayerRecordsTest, CopyKeepsTheStatisticsUnderANewNumber) {
  At(3).SeasonStats[2].GamesPlayed = 9;
  At(3).SeasonStats[2].Goals = 4;
  At(3).SeasonStats[1].GamesPlayed = 60;
  At(3).ShootoutRank = 14;
  At(3).Fights[2] = 3;
  At(3).MinorPenalties[2] = 5;
  At(3).PointStreak = 4;
  At(3).Stars[1] = 2;
  At(3).LastGameGoals = 1;
  At(3).OnIceGoals[1] = 7;
  Slots().LineMembers(3, kSide, 1) = 2;
  Program().SelectedPlayer = 3;
  const long before = FileRecords();
  const int k = CopyPlayer();
  ASSERT_EQ(k, 12);
  const PlayerRecord copy = Stored(before + 1);
  EXPECT_EQ(copy.PlayerNumber, before + 1);
  EXPECT_EQ(Trim(copy.LastName.view()), Trim(At(3).LastName.view()));
  EXPECT_EQ(Trim(copy.ShortName.view()), Trim(At(3).ShortName.view()));
  EXPECT_EQ(copy.TeamCode, team);
  EXPECT_EQ(copy.SeasonStats[2].GamesPlayed, 9);
  EXPECT_EQ(copy.SeasonStats[2].Goals, 4);
  EXPECT_EQ(copy.SeasonStats[1].GamesPlayed, 60);
  EXPECT_EQ(copy.ShootoutRank, 14);
  const int kept[] = {3, 5, 4, 2, 1, 7};
  const int got[] = {copy.Fights[2], copy.MinorPenalties[2], copy.PointStreak, copy.Stars[1], copy.LastGameGoals,
                     copy.OnIceGoals[1]};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], kept[i]) << i;
  EXPECT_EQ(copy.ForwardLinePositions[1], 0);  // the source keeps the spot, the copy takes none
  // The copy went through record 1 of "TEMPID" in the program folder.
  {
    league::RecordFile scratch(league::ProgramFile("TEMPID"), league::PlayerRecordLength);
    ASSERT_EQ(scratch.Length(), league::PlayerRecordLength);
    PlayerRecord passed;
    scratch.Get(1, passed);
    // The record in the scratch file still has the source's number, so the copy gets its own
    // number after this step.
    EXPECT_EQ(passed.PlayerNumber, At(3).PlayerNumber);
    EXPECT_EQ(passed.SeasonStats[2].Goals, 4);
  }

  // A full roster refuses and writes nothing.
  for (int s = 1; s <= 50; ++s)
    if (Team().RosterPlayers[s] == 0) Team().RosterPlayers[s] = 1;
  // The loop above fills only the entries, with record number 1 as a filler; nonzero entries are
  // enough to make the roster full for CopyPlayer.
  const long full = FileRecords();
  EXPECT_EQ(CopyPlayer(), 0);
  EXPECT_EQ(FileRecords(), full);
  EXPECT_EQ(host.messages.back().prompt, "This roster is full!");
}

TEST_F(PlayerRecordsTest, DeleteRefusesPlayedPlayersAndClearsEveryPlace) {
  Program().SelectedPlayer = 0;
  EXPECT_FALSE(DeletePlayer());
  EXPECT_EQ(host.messages.back().prompt, "You must highlight a player!");

  At(2).SeasonStats[2].GamesPlayed = 1;
  Program().SelectedPlayer = 2;
  EXPECT_FALSE(DeletePlayer());
  const std::string name = Trim(At(2).ShortName.view());
  EXPECT_EQ(host.messages.back().prompt, name + " has already played games and may not be deleted!");
  EXPECT_EQ(host.messages.back().title, name + " may not be deleted!");

  Program().SelectedPlayer = 4;
  const long n = At(4).PlayerNumber;
  At(4).DepthC = 7;
  At(4).ShootoutRank = 15;
  Slots().LineMembers(4, kSide, 3) = 1;
  // The plan names the goalie by slot number, so this 4 means the player in slot 4. It has to go
  // with him, or the plan would point at whoever takes the slot next.
  GamePlans(team).DailyGoalie(2, 5) = 4;
  host.answers = {ui::vbNo};
  EXPECT_FALSE(DeletePlayer());
  EXPECT_EQ(Stored(n).TeamCode, team);
  host.answers = {ui::vbYes};
  EXPECT_TRUE(DeletePlayer());
  EXPECT_EQ(host.messages.back().buttons, ui::vbYesNo + ui::vbCritical);
  // Deleting leaves the record in the file and sets its team code to 0. Its number was saved in n
  // because the roster entry no longer leads to it.
  EXPECT_EQ(Stored(n).TeamCode, 0);
  EXPECT_EQ(Team().RosterPlayers[4], 0);
  EXPECT_EQ(At(4).DepthC, 0);
  EXPECT_EQ(At(4).ShootoutRank, 0);
  EXPECT_EQ(Slots().LineMembers(4, kSide, 3), 0);
  EXPECT_EQ(GamePlans(team).DailyGoalie(2, 5), 0);
}

TEST_F(PlayerRecordsTest, ReleaseMakesAFreeAgentOrSplitsAPlayedPlayer) {
  // Without replay games: a free agent in place.
  Program().SelectedPlayer = 1;
  const long n1 = At(1).PlayerNumber;
  At(1).SeasonStats[2].GamesPlayed = 0;
  At(1).OriginalTeamMarker = 0;  // never released before
  At(1).ExtraAttackerRank = 15;
  At(1).DepthLW = 10;
  Slots().LineMembers(1, kSide, 30) = 1;
  Slots().LineMembersB(1, kSide, 1) = 2;
  GamePlans(team).DailyGoalie(12, 31) = 1;
  host.answers = {ui::vbYes};
  ASSERT_TRUE(ReleasePlayer());
  EXPECT_EQ(At(1).ExtraAttackerRank, 0);
  EXPECT_EQ(At(1).DepthLW, 0);
  EXPECT_EQ(Slots().LineMembers(1, kSide, 30), 0);
  EXPECT_EQ(Slots().LineMembersB(1, kSide, 1), 0);
  EXPECT_EQ(GamePlans(team).DailyGoalie(12, 31), 0);
  EXPECT_EQ(Stored(n1).TeamCode, PlayerTeamCode::FreeAgent);
  // The releasing team by its abbreviation, as the loader marks it.
  EXPECT_EQ(Trim(Stored(n1).OriginalTeam.view()), Trim(Team().Abbrev.view()));
  // Without this check, two blank names would pass the comparison above.
  EXPECT_FALSE(Trim(Team().Abbrev.view()).empty());
  EXPECT_EQ(Team().RosterPlayers[1], 0);
  EXPECT_EQ(Program().SelectedPlayer, 0);

  // With replay games: a new free-agent record, the old one a former player.
  Program().SelectedPlayer = 2;
  const long n2 = At(2).PlayerNumber;
  At(2).SeasonStats[2].GamesPlayed = 5;
  // The marker says that an original team is already recorded, so the release must leave the 45 in
  // place.
  At(2).OriginalTeamMarker = PlayerMarker::OriginalTeamMarker;
  At(2).OriginalTeam = "45";
  const long before = FileRecords();
  host.answers = {ui::vbYes};
  ASSERT_TRUE(ReleasePlayer());
  // A player with replay games becomes two records: the appended one is the free agent and carries
  // the 5 games, while the old one keeps the roster entry and gets the team number plus
  // FormerPlayerBase as its code. The player without games above kept his one record and lost his
  // entry.
  EXPECT_EQ(FileRecords(), before + 1);
  const PlayerRecord agent = Stored(before + 1);
  EXPECT_EQ(agent.TeamCode, PlayerTeamCode::FreeAgent);
  EXPECT_EQ(agent.SeasonStats[2].GamesPlayed, 5);
  EXPECT_EQ(Trim(agent.OriginalTeam.view()), "45");  // only the first release names the team
  EXPECT_EQ(Stored(n2).TeamCode, team + PlayerTeamCode::FormerPlayerBase);
  EXPECT_EQ(Team().RosterPlayers[2], n2);
}

TEST_F(PlayerRecordsTest, ReleaseAllAsksTwiceAndLeavesTheLines) {
  // The answers are used in order. The second question needs its own Yes, and the No leaves the
  // players with the team.
  host.answers = {ui::vbYes, ui::vbNo};
  EXPECT_FALSE(ReleaseAllPlayers());
  EXPECT_EQ(host.messages[0].prompt, "Release all Port Merrow players to the free agent pool?");
  EXPECT_EQ(host.messages[1].prompt, "Please confirm! Release all Port Merrow players to the free agent pool?");
  EXPECT_EQ(Stored(At(1).PlayerNumber).TeamCode, team);

  At(5).SeasonStats[2].GamesPlayed = 3;
  At(6).SeasonStats[2].GamesPlayed = 2;
  // ReleasePlayer clears the released player's places, but releasing all leaves line spots,
  // shootout rank and daily goalie as they were. The values set here let the checks below tell the
  // difference.
  for (int s = 1; s <= 11; ++s) Slots().LineMembers(s, kSide, 1) = 1;
  At(4).ShootoutRank = 15;
  GamePlans(team).DailyGoalie(2, 5) = 4;
  const long before = FileRecords();
  host.answers = {ui::vbYes, ui::vbYes};
  EXPECT_TRUE(ReleaseAllPlayers());
  // Slots 5 and 6 were given replay games, so each of them adds a record; the other nine players
  // add none.
  EXPECT_EQ(FileRecords(), before + 2);  // two played players, two consecutive new records
  EXPECT_EQ(Stored(before + 1).TeamCode, PlayerTeamCode::FreeAgent);
  EXPECT_EQ(Stored(before + 2).TeamCode, PlayerTeamCode::FreeAgent);
  for (int s = 1; s <= 11; ++s) {
    EXPECT_NE(At(s).TeamCode, team) << s;
    EXPECT_EQ(Slots().LineMembers(s, kSide, 1), 1) << s;
  }
  EXPECT_EQ(At(4).ShootoutRank, 15);
  EXPECT_EQ(GamePlans(team).DailyGoalie(2, 5), 4);
}

TEST_F(PlayerRecordsTest, DuringAGameEveryCommandOnlyBeeps) {
  Program().GameInProgress = "Y";
  // With a player selected, a refusal cannot come from an empty selection.
  Program().SelectedPlayer = 1;
  const long before = FileRecords();
  EXPECT_EQ(CreatePlayer(), 0);
  EXPECT_EQ(CopyPlayer(), 0);
  EXPECT_FALSE(DeletePlayer());
  EXPECT_FALSE(ReleasePlayer());
  EXPECT_FALSE(ReleaseAllPlayers());
  EXPECT_EQ(host.beeps, 5);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(FileRecords(), before);
}

TEST_F(PlayerRecordsTest, CreateTakesTheLowestFreeSlotThenAnUnplayedFormerPlayersOne) {
  struct Case {
    const char* what;
    bool full;           // entries 12..50 hold current players
    int movedSlot;       // a player now with the other team (0: none)
    int formerSlot;      // a former player of the team (0: none)
    int formerGames;     // his replay games
    bool reuseFormer;    // the roster window's command (the transactions' not)
    int expected;
  };
  // The search has two rounds. First comes the lowest slot that is empty or holds a player now
  // with another team, such as 3 before 12. When none is left, and only with reuseFormer, a former
  // player without replay games gives up his slot: 4 is passed over for 12 while entries are free,
  // but 7 is taken on a full roster. One replay game turns that 7 into a refusal.
  const Case cases[] = {
      {"moved player before an empty entry", false, 3, 0, 0, true, 3},
      {"former player without replay games before an empty entry", false, 0, 4, 0, true, 12},
      {"former player with replay games kept while an entry is free", false, 0, 4, 1, true, 12},
      {"full: former player without replay games", true, 0, 7, 0, true, 7},
      {"full: former player with replay games", true, 0, 7, 1, true, 0},
      {"full: nothing free", true, 0, 0, 0, true, 0},
      {"transactions: former player before an empty entry", false, 0, 4, 0, false, 12},
      {"transactions, full: former player without replay games", true, 0, 7, 0, false, 0},
  };
  // Each case starts from the league as built.
  std::vector<std::pair<std::filesystem::path, std::string>> files;
  for (const auto& e : std::filesystem::directory_iterator(leagueDir))
    if (e.is_regular_file()) {
      std::ifstream in(e.path(), std::ios::binary);
      files.emplace_back(e.path(), std::string(std::istreambuf_iterator<char>(in), {}));
    }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // LoadTeams runs.
    for (const auto& [path, bytes] : files) std::ofstream(path, std::ios::binary) << bytes;
    // Putting the files back does not undo what the previous case changed in memory, so the teams
    // and then the slots are loaded again.
    LoadTeams();
    Load();
    host.messages.clear();
    if (c.full)
      for (int k = 12; k <= 50; ++k) {
        // A copy of player 1 has the team's own code, so the slot counts as held by a current
        // player and not just as a filled entry.
        At(k) = At(1);
        Team().RosterPlayers[k] = At(k).PlayerNumber;
      }
    // Only the code changes. The roster entry still has his number, yet the slot counts as free.
    if (c.movedSlot) At(c.movedSlot).TeamCode = static_cast<Integer>(other);
    if (c.formerSlot) {
      At(c.formerSlot).TeamCode = static_cast<Integer>(team + PlayerTeamCode::FormerPlayerBase);
      At(c.formerSlot).SeasonStats[StatSetReplay].GamesPlayed = static_cast<Integer>(c.formerGames);
    }
    EXPECT_EQ(CreatePlayer(c.reuseFormer), c.expected);
    if (c.expected == 0) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].prompt, "This roster is full!");
    } else {
      EXPECT_EQ(Trim(At(c.expected).LastName.view()), "Noname");
      EXPECT_EQ(At(c.expected).TeamCode, team);
    }
  }
}
