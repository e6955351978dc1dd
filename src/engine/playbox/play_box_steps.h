// The stages of SetPlayBox, each in the file named after what it holds.
// Internal to the play box.
#pragma once

#include "engine/playbox/playbox.h"  // HidePlayCallPictures

namespace engine::playbox {

// per_pass_values.cpp
void PerPassValues();
// Watched computer games; true when SetPlayBox must return (waiting for
// Start, or for the pause window). `resumed`: the call goes on after the
// pause window.
bool WatchedGamePacing(bool resumed);

// lineup_repairs.cpp
void LineupRepairsFirst();
// Only the box at the game's start empties the play-by-play lines; an
// internet client asks it of every box the host sends.
void NotePlayByPlayClearing();
void LineupRepairsSecond();
void ComputerGoaliePull();

// line_changes_before_play.cpp
void RefreshBeforeDecision();
void LineChangesBeforePlay();
void ShowTurnIndicator();

// computer_decision.cpp
void ComputerDecisionRule();

// play_box_panels.cpp: steps 14 to 18, the box for a person.
void BuildPlayBox();

}  // namespace engine::playbox
