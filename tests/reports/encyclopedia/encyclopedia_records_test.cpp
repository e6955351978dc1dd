// The history record book: the places kept per category, the qualifiers of
// the goalie and rate categories, the statistics kind (block and playoff
// rows), the search boxes, lowest-first team categories, and the rows the
// three record grids show.
#include "reports/encyclopedia/encyclopedia_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "league/record_file.h"
#include "players/history_files.h"
#include "support/fixture.h"

namespace {

using league::PlayerRecord;
using reports::RecordBook;
using reports::RecordCategory;

PlayerRecord Skater(const std::string& last, int year, int goals, int plusMinus = 0) {
  PlayerRecord p;
  p.FirstName = "Al";
  p.LastName = last;
  p.SeasonYear = static_cast<league::Integer>(year);
  p.TeamCode = 1;
  p.EncyclopediaTeam = "ABC";
  for (int set : {1, 2}) {
    league::StatLine& s = p.SeasonStats[set];
    s.GamesPlayed = 60;
    s.Goals = static_cast<league::Byte>(goals);
    s.PlusMinus = static_cast<league::Integer>(plusMinus);
  }
  p.GoalsByType(3, 2) = static_cast<league::Byte>(goals);
  return p;
}

PlayerRecord Goalie(const std::string& last, int games) {
  PlayerRecord p = Skater(last, 2001, 0);
  p.PositionFlags[5] = 1;
  for (int set : {1, 2}) {
    league::StatLine& s = p.SeasonStats[set];
    s.GamesPlayed = static_cast<league::Byte>(games);
    s.GoalsAgainst = 150;
    s.Saves = 1350;
    s.TimeOnIce = games * 3600;
  }
  p.GreatGames[2] = 7;
  return p;
}

league::TeamRecord Team(const std::string& city, int fights, int goals = 250) {
  league::TeamRecord t;
  t.InUse = 1;
  t.City = city;
  t.Abbrev = city.substr(0, 3);
  t.SeasonYear = 2001;
  t.Wins = 40;
  t.Losses = 42;
  t.TeamTotals[2].Goals = static_cast<league::Integer>(goals);
  t.TeamTotals[2].ShotsOnGoal = 2500;
  t.OpponentTotals[2].Goals = 240;
  t.OpponentTotals[2].ShotsOnGoal = 2400;
  t.Fights[2] = static_cast<league::Integer>(fights);
  return t;
}

const RecordCategory* Find(const RecordBook& book, const std::string& title) {
  for (const auto& grid : book.Grids)
    for (const RecordCategory& c : grid)
      if (c.Title == title) return &c;
  return nullptr;
}

class HistoryRecordBookTest : public testing_support::ProgramTest {
 protected:
  players::HistoryFiles files() const { return {dataRoot / "Hist", dataRoot / "Hist-Team"}; }
  RecordBook Build(int places, reports::StatsKind kind = reports::StatsKind::Replay) {
    reports::SkaterFilter f;
    f.Kind = kind;
    return reports::BuildRecordBook(files(), f, places);
  }
  RecordBook Build(const reports::SkaterFilter& f, int places = 3) { return reports::BuildRecordBook(files(), f, places); }
};

TEST_F(HistoryRecordBookTest, CategoriesAndTheirGrids) {
  const std::vector<std::string>& titles = reports::HistoryRecordCategories();
  ASSERT_EQ(titles.size(), 78u);
  EXPECT_EQ(titles[0], "Points");
  EXPECT_EQ(titles[33], "GAA");
  EXPECT_EQ(titles[40], "Wins");
  EXPECT_EQ(titles[77], "Team Fights-Low");
  // An empty encyclopedia shows the three titles only.
  const RecordBook empty = Build(3);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(reports::RecordGridRows(empty, g).size(), 1u);
  EXPECT_EQ(reports::RecordGridRows(empty, 1)[0][1], "Goalie Records");
}

TEST_F(HistoryRecordBookTest, PlacesQualifiersAndKinds) {
  players::AppendPlayerSeasons(files().Players, {Skater("Zorn", 2001, 30, -5), Skater("Aalto", 2002, 20, 4),
                                                 Skater("Berg", 2003, 20, 0), Goalie("Fifty", 50), Goalie("Fiftyone", 51)});
  struct Case {
    const char* title;
    int places;
    reports::StatsKind kind;
    std::vector<std::string> values;  // empty: the category is not shown
  };
  const Case cases[] = {
      {"Goals", 1, reports::StatsKind::Replay, {"30"}},
      {"Goals", 20, reports::StatsKind::Replay, {"30", "20", "20"}},
      {"Plus/Minus", 20, reports::StatsKind::Replay, {"4"}},         // positive values only
      {"GAA", 20, reports::StatsKind::Replay, {"2.94"}},             // more than 50 games only
      {"Save%", 20, reports::StatsKind::Replay, {".900"}},
      {"Great Saves", 20, reports::StatsKind::Replay, {"7", "7"}},
      {"Goals-Inside", 20, reports::StatsKind::Replay, {"30", "20", "20"}},
      {"Goals-Inside", 20, reports::StatsKind::Real, {}},            // replay figures only
      {"Great Saves", 20, reports::StatsKind::Real, {}},
      {"TOI", 20, reports::StatsKind::Replay, {}},                   // goalies never, skaters here have none
      {"Goals", 20, reports::StatsKind::Playoff, {"30", "20", "20"}},  // the replay block of every row
  };
  for (const Case& c : cases) {
    const RecordBook book = Build(c.places, c.kind);
    const RecordCategory* cat = Find(book, c.title);
    std::vector<std::string> values;
    if (cat != nullptr)
      for (const auto& p : cat->Places) values.push_back(p.Text);
    EXPECT_EQ(values, c.values) << c.title << " " << c.places;
  }
  // Equal values keep the earlier season's place.
  const RecordBook twoPlaces = Build(2);
  const RecordCategory* two = Find(twoPlaces, "Goals");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->Places[1].Name, "Al Aalto");
  EXPECT_EQ(two->Places[1].Year, "2002");
  EXPECT_EQ(two->Places[1].Team, "ABC");
}

// Rows with the playoff mark take part like all others, under every kind,
// in the player and the team categories.
TEST_F(HistoryRecordBookTest, PlayoffRowsTakePartLikeAllOthers) {
  PlayerRecord playoff = Skater("Cup", 2001, 9);
  players::SetPlayoffRow(playoff, true);
  league::TeamRecord playoffTeam = Team("Cupton", 5);
  playoffTeam.EncyclopediaByte = players::HistoryMark;
  players::AppendPlayerSeasons(files().Players, {Skater("Reg", 2001, 12), playoff});
  players::AppendTeamSeasons(files().Teams, {Team("Regville", 3), playoffTeam});
  for (const reports::StatsKind kind : {reports::StatsKind::Real, reports::StatsKind::Replay, reports::StatsKind::Playoff}) {
    const RecordBook book = Build(5, kind);
    const RecordCategory* goals = Find(book, "Goals");
    ASSERT_NE(goals, nullptr);
    ASSERT_EQ(goals->Places.size(), 2u);
    EXPECT_EQ(goals->Places[0].Text, "12");
    EXPECT_EQ(goals->Places[1].Text, "9");
    const RecordCategory* fights = Find(book, "Team Fights-High");
    ASSERT_NE(fights, nullptr);
    ASSERT_EQ(fights->Places.size(), 2u);
    EXPECT_EQ(fights->Places[0].Name.substr(0, 6), "Cupton");
    EXPECT_EQ(fights->Places[1].Name.substr(0, 8), "Regville");
  }
}

// One-decimal rates round halves up, as their pattern does: 49 goals on 400
// shots are 12.3 (12.25), for a player and for a team.
TEST_F(HistoryRecordBookTest, RatesRoundHalvesUp) {
  PlayerRecord p = Skater("Half", 2001, 49);
  p.SeasonStats[2].ShotsOnGoal = 400;
  league::TeamRecord t = Team("Halfton", 0, 245);
  t.TeamTotals[2].ShotsOnGoal = 2000;
  players::AppendPlayerSeasons(files().Players, {p});
  players::AppendTeamSeasons(files().Teams, {t});
  const RecordBook book = Build(3);
  ASSERT_NE(Find(book, "Shooting%"), nullptr);
  EXPECT_EQ(Find(book, "Shooting%")->Places[0].Text, "12.3");
  ASSERT_NE(Find(book, "Team Shooting%"), nullptr);
  EXPECT_EQ(Find(book, "Team Shooting%")->Places[0].Text, "12.3");
}

// A last-year box that is not blank is in force, also with 0, a negative
// number or text without a number: no season is as early as that. Only a
// team code of 0 or above 288 keeps a player row out.
TEST_F(HistoryRecordBookTest, LastYearBoxAndTeamCodes) {
  PlayerRecord odd = Skater("Odd", 2001, 7);
  odd.TeamCode = -1;
  PlayerRecord none = Skater("None", 2001, 8);
  none.TeamCode = 0;
  PlayerRecord top = Skater("Top", 2001, 6);
  top.TeamCode = 288;
  PlayerRecord free = Skater("Free", 2001, 9);
  free.TeamCode = 289;
  players::AppendPlayerSeasons(files().Players, {odd, none, top, free});
  players::AppendTeamSeasons(files().Teams, {Team("Alpha", 4)});
  const RecordBook all = Build(5);
  ASSERT_NE(Find(all, "Goals"), nullptr);
  ASSERT_EQ(Find(all, "Goals")->Places.size(), 2u);
  EXPECT_EQ(Find(all, "Goals")->Places[0].Name, "Al Odd");
  EXPECT_EQ(Find(all, "Goals")->Places[1].Name, "Al Top");
  struct Case {
    int lastYear;
    bool typed;
    bool listed;
  } cases[] = {{0, false, true}, {0, true, false}, {-5, true, false}, {2001, true, true}, {2000, true, false}};
  for (const Case& c : cases) {
    reports::SkaterFilter f;
    f.LastYear = c.lastYear;
    f.LastYearTyped = c.typed;
    const RecordBook book = Build(f);
    EXPECT_EQ(Find(book, "Goals") != nullptr, c.listed) << c.lastYear << c.typed;
    EXPECT_EQ(Find(book, "Team Fights-High") != nullptr, c.listed) << c.lastYear << c.typed;
  }
}

// A lowest-first value at or above the placeholder 99999 takes no place: a
// goalie's 540000 goals per 60 minutes (150 against in one second) leaves
// the "GAA" heading without entries.
TEST_F(HistoryRecordBookTest, LowestFirstValuesFromThePlaceholderUp) {
  PlayerRecord g = Goalie("Flash", 51);
  g.SeasonStats[2].TimeOnIce = 1;
  players::AppendPlayerSeasons(files().Players, {g});
  const RecordBook book = Build(3);
  const RecordCategory* gaa = Find(book, "GAA");
  ASSERT_NE(gaa, nullptr);
  EXPECT_TRUE(gaa->Places.empty());
  players::AppendPlayerSeasons(files().Players, {Goalie("Keeper", 60)});
  ASSERT_EQ(Find(Build(3), "GAA")->Places.size(), 1u);
  EXPECT_EQ(Find(Build(3), "GAA")->Places[0].Text, "2.50");
}

TEST_F(HistoryRecordBookTest, TeamsLowestFirstAndBoxes) {
  players::AppendTeamSeasons(files().Teams,
                             {Team("Alpha", 0), Team("Beta", 12), Team("Gamma", 7), Team("Few Goals", 9, 40)});
  players::AppendPlayerSeasons(files().Players, {Skater("Zorn", 2001, 30), Skater("Aalto", 2002, 5), Goalie("Keeper", 60)});
  const RecordBook book = Build(3);
  // A season with no fights never leads a lowest-first list; a team under 50
  // goals takes no part.
  const RecordCategory* low = Find(book, "Team Fights-Low");
  ASSERT_NE(low, nullptr);
  ASSERT_EQ(low->Places.size(), 2u);
  EXPECT_EQ(low->Places[0].Text, "7");
  EXPECT_EQ(low->Places[1].Text, "12");
  EXPECT_EQ(Find(book, "Team Goals/Game-High")->Places[0].Text, "3.05");
  EXPECT_EQ(Find(book, "Team Faceoff%"), nullptr);  // no faceoffs on record

  reports::SkaterFilter f;
  f.MinGoals = 10;  // skips the goalie and the five-goal season, not the teams
  RecordBook boxed = Build(f);
  EXPECT_EQ(Find(boxed, "Goals")->Places.size(), 1u);
  EXPECT_EQ(Find(boxed, "Saves"), nullptr);
  EXPECT_NE(Find(boxed, "Team Fights-Low"), nullptr);
  f = {};
  f.Abbrevs[0] = "bet";
  f.Last = "be";
  boxed = Build(f);
  ASSERT_NE(Find(boxed, "Wins"), nullptr);
  EXPECT_EQ(Find(boxed, "Wins")->Places.size(), 1u);
  EXPECT_EQ(Find(boxed, "Goals"), nullptr);  // no skater of that team
  // A box's text is compared as typed: a trailing blank matches no team.
  f.Abbrevs[0] = "bet ";
  EXPECT_EQ(Find(Build(f), "Wins"), nullptr);

  // The grid rows: title, then per category a heading (a blank row first
  // after the first category) and its places.
  const auto rows = reports::RecordGridRows(book, 1);
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0][1], "Goalie Records");
  EXPECT_EQ(rows[1][0], "------");
  EXPECT_EQ(rows[1][1], "GAA " + std::string(99, '-'));
  EXPECT_EQ(rows[2][0], "2.50");
  EXPECT_EQ(rows[2][1], "Al Keeper");
  EXPECT_EQ(rows[3][1], "");
}

// A lowest-first list that met a candidate but took none keeps its
// placeholders: its heading shows with no entry under it. The player pass
// meets positions 1 to 50, the team pass 31 to 100.
TEST_F(HistoryRecordBookTest, LowestFirstHeadingsWithoutEntries) {
  players::AppendTeamSeasons(files().Teams, {Team("Alpha", 0)});
  RecordBook book = Build(3);
  struct Case {
    const char* title;
    bool shown;
  };
  const Case teamsOnly[] = {{"Team Fights-Low", true},   // no fights: no entry, the heading stays
                            {"GAA", true},               // met by the team pass, no goalie
                            {"Team Fights-High", false},  // highest-first with nothing above 0
                            {"Save%", false}};
  for (const Case& c : teamsOnly) {
    const RecordCategory* cat = Find(book, c.title);
    EXPECT_EQ(cat != nullptr, c.shown) << c.title;
    if (cat != nullptr) EXPECT_TRUE(cat->Places.empty()) << c.title;
  }
  const auto rows = reports::RecordGridRows(book, 1);
  ASSERT_EQ(rows.size(), 2u);  // the title and the GAA heading alone
  EXPECT_EQ(rows[1][1], "GAA " + std::string(99, '-'));

  std::filesystem::remove(files().Teams);
  players::AppendPlayerSeasons(files().Players, {Skater("Zorn", 2001, 30)});
  book = Build(3);
  const Case skatersOnly[] = {{"GAA", true},
                              {"Team Goals-Low", true},       // position 48, met by the player pass
                              {"Opp Goals-Low", true},        // position 50
                              {"Opp Goals/Game-Low", false},  // position 51: no team pass candidate
                              {"Team Fights-Low", false}};
  for (const Case& c : skatersOnly) {
    const RecordCategory* cat = Find(book, c.title);
    EXPECT_EQ(cat != nullptr, c.shown) << c.title;
    if (cat != nullptr) EXPECT_TRUE(cat->Places.empty()) << c.title;
  }
}

}  // namespace
