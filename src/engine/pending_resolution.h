// Procedures of other parts that the play resolution calls, declared until
// their owners' code is merged (each defined in pending_resolution.cpp).
#pragma once

#include <string>

namespace engine {

// --- game flow ---
void PickPuckCarrier();         // carrier of CarrierSide: PlayStep, ShooterSlot, ActorName
void ComputePlayDuration();     // PlaySeconds of the play
void CheckStoppageIncidents();  // scrums, fights, penalties after the whistle

// --- faceoffs, incidents ---
void CallPenalty();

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

// --- presentation, shot video and announcer ---
std::string Phrase(int number, int variant);  // Phrases(number, variant)
void BuildGoalCall();
void RecordVideoStep();

}  // namespace engine
