#include <gtest/gtest.h>

#include <string>

#include "engine/internet_calls.h"
#include "engine/playbox/play_box_links.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "play_box_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

class PlayBoxPanelTest : public PlayBoxTest {
 protected:
  void SetUp() override {
    PlayBoxTest::SetUp();
    league::Settings().ProgramSetup.InstantPlay = 1;
    league::Program().SideControl[1] = "H";
    league::Program().SideControl[2] = "H";
    Game().PuckSide = 2;
    Game().OtherSide = 1;
    Game().ActorName = "Ivey";
  }
  const PlayBoxPanel& Build(const std::string& state) {
    Game().IceState = state;
    playbox::BuildPlayBox();
    return Game().Panel;
  }
};

TEST_F(PlayBoxPanelTest, HeadlinesBySituation) {
  struct Case {
    const char* state;
    const char* rush;
    const char* caption;
  };
  for (Case c : {Case{"DEFENSE-ZONE", "", "Brixton has the puck in their own zone."},
                 Case{"NEUTRAL-ZONE", "", "Brixton has the puck in the neutral zone."},
                 Case{"RUSH", "3-2", "Brixton with a 3-2 rush."}, Case{"RUSH", "3-1", "Brixton with a 3-1 rush."},
                 Case{"RUSH", "2-1", "Brixton with a 2-1 rush."}, Case{"RUSH", "1-0", "Brixton with a 1-0 rush."},
                 Case{"RUSH", "4-2", "Brixton"}, Case{"RUSH", "2-0", "Brixton"},
                 Case{"FACEOFF-CENTER-1", "", "Faceoff - Brixton make line changes."}}) {
    SCOPED_TRACE(c.state);
    Game().OddManRush = c.rush;
    const PlayBoxPanel& p = Build(c.state);
    EXPECT_EQ(p.PlayCallCaption, c.caption);
    EXPECT_EQ(p.PlayCallColourSide, 2);
  }
  EXPECT_EQ(Build("RUSH").PotentialVisible, 0);
  EXPECT_EQ(Game().LineChangesLocked, 1);
  EXPECT_EQ(Game().Panel.LineChangeFrameCaption, "Line Changes Locked");
  EXPECT_EQ(Game().Panel.RushPicture, 1);

  // After a line change the prompt replaces the headline.
  Game().LineChangeState = "LINE-CHANGE-MADE";
  const PlayBoxPanel& p = Build("NEUTRAL-ZONE");
  EXPECT_EQ(p.PlayCallCaption, "Brixton make line changes and click continue.");
  EXPECT_EQ(p.PotentialVisible, 1);
  EXPECT_EQ(p.OptionVisible[1], 0);
  EXPECT_EQ(p.OptionVisible[2], 1);
}

TEST_F(PlayBoxPanelTest, ShooterBoxDefenderLineAndChanceBand) {
  GameState& g = Game();
  g.DefenderSlot = 5;
  teams::Slots().GamePlayers(1, 5).DefenseRating = 120;
  g.PlayStep = 2;
  g.AttackerSpot[2] = 3;
  g.GoalChance = 155;
  {
    // Pass die 1 (disabled), band dice 3 and 3: 15.5.
    league::ScriptedRandom dice{0.0f, 0.5f, 0.5f};
    Build("OFFENSE-SHOOTER");
    EXPECT_EQ(dice.Used(), 3u);
  }
  const PlayBoxPanel& p = g.Panel;
  EXPECT_EQ(p.PotentialCaption, "Defended by Dunn 10+");
  EXPECT_EQ(p.PlayCallCaption, "Ivey has the puck INSIDE (10-20%)");
  EXPECT_EQ(p.ShooterPicture, 1);
  EXPECT_EQ(p.ShooterPassEnabled, 0);
  EXPECT_EQ(g.LineChangesLocked, 1);

  teams::Slots().GamePlayers(1, 5).DefenseRating = 0;
  g.AttackerSpot[2] = 1;  // behind the net: the pass is always on offer
  league::ScriptedRandom dice{0.0f, 0.5f, 0.5f};
  Build("OFFENSE-SHOOTER");
  EXPECT_EQ(p.PotentialCaption, "Defended by Dunn 0.0");
  EXPECT_EQ(p.PlayCallCaption, "Ivey has the puck MID-RANGE (10-20%)");
  EXPECT_EQ(p.ShooterPassEnabled, 1);

  // The rating a tenth with one decimal up to 100; "10+" from 101.
  struct Row {
    int rating;
    const char* text;
  };
  for (const Row row : {Row{85, "8.5"}, Row{100, "10.0"}, Row{101, "10+"}}) {
    teams::Slots().GamePlayers(1, 5).DefenseRating = static_cast<league::Byte>(row.rating);
    league::ScriptedRandom rowDice{0.0f, 0.5f, 0.5f};
    Build("OFFENSE-SHOOTER");
    EXPECT_EQ(p.PotentialCaption, std::string("Defended by Dunn ") + row.text) << row.rating;
  }
}

TEST_F(PlayBoxPanelTest, PenaltyShotAndShootoutBoxes) {
  GameState& g = Game();
  g.ShooterSlot = 3;
  teams::Slots().GamePlayers(2, 3).PenaltyShotRating = 75;
  const PlayBoxPanel& p = Build("PENALTY-SHOT");
  EXPECT_EQ(p.PlayCallCaption, "Test Jude Shooting");
  EXPECT_EQ(p.PenaltyShotPlayerCaption, "Test Jude");
  EXPECT_EQ(p.PlayerShootRatingCaption, "Breakaway 75");
  EXPECT_EQ(p.PenaltyShotPicture, 1);
  EXPECT_EQ(p.ShootOutPicture + p.BalancedPicture + p.RushPicture, 0);

  Links().PickPenaltyShooter = [] { Game().ShooterSlot = 4; };
  Game().LineChangeState = "LINE-CHANGE-MADE";
  Build("SHOOTOUT");
  EXPECT_EQ(p.PlayCallCaption, "Brixton now shooting.");
  EXPECT_EQ(g.LineChangeState, "");
  EXPECT_EQ(p.ShootOutPicture, 1);
  EXPECT_EQ(p.PenaltyShotPicture, 0);
  EXPECT_EQ(g.ShootoutListText, "0 Test Kemp");
  EXPECT_EQ(g.ShootoutCandidateCount, 5);
}

TEST_F(PlayBoxPanelTest, ManpowerPicturesAndEmptyNets) {
  GameState& g = Game();
  g.SkatersOnIce[1] = 4;
  const PlayBoxPanel& p = Build("NEUTRAL-ZONE");
  EXPECT_EQ(p.PowerPlayPicture, 1);
  EXPECT_EQ(p.PowerPlayCaption[1], "1-Power Play");
  EXPECT_EQ(p.PowerPlaySecondVisible, 1);
  EXPECT_EQ(p.BalancedPicture + p.ShortHandPicture, 0);
  EXPECT_EQ(p.EmptyNetAdvanceEnabled, 0);

  g.SkatersOnIce[1] = 5;
  g.SkatersOnIce[2] = 4;
  Build("NEUTRAL-ZONE");
  EXPECT_EQ(p.ShortHandPicture, 1);
  EXPECT_EQ(p.PowerPlayPicture + p.BalancedPicture, 0);

  // The defenders' net is empty in the own zone: only the empty-net picture.
  g.SkatersOnIce[2] = 5;
  g.PlaySideTable[1] = 1;
  Build("DEFENSE-ZONE");
  EXPECT_EQ(p.EmptyNetPicture, 1);
  EXPECT_EQ(p.BalancedPicture + p.PowerPlayPicture + p.ShortHandPicture + p.OffensePicture, 0);
  EXPECT_EQ(p.OptionVisible[1], 0);  // no option box was built
  EXPECT_EQ(p.EmptyNetAdvanceEnabled, 1);

  // Both goalies pulled at a faceoff: the power-play picture with one Continue.
  g.PlaySideTable[2] = 1;
  Build("FACEOFF-DEFENSE-1-2");
  EXPECT_EQ(p.PowerPlayPicture, 1);
  EXPECT_EQ(p.PowerPlayCaption[1], "Continue");
  EXPECT_EQ(p.PowerPlaySecondVisible, 0);
  EXPECT_EQ(p.ShortHandPicture + p.BalancedPicture, 0);
  EXPECT_EQ(p.EmptyNetAdvanceEnabled, 0);  // side 1's zone, side 2 in possession

  // A computer-coached side never sees the decision picture.
  league::Program().SideControl[2] = "C";
  g.PlaySideTable[2] = 0;
  Build("DEFENSE-ZONE");
  EXPECT_EQ(p.EmptyNetPicture, 0);
}

// The captions kept from play to play: a team label trimmed and counted
// anew, the power-play labels turned to the empty nets and back.
TEST_F(PlayBoxPanelTest, StandingCaptionsFollowTheScoreAndTheEmptyNets) {
  GameState& g = Game();
  const PlayBoxPanel& p = g.Panel;
  g.PendingAction = "NONE";
  league::Teams().LeagueTeams(1).City = "  New Avalon";
  g.Goals[1] = 12;
  playbox::RefreshBeforeDecision();
  EXPECT_EQ(p.TeamLabelCaption[1], " New Avalon 12 ");
  EXPECT_EQ(p.TeamLabelCaption[2], " Brixton 0 ");
  EXPECT_EQ(p.PowerPlayLabel, "Power Play");

  g.PlaySideTable[1] = g.FaceoffTable[1] = 1;
  playbox::RefreshBeforeDecision();
  EXPECT_EQ(p.PowerPlayLabel, "* Own Empty Net *");
  EXPECT_EQ(p.ShorthandedLabel, "* Opponent Empty Net *");
  EXPECT_EQ(p.PowerPlayCaption[1], "Continue");
  EXPECT_EQ(p.PowerPlaySecondVisible, 0);

  g.FaceoffTable[1] = 0;
  g.Goals[1] = 9;
  playbox::RefreshBeforeDecision();
  EXPECT_EQ(p.TeamLabelCaption[1], " New Avalon 9 ");
  EXPECT_EQ(p.PowerPlayLabel, "Power Play");
  EXPECT_EQ(p.ShorthandedLabel, "Shorthanded");
  EXPECT_EQ(p.PowerPlayCaption[1], "1-Power Play");
  EXPECT_EQ(p.PowerPlaySecondVisible, 1);

  // Another city at the same score (the next game's team), and a label
  // someone else rewrote: both are set again.
  league::Teams().LeagueTeams(1).City = "Port Ellis";
  g.Panel.TeamLabelCaption[2] = "stale";
  playbox::RefreshBeforeDecision();
  EXPECT_EQ(p.TeamLabelCaption[1], " Port Ellis 9 ");
  EXPECT_EQ(p.TeamLabelCaption[2], " Brixton 0 ");
}

// A team label rewritten by one of its bytes, its length kept: first,
// middle or last, short or long, each change shows.
TEST_F(PlayBoxPanelTest, TeamLabelFollowsEveryChangeOfOneByte) {
  GameState& g = Game();
  const PlayBoxPanel& p = g.Panel;
  g.PendingAction = "NONE";
  struct Step {
    const char* city;
    int goals;
    const char* label;
  };
  const Step steps[] = {
      {"Ab", 1, " Ab 1 "},  {"Ab", 2, " Ab 2 "},  {"Cb", 2, " Cb 2 "},  // 6 bytes
      {"Brixton", 3, " Brixton 3 "},  {"Brixton", 4, " Brixton 4 "},  {"Crixton", 4, " Crixton 4 "},
      {"Crixson", 4, " Crixson 4 "},  // 11 bytes
      {"New Avalon Bay", 10, " New Avalon Bay 10 "},  {"New Avalon Bay", 11, " New Avalon Bay 11 "},
      {"New Avalon Bax", 11, " New Avalon Bax 11 "},  // 19 bytes
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    league::Teams().LeagueTeams(1).City = step.city;
    g.Goals[1] = step.goals;
    playbox::RefreshBeforeDecision();
    EXPECT_EQ(p.TeamLabelCaption[1], step.label);
  }
}

// The option box: four options at a faceoff and in the defensive zone, the
// last three in the neutral zone; the prompt; the continue command off.
TEST_F(PlayBoxPanelTest, OptionBoxBySituation) {
  struct Case {
    const char* state;
    int first, potential;
  };
  for (Case c : {Case{"FACEOFF-CENTER-1", 1, 0}, Case{"DEFENSE-ZONE", 1, 1}, Case{"NEUTRAL-ZONE", 0, 1}}) {
    SCOPED_TRACE(c.state);
    Game().Panel.OptionVisible = {};
    Game().Panel.ContinueEnabled = Game().Panel.ContinueGreen = 1;
    const PlayBoxPanel& p = Build(c.state);
    EXPECT_EQ(p.SelectHowToProceed, "Select how to proceed:");
    EXPECT_EQ(p.OptionVisible[1], c.first);
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(p.OptionVisible[k], 1) << k;
    EXPECT_EQ(p.PotentialVisible, c.potential);
    EXPECT_EQ(p.ContinueEnabled, 0);
    EXPECT_EQ(p.ContinueGreen, 0);
  }
}

TEST_F(PlayBoxPanelTest, ContinueBoxOffersTheOtherSideItsChange) {
  GameState& g = Game();
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.HeldPuckSide = 2;
  g.Panel.LineChangeFrameEnabled = 0;
  g.Panel.LineChangeFrameVisible = 0;  // as a watched computer game keeps it
  const PlayBoxPanel& p = Build("CONTINUE-BOX");
  EXPECT_EQ(p.LineChangeFrameEnabled, 1);
  EXPECT_EQ(p.LineChangeFrameVisible, 0);
  EXPECT_EQ(p.LineChangeLabelVisible, 1);
  EXPECT_EQ(p.PotentialVisible, 1);
  for (int picture : {p.RushPicture, p.ShooterPicture, p.OffensePicture, p.BalancedPicture, p.PowerPlayPicture,
                      p.ShortHandPicture, p.ShootOutPicture, p.PenaltyShotPicture})
    EXPECT_EQ(picture, 0);
  EXPECT_EQ(league::Program().MessageText, "Avalon make line changes.");
  EXPECT_EQ(p.PlayCallCaption, "Avalon make line changes.");
  EXPECT_EQ(p.LineChangeLabelCaption, "BRX Line Changes");
  EXPECT_EQ(p.ContinueEnabled, 1);
  EXPECT_EQ(p.ContinueGreen, 1);
  EXPECT_EQ(p.PotentialColourSide, 1);
  EXPECT_EQ(Calls().lineChanges, 1);
  EXPECT_EQ(g.LineChangesLocked, 0);

  g.LineChangeState = "LINE-CHANGE-MADE";
  Build("CONTINUE-BOX");
  EXPECT_EQ(p.LineChangeLabelCaption, "Line Changes");
}

// The continue box speaks to the side that does not own the parked play:
// the potential line and the current team are that side's, the headline the
// side with the puck's.
TEST_F(PlayBoxPanelTest, ContinueBoxColoursTheOtherSideAndTheHeadlineThePuckSide) {
  GameState& g = Game();
  struct Case {
    int puck, held, addressed;
  } cases[] = {{1, 1, 2}, {2, 1, 2}, {1, 2, 1}, {2, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.puck) + " " + std::to_string(c.held));
    g.PuckSide = c.puck;
    g.OtherSide = 3 - c.puck;
    g.HeldPuckSide = c.held;
    const PlayBoxPanel& p = Build("CONTINUE-BOX");
    EXPECT_EQ(p.PotentialColourSide, c.addressed);
    EXPECT_EQ(league::Program().CurrentTeam, league::Program().GameTeam[static_cast<std::size_t>(c.addressed)]);
    EXPECT_EQ(p.PlayCallColourSide, c.puck);
  }
}

// The offensive-zone commands by the rules' byte: 1 offers the calls, 0 only
// Continue, any other value leaves them as the last box had them.
TEST_F(PlayBoxPanelTest, OffensiveZoneCommandsFollowTheRulesByte) {
  GameState& g = Game();
  g.PlayStep = 1;
  g.AttackerSpot[1] = 2;
  struct Case {
    int allow, calls, onlyContinue;
  } cases[] = {{1, 1, 0}, {2, 1, 0}, {0, 0, 1}, {2, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allow);
    league::Rules().AllowOffensiveZonePlayCalls = static_cast<league::Byte>(c.allow);
    league::ScriptedRandom dice{0.9f, 0.9f, 0.0f};
    const PlayBoxPanel& p = Build("OFFENSE-ZONE");
    EXPECT_EQ(p.PlayCallListVisible, c.calls);
    EXPECT_EQ(p.OffenseCallsVisible, c.calls);
    EXPECT_EQ(p.ContinueOffenseZoneVisible, c.onlyContinue);
  }
}

TEST_F(PlayBoxPanelTest, OffensiveZoneWithoutPlayCallsOffersOnlyContinue) {
  GameState& g = Game();
  league::Rules().AllowOffensiveZonePlayCalls = 0;
  g.PlayStep = 1;
  g.AttackerSpot[1] = 2;  // screen: no shot, no estimate
  league::ScriptedRandom dice{0.9f, 0.9f, 0.0f};
  const PlayBoxPanel& p = Build("OFFENSE-ZONE");
  EXPECT_EQ(p.ContinueOffenseZoneVisible, 1);
  EXPECT_EQ(p.PlayCallListVisible + p.OffenseCallsVisible, 0);
  EXPECT_EQ(p.PlayCallCaption, "Ivey has the puck in the offensive zone");
  EXPECT_EQ(p.ShootEnabled, 0);
  EXPECT_EQ(p.RetreatEnabled, 0);  // no retreat from the screen, even on a die of 1
  EXPECT_EQ(p.OffenseShootCaption, "7-Shoot");
}

// The shot-on-goal weights the stand-in chart of a shot gives.
int chartOnGoal = 0;
void ChartWithOnGoal() {
  ++Calls().runPlays;
  Game().ChartGoal = 0;
  Game().ChartSave = chartOnGoal;
}

// The offensive-zone box at its bounds: pass (die of 2, then die of 10 on a
// power play), shoot by location and behind-the-net chance, the estimate,
// retreat (die of 100 against 0/0/50/70/90). The puck carrier is home's
// position 2 ("Ivey"); a die of n shows Int(r * n) + 1.
TEST_F(PlayBoxPanelTest, OffensiveZoneBoxAtItsBounds) {
  GameState& g = Game();
  Links().RunPlay = &ChartWithOnGoal;
  g.PlayStep = 2;
  struct Case {
    const char* what;
    int spot, skaters2, skaters1, behindNet, pulled, onGoal;
    float passDie, powerPlayDie, retreatDie;
    int pass, shoot, retreat;
    const char* caption;
  };
  const Case cases[] = {
      {"outside, 5-5, pass die 1", 5, 5, 5, 0, 0, 237, 0.0f, 0.5f, 0.895f, 0, 1, 1, "7-Shoot 24%"},
      {"outside, 5-5, pass die 2; retreat 91", 5, 5, 5, 0, 0, 237, 0.5f, 0.5f, 0.905f, 1, 1, 0, "7-Shoot 24%"},
      {"outside, 5-4, pass die 1, power-play die 9", 5, 5, 4, 0, 0, 5, 0.0f, 0.85f, 0.5f, 1, 1, 1, "7-Shoot 1%"},
      {"outside, 5-4, pass die 1, power-play die 10", 5, 5, 4, 0, 0, 4, 0.0f, 0.95f, 0.5f, 0, 1, 1, "7-Shoot 0%"},
      {"outside, 4-5, pass die 1, power-play die 1", 5, 4, 5, 0, 0, 237, 0.0f, 0.0f, 0.5f, 0, 1, 1, "7-Shoot 24%"},
      {"mid-range: retreat 70", 4, 5, 5, 0, 0, 1000, 0.5f, 0.5f, 0.695f, 1, 1, 1, "7-Shoot 100%"},
      {"mid-range: retreat 71", 4, 5, 5, 0, 0, 1000, 0.5f, 0.5f, 0.705f, 1, 1, 0, "7-Shoot 100%"},
      {"inside: retreat 50, pass die 1", 3, 5, 5, 0, 0, 0, 0.0f, 0.5f, 0.495f, 0, 1, 1, "7-Shoot"},
      {"inside: retreat 51, an estimate past 1000", 3, 5, 5, 0, 0, 1001, 0.5f, 0.5f, 0.505f, 1, 1, 0, "7-Shoot"},
      {"screen: pass die 1 keeps the pass", 2, 5, 5, 1, 0, 237, 0.0f, 0.5f, 0.0f, 1, 0, 0, "7-Shoot"},
      {"behind the net, no shot drawn", 1, 5, 5, 0, 0, 237, 0.0f, 0.5f, 0.0f, 1, 0, 0, "7-Shoot"},
      {"behind the net, shot drawn", 1, 5, 5, 1, 0, 237, 0.0f, 0.5f, 0.0f, 1, 1, 0, "7-Shoot 24%"},
      {"behind the net, shot drawn, a goalie pulled", 1, 5, 5, 1, 1, 237, 0.0f, 0.5f, 0.0f, 1, 0, 0, "7-Shoot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.AttackerSpot[2] = c.spot;
    g.SkatersOnIce[2] = c.skaters2;
    g.SkatersOnIce[1] = c.skaters1;
    g.BehindNetShotAllowed = c.behindNet;
    g.PlaySideTable.Fill(0);
    g.PlaySideTable[1] = c.pulled;
    g.Panel.OffenseShootCaption = "7-Shoot";
    g.Panel.ShooterPassEnabled = 0;
    chartOnGoal = c.onGoal;
    Calls().runPlays = 0;
    league::ScriptedRandom dice{c.passDie, c.powerPlayDie, c.retreatDie};
    const PlayBoxPanel& p = Build("OFFENSE-ZONE");
    EXPECT_EQ(dice.Used(), 3u);
    EXPECT_EQ(p.PassEnabled, c.pass);
    EXPECT_EQ(g.SavedPassEnabled, c.pass ? -1 : 0);
    EXPECT_EQ(p.ShootEnabled, c.shoot);
    EXPECT_EQ(g.SavedShootEnabled, c.shoot ? -1 : 0);
    EXPECT_EQ(Calls().runPlays, c.shoot);
    EXPECT_EQ(p.RetreatEnabled, c.retreat);
    EXPECT_EQ(g.SavedRetreatEnabled, c.retreat ? -1 : 0);
    EXPECT_EQ(p.OffenseShootCaption, c.caption);
    if (c.pulled == 1) EXPECT_EQ(g.BehindNetShotAllowed, 0);
    // The pass button of the picture is always on offer from behind the net.
    EXPECT_EQ(p.ShooterPassEnabled, c.spot == 1 ? 1 : 0);
  }
  // The tool tip of an estimate.
  g.AttackerSpot[2] = 5;
  chartOnGoal = 237;
  league::ScriptedRandom dice{0.5f, 0.5f, 0.5f};
  EXPECT_EQ(Build("OFFENSE-ZONE").OffenseShootTip, " Ivey SOG: 24% ");
}

// The empty-net advance call by the situation and the side with the puck.
TEST_F(PlayBoxPanelTest, EmptyNetAdvanceFollowsItsTable) {
  GameState& g = Game();
  struct Case {
    const char* state;
    int puckSide, advance;
  };
  for (const Case c : {Case{"FACEOFF-CENTER-1", 1, 0}, Case{"FACEOFF-CENTER-2", 2, 0},
                       Case{"FACEOFF-DEFENSE-1-1", 1, 1}, Case{"FACEOFF-DEFENSE-1-2", 1, 1},
                       Case{"FACEOFF-DEFENSE-1-2", 2, 0}, Case{"FACEOFF-DEFENSE-2-1", 2, 1},
                       Case{"FACEOFF-DEFENSE-2-2", 1, 0}, Case{"NEUTRAL-ZONE", 2, 0}, Case{"DEFENSE-ZONE", 2, 1},
                       Case{"RUSH", 2, 1}}) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.puckSide));
    g.PuckSide = c.puckSide;
    g.OtherSide = c.puckSide == 1 ? 2 : 1;
    g.PlaySideTable.Fill(0);
    g.Panel.EmptyNetAdvanceEnabled = 1 - c.advance;
    EXPECT_EQ(Build(c.state).EmptyNetAdvanceEnabled, c.advance);
  }
}

// The shooter box's three dice in their order: pass, the band's added die,
// its subtracted die; the sentence by location.
TEST_F(PlayBoxPanelTest, ShooterBoxDrawsPassThenPlusThenMinus) {
  GameState& g = Game();
  g.DefenderSlot = 5;
  g.PlayStep = 2;
  g.GoalChance = 200;
  struct Case {
    int spot;
    const char* caption;
  };
  for (const Case c : {Case{5, "Ivey has the puck OUTSIDE (20-30%)"}, Case{4, "Ivey has the puck MID-RANGE (20-30%)"},
                       Case{2, "Ivey has the puck MID-RANGE (20-30%)"}}) {
    SCOPED_TRACE(c.spot);
    g.AttackerSpot[2] = c.spot;
    // Pass die 2 (on offer), + 5, - 1: X = 20 + 5 - 1 = 24.
    league::ScriptedRandom dice{0.5f, 0.9f, 0.0f};
    const PlayBoxPanel& p = Build("OFFENSE-SHOOTER");
    EXPECT_EQ(dice.Used(), 3u);
    EXPECT_EQ(p.PlayCallCaption, c.caption);
    EXPECT_EQ(p.ShooterPassEnabled, 1);
  }
}


TEST_F(PlayBoxPanelTest, TimeoutAndLineChangeLockBySituation) {
  GameState& g = Game();
  // At a faceoff the Timeout command follows the time-outs left; elsewhere it stands.
  for (int left : {0, 1}) {
    g.StepValues[2] = static_cast<league::Byte>(left);
    EXPECT_EQ(Build("FACEOFF-CENTER-1").TimeoutEnabled, left) << left;
  }
  g.Panel.TimeoutEnabled = 0;
  EXPECT_EQ(Build("NEUTRAL-ZONE").TimeoutEnabled, 0);

  struct Case {
    const char* state;
    int locked;
    const char* caption;
  };
  for (Case c : {Case{"RUSH", 1, "Line Changes Locked"}, Case{"OFFENSE-SHOOTER", 1, "Line Changes Locked"},
                 Case{"SHOOTOUT", 1, "Line Changes Locked"}, Case{"OFFENSE-ZONE", 0, "Brixton Line Changes"},
                 Case{"DEFENSE-ZONE", 0, "Brixton Line Changes"}, Case{"CONTINUE-BOX", 0, "Brixton Line Changes"},
                 Case{"PENALTY-SHOT", 0, "Brixton Line Changes"},
                 Case{"FACEOFF-DEFENSE-2-1", 0, "Brixton Line Changes"}}) {
    SCOPED_TRACE(c.state);
    g.PuckSide = 2;
    g.OtherSide = 1;
    const PlayBoxPanel& p = Build(c.state);
    EXPECT_EQ(g.LineChangesLocked, c.locked);
    EXPECT_EQ(p.LineGridsEnabled, 1 - c.locked);
    EXPECT_EQ(p.LineChangeFrameCaption, c.caption);
  }
}

TEST_F(PlayBoxPanelTest, NoSideWithThePuckIsTheVisitorsAndTheOtherComputerKeepsItsPicture) {
  GameState& g = Game();
  g.PuckSide = 0;
  Build("DEFENSE-ZONE");
  EXPECT_EQ(g.PuckSide, 1);

  // The defending net is empty; in an internet game only the computer that
  // coaches the side with the puck offers the empty-net picture.
  g.PuckSide = 2;
  g.OtherSide = 1;
  g.PlaySideTable[1] = 1;
  struct Case {
    int localSlot;
    int picture;
  };
  for (Case c : {Case{0, 1}, Case{2, 1}, Case{1, 0}}) {
    ShownGame().LocalSlotB = c.localSlot;
    EXPECT_EQ(Build("DEFENSE-ZONE").EmptyNetPicture, c.picture) << c.localSlot;
  }
  ShownGame().LocalSlotB = 0;
}

// A penalty shot by a shooter rated 0, and the rush set-up call by the
// skater counts: only a short-handed rusher loses it.
TEST_F(PlayBoxPanelTest, PenaltyShotRatingZeroAndRushSetupBySkaters) {
  GameState& g = Game();
  g.ShooterSlot = 3;
  teams::Slots().GamePlayers(2, 3).PenaltyShotRating = 0;
  EXPECT_EQ(Build("PENALTY-SHOT").PlayerShootRatingCaption, "Breakaway 0");
  struct Case {
    int rushers, defenders, enabled;
  };
  for (const Case c : {Case{4, 5, 0}, Case{5, 4, 1}, Case{5, 5, 1}, Case{3, 4, 0}, Case{4, 4, 1}}) {
    SCOPED_TRACE(std::to_string(c.rushers) + "-" + std::to_string(c.defenders));
    g.SkatersOnIce[2] = c.rushers;
    g.SkatersOnIce[1] = c.defenders;
    g.Panel.RushSetupEnabled = 1 - c.enabled;
    const PlayBoxPanel& p = Build("RUSH");
    EXPECT_EQ(p.RushSetupEnabled, c.enabled);
    EXPECT_EQ(p.RushPicture, 1);
    EXPECT_EQ(p.PenaltyShotPicture + p.ShootOutPicture + p.ShooterPicture + p.OffensePicture, 0);
    EXPECT_EQ(p.PictureSide, 2);
  }
}

// The band at the ends of the chart: a chance of 0 stays "0-10%" even at
// +4, one of 1000 stays "40+%" even at -4.
TEST_F(PlayBoxPanelTest, ShooterBandAtTheEndsOfTheChart) {
  GameState& g = Game();
  g.PlayStep = 2;
  g.AttackerSpot[2] = 4;
  struct Case {
    int chance;
    float plus, minus;
    const char* caption;
  };
  for (const Case c : {Case{0, 0.9f, 0.0f, "Ivey has the puck MID-RANGE (0-10%)"},
                       Case{0, 0.0f, 0.9f, "Ivey has the puck MID-RANGE (0-10%)"},
                       Case{1000, 0.0f, 0.9f, "Ivey has the puck MID-RANGE (40+%)"},
                       Case{60, 0.9f, 0.0f, "Ivey has the puck MID-RANGE (0-10%)"},
                       Case{61, 0.9f, 0.0f, "Ivey has the puck MID-RANGE (10-20%)"}}) {
    SCOPED_TRACE(c.chance);
    g.GoalChance = c.chance;
    league::ScriptedRandom dice{0.5f, c.plus, c.minus};
    EXPECT_EQ(Build("OFFENSE-SHOOTER").PlayCallCaption, c.caption);
    EXPECT_EQ(league::Program().MessageText, "Ivey has the puck MID-RANGE");
  }
}

// The closing steps: the turn indicator in any internet game, the box sent
// only from the host.
TEST_F(PlayBoxPanelTest, FinishedBoxIsSentOnlyFromTheHost) {
  int sent = 0;
  InternetSenders senders;
  senders.SendPlayBox = [&] { ++sent; };
  SetInternetSenders(senders);
  struct Case {
    const char* what;
    const char* host;
    const char* client;
    int remote, turnShown, sent;
  };
  for (const Case c : {Case{"no internet play", "N", "N", 0, 0, 0}, Case{"client", "N", "Y", 1, 1, 0},
                       Case{"host", "Y", "N", 1, 1, 1}}) {
    SCOPED_TRACE(c.what);
    league::Program().InternetHost = c.host;
    league::Program().InternetClient = c.client;
    league::Program().RemoteSlot = c.remote;
    sent = 0;
    Game().Panel.TurnIndicatorVisible = 1 - c.turnShown;
    EXPECT_EQ(Build("DEFENSE-ZONE").TurnIndicatorVisible, c.turnShown);
    EXPECT_EQ(sent, c.sent);
  }
  league::Program().InternetHost = "N";
  league::Program().InternetClient = "N";
  league::Program().RemoteSlot = 0;
  SetInternetSenders({});
}

}  // namespace
}  // namespace engine::testing
