// The computer general manager's roster decisions: dressed-player limits,
// availability, dressed counts, automatic dressing, depth-chart and line
// autofill, extra-attacker and shootout ranks. All work in memory on a team
// slot (GamePlayers and the per-slot tables of team_slots.h); the callers
// save.
#pragma once

#include "league/player_record.h"

namespace teams {

// Skater and goalie dress limits of the slot from the rules (SideCodeA/B).
void SetTeamGameOptionCodes(int sideSlot);
// The repairs a loaded player's record takes: an availability window out
// of range becomes the whole season (one opening on October 1 opens on
// September 1), the faceoff rating is capped at 10, an injury return month
// above 12 is cleared.
void RepairLoadedPlayer(league::PlayerRecord& p);
// Availability of one player for the current game (Scratched, AvailableToDress),
// with the repairs of his window, faceoff rating and injury date. The team of
// the slot for the schedule search and the daily goalie is CurrentTeam.
void CheckPlayerAvailability(int rosterSlot, int sideSlot);
// The same with the team of the slot given.
void CheckPlayerAvailabilityFor(int rosterSlot, int sideSlot, int team);
// Counts the available players of the slot, marking inactive ones scratched.
void CountDressedPlayers(int sideSlot, int currentTeam);
// The computer general manager dresses the slot's team for its next game.
// The team is GameTeam(sideSlot) (currentTeam when that is not a team
// number); it is left in CurrentTeam.
void AutoDressRoster(int sideSlot, int currentTeam);
// The rest scratching of AutoDressRoster: over up to 15 rounds the skater
// with the best rest score (games still to miss against his real-life
// season, with dice) is scratched, ending after the 6th, 7th or 8th rest;
// when the rounds pass without ending, a final sweep. The rounds rest no
// goalie, no player kept in by the user ("always active"), none already out
// and none of a class with no available player left; the sweep rests any
// skater its dice pick and takes each rest off DressedSkaterCount only.
// Reads the side's counts as CountDressedPlayers left them; the caller
// recounts after.
void RestSkaters(int sideSlot, int currentTeam);
// Defencemen the general manager aims at: 4..7 for the strategy's "Active
// Defensemen" index 0..3, otherwise a third of the skater limit.
int DefenseTarget(int skaterLimit, int activeDefensemen);

// Skater limit of a side from the stored "Maximum Players Dressed" entry
// (list position + 9): "10".."14" give 10..14, "15 Road, 16 Home" 15 for
// the visitors and 16 for the home side (previous for side 0), "15".."25"
// their number, "No Limit" and anything else 99.
int DecodeSkaterLimit(int stored, int sideSlot, int previous);
// Goalie limit from its stored list position: 1..3 as they are, "No Limit"
// (0) and anything else 99.
int DecodeGoalieLimit(int stored);
// Class of a skater: 'F' or 'D' (defence flag; a defenceman who also has a
// forward flag is 'F' when his offence rating is above his defence rating).
char SkaterClass(const league::PlayerRecord& p);

// One dress or scratch choice of the general manager on the slot's team
// (CurrentTeam): at most one player changes, with the side's counts.
void DressForward(int sideSlot, int currentTeam);
void DressDefenseman(int sideSlot, int currentTeam);
void ScratchForward(int sideSlot, int currentTeam);
void ScratchDefenseman(int sideSlot, int currentTeam);
void DressGoalie(int sideSlot, int currentTeam);
void ScratchGoalie(int sideSlot, int currentTeam);
// The goalie phase that ends AutoDressRoster: rest pass, then the goalies
// brought to SideCodeB.
void RunGoaliePhase(int sideSlot, int currentTeam);

// Depth charts (10 first choice .. 1, 0 = not on the chart).
void AutofillForwardDepth(int sideSlot, int currentTeam);
void AutofillDefenseDepth(int sideSlot, int currentTeam);
void AutofillPowerPlayDepth(int sideSlot, int currentTeam);
void AutofillPenaltyKillDepth(int sideSlot, int currentTeam);
void AutofillGoalieDepth(int sideSlot, int currentTeam);
// Factors of the depth scores: ice time per game (below 18 minutes), real
// games played (below 30), faceoffs per 60 minutes (centres), and the
// penalty-kill share of ice time (defence).
double IceTimeFactor(double minutesPerGame);
double GamesFactor(int gamesPlayed);
double FaceoffBonus(double faceoffsPer60);
double PenaltyKillShareFactor(long timeOnIce, long penaltyKillTime);

// Forward lines, defence pairs, extra-attacker and shootout ranks. Only empty
// places are filled; AutofillAllowInactive lets scratched players in outside
// a game.
void RunLineAutofill(int sideSlot, int currentTeam);
void AutofillForwardLines(int sideSlot, int currentTeam);
void AutofillDefensePairs(int sideSlot, int currentTeam);
// Ranks 15 (first) down to 9 (seventh); every earlier rank is cleared.
void RankExtraAttackers(int sideSlot, int currentTeam);
void RankShootoutShooters(int sideSlot, int currentTeam);
double ExtraAttackerScore(const league::PlayerRecord& p);
double ShootoutScore(const league::PlayerRecord& p);

}  // namespace teams
