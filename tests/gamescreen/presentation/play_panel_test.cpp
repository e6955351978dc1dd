// A play shown in the play-by-play panel: its lines, marks, colours and
// scrolling, the result word and where the next play starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/internet_calls.h"
#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/presentation/show_play.h"
#include "gamescreen/view_state.h"
#include "league/dice.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/team_slots.h"
#include "gamescreen/window/shown_screen.h"

using namespace gamescreen;

namespace {

class PlayPanelTest : public testing_support::ProgramTest {
 protected:
  testing_support::TestHost host;
  void SetUp() override {
    ProgramTest::SetUp();
    league::TeamRecord& visitors = league::Teams().LeagueTeams[7];
    visitors.City = "Harbor Town";
    visitors.RoadForeColor = 111;
    visitors.RoadBackColor = 222;
    league::Program().GameTeam = {0, 7, 0};
    testing_support::ShowGameScreenQuietly();
  }
  void TearDown() override {
    GameScreenForm().Hide();
    ProgramTest::TearDown();
  }
  static void Play(int lines) {
    engine::GameState& g = engine::Game();
    g.PlayTextCount = lines;
    for (int n = 1; n <= lines; ++n) {
      g.PlayText[n] = "line " + std::to_string(n);
      g.PlayTextSide[n] = 1;
    }
  }
};

TEST_F(PlayPanelTest, LinesMarksAndTheResult) {
  engine::GameState& g = engine::Game();
  league::Settings().ProgramSetup.TeamColorsOnPbp = 1;
  Play(3);
  g.SlotFlagC[2] = 99;
  g.PlayTextSide[3] = 0;
  g.PlayResult = "GOAL";
  ShowPlayOnScreen();
  QvGamescreen& f = GameScreenForm();
  EXPECT_EQ(f.PbpLabel[0].Caption(), " line 1");
  EXPECT_EQ(f.PbpLabel[0].ForeColor(), 111);  // the visitors' road colours
  EXPECT_EQ(f.PbpLabel[0].BackColor(), 222);
  EXPECT_EQ(f.PbpLabel[2].BackColor(), 16777215);
  EXPECT_TRUE(f.PbpIconLabel[1].Visible());
  EXPECT_EQ(f.PbpIconLabel[1].Caption(), "G!");
  EXPECT_FALSE(f.PbpIconLabel[0].Visible());
  EXPECT_EQ(f.PbpStatLabel.Caption(), " Goal ");
  EXPECT_EQ(f.PbpStatLabel.BackColor(), 65280);
  EXPECT_FALSE(f.GoalLamp.Visible());  // lit for the line after the goal, put out at the end
  // A red frame over the whole rink.
  EXPECT_EQ(f.GoalLamp.BorderWidth(), 7);
  EXPECT_EQ(f.GoalLamp.BorderColor(), 255);
  EXPECT_EQ(f.GoalLamp.Width(), f.IcePicture.Width());
  EXPECT_EQ(f.GoalLamp.Height(), f.IcePicture.Height());
  EXPECT_EQ(engine::ShownGame().PbpLabelOffset, 0);  // no scrolling: the next play starts at the top
  EXPECT_TRUE(f.Enabled());
}

// A penalty line at the top of the panel shows its picture for an instant,
// unless a penalty shot is pending; a panel already past label 1 keeps it.
TEST_F(PlayPanelTest, APenaltyLinesPictureStaysOnlyForAPendingPenaltyShot) {
  struct Case {
    const char* iceState;
    int offset;
    bool shown;
  };
  for (const Case c : {Case{"DEFENSE-ZONE", 0, false}, Case{"DEFENSE-ZONE", 1, false},
                       Case{"DEFENSE-ZONE", 2, true}, Case{"PENALTY-SHOT", 0, true}}) {
    SCOPED_TRACE(std::string(c.iceState) + " " + std::to_string(c.offset));
    engine::GameState& g = engine::Game();
    Play(1);
    g.SlotFlagC[1] = 1;
    g.IceState = c.iceState;
    engine::ShownGame().PbpLabelOffset = c.offset;
    QvGamescreen& f = GameScreenForm();
    LayOutPanelLines();
    f.PenaltyCalledPicture.SetVisible(false);
    PlacePanelLine(1);
    EXPECT_EQ(f.PenaltyCalledPicture.Visible(), c.shown);
    EXPECT_EQ(f.PbpIconLabel[std::min(c.offset, View().PbpVisibleLines)].Caption(), "P");
  }
}

// The line's side in its grid: the name as stored, the energy starred at 79
// and below; a position with nobody is left as it was.
TEST_F(PlayPanelTest, TheLinesSideShowsNamesAndStarsTiredPlayers) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  ui::Grid& grid = f.TeamGrid[1];
  // The redraw sizes the grid: five skaters' rows and the energy column.
  grid.SetRows(6);
  grid.SetCols(3);
  teams::Slots().GamePlayers(1, 3).ShortName = "Smith";
  teams::Slots().GamePlayers(1, 4).ShortName = "Jones";
  g.OnIce(1, 1) = 3;
  g.Energy(1, 3) = 79;
  g.OnIce(2, 1) = 0;
  g.PrevOnIce(2, 1) = 4;
  g.Energy(1, 4) = 80;
  g.OnIce(3, 1) = 0;
  g.PrevOnIce(3, 1) = 0;
  grid.SetTextMatrix(3, 2, "old");
  LabelLineSide(1);
  EXPECT_EQ(grid.TextMatrix(1, 1), teams::Slots().GamePlayers(1, 3).ShortName.str());
  EXPECT_EQ(grid.TextMatrix(1, 2), "79*");
  EXPECT_EQ(grid.TextMatrix(2, 2), "80");
  EXPECT_EQ(grid.TextMatrix(3, 2), "old");
}

// The rink shows as many skaters as the play was played with, also where
// the play start's counts are another play's (an internet client's are).
TEST_F(PlayPanelTest, TheRinkShowsThePlaysSkaterCounts) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  for (int k = 1; k <= 12; ++k) f.oLab[k].SetVisible(false);
  g.IceState = "OFFENSE-ZONE";
  g.PuckSide = 1;
  g.PbpSideCodes[1] = "O";
  View().LastDrawnZone.clear();
  g.ShownSkaterCount = {0, 4, 5};
  g.SkatersAtPlayStart = {0, 5, 5};
  ShowZoneFormation(1);
  // Side 1 short-handed: both wings, no centre; side 2 at full strength.
  EXPECT_TRUE(f.oLab[1].Visible());
  EXPECT_FALSE(f.oLab[2].Visible());
  EXPECT_TRUE(f.oLab[3].Visible());
  EXPECT_TRUE(f.oLab[7].Visible());
  EXPECT_TRUE(f.oLab[8].Visible());
  EXPECT_TRUE(f.oLab[9].Visible());
}

// What a formation line draws and when it draws nothing: a rush, the zone
// already drawn, an action pending; the pause by the zone.
TEST_F(PlayPanelTest, AFormationDrawsOnlyANewZoneAndHoldsItsPause) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  league::Settings().ProgramSetup.PbpPause = 0;
  g.PuckSide = 1;
  g.PendingAction = "NONE";
  g.ShownSkaterCount = {0, 5, 5};
  g.PbpSideCodes[1] = "N";
  struct Case {
    const char* name;
    const char* iceState;
    const char* drawn;
    const char* pending;
    bool moves;
    long pauseMs;
    const char* drawnAfter;
  } cases[] = {
      {"a new zone", "NEUTRAL-ZONE", "", "NONE", true, 500, "N"},
      {"the zone already drawn", "NEUTRAL-ZONE", "N", "NONE", false, 0, "N"},
      {"a rush", "RUSH", "", "NONE", false, 0, ""},
      {"an action pending", "NEUTRAL-ZONE", "O", "SHOOT", true, 0, "O"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.IceState = c.iceState;
    g.PendingAction = c.pending;
    View().LastDrawnZone = c.drawn;
    f.oLab[1].Move(-7000, -7000);
    host.sleptMilliseconds = 0;
    ShowZoneFormation(1);
    EXPECT_EQ(f.oLab[1].Left() != -7000, c.moves);
    EXPECT_EQ(host.sleptMilliseconds, c.pauseMs);
    EXPECT_EQ(View().LastDrawnZone, c.drawnAfter);
  }
  g.PendingAction = "NONE";
}

// Vertical rink, side 2 in possession with its goalie pulled: the extra
// attacker's marker 12 is placed above the defencemen, then hidden with the
// side's goalie; side 1's goalie shows.
TEST_F(PlayPanelTest, TheVerticalRinkHidesThePuckSidesGoalieMarker) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  league::Settings().ProgramSetup.VerticalRink = 1;
  g.IceState = "OFFENSE-ZONE";
  g.PendingAction = "NONE";
  g.PuckSide = 2;
  g.PlaySideTable = {0, 0, 1};
  g.ShownSkaterCount = {0, 5, 5};
  g.PbpSideCodes[1] = "O";
  View().LastDrawnZone.clear();
  ShowZoneFormation(1);
  const double h = f.IcePicture.Height(), lh = f.oLab[1].Height();
  EXPECT_NEAR(f.oLab[12].Top(), 0.79 * h - 1.1 * lh, 1.0);
  EXPECT_FALSE(f.oLab[12].Visible());
  EXPECT_TRUE(f.oLab[6].Visible());
  EXPECT_EQ(f.IceImage.Top(), 0);
  league::Settings().ProgramSetup.VerticalRink = 0;
  g.PlaySideTable = {0, 0, 0};
}

// A formation drawn puts each marker's circle round its marker, shown where
// the marker is; with an action pending the circles are left alone.
TEST_F(PlayPanelTest, AFormationDrawnRingsItsMarkers) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  g.IceState = "OFFENSE-ZONE";
  g.PuckSide = 1;
  g.PbpSideCodes[1] = "O";
  g.ShownSkaterCount = {0, 5, 4};
  for (const std::string pending : {"SHOOT", "NONE"}) {
    for (int k = 1; k <= 12; ++k) {
      f.oLab[k].SetVisible(false);
      f.OlabShape[k].SetVisible(false);
      f.OlabShape[k].Move(-5000, -5000);
    }
    g.PendingAction = pending;
    View().LastDrawnZone.clear();
    ShowZoneFormation(1);
    for (int k = 1; k <= 12; ++k) {
      const ui::Label& marker = f.oLab[k];
      const auto& ring = f.OlabShape[k];
      if (pending != "NONE") {
        EXPECT_FALSE(ring.Visible()) << pending << " marker " << k;
        EXPECT_EQ(ring.Left(), -5000) << pending << " marker " << k;
        continue;
      }
      EXPECT_EQ(ring.Visible(), marker.Visible()) << "marker " << k;
      EXPECT_LE(ring.Left(), marker.Left()) << "marker " << k;
      EXPECT_GE(ring.Left() + ring.Width(), marker.Left() + marker.Width()) << "marker " << k;
      EXPECT_LE(ring.Top(), marker.Top()) << "marker " << k;
      EXPECT_GE(ring.Top() + ring.Height(), marker.Top() + marker.Height()) << "marker " << k;
    }
    if (pending == "NONE") {
      EXPECT_TRUE(f.OlabShape[1].Visible());
      EXPECT_FALSE(f.OlabShape[8].Visible());  // four skaters: no centre
    }
  }
}

TEST_F(PlayPanelTest, TheClockStopsOnThePeriodEndAndTheOneMinuteLines) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  struct Case {
    int clockOut, oneMinute;
    const char* clock;
  } cases[] = {{1, 0, "0.00"}, {0, 1, "1.00"}};
  for (const Case& c : cases) {
    Play(2);
    g.PlayTextClockOut.Fill(0);
    g.OneMinuteLine.Fill(0);
    g.PlayTextClockOut[2] = c.clockOut;
    g.OneMinuteLine[2] = c.oneMinute;
    f.ClockLabel.SetCaption("5:07");
    ShowPlayOnScreen();
    EXPECT_EQ(f.ClockLabel.Caption(), c.clock);
    EXPECT_EQ(f.ExtraPbpHeader.Caption(), c.clock);
  }
  // Lines without a mark leave the clock as it stood.
  Play(2);
  g.PlayTextClockOut.Fill(0);
  g.OneMinuteLine.Fill(0);
  f.ClockLabel.SetCaption("5:07");
  ShowPlayOnScreen();
  EXPECT_EQ(f.ClockLabel.Caption(), "5:07");
}

TEST_F(PlayPanelTest, ALongPlayScrollsThePanel) {
  league::Settings().ProgramSetup.ScrollingPbp = 1;
  Play(40);
  ShowPlayOnScreen();
  QvGamescreen& f = GameScreenForm();
  const int last = View().PbpVisibleLines;
  ASSERT_GT(last, 0);
  EXPECT_EQ(f.PbpLabel[last].Caption(), " line 40");
  EXPECT_EQ(f.PbpLabel[last - 1].Caption(), " line 39");
  EXPECT_EQ(engine::ShownGame().PbpLabelOffset, last + 1);
}

// A goal is a moment the game is saved at, unless the play is an internet
// client's: that game is the host's. The connection may be lost while the
// play's lines are shown (the session then clears the roles); the play was
// still the client's.
TEST_F(PlayPanelTest, AGoalShownSavesTheGameUnlessItIsAClientsPlay) {
  struct Boxes : league::BoxScoreWriter {
    std::vector<std::string> saved;
    void WriteBoxScoreText() override {}
    void SaveBoxScore(const std::string& name) override { saved.push_back(name); }
  };
  struct Row {
    const char* what;
    bool client, lostMidPlay, saved;
  };
  for (const Row& row : {Row{"local game", false, false, true}, Row{"client", true, false, false},
                         Row{"client, connection lost mid-play", true, true, false}}) {
    SCOPED_TRACE(row.what);
    engine::GameState& g = engine::Game();
    Play(3);
    g.PlayResult = "GOAL";
    g.PendingAction = "NONE";
    g.NoDisplay = 0;
    league::ProgramState& p = league::Program();
    p.InternetClient = row.client ? "Y" : "N";
    if (row.lostMidPlay) host.onDoEvents = [&p] { p.InternetClient = "N"; };
    Boxes boxes;
    league::SetBoxScoreWriter(&boxes);
    ShowPlayOnScreen();
    host.onDoEvents = nullptr;
    league::SetBoxScoreWriter(nullptr);
    EXPECT_EQ(boxes.saved.size(), row.saved ? 1u : 0u);
    if (row.lostMidPlay) EXPECT_EQ(p.InternetClient, "N");  // the loss came while the lines were shown
  }
}

// The moments the game is saved at for resumption: a goal, a penalty, a
// stoppage that penalised both sides, or a faceoff with less than 61
// seconds left; nothing else.
TEST_F(PlayPanelTest, TheGameIsSavedAtItsTellingMoments) {
  struct Boxes : league::BoxScoreWriter {
    int saved = 0;
    void WriteBoxScoreText() override {}
    void SaveBoxScore(const std::string&) override { ++saved; }
  };
  struct Row {
    const char* result;
    const char* state;
    int clock, scrumKind;
    bool saved;
  };
  for (const Row& row : {Row{"GOAL", "DEFENSE-ZONE", 500, 0, true}, Row{"PENALTY", "DEFENSE-ZONE", 500, 0, true},
                         Row{"PASS", "DEFENSE-ZONE", 500, 2, true}, Row{"PASS", "DEFENSE-ZONE", 500, 1, false},
                         Row{"SAVE", "FACEOFF-DEFENSE-1-1", 60, 0, true},
                         Row{"SAVE", "FACEOFF-DEFENSE-1-1", 61, 0, false},
                         Row{"SAVE", "NEUTRAL-ZONE", 30, 0, false}}) {
    SCOPED_TRACE(std::string(row.result) + " " + row.state + " " + std::to_string(row.clock));
    engine::GameState& g = engine::Game();
    Play(3);
    g.PlayResult = row.result;
    g.IceState = row.state;
    g.ClockSeconds = row.clock;
    g.ScrumKind = row.scrumKind;
    g.PendingAction = "NONE";
    g.NoDisplay = 0;
    league::Program().InternetClient = "N";
    Boxes boxes;
    league::SetBoxScoreWriter(&boxes);
    ShowPlayOnScreen();
    league::SetBoxScoreWriter(nullptr);
    EXPECT_EQ(boxes.saved, row.saved ? 1 : 0);
  }
}

// A command given while the lines are shown (a zoom) holds a shown shot-video
// step for the video pause, unless a sound of that line or the next two
// would fill the time; then "Pause" is offered.
TEST_F(PlayPanelTest, ACommandGivenDuringTheLinesHoldsTheVideoStepAndOffersPause) {
  struct Row {
    const char* what;
    bool command, sounds;
    int soundLine;  // 0: no line has a step sound
    long held;      // ms added by a video pause of 10
  };
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.DisplayShotVideo = 1;
  s.VideoDelayHuman = s.VideoDelayComputer = 0;
  for (const Row& row : {Row{"no command", false, false, 0, 0}, Row{"zoom, sounds off", true, false, 3, 1500},
                         Row{"zoom, lines 1-3 silent", true, true, 0, 1500},
                         Row{"zoom, line 3 sounds", true, true, 3, 0},
                         Row{"zoom, line 4 sounds", true, true, 4, 1500}}) {
    SCOPED_TRACE(row.what);
    long slept[2] = {0, 0};
    for (int pause : {0, 10}) {
      engine::GameState& g = engine::Game();
      Play(4);
      g.StepSound.Fill(0);
      if (row.soundLine > 0) g.StepSound[row.soundLine] = 5;
      g.StepRecorded[1] = 1;
      g.PendingAction = "NONE";
      s.SoundOn = row.sounds ? 1 : 0;
      s.VideoPause = static_cast<league::Byte>(pause);
      if (row.command) host.onDoEvents = [] { engine::Game().PendingAction = "ZOOM"; };
      host.sleptMilliseconds = 0;
      ShowPlayOnScreen();
      host.onDoEvents = nullptr;
      slept[pause / 10] = host.sleptMilliseconds;
      EXPECT_EQ(GameScreenForm().PauseCommand.Visible(), row.command);
    }
    EXPECT_EQ(slept[1] - slept[0], row.held);
  }
  s.DisplayShotVideo = 0;
}

// After the lines of a watched computer game one screen refresh in three is
// drawn on the game's dice; a game with a human side draws none. A command
// given meanwhile offers "Pause" in red.
TEST_F(PlayPanelTest, AWatchedComputerGameRefreshesOnADieOfThree) {
  struct Row {
    const char* what;
    const char* visitors;
    float die;
    std::size_t draws;
    int refreshes;
  };
  league::ProgramState& p = league::Program();
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.InstantPlay = 1;
  for (const Row& row : {Row{"computer game, a one", "C", 0.1f, 1, 1}, Row{"computer game, a two", "C", 0.5f, 1, 0},
                         Row{"human side", "H", 0.1f, 0, 0}}) {
    SCOPED_TRACE(row.what);
    p.SideControl = {"", row.visitors, "C"};
    Play(2);
    engine::Game().PendingAction = "NONE";
    host.onDoEvents = [] { engine::Game().PendingAction = "ZOOM"; };
    int seen[2] = {0, 0};
    for (int pass = 0; pass < 2; ++pass) {
      league::ScriptedRandom dice({pass == 0 ? 0.5f : row.die}, true);
      engine::Game().PendingAction = "NONE";
      GameScreenForm().PauseCommand.SetCaption("Start");
      GameScreenForm().PauseCommand.SetBackColor(65280);
      const int before = host.refreshes;
      ShowPlayOnScreen();
      seen[pass] = host.refreshes - before;
      EXPECT_EQ(dice.Used(), row.draws);
    }
    host.onDoEvents = nullptr;
    EXPECT_EQ(seen[1] - seen[0], row.refreshes);
    const ui::CommandButton& pause = GameScreenForm().PauseCommand;
    EXPECT_TRUE(pause.Visible());
    EXPECT_EQ(pause.Caption(), row.visitors[0] == 'C' ? "Pause" : "Start");
    EXPECT_EQ(pause.BackColor(), row.visitors[0] == 'C' ? 255 : 65280);
  }
  p.SideControl = {"", "", ""};
}

// A computer game's first play waits while the starting lineups are up,
// until "Hide" is clicked, and is not shown.
// The play that comes while they are up is neither shown nor filmed, nor
// logged; the next play is.
TEST_F(PlayPanelTest, AComputerGameWaitsForItsStartingLineupsToBeHidden) {
  league::ProgramState& p = league::Program();
  p.SideControl = {"", "C", "C"};
  league::Settings().ProgramSetup.InstantPlay = 1;
  engine::GameState& g = engine::Game();
  g.NoDisplay = 0;
  g.PendingAction = "NONE";
  engine::ShownGame().FilmFrameCount = 0;
  engine::ShownGame().ShownPlayCount = 0;
  Play(2);
  QvGamescreen& f = GameScreenForm();
  f.PbpLabel[0].SetCaption("");
  f.StartingLineupPicture.SetVisible(true);
  bool upWhileWaiting = false;
  host.queuedEvents.push_back([&] {
    upWhileWaiting = f.StartingLineupPicture.Visible();
    f.HideStartingLineupCommand.UserClick();
  });
  engine::ShowPlayResult();
  EXPECT_TRUE(upWhileWaiting);
  EXPECT_FALSE(f.StartingLineupPicture.Visible());
  EXPECT_EQ(host.stalls, 0);
  EXPECT_EQ(f.PbpLabel[0].Caption(), "");  // the play itself is not shown
  EXPECT_EQ(engine::ShownGame().FilmFrameCount, 0);
  EXPECT_EQ(engine::ShownGame().ShownPlayCount, 0);
  Play(2);
  engine::ShowPlayResult();
  EXPECT_EQ(engine::ShownGame().FilmFrameCount, 1);
  EXPECT_EQ(engine::ShownGame().ShownPlayCount, 1);
  EXPECT_EQ(f.PbpLabel[0].Caption(), " line 1");
  p.SideControl = {"", "", ""};
}

// The period recap comes while the play's commands are still put away: the
// "Pause" button shows again only once it is closed.
TEST_F(PlayPanelTest, ThePeriodRecapComesBeforeThePauseButtonReturns) {
  engine::GameState& g = engine::Game();
  league::Settings().ProgramSetup.DisplayPeriodRecaps = 1;
  QvGamescreen& f = GameScreenForm();
  f.PauseCommand.SetVisible(true);
  Play(1);
  g.PeriodRecapPending = 1;
  int recaps = 0;
  bool pauseUp = true;
  host.onModal = [&](ui::Form& form) {
    ++recaps;
    pauseUp = f.PauseCommand.Visible();
    form.Hide();
  };
  ShowPlayOnScreen();
  host.onModal = nullptr;
  EXPECT_EQ(recaps, 1);
  EXPECT_FALSE(pauseUp);
  EXPECT_TRUE(f.PauseCommand.Visible());
  EXPECT_EQ(g.PeriodRecapPending, 0);
}

// A line naming a fighter of each side shows their fight on that line; the
// faceoff cues go with the lines.
TEST_F(PlayPanelTest, ALineWithBothFightersShowsTheFight) {
  struct Row {
    const char* what;
    int visitor, home;
    bool fight;
  };
  league::Settings().ProgramSetup.VerticalRink = 0;
  for (const Row& row : {Row{"both fighters", 3, 2, true}, Row{"one fighter", 3, 0, false}}) {
    SCOPED_TRACE(row.what);
    int sleeps[2] = {0, 0};
    for (int on = 0; on <= 1; ++on) {
      engine::GameState& g = engine::Game();
      Play(3);
      g.PendingAction = "NONE";
      g.PlayerTableB = {};
      g.PlayerTableB(1, 2) = row.visitor;
      g.PlayerTableB(2, 2) = row.home;
      g.FaceoffCueLines[2] = 1;
      league::Settings().ProgramSetup.FightDisplay = static_cast<league::Byte>(on);
      const int before = host.sleeps;
      ShowPlayOnScreen();
      sleeps[on] = host.sleeps - before;
      EXPECT_EQ(g.FaceoffCueLines[2], 0);
    }
    EXPECT_EQ(sleeps[1] > sleeps[0], row.fight);
  }
  league::Settings().ProgramSetup.FightDisplay = 0;
}

// The host waits for the client's "viewed" after the lines, while the goal
// lamp still burns and before the screen is handed back; the client says so
// then and stays disabled.
TEST_F(PlayPanelTest, TheInternetHandshakeComesBeforeTheHandBack) {
  struct Row {
    const char* what;
    bool host;
    bool enabledAfter;
  };
  for (const Row& row : {Row{"host", true, true}, Row{"client", false, false}}) {
    SCOPED_TRACE(row.what);
    engine::GameState& g = engine::Game();
    Play(3);
    g.SlotFlagC[2] = 99;  // the lamp lights for line 3
    g.PlayResult = "SAVE";
    g.PendingAction = "NONE";
    league::ProgramState& p = league::Program();
    p.InternetHost = row.host ? "Y" : "N";
    p.InternetClient = row.host ? "N" : "Y";
    p.RemoteSlot = 2;  // the side coached on the client
    int calls = 0;
    bool lampLit = false, enabled = true, lines = false;
    auto seen = [&] {
      ++calls;
      const QvGamescreen& f = GameScreenForm();
      lampLit = f.GoalLamp.Visible();
      enabled = f.Enabled();
      lines = f.PbpLabel[2].Caption() == " line 3";
    };
    engine::InternetSenders senders;
    senders.AwaitPlayViewed = row.host ? std::function<void()>(seen) : nullptr;
    senders.SendPlayViewed = row.host ? nullptr : std::function<void()>(seen);
    engine::SetInternetSenders(senders);
    ShowPlayOnScreen();
    engine::SetInternetSenders({});
    p.InternetHost = p.InternetClient = "N";
    p.RemoteSlot = 0;
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lines);
    EXPECT_TRUE(lampLit);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(GameScreenForm().Enabled(), row.enabledAfter);
  }
}

}  // namespace

namespace {

// The photos stand beside their markers and inside the rink: 40 units from
// its edges, the marker moved to the photo's far side when it is pushed in.
TEST_F(PlayPanelTest, PhotosStandBesideTheMarkersAndInsideTheRink) {
  engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  ViewState& v = View();
  league::Settings().ProgramSetup.VerticalRink = 0;
  league::Settings().ProgramSetup.HorizontalPlayerLabels = 4;
  f.IcePicture.Move(0, 0, 6000, 3000);
  v.MarkerPhotoSize = 300;
  v.MarkerPhotoSizeLarge = 450;
  v.MarkerWidth = 500;
  for (int k = 1; k <= 12; ++k) {
    f.OlabImage[k].Move(0, 0, 300, 450);
    f.oLab[k].Move(1000, 1000, 500, 200);
    f.oLab[k].SetCaption("old");
  }
  teams::Slots().GamePlayers(1, 3).ShortName = "Smith";
  g.OnIce(1, 1) = 3;
  for (int k = 1; k <= 5; ++k) {
    if (k > 1) g.OnIce(k, 1) = g.PrevOnIce(k, 1) = 0;
    g.OnIce(k, 2) = g.PrevOnIce(k, 2) = 0;
  }
  f.oLab[1].Move(30, 1000, 500, 200);   // side 1, 30 from the left edge
  f.oLab[2].Move(400, 1000, 500, 200);  // photo at 100: no push
  f.oLab[7].Move(5400, 10, 500, 200);   // side 2, near the right edge and the top
  f.oLab[8].Move(1000, 2900, 500, 200); // near the bottom
  LabelBothSides();
  EXPECT_EQ(f.oLab[1].Caption(), "Smith");
  EXPECT_EQ(f.oLab[2].Caption(), "old");  // nobody there: the caption stays
  EXPECT_EQ(f.OlabImage[1].Left(), 40);
  EXPECT_EQ(f.oLab[1].Left(), 340);
  EXPECT_EQ(f.OlabImage[1].Top(), 1000 + 100 - 225);
  EXPECT_EQ(f.OlabImage[2].Left(), 100);
  EXPECT_EQ(f.oLab[2].Left(), 400);
  // Side 2 to the right: 5900 + 300 + 40 passes 6000, so 6000 - 40 - 300.
  EXPECT_EQ(f.OlabImage[7].Left(), 5660);
  EXPECT_EQ(f.oLab[7].Left(), 5660 - 500 - 40);
  EXPECT_EQ(f.OlabImage[7].Top(), 40);
  EXPECT_EQ(f.OlabImage[8].Left(), 1500);
  EXPECT_EQ(f.OlabImage[8].Top(), 3000 - 450 - 40);

  // The vertical rink: photos to the left, kept inside the window's height.
  league::Settings().ProgramSetup.VerticalRink = 1;
  f.oLab[1].Move(30, 1000, 500, 200);
  f.oLab[7].Move(2000, f.Height() - 100, 500, 200);
  LabelBothSides();
  EXPECT_EQ(f.OlabImage[1].Left(), 40);
  EXPECT_EQ(f.oLab[1].Left(), 340);
  EXPECT_EQ(f.OlabImage[7].Left(), 1700);
  EXPECT_EQ(f.OlabImage[7].Top(), std::round(f.Height() - 450 - 40));
}

}  // namespace
