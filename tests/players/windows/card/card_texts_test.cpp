/*
 * Checks the strings the player card prints by filling in-memory records and comparing each
 * finished cell with literal text. Most tests set a few fields of a PlayerRecord, ask a row
 * function for its vector of cells, and pick cells by column index, so reordering columns breaks
 * them even when the figures are right. The statistics rows take a StatRowInput that names the
 * player, the statistics set and the state of a running game. The lines test writes to the shared
 * team slots and the search-engine test to the process environment, and both put back what later
 * tests rely on.
 */
#include "players/windows/card/card_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "league/labels.h"
#include "players/windows/card/player_dialogs.h"
#include "teams/team_slots.h"

using namespace league;
using namespace players;

namespace {

// A player with flag 2 alone set, which PositionText prints as Center. Flag 5 marks a goalie and
// would blank the on-ice metrics, so tests of skater figures start from here.
PlayerRecord Skater() {
  PlayerRecord p;
  p.PositionFlags[2] = 1;
  return p;
}

}  // namespace

TEST(CardTextsTest, DefenseSplitsIntoDefZoneAndForecheck) {
  struct Case {
    int d, b, t, h, s, p;
    const char *defZone, *forecheck;
  } cases[] = {
      {60, 8, 4, 5, 6, 3, "6.3", "5.3"},
      {70, 3, 9, 6, 7, 1, "6.4", "7.2"},
      {0, 9, 9, 9, 9, 3, "0.0", "0.0"},
  };
  // A Defense rating of 0 keeps both halves at 0.0 even with the other ratings at 9. The halves
  // need not average to the rating: 60 gives 6.3 and 5.3, so neither can be derived from the
  // other.
  for (const Case& c : cases) {
    PlayerRecord p = Skater();
    p.DefenseRating = static_cast<Byte>(c.d);
    p.ShotBlockingRating = static_cast<Byte>(c.b);
    p.TakeawayRating = static_cast<Byte>(c.t);
    p.HittingRating = static_cast<Byte>(c.h);
    p.SkatingRating = static_cast<Byte>(c.s);
    p.PenaltyKillRating = static_cast<Byte>(c.p);
    const auto rows = RatingRows(p, 0);
    EXPECT_EQ(rows[9].caption, "    Def-Zone");
    EXPECT_EQ(rows[9].value, c.defZone) << c.d;
    EXPECT_EQ(rows[10].value, c.forecheck) << c.d;
  }
  // Equal leans leave both at the Defense rating.
  const DefensiveRoles even = SplitDefense(55, 0, 0, 0, 0, 8);
  EXPECT_DOUBLE_EQ(even.defZone, 5.5);
  EXPECT_DOUBLE_EQ(even.forecheck, 5.5);
}

TEST(CardTextsTest, RatingTextsTenthsStarsAndDurability) {
  // Ratings are stored in tenths: 100 prints as 10.0, and anything above it, here 101, becomes
  // "10+". A penalty-kill rating of 2 gives two stars while 4 gives an empty cell. The second
  // argument of RatingRows stands before the durability in brackets, "5(7)", and 0 leaves the
  // durability alone.
  PlayerRecord p = Skater();
  p.OffenseRating = 101;
  p.DurabilityRating = 7;
  p.PenaltyKillRating = 2;
  auto rows = RatingRows(p, 5);
  EXPECT_EQ(rows[0].value, "10+");
  EXPECT_EQ(rows[14].value, "    **");
  EXPECT_EQ(rows[16].value, "");  // no goalie rating
  EXPECT_EQ(rows[19].value, "5(7)");
  p.OffenseRating = 100;
  p.GoalieRating = 75;
  p.PenaltyKillRating = 4;
  rows = RatingRows(p, 0);
  EXPECT_EQ(rows[0].value, "10.0");
  EXPECT_EQ(rows[14].value, "");
  EXPECT_EQ(rows[16].value, "7.5");
  EXPECT_EQ(rows[19].value, "7");
}

// Index 1 of the on-ice arrays counts for the player's side and index 2 against it: 2 goals on 30
// shots is 6.7%, and 16 on 241 leaves 93.4% saved.
TEST(CardTextsTest, OnIceMetricsAndPdoOfShownValues) {
  PlayerRecord p = Skater();
  p.SeasonStats[StatSetReplay].GamesPlayed = 10;
  p.OnIceGoals[1] = 2;
  p.OnIceShots[1] = 30;
  p.OnIceGoals[2] = 16;
  p.OnIceShots[2] = 241;
  TeamRecord team;
  team.TeamTotals[StatSetReplay].ShotsOnGoal = 1300;
  team.OpponentTotals[StatSetReplay].ShotsOnGoal = 1500;
  auto v = OnIceMetricValues(p, &team);
  EXPECT_EQ(v[0], "2");
  EXPECT_EQ(v[2], "6.7");
  EXPECT_EQ(v[3], "93.4");
  // The sum uses the two percentages as rounded for display: 6.7 + 93.4 = 100.1. Adding the
  // unrounded values, 6.667 + 93.361, would print 100.0.
  EXPECT_EQ(v[4], "100.1");
  EXPECT_EQ(v[5], "11.1");   // 30 of 271 attempts
  // The player's share is rounded before the subtraction, the team's is not: 1300 of 2800 is
  // 46.43. With the unrounded 11.07 the result would be -35.4.
  EXPECT_EQ(v[6], "-35.3");  // 11.1 - 46.43
  // A free agent: no team shares.
  v = OnIceMetricValues(p, nullptr);
  EXPECT_EQ(v[4], "100.1");
  EXPECT_EQ(v[5], "");
  // No attempts of his own: Corsi is empty and its Rel is minus the team's
  // share (1300 of 2800 attempts).
  PlayerRecord idle = Skater();
  // One game played with no shots either way makes the denominators zero. The percentages are then
  // blank rather than 0.0, while the relative columns still treat the missing share as 0.
  idle.SeasonStats[StatSetReplay].GamesPlayed = 1;
  v = OnIceMetricValues(idle, &team);
  EXPECT_EQ(v[2], "");
  EXPECT_EQ(v[5], "");
  EXPECT_EQ(v[6], "-46.4");
  EXPECT_EQ(v[7], "");
  EXPECT_EQ(v[8], "-46.4");
  // A team without any attempt: no Rel, even beside the player's own share.
  const TeamRecord none;
  v = OnIceMetricValues(p, &none);
  EXPECT_EQ(v[5], "11.1");
  EXPECT_EQ(v[6], "");
  EXPECT_EQ(v[8], "");
  // Even shares: 50.0, and a share equal to the team's: 0.0.
  PlayerRecord even = Skater();
  even.SeasonStats[StatSetReplay].GamesPlayed = 1;
  even.OnIceShots[1] = 40;
  even.OnIceShots[2] = 40;
  TeamRecord level;
  level.TeamTotals[StatSetReplay].ShotsOnGoal = 900;
  level.OpponentTotals[StatSetReplay].ShotsOnGoal = 900;
  v = OnIceMetricValues(even, &level);
  EXPECT_EQ(v[5], "50.0");
  EXPECT_EQ(v[6], "0.0");
  // Goalies show nothing.
  p.PositionFlags[5] = 1;
  for (const std::string& s : OnIceMetricValues(p, &team)) EXPECT_EQ(s, "");
}

// Time per point is seconds over points, 3600 / 7 = 514 s = 8:34, with seconds padded to two
// digits. The power-play share needs at least one goal and no fewer shots than goals, so 4 goals
// on 3 shots print bare. Goals against are per 3600 seconds, 2 in 1800 giving 4.00, and fall back
// to goals per game without ice time: 30 / 12 = 2.50. LogMinutes rounds to the nearest minute,
// with 30 seconds going up.
TEST(CardTextsTest, ProductionPowerPlayGoalieAndShotTypeTexts) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {TimePerPointText(3600, 7), "8:34"},
      {TimePerPointText(545, 1), "9:05"},
      {TimePerPointText(545, 0), "      n/a"},
      {PowerPlayGoalsText(5, 24), "5  20.8%"},
      {PowerPlayGoalsText(4, 3), "4"},
      {PowerPlayGoalsText(4, 4), "4  100.0%"},  // shots at the goals: the share shows
      {PowerPlayGoalsText(0, 5), "0"},
      {GoalsAgainstAverageText(2, 1800, 1), "4.00"},
      {GoalsAgainstAverageText(2, 3600, 1), "2.00"},
      {GoalsAgainstAverageText(30, 0, 12), "2.50"},
      {SavePercentText(912, 88), ".912"},
      {SavePercentText(0, 0), ".000"},
      {ShotTypeText(3, 25), "3-25    12.0  "},
      {ShotTypeText(0, 0), "0-0    0.0  "},
      {std::to_string(LogMinutes(29)), "0"},
      {std::to_string(LogMinutes(30)), "1"},
      {std::to_string(LogMinutes(89)), "1"},
      {std::to_string(LogMinutes(90)), "2"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CardTextsTest, StatisticsRowsOfTheSets) {
  PlayerRecord p = Skater();
  StatLine& replay = p.SeasonStats[StatSetReplay];
  replay.GamesPlayed = 10;
  replay.Goals = 4;
  replay.Assists = 3;
  replay.ShotsOnGoal = 20;
  replay.TimeOnIce = 3600;
  replay.PowerPlayGoals = 5;
  p.PowerPlayShots[StatSetReplay] = 24;
  p.ScoringChances = 8;
  StatRowInput in{&p, StatSetReplay};
  // From 3600 seconds, 10 games, 4 goals and 3 assists: 7 points, 4 of 20 shots = 20.0, 60
  // minutes, 6.0 a game and 8:34 per point.
  auto row = SkaterRow(in);
  EXPECT_EQ(row[0], "10");
  EXPECT_EQ(row[3], "7");
  EXPECT_EQ(row[7], "20.0");
  EXPECT_EQ(row[9], "60");
  EXPECT_EQ(row[10], "6.0");
  EXPECT_EQ(row[11], "8:34");
  EXPECT_EQ(SpecialTeamsRow(in)[1], "5  20.8%");
  EXPECT_EQ(SkaterRow2(in)[12], "8");
  // Goals over scoring chances: 4 of 8.
  EXPECT_EQ(SkaterRow2(in)[13], "50.0");
  // During a league game with ice time the game counts; Avg keeps the stored games.
  in.gameOn = true;
  in.liveSeconds = 300;
  row = SkaterRow(in);
  EXPECT_EQ(row[0], "11");
  // Dividing by the 11 games now shown would give 5.5, so the average must not reuse the displayed
  // count.
  EXPECT_EQ(row[10], "6.0");
  // The members after the set are the game-on flag, whether the game is a league game, and the
  // live seconds. The game row takes its ice time from those 300 seconds, giving 5 minutes, and
  // not from the stored line.
  StatRowInput game{&p, StatSetGame, true, true, 300};
  EXPECT_EQ(SkaterRow(game)[0], "1");
  EXPECT_EQ(SkaterRow(game)[9], "5");
  // Real row without games: empty; penalties show zeros.
  StatRowInput real{&p, StatSetReal};
  EXPECT_EQ(SkaterRow(real)[0], "");
  const auto pen = PenaltiesRow(real);
  EXPECT_EQ(pen[0], "0");
  EXPECT_EQ(pen[5], "");
  EXPECT_EQ(pen[6], "0");
  // A skater's goalie row is blanks.
  for (const std::string& s : GoalieRow(in, false)) EXPECT_EQ(s, " ");
}

TEST(CardTextsTest, PenaltyRowsAndTheGameRowsDuringAGame) {
  using Row = std::vector<std::string>;
  // Penalty cells run minors, majors, misconducts, two further counts, games suspended and fights,
  // at indexes 0 to 6. The suspension cell is blank in the real row because that count belongs to
  // the replay.
  PlayerRecord p = Skater();
  p.SeasonStats[StatSetReplay].GamesPlayed = 10;
  p.Misconducts[StatSetReplay] = 2;
  p.Fights[StatSetReplay] = 3;
  p.GamesSuspended = 4;
  p.MisconductsReal = 6;
  // Only misconducts and fights in the replay: an empty row; real misconducts
  // alone leave the real row at zeros.
  EXPECT_EQ(PenaltiesRow({&p, StatSetReplay}), Row(7));
  // The extra parentheses keep the commas of the braced list from being read as separate macro
  // arguments.
  EXPECT_EQ(PenaltiesRow({&p, StatSetReal}), (Row{"0", "0", "0", "0", "0", "", "0"}));
  p.MajorPenalties[StatSetReplay] = 1;
  // One major is enough to fill the replay row, and the misconducts and fights stored earlier then
  // appear with it.
  EXPECT_EQ(PenaltiesRow({&p, StatSetReplay}), (Row{"0", "1", "2", "0", "0", "4", "3"}));
  // Unlike in the replay row, fights alone are enough here: they bring out the 6 real misconducts
  // that were held back as 0 above.
  p.Fights[StatSetReal] = 5;
  EXPECT_EQ(PenaltiesRow({&p, StatSetReal}), (Row{"0", "0", "6", "0", "0", "", "5"}));
  // No replay games: empty outside a game, filled during one.
  p.SeasonStats[StatSetReplay].GamesPlayed = 0;
  EXPECT_EQ(PenaltiesRow({&p, StatSetReplay}), Row(7));
  EXPECT_EQ(PenaltiesRow({&p, StatSetReplay, true}), (Row{"0", "1", "2", "0", "0", "4", "3"}));
  // The game row: empty outside a game; during one filled with suspension 0,
  // even without ice time, while the second and special-teams rows stay empty.
  p.MinorPenalties[StatSetGame] = 1;
  p.Fights[StatSetGame] = 1;
  EXPECT_EQ(PenaltiesRow({&p, StatSetGame}), Row(7));
  EXPECT_EQ(PenaltiesRow({&p, StatSetGame, true, true, 0}), (Row{"1", "0", "0", "0", "0", "0", "1"}));
  EXPECT_EQ(SkaterRow2({&p, StatSetGame, true, true, 0}), Row(14));
  EXPECT_EQ(SpecialTeamsRow({&p, StatSetGame, true, true, 0}), Row(6));
  EXPECT_EQ(SkaterRow({&p, StatSetGame, true, true, 0}), Row(12));
  // A single second of live ice time fills the special-teams row that stayed empty at 0 seconds.
  EXPECT_EQ(SpecialTeamsRow({&p, StatSetGame, true, true, 1})[0], "0");
  // Real and replay rows without games are filled during a game; an
  // exhibition game leaves the replay games as stored.
  p.SeasonStats[StatSetReplay].GamesPlayed = 10;
  EXPECT_EQ(SkaterRow2({&p, StatSetReal, true, false, 0})[0], "0");
  EXPECT_EQ(SkaterRow2({&p, StatSetReal})[0], "");
  EXPECT_EQ(SkaterRow({&p, StatSetReplay, true, false, 300})[0], "10");
  EXPECT_EQ(SkaterRow({&p, StatSetReplay, true, true, 300})[0], "11");
  EXPECT_EQ(SkaterRow({&p, StatSetReplay, true, true, 0})[0], "10");
}

TEST(CardTextsTest, GoalieRowOfTheRealSet) {
  PlayerRecord g;
  g.PositionFlags[5] = 1;
  StatLine& real = g.SeasonStats[StatSetReal];
  real.GamesPlayed = 50;
  real.Ties = 5;
  real.Saves = 912;
  real.GoalsAgainst = 88;
  real.TimeOnIce = 50 * 3600;
  // The second argument says whether the league counts overtime losses. The save share is 912 of
  // 1000 shots.
  auto row = GoalieRow({&g, StatSetReal}, true);
  EXPECT_EQ(row[5], ".912");
  EXPECT_EQ(row[11], "5");  // ties in the OL cell of the real row
  EXPECT_EQ(row[6], "");
  EXPECT_EQ(row[1], " ");
}

TEST(CardTextsTest, GoalieRowsOfEachSetWithTheirOwnColumns) {
  PlayerRecord g;
  g.PositionFlags[5] = 1;
  // Games started, empty-net goals and great games get values so that a blank in the real row
  // proves the column is withheld there, not merely zero.
  g.GamesStarted = 7;
  g.GoalieEmptyNetGoals[StatSetReplay] = 2;
  g.GoalieEmptyNetGoals[StatSetGame] = 1;
  g.GreatGames[StatSetReplay] = 4;
  g.GreatGames[StatSetGame] = 3;
  for (int k : {StatSetReal, StatSetReplay, StatSetGame}) {
    StatLine& s = g.SeasonStats[k];
    s.GamesPlayed = 12;
    s.GoalsAgainst = 30;
    s.Ties = 5;
  }
  struct Case {
    int set, overtimeLosses;
    bool rule;
    std::size_t col;
    const char* text;
  } cases[] = {
      {StatSetReal, 0, true, 11, "5"},  // the league counts OL: ties stand in for none
      {StatSetReal, 2, true, 11, "2"},
      {StatSetReal, 0, false, 11, "0"},
      {StatSetReplay, 0, true, 11, "0"},  // the replay row shows its own count
      {StatSetReal, 0, true, 1, " "},     // games started only in the replay row
      {StatSetReplay, 0, true, 1, "7"},
      {StatSetReal, 0, true, 6, ""},
      {StatSetReplay, 0, true, 6, "2"},
      {StatSetGame, 0, true, 6, "1"},
      {StatSetReal, 0, true, 7, ""},
      {StatSetReplay, 0, true, 7, "4"},
      {StatSetGame, 0, true, 7, "3"},
      {StatSetReplay, 0, true, 3, "2.50"},  // no ice time: per game
      {StatSetReplay, 0, true, 5, ".000"},
      {StatSetReplay, 0, true, 14, "0.0"},  // no penalty shot faced
  };
  for (const Case& c : cases) {
    // The records are shared by the cases, so the count is written afresh for the set under test
    // each time; otherwise the 2 of one case would leak into the next.
    g.SeasonStats[c.set].OvertimeLosses = static_cast<Byte>(c.overtimeLosses);
    EXPECT_EQ(GoalieRow({&g, c.set, true}, c.rule)[c.col], c.text) << c.set << " col " << c.col;
  }
  g.SeasonStats[StatSetReplay].PenaltyShotsFaced = 4;
  g.SeasonStats[StatSetReplay].PenaltyShotGoalsAgainst = 1;
  // One goal on four penalty shots.
  EXPECT_EQ(GoalieRow({&g, StatSetReplay}, true)[14], "25.0");
  g.GamesStarted = 0;
  EXPECT_EQ(GoalieRow({&g, StatSetReplay}, true)[1], " ");
  // A set without games stays blank while another is filled.
  g.SeasonStats[StatSetReplay].GamesPlayed = 0;
  for (const std::string& t : GoalieRow({&g, StatSetReplay}, true)) EXPECT_EQ(t, " ");
  EXPECT_EQ(GoalieRow({&g, StatSetReal}, true)[0], "12");
  // Without scoring chances the chance columns stay empty in the replay row.
  PlayerRecord p = Skater();
  // Two goals but no chances: both chance cells stay blank, so no division by zero reaches the
  // card.
  p.SeasonStats[StatSetReplay].GamesPlayed = 3;
  p.SeasonStats[StatSetReplay].Goals = 2;
  const auto second = SkaterRow2({&p, StatSetReplay});
  EXPECT_EQ(second[0], "0");
  EXPECT_EQ(second[12], "");
  EXPECT_EQ(second[13], "");
}

TEST(CardTextsTest, GamesWithoutMisconductIsCappedInTheRecordAtTheReplayGames) {
  struct Case {
    int counter, replayGames, kept;
  } cases[] = {{40, 35, 35}, {36, 35, 35}, {35, 35, 35}, {34, 35, 34}, {5, 0, 0}};
  for (const Case& c : cases) {
    PlayerRecord g;
    g.GamesWithoutMisconduct = static_cast<league::Byte>(c.counter);
    g.SeasonStats[StatSetReplay].GamesPlayed = static_cast<league::Byte>(c.replayGames);
    // The cap is written into the record itself, and OtherRow then prints the stored value. A
    // counter at or below the replay games is kept, and with no replay games it drops to 0.
    CapGamesWithoutMisconduct(g);
    EXPECT_EQ(g.GamesWithoutMisconduct, c.kept) << c.counter;
    EXPECT_EQ(OtherRow(g)[7], std::to_string(c.kept)) << c.counter;
  }
}

TEST(CardTextsTest, EstimatedAndRealTimeOnIceLabels) {
  struct Case {
    int minutes;
    bool defenceman, inactive, available;
    const char* text;
  } cases[] = {
      {27, true, false, true, "Estimated TOI: 25-28+"}, {24, false, false, true, "Estimated TOI: 22-25+"},
      {20, true, false, true, "Estimated TOI: 18-22"},  {2, false, true, true, "Estimated TOI: 0"},
      {5, false, true, true, "Estimated TOI: 3-7"},     {24, false, false, false, "Estimated TOI: Not Available"},
      // Each cap at its bound and one before it.
      {26, true, false, true, "Estimated TOI: 24-28"},  {28, true, false, true, "Estimated TOI: 28+"},
      {23, false, false, true, "Estimated TOI: 21-25"}, {25, false, false, true, "Estimated TOI: 25+"},
      {0, false, false, true, "Estimated TOI: 0-2"},    {3, false, true, true, "Estimated TOI: 1-5"},
  };
  // The range is two minutes either side of the estimate, not below 0, with a top of 28 for
  // defencemen and 25 for others. A top beyond the cap gets a plus: a defenceman's 27 gives
  // 25-28+, but 26 gives 24-28. Once the estimate reaches the cap only "28+" or "25+" remains. An
  // inactive player whose lower end is 0 shows a plain 0.
  for (const Case& c : cases)
    EXPECT_EQ(EstimatedToiLabel(c.minutes, c.defenceman, c.inactive, c.available), c.text) << c.minutes;
  PlayerRecord p;
  EXPECT_EQ(RealToiLabel(p), "Real TOI: 0.0");
  p.SeasonStats[StatSetReal].GamesPlayed = 20;
  p.SeasonStats[StatSetReal].TimeOnIce = 16200;
  // 16200 seconds over 20 games is 810 seconds, or 13.5 minutes. A record without games gives 0.0
  // instead of dividing by zero.
  EXPECT_EQ(RealToiLabel(p), "Real TOI: 13.5");
}

TEST(CardTextsTest, SeasonYearTheNextYearsLastTwoDigits) {
  const struct {
    int year;
    const char* text;
  } cases[] = {{2020, " 2020-21 "}, {1999, " 1999-00 "}, {2009, " 2009-10 "}, {0, " 0-1 "}};
  // The second part is the following year modulo 100, padded to two digits, so 1999 gives 00. Year
  // 0, an unset season, prints unpadded as 0-1.
  for (const auto& c : cases) EXPECT_EQ(YearText(c.year), c.text) << c.year;
}

TEST(CardTextsTest, LinesPositionAndWebAddress) {
  LoadLineSetNames();
  // The tables are indexed by roster slot, then side, while LinesText takes side first; 4 and 1
  // differ so that swapped arguments would show.
  teams::Slots().LineMembers(4, 1, 2) = 1;
  teams::Slots().LineMembersB(4, 1, 7) = 1;
  EXPECT_EQ(LinesText(1, 4), "Line 2\rPower Play 1\r");
  EXPECT_EQ(LinesText(1, 5), "");
  // The slots are shared by the whole program, so the entries are cleared for the tests that
  // follow.
  teams::Slots().LineMembers(4, 1, 2) = 0;
  teams::Slots().LineMembersB(4, 1, 7) = 0;

  LoadWordTables();
  PlayerRecord p;
  p.PositionFlags[2] = p.PositionFlags[3] = 1;
  p.OffenseRating = 75;
  EXPECT_EQ(PositionText(p, false), " Center (7.5)    Right Wing (7.5) ");
  EXPECT_EQ(PositionText(p, true), " Center     Right Wing ");

  p.FirstName = "Ann & Bo";
  p.LastName = "O'Hara#?";
  p.SeasonYear = 2019;
  const std::string a = PlayerSearchAddress(p);
  // Each part is preceded by a blank and everything but letters and digits here is
  // percent-encoded, so an ampersand or hash in a name cannot end the query. The default host is
  // expected, which holds only while VEVUDA_SEARCH_ENGINE is unset or rejected.
  EXPECT_EQ(a, "https://www.bing.com/search?q=%20Ann%20%26%20Bo%20O%27Hara%23%3F%20Zareze%202019");
  // An empty first name: two blanks before the last name.
  p.FirstName = "";
  p.LastName = "Varn";
  p.SeasonYear = 1985;
  EXPECT_EQ(PlayerSearchAddress(p), "https://www.bing.com/search?q=%20%20Varn%20Zareze%201985");
}

TEST(SearchEngineTest, TheSettingNamesAnHttpsHostOrTheDefaultStands) {
  struct Case {
    const char* set;  // nullptr: not set
    const char* engine;
  } cases[] = {
      {nullptr, "https://www.bing.com"},
      {"https://search.example.org", "https://search.example.org"},
      {"https://localhost:8080", "https://localhost:8080"},
      {"http://search.example.org", "https://www.bing.com"},
      {"https://", "https://www.bing.com"},
      {"https://search.example.org/evil?x=", "https://www.bing.com"},
      {"https://user@search.example.org", "https://www.bing.com"},
      {"file:///etc", "https://www.bing.com"},
  };
  // The setting is read again on each call, so changing the environment between cases takes
  // effect. An https scheme with a host and optional port is accepted; a missing host, a path, a
  // user part or another scheme falls back to the default.
  for (const Case& c : cases) {
    if (c.set)
      setenv("VEVUDA_SEARCH_ENGINE", c.set, 1);
    else
      unsetenv("VEVUDA_SEARCH_ENGINE");
    EXPECT_EQ(SearchEngine(), c.engine) << (c.set ? c.set : "(not set)");
  }
  setenv("VEVUDA_SEARCH_ENGINE", "https://search.example.org", 1);
  PlayerRecord p;
  p.FirstName = "Ilsa";
  p.LastName = "Varn";
  p.SeasonYear = 2001;
  EXPECT_EQ(PlayerSearchAddress(p), "https://search.example.org/search?q=%20Ilsa%20Varn%20Zareze%202001");
  EXPECT_EQ(PhotoSearchAddress(p), "https://search.example.org/search?q=%20Ilsa%20Varn%20hockey%20Images");
  // Left set, the variable would change the host that the address test above expects if it ran
  // later in the same process.
  unsetenv("VEVUDA_SEARCH_ENGINE");
}
