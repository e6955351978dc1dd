#include <gtest/gtest.h>

#include <vector>

#include "engine/lineups/lineups.h"
#include "league/dice.h"
#include "lineup_fixture.h"

namespace engine {
namespace {

using lineup_test::LineupTest;

class LineWorkTest : public LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    // A left wing in the last roster slot, to see a mark land there.
    Put(1, 50, 1, 5);
    Game().LineChoiceA.Fill(0);
  }
};

// A forward named on a defence pair of units 1..30 plays defence; a choice
// outside the roster slots marks nobody, nor does a unit past the 30th.
TEST_F(LineWorkTest, ForwardsNamedOnADefencePairAreMarked) {
  struct Case {
    int unit, place, choice, marked;  // marked: the forward's slot, 0 for none
  };
  const Case cases[] = {
      {1, 1, 3, 3}, {30, 2, 50, 50}, {15, 2, 7, 7}, {31, 1, 3, 0}, {1, 1, 13, 0},
      {1, 2, 0, 0}, {1, 1, 51, 0},   {1, 2, 52, 0}, {2, 1, -1, 0}, {2, 2, 1000, 0},
  };
  GameState& g = Game();
  for (const Case& c : cases) {
    g.LineChoiceA.Fill(0);
    g.LineChoiceA(c.place, 1, c.unit) = c.choice;
    ClearLineWork(1);
    for (int slot = 1; slot <= 51; ++slot)
      EXPECT_EQ(g.ForwardOnDefence(slot), slot == c.marked ? 1 : 0)
          << "unit " << c.unit << " place " << c.place << " choice " << c.choice << " slot " << slot;
  }
}

// A usage limit rests its player only in its own situation, while his group
// has fresh players enough.
TEST_F(LineWorkTest, UsageLimitsRestOnlyInTheirSituation) {
  // The late lead at 3:20 left, at 5:00 and at 5:01.
  enum Situation { kEven, kPowerPlay, kShorthanded, kLateLead, kLeadAtFiveMinutes, kLeadOverFiveMinutes };
  struct Case {
    Situation situation;
    league::Byte league::PlayerRecord::*limit;
    bool rested;
  };
  using R = league::PlayerRecord;
  const Case cases[] = {
      {kEven, &R::NeverUseOnPowerPlay, false},
      {kEven, &R::NeverUseOnPenaltyKill, false},
      {kEven, &R::NeverUseLateInGameWithLead, false},
      {kPowerPlay, &R::NeverUseOnPowerPlay, true},
      {kPowerPlay, &R::NeverUseOnPenaltyKill, false},
      {kShorthanded, &R::NeverUseOnPenaltyKill, true},
      {kShorthanded, &R::NeverUseOnPowerPlay, false},
      {kLateLead, &R::NeverUseLateInGameWithLead, true},
      {kLateLead, &R::NeverUseOnPowerPlay, false},
      {kLeadAtFiveMinutes, &R::NeverUseLateInGameWithLead, true},
      {kLeadOverFiveMinutes, &R::NeverUseLateInGameWithLead, false},
  };
  const int limited = 6, other = 7;
  league::Program().SideControl = {"H", "H", "H"};  // no computer rests by dice
  GameState& g = Game();
  for (const Case& c : cases) {
    P(1, limited).NeverUseOnPowerPlay = P(1, limited).NeverUseOnPenaltyKill = 0;
    P(1, limited).NeverUseLateInGameWithLead = 0;
    P(1, limited).*c.limit = 1;
    g.SkatersOnIce(1) = c.situation == kShorthanded ? 4 : 5;
    g.SkatersOnIce(2) = c.situation == kPowerPlay ? 4 : 5;
    g.Goals(1) = c.situation >= kLateLead ? 2 : 1;
    g.Goals(2) = 1;
    g.Period = 3;
    g.ClockSeconds = c.situation == kLeadAtFiveMinutes ? 300 : c.situation == kLeadOverFiveMinutes ? 301 : 200;
    ClearLineWork(1);
    EXPECT_EQ(g.SkaterRested(limited), c.rested ? 1 : 0) << "case " << (&c - cases);
    EXPECT_EQ(g.SkaterRested(other), 0) << "case " << (&c - cases);
  }
}

// A defenceman's usage limit counts only while three defencemen are fresh:
// energy 80 is fresh, 79 is not.
TEST_F(LineWorkTest, DefencemansLimitNeedsThreeFreshDefencemen) {
  league::Program().SideControl = {"H", "H", "H"};
  GameState& g = Game();
  g.SkatersOnIce(1) = 5;
  g.SkatersOnIce(2) = 4;
  P(1, 13).NeverUseOnPowerPlay = 1;
  for (const auto& [thirdEnergy, rested] : {std::pair{80, 1}, std::pair{79, 0}}) {
    // Defencemen 13 (limited), 14 and 15 fresh or 15 tired; the rest spent.
    for (int d = 13; d <= 19; ++d) g.Energy(1, d) = d <= 14 ? 100 : 60;
    g.Energy(1, 15) = thirdEnergy;
    ClearLineWork(1);
    EXPECT_EQ(g.SkaterRested(13), rested) << "third defenceman at " << thirdEnergy;
  }
}

// Each reason to sit keeps a player off the available list on its own; a
// mark that is no such reason (a scratch or box mark other than 1, a game
// misconduct or an injury below 1) leaves him on it. The player beside him
// stays available throughout.
TEST_F(LineWorkTest, EachReasonToSitMakesAPlayerUnavailable) {
  using Mark = void (*)(GameState&, league::PlayerRecord&);
  struct Case {
    const char* what;
    Mark mark;
    bool available;
  };
  const Case cases[] = {
      {"nothing", [](GameState&, league::PlayerRecord&) {}, true},
      {"penalty seconds", [](GameState& g, league::PlayerRecord&) { g.PenaltySeconds(1, 6) = 30; }, false},
      {"waits for a stoppage", [](GameState& g, league::PlayerRecord&) { g.StoppageWait(1, 6) = 99; }, false},
      {"misconduct", [](GameState& g, league::PlayerRecord&) { g.MisconductSeconds(1, 6) = 600; }, false},
      {"injured until a month", [](GameState&, league::PlayerRecord& p) { p.InjuryReturnMonth = 3; }, false},
      {"scratched", [](GameState&, league::PlayerRecord&) { teams::Slots().Scratched(1, 6) = 1; }, false},
      {"scratch mark 2", [](GameState&, league::PlayerRecord&) { teams::Slots().Scratched(1, 6) = 2; }, true},
      {"not to dress", [](GameState&, league::PlayerRecord&) { teams::Slots().AvailableToDress(1, 6) = 0; }, false},
      {"in the box", [](GameState& g, league::PlayerRecord&) { g.InPenaltyBox(1, 6) = 1; }, false},
      {"box mark 2", [](GameState& g, league::PlayerRecord&) { g.InPenaltyBox(1, 6) = 2; }, true},
      {"game misconduct", [](GameState& g, league::PlayerRecord&) { g.GameMisconduct(1, 6) = 1; }, false},
      {"game misconduct below 0", [](GameState& g, league::PlayerRecord&) { g.GameMisconduct(1, 6) = -1; }, true},
      {"injured in the game", [](GameState& g, league::PlayerRecord&) { g.InjuryState(1, 6) = 2; }, false},
      {"injury below 0", [](GameState& g, league::PlayerRecord&) { g.InjuryState(1, 6) = -1; }, true},
  };
  GameState& g = Game();
  for (const Case& c : cases) {
    const GameState before = g;
    const league::PlayerRecord record = P(1, 6);
    const auto scratched = teams::Slots().Scratched, dress = teams::Slots().AvailableToDress;
    c.mark(g, P(1, 6));
    ClearLineWork(1);
    EXPECT_EQ(g.SkaterAvailable(6), c.available ? 1 : 0) << c.what;
    EXPECT_EQ(g.SkaterAvailable(7), 1) << c.what;
    g = before;
    P(1, 6) = record;
    teams::Slots().Scratched = scratched;
    teams::Slots().AvailableToDress = dress;
  }
}

// A redraw after a line work that draws no rest dice leaves its tables and
// spends no die, as a second line work would; a rested table kept from an
// earlier line work with dice is not put back.
TEST_F(LineWorkTest, RedrawWithoutRestDiceKeepsTheLineWorksTables) {
  GameState& g = Game();
  g.Period = 3;
  g.ClockSeconds = 50;
  g.IceState = "NEUTRAL-ZONE";
  g.Goals(1) = 5;
  using Work = lineup_test::LineWorkTables;
  const auto work = [](unsigned seed, auto steps) { return lineup_test::LineWorkAfter(seed, steps); };
  // Late in a decided game the computer's line work draws rest dice.
  const Work withDice = work(31, [] { ClearLineWork(1); });
  // A human side draws none; one player has tired since.
  league::Program().SideControl = {"H", "H", "H"};
  g.Energy(1, 6) = 60;
  const Work redrawn = work(32, [] {
    ClearLineWork(1);
    RedrawRestedRegulars(1);
  });
  EXPECT_EQ(redrawn, work(32, [] {
              ClearLineWork(1);
              ClearLineWork(1);
            }));
  EXPECT_EQ(redrawn.next, work(32, [] {}).next);
  EXPECT_EQ(g.SkaterRested(6), 1);
  EXPECT_NE(redrawn.rested, withDice.rested);
}

}  // namespace
}  // namespace engine
