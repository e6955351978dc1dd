// A small league's season played and posted with films saved: every game's
// box opens on the box score screen, every section draws from it, and the
// league folder is as it was afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/season_runner.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "postgame/post_game.h"
#include "reports/box_film.h"
#include "reports/box_header.h"
#include "reports/box_sections.h"
#include "season/schedule_order.h"
#include "support/generated_league.h"
#include "tools/league_builder.h"

namespace {

using namespace reports;

// Fixture for tests on a league small enough to play to its end: four teams and six scheduled
// games. The game-end hook is installed only after the base set-up and removed before the base
// tear-down, so it never outlives the league it works on.
class BoxSeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 4;
    options.ScheduleGames = 6;
  }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
  }
  void TearDown() override {
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  // Plays the schedule in order, record 1 through ScheduleCount, without a display. A failed
  // ASSERT here leaves only this helper, not the calling test, so callers check PlayedGamesCount
  // themselves before using the results.
  void PlaySeason() {
    // Films must be on before the first game, since the season test expects one film per posted
    // game.
    league::Rules().SaveGameFilms = 1;
    // A fixed seed gives the same dice on each run, so the counts checked later do not drift.
    league::SeedRandom(42);
    app::EngineGameRunner runner;
    league::ProgramState& p = league::Program();
    const league::ScheduleState& sked = league::ScheduleTables();
    for (int i = 1; i <= sked.ScheduleCount; ++i) {
      const league::GameRecord& game = sked.Schedule[i];
      // The current date is moved to the game's own day before it is run; TodayMonth takes the
      // season's month index, SelectedMonth the month as stored.
      p.SelectedMonth = game.Month;
      p.TodayDay = game.Day;
      p.TodayMonth = season::SeasonMonthIndex(game.Month);
      p.GameInProgress = "Y";
      p.GameScreenShown = "N";
      std::string message;
      ASSERT_TRUE(runner.PlayWithoutDisplay(i, message)) << message;
    }
  }
  // Maps each regular file directly in the league folder to its bytes. Comparing two such maps
  // shows a file added, removed or altered; subfolders are not looked into.
  std::map<std::string, std::vector<league::Byte>> Folder() {
    std::map<std::string, std::vector<league::Byte>> files;
    for (const auto& e : std::filesystem::directory_iterator(leagueDir))
      if (e.is_regular_file()) files[e.path().filename().string()] = testing_support::ReadFileBytes(e.path());
    return files;
  }
};

TEST_F(BoxSeasonTest, EveryPostedBoxDrawsEverySectionAndChangesNothing) {
  PlaySeason();
  const league::ScheduleState& sked = league::ScheduleTables();
  ASSERT_GT(sked.PlayedGamesCount, 0);
  const auto before = Folder();
  const auto gameTeam = league::Program().GameTeam;
  // Known values set before drawing, so that a section which moves the current team or side and
  // does not put it back is caught at the end.
  league::Program().CurrentTeam = 3;
  league::Program().SideSlot = 1;
  const int goals = engine::Game().Goals[1];
  int films = 0, shootoutRows = 0, penaltyRows = 0, goalieRows = 0, skaterRows = 0;
  std::set<std::string> layouts;
  for (int k = 1; k <= sked.PlayedGamesCount; ++k) {
    const std::string name = league::Trim(sked.PlayedGames[k].BoxFile.view());
    std::string error;
    auto game = BoxGameOfFile(name, error);
    ASSERT_TRUE(game) << name << ": " << error;
    ASSERT_GT(game->LineCount(), 20) << name;
    ASSERT_NE(game->Teams[1].Number, 0) << name;
    ASSERT_NE(game->Teams[2].Number, 0) << name;
    const BoxFilm film = LoadBoxGameFilm(*game);
    if (!film.Frames.empty()) ++films;
    layouts.insert(BoxPlayerLayout(*game));
    for (int button = 1; button <= 9; ++button) {
      const std::string section = BoxSectionCaption(*game, button);
      BoxCanvas c(14678, 280);
      c.CellHeight = 250;
      c.GridLeft = 5000;
      c.GridWidth = 4000;
      DrawBoxSection(c, *game, section, &film, "");
      EXPECT_GT(c.Count(), 1) << name << " " << section;
      for (const BoxCell& cell : c.Cells) EXPECT_GE(cell.Top, 0) << name << " " << section;
      if (section == "Complete") {
        const int goalsInBox = game->Head().Goals[1] + game->Head().Goals[2];
        int goalRows = 0;
        // Goal lines are told from other cells by alignment, a comma with a blank, and the exact
        // width. Other cells may match too, so the bounds are loose: seven goals allow 1 to 37
        // matches.
        for (const BoxCell& cell : c.Cells)
          if (cell.Alignment == AlignLeft && cell.Caption.find(", ") != std::string::npos && cell.Width == 0.45 * c.W)
            ++goalRows;
        EXPECT_GE(goalRows, goalsInBox > 0 ? 1 : 0) << name;
        EXPECT_LE(goalRows, goalsInBox + 30) << name;
      }
    }
    BoxCanvas pen(14678, 280);
    BoxPenaltySummary(pen, *game);
    // Takes five cells as fixed and four for each row: 17 cells give (17 - 5) / 4 = 3 rows.
    penaltyRows += (pen.Count() - 5) / 4;
    BoxCanvas score(14678, 280);
    BoxScoreScoring(score, *game);
    if (game->Head().ShootoutGoals[1] + game->Head().ShootoutGoals[2] > 0) shootoutRows += 1;
    for (int side = 1; side <= 2; ++side) {
      BoxCanvas g(14678, 280);
      BoxGoalieStats(g, *game, side);
      // Nine cells to a row, less the heading row: 27 cells give 27 / 9 - 1 = 2 goalies.
      goalieRows += g.Count() / 9 - 1;
      BoxCanvas s(14678, 280);
      BoxScorePlayerStats(s, *game, side);
      // Counts a side once when its table has more than 30 cells, hence the exact total of two per
      // game below.
      skaterRows += s.Count() > 30 ? 1 : 0;
    }
    // The featured players come from the players file by number.
    for (const BoxFeatured& f : BoxFeaturedPlayers(*game, "Complete")) {
      EXPECT_GE(f.Score, 1);
      EXPECT_NE(f.ToolTip, "   ") << name;
    }
  }
  const int played = sked.PlayedGamesCount;
  EXPECT_EQ(films, played);  // every posted game's film found under its name
  EXPECT_GT(penaltyRows, played);
  EXPECT_GE(goalieRows, 2 * played);
  EXPECT_EQ(skaterRows, 2 * played);
  EXPECT_EQ(layouts.size(), 1u);
  EXPECT_EQ(Folder(), before);
  EXPECT_EQ(league::Program().GameTeam, gameTeam);
  EXPECT_EQ(league::Program().CurrentTeam, 3);
  EXPECT_EQ(league::Program().SideSlot, 1);
  // Reading stored boxes must leave the engine's own game untouched.
  EXPECT_EQ(engine::Game().Goals[1], goals);
}

TEST_F(BoxSeasonTest, AReportShowsTheStoredBoxWhoseTextItIsElseTheGameInHand) {
  PlaySeason();
  const league::ScheduleState& sked = league::ScheduleTables();
  // Two games at least, so the first stored box need not be the game in hand.
  ASSERT_GE(sked.PlayedGamesCount, 2);
  const std::string first = league::Trim(sked.PlayedGames[1].BoxFile.view());
  std::string error;
  const auto stored = BoxGameOfFile(first, error);
  ASSERT_TRUE(stored) << error;
  league::Program().BoxFileName = first;
  EXPECT_EQ(BoxGameOfReport(stored->Lines).BoxName, first);
  // Another text (the game screen's box of its own game): the game in hand.
  std::vector<std::string> other = stored->Lines;
  // BoxFileName still names the first box, so the changed last line alone decides the outcome.
  other.back() += " x";
  const BoxGame live = BoxGameOfReport(other);
  EXPECT_EQ(live.BoxName, "");
  EXPECT_EQ(live.Teams[1].Number, league::Program().GameTeam[1]);
}

TEST_F(BoxSeasonTest, OnlyPostedBoxNamesOpenAndAMissingFilmCreatesNothing) {
  std::string error;
  // Refused by name alone, before any file is looked for; the message checked afterwards is the
  // one left by the last name.
  for (const char* name : {"../BOX1.BOX", "BOX-EX.box", "TempBox", "BOXa.BOX", "BOX.BOX"})
    EXPECT_FALSE(BoxGameOfFile(name, error)) << name;
  EXPECT_EQ(error, "box file name not accepted");
  // A well-formed name passes the name check and fails only because no such file exists.
  EXPECT_FALSE(BoxGameOfFile("BOX77.BOX", error));
  EXPECT_EQ(error, "box file missing");
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "BOX77.BOX"));
  // Taken after the box lookups, so this comparison covers the two film reads, which answer a
  // missing file with no frames.
  const auto before = Folder();
  EXPECT_TRUE(ReadBoxFilmFile("1 0205 Oct 5 A 1 B 2.flm", false).Frames.empty());
  EXPECT_TRUE(ReadBoxFilmFile("   1 Oct 5 A @ B.flm", true).Frames.empty());
  EXPECT_EQ(Folder(), before);
}

}  // namespace
