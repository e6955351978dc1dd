/*
 * Empty bodies let the play display and redraw link and run: each call returns at once, draws or
 * plays nothing, and leaves the passed text unchanged.
 */
#include "gamescreen/pending_show.h"

namespace gamescreen {

void StopSoundEffects() {}
void PlaySoundEffect(int) {}
void AnimateGoalCelebration() {}
void AnimatePenalty() {}
void AnimateFight(int) {}
void AnimateFaceoff(int) {}
void SpeakText(std::string&, int) {}
void ShowScoreTicker() {}
void PlaceMarkersHorizontal() {}
void PlaceMarkersVertical() {}
void ShowMarkerPictures() {}
void ColorIceMarkers() {}
void ShowCoachSettings() {}
void ShowPenaltyBox() {}
void FillTeamLineupGrid(int) {}
void ShowPlayCallAnalysis() {}
void ShowPenaltyShotPanel() {}

}  // namespace gamescreen
