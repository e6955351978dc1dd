// Helpers the play-command files share.
#pragma once

#include <string>

#include "engine/game_state.h"

namespace engine::commands {

// This program is the client of an internet game: calls go to the host.
bool Client();
// Sends a word to the host in place of running the call.
void SendWord(const std::string& word);
// Sets PlayCall; runs the play, or on a client sends the call word.
void RunOrSend(const std::string& word);
// The clear at an empty net becomes a shot by a skater of PuckSide drawn
// from positions 1..5 (a defenceman, 4 or 5, when that position is empty).
void EmptyNetShot();
// "2-Advance" is not offered at centre ice nor in the opponent's zone.
void SetEmptyNetAdvance();
// Clears the play text and its per-line tables for a new play.
void ClearPlayText();

}  // namespace engine::commands
