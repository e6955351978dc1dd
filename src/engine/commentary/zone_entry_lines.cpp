// How the side in possession brings the puck up the ice: the breakout call
// (dump or carry), the zone entry, carries, and the follow-up of a giveaway.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "engine/state_words.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Draws run from 1 to n, so the tables below are indexed with the draw minus one.
int Roll(int n) { return league::RandomInt(n); }

}  // namespace

// Returns the chance of a dump in percent. The rules run from weak to strong and a later one
// replaces what earlier ones set, so their order is part of the result. A SAFE call outside the
// defence zone with result TO gives 65 + 30 = 95, but with fewer skaters than the opponent the
// same play ends at 1.
int BreakoutDumpChance() {
  const GameState& g = Game();
  int c = 35;
  const bool defence = WordIs(g.PlayStartIceState, "DEFENSE-ZONE");
  if (WordIs(g.PlayCall, "AGGRESSIVE")) c = defence ? 20 : 5;
  if (WordIs(g.PlayCall, "SAFE")) c = defence ? 50 : 65;
  if (WordIs(g.PlayResult, "TO")) c += 30;
  if (WordIs(g.PlayResult, "TO-RUSH")) c = 0;
  if (g.SkatersOnIce[g.PuckSide] < g.SkatersOnIce[g.OtherSide]) c = 1;
  if (g.PlaySideTable[g.OtherSide] == 1) c = 0;
  if (WordIs(g.PlayResult, "CLEAR-SAVE") || WordIs(g.PlayResult, "CLEAR-GOAL")) c = 1;
  // These two calls come last because they settle the matter whatever the strength or the result
  // says.
  if (WordIs(g.PlayCall, "DUMP/CHASE")) c = 100;
  if (WordIs(g.PlayCall, "SKATE/PASS")) c = 0;
  return c;
}

namespace {

// Decides whether a remark on the mood follows the zone entry. The draws are stored before they
// are tested, so their number does not depend on the game state. Penalty minutes are held against
// a limit that grows with the period: in period 2 with a = 1 and b = 3, chippy needs more than 2 *
// 3 + 3 = 9 minutes from that side.
bool Tense() {
  const GameState& g = Game();
  bool chippy = true;
  for (int side = 1; side <= 2; ++side) {
    const int a = Roll(3);
    const int b = Roll(5);
    if (!(g.PenaltyMinutes[side] > g.Period * (2 + a) + b)) chippy = false;
  }
  bool tense = false;
  {
    const int r10 = Roll(10);
    const int r3 = Roll(3);
    bool both = true;
    for (int side = 1; side <= 2; ++side) {
      const int a = Roll(4);
      const int b = Roll(5);
      if (!(g.PenaltyMinutes[side] >= g.Period * (4 + a) + b)) both = false;
    }
    if (r10 == 1 && g.Period >= r3 && both) tense = true;
  }
  {
    const int r5 = Roll(5);
    if ((chippy || r5 == 1) && (g.TensionFlag == 1 || g.BadBlood == 1)) tense = true;
  }
  {
    const int r5 = Roll(5);
    const int r2 = Roll(2);
    const int r10 = Roll(10);
    if (r5 == 1 && WordIs(g.PlayResult, "PENALTY") && g.ScrumKind >= r2 && (chippy || r10 == 1)) tense = true;
  }
  if (g.SidePenaltyCount[1] >= 2 && g.SidePenaltyCount[2] >= 2) tense = true;
  return tense;
}

// The odd-man count line; true when one was written.
bool OddManCount() {
  const GameState& g = Game();
  const int any = Roll(4);
  if (!(WordIs(g.PlayStartIceState, "DEFENSE-ZONE") || any == 1)) return false;
  const std::string& r = g.PlayResult;
  // The result sets the odds of a count: 1 in 7 for a goal, 1 in 20 for a save or miss, 1 in 70
  // for TO, 1 in 200 otherwise. A goal from outside the defence zone comes to 1 in 28 through both
  // draws.
  const int roll = Roll(r == "GOAL"sv ? 7 : r == "SAVE"sv || r == "MISS"sv ? 20 : r == "TO"sv ? 70 : 200);
  if (roll != 1) return false;
  static const char* const kCounts[] = {"2 on 2", "2 on 2", "2 on 2", "3 on 2", "3 on 2", "2 on 1",
                                        "3 on 3", "3 on 3", "3 on 3", "3 on 1", "2 on 2", "2 on 2"};
  AppendPlayLine(kCounts[Roll(12) - 1]);
  // For a goal the count may be replaced, and the later test wins when both hit. They replace the
  // whole line, so they must run before the tail is added.
  if (Roll(5) == 1 && r == "GOAL"sv) SetPlayLine("3 on 2");
  if (Roll(10) == 1 && r == "GOAL"sv) SetPlayLine("3 on 1");
  const int tail = Roll(10);
  if (tail < 4)
    AddToLastLine(" rush");
  else if (tail <= 5)
    AddToLastLine(" over the line");
  if (Roll(3) == 1) AddToLastLine("!");
  return true;
}

}  // namespace

// Opens the account of a play: perhaps some pressure on the carrier, then a draw against
// BreakoutDumpChance that leads either to DescribeDumpAndChase or to DescribeZoneEntry. The done
// flag is set before the CLEAR test, so a clearing play uses up the call as well.
void DescribeBreakoutCall() {
  GameState& g = Game();
  if (g.BreakoutCallDone == 1) return;
  g.BreakoutCallDone = 1;
  if (WordIs(g.PlayResult, "CLEAR")) return;
  // Without a carrier picked for the play, the player with the puck carries
  // it: the lines always name somebody and the shooter is never lost.
  if (g.CarrierSlot == 0 && g.ShooterSlot >= 1 && g.ShooterSlot <= 50) {
    g.CarrierSlot = g.ShooterSlot;
    g.CarrierName = ShortNameOf(g.PuckSide, g.CarrierSlot);
  }
  const int a = Roll(100);
  const int b = Roll(35);
  if (a == 1 || (b == 1 && g.PlayResult.starts_with("TO"))) {
    CommentaryServices().PickRandomSkaterName();
    g.PressureDefenderName = g.RandomDefenderName;
    g.ActorName = g.CarrierName;
    g.LastNamedPlayer = g.PressuredCarrierName = g.ActorName;
    // The play's carrier is cleared once its breakout text is told; the
    // shooter stays then, so a goal that follows still has its scorer.
    if (g.CarrierSlot > 0) g.ShooterSlot = g.CarrierSlot;
    DescribeDefensivePressure();
    if (Roll(3) == 1) DescribeDekePast();
  }
  const int c = BreakoutDumpChance();
  // The test is strict and the draw starts at 1: a chance of 35 dumps on draws 1 to 34, and both 0
  // and 1 leave the carry.
  if (Roll(100) < c) {
    // The carrier is introduced only when the last line does not name him already. The count is
    // tested first so that LastLine is not asked when there are no lines.
    if (g.PlayTextCount == 0 || !TextNamesPlayer(league::TrimmedBlanksView(LastLine()), g.CarrierName)) {
      if (WordIs(g.PrevIceState, "NEUTRAL-ZONE")) {
        const int phrase = 99 + Roll(3);
        AppendPlayLineOf({g.CarrierName, " ", RandomPhrase(phrase)});
        MarkLineSide(g.PuckSide);
        g.LastNamedPlayer = g.CarrierName;
      } else {
        // DescribeCarryUpIce speaks of the receiver and picks one itself when that name is empty,
        // so the carrier is put there first.
        g.ReceiverName = g.CarrierName;
        DescribeCarryUpIce();
      }
    }
    DescribeDumpAndChase();
    g.DumpAndChaseDone = g.PuckDumpedIn = 1;
    return;
  }
  DescribeZoneEntry();
  g.PuckDumpedIn = 0;
}

void DescribeZoneEntry() {
  GameState& g = Game();
  // A forced entry skips the tests below, including the one that keeps a second entry out of the
  // same play.
  if (g.ZoneEntryForced != 1) {
    if (WordIs(g.PlayCall, "PLAY-SHOOT") || WordIs(g.PlayCall, "SHOOT") || g.DelayedPenalty >= 1 ||
        g.PlaySideTable[g.OtherSide] == 1)
      return;
    if (g.ClockSeconds <= 4 + Roll(3) || g.ZoneEntryDone == 1 || g.PuckDumpedIn == 1) return;
  }
  g.ZoneEntryDone = 1;
  if (WordIs(g.PlayCall, "PENETRATE")) return;
  if (g.CarrierName == g.ActorName && g.LastNamedPlayer != g.ActorName && g.Assist1Slot > 0)
    AppendPlayLineOf({g.Assist1Name, " ", league::Trim(RandomPhrase(64)), " ", g.ActorName});
  // A copy, not a reference, since CarrierName may be cleared below and must come back afterwards.
  const std::string carrier = g.CarrierName;
  const int lines = Roll(3);
  // After a neutral zone line the carrier has just been named, so his name is emptied for the
  // entry line. That line then begins with a blank, as in " over the line", and is trimmed further
  // down. ActorName is lent to DescribeCarryNeutral for the call and put back.
  if (g.PlayTextCount <= lines && g.CarryNeutralDone != 1 && Roll(15) == 1) {
    const std::string actor = g.ActorName;
    g.ActorName = g.CarrierName;
    DescribeCarryNeutral();
    g.ActorName = actor;
    g.CarrierName.clear();
  }
  // SetPlayLine replaces the last line, so an empty one is added first to keep the previous line.
  AppendPlayLine("");
  const int r = Roll(100);
  const std::string& name = g.CarrierName;
  SetPlayLine(r <= 39   ? name + " " + RandomPhrase(116)
              : r <= 79 ? name + " " + RandomPhrase(117)
              : r <= 89 ? name + " over the line"
              : r <= 94 ? name + " takes it over"
                        : name + " takes it over the line");
  MarkLineSide(g.PuckSide);
  TrimLastLine();
  g.CarrierName = carrier;
  g.LastPuckHolderSlot = g.CarrierSlot;
  g.LastNamedPlayer = g.CarrierName;
  SetLineFlag(3);

  if (Tense()) {
    static const char* const kLines[] = {"tempers flaring on the ice", "tension on the ice",
                                         "some pushing and shoving going on", "a little jawing going on",
                                         "getting chippy out there"};
    const int t = Roll(10);
    AppendPlayLine(t <= 5 ? kLines[t - 1] : t <= 7 ? "getting tense out there" : "tense on the ice");
  }
  const int remark = Roll(110);
  const int near = Roll(3);
  if (remark == 1 && g.PlayTextCount <= 2 + near && !WordIs(g.PlayResult, "OFFSIDES")) {
    const int o = Roll(7);
    if (o == 1)
      AppendPlayLine("the play is onside");
    else if (o == 2) {
      AppendPlayLine("the play is offside");
      AppendPlayLine("no call from the linesman");
    } else if (o == 3)
      AppendPlayLine("might have been offside, no call");
    else if (o == 4)
      AppendPlayLine("just avoids an offside call");
    else
      AppendPlayLine("just barely onside");
  }
  const bool counted = OddManCount();
  const int step = g.PlayTextCount + 1;
  if (!WordIs(g.PlayResult, "CLEAR") && !WordIs(g.PlayCall, "CLEAR") && !counted && g.PbpSideCodes.InRange(step)) {
    g.PbpSideCodes[step] = "O";
    g.SideValueB[step] = g.PuckSide;
  }
}

void DescribeCarryNeutral() {
  GameState& g = Game();
  if (g.DelayedPenalty >= 1 || g.CarryNeutralDone == 1) return;
  g.CarryNeutralDone = 1;
  const std::string& a = g.ActorName;
  const int r = Roll(10);
  if (r <= 3)
    AppendPlayLineOf({a, " skates ", RandomPhrase(20)});
  else if (r == 4)
    AppendPlayLineOf({a, " into the neutral zone"});
  else if (r == 5)
    AppendPlayLineOf({a, " at center ice"});
  else
    AppendPlayLineOf({a, " ", RandomPhrase(20)});
  g.LastNamedPlayer = a;
}

void DescribeCarryUpIce() {
  GameState& g = Game();
  if (g.OverGlassPenalty == 1 || WordIs(g.PlayResult, "CLEAR-SAVE") || WordIs(g.PlayResult, "CLEAR-GOAL") ||
      g.CarryUpIceDone == 1)
    return;
  g.CarryUpIceDone = 1;
  if (g.ReceiverName.empty()) PickPassReceiverName();
  const std::string& n = g.ReceiverName;
  static const char* const kAfter[] = {" skates up ice",
                                       " skates up ice",
                                       " skates up ice",
                                       " skates up ice",
                                       " skates up ice",
                                       " starts up ice",
                                       " carries the puck up ice",
                                       " stickhandles his way up ice",
                                       " speeds up the right wing",
                                       " carries the puck through the middle",
                                       " skates down the right side",
                                       " carries the puck on his stick",
                                       " speeds up the left wing",
                                       " advances with the puck",
                                       " skates down the left side",
                                       " stickhandles up ice",
                                       " protects the puck",
                                       " circles and skates it ahead"};
  // Draws 1 to 18 index the table, 19 to 36 have their own wording and 37 to 45 fall through to
  // the plain line. With its five table entries " skates up ice" comes up in 14 of 45 draws.
  const int r = Roll(45);
  if (r <= 18)
    AppendPlayLineOf({n, kAfter[r - 1]});
  else if (r == 19 || r == 30)
    AppendPlayLineOf({"carried ahead by ", n});
  else if (r == 20)
    AppendPlayLineOf({"moved up ice by ", n});
  else if (r == 21)
    AppendPlayLineOf({n, " carries it down the right side"});
  else if (r == 22)
    AppendPlayLineOf({n, " carries it down the left side"});
  else if (r == 23)
    AppendPlayLineOf({n, " skates out"});
  else if (r == 24)
    AppendPlayLineOf({n, " maneuvers up ice"});
  else if (r == 25)
    AppendPlayLineOf({"dashing down the right side is ", n});
  else if (r == 26)
    AppendPlayLineOf({"dashing down the left side is ", n});
  else if (r == 27)
    AppendPlayLineOf({n, " turns up ice"});
  else if (r == 28)
    AppendPlayLineOf({n, " turns and skates up ice"});
  else if (r == 29)
    AppendPlayLineOf({n, " accelerates up ice"});
  else if (r <= 34) {
    AppendPlayLineOf({n, " circles behind the net"});
    // This wording takes two lines; the mark at the end reaches only the second, so the first is
    // marked here.
    MarkLineSide(g.PuckSide);
    AppendPlayLine("and skates up ice");
  } else if (r == 35)
    AppendPlayLineOf({n, " carries it out of the zone"});
  else if (r == 36)
    AppendPlayLineOf({"carried out of the zone by ", n});
  else
    AppendPlayLineOf({n, " skates up ice"});
  g.LastNamedPlayer = n;
  MarkLineSide(g.PuckSide);
  if (g.ReceiverPosition > 0) g.PlayStep = g.ReceiverPosition;
}

void DescribeTurnoverFollowUp() {
  GameState& g = Game();
  int n = g.PlayTextCount;
  if (LastLine().starts_with("delayed penalty")) n = g.PlayTextCount - 1;
  if (LastLine().starts_with("..") || n < 2 || g.ActorName.empty()) return;
  bool found = false;
  // Searches the last three lines for the name, or both when there are two: n = 5 looks at 5, 4
  // and 3.
  for (int k = n; k >= std::max(1, n - 2) && !found; --k)
    if (k >= n - 1 || n >= 3) found = LineText(k).find(g.ActorName) != std::string::npos;
  if (!found) AppendPlayLineOf({"to ", g.ActorName});
  // "to" and a name has nothing to lean on right after a pause, so the last line is taken back and
  // a fuller description is written in its place.
  if (IsPauseLine(g.PlayTextCount - 1) && g.PlayTextCount <= 5) {
    TakeBackLine();
    if (WordIs(g.PlayResult, "TO-NEUTRAL"))
      DescribeCarryNeutral();
    else
      DescribePossession();
    g.LastNamedPlayer = g.ActorName;
  }
}

}  // namespace engine
