// Resets every shared table of the engine module to its start value.
#pragma once

namespace engine {
void ResetEngineModuleState();
}
