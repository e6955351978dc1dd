#include "gamesetup/quick_game_chooser.h"

#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/gamesetup_state.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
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
    // The setup file names the open league, as after any start.
    league::LoadSetup();
    league::Program().LeagueFolder = leagueDir.string();
    ASSERT_TRUE(league::SaveSetup());
    league::LoadTeams();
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

// The folder list starts at the open league; any folder can be browsed
// from there, and a side reads its teams from the folder it shows.
TEST_F(ChooserTest, BrowsingAnotherFolderKeepsTheOpenLeaguesTeams) {
  league::Program().GameType = "E";
  const std::string city = league::Teams().LeagueTeams[1].City.str();
  auto open = [](reports::FolderList& dir, const std::string& entry) {
    for (int i = 0; i < dir.ListCount(); ++i)
      if (dir.List(i) == entry) {
        dir.UserSelect(i);
        dir.UserDblClick();
        return true;
      }
    return false;
  };
  WithChooser([&](QVGameTeams2008& c) {
    EXPECT_EQ(std::filesystem::path(c.TeamDir[1]->Folder()), leagueDir);
    EXPECT_TRUE(c.TeamDir[1]->Enabled());
    EXPECT_FALSE(c.LeagueGamePicture.Visible());
    EXPECT_EQ(c.TeamList[1]->ListCount(), 4);
    ASSERT_TRUE(open(*c.TeamDir[1], ".."));
    EXPECT_EQ(std::filesystem::path(c.TeamDir[1]->Folder()), other.parent_path());
    EXPECT_EQ(c.TeamList[1]->ListCount(), 0);  // no teams file there
    ASSERT_TRUE(open(*c.TeamDir[1], "Other League"));
    EXPECT_EQ(c.TeamList[1]->ListCount(), 4);
    EXPECT_EQ(c.TeamList[2]->ListCount(), 4);  // the other side keeps its list
    EXPECT_NE(c.TeamList[1]->List(0), c.TeamList[2]->List(0));
    c.TeamList[1]->UserSelect(0);
    c.TeamList[2]->UserSelect(0);
    EXPECT_NE(league::Program().GameTeam[1], 0);
    EXPECT_NE(c.TeamRosterPicture[1]->Caption().find("Goalie: "), std::string::npos);
    EXPECT_EQ(c.TeamLabel[1]->Caption().find(league::Trim(city)), std::string::npos);
    // The scenario's goal label takes the team label's text and colours.
    EXPECT_EQ(c.ScenarioPointsLabel[1].Caption(), c.TeamLabel[1]->Caption());
    EXPECT_EQ(c.ScenarioPointsLabel[1].ForeColor(), c.TeamLabel[1]->ForeColor());
    EXPECT_EQ(c.ScenarioPointsLabel[1].BackColor(), c.TeamLabel[1]->BackColor());
  });
  EXPECT_EQ(league::Teams().LeagueTeams[1].City.str(), city);
}

// A league game covers the folder lists with the league panel; Cancel
// reloads the setup and the league's teams as saved.
TEST_F(ChooserTest, LeagueGamePanelAndCancel) {
  auto& p = league::Program();
  p.GameType = "L";
  const std::string city = league::Teams().LeagueTeams[1].City.str();
  WithChooser([&](QVGameTeams2008& c) {
    EXPECT_TRUE(c.LeagueGamePicture.Visible());
    EXPECT_EQ(c.LeagueGameLabel.Caption(), "League Game");
    EXPECT_EQ(c.LeagueGameNoteLabel.Caption(), "All teams must come from the league folder.");
    EXPECT_EQ(c.LeagueGamePicture.Left(), c.Frame1.Left() + c.TeamDir[1]->Left());
    EXPECT_EQ(c.LeagueGamePicture.Top(), c.Frame1.Top() + c.TeamDir[1]->Top());
    EXPECT_GE(c.LeagueGamePicture.Left() + c.LeagueGamePicture.Width(),
              c.Frame3.Left() + c.TeamDir[2]->Left() + c.TeamDir[2]->Width());
    EXPECT_FALSE(c.TeamDir[1]->Enabled());
    league::Teams().LeagueTeams[1].City = "Changed";
    league::Settings().ProgramSetup.PbpSpeed = 42;
    c.CancelCommand.UserClick();
    EXPECT_FALSE(c.Visible());
  });
  EXPECT_EQ(p.LeagueFolder, leagueDir.string());
  EXPECT_EQ(league::Teams().LeagueTeams[1].City.str(), city);
  EXPECT_NE(league::Settings().ProgramSetup.PbpSpeed, 42);
  EXPECT_EQ(p.GameInProgress, "N");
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

namespace {

// A scenario set up by Play: a possession starts in the offensive zone with
// the offence's play calls shown; a faceoff at centre ice with them hidden.
TEST_F(ChooserTest, AScenarioShowsTheOffencesPlayCallsOnlyForAPossession) {
  auto& p = league::Program();
  p.GameType = "E";
  p.ScenarioGame = 1;
  p.SideControl = {"H", "H", "H"};
  league::Rules().PeriodMinutes = 20;
  GameSetup().ShowGameScreen = [] { return false; };
  const struct {
    int situation;
    const char* iceState;
    int offencePanel, puckSide;
  } rows[] = {{0, "FACEOFF-CENTER-1", 0, 1}, {1, "OFFENSE-ZONE", 1, 1}, {2, "OFFENSE-ZONE", 1, 2}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.situation);
    std::string iceState;
    int panel = -1, puckSide = 0;
    host.modalScripts["QVGAMEsetup"] = [&](ui::Form& f) {
      iceState = engine::Game().IceState;
      panel = engine::Game().Panel.OffensePicture;
      puckSide = engine::Game().PuckSide;
      f.Hide();
    };
    WithChooser([&](QVGameTeams2008& c) {
      c.TeamList[1]->UserSelect(0);
      c.TeamList[2]->UserSelect(1);
      c.ScenarioMinutesText.SetText("5");
      c.ScenarioSituationList.SetListIndex(row.situation);
      c.PlayCommand.UserClick();
    });
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(iceState, row.iceState);
    EXPECT_EQ(panel, row.offencePanel);
    EXPECT_EQ(puckSide, row.puckSide);
  }
  GameSetup().ShowGameScreen = NoGameScreen;
}

}  // namespace
