// Misconducts of the penalty call, match penalties with ejection and
// suspension, and the team-mate who serves a penalty in the offender's place.
#include <string>

#include "engine/incidents/incident_support.h"
#include "engine/incidents/incidents.h"
#include "engine/incidents/penalty_steps.h"

using namespace std::string_view_literals;

namespace engine {

using namespace incident;

namespace {

// Decides who leaves with a misconduct or match penalty, who sits in the box instead, and how many
// games a suspension costs. The steps take the current offender from the PenaltyTurn fields and
// expect his box time to be stored already, since ServeFor copies it to the chosen team-mate. Each
// misconduct step writes MisconductSeconds first and turns them into penalty minutes afterwards;
// the statistics step of the penalty call later reads the same seconds to count the misconduct.
// CanServe screens bench players, and DrawSuspension is shared by the fight, hit and match cases.
bool CanServe(int side, int slot) {
  GameState& g = Game();
  if (!ValidSlot(slot)) return false;
  const league::PlayerRecord& p = Player(side, slot);
  return teams::Slots().Scratched(side, slot) == 0 && g.InjuryState(side, slot) == 0 && p.PositionFlags[5] != 1;
}

// The misconduct length of the rule, written to the player; returns the
// stated minutes (0 for "Game Only", which also ejects him).
int GiveRuleMisconduct(int s, int p) {
  GameState& g = Game();
  // The seconds are what the clock and the statistics use; the returned minutes serve the
  // announcement, where 0 stands for a game misconduct.
  g.MisconductSeconds(s, p) = MisconductSecondsByRule();
  if (league::Rules().MisconductLength == 0) {
    teams::Slots().Scratched(s, p) = 1;
    g.GameMisconduct(s, p) = 1;
  }
  return MisconductMinutesByRule();
}

// Needs the final MisconductSeconds: 600 gives 10 minutes, while seconds set to 0 add nothing. The
// side's total is raised in either case, the player's own minutes on request.
void AddMisconductMinutes(int s, int p, bool toPlayer) {
  GameState& g = Game();
  int minutes = g.MisconductSeconds(s, p) / 60;
  g.PenaltyMinutes[s] += minutes;
  if (!toPlayer) return;
  for (int set = 2; set <= 3; ++set) AddCapped(Player(s, p).SeasonStats[set].PenaltyMinutes, minutes);
}

// The serving team-mate takes over the offender's box time.
void ServeFor(int s, int offender, int server) {
  GameState& g = Game();
  g.ServingOnly(s, server) = 1;
  g.ServingOnlyB(s, server) = 1;
  AppendLine(WillServeLine(s, server, g.PenaltyLength), s);
  g.SubstituteAllowed(s, server) = g.SubstituteAllowed(s, offender);
  // A copy, so the offender's time must be set before this call; his own entry stays as it is.
  g.PenaltySeconds(s, server) = g.PenaltySeconds(s, offender);
  g.PenaltyKind(s, server) = 1;
  g.JustPenalized(s, server) = -99;
  g.InPenaltyBox(s, server) = 1;
}

void OnlyOffenderExcluded(int k, bool (&excluded)[7]) {
  // Callers pass an uninitialised array, so every entry is cleared before one is marked. Entry 0
  // is unused because positions start at 1.
  for (bool& e : excluded) e = false;
  if (k >= 0 && k <= 6) excluded[k] = true;
}

}  // namespace

int ChooseServingSkater(int side, int first, int last, const bool (&excluded)[7]) {
  GameState& g = Game();
  // The lowest defence rating wins, and the strict comparison keeps the first of equals: ratings
  // 60, 45, 45 pick the second player. A result of 0 means nobody was found.
  int best = 999;
  int chosen = 0;
  auto consider = [&](int slot) {
    int rating = Player(side, slot).DefenseRating;
    if (rating < best) {
      best = rating;
      chosen = slot;
    }
  };
  auto onIce = [&](int from, int to) {
    // The limits keep k between 1 and 6, inside the seven entries of excluded.
    for (int k = std::max(from, 1); k <= std::min(to, 6); ++k) {
      int slot = g.OnIce(k, side);
      if (ValidSlot(slot) && !excluded[k]) consider(slot);
    }
  };
  onIce(first, last);
  if (chosen != 0) return chosen;
  // Nobody of the range: another skater on the ice, then the bench.
  onIce(1, 5);
  if (chosen != 0) return chosen;
  int team = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  // The bench is reached when no skater on the ice qualified. The exclusions are by position and
  // do not apply here; instead a player must be off the ice, of this team, able to serve, out of
  // the box and without a game misconduct.
  for (int slot = 1; slot <= 50; ++slot) {
    bool playing = false;
    for (int k = 1; k <= 6; ++k) playing = playing || g.OnIce(k, side) == slot;
    if (playing || Player(side, slot).TeamCode != team || !CanServe(side, slot)) continue;
    if (g.InPenaltyBox(side, slot) != 0 || g.GameMisconduct(side, slot) != 0) continue;
    consider(slot);
  }
  return chosen;
}

void DrawSuspension(int side, int slot, SuspensionKind kind) {
  GameState& g = Game();
  const league::RulesRecord& r = league::Rules();
  league::PlayerRecord& p = Player(side, slot);
  if (kind == SuspensionKind::FightGameMisconduct) {
    int a = D(3);
    int b = D(10);
    int c = D(50);
    // Lower sportsmanship passes more easily, as a adds up to 3 to the limit. With 10 games
    // already suspended he needs b of at least 8, or the one-in-fifty c.
    if (!(r.Suspensions == 1 && p.SportsmanshipRating <= a + r.MaxSportsmanship && (p.GamesSuspended < b + 3 || c == 1)))
      return;
    // Of those who pass the gate, 60 in a hundred go on to a suspension.
    if (D(100) > 60) return;
  } else if (kind == SuspensionKind::HitGameMisconduct) {
    int b = D(10);
    int c = D(25);
    if (!(r.Suspensions == 1 && p.SportsmanshipRating <= r.MaxSportsmanship + 1 && (p.GamesSuspended < b + 5 || c == 1)))
      return;
    if (D(100) > 60) return;
  }
  g.PlayedFlag(side, slot) = 1;
  int games = 0;
  // The other two kinds have already returned when suspensions are off, so the rule matters here
  // for a match penalty alone: it then costs 0 games but is still listed in the text below.
  if (kind != SuspensionKind::Match || r.Suspensions == 1) {
    static const int longest[] = {1, 3, 5, 7, 10};
    // The setting picks the longest possible ban and the die a length up to it: setting 2 allows 1
    // to 5 games. Settings above 4 count as 4; a negative one would index outside the table.
    int n = longest[std::min<int>(r.SuspensionLength, 4)];
    games = D(n);
    g.PlayedFlag(side, slot) = games;
  }
  // Games still owed from an earlier suspension stay owed: the new ones come
  // on top (with nothing owed this is the drawn length).
  AddCapped(p.SuspensionGames, games);
  AddCapped(p.GamesSuspended, games);
  g.GameSuspensionText += Abbrev(side) + " " + LastName(side, slot) + "(" + Num(games) + ")";
}

namespace incident {

void OrdinaryMisconduct() {
  GameState& g = Game();
  int s = g.PenaltyTurnSide;
  int k = g.PenaltyTurnPosition;
  int p = g.PenaltyTurnSlot;
  // Reserved for a plain call against OtherSide at five skaters, so it cannot pile onto a fight, a
  // goalie's penalty or a delayed one.
  if (g.PlayResult == "ICING"sv || g.PlayResult == "GOAL"sv || s != g.OtherSide || g.SkatersOnIce[g.OtherSide] != 5 ||
      g.DelayedPenalty != 0 || g.GoaliePenalty != 0 || g.OverGlassPenalty != 0 || g.ScrumKind != 0 ||
      g.TooManyMenPenalty != 0)
    return;
  double u1 = U();
  double u2 = U();
  double u3 = U();
  int d30 = D(30);
  int d500 = D(500);
  int d5 = D(5);
  double rate = PenaltyRate(s, p);
  // With a rate of 20 the last condition needs d5 = 1 and u3 below 0.5, so one in ten. At a rate
  // of 3 it cannot hold, and the other two need their rare die as well.
  if (!((d30 == 1 && u1 * 5 + 1 < rate) || (d500 == 1 && u2 * 10 < rate) || (d5 == 1 && u3 * 20 + 10 < rate))) return;
  g.MisconductThisGame(s, p) = 1;
  g.StoppageWait(s, p) = 99;
  int m = MisconductMinutesByRule();
  g.MisconductSeconds(s, p) = MisconductSecondsByRule();
  if (m == 0) g.GameMisconduct(s, p) = 1;
  AppendLine(m == 0 ? "plus game misconduct!" : "plus " + Num(m) + " minute misconduct!", s);
  int r = D(10);
  AppendLine(r <= 3 ? "for not leaving the ice" : r <= 5 ? "for refusing to go to the box" : "for arguing with the call", s);
  g.PenaltyAnnouncement += m == 0 ? " plus a game misconduct , " : " plus " + league::NumberText(m) + " minute misconduct , ";
  int minutes = g.MisconductSeconds(s, p) / 60;
  for (int set = 2; set <= 3; ++set) AddCapped(Player(s, p).SeasonStats[set].PenaltyMinutes, minutes);
  g.PenaltyName += " + misconduct";
  g.PenaltyKind(s, p) = 4;
  g.ServesFullTime(s, p) = 0;
  g.InPenaltyBox(s, p) = 1;
  g.PenaltyMinutes[s] += minutes;
  bool excluded[7];
  OnlyOffenderExcluded(k, excluded);
  int server = ChooseServingSkater(s, 1, 3, excluded);
  // With no server found, the offender keeps the box time himself.
  if (server != 0 && server != p) ServeFor(s, p, server);
}

void MatchPenaltyStep() {
  GameState& g = Game();
  int s = g.PenaltyTurnSide;
  int p = g.PenaltyTurnSlot;
  g.PenaltyName = "match";
  teams::Slots().Scratched(s, p) = 1;
  g.PlayedFlag(s, p) = 1;
  for (int set = 2; set <= 3; ++set) AddCapped(Player(s, p).MatchPenalties[set], 1);
  DrawSuspension(s, p, SuspensionKind::Match);
  bool excluded[7] = {};
  // Every marked offender is ruled out, not just this one, since the others have penalties of
  // their own.
  for (int k = 1; k <= 6; ++k) excluded[k] = g.PenaltyOffender(k, s) == 1;
  int server = ChooseServingSkater(s, 1, 5, excluded);
  if (server != 0 && server != p) {
    AppendLine(ShortName(s, server) + " will serve the 5 minutes", s);
    // The team-mate sits five minutes although PenaltyLength remains 10, which is the figure that
    // goes into the statistics.
    g.PenaltySeconds(s, server) = 300;
    g.SubstituteAllowed(s, server) = 0;
    g.JustPenalized(s, server) = -99;
    g.ServesFullTime(s, server) = 1;
    g.InPenaltyBox(s, server) = 1;
  }
  // Undoes what BoxTimeAndState stored, as the offender is out of the game.
  g.InPenaltyBox(s, p) = 0;
  g.PenaltySeconds(s, p) = 0;
}

void FightMisconduct() {
  GameState& g = Game();
  const league::RulesRecord& r = league::Rules();
  if (g.ScrumKind != 2 || !(r.Misconducts == 1 || g.ThirdFightMajor == 1)) return;
  int s = g.PenaltyTurnSide;
  int k = g.PenaltyTurnPosition;
  int p = g.PenaltyTurnSlot;
  if (D(50) == 1) g.MisconductCandidate(k, s) = 1;
  int half = D(2);
  // A fighter who was not the first of his side becomes a candidate in half of the cases, and for
  // a game misconduct too if the rules allow it.
  if (half == 1 && g.FirstFighterSlot[s] != 0 && g.FirstFighterSlot[s] != p) {
    g.MisconductCandidate(k, s) = 1;
    if (r.PossibleGameMisconduct == 1) g.GameMisconductCandidate(k, s) = 1;
  }
  int t = D(3);
  // The instigator flag or a third fighting major is enough. A mere candidate needs t = 1, a later
  // period, or less than 900 seconds on the clock.
  bool given = g.PenaltyFlagH(s, p) == 1 || g.ThirdFightMajor == 1 ||
               (g.MisconductCandidate(k, s) == 1 && (t == 1 || g.Period > 1 || g.ClockSeconds < 900));
  if (!given) return;
  g.MisconductThisGame(s, p) = 1;
  g.StoppageWait(s, p) = 99;
  GiveRuleMisconduct(s, p);
  if (r.PossibleGameMisconduct == 1 && (g.GameMisconductCandidate(k, s) == 1 || g.ThirdFightMajor == 1)) {
    g.GameMisconduct(s, p) = 1;
    g.StoppageWait(s, p) = 99;
    g.StoppageWaitCalled = 1;
    // Replaces the seconds of the rule, so a game misconduct is booked as 10 minutes below.
    g.MisconductSeconds(s, p) = 600;
    teams::Slots().Scratched(s, p) = 1;
    DrawSuspension(s, p, SuspensionKind::FightGameMisconduct);
  }
  int minutes = g.MisconductSeconds(s, p) / 60;
  g.PenaltyMinutes[s] += minutes;
  if (g.TooManyMenPenalty != 1 && ValidSlot(g.ChargedSlot)) {
    for (int set = 2; set <= 3; ++set) AddCapped(Player(s, g.ChargedSlot).SeasonStats[set].PenaltyMinutes, minutes);
  }
  // In a fight FightLengthsAndStatistics normally sets the name back to "fighting" before the
  // summary is written.
  g.PenaltyName = "misconduct";
  g.PenaltyKind(s, p) = 3;
}

void HitMisconduct() {
  GameState& g = Game();
  const league::RulesRecord& r = league::Rules();
  int s = g.PenaltyTurnSide;
  int k = g.PenaltyTurnPosition;
  int p = g.PenaltyTurnSlot;
  int a = D(3);
  int b = D(3);
  int c = D(50);
  // A match penalty has severity "match" and therefore gets no misconduct here. With a
  // sportsmanship rating of 6, b must be 2 or 3 unless c is 1.
  bool given = g.GoaliePenalty == 0 && g.PlayResult != "ICING"sv && a == 1 &&
               (Player(s, p).SportsmanshipRating <= b + 4 || c == 1) && g.PenaltySeverity == "major"sv &&
               g.ScrumKind == 0 && r.Misconducts == 1;
  if (!given) return;
  int n = D(10);
  g.PenaltyName = n <= 4 ? "checking from behind" : n <= 7 ? "boarding" : "charging";
  // Overwrites the last text line with the new infraction, so this has to precede the misconduct
  // line appended below.
  ReplaceLastLine(ShortName(s, p) + league::NumberText(g.PenaltyLength) + ":00, " + g.PenaltyName);
  g.MisconductThisGame(s, p) = 1;
  g.StoppageWait(s, p) = 99;
  g.StoppageWaitCalled = 1;
  int m = GiveRuleMisconduct(s, p);
  int line = AppendLine(m == 0 ? "plus game misconduct!" : "plus " + Num(m) + " minute misconduct!", s);
  if (g.GameMisconductCandidate(k, s) == 1) {
    g.GameMisconduct(s, p) = 1;
    // A line number of 0 is taken to mean nothing was appended, so there is no text to change.
    if (line != 0) g.PlayText[line] = "plus game misconduct!";
    g.MisconductSeconds(s, p) = 0;
  }
  bool excluded[7];
  OnlyOffenderExcluded(k, excluded);
  int server = ChooseServingSkater(s, 1, 3, excluded);
  if (server != 0 && server != p) ServeFor(s, p, server);
  // Turns the seconds just set to 0 into 600. Without this rule they stay 0, and
  // AddMisconductMinutes adds no minutes.
  if (r.PossibleGameMisconduct == 1 && g.GameMisconductCandidate(k, s) == 1) {
    g.GameMisconduct(s, p) = 1;
    g.MisconductSeconds(s, p) = 600;
    g.StoppageWait(s, p) = 99;
    g.StoppageWaitCalled = 1;
    teams::Slots().Scratched(s, p) = 1;
    DrawSuspension(s, p, SuspensionKind::HitGameMisconduct);
  }
  AddMisconductMinutes(s, p, true);
  g.PenaltyName += "/misconduct";
  g.PenaltyKind(s, p) = 3;
}

}  // namespace incident

}  // namespace engine
