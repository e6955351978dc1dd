// The daily tab's game dates, opening date, season commands and the grid's
// scratch on a full list, over a schedule and a team slot set up by hand.
#include "teams/strategy/daily_tab.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "league/playoff_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "support/fixture.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;

namespace {

constexpr int kTeam = 3, kOther = 5, kSide = 1;

class DailyTabTest : public testing_support::ProgramTest {
 protected:
  // A game of the team on a calendar date.
  void AddGame(int month, int day, char status = GameStatus::Unplayed, int home = kOther) {
    ScheduleState& s = ScheduleTables();
    GameRecord& g = s.Schedule[++s.ScheduleCount];
    g.Month = static_cast<Byte>(month);
    g.Day = static_cast<Byte>(day);
    g.Team[1] = kTeam;
    g.Team[2] = static_cast<Integer>(home);
    g.Status = std::string(1, status);
  }
  // `games` games from October 1 on, one every second day.
  void AddSeason(int games) {
    int month = 10, day = 1;
    for (int i = 0; i < games; ++i) {
      AddGame(month, day);
      day += 2;
      if (day > 28) {
        day -= 28;
        month = month == 12 ? 1 : month + 1;
      }
    }
  }
  PlayerRecord& Player(int slot, int team = kTeam) {
    PlayerRecord& p = SlotPlayer(kSide, slot);
    p.TeamCode = static_cast<Integer>(team);
    return p;
  }
  static int Keys(const PlayerRecord& p) {
    return static_cast<int>(
        std::count_if(p.UnavailableDates.begin(), p.UnavailableDates.end(), [](Integer k) { return k != 0; }));
  }
};

}  // namespace

TEST_F(DailyTabTest, OpeningDate) {
  // Unplayed games on 5 January (record 1) and 10 October (record 2): October comes first.
  AddGame(1, 5);
  AddGame(10, 10);
  EXPECT_EQ(DailyTabOpeningDate(kTeam), (SeasonDay{2, 10}));
  // Only played and deleted games: 1 June.
  ResetScheduleState();
  AddGame(10, 10, GameStatus::Played);
  AddGame(11, 2, GameStatus::Deleted);
  EXPECT_EQ(DailyTabOpeningDate(kTeam), (SeasonDay{10, 1}));
  // Playoffs: the team in no series opens on 1 April, in series 3 on its next game.
  Rules().LeagueState = 1;
  EXPECT_EQ(DailyTabOpeningDate(kTeam), (SeasonDay{8, 1}));
  PlayoffRecord& b = Playoffs().Bracket;
  b.TeamA[3] = kTeam;
  b.NextGameMonth[3] = 4;
  b.NextGameDay[3] = 18;
  b.TeamB[9] = kTeam;
  b.NextGameMonth[9] = 5;
  b.NextGameDay[9] = 2;
  EXPECT_EQ(DailyTabOpeningDate(kTeam), (SeasonDay{8, 18}));
}

TEST_F(DailyTabTest, DeletedGamesInTheSchedule) {
  AddGame(10, 5);
  AddGame(10, 7, GameStatus::Deleted, 9);
  AddGame(10, 9, GameStatus::Played);
  // Unplayed, deleted and played records all give a key, in schedule order.
  EXPECT_EQ(TeamGameKeys(kTeam), (std::vector<Integer>{205, 207, 209}));
  // The date's heading names the deleted game's opponent too.
  EXPECT_EQ(OpponentOn(kTeam, 2, 7), 9);
  EXPECT_EQ(OpponentOn(kTeam, 2, 5), kOther);
  EXPECT_EQ(OpponentOn(kTeam, 2, 6), 0);
  // "Tot Active" counts every record of the team, the deleted one too.
  PlayerRecord& p = Player(1);
  EXPECT_EQ(TotActiveGames(kTeam, p, 2, 5), 3);
  p.UnavailableDates[1] = 205;
  EXPECT_EQ(TotActiveGames(kTeam, p, 2, 5), 2);  // scratched on a game date
  EXPECT_EQ(TotActiveGames(kTeam, p, 2, 6), 3);  // no game that day
  p.UnavailableDates[1] = 207;
  EXPECT_EQ(TotActiveGames(kTeam, p, 2, 7), 2);  // scratched on the deleted game's date
  // The season scratch and the inactivate list write the played and the
  // deleted game's dates too.
  p.UnavailableDates[1] = 0;
  EXPECT_EQ(ScratchAllSeason(kSide, kTeam), 0);
  EXPECT_EQ(Keys(p), 3);
  for (Integer key : {205, 207, 209}) EXPECT_TRUE(IsScratchedOn(p.UnavailableDates, key)) << key;
  PlayerRecord& q = Player(2);
  EXPECT_EQ(InactivateForSeason(q, kTeam), 0);
  EXPECT_TRUE(IsScratchedOn(q.UnavailableDates, 207));
}

TEST_F(DailyTabTest, SeasonScratchAndInactivationKeyCounts) {
  AddSeason(82);
  PlayerRecord& a = Player(1);
  PlayerRecord& b = Player(2);
  PlayerRecord& freeAgent = Player(3, 999);
  EXPECT_EQ(ScratchAllSeason(kSide, kTeam), 0);
  EXPECT_EQ(Keys(a), 82);
  EXPECT_EQ(Keys(b), 82);
  EXPECT_EQ(a.UnavailableDates[83], 0);
  EXPECT_EQ(Keys(freeAgent), 0);  // only the team's players
  DressAllSeason(kSide, kTeam);
  EXPECT_EQ(Keys(a), 0);

  // 30 keys on days without a game, then the season: 100 keys, 12 dates reported lost.
  for (int j = 1; j <= 30; ++j) b.UnavailableDates[j] = static_cast<Integer>(1000 + j);
  b.InactiveFlag = 0;
  EXPECT_EQ(InactivateForSeason(b, kTeam), 12);
  EXPECT_EQ(Keys(b), 100);
  EXPECT_EQ(b.InactiveFlag, 1);
  // An empty table takes the 82 dates; inactivating again fills the other
  // 18 entries with the first 18 dates once more and drops the rest.
  DressAllSeason(kSide, kTeam);
  EXPECT_EQ(InactivateForSeason(b, kTeam), 0);
  EXPECT_EQ(Keys(b), 82);
  const ScratchDateList first = b.UnavailableDates;
  EXPECT_EQ(InactivateForSeason(b, kTeam), 64);
  EXPECT_EQ(Keys(b), 100);
  for (int j = 1; j <= 18; ++j) EXPECT_EQ(b.UnavailableDates[82 + j], first[j]) << j;
  EXPECT_EQ(b.UnavailableDates[100], first[18]);
  EXPECT_NE(b.UnavailableDates[100], first[19]);
  ActivateForSeason(b);
  EXPECT_EQ(Keys(b), 0);
  EXPECT_EQ(b.InactiveFlag, 0);

  // A team with 110 games: the first 100 are kept and the loss is told.
  ResetScheduleState();
  AddSeason(110);
  EXPECT_EQ(ScratchAllSeason(kSide, kTeam), 2);
  EXPECT_EQ(Keys(a), 100);
  // A team without games: inactivation changes nothing.
  ResetScheduleState();
  PlayerRecord& c = Player(4);
  EXPECT_EQ(InactivateForSeason(c, kTeam), 0);
  EXPECT_EQ(c.InactiveFlag, 0);
}

TEST_F(DailyTabTest, BulkDateCommandsTouchOnlyTheTeam) {
  PlayerRecord& a = Player(1);
  PlayerRecord& former = Player(2, kTeam + 1000);
  EXPECT_EQ(ScratchAllOn(kSide, kTeam, 205), 0);
  EXPECT_EQ(ScratchAllOn(kSide, kTeam, 205), 0);
  EXPECT_EQ(Keys(a), 2);  // a key he holds takes a second entry
  EXPECT_EQ(Keys(former), 0);
  DressAllOn(kSide, kTeam, 205);
  EXPECT_EQ(Keys(a), 0);
}

TEST_F(DailyTabTest, ScratchOnAFullList) {
  AddSeason(100);
  const std::vector<Integer> games = TeamGameKeys(kTeam);
  ASSERT_EQ(games.size(), 100u);
  ScratchDateList dates;
  // A repeated key is freed first; the first copy stays.
  for (int j = 1; j <= 100; ++j) dates[j] = games[static_cast<std::size_t>(j - 1)];
  dates[50] = dates[10];
  EXPECT_TRUE(ScratchForDate(dates, 1231, kTeam));
  EXPECT_EQ(dates[50], 1231);
  EXPECT_EQ(dates[10], games[9]);
  // Without repeats, every date without a game takes the key (the list then
  // holds it several times); the game dates stay.
  for (Integer k : {Integer{1101}, Integer{1102}, Integer{1230}})
    ASSERT_EQ(std::count(games.begin(), games.end(), k), 0);
  dates[20] = 1101;
  dates[30] = 1102;
  // 1231 of entry 50 has no game either.
  EXPECT_TRUE(ScratchForDate(dates, 1230, kTeam));
  EXPECT_EQ(dates[20], 1230);
  EXPECT_EQ(dates[30], 1230);
  EXPECT_EQ(dates[50], 1230);
  EXPECT_EQ(dates[40], games[39]);
  EXPECT_EQ(std::count(dates.begin(), dates.end(), Integer{1230}), 3);
  // The next full click frees the later copies and the key takes the lowest.
  EXPECT_TRUE(ScratchForDate(dates, 1228, kTeam));
  EXPECT_EQ(dates[20], 1230);
  EXPECT_EQ(dates[30], 1228);
  EXPECT_EQ(dates[50], 0);
  // A deleted game's date is still a date of the team: it stays.
  for (int j = 1; j <= 100; ++j) dates[j] = games[static_cast<std::size_t>(j - 1)];
  AddGame(7, 15, GameStatus::Deleted);
  dates[60] = 1115;
  dates[70] = 1101;
  EXPECT_TRUE(ScratchForDate(dates, 1229, kTeam));
  EXPECT_EQ(dates[60], 1115);
  EXPECT_EQ(dates[70], 1229);
  // Every entry a game date: the player stays dressed.
  for (int j = 1; j <= 100; ++j) dates[j] = games[static_cast<std::size_t>(j - 1)];
  EXPECT_FALSE(ScratchForDate(dates, 1229, kTeam));
  EXPECT_EQ(std::count(dates.begin(), dates.end(), Integer{1229}), 0);
}

TEST_F(DailyTabTest, AvailabilityCountsAndOrder) {
  Rules().UseTransactionDates = 1;
  PlayerRecord& g = Player(1);
  g.PositionFlags[5] = 1;
  PlayerRecord& d = Player(2);
  d.PositionFlags[4] = 1;
  d.PositionFlags[1] = 1;
  PlayerRecord& lw = Player(3);
  lw.PositionFlags[1] = 1;
  lw.SeasonStats[StatSetReal].GamesPlayed = 150;
  PlayerRecord& c = Player(4);
  c.PositionFlags[2] = 1;
  c.SeasonStats[StatSetReal].GamesPlayed = 20;
  Player(5, 999).PositionFlags[5] = 1;  // another team's goalie
  for (int s = 1; s <= 4; ++s) {
    PlayerRecord& p = SlotPlayer(kSide, s);
    p.StartMonth = 1;
    p.StartDay = 1;
    p.EndMonth = 12;
    p.EndDay = 31;
  }
  // An inactive period from month 3 day 10 to day 20.
  c.InactiveStartMonth[1] = 3;
  c.InactiveStartDay[1] = 10;
  c.InactiveStopMonth[1] = 3;
  c.InactiveStopDay[1] = 20;
  EXPECT_FALSE(AvailableOnDate(c, true, 3, 10));
  EXPECT_FALSE(AvailableOnDate(c, true, 3, 20));
  EXPECT_TRUE(AvailableOnDate(c, true, 3, 21));
  EXPECT_TRUE(AvailableOnDate(c, false, 3, 15));
  // A window within one month: out before its start day and after its end day.
  PlayerRecord w = c;
  w.StartMonth = w.EndMonth = 4;
  w.StartDay = 5;
  w.EndDay = 25;
  struct Day {
    int month, day;
    bool available;
  };
  for (Day x : {Day{4, 4, false}, Day{4, 5, true}, Day{4, 25, true}, Day{4, 26, false}, Day{3, 30, false},
                Day{5, 1, false}})
    EXPECT_EQ(AvailableOnDate(w, true, x.month, x.day), x.available) << x.month << "/" << x.day;
  // A period with a 0 byte, or stopping before it starts, is ignored.
  PlayerRecord z = c;
  z.InactiveStopDay[1] = 0;
  EXPECT_TRUE(AvailableOnDate(z, true, 3, 15));
  z.InactiveStopDay[1] = 5;
  EXPECT_TRUE(AvailableOnDate(z, true, 3, 15));
  EXPECT_TRUE(AvailableOnDate(z, true, 3, 5));

  EXPECT_EQ(CountDressedOn(kSide, kTeam, 3, 15), (DressedCounts{3, 1, 2, 2, 1}));
  EXPECT_EQ(CountDressedOn(kSide, kTeam, 3, 21), (DressedCounts{4, 1, 3, 3, 1}));
  // Goalie, defenceman, then the left wing with 150 games (250) before the centre with 20 (220).
  EXPECT_EQ(DailyDisplayOrder(kSide, kTeam), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(DailyPositionText(d), "LW D");
  PlayerRecord& f = Player(6);
  f.PositionFlags[1] = f.PositionFlags[2] = f.PositionFlags[3] = 1;
  EXPECT_EQ(DailyPositionText(f), "F");
}

TEST_F(DailyTabTest, DisplayOrderAddsEachFlagsBandToTheGames) {
  // Keys one apart across the bands: games + 100 (LW), 200 (C), 300 (RW),
  // 1000 (D), 2000 (G). Slots are given against the expected order, so only
  // the sort puts them right, and a band's value one off swaps a pair.
  struct Row {
    int flag, games;
  };
  const Row rows[] = {{1, 150}, {2, 51},    // 250 < 251
                      {2, 60},  {1, 161},   // 260 < 261
                      {2, 139}, {3, 40},    // 339 < 340
                      {3, 41},  {2, 142},   // 341 < 342
                      {4, 0},   {1, 255},   // 1000, 355
                      {5, 0},   {4, 255}};  // 2000, 1255
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
    PlayerRecord& p = Player(i + 1);
    p.PositionFlags[rows[i].flag] = 1;
    p.SeasonStats[StatSetReal].GamesPlayed = static_cast<Byte>(rows[i].games);
  }
  EXPECT_EQ(DailyDisplayOrder(kSide, kTeam), (std::vector<int>{11, 12, 9, 10, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(DailyTabTest, LineSetMismatchLists) {
  PlayerRecord& inSet = Player(1);
  inSet.LineSetDefensePositions(2, 7) = 1;  // line set 2 through the defence table only
  inSet.UnavailableDates[1] = 205;
  PlayerRecord& goalie = Player(2);
  goalie.PositionFlags[5] = 1;
  goalie.LineSetForwardPositions(2, 1) = 1;
  goalie.UnavailableDates[1] = 205;
  PlayerRecord& outside = Player(3);
  outside.PositionFlags[4] = 1;
  Player(4, 999);  // not the team's
  EXPECT_EQ(ScratchedInLineSet(kSide, kTeam, 2, 205), (std::vector<int>{1}));
  EXPECT_EQ(DressedNotInLineSet(kSide, kTeam, 2, 205), (std::vector<int>{3}));
  EXPECT_TRUE(DressedNotInLineSet(kSide, kTeam, 0, 205).empty());
  EXPECT_TRUE(ScratchedInLineSet(kSide, kTeam, 3, 205).empty());
}
