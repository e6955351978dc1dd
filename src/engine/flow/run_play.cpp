// One play: the play start and live settings, the chart, the roll, then the
// play resolution and everything after it up to the next decision.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/flow/flow.h"
#include "engine/flow/flow_chart.h"
#include "engine/flow/flow_internal.h"
#include "engine/flow/flow_util.h"
#include "engine/flow/play_trace.h"
#include "engine/engine.h"
#include "engine/game_copy.h"
#include "engine/internet_calls.h"
#include "engine/lineups/lineup_support.h"
#include "engine/play_observer.h"
#include "engine/playbox/play_box_links.h"
#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/internet_game.h"
#include "league/program_state.h"
#include "league/ticker_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

// On: the clear after a play checks that no line past its reach holds text
// (a debugging aid, slow).
constexpr bool kCheckPlayTextClear = false;

bool Shown() { return WordIs(Game().PendingAction, "NONE") && Game().NoDisplay == 0; }

// The commentary's silencing flags: each keeps a line from being told twice
// in one play, never longer. PlayFlagD stays: the faceoff just before the
// play sets it.
void ClearCommentaryMarks() {
  GameState& g = Game();
  g.PrevLastNamedPlayer = g.LastNamedPlayer;
  g.LastNamedPlayer.clear();
  g.GoalReviewed = g.FreezeDescribed = g.MissOutOfPlay = 0;
  g.DelayedPenaltyAnnounced = g.DumpRecovered = g.ScrambleSide = 0;
  g.LastSecondsShot = 0;
  g.ZoneEntryDone = g.AcrobaticSave = 0;
  g.BreakoutCallDone = g.CarryNeutralDone = g.CarryUpIceDone = g.DumpAndChaseDone = 0;
  g.ZoneEntryForced = g.PressureDescribed = g.PlayWordC = 0;
  // Tempers raised in an earlier play have had their stoppage: only this
  // play's rough stuff, or the faceoff just before it, can start an incident
  // at its whistle.
  if (!WordStarts(g.PrevIceState, "FACEOFF")) g.TensionFlag = 0;
}

void ClearPerPlayMarks() {
  GameState& g = Game();
  ClearPlayMarks();
  ClearCommentaryMarks();
  // Nearly every line is empty already: one pass over the lengths settles
  // that, and only a play that spoke clears them.
  std::size_t spoken = 0;
#pragma GCC unroll 8
  for (const auto& line : g.AnnouncerLines) spoken |= line.size();
  if (spoken != 0)
    for (auto& line : g.AnnouncerLines) line.clear();
  g.StoppageKindFlags.Fill(0);
  g.LineBrawlFlag = g.GoalieFightFlag = 0;
  // A brawl's joiners belong to the play that had it: a later fight call
  // without a brawl must find none to penalise again.
  g.BrawlJoinerCount.Fill(0);
  g.BrawlJoiner.Fill(0);
  g.BadAngleShot = 0;
  EraseVideoSteps();
  g.BlockerPosition = 0;  // the defender a step shows is picked anew each play
  g.GoalieUsageLevel = g.DefenderUsageLevel = g.ShooterUsageLevel = 0;
  g.PlayerTableB.Fill(0);
}

void ThreeOnThree() {
  GameState& g = Game();
  if (!(g.SkatersOnIce[1] == 3 && g.SkatersOnIce[2] == 3)) return;
  for (int side = 1; side <= 2; ++side) {
    g.OnIce(2, side) = 0;
    const int unit = GameTeamOf(side) ? league::GamePlans(GameTeamOf(side)).ThreeOnThreeUnit : 0;
    if (unit == 1) g.OnIce(5, side) = 0;
    if (unit == 2) g.OnIce(3, side) = 0;
  }
}

void NextPenaltyExpiry() {
  GameState& g = Game();
  g.ShortestPenaltyLeft = 999;
  if (g.PenalisedSkaters[1] == 0 && g.PenalisedSkaters[2] == 0) return;
  // Unrolled: the loop's own counting cost as much as its tests.
  for (int side = 1; side <= 2; ++side)
#pragma GCC unroll 10
    for (int slot = 1; slot <= 50; ++slot) {
      // The clock first: it rules out nearly every slot before the roster check.
      const int left = g.PenaltySeconds(side, slot);
      if (left > 0 && left < g.ShortestPenaltyLeft && OnSideTeam(side, slot)) g.ShortestPenaltyLeft = left;
    }
}


void RestoreEnergyAtPeriodStart() {
  GameState& g = Game();
  const bool periodStart = g.ClockSeconds == PeriodMinutes() * 60 ||
                           (g.GoalieOtLoss == 1 && OvertimePeriodSeconds() > 0 && g.ClockSeconds == OvertimePeriodSeconds());
  if (periodStart) RestEveryone();
}

void ForecheckDrift(bool estimate) {
  GameState& g = Game();
  const int p = g.PuckSide, o = g.OtherSide;
  int& f = g.SideWordsA[o];
  if (!estimate) {
    int roll = league::RandomInt(100);
    if (roll <= 20) {
      int a = league::RandomInt(2);
      int b = league::RandomInt(2);
      f += a - b;
    }
  }
  f = std::min(f, Strength(o) < Strength(p) ? 2 : 3);
  f = std::max(f, 0);
  if (g.Goals[o] > g.Goals[p]) f = std::min(f, 2);
  if (g.PuckSide != g.PlayAttackSide) {
    if (WordIs(g.LastPlayCall, "AGGRESSIVE") && f < 2) f = 2;
    if (WordIs(g.LastPlayCall, "BALANCED") && f < 1) f = 1;
  }
}

void ChooseShooter(bool estimate) {
  GameState& g = Game();
  const std::string& call = g.PlayCall;
  const std::string& ice = g.IceState;
  int rebuild = 0;
  if (!WordIs(call, "PASS")) g.PasserSlot = 0;
  if (WordIs(call, "PASS") || WordIs(call, "PASS-SAFE")) {
    g.PasserSlot = g.ShooterSlot;
    rebuild = 1;
  } else if ((WordIs(call, "BALANCED") || WordIs(call, "SAFE") || WordIs(call, "AGGRESSIVE")) &&
             g.AttackerSpot[4] == 0) {
    rebuild = 1;
  }
  if (WordIs(ice, "DEFENSE-ZONE") || WordIs(ice, "NEUTRAL-ZONE")) rebuild = 1;
  if (WordIs(call, "PLAY-SHOOT") || WordIs(call, "PLAY-TO")) rebuild = 0;
  if (WordIs(ice, "RUSH")) rebuild = 0;
  if (WordIs(ice, "DEFENSE-ZONE") && WordIs(call, "SHOOT")) rebuild = 0;
  if (WordIs(ice, "DEFENSE-ZONE") && WordIs(g.PlayResultB, "SAVE") && WordIs(g.PrevSaveFollowUp, "GOALIE-PASS"))
    rebuild = 1;
  if (WordIs(ice, "OFFENSE-ZONE") && WordIs(g.PlayResultB, "SAVE") &&
      WordIs(g.PrevSaveFollowUp, "REBOUND-OFFENSE-ZONE"))
    rebuild = 0;
  if (WordIs(ice, "OFFENSE-ZONE") && (WordIs(g.PlayResultB, "MISS") || WordIs(g.PlayResultB, "BLOCK"))) rebuild = 0;
  if (WordStarts(ice, "OFFENSE") && g.ChaseRecovered == 1) rebuild = 0;
  if (estimate) rebuild = 0;
  g.ShooterListRebuild = rebuild;
  if (g.ShooterListRebuild == 1) {
    if (Shown()) BuildShooterCallList();
    g.PasserSlot = 0;
    PickShooter();
    PickAssistingPlayers();
    SetOffensivePositions();
  }
}

void SetPlayStepFromShooter() {
  GameState& g = Game();
  if (g.ShooterSlot == 0) return;
  for (int k = 1; k <= 6; ++k)
    if (g.OnIce(k, g.PuckSide) == g.ShooterSlot) g.PlayStep = k;
}

// Returns false when the play is not run at all.
bool PlayStart() {
  GameState& g = Game();
  league::ProgramState& program = league::Program();
  const league::RulesRecord& rules = league::Rules();
  const bool estimate = g.SkipShooterList == 1;
  g.ClearDestination = "DEFENSE-ZONE";
  g.GoalieUsageLevel = g.DefenderUsageLevel = g.ShooterUsageLevel = 0;
  if (g.StopRequest == 1) {
    // The play waits for the user's Continue.
    g.PauseCaption = "Continue";
    g.PauseVisible = 1;
    return false;
  }
  // The rule makes every game neutral; it never takes neutral ice from a
  // game that was set on it (the schedule or the game options).
  if (rules.AllGamesNeutralIce) g.NeutralIce = "Y";
  {
    int roll = league::RandomInt(4);
    if (rules.GameScoreTicker == 1 && !estimate && !WordIs(program.GameType, "E") && roll == 1) {
      league::TickerGame ticker;
      ticker.Period = static_cast<league::Integer>(g.Period);
      ticker.ClockSeconds = g.ClockSeconds;
      ticker.Goals = {0, static_cast<league::Integer>(g.Goals[1]), static_cast<league::Integer>(g.Goals[2])};
      ticker.GameOver = g.GameOver;
      for (int side = 1; side <= 2; ++side)
        if (g.OnIce(6, side) > 0) ticker.Goalie[static_cast<std::size_t>(side)] = &Player(side, g.OnIce(6, side));
      league::WriteTicker(ticker);
    }
  }
  {
    const int side = g.PuckSide;
    const int team = GameTeamOf(side);
    int total = 0;
    if (team != 0) {
      // The side's column, read without index checks: every play, every slot.
      const auto players = lineup::Players(side);
      // Unrolled: nearly every slot ends at its first test.
#pragma GCC unroll 10
      for (int slot = 1; slot <= 50; ++slot) {
        // A slot without a short-handed goal adds nothing: no roster check for it.
        const league::PlayerRecord& p = players[slot];
        const int goals = p.SeasonStats[1].ShortHandedGoals;
        if (goals != 0 && p.PlayerNumber != 0 && p.TeamCode == team) total += goals;
      }
    }
    g.ShortHandedGoalsTotal = total;
  }
  // A run ahead plays nothing while the starting line-ups cover the rink.
  if (!WordIs(g.PendingAction, "NONE") && g.NoDisplay == 0 && Screen().StartingLineupsShown()) return false;
  if (Shown()) Screen().SetGameScreenPointer(0);
  for (int side = 1; side <= 2; ++side)
    if (g.PlaySideTable[side] == 1 && IsGoalie(Player(side, g.OnIce(6, side)))) g.PlaySideTable[side] = 0;
  if (g.PlayTextCount > 1 && g.PlayTextCount < 50 && g.NoDisplay == 0)
    for (int k = g.PlayTextCount + 1; k <= 50; ++k) g.PlayTextSide[k] = g.PuckSide;
  ThreeOnThree();
  ClearPerPlayMarks();
  if (WordIs(program.InternetClient, "Y")) return false;
  if (!estimate) {
    int roll = league::RandomInt(10);
    // The roll of 1 would give a tenths digit of -1: it shows as 0.
    g.ClockTenths = g.ClockAtLastPlay == g.ClockSeconds ? 0 : std::max(roll - 2, 0);
    g.ClockAtLastPlay = g.ClockSeconds;
  }
  // The box's own shot estimate leaves its pictures up.
  if (WordIs(g.PendingAction, "NONE") && g.NoDisplay == 0 && ShownGame().PlayFlagC != 1 && g.EstimateRun != 1)
    playbox::HidePlayCallPictures();
  for (int side = 1; side <= 2; ++side) {
    const int slot = g.OnIce(6, side);
    if (slot > 0 && IsGoalie(Player(side, slot))) g.GoalieSlot[side] = slot;
  }
  NextPenaltyExpiry();
  const bool faceoff = WordStarts(g.IceState, "FACEOFF");
  // A broken stick is rare: with no mark anywhere there is nothing to lift.
  static constexpr decltype(g.PlayerGameFlagB.items) kNoMarks{};
  const bool anyMark = g.PlayerGameFlagB.items != kNoMarks;
  for (int side = 1; side <= 2 && anyMark; ++side) {
    std::array<bool, 52> onIce{};
    for (int k = 1; k <= 6 && !faceoff; ++k) {
      const int slot = g.OnIce(k, side);
      if (slot >= 0 && slot <= 51) onIce[static_cast<std::size_t>(slot)] = true;
    }
    for (int slot = 0; slot <= 51; ++slot)
      if (!onIce[static_cast<std::size_t>(slot)]) g.PlayerGameFlagB(side, slot) = 0;
  }
  RestoreEnergyAtPeriodStart();
  g.PlayStartSide = g.PuckSide;
  g.PlayFlagE = g.PuckSide == 1 ? 2 : 1;
  if (!WordStarts(g.PrevIceState, "FACEOFF")) {
    g.PrevIceState = g.IceState;
    g.PlayStartIceState = g.IceState;
  }
  g.PlayStartPotential = g.PlayCallValue;
  g.PlayWordsD = 0;
  for (int side = 1; side <= 2; ++side) {
    if (g.PlaySideTable[side] == 0)
      g.ExtraAttackerState[side] = 0;
    else if (faceoff)
      g.ExtraAttackerState[side] = 2;
    else if (g.ExtraAttackerState[side] != 2)
      g.ExtraAttackerState[side] = 1;
  }
  program.GameScreenShown = "Y";
  g.PotentialPlay = 1;
  if (WordIs(g.IceState, "OFFENSE-ZONE") || WordIs(g.IceState, "OFFENSE-SHOOTER") || WordIs(g.IceState, "RUSH"))
    g.PotentialPlay = 0;
  else if (g.PlayCallValue == 0)
    AdjustPlayPotential();
  ComputeEraRates();
  ForecheckDrift(estimate);
  // The box file keeps the mark; the posting counts the goalie's games in a row by it.
  // The player records lie outside the game state an estimate restores.
  for (int side = 1; side <= 2 && !estimate; ++side)
    if (g.PlaySideTable[side] == 0 && g.OnIce(6, side) > 0) Player(side, g.OnIce(6, side)).ConsecutiveGoalieGames[3] = 1;
  g.NoDisplay = 0;
  g.ScrumKind = 0;
  if (!estimate) g.LastPlayCall = g.PlayCall;
  // A delayed penalty keeps its offender marked until the whistle calls it.
  if (g.DelayedPenalty == 0) {
    g.SidePenaltyCount.Fill(0);
    g.PenaltyOffender = IceInts{};
  }
  g.OtherSide = g.PuckSide == 1 ? 2 : 1;
  CountAvailableSkaters();
  ComputeEffectiveRatings();
  g.StepSound.Fill(0);
  g.CrowdCode.Fill(0);
  g.CrowdLevel.Fill(0);
  if (WordIs(g.LineChangeState, "LINE-CHANGE-MADE")) g.LineChangeState = "";
  ChooseShooter(estimate);
  SetPlayStepFromShooter();
  return true;
}

void AfterPlay() {
  GameState& g = Game();
  g.SkaterCountBefore[1] = g.SkatersOnIce[1];
  g.SkaterCountBefore[2] = g.SkatersOnIce[2];
  ApplyPlayResult();
  g.PassTargetChosen = 0;  // the pass list's target was this play's only
  g.ShootingLevelDraw = 1;
  if (league::RandomInt(35) == 1) g.OpenShotFlag = 1;
  CountAvailableSkaters();
  AdjustPlayPotential();
  // The coming play's potential before any line change: a change is costed
  // from it however often the box is built again before the play.
  g.PlayCallValueBeforeChanges = g.PlayCallValue;
  g.PlayFromFaceoff = 1;
  g.PlayResultB = g.PlayResult;
  // The count above stands: the play's potential changes nothing it reads.
  CountPowerPlayOpportunity();
  DatePenaltySummaryLines();
  ChangeGoalieAfterGoal();
  if (g.ClockSeconds - g.PlaySeconds <= 0) g.PeriodEndingFlag = 1;
  AnnounceOvertimeOrShootout();
  CheckTvTimeout();
  if (g.NoDisplay == 0) ShiftPlayBalanceAfterGoal();
  for (int side = 1; side <= 2; ++side) {
    bool changed = false;
    for (int k = 1; k <= 5; ++k)
      if (g.OnIce(k, side) != g.PrevOnIce(k, side)) changed = true;
    if ((changed && g.SideFlagA[side] == 1) || g.SkatersAtPlayStart[1] != g.SkatersAtPlayStart[2]) {
      league::Program().SideSlot = side;
      ApplyGamePlanAdjustments();
    }
  }
  g.OffensiveZoneDraw = 0;
  ClearBalanceAgainstAdvantage();
  CheckCoachTimeout();
  const bool closedBefore = WordIs(g.GameStopFlag, "Y");
  AdvanceClock();
  // A play that ends the game was shown by EndGame, with its final line,
  // before the game was posted: shown again it would be filmed twice.
  const bool shownAtEnd = !closedBefore && WordIs(g.GameStopFlag, "Y");
  FillInCommentary();
  TracePlay();
  if (!shownAtEnd) ShowPlayResult();
  g.SideFlagE[1] = 1;
  g.PlayTextSide.Fill(0);
  for (int k = 1; k <= 30; ++k) g.PlayTextSide[k] = g.PuckSide;
  // Lines are written at most one past the highest line count noted, so the
  // clear stops there (the shown clear above may already have reset both).
  const int reach = std::min(std::max(g.PlayTextHigh, g.PlayTextCount) + 1, decltype(g.PlayText)::High);
  g.PlayTextCount = 0;
  for (int n = decltype(g.PlayText)::Low; n <= reach; ++n) g.PlayText[n].clear();
  if constexpr (kCheckPlayTextClear)
    for (int n = reach + 1; n <= decltype(g.PlayText)::High; ++n)
      if (!g.PlayText[n].empty()) throw std::logic_error("a play-text line was written past the noted line count");
  g.PbpLineCount = 0;
  g.PbpLines.clear();
  // A shown play's zone codes too: the next play's formation lines must not
  // find this play's zones.
  for (int n = decltype(g.PbpSideCodes)::Low; n <= std::min(reach, decltype(g.PbpSideCodes)::High); ++n)
    g.PbpSideCodes[n].clear();
  g.SideValueB.Fill(0);
  g.SlotFlagC.Fill(0);
  g.PlayTextClockOut.Fill(0);
  g.OneMinuteLine.Fill(0);
  const bool buildNextBox = Shown() && g.WatchedComputerGame != 1 && !WordIs(g.GameOver, "Y");
  if (WordIs(g.IceState, "OFFENSE")) SetPlayStepFromShooter();
  if (g.StopRequest == 1) {
    EndSimulateAhead();
  } else {
    if (!g.ScoringPlayText.empty()) WriteScoreText(g.ScoringPlayText.back().Score);
    // The game's end sent the final state before GAMEDONE; a state sent
    // after it reaches a client that has left the game and would land in
    // the records it has taken back or loaded since.
    if (league::HostsInternetGame() && !WordIs(g.GameOver, "Y")) SendUpdate();
  }
  if (buildNextBox) g.PlayBoxDue = 1;
}

// Counts the plays under way, also when one ends by an exception.
class PlayDepth {
 public:
  PlayDepth() { ++Game().RunPlayDepth; }
  ~PlayDepth() { --Game().RunPlayDepth; }
  PlayDepth(const PlayDepth&) = delete;
  PlayDepth& operator=(const PlayDepth&) = delete;
};

}  // namespace

void RunPlay() {
  GameState& g = Game();
  // A game stopped before its end (its window closed mid-play) plays no
  // more, also when a command's step goes on to a next play. An estimate
  // changes nothing and still runs.
  if (WordIs(g.GameStopFlag, "Y") && !WordIs(g.GameOver, "Y") && g.SkipShooterList != 1) return;
  PlayDepth depth;
  if (!PlayStart()) return;
  ResetOutcomeChart();
  ComputeShotChance();
  ComputeClearAndPenaltyWeights();
  ChartBySituation();
  CompleteChart();
  if (g.SkipShooterList == 1) return;
  if (PlayObserver* observer = ActivePlayObserver()) observer->PlayStarting();
  RollOutcomeChart();
  // The play's shot counts by where it is taken from (close-in, mid-range,
  // the point, a rush); a deflection or a rebound changes that on the way.
  g.ShotKindCode = g.ShotLocation;
  PickScreener();
  if (WordIs(g.PlayResult, "DELAY")) NarrateRandomStoppage();
  AfterPlay();
  if (PlayObserver* observer = ActivePlayObserver()) observer->PlayEnded();
  // A play started from a play box that the outermost play built returns
  // here at once; the outermost play builds each next box in turn, so plays
  // never nest deeper than one.
  if (g.RunPlayDepth > 1) return;
  while (g.PlayBoxDue == 1) {
    g.PlayBoxDue = 0;
    SetPlayBox();
  }
}

ChartWeights EvaluatePlayCall(const std::string& call, bool playBoxEstimate) {
  // On a copy of the game and of the dice: an estimate changes nothing.
  const GameCopy savedGame;
  const league::DiceState savedDice = league::Dice();
  GameState& g = Game();
  g.PlayCall = call;
  g.SkipShooterList = 1;
  g.EstimateRun = playBoxEstimate ? 1 : 0;
  ChartWeights w;
  try {
    // Through the play box's table, where a test may stand in for the play.
    Links().RunPlay();
    w = {g.ChartAdvance, g.ChartPenaltyDefence, g.ChartPenaltyOffence, g.ChartPenaltyBoth, g.ChartFight,
         g.ChartPass,    g.ChartGoal,           g.ChartSave,           g.ChartBlock,       g.ChartMiss,
         g.ChartClear,   g.ChartOffside,        g.ChartShot,           g.ChartTurnover,    g.ShotChance};
  } catch (...) {
    savedGame.Restore();
    league::Dice() = savedDice;
    throw;
  }
  savedGame.Restore();
  league::Dice() = savedDice;
  return w;
}

}  // namespace engine
