// Live game state kept by the game flow: situation, clock, turn, the outcome
// chart of the play, calibration, shifts and energy, team tables of the game.
// Part of GameState (game_state.h); reset by InitNewGame.
#pragma once

#include <string>

#include "engine/state_types.h"

namespace engine {

struct FlowState {
  // --- situation, turn and flow control ---
  std::string IceState;      // situation word ("FACEOFF-CENTER-1", "OFFENSE-ZONE", "RUSH" ...)
  std::string PlayCall;      // call of the coming play
  std::string PlayResult;    // drawn result of the play
  std::string PlayResultB;   // final result word of the previous play
  int PuckSide = 1;          // side in possession
  int OtherSide = 2;
  int TurnSide = 1;          // side whose decision the game waits for (alias DecidingSide)
  int Period = 1;            // 1..RegulationPeriods, higher in overtime
  int ClockSeconds = 1200;   // seconds left in the period
  int ClockTenths = 0;       // 0..9, shown under one minute
  double PlaySeconds = 0;    // length of the play just resolved (alias PlayDuration)
  int PeriodEndingFlag = 0;  // the play takes/has taken the rest of the period
  SideInts Goals{};
  std::string GameOver = "N";
  std::string PendingAction = "NONE";  // simulate-ahead target caption or "NONE"
  int StopRequest = 0;                 // clock asks to leave the game loop (alias PauseRequested)
  int NoDisplay = 0;                   // 1 while the game runs without display
  int SkipShooterList = 0;             // evaluate-only run: chart built, no roll
  int EstimateRun = 0;                 // play box's shot estimate running (alias ChartProbe)
  std::string PlayStartIceState;       // IceState at the start of the last non-faceoff play
  std::string LastPlayCall;
  int ShootoutRound = 1;               // >= 2 at game end: went to a shootout
  int ShootoutFavouredSide = 0;
  SideInts ShootoutGoals{};
  Arr2<std::string, 0, 50, 0, 2> BoxLines;  // (round, side): "G" goal, "X" none
  int GoalieOtLoss = 0;                      // 1 once the game has reached overtime
  SideInts StepValues{};                     // timeouts left
  double PlayBalance = 0;                    // momentum -0.5..0.5, side 1 favoured below 0

  // --- goalie pull ---
  SideInts PlaySideTable{};       // 1 while the goalie is pulled (alias GoaliePulled)
  SideInts FaceoffTable{};        // 1 once a play ran with the goalie pulled (alias EmptyNetThisPlay)
  SideInts ExtraAttackerState{};  // 0 in net, 1 pulled during play, 2 pulled at a faceoff
  SideInts GoalieSlot{};          // goalie of record, 0 = none
  SideInts ShownSkaterCount{};    // the play's skater counts, as the rink shows them (PLAYBYPLAY carries them)
  SideInts SkaterCountBefore{};   // skater counts just before the play resolution
  int PowerPlaySide = 0;

  // --- puck carrier and rush ---
  int PlayStep = 0;  // ice position of the puck carrier (alias PuckCarrierPosition)
  // The rush partners are the assist candidates (Assist1Slot, Assist2Slot);
  // the third partner is kept here.
  int PasserSlot = 0;
  int ScreenerSlot = 0, ScreenerPosition = 0, ScreenerCount = 0;

  // --- condition in the game ---
  PlayerInts Energy{};          // (side, slot) current energy
  PlayerInts ShiftSeconds{};    // (side, slot)
  PlayerInts TimeOnIce{};       // (side, slot) seconds on the ice in this game
  PlayerInts TotalsMentioned{}; // (side, slot)
  PlayerInts GoalieGameForm{};  // (side, slot) goalie's form for this game

  // --- calibration of the new game ---
  double ShotRateFactor = 1, ShootingFactor = 1, PenaltyRateFactor = 1, FightRateFactor = 1,
         PowerPlayFactor = 1;
  double ForwardScoringFactor = 1, DefenceScoringFactor = 1;
  int SeasonCaseYear = 0;                  // 0, or 1973 for the special season
  Arr<int, 0, 288> PowerPlayRank{};        // by league team; 0 for teams not in the game
  Arr<int, 0, 288> PenaltyKillRank{};

  // --- incidents of the play ---
  int ShortestPenaltyLeft = 999;  // smallest PenaltySeconds > 0 at play start, 999 none
  int TensionFlag = 0;            // tempers are up this play (also TempersFlared)
  int UpsetPlayerSlot = 0;
  int PlayFlagE = 0;              // side of UpsetPlayerSlot
  int ScrumPlayers = 0;
  int ScrumLine = 0;  // play-text line before the incident's penalty lines (aliases IncidentTextStart, LineChangeMarks(1))
  int LineBrawlFlag = 0, GoalieFightFlag = 0;
  int PlayWordC = 0;  // post-whistle scrum with no recorded participants

  // --- outcome chart (weights out of 1000, cumulative in this order) ---
  long ChartAdvance = 0, ChartPenaltyDefence = 0, ChartPenaltyOffence = 0, ChartPenaltyBoth = 0,
       ChartFight = 0, ChartPass = 0, ChartGoal = 0, ChartSave = 0, ChartBlock = 0, ChartMiss = 0,
       ChartClear = 0, ChartOffside = 0, ChartShot = 0, ChartTurnover = 0;
  double ToNeutralShare = 0.55, ToDefenseShare = 0.12, ToRushShare = 0.04;
  double ShotChance = 0;  // probability that a shot on goal scores
  int ShotLocation = 0;   // 1 close-in, 2 mid-range, 3 point, 4 rush
  double EraPenaltyFactor = 1, EraShotsPerGame = 0;
  int PotentialPlay = 0;
  int OpenShotFlag = 0;
  int BehindNetShotAllowed = 0;

  // --- texts of the event ---
  Arr<std::string, 0, 150> AnnouncerLines;  // sentence spoken with each play-text line
  std::string SpokenTimeText;
  std::string EventLineText;
  std::string PlayClockText;
  int EventMinutes = 0, EventSeconds = 0, EventElapsed = 0;

  // --- team tables of the game (per side; per side and period 0..20) ---
  SideInts ShotsOnGoal{}, MissedNet{}, BlockedShots{}, Hits{}, PowerPlayGoals{}, PowerPlayChances{}, ScoringChances{},
      TimeOfAttack{}, GameAssists{};
  PeriodInts PeriodGoals{};   // (side, period)
  PeriodInts GoalieStatA{};   // power-play opportunities (side, period)
  PeriodInts GoalieStatC{};   // scoring chances (side, period)
  PlayerInts SideByteTableB{};  // player's scoring chances in this game (side, slot)
  // Player's on-ice even-strength goals / shots for and against (side, slot).
  PlayerInts SlotByteTableA{}, PlayerByteTableA{}, SlotByteTableB{}, PlayerByteTableB{};

  // Fields the game flow adds below.
  int PlayBalanceSeconds = 0;   // played seconds since the balance was last eased
  int TimeoutRest = 0;          // a team called its timeout at this stoppage
  int ClockWordA = 10;          // ice condition, 10 fresh, never below 1
  int PeriodEndDescribed = 0;
  int PeriodEndedFlag = 0;      // 1 once a period end has been processed
  int PeriodRecapPending = 0;   // a period ended and the game goes on: the screen shows its recap
  PlayerInts PowerPlaySeconds{}, ShorthandedSeconds{};  // (side, slot)
  PlayerInts ShiftCounted{};    // (side, slot) 1 once the current shift is counted
  int ClockAtLastPlay = -1;     // ClockSeconds at the previous play start
  std::string PrevIceState;     // situation at the start of the play (kept over faceoffs)
  double PlayStartPotential = 0;
  int ShooterListRebuild = 0;
  std::string NeutralIce = "N";
  Arr<int, 0, 4> StoppageKindFlags{};  // 1 fan, 2 scoreboard, 3 horn, 4 lights
  Arr<int, 0, 1> StoppageTextLine{};   // 0 scoreboard kind, 1 the other kinds
  Arr2<int, 0, 20, 0, 2> TvTimeoutTaken{};  // (period, window 1..2)
  // Game end. In a tie WinnerSide and LoserSide are 0: nothing reads a tie as a win.
  int WinnerSide = 0, LoserSide = 0;
  SideInts ShootoutBonus{};
  std::string GameStopFlag = "N";
  std::string MessageText;      // scratch text of the last announcement
  // Era rates of the play (league goals per shot) and the shooter's figures.
  double ShooterSeasonRate = 0, GameEraRate = 0.094, ShooterEraRate = 0.09;
  int ShooterEraRateFromSeason = 0;
  Arr<double, 0, 2> PlayerFactor{};
  int ShortHandedGoalsTotal = 0;       // attacking side's real-season short-handed goals
  double OnGoalShare = 0, MissShare = 0;
  // Overuse of the defending goalie / the shooter, 0 none (0 for both is
  // GoalieOveruseSide and ShooterOveruseSide at 0).
  int GoalieUsageLevel = 0, DefenderUsageLevel = 0, ShooterUsageLevel = 0;
  int PlayRoll = 0;                    // the roll of 1..1000 of the last play
  // On-ice even-strength counts against (side, slot); the four tables above
  // (SlotByteTableA goals, PlayerByteTableA shots, SlotByteTableB missed,
  // PlayerByteTableB blocked) hold the counts for.
  PlayerInts OnIceGoalsAgainst{}, OnIceShotsAgainst{}, OnIceMissedAgainst{}, OnIceBlockedAgainst{};
  int RunPlayDepth = 0;         // plays under way (a play started from the next play box nests once)
  int PlayBoxDue = 0;           // the next play box is to be built by the outermost play
  int PlayStartSide = 1;        // PuckSide as this play started (the scorer's side of a goal)
  // Side control saved by the game options when confirmed during a game ("" none).
  Arr<std::string, 0, 2> SavedSideControl;

  std::string PrevLastNamedPlayer;
  int ShootoutUnderway = 0;          // the shootout has started
  int LastSecondsShot = 0;           // shot in the last seconds of the period
  int ZoneEntryForced = 0;           // the zone entry is told without its entry test

  int PlayAttackSide = 1;  // PuckSide as the play starts
  int PlayDefendSide = 2;
  int FightAtStoppage = 0;      // the fights of this call broke out after the whistle

  // --- shootout and penalty shot ---
  double ShootoutChance = 0;
  double PenaltyShotChance = 0;
  Arr2<std::string, 0, 50, 0, 2> ShootoutLines;  // (round, side) summary line of each attempt
  SideInts ShootoutWinGoal{};
  std::string CommandMessage;

  PeriodInts PeriodShots{};        // shots on goal (side, period)
  PlayerInts ShootoutShotTaken{};  // (side, slot)

  int PlayTraceSwitch = 0;  // 1 traces the next play (debug builds log it)
};

}  // namespace engine
