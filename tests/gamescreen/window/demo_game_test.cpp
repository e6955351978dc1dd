// A user coaches a game of the generated league to its end on the game
// screen, on the headless host, through the window's handlers only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/internet_calls.h"
#include "engine/lineups/goalie_penalty_server_window.h"
#include "engine/lineups/lineups.h"
#include "engine/lineups/quick_sub_window.h"
#include "engine/play_observer.h"
#include "engine/playbox/play_commands.h"
#include "engine/playbox/playbox.h"
#include "engine/resolution/resolution.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/video/audio_fixture.h"
#include "gamescreen/video/shot_prompt.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/line_slots.h"
#include "gamescreen/window/shown_game.h"
#include "league/dice.h"
#include "league/halted_game.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/box_file.h"
#include "postgame/box_load.h"
#include "postgame/post_game.h"
#include "season/season_state.h"
#include "support/fixture.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/loader/team_loader.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "ui/colour.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace {

using engine::Game;
using engine::GameState;
using gamescreen::QvGamescreen;

bool Faceoff() { return Game().IceState.starts_with("FACEOFF"); }

// The user's side (home) decides now: a play box was built for it, or the
// visitors changed lines for a faceoff and the home side changes last.
bool UsersTurn() {
  const GameState& g = Game();
  return g.PuckSide == 2 && (g.PlayBoxShown == 1 || (Faceoff() && g.IceState.ends_with("-2")));
}

// The home side's faceoff call as the first play after it starts.
struct FirstPlay : engine::PlayObserver {
  std::string homeFaceoffCall = "(no play)";
  bool seen = false;
  void PlayStarting() override {
    if (!seen) homeFaceoffCall = Game().FaceoffCalls(2);
    seen = true;
  }
};

bool Takes(const ui::Control& c) { return c.VisibleOnScreen() && c.EnabledOnScreen(); }

// What moves the game on: a command that changes nothing of it is a stall.
std::string Course() {
  const GameState& g = Game();
  return std::to_string(g.Period) + " " + std::to_string(g.ClockSeconds) + "." + std::to_string(g.ClockTenths) + " " +
         g.IceState + " " + std::to_string(g.PuckSide) + " " + std::to_string(g.Goals(1)) + "-" +
         std::to_string(g.Goals(2)) + " shots " + std::to_string(g.ShotsOnGoal(1)) + "-" +
         std::to_string(g.ShotsOnGoal(2)) + " shootout " + std::to_string(g.ShootoutRound) + ":" +
         std::to_string(g.ShootoutGoals(1)) + "-" + std::to_string(g.ShootoutGoals(2)) + " " + g.GameOver;
}

// One decision of the user, from what the screen offers; every panel the
// play box shows has a command that takes a click. Returns the command used.
// The command the user's last move clicked, set before the click runs.
std::string lastOffer;

std::string UserMove(QvGamescreen& w) {
  struct Offer {
    const char* name;
    ui::Control& control;
  };
  if (Takes(w.ShootOutCommand) && w.ShootOutList.ListCount() > 0 && w.ShootOutList.ListIndex() < 0)
    w.ShootOutList.UserSelect(0);
  if (Takes(w.PlayCallList) && w.PlayCallList.ListCount() > 0 && !Takes(w.OffensePlayCallShootCommand) &&
      !Takes(w.OffensePlayCallPassCommand) && !Takes(w.OffensePlayCallClearCommand)) {
    lastOffer = "PlayCallList";
    w.PlayCallList.UserSelect(0);
    w.PlayCallList.UserDblClick();
    return "PlayCallList";
  }
  for (const Offer& o : {Offer{"PenaltyShootoutContinueCommand", w.PenaltyShootoutContinueCommand},
                         Offer{"ShootOutCommand", w.ShootOutCommand}, Offer{"PenaltyShotCommand", w.PenaltyShotCommand},
                         Offer{"ContinueCommand", w.ContinueCommand},
                         Offer{"ContinueOffenseZoneCommand", w.ContinueOffenseZoneCommand},
                         Offer{"OffenseCommand", w.OffenseCommand[2]}, Offer{"OffenseCommand", w.OffenseCommand[3]},
                         Offer{"PowerPlayCommand", w.PowerPlayCommand[1]},
                         Offer{"ShortHandCommand", w.ShortHandCommand[1]},
                         Offer{"EmptyNetClearCommand", w.EmptyNetClearCommand}, Offer{"RushCommand", w.RushCommand},
                         Offer{"ShootCommand", w.ShootCommand},
                         Offer{"OffensePlayCallShootCommand", w.OffensePlayCallShootCommand},
                         Offer{"OffensePlayCallPassCommand", w.OffensePlayCallPassCommand},
                         Offer{"OffensePlayCallClearCommand", w.OffensePlayCallClearCommand}})
    if (Takes(o.control)) {
      lastOffer = o.name;
      o.control.UserClick();
      return o.name;
    }
  return "";
}

class DemoGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::TestHost host;
  std::vector<std::string> opened;

  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    // The finished game and its halted copies are stored as the program stores them.
    postgame::InstallGameEnd();
    gamescreen::ResetViewState();
    gamescreen::GameScreenLinks().OpenWindow = [this](const std::string& w) { opened.push_back(w); };
    league::Rules().TimeoutsAllowed = 1;
    // A game tied after regulation goes straight to a shootout of 3 rounds.
    league::Rules().OvertimeLength = 0;
    league::Rules().Shootout = 1;
    // Lines may change after icing, so the goalie button is never refused here.
    league::Rules().LineChangesOnIcing = 1;
  }
  void TearDown() override {
    gamescreen::GameScreenLinks() = {};
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }

  // A game between the first two teams of the schedule, the home side
  // coached by the user, to be shown on the game screen.
  static void StartHumanGame(unsigned seed) {
    league::SeedRandom(seed);
    const league::GameRecord& record = league::ScheduleTables().Schedule[1];
    gamescreen::StartHomeCoachedGame(record.Team[1], record.Team[2]);
  }

  // The user makes the game's decisions until `until` holds or the game
  // ends. The game must move on with every command: when it waits and
  // nothing the user may click moves it, that is a stall.
  void PlayOn(QvGamescreen& w, const std::function<bool()>& until, int limit = 3000) {
    GameState& g = Game();
    for (int step = 0; step < limit && g.GameOver != "Y" && !until(); ++step) {
      const std::string before = Course();
      std::string used;
      if (UsersTurn()) {
        used = UserMove(w);
        ASSERT_FALSE(used.empty()) << "the user's turn offers no command at " << before;
      } else {
        // Not the user's decision: the computer's side waits only for the
        // user's "1-Continue" of its shootout shooter; otherwise the user
        // lets the computer go on.
        used = Takes(w.PenaltyShootoutContinueCommand) ? "PenaltyShootoutContinueCommand" : "CPUCommand";
        lastOffer = used;
        (used == "CPUCommand" ? static_cast<ui::Control&>(w.CPUCommand) : w.PenaltyShootoutContinueCommand)
            .UserClick();
      }
      ASSERT_NE(Course(), before) << used << " left the game where it stood: a stall. box " << g.PlayBoxShown
                                  << " turn " << g.TurnSide << " pause " << g.PauseVisible << "/"
                                  << w.PauseCommand.Visible() << " pending " << g.PendingAction << " running "
                                  << gamescreen::View().CommandRunning
                                  << " anim " << gamescreen::View().Animating << " stop " << g.StopRequest << "/"
                                  << g.GameStopFlag << " flagC " << engine::ShownGame().PlayFlagC;
    }
    ASSERT_TRUE(g.GameOver == "Y" || until()) << "no end after " << limit << " decisions at " << Course();
  }
};

TEST_F(DemoGameTest, UserCoachesAGameToItsEnd) {
  StartHumanGame(2);
  // No anthems take the first clicks.
  league::Settings().ProgramSetup.Anthems = 0;
  // The quick substitution pulls the goalie for an extra attacker, or puts
  // the goalie back, as the user would.
  host.modalScripts["QVQUICKSUB"] = [](ui::Form& f) {
    auto& sub = static_cast<engine::QVQUICKSUB&>(f);
    sub.PullGoalieCheck.UserClick();
    ASSERT_GT(sub.PlayerList.ListCount(), 0);
    sub.PlayerList.UserSelect(0);
    sub.PlayerList.UserDblClick();
  };
  bool scripted = false;
  host.modalScripts["QvGamescreen"] = [&](ui::Form& f) {
    auto& w = static_cast<QvGamescreen&>(f);
    GameState& g = Game();
    scripted = true;
    auto usersFaceoff = [&] { return UsersTurn() && Faceoff(); };
    auto usersPlay = [&] { return UsersTurn() && !Faceoff() && g.IceState != "CONTINUE-BOX"; };

    // The opening faceoff: the play box offers the faceoff calls.
    ASSERT_TRUE(usersFaceoff()) << Course();
    ASSERT_TRUE(w.BalancedPlayCallPicture.Visible());
    EXPECT_EQ(w.OffenseCommand[2].Caption(), "2-Aggressive");

    // A whole forward line from the header of the grids: line 2.
    {
      const std::string state = g.IceState;
      w.ForwardsGridHeader.SetCol(6);
      w.ForwardsGridHeader.UserClick();
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.OnIce(k, 2), g.LineChoiceB(k, 2, 2));
      EXPECT_EQ(g.IceState, state);
      EXPECT_TRUE(UsersTurn());
    }

    // The faceoff call: the puck is dropped with it as the side's call.
    {
      FirstPlay faceoff;
      engine::PlayObserver* before = engine::ActivePlayObserver();
      engine::SetPlayObserver(&faceoff);
      w.OffenseCommand[2].UserClick();
      engine::SetPlayObserver(before);
      EXPECT_EQ(faceoff.homeFaceoffCall, "AGGRESSIVE");
      EXPECT_LT(g.ClockSeconds, league::Rules().PeriodMinutes * 60);
    }

    // A play call in open play, from whichever panel the play box shows.
    PlayOn(w, usersPlay);
    ASSERT_TRUE(usersPlay()) << Course();
    {
      const std::string before = Course();
      const std::string used = UserMove(w);
      EXPECT_FALSE(used.empty()) << before;
      EXPECT_NE(Course(), before) << used;
    }

    // A timeout at the next stoppage: spent, and the faceoff starts over
    // with the visitors' lines.
    PlayOn(w, usersFaceoff);
    ASSERT_TRUE(usersFaceoff()) << Course();
    {
      const int left = g.StepValues(2);
      ASSERT_GE(left, 1);
      ASSERT_TRUE(Takes(w.TimeoutCommand));
      w.TimeoutCommand.UserClick();
      EXPECT_EQ(g.StepValues(2), left - 1);
      EXPECT_TRUE(Faceoff()) << g.IceState;
      // The next faceoff offers the timeout only while one is left.
      PlayOn(w, usersFaceoff);
      ASSERT_TRUE(usersFaceoff()) << Course();
      EXPECT_EQ(Takes(w.TimeoutCommand), g.StepValues(2) > 0);
    }

    // A penalty shot for the user's side, awarded as the engine awards it.
    PlayOn(w, usersPlay);
    ASSERT_TRUE(usersPlay()) << Course();
    {
      g.IceState = "PENALTY-SHOT";
      g.PuckSide = 2;
      g.OtherSide = 1;
      engine::PickPenaltyShooter();
      ASSERT_GT(g.ShooterSlot, 0);
      engine::SetPlayBox();
      ASSERT_TRUE(w.PenaltyShotPlayCallPicture.Visible());
      EXPECT_FALSE(w.BalancedPlayCallPicture.Visible());
      const int goals = g.Goals(2);
      w.PenaltyShotCommand.UserClick();
      EXPECT_TRUE(g.PlayResult == "GOAL" || g.PlayResult == "SAVE" || g.PlayResult == "NO-SHOT") << g.PlayResult;
      EXPECT_EQ(g.Goals(2), goals + (g.PlayResult == "GOAL" ? 1 : 0));
      EXPECT_NE(g.IceState, "PENALTY-SHOT");
    }

    // Late in the third, a goal down: the goalie comes off for an extra
    // attacker.
    auto pullChance = [&] {
      return UsersTurn() && (Faceoff() || g.IceState == "DEFENSE-ZONE" || g.IceState == "NEUTRAL-ZONE") &&
             Takes(w.PullGoalieCommand);
    };
    g.Period = league::Rules().RegulationPeriods;
    g.ClockSeconds = 300;
    g.Goals(1) = g.Goals(2) + 1;
    PlayOn(w, pullChance);
    ASSERT_TRUE(pullChance()) << Course();
    {
      const std::string state = g.IceState;
      w.PullGoalieCommand.UserClick();
      EXPECT_EQ(g.PlaySideTable(2), 1);
      EXPECT_GT(g.OnIce(6, 2), 0);
      EXPECT_NE(g.OnIce(6, 2), g.GoalieSlot(2));
      EXPECT_EQ(g.IceState, state);
      EXPECT_EQ(engine::ShownGame().PlayFlagC, 0);
    }
    // The user thinks again: the goalie goes back before the play.
    w.PullGoalieCommand.UserClick();
    EXPECT_EQ(g.PlaySideTable(2), 0);
    EXPECT_EQ(g.OnIce(6, 2), g.GoalieSlot(2));
    EXPECT_EQ(engine::ShownGame().PlayFlagC, 0);

    // Tied when regulation runs out: the shootout, as the clock starts it.
    g.Goals(1) = g.Goals(2);
    g.ClockSeconds = 0;
    g.IceState = "SHOOTOUT";
    g.PuckSide = 1;
    g.OtherSide = 2;
    engine::SetPlayBox();
    w.ShowPlayBox();
    PlayOn(w, [&] { return UsersTurn() && g.IceState == "SHOOTOUT"; });
    ASSERT_EQ(g.IceState, "SHOOTOUT") << Course();
    EXPECT_TRUE(w.ShootOutPlayCallPicture.Visible());
    EXPECT_FALSE(w.LineChangeFrame.Visible());
    PlayOn(w, [] { return false; });
    EXPECT_EQ(g.GameOver, "Y");
    f.Hide();
  };
  gamescreen::ShowGameScreen();
  ASSERT_TRUE(scripted);

  const GameState& g = Game();
  ASSERT_EQ(g.GameOver, "Y");
  // The roster window was offered to the user's side before the first play.
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.front(), "QVROSTER");
  // The shootout decided the game: its winner has strictly more shootout goals.
  EXPECT_EQ(g.Goals(1), g.Goals(2));
  ASSERT_NE(g.ShootoutGoals(1), g.ShootoutGoals(2));
  const int winner = g.ShootoutGoals(1) > g.ShootoutGoals(2) ? 1 : 2;
  EXPECT_EQ(g.WinnerSide, winner);
  EXPECT_EQ(g.ShootoutWinGoal(winner), 1);
  EXPECT_EQ(g.ShootoutWinGoal(3 - winner), 0);
}

}  // namespace

namespace {

// The game screen of a game just started, at the user's first decision.
class StartedGameTest : public DemoGameTest {
 protected:
  QvGamescreen* screen = nullptr;
  void OpenAtFirstDecision(unsigned seed) {
    StartHumanGame(seed);
    ASSERT_TRUE(gamescreen::LoadGameScreen());
    screen = &gamescreen::GameScreenForm();
    screen->Show();
    ASSERT_EQ(league::Program().GameScreenShown, "Y");
    ASSERT_TRUE(UsersTurn());
  }
  // A game played on screen to its end: no sound, the recaps closed, and a
  // goalie's penalty served by the first skater listed.
  void PlayQuietlyOnScreen() {
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    setup.SoundOn = 0;
    setup.Anthems = 0;
    host.modalScripts["QvPeriodRecap"] = [](ui::Form& f) { f.Hide(); };
    host.modalScripts["QvGoaliePenaltyServer"] = [](ui::Form& f) {
      auto& form = static_cast<engine::QvGoaliePenaltyServer&>(f);
      form.PlayerList.SetListIndex(0);
      form.PlayerList.UserDblClick();
    };
  }
  // A halted game was written into the league folder.
  bool HaltedGameKept() const {
    for (const auto& e : std::filesystem::directory_iterator(leagueDir))
      if (e.path().extension() == ".HAL") return true;
    return false;
  }
};

// The home side changes last: the second phase of a faceoff takes the call
// it was given as the home side's call for the draw, except in the home
// side's own zone, where its earlier call stands. An empty-net call is the
// side's call at every faceoff.
TEST_F(StartedGameTest, SecondFaceoffPhaseStoresTheHomeSidesCall) {
  struct Case {
    const char* state;
    bool emptyNet;  // the empty-net panel's "3-Clear", else the Continue key with "SAFE"
    const char* call;
  };
  for (const Case& c : {Case{"FACEOFF-CENTER-2", false, "SAFE"}, Case{"FACEOFF-DEFENSE-1-2", false, "SAFE"},
                        Case{"FACEOFF-NEUTRAL-1-2", false, "SAFE"}, Case{"FACEOFF-DEFENSE-2-2", false, "BALANCED"},
                        Case{"FACEOFF-NEUTRAL-2-2", false, "SAFE"}, Case{"FACEOFF-CENTER-2", true, "CLEAR"},
                        Case{"FACEOFF-DEFENSE-1-2", true, "CLEAR"}, Case{"FACEOFF-NEUTRAL-1-2", true, "CLEAR"},
                        Case{"FACEOFF-DEFENSE-2-2", true, "CLEAR"}, Case{"FACEOFF-NEUTRAL-2-2", true, "CLEAR"}}) {
    SCOPED_TRACE(std::string(c.state) + (c.emptyNet ? " empty net" : " continue"));
    OpenAtFirstDecision(11);
    GameState& g = Game();
    g.IceState = c.state;
    g.PuckSide = 2;
    g.OtherSide = 2;  // the routine hands the decision to side 2
    g.FaceoffCalls(2) = "BALANCED";
    // The faceoff is the first play the command starts.
    FirstPlay faceoff;
    engine::PlayObserver* before = engine::ActivePlayObserver();
    engine::SetPlayObserver(&faceoff);
    if (c.emptyNet) {
      screen->EmptyNetClearCommand.UserClick();
    } else {
      g.PlayCall = "SAFE";
      screen->ContinueRoutine();
    }
    engine::SetPlayObserver(before);
    EXPECT_EQ(faceoff.homeFaceoffCall, c.call);
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
}

TEST_F(StartedGameTest, TheQuickSubWindowsMarkGoesOnceTheSubstitutionIsHandled) {
  // The window marks the screen busy while it is open; each way of opening
  // it clears the mark when it is done, at a faceoff and in open play, so the
  // screen's next activation and redraw are whole again before any play.
  enum Opener { Grid, Marker, Goalie };
  struct Case {
    const char* state;  // "" keeps the opening faceoff
    Opener opener;
  };
  for (const Case& c : {Case{"", Grid}, Case{"", Marker}, Case{"", Goalie}, Case{"NEUTRAL-ZONE", Grid},
                        Case{"NEUTRAL-ZONE", Marker}, Case{"NEUTRAL-ZONE", Goalie}}) {
    SCOPED_TRACE(std::string(c.state) + " opener " + std::to_string(c.opener));
    OpenAtFirstDecision(7);
    GameState& g = Game();
    if (*c.state != '\0') {
      g.IceState = c.state;
      g.SkatersOnIce(1) = g.SkatersOnIce(2);
    }
    int shown = 0;
    host.modalScripts["QVQUICKSUB"] = [&](ui::Form& f) {
      ++shown;
      EXPECT_EQ(engine::ShownGame().PlayFlagC, 1);
      static_cast<engine::QVQUICKSUB&>(f).Command1.UserClick();
    };
    const int clockBefore = g.ClockSeconds;
    switch (c.opener) {
      case Grid:
        screen->ForwardsGrid.SetRow(1);
        screen->ForwardsGrid.SetCol(1);
        screen->ForwardsGrid.UserClick();
        break;
      case Marker: screen->oLab[7].UserClick(); break;
      case Goalie: screen->PullGoalieCommand.UserClick(); break;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(engine::ShownGame().PlayFlagC, 0);
    EXPECT_EQ(g.ClockSeconds, clockBefore);  // no play ran to clear it
    host.modalScripts.erase("QVQUICKSUB");
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
}

// The first "CPU" of a game shows the starting lineups, unless the roster
// window is open then.
TEST_F(StartedGameTest, TheStartingLineupsWaitWhileTheRosterIsOpen) {
  for (const bool rosterOpen : {true, false}) {
    SCOPED_TRACE(rosterOpen ? "roster open" : "roster closed");
    OpenAtFirstDecision(3);
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    setup.DisplayPregameLineups = 1;
    setup.Anthems = 0;
    setup.NarratorOn = 0;
    engine::ShownGame().PregameLineupsShown = "N";
    if (rosterOpen) teams::RosterWindow().SetVisible(true);
    Game().StopRequest = 1;  // the step the click starts returns at once
    screen->CPUCommand.UserClick();
    Game().StopRequest = 0;
    EXPECT_EQ(engine::ShownGame().PregameLineupsShown, rosterOpen ? "N" : "Y");
    teams::ResetRosterWindow();
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
}

// The first call of a game, with the announcer's starting lineups on, says
// the welcome and both lineups at once, under a header that tells so.
TEST_F(StartedGameTest, TheFirstCallSpeaksTheStartingLineupsAtOnce) {
  // The header as each sentence is said.
  struct HeaderVoice : gamescreen::RecordingVoice {
    std::vector<std::string> headers;
    void Speak(const std::string& text, int flags) override {
      RecordingVoice::Speak(text, flags);
      const ui::Label& h = gamescreen::GameScreenForm().PbpHeader;
      headers.push_back(h.Caption() +
                        (h.BackColor() == ui::vbBlack && h.ForeColor() == ui::vbWhite ? " white on black" : ""));
    }
  } voice;
  platform::SetSpeechVoice(&voice);
  OpenAtFirstDecision(3);
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.Anthems = 0;
  setup.SoundOn = 0;
  setup.NarratorOn = setup.NarratorStartingLineups = 1;
  setup.NarratorScoring = setup.NarratorFouls = setup.NarratorMisc = setup.NarratorFullPbp = 0;
  setup.NarratorPeriodScores = 0;
  auto lineupsSaid = [&] {
    int n = 0;
    for (std::size_t k = 0; k < voice.spoken.size(); ++k)
      if (voice.spoken[k].first.rfind(" welcome to ", 0) == 0 &&
          voice.spoken[k].first.find(" starting lineups ") != std::string::npos) {
        EXPECT_EQ(voice.spoken[k].second, 2);
        EXPECT_EQ(voice.headers[k], " Starting Lineups....  white on black");
        ++n;
      }
    return n;
  };
  Game().StopRequest = 1;  // the step the click starts returns at once
  screen->OffenseCommand[1].UserClick();
  Game().StopRequest = 0;
  EXPECT_EQ(engine::ShownGame().StartingLineupsSpoken, "Y");
  EXPECT_EQ(lineupsSaid(), 1);
  platform::SetSpeechVoice(nullptr);
  screen->Hide();
  gamescreen::ResetGameScreen();
}

// Before a game starts each "CPU" click plays one anthem and runs no step:
// the visitors' first, then the home team's (only the home team's when the
// two are the same); the next click lets the computer decide.
TEST_F(StartedGameTest, TheFirstCallsPlayTheAnthemsOneByOne) {
  struct Case {
    int visitors, home;
    std::vector<int> sounds;  // the sound code of each click before the step
  } cases[] = {{0, 1, {81, 82}}, {1, 0, {82, 81}}, {1, 1, {82}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.visitors) + " " + std::to_string(c.home));
    OpenAtFirstDecision(3);
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    setup.Anthems = 1;
    setup.SoundOn = 0;
    setup.NarratorOn = 0;
    const auto& teams = league::Program().GameTeam;
    league::Teams().LeagueTeams[teams[1]].Anthem = static_cast<league::Byte>(c.visitors);
    league::Teams().LeagueTeams[teams[2]].Anthem = static_cast<league::Byte>(c.home);
    GameState& g = Game();
    const std::string before = Course();
    for (int sound : c.sounds) {
      g.StepSound(1) = 0;
      screen->CPUCommand.UserClick();
      EXPECT_EQ(g.StepSound(1), sound);
      EXPECT_EQ(Course(), before) << "an anthem click runs no step";
    }
    EXPECT_EQ(engine::ShownGame().AnthemPlayed(1), 1);
    EXPECT_EQ(engine::ShownGame().AnthemPlayed(2), 1);
    FirstPlay step;
    engine::PlayObserver* observer = engine::ActivePlayObserver();
    engine::SetPlayObserver(&step);
    g.StepSound(1) = 0;
    screen->CPUCommand.UserClick();
    engine::SetPlayObserver(observer);
    EXPECT_TRUE(step.seen) << "the next click lets the computer decide";
    EXPECT_NE(Course(), before);
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
}

// A typed key counts only with the display on, no run ahead pending and no
// hourglass; "C" then lets the computer decide.
TEST_F(StartedGameTest, KeysAreDroppedWhileTheyMayNotCount) {
  enum Block { Hourglass, RunAhead, NoDisplay, Nothing };
  for (Block block : {Hourglass, RunAhead, NoDisplay, Nothing}) {
    SCOPED_TRACE(block);
    league::Settings().ProgramSetup.Anthems = 0;
    OpenAtFirstDecision(5);
    GameState& g = Game();
    if (block == Hourglass) screen->SetMousePointer(ui::vbHourglass);
    if (block == RunAhead) g.PendingAction = engine::ZoomCaption(1);
    if (block == NoDisplay) g.NoDisplay = 1;
    engine::ShownGame().KeyWaiting = 1;
    FirstPlay step;
    engine::PlayObserver* before = engine::ActivePlayObserver();
    engine::SetPlayObserver(&step);
    screen->KeyPressList.UserKeyPress('c');
    engine::SetPlayObserver(before);
    screen->SetMousePointer(ui::vbDefault);
    g.PendingAction = "NONE";
    g.NoDisplay = 0;
    EXPECT_EQ(step.seen, block == Nothing);
    EXPECT_EQ(engine::ShownGame().KeyWaiting, block == Nothing ? 0 : 1);
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
}

// "Setup" does nothing while a watched computer game runs ("Pause" up);
// once paused ("Continue") it opens the game options.
TEST_F(StartedGameTest, SetupWaitsForAPausedComputerGame) {
  league::Settings().ProgramSetup.Anthems = 0;
  OpenAtFirstDecision(5);
  int shown = 0;
  host.modalScripts["QVGAMEsetup"] = [&](ui::Form& f) {
    ++shown;
    f.Hide();
  };
  screen->PauseCommand.SetCaption("Pause");
  screen->PauseCommand.SetVisible(true);
  screen->SetupCommand.UserClick();
  EXPECT_EQ(shown, 0);
  screen->PauseCommand.SetCaption("Continue");
  screen->SetupCommand.UserClick();
  EXPECT_EQ(shown, 1);
  screen->PauseCommand.SetVisible(false);
  screen->SetupCommand.UserClick();
  EXPECT_EQ(shown, 2);
  host.modalScripts.erase("QVGAMEsetup");
  screen->Hide();
  gamescreen::ResetGameScreen();
}

// Every later activation re-lays the window, unless a command's own window
// is over it (then only the console's hold ends) or a shot waits for its
// click (then the rink and the tabs only).
TEST_F(StartedGameTest, ALaterActivationReLaysTheWindowUnlessAWindowOrTheShotPromptIsOver) {
  struct Case {
    const char* what;
    bool ownWindow, shotPrompt;
    double width;
  };
  for (const Case& c : {Case{"plain", false, false, 0}, Case{"own window", true, false, 0},
                        Case{"shot prompt", false, true, 0}, Case{"minimised", false, false, 500},
                        Case{"just wider than minimised", false, false, 501}}) {
    SCOPED_TRACE(c.what);
    OpenAtFirstDecision(3);
    season::Season().NowPlayingHold = 1;
    engine::ShownGame().PlayFlagC = c.ownWindow ? 1 : 0;
    screen->ClickToShootCommand.SetVisible(c.shotPrompt);
    if (c.width > 0) screen->SetWidth(c.width);
    screen->IcePicture.SetTop(1);
    screen->IceImage.SetVisible(false);
    screen->LineupTab.SetTabHeight(7);
    screen->PauseCommand.Move(0, 0);
    screen->Activate();
    EXPECT_EQ(season::Season().NowPlayingHold, 0);
    const bool relaid = !c.ownWindow && !c.shotPrompt;
    EXPECT_EQ(screen->IceImage.Visible(), !c.ownWindow);
    EXPECT_EQ(screen->LineupTab.TabHeight() == 7, c.ownWindow || c.width == 500);
    if (!c.ownWindow && c.width != 500)
      EXPECT_DOUBLE_EQ(screen->LineupTab.TabHeight(), screen->LineupTab.Height() * 300 / 2694);
    EXPECT_EQ(screen->IcePicture.Top() != 1, relaid);
    if (relaid) {
      EXPECT_DOUBLE_EQ(screen->IcePicture.Top(),
                       screen->ScoreboardPicture.Top() + screen->ScoreboardPicture.Height() + 45);
      EXPECT_DOUBLE_EQ(screen->PauseCommand.Left(), (screen->IcePicture.Width() - screen->PauseCommand.Width()) / 2);
      EXPECT_DOUBLE_EQ(screen->PauseCommand.Top(),
                       screen->IcePicture.Height() - 1.5 * screen->PauseCommand.Height());
    }
    engine::ShownGame().PlayFlagC = 0;
    screen->ClickToShootCommand.SetVisible(false);
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
}

// The starting lineups show at an activation only at the very start of the
// game, and not while the roster window is up.
TEST_F(StartedGameTest, TheStartingLineupsShowOnActivationOnlyAtTheStartWithoutTheRoster) {
  struct Case {
    const char* what;
    bool roster;
    int clockLess;
    bool shown;
  };
  for (const Case& c : {Case{"at the start", false, 0, true}, Case{"roster up", true, 0, false},
                        Case{"a second in", false, 1, false}}) {
    SCOPED_TRACE(c.what);
    OpenAtFirstDecision(3);
    league::Settings().ProgramSetup.DisplayPregameLineups = 1;
    engine::ShownGame().PregameLineupsShown = "N";
    Game().ClockSeconds = league::Rules().PeriodMinutes * 60 - c.clockLess;
    screen->StartingLineupPicture.SetVisible(!c.shown);
    if (c.roster) teams::RosterWindow().SetVisible(true);
    screen->Activate();
    EXPECT_EQ(screen->StartingLineupPicture.Visible(), c.shown);
    teams::ResetRosterWindow();
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
}

// The first activation offers the roster window to each human side before
// the first play box, visitors first; an internet game offers none.
TEST_F(DemoGameTest, TheFirstActivationShowsEachHumanSidesRosterVisitorsFirst) {
  struct Case {
    const char* what;
    bool visitorsHuman, host;
    std::vector<int> sides;
  };
  for (const Case& c : {Case{"home human", false, false, {2}}, Case{"both human", true, false, {1, 2}},
                        Case{"internet host", true, true, {}}}) {
    SCOPED_TRACE(c.what);
    std::vector<int> teams;
    gamescreen::GameScreenLinks().OpenWindow = [&](const std::string& w) {
      EXPECT_EQ(w, "QVROSTER");
      teams.push_back(league::Program().CurrentTeam);
    };
    StartHumanGame(3);
    league::ProgramState& p = league::Program();
    if (c.visitorsHuman) p.SideControl.at(1) = "H";
    if (c.host) {
      p.InternetHost = "Y";
      p.RemoteSlot = 1;
    }
    engine::InternetSenders quiet;
    quiet.SendPlayBox = [] {};
    quiet.SendUpdate = [] {};
    engine::SetInternetSenders(quiet);
    ASSERT_TRUE(gamescreen::LoadGameScreen());
    QvGamescreen& w = gamescreen::GameScreenForm();
    w.Show();
    engine::SetInternetSenders({});
    std::vector<int> expected;
    for (int side : c.sides) expected.push_back(p.GameTeam.at(static_cast<std::size_t>(side)));
    EXPECT_EQ(teams, expected);
    EXPECT_EQ(p.GameScreenShown, "Y");
    p.InternetHost = "N";
    p.RemoteSlot = 0;
    w.Hide();
    gamescreen::ResetGameScreen();
    gamescreen::ResetViewState();
  }
}

// The roster entries name the game's two teams, anew at every game's first
// activation; the first Options entry follows the rink setting, with the
// load's wording for the upright rink until the first redraw.
TEST_F(DemoGameTest, TheMenusNameTheGamesTeamsAndTheRinkToSwitchTo) {
  const league::GameRecord& record = league::ScheduleTables().Schedule[1];
  auto city = [](int team) { return league::Trim(league::Teams().LeagueTeams[team].City.str()); };
  struct Case {
    int visitors, home, vertical;
    const char* loaded;
    const char* redrawn;
  };
  for (const Case& c : {Case{record.Team[1], record.Team[2], 1, "Switch To Horizontal Ice", "Switch To Horizontal Rink"},
                        Case{record.Team[2], record.Team[1], 0, "Switch To Vertical Rink", "Switch To Vertical Rink"}}) {
    SCOPED_TRACE(c.vertical);
    league::Settings().ProgramSetup.VerticalRink = static_cast<league::Byte>(c.vertical);
    gamescreen::StartHomeCoachedGame(c.visitors, c.home);
    ASSERT_TRUE(gamescreen::LoadGameScreen());
    QvGamescreen& w = gamescreen::GameScreenForm();
    EXPECT_EQ(w.OptionMenu[0].Caption(), c.loaded);
    w.Show();
    EXPECT_EQ(w.VisitorMenu.Caption(), city(c.visitors) + " Roster");
    EXPECT_EQ(w.HomeMenu.Caption(), city(c.home) + " Roster");
    gamescreen::RefreshGameScreen();
    EXPECT_EQ(w.OptionMenu[0].Caption(), c.redrawn);
    w.Hide();
    ASSERT_TRUE(w.Unload());
    gamescreen::ResetViewState();
  }
}

TEST_F(StartedGameTest, ClosingMidGameAsksAndKeepsTheGame) {
  OpenAtFirstDecision(3);
  GameState& g = Game();
  // No: the game goes on where it stood.
  host.answers = {ui::vbNo};
  screen->UserClose();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Are you sure?");
  EXPECT_EQ(host.messages[0].title, "End The Game In Progress?");
  EXPECT_TRUE(screen->Loaded());
  EXPECT_EQ(league::Program().GameInProgress, "Y");

  // Yes while simulating ahead: the game is abandoned without a halted
  // game, and without a question about it.
  g.PendingAction = "End 1st Period";
  host.answers = {ui::vbYes};
  screen->UserClose();
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_FALSE(screen->Loaded());
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_FALSE(HaltedGameKept());
}

// A host closing a game mid-way: a game with a side coached from the other
// computer ends the call (the client cannot go on without it); a game of
// the host's own, begun before it took the call, leaves the call waiting.
TEST_F(StartedGameTest, ClosingTheHostsOwnGameKeepsTheCall) {
  struct Case {
    const char* what;
    int remote;
    int callsEnded;
  };
  for (Case c : {Case{"the game with the other computer", 2, 1}, Case{"the host's own game", 0, 0}}) {
    SCOPED_TRACE(c.what);
    OpenAtFirstDecision(3);
    league::ProgramState& p = league::Program();
    p.InternetHost = "Y";
    p.RemoteSlot = c.remote;
    int callsEnded = 0;
    engine::InternetSenders senders;
    senders.LeaveHostGame = [&] {
      ++callsEnded;
      p.InternetHost = "N";  // as the session's disconnect does
      p.RemoteSlot = 0;
    };
    engine::SetInternetSenders(senders);
    host.answers = {ui::vbYes};
    screen->UserClose();
    engine::SetInternetSenders({});
    EXPECT_FALSE(screen->Loaded());
    EXPECT_EQ(callsEnded, c.callsEnded);
    EXPECT_EQ(p.InternetHost, c.callsEnded == 0 ? "Y" : "N");
    EXPECT_EQ(p.GameInProgress, "N");
    p.InternetHost = "N";
    p.RemoteSlot = 0;
  }
}

// Yes with the display on: the game is kept as a halted game.
TEST_F(StartedGameTest, ClosingAShownGameKeepsItAsAHaltedGame) {
  OpenAtFirstDecision(3);
  ASSERT_EQ(Game().PendingAction, "NONE");
  host.answers = {ui::vbYes};
  screen->UserClose();
  EXPECT_FALSE(screen->Loaded());
  EXPECT_TRUE(HaltedGameKept());
}

// Closing the window while the shot prompt waits ends the wait, and the
// game is kept for resuming as at any close.
TEST_F(StartedGameTest, ClosingTheWindowAtTheShotPromptEndsTheWait) {
  OpenAtFirstDecision(3);
  host.queuedEvents.push_back([&] {
    EXPECT_TRUE(screen->ClickToShootCommand.Visible());
    host.answers = {ui::vbYes};
    screen->UserClose();
  });
  EXPECT_FALSE(gamescreen::WaitForShotClick());
  EXPECT_EQ(host.stalls, 0);
  EXPECT_FALSE(screen->Loaded());
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_TRUE(HaltedGameKept());
}

// Closing the window while a play is shown (the shot prompt waits inside the
// engine's play): the game is kept as it stands after that whole play, no
// further play runs, and the game's reset waits until the play has returned.
TEST_F(StartedGameTest, ClosingWhileAPlayIsShownKeepsAWholePlayAndResetsAfterIt) {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.SoundOn = 0;
  setup.Anthems = 0;
  setup.DisplayShotVideo = 1;
  setup.VideoDelayHuman = 1;
  setup.VideoDelayComputer = 1;
  OpenAtFirstDecision(3);
  GameState& g = Game();
  struct Plays : engine::PlayObserver {
    int started = 0;
    void PlayStarting() override { ++started; }
  } plays;
  engine::PlayObserver* before = engine::ActivePlayObserver();
  engine::SetPlayObserver(&plays);
  struct AtClose {
    bool closed = false;
    int plays = 0, period = 0, clock = 0, goals[3] = {}, shots[3] = {};
  } at;
  host.whileWaiting = [&] {
    if (at.closed || !screen->ClickToShootCommand.Visible()) return;
    at.closed = true;
    ASSERT_GE(g.RunPlayDepth, 1);
    host.answers = {ui::vbYes};
    screen->UserClose();
    EXPECT_FALSE(screen->Loaded());
    // Stopped, but not reset under the engine's feet.
    EXPECT_EQ(g.GameStopFlag, "Y");
    EXPECT_EQ(league::Program().GameScreenShown, "Y");
    EXPECT_TRUE(gamescreen::View().ClosedGameResetDue);
    at.plays = plays.started;
    at.period = g.Period;
    at.clock = g.ClockSeconds;
    for (int side = 1; side <= 2; ++side) {
      at.goals[side] = g.Goals(side);
      at.shots[side] = g.ShotsOnGoal(side);
    }
  };
  PlayOn(*screen, [&] { return at.closed; });
  engine::SetPlayObserver(before);
  ASSERT_TRUE(at.closed) << "no shot prompt came before " << Course();
  EXPECT_EQ(host.stalls, 0);
  // No play ran after the close, and the reset ran once the play had unwound
  // (a reset inside the play leaves its depth count below zero).
  EXPECT_EQ(plays.started, at.plays);
  EXPECT_EQ(g.RunPlayDepth, 0);
  EXPECT_FALSE(gamescreen::View().ClosedGameResetDue);
  EXPECT_EQ(g.GameStopFlag, "N");
  EXPECT_EQ(league::Program().GameScreenShown, "N");
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, 0);  // nothing posted

  // The halted game resumes where the close found it and plays on to its end.
  std::string halted;
  for (const auto& e : std::filesystem::directory_iterator(leagueDir))
    if (e.path().extension() == ".HAL") halted = e.path().filename().string();
  ASSERT_FALSE(halted.empty());
  const league::GameRecord& record = league::ScheduleTables().Schedule[1];
  engine::ResetGameState();
  teams::LoadTeam(record.Team[1], 1);
  teams::LoadTeam(record.Team[2], 2);
  std::string error;
  ASSERT_TRUE(postgame::ResumeHaltedGame(halted, error)) << error;
  EXPECT_EQ(g.Period, at.period);
  EXPECT_EQ(g.ClockSeconds, at.clock);
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(g.Goals(side), at.goals[side]);
    EXPECT_EQ(g.ShotsOnGoal(side), at.shots[side]);
  }
  league::Program().SideControl = {"", "C", "C"};
  g.NoDisplay = 1;
  EXPECT_TRUE(engine::FinishGameWithoutDisplay().Finished) << Course();
  EXPECT_EQ(g.GameOver, "Y");
}

// The halted games the program stores itself while a shown game goes on (at
// goals, penalties and late faceoffs): one of each period (the last stored
// in it), of overtime and of the shootout, each resumed from a fresh start,
// plays to its end on the game screen and without display, and is posted
// once each time.
TEST_F(StartedGameTest, HaltedGamesStoredOnTheWayResumeAndPlayToTheirEnd) {
  PlayQuietlyOnScreen();
  league::Rules().OvertimeLength = 5;
  GameState& g = Game();
  league::ProgramState& prog = league::Program();
  const league::GameRecord record = league::ScheduleTables().Schedule[1];
  // Kind of a stored moment: its period (4 overtime), 5 the shootout.
  auto kindOf = [](const postgame::BoxFile& box) {
    if (league::RTrim(box.Score.Head.IceState.str()) == "SHOOTOUT") return 5;
    return std::min<int>(box.Score.Head.Period, 4);
  };
  std::map<int, std::pair<std::string, std::vector<league::Byte>>> stored;  // kind -> name, bytes
  auto removeHaltedGames = [&] {
    std::vector<std::filesystem::path> gone;
    for (const auto& e : std::filesystem::directory_iterator(leagueDir))
      if (e.path().extension() == ".HAL") gone.push_back(e.path());
    for (const auto& p : gone) std::filesystem::remove(p);
  };
  auto startGame = [&](unsigned seed) {
    prog.SelectedGame = 1;
    prog.GameBoxFlag = "Y";
    prog.GameType = "L";
    OpenAtFirstDecision(seed);
  };
  // The files the game screen writes on its way through the periods: after
  // every decision, each halted file written since is kept aside.
  for (unsigned seed = 1; seed <= 10 && stored.size() < 3; ++seed) {
    startGame(seed);
    std::map<std::string, std::vector<league::Byte>> seen;
    PlayOn(*screen, [&] {
      for (const auto& e : std::filesystem::directory_iterator(leagueDir)) {
        if (e.path().extension() != ".HAL") continue;
        const std::string name = e.path().filename().string();
        auto bytes = testing_support::ReadFileBytes(e.path());
        if (seen[name] == bytes) continue;
        seen[name] = bytes;
        std::string error;
        auto box = postgame::ReadHaltedGame(name, error);
        if (box && kindOf(*box) <= 3) stored.insert_or_assign(kindOf(*box), std::pair{name, bytes});
      }
      return false;
    });
    ASSERT_EQ(g.GameOver, "Y") << Course();
    screen->Hide();
    gamescreen::ResetGameScreen();
    removeHaltedGames();
  }
  // Overtime and the shootout are rarer moments: the game starts in the last
  // seconds of a scoreless third period (and of overtime, for the shootout),
  // and the window closes there.
  const int regulation = league::Rules().RegulationPeriods;
  for (int kind : {4, 5}) {
    auto at = [&] {
      return kind == 4 ? g.Period > regulation && g.IceState != "SHOOTOUT" : g.IceState == "SHOOTOUT";
    };
    for (unsigned seed = 1; seed <= 30 && !stored.contains(kind); ++seed) {
      startGame(seed);
      g.Period = regulation;
      g.ClockSeconds = 20;
      PlayOn(*screen, [&] { return g.Period > regulation; });
      if (kind == 5 && g.GameOver != "Y") {
        g.ClockSeconds = std::min(g.ClockSeconds, 20);
        PlayOn(*screen, at);
      }
      if (g.GameOver != "Y") {
        removeHaltedGames();
        host.answers = {ui::vbYes};
        screen->UserClose();
        for (const auto& e : std::filesystem::directory_iterator(leagueDir))
          if (e.path().extension() == ".HAL")
            stored.try_emplace(kind, e.path().filename().string(), testing_support::ReadFileBytes(e.path()));
      } else {
        screen->Hide();
      }
      gamescreen::ResetGameScreen();
      removeHaltedGames();
    }
  }
  ASSERT_EQ(stored.size(), 5u) << "not every moment was reached";

  for (const auto& [kind, file] : stored) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE("kind " + std::to_string(kind) + (shown ? " on the game screen" : " without display"));
      testing_support::WriteFileBytes(leagueDir / file.first, file.second);
      // Every moment is one scheduled game: its entry is unplayed again for
      // each, or the resumed game would count as posted before.
      league::ScheduleTables().Schedule[1].Status = "U";
      const int posted = league::ScheduleTables().PlayedGamesCount;
      engine::ResetGameState();
      teams::LoadTeam(record.Team[1], 1);
      teams::LoadTeam(record.Team[2], 2);
      std::string error;
      ASSERT_TRUE(postgame::ResumeHaltedGame(file.first, error)) << error;
      if (shown) {
        prog.SideControl = {"", "C", "H"};
        g.NoDisplay = 0;
        ASSERT_TRUE(gamescreen::LoadGameScreen());
        screen = &gamescreen::GameScreenForm();
        screen->Show();
        PlayOn(*screen, [] { return false; });
        screen->Hide();
        gamescreen::ResetGameScreen();
      } else {
        prog.SideControl = {"", "C", "C"};
        EXPECT_TRUE(engine::FinishGameWithoutDisplay().Finished) << Course();
      }
      EXPECT_EQ(g.GameOver, "Y") << Course();
      EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, posted + 1);
    }
  }
}

// The game stores itself at goals, penalties and late faceoffs while it is
// shown; once it has been played to its end and posted, none of those copies
// is left in the league folder: resumed, it would be posted a second time.
TEST_F(StartedGameTest, AGameShownToItsEndLeavesNoSavedGameToResume) {
  PlayQuietlyOnScreen();
  GameState& g = Game();
  league::ProgramState& prog = league::Program();
  bool stored = false;
  for (unsigned seed = 1; seed <= 10 && !stored; ++seed) {
    SCOPED_TRACE(seed);
    prog.SelectedGame = 1;
    prog.GameBoxFlag = "Y";
    prog.GameType = "L";
    OpenAtFirstDecision(seed);
    // The last minutes of the third: every faceoff there stores the game.
    g.Period = league::Rules().RegulationPeriods;
    g.ClockSeconds = 90;
    const int posted = league::ScheduleTables().PlayedGamesCount;
    PlayOn(*screen, [&] {
      stored = stored || HaltedGameKept();
      return false;
    });
    ASSERT_EQ(g.GameOver, "Y") << Course();
    EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, posted + 1);
    EXPECT_FALSE(HaltedGameKept());
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
  EXPECT_TRUE(stored) << "no game stored itself on its way to the end";
}

TEST_F(StartedGameTest, ClosingAGameThatCannotBeStoredAsksAgain) {
  OpenAtFirstDecision(3);
  league::SetBoxScoreWriter(nullptr);
  // Yes, the store's own notice, then No to ending without a halted game.
  host.answers = {ui::vbYes, ui::vbOK, ui::vbNo};
  screen->UserClose();
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_NE(host.messages[2].prompt.find("could not be saved"), std::string::npos);
  EXPECT_TRUE(screen->Loaded());
  EXPECT_EQ(league::Program().GameInProgress, "Y");
}

// Yes at the start of a later period writes the halted game twice: under
// the label in use and under one made from the clock and period.
TEST_F(StartedGameTest, ClosingAtTheStartOfALaterPeriodKeepsTwoHaltedGames) {
  struct Case {
    int period, secondsGone;
    int files;
  };
  for (const Case& c : {Case{2, 0, 2}, Case{3, 0, 2}, Case{2, 1, 1}, Case{1, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.period) + " " + std::to_string(c.secondsGone));
    for (const auto& e : std::filesystem::directory_iterator(leagueDir))
      if (e.path().extension() == ".HAL") std::filesystem::remove(e.path());
    league::ResetHaltLabels();
    OpenAtFirstDecision(3);
    Game().Period = c.period;
    Game().ClockSeconds = league::Rules().PeriodMinutes * 60 - c.secondsGone;
    host.answers = {ui::vbYes};
    screen->UserClose();
    EXPECT_FALSE(screen->Loaded());
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(leagueDir)) files += e.path().extension() == ".HAL";
    EXPECT_EQ(files, c.files);
    gamescreen::ResetGameScreen();
  }
}

TEST_F(StartedGameTest, ClosingAFinishedGameAsksNothing) {
  OpenAtFirstDecision(3);
  Game().GameOver = "Y";
  screen->UserClose();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(screen->Loaded());
}

}  // namespace

namespace {

TEST_F(StartedGameTest, GuardedClicksChangeNothing) {
  // No anthem takes the first click.
  league::Settings().ProgramSetup.Anthems = 0;
  OpenAtFirstDecision(5);
  GameState& g = Game();
  const std::string state = g.IceState;
  const int puckSide = g.PuckSide;
  // A watched computer game's button is up: no play call reacts.
  screen->PauseCommand.SetVisible(true);
  screen->OffenseCommand[1].UserClick();
  screen->ContinueCommand.UserClick();
  EXPECT_EQ(g.IceState, state);
  // Nor does the shootout list change the shooter.
  const int shooter = g.ShooterSlot;
  g.ShootoutCandidateCount = 1;
  g.ShootoutCandidates(1) = shooter == 1 ? 2 : 1;
  screen->ShootOutList.Clear();
  screen->ShootOutList.AddItem("Shooter");
  screen->ShootOutList.SetListIndex(0);
  screen->ShootOutList_Click();
  EXPECT_EQ(g.ShooterSlot, shooter);
  screen->ShootOutList.Clear();
  g.ShootoutCandidateCount = 0;
  // Nor do the rink's substitutions open.
  int subs = 0;
  host.modalScripts["QVQUICKSUB"] = [&](ui::Form&) { ++subs; };
  screen->oLab[7].UserClick();
  screen->oLab[1].UserClick();
  screen->PullGoalieCommand.UserClick();
  EXPECT_EQ(subs, 0);
  host.modalScripts.erase("QVQUICKSUB");
  screen->PauseCommand.SetVisible(false);
  // In an internet game the other computer's turn blocks the clicks.
  engine::ShownGame().LocalSlotB = 1;
  screen->ControlShape.SetFillColor(ui::vbRed);
  screen->OffenseCommand[1].UserClick();
  EXPECT_EQ(g.IceState, state);
  EXPECT_EQ(g.PuckSide, puckSide);
  // Outside internet play the colour of the marker blocks nothing.
  engine::ShownGame().LocalSlotB = 0;
  screen->OffenseCommand[1].UserClick();
  EXPECT_LT(g.ClockSeconds, league::Rules().PeriodMinutes * 60);
}

// The continue, empty-net and retreat buttons do nothing while the other
// computer decides or while the game runs on its own.
TEST_F(StartedGameTest, TheTurnAndPauseGuardsStopEveryPlayCallButton) {
  OpenAtFirstDecision(11);
  GameState& g = Game();
  struct Button {
    const char* name;
    ui::CommandButton& button;
  };
  const std::string course = Course();
  const std::string call = g.PlayCall;
  for (const Button& b : {Button{"EmptyNetShootCommand", screen->EmptyNetShootCommand},
                          Button{"EmptyNetAdvanceCommand", screen->EmptyNetAdvanceCommand},
                          Button{"EmptyNetClearCommand", screen->EmptyNetClearCommand},
                          Button{"RetreatCommand", screen->RetreatCommand},
                          Button{"ContinueCommand", screen->ContinueCommand},
                          Button{"ContinueOffenseZoneCommand", screen->ContinueOffenseZoneCommand}}) {
    SCOPED_TRACE(b.name);
    b.button.SetEnabled(true);
    b.button.SetVisible(true);
    engine::ShownGame().LocalSlotB = 2;
    screen->ControlShape.SetFillColor(ui::vbRed);
    b.button.UserClick();
    engine::ShownGame().LocalSlotB = 0;
    screen->ControlShape.SetFillColor(ui::vbGreen);
    screen->PauseCommand.SetVisible(true);
    b.button.UserClick();
    screen->PauseCommand.SetVisible(false);
    EXPECT_EQ(Course(), course);
    EXPECT_EQ(g.PlayCall, call);
    EXPECT_EQ(host.beeps, 0);
  }
  // The marker's colour alone blocks nothing outside internet play.
  screen->ControlShape.SetFillColor(ui::vbRed);
  screen->EmptyNetClearCommand.UserClick();
  EXPECT_NE(Course(), course);
}

// "2-Advance" is refused with one beep at a centre-ice faceoff and in the
// opponent's zone, on a client too; in its own zone the side's faceoff is
// taken with the call.
TEST_F(StartedGameTest, AdvanceAtAFaceoffOnlyOutOfTheOwnZone) {
  struct Case {
    const char* state;
    bool client;
    bool refused;
  };
  for (const Case& c : {Case{"FACEOFF-CENTER-2", false, true}, Case{"FACEOFF-CENTER-1", false, true},
                        Case{"FACEOFF-CENTER-2", true, true}, Case{"FACEOFF-DEFENSE-1-2", false, true},
                        Case{"FACEOFF-DEFENSE-2-2", false, false}, Case{"FACEOFF-NEUTRAL-1-2", false, false}}) {
    SCOPED_TRACE(std::string(c.state) + (c.client ? " client" : ""));
    OpenAtFirstDecision(11);
    GameState& g = Game();
    g.IceState = c.state;
    g.PuckSide = 2;
    g.OtherSide = 2;
    g.FaceoffCalls(2) = "BALANCED";
    g.PlayCall = "BALANCED";
    int sent = 0;
    engine::InternetSenders senders;
    senders.SendPlayCall = [&] { ++sent; };
    engine::SetInternetSenders(senders);
    league::Program().InternetClient = c.client ? "Y" : "N";
    const int beeps = host.beeps;
    FirstPlay faceoff;
    engine::PlayObserver* before = engine::ActivePlayObserver();
    engine::SetPlayObserver(&faceoff);
    screen->EmptyNetAdvanceCommand.SetEnabled(true);
    screen->EmptyNetAdvanceCommand.UserClick();
    engine::SetPlayObserver(before);
    league::Program().InternetClient = "N";
    engine::SetInternetSenders({});
    EXPECT_EQ(host.beeps - beeps, c.refused ? 1 : 0);
    EXPECT_EQ(sent, 0);
    if (c.refused) {
      EXPECT_EQ(g.IceState, c.state);
      EXPECT_EQ(g.PlayCall, "BALANCED");
      EXPECT_EQ(faceoff.homeFaceoffCall, "(no play)");
    } else {
      EXPECT_EQ(faceoff.homeFaceoffCall, "ADVANCE");
    }
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
}

// A client's empty-net shot goes to the host as "SHOOT" and runs nothing here.
TEST_F(StartedGameTest, AClientsEmptyNetShotIsOnlySent) {
  OpenAtFirstDecision(11);
  GameState& g = Game();
  std::string word;
  engine::InternetSenders senders;
  senders.SendPlayCall = [&] { word = g.RemoteCommand; };
  engine::SetInternetSenders(senders);
  league::Program().InternetClient = "Y";
  const std::string course = Course();
  screen->EmptyNetShootCommand.UserClick();
  league::Program().InternetClient = "N";
  engine::SetInternetSenders({});
  EXPECT_EQ(word, "SHOOT");
  EXPECT_EQ(g.PlayCall, "SHOOT");
  EXPECT_EQ(Course(), course);
}

// The computer's call at a faceoff is both the call shown with the play and
// the side's call for the draw.
TEST_F(StartedGameTest, TheComputersFaceoffCallIsShownAndKeptForTheDraw) {
  OpenAtFirstDecision(11);
  GameState& g = Game();
  ASSERT_TRUE(Faceoff());
  g.ShownPlayCall.clear();
  g.FaceoffCalls(2) = "";
  const int side = g.PuckSide;
  g.StopRequest = 1;  // the play it starts returns at once
  screen->CPUCommand.SetEnabled(true);
  screen->CPUcommandCalled();
  g.StopRequest = 0;
  EXPECT_FALSE(g.ShownPlayCall.empty());
  EXPECT_EQ(g.FaceoffCalls(side), g.ShownPlayCall);
}

// The "Strategy" button opens the plan of the side with the puck at a
// faceoff, a computer side's too, and leaves the situation as it was.
TEST_F(StartedGameTest, StrategyButtonOpensThePlanAndKeepsTheFaceoff) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  ASSERT_TRUE(Faceoff());
  const std::string state = g.IceState;
  const int side = g.PuckSide;
  for (const char* control : {"H", "C"}) {
    SCOPED_TRACE(control);
    league::Program().SideControl.at(static_cast<std::size_t>(side)) = control;
    int shown = 0;
    host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& f) {
      ++shown;
      EXPECT_EQ(engine::ShownGame().PlayFlagC, 1);
      f.Hide();
    };
    screen->StrategyCommand.UserClick();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(g.IceState, state);
    EXPECT_EQ(g.PuckSide, side);
    EXPECT_EQ(league::Program().SideSlot, side);
    EXPECT_EQ(engine::ShownGame().PlayFlagC, 0);
  }
  host.modalScripts.erase("QVTEAMSTRATEGY");
  league::Program().SideControl.at(static_cast<std::size_t>(side)) = "H";
}

TEST_F(StartedGameTest, TimeoutRefusedByTheRulesWhoeverAsks) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  ASSERT_TRUE(Faceoff());
  league::Rules().TimeoutsAllowed = 0;
  const int left = g.StepValues(2);
  screen->TimeoutCommand.SetEnabled(true);
  // The rules are told even while the other computer decides.
  engine::ShownGame().LocalSlotB = 1;
  screen->ControlShape.SetFillColor(ui::vbRed);
  screen->TimeoutCommand.UserClick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Your league rules do not allow timeouts!");
  // Allowed, at a faceoff, but not this computer's turn: ignored.
  league::Rules().TimeoutsAllowed = 1;
  screen->TimeoutCommand.UserClick();
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(g.StepValues(2), left);
  engine::ShownGame().LocalSlotB = 0;
  // While the game runs on its own the timeout is not available.
  screen->PauseCommand.SetVisible(true);
  screen->TimeoutCommand.UserClick();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].prompt, "Not Available!");
  screen->PauseCommand.SetVisible(false);
  league::Rules().TimeoutsAllowed = 0;
  // The entry point the keyboard and the host use refuses it too.
  screen->TimeoutCalled();
  EXPECT_EQ(g.StepValues(2), left);
  // With the rules allowing it but none left.
  league::Rules().TimeoutsAllowed = 1;
  g.StepValues(2) = 0;
  screen->TimeoutCalled();
  EXPECT_EQ(g.StepValues(2), 0);
  EXPECT_TRUE(Faceoff());
}

TEST_F(StartedGameTest, AZoomedStretchIsScoredOnTheScoreboardAndFilmedButNotLogged) {
  OpenAtFirstDecision(6);  // a seed whose first two periods hold a goal
  GameState& g = Game();
  league::Settings().ProgramSetup.DisplayPeriodRecaps = 0;
  ASSERT_EQ(engine::ShownGame().BoxTeamWord, 0);
  screen->ZoomMenu[7].UserClick();  // "End 2nd Period"
  ASSERT_EQ(g.PendingAction, "NONE");
  ASSERT_EQ(g.Period, 3) << Course();
  // Two periods of plays, nearly all of them zoomed past: each is filmed,
  // but the box-score log takes only the plays shown.
  EXPECT_GE(engine::ShownGame().FilmFrameCount, 80);
  EXPECT_LT(engine::ShownGame().BoxTeamWord, 10);
  ASSERT_GT(g.Goals(1) + g.Goals(2), 0) << "no goal to show";
  for (int side = 1; side <= 2; ++side) {
    const std::string city = league::Trim(league::Teams().LeagueTeams[league::Program().GameTeam[side]].City.str());
    EXPECT_EQ(screen->TeamLabel[side].Caption(), " " + city + " " + std::to_string(g.Goals(side)) + " ");
  }
}

// A zoom to a period's end shows the game as it stands there: the period's
// recap comes up over a scoreboard with the period, the score and the shots
// the game holds, and the clock run out with the period's last line.
TEST_F(StartedGameTest, AZoomToAPeriodsEndShowsTheGameOnTheScoreboard) {
  struct Case {
    int item, period;
  };
  for (const Case c : {Case{3, 1}, Case{12, 3}}) {
    SCOPED_TRACE(engine::ZoomCaption(c.item));
    OpenAtFirstDecision(6);
    GameState& g = Game();
    league::Settings().ProgramSetup.DisplayPeriodRecaps = 1;
    struct Seen {
      std::string period, clock, header, team[3], shots[3];
      int goals[3] = {}, shotsOnGoal[3] = {};
    };
    std::vector<Seen> seen;
    host.modalScripts["QvPeriodRecap"] = [&](ui::Form& f) {
      Seen s;
      s.period = screen->PeriodLabel.Caption();
      s.clock = screen->ClockLabel.Caption();
      s.header = screen->ExtraPbpHeader.Caption();
      for (int side = 1; side <= 2; ++side) {
        s.team[side] = screen->TeamLabel[side].Caption();
        s.shots[side] = screen->ShotsLabel[side].Caption();
        s.goals[side] = g.Goals(side);
        s.shotsOnGoal[side] = g.ShotsOnGoal(side);
      }
      seen.push_back(s);
      f.Hide();
    };
    screen->ZoomMenu[c.item].UserClick();
    ASSERT_FALSE(seen.empty()) << "no recap at the period's end: " << Course();
    const Seen& s = seen.back();
    EXPECT_EQ(s.period, std::to_string(c.period));
    EXPECT_EQ(s.clock, "0.00");
    EXPECT_EQ(s.header, "0.00");
    EXPECT_GT(s.shotsOnGoal[1] + s.shotsOnGoal[2], 0);
    for (int side = 1; side <= 2; ++side) {
      const std::string city =
          league::Trim(league::Teams().LeagueTeams[league::Program().GameTeam[side]].City.str());
      EXPECT_EQ(s.team[side], " " + city + " " + std::to_string(s.goals[side]) + " ");
      EXPECT_EQ(s.shots[side], "Shots: " + std::to_string(s.shotsOnGoal[side]));
    }
    host.modalScripts.erase("QvPeriodRecap");
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
}

// The scoreboard's names stand in their teams' colours, text on back, as
// the team chose them (a dark team's black on navy too), and the cover
// panel's twins take the labels' colours.
TEST_F(StartedGameTest, TeamNamesReadOnTheScoreboardAndThePanelsThatCopyIt) {
  OpenAtFirstDecision(5);
  league::TeamRecord& visitors = league::Teams().LeagueTeams[league::Program().GameTeam[1]];
  visitors.HomeForeColor = ui::vbBlack;  // a dark team
  visitors.HomeBackColor = ui::RGB(0, 0, 30);
  league::TeamRecord& home = league::Teams().LeagueTeams[league::Program().GameTeam[2]];
  home.HomeForeColor = ui::vbWhite;
  home.HomeBackColor = ui::RGB(0, 0, 128);
  // Two redraws: the cover panel's twins take the labels' colours of the one before.
  gamescreen::RefreshGameScreen();
  gamescreen::RefreshGameScreen();
  for (int side = 1; side <= 2; ++side) ASSERT_EQ(screen->TeamLabel[side].BackStyle(), ui::vbOpaque);
  EXPECT_EQ(screen->TeamLabel[1].BackColor(), visitors.HomeBackColor);
  EXPECT_EQ(screen->TeamLabel[1].ForeColor(), visitors.HomeForeColor);
  EXPECT_EQ(screen->TeamLabel[2].ForeColor(), ui::vbWhite);
  EXPECT_EQ(screen->TeamLabel[2].BackColor(), home.HomeBackColor);
  for (int side = 1; side <= 2; ++side) {
    const ui::Label& twin = screen->HideTeamLabel[side];
    EXPECT_EQ(twin.BackStyle(), ui::vbOpaque);
    EXPECT_EQ(twin.ForeColor(), screen->TeamLabel[side].ForeColor()) << side;
    EXPECT_EQ(twin.BackColor(), screen->TeamLabel[side].BackColor()) << side;
  }
  // The line-up panel shown before the screen was drawn for this game (a
  // watched computer game, the host of an internet game): the labels still
  // hold the colours of the design or of the last game, white on white.
  for (int side = 1; side <= 2; ++side) {
    screen->TeamLabel[side].SetForeColor(ui::vbWhite);
    screen->TeamLabel[side].SetBackColor(ui::vbWhite);
  }
  engine::ShownGame().PregameLineupsShown = "N";
  screen->DisplayStartingLineupPicture();
  ASSERT_TRUE(screen->StartingLineupPicture.Visible());
  for (const ui::Label* l : {&screen->StartingTeamLabel[0], &screen->StartingPlayerLabel[0]}) {
    EXPECT_EQ(l->ForeColor(), visitors.HomeForeColor) << l->Caption();
    EXPECT_EQ(l->BackColor(), visitors.HomeBackColor) << l->Caption();
  }
  for (const ui::Label* l : {&screen->StartingTeamLabel[1], &screen->StartingPlayerLabel[6]}) {
    EXPECT_EQ(l->ForeColor(), ui::vbWhite) << l->Caption();
    EXPECT_EQ(l->BackColor(), home.HomeBackColor) << l->Caption();
  }
  EXPECT_FALSE(screen->StartingPlayerLabel[0].Caption().empty());
  screen->Hide();
  gamescreen::ResetGameScreen();
}

TEST_F(StartedGameTest, EmptySelectionsAndClientZoomDoNothing) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  const std::string state = g.IceState;
  // A double-click on a list with nothing selected picks nothing.
  screen->PlayCallList.Clear();
  screen->PlayCallList.AddItem("row");
  screen->PlayCallList.UserDblClick();
  screen->ExtraForwardLineList.UserDblClick();
  EXPECT_EQ(g.IceState, state);
  // Simulate ahead is not offered on an internet client.
  league::Program().InternetClient = "Y";
  screen->ZoomMenu[4].UserClick();
  EXPECT_EQ(g.PendingAction, "NONE");
  league::Program().InternetClient = "N";
  // "Rules" opens the rules window, during a local game as at any time.
  int shown = 0;
  gamescreen::GameScreenLinks().ShowRules = [&] { ++shown; };
  screen->OptionMenu[6].UserClick();
  EXPECT_EQ(shown, 1);
}

TEST_F(StartedGameTest, ExtraForwardListPutsAnyUnitOn) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  ASSERT_TRUE(Faceoff());
  screen->ForwardsGridHeader.SetCol(11);
  screen->ForwardsGridHeader.UserClick();
  ASSERT_TRUE(screen->ExtraForwardLineFrame.Visible());
  ASSERT_EQ(screen->ExtraForwardLineList.ListCount(), 21);
  // Row 8 is power-play unit 2, whatever the strength.
  screen->ExtraForwardLineList.UserSelect(7);
  screen->ExtraForwardLineList.UserDblClick();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.OnIce(k, 2), g.LineChoiceB(k, 2, 8));
  EXPECT_FALSE(screen->ExtraForwardLineFrame.Visible());
  // Opening the pairs closes the lines; a second click closes the pairs.
  screen->ForwardsGridHeader.UserClick();
  screen->DefensemenGridHeader.SetCol(9);
  screen->DefensemenGridHeader.UserClick();
  EXPECT_FALSE(screen->ExtraForwardLineFrame.Visible());
  EXPECT_TRUE(screen->ExtraDefensePairFrame.Visible());
  screen->DefensemenGridHeader.UserClick();
  EXPECT_FALSE(screen->ExtraDefensePairFrame.Visible());
}

// The extra list shows the power-play units as the side's unit tables hold
// them, a member now hurt included; opening it changes nothing of the game,
// and a double-click puts on the unit of the tables.
TEST_F(StartedGameTest, ExtraListsShowTheUnitTablesAsTheyStand) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  ASSERT_EQ(g.PuckSide, 2);
  const int hurt = g.LineChoiceB(1, 2, 7);
  ASSERT_GT(hurt, 0);
  g.InjuryState(2, hurt) = 1;
  const auto choiceB = g.LineChoiceB;
  const auto choiceA = g.LineChoiceA;
  const int onIce = g.OnIce(1, 2);
  league::DiceState dice = league::Dice();
  screen->ForwardsGridHeader.SetCol(11);
  screen->ForwardsGridHeader.UserClick();
  ASSERT_EQ(screen->ExtraForwardLineList.ListCount(), 21);
  EXPECT_TRUE(g.LineChoiceB.items == choiceB.items);
  EXPECT_TRUE(g.LineChoiceA.items == choiceA.items);
  EXPECT_EQ(g.OnIce(1, 2), onIce);
  const int next = league::RandomInt(1000);
  std::swap(league::Dice(), dice);
  EXPECT_EQ(league::RandomInt(1000), next) << "the game's dice moved";

  const std::string row = screen->ExtraForwardLineList.List(6);  // PP-1
  EXPECT_TRUE(row.starts_with("  PP-1  LW  ")) << row;
  const std::string name = league::RTrim(teams::SlotPlayer(2, hurt).ShortName.str());
  EXPECT_NE(row.find(name.substr(0, 11) + " "), std::string::npos) << row;
  screen->ExtraForwardLineList.UserSelect(6);
  screen->ExtraForwardLineList.UserDblClick();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.OnIce(k, 2), choiceB(k, 2, 7)) << k;
  EXPECT_EQ(g.OnIce(1, 2), hurt);
  EXPECT_FALSE(screen->ExtraForwardLineFrame.Visible());
}

// The menu "Play-By-Play" and the button "PBP" show the summary of events,
// the menu "Summary" the full play-by-play as a "DATABASE" report.
TEST_F(StartedGameTest, ReportCommandsShowTheirReports) {
  OpenAtFirstDecision(5);
  std::vector<std::pair<std::string, std::string>> shown;
  gamescreen::GameScreenLinks().ShowReport = [&] {
    std::ifstream in(league::LeagueFile("VZ.txt"));
    std::string first;
    std::getline(in, first);
    if (!first.empty() && first.back() == '\r') first.pop_back();
    shown.emplace_back(league::Program().ReportKind, first);
  };
  screen->PLAYBYPLAYMENU.UserClick();
  screen->SummaryMenu.UserClick();
  screen->SummaryCommand.UserClick();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], std::make_pair(std::string("SUMMARY"), std::string("P  Time St     Event")));
  EXPECT_EQ(shown[1].first, "DATABASE");
  EXPECT_TRUE(shown[1].second.starts_with("Per  Time Team Zone ")) << shown[1].second;
  EXPECT_TRUE(shown[1].second.ends_with("  Play")) << shown[1].second;
  EXPECT_EQ(shown[2], shown[0]);
}

TEST_F(StartedGameTest, LineChangeRefusals) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  // After icing, unless the rules allow it or someone was hurt.
  league::Rules().LineChangesOnIcing = 0;
  g.SideFlagD(2) = 1;
  const int centre = g.OnIce(2, 2);
  screen->ForwardsGrid.SetRow(2);
  screen->ForwardsGrid.SetCol(6);
  screen->ForwardsGrid.UserClick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "You may not change lines after icing!");
  EXPECT_EQ(g.OnIce(2, 2), centre);
  g.PlayFlagA = "Y";
  screen->ForwardsGrid.UserClick();
  EXPECT_EQ(g.OnIce(2, 2), g.LineChoiceB(2, 2, 2));
  // A short-handed side with the puck during play must clear it first.
  g.SideFlagD(2) = 0;
  const std::string state = g.IceState;
  g.IceState = "NEUTRAL-ZONE";
  g.SkatersOnIce(2) = 4;
  screen->ForwardsGrid.UserClick();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].prompt, "You must clear the puck in order to make a line change!");
  EXPECT_EQ(host.messages[1].title, host.messages[1].prompt);
  EXPECT_EQ(league::Program().MessageText, host.messages[1].prompt);
  // The grids tell what a click on them does.
  EXPECT_EQ(screen->ForwardsGrid.ToolTipText(), "Click to sub individual player.");
  EXPECT_EQ(screen->DefensemenGrid.ToolTipText(), "Click to sub individual player.");
  EXPECT_EQ(screen->ForwardsGridHeader.ToolTipText(), "Click to change lines.");
  EXPECT_EQ(screen->DefensemenGridHeader.ToolTipText(), "Click to change pairs.");
  g.IceState = state;
  g.SkatersOnIce(2) = 5;
  // A penalty shot: a beep only.
  g.IceState = "PENALTY-SHOT";
  const int beeps = host.beeps;
  screen->ForwardsGrid.UserClick();
  EXPECT_EQ(host.beeps, beeps + 1);
}

// The line grids at the user's faceoff: one position from a unit (a player
// taken from a unit leaves his other place on the ice), a whole line through
// the header (nothing compared), the three-on-three pair by the formation;
// the situation stands as before after each click.
TEST_F(StartedGameTest, LineGridsPutUnitsOnByStrengthAndColumn) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  const std::string state = g.IceState;
  ASSERT_TRUE(Faceoff());
  ASSERT_EQ(engine::StrengthCode(2), "5-5");
  auto onIce = [&] {
    std::vector<int> v;
    for (int k = 1; k <= 6; ++k) v.push_back(g.OnIce(k, 2));
    return v;
  };
  auto click = [&](ui::Grid& grid, int row, int col) {
    grid.SetRow(row);
    grid.SetCol(col);
    grid.UserClick();
    EXPECT_EQ(g.PuckSide, 2);
    EXPECT_EQ(g.IceState, state);
  };
  // A roster slot of the side that is not on the ice.
  int spare = 0;
  for (int s = 1; s <= 50 && spare == 0; ++s) {
    const auto v = onIce();
    if (std::find(v.begin(), v.end(), s) == v.end()) spare = s;
  }
  ASSERT_GT(spare, 0);
  const std::vector<int> start = onIce();
  const int lw = start[0], c = start[1], ld = start[3];

  // "5-5", column 8, row 2: the centre of unit 3 at centre, no other forward moved.
  g.LineChoiceB(2, 2, 3) = spare;
  click(screen->ForwardsGrid, 2, 9);
  EXPECT_EQ(onIce(), start) << "an energy column does nothing";
  click(screen->ForwardsGrid, 2, 8);
  std::vector<int> expected = start;
  expected[1] = spare;
  EXPECT_EQ(onIce(), expected);

  // A forward taken from a unit who stands on the ice as a defenceman
  // leaves the defence position empty.
  g.LineChoiceB(1, 2, 1) = ld;
  click(screen->ForwardsGrid, 1, 4);
  EXPECT_EQ(g.OnIce(1, 2), ld);
  EXPECT_EQ(g.OnIce(4, 2), 0);
  // A defenceman taken from a pair who stands on the ice as a forward leaves
  // the forward position empty.
  g.LineChoiceA(2, 2, 2) = spare;
  click(screen->DefensemenGrid, 1, 6);
  EXPECT_EQ(g.OnIce(5, 2), spare);
  EXPECT_EQ(g.OnIce(2, 2), 0);

  // The whole line through the header: a defence position holding one of
  // its players keeps him.
  g.OnIce(4, 2) = ld;
  g.OnIce(5, 2) = start[4];
  g.LineChoiceB(1, 2, 2) = ld;
  g.LineChoiceB(2, 2, 2) = c;
  g.LineChoiceB(3, 2, 2) = lw;
  click(screen->ForwardsGridHeader, 0, 6);
  EXPECT_EQ(g.OnIce(1, 2), ld);
  EXPECT_EQ(g.OnIce(2, 2), c);
  EXPECT_EQ(g.OnIce(3, 2), lw);
  EXPECT_EQ(g.OnIce(4, 2), ld);
  // Header columns 0 to 3 (0 to 2 for pairs) do nothing.
  const std::vector<int> now = onIce();
  for (int col = 0; col <= 3; ++col) click(screen->ForwardsGridHeader, 0, col);
  for (int col = 0; col <= 2; ++col) click(screen->DefensemenGridHeader, 0, col);
  EXPECT_EQ(onIce(), now);

  // Three on three in overtime: a pair through the header puts on one
  // defenceman with "2 Forwards, 1 Defenseman", both with "1 Forward, 2
  // Defensemen".
  g.Period = league::Rules().RegulationPeriods + 1;
  league::Rules().Overtime4on4 = 0;
  league::Rules().Overtime3on3 = 1;
  const int team = league::Program().GameTeam[2];
  for (int formation : {1, 2}) {
    SCOPED_TRACE(formation);
    league::GamePlans(team).ThreeOnThreeUnit = static_cast<league::Byte>(formation);
    g.LineChoiceA(1, 2, 22) = ld;
    g.LineChoiceA(2, 2, 22) = spare;
    g.OnIce(4, 2) = g.OnIce(5, 2) = 0;
    click(screen->DefensemenGridHeader, 0, 4);
    ASSERT_EQ(engine::StrengthCode(2), "3-3");
    EXPECT_EQ(g.OnIce(4, 2), ld);
    EXPECT_EQ(g.OnIce(5, 2), formation == 1 ? 0 : spare);
  }
}

// After icing by the side to decide, every cell, unit header and "+" click
// and Cancel is refused with the icing message; header columns 0 to 3 say
// nothing. A short-handed side may change at a faceoff and at "CONTINUE-BOX".
TEST_F(StartedGameTest, IcingAndClearingRulesOfTheLineGrids) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  const std::string state = g.IceState;
  league::Rules().LineChangesOnIcing = 0;
  g.PlayFlagA = "N";
  g.SideFlagD(2) = 1;
  const std::vector<int> before = {g.OnIce(1, 2), g.OnIce(2, 2), g.OnIce(3, 2), g.OnIce(4, 2), g.OnIce(5, 2)};
  for (int col = 0; col <= 3; ++col) {
    screen->ForwardsGridHeader.SetCol(col);
    screen->ForwardsGridHeader.UserClick();
  }
  EXPECT_TRUE(host.messages.empty());
  struct Click {
    ui::Control* control;
    ui::Grid* grid;
    int row, col;
  } clicks[] = {{nullptr, &screen->ForwardsGrid, 1, 0},        {nullptr, &screen->DefensemenGrid, 0, 4},
                {nullptr, &screen->ForwardsGridHeader, 0, 8},  {nullptr, &screen->DefensemenGridHeader, 0, 6},
                {nullptr, &screen->ForwardsGridHeader, 0, 11}, {&screen->CancelLineChangesCommand, nullptr, 0, 0}};
  int subs = 0;
  host.modalScripts["QVQUICKSUB"] = [&](ui::Form&) { ++subs; };
  std::size_t n = 0;
  for (const Click& k : clicks) {
    SCOPED_TRACE(n);
    if (k.grid) {
      k.grid->SetRow(k.row);
      k.grid->SetCol(k.col);
      k.grid->UserClick();
    } else {
      k.control->UserClick();
    }
    ASSERT_EQ(host.messages.size(), ++n);
    EXPECT_EQ(host.messages.back().prompt, "You may not change lines after icing!");
  }
  EXPECT_EQ(subs, 0);
  EXPECT_FALSE(screen->ExtraForwardLineFrame.Visible());
  EXPECT_EQ((std::vector<int>{g.OnIce(1, 2), g.OnIce(2, 2), g.OnIce(3, 2), g.OnIce(4, 2), g.OnIce(5, 2)}), before);
  host.modalScripts.erase("QVQUICKSUB");
  // The rules allow it: the unit goes on.
  league::Rules().LineChangesOnIcing = 1;
  screen->ForwardsGridHeader.SetCol(6);
  screen->ForwardsGridHeader.UserClick();
  EXPECT_EQ(host.messages.size(), n);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.OnIce(k, 2), g.LineChoiceB(k, 2, 2));
  g.SideFlagD(2) = 0;

  // Short-handed with the puck: free at the faceoff and at "CONTINUE-BOX".
  for (const std::string& at : {state, std::string("CONTINUE-BOX")}) {
    SCOPED_TRACE(at);
    g.IceState = at;
    g.SkatersOnIce(2) = 4;
    g.OnIce(1, 2) = 0;
    screen->ForwardsGrid.SetRow(1);
    screen->ForwardsGrid.SetCol(4);
    screen->ForwardsGrid.UserClick();
    EXPECT_EQ(host.messages.size(), n);
    EXPECT_EQ(g.OnIce(1, 2), g.LineChoiceB(1, 2, engine::StrengthCode(2) == "5-5" ? 1 : 11));
    EXPECT_EQ(g.IceState, at);
  }
  g.IceState = state;
}

// Cancel brings back the play box's five skaters and the potential the box
// set; position 6 keeps what was put there meanwhile. "Auto-Lines" ticks
// "Auto-Lines FO" as well; unticking it leaves "Auto-Lines FO" alone.
TEST_F(StartedGameTest, CancelAndTheAutoLinesBoxes) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  const std::string state = g.IceState;
  ASSERT_EQ(state.rfind("FACEOFF", 0), 0u);
  std::vector<int> shown;
  for (int k = 1; k <= 5; ++k) shown.push_back(g.OnIce(k, 2));
  auto changeUnits = [&] {
    for (int col : {6, 8}) {
      screen->ForwardsGridHeader.SetCol(col);
      screen->ForwardsGridHeader.UserClick();
      screen->DefensemenGridHeader.SetCol(col);
      screen->DefensemenGridHeader.UserClick();
    }
  };
  changeUnits();
  std::vector<int> changed;
  for (int k = 1; k <= 5; ++k) changed.push_back(g.OnIce(k, 2));
  ASSERT_NE(changed, shown);
  g.OnIce(6, 2) = g.LineChoiceB(1, 2, 4);
  const int sixth = g.OnIce(6, 2);
  g.PlayCallValue = 7.5;
  g.PlayCallValueBeforeChanges = 5.0;
  screen->CancelLineChangesCommand.UserClick();
  // The grids' redraws leave the lines the faceoff was shown with.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.OnIce(k, 2), shown[static_cast<std::size_t>(k - 1)]) << k;
  EXPECT_EQ(g.OnIce(6, 2), sixth);
  EXPECT_DOUBLE_EQ(g.PlayCallValue, 5.0);
  EXPECT_EQ(g.PuckSide, 2);
  EXPECT_EQ(g.IceState, state);
  // A whole redraw of the faceoff after the changes (a tab picked) takes
  // the changed lines as the ones to go back to.
  changeUnits();
  screen->LineupTab.SetTab(1);
  screen->LineupTab.UserClick();
  screen->LineupTab.SetTab(0);
  screen->LineupTab.UserClick();
  screen->CancelLineChangesCommand.UserClick();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.OnIce(k, 2), changed[static_cast<std::size_t>(k - 1)]) << k;

  gamescreen::View().LinesPanelFilling = 1;
  screen->AutoLinesCheck[0].SetValue(ui::vbUnchecked);
  screen->AutoLinesCheck[1].SetValue(ui::vbUnchecked);
  gamescreen::View().LinesPanelFilling = 0;
  g.SideSettingB(2) = g.SideSettingC(2) = 0;
  screen->AutoLinesCheck[0].UserClick();
  EXPECT_EQ(g.SideSettingB(2), 1);
  EXPECT_EQ(g.SideSettingC(2), 1);
  EXPECT_EQ(screen->AutoLinesCheck[1].Value(), ui::vbChecked);
  screen->AutoLinesCheck[0].UserClick();
  EXPECT_EQ(g.SideSettingB(2), 0);
  EXPECT_EQ(g.SideSettingC(2), 1);
  EXPECT_EQ(screen->AutoLinesCheck[1].Value(), ui::vbChecked);
  screen->AutoLinesCheck[1].UserClick();
  EXPECT_EQ(g.SideSettingC(2), 0);
  EXPECT_EQ(g.SideSettingB(2), 0);
}

// Before the first call the anthems: two different ones take two clicks,
// the visitors' first; one shared anthem is played once, as the home
// team's; with a goalie missing from the ice none is played.
TEST_F(StartedGameTest, TheAnthemsTakeTheClicksBeforeTheFirstCall) {
  struct Case {
    const char* what;
    bool sameAnthem, goalieMissing;
    std::vector<int> sides;  // the side whose anthem each click plays
  } cases[] = {{"two anthems", false, false, {1, 2}}, {"one shared anthem", true, false, {2}},
               {"a goalie missing", false, true, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    setup.Anthems = 1;
    setup.DisplayPregameLineups = 0;
    setup.NarratorStartingLineups = 0;
    OpenAtFirstDecision(5);
    GameState& g = Game();
    league::TeamRecord& visitors = league::Teams().LeagueTeams[league::Program().GameTeam[1]];
    league::TeamRecord& home = league::Teams().LeagueTeams[league::Program().GameTeam[2]];
    visitors.Anthem = 3;
    home.Anthem = c.sameAnthem ? 3 : 5;
    const int goalie = g.OnIce(6, 1);
    if (c.goalieMissing) g.OnIce(6, 1) = 0;
    int plays = 0;
    struct Count : engine::PlayObserver {
      int* n;
      void PlayStarting() override { ++*n; }
    } observer;
    observer.n = &plays;
    engine::PlayObserver* const before = engine::ActivePlayObserver();
    engine::SetPlayObserver(&observer);
    for (int side : c.sides) {
      g.StepSound(1) = 0;
      screen->OffenseCommand[1].UserClick();
      EXPECT_EQ(g.StepSound(1), 81 + (side == 1 ? visitors.Anthem : home.Anthem));
      EXPECT_EQ(engine::ShownGame().AnthemPlayed(side), 1);
      EXPECT_EQ(plays, 0);
    }
    if (c.goalieMissing) {
      screen->OffenseCommand[1].UserClick();
      EXPECT_EQ(engine::ShownGame().AnthemPlayed(2), 0);
      g.OnIce(6, 1) = goalie;
    }
    if (!c.goalieMissing) {
      EXPECT_EQ(engine::ShownGame().AnthemPlayed(1), 1);
      EXPECT_EQ(engine::ShownGame().AnthemPlayed(2), 1);
      screen->OffenseCommand[1].UserClick();  // the call itself
      EXPECT_GT(plays, 0);
    }
    engine::SetPlayObserver(before);
    setup.Anthems = 0;
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
}

// A call puts away what stood over the panels: the offence call the extra
// line and pair choosers, the special-teams strip and the lineup pop-up;
// "9-Dump" the lineup pop-up.
TEST_F(StartedGameTest, ACallPutsAwayTheChoosersTheStripAndTheLineupPopup) {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.Anthems = 0;
  setup.DisplayPregameLineups = 0;
  setup.NarratorStartingLineups = 0;
  OpenAtFirstDecision(5);
  GameState& g = Game();
  ui::Control* const over[] = {&screen->ExtraForwardLineFrame, &screen->ExtraDefensePairFrame,
                               &screen->PowerPlayStatPicture, &screen->LineupMouseOverPicture};
  for (ui::Control* c : over) c->SetVisible(true);
  // Seen as the call is made, before the play's redraw.
  std::vector<bool> seen;
  struct Seen : engine::PlayObserver {
    std::function<void()> f;
    void PlayStarting() override { f(); }
  } observer;
  observer.f = [&] {
    if (!seen.empty()) return;
    for (ui::Control* c : over) seen.push_back(c->Visible());
  };
  engine::PlayObserver* const before = engine::ActivePlayObserver();
  engine::SetPlayObserver(&observer);
  screen->OffenseCommand[1].UserClick();
  engine::SetPlayObserver(before);
  ASSERT_EQ(seen.size(), 4u) << "no play started: " << Course();
  for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_FALSE(seen[k]) << over[k]->Name();

  PlayOn(*screen, [&] { return UsersTurn() && g.IceState == "OFFENSE-ZONE"; });
  ASSERT_EQ(g.IceState, "OFFENSE-ZONE") << Course();
  screen->LineupMouseOverPicture.SetVisible(true);
  screen->OffensePlayCallClearCommand_Click();
  EXPECT_FALSE(screen->LineupMouseOverPicture.Visible());
}

// "7-Shoot" in the attacking zone by the carrier's spot: behind the net only
// when this play allows it, never from the second spot; a refused shot is
// one beep and no play.
TEST_F(StartedGameTest, AttackingZoneShotBySpotBeepsOnceWhenRefused) {
  league::Settings().ProgramSetup.Anthems = 0;
  OpenAtFirstDecision(5);
  GameState& g = Game();
  PlayOn(*screen, [&] { return UsersTurn() && g.IceState == "OFFENSE-ZONE"; });
  ASSERT_EQ(g.IceState, "OFFENSE-ZONE") << Course();
  ASSERT_GE(g.PlayStep, 1);
  ASSERT_LE(g.PlayStep, 6);
  const int plays = g.PlayCount;
  struct Case {
    int spot, behindNet;
    bool shot;
  } cases[] = {{2, 1, false}, {1, 0, false}, {1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("spot " + std::to_string(c.spot) + " allowance " + std::to_string(c.behindNet));
    g.AttackerSpot(g.PlayStep) = c.spot;
    g.BehindNetShotAllowed = c.behindNet;
    const int beeps = host.beeps;
    screen->OffensePlayCallShootCommand_Click();
    EXPECT_EQ(host.beeps, beeps + (c.shot ? 0 : 1));
    EXPECT_EQ(g.PlayCount > plays, c.shot);
  }
}

// The rink's substitutions refused: a marker of the side not deciding
// beeps; the deciding side's goalie marker away from a faceoff with his net
// occupied does nothing; the goalie button with the extra attacker on during
// a rush says why, and at the next faceoff opens the substitution.
TEST_F(StartedGameTest, RinkSubstitutionRefusals) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  ASSERT_EQ(g.TurnSide, 2);
  int subs = 0;
  host.modalScripts["QVQUICKSUB"] = [&](ui::Form& f) {
    ++subs;
    f.Hide();
  };
  const int beeps = host.beeps;
  screen->oLab[1].UserClick();  // the visitors' left wing
  EXPECT_EQ(host.beeps, beeps + 1);
  EXPECT_EQ(subs, 0);
  const std::string faceoff = g.IceState;
  g.IceState = "NEUTRAL-ZONE";
  g.SkatersOnIce(1) = g.SkatersOnIce(2);
  g.PlaySideTable(2) = 0;
  screen->oLab[12].UserClick();  // the home goalie, his net occupied
  EXPECT_EQ(subs, 0);
  EXPECT_EQ(host.beeps, beeps + 1);
  EXPECT_TRUE(host.messages.empty());
  screen->oLab[8].UserClick();  // a home skater: the window opens
  EXPECT_EQ(subs, 1);
  // The goalie pulled, the extra attacker on, during a rush.
  g.PlaySideTable(2) = 1;
  g.FaceoffTable(2) = 1;
  g.IceState = "RUSH";
  screen->PullGoalieCommand.UserClick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "You may not replace the goalie during an offensive zone play in progress!");
  EXPECT_EQ(host.messages[0].title, "Invalid Choice!");
  EXPECT_EQ(subs, 1);
  g.IceState = faceoff;
  screen->PullGoalieCommand.UserClick();
  EXPECT_EQ(subs, 2);
  EXPECT_EQ(host.messages.size(), 1u);
  host.modalScripts.erase("QVQUICKSUB");
}

// A line changed in the attacking zone leaves only the dump-in: the play
// list is shut, and the computer asked to call for the side retreats.
TEST_F(StartedGameTest, LineChangedInTheAttackingZoneShutsThePlayListForTheComputerCall) {
  league::Settings().ProgramSetup.Anthems = 0;
  OpenAtFirstDecision(5);
  GameState& g = Game();
  PlayOn(*screen, [&] { return UsersTurn() && g.IceState == "OFFENSE-ZONE"; });
  ASSERT_EQ(g.IceState, "OFFENSE-ZONE") << Course();
  EXPECT_EQ(g.PlayCallListEnabled, 1);
  for (int col = 4; col <= 10 && g.LineChangeState != "LINE-CHANGE-MADE"; ++col) {
    screen->ForwardsGridHeader.SetCol(col);
    screen->ForwardsGridHeader.UserClick();
  }
  ASSERT_EQ(g.LineChangeState, "LINE-CHANGE-MADE");
  EXPECT_FALSE(screen->PlayCallList.Enabled());
  EXPECT_EQ(g.PlayCallListEnabled, 0);
  // Only the dump-in is left.
  EXPECT_FALSE(screen->OffensePlayCallShootCommand.Enabled());
  EXPECT_FALSE(screen->OffensePlayCallPassCommand.Enabled());
  EXPECT_FALSE(screen->RetreatCommand.Enabled());
  EXPECT_TRUE(screen->OffensePlayCallClearCommand.Enabled());
  {
    // The previous play's forwards put back through a unit: no change, and
    // the commands get the states the play box gave them.
    const int slot = gamescreen::LineSlotFor(engine::StrengthCode(2), 4);
    ASSERT_GT(slot, 0);
    for (int k = 1; k <= 3; ++k) g.LineChoiceB(k, 2, slot) = g.PrevOnIce(k, 2);
    screen->ForwardsGridHeader.SetCol(4);
    screen->ForwardsGridHeader.UserClick();
    EXPECT_EQ(g.LineChangeState, "");
    EXPECT_TRUE(screen->PlayCallList.Enabled());
    EXPECT_TRUE(screen->OffensePlayCallClearCommand.Enabled());
    EXPECT_EQ(screen->OffensePlayCallShootCommand.Enabled(), g.SavedShootEnabled != 0);
    EXPECT_EQ(screen->OffensePlayCallPassCommand.Enabled(), g.SavedPassEnabled != 0);
    EXPECT_EQ(screen->RetreatCommand.Enabled(), g.SavedRetreatEnabled != 0);
  }
  // Changed again for the computer's call below.
  for (int col = 6; col <= 10 && g.LineChangeState != "LINE-CHANGE-MADE"; ++col) {
    screen->ForwardsGridHeader.SetCol(col);
    screen->ForwardsGridHeader.UserClick();
  }
  ASSERT_EQ(g.LineChangeState, "LINE-CHANGE-MADE");
  struct Call : engine::PlayObserver {
    std::string call;
    void PlayStarting() override {
      if (call.empty()) call = Game().PlayCall;
    }
  } first;
  engine::SetPlayObserver(&first);
  screen->CPUCommand.UserClick();
  engine::SetPlayObserver(nullptr);
  EXPECT_EQ(first.call, "RETREAT");
}

}  // namespace

namespace {

// On the other computer's turn "1-Shoot" does nothing; the shootout's
// "1-Continue" has no guard and takes the penalty shot.
TEST_F(StartedGameTest, OnlyTheContinueButtonTakesAPenaltyShotOnTheOthersTurn) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  g.IceState = "PENALTY-SHOT";
  g.PuckSide = 2;
  g.OtherSide = 1;
  g.ShooterSlot = g.OnIce(2, 2);
  engine::ShownGame().LocalSlotB = 1;
  screen->ControlShape.SetFillColor(ui::vbRed);
  const int shots = g.ShotsOnGoal(2);
  screen->PenaltyShotCommand_Click();
  EXPECT_EQ(g.IceState, "PENALTY-SHOT");
  EXPECT_EQ(g.ShotsOnGoal(2), shots);
  screen->PenaltyShootoutContinuePicture.SetVisible(true);
  {
    league::ScriptedRandom dice({0.999f, 0.5f}, true);  // saved
    screen->PenaltyShootoutContinueCommand_Click();
  }
  EXPECT_FALSE(screen->PenaltyShootoutContinuePicture.Visible());
  EXPECT_EQ(g.ShotsOnGoal(2), shots + 1);
  EXPECT_TRUE(g.IceState.starts_with("FACEOFF-DEFENSE-1")) << g.IceState;
  engine::ShownGame().LocalSlotB = 0;
  screen->Hide();
  gamescreen::ResetGameScreen();
}

TEST_F(StartedGameTest, PenaltyShotChanceFromShooterAndGoalie) {
  struct Case {
    int shooter, goalie;
    float draw;
    double chance;
    bool goal;
  };
  for (const Case& c : {Case{6, 65, 0.2905f, 291, true}, Case{6, 65, 0.2915f, 291, false},
                        Case{10, 55, 0.4905f, 491, true}, Case{30, 0, 0.5995f, 600, true},
                        Case{0, 99, 0.1005f, 100, false}}) {
    SCOPED_TRACE(std::to_string(c.shooter) + " against " + std::to_string(c.goalie));
    OpenAtFirstDecision(5);
    GameState& g = Game();
    g.IceState = "PENALTY-SHOT";
    g.PuckSide = 2;
    g.OtherSide = 1;
    g.ShooterSlot = g.OnIce(2, 2);
    teams::SlotPlayer(2, g.ShooterSlot).PenaltyShotRating = static_cast<league::Byte>(c.shooter);
    teams::SlotPlayer(1, g.OnIce(6, 1)).GoalieRating = static_cast<league::Byte>(c.goalie);
    engine::SetPlayBox();
    screen->ShowPlayBox();
    ASSERT_TRUE(screen->PenaltyShotPlayCallPicture.Visible());
    const int goals = g.Goals(2);
    {
      league::ScriptedRandom dice({c.draw, 0.5f}, true);
      screen->PenaltyShotCommand.UserClick();
    }
    EXPECT_DOUBLE_EQ(g.PenaltyShotChance, c.chance);
    EXPECT_EQ(g.Goals(2), goals + (c.goal ? 1 : 0));
    // A goal: the centre faceoff; a save: a faceoff in the visitors' zone.
    EXPECT_TRUE(g.IceState.starts_with(c.goal ? "FACEOFF-CENTER" : "FACEOFF-DEFENSE-1")) << g.IceState;
    screen->Hide();
    gamescreen::ResetGameScreen();
  }
}

}  // namespace

namespace {

TEST_F(StartedGameTest, LineupCardFollowsTheHeaderColumn) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  screen->ShowLinesPanel();
  ui::Grid& header = screen->ForwardsGridHeader;
  ASSERT_EQ(league::Trim(header.TextMatrix(0, 6)), "Line 2");
  double x = 0;
  for (int c = 0; c < 6; ++c) x += header.ColWidth(c) >= 0 ? header.ColWidth(c) : header.Width() / header.Cols();
  header.UserMouseMove(0, 0, x + 10, 5);
  ASSERT_TRUE(screen->LineupMouseOverPicture.Visible());
  EXPECT_NE(screen->MouseOverTeamLineupLabel.Caption().find("Line 2"), std::string::npos);
  const int slot = g.LineChoiceB(1, 2, 2);
  ASSERT_GT(slot, 0);
  const league::PlayerRecord& p = teams::SlotPlayer(2, slot);
  EXPECT_EQ(screen->LineupMouseOverPlayerLabel[1].Caption(),
            league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str()));
  EXPECT_TRUE(screen->LineupMouseOverAbbrevLabel[3].Visible());
  // A line without its third forward: his place shows no position.
  g.LineChoiceB(3, 2, 2) = 0;
  header.UserMouseMove(0, 0, 5, 5);
  header.UserMouseMove(0, 0, x + 10, 5);
  EXPECT_EQ(screen->LineupMouseOverPlayerLabel[3].Caption(), std::string(99, '-'));
  EXPECT_FALSE(screen->LineupMouseOverAbbrevLabel[3].Visible());
  EXPECT_TRUE(screen->LineupMouseOverAbbrevLabel[2].Visible());
  // Over a cell naming no unit the card goes away.
  header.UserMouseMove(0, 0, 5, 5);
  EXPECT_FALSE(screen->LineupMouseOverPicture.Visible());
}

// The lineup card is drawn once per column change: moving within a column
// leaves it as drawn, the first move coming from the defence header draws
// it, and during a penalty shot a move only beeps.
TEST_F(StartedGameTest, LineupCardIsRedrawnOnlyWhenItsColumnChanges) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  screen->ShowLinesPanel();
  ui::Grid& header = screen->ForwardsGridHeader;
  auto columnLeft = [&](ui::Grid& grid, int column) {
    double x = 0;
    for (int c = 0; c < column; ++c) x += grid.ColWidth(c) >= 0 ? grid.ColWidth(c) : grid.Width() / grid.Cols();
    return x;
  };
  auto nameOf = [&](int slot) {
    const league::PlayerRecord& p = teams::SlotPlayer(2, slot);
    return league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str());
  };
  const double line1 = columnLeft(header, 4), line2 = columnLeft(header, 6);
  ASSERT_EQ(league::Trim(header.TextMatrix(0, 4)), "Line 1");
  const int first = g.LineChoiceB(1, 2, 1), other = g.LineChoiceB(1, 2, 3);
  ASSERT_GT(first, 0);
  ASSERT_GT(other, 0);
  ASSERT_NE(nameOf(first), nameOf(other));
  header.UserMouseMove(0, 0, line1 + 5, 5);
  ASSERT_TRUE(screen->LineupMouseOverPicture.Visible());
  EXPECT_EQ(screen->LineupMouseOverPlayerLabel[1].Caption(), nameOf(first));
  // The unit changes behind the card: a move within the column keeps it.
  g.LineChoiceB(1, 2, 1) = other;
  header.UserMouseMove(0, 0, line1 + 15, 5);
  EXPECT_EQ(screen->LineupMouseOverPlayerLabel[1].Caption(), nameOf(first));
  // To Line 2 and back: drawn again.
  header.UserMouseMove(0, 0, line2 + 5, 5);
  header.UserMouseMove(0, 0, line1 + 5, 5);
  EXPECT_EQ(screen->LineupMouseOverPlayerLabel[1].Caption(), nameOf(other));
  // Coming from the defence header, the same column is drawn at once.
  g.LineChoiceB(1, 2, 1) = first;
  screen->DefensemenGridHeader.UserMouseMove(0, 0, columnLeft(screen->DefensemenGridHeader, 4) + 5, 5);
  header.UserMouseMove(0, 0, line1 + 5, 5);
  ASSERT_TRUE(screen->LineupMouseOverPicture.Visible());
  EXPECT_EQ(screen->LineupMouseOverPlayerLabel[1].Caption(), nameOf(first));
  // A penalty shot: a beep and nothing else.
  screen->LineupMouseOverPicture.SetVisible(false);
  const std::string state = g.IceState;
  g.IceState = "PENALTY-SHOT";
  const int beeps = host.beeps;
  header.UserMouseMove(0, 0, line2 + 5, 5);
  EXPECT_EQ(host.beeps, beeps + 1);
  EXPECT_FALSE(screen->LineupMouseOverPicture.Visible());
  g.IceState = state;
}

// A second click on "+" closes the list as it was filled; a pair chosen from
// the list at three on three puts both defencemen on (the lines display then
// empties the place the formation leaves unused).
TEST_F(StartedGameTest, ExtraListsCloseUnrefilledAndTheirPairsIgnoreTheFormation) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  screen->DefensemenGridHeader.SetCol(9);
  screen->DefensemenGridHeader.UserClick();
  ASSERT_TRUE(screen->ExtraDefensePairFrame.Visible());
  const std::string row = screen->ExtraDefensePairList.List(0);
  const int ld = g.LineChoiceA(1, 2, 1);
  g.LineChoiceA(1, 2, 22) = 0;
  g.LineChoiceA(1, 2, 1) = 0;  // the tables change while the list is up
  screen->DefensemenGridHeader.UserClick();
  EXPECT_FALSE(screen->ExtraDefensePairFrame.Visible());
  EXPECT_EQ(screen->ExtraDefensePairList.ListCount(), 21);
  EXPECT_EQ(screen->ExtraDefensePairList.List(0), row) << "closing does not refill";
  g.LineChoiceA(1, 2, 1) = ld;

  g.Period = league::Rules().RegulationPeriods + 1;
  league::Rules().Overtime4on4 = 0;
  league::Rules().Overtime3on3 = 1;
  // The list's own step puts on both members of the pair; with the display
  // on, the lines display that follows then empties the place the side's
  // three-on-three formation leaves unused.
  struct Case {
    int formation, noDisplay;
    bool rightStays;
  } cases[] = {{2, 0, true}, {1, 1, true}, {1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.formation) + " " + std::to_string(c.noDisplay));
    league::GamePlans(league::Program().GameTeam[2]).ThreeOnThreeUnit = static_cast<league::Byte>(c.formation);
    screen->ExtraDefensePairFrame.SetVisible(false);
    screen->DefensemenGridHeader.UserClick();
    ASSERT_TRUE(screen->ExtraDefensePairFrame.Visible());
    ASSERT_EQ(engine::StrengthCode(2), "3-3");
    const int left = g.LineChoiceA(1, 2, 1), right = g.LineChoiceA(2, 2, 1);
    ASSERT_GT(left, 0);
    ASSERT_GT(right, 0);
    g.OnIce(4, 2) = g.OnIce(5, 2) = 0;
    g.NoDisplay = c.noDisplay;
    screen->ExtraDefensePairList.UserSelect(0);
    screen->ExtraDefensePairList.UserDblClick();
    g.NoDisplay = 0;
    EXPECT_FALSE(screen->ExtraDefensePairFrame.Visible());
    EXPECT_EQ(g.OnIce(4, 2), left);
    EXPECT_EQ(g.OnIce(5, 2), c.rightStays ? right : 0);
  }
}

// Choosing a tab redraws the screen and leaves the rink's markers, the puck
// and the shown play-call panel where they were; a puck at the view's
// corner is taken off the rink.
TEST_F(StartedGameTest, ChoosingALineupTabLeavesTheRinkAsItWas) {
  OpenAtFirstDecision(5);
  struct Case {
    double puckLeft, puckTop, left, top;
  } cases[] = {{2000, 1500, 2000, 1500}, {100, 1500, -100, 1500}, {2000, 101, 2000, 101}, {50, 80, -100, -100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.puckLeft) + "," + std::to_string(c.puckTop));
    screen->oLab[3].Move(1234, 2345);
    screen->PuckShape.Move(c.puckLeft, c.puckTop);
    screen->BalancedPlayCallPicture.SetVisible(true);
    screen->PowerPlayPlayCallPicture.SetVisible(false);
    screen->LineupTab.UserSelectTab(screen->LineupTab.Tab() == 1 ? 0 : 1);
    EXPECT_DOUBLE_EQ(screen->oLab[3].Left(), 1234);
    EXPECT_DOUBLE_EQ(screen->oLab[3].Top(), 2345);
    EXPECT_DOUBLE_EQ(screen->PuckShape.Left(), c.left);
    EXPECT_DOUBLE_EQ(screen->PuckShape.Top(), c.top);
    EXPECT_TRUE(screen->BalancedPlayCallPicture.Visible());
    EXPECT_FALSE(screen->PowerPlayPlayCallPicture.Visible());
    EXPECT_EQ(engine::ShownGame().HoldMarkers, 0);
  }
}

// The scoreboard's manpower word, red while the skater counts differ and
// white while they are equal; the shots label with its blank before 0.
TEST_F(StartedGameTest, ScoreboardManpowerColourAndShots) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  struct Case {
    int visitors, home;
    const char* manpower;
    long colour;
  };
  for (const Case& c : {Case{5, 4, "5-4", 0xFF}, Case{4, 4, "4-4", 0xFFFFFF}, Case{3, 3, "3-3", 0xFFFFFF},
                        Case{4, 5, "4-5", 0xFF}}) {
    g.SkatersOnIce(1) = c.visitors;
    g.SkatersOnIce(2) = c.home;
    g.Manpower = c.manpower;
    g.ShotsOnGoal(1) = 0;
    g.ShotsOnGoal(2) = 12;
    gamescreen::ShowScoreboard();
    EXPECT_EQ(screen->IceStatusLabel.Caption(), c.manpower);
    EXPECT_EQ(screen->IceStatusLabel.ForeColor(), c.colour) << c.manpower;
    EXPECT_EQ(screen->ShotsLabel[1].Caption(), "Shots: 0");
    EXPECT_EQ(screen->ShotsLabel[2].Caption(), "Shots: 12");
  }
}

// The unit's averages: the sums over the members present, divided by the
// unit's nominal size (an empty member counts); a photo of 10 bytes is the
// generic picture, one of 11 bytes is shown.
TEST_F(StartedGameTest, LineupCardAveragesAndPhotoSize) {
  OpenAtFirstDecision(5);
  GameState& g = Game();
  screen->ShowLinesPanel();
  const int side = g.PuckSide;
  ASSERT_TRUE(side == 1 || side == 2);
  g.SkatersOnIce(1) = g.SkatersOnIce(2) = 5;
  const int a = g.LineChoiceB(1, side, 2), b = g.LineChoiceB(2, side, 2);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  g.LineChoiceB(3, side, 2) = 0;
  league::PlayerRecord& pa = teams::Slots().GamePlayers(side, a);
  league::PlayerRecord& pb = teams::Slots().GamePlayers(side, b);
  pa.OffenseRating = 90, pb.OffenseRating = 60;  // 150 / 3 / 10 = 5.0
  pa.PassingRating = 70, pb.PassingRating = 50;  // 120 / 3 = 40.0
  pa.DefenseRating = 40, pb.DefenseRating = 35;  // 75 / 3 / 10 = 2.5
  pa.SportsmanshipRating = 10, pb.SportsmanshipRating = 20;  // 30 / 3 = 10.0
  g.Energy(side, a) = 80, g.Energy(side, b) = 70;  // 150 / 3 = 50.0
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lineup_card_photos";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "ten.jpg") << std::string(10, 'x');
  std::ofstream(folder / "eleven.JPEG") << std::string(11, 'x');
  league::Program().PhotoFolder = folder.string() + "/";
  pa.PhotoFile = "ten.jpg";
  pb.PhotoFile = "eleven.JPEG";
  league::Rules().HideRealStats = 0;
  ui::Grid& header = screen->ForwardsGridHeader;
  double x = 0;
  for (int c = 0; c < 6; ++c) x += header.ColWidth(c) >= 0 ? header.ColWidth(c) : header.Width() / header.Cols();
  header.UserMouseMove(0, 0, 5, 5);
  header.UserMouseMove(0, 0, x + 10, 5);
  ASSERT_TRUE(screen->LineupMouseOverPicture.Visible());
  const ui::Grid& grid = screen->LineupMouseOverGrid;
  EXPECT_EQ(grid.Rows(), 6);
  EXPECT_EQ(grid.Cols(), 2);
  EXPECT_EQ(grid.FixedRows(), 0);
  EXPECT_EQ(grid.FixedCols(), 0);
  EXPECT_EQ(grid.TextMatrix(5, 0), "");
  const char* names[] = {"Offense", "Passing", "Defense", "Sportsmanship", "Fatigue"};
  const char* values[] = {"5.0  ", "40.0  ", "2.5  ", "10.0  ", "50.0  "};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(grid.TextMatrix(r, 0), names[r]);
    EXPECT_EQ(grid.TextMatrix(r, 1), values[r]) << names[r];
  }
  EXPECT_EQ(screen->LineupMouseOverPlayerImage[1].Picture(), league::GenericPicture(1));
  EXPECT_EQ(screen->LineupMouseOverPlayerImage[2].Picture(), (folder / "eleven.JPEG").string());
  EXPECT_EQ(screen->LineupMouseOverPlayerImage[3].Picture(), league::GenericPicture(1));

  // Four a side (line slot 21 under the second column): the forward unit's
  // size is 2. "Hide Real Stats" on: only the Fatigue row gets a value and
  // each rating label reads only its Fatigue line. A lower-case .jpeg
  // qualifies, a .gif does not. The caption: a blank, the trimmed team
  // name, the header cell unchanged (" Line 2") and a blank.
  g.SkatersOnIce(1) = g.SkatersOnIce(2) = 4;
  g.LineChoiceB(1, side, 21) = a;
  g.LineChoiceB(2, side, 21) = b;
  g.LineChoiceB(3, side, 21) = 0;
  std::ofstream(folder / "pic.gif") << std::string(40, 'x');
  std::ofstream(folder / "pic.jpeg") << std::string(40, 'x');
  pa.PhotoFile = "pic.gif";
  pb.PhotoFile = "pic.jpeg";
  league::Rules().HideRealStats = 1;
  for (int r = 0; r < 5; ++r) screen->LineupMouseOverGrid.SetTextMatrix(r, 1, "");
  ASSERT_EQ(header.TextMatrix(0, 6), " Line 2");
  header.UserMouseMove(0, 0, 5, 5);
  header.UserMouseMove(0, 0, x + 10, 5);
  ASSERT_TRUE(screen->LineupMouseOverPicture.Visible());
  for (int r = 0; r < 4; ++r) EXPECT_EQ(grid.TextMatrix(r, 1), "") << names[r];
  EXPECT_EQ(grid.TextMatrix(4, 1), "75.0  ");
  EXPECT_EQ(screen->LineupMouseOverRatingLabel[1].Caption(), "Fatigue 80");
  EXPECT_EQ(screen->LineupMouseOverPlayerImage[1].Picture(), league::GenericPicture(1));
  EXPECT_EQ(screen->LineupMouseOverPlayerImage[2].Picture(), (folder / "pic.jpeg").string());
  const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  EXPECT_EQ(screen->MouseOverTeamLineupLabel.Caption(),
            " " + league::Trim(league::Teams().LeagueTeams[team].City.str()) + "  Line 2 ");
  league::Rules().HideRealStats = 0;
  std::filesystem::remove_all(folder);
}

}  // namespace

// The visitors pull their goalie late in a tied third period and the game
// goes to overtime: at the period's end, with its recap up, and at
// overtime's first faceoff the user's panel offers no empty-net call once
// both goalies are back.
TEST_F(StartedGameTest, NoEmptyNetCallOutlastsThePeriodItWasOfferedIn) {
  // Three games whose user has a faceoff in the last 150 s of the third.
  int played = 0;
  for (const unsigned seed : {3u, 5u, 8u, 11u, 13u, 17u, 19u, 23u}) {
    if (played == 3) break;
    SCOPED_TRACE(seed);
    league::Rules().OvertimeLength = 5;
    OpenAtFirstDecision(seed);
    PlayQuietlyOnScreen();
    QvGamescreen& w = *screen;
    GameState& g = Game();
    int recapsAtThirdsEnd = 0;
    host.modalScripts["QvPeriodRecap"] = [&](ui::Form& f) {
      if (g.Period == 4) {
        ++recapsAtThirdsEnd;
        EXPECT_EQ(g.PlaySideTable(1), 0);
        EXPECT_FALSE(w.EmptyNetPlayCallPicture.Visible()) << Course();
      }
      f.Hide();
    };
    // Late in the third, the visitors' goalie out for an extra skater at
    // the user's faceoff.
    const auto lateFaceoff = [&] { return g.Period == 3 && g.ClockSeconds <= 150 && UsersTurn() && Faceoff(); };
    PlayOn(w, [&] { return lateFaceoff() || g.Period > 3; });
    if (!lateFaceoff()) {
      screen->Hide();  // this game gave the user no such faceoff
      continue;
    }
    ++played;
    int extra = 0;
    for (int slot = 1; slot <= 50 && extra == 0; ++slot) {
      const league::PlayerRecord& r = teams::Slots().GamePlayers(1, slot);
      bool on = false;
      for (int k = 1; k <= 6; ++k) on = on || g.OnIce(k, 1) == slot;
      if (!on && r.PositionFlags[5] != 1 && !league::Trim(r.ShortName.str()).empty()) extra = slot;
    }
    ASSERT_GT(extra, 0);
    g.PulledGoalieSlot[1] = g.GoalieSlot[1] = g.OnIce(6, 1);
    g.OnIce(6, 1) = g.PrevOnIce(6, 1) = extra;
    g.PlaySideTable = {0, 1, 0};
    g.Goals = {0, 2, 2};
    engine::Screen().Refresh();
    ASSERT_TRUE(w.EmptyNetPlayCallPicture.Visible()) << Course();
    // Tied to the horn: the user keeps the puck away.
    PlayOn(w, [&] {
      if (g.Period == 3) g.Goals = {0, 2, 2};
      if (g.PlaySideTable(1) == 0 && g.PlaySideTable(2) == 0 && w.EmptyNetPlayCallPicture.Visible())
        ADD_FAILURE() << "an empty-net call with both goalies in at " << Course();
      return g.Period == 4 && UsersTurn() && Faceoff();
    });
    ASSERT_EQ(g.Period, 4) << Course();
    EXPECT_EQ(recapsAtThirdsEnd, 1);
    EXPECT_EQ(g.PlaySideTable(1), 0);
    EXPECT_FALSE(w.EmptyNetPlayCallPicture.Visible()) << Course();
    screen->Hide();
  }
  EXPECT_EQ(played, 3);
}

// A run ahead plays nothing while the starting line-ups cover the rink; the
// panel's "Hide" runs it on to its target, and the lines panel then names
// the players on the ice, not those of the run's last faceoff.
TEST_F(StartedGameTest, ARunAheadWaitsForTheStartingLineupsAndTheirHideRunsItOn) {
  GameState& g = Game();
  int checked = 0;
  for (const unsigned seed : {4u, 6u, 9u, 12u})
    for (const int item : {1, 4, 5, 9, 11}) {
      SCOPED_TRACE(std::to_string(seed) + " " + engine::ZoomCaption(item));
      OpenAtFirstDecision(seed);
      PlayQuietlyOnScreen();
      ASSERT_TRUE(screen->StartingLineupPicture.Visible());
      const std::string before = Course();
      g.PendingAction = engine::ZoomCaption(item);
      engine::RunPlay();
      EXPECT_EQ(Course(), before);
      EXPECT_EQ(g.PendingAction, engine::ZoomCaption(item));
      screen->HideStartingLineupCommand.UserClick();
      EXPECT_FALSE(screen->StartingLineupPicture.Visible());
      EXPECT_EQ(g.PendingAction, "NONE") << Course();
      EXPECT_NE(Course(), before);
      if (screen->LineChangeFrame.Visible() && g.PuckSide == 2) {
        ++checked;
        for (int k = 1; k <= 5; ++k) {
          const int slot = g.OnIce(k, 2);
          if (slot == 0) continue;
          const ui::Grid& grid = k <= 3 ? screen->ForwardsGrid : screen->DefensemenGrid;
          std::string shown = league::Trim(grid.TextMatrix(k <= 3 ? k : k - 4, 1));
          if (!shown.empty() && shown[0] == '*') shown.erase(0, 1);
          EXPECT_EQ(shown, league::Trim(teams::Slots().GamePlayers(2, slot).ShortName.str()))
              << "position " << k << " at " << Course();
        }
      }
      screen->Hide();
      gamescreen::ResetGameScreen();
    }
  EXPECT_GE(checked, 5);
  // A zoom chosen while they are up: the first call puts them away and the
  // run goes on.
  OpenAtFirstDecision(4);
  PlayQuietlyOnScreen();
  ASSERT_TRUE(screen->StartingLineupPicture.Visible());
  screen->ZoomMenu[3].UserClick();  // "End 1st Period"
  EXPECT_FALSE(screen->StartingLineupPicture.Visible());
  EXPECT_EQ(g.PendingAction, "NONE");
  EXPECT_EQ(g.Period, 2) << Course();
  screen->Hide();
  gamescreen::ResetGameScreen();
}

// After a zoom, and again at the next period's first faceoff, the lines
// panel's on-ice column names the players the rink has on the ice.
TEST_F(StartedGameTest, AfterAZoomTheLinesPanelNamesThePlayersOnTheIce) {
  GameState& g = Game();
  int checked = 0;
  auto onIceAgrees = [&](const char* when) {
    if (!screen->LineChangeFrame.Visible() || g.PuckSide != 2) return;
    ++checked;
    for (int k = 1; k <= 5; ++k) {
      const int slot = g.OnIce(k, 2);
      if (slot == 0) continue;
      const ui::Grid& grid = k <= 3 ? screen->ForwardsGrid : screen->DefensemenGrid;
      const int row = k <= 3 ? k : k - 4;
      std::string shown = league::Trim(grid.TextMatrix(row, 1));
      if (!shown.empty() && shown[0] == '*') shown.erase(0, 1);
      EXPECT_EQ(shown, league::Trim(teams::Slots().GamePlayers(2, slot).ShortName.str()))
          << when << " position " << k << " at " << Course();
    }
  };
  for (const unsigned seed : {4u, 6u, 9u, 12u})
    for (const int item : {1, 4, 5, 9, 11}) {
      SCOPED_TRACE(std::to_string(seed) + " " + engine::ZoomCaption(item));
      OpenAtFirstDecision(seed);
      PlayQuietlyOnScreen();
      screen->ZoomMenu[item].UserClick();
      onIceAgrees("after the zoom");
      // The zoom stops with "Continue" on the rink.
      if (Takes(screen->PauseCommand)) screen->PauseCommand.UserClick();
      PlayOn(*screen, UsersTurn);
      onIceAgrees("at the first decision after the zoom");
      const int period = g.Period;
      PlayOn(*screen, [&] { return g.Period > period && UsersTurn() && Faceoff(); });
      if (g.Period > period) onIceAgrees("at the next period's start");
      screen->Hide();
      gamescreen::ResetGameScreen();
    }
  EXPECT_GE(checked, 15);
}

namespace {

// The play-by-play header of a defensive- or neutral-zone play names the call
// shown with it: the person's own call, and for the computer the breakout
// call its coach chose, before any neutral-zone renaming.
TEST_F(StartedGameTest, ThePlayByPlayHeaderShowsTheCallOfThePlay) {
  struct Row {
    int side = 0;
    std::string zone, call, header;
    bool even = false;
    std::string offer;  // the command whose click started the play
  };
  struct Plays : engine::PlayObserver {
    std::vector<Row> rows;
    void PlayStarting() override {
      const GameState& g = Game();
      Row r;
      r.offer = lastOffer;
      r.side = g.PuckSide;
      r.zone = g.IceState;
      r.call = g.PlayCall;
      r.even = g.SkatersOnIce(1) == g.SkatersOnIce(2) && g.PlaySideTable(1) == 0 && g.PlaySideTable(2) == 0;
      rows.push_back(r);
    }
    void PlayEnded() override {
      const GameState& g = Game();
      if (rows.empty()) return;
      Row& r = rows.back();
      r.even = r.even && g.ManpowerWords.empty();
      r.header = gamescreen::GameScreenForm().PbpHeader.Caption();
    }
  } plays;
  engine::PlayObserver* before = engine::ActivePlayObserver();
  engine::SetPlayObserver(&plays);
  OpenAtFirstDecision(7);
  PlayQuietlyOnScreen();
  PlayOn(*screen, [] { return false; });
  engine::SetPlayObserver(before);
  ASSERT_EQ(Game().GameOver, "Y");

  auto team = [&](int side) {
    return league::Trim(league::Teams().LeagueTeams[league::Program().GameTeam.at(static_cast<std::size_t>(side))].City.str());
  };
  int person = 0, computer = 0, renamed = 0;
  for (const Row& r : plays.rows) {
    if (!r.even || (r.zone != "DEFENSE-ZONE" && r.zone != "NEUTRAL-ZONE")) continue;
    if (r.call == "PLAY-TO" || r.call == "PLAY-SHOOT" || r.header == " Faceoff") continue;
    const std::string lead = " " + team(r.side) + " - ";
    SCOPED_TRACE(r.zone + " " + r.call + ": " + r.header + " after " + r.offer);
    ASSERT_EQ(r.header.rfind(lead, 0), 0u);
    const std::string shown = r.header.substr(lead.size(), r.header.rfind(" (") - lead.size());
    // A neutral-zone call in the own zone is none of the person's buttons
    // there: the computer chose it for him ("CPU" at the continue box).
    // So is a call the user went on with at the continue box.
    const bool handed =
        r.offer == "ContinueCommand" || (r.zone == "DEFENSE-ZONE" && (r.call == "DUMP/CHASE" || r.call == "SKATE/PASS"));
    if (r.side == 2 && !handed) {
      // The person's breakout and zone-entry buttons.
      if (r.call != "BALANCED" && r.call != "SAFE" && r.call != "AGGRESSIVE" && r.call != "CLEAR" &&
          r.call != "DUMP/CHASE" && r.call != "SKATE/PASS")
        continue;
      ++person;
      // A breakout button pressed as the puck crossed into the neutral zone
      // keeps its word in the header while the play runs as its entry call.
      const std::string breakout = r.call == "DUMP/CHASE" ? "SAFE" : r.call == "SKATE/PASS" ? "AGGRESSIVE" : r.call;
      if (r.zone == "NEUTRAL-ZONE" && shown == breakout) continue;
      EXPECT_EQ(shown, r.call);
    } else {
      ++computer;
      std::string chosen = r.call == "DUMP/CHASE" ? "SAFE" : r.call == "SKATE/PASS" ? "AGGRESSIVE" : r.call;
      if (chosen != r.call) ++renamed;
      // An empty opposing net or a late deficit turns any chosen call into "AGGRESSIVE".
      if (r.call == "AGGRESSIVE")
        EXPECT_TRUE(shown == "BALANCED" || shown == "SAFE" || shown == "AGGRESSIVE" || shown == "CLEAR") << shown;
      else
        EXPECT_EQ(shown, chosen);
    }
  }
  EXPECT_GE(person, 5);
  EXPECT_GE(computer, 5);
  EXPECT_GE(renamed, 1);
  screen->Hide();
  gamescreen::ResetGameScreen();
}

}  // namespace
