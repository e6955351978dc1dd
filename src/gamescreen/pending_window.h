// What the window calls of the other parts of the game screen before they
// exist. Drawing calls do nothing; a call whose result matters throws.
#pragma once

#include <string>

namespace gamescreen {

// The master redraw of the whole screen.
void RefreshGameScreen();
// The markers of the players on the ice.
void RefreshIcePlayers();
// The coach tab's settings of the side in possession.
void ShowCoachSettings();
// The play potential line under the play box.
void ShowPlayPotential();
// Sound effects: stop every player; play the effect steps set in StepSound.
void StopSoundEffects();
void PlaySoundEffect();
// The announcer's starting lineups; leaves the sentence in the returned text.
std::string BuildPregameSpeech();
// Speaks a sentence (mode 2: drop pending speech and speak to the end).
void SpeakText(const std::string& text, int mode);

}  // namespace gamescreen
