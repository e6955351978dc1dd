// Resets every shared table of the league module to its start value.
#pragma once

namespace league {
void ResetLeagueState();
}
