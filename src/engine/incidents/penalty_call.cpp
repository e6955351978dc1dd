// The penalty call: the per-player turn over the marked offenders, severity,
// length and box state, fight penalty lengths and statistics, the summary
// line and event-log entry, and the faceoff spot the game resumes from.
#include <string>

#include "engine/incidents/incident_support.h"
#include "engine/incidents/incidents.h"
#include "engine/incidents/penalty_steps.h"

using namespace std::string_view_literals;

namespace engine {

using namespace incident;

namespace {

// Carries a called penalty from the marks on the offenders to box time, statistics, text lines and
// the next faceoff. CallPenalty plays the fight first when there is one, gives a PlayerTurn to
// each marked position that holds a valid slot, and ends with the brawl steps and Aftermath. The
// steps talk through the shared Game() state: Severity sets the length, the misconduct steps add
// their seconds, and statistics and summary read both, so the order inside PlayerTurn matters. Box
// state is kept for slot p, while penalty counts and printed names use ChargedSlot, which can
// differ for a goalie's penalty.
bool GoalOnDelayedPenalty() {
  GameState& g = Game();
  return g.PlayResult == "GOAL"sv && g.DelayedPenalty >= 1;
}

// Severity, length and the box flags set before the name is chosen.
void Severity(int s, int k, int p) {
  GameState& g = Game();
  const league::RulesRecord& r = league::Rules();
  g.ChargedSlot = p;
  // Position 6 is charged with a goalie's penalty, while the box fields below still go to p, the
  // skater who serves it.
  if (g.GoaliePenalty == 1) g.ChargedSlot = g.OnIce(6, s);
  g.ServesFullTime(s, p) = 0;
  g.JustPenalized(s, p) = -99;

  // m is the chance of a major in a thousand: 20 is two percent, 40 after ScrumMarkPrev, 60 with
  // the rate step as well. The tests down to the draw overwrite it in order, so a later one wins:
  // a fight sets 1000, a goal puts it back to 0, and switching minors off forces a major whatever
  // came before.
  double m = 20;
  if (g.ScrumMarkPrev == 1) m *= 2;
  double u = U();
  const league::PlayerRecord& pl = Player(s, p);
  // The 0.01 keeps the divisor from being zero for a player without games. At u = 0.5 the
  // threshold in the next test is 0.35, so a rate of 0.4 raises the chance by half.
  double realRate = pl.SeasonStats[1].PenaltyMinutes /
                    (pl.SeasonStats[1].GamesPlayed * teams::Weights().PlayerWeight(p, s, 1) + 0.01);
  if (u * 0.3 + 0.2 < realRate) m *= 1.5;
  if (g.ScrumKind == 1) m = 0;
  if (g.ScrumKind == 2) m = 1000;
  if (g.SlashingCall == 1 || g.TrippingCall == 1 || g.InterferenceCall == 1) m = 0;
  if (g.PlayResult == "GOAL"sv) m = 0;
  g.SubstituteAllowed(s, p) = 0;
  if (g.TooManyMenPenalty == 1 || g.OverGlassPenalty == 1 || g.GoaliePenalty == 1) m = 0;
  if (g.GamePenaltyCount(s, p) > 2) m = 0;
  if (g.PlayResult == "CLEAR-SAVE"sv || g.PlayResult == "CLEAR-GOAL"sv) m = 0;
  if (g.FightAtStoppage == 1) m = 1000;
  if (r.MajorPenalties == 0) m = 0;
  if (r.MinorPenalties == 0) m = 1000;

  int roll = D(1000);
  if (roll <= m) {
    g.PenaltyLength = MajorMinutes();
    g.PenaltyName = g.PenaltySeverity = "major";
    g.PenaltyKind(s, p) = 2;
    g.ServesFullTime(s, p) = 1;
    if (r.SubOnCoincidentalMajors == 1 && g.ScrumKind == 2) {
      g.SubstituteAllowed(s, p) = g.ServesFullTime(s, p) = g.InPenaltyBox(s, p) = 1;
    }
    // Provisional for a fight: FightLengthsAndStatistics later replaces this value with the
    // SubOnCoincidentalMajors rule.
    if (g.ScrumKind == 2) g.SubstituteAllowed(s, p) = 1;
    // A match penalty needs a lone offender on his side, no delayed penalty and no scrum. Even
    // then half of the cases stop at the coin toss, unless ScrumMarkPrev is set.
    if (r.MatchPenalties == 1 && g.DelayedPenalty == 0 && g.ScrumKind == 0 && g.SidePenaltyCount[s] == 1) {
      int half = D(2);
      if (half == 1 || g.ScrumMarkPrev == 1) {
        // The draws are made before the test, so their number does not depend on which condition
        // succeeds. With a rate of 2.5 the last condition holds when u1 is below 0.5, the one with
        // d10 when u2 is below 0.3.
        double u1 = U();
        double u2 = U();
        double u3 = U();
        int d10 = D(10);
        int d5 = D(5);
        double rate = PenaltyRate(s, p);
        bool match = d5 == 1 || BelowRating(u3 * 10 + 1, FightRating(s, p)) || (d10 == 1 && u2 * 5 + 1 < rate) ||
                     u1 * 3 + 1 < rate;
        if (match) {
          g.MatchPenalty = 1;
          g.PenaltyLength = 10;
          g.PenaltyName = "match";
          g.SubstituteAllowed(s, p) = 1;
          g.ServesFullTime(s, p) = 0;
          // BoxTimeAndState can set this flag again; MatchPenaltyStep clears it for good later in
          // the turn.
          g.InPenaltyBox(s, p) = 0;
        }
      }
    }
  } else {
    g.PenaltyLength = MinorMinutes();
    g.PenaltyName = g.PenaltySeverity = "minor";
    // When the goal wipes out the minor, PenaltyKind keeps its former value and no substitute is
    // arranged.
    if (!(g.PlayResult == "GOAL"sv && r.MinorEndsOnGoal == 1)) {
      g.PenaltyKind(s, p) = 1;
      if (g.ScrumKind == 1) {
        g.SubstituteAllowed(s, p) = 0;
        if (r.SubOnCoincidentalMinors == 1) {
          g.SubstituteAllowed(s, p) = 1;
          g.StoppageWait(s, p) = 99;
        }
        if (g.ScrumLine >= 0 && g.ScrumLine <= PlayTextLines) g.PlayerTableB(s, g.ScrumLine) = k;
      }
    }
    int chance = 4;
    // A fresh draw that hides the outer u. With an era factor of 1.75 a value below 0.5 lifts the
    // double-minor chance from 4 to 7 in a hundred.
    double u = U();
    if (u * 1.5 + 1 < g.EraPenaltyFactor) chance = 7;
    int roll100 = D(100);
    // A double minor is given at five against five with no penalty on the other side, and not for
    // calls whose infraction is already fixed by the flags tested here.
    if (r.DoubleMinors == 1 && g.TooManyMenPenalty == 0 && g.GoaliePenalty == 0 && g.SidePenaltyCount[Other(s)] == 0 &&
        roll100 <= chance && g.SkatersOnIce[1] == 5 && g.SkatersOnIce[2] == 5 && g.PlayResult != "GOAL"sv &&
        g.TrippingCall != 1 && g.InterferenceCall != 1 && g.OverGlassPenalty != 1) {
      g.PenaltyKind(s, p) = 5;
      g.PenaltyName = "double minor";
      // Two minutes become four, and FightLengthsAndStatistics recognises a double minor by
      // exactly that length.
      g.PenaltyLength *= 2;
    }
  }
  // A side already down to three skaters gets a substitute, so the penalty does not take another
  // man off, except when AllowedSkaters is itself 3.
  if (g.SkatersOnIce[s] <= 3) {
    g.SubstituteAllowed(s, p) = 1;
    if (g.AllowedSkaters == 3) g.SubstituteAllowed(s, p) = 0;
  }
  g.PenaltySeverity = g.PenaltyName;
  // Must come last: it reads the severity word out of PenaltyName and then overwrites it with the
  // infraction.
  ChoosePenaltyName();
}

// Box time and box state. A penalty that the goal ends before it starts
// ("Ends on goal") sends nobody to the box; the summary step clears its time.
void BoxTimeAndState(int s, int p) {
  GameState& g = Game();
  const league::RulesRecord& r = league::Rules();
  bool major = g.PenaltySeverity == "major"sv;
  // Any severity other than "major", double minors and matches included, follows the minor rule
  // here.
  bool wiped = g.PlayResult == "GOAL"sv && (major ? r.MajorEndsOnGoal == 1 : r.MinorEndsOnGoal == 1);
  // Added to what the slot still owes: 60 seconds left plus a two-minute minor gives 180.
  g.PenaltySeconds(s, p) += g.PenaltyLength * 60;
  if (g.ScrumKind > 0) g.FightPenaltyFlag(s, p) = 1;
  if (!wiped) g.InPenaltyBox(s, p) = 1;
}

void ThirdFightMajorFlag(int s, int p) {
  // Runs before this fight is counted, so two stored fights make this one the third. The explicit
  // 0 keeps the flag from carrying over to the next offender.
  GameState& g = Game();
  g.ThirdFightMajor = (league::Rules().ThreeFightMajorsMisconduct == 1 && g.ScrumKind == 2 &&
                       Player(s, p).Fights[3] == 2)
                          ? 1
                          : 0;
}

void InstigatorMinor(int s, int p) {
  GameState& g = Game();
  if (g.InstigatorCalled != 1 || s != g.OtherSide) return;
  // FightMisconduct reads this flag later in the turn and gives the instigator a misconduct
  // without a further draw, if misconducts are in force.
  g.PenaltyFlagH(s, p) = 1;
  g.SubstituteAllowed(s, p) = 0;
  g.PenaltyLength += 2;
  // He sits out his two extra minutes before the major: the clock gives his
  // side its place back only once they are over.
  g.PenaltySeconds(s, p) += 2 * 60;
  g.PlayerGameFlagA(s, p) += 1;
}

// Fight lengths and the penalty statistics of the charged player.
void FightLengthsAndStatistics(int s, int k, int p) {
  GameState& g = Game();
  // A goal on the delayed penalty leaves the player's counts and minutes untouched;
  // SummaryAndEventLog then cancels the box time.
  if (GoalOnDelayedPenalty()) return;
  const league::RulesRecord& r = league::Rules();
  bool instigatingSide = g.InstigatorCalled == 1 && s == g.OtherSide;
  int c = g.ChargedSlot;
  if (!ValidSlot(c)) return;
  if (g.ScrumKind == 2) {
    // Sets 2 and 3 are two copies of the statistics that get the same additions. The length is
    // assigned afresh in each pass, so it does not grow: 5 for a plain fighting major, 7 for the
    // instigator, 10 or 12 for a double one.
    for (int set = 2; set <= 3; ++set) {
      if (g.ScrumLine >= 0 && g.ScrumLine <= PlayTextLines) g.PlayerTableB(s, g.ScrumLine) = k;
      g.SubstituteAllowed(s, p) = r.SubOnCoincidentalMajors;
      g.PenaltyName = "fighting";
      if (g.DoubleFightMajor(k, s) == 0) {
        g.PenaltyLength = MajorMinutes() + (instigatingSide ? 2 : 0);
        g.FightPenaltyFlag(s, p) = 1;
        CountFight(s, c, set, 1);
      } else {
        g.PenaltyLength = 2 * MajorMinutes();
        g.PenaltySeconds(s, p) = g.PenaltyLength * 60;
        AddCapped(Player(s, c).MajorPenalties[set], 2);
        // The game count is not split by set, so it is raised in one of the two passes.
        if (set == 2) g.GamePenaltyCount(s, c) += 1;
        if (instigatingSide) g.PenaltyLength += 2;
        g.FightPenaltyFlag(s, p) = 1;
        CountFight(s, c, set, 2);
      }
      g.ServesFullTime(s, p) = 1;
    }
  }
  // A too-many-men penalty stops here, before any count or minutes go to the charged player.
  if (g.TooManyMenPenalty == 1) return;
  int len = g.PenaltyLength;
  g.GamePenaltyCount(s, c) += 1;
  // A double minor counts as two penalties, and the instigator's extra minor adds one more.
  if (len == 4) g.GamePenaltyCount(s, c) += 1;
  if (instigatingSide) g.GamePenaltyCount(s, c) += 1;
  g.PenaltyMinutes[s] += len;
  league::PlayerRecord& pl = Player(s, c);
  for (int set = 2; set <= 3; ++set) {
    AddCapped(pl.SeasonStats[set].PenaltyMinutes, len);
    if (instigatingSide) AddCapped(pl.MinorPenalties[set], 1);
    if (len == 2) AddCapped(pl.MinorPenalties[set], 1);
    if (len == 4) AddCapped(pl.MinorPenalties[set], 2);
    if (len == 5) AddCapped(pl.MajorPenalties[set], 1);
    // Relies on the misconduct steps having run already. A game misconduct is first added as a
    // plain one and then taken back, so it ends up under GameMisconducts.
    if (g.MisconductSeconds(s, c) > 0 || g.GameMisconduct(s, c) == 1) {
      AddCapped(pl.Misconducts[set], 1);
      if (set == 2) g.GamePenaltyCount(s, c) += 1;
      if (g.GameMisconduct(s, c) == 1) {
        AddCapped(pl.GameMisconducts[set], 1);
        AddCapped(pl.Misconducts[set], -1);
      }
    }
  }
}

// A fighter who took two fighting majors in this call (he went after a
// second opponent) is put out of the game.
void EjectionStep(int s, int k, int p) {
  GameState& g = Game();
  if (g.ScrumKind != 2 || g.DoubleFightMajor(k, s) != 1 || GoalOnDelayedPenalty()) return;
  // The same flag makes CanServe refuse him when a bench player is sought to serve a penalty.
  teams::Slots().Scratched(s, p) = 1;
  g.PenaltyFlagF(s, p) = 1;
  g.EjectionText += " " + ShortName(s, g.ChargedSlot) + "(" + Abbrev(s) + ")";
  AppendLine(LastName(s, p) + " will be ejected!");
}

void PlayerTurn(int s, int k, int p) {
  GameState& g = Game();
  // The steps called without arguments, and ChoosePenaltyName, find the current offender in these
  // three fields, so they must be set before Severity.
  g.PenaltyTurnSide = s;
  g.PenaltyTurnPosition = k;
  g.PenaltyTurnSlot = p;
  Severity(s, k, p);
  if (g.MatchPenalty == 1) MatchPenaltyLines();
  BoxTimeAndState(s, p);
  HighStickingLines();
  if (g.OverGlassPenalty == 1) g.PenaltyName = "delay of game";
  if (g.ScrumKind != 2 && g.GoaliePenalty == 0) {
    OrdinaryPenaltyLine();
    OrdinaryMisconduct();
  }
  if (g.GoaliePenalty == 1) {
    GoaliePenaltyLines();
    GoaliePenaltyAnnouncement();
  }
  if (g.TooManyMenPenalty == 1) TooManyMen();
  PenaltyPbpLine();
  if (s == 2 && g.ScrumKind != 2 && g.PlayTextCount >= 0 && g.PlayTextCount <= PlayTextLines)
    g.StepSound[g.PlayTextCount] = 9;
  SetLastLineSide(s);
  ThirdFightMajorFlag(s, p);
  InstigatorMinor(s, p);
  // Has to follow BoxTimeAndState, because it wipes the box time stored there and hands five
  // minutes to a team-mate.
  if (g.MatchPenalty == 1) MatchPenaltyStep();
  FightMisconduct();
  HitMisconduct();
  // Comes after the misconducts, whose seconds it counts, and before the summary, which prints the
  // season minutes including this penalty.
  FightLengthsAndStatistics(s, k, p);
  SummaryAndEventLog(s, p);
  EjectionStep(s, k, p);
}

// The next faceoff, the delayed-penalty goal note, the coach's complaint and
// the rough-game remark.
void Aftermath(int linesBefore) {
  GameState& g = Game();
  // Later tests win: the defending side is the default, PuckSide replaces it when the attackers
  // have more penalties, then a delayed penalty and finally a puck over the glass decide. An
  // invalid result falls back to OtherSide or 2.
  int f = g.PlayDefendSide;
  if (ValidSide(g.PlayAttackSide) && ValidSide(g.PlayDefendSide) &&
      g.SidePenaltyCount[g.PlayAttackSide] > g.SidePenaltyCount[g.PlayDefendSide])
    f = g.PuckSide;
  if (g.DelayedPenalty >= 1) f = g.PlayDefendSide;
  if (g.OverGlassPenalty == 1) f = g.OverGlassSide;
  if (!ValidSide(f)) f = ValidSide(g.OtherSide) ? g.OtherSide : 2;
  g.IceState = "FACEOFF-DEFENSE-" + Num(f) + "-1";
  if (g.PlayResult == "GOAL"sv) g.IceState = "FACEOFF-CENTER-1";
  // Reset after the choice above, which may still need the old PuckSide.
  g.PuckSide = 1;

  // The note belongs to the line this call wrote; a call that wrote none
  // leaves an earlier penalty's line (or a penalty shot's) alone.
  if (g.PlayResult == "GOAL"sv && g.DelayedPenalty >= 2 && g.PenaltySummaryCount > linesBefore &&
      static_cast<std::size_t>(g.PenaltySummaryCount) < g.PenaltySummaryLines.size()) {
    std::string& last = g.PenaltySummaryLines[g.PenaltySummaryCount];
    last = league::RTrim(last) + " - goal scored on delayed penalty";
  }

  int side = D(2);
  std::string coachField = SideTeam(side).CoachName.str();
  std::string coach = league::TrimText(coachField);
  // A blank coach name, or one that starts with a blank, gives no remark. The empty test comes
  // first, so there is a character to look at.
  if (g.SidePenaltyCount[side] == 1 && g.ScrumKind == 0 && !coach.empty() && coachField[0] != ' ' &&
      g.PlayTextCount < 15) {
    int d30 = D(30);
    int d20 = D(20);
    int a = D(3);
    int b = D(3);
    // With d20 = 10 the side needs more than 15 penalty minutes for the second condition; the last
    // one lets a remark through once in thirty regardless.
    if ((b == 1 && g.PenaltySeverity == "major"sv) || (a == 1 && g.PenaltyMinutes[side] > d20 + 5) || d30 == 1) {
      g.BadBlood = 1;
      league::Program().SideSlot = side;
      int t = D(10);
      std::string text = t <= 2 ? " is not happy with that call!" : t <= 5 ? " is arguing that one!" : " is upset with that call!";
      AppendLine(coach + text, g.OtherSide);
    }
  }

  int a = D(3);
  int e1 = D(10);
  int e2 = D(10);
  // Both sides must have collected minutes: with e1 = 4 side 1 needs at least 14.
  if (a == 1 && g.Period > 1 && g.ScrumKind > 0 && g.PenaltyMinutes[1] >= e1 + 10 && g.PenaltyMinutes[2] >= e2 + 10) {
    g.BadBlood = 1;
    int t = D(10);
    AppendLine(t <= 3 ? "this one is getting physical" : t <= 5 ? "getting chippy out there" : "tensions are running high");
  }
}

}  // namespace

namespace incident {

namespace {

std::string Fit(std::string text, std::size_t width) {
  // Pads or cuts to the exact width: "Penalty" at width 10 gets three blanks, and text beyond the
  // width is lost.
  text.resize(width, ' ');
  return text;
}

}  // namespace

// The penalty summary line, the event-log entry, and the cancellation of a
// penalty that a goal on a delayed penalty ended.
void SummaryAndEventLog(int s, int p) {
  GameState& g = Game();
  std::string abr = Abbrev(s);
  int c = g.ChargedSlot;
  std::string name = ShortName(s, c);
  int pim = Player(s, c).SeasonStats[2].PenaltyMinutes;
  std::string line = abr + " " + name;
  if (league::Program().GameType != "E"sv) line += " (" + Num(pim) + "),";
  if (g.MisconductSeconds(s, p) != 0) {
    std::string misc = MisconductText(g.GameMisconduct(s, p) == 1);
    // The instigator's two minutes are shown apart: a length of 7 prints as 5:00/2:00/ and then
    // the misconduct.
    if (s == g.OtherSide && g.InstigatorCalled == 1)
      line += " " + Num(g.PenaltyLength - 2) + ":00/2:00/" + misc + " - " + g.PenaltyName;
    else
      line += " " + Num(g.PenaltyLength) + ":00/" + misc + " - " + g.PenaltyName;
  } else {
    line += " " + Num(g.PenaltyLength) + ":00 - " + g.PenaltyName;
    if (g.TooManyMenPenalty == 1) line = abr + " Team, " + Num(g.PenaltyLength) + ":00 - " + g.PenaltyName;
    // Tested last, so on a delayed-penalty goal this form without any length replaces the ones
    // above.
    if (GoalOnDelayedPenalty()) line = abr + " " + name + " - " + g.PenaltyName;
  }
  AddSummaryLine(line);

  EventLogRow& row = NextEventRow();
  row.Period = g.Period;
  row.Time = "-----";
  row.Team = Fit(abr, 3);
  row.Strength = "EV";
  // Strength is seen from the penalised side with the skaters counted on the ice now: five against
  // four is PP, the reverse PK.
  if (g.SkatersOnIce[s] > g.SkatersOnIce[Other(s)]) row.Strength = "PP";
  if (g.SkatersOnIce[s] < g.SkatersOnIce[Other(s)]) row.Strength = "PK";
  row.Kind = Fit("Penalty", 10);
  row.Text = Fit(name + " (" + Num(pim) + "), " + Num(g.PenaltyLength) + ":00 - " + g.PenaltyName, 60);

  if (GoalOnDelayedPenalty()) {
    g.PenaltyKind(s, p) = 0;
    g.PenaltySeconds(s, p) = 0;
    g.InPenaltyBox(s, p) = 0;
    g.ServesFullTime(s, p) = 0;
  }
}

}  // namespace incident

void CallPenalty() {
  GameState& g = Game();
  const league::RulesRecord& r = league::Rules();
  g.PenaltyAnnouncement.clear();
  // Taken before any step can add a summary line, so Aftermath can tell whether this call wrote
  // one.
  const int linesBefore = g.PenaltySummaryCount;
  // A call the resolver preset is the goalie's own, served by the skater it
  // marked.
  if (g.PresetPenalty == 1) {
    g.GoaliePenalty = 1;
    g.GoaliePenaltyKind = g.PresetPenaltyName;
  }
  if (g.GoaliePenalty == 1) GoaliePenaltyLeadIn();
  if (!((g.PlayResult == "GOAL"sv && r.MinorEndsOnGoal == 1) || g.ScrumKind == 2 || g.InstigatorCalled == 1))
    PenaltyCalledLine();
  if (g.ScrumKind == 2) RunFight();
  for (int s = 1; s <= 2; ++s) {
    if (g.SidePenaltyCount[s] <= 0) continue;
    // Position 6 is looked at when PlaySideTable holds 1 for the side; otherwise the loop ends at
    // 5.
    int last = 5 + (g.PlaySideTable[s] == 1 ? 1 : 0);
    for (int k = 1; k <= last; ++k) {
      // Tables by position take the position first and the side second, while tables by slot take
      // the side first. Swapping them reads another entry.
      if (g.PenaltyOffender(k, s) != 1) continue;
      int p = g.OnIce(k, s);
      if (!ValidSlot(p)) continue;  // a mark on an empty position penalises nobody
      PlayerTurn(s, k, p);
    }
  }
  if (g.ScrumKind == 2) {
    BenchClearingBrawl();
    FightPenaltyListing();
    MisconductsForOtherSkaters();
    BrawlJoinerPenalties();
  }
  if (g.GoalieFightFlag == 1 || g.GoalieFight == 1) GoalieFightPenalties();
  Aftermath(linesBefore);
}

}  // namespace engine
