// Procedures of the video, sound and announcer part of the screen that
// showing a play calls; they do nothing until that part is merged.
#pragma once

#include <string>

namespace gamescreen {

void StopSoundEffects();
void PlaySoundEffect(int stepIndex);
void AnimateGoalCelebration();
void AnimatePenalty();
void AnimateFight(int line);
void AnimateFaceoff(int line);
void SpeakText(std::string& text, int speakMode);

}  // namespace gamescreen
