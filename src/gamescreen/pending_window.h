// What the window calls of the other parts of the game screen before they
// exist. Drawing calls do nothing; a call whose result matters throws.
#pragma once

#include <string>

// The redraw is built; the coach settings and sound stops are declared with
// the show part's pending calls.
#include "gamescreen/pending_show.h"
#include "gamescreen/redraw.h"

namespace gamescreen {

// The play potential line under the play box.
void ShowPlayPotential();
// Sound effects: play the effect steps set in StepSound.
void PlaySoundEffect();
// The announcer's starting lineups; leaves the sentence in the returned text.
std::string BuildPregameSpeech();
// Speaks a sentence (mode 2: drop pending speech and speak to the end).
void SpeakText(const std::string& text, int mode);

}  // namespace gamescreen
