#include "gamescreen/pending_window.h"

#include <stdexcept>

namespace gamescreen {

void RefreshGameScreen() {}
void RefreshIcePlayers() {}
void ShowCoachSettings() {}
void ShowPlayPotential() {}
void StopSoundEffects() {}
void PlaySoundEffect() {}
std::string BuildPregameSpeech() { throw std::logic_error("BuildPregameSpeech is not built yet"); }
void SpeakText(const std::string&, int) {}

}  // namespace gamescreen
