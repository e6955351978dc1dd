/*
 * Adapts two announcer calls to callers that want plain values: one returns the message text, the
 * other takes text it will not change.
 */
#include "gamescreen/pending_window.h"

#include <stdexcept>

#include "engine/announcer_texts.h"
#include "gamescreen/announcer.h"
#include "gamescreen/view_state.h"
#include "league/program_state.h"

namespace gamescreen {

std::string BuildPregameSpeech() {
  engine::BuildPregameSpeech();
  return league::Program().MessageText;
}
void SpeakText(const std::string& text, int mode) {
  // The mode travels through the view state, so it is set before the call below.
  View().SpeakFlags = mode;
  std::string spoken = text;
  SpeakText(spoken);
}

}  // namespace gamescreen
