// The attackers' locations in the offensive zone, their location texts,
// their shooter stars and the shooter call list the coach chooses from.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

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

// The placement is drawn round by round: every attacker's code by his own
// dice, then the rules that throw the whole placement away, until a round
// stands. Each rule's die is drawn whenever the rule is reached. A round
// takes some 45 dice and a placement some 70 rounds: what no die moves is
// read once a placement, and the dice are drawn by the generator held in
// registers unless they are scripted.

// What a forward's code reads that no die moves.
struct ForwardFigures {
  int inside = 0;   // Score-In
  int scoring = 1;  // Score-In plus Score-Out, at least 1
  int deflect = 0;
  float assists = 0;  // real assists per 60
  // The held generator's bounds of the Score-In and assists tests.
  std::int32_t insideBelow = 0, assistsBelow = 0;
  // The replay's pull needs enough shots and goals in the replay whatever
  // the dice; the real season's are set against the dice.
  bool replayable = false;
  int realShots = 0, realGoals = 0, replayShots = 0, replayGoals = 0;
};

struct DefenceFigures {
  float shots = 0;  // real shots per 60
  int ppGoals = 0;  // real power-play goals
  std::int32_t shotsBelow = 0;  // the held generator's bound of the shots test
};

struct PlacementScene {
  std::array<ForwardFigures, 3> forwards;
  std::array<DefenceFigures, 2> defence;
  int extra = 0, carrier = 0, option = 0;
  bool powerPlay = false, shooter = false, offenseZone = false, system = false;
  bool drawWon = false, drawForward = false;
};

// The tests a round reads of a die against an attacker's figures: the
// general path reads them die by die, the held generator as bounds of the
// die's bits worked out once a placement (all hold for the low bits only).
bool InsideTest(const ForwardFigures& f, std::int32_t bits) {
  return league::HeldDice::FaceOf(bits, f.scoring) <= f.inside;
}
bool AssistsTest(const ForwardFigures& f, float draw) { return f.assists > 2 + 2 * draw; }
bool ShotsTest(const DefenceFigures& f, double draw) { return f.shots >= 7 + 5 * draw; }
constexpr double kBits = 16777216.0;  // 2^24, the span of a die's bits

PlacementScene SceneOfPlacement(int side, int extra, bool calibration) {
  const GameState& g = G();
  PlacementScene s;
  for (int k = 1; k <= 3; ++k) {
    const int slot = OnIceSlot(k, side);
    const league::PlayerRecord& p = playbox::Player(side, slot);
    const league::StatLine& real = p.SeasonStats[league::StatSetReal];
    const league::StatLine& replay = p.SeasonStats[league::StatSetReplay];
    ForwardFigures& f = s.forwards[static_cast<std::size_t>(k - 1)];
    f.inside = p.ScoringInsideRating;
    f.scoring = p.ScoringInsideRating + p.ScoringOutsideRating;
    if (f.scoring == 0) f.scoring = 1;
    f.deflect = p.ShotAggressionDeflect;
    f.assists = static_cast<float>(W().PlayerWeights(slot, side, 1));
    f.insideBelow = league::BitsBound(static_cast<double>(f.inside) * kBits / f.scoring,
                                      [&f](std::int32_t b) { return InsideTest(f, b); });
    f.assistsBelow = league::BitsBound((f.assists - 2.0) / 2 * kBits,
                                       [&f](std::int32_t b) { return AssistsTest(f, league::detail::DrawOfBits(b)); });
    f.replayable = calibration && slot > 0 && replay.ShotsOnGoal > 10 && replay.Goals > 5;
    f.realShots = real.ShotsOnGoal;
    f.realGoals = real.Goals;
    f.replayShots = replay.ShotsOnGoal;
    f.replayGoals = replay.Goals;
  }
  for (int k = 4; k <= 5; ++k) {
    const int slot = OnIceSlot(k, side);
    DefenceFigures& f = s.defence[static_cast<std::size_t>(k - 4)];
    f.shots = static_cast<float>(W().ShotsPer60(slot, side, 1));
    f.ppGoals = playbox::Player(side, slot).SeasonStats[league::StatSetReal].PowerPlayGoals;
    f.shotsBelow = league::BitsBound((f.shots - 7.0) / 5 * kBits + 1,
                                     [&f](std::int32_t b) { return ShotsTest(f, league::detail::DrawOfBits(b)); });
  }
  s.extra = extra;
  s.carrier = g.PlayStep;
  s.option = g.StrategyOptionE[side];
  s.powerPlay = g.SkatersOnIce[side] > g.SkatersOnIce[playbox::Other(side)];
  s.shooter = g.IceState == "OFFENSE-SHOOTER"sv;
  s.offenseZone = g.IceState == "OFFENSE-ZONE"sv;
  s.system = s.offenseZone && g.PlayCall != "PASS"sv;
  s.drawWon = g.DrawPlayWon == 1;
  s.drawForward = g.DrawCall == "DRAW FORWARD"sv;
  return s;
}

// A forward's code (3.2 of the placement).
template <class Dice>
[[gnu::always_inline]] inline int ForwardSpot(Dice& dice, const ForwardFigures& f) {
  bool inside;
  if constexpr (Dice::kHeld)
    inside = dice.Below(f.insideBelow);
  else
    inside = dice.Int(f.scoring) <= f.inside;
  int code = inside ? 3 : 5;
  if (dice.Int(100) <= 30) code = 4;

  // The replay's shooting pulls a location one step in or out.
  const int coin = dice.Int(2);
  const int shotsDie = dice.Int(20);
  const int goalsDie = dice.Int(10);
  const bool applies = f.replayable && f.realShots > 10 + shotsDie && f.realGoals > 5 + goalsDie;
  if (coin == 1 && applies) {
    GameState& g = G();
    g.PlayerFactor[1] = static_cast<double>(f.realGoals) / f.realShots;
    g.PlayerFactor[2] = static_cast<double>(f.replayGoals) / f.replayShots;
    const double q = g.PlayerFactor[2] / g.PlayerFactor[1];
    const int t1 = dice.Int(2) + 2;
    if (code >= 3 && code <= t1) {
      if (q > 1 + 0.03 * dice.Draw()) ++code;
    } else {
      const int t2 = dice.Int(2) + 3;
      if (code >= 3 && code <= t2 && 1 - 0.03 * dice.Draw() > q) --code;
    }
  }
  if (dice.Int(100) <= 30) {
    if (f.deflect >= dice.Int(5)) code = 2;
    if (dice.Int(10) == 1) code = 2;
  }
  if (dice.Int(10) <= 8) {
    bool assists;
    if constexpr (Dice::kHeld)
      assists = dice.Below(f.assistsBelow);
    else
      assists = AssistsTest(f, dice.Draw());
    if (assists) code = 1;
  }
  if (dice.Int(50) == 1) code = 1;
  return code;
}

// A defenceman's code (3.3 of the placement).
template <class Dice>
[[gnu::always_inline]] inline int DefenceSpot(Dice& dice, const DefenceFigures& f, bool powerPlay) {
  if (dice.Int(100) <= 2) return 4;
  int code = 5;
  bool shots;
  if constexpr (Dice::kHeld)
    shots = dice.Below(f.shotsBelow);
  else
    shots = ShotsTest(f, dice.Draw());
  const int tenth = dice.Int(10);
  if (shots & (tenth == 1)) code = 4;
  const int third = dice.Int(3);
  const int goalsDie = dice.Int(10);
  if (powerPlay & (third == 1) & (f.ppGoals >= goalsDie)) code = 4;
  return code;
}

struct SpotCounts {
  int behind = 0, screen = 0, in = 0, mid = 0, out = 0, midBack = 0, outForward = 0;
};

// The counts as one sum of 8-bit lanes, one lane a count (none passes 6):
// a table look-up an attacker, where a switch on his code would be a jump
// the processor can seldom foresee.
constexpr int kBehindLane = 0, kScreenLane = 8, kInLane = 16, kMidLane = 24, kOutLane = 32, kMidBackLane = 40,
              kOutForwardLane = 48;
constexpr std::uint64_t Lane(int lane) { return std::uint64_t{1} << lane; }
// By code 0..5: forwards, then defencemen and the extra attacker.
constexpr std::array<std::uint64_t, 6> kForwardLanes = {0, Lane(kBehindLane), Lane(kScreenLane), Lane(kInLane),
                                                        Lane(kMidLane), Lane(kOutLane) | Lane(kOutForwardLane)};
constexpr std::array<std::uint64_t, 6> kBackLanes = {0, Lane(kBehindLane), Lane(kScreenLane), Lane(kInLane),
                                                     Lane(kMidLane) | Lane(kMidBackLane), Lane(kOutLane)};

[[gnu::always_inline]] inline SpotCounts CountSpots(const std::array<int, 7>& spots, int extra) {
  // Codes other than 1..5 count nowhere.
  const auto lanes = [&spots](const std::array<std::uint64_t, 6>& table, int k) {
    const auto code = static_cast<unsigned>(spots[static_cast<std::size_t>(k)]);
    return code <= 5 ? table[code] : 0;
  };
  std::uint64_t sum = lanes(kForwardLanes, 1) + lanes(kForwardLanes, 2) + lanes(kForwardLanes, 3) +
                      lanes(kBackLanes, 4) + lanes(kBackLanes, 5);
  if (extra == 1) sum += lanes(kBackLanes, 6);
  const auto count = [sum](int lane) { return static_cast<int>((sum >> lane) & 0xff); };
  SpotCounts c;
  c.behind = count(kBehindLane);
  c.screen = count(kScreenLane);
  c.in = count(kInLane);
  c.mid = count(kMidLane);
  c.out = count(kOutLane);
  c.midBack = count(kMidBackLane);
  c.outForward = count(kOutForwardLane);
  return c;
}

// The rejection rules of a round, in their order: true throws it away. A
// rule's die is drawn whenever the rule is reached, so it and the counts
// are joined by & to make one branch a rule, not two.
template <class Dice>
[[gnu::always_inline]] inline bool RoundRejected(Dice& dice, const SpotCounts& c, int carrierCode,
                                                 const PlacementScene& s) {
  if (c.behind > 2) return true;
  if ((dice.Int(2) == 1) & (c.behind > 1)) return true;
  if (c.screen > 2) return true;
  if ((dice.Int(10) <= 9) & (c.screen == 0)) return true;
  if ((dice.Int(2) == 1) & (c.screen == 0) & s.offenseZone) return true;
  if (c.in > 2 || c.mid > 3 || c.out > 3 || c.midBack > 1 || c.outForward > 1) return true;
  if ((dice.Int(10) <= 9) & (c.outForward > 0)) return true;
  if (carrierCode == 2) return true;
  if (carrierCode == 3 && !s.shooter) return true;
  return carrierCode == 4 && s.carrier >= 1 && s.carrier <= 3 && !s.shooter;
}

// The team's offensive system, in the offensive zone when the call is not a pass.
template <class Dice>
[[gnu::always_inline]] inline bool SystemRejected(Dice& dice, const SpotCounts& c, int option) {
  const auto rule = [&dice](bool holds) { return (dice.Int(10) <= 9) & holds; };
  switch (option) {
    case 1:
      return rule(c.behind > 0) || rule(c.screen != 1) || rule(c.out != 3);
    case 2:
      return rule(c.behind == 0) || rule(c.out > 2);
    case 3:
      return rule(c.behind > 0) || rule(c.screen > 0);
    default:
      return false;
  }
}

// Far more rounds than a placement ever takes: a table in which nothing can
// stand keeps its last round instead of never ending.
constexpr int kMaxPlacementRounds = 100000;

// The rounds, with their dice from a Dice made for the whole placement.
template <class Dice>
void DrawRounds(const PlacementScene& s) {
  Dice dice;
  std::array<int, 7> spots{};
  for (int round = 1; round <= kMaxPlacementRounds; ++round) {
    spots.fill(0);
    // Written out: a loop of three the processor would have to foresee the end of.
    spots[1] = ForwardSpot(dice, s.forwards[0]);
    spots[2] = ForwardSpot(dice, s.forwards[1]);
    spots[3] = ForwardSpot(dice, s.forwards[2]);
    spots[4] = DefenceSpot(dice, s.defence[0], s.powerPlay);
    spots[5] = DefenceSpot(dice, s.defence[1], s.powerPlay);
    if (s.extra == 1) spots[6] = 5;
    if (s.carrier >= 1 && s.carrier <= 6) {
      int& code = spots[static_cast<std::size_t>(s.carrier)];
      if (s.shooter && code >= 1 && code <= 3) code = dice.Int(2) + 3;
      if (s.drawWon) code = s.drawForward ? 1 : 5;
    }
    const SpotCounts c = CountSpots(spots, s.extra);
    const int carrierCode = s.carrier >= 1 && s.carrier <= 6 ? spots[static_cast<std::size_t>(s.carrier)] : 0;
    if (RoundRejected(dice, c, carrierCode, s)) continue;
    if (s.system && SystemRejected(dice, c, s.option)) continue;
    break;
  }
  GameState& g = G();
  for (int k = 0; k <= 6; ++k) g.AttackerSpot[k] = spots[static_cast<std::size_t>(k)];
}

void DrawPlacement(int side, int extra, bool calibration) {
  const PlacementScene scene = SceneOfPlacement(side, extra, calibration);
  // A script must see every die drawn through it, in its order.
  if (league::Dice().scripted)
    DrawRounds<league::GameDice>(scene);
  else
    DrawRounds<league::HeldDice>(scene);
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
  ShowShooterCallList();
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
  if (!playbox::PanelsKept() || g.NoDisplay == 1) return;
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
