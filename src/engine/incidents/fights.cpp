// Fights: the fight weight of the next stoppage, the choice of fighters, and
// the fights themselves with their narration, winner, momentum and injury.
#include <string>

#include "engine/flow/flow_util.h"
#include "engine/incidents/incident_support.h"
#include "engine/incidents/incidents.h"
#include "engine/engine.h"
#include "league/engine_counters.h"
#include "league/era_file.h"
#include "league/setup_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace incident;

namespace {

// The going-after search stops by chance (1 in 20 each draw); this bounds it.
constexpr int MaxGoingAfterDraws = 1000;

// Slots outside 1 to 50 are skipped, and a side without skaters gives 0, which CheckBrawl then
// uses to hold down the other side's ratings.
double BestRating(int side) {
  GameState& g = Game();
  double best = 0;
  for (int k = 1; k <= 5; ++k) {
    int slot = g.OnIce(k, side);
    if (slot > 0 && slot <= 50 && FightRating(side, slot) > best) best = FightRating(side, slot);
  }
  return best;
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. CheckBrawl rounds between its
// factors, so a small weight can vanish on the way: 2 times 0.2 is 0.4, which becomes 0.
long Rounded(double v) { return static_cast<long>(league::RoundHalfEven(v)); }

// The product of the two tables is added to the skater count. CheckForFight uses the same product
// to stretch its search to position 6.
int Strength(int side) {
  GameState& g = Game();
  return g.SkatersOnIce[side] + g.PlaySideTable[side] * g.FaceoffTable[side];
}

int FighterSlot(int side, int fight) { return Game().FighterSlots(side, fight); }
// A stored slot outside 0 to 51 falls back to record 0, so the reference is never taken from
// beyond the roster.
const league::PlayerRecord& Fighter(int side, int fight) {
  int slot = FighterSlot(side, fight);
  return Player(side, slot >= 0 && slot <= 51 ? slot : 0);
}

// Adds the rating to the name, as in "(4)", when the setup option is on; the empty result
// otherwise leaves names plain.
std::string Label(int side, int fight) {
  if (league::Settings().ProgramSetup.SportsmanshipInFights != 1) return "";
  return "(" + Num(Fighter(side, fight).SportsmanshipRating) + ")";
}
std::string Named(int side, int fight) { return Game().FighterNames(side, fight) + Label(side, fight); }
std::string FighterLast(int side, int fight) { return league::TrimText(Fighter(side, fight).LastName.str()); }
std::string GoalieLast(int side) {
  int slot = Game().OnIce(6, side);
  return ValidSlot(slot) ? LastName(side, slot) : "";
}

void BrawlOpening() {
  int d = D(10);
  AppendLine(d <= 2 ? "we have fights breaking out!" : "we have multiple fights!");
}

// Draws 9 and 10 share the default, so the last sentence comes up twice as often as any other.
std::string Melee() {
  switch (D(10)) {
    case 1: return "bedlam on the ice!";
    case 2: return "we have a melee!";
    case 3: return "punches are being thrown everwhere!";
    case 4: return "it's a free-for-all out there!";
    case 5: return "we have a donnybrook on the ice!";
    case 6: return "skirmishes everywhere!";
    case 7: return "we have a major brouhaha on the ice!";
    case 8: return "we have a knock-down-drag-out brawl!";
    default: return "we have a full scale brawl on the ice!";
  }
}

std::string PenaltiesComing() {
  int d = D(10);
  if (d <= 3) return "this will be tough to sort out!";
  if (d <= 5) return "this will fill the penalty box!";
  if (d == 6) return "this will fill the sin bin!";
  if (d == 7) return "this will fill the bin!";
  return "lots of penalties coming up!";
}

// Who hits whom is a separate even draw, so the punch says nothing about the winner, whom
// FightResult picks later.
std::string Punch(int f) {
  int v = D(10);
  std::string verb = v == 1 ? "drilled" : v == 2 ? "nailed" : v == 3 ? "landed a haymaker on" : "punched";
  std::string line = Named(1, f) + " " + verb + " " + Named(2, f);
  if (D(2) == 1) line = Named(2, f) + " " + verb + " " + Named(1, f);
  return line + "!";
}

std::string Gloves() {
  int d = D(10);
  if (d <= 2) return "the gloves are off!";
  if (d <= 4) return "gloves are off!";
  if (d <= 6) return "they're really going at it!";
  int variant = D(20);
  return "they " + Phrase(211, variant);
}

// Names the first pair and stores their positions whichever fight is running, in step with
// RunFight, which tests the first pair's enforcer flags.
void Heavyweights() {
  GameState& g = Game();
  int line = AppendLine("lots of punches landed!");
  if (line != 0) g.CrowdCode[line] = 61;  // the loud cheer, at full loudness
  if (D(2) == 1) ReplaceLastLine("punches fast and furious!");
  if (D(2) == 1) AppendLine("..");
  if (D(2) == 1) AppendLine(FighterLast(2, 1) + " and " + FighterLast(1, 1) + "!");
  if (D(2) == 1) AppendLine("still going at it!");
  // The clamp keeps the index inside the play text, and the positions go with the line written
  // last.
  int at = std::clamp(g.PlayTextCount, 0, PlayTextLines);
  g.PlayerTableB(1, at) = g.FighterPositions(1, 1);
  g.PlayerTableB(2, at) = g.FighterPositions(2, 1);
}

// Some sentences name just the winner and some just the loser, so the caller has to pass the
// winner first.
std::string Outcome(const std::string& w, const std::string& l) {
  switch (D(10)) {
    case 1: return w + " knocks him down!";
    case 2: return w + " takes him to the ice!";
    case 3: return w + " is dominating this fight!";
    case 4: return l + " is in trouble!";
    case 5: return l + " goes down!";
    case 6: return "down goes " + l + "!";
    case 7: return l + " can't get a punch through";
    case 8: return w + " is winning this fight!";
    default: return w + " took him down!";
  }
}

std::string GreatPunch(const std::string& w, const std::string& l) {
  int d = D(10);
  if (d <= 2) return w + " with a great left cross!";
  if (d <= 4) return w + " with a great uppercut!";
  if (d <= 6) return w + " with a flury of punches!";
  if (d == 7) return w + " snapped " + l + "'s head back!";
  return w + " with a great right cross!";
}

std::string LoserState(const std::string& l) {
  int d = D(10);
  return l + (d <= 2 ? " is wobbly" : d <= 4 ? " is getting dominated" : " is struggling");
}

std::string InjurySentence(const std::string& l) {
  switch (D(10)) {
    case 1: return l + " will need a quick doctor visit";
    case 2: return l + " has his bell rung";
    case 3: return l + " got it handed to him";
    case 4: return l + " left some blood on the ice";
    case 5: return l + " needs a few stitches";
    case 6: return l + " will require some stitches";
    case 7: return l + " lost a little blood";
    default: return l + " will require some stitches";
  }
}

// The fight's winner or draw, separation, momentum and the beaten fighter's injury.
void FightResult(int f) {
  GameState& g = Game();
  const league::PlayerRecord& a = Fighter(1, f);
  const league::PlayerRecord& b = Fighter(2, f);
  int r = D(100);
  // Rolls of 70 to 100 are draws, 31 in 100. A draw returns before the momentum and injury steps,
  // which therefore follow a won fight only.
  bool draw = r >= 70;
  int w = 0;
  if (!draw) {
    w = D(2);
    // Half the winners stay a plain coin toss; the other half are worked out from the ratings,
    // starting with side 1.
    if (D(2) == 1) {
      w = 1;
      int bRoll = D(5);
      int aRoll = D(5);
      // The lower sum wins and a tie stays with side 1. Ratings of 6 and 4 with rolls of 2 and 3
      // give 8 for side 1 and 7 for side 2, so side 2 wins.
      if (b.SportsmanshipRating + bRoll < a.SportsmanshipRating + aRoll) w = 2;
      if (D(10) <= 9) {
        int x = D(20);
        // A strong loser can overturn this: an x of 5 sets the bar at 20, which a side 2 fighter
        // rated 30 clears. Side 1 is tested afterwards against its own bar, so when both clear
        // theirs, side 1 ends up the winner.
        if (w == 1 && BelowRating(x + 15, FightRating(2, FighterSlot(2, f)))) w = 2;
        int y = D(20);
        if (w == 2 && BelowRating(y + 15, FightRating(1, FighterSlot(1, f)))) w = 1;
      }
    }
    int clean = D(2);
    // A winner with a sportsmanship of at least 7 or 8, depending on the draw, hands the win to
    // the other man. This covers coin-toss winners too, and the new winner's own rating is not
    // looked at.
    if (Fighter(w, f).SportsmanshipRating >= clean + 6) w = Other(w);
    std::string wn = g.FighterNames(w, f);
    std::string ln = g.FighterNames(Other(w), f);
    if (D(50) == 1) {
      AppendLine(GreatPunch(wn, ln));
      AppendLine(LoserState(ln));
    }
    AppendLine(Outcome(wn, ln));
  }
  int sep = D(10);
  std::string separation = sep == 1 ? "they're separated" : sep == 2 ? "the ref intervenes"
                         : sep == 3 ? "the ref separates them" : sep == 4 ? "they're separated after some good punches"
                         : (g.SidePenaltyCount[1] > 1 || f != 1) ? "the ref separates them" : "they're separated";
  AppendLine(separation, 0);
  if (draw) {
    AppendLine(D(10) == 1 ? "no clear winner in that fight" : "call that one a draw", 0);
    AddPbpLine(g.FighterNames(1, f) + " and " + g.FighterNames(2, f) + " fight to a draw");
    return;
  }
  int l = Other(w);
  g.PlayBalanceSeconds = 0;
  // A side 1 win pushes PlayBalance up and a side 2 win pushes it down, by 0.1 or, half the time,
  // 0.2. From 0.45 a double step reaches 0.65 and is cut to 0.5.
  double step = w == 1 ? 0.1 : -0.1;
  g.PlayBalance += step;
  if (D(2) == 1) g.PlayBalance += step;
  // Only the winner's own bound: the swing never pulls the balance past it.
  g.PlayBalance = w == 1 ? std::min(g.PlayBalance, 0.5) : std::max(g.PlayBalance, -0.5);
  bool told = false;
  int tell = D(10);
  if (tell == 1 && g.PlayFlagA != "Y"sv && g.ClearDestination != "ICING"sv) {
    told = true;
    AppendLine(InjurySentence(g.FighterNames(l, f)), l);
  }
  int loser = FighterSlot(l, f);
  int chance = D(100);
  // An injury already told in the text has to be recorded, so told is enough by itself. Otherwise
  // it is a 10 in 100 chance that also needs a real slot, no delayed penalty and injuries switched
  // on in the rules.
  bool hurt = told || (chance <= 10 && loser > 0 && g.DelayedPenalty == 0 && league::Rules().Injuries != 0 &&
                       g.PlayFlagA != "Y"sv && g.ClearDestination != "ICING"sv);
  if (hurt && ValidSlot(loser)) {
    g.InjuredSlot = loser;
    g.InjuredSide = l;
    // With the flag at Y, a later fight on the same play neither tells nor records another injury
    // here.
    g.PlayFlagA = "Y";
  }
  AddPbpLine(g.FighterNames(w, f) + " wins a fight with " + g.FighterNames(l, f));
}

// Looks at random for a hot-tempered fighter and then for an unpenalised opponent. If both are
// willing, the opponent becomes an offender too and the aggressor is marked for a double major,
// which FightPenaltyListing turns into doubled minutes.
void GoingAfterAnOpponent() {
  GameState& g = Game();
  int s = 1, k = 1, p = 0;
  for (int draw = 0; draw < MaxGoingAfterDraws; ++draw) {
    s = D(2);
    k = D(5);
    p = g.OnIce(k, s);
    double r = U();
    bool angry = p >= 1 && p <= 50 && BelowRating(7 + 20 * r, FightRating(s, p));
    int stop = D(20);
    if (angry || stop == 1) break;
  }
  double r = U();
  // The search may have stopped by chance on any position, even an empty one, so the slot is
  // tested again. The man must also be an offender already and clear a fresh bar of 7 to 37.
  if (!(g.PenaltyOffender(k, s) == 1 && p >= 1 && p <= 50 && BelowRating(7 + 30 * r, FightRating(s, p)))) return;
  int o = Other(s);
  int k2 = D(5);
  int q = g.OnIce(k2, o);
  double r2 = U();
  // The opponent's bar is only 1 to 11, so even a modest fighter can be drawn in.
  if (g.PenaltyOffender(k2, o) == 0 && q > 0 && q <= 50 && BelowRating(1 + 10 * r2, FightRating(o, q))) {
    AppendLine("and now " + LastName(s, p) + " is going after " + LastName(o, q) + "!");
    g.PenaltyOffender(k2, o) = 1;
    g.DoubleFightMajor(k, s) = 1;
  }
}

}  // namespace

// Turns the ratings of the skaters on the ice into the fight weight ChartFight, at most 750,
// through a chain of factors. The running value is rounded between steps, so changing their order
// can change the result. BadBlood, AngryFaces and ChartPenaltyBoth may change on the way.
void CheckBrawl() {
  GameState& g = Game();
  const league::RulesRecord& rules = league::Rules();
  // Zeroed ahead of the rule test, so a league without fighting does not keep a weight from an
  // earlier call.
  g.ChartFight = 0;
  if (rules.NoFighting == 1) return;
  double best[3] = {0, BestRating(1), BestRating(2)};
  // Period 0 counts as 1, which keeps the averages below from dividing by zero.
  int period = std::max(g.Period, 1);
  int goalGap = std::abs(g.Goals[1] - g.Goals[2]);
  for (int test = 1; test <= 2; ++test) {
    // Each test has one chance in ten and needs a score gap under two. Both sides must then
    // average 8 to 14 penalty minutes a period, or 11 to 20 in the second test: 24 minutes by
    // period 2 are 12, enough for a first draw of 5 but not of 6.
    if (D(10) != 1 || goalGap >= 2) continue;
    int t1 = test == 1 ? D(7) + 7 : D(10) + 10;
    if (static_cast<double>(g.PenaltyMinutes[1]) / period < t1) continue;
    int t2 = test == 1 ? D(7) + 7 : D(10) + 10;
    if (static_cast<double>(g.PenaltyMinutes[2]) / period >= t2) g.BadBlood = 1;
  }
  double era = 1;
  int homeYear = SideTeam(2).SeasonYear;
  // A rate of 0.6 fights a game is neutral, so a season with 1.2 doubles the weight. Years outside
  // 1921 to 2049 keep the factor 1 and are not looked up.
  if (homeYear > 1920 && homeYear < 2050) era = std::clamp(league::EraRow(homeYear).FightsPerGame / 0.6, 0.1, 10.0);
  double sum = 0;
  for (int s = 1; s <= 2; ++s) {
    double o = best[Other(s)];
    for (int k = 1; k <= 5; ++k) {
      int slot = g.OnIce(k, s);
      if (slot <= 0 || slot > 50) continue;
      double v = FightRating(s, slot);
      // A rating above the best opponent's is pulled three quarters of the way down to it: 40
      // against 20 gives (60 + 40) / 4 = 25. Lower ratings pass unchanged.
      double cap = (3 * o + v) / 4;
      if (v > cap) v = cap;
      const league::PlayerRecord& pl = Player(s, slot);
      // Both tests hold from the second fight on, so one earlier fight leaves 0.2 of the rating
      // and two or more leave 0.04.
      if (pl.Fights[3] != 0) v *= 0.2;
      if (pl.Fights[3] > 1) v *= 0.2;
      if (g.SeasonCaseYear == 1973) v *= 0.3;
      // Where fight data is present, a skater with no fights in set 1 adds nothing, and one with
      // some counts half as much again.
      if (teams::Weights().FightDataPresent == 1) v = pl.Fights[1] != 0 ? v * 1.5 : 0;
      sum += v;
    }
  }
  long w = Rounded(sum / 2);
  double r1 = U();
  double r2 = U();
  // The two tests multiply: when both sides' best fighters clear the bars here and the higher ones
  // below, the weight grows ninefold.
  if (BelowRating(10 + 15 * r1, best[1]) && BelowRating(10 + 15 * r2, best[2])) w *= 3;
  double r3 = U();
  double r4 = U();
  if (BelowRating(10 + 30 * r3, best[1]) && BelowRating(10 + 30 * r4, best[2])) w *= 3;
  // The reset comes before the factors that read AngryFaces, so it already counts for this weight.
  if (D(5) == 1) g.AngryFaces = 0;
  // The mood makes a 35-fold difference: a weight of 10 becomes 70 with bad blood and 2 without.
  // Angry faces then bring a further tenfold, to 700.
  if (g.BadBlood == 1 || g.AngryFaces == 1)
    w *= 7;
  else
    w = Rounded(w * 0.2);
  if (g.AngryFaces == 1) w *= 10;
  w = Rounded(w * 0.6);
  if (ValidSide(g.OtherSide) && SideTeam(g.OtherSide).SeasonYear > 2016) w = Rounded(w * 0.8);
  w = Rounded(w * era);
  // Projection leagues of the 2013 season see half the fights.
  const bool projection = flow::ProjectionLeague() && ValidSide(g.PuckSide) && SideTeam(g.PuckSide).SeasonYear == 2013;
  if (projection) w = Rounded(w * 0.5);
  // A larger factor means fewer fights; zero or less is skipped, which also avoids a division by
  // zero.
  if (g.FightRateFactor > 0) w = Rounded(w / g.FightRateFactor);
  // A FightFrequency of 3 leaves the weight as it is, and 6 doubles it.
  w = Rounded(w * rules.FightFrequency / 3.0);
  if (league::Program().PlayoffGame == "Y"sv) {
    w = Rounded(w * 0.3);
    // ClockSeconds is the time left and the cuts stack, so all three apply under three minutes: a
    // weight of 100 goes to 30, 21, 15 and finally 10.
    if (g.Period >= flow::RegulationPeriods()) {
      if (g.ClockSeconds < 720) w = Rounded(w * 0.7);
      if (g.ClockSeconds < 360) w = Rounded(w * 0.7);
      if (g.ClockSeconds < 180) w = Rounded(w * 0.7);
    }
  }
  int n1 = Strength(1);
  int n2 = Strength(2);
  // Both sides are checked first because Strength uses them as array indexes.
  if (ValidSide(g.PuckSide) && ValidSide(g.OtherSide) && Strength(g.OtherSide) != Strength(g.PuckSide))
    w = Rounded(w * 0.5);
  if (projection) w = Rounded(w * 0.5);
  if (g.Period == 1) {
    int d4 = D(4);
    if (g.ClockSeconds > (d4 + 13) * 60) w = Rounded(w * 0.7);
  }
  if (n1 < 5 || n2 < 5) g.ChartPenaltyBoth = 0;
  // The drawn limit is 181 to 480 seconds. A close finish to regulation and overtime at any score
  // both leave a tenth of the weight.
  int late = D(300);
  if ((g.ClockSeconds < late + 180 && g.Period == flow::RegulationPeriods() && goalGap < 2) ||
      g.Period > flow::RegulationPeriods())
    w = Rounded(w * 0.1);
  int visitorsPlayed = TeamGamesPlayed(1);
  int homePlayed = TeamGamesPlayed(2);
  int early = D(7);
  if (visitorsPlayed <= early + 2) {
    int t = D(7);
    if (static_cast<double>(g.PenaltyMinutes[2]) / period >= t + 7) w = Rounded(w * 0.3);
  }
  if (g.EarlyFightSaid == 0 && g.Period == 1) {
    int t = D(200);
    if (g.ClockSeconds > t + 1000) {
      // Both teams need at least 11 to 20 games, on separate draws, so neither division below can
      // meet a zero.
      int needVisitors = D(10) + 10;
      if (visitorsPlayed >= needVisitors) {
        int needHome = D(10) + 10;
        if (homePlayed >= needHome) {
          // Each team's fight rate is tested on its own draw; the home draw
          // only once the visitors' rate has passed.
          double q1 = U();
          double rate1 = static_cast<double>(SideTeam(1).Fights[2]) / visitorsPlayed;
          // The bar runs from 0.5 to 1.3 fights a game: 40 fights in 50 games are 0.8, which
          // passes while q1 is below 0.375.
          if (rate1 > 0.5 + 0.8 * q1) {
            double q2 = U();
            double rate2 = static_cast<double>(SideTeam(2).Fights[2]) / homePlayed;
            if (rate2 > 0.5 + 0.8 * q2) {
              int staged = D(30);
              // Replaces everything the factors above have worked out with the largest weight
              // allowed.
              if (staged == 1) w = 750;
            }
          }
        }
      }
    }
  }
  g.ChartFight = std::min(w, 750L);
}

// Chooses who fights and leaves the pairs in the fighter tables, with each man marked in
// PenaltyOffender. RunFight tells the fights from these tables, so this has to come first.
void CheckForFight() {
  GameState& g = Game();
  for (int k = 0; k <= 6; ++k)
    for (int s = 0; s <= 2; ++s) g.DoubleFightMajor(k, s) = 0;
  g.GoalieFight = 0;
  int k = D(5);
  int puck = g.PuckSide;
  int other = g.OtherSide;
  int d100 = D(100);
  if (d100 <= 5 && ValidSide(puck) && ValidSide(other) && g.SkatersOnIce[puck] == 5 && g.SkatersOnIce[other] == 5) {
    int goalie = g.OnIce(6, other);
    if (ValidSlot(goalie)) {
      const league::PlayerRecord& gp = Player(other, goalie);
      double p1 = gp.SeasonStats[1].PenaltyMinutes;
      double g1 = gp.SeasonStats[1].GamesPlayed;
      if (gp.PositionFlags[5] == 1 && p1 >= 1 && FightRating(other, goalie) > 0) {
        double p2 = gp.SeasonStats[2].PenaltyMinutes;
        double g2 = gp.SeasonStats[2].GamesPlayed;
        double ratio = p2 / (g2 + 1) / p1 / (g1 + 1);
        double r1 = U();
        double r2 = U();
        if (1 + r1 - 0.5 * r2 >= ratio) {
          // Minutes per game decide how often the goalie is willing: 30 minutes in 59 games give
          // 30 / 60 = 0.5, so r3 passes about half the time.
          double q = p1 / (g1 + 1);
          double r3 = U();
          double r4 = U();
          if (r3 < q && BelowRating(2 + 7 * r4, FightRating(other, goalie))) g.GoalieFight = 1;
        }
      }
    }
    if (g.GoalieFight == 1) {
      // A goalie fight is a single fight whatever NumFights held, and the return below leaves out
      // the usual choice. The puck side sends the random skater k against the other side's
      // position 6.
      g.NumFights = 1;
      int fighters[3][2] = {{0, 0}, {0, 0}, {0, 0}};
      fighters[puck][0] = k;
      fighters[other][0] = 6;
      for (int s = 1; s <= 2; ++s) {
        int pos = fighters[s][0];
        int slot = g.OnIce(pos, s);
        g.PenaltyOffender(pos, s) = 1;
        g.FighterNames(s, 1) = slot >= 0 && slot <= 51 ? ShortName(s, slot) : "";
        g.FighterSlots(s, 1) = slot;
        g.FighterPositions(s, 1) = pos;
      }
      return;
    }
  }
  double best[3] = {0, BestRating(1), BestRating(2)};
  int fights = std::clamp(g.NumFights, 0, 99);
  for (int f = 1; f <= fights; ++f) {
    for (int s = 1; s <= 2; ++s) {
      if (g.SidePenaltyCount[s] < f) continue;
      int o = Other(s);
      double bestScore = 0;
      int bestPos = 0;
      int team = league::Program().GameTeam.at(static_cast<std::size_t>(s));
      int last = 5 + g.PlaySideTable[s] * g.FaceoffTable[s];
      for (int p = 1; p <= std::min(last, 6); ++p) {
        int slot = g.OnIce(p, s);
        if (slot <= 0 || slot > 50) continue;
        const league::PlayerRecord& pl = Player(s, slot);
        // The PenaltyOffender test also keeps a man out of a second pair, since he is marked as
        // soon as he is chosen.
        if (pl.TeamCode != team || g.PenaltyOffender(p, s) != 0 || teams::Slots().Scratched(s, slot) != 0 ||
            g.PenaltySeconds(s, slot) != 0 || g.MisconductSeconds(s, slot) != 0)
          continue;
        double rating = FightRating(s, slot);
        double score = rating + 1;
        double r1 = U();
        double r2 = U();
        int d = D(2);
        // Holds a strong fighter back when the other side's best is under a bar of 1 to 3. As d is
        // 1 or 2, this applies to the first fight always, to the second half the time and to later
        // ones not at all.
        if (f <= d && BelowRating(10 + 30 * r1, rating) && static_cast<float>(best[o]) < static_cast<float>(1 + 2 * r2))
          score = 0;
        if (league::Rules().AlternateReality == 1) score *= 1 + 0.05 * pl.Form;
        if (g.LineBrawlFlag == 1) score += 1;
        if (pl.Fights[1] == 0 && teams::Weights().FightDataPresent == 1) score = 0;
        // The random fraction breaks ties without upsetting whole-point differences. It also lifts
        // a score of 0 above the starting bestScore, so a man held back can still be chosen when
        // nobody better is there.
        score = score * 10 + U();
        if (score > bestScore) {
          bestScore = score;
          bestPos = p;
        }
      }
      int slot = g.OnIce(bestPos, s);
      g.PenaltyOffender(bestPos, s) = 1;
      g.FighterNames(s, f) = slot >= 0 && slot <= 51 ? ShortName(s, slot) : "";
      g.FighterSlots(s, f) = slot;
      g.FighterPositions(s, f) = bestPos;
    }
  }
}

void RunFight() {
  GameState& g = Game();
  std::string& ice = g.IceState;
  // A zone state becomes a faceoff in the same zone, and an existing faceoff stays. OFFENSE takes
  // the puck side's number and the other two take the other side's: with PuckSide 1 the first
  // becomes FACEOFF-OFFENSE-1-1.
  if (ice.rfind("FACEOFF", 0) != 0) {
    if (ice.rfind("OFFENSE", 0) == 0)
      ice = "FACEOFF-OFFENSE-" + Num(g.PuckSide) + "-1";
    else if (ice.rfind("DEFENSE", 0) == 0)
      ice = "FACEOFF-DEFENSE-" + Num(g.OtherSide) + "-1";
    else if (ice.rfind("NEUTRAL", 0) == 0)
      ice = "FACEOFF-NEUTRAL-" + Num(g.OtherSide) + "-1";
  }
  g.FightInPlay = 1;
  g.FightThisPlay = 1;
  league::EngineCounterState& counts = league::EngineCounters();
  league::CountEvent(counts.FightCount);
  if (g.FightAtStoppage == 1) league::CountEvent(counts.PostPlayFightCount);

  int fights = std::clamp(g.NumFights, 0, 99);
  int half = D(2) + 1;
  int coin = D(2);
  // As half is 2 or 3, a single fight gets this opening only with LineBrawlFlag, two fights get it
  // at least one time in four, and three or more always do.
  bool opened = (fights >= half && coin == 1) || fights > 2 || g.LineBrawlFlag == 1;
  if (opened) {
    BrawlOpening();
    int d2 = D(2);
    if (fights > 3 && d2 == 1) AppendLine("we've got a line brawl!");
    int d3 = D(2);
    if (fights > 2 && d3 == 1) AppendLine("at least 3 fights going on!");
    if (fights > 2 && g.GoalieFightFlag == 1) AppendLine("even the goalies are getting involved!");
    int d4 = D(3);
    if (d4 == 1 && fights > 1) AppendLine("free sticks and gloves for everyone!");
  }
  g.FirstFighterSlot[1] = g.FighterSlots(1, 1);
  g.FirstFighterSlot[2] = g.FighterSlots(2, 1);

  bool meleeSaid = false;
  for (int f = 1; f <= fights; ++f) {
    int contact = D(20);
    if (f == 1 && g.FightAtStoppage == 0 && !opened && contact == 1)
      AppendLine(D(10) <= 2 ? "lots of contact" : "nasty collision out there!");
    int melee = D(3);
    if (!meleeSaid) {
      if (fights > 2 && melee == f) {
        meleeSaid = true;
        int next = g.PlayTextCount + 1;
        // The crowd code belongs to the line about to be appended, so its index is taken before
        // the append.
        if (next >= 0 && next <= PlayTextLines) g.CrowdCode[next] = 61;
        AppendLine(Melee());
        if (D(2) == 1) AppendLine(PenaltiesComing());
      }
    }
    int next = std::clamp(g.PlayTextCount + 1, 0, PlayTextLines);
    g.PlayerTableB(1, next) = g.FighterPositions(1, f);
    g.PlayerTableB(2, next) = g.FighterPositions(2, f);
    int skip = D(2);
    // The continue skips FightResult too, so a fight dropped from a long text has no winner,
    // momentum or injury. Its penalties stand, since CheckForFight has already marked the men.
    if (g.PlayTextCount > 30 && opened && f >= 2 && skip == 1) continue;

    if (D(10) == 1) {
      AppendLine(Punch(f));
    } else if (f == 1) {
      // The fight call, the early-fight remark and the instigator's lines
      // belong to a single fight; several fights start with their pairing.
      bool instigated = false;
      if (fights == 1) {
        AppendLine(D(10) == 1 ? "fight time!" : "we have a fight!");
        if (g.Period == 1 && g.ClockSeconds > 1020 && g.EarlyFightSaid == 0) {
          g.EarlyFightSaid = 1;
          AppendLine(D(10) <= 2 ? "the boys are  starting early today!" : "they're starting early today!");
        }
        int inst = ValidSide(g.OtherSide) ? g.OtherSide : 2;
        int victim = Other(inst);
        const league::PlayerRecord& ip = Fighter(inst, 1);
        int calm = D(5);
        if (g.InstigatorCalled == 1) {
          // An enforcer is told as the instigator only if his sportsmanship is no higher than a
          // draw of 1 to 5; any other instigator always is.
          if (ip.EnforcerFlag != 1 || ip.SportsmanshipRating <= calm) {
            instigated = true;
            int d = D(10);
            std::string phrase = d <= 3 ? " took a cheap shot at " : d <= 5 ? " took a shot at " : " took a poke at ";
            ReplaceLastLine(Named(inst, 1) + phrase + Named(victim, 1) + "!");
            int third = D(3);
            if (ip.EnforcerFlag == 1 && third == 1) {
              ReplaceLastLine(Named(inst, 1) + (D(10) <= 3 ? " is looking for action!" : " wants to fight!"));
              int e = D(10);
              std::string and_ = e <= 3   ? "and he took a shot at "
                                 : e <= 5 ? "and he threw a punch at "
                                          : "and he took a poke at ";
              AppendLine(and_ + Named(victim, 1) + "!");
            }
          }
        }
      }
      AppendLine(Named(1, f) + " and " + Named(2, f));
      // The instigator's lines have already named both men, so the pairing line just written gives
      // way to a short follow-up.
      if (instigated) ReplaceLastLine(D(10) <= 3 ? "they'll fight!" : "and now they're going at each other!");
      if (fights > 1) {
        int d = D(10);
        AppendToLastLine(d <= 2   ? " going after each other"
                         : d <= 4 ? " duking it out"
                         : d == 5 ? " in a wrestling match"
                                  : " going at it");
      }
    } else {
      ReplaceLastLine(Named(1, f) + " and " + Named(2, f));
      int d = D(10);
      AppendToLastLine(d <= 2 ? " also after each other" : d <= 4 ? " also going at it" : " also fighting");
    }
    if (g.GoalieFight == 1) {
      std::string last = league::Trim(LastLine());
      // The empty test comes first because back() must not be called on an empty string.
      if (last.empty() || last.back() != '!') ReplaceLastLine(last + "!!!");
    }
    if (D(2) == 1) AppendLine(Gloves());
    {
      // Checked in every fight, on the first pair.
      const league::PlayerRecord& a = Fighter(1, 1);
      const league::PlayerRecord& b = Fighter(2, 1);
      int heavy = D(2);
      if (a.EnforcerFlag == 1 && b.EnforcerFlag == 1 && heavy == 1) Heavyweights();
    }
    FightResult(f);
  }
  // This flag stands for the two goalies fighting each other, apart from GoalieFight, where a
  // skater takes on one goalie.
  if (g.GoalieFightFlag == 1) {
    int d = D(10);
    std::string g1 = GoalieLast(1), g2 = GoalieLast(2);
    AppendLine(d <= 3 ? "and now the goalies are fighting!" : d <= 5 ? g1 + " and " + g2 + " are fighting!"
                                                                     : "now " + g1 + " and " + g2 + " are fighting!");
    AppendLine("they are finally separated");
  }
  // Needs the offender marks of the fighters and may add one more, so it has to run before the
  // penalties are listed.
  GoingAfterAnOpponent();
}

}  // namespace engine
