// A carrier trying to beat his defender, blocked shots and missed shots
// (with the video word of the miss and a missed penalty shot's summary line).
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "engine/incidents/incident_support.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Tells what becomes of an attack that meets a defender, a blocker or no net. DescribePenetration
// settles the outcome from PlayResult before any words are chosen, then gives one line for the
// move and one for its end. DescribeMissedShot writes a plain log entry first, which OrdinaryMiss
// or the broken-stick branch may then overwrite with something more exact. A miss also leaves a
// word for the current video step, set directly when the roll decides it and otherwise read out of
// the spoken line.
int Roll(int n) { return league::RandomInt(n); }

// Draws of a miss before the one thrown back at an empty net gives way.
constexpr int kMaxMissDraws = 1000;

using WordList = std::initializer_list<std::pair<std::string_view, std::string_view>>;
// Pairs text to look for with the video word it gives. This list serves the broken-stick lines,
// where "out of play" gives HIGH; in kListC, used for ordinary misses, it gives OUT.
const WordList kListA = {{"left", "LEFT"}, {"right", "RIGHT"},  {"high", "HIGH"},
                         {"weak", "WEAK"}, {"nothing", "WEAK"}, {"out of play", "HIGH"}};
const WordList kListC = {{"left", "LEFT"},         {"right", "RIGHT"},       {"high", "HIGH"},
                         {"weak", "WEAK"},         {"nothing", "WEAK"},      {"cross", "CROSS"},
                         {"off the post", "POST"}, {"off the iron", "POST"}, {"hits the post", "POST"},
                         {"out of play", "OUT"}};

// Points into GameState, so writing through it changes the stored word. It is null when VideoStep
// is out of range, and callers must test for that.
std::string* VideoWord() {
  GameState& g = Game();
  return g.VideoStepText.InRange(g.VideoStep) ? &g.VideoStepText[g.VideoStep] : nullptr;
}

void SetVideoWord(std::string_view word) {
  if (std::string* w = VideoWord()) w->assign(word.data(), word.size());
}

// The last match in the line wins: the furthest position, and there the
// latest word of the list; so the scan runs from the end and stops there.
// A word's first letter settles most positions before its bytes are read.
void ScanVideoWords(const WordList& list) {
  const std::string_view line = LastLine();
  // With kListC, "high and off the post" gives POST, because "off the post" starts further along
  // than "high". An empty line skips the loop, and a line without a match leaves the video word as
  // it was.
  for (std::size_t p = line.size(); p-- > 0;) {
    const std::string_view rest = line.substr(p);
    for (auto it = std::rbegin(list); it != std::rend(list); ++it)
      if (rest.front() == it->first.front() && rest.starts_with(it->first)) {
        SetVideoWord(it->second);
        return;
      }
  }
}

void SideAndCrowd(int side) {
  MarkLineSide(side);
  CrowdReaction();
}

// Log lines count from 1, and with none there is nothing to replace. Call it only after this
// shot's own entry has been appended, or an earlier entry would be overwritten.
void ReplaceLastLog(const std::string& text) {
  GameState& g = Game();
  if (g.PbpLineCount >= 1) g.PbpLines[static_cast<std::size_t>(g.PbpLineCount)] = text;
}

enum class Outcome { KnockedLoose, Takeaway, BeatsHim, HeldUp };

// Turns a result already decided into a way of telling it. The three turnover results can only end
// in a lost puck: knocked loose on up to 6, 4 or 2 of 10, a takeaway otherwise.
Outcome PenetrationOutcome() {
  const std::string& r = Game().PlayResult;
  const int roll = Roll(10);
  if (r == "TO"sv) return roll <= 6 ? Outcome::KnockedLoose : Outcome::Takeaway;
  if (r == "TO-NEUTRAL"sv) return roll <= 4 ? Outcome::KnockedLoose : Outcome::Takeaway;
  if (r == "TO-RUSH"sv) return roll <= 2 ? Outcome::KnockedLoose : Outcome::Takeaway;
  // A goal lets the carrier beat his man 8 times in 10, a save 5 and anything else 3. Being held
  // up can therefore still come before a goal.
  const int limit = r == "GOAL"sv ? 8 : r == "SAVE"sv ? 5 : 3;
  return roll <= limit ? Outcome::BeatsHim : Outcome::HeldUp;
}

// When the move line has already named the defender, "him" is enough; otherwise the name is put
// in. Cases 3 to 6 give the name either way.
std::string HeldUpLine(bool named) {
  const GameState& g = Game();
  const std::string& d = g.DefenderName;
  const int r = Roll(10);
  switch (r) {
    case 1:
      return named ? "he drives around him" : "drives around " + d;
    case 2:
      return named ? "he's forced wide" : "forced wide by " + d;
    case 3:
      return d + " stays in front of him";
    case 4:
      return "forced outside by " + d;
    case 5:
      return d + " stays with him";
    case 6:
      return d + " won't let him by";
    case 7:
      return named ? "he can't get by him" : "he can't get by " + d;
    case 8:
      return named ? "can't get around him" : "can't get around " + d;
    default:
      return named ? g.ActorName + " protects the puck" : "can't get around " + d;
  }
}

std::string BeatsHimLine(bool named) {
  const GameState& g = Game();
  const std::string& d = g.DefenderName;
  const int r = Roll(7);
  // Handled before the split because this line names the carrier, not the defender, and so suits
  // both cases.
  if (r == 1) return RandomPhrase(106) + " " + g.ActorName + "!";
  if (named) {
    switch (r) {
      case 2:
        return RandomPhrase(107);
      case 3:
        return "gets around him";
      case 4:
        return "nice move to beat him";
      case 5:
        return "dekes past him!";
      default:
        return "gets by him!";
    }
  }
  switch (r) {
    case 2:
      return "gets around " + d;
    case 3:
      return "nice move to beat " + d + "!";
    case 4:
      return "dekes past " + d + "!";
    default:
      return "gets by " + d + "!";
  }
}

void OrdinaryMiss() {
  GameState& g = Game();
  // Opens a fresh line for the SetPlayLine calls below to fill.
  AppendPlayLine("");
  for (int draws = 1;; ++draws) {
    const int roll = Roll(300);
    // With PlayFlagD at 1 the rolls 1, 3, 66 and 67 are drawn again. The count starts at 1, so the
    // 1000th draw is the last, and if it is one of these it becomes phrase 44.
    const bool thrownBack = g.PlayFlagD == 1 && (roll == 1 || roll == 3 || roll == 66 || roll == 67);
    if (thrownBack && draws < kMaxMissDraws) continue;
    if (thrownBack) {
      SetPlayLine(RandomPhrase(44));
    } else if (roll == 1 || roll == 3) {
      SetPlayLine(RandomPhrase(roll == 1 ? 47 : 46));
      SetVideoWord("HIGH");
    } else if (roll == 2) {
      SetPlayLine(RandomPhrase(48));
    } else if (roll <= 45) {
      SetPlayLine(RandomPhrase(44));
    } else if (roll >= 60 && roll <= 64) {
      SetPlayLine(RandomPhrase(42));
      g.HitPost = 1;
      SetVideoWord("POST");
      SetLineSound(21);
      // Overwrites the "missed the net" entry that DescribeMissedShot has just logged. MessageText
      // still holds the shot words, so the kind of shot is kept.
      ReplaceLastLog(g.ActorName + g.MessageText + " hit the post");
    } else if (roll == 66 || roll == 67) {
      SetPlayLine(RandomPhrase(43));
      SetLineSound(21);
      ReplaceLastLog(g.ActorName + g.MessageText + " hit the crossbar");
      SetVideoWord("CROSS");
    } else {
      // Takes 46 to 59, 65 and 68 to 300, by far the largest share. After a PENETRATE call, 8 in
      // 10 of these change to phrase 44.
      SetPlayLine(RandomPhrase(45));
      const int again = Roll(10);
      if (g.PlayCall == "PENETRATE"sv && again <= 8) SetPlayLine(RandomPhrase(44));
    }
    return;
  }
}

}  // namespace

void DescribePenetration() {
  GameState& g = Game();
  const Outcome outcome = PenetrationOutcome();
  // Must come before the lines below, most of which use the defender's name.
  if (g.DefenderName.empty()) CommentaryServices().PickDefendingSkater();
  g.ShotKind.clear();
  // The carrier's name opens the line unless the previous line already gave it. Emptying
  // MessageText then leaves only the verb part, as in "makes a move".
  g.MessageText = g.ActorName;
  if (g.PlayTextCount >= 1) {
    TrimLastLine();
    if (TextNamesPlayer(LastLine(), g.ActorName)) g.MessageText.clear();
  }
  const std::string& m = g.MessageText;
  const std::string& d = g.DefenderName;
  const int r = Roll(10);
  // True for just the move lines that end with the defender's name. If a line is added or moved,
  // this test must change with it, or "him" would refer to nobody.
  const bool named = r == 1 || r == 5 || r >= 8;
  // Four of the lines keep two blanks between the name and the verb.
  AppendPlayLine(r == 1   ? m + "  tries to get past " + d
                 : r == 2 ? m + " makes a move"
                 : r == 3 ? m + " stickhandles"
                 : r == 4 ? m + "  attempts to get to the net"
                 : r == 5 ? m + "  tries to deke past " + d
                 : r == 6 ? m + "  tries to penetrate"
                 : r == 7 ? m + " drives to the net"
                          : m + " tries to get around " + d);
  TrimLastLine();
  switch (outcome) {
    case Outcome::KnockedLoose: {
      const int k = Roll(10);
      AppendPlayLine(k == 1   ? "checked off his stick by " + d
                     : k == 2 ? "cancelled out by " + d
                     : k == 3 ? "poked loose by " + d
                              : g.ActorName + " " + RandomPhrase(123));
      break;
    }
    case Outcome::HeldUp:
      AppendPlayLine(HeldUpLine(named));
      break;
    case Outcome::BeatsHim:
      AppendPlayLine(BeatsHimLine(named));
      break;
    case Outcome::Takeaway: {
      AppendPlayLine("");
      // The new line is marked for the defending side before it is filled, since the puck has
      // changed hands.
      MarkLineSide(g.OtherSide);
      const int t = Roll(6);
      SetPlayLine(t == 1   ? RandomPhrase(177) + " " + d
                  : t == 2 ? d + " " + RandomPhrase(190)
                  : t == 3 ? RandomPhrase(184) + " " + d
                           : d + " " + RandomPhrase(182));
      // Clears the pending hit, one of the two marks that keep most pass routines silent.
      g.HitPending = 0;
      break;
    }
  }
}

void DescribeBlockedShot() {
  GameState& g = Game();
  const std::string& b = g.BlockerName;
  AppendPbpLineOf({g.ActorName, " shot blocked by ", b});
  const int r = Roll(12);
  AppendPlayLine(r <= 3   ? RandomPhrase(179) + " " + b
                 : r == 4 ? "it hits " + b
                 : r == 5 ? "it didn't get past " + b
                 : r == 6 ? "didn't make it through"
                          : b + " " + RandomPhrase(180));
  // The blocker's side gets the mark, while a missed shot is marked for the shooting side.
  SideAndCrowd(g.OtherSide);
}

void DescribeMissedShot() {
  GameState& g = Game();
  // Kept in GameState because the log entry below and the post and crossbar entries in
  // OrdinaryMiss all use it.
  g.MessageText = ShotWords(g.ShotKind);
  if (g.IceState == "PENALTY-SHOT"sv) {
    g.MessageText = " penalty shot";
    CommentaryServices().SpokenEventTime();
    // Pads the clock to five places: "4:07" becomes " 4:07" and "12:34" stays as it is, so the
    // summary columns line up.
    const std::string time = "     " + g.PlayClockText;
    incident::AddSummaryLine(" " + std::to_string(g.Period) + " " + time.substr(time.size() - 5) + " " +
                             TeamAbbrev(g.PuckSide) + " " + g.ActorName + " misses penalty shot");
  }
  AppendPbpLineOf({g.ActorName, g.MessageText, " missed the net"});
  if (g.StickBroken == 1) {
    // Replaces the "missed the net" entry written just above, so one shot keeps one log line.
    ReplaceLastLog(g.ActorName + " breaks his stick on a shot");
    static const char* const kLines[] = {"the shot went nowhere",
                                         "the weak shot won't get to the net",
                                         "nothing on the shot",
                                         "the puck slides wide of the net",
                                         "missed the net",
                                         "the shot is off target",
                                         "the puck bounces wide of the net",
                                         "well off target",
                                         "wide of the goal"};
    const int r = Roll(12);
    // Rolls 1 to 9 pick entries 0 to 8; 10 to 12 take the fallback.
    AppendPlayLine(r <= 9 ? kLines[r - 1] : "wide of the net");
    SideAndCrowd(g.PuckSide);
    ScanVideoWords(kListA);
    return;
  }
  // The out-of-play lines are told by their own routine, and the return means no video word is
  // sought for them.
  if (g.MissDestination == "REBOUND-OUT-OF-PLAY"sv) {
    DescribeShotOutOfPlay();
    SideAndCrowd(g.PuckSide);
    return;
  }
  OrdinaryMiss();
  SideAndCrowd(g.PuckSide);
  const std::string* word = VideoWord();
  // Reads the line only if the word is still empty, so HIGH, POST or CROSS set by the roll is not
  // overwritten by a guess from the text.
  if (word && word->empty()) ScanVideoWords(kListC);
}

// Sets the out-of-play mark itself, so a caller needs only to add the side and the crowd. Rolls 6
// to 10 all use phrase 95.
void DescribeShotOutOfPlay() {
  Game().MissOutOfPlay = 1;
  const int r = Roll(10);
  AppendPlayLine(r == 1   ? RandomPhrase(94)
                 : r == 2 ? "over the glass!"
                 : r == 3 ? "over the glass and into the crowd"
                 : r == 4 ? "deflects up and out of play"
                 : r == 5 ? "shot out of play"
                          : RandomPhrase(95));
  SetLineSound(2);
}

}  // namespace engine
