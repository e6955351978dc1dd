#include "league/playoff_file.h"

#include <gtest/gtest.h>

#include <random>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "support/fixture.h"

using namespace league;
using testing_support::ProgramTest;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

class PlayoffFileTest : public ProgramTest {
 protected:
  std::filesystem::path BracketPath() const { return leagueDir / "QVPLAYOFF"; }
  void SetUp() override {
    ProgramTest::SetUp();
    for (int n = 1; n <= 16; ++n) {
      Teams().LeagueTeams[n].InUse = 1;
      Teams().LeagueTeams[n].SeasonYear = 2018;
    }
  }
  // A bracket whose markers are set, seeds 1..16 = teams 1..16.
  static PlayoffRecord Seeded(Byte reseed) {
    PlayoffRecord p;
    for (int k = 1; k <= 16; ++k) p.Seeds[k] = static_cast<Integer>(k);
    p.ReseedRounds = reseed;
    p.ReseedMarker = ReseedMarkerValue;
    p.HomeIceMarker = HomeIceMarkerValue;
    p.BracketMarker = BracketMarkerValue;
    for (int r = 1; r <= 5; ++r) p.WinsNeeded[r] = 4;
    return p;
  }
  static void Series(PlayoffRecord& p, int s, int a, int b, int aWins = 0, int bWins = 0) {
    p.TeamA[s] = static_cast<Integer>(a);
    p.TeamB[s] = static_cast<Integer>(b);
    p.TeamAWins[s] = static_cast<Byte>(aWins);
    p.TeamBWins[s] = static_cast<Byte>(bWins);
  }
  void Store(const PlayoffRecord& p) { RecordFile(BracketPath(), PlayoffRecordLength).Put(1, p); }
  const PlayoffRecord& Loaded() { return Playoffs().Bracket; }
};

}  // namespace

TEST(PlayoffRecordLayout, PackedLengthAndOffsets) {
  EXPECT_EQ(PackedSize<PlayoffRecord>(), 9506u);
  PlayoffRecord p;
  struct Case {
    long expected, actual;
    const char* name;
  } cases[] = {
      {0, FieldOffset(p, p.Seeds), "Seeds"},
      {34, FieldOffset(p, p.TeamA), "TeamA"},
      {66, FieldOffset(p, p.TeamB), "TeamB"},
      {98, FieldOffset(p, p.Reserved98), "Reserved98"},
      {130, FieldOffset(p, p.TeamBWins), "TeamBWins"},
      {146, FieldOffset(p, p.TeamAWins), "TeamAWins"},
      {162, FieldOffset(p, p.Reserved162), "Reserved162"},
      {163, FieldOffset(p, p.WinsNeeded), "WinsNeeded"},
      {169, FieldOffset(p, p.LastGameGoals), "LastGameGoals"},
      {201, FieldOffset(p, p.Reserved201), "Reserved201"},
      {204, FieldOffset(p, p.NextGameMonth), "NextGameMonth"},
      {220, FieldOffset(p, p.NextGameDay), "NextGameDay"},
      {236, FieldOffset(p, p.GameBoxFile), "GameBoxFile"},
      {2796, FieldOffset(p, p.GameResultText), "GameResultText"},
      {9196, FieldOffset(p, p.LastGameMonth), "LastGameMonth"},
      {9212, FieldOffset(p, p.LastGameDay), "LastGameDay"},
      {9228, FieldOffset(p, p.GameMonth), "GameMonth"},
      {9356, FieldOffset(p, p.GameDay), "GameDay"},
      {9484, FieldOffset(p, p.ReseedRounds), "ReseedRounds"},
      {9485, FieldOffset(p, p.ReseedMarker), "ReseedMarker"},
      {9486, FieldOffset(p, p.Reserved9486), "Reserved9486"},
      {9487, FieldOffset(p, p.HomeIceMarker), "HomeIceMarker"},
      {9488, FieldOffset(p, p.HomeIceSwapped), "HomeIceSwapped"},
      {9504, FieldOffset(p, p.BracketMarker), "BracketMarker"},
      {9505, FieldOffset(p, p.TeamsPerBracket), "TeamsPerBracket"},
      // (series, game): element s + 16 g.
      {9228 + 3 + 16 * 5, FieldOffset(p, p.GameMonth(3, 5)), "GameMonth(3,5)"},
      {236 + 20 * (15 + 16 * 7), FieldOffset(p, p.GameBoxFile(15, 7)), "GameBoxFile(15,7)"},
      {169 + 16 + 2, FieldOffset(p, p.LastGameGoals(2, 2)), "LastGameGoals(2,2)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;

  std::mt19937 gen(3);
  std::vector<Byte> img(9506);
  for (auto& b : img) b = static_cast<Byte>(gen() & 0xFF);
  Unpack(p, img);
  EXPECT_EQ(Pack(p), img);
}

TEST(PlayoffRecordLayout, SeriesLinks) {
  struct Case {
    int series, round, next, sibling;
  } cases[] = {{1, 1, 9, 10},  {2, 1, 9, 10},  {3, 1, 10, 9},   {4, 1, 10, 9},   {5, 1, 11, 12},  {7, 1, 12, 11},
               {8, 1, 12, 11}, {9, 2, 13, 13}, {12, 2, 14, 14}, {13, 3, 15, 15}, {14, 3, 15, 15}, {15, 4, 0, 0}};
  for (auto c : cases) {
    EXPECT_EQ(RoundOfSeries(c.series), c.round) << c.series;
    EXPECT_EQ(NextSeriesOf(c.series), c.next) << c.series;
    EXPECT_EQ(SiblingOfNextSeries(c.series), c.sibling) << c.series;
  }
  EXPECT_THROW(RoundOfSeries(16), std::out_of_range);
}

TEST_F(PlayoffFileTest, BlankBracketLoadsTheDefaults) {
  for (bool zeroFilled : {false, true}) {
    if (zeroFilled) WriteFileBytes(BracketPath(), std::vector<Byte>(PlayoffRecordLength, 0));
    Program().PlayoffRound = 0;
    LoadPlayoffs();
    const PlayoffRecord& p = Loaded();
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(p.WinsNeeded[r], 4) << r;
    EXPECT_EQ(p.WinsNeeded[0], 0);
    EXPECT_EQ(p.ReseedMarker, 111);
    EXPECT_EQ(p.HomeIceMarker, 22);
    EXPECT_EQ(p.BracketMarker, 199);
    // No game is set up: the visitors' team 0 has season year 0.
    EXPECT_EQ(p.ReseedRounds, 1);
    EXPECT_EQ(p.TeamsPerBracket, 1);
    EXPECT_EQ(Program().PlayoffRound, 4);
    EXPECT_EQ(std::filesystem::file_size(BracketPath()), zeroFilled ? PlayoffRecordLength : 0u);
  }
}

TEST_F(PlayoffFileTest, BracketDefaultsFollowTheVisitorsSeason) {
  // The season year of the game's visitors (GameTeam 1) decides, below 2013
  // the older defaults; the league's other teams play 2018.
  struct Case {
    int gameTeam, year;
    Byte value;
  } cases[] = {{5, 2012, 1}, {5, 2013, 0}, {9, 2000, 1}, {0, 2018, 1}};
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << c.gameTeam << " " << c.year);
    if (c.gameTeam > 0) Teams().LeagueTeams[c.gameTeam].SeasonYear = static_cast<Integer>(c.year);
    Program().GameTeam[1] = c.gameTeam;
    Program().GameTeam[2] = 1;  // the home team does not count
    std::filesystem::remove(BracketPath());
    LoadPlayoffs();
    EXPECT_EQ(Loaded().TeamsPerBracket, c.value);
    EXPECT_EQ(Loaded().ReseedRounds, c.value);
  }
}

TEST_F(PlayoffFileTest, StoredFieldsAreRepaired) {
  PlayoffRecord p = Seeded(0);
  p.WinsNeeded[1] = 0;
  p.WinsNeeded[2] = 2;
  p.WinsNeeded[3] = 9;  // more than eight games could decide
  p.WinsNeeded[4] = 4;  // best of seven: the most a series of eight games holds
  p.WinsNeeded[5] = 5;
  p.HomeIceSwapped[14] = 1;
  p.HomeIceMarker = 0;  // the old layout: home ice of the late rounds unset
  p.HomeIceSwapped[3] = 1;
  p.Seeds[2] = 289;
  Series(p, 5, -4, 7);
  Series(p, 6, 6, 30000);
  Store(p);
  LoadPlayoffs();
  const PlayoffRecord& q = Loaded();
  EXPECT_EQ(q.WinsNeeded[1], 4);
  EXPECT_EQ(q.WinsNeeded[2], 2);
  EXPECT_EQ(q.WinsNeeded[3], 4);
  EXPECT_EQ(q.WinsNeeded[4], 4);
  EXPECT_EQ(q.WinsNeeded[5], 4);
  EXPECT_EQ(q.HomeIceSwapped[14], 0);
  EXPECT_EQ(q.HomeIceSwapped[3], 1);
  EXPECT_EQ(q.Seeds[2], 0);
  EXPECT_EQ(q.TeamA[5], 0);
  EXPECT_EQ(q.TeamB[5], 7);
  EXPECT_EQ(q.TeamB[6], 0);
  EXPECT_EQ(q.ReseedRounds, 0);  // markers set: kept
}

TEST_F(PlayoffFileTest, WinnersMoveOnOnce) {
  PlayoffRecord p = Seeded(0);
  p.WinsNeeded[1] = 4;
  p.WinsNeeded[2] = 2;
  Series(p, 1, 1, 16, 4, 2);  // TeamA won
  Series(p, 2, 8, 9, 1, 4);   // TeamB won
  Series(p, 3, 4, 13, 3, 3);  // undecided
  Series(p, 15, 2, 3, 4, 4);  // both at 4: TeamA counts
  Store(p);
  for (int load = 1; load <= 2; ++load) {
    LoadPlayoffs();
    const PlayoffRecord& q = Loaded();
    EXPECT_EQ(q.TeamA[9], 1) << load;
    EXPECT_EQ(q.TeamB[9], 9) << load;
    EXPECT_EQ(q.TeamA[10], 0) << load;
    EXPECT_EQ(q.TeamA[0], 2) << load;
    EXPECT_EQ(q.TeamB[0], 0) << load;
    Playoffs().Bracket.TeamAWins[9] = 2;  // series 9 won after the first load
    SavePlayoffs();
  }
  EXPECT_EQ(Loaded().TeamA[13], 1);
  EXPECT_EQ(Loaded().TeamB[13], 0);
}

TEST_F(PlayoffFileTest, ReseedingBetweenRounds) {
  // First round of one half: 1 v 8, 2 v 7 feed series 9; 3 v 6, 4 v 5 feed 10.
  PlayoffRecord p = Seeded(1);
  Series(p, 1, 1, 8, 4, 0);
  Series(p, 2, 2, 7, 4, 1);
  Series(p, 3, 3, 6, 4, 2);
  Series(p, 4, 4, 5, 4, 3);
  // Not started, worse seed first: put in order unless home ice was swapped.
  Series(p, 5, 11, 9);      // ranks 3 and 1
  Series(p, 6, 12, 10, 1);  // a game won: stays
  Series(p, 7, 15, 14);     // swapped home ice: stays
  p.HomeIceSwapped[7] = 1;
  Store(p);
  LoadPlayoffs();  // winners move on
  SavePlayoffs();
  LoadPlayoffs();  // the second round is re-paired
  const PlayoffRecord& q = Loaded();
  EXPECT_EQ(q.TeamA[9], 1);
  EXPECT_EQ(q.TeamB[9], 4);
  EXPECT_EQ(q.TeamA[10], 2);
  EXPECT_EQ(q.TeamB[10], 3);
  EXPECT_EQ(q.TeamA[5], 9);
  EXPECT_EQ(q.TeamB[5], 11);
  EXPECT_EQ(q.TeamA[6], 12);
  EXPECT_EQ(q.TeamA[7], 15);

  // Without re-seeding nothing is re-ordered, winners still move on.
  PlayoffRecord r = Seeded(0);
  Series(r, 1, 1, 8, 4, 0);
  Series(r, 2, 2, 7, 4, 1);
  Series(r, 3, 3, 6, 4, 2);
  Series(r, 4, 4, 5, 4, 3);
  Series(r, 5, 11, 9);
  Store(r);
  LoadPlayoffs();
  SavePlayoffs();
  LoadPlayoffs();
  EXPECT_EQ(Loaded().TeamA[9], 1);
  EXPECT_EQ(Loaded().TeamB[9], 2);
  EXPECT_EQ(Loaded().TeamA[10], 3);
  EXPECT_EQ(Loaded().TeamB[10], 4);
  EXPECT_EQ(Loaded().TeamA[5], 11);
}

TEST_F(PlayoffFileTest, SecondHalfSeedsRankFromOne) {
  // Seed 12 ranks as 4: better than seed 5 of the other half.
  PlayoffRecord p = Seeded(1);
  Series(p, 13, 5, 12);
  // The second half's second round is re-paired the same way: 9 v 12, 10 v 11.
  Series(p, 11, 12, 9);
  Series(p, 12, 10, 11);
  Store(p);
  LoadPlayoffs();
  EXPECT_EQ(Loaded().TeamA[13], 12);
  EXPECT_EQ(Loaded().TeamB[13], 5);
  EXPECT_EQ(Loaded().TeamA[11], 9);
  EXPECT_EQ(Loaded().TeamB[11], 12);
  EXPECT_EQ(Loaded().TeamA[12], 10);
  EXPECT_EQ(Loaded().TeamB[12], 11);
}

TEST_F(PlayoffFileTest, SavedBracketReadsBackTheSameBytes) {
  LoadPlayoffs();
  PlayoffRecord& p = Playoffs().Bracket;
  p.GameResultText(4, 6) = "Quarry Bay 3 Anyville 2";
  p.GameMonth(4, 6) = 9;
  SavePlayoffs();
  auto bytes = ReadFileBytes(BracketPath());
  EXPECT_EQ(bytes, Pack(p));
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "QVPLAYOFF.tmp~"));
  PlayoffRecord before = p;
  ResetPlayoffState();
  LoadPlayoffs();
  EXPECT_EQ(Pack(Loaded()), Pack(before));
}

// Round 3 with re-seeding on: home ice to the better seed rank while no game
// is won, the user's swap notwithstanding; a team out of use ranks 999.
TEST_F(PlayoffFileTest, RoundThreeHomeIceGoesToTheBetterRank) {
  struct Case {
    const char* name;
    int home, road;  // teams = seed positions; 9 ranks 1, 3 ranks 3
    int outOfUse;    // a team whose record is no longer in use
    bool swapped;
    int wins;
    int wantHome;
  } cases[] = {
      {"the better rank takes home ice", 3, 9, 0, false, 0, 9},
      {"a swap lasts until the next load", 3, 9, 0, true, 0, 9},
      {"the better rank already at home", 9, 3, 0, false, 0, 9},
      {"an opponent out of use ranks 999", 3, 9, 9, false, 0, 3},
      {"home ice out of use", 9, 3, 9, false, 0, 3},
      {"a game won: stays", 3, 9, 0, false, 1, 3},
  };
  for (const Case& c : cases) {
    for (int s : {13, 14}) {
      PlayoffRecord p = Seeded(1);
      Series(p, s, c.home, c.road, c.wins);
      p.HomeIceSwapped[s] = c.swapped ? 1 : 0;
      if (c.outOfUse) Teams().LeagueTeams[c.outOfUse].InUse = 0;
      Store(p);
      LoadPlayoffs();
      EXPECT_EQ(Loaded().TeamA[s], c.wantHome) << c.name << " series " << s;
      EXPECT_EQ(Loaded().TeamB[s], c.wantHome == c.home ? c.road : c.home) << c.name << " series " << s;
      if (c.outOfUse) Teams().LeagueTeams[c.outOfUse].InUse = 1;
    }
  }
  // Re-seeding off: the order stays.
  PlayoffRecord p = Seeded(0);
  Series(p, 13, 3, 9);
  Store(p);
  LoadPlayoffs();
  EXPECT_EQ(Loaded().TeamA[13], 3);
}
