#include <gtest/gtest.h>

#include <filesystem>

#include "league/dice.h"
#include "league/era_file.h"
#include "league/record_book_file.h"
#include "league/rules_file.h"
#include "postgame/injuries_highlights.h"
#include "postgame/post_game.h"
#include "posting_fixture.h"

using namespace postgame;
using posting_test::PostingTest;

namespace {

class InjuriesTest : public PostingTest {};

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

TEST_F(InjuriesTest, AllTimeRecordBookGetsTheSameEntries) {
  league::Rules().AllTimeRecordBook = 1;
  PostFinishedGame();
  ASSERT_TRUE(std::filesystem::exists(leagueDir / "QvRecords"));
  ASSERT_TRUE(std::filesystem::exists(dataRoot / "QvRecords"));
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "QvRecords"), testing_support::ReadFileBytes(dataRoot / "QvRecords"));
}

}  // namespace
