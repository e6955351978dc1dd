// Live game state of faceoffs, penalties, injuries and fights. Part of
// GameState (game_state.h).
#pragma once

#include <string>
#include <vector>

#include "engine/incidents/box_table.h"
#include "engine/state_types.h"

namespace engine {

struct IncidentState {
  // --- faceoffs ---
  Arr<std::string, 0, 2> FaceoffCalls;  // call each side chose for the coming faceoff
  std::string DrawCall;                 // "COMPUTER" or the human attacking side's draw call (alias FaceoffCall)
  int DrawCallSide = 0;
  SideInts FaceoffTakerPosition{};      // 1..3, default 2
  SideInts FaceoffTakerSlot{};
  int DrawPlayWon = 0;        // alias FaceoffDrawPlay, DrawPlayFlag, DrawPlay
  int OffensiveZoneDraw = 0;  // alias OffensiveFaceoffFlag
  int PlayFromFaceoff = 0;    // 1 began with a faceoff, 999 attacking-zone win (alias FaceoffWinMarker)
  int KeepPuckInZone = 0;     // alias FaceoffBreakout, DrawPlayBonusFlag, FaceoffQuickPlay
  int PlayAfterFaceoff = 0;

  // --- injuries ---
  PlayerInts InjuryState{};   // (side, slot) 0 healthy, 1..3 hurt and off, 99 out for the game
  std::string PlayFlagA = "N";  // injury pending
  int InjuredSlot = 0, InjuredSide = 0;
  int InjuryThisPlay = 0, FightThisPlay = 0;

  // --- the penalty call ---
  IceInts PenaltyOffender{};    // (position, side) 1 = penalised in this call
  int DelayedPenalty = 0;       // 0 none, 1 signalled, 2 under way
  int DelayedPenaltyAnnounced = 0;
  int GoaliePenalty = 0;
  std::string GoaliePenaltyKind;
  int MatchPenalty = 0;
  int HitOnPlay = 0;        // the play's text described a body check
  std::string PenaltyName, PenaltyAnnouncement;

  // --- penalties being served, per player (side, slot) ---
  PlayerInts PenaltySeconds{};
  PlayerInts MisconductSeconds{};
  PlayerInts PenaltyKind{};       // 0 none, 1 Minor .. 6 Dbl-Major
  PlayerInts GameMisconduct{};
  BoxTable InPenaltyBox{};        // alias PenaltyFlagB
  PlayerInts SubstituteAllowed{}; // alias PenaltyFlagD
  PlayerInts JustPenalized{};     // -99 = penalised on this play (alias PenaltyFlagI)
  PlayerInts ServesFullTime{};    // alias PenaltyFlagG
  PlayerInts FightPenaltyFlag{};
  PlayerInts FightPenalised{};    // 1 = penalised for fighting (fighter, joiner, goalie's server)
  PlayerInts StoppageWait{};      // 99 must wait for a stoppage, 1 waiting
  PlayerInts ServingOnly{}, ServingOnlyB{};
  PlayerInts GamePenaltyCount{};
  // A misconduct was given to him in this game (alias PenaltyCount, the box
  // file's byte): his games-without-misconduct run starts again.
  PlayerInts MisconductThisGame{};
  PlayerInts PenaltyFlagH{}, PenaltyFlagF{};
  SideInts PenaltyMinutes{};      // team penalty minutes of the game

  // The box score's penalty summary: every row of the game.
  std::vector<std::string> PenaltySummaryLines;
  int PenaltySummaryCount = 0;

  // Fields faceoffs, penalties, injuries and fights add below.
  // --- faceoffs ---
  std::string FaceoffSpot;         // faceoff state of the last draw
  std::string GoalieChangeSpeech;  // announcer's goalie-change and stoppage notices (FaceoffSpeech, AnnouncerNoticeText)
  Arr<int, 0, 100> FaceoffCueLines{};  // 1 = the faceoff animation runs at this line
  Arr<int, 0, 100> FaceoffCueSides{};  // winner of the draw, for the animation
  int FaceoffCueSteps = 1;             // pass steps of the animation, 1..3
  int PlayFlagD = 0;  // loser had its extra attacker on when play stopped on a shot or goal

  // --- the penalty call's working state (one call) ---
  int PenaltyTurnSide = 0, PenaltyTurnPosition = 0, PenaltyTurnSlot = 0;  // offender being handled
  int ChargedSlot = 0;           // slot the penalty is charged to (the goalie for his own penalty)
  std::string PenaltySeverity;   // "minor", "double minor", "major", "match"
  int PenaltyLength = 0;         // minutes
  int ThirdFightMajor = 0;
  // (position, side): may get a misconduct / it is a game misconduct; the
  // resolver clears both at play start and may mark them before the call
  // (aliases PenaltyInvolved, PenaltyMisconduct).
  IceInts MisconductCandidate{};
  IceInts GameMisconductCandidate{};
  PlayerInts PlayerGameFlagA{};  // instigator penalties in this game
  PlayerInts PlayedFlag{};       // 1 ejected in this game; after a suspension draw its games
  int BenchesCleared = 0;
  SideInts BrawlJoinerCount{};
  PlayerInts BrawlJoiner{};
  std::string GameSuspensionText;  // box score "Suspension: "
  std::string EjectionText;        // box score "Ejections: "

  // --- fights ---
  // The fight weight of a play is the chart's ChartFight (FightWeight), its
  // size LineBrawlFlag (FightSceneFlag) and the goalies' part GoalieFightFlag
  // (GoaliesFighting), all kept with the chart.
  int BadBlood = 0, AngryFaces = 0, EarlyFightSaid = 0;
  int NumFights = 0;     // fights of this call (the resolver's FightCount)
  int GoalieFight = 0;   // a skater of PuckSide fights the goalie of OtherSide
  int FightInPlay = 0;
  IceInts DoubleFightMajor{};  // (position, side)
  Arr2<std::string, 0, 2, 0, 99> FighterNames;  // (side, fight)
  Arr2<int, 0, 2, 0, 99> FighterSlots{};
  Arr2<int, 0, 2, 0, 99> FighterPositions{};
  SideInts FirstFighterSlot{};

  // --- injuries ---
  PlayerInts OneGameInjury{};  // entered in InjuryText as a one-game injury
  std::string PlayNotice;      // the engine's running notice text

  SideInts FaceoffsWon{};

  SideInts SidePenaltyCount{};  // alias PenaltySideFlag / PenalizedSide
  int ScrumKind = 0;            // 0 ordinary, 1 matching after a scrum, 2 fight
};

}  // namespace engine
