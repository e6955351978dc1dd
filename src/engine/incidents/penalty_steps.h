// Steps of the penalty call shared between its files. Each works on Game()
// for the offender being handled (PenaltyTurnSide/-Position/-Slot).
#pragma once

#include <string>

namespace engine::incident {

// Lead-in lines of a goalie's own penalty.
void GoaliePenaltyLeadIn();
// The "penalty called" line (replaces a "delayed penalty called" line).
void PenaltyCalledLine();
void MatchPenaltyLines();
void HighStickingLines();
void OrdinaryPenaltyLine();
void GoaliePenaltyLines();
void GoaliePenaltyAnnouncement();
void TooManyMen();
void PenaltyPbpLine();

void OrdinaryMisconduct();
void MatchPenaltyStep();
void FightMisconduct();
void HitMisconduct();
// The penalty summary line and event-log entry of offender slot p of side s
// (charged to ChargedSlot), and the cancellation after a goal on a delayed
// penalty.
void SummaryAndEventLog(int s, int p);

// Fight steps after the per-player turns.
void BenchClearingBrawl();
void FightPenaltyListing();
void MisconductsForOtherSkaters();
void BrawlJoinerPenalties();
void GoalieFightPenalties();

// "Jones will serve the 2 minutes" (length with its leading blank).
std::string WillServeLine(int side, int slot, int minutes);
// The spoken piece naming a fighter: number clause, names, minutes.
std::string FighterAnnouncement(int side, int slot, int minutes);
// Statistics of a fight: the game's fights raised; the rating cut in set 3.
void CountFight(int side, int slot, int set, int fights);

}  // namespace engine::incident
