#include "gamescreen/pending_window.h"

#include <stdexcept>

namespace gamescreen {

void ShowPlayPotential() {}
void PlaySoundEffect() {}
std::string BuildPregameSpeech() { throw std::logic_error("BuildPregameSpeech is not built yet"); }
void SpeakText(const std::string&, int) {}

}  // namespace gamescreen
