// Live game state of faceoffs, penalties, injuries and fights. Part of
// GameState (game_state.h).
#pragma once

#include <string>
#include <vector>

#include "engine/state_types.h"

namespace engine {

struct IncidentState {
  // --- faceoffs ---
  Arr<std::string, 0, 2> FaceoffCalls;  // call each side chose for the coming faceoff
  std::string DrawCall;                 // "COMPUTER" or the human attacking side's draw call
  int DrawCallSide = 0;
  SideInts FaceoffTakerPosition{};      // 1..3, default 2
  SideInts FaceoffTakerSlot{};
  int DrawPlayWon = 0;        // alias FaceoffDrawPlay
  int OffensiveZoneDraw = 0;  // alias OffensiveFaceoffFlag
  int PlayFromFaceoff = 0;    // 1 began with a faceoff, 999 attacking-zone win (alias FaceoffWinMarker)
  int KeepPuckInZone = 0;     // alias FaceoffBreakout
  int PlayAfterFaceoff = 0;

  // --- injuries ---
  PlayerInts InjuryState{};   // (side, slot) 0 healthy, 1..3 hurt and off, 99 out for the game
  std::string PlayFlagA = "N";  // injury pending
  int InjuredSlot = 0, InjuredSide = 0;
  int InjuryThisPlay = 0, FightThisPlay = 0;

  // --- the penalty call ---
  SideInts SidePenaltyCount{};  // alias PenaltySideFlag / PenalizedSide
  IceInts PenaltyOffender{};    // (position, side) 1 = penalised in this call
  int ScrumKind = 0;            // 0 ordinary, 1 matching after a scrum, 2 fight
  int DelayedPenalty = 0;       // 0 none, 1 signalled, 2 under way
  int DelayedFouledSide = 0, DelayedOffendingSide = 0;
  std::string DelayedPenaltyKind;  // "HIT"/"MISC"
  int DelayedPenaltyAnnounced = 0;
  int GoaliePenalty = 0;
  std::string GoaliePenaltyKind;
  int OverGlassPenalty = 0, TooManyMenPenalty = 0, InstigatorCalled = 0, MatchPenalty = 0;
  std::string PenaltyName, PenaltyAnnouncement;

  // --- penalties being served, per player (side, slot) ---
  PlayerInts PenaltySeconds{};
  PlayerInts MisconductSeconds{};
  PlayerInts PenaltyKind{};       // 0 none, 1 Minor .. 6 Dbl-Major
  PlayerInts GameMisconduct{};
  PlayerInts InPenaltyBox{};      // alias PenaltyFlagB
  PlayerInts SubstituteAllowed{}; // alias PenaltyFlagD
  PlayerInts JustPenalized{};     // -99 = penalised on this play (alias PenaltyFlagI)
  PlayerInts ServesFullTime{};    // alias PenaltyFlagG
  PlayerInts FightPenaltyFlag{};
  PlayerInts StoppageWait{};      // 99 must wait for a stoppage, 1 waiting
  PlayerInts ServingOnly{}, ServingOnlyB{};
  PlayerInts GamePenaltyCount{};
  PlayerInts MisconductThisGame{}, PenaltyFlagH{}, PenaltyFlagF{};
  SideInts PenaltyMinutes{};      // team penalty minutes of the game

  // The box score's penalty summary: every row of the game.
  std::vector<std::string> PenaltySummaryLines;
  int PenaltySummaryCount = 0;

  // Fields faceoffs, penalties, injuries and fights add below.
};

}  // namespace engine
