// What the window calls of the other parts of the game screen before they
// exist. Drawing calls do nothing; a call whose result matters throws.
#pragma once

#include <string>

#include "gamescreen/panels.h"  // ShowCoachSettings, ShowPlayPotential are built
#include "gamescreen/redraw.h"  // RefreshGameScreen, RefreshIcePlayers are built
#include "gamescreen/sound_effects.h"  // StopSoundEffects, PlaySoundEffect (built)

namespace gamescreen {

// The announcer's starting lineups; leaves the sentence in the returned text.
// (Built: these two hand over to engine::BuildPregameSpeech and the
// announcer's SpeakText until the callers call them directly.)
std::string BuildPregameSpeech();
// Speaks a sentence (mode 2: drop pending speech and speak to the end).
void SpeakText(const std::string& text, int mode);

}  // namespace gamescreen
