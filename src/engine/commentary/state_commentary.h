// Live game state of the play-by-play commentary: the play text of the
// current play, the game's event log, per-play commentary marks. Part of
// GameState (game_state.h).
#pragma once

#include <string>
#include <vector>

#include "engine/state_types.h"

namespace engine {

// One row of the game's event log.
struct EventLogRow {
  int Period = 0;
  std::string Time;      // 5 characters or "-----"
  std::string Team;      // 3 characters
  std::string Strength;  // "EV", "PP", "PK", "EN"
  std::string Kind;      // 10 characters
  std::string Text;      // 60 characters
  std::string Score;     // running score, 7 characters
};

struct CommentaryState {
  // Lines of the current play (1..100; append = raise the count, store at it).
  // Lines -5..0 stay empty so a look-back from the first line reads "".
  Arr<std::string, -5, 100> PlayText;
  int PlayTextCount = 0;
  Arr<int, 0, 100> PlayTextSide{};
  Arr<int, 0, 100> StepSound{};
  Arr<int, 0, 100> SlotFlagC{};  // presentation marker (2 line change, 99 goal line, 101..104 chance bands; alias PlayTextLineMark)

  // The game's event log: every row of the game.
  std::vector<EventLogRow> ScoringPlayText;
  int PlayCount = 0;

  std::string LastNamedPlayer;
  int StickBroken = 0;
  int StickBreakerSlot = 0, StickBreakerSide = 0;
  std::string StickBreakerName;
  int PlayFlagF = 0;             // a stick broke this play
  PlayerInts PlayerGameFlagB{};  // (side, slot) may not touch the puck: no stick (alias NoStick) or a delayed penalty
  PlayerInts BrokeStickInGame{};
  int LastPuckHolderSlot = 0;
  std::string SetupPasserName, SetupReceiverName;
  std::string ReceiverName;
  int ReceiverPosition = 0;
  int HitDescribed = 0;
  int NoShotBuildUp = 0;
  int PuckDumpedIn = 0, DumpAndChaseDone = 0;  // PuckDumpedIn: alias DumpInPending, NoOffsideFlag
  Arr<int, 0, 100> SideValueB{};          // possession side per line (alias PlayTextZoneSide)
  int HitPending = 0, DumpRecovered = 0;
  int TwoLinePassCalled = 0;
  int GameCounterA = 0;         // power-play shot counter
  Arr<int, 0, 2> SideWordsB{};  // 1 deflection goals, 2 deflections of the game
  int BadAngleShot = 0, ShotMoveCode = 0;
  std::string ShotKind;  // kind word of the current shot
  std::string SpokenSummaryText;  // also the final-score sentence of the game end (ScoreSentence, FinalScoreSpeech)
  Arr<std::string, 0, 50> VideoStepText;
  int VideoStepCount = 0;

  // Fields the commentary adds below.
  int PlayTextDropped = 0;                // lines past the 100th not written this play
  int PlayTextHigh = 0;                   // highest line count reached since the shown texts were last cleared
  Arr<int, 0, 100> PlayTextClockOut{};  // 1: the clock shows the period run out from this line (every line has a slot)
  int LastShotChancePct = 0;            // goal chance of the last shot line, whole percent
  Arr<int, 0, 1> SideValueC{};          // 0 shooter shown for the play, 1 the shooter whiffed
  // The assistants of the play's goal that the now-playing panel weighs, set
  // after the play's shots (aliases FirstAssistSlot, SecondAssistSlot).
  int ShownAssistSlotA = 0, ShownAssistSlotB = 0;
  int FreezeDescribed = 0;                                 // the save line told the goalie held the puck
  int GoalReviewed = 0;                                    // a goal of this play went to video review
  int AcrobaticSave = 0;                                   // the save line used the acrobatic phrase
  int NewCarrierSlot = 0;  // player who came out with the puck
  int NewCarrierPosition = 0;  // his on-ice position when the goalie played a dump (6)
  int DumpOutletTold = 0;      // the goalie played the dump and made the outlet (0 on any other turnover of a dump)
  // The dumping side won its dump back, and on which line (alias RecoveryLineFlag).
  int ChaseRecovered = 0, ChaseRecoveryLine = 0;
  int ScrambleSide = 0;                                    // side that comes out of a scramble with the puck
  std::string PressureDefenderName, PressuredCarrierName;  // the pressure line's two players
  int BreakoutPassing = 0;                                 // breakout passes are being told
  int SetupReceiverSlot = 0;  // roster slot of SetupReceiverName (aliases PassToSlot, ShotSetupShooterSlot)
  int BreakoutCallDone = 0, ZoneEntryDone = 0;             // told once a play
  int CarryNeutralDone = 0, CarryUpIceDone = 0;
  Arr<std::string, 0, 100> PbpSideCodes;  // rink-view zone code of a play step ("O", "N", "D"; alias PbpLineZones)
  std::string RushDefenderNames;          // defenders back on a rush (only while DescribeRush runs)
  PlayerInts LastGameTold{};              // (side, slot) the last-game remark was made
  int PressureDescribed = 0;              // the pressure lines were told this play
  int HitPlayerSlot = 0;                  // hit player who may be hurt (the injury check reads it)
  int RushCarrierSlot = 0;                // carrier of the rush DescribeLoosePuck picked
  std::string RushCarrierName;
  // Animation step of the shot (the step RecordVideoStep left, 0..50).
  int VideoStep = 0;
  int VideoStepHigh = 0;  // highest step recorded since the steps were last erased
  Arr<int, 0, 50> StepBadAngle{}, StepDeflected{}, StepDeflectorSpot{};
  Arr<std::string, 0, 50> StepResult;

  // The faceoff's bad blood (FaceoffBadBlood) is the incidents' BadBlood.
  // Player to hurt later (slot, side), until the next faceoff; the injury
  // check's HitVictimSlot.
  int LingeringInjurySlot = 0, EngineWordA = 0;

  std::string CarrierName;  // the play's puck carrier (short name)

  int RushMateSlot = 0;  // the team-mate the loose-puck line named as the rush carrier

  std::vector<std::string> PbpLines;  // the long play-by-play of the game
  int PbpLineCount = 0;
};

}  // namespace engine
