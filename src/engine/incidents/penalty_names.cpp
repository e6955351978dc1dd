// The infraction named for the penalty being called: a weighted die per
// severity, overridden by what the play already knows, softened for clean
// players.
#include <string>

#include "engine/incidents/incident_support.h"
#include "engine/incidents/incidents.h"

using namespace std::string_view_literals;

namespace engine {

using namespace incident;

namespace {

// Turns a severity word into the name of an infraction. ChoosePenaltyName expects the severity in
// PenaltyName, draws from MinorName, MajorName or its own double-minor table, and then lets scrum,
// sportsmanship, delayed-hit and goalie rules replace the result in that order. The later a rule
// stands, the stronger it is, and the BadBlood test looks at the name that survives them.
std::string MinorName() {
  GameState& g = Game();
  // Each limit closes a band of the hundred: 14 to 33 is tripping, so 20 percent. Changing one
  // limit also changes the next band.
  int r = D(100);
  if (r <= 13) return "hooking";
  if (r <= 33) return "tripping";
  if (r <= 39) return "roughing";
  if (r <= 53) return "holding";
  if (r <= 62) return "interference";
  if (r <= 66) return "high sticking";
  if (r <= 76) return "slashing";
  if (r <= 86) return "cross checking";
  if (r == 87) return "holding the stick";
  if (r <= 97) {
    // Outside the two offensive states these ten values go to holding, which then totals 24 in a
    // hundred.
    return (g.IceState == "OFFENSE-ZONE"sv || g.IceState == "OFFENSE-SHOOTER"sv) ? "goalie interference" : "holding";
  }
  std::string rare;
  switch (D(10)) {
    case 1: rare = "tripping"; break;
    case 2: rare = "charging"; break;
    case 3: rare = "boarding"; break;
    case 4: rare = "closing hand on puck"; break;
    case 5:
      rare = "boarding";
      if (D(100) == 1) rare = "illegal equipment";
      break;
    case 6: rare = "illegal stick"; break;
    case 7: rare = "throwing stick"; break;
    case 8: rare = "kneeing"; break;
    case 9: rare = "unsportsmanlike conduct"; break;
    default: rare = "elbowing"; break;
  }
  // Nine of ten rare results fall back to tripping, so the others share about 3 in a thousand
  // minors.
  if (D(10) <= 9) rare = "tripping";
  return rare;
}

std::string MajorName() {
  int r = D(100);
  if (r <= 2) return "butt-ending";
  if (r <= 17) return "charging";
  if (r <= 34) return "checking from behind";
  if (r <= 37) return "high sticking";
  if (r == 38) return "charging";
  if (r <= 43) return "cross checking";
  if (r <= 48) return "elbowing";
  if (r == 49) return "head-butting";
  if (r <= 51) return "boarding";
  if (r == 52) return "kneeing";
  if (r <= 67) return "slashing";
  if (r <= 82) return "spearing";
  // Takes the values 83 to 100, which with 50 and 51 makes boarding 20 percent.
  return "boarding";
}

}  // namespace

void ChoosePenaltyName() {
  GameState& g = Game();
  // A second call in the same turn would take the infraction for a severity, so PenaltyName must
  // be set afresh first.
  std::string severity = g.PenaltyName;
  g.PenaltySeverity = severity;
  std::string name = severity;
  if (severity == "minor"sv) {
    name = MinorName();
    int d10 = D(10);
    int d3 = D(3);
    // Likelier as the game goes on: one in thirty in period 1, one in ten from period 3.
    if (d10 == 1 && g.Period >= d3) name = "roughing";
    if (g.SlashingCall == 1) name = "slashing";
    if (g.TrippingCall == 1) name = "tripping";
    if (g.InterferenceCall == 1) name = "interference";
    if (g.ScrumKind == 1) {
      name = "roughing";
      if (D(10) == 1) name = "unsportsmanlike conduct";
      if (D(30) == 1) name = "high sticking";
    }
  } else if (severity == "double minor"sv) {
    int r = D(100);
    // High sticking takes 85 of the hundred values, slashing 13, the other two one each.
    name = r == 1 ? "elbowing" : r <= 14 ? "slashing" : r == 15 ? "boarding" : "high sticking";
    if (D(10) == 1) {
      int c = D(10);
      name = c <= 3 ? "slashing\\roughing" : c <= 5 ? "high sticking\\roughing" : "cross checking\\roughing";
    }
  } else if (severity == "major"sv) {
    name = MajorName();
    if (g.ScrumKind == 2) name = "fighting";
  } else if (severity == "match"sv) {
    name = "match";
  }
  if (g.ScrumKind == 2) name = "fighting";

  // The better the sportsmanship, the more often a rough minor becomes hooking. A rating of 5
  // never softens, 6 does so through the third test alone, 70 in a hundred, and from 7 the others
  // begin to help. An invalid player counts as 0.
  if (g.PenaltySeverity == "minor"sv && g.ScrumKind != 1 &&
      (name == "roughing"sv || name == "slashing"sv || name == "cross checking"sv)) {
    int sport = ValidSide(g.PenaltyTurnSide) && ValidSlot(g.PenaltyTurnSlot)
                    ? Player(g.PenaltyTurnSide, g.PenaltyTurnSlot).SportsmanshipRating
                    : 0;
    int a = D(2);
    int b = D(100);
    bool first = sport >= a + 8 && b <= 99;
    int c = D(4);
    int d = D(100);
    bool second = sport >= c + 6 && d <= 90;
    int e = D(100);
    bool third = sport > 5 && e <= 70;
    if (first || second || third) name = "hooking";
  }
  // Placed after the softening, so a delayed hit keeps its rough name even for a player with high
  // sportsmanship.
  if (g.DelayedPenalty != 0 && g.DelayedPenaltyKind == "HIT"sv) {
    int r = D(10);
    name = r == 1 ? "checking from behind" : r == 2 ? "elbowing" : r == 3 ? "boarding" : r == 4 ? "charging"
         : r <= 7 ? "cross checking" : "roughing";
  }
  if (name == "boarding"sv && g.HitOnPlay == 1) name = "slashing";
  if (g.GoaliePenalty == 1) {
    g.PenaltySeverity = "minor";
    if (g.GoaliePenaltyKind == "DELAY"sv) {
      name = "delay of game";
      // An invalid PuckSide gives year 0 and so takes the older branch, where delay of game is
      // replaced by a drawn infraction. After 2005 that happens one time in five.
      int year = ValidSide(g.PuckSide) ? SideTeam(g.PuckSide).SeasonYear : 0;
      int d5 = D(5);
      if (year <= 2005 || d5 == 1) {
        int r = D(10);
        name = r == 1 ? "slashing" : r <= 3 ? "tripping" : "roughing";
      }
    } else {
      name = league::LowerCase(g.GoaliePenaltyKind);
    }
  }
  if (name == "roughing"sv || name == "slashing"sv || name == "checking from behind"sv || name == "charging"sv ||
      name == "cross checking"sv)
    g.BadBlood = 1;
  g.PenaltyName = name;
}

}  // namespace engine
