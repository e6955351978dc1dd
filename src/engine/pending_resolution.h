// Procedures of other parts that the play resolution calls, declared until
// their owners' code is merged (each defined in pending_resolution.cpp).
#pragma once

#include "engine/flow.h"
#include "engine/incidents.h"
#include "engine/lineups.h"
#include "engine/play_commands.h"
#include "engine/playbox.h"
#include "engine/resolution.h"

#include <string>

namespace engine {

// --- game flow ---

// --- faceoffs, incidents ---

// --- lineups ---

// --- play box ---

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
