// The shooter stars and the attackers' location texts spend some dice
// without reading their faces. The plain versions, every face worked out,
// are kept here as the oracle: for every situation and seed both must give
// the same stars and texts and leave the generator at the same place.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/playbox/play_box_common.h"
#include "engine/playbox/play_box_links.h"
#include "engine/playbox/playbox.h"
#include "league/dice.h"
#include "play_box_fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {
namespace {

using league::RandomDraw;
using league::RandomInt;

// ---- the plain versions, as they were ----

int OracleStars(int k, int side, int ppGoalTotal, bool calibration) {
  // Each die below is drawn at a fixed point, and the test compares the generator's end state with
  // RateShooter's, so moving, adding or skipping a draw fails it even when the stars agree.
  GameState& g = Game();
  int other = playbox::Other(side);
  int slot = OnIceSlot(k, side);
  const league::PlayerRecord& p = playbox::Player(side, slot);
  const league::StatLine& real = p.SeasonStats[league::StatSetReal];
  double shots = W().ShotsPer60(slot, side, 1);
  double replayShots = W().ShotsPer60(slot, side, 2);
  double assists = W().PlayerWeights(slot, side, 1);
  int code = g.AttackerSpot[k];
  // Skater difference from the shooter's point of view: 5 on 3 gives 2, 4 on 5 gives -1. Negative
  // values get none of the manpower factors.
  int d = g.SkatersOnIce[side] - g.SkatersOnIce[other];
  bool powerPlay = d > 0;
  bool defence = k == 4 || k == 5;
  int ppGoals = real.PowerPlayGoals;

  // With 7 shots and 1 assist per 60 this is 4.9 + 1 + 1.8 = 7.7, about 1.12 after the division by
  // 6.85. One time in three the player's own figures are dropped for 6.85, which divides to
  // exactly 1.
  double v = shots * 0.7 + assists + 1.8;
  if (RandomInt(3) == 1) v = 6.85;
  {
    // Both dice are drawn before the test. Inside the condition, a lost coin would skip the second
    // draw and shift everything after it.
    int coin = RandomInt(2);
    double u = RandomDraw();
    if (coin == 1 && static_cast<float>(shots) > 7 + 5 * u) v *= 0.7;
  }
  double s = v / 6.85;
  s *= 1.6 + RandomDraw();
  if (!defence) {
    s *= 1.15;
  } else {
    s *= 0.9;
    if (powerPlay) s *= 1.5;
    // The year die is spent on the power play too, where its face is not used. At other strengths
    // seasons from 1980 on always take the cut and those before 1971 never do, as the bound runs
    // from 1971 to 1980.
    int yearDie = RandomInt(10);
    if (!powerPlay && p.SeasonYear >= 1970 + yearDie) s *= 0.7;
  }
  if (code == 5) s += RandomDraw();
  if (d == 1) s *= 1.1;
  if (d == 2) s *= 1.8;
  if (defence) {
    // A total of 0 waives the player's own goal requirement, so the caller runs the whole set once
    // with the real total and once with 0.
    int die = RandomInt(3);
    double u = RandomDraw();
    int goalsDie = RandomInt(3);
    if (die == 1 && static_cast<float>(shots) >= 8 + 4 * u && (ppGoals >= goalsDie || ppGoalTotal == 0)) s += 1;
    if (powerPlay) {
      // The inner draw happens only when the goals reach the die, so the number of dice spent
      // depends on the player's goals as well as on the strength.
      if (ppGoals >= RandomInt(10)) s *= 1 + RandomDraw();
      int totalDie = RandomInt(5);
      int fewDie = RandomInt(3);
      if (ppGoalTotal >= totalDie && ppGoals < fewDie) s *= RandomDraw();
      int sevenDie = RandomInt(7);
      if (p.PositionFlags[4] != 1 && ppGoals >= sevenDie) s *= 1 + RandomDraw();
    }
  }
  // An empty place costs no die, and an occupied one goes on past its first die one time in ten.
  // The two bounds run over 51 to 100 and 21 to 50, so no single defender can both lower and raise
  // the rating.
  for (int m = 1; m <= 5; ++m) {
    int defender = OnIceSlot(m, other);
    if (defender == 0) continue;
    if (RandomInt(10) != 1) continue;
    int rating = playbox::Player(other, defender).DefenseRating;
    if (rating >= 50 + RandomInt(50)) s *= 0.8;
    if (rating <= 20 + RandomInt(30)) s *= 1.2;
  }
  {
    // The 50-sided die is spent for everybody, the later ones only for a player who qualifies.
    // With equal rates, such as 10 and 10, neither comparison holds, so the rating is unchanged
    // but two draws are still used.
    int shotsDie = RandomInt(50);
    bool applies = p.ShotAggressionOffensiveZone == 3 && calibration && slot > 0 && real.ShotsOnGoal > 100 + shotsDie &&
                   real.GamesPlayed * W().PlayerWeight(slot, side, 1) > 0 && shots > 0 && replayShots > 0;
    if (applies) {
      if ((1 + 0.1 * RandomDraw()) * shots < replayShots) {
        double a = RandomDraw();
        double b = RandomDraw();
        s *= a * b;
      }
      if ((1 - 0.1 * RandomDraw()) * shots > replayShots) s *= 1 + RandomDraw();
    }
  }
  // Named locals fix which draw is added and which subtracted. In a single expression C++ leaves
  // the order of the two calls open.
  auto noise = [&] {
    double plus = RandomDraw();
    double minus = RandomDraw();
    s += plus - minus;
  };
  noise();
  if (RandomInt(10) == 1) noise();
  if (RandomInt(20) == 1) noise();
  {
    // The die is drawn in every zone, the coin only once the last passer is actually cut. The
    // prefix test takes in both OFFENSE-ZONE and OFFENSE-SHOOTER.
    int die = RandomInt(10);
    if (g.IceState.compare(0, 7, "OFFENSE") == 0 && slot == g.Assist1Slot && die <= 8) {
      s *= 0.2;
      int coin = RandomInt(2);
      if (s > 1 && coin == 1) s = 1;
    }
  }
  // Halves round up, so 0.5 gives one star. The result can still be negative here, because the
  // clamp comes only after the two-man bonus.
  int stars = static_cast<int>(std::floor(s + 0.5));
  {
    // A point shooter on 0 can gain twice: first to 1, then to 2 when low is 2 and bonus is 1.
    int die = RandomInt(3);
    if (d == 2 && die == 1) {
      if ((code == 4 || code == 5) && stars == 0) stars = 1;
      int low = RandomInt(2);
      int bonus = RandomInt(5);
      if (stars < low && code == 5 && bonus == 1) ++stars;
    }
  }
  stars = std::clamp(stars, 0, 3);
  // These overrides come after the last draw, so a player forced to 0 stars spends the same dice
  // as any other.
  if (g.PlayerGameFlagB(side, slot) == 1) stars = 0;
  if (code == 1 || code == 2) stars = 0;
  return stars;
}

// An empty text counts as blank too, since all_of holds for an empty range.
bool OracleBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

void OracleSetOffensivePositions() {
  GameState& g = Game();
  g.AttackerSpotText[0].clear();
  int carrier = g.PlayStep;
  for (int k = 1; k <= 6; ++k) {
    int& code = g.AttackerSpot[k];
    // The die gives 1 or 2, so a replaced code is 4 or 5, never 3. A carrier cannot be left
    // screening.
    if (code == 0 || code > 6 || (code == 2 && k == carrier)) code = RandomInt(2) + 3;
    // Set on the first pass, before place 6 is read, so whatever code that place came in with is
    // ignored and never rerolled.
    g.AttackerSpot[6] = 5;
    // After the first check the only case left is a carrier behind the net, which is moved out
    // when he is the shooter.
    if (g.IceState == "OFFENSE-SHOOTER" && (code == 0 || code > 6 || ((code == 1 || code == 2) && k == carrier)))
      code = RandomInt(2) + 3;
    bool left = k == 1 || k == 4;
    bool right = k == 3 || k == 5;
    std::string_view fixed;
    int phrase = -1, variant = 0;
    // Each call spends a variant die, even if the phrase is then replaced by a fixed text or by a
    // second call.
    const auto fromPhrase = [&](int which) {
      phrase = which;
      variant = RandomInt(20);
    };
    switch (code) {
      case 1: fixed = "behind the net"; break;
      case 2: fixed = "screening"; break;
      case 3:
        fromPhrase(10);
        if (RandomInt(2) == 1) {
          fixed = "inside";
          phrase = -1;
        }
        break;
      case 4:
        fromPhrase(17);
        // The side die is spent at every place, but places 2 and 6 have no side and keep their
        // first phrase. On the left the same phrase is drawn again with a new variant.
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
    std::string& text = g.AttackerSpotText[k];
    int die = RandomInt(3);
    bool blank = true;
    // On a 1 the chosen phrase is thrown away without a lookup and the code's own text is used
    // below.
    if (die != 1) {
      if (phrase >= 0) {
        text = Links().Phrases(phrase, variant);
        blank = OracleBlank(text);
      } else {
        text.assign(fixed);
        blank = OracleBlank(fixed);
      }
    }
    if (blank) {
      // Code 6 passes the range check but has no text, so it ends up empty here.
      switch (code) {
        case 1: text = "behind the net"; break;
        case 2: text = "screening"; break;
        case 3: text = "inside"; break;
        case 4: text = "mid range"; break;
        case 5: text = "at the point"; break;
        default: text.clear(); break;
      }
    }
  }
}

// ---- the situations ----

struct RatingCase {
  const char* name;
  const char* iceState;
  int ownSkaters, otherSkaters;
  std::array<int, 7> codes;  // AttackerSpot 1..6
  bool calibration;
  bool noStick;          // the wing at LW plays without a stick
  bool assistByCentre;   // the centre made the last pass
  bool rushingDefence;   // the defencemen are flagged as forwards too
};

const RatingCase kRatingCases[] = {
    {"even strength", "OFFENSE-ZONE", 5, 5, {0, 3, 4, 5, 5, 4, 5}, true, false, false, false},
    {"behind and screening", "OFFENSE-ZONE", 5, 5, {0, 1, 2, 3, 1, 2, 5}, true, false, true, false},
    {"no stick", "OFFENSE-SHOOTER", 5, 5, {0, 5, 3, 4, 5, 5, 5}, false, true, false, false},
    {"power play", "OFFENSE-ZONE", 5, 4, {0, 3, 5, 4, 5, 4, 5}, true, false, true, false},
    {"two men up", "OFFENSE-ZONE", 5, 3, {0, 5, 4, 1, 5, 5, 5}, true, true, false, true},
    {"shorthanded", "NEUTRAL-ZONE", 4, 5, {0, 2, 3, 5, 4, 5, 5}, false, false, true, true},
};

class ShooterRatingTest : public PlayBoxTest, public ::testing::WithParamInterface<RatingCase> {
 protected:
  // Ratings that reach every branch of the rating somewhere among the seeds.
  void Arrange(const RatingCase& c) {
    GameState& g = Game();
    g.PuckSide = 1;
    g.OtherSide = 2;
    g.IceState = c.iceState;
    g.SkatersOnIce[1] = c.ownSkaters;
    g.SkatersOnIce[2] = c.otherSkaters;
    g.PlayStep = 2;
    g.Assist1Slot = c.assistByCentre ? OnIceSlot(2, 1) : 0;
    for (int k = 1; k <= 6; ++k) g.AttackerSpot[k] = c.codes[static_cast<std::size_t>(k)];
    g.PlayerGameFlagB(1, OnIceSlot(1, 1)) = c.noStick ? 1 : 0;
    for (int slot = 1; slot <= 6; ++slot) {
      league::PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
      league::StatLine& real = p.SeasonStats[league::StatSetReal];
      // Only even slots can enter the calibration step, and they cover its three outcomes: slot 2
      // replays above its shot rate (12 to 7), slot 4 level with it, slot 6 below it (2 to 13).
      p.ShotAggressionOffensiveZone = static_cast<league::Byte>(slot % 2 == 0 ? 3 : 1);
      p.SeasonYear = static_cast<league::Integer>(1960 + 5 * slot);
      real.ShotsOnGoal = static_cast<league::Integer>(90 + 15 * slot);
      real.GamesPlayed = 60;
      real.PowerPlayGoals = static_cast<league::Integer>(slot * 2 - 3);
      if (c.rushingDefence && slot >= 5) p.PositionFlags[4] = 0;
      teams::Weights().PlayerWeight(slot, 1, 1) = 18.0;
      teams::Weights().PlayerWeights(slot, 1, 1) = 0.5 * slot;
      teams::Weights().ShotsPer60(slot, 1, 1) = 4.0 + 1.5 * slot;
      // Replay rates above, at and below the shot rate (slot 4: 10 each).
      teams::Weights().ShotsPer60(slot, 1, 2) = slot == 4 ? 10.0 : slot % 3 == 0 ? 2.0 : 12.0;
      // Defenders at both ends of each die's reach and past them.
      static constexpr int kDefence[7] = {0, 15, 21, 50, 51, 100, 66};
      teams::Slots().GamePlayers(2, slot).DefenseRating = static_cast<league::Integer>(kDefence[slot]);
    }
    if (c.ownSkaters == 4) g.OnIce(3, 1) = 0;
    // Against five skaters the loop does not run; against four it empties place 2, against three
    // places 2 and 3.
    for (int m = 2; m <= 6 - c.otherSkaters; ++m) g.OnIce(m, 2) = 0;  // the short side's empty places
  }
};

TEST_P(ShooterRatingTest, StarsAndDiceMatchThePlainRating) {
  const RatingCase& c = GetParam();
  Arrange(c);
  int ppGoalTotal = 0;
  for (int k = 1; k <= 5; ++k)
    ppGoalTotal += playbox::Player(1, OnIceSlot(k, 1)).SeasonStats[league::StatSetReal].PowerPlayGoals;
  std::array<int, 4> seen{};
  for (int total : {ppGoalTotal, 0}) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      for (int k = 1; k <= 6; ++k) {
        // With k from 1 to 6, seed * 7 + k never repeats, so each place and seed gets its own dice
        // sequence.
        league::SeedRandom(seed * 7 + static_cast<std::uint32_t>(k));
        const int expected = OracleStars(k, 1, total, c.calibration);
        // The state is kept before reseeding; comparing it later shows that both versions used the
        // generator equally, which equal stars alone would not.
        const league::UniformBits after = league::Dice().engine;
        league::SeedRandom(seed * 7 + static_cast<std::uint32_t>(k));
        const int stars = RateShooter(k, 1, total, c.calibration);
        ASSERT_EQ(stars, expected) << c.name << " seed " << seed << " k " << k;
        ASSERT_TRUE(league::Dice().engine == after) << c.name << " seed " << seed << " k " << k;
        ++seen[static_cast<std::size_t>(stars)];
      }
    }
  }
  EXPECT_GT(seen[0], 0) << c.name;  // the seeds reach more than one outcome
  EXPECT_GT(seen[1] + seen[2] + seen[3], 0) << c.name;
}

// Blank variants fall back to the code's own text, as a missing phrase does.
std::string_view SometimesBlank(int phrase, int variant) {
  // Static because the returned view points into it. The next call overwrites the text, so a
  // caller has to use it before asking again.
  static std::string text;
  text = variant % 3 == 0 ? std::string("   ") : "phrase " + std::to_string(phrase) + "." + std::to_string(variant);
  return text;
}

TEST_P(ShooterRatingTest, LocationTextsAndDiceMatchThePlainOnes) {
  const RatingCase& c = GetParam();
  Arrange(c);
  for (bool blanks : {false, true}) {
    // The blank phrases come second because the link stays replaced for the remaining seeds.
    if (blanks) Links().Phrases = &SometimesBlank;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      for (int carrier : {1, 2, 4}) {
        GameState& g = Game();
        g.PlayStep = carrier;
        // Place 1 runs through codes 1 to 7, including the textless 6 and the out-of-range 7, and
        // place 5 through 0 to 2, so the seeds reach the rerolls as well as the fixed texts.
        const std::array<int, 7> codes = {0, 1 + static_cast<int>(seed % 7), c.codes[2], c.codes[3],
                                          c.codes[4], static_cast<int>(seed % 3), c.codes[6]};
        // Both runs need identical codes and seed. The old text is there to expose a place that a
        // run fails to write.
        const auto start = [&] {
          for (int k = 1; k <= 6; ++k) {
            g.AttackerSpot[k] = codes[static_cast<std::size_t>(k)];
            g.AttackerSpotText[k] = "left over";
          }
          league::SeedRandom(seed);
        };
        start();
        OracleSetOffensivePositions();
        const auto expectedSpots = g.AttackerSpot;
        const auto expectedTexts = g.AttackerSpotText;
        const league::UniformBits after = league::Dice().engine;
        start();
        SetOffensivePositions();
        for (int k = 1; k <= 6; ++k) {
          ASSERT_EQ(g.AttackerSpot[k], expectedSpots[k]) << c.name << " seed " << seed << " k " << k;
          ASSERT_EQ(g.AttackerSpotText[k], expectedTexts[k]) << c.name << " seed " << seed << " k " << k;
        }
        ASSERT_TRUE(league::Dice().engine == after) << c.name << " seed " << seed;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShooterRatingTest, ::testing::ValuesIn(kRatingCases),
                         [](const ::testing::TestParamInfo<RatingCase>& info) {
                           std::string name = info.param.name;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "two men up" becomes "two_men_up". They must also stay
                           // unique within the suite.
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace engine::testing
