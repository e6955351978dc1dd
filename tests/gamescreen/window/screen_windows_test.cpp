// The windows and commands the game screen opens: the period recap, the
// preview of an upcoming game, the chat line, the Options pop-up on the
// rink and the windows of a side that other parts of the program own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/window/chat.h"
#include "gamescreen/window/game_screen_port.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/period_recap_window.h"
#include "gamescreen/window/upcoming_game_preview.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "shown_screen.h"
#include "support/fixture.h"
#include "engine/internet_calls.h"
#include "support/test_host.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "ui/colour.h"
#include "gamescreen/view_state.h"
#include "gamescreen/video/sound_effects.h"

using namespace gamescreen;

namespace {

constexpr int kVisitors = 4, kHome = 9;

class ScreenWindowsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    savedLinks = GameScreenLinks();
    GameScreenLinks() = {};
    league::ProgramState& p = league::Program();
    p.GameTeam = {0, kVisitors, kHome};
    Team(kVisitors, "Northfield", "Owls", "NOR");
    Team(kHome, "Southport", "Gulls", "SOU");
  }
  // The screen as a game shows it: the rink and the lineup grids in place.
  QvGamescreen& Screen() {
    testing_support::ShowGameScreenQuietly();
    QvGamescreen& screen = GameScreenForm();
    screen.IceImage.SetVisible(true);
    screen.LineupTab.SetVisible(true);
    for (int side = 1; side <= 2; ++side) {
      ui::Grid& grid = screen.TeamGrid[side];
      grid.SetRows(7);
      grid.SetCols(3);
      grid.SetFixedRows(1);
    }
    return screen;
  }
  void TearDown() override {
    ResetGameScreen();
    GameScreenLinks() = savedLinks;
    PreviewLinks() = {};
    ProgramTest::TearDown();
  }
  static league::TeamRecord& Team(int n, const char* city, const char* nickname, const char* abbrev) {
    league::TeamRecord& t = league::Teams().LeagueTeams[n];
    t.City = city;
    t.Nickname = nickname;
    t.Abbrev = abbrev;
    return t;
  }
  std::vector<std::string> Prompts() const {
    std::vector<std::string> out;
    for (const auto& m : host.messages) out.push_back(m.prompt);
    return out;
  }
  testing_support::TestHost host;
  GameScreenHooks savedLinks;
};

// ---- Period recap

TEST(PeriodRecapTexts, TitleAndPeriodOfTheFigures) {
  struct Case {
    int period;
    bool over, shootout;
    const char* title;
    int figures;
  };
  for (const Case& c : {Case{2, false, false, "1st Period Stats", 1}, Case{3, false, false, "2nd Period Stats", 2},
                        Case{3, true, false, "3rd Period Stats", 3}, Case{1, false, false, "1st Period Stats", 1},
                        // Before a shootout: the overtime just played, or the third
                        // period when no overtime is played.
                        Case{4, false, true, "Overtime Stats", 4}, Case{3, false, true, "Overtime Stats", 3},
                        Case{10, false, false, "9th Period Stats", 9}, Case{10, true, false, " Period Stats", 10},
                        Case{11, false, false, " Period Stats", 10},
                        Case{25, true, false, " Period Stats", 20}}) {
    EXPECT_EQ(RecapTitle(RecapTitlePeriod(c.period, c.over || c.shootout), c.shootout), c.title) << c.period;
    EXPECT_EQ(RecapFigurePeriod(c.period, c.over || c.shootout), c.figures) << c.period;
  }
}

TEST_F(ScreenWindowsTest, TheRecapShowsThePeriodJustPlayedAsTheScreenShowsTheTeams) {
  QvGamescreen& screen = Screen();
  screen.TeamLabel[1].SetForeColor(ui::vbWhite);
  screen.TeamLabel[1].SetBackColor(ui::vbRed);
  screen.TeamImage[2].SetVisible(false);
  engine::GameState& g = engine::Game();
  g.Period = 3;
  g.Goals[1] = 2;
  g.Goals[2] = 1;
  g.PeriodShots(1, 2) = 11;
  g.PeriodShots(2, 2) = 7;
  g.PeriodShots(1, 1) = 99;  // the first period's: not shown
  g.GoalieStatC(1, 2) = 4;
  g.SideTableD(2, 2) = 3;
  g.PowerPlayGoalsByPeriod(1, 2) = 1;
  g.GoalieStatA(1, 2) = 3;
  std::vector<std::string> seen;
  host.modalScripts["QvPeriodRecap"] = [&](ui::Form& f) {
    auto& recap = static_cast<QvPeriodRecap&>(f);
    seen.push_back(recap.PeridoRecapLabelQuarter.Caption());
    for (int k = 0; k <= 9; ++k) seen.push_back(recap.StatLabel[k].Caption());
    seen.push_back(recap.RecapTeamLabel[1].Caption());
    seen.push_back(recap.RecapScoreLabel[1].Caption() + ":" + recap.RecapScoreLabel[2].Caption());
    EXPECT_EQ(recap.RecapTeamLabel[1].BackColor(), ui::vbRed);
    EXPECT_EQ(recap.RecapTeamLabel[1].ForeColor(), ui::vbWhite);
    EXPECT_FALSE(recap.RecapTeamImage[2].Visible());
    EXPECT_EQ(recap.RecapHeaderLabel[3].Caption(), "POWER PLAYS");
    recap.HidePeriodRecapPictureCommand.UserClick();
  };
  league::Settings().ProgramSetup.DisplayPeriodRecaps = 1;
  g.PeriodRecapPending = 1;
  ShowPeriodRecapIfDue();
  EXPECT_EQ(seen, (std::vector<std::string>{"2nd Period Stats", "11", "7", "4", "0", "0", "3", "1-3", "0-0", "", "",
                                            " Owls ", "2:1"}));
  EXPECT_EQ(g.PeriodRecapPending, 0);
}

TEST_F(ScreenWindowsTest, TheRecapIsShownOnlyWhenDueAndWanted) {
  testing_support::ShowGameScreenQuietly();
  int shown = 0;
  host.modalScripts["QvPeriodRecap"] = [&](ui::Form& f) {
    ++shown;
    f.Hide();
  };
  engine::GameState& g = engine::Game();
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  struct Case {
    int pending, option;
    bool screenShown;
    int expected;
  };
  for (const Case& c : {Case{1, 1, true, 1}, Case{0, 1, true, 0}, Case{1, 0, true, 0}, Case{1, 1, false, 0}}) {
    shown = 0;
    GameScreenForm().SetVisible(c.screenShown);
    g.PeriodRecapPending = c.pending;
    setup.DisplayPeriodRecaps = static_cast<league::Byte>(c.option);
    ShowPeriodRecapIfDue();
    EXPECT_EQ(shown, c.expected) << c.pending << c.option << c.screenShown;
    EXPECT_EQ(g.PeriodRecapPending, 0) << "the request is used up either way";
  }
  // A recap due while one is on screen (a play shown inside its wait) opens
  // no second one, and its request is used up.
  GameScreenForm().SetVisible(true);
  setup.DisplayPeriodRecaps = 1;
  shown = 0;
  int pendingInside = -1;
  host.modalScripts["QvPeriodRecap"] = [&](ui::Form& f) {
    ++shown;
    g.PeriodRecapPending = 1;
    ShowPeriodRecapIfDue();
    pendingInside = g.PeriodRecapPending;
    f.Hide();
  };
  g.PeriodRecapPending = 1;
  ShowPeriodRecapIfDue();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(pendingInside, 0);
}

TEST_F(ScreenWindowsTest, TheRecapTakesThreeTenthsOfTheScreensHeightInItsDesignedShape) {
  struct Case {
    double screenWidth, screenHeight;  // twips; 0 x 0: no screen to measure
    bool resized;
  };
  double designWidth = 0, designHeight = 0, designButtonRight = 0;
  {
    QvPeriodRecap design;
    designWidth = design.Width();
    designHeight = design.Height();
    designButtonRight = design.HidePeriodRecapPictureCommand.Left() + design.HidePeriodRecapPictureCommand.Width();
  }
  for (const Case& c : {Case{1920 * 15, 1080 * 15, true}, Case{1280 * 15, 720 * 15, true}, Case{0, 0, false},
                        Case{1000, 8000, false}, Case{20000, 500, false}}) {
    SCOPED_TRACE(std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
    host.screenWidth = c.screenWidth;
    host.screenHeight = c.screenHeight;
    QvPeriodRecap recap;
    recap.Load();
    if (!c.resized) {
      EXPECT_DOUBLE_EQ(recap.Width(), designWidth);
      EXPECT_DOUBLE_EQ(recap.Height(), designHeight);
      continue;
    }
    EXPECT_DOUBLE_EQ(recap.Height(), 0.3 * c.screenHeight);
    EXPECT_NEAR(recap.Width() / recap.Height(), designWidth / designHeight, 1e-9);
    // The controls scale with the client area, the "Continue" button too.
    const double fx = recap.ClientWidth() / (designWidth - recap.FrameWidth());
    const ui::CommandButton& button = recap.HidePeriodRecapPictureCommand;
    EXPECT_NEAR(button.Left() + button.Width(), designButtonRight * fx, 1e-6);
    EXPECT_LE(button.Top() + button.Height(), recap.ClientHeight());
  }
}

// ---- Upcoming game preview

TEST_F(ScreenWindowsTest, PreviewRecordsFollowTheGameTypeAndTheRules) {
  league::TeamRecord& t = Team(kVisitors, "Northfield", "Owls", "NOR");
  EXPECT_EQ(PreviewTeamText(t, false, true), "Northfield") << "no decision yet";
  t.Wins = 30;
  t.Losses = 20;
  t.Ties = 2;
  t.OvertimeLosses = 5;
  EXPECT_EQ(PreviewTeamText(t, false, true), "Northfield 30-20-5");
  EXPECT_EQ(PreviewTeamText(t, false, false), "Northfield 30-20-2");
  EXPECT_EQ(PreviewTeamText(t, true, true), "Northfield") << "exhibition";
}

class PreviewTest : public ScreenWindowsTest {
 protected:
  void SetUp() override {
    ScreenWindowsTest::SetUp();
    league::ScheduleState& s = league::ScheduleTables();
    s.ScheduleCount = 3;
    s.Schedule[2].Team[1] = kVisitors;
    s.Schedule[2].Team[2] = kHome;
    league::Teams().LeagueTeams[kHome].ArenaName = "Harbour Gardens";
    league::Teams().LeagueTeams[kHome].Wins = 1;
    PreviewLinks().GameDate = [] { return "Oct 12"; };
    league::Program().SelectedGame = 2;
  }
};

TEST_F(PreviewTest, PlayNowIsReportedAndCancelIsNot) {
  for (const bool play : {true, false}) {
    host.modalScripts["QvUpcomingGamePreview"] = [&](ui::Form& f) {
      auto& w = static_cast<QvUpcomingGamePreview&>(f);
      EXPECT_EQ(w.TeamLabel[1].Caption(), "Northfield");
      EXPECT_EQ(w.TeamLabel[2].Caption(), "Southport 1-0-0");
      EXPECT_EQ(w.ArenaLabel.Caption(), "Harbour Gardens");
      EXPECT_EQ(w.GameDateLabel.Caption(), "Oct 12");
      EXPECT_FALSE(w.TeamImage[1].Visible()) << "no logo file";
      EXPECT_EQ(league::Program().PreviewPlayChoice, 0);
      (play ? w.PlayNowCommand : w.OKCommand).UserClick();
    };
    league::Program().PreviewPlayChoice = 1;  // left by an earlier preview
    ShowUpcomingGamePreview();
    EXPECT_EQ(league::Program().PreviewPlayChoice, play ? 1 : 0);
  }
}

// A logo is shown when its name ends as a picture and its file is over 10
// bytes; one that fails to load ends the filling, so the home logo after a
// broken visitors' logo stays hidden. The labels take the team's first
// colour as ground and its second as text.
TEST_F(PreviewTest, LogosAndTheTeamsColours) {
  const std::filesystem::path logos = leagueDir / "logos";
  std::filesystem::create_directories(logos);
  league::Program().LogoFolder = logos.string() + "/";
  auto bytes = [&](const std::string& name, int n) { std::ofstream(logos / name) << testing_support::PictureBytes(n); };
  bytes("ten.bmp", 10);
  bytes("eleven.bmp", 11);
  bytes("home.gif", 40);
  bytes("logo.png", 40);
  bytes("broken.jpg", 40);
  host.unreadablePictures.push_back(league::ResolveName(league::ToPath(league::Program().LogoFolder), "broken.jpg").string());
  league::TeamRecord& visitors = league::Teams().LeagueTeams[kVisitors];
  league::TeamRecord& home = league::Teams().LeagueTeams[kHome];
  visitors.HomeForeColor = ui::vbRed;
  visitors.HomeBackColor = ui::vbWhite;
  struct Case {
    const char *visitorsLogo, *homeLogo;
    bool visitorsShown, homeShown;
  };
  for (const Case& c : {Case{"eleven.bmp", "home.gif", true, true}, Case{"ten.bmp", "home.gif", false, true},
                        Case{"logo.png", "home.gif", false, true}, Case{"broken.jpg", "home.gif", false, false},
                        Case{"eleven.bmp", "broken.jpg", true, false}}) {
    visitors.LogoFile = c.visitorsLogo;
    home.LogoFile = c.homeLogo;
    bool seen = false;
    host.modalScripts["QvUpcomingGamePreview"] = [&](ui::Form& f) {
      auto& w = static_cast<QvUpcomingGamePreview&>(f);
      seen = true;
      EXPECT_EQ(w.TeamImage[1].Visible(), c.visitorsShown) << c.visitorsLogo << " " << c.homeLogo;
      EXPECT_EQ(w.TeamImage[2].Visible(), c.homeShown) << c.visitorsLogo << " " << c.homeLogo;
      EXPECT_EQ(w.TeamLabel[1].BackColor(), ui::vbRed);
      EXPECT_EQ(w.TeamLabel[1].ForeColor(), ui::vbWhite);
      EXPECT_EQ(w.ArenaLabel.Caption(), "Harbour Gardens");
      w.OKCommand.UserClick();
    };
    ShowUpcomingGamePreview();
    EXPECT_TRUE(seen);
  }
}

TEST_F(PreviewTest, NoSelectedGameShowsNothing) {
  for (const int game : {0, 4}) {
    league::Program().SelectedGame = game;
    league::Program().PreviewPlayChoice = 1;
    ShowUpcomingGamePreview();  // a modal window without a script would fail the test
    EXPECT_EQ(league::Program().PreviewPlayChoice, 0);
  }
  EXPECT_TRUE(host.shown.empty());
}

// ---- Chat

TEST(ChatTexts, TheMessageHoldsTwentyCharactersOfTypeAndFortyOfLine) {
  EXPECT_EQ(ChatLine("NOR", "good game   "), "NOR>good game");
  EXPECT_EQ(ChatLine("NOR", ""), "NOR>");
  const std::string message = ChatMessage(ChatLine("NOR", std::string(50, 'x')));
  ASSERT_EQ(message.size(), 60u);
  EXPECT_EQ(message.substr(0, 20), "CHAT" + std::string(16, ' '));
  EXPECT_EQ(message.substr(20), "NOR>" + std::string(36, 'x')) << "a long line arrives cut";
  EXPECT_EQ(ChatMessage("NOR>hi").substr(20), "NOR>hi" + std::string(34, ' '));
}

TEST_F(ScreenWindowsTest, ALocalChatLineIsOnlyListedAndAnInternetOneIsSent) {
  QvGamescreen& screen = Screen();
  screen.ChatFrame.SetVisible(true);
  screen.ChatSendText.SetText("hello ");
  screen.SendCommand.UserClick();
  ASSERT_EQ(screen.ChatList.ListCount(), 1);
  EXPECT_EQ(screen.ChatList.List(0), "SOU>hello") << "the side a person coaches, else the home side";
  EXPECT_EQ(screen.ChatSendText.Text(), "");
  EXPECT_TRUE(host.messages.empty());

  // In an internet game the line is listed and sent to the other computer.
  std::vector<std::string> sent;
  engine::InternetSenders senders;
  senders.SendChatMessage = [&](const std::string& line) { sent.push_back(line); };
  engine::SetInternetSenders(senders);
  league::Program().InternetHost = "Y";
  engine::ShownGame().LocalSlotB = 1;
  screen.ChatSendText.SetText("hi");
  screen.SendCommand.UserClick();
  engine::SetInternetSenders({});
  EXPECT_EQ(screen.ChatList.List(1), "NOR>hi");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("hi"), std::string::npos);
  EXPECT_TRUE(host.messages.empty());
}

// ---- Options pop-up on the rink

TEST_F(ScreenWindowsTest, ARightClickOnTheRinkPopsUpTheOptions) {
  QvGamescreen& screen = Screen();
  screen.IceImage.UserMouseDown(ui::vbLeftButton, 0, 100, 100);
  EXPECT_TRUE(host.popups.empty());
  int translations = 0;
  host.modalScripts["QvTranslationEditor"] = [&](ui::Form& f) {
    ++translations;
    f.Hide();
  };
  host.popupPicks = {"Edit Narrator Translations"};
  screen.IceImage.UserMouseDown(ui::vbRightButton, 0, 100, 100);
  screen.IcePicture.UserMouseDown(ui::vbRightButton, 0, 100, 100);
  ASSERT_EQ(host.popups.size(), 2u);
  const std::vector<ui::PopupItem>& items = host.popups[0].items;
  ASSERT_EQ(items.size(), 10u);  // nine options and the simulate-ahead list
  EXPECT_EQ(items[0].Caption, "Switch To Vertical Rink");
  EXPECT_EQ(items[9].Items.size(), 13u);
  EXPECT_EQ(translations, 1) << "the option opens the pronunciation editor";
  EXPECT_EQ(host.popups[1].chosen, "");
}

// ---- Final score

// The final score: the shootout's winner is shown one goal more than his
// goals of play; a game without a shootout shows its goals.
TEST_F(ScreenWindowsTest, TheFinalScoreGivesTheShootoutWinnerOneGoalMore) {
  QvGamescreen& screen = Screen();
  engine::GameState& g = engine::Game();
  g.Goals[1] = g.Goals[2] = 3;
  g.ShotsOnGoal[1] = 30;
  g.ShotsOnGoal[2] = 7;
  struct Case {
    int round, shootout1, shootout2;
    const char* visitors;
    const char* home;
  } cases[] = {
      {2, 1, 2, " Northfield 3 ", " Southport 4 "},
      {3, 2, 1, " Northfield 4 ", " Southport 3 "},
      {1, 1, 2, " Northfield 3 ", " Southport 3 "},
      {2, 1, 1, " Northfield 3 ", " Southport 3 "},
  };
  GameScreenPort port;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.visitors) + c.home);
    g.ShootoutRound = c.round;
    g.ShootoutGoals[1] = c.shootout1;
    g.ShootoutGoals[2] = c.shootout2;
    port.ShowFinalScore();
    EXPECT_EQ(screen.TeamLabel[1].Caption(), c.visitors);
    EXPECT_EQ(screen.TeamLabel[2].Caption(), c.home);
    EXPECT_EQ(screen.ShotsLabel[1].Caption(), "Shots: 30");
    EXPECT_EQ(screen.ShotsLabel[2].Caption(), "Shots: 7");
  }
}

// ---- Windows of other parts

TEST_F(ScreenWindowsTest, TheTeamLabelOpensTheRosterAndALineupCellThePlayersCard) {
  QvGamescreen& screen = Screen();
  std::vector<std::string> opened;
  GameScreenLinks().OpenWindow = [&](const std::string& window) { opened.push_back(window); };
  int cardPlayer = 0;
  players::SetPlayerCardWindow([&](const players::CardContext&) { cardPlayer = league::Program().SelectedPlayer; });
  screen.TeamLabel[1].UserClick();
  engine::Game().OnIce(2, 2) = 14;
  screen.TeamGrid[2].UserClickCell(2, 1);
  players::SetPlayerCardWindow({});
  GameScreenLinks().OpenWindow = {};
  EXPECT_EQ(opened, (std::vector<std::string>{"QVROSTER"}));
  EXPECT_EQ(cardPlayer, 14);
  EXPECT_EQ(league::Program().CurrentTeam, kHome);
  EXPECT_TRUE(host.messages.empty());
}

// The visitors' roster from the menu: afterwards the ratings and the
// visitors' lineup grid follow what the roster window changed.
TEST_F(ScreenWindowsTest, TheVisitorRosterMenuRefillsTheLineupGrid) {
  QvGamescreen& screen = Screen();
  league::Program().GameInProgress = "Y";
  engine::GameState& g = engine::Game();
  g.NoDisplay = 0;
  g.SkatersOnIce(1) = g.SkatersOnIce(2) = 5;
  teams::Slots().GamePlayers(1, 3).ShortName = "Renamed";
  std::vector<std::string> opened;
  GameScreenLinks().OpenWindow = [&](const std::string& window) {
    opened.push_back(window);
    g.OnIce(1, 1) = 3;  // the user put another left wing on
  };
  screen.TeamGrid[1].SetTextMatrix(1, 1, "stale");
  screen.VisitorMenu.UserClick();
  GameScreenLinks().OpenWindow = {};
  EXPECT_EQ(opened, (std::vector<std::string>{"QVROSTER"}));
  EXPECT_EQ(league::Program().SideSlot, 1);
  EXPECT_EQ(league::Program().CurrentTeam, kVisitors);
  EXPECT_EQ(league::Trim(screen.TeamGrid[1].TextMatrix(1, 1)), "Renamed");
}

TEST_F(ScreenWindowsTest, APlayerCardOpensOnlyForAPlayerOnTheIce) {
  QvGamescreen& screen = Screen();
  std::vector<std::string> opened;
  // The player list an earlier window left (here the home side's roster
  // order) reaches the card untouched, whichever side is clicked.
  league::ProgramState& p = league::Program();
  p.FormModeA = 2;
  p.RosterSlotTable[1] = 12;
  p.RosterSlotTable[2] = 4;
  players::SetPlayerCardWindow([&](const players::CardContext& c) {
    EXPECT_EQ(c.Opener, players::CardOpener::GameScreen);
    EXPECT_EQ(p.FormModeA, 2);
    EXPECT_EQ(p.RosterSlotTable[1], 12);
    EXPECT_EQ(p.RosterSlotTable[2], 4);
    opened.push_back("QVPLAYERCARD side " + std::to_string(c.TeamSlot) + " slot " + std::to_string(c.RosterSlot));
  });
  ui::Grid& grid = screen.TeamGrid[1];
  engine::Game().OnIce(3, 1) = 0;
  engine::Game().OnIce(4, 1) = 8;
  grid.SetTextMatrix(4, 1, "---");
  // A position with nobody there still names the side and the empty slot.
  league::Program().SideSlot = 2;
  league::Program().SelectedPlayer = 99;
  grid.UserClickCell(3, 1);
  EXPECT_EQ(league::Program().SideSlot, 1);
  EXPECT_EQ(league::Program().SelectedPlayer, 0);
  for (const int row : {0, 3, 4}) grid.UserClickCell(row, 1);
  EXPECT_TRUE(opened.empty()) << "header, nobody there, empty position";
  engine::ShownGame().LocalSlotB = 2;  // an internet game: the other side's card stays closed
  grid.SetTextMatrix(4, 1, "Player");
  grid.UserClickCell(4, 1);
  EXPECT_TRUE(opened.empty());
  engine::ShownGame().LocalSlotB = 0;
  grid.UserClickCell(4, 1);
  // Row 6, the goalie's place, is the last the grid's positions reach.
  engine::Game().OnIce(6, 1) = 9;
  grid.SetTextMatrix(6, 1, "Goalie");
  if (grid.Rows() > 7) {
    grid.SetTextMatrix(7, 1, "Below");
    grid.UserClickCell(7, 1);
  }
  grid.UserClickCell(6, 1);
  players::SetPlayerCardWindow({});
  EXPECT_EQ(opened, (std::vector<std::string>{"QVPLAYERCARD side 1 slot 8", "QVPLAYERCARD side 1 slot 9"}));
}

TEST_F(ScreenWindowsTest, TheTickerScrollsOverFiftyPlaces) {
  ASSERT_TRUE(LoadGameScreen());
  EXPECT_EQ(GameScreenForm().TickerScroll.Min(), 0);
  EXPECT_EQ(GameScreenForm().TickerScroll.Max(), 50);
  EXPECT_EQ(GameScreenForm().TickerScroll.Value(), 0);
}


// The goal music stops on the tick that reaches its length; the count
// waits while the roster window is open.
TEST_F(ScreenWindowsTest, TheGoalMusicStopsAfterItsLengthInTicksAndWaitsForTheRoster) {
  QvGamescreen& screen = Screen();
  screen.StartingLineupPicture.SetVisible(false);
  league::Settings().ProgramSetup.GoalMusic = 3;
  league::SaveSetup();  // the screen's activation reads the setup again
  View().GoalMusicTicks = 0;
  screen.PlateTimer.SetEnabled(true);
  screen.AnthemPlayer.URL = "goal song";
  screen.CrowdPlayer.URL = "crowd";
  screen.PlateTimer_Timer();
  screen.PlateTimer_Timer();
  EXPECT_EQ(View().GoalMusicTicks, 2);
  EXPECT_EQ(screen.AnthemPlayer.URL, "goal song");  // two ticks: still playing
  teams::RosterWindow().SetVisible(true);
  screen.PlateTimer_Timer();
  EXPECT_EQ(View().GoalMusicTicks, 2);  // the roster is open: no count
  EXPECT_EQ(screen.AnthemPlayer.URL, "goal song");
  teams::RosterWindow().SetVisible(false);
  ASSERT_FALSE(teams::RosterWindowVisible());
  ASSERT_TRUE(screen.Visible());
  ASSERT_FALSE(screen.StartingLineupPicture.Visible());
  ASSERT_EQ(league::Settings().ProgramSetup.GoalMusic, 3);
  screen.PlateTimer_Timer();  // the third tick
  EXPECT_EQ(View().GoalMusicTicks, 0);
  EXPECT_EQ(screen.AnthemPlayer.URL, "");
  EXPECT_EQ(screen.CrowdPlayer.URL, "");
  EXPECT_FALSE(screen.PlateTimer.Enabled());
  teams::ResetRosterWindow();
  // The next goal song starts the count again from 0; the starting lineups
  // over the rink hold it as the roster does.
  View().GoalMusicTicks = 2;
  engine::Game().StepSound[1] = 99;
  engine::Game().PlayStartSide = 2;
  engine::Game().GameOver = "N";
  View().StepIndex = 1;
  PlaySoundEffect();
  EXPECT_EQ(View().GoalMusicTicks, 0);
  EXPECT_TRUE(screen.PlateTimer.Enabled());
  screen.AnthemPlayer.URL = "goal song";
  screen.PlateTimer_Timer();
  screen.StartingLineupPicture.SetVisible(true);
  screen.PlateTimer_Timer();
  EXPECT_EQ(View().GoalMusicTicks, 1);
  screen.StartingLineupPicture.SetVisible(false);
  screen.PlateTimer_Timer();
  screen.PlateTimer_Timer();
  EXPECT_EQ(screen.AnthemPlayer.URL, "");
  EXPECT_FALSE(screen.PlateTimer.Enabled());
}

// The cut-off's timer runs from the window's load on.
TEST_F(ScreenWindowsTest, TheGoalMusicTimerRunsFromTheLoad) {
  ResetGameScreen();
  ASSERT_TRUE(LoadGameScreen());
  EXPECT_TRUE(GameScreenForm().PlateTimer.Enabled());
  EXPECT_EQ(GameScreenForm().PlateTimer.Interval(), 1000);
}

// Options 1 to 3 switch 0 and 1 (another value stays) and are in the setup
// file at once; "Shot Video" waits while the click-to-shoot prompt is up;
// "Strategy" for a computer-coached side only beeps and saves nothing.
TEST_F(ScreenWindowsTest, OptionSwitchesAreSavedAtOnceAndStrategyForTheComputerOnlyBeeps) {
  QvGamescreen& screen = Screen();
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  struct Case {
    int item;
    league::Byte* field;
  } cases[] = {{1, &setup.DisplayShotVideo}, {2, &setup.SoundOn}, {3, &setup.NarratorOn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    *c.field = 0;
    screen.OptionMenu_Click(c.item);
    EXPECT_EQ(*c.field, 1);
    *c.field = 0;  // unsaved: the file has the switch's new value
    ASSERT_TRUE(league::ReadSetupRecordBack());
    EXPECT_EQ(*c.field, 1);
    screen.OptionMenu_Click(c.item);
    EXPECT_EQ(*c.field, 0);
    *c.field = 5;
    screen.OptionMenu_Click(c.item);
    EXPECT_EQ(*c.field, 5);
    *c.field = 0;
  }
  screen.ClickToShootCommand.SetVisible(true);
  screen.OptionMenu_Click(1);
  EXPECT_EQ(setup.DisplayShotVideo, 0);
  screen.OptionMenu_Click(2);
  EXPECT_EQ(setup.SoundOn, 1);  // the others at any time
  screen.ClickToShootCommand.SetVisible(false);
  league::SaveSetup();

  engine::Game().PuckSide = 1;
  league::Program().SideControl = {"", "C", "H"};
  setup.SoundOn = 0;  // not saved
  const int beeps = host.beeps;
  screen.OptionMenu_Click(4);
  EXPECT_EQ(host.beeps, beeps + 1);
  ASSERT_TRUE(league::ReadSetupRecordBack());
  EXPECT_EQ(setup.SoundOn, 1);  // the setup was not saved
}

// "Chat" shows the chat panel only in an internet game; the replay panel
// covers the play-by-play rows with its last line selected and its "Hide"
// centred across it.
TEST_F(ScreenWindowsTest, ChatOnlyInAnInternetGameAndTheReplayPanelLaidOut) {
  QvGamescreen& screen = Screen();
  screen.ChatFrame.SetVisible(false);
  screen.ChatMenu_Click();
  EXPECT_FALSE(screen.ChatFrame.Visible());
  league::Program().InternetHost = "Y";
  screen.ChatMenu_Click();
  EXPECT_TRUE(screen.ChatFrame.Visible());
  league::Program().InternetHost = "N";
  screen.ChatFrame.SetVisible(false);

  screen.PlayByPlayPicture.Move(300, 400, 7000, 5000);
  screen.HideReplayCommand.Move(0, 0, 1000, 400);
  screen.ReplayList.Clear();
  for (const char* line : {"first", "second", "third"}) screen.ReplayList.AddItem(line);
  screen.ReplayCommand_Click();
  EXPECT_TRUE(screen.ReplayFrame.Visible());
  EXPECT_EQ(screen.ReplayFrame.Left(), 0);
  EXPECT_EQ(screen.ReplayFrame.Top(), 0);
  EXPECT_EQ(screen.ReplayFrame.Width(), 7000);
  EXPECT_EQ(screen.ReplayFrame.Height(), 5000);
  EXPECT_EQ(screen.ReplayList.Width(), 6750);
  EXPECT_EQ(screen.ReplayList.Height(), 5000 - 3.5 * 400);
  EXPECT_EQ(screen.HideReplayCommand.Left(), 3000);
  EXPECT_EQ(screen.HideReplayCommand.Top(), 5000 - 400 - 500);
  EXPECT_EQ(screen.ReplayList.ListIndex(), 2);
  screen.HideReplayCommand_Click();
  EXPECT_FALSE(screen.ReplayFrame.Visible());
  EXPECT_EQ(screen.ReplayList.ListCount(), 3);  // kept while hidden
}

// Switching the rink lets the rink pictures load again and saves the setup.
TEST_F(ScreenWindowsTest, TheRinkSwitchAllowsTheRinkPicturesAgain) {
  QvGamescreen& screen = Screen();
  league::Settings().ProgramSetup.VerticalRink = 0;
  engine::ShownGame().NoRinkPictures = 1;
  engine::Game().StopRequest = 1;  // the play box it builds again returns at once
  screen.OptionMenu_Click(0);
  EXPECT_EQ(league::Settings().ProgramSetup.VerticalRink, 1);
  EXPECT_EQ(engine::ShownGame().NoRinkPictures, 0);
  screen.OptionMenu_Click(0);
  engine::Game().StopRequest = 0;
  EXPECT_EQ(league::Settings().ProgramSetup.VerticalRink, 0);
}

}  // namespace
