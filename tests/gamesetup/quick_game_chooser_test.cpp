#include "gamesetup/quick_game_chooser.h"

#include <gtest/gtest.h>

#include "gamesetup/game_options_window.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

using namespace gamesetup;

namespace {

class ChooserTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::LeagueOptions o;
    o.Teams = 4;
    o.Divisions = 1;
    o.PlayersPerTeam = 20;
    o.FreeAgents = 0;
    o.ScheduleGames = 6;
    o.EraAverages = testing_support::SourceDataFolder() / "era-averages.csv";
    other = root / "Seasons" / "Other League";
    o.Seed = 2;
    tools::BuildLeague(other, o);
    o.Seed = 1;
    tools::BuildLeague(leagueDir, o);  // the open league, built last
  }
  void WithChooser(const std::function<void(QVGameTeams2008&)>& body) {
    host.modalScripts["QVGameTeams2008"] = [&](ui::Form& f) {
      body(static_cast<QVGameTeams2008&>(f));
      if (f.Visible()) f.Hide();
    };
    ShowChooser();
  }
  std::filesystem::path other;
  testing_support::TestHost host;
};

TEST(GoalieRatingTextTest, TenthsAndTenPlus) {
  EXPECT_EQ(GoalieRatingText(100), "10.0");
  EXPECT_EQ(GoalieRatingText(101), "10+");
  EXPECT_EQ(GoalieRatingText(25), "2.5");
}

TEST_F(ChooserTest, BrowsingAnotherFolderKeepsTheOpenLeaguesTeams) {
  league::Program().GameType = "E";
  const std::string city = league::Teams().LeagueTeams[1].City.str();
  WithChooser([&](QVGameTeams2008& c) {
    ASSERT_EQ(c.TeamDir[1]->ListCount(), 2);
    c.TeamDir[1]->UserSelect(1);
    EXPECT_EQ(c.TeamList[1]->ListCount(), 4);
    EXPECT_NE(c.TeamList[1]->List(0), c.TeamList[2]->List(0));
    c.TeamList[1]->UserSelect(0);
    EXPECT_NE(league::Program().GameTeam[1], 0);
    EXPECT_NE(c.TeamRosterPicture[1]->Caption().find("Goalie: "), std::string::npos);
  });
  EXPECT_EQ(league::Teams().LeagueTeams[1].City.str(), city);
}

// The calendar takes team 1's season year from 1920 to 2050, else 2011; a
// chosen date's month is read as the season month (September 1).
TEST_F(ChooserTest, CalendarYearFromTeamOneAndTheSeasonMonth) {
  const struct { int teamYear, shownYear; } years[] = {{1919, 2011}, {1920, 1920}, {2050, 2050}, {2051, 2011}};
  for (const auto& y : years) {
    league::Teams().LeagueTeams[1].SeasonYear = static_cast<league::Integer>(y.teamYear);
    league::SaveTeams();
    WithChooser([&](QVGameTeams2008& c) { EXPECT_EQ(c.MonthView.Year(), y.shownYear) << y.teamYear; });
  }
  WithChooser([&](QVGameTeams2008& c) {
    const struct { int month, seasonMonth; } months[] = {{9, 1}, {8, 12}, {1, 5}, {12, 4}};
    for (const auto& m : months) {
      c.MonthView.UserClickDate(ui::Date{2011, m.month, 3});
      EXPECT_EQ(league::Program().TodayMonth, m.seasonMonth) << m.month;
      EXPECT_EQ(league::Program().SelectedMonth, m.month);
    }
  });
}

TEST_F(ChooserTest, PlayChecksTheTeamsAndTheScenario) {
  auto& p = league::Program();
  p.GameType = "L";
  WithChooser([&](QVGameTeams2008& c) {
    c.PlayCommand.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "You must select two teams!");
    c.TeamList[1]->UserSelect(0);
    c.TeamList[2]->UserSelect(0);
    c.PlayCommand.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "You must select two different teams for a league game!");
    EXPECT_TRUE(c.Visible());
  });
  p.GameType = "E";
  p.ScenarioGame = 1;
  league::Rules().PeriodMinutes = 20;
  WithChooser([&](QVGameTeams2008& c) {
    c.TeamList[1]->UserSelect(0);
    c.TeamList[2]->UserSelect(0);  // an exhibition team may meet itself
    for (const char* minutes : {"21", "-1", "99999999", "x"}) {
      c.ScenarioMinutesText.SetText(minutes);
      EXPECT_NE(c.CheckScenario(), "") << minutes;
    }
    c.ScenarioMinutesText.SetText("5");
    c.ScenarioPointsText[1].SetText("70000");
    EXPECT_EQ(c.CheckScenario(), "Goals must be whole numbers from 0 to 99.");
    c.PlayCommand.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "Goals must be whole numbers from 0 to 99.");
    c.ScenarioPointsText[1].SetText("2");
    EXPECT_EQ(c.CheckScenario(), "");
  });
}

}  // namespace
