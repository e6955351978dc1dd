// The shot video's step recorder and the crowd's reaction: what the engine
// writes while it tells a play, for the game screen to show afterwards.
#pragma once

namespace engine {

// Snapshot of the live play into step PlayTextCount + 1 (the line about to
// be written); leaves its number in VideoStep and VideoStepCount. A step
// past the table's last (line 51 and later) records nothing and leaves
// VideoStep 0. Draws RandomInt(3) on every recorded step, and may pick a
// defender with PickPlayerByStatRate.
void RecordVideoStep();
// Every field but StepIceState back to 0 / "" (a play's or an attempt's start).
void EraseVideoSteps();
// A step was recorded for play-text line `line` (false for lines past 50).
bool StepRecordedAt(int line);
// The shootout's own fields of the step just recorded.
void MarkShootoutStep(bool penaltyShot);

// The crowd's reaction to the shot result just told, at line PlayTextCount;
// a game played without display has no crowd (and draws none of its dice).
void SetCrowdReaction();

}  // namespace engine
