// The clock after every play: shifts and energy, the period clock, the
// simulate-ahead targets, overtime goals and the period end with its
// decision on the next period, the shootout or the end of the game.
#include <charconv>
#include <cmath>

#include "engine/flow/flow.h"
#include "engine/flow/flow_internal.h"
#include "engine/flow/flow_util.h"
#include "engine/engine.h"
#include "engine/internet_calls.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/internet_game.h"
#include "league/program_state.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace flow {

bool ShootoutFollows(bool overtimePeriodJustEnded) {
  int s = GameShootout();
  if (s < 1 || s > 4) return false;
  if (GameOvertimeLength() == 0) return true;
  int t = GameOvertimeType();
  return (t == 0 || t == 2) && overtimePeriodJustEnded;
}

bool OvertimeFollows(bool overtimePeriodJustEnded) {
  const int type = GameOvertimeType();
  const bool suddenOrFull = type == 0 || type == 2;
  return IsPlayoff() || (GameOvertimeLength() > 0 && (!suddenOrFull || !overtimePeriodJustEnded));
}

int OvertimeClockSeconds() {
  int l = GameOvertimeLength();
  // No overtime length and no shootout (playoffs): full periods of the
  // regulation length, never a period a play.
  return l > 0 ? l * 300 : PeriodMinutes() * 60;
}

int PeriodIndex(int period) { return std::clamp(period, 0, 20); }

// The visitors' goals padded to three places as printf's "%3d" pads them.
void WriteScoreText(std::string& text) {
  char buf[48];
  char* const home = buf + 8;
  char* end = std::to_chars(home, buf + 24, Game().Goals[1]).ptr;
  char* begin = home;
  while (end - begin < 3) *--begin = ' ';
  *end++ = '-';
  end = std::to_chars(end, buf + sizeof buf, Game().Goals[2]).ptr;
  text.assign(begin, end);
}

void RestEveryone() {
  GameState& g = Game();
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) {
      g.Energy(side, slot) = FreshEnergy(side, slot);
      g.ShiftSeconds(side, slot) = 0;
    }
}

}  // namespace flow

namespace {

struct Target {
  const char* text;
  int period;
  int below;  // cleared when ClockSeconds < below (0: when <= 0)
};

constexpr Target kTargets[] = {
    {"1st Period - 10 Minutes", 1, 600}, {"1st Period - 5 Minutes", 1, 300}, {"1st Period - 2 Minutes", 1, 120},
    {"End 1st Period", 1, 0},            {"2nd Period - 10 Minutes", 2, 600}, {"2nd Period - 5 Minutes", 2, 300},
    {"2nd Period - 2 Minutes", 2, 120},  {"End 2nd Period", 2, 0},            {"3rd Period - 10 Minutes", 3, 600},
    {"3rd Period - 5 Minutes", 3, 300},  {"3rd Period - 2 Minutes", 3, 120},  {"3rd Period - 1 Minute", 3, 60},
    {"End 3rd Period", 3, 0},
};

void CheckSimulateAheadTarget() {
  GameState& g = Game();
  // No target under way: nothing to reach (most plays).
  if (g.PendingAction == "NONE"sv) return;
  const std::string kept = g.PendingAction;
  for (const Target& t : kTargets) {
    if (g.PendingAction != t.text || g.Period != t.period) continue;
    bool reached = t.below == 0 ? g.ClockSeconds <= 0 : g.ClockSeconds < t.below;
    if (reached) g.PendingAction = "NONE";
  }
  if (kept != "NONE"sv && g.PendingAction == "NONE"sv) {
    g.StopRequest = 1;
    // The screen stood still through the run: it shows the game again before
    // the play that reached the target (and a game's end) is shown.
    if (g.NoDisplay == 0) {
      ShownGame().NoRinkPictures = 0;
      Screen().Refresh();
      Screen().Refresh();
    }
  }
}

void FaceoffAtCentre() {
  GameState& g = Game();
  g.IceState = "FACEOFF-CENTER-1";
  g.TurnSide = 1;
  g.PuckSide = 1;
  g.OtherSide = 2;
}

void EaseBalanceBy(double step) {
  GameState& g = Game();
  if (g.PlayBalance < 0)
    g.PlayBalance = std::min(0.0, g.PlayBalance + step);
  else if (g.PlayBalance > 0)
    g.PlayBalance = std::max(0.0, g.PlayBalance - step);
}

// Returns false when the game went to the shootout (nothing more this play).
bool EndOfPeriod() {
  GameState& g = Game();
  g.PeriodEndedFlag = 1;
  // A line change still pending on the screen does not outlast the period.
  if (Screen().Visible()) {
    g.PlayFlagB = 0;
    g.PendingChangeSide = 0;
    g.LineChangePendingCaption.clear();
    g.LineChangePendingVisible = 0;
    Screen().ShowPendingLineChange();
  }
  if (g.PeriodEndingFlag == 0) {
    DescribeEndOfPeriod();
    g.PeriodEndDescribed = 1;
    g.PeriodEndingFlag = 1;
  }
  g.ClockWordA = 10;
  {
    int r2 = league::RandomInt(2);
    int r5 = league::RandomInt(5);
    if (g.Period >= r2 + 1 && r5 == 1) g.ClockWordA = 9;
    int r50 = league::RandomInt(50);
    if (g.Period >= 2 && r50 == 1) g.ClockWordA = 8;
  }
  for (int side = 1; side <= 2; ++side)
    for (int slot = 0; slot <= 51; ++slot) {
      int& injury = g.InjuryState(side, slot);
      if (injury >= 1 && injury <= 3) injury = 0;
    }
  for (int side = 1; side <= 2; ++side) {
    g.PlaySideTable[side] = 0;
    g.FaceoffTable[side] = 0;
    if (g.OnIce(6, side) == 0) g.OnIce(6, side) = g.GoalieSlot[side];
  }
  if (g.Period <= RegulationPeriods()) {
    g.ClockWordA = std::min(10, g.ClockWordA + 1);
    int r3 = league::RandomInt(3);
    int r2 = league::RandomInt(2);
    if (r3 == 1 && g.Period >= r2 + 1) g.ClockWordA = 9;
    int r10 = league::RandomInt(10);
    if (r10 == 1 && g.ClockWordA == 9 && g.Period >= 3) g.ClockWordA = 8;
  }
  EaseBalanceBy(0.2);
  if (g.Period >= 1 && g.Period <= 9) RestEveryone();

  if (g.Period < RegulationPeriods()) {
    g.ClockSeconds = PeriodMinutes() * 60;
    FaceoffAtCentre();
    g.Manpower = "5-5";
    UpdateEnergy();
    g.PlayCall = "";
    g.PlayResult = "";
    ++g.Period;
    g.PeriodRecapPending = 1;
    return true;
  }

  // End of the last regulation period or of an overtime period.
  if (g.Goals[1] != g.Goals[2]) {
    g.GameOver = "Y";
    return true;
  }
  const bool overtimeJustEnded = g.Period >= RegulationPeriods() + 1;
  ++g.Period;
  if (ShootoutFollows(overtimeJustEnded)) {
    g.IceState = "SHOOTOUT";
    g.PuckSide = 1;
    --g.Period;
    g.PeriodRecapPending = 1;
    return false;
  }
  const bool overtimeContinues = OvertimeFollows(overtimeJustEnded);
  if (GameOvertimeLength() > 0 || IsPlayoff()) {
    g.ClockSeconds = OvertimeClockSeconds();
    FaceoffAtCentre();
  }
  if (!overtimeContinues) {
    g.GameOver = "Y";
    --g.Period;
  }
  if (g.GameOver != "Y"sv) g.PeriodRecapPending = 1;
  return true;
}

}  // namespace

bool TiedGameGoesOn() {
  const bool overtimeJustEnded = Game().Period >= RegulationPeriods() + 1;
  return ShootoutFollows(overtimeJustEnded) || OvertimeFollows(overtimeJustEnded);
}

void AdvanceClock() {
  GameState& g = Game();
  if (g.IceState == "SHOOTOUT"sv) return;
  {
    int n = g.Period == 1 ? 100 : g.Period == 2 ? 70 : 40;
    if (league::RandomInt(n) == 1) --g.ClockWordA;
    if (g.ClockWordA < 1) g.ClockWordA = 1;
  }
  g.PlayBalanceSeconds = static_cast<int>(Whole(g.PlayBalanceSeconds + g.PlaySeconds));
  const SideTeamSlots teamSlots = AccountShifts();
  if (!g.ScoringPlayText.empty()) WriteScoreText(g.ScoringPlayText.back().Score);
  // A play never puts time back on the clock.
  g.ClockSeconds = static_cast<int>(Whole(g.ClockSeconds - std::max(0.0, g.PlaySeconds)));
  CheckSimulateAheadTarget();
  const bool running = g.PendingAction != "NONE"sv;
  if (Screen().Visible()) Screen().SetGameScreenPointer(running ? 11 : 0);
  const bool host = league::HostsInternetGame();
  if (host) SendUpdate();
  if (running && g.NoDisplay == 0) Screen().SetGameOptionsPointer(11);
  // Nothing since the shifts changes a slot's player or a side's team.
  UpdateEnergy(teamSlots);

  if (g.Period > RegulationPeriods()) {
    g.GoalieOtLoss = 1;
    int type = GameOvertimeType();
    if ((type == 0 || type == 1) && g.Goals[1] != g.Goals[2]) {
      g.GameOver = "Y";
      EndGame();
      return;
    }
  }
  if (g.ClockSeconds <= 0) {
    if (!EndOfPeriod()) return;
    if (host && g.GameOver != "Y"sv) SendUpdate();
  }
  EndGame();
}

}  // namespace engine
