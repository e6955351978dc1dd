// Possession in the defensive end and the breakout: the holder, the call,
// tag-ups and forced retreats, the passes up ice.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Callers treat the result as 1 to n, so a test such as Roll(10) <= 3 holds three times in ten.
int Roll(int n) { return league::RandomInt(n); }

// Draws of the defensive-end holder before nobody is named.
constexpr int kHolderDraws = 1000;

// Settles NewCarrierSlot and returns it. A slot already set is kept only if its short name is
// found at positions 1 to 5 of PuckSide; otherwise a holder is drawn. The result is 0 if no draw
// lands on a filled position, and ShortNameOf then gives an empty name.
int PickHolder() {
  GameState& g = Game();
  const std::string& r = g.PlayResult;
  // Fills only an unset slot, and must come before the on-ice check so that the shooter has to
  // pass it too.
  if (g.NewCarrierSlot == 0 && g.ShooterSlot > 0 && (r == "TO-DEFENSE"sv || r == "TO-NEUTRAL"sv || r == "TO-CLEAR"sv))
    g.NewCarrierSlot = g.ShooterSlot;
  bool onIce = false;
  const std::string& held = ShortNameOf(g.PuckSide, g.NewCarrierSlot);
  for (int pos = 1; pos <= 5; ++pos)
    if (g.OnIce(pos, g.PuckSide) > 0 && OnIceName(g.PuckSide, pos) == held) onIce = true;
  // The slot test is needed besides the name test: slot 0 yields an empty name, which would equal
  // a blank name on the ice.
  if (!onIce || g.NewCarrierSlot < 1) g.NewCarrierSlot = 0;
  for (int draw = 0; draw < kHolderDraws && g.NewCarrierSlot == 0; ++draw) {
    int p = Roll(5);
    // Nine draws in ten are moved to position 4 or 5, so each of those comes up 47 times in 100
    // (45 here plus 2 from the first roll) and positions 1 to 3 twice each. An empty position just
    // uses up a draw.
    if (Roll(10) <= 9) p = 3 + Roll(2);
    if (g.OnIce(p, g.PuckSide) > 0) g.NewCarrierSlot = g.OnIce(p, g.PuckSide);
  }
  return g.NewCarrierSlot;
}

void DefensiveEndLine(const std::string& h) {
  GameState& g = Game();
  const int r = Roll(70);
  if (r <= 9)
    AppendPlayLineOf({h, " has it in the defensive end"});
  else if (r <= 24)
    AppendPlayLineOf({h, " sets up the breakout"});
  else if (r <= 29)
    AppendPlayLineOf({h, " deep in the defensive zone"});
  else if (r <= 39)
    AppendPlayLineOf({h, " in the defensive zone"});
  else if (r <= 54)
    AppendPlayLineOf({h, " setting up the breakout"});
  else if (r <= 59)
    AppendPlayLineOf({h, " behind the ", TeamNameView(g.PuckSide), " net"});
  else
    AppendPlayLineOf({h, " in his own zone"});
  // Later steps read this name: the pressure lines take LastNamedPlayer as the carrier and fall
  // back on ActorName when it is empty.
  g.LastNamedPlayer = h;
  // The separator makes the next line count as an opening one: DescribeBreakoutPass finds it with
  // IsPauseLine and rewrites its pass line as a possession line.
  AppendSeparator();
}

// Tells a whole breakout by itself; DescribeBreakout returns right after it, so no retreat, pass
// or pressure lines follow.
void TagUp() {
  GameState& g = Game();
  const std::string team = TeamName(g.PuckSide);
  g.BreakoutPassing = 1;
  if (Roll(2) == 1) DescribeBackPass();
  // Rolls 3 and 4 share the last wording, so it comes up half the time.
  const int r = Roll(4);
  AppendPlayLine(r == 1   ? team + " " + RandomPhrase(150)
                 : r == 2 ? RandomPhrase(148)
                          : team + " has a player over the line");
  if (Roll(4) == 1) {
    const int t = Roll(10);
    AppendPlayLine(t <= 3   ? RandomPhrase(120)
                   : t <= 5 ? team + " " + RandomPhrase(121)
                   : t <= 8 ? RandomPhrase(112)
                            : "forced to turn back");
  }
  if (!WordIs(g.PlayResult, "TO-DEFENSE")) AppendPlayLine(RandomPhrase(151));
}

// Adds a turn back, very rarely. Both chances and the final roll draw their dice on each call,
// whatever the clock or the play call says.
void ForcedRetreat() {
  GameState& g = Game();
  int chance = 0;
  const int first = Roll(100);
  if (first < 4 && g.ClockSeconds > 120 && !WordIs(g.PlayCall, "CLEAR")) chance = 2;
  const int second = Roll(100);
  // Tested second so that its 4 replaces the 2 set above when both rolls succeed.
  if (second < 4 && g.ClockSeconds > 120 && !WordIs(g.PlayCall, "CLEAR") && g.PlayResult.starts_with("TO")) chance = 4;
  // With chance 0 this returns every time, as the lowest roll is 1. With chance 4 the rolls 1 to 4
  // go on to the lines below.
  if (Roll(100) > chance) return;
  DescribeBackPass();
  const int r = Roll(5);
  AppendPlayLine(r == 1   ? std::string("nowhere to go through center ice")
                 : r == 2 ? "forced to turn back"
                 : r == 3 ? RandomPhrase(122)
                 : r == 4 ? RandomPhrase(112)
                          : "nowhere to go");
  AppendPlayLine(Roll(2) == 1 ? RandomPhrase(120) : TeamName(g.PuckSide) + " " + RandomPhrase(121));
  MarkLineSide(g.PuckSide);
}

// Replaces the rolled count for results that leave little room for passing; other results keep it
// unless the play began in the neutral zone.
int PassCountByResult(int count) {
  const GameState& g = Game();
  const std::string& r = g.PlayResult;
  if (r == "CLEAR"sv || r == "OFFSIDES"sv || r == "TO-DEFENSE"sv)
    count = Roll(10) == 1 ? 1 : 0;
  else if (r == "TO-NEUTRAL"sv)
    count = Roll(10) <= 2 ? 1 : 0;
  // Comes last because a neutral-zone start overrides whatever the result has chosen above.
  if (WordIs(g.PlayStartIceState, "NEUTRAL-ZONE")) count = 0;
  return count;
}

// Turns the count into lines: one pass or carry for 1, a back pass followed by a pass or carry for
// more. BreakoutPassing is cleared first, so it stays 0 when nothing is told.
void Passes(int count) {
  GameState& g = Game();
  g.BreakoutPassing = 0;
  if (count <= 0) return;
  const std::string& r = g.PlayResult;
  // For these results the puck does not get up ice under control, so a back pass is the only thing
  // told, whatever the count.
  if (r == "TO-DEFENSE"sv || r == "TO-NEUTRAL"sv || r == "CLEAR"sv) {
    g.BreakoutPassing = 1;
    DescribeBackPass();
    return;
  }
  if (g.ClockSeconds <= 5) return;
  const int roll = Roll(10);
  if (count == 1) {
    g.BreakoutPassing = 1;
    if (roll <= 2)
      DescribeBackPass();
    else if (roll <= 7)
      DescribeBreakoutPass();
    else
      DescribeCarryUpIce();
  } else if (roll <= 6) {
    // This back pass runs with BreakoutPassing still 0, while the branch below sets it beforehand;
    // moving the assignment changes what the call sees.
    DescribeBackPass();
    g.BreakoutPassing = 1;
    DescribeBreakoutPass();
  } else {
    g.BreakoutPassing = 1;
    DescribeBackPass();
    DescribeCarryUpIce();
  }
}

// Needs at least 2 assists when goals is 0, since that wording is plural; LastGameRemark ensures
// it. Goals 2 and assists 3 give "he scored 2 goals and 3 assists".
std::string LastGameWords(int goals, int assists) {
  if (goals == 0) return "he tallied " + std::to_string(assists) + " assists";
  std::string w = goals == 1 ? "he scored a goal" : "he scored " + std::to_string(goals) + " goals";
  if (assists == 1)
    w += " with an assist";
  else if (assists >= 2)
    w += " and " + std::to_string(assists) + " assists";
  return w;
}

void LastGameRemark(const std::string& r) {
  GameState& g = Game();
  // The slot is looked up by name among positions 1 to 6; 0 means the player is not on the ice. If
  // two skaters share a short name, the higher position wins.
  int s = 0;
  for (int pos = 1; pos <= 6; ++pos)
    if (g.OnIce(pos, g.PuckSide) > 0 && OnIceName(g.PuckSide, pos) == r) s = g.OnIce(pos, g.PuckSide);
  const int roll = Roll(3);
  // The slot test must stay first, as it keeps slot 0 from being used as an index into
  // LastGameTold.
  if (s < 1 || g.LastGameTold(g.PuckSide, s) != 0 || roll != 1 || league::Program().GameType == "E"sv) return;
  const league::PlayerRecord& p = teams::Slots().GamePlayers(g.PuckSide, s);
  const int goals = p.LastGameGoals, assists = p.LastGameAssists;
  // A goal and an assist are not enough: 1 + 1 is not above 2 and neither is above 1. Two goals or
  // two assists alone are.
  if (!(goals + assists > 2 || goals > 1 || assists > 1)) return;
  // Set only once a remark is made, so a failed roll leaves the player open for a later one.
  g.LastGameTold(g.PuckSide, s) = 1;
  AppendPlayLineOf({LastGameWords(goals, assists), " last game"});
}

// The breakout pass line (two lines for one roll), written in place.
void AppendBreakoutPassLine(const std::string& r) {
  const GameState& g = Game();
  const std::string& call = g.PlayCall;
  const int roll = Roll(33);
  switch (roll) {
    case 1:
      return AppendPlayLineOf({RandomPhrase(67), " ", r});
    case 2:
      return AppendPlayLineOf({RandomPhrase(77), " ", r});
    case 3:
      // ReceiverPosition must belong to r, so the receiver has to be picked before this function
      // runs.
      if (g.ReceiverPosition == 4 || g.ReceiverPosition == 5) return AppendPlayLineOf({"plays it to ", r});
      return AppendPlayLineOf({RandomPhrase(68), " ", r});
    case 4:
      return AppendPlayLineOf({RandomPhrase(70), " ", r});
    case 5:
      if (call == "AGGRESSIVE"sv) return AppendPlayLineOf({RandomPhrase(72), " ", r});
      if (call == "SAFE"sv || call == "CLEAR"sv) return AppendPlayLineOf({RandomPhrase(77), " ", r});
      return AppendPlayLineOf({"moves the puck to ", r});
    case 6:
      if (call == "AGGRESSIVE"sv) return AppendPlayLineOf({RandomPhrase(76), " ", r});
      if (call == "SAFE"sv || call == "CLEAR"sv) return AppendPlayLineOf({"played ahead along the boards to ", r});
      return AppendPlayLineOf({"passed ahead to ", r});
    case 7:
      // The only roll that appends two lines. The line before the last is then this one and not a
      // separator, so the caller's possession rewrite does not apply.
      AppendPlayLine("sent ahead to open ice");
      return AppendPlayLineOf({"picked up by ", r});
    case 8:
      return AppendPlayLineOf({"able to chip the puck to ", r});
    case 9:
      return AppendPlayLineOf({"chipped on ahead to ", r});
    case 10:
      return AppendPlayLineOf({"rink-wide pass to ", r});
    case 11:
      return AppendPlayLineOf({"slides it on ahead to ", r});
    case 12:
      return AppendPlayLineOf({"slides it to ", r});
    case 13:
      return AppendPlayLineOf({r, " receives the puck"});
    case 14:
      return AppendPlayLineOf({r, " gets the puck off the boards"});
    case 15:
      return AppendPlayLineOf({"played along the wall to ", r});
    case 16:
      return AppendPlayLineOf({"drop pass for ", r});
    case 17:
      return AppendPlayLineOf({"the puck is played to ", r});
    case 19:
      return AppendPlayLineOf({"pass gets through to ", r});
    case 20:
      return AppendPlayLineOf({"breakout pass to ", r});
    case 21:
      return AppendPlayLineOf({"long breakout pass to ", r});
    case 22:
      return AppendPlayLineOf({"passed out of the zone to ", r});
    case 23:
      return AppendPlayLineOf({"passed ahead to ", r, " in the neutral zone"});
    case 24:
      return AppendPlayLineOf({r, " receives a pass by the bench"});
    case 25:
      return AppendPlayLineOf({"moved out with a pass to ", r});
    case 26:
      return AppendPlayLineOf({"to ", r, " at center"});
    case 27:
      return AppendPlayLineOf({"to ", r, " in the neutral zone"});
    case 28:
      return AppendPlayLineOf({"saucer pass to ", r});
    case 29:
      return AppendPlayLineOf({"hard pass to ", r});
    case 30:
      return AppendPlayLineOf({"long saucer pass to ", r});
    case 31:
      return AppendPlayLineOf({"stretch pass to ", r});
    // Takes rolls 18, 32 and 33, which have no case of their own.
    default:
      return AppendPlayLineOf({"to ", r});
  }
}

}  // namespace

void DescribeBreakout() {
  GameState& g = Game();
  // The cut-off moves between 5 and 7 seconds, so the commentary does not stop at one fixed time.
  if (g.ClockSeconds <= 4 + Roll(3)) return;
  const std::string h = ShortNameOf(g.PuckSide, PickHolder());
  const int endRoll = Roll(3);
  if (g.SkatersOnIce[1] == g.SkatersOnIce[2] && endRoll == 1 && WordIs(g.PlayStartIceState, "DEFENSE-ZONE"))
    DefensiveEndLine(h);
  // Both dice are drawn ahead of the test, so the number of rolls used does not depend on the
  // score of skaters or the lines told so far.
  const int ppRoll = Roll(2);
  const int ppLines = Roll(3);
  if (g.SkatersOnIce[g.PuckSide] > g.SkatersOnIce[g.OtherSide] && ppRoll == 1 && g.PlayTextCount <= ppLines)
    AppendPlayLine(RandomPhrase(124));
  const int callRoll = Roll(100);
  const int callLines = Roll(3);
  if (callRoll < 20 && g.PlayTextCount <= callLines) {
    if (WordIs(g.PlayCall, "CLEAR")) {
      AppendPlayLine(h + (Roll(10) <= 3 ? " wants to clear it" : " looking to clear"));
      g.LastNamedPlayer = h;
    } else if (WordIs(g.PlayCall, "AGGRESSIVE")) {
      AppendPlayLineOf({h, " ", RandomPhrase(104)});
      g.LastNamedPlayer = h;
    }
  }
  // Each try succeeds on rolls 1 to 34, so the count is 0 about 44 times in 100, 1 about 45 times
  // and 2 about 12 times.
  int count = 0;
  for (int i = 0; i < 2; ++i)
    if (Roll(100) < 35) ++count;
  const int tagUp = Roll(200);
  if (tagUp == 1 && g.ClockSeconds > 120 && !WordIs(g.PlayCall, "CLEAR") && g.PlaySideTable[g.OtherSide] == 0 &&
      league::Rules().Offsides == 0) {
    TagUp();
    return;
  }
  // Runs before the passes so that a retreat is told first and the new try up ice follows it.
  ForcedRetreat();
  Passes(PassCountByResult(count));

  if (Roll(100) == 1) {
    AppendPlayLineOf({g.LastNamedPlayer, " ", RandomPhrase(122)});
    // Set after the line is built, because the line itself still needs the old name.
    g.LastNamedPlayer = g.ActorName;
    MarkLineSide(g.PuckSide);
  }
  const int fewLines = Roll(3);
  const int pressure = Roll(150);
  const int turnover = Roll(200);
  if ((g.PlayTextCount < fewLines && pressure == 1) || (g.PlayResult.starts_with("TO") && turnover == 1)) {
    // DescribeDefensivePressure expects both names from its caller, so they are filled in before
    // it is called.
    g.PressuredCarrierName = g.LastNamedPlayer.empty() ? g.ActorName : g.LastNamedPlayer;
    CommentaryServices().PickRandomSkaterName();
    // RandomDefenderName is read straight after the pick, before another call can draw a new one.
    g.PressureDefenderName = g.RandomDefenderName;
    DescribeDefensivePressure();
    DescribeDekePast();
  }
  if (!WordIs(g.PlayResult, "TO-DEFENSE")) {
    const int scramble = Roll(100);
    const int lines = Roll(4);
    if (scramble <= 3 && g.PlayTextCount < lines) {
      MarkLineSide(g.PuckSide);
      g.ScrambleSide = g.PuckSide;
      DescribeScramble();
      // Marks again because the last line may now be a different one from the line marked before
      // the scramble.
      MarkLineSide(g.PuckSide);
    }
  }
}

void DescribeBreakoutPass() {
  GameState& g = Game();
  // The clock's roll belongs to the one test and is drawn whatever the rest.
  const int late = Roll(3);
  if (g.OverGlassPenalty == 1 || WordIs(g.PlayResult, "CLEAR-SAVE") || WordIs(g.PlayResult, "CLEAR-GOAL") ||
      g.ClockSeconds <= 4 + late)
    return;
  PickPassReceiverName();
  // A copy, so the name stays the same through the calls below even if ReceiverName changes.
  const std::string r = g.ReceiverName;
  if (g.PlayTextCount <= 2) AppendPasserLine(r);
  AppendBreakoutPassLine(r);
  MarkLineSide(g.PuckSide);
  g.LastNamedPlayer = r;
  if (g.PlayTextCount > 1 && IsPauseLine(g.PlayTextCount - 1)) {
    SetPlayLineOf({r, " ", PossessionPhrase()});
    MarkLineSide(g.PuckSide);
  }
  if (g.PlayTextCount > 1 && g.CarryNeutralDone != 1 && IsPauseLine(g.PlayTextCount - 1)) {
    const std::string actor = g.ActorName;
    // DescribePossession speaks of ActorName, so the receiver stands in for the call and the old
    // actor is put back afterwards. The line is taken back first so that the possession is not
    // told twice.
    g.ActorName = r;
    TakeBackLine();
    DescribePossession();
    g.ActorName = actor;
  }
  LastGameRemark(r);
}

}  // namespace engine
