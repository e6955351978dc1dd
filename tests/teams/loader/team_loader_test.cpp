#include "teams/loader/team_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "league/dice.h"
#include "league/game_plan.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/league_builder.h"
#include "support/test_host.h"
#include "players/historical_tables.h"
#include "teams/team_slots.h"

using namespace teams;
using testing_support::LeagueBuilder;
using testing_support::Position;

namespace {

class TeamLoaderTest : public testing_support::ProgramTest {
 protected:
  league::ProgramState& P() { return league::Program(); }
  league::TeamRecord& Team(int n) { return league::Teams().LeagueTeams[n]; }
  league::PlayerRecord Stored(int number) {
    return league::RecordFile(leagueDir / "QVPLAYER", league::PlayerRecordLength).Get<league::PlayerRecord>(number);
  }
  void Load(int team, int side = 1, unsigned seed = 5) {
    league::SeedRandom(seed);
    LoadTeam(team, side);
  }
  std::vector<league::Byte> Bytes(const char* name) { return testing_support::ReadFileBytes(leagueDir / name); }
  // Two teams with full rosters and a season; loads and saves the first in
  // slot 1 once, so its stored records are as the program writes them.
  int SavedTeamOfTwo() {
    LeagueBuilder b(2005);
    const int a = b.AddTeam("Port Merrow"), h = b.AddTeam("Eastmarch");
    b.AddRoster(a);
    b.AddRoster(h);
    b.AddSeason(30, 10, 5, 12);
    b.Write();
    Load(a, 1, 9);
    SaveTeam(a, 1);
    return a;
  }
};

}  // namespace

TEST_F(TeamLoaderTest, LeagueDateMovesToTheTeamsNextGame) {
  struct Case {
    const char* what;
    int games, playedRounds;  // a season of `games` rounds from 5 October
    int gameMonth, gameDay;   // plus one more game on this calendar date
    char status;
    const char* inGame;
    int todayMonth, todayDay, seasonGames;
  } cases[] = {
      {"first open game 5 January", 81, 81, 1, 5, 'U', "N", 5, 5, 82},
      {"all played, the last 12 April", 81, 81, 4, 12, 'P', "N", 8, 13, 82},
      {"a game in progress leaves the date", 81, 81, 1, 5, 'U', "Y", 9, 9, 82},
      {"6 games: the era's season length", 5, 0, 10, 3, 'U', "N", 2, 3, 80},
      {"9 games: still the era's", 8, 0, 10, 3, 'U', "N", 2, 3, 80},
      {"10 games: the schedule's own count", 9, 0, 10, 3, 'U', "N", 2, 3, 10},
      {"marked for the next run counts as open", 81, 10, 12, 31, 'N', "N", 2, 15, 82},
      // A month that is no calendar month gives no season date: the game
      // counts, but the date is not taken from it.
      {"an open game in month 200 gives no date", 81, 81, 200, 1, 'U', "N", 2, 1, 82},
      {"a played game in month 200 is not the last", 81, 81, 200, 1, 'P', "N", 4, 25, 82},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    LeagueBuilder b(2005);
    b.Era(2005).GamesPro = 80;
    const int a = b.AddTeam("Port Merrow"), h = b.AddTeam("Eastmarch");
    b.AddRoster(a);
    b.AddRoster(h);
    b.AddSeason(c.games, 10, 5, c.playedRounds);
    b.AddGame(a, h, c.gameMonth, c.gameDay, c.status);
    b.Write();
    P().GameInProgress = c.inGame;
    P().TodayMonth = 9;
    P().TodayDay = 9;
    Load(a);
    EXPECT_EQ(P().TodayMonth, c.todayMonth) << c.what;
    EXPECT_EQ(P().TodayDay, c.todayDay) << c.what;
    EXPECT_EQ(Slots().SeasonGames[1], c.seasonGames) << c.what;
  }
}

TEST_F(TeamLoaderTest, PlayoffDateAndTeamNumbersOutsideTheLeague) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow"), h = b.AddTeam("Eastmarch"), c = b.AddTeam("Low Fell");
  b.AddSeason(20, 10, 5, 20);
  b.Write();
  league::Rules().LeagueState = 1;
  auto& bracket = league::Playoffs().Bracket;
  bracket.TeamA[3] = static_cast<league::Integer>(h);
  bracket.TeamB[3] = static_cast<league::Integer>(a);
  bracket.NextGameMonth[3] = 4;  // April
  bracket.NextGameDay[3] = 20;
  Load(a);
  EXPECT_EQ(Slots().SeasonGames[1], 0);
  EXPECT_EQ(P().TodayMonth, 8);
  EXPECT_EQ(P().TodayDay, 21);
  bracket.NextGameDay[3] = 30;  // the day after 30 April is 1 May
  Load(a);
  EXPECT_EQ(P().TodayMonth, 9);
  EXPECT_EQ(P().TodayDay, 1);
  Load(c);  // in no series
  EXPECT_EQ(P().TodayMonth, 8);
  EXPECT_EQ(P().TodayDay, 1);

  for (int team : {0, 289}) {
    P().TodayMonth = 3;
    P().TodayDay = 3;
    Slots().SeasonGames[1] = 7;
    LoadTeam(team, 1);
    EXPECT_EQ(P().TodayMonth, 3);
    EXPECT_EQ(P().TodayDay, 3);
    EXPECT_EQ(Slots().SeasonGames[1], 7);
  }
}

// The slot tables hold team slots 0..2: a slot past them is refused before
// anything is read or changed.
TEST_F(TeamLoaderTest, TeamSlotOutsideTheTablesIsRefused) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  b.AddSeason(20, 10, 5, 0);
  b.Write();
  for (int slot : {-1, 3}) {
    SCOPED_TRACE(slot);
    P().TodayMonth = 3;
    P().TodayDay = 3;
    EXPECT_THROW(LoadTeam(a, slot), std::out_of_range);
    EXPECT_EQ(P().TodayMonth, 3);
    EXPECT_EQ(P().TodayDay, 3);
  }
}

TEST_F(TeamLoaderTest, NeverSavedTeamGetsDefaultsAndComputerLines) {
  LeagueBuilder b(2005);
  b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  // Team 5 has players in the players file but was never written to the
  // teams file or the game-plan file.
  for (int k = 0; k < 14; ++k) b.AddPlayer(5, k < 12 ? Position(k % 3) : Position::Goalie, false);
  for (int k = 0; k < 7; ++k) b.AddPlayer(5, Position::Defense, false);
  b.Write();
  std::filesystem::resize_file(leagueDir / "QVTEAMS", 2 * league::TeamRecordLength);
  Load(5);

  const league::TeamRecord& t = Team(5);
  EXPECT_EQ(league::TrimText(t.ArenaPictureFile.str()), "Arena.jpg");
  EXPECT_EQ(league::TrimText(t.LogoFile.str()), "1.jpg");
  EXPECT_EQ(t.TimeZoneMarker, 111);
  int listed = 0;
  for (int i = 1; i <= 50; ++i) listed += t.RosterPlayers[i] != 0;
  EXPECT_EQ(listed, 21);

  const league::GamePlan& plan = league::GamePlans(5);
  EXPECT_EQ(plan.FormatVersion, 22);
  EXPECT_EQ(plan.PullTrailingByOne, 80);
  EXPECT_EQ(plan.PullTrailingByTwo, 100);
  EXPECT_EQ(plan.Forecheck, 4);
  EXPECT_EQ(plan.PkForecheck, 1);
  EXPECT_EQ(plan.InitMarker, 44);
  EXPECT_EQ(plan.LineUsage.items, (std::array<league::Byte, 4>{6, 5, 4, 3}));
  EXPECT_EQ(plan.PairUsage.items, (std::array<league::Byte, 3>{5, 4, 3}));
  EXPECT_EQ(plan.PowerPlayUsage.items, (std::array<league::Byte, 2>{5, 3}));
  EXPECT_EQ(plan.PenaltyKillUsage.items, (std::array<league::Byte, 2>{5, 3}));
  EXPECT_EQ(plan.ThreeOnThreeUnit, 2);  // season 0: before 2015
  EXPECT_EQ(plan.ActivateAdditionalPlayers, 1);
  EXPECT_EQ(plan.LineForecheck[15], 0);

  int forwardsOnLineOne = 0, pairOne = 0, ranked = 0;
  for (int i = 1; i <= 50; ++i) {
    forwardsOnLineOne += Slots().LineMembers(i, 1, 1) != 0;
    pairOne += Slots().LineMembersB(i, 1, 1) != 0;
    const league::PlayerRecord& p = SlotPlayer(1, i);
    ranked += p.TeamCode == 5 && p.DepthLW + p.DepthC + p.DepthRW + p.DepthDef + p.DepthGoalie > 0;
  }
  EXPECT_EQ(forwardsOnLineOne, 3);
  EXPECT_EQ(pairOne, 2);
  EXPECT_EQ(ranked, 21);
  EXPECT_EQ(Slots().AutofillAllowInactive, 1);
}

TEST_F(TeamLoaderTest, LoadSaveLoadGivesTheSameRecords) {
  const int a = SavedTeamOfTwo();
  const auto teams = Bytes("QVTEAMS"), plans = Bytes("QVgameplan"), players = Bytes("QVPLAYER");
  std::vector<std::vector<league::Byte>> slot;
  for (int i = 1; i <= 50; ++i) slot.push_back(league::Pack(SlotPlayer(1, i)));

  Load(a, 1, 9);
  for (int i = 1; i <= 50; ++i) EXPECT_EQ(league::Pack(SlotPlayer(1, i)), slot[static_cast<std::size_t>(i - 1)]) << i;
  SaveTeam(a, 1);
  EXPECT_EQ(Bytes("QVTEAMS"), teams);
  EXPECT_EQ(Bytes("QVgameplan"), plans);
  EXPECT_EQ(Bytes("QVPLAYER"), players);
}

TEST_F(TeamLoaderTest, SameSeedSameLoadWhateverTheSlotHeldBefore) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow"), h = b.AddTeam("Eastmarch");
  b.AddRoster(a);
  b.AddRoster(h, {5, 5, 5, 8, 3});  // more players than Port Merrow
  b.AddSeason(30, 10, 5, 12);
  b.Write();
  Load(a, 1, 21);
  std::vector<std::vector<league::Byte>> slot;
  std::vector<double> minutes, fights;
  for (int i = 1; i <= 50; ++i) {
    slot.push_back(league::Pack(SlotPlayer(1, i)));
    minutes.push_back(Weights().PlayerWeight(i, 1, 1));
    fights.push_back(Weights().FightRate(i, 1, 1));
  }
  Load(h, 1, 3);
  Load(a, 1, 21);
  for (int i = 1; i <= 50; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    EXPECT_EQ(league::Pack(SlotPlayer(1, i)), slot[k]) << i;
    EXPECT_EQ(Weights().PlayerWeight(i, 1, 1), minutes[k]) << i;
    EXPECT_EQ(Weights().FightRate(i, 1, 1), fights[k]) << i;
  }
}

TEST_F(TeamLoaderTest, DuplicateRosterEntriesAndBadNumbersAreDropped) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  b.AddRoster(a);
  b.Team(a).RosterPlayers[30] = 3;      // listed again
  b.Team(a).RosterPlayers[31] = 30001;  // beyond the player numbers
  b.Write();
  // Records that name themselves 30001 (dropped) and 30000 (kept, as the
  // record it was read from).
  for (auto [n, named] : {std::pair{4, 30001}, std::pair{5, 30000}}) {
    league::RecordFile file(leagueDir / "QVPLAYER", league::PlayerRecordLength);
    league::PlayerRecord p = file.Get<league::PlayerRecord>(n);
    p.PlayerNumber = static_cast<league::Integer>(named);
    file.Put(n, p);
  }
  Load(a);
  EXPECT_EQ(Team(a).RosterPlayers[4], 0);
  EXPECT_EQ(SlotPlayer(1, 4).TeamCode, 0);
  EXPECT_EQ(SlotPlayer(1, 4).PlayerNumber, 0);
  EXPECT_EQ(Team(a).RosterPlayers[5], 5);
  EXPECT_EQ(SlotPlayer(1, 5).TeamCode, a);
  EXPECT_EQ(SlotPlayer(1, 5).PlayerNumber, 5);
  EXPECT_EQ(SlotPlayer(1, 3).PlayerNumber, 3);
  EXPECT_EQ(SlotPlayer(1, 30).TeamCode, 0);
  EXPECT_EQ(Team(a).RosterPlayers[30], 0);
  EXPECT_EQ(Team(a).RosterPlayers[31], 0);
  EXPECT_EQ(SlotPlayer(1, 31).PlayerNumber, 0);
  EXPECT_EQ(Slots().Scratched(1, 30), 1);
}

TEST_F(TeamLoaderTest, SaveTeamWritesTheChangedPlayersAndLeavesTheRestAsStored) {
  const int a = SavedTeamOfTwo();
  const auto before = Bytes("QVPLAYER");
  // Neighbouring numbers go out together; the highest number is checked
  // too, as the file's length depends on how its record is written.
  std::vector<int> changed{1, 2, 3, 7};
  int highest = 1;
  for (int i = 1; i <= 50; ++i)
    if (SlotPlayer(1, i).TeamCode == a && SlotPlayer(1, i).PlayerNumber > SlotPlayer(1, highest).PlayerNumber) highest = i;
  changed.push_back(highest);
  for (int i : changed) SlotPlayer(1, i).GamesStarted += 3;
  SaveTeam(a, 1);
  const auto after = Bytes("QVPLAYER");
  ASSERT_EQ(after.size(), before.size());
  std::vector<std::vector<league::Byte>> expected;
  for (int i : changed) expected.push_back(league::Pack(SlotPlayer(1, i)));
  std::vector<bool> touched(before.size() / league::PlayerRecordLength + 1, false);
  for (std::size_t k = 0; k < changed.size(); ++k) {
    const auto n = static_cast<std::size_t>(SlotPlayer(1, changed[k]).PlayerNumber);
    touched[n] = true;
    const auto at = after.begin() + static_cast<long>((n - 1) * league::PlayerRecordLength);
    EXPECT_TRUE(std::equal(expected[k].begin(), expected[k].end(), at)) << changed[k];
  }
  for (std::size_t n = 1; n < touched.size(); ++n) {
    if (touched[n]) continue;
    const auto off = static_cast<long>((n - 1) * league::PlayerRecordLength);
    const auto end = std::min<long>(off + static_cast<long>(league::PlayerRecordLength), static_cast<long>(after.size()));
    EXPECT_TRUE(std::equal(after.begin() + off, after.begin() + end, before.begin() + off)) << "record " << n;
  }
}

TEST_F(TeamLoaderTest, SaveTeamWritesEveryRosterSlotsPlayer) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow"), h = b.AddTeam("Eastmarch");
  b.AddRoster(a);
  b.AddRoster(h);
  league::PlayerRecord& traded = b.AddPlayer(h, Position::Center, false);  // now Eastmarch's
  league::PlayerRecord& former = b.AddPlayer(a + 1000, Position::Center, false);
  league::PlayerRecord& takenOver = b.AddPlayer(a + 1000, Position::Center, false);
  league::PlayerRecord& agent = b.AddPlayer(league::PlayerTeamCode::FreeAgent, Position::Center, false);
  const int tradedNo = traded.PlayerNumber, formerNo = former.PlayerNumber, takenNo = takenOver.PlayerNumber;
  const int agentNo = agent.PlayerNumber;
  b.Team(a).RosterPlayers[40] = static_cast<league::Integer>(tradedNo);
  b.Team(a).RosterPlayers[41] = static_cast<league::Integer>(formerNo);
  b.Team(a).RosterPlayers[42] = static_cast<league::Integer>(takenNo);
  b.Team(a).RosterPlayers[43] = static_cast<league::Integer>(agentNo);
  b.Write();
  Load(a);
  const league::PlayerRecord tradedBefore = Stored(tradedNo);
  for (int i : {1, 40, 41, 42, 43}) SlotPlayer(1, i).Age = 99;
  SlotPlayer(1, 43).TeamCode = static_cast<league::Integer>(a);  // signed here
  // Line tables that differ from every slot's stored line bytes.
  for (int i : {1, 40}) {
    teams::Slots().LineMembers(i, 1, 1) = 3;
    teams::Slots().LineMembers(i, 1, 22) = 2;
    teams::Slots().LineMembersB(i, 1, 2) = 1;
  }
  // Meanwhile the third record was taken over by Eastmarch.
  league::PlayerRecord moved = Stored(takenNo);
  moved.TeamCode = static_cast<league::Integer>(h);
  league::RecordFile(leagueDir / "QVPLAYER", league::PlayerRecordLength).Put(takenNo, moved);
  SaveTeam(a, 1);
  const league::PlayerRecord own = Stored(SlotPlayer(1, 1).PlayerNumber);
  EXPECT_EQ(own.Age, 99);
  EXPECT_EQ(own.ForwardLinePositions[1], 3);
  EXPECT_EQ(own.ForwardLinePositionsX[1], 2);
  EXPECT_EQ(own.DefensePairPositions[2], 1);
  // Another team's player in the slot: written, but not his line bytes.
  const league::PlayerRecord other = Stored(tradedNo);
  EXPECT_EQ(other.Age, 99);
  EXPECT_EQ(other.TeamCode, h);
  EXPECT_EQ(other.ForwardLinePositions[1], tradedBefore.ForwardLinePositions[1]);
  EXPECT_EQ(other.ForwardLinePositionsX[1], tradedBefore.ForwardLinePositionsX[1]);
  EXPECT_EQ(other.DefensePairPositions[2], tradedBefore.DefensePairPositions[2]);
  EXPECT_EQ(Stored(formerNo).Age, 99);  // former player
  EXPECT_NE(Stored(takenNo).Age, 99);   // the slot's copy is older than the record
  EXPECT_EQ(Stored(takenNo).TeamCode, h);
  EXPECT_EQ(Stored(agentNo).TeamCode, a);  // a free agent signed: written
  EXPECT_EQ(Stored(agentNo).Age, 99);

  // The team's own players are written whatever their stored record names:
  // one whose record another window gave Eastmarch, and one moved here in
  // memory whose record still names Eastmarch.
  const int ownNo = SlotPlayer(1, 1).PlayerNumber;
  league::PlayerRecord left = Stored(ownNo);
  left.TeamCode = static_cast<league::Integer>(h);
  league::RecordFile(leagueDir / "QVPLAYER", league::PlayerRecordLength).Put(ownNo, left);
  SlotPlayer(1, 1).Age = 55;
  SlotPlayer(1, 40).TeamCode = static_cast<league::Integer>(a);
  SlotPlayer(1, 40).Age = 55;
  SaveTeam(a, 1);
  EXPECT_EQ(Stored(ownNo).TeamCode, a);
  EXPECT_EQ(Stored(ownNo).Age, 55);
  EXPECT_EQ(Stored(tradedNo).TeamCode, a);
  EXPECT_EQ(Stored(tradedNo).Age, 55);
  EXPECT_EQ(Stored(tradedNo).ForwardLinePositions[1], 3);
}

TEST_F(TeamLoaderTest, SaveTeamLineBytesDuringAGameAndBeyondSet21) {
  const int a = SavedTeamOfTwo();
  const int no = SlotPlayer(1, 1).PlayerNumber;
  const league::PlayerRecord was = Stored(no);
  auto setTables = [](league::Byte v) {
    teams::Slots().LineMembers(1, 1, 1) = v;
    teams::Slots().LineMembers(1, 1, 21) = v;
    teams::Slots().LineMembers(1, 1, 23) = v;
    teams::Slots().LineMembers(1, 1, 22) = v;
    teams::Slots().LineMembersB(1, 1, 22) = v;
    teams::Slots().LineMembers(1, 1, 24) = v;
    teams::Slots().LineMembersB(1, 1, 30) = v;
  };
  const league::Byte fresh = was.ForwardLinePositions[1] == 3 ? 2 : 3;
  SlotPlayer(1, 1).ForwardLinePositions[22] = 1;
  SlotPlayer(1, 1).DefensePairPositions[22] = 1;
  SlotPlayer(1, 1).ForwardLinePositions[24] = 1;
  SlotPlayer(1, 1).DefensePairPositions[30] = 2;
  SlotPlayer(1, 1).Age = 77;
  setTables(fresh);
  // During a game the record is written, with the line bytes it was loaded with.
  P().GameInProgress = "Y";
  SaveTeam(a, 1);
  league::PlayerRecord r = Stored(no);
  EXPECT_EQ(r.Age, 77);
  EXPECT_EQ(r.ForwardLinePositions[1], was.ForwardLinePositions[1]);
  EXPECT_EQ(r.ForwardLinePositions[21], was.ForwardLinePositions[21]);
  EXPECT_EQ(r.ForwardLinePositionsX[2], was.ForwardLinePositionsX[2]);
  EXPECT_EQ(r.DefensePairPositionsX[1], was.DefensePairPositionsX[1]);
  // Outside a game sets 1..21 and the two extra sets come from the tables;
  // sets 22..30 of the 30-element arrays keep the record's own bytes.
  P().GameInProgress = "N";
  SaveTeam(a, 1);
  r = Stored(no);
  EXPECT_EQ(r.ForwardLinePositions[1], fresh);
  EXPECT_EQ(r.ForwardLinePositions[21], fresh);
  EXPECT_EQ(r.ForwardLinePositionsX[2], fresh);
  EXPECT_EQ(r.DefensePairPositionsX[1], fresh);
  EXPECT_EQ(r.ForwardLinePositions[22], 1);
  EXPECT_EQ(r.DefensePairPositions[22], 1);
  EXPECT_EQ(r.ForwardLinePositions[24], 1);
  EXPECT_EQ(r.DefensePairPositions[30], 2);
}

TEST_F(TeamLoaderTest, SaveTeamOutsideTheLeagueAndAnEmptyListedSlot) {
  const int a = SavedTeamOfTwo();
  const auto teams = Bytes("QVTEAMS"), plans = Bytes("QVgameplan"), players = Bytes("QVPLAYER");
  SlotPlayer(1, 1).Age = 66;
  for (int n : {0, 289}) SaveTeam(n, 1);
  EXPECT_EQ(Bytes("QVTEAMS"), teams);
  EXPECT_EQ(Bytes("QVgameplan"), plans);
  EXPECT_EQ(Bytes("QVPLAYER"), players);
  // A listed slot without a player: no record, the entry cleared in memory
  // only, so the teams file keeps it until the next save.
  const league::Integer listed = Team(a).RosterPlayers[5];
  ASSERT_GT(listed, 0);
  SlotPlayer(1, 5).PlayerNumber = 0;
  SlotPlayer(1, 5).Age = 66;
  SaveTeam(a, 1);
  EXPECT_EQ(Team(a).RosterPlayers[5], 0);
  league::RecordFile file(leagueDir / "QVTEAMS", league::TeamRecordLength);
  EXPECT_EQ(file.Get<league::TeamRecord>(a).RosterPlayers[5], listed);
  EXPECT_NE(Stored(listed).Age, 66);
  SaveTeam(a, 1);
  EXPECT_EQ(file.Get<league::TeamRecord>(a).RosterPlayers[5], 0);
}

TEST_F(TeamLoaderTest, PlayerIsSavedAtTheRecordHeWasReadFrom) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow"), h = b.AddTeam("Eastmarch");
  b.AddRoster(a);
  b.AddRoster(h);
  const int other = b.Team(h).RosterPlayers[1];
  b.Write();
  league::PlayerRecord edited = Stored(3);  // record 3 numbered as Eastmarch's player
  edited.PlayerNumber = static_cast<league::Integer>(other);
  league::RecordFile(leagueDir / "QVPLAYER", league::PlayerRecordLength).Put(3, edited);
  league::PlayerRecord unnumbered = Stored(4);  // a team player whose number was lost
  unnumbered.PlayerNumber = 0;
  league::RecordFile(leagueDir / "QVPLAYER", league::PlayerRecordLength).Put(4, unnumbered);
  const league::PlayerRecord before = Stored(other);
  Load(a);
  EXPECT_EQ(SlotPlayer(1, 3).PlayerNumber, 3);
  EXPECT_EQ(SlotPlayer(1, 4).PlayerNumber, 4);
  SaveTeam(a, 1);
  EXPECT_EQ(league::Pack(Stored(other)), league::Pack(before));
  EXPECT_EQ(Stored(3).PlayerNumber, 3);
  EXPECT_EQ(Stored(3).TeamCode, a);
  EXPECT_EQ(Stored(4).PlayerNumber, 4);
  EXPECT_EQ(Team(a).RosterPlayers[4], 4);
}

TEST_F(TeamLoaderTest, PlayersFileIsReadNoFurtherThanTheLastPlayerNumber) {
  testing_support::TestHost host;
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  b.AddPlayer(a, Position::Center, false);
  b.Write();
  // Records at the last player number and past it name the new team (a
  // sparse file): the last is listed, the ones past it are not, and the load
  // says nothing of them.
  league::RecordFile file(leagueDir / "QVPLAYER", league::PlayerRecordLength);
  for (const int n : {30000, 30001, 40000}) {
    league::PlayerRecord far;
    far.PlayerNumber = static_cast<league::Integer>(n == 40000 ? 1 : n);
    far.TeamCode = static_cast<league::Integer>(a);
    file.Put(n, far);
  }
  file.Close();
  Load(a);
  Load(a);
  EXPECT_EQ(Team(a).RosterPlayers[1], 1);
  EXPECT_EQ(Team(a).RosterPlayers[2], 30000);
  for (int i = 3; i <= 50; ++i) EXPECT_EQ(Team(a).RosterPlayers[i], 0) << i;
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TeamLoaderTest, SaveTeamThatCannotOpenAFileWritesNothing) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  b.AddRoster(a);
  b.Write();
  Load(a);
  const auto teams = Bytes("QVTEAMS");
  std::filesystem::remove(leagueDir / "QVPLAYER");
  std::filesystem::create_directory(leagueDir / "QVPLAYER");  // cannot be opened as a file
  Team(a).Wins = 7;
  EXPECT_THROW(SaveTeam(a, 1), league::FileError);
  EXPECT_EQ(Bytes("QVTEAMS"), teams);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "QVgameplan") &&
               std::filesystem::file_size(leagueDir / "QVgameplan") > 0);
}

TEST_F(TeamLoaderTest, WindowLoadJudgesPlayersAgainstTheLoadedTeam) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow"), h = b.AddTeam("Eastmarch");
  b.AddRoster(a);
  b.AddRoster(h);
  b.Team(h).LineStrategyMarker = 33;
  b.Write();
  P().GameTeam[1] = a;  // the window showed Port Merrow before
  Load(h);
  int out = 0;
  for (int i = 1; i <= 21; ++i) out += Slots().Scratched(1, i);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(P().GameTeam[1], a);  // the team's line strategy was set before

  Load(a);  // first line strategy of Port Merrow: the slot's game team becomes it
  EXPECT_EQ(P().GameTeam[1], a);
  P().GameTeam[1] = h;
  Team(a).LineStrategyMarker = 0;
  league::SaveTeams();
  Load(a);
  EXPECT_EQ(P().GameTeam[1], a);
}

TEST_F(TeamLoaderTest, RandomAbsencesInAGame) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow"), h = b.AddTeam("Eastmarch");
  b.AddRoster(a);
  b.AddRoster(h);
  // Odd player numbers missed every game; the others played them all.
  for (int n = 1; n <= 21; ++n) b.Player(n).SeasonStats[1].GamesPlayed = n % 2 == 1 ? 0 : 82;
  b.Rules().Injuries = 2;
  b.Write();
  P().GameInProgress = "Y";  // as a game launcher leaves it
  P().GameTeam[1] = a;
  P().TodayMonth = 3;
  P().TodayDay = 10;
  Load(a);
  int out = 0;
  for (int i = 1; i <= 21; ++i) {
    out += Slots().Scratched(1, i);
    if (i % 2 == 0) {
      EXPECT_EQ(Slots().Scratched(1, i), 0) << i;
    }
  }
  EXPECT_GE(out, 1);
  EXPECT_LE(out, 12);  // 21 available: the draws stop once 9..11 are left
  int names = 0;
  for (char c : Slots().InjuryText) names += c == ' ';
  EXPECT_EQ(names, out);
  for (int i = 1; i <= 21; ++i)
    if (Slots().Scratched(1, i) == 1) {
      EXPECT_EQ(Slots().LineMembers(i, 1, 1) + Slots().LineMembersB(i, 1, 1), 0) << i;
    }

  P().GameInProgress = "N";  // outside a game nobody is held out
  Load(a);
  for (int i = 1; i <= 21; ++i) EXPECT_EQ(Slots().Scratched(1, i), 0) << i;
}

TEST_F(TeamLoaderTest, RandomAbsencesWorkedCases) {
  // Each try draws a roster slot (RandomInt(50): draw (s - 0.5) / 50 for
  // slot s), a roll of the season length and the stop die; the load's first
  // dice are these (no player has a Form to roll).
  constexpr float kRoll = 0.5f;  // 41 of 80 games, 21 of 40
  auto slot = [](int s) { return (static_cast<float>(s) - 0.5f) / 50; };
  struct Row {
    const char* what;
    int players;             // of the team, all available
    int year;                // season of slot 1, who played 30 real games
    std::vector<int> noGames;  // slots that played none (any roll keeps them out)
    std::vector<float> draws;
    std::vector<int> out;
  } rows[] = {
      // 1920 and before take 2008's 80 games: 41 > 30. 10 - 1 <= 8 + 1 stops.
      {"1920", 10, 1920, {2}, {slot(1), kRoll, 0.0f, slot(2), kRoll, 0.0f}, {1}},
      // 1921 keeps its 40 games: 21 is not above 30; 10 - 0 goes on.
      {"1921", 10, 1921, {2}, {slot(1), kRoll, 0.0f, slot(2), kRoll, 0.0f}, {2}},
      // 10 - 0 <= 8 + 1 does not stop: the second try holds one out.
      {"no stop at 10", 10, 2005, {2}, {slot(3), kRoll, 0.0f, slot(2), kRoll, 0.0f}, {2}},
      // A die of three faces: 12 - 1 <= 8 + 3 stops, 13 - 1 does not.
      {"stop at 11", 12, 2005, {2, 3}, {slot(2), kRoll, 0.9f, slot(3), kRoll, 0.9f}, {2}},
      {"no stop at 12", 13, 2005, {2, 3}, {slot(2), kRoll, 0.9f, slot(3), kRoll, 0.9f}, {2, 3}},
  };
  for (const Row& row : rows) {
    TearDown();
    SetUp();
    LeagueBuilder b(2005);
    b.Era(2005).GamesPro = 82;
    b.Era(2008).GamesPro = 80;
    b.Era(1920).GamesPro = b.Era(1921).GamesPro = 40;
    const int a = b.AddTeam("Port Merrow");
    b.AddTeam("Eastmarch");
    for (int k = 1; k <= row.players; ++k) {
      league::PlayerRecord& p = b.AddPlayer(a, Position::Center);
      p.FormMarker = league::PlayerMarker::FormMarker;
      p.SeasonStats[2].GamesPlayed = 1;
      p.SeasonStats[1].GamesPlayed = 82;
    }
    b.Player(1).SeasonYear = static_cast<league::Integer>(row.year);
    b.Player(1).SeasonStats[1].GamesPlayed = 30;
    for (int n : row.noGames) b.Player(n).SeasonStats[1].GamesPlayed = 0;
    b.Rules().Injuries = 2;
    b.Write();
    P().GameInProgress = "Y";
    P().GameTeam[1] = a;
    P().TodayMonth = 3;
    P().TodayDay = 10;
    league::SeedRandom(5);
    league::ScriptedRandom dice(row.draws, true);
    LoadTeam(a, 1);
    std::vector<int> out;
    for (int i = 1; i <= row.players; ++i)
      if (Slots().Scratched(1, i) != 0) out.push_back(i);
    EXPECT_EQ(out, row.out) << row.what;
  }
}

TEST_F(TeamLoaderTest, NewTeamListsItsUnlistedPlayersUpToFifty) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow"), h = b.AddTeam("Eastmarch");
  for (int k = 0; k < 51; ++k) b.AddPlayer(a, Position(k % 5), false);
  b.AddPlayer(h, Position::Center, false);  // unlisted too, and Eastmarch has played
  b.Team(h).Wins = 1;
  b.Write();
  Load(a);
  for (int i = 1; i <= 50; ++i) EXPECT_EQ(Team(a).RosterPlayers[i], i);
  Load(h);
  EXPECT_EQ(Team(h).RosterPlayers[1], 0);
}

// The scan for unlisted players reads the file in blocks: players on either
// side of a block's edge and in the file's last record are all found.
TEST_F(TeamLoaderTest, UnlistedPlayersAreFoundAcrossTheWholeFile) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  b.AddPlayer(a, Position::Center, false);
  b.Write();
  league::RecordFile file(leagueDir / "QVPLAYER", league::PlayerRecordLength);
  for (const int n : {256, 257, 513, 600}) {
    league::PlayerRecord p;
    p.PlayerNumber = static_cast<league::Integer>(n);
    p.TeamCode = static_cast<league::Integer>(n == 513 ? a + 1 : a);
    file.Put(n, p);
  }
  file.Close();
  Load(a);
  const int expected[] = {1, 256, 257, 600, 0};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Team(a).RosterPlayers[i], expected[i - 1]) << i;
}

TEST_F(TeamLoaderTest, PlayerRepairsAtLoad) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  b.Team(a).LogoFile = "Merrow.bmp";
  b.Team(a).LogoMarker = 11;
  struct Case {
    const char* photo;
    int pull, endMonth, endDay;
    const char* photoAfter;
    int pullAfter, endDayAfter;
  } cases[] = {
      {"Face.JPG", 9, 3, 31, "Face.JPG", 0, 30},    {"Face.wmf", 8, 6, 30, "Face.wmf", 0, 29},
      {"Face.bmp", 0, 5, 31, "Face.bmp", 0, 31},     {"Face.jpeg", 0, 5, 31, "Merrow.bmp", 0, 31},
      {"Face.GIF", 0, 12, 31, "Merrow.bmp", 0, 31},  // the team's logo instead
      {"", 0, 12, 31, "Merrow.bmp", 0, 31},
  };
  for (const Case& c : cases) {
    league::PlayerRecord& p = b.AddPlayer(a, Position::Center);
    p.PhotoFile = c.photo;
    p.GoaliePullAfterGoalsAllowed = static_cast<league::Byte>(c.pull);
    p.GoaliePullMarker = 11;
    p.EndMonth = static_cast<league::Byte>(c.endMonth);
    p.EndDay = static_cast<league::Byte>(c.endDay);
  }
  b.Write();
  Load(a);
  for (int i = 1; i <= int(std::size(cases)); ++i) {
    const league::PlayerRecord& p = SlotPlayer(1, i);
    const Case& c = cases[i - 1];
    EXPECT_EQ(league::TrimText(p.PhotoFile.str()), c.photoAfter) << i;
    EXPECT_EQ(p.GoaliePullAfterGoalsAllowed, c.pullAfter) << i;
    EXPECT_EQ(p.EndDay, c.endDayAfter) << i;
    EXPECT_EQ(league::TrimText(p.OriginalTeam.str()), "Por");
  }
}

// The first load of an older record blanks its uniform number and nickname
// and applies the tables once: a name in the tables takes their entries, a
// name they lack is left blank; a record upgraded before keeps its own.
TEST_F(TeamLoaderTest, FirstLoadBlanksNumberAndNicknameForTheHistoricalTables) {
  players::HistoricalTables().UniformNumbers["Anna Vale"] = "9 ";
  players::HistoricalTables().Nicknames["Anna Vale"] = "The Kite";
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  struct Case {
    const char *first, *last, *number, *nickname;
    int marker;
    const char *numberAfter, *nicknameAfter;
  } cases[] = {
      {"Anna", "Vale", "4 ", "Old", 0, "9 ", "The Kite"},  // in the tables
      {"Bo", "Lind", "17", "Lindy", 0, "", ""},            // not in them: blank
      {"Cai", "Ross", "", "", 0, "", ""},                   // nothing to keep
      {"Anna", "Vale", "5 ", "Ace", 22, "5 ", "Ace"},      // applied before
  };
  for (const Case& c : cases) {
    league::PlayerRecord& p = b.AddPlayer(a, Position::Center);
    p.FirstName = c.first;
    p.LastName = c.last;
    p.UniformNumber = c.number;
    p.Nickname = c.nickname;
    p.UniformMarker = static_cast<league::Byte>(c.marker);
    p.NicknameMarker = static_cast<league::Byte>(c.marker);
  }
  b.Write();
  Load(a);
  for (int i = 1; i <= 4; ++i) {
    const league::PlayerRecord& p = SlotPlayer(1, i);
    const Case& c = cases[i - 1];
    EXPECT_EQ(league::TrimText(p.UniformNumber.str()), league::TrimText(c.numberAfter)) << i;
    EXPECT_EQ(league::TrimText(p.Nickname.str()), c.nicknameAfter) << i;
    EXPECT_EQ(p.UniformMarker, league::PlayerMarker::UniformMarker) << i;
    EXPECT_EQ(p.NicknameMarker, league::PlayerMarker::NicknameMarker) << i;
  }
}

// At load the sportsmanship is worked out once for the team's professional
// players of 2013 and earlier: a goalie of 20 penalty minutes in 39 games
// gets 0; a college player, a season after 2013 and a record marked 88
// keep their own.
TEST_F(TeamLoaderTest, LoadSetsSportsmanshipOnceForProfessionalsUpTo2013) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  struct Case {
    const char* kind;
    int year, marker, after;
  } cases[] = {
      {"P", 2005, 0, 0}, {"P", 2013, 0, 0}, {"P", 2014, 0, 7}, {"C", 2005, 0, 7}, {"P", 2005, 88, 7},
  };
  for (const Case& c : cases) {
    league::PlayerRecord& p = b.AddPlayer(a, Position::Goalie);
    p.PlayerKind = c.kind;
    p.SeasonYear = static_cast<league::Integer>(c.year);
    p.SportsmanshipMarker = static_cast<league::Byte>(c.marker);
    p.SportsmanshipRating = 7;
    p.SeasonStats[1].GamesPlayed = 39;
    p.SeasonStats[1].PenaltyMinutes = 20;
  }
  b.Write();
  Load(a);
  for (int i = 1; i <= int(std::size(cases)); ++i) {
    const league::PlayerRecord& p = SlotPlayer(1, i);
    EXPECT_EQ(p.SportsmanshipRating, cases[i - 1].after) << i;
    EXPECT_EQ(p.SportsmanshipMarker, cases[i - 1].after == 0 ? 88 : cases[i - 1].marker) << i;
  }
}

TEST_F(TeamLoaderTest, FormOfAPlayerWithoutReplayGamesIsRolledAtLoad) {
  // Gates RandomInt(2), (4), (10) each open on 1; an open gate adds the
  // first of two RandomInt(3) less the second. The load's first dice are the
  // Form's of its first player.
  struct Case {
    std::vector<float> draws;
    int form;
  } cases[] = {
      {{0.5f, 0.5f, 0.5f}, 0},                                     // no gate opens
      {{0.0f, 0.0f, 0.9f, 0.0f, 0.9f, 0.5f, 0.0f, 0.0f, 0.5f}, -2},  // (1-3) + (3-2) + (1-2)
      {{0.9f, 0.0f, 0.9f, 0.0f, 0.9f}, 2},                         // the second gate only: 3-1
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    LeagueBuilder b(2005);
    const int a = b.AddTeam("Port Merrow");
    b.AddTeam("Eastmarch");
    b.AddPlayer(a, Position::Center);
    b.Write();
    league::ScriptedRandom dice(c.draws, true);
    LoadTeam(a, 1);
    EXPECT_EQ(SlotPlayer(1, 1).Form, c.form) << c.draws.size();
  }
}

TEST_F(TeamLoaderTest, StatisticsAtTheEndsOfTheirFieldsLoadWithFiguresInRange) {
  // Every statistic of two players at the lowest and at the highest value
  // its field holds (a damaged file): the load's arithmetic stays defined
  // and its figures meaningful.
  struct Extreme {
    bool high;
    void operator()(league::Byte& v) const { v = high ? 255 : 0; }
    void operator()(league::Integer& v) const { v = high ? 32767 : -32768; }
    void operator()(league::Long& v) const { v = high ? 2147483647 : -2147483647 - 1; }
  };
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  b.AddRoster(a);
  for (int n : {1, 20}) {  // a forward and a goalie
    for (int set = 1; set <= 3; ++set) {
      Extreme e{n == 1 ? set != 2 : set == 2};
      b.Player(n).SeasonStats[set].Fields(e);
    }
  }
  b.Write();
  Load(a);
  for (int i : {1, 20})
    for (int set = 1; set <= 2; ++set) {
      EXPECT_GE(Weights().PlayerWeight(i, 1, set), 0) << i;
      EXPECT_LE(Weights().PlayerWeight(i, 1, set), 60) << i;
      EXPECT_GE(Weights().EvenStrengthMinutes(i, 1, set), 0) << i;
      EXPECT_LE(Weights().EvenStrengthMinutes(i, 1, set), 180) << i;
      EXPECT_TRUE(std::isfinite(Weights().GoalsPer60(i, 1, set))) << i;
      EXPECT_GE(Weights().HitsPer60(i, 1, set), 0) << i;
    }
  EXPECT_GE(Weights().RestSeconds(1, 1), 60);
}

TEST_F(TeamLoaderTest, TeamPreparationRepairs) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  b.AddRoster(a);
  league::TeamRecord& t = b.Team(a);
  t.Wins = 101;
  t.Losses = t.Ties = t.OvertimeLosses = 10;
  t.TeamTotals[2].Goals = 250;
  t.ArenaName = " X ";
  t.ThirdColor = 100000000;
  league::PlayerRecord& former = b.AddPlayer(a + 1000, Position::Center, false);
  b.Team(a).RosterPlayers[22] = former.PlayerNumber;
  former.DepthC = 7;
  former.DepthPowerPlayC = 6;
  b.Player(1).ShortName = "Ab";
  b.Player(2).ShortName = "Abc";
  b.Player(3).SeasonStats[1].GamesPlayed = 82;
  b.Player(3).SeasonStats[1].TimeOnIce = 4000;
  b.Player(4).SeasonStats[1].GamesPlayed = 82;
  b.Player(4).SeasonStats[1].TimeOnIce = 4920;
  b.Write();
  league::GamePlans(a).InitMarker = league::kInitMarkerDone;  // keeps its depth charts
  league::SaveGamePlan(a);
  Load(a);
  EXPECT_EQ(Team(a).Wins, 0);
  EXPECT_EQ(Team(a).OvertimeLosses, 0);
  EXPECT_EQ(Team(a).TeamTotals[2].Goals, 0);
  EXPECT_EQ(league::TrimText(Team(a).ArenaName.str()), "");
  EXPECT_EQ(Team(a).ThirdColor, 0);
  EXPECT_EQ(Slots().Scratched(1, 22), 1);
  EXPECT_EQ(SlotPlayer(1, 22).DepthC, 0);
  EXPECT_EQ(SlotPlayer(1, 22).DepthPowerPlayC, 6);
  EXPECT_EQ(Weights().RosterGridNames(1, 22), league::TrimText(SlotPlayer(1, 22).ShortName.str()));
  EXPECT_EQ(SlotPlayer(1, 1).ShortName.str(), SlotPlayer(1, 1).LastName.str());
  EXPECT_EQ(league::TrimText(SlotPlayer(1, 2).ShortName.str()), "Abc");
  EXPECT_EQ(SlotPlayer(1, 3).SeasonStats[1].TimeOnIce, 0);
  EXPECT_EQ(SlotPlayer(1, 4).SeasonStats[1].TimeOnIce, 4920);
  EXPECT_GE(SlotPlayer(1, 5).SalaryValue, 250);
  EXPECT_EQ(Weights().PlayerShortNames(1, 1), "");  // outside a game: not built
}

// The other side of the preparation's bounds: 100 of a standings count and
// a two-character arena name stay.
TEST_F(TeamLoaderTest, TeamPreparationKeepsValuesAtTheirBounds) {
  LeagueBuilder b(2005);
  const int a = b.AddTeam("Port Merrow");
  b.AddTeam("Eastmarch");
  b.AddRoster(a);
  league::TeamRecord& t = b.Team(a);
  t.Wins = 100;
  t.Losses = t.Ties = t.OvertimeLosses = 0;
  t.TeamTotals[2].Goals = 250;
  t.ArenaName = " XY ";
  t.ThirdColor = 16777215;
  b.Write();
  Load(a);
  EXPECT_EQ(Team(a).Wins, 100);
  EXPECT_EQ(Team(a).TeamTotals[2].Goals, 250);
  EXPECT_EQ(league::TrimText(Team(a).ArenaName.str()), "XY");
  EXPECT_EQ(Team(a).ThirdColor, 16777215);
}

TEST_F(TeamLoaderTest, FirstLoadSetsTheActiveDefensemenByEraAndDefenceDepth) {
  struct Case {
    int year;
    int forwardGames, defenceGames;  // real-life games of 13 forwards and of 4 defencemen, each
    int expected;                    // 0 = four .. 3 = seven defencemen kept active
  } cases[] = {
      {1949, 10, 10, 0},  {1950, 10, 10, 1}, {1974, 10, 10, 1},
      {1975, 10, 10, 2},  {1978, 80, 98, 1},  // skaters above 12 seasons, defence 4.9 seasons
      {1978, 80, 80, 0},                      // defence 4.0 seasons
      {1978, 80, 104, 1}, {1978, 80, 106, 2},  // 5.2 and 5.3 seasons: below 5.3 five
      {1978, 80, 84, 0},  {1978, 80, 86, 1},   // 4.2 and 4.3 seasons: below 4.3 four
      {1978, 80, 120, 2},                     // defence 6.0 seasons
      {1978, 40, 98, 2},                      // skaters 912 games, not above 12 x 80: no ratio
      {1990, 80, 80, 2},                      // after 1980 the ratio is not looked at
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    LeagueBuilder b(c.year);
    b.Era(c.year).GamesPro = 80;
    const int a = b.AddTeam("Port Merrow");
    b.AddTeam("Eastmarch");
    for (int i = 0; i < 13; ++i)
      b.AddPlayer(a, Position::Center).SeasonStats[1].GamesPlayed = league::Byte(c.forwardGames);
    for (int i = 0; i < 4; ++i)
      b.AddPlayer(a, Position::Defense).SeasonStats[1].GamesPlayed = league::Byte(c.defenceGames);
    b.Write();
    Load(a);
    const league::GamePlan& plan = league::GamePlans(a);
    EXPECT_EQ(plan.ActiveDefensemenMarker, league::kActiveDefensemenMarkerDone) << c.year;
    EXPECT_EQ(plan.ActiveDefensemen, c.expected) << c.year << " " << c.forwardGames << "/" << c.defenceGames;
  }
}

TEST_F(TeamLoaderTest, SaveTeamWritesThePlansChangedBytesAndAStopLeavesItOldOrNew) {
  const int a = SavedTeamOfTwo();
  const auto before = Bytes("QVgameplan");
  const long at = static_cast<long>((a - 1) * league::GamePlanRecordLength);
  // Changes far apart in the record, at its first and last bytes too.
  league::GamePlan& plan = league::GamePlans(a);
  plan.Forecheck = static_cast<league::Byte>(plan.Forecheck == 2 ? 3 : 2);
  plan.DailyGoalie.items.back() = 7;
  plan.PullTrailingByTwo = 55;
  std::vector<league::Byte> image = league::Pack(plan);
  std::vector<league::Byte> expected = before;
  std::copy(image.begin(), image.end(), expected.begin() + at);
  ASSERT_NE(expected, before);

  for (long step = 1;; ++step) {
    SCOPED_TRACE("stopped at step " + std::to_string(step));
    testing_support::WriteFileBytes(leagueDir / "QVgameplan", before);
    league::ForgetWholeImages();
    league::StopAtFileStep(step);
    bool stopped = false;
    try {
      SaveTeam(a, 1);
    } catch (const league::FileError&) {
      stopped = true;
    }
    league::StopAtFileStep(0);
    league::ForgetWholeImages();  // a new run: the journal replayed and settled
    const auto now = Bytes("QVgameplan");
    if (!stopped) {
      EXPECT_EQ(now, expected);
      break;
    }
    EXPECT_TRUE(now == before || now == expected);
  }
}

TEST_F(TeamLoaderTest, PlansSavedOneAfterAnotherEachLandWhole) {
  // A plan saved after another team's must carry none of that plan's bytes.
  const int a = SavedTeamOfTwo();
  const int h = a + 1;
  Load(h, 2, 9);
  league::GamePlan& mine = league::GamePlans(a);
  league::GamePlan& theirs = league::GamePlans(h);
  mine.Forecheck = 2;
  mine.DailyGoalie.items.back() = 7;
  mine.PullTrailingByTwo = 55;
  theirs.Forecheck = 3;
  theirs.DailyGoalie.items.back() = 0;
  theirs.PullTrailingByTwo = 0;
  SaveTeam(a, 1);
  SaveTeam(h, 2);
  SaveTeam(a, 1);
  league::ForgetWholeImages();
  const auto file = Bytes("QVgameplan");
  for (int team : {a, h}) {
    SCOPED_TRACE("team " + std::to_string(team));
    const std::vector<league::Byte> image = league::Pack(league::GamePlans(team));
    const std::size_t at = static_cast<std::size_t>(team - 1) * league::GamePlanRecordLength;
    ASSERT_GE(file.size(), at + image.size());
    EXPECT_TRUE(std::equal(image.begin(), image.end(), file.begin() + static_cast<long>(at)));
  }
}

TEST_F(TeamLoaderTest, LoadClearsTheSlotsLineEntriesAndNoOthers) {
  // A saved plan is not set up again: only the load's own clear stands
  // between the slot and its earlier occupants' lines.
  const int a = SavedTeamOfTwo();
  // Entries left from earlier occupants of both sides, in every line slot.
  teams::TeamSlotState& s = Slots();
  for (int i = 0; i <= 51; ++i)
    for (int side = 1; side <= 2; ++side)
      for (int k = 0; k <= 30; ++k) {
        s.LineMembers(i, side, k) = static_cast<league::Byte>(side == 1 ? 9 : 7);
        s.LineMembersB(i, side, k) = static_cast<league::Byte>(side == 1 ? 9 : 7);
      }
  Load(a, 1);
  int team = 0;
  for (int i = 1; i <= 50; ++i) {
    if (SlotPlayer(1, i).TeamCode == a) {
      ++team;
      continue;
    }
    for (int k = 1; k <= 30; ++k) {
      EXPECT_EQ(s.LineMembers(i, 1, k), 0) << i << " " << k;
      EXPECT_EQ(s.LineMembersB(i, 1, k), 0) << i << " " << k;
    }
  }
  ASSERT_GT(team, 0);
  ASSERT_LT(team, 50);  // empty roster slots to look at
  for (int i = 1; i <= 50; ++i)
    for (int k = 1; k <= 30; ++k) {
      EXPECT_NE(s.LineMembers(i, 1, k), 9) << i << " " << k;  // every old entry of the side is gone
      EXPECT_NE(s.LineMembersB(i, 1, k), 9) << i << " " << k;
      EXPECT_EQ(s.LineMembers(i, 2, k), 7) << i << " " << k;  // the other side keeps its own
      EXPECT_EQ(s.LineMembersB(i, 2, k), 7) << i << " " << k;
    }
}

// The power-play check runs at a load only for a team not of kind "D", of a
// season from 2000 on, whose marker is not yet 77; it then sets the marker.
// The probe is a stored forward with no power-play time ranked 9 at centre.
TEST_F(TeamLoaderTest, PowerPlayCheckRunsOnceForTeamsFrom2000NotOfKindD) {
  struct Case {
    const char* kind;
    int season, marker;
    bool runs;
  };
  const Case cases[] = {
      {"P", 2000, 0, true}, {"P", 1999, 0, false}, {"D", 2005, 0, false}, {"P", 2005, 77, false}, {"C", 2005, 76, true},
  };
  for (const Case& c : cases) {
    const int a = SavedTeamOfTwo();
    int number = 0;
    for (int i = 1; i <= 50 && !number; ++i) {
      const league::PlayerRecord& p = SlotPlayer(1, i);
      if (p.TeamCode == a && p.PositionFlags[4] == 0 && p.PositionFlags[5] == 0) number = p.PlayerNumber;
    }
    ASSERT_NE(number, 0);
    league::PlayerRecord probe = Stored(number);
    probe.SeasonStats[1].PowerPlayTimeOnIce = 0;
    probe.DepthPowerPlayC = 9;
    league::RecordFile(leagueDir / "QVPLAYER", league::PlayerRecordLength).Put(number, probe);
    league::TeamRecord stored = Team(a);
    stored.Kind = c.kind;
    stored.SeasonYear = static_cast<league::Integer>(c.season);
    stored.PowerPlayCheckMarker = static_cast<league::Byte>(c.marker);
    league::RecordFile(leagueDir / "QVTEAMS", league::TeamRecordLength).Put(a, stored);
    Load(a);
    int rank = -1;
    for (int i = 1; i <= 50; ++i)
      if (SlotPlayer(1, i).PlayerNumber == number) rank = SlotPlayer(1, i).DepthPowerPlayC;
    EXPECT_EQ(rank, c.runs ? 0 : 9) << c.kind << " " << c.season << " " << c.marker;
    EXPECT_EQ(Team(a).PowerPlayCheckMarker, c.runs ? 77 : c.marker) << c.kind << " " << c.season << " " << c.marker;
  }
}
