// Live game state written by the play resolution (ApplyPlayResult and the
// event pickers): credited players, the save and clear outcomes, goalie
// records of the game. Part of GameState (game_state.h).
#pragma once

#include <string>
#include <vector>

#include "engine/state_types.h"

namespace engine {

struct ResolutionState {
  SideInts PulledGoalieSlot{};   // roster slot of the goalie taken off
  SideInts GoaliePullNotice{};   // 0 none, 1 just pulled, 2 written
  SideInts SkatersAtPlayStart{}; // SkatersOnIce at play start (alias SideValueA)
  PlayerInts OnIceThisPlay{};    // (side, slot) 1 = on the ice in this play

  // Credited players of the play.
  int ShooterSlot = 0;
  std::string ActorName;
  int Assist1Slot = 0, Assist2Slot = 0;
  std::string Assist1Name, Assist2Name;
  int Assist1Position = 0, Assist2Position = 0;
  int CarrierSlot = 0;  // carrier picked into the shot
  int DefenderSlot = 0, DefenderPosition = 0;
  std::string DefenderName;
  int BlockerSlot = 0, BlockerPosition = 0;
  std::string BlockerName;
  int TakeawaySlot = 0, TakeawayPosition = 0;
  std::string TakeawayName;
  int HitterSlot = 0;
  std::string HitterName;

  std::string SaveDestination;   // what follows a save ("FREEZE", "REBOUND-SHOT" ...)
  std::string PrevSaveFollowUp;  // the previous play's save follow-up (alias ReboundResult)
  int IcingCalled = 0;
  std::string ClearOutcome, ClearDestination;
  int BehindNetShotAllowed = 0;

  PeriodInts PeriodShots{};  // shots on goal (side, period)
  PeriodInts SideTableD{};   // blocked shots (side, period)
  SideInts SaveStreak{};     // goalie's saves since the last goal against
  SideInts GoalieWinSlot{}, GoalieLossSlot{};
  SideInts GoaliesUsed{};
  Arr2<int, 0, 2, 0, 10> GoalieSlots{};  // (side, order of use) goalies used

  // Scoring summary and the latest goal's ticker text.
  std::vector<std::string> ScoringSummaryLines;
  int ScoringSummaryCount = 0;
  std::string LastGoalText;
  std::string GoalScorers;

  // Fields the play resolution adds below (the per-play marks it clears at
  // play start among them).
};

}  // namespace engine
