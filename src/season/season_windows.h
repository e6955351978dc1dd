// The shared instances of the season windows, and their reset (each test
// starts from new windows).
#pragma once

namespace season {

// Drops every season window; the next use makes a new one.
void ResetSeasonWindows();
// The console window has been made (and not dropped since).
bool ConsoleExists();

}  // namespace season
