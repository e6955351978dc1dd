// The goal call, its log entry with the running score, the late-game
// remarks, and the video review of a goal.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/rules_file.h"
#include "league/setup_file.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Tells a goal as spoken play lines and, when it counts, as a log entry with the score.
// DescribeGoal and DescribeGoalDisallowed both run TellGoal, whose flag decides whether the log
// gets the goal, and TellGoal in turn runs the call, the crowd, the sound and the late-game
// remark. The score in GameState is read as it stood before this goal, with one added locally, so
// these routines must run before the goal is counted. GoalReviewed ties the review routines to the
// telling, as TellGoal drops its goal sound when it finds the mark set.
int Roll(int n) { return league::RandomInt(n); }

// Draws of the goal call before an off-the-crossbar call at an empty net
// gives way; then an ordinary goal call.
constexpr int kMaxCallDraws = 1000;

// Each text begins with a blank because it is joined straight onto the scorer's name. A kind not
// listed, such as REBOUND-SHOT, falls through to the plain " SCORES".
std::string GoalLogText(const std::string& shotType) {
  if (shotType == "RUSH"sv) return " SCORES on the rush";
  if (shotType == "REBOUND"sv) return " SCORES on a rebound";
  if (shotType == "EMPTY-NET"sv) return " SCORES an empty net goal";
  if (shotType == "ONETIMER"sv) return " SCORES on a one-timer";
  if (shotType == "DEFLECTION"sv) return " SCORES on a deflection";
  if (shotType == "BREAKAWAY"sv) return " SCORES on a breakaway";
  return " SCORES";
}

int GoalSound() {
  const GameState& g = Game();
  return g.NeutralIce != "Y"sv && g.PuckSide == 2 ? 99 : 98;
}

void GoalLogEntry() {
  GameState& g = Game();
  std::string entry = g.ActorName + GoalLogText(g.ShotKind);
  // The flag and sound go to the slot one past the present line count, the place of the entry
  // appended at the end, so this has to run before AppendPbpLine.
  if (league::Settings().ProgramSetup.PbpOption == 1 && g.SlotFlagC.InRange(g.PbpLineCount + 1)) {
    g.SlotFlagC[g.PbpLineCount + 1] = 99;
    g.StepSound[g.PbpLineCount + 1] = GoalSound();
  }
  // Replaces the whole text, shot kind included. It must stay ahead of the score block, or the
  // score would be lost from a penalty shot entry.
  if (g.IceState == "PENALTY-SHOT"sv) entry = g.ActorName + " SCORES on a penalty shot";
  if (g.PuckSide == 1 || g.PuckSide == 2) {
    // Goals does not hold this goal yet, so the scoring side gets one more. With 2 and 3 stored
    // and PuckSide 1, the entry shows 3 and 3.
    const int visitors = g.Goals[1] + (g.PuckSide == 1 ? 1 : 0);
    const int home = g.Goals[2] + (g.PuckSide == 2 ? 1 : 0);
    entry = league::Trim(entry) + " (" + league::Trim(TeamAbbrev(1)) + " " + std::to_string(visitors) + " " +
            league::Trim(TeamAbbrev(2)) + " " + std::to_string(home) + ") " + std::string(99, '-');
  }
  AppendPbpLine(entry);
}

// One roll of 300 picks the call: 1 is the crossbar, 2 the post, 10 to 30 phrase 162 and the rest
// phrase 164. The empty line comes first so that SetPlayLine has a line of its own to fill.
void GoalCall() {
  GameState& g = Game();
  AppendPlayLine("");
  for (int draws = 0;; ++draws) {
    const int a = Roll(300);
    if (a == 1) {
      // With PlayFlagD at 1 a crossbar roll is drawn again. At draws 999 the sum reaches the limit
      // of 1000, the test fails and the next branch ends the loop with phrase 164.
      if (g.PlayFlagD == 1 && draws + 1 < kMaxCallDraws) continue;
      if (g.PlayFlagD == 1) {
        SetPlayLine(RandomPhrase(164));
        return;
      }
      SetPlayLine(RandomPhrase(43));
      SetLineSound(21);
      AppendPlayLine(RandomPhrase(165));
      return;
    }
    if (a == 2) {
      SetPlayLine(RandomPhrase(42));
      SetLineSound(21);
      if (Roll(60) == 1) {
        AppendPlayLine("off the other post!");
        SetLineSound(21);
        AppendPlayLine(RandomPhrase(165));
      }
      AppendPlayLine(RandomPhrase(164));
      return;
    }
    SetPlayLine(RandomPhrase(a >= 10 && a <= 30 ? 162 : 164));
    return;
  }
}

// Speaks only in the last regulation period with under 180 seconds left, so overtime gets no
// remark.
void LateGameRemark() {
  GameState& g = Game();
  if (g.Period != league::Rules().RegulationPeriods || g.ClockSeconds >= 180) return;
  const std::string team = TeamName(g.PuckSide);
  const std::string& scorer = g.ActorName;
  const int after = g.Goals[g.PuckSide] + 1;
  // The margin after this goal, seen from the scoring side. With 2 goals against 4, after is 3 and
  // d is -1, "within a goal"; 0 is a tie and 1 a new lead.
  const int d = after - g.Goals[g.OtherSide];
  if (d == -1) {
    // A goal that still leaves the team one behind gets no remark in the final 30 seconds.
    if (g.ClockSeconds <= 30) return;
    const int roll = Roll(10);
    AppendPlayLine(roll <= 3   ? scorer + " pulls " + team + " within a goal"
                   : roll <= 5 ? "and " + team + " is within a goal"
                               : team + " pulls within a goal");
    return;
  }
  if (d == 0) {
    const int roll = Roll(10);
    AppendPlayLine(roll <= 2   ? std::string("and we're all tied up")
                   : roll <= 4 ? scorer + " ties it up"
                   : roll == 5 ? "and we're tied at " + std::to_string(after)
                               : "and " + scorer + " ties it up");
  } else if (d == 1) {
    const int roll = Roll(10);
    AppendPlayLine(roll <= 3   ? scorer + " gives " + team + " the lead"
                   : roll <= 7 ? "and " + team + " grabs the lead"
                               : scorer + " breaks the tie");
  } else {
    // A side now two or more ahead, or still two or more behind, gets no remark.
    return;
  }
  // Only a tie or a new lead gets here, since the "within a goal" branch has already returned.
  if (g.PuckSide == 2) AddToLastLine("!");
}

// The goal as told; `counts` false for a goal video review takes away,
// which gets no log entry with a running score.
void TellGoal(bool counts) {
  GameState& g = Game();
  // A goal from a cleared puck is told in one line. The return skips the goal call, crowd, sound
  // and late-game remark.
  if (g.PlayResult == "CLEAR-GOAL"sv) {
    AppendPlayLineOf({g.ActorName, " scores!"});
    if (counts) AppendPbpLineOf({g.ActorName, " SCORES on dump attempt"});
    return;
  }
  if (counts) GoalLogEntry();
  GoalCall();
  // Fewer skaters on the scoring side, such as 4 against 5, makes it short-handed; equal numbers
  // add nothing.
  if (g.SkatersOnIce[g.PuckSide] < g.SkatersOnIce[g.OtherSide]) {
    const int roll = Roll(10);
    AppendPlayLine(roll == 1 ? TeamName(g.PuckSide) + " with the short handed goal! " : "short handed goal!");
  }
  CrowdReaction();
  // Set before LateGameRemark, which may append another line. Both review routines set
  // GoalReviewed as their last step, so the telling inside DescribeGoalDisallowed is not muted by
  // its own review.
  SetLineSound(g.GoalReviewed == 1 ? 0 : GoalSound());
  LateGameRemark();
}

}  // namespace

void DescribeGoal() { TellGoal(true); }

// Adds a review that upholds the goal. It neither tells the goal nor writes its score, and some
// shot kinds leave without any review.
void DescribeGoalReview() {
  GameState& g = Game();
  if (g.PlaySideTable[g.OtherSide] == 1 || g.ShotKind == "REBOUND"sv || g.ShotKind == "REBOUND-SHOT"sv ||
      g.ShotKind == "DEFLECTION"sv)
    return;
  static const char* const kAnnouncements[] = {"they will review this one",       "this one might not count",
                                               "the ref wants to see the replay", "they're going to take another look",
                                               "but this might not count",        "they'll view the replay on this one",
                                               "this might be disallowed"};
  const int roll = Roll(12);
  // Rolls 1 to 7 pick table entries 0 to 6; 8 to 12 share the fallback, so it comes up 5 times in
  // 12. A change in the table's length needs the 7 changed too.
  AppendPlayLine(roll <= 7 ? kAnnouncements[roll - 1] : "this one is under review");
  AppendSeparator();
  const int ruling = Roll(10);
  AppendPlayLine(ruling == 1   ? "it counts!"
                 : ruling == 2 ? "the goal will stand!"
                 : ruling == 3 ? "it stands!"
                               : "the goal stands!");
  MarkLineSide(g.PuckSide);
  AppendPbpLine("the goal is confirmed by video review");
  g.GoalReviewed = 1;
}

void DescribeGoalDisallowed() {
  GameState& g = Game();
  // False keeps the goal and its running score out of the log, except that the overturn is logged
  // below.
  TellGoal(false);
  SetLineFlag(99);
  AppendPlayLine("this one is under review");
  for (int i = 0; i < 3; ++i) AppendSeparator();
  const int ruling = Roll(10);
  AppendPlayLine(ruling <= 2   ? "they're saying no goal!"
                 : ruling <= 4 ? "the ruling is no goal!"
                 : ruling == 5 ? "this one's coming off the board!"
                 : ruling == 6 ? "that goal is disallowed"
                               : "no goal!");
  // The lines from here belong to the side that gave up the goal, as the ruling goes its way.
  MarkLineSide(g.OtherSide);
  const int reason = Roll(10);
  // Only reason 1 looks at IceState. Reasons 6 to 10 share the last text, so it is the usual one.
  std::string text = reason == 1   ? (g.IceState == "RUSH"sv ? "it never crossed the line" : "a player was in the crease")
                     : reason == 2 ? "the net was off its moorings"
                     : reason == 3 ? g.GoalieName + " barely kept it out!"
                     : reason == 4 ? "the goalie was interfered with"
                     : reason == 5 ? "it didn't quite cross the line!"
                                   : "it never crossed the line";
  AppendPlayLine(text);
  AppendPbpLine("the goal is overturned by video review");
  g.GoalReviewed = 1;
}

}  // namespace engine
