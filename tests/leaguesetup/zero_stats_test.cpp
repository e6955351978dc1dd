/*
 * Checks the clearing routines for player, team and season statistics at two levels. Field-level
 * tests fill records with known values, clear them and compare field by field, while the season
 * tests play games in a demo league folder, run the batch routines and read the files back. The
 * last two tests use raw record images to pin down exactly which disk bytes a clearing may change.
 * Several tests write to process-wide tables (Teams, ScheduleTables, Program, teams::Slots), so
 * each one sets the values it relies on first.
 */
#include "leaguesetup/zero_stats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/season_runner/season_runner.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "leaguesetup_fixture.h"
#include "season/schedule/schedule_order.h"
#include "teams/team_slots.h"

using namespace league;
using namespace leaguesetup;
namespace fs = std::filesystem;

namespace {

// Each field that a test expects to be cleared gets a non-zero or non-blank value here, since a
// field that was already empty would pass without being touched.
PlayerRecord FilledPlayer() {
  PlayerRecord p;
  for (int s = 1; s <= 3; ++s) {
    p.SeasonStats(s).Goals = 10;
    p.HomeStats(s).Goals = 5;
    p.GameHighs(s).Goals = 3;
    p.Fights(s) = 2;
  }
  // These three arrays run from 2 to 3 and have no element for set 1, hence the separate loop.
  for (int s = 2; s <= 3; ++s) {
    p.ShotsByType(1, s) = 7;
    p.MajorPenalties(s) = 1;
    p.GreatGames(s) = 4;
  }
  p.PointsHigh(1) = 3;
  p.PointsHigh(2) = 4;
  p.Stars(1) = 2;
  p.PointStreak = 5;
  p.LoadCount = 9;
  p.SuspensionGames = 2;
  p.LastOpponent = "Somewhere";
  p.FirstName = "Kept";
  p.GoalieRating = 70;
  p.InjuryReturnMonth = 4;
  return p;
}

TEST(ZeroPlayer, EachSetClearsOnlyItsOwnFields) {
  struct Case {
    int set;
    int realGoals, replayGoals, gameGoals;  // SeasonStats after
    int realHome, replayHome, gameHome;     // HomeStats after
    int replayHighs, gameHighs;             // GameHighs after
    int replayShots, gameShots;             // ShotsByType(1, s) after
    int pointsHigh1, pointsHigh2, stars, streak;
  };
  // Each row holds the set number and then the values expected after clearing, starting from
  // season 10, home 5, highs 3 and shots 7. Row 2 expects season goals 10, 0, 10, home goals 5, 0,
  // 5, and both stars and streak at 0, because only set 2 resets those two. Row 3 leaves all three
  // home values at 5.
  const Case cases[] = {
      {1, 0, 10, 10, 0, 5, 5, 3, 3, 7, 7, 0, 4, 2, 5},
      {2, 10, 0, 10, 5, 0, 5, 0, 3, 0, 7, 3, 0, 0, 0},
      {3, 10, 10, 0, 5, 5, 5, 3, 0, 7, 0, 3, 4, 2, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    // A fresh record per case keeps the zeros of one set from hiding a missed or excess clear in
    // the next.
    PlayerRecord p = FilledPlayer();
    ZeroPlayer(p, c.set);
    EXPECT_EQ(p.SeasonStats(1).Goals, c.realGoals);
    EXPECT_EQ(p.SeasonStats(2).Goals, c.replayGoals);
    EXPECT_EQ(p.SeasonStats(3).Goals, c.gameGoals);
    EXPECT_EQ(p.HomeStats(1).Goals, c.realHome);
    EXPECT_EQ(p.HomeStats(2).Goals, c.replayHome);
    EXPECT_EQ(p.HomeStats(3).Goals, c.gameHome);  // never cleared
    EXPECT_EQ(p.GameHighs(2).Goals, c.replayHighs);
    EXPECT_EQ(p.GameHighs(3).Goals, c.gameHighs);
    EXPECT_EQ(p.ShotsByType(1, 2), c.replayShots);
    EXPECT_EQ(p.ShotsByType(1, 3), c.gameShots);
    EXPECT_EQ(p.Fights(c.set), 0);
    EXPECT_EQ(p.PointsHigh(1), c.pointsHigh1);
    EXPECT_EQ(p.PointsHigh(2), c.pointsHigh2);
    EXPECT_EQ(p.Stars(1), c.stars);
    EXPECT_EQ(p.PointStreak, c.streak);
    // Identity, ratings and injuries are never statistics.
    EXPECT_EQ(RTrim(p.FirstName.str()), "Kept");
    EXPECT_EQ(p.GoalieRating, 70);
    EXPECT_EQ(p.InjuryReturnMonth, 4);
  }
  PlayerRecord p = FilledPlayer();
  ZeroPlayer(p, 2);
  EXPECT_EQ(p.LoadCount, 0);
  EXPECT_EQ(p.SuspensionGames, 0);
  EXPECT_EQ(RTrim(p.LastOpponent.str()), "");
}

TEST(ZeroTeam, ClearsResultsAndKeepsTheTeam) {
  // 289 is the highest index accepted, as the throw for 290 below shows. The reference points into
  // the shared table, so it sees what ZeroTeam(289) changes there.
  TeamRecord& t = Teams().LeagueTeams(289);
  t.City = "Harbour";
  t.Wins = 30;
  t.OvertimeLosses = 4;
  t.HomeWins = 12;
  t.Streak = -3;
  t.RecentResults(0) = "X";
  t.RecentResults(4) = "W";
  t.RosterPlayers(1) = 17;
  t.RealWins = 40;
  t.TeamTotals(2).Goals = 200;
  t.TeamTotals(3).Goals = 2;
  t.GoalsFiveOnFour(2) = 30;
  t.PowerPlayGoalsTotal(3) = 1;
  t.SpareStatBlock.Goals = 9;
  t.SpareStatBlock.Assists = 9;
  ZeroTeam(289);
  EXPECT_EQ(t.Wins, 0);
  EXPECT_EQ(t.OvertimeLosses, 0);
  EXPECT_EQ(t.HomeWins, 0);
  EXPECT_EQ(t.Streak, 0);
  EXPECT_EQ(t.RecentResults(4).str(), " ");
  // Element 0 lies outside the results that are blanked, so its X has to survive while element 4
  // turns into a space.
  EXPECT_EQ(t.RecentResults(0).str(), "X");
  EXPECT_EQ(t.TeamTotals(2).Goals, 0);
  EXPECT_EQ(t.TeamTotals(3).Goals, 0);
  EXPECT_EQ(t.GoalsFiveOnFour(2), 0);
  EXPECT_EQ(t.PowerPlayGoalsTotal(3), 0);
  EXPECT_EQ(t.SpareStatBlock.Goals, 0);
  EXPECT_EQ(t.SpareStatBlock.Assists, 9);  // only games, goals and shots of that line
  EXPECT_EQ(RTrim(t.City.str()), "Harbour");
  EXPECT_EQ(t.RosterPlayers(1), 17);
  EXPECT_EQ(t.RealWins, 40);
  // Index 0 is accepted like any other slot; the range check rejects only what lies past the end
  // of the table.
  EXPECT_NO_THROW(ZeroTeam(0));
  EXPECT_THROW(ZeroTeam(290), std::out_of_range);
}

class ZeroStatsSeasonTest : public leaguesetup_test::DemoLeagueTest {};

// Plays the first games of the demo schedule, as the console does.
void PlayFirstGames(int games) {
  // A fixed seed makes the dice repeat, so the games give the same goals on each run.
  SeedRandom(7);
  app::EngineGameRunner runner;
  ProgramState& p = Program();
  for (int i = 1; i <= games; ++i) {
    std::string message;
    // A failed ASSERT leaves only this helper, not the calling test. The caller's check on
    // PlayedGamesCount is what stops the test when fewer games were played.
    ASSERT_TRUE(runner.PlayOnItsDate(i, message)) << message;
  }
  p.GameInProgress = "N";
}

// Sums from the players file rather than from memory, so the result shows what was really written.
// Records count from 1, so the loop includes Count itself.
long ReplayGoals() {
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  long goals = 0;
  for (long r = 1; r <= file.Count(PlayerCountConstant); ++r) goals += file.Get<PlayerRecord>(r).SeasonStats(2).Goals;
  return goals;
}

long RealGoals() {
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  long goals = 0;
  for (long r = 1; r <= file.Count(PlayerCountConstant); ++r) goals += file.Get<PlayerRecord>(r).SeasonStats(1).Goals;
  return goals;
}

TEST_F(ZeroStatsSeasonTest, EmptiesThePlayedSeasonAndNothingOutsideTheFolder) {
  PlayFirstGames(3);
  LoadScores();
  ASSERT_EQ(ScheduleTables().PlayedGamesCount, 3);
  const std::string box = RTrim(ScheduleTables().PlayedGames[1].BoxFile.str());
  ASSERT_TRUE(fs::exists(leagueDir / box)) << box;
  // Without goals on file beforehand, the later check for zero would prove nothing.
  ASSERT_GT(ReplayGoals(), 0);
  const long real = RealGoals();
  // A results record from elsewhere naming a file outside the folder.
  const fs::path victim = root / "victim.txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // clearing runs.
  std::ofstream(victim) << "keep";
  // This must follow LoadScores, which fills the table. The path climbs one level out of the
  // league folder, to the file created in root.
  ScheduleTables().PlayedGames[2].BoxFile = "../victim.txt";
  std::ofstream(leagueDir / "QvLeaders") << "leaders";

  std::vector<std::string> texts;
  zeroSTATS([&](const std::string& t) { texts.push_back(t); });

  EXPECT_TRUE(fs::exists(victim));
  EXPECT_FALSE(fs::exists(leagueDir / box));
  EXPECT_FALSE(fs::exists(leagueDir / ResultsFileName));
  EXPECT_FALSE(fs::exists(leagueDir / "QvTop40"));
  // These files must remain but with no content, unlike the results file and QvTop40, which must
  // be gone. QvLeaders was given text above, so its size of 0 shows that it was emptied.
  for (const char* name : {"QvLeaders", "QVTICKER", "QvHighlights.txt"}) {
    ASSERT_TRUE(fs::exists(leagueDir / name)) << name;
    EXPECT_EQ(fs::file_size(leagueDir / name), 0u) << name;
  }
  EXPECT_EQ(ReplayGoals(), 0);
  EXPECT_EQ(RealGoals(), real);
  // Loading the schedule again replaces the tables in memory, so the statuses checked below come
  // from the file.
  LoadSchedule(SafeScheduleFileName(Rules().ScheduleFileName));
  for (int g = 1; g <= ScheduleTables().ScheduleCount; ++g)
    ASSERT_EQ(ScheduleTables().Schedule[g].Status.str(), "U") << g;
  for (int t : built.TeamNumbers) {
    EXPECT_EQ(Teams().LeagueTeams(t).Wins + Teams().LeagueTeams(t).Losses, 0) << t;
    EXPECT_EQ(Teams().LeagueTeams(t).InUse, 1) << t;
  }
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Deleting Player Stats..");
  // The wording and spacing are matched exactly. Game 2 of 3 is still announced although its box
  // name was replaced by one outside the folder.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Deleting Box2 Of3..."), texts.end());
  EXPECT_EQ(texts.back(), "");
}

TEST_F(ZeroStatsSeasonTest, ActiveAndInjuryBatchesRewriteEveryPlayer) {
  {
    RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
    PlayerRecord p = file.Get<PlayerRecord>(1);
    p.InactiveFlag = PlayerInactive;
    p.InjuryReturnMonth = 5;
    p.InjuryReturnDay = 3;
    p.SuspensionGames = 2;
    file.Put(1, p);
  }
  SetAllActive();
  std::vector<std::string> texts;
  ResetInjuries([&](const std::string& t) { texts.push_back(t); });
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  const PlayerRecord p = file.Get<PlayerRecord>(1);
  EXPECT_EQ(p.InactiveFlag, PlayerActive);
  EXPECT_EQ(p.InjuryReturnMonth, 0);
  EXPECT_EQ(p.InjuryReturnDay, 0);
  // A suspension is not an injury: ResetInjuries clears the return date and leaves these games to
  // be served.
  EXPECT_EQ(p.SuspensionGames, 2);
  // Comparing the whole vector also demands that the text is sent once, not once per player.
  EXPECT_EQ(texts, std::vector<std::string>{"Injury Reset.."});
}

// A players file of 0 bytes has no record to walk: the batches leave it
// empty and add none.
TEST_F(ZeroStatsSeasonTest, AnEmptyPlayersFileStaysEmpty) {
  const fs::path players = LeagueFile(PlayersFileName);
  std::ofstream(players, std::ios::binary | std::ios::trunc).close();
  SetAllActive();
  ResetInjuries([](const std::string&) {});
  zeroSTATS([](const std::string&) {});
  ASSERT_TRUE(fs::exists(players));
  EXPECT_EQ(fs::file_size(players), 0u);
}

TEST(SetStartStop, WholeSeasonForFiftyPlayers) {
  // Both slots start at month 4, so slot 50 must change to 1 and slot 51, just past the limit,
  // must keep its 4.
  teams::Slots().GamePlayers(1, 50).StartMonth = 4;
  teams::Slots().GamePlayers(1, 51).StartMonth = 4;
  SetStartStop(1);
  const PlayerRecord& p = teams::Slots().GamePlayers(1, 50);
  EXPECT_EQ(p.StartMonth, 1);
  EXPECT_EQ(p.StartDay, 1);
  EXPECT_EQ(p.EndMonth, 12);
  EXPECT_EQ(p.EndDay, 31);
  EXPECT_EQ(teams::Slots().GamePlayers(1, 51).StartMonth, 4);
}

}  // namespace

namespace {

// Byte ranges of the 1500-byte images, at their disk offsets.
struct Range {
  long at, length;
};

void Add(std::vector<Range>& v, long at, long length) { v.push_back({at, length}); }

// What one clearing must change in an image whose every byte is 0xAB:
// the cleared ranges become zeros (blanks for the texts), the rest stays.
template <class R>
void ExpectOnlyCleared(R& rec, const std::vector<Range>& zeros, const std::vector<Range>& blanks,
                       const std::vector<Byte>& before) {
  // Packing the record again gives the bytes in disk order, so an index in the loop below is a
  // disk offset. Bytes outside the ranges must therefore also survive Unpack and Pack unchanged.
  const std::vector<Byte> after = Pack(rec);
  ASSERT_EQ(after.size(), before.size());
  std::vector<int> want(before.begin(), before.end());
  for (const Range& r : zeros)
    for (long i = r.at; i < r.at + r.length; ++i) want[static_cast<std::size_t>(i)] = 0;
  for (const Range& r : blanks)
    for (long i = r.at; i < r.at + r.length; ++i) want[static_cast<std::size_t>(i)] = ' ';
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(static_cast<int>(after[i]), want[i]) << "disk " << i;
}

}  // namespace

TEST(ZeroPlayer, ClearsExactlyTheBytesOfItsSet) {
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    std::vector<Range> zeros, blanks;
    // For set 1 this is -1, which is harmless because g is used only under s >= 2.
    const long g = s - 2;  // index into the (2 To 3) arrays
    Add(zeros, 146 + 58 * (s - 1), 58);
    Add(zeros, 781 + (s - 1), 1);
    Add(zeros, 668, 1);
    // Set 3 has no range here, so bytes 436 to 493 stay, matching the home values of set 3 that
    // are never cleared.
    if (s <= 2) {
      Add(zeros, 320 + 58 * (s - 1), 58);
      Add(zeros, 691 + (s - 1), 1);
    }
    if (s >= 2) {
      // Set 2 gives 552 to 609 and set 3 gives 610 to 667; bytes 494 to 551 are left alone by all
      // three sets.
      Add(zeros, 494 + 58 * (s - 1), 58);
      Add(zeros, 679 + 2 * g, 2);
      Add(zeros, 683 + g, 1);
      Add(zeros, 685 + g, 1);
      Add(zeros, 687 + g, 1);
      Add(zeros, 825 + 2 * g, 2);
      Add(zeros, 820 + 2 * g, 2);
      Add(zeros, 1358 + 12 * g, 12);
      Add(zeros, 1382 + 6 * g, 6);
      Add(zeros, 1396 + 2 * g, 2);
      Add(zeros, 1455 + 2 * g, 2);
      Add(zeros, 1476 + g, 1);
    }
    // Values kept once per player rather than once per set go with set 2 alone.
    if (s == 2) {
      Add(zeros, 804, 16);
      Add(zeros, 1486, 2);
      Add(zeros, 1488, 1);
      Add(zeros, 134, 1);
      Add(zeros, 1494, 1);
      Add(zeros, 61, 1);
      Add(zeros, 1427, 6);
      // The only text that is cleared becomes 15 spaces, not zeros, which is why LastOpponent
      // reads as empty after RTrim.
      Add(blanks, 1433, 15);
      Add(zeros, 1154, 1);
      Add(zeros, 689, 2);
      Add(zeros, 696, 2);
      Add(zeros, 669, 10);
    }
    // 0xAB is neither zero nor a space, so both kinds of clearing show up in every byte they
    // touch.
    const std::vector<Byte> image(PackedSize<PlayerRecord>(), 0xAB);
    PlayerRecord p;
    Unpack(p, image);
    ZeroPlayer(p, s);
    ExpectOnlyCleared(p, zeros, blanks, image);
  }
}

TEST(ZeroTeam, ClearsExactlyTheResultBytes) {
  std::vector<Range> zeros, blanks;
  for (long at : {496L, 498L, 500L, 502L, 1179L, 1077L, 1079L, 737L, 739L}) Add(zeros, at, 2);
  Add(zeros, 506, 4);
  Add(zeros, 1177, 2);
  Add(blanks, 1182, 10);  // last ten results; element 0 stays
  Add(zeros, 691, 40);
  Add(zeros, 1114, 62);  // penalty counts through the per-set words at 1172
  // Runs from 272 to 495 and ends right before the word at 496.
  Add(zeros, 272, 224);  // own and opponents' statistics, both sets
  Add(zeros, 742, 112);
  TeamRecord t;
  const long totals = FieldOffset(t, t.SpareStatBlock);
  ASSERT_EQ(totals, 510);
  // Only three fields of this block are listed, so the bytes between goals and shots, assists
  // among them, must keep 0xAB. The offsets are computed from the record and then compared with
  // fixed numbers, so a shift in the layout fails here instead of moving the expectation along
  // with it.
  Add(zeros, FieldOffset(t, t.SpareStatBlock.GamesPlayed), static_cast<long>(sizeof(t.SpareStatBlock.GamesPlayed)));
  Add(zeros, FieldOffset(t, t.SpareStatBlock.Goals), static_cast<long>(sizeof(t.SpareStatBlock.Goals)));
  ASSERT_EQ(FieldOffset(t, t.SpareStatBlock.GamesPlayed), 510);
  ASSERT_EQ(FieldOffset(t, t.SpareStatBlock.Goals), 512);
  ASSERT_EQ(FieldOffset(t, t.SpareStatBlock.ShotsOnGoal), 533);
  Add(zeros, 533, static_cast<long>(sizeof(t.SpareStatBlock.ShotsOnGoal)));
  const std::vector<Byte> image(PackedSize<TeamRecord>(), 0xAB);
  Unpack(t, image);
  // This overload works on the record passed in, so the shared team table plays no part.
  ZeroTeam(t);
  ExpectOnlyCleared(t, zeros, blanks, image);
}
