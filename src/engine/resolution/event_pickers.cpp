// The event pickers: who shoots, assists, receives, defends, takes the puck
// away, blocks, hits or is penalised. Every draw loop has a bound; when no
// eligible player stands on the ice the pick ends with its fallback.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/resolution/resolution.h"
#include "engine/resolution/resolution_support.h"
#include "league/era_file.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

using namespace resolution;

namespace {

using Weights = std::array<long, 7>;  // by on-ice position 0..6

// Result of one weighted draw. sumToFive lets the assist pick tell "nobody at 1 to 5 had any
// weight" from "the draw fell on somebody unusable"; position alone can't show that, because it
// may be the default.
struct PositionDraw {
  int position = 0;
  long sumToFive = 0;  // running sum at position 5
};

// Shared weighted position draw over positions 1..6. Written into each
// picker: called, it copied the weights to the stack on every draw.
[[gnu::always_inline]] inline PositionDraw DrawPosition(Weights w, int defaultPosition) {
  // The weights become running sums, so the first sum that reaches the roll names the position.
  // Weights 10, 0 and 30 at positions 1 to 3 give sums 10, 10, 40: a roll of 10 picks position 1,
  // a roll of 11 picks 3, and position 2 can't come up because its sum equals the one before it.
  for (int p = 2; p <= 6; ++p) w[p] += w[p - 1];
  long total = w[6];
  if (total > 30000) {
    double scale = 30000.0 / static_cast<double>(total);
    // Scaling the running sums rather than the single weights keeps them in rising order and
    // leaves the last one equal to the new total, so a roll up to the total still finds a
    // position.
    for (int p = 1; p <= 6; ++p) w[p] = RoundEven(static_cast<double>(w[p]) * scale);
    total = w[6];
  }
  PositionDraw d;
  // The default stands when no sum reaches the roll. Callers pass a real position when they want
  // somebody anyway, or 0 when they must notice that nobody was drawn.
  d.position = defaultPosition;
  d.sumToFive = w[5];
  int roll = Roll(static_cast<int>(std::clamp<long>(total, 0, 32767)));
  for (int p = 1; p <= 6; ++p) {
    if (w[p] >= roll) {
      d.position = p;
      break;
    }
  }
  return d;
}

bool IsDefenceman(int side, int slot) { return IsSlot(slot) && Player(side, slot).PositionFlags(4) == 1; }

// First occupied position in [from, to] of a side, preferring a player with a stick.
int FirstOccupied(int side, int from, int to) {
  // Remembers the first available player without a stick, in case nobody in the range has one.
  // With position 1 empty, 2 stickless and 3 holding a stick the result is 3; if 3 were empty too
  // it would be 2. 0 means the range has no available player.
  int any = 0;
  for (int p = from; p <= to; ++p) {
    int s = SlotAt(p, side);
    if (s == 0 || Unavailable(side, s)) continue;
    if (!StickBroken(side, s)) return p;
    if (any == 0) any = p;
  }
  return any;
}

// A player whose replay rate runs ahead of his real one weighs less, one
// who lags behind weighs more.
double BalanceByReplay(double w, double real, double replay) {
  // Each comparison has its own random margin of up to a tenth. With real 2.0, replay 2.5 and r
  // 0.5 the limit is 2.1, so a weight of 100 is cut; x and y of 0.5 make it 25. The number of
  // draws used depends on which branch runs.
  double r = Rnd();
  if (replay > (1 + 0.1 * r) * real) {
    double x = Rnd();
    double y = Rnd();
    w = RoundEven(w * x * y);
  }
  double r2 = Rnd();
  if ((1 - 0.1 * r2) * real > replay) {
    double x = Rnd();
    w = RoundEven(w * (1 + x));
  }
  return w;
}

// value <= base + a die of n faces, and value >= base + the die. The die is
// drawn either way; its face is worked out only when it can change the answer.
inline bool AtMostBasePlusRoll(int value, int base, int n) {
  // At or below base + 1 any face passes, above base + n none does. With base 50 and n 50, 51
  // passes, 101 fails, and 75 needs a face of 25 or more. SkipDraws stands in for the unrolled die
  // so that later draws keep their place in the random sequence.
  if (value <= base + 1 || value > base + n) {
    league::SkipDraws(1);
    return value <= base + 1;
  }
  return value <= base + Roll(n);
}
inline bool AtLeastBasePlusRoll(int value, int base, int n) {
  // Mirror of the test above: with base 5 and n 5, a value of 10 passes, 5 fails, and 7 passes on
  // a face of 1 or 2.
  if (value >= base + n || value < base + 1) {
    league::SkipDraws(1);
    return value >= base + n;
  }
  return value >= base + Roll(n);
}

constexpr int kShooterAttempts = 1000;
// Used for both nested loops of the assist pick, so its worst case is 200 times 200 draws of the
// second assistant.
constexpr int kRestarts = 200;
constexpr int kDrawPasses = 500;

bool RulesFormCounts() { return league::Rules().AlternateReality == 1; }

// Whether a shooter's replay rate is weighed against his real one: a
// real-life season between teams of one year, the form rule off. The same
// for every skater of a pick.
bool ReplayBalanceApplies(int side) {
  // Side 1 is the visiting team and side 2 the home team; the Kind test looks only at the side
  // that is shooting, the year test at both.
  const league::TeamRecord& visitors = TeamOf(1);
  const league::TeamRecord& home = TeamOf(2);
  return (side == 1 ? visitors : home).Kind.view() != "D"sv && visitors.SeasonYear == home.SeasonYear &&
         !RulesFormCounts();
}

// What a shooter pick reads the same for every skater it weighs.
struct ShooterPick {
  int topPlaymaker = 0;
  long ppTotal = 0;
  bool replayBalance = false;
  bool morePlayers = false, fewerPlayers = false;
  bool offenseZone = false;
  bool formCounts = false;
};

// Starts from the real shot rate outside the power play, takes off for passing, then multiplies by
// situation, usage, replay balance, energy and form. It rolls dice as it goes, so two calls for
// the same skater can differ, and reordering the steps changes which draw each one gets.
long ShooterWeight(int side, int position, int slot, const ShooterPick& pick) {
  auto& g = Game();
  const league::PlayerRecord& pl = Player(side, slot);
  const auto& s1 = pl.SeasonStats(1);
  const auto& s2 = pl.SeasonStats(2);
  double shot1 = ShotRate(side, slot, 1);
  double assist1 = AssistRate(side, slot, 1);
  const long ppTotal = pick.ppTotal;
  const bool morePlayers = pick.morePlayers;
  const bool fewerPlayers = pick.fewerPlayers;

  // Share of the skater's goals scored on the power play. Someone without any keeps 0.25, which
  // none of the share tiers below raises or lowers.
  double share = 0.25;
  if (ppTotal > 0 && s1.PowerPlayGoals > 0 && s1.Goals > 0) share = double(s1.PowerPlayGoals) / s1.Goals;
  // A shot rate of 4, a share of 0.25 and an assist rate of 2 give 4 * 10 * 0.75 = 30, less 10 for
  // the passing, so 20.
  double w = RoundEven(shot1 * 10 * (1 - share));
  w = RoundEven(w - 5 * assist1);
  // Strong passers can fall below zero: shot rate 4 with assist rate 8 gives 30 - 40 = -10. A
  // tenth of the shot rate is the floor for the steps that follow.
  if (0.1 * shot1 > w) w = RoundEven(0.1 * shot1);
  double r = Rnd();
  if (shot1 > 7 + 7 * r) w = RoundEven(w * 0.6);
  if (position == 4 || position == 5) w = RoundEven(w * 0.65);
  if (morePlayers) {
    if (position >= 4) {
      int r1 = Roll(7);
      // A skater at position 4 or higher who isn't flagged as a defenceman gets five times the
      // weight if his power-play goals reach the die; the 0.55 below then applies to everyone at
      // those positions.
      if (s1.PowerPlayGoals >= r1 && pl.PositionFlags(4) != 1) w *= 5;
      w = RoundEven(w * 0.55);
      double rr = Rnd();
      int r2 = Roll(7);
      if (share > 0.2 + 0.2 * rr && s1.PowerPlayGoals >= r2) w *= 3;
    }
    // The tiers add up, each with its own draw. A share of 0.5 passes the first two raising tests
    // and, with a draw under 0.5, the third as well, for 27 times the weight. Without power-play
    // goals among the five skaters the shares say nothing, so the block is skipped.
    if (ppTotal > 0) {
      if (share < 0.25 - 0.1 * Rnd()) w = RoundEven(w * 0.2);
      if (share < 0.15 - 0.1 * Rnd()) w = RoundEven(w * 0.2);
      if (share < 0.1 * Rnd()) w = RoundEven(w * 0.2);
      if (share > 0.25 + 0.1 * Rnd()) w *= 3;
      if (share > 0.35 + 0.1 * Rnd()) w *= 3;
      if (share > 0.45 + 0.1 * Rnd()) w *= 3;
    }
  }
  if (slot == pick.topPlaymaker) {
    double ra = Rnd();
    double rb = Rnd();
    if (pick.offenseZone && ra * 2.25 * GoalRate(side, slot, 1) > assist1 && assist1 > 2 + 2 * rb)
      w *= 3;
  }
  // Settings 1 to 5 become factors 0.6, 0.8, 1, 1.2 and 1.4.
  int preference = pl.ShotAggressionOffensiveZone;
  if (preference < 1 || preference > 5) preference = 3;  // usage never set: neutral
  // w is a whole number here: the neutral setting's factor of 1 leaves it.
  if (preference != 3) w = RoundEven(w * (1 + 0.2 * (preference - 3)));

  // Special-teams rates: a real-life specialist shoots more, a replay one
  // who already outscores his real rate less.
  auto specialTeams = [&](int real, int replay, int die, double base, double spread, double up) {
    // The added game avoids a division by zero and damps rates from very few games.
    double realRate = real / (s1.GamesPlayed + 1.0);
    double replayRate = replay / (s2.GamesPlayed + 1.0);
    if (real >= Roll(die)) {
      // For 10 power-play goals in 79 games the rate is 10 / 80 = 0.125; against 0.58 / 2.67,
      // about 0.217, q is about 0.58. That is below 1 - 0.2 * rb, so the weight is halved.
      double q = realRate / (base / 2.67);
      double ra = Rnd();
      if (q >= 1 + spread * ra) {
        w *= up;
      } else {
        double rb = Rnd();
        if (1 - spread * rb >= q) w = RoundEven(w * 0.5);
      }
      // The replay rate counts only after at least 4 replay games, and for certain from 13 on, so
      // a hot or cold start doesn't swing the weight at once.
      int gamesRoll = Roll(10);
      if (s2.GamesPlayed >= gamesRoll + 3 && realRate > 0) {
        double q2 = replayRate / realRate;
        double rc = Rnd();
        if (q2 >= 1 + 0.2 * rc) {
          w = RoundEven(w * 0.5);
        } else {
          double rd = Rnd();
          if (1 - 0.2 * rd >= q2) w *= up;
        }
      }
    }
  };
  if (morePlayers) specialTeams(s1.PowerPlayGoals, s2.PowerPlayGoals, 5, 0.58, 0.2, 3);
  if (fewerPlayers) specialTeams(s1.ShortHandedGoals, s2.ShortHandedGoals, 3, 0.08, 0.5, 2);

  // Only skaters on the neutral usage setting are steered back towards their real shot rate; a set
  // preference keeps its effect on the weight.
  if (preference == 3 && pick.replayBalance) {
    double shot2 = ShotRate(side, slot, 2);
    if (shot1 > 0 && shot2 > 0) {
      // More than 100 real shots are enough for certain, 51 or fewer are not, and between them the
      // die decides. The replay side needs 6 to 10 shots in the same manner.
      bool realShots = !AtMostBasePlusRoll(s1.ShotsOnGoal, 50, 50);
      bool replayShots = AtLeastBasePlusRoll(s2.ShotsOnGoal, 5, 5);
      if (realShots && replayShots) w = BalanceByReplay(w, shot1, shot2);
    } else {
      league::SkipDraws(2);  // the two dice of the shot counts
    }
  }
  int energy = g.Energy(side, slot);
  // The steps stack: at energy 25 a weight of 100 goes to 80, 64 and then 51.
  if (energy <= 69) w = RoundEven(w * 0.8);
  if (energy <= 49) w = RoundEven(w * 0.8);
  if (energy <= 29) w = RoundEven(w * 0.8);
  if (pick.formCounts) w = RoundEven(w + 0.05 * pl.Form);
  // The stick is tested after all the dice, so a skater without one uses up the same draws as he
  // would with one. Everyone else weighs at least 1 and can be drawn, however poor his numbers.
  if (StickBroken(side, slot)) return 0;
  return w < 1 ? 1 : static_cast<long>(w);
}

}  // namespace

// Each attempt weighs all eligible skaters afresh, draws a position, sets the play fields from it
// and starts over if the result can't be used. PlayStep, ShooterSlot and ActorName belong
// together: they are set as a group and restored as a group when every attempt fails.
void PickShooter() {
  auto& g = Game();
  if (g.SkipShooterList == 1) return;
  int side = g.PuckSide;
  if (!IsSide(side)) return;
  const int keepSlot = g.ShooterSlot, keepStep = g.PlayStep;
  // Read again only when nobody can be drawn; every draw writes it first.
  std::string keepName = std::move(g.ActorName);

  ShooterPick pick;
  long best = 0;
  for (int p = 1; p <= 5; ++p) {
    int s = SlotAt(p, side);
    if (s == 0) continue;
    if (AssistRate(side, s, 1) > best) {
      pick.topPlaymaker = s;
      best = RoundEven(AssistRate(side, s, 1));
    }
    pick.ppTotal += Stats(side, s, 1).PowerPlayGoals;
  }
  pick.replayBalance = ReplayBalanceApplies(side);
  // Compared before the attempts, since nothing in the loop changes the number of skaters.
  pick.morePlayers = g.SkatersOnIce[Other(side)] < g.SkatersOnIce[side];
  pick.fewerPlayers = g.SkatersOnIce[side] < g.SkatersOnIce[Other(side)];
  pick.offenseZone = g.IceState == "OFFENSE-ZONE"sv;
  pick.formCounts = RulesFormCounts();
  for (int attempt = 1; attempt <= kShooterAttempts; ++attempt) {
    g.ShooterSlot = 0;
    Weights w{};
    for (int p = 1; p <= LastPickPosition(side); ++p) {
      int s = SlotAt(p, side);
      if (s == 0 || Unavailable(side, s) || s == g.PasserSlot) continue;
      w[p] = ShooterWeight(side, p, s, pick);
    }
    // If every weight is 0, for example because all sticks are broken, the default of 4 or 5 is
    // what comes out.
    int position = DrawPosition(w, Roll(2) + 3).position;
    int slot = SlotAt(position, side);
    if (slot == 0) continue;
    // For the first 499 attempts a stickless player is refused. From the 500th he is accepted, so
    // a side with only broken sticks still gets a shooter.
    if (attempt < 500 && StickBroken(side, slot)) continue;
    g.PlayStep = position;
    g.ShooterSlot = slot;
    int spot = 5;
    if (g.IceState == "OFFENSE-SHOOTER"sv) {
      spot = Roll(10) <= 3 ? 5 : 4;
    } else if (g.IceState == "OFFENSE-ZONE"sv) {
      spot = position <= 3 ? 1 : 5;
    }
    g.AttackerSpot(position) = spot;
    // After a won draw the drawn shooter gives way to a forward or a defenceman. PlayStep keeps
    // the earlier position if no replacement is found, and ShooterSlot is then read again from
    // PlayStep so that the two agree.
    if (g.DrawPlayWon == 1) {
      if (g.DrawCall == "DRAW FORWARD"sv) {
        int pick = 0;
        for (int tries = 0; tries < 100 && pick == 0; ++tries) {
          int p = Roll(3);
          if (SlotAt(p, side) != 0) pick = p;
        }
        if (pick == 0) pick = FirstOccupied(side, 1, 3);
        if (pick != 0) {
          g.PlayStep = pick;
          g.AttackerSpot(pick) = 1;
        }
      } else {
        // A draw back goes to a defenceman who is there.
        int p = Roll(2) + 3;
        if (SlotAt(p, side) == 0) p = (p == 4) ? 5 : 4;
        if (SlotAt(p, side) != 0) {
          g.PlayStep = p;
          g.AttackerSpot(p) = 5;
        }
      }
      g.ShooterSlot = SlotAt(g.PlayStep, side);
    }
    g.ActorName = ShortName(side, g.ShooterSlot);
    // The replacement after a won draw was checked only for an occupied position, so availability
    // has to be tested once more here.
    if (Unavailable(side, g.ShooterSlot)) continue;
    return;
  }
  // Nobody can be drawn: the previous shooter stays.
  g.ShooterSlot = keepSlot;
  g.PlayStep = keepStep;
  g.ActorName = std::move(keepName);
}

namespace {

double EraAssistsPerGoal(int side) { return league::EraRow(TeamOf(side).SeasonYear).AssistsPerGoalPro; }

// When true, every kept power is worked out again and compared.
constexpr bool kCheckFifthPower = false;

// pow(a, 5) of a skater's assist rate, kept by his side and roster slot: the
// rate stays the same all game and the pickers ask it for every skater
// again and again. The rate is kept too, so a slot whose rate differs
// (another game, another player) works it out afresh.
double FifthPower(int side, int slot, double a) {
  struct Kept {
    bool set = false;
    std::uint64_t rate = 0;
    double power = 0;
  };
  // Each thread has its own table, so no lock is needed. Side must be 0 to 2 and slot 0 to 51;
  // at() throws for anything else.
  static thread_local std::array<std::array<Kept, 52>, 3> kept;
  // The rates are compared by bit pattern, so a kept power is reused only for exactly the same
  // input and equals what a fresh pow would give.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  Kept& k = kept.at(static_cast<std::size_t>(side)).at(static_cast<std::size_t>(slot));
  if (!k.set || k.rate != bits) k = {true, bits, std::pow(a, 5)};
  if constexpr (kCheckFifthPower) {
    if (std::bit_cast<std::uint64_t>(k.power) != std::bit_cast<std::uint64_t>(std::pow(a, 5))) std::abort();
  }
  return k.power;
}

// What the assist weighings of one pick read of a skater: it stays the same
// through the pick (both assists and every restart), so it is read once.
// Left unset but for the positions a pick weighs: it is made for every pick.
struct AssistCandidate {
  int slot;  // 0: nobody to weigh at this position
  const league::PlayerRecord* player;
  double rate, replayRate;
  double base;  // the weight before any die
  bool stickBroken;
};

struct AssistPick {
  std::array<AssistCandidate, 7> at;  // by on-ice position 1..last
  int last = 5;
  bool morePlayers = false;
  bool formCounts = false;
};

// Reads ShooterSlot and PasserSlot to leave both men out, so the shooter has to be settled before
// this runs. The pointers to the player records are used only during the pick.
AssistPick GatherAssistPick(int side) {
  auto& g = Game();
  AssistPick pick;
  pick.last = LastPickPosition(side);
  pick.morePlayers = g.SkatersOnIce[side] > g.SkatersOnIce[Other(side)];
  pick.formCounts = RulesFormCounts();
  for (int p = 1; p <= pick.last; ++p) {
    AssistCandidate& c = pick.at[static_cast<std::size_t>(p)];
    c.slot = 0;
    int s = SlotAt(p, side);
    if (s == 0 || Unavailable(side, s) || s == g.ShooterSlot || s == g.PasserSlot) continue;
    c.slot = s;
    c.player = &Player(side, s);
    c.rate = AssistRate(side, s, 1);
    c.replayRate = AssistRate(side, s, 2);
    // With a shooter known, the fifth power strongly favours playmakers: rates of 1 and 3 give 2
    // and 244. Without one the square gives 2 and 10, a much flatter choice.
    c.base = g.ShooterSlot == 0 ? RoundEven(c.rate * c.rate + 1) : RoundEven(FifthPower(side, s, c.rate) + 1);
    c.stickBroken = StickBroken(side, s);
  }
  return pick;
}

// Written into each weighing: called, it saved and restored six registers
// per skater weighed.
[[gnu::always_inline]] inline long AssistWeight(const AssistCandidate& c, int position, bool second, bool morePlayers,
                                                bool formCounts) {
  const league::PlayerRecord& pl = *c.player;
  const double a = c.rate;
  double w = c.base;
  // Four or more assists in set 3 halve the weight for a second assist, three do so on a face of
  // 1, two or fewer don't.
  if (second && AtLeastBasePlusRoll(pl.SeasonStats(3).Assists, 2, 2)) w = RoundEven(w * 0.5);
  if (pl.SeasonStats(2).GamesPlayed >= 2) w = BalanceByReplay(w, a, c.replayRate);
  // Without a man advantage everyone goes through the halving, so what separates the skaters there
  // is the era and low-rate tests inside it. With an advantage only defencemen weighed for the
  // second assist do.
  bool halve = !morePlayers || (second && pl.PositionFlags(4) == 1);
  if (halve) {
    w = RoundEven(w * 0.5);
    // Seasons up to 1966 are halved for certain and those from 1976 on are not; 1970 needs a face
    // of 5 or more.
    if (AtMostBasePlusRoll(pl.SeasonYear, 1965, 10)) w = RoundEven(w * 0.5);
    if (!second) {
      double r = Rnd();
      if (0.5 * r > a) w = RoundEven(w * 0.5);
    }
  }
  if (!second && morePlayers && (position == 4 || position == 5)) w = RoundEven(w * 2.5);
  if (formCounts) w = RoundEven(w + 0.05 * pl.Form);
  if (c.stickBroken) return 0;
  return w < 1 ? 1 : static_cast<long>(w);
}

Weights AssistWeights(const AssistPick& pick, bool second) {
  // The first assistant is read from the game state, so he must be stored there before the second
  // is weighed, or he could be given both assists.
  const int firstAssist = Game().Assist1Slot;
  Weights w{};
  for (int p = 1; p <= pick.last; ++p) {
    const AssistCandidate& c = pick.at[static_cast<std::size_t>(p)];
    if (c.slot == 0) continue;
    if (second && c.slot == firstAssist) continue;
    w[static_cast<std::size_t>(p)] = AssistWeight(c, p, second, pick.morePlayers, pick.formCounts);
  }
  return w;
}

// A player without a stick hands the assist to the defenceman at 4 (or 5).
void ReplaceBrokenStick(int side, int& position, int& slot) {
  if (slot == 0 || !StickBroken(side, slot)) return;
  // Position and slot are changed in the caller. If the replacement turns out to be the shooter,
  // slot becomes 0 while position stays at 4 or 5, so callers must test the slot.
  position = 4;
  if (StickBroken(side, SlotAt(4, side))) position = 5;
  slot = SlotAt(position, side);
  if (slot == Game().ShooterSlot) slot = 0;
}

void ClearAssists() {
  auto& g = Game();
  g.Assist1Slot = g.Assist2Slot = 0;
  g.Assist1Name.clear();
  g.Assist2Name.clear();
}

}  // namespace

// Draws the first assistant, then the second in an inner loop, and last thins out second assists
// to fit the season's assists per goal. Anything unusable restarts the whole pick, because the
// second choice depends on the first.
void PickAssistingPlayers() {
  auto& g = Game();
  int side = g.PuckSide;
  if (!IsSide(side)) return;
  if (g.SkipShooterList == 1 || g.IceState == "RUSH"sv) return;
  const AssistPick pick = GatherAssistPick(side);
  bool clearFirst = true;
  for (int restart = 0; restart < kRestarts; ++restart) {
    if (clearFirst) ClearAssists();
    clearFirst = true;
    g.Assist1Slot = 0;
    PositionDraw first = DrawPosition(AssistWeights(pick, false), Roll(2) + 3);
    g.Assist1Position = first.position;
    if (SlotAt(first.position, side) == 0) continue;
    g.Assist1Slot = SlotAt(first.position, side);
    if (g.Assist1Slot == g.ShooterSlot) g.Assist1Slot = 0;
    // An empty result is refused while somebody at positions 1 to 5 has weight. When nobody has,
    // it goes on and can end as an unassisted goal.
    if (first.sumToFive >= 1 && g.Assist1Slot == 0) continue;
    if (Unavailable(side, g.Assist1Slot)) continue;
    ReplaceBrokenStick(side, g.Assist1Position, g.Assist1Slot);

    bool restartPick = false;
    for (int again = 0; again < kRestarts; ++again) {
      g.Assist2Slot = 0;
      PositionDraw second = DrawPosition(AssistWeights(pick, true), Roll(2) + 3);
      // An unoccupied position discards the first assistant too and starts over; the other empty
      // results below only repeat the second draw.
      if (SlotAt(second.position, side) == 0) {
        restartPick = true;
        break;
      }
      g.Assist2Position = second.position;
      g.Assist2Slot = SlotAt(second.position, side);
      ReplaceBrokenStick(side, g.Assist2Position, g.Assist2Slot);
      if (g.Assist2Slot == g.ShooterSlot || g.Assist2Slot == g.Assist1Slot) g.Assist2Slot = 0;
      bool hasWeight = second.sumToFive >= 1;
      bool empty = g.Assist2Slot == 0;
      int roll = Roll(10);
      // An empty second assist is drawn again on 9 faces of 10 while there is weight, and is left
      // to stand on the tenth.
      if (!(hasWeight && empty && roll <= 9)) break;
    }
    if (restartPick) continue;
    if (Unavailable(side, g.Assist2Slot)) continue;
    g.Assist1Name = ShortName(side, g.Assist1Slot);
    g.Assist2Name = ShortName(side, g.Assist2Slot);
    int keep = Roll(100);
    // With no first assistant the pick is accepted on one roll in a hundred and otherwise starts
    // over; if the restarts run out, the assists are cleared.
    if (g.Assist1Slot == 0 && keep <= 99) continue;
    double era = EraAssistsPerGoal(side);
    // Chance in thousandths of dropping the second assist. An era average of 1.70 gives 50, or 5
    // percent, and 1.50 gives 550. The clamp keeps both outcomes possible: from 1.72 up it is 1,
    // at 1.32 and below 999.
    double x = std::clamp((1.72 - era) * 2500, 1.0, 999.0);
    if (Roll(1000) <= x) {
      g.Assist2Slot = 0;
      g.Assist2Name.clear();
    }
    // Tested again because ReplaceBrokenStick may have put in another player after the first test.
    // clearFirst then lets the names and the second slot stand into the next restart, for that one
    // only.
    if (Unavailable(side, g.Assist1Slot)) {
      clearFirst = false;
      continue;
    }
    double r = Rnd();
    int roll = Roll(10);
    // A second thinning for low-scoring-assist eras: at 1.2 it needs a draw above 0.4 and a roll
    // of 9 or less.
    if (roll <= 9 && 1 + 0.5 * r > era) {
      g.Assist2Slot = 0;
      g.Assist2Name.clear();
    }
    return;
  }
  // No assistant can be drawn: the goal stays unassisted.
  ClearAssists();
}

void PickPassReceivers() {
  auto& g = Game();
  int side = g.PuckSide;
  if (!IsSide(side)) return;
  // While a line change of this side is pending and PlayFlagB is 1, the receivers come from the
  // previous line-up. Player lookups by position in the draws go through slotAt so that they
  // follow that choice.
  bool fromPrevious = g.PlayFlagB == 1 && g.PendingChangeSide == side;
  auto slotAt = [&](int p) {
    int s = fromPrevious ? g.PrevOnIce(p, side) : g.OnIce(p, side);
    return IsSlot(s) ? s : 0;
  };
  auto candidate = [&](int p, int attempts) {
    int s = slotAt(p);
    // Players without a stick count as absent for the first 99 attempts and are let in afterwards,
    // so the loop can still find someone on a side short of sticks.
    if (attempts < 100 && s != 0 && StickBroken(side, s)) s = 0;
    return s;
  };
  for (int restart = 0; restart < 20; ++restart) {
    g.ReceiverSlot = g.SecondReceiverSlot = 0;
    g.ReceiverName.clear();
    g.SecondReceiverName.clear();
    for (int attempts = 1; g.ReceiverSlot == 0 && attempts <= kDrawPasses; ++attempts) {
      if (g.QuickStrike == 1) g.ReceiverSlot = g.CarrierSlot;
      // Nine draws in ten look at positions 1 to 3 only, the tenth at the whole line-up.
      int p = Roll(3);
      if (Roll(10) == 1) p = Roll(LastPickPosition(side));
      int s = candidate(p, attempts);
      if (s != 0) {
        double r = Rnd() * 7;
        int k = Roll(5);
        // The rate has to beat a random number scaled by 7, so better passers are taken sooner.
        // One face of five takes the player whatever his rate, which gives a skater with rate 0
        // his chance.
        if (AssistRate(side, s, 1) >= r || k == 1) g.ReceiverSlot = s;
      }
    }
    if (g.ReceiverSlot == 0) g.ReceiverSlot = slotAt(FirstOccupied(side, 1, 5));
    if (g.ReceiverSlot == 0) return;  // nobody on the ice to receive
    for (int attempts = 1; g.SecondReceiverSlot == 0 && attempts <= kDrawPasses; ++attempts) {
      int p = Roll(LastPickPosition(side));
      int s = candidate(p, attempts);
      if (s != 0) {
        double weight = s == g.ReceiverSlot ? 0 : AssistRate(side, s, 1);
        double r = Rnd() * 7;
        int k = Roll(5);
        if (weight >= r || k == 1) g.SecondReceiverSlot = s;
      }
    }
    if (g.PlayFlagB != 1) {
      int r1 = Roll(3);
      int r2 = Roll(2);
      // The second receiver is dropped a third of the time, and two thirds of the time when the
      // shooter is also the receiver: 1/3 + 2/3 * 1/2.
      if (r1 == 1 || (g.ShooterSlot == g.ReceiverSlot && r2 == 1)) g.SecondReceiverSlot = 0;
    }
    // A stickless second receiver causes a fresh pick of both men, except on the last restart,
    // where the line after the loop drops him and keeps the first.
    if (g.SecondReceiverSlot != 0 && StickBroken(side, g.SecondReceiverSlot) && restart < 19) continue;
    break;
  }
  if (g.SecondReceiverSlot != 0 && StickBroken(side, g.SecondReceiverSlot)) g.SecondReceiverSlot = 0;
  g.ReceiverName = ShortName(side, g.ReceiverSlot);
  g.SecondReceiverName = ShortName(side, g.SecondReceiverSlot);
  for (int p = 1; p <= 5; ++p)
    if (slotAt(p) == g.ReceiverSlot) g.ReceiverPosition = p;
}

namespace {
// A player of the side who plays in the game and is not hurt in it.
bool MayShoot(int side, int slot) {
  return OnTeam(side, slot) && !Unavailable(side, slot) && Game().InjuryState(side, slot) == 0;
}
}  // namespace

// Takes the best score among eligible players who haven't shot yet. The shot isn't marked as taken
// here, so without the caller doing that the same man stays eligible. With nobody left the slot is
// 0.
void PickPenaltyShooter() {
  auto& g = Game();
  int side = g.PuckSide;
  if (!IsSide(side)) return;
  long best = 0;
  g.ShooterSlot = 0;
  for (int s = 1; s <= 50; ++s) {
    if (!MayShoot(side, s) || g.ShootoutShotTaken(side, s) != 0) continue;
    const auto& pl = Player(side, s);
    // A step of shootout rank outweighs nine steps of penalty-shot rating: rank 2, rating 5,
    // outside rating 60 and a roll of 3 make 2563. The die mainly separates players who are
    // otherwise close.
    long score = 1000L * pl.ShootoutRank + 100L * pl.PenaltyShotRating + pl.ScoringOutsideRating + Roll(5);
    if (score > best) {
      g.ShooterSlot = s;
      best = score;
    }
  }
  g.ActorName = ShortName(side, g.ShooterSlot);
}

// Belongs before PickPenaltyShooter, which finds nobody once every eligible man has shot. Hurt or
// unavailable players don't hold up the new round, and a side without eligible players keeps its
// marks.
void LetShootersGoAgainWhenAllHaveShot(int side) {
  auto& g = Game();
  if (!IsSide(side)) return;
  bool anyShot = false;
  for (int s = 1; s <= 50; ++s) {
    if (!MayShoot(side, s)) continue;
    if (g.ShootoutShotTaken(side, s) == 0) return;  // someone is still to shoot
    anyShot = true;
  }
  if (!anyShot) return;
  for (int s = 1; s <= 50; ++s) g.ShootoutShotTaken(side, s) = 0;
}

void PickDefendingSkater() {
  auto& g = Game();
  int side = g.OtherSide;
  if (!IsSide(side)) return;
  int shadow = 0;
  for (int entry = 1; entry <= 2; ++entry) {
    // An empty entry is skipped first, since its 0 would otherwise match a shooter slot of 0.
    // Shadow holds an on-ice position, not a roster slot, and stays 0 if the assigned checker
    // isn't on the ice.
    if (g.ShadowOffenseSlot(side, entry) == 0 || g.ShadowOffenseSlot(side, entry) != g.ShooterSlot) continue;
    for (int p = 1; p <= 5; ++p)
      if (SlotAt(p, side) == g.ShadowDefenseSlot(side, entry)) shadow = p;
  }
  for (int tries = 0; tries < kDrawPasses; ++tries) {
    // With all five positions filled and no shadow, 4 and 5 each come up 40 percent of the time
    // (1/3 + 1/15) and 1 to 3 about 7 percent each.
    int p = Roll(2) + 3;
    if (Roll(3) == 1) p = Roll(5);
    if (SlotAt(p, side) == 0) p = Roll(2) + 3;
    int roll = Roll(10);
    // The shadow takes over on 9 rolls of 10, but only while the defending side doesn't have more
    // skaters than the puck side.
    if (roll <= 9 && shadow != 0 && g.SkatersOnIce[g.PuckSide] >= g.SkatersOnIce[side]) p = shadow;
    if (SlotAt(p, side) == 0) continue;
    g.DefenderPosition = p;
    g.DefenderSlot = SlotAt(p, side);
    g.DefenderName = ShortName(side, g.DefenderSlot);
    return;
  }
  int p = FirstOccupied(side, 1, 5);
  g.DefenderPosition = p;
  g.DefenderSlot = SlotAt(p, side);
  g.DefenderName = ShortName(side, g.DefenderSlot);
}

// Draws like PickDefendingSkater but without the shadow, and writes only the name, so the chosen
// defender stays as he is.
void PickRandomSkaterName() {
  auto& g = Game();
  int side = g.OtherSide;
  if (!IsSide(side)) return;
  for (int tries = 0; tries < kDrawPasses; ++tries) {
    int p = Roll(2) + 3;
    if (Roll(3) == 1) p = Roll(5);
    if (SlotAt(p, side) != 0) {
      g.RandomDefenderName = ShortName(side, SlotAt(p, side));
      return;
    }
  }
  g.RandomDefenderName = ShortName(side, SlotAt(FirstOccupied(side, 1, 5), side));
}

namespace {

// A statistic per minute played: stat / (games x minutes per game + 1).
double PerMinute(int side, int slot, int set, int stat) {
  return stat / (Stats(side, slot, set).GamesPlayed * MinutesPerGame(side, slot, set) + 1);
}

void SetTakeaway(int side, int slot) {
  auto& g = Game();
  g.TakeawaySlot = slot;
  g.TakeawayName = ShortName(side, slot);
  // The position is cleared first, so it ends as 0 when the slot is 0 or the player isn't found on
  // the ice.
  g.TakeawayPosition = 0;
  for (int p = 1; p <= 6; ++p)
    if (slot != 0 && SlotAt(p, side) == slot) g.TakeawayPosition = p;
}

}  // namespace

// Draws positions evenly and accepts each man with a chance that grows with his weight, in place
// of a weighted draw. A refused man costs one pass, and the last resort is the first available
// position.
void PickTurnoverPlayer() {
  auto& g = Game();
  int side = g.OtherSide;
  if (!IsSide(side)) return;
  for (int pass = 0; pass < kDrawPasses; ++pass) {
    g.TakeawaySlot = 0;
    int p = Roll(LastPickPosition(side));
    int s = SlotAt(p, side);
    if (s == 0) continue;
    double real = PerMinute(side, s, 1, Stats(side, s, 1).Takeaways);
    double replay = PerMinute(side, s, 2, Stats(side, s, 2).Takeaways);
    double w = RoundEven(real) * 10.0;
    if (p >= 4) w = RoundEven(w * 0.35);
    w = p <= 3 ? RoundEven(w + 5.3) : w + 2;
    // More than three real take-aways pass for certain, one or none fails. Both rates must be
    // above 0, which also guards the division.
    if (Stats(side, s, 1).Takeaways > Roll(3) && real > 0 && replay > 0) {
      double n = replay / real;
      double r = Rnd();
      if (n > 1 + 0.2 * r) {
        w = RoundEven(w * 0.5);
      } else {
        double r2 = Rnd();
        if (n < 1 - 0.2 * r2) w = RoundEven(w * 1.5);
      }
    }
    double r = Rnd();
    int roll = Roll(100);
    // A weight of 5 is accepted when r is at most 1/6, a weight of 2 when it is at most 1/15; a
    // roll of 1 in 100 lets through anybody.
    if (!(r * 30 <= w || roll == 1)) continue;
    if (StickBroken(side, s)) continue;
    double r2 = Rnd();
    // For a play that turns into a rush, an assist rate of 1 passes when r2 is at most 0.5, so
    // better passers are more likely to start it.
    if (g.PlayResult == "TO-RUSH"sv && 2 * r2 > AssistRate(side, s, 1)) continue;
    SetTakeaway(side, s);
    return;
  }
  SetTakeaway(side, SlotAt(FirstOccupied(side, 1, LastPickPosition(side)), side));
}

// Chooses the shot blocker and fills the Blocker fields by accepting or refusing evenly drawn
// positions.
void PickPlayerByStatRate() {
  auto& g = Game();
  int side = g.OtherSide;
  if (!IsSide(side)) return;
  int skaters = g.SkatersOnIce[side];
  // Positions treated as empty when short of skaters. Three against three leaves 1, 3 and 4 of the
  // first five, three against any other number leaves 2, 4 and 5, and four skaters leave out only
  // 2.
  auto unfilled = [&](int p) {
    if (skaters == 3) {
      if (g.SkatersOnIce[g.PuckSide] == 3) return p == 2 || p == 5;
      return p == 1 || p == 3;
    }
    return skaters == 4 && p == 2;
  };
  g.BlockerSlot = 0;
  for (int pass = 0; pass < kDrawPasses && g.BlockerSlot == 0; ++pass) {
    int p = Roll(LastPickPosition(side));
    int s = unfilled(p) ? 0 : SlotAt(p, side);
    if (s != 0) {
      double rate = PerMinute(side, s, 1, Stats(side, s, 1).BlockedShots) * 1.3;
      rate += p <= 3 ? Roll(3) : 3;
      double r = Rnd() * 7;
      int roll = Roll(10);
      if (rate >= r || roll == 1) {
        g.BlockerSlot = s;
        g.BlockerPosition = p;
      }
    }
    // Runs on every pass, even after a blocker was just accepted, so one time in ten the man at 4
    // or 5 replaces him. This step goes by occupied positions and doesn't ask unfilled.
    if (Roll(10) == 1) {
      int d = Roll(2) + 3;
      if (SlotAt(d, side) != 0) {
        g.BlockerSlot = SlotAt(d, side);
        g.BlockerPosition = d;
      }
    }
  }
  if (g.BlockerSlot == 0) {
    g.BlockerPosition = FirstOccupied(side, 1, LastPickPosition(side));
    g.BlockerSlot = SlotAt(g.BlockerPosition, side);
  }
  g.BlockerName = ShortName(side, g.BlockerSlot);
}

void PickHitter() {
  auto& g = Game();
  int side = g.OtherSide;
  if (!IsSide(side)) return;
  bool shooterDefenceman = IsDefenceman(g.PuckSide, g.ShooterSlot);
  Weights w{};
  for (int p = 1; p <= LastPickPosition(side); ++p) {
    int s = SlotAt(p, side);
    if (s == 0) continue;
    double hits = HitRate(side, s, 1);
    double x = 10 * hits + 5;
    // Without a real hit rate the rating stands in. A forward rated 6 in a season from 1970 on
    // gets 60 * 1.7 * 0.65 = 66.3, and after the 0.45 below weighs 30; a defenceman with that
    // rating weighs 60.
    if (hits == 0) {
      x = 10.0 * Player(side, s).HittingRating;
      if (p <= 3) {
        x *= 1.7;
        if (Player(side, s).SeasonYear >= 1965 + Roll(5)) x *= 0.65;
      }
    }
    if (p <= 3) x *= 0.45;
    // When a defenceman shoots, the forwards are the ones near him: their weight rises twentyfold
    // against positions 4 and 5.
    if (shooterDefenceman) x *= (p <= 3 || p == 6) ? 10 : 0.5;
    const auto& s1 = Stats(side, s, 1);
    const auto& s2 = Stats(side, s, 2);
    if (s1.GamesPlayed > 3 && s2.GamesPlayed > 3 && s1.Hits > 10 && s2.Hits > 10) {
      // Replay hits per game against real ones; the limits above keep both divisors from being 0.
      // 60 hits in 20 games against 160 in 80 is 3 / 2 = 1.5, over the widest margin of 1.4, so
      // the weight is halved. The wider margin has to be tested first.
      double a = (double(s2.Hits) / s2.GamesPlayed) / (double(s1.Hits) / s1.GamesPlayed);
      if (a > 1 + 0.4 * Rnd()) {
        x *= 0.5;
      } else if (a > 1 + 0.2 * Rnd()) {
        x *= 0.75;
      } else if (a < 1 - 0.4 * Rnd()) {
        x *= 1.75;
      } else if (a < 1 - 0.2 * Rnd()) {
        x *= 1.25;
      }
    }
    w[p] = RoundEven(x);
  }
  int p = DrawPosition(w, Roll(5)).position;
  g.HitterSlot = SlotAt(p, side);
  g.HitterName = ShortName(side, g.HitterSlot);
}

namespace {

// Starts from the real penalty rate and lowers it for players whose replay penalties run ahead,
// raising it for those behind. Three separate comparisons do this, so their factors can multiply.
long PenaltyWeight(int side, int position, int slot) {
  auto& g = Game();
  const auto& pl = Player(side, slot);
  const auto& s2 = Stats(side, slot, 2);
  double rate1 = PenaltyRate(side, slot, 1), rate2 = PenaltyRate(side, slot, 2);
  double x = 100 * rate1;
  if (teams::Slots().SideCodeA(side) <= 16 && position >= 4 && pl.SeasonYear <= 1975) x *= 0.3;
  int gamesRoll = Roll(3);
  if (rate1 > 0 && rate2 > 0 && s2.GamesPlayed > 3 + gamesRoll && s2.PenaltyMinutes > 0) {
    double j = rate2 / rate1;
    if (j >= 1 + 0.15 * Rnd()) {
      x *= 0.4;
    } else if (j <= 1 - 0.15 * Rnd()) {
      x *= 1.6;
    }
  }
  double pim1 = PimRate(side, slot, 1), pim2 = PimRate(side, slot, 2);
  int roll1 = Roll(10);
  int roll2 = Roll(10);
  // Both rates must reach a die of ten, so the test mostly concerns heavily penalised players. As
  // a face is at least 1, pim1 can't be 0 in the division.
  if (pim1 >= roll1 && pim2 >= roll2) {
    double u = pim2 / pim1;
    if (u >= 1 + 0.3 * Rnd()) {
      x *= 0.2;
    } else if (u >= 1 + 0.15 * Rnd()) {
      x *= 0.4;
    } else if (u <= 1 - 0.15 * Rnd()) {
      x *= 1.6;
    }
  }
  // The die is at least 1, so a player without replay games doesn't reach the division.
  if (s2.GamesPlayed >= Roll(10)) {
    double p = double(pl.MinorPenalties(2)) / s2.GamesPlayed;
    if (p > 0.6 + 0.3 * Rnd()) {
      x *= 0.3;
    } else if (p > 0.4 + 0.3 * Rnd()) {
      x *= 0.5;
    } else if (p > 0.2 + 0.3 * Rnd()) {
      x *= 0.7;
    }
  }
  // The added 1 keeps players without penalties in the draw. The zero for men already serving time
  // must come after this floor, which would lift it back to 1.
  x = std::max(x + 1, 1.0);
  if (g.PenaltySeconds(side, slot) > 0 || g.MisconductSeconds(side, slot) > 0 || Unavailable(side, slot)) x = 0;
  if (RulesFormCounts()) x += 0.05 * pl.Form;
  return RoundEven(x);
}

}  // namespace

// Marks offenders by on-ice position and side in PenaltyOffender. The preset case clears the table
// and marks one man; the normal case only adds marks, and a mark that is already set keeps its
// position out of the draw.
void PickPenalizedPlayers() {
  auto& g = Game();
  if (g.PresetPenalty == 1) {
    int side = g.OtherSide;
    if (!IsSide(side)) return;
    for (int p = 0; p <= 6; ++p)
      for (int s = 0; s <= 2; ++s) g.PenaltyOffender(p, s) = 0;
    // The weakest forward on the ice takes the delay-of-game call.
    int chosen = 0;
    int key = 999;
    for (int p = 1; p <= 3; ++p) {
      int s = SlotAt(p, side);
      if (s == 0) continue;
      int k = Player(side, s).OffenseRating + Player(side, s).DefenseRating;
      // The strict comparison leaves a tie with the lower position. With no forward on the ice the
      // call goes to position 4 or 5.
      if (k < key) {
        key = k;
        chosen = p;
      }
    }
    if (chosen == 0) chosen = Roll(2) + 3;
    g.PenaltyOffender(chosen, side) = 1;
    return;
  }
  for (int side = 1; side <= 2; ++side) {
    for (int n = 0; n < g.SidePenaltyCount[side]; ++n) {
      Weights w{};
      for (int p = 1; p <= LastPickPosition(side); ++p) {
        int s = SlotAt(p, side);
        if (s == 0 || !OnTeam(side, s) || g.PenaltyOffender(p, side) == 1 || Unavailable(side, s)) continue;
        w[p] = PenaltyWeight(side, p, s);
      }
      // A default of 0 tells that no weight was available, which starts the looser picks below:
      // first a random search that favours high penalty rates, then the first occupied unmarked
      // position.
      int position = DrawPosition(w, 0).position;
      for (int tries = 0; position == 0 && tries < kDrawPasses; ++tries) {
        int p = Roll(5);
        double r = Rnd();
        int roll = Roll(10);
        int s = SlotAt(p, side);
        if (s != 0 && g.PenaltyOffender(p, side) != 1 && (roll == 1 || r * 5 < PenaltyRate(side, s, 1)))
          position = p;
      }
      if (position == 0) {
        for (int p = 1; p <= 5 && position == 0; ++p)
          if (SlotAt(p, side) != 0 && g.PenaltyOffender(p, side) != 1) position = p;
      }
      if (position == 0) break;  // nobody left on the ice to penalise
      // Marking inside the loop makes each further penalty of this side fall on a different
      // position.
      g.PenaltyOffender(position, side) = 1;
    }
  }
}

}  // namespace engine
