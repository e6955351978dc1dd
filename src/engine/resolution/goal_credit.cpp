// The goal branch of the play loop: narration, the assists, the credit of
// every goal counter of both statistics sets, the scoring summary.
#include <stdexcept>

#include "engine/commentary/commentary_lines.h"
#include "engine/engine.h"
#include "engine/resolution/resolution.h"
#include "engine/resolution/resolution_support.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace resolution;

namespace {

// A pulled goalie leaves the net empty for the credit, whether or not the
// extra attacker has joined the play yet: the goalies' goals against then
// add up to the score.
bool NetEmptyForGoal(int defending) { return Game().PlaySideTable[defending] == 1; }

// The suffixes are right for 1 through 20. ApplyGoal passes only 2 to 4, the number a repeat
// scorer's new goal will have.
std::string Ordinal(int n) { return n == 1 ? "1st" : n == 2 ? "2nd" : n == 3 ? "3rd" : std::to_string(n) + "th"; }

// Throws before anything is counted, so a bad index can't leave a goal half credited. Zero is
// accepted for both assists and for LoopGoalie, where it means nobody, but not for the scorer.
// ApplyGoal runs it ahead of the narration, and CreditGoal runs it again because SettleAssists has
// changed the assist slots in between.
void CheckGoalIndexes() {
  auto& g = Game();
  if (!IsSide(g.PuckSide) || !IsSide(g.OtherSide) || g.PuckSide == g.OtherSide)
    throw std::out_of_range("goal credit: no side in possession");
  if (!IsSlot(g.ShooterSlot)) throw std::out_of_range("goal credit: no scorer");
  for (int a : {g.Assist1Slot, g.Assist2Slot})
    if (a != 0 && !IsSlot(a)) throw std::out_of_range("goal credit: assist slot out of range");
  if (g.Period < 0 || g.Period > 20) throw std::out_of_range("goal credit: period out of range");
  if (g.LoopGoalie != 0 && !IsSlot(g.LoopGoalie)) throw std::out_of_range("goal credit: goalie slot");
}

// Leaves the scoring team as the team worked on.
void RaiseTeamGoalByStrength(int side, const std::string& word) {
  league::Program().CurrentTeam = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  auto& t = ScoringTeam(side);
  // The scoring side's skaters come first, so "5-4" is a goal with a man more and "4-5" one with a
  // man less. A pair not listed, such as "6-5", raises none of these counters. Only set 3 is
  // raised here.
  if (word == "5-5"sv) Bump(t.GoalsFiveOnFive(3));
  else if (word == "5-4"sv) Bump(t.GoalsFiveOnFour(3));
  else if (word == "5-3"sv) Bump(t.GoalsFiveOnThree(3));
  else if (word == "4-4"sv) Bump(t.GoalsFourOnFour(3));
  else if (word == "4-3"sv) Bump(t.GoalsFourOnThree(3));
  else if (word == "3-3"sv) Bump(t.GoalsThreeOnThree(3));
  else if (word == "3-4"sv) Bump(t.GoalsThreeOnFour(3));
  else if (word == "3-5"sv) Bump(t.GoalsThreeOnFive(3));
  else if (word == "4-5"sv) Bump(t.GoalsFourOnFive(3));
  else if (word == "EMPTY"sv) Bump(t.GoalsEmptyNet(3));
  else if (word == "PENALTY-SHOT"sv) Bump(t.GoalsPenaltyShot(3));
}

}  // namespace

// Raises the score first, then credits players in two passes, one for each statistics set. It
// needs the assist slots already settled, and PuckSide and IceState still as they were when the
// goal fell.
void CreditGoal() {
  auto& g = Game();
  CheckGoalIndexes();
  const int side = g.PuckSide, other = g.OtherSide, period = g.Period;
  BumpInt(g.Goals[side]);
  int p = g.Goals[side], o = g.Goals[other];
  // Both scores already include this goal. Going from 2-2 to 3-2 names the two current goalies for
  // win and loss, and going from 2-3 to 3-3 clears both. Going from 3-2 to 4-2 changes nothing, so
  // the goalies of the go-ahead goal stay on record, and neither does a goal that leaves the side
  // behind.
  if (o + 1 >= p) {
    if (p == o) {
      g.GoalieWinSlot = 0;
      g.GoalieLossSlot = 0;
    } else if (p == o + 1) {
      g.GoalieWinSlot = g.GoalieSlot[side];
      g.GoalieLossSlot = g.GoalieSlot[other];
    }
  }
  BumpInt(g.PeriodGoals(side, period));
  BumpInt(g.ShotsOnGoal[side]);
  BumpByte(g.PeriodShots(side, period));

  const bool emptyNet = NetEmptyForGoal(other);
  const int d = g.SkatersOnIce[side] - g.SkatersOnIce[other];
  auto& scorer = Player(side, g.ShooterSlot);
  // Set 3 holds the game's figures, which ApplyGoal reads for "goal of the game". Set 2 supplies
  // the totals printed in brackets. Whatever lies outside the two sets must be raised in one pass
  // only, or be a plain assignment that gives the same result twice.
  for (int s = 2; s <= 3; ++s) {
    if (s == 3) {
      // The later tests win: an empty net replaces the skater count, and a penalty shot replaces
      // both.
      std::string word = std::to_string(g.SkatersOnIce[side]) + "-" + std::to_string(g.SkatersOnIce[other]);
      if (emptyNet) word = "EMPTY";
      if (g.IceState == "PENALTY-SHOT"sv) word = "PENALTY-SHOT";
      RaiseTeamGoalByStrength(side, word);
    }
    if (g.ReboundPass == 1) g.ShotKindCode = 1;
    // A goal with no shot kind counts as the save path counts it.
    int kind = (g.ShotKindCode >= 1 && g.ShotKindCode <= 6) ? g.ShotKindCode : 3;
    // A goal is a shot on goal too, so both kinds of counter rise together, as the team's shots
    // did above.
    Bump(scorer.GoalsByType(kind, s));
    Bump(scorer.ShotsByType(kind, s));
    Bump(scorer.SeasonStats(s).Goals);
    Bump(scorer.SeasonStats(s).ShotsOnGoal);
    if (emptyNet && g.IceState != "PENALTY-SHOT"sv) {
      Bump(scorer.SeasonStats(s).EmptyNetGoals);
      // The empty-net goal is charged to the goalie used last: with two used, entry 2 of
      // GoalieSlots. If that gives no valid slot, the pulled goalie's slot is used instead.
      int used = g.GoaliesUsed[other];
      int last = (used >= 1 && used <= MaxGoaliesUsed) ? g.GoalieSlots(other, used) : 0;
      if (!IsSlot(last)) last = g.PulledGoalieSlot[other];
      if (IsSlot(last)) Bump(Player(other, last).GoalieEmptyNetGoals(s));
    }
    // Indexed by the team's running goal number, so its third goal stores the scorer in entry 3.
    // Goals past 99 are not stored.
    if (g.Goals[side] >= 1 && g.Goals[side] <= 99) g.GoalScorers(side, g.Goals[side]) = g.ShooterSlot;
    // With the net empty no goalie takes a goal against or loses his save streak.
    if (g.PlaySideTable[other] == 0 && g.LoopGoalie != 0) {
      Bump(Stats(other, g.LoopGoalie, s).GoalsAgainst);
      Player(other, g.LoopGoalie).SaveStreak = 0;
      g.SaveStreak(other, g.LoopGoalie) = 0;
    }
    if (g.Assist1Slot >= 1) Bump(Stats(side, g.Assist1Slot, s).Assists);
    if (g.Assist2Slot >= 1) Bump(Stats(side, g.Assist2Slot, s).Assists);
    if (g.NoDisplay == 0) BuildGoalCall();
    if (d >= 1) {
      // These counters belong to the game, not to a statistics set, so they rise in the first pass
      // only. During a delayed penalty the goal earns no power-play credit at all, even with more
      // skaters on the ice.
      if (s == 2 && g.DelayedPenalty == 0) {
        BumpInt(g.PowerPlayGoals[side]);
        BumpInt(g.PowerPlayGoalsByPeriod(side, period));
        if (g.SkatersOnIce[other] < g.SkatersOnIce[side]) {
          bool carriesOn = false;
          // Looks for an opposing player still serving a penalty of kind 2 or 5 with no substitute
          // allowed. If there is one, the power play outlasts this goal and counts as a further
          // chance.
          for (int k = 1; k <= 50; ++k) {
            if (!OnTeam(other, k)) continue;
            int kindOfPenalty = g.PenaltyKind(other, k);
            if (g.PenaltySeconds(other, k) >= 1 && g.SubstituteAllowed(other, k) == 0 &&
                (kindOfPenalty == 2 || kindOfPenalty == 5))
              carriesOn = true;
          }
          if (carriesOn) {
            g.PowerPlaySide = side;
            BumpInt(g.PowerPlayChances[side]);
            BumpInt(g.GoalieStatA(side, period));
          }
        }
      }
      if (g.DelayedPenalty == 0) {
        Bump(scorer.SeasonStats(s).PowerPlayGoals);
        Bump(scorer.PowerPlayShots(s));
        if (g.Assist1Slot >= 1) Bump(Stats(side, g.Assist1Slot, s).PowerPlayAssists);
        if (g.Assist2Slot >= 1) Bump(Stats(side, g.Assist2Slot, s).PowerPlayAssists);
      }
    } else if (d <= -1) {
      Bump(scorer.SeasonStats(s).ShortHandedGoals);
      if (g.Assist1Slot >= 1) Bump(Stats(side, g.Assist1Slot, s).ShortHandedAssists);
      if (g.Assist2Slot >= 1) Bump(Stats(side, g.Assist2Slot, s).ShortHandedAssists);
    }
    // A goal scored with more skaters moves no plus-minus. Otherwise, at 5-5 for example, five
    // scorers gain one and five defenders lose one. Position 6 is the goalie's and counts only
    // when he has been pulled for a skater.
    if (d <= 0) {
      for (int team : {side, other}) {
        int last = g.PlaySideTable[team] == 1 ? 6 : 5;
        for (int pos = 1; pos <= last; ++pos) {
          int k = SlotAt(pos, team);
          if (k == 0) continue;
          auto& pm = Stats(team, k, s).PlusMinus;
          if (team == side) {
            Bump(pm);
          } else {
            Lower(pm);
          }
        }
      }
    }
  }
}

// Turns the candidates into final assists. The scorer and duplicates are removed, and losing the
// first candidate drops the second: with scorer 9 and candidates 9 and 12, both slots end up zero
// before the search below.
void SettleAssists() {
  auto& g = Game();
  int side = g.PuckSide;
  if (g.Assist1Slot == g.ShooterSlot) g.Assist1Slot = 0;
  if (g.Assist2Slot == g.ShooterSlot) g.Assist2Slot = 0;
  if (g.Assist2Slot == g.Assist1Slot) g.Assist2Slot = 0;
  if (g.Assist1Slot == 0) g.Assist2Slot = 0;
  g.Assist1Name = ShortName(side, g.Assist1Slot);
  g.Assist2Name = ShortName(side, g.Assist2Slot);
  if (g.Assist2Slot == 0) {
    // Fills an empty second assist with the first skater in positions 1 to 5 whose name opens or
    // closes a line of the play text. This can leave the first slot empty and the second filled, a
    // case AddScoringSummaryLine words separately.
    for (int p = 1; p <= 5 && g.Assist2Slot == 0; ++p) {
      int s = SlotAt(p, side);
      if (s == 0 || s == g.ShooterSlot || s == g.Assist1Slot) continue;
      std::string n = ShortName(side, s);
      // An empty name would match every line, so such a skater is passed over.
      if (n.empty()) continue;
      for (int line = 1; line <= std::min(g.PlayTextCount, 100); ++line) {
        std::string text = Trim(g.PlayText(line));
        // Being named in a faceoff line is no part in the goal.
        if (EndsWith(text, "faceoff")) continue;
        if (StartsWith(text, n) || EndsWith(text, n)) {
          g.Assist2Slot = s;
          g.Assist2Name = n;
          break;
        }
      }
    }
  }
  auto onIce = [&](int slot) {
    for (int p = 1; p <= 6; ++p)
      if (SlotAt(p, side) == slot) return true;
    return false;
  };
  // A passer who has since left the ice loses his assist. The two slots are tested separately, so
  // the second can outlast the first.
  if (g.Assist1Slot != 0 && !onIce(g.Assist1Slot)) g.Assist1Slot = 0;
  if (g.Assist2Slot != 0 && !onIce(g.Assist2Slot)) g.Assist2Slot = 0;
}

void AddAssistLines() {
  auto& g = Game();
  int side = g.PuckSide;
  if (g.Assist1Slot < 1) return;
  // CreditGoal has not run yet, so one is added to show the total including this goal: 11 stored
  // assists print as 12.
  std::string c1 = std::to_string(Stats(side, g.Assist1Slot, 2).Assists + 1);
  std::string line = "assisted by " + g.Assist1Name + "(" + c1 + ")";
  AddLine(line);
  const bool logged = AppendPbpLine("assisted by " + g.Assist1Name);
  if (g.Assist2Slot >= 1) {
    std::string c2 = std::to_string(Stats(side, g.Assist2Slot, 2).Assists + 1);
    line += " and " + g.Assist2Name + "(" + c2 + ")";
    ReplaceLastLine(line);
    // Overwrites the entry just appended, which is why it depends on the append having succeeded.
    if (logged) g.PbpLines[static_cast<std::size_t>(g.PbpLineCount)] = "from " + g.Assist1Name + " and " + g.Assist2Name;
    // A line of 46 characters or more is split in two: the text already shown becomes the lead-in
    // and the names follow on a new line.
    if (line.size() >= 46) {
      ReplaceLastLine("assisted by..");
      AddLine(g.Assist1Name + "(" + c1 + ")" + " and " + g.Assist2Name + "(" + c2 + ")");
    }
  }
}

// Must follow CreditGoal: the goal and assist totals are printed as stored, with this goal already
// in them.
void AddScoringSummaryLine() {
  auto& g = Game();
  int side = g.PuckSide, other = g.OtherSide;
  std::string strength = "EV";
  if (g.SkatersOnIce[other] < g.SkatersOnIce[side]) strength = "PP";
  if (g.SkatersOnIce[side] < g.SkatersOnIce[other]) strength = "SH";
  // Tested last, so an empty net hides a power-play or short-handed mark.
  if (NetEmptyForGoal(other)) strength = "EN";
  std::string abbrev = TeamOf(side).Abbrev.str();
  std::string line = " " + strength + "  " + abbrev + " " + g.ActorName;
  int gameGoals = Stats(side, g.ShooterSlot, 3).Goals;
  g.LastGoalText = Trim(abbrev) + " " + g.ActorName;
  if (gameGoals == 2) g.LastGoalText += " (2nd)";
  if (gameGoals == 3) g.LastGoalText += " (Hat Trick)";
  if (gameGoals == 4) g.LastGoalText += " (4th)";
  // Games of type "E" show names without totals.
  bool counts = league::Program().GameType != "E"sv;
  if (counts) line += " (" + std::to_string(Stats(side, g.ShooterSlot, 2).Goals) + ")";
  auto named = [&](const std::string& name, int slot) {
    return counts ? name + " (" + std::to_string(Stats(side, slot, 2).Assists) + ")" : name;
  };
  if (g.Assist1Slot == 0 && g.Assist2Slot != 0) {
    line += ", assisted by " + named(g.Assist2Name, g.Assist2Slot);
  } else if (g.Assist1Slot == 0) {
    line += ", unassisted";
  } else if (g.Assist2Slot != 0) {
    line += ", assisted by " + named(g.Assist1Name, g.Assist1Slot) + " and " + named(g.Assist2Name, g.Assist2Slot);
  } else {
    line += ", assisted by " + named(g.Assist1Name, g.Assist1Slot);
  }
  g.ScoringSummaryLines.push_back(line);
  g.ScoringSummaryCount = static_cast<int>(g.ScoringSummaryLines.size());
}

// The order matters. Narration and assist lines read totals from before the goal, CreditGoal
// raises them, and the summary reads them afterwards.
void ApplyGoal() {
  auto& g = Game();
  CheckGoalIndexes();
  int side = g.PuckSide, other = g.OtherSide;
  g.ActorName = ShortName(side, g.ShooterSlot);
  if (g.PlayResult == "CLEAR-GOAL"sv) {
    AddLine(g.ActorName + " clears it");
    int r = Roll(10);
    if (r <= 4) {
      std::string text = "off the boards";
      if (Roll(4) == 1) text = "off the glass";
      AddLine(text);
      AddLine("and into the net!");
    } else if (r <= 8) {
      AddLine("");
      AddLine("");
      int r2 = Roll(10);
      // Replaces the second of the two blank lines: 1 to 3 rolls, 4 and 5 bounce, 6 to 10 get the
      // plain wording.
      ReplaceLastLine(r2 <= 3 ? "rolling towards the net" : r2 <= 5 ? "bouncing towards the net" : "towards the net");
      AddLine(g.GoalieName + " is behind the net!");
      AddLine("he dives for the puck");
      AddLine("but he can't get it");
    } else {
      AddLine("and it bounced into the net!");
    }
    g.Assist1Slot = 0;
    g.Assist2Slot = 0;
  }
  DescribeGoal();
  if (g.PlayTextCount >= 0 && g.PlayTextCount <= 100) g.SlotFlagC(g.PlayTextCount) = 99;
  // Rolled even when the review rule is off, so that setting doesn't change how many rolls are
  // made here. A review comes up once in 24.
  int review = Roll(24);
  if (league::Rules().VideoReview == 1 && g.PlaySideTable[other] == 0 && review == 1) DescribeGoalReview();
  DescribeScoringChance();
  // Read before the credit: 1 gives "2nd goal of the game" and 3 gives "4th" with an exclamation
  // mark.
  int before = Stats(side, g.ShooterSlot, 3).Goals;
  if (before >= 1 && before <= 3)
    AddLine("his " + Ordinal(before + 1) + " goal of the game" + (before == 1 ? "" : "!"));
  g.PlayResult = "GOAL";
  SettleAssists();
  AddAssistLines();
  CreditGoal();
  AddScoringSummaryLine();
  // Reset last, because the steps above take PuckSide as the scoring side and CreditGoal looks for
  // a penalty shot in IceState.
  g.IceState = "FACEOFF-CENTER-1";
  g.PuckSide = 1;
}

}  // namespace engine
