// The four pass lines and the build-up of a shot.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/record.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Builds the passes that lead to a shot. DescribeShotBuildUp loads the setup passer and receiver
// for each leg, second assist to first and first assist to shooter, and picks one of the four pass
// routines by where the receiver stands. Each routine asks Silent first and may say nothing.
// LastNamedPlayer keeps a player from being named twice running, and LastPuckHolderSlot tells the
// build-up which legs are already covered, so both must be kept up to date as the legs are told.
int Roll(int n) { return league::RandomInt(n); }

// Attempts at a random team-mate for the build-up pass (each may also give up).
constexpr int kMaxMateDraws = 1000;

enum Pass { ToShooter, Centering, MidRange, ToPoint };

// The checks that keep a pass routine silent.
bool Silent(Pass pass) {
  const GameState& g = Game();
  const std::string& call = g.PlayCall;
  const std::string& result = g.PlayResult;
  const std::string& to = g.SetupReceiverName;
  // A receiver who was the last player named needs no pass line, so this test also stops two
  // routines in a row from announcing the same man.
  if (call == "PLAY-SHOOT"sv || call == "SHOOT"sv || to == g.LastNamedPlayer || g.OverGlassPenalty == 1 ||
      result == "CLEAR-SAVE"sv || result == "CLEAR-GOAL"sv || g.PlayFlagD == 1 || g.LastSecondsShot == 1 ||
      to == g.OwnGoalieName || g.GoaliePassPlay == 1 || result == "NO-PLAY"sv)
    return true;
  // Once a pending hit has been described, only the centering pass may still be told.
  if (pass != Centering && g.HitPending == 1 && g.HitDescribed == 1) return true;
  if (pass == ToShooter && result == "TO-NEUTRAL"sv) return true;
  if (pass == Centering && WordIs(g.IceState, "RUSH")) return true;
  if ((pass == MidRange || pass == ToPoint) && call == "CLEAR"sv) return true;
  return false;
}

// The possession phrase 100, 101 or 102 by a roll of 10.
const std::string& PossessionVariant() {
  const int r = Roll(10);
  return RandomPhrase(r <= 2 ? 100 : r <= 4 ? 101 : 102);
}

// The last line, trimmed and stored so, names the receiver.
bool ReceiverMentioned() {
  // The trimmed line is stored, so asking this question also changes the play text.
  TrimLastLine();
  return LineNamesPlayer(Game().PlayTextCount, Game().SetupReceiverName);
}

// The three 1-in-4 re-rolls of the centering, mid-range and point passes.
void ThreeRerolls() {
  // The rolls are independent and a later one overwrites an earlier one. The line from before
  // survives all three 27 times in 64, and "to" with the name wins 1 time in 4.
  const GameState& g = Game();
  const std::string& from = g.SetupPasserName;
  const std::string& to = g.SetupReceiverName;
  if (Roll(4) == 1) SetPlayLineOf({from, " to ", to});
  if (Roll(4) == 1) SetPlayLineOf({RandomPhrase(64), " ", to});
  if (Roll(4) == 1) SetPlayLineOf({"to ", to});
}

void AfterPause() {
  // When the line before the last is a pause, a pass has nothing to follow from, so the receiver
  // is simply given the puck.
  if (IsPauseLine(Game().PlayTextCount - 1)) SetPlayLineOf({Game().SetupReceiverName, " ", PossessionVariant()});
}

}  // namespace

void DescribePassToShooter() {
  GameState& g = Game();
  if (Silent(ToShooter)) return;
  const std::string to = g.SetupReceiverName;
  // Read trimmed here, the line itself left as it stands.
  if (!TextNamesPlayer(league::Trim(LineText(g.PlayTextCount)), to)) {
    AppendPlayLineOf({RandomPhrase(64), " ", to});
    if (Roll(4) == 1) SetPlayLineOf({RandomPhrase(64), " ", to});
    if (Roll(4) == 1) SetPlayLineOf({"to ", to});
    AfterPause();
    g.LastNamedPlayer = to;
  }
  if (WordIs(g.PlayCall, "PASS")) {
    // Puts a pause in place of the last line, then gives the receiver the puck on a line of his
    // own.
    SetPlayLine("..");
    // Gives 100, 101 or 102 with equal chances, unlike PossessionVariant, which favours 102.
    const int phrase = 99 + Roll(3);
    AppendPlayLineOf({to, " ", RandomPhrase(phrase)});
    MarkLineSide(g.PuckSide);
  }
  SetLineSound(3);
}

void DescribeCenteringPass() {
  GameState& g = Game();
  if (Silent(Centering)) return;
  const std::string to = g.SetupReceiverName;
  if (g.PlayTextCount >= 2 && ReceiverMentioned()) {
    // The receiver has just been named, so only his place is added. Rolls 1, 2 and 3 give phrases
    // 6, 8 and 10, the same ones cases 2, 3 and 4 use.
    const int place = 2 * (Roll(3) + 2);
    AppendPlayLine(RandomPhrase(place));
    g.LastNamedPlayer = to;
    return;
  }
  // A pass to the shooter comes from the first assist. This must precede the lines below, which
  // read the passer through a reference.
  if (to == g.ActorName) g.SetupPasserName = g.Assist1Name;
  const std::string& from = g.SetupPasserName;
  const int r = Roll(10);
  switch (r) {
    case 1:
      AppendPlayLineOf({from, " ", RandomPhrase(64), " ", to, " inside!"});
      break;
    case 2:
      AppendPlayLineOf({"to ", to, " ", RandomPhrase(6)});
      break;
    case 3: {
      const std::string& pass = RandomPhrase(64);
      AppendPlayLineOf({pass, " ", to, " ", RandomPhrase(8), "!"});
      break;
    }
    case 4:
      AppendPlayLineOf({"to ", to, " ", RandomPhrase(10), "!"});
      break;
    case 5:
      AppendPlayLineOf({"centers it for ", to});
      break;
    case 6:
      AppendPlayLineOf({"centering pass for ", to});
      break;
    case 7:
      AppendPlayLineOf({"cross-crease pass to ", to});
      break;
    case 8:
      AppendPlayLine("centering pass!");
      break;
    default:
      AppendPlayLineOf({RandomPhrase(64), " ", to, " inside!"});
      break;
  }
  // May replace the line just chosen, even one that tells of a centering pass.
  ThreeRerolls();
  g.LastNamedPlayer = to;
  SetLineSound(3);
}

void DescribePassToMidRange() {
  GameState& g = Game();
  if (Silent(MidRange)) return;
  const std::string to = g.SetupReceiverName;
  // Straight after a faceoff pause the receiver just has the puck. This way out leaves
  // LastNamedPlayer and the sound alone.
  if (IsPauseLine(g.PlayTextCount) && g.PlayAfterFaceoff == 1) {
    AppendPlayLineOf({to, " ", PossessionVariant()});
    return;
  }
  if (g.PlayTextCount >= 2 && ReceiverMentioned()) {
    g.LastNamedPlayer = to;
    return;
  }
  // With one player as both passer and receiver, naming both would have him pass to himself, so
  // only "to" and the name are said.
  if (g.SetupPasserName == to) {
    AppendPlayLineOf({"to ", to});
    return;
  }
  const std::string& pass = RandomPhrase(64);
  AppendPlayLineOf({g.SetupPasserName, " ", pass, " ", to});
  ThreeRerolls();
  AfterPause();
  // The only one of the four pass routines that records the holder itself; for the others
  // DescribeShotBuildUp does it.
  g.LastPuckHolderSlot = g.SetupReceiverSlot;
  g.LastNamedPlayer = to;
  SetLineSound(3);
}

void DescribePassToPoint() {
  GameState& g = Game();
  if (Silent(ToPoint)) return;
  const std::string to = g.SetupReceiverName;
  const std::string& from = g.SetupPasserName;
  if (g.PlayTextCount >= 2 && ReceiverMentioned()) {
    const int point = Roll(3) - 1;
    AppendPlayLine(RandomPhrase(point));
    g.LastNamedPlayer = to;
    return;
  }
  // Avoids a line in which a player passes to himself.
  if (from == to) {
    AppendPlayLineOf({"to ", to});
    AfterPause();
    return;
  }
  // Of 17 rolls, 1 to 3 add the phrase of that number, 5 to 10 give a plain pass, 4 and 11 to 14
  // have their own wording, and 15 to 17 add phrase 5.
  const int r = Roll(17);
  auto passThen = [&](int phrase) {
    const std::string& pass = RandomPhrase(64);
    AppendPlayLineOf({pass, " ", to, " ", RandomPhrase(phrase)});
  };
  if (r <= 3)
    passThen(r);
  else if (r == 4)
    AppendPlayLineOf({from, " to ", to, " ", RandomPhrase(5)});
  else if (r <= 10)
    AppendPlayLineOf({RandomPhrase(64), " ", to});
  else if (r == 11)
    AppendPlayLineOf({"back to ", to, " at the point"});
  else if (r == 12)
    AppendPlayLineOf({"played back to ", to, " at the point"});
  else if (r == 13)
    AppendPlayLineOf({"sent back to ", to, " at the point"});
  else if (r == 14)
    AppendPlayLineOf({"steered back to ", to, " at the point"});
  else
    passThen(5);
  // For these results the pass gives way to the receiver holding the puck, though the re-rolls
  // below can still put a pass back.
  if (WordIs(g.PlayResult, "CLEAR") || WordIs(g.PlayResult, "OFFSIDES") || WordIs(g.PlayResult, "TO-NEUTRAL")) {
    const int phrase = 99 + Roll(3);
    SetPlayLineOf({to, " ", RandomPhrase(phrase)});
  }
  ThreeRerolls();
  // Comes after the re-rolls so that a side with fewer skaters ends with the plain pass, unless
  // AfterPause replaces it.
  if (g.SkatersOnIce[g.PuckSide] < g.SkatersOnIce[g.OtherSide]) SetPlayLineOf({RandomPhrase(64), " ", to});
  AfterPause();
  g.LastNamedPlayer = to;
  SetLineSound(3);
}

void DescribeShotBuildUp() {
  GameState& g = Game();
  if ((g.PlayAfterFaceoff == 1 && g.OffensiveZoneDraw == 1 && g.KeepPuckInZone == 1) || g.NoShotBuildUp == 1) return;
  // Starts with the final leg, first assist to shooter; the later steps change these fields as
  // each leg needs.
  g.SetupPasserName = g.Assist1Name;
  g.SetupReceiverName = g.ActorName;
  g.SetupReceiverSlot = g.ShooterSlot;
  const int stopRoll = Roll(3);
  if (stopRoll == 1 && g.CarrierSlot == g.ShooterSlot && g.BreakoutDue == 1) return;
  CommentaryServices().SetOffensivePositions();

  const int mateRoll = Roll(6);
  const int lineRoll = Roll(3);
  // An extra pass, one time in six. The text limit is rolled too: lineRoll 1 to 3 allows it with
  // at most 8 to 10 lines already told.
  if (mateRoll == 1 && g.SkatersOnIce[g.PuckSide] >= 4 && g.PlayTextCount <= lineRoll + 7 &&
      g.CarrierSlot != g.ShooterSlot && g.DumpAndChaseDone != 1) {
    for (int tries = 0; tries < kMaxMateDraws; ++tries) {
      // Each try has a 1-in-100 chance of giving up, so the extra pass can fail even when a
      // team-mate is free.
      if (Roll(100) == 1) break;
      // Draws positions 1 to 5, or 2 to 6 when the side's table entry is 1.
      const int pos = Roll(5) + (g.PlaySideTable[g.PuckSide] == 1 ? 1 : 0);
      const int slot = g.OnIce(pos, g.PuckSide);
      // The shooter and the two assisting players are passed over, as the legs below are theirs.
      if (slot > 0 && slot != g.ShooterSlot && slot != g.Assist1Slot && slot != g.Assist2Slot) {
        g.SetupReceiverName = ShortNameOf(g.PuckSide, slot);
        DescribePassToShooter();
        g.LastPuckHolderSlot = g.Assist2Slot;
        break;
      }
    }
  }
  if (g.Assist1Slot > 0 && g.Assist2Slot > 0 && g.LastPuckHolderSlot != g.Assist1Slot) {
    g.SetupPasserName = g.Assist2Name;
    g.SetupReceiverName = g.Assist1Name;
    g.SetupReceiverSlot = g.Assist1Slot;
    // A position outside the table counts as spot 0, which leads to the ordinary pass routine.
    const int spot = g.AttackerSpot.InRange(g.Assist1Position) ? g.AttackerSpot[g.Assist1Position] : 0;
    if (spot == 4) {
      DescribePassToMidRange();
    } else if (spot == 5) {
      if (Roll(10) <= 5)
        DescribePassToPoint();
      else
        DescribePassToShooter();
    } else {
      DescribePassToShooter();
    }
    // Set even if the pass routine stayed silent, so the last leg starts from the first assist in
    // any case.
    g.LastPuckHolderSlot = g.Assist1Slot;
  }
  // Skipped when the shooter is already the last holder, since he would be receiving a puck he
  // has.
  if (g.Assist1Slot > 0 && g.LastPuckHolderSlot != g.ShooterSlot) {
    g.SetupPasserName = g.Assist1Name;
    g.SetupReceiverName = g.ActorName;
    g.SetupReceiverSlot = g.ShooterSlot;
    const int spot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
    if (spot == 3)
      DescribeCenteringPass();
    else if (spot == 4)
      DescribePassToMidRange();
    else if (spot == 5)
      DescribePassToPoint();
    else
      DescribePassToShooter();
  }
  g.LastPuckHolderSlot = g.ShooterSlot;
  // With no assists set, the picking comes after the build-up, so its choice does not affect the
  // passes told above.
  if (g.Assist1Slot == 0 && g.Assist2Slot == 0) CommentaryServices().PickAssistingPlayers();
}

}  // namespace engine
