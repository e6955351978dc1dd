/*
 * Drives EndGame, AnnounceSeriesStatus, PickPuckCarrier and PickRushPartners by filling the shared
 * game, league and playoff records, making the call, and reading the same records back. What the
 * presentation receives is caught by a screen port that counts calls and copies the shown play.
 * That port is a global pointer, so a test installs it just before the call and clears it
 * afterwards. Chance is held down by scripted rolls where one roll decides the outcome, and by a
 * run of seeds where a rule must hold whatever is drawn.
 */
#include "engine/flow/flow.h"

#include <fstream>

#include "flow_fixture.h"
#include "engine/screen_port.h"
#include "league/halted_game.h"
#include "league/playoff_file.h"

namespace engine {
namespace {

// Records instead of drawing. The counters only grow, so a test that ends several games needs a
// fresh object for each one, or the "exactly once" checks in End fail on the second.
struct CountingScreen : ScreenPort {
  int gameOver = 0, result = 0;
  // The last line of the play shown, and its sound.
  std::string lastLine;
  int lastSound = 0;
  // The announcer's text the presentation speaks with that play.
  std::string spoken;
  void ShowPlay() override {
    const GameState& g = Game();
    // PlayTextCount is the index of the newest line, not one past it: with a count of 2 the last
    // line is PlayText[2]. The text is copied during the call, so later changes to the game state
    // do not alter what the checks see.
    lastLine = g.PlayText[g.PlayTextCount];
    lastSound = g.StepSound[g.PlayTextCount];
    spoken = g.SpokenSummaryText;
  }
  void ShowGameOver() override { ++gameOver; }
  void ShowGameResult() override { ++result; }
};

class GameEndTest : public FlowTest {
 protected:
  // The whole end of a game in regulation or overtime: the final line, the
  // result display, and the game stopped. A person coaches the hosts, so the
  // play stays shown and the game-over message comes before the result.
  CountingScreen endScreen;

  // Expects the caller to have set the score and GameOver, and GameStopFlag to be other than "Y",
  // since EndGame does nothing on a game already stopped.
  void End() {
    league::Program().SideControl[2] = "H";
    SetScreenPort(&endScreen);
    EndGame();
    // Cleared before the checks, so the global pointer does not outlive the fixture that owns
    // endScreen.
    SetScreenPort(nullptr);
    EXPECT_EQ(Game().GameStopFlag, "Y");
    EXPECT_EQ(endScreen.gameOver, 1);
    EXPECT_EQ(endScreen.result, 1);
  }
};

TEST_F(GameEndTest, FinalLineAndScoreSentence) {
  GameState& g = Game();
  g.GameOver = "Y";
  g.Goals[1] = 2;
  g.Goals[2] = 3;
  End();
  EXPECT_EQ(endScreen.lastLine, "Game Over");
  // 99 goes with a home win; the 1-1 tie further down ends on 10.
  EXPECT_EQ(endScreen.lastSound, 99);
  EXPECT_EQ(g.WinnerSide, 2);
  EXPECT_EQ(g.LoserSide, 1);
  EXPECT_EQ(endScreen.spoken, " the final score ,  Hosts  3 ,  Visitors  2 , ");
}

// The period's end already wrote "Game Over" with its sound 10: no second
// line, no new sentence, but a home win still sounds 99 and the line has no side.
TEST_F(GameEndTest, ALineAlreadyWrittenTakesTheFinalSound) {
  struct Case {
    int visitors, home, sound;
  };
  for (const Case& c : {Case{2, 3, 99}, Case{3, 2, 10}}) {
    SCOPED_TRACE(::testing::Message() << c.visitors << "-" << c.home);
    GameState& g = Game();
    g.GameOver = "Y";
    // The previous pass left the flag at "Y", which would turn this pass's EndGame into a no-op.
    g.GameStopFlag = "N";
    g.Goals[1] = c.visitors;
    g.Goals[2] = c.home;
    g.PlayTextCount = 2;
    g.PlayText[1] = "the puck is loose";
    g.PlayText[2] = "Game Over";
    g.StepSound[2] = 10;
    // A side other than 0 is planted here so that the check for 0 after the end proves it was
    // cleared.
    g.PlayTextSide[2] = 2;
    g.SpokenSummaryText = "period end";
    endScreen = CountingScreen{};
    End();
    EXPECT_EQ(g.PlayTextCount, 2);
    EXPECT_EQ(endScreen.lastLine, "Game Over");
    EXPECT_EQ(endScreen.lastSound, c.sound);
    EXPECT_EQ(g.PlayTextSide[2], 0);
    EXPECT_EQ(endScreen.spoken, "period end");
  }
}

TEST_F(GameEndTest, TieNamesNoWinner) {
  GameState& g = Game();
  g.GameOver = "Y";
  g.Goals[1] = g.Goals[2] = 1;
  // Period 4 with an overtime length of 1 gives the overtime opening; the same tie with a length
  // of 0 outside the playoffs reads as a plain final score.
  g.Period = 4;
  league::Rules().OvertimeLength = 1;
  End();
  EXPECT_EQ(g.WinnerSide, 0);
  EXPECT_EQ(g.LoserSide, 0);
  EXPECT_EQ(endScreen.spoken, " at the end of overtime , the score ,  Visitors  1 ,  Hosts  1 , ");
  EXPECT_EQ(endScreen.lastSound, 10);
}

// The sentence's opening by how the game ended; a visitors' win names
// them first and as the winner.
TEST_F(GameEndTest, ScoreSentenceOpeningsAndTheWinnerFirst) {
  struct Case {
    const char* what;
    int visitors, home, period, overtime;
    bool playoff;
    int winner;
    const char* spoken;
  };
  const Case cases[] = {
      {"tie after regulation", 1, 1, 3, 1, false, 0, " at the end of regulation , the score ,  Visitors  1 ,  Hosts  1 , "},
      {"tie past regulation, no overtime", 1, 1, 4, 0, false, 0, " the final score ,  Visitors  1 ,  Hosts  1 , "},
      {"playoff tie past regulation", 1, 1, 4, 0, true, 0, " at the end of overtime , the score ,  Visitors  1 ,  Hosts  1 , "},
      {"visitors win", 3, 2, 3, 1, false, 1, " the final score ,  Visitors  3 ,  Hosts  2 , "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a reset state, because the lines, winner and stop flag of the case
    // before would otherwise carry over.
    ResetGameState();
    FlowTest::SetUp();
    GameState& g = Game();
    g.GameOver = "Y";
    g.Goals[1] = c.visitors;
    g.Goals[2] = c.home;
    g.Period = c.period;
    league::Rules().OvertimeLength = static_cast<league::Byte>(c.overtime);
    league::Program().PlayoffGame = c.playoff ? "Y" : "N";
    endScreen = CountingScreen{};
    league::Program().SideControl[2] = "H";
    SetScreenPort(&endScreen);
    EndGame();
    SetScreenPort(nullptr);
    EXPECT_EQ(g.WinnerSide, c.winner);
    // The sides are 1 and 2, so 3 minus the winner is the loser: 3 - 1 = 2. A tie has neither and
    // keeps 0.
    EXPECT_EQ(g.LoserSide, c.winner == 0 ? 0 : 3 - c.winner);
    EXPECT_EQ(endScreen.spoken, c.spoken);
  }
}

// Two separate guards: the first call has no GameOver set, the second has it set on a game already
// stopped. Neither may add a line.
TEST_F(GameEndTest, NothingBeforeTheEndAndNothingTwice) {
  GameState& g = Game();
  EndGame();
  EXPECT_EQ(g.PlayTextCount, 0);
  g.GameOver = "Y";
  g.GameStopFlag = "Y";
  EndGame();
  EXPECT_EQ(g.PlayTextCount, 0);
}

TEST_F(GameEndTest, ShootoutWinEndsWithoutAFinalLine) {
  GameState& g = Game();
  CountingScreen screen;
  SetScreenPort(&screen);
  league::Program().GameInProgress = "Y";
  g.GameOver = "Y";
  g.ShootoutRound = 3;
  // The goals are level at 2-2, so only the shootout goals, 1 against 2, can make side 2 the
  // winner.
  g.Goals[1] = g.Goals[2] = 2;
  g.ShootoutGoals[1] = 1;
  g.ShootoutGoals[2] = 2;
  g.StopRequest = 1;
  EndGame();
  // The repeated call must change nothing: both screen counters are still expected to be 1.
  EndGame();
  SetScreenPort(nullptr);
  EXPECT_EQ(g.PlayTextCount, 0);
  EXPECT_EQ(g.WinnerSide, 2);
  EXPECT_EQ(g.LoserSide, 1);
  EXPECT_EQ(g.GameStopFlag, "Y");
  EXPECT_EQ(g.StopRequest, 0);
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_EQ(screen.gameOver, 1);
  EXPECT_EQ(screen.result, 1);
}

TEST_F(GameEndTest, UnattendedGameReturnsQuietly) {
  GameState& g = Game();
  CountingScreen screen;
  SetScreenPort(&screen);
  auto& program = league::Program();
  program.GameInProgress = "Y";
  program.GameBoxFlag = "Y";
  program.AutoPlayActive = 1;
  g.NoDisplay = 1;
  g.GameOver = "Y";
  g.ShootoutRound = 2;
  EndGame();
  SetScreenPort(nullptr);
  // Neither count can be negative, so a sum of 0 means neither display was called.
  EXPECT_EQ(screen.gameOver + screen.result, 0);
  EXPECT_EQ(g.GameStopFlag, "Y");
  // The in-progress mark stays "Y" here, unlike after the shootout, although the game itself is
  // stopped.
  EXPECT_EQ(program.GameInProgress, "Y");
}

// A played league game's saves go at its end (resumed, it would be posted
// again); an exhibition's stay.
TEST_F(GameEndTest, OnlyAnExhibitionKeepsItsSavesAtTheEnd) {
  for (const char* type : {"E", "L"}) {
    SCOPED_TRACE(type);
    GameState& g = Game();
    g.GameOver = "Y";
    g.GameStopFlag = "N";
    g.Goals[1] = 1;
    g.Goals[2] = 2;
    endScreen = CountingScreen{};
    league::Program().GameType = type;
    // The two saves are registered by different routes, one in HaltFilesWritten and one as
    // ResumedFile, so both have to be followed when the files are removed.
    const std::string written = "Ex  VIS at HOS.HAL", resumed = "Ex  VIS 0 HOS 0 P2 2000.HAL";
    for (const auto& name : {written, resumed}) std::ofstream(leagueDir / name) << "box";
    league::ResetHaltLabels();
    league::HaltLabels().HaltFilesWritten[written] = written;
    league::HaltLabels().ResumedFile = resumed;
    End();
    // The conversion to std::string makes this compare text; two plain char pointers would compare
    // addresses.
    const bool kept = std::string(type) == "E";
    EXPECT_EQ(std::filesystem::exists(leagueDir / written), kept);
    EXPECT_EQ(std::filesystem::exists(leagueDir / resumed), kept);
  }
}

class SeriesStatusTest : public FlowTest {
 protected:
  // Series 3 pairs team 1 with team 2. WinsNeeded is indexed by round, and rounds 1 and 4 are both
  // filled so a test can switch to round 4 by changing PlayoffRound alone.
  void SetUp() override {
    FlowTest::SetUp();
    auto& b = league::Playoffs().Bracket;
    b.TeamA[3] = 1;
    b.TeamB[3] = 2;
    b.WinsNeeded[1] = 4;
    b.WinsNeeded[4] = 4;
    league::Program().PlayoffSeries = 3;
    league::Program().PlayoffRound = 1;
  }
  // Takes the wins before this game. The visitors have 2 goals throughout, so homeGoals of 1 is a
  // visitors' win and 4 a hosts' win: Line(3, 2, 4) lifts the hosts from 2 to 3 and ties the
  // series at 3.
  std::string Line(int winsA, int winsB, int homeGoals, float roll = 0.0f) {
    auto& b = league::Playoffs().Bracket;
    b.TeamAWins[3] = static_cast<league::Byte>(winsA);
    b.TeamBWins[3] = static_cast<league::Byte>(winsB);
    Game().Goals[1] = 2;
    Game().Goals[2] = homeGoals;
    Game().PlayTextCount = 0;
    league::ScriptedRandom dice({roll}, true);
    AnnounceSeriesStatus();
    return Game().PlayText[Game().PlayTextCount];
  }
};

TEST_F(SeriesStatusTest, SentenceByTheWinsAfterThisGame) {
  EXPECT_EQ(Line(0, 0, 1), "Visitors leads the series 1-0");
  EXPECT_EQ(Line(3, 2, 4), "the series is tied at 3!");
  EXPECT_EQ(Line(1, 1, 4), "Hosts leads the series 2-1");
  // 2 wins plus this one make 3 of the 4 needed.
  EXPECT_EQ(Line(2, 1, 1), "Visitors is one win away!");
  // The series is decided at 3 + 1 = 4 wins, and the roll only picks the wording. The cases here
  // and in the one-game round put the change between 4 and 5 of 10.
  EXPECT_EQ(Line(3, 1, 1, Face(3, 10)), "Visitors wins the series!");
  EXPECT_EQ(Line(3, 1, 1, Face(8, 10)), "Visitors moves on!");
  league::Program().PlayoffRound = 4;
  EXPECT_EQ(Line(2, 2, 1), "Visitors is one win away from the Cup!");
  EXPECT_EQ(Line(3, 3, 1, Face(4, 10)), "Visitors wins the Championship!");
  EXPECT_EQ(Line(3, 3, 1, Face(5, 10)), "Visitors wins the Cup!");
}

// A one-game round: the first win takes the series at once, never the
// "one win away" sentence.
TEST_F(SeriesStatusTest, AOneGameRoundIsWonByTheFirstWin) {
  league::Playoffs().Bracket.WinsNeeded[1] = 1;
  EXPECT_EQ(Line(0, 0, 1, Face(4, 10)), "Visitors wins the series!");
  EXPECT_EQ(Line(0, 0, 4, Face(5, 10)), "Hosts moves on!");
  EXPECT_EQ(league::Program().MessageText, "Hosts moves on!");
  EXPECT_EQ(Game().PlayTextCount, 1);
}

class PickerTest : public FlowTest {};

// Positions 1 to 3 hold forwards and 4 and 5 defencemen. Slot k stands at position k, which is why
// the shooter's slot must equal PlayStep.
TEST_F(PickerTest, TakeawayGoesToADefenceman) {
  GameState& g = Game();
  for (int k = 1; k <= 5; ++k) {
    AddPlayer(1, k, k <= 3 ? k : 4);
    g.OnIce(k, 1) = k;
  }
  g.CarrierSide = 1;
  g.TurnoverKind = "TAKEAWAY";
  g.TakeawayPosition = 2;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    league::SeedRandom(seed);
    PickPuckCarrier();
    EXPECT_TRUE(g.PlayStep == 4 || g.PlayStep == 5);
    EXPECT_EQ(g.ShooterSlot, g.PlayStep);
  }
}

TEST_F(PickerTest, NoEligibleSkaterEndsWithTheFirstOccupiedPosition) {
  GameState& g = Game();
  for (int k = 1; k <= 5; ++k) {
    AddPlayer(1, k, 1);
    g.OnIce(k, 1) = k;
    // Flagging all five skaters leaves nobody eligible, which forces the fallback to position 1.
    g.PlayerGameFlagB(1, k) = 1;
  }
  g.CarrierSide = 1;
  league::SeedRandom(3);
  PickPuckCarrier();
  EXPECT_EQ(g.ShooterSlot, 1);
  EXPECT_EQ(g.PlayStep, 1);
}

// The team-mate the rush commentary named joins as first partner on a roll
// of 1 of 1 to 2, unless he is the shooter, or has left the ice since.
TEST_F(PickerTest, NamedRushMateJoinsOnAOne) {
  GameState& g = Game();
  for (int k = 1; k <= 5; ++k) {
    AddPlayer(1, k, k <= 3 ? k : 4);
    g.OnIce(k, 1) = k;
    teams::Weights().PlayerWeights(k, 1, 1) = 3;
  }
  AddPlayer(1, 7, 1);
  struct Case {
    int mate, roll;
    // Slot 3 is a valid mate, slot 2 is the shooter, and slot 7 is on the roster but not on the
    // ice.
    bool joins;
  } cases[] = {{3, 1, true}, {3, 2, false}, {2, 1, false}, {7, 1, false}};
  for (const Case& c : cases) {
    g.ShooterSlot = 2;
    g.OddManRush = "3-2";
    g.RushMateSlot = c.mate;
    g.SlotFlagA.Fill(0);
    bool joined = true;
    // The roll of the named mate first; the seeds vary the rest of the pick.
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      league::SeedRandom(seed);
      league::ScriptedRandom dice({Face(c.roll, 2)}, true);
      PickRushPartners();
      // Stays true only if the mate is first partner under all ten seeds. An ordinary draw may
      // still pick slot 3 now and then, so the false cases require just one seed without him.
      joined = joined && g.Assist1Slot == c.mate;
      EXPECT_NE(g.Assist1Slot, 7) << c.mate << " " << c.roll;
      EXPECT_NE(g.Assist1Slot, g.ShooterSlot);
    }
    EXPECT_EQ(joined, c.joins) << c.mate << " " << c.roll;
  }
}

TEST_F(PickerTest, RushPartners) {
  GameState& g = Game();
  for (int k = 1; k <= 5; ++k) {
    AddPlayer(1, k, k <= 3 ? k : 4);
    g.OnIce(k, 1) = k;
    teams::Weights().PlayerWeights(k, 1, 1) = 3;
  }
  g.ShooterSlot = 2;
  g.OddManRush = "1-0";
  // Leftovers from an earlier rush: a "1-0" has no partners, so slots and name must be emptied
  // rather than left alone.
  g.Assist1Slot = g.Assist2Slot = 7;
  g.Assist1Name = "Left Over";
  PickRushPartners();
  EXPECT_EQ(g.Assist1Slot + g.Assist2Slot, 0);
  EXPECT_EQ(g.Assist1Name, "");
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    league::SeedRandom(seed);
    // Odd seeds play a "2-1", which has room for one partner, and even seeds a "3-2", which has
    // room for two.
    g.OddManRush = seed % 2 ? "2-1" : "3-2";
    g.SlotFlagA.Fill(0);
    PickRushPartners();
    EXPECT_NE(g.Assist1Slot, g.ShooterSlot);
    EXPECT_NE(g.Assist2Slot, g.ShooterSlot);
    // 0 means no second partner, and both slots may be 0 together, so they are compared only when
    // the second is filled.
    if (g.Assist2Slot != 0) {
      EXPECT_NE(g.Assist2Slot, g.Assist1Slot);
    }
    if (g.OddManRush == "2-1") {
      EXPECT_EQ(g.Assist2Slot, 0);
    }
  }
  // Only the carrier is on the ice: both partners stay empty.
  for (int k = 1; k <= 5; ++k) g.OnIce(k, 1) = k == 2 ? 2 : 0;
  g.OddManRush = "3-2";
  league::SeedRandom(9);
  PickRushPartners();
  EXPECT_EQ(g.Assist1Slot, 0);
  EXPECT_EQ(g.Assist2Slot, 0);
}

}  // namespace
}  // namespace engine
