#include "gamescreen/pending_show.h"

namespace gamescreen {

void StopSoundEffects() {}
void PlaySoundEffect(int) {}
void AnimateGoalCelebration() {}
void AnimatePenalty() {}
void AnimateFight(int) {}
void AnimateFaceoff(int) {}
void SpeakText(std::string&, int) {}

}  // namespace gamescreen
