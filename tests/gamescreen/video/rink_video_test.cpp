// The play-step display, the shot video and the rink animations on the game
// screen's controls.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/presentation/show_play.h"
#include "gamescreen/video/play_step.h"
#include "gamescreen/video/rink_animations.h"
#include "gamescreen/video/shot_video.h"
#include "gamescreen/window/game_screen_port.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "support/test_host.h"
#include "teams/team_slots.h"

namespace gamescreen {
namespace {

using engine::Game;

// A host that lets a test look at the rink at every frame's pause.
struct FrameHost : testing_support::TestHost {
  std::function<void()> onSleep;
  void Sleep(int milliseconds) override {
    TestHost::Sleep(milliseconds);
    if (onSleep) onSleep();
  }
};

class RinkVideoTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    f = &GameScreenForm();
    f->IcePicture.Move(0, 0, 9000, 4500);
    f->IceImage.Move(0, 0, 9000, 4500);
    for (int m = 0; m <= 13; ++m) {
      f->oLab[m].Move(1000 + 300 * m, 1000, 400, 300);
      f->oLab[m].SetVisible(true);
      f->oLab[m].SetCaption("M" + std::to_string(m));
      f->OlabShape[m].SetBorderWidth(2);
    }
    f->PuckShape.Move(4000, 2000, 100, 100);
    f->RoundLampShape.Move(0, 0, 360, 360);
    f->ClockLabel.SetCaption("20:00");
    engine::GameState& g = Game();
    g.NoDisplay = 0;
    g.PendingAction = "NONE";
    g.PlayTextCount = 8;
    league::SetupRecord& s = league::Settings().ProgramSetup;
    s.PuckSpeed = 15;
    s.SoundOn = 1;
    s.SoundVolume = 80;
    ViewState& v = View();
    v.GoalieMarkerLeft[1] = 600;
    v.GoalieMarkerTop[1] = 2100;
    v.GoalieMarkerLeft[2] = 8000;
    v.GoalieMarkerTop[2] = 2100;
    v.MarkerWidth = 400;
    v.StepPlayer = 2;
  }
  // Step 3 of the play: a shot by roster slot 12 of `side` at position 2.
  static void Step(int side, const char* result, const char* ice = "OFFENSE-ZONE") {
    engine::GameState& g = Game();
    g.StepRecorded[3] = 1;
    g.StepSide[3] = side;
    g.StepShooter[3] = 12;
    g.StepResult[3] = result;
    g.StepIceState[3] = ice;
    g.StepPlayCall[3] = "SHOOT";
    g.StepShotRange[3] = 2;
    g.OnIce(2, side) = 12;
  }

  FrameHost host;
  QvGamescreen* f = nullptr;
};

TEST_F(RinkVideoTest, TheStepLaysThePuckAgainstTheShootersStickSide) {
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    Step(side, "SAVE");
    ScriptScreenDice({});
    View().ShowDice.fallBackToEngine = true;
    ShowPlayStep(3);
    const ui::Label& shooter = f->oLab[(side - 1) * 6 + 2];
    // A 400 x 300 marker and a 100 x 100 puck: 370 right of the visitors'
    // marker, 70 left of the home side's, level with its middle.
    EXPECT_EQ(f->PuckShape.Left() - shooter.Left(), side == 1 ? 370 : -70);
    EXPECT_EQ(f->PuckShape.Top() - shooter.Top(), 100);
    EXPECT_TRUE(shooter.Visible());
    EXPECT_EQ(View().StepPlayer, 2);
    EXPECT_EQ(View().NetPuckX, 9000 * 0.925 - 400 * 0.6);
  }
}

TEST_F(RinkVideoTest, TheStepClockShowsOnTheClockAndTheHeader) {
  Step(1, "SAVE");
  Game().VideoStepClock[3] = 725;
  View().ShowDice.fallBackToEngine = true;
  ShowPlayStep(3);
  EXPECT_EQ(f->ClockLabel.Caption(), "12:05");
  EXPECT_EQ(f->ExtraPbpHeader.Caption(), "12:05");
  f->ClockLabel.SetCaption("kept");
  Game().VideoStepClock[3] = 0;
  ShowPlayStep(3);
  EXPECT_EQ(f->ClockLabel.Caption(), "kept");
}

TEST_F(RinkVideoTest, TheStepTakesPlayKeysAgainUnlessARequestIsPending) {
  Step(1, "SAVE");
  View().ShowDice.fallBackToEngine = true;
  for (const char* pending : {"NONE", "END-OF-PERIOD"}) {
    SCOPED_TRACE(pending);
    Game().PendingAction = pending;
    f->KeyPressList.SetEnabled(false);
    engine::ShownGame().KeyWaiting = 0;
    ShowPlayStep(3);
    const bool taken = std::string(pending) == "NONE";
    EXPECT_EQ(f->KeyPressList.Enabled(), taken);
    EXPECT_EQ(engine::ShownGame().KeyWaiting, taken ? 1 : 0);
  }
}

TEST_F(RinkVideoTest, AShootoutStepShowsOnlyTheShooterAsMarkerOneAndTheGoalies) {
  Step(2, "GOAL", "SHOOTOUT");
  View().ShowDice.fallBackToEngine = true;
  ShowPlayStep(3);
  EXPECT_TRUE(f->oLab[1].Visible());
  EXPECT_TRUE(f->oLab[6].Visible());
  EXPECT_TRUE(f->oLab[12].Visible());
  for (int m : {2, 3, 4, 5, 7, 8, 9, 10, 11}) EXPECT_FALSE(f->oLab[m].Visible()) << m;
  EXPECT_EQ(f->PuckShape.Left() - f->oLab[1].Left(), -70) << "the home shooter's stick side";
}

// The shootout shooter's photo: a picture name of at least 6 characters
// ending in a picture type, whose file holds at least 20 bytes.
TEST_F(RinkVideoTest, AShootoutShootersPhotoNeedsAPictureNameAndTwentyBytes) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "shootout_step_photos";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "n19.jpg") << std::string(19, 'x');
  std::ofstream(folder / "n20.jpg") << std::string(20, 'x');
  std::ofstream(folder / "lower.jpeg") << std::string(20, 'x');
  std::ofstream(folder / "a.gif") << std::string(20, 'x');
  std::ofstream(folder / "n20.png") << std::string(20, 'x');
  league::Program().PhotoFolder = folder.string() + "/";
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.UseGenericPhotos = 0;
  s.SkaterPhotos[0] = s.SkaterPhotos[1] = 1;
  struct Case {
    const char* name;
    bool used;
  };
  for (const Case& c : {Case{"n19.jpg", false}, Case{"n20.jpg", true}, Case{"lower.jpeg", true}, Case{"a.gif", false},
                        Case{"n20.png", false}, Case{"absent.jpg", false}}) {
    Step(1, "GOAL", "SHOOTOUT");
    teams::Slots().GamePlayers(1, 12).PhotoFile = c.name;
    f->OlabImage[1].SetPicture("left from before");
    View().ShowDice.fallBackToEngine = true;
    ShowPlayStep(3);
    const std::string& picture = f->OlabImage[1].Picture();
    if (c.used)
      EXPECT_TRUE(picture.ends_with(c.name)) << c.name << ": " << picture;
    else
      EXPECT_EQ(picture, "") << c.name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "absent.jpg"));
  std::filesystem::remove_all(folder);
}

// The step restores the skaters as the play began and keeps a picture only
// for the play's shooter (SideValueC), not for a later shooter of the play.
TEST_F(RinkVideoTest, OnlyThePlaysShooterKeepsHisPicture) {
  engine::GameState& g = Game();
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.UseGenericPhotos = 1;
  s.SkaterPhotos[0] = s.SkaterPhotos[1] = 2;  // the attacking side's pictures
  g.IceState = "OFFENSE-ZONE";
  g.PuckSide = 1;
  Step(1, "SAVE");
  g.OnIce(1, 1) = 11;
  g.OnIce(3, 1) = 13;
  g.SideValueC[0] = 11;  // the play's shooter, at position 1
  g.ShooterSlot = 12;    // the rebound's, at position 2
  TakePlayStartSnapshot();
  f->oLab[4].SetVisible(false);
  View().ShowDice.fallBackToEngine = true;
  ShowPlayStep(3);
  EXPECT_TRUE(f->OlabImage[1].Visible());
  for (int m : {2, 3, 4, 5}) EXPECT_FALSE(f->OlabImage[m].Visible()) << m;
  EXPECT_TRUE(f->oLab[4].Visible()) << "as the play began";
}

// Each play's steps start from the markers as that play began, not as an
// earlier play left them.
TEST_F(RinkVideoTest, EachPlaysStepsStartFromItsOwnMarkers) {
  GameScreenPort port;
  engine::SetScreenPort(&port);
  Game().IceState = "OFFENSE-ZONE";
  Game().PuckSide = 1;
  Step(1, "SAVE");
  View().ShowDice.fallBackToEngine = true;
  port.TakePlayStartSnapshot();
  ShowPlayStep(3);
  EXPECT_EQ(f->oLab[3].Caption(), "M3");
  // The next play: a new skater's marker and one marker off the ice.
  f->oLab[3].SetCaption("N3");
  f->oLab[4].SetVisible(false);
  port.TakePlayStartSnapshot();
  f->oLab[3].SetCaption("M3");
  f->oLab[4].SetVisible(true);
  ShowPlayStep(3);
  engine::SetScreenPort(nullptr);
  EXPECT_EQ(f->oLab[3].Caption(), "N3");
  EXPECT_FALSE(f->oLab[4].Visible());
}

// One zone code for the rink: a neutral-zone placement leaves "N", so a
// formation line "N" right after it draws nothing and makes no pause; and
// the code a formation line leaves decides whether the next play step
// starts from the base placement ("N") or from the formation.
TEST_F(RinkVideoTest, TheZoneLastDrawnIsOneCodeForPlacementsFormationsAndSteps) {
  engine::GameState& g = Game();
  ViewState& v = View();
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.SideValueB[1] = 1;
  g.ShownSkaterCount = {0, 5, 5};
  struct Case {
    const char* placedIn;  // the situation of the placement made first
    const char* line;      // the formation line's zone code
    bool drawn;            // the line moves markers and pauses
  } cases[] = {{"NEUTRAL-ZONE", "N", false}, {"NEUTRAL-ZONE", "O", true}, {"OFFENSE-ZONE", "N", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.placedIn) + " " + c.line);
    v.LastDrawnZone.clear();
    g.IceState = c.placedIn;
    PlaceMarkersHorizontal();
    EXPECT_EQ(v.LastDrawnZone, g.IceState == "NEUTRAL-ZONE" ? "N" : "");
    g.PbpSideCodes[1] = c.line;
    f->oLab[1].Move(-777, -777);
    const int sleeps = host.sleeps;
    ShowZoneFormation(1);
    EXPECT_EQ(host.sleeps, sleeps + (c.drawn ? 1 : 0));
    EXPECT_EQ(f->oLab[1].Left() != -777, c.drawn);
    EXPECT_EQ(v.LastDrawnZone, c.line);
  }
  for (const char* zone : {"N", "O", "D"}) {
    SCOPED_TRACE(zone);
    v.LastDrawnZone.clear();
    g.IceState = "OFFENSE-ZONE";
    g.PbpSideCodes[1] = zone;
    ShowZoneFormation(1);
    ASSERT_EQ(v.LastDrawnZone, zone);
    Step(1, "SAVE");
    View().ShowDice.fallBackToEngine = true;
    v.CenterX = -1;  // the base placement sets it afresh
    ShowPlayStep(3);
    EXPECT_EQ(v.CenterX == 4500, std::string(zone) == "N");
  }
}

TEST_F(RinkVideoTest, NothingIsShownOrAnimatedWhileARequestIsPending) {
  Step(1, "GOAL");
  Game().PendingAction = "END-OF-PERIOD";
  Game().VideoStepClock[3] = 725;
  const double puck = f->PuckShape.Left();
  ShowPlayStep(3);
  AnimateShotHorizontal(3);
  EXPECT_EQ(f->ClockLabel.Caption(), "20:00");
  EXPECT_EQ(f->PuckShape.Left(), puck);
  EXPECT_EQ(host.sleeps, 0);
}

// A zoom picked at the shot prompt leaves its target pending: the fight and
// the faceoff of the play's lines are still shown.
TEST_F(RinkVideoTest, AFightAndAFaceoffRunWhileARequestIsPending) {
  engine::GameState& g = Game();
  g.PendingAction = "End 2nd Period";
  g.PlayerTableB(1, 4) = 2;
  g.PlayerTableB(2, 4) = 3;
  View().ShowDice.fallBackToEngine = true;
  AnimateFight(4);
  EXPECT_GT(host.sleeps, 0) << "the fight is shown";
  const int afterFight = host.sleeps;
  g.FaceoffCueSides[5] = 1;
  g.FaceoffCueSteps = 1;
  f->PuckShape.Move(4500, 2250, 100, 100);
  AnimateFaceoff(5);
  EXPECT_GT(host.sleeps, afterFight) << "the faceoff is animated";
  EXPECT_EQ(g.PendingAction, "End 2nd Period");
}

TEST_F(RinkVideoTest, AGoalAndAReviewedOneGoBehindTheLamp) {
  View().ShowDice.fallBackToEngine = true;
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    Step(side, "GOAL");
    AnimateShotHorizontal(3);
    const ui::Shape& lamp = f->RoundLampShape;
    if (side == 1) {
      EXPECT_GE(lamp.Left() - f->PuckShape.Left(), 21);
      EXPECT_LE(lamp.Left() - f->PuckShape.Left(), 50);
    } else {
      EXPECT_GE(f->PuckShape.Left() - (lamp.Left() + lamp.Width()), 1);
      EXPECT_LE(f->PuckShape.Left() - (lamp.Left() + lamp.Width()), 50);
    }
  }
  // A goal the review takes away, and a save told as a goal and then taken
  // away, go in as the call tells them.
  for (const char* step : {"GOAL", "SAVE"}) {
    SCOPED_TRACE(step);
    Step(1, step);
    Game().GoalReviewed = 1;
    Game().PlayResult = "SAVE";
    AnimateShotHorizontal(3);
    EXPECT_GE(f->RoundLampShape.Left() - f->PuckShape.Left(), 21);
    EXPECT_LE(f->RoundLampShape.Left() - f->PuckShape.Left(), 50);
  }
  // The last frame's spot is left for the rink routines.
  EXPECT_EQ(View().RinkX, f->PuckShape.Left());
  EXPECT_EQ(View().RinkY, f->PuckShape.Top());
}

TEST_F(RinkVideoTest, ASavedShotPlaysTheGloveSaveAndClearsItFromTheRestOfThePlay) {
  engine::GameState& g = Game();
  Step(1, "SAVE");
  g.VideoStepText[3] = "CLEAR";
  g.PlayTextCount = 70;
  g.StepSound[3] = 5;
  g.StepSound[5] = 8;
  g.StepSound[60] = 8;
  g.StepSound[61] = 3;
  View().ShowDice.fallBackToEngine = true;
  AnimateShotHorizontal(3);
  EXPECT_EQ(g.StepSound[3], 8);
  EXPECT_EQ(g.StepSound[5], 0);
  EXPECT_EQ(g.StepSound[60], 0) << "cleared through the play's last line, not only to line 50";
  EXPECT_EQ(g.StepSound[61], 3);
  ASSERT_GE(device.Action().urls.size(), 2u);
  EXPECT_EQ(device.Action().urls.back(), Sound("VZ QV Glove Save.wav"));
}

TEST_F(RinkVideoTest, ARushCarriesTheShooterInThirtyFramesWithThePuckAtHisStick) {
  Step(1, "SAVE", "RUSH");
  std::vector<double> gaps;
  host.onSleep = [&] {
    if (gaps.size() < 30) gaps.push_back(f->PuckShape.Left() - f->oLab[2].Left());
  };
  View().ShowDice.fallBackToEngine = true;
  View().PuckHeight = 0;
  AnimateShotHorizontal(3);
  EXPECT_EQ(View().PuckHeight, 100) << "the puck's height, taken at the shot";
  ASSERT_EQ(gaps.size(), 30u);
  for (double gap : gaps) EXPECT_EQ(gap, 400) << "the puck rides at the marker's right edge";
  EXPECT_EQ(f->OlabShape[2].Left(), f->oLab[2].Left() - 2);
  EXPECT_GE(host.sleptMilliseconds, 30 * 20 + 250);
}

TEST_F(RinkVideoTest, PuckSpeedScalesEveryFrameAndAnEmptyNetIgnoresIt) {
  Step(1, "MISS");
  std::set<int> delays;
  int last = 0;
  host.onSleep = [&] {
    delays.insert(static_cast<int>(host.sleptMilliseconds - last));
    last = static_cast<int>(host.sleptMilliseconds);
  };
  league::Settings().ProgramSetup.PuckSpeed = 30;
  View().ShowDice.fallBackToEngine = true;
  Game().StepShotRange[3] = 99;
  AnimateShotHorizontal(3);
  EXPECT_TRUE(delays.count(12)) << "12 ms a frame at an empty net";
  EXPECT_FALSE(delays.count(30));
}

// Puck speed 30 doubles every delay: the carry's 40 ms, the shot's 30, a
// rebound's 40, the goalie's hold 400 and his clearing frames 100.
TEST_F(RinkVideoTest, PuckSpeedThirtyDoublesEveryFrameAndTheGoaliesHold) {
  league::Settings().ProgramSetup.PuckSpeed = 30;
  View().ShowDice.fallBackToEngine = true;
  const struct {
    const char* text;
    std::set<long> delays;
  } cases[] = {{"", {40, 30, 250}}, {"CLEAR", {40, 30, 400, 100, 250}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Step(1, "SAVE", "RUSH");
    teams::Slots().GamePlayers(1, 12).OffenseRating = 0;  // no quick release
    Game().VideoStepText[3] = c.text;
    std::set<long> delays;
    long last = host.sleptMilliseconds;
    host.onSleep = [&] {
      delays.insert(host.sleptMilliseconds - last);
      last = host.sleptMilliseconds;
    };
    AnimateShotHorizontal(3);
    EXPECT_EQ(delays, c.delays);
  }
}

TEST_F(RinkVideoTest, OnTheUprightRinkAVisitorsGoalEndsTwoMarkersBelowTheHomeGoalie) {
  league::Settings().ProgramSetup.VerticalRink = 1;
  Step(1, "GOAL");
  View().NetPuckX = 4000;
  f->oLab[12].Move(4000, 4000, 400, 300);
  View().ShowDice.fallBackToEngine = true;
  AnimateShotVertical(3);
  EXPECT_EQ(View().NetPuckY, 4000 - 50);
  EXPECT_EQ(f->PuckShape.Top(), 4000 - 50 + 2 * 300);
  EXPECT_GE(f->PuckShape.Left(), 4000 + 0.3 * 400);
  EXPECT_LE(f->PuckShape.Left(), 4000 + 0.6 * 400);
  // A save told after a goal that went to video review goes in as well.
  Step(1, "SAVE");
  Game().GoalReviewed = 1;
  f->PuckShape.Move(4000, 2000, 100, 100);
  AnimateShotVertical(3);
  EXPECT_EQ(f->PuckShape.Top(), 4000 - 50 + 2 * 300);
  Game().GoalReviewed = 0;
}

// An upright miss at an empty net wide "LEFT" or "RIGHT" takes the post on
// the side it went, after drawing the wide spot; then it bounces on
// (follow-up 2, here X1 + mw x 0.5 - mw x 0 and one marker height back).
TEST_F(RinkVideoTest, OnTheUprightRinkAnEmptyNetMissTakesThePostAndBouncesOn) {
  league::Settings().ProgramSetup.VerticalRink = 1;
  league::Settings().ProgramSetup.SoundOn = 0;
  View().NetPuckX = 4000;
  f->oLab[12].Move(4000, 4000, 400, 300);
  f->oLab[6].Move(4000, 200, 400, 300);
  const struct {
    int side;
    const char* text;
    int postX, endY;
  } cases[] = {{1, "LEFT", 4400, 4380 - 300}, {1, "RIGHT", 4000, 4380 - 300},
               {2, "LEFT", 4000, 20 + 300},   {2, "RIGHT", 4400, 20 + 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + c.text);
    Step(c.side, "MISS");
    teams::Slots().GamePlayers(c.side, 12).OffenseRating = 0;  // no quick release
    Game().VideoStepText[3] = c.text;
    Game().StepShotRange[3] = 99;
    // Base, wide spot, the three speed dice, the bounce's spread and depth.
    ScriptGameDice({0.0f, 0.9f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f});
    AnimateShotVertical(3);
    EXPECT_EQ(f->PuckShape.Left(), c.postX + 200);
    EXPECT_EQ(f->PuckShape.Top(), c.endY);
  }
}

// With every sound off but the home goals' only a goal song sounds at the
// shot and no landing sound plays; with all sounds a miss whose text is
// " post " in any case lands with the post's code 21.
TEST_F(RinkVideoTest, TheShotAndLandingSoundsFollowTheSoundSwitches) {
  engine::GameState& g = Game();
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  View().ShowDice.fallBackToEngine = true;
  setup.SoundOn = 0;
  setup.GoalSoundEffectsOnly = 1;
  for (int code : {5, 99}) {
    SCOPED_TRACE(code);
    Step(1, "SAVE");
    g.VideoStepText[3] = "";
    g.StepSound[3] = code;
    View().GoalMusicTicks = 5;
    AnimateShotHorizontal(3);
    // A sound played under "home goals only" clears any code but 99.
    EXPECT_EQ(g.StepSound[3], code) << "not played, and no landing sound";
    EXPECT_EQ(View().GoalMusicTicks, code == 99 ? 0 : 5) << "the goal song starts its clock";
  }
  setup.SoundOn = 1;
  setup.GoalSoundEffectsOnly = 0;
  Step(1, "MISS");
  g.VideoStepText[3] = " post ";
  g.StepSound[3] = 7;
  g.StepSound[6] = 21;
  AnimateShotHorizontal(3);
  EXPECT_EQ(g.StepSound[3], 21);
  EXPECT_EQ(g.StepSound[6], 0);
}

// Horizontal misses stop where the shot ends: a weak one of the visitors
// (the word in any letter case) at W - ph - 20 - mw, of the home side at
// mw + 20; a wide one at the end boards. A shot that left the rink flies
// off the side it was heading for, within 0.2 H of the middle; on the
// upright rink the flag changes nothing.
TEST_F(RinkVideoTest, HorizontalMissesStopAtTheirTargetsAndOutOfPlayLeavesTheRink) {
  engine::GameState& g = Game();
  league::Settings().ProgramSetup.SoundOn = 0;
  View().ShowDice.fallBackToEngine = true;
  const struct {
    int side;
    const char* text;
    int x;
  } cases[] = {{1, " weak ", 9000 - 100 - 20 - 400}, {2, "Weak", 400 + 20}, {1, "LEFT", 9000 - 100 - 20},
               {2, "RIGHT", 20},                     {1, "wide", 9000 - 100 - 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + c.text);
    Step(c.side, "MISS");
    g.VideoStepText[3] = c.text;
    AnimateShotHorizontal(3);
    EXPECT_EQ(f->PuckShape.Left(), c.x);
  }
  Step(1, "MISS");
  g.VideoStepText[3] = "HIGH";
  g.MissOutOfPlay = 1;
  AnimateShotHorizontal(3);
  EXPECT_EQ(f->PuckShape.Left(), 9000 + 200);
  EXPECT_LE(std::abs(f->PuckShape.Top() - 2250), 0.2 * 4500);

  league::Settings().ProgramSetup.VerticalRink = 1;
  View().NetPuckX = 4000;
  f->oLab[12].Move(4000, 4000, 400, 300);
  double spot[2][2] = {};
  for (int out = 0; out <= 1; ++out) {
    Step(1, "MISS");
    teams::Slots().GamePlayers(1, 12).OffenseRating = 0;
    g.VideoStepText[3] = "HIGH";
    g.MissOutOfPlay = out;
    ScriptGameDice({0.3f, 0.6f, 0.5f, 0.0f, 0.0f, 0.2f, 0.7f, 0.4f});
    AnimateShotVertical(3);
    spot[out][0] = f->PuckShape.Left();
    spot[out][1] = f->PuckShape.Top();
  }
  EXPECT_EQ(spot[1][0], spot[0][0]);
  EXPECT_EQ(spot[1][1], spot[0][1]);
  g.MissOutOfPlay = 0;
}

// A home shot at the visitors' net (n = 1) in name-label mode starts from
// NetLeft(1) + 0.6 mw; a frozen save there adds the side 2 terms to it
// (u = 0.15 x Int(9000 x 1420 / 7364) = 260.25, every draw 0).
TEST_F(RinkVideoTest, WithNameLabelsAShotAtTheVisitorsNetStartsMoreThanHalfAMarkerIn) {
  league::Settings().ProgramSetup.SoundOn = 0;
  for (int labels = 0; labels <= 1; ++labels) {
    SCOPED_TRACE(labels);
    Step(2, "SAVE");
    Game().VideoStepText[3] = "FREEZE";
    View().NameLabelMode = labels;
    ScriptGameDice(std::vector<float>(20, 0.0f));
    AnimateShotHorizontal(3);
    const double base = 600 + (labels ? 0.6 * 400 : 0);
    EXPECT_EQ(f->PuckShape.Left(), std::nearbyint(base + 260.25 - 0.3 * 100 - 0.2 * 400));
  }
  View().NameLabelMode = 0;
}

// An upright block stops on the rink's inner side of the blocker: right of
// his middle left of the rink's middle (0.5 W = 4500), otherwise left.
TEST_F(RinkVideoTest, OnTheUprightRinkABlockedShotStopsOnTheInnerSideOfTheBlocker) {
  league::Settings().ProgramSetup.VerticalRink = 1;
  league::Settings().ProgramSetup.SoundOn = 0;
  View().NetPuckX = 4000;
  f->oLab[12].Move(4000, 4000, 400, 300);
  std::vector<std::pair<double, double>> frames;
  host.onSleep = [&] { frames.emplace_back(f->PuckShape.Left(), f->PuckShape.Top()); };
  const struct {
    int blockX, x;
  } cases[] = {{3000, 3000 + 200 + 80}, {4499, 4499 + 200 + 80}, {4500, 4500 + 200 - 80}, {6000, 6000 + 200 - 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blockX);
    Step(1, "BLOCK");
    View().BlockPointX = c.blockX;
    View().VerticalBlockPointY = 3000;
    f->PuckShape.Move(c.blockX, 500, 100, 100);
    frames.clear();
    // The follow-up code, the base spot, the blocker's side.
    ScriptGameDice({0.0f, 0.0f, 0.5f}, true);
    AnimateShotVertical(3);
    EXPECT_NE(std::find(frames.begin(), frames.end(), std::make_pair(double(c.x), 3000.0)), frames.end());
  }
}

// A deflected shot whose deflected result is a goal goes to the deflection
// point, then (follow-up 13) into the net behind the lamp in follow-up
// frames of 20 ms at the nominal puck speed.
TEST_F(RinkVideoTest, ADeflectedGoalGoesByTheDeflectorIntoTheNet) {
  engine::GameState& g = Game();
  league::Settings().ProgramSetup.SoundOn = 0;
  Step(1, "MISS");
  g.StepDeflected[3] = 1;
  g.StepDeflectResult[3] = "GOAL";
  View().DeflectPointX = 6000;
  View().DeflectPointY = 1500;
  std::vector<std::pair<double, double>> frames;
  std::vector<long> delays;
  long last = 0;
  host.onSleep = [&] {
    frames.emplace_back(f->PuckShape.Left(), f->PuckShape.Top());
    delays.push_back(host.sleptMilliseconds - last);
    last = host.sleptMilliseconds;
  };
  View().ShowDice.fallBackToEngine = true;
  AnimateShotHorizontal(3);
  const auto at = std::find_if(frames.begin(), frames.end(), [](const auto& p) { return p.second == 1500; });
  ASSERT_NE(at, frames.end()) << "the shot ends at the deflection point";
  EXPECT_GE(at->first, 6000 + 200 - 80);
  EXPECT_LE(at->first, 6000 + 200 + 80);
  const double lamp = f->RoundLampShape.Left();
  EXPECT_GE(lamp - f->PuckShape.Left(), 21);
  EXPECT_LE(lamp - f->PuckShape.Left(), 50);
  ASSERT_GE(delays.size(), 3u);
  EXPECT_EQ(delays[delays.size() - 2], 20) << "the last follow-up frame, before the closing 250 ms";
  EXPECT_EQ(delays.back(), 250);
}

TEST_F(RinkVideoTest, PenalisedPlayersGlideToCentreIceInThirtyFiveFrames) {
  engine::GameState& g = Game();
  g.PenaltyOffender(3, 1) = 1;
  g.PenaltyOffender(4, 2) = 1;
  f->oLab[3].Move(1000, 2000, 400, 300);
  f->oLab[3].SetVisible(false);
  std::vector<std::pair<double, double>> frames;
  host.onSleep = [&] { frames.emplace_back(f->oLab[3].Left(), f->oLab[3].Top()); };
  AnimatePenalty();
  ASSERT_EQ(frames.size(), 36u);
  EXPECT_EQ(frames[0], std::make_pair(1083.0, 1943.0));
  EXPECT_EQ(f->oLab[3].Left(), 3920);
  EXPECT_EQ(f->oLab[3].Top(), 20);
  EXPECT_TRUE(f->oLab[3].Visible()) << "a hidden penalised marker is shown";
  EXPECT_EQ(f->oLab[10].Left(), 9000 * 0.52);
  EXPECT_EQ(f->oLab[1].Left(), 1300) << "the others stay";
  EXPECT_EQ(host.sleptMilliseconds, 35 * 30 + 500);

  // A request given while the play was shown does not keep them on the ice.
  g.PendingAction = "END-OF-PERIOD";
  f->oLab[3].Move(1000, 2000, 400, 300);
  frames.clear();
  AnimatePenalty();
  ASSERT_EQ(frames.size(), 36u);
  EXPECT_EQ(frames[0], std::make_pair(1083.0, 1943.0));
  EXPECT_EQ(f->oLab[3].Left(), 3920);
  EXPECT_EQ(f->oLab[3].Top(), 20);

  // Two of one side end on one spot; with nobody sent off the animation
  // still takes its whole time.
  g.PendingAction = "NONE";
  g.PenaltyOffender(5, 1) = 1;
  AnimatePenalty();
  EXPECT_EQ(f->oLab[5].Left(), f->oLab[3].Left());
  EXPECT_EQ(f->oLab[5].Top(), f->oLab[3].Top());
  g.PenaltyOffender = {};
  const long before = host.sleptMilliseconds;
  AnimatePenalty();
  EXPECT_EQ(host.sleptMilliseconds - before, 35 * 30 + 500);
}

TEST_F(RinkVideoTest, TheScorersTeamGathersRoundHimAndTheGoaliesStay) {
  engine::GameState& g = Game();
  g.PlayStartSide = 1;
  View().StepPlayer = 2;
  f->oLab[2].Move(1000, 2000, 400, 300);
  f->PuckShape.Move(2000, 2000, 100, 100);
  const double goalie6 = f->oLab[6].Left(), goalie12 = f->oLab[12].Left();
  // Share 0.7 + 0.2 x 0.5 - 0.2 x 0.5 = 0.7; spots 1, 5 (refused), 1 (taken), 2, 3, 4.
  ScriptGameDice({0.5f, 0.5f, Face(1, 9), 0.5f, 0.5f, 0.5f, 0.5f, Face(5, 9), Face(1, 9), Face(2, 9), 0.5f, 0.5f,
                  0.5f, 0.5f, Face(3, 9), 0.5f, 0.5f, 0.5f, 0.5f, Face(4, 9), 0.5f,       0.5f,       0.5f, 0.5f,
                  // 9 jostle frames; the first moves marker 1 by +89, -89 (amplitude 0.3 x 300 = 90).
                  Face(1, 3), Face(90, 90), Face(1, 90), Face(1, 90), Face(90, 90)},
                 true);
  // The frames of markers 1 to 11 take their marker's visibility, 6 included.
  f->oLab[6].SetVisible(false);
  f->OlabShape[6].SetVisible(true);
  f->oLab[12].SetVisible(false);
  f->OlabShape[12].SetVisible(true);
  std::vector<std::pair<double, double>> gathered;
  std::pair<double, double> firstJostle;
  int pauses = 0;
  host.onSleep = [&] {
    if (++pauses == 15)
      for (int m : {1, 3, 4, 5}) gathered.emplace_back(f->oLab[m].Left(), f->oLab[m].Top());
    if (pauses == 16) firstJostle = {f->oLab[1].Left(), f->oLab[1].Top()};
  };
  AnimateGoalCelebration();
  EXPECT_EQ(f->oLab[6].Left(), goalie6);
  EXPECT_EQ(f->oLab[12].Left(), goalie12);
  EXPECT_FALSE(f->OlabShape[6].Visible());
  EXPECT_TRUE(f->OlabShape[12].Visible());
  EXPECT_EQ(firstJostle, std::make_pair(1300.0 - 600 + 89, 2000.0 - 450 - 89));
  // Spots round the scorer's target (1300, 2000), each 1.5 markers away.
  ASSERT_EQ(gathered.size(), 4u);
  EXPECT_EQ(gathered[0], std::make_pair(1300.0 - 600, 2000.0 - 450));  // spot 1
  EXPECT_EQ(gathered[1], std::make_pair(1300.0, 2000.0 - 600));        // spot 2
  EXPECT_EQ(gathered[2], std::make_pair(1300.0 + 600, 2000.0 - 450));  // spot 3
  EXPECT_EQ(gathered[3], std::make_pair(1300.0 - 600, 2000.0));        // spot 4
  // The glide's last spot, marker 11's (a home skater who keeps his place).
  EXPECT_EQ(View().RinkX, f->oLab[11].Left());
  EXPECT_EQ(View().RinkY, f->oLab[11].Top());
  EXPECT_EQ(pauses, 15 + 9);
}

TEST_F(RinkVideoTest, AFightMeetsInsideTheBoardsAndIsHeard) {
  engine::GameState& g = Game();
  g.ScrumKind = 2;
  g.PlayerTableB(1, 4) = 2;
  g.PlayerTableB(2, 4) = 3;
  f->oLab[2].Move(0, 0, 400, 300);
  f->oLab[9].Move(0, 0, 400, 300);
  View().ShowDice.fallBackToEngine = true;
  int pauses = 0;
  host.onSleep = [&] { ++pauses; };
  AnimateFight(4);
  // Pushed off the left board to W + 100: the visitors' fighter 80 (+ the
  // last round's shake of up to 0.7 W), the home fighter W + 100.
  EXPECT_GE(f->oLab[2].Left(), 80);
  EXPECT_LE(f->oLab[2].Left(), 80 + 280);
  EXPECT_GE(f->oLab[9].Left(), 500);
  EXPECT_LE(f->oLab[9].Left(), 500 + 280);
  EXPECT_GE(pauses, 14 + 1 + 16 + 1);
  EXPECT_FALSE(device.Action().urls.empty() && device.Crowd().urls.empty() && device.Anthem().urls.empty())
      << "punches are heard";
  for (RecordingPlayer* p : {&device.Anthem(), &device.Crowd(), &device.Action()})
    for (const std::string& url : p->urls)
      EXPECT_TRUE(url == Sound("VZ Boo 2.mp3") || url.rfind(Sound("VZ Punch "), 0) == 0) << url;
}

TEST_F(RinkVideoTest, AScrumPicksItsPairIntoTheLineShortAndSilent) {
  engine::GameState& g = Game();
  g.PlayWordC = 1;
  g.ScrumKind = 2;
  for (int p = 1; p <= 5; ++p) {
    g.OnIce(p, 1) = p;
    g.OnIce(p, 2) = p;
    teams::Slots().GamePlayers(1, p).SportsmanshipRating = 0;
    teams::Slots().GamePlayers(2, p).SportsmanshipRating = 0;
  }
  g.PlayerTableB(1, 7) = 6;  // cleared first: the goalie is never drawn
  // Side 2 at position 4, side 2 again (set: start over), side 1 at 3.
  ScriptGameDice({Face(2, 2), Face(4, 5), 0.5f, 0.5f, Face(2, 2), Face(1, 2), Face(3, 5), 0.5f, 0.5f}, true);
  int pauses = 0;
  host.onSleep = [&] { ++pauses; };
  AnimateFight(7);
  EXPECT_EQ(g.PlayerTableB(1, 7), 3);
  EXPECT_EQ(g.PlayerTableB(2, 7), 4);
  // A fight's approach (ScrumKind 2), then 2 to 4 rounds.
  EXPECT_GE(pauses, 14 + 1 + 2 + 1);
  EXPECT_LE(pauses, 17 + 1 + 4 + 1);
  EXPECT_TRUE(device.Action().urls.empty() && device.Crowd().urls.empty() && device.Anthem().urls.empty());
  for (int k = 0; k <= 9; ++k) EXPECT_FALSE(f->BloodShape[k].Visible());
}

// The resolver recorded both players of a post-whistle scrum: they scuffle
// 2 to 4 rounds, unheard and bloodless, and nobody is drawn in their place.
TEST_F(RinkVideoTest, AScrumPairTheResolverRecordedScufflesShortAndSilent) {
  engine::GameState& g = Game();
  league::Settings().ProgramSetup.SoundOn = 1;
  g.ScrumPairRecorded = 1;
  g.ScrumKind = 1;
  g.PlayerTableB(1, 5) = 2;
  g.PlayerTableB(2, 5) = 4;
  // Meeting point; N = 13 + 4 = 17 x 0.6 = 10.2; R = 25 + 10 + 10 + 10 and
  // blood certain, both overridden: R = 1 + 3.
  ScriptGameDice({0.5f, 0.5f, 0.5f, 0.5f, Face(4, 4), Face(10, 10), Face(1, 2), Face(7, 7), Face(1, 2), Face(1, 2),
                  Face(1, 3), Face(1, 100), Face(1, 5), Face(5, 5), Face(5, 5), Face(1, 2), Face(3, 3)},
                 true);
  int pauses = 0;
  host.onSleep = [&] { ++pauses; };
  AnimateFight(5);
  EXPECT_EQ(g.PlayerTableB(1, 5), 2);
  EXPECT_EQ(g.PlayerTableB(2, 5), 4);
  EXPECT_EQ(pauses, 10 + 1 + 4 + 1);
  EXPECT_TRUE(device.Action().urls.empty() && device.Crowd().urls.empty() && device.Anthem().urls.empty());
  for (int k = 0; k <= 9; ++k) EXPECT_FALSE(f->BloodShape[k].Visible());
}

TEST_F(RinkVideoTest, AScrumWithNobodyOnTheIceAndALinePastTheTablesShowNothing) {
  engine::GameState& g = Game();
  g.PlayWordC = 1;
  AnimateFight(7);
  EXPECT_EQ(host.sleeps, 0);
  // One past a play of 99 lines: line 100 lies beyond the scene's tables.
  for (int p = 1; p <= 5; ++p) g.OnIce(p, 1) = g.OnIce(p, 2) = p;
  g.PlayerTableB(1, 100) = 2;
  g.PlayerTableB(2, 100) = 3;
  AnimateFight(100);
  AnimateFight(101);
  EXPECT_EQ(host.sleeps, 0);
  EXPECT_EQ(g.PlayerTableB(1, 100), 2);
  EXPECT_EQ(g.PlayerTableB(2, 100), 3);
  // Line 99 is the last the scene shows.
  View().ShowDice.fallBackToEngine = true;
  ScriptGameDice({}, true);
  AnimateFight(99);
  EXPECT_GT(host.sleeps, 0);
  EXPECT_GE(g.PlayerTableB(1, 99), 1);
  EXPECT_GE(g.PlayerTableB(2, 99), 1);
}

// A fight, scripted die by die: the approach ends with the visitors' fighter
// a marker width plus 20 left of the home fighter (short of the meeting
// point when N is not whole), the boo comes in round Int(R x 0.25 + 0.5),
// punches on rolls up to 8, blood one marker height below the meeting point.
TEST_F(RinkVideoTest, AFightsApproachRoundsSoundsAndBloodFollowTheirDice) {
  struct Case {
    const char* name;
    int scrumKind, soundOn;
    bool blood;
    int frames;                  // approach frames
    double visitorAt, homeAt;    // the fighters' Left after the approach
  } cases[] = {
      {"fight, heard", 2, 1, false, 14, 3100 - 400 - 20, 3100},
      // N = 14 x 0.6 = 8.4: 8 frames, 8 / 8.4 of the way.
      {"not a fight: silent", 1, 1, true, 8, 2675, 3143},
      {"sound off", 2, 0, false, 14, 2680, 3100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device = RecordingDevice{};
    host.sleeps = 0;
    engine::GameState& g = Game();
    g.ScrumKind = c.scrumKind;
    g.PlayWordC = 0;
    g.ScrumPairRecorded = 0;
    league::Settings().ProgramSetup.SoundOn = c.soundOn;
    g.OnIce(2, 1) = 12;
    g.OnIce(3, 2) = 14;
    for (int s = 1; s <= 2; ++s) {
      teams::Slots().GamePlayers(s, s == 1 ? 12 : 14).SportsmanshipRating = 9;
      teams::Slots().GamePlayers(s, s == 1 ? 12 : 14).EnforcerFlag = 0;
    }
    g.PlayerTableB(1, 4) = 2;
    g.PlayerTableB(2, 4) = 3;
    f->oLab[2].Move(3000, 2000, 400, 300);
    f->oLab[9].Move(4000, 2000, 400, 300);
    for (int k = 0; k <= 9; ++k) f->BloodShape[k].SetVisible(false);
    // Meeting point (3500 - 400, 2000 - 150) = (3100, 1850), unshaken.
    std::vector<float> dice = {0.5f, 0.5f, 0.5f, 0.5f, Face(1, 4)};
    // R = 15 + 1; no extra rounds.
    for (float d : {Face(1, 10), Face(2, 2), Face(1, 7), Face(2, 2), Face(2, 2)}) dice.push_back(d);
    if (c.blood) {
      for (float d : {Face(1, 3), Face(1, 100), Face(2, 5), Face(1, 5), Face(1, 5), Face(2, 2)}) dice.push_back(d);
    } else {
      dice.push_back(Face(2, 3));
    }
    const bool heard = c.soundOn == 1 && c.scrumKind == 2;
    for (int round = 1; round <= 16; ++round) {
      for (int k = 0; k < 4; ++k) dice.push_back(0.0f);
      if (heard) {
        dice.push_back(round == 1 ? Face(8, 10) : Face(9, 10));
        if (round == 1)
          for (float d : {Face(2, 3), Face(3, 4)}) dice.push_back(d);
      }
      if (c.blood)
        for (float d : {0.5f, 0.5f, 0.5f, 0.5f, Face(3, 10), Face(4, 6), Face(10, 50), Face(20, 50)}) dice.push_back(d);
    }
    ScriptGameDice(dice);
    double visitorAt = 0, homeAt = 0;
    std::vector<std::size_t> boosHeardBy;
    int pauses = 0;
    host.onSleep = [&] {
      ++pauses;
      if (pauses == c.frames) visitorAt = f->oLab[2].Left(), homeAt = f->oLab[9].Left();
      boosHeardBy.push_back(device.Anthem().urls.size());
    };
    AnimateFight(4);
    host.onSleep = nullptr;
    EXPECT_EQ(league::Dice().scriptPos, dice.size());
    EXPECT_EQ(pauses, c.frames + 1 + 16 + 1);
    EXPECT_EQ(visitorAt, c.visitorAt);
    EXPECT_EQ(homeAt, c.homeAt);
    // The last round's spot, unshaken.
    EXPECT_EQ(f->oLab[2].Left(), 2680);
    EXPECT_EQ(f->oLab[9].Left(), 3100);
    EXPECT_EQ(f->oLab[9].Top(), 1850);
    if (heard) {
      // Round 1 punches variant 3 on the crowd player; round 4 of 16 boos.
      ASSERT_EQ(device.Crowd().urls.size(), 1u);
      EXPECT_EQ(device.Crowd().urls[0], Sound("VZ Punch 3.mp3"));
      EXPECT_EQ(device.Crowd().volume, 100);
      ASSERT_EQ(device.Anthem().urls.size(), 1u);
      EXPECT_EQ(device.Anthem().urls[0], Sound("VZ Boo 2.mp3"));
      EXPECT_EQ(device.Anthem().volume, 25);
      EXPECT_EQ(boosHeardBy[c.frames + 1 + 3 - 1], 0u) << "not yet after round 3";
      EXPECT_EQ(boosHeardBy[c.frames + 1 + 4 - 1], 1u) << "in round 4";
      EXPECT_TRUE(device.Action().urls.empty());
    } else {
      for (RecordingPlayer* p : {&device.Anthem(), &device.Crowd(), &device.Action()}) {
        EXPECT_TRUE(p->urls.empty());
        EXPECT_EQ(p->volume, 100);
      }
    }
    for (int k = 0; k <= 9; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(f->BloodShape[k].Visible(), c.blood && k == 2);
    }
    if (c.blood) {
      const ui::Shape& spot = f->BloodShape[2];
      EXPECT_EQ(spot.ShapeType(), 3);
      EXPECT_EQ(spot.Left(), 3100);
      EXPECT_EQ(spot.Top(), 1850 + 300);
      EXPECT_EQ(spot.Width(), 40);
      EXPECT_EQ(spot.Height(), 50);
    }
  }
}

TEST_F(RinkVideoTest, TheDrawsWinnerClosesOnThePuckWhichSlidesHisWay) {
  struct Case {
    int winner;
    const char* before;
    const char* call;  // the zone side's call, "COMPUTER" unless a person coaches it
    int direction;     // the slide's sign
  } cases[] = {
      {1, "FACEOFF-CENTER-1", "COMPUTER", -1},
      {2, "FACEOFF-CENTER-1", "COMPUTER", 1},
      {2, "FACEOFF-DEFENSE-1", "DRAW FORWARD", -1},  // the zone side's draw play turns it
      {1, "FACEOFF-DEFENSE-1", "DRAW FORWARD", -1},
      {2, "FACEOFF-DEFENSE-1", "COMPUTER", 1},  // the computer's own draw play is not the zone call
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " " + std::to_string(c.winner));
    engine::GameState& g = Game();
    g.FaceoffCueSides[5] = c.winner;
    g.FaceoffCueSteps = 1;
    g.FaceoffTakerPosition[1] = g.FaceoffTakerPosition[2] = 2;
    g.PrevIceState = c.before;
    g.DrawCallSide = 2;
    g.DrawCall = c.call;
    g.FaceoffCalls[2] = "DRAW FORWARD";
    f->PuckShape.Move(4500, 2250, 100, 100);
    View().ShowDice.fallBackToEngine = true;
    double puckAtDraw = 0, winnerAtDraw = 0;
    int pauses = 0;
    host.onSleep = [&] {
      if (++pauses == 2) {  // after the one draw frame
        puckAtDraw = f->PuckShape.Left();
        winnerAtDraw = c.winner == 1 ? f->oLab[2].Left() + 400 : f->oLab[8].Left() - 100;
      }
    };
    AnimateFaceoff(5);
    EXPECT_EQ(winnerAtDraw, puckAtDraw) << "the winner's marker touches the puck";
    EXPECT_EQ((f->PuckShape.Left() - puckAtDraw) * c.direction > 0, true);
    const int passFrames = pauses - 3;
    if (std::string(c.before).rfind("FACEOFF-DEFENSE", 0) == 0) {
      EXPECT_GE(passFrames, 4);
      EXPECT_LE(passFrames, 7);
    } else {
      EXPECT_GE(passFrames, 8);
      EXPECT_LE(passFrames, 14);
    }
  }
}

TEST_F(RinkVideoTest, AFaceoffPuckNearTheBoardsStartsFromCentreIceAndStaysOutOfTheCorners) {
  engine::GameState& g = Game();
  g.FaceoffCueSides[5] = 1;
  g.FaceoffCueSteps = 3;
  f->PuckShape.Move(300, 300, 100, 100);  // the leftmost tenth
  double afterFirstDraw = -1;
  int pauses = 0;
  host.onSleep = [&] {
    if (++pauses == 2) afterFirstDraw = f->PuckShape.Left();
  };
  View().ShowDice.fallBackToEngine = true;
  AnimateFaceoff(5);
  // Put in the middle (4500), then shaken by at most 0.04 of the rink's height.
  EXPECT_GE(afterFirstDraw, 4500 - 180);
  EXPECT_LE(afterFirstDraw, 4500 + 180);
  const double x = f->PuckShape.Left(), y = f->PuckShape.Top();
  EXPECT_GE(x, 100);
  EXPECT_GE(y, 100);
  EXPECT_LE(y, 4500 - 100);
  if (y / 4500 <= 0.12 || y / 4500 >= 0.88) {
    EXPECT_GE(x, 9000 * 0.055 - 1);
  }
}

// An end-zone draw, scripted die by die: the puck's horizontal shake is 0.15
// of the usual, each taker gets a pass sound on a roll up to 9 and the
// winner always in the last frame, and the slide of a defensive-zone draw
// (M 14 halved to 7) runs into the corner mark along the top board.
TEST_F(RinkVideoTest, AnEndZoneDrawShakesLessSoundsItsPassesAndSlidesIntoTheCornerMark) {
  for (int soundOn : {1, 0}) {
    SCOPED_TRACE(soundOn);
    device = RecordingDevice{};
    engine::GameState& g = Game();
    league::Settings().ProgramSetup.SoundOn = soundOn;
    g.FaceoffCueSides[5] = 1;
    g.FaceoffCueSteps = 2;
    g.FaceoffTakerPosition[1] = g.FaceoffTakerPosition[2] = 2;
    g.PrevIceState = "FACEOFF-DEFENSE-1";
    g.DrawCallSide = 2;
    g.DrawCall = "DRAW FORWARD";  // the loser's call turns nothing
    f->PuckShape.Move(1000, 1000, 100, 100);
    for (int k = 1; k <= 12; ++k) f->OlabImage[k].SetVisible(true);
    const float y300 = Face(10, 300), x150 = Face(1, 150);
    std::vector<float> dice = {0.8f, 0.0f, 0.5f, 0.5f};  // x 1000 + 0.8 x 180 x 0.15 = 1022
    auto taker = [&](float roll, std::vector<float> pass) {
      for (float d : {y300, y300, x150}) dice.push_back(d);
      if (soundOn == 1) {
        dice.push_back(roll);
        for (float d : pass) dice.push_back(d);
      }
    };
    taker(Face(9, 10), {Face(1, 4), Face(3, 3)});  // "VZ QV Pass 1.wav" on the action player
    taker(Face(10, 10), {});
    for (float d : {0.0f, 0.0f, 0.5f, 0.5f}) dice.push_back(d);
    taker(Face(10, 10), {Face(4, 4), Face(1, 3)});  // the winner's last move: "VZ QV Pass 4.wav"
    taker(Face(10, 10), {});
    // M = 14, DY = -150, DX = -175.
    for (float d : {Face(7, 7), Face(100, 100), Face(1, 2), Face(100, 100)}) dice.push_back(d);
    ScriptGameDice(dice);
    std::vector<std::pair<double, double>> puckAt;
    host.onSleep = [&] { puckAt.emplace_back(f->PuckShape.Left(), f->PuckShape.Top()); };
    AnimateFaceoff(5);
    host.onSleep = nullptr;
    EXPECT_EQ(league::Dice().scriptPos, dice.size());
    ASSERT_EQ(puckAt.size(), 1u + 2 + 7 + 1);
    EXPECT_EQ(puckAt[1], std::make_pair(1022.0, 1000.0));
    // Along the top board past 5 per cent of the width: put on 5.5 per cent.
    EXPECT_EQ(puckAt[3], std::make_pair(847.0, 850.0));
    EXPECT_EQ(puckAt[5], std::make_pair(497.0, 550.0));
    EXPECT_EQ(puckAt[6], std::make_pair(495.0, 400.0));
    EXPECT_EQ(puckAt[9], std::make_pair(495.0, 100.0));
    EXPECT_EQ(f->PuckShape.Left(), 495);
    // The winner touches the puck; the loser stands 30 + 1 right of it.
    EXPECT_EQ(f->oLab[2].Left(), 1022 - 400);
    EXPECT_EQ(f->oLab[2].Top(), 900);
    EXPECT_EQ(f->oLab[8].Left(), 1022 + 100 + 31);
    EXPECT_EQ(f->oLab[8].Top(), 900);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(f->OlabImage[k].Visible(), k == 6 || k == 12) << k;
    if (soundOn == 1) {
      EXPECT_EQ(device.Action().urls, std::vector<std::string>{Sound("VZ QV Pass 1.wav")});
      EXPECT_EQ(device.Anthem().urls, std::vector<std::string>{Sound("VZ QV Pass 4.wav")});
      EXPECT_EQ(device.Anthem().volume, 100);
      EXPECT_TRUE(device.Crowd().urls.empty());
    } else {
      for (RecordingPlayer* p : {&device.Anthem(), &device.Crowd(), &device.Action()}) EXPECT_TRUE(p->urls.empty());
    }
  }
}

TEST_F(RinkVideoTest, OnTheUprightRinkAPenaltyShotComesFromThreeQuartersAndInCloseFromTheSlot) {
  league::Settings().ProgramSetup.VerticalRink = 1;
  View().ShowDice.fallBackToEngine = true;
  const double V = 4500 * (9000.0 / 4500 / 0.9999);
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    Step(side, "SAVE", "PENALTY-SHOT");
    Game().StepPlayCall[3] = "PENALTY-SHOT";
    ShowPlayStep(3);
    const double depth = std::nearbyint(0.75 * V);
    EXPECT_EQ(f->oLab[1].Top(), side == 2 ? depth : std::nearbyint(4500 - depth - 300));
    EXPECT_TRUE(f->oLab[1].Visible());
    // The puck on a forward corner: 0.7 of its height inside the marker.
    const double dy = f->PuckShape.Top() - f->oLab[1].Top();
    EXPECT_EQ(dy, side == 1 ? 300 - 70 : -70);
  }
  Step(2, "SAVE");
  Game().StepShotRange[3] = 1;
  ShowPlayStep(3);
  EXPECT_LE(std::abs(f->oLab[8].Left() - View().NetPuckX), 0.7 * 400);
}

// On the upright rink the attacked net's goalie stands centred across; the
// attacking side's own sixth marker shows only when a skater took the
// goalie's place at the play's start.
TEST_F(RinkVideoTest, OnTheUprightRinkTheAttackersSixthMarkerShowsOnlyForAnExtraAttacker) {
  league::Settings().ProgramSetup.VerticalRink = 1;
  View().ShowDice.fallBackToEngine = true;
  View().SnapshotTaken = 1;
  for (int side = 1; side <= 2; ++side) {
    View().OnIceAtPlayStart(side, 6) = 30;
    teams::Slots().GamePlayers(side, 30).PositionFlags[5] = 1;
    View().OnIceAtPlayStart(side, 3) = 31;
    teams::Slots().GamePlayers(side, 31).PositionFlags[5] = 0;
  }
  for (int side = 1; side <= 2; ++side)
    for (int sixth : {30, 31}) {
      SCOPED_TRACE(std::to_string(side) + " " + std::to_string(sixth));
      View().OnIceAtPlayStart(side, 6) = sixth;
      Step(side, "SAVE");
      ShowPlayStep(3);
      const int own = side == 1 ? 6 : 12, attacked = side == 1 ? 12 : 6;
      EXPECT_EQ(f->oLab[own].Visible(), sixth == 31);
      EXPECT_TRUE(f->oLab[attacked].Visible());
      EXPECT_EQ(f->oLab[attacked].Left(), 9000 / 2 - 400 / 2);
      EXPECT_EQ(View().NetPuckX, 9000 / 2 - 400 / 2);
      View().OnIceAtPlayStart(side, 6) = 30;
    }
}

TEST_F(RinkVideoTest, WithNameLabelsTheAttackersTakeEvenRowsAndTheDefendersOddOnes) {
  View().NameLabelMode = 1;
  View().ShowDice.fallBackToEngine = true;
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= 5; ++p) {
      Game().OnIce(p, s) = 20 + p;
      f->oLab[(s - 1) * 6 + p].Move(2000 + 700 * p, 450.0 * p + 100 * s, 400, 300);
    }
  Step(1, "SAVE");
  Game().OnIce(2, 1) = 12;
  ShowPlayStep(3);
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= 5; ++p) {
      const double top = f->oLab[(s - 1) * 6 + p].Top();
      const int row = static_cast<int>(std::lround(top / (0.05 * 4500)));
      EXPECT_DOUBLE_EQ(top, std::nearbyint(0.05 * row * 4500)) << "on a row";
      EXPECT_EQ(std::abs(row % 2), s == 1 ? 0 : 1) << "side " << s << " position " << p << " row " << row;
    }
}

TEST_F(RinkVideoTest, WithNameLabelsTeamMatesOnOneRowStandAtLeastOneAndTwoFifthsWidthsApart) {
  View().NameLabelMode = 1;
  // The visitors attack (even rows); their defencemen share row 4 (Top 900),
  // the wingers stand on rows 14 and 16 far from them.
  struct Case {
    double left4, left5;    // the two 400 wide markers before the step
    double want4, want5;    // and after it
  } cases[] = {{2000, 2000 + 556, 1800, 1800 + 560},  // 1.39 widths apart: pulled to 1.4, the outer one out
               {2000, 2000 + 560, 2000, 2560},        // 1.4 widths apart: left alone
               {1700, 2000, 1700, 1700 + 560},        // the outer one in the outer fifth stays
               {1800, 2000, 1800, 1800 + 560},        // at 0.2 of the width too
               {1801, 2000, 1601, 1601 + 560},        // just inside it steps out
               {7000, 7000 - 556, 7200, 7200 - 560}}; // the right half mirrors it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left4);
    Step(1, "SAVE");
    engine::GameState& g = Game();
    for (int p = 1; p <= 5; ++p) g.OnIce(p, 1) = p == 2 ? 12 : 20 + p;
    for (int p = 1; p <= 5; ++p) g.OnIce(p, 2) = 0;
    f->oLab[1].Move(500, 0.05 * 14 * 4500, 400, 300);
    f->oLab[3].Move(500, 0.05 * 16 * 4500, 400, 300);
    f->oLab[4].Move(c.left4, 900, 400, 300);
    f->oLab[5].Move(c.left5, 900, 400, 300);
    ScriptGameDice(std::vector<float>(60, 0.0f));
    ShowPlayStep(3);
    EXPECT_EQ(f->oLab[4].Top(), 900);
    EXPECT_EQ(f->oLab[5].Top(), 900);
    EXPECT_NEAR(f->oLab[4].Left(), c.want4, 1e-6);
    EXPECT_NEAR(f->oLab[5].Left(), c.want5, 1e-6);
  }
}

TEST_F(RinkVideoTest, WithNameLabelsTheBlockerOnTheOtherHalfFromTheCarrierComesToMidHeight) {
  View().NameLabelMode = 1;
  // All draws 0. The home side's blocking defenceman stands on row 8 (1800),
  // the row the name labels give him when the visitors attack. A goalie in
  // the way keeps the spot between his net and the shooter (his own Top,
  // the shooter's on a rebound), then leans towards the shooter.
  struct Case {
    const char* name;
    int side, shooterPosition, defender;
    bool badAngle, rebound;
    double goalieTop;    // of the defending side's stored goalie spot
    double carrierTop;   // the carrier on his row
    double defenderTop;  // the defender after the rule, before any lean
  } cases[] = {
      {"carrier low, defender high: to mid-height", 1, 2, 4, true, false, 2100, 3150, 2250},  // row 14
      {"both high: stays", 1, 2, 4, false, false, 2100, 1800, 1800},                          // row 8
      {"carrier at mid-height, defender high: down to it", 2, 2, 6, false, true, 2200, 2250, 2250},
      {"carrier at mid-height, defender low: stays", 2, 2, 6, false, true, 2300, 2250, 2300},
      {"carrier high, defender low: up to mid-height", 2, 1, 6, true, false, 4000, 900, 2250},  // row 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Step(c.side, "SAVE");
    engine::GameState& g = Game();
    for (int s = 1; s <= 2; ++s)
      for (int p = 1; p <= 6; ++p) g.OnIce(p, s) = 20 + p;
    g.OnIce(c.shooterPosition, c.side) = 12;
    g.StepDefender[3] = c.defender;
    g.StepBadAngle[3] = c.badAngle ? 1 : 0;
    g.StepRebound[3] = c.rebound ? 1 : 0;
    g.PlaySideTable[1] = g.PlaySideTable[2] = 0;
    const int defending = c.side == 1 ? 2 : 1;
    View().GoalieMarkerTop[defending] = c.goalieTop;
    ScriptGameDice(std::vector<float>(60, 0.0f));
    ShowPlayStep(3);
    const ui::Label& carrier = f->oLab[(c.side - 1) * 6 + c.shooterPosition];
    ASSERT_EQ(carrier.Top(), c.carrierTop);
    const int marker = c.defender + (c.side == 1 ? 6 : 0);
    double lean = 0;
    if (c.defender == 6) {
      const double centre = carrier.Top() + 400 / 2.0;
      if (centre < 0.49 * 4500) lean = -(0.49 - centre / 4500) * 0.8 * 400;
      if (centre > 0.51 * 4500) lean = (centre / 4500 - 0.51) * 0.8 * 400;
    }
    EXPECT_NEAR(f->oLab[marker].Top(), c.defenderTop + lean, 1e-9);
  }
}

TEST_F(RinkVideoTest, OnTheUprightRinkTheBlockerStandsBetweenShooterAndGoalieAndStopsThePuckOnHisNearEdge) {
  league::Settings().ProgramSetup.VerticalRink = 1;
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    Step(side, "BLOCK");
    Game().StepDefender[3] = 4;
    ScriptGameDice(std::vector<float>(60, 0.0f));  // the weight 2 + 0 - 0: half-way
    ShowPlayStep(3);
    const int offset = side == 2 ? 0 : 6;  // the defending team's markers
    const ui::Label& goalie = f->oLab[6 + offset];
    const ui::Label& shooter = f->oLab[(side - 1) * 6 + 2];
    const ui::Label& blocker = f->oLab[4 + offset];
    EXPECT_EQ(blocker.Left(), std::nearbyint((goalie.Left() * 2 + 2 * shooter.Left()) / 4));
    EXPECT_EQ(blocker.Top(), std::nearbyint((goalie.Top() * 2 + 2 * shooter.Top()) / 4));
    EXPECT_TRUE(blocker.Visible());
    EXPECT_EQ(View().BlockPointX, blocker.Left());
    // The edge that faces the shooter: the top for the visitors (attacking
    // downward), the bottom for the home side; a 100 high puck.
    EXPECT_EQ(View().VerticalBlockPointY, side == 1 ? blocker.Top() - 50 : blocker.Top() + 300 - 50);
  }
}

// On a rush the defender stands three quarters of the way to his goalie at
// least (weight 3 + Rnd); a screening attacker stands one to two marker
// heights out from the attacked net, towards the shooter, and the block
// point of a step without a defender stays as it was.
TEST_F(RinkVideoTest, OnTheUprightRinkARushBlockerStandsNearHisGoalieAndTheScreenInFrontOfTheNet) {
  league::Settings().ProgramSetup.VerticalRink = 1;
  Step(1, "BLOCK", "RUSH");
  Game().StepDefender[3] = 4;
  ScriptGameDice(std::vector<float>(60, 0.0f));  // the rush's weight 3 + 0
  ShowPlayStep(3);
  const ui::Label& goalie = f->oLab[12];
  const ui::Label& shooter = f->oLab[2];
  EXPECT_EQ(f->oLab[10].Left(), std::nearbyint((goalie.Left() * 3 + shooter.Left()) / 4));
  EXPECT_EQ(f->oLab[10].Top(), std::nearbyint((goalie.Top() * 3 + shooter.Top()) / 4));

  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    Step(side, "SAVE");
    Game().StepDefender[3] = 0;
    Game().StepScreen[3] = 3;
    View().BlockPointX = -7;
    View().VerticalBlockPointY = -7;
    ScriptGameDice(std::vector<float>(60, 0.0f));  // one marker height out
    ShowPlayStep(3);
    const ui::Label& screen = f->oLab[3 + (side == 1 ? 0 : 6)];
    EXPECT_EQ(screen.Left(), View().NetPuckX);
    EXPECT_EQ(screen.Top(), View().NetPuckY + (side == 1 ? -300 : 300));
    EXPECT_EQ(View().DeflectPointX, screen.Left());
    EXPECT_EQ(View().VerticalDeflectPointY, screen.Top() - 50) << "half the 100 high puck, both sides";
    EXPECT_EQ(View().BlockPointX, -7);
    EXPECT_EQ(View().VerticalBlockPointY, -7);
  }
}

// The horizontal rink's pictures. A visitors' extra attacker (position 6,
// his goalie pulled) shoots a rebound level with the home goalie's stored
// Top: his 300 x 500 picture goes left of his marker, held 60 inside the
// 3000 high rink.
TEST_F(RinkVideoTest, TheStepPlayersPictureStaysSixtyInsideTheRinkAndFollowsThePhotoChoice) {
  f->IcePicture.Move(0, 0, 9000, 3000);
  f->IceImage.Move(0, 0, 9000, 3000);
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.GoaliePhotos[0] = 1;
  struct Case {
    double storedTop;  // the marker's Top; 300 high
    double pictureTop;
  } cases[] = {{150, 60},     // placed at 50: raised
               {159, 60},     // placed at 59
               {160, 60},     // placed at 60: stays
               {1000, 900},   // inside
               {2540, 2440},  // placed at 2440: stays
               {2541, 2440},  // placed at 2441: lowered
               {2700, 2440}};  // placed at 2600: lowered to 3000 - 500 - 60
  ui::Image& picture = f->OlabImage[6];
  picture.Move(0, 0, 300, 500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedTop);
    Step(1, "SAVE");
    Game().OnIce(2, 1) = 0;
    Game().OnIce(6, 1) = 12;
    Game().PlaySideTable[1] = 1;
    Game().StepRebound[3] = 1;
    View().GoalieMarkerTop[2] = c.storedTop;
    ScriptGameDice(std::vector<float>(60, 0.0f));
    ShowPlayStep(3);
    EXPECT_EQ(f->oLab[6].Top(), c.storedTop);
    EXPECT_EQ(picture.Left(), f->oLab[6].Left() - 300) << "left of the visitors' marker";
    EXPECT_EQ(picture.Top(), c.pictureTop);
  }
  // Shown when a picture was loaded, hidden with the choice "None" even
  // then, and otherwise left as it was (the pulled goalie's picture is not
  // touched by the goalie-photo option).
  struct Shown {
    int choice, loaded;
    bool before, after;
  } shown[] = {{1, 1, false, true}, {0, 1, true, false}, {1, 0, true, true}, {1, 0, false, false}};
  for (const Shown& c : shown) {
    SCOPED_TRACE(c.choice * 10 + c.loaded);
    Step(1, "SAVE");
    Game().OnIce(2, 1) = 0;
    Game().OnIce(6, 1) = 12;
    Game().PlaySideTable[1] = 1;
    setup.SkaterPhotos[0] = static_cast<league::Byte>(c.choice);
    View().MarkerPictureLoaded[6] = c.loaded;
    picture.SetVisible(c.before);
    ScriptGameDice(std::vector<float>(60, 0.0f));
    ShowPlayStep(3);
    EXPECT_EQ(picture.Visible(), c.after);
  }
}

// The defending goalie's picture at the end he guards, level with his
// marker, and his lean with the rink 3000 high and markers 300 wide: a step
// player centred at 900 lifts him (0.49 - 0.3) x 240 = 45.6, at 1500 he
// stays, at 2100 he goes down 45.6.
TEST_F(RinkVideoTest, TheDefendingGoaliesPictureStandsAtHisEndAndHeLeansByTheExample) {
  f->IcePicture.Move(0, 0, 9000, 3000);
  f->IceImage.Move(0, 0, 9000, 3000);
  for (int m = 0; m <= 13; ++m) f->oLab[m].Move(1000 + 300 * m, 1000, 300, 300);
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.GoaliePhotos[0] = 1;
  f->OlabImage[12].Move(0, 0, 300, 450);
  const struct {
    double shooterTop, lean;
  } cases[] = {{750, -45.6}, {1350, 0}, {1950, 45.6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shooterTop);
    Step(1, "SAVE");
    Game().StepRebound[3] = 1;
    View().GoalieMarkerTop[2] = c.shooterTop;
    f->oLab[12].Move(8000, 2100, 300, 300);
    f->OlabImage[6].SetVisible(false);
    f->OlabImage[12].SetVisible(false);
    ScriptGameDice(std::vector<float>(60, 0.0f));
    ShowPlayStep(3);
    EXPECT_NEAR(f->oLab[12].Top(), 2100 + c.lean, 1e-9);
    EXPECT_EQ(f->OlabImage[12].Left(), 9000 - 300 - 40);
    EXPECT_EQ(f->OlabImage[12].Top(), 2100 + 150 - 225) << "level with the marker before the lean";
    EXPECT_TRUE(f->OlabImage[12].Visible());
    EXPECT_TRUE(f->OlabImage[6].Visible());
  }
  // A home step: the visitors' goalie's picture at the left end, 40 in.
  f->OlabImage[6].Move(0, 0, 300, 450);
  Step(2, "SAVE");
  f->oLab[6].Move(600, 1200, 300, 300);
  ScriptGameDice(std::vector<float>(60, 0.0f));
  ShowPlayStep(3);
  EXPECT_EQ(f->OlabImage[6].Left(), 40);
  // Goalie photos off hide both; a pulled goalie's picture keeps what it had.
  setup.GoaliePhotos[0] = 0;
  Step(1, "SAVE");
  ScriptGameDice(std::vector<float>(60, 0.0f));
  ShowPlayStep(3);
  EXPECT_FALSE(f->OlabImage[6].Visible());
  EXPECT_FALSE(f->OlabImage[12].Visible());
  setup.GoaliePhotos[0] = 1;
  Game().PlaySideTable[2] = 1;
  Step(1, "SAVE");
  ScriptGameDice(std::vector<float>(60, 0.0f));
  ShowPlayStep(3);
  EXPECT_FALSE(f->OlabImage[12].Visible()) << "the pulled side's sixth picture as it was";
  EXPECT_TRUE(f->OlabImage[6].Visible());
}

// The lineup grids and labels after a step: the display name with all its
// 15 characters and the energy, starred below 80; a position whose player
// is off the ice now takes the one before the change; a position with
// nobody now or before keeps its grid row and label, but its marker's
// start-of-play caption comes back.
TEST_F(RinkVideoTest, TheStepWritesTheLineupGridsAndTheMarkersLabels) {
  engine::GameState& g = Game();
  league::Settings().ProgramSetup.HorizontalPlayerLabels = 1;  // initials
  ui::Grid& grid = f->TeamGrid[1];
  grid.SetRows(7);
  grid.SetCols(3);
  for (int r = 1; r <= 5; ++r) grid.SetTextMatrix(r, 1, "old"), grid.SetTextMatrix(r, 2, "old");
  Step(1, "SAVE");
  league::PlayerRecord& smith = teams::Slots().GamePlayers(1, 12);
  smith.FirstName = "John";
  smith.ShortName = "Smith";
  league::PlayerRecord& jones = teams::Slots().GamePlayers(1, 14);
  jones.FirstName = "Ann";
  jones.ShortName = "Jones";
  g.Energy(1, 12) = 79;
  g.Energy(1, 14) = 80;
  g.PrevOnIce(3, 1) = 14;
  TakePlayStartSnapshot();
  f->oLab[4].SetCaption("changed");
  f->oLab[4].SetVisible(false);
  View().ShowDice.fallBackToEngine = true;
  ShowPlayStep(3);
  EXPECT_EQ(grid.TextMatrix(2, 1), "Smith          ");
  EXPECT_EQ(grid.TextMatrix(2, 2), "79*");
  EXPECT_EQ(grid.TextMatrix(3, 1), "Jones          ");
  EXPECT_EQ(grid.TextMatrix(3, 2), "80");
  EXPECT_EQ(grid.TextMatrix(4, 1), "old");
  EXPECT_EQ(f->oLab[2].Caption(), "JS");
  EXPECT_EQ(f->oLab[3].Caption(), "AJ");
  EXPECT_EQ(f->oLab[4].Caption(), "M4") << "the caption as the play began";
  EXPECT_TRUE(f->oLab[4].Visible());
  EXPECT_TRUE(f->OlabShape[4].Visible());
  f->oLab[5].SetVisible(false);
  TakePlayStartSnapshot();
  ShowPlayStep(3);
  EXPECT_FALSE(f->OlabShape[5].Visible()) << "a hidden marker loses its frame";
}

TEST_F(RinkVideoTest, TheDefendingGoalieLeansTowardsTheStepsPlayerUnlessHisNetIsEmpty) {
  Step(1, "SAVE");
  // The left wing's bad-angle shot comes from the upper board.
  Game().OnIce(2, 1) = 0;
  Game().OnIce(1, 1) = 12;
  Game().StepBadAngle[3] = 1;
  View().ShowDice.fallBackToEngine = true;
  for (int pulled = 0; pulled <= 1; ++pulled) {
    SCOPED_TRACE(pulled);
    Game().PlaySideTable[2] = pulled;
    f->oLab[12].Move(8000, 2100, 400, 300);
    ShowPlayStep(3);
    const double centre = f->oLab[1].Top() + 400 / 2.0;
    double lean = 0;
    if (centre < 0.49 * 4500) lean = -(0.49 - centre / 4500) * 0.8 * 400;
    if (centre > 0.51 * 4500) lean = (centre / 4500 - 0.51) * 0.8 * 400;
    if (pulled == 0) {
      ASSERT_LT(lean, 0) << "the goalie rises towards a shooter high on the rink";
    }
    EXPECT_NEAR(f->oLab[12].Top(), 2100 + (pulled ? 0 : lean), 1e-9);
  }
}

TEST_F(RinkVideoTest, TheGoalieLeansOnlyOutsideTheMiddleFiftiethsOfTheRink) {
  // A rebound puts the shooter level with the defended goalie's stored Top
  // (all draws 0): his centre is that Top plus half the 400 marker width.
  struct Case {
    double storedTop, lean;
  } cases[] = {{700, -(0.49 - 900 / 4500.0) * 0.8 * 400},  // high on the rink: -92.8
               {2004, -(0.49 - 2204 / 4500.0) * 0.8 * 400},
               {2005, 0},  // centre at 0.49 of the height
               {2095, 0},  // centre at 0.51
               {2096, (2296 / 4500.0 - 0.51) * 0.8 * 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedTop);
    Step(1, "SAVE");
    Game().StepRebound[3] = 1;
    Game().PlaySideTable[2] = 0;
    View().GoalieMarkerTop[2] = c.storedTop;
    f->oLab[12].Move(8000, 2100, 400, 300);
    ScriptGameDice(std::vector<float>(60, 0.0f));
    ShowPlayStep(3);
    EXPECT_EQ(f->oLab[2].Top(), c.storedTop) << "the shooter stands level with the goalie's spot";
    EXPECT_NEAR(f->oLab[12].Top(), 2100 + c.lean, 1e-6);
  }
}

// A bad-angle shot from the upper board is held at a quarter of the height
// at most, from the lower board at three quarters at least. A mid-range shot
// of the visitors with every die d: the wing stands 0.05 H + 0.32 d H off the
// middle (Top 2100 for a 300 high marker), then 0.1 H nearer his board.
TEST_F(RinkVideoTest, ABadAngleShooterIsHeldOnHisBoard) {
  const struct {
    int position;  // 1 left wing: upper board; 3 right wing: lower board
    double beforeHold;
    int top;
  } cases[] = {
      {1, 1126, 1125}, {1, 1125, 1125}, {1, 1124, 1124},
      {3, 3374, 3375}, {3, 3375, 3375}, {3, 3376, 3376},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " " + std::to_string(c.beforeHold));
    Step(1, "SAVE");
    engine::GameState& g = Game();
    g.OnIce(2, 1) = 0;
    g.OnIce(c.position, 1) = 12;
    g.StepBadAngle[3] = 1;
    // Left wing: 2100 - 225 - 1440 d - 450; right wing: 2100 + 225 + 1440 d + 450.
    const double d = c.position == 1 ? (1425 - c.beforeHold) / 1440 : (c.beforeHold - 2775) / 1440;
    ScriptGameDice(std::vector<float>(60, static_cast<float>(d)));
    ShowPlayStep(3);
    EXPECT_EQ(f->oLab[c.position].Top(), c.top);
  }
}

// A shot at an empty net stands along the rink's length W / 0.9999, by the
// game's own dice: on a picture twice as wide as high every case falls on
// the lower clamp 0.91 H.
TEST_F(RinkVideoTest, AnEmptyNetShooterStandsAlongTheRinksLength) {
  const struct {
    double w, h;
    const char* result;
    double top;
  } cases[] = {
      {9000, 4500, "SAVE", 4095},  // 0.75 x 9000.9, held at 0.91 x 4500
      {9000, 4500, "MISS", 4095},  // 9000.9 - 2 x 300, held there too
      {4500, 6000, "SAVE", 3375},  // 0.75 x 4500.45
      {4500, 6000, "GOAL", 2925},  // 0.65 x 4500.45
      {4500, 6000, "MISS", 3900},  // 4500.45 - 2 x 300
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + std::to_string(c.h));
    f->IcePicture.Move(0, 0, c.w, c.h);
    f->IceImage.Move(0, 0, c.w, c.h);
    Step(1, c.result);
    Game().StepShotRange[3] = 99;
    const std::string result = c.result;
    // The centre's stick die (2: no change), the defender's weight, then the
    // empty-net depth r1, its RandomInt(4) (not 1), r2 for a goal, its
    // RandomInt(2) (not 1), r3 for a miss, and the spread.
    std::vector<float> draws = {Face(2, 2), 0.5f, 0.5f, 0.0f, Face(2, 4)};
    if (result == "GOAL") draws.push_back(0.0f);
    draws.push_back(Face(2, 2));
    if (result == "MISS") draws.push_back(0.0f);
    draws.insert(draws.end(), {0.5f, 0.5f});
    league::ScriptedRandom dice(draws, true);
    ShowPlayStep(3);
    EXPECT_GE(dice.Used(), draws.size());
    EXPECT_EQ(f->oLab[2].Top(), c.top);
    EXPECT_EQ(f->oLab[2].Left(), std::nearbyint(c.w * 0.69));  // the spread's two halves cancel
  }
}

// A shootout shooter without a usable photo shows the generic skater
// picture when the options ask for it and show skaters' pictures.
TEST_F(RinkVideoTest, AShootoutShooterWithoutAPhotoShowsTheGenericSkater) {
  const std::string generic = (programDir / "Generic Skater.bmp").string();
  std::ofstream(generic) << "BM generic skater picture";
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  const struct {
    int useGeneric, skaterPhotos;
    bool shown;
  } cases[] = {{1, 1, true}, {1, 2, true}, {0, 1, false}, {1, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.useGeneric) + "/" + std::to_string(c.skaterPhotos));
    setup.UseGenericPhotos = static_cast<league::Byte>(c.useGeneric);
    setup.SkaterPhotos[0] = static_cast<league::Byte>(c.skaterPhotos);
    f->OlabImage[1].SetVisible(true);
    f->OlabImage[1].SetPicture("");
    Step(2, "SAVE", "SHOOTOUT");
    // The step's last stage sets every skater marker's picture again; for a
    // roster slot past the pictures' reach (51) it leaves marker 1's as the
    // shooter's look-up set it, and keeps it as the play's shooter's.
    Game().OnIce(1, 1) = 51;
    Game().ShooterSlot = 51;
    Game().SideValueC[0] = 51;  // the play's shooter
    View().SnapshotTaken = 0;
    ShowPlayStep(3);
    EXPECT_EQ(f->OlabImage[1].Visible(), c.shown);
    EXPECT_EQ(f->OlabImage[1].Picture(), c.shown ? generic : "");
  }
}

// The step's player of `side` stands at on-ice `position` (roster slot 12);
// every other position of both sides is filled.
void ShooterAt(int side, int position) {
  engine::GameState& g = Game();
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= 6; ++p) g.OnIce(p, s) = 20 + p;
  g.OnIce(position, side) = 12;
}

// The horizontal shooter's spot on a 9000 x 4500 rink with 400 x 300
// markers, every uniform draw and die from one value.
TEST_F(RinkVideoTest, TheHorizontalShooterStandsWhereTheCallTheRangeAndTheReboundPutHim) {
  const struct {
    const char* name;
    int side, position;
    const char* call;
    int range, spot, rebound, badAngle;
    double markerTop;
    float draw;
    double left, top;
  } cases[] = {
      {"rush, visitors: centre line at 0.74 W", 1, 2, "RUSH", 2, 0, 0, 0, 1000, 0, 6660, 2100},
      {"shootout call, home: 0.22 W", 2, 2, "SHOOTOUT", 2, 0, 0, 0, 1000, 0, 1980, 2100},
      {"penalty-shot call, visitors' wing: no lane", 1, 1, "PENALTY-SHOT", 3, 0, 0, 0, 1000, 0.5f, 6660, 2100},
      // 2100, then -0.5 x 0.15 H = -337.5 (a half to the even number)
      {"in close, visitors' left wing: up", 1, 1, "SHOOT", 1, 0, 0, 0, 1000, 0.5f, 7470, 1762},
      {"in close, home left wing: down", 2, 1, "SHOOT", 1, 0, 0, 0, 1000, 0.5f, 1260, 2438},
      {"behind the net, visitors, marker above the middle", 1, 2, "SHOOT", 1, 1, 0, 0, 2249, 0, 8610, 1275},
      {"behind the net, visitors, marker at the middle", 1, 2, "SHOOT", 1, 1, 0, 0, 2250, 0, 8610, 2925},
      {"behind the net, home", 2, 2, "SHOOT", 1, 1, 0, 0, 3000, 0, 90, 2925},
      {"mid range, home left wing: down", 2, 1, "SHOOT", 2, 0, 0, 0, 1000, 0.5f, 1890, 3045},
      {"long range, visitors' right wing", 1, 3, "SHOOT", 3, 0, 0, 0, 1000, 0.5f, 6120, 3472},
      {"rebound, visitors: three heights before the right goalie", 1, 2, "SHOOT", 2, 0, 1, 0, 1000, 0, 7100, 2100},
      {"rebound, home", 2, 2, "SHOOT", 2, 0, 1, 0, 1000, 0, 1500, 2100},
      {"rebound after a rush", 1, 2, "RUSH", 2, 0, 1, 0, 1000, 0, 7100, 2100},
      // Long range left wing: 1515 - 1575 d; right wing: 2685 + 1575 d.
      {"upper clamp: one past", 1, 1, "SHOOT", 3, 0, 0, 0, 1000, 1291.0f / 1575, 6120, 225},
      {"upper clamp: inside", 1, 1, "SHOOT", 3, 0, 0, 0, 1000, 1289.0f / 1575, 6120, 226},
      {"lower clamp: one past", 1, 3, "SHOOT", 3, 0, 0, 0, 1000, 1411.0f / 1575, 6120, 4095},
      {"lower clamp: inside", 1, 3, "SHOOT", 3, 0, 0, 0, 1000, 1409.0f / 1575, 6120, 4094},
      {"visitors' centre's bad angle, die 1: lower board", 1, 2, "SHOOT", 2, 0, 0, 1, 1000, 0.25f, 6840, 3375},
      {"visitors' centre's bad angle, die 2: upper board", 1, 2, "SHOOT", 2, 0, 0, 1, 1000, 0.75f, 6840, 1125},
      {"home centre's bad angle, die 1: lower board", 2, 2, "SHOOT", 2, 0, 0, 1, 1000, 0.25f, 1890, 3375},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step(c.side, "SAVE");
    ShooterAt(c.side, c.position);
    engine::GameState& g = Game();
    g.StepPlayCall[3] = c.call;
    g.StepShotRange[3] = c.range;
    g.StepShooterSpot[3] = c.spot;
    g.StepRebound[3] = c.rebound;
    g.StepBadAngle[3] = c.badAngle;
    const int m = (c.side - 1) * 6 + c.position;
    f->oLab[m].Move(1000 + 300 * m, c.markerTop, 400, 300);
    ScriptGameDice(std::vector<float>(80, c.draw));
    ShowPlayStep(3);
    EXPECT_EQ(f->oLab[m].Left(), c.left);
    EXPECT_EQ(f->oLab[m].Top(), c.top);
  }
}

TEST_F(RinkVideoTest, OnlyACentresBadAngleStepDrawsAnExtraDie) {
  View().NameLabelMode = 1;  // no grid snap, whose search draws by the cells taken
  for (int position : {1, 2, 3}) {
    std::size_t used[2] = {};
    for (int bad = 0; bad <= 1; ++bad) {
      Step(1, "SAVE");
      ShooterAt(1, position);
      Game().StepBadAngle[3] = bad;
      ScriptGameDice(std::vector<float>(80, 0.25f));
      ShowPlayStep(3);
      used[bad] = league::Dice().scriptPos;
    }
    EXPECT_EQ(used[1] - used[0], position == 2 ? 1u : 0u) << position;
  }
}

// The blocking defender between the carrier and his goalie's stored spot.
// The visitors' centre carries from (6840, 2100), the home side's from
// (1890, 2100); the defending goalies' stored Tops are 2100.
TEST_F(RinkVideoTest, TheHorizontalBlockerStandsByWeightTowardsHisGoalieAndInsideHisEnd) {
  const struct {
    const char* name;
    int side;
    const char* ice;
    const char* call;
    long goalieLeft;
    int nameLabels;
    double left;
  } cases[] = {
      {"weight 2: half-way", 1, "OFFENSE-ZONE", "SHOOT", 8000, 0, 7420},
      {"rush: three quarters with a draw of 0", 1, "RUSH", "SHOOT", 8000, 0, 7710},
      {"penetrate call: likewise", 1, "OFFENSE-ZONE", "PENETRATE", 8000, 0, 7710},
      {"right net: inside 0.86 W", 1, "RUSH", "SHOOT", 8036, 0, 7737},
      {"right net: at 0.86 W", 1, "RUSH", "SHOOT", 8040, 0, 7740},
      {"right net: past 0.86 W", 1, "RUSH", "SHOOT", 8044, 0, 7740},
      {"left net: half-way", 2, "OFFENSE-ZONE", "SHOOT", 600, 0, 1245},
      {"left net: inside 0.13 W", 2, "OFFENSE-ZONE", "SHOOT", 460, 0, 1175},
      {"left net: past 0.13 W", 2, "OFFENSE-ZONE", "SHOOT", 400, 0, 1170},
      {"name labels, right net: 0.85 W", 1, "OFFENSE-ZONE", "SHOOT", 8000, 1, 7650},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step(c.side, "BLOCK", c.ice);
    ShooterAt(c.side, 2);
    Game().StepPlayCall[3] = c.call;
    Game().StepDefender[3] = 4;
    const int defending = c.side == 1 ? 2 : 1;
    View().GoalieMarkerLeft[defending] = c.goalieLeft;
    View().NameLabelMode = c.nameLabels;
    ScriptGameDice(std::vector<float>(80, 0.0f));
    ShowPlayStep(3);
    const ui::Label& blocker = f->oLab[4 + (c.side == 1 ? 6 : 0)];
    EXPECT_EQ(blocker.Left(), c.left);
    EXPECT_TRUE(blocker.Visible());
    if (c.nameLabels == 0) {
      EXPECT_EQ(blocker.Top(), 2100);
      EXPECT_EQ(View().BlockPointX, c.left);
      EXPECT_EQ(View().BlockPointY, 2100 - 50);
    }
  }
  // Without a defender the block point reads the visitors' goalie, the
  // home side's step too.
  Step(2, "SAVE");
  ShooterAt(2, 2);
  Game().StepDefender[3] = 0;
  View().NameLabelMode = 0;
  ScriptGameDice(std::vector<float>(80, 0.0f));
  ShowPlayStep(3);
  EXPECT_EQ(View().BlockPointX, f->oLab[6].Left());
}

// Name labels: each skater's row from his Top (rows of 225 on a 4500 high
// image), the attackers on even rows, the defenders on odd ones; near an
// end rows 9 to 11 are cleared. Every draw 0: a carrying centre stands at
// (6840, 2100) on a mid-range step, (7470, 2100) in close.
TEST_F(RinkVideoTest, WithNameLabelsEverySkaterTakesTheRowTheRulesGiveHim) {
  struct Place {
    int marker;
    double left, top;  // before the step
    double want;       // Top after it
  };
  const struct {
    const char* name;
    int range, nameLabels;
    std::vector<Place> places;
  } cases[] = {
      {"mid range",
       2,
       1,
       {{1, 1000, 1575, 1350},   // attacking winger row 7 -> 6
        {2, 0, 1000, 2250},      // the carrier on row 9 -> 10
        {3, 3000, 2700, 2700},   // row 12 kept
        {4, 5000, 1575, 1800},   // attacking defenceman row 7 -> 8
        {5, 2000, 3150, 3150},   // row 14 kept
        {7, 1000, 0, -225},      // defending winger row 0 -> -1
        {8, 3000, 2925, 2925},   // row 13 kept
        {9, 5000, 4500, 4725},   // row 20 -> 21
        {10, 1500, 2700, 2475},  // defending defenceman row 12 -> 11
        {11, 4000, 2250, 2475},  // row 10 -> 11
        {6, 600, 1000, 1000}}},  // the goalie stays
      {"mid range, markers without names",
       2,
       0,
       {{1, 1000, 1575, 1575}, {4, 5000, 1575, 1575}, {7, 1000, 0, 0}, {10, 1500, 2700, 2700}}},
      {"in close near the right end",
       1,
       1,
       {{1, 1000, 0, 0},
        {2, 0, 1000, 1800},     // row 10 -> 8
        {3, 3000, 4500, 4500},
        {4, 2000, 2025, 1800},  // row 9 -> 10 -> 8
        {5, 5000, 3600, 3600},
        {7, 1000, 450, 225},    // row 2 -> 1
        {8, 4000, 3375, 3375},
        {9, 5000, 4275, 4275},
        {10, 1500, 2250, 2925},  // row 10 -> 11 -> 13
        {11, 3000, 2025, 1575}}},  // row 9 -> 7
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step(1, "SAVE");
    ShooterAt(1, 2);
    Game().StepShotRange[3] = c.range;
    View().NameLabelMode = c.nameLabels;
    for (const Place& p : c.places) f->oLab[p.marker].Move(p.left, p.top, 400, 300);
    ScriptGameDice(std::vector<float>(80, 0.0f));
    ShowPlayStep(3);
    for (const Place& p : c.places) EXPECT_EQ(f->oLab[p.marker].Top(), p.want) << "marker " << p.marker;
  }
}

// Name labels with a blocker: on a home step he is pushed to 0.13 IW and
// takes the middle row; on a visitors' step he stands at 0.85 W, whose
// right edge is past 0.85 of the image, so the middle rows clear: 10 -> 8.
TEST_F(RinkVideoTest, WithNameLabelsTheBlockerTakesTheMiddleRowNearHisNet) {
  const struct {
    int side;
    double left, top;
  } cases[] = {{2, 1170, 2250}, {1, 7650, 1800}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    Step(c.side, "BLOCK");
    ShooterAt(c.side, 2);
    Game().StepDefender[3] = 4;
    View().NameLabelMode = 1;
    ScriptGameDice(std::vector<float>(80, 0.0f));
    ShowPlayStep(3);
    const ui::Label& blocker = f->oLab[4 + (c.side == 1 ? 6 : 0)];
    EXPECT_EQ(blocker.Left(), c.left);
    EXPECT_EQ(blocker.Top(), c.top);
  }
}

// Team-mates close together are pulled apart only when both positions are
// filled and they share a row.
TEST_F(RinkVideoTest, WithNameLabelsOnlyFilledTeamMatesOnOneRowArePulledApart) {
  View().NameLabelMode = 1;
  const struct {
    const char* name;
    double top5;
    int slot5;
    double want4, want5;
  } cases[] = {{"same row", 900, 25, 1800, 2360},
               {"different rows", 1350, 25, 2000, 2100},
               {"the other position empty", 900, 0, 2000, 2100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step(1, "SAVE");
    ShooterAt(1, 2);
    Game().OnIce(5, 1) = c.slot5;
    f->oLab[1].Move(500, 0.05 * 14 * 4500, 400, 300);
    f->oLab[3].Move(500, 0.05 * 16 * 4500, 400, 300);
    f->oLab[4].Move(2000, 900, 400, 300);
    f->oLab[5].Move(2100, c.top5, 400, 300);
    ScriptGameDice(std::vector<float>(80, 0.0f));
    ShowPlayStep(3);
    EXPECT_EQ(f->oLab[4].Left(), c.want4);
    EXPECT_EQ(f->oLab[5].Left(), c.want5);
  }
}

// Name labels roll the screening attacker's row once, and once more after a
// rebound; the tail then puts him before the goalie with three draws.
TEST_F(RinkVideoTest, WithNameLabelsTheScreeningAttackerIsRolledForOnceOrTwiceAfterARebound) {
  View().NameLabelMode = 1;  // no grid snap, whose search draws by the cells taken
  for (int rebound = 0; rebound <= 1; ++rebound) {
    std::size_t used[2] = {};
    for (int screen = 0; screen <= 1; ++screen) {
      Step(1, "SAVE");
      ShooterAt(1, 2);
      Game().StepRebound[3] = rebound;
      Game().StepScreen[3] = screen == 1 ? 3 : 0;
      ScriptGameDice(std::vector<float>(80, 0.0f));
      ShowPlayStep(3);
      used[screen] = league::Dice().scriptPos;
    }
    EXPECT_EQ(used[1] - used[0], rebound == 1 ? 5u : 4u) << rebound;
  }
}

// The screening attacker one to two marker heights out from the defended
// goalie's stored spot, whatever the shot; the deflection point is his new
// spot. Without one the point is the provisional marker's.
TEST_F(RinkVideoTest, TheScreeningAttackerStandsBeforeTheGoalieAndTakesTheDeflectionPoint) {
  const struct {
    int side, range, screen;
    double left;  // of the screening marker, every draw 0
  } cases[] = {{1, 1, 3, 7700}, {1, 3, 3, 7700}, {2, 2, 3, 900}, {1, 2, 0, 0}, {2, 2, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.range) + " " + std::to_string(c.screen));
    Step(c.side, "SAVE");
    ShooterAt(c.side, 2);
    Game().StepShotRange[3] = c.range;
    Game().StepScreen[3] = c.screen;
    f->oLab[0].Move(123, 456, 400, 300);
    ScriptGameDice(std::vector<float>(80, 0.0f));
    ShowPlayStep(3);
    if (c.screen == 0) {
      const ui::Label& provisional = f->oLab[c.side == 1 ? 6 : 0];
      EXPECT_EQ(View().DeflectPointX, provisional.Left());
      continue;
    }
    const ui::Label& screen = f->oLab[c.screen + (c.side == 1 ? 0 : 6)];
    EXPECT_EQ(screen.Left(), c.left);
    EXPECT_EQ(screen.Top(), 2100);
    EXPECT_EQ(View().DeflectPointX, c.left);
    EXPECT_EQ(View().DeflectPointY, 2100 - 50);
  }
}

// The upright shooter's spot (V = 9000.9 on a 9000 x 4500 picture, the net
// at X 4300) and the puck on his forward corner, 70 inside it.
TEST_F(RinkVideoTest, TheUprightShooterStandsInHisLaneWithThePuckOnHisForwardCorner) {
  league::Settings().ProgramSetup.VerticalRink = 1;
  const struct {
    const char* name;
    int side, position;
    const char* ice;
    int range, spot, badAngle;
    double markerLeft;
    double left, top, puckDx, puckDy;
  } cases[] = {
      // From the net: 4300 - 200, then 0.1 x 0.2 W = 180 by the left wing's side.
      {"penalty shot, visitors", 1, 1, "PENALTY-SHOT", 2, 0, 0, 1000, 4280, -2551, -70, 230},
      {"penalty shot, home", 2, 1, "PENALTY-SHOT", 2, 0, 0, 1000, 3920, 6751, 330, -70},
      // 0.25 IW - 400 - 200 + 180 for the home centre; depth 0.06 IH.
      {"behind the net, home, marker left", 2, 2, "OFFENSE-ZONE", 1, 1, 0, 1600, 1830, 270, -70, -70},
      {"behind the net, visitors, marker at the middle", 1, 2, "OFFENSE-ZONE", 1, 1, 0, 4500, 6370, 3930, 330, 230},
      {"behind the net, visitors, marker left: held in the lane", 1, 2, "OFFENSE-ZONE", 1, 1, 0, 4499, 1800, 3930,
       330, 230},
      // Long range home left wing: Left + 100 - 200 - 180; depth 0.53 V.
      {"left lane: one past", 2, 1, "OFFENSE-ZONE", 3, 0, 0, 2079, 1800, 4770, 330, -70},
      {"left lane: at it", 2, 1, "OFFENSE-ZONE", 3, 0, 0, 2080, 1800, 4770, 330, -70},
      {"left lane: inside", 2, 1, "OFFENSE-ZONE", 3, 0, 0, 2081, 1801, 4770, 330, -70},
      // Home right wing: Left + 100 - 200 + 180.
      {"right lane: inside", 2, 3, "OFFENSE-ZONE", 3, 0, 0, 6719, 6799, 4770, 330, -70},
      {"right lane: one past", 2, 3, "OFFENSE-ZONE", 3, 0, 0, 6721, 6800, 4770, 330, -70},
      // Mid range depth 0.41 V; the boards at 0.01 W and 0.99 W - w.
      {"bad angle, home left wing: right board", 2, 1, "OFFENSE-ZONE", 2, 0, 1, 1000, 8510, 3690, 330, -70},
      {"bad angle, visitors' left wing: left board", 1, 1, "OFFENSE-ZONE", 2, 0, 1, 1000, 90, 510, -70, 230},
      {"bad angle, visitors' right defence: right board", 1, 5, "OFFENSE-ZONE", 2, 0, 1, 1000, 8510, 510, -70, 230},
      {"bad angle, home right defence: left board", 2, 5, "OFFENSE-ZONE", 2, 0, 1, 1000, 90, 3690, 330, -70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step(c.side, "SAVE", c.ice);
    ShooterAt(c.side, c.position);
    engine::GameState& g = Game();
    g.StepPlayCall[3] = std::string(c.ice) == "PENALTY-SHOT" ? "PENALTY-SHOT" : "SHOOT";
    g.StepShotRange[3] = c.range;
    g.StepShooterSpot[3] = c.spot;
    g.StepBadAngle[3] = c.badAngle;
    const int m = std::string(c.ice) == "PENALTY-SHOT" ? 1 : (c.side - 1) * 6 + c.position;
    f->oLab[m].Move(c.markerLeft, 1000, 400, 300);
    ScriptGameDice(std::vector<float>(80, 0.0f));
    ShowPlayStep(3);
    // The puck shows the spot the stage gave; the marker's picture may then
    // push a marker at the left board clear of the picture.
    EXPECT_EQ(f->PuckShape.Left(), c.left + c.puckDx);
    EXPECT_EQ(f->PuckShape.Top(), c.top + c.puckDy);
    if (c.left >= 1000) EXPECT_EQ(f->oLab[m].Left(), c.left);
    EXPECT_EQ(f->oLab[m].Top(), c.top);
    EXPECT_TRUE(f->oLab[m].Visible());
  }
}

// An upright shot at an empty net: 0.75 V, 0.65 V for a goal or a first
// die of 1, V - 2 h for a miss or a second die of 1 (home side, no mirror).
TEST_F(RinkVideoTest, AnUprightEmptyNetShooterStandsByResultAndDice) {
  league::Settings().ProgramSetup.VerticalRink = 1;
  const struct {
    const char* result;
    int first, second;
    double top;
  } cases[] = {{"SAVE", 2, 2, 6751}, {"SAVE", 1, 2, 5851}, {"GOAL", 2, 2, 5851}, {"MISS", 2, 2, 8401},
               {"GOAL", 2, 1, 8401}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + std::to_string(c.first) + std::to_string(c.second));
    Step(2, c.result);
    Game().StepShotRange[3] = 99;
    const std::string result = c.result;
    // The centre's stick die, the defender's weight, r1, RandomInt(4), r2
    // when it applies, RandomInt(2), r3 when it applies; then the shifts.
    std::vector<float> draws = {Face(2, 2), 0.5f, 0.5f, 0.0f, Face(c.first, 4)};
    if (result == "GOAL" || c.first == 1) draws.push_back(0.0f);
    draws.push_back(Face(c.second, 2));
    if (result == "MISS" || c.second == 1) draws.push_back(0.0f);
    draws.insert(draws.end(), {0.0f, 0.5f, 0.5f});
    ScriptGameDice(draws, true);
    ShowPlayStep(3);
    EXPECT_GE(league::Dice().scriptPos, draws.size());
    EXPECT_EQ(f->oLab[8].Top(), c.top);
  }
}

}  // namespace
}  // namespace gamescreen
