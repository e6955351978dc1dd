#include "gamesetup/quick_game_chooser.h"

#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/gamesetup_state.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/postgame_state.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/team_slots.h"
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
TEST_F(ChooserTest, BrowsingAnotherFolderListsItsTeamsAndAChoiceStandsInTheTable) {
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
    // The chosen team stands in the table under its own record.
    EXPECT_EQ(league::Teams().LeagueTeams[league::Program().GameTeam[1]].City.str(), c.TeamList[1]->List(0));
  });
}

// An exhibition of two folders: each side plays under its own team's
// record, and the league folder names the open league again.
TEST_F(ChooserTest, ATeamOfAnotherFolderPlaysUnderItsOwnRecord) {
  auto& p = league::Program();
  p.GameType = "E";
  p.ScenarioGame = 0;
  p.SideControl = {"H", "H", "H"};
  GameSetup().ShowGameScreen = [] { return false; };
  const auto otherTeams = FolderTeams(other.string()), openTeams = FolderTeams(leagueDir.string());
  auto cityIn = [](const std::vector<std::pair<int, league::TeamRecord>>& list, int team) {
    for (const auto& [n, t] : list)
      if (n == team) return t.City.str();
    return std::string();
  };
  std::string city1, city2, folder;
  std::string mixed;
  host.modalScripts["QVGAMEsetup"] = [&](ui::Form& f) {
    city1 = league::Teams().LeagueTeams[p.GameTeam[1]].City.str();
    city2 = league::Teams().LeagueTeams[p.GameTeam[2]].City.str();
    folder = p.LeagueFolder;
    mixed = GameSetup().MixedFolderGame;
    f.Hide();
  };
  WithChooser([&](QVGameTeams2008& c) {
    c.TeamDir[1]->SetFolder(other.string());
    c.ListFolderTeams(1);
    c.TeamList[1]->UserSelect(0);
    c.TeamList[2]->UserSelect(0);
    c.PlayCommand.UserClick();
  });
  ASSERT_NE(p.GameTeam[1], 0);
  EXPECT_EQ(city1, cityIn(otherTeams, p.GameTeam[1]));
  EXPECT_NE(city1, cityIn(openTeams, p.GameTeam[1]));
  EXPECT_EQ(city2, cityIn(openTeams, p.GameTeam[2]));
  EXPECT_EQ(folder, leagueDir.string());
  EXPECT_EQ(mixed, "Y");
  GameSetup().ShowGameScreen = NoGameScreen;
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
    // Times and scores are taken as entered, a negative clock too; only a
    // whole clock outside 16 bits or a goal count the game cannot hold is
    // refused.
    const std::string badTime = "The time left must be from -32768 to 32767 seconds.", badGoals = "Goals must be from 0 to 32767.";
    const struct {
      const char *minutes, *seconds, *goals;
      std::string message;
    } rows[] = {{"21", "0", "0", ""},         {"5 min", "0", "0", ""},     {"x", "0", "0", ""},
                {"0", "0", "100", ""},        {"546", "7", "32767", ""},   {"546", "8", "0", badTime},
                {"-1", "100", "0", ""},       {"-1", "60", "0", ""},       {"-1", "59", "0", ""},
                {"5", "-5", "0", ""},         {"0", "-1", "0", ""},
                {"-1", "0", "0", ""},         {"-546", "-8", "0", ""},     {"-546", "-9", "0", badTime},
                {"99999999", "0", "0", badTime}, {"-99999999", "0", "0", badTime},
                {"5", "0", "32768", badGoals}, {"5", "0", "-1", badGoals}, {"5", "0", "70000", badGoals}};
    for (const auto& row : rows) {
      c.ScenarioMinutesText.SetText(row.minutes);
      c.ScenarioSecondsText.SetText(row.seconds);
      c.ScenarioPointsText[1].SetText(row.goals);
      EXPECT_EQ(c.CheckScenario(), row.message) << row.minutes << ":" << row.seconds << " " << row.goals;
    }
    c.PlayCommand.UserClick();
    EXPECT_EQ(host.messages.back().prompt, badGoals);
    EXPECT_TRUE(c.Visible());
  });
}

}  // namespace

namespace {

// A scenario set up by Play: a possession starts in the offensive zone with
// the offence's play calls shown; a faceoff at centre ice with them hidden.
// The boxes' leading numbers start the game: more minutes than a period
// has and any score included.
TEST_F(ChooserTest, AScenarioStartsFromTheBoxesAsEntered) {
  auto& p = league::Program();
  p.GameType = "E";
  p.ScenarioGame = 1;
  p.SideControl = {"H", "H", "H"};
  league::Rules().PeriodMinutes = 20;
  GameSetup().ShowGameScreen = [] { return false; };
  const struct {
    const char *minutes, *seconds, *home;
    int clock, goals;
  } rows[] = {{"21", "0", "100", 1260, 100},
              {"5 min", "30", "2", 330, 2},
              {"2.5", "", "3.6", 150, 4},
              {"-1", "100", "1", 40, 1},
              {"-1", "0", "1", -60, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.minutes);
    int clock = -1, goals = -1;
    std::string note = "unset";
    // A note left from an earlier game's box.
    postgame::Post().GameNoteText = "Played at the old arena";
    host.modalScripts["QVGAMEsetup"] = [&](ui::Form& f) {
      clock = engine::Game().ClockSeconds;
      goals = engine::Game().Goals[2];
      note = postgame::Post().GameNoteText;
      f.Hide();
    };
    WithChooser([&](QVGameTeams2008& c) {
      c.TeamList[1]->UserSelect(0);
      c.TeamList[2]->UserSelect(1);
      c.ScenarioMinutesText.SetText(row.minutes);
      c.ScenarioSecondsText.SetText(row.seconds);
      c.ScenarioPointsText[2].SetText(row.home);
      c.PlayCommand.UserClick();
    });
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(clock, row.clock);
    EXPECT_EQ(goals, row.goals);
    EXPECT_EQ(note, "");
  }
  GameSetup().ShowGameScreen = NoGameScreen;
}

// Play prepares a new game before its checks, so a refused Play has
// prepared one too; a scenario is prepared again on the reloaded teams and
// the options window's Ok then leaves it as set up, while any other game is
// prepared again by that Ok.
TEST_F(ChooserTest, PlayPreparesTheGameBeforeItsChecksAndAgainForAScenario) {
  auto& p = league::Program();
  p.GameType = "E";
  league::Rules().PeriodMinutes = 20;
  GameSetup().ShowGameScreen = [] { return false; };
  std::vector<std::string> steps;
  GameSetup().InitNewGame = [&] {
    steps.push_back(p.GameTeam[1] == 0 || p.GameTeam[2] == 0 ? "refused" : "init");
    EngineInitNewGame();
  };
  host.modalScripts["QVGAMEsetup"] = [&](ui::Form& f) {
    steps.push_back("options");
    static_cast<QVGAMEsetup&>(f).SaveGameSetupCommand.UserClick();
    if (f.Visible()) f.Hide();
  };
  const struct {
    int scenario;
    bool pick;
    std::vector<std::string> steps;
  } rows[] = {{0, false, {"refused"}},
              {0, true, {"init", "options", "init"}},
              {1, true, {"init", "init", "options"}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.scenario);
    steps.clear();
    p.ScenarioGame = row.scenario;
    p.SideControl = {"H", "H", "H"};
    WithChooser([&](QVGameTeams2008& c) {
      if (row.pick) {
        c.TeamList[1]->UserSelect(0);
        c.TeamList[2]->UserSelect(1);
      }
      c.PlayCommand.UserClick();
    });
    EXPECT_EQ(steps, row.steps);
  }
  GameSetup().ShowGameScreen = NoGameScreen;
  GameSetup().InitNewGame = EngineInitNewGame;
}

// The lists are sorted by city through exchanges: each place takes the
// least city of those after it, so two teams of one city can change places.
TEST_F(ChooserTest, TheTeamListsAreSortedByCityByExchanges) {
  league::Program().GameType = "E";
  {
    league::RecordFile file(league::ResolveName(leagueDir, league::TeamsFileName), league::TeamRecordLength);
    const char* cities[] = {"", "Bravo", "Bravo", "Alpha", "Charlie"};
    for (int n = 1; n <= 4; ++n) {
      league::TeamRecord t;
      file.Get(n, t);
      t.City = cities[n];
      file.Put(n, t);
    }
  }
  league::LoadTeams();
  WithChooser([&](QVGameTeams2008& c) {
    for (int side = 1; side <= 2; ++side) {
      SCOPED_TRACE(side);
      EXPECT_EQ(c.TeamIndex[side], (std::vector<int>{3, 2, 1, 4}));
      ASSERT_EQ(c.TeamList[side]->ListCount(), 4);
      EXPECT_EQ(league::Trim(c.TeamList[side]->List(1)), "Bravo");
      c.TeamList[side]->UserSelect(1);
      EXPECT_EQ(league::Program().GameTeam[static_cast<std::size_t>(side)], 2);
    }
  });
}

// A team click loads the team into its side's slot from the side's folder;
// the preview shows that slot, and the calendar's date stays.
TEST_F(ChooserTest, ATeamClickLoadsTheTeamIntoItsSlot) {
  auto& p = league::Program();
  p.GameType = "E";
  WithChooser([&](QVGameTeams2008& c) {
    c.MonthView.UserClickDate(ui::Date{2011, 11, 14});
    for (int k = 1; k <= 50; ++k) teams::SlotPlayer(2, k) = league::PlayerRecord{};
    c.TeamList[2]->UserSelect(1);
    const int team = p.GameTeam[2];
    ASSERT_NE(team, 0);
    EXPECT_EQ(p.CurrentTeam, team);
    EXPECT_EQ(p.SideSlot, 2);
    EXPECT_EQ(p.GameInProgress, "N");
    EXPECT_EQ(p.LeagueFolder, leagueDir.string());
    int listed = 0;
    for (int k = 1; k <= 50; ++k) listed += teams::SlotPlayer(2, k).TeamCode == team;
    EXPECT_EQ(listed, 20);
    std::string preview;
    for (const std::string& l : RosterPreview(2, team)) preview += l + "\n";
    EXPECT_EQ(c.TeamRosterPicture[2]->Caption(), preview);
    EXPECT_EQ(c.TeamLabel[2]->BackColor(), league::Teams().LeagueTeams[team].HomeBackColor);
    EXPECT_EQ(p.TodayMonth, 3);
    EXPECT_EQ(p.TodayDay, 14);
  });
}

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

namespace {

struct PreviewPlayer {
  const char* first;
  int team;
  std::vector<int> flags;
  int games, goals, assists, plusMinus = 0, pim = 0, goalieRating = 0;
};

// The roster preview: forwards, defence and a goalie in falling order of
// their key, at most 5, 3 and 1; a key above 199 and a former player are
// never listed; a forward also flagged for defence is listed once, with
// "LD" among his positions.
TEST_F(ChooserTest, TheRosterPreviewListsTheLeadingPlayersOfEachPass) {
  const std::vector<PreviewPlayer> players = {
      {"Fa", 7, {1}, 80, 30, 40, 12, 20}, {"Fb", 7, {2}, 70, 5, 4},
      {"Fc", 7, {3}, 70, 4, 4},           {"Fd", 7, {1, 4}, 70, 3, 4, -3},
      {"Fe", 7, {2}, 70, 3, 3},           {"Ff", 7, {3}, 70, 1, 0},
      {"Big", 7, {1}, 82, 200, 50},       {"Gone", 1007, {1}, 60, 90, 90},
      {"Da", 7, {4}, 80, 4, 20},          {"Db", 7, {4}, 80, 2, 10},
      {"Dc", 7, {4}, 80, 1, 5},           {"Dd", 7, {4}, 80, 0, 1},
      {"Ga", 7, {5}, 30, 0, 0, 0, 0, 25}, {"Gb", 7, {5}, 40, 0, 1, 0, 0, 101},
  };
  // Team 8 in the other slot: equal keys come in roster-slot order.
  const std::vector<PreviewPlayer> others = {{"Nil", 8, {3}, 10, 0, 0}, {"Zero", 8, {1}, 10, 0, 0},
                                             {"One", 8, {2}, 10, 1, 0}};
  auto put = [](int side, const std::vector<PreviewPlayer>& list) {
    for (int k = 1; k <= 50; ++k) teams::SlotPlayer(side, k) = league::PlayerRecord{};
    int n = 0;
    for (const PreviewPlayer& pp : list) {
      league::PlayerRecord& r = teams::SlotPlayer(side, ++n);
      r.PlayerNumber = static_cast<league::Integer>(n);
      r.TeamCode = static_cast<league::Integer>(pp.team);
      r.FirstName = pp.first;
      r.LastName = "Lee";
      for (int f : pp.flags) r.PositionFlags[f] = 1;
      league::StatLine& s = r.SeasonStats[1];
      s.GamesPlayed = static_cast<league::Byte>(pp.games);
      s.Goals = static_cast<league::Byte>(pp.goals);
      s.Assists = static_cast<league::Integer>(pp.assists);
      s.PlusMinus = static_cast<league::Integer>(pp.plusMinus);
      s.PenaltyMinutes = static_cast<league::Integer>(pp.pim);
      r.GoalieRating = static_cast<league::Byte>(pp.goalieRating);
    }
  };
  put(1, players);
  put(2, others);
  const std::vector<std::string> lines = RosterPreview(1, 7);
  const std::vector<std::string> expected = {
      "",
      "",
      std::string(27, ' ') + "GP   G   A  Pts   +/-   PIM",
      " Fa Lee LW                 80  30  40   70   +12    20",
      " Fb Lee C                  70   5   4    9     0     0",
      " Fc Lee RW                 70   4   4    8     0     0",
      " Fd Lee LW LD              70   3   4    7    -3     0",
      " Fe Lee C                  70   3   3    6     0     0",
      " Da Lee D                  80   4  20   24     0     0",
      " Db Lee D                  80   2  10   12     0     0",
      " Dc Lee D                  80   1   5    6     0     0",
      "               Goalie: Gb Lee 10+",
  };
  EXPECT_EQ(lines, expected);
  // Fewer than five forwards with points: those without are listed too.
  const std::vector<std::string> few = RosterPreview(2, 8);
  ASSERT_EQ(few.size(), 6u);
  EXPECT_EQ(few[3].substr(0, 8), " One Lee");
  EXPECT_EQ(few[4].substr(0, 8), " Nil Lee");
  EXPECT_EQ(few[5].substr(0, 9), " Zero Lee");
}

}  // namespace
