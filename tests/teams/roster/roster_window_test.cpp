// The roster window over the demo league, headless: opened through its one
// entry point, every tab drawn and sorted by a heading.
#include "teams/roster/roster_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "league/game_plan.h"
#include "league/labels.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/stock_pictures.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/team_outside_game.h"
#include "support/test_host.h"
#include "teams/lines/ice_time.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"

namespace {

using teams::QVROSTER;

class RosterWindowTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    league::Settings().ProgramSetup.RosterTabOption = 0;
    league::Settings().ProgramSetup.RosterDisplayOption = 1;
  }
  void TearDown() override {
    teams::ResetRosterWindow();
    ProgramTest::TearDown();
  }
  // Opens team 1 and runs the script while the window is shown.
  void Open(const std::function<void(QVROSTER&)>& script) {
    host.modalScripts["QVROSTER"] = [&, script](ui::Form& form) {
      auto& w = static_cast<QVROSTER&>(form);
      script(w);
      ui::Dispatch([&] { w.OKCommand.UserClick(); });
    };
    teams::OpenRoster(1, 1, teams::RosterOpener::Console);
  }
  // Rows by the numeric value of a column, as the grid shows them.
  static std::vector<double> Column(const ui::Grid& g, int col) {
    std::vector<double> v;
    for (int r = 1; r < g.Rows(); ++r) v.push_back(teams::LeadingNumber(g.TextMatrix(r, col)));
    return v;
  }
  testing_support::TestHost host;
};

TEST_F(RosterWindowTest, EveryTabListsTheTeamAndSortsByAHeading) {
  bool shown = false;
  Open([&](QVROSTER& w) {
    shown = true;
    EXPECT_EQ(w.Caption(), league::RTrim(league::Teams().LeagueTeams[1].City.str()) + " Roster");
    EXPECT_GT(w.TeamList.ListCount(), 1);
    for (int tab = teams::SkatersTab; tab <= teams::MetricsTab; ++tab) {
      ui::Dispatch([&] { w.SSTab1.UserSelectTab(tab); });
      SCOPED_TRACE(w.SSTab1.TabCaption(tab));
      ASSERT_GT(w.RosterGrid.Rows(), 1);
      EXPECT_EQ(w.FormModeA, w.RosterGrid.Rows() - 1);
      EXPECT_EQ(w.RosterGridHeader.Cols(), w.RosterGrid.Cols());
      // The display list follows the rows: column 0 holds each row's slot.
      for (int r = 1; r < w.RosterGrid.Rows(); ++r)
        EXPECT_EQ(std::to_string(w.RosterSlotTable[static_cast<std::size_t>(r)]), w.RosterGrid.TextMatrix(r, 0));
      // The first click on the games column sorts it highest first; the next reverses.
      const int col = 4;
      ui::Dispatch([&] { w.RosterGridHeader.UserClickCell(0, col); });
      std::vector<double> v = Column(w.RosterGrid, col);
      EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
      ui::Dispatch([&] { w.RosterGridHeader.UserClickCell(0, col); });
      v = Column(w.RosterGrid, col);
      EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
      EXPECT_EQ(league::Settings().ProgramSetup.SetupBoxOptions[tab], col);
      // The name column always ends alphabetical.
      ui::Dispatch([&] { w.RosterGridHeader.UserClickCell(0, 3); });
      for (int r = 2; r < w.RosterGrid.Rows(); ++r)
        EXPECT_LE(league::UpperCase(w.RosterGrid.TextMatrix(r - 1, 3)),
                  league::UpperCase(w.RosterGrid.TextMatrix(r, 3)));
    }
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::HistoryTab); });
    EXPECT_FALSE(w.RosterGrid.Visible());
    EXPECT_TRUE(w.Grid.Visible());
    EXPECT_EQ(w.Grid.Cols(), 24);
  });
  EXPECT_TRUE(shown);
}

TEST_F(RosterWindowTest, SkaterTabsShowTheEstimatedIceTimeOfTheLinesAsSet) {
  Open([&](QVROSTER& w) {
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::ForwardsTab); });
    const int last = w.RosterGrid.Cols() - 1;
    ASSERT_EQ(w.RosterGrid.TextMatrix(0, last), "Est TOI");
    int estimated = 0;
    for (int r = 1; r < w.RosterGrid.Rows(); ++r) {
      const int slot = w.RosterSlotTable[static_cast<std::size_t>(r)];
      const int minutes = teams::LineUsage().EstimatedToi(1, slot);
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, last),
                teams::EstimatedToiCell(minutes, false, teams::Slots().Scratched(1, slot) == 1));
      if (minutes > 5) ++estimated;
    }
    // The loaded lines give a forward line's players their share of a game.
    EXPECT_GE(estimated, 9);
    // The remembered sort column is checked against every tab's grid.
    league::Settings().ProgramSetup.SetupBoxOptions[teams::MetricsTab] = 19;
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::MetricsTab); });
    EXPECT_EQ(league::Settings().ProgramSetup.SetupBoxOptions[teams::MetricsTab], 0);
  });
}

TEST_F(RosterWindowTest, AnInternetClientSeesNoEstimatesForTheOtherSide) {
  Open([&](QVROSTER& w) {
    league::ProgramState& p = league::Program();
    struct Case {
      int remote;
      bool hidden;
    };
    for (const Case c : {Case{2, true}, Case{1, false}}) {
      p.InternetClient = "Y";
      p.RemoteSlot = c.remote;
      w.DisplayRoster();
      const int last = w.RosterGrid.Cols() - 1;
      ASSERT_EQ(w.RosterGrid.TextMatrix(0, last), "Est TOI");
      ASSERT_GT(w.RosterGrid.Rows(), 1);
      for (int r = 1; r < w.RosterGrid.Rows(); ++r)
        EXPECT_EQ(w.RosterGrid.TextMatrix(r, last) == "****", c.hidden) << c.remote << " row " << r;
    }
    p.InternetClient = "N";
  });
}

TEST_F(RosterWindowTest, APickSurvivesRedrawsUntilTheSelectionIsDropped) {
  Open([&](QVROSTER& w) {
    ui::Dispatch([&] { w.RosterGrid.UserClickCell(2, 3); });
    const int picked = w.PickedPlayer;
    EXPECT_EQ(picked, w.RosterSlotTable[2]);
    EXPECT_EQ(league::Program().SelectedPlayer, picked);
    w.DisplayRoster();
    w.DisplayRoster();
    EXPECT_EQ(w.PickedPlayer, picked);
    ui::Dispatch([&] { w.RosterGridHeader.UserClickCell(0, 4); });
    EXPECT_EQ(w.PickedPlayer, 0);
  });
}

TEST_F(RosterWindowTest, SwitchingTeamsSavesAndShowsTheChosenTeam) {
  Open([&](QVROSTER& w) {
    const int index = w.TeamList.ListIndex() == 0 ? 1 : 0;
    const int chosen = w.RosterListTeams[static_cast<std::size_t>(index + 1)];
    ui::Dispatch([&] { w.TeamList.UserSelect(index); });
    EXPECT_EQ(league::Program().CurrentTeam, chosen);
    EXPECT_EQ(w.Caption(), league::RTrim(league::Teams().LeagueTeams[chosen].City.str()) + " Roster");
    for (int r = 1; r < w.RosterGrid.Rows(); ++r)
      EXPECT_EQ(teams::Slots().GamePlayers(1, w.RosterSlotTable[static_cast<std::size_t>(r)]).TeamCode, chosen);
  });
}

TEST_F(RosterWindowTest, TheTeamListAndTheStatisticsChoiceFollowTheLeagueAtActivation) {
  auto& teams = league::Teams().LeagueTeams;
  // A team in use without a city and a team out of use with one are not listed;
  // two teams of one city are both listed.
  teams[5].City = "   ";
  teams[6].InUse = 0;
  teams[6].City = "Aardvark Bay";
  for (int t : {7, 8}) {
    teams[t].InUse = 1;
    teams[t].City = "Twin City";
  }
  struct Case {
    int stored;
    int hideReal;
    int checked;
    bool enabled;
  };
  const Case cases[] = {{0, 0, 0, true}, {1, 0, 0, true}, {2, 0, 1, true}, {3, 0, 0, true}, {1, 1, 1, false}};
  for (const Case& c : cases) {
    league::Settings().ProgramSetup.RosterViewOption = static_cast<league::Byte>(c.stored);
    league::Rules().HideRealStats = static_cast<league::Byte>(c.hideReal);
    league::Rules().LeagueState = static_cast<league::Byte>(c.hideReal);
    Open([&](QVROSTER& w) {
      SCOPED_TRACE(c.stored);
      EXPECT_EQ(w.ZCheck.Value(), c.checked);
      EXPECT_EQ(w.ZCheck.Enabled(), c.enabled);
      EXPECT_EQ(w.PlayoffModuleLabel.Visible(), c.hideReal != 0);
      int twins = 0;
      for (int i = 0; i < w.TeamList.ListCount(); ++i) {
        const int team = w.RosterListTeams[static_cast<std::size_t>(i + 1)];
        EXPECT_NE(team, 5);
        EXPECT_NE(team, 6);
        EXPECT_NE(w.TeamList.List(i), "Aardvark Bay");
        if (w.TeamList.List(i) == "Twin City") {
          EXPECT_TRUE(team == 7 || team == 8);
          ++twins;
        }
        if (i > 0) {
          EXPECT_LE(w.TeamList.List(i - 1), w.TeamList.List(i));
        }
      }
      EXPECT_EQ(twins, 2);
    });
    EXPECT_EQ(league::Settings().ProgramSetup.RosterViewOption, c.checked + 1);
  }
}

TEST_F(RosterWindowTest, ThePhotoStripHoldsWhatItsWidthAllowsUpToTwenty) {
  Open([&](QVROSTER& w) {
    w.PlayerImageLabel[1].Move(60, w.PlayerImageLabel[1].Top(), 900, w.PlayerImageLabel[1].Height());
    struct Case {
      double boxWidth;
      int capacity;
    };
    // Whole part of width / (900 + 1.5 x 60) + 0.5, at most 20.
    const Case cases[] = {{9000, 9}, {19800, 20}, {20790, 20}, {19305, 20}, {19304, 19}};
    for (const Case& c : cases) {
      w.PlayerPhotoBox.SetWidth(c.boxWidth);
      w.DisplayRoster();
      EXPECT_EQ(w.PhotoBarCapacity, c.capacity) << c.boxWidth;
    }
    // The capacity is compared after a placement: 0 still shows the first row's photo.
    league::Settings().ProgramSetup.RosterOptionA = 1;
    league::Settings().ProgramSetup.RosterOptionB = 0;
    w.DisplayRoster();  // the check follows the setting
    w.PlayerPhotoBox.SetWidth(0);
    w.DisplayRoster();
    EXPECT_EQ(w.PhotoBarCapacity, 0);
    ASSERT_GT(w.RosterGrid.Rows(), 1);
    EXPECT_EQ(w.PhotoBarCount, 1);
    EXPECT_EQ(w.PhotoBarSlots[1], w.RosterSlotTable[1]);
    EXPECT_TRUE(w.PlayerImageLabel[1].Visible());
  });
}

// The photo bar: hidden with photos off and on the tabs from "Usage" on;
// one photo and caption a row for the first rows of the grid, as many as
// the bar has places; the places past the rows stay hidden.
TEST_F(RosterWindowTest, ThePhotoBarFollowsTheOptionTheTabAndTheRows) {
  Open([&](QVROSTER& w) {
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    setup.RosterOptionA = 1;
    setup.RosterOptionB = 0;
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::DefensemenTab); });
    ASSERT_TRUE(w.PlayerPhotoBox.Visible());
    const int rows = w.RosterGrid.Rows() - 1;
    ASSERT_GE(rows, 3);
    ASSERT_LT(rows, 20);
    struct Case {
      int capacity, photos;
    };
    for (const Case c : {Case{20, rows}, Case{rows + 1, rows}, Case{rows, rows}, Case{rows - 1, rows - 1}, Case{2, 2}}) {
      w.PhotoBarCapacity = c.capacity;
      for (int k = 1; k <= 20; ++k) w.PlayerImage[k].SetVisible(true);
      w.DisplayRosterPhotoBar();
      EXPECT_EQ(w.PhotoBarCount, c.photos) << c.capacity;
      for (int k = 1; k <= c.photos; ++k) {
        EXPECT_EQ(w.PhotoBarSlots[static_cast<std::size_t>(k)], w.RosterSlotTable[static_cast<std::size_t>(k)]);
        EXPECT_TRUE(w.PlayerImage[k].Visible()) << k;
        EXPECT_TRUE(w.PlayerImageLabel[k].Visible()) << k;
      }
      for (int k = c.photos + 1; k <= c.capacity && k <= 20; ++k) EXPECT_FALSE(w.PlayerImage[k].Visible()) << k;
    }
    const league::PlayerRecord& first = teams::Slots().GamePlayers(1, w.RosterSlotTable[1]);
    EXPECT_EQ(w.PlayerImageLabel[1].Caption(), league::Trim(first.LastName.str()) + "\r" + w.RosterGrid.TextMatrix(1, 2));
    // Photos switched off: hidden whatever the grid holds.
    setup.RosterOptionA = 0;
    w.DisplayRosterPhotoBar();
    EXPECT_FALSE(w.PlayerPhotoBox.Visible());
    setup.RosterOptionA = 1;
    // "Status" (tab 4) is filled; "Usage", "Metrics" and "History" hide the bar.
    for (const int tab : {teams::StatusTab, teams::UsageTab, teams::MetricsTab, teams::HistoryTab}) {
      ui::Dispatch([&] { w.SSTab1.UserSelectTab(tab); });
      setup.RosterOptionA = 1;
      w.PlayerPhotoBox.SetVisible(tab != teams::StatusTab);
      w.DisplayRosterPhotoBar();
      EXPECT_EQ(w.PlayerPhotoBox.Visible(), tab == teams::StatusTab) << tab;
    }
  });
}

TEST_F(RosterWindowTest, TeamPicturesNeedTheirEndingLengthAndSize) {
  const std::filesystem::path media = leagueDir / "media";
  std::filesystem::create_directories(media);
  auto file = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(media / name, std::ios::binary) << testing_support::PictureBytes(bytes);
  };
  league::ProgramState& prog = league::Program();
  prog.LogoFolder = prog.UniformFolder = prog.PhotoFolder = prog.ArenaFolder = media.string() + "/";
  Open([&](QVROSTER& w) {
    league::TeamRecord& t = league::Teams().LeagueTeams[prog.CurrentTeam];
    struct Logo {
      const char* name;
      std::size_t bytes;
      bool shown;
    };
    // More than 10 bytes; ".WMF" is no logo ending; "JPEG" in any case is.
    const Logo logos[] = {{"lg10.bmp", 10, false}, {"lg11.bmp", 11, true}, {"lg.wmf", 40, false}, {"L.JpEg", 40, true}};
    for (const Logo& c : logos) {
      file(c.name, c.bytes);
      t.LogoFile = c.name;
      w.DisplayLogo();
      EXPECT_EQ(w.TeamImage[0].Visible(), c.shown) << c.name;
      EXPECT_EQ(w.TeamImage[1].Visible(), c.shown) << c.name;
    }
    struct Other {
      const char* name;
      std::size_t bytes;
      bool shown;
    };
    // At least 50 bytes and six characters; ".WMF" and ".JPEG" are accepted.
    const Other others[] = {{"ab.gif", 50, true},  {"cd.gif", 49, false},  {"a.gif", 80, false},
                            {"pic.WMF", 80, true}, {"pic.jPeG", 80, true}, {"pic.png", 80, false}};
    for (const Other& c : others) {
      file(c.name, c.bytes);
      t.UniformFiles[1] = c.name;
      t.UniformFiles[2] = "";
      t.CoachPhotoFile = c.name;
      t.ArenaPictureFile = c.name;
      w.DisplayUniformImage();
      w.DisplayCoachImage();
      w.DisplayArenaImage();
      EXPECT_EQ(w.UniformImage[1].Visible(), c.shown) << c.name;
      EXPECT_FALSE(w.UniformImage[2].Visible()) << c.name;
      EXPECT_EQ(w.CoachImage.Visible(), c.shown) << c.name;
      EXPECT_EQ(w.ArenaImage.Visible(), c.shown) << c.name;
    }
    // The road uniform stands at the tab control's left edge (120 twips), the
    // home uniform 100 twips right of a shown road uniform, in its place otherwise.
    t.UniformFiles[2] = "ab.gif";
    t.UniformFiles[1] = "ab.gif";
    w.DisplayUniformImage();
    ASSERT_TRUE(w.UniformImage[2].Visible());
    EXPECT_EQ(w.SSTab1.Left(), 120);
    EXPECT_EQ(w.UniformImage[1].Left(), 120);
    EXPECT_EQ(w.UniformImage[2].Left(), 120 + w.UniformImage[1].Width() + 100);
    EXPECT_NEAR(w.UniformImage[1].Width(), w.UniformImage[1].Height() * 0.666, 1);
    t.UniformFiles[1] = "";
    w.DisplayUniformImage();
    EXPECT_TRUE(w.UniformImage[2].Visible());
    EXPECT_EQ(w.UniformImage[2].Left(), 120);
    // A blank coach name hides the label; a name shows it between blanks.
    t.CoachName = "";
    t.CoachPhotoFile = "";
    w.DisplayCoachImage();
    EXPECT_FALSE(w.CoachLabel.Visible());
    EXPECT_FALSE(w.CoachImage.Visible());
    t.CoachName = "  Tavo Wrenlee ";
    w.DisplayCoachImage();
    EXPECT_TRUE(w.CoachLabel.Visible());
    EXPECT_EQ(w.CoachLabel.Caption(), " Tavo Wrenlee ");

    // Player photos: longer than 50 bytes, four-character endings, else the
    // generic picture; a photo over 50 bytes that does not load leaves its
    // place empty. The first photo of a fill reads the rules again, which
    // give the photo folder; a later one keeps the folder it finds.
    const int slot = w.RosterSlotTable[1];
    league::PlayerRecord& pl = teams::Slots().GamePlayers(1, slot);
    pl.PositionFlags[4] = 0;
    pl.PositionFlags[5] = 0;
    ASSERT_TRUE(league::LoadRules());
    const std::string photos = prog.PhotoFolder;
    ASSERT_NE(photos, media.string() + "/");
    std::filesystem::create_directories(league::ToPath(photos));
    for (int e : {1, 4, 5}) {
      const auto stock = league::ResolveName(league::ToPath(prog.ProgramFolder), league::GenericPictureName(e));
      std::filesystem::create_directories(stock.parent_path());
      std::ofstream(stock, std::ios::binary) << testing_support::PictureBytes(100);
    }
    const std::string generic = league::GenericPicture(1);
    ASSERT_FALSE(generic.empty());
    host.unreadablePictures.push_back(league::ResolveName(league::ToPath(photos), "bad51.jpg").string());
    host.unreadablePictures.push_back(league::ResolveName(league::ToPath(photos), "bad50.jpg").string());
    struct Photo {
      const char* name;
      std::size_t bytes;
      const char* shows;  // "photo", "generic" or "" (an empty place)
    };
    const Photo cases[] = {{"ph50.jpg", 50, "generic"}, {"ph51.jpg", 51, "photo"},  {"ph.JPEG", 80, "photo"},
                           {"ph.wmf", 80, "generic"},   {"bad51.jpg", 51, ""},     {"bad50.jpg", 50, "generic"}};
    for (const Photo& c : cases) {
      std::ofstream(league::ResolveName(league::ToPath(photos), c.name), std::ios::binary) << testing_support::PictureBytes(c.bytes);
      pl.PhotoFile = c.name;
      w.PlayerImage[1].SetPicture(generic);  // what an earlier fill left
      prog.PhotoFolder = media.string() + "/";
      w.PhotoBarCount = 1;
      w.PhotoBarSlots[1] = slot;
      w.DisplayIndividualRosterPhoto();
      EXPECT_EQ(prog.PhotoFolder, photos) << c.name;
      const std::string shown = w.PlayerImage[1].Picture();
      const std::string expected = std::string(c.shows) == "photo" ? league::ResolveName(league::ToPath(photos), c.name).string()
                                   : std::string(c.shows) == "generic" ? generic
                                                                       : "";
      EXPECT_EQ(shown, expected) << c.name;
      EXPECT_TRUE(w.PlayerImage[1].Visible()) << c.name;
    }
    // No usable photo: the goalie's picture for a goalie, a defenceman too;
    // the defenceman's for a defenceman; the skater's otherwise.
    ASSERT_NE(league::GenericPicture(4), league::GenericPicture(5));
    pl.PhotoFile = "";
    struct Flags {
      int defence, goalie, element;
    };
    for (const Flags f : {Flags{1, 1, 5}, Flags{1, 0, 4}, Flags{0, 1, 5}, Flags{0, 0, 1}}) {
      pl.PositionFlags[4] = static_cast<league::Byte>(f.defence);
      pl.PositionFlags[5] = static_cast<league::Byte>(f.goalie);
      w.PhotoBarCount = 1;
      w.PhotoBarSlots[1] = slot;
      w.DisplayIndividualRosterPhoto();
      EXPECT_EQ(w.PlayerImage[1].Picture(), league::GenericPicture(f.element)) << f.defence << f.goalie;
    }
    pl.PositionFlags[4] = 0;
    pl.PositionFlags[5] = 0;
    // The second photo of a fill: no reading of the rules.
    file("ph51.jpg", 51);
    pl.PhotoFile = "ph51.jpg";
    prog.PhotoFolder = media.string() + "/";
    w.PhotoBarCount = 2;
    w.PhotoBarSlots[2] = slot;
    w.DisplayIndividualRosterPhoto();
    EXPECT_EQ(prog.PhotoFolder, media.string() + "/");
    EXPECT_EQ(std::filesystem::path(w.PlayerImage[2].Picture()).parent_path(), media);
    // The goalie picture takes the same rule, in the folder it finds.
    prog.PhotoFolder = photos;
    w.PickedPlayer = slot;
    pl.PhotoFile = "bad51.jpg";
    w.GoalieImage.SetPicture(generic);
    w.DisplayRosterGoalieImage();
    EXPECT_EQ(w.GoalieImage.Picture(), "");
    EXPECT_TRUE(w.GoalieImage.Visible());
    pl.PhotoFile = "ph50.jpg";
    w.DisplayRosterGoalieImage();
    EXPECT_EQ(w.GoalieImage.Picture(), league::GenericPicture(5));
    EXPECT_DOUBLE_EQ(w.GoalieImage.Height(), w.GoalieImage.Width() * 1.5);
  });
}

TEST_F(RosterWindowTest, UsageCountsShowBesideEachOtherAndGoalieRowsStayInTheTable) {
  Open([&](QVROSTER& w) {
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::UsageTab); });
    const int slot = w.RosterSlotTable[1];
    league::PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
    struct Case {
      int real, replay;
      const char *gp, *realCell;
    };
    // GP needs real games; the real count needs replay games.
    const Case cases[] = {{0, 5, "", "0"}, {7, 0, "0", ""}, {7, 5, "5", "7"}, {0, 0, "", ""}};
    for (const Case& c : cases) {
      p.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(c.real);
      p.SeasonStats[2].GamesPlayed = static_cast<league::Byte>(c.replay);
      w.DisplayRoster();
      int seen = 0;
      for (int r = 1; r < w.RosterGrid.Rows(); ++r) {
        if (w.RosterSlotTable[static_cast<std::size_t>(r)] != slot) continue;
        ++seen;
        EXPECT_EQ(w.RosterGrid.TextMatrix(r, 4), c.gp) << c.real << " " << c.replay;
        EXPECT_EQ(w.RosterGrid.TextMatrix(r, 5), c.realCell) << c.real << " " << c.replay;
      }
      EXPECT_EQ(seen, 1);
    }
    // A schedule date outside the 12 by 31 starter table gets no row.
    league::ScheduleState& sked = league::ScheduleTables();
    int games = 0, first = 0;
    for (int g = 1; g <= sked.ScheduleCount; ++g)
      if (sked.Schedule[g].Team[1] == 1 || sked.Schedule[g].Team[2] == 1) {
        ++games;
        if (first == 0) first = g;
      }
    ASSERT_GT(first, 0);
    sked.Schedule[first].Day = 40;
    w.DisplayDailyGoalieGrid();
    EXPECT_EQ(w.GoalieDailyGrid.Rows(), games);
    EXPECT_EQ(static_cast<int>(w.GoalieGridRowMonths.size()), games);
  });
}

// The row of a roster slot, 0 when the grid does not list it.
int RowOf(const QVROSTER& w, int slot) {
  for (int r = 1; r < w.RosterGrid.Rows(); ++r)
    if (w.RosterSlotTable[static_cast<std::size_t>(r)] == slot) return r;
  return 0;
}

TEST_F(RosterWindowTest, GoalieLinesAndStatusCellsFollowTheirRules) {
  Open([&](QVROSTER& w) {
    league::RulesRecord& rules = league::Rules();
    teams::TeamSlotState& s = teams::Slots();
    // The date of the next game: three letters of the month, the day, a blank.
    league::Program().TodayMonth = 2;
    league::Program().TodayDay = 12;
    w.DisplayRoster();
    EXPECT_EQ(w.DateLabel.Caption(), " Next Game Oct 12 ");
    EXPECT_EQ(w.DateLabel.ToolTipText(), " Next Game ");
    // The options panel's check boxes as captioned.
    EXPECT_EQ(w.DisplayAllPlayersCheck.Caption(), "All Players");
    EXPECT_EQ(w.DisplayAllPlayersCheck.ToolTipText(), " Display active, inactive and injured players. ");
    EXPECT_EQ(w.ZCheck.Caption(), "Replay Stats");
    EXPECT_EQ(w.PhotosCheck.Caption(), "Photos");
    EXPECT_EQ(w.LineUsageCheck.Caption(), "Line Usage");
    // Goalies: the overtime-loss swap applies to the real set only.
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::GoaliesTab); });
    ASSERT_GT(w.RosterGrid.Rows(), 1);
    const int goalie = w.RosterSlotTable[1];
    league::PlayerRecord& g = s.GamePlayers(1, goalie);
    g.PositionFlags[5] = 1;
    g.ConsecutiveGoalieGames[2] = 4;
    g.MaxConsecutiveGoalieGames = 6;
    g.DurabilityRating = 8;
    g.GoalieRating = 100;
    for (int set : {1, 2}) {
      g.SeasonStats[set].Ties = 3;
      g.SeasonStats[set].OvertimeLosses = 0;
    }
    rules.OvertimeLossRule = 1;
    struct GoalieCase {
      int view, durability;
      const char *ties, *losses, *dur;
    };
    const GoalieCase goalieCases[] = {{1, 5, "0", "3", "5(8)"}, {2, 0, "3", "0", "8"}};
    for (const GoalieCase& c : goalieCases) {
      league::Settings().ProgramSetup.RosterViewOption = static_cast<league::Byte>(c.view);
      rules.UniversalDurability = static_cast<league::Byte>(c.durability);
      w.DisplayRoster();
      const int r = RowOf(w, goalie);
      ASSERT_GT(r, 0);
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, 5), "10.0");
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, 10), c.ties) << c.view;
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, 11), c.losses) << c.view;
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, 15), c.dur) << c.view;
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, 16), "4(6)");
    }
    g.GoalieRating = 101;
    w.DisplayRoster();
    EXPECT_EQ(w.RosterGrid.TextMatrix(RowOf(w, goalie), 5), "10+");
    league::Settings().ProgramSetup.RosterViewOption = 1;
    rules.UniversalDurability = 0;

    // Lines: forward entries first, each followed by a blank.
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::SkatersTab); });
    ui::Dispatch([&] { w.DisplayOption[4].UserClick(); });
    ASSERT_EQ(w.RosterView, 5);
    const int skater = w.RosterSlotTable[1];
    for (int n = 1; n <= 30; ++n) {
      s.LineMembers(skater, 1, n) = 0;
      s.LineMembersB(skater, 1, n) = 0;
    }
    s.LineMembersB(skater, 1, 1) = 1;
    s.LineMembersB(skater, 1, 8) = 1;
    w.DisplayRoster();
    EXPECT_EQ(w.RosterGrid.TextMatrix(RowOf(w, skater), 7), "D1 PP2 ");
    s.LineMembers(skater, 1, 2) = 1;
    s.LineMembers(skater, 1, 12) = 1;
    s.LineMembers(skater, 1, 5) = 1;  // not listed
    w.DisplayRoster();
    EXPECT_EQ(w.RosterGrid.TextMatrix(RowOf(w, skater), 7), "L2 PK2 D1 PP2 ");
    // Minutes a game of each set; without real games the real figure is 0.0.
    for (int set : {1, 2}) s.GamePlayers(1, skater).SeasonStats[set].TimeOnIce = 36000;
    s.GamePlayers(1, skater).SeasonStats[1].GamesPlayed = 0;
    s.GamePlayers(1, skater).SeasonStats[2].GamesPlayed = 30;
    w.DisplayRoster();
    EXPECT_EQ(w.RosterGrid.TextMatrix(RowOf(w, skater), 8), "0.0");
    EXPECT_EQ(w.RosterGrid.TextMatrix(RowOf(w, skater), 9), "20.0");

    // Status: injury text, age, uniform and the value in whole currency units.
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::StatusTab); });
    const int player = w.RosterSlotTable[1];
    league::PlayerRecord& p = s.GamePlayers(1, player);
    league::Labels().InjuryNames[7] = "knee";
    p.InjuryName = 7;
    p.InjuryReturnMonth = 2;
    p.InjuryReturnDay = 12;
    p.Age = 0;
    p.UniformNumber = "07";
    rules.SalaryDisplay = 1;
    p.Salary = 1250;
    w.DisplayRoster();
    int r = RowOf(w, player);
    ASSERT_GT(r, 0);
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 4), "");
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 5), "7");
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 8), "Oct 12-knee");
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 9), "1,250,000");
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 10), "1250000");
    // An injury type past the names' table has no name to show.
    p.InjuryName = 230;
    w.DisplayRoster();
    EXPECT_EQ(w.RosterGrid.TextMatrix(RowOf(w, player), 8), "Oct 12-");
    p.InjuryName = 7;
    // The plain digits are kept out of sight.
    EXPECT_EQ(w.RosterGrid.ColWidth(10), 0);
    EXPECT_GT(w.RosterGrid.ColWidth(9), 0);
    p.InjuryReturnMonth = 0;
    p.InjuryReturnDay = 0;
    p.UniformNumber = "  ";
    w.DisplayRoster();
    r = RowOf(w, player);
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 8), "No");
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 5), "");

    // A city field that starts with a number is the label alone.
    league::TeamRecord& t = league::Teams().LeagueTeams[league::Program().CurrentTeam];
    t.SeasonYear = 2008;
    t.City = "Harbour";
    t.Nickname = "Gulls";
    w.DisplayRoster();
    EXPECT_EQ(w.TeamLabel.Caption(), " 2008-09 Harbour Gulls  ");
    t.City = "1972 Harbour";
    w.DisplayRoster();
    EXPECT_EQ(w.TeamLabel.Caption(), "1972 HarbourGulls  ");
    t.City = "00 Harbour";
    w.DisplayRoster();
    EXPECT_EQ(w.TeamLabel.Caption(), "00 HarbourGulls  ");
    // A city that only begins like a word for a number does not read as one.
    t.City = "Infield";
    t.SeasonYear = 2099;
    w.DisplayRoster();
    EXPECT_EQ(w.TeamLabel.Caption(), " 2099-00 Infield Gulls  ");
    // City and nickname alike: no nickname after the city.
    t.Nickname = "Infield";
    w.DisplayRoster();
    EXPECT_EQ(w.TeamLabel.Caption(), " 2099-00 Infield ");
    // During a game the label is the date alone, for today's game.
    league::Program().GameInProgress = "Y";
    w.DisplayRoster();
    EXPECT_EQ(w.DateLabel.Caption(), "Oct 12 ");
    EXPECT_EQ(w.DateLabel.ToolTipText(), " Today's Game ");
    league::Program().GameInProgress = "N";
  });
}

TEST_F(RosterWindowTest, HistoryShowsTheTeamsEncyclopediaSeasonsByYear) {
  league::SetupRecord& stored = league::Settings().ProgramSetup;
  stored.EncyclopediaNames[1] = "Testopedia";
  stored.CurrentEncyclopedia = 1;
  league::SaveSetupRecord();
  // No encyclopedia yet: the header alone, and the file is made empty.
  std::filesystem::path file;
  Open([&](QVROSTER& w) {
    const league::SetupRecord& setup = league::Settings().ProgramSetup;
    file = dataRoot / (league::Trim(setup.EncyclopediaNames[setup.CurrentEncyclopedia].str()) + "-Team");
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::HistoryTab); });
    EXPECT_EQ(w.Grid.Rows(), 1);
  });
  ASSERT_EQ(file.filename(), "Testopedia-Team");
  ASSERT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_EQ(std::filesystem::file_size(file), 0u);

  const league::TeamRecord& own = league::Teams().LeagueTeams[1];
  std::vector<league::Byte> bytes;
  auto add = [&](int year, const std::string& abbrev, int wins, int fights) {
    league::TeamRecord t;
    t.City = "Old " + std::to_string(year);
    t.Abbrev = abbrev;
    t.SeasonYear = static_cast<league::Integer>(year);
    t.Wins = static_cast<league::Integer>(wins);
    t.Losses = static_cast<league::Integer>(wins == 0 ? 0 : 20);
    t.Fights[2] = static_cast<league::Integer>(fights);
    t.PowerPlayGoalsTotal[2] = 5;
    t.PowerPlayChancesTotal[2] = 3;
    const std::vector<league::Byte> image = league::Pack(t);
    bytes.insert(bytes.end(), image.begin(), image.end());
    bytes.resize(bytes.size() + (league::TeamRecordLength - image.size()));
  };
  add(2020, own.Abbrev.str(), 40, 250);
  add(2019, "ZZZ", 30, 0);
  add(2018, own.Abbrev.str(), 80, 250);
  add(2017, own.Abbrev.str(), 0, 0);  // no games: left out
  // A season under an alternative abbreviation, in another case and with
  // blanks around it, and a second season of 2018.
  add(2018, " qX", 10, 0);
  // Blanks inside count for nothing either: "q X" is "QX".
  add(2021, "q X", 5, 0);
  testing_support::WriteFileBytes(file, bytes);
  // The 2020 season's own goals and shots: 150 goals on 0 shots.
  league::TeamRecord goals;
  league::Unpack(goals, bytes.data(), league::TeamRecordLength);
  goals.TeamTotals[2].Goals = 150;
  const std::vector<league::Byte> image = league::Pack(goals);
  std::copy(image.begin(), image.end(), bytes.begin());
  testing_support::WriteFileBytes(file, bytes);
  Open([&](QVROSTER& w) {
    league::Teams().LeagueTeams[1].AkaAbbrevs[2] = "Qx ";
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::HistoryTab); });
    w.DisplayHistory();
    ASSERT_EQ(w.Grid.Rows(), 5);
    EXPECT_EQ(w.Grid.TextMatrix(1, 0), "2018");
    EXPECT_EQ(w.Grid.TextMatrix(2, 0), "2018");
    EXPECT_EQ(w.Grid.TextMatrix(3, 0), "2020");
    EXPECT_EQ(w.Grid.TextMatrix(4, 0), "2021");
    EXPECT_EQ(w.Grid.TextMatrix(4, 2), "25");
    const int own2018 = w.Grid.TextMatrix(1, 2) == "100" ? 1 : 2;
    EXPECT_EQ(w.Grid.TextMatrix(own2018, 2), "100");
    EXPECT_EQ(w.Grid.TextMatrix(3 - own2018, 2), "30");  // the alternative abbreviation's season
    EXPECT_EQ(w.Grid.TextMatrix(own2018, 23), "250");  // 250 fights over 100 games stand
    EXPECT_EQ(w.Grid.TextMatrix(3, 23), "0");          // over 60 games they cannot
    EXPECT_EQ(w.Grid.TextMatrix(own2018, 21), "100.0");
    EXPECT_EQ(w.Grid.TextMatrix(own2018, 16), ".000");
    // 0 shots on goal: 0.0 under " S%"; no faceoffs: 0.0 under "FO%".
    EXPECT_EQ(w.Grid.TextMatrix(3, 14), "0.0");
    EXPECT_EQ(w.Grid.TextMatrix(3, 13), "0.0");
    // Game averages by default; "Totals" changes the switch columns only.
    EXPECT_EQ(w.Grid.TextMatrix(3, 8), "2.50");  // 150 goals over 60 games
    EXPECT_EQ(w.Grid.TextMatrix(3, 10), "0.0");
    ui::Dispatch([&] { w.TeamStatsTypeList.UserSelect(1); });
    ASSERT_EQ(w.Grid.Rows(), 5);
    EXPECT_EQ(w.Grid.TextMatrix(3, 8), "150");
    EXPECT_EQ(w.Grid.TextMatrix(3, 10), "0");
    EXPECT_EQ(w.Grid.TextMatrix(3, 14), "0.0");
    EXPECT_EQ(w.Grid.TextMatrix(3, 2), "60");
  });
}

}  // namespace

// The tab rows are 300 twips of a 6900-high roster tab and of a 3267-high
// depth tab; the line and depth grids start just under them.
TEST_F(RosterWindowTest, TabRowsFollowTheTabHeightsAtActivation) {
  Open([&](QVROSTER& w) {
    auto check = [&](double rosterTab, double depthTab) {
      EXPECT_DOUBLE_EQ(w.SSTab1.TabHeight(), rosterTab);
      for (const ui::Grid* g : {&w.ForwardLinesGrid, &w.DefenseLinesGrid, &w.ExtraAttackerGrid, &w.ShootOutGrid,
                                &w.GoalieDailyGrid})
        EXPECT_DOUBLE_EQ(g->Top(), rosterTab * 1.03) << g->Name();
      EXPECT_DOUBLE_EQ(w.DepthTab.TabHeight(), depthTab);
      for (const ui::Grid* g : {&w.EvenDepthGrid, &w.PowerDepthGrid, &w.PenaltyDepthGrid, &w.GoalieGrid})
        EXPECT_DOUBLE_EQ(g->Top(), depthTab * 1.07) << g->Name();
    };
    check(w.SSTab1.Height() * 300 / 6900, w.DepthTab.Height() * 300 / 3267);
    w.SSTab1.SetHeight(6900);
    w.DepthTab.SetHeight(3267);
    ui::Dispatch([&] { w.Activate(); });
    check(300, 300);
    w.SSTab1.SetHeight(3450);
    w.DepthTab.SetHeight(6534);
    ui::Dispatch([&] { w.Activate(); });
    check(150, 600);
    // A window 500 twips wide keeps its tab rows; 501 applies the rule.
    w.SetHeight(4000);
    w.SetWidth(500);
    w.SSTab1.SetHeight(6900);
    w.DepthTab.SetHeight(3267);
    ui::Dispatch([&] { w.Activate(); });
    check(150, 600);
    w.SetWidth(501);
    w.SSTab1.SetHeight(6900);
    w.DepthTab.SetHeight(3267);
    ui::Dispatch([&] { w.Activate(); });
    check(300, 300);
  });
}

namespace {

// Every column set's headers from column 5 on (Status, Usage and Metrics
// from column 4), exactly as the window's column tables give them.
TEST_F(RosterWindowTest, EveryColumnSetHasItsHeadersAndColumnCount) {
  struct View {
    int tab, option, first;
    std::vector<std::string> headers;
  };
  const View views[] = {
      {teams::SkatersTab, 1, 5, {"   G", " Ast", " Pts", "+/-", "PIM", "PPG", "  S%", "SOG", " TOI", "T/PP", "T/PK",
                                 "PROD", "SHG", "TkA", "GvA", "Hits", "BkS", "Est TOI"}},
      {teams::SkatersTab, 2, 5, {"  Off", " FO", "Pass", "   In", " Out", " Pen", "  Skt", " Def", "  Blk", "   Hit",
                                 "Take", " PK", "Sport", "Dur", " Enf", "Est TOI"}},
      {teams::ForwardsTab, 3, 5, {"  G", " Ast", " Pts", "  +/-", " PIM", "PPG", "  S%", "SOG", " TOI", " PROD",
                                  "  Off", " Def", "  PK", " FO", "P-Shot", "Dur", "Est TOI"}},
      {teams::GoaliesTab, 1, 5, {"Rate", " Sv%", "GAA", "  W", "   L", "  T", " OL", "  SO", "PIM", " Ast", "Dur",
                                 "Consec"}},
      {teams::DefensemenTab, 4, 5, {" Off", " Def", "Current Lines", "   Real TOI", "Replay TOI", "Est TOI"}},
      {teams::StatusTab, 2, 4, {"Age", "Uniform", "Start", "End", "Injury", "        Value", ""}},
      {teams::UsageTab, 1, 4, {"GP", "  Real", "Pace", "Real%", " Pace%", "  TOI", "  Real", "Pace", "Real%",
                               " Pace%"}},
      {teams::MetricsTab, 1, 4, {"  GF", "  GA", "T-Shoot%", " T-Save%", "   PDO", "      Corsi", "Corsi Rel",
                                 "    Fenwick", "Fenwick Rel"}},
  };
  Open([&](QVROSTER& w) {
    for (const View& v : views) {
      SCOPED_TRACE(std::to_string(v.tab) + "/" + std::to_string(v.option));
      ui::Dispatch([&] {
        w.DisplayOption[v.option].SetValue(true);
        w.SSTab1.UserSelectTab(v.tab);
      });
      w.DisplayRoster();
      ASSERT_EQ(w.RosterGrid.Cols(), v.first + static_cast<int>(v.headers.size()));
      for (std::size_t k = 0; k < v.headers.size(); ++k)
        EXPECT_EQ(w.RosterGrid.TextMatrix(0, v.first + static_cast<int>(k)), v.headers[k]) << k;
      EXPECT_EQ(w.RosterGridHeader.TextMatrix(0, 3), "Player");
    }
  });
}

// At the grid's design width of 12680 twips the Stats set keeps the base
// widths of its header words; at half that width each is halved.
TEST_F(RosterWindowTest, StatsColumnsTakeTheirBaseWidthsScaledToTheGrid) {
  // Columns 0 to 22: slot, status, Pos, Player, GP, then G .. BkS and Est TOI.
  const int base[] = {0,   530, 790, 1800, 380, 400, 425, 425, 450, 450, 500, 450,
                      500, 500, 500, 500,  650, 450, 450, 450, 425, 450, 750};
  Open([&](QVROSTER& w) {
    ui::Dispatch([&] {
      w.DisplayOption[1].SetValue(true);
      w.SSTab1.UserSelectTab(teams::SkatersTab);
    });
    for (const double width : {12680.0, 6340.0}) {
      SCOPED_TRACE(width);
      w.RosterGrid.SetWidth(width);
      w.DisplayRoster();
      ASSERT_EQ(w.RosterGrid.Cols(), 23);
      for (int c = 0; c < 23; ++c)
        EXPECT_EQ(w.RosterGrid.ColWidth(c), static_cast<int>(std::nearbyint(base[c] * width / 12680))) << c;
    }
  });
}

// The ratings summary: the team's value, and the ratings weighted by real
// games times the player's weight, from the players who count.
TEST_F(RosterWindowTest, TheTeamRatingsWeighRealGamesOfAvailablePlayers) {
  Open([&](QVROSTER& w) {
    teams::TeamSlotState& s = teams::Slots();
    std::vector<int> skaters, goalies;
    for (int i = 1; i <= 50; ++i) {
      league::PlayerRecord& p = s.GamePlayers(1, i);
      if (p.TeamCode != 1) continue;
      p.SeasonStats[1].GamesPlayed = 0;
      p.SalaryValue = 0;
      s.Scratched(1, i) = 0;
      (p.PositionFlags[5] == 1 ? goalies : skaters).push_back(i);
    }
    ASSERT_GE(skaters.size(), 3u);
    ASSERT_GE(goalies.size(), 1u);
    w.GetTeamRatings();
    EXPECT_EQ(w.TeamRatingsLabel.Caption(), "Off 0.0 Def 0.0 Goalie 0.0");
    EXPECT_EQ(w.TeamSalaryLabel.Caption(), "Team Value: 0");
    // A goalie alone does not count without skaters.
    s.GamePlayers(1, goalies[0]).SeasonStats[1].GamesPlayed = 1;
    s.GamePlayers(1, goalies[0]).GoalieRating = 72;
    teams::Weights().PlayerWeight(goalies[0], 1, 1) = 1;
    w.GetTeamRatings();
    EXPECT_EQ(w.TeamRatingsLabel.Caption(), "Off 0.0 Def 0.0 Goalie 0.0");
    // Two skaters: 1 game x weight 3 at 8.0/6.0, 2 games x weight 1 at 5.5/4.0;
    // a third, not available, with 10 games does not count.
    auto set = [&](int slot, int games, double weight, int off, int def) {
      league::PlayerRecord& p = s.GamePlayers(1, slot);
      p.SeasonStats[1].GamesPlayed = static_cast<league::Byte>(games);
      p.OffenseRating = static_cast<league::Byte>(off);
      p.DefenseRating = static_cast<league::Byte>(def);
      teams::Weights().PlayerWeight(slot, 1, 1) = weight;
    };
    set(skaters[0], 1, 3, 80, 60);
    set(skaters[1], 2, 1, 55, 40);
    set(skaters[2], 10, 1, 20, 20);
    s.Scratched(1, skaters[2]) = 1;
    s.GamePlayers(1, skaters[2]).SalaryValue = 1250;
    w.GetTeamRatings();
    // Off (3 x 8.0 + 2 x 5.5) / 5 = 7.0; Def (3 x 6.0 + 2 x 4.0) / 5 = 5.2.
    EXPECT_EQ(w.TeamRatingsLabel.Caption(), "Off 7.0, Def 5.2, Goalie 7.2");
    EXPECT_EQ(w.TeamSalaryLabel.Caption(), "Team Value: 1,250,000");
    // Without a counting goalie the caption ends after the defence.
    s.GamePlayers(1, goalies[0]).SeasonStats[1].GamesPlayed = 0;
    w.GetTeamRatings();
    EXPECT_EQ(w.TeamRatingsLabel.Caption(), "Off 7.0, Def 5.2");
  });
}

}  // namespace

namespace {

// The Stats set of one player's figures, and the enforcer's mark of the
// Ratings set.
TEST_F(RosterWindowTest, StatsCellsShowTheFiguresOfTheStatisticsSet) {
  Open([&](QVROSTER& w) {
    ui::Dispatch([&] {
      w.DisplayOption[1].SetValue(true);
      w.SSTab1.UserSelectTab(teams::SkatersTab);
    });
    league::Rules().HideRealStats = 0;
    league::Settings().ProgramSetup.RosterViewOption = 1;
    ASSERT_GT(w.RosterGrid.Rows(), 1);
    const int slot = w.RosterSlotTable[1];
    league::PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
    league::StatLine& st = p.SeasonStats[1];
    st = league::StatLine{};
    st.Goals = 2;
    st.Assists = 1;
    st.PlusMinus = -3;
    st.PenaltyMinutes = 14;
    st.PowerPlayGoals = 1;
    st.ShotsOnGoal = 7;
    st.TimeOnIce = 1000;
    st.PowerPlayTimeOnIce = 300;
    st.ShortHandedTimeOnIce = 200;
    st.ShortHandedGoals = 1;
    st.Takeaways = 5;
    st.Giveaways = 6;
    st.Hits = 8;
    st.BlockedShots = 9;
    st.GamesPlayed = 0;
    w.DisplayRoster();
    int r = RowOf(w, slot);
    ASSERT_GT(r, 0);
    const char* const cells[] = {"2", "1", "3", "-3", "14", "1", "28.6", "7", "0.0", "0.0", "0.0", "5:33",
                                 "1", "5", "6",  "8",  "9"};
    for (int k = 0; k < 17; ++k) EXPECT_EQ(w.RosterGrid.TextMatrix(r, 5 + k), cells[k]) << 5 + k;
    // 20 games with 400 minutes: 20.0 a game; no shots: 24 hyphens.
    st.GamesPlayed = 20;
    st.TimeOnIce = 400 * 60;
    st.ShotsOnGoal = 0;
    w.DisplayRoster();
    r = RowOf(w, slot);
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 13), "20.0");
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 11), std::string(24, '-'));
    // An enforcer is marked under " Enf".
    p.EnforcerFlag = 1;
    ui::Dispatch([&] { w.DisplayOption[2].SetValue(true); });
    w.DisplayRoster();
    EXPECT_EQ(w.RosterGrid.TextMatrix(RowOf(w, slot), 19), "Enf");
  });
}

// The Ratings set: "Pass" turns to "10+" from 101, "In" and "Out" from 11;
// durability is the league's universal value alone there and the value with
// the player's own in brackets under Stats + Ratings.
TEST_F(RosterWindowTest, RatingsCellsCapAtTheirBoundsAndShowTheUniversalDurability) {
  Open([&](QVROSTER& w) {
    ui::Dispatch([&] {
      w.DisplayOption[2].SetValue(true);
      w.SSTab1.UserSelectTab(teams::SkatersTab);
    });
    ASSERT_GT(w.RosterGrid.Rows(), 1);
    const int slot = w.RosterSlotTable[1];
    league::PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
    p.DurabilityRating = 7;
    p.EnforcerFlag = 0;
    struct Case {
      int pass, in, out, universal;
      const char *passText, *inText, *outText, *dur, *durBoth;
    };
    const Case cases[] = {
        {100, 10, 10, 0, "100", "10", "10", "7", "7"},
        {101, 11, 11, 5, "10+", "10+", "10+", "5", "5(7)"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.pass);
      p.PassingRating = static_cast<league::Byte>(c.pass);
      p.ScoringInsideRating = static_cast<league::Byte>(c.in);
      p.ScoringOutsideRating = static_cast<league::Byte>(c.out);
      league::Rules().UniversalDurability = static_cast<league::Byte>(c.universal);
      ui::Dispatch([&] { w.DisplayOption[2].SetValue(true); });
      w.DisplayRoster();
      int r = RowOf(w, slot);
      ASSERT_GT(r, 0);
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, 7), c.passText);
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, 8), c.inText);
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, 9), c.outText);
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, 18), c.dur);
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, 19), "");  // not an enforcer
      ui::Dispatch([&] { w.DisplayOption[3].SetValue(true); });
      w.DisplayRoster();
      r = RowOf(w, slot);
      ASSERT_GT(r, 0);
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, 20), c.durBoth);
    }
  });
}

}  // namespace

namespace {

// The daily starting goalies: one row per game of the team, dated by the
// season month index (September 1, January 5, August 12), the starter shown
// only while he is a goalie of the team; a playoff league has 28 rows.
TEST_F(RosterWindowTest, TheDailyGoalieGridDatesEachGameAndNamesItsStarter) {
  Open([&](QVROSTER& w) {
    league::ScheduleState& sked = league::ScheduleTables();
    std::vector<int> own;
    for (int g = 1; g <= sked.ScheduleCount; ++g)
      if (sked.Schedule[g].Team[1] == 1 || sked.Schedule[g].Team[2] == 1) own.push_back(g);
    ASSERT_GE(own.size(), 3u);
    const int months[] = {9, 1, 8}, index[] = {1, 5, 12};
    for (int k = 0; k < 3; ++k) {
      sked.Schedule[own[k]].Month = static_cast<league::Byte>(months[k]);
      sked.Schedule[own[k]].Day = 5;
    }
    teams::TeamSlotState& s = teams::Slots();
    int goalie = 0, skater = 0;
    for (int i = 1; i <= 50; ++i) {
      const league::PlayerRecord& p = s.GamePlayers(1, i);
      if (p.TeamCode != 1) continue;
      if (p.PositionFlags[5] == 1 && goalie == 0) goalie = i;
      if (p.PositionFlags[5] != 1 && skater == 0) skater = i;
    }
    ASSERT_NE(goalie, 0);
    league::GamePlan& plan = league::GamePlans(1);
    plan.DailyGoalie(1, 5) = static_cast<league::Byte>(goalie);
    plan.DailyGoalie(5, 5) = static_cast<league::Byte>(skater);
    plan.DailyGoalie(12, 5) = 51;
    league::Rules().LeagueState = 0;
    w.DisplayDailyGoalieGrid();
    ui::Grid& grid = w.GoalieDailyGrid;
    EXPECT_EQ(grid.TextMatrix(0, 0), "Date");
    EXPECT_EQ(grid.TextMatrix(0, 1), "    Opp");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Starting Goalie");
    EXPECT_EQ(grid.ColWidth(1), static_cast<int>(std::nearbyint(grid.Width() * 0.17)));
    ASSERT_EQ(grid.Rows(), static_cast<int>(own.size()) + 1);
    const char* const dates[] = {"September 5", "January 5", "August 5"};
    const std::string starters[] = {teams::Weights().RosterGridNames(1, goalie), "", ""};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(grid.TextMatrix(k + 1, 0), dates[k]);
      EXPECT_EQ(w.GoalieGridRowMonths[static_cast<std::size_t>(k + 1)], index[k]);
      EXPECT_EQ(w.GoalieGridRowDays[static_cast<std::size_t>(k + 1)], 5);
      EXPECT_EQ(grid.TextMatrix(k + 1, 2), starters[k]) << k;
    }
    EXPECT_FALSE(starters[0].empty());
    const league::GameRecord& first = sked.Schedule[own[0]];
    const bool away = first.Team[1] == 1;
    const std::string other = league::Teams().LeagueTeams[away ? first.Team[2] : first.Team[1]].Abbrev.str();
    EXPECT_EQ(grid.TextMatrix(1, 1), (away ? "@ " : "     ") + other);
    EXPECT_EQ(grid.ColWidth(0), static_cast<int>(std::nearbyint(grid.Width() * 0.3)));
    EXPECT_EQ(grid.ColWidth(2), static_cast<int>(std::nearbyint(grid.Width() * 0.53)));
    // Two games on one date share its starter.
    sked.Schedule[own[1]].Month = 9;
    w.DisplayDailyGoalieGrid();
    EXPECT_EQ(grid.TextMatrix(2, 0), "September 5");
    EXPECT_EQ(grid.TextMatrix(2, 2), starters[0]);
    // A deleted game is gone from the schedule file: no row.
    sked.Schedule[own[1]].Status = "D";
    w.DisplayDailyGoalieGrid();
    EXPECT_EQ(grid.Rows(), static_cast<int>(own.size()));
    EXPECT_EQ(grid.TextMatrix(2, 0), "August 5");
    sked.Schedule[own[1]].Status = "U";
    // A team without games: the header row alone.
    for (int g : own)
      for (int side = 1; side <= 2; ++side)
        if (sked.Schedule[g].Team[side] == 1) sked.Schedule[g].Team[side] = 0;
    w.DisplayDailyGoalieGrid();
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 2), "Starting Goalie");
    // The playoffs: rounds 1 to 4 of games 1 to 7.
    league::Rules().LeagueState = 1;
    w.DisplayDailyGoalieGrid();
    ASSERT_EQ(grid.Rows(), 29);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Playoffs");
    EXPECT_EQ(grid.TextMatrix(0, 1), "  Game");
    EXPECT_EQ(grid.TextMatrix(1, 0), "Round 1");
    EXPECT_EQ(grid.TextMatrix(2, 0), "");
    EXPECT_EQ(grid.TextMatrix(8, 0), "Round 2");
    EXPECT_EQ(grid.TextMatrix(7, 1), "    7");
    EXPECT_EQ(w.GoalieGridRowMonths[28], 4);
    EXPECT_EQ(w.GoalieGridRowDays[28], 7);
    league::Rules().LeagueState = 0;
  });
}

}  // namespace

namespace {

// A tab whose remembered column is the name column is sorted again through
// the header click on every redraw: names alphabetical, the pick dropped.
TEST_F(RosterWindowTest, ARememberedNameColumnSortsThroughTheHeaderClick) {
  Open([&](QVROSTER& w) {
    league::Settings().ProgramSetup.SetupBoxOptions[teams::SkatersTab] = 3;
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::ForwardsTab); });
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::SkatersTab); });
    ui::Dispatch([&] { w.RosterGrid.UserClickCell(2, 3); });
    ASSERT_NE(w.PickedPlayer, 0);
    w.DisplayRoster();
    EXPECT_EQ(w.PickedPlayer, 0);
    EXPECT_EQ(w.LastSortColumn, 3);
    for (int r = 2; r < w.RosterGrid.Rows(); ++r)
      EXPECT_LE(league::UpperCase(w.RosterGrid.TextMatrix(r - 1, 3)), league::UpperCase(w.RosterGrid.TextMatrix(r, 3)));
  });
}

// Active/Inactive redraws the roster without sorting it again by the
// remembered heading: the rows stay in the order the redraw lists them.
TEST_F(RosterWindowTest, ATogglesRedrawKeepsTheRowsUnsorted) {
  Open([&](QVROSTER& w) {
    auto order = [&] {
      std::vector<int> slots;
      for (int r = 1; r < w.RosterGrid.Rows(); ++r) slots.push_back(w.RosterSlotTable[static_cast<std::size_t>(r)]);
      return slots;
    };
    league::Settings().ProgramSetup.SetupBoxOptions[teams::SkatersTab] = 4;  // games, highest first
    w.LastSortColumn = 0;
    w.DisplayRoster();
    const std::vector<int> sorted = order();
    std::vector<double> games = Column(w.RosterGrid, 4);
    ASSERT_TRUE(std::is_sorted(games.rbegin(), games.rend()));
    w.RosterKeepOrder = 1;
    w.DisplayRoster();
    w.RosterKeepOrder = 0;
    const std::vector<int> kept = order();
    ASSERT_NE(kept, sorted);  // the demo roster is not listed by games already

    w.DisplayRoster();
    const int slot = w.RosterSlotTable[1];
    league::Program().SelectedPlayer = slot;
    w.ActiveInactiveMenu_Click();
    EXPECT_EQ(teams::Slots().Scratched(1, slot), 1);
    EXPECT_EQ(order(), kept);
    EXPECT_EQ(w.RosterKeepOrder, 0);
  });
}
}  // namespace

// Metrics of the replay season: shooting and save percentages, PDO from
// their cells, Corsi and Fenwick and their figures against the team's; a
// goalie's row and a row without replay games stay empty. Goalies: Sv% of
// the shots faced, GAA per game, or per 60 minutes once there is ice time.
TEST_F(RosterWindowTest, MetricsAndGoalieRatesFollowTheirFormulas) {
  Open([&](QVROSTER& w) {
    teams::TeamSlotState& s = teams::Slots();
    const int side = league::Program().SideSlot;
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::MetricsTab); });
    ASSERT_GT(w.RosterGrid.Rows(), 2);
    const int skater = w.RosterSlotTable[1], idle = w.RosterSlotTable[2];
    league::PlayerRecord& p = s.GamePlayers(side, skater);
    ASSERT_NE(p.PositionFlags[5], 1);
    p.SeasonStats[2].GamesPlayed = 10;
    p.OnIceGoals[1] = 6, p.OnIceGoals[2] = 4;
    p.OnIceShots[1] = 40, p.OnIceShots[2] = 50;
    p.OnIceMissedShots[1] = 10, p.OnIceMissedShots[2] = 5;
    p.OnIceBlockedShots[1] = 10, p.OnIceBlockedShots[2] = 15;
    s.GamePlayers(side, idle).SeasonStats[2].GamesPlayed = 0;
    league::TeamRecord& team = league::Teams().LeagueTeams[league::Program().GameTeam[static_cast<std::size_t>(side)]];
    auto totals = [&](int sf, int mf, int bf, int sa, int ma, int ba) {
      team.TeamTotals[2].ShotsOnGoal = static_cast<league::Integer>(sf);
      team.TeamTotals[2].MissedShots = static_cast<league::Integer>(mf);
      team.TeamTotals[2].BlockedShots = static_cast<league::Integer>(bf);
      team.OpponentTotals[2].ShotsOnGoal = static_cast<league::Integer>(sa);
      team.OpponentTotals[2].MissedShots = static_cast<league::Integer>(ma);
      team.OpponentTotals[2].BlockedShots = static_cast<league::Integer>(ba);
    };
    // Team Corsi 500 / 900 = 55.6%, Fenwick 400 / 750 = 53.3%.
    totals(300, 100, 100, 250, 100, 50);
    w.DisplayRoster();
    int r = RowOf(w, skater);
    ASSERT_GT(r, 0);
    std::vector<std::string> cells;
    for (int c = 4; c <= 12; ++c) cells.push_back(w.RosterGrid.TextMatrix(r, c));
    EXPECT_EQ(cells, (std::vector<std::string>{"6", "4", "15.0", "92.0", "107.0", "46.2", "-9.4", "47.6", "-5.7"}));
    r = RowOf(w, idle);
    ASSERT_GT(r, 0);
    for (int c = 4; c <= 12; ++c) EXPECT_EQ(w.RosterGrid.TextMatrix(r, c), "") << c;
    // No attempts by or against the team: the Rel figures stay empty.
    totals(0, 0, 0, 0, 0, 0);
    w.DisplayRoster();
    r = RowOf(w, skater);
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 9), "46.2");
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 10), "");
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 12), "");
    // No shots for: no T-Shoot%, so no PDO beside the T-Save% shown.
    totals(300, 100, 100, 250, 100, 50);
    p.OnIceGoals[1] = 0, p.OnIceShots[1] = 0;
    w.DisplayRoster();
    r = RowOf(w, skater);
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 6), "");
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 7), "92.0");
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 8), "");
    EXPECT_EQ(w.RosterGrid.TextMatrix(r, 10), "-33.4");  // 22.2 - 55.6
    // No attempts on the ice at all: no Corsi or Fenwick of his own, and no
    // Rel figure made of the team's alone.
    p.OnIceShots[2] = 0, p.OnIceGoals[2] = 0;
    for (int k = 1; k <= 2; ++k) p.OnIceMissedShots[k] = 0, p.OnIceBlockedShots[k] = 0;
    w.DisplayRoster();
    r = RowOf(w, skater);
    for (int c : {9, 10, 11, 12}) EXPECT_EQ(w.RosterGrid.TextMatrix(r, c), "") << c;
    // A goalie who is also a skater: nine empty cells.
    p.PositionFlags[5] = 1;
    w.DisplayRoster();
    r = RowOf(w, skater);
    if (r > 0)
      for (int c = 4; c <= 12; ++c) EXPECT_EQ(w.RosterGrid.TextMatrix(r, c), "") << c;
    p.PositionFlags[5] = 0;

    league::Settings().ProgramSetup.RosterViewOption = 1;
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::GoaliesTab); });
    ASSERT_GT(w.RosterGrid.Rows(), 1);
    const int goalie = w.RosterSlotTable[1];
    league::StatLine& g = s.GamePlayers(side, goalie).SeasonStats[1];
    const struct {
      int saves, against, games;
      long seconds;
      const char *sv, *gaa;
    } cases[] = {{915, 85, 10, 0, ".915", "8.50"}, {915, 85, 10, 30000, ".915", "10.20"}, {0, 0, 0, 0, ".000", "0.00"}};
    for (const auto& k : cases) {
      g.Saves = static_cast<league::Integer>(k.saves);
      g.GoalsAgainst = static_cast<league::Integer>(k.against);
      g.GamesPlayed = static_cast<league::Byte>(k.games);
      g.TimeOnIce = k.seconds;
      w.DisplayRoster();
      const int row = RowOf(w, goalie);
      ASSERT_GT(row, 0);
      EXPECT_EQ(w.RosterGrid.TextMatrix(row, 6), k.sv) << k.seconds;
      EXPECT_EQ(w.RosterGrid.TextMatrix(row, 7), k.gaa) << k.seconds;
    }
  });
}

namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// The commands by game state: outside a game; a game set up, its screen not
// yet shown, for a human and for a computer side; a game on the screen. A
// game whose clock has not started counts as not yet shown, while the
// starting-goalie frame keeps the state found on entry. In a game the team
// list is off and its click does nothing, and "Exit" saves nothing.
TEST_F(RosterWindowTest, CommandsFollowTheGameStateAndExitSavesOnlyOutsideAGame) {
  const struct Case {
    const char* name;
    const char* inGame;
    const char* shown;
    const char* control;
    bool clockStill;
    // load/save line sets, daily+limit, active/inactive, coaching, player menu bar, team list, frame
    bool lineSets, daily, active, coaching, playerBar, teamList, frame;
    const char* shownAfter;
  } cases[] = {
      {"outside", "N", "N", "H", false, true, true, true, true, true, true, false, "N"},
      {"human, not shown", "Y", "N", "H", false, true, false, true, true, false, false, true, "N"},
      {"computer, not shown", "Y", "N", "C", false, true, false, true, false, false, false, true, "N"},
      {"shown", "Y", "Y", "H", false, true, false, false, false, false, false, false, "Y"},
      {"shown, clock still", "Y", "Y", "H", true, true, false, true, true, false, false, false, "N"},
  };
  teams::RosterHooks& links = teams::RosterLinks();
  const teams::RosterHooks saved = links;
  const std::filesystem::path players = league::LeagueFile(league::PlayersFileName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LoadTeamOutsideAGame(1);
    league::ProgramState& p = league::Program();
    p.GameInProgress = c.inGame;
    p.GameScreenShown = c.shown;
    p.SideControl[1] = c.control;
    links.ClockNotStarted = [&] { return c.clockStill; };
    int slot = 0;
    for (int i = 1; i <= 50 && slot == 0; ++i)
      if (teams::SlotPlayer(1, i).TeamCode == 1) slot = i;
    ASSERT_NE(slot, 0);
    const std::string before = FileBytes(players);
    Open([&](QVROSTER& w) {
      EXPECT_EQ(p.GameScreenShown, c.shownAfter);
      EXPECT_EQ(w.StartingGoalieFrame.Visible(), c.frame);
      for (const ui::Menu* m : {&w.LoadLineSetMain, &w.SaveLinesMain}) EXPECT_EQ(m->Enabled(), c.lineSets) << m->Name();
      for (const ui::Menu* m : {&w.DailyLineupsMenu, &w.RosterLimitMenuMain, &w.DEFAULTRATINGS, &w.ReleaseAllPlayersMenu})
        EXPECT_EQ(m->Enabled(), c.daily) << m->Name();
      for (const ui::Menu* m : {&w.ActiveInactiveMenu, &w.SetAllPlayersActiveMenu})
        EXPECT_EQ(m->Enabled(), c.active) << m->Name();
      EXPECT_EQ(w.StartingGoalieList.Enabled(), c.coaching);
      for (const ui::Menu* m : {&w.LineToolsMenu, &w.DepthToolsMenu, &w.TEAMMENU, &w.CoachMenu, &w.CREATEPLAYER,
                                &w.ModifyPlayerMenu, &w.DELETEPLAYER, &w.TRADEPLAYER, &w.RELEASEPLAYER, &w.COPYPLAYER,
                                &w.ImportPlayerMenu, &w.DRAFTMENU, &w.RosterManagementMenu, &w.DefaultPlayerUsageMenu,
                                &w.GamePlanMenu})
        EXPECT_EQ(m->Enabled(), c.coaching) << m->Name();
      EXPECT_EQ(w.PLAYERMENU.Enabled(), c.playerBar);
      EXPECT_EQ(w.TeamList.Enabled(), c.teamList);
      EXPECT_EQ(w.TeamList.Text(), league::Trim(league::Teams().LeagueTeams[1].City.str()));
      if (std::string(c.inGame) == "Y") {
        // The team list's click does nothing during a game.
        w.TeamList_Click();
        EXPECT_EQ(p.CurrentTeam, 1);
      }
      teams::SlotPlayer(1, slot).HittingRating = static_cast<league::Byte>(teams::SlotPlayer(1, slot).HittingRating ^ 1);
    });
    EXPECT_EQ(FileBytes(players) == before, std::string(c.inGame) == "Y");
    p.GameInProgress = "N";
    teams::ResetRosterWindow();
  }
  links = saved;
}

// On an internet client "Exit" sends the coached side's plan and saves
// nothing; the close box saves outside a game there too. The "Line Usage"
// check serves only the side the client coaches.
TEST_F(RosterWindowTest, AnInternetClientSendsOnExitAndTheCloseBoxSaves) {
  teams::RosterHooks& links = teams::RosterLinks();
  const teams::RosterHooks saved = links;
  int sent = 0;
  links.SendClientCoachData = [&] { ++sent; };
  const std::filesystem::path players = league::LeagueFile(league::PlayersFileName);
  league::ProgramState& p = league::Program();
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox);
    testing_support::LoadTeamOutsideAGame(1);
    p.InternetClient = "Y";
    p.RemoteSlot = 2;
    const std::string before = FileBytes(players);
    sent = 0;
    host.modalScripts["QVROSTER"] = [&](ui::Form& form) {
      auto& w = static_cast<QVROSTER&>(form);
      EXPECT_FALSE(w.LineUsageCheck.Enabled());
      EXPECT_EQ(w.LineUsageCheck.Value(), 0);
      league::PlayerRecord& changed = teams::SlotPlayer(1, w.RosterSlotTable[1]);
      changed.HittingRating = static_cast<league::Byte>(changed.HittingRating ^ 1);
      ui::Dispatch([&] {
        if (closeBox)
          w.UserClose();
        else
          w.OKCommand.UserClick();
      });
    };
    teams::OpenRoster(1, 1, teams::RosterOpener::Console);
    EXPECT_EQ(sent, closeBox ? 0 : 1);
    EXPECT_EQ(FileBytes(players) == before, !closeBox);
    teams::ResetRosterWindow();
  }
  // The client's own side: the check is there.
  testing_support::LoadTeamOutsideAGame(1);
  p.RemoteSlot = 1;
  Open([&](QVROSTER& w) { EXPECT_TRUE(w.LineUsageCheck.Enabled()); });
  p.InternetClient = "N";
  links = saved;
}

// Choosing the team already shown saves it and loads it again.
TEST_F(RosterWindowTest, ChoosingTheShownTeamSavesAndReloadsIt) {
  const std::filesystem::path players = league::LeagueFile(league::PlayersFileName);
  Open([&](QVROSTER& w) {
    const int index = w.TeamList.ListIndex();
    ASSERT_GE(index, 0);
    ASSERT_EQ(w.RosterListTeams[static_cast<std::size_t>(index + 1)], 1);
    const int slot = w.RosterSlotTable[1];
    league::PlayerRecord& changed = teams::SlotPlayer(1, slot);
    const int hitting = changed.HittingRating ^ 1;
    changed.HittingRating = static_cast<league::Byte>(hitting);
    const std::string before = FileBytes(players);
    ui::Dispatch([&] { w.TeamList.UserSelect(index); });
    EXPECT_NE(FileBytes(players), before);
    EXPECT_EQ(league::Program().CurrentTeam, 1);
    EXPECT_EQ(teams::SlotPlayer(1, slot).HittingRating, hitting);
  });
}

// Which players each tab lists: forward and defence flags on the skater
// tabs, a player without flags on "Skaters" and "Metrics", a flag of 2
// counting as none that still keeps a player off the flag-free rule, goalies
// on "Goalies", everyone on "Status" and "Usage", nobody on "History"; a
// slot of another team never; an inactive player only with "All Players".
TEST_F(RosterWindowTest, EachTabListsThePlayersItsFlagsAllow) {
  Open([&](QVROSTER& w) {
    std::vector<int> slots;
    for (int i = 1; i <= 50 && slots.size() < 7; ++i)
      if (teams::SlotPlayer(1, i).TeamCode == 1) slots.push_back(i);
    ASSERT_EQ(slots.size(), 7u);
    const int both = slots[0], none = slots[1], goalie = slots[2], two = slots[3], other = slots[4], out = slots[5],
              def = slots[6];
    auto setFlags = [](int slot, std::array<int, 5> f) {
      for (int k = 1; k <= 5; ++k) teams::SlotPlayer(1, slot).PositionFlags[k] = static_cast<league::Byte>(f[k - 1]);
    };
    setFlags(both, {1, 0, 0, 1, 0});
    setFlags(none, {0, 0, 0, 0, 0});
    setFlags(goalie, {0, 0, 0, 0, 1});
    setFlags(two, {0, 2, 0, 0, 0});
    setFlags(out, {0, 1, 0, 0, 0});
    setFlags(def, {0, 0, 0, 1, 0});
    teams::SlotPlayer(1, other).TeamCode = 2;
    teams::SlotPlayer(1, out).InactiveFlag = 99;
    auto listed = [&](int slot) {
      int n = 0;
      for (int r = 1; r <= w.FormModeA; ++r) n += w.RosterSlotTable[static_cast<std::size_t>(r)] == slot;
      return n;
    };
    const struct {
      int tab;
      int both, none, goalie, two, def;
    } cases[] = {{teams::SkatersTab, 1, 1, 0, 0, 1}, {teams::ForwardsTab, 1, 0, 0, 0, 0},
                 {teams::DefensemenTab, 1, 0, 0, 0, 1}, {teams::GoaliesTab, 0, 0, 1, 0, 0},
                 {teams::StatusTab, 1, 1, 1, 1, 1},    {teams::UsageTab, 1, 1, 1, 1, 1},
                 {teams::MetricsTab, 1, 1, 0, 0, 1},   {teams::HistoryTab, 0, 0, 0, 0, 0}};
    for (const int all : {1, 0}) {
      league::Settings().ProgramSetup.RosterAllPlayersOption = static_cast<league::Byte>(all);
      for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " all " + std::to_string(all));
        ui::Dispatch([&] { w.SSTab1.UserSelectTab(c.tab); });
        w.DisplayRoster();
        EXPECT_EQ(listed(both), c.both);
        EXPECT_EQ(listed(none), c.none);
        EXPECT_EQ(listed(goalie), c.goalie);
        EXPECT_EQ(listed(two), c.two);
        EXPECT_EQ(listed(def), c.def);
        EXPECT_EQ(listed(other), 0);
        const bool outListed =
            all == 1 && c.tab != teams::DefensemenTab && c.tab != teams::GoaliesTab && c.tab != teams::HistoryTab;
        EXPECT_EQ(listed(out), outListed ? 1 : 0);
        EXPECT_EQ(w.RosterGrid.Rows(), w.FormModeA + 1);
        if (c.tab == teams::HistoryTab) {
          EXPECT_EQ(w.FormModeA, 0);
          EXPECT_FALSE(w.Picture1.Visible());
          EXPECT_FALSE(w.PlayerPhotoBox.Visible());
          EXPECT_FALSE(w.DisplayAllPlayersCheck.Visible());
        }
        if (c.tab == teams::MetricsTab) {
          EXPECT_FALSE(w.Picture1.Visible());
          EXPECT_NE(w.RosterGrid.TextMatrix(0, w.RosterGrid.Cols() - 1), "Est TOI");
        }
      }
    }
  });
}

// The computer-GM mark follows the rules' switch and the team's daily
// dressed flag, once per redraw; with "Hide Real Stats" the replay set is
// shown whatever the stored choice.
TEST_F(RosterWindowTest, TheComputerGmMarkAndTheStatisticsSet) {
  Open([&](QVROSTER& w) {
    const struct {
      int gm, daily;
      bool marked;
    } cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}};
    for (const auto& c : cases) {
      league::Rules().ComputerGmRosterChanges = static_cast<league::Byte>(c.gm);
      league::GamePlans(1).UseDailyLineups = static_cast<league::Byte>(c.daily);
      w.DisplayRoster();
      w.DisplayRoster();
      const std::string caption = w.SkatersAndGoaliesLabel.Caption();
      const std::string mark = " (Subject to computer GM)";
      const bool ends = caption.size() > mark.size() && caption.compare(caption.size() - mark.size(), mark.size(), mark) == 0;
      EXPECT_EQ(ends, c.marked) << caption;
      EXPECT_EQ(caption.find(mark), caption.rfind(mark));
    }
    for (const int hide : {0, 1}) {
      league::Settings().ProgramSetup.RosterViewOption = 1;
      league::Rules().HideRealStats = static_cast<league::Byte>(hide);
      w.DisplayRoster();
      EXPECT_EQ(league::Program().StatSet, hide == 1 ? 2 : 1);
    }
  });
}

// "Est TOI" caps a defenceman's range at 28 and a forward's at 25; the
// defence flag decides, on every skater tab.
TEST_F(RosterWindowTest, EstimatesCapDefencemenAt28AndForwardsAt25) {
  Open([&](QVROSTER& w) {
    int maxDef = 0, maxFwd = 0;
    for (const int tab : {teams::SkatersTab, teams::ForwardsTab, teams::DefensemenTab}) {
      ui::Dispatch([&] { w.SSTab1.UserSelectTab(tab); });
      const int last = w.RosterGrid.Cols() - 1;
      ASSERT_EQ(w.RosterGrid.TextMatrix(0, last), "Est TOI");
      for (int r = 1; r < w.RosterGrid.Rows(); ++r) {
        const int slot = static_cast<int>(teams::LeadingNumber(w.RosterGrid.TextMatrix(r, 0)));
        const bool defence = teams::SlotPlayer(1, slot).PositionFlags[4] == 1;
        const int minutes = teams::LineUsage().EstimatedToi(1, slot);
        (defence ? maxDef : maxFwd) = std::max(defence ? maxDef : maxFwd, minutes);
        EXPECT_EQ(w.RosterGrid.TextMatrix(r, last),
                  teams::EstimatedToiCell(minutes, defence, teams::Slots().Scratched(1, slot) == 1))
            << tab << " row " << r;
      }
    }
    // The league's top pair plays past a forward's cap: the caps tell apart.
    EXPECT_GE(maxDef, 23);
    EXPECT_GT(maxFwd, 0);
  });
}

// A redraw while the roster redraw is suspended, or for a team outside 1 to
// 288, leaves the grid as it is (on the "Lines" set only the lines column
// follows a suspended redraw).
TEST_F(RosterWindowTest, ASuspendedRedrawOrATeamOutOfRangeLeavesTheGrid) {
  Open([&](QVROSTER& w) {
    ui::Dispatch([&] {
      w.DisplayOption[1].SetValue(true);
      w.SSTab1.UserSelectTab(teams::SkatersTab);
    });
    ASSERT_EQ(w.RosterView, 1);
    ASSERT_GT(w.RosterGrid.Rows(), 1);
    const int rows = w.RosterGrid.Rows();
    w.RosterGrid.SetTextMatrix(1, 5, "kept");
    w.RosterRedrawSuspended = 1;
    w.DisplayRoster();
    w.RosterRedrawSuspended = 0;
    EXPECT_EQ(w.RosterGrid.TextMatrix(1, 5), "kept");
    EXPECT_EQ(w.RosterGrid.Rows(), rows);
    league::Program().CurrentTeam = 289;
    w.DisplayRoster();
    EXPECT_EQ(w.RosterGrid.TextMatrix(1, 5), "kept");
    league::Program().CurrentTeam = 0;
    w.DisplayRoster();
    EXPECT_EQ(w.RosterGrid.TextMatrix(1, 5), "kept");
    league::Program().CurrentTeam = 1;
    w.DisplayRoster();
    EXPECT_NE(w.RosterGrid.TextMatrix(1, 5), "kept");
  });
}

// After a tab change the rows come back sorted by the tab's remembered
// column, highest first, "Metrics" included.
TEST_F(RosterWindowTest, ATabChangeSortsByTheTabsRememberedColumn) {
  Open([&](QVROSTER& w) {
    for (const int tab : {teams::SkatersTab, teams::MetricsTab}) {
      SCOPED_TRACE(tab);
      league::Settings().ProgramSetup.SetupBoxOptions[tab] = 4;
      ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::GoaliesTab); });
      ui::Dispatch([&] { w.SSTab1.UserSelectTab(tab); });
      ASSERT_GT(w.RosterGrid.Rows(), 2);
      const std::vector<double> v = Column(w.RosterGrid, 4);
      EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
      if (tab == teams::SkatersTab) EXPECT_LT(v.back(), v.front());  // games played differ
      for (int r = 1; r < w.RosterGrid.Rows(); ++r)
        EXPECT_EQ(std::to_string(w.RosterSlotTable[static_cast<std::size_t>(r)]), w.RosterGrid.TextMatrix(r, 0));
    }
  });
}

namespace {

// Columns whose total passes the grid width less its 400-twip margin all
// shrink by the same factor; at the margin they keep their widths.
TEST_F(RosterWindowTest, ColumnsShrinkTogetherOnlyPastTheGridLessItsMargin) {
  Open([&](QVROSTER& w) {
    ui::Dispatch([&] {
      w.DisplayOption[1].SetValue(true);
      w.SSTab1.UserSelectTab(teams::SkatersTab);
    });
    w.RosterGrid.SetWidth(12680);
    w.DisplayRoster();
    ASSERT_EQ(w.RosterGrid.Cols(), 23);
    auto widths = [&] {
      std::vector<int> v;
      int total = 0;
      for (int c = 0; c < w.RosterGrid.Cols(); ++c) {
        v.push_back(w.RosterGrid.ColWidth(c));
        total += v.back();
      }
      return std::make_pair(v, total);
    };
    const auto [before, total] = widths();
    // "Player" is no header word of the table: it keeps what it is given.
    const int atMargin = 1800 + (12680 - 400 - total);
    w.RosterGrid.SetColWidth(3, atMargin);
    w.FitRosterColumnWidths();
    EXPECT_EQ(w.RosterGrid.ColWidth(3), atMargin);
    EXPECT_EQ(w.RosterGrid.ColWidth(4), 380);
    EXPECT_EQ(w.RosterGrid.ColWidth(22), 750);
    // Twice the room: every column takes (12680 - 400) / total of its width.
    const int wide = atMargin + 12280;
    w.RosterGrid.SetColWidth(3, wide);
    w.FitRosterColumnWidths();
    const double factor = 12280.0 / (12280 + 12280);
    for (int c = 0; c < 23; ++c) {
      const int base = c == 3 ? wide : before[static_cast<std::size_t>(c)];
      EXPECT_EQ(w.RosterGrid.ColWidth(c), static_cast<int>(std::nearbyint(base * factor))) << c;
    }
  });
}

// With "Use Transaction Dates if Available" on, a player whose start lies
// after the league date shows the start's calendar month and day; off, or
// a start of September 1, shows nothing.
TEST_F(RosterWindowTest, AStartAfterTheLeagueDateShowsWithTransactionDatesOn) {
  league::Settings().ProgramSetup.RosterAllPlayersOption = 1;
  Open([&](QVROSTER& w) {
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::StatusTab); });
    ASSERT_GT(w.RosterGrid.Rows(), 1);
    league::ProgramState& p = league::Program();
    p.TodayMonth = 2;  // October 10
    p.TodayDay = 10;
    const int slot = w.RosterSlotTable[1];
    league::PlayerRecord& pl = teams::Slots().GamePlayers(1, slot);
    pl.InjuryReturnMonth = 0;
    pl.SuspensionGames = 0;
    pl.InactiveFlag = 0;
    pl.EndMonth = 12;
    pl.EndDay = 31;
    struct Case {
      int option, month, day;
      const char* status;
    } cases[] = {{1, 3, 1, "11/1"}, {0, 3, 1, ""},  {1, 1, 1, ""},
                 {1, 2, 10, ""},    {1, 2, 11, "10/11"}, {1, 5, 12, "1/12"}};
    for (const Case& c : cases) {
      league::Rules().UseTransactionDates = static_cast<league::Byte>(c.option);
      pl.StartMonth = static_cast<league::Byte>(c.month);
      pl.StartDay = static_cast<league::Byte>(c.day);
      teams::Weights().SideByteTableA(slot, 1) = 100;
      w.DisplayRoster();
      const int r = RowOf(w, slot);
      ASSERT_GT(r, 0);
      std::string status = w.RosterGrid.TextMatrix(r, 1);
      // Not yet with the team also means not available: "NA" under the date.
      if (status == "   NA") status = "";
      EXPECT_EQ(status, c.status) << c.option << " " << c.month << "/" << c.day;
    }
    league::Rules().UseTransactionDates = 0;
  });
}

// Header clicks: a new column sorts highest first, the same one alternates;
// a double click after a sort asks for a player to be highlighted.
TEST_F(RosterWindowTest, HeaderClicksAlternateAndADoubleClickNeedsAHighlightedPlayer) {
  Open([&](QVROSTER& w) {
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::SkatersTab); });
    ASSERT_GT(w.RosterGrid.Rows(), 2);
    // Distinct games and goals so that every order shows.
    for (int i = 1; i <= 50; ++i)
      for (int set : {1, 2}) {
        teams::Slots().GamePlayers(1, i).SeasonStats[set].GamesPlayed = static_cast<league::Byte>(i);
        teams::Slots().GamePlayers(1, i).SeasonStats[set].Goals = static_cast<league::Byte>(60 - i);
      }
    w.DisplayRoster();
    struct Click {
      int col;
      bool descending;
    } clicks[] = {{4, true}, {4, false}, {4, true}, {5, true}, {4, true}, {4, false}};
    for (const Click& c : clicks) {
      ui::Dispatch([&] { w.RosterGridHeader.UserClickCell(0, c.col); });
      const std::vector<double> v = Column(w.RosterGrid, c.col);
      if (c.descending)
        EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend())) << c.col;
      else
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end())) << c.col;
      EXPECT_EQ(league::Settings().ProgramSetup.SetupBoxOptions[teams::SkatersTab], c.col);
    }
    const std::size_t before = host.messages.size();
    w.RosterGrid_DblClick();
    ASSERT_EQ(host.messages.size(), before + 1);
    EXPECT_EQ(host.messages.back().prompt, "You must highlight a player!");
  });
}

}  // namespace

TEST_F(RosterWindowTest, PlayerTeamCoachAndReportCommandsCarryTheirCaptions) {
  Open([&](QVROSTER& w) {
    const std::pair<ui::Menu*, const char*> menus[] = {
        {&w.CREATEPLAYER, "&Create Player"},
        {&w.COPYPLAYER, "Copy Player"},
        {&w.DELETEPLAYER, "&Delete Player"},
        {&w.RELEASEPLAYER, "&Release Player"},
        {&w.ReleaseAllPlayersMenu, "Release All Players"},
        {&w.ExportGamePlanMenu, "Export Game Plan (.coa file)"},
        {&w.EMAILGAMEPLAN, "E&mail Gameplan"},
        {&w.REPORTSMENU, "Reports"},
        {&w.VIEWPRINTDISKROSTER, "Roster"},
        {&w.SalaryMenu, "Salary"},
        {&w.RealVsReplayMenu, "Real vs Replay"},
        {&w.DraftReportMenu, "Draft"},
        {&w.GamePlanReportMenu, "Game Plan"},
        {&w.DeleteReleaseMultiplePlayersMenu, "Delete\\Release Multiple Players"},
        {&w.ActiveInactiveMenu, "Active/Inactive"},
        {&w.SetAllPlayersActiveMenu, "Set All Players Active"},
        {&w.DefaultPlayerUsageMenu, "Default Player Usage"},
        {&w.RosterLimitMenuMain, "Set Roster To League Limit"},
    };
    for (const auto& [menu, caption] : menus) EXPECT_EQ(menu->Caption(), caption);
    ui::Dispatch([&] { w.ExportGamePlanMenu.UserClick(); });
    const std::string city = league::RTrim(league::Teams().LeagueTeams[league::Program().CurrentTeam].City.str());
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().prompt,
              "The file " + city + ".coa has been saved in the folder " + league::Program().LeagueFolder);
  });
}
