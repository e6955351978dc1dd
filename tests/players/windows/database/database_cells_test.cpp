/*
 * Checks the text that player-list columns show, the salary and hitting rescale written back into
 * a record, the filters that decide whether a row is listed, and the headings and sort keys of
 * columns and layouts. Most tests take a default record, change a few fields and compare the drawn
 * text with a literal, often through a table of cases whose label is printed on failure. The
 * fixture prepares the labels, the era records for 2005 and 2009 and team 3, which the records
 * lean on. Drawing a cell is not read-only: it recomputes the salary and may change the season
 * year and the hitting rating, so the order of calls on one record matters.
 */
#include "players/windows/database/database_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "league/era_file.h"
#include "league/labels.h"
#include "league/team_file.h"
#include "support/fixture.h"

using namespace league;
using namespace players;
using testing_support::ProgramTest;

namespace {

class DatabaseCellsTest : public ProgramTest {
 protected:
  void SetUp() override {
    // An override replaces the base step, so it has to be called here by hand.
    ProgramTest::SetUp();
    LoadStatLabels();
    LoadWordTables();
    // Only 2005 and 2009 get figures here. A test that uses another season has to fill its era
    // record first, or the season counts as one without pro games and is drawn as 2009.
    EraRecord& e = EraTable().Era[2005];
    e.GoalsPerGamePro = 2.8;
    e.AssistsPerGoalPro = 1.7;
    e.GamesPro = 82;
    // Copied after the three fields are set, so 2009 holds the same figures as 2005. That is why a
    // season that falls back to 2009 gives the same salary as one played in 2005. Because the copy
    // is made before each test, a test may clear the 2009 record.
    EraTable().Era[2009] = e;
    Teams().LeagueTeams[3].InUse = 1;
    Teams().LeagueTeams[3].Abbrev = "PMW";
  }

  // Builds the default row: a centre of team 3 in 2005, without games or ratings. Flags 1 to 5
  // stand for LW, C, RW, D and G, so a case that wants a pure goalie has to clear flag 2 as well
  // as set flag 5.
  static PlayerRecord Player(int team = 3) {
    PlayerRecord p;
    p.PlayerNumber = 1;
    p.TeamCode = static_cast<Integer>(team);
    p.FirstName = "Ovar";
    p.LastName = "Stellan";
    p.SeasonYear = 2005;
    p.PositionFlags[2] = 1;
    return p;
  }

  // A cell of a row drawn on p: the frame stores the salary first.
  static std::string Cell(const std::string& keyword, PlayerRecord& p, int set = ViewerReal, bool hide = false) {
    CellContext c;
    c.StatSet = set;
    c.HideRealStats = hide;
    // Has to come before the text is drawn. The salary cells read the stored value, and a season
    // without pro games becomes 2009 here, which then decides whether the hitting rating is
    // rescaled.
    RecomputeSalary(p, set);
    return CellText(keyword, p, c);
  }
};

// One row of a table test: a label for failures, a change applied to a fresh default record, the
// column keyword, the statistics set shown and the exact text expected, padding included.
struct CellCase {
  const char* what;
  std::function<void(PlayerRecord&)> shape;
  const char* keyword;
  int set;
  const char* text;
};

// Leaves the drawing to the callback, so each test decides how its record is built. EXPECT_EQ does
// not stop at a failure, so one run reports every wrong row by its label.
void ExpectCells(const std::vector<CellCase>& cases, const std::function<std::string(const CellCase&)>& cell) {
  for (const CellCase& k : cases) EXPECT_EQ(cell(k), k.text) << k.what;
}

}  // namespace

// Salaries are held in thousands: the same forward reads "7,901,000" under "SALARY" and "7901"
// under "HIDDEN SALARY". Each case gets a new record, since drawing stores the salary and perhaps
// the year.
TEST_F(DatabaseCellsTest, SalaryFollowsTheRealSeasonAndRatings) {
  const std::vector<CellCase> cases = {
      {"forward 82 GP 30 G 40 A, no TOI, defence 50",
       [](PlayerRecord& p) {
         p.SeasonStats[1].GamesPlayed = 82;
         p.SeasonStats[1].Goals = 30;
         p.SeasonStats[1].Assists = 40;
         p.DefenseRating = 50;
       },
       "SALARY", ViewerReal, "7,901,000"},
      {"the same, hidden salary",
       [](PlayerRecord& p) {
         p.SeasonStats[1].GamesPlayed = 82;
         p.SeasonStats[1].Goals = 30;
         p.SeasonStats[1].Assists = 40;
         p.DefenseRating = 50;
       },
       "HIDDEN SALARY", ViewerReal, "7901"},
      {"goalie 80, 60 of 82 GP",
       [](PlayerRecord& p) {
         // With flag 2 cleared and flag 5 at 1, the salary comes from the goalie rating and the
         // share of games, here 60 of 82.
         p.PositionFlags[2] = 0;
         p.PositionFlags[5] = 1;
         p.GoalieRating = 80;
         p.SeasonStats[1].GamesPlayed = 60;
       },
       "HIDDEN SALARY", ViewerReal, "4610"},
      {"the forward with a goalie flag of 2: no skater terms, share over 0.9 of the games",
       [](PlayerRecord& p) {
         // Flag 2 stays set, yet the goals, assists and defence that gave the forward 7901 no
         // longer count, because a nonzero goalie flag is enough to drop them. What is left is
         // 400, the floor for more than 40 games.
         p.PositionFlags[5] = 2;
         p.SeasonStats[1].GamesPlayed = 82;
         p.SeasonStats[1].Goals = 30;
         p.SeasonStats[1].Assists = 40;
         p.DefenseRating = 50;
       },
       "HIDDEN SALARY", ViewerReal, "400"},
      {"goalie 110 in 66 of 82 GP: 154 + 20 = 174 is past 160, so 167",
       [](PlayerRecord& p) {
         p.PositionFlags[2] = 0;
         p.PositionFlags[5] = 1;
         // The part above 160 counts half: 174 is 14 over, so 160 + 7 = 167. The share is 66 / 82,
         // about 0.80.
         p.GoalieRating = 110;
         p.SeasonStats[1].GamesPlayed = 66;
       },
       "HIDDEN SALARY", ViewerReal, "11825"},
      {"nothing at all: the floor", [](PlayerRecord&) {}, "SALARY", ViewerReal, "250,000"},
      {"a season without pro games takes its share from 2009",
       [](PlayerRecord& p) {
         // The fixture gives 2030 no pro games, so the share is 60 of the 82 games of 2009, and
         // the result equals that of the 2005 goalie above, 4610.
         p.SeasonYear = 2030;
         p.PositionFlags[2] = 0;
         p.PositionFlags[5] = 1;
         p.GoalieRating = 80;
         p.SeasonStats[1].GamesPlayed = 60;
       },
       "HIDDEN SALARY", ViewerReal, "4610"},
  };
  ExpectCells(cases, [this](const CellCase& k) {
    PlayerRecord p = Player();
    k.shape(p);
    // Drawn and kept before the check below, because that check runs the salary step on the same
    // record a second time. For the 2030 case the second pass already starts from the stored year
    // 2009 and must still reach the same salary.
    const std::string text = Cell(k.keyword, p, k.set);
    // The entry keeps the salary its cells show.
    EXPECT_EQ(std::to_string(p.Salary), Cell("HIDDEN SALARY", p, k.set)) << k.what;
    return text;
  });
  // The entry's season year: 2009 once its own year had no pro games; a
  // year before 1910 uses 2010 for the steps and keeps its own.
  struct Year {
    int year, stored;
  };
  for (const Year& y : {Year{2005, 2005}, Year{2030, 2009}, Year{1905, 1905}}) {
    // The 1905 row takes its steps from 2010, which the fixture leaves unset, so it needs a record
    // with pro games.
    EraTable().Era[2010] = EraTable().Era[2005];
    PlayerRecord p = Player();
    p.SeasonYear = static_cast<Integer>(y.year);
    RecomputeSalary(p, ViewerReal);
    EXPECT_EQ(p.SeasonYear, y.stored) << y.year;
    // None of the three records has games or ratings, so each ends at the lowest floor, 250,
    // whichever era record was used.
    EXPECT_EQ(p.Salary, 250) << y.year;
  }
  // Without pro games in 2009 either the season counts in full; large
  // salaries are shown without overflow.
  EraTable().Era[2009].GamesPro = 0;
  PlayerRecord p = Player();
  p.SeasonYear = 2030;
  EXPECT_EQ(ViewerSalary(p, ViewerReal), 250);
  // 3,000,000 thousands are 3,000,000,000, more than a signed 32-bit integer can hold, so the
  // multiplication by 1000 needs a wider type. Zero gives an empty text, not "0".
  EXPECT_EQ(GroupedSalary(3000000), "3,000,000,000");
  EXPECT_EQ(GroupedSalary(1500), "1,500,000");
  EXPECT_EQ(GroupedSalary(0), "");
}

// The salary floors by real games played: a row at each bound and one past.
TEST_F(DatabaseCellsTest, SalaryFloorsAtAndPastEachGamesBound) {
  // No ratings and no points: the steps end at 20, then the floors decide.
  const std::pair<int, const char*> floors[] = {{41, "400"}, {40, "350"}, {36, "350"},
                                                {35, "300"}, {31, "300"}, {30, "250"}};
  for (const auto& [games, salary] : floors) {
    PlayerRecord p = Player();
    p.SeasonStats[1].GamesPlayed = static_cast<Byte>(games);
    EXPECT_EQ(Cell("HIDDEN SALARY", p), salary) << games;
  }
}

// Covers figures built from on-ice counts and columns whose name ends in -REAL or -REPLAY. Those
// columns take their set from the name, not from the set shown, so several cases deliberately pass
// the other one.
TEST_F(DatabaseCellsTest, OnIceAndRealReplayCells) {
  // The team's attempts add up to 2000 + 400 + 200 = 2600 and the opponents' to 1900 + 400 + 200 =
  // 2500. That makes 2600 of 5100, or 50.98 %, the base of the relative column.
  Teams().LeagueTeams[3].TeamTotals[2].ShotsOnGoal = 2000;
  Teams().LeagueTeams[3].TeamTotals[2].MissedShots = 400;
  Teams().LeagueTeams[3].TeamTotals[2].BlockedShots = 200;
  Teams().LeagueTeams[3].OpponentTotals[2].ShotsOnGoal = 1900;
  Teams().LeagueTeams[3].OpponentTotals[2].MissedShots = 400;
  Teams().LeagueTeams[3].OpponentTotals[2].BlockedShots = 200;
  // Index 1 holds what happened for the player's side and index 2 against it. Corsi counts all
  // three kinds of attempt, 650 for and 610 against; Fenwick leaves out the blocked ones, 550 and
  // 520. PDO adds shooting 40 / 400 = 10.0 and saves 350 / 380 = 92.1 to get 102.1.
  auto attempts = [](PlayerRecord& p) {
    p.OnIceShots[1] = 400;
    p.OnIceMissedShots[1] = 150;
    p.OnIceBlockedShots[1] = 100;
    p.OnIceShots[2] = 380;
    p.OnIceMissedShots[2] = 140;
    p.OnIceBlockedShots[2] = 90;
    p.OnIceGoals[1] = 40;
    p.OnIceGoals[2] = 30;
  };
  // Relative Corsi subtracts the team's share: 51.59 - 50.98 = 0.6. A player without attempts
  // counts as 0 there and shows -51.0, while his plain Corsi cell is empty.
  const std::vector<CellCase> cases = {
      {"Corsi 650 of 1260", attempts, "CORSI", ViewerReal, "51.6"},
      {"Corsi relative to 2600 of 5100", attempts, "CORSI REL", ViewerReal, "0.6"},
      {"no attempts on a team with attempts", [](PlayerRecord&) {}, "CORSI REL", ViewerReal, "-51.0"},
      {"no attempts", [](PlayerRecord&) {}, "CORSI", ViewerReal, ""},
      {"Fenwick 550 of 1070", attempts, "FENWICK", ViewerReal, "51.4"},
      {"PDO", attempts, "PDO", ViewerReal, "102.1"},
      {"goals for", attempts, "GOALS FOR", ViewerReal, "40"},
      {"no goals for", [](PlayerRecord&) {}, "GOALS FOR", ViewerReal, ""},
      {"TOI-REAL 98,430 s in 82 GP",
       [](PlayerRecord& p) {
         // 98,430 / 82 is about 1200.4 seconds a game, or 20.0 minutes. The two cases after this
         // one differ on purpose: time without games gives "0.0", games without time give an empty
         // cell.
         p.SeasonStats[1].TimeOnIce = 98430;
         p.SeasonStats[1].GamesPlayed = 82;
       },
       "TOI-REAL", ViewerReplay, "20.0"},
      {"TOI-REAL without games", [](PlayerRecord& p) { p.SeasonStats[1].TimeOnIce = 98430; }, "TOI-REAL", ViewerReal,
       "0.0"},
      {"TOI-REAL without time", [](PlayerRecord& p) { p.SeasonStats[1].GamesPlayed = 82; }, "TOI-REAL", ViewerReal, ""},
      {"GAA-REPLAY 180 GA in 295,200 s",
       [](PlayerRecord& p) {
         // The average is goals per 3600 seconds: 295,200 seconds are 82 hours, and 180 / 82 =
         // 2.20. Without ice time the games stand in for the hours, 180 / 60 = 3.00.
         p.SeasonStats[2].GoalsAgainst = 180;
         p.SeasonStats[2].TimeOnIce = 295200;
       },
       "GAA-REPLAY", ViewerReal, "2.20"},
      {"GAA-REPLAY 180 GA in 60 GP without time",
       [](PlayerRecord& p) {
         p.SeasonStats[2].GoalsAgainst = 180;
         p.SeasonStats[2].GamesPlayed = 60;
       },
       "GAA-REPLAY", ViewerReal, "3.00"},
      {"GAA-REPLAY without goals", [](PlayerRecord&) {}, "GAA-REPLAY", ViewerReal, "-"},
      {"SAVE%-REAL 1620 saves, 180 GA",
       [](PlayerRecord& p) {
         p.SeasonStats[1].Saves = 1620;
         p.SeasonStats[1].GoalsAgainst = 180;
       },
       "SAVE%-REAL", ViewerReplay, ".900"},
      {"SAVE%-REAL without saves", [](PlayerRecord&) {}, "SAVE%-REAL", ViewerReal, "-"},
      {"GP-REPLAY shown with the real set", [](PlayerRecord& p) { p.SeasonStats[2].GamesPlayed = 7; }, "GP-REPLAY",
       ViewerReal, "7"},
  };
  ExpectCells(cases, [this](const CellCase& k) {
    PlayerRecord p = Player();
    k.shape(p);
    return Cell(k.keyword, p, k.set);
  });
  // A free agent has no team figures but a PDO.
  PlayerRecord agent = Player(PlayerTeamCode::FreeAgent);
  attempts(agent);
  EXPECT_EQ(Cell("TEAM SHOOTING%", agent), "");
  EXPECT_EQ(Cell("CORSI", agent), "");
  EXPECT_EQ(Cell("PDO", agent), "102.1");
  PlayerRecord own = Player();
  attempts(own);
  EXPECT_EQ(Cell("TEAM SHOOTING%", own), "10.0");
}

TEST_F(DatabaseCellsTest, SeasonTotalsAndRates) {
  // The three helpers return a function that runs later from the case table. They capture by value
  // because their parameters are gone by then; a capture by reference would dangle.
  auto toi = [](long seconds, int games) {
    return [=](PlayerRecord& p) {
      p.SeasonStats[2].TimeOnIce = seconds;
      p.SeasonStats[2].GamesPlayed = static_cast<Byte>(games);
    };
  };
  auto points = [](long seconds, int goals, int assists) {
    return [=](PlayerRecord& p) {
      p.SeasonStats[2].TimeOnIce = seconds;
      p.SeasonStats[2].Goals = static_cast<Byte>(goals);
      p.SeasonStats[2].Assists = static_cast<Integer>(assists);
    };
  };
  auto goalie = [](int saves, int against) {
    return [=](PlayerRecord& p) {
      p.SeasonStats[2].Saves = static_cast<Integer>(saves);
      p.SeasonStats[2].GoalsAgainst = static_cast<Integer>(against);
    };
  };
  // Rounding differs by column. Production cuts the fraction: 2000 / 3 = 666.67 seconds shows
  // 11:06. "TIME ON ICE" rounds to whole minutes: 1229 seconds are 20.48, so 20, and 1230 are
  // 20.5, so 21. "TIME ON ICE/GP" divides the rounded minutes, 20 / 2 = 10.0, while "TIME ON ICE
  // PER GAME" divides the seconds, 614.5 / 60 = 10.2.
  const std::vector<CellCase> cases = {
      {"production 2,000 s, 3 points", points(2000, 2, 1), "PRODUCTION", ViewerReplay, "11:06"},
      {"production 600 s, 1 point", points(600, 1, 0), "PRODUCTION", ViewerReplay, "10:00"},
      {"production 59 s, 1 point", points(59, 0, 1), "PRODUCTION", ViewerReplay, "0:59"},
      {"production without points", points(600, 0, 0), "PRODUCTION", ViewerReplay, ""},
      {"TOI 1,229 s", toi(1229, 1), "TIME ON ICE", ViewerReplay, "20"},
      {"TOI 1,230 s", toi(1230, 1), "TIME ON ICE", ViewerReplay, "21"},
      {"TOI/GP 1,229 s in 2", toi(1229, 2), "TIME ON ICE/GP", ViewerReplay, "10.0"},
      {"TOI per game 1,229 s in 2", toi(1229, 2), "TIME ON ICE PER GAME", ViewerReplay, "10.2"},
      {"TOI per game without time", toi(0, 2), "TIME ON ICE PER GAME", ViewerReplay, "-"},
      {"TOI/GP without games", toi(0, 0), "TIME ON ICE/GP", ViewerReplay, "0.0"},
      {"save % 28 and 2", goalie(28, 2), "SAVE %", ViewerReplay, ".933"},
      {"save % 10 and 0", goalie(10, 0), "SAVE %", ViewerReplay, "1.000"},
      {"save % without saves", goalie(0, 3), "SAVE %", ViewerReplay, "-"},
      {"shots against: saves and goals", goalie(28, 2), "SHOTS AGAINST", ViewerReplay, "30"},
      {"GAA 6 in 7,200 s",
       [](PlayerRecord& p) {
         p.SeasonStats[2].GoalsAgainst = 6;
         p.SeasonStats[2].TimeOnIce = 7200;
       },
       "GOALS ALLOWED AVERAGE", ViewerReplay, "3.00"},
      {"penalty minutes per 60",
       [](PlayerRecord& p) {
         // 12 minutes in 5400 seconds, which is an hour and a half, make 8.0 per hour.
         p.SeasonStats[2].PenaltyMinutes = 12;
         p.SeasonStats[2].TimeOnIce = 5400;
       },
       "PENALTY MINUTES/60", ViewerReplay, "8.0"},
      {"plus minus", [](PlayerRecord& p) { p.SeasonStats[2].PlusMinus = -7; }, "PLUS MINUS", ViewerReplay, "-7"},
      {"suspensions are not real-life figures", [](PlayerRecord& p) { p.GamesSuspended = 3; }, "GAMES SUSPENDED",
       ViewerReal, ""},
      {"real minors", [](PlayerRecord& p) { p.MinorPenaltiesReal = 9; }, "MINOR PENALTIES", ViewerReal, "9"},
      {"home cells are empty with the real set", [](PlayerRecord& p) { p.HomeStats[1].GamesPlayed = 5; },
       "GAMES PLAYED-HOME", ViewerReal, ""},
      {"road assists may go below 0",
       [](PlayerRecord& p) {
         // Road figures are the season less the home part. Assists keep the negative difference,
         // 10 - 12 = -2, while the power-play goals below, 2 - 3, stop at 0.
         p.SeasonStats[2].Assists = 10;
         p.HomeStats[2].Assists = 12;
       },
       "ASSISTS-ROAD", ViewerReplay, "-2"},
      {"road power-play goals show 0",
       [](PlayerRecord& p) {
         p.SeasonStats[2].PowerPlayGoals = 2;
         p.HomeStats[2].PowerPlayGoals = 3;
       },
       "POWERPLAY GOALS-ROAD", ViewerReplay, "0"},
  };
  ExpectCells(cases, [this](const CellCase& k) {
    PlayerRecord p = Player();
    k.shape(p);
    return Cell(k.keyword, p, k.set);
  });
}

// A record whose shown set is all zero: counts show 0, the three guarded
// figures 0.0, production nothing, every other rate "-".
TEST_F(DatabaseCellsTest, AnAllZeroSetShowsEachColumnsDefault) {
  const char* zeros[] = {"GAMES PLAYED", "GOALS", "ASSISTS", "POINTS", "SHOTS ON GOAL", "POWER PLAY GOALS",
                         "SHORT HAND GOALS", "PLUS MINUS", "PENALTY MINUTES", "SHIFTS", "MISSED SHOTS", "GIVEAWAYS",
                         "HITS", "BLOCKED SHOTS", "TAKEAWAYS", "FACEOFFS WON", "FACEOFFS LOST",
                         "PENALTY SHOT ATTEMPTS", "PENALTY SHOT GOALS", "POWERPLAY ASSISTS", "SHORTHANDED ASSISTS",
                         "FIGHTS", "WINS", "LOSSES", "SHUTOUTS", "SAVES", "GOALS ALLOWED", "PENALTY SHOTS FACED",
                         "PENALTY SHOT SAVES", "TIME ON ICE", "TIME ON ICE: POWERPLAY", "TIME ON ICE: PENALTY KILL"};
  const char* dashes[] = {"GOALS PER GAME", "ASSISTS PER GAME", "POINTS PER GAME", "PENALTY MINUTES PER GAME",
                          "TIME ON ICE PER GAME", "SHIFTS PER GAME", "SHOTS ON GOAL PER GAME", "GIVEAWAYS PER GAME",
                          "BLOCKED SHOTS PER GAME", "HITS PER GAME", "TAKEAWAYS PER GAME", "GOALS PER 60",
                          "ASSISTS PER 60", "POINTS PER 60", "PENALTY MINUTES PER 60", "SHOTS ON GOAL PER 60",
                          "GIVEAWAYS PER 60", "BLOCKED SHOTS PER 60", "HITS PER 60", "TAKEAWAYS PER 60",
                          "PENALTY MINUTES/60", "GOALS ALLOWED AVERAGE", "SAVE %", "PENALTY SHOT SAVE %"};
  PlayerRecord p = Player();
  for (const char* k : zeros) EXPECT_EQ(Cell(k, p, ViewerReplay), "0") << k;
  for (const char* k : dashes) EXPECT_EQ(Cell(k, p, ViewerReplay), "-") << k;
  // These three are kept apart from the dashes because their zero case has its own text: "TIME ON
  // ICE/GP" shows "0.0" where "TIME ON ICE PER GAME" shows "-".
  for (const char* k : {"TIME ON ICE/GP", "SHOOTING PCT", "FACEOFF %"}) EXPECT_EQ(Cell(k, p, ViewerReplay), "0.0") << k;
  EXPECT_EQ(Cell("PRODUCTION", p, ViewerReplay), "");
  // With games only the three guarded per-game rates stay "-".
  p.SeasonStats[2].GamesPlayed = 4;
  EXPECT_EQ(Cell("GOALS PER GAME", p, ViewerReplay), "0.0");
  EXPECT_EQ(Cell("HITS PER GAME", p, ViewerReplay), "0.0");
  for (const char* k : {"TIME ON ICE PER GAME", "SHIFTS PER GAME", "SHOTS ON GOAL PER GAME"})
    EXPECT_EQ(Cell(k, p, ViewerReplay), "-") << k;
}

// One record is changed step by step, so each check depends on the assignments above it; moving a
// block changes what the later ones see.
TEST_F(DatabaseCellsTest, GoalieTiesOvertimePenaltyShotsAndAverages) {
  PlayerRecord g = Player();
  g.SeasonStats[1].Ties = 5;
  g.SeasonStats[2].Ties = 3;
  g.SeasonStats[2].OvertimeLosses = 1;
  // Builds its own context because the shared helper has no parameter for the overtime rule. It
  // holds the record by reference, so later changes to it show in the next call.
  auto cell = [&](const char* keyword, int set, int rule) {
    CellContext c;
    c.StatSet = set;
    c.OvertimeLossRule = rule;
    return CellText(keyword, g, c);
  };
  // With the rule at 1 and no real overtime losses recorded, the 5 real ties are shown under
  // "OVERTIME" and "TIES" reads 0. With the rule at 0 they stay ties. The replay set keeps its own
  // two counts, 3 and 1.
  EXPECT_EQ(cell("TIES", ViewerReal, 1), "0");
  EXPECT_EQ(cell("OVERTIME", ViewerReal, 1), "5");
  EXPECT_EQ(cell("TIES", ViewerReal, 0), "5");
  EXPECT_EQ(cell("OVERTIME", ViewerReal, 0), "0");
  EXPECT_EQ(cell("TIES", ViewerReplay, 1), "3");
  EXPECT_EQ(cell("OVERTIME", ViewerReplay, 1), "1");
  // A recorded overtime count takes precedence over the ties: "OVERTIME" shows 2, neither 5 nor 7,
  // and "TIES" still shows 0.
  g.SeasonStats[1].OvertimeLosses = 2;
  EXPECT_EQ(cell("OVERTIME", ViewerReal, 1), "2");
  EXPECT_EQ(cell("TIES", ViewerReal, 1), "0");

  g.SeasonStats[2].PenaltyShotsFaced = 3;
  g.SeasonStats[2].PenaltyShotGoalsAgainst = 1;
  // Saves are not stored but derived: 3 faced less 1 goal makes 2, and 2 / 3 gives 66.7.
  EXPECT_EQ(cell("PENALTY SHOT SAVES", ViewerReplay, 1), "2");
  EXPECT_EQ(cell("PENALTY SHOT SAVE %", ViewerReplay, 1), "66.7");
  // Goals allowed without ice time: per game; none allowed: "-" whatever the time.
  g.SeasonStats[2].GoalsAgainst = 6;
  g.SeasonStats[2].GamesPlayed = 4;
  // 6 goals in 4 games make 1.50. With the games set to 0 as well there is nothing left to divide
  // by, hence the "-" that follows.
  EXPECT_EQ(cell("GOALS ALLOWED AVERAGE", ViewerReplay, 1), "1.50");
  g.SeasonStats[2].GamesPlayed = 0;
  EXPECT_EQ(cell("GOALS ALLOWED AVERAGE", ViewerReplay, 1), "-");
  g.SeasonStats[2].GoalsAgainst = 0;
  g.SeasonStats[2].TimeOnIce = 3600;
  EXPECT_EQ(cell("GOALS ALLOWED AVERAGE", ViewerReplay, 1), "-");
  // Fights and suspensions follow the set.
  g.Fights[1] = 4;
  g.Fights[2] = 1;
  g.GamesSuspended = 3;
  EXPECT_EQ(cell("FIGHTS", ViewerReal, 1), "4");
  EXPECT_EQ(cell("FIGHTS", ViewerReplay, 1), "1");
  EXPECT_EQ(cell("GAMES SUSPENDED", ViewerReplay, 1), "3");
}

TEST_F(DatabaseCellsTest, RatingsHittingRescaleAndPenaltyKillStars) {
  // A starting year, defence and hitting rating with the hitting value expected after the rescale.
  // The first two rows differ only in the defenceman flag, which raises the result from 2 to 3.
  struct Rescale {
    int year, defence, hitting;
    bool defenceman;
    int shown;
  };
  for (const Rescale& r :
       {Rescale{1954, 80, 6, false, 2}, Rescale{1954, 80, 6, true, 3}, Rescale{1960, 90, 10, false, 7},
        Rescale{1966, 20, 9, false, 8}, Rescale{1970, 0, 12, false, 10}, Rescale{1955, 80, 6, false, 6},
        // A year without pro games is drawn as 2009, a rescale year.
        Rescale{2030, 80, 6, false, 2}}) {
    // These seasons need pro games. Without them the salary step would move 1955 to 2009, which is
    // a rescale year, and its rating would not stay at 6. 2030 is left out so that exactly this
    // move happens.
    for (int y : {1954, 1955, 1960, 1966, 1970}) EraTable().Era[y] = EraTable().Era[2005];
    PlayerRecord p = Player();
    p.SeasonYear = static_cast<Integer>(r.year);
    p.DefenseRating = static_cast<Byte>(r.defence);
    p.HittingRating = static_cast<Byte>(r.hitting);
    p.PositionFlags[4] = r.defenceman ? 1 : 0;
    // The "HITTING" cell rescales the entry itself, once.
    EXPECT_EQ(Cell("HITTING", p), std::to_string(r.shown)) << r.year << " " << r.defence << " " << r.hitting;
    EXPECT_EQ(p.HittingRating, r.shown);
    // The marker is set even for 1955, whose rating did not change. It records that the rescale
    // was considered, and it keeps the second draw below from lowering a rating again.
    EXPECT_EQ(p.HittingRescaleMarker, PlayerMarker::HittingRescaleMarker);
    EXPECT_EQ(Cell("HITTING", p), std::to_string(r.shown));
    EXPECT_EQ(p.HittingRating, r.shown);
  }
  // Another column leaves the rating and its marker alone.
  PlayerRecord other = Player();
  other.SeasonYear = 1954;
  other.DefenseRating = 80;
  other.HittingRating = 6;
  Cell("DEFENSE", other);
  EXPECT_EQ(other.HittingRating, 6);
  EXPECT_EQ(other.HittingRescaleMarker, 0);
  // The stars are right-padded text compared to the blank, and a value outside 0 to 3 gives an
  // empty cell.
  struct Star {
    int value;
    const char* text;
  };
  for (const Star& s : {Star{0, "   -"}, Star{1, "   *"}, Star{2, "   **"}, Star{3, "  ***"}, Star{4, ""}}) {
    PlayerRecord p = Player();
    p.PenaltyKillRating = static_cast<Byte>(s.value);
    EXPECT_EQ(Cell("PENALTY KILL", p), s.text) << s.value;
  }
  PlayerRecord p = Player();
  // Ratings have different scales: offence and defence are shown divided by ten, so 75 reads 7.5
  // and 101 reads "10+". Skating and passing are shown as they are, and at 11 skating stops at
  // "10" while passing reads "10+".
  p.OffenseRating = 101;
  p.DefenseRating = 75;
  p.SkatingRating = 11;
  p.PassingRating = 11;
  p.SportsmanshipRating = 7;
  EXPECT_EQ(Cell("OFFENSE", p), "10+");
  EXPECT_EQ(Cell("DEFENSE", p), "7.5");
  EXPECT_EQ(Cell("SKATING", p), "10");
  EXPECT_EQ(Cell("PASSING", p), "10+");
  EXPECT_EQ(Cell(ColumnKeyword(113), p), "7");
  // Hiding real figures replaces this rating by "NA" even though the replay set is shown.
  EXPECT_EQ(Cell(ColumnKeyword(113), p, ViewerReplay, true), "NA");
}

// The hitting rescale's 16 seasons, checked year by year from 1950 to
// 2012: a listed season rescales (defence 80, hitting 6, a forward: 2),
// every other keeps 6; both get the marker.
TEST_F(DatabaseCellsTest, HittingRescaleSeasonsYearByYear) {
  const std::vector<int> seasons = {1954, 1960, 1966, 1967, 1970, 1973, 1975, 1977,
                                    1983, 1985, 1988, 1993, 1998, 2003, 2008, 2009};
  for (int year = 1950; year <= 2012; ++year) {
    PlayerRecord p = Player();
    p.SeasonYear = static_cast<Integer>(year);
    p.DefenseRating = 80;
    p.HittingRating = 6;
    // Called directly, so the salary step does not run and no year is moved to 2009. That is why
    // the loop needs no era records.
    RescaleHittingRating(p);
    const bool listed = std::find(seasons.begin(), seasons.end(), year) != seasons.end();
    EXPECT_EQ(p.HittingRating, listed ? 2 : 6) << year;
    EXPECT_EQ(p.HittingRescaleMarker, 99) << year;
  }
}

TEST_F(DatabaseCellsTest, RowsFiltersAndIdentityCells) {
  // The filter and the record are shared by the blocks below. Each block clears what it set, or
  // sets it to a value that switches it off, because a leftover condition would hide the rows of
  // the next one.
  RowFilter f;
  f.StatSet = ViewerReplay;
  f.TeamShown[3] = 1;
  f.Minimum = "500 Minutes";
  PlayerRecord p = Player();
  p.SeasonStats[2].GamesPlayed = 40;
  // 500 minutes are 30,000 seconds, and the limit itself still counts; one second less drops the
  // row.
  p.SeasonStats[2].TimeOnIce = 30000;
  EXPECT_TRUE(RowListed(p, f));
  p.SeasonStats[2].TimeOnIce = 29999;
  EXPECT_FALSE(RowListed(p, f));
  f.Minimum = "None";

  // Name beginnings, case-blind, as typed.
  f.FirstName = "jo";
  for (const char* name : {"John", "Jonas"}) {
    p.FirstName = name;
    EXPECT_TRUE(RowListed(p, f)) << name;
  }
  p.FirstName = "Bo Jo";
  EXPECT_FALSE(RowListed(p, f));
  // Typed with a trailing space: only a space as the third character.
  struct Typed {
    const char* typed;
    const char* first;
    bool listed;
  };
  // A trailing space is part of what has to match, so "jo " takes "Jo Ann" but neither "John" nor
  // the shorter "Jo". A filter of blanks alone sets no condition.
  for (const Typed& t : {Typed{"JO", "John", true}, Typed{"jo ", "Jo Ann", true}, Typed{"jo ", "John", false},
                         Typed{"jo ", "Jo", false}, Typed{"  ", "Bo", true}}) {
    f.FirstName = t.typed;
    p.FirstName = t.first;
    EXPECT_EQ(RowListed(p, f), t.listed) << "'" << t.typed << "' " << t.first;
  }
  f.FirstName.clear();
  p.FirstName = "Ovar";

  // Years 1990 to 1995 keep those seasons and no other.
  f.FirstYear = "1990";
  f.LastYear = "1995";
  for (int year : {1989, 1990, 1995, 1996}) {
    p.SeasonYear = static_cast<Integer>(year);
    EXPECT_EQ(RowListed(p, f), year >= 1990 && year <= 1995) << year;
  }
  f.FirstYear.clear();
  f.LastYear.clear();
  p.SeasonYear = 2005;

  // Years: 1869 switches the bound off.
  f.FirstYear = "2006";
  EXPECT_FALSE(RowListed(p, f));
  f.FirstYear = "1869";
  EXPECT_TRUE(RowListed(p, f));

  // The goalie layout lists goalies only; free agents need their box.
  f.ReportNumber = 6;
  EXPECT_FALSE(RowListed(p, f));
  f.ReportNumber = 1;
  PlayerRecord agent = Player(PlayerTeamCode::FreeAgent);
  agent.SeasonStats[2].GamesPlayed = 3;
  agent.OriginalTeam = "ABC";
  EXPECT_FALSE(RowListed(agent, f));
  f.FreeAgents = true;
  EXPECT_TRUE(RowListed(agent, f));
  // The asterisk marks a free agent and follows the original team's text, so without one it stands
  // alone.
  EXPECT_EQ(TeamCell(agent), "ABC*");
  agent.OriginalTeam = "";
  EXPECT_EQ(TeamCell(agent), "*");
  // Every team and former player marked, free agents added: code 777 still
  // gets no row.
  RowFilter all = f;
  // Codes from 1001 up are the former players of the team 1000 lower, with their own boxes; code
  // 1003 below therefore shows the abbreviation of team 3.
  for (int n = 1; n <= 288; ++n) all.TeamShown[n] = all.TeamShown[n + 1000] = 1;
  PlayerRecord held = Player(777);
  held.SeasonStats[2].GamesPlayed = 3;
  EXPECT_FALSE(RowListed(held, all));
  EXPECT_TRUE(RowListed(agent, all));
  PlayerRecord former = Player(1003);
  EXPECT_EQ(TeamCell(former), "PMW");

  p.FirstName = "Ovar";
  EXPECT_EQ(NameCell(p), "Stellan,Ovar");
  // Once a short name is set it replaces the first and last name, with its space turned into a
  // comma.
  p.ShortName = "Stellan O";
  EXPECT_EQ(NameCell(p), "Stellan,O");

  struct Pos {
    std::vector<int> flags;
    const char* text;
  };
  // The three forward flags together shrink to "F", while two of them are still listed one by one.
  // "D" or "G" is added after them.
  for (const Pos& k : {Pos{{1, 3}, "LW RW"}, Pos{{1, 2, 3}, "F"}, Pos{{1, 2, 3, 5}, "F G"}, Pos{{1, 2, 3, 4}, "F D"},
                       Pos{{2}, "C"}, Pos{{}, ""}}) {
    // Starts from an empty record, because the default one already has flag 2 set and would add a
    // "C".
    PlayerRecord q;
    for (int flag : k.flags) q.PositionFlags[flag] = 1;
    EXPECT_EQ(PositionText(q), k.text);
  }
}

// Which players each report lists: skaters, goalies or all, and the metrics
// report only skaters with replay games, whatever set is shown.
TEST_F(DatabaseCellsTest, ReportClassesListSkatersGoaliesOrAll) {
  enum Kept { Skaters, Goalies, All, ReplaySkaters };
  const struct {
    int report;
    Kept kept;
  } classes[] = {{0, All},       {1, Skaters},  {5, Skaters}, {6, Goalies},  {7, Skaters},       {11, Skaters},
                 {12, All},      {13, All},     {14, Goalies}, {15, All},    {16, Skaters},      {17, Goalies},
                 {18, ReplaySkaters}, {19, All}, {100, All}};
  PlayerRecord skater = Player();
  skater.SeasonStats[1].GamesPlayed = 10;
  PlayerRecord replaySkater = skater;
  // Real games are the same as the first skater's, so only the replay games separate the two.
  // Report 18 lists this one and not the other, although the filter shows the real set.
  replaySkater.SeasonStats[2].GamesPlayed = 4;
  PlayerRecord goalie = Player();
  goalie.PositionFlags[2] = 0;
  goalie.PositionFlags[5] = 1;
  goalie.SeasonStats[1].GamesPlayed = 10;
  goalie.SeasonStats[2].GamesPlayed = 4;
  PlayerRecord flaggedTwo = goalie;  // a goalie flag other than 1 is no goalie
  flaggedTwo.PositionFlags[5] = 2;
  for (const auto& c : classes) {
    RowFilter f;
    f.StatSet = ViewerReal;
    f.TeamShown[3] = 1;
    f.ReportNumber = c.report;
    const bool skaters = c.kept == Skaters || c.kept == All;
    const bool goalies = c.kept == Goalies || c.kept == All;
    EXPECT_EQ(RowListed(skater, f), skaters) << c.report;
    EXPECT_EQ(RowListed(replaySkater, f), skaters || c.kept == ReplaySkaters) << c.report;
    EXPECT_EQ(RowListed(goalie, f), goalies) << c.report;
    // The value 2 is treated as a skater: it is left out of the goalie reports and appears in all
    // the others, including the metrics report, since the record was copied with 4 replay games.
    EXPECT_EQ(RowListed(flaggedTwo, f), c.kept != Goalies) << c.report;
  }
}

// Each bound of the games and minutes minimums, the year filters and the
// season years the list takes: a row at the bound and one past it.
TEST_F(DatabaseCellsTest, FilterBoundsAtAndPastEachLimit) {
  struct Bound {
    const char* minimum;
    int games;
    long seconds;
    const char* firstYear;
    const char* lastYear;
    int season;
    bool listed;
  };
  // Minutes are compared in seconds, 1000 * 60 = 60,000 and 1500 * 60 = 90,000. A first year works
  // from 1870 to 2100 and a last year from 1870; outside that the filter is off, so "2100" drops a
  // 2005 row and "2101" lists it. Without any year filter, seasons from 1800 to 2050 are still the
  // only ones taken.
  const Bound bounds[] = {
      {"30 Games", 30, 0, "", "", 2005, true},          {"30 Games", 29, 0, "", "", 2005, false},
      {"40 GAMES", 40, 0, "", "", 2005, true},          {"40 Games", 39, 0, "", "", 2005, false},
      {"50 Games", 50, 0, "", "", 2005, true},          {"50 Games", 49, 0, "", "", 2005, false},
      {"60 Games", 60, 0, "", "", 2005, true},          {"60 Games", 59, 0, "", "", 2005, false},
      {"70 Games", 70, 0, "", "", 2005, true},          {"70 Games", 69, 0, "", "", 2005, false},
      {"1000 Minutes", 5, 60000, "", "", 2005, true},   {"1000 Minutes", 5, 59999, "", "", 2005, false},
      {"1500 Minutes", 5, 90000, "", "", 2005, true},   {"1500 Minutes", 5, 89999, "", "", 2005, false},
      {"None", 1, 0, "1870", "", 1870, true},           {"None", 1, 0, "1871", "", 1870, false},
      {"None", 1, 0, "2100", "", 2005, false},          {"None", 1, 0, "2101", "", 2005, true},  // off
      {"None", 1, 0, "", "1995", 1995, true},           {"None", 1, 0, "", "1995", 1996, false},
      {"None", 1, 0, "", "1870", 1871, false},          {"None", 1, 0, "", "1869", 1871, true},  // off
      {"None", 1, 0, "", "", 1800, true},               {"None", 1, 0, "", "", 1799, false},
      {"None", 1, 0, "", "", 2050, true},               {"None", 1, 0, "", "", 2051, false},
  };
  for (const Bound& b : bounds) {
    RowFilter f;
    f.StatSet = ViewerReplay;
    f.TeamShown[3] = 1;
    f.Minimum = b.minimum;
    f.FirstYear = b.firstYear;
    f.LastYear = b.lastYear;
    PlayerRecord p = Player();
    p.SeasonYear = static_cast<Integer>(b.season);
    p.SeasonStats[2].GamesPlayed = static_cast<Byte>(b.games);
    p.SeasonStats[2].TimeOnIce = b.seconds;
    EXPECT_EQ(RowListed(p, f), b.listed) << b.minimum << " " << b.games << " " << b.seconds << " " << b.firstYear
                                         << "-" << b.lastYear << " " << b.season;
  }
}

TEST_F(DatabaseCellsTest, HeadingsWidthsAndSortKeys) {
  struct Head {
    int code;
    const char* heading;
    int width;
  };
  // Leading blanks are part of each heading, so the comparison also fixes the padding.
  for (const Head& h : {Head{1, "   GP", 450}, Head{2, "   G", 370}, Head{4, " P", 500}, Head{13, "    PROD", 800},
                        Head{101, "     Off", 575}, Head{312, "Goals", 500}, Head{314, "   Ast", 500},
                        Head{311, "  Rp", 400}, Head{352, "T-Shoot%", 900}, Head{354, "  PDO", 550},
                        Head{300, "alary", 0}, Head{265, "     Salary", 850}, Head{36, "Fight", 550}}) {
    const ColumnHead c = HeadOfCode(h.code);
    EXPECT_EQ(c.Heading, h.heading) << h.code;
    EXPECT_EQ(c.Width, h.width) << h.code;
  }
  EXPECT_EQ(ColumnKeyword(42), "SHOTS AGAINST");
  // Keyed by the layout's name in capitals, trimmed; another name sorts by
  // points. The built-in goalie highs and metrics, under the names the
  // setup loader gives them, sort by saves and PDO; a user's layout of the
  // same name sorts by points.
  struct Key {
    const char* name;
    int number;
    const char* key;
    bool ascending, byTeam;
  };
  // The name alone does not settle the key: "High Games - Goalie" gives "SVS" as number 13 but "P"
  // as 19, and "Advanced Metrics" gives "PDO" as 18 but "P" as 20. Direction and team order depend
  // on the name only, so "Goalie" sorts its average upwards while "R VS R GOALIE" sorts the same
  // key downwards.
  for (const Key& k : {Key{"Basic", 1, "P", false, false}, Key{"Expanded            ", 2, "P", false, false},
                       Key{"Special Teams", 4, "PPG", false, false}, Key{"  penalties ", 5, "PIM", false, false},
                       Key{"Goalie", 6, "GAA", true, false}, Key{"Goalie Rates", 14, "RATE", false, false},
                       Key{"Salary", 15, "SALARY", false, false}, Key{"R VS R GOALIE", 20, "GAA", false, false},
                       Key{"Highs Games - Goalies", 21, "SVS", false, false},
                       Key{"Possession Metrics", 22, "PDO", false, false},
                       Key{"High Games - Goalie", 13, "SVS", false, false},
                       Key{"High Games - Goalie", 19, "P", false, false},
                       Key{"Advanced Metrics", 18, "PDO", false, false}, Key{"Advanced Metrics", 20, "P", false, false},
                       Key{"R vs R - Goalies", 17, "P", false, true}, Key{"R vs R - Skaters", 16, "P", false, true},
                       Key{"My Specials", 19, "P", false, false}, Key{"", 0, "P", false, false}}) {
    EXPECT_EQ(SortKeyOfLayout(k.name, k.number), k.key) << k.name << " " << k.number;
    EXPECT_EQ(SortsAscending(k.name), k.ascending) << k.name;
    EXPECT_EQ(SortsByTeam(k.name), k.byTeam) << k.name;
  }
}
