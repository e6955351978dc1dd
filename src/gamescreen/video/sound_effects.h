// Sound effects, crowd reactions and the goal-song cut-off of the game
// screen, played on the platform's three media players. Every file is a bare
// name inside the sound folder; a missing file or device stays silent.
#pragma once

#include <string>

namespace gamescreen {

// The full path of a sound-folder file, or "" for a name that is not a bare
// file name (a folder part, a drive or "..").
std::string SoundFilePath(const std::string& name);

// Plays the sound code of Game().StepSound at View().StepIndex (nothing
// while the game screen is hidden). Under "Home Goals Only" any code but 99
// is consumed (set to 0) and plays nothing.
void PlaySoundEffect();
// Stops the anthem, crowd and effects players, in that order.
void StopSoundEffects();
// The crowd's reaction of the line at View().StepIndex.
void PlayCrowdReaction();

}  // namespace gamescreen
