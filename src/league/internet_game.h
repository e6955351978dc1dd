// Whether the game in hand is played with the other computer of a call.
#pragma once

#include "league/program_state.h"

namespace league {

// This computer runs the game in hand for the other computer: it hosts the
// call and a side of the game is coached from there. A game begun before
// the call was taken has no such side and stays this computer's alone.
inline bool HostsInternetGame() {
  const ProgramState& p = Program();
  return p.InternetHost == "Y" && (p.RemoteSlot == 1 || p.RemoteSlot == 2);
}

}  // namespace league
