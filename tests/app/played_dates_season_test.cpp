// A small league's season played game by game on each game's date, as the
// console plays it: every stored box is headed by its game's date, the
// season year for September to December and the next year from January.
#include <gtest/gtest.h>

#include <set>

#include "league/program_state.h"
#include "league/season_date.h"
#include "played_season.h"
#include "league/record_book_file.h"
#include "postgame/box_load.h"
#include "reports/league_reports/league_reports.h"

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

// A season played on both sides of the new year: every season entry of the
// league's record book, and so of its records report (the web site's records
// page), is labelled with the one season year.
TEST_F(PlayedDatesSeasonTest, EverySeasonRecordIsLabelledWithTheOneSeasonYear) {
  const league::ScheduleState& sked = league::ScheduleTables();
  const std::string seasonYear = std::to_string(sked.Schedule[1].Year);
  league::Program().RecordsFolder = league::Program().LeagueFolder;
  league::LoadRecords();
  int entries = 0;
  std::set<std::string> gameYears;
  for (int slot = 1; slot <= 200; ++slot) {
    const league::RecordBookRecord& season = league::RecordBooks().RecordBook(slot, league::kSeasonRecords);
    const league::RecordBookRecord& game = league::RecordBooks().RecordBook(slot, league::kSingleGameRecords);
    for (int k = 1; k <= 5; ++k) {
      if (season.RecordValues[k] > 0) {
        ++entries;
        EXPECT_EQ(league::Trim(season.RecordDates[k].str()), seasonYear) << slot << " " << k;
      }
      const std::string date = league::Trim(game.RecordDates[k].str());
      if (game.RecordValues[k] > 0 && date.size() > 4) gameYears.insert(date.substr(date.size() - 4));
    }
  }
  EXPECT_GT(entries, 0);
  // The game lists keep each game's own calendar year.
  ASSERT_FALSE(gameYears.empty());
  for (const std::string& y : gameYears)
    EXPECT_TRUE(y == seasonYear || y == std::to_string(std::stoi(seasonYear) + 1)) << y;
  int shown = 0;
  for (const std::string& line : reports::IndividualRecordsLines())
    if (line.size() > 69 && line.find("(Season)") == std::string::npos) {
      ++shown;
      EXPECT_EQ(league::Trim(line.substr(69)), seasonYear) << line;
    }
  EXPECT_GT(shown, 0);
}

}  // namespace
