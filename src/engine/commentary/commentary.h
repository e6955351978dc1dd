// The play-by-play commentary: the routines the play resolution, the game
// flow and the game screen call to tell a play. Each works on Game() and the
// phrase table.
#pragma once

#include "engine/commentary/commentary_lines.h"
#include "engine/commentary/phrase_table.h"

namespace engine {

// Possession and the puck carrier.
void DescribeGoalieFreeze();
void DescribePossession();
void DescribePossessionAfterShot();
void DescribePuckCarrier();

// The description of a shot: build-up, shot line, weak shot, deflection,
// broken stick; ends with the scoring-chance count.
void DescribePlay();
// The line naming the player who redirected a shot (ActorName).
void DescribeDeflection();

// Goals and their video review.
void DescribeGoal();
void DescribeGoalReview();
void DescribeGoalDisallowed();
// The colour lines after a goal; the home crowd's catchphrases.
void DescribeScoringChance();
void ShoutCatchphraseA();
void ShoutCatchphraseB();

// The end of a period (play line, log line, spoken summary) and stalling.
void DescribeEndOfPeriod();
void DescribeStalling();

// Forced retreats, the forecheck, a defender's broken stick, whistle scrums.
void DescribeForcedBack();
void DescribeForecheck();
void PickStickBreaker();
void DescribeWhistleScrum();

// Rebounds, and the loose puck that starts a rush (picks its shooter and
// carrier).
void DescribeRebound();
void DescribeLoosePuck();

// A body check on the puck carrier (ShooterSlot of PuckSide) by HitterName.
void DescribeHit();

// Dump-ins, the goalie playing the puck, the outlet and puck battles.
void DescribeDumpAndChase();
void DescribeGoaliePlaysDump();
void DescribeOutlet();
void DescribePuckBattle();

// Penetration, blocked and missed shots; a missed shot out of the rink.
void DescribePenetration();
void DescribeBlockedShot();
void DescribeMissedShot();
void DescribeShotOutOfPlay();

// A turnover (log entry and the lines by call and TurnoverKind).
void DescribeTurnover();
// A scramble for a loose puck, won by ScrambleSide.
void DescribeScramble();

// The carrier beating a defender; a defender pressuring the carrier (once a
// play, PressuredCarrierName and PressureDefenderName set by the caller).
void DescribeDekePast();
void DescribeDefensivePressure();

// Passes from SetupPasserName to SetupReceiverName, and the build-up of a
// shot that chooses which passes to tell.
void DescribePassToShooter();
void DescribeCenteringPass();
void DescribePassToMidRange();
void DescribePassToPoint();
void DescribeShotBuildUp();

// The receiver of a pass (ReceiverName, ReceiverPosition), a pass back to
// restart the play, and the pass that sets up a shot.
void PickPassReceiverName();
// The line of a team-mate other than the receiver who has the puck before a
// pass (skipped when no such skater is on the ice); returns his name.
std::string AppendPasserLine(const std::string& receiver);
void DescribeBackPass();
void DescribeShotSetup();

// Clears, clear attempts and dump-ins, icing.
void DescribeClear();
void DescribeClearAttempt();
void DescribeIcing();

// Breakout calls, zone entries, carries up the ice, the follow-up of a
// giveaway.
void DescribeBreakoutCall();
// The chance in per cent that a breakout call is told as a dump-and-chase.
int BreakoutDumpChance();
void DescribeZoneEntry();
void DescribeCarryNeutral();
void DescribeCarryUpIce();
void DescribeTurnoverFollowUp();

// A line change of one or both sides; offside calls; the game situation as
// a possession starts.
void DescribeLineChange();
void DescribeOffside();
void DescribeOffensiveSetup();

// An odd-man rush up to the shooter; an attacker beating the defenders back;
// a skater falling.
void DescribeRush();
void DescribeSkatePast(const std::string& skater);
void DescribeFall(const std::string& player);

// Who holds the puck in the defensive end and how the breakout goes; one
// pass up ice.
void DescribeBreakout();
void DescribeBreakoutPass();

// Saves.
void DescribeShotAndSave();
void DescribeShotsWithoutGoal();

}  // namespace engine
