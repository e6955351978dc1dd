// Procedures of the video, sound and announcer part and of the panels and
// rink view that showing a play and the redraw call; they only draw, and do
// nothing until those parts are merged.
#pragma once

#include <string>

namespace gamescreen {

void StopSoundEffects();
void PlaySoundEffect(int soundCode);
void AnimateGoalCelebration();
void AnimatePenalty();
void AnimateFight(int line);
void AnimateFaceoff(int line);
void SpeakText(std::string& text, int speakMode);

// Of the panels and the rink view.
void ShowScoreTicker();
void PlaceMarkersHorizontal();
void PlaceMarkersVertical();
void ShowMarkerPictures();
void ColorIceMarkers();
void ShowCoachSettings();
void ShowPenaltyBox();
void FillTeamLineupGrid(int side);
void ShowPlayCallAnalysis();
void ShowPenaltyShotPanel();

}  // namespace gamescreen
