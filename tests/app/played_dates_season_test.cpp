// A small league's season played game by game on each game's date, as the
// console plays it: every stored box is headed by its game's date, the
// season year for September to December and the next year from January.
#include <gtest/gtest.h>

#include <set>

#include "league/program_state.h"
#include "league/season_date.h"
#include "played_season.h"
#include "postgame/box_load.h"

namespace {

class PlayedDatesSeasonTest : public app_tests::PlayedSmallLeagueTest {};

TEST_F(PlayedDatesSeasonTest, EachBoxIsHeadedByItsGamesDateAndYear) {
  const league::ScheduleState& sked = league::ScheduleTables();
  ASSERT_GE(sked.PlayedGamesCount, 8);
  const int seasonYear = sked.Schedule[1].Year;
  ASSERT_GT(seasonYear, 0);
  std::set<bool> halves;  // games before and after the new year
  for (int i = 1; i <= sked.PlayedGamesCount; ++i) {
    const league::GameRecord& r = sked.PlayedGames[i];
    const int seasonMonth = league::SeasonMonthOf(r.Month);
    ASSERT_GE(seasonMonth, 1) << i;
    const bool nextYear = seasonMonth >= 5;  // January to August
    halves.insert(nextYear);
    std::string error;
    const std::vector<std::string> lines = postgame::BoxReportLines(league::Trim(r.BoxFile.str()), error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(lines.empty());
    const std::string date = " " + league::SeasonMonthName(seasonMonth) + " " + std::to_string(r.Day) + " " +
                             std::to_string(seasonYear + (nextYear ? 1 : 0));
    EXPECT_EQ(lines[0].substr(0, date.size() + 1), date + " ") << i;
  }
  EXPECT_EQ(halves.size(), 2u);  // both sides of the new year were played
}

}  // namespace
