// The calibration report's number forms, the bands its totals sort players
// into, and its lines from totals set by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/calibration/calibration_totals.h"

namespace {

using namespace tools::calibration;

// Covers the number forms the report lines are built from. In a pattern "0" forces a digit and "#"
// leaves it out when it would be a leading zero, so 0.0912 gives ".09" under "#.00" but "0.09"
// under "0.00". Halves go away from zero: 0.125 to 0.13 and 12.5 to 13.
TEST(CalibrationText, PatternsAndPlainNumbers) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {0.0912, "#.00", ".09"}, {0.0912, "##.00", ".09"},  {0.0912, "0.00", "0.09"},  {0.0912, "#0.00", "0.09"},
      {0.5, "#0.00", "0.50"},  {0.905, "#.000", ".905"},  {0.905, "0.000", "0.905"}, {0.125, "#0.00", "0.13"},
      {0, "#.00", ".00"},      {24, "##.0", "24.0"},      {9, "##.0", "9.0"},        {2.675, "0.00", "2.68"},
      {-0.5, "0.00", "-0.50"}, {30.53, "##0.0", "30.5"},  {99.96, "##0.0", "100.0"}, {12.5, "#0", "13"},
      {0.04, "##.0", ".0"},    {1.5, "#.0000", "1.5000"},
  };
  // 2.675 is held in binary as slightly less than its decimal form, yet "2.68" is expected, so
  // rounding the raw double would fail here. 99.96 checks that a carry can widen the whole part,
  // to "100.0", and 0.04 under "##.0" that a zero whole part vanishes while its decimal stays.
  for (const Case& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;

  // NumberText keeps one place in front for the sign: a blank for 12.5, the minus itself for -4.
  // It writes no zero before the point, so 0.5 is " .5". PlainText adds a blank after the number
  // as well, and the report lines further down depend on those blanks being exact.
  EXPECT_EQ(NumberText(12.5), " 12.5");
  EXPECT_EQ(NumberText(12), " 12");
  EXPECT_EQ(NumberText(0.5), " .5");
  EXPECT_EQ(NumberText(-4), "-4");
  EXPECT_EQ(PlainText(5), " 5 ");
  EXPECT_EQ(PlainText(Total()), "");  // a total never added to
  // A total that holds zero is not the same as an empty one: it prints " 0", where the empty one
  // prints nothing. Several lines of the report show this difference.
  EXPECT_EQ(NumberText(Total::Zero()), " 0");
  // Short text is padded on the left and long text is cut on the left, so "123456" in five columns
  // loses its leading 1 and no error is raised.
  EXPECT_EQ(RightAligned("7", 3), "  7");
  EXPECT_EQ(RightAligned("123456", 5), "23456");
}

// Columns count from 1: after "LW", Tab(5) writes two blanks and "x" lands in column 5.
// "Defensemen" has already passed column 5, so the same call closes that line and puts four blanks
// at the start of the next one.
TEST(CalibrationText, TabsMoveToAColumnOrTheNextLine) {
  ReportWriter w;
  w << "LW";
  w.Tab(5);
  w << "x";
  w.End();
  w << "Defensemen";
  w.Tab(5);
  w << "y";
  w.End();
  EXPECT_EQ(w.Lines(), (std::vector<std::string>{"LW  x", "Defensemen", "    y"}));
}

// One counted player of a walked team, with the loader's figures.
struct Visit {
  league::PlayerRecord player;
  LoadedFigures figures;
  league::TeamRecord team;
  // Set 1 is the real season and set 2 the replay. The slot defaults to 2 because a player in slot
  // 1 also brings in the team's power plays, which would add to totals most tests are not about.
  void Add(CalibrationTotals& t, int set, int slot = 2) { AddPlayer(t, PlayerVisit{player, figures, team, slot, set}); }
  // Takes the player through both passes, real first. Tests use it where a band is chosen by the
  // real figures while the amount checked in that band comes from the replay, or where a count
  // must not double over two passes.
  void Both(CalibrationTotals& t) {
    Add(t, 1);
    Add(t, 2);
  }
};

// The real saves and goals against choose the table row. The 10 replay saves are the marker looked
// for in that row, so a test can tell which row was chosen without reading the percentage itself.
Visit Goalie(int saves, int goalsAgainst) {
  Visit v;
  v.player.PositionFlags[5] = 1;
  v.player.SeasonStats[1].Saves = static_cast<league::Integer>(saves);
  v.player.SeasonStats[1].GoalsAgainst = static_cast<league::Integer>(goalsAgainst);
  v.player.SeasonStats[2].Saves = 10;
  return v;
}

// Four cases face 1000 shots, which makes the percentage easy to read: 794 saves are 79.4% and
// land in row 80, 956 are 95.6% and land in row 95, and 100 are 10%, which is still gathered in
// row 80. With 99 saves on 100 shots the goalie is in no row.
TEST(CalibrationTotals, SavePercentageRows) {
  struct Case {
    int saves, against, row;  // row 0: in no row
  } cases[] = {{794, 206, 80}, {956, 44, 95}, {99, 1, 0}, {900, 100, 90}, {100, 900, 80}};
  for (const Case& c : cases) {
    CalibrationTotals t;
    Visit v = Goalie(c.saves, c.against);
    v.Both(t);
    // Walks the whole range instead of reading just the expected row, so a goalie counted in two
    // rows, or in a wrong one besides the right one, fails too.
    for (int row = 80; row <= 95; ++row)
      EXPECT_EQ(t.SavePctSaves(row, 2).value, row == c.row ? 10 : 0) << c.saves << " row " << row;
  }
}

// Positions are 1 left wing, 2 center, 3 right wing and 4 defense, as the report's rows name them.
// Games and seconds are real figures and select the band; the 7 replay games are the marker that
// shows up in it. The games are cast to a byte, so callers must keep them within its range.
Visit Skater(int position, int games, int seconds) {
  Visit v;
  v.player.PositionFlags[position] = 1;
  v.player.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(games);
  v.player.SeasonStats[1].TimeOnIce = seconds;
  v.player.SeasonStats[2].GamesPlayed = 7;
  return v;
}

// Bands go by real time over real games. Over 20 games, 25200 seconds are 21:00 a game, 18900 are
// 15:45 and 12600 are 10:30, each 5% above the band's nominal minutes. So 24000 seconds, exactly
// 20:00, stay in band 15, and one second under 12600 leaves the bands. The player with 19 games is
// in none, although he averages about 35 minutes.
TEST(CalibrationTotals, RealIceTimeBands) {
  struct Case {
    int games, seconds, band;  // band 20, 15, 10 or 0 for none
  } cases[] = {{20, 24000, 15}, {20, 25200, 20}, {20, 18900, 15}, {20, 12600, 10}, {20, 12599, 0}, {19, 40000, 0}};
  for (const Case& c : cases) {
    CalibrationTotals t;
    Skater(1, c.games, c.seconds).Both(t);
    EXPECT_EQ(t.IceBand20Games(1, 2).value, c.band == 20 ? 7 : 0) << c.seconds;
    EXPECT_EQ(t.IceBand15Games(1, 2).value, c.band == 15 ? 7 : 0) << c.seconds;
    EXPECT_EQ(t.IceBand10Games(1, 2).value, c.band == 10 ? 7 : 0) << c.seconds;
  }
}

// The players have 9 games but seconds for 10, because the minutes a game used here divide by the
// games plus 1: 35 x 60 x 10 seconds over 10 give the 35 minutes. Table rows are 3 minutes apart,
// so the nearest row changes from 30 to 33 at 31.5 minutes.
TEST(CalibrationTotals, MinuteTablesAndShootingBands) {
  CalibrationTotals t;
  // A defenseman at 35 minutes a game counts at 30; a forward at 31.6
  // (rounded to 33) in no table; a forward at 31.4 at 30.
  Skater(4, 9, 35 * 60 * 10).Both(t);
  Skater(1, 9, static_cast<int>(31.6 * 60 * 10)).Both(t);
  EXPECT_EQ(t.DefenseIceTableGames(30, 2).value, 7);
  // This zero has to be read before the next forward is added to the same totals. Read afterwards,
  // it could not show which of the two forwards was left out.
  EXPECT_EQ(t.ForwardIceTableGames(30, 2).value, 0);
  Skater(2, 9, static_cast<int>(31.4 * 60 * 10)).Both(t);
  EXPECT_EQ(t.ForwardIceTableGames(30, 2).value, 7);

  // With 100 real shots the goals are the plain percentage, and the band comes out lower: 10 goals
  // land in 9 and 26 in 24. Band 25 is the top one and takes both 27 and 40.
  struct Case {
    int goals, band;
  } cases[] = {{2, 1}, {26, 24}, {27, 25}, {40, 25}, {10, 9}};
  for (const Case& c : cases) {
    CalibrationTotals s;
    // 60 x 60 x 15 seconds are 900 real minutes, well above the 100 a skater must exceed to enter
    // the shooting table at all.
    Visit v = Skater(1, 60, 60 * 60 * 15);
    v.player.SeasonStats[1].ShotsOnGoal = 100;
    v.player.SeasonStats[1].Goals = static_cast<league::Byte>(c.goals);
    v.player.SeasonStats[2].ShotsOnGoal = 5;
    v.Both(s);
    // The loop goes on past 25 to show that high percentages are gathered in the top band and
    // leave nothing in 26 to 30.
    for (int b = 0; b <= 30; ++b) EXPECT_EQ(s.ShootingPctShots(b, 2).value, b == c.band ? 5 : 0) << c.goals;
  }
}

// The 75 real games pick the band for both passes. The 60 replay games are therefore found in the
// 70 band, not in the 50 band they would fit by themselves. The goalie is counted once although
// two passes add him, since the count later serves as a divisor for the games of both sets.
TEST(CalibrationTotals, GoalieGamesBandsCountOncePerPlayer) {
  CalibrationTotals t;
  Visit v = Goalie(0, 0);
  v.player.SeasonStats[1].GamesPlayed = 75;
  v.player.SeasonStats[2].GamesPlayed = 60;
  v.Both(t);
  EXPECT_EQ(t.Count70Goalies.value, 1);
  EXPECT_EQ(t.Games70Goalies[1].value, 75);
  EXPECT_EQ(t.Games70Goalies[2].value, 60);
  // A skater below 30 real games is in no band.
  Skater(1, 29, 1000).Both(t);
  // Checks for an empty total rather than a zero one: nothing at all was added, not even 0.
  EXPECT_TRUE(t.Count30Skaters.empty);
}

// The fill is games x minutes x 60, here 10 x 15.5 x 60 = 9300 seconds. A time on ice already
// present is returned untouched, whatever the minutes say, and without games the result is 0.
TEST(CalibrationTotals, MissingRealIceTimeIsFilledFromMinutesPerGame) {
  league::PlayerRecord p;
  p.SeasonStats[1].GamesPlayed = 10;
  EXPECT_EQ(FilledRealTimeOnIce(p, 15.5), 9300);
  p.SeasonStats[1].TimeOnIce = 1234;
  EXPECT_EQ(FilledRealTimeOnIce(p, 15.5), 1234);
  p.SeasonStats[1].GamesPlayed = 0;
  p.SeasonStats[1].TimeOnIce = 0;
  EXPECT_EQ(FilledRealTimeOnIce(p, 15.5), 0);
  // A half second goes to the even neighbour: 22.5 to 22, 37.5 to 38.
  p.SeasonStats[1].GamesPlayed = 3;
  // 0.125 is exact in binary, so 0.125 x 60 x 3 is a true half, 22.5. Rounding happens once, on
  // the whole product: rounding the 7.5 seconds of one game first would give 8 x 3 = 24.
  EXPECT_EQ(FilledRealTimeOnIce(p, 0.125), 22);
  p.SeasonStats[1].GamesPlayed = 5;
  EXPECT_EQ(FilledRealTimeOnIce(p, 0.125), 38);
}

// Real team games are taken from the season's era row, 80 for 1980. Replay team games are the sum
// of the team's record, 1 + 2 + 3 + 4 = 10. The total for overtime joins ties and overtime losses,
// 3 + 4 = 7, while the losses alone are also kept as 4.
TEST(CalibrationTotals, TeamGamesAndTheGroupsOfShiftsAndRatings) {
  // The era table is shared by the whole process. It is reset here so that values left by an
  // earlier test cannot matter, and again after the last use so that this test's 1980 row does not
  // leak into later ones.
  league::ResetEraTableState();
  league::EraTable().Era[1980].GamesPro = 80;
  CalibrationTotals t;
  league::TeamRecord team;
  team.SeasonYear = 1980;
  team.Wins = 1, team.Losses = 2, team.Ties = 3, team.OvertimeLosses = 4;
  AddTeamRecordTotals(t, team);
  AddTeamGames(t, team, 1);
  AddTeamGames(t, team, 2);
  EXPECT_EQ(t.TeamGames[1].value, 80);
  EXPECT_EQ(t.TeamGames[2].value, 10);
  EXPECT_EQ(t.ReplayTiesPlusOvertimeLosses.value, 7);
  EXPECT_EQ(t.ReplayOvertimeLosses.value, 4);
  league::ResetEraTableState();

  // Flags (defense, goalie): shift minutes of a defenseman or forward, the
  // rating pairs (goalie, defense, forward) with real games counted in both passes.
  struct Case {
    // The two flags are read differently by the two groups. With both set, the player has no shift
    // minutes but enters both the goalie and the defense rating pair. With a defense flag of 2 he
    // counts as a forward for the shift minutes and belongs to no rating pair.
    int defense, goalie;
    bool defenseShifts, forwardShifts, goaliePair, defensePair, forwardPair;
  } cases[] = {
      {1, 0, true, false, false, true, false},  {0, 0, false, true, false, false, true},
      {1, 1, false, false, true, true, false},  {0, 1, false, false, true, false, false},
      {2, 0, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    CalibrationTotals u;
    Visit v;
    v.player.PositionFlags[4] = static_cast<league::Byte>(c.defense);
    v.player.PositionFlags[5] = static_cast<league::Byte>(c.goalie);
    v.player.SeasonStats[1].GamesPlayed = 10;
    v.player.SeasonStats[2].TimeOnIce = 600;
    v.player.GoalieRating = 5;
    v.player.DefenseRating = 3;
    v.Both(u);
    EXPECT_EQ(u.ReplayDefenseMinutes.value, c.defenseShifts ? 10 : 0) << c.defense << c.goalie;
    EXPECT_EQ(u.ReplayForwardMinutes.value, c.forwardShifts ? 10 : 0) << c.defense << c.goalie;
    // The rating sums weight a rating by real games and grow in both passes: 5 x 10 x 2 = 100 for
    // the goalie rating and 3 x 10 x 2 = 60 for the defense rating. The shift minutes above are
    // the 600 replay seconds as 10 minutes.
    EXPECT_EQ(u.GoalieRatingGames.value, c.goaliePair ? 100 : 0) << c.defense << c.goalie;
    EXPECT_EQ(u.DefenseRatingGames.value, c.defensePair ? 60 : 0) << c.defense << c.goalie;
    EXPECT_EQ(u.ForwardDefenseRatingGames.value, c.forwardPair ? 60 : 0) << c.defense << c.goalie;
  }
}

TEST(CalibrationTotals, AGoalieFlagOfNeitherZeroNorOneMakesNoSkater) {
  // Goalie flag 0: a skater in every table; 2: neither goalie nor skater.
  for (const int flag : {0, 2}) {
    CalibrationTotals t;
    Visit v = Skater(1, 60, 60 * 60 * 15);
    v.player.PositionFlags[5] = static_cast<league::Byte>(flag);
    v.player.SeasonStats[1].ShotsOnGoal = 100;
    v.player.SeasonStats[2].ShotsOnGoal = 5;
    v.Both(t);
    // Serves as a factor on the expected amounts: 1 keeps them for a true skater, 0 wipes them out
    // for flag 2.
    const double skater = flag == 0 ? 1 : 0;
    EXPECT_EQ(t.ReplaySkaterGames.value, 7 * skater) << flag;
    EXPECT_EQ(t.Count50Skaters.value, skater) << flag;
    EXPECT_EQ(t.PositionGames(1, 2).value, 7 * skater) << flag;
    // Summed over the bands because the question is whether the player entered the table, not
    // where. Any band that took his 5 replay shots would show.
    double shootingShots = 0;
    for (int b = 0; b <= 30; ++b) shootingShots += t.ShootingPctShots(b, 2);
    EXPECT_EQ(shootingShots, 5 * skater) << flag;
    EXPECT_TRUE(t.Count50Goalies.empty) << flag;
  }
}

TEST(CalibrationTotals, GroupsOfGoaliesAndSkatersInTheSplitsAndPositionTables) {
  // A goalie flagged left wing and defense: league and goalie totals, the
  // defense side of the splits, the defense minutes table, no position total.
  CalibrationTotals t;
  // The goalie is given distinct replay amounts, so that an amount landing in the wrong total is
  // noticed: 2 assists, 4 penalty minutes, 3 hits and 6 games.
  Visit g = Goalie(0, 0);
  g.player.PositionFlags[1] = 1;
  g.player.PositionFlags[4] = 1;
  g.player.SeasonStats[2].Assists = 2;
  g.player.SeasonStats[2].PenaltyMinutes = 4;
  g.player.SeasonStats[2].Hits = 3;
  g.player.SeasonStats[2].GamesPlayed = 6;
  g.player.ShotsByType(1, 2) = 1;
  g.Both(t);
  EXPECT_EQ(t.GoalieAssists[2].value, 2);
  EXPECT_EQ(t.GoaliePenaltyMinutes[2].value, 4);
  EXPECT_EQ(t.LeagueAssists[2].value, 2);
  EXPECT_EQ(t.DefenseHits[2].value, 3);
  EXPECT_TRUE(t.ForwardHits[2].empty);
  EXPECT_TRUE(t.PositionGames(1, 2).empty);
  EXPECT_TRUE(t.PositionGames(4, 2).empty);
  EXPECT_EQ(t.DefenseIceTableGames(0, 2).value, 6);
  // One replay shot from inside, added in the replay pass only.
  EXPECT_EQ(t.ReplayShotsByLocation[1].value, 1);
  // A goalie without the defense flag is on the forward side.
  g.player.PositionFlags[4] = 0;
  // Added to the same totals as the first visit. The forward hits were still empty until now, so
  // the 3 comes from this visit alone.
  g.Both(t);
  EXPECT_EQ(t.ForwardHits[2].value, 3);

  // A left wing and centre adds at both positions; 0 real games and 0 real
  // time on ice put a forward at 0 minutes a game.
  CalibrationTotals u;
  Visit f = Skater(1, 0, 0);
  f.player.PositionFlags[2] = 1;
  f.player.SeasonStats[2].Goals = 3;
  f.Both(u);
  EXPECT_EQ(u.PositionGoals(1, 2).value, 3);
  EXPECT_EQ(u.PositionGoals(2, 2).value, 3);
  EXPECT_EQ(u.ForwardIceTableGames(0, 2).value, 7);
  EXPECT_TRUE(u.GoalieAssists[2].empty);
  // No shots: the league's shots start at 1 and the positions' are raised to 1.
  FinishWalk(u);
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(u.LeagueShotsOnGoal[s].value, 1) << s;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(u.PositionShots(k, s).value, 1) << k << " " << s;
  }
}

TEST(CalibrationTotals, PenaltyCountsOfTheReplayAndTheRealSeason) {
  CalibrationTotals t;
  // The counts are all different, so a swapped pair cannot pass. The league count is 5 minors + 2
  // majors + 1 match penalty + 3 misconducts = 11; the replay and real seasons come from separate
  // fields of the player.
  Visit v = Skater(1, 10, 1000);
  v.player.MinorPenalties[2] = 5;
  v.player.MajorPenalties[2] = 2;
  v.player.MatchPenalties[2] = 1;
  v.player.Misconducts[2] = 3;
  v.player.GameMisconducts[2] = 4;
  v.player.GamesSuspended = 6;
  v.player.MinorPenaltiesReal = 7;
  v.player.MajorPenaltiesReal = 8;
  v.player.MisconductsReal = 9;
  v.player.GameMisconductsReal = 10;
  v.Both(t);
  EXPECT_EQ(t.LeaguePenaltyCount[2].value, 11);  // game misconducts and suspensions left out
  EXPECT_EQ(t.MinorPenalties[2].value, 5);
  EXPECT_EQ(t.MajorPenalties[2].value, 2);
  EXPECT_EQ(t.MisconductPenalties[2].value, 3);
  EXPECT_EQ(t.GameMisconductPenalties[2].value, 4);
  EXPECT_EQ(t.SuspensionGames[2].value, 6);
  EXPECT_TRUE(t.MinorPenalties[1].empty);
  EXPECT_TRUE(t.LeaguePenaltyCount[1].empty);
  EXPECT_EQ(t.RealMinorPenalties.value, 7);
  EXPECT_EQ(t.RealMajorPenalties.value, 8);
  EXPECT_EQ(t.RealMisconductPenalties.value, 9);
  EXPECT_EQ(t.RealGameMisconductPenalties.value, 10);
}

// The cases stand on both sides of each limit, such as 70 and 69. Goalies have five bands, down to
// a single game, but skaters have three and drop out below 30.
TEST(CalibrationTotals, GamesBandsByRealGames) {
  // band: 70, 50, 30, 10, 1 or 0 for none.
  struct Case {
    int games, goalieBand, skaterBand;
  } cases[] = {{70, 70, 70}, {69, 50, 50}, {50, 50, 50}, {49, 30, 30}, {30, 30, 30},
               {29, 10, 0},  {10, 10, 0},  {9, 1, 0},    {1, 1, 0},    {0, 0, 0}};
  for (const Case& c : cases)
    for (const bool goalie : {true, false}) {
      CalibrationTotals t;
      Visit v = goalie ? Goalie(0, 0) : Skater(1, c.games, 0);
      v.player.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.games);
      v.Both(t);
      const int band = goalie ? c.goalieBand : c.skaterBand;
      // The last two entries are goalie counts even when a skater is tested. There are no such
      // bands for skaters, so both must stay at 0.
      const double counts[] = {goalie ? t.Count70Goalies : t.Count70Skaters,
                               goalie ? t.Count50Goalies : t.Count50Skaters,
                               goalie ? t.Count30Goalies : t.Count30Skaters, t.Count10Goalies, t.Count1Goalies};
      const int bands[] = {70, 50, 30, 10, 1};
      for (int i = 0; i < 5; ++i)
        EXPECT_EQ(counts[i], bands[i] == band ? 1 : 0) << c.games << (goalie ? " goalie" : " skater") << " " << bands[i];
    }
}

// These bands use the loader's replay minutes per game, not the time on ice in the season line.
// The lower limit belongs to the band and nothing is rounded: 15.0 is in 15 and 19.99 still is,
// unlike the real ice-time bands above, where exactly 20 minutes are not enough for 20.
TEST(CalibrationTotals, PlayingTimeBandsByMinutesPerGame) {
  // band: 20, 15, 10, 5 or 0 (under 5).
  struct Case {
    double minutes;
    int band;
  } cases[] = {{20.0, 20}, {19.99, 15}, {15.0, 15}, {14.99, 10}, {10.0, 10},
               {9.99, 5},  {5.0, 5},    {4.99, 0},  {0, 0}};
  for (const Case& c : cases) {
    CalibrationTotals t;
    Visit v = Goalie(0, 0);  // a goalie falls in a band too
    v.player.SeasonStats[2].ShotsOnGoal = 4;
    v.figures.MinutesPerGame[2] = c.minutes;
    v.Add(t, 2);
    const BySet* shots[] = {&t.PlayTime20Shots, &t.PlayTime15Shots, &t.PlayTime10Shots, &t.PlayTime5Shots,
                            &t.PlayTime0Shots};
    const int bands[] = {20, 15, 10, 5, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ((*shots[i])[2].value, bands[i] == c.band ? 4 : 0) << c.minutes;
  }
}

// 6000 seconds are exactly 100 minutes and fail; 6001 pass. The shooting table also asks for 10
// real shots, so a skater with 9 enters the shot-rate table but not the shooting table.
TEST(CalibrationTotals, RateTablesTakeSkatersAbove100RealMinutes) {
  struct Case {
    int seconds, shots;
    bool shooting, rates;
  } cases[] = {{6000, 10, false, false}, {6001, 10, true, true}, {6001, 9, false, true}};
  for (const Case& c : cases) {
    CalibrationTotals t;
    Visit v = Skater(1, 10, c.seconds);
    v.player.SeasonStats[1].ShotsOnGoal = static_cast<league::Integer>(c.shots);
    v.player.SeasonStats[2].ShotsOnGoal = 3;
    v.Both(t);
    double shootingShots = 0, rateShots = 0;
    for (int b = 0; b <= 30; ++b) shootingShots += t.ShootingPctShots(b, 2), rateShots += t.ShotRateShots(b, 2);
    EXPECT_EQ(shootingShots, c.shooting ? 3 : 0) << c.seconds << " " << c.shots;
    EXPECT_EQ(rateShots, c.rates ? 3 : 0) << c.seconds << " " << c.shots;
  }
  // No real shot: the shot-rate band is 1.
  CalibrationTotals t;
  Visit v = Skater(1, 10, 60000);
  v.player.SeasonStats[2].ShotsOnGoal = 3;
  v.Both(t);
  EXPECT_EQ(t.ShotRateShots(1, 2).value, 3);
}

// The chances are a team figure, though they arrive with a player. Taking them from slot 1 alone,
// and in one of the two passes, gives 300; adding them in both passes would give 600.
TEST(CalibrationTotals, ReplayPowerPlaysComeFromTheTeamsFirstSlotOnce) {
  for (const int slot : {1, 2}) {
    CalibrationTotals t;
    Visit v = Skater(1, 10, 1000);
    v.team.PowerPlayChancesTotal[2] = 300;
    v.Add(t, 1, slot);
    v.Add(t, 2, slot);
    EXPECT_EQ(t.LeagueReplayPowerPlays.value, slot == 1 ? 300 : 0) << slot;
  }
  // A team whose own power-play count holds a value gives that count.
  CalibrationTotals t;
  Visit v = Skater(1, 10, 1000);
  v.team.PowerPlayChancesTotal[2] = 120;
  // The 300 takes the place of the 120 chances and is not added to them, which would give 420.
  v.team.ResetIntegerA = 300;
  v.Add(t, 1, 1);
  v.Add(t, 2, 1);
  EXPECT_EQ(t.LeagueReplayPowerPlays.value, 300);
}

// Assists are scaled by the era's assists per goal against 1.7. In 1980 the ratio is 1, so 10 + 20
// = 30 points; in 1990 it is 0.85 / 1.7 = 0.5, so 10 + 20 x 0.5 = 20. For the years 0, 1900 and
// 2100 neither points nor seconds are added.
TEST(CalibrationTotals, EraAdjustedPointsOfRealSeasons) {
  league::ResetEraTableState();
  league::EraTable().Era[1980].AssistsPerGoalPro = 1.7;
  league::EraTable().Era[1990].AssistsPerGoalPro = 0.85;
  struct Case {
    int year;
    double points;
  } cases[] = {{1980, 30}, {1990, 20}, {1900, 0}, {2100, 0}, {0, 0}};
  for (const Case& c : cases) {
    CalibrationTotals t;
    Visit v = Skater(1, 10, 1000);
    v.player.SeasonYear = static_cast<league::Integer>(c.year);
    v.player.SeasonStats[1].Goals = 10;
    v.player.SeasonStats[1].Assists = 20;
    v.Both(t);
    EXPECT_DOUBLE_EQ(t.ForwardEraPoints.value, c.points) << c.year;
    EXPECT_EQ(t.ForwardSeconds.value, c.points > 0 ? 1000 : 0) << c.year;
  }
  // The first and last years that do count, checked through the seconds because no era value was
  // set for them. Position 4 sends the player to the defense totals this time.
  for (const int year : {1901, 2099}) {
    CalibrationTotals t;
    Visit v = Skater(4, 10, 1000);
    v.player.SeasonYear = static_cast<league::Integer>(year);
    v.Both(t);
    EXPECT_EQ(t.DefenseSeconds.value, 1000) << year;
  }
  league::ResetEraTableState();

  CalibrationTotals t;
  Visit v;
  // Penalty minutes by themselves add to the league's plays: 127 / 2.54 = 50. The player has no
  // position flag, so the league totals do not depend on one.
  v.player.SeasonStats[2].PenaltyMinutes = 127;
  v.Add(t, 2);
  EXPECT_DOUBLE_EQ(t.LeagueTotalPlays[2].value, 50);
}

// Runs one section of the report on a fresh writer. The totals go in by a non-const reference
// because sections raise empty divisors to 1 and leave them so; a second call with the same totals
// starts from the raised values.
std::vector<std::string> Lines(void (*section)(ReportWriter&, CalibrationTotals&, const ReportInputs&),
                               CalibrationTotals& t, const ReportInputs& in) {
  ReportWriter w;
  section(w, t, in);
  return w.Lines();
}

// Compares whole lines, blanks included, so a column that moved by one place fails just as a wrong
// number does.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(CalibrationReport, OvertimeAndFightLines) {
  CalibrationTotals t;
  // Without teams the fix-up sets the team games to 1, which is why 275 appears as 27500.0
  // percent. The shootouts are a share of the same 275, about 30.5 percent.
  FinishWalk(t);
  t.ReplayTiesPlusOvertimeLosses += 275;
  t.ReplayShootouts += 84;
  ReportInputs in;
  std::vector<std::string> lines = Lines(WriteOvertimeAndPenaltyLines, t, in);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3], "                Go To Overtime:27500.0    Overtime Losses: 275   Shootouts: 84  30.5");
  EXPECT_TRUE(Has(lines, "To Many On Ice Penalty: 0"));
  EXPECT_TRUE(Has(lines, "Replay Penalty Shots: (Goal of 78 for modern NHL season) 0 "));

  for (auto [ties, text] : {std::pair{25, " 12.5"}, std::pair{24, " 12"}}) {
    CalibrationTotals u;
    FinishWalk(u);
    u.TeamGames[2] += 99;  // 100 team games
    u.ReplayTiesPlusOvertimeLosses += ties;
    // The first figure is half the count, 25 / 2 = 12.5, and 24 / 2 prints as " 12" without a
    // decimal. The second is the count per 100 team games; with exactly 100 of them it equals the
    // count itself.
    const std::vector<std::string> first = Lines(WriteOvertimeAndPenaltyLines, u, in);
    EXPECT_EQ(first[0], std::string("League Ties (2011-12 = 12%, 67-68 =18%) ") + text + " " + Format(ties, "##0.0"));
  }

  CalibrationTotals f;
  FinishWalk(f);
  in.FightCount = 12;
  in.PostPlayFightCount = 3;
  EXPECT_EQ(Lines(WriteFightAndRatingLines, f, in)[0],
            "TotalFightsAltL: 12 PostPlayFightsAltL: 3  %Post Play Fights:25.0");
  // Without fights there is nothing to divide by and the fight line is left out, so the section
  // begins with the plays line. rfind with position 0 tests for a prefix.
  in.FightCount = in.PostPlayFightCount = 0;
  EXPECT_EQ(Lines(WriteFightAndRatingLines, f, in)[0].rfind(" Total Plays/G ", 0), 0u);
}

TEST(CalibrationReport, OpeningLines) {
  CalibrationTotals t;
  // Added before the fix-up, so the value stays at 10; a total that already holds something is not
  // raised.
  t.TeamGames[1] += 10;
  t.TeamGames[2] += 10;
  FinishWalk(t);
  t.LeagueShotsOnGoal[2] += 299;  // from its start at 1: 300
  t.ReplayForwardGoals += 1;
  t.ReplayForwardShots += 10;
  t.PositionAssists(1, 1) += 5;
  ReportInputs in;
  // Real shots per game are worked back from the era: 3 goals a game at 90% saves mean 3 / 0.10 =
  // 30 shots. The replay side is 300 shots over 10 games.
  in.FirstTeamEra.GoalsPerGamePro = 3;
  in.FirstTeamEra.SavePctPro = 90;
  const std::vector<std::string> lines = Lines(WriteOpeningLines, t, in);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[1], "");  // no shifts: the two shift lines are left out
  EXPECT_EQ(lines[2], "        SOG/G 30.00  30.00   Real SOG is from ZUROV");
  EXPECT_TRUE(Has(lines, " Power Play% 0.00"));
  EXPECT_TRUE(Has(lines, "  Forwards .00 .10"));  // 1 / (10 + 0.1)
  EXPECT_TRUE(Has(lines, "LW  0.50  0.00"));
  EXPECT_TRUE(Has(lines, "C   0.00  0.00"));
  // The guard keeps the raised chances for the later power-play lines.
  EXPECT_EQ(t.ReplayPowerPlayChances.value, 1);

  // The shift lines need shifts of both groups; the empty line follows anyway.
  struct Case {
    int forwardShifts, defenseShifts;
    bool shown;
  } cases[] = {{150, 60, true}, {150, 0, false}, {0, 60, false}};
  // The average shift is minutes x 60 over shifts: 100 x 60 / 150 = 40 seconds for the forwards
  // and 50 x 60 / 60 = 50 for the defense. With either count at 0, both lines go, including the
  // one that could have been worked out.
  for (const Case& c : cases) {
    CalibrationTotals u;
    FinishWalk(u);
    u.ReplayForwardMinutes += 100;
    u.ReplayForwardShifts += c.forwardShifts;
    u.ReplayDefenseMinutes += 50;
    u.ReplayDefenseShifts += c.defenseShifts;
    const std::vector<std::string> shifts = Lines(WriteOpeningLines, u, in);
    ASSERT_GE(shifts.size(), 4u);
    if (c.shown) {
      EXPECT_EQ(shifts[1], "Forward Shift Average Time :40");
      EXPECT_EQ(shifts[2], "Defense Shift Average Time :50");
      EXPECT_EQ(shifts[3], "");
    } else {
      EXPECT_EQ(shifts[1], "") << c.forwardShifts << " " << c.defenseShifts;
      EXPECT_EQ(shifts[2].rfind("        SOG/G ", 0), 0u);
    }
  }

  // Fewer than 1 real forward shot: the real goals over 1.
  CalibrationTotals f;
  FinishWalk(f);
  f.RealForwardGoals += 1;
  EXPECT_TRUE(Has(Lines(WriteOpeningLines, f, in), "  Forwards 1.00 .00"));
}

TEST(CalibrationReport, BandAndSportsmanshipLines) {
  CalibrationTotals t;
  FinishWalk(t);
  ReportInputs in;
  // The band's divisor is the number of goalies plus 0.1, so 150 / 2.1 gives 71.4 and not 75.0. An
  // empty band then prints 0.0 without a special case.
  t.Count70Goalies += 2;
  t.Games70Goalies[1] += 150;
  t.ReplaySkaterGames += 18;
  t.ReplayFightInstigations += 37;
  std::vector<std::string> lines = Lines(WriteOffenseAndBandLines, t, in);
  EXPECT_TRUE(Has(lines, "70+ G Goalies:71.4 0.0"));
  EXPECT_TRUE(Has(lines, "50-69 G Goalies:0.0 0.0"));
  lines = Lines(WriteFightAndRatingLines, t, in);
  EXPECT_TRUE(Has(lines, "Skaters/Game: 18.00"));
  EXPECT_TRUE(Has(lines, "Fight Instigations: 37"));

  CalibrationTotals u;
  FinishWalk(u);
  // 100 seconds is the least ice time that gets a rate: 99 at rating 4 print dashes, 100 at rating
  // 5 print 0.0. The 6000 seconds at rating 10 are the 100 minutes in the quotient below.
  u.ReplayIceSecondsBySportsmanship[4] += 99;
  u.ReplayIceSecondsBySportsmanship[5] += 100;
  u.ReplayIceSecondsBySportsmanship[10] += 6000;
  u.ReplayFightsBySportsmanship[10] += 2;
  lines = Lines(WriteSportsmanshipAndPlayTimeLines, u, in);
  // Two empty lines, then the heading with its one backslash.
  const auto heading = std::find(lines.begin(), lines.end(), "Fights By Sportsmanship Rating - Fights\\1000 minutes");
  ASSERT_NE(heading, lines.end());
  // Asserted, not expected, because the next lines step back two places from the heading and must
  // not leave the vector.
  ASSERT_GE(heading - lines.begin(), 2);
  EXPECT_EQ(*(heading - 1), "");
  EXPECT_EQ(*(heading - 2), "");
  EXPECT_TRUE(Has(lines, " 0---"));
  EXPECT_TRUE(Has(lines, " 4---"));
  EXPECT_TRUE(Has(lines, " 5   0.0"));
  EXPECT_TRUE(Has(lines, "10  19.8"));  // 2 x 1000 / (100 + 1)
  EXPECT_TRUE(Has(lines, "20+ Minutes .000 .000"));
  // The rule of 99 dashes stands between the two tables.
  const auto rule = std::find(lines.begin(), lines.end(), std::string(99, '-'));
  ASSERT_NE(rule, lines.end());
  EXPECT_EQ(*(rule - 1), "10  19.8");
  EXPECT_EQ(*(rule + 1), "Shooting Percentage By Playing Time");

  // Goals per shot on goal with 0.1 added to the shots, each band its own.
  CalibrationTotals v;
  FinishWalk(v);
  v.PlayTime20Goals[1] += 10;
  v.PlayTime20Shots[1] += 99.9;  // 10 / 100
  v.PlayTime20Goals[2] += 3;
  v.PlayTime20Shots[2] += 2.9;  // 3 / 3
  v.PlayTime15Goals[2] += 1;
  v.PlayTime15Shots[2] += 7.9;  // 1 / 8
  // The shots end in .9 so that the added 0.1 makes a round divisor: 5 / 20 = .250, then 2 / 40 =
  // .050 and 1 / 4 = .250. The bands alternate between real and replay, so a swapped column shows
  // up.
  v.PlayTime10Goals[1] += 5;
  v.PlayTime10Shots[1] += 19.9;
  v.PlayTime5Goals[2] += 2;
  v.PlayTime5Shots[2] += 39.9;
  v.PlayTime0Goals[1] += 1;
  v.PlayTime0Shots[1] += 3.9;
  lines = Lines(WriteSportsmanshipAndPlayTimeLines, v, in);
  const std::vector<std::string> bands(lines.end() - 5, lines.end());
  const std::vector<std::string> expected = {"20+ Minutes .100 1.000", "15+ Minutes .000 .125",
                                             "10+ Minutes .250 .000", " 5+ Minutes .000 .050",
                                             " 0+ Minutes .250 .000"};
  EXPECT_EQ(bands, expected);
}

TEST(CalibrationReport, RateBandRows) {
  CalibrationTotals t;
  FinishWalk(t);
  // Set 1 fills the left column and set 2 the right one. Only one side of each row is filled, so
  // the other must print .0; the penalty row is 100 x 5 / 50 = 10.0.
  t.ShotRateShots(24, 1) += 10;
  t.ShotRateMinutes(24, 1) += 99.9;  // 100 x 10 / (99.9 + 0.1)
  t.PimRatePim(9, 2) += 5;
  t.PimRateMinutes(9, 2) += 49.9;
  t.SavePctSaves(90, 1) += 900;
  t.SavePctGoalsAgainst(90, 1) += 99.9;  // 100 x 900 / (900 + 99.9 + 0.1)
  t.ShootingPctGoals(3, 2) += 10;
  t.ShootingPctShots(3, 2) += 99;  // the added constant is 1
  ReportInputs in;
  const std::vector<std::string> lines = Lines(WriteIceTimeTables, t, in);
  EXPECT_TRUE(Has(lines, "Sog/Toi 24.0+   10.0  .0"));
  EXPECT_TRUE(Has(lines, "Pim/Toi 9.0   .0  10.0"));
  EXPECT_TRUE(Has(lines, "Goalie Save% 90.0   90.0    .0"));
  EXPECT_TRUE(Has(lines, "Shooting% 3.0   .0    10.0"));
  EXPECT_FALSE(Has(lines, "Goalie Save% 95.0   .0    .0"));  // row 95 is gathered, not printed
  EXPECT_TRUE(Has(lines, "Goalie Save% 85.0   .0    .0"));
}

// Shots by location and shooting by position: a location without shots
// writes 0 in its five columns, a longer count keeps its last five digits,
// the position rates have no digit before the point, and the shares of a
// table come to a little under 100 since their divisor carries an extra 1.
TEST(CalibrationReport, ShotLocationAndShootingTables) {
  CalibrationTotals t;
  FinishWalk(t);
  const double shots[6] = {0, 200, 0, 123456, 50, 8}, goals[6] = {0, 30, 0, 1000, 5, 1};
  // Location 2 is skipped, not given a 0, so it stays without shots. Location 3 has 123456 of
  // them, one digit more than its column holds, while its percentage is still taken from the full
  // count: 1000 / 123456 is 0.8%.
  for (int k = 1; k <= 5; ++k)
    if (shots[k] > 0) t.ReplayShotsByLocation[k] += shots[k], t.ReplayGoalsByLocation[k] += goals[k];
  t.PositionGoals(1, 1) += 25, t.PositionShots(1, 1) += 249;  // from its raise to 1: 250
  t.PositionGoals(1, 2) += 12, t.PositionShots(1, 2) += 99;
  t.PositionGoals(2, 2) += 7, t.PositionShots(2, 2) += 7;  // real centres without shots divide by 1
  t.PositionGoals(3, 1) += 1, t.PositionShots(3, 1) += 2;
  t.PositionGoals(3, 2) += 2, t.PositionShots(3, 2) += 2;
  t.PositionGoals(4, 1) += 5, t.PositionShots(4, 1) += 99;
  t.PositionGoals(4, 2) += 3, t.PositionShots(4, 2) += 39;
  t.ReplayForwardGoals += 30, t.ReplayForwardShots += 200;  // real forwards without shots: guarded
  t.LeagueGoals[1] += 31, t.LeagueShotsOnGoal[1] += 399;
  t.LeagueGoals[2] += 3, t.LeagueShotsOnGoal[2] += 999;
  // Three locations of 33 shots make 99, and the extra 1 in the divisor turns that into 100, hence
  // 33.0% for each. Their scoring share divides by the plain shots: 3 / 33 = .091 and 11 / 33 =
  // .333.
  const double fShots[6] = {0, 33, 33, 33, 0, 0}, fGoals[6] = {0, 3, 0, 11, 0, 0};
  // Adding 0 also counts as giving a value. Location 4 therefore prints "Goals  0", while location
  // 5, which the loop does not reach, prints nothing after the word.
  for (int k = 1; k <= 4; ++k)  // the deflections never received a value
    t.ReplayForwardShotsByLocation[k] += fShots[k], t.ReplayForwardGoalsByLocation[k] += fGoals[k];
  t.ReplayDefenseShotsByLocation[1] += 1, t.ReplayDefenseGoalsByLocation[1] += 1;
  // The games are chosen for round rates. Real forwards have 250 + 1 + 3 = 254 shots in 127 games,
  // 2.00 a game; in the replay they have 100 + 8 + 3 = 111 in 37, or 3.00. The single real shot of
  // the centers is the one from the fix-up.
  t.PositionGames(1, 1) += 100, t.PositionGames(2, 1) += 27;
  t.PositionGames(1, 2) += 20, t.PositionGames(2, 2) += 10, t.PositionGames(3, 2) += 7;
  t.PositionGames(4, 1) += 40, t.PositionGames(4, 2) += 32;
  t.TeamGames[1] += 15, t.TeamGames[2] += 124;  // from their raise to 1
  ReportInputs in;
  const std::vector<std::string> expected = {
      "", "", "", "", "",
      " Inside   200 15.0",
      "    Mid     0 0.0",
      "Outside 23456 0.8",
      "   Rush    50 10.0",
      "Deflect     8 12.5",
      "",
      " Shoot% by Pos",
      "LW  .100 .120",
      "C   .000 .875",
      "RW  .333 .667",
      "LD  .050 .075",
      "  Forwards    .000 .150",
      "Defensemen    .050 .075",
      "Shooting% .0775 .0030",
      "",
      "     Forwards Shooting ",
      " Inside  33.0%    .091    Goals  3     Att  33 ",
      "    Mid  33.0%     0.0    Goals  0     Att  33 ",
      "Outside  33.0%    .333    Goals  11     Att  33 ",
      "   Rush   0.0%     0.0    Goals  0     Att  0 ",
      "Deflect   0.0%     0.0    Goals     Att ",
      "",
      "  Defensemen Shooting ",
      " Inside  50.0%   1.000    Goals  1     Att  1 ",
      "    Mid   0.0%     0.0    Goals     Att ",
      "Outside   0.0%     0.0    Goals     Att ",
      "   Rush   0.0%     0.0    Goals     Att ",
      "Deflect   0.0%     0.0    Goals     Att ",
      "",
      "SOG/G Forwards: 2.00  3.00",
      " SOG/G Defense: 2.50  1.25",
      "   Total SOG/G: 25.00  8.00",
  };
  EXPECT_EQ(Lines(WriteShotLocationTables, t, in), expected);
  // The forwards' guard keeps its 1.
  EXPECT_EQ(t.RealForwardShots.value, 1);
  EXPECT_EQ(t.ReplayForwardShots.value, 200);

  // A league without forwards: nothing after "Goals" and "Att", and the
  // real forwards' shots per game meet a zero divisor, written 0.00.
  CalibrationTotals none;
  FinishWalk(none);
  // The replay side gets one game while the real side has none. The fix-up gave each of the three
  // forward positions one shot, so the replay shows 3 / 1 = 3.00.
  none.PositionGames(1, 2).SetOne();
  const std::vector<std::string> empty = Lines(WriteShotLocationTables, none, in);
  EXPECT_TRUE(Has(empty, " Inside   0.0%     0.0    Goals     Att "));
  EXPECT_TRUE(Has(empty, " Inside     0 0.0"));
  EXPECT_TRUE(Has(empty, "  Forwards    .000 .000"));
  EXPECT_TRUE(Has(empty, "SOG/G Forwards: 0.00  3.00"));
  // One real forward game: the Part's quotient again.
  none.PositionGames(3, 1) += 1;
  // The sum is 4 for the right wing plus 1 each for left wing and center: 6 shots in one game,
  // 6.00.
  none.PositionShots(3, 1) += 3;  // from its raise to 1: 4
  EXPECT_TRUE(Has(Lines(WriteShotLocationTables, none, in), "SOG/G Forwards: 6.00  3.00"));
  // A location of one shot has its scoring share: one goal in one is 100.0.
  none.ReplayShotsByLocation[2] += 1, none.ReplayGoalsByLocation[2] += 1;
  EXPECT_TRUE(Has(Lines(WriteShotLocationTables, none, in), "    Mid     1 100.0"));
}

// A replay season without goals: the per-game table's guard has raised the
// league's goals to 1 before the shooting line divides them.
TEST(CalibrationReport, ShootingLineAfterTheGoalsGuard) {
  CalibrationTotals t;
  FinishWalk(t);
  t.LeagueShotsOnGoal[2] += 399;  // from its start at 1: 400
  t.LeagueGoals[1] += 8, t.LeagueShotsOnGoal[1] += 99;
  ReportInputs in;
  ReportWriter w;
  // The full report is written because the raise happens in an earlier section. The replay figure
  // is then 1 / 400 = .0025 instead of zero, and the real one is 8 / 100 = .0800.
  WriteReport(w, t, in);
  EXPECT_TRUE(Has(w.Lines(), "Shooting% .0800 .0025"));
}

// Minutes per game by situation: one decimal with a digit before the point;
// a replay defense without games divides by 1. Every forward position gets
// the same totals, whichever the "Forward" lines read.
TEST(CalibrationReport, MinutesPerGameBySituation) {
  CalibrationTotals t;
  FinishWalk(t);
  for (int k = 1; k <= 3; ++k) {
    // Forwards are 1234 / 100 = 12.34, shown as 12.3, and 3 / 6 = 0.5 in the replay. For the
    // defense 205 / 10 gives 20.5, and 7 minutes over the raised 1 give 7.0.
    t.PositionEvenStrengthMinutes(k, 1) += 1234;
    t.PositionGames(k, 1) += 100;
    t.PositionEvenStrengthMinutes(k, 2) += 3;
    t.PositionGames(k, 2) += 6;
  }
  t.PositionEvenStrengthMinutes(4, 1) += 205;
  t.PositionGames(4, 1) += 10;
  t.PositionEvenStrengthMinutes(4, 2) += 7;
  ReportInputs in;
  const std::vector<std::string> lines = Lines(WritePositionTables, t, in);
  EXPECT_TRUE(Has(lines, "Even Toi - Forward 12.3 0.5"));
  EXPECT_TRUE(Has(lines, "           Defense 20.5 7.0"));
}

TEST(CalibrationReport, AnEmptyLeagueRunsToTheEnd) {
  CalibrationTotals t;
  FinishWalk(t);
  ReportInputs in;
  ReportWriter w;
  // With no players or teams, nearly each divisor starts at nothing, so this run depends on the
  // fix-up and the sections' own guards together. The first and last lines show that no section at
  // either end was dropped.
  WriteReport(w, t, in);
  const std::vector<std::string> lines = w.Lines();
  ASSERT_GT(lines.size(), 200u);
  EXPECT_EQ(lines.front(), " ");
  EXPECT_EQ(lines.back(), " 0+ Minutes .000 .000");
  EXPECT_TRUE(Has(lines, "    Games  1   1 "));
  EXPECT_TRUE(Has(lines, "      SOG  1   1 "));
  // No player: empty totals write nothing; the replay goals were raised to 1
  // by the assists-per-goal guard before them.
  EXPECT_TRUE(Has(lines, "Penalty Att   "));
  EXPECT_TRUE(Has(lines, "    Goals   1 "));
  EXPECT_TRUE(Has(lines, " 5---"));
  EXPECT_TRUE(Has(lines, "Replay Power Plays  1  0.0%"));
}

// Totals with the same real and replay team games would hide a swapped set.
CalibrationTotals WithTeamGames(int real, int replay) {
  CalibrationTotals t;
  t.TeamGames[1] += real;
  t.TeamGames[2] += replay;
  FinishWalk(t);
  return t;
}

// The block after the opening lines, each line from its own totals.
TEST(CalibrationReport, FightAndRateLinesFromTheirTotals) {
  CalibrationTotals t = WithTeamGames(10, 20);
  t.LeagueTotalPlays[1] += 1234;
  t.LeagueTotalPlays[2] += 2000;
  t.LeagueGoals[1] += 30;
  t.LeagueGoals[2] += 50;
  t.LeaguePowerPlayGoals[1] += 7;
  t.LeaguePowerPlayGoals[2] += 9;
  t.LeagueShortHandedGoals[1] += 1;
  t.LeagueShortHandedGoals[2] += 3;
  t.LeagueAssists[1] += 51;
  t.LeagueAssists[2] += 80;
  t.ReplayPowerPlayGoals += 9;
  t.ReplayPowerPlayChances += 60;
  t.LeagueShotsOnGoal[1] += 299;  // from its start at 1: 300
  t.LeagueShotsOnGoal[2] += 399;
  t.LeaguePenaltyMinutes[1] += 120;
  t.LeaguePenaltyMinutes[2] += 200;
  t.LeagueFights[2] += 6;
  t.LeagueBlockedShots[1] += 150;
  t.LeagueBlockedShots[2] += 250;
  t.LeagueMissedShots[1] += 100;
  t.LeagueMissedShots[2] += 150;
  t.LeagueSaves[1] += 270;
  t.LeagueSaves[2] += 450;
  t.LeagueTakeaways[1] += 40;
  t.LeagueTakeaways[2] += 60;
  t.LeagueGiveaways[1] += 50;
  t.LeagueGiveaways[2] += 80;
  t.LeagueHits[1] += 200;
  t.LeagueHits[2] += 300;
  t.ReplaySkaterGames += 360;
  t.ReplayFightInstigations += 37;
  // The rating sums are divided by 10 before the games divide them, and 0.1 is added to the games:
  // 6000 / 10 / 100.1 = 5.99 for goalies. The 999.9 forward games are set so that the divisor is
  // exactly 1000.
  t.GoalieRatingGames += 6000;
  t.GoalieRealGames += 100;
  t.DefenseRatingGames += 25000;
  t.DefenseRealGames += 500;
  t.ForwardDefenseRatingGames += 30000;
  t.ForwardRealGames += 999.9;
  ReportInputs in;
  in.FightCount = 12;
  in.PostPlayFightCount = 3;
  in.GameTeamEra.FightsPerGame = 0.35;
  in.FirstTeamEra.FightsPerGame = 0.9;  // not this line's era row
  // Real values stand on the left, over 10 team games, and replay values on the right, over 20.
  // The blocks, misses and saves, for example, are (150 + 100 + 270) / 10 = 52.0 and (250 + 150 +
  // 450) / 20 = 42.5.
  const std::vector<std::string> expected = {
      "TotalFightsAltL: 12 PostPlayFightsAltL: 3  %Post Play Fights:25.0",
      " Total Plays/G 123.4 100.0",
      "     Goals/G 3.000 2.500",
      "Power Play/G 0.700 0.450",
      "Short Hand/G 0.100 0.150 Tot SH Goals: 3",
      " Ast/Goal 1.70 1.60",
      " Power Play% 15.00",
      "        SOG/G 30.00  20.00",
      "      Goals/G 3.00 2.50",
      "      PIM/G 12.00 10.00",
      "Fights/game/team .35 .30 ---------------",
      "    Shooting% .1000 .1250",
      "  Blocks  15.0 12.5",
      " Miss Net 10.0 7.5",
      "SogAsPctOfTotalShots# - (SOG/(SOG+BLOCK+MISS): 0.50",  // 400 / 800, not times 100
      "",
      "Power Play/G 0.70 0.45",
      "  Power Play% 15.00",
      "Takeaways 4.0 3.0",
      "Giveaways 5.0 4.0",
      "     Hits 20.0 15.0",
      "       Blocks + Miss + Saves: 52.0 42.5",
      "Takeaways + Giveaways + Hits: 29.0 22.0",
      "",
      "Skaters/Game: 18.00",
      "",
      "Fight Instigations: 37",
      "",
      "Average Goalie: 5.99",               // 600 / 100.1
      "Average Defenseman Defense: 5.00",   // 2500 / 500.1
      "Average Forward Defense: 3.00",      // 3000 / 1000
      "",
  };
  EXPECT_EQ(Lines(WriteFightAndRatingLines, t, in), expected);
  // The guard for the penalty lines' divisor; the total keeps its 1.
  EXPECT_EQ(t.LeaguePenaltyCount[2].value, 1);

  // No replay goal: the guard before " Ast/Goal " raises them to 1 for the
  // lines after it, not for the one before.
  CalibrationTotals u = WithTeamGames(10, 20);
  u.LeagueGoals[1] += 30;
  u.LeagueAssists[1] += 51;
  u.LeagueAssists[2] += 80;
  u.LeagueShotsOnGoal[1] += 299;
  u.LeagueShotsOnGoal[2] += 399;
  // The order of the lines matters for the result. The early goals line still shows 0.000; after
  // the raise, assists per goal are 80 / 1, goals per game 1 / 20 = 0.05 and shooting 1 / 400 =
  // .0025.
  const std::vector<std::string> lines = Lines(WriteFightAndRatingLines, u, in);
  EXPECT_TRUE(Has(lines, "     Goals/G 3.000 0.000"));
  EXPECT_TRUE(Has(lines, " Ast/Goal 1.70 80.00"));
  EXPECT_TRUE(Has(lines, "      Goals/G 3.00 0.05"));
  EXPECT_TRUE(Has(lines, "    Shooting% .1000 .0025"));
  EXPECT_EQ(u.LeagueGoals[2].value, 1);
}

TEST(CalibrationReport, OvertimeAndPenaltyLinesFromTheirTotals) {
  CalibrationTotals t = WithTeamGames(10, 20);
  t.ReplayTiesPlusOvertimeLosses += 25;
  t.ReplayOvertimeLosses += 10;
  t.ReplayShootouts += 4;
  t.LeaguePenaltyCount[2] += 50;
  t.MisconductPenalties[2] += 3;  // and no replay major
  t.RealMinorPenalties += 40;
  t.MinorPenalties[2] += 90;
  t.RealMajorPenalties += 5;
  t.RealMisconductPenalties += 2;
  t.RealGameMisconductPenalties += 1;
  t.GameMisconductPenalties[2] += 2;
  t.GoaliePenaltyMinutes[1] += 4;
  t.GoaliePenaltyMinutes[2] += 6;
  t.SuspensionGames[2] += 5;
  t.ReplayMatchPenalties += 2;
  t.LeaguePenaltyShotAttempts[1] += 3;
  t.LeaguePenaltyShotAttempts[2] += 4;
  t.LeaguePenaltyShotGoals[1] += 1;
  // Adding 0 makes the total hold a value, so the line below ends in "0 " and not in a gap.
  t.LeaguePenaltyShotGoals[2] += 0;
  ReportInputs in;
  in.TooManyMenCount = 7;
  in.PenaltyShotCount = 9;
  // The share of majors is printed as 0.00 before they are raised; the lines after it then divide
  // by, and print, the raised 1. That gives 3 / 1 = 300.00 percent for the misconducts and 1 / 20
  // = 0.05 majors a game.
  const std::vector<std::string> expected = {
      "League Ties (2011-12 = 12%, 67-68 =18%)  12.5 125.0",
      "",
      "        2015-16 Go To Overtime: 11%   Overtime Losses: 275,  Shootouts: 84  (30%)",
      "                Go To Overtime:125.0    Overtime Losses: 25   Shootouts: 4  15.9",  // 400 / 25.1
      "Ties: 25  Overtime Losses: 10",
      "",
      "       Blocks + Miss + Saves: .0 .0",
      "Takeaways + Giveaways + Hits: .0 .0",
      "Replay Majors(11% of total) 0.00",
      "Replay Misconduct(12% of majors) 300.00",  // the majors raised to 1
      "Penalties/Game",
      "Minor           4.00 4.50  Tot: 90",
      "Major           0.50 0.05  Tot: 1",
      "Non-Fight Major 0.05  Total: 1 ",
      "Misconduct      0.20 0.15  Tot: 3",
      "Game Misconduct 0.10 0.10  Tot: 2",
      "Goalie PIM/G 0.40 0.30",
      "Total Games Suspended 5 ",
      "Match Penalties(goal of 10): 2",
      "",
      "",
      "To Many On Ice Penalty: 7",
      "Replay Penalty Shots: (Goal of 78 for modern NHL season) 9 ",
      "",
      "Penalty Att: 3   4 ",
      "Penalty Goals: 1   0 ",
      "",
  };
  EXPECT_EQ(Lines(WriteOvertimeAndPenaltyLines, t, in), expected);

  // With replay majors, fights among them are left out of the non-fight line.
  CalibrationTotals u = WithTeamGames(10, 20);
  // The majors are 8 of 40 penalties, 20.00 percent, and the 2 misconducts are 25.00 percent of
  // those 8. Taking off 3 fights leaves 5 non-fight majors, 5 / 20 = 0.25 a game.
  u.MajorPenalties[2] += 8;
  u.LeagueFights[2] += 3;
  u.MisconductPenalties[2] += 2;
  u.LeaguePenaltyCount[2] += 40;
  const std::vector<std::string> lines = Lines(WriteOvertimeAndPenaltyLines, u, in);
  EXPECT_TRUE(Has(lines, "Replay Majors(11% of total) 20.00"));
  EXPECT_TRUE(Has(lines, "Replay Misconduct(12% of majors) 25.00"));
  EXPECT_TRUE(Has(lines, "Major           0.00 0.40  Tot: 8"));
  EXPECT_TRUE(Has(lines, "Non-Fight Major 0.25  Total: 5 "));
}

TEST(CalibrationReport, OffenseBandAndDeflectionLinesFromTheirTotals) {
  CalibrationTotals t = WithTeamGames(10, 20);
  // 36000 seconds are 10 hours of ice time, so 20 points make 2.0 per 60 minutes. The offense
  // figure is the weighted sum over the seconds and then over 10: 55 / 10 = 5.5.
  t.DefenseSeconds += 36000;  // no forward seconds: raised to 1
  t.DefenseOffenseSeconds += 36000 * 55;
  t.DefenseEraPoints += 20;
  t.Count70Skaters += 4;
  t.Games70Skaters[1] += 300;
  t.Games70Skaters[2] += 290;
  t.Count70Goalies += 2;
  t.Games70Goalies[1] += 150;
  t.Games70Goalies[2] += 140;
  // The two lowest goalie bands divide by the count without the added 0.1: 25 / 1 = 25.0 and 15 /
  // 3 = 5.0.
  t.Count10Goalies += 1;
  t.Games10Goalies[1] += 25;
  t.Games10Goalies[2] += 20;
  t.Count1Goalies += 3;
  t.Games1Goalies[1] += 15;
  t.Games1Goalies[2] += 6;
  t.GoalieAssists[1] += 4;
  t.GoalieAssists[2] += 0;
  ReportInputs in;
  // Deflections are divided by twice the 20 replay team games: 50 / 40 = 1.25 shots and 10 / 40 =
  // .25 goals.
  in.DeflectedShotCount = 50;
  in.DeflectionGoalCount = 10;
  const std::vector<std::string> expected = {
      "Offense-Forward:0.0",
      "Offense-Defense:5.5",
      "Points/60-Forward:0.0",
      "Points/60-Defense:2.0",
      "",
      "70+ G Skaters:75.0 72.5",
      "50-69 G Skaters:0.0 0.0",
      "30-49 G Skaters:0.0 0.0",
      "",
      "70+ G Goalies:71.4 66.7",  // by 2.1 goalies
      "50-69 G Goalies:0.0 0.0",
      "30-49 G Goalies:0.0 0.0",
      "10-39 G Goalies:25.0 20.0",
      "  1-9 G Goalies:5.0 2.0",
      "",
      "Deflected Shots(1.23/game)  1.25/G   Goals:(20%/.24)  .25/G",
      "     Goalie Ast: 4   0 ",
      "   Goalie Ast/G:0.400 0.000",
      "",
  };
  EXPECT_EQ(Lines(WriteOffenseAndBandLines, t, in), expected);
  EXPECT_EQ(t.ForwardSeconds.value, 1);

  // No game since the program started, and no goalie in the league.
  CalibrationTotals u = WithTeamGames(10, 20);
  const std::vector<std::string> lines = Lines(WriteOffenseAndBandLines, u, ReportInputs());
  EXPECT_TRUE(Has(lines, "Deflected Shots(1.23/game)  .00/G   Goals:(20%/.24)  .00/G"));
  EXPECT_TRUE(Has(lines, "     Goalie Ast: "));
  EXPECT_TRUE(Has(lines, "   Goalie Ast/G:0.000 0.000"));
}

// Not all gaps are treated alike. The real goals print as nothing on their first line and are then
// raised to 1, giving 7 / 1 assists a goal and 1 / 10 goals a game. The missing replay hits of
// forwards are raised, .1 a game, and 3 power-play goals over one raised chance make 300.0%.
TEST(CalibrationReport, PerGameTableGuards) {
  CalibrationTotals t = WithTeamGames(10, 10);
  t.LeagueGoals[2] += 40;  // no real goal
  t.LeagueAssists[1] += 7;
  t.LeagueAssists[2] += 60;
  t.ForwardHits[1] += 30;  // no replay forward hit
  t.DefenseHits[2] += 10;
  t.LeaguePowerPlayGoals[2] += 3;  // no replay power play
  const std::vector<std::string> lines = Lines(WritePerGameTable, t, ReportInputs());
  EXPECT_TRUE(Has(lines, "    Goals   40 "));
  EXPECT_TRUE(Has(lines, " Ast/Goal 7.00 1.50"));
  EXPECT_TRUE(Has(lines, "     Goals/G 0.100 4.000"));
  EXPECT_TRUE(Has(lines, "Total Goals  1   40 "));
  EXPECT_TRUE(Has(lines, "Hits/Forward 3.0 .1"));
  EXPECT_TRUE(Has(lines, "Hits/Defense .0 1.0"));  // real hits are not raised
  EXPECT_TRUE(Has(lines, "Replay Power Plays  1  300.0%"));
}

// Rows of one position table: the lines that follow its heading.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& heading, int count) {
  const auto at = std::find(lines.begin(), lines.end(), heading);
  // An empty result stands for a missing heading or too few lines after it. The comparison in the
  // test then fails cleanly, with no read beyond the end.
  if (at == lines.end() || lines.end() - at <= count) return {};
  return std::vector<std::string>(at + 1, at + 1 + count);
}

TEST(CalibrationReport, ShotsAndGoalsByPosition) {
  CalibrationTotals t = WithTeamGames(10, 10);  // the fix-up gave every position 1 shot
  // Goals and penalty minutes by position are divided by the team games, 3 / 10 = 0.30 and 25 / 10
  // = 2.50. Shots by position are divided by the games of the players themselves, so 100 left wing
  // shots over 50 games give 2.00.
  t.PositionGoals(2, 2) += 3;
  t.PositionPenaltyMinutes(4, 1) += 25;
  t.PositionShots(1, 1) += 99;
  t.PositionGames(1, 1) += 50;
  t.PositionShots(1, 2) += 9;  // no replay game by a left wing
  t.PositionGames(2, 1) += 4;  // no shot by a center
  t.PositionGames(2, 2) += 5;
  t.PositionShots(3, 1) += 39;
  t.PositionGames(3, 1) += 20;
  t.PositionShots(3, 2) += 19;
  t.PositionGames(3, 2) += 10;
  t.PositionShots(4, 1) += 59;
  t.PositionGames(4, 1) += 40;
  t.PositionShots(4, 2) += 29;
  t.PositionGames(4, 2) += 20;
  const std::vector<std::string> lines = Lines(WritePositionTables, t, ReportInputs());
  EXPECT_EQ(Block(lines, " Goals by Pos/G", 5),
            (std::vector<std::string>{"LW  0.00  0.00", "C   0.00  0.30", "RW  0.00  0.00", "LD  0.00  0.00", ""}));
  EXPECT_EQ(Block(lines, " Pim by Pos", 4),
            (std::vector<std::string>{"LW  0.00  0.00", "C   0.00  0.00", "RW  0.00  0.00", "LD  2.50  0.00"}));
  EXPECT_EQ(Block(lines, " SOG by Pos/G", 8),
            (std::vector<std::string>{"LW  2.00  10.00", "C   0.25  0.20", "RW  2.00  2.00", "LD  1.50  1.50", "",
                                      "SOG/G Forwards: 1.91  1.94",  // 141 / 74 and 31 / 16
                                      " SOG/G Defense: 1.50  1.50", ""}));
  // The left wing's missing replay games were raised to 1 by the row above, 10 / 1 = 10.00. The 1
  // stays in the totals and is part of the 16 games behind the forwards' line.
  EXPECT_EQ(t.PositionGames(1, 2).value, 1);
}

TEST(CalibrationReport, IceTimeAndUsageRows) {
  CalibrationTotals t = WithTeamGames(10, 10);
  // Both columns keep their rightmost characters. The minutes lose their fraction and their first
  // digit, leaving 2345678; the average of 1234567.9 minutes a game is cut to 567.9.
  t.ForwardIceTableMinutes(30, 1) += 12345678.9;  // eight digits: the leading one is lost
  t.ForwardIceTableGames(30, 1) += 10;
  t.IceBand15Minutes(4, 1) += 170;
  t.IceBand15Games(4, 1) += 10;
  // The missing games are raised to 1, so the right column reads 30 / 1 = 30.00 beside the real
  // 170 / 10 = 17.00. The last two checks show that rows without any minutes get the same raise.
  t.IceBand15Minutes(4, 2) += 30;  // no replay games
  const std::vector<std::string> lines = Lines(WriteIceTimeTables, t, ReportInputs());
  const std::string emptyColumns = "      0   0.0    0.0";
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[0], "TOI             Forwards                    Defense");
  EXPECT_EQ(lines[1], "30    2345678 567.9    0.0        " + emptyColumns);
  EXPECT_EQ(lines[10], " 3    " + emptyColumns + "        " + emptyColumns);
  EXPECT_EQ(Block(lines, " 20+ Min", 5),
            (std::vector<std::string>{"LW  0.00 0.00", "C   0.00 0.00", "RW  0.00 0.00", "LD  0.00 0.00", ""}));
  EXPECT_EQ(Block(lines, " 15+ Min", 5),
            (std::vector<std::string>{"LW  0.00 0.00", "C   0.00 0.00", "RW  0.00 0.00", "LD  17.00 30.00", ""}));
  EXPECT_EQ(t.IceBand20Games(1, 1).value, 1);
  EXPECT_EQ(t.IceBand20Games(1, 2).value, 1);
}

// A center also flagged at left wing counts in both rows; a goalie with a
// skater flag counts in none.
TEST(CalibrationReport, PositionRowsByFlag) {
  // Divides by 10 replay team games, so the center's 5 goals are 0.50 in both of his rows. The
  // goalie's 2 goals would show as 0.20 in the right wing row if his skater flag counted.
  CalibrationTotals t = WithTeamGames(10, 10);
  Visit center = Skater(2, 40, 0);
  center.player.PositionFlags[1] = 1;
  center.player.SeasonStats[2].Goals = 5;
  center.Both(t);
  Visit goalie = Goalie(0, 0);
  goalie.player.PositionFlags[3] = 1;
  goalie.player.SeasonStats[2].Goals = 2;
  goalie.Both(t);
  const std::vector<std::string> lines = Lines(WritePositionTables, t, ReportInputs());
  EXPECT_EQ(Block(lines, " Goals by Pos/G", 4),
            (std::vector<std::string>{"LW  0.00  0.50", "C   0.00  0.50", "RW  0.00  0.00", "LD  0.00  0.00"}));
}

}  // namespace
