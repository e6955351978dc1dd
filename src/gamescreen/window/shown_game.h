// A single game shown on the game screen with the home side coached by the
// user: what the screenshot of a game in progress and the screen's tests
// start from.
#pragma once

namespace gamescreen {

// Loads league team `visitors` into side 1 and `home` into side 2, the home
// side coached here and the visitors by the computer, resets the game state
// and starts the game with its display on. The dice are the program's.
void StartHomeCoachedGame(int visitors, int home);

}  // namespace gamescreen
