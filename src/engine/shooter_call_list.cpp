// The attackers' locations in the offensive zone, their location texts,
// their shooter stars and the shooter call list the coach chooses from.
#include <algorithm>
#include <cmath>

#include "engine/play_box_common.h"
#include "engine/play_box_links.h"
#include "engine/playbox.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/ice_display_file.h"

namespace engine {

namespace {

using league::RandomDraw;
using league::RandomInt;
using playbox::G;

// A placement is drawn afresh until accepted; the rejections can always be
// met, so this bound is never reached in practice. The saved-display search
// gives up after as many draws and keeps the drawn placement.
constexpr int kMaxPlacementRounds = 10000;
constexpr int kMaxDisplayDraws = 1000;

// Falls back to side 1 when the stored side is not valid, so the per-side tables below are not
// indexed with it.
int PuckSide() { return playbox::ValidSide(G().PuckSide) ? G().PuckSide : 1; }

// The product is 1 when both entries are 1, and a zero in either gives 0. The result is added to
// five to get the number of positions placed and rated.
int ExtraAttacker(int side) { return G().PlaySideTable[side] * G().FaceoffTable[side] == 1 ? 1 : 0; }

// A slot outside 0..51 becomes 0, which stands for nobody: RateShooter skips such a defender, and
// the replay corrections require a slot above 0.
int OnIceSlot(int k, int side) {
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
  return own.Kind.str() != "D" && visitors.SeasonYear == home.SeasonYear && league::Rules().AlternateReality != 1 &&
         G().GoalieOveruseSide == 0 && G().ShooterOveruseSide == 0;
}

// Returns a location code: 1 behind, 2 screen, 3 in, 4 mid, 5 out. The draws run in sequence and a
// later hit overwrites an earlier one, so the order of the blocks sets the odds: moving the last
// two up would make code 1 rarer.
int DrawForwardSpot(int side, int slot, bool calibration) {
  GameState& g = G();
  const league::PlayerRecord& p = playbox::Player(side, slot);
  // Splits inside from outside by the two ratings: with 6 and 2 the total is 8, a draw of 6 or
  // less gives code 3 and a higher one code 5. A total of 0 is raised to 1 to give the draw a
  // usable bound.
  int t = p.ScoringInsideRating + p.ScoringOutsideRating;
  if (t == 0) t = 1;
  int code = RandomInt(t) <= p.ScoringInsideRating ? 3 : 5;
  if (RandomInt(100) <= 30) code = 4;

  int coin = RandomInt(2);
  const league::StatLine& real = p.SeasonStats[league::StatSetReal];
  const league::StatLine& replay = p.SeasonStats[league::StatSetReplay];
  int shotsDie = RandomInt(20);
  int goalsDie = RandomInt(10);
  // The minimum shots and goals also keep both divisions below, and the ratio of their results,
  // from dividing by zero.
  bool applies = calibration && slot > 0 && real.ShotsOnGoal > 10 + shotsDie && replay.ShotsOnGoal > 10 &&
                 real.Goals > 5 + goalsDie && replay.Goals > 5;
  if (coin == 1 && applies) {
    g.PlayerFactor[1] = static_cast<double>(real.Goals) / real.ShotsOnGoal;
    g.PlayerFactor[2] = static_cast<double>(replay.Goals) / replay.ShotsOnGoal;
    // Above 1 the replay scores on more of its shots than the real season did. Real 30 of 200 and
    // replay 36 of 200 give 0.18 / 0.15 = 1.2, which moves a code 3 out to 4; a ratio well under 1
    // moves a shot closer instead.
    double q = g.PlayerFactor[2] / g.PlayerFactor[1];
    int t1 = RandomInt(2) + 2;
    if (code >= 3 && code <= t1) {
      if (q > 1 + 0.03 * RandomDraw()) ++code;
    } else {
      int t2 = RandomInt(2) + 3;
      if (code >= 3 && code <= t2) {
        if (1 - 0.03 * RandomDraw() > q) --code;
      }
    }
  }
  if (RandomInt(100) <= 30) {
    if (p.ShotAggressionDeflect >= RandomInt(5)) code = 2;
    if (RandomInt(10) == 1) code = 2;
  }
  if (RandomInt(10) <= 8) {
    float assists = static_cast<float>(W().PlayerWeights(slot, side, 1));
    if (assists > 2 + 2 * RandomDraw()) code = 1;
  }
  if (RandomInt(50) == 1) code = 1;
  return code;
}

// Returns 4 or 5 and nothing else, so a defenceman comes to the net or behind it only through a
// saved display or a won draw play.
int DrawDefenceSpot(int side, int slot) {
  const GameState& g = G();
  if (RandomInt(100) <= 2) return 4;
  int code = 5;
  float shots = static_cast<float>(W().ShotsPer60(slot, side, 1));
  double u = RandomDraw();
  int die = RandomInt(10);
  // The bar for a frequent shooter moves with the draw: at u = 0.4 he needs 7 + 2 = 9 shots per
  // 60, and the die must also be 1.
  if (shots >= 7 + 5 * u && die == 1) code = 4;
  bool powerPlay = g.SkatersOnIce[side] > g.SkatersOnIce[playbox::Other(side)];
  int third = RandomInt(3);
  int goalsDie = RandomInt(10);
  if (powerPlay && third == 1 && playbox::Player(side, slot).SeasonStats[league::StatSetReal].PowerPlayGoals >= goalsDie)
    code = 4;
  return code;
}

// How many attackers stand at each location. midBack and outForward are subsets of mid and out:
// positions 4 and up at mid range, and positions 1 to 3 at the outside.
struct SpotCounts {
  int behind = 0, screen = 0, in = 0, mid = 0, out = 0, midBack = 0, outForward = 0;
};

// Limits without a draw are absolute; those with one let an unusual placement through now and
// then. Outside the shooter state a forward carrying the puck can only pass with code 1 or 5,
// since 2, 3 and 4 are refused, and his code 5 still has to survive the outForward draw.
bool Rejected(const SpotCounts& c, int carrierCode, int carrier) {
  const std::string& state = G().IceState;
  bool shooter = state == "OFFENSE-SHOOTER";
  if (c.behind > 2) return true;
  if (c.behind > 1 && RandomInt(2) == 1) return true;
  if (c.screen > 2) return true;
  if (c.screen == 0 && RandomInt(10) <= 9) return true;
  if (c.screen == 0 && state == "OFFENSE-ZONE" && RandomInt(2) == 1) return true;
  if (c.in > 2 || c.mid > 3 || c.out > 3 || c.midBack > 1 || c.outForward > 1) return true;
  if (c.outForward > 0 && RandomInt(10) <= 9) return true;
  if (carrierCode == 2) return true;
  if (carrierCode == 3 && !shooter) return true;
  if (carrierCode == 4 && carrier >= 1 && carrier <= 3 && !shooter) return true;
  return false;
}

// Bends the placement towards the side's option, in the zone state and not for a called pass.
// Option 1 wants nobody behind, one screen and three out; option 2 somebody behind and at most two
// out; option 3 nobody behind or screening. Each mismatch is drawn separately, so a placement
// breaking several rules must survive several draws.
bool RejectedBySystem(const SpotCounts& c, int side) {
  const GameState& g = G();
  if (g.IceState != "OFFENSE-ZONE" || g.PlayCall == "PASS") return false;
  switch (g.StrategyOptionE[side]) {
    case 1:
      if (c.behind > 0 && RandomInt(10) <= 9) return true;
      if (c.screen != 1 && RandomInt(10) <= 9) return true;
      if (c.out != 3 && RandomInt(10) <= 9) return true;
      return false;
    case 2:
      if (c.behind == 0 && RandomInt(10) <= 9) return true;
      if (c.out > 2 && RandomInt(10) <= 9) return true;
      return false;
    case 3:
      if (c.behind > 0 && RandomInt(10) <= 9) return true;
      if (c.screen > 0 && RandomInt(10) <= 9) return true;
      return false;
    default:
      return false;
  }
}

// Draws all positions together and starts over on any rejection, because the limits concern the
// whole group. Should the rounds run out, the last placement drawn stays in AttackerSpot.
void DrawPlacement(int side, int extra) {
  GameState& g = G();
  bool calibration = CalibrationAllowed(side);
  int carrier = g.PlayStep;
  for (int round = 0; round < kMaxPlacementRounds; ++round) {
    g.AttackerSpot.Fill(0);
    for (int k = 1; k <= 3; ++k) g.AttackerSpot[k] = DrawForwardSpot(side, OnIceSlot(k, side), calibration);
    for (int k = 4; k <= 5; ++k) g.AttackerSpot[k] = DrawDefenceSpot(side, OnIceSlot(k, side));
    if (extra == 1) g.AttackerSpot[6] = 5;
    if (g.AttackerSpot.InRange(carrier) && carrier >= 1) {
      int& code = g.AttackerSpot[carrier];
      // The carrier about to shoot is moved off codes 1 to 3 before the counts are taken, so the
      // limits judge the placement as it will stand.
      if (g.IceState == "OFFENSE-SHOOTER" && code >= 1 && code <= 3) code = RandomInt(2) + 3;
      // Comes after the shooter adjustment so that a won draw play has the last word on the
      // carrier's place. Neither 1 nor 5 is refused by the carrier rules in Rejected.
      if (g.DrawPlayWon == 1) code = g.DrawCall == "DRAW FORWARD" ? 1 : 5;
    }
    SpotCounts c;
    for (int k = 1; k <= 5 + extra; ++k) {
      switch (g.AttackerSpot[k]) {
        case 1: ++c.behind; break;
        case 2: ++c.screen; break;
        case 3: ++c.in; break;
        case 4: ++c.mid; if (k >= 4) ++c.midBack; break;
        case 5: ++c.out; if (k <= 3) ++c.outForward; break;
        default: break;
      }
    }
    // A carrier outside the table gets code 0, which matches none of the carrier rules.
    int carrierCode = g.AttackerSpot.InRange(carrier) ? g.AttackerSpot[carrier] : 0;
    if (Rejected(c, carrierCode, carrier)) continue;
    if (RejectedBySystem(c, side)) continue;
    return;
  }
}

// Reads the leading count of a manpower text, so "5-4" gives 5. Empty text or another first
// character gives 0, which sets no minimum for the display.
int FirstDigit(const std::string& text) {
  return !text.empty() && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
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
  // Capped at five, as a saved display places five attackers. With four here, a display marked
  // "5-4" is passed over.
  int visitors = std::min(5, g.SkatersOnIce[1] + g.PlaySideTable[1]);
  for (int draw = 0; draw < kMaxDisplayDraws; ++draw) {
    const league::IceDisplayRecord& d = table.IceDisplays[RandomInt(count)];
    if (league::Trim(d.DisplayZone.str()) != "OFFENSE") continue;
    if (d.DisplayPuckCarrier != carrier && carrier != 6) continue;
    if (visitors < FirstDigit(league::Trim(d.DisplayManpower.str()))) continue;
    // The range test comes before the index, so a carrier of 0 never reaches DisplayFlags. The
    // display must agree with the carrier's drawn code, which keeps his place unchanged; carrier 6
    // has no flag to compare and accepts any offensive display.
    if (carrier != 6 && (carrier < 1 || carrier > 6 || d.DisplayFlags[carrier] != carrierCode)) continue;
    // Copies positions 1 to 5 as saved, without running the rejection rules on them again.
    for (int k = 1; k <= 5; ++k) g.AttackerSpot[k] = d.DisplayFlags[k];
    return;
  }
}

// The shooter stars 0..3 of the attacker at position k.
int RateShooter(int k, int side, int ppGoalTotal, bool calibration) {
  // Builds a score s around 1 from the player's rates, scales it by role, manpower, opponents and
  // replay drift, adds noise, then rounds it to stars. The steps mix factors and additions, so
  // their order changes the result.
  GameState& g = G();
  int other = playbox::Other(side);
  int slot = OnIceSlot(k, side);
  const league::PlayerRecord& p = playbox::Player(side, slot);
  const league::StatLine& real = p.SeasonStats[league::StatSetReal];
  double shots = W().ShotsPer60(slot, side, 1);
  double replayShots = W().ShotsPer60(slot, side, 2);
  double assists = W().PlayerWeights(slot, side, 1);
  int code = g.AttackerSpot[k];
  int d = g.SkatersOnIce[side] - g.SkatersOnIce[other];
  bool powerPlay = d > 0;
  bool defence = k == 4 || k == 5;
  int ppGoals = real.PowerPlayGoals;

  // The value 6.85 is the yardstick: 6.5 shots and 0.5 in assists give 4.55 + 0.5 + 1.8 = 6.85,
  // hence a base of 1. One outcome of the die puts any player on that yardstick, whatever his
  // figures.
  double v = shots * 0.7 + assists + 1.8;
  if (RandomInt(3) == 1) v = 6.85;
  {
    int coin = RandomInt(2);
    double u = RandomDraw();
    if (coin == 1 && static_cast<float>(shots) > 7 + 5 * u) v *= 0.7;
  }
  double s = v / 6.85;
  // With a draw of 0.4 a base of 1 becomes 2.0, and the forward factor below makes it 2.3, two
  // stars if nothing later changes it.
  s *= 1.6 + RandomDraw();
  if (!defence) {
    s *= 1.15;
  } else {
    s *= 0.9;
    if (powerPlay) s *= 1.5;
    int yearDie = RandomInt(10);
    // The cutoff season moves with the die: at 5, defencemen of 1975 and later are reduced, to 0.9
    // * 0.7 = 0.63 of the score.
    if (!powerPlay && p.SeasonYear >= 1970 + yearDie) s *= 0.7;
  }
  if (code == 5) s += RandomDraw();
  if (d == 1) s *= 1.1;
  if (d == 2) s *= 1.8;
  if (defence) {
    int die = RandomInt(3);
    double u = RandomDraw();
    int goalsDie = RandomInt(3);
    // A unit total of 0 lets the bonus through without goals of his own, since then nobody on the
    // unit has any to compare with.
    if (die == 1 && static_cast<float>(shots) >= 8 + 4 * u && (ppGoals >= goalsDie || ppGoalTotal == 0)) s += 1;
    if (powerPlay) {
      if (ppGoals >= RandomInt(10)) s *= 1 + RandomDraw();
      int totalDie = RandomInt(5);
      int fewDie = RandomInt(3);
      // When the unit has power-play goals but this defenceman has few, his share shrinks by a
      // random factor.
      if (ppGoalTotal >= totalDie && ppGoals < fewDie) s *= RandomDraw();
      int sevenDie = RandomInt(7);
      if (p.PositionFlags[4] != 1 && ppGoals >= sevenDie) s *= 1 + RandomDraw();
    }
  }
  // Each opposing skater counts only on a one-value draw, so a strong or weak defender affects
  // some lists and not others. The factors multiply when several count.
  for (int m = 1; m <= 5; ++m) {
    int defender = OnIceSlot(m, other);
    if (defender == 0) continue;
    if (RandomInt(10) != 1) continue;
    int rating = playbox::Player(other, defender).DefenseRating;
    if (rating >= 50 + RandomInt(50)) s *= 0.8;
    if (rating <= 20 + RandomInt(30)) s *= 1.2;
  }
  {
    int shotsDie = RandomInt(50);
    bool applies = p.ShotAggressionOffensiveZone == 3 && calibration && slot > 0 && real.ShotsOnGoal > 100 + shotsDie &&
                   real.GamesPlayed * W().PlayerWeight(slot, side, 1) > 0 && shots > 0 && replayShots > 0;
    if (applies) {
      // Pulls the replay's shot rate back towards the real one. With 8 real shots and a draw of
      // 0.5 the upper bar is 8.4, so a replay rate of 9 cuts the score; the lower bar is 7.6, so a
      // rate of 7 raises it.
      if ((1 + 0.1 * RandomDraw()) * shots < replayShots) {
        double a = RandomDraw();
        double b = RandomDraw();
        s *= a * b;
      }
      if ((1 - 0.1 * RandomDraw()) * shots > replayShots) s *= 1 + RandomDraw();
    }
  }
  auto noise = [&] {
    // Two statements fix which draw is added and which subtracted; in a single expression C++
    // leaves the order of the calls open.
    double plus = RandomDraw();
    double minus = RandomDraw();
    s += plus - minus;
  };
  noise();
  if (RandomInt(10) == 1) noise();
  if (RandomInt(20) == 1) noise();
  {
    int die = RandomInt(10);
    // The prefix test covers both "OFFENSE-ZONE" and "OFFENSE-SHOOTER", and a shorter state simply
    // compares unequal.
    if (g.IceState.compare(0, 7, "OFFENSE") == 0 && slot == g.FaceoffWordA && die <= 8) {
      s *= 0.2;
      int coin = RandomInt(2);
      if (s > 1 && coin == 1) s = 1;
    }
  }
  // Rounds halves up, so 1.5 gives 2. Noise can push s below zero: -0.8 gives -1, which the clamp
  // below turns into 0.
  int stars = static_cast<int>(std::floor(s + 0.5));
  {
    int die = RandomInt(3);
    if (d == 2 && die == 1) {
      if ((code == 4 || code == 5) && stars == 0) stars = 1;
      int low = RandomInt(2);
      int bonus = RandomInt(5);
      if (stars < low && code == 5 && bonus == 1) ++stars;
    }
  }
  stars = std::clamp(stars, 0, 3);
  // These zeroes follow the clamp and the two-man advantage bonus so that no earlier step can give
  // stars back to a player without a stick, behind the net or screening.
  if (g.NoStick(side, slot) == 1) stars = 0;
  if (code == 1 || code == 2) stars = 0;
  return stars;
}

// Returns exactly width characters. Cutting first matters: with a longer text the unsigned
// subtraction would wrap to a huge count.
std::string PadRight(std::string text, std::size_t width) {
  if (text.size() > width) text.resize(width);
  text.append(width - text.size(), ' ');
  return text;
}

std::string RatingText(int rating) { return rating > 10 ? "10+" : std::to_string(rating); }

std::string PhraseOrEmpty(int phrase) { return Links().Phrases(phrase, RandomInt(20)); }

}  // namespace

// Places the attackers, rates them, words their locations and then shows the rows. Rating needs
// the final codes from the saved display, and the rows need both the stars and the codes, so the
// steps cannot be swapped freely.
void BuildShooterCallList() {
  GameState& g = G();
  if (g.SkipShooterList == 1 || league::Program().InternetClient == "Y") return;
  static const char* const kShortNames[6] = {"", "Behind", "Screen", "In", "Mid", "Out"};
  for (int k = 1; k <= 5; ++k) g.SpotShortNames[k] = kShortNames[k];
  int side = PuckSide();
  int extra = ExtraAttacker(side);

  // Summed once over the five positions because each defenceman's rating is measured against the
  // unit's total.
  int ppGoalTotal = 0;
  for (int k = 1; k <= 5; ++k) {
    ppGoalTotal += playbox::Player(side, OnIceSlot(k, side)).SeasonStats[league::StatSetReal].PowerPlayGoals;
  }
  DrawPlacement(side, extra);
  g.Manpower = std::to_string(g.SkatersOnIce[1] + g.PlaySideTable[1]) + "-" +
               std::to_string(g.SkatersOnIce[2] + g.PlaySideTable[2]);
  // Must follow DrawPlacement, as the search matches displays against the carrier's drawn code.
  FitSavedDisplay();
  // Without an extra attacker the placement leaves position 6 at 0; it is given code 5 here either
  // way.
  g.AttackerSpot[6] = 5;
  bool calibration = CalibrationAllowed(side);
  for (int k = 1; k <= 5 + extra; ++k) g.ShooterStars[k] = RateShooter(k, side, ppGoalTotal, calibration);
  g.CallListShooterSlot = g.IceState == "OFFENSE-ZONE" ? g.ShooterSlot : 0;

  SetOffensivePositions();
  if (playbox::PanelsKept()) ShowShooterCallList();
  Links().PickDefendingSkater();
}

// Repairs codes that cannot stand and gives each position its location text. It changes
// AttackerSpot itself, so the rows shown afterwards use the repaired codes.
void SetOffensivePositions() {
  GameState& g = G();
  g.AttackerSpotText.Fill(std::string());
  int carrier = g.PlayStep;
  for (int k = 1; k <= 6; ++k) {
    int& code = g.AttackerSpot[k];
    if (code == 0 || code > 6 || (code == 2 && k == carrier)) code = RandomInt(2) + 3;
    // code is a reference into the same table, so on the sixth pass this overrides whatever the
    // line above drew and position 6 is always worded as code 5.
    g.AttackerSpot[6] = 5;
    // Adds one case to the repair above: in the shooter state the carrier may not stay behind the
    // net either.
    if (g.IceState == "OFFENSE-SHOOTER" && (code == 0 || code > 6 || ((code == 1 || code == 2) && k == carrier)))
      code = RandomInt(2) + 3;
    // Wing and defence positions on one side share that side's phrases; positions 2 and 6 belong
    // to neither and keep the general one.
    bool left = k == 1 || k == 4;
    bool right = k == 3 || k == 5;
    std::string text;
    switch (code) {
      case 1: text = "behind the net"; break;
      case 2: text = "screening"; break;
      case 3:
        text = PhraseOrEmpty(10);
        if (RandomInt(2) == 1) text = "inside";
        break;
      case 4:
        text = PhraseOrEmpty(17);
        if (RandomInt(4) == 1) {
          if (left) text = PhraseOrEmpty(17);
          else if (right) text = PhraseOrEmpty(18);
        }
        break;
      case 5:
        text = RandomInt(10) <= 3 ? PhraseOrEmpty(3) : PhraseOrEmpty(0);
        if (RandomInt(4) == 1) {
          if (left) text = PhraseOrEmpty(1);
          else if (right) text = PhraseOrEmpty(2);
        }
        break;
      default: break;
    }
    int die = RandomInt(3);
    // Plain wording replaces a blank phrase, and also a good one on one outcome of the die, for
    // variety. Code 2 has no case here because its text is fixed above.
    if (league::Trim(text).empty() || die == 1) {
      switch (code) {
        case 1: text = "behind the net"; break;
        case 3: text = "inside"; break;
        case 4: text = "mid range"; break;
        case 5: text = "at the point"; break;
        default: break;
      }
    }
    g.AttackerSpotText[k] = text;
  }
}

void ShowShooterCallList() {
  GameState& g = G();
  if (!playbox::PanelsKept()) return;
  static const char* const kPositions[7] = {"", "LW", " C", "RW", "LD", "RD", "XA"};
  int side = PuckSide();
  int other = playbox::Other(side);
  int rows = 5 + g.PlaySideTable[side];
  g.ShooterListRows.Fill(std::string());
  for (int k = 1; k <= rows && k <= 6; ++k) {
    int slot = OnIceSlot(k, side);
    const league::PlayerRecord& p = playbox::Player(side, slot);
    int code = g.AttackerSpot[k];
    std::string row = std::string(kPositions[k]) + " " + PadRight(p.ShortName.str(), 10) + " " +
                      PadRight(code >= 1 && code <= 5 ? g.SpotShortNames[code] : "", 6) + "  ";
    // The carrier's row says "Puck" in the column where the others have stars; each entry is four
    // characters wide so the ratings line up.
    if (k == g.PlayStep) {
      row += "Puck";
      g.PuckCarrierName = W().PlayerShortNames(side, slot);
    } else {
      // Clears the stored stars too, so the table agrees with the row when a code has become 1 or
      // 2 since the rating.
      if (code == 1 || code == 2) g.ShooterStars[k] = 0;
      switch (g.ShooterStars[k]) {
        case 1: row += "*   "; break;
        case 2: row += "**  "; break;
        case 3: row += "*** "; break;
        case 0: row += g.NoStick(side, slot) == 1 ? "NS! " : "    "; break;
        default: break;
      }
    }
    row += " " + RatingText(p.ScoringInsideRating) + "/" + RatingText(p.ScoringOutsideRating);

    // Below five skaters some positions are empty. Four skaters drop position 2. Three against
    // three keep 1, 3 and 4 for unit 1, 1, 4 and 5 for unit 2, and otherwise 2, 4 and 5, as do
    // three against another number.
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
    // An empty position keeps its row as dashes, so the row number still equals the on-ice
    // position.
    g.ShooterListRows[k] = available ? row : std::string(99, '-');
  }
  g.ShooterListCount = std::min(rows, 6);
  int extra = ExtraAttacker(side);
  // Preselects the carrier's row; a carrier outside the positions in use selects 0, no row.
  g.ShooterListSelected = g.PlayStep >= 1 && g.PlayStep <= 5 + extra ? g.PlayStep : 0;
}

}  // namespace engine
