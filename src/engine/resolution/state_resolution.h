// Live game state written by the play resolution (ApplyPlayResult and the
// event pickers): credited players, the save and clear outcomes, goalie
// records of the game. Part of GameState (game_state.h).
#pragma once

#include <string>
#include <vector>

#include "engine/state_types.h"

namespace engine {

// Entries of a side's list of the goalies it used in a game.
inline constexpr int MaxGoaliesUsed = 99;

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
  std::string ClearDestination;  // where a clear ends (alias ClearOutcome)

  PeriodInts SideTableD{};   // blocked shots (side, period)
  PlayerInts SaveStreak{};   // (side, slot) goalie's saves since the last goal against in this game
  int GoalieWinSlot = 0, GoalieLossSlot = 0;  // goalies in line for the win and the loss
  SideInts GoaliesUsed{};
  // (side, order of use) goalies used, entries 1..99; the running state of
  // an internet game carries the first nineteen.
  Arr2<int, 0, 2, 0, 99> GoalieSlots{};

  // Scoring summary and the latest goal's ticker text.
  std::vector<std::string> ScoringSummaryLines;
  int ScoringSummaryCount = 0;
  std::string LastGoalText;
  Arr2<int, 0, 2, 0, 99> GoalScorers{};  // (side, goal number) scorer of each goal

  // Fields the play resolution adds below (the per-play marks it clears at
  // play start among them).

  // --- per-play marks, cleared by ClearPlayMarks at play start ---
  int ShotKindCode = 0;        // the by-kind counters' index: ShotLocation 1..4, 5 deflected, 0 none
  int ReboundPass = 0;         // 1 while the play loop resolves a rebound shot (aliases ReboundShot, ReboundFlag)
  std::string MissDestination;  // what follows a miss or block (alias ReboundOutcome, "what follows a shot")
  int MissDefenderSlot = 0;     // defending defenceman drawn by the outcome draws (alias ReboundDefenderSlot)
  int MissOutOfPlay = 0,
      SecondReboundOut = 0;  // shot / rebound left the rink (aliases ShotOutOfPlay, PuckOutOfPlay, ReboundOutOfPlay)
  int EmptyNetShot = 0, HitPost = 0;
  int OverGlassSide = 0, PresetPenalty = 0;  // side that shot the puck over the glass (OverGlassPenalty)
  std::string PresetPenaltyName;
  // The screening forward a preset goalie's foul was called on: the text
  // names him even when the play has since moved him off the screen.
  int PresetScreenSlot = 0;
  int ScrumMark = 0, ScrumMarkPrev = 0, ScrumDescribed = 0;
  // Both players of a post-whistle scrum written into PlayerTableB by the
  // resolver: the fight scene then plays a short scrum (alias FightAnimationMark).
  int ScrumPairRecorded = 0;
  int FightScrum = 0;  // a fight's penalties to both sides: no whistle scrum (alias ScrumSuppressed)
  int ScrumTextGiven = 0;
  int RefillIcePositions = 0;
  // A call of this play put a player under the stoppage wait: the faceoff
  // after it releases no waiting player (alias MisconductGiven).
  int StoppageWaitCalled = 0;
  std::string ReturnNotice;
  int ReceiverSlot = 0, SecondReceiverSlot = 0;
  std::string SecondReceiverName;  // the second candidate's short name, empty when dropped
  std::string PuckHandlerName;
  std::string GoalieName;
  std::string TurnoverZone = "O";
  int PlayStartCarrier = 0;
  int LoopGoalie = 0;          // defending goalie as the play loop began
  int BreakoutChance = 0;      // breakout-text chance of the play, percent
  std::string PlayIceState;    // IceState at the play-level reset
  // Sides penalised on this play (2 for coincidental penalties); the
  // penalty summary's dating calls it the play's penalty count.
  int PenaltyTotal = 0;
  int QuickStrike = 0;
  int RunPlayMarkA = 0;
  // The side with the puck of a faceoff or neutral-zone play that ended in a
  // shot, a turnover or a penalty (0 none).
  int PenaltyRelayMarkC = 0;
  SideInts ScrumCandidate{};  // who may start a scrum after the whistle (alias ScrumPlayerSlot)
  SideInts ReturnedFromBox{};

  // --- game values of the resolution ---
  SideInts StartingGoalie{};
  PlayerInts PlayerNoteGiven{};     // (side, slot) last-game note given in this game
  std::string TurnoverList;         // " GvA-name(game,season)" / " TkA-..." entries
  int LoneRusherSlot = 0;           // lone attacker of a "1-0" rush (alias BreakawaySlot)
  Arr<std::string, 0, 2> SkaterSignature;

  // --- stage values of the play (set and read within a play) ---
  int HitVictimSlot = 0;  // big-hit victim of PuckSide (RunOverSlot to the injury check)
  Arr<int, 0, 50> VideoStepClock{};
  Arr2<int, 0, 2, 0, 100> PlayerTableB{};  // (side, play-text line) position penalised at that line
  int PenaltyShotFouler = 0;
  int InstigatorThisGame = 0;
  std::string ManpowerWords;  // " - Power Play", " - Shorthanded" or "" (alias ManpowerNote)
  Arr<std::string, 0, 2> GoalieInNetName;
  std::string OwnGoalieName;
  int LateGameText = 0;
  // 1 while the result of the play just resolved is on display (the home
  // lineup's faceoff mask waits for it).
  int PlayWordsD = 0;
  int ShotStruggle = 0;
  // The set-up pass's names are the commentary's SetupPasserName and
  // SetupReceiverName (aliases ShotSetupAssistName, ShotSetupShooterName); the
  // build-up reads Assist1Slot, Assist1Position and PlayStep themselves.
  int InterferenceCall = 0, SlashingCall = 0, TrippingCall = 0;
  int PlayLane = 0;
  int BuildUpDue = 0;
  int BreakoutDue = 0;  // the breakout commentary tells this play (alias BreakoutPlay)
  int BreakoutCallPending = 0;  // the resolver tells the breakout call this play (alias BreakoutCallDue)
  int PeriodBreak = 0;  // 1: the period ended in this play and the game goes on
  int PlayEndSide = 0;  // the side with the puck when the play ended

  // --- marks of the breakout, faceoff and trace stages of a play ---
  // The breakout step reads the commentary's marks: BreakoutCallMark is DumpAndChaseDone,
  // BreakoutCallMarkB BreakoutCallDone, FaceoffCallMark PuckDumpedIn, CarryMark ZoneEntryDone.
  std::string LastFaceoffState;
  std::string TraceStrength;
  // PlayFromFaceoff and OffensiveZoneDraw as the play started, for the trace.
  int TraceFromFaceoff = 0, TraceZoneDrawWon = 0;
  // 1 while the play runs that the coach called from the offensive zone's
  // pass list (set by the list's play, cleared once the play is applied).
  int PassTargetChosen = 0;
  int GoalChance = 0;               // goal chance of the current shot (out of 1000, or percent on a rebound)
  PeriodInts PowerPlayGoalsByPeriod{};
  PlayerInts CoincidentalPenalty{}; // (side, slot) penalty called in a post-whistle incident

  int ShotLogEntry = 0;  // log entry of the play's first shot while it is told (0 none)
  // Marks the play resolution leaves for the commentary.
  int GoaliePassPlay = 0;            // shot follows the defending goalie's save and outlet pass
  std::string RandomDefenderName;    // skater of OtherSide PickRandomSkaterName picked (alias BreakoutSkaterName)
  std::string PlayZoneLetter = "N";  // zone of the play: "D", "N" or "O"

  int CarrierSide = 0;  // input of PickPuckCarrier (aliases LoosePuckSide, PossessionSide)
  std::string TurnoverKind;
  std::string OddManRush;  // "1-0", "2-1", "3-1", "3-2"

  int DelayedFouledSide = 0, DelayedOffendingSide = 0;
  std::string DelayedPenaltyKind;  // "HIT"/"MISC"
  // OverGlassPenalty: PuckOverGlass in the resolver, PenaltyOnPlay and DelayOfGameCall in the
  // commentary; TooManyMenPenalty: BenchMinorCalled there.
  int OverGlassPenalty = 0, TooManyMenPenalty = 0, InstigatorCalled = 0;

  IceInts PrevOnIce{};  // players before the current change
  SideInts LineChanged{};
  // The number the play announcing a line change has among the shown plays
  // (LineTextKey); no change is told again on the play right after it.
  int LineChangeTextPlay = 0;

  // By on-ice position: 1 = the attacker joins the rush (aliases
  // RushJoinFlags, RushParticipant); 1 = defenceman 4 or 5 is back against
  // it (alias DefendersBack).
  Arr<int, 0, 6> SlotFlagA{}, SlotFlagB{};

  Arr<int, 0, 100> OneMinuteLine{};
};

}  // namespace engine
