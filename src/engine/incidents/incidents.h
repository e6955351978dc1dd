// Faceoffs and game incidents: the faceoff with its narration and the game
// opener, the penalty call with everything it brings, fights and brawls,
// in-game injuries. Every procedure works on Game() and the team slots.
#pragma once

namespace engine {

// --- faceoffs ---
// Resolves the draw of a faceoff state ending in "-2" and prepares the first play.
void RunFaceoff();
// Sets FaceoffTakerPosition of both sides (the play box and the rink display call it too).
void PickFaceoffTakers();
// Steps of RunFaceoff from the takers' slots to the faceoff spot: removal from
// the circle, the win chances, the roll, statistics, narration and zone marks.
void ResolveFaceoffDraw();
// The last step of RunFaceoff: whether the winner's first play stays in the
// offensive zone (KeepPuckInZone), from the draw's spot, call and strengths.
void DecideKeepPuckInZone(int winner, int loser);
void NarrateFaceoff();
void WriteGameOpener();

// --- the penalty call ---
void CallPenalty();
void ChoosePenaltyName();
void AnnounceDelayedPenalty();

enum class SuspensionKind { Match, FightGameMisconduct, HitGameMisconduct };
// Draws and records a suspension of an ejected player (for the game-misconduct
// kinds after the caller's eligibility test and the 60 % roll).
void DrawSuspension(int side, int slot, SuspensionKind kind);
// The roster slot of the skater who serves a team-mate's penalty: the lowest
// Defense rating among on-ice positions first..last not excluded (earlier
// position on a tie), else any other skater on the ice, else any available
// skater on the bench. 0 only when the side has no skater at all.
int ChooseServingSkater(int side, int first, int last, const bool (&excluded)[7]);

// --- fights ---
void CheckBrawl();
void CheckForFight();
void RunFight();

// --- injuries ---
void CheckInGameInjury();

}  // namespace engine
