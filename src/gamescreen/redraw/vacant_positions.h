// Which player markers the rink leaves empty for the situation: the
// positions a side short of skaters does not fill, and in a rush everyone
// not taking part. The marker placers and RefreshIcePlayers read the table.
#pragma once

#include <string>

#include "league/record.h"

namespace gamescreen {

// (side 1..2, on-ice position 1..6): 1 = no marker there.
using VacantTable = league::Arr2<int, 0, 2, 0, 6>;

struct VacancyInput {
  league::Arr<int, 0, 2> Skaters{};       // skaters on the ice per side
  league::Arr<int, 0, 2> ThreeOnThree{};  // game plan's three-on-three alignment per side
  std::string DisplayState, IceState;
  int PuckSide = 0;
  int ShooterPosition = 0;   // PlayStep: on-ice position of the shooter
  int DefenderPosition = 0;  // the defender picked against him
  league::Arr<int, 0, 5> Rushers{};        // (position - 1): 1 = in the rush
  league::Arr<int, 0, 1> DefendersBack{};  // defencemen 4 and 5 back against it
};

VacantTable VacantPositionsOf(const VacancyInput& in);

// The table for the live game, into the screen's HiddenMarkerPositions.
void SetVacantPositions();

}  // namespace gamescreen
