// The attackers' locations in the offensive zone, their location texts,
// their shooter stars and the shooter call list the coach chooses from.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/playbox/play_box_common.h"
#include "engine/playbox/play_box_links.h"
#include "engine/playbox/playbox.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/ice_display_file.h"

using namespace std::string_view_literals;

namespace engine {

namespace {

using league::RandomDraw;
using league::RandomInt;
using playbox::G;

// The saved-display search gives up after as many draws and keeps the drawn
// placement.
constexpr int kMaxDisplayDraws = 1000;

int PuckSide() { return playbox::ValidSide(G().PuckSide) ? G().PuckSide : 1; }

int ExtraAttacker(int side) { return G().PlaySideTable[side] * G().FaceoffTable[side] == 1 ? 1 : 0; }

inline int OnIceSlot(int k, int side) {
  int slot = G().OnIce(k, side);
  return slot >= 0 && slot <= 51 ? slot : 0;
}

const teams::GameWeightState& W() { return teams::Weights(); }

// The replay comparisons apply only to a real-life season between teams of
// one year, with no overuse correction running.
bool CalibrationAllowed(int side) {
  const auto& program = league::Program();
  const auto& teamsTable = league::Teams().LeagueTeams;
  const league::TeamRecord& own = teamsTable(program.GameTeam[static_cast<std::size_t>(side)]);
  const league::TeamRecord& visitors = teamsTable(program.GameTeam[1]);
  const league::TeamRecord& home = teamsTable(program.GameTeam[2]);
  return own.Kind.view() != "D"sv && visitors.SeasonYear == home.SeasonYear && league::Rules().AlternateReality != 1 &&
         G().GoalieUsageLevel == 0 && G().ShooterUsageLevel == 0;
}

// The placement is the one the attackers would take if the whole formation
// were drawn again and again until the rejection rules let one stand. Every
// die of that draw has an exact chance (RandomDraw is m / 2^24 for m uniform
// in 0 .. 2^24 - 1), so the standing placements are weighed once and one is
// drawn with a single die instead of some seventy formations a placement.

constexpr std::int64_t kDrawValues = std::int64_t{1} << 24;

// The chance that RandomInt(n) <= j: Int(u * n + 1) <= j exactly when u * n < j.
double DieAtMost(int n, int j) {
  if (n == 0) return j >= 1 ? 1.0 : 0.0;
  const std::int64_t bound = static_cast<std::int64_t>(j) * kDrawValues;
  std::int64_t count;
  if (n > 0) {
    count = bound <= 0 ? 0 : (bound + n - 1) / n;  // m < bound / n
  } else {
    const std::int64_t size = -static_cast<std::int64_t>(n);
    count = -bound < 0 ? kDrawValues : kDrawValues - (-bound / size + 1);  // m > -bound / size
  }
  return static_cast<double>(std::clamp<std::int64_t>(count, 0, kDrawValues)) / static_cast<double>(kDrawValues);
}

double DieIs(int n, int j) { return DieAtMost(n, j) - DieAtMost(n, j - 1); }

// The share of draws for which a comparison that only turns once across the
// draws holds, the comparison made as written (float or double).
template <class Holds>
double DrawShare(Holds holds) {
  const auto at = [&](std::int64_t m) {
    return holds(static_cast<float>(m) * (1.0f / static_cast<float>(kDrawValues)));
  };
  const bool first = at(0);
  const bool last = at(kDrawValues - 1);
  if (first == last) return first ? 1.0 : 0.0;
  std::int64_t lo = 0, hi = kDrawValues - 1;  // at(lo) != last, at(hi) == last
  while (hi - lo > 1) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    (at(mid) == last ? hi : lo) = mid;
  }
  const std::int64_t count = last ? kDrawValues - hi : hi;
  return static_cast<double>(count) / static_cast<double>(kDrawValues);
}

// The chance of each location code 0..5 for one attacker.
using SpotOdds = std::array<double, 6>;

// With chance p the code becomes `code` whatever it was.
void MoveTo(SpotOdds& o, double p, int code) {
  for (double& v : o) v *= 1 - p;
  o[static_cast<std::size_t>(code)] += p;
}

SpotOdds ForwardSpotOdds(int side, int slot, bool calibration) {
  const league::PlayerRecord& p = playbox::Player(side, slot);
  int t = p.ScoringInsideRating + p.ScoringOutsideRating;
  if (t == 0) t = 1;
  SpotOdds o{};
  o[3] = DieAtMost(t, p.ScoringInsideRating);
  o[5] = 1 - o[3];
  MoveTo(o, DieAtMost(100, 30), 4);

  // The replay's shooting pulls a location one step in or out.
  const league::StatLine& real = p.SeasonStats[league::StatSetReal];
  const league::StatLine& replay = p.SeasonStats[league::StatSetReplay];
  const double apply = calibration && slot > 0 && replay.ShotsOnGoal > 10 && replay.Goals > 5
                           ? DieIs(2, 1) * DieAtMost(20, real.ShotsOnGoal - 11) * DieAtMost(10, real.Goals - 6)
                           : 0.0;
  if (apply > 0) {
    const double q = (static_cast<double>(replay.Goals) / replay.ShotsOnGoal) /
                     (static_cast<double>(real.Goals) / real.ShotsOnGoal);
    const double up = DrawShare([q](float u) { return q > 1 + 0.03 * u; });
    const double down = DrawShare([q](float u) { return 1 - 0.03 * u > q; });
    const double low = DieIs(2, 1);  // RandomInt(2) + k takes its lower value
    SpotOdds moved{};
    for (int c = 3; c <= 5; ++c) {
      const double m = o[static_cast<std::size_t>(c)];
      for (int t1 = 3; t1 <= 4; ++t1) {
        const double m1 = m * (t1 == 3 ? low : 1 - low);
        if (c <= t1) {
          moved[static_cast<std::size_t>(c + 1)] += m1 * up;
          moved[static_cast<std::size_t>(c)] += m1 * (1 - up);
          continue;
        }
        for (int t2 = 4; t2 <= 5; ++t2) {
          const double m2 = m1 * (t2 == 4 ? low : 1 - low);
          if (c <= t2) {
            moved[static_cast<std::size_t>(c - 1)] += m2 * down;
            moved[static_cast<std::size_t>(c)] += m2 * (1 - down);
          } else {
            moved[static_cast<std::size_t>(c)] += m2;
          }
        }
      }
    }
    for (std::size_t c = 0; c < o.size(); ++c) o[c] = (1 - apply) * o[c] + apply * moved[c];
  }

  const double deflects = DieAtMost(5, p.ShotAggressionDeflect);
  MoveTo(o, DieAtMost(100, 30) * (1 - (1 - deflects) * (1 - DieIs(10, 1))), 2);
  const float assists = static_cast<float>(W().PlayerWeights(slot, side, 1));
  MoveTo(o, DieAtMost(10, 8) * DrawShare([assists](float u) { return assists > 2 + 2 * u; }), 1);
  MoveTo(o, DieIs(50, 1), 1);
  return o;
}

SpotOdds DefenceSpotOdds(int side, int slot) {
  const GameState& g = G();
  const float shots = static_cast<float>(W().ShotsPer60(slot, side, 1));
  const double shoots = DrawShare([shots](float draw) {
    const double u = draw;
    return shots >= 7 + 5 * u;
  });
  const bool powerPlay = g.SkatersOnIce[side] > g.SkatersOnIce[playbox::Other(side)];
  const int ppGoals = playbox::Player(side, slot).SeasonStats[league::StatSetReal].PowerPlayGoals;
  const double pointman = (1 - DieAtMost(100, 2)) * (1 - shoots * DieIs(10, 1)) *
                          (1 - (powerPlay ? DieIs(3, 1) * DieAtMost(10, ppGoals) : 0.0));
  SpotOdds o{};
  o[4] = 1 - pointman;
  o[5] = pointman;
  return o;
}

// An attacker's odds read only these figures, which stay put from list to
// list; each slot keeps the odds last weighed with the figures they came
// from, and a changed figure is weighed again.
constexpr bool kCheckSpotOdds = false;  // recompute every time and compare

struct SpotInputs {
  int inside = 0, outside = 0, deflect = 0;
  bool calibrated = false;  // the replay comparison may apply
  bool powerPlay = false;
  std::uint8_t unused[2]{};  // no padding: the inputs compare as bytes
  int realShots = 0, realGoals = 0, replayShots = 0, replayGoals = 0, ppGoals = 0;
  float rate = 0;  // assists per 60 (forward) or shots per 60 (defence)
  // Byte-equal inputs are equal; a rate of -0 against 0 only weighs anew,
  // to the same odds.
  bool operator==(const SpotInputs& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};
static_assert(sizeof(SpotInputs) == 8 * sizeof(int) + 4 + sizeof(float), "SpotInputs must have no padding");

struct KeptSpot {
  bool set = false;
  SpotInputs inputs;
  SpotOdds odds{};
};

SpotInputs ForwardInputs(int side, int slot, bool calibration) {
  const league::PlayerRecord& p = playbox::Player(side, slot);
  const league::StatLine& real = p.SeasonStats[league::StatSetReal];
  const league::StatLine& replay = p.SeasonStats[league::StatSetReplay];
  SpotInputs in;
  in.inside = p.ScoringInsideRating;
  in.outside = p.ScoringOutsideRating;
  in.deflect = p.ShotAggressionDeflect;
  in.calibrated = calibration && slot > 0;
  if (in.calibrated) {
    in.realShots = real.ShotsOnGoal;
    in.realGoals = real.Goals;
    in.replayShots = replay.ShotsOnGoal;
    in.replayGoals = replay.Goals;
  }
  in.rate = static_cast<float>(W().PlayerWeights(slot, side, 1));
  return in;
}

SpotInputs DefenceInputs(int side, int slot) {
  const GameState& g = G();
  SpotInputs in;
  in.powerPlay = g.SkatersOnIce[side] > g.SkatersOnIce[playbox::Other(side)];
  if (in.powerPlay) in.ppGoals = playbox::Player(side, slot).SeasonStats[league::StatSetReal].PowerPlayGoals;
  in.rate = static_cast<float>(W().ShotsPer60(slot, side, 1));
  return in;
}

// Kept by side, slot and forward or defence.
template <class Weigh>
const SpotOdds& KeptSpotOdds(int side, int slot, bool forward, const SpotInputs& in, Weigh weigh) {
  static thread_local std::array<KeptSpot, 3 * 52 * 2> kept;
  KeptSpot& k = kept[static_cast<std::size_t>((side * 52 + slot) * 2 + (forward ? 1 : 0))];
  if (!k.set || !(k.inputs == in)) {
    k.set = true;
    k.inputs = in;
    k.odds = weigh();
  } else if constexpr (kCheckSpotOdds) {
    if (weigh() != k.odds) std::abort();
  }
  return k.odds;
}

// What the rejection rules need to know besides the counts.
struct PlacementRules {
  int carrier = 0;
  bool shooter = false;      // "OFFENSE-SHOOTER"
  bool offenseZone = false;  // "OFFENSE-ZONE"
  bool system = false;       // the team's system has its say (not a pass)
  int option = 0;            // StrategyOptionE of the side
  bool operator==(const PlacementRules&) const = default;
};

// The counts of a placement packed four bits apiece (none passes 6), so
// that the counts of two parts add as one number.
using PackedCounts = std::uint32_t;
enum CountField { kBehind = 0, kScreen = 4, kIn = 8, kMid = 12, kOut = 16, kMidBack = 20, kOutForward = 24 };

constexpr PackedCounts One(CountField f) { return PackedCounts{1} << f; }
constexpr int Field(PackedCounts c, CountField f) { return static_cast<int>(c >> f & 15u); }

PackedCounts CountOf(int k, int code) {
  switch (code) {
    case 1: return One(kBehind);
    case 2: return One(kScreen);
    case 3: return One(kIn);
    case 4: return One(kMid) | (k >= 4 ? One(kMidBack) : 0);
    case 5: return One(kOut) | (k <= 3 ? One(kOutForward) : 0);
    default: return 0;
  }
}

// Added to the counts, sets a field's top bit exactly when the field passes
// its most: 2 behind, screening and in, 3 mid and out, 1 mid back and out
// forward.
constexpr PackedCounts kOverMost = (7u - 2) << kBehind | (7u - 2) << kScreen | (7u - 2) << kIn | (7u - 3) << kMid |
                                   (7u - 3) << kOut | (7u - 1) << kMidBack | (7u - 1) << kOutForward;
constexpr PackedCounts kTopBits = 0x8888888u;

// The chance that a placement passes the rejection rules and the system's.
const double kHalf = DieIs(2, 1);
const double kNineIn10 = DieAtMost(10, 9);

double AcceptChance(PackedCounts c, int carrierCode, const PlacementRules& r) {
  if ((c + kOverMost) & kTopBits) return 0;
  if (carrierCode == 2) return 0;
  if (carrierCode == 3 && !r.shooter) return 0;
  if (carrierCode == 4 && r.carrier >= 1 && r.carrier <= 3 && !r.shooter) return 0;
  const int behind = Field(c, kBehind), screen = Field(c, kScreen), out = Field(c, kOut);
  double a = 1;
  if (behind > 1) a *= 1 - kHalf;
  if (screen == 0) a *= 1 - kNineIn10;
  if (screen == 0 && r.offenseZone) a *= 1 - kHalf;
  if (Field(c, kOutForward) > 0) a *= 1 - kNineIn10;
  if (!r.system) return a;
  switch (r.option) {
    case 1:
      if (behind > 0) a *= 1 - kNineIn10;
      if (screen != 1) a *= 1 - kNineIn10;
      if (out != 3) a *= 1 - kNineIn10;
      break;
    case 2:
      if (behind == 0) a *= 1 - kNineIn10;
      if (out > 2) a *= 1 - kNineIn10;
      break;
    case 3:
      if (behind > 0) a *= 1 - kNineIn10;
      if (screen > 0) a *= 1 - kNineIn10;
      break;
    default:
      break;
  }
  return a;
}

// A part of a formation: the codes of three attackers, their chance, what
// they add to the counts and the carrier's code when he is among them.
struct PartPlacement {
  double odds = 1;
  PackedCounts counts = 0;
  std::array<std::uint8_t, 3> codes{};
  std::uint8_t carrierCode = 0;
};

// A forwards' part that breaks a rule on its own breaks it whatever the back
// part adds: the counts only grow (no field carries into the next), and the
// carrier stands in one part only.
bool FrontBreaksRules(const PartPlacement& front, const PlacementRules& r) {
  if ((front.counts + kOverMost) & kTopBits) return true;
  const int code = front.carrierCode;
  return code == 2 || (code == 3 && !r.shooter) || (code == 4 && r.carrier >= 1 && r.carrier <= 3 && !r.shooter);
}

// The forwards' parts that add the same counts and give the carrier the
// same code are judged alike. A forwards' part is known by its counts of
// codes 1..5 (each 0..3) in base four and the carrier's code above them.
constexpr int kFrontKinds = 4 * 4 * 4 * 4 * 4 * 6;

int KindOf(int k, int code, int carrier) {
  static constexpr int kDigit[6] = {0, 1, 4, 16, 64, 256};
  return kDigit[code] + (k == carrier ? 1024 * code : 0);
}

// Every combination of codes of the three attackers first..first + 2 with
// its chance, the first attacker's code changing slowest; with the front's
// kinds when kinds is given.
void Combine(const std::array<SpotOdds, 7>& odds, int first, int counted, int carrier,
             std::vector<PartPlacement>& parts, std::vector<int>* kinds) {
  struct Choice {
    int code;
    double odds;
    PackedCounts counts;
    int kind;
  };
  std::array<std::array<Choice, 6>, 3> choices;
  std::array<int, 3> size{};
  for (int n = 0; n < 3; ++n) {
    const int k = first + n;
    for (int code = 0; code <= 5; ++code) {
      const double p = odds[static_cast<std::size_t>(k)][static_cast<std::size_t>(code)];
      if (p <= 0) continue;
      choices[n][static_cast<std::size_t>(size[n]++)] = {code, p, k <= counted ? CountOf(k, code) : 0,
                                                         KindOf(k, code, carrier)};
    }
  }
  const auto carrierCode = [&](int n, int code) { return carrier == first + n ? code : 0; };
  parts.resize(static_cast<std::size_t>(size[0] * size[1] * size[2]));
  if (kinds) kinds->resize(parts.size());
  std::size_t n = 0;
  for (int i1 = 0; i1 < size[0]; ++i1) {
    const Choice& a = choices[0][static_cast<std::size_t>(i1)];
    const double p1 = 1.0 * a.odds;
    for (int i2 = 0; i2 < size[1]; ++i2) {
      const Choice& b = choices[1][static_cast<std::size_t>(i2)];
      const double p2 = p1 * b.odds;
      const PackedCounts counts = a.counts + b.counts;
      const int code = carrierCode(0, a.code) + carrierCode(1, b.code);
      const int kind = a.kind + b.kind;
      for (int i3 = 0; i3 < size[2]; ++i3, ++n) {
        const Choice& c = choices[2][static_cast<std::size_t>(i3)];
        PartPlacement& part = parts[n];
        part.odds = p2 * c.odds;
        part.counts = counts + c.counts;
        part.codes = {static_cast<std::uint8_t>(a.code), static_cast<std::uint8_t>(b.code),
                      static_cast<std::uint8_t>(c.code)};
        part.carrierCode = static_cast<std::uint8_t>(code + carrierCode(2, c.code));
        if (kinds) (*kinds)[n] = kind + c.kind;
      }
    }
  }
}

// Every formation with its running chance of standing, for one set of odds
// and rules. The odds and the rules are all the weighing reads, so a set
// weighed before is looked up instead of weighed again: the same units meet
// the same situations many times a game.
//
// The formations run front part by front part, the back parts inside; the
// running chance is kept where each front part ends and found again inside
// one by adding on in the same order.
//
// The forwards' parts and the rows of accept are read where their kept sets
// hold them, not copied; each kept set carries the stamp of its weighing, so
// a set weighed again for other odds is seen and this one weighed anew.
struct FrontParts;

struct Formations {
  std::array<SpotOdds, 7> odds{};
  PlacementRules rules;
  int counted = 0;
  std::vector<PartPlacement> back;
  std::vector<double> frontEnd;        // the running chance after each front part's formations
  bool noneStands = false;             // every formation counts as drawn once
  double total = 0;
  // Read in the kept forwards' parts while the stamps hold.
  const FrontParts* frontSet = nullptr;
  std::uint64_t frontStamp = 0;
  std::size_t acceptIndex = 0;
  std::uint64_t acceptStamp = 0;
  const PartPlacement* front = nullptr;  // the forwards' parts
  std::size_t fronts = 0;
  const std::uint16_t* row = nullptr;    // each front part's row of accept
  const double* accept = nullptr;        // the chance of standing, by row and back part

  double Chance(std::size_t i, std::size_t j) const {
    return noneStands ? front[i].odds * back[j].odds
                      : front[i].odds * back[j].odds * accept[static_cast<std::size_t>(row[i]) * back.size() + j];
  }
};

// A digest of the odds, the rules and the count: most sets differ in it,
// so few are compared in full. Nobody stands at 0 and the extra attacker's
// odds nearly always follow from the count, so it mixes in the skaters 1..5
// only; the full comparison tells the rest apart.
std::uint64_t KeyDigest(const std::array<SpotOdds, 7>& odds, const PlacementRules& r, int counted) {
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (int k = 1; k <= 5; ++k)
    for (double v : odds[static_cast<std::size_t>(k)]) mix(std::bit_cast<std::uint64_t>(v));
  mix(static_cast<std::uint64_t>(r.carrier) << 8 | static_cast<std::uint64_t>(r.option) << 4 |
      static_cast<std::uint64_t>(r.shooter) << 2 | static_cast<std::uint64_t>(r.offenseZone) << 1 |
      static_cast<std::uint64_t>(r.system));
  mix(static_cast<std::uint64_t>(counted));
  return h;
}

bool SameKey(const Formations& f, const std::array<SpotOdds, 7>& odds, const PlacementRules& r, int counted) {
  return f.counted == counted && f.rules.carrier == r.carrier && f.rules.shooter == r.shooter &&
         f.rules.offenseZone == r.offenseZone && f.rules.system == r.system && f.rules.option == r.option &&
         std::memcmp(f.odds.data(), odds.data(), sizeof odds) == 0;
}

// The weighed sets kept, four to each digest's group, the one of the group
// used least lately giving way: a look-up compares four digests.
template <class Set, std::size_t Groups>
struct KeptSets {
  static constexpr std::size_t kWays = 4;
  std::array<Set, Groups * kWays> sets{};
  std::array<std::uint64_t, Groups * kWays> digest{};
  std::array<std::uint64_t, Groups * kWays> lastUse{};  // 0: never weighed
  std::uint64_t clock = 0;

  // The set kept under the key, or a set to weigh for it (found false).
  template <class Same>
  Set& Find(std::uint64_t key, Same same, bool& found) {
    const std::size_t first = static_cast<std::size_t>(key ^ key >> 32) % Groups * kWays;
    ++clock;
    std::size_t oldest = first;
    for (std::size_t i = first; i < first + kWays; ++i) {
      if (lastUse[i] != 0 && digest[i] == key && same(sets[i])) {
        lastUse[i] = clock;
        found = true;
        return sets[i];
      }
      if (lastUse[i] < lastUse[oldest]) oldest = i;
    }
    digest[oldest] = key;
    lastUse[oldest] = clock;
    found = false;
    return sets[oldest];
  }
};

// The forwards' parts of a formation with the rows of accept they share:
// they read only the forwards' odds and whether the carrier is a forward,
// so one set serves every pair of defencemen and every rule behind them.
struct FrontParts {
  std::array<SpotOdds, 3> odds{};
  int carrier = 0;  // 1..3, or 0 when the carrier is not a forward
  std::vector<PartPlacement> parts;
  std::vector<std::uint16_t> row;        // each part's row of accept
  std::vector<std::uint32_t> firstOfRow;  // the first part of each row
  std::vector<int> rowKinds;              // the kind of each row's parts
  std::uint64_t kindsDigest = 0;
  // The rows of accept already judged against a set of back parts (each
  // known by its counts and the carrier's code) under a set of rules.
  struct Accept {
    std::uint64_t stamp = 0;
    PlacementRules rules;
    std::vector<std::uint32_t> backs;
    std::vector<double> chances;
    // Rows where no formation stands: their formations add nothing to the
    // running chance, so the weighing passes them by.
    std::vector<std::uint8_t> noneInRow;
  };
  // Only the first liveAccepts hold rows for these parts; the rest keep
  // their buffers for the next weighing, so weighing anew allocates nothing.
  std::vector<Accept> accepts;
  std::size_t liveAccepts = 0;
  std::size_t nextAccept = 0;  // the one to give way once all are taken
  std::uint64_t stamp = 0;     // changes with every weighing
};

// Unique across every weighing of forwards' parts and rows of accept.
std::uint64_t NextStamp() {
  static thread_local std::uint64_t stamp = 0;
  return ++stamp;
}

// Whether the forwards' parts and the rows of accept the set reads are
// still the ones it was weighed with.
bool ViewsHold(const Formations& f) {
  const FrontParts* fp = f.frontSet;
  return fp != nullptr && fp->stamp == f.frontStamp && f.acceptIndex < fp->liveAccepts &&
         fp->accepts[f.acceptIndex].stamp == f.acceptStamp;
}

constexpr std::size_t kKeptAccepts = 8;

// Which codes each forward may take (a bit for each code with a chance) and
// the carrier among them: all the forwards' parts read besides the odds.
// Most forward lines share it, so the parts, their rows and kinds are laid
// out once a shape and only their odds worked out again.
struct FrontShape {
  std::uint32_t key = 0;  // 0: never laid out
  std::vector<PartPlacement> parts;
  std::vector<std::uint16_t> row;
  std::vector<std::uint32_t> firstOfRow;
  std::vector<int> rowKinds;
  std::uint64_t kindsDigest = 0;
};

std::uint32_t ShapeKey(const FrontParts& fp) {
  std::uint32_t key = static_cast<std::uint32_t>(fp.carrier + 1) << 18;
  for (std::size_t n = 0; n < 3; ++n)
    for (std::size_t code = 0; code <= 5; ++code)
      if (fp.odds[n][code] > 0) key |= 1u << (6 * n + code);
  return key;
}

// The parts' odds multiplied as the combining does, in its order.
void RefillFrontOdds(FrontParts& fp) {
  std::size_t n = 0;
  for (double a : fp.odds[0]) {
    if (a <= 0) continue;
    const double p1 = 1.0 * a;
    for (double b : fp.odds[1]) {
      if (b <= 0) continue;
      const double p2 = p1 * b;
      for (double c : fp.odds[2]) {
        if (c <= 0) continue;
        fp.parts[n++].odds = p2 * c;
      }
    }
  }
}

void WeighFront(FrontParts& fp, bool shared = true) {
  static thread_local std::array<FrontShape, 32> shapes;
  const std::uint32_t key = ShapeKey(fp);
  FrontShape& shape = shapes[(key ^ key >> 5 ^ key >> 11 ^ key >> 17) & 31];
  fp.accepts.reserve(kKeptAccepts);  // the kept rows stay where they are
  fp.liveAccepts = 0;
  fp.nextAccept = 0;
  fp.stamp = NextStamp();
  if (shared && shape.key == key) {
    fp.parts = shape.parts;
    RefillFrontOdds(fp);
    fp.row = shape.row;
    fp.firstOfRow = shape.firstOfRow;
    fp.rowKinds = shape.rowKinds;
    fp.kindsDigest = shape.kindsDigest;
    return;
  }
  static thread_local std::vector<int> kinds;
  static thread_local std::array<std::int16_t, kFrontKinds> rowOf = [] {
    std::array<std::int16_t, kFrontKinds> a{};
    a.fill(-1);
    return a;
  }();
  std::array<SpotOdds, 7> odds{};
  std::copy(fp.odds.begin(), fp.odds.end(), odds.begin() + 1);
  Combine(odds, 1, 3, fp.carrier, fp.parts, &kinds);
  const std::size_t fronts = fp.parts.size();
  fp.row.resize(fronts);
  fp.firstOfRow.clear();
  for (std::size_t i = 0; i < fronts; ++i) {
    std::int16_t& row = rowOf[static_cast<std::size_t>(kinds[i])];
    if (row < 0) {
      row = static_cast<std::int16_t>(fp.firstOfRow.size());
      fp.firstOfRow.push_back(static_cast<std::uint32_t>(i));
    }
    fp.row[i] = static_cast<std::uint16_t>(row);
  }
  for (std::uint32_t i : fp.firstOfRow) rowOf[static_cast<std::size_t>(kinds[i])] = -1;
  fp.rowKinds.clear();
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint32_t i : fp.firstOfRow) {
    fp.rowKinds.push_back(kinds[i]);
    h = (h ^ static_cast<std::uint64_t>(kinds[i])) * 1099511628211ull;
  }
  fp.kindsDigest = h;
  if (!shared) return;
  shape.key = key;
  shape.parts = fp.parts;
  shape.row = fp.row;
  shape.firstOfRow = fp.firstOfRow;
  shape.rowKinds = fp.rowKinds;
  shape.kindsDigest = fp.kindsDigest;
}

int FrontCarrier(int carrier) { return carrier >= 1 && carrier <= 3 ? carrier : 0; }

FrontParts& FrontPartsFor(const std::array<SpotOdds, 7>& odds, int carrier) {
  static thread_local KeptSets<FrontParts, 128> kept;
  carrier = FrontCarrier(carrier);
  std::uint64_t h = 1469598103934665603ull;
  for (int k = 1; k <= 3; ++k)
    for (double v : odds[static_cast<std::size_t>(k)]) h = (h ^ std::bit_cast<std::uint64_t>(v)) * 1099511628211ull;
  h = (h ^ static_cast<std::uint64_t>(carrier)) * 1099511628211ull;
  bool found = false;
  FrontParts& fp = kept.Find(
      h,
      [&](const FrontParts& f) {
        return f.carrier == carrier && std::memcmp(f.odds.data(), odds.data() + 1, sizeof f.odds) == 0;
      },
      found);
  if (!found) {
    std::copy(odds.begin() + 1, odds.begin() + 4, fp.odds.begin());
    fp.carrier = carrier;
    WeighFront(fp);
  }
  return fp;
}

// Every row of accept judged against the back parts under the rules.
void JudgeRows(FrontParts::Accept& a, const FrontParts& fp, const Formations& f) {
  const std::size_t backs = f.back.size();
  a.chances.resize(fp.firstOfRow.size() * backs);
  a.noneInRow.resize(fp.firstOfRow.size());
  double* accept = a.chances.data();
  std::uint8_t* none = a.noneInRow.data();
  for (std::uint32_t first : fp.firstOfRow) {
    const PartPlacement& front = f.front[first];
    if (FrontBreaksRules(front, f.rules)) {
      std::fill_n(accept, backs, 0.0);
      accept += backs;
      *none++ = 1;
      continue;
    }
    bool any = false;
    for (const PartPlacement& b : f.back) {
      *accept = AcceptChance(front.counts + b.counts, front.carrierCode + b.carrierCode, f.rules);
      any = any || *accept != 0;
      ++accept;
    }
    *none++ = any ? 0 : 1;
  }
}

// A row's kind settles its counts and the carrier's code, and a back part's
// key its own, so the rows of accept read only the kinds of the rows, the
// back keys and the rules. Most forward lines share their kinds (every code
// has a chance), so rows judged for one line are copied for the next.
struct SharedAccept {
  PlacementRules rules;
  std::vector<std::uint32_t> backs;
  std::vector<int> rowKinds;
  std::vector<double> chances;
  std::vector<std::uint8_t> noneInRow;
};

void JudgeRowsShared(FrontParts::Accept& a, const FrontParts& fp, const Formations& f) {
  static thread_local KeptSets<SharedAccept, 64> kept;
  std::uint64_t h = fp.kindsDigest;
  const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  const PlacementRules& r = a.rules;
  mix(static_cast<std::uint64_t>(r.carrier) << 8 | static_cast<std::uint64_t>(r.option) << 4 |
      static_cast<std::uint64_t>(r.shooter) << 2 | static_cast<std::uint64_t>(r.offenseZone) << 1 |
      static_cast<std::uint64_t>(r.system));
  for (std::uint32_t b : a.backs) mix(b);
  bool found = false;
  SharedAccept& s = kept.Find(
      h,
      [&](const SharedAccept& e) { return e.rules == r && e.backs == a.backs && e.rowKinds == fp.rowKinds; },
      found);
  if (found) {
    a.chances = s.chances;
    a.noneInRow = s.noneInRow;
    return;
  }
  JudgeRows(a, fp, f);
  s.rules = r;
  s.backs = a.backs;
  s.rowKinds = fp.rowKinds;
  s.chances = a.chances;
  s.noneInRow = a.noneInRow;
}

// Shared: the rows of accept may come from those judged for other forwards
// (off for the from-scratch check).
void Weigh(Formations& f, FrontParts& fp, bool shared = true) {
  // The forwards and the rest are combined apart, then paired: the rules
  // only see the counts and the carrier's code, so each kind of forwards'
  // part is judged once against each back part.
  f.frontSet = &fp;
  f.frontStamp = fp.stamp;
  f.front = fp.parts.data();
  f.fronts = fp.parts.size();
  f.row = fp.row.data();
  Combine(f.odds, 4, f.counted, f.rules.carrier, f.back, nullptr);
  const std::size_t fronts = f.fronts, backs = f.back.size();

  static thread_local std::vector<std::uint32_t> backKey;
  backKey.clear();
  for (const PartPlacement& b : f.back) backKey.push_back(b.counts | std::uint32_t{b.carrierCode} << 28);
  const auto live = fp.accepts.begin() + static_cast<std::ptrdiff_t>(fp.liveAccepts);
  const auto kept = std::find_if(fp.accepts.begin(), live, [&](const FrontParts::Accept& a) {
    return a.rules == f.rules && a.backs == backKey;
  });
  if (kept != live) {
    f.acceptIndex = static_cast<std::size_t>(kept - fp.accepts.begin());
  } else {
    if (fp.liveAccepts < kKeptAccepts) {
      if (fp.accepts.size() == fp.liveAccepts) fp.accepts.emplace_back();
      ++fp.liveAccepts;
    }
    f.acceptIndex = fp.nextAccept < fp.liveAccepts ? fp.nextAccept : fp.liveAccepts - 1;
    fp.nextAccept = (fp.nextAccept + 1) % kKeptAccepts;
    FrontParts::Accept& a = fp.accepts[f.acceptIndex];
    a.stamp = NextStamp();
    a.rules = f.rules;
    a.backs = backKey;
    if (shared)
      JudgeRowsShared(a, fp, f);
    else
      JudgeRows(a, fp, f);
  }
  f.acceptStamp = fp.accepts[f.acceptIndex].stamp;
  f.accept = fp.accepts[f.acceptIndex].chances.data();
  // A formation that cannot stand adds front * back * 0, a plus zero, which
  // leaves the running chance as it was.
  const std::uint8_t* noneInRow = fp.accepts[f.acceptIndex].noneInRow.data();

  // When no formation can stand, the formation drawn once stands as drawn.
  f.frontEnd.resize(fronts);
  f.noneStands = false;
  double total = 0;
  if (backs == 4) {  // two defencemen at the point or mid range: the usual case
    const double b0 = f.back[0].odds, b1 = f.back[1].odds, b2 = f.back[2].odds, b3 = f.back[3].odds;
    for (std::size_t i = 0; i < fronts; ++i) {
      if (noneInRow[f.row[i]]) {
        f.frontEnd[i] = total;
        continue;
      }
      const double front = f.front[i].odds;
      const double* row = f.accept + static_cast<std::size_t>(f.row[i]) * 4;
      total += front * b0 * row[0];
      total += front * b1 * row[1];
      total += front * b2 * row[2];
      total += front * b3 * row[3];
      f.frontEnd[i] = total;
    }
  } else {
    for (std::size_t i = 0; i < fronts; ++i) {
      if (!noneInRow[f.row[i]]) {
        const double front = f.front[i].odds;
        const double* row = f.accept + static_cast<std::size_t>(f.row[i]) * backs;
        for (std::size_t j = 0; j < backs; ++j) total += front * f.back[j].odds * row[j];
      }
      f.frontEnd[i] = total;
    }
  }
  if (total <= 0) {
    f.noneStands = true;
    total = 0;
    for (std::size_t i = 0; i < fronts; ++i) {
      const double front = f.front[i].odds;
      for (std::size_t j = 0; j < backs; ++j) total += front * f.back[j].odds;
      f.frontEnd[i] = total;
    }
  }
  f.total = total;
}

// The formation (front index, back index) whose running chance is the first
// above target; past the last running chance, the last formation.
std::pair<std::size_t, std::size_t> FormationAt(const Formations& f, double target) {
  const auto at = std::upper_bound(f.frontEnd.begin(), f.frontEnd.end(), target);
  const std::size_t backs = f.back.size();
  if (at == f.frontEnd.end()) return {f.fronts - 1, backs - 1};
  const std::size_t i = static_cast<std::size_t>(at - f.frontEnd.begin());
  double total = i > 0 ? f.frontEnd[i - 1] : 0.0;
  for (std::size_t j = 0; j < backs; ++j) {
    total += f.Chance(i, j);
    if (total > target) return {i, j};
  }
  return {i, backs - 1};  // not reached: the front part's end lies above target
}

// Recomputes every kept weighing from scratch and compares (a check of the
// keys, off in every build).
constexpr bool kCheckFormations = false;

bool SameParts(std::span<const PartPlacement> a, std::span<const PartPlacement> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PartPlacement& x, const PartPlacement& y) {
    return std::bit_cast<std::uint64_t>(x.odds) == std::bit_cast<std::uint64_t>(y.odds) && x.counts == y.counts &&
           x.codes == y.codes && x.carrierCode == y.carrierCode;
  });
}

bool SameWeighing(const Formations& a, const Formations& b) {
  if (!SameParts({a.front, a.fronts}, {b.front, b.fronts}) || !SameParts(a.back, b.back) || a.noneStands != b.noneStands ||
      std::bit_cast<std::uint64_t>(a.total) != std::bit_cast<std::uint64_t>(b.total) || a.frontEnd != b.frontEnd)
    return false;
  for (std::size_t i = 0; i < a.fronts; ++i)
    for (std::size_t j = 0; j < a.back.size(); ++j)
      if (std::bit_cast<std::uint64_t>(a.Chance(i, j)) != std::bit_cast<std::uint64_t>(b.Chance(i, j))) return false;
  return true;
}

const Formations& FormationsFor(const std::array<SpotOdds, 7>& odds, const PlacementRules& rules, int counted) {
  static thread_local KeptSets<Formations, 128> kept;
  bool found = false;
  Formations& f = kept.Find(
      KeyDigest(odds, rules, counted), [&](const Formations& set) { return SameKey(set, odds, rules, counted); },
      found);
  if (!found) {
    f.odds = odds;
    f.rules = rules;
    f.counted = counted;
  }
  if (!found || !ViewsHold(f)) Weigh(f, FrontPartsFor(odds, rules.carrier));
  if constexpr (kCheckFormations) {
    static thread_local Formations fresh;
    static thread_local FrontParts freshFront;
    fresh.odds = odds;
    fresh.rules = rules;
    fresh.counted = counted;
    std::copy(odds.begin() + 1, odds.begin() + 4, freshFront.odds.begin());
    freshFront.carrier = FrontCarrier(rules.carrier);
    WeighFront(freshFront, false);
    Weigh(fresh, freshFront, false);
    if (!SameWeighing(fresh, f)) std::abort();
  }
  return f;
}

// The placement with the replay comparisons allowed or not (the caller
// knows it already).
void DrawPlacement(int side, int extra, bool calibration) {
  GameState& g = G();
  const int carrier = g.PlayStep;
  // Every place is written below: 1..5 from the kept odds, 0 and 6 here.
  std::array<SpotOdds, 7> odds;
  odds[0] = {};
  odds[6] = {};
  for (int k = 1; k <= 5; ++k) {
    const int slot = OnIceSlot(k, side);
    odds[static_cast<std::size_t>(k)] =
        k <= 3 ? KeptSpotOdds(side, slot, true, ForwardInputs(side, slot, calibration),
                              [&] { return ForwardSpotOdds(side, slot, calibration); })
               : KeptSpotOdds(side, slot, false, DefenceInputs(side, slot), [&] { return DefenceSpotOdds(side, slot); });
  }
  odds[6][extra == 1 ? 5 : 0] = 1;

  PlacementRules rules;
  rules.carrier = carrier;
  rules.shooter = g.IceState == "OFFENSE-SHOOTER"sv;
  rules.offenseZone = g.IceState == "OFFENSE-ZONE"sv;
  rules.system = rules.offenseZone && g.PlayCall != "PASS"sv;
  rules.option = g.StrategyOptionE[side];
  if (carrier >= 1 && carrier <= 6) {
    SpotOdds& o = odds[static_cast<std::size_t>(carrier)];
    if (rules.shooter) {
      const double near = o[1] + o[2] + o[3];
      o[1] = o[2] = o[3] = 0;
      o[4] += near * DieIs(2, 1);
      o[5] += near * (1 - DieIs(2, 1));
    }
    if (g.DrawPlayWon == 1) {
      o.fill(0);
      o[g.DrawCall == "DRAW FORWARD"sv ? 1 : 5] = 1;
    }
  }
  const Formations& f = FormationsFor(odds, rules, 5 + extra);
  const double target = static_cast<double>(RandomDraw()) * f.total;
  const auto [frontIndex, backIndex] = FormationAt(f, target);
  const PartPlacement& front = f.front[frontIndex];
  const PartPlacement& back = f.back[backIndex];
  g.AttackerSpot.Fill(0);
  for (int n = 0; n < 3; ++n) {
    g.AttackerSpot[1 + n] = front.codes[static_cast<std::size_t>(n)];
    g.AttackerSpot[4 + n] = back.codes[static_cast<std::size_t>(n)];
  }
}

}  // namespace

void DrawAttackerPlacement(int side, int extra) { DrawPlacement(side, extra, CalibrationAllowed(side)); }

namespace {

int FirstDigit(std::string_view text) {
  return !text.empty() && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
}

// A stored text with its blanks trimmed, read in place.
template <std::size_t N>
std::string_view Trimmed(const league::FixedString<N>& field) {
  std::string_view s(field.bytes.data(), N);
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

// Aligns the placement with a saved ice display that fits; without one (an
// empty or missing "QvDisplay", none that fits) the drawn placement stands.
void FitSavedDisplay() {
  GameState& g = G();
  const league::IceDisplayTable& table = league::SavedIceDisplays();
  int count = std::min<int>(table.IceDisplaysCount, league::kMaxIceDisplays);
  if (count < 1) return;
  int carrier = g.PlayStep;
  int carrierCode = g.AttackerSpot.InRange(carrier) ? g.AttackerSpot[carrier] : 0;
  int visitors = std::min(5, g.SkatersOnIce[1] + g.PlaySideTable[1]);
  for (int draw = 0; draw < kMaxDisplayDraws; ++draw) {
    const league::IceDisplayRecord& d = table.IceDisplays[RandomInt(count)];
    if (Trimmed(d.DisplayZone) != "OFFENSE"sv) continue;
    if (d.DisplayPuckCarrier != carrier && carrier != 6) continue;
    if (visitors < FirstDigit(Trimmed(d.DisplayManpower))) continue;
    if (carrier != 6 && (carrier < 1 || carrier > 6 || d.DisplayFlags[carrier] != carrierCode)) continue;
    for (int k = 1; k <= 5; ++k) g.AttackerSpot[k] = d.DisplayFlags[k];
    return;
  }
}

// What every attacker's rating reads of the list's situation, gathered
// once a list: nothing the ratings do changes it.
struct RatingScene {
  int side = 0, other = 0;
  int d = 0;  // own skaters less the other side's
  int ppGoalTotal = 0;
  bool calibration = false;
  bool offense = false;  // the ice state is one of the offence's
  // The defenders on the ice in the order of their places, empty places
  // left out: each DefenseRating.
  std::array<int, 5> defenders{};
  int defenderCount = 0;
};

RatingScene SceneOf(int side, int ppGoalTotal, bool calibration) {
  const GameState& g = G();
  RatingScene scene;
  scene.side = side;
  scene.other = playbox::Other(side);
  scene.d = g.SkatersOnIce[side] - g.SkatersOnIce[scene.other];
  scene.ppGoalTotal = ppGoalTotal;
  scene.calibration = calibration;
  scene.offense = g.IceState.compare(0, 7, "OFFENSE") == 0;
  for (int m = 1; m <= 5; ++m) {
    int defender = OnIceSlot(m, scene.other);
    if (defender != 0)
      scene.defenders[static_cast<std::size_t>(scene.defenderCount++)] =
          playbox::Player(scene.other, defender).DefenseRating;
  }
  return scene;
}

// The shooter stars 0..3 of the attacker at position k. The generator must
// end where every die of the rating leaves it, but a die whose face nothing
// reads is only spent (SkipDraws). An attacker without a stick, behind the
// net or screening ends at 0 whatever the dice say: for him only the dice
// that decide how many more are drawn are read. Kept inline in the list's
// build, its one caller in play, though the tests reach it as well.
[[gnu::always_inline]] inline int RateAttacker(int k, const RatingScene& scene) {
  using league::SkipDraws;
  GameState& g = G();
  const int side = scene.side;
  const int ppGoalTotal = scene.ppGoalTotal;
  const bool calibration = scene.calibration;
  int slot = OnIceSlot(k, side);
  const league::PlayerRecord& p = playbox::Player(side, slot);
  const league::StatLine& real = p.SeasonStats[league::StatSetReal];
  double shots = W().ShotsPer60(slot, side, 1);
  double replayShots = W().ShotsPer60(slot, side, 2);
  double assists = W().PlayerWeights(slot, side, 1);
  int code = g.AttackerSpot[k];
  int d = scene.d;
  bool powerPlay = d > 0;
  bool defence = k == 4 || k == 5;
  int ppGoals = real.PowerPlayGoals;
  const bool rated = g.PlayerGameFlagB(side, slot) != 1 && code != 1 && code != 2;

  double s = 0;
  if (rated) {
    double v = shots * 0.7 + assists + 1.8;
    if (RandomInt(3) == 1) v = 6.85;
    // 7 + 5 * u is never below 7: at or under it the draw is not read.
    if (RandomInt(2) == 1 && static_cast<float>(shots) > 7.0f) {
      double u = RandomDraw();
      if (static_cast<float>(shots) > 7 + 5 * u) v *= 0.7;
    } else {
      SkipDraws(1);
    }
    s = v / 6.85;
    s *= 1.6 + RandomDraw();
    if (!defence) {
      s *= 1.15;
    } else {
      s *= 0.9;
      if (powerPlay) {
        s *= 1.5;
        SkipDraws(1);
      } else {
        int yearDie = RandomInt(10);
        if (p.SeasonYear >= 1970 + yearDie) s *= 0.7;
      }
    }
    if (code == 5) s += RandomDraw();
    if (d == 1) s *= 1.1;
    if (d == 2) s *= 1.8;
  } else {
    SkipDraws(4 + (defence ? 1 : 0) + (code == 5 ? 1 : 0));
  }
  // Both run on from here, where some faces decide how many dice follow;
  // value() is a die that only moves the rating.
  const auto value = [rated]() -> double {
    if (rated) return RandomDraw();
    SkipDraws(1);
    return 0;
  };
  if (defence) {
    if (rated && RandomInt(3) == 1) {
      double u = RandomDraw();
      int goalsDie = RandomInt(3);
      if (static_cast<float>(shots) >= 8 + 4 * u && (ppGoals >= goalsDie || ppGoalTotal == 0)) s += 1;
    } else {
      SkipDraws(rated ? 2 : 3);
    }
    if (powerPlay) {
      if (ppGoals >= RandomInt(10)) s *= 1 + value();
      int totalDie = RandomInt(5);
      if (ppGoalTotal >= totalDie) {
        int fewDie = RandomInt(3);
        if (ppGoals < fewDie) s *= value();
      } else {
        SkipDraws(1);
      }
      if (p.PositionFlags[4] != 1) {
        int sevenDie = RandomInt(7);
        if (ppGoals >= sevenDie) s *= 1 + value();
      } else {
        SkipDraws(1);
      }
    }
  }
  for (int m = 0; m < scene.defenderCount; ++m) {
    const int rating = scene.defenders[static_cast<std::size_t>(m)];
    if (RandomInt(10) != 1) continue;
    if (!rated) {
      SkipDraws(2);
      continue;
    }
    // 50 + RandomInt(50) runs 51..100 and 20 + RandomInt(30) 21..50: a
    // rating outside a range settles its test whatever the face.
    if (rating <= 50 || rating >= 100) {
      SkipDraws(1);
      if (rating >= 100) s *= 0.8;
    } else if (rating >= 50 + RandomInt(50)) {
      s *= 0.8;
    }
    if (rating >= 51 || rating <= 21) {
      SkipDraws(1);
      if (rating <= 21) s *= 1.2;
    } else if (rating <= 20 + RandomInt(30)) {
      s *= 1.2;
    }
  }
  if (p.ShotAggressionOffensiveZone == 3 && calibration && slot > 0) {
    int shotsDie = RandomInt(50);
    bool applies = real.ShotsOnGoal > 100 + shotsDie && real.GamesPlayed * W().PlayerWeight(slot, side, 1) > 0 &&
                   shots > 0 && replayShots > 0;
    if (applies) {
      // Both shot rates are positive: (1 + 0.1 * u) * shots is never below
      // shots and (1 - 0.1 * u) * shots never above it, so a draw whose test
      // cannot hold is not read.
      if (replayShots > shots && (1 + 0.1 * RandomDraw()) * shots < replayShots) {
        double a = value();
        double b = value();
        s *= a * b;
      } else if (replayShots <= shots) {
        SkipDraws(1);
      }
      if (replayShots < shots && (1 - 0.1 * RandomDraw()) * shots > replayShots)
        s *= 1 + value();
      else if (replayShots >= shots)
        SkipDraws(1);
    }
  } else {
    SkipDraws(1);
  }
  auto noise = [&] {
    double plus = value();
    double minus = value();
    s += plus - minus;
  };
  noise();
  if (RandomInt(10) == 1) noise();
  if (RandomInt(20) == 1) noise();
  if (scene.offense && slot == g.Assist1Slot) {
    if (RandomInt(10) <= 8) {
      s *= 0.2;
      if (rated) {
        int coin = RandomInt(2);
        if (s > 1 && coin == 1) s = 1;
      } else {
        SkipDraws(1);
      }
    }
  } else {
    SkipDraws(1);
  }
  if (!rated) {
    if (d == 2 && RandomInt(3) == 1) SkipDraws(2);
    else if (d != 2) SkipDraws(1);
    return 0;
  }
  int stars = static_cast<int>(std::floor(s + 0.5));
  if (d == 2) {
    if (RandomInt(3) == 1) {
      if ((code == 4 || code == 5) && stars == 0) stars = 1;
      int low = RandomInt(2);
      int bonus = RandomInt(5);
      if (stars < low && code == 5 && bonus == 1) ++stars;
    }
  } else {
    SkipDraws(1);
  }
  return std::clamp(stars, 0, 3);
}

}  // namespace

int RateShooter(int k, int side, int ppGoalTotal, bool calibration) {
  return RateAttacker(k, SceneOf(side, ppGoalTotal, calibration));
}

namespace {

// A shooter list row written in place: every part has a bounded width, so
// the row is put together in one buffer and copied into its text once.
struct RowText {
  std::array<char, 64> bytes;  // only the first size are read
  std::size_t size = 0;

  void Add(std::string_view text) {
    std::memcpy(bytes.data() + size, text.data(), text.size());
    size += text.size();
  }
  void Add(char c) { bytes[size++] = c; }
  // Text cut or padded with blanks to width.
  void AddPadded(std::string_view text, std::size_t width) {
    text = text.substr(0, width);
    Add(text);
    std::memset(bytes.data() + size, ' ', width - text.size());
    size += width - text.size();
  }
  void AddRating(int rating) {
    if (rating > 10)
      Add("10+"sv);
    else if (rating == 10)
      Add("10"sv);
    else if (rating >= 0)
      Add(static_cast<char>('0' + rating));
    else
      size = static_cast<std::size_t>(std::to_chars(bytes.data() + size, bytes.data() + bytes.size(), rating).ptr -
                                      bytes.data());
  }
  std::string_view View() const { return {bytes.data(), size}; }
};

// Nothing but blanks (or nothing): what trims to an empty text.
bool Blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

// "5-4": written only when it changed, as most lists keep the last one.
void SetManpower(int visitors, int home) {
  char text[32];
  char* end = std::to_chars(text, text + 15, visitors).ptr;
  *end++ = '-';
  end = std::to_chars(end, text + sizeof text, home).ptr;
  const std::string_view manpower(text, static_cast<std::size_t>(end - text));
  if (!SameText(G().Manpower, manpower)) G().Manpower.assign(manpower);
}

}  // namespace

void BuildShooterCallList() {
  GameState& g = G();
  if (g.SkipShooterList == 1 || league::Program().InternetClient == "Y"sv) return;
  static constexpr std::string_view kShortNames[6] = {"", "Behind", "Screen", "In", "Mid", "Out"};
  // Written only when they differ: after the first list they stay put.
  for (int k = 1; k <= 5; ++k)
    if (!SameText(g.SpotShortNames[k], kShortNames[k])) g.SpotShortNames[k].assign(kShortNames[k]);
  int side = PuckSide();
  int extra = ExtraAttacker(side);

  int ppGoalTotal = 0;
  for (int k = 1; k <= 5; ++k) {
    ppGoalTotal += playbox::Player(side, OnIceSlot(k, side)).SeasonStats[league::StatSetReal].PowerPlayGoals;
  }
  const bool calibration = CalibrationAllowed(side);
  DrawPlacement(side, extra, calibration);
  SetManpower(g.SkatersOnIce[1] + g.PlaySideTable[1], g.SkatersOnIce[2] + g.PlaySideTable[2]);
  FitSavedDisplay();
  g.AttackerSpot[6] = 5;
  const RatingScene scene = SceneOf(side, ppGoalTotal, calibration);
  for (int k = 1; k <= 5 + extra; ++k) g.ShooterStars[k] = RateAttacker(k, scene);
  g.CallListShooterSlot = g.IceState == "OFFENSE-ZONE"sv ? g.ShooterSlot : 0;

  SetOffensivePositions();
  if (playbox::PanelsKept()) ShowShooterCallList();
  Links().PickDefendingSkater();
}

void SetOffensivePositions() {
  GameState& g = G();
  g.AttackerSpotText[0].clear();
  int carrier = g.PlayStep;
  // Nothing in the loop moves the ice state: read once.
  const bool shooterState = g.IceState == "OFFENSE-SHOOTER"sv;
  for (int k = 1; k <= 6; ++k) {
    int& code = g.AttackerSpot[k];
    if (code == 0 || code > 6 || (code == 2 && k == carrier)) code = RandomInt(2) + 3;
    g.AttackerSpot[6] = 5;
    if (shooterState && (code == 0 || code > 6 || ((code == 1 || code == 2) && k == carrier)))
      code = RandomInt(2) + 3;
    bool left = k == 1 || k == 4;
    bool right = k == 3 || k == 5;
    // The dice settle which text stands; a phrase is looked up only once it
    // is the one that may stand.
    int phrase = -1, variant = 0;
    const auto fromPhrase = [&](int which) {
      phrase = which;
      variant = RandomInt(20);
    };
    switch (code) {
      case 3:
        fromPhrase(10);
        if (RandomInt(2) == 1) phrase = -1;  // "inside"
        break;
      case 4:
        fromPhrase(17);
        if (RandomInt(4) == 1) {
          if (left) fromPhrase(17);
          else if (right) fromPhrase(18);
        }
        break;
      case 5:
        fromPhrase(RandomInt(10) <= 3 ? 3 : 0);
        if (RandomInt(4) == 1) {
          if (left) fromPhrase(1);
          else if (right) fromPhrase(2);
        }
        break;
      default: break;
    }
    std::string_view chosen;
    bool blank = true;
    if (phrase < 0) {
      // Without a phrase the text is the code's own, the one a blank text
      // falls back to as well: the die's face is not read.
      league::SkipDraws(1);
    } else if (RandomInt(3) != 1) {
      chosen = Links().Phrases(phrase, variant);
      blank = Blank(chosen);
    }
    if (blank) {
      switch (code) {
        case 1: chosen = "behind the net"; break;
        case 2: chosen = "screening"; break;
        case 3: chosen = "inside"; break;
        case 4: chosen = "mid range"; break;
        case 5: chosen = "at the point"; break;
        default: chosen = {}; break;
      }
    }
    // Written only when it changed: a list often keeps a location's text.
    std::string& text = g.AttackerSpotText[k];
    if (!SameText(text, chosen)) text.assign(chosen);
  }
}

void ShowShooterCallList() {
  GameState& g = G();
  if (!playbox::PanelsKept()) return;
  g.PlayCallListEnabled = 1;
  static constexpr std::string_view kPositions[7] = {"", "LW", " C", "RW", "LD", "RD", "XA"};
  int side = PuckSide();
  int other = playbox::Other(side);
  int rows = 5 + g.PlaySideTable[side];
  const int shown = std::min(rows, 6);
  for (int k = 0; k <= 6; ++k)
    if (k < 1 || k > shown) g.ShooterListRows[k].clear();
  for (int k = 1; k <= shown; ++k) {
    int slot = OnIceSlot(k, side);
    const league::PlayerRecord& p = playbox::Player(side, slot);
    int code = g.AttackerSpot[k];
    // Position, name (its first ten bytes) and location stand at fixed
    // places: they are laid over blanks, not added piece by piece.
    static_assert(league::PlayerRecord{}.ShortName.size() >= 10);
    RowText row;
    row.size = 22;
    char* const at = row.bytes.data();
    std::memset(at, ' ', row.size);
    std::memcpy(at, kPositions[k].data(), 2);
    std::memcpy(at + 3, p.ShortName.bytes.data(), 10);
    if (code >= 1 && code <= 5) {
      const std::string_view spot = std::string_view(g.SpotShortNames[code]).substr(0, 6);
      // Each length copied by a move of known size: cheaper than a copy
      // whose length the compiler cannot see.
      switch (spot.size()) {
        case 6: std::memcpy(at + 14, spot.data(), 6); break;
        case 3: std::memcpy(at + 14, spot.data(), 3); break;
        case 2: std::memcpy(at + 14, spot.data(), 2); break;
        default: std::memcpy(at + 14, spot.data(), spot.size()); break;
      }
    }
    if (k == g.PlayStep) {
      row.Add("Puck"sv);
      g.PuckCarrierName = W().PlayerShortNames(side, slot);
    } else {
      if (code == 1 || code == 2) g.ShooterStars[k] = 0;
      switch (g.ShooterStars[k]) {
        case 1: row.Add("*   "sv); break;
        case 2: row.Add("**  "sv); break;
        case 3: row.Add("*** "sv); break;
        case 0:
          row.Add(g.PlayerGameFlagB(side, slot) == 1 ? "NS! "sv : "    "sv);
          break;
        default: break;
      }
    }
    row.Add(' ');
    row.AddRating(p.ScoringInsideRating);
    row.Add('/');
    row.AddRating(p.ScoringOutsideRating);

    bool available = true;
    int skaters = g.SkatersOnIce[side];
    if (skaters == 4) {
      available = k != 2;
    } else if (skaters == 3) {
      if (g.SkatersOnIce[other] == 3) {
        int unit = league::GamePlans(league::Program().GameTeam[static_cast<std::size_t>(side)]).ThreeOnThreeUnit;
        if (unit == 1) available = k != 2 && k != 5;
        else if (unit == 2) available = k != 2 && k != 3;
        else available = k != 1 && k != 3;
      } else {
        available = k != 1 && k != 3;
      }
    }
    std::string& text = g.ShooterListRows[k];
    if (!available)
      text.assign(99, '-');
    else if (text.size() == row.size)  // rows mostly keep their length: overwritten in place
      switch (row.size) {  // the usual lengths by moves of known size, as the spots
        case 29: std::memcpy(text.data(), row.bytes.data(), 29); break;
        case 30: std::memcpy(text.data(), row.bytes.data(), 30); break;
        case 31: std::memcpy(text.data(), row.bytes.data(), 31); break;
        default: std::memcpy(text.data(), row.bytes.data(), row.size); break;
      }
    else
      text.assign(row.View());
  }
  g.ShooterListCount = shown;
  int extra = ExtraAttacker(side);
  g.ShooterListSelected = g.PlayStep >= 1 && g.PlayStep <= 5 + extra ? g.PlayStep : 0;
}

}  // namespace engine
