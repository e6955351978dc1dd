// Play resolution: ApplyPlayResult applies the drawn result of one play to
// the live game state (statistics, play text, penalty clock, next
// situation), and the event pickers choose the players an event credits.
// Every routine works on Game(), the team slots and the dice.
#pragma once

#include <string>
#include <string_view>

#include "engine/game_state.h"

namespace engine {

// --- the play ---
// Applies PlayResult of the play RunPlay has just drawn; called once per play.
void ApplyPlayResult();
// The play header's strength note for the side with the puck, by how many
// skaters it has more (positive) or fewer than the other side.
std::string_view ManpowerWordsFor(int edge);
// Clears the per-play marks of the resolution (play start).
void ClearPlayMarks();

// --- stages (in the order ApplyPlayResult runs them) ---
void StartPlay();              // display mode, snapshots, resets, scrum candidates, carrier
void EarlyAdjustments();       // penalty-time goals, goalies used, clears, over the glass
void PresetPenalties();        // preset kinds, penalty shots on rushes, involvement
void GoalieStartedGoals();     // the own goalie's pass, play-start copies, manpower, fight set-up
void DrawInstigator();         // the instigator of a fight (end of the stage above)
void DelayedPenaltiesAndHits();  // delayed penalty, play-level resets, lane, fouls, hits
void ShotSetupAndClock();      // assists, names, the clock running out, goalie-pull texts
void LineChangesAndBreakout(); // line-change texts, bench minors, breakout commentary
void PlayCallCommentary();     // the call's commentary, dekes, the shot log
void RunPlayLoop();            // result dispatch, one pass per shot
void FinishPlaySituation();    // after the loop: period end, next situation and carrier
void RunPenaltyClock();        // countdown of the play's seconds
void ReleaseAtFaceoff();       // release pass 1
void ReturnToIce();            // release pass 2
void PowerPlayGoalRelease();   // a power-play goal ends the least-time penalty
void StoppageRelease();        // release pass 3
void EndStoppageWait();        // release pass 4
void MomentumAndRoughing();    // momentum at the whistle, roughing after it
void PostPlayIncidents();      // extra attacker on a delayed penalty, broken stick, big hit
void PlayTimeAndNotes();       // injury check, play time, clock notes, announcer lines
void PlayClockNotes();         // the notes of a play whose duration is known
void ClosingCommentary();      // carrier and passing lines, scrums, stoppage incidents

// --- parts of the play loop ---
void ApplyNonShotResult();     // penalty shot, penalty, pass, move-up, entries, offside
void ApplyClear();
std::string DrawClearDestination();  // where a clear ends ("ICING", "DEFENSE-ZONE" ...)
void CountSave();              // save and its statistics
void CountSaveStatistics();    // save stage: the shot and the save of both sets
bool AfterSave();          // true when a rebound shot needs another pass
void ApplyTurnover();
// Whether the skater at on-ice position k (slot) of the side joins its rush.
bool JoinsRush(int side, int k, int slot);
void CreditTurnover();         // hit effects, turnover kind, credit, event row
void CountMissOrBlock();
void CountBlockStatistics();   // the blocker, the team and the event row
void CountMissStatistics();    // the shooter and the team
void SettleMissDestination();  // empty-net icing, neutral zone, delayed penalty
void PickReboundShooterAfterSave();
void PickReboundShooterAfterMiss();
bool AfterMissOrBlock();   // true when a rebound shot needs another pass
void ApplyGoal();              // goal narration, assists, credit, summary
void SettleAssists();          // goal branch step: who assisted
void AddAssistLines();         // goal branch step: assist lines of the play text
void CreditGoal();             // score, goalie decision and every goal counter
void AddScoringSummaryLine();

// --- event pickers ---
void PickShooter();
void PickAssistingPlayers();
void PickPassReceivers();
void PickPenaltyShooter();
// A long shootout on a short bench: once every player of the side who may
// shoot has shot, all of them may shoot again (else no shooter is left to
// pick and the shootout waits for ever).
void LetShootersGoAgainWhenAllHaveShot(int side);
void PickDefendingSkater();
void PickRandomSkaterName();
void PickTurnoverPlayer();
void PickPlayerByStatRate();
void PickHitter();
void PickPenalizedPlayers();

// --- what follows a miss, a block or a save ---
void DrawMissOutcome();
void DrawSaveOutcome();

}  // namespace engine
