// Procedures of other parts that the play resolution calls, declared until
// their owners' code is merged (each defined in pending_resolution.cpp).
#pragma once

#include <string>

namespace engine {

// --- game flow ---
void PickPuckCarrier();         // carrier of CarrierSide: PlayStep, ShooterSlot, ActorName
void ComputePlayDuration();     // PlaySeconds of the play
void CheckStoppageIncidents();  // scrums, fights, penalties after the whistle
void BuildEventLogLine();       // EventLineText of the current event
void PickRushPartners();
void SpokenEventTime();         // EventMinutes, EventSeconds of the current event
void FormatPlayClock();         // PlayClockText: clock left after the play

// --- faceoffs, incidents ---
void CallPenalty();
void AnnounceDelayedPenalty();
void CheckForFight();
void CheckInGameInjury();

// --- lineups ---
void CountAvailableSkaters();
void ChooseExtraAttacker();     // for the side in SideSlot: a skater on position 6

// --- play box ---
void SetOffensivePositions();
void BuildShooterCallList();
void ShowShooterCallList();

// --- commentary ---
void DescribePlay();
void DescribeClearAttempt();
void DescribeOffside();
void DescribeIcing();
void DescribeForecheck();
void DescribeShotAndSave();
void DescribeOutlet();
void DescribeRebound();
void DescribePossession();
void DescribePossessionAfterShot();
void DescribeClear();
void DescribeGoalieFreeze();
void DescribeScramble();
void DescribeHit();
void DescribeTurnover();
void DescribeLoosePuck();
void DescribeBlockedShot();
void DescribeMissedShot();
void DescribeGoal();
void DescribeGoalReview();
void DescribeScoringChance();
void DescribeEndOfPeriod();
void DescribeShotSetup();
void DescribeWhistleScrum();
void DescribeRush();
void DescribeLineChange();
void DescribeOffensiveSetup();
void DescribeBreakout();
void DescribeBreakoutCall();
void DescribeBreakoutPass();
void DescribeCarryNeutral();
void DescribeCarryUpIce();
void DescribeShotBuildUp();
void DescribePuckCarrier();
void DescribeCenteringPass();
void DescribePassToShooter();
void DescribePassToPoint();
void DescribeForcedBack();
void DescribePenetration();
void DescribeStalling();
void PickStickBreaker();        // alias PickDelayedPenaltyPlayer

// --- presentation, shot video and announcer ---
std::string Phrase(int number, int variant);  // Phrases(number, variant)
void BuildGoalCall();
void RecordVideoStep();

}  // namespace engine
