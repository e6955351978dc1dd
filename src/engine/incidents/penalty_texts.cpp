// Texts of the penalty call: play-text lines, the announcer's sentence, the
// play-by-play line, and the delayed-penalty announcement.
#include <string>

#include "engine/incidents/incident_support.h"
#include "engine/incidents/incidents.h"
#include "engine/engine.h"
#include "engine/incidents/penalty_steps.h"
#include "engine/state_screen.h"

using namespace std::string_view_literals;

namespace engine {

using namespace incident;

namespace incident {

namespace {

// GoalieName is used whenever it is filled, whatever side is asked for; only when it is empty does
// the side's position 6 decide. An empty net then gives an empty name, not an error.
std::string GoalieNameOf(int side) {
  GameState& g = Game();
  if (!g.GoalieName.empty()) return g.GoalieName;
  int goalie = g.OnIce(6, side);
  return ValidSlot(goalie) ? ShortName(side, goalie) : "";
}

// The piece ends in its own " , ", so callers join it directly to what follows.
std::string SpokenName(int side, int slot) {
  return NumberClause(Player(side, slot)) + FirstName(side, slot) + " " + LastName(side, slot) + " , ";
}

}  // namespace

// No blank stands after "the", because the number's text brings its own: 2 gives "will serve the 2
// minutes".
std::string WillServeLine(int side, int slot, int minutes) {
  return ShortName(side, slot) + " will serve the" + league::NumberText(minutes) + " minutes";
}

std::string FighterAnnouncement(int side, int slot, int minutes) {
  return SpokenName(side, slot) + " , " + league::NumberText(minutes) + " minutes for fighting " + " ,  ";
}

// Runs while PuckCarrierName may still hold someone else, so for a foul on a skater the actor is
// stored there before DescribePuckCarrier is called. A delay penalty tells its own short story
// instead, and any other kind gets at most the "to" line.
void GoaliePenaltyLeadIn() {
  GameState& g = Game();
  if (g.ActorName != ShownGame().PreviousActorName) AppendLine("to " + g.ActorName);
  const std::string& kind = g.GoaliePenaltyKind;
  if (kind == "SLASHING"sv || kind == "TRIPPING"sv || kind == "ROUGHING"sv) {
    g.PuckCarrierName = g.ActorName;
    DescribePuckCarrier();
  } else if (kind == "DELAY"sv) {
    AppendLine(g.ActorName + " dumps it in");
    AppendLine(GoalieNameOf(g.OtherSide) + " plays the puck", g.OtherSide);
    // Faces 1 to 9 send the puck over the glass, and only a 10 gives the trapezoid line.
    if (D(10) <= 9) {
      AppendLine("sends it out", g.OtherSide);
      AppendLine("and over the glass", g.OtherSide);
    } else {
      AppendLine("he was outside the trapezoid", g.OtherSide);
    }
  }
}

void PenaltyCalledLine() {
  GameState& g = Game();
  int line = 0;
  // The range check comes first because the count is also the index. rfind with position 0 is a
  // plain test for the start of the text, and a match is overwritten in place, so the line count
  // does not grow.
  if (g.PlayTextCount >= 1 && g.PlayTextCount <= PlayTextLines && g.PlayText[g.PlayTextCount].rfind("delayed", 0) == 0) {
    line = g.PlayTextCount;
    g.PlayText[line] = "penalty called";
  } else {
    line = AppendLine("penalty called");
  }
  // Zero means there is no line to mark, so the tables below are left alone.
  if (line == 0) return;
  g.ScrumLine = line - 1;
  if (g.DelayedPenalty == 0)
    g.SlotFlagC[line] = 1;
  else
    g.PlayTextSide[line] = g.DelayedOffendingSide;
  // Has to follow the choice above: for a goalie's delay penalty it overrides the offending side
  // just stored.
  if (g.GoaliePenalty == 1 && g.GoaliePenaltyKind == "DELAY"sv) g.PlayTextSide[line] = g.OtherSide;
  g.StepSound[line] = 2;
}

// Tells of the foul in two lines, with both players' sportsmanship ratings in the first. The
// victim is picked at random from the other side and serves the text only; nothing is stored about
// him.
void MatchPenaltyLines() {
  GameState& g = Game();
  int s = g.PenaltyTurnSide;
  int o = Other(s);
  std::string n1 = LastName(s, g.PenaltyTurnSlot);
  int victim = g.OnIce(D(5), o);
  // One second try, at position 4 or 5, when the first position drawn was empty. If this fails
  // too, the name stays empty and the rating reads 0.
  if (!ValidSlot(victim)) victim = g.OnIce(D(2) + 3, o);
  std::string n2 = ValidSlot(victim) ? LastName(o, victim) : "";
  std::string s1 = Num(Player(s, g.PenaltyTurnSlot).SportsmanshipRating);
  std::string s2 = ValidSlot(victim) ? Num(Player(o, victim).SportsmanshipRating) : "0";
  // Five faces in ten give the cheap shot, three the shot and two the poke.
  int r = D(10);
  std::string verb = r <= 5 ? " took a cheap shot at " : r <= 8 ? " took a shot at " : " took a poke at ";
  // Read before anything is appended, so that both new lines take the side of the line that was
  // last until now. The clamp keeps the count inside the table.
  int before = g.PlayTextSide[std::clamp(g.PlayTextCount, 0, PlayTextLines)];
  AppendLine(n1 + "(" + s1 + ")" + verb + n2 + "(" + s2 + ")" + "!", before);
  int t = D(10);
  AppendLine(n1 + (t <= 3 ? " tried to injure " : " tried to hurt ") + n2 + "!", before);
}

void HighStickingLines() {
  GameState& g = Game();
  int s = g.PenaltyTurnSide;
  if (s != g.OtherSide || g.ScrumKind == 2) return;
  // After a goal the lines go on only if the penalty was a delayed one or the MinorEndsOnGoal rule
  // is 0.
  if (g.PlayResult == "GOAL"sv && !(g.DelayedPenalty != 0 || league::Rules().MinorEndsOnGoal == 0)) return;
  // Rolled ahead of the tests, so each penalty that gets this far uses one die, whatever its name.
  int r = D(2);
  if (g.PenaltySeverity != "double minor"sv && g.PenaltyName == "high sticking"sv && r == 1)
    AppendLine(g.ActorName + " caught a high stick");
  if (g.PenaltySeverity == "major"sv && g.PenaltyName == "high sticking"sv) {
    std::string text = g.ActorName + " caught a high stick";
    // The later roll wins: blood on the face comes up in 1/5 of the cases, bleeding in 4/5 x 1/3 =
    // 4/15, and the plain text stays in the other 8/15.
    if (D(3) == 1) text = g.ActorName + " is bleeding";
    if (D(5) == 1) text = "blood on the face of " + g.ActorName;
    AppendLine(text);
  }
}

// The announcement is added to, not replaced, so several offenders of one call end up in one
// spoken text.
void OrdinaryPenaltyLine() {
  GameState& g = Game();
  int s = g.PenaltyTurnSide;
  int p = g.PenaltyTurnSlot;
  AppendLine(ShortName(s, p) + league::NumberText(g.PenaltyLength) + ":00, " + g.PenaltyName, s);
  g.PenaltyAnnouncement += " " + City(s) + " penalty to " + SpokenName(s, p) + " , " +
                           league::NumberText(g.PenaltyLength) + " minutes for " + g.PenaltyName + " ";
}

// Besides the lines, this sets PenaltyName from the goalie's kind of penalty.
// GoaliePenaltyAnnouncement and PenaltyPbpLine read that name, so they need this to have run
// before them.
void GoaliePenaltyLines() {
  GameState& g = Game();
  int s = g.PenaltyTurnSide;
  int p = g.PenaltyTurnSlot;
  // The server's coach may put another skater in the box (shown after the play).
  g.GoaliePenaltyPending = 1;
  g.GoaliePenaltySide = s;
  g.GoaliePenaltyServer = p;
  const std::string& kind = g.GoaliePenaltyKind;
  std::string len = league::NumberText(g.PenaltyLength);
  if (kind == "TRIPPING"sv || kind == "ROUGHING"sv || kind == "SLASHING"sv) {
    g.PenaltyName = league::LowerCase(kind);
    AppendLine(GoalieNameOf(s) + len + ":00, " + g.PenaltyName, s);
    // The screen the foul was called on: the play may since have moved him
    // (a pass made him the carrier), so the one noted at the call counts.
    std::string screen;
    if (ValidSide(g.PuckSide)) {
      if (ValidSlot(g.PresetScreenSlot)) {
        screen = ShortName(g.PuckSide, g.PresetScreenSlot);
      } else {
        // The last match counts: with positions 1 and 3 both at spot 2, the skater at 3 is named.
        for (int k = 1; k <= 3; ++k) {
          int a = g.OnIce(k, g.PuckSide);
          if (g.AttackerSpot[k] == 2 && ValidSlot(a)) screen = ShortName(g.PuckSide, a);
        }
      }
    }
    std::string verb = kind == "TRIPPING"sv ? "he tripped " : kind == "SLASHING"sv ? "he slashed " : "he roughed ";
    AppendLine(verb + screen + " in front of the net", g.OtherSide);
    AppendLine(WillServeLine(s, p, g.PenaltyLength), s);
  } else if (kind == "DELAY"sv) {
    g.PenaltyName = "delay of game";
    AppendLine(GoalieNameOf(s) + len + ":00, " + g.PenaltyName, s);
    AppendLine(WillServeLine(s, p, g.PenaltyLength), s);
  }
}

// Names two players: the goalie as the offender and the skater of the turn as the one who serves.
// With no valid goalie at position 6, only the city is named as offender.
void GoaliePenaltyAnnouncement() {
  GameState& g = Game();
  int s = g.PenaltyTurnSide;
  int goalie = g.OnIce(6, s);
  std::string a = " " + City(s) + " penalty to ";
  if (ValidSlot(goalie)) a += SpokenName(s, goalie);
  a += " , " + league::NumberText(g.PenaltyLength) + " minutes for " + g.PenaltyName + ", ";
  a += " the penalty is served by " + SpokenName(s, g.PenaltyTurnSlot);
  g.PenaltyAnnouncement += a;
}

// The team minutes are added here, the last play-text line is replaced by the penalty's name, and
// the announcement is assigned, so whatever was gathered in it before is dropped.
void TooManyMen() {
  GameState& g = Game();
  int s = g.PenaltyTurnSide;
  int p = g.PenaltyTurnSlot;
  g.PenaltyMinutes[s] += g.PenaltyLength;
  g.PenaltyName = "too many men on the ice";
  ReplaceLastLine(g.PenaltyName);
  AppendLine(WillServeLine(s, p, g.PenaltyLength));
  if (D(2) == 1) {
    int r = D(10);
    // Faces 1 and 2 give the confusion line, 3 and 4 the bad change, and 5 to 10 the sloppy one.
    AppendLine(r <= 2 ? "confusion on the " + City(s) + " line change"
               : r <= 4 ? "bad line change there" : "sloppy line change there");
  }
  // The bench minor is announced as two minutes whatever the league's minor
  // length; the will-serve line above states the real length.
  g.PenaltyAnnouncement = City(s) + " penalty , two minutes,  to many men on the ice , " +
                          " the penalty is served by " + NumberClause(Player(s, p)) + FirstName(s, p) + " " +
                          LastName(s, p) + " ";
}

// A bench minor is put down to the city, since the slot of the turn only serves it.
void PenaltyPbpLine() {
  GameState& g = Game();
  int s = g.PenaltyTurnSide;
  std::string tail = league::NumberText(g.PenaltyLength) + ":00, " + g.PenaltyName;
  if (g.PenaltyName == "too many men on the ice"sv)
    AddPbpLine(City(s) + tail);
  else
    AddPbpLine(ShortName(s, g.PenaltyTurnSlot) + tail);
}

}  // namespace incident

void AnnounceDelayedPenalty() {
  GameState& g = Game();
  int o = g.OtherSide;
  AddPbpLine("delayed penalty called against " + City(o));
  // With several offenders the highest position wins, as each match overwrites the one before.
  // With none, the hitter already stored stays.
  for (int k = 1; k <= 6; ++k) {
    int slot = g.OnIce(k, o);
    if (g.PenaltyOffender(k, o) == 1 && ValidSlot(slot)) {
      g.HitterSlot = slot;
      g.HitterName = ShortName(o, slot);
    }
  }
  // The check that drew the penalty is told even after a dump-in the
  // defenders won back, which otherwise stops the hit line.
  const int dumpRecovered = g.DumpRecovered;
  g.DumpRecovered = 0;
  if (g.DelayedPenaltyKind != "MISC"sv) {
    // Set before DescribeHit runs, and left set afterwards.
    g.HitOnPlay = 1;
    DescribeHit();
    SetLastLineSide(g.PuckSide);
  }
  g.DumpRecovered = dumpRecovered;
  // PenaltyCalledLine later recognises this line by its first word and turns it into "penalty
  // called", so the text must keep starting with "delayed".
  int line = AppendLine("delayed penalty called");
  if (line == 0) line = g.PlayTextCount;
  g.SlotFlagC[line] = 1;
  g.DelayedPenaltyAnnounced = 1;
}

}  // namespace engine
