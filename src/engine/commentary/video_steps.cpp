#include "engine/commentary/video_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "engine/resolution/resolution.h"
#include "league/dice.h"
#include "league/rules_file.h"
#include "league/setup_file.h"

using namespace std::string_view_literals;

namespace engine {

namespace {

// On: every erase checks that no step past its reach holds anything (a
// debugging aid, slow).
constexpr bool kCheckErasedSteps = false;

bool OneOf(const std::string& word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (word == w) return true;
  return false;
}

double Uniform() { return league::RandomDraw(); }

}  // namespace

void RecordVideoStep() {
  GameState& g = Game();
  const int k = g.PlayTextCount + 1;
  if (k < 1 || k > MaxVideoStep) {
    // No room in the table: the line is shown without a replay, and the
    // commentary's step writes land on entry 0, which is never shown.
    g.VideoStep = 0;
    return;
  }
  g.VideoStep = k;
  g.VideoStepCount = k;
  g.VideoStepHigh = std::max(g.VideoStepHigh, k);
  g.StepRecorded(k) = 1;
  g.StepShooter(k) = g.ShooterSlot;
  g.StepShotRange(k) = g.ShotLocation;
  g.StepSide(k) = g.PuckSide;
  g.StepRebound(k) = g.ReboundPass;

  const int spot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
  g.StepPlayCall(k) = spot == 1 && g.ShotLocation == 1 ? "PENETRATE" : g.PlayCall;
  g.StepResult(k) = g.PlayResult;
  g.StepShooterSpot(k) = spot;
  g.VideoStepText(k) = "";
  g.StepIceState(k) = g.IceState;

  const int other = g.SkatersOnIce.InRange(g.OtherSide) ? g.OtherSide : 0;
  const int roll = league::RandomInt(3);  // drawn on every recorded step
  if (roll == 1 && g.PlayResult != "BLOCK"sv && g.PlayCall != "PENETRATE"sv && g.ShotKind != "REBOUND-SHOT"sv && other != 0 &&
      g.SkatersOnIce[other] == 5 &&
      OneOf(g.IceState, {"OFFENSE-ZONE", "OFFENSE-SHOOTER", "DEFENSE-ZONE", "NEUTRAL-ZONE"}) && spot != 1)
    PickPlayerByStatRate();
  // The position picked last in this play (by the recorder or the resolver).
  if (g.BlockerPosition > 0) g.StepDefender(k) = g.BlockerPosition;

  g.StepPlaySideValue(k) = g.PlaySideTable[other];
  g.StepFaceoffValue(k) = g.FaceoffTable[other];
  g.StepScreen(k) = g.ScreenerPosition;
  if (OneOf(g.ShotKind, {"REBOUND-SHOT", "DEFLECTION"}) || OneOf(g.IceState, {"PENALTY-SHOT", "SHOOTOUT"})) {
    g.StepScreen(k) = 0;
    g.StepDefender(k) = 0;
  }
  if (g.ShotKind == "EMPTY-NET"sv || g.PlayFlagD == 1) {
    g.StepShotRange(k) = 99;
    g.StepScreen(k) = 0;
  }
}

void EraseVideoSteps() {
  GameState& g = Game();
  // Steps are only written at the step recorded (or entry 0), so the erase
  // stops at the highest one since the last erase. Cleared in place
  // (StepIceState is kept): the texts keep their buffers, so a play start
  // allocates nothing.
  const int last = std::clamp(std::max({g.VideoStepHigh, g.VideoStep, g.VideoStepCount}), 0, MaxVideoStep);
  const auto clearInts = [last](Arr<int, 0, 50>& ints) {
    for (int k = 0; k <= last; ++k) ints[k] = 0;
    if constexpr (kCheckErasedSteps)
      for (int k = last + 1; k <= MaxVideoStep; ++k)
        if (ints[k] != 0) throw std::logic_error("a video step was written past the highest step recorded");
  };
  const auto clearTexts = [last](Arr<std::string, 0, 50>& texts) {
    for (int k = 0; k <= last; ++k) texts[k].clear();
    if constexpr (kCheckErasedSteps)
      for (int k = last + 1; k <= MaxVideoStep; ++k)
        if (!texts[k].empty()) throw std::logic_error("a video step was written past the highest step recorded");
  };
  for (auto* ints : {&g.StepRecorded, &g.StepShooter, &g.StepSide, &g.StepDefender, &g.StepShooterSpot,
                     &g.StepPlaySideValue, &g.StepFaceoffValue, &g.StepScreen, &g.StepRebound, &g.StepShotRange,
                     &g.StepBadAngle, &g.StepDeflected, &g.StepDeflectorSpot, &g.VideoStepClock})
    clearInts(*ints);
  clearTexts(g.StepPlayCall);
  clearTexts(g.StepDeflectResult);
  clearTexts(g.StepResult);
  clearTexts(g.VideoStepText);
  g.VideoStep = 0;
  g.VideoStepCount = 0;
  g.VideoStepHigh = 0;
}

bool StepRecordedAt(int line) {
  const GameState& g = Game();
  return g.StepRecorded.InRange(line) && g.StepRecorded[line] == 1;
}

void MarkShootoutStep(bool penaltyShot) {
  GameState& g = Game();
  const int k = g.VideoStep;
  if (k < 1 || k > MaxVideoStep) return;
  g.StepScreen(k) = 0;
  g.StepDefender(k) = 0;
  g.StepPlayCall(k) = g.StepIceState(k) = penaltyShot ? "PENALTY-SHOT" : "SHOOTOUT";
  g.StepPlaySideValue(k) = 0;
  g.StepFaceoffValue(k) = 0;
}

void SetCrowdReaction() {
  GameState& g = Game();
  if (g.NoDisplay == 1) return;  // no one hears the crowd of an unshown game
  const int i = g.PlayTextCount;
  if (!g.CrowdCode.InRange(i)) return;
  const std::string& result = g.PlayResult;
  const bool missed = OneOf(result, {"MISS", "SAVE", "BLOCK", "SHOOTOUT-MISS"});
  const bool goal = OneOf(result, {"GOAL", "SHOOTOUT-GOAL"});
  double level = 1;
  if (g.PuckSide == 1) {
    if (missed) {
      g.CrowdCode(i) = 60;
      level = 0.45 + 0.3 * Uniform();
      if (result == "SAVE"sv) level = 0.8 + 0.2 * Uniform();
    } else if (goal) {
      g.CrowdCode(i) = 90;
      level = 0.45 + 0.45 * Uniform();
    }
  } else if (g.PuckSide == 2) {
    if (missed) {
      g.CrowdCode(i) = 70;
      level = 0.15 + 0.15 * Uniform();
    } else if (goal) {
      g.CrowdCode(i) = 61;
      level = 0.6 + 0.3 * Uniform();
      if (g.Period == league::Rules().RegulationPeriods && g.ClockSeconds < 360) level = 1;
    }
  }
  if (result == "MISS"sv || result == "BLOCK"sv) level *= 0.7;
  const int margin = std::abs(g.Goals[1] - g.Goals[2]);
  if (margin > 15) level *= 0.5;
  if (margin > 25) level *= 0.5;
  if (result == "SHOOTOUT-MISS"sv || result == "SHOOTOUT-GOAL"sv) level = 1;
  g.CrowdLevel(i) = static_cast<float>(level);
}

}  // namespace engine
