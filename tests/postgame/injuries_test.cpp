#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "league/dice.h"
#include "league/era_file.h"
#include "league/record_book_file.h"
#include "league/rules_file.h"
#include "postgame/injuries_highlights.h"
#include "postgame/post_game.h"
#include "postgame/record_book.h"
#include "posting_fixture.h"

using namespace postgame;
using posting_test::PostingTest;

namespace {

class InjuriesTest : public PostingTest {};

// The draw that makes RandomInt(n) give v.
float Face(int v, int n) { return (static_cast<float>(v) - 0.5f) / static_cast<float>(n); }

TEST_F(InjuriesTest, GameLengthInjuryIsNotedOnceAndStoresNoReturn) {
  league::Rules().Injuries = 1;
  league::Rules().OneGameInjuryLimit = 1;
  auto& g = engine::Game();
  g.InjuryState(1, skater(1, 4)) = 2;   // played hurt: now out
  g.InjuryState(2, skater(2, 4)) = 99;  // already in the game's injury line
  g.OneGameInjury(2, skater(2, 4)) = 1;
  league::Arr<int, 0, 2> injured{};
  league::ScriptedRandom dice({0.5f}, true);
  ApplyPostGameInjuries(injured);
  const league::PlayerRecord& hurt = teams::Slots().GamePlayers(1, skater(1, 4));
  EXPECT_EQ(g.InjuryState(1, skater(1, 4)), 99);
  EXPECT_EQ(hurt.InjuryReturnMonth, 0);
  const std::string& text = teams::Slots().InjuryText;
  EXPECT_NE(text.find(league::Trim(hurt.ShortName.str()) + "(PMG)-game "), std::string::npos) << text;
  EXPECT_EQ(text.find(league::Trim(teams::Slots().GamePlayers(2, skater(2, 4)).ShortName.str())), std::string::npos);
}

TEST_F(InjuriesTest, EraYearWithoutGamesNeverDividesByZero) {
  league::EraTable().Era[2005].GamesPro = 0;
  EXPECT_EQ(EraGames(2005, 82), 82);
  EXPECT_EQ(EraGames(1850, 0), std::max<int>(league::EraTable().Era[1900].GamesPro, 1));
  league::Rules().Injuries = 1;
  for (int slot = 1; slot <= 50; ++slot) engine::Game().InjuryState(1, slot) = 0;
  league::Arr<int, 0, 2> injured{};
  league::SeedRandom(3);
  EXPECT_NO_THROW(ApplyPostGameInjuries(injured));
}

// The length of a home skater's injury: the games he missed in real life,
// less none missed yet, at 1.8 days a game, from October 5. One season of
// a league whose first team is Chicago had two teams with short schedules
// (57 and 41 games); its neighbours and other teams take the era's 82.
TEST_F(InjuriesTest, TheShortSchedulesOfOneSeasonSetTheLengthOfAnInjury) {
  struct Case {
    const char* firstTeam;
    int season;  // of the current team
    const char* team;
    int realGames;
    int month, day;  // of the return
  } cases[] = {
      {"Chicago", 1975, "Minnesota", 38, 3, 9},     // 19 games: 34 days
      {"Chicago", 1975, "Ottawa", 38, 2, 10},       // 3 games: 5 days
      {"Chicago", 1975, "Ottawa", 41, 2, 6},        // none: back the next day
      {"Chicago", 1975, "Ottawa", 45, 2, 6},        // fewer than none
      {"Chicago", 1976, "Minnesota", 38, 4, 24},    // 44 games: 79 days
      {"Chicago", 1974, "Ottawa", 38, 4, 24},
      {"Chicago", 1975, "Eastmarch", 38, 4, 24},
      {"Port Merrow", 1975, "Minnesota", 38, 4, 24},
  };
  league::Rules().Injuries = 0;  // no injuries from real life's rule: only the game's
  league::Rules().OneGameInjuryLimit = 0;
  league::Rules().UniversalDurability = 0;
  auto& g = engine::Game();
  auto& prog = league::Program();
  auto& leagueTeams = league::Teams().LeagueTeams;
  ASSERT_NE(home, 1);  // the first team's name is set apart
  leagueTeams[home].Wins = leagueTeams[home].Losses = leagueTeams[home].Ties = leagueTeams[home].OvertimeLosses = 0;
  teams::Slots().SeasonGames[2] = 82;
  const int slot = skater(2, 1);
  league::PlayerRecord& pl = teams::Slots().GamePlayers(2, slot);
  league::EraTable().Era[pl.SeasonYear].GamesPro = 82;
  // Two forwards more: thirteen healthy teammates at his position keep him out.
  for (int extra = 1, k = 50; extra <= 2; --k) {
    league::PlayerRecord& p = teams::Slots().GamePlayers(2, k);
    if (p.TeamCode != 0) continue;
    p.TeamCode = static_cast<league::Integer>(home);
    p.PositionFlags[1] = 1;
    ++extra;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.team) + " in " + std::to_string(c.season) + ", first team " + c.firstTeam +
                 ", real games " + std::to_string(c.realGames));
    leagueTeams[1].City = c.firstTeam;
    leagueTeams[home].City = c.team;
    leagueTeams[home].SeasonYear = static_cast<league::Integer>(c.season);
    prog.CurrentTeam = home;
    pl.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.realGames);
    pl.SeasonStats[2].GamesPlayed = 0;
    pl.StartMonth = 1, pl.StartDay = 1, pl.EndMonth = 12;  // the whole season
    pl.InjuryReturnMonth = pl.InjuryReturnDay = 0;
    pl.InjuryName = 1;
    g.InjuryState(2, slot) = 99;
    teams::Slots().InjuryText.clear();
    const bool owes = c.month != 2 || c.day != 6;
    std::vector<float> dice(2 * (50 + slot), 0.5f);  // the real-life rule's two dice of each slot
    if (owes) dice.push_back(Face(1, 5));             // a day more
    dice.insert(dice.end(), {Face(30, 30), 0.5f, 0.5f,         // the spread, its two dice alike
                             Face(2, 5), Face(20, 40), Face(8, 10),  // not shortened
                             0.5f});
    league::Arr<int, 0, 2> injured{};
    league::ScriptedRandom script(dice, true);
    ApplyPostGameInjuries(injured);
    EXPECT_EQ(static_cast<int>(pl.InjuryReturnMonth), c.month);
    EXPECT_EQ(static_cast<int>(pl.InjuryReturnDay), c.day);
  }
}

// A return on day 29 or later moves to the first of the next month, or to
// a day drawn from 1 to 7 when the rest of the days beats a d5; a return in
// month 13 lands in month 1.
TEST_F(InjuriesTest, AReturnPastTheTwentyEighthMovesIntoTheNextMonth) {
  struct Case {
    int today;              // day of the game, in the twelfth season month
    std::vector<float> d;   // the dice of the return day
    int month, day;
  } cases[] = {
      {23, {}, 12, 28},                               // day 28 stays
      {24, {Face(5, 5), Face(10, 10)}, 1, 1},         // day 29: the first of month 13, i.e. 1
      {24, {Face(4, 5), Face(3, 7), Face(10, 10)}, 1, 3},  // rest 5 beats a 4: a day of the first week
  };
  league::Rules().Injuries = 0;
  league::Rules().OneGameInjuryLimit = 0;
  league::Rules().UniversalDurability = 0;
  auto& g = engine::Game();
  auto& prog = league::Program();
  auto& leagueTeams = league::Teams().LeagueTeams;
  leagueTeams[home].Wins = leagueTeams[home].Losses = leagueTeams[home].Ties = leagueTeams[home].OvertimeLosses = 0;
  leagueTeams[1].City = "Chicago";
  leagueTeams[home].City = "Ottawa";
  leagueTeams[home].SeasonYear = 1975;
  prog.CurrentTeam = home;
  teams::Slots().SeasonGames[2] = 82;
  const int slot = skater(2, 1);
  league::PlayerRecord& pl = teams::Slots().GamePlayers(2, slot);
  league::EraTable().Era[pl.SeasonYear].GamesPro = 82;
  for (int extra = 1, k = 50; extra <= 2; --k) {
    league::PlayerRecord& p = teams::Slots().GamePlayers(2, k);
    if (p.TeamCode != 0) continue;
    p.TeamCode = static_cast<league::Integer>(home);
    p.PositionFlags[1] = 1;
    ++extra;
  }
  prog.TodayMonth = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    prog.TodayDay = c.today;
    pl.SeasonStats[1].GamesPlayed = 38;  // 3 games to miss: 5 days
    pl.SeasonStats[2].GamesPlayed = 0;
    pl.StartMonth = 1, pl.StartDay = 1, pl.EndMonth = 12;
    pl.InjuryReturnMonth = pl.InjuryReturnDay = 0;
    pl.InjuryName = 1;
    g.InjuryState(2, slot) = 99;
    teams::Slots().InjuryText.clear();
    std::vector<float> dice(2 * (50 + slot), 0.5f);
    dice.push_back(Face(1, 5));
    dice.insert(dice.end(), {Face(30, 30), 0.5f, 0.5f, Face(2, 5), Face(20, 40), Face(8, 10), 0.5f});
    dice.insert(dice.end(), c.d.begin(), c.d.end());
    league::Arr<int, 0, 2> injured{};
    league::ScriptedRandom script(dice, true);
    ApplyPostGameInjuries(injured);
    EXPECT_EQ((std::array<int, 2>{pl.InjuryReturnMonth, pl.InjuryReturnDay}), (std::array<int, 2>{c.month, c.day}));
  }
}

// A forward is kept out only when more than twelve other forwards of his
// team are healthy; with twelve his injury lasts the game alone.
TEST_F(InjuriesTest, AnInjuredForwardNeedsThirteenHealthyForwardsBehindHim) {
  league::Rules().Injuries = 0;
  league::Rules().OneGameInjuryLimit = 0;
  league::Rules().UniversalDurability = 0;
  auto& g = engine::Game();
  auto& leagueTeams = league::Teams().LeagueTeams;
  leagueTeams[home].Wins = leagueTeams[home].Losses = leagueTeams[home].Ties = leagueTeams[home].OvertimeLosses = 0;
  leagueTeams[home].SeasonYear = 1976;
  league::Program().CurrentTeam = home;
  teams::Slots().SeasonGames[2] = 82;
  const int slot = skater(2, 1);
  league::PlayerRecord& pl = teams::Slots().GamePlayers(2, slot);
  league::EraTable().Era[pl.SeasonYear].GamesPro = 82;
  auto healthyForwards = [&] {
    int n = 0;
    for (int k = 1; k <= 50; ++k) {
      const league::PlayerRecord& p = teams::Slots().GamePlayers(2, k);
      if (k != slot && p.TeamCode == home && p.InjuryReturnMonth == 0 && p.PositionFlags[4] != 1 &&
          p.PositionFlags[5] != 1)
        ++n;
    }
    return n;
  };
  const struct { int mates, month, day; const char* text; } cases[] = {{12, 0, 0, "-game "}, {13, 4, 24, "-Dec 24"}};
  for (const auto& c : cases) {
    for (int k = 50; healthyForwards() < c.mates && k >= 1; --k) {
      league::PlayerRecord& p = teams::Slots().GamePlayers(2, k);
      if (p.TeamCode != 0) continue;
      p.TeamCode = static_cast<league::Integer>(home);
      p.PositionFlags[1] = 1;
    }
    ASSERT_EQ(healthyForwards(), c.mates);
    pl.SeasonStats[1].GamesPlayed = 38;  // 44 games to miss: 79 days
    pl.SeasonStats[2].GamesPlayed = 0;
    pl.StartMonth = 1, pl.StartDay = 1, pl.EndMonth = 12;
    pl.InjuryReturnMonth = pl.InjuryReturnDay = 0;
    pl.InjuryName = 1;
    g.InjuryState(2, slot) = 99;
    teams::Slots().InjuryText.clear();
    std::vector<float> dice(2 * (50 + slot), 0.5f);
    dice.push_back(Face(1, 5));
    dice.insert(dice.end(), {Face(30, 30), 0.5f, 0.5f, Face(2, 5), Face(20, 40), Face(8, 10), 0.5f});
    league::Arr<int, 0, 2> injured{};
    league::ScriptedRandom script(dice, true);
    ApplyPostGameInjuries(injured);
    EXPECT_EQ((std::array<int, 2>{pl.InjuryReturnMonth, pl.InjuryReturnDay}), (std::array<int, 2>{c.month, c.day}))
        << c.mates;
    EXPECT_NE(teams::Slots().InjuryText.find(c.text), std::string::npos) << teams::Slots().InjuryText;
  }
}

// One line per injury, ejection and game worth noting, in slot order and in
// that order for one player; a player with none of them gets no line.
TEST_F(InjuriesTest, HighlightsNameOnlyThePlayersWithALine) {
  auto& g = engine::Game();
  const int hurt = skater(1, 3);
  teams::Slots().GamePlayers(1, hurt).InjuryReturnDay = 10;
  g.InjuryState(1, hurt) = 99;
  g.PenaltyFlagF(1, hurt) = 1;
  g.PenaltyFlagF(2, skater(2, 5)) = 1;
  auto who = [](int side, int slot) {
    const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
    return std::string(side == 1 ? "PMG " : "EAS ") + league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str());
  };
  auto lastOnly = [](int side, int slot) {
    return std::string(side == 1 ? "PMG " : "EAS ") + league::Trim(teams::Slots().GamePlayers(side, slot).LastName.str());
  };
  // A line of 35 characters or more names the player by his last name only.
  auto scored = [&](int side, int slot, const std::string& text) {
    const std::string line = "Oct  5 " + who(side, slot) + text;
    return line.size() < 35 ? line : "Oct  5 " + lastOnly(side, slot) + text;
  };
  // Skaters are numbered in slot order: the scorer of two goals comes
  // before the hurt skater, the home scorer before the ejected one.
  const std::vector<std::string> expected = {
      scored(1, skater(1, 1), " 2 Goals"), "Oct  5 " + who(1, hurt) + " Injured", "Oct  5 " + who(1, hurt) + " Ejected",
      scored(2, skater(2, 1), " 2 Goals, 1 Ast"), "Oct  5 " + who(2, skater(2, 5)) + " Ejected"};
  EXPECT_EQ(GameHighlights(), expected);
}

// Each notable line at its threshold and one step below it.
TEST_F(InjuriesTest, NotableGamesAtTheirThresholds) {
  struct Case {
    const char* name;
    bool isGoalie;
    int goals, assists, minutes, fights, against, saves;
    const char* text;  // "" for no line
  } cases[] = {
      {"1 goal, 2 assists", false, 1, 2, 0, 0, 0, 0, " 1 Goal, 2 Ast"},
      {"1 goal, 1 assist", false, 1, 1, 0, 0, 0, 0, ""},
      {"15 penalty minutes", false, 0, 0, 15, 0, 0, 0, " 15 PIM"},
      {"14 penalty minutes", false, 0, 0, 14, 0, 0, 0, ""},
      {"2 fights", false, 0, 0, 0, 2, 0, 0, " 2 Fights"},
      {"1 fight", false, 0, 0, 0, 1, 0, 0, ""},
      {"1 against, 25 saves", true, 0, 0, 0, 0, 1, 25, " 25 Saves"},
      {"2 against, 30 saves", true, 0, 0, 0, 0, 2, 30, ""},
      {"1 against, 24 saves", true, 0, 0, 0, 0, 1, 24, ""},
      // The saves are added with no length test: here after 34 characters.
      {"30 saves after a long line", true, 2, 3, 15, 2, 1, 30, " 2 Goals, 3 Ast, 15 PIM, 2 Fights, 30 Saves"},
  };
  for (const Case& c : cases) {
    league::PlayerRecord& p = teams::Slots().GamePlayers(1, c.isGoalie ? goalie[1] : skater(1, 4));
    league::StatLine& line = p.SeasonStats[3];
    line.Goals = static_cast<league::Integer>(c.goals);
    line.Assists = static_cast<league::Integer>(c.assists);
    line.PenaltyMinutes = static_cast<league::Integer>(c.minutes);
    line.GoalsAgainst = static_cast<league::Integer>(c.against);
    line.Saves = static_cast<league::Integer>(c.saves);
    p.Fights[3] = static_cast<league::Integer>(c.fights);
    const std::string last = league::Trim(p.LastName.str());
    std::string text;
    for (const std::string& l : GameHighlights())
      if (l.find(last) != std::string::npos) text = l.substr(l.find(last) + last.size());
    EXPECT_EQ(text, c.text) << c.name;
  }
}

TEST_F(InjuriesTest, AllTimeRecordBookGetsTheSameEntries) {
  league::Rules().AllTimeRecordBook = 1;
  PostFinishedGame();
  ASSERT_TRUE(std::filesystem::exists(leagueDir / "QvRecords"));
  ASSERT_TRUE(std::filesystem::exists(dataRoot / "QvRecords"));
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "QvRecords"), testing_support::ReadFileBytes(dataRoot / "QvRecords"));
}

TEST_F(InjuriesTest, ARecordEntryOfOnePlayerRaisesTheBarForTheNext) {
  // Both sides' top scorers have two goals; the visitor, checked first,
  // takes the last single-game place (bar 1), and the home scorer must then
  // beat the two goals now standing there, which he only equals.
  auto& books = league::RecordBooks();
  books.RecordCategoryNames.Fill(std::string());
  books.RecordCategoryNames[1] = "Goals";
  league::RecordBookRecord& season = books.RecordBook(1, league::kSeasonRecords);
  league::RecordBookRecord& game = books.RecordBook(1, league::kSingleGameRecords);
  for (int k = 1; k <= 5; ++k) {
    season.RecordValues[k] = 30000;
    game.RecordValues[k] = k < 5 ? 9 : 1;
  }
  ASSERT_EQ(Line(1, skater(1, 1)).Goals, 2);
  ASSERT_EQ(Line(2, skater(2, 1)).Goals, 2);
  CheckPlayerGameRecords();
  EXPECT_EQ(game.RecordValues[5], 2);
  EXPECT_EQ(league::RTrim(game.RecordHolders[5].str()),
            league::RTrim(teams::Slots().GamePlayers(1, skater(1, 1)).ShortName.str()));
  EXPECT_EQ(game.RecordTeams[5].str(), "PMG");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(game.RecordValues[k], 9);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(season.RecordValues[k], 30000);
}

TEST_F(InjuriesTest, ACategoryRenamedBetweenGamesIsCheckedByItsNewName) {
  // Category 1 checked as goals, then renamed PIM: the second check must
  // take the home skater's two penalty minutes, not the visitor's goals.
  auto& books = league::RecordBooks();
  league::RecordBookRecord& game = books.RecordBook(1, league::kSingleGameRecords);
  const struct {
    const char* name;
    int side, slot;
  } cases[] = {{"Goals", 1, skater(1, 1)}, {"PIM", 2, skater(2, 4)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    books.RecordCategoryNames.Fill(std::string());
    books.RecordCategoryNames[1] = c.name;
    game = league::RecordBookRecord{};
    for (int k = 1; k <= 5; ++k) game.RecordValues[k] = k < 5 ? 9 : 1;
    CheckPlayerGameRecords();
    EXPECT_EQ(game.RecordValues[5], 2);
    EXPECT_EQ(league::RTrim(game.RecordHolders[5].str()),
              league::RTrim(teams::Slots().GamePlayers(c.side, c.slot).ShortName.str()));
  }
}

TEST_F(InjuriesTest, ASeasonEntryOfThePlayersTeamIsRaisedInPlace) {
  // The holder's name stands padded in place 3; only with the same team
  // (trailing blanks aside) is it his entry, raised and moved up, else he
  // takes the last place as a new holder.
  const struct {
    const char* team;
    bool same;
  } cases[] = {{"PMG", true}, {"PM", false}, {"XYZ", false}};
  const std::string holder = league::RTrim(teams::Slots().GamePlayers(1, skater(1, 1)).ShortName.str());
  for (const auto& c : cases) {
    league::RecordBookRecord& season = league::RecordBooks().RecordBook(1, league::kSeasonRecords);
    season = league::RecordBookRecord{};
    const int values[] = {50, 40, 30, 20, 10};
    for (int k = 1; k <= 5; ++k) {
      season.RecordValues[k] = static_cast<league::Integer>(values[k - 1]);
      season.RecordHolders[k] = "Other " + std::to_string(k);
      season.RecordTeams[k] = "EAS";
    }
    season.RecordHolders[3] = holder;
    season.RecordTeams[3] = c.team;
    CheckRecordCategory(1, skater(1, 1), 1, league::kSeasonRecords, 45);
    int entries = 0;
    for (int k = 1; k <= 5; ++k) entries += league::RTrim(season.RecordHolders[k].str()) == holder;
    EXPECT_EQ(entries, c.same ? 1 : 2) << c.team;
    EXPECT_EQ(season.RecordValues[2], 45) << c.team;
    EXPECT_EQ(league::RTrim(season.RecordHolders[2].str()), holder) << c.team;
    EXPECT_EQ(season.RecordTeams[2].str(), "PMG") << c.team;
    EXPECT_EQ(season.RecordValues[5], c.same ? 10 : 20) << c.team;
  }
}

}  // namespace

namespace {

// A season list's entry carries the season year whichever half of the
// season its game fell in; a game list's entry the game's own date.
TEST_F(InjuriesTest, ASeasonEntryIsDatedByItsSeasonAndAGameEntryByItsDate) {
  const struct {
    int calendarMonth, day, year;
    const char* gameDate;
  } cases[] = {{10, 5, 2005, "10/5/2005"}, {12, 31, 2005, "12/31/2005"}, {1, 12, 2006, "1/12/2006"},
               {4, 2, 2006, "4/2/2006"}};
  ASSERT_EQ(league::Teams().LeagueTeams[league::Program().GameTeam[1]].SeasonYear, 2005);
  for (const auto& c : cases) {
    auto& prog = league::Program();
    prog.SelectedMonth = c.calendarMonth;
    prog.TodayDay = c.day;
    prog.TodayYear = c.year;
    for (int set : {league::kSeasonRecords, league::kSingleGameRecords}) {
      league::RecordBooks().RecordBook(1, set) = league::RecordBookRecord{};
      CheckRecordCategory(1, skater(1, 1), 1, set, 7);
    }
    EXPECT_EQ(league::Trim(league::RecordBooks().RecordBook(1, league::kSeasonRecords).RecordDates[1].str()), "2005")
        << c.gameDate;
    EXPECT_EQ(league::Trim(league::RecordBooks().RecordBook(1, league::kSingleGameRecords).RecordDates[1].str()),
              c.gameDate);
  }
}

}  // namespace
