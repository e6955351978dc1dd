// Resets every shared table of the teams module to its start value.
#pragma once

namespace teams {
void ResetTeamsModuleState();
}
