// Resets every shared table of the players module to its start value.
#pragma once

namespace players {
void ResetPlayersModuleState();
}
