// The three stars of the game just ended, from the players' game lines.
#pragma once

namespace postgame {

// Scores every player who played, picks the three best (see the source for
// the scan order and the rounded comparison), adds to their star counts and
// builds the star lines in Post().StarNames. Does nothing on the client of
// an internet game, which takes the host's stars.
void SelectThreeStars();

// The stars a stored box names (Post().StarSide and StarSlot as restored
// from it): their star counts and star lines, none chosen again.
void CountStoredStars();

// The game score of a player of the game in hand (-999 when he did not play).
double StarGameScore(int side, int slot);

}  // namespace postgame
