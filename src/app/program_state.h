// Puts every module's shared state back to its start value (each test
// fixture calls it; the program calls it once at start-up).
#pragma once

void ResetProgramState();
