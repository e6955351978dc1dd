// Clears out of the zone, clear attempts and dump-ins, icing.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/rules_file.h"
#include "league/setup_file.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Callers count on 1 to n: DumpIn turns rolls 4 to 12 into indexes 0 to 8 of its table.
int Roll(int n) { return league::RandomInt(n); }

bool ShortPlayByPlay() { return league::Settings().ProgramSetup.PbpOption == 1; }

// The line before the one just appended, rewritten in its place.
void ReplaceLineBefore(const std::string& text) {
  // Taking back the last line makes the one before it the last, which SetPlayLine then overwrites.
  // If there was just one line, the count falls to 0 and SetPlayLine writes nothing.
  TakeBackLine();
  SetPlayLine(text);
  MarkLineSide(Game().PuckSide);
}

// Builds the text only; the caller appends it. At even strength some wordings say the side was
// forced or just managed it, while at uneven strength the plain forms are used.
std::string DefensiveClearLine(const std::string& name, bool evenStrength) {
  const std::string team = TeamName(Game().PuckSide);
  // The default case takes what lies above 21: rolls 22 and 23 at even strength, 22 to 25
  // otherwise.
  const int r = Roll(evenStrength ? 23 : 25);
  switch (r) {
    case 1:
      return evenStrength ? name + " forced to clear the puck" : name + " clears the puck";
    case 2:
      return evenStrength ? name + " just gets it out" : name + " gets it out";
    case 3:
      return evenStrength ? name + " just " + RandomPhrase(138) : name + " " + RandomPhrase(138);
    case 4:
      return name + " " + RandomPhrase(141);
    case 5:
      return RandomPhrase(142);
    case 6:
      return name + " sends it back out";
    case 7:
      return name + " sends it clear";
    case 8:
      return name + " clears the zone";
    case 9:
      return name + " chips it back out";
    case 10:
      return name + " flips it out of the zone";
    case 11:
      return "the puck moves back out of the zone";
    case 12:
      return "the puck is moved back out";
    case 13:
      return name + " turns and shoots it back out";
    case 14:
      return name + " gets it out along the boards";
    case 15:
      return "sent clear of the " + team + " zone";
    case 16:
      return "sent around the boards and back out";
    case 17:
      return "cleared back across the " + team + " line";
    case 18:
      return "sent back out of the " + team + " zone";
    case 19:
      return "cleared out of trouble by " + name;
    case 20:
      return "cleared back to safety by " + name;
    case 21:
      return name + " clears it";
    default:
      return evenStrength ? name + " forced to clear it" : name + " clears it";
  }
}

// Tells the clear and then where the puck went. Reads the clearing player from MessageText, which
// DescribeClearAttempt sets just before.
void DefensiveClear() {
  GameState& g = Game();
  const std::string& name = g.MessageText;
  AppendPlayLine(DefensiveClearLine(name, g.SkatersOnIce[1] == g.SkatersOnIce[2]));
  MarkLineSide(g.PuckSide);
  // Side and sound go to the last line, so both must be set before the next append.
  SetLineSound(3);
  // An empty line held open for the follow-up: the branches below either fill it or take it back.
  AppendPlayLine("");
  MarkLineSide(g.PuckSide);
  if (WordIs(g.IceState, "NEUTRAL-ZONE")) {
    const int r = Roll(20);
    if (r == 1)
      SetPlayLine("it's played at center ice");
    else if (r == 2)
      SetPlayLine("recovered in the neutral zone");
    else if (r == 3)
      SetPlayLineOf({TeamNameView(g.OtherSide), " gets it near center"});
    else if (r == 4)
      SetPlayLine("makes it out to the neutral zone");
    else if (r == 11)
      SetPlayLine("nice play to stop it near center");
    else {
      // Once the empty line is gone the clear is the last line again. Rolls 5 to 10 overwrite it
      // with a phrase, and it keeps the side and sound set above; rolls 12 to 20 leave it as it
      // was.
      TakeBackLine();
      if (r >= 5 && r <= 10) SetPlayLine(RandomPhrase(r <= 7 ? 139 : 140));
    }
    return;
  }
  const int r = Roll(7);
  if (r == 1)
    SetPlayLine("it goes all the way down");
  else if (r == 2)
    SetPlayLine("and all the way down");
  else if (r == 3)
    SetPlayLine("all the way to the other end");
  else if (r == 4)
    SetPlayLine(RandomPhrase(143));
  else
    TakeBackLine();
  const int waveRoll = Roll(100);
  const int us = g.PuckSide, them = g.OtherSide;
  // The side must be outnumbered only by what PlaySideTable accounts for. Five against six with 1
  // in the table for the other side passes, as 5 equals 6 - 1; four against five with zeros fails.
  if (waveRoll < 30 && g.IcingCalled == 0 && g.SkatersOnIce[us] < g.SkatersOnIce[them] &&
      g.SkatersOnIce[us] - g.PlaySideTable[us] == g.SkatersOnIce[them] - g.PlaySideTable[them] &&
      league::Rules().Icing != 2) {
    AppendPlayLine(RandomPhrase(152));
    MarkLineSide(us);
  }
}

// Tells a dump-in by the player in MessageText and ends with the loss of possession, whichever
// wording was chosen.
void DumpIn() {
  GameState& g = Game();
  const std::string& name = g.MessageText;
  static const char* const kPlain[] = {
      "soft dump to the corner",     "played deep in attacking zone", "sent in deep around the boards",
      "sent deep to the end boards", "shot deep in the zone",         "flipped into the corner",
      "dumped into the corner",      "shot around the boards",        "played into the corner"};
  const int r = Roll(13);
  if (r == 1)
    AppendPlayLineOf({name, " dumps it in"});
  else if (r == 2)
    AppendPlayLineOf({name, " gets it deep"});
  else if (r == 3)
    AppendPlayLineOf({name, " sends it in"});
  else if (r <= 12)
    AppendPlayLineOf({kPlain[r - 4]});
  else
    AppendPlayLineOf({name, " just gets it deep"});
  // PlayStep may lie outside the table; 0 then stands for no spot and the corner wording is
  // skipped.
  const int spot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
  // Overwrites the dump line just appended instead of adding a second one, so it has to run before
  // the closing line.
  if (WordIs(g.PrevIceState, "OFFENSE-ZONE") && WordIs(g.PlayCall, "CLEAR") && spot == 1) {
    static const char* const kCorner[] = {"chips the puck to the corner",       "sends it to the corner",
                                          "played safely to the corner",        "played back off the end boards",
                                          "plays the puck into the far corner", "chipped back behind the net"};
    const int c = Roll(8);
    // Rolls 1 to 6 index the six wordings; 7 and 8 use the named line.
    if (c <= 6)
      SetPlayLineOf({kCorner[c - 1]});
    else
      SetPlayLineOf({name, " leaves the puck in deep"});
  }
  // Belongs to the dump line, so it is set before the next append changes which line is last.
  SetLineSound(3);
  AppendPlayLine("and they give up possession");
  MarkLineSide(g.PuckSide);
}

}  // namespace

// Writes the log entry in both modes. With the short play-by-play it then only marks a side and
// stops; otherwise it also adds a play line.
void DescribeClear() {
  GameState& g = Game();
  const std::string team = TeamName(g.OtherSide);
  AppendPbpLineOf({team, WordIs(g.IceState, "DEFENSE-ZONE") ? " clears the puck all the way down"
                                                            : " clears the puck to the neutral zone"});
  if (ShortPlayByPlay()) {
    // No play line is appended in this mode, so the side is stored under the number of the log
    // entry.
    if (g.PlayTextSide.InRange(g.PbpLineCount)) g.PlayTextSide[g.PbpLineCount] = g.PuckSide;
    return;
  }
  // The empty line gives SetPlayLine something to fill. Rolls 6 and 7 drop it again and rewrite
  // the line before it.
  AppendPlayLine("");
  MarkLineSide(g.PuckSide);
  const int r = Roll(10);
  switch (r) {
    case 1:
      SetPlayLine("he's forced to clear the puck");
      break;
    case 2:
      SetPlayLineOf({team, " just gets it out"});
      break;
    case 3:
      SetPlayLineOf({team, " just ", RandomPhrase(138)});
      break;
    case 4:
      SetPlayLineOf({team, " ", RandomPhrase(141)});
      // Rolls 4, 6 and 7 return here or below, so they do not reach the sound at the end.
      return;
    case 5:
      SetPlayLine(RandomPhrase(142));
      break;
    case 6:
      ReplaceLineBefore("gets it back but can't hold the zone");
      return;
    case 7:
      ReplaceLineBefore("the puck bounces back to center");
      return;
    case 8:
      SetPlayLineOf({"chipped back out by ", team});
      break;
    case 9:
      SetPlayLine("moved back out of harm's way");
      break;
    default:
      SetPlayLine("steered back out of the zone");
      break;
  }
  SetLineSound(3);
}

void DescribeClearAttempt() {
  GameState& g = Game();
  // Comes before the flags are changed, so a clear that ends in a goal leaves them untouched.
  if (WordIs(g.PlayResult, "CLEAR-GOAL")) return;
  g.NoShotBuildUp = 1;
  g.HitPending = 0;
  const std::string_view us = TeamNameView(g.PuckSide);
  // Where the play started decides between a clear and a dump-in, for the log entry as well as for
  // the play lines.
  const bool fromDefence = WordIs(g.PlayStartIceState, "DEFENSE-ZONE");
  if (!fromDefence)
    AppendPbpLineOf({us, " dumps the puck in, recovered by ", TeamNameView(g.OtherSide)});
  else if (g.OverGlassPenalty == 1)
    AppendPbpLineOf({us, " clears the puck over the glass"});
  else
    AppendPbpLineOf({us, WordIs(g.IceState, "NEUTRAL-ZONE") ? " clears the puck to the neutral zone"
                                                            : " clears the puck all the way down"});
  if (g.OverGlassPenalty == 1) {
    AppendPlayLineOf({g.ActorName, " clears it"});
    AppendPlayLine("and it's over the glass");
    // Without a penalty the call is explained in two more lines, the second marked for
    // PlayAttackSide instead of PuckSide.
    if (!WordIs(g.PlayResult, "PENALTY")) {
      AppendPlayLine("the puck was deflected out of play");
      SetLineSound(2);
      MarkLineSide(g.PuckSide);
      AppendPlayLine("no penalty");
      MarkLineSide(g.PlayAttackSide);
    }
    return;
  }
  // Hands the name to DefensiveClear and DumpIn, which read it from MessageText, so it must be set
  // before either call.
  g.MessageText = g.ActorName;
  if (fromDefence)
    DefensiveClear();
  else
    DumpIn();
}

void DescribeIcing() {
  GameState& g = Game();
  // Overwrites the newest log entry instead of adding one. Entries count from 1, so the vector
  // must be larger than the count for the index to exist.
  if (g.PbpLineCount >= 1 && g.PbpLines.size() > static_cast<std::size_t>(g.PbpLineCount))
    JoinInto(g.PbpLines[static_cast<std::size_t>(g.PbpLineCount)], {"icing called against ", TeamNameView(g.PuckSide)});
  const int r = Roll(6);
  // Five times in six a general phrase is used; the rest pick a wording that fits how the league's
  // icing rule is called.
  if (r >= 2) {
    AppendPlayLine(RandomPhrase(144));
  } else {
    const int s = Roll(10);
    const int rule = league::Rules().Icing;
    if (rule == 0)
      AppendPlayLine(s <= 2   ? "they touch it for icing"
                     : s <= 4 ? "icing called on the touch up"
                              : "touched up for icing");
    else if (rule == 3)
      AppendPlayLine(s <= 2 ? "and icing is called" : "icing is called");
    else
      AppendPlayLine(s <= 3 ? "icing called as it crosses the line" : "crosses the line for icing");
  }
  SetLineSound(2);
}

}  // namespace engine
