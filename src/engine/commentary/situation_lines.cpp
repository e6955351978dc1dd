// Line changes, offside calls and the game situation as a possession starts.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Adds commentary lines for a line change, an offside call and the state of the game as a
// possession starts. The three public functions read the shared Game() state, pick a wording by
// dice and append it; many then replace that last line with a variant, so a line must be appended
// before it is set. The line-change path goes on to name the forward line when its three forwards
// are on the ice together. Dice are often drawn before the tests that use them, which keeps later
// draws in step.
int Roll(int n) { return league::RandomInt(n); }

constexpr std::size_t kLongestLineChangeText = 45;

// An empty position counts as 0 points and never reaches the player table.
int RealLifePoints(int side, int slot) {
  if (slot < 1) return 0;
  const league::StatLine& real = teams::Slots().GamePlayers(side, slot).SeasonStats[1];
  return real.Goals + real.Assists;
}

// The forwards on the ice of side s form forward line m.
bool ForwardLineOnIce(int s, int m) {
  const GameState& g = Game();
  // Each forward must stand at his own position in line m; the right three players in swapped
  // positions do not count.
  for (int pos = 1; pos <= 3; ++pos) {
    const int slot = g.OnIce(pos, s);
    if (slot < 1 || teams::Slots().LineMembers(slot, s, m) != pos) return false;
  }
  return true;
}

void NameTheLine(int s, int m) {
  const GameState& g = Game();
  int star = 0, q = 0;
  for (int pos = 1; pos <= 3; ++pos) {
    const int slot = g.OnIce(pos, s);
    const int points = RealLifePoints(s, slot);
    // The first forward is taken even with 0 points, and on equal points the earlier position
    // stays the star.
    if (star == 0 || points > q) star = slot, q = points;
  }
  const int r20 = Roll(20);
  const int r2 = Roll(2);
  const int r40 = Roll(40);
  // Only a line with a high scorer is named. Up to 51 points never passes and 110 always does; 80
  // points passes on the coin flip, or failing that on r40 of 10 or less, 62.5 percent in all.
  if (!((q > r20 + 50 && r2 == 1) || q >= r40 + 70)) return;
  const std::string c = TeamName(s);
  const std::string n = ShortNameOf(s, star);
  const int r = Roll(10);
  SetPlayLine(r == 1   ? n + " line for " + c
              : r == 2 ? "the " + n + " line for " + c
              : r == 3 ? n + " line is on now for " + c
              : r == 4 ? n + " line on now for " + c
                       : n + " line on the ice for " + c);
  // Both dice are drawn whatever the side and the line: later draws follow them.
  const int home = Roll(4);
  if (s == 2 && home == 1) SetPlayLineOf({n, " line for the ", TeamNickname(s)});
  std::string m1 = n;
  const int number = Roll(3);
  // The word tables hold three entries, so the fourth line can go only by its star's name.
  if (m <= 3 && number == 1) {
    static const char* const kWords[] = {"one", "two", "three"};
    static const char* const kOrdinals[] = {"first", "second", "third"};
    const std::string w = kWords[m - 1];
    const int w10 = Roll(10);
    SetPlayLine(w10 <= 3 ? "line " + w + " on the ice for " + c : "line " + w + " on for " + c);
    if (Roll(3) == 1) SetPlayLineOf({std::string(kOrdinals[m - 1]), " line on for ", c});
    m1 = w;
  }
  // An overlong text is replaced whole, not cut. The name in it is the star's, or the number word
  // if the numbered wording was chosen.
  if (LastLine().size() > kLongestLineChangeText) SetPlayLineOf({m1, " line on the ice for ", c});
  AppendSeparator();
}

std::string ScoreLine() {
  const GameState& g = Game();
  // A tie makes OtherSide the leader, which does no harm because the tied branch returns before
  // the lead is used. Sides are 1 and 2, so 3 - leader is the other one.
  const int leader = g.Goals[g.PuckSide] > g.Goals[g.OtherSide] ? g.PuckSide : g.OtherSide;
  const int trailer = 3 - leader;
  const int lg = g.Goals[leader], tg = g.Goals[trailer];
  const std::string lc = TeamName(leader), tc = TeamName(trailer);
  const int r = Roll(10);
  if (lg == tg) {
    if (lg == 0) return r <= 4 ? "no score yet in this one" : "still looking for the first goal";
    return r <= 5   ? "we're tied at " + std::to_string(lg)
           : r <= 7 ? "tie game"
                    : "the score is tied at " + std::to_string(lg);
  }
  const std::string lead = std::to_string(lg - tg);
  std::string line = r <= 2   ? lc + " " + std::to_string(lg) + ", " + tc + " " + std::to_string(tg)
                     : r <= 4 ? lc + " leads by " + lead
                     : r <= 6 ? tc + " trails by " + lead
                              : lc + " leads " + std::to_string(lg) + "-" + std::to_string(tg);
  // One time in three the nickname version replaces the wording chosen above; at 4 to 2 it reads
  // as each nickname with its goals, the leader first.
  if (Roll(3) == 1)
    line = TeamNickname(leader) + " " + std::to_string(lg) + ", " + TeamNickname(trailer) + " " + std::to_string(tg);
  return line;
}

}  // namespace

void DescribeLineChange() {
  GameState& g = Game();
  const int n = g.LineChanged[1] + g.LineChanged[2];
  // A sum of 1 means one side changed and 2 means both; anything else leaves the state and the
  // text untouched.
  if (n != 1 && n != 2) return;
  g.LineChangeTextPlay = ShownGame().ShownPlayCount + 1;
  if (n == 2) {
    static const char* const kBoth[] = {"both teams send out new lines", "both teams change on the fly",
                                        "both teams send out new players", "both teams changing",
                                        "both teams send out new skaters"};
    const int r = Roll(10);
    // Rolls 1 to 5 pick from the table, 6 to 10 use the default wording.
    AppendPlayLine(r <= 5 ? kBoth[r - 1] : "both teams change lines");
    SetLineFlag(2);
    MarkLineSide(g.PuckSide);
    return;
  }
  const int s = g.LineChanged[1] == 1 ? 1 : 2;
  const std::string c = TeamName(s);
  AppendPlayLine(Roll(10) <= 6 ? c + " " + RandomPhrase(133) : c + " with a line change");
  SetLineFlag(2);
  MarkLineSide(g.PuckSide);
  if (Roll(3) == 1) SetPlayLineOf({TeamNickname(s), " line change"});
  // The forward line is named only with five skaters on the ice for that side.
  if (g.SkatersOnIce[s] != 5) return;
  for (int m = 1; m <= 4; ++m)
    if (ForwardLineOnIce(s, m)) NameTheLine(s, m);
}

void DescribeOffside() {
  GameState& g = Game();
  const std::string pc = TeamName(g.PuckSide);
  const int twoLine = Roll(20);
  // The die is drawn even when the rule is off. With the rule on, one call in twenty becomes a
  // two-line pass and the offside is not told.
  if (league::Rules().TwoLinePassNotAllowed == 1 && twoLine == 1) {
    g.TwoLinePassCalled = 1;
    PickPassReceiverName();
    const int r = Roll(10);
    // Two in ten use phrase 64, two in ten phrase 68, the other six phrase 72.
    const std::string pass = RandomPhrase(r <= 2 ? 64 : r <= 4 ? 68 : 72);
    AppendPlayLineOf({pass, " ", OnIceName(g.PuckSide, g.ReceiverPosition)});
    SetLineSound(3);
    AppendPlayLine(RandomPhrase(147));
    SetLineSound(2);
    AppendPbpLineOf({pc, " called for a 2 line pass"});
    return;
  }
  DescribeZoneEntry();
  g.PuckDumpedIn = 0;
  const int r = Roll(10);
  AppendPlayLine(RandomPhrase(r <= 4 ? 146 : 145));
  const std::string call = league::Trim(LastLine());
  // The length test comes first because size() - 8 would wrap round on a shorter text and substr
  // would throw.
  if (call.size() >= 8 && call.substr(call.size() - 8) == "offsides"sv) SetPlayLine("offside is called");
  AppendPbpLineOf({"offside called against ", pc});
  SetLineSound(2);
}

void DescribeOffensiveSetup() {
  GameState& g = Game();
  if (g.PlayCall == "SHOOT"sv && g.PlaySideTable[g.OtherSide] == 1) return;
  if (g.PlayResult == "MOVE-UP"sv || g.IceState == "RUSH"sv) return;
  // The cut-off varies from 5 to 7 seconds, so nothing is said when the period is about to run
  // out.
  if (g.ClockSeconds <= Roll(3) + 4 || g.IceState.starts_with("OFFENSE")) return;
  const int scoreRoll = Roll(17);
  const int timeRoll = Roll(500);
  // The score comes up on one roll in 17, and only below a limit that varies from 301 to 800
  // seconds.
  if (scoreRoll == 1 && g.ClockSeconds < timeRoll + 300) AppendPlayLine(ScoreLine());
  const int manpowerRoll = Roll(4);
  if (manpowerRoll == 1 && g.PlaySideTable[1] == 0 && g.PlaySideTable[2] == 0 && g.OverGlassPenalty == 0) {
    const std::string pc = TeamName(g.PuckSide);
    // Positive means the side with the puck has more skaters: 5 against 4 gives 1. Equal numbers
    // add no line, yet the branch still returns, so the last-minute call is skipped.
    const int d = g.SkatersOnIce[g.PuckSide] - g.SkatersOnIce[g.OtherSide];
    if (d < 0) {
      const int r = Roll(10);
      AppendPlayLine(r <= 2   ? pc + " is short handed"
                     : r <= 4 ? pc + " trying to kill the penalty"
                              : pc + " is on the penalty kill");
      AppendSeparator();
    } else if (d > 0) {
      const int r = Roll(10);
      AppendPlayLine(r <= 2   ? pc + " on the powerplay"
                     : r <= 4 ? "the powerplay continues for " + pc
                              : pc + " is on the powerplay");
      if (Roll(3) == 1) SetPlayLineOf({TeamNickname(g.PuckSide), " powerplay"});
      AppendSeparator();
    }
    return;
  }
  const int lastMinute = Roll(2);
  // The limits leave 41 to 59 seconds, always two digits, so the text after the colon reads like a
  // clock.
  if (lastMinute == 1 && g.ClockSeconds > 40 && g.ClockSeconds < 60) {
    const std::string s = std::to_string(g.ClockSeconds);
    const int r = Roll(10);
    AppendPlayLine(r == 1   ? ":" + s + " until the horn sounds"
                   : r == 2 ? "nearing the end of the period"
                   : r == 3 ? "under a minute remaining"
                   : r == 4 ? s + " seconds remaining"
                   : r == 5 ? s + " seconds left"
                            : ":" + s + " remaining");
    MarkLineSide(g.PuckSide);
  }
}

}  // namespace engine
