// The computer coach's calls: shoot or penetrate, the breakout and
// zone-entry call, the pass target in the offensive zone, and its turn at
// every decision point of a play.
#include <string>

#include "engine/lineups/lineup_support.h"
#include "engine/lineups/lineups.h"
#include "engine/engine.h"
#include "engine/state_screen.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/internet_game.h"
#include "league/team_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace lineup;

namespace {

// A per-player shot aggressiveness setting as a factor: 0.6 .. 1.4.
double Aggressiveness(int setting) { return 1 + 0.2 * (setting - 3); }
// A breakout setting's adjustment, -6 .. +6.
int Adj(int setting) { return 2 * (setting - 4); }

// An exact match, so overtime does not count as the last period, unlike the tests below that ask
// for period 3 or later.
bool LastPeriod() { return Game().Period == RegulationPeriods(); }

}  // namespace

// The roll is compared with the ratio of skating plus inside scoring to outside scoring. Ratings
// of 7, 8 and 3 give 15 / 5 = 3; a setting of 5 makes it 4.2, so faces 1 to 4 of 25 penetrate, or
// 16 percent. The 2 added to the divisor keeps it above zero for a rating of 0.
void ChooseShootOrPenetrate() {
  GameState& g = Game();
  league::Program().SideSlot = g.PuckSide;
  g.PlayCall = "SHOOT";
  const auto& p = Player(g.PuckSide, g.ShooterSlot);
  const double ratio = (p.SkatingRating + p.ScoringInsideRating) / (p.ScoringOutsideRating + 2.0);
  const double f = Aggressiveness(p.ShotAggressionPenetrate);
  const int roll = league::RandomInt(25);
  if (roll <= ratio * f) g.PlayCall = "PENETRATE";
}

// Weighs two percentages, A for AGGRESSIVE and F for SAFE, from the plan, the play's value, the
// score and the clock, and then lets special situations overrule the result. Later steps overwrite
// earlier ones, so their order is part of the rules.
void ChooseBreakoutCall() {
  GameState& g = Game();
  const int s = g.PuckSide, o = Other(s);
  // A human side with nothing pending keeps its PlayCall, unless the caller asks for a computer's
  // call through CpuCallRequested.
  if (WordIs(g.PendingAction, "NONE") && !Computer(s) && g.CpuCallRequested != 1) return;
  league::Program().SideSlot = s;
  const auto& plan = PlanOf(s);
  const int S = g.Goals(s), O = g.Goals(o);
  const double P = g.PlayCallValue;
  const int clock = g.ClockSeconds;
  const bool last = LastPeriod();
  auto die = [](int n) { return league::RandomInt(n); };
  auto draw = [] { return static_cast<double>(league::RandomDraw()); };
  // A die that only a test monotone in its face reads: when the lowest and
  // the highest face agree, every face does and the die is only spent.
  auto dieTest = [](int n, auto test) {
    const bool low = test(1);
    if (low == test(n)) {
      // Spending the draw keeps the random sequence in step: each test uses exactly one, whether
      // or not its die matters. A test that is not monotone would get wrong answers here.
      league::SkipDraws(1);
      return low;
    }
    return test(league::RandomInt(n));
  };
  // A die drawn for a test that fails whatever it shows.
  auto spent = [] {
    league::SkipDraws(1);
    return false;
  };

  // The call is settled here and stored once at the end: nothing in
  // between reads it.
  std::string_view call = "BALANCED";
  // Eight faces in ten leave BALANCED. This first call stands only if neither percentage below
  // comes up.
  const int first = die(10);
  if (first == 1) call = "SAFE";
  if (first == 2) call = "AGGRESSIVE";

  // Aggression.
  double A = 30 + Adj(plan.Breakout);
  // Each limit is drawn afresh, and a later hit replaces A. With P at 8 this line hits for draws
  // below 0.6 and the next one for draws below 1/3.
  if (5 + 5 * draw() < P) A = 50 + Adj(plan.BreakoutAdjHighPotential);
  if (7 + 3 * draw() < P) A = 80;
  if (2 + 3 * draw() > P) A = 10 + Adj(plan.BreakoutAdjLowPotential);
  if (1 + 2 * draw() > P) A = 0;
  if (S > O) A += Adj(plan.BreakoutAdjLeading);
  if (S < O) A += Adj(plan.BreakoutAdjTrailing);
  // The units' values as the play box shows them ("O-", "D-").
  const double offence = g.UnitOffense(s), defence = g.UnitDefense(o);
  // The die blurs the limit: an offence 25 above the defence passes on faces 1 to 14, or 70
  // percent.
  if (dieTest(20, [&](int d) { return offence > defence + 10 + d; })) A += Adj(plan.BreakoutAdjOvermatched);
  if (dieTest(20, [&](int d) { return offence > defence - 10 - d; })) A += Adj(plan.BreakoutAdjUndermatched);
  // The cuts for a lead multiply. Four goals up, this one hits on face 1 only and the next on
  // faces 1 and 2.
  if (dieTest(3, [&](int d) { return S > O + 2 + d; })) A *= 0.1;
  if (dieTest(3, [&](int d) { return S > O + 1 + d; })) A *= 0.5;
  if (S > O && g.Period >= 2) A *= 0.5;
  if (S > O + 1 && last) A *= 0.5;
  // Two or more goals up in the last period, A is surely 0 from 361 seconds down and fades in
  // above that: at 540 about half of the faces hit.
  if (S > O + 1 && last ? dieTest(360, [&](int d) { return clock <= 360 + d; }) : spent()) A = 0;
  if (S > O && last && clock <= 180) A = 0;
  {
    // Two dice in a row, and two draws in every case. Three goals behind passes the first on face
    // 1 only; the second then passes half the time in period 1 and always from period 2 on.
    const bool behind = dieTest(3, [&](int a) { return S + 1 + a < O; });
    if (behind ? dieTest(2, [&](int b) { return g.Period >= b; }) : spent()) A = (A + 3) * 1.1;
  }
  if (last ? dieTest(2, [&](int d) { return S + d < O; }) : spent()) A = (A + 3) * 1.1;
  // Adding 3 before the factor lets even an A of 0 rise, to 3.3.
  if (S < O && g.Period >= 3 ? dieTest(480, [&](int d) { return clock < 480 + d; }) : spent()) A = (A + 3) * 1.1;
  if (S + 1 < O && last ? dieTest(90, [&](int d) { return clock <= 90 + d; }) : spent()) A += 20;
  if (S < O && last ? dieTest(60, [&](int d) { return clock <= 60 + d; }) : spent()) A = 100;
  // A works as a percentage: at 0 or below it never hits, at 100 or more it always does.
  if (dieTest(100, [&](int d) { return d <= A; })) call = "AGGRESSIVE";

  // Caution.
  double F = 15;
  // The plan's adjustments are subtracted here where they were added to A, so a setting that
  // raises aggression lowers caution.
  if (5 + 5 * draw() < P) F = 7 - Adj(plan.BreakoutAdjHighPotential);
  if (7 + 3 * draw() < P) F = 2;
  if (2 + 3 * draw() > P) F = 1.5 * F - Adj(plan.BreakoutAdjLowPotential);
  if (5 + 2 * draw() < P) F = 0;
  if (S > O) F -= Adj(plan.BreakoutAdjLeading);
  if (S < O) F -= Adj(plan.BreakoutAdjTrailing);
  if (dieTest(20, [&](int d) { return offence > defence + 10 + d; })) F -= Adj(plan.BreakoutAdjOvermatched);
  if (dieTest(20, [&](int d) { return offence > defence - 10 - d; })) F -= Adj(plan.BreakoutAdjUndermatched);
  if (dieTest(3, [&](int d) { return S + 2 + d < O; })) F = 0;
  if (dieTest(3, [&](int d) { return S + 1 + d < O; })) F *= 0.5;
  if (S + 1 < O && last) F *= 0.5;
  if (S + 1 < O && last ? dieTest(360, [&](int d) { return clock <= 360 + d; }) : spent()) F = 0;
  if (dieTest(3, [&](int d) { return S > O + 2 + d; })) F = 50;
  if (dieTest(3, [&](int d) { return S > O + 1 + d; })) F = (F + 5) * 1.5;
  // Both steps apply to a lead of two or more: an F of 15 becomes (15 + 5) x 1.5 = 30 and then (30
  // + 5) x 1.5 = 52.5.
  if (S > O + 1) F = (F + 5) * 1.5;
  if (S > O) F = (F + 5) * 1.5;
  if (S > O && last ? dieTest(360, [&](int d) { return clock <= 360 + d; }) : spent()) F *= 2;
  if (S > O && last && clock <= 180) F *= 2;
  if (S > O + 1 && last && clock <= 180) F = 100;
  // Tested after aggression, so SAFE wins when both percentages come up.
  if (dieTest(100, [&](int d) { return d <= F; })) call = "SAFE";

  // Short-handed, the weighing above is thrown away: half CLEAR and half SAFE, but SAFE for sure
  // with the own net empty.
  if (g.SkatersOnIce(s) < g.SkatersOnIce(o)) {
    call = "SAFE";
    if (die(100) <= 50) call = "CLEAR";
    if (g.PlaySideTable(s) == 1) call = "SAFE";
    // A trailing side gives up CLEAR late: half the time below 360 seconds, always below 120.
    if (S < O && last) {
      const int coin = die(2);
      if (clock < 360 && coin == 1) call = "SAFE";
      if (clock < 120) call = "SAFE";
    }
  }
  if (S >= O + 3 && (WordIs(call, "AGGRESSIVE") || WordIs(call, "BALANCED"))) {
    const int a = die(2);
    const int late = die(600);
    const int b = die(2);
    if ((g.Period == 3 && a == 1) || (clock < 300 + late && b == 1)) call = "SAFE";
  } else {
    league::SkipDraws(3);  // the three dice of a safe lead
  }
  if (g.Period == 3 && S > O + 4 ? die(2) == 1 : spent()) call = "SAFE";
  // Taken before the neutral-zone words and the last overrides, so it can differ from PlayCall:
  // SAFE here may be stored as DUMP/CHASE there.
  g.ShownPlayCall = call;
  if (WordIs(g.IceState, "NEUTRAL-ZONE")) {
    if (WordIs(call, "SAFE")) call = "DUMP/CHASE";
    if (WordIs(call, "AGGRESSIVE")) call = "SKATE/PASS";
  }
  if (g.PlaySideTable(o) == 1) call = "AGGRESSIVE";
  if (S < O && last) {
    // Sure at 60 seconds or less and fading out up to 89; at 75 half of the faces hit. The next
    // test does the same for two goals behind, between 120 and 179.
    if (clock < 60 + die(30)) call = "AGGRESSIVE";
    const int more = die(60);
    if (S + 1 < O && clock < 120 + more) call = "AGGRESSIVE";
  }
  g.PlayCall = call;
}

// Leaves a position from 1 to n in PassTargetResult, or -99 for a plain pass. W holds each
// position's weight and C the running sum, so one roll up to C(n) picks a position in proportion
// to its weight.
void ChoosePassTarget() {
  GameState& g = Game();
  const int s = g.PuckSide, o = Other(s);
  league::Program().SideSlot = s;
  const auto& stat = teams::Weights().ShotsPer60;
  g.PassTargetResult = 0;
  Arr<long, 0, 6> W{}, C{};
  double x = 0;
  // With the extra attacker on the ice position 6 counts too, which is also the last index of W
  // and C.
  const int n = 5 + g.PlaySideTable(s);
  for (int k = 1; k <= n; ++k) {
    const int p = g.OnIce(k, s);
    if (g.AttackerSpot(k) == 2 || p == 0) {
      W(k) = 0;
      // Carrying the sum forward gives this position an empty share, so no roll can land on it.
      C(k) = C(k - 1);
      continue;
    }
    const auto& pl = Player(s, p);
    const int stars = g.ShooterStars(k);
    W(k) = stars == 3 ? 500 : stars == 2 ? 50 : stars == 1 ? 5 : 1;
    if (stars == 2) x += 0.3;
    if (stars == 3) x += 1.0;
    // Three stars and a setting of 5 give 500 x 1.4 = 700, before the shots figure is added.
    W(k) = static_cast<long>(Round(W(k) * Aggressiveness(pl.ShotAggressionOffensiveZone)));
    W(k) = static_cast<long>(Round(W(k) + stat(p, s, 1)));
    if (g.AttackerSpot(k) == 5) W(k) = static_cast<long>(Round(W(k) * 0.3));
    // At spots 3, 4 and 5 the skater at the current step gets a fixed weight, which replaces the
    // one built from stars and shots.
    if (k == g.PlayStep) {
      const int spot = g.AttackerSpot(k);
      if (spot == 3) W(k) = 8000;
      if (spot == 4) W(k) = 7000;
      if (spot == 5) W(k) = 2500;
      if (g.SkatersOnIce(s) > g.SkatersOnIce(o) && spot == 5) {
        W(k) *= 3;
        const auto& real = pl.SeasonStats(1);
        // The share of his goals scored on the power play; 0.25 stands in when either count is 0,
        // which also avoids dividing by zero.
        const double y = real.PowerPlayGoals >= 1 && real.Goals >= 1
                             ? static_cast<double>(real.PowerPlayGoals) / real.Goals
                             : 0.25;
        const float r1 = league::RandomDraw();
        // A low share can be cut twice, 7500 to 1500 to 300. With a share of 0.05 this test hits
        // half the time and the next one in 80 percent.
        if (0.1 * r1 > y) W(k) = static_cast<long>(Round(W(k) * 0.2));
        const float r2 = league::RandomDraw();
        if (0.25 * r2 > y) W(k) = static_cast<long>(Round(W(k) * 0.2));
        const float r3 = league::RandomDraw();
        if (0.2 + 0.2 * r3 < y) W(k) *= 3;
        const int goals = league::RandomInt(7);
        const float r4 = league::RandomDraw();
        if (k >= 4 && real.PowerPlayGoals >= 3 + goals && 0.15 + 0.25 * r4 < y) W(k) *= 2;
      }
      if (spot == 1 && g.ReboundPass == 1) {
        const int v = g.ShootingLevel;
        // The chance moves around 50 percent: level 7 gives 56, level 3 gives 34. A hit returns at
        // once, so the plain-pass roll at the end is not made.
        const int z = v >= 6 ? 3 * (v - 5) : v <= 4 ? 8 * (v - 5) : 0;
        const int roll = league::RandomInt(100);
        if (roll <= 50 + z) {
          g.PassTargetResult = k;
          return;
        }
      }
    }
    // Gives each candidate a share of at least one, even when the rounding above brought him to 0.
    W(k) += 1;
    C(k) = C(k - 1) + W(k);
  }
  // Only the top of the roll is lowered. Weights can reach 45000 for one skater, and positions
  // whose share starts at 30000 or later can then not be drawn.
  if (C(n) > 30000) C(n) = 30000;
  // A skater the draw can land on: a candidate whose share starts below the
  // top of the roll. Without one (every attacker screening, the ice empty,
  // only goalies within reach) the draw would repeat for ever: a plain pass.
  auto takes = [&](int k) { return g.OnIce(k, s) != 0 && !PlaysGoal(Player(s, g.OnIce(k, s))); };
  bool reachable = false;
  for (int k = 1; k <= n && !reachable; ++k) reachable = C(k) > C(k - 1) && C(k - 1) < C(n) && takes(k);
  if (!reachable) {
    g.PassTargetResult = -99;
    return;
  }
  int chosen = 0;
  // Goalies carry weight in the sums but are refused here, and the roll is repeated. The reachable
  // test above is what guarantees an end.
  while (chosen == 0) {
    const int roll = league::RandomInt(static_cast<int>(C(n)));
    int k = 0;
    for (int j = 1; j <= n && k == 0; ++j)
      if (roll <= C(j)) k = j;
    if (k != 0 && takes(k)) chosen = k;
  }
  g.PassTargetResult = chosen;
  const double f = Aggressiveness(Player(s, g.OnIce(chosen, s)).ShotAggressionOffensiveZone);
  // c is the percentage for dropping the target in favour of a plain pass. No candidate with two
  // or three stars gives 15; a single two-star skater makes x 0.3, so 5 comes up in about 70
  // percent of the draws; one with three stars leaves 0.
  double c = 0;
  const float r = league::RandomDraw();
  if (r > x) c = 5;
  if (x == 0) c = 15;
  c *= f;
  const int S = g.Goals(s), O = g.Goals(o);
  if (g.Period >= 3) {
    // Assigned after the factor f was applied, so a late lead gives 10, 15 or 30 whatever the
    // skater's setting is.
    if (S > O) c = 10;
    if (LastPeriod() && g.ClockSeconds <= 180) {
      if (S > O) c = 15;
      if (S > O + 1) c = 30;
    }
  }
  const int roll = league::RandomInt(100);
  if (roll <= c) g.PassTargetResult = -99;
}

// Picks the computer's action from IceState and carries it out through the same operations that
// the user's clicks start. The call is stored in PlayCall before the operation runs.
void CpuCoachTurn() {
  GameState& g = Game();
  auto& prog = league::Program();
  CoachPanels& panel = g.CoachPanel;
  g.SideFlagE[0] = 0;  // CommandOptionIndex: the call stands in PlayCall
  prog.SideSlot = g.PuckSide;
  const int opponent = Other(g.PuckSide);
  // A reference, so it follows when a branch changes IceState; the else-if chain has chosen its
  // branch by then.
  const std::string& state = g.IceState;
  // A shot waits for the opponent's human. On an internet host not when the
  // other computer's side shoots: the host's screen is covered on that
  // side's turn, so the continue could never be pressed.
  const bool opponentWatchesHere =
      prog.SideControl.at(static_cast<std::size_t>(opponent)) == "H"sv &&
      !(league::HostsInternetGame() && prog.RemoteSlot == g.PuckSide);
  // The pictures and buttons go into the play box's panel.
  PlayBoxPanel& box = g.Panel;
  const bool display = g.NoDisplay == 0;
  auto lineChangeLabel = [&] {
    if (display && WordIs(g.LineChangeState, "LINE-CHANGE-MADE")) {
      box.LineChangeLabelCaption = "Line Changes";
      box.LineChangeLabelVisible = 1;
    }
  };
  auto continuePanel = [&](const char* what) {
    panel.ShootoutContinueCaption = Trim(league::Teams().LeagueTeams[TeamOf(g.PuckSide)].City.str()) + "\r" + what;
    panel.ShootoutContinueSide = g.PuckSide;
    box.ShootoutContinuePicture = 1;
    box.ShootOutPicture = 0;
  };

  if (WordStarts(state, "FACEOFF")) {
    // Raised just for this one call, so that ChooseBreakoutCall answers for a human side as well.
    g.CpuCallRequested = 1;
    ChooseBreakoutCall();
    g.CpuCallRequested = 0;
    g.FaceoffCalls(g.PuckSide) = g.PlayCall;
    if (prog.InternetClient == "Y"sv || league::HostsInternetGame()) box.HidePicture = 1;
    if (display)
      box.RushPicture = box.ShooterPicture = box.OffensePicture = box.BalancedPicture = box.PowerPlayPicture =
          box.ShortHandPicture = 0;
    prog.SideSlot = g.PuckSide;
    CountAvailableSkaters();
    {
      const int own = g.SkatersOnIce(g.PuckSide), other = g.SkatersOnIce(opponent);
      if (display) {
        if (own > other) {
          box.PowerPlayPicture = 1;
          box.PowerPlayCaption(1) = "1-Power Play";
          box.PowerPlaySecondVisible = 1;
        } else if (own < other) {
          box.ShortHandPicture = 1;
        } else {
          box.BalancedPicture = 1;
        }
        if (g.PlaySideTable(1) == 1 || g.PlaySideTable(2) == 1) box.BalancedPicture = 0;
        // Comes after the power-play and short-handed choice because it overrides it: the
        // power-play picture is reused with a single "Continue" button.
        if (g.PlaySideTable(g.PuckSide) == 1) {
          box.EmptyNetPicture = 1;
          box.EmptyNetColourSide = g.PuckSide;
          box.PowerPlayPicture = 1;
          box.PowerPlayCaption(1) = "Continue";
          box.PowerPlaySecondVisible = 0;
          box.ShortHandPicture = 0;
        }
        box.LineChangeFrameEnabled = 1;
      }
    }
    OffenseCommandClicked();
  } else if (WordIs(state, "CONTINUE-BOX")) {
    // The held values go back first, since ChooseBreakoutCall reads the side and the ice state.
    // Where it returns early for a human side, the held call is the one that stands.
    g.PlayCall = g.HeldPlayCall;
    g.IceState = g.HeldIceState;
    g.PuckSide = g.HeldPuckSide;
    ChooseBreakoutCall();
    lineChangeLabel();
    ContinueRoutine();
  } else if (WordIs(state, "DEFENSE-ZONE") || WordIs(state, "NEUTRAL-ZONE")) {
    DetectLineChange();
    ChooseBreakoutCall();
    lineChangeLabel();
    OffenseCommandClicked();
  } else if (WordIs(state, "OFFENSE-SHOOTER")) {
    ChooseShootOrPenetrate();
    if (WordIs(g.PlayCall, "PENETRATE")) {
      PenetrateCalled();
    } else {
      g.PlayCall = "SHOOT";
      RunPlay();
    }
  } else if (WordIs(state, "OFFENSE-ZONE")) {
    // With the list of play calls disabled there is no row to choose, so the turn ends in a
    // retreat.
    if (g.PlayCallListEnabled == 0) {
      g.PlayCall = "RETREAT";
      OffenseCalledRetreat();
      return;
    }
    ChoosePassTarget();
    if (g.PassTargetResult == -99) {
      g.PlayCall = "PASS";
      RunPlay();
    } else {
      // The list operation plays to the row chosen: the coach's, not a row
      // the user chose earlier (nor none, which would leave the play unrun).
      ShownGame().ChosenListRow = g.PassTargetResult;
      PlayCallListDoubleClickCalled();
    }
  } else if (WordIs(state, "RUSH")) {
    g.PlayCall = "RUSH";
    RunPlay();
  } else if (WordIs(state, "SHOOTOUT")) {
    PickPenaltyShooter();
    // The shot runs at once unless a human opponent watches at this computer and no action is
    // pending; then only the continue button is shown.
    if (!opponentWatchesHere || !WordIs(g.PendingAction, "NONE"))
      ShootoutCommandClicked();
    else
      continuePanel("Continue Shootout");
  } else if (WordIs(state, "PENALTY-SHOT")) {
    if (!opponentWatchesHere || !WordIs(g.PendingAction, "NONE")) {
      PenaltyShotCommandClicked();
    } else if (display) {
      continuePanel("Penalty Shot");
      box.BalancedPicture = box.RushPicture = 0;
    }
  }
}

}  // namespace engine
