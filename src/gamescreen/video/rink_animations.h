// The rink's own animations on the horizontal rink: penalised players
// leaving the ice and the goal celebration. Each runs in even frames paced
// by the host's Sleep; the next redraw puts every marker back in formation.
#pragma once

namespace gamescreen {

// Every player sent off on the play glides to the top of the rink at centre
// ice, visitors left of centre and the home side right of it: 35 frames of
// 30 ms, then 500 ms.
void AnimatePenalty();
// The scorer glides part of the way to the puck and his team-mates gather
// round him (15 frames of 40 ms), then they jostle (9 to 11 frames of 50 ms).
void AnimateGoalCelebration();
// The fight (or post-whistle scrum) told on play-text line `line`: the two
// players walk to a meeting point and scuffle round after round, with
// punches, boos and blood for a real fight. A scrum with no participants
// named picks two skaters itself and writes them into the line of
// PlayerTableB.
void AnimateFight(int line);
// The faceoff told on play-text line `line`: the puck trembles while the
// two players taking the draw jostle beside it, the winner closes on it,
// and the puck slides away inside the boards.
void AnimateFaceoff(int line);

}  // namespace gamescreen
