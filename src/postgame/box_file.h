// The box file of a game: four 30000-byte records (the box score text and a
// snapshot of the game state; the summaries and the event log; the
// play-by-play lines and per-player tables of each side). Stored under a
// bare name in the league folder: "BOXn.BOX" for a posted game, "BOX-EX.box",
// "TempBox", "Temp.box" or a halted game's ".HAL" name otherwise.
#pragma once

#include <optional>
#include <string_view>
#include <string>

#include "league/record.h"

namespace postgame {

using league::Arr;
using league::Arr2;
using league::Arr3;
using league::Byte;
using league::Double;
using league::Filler;
using league::FixedString;
using league::Integer;
using league::Long;

inline constexpr std::size_t BoxRecordLength = 30000;
inline constexpr int BoxFormatStamp = 2011;
inline constexpr Byte BoxMarker = 99;
inline constexpr int BoxTextLinesHeld = 140;  // of the 150 entries, as the loader reads them
inline constexpr int BoxTextWidth = 115;
inline constexpr int BoxScoringLinesHeld = 30;
inline constexpr int BoxPenaltyLinesHeld = 50;
inline constexpr int BoxEventsHeld = 300;
inline constexpr int BoxEventTextsHeld = 290;
inline constexpr int BoxPbpLinesPerSide = 350;

using SlotSideBytes = Arr2<Byte, 1, 50, 1, 2>;  // [slot, side], slot fastest

// One player's statistics of the game (38 bytes).
struct BoxPlayerLine {
  Byte GamesPlayed = 0, GameCountB = 0, Goals = 0, Assists = 0;
  Byte PlusMinus = 0;  // plus-minus + 20
  Byte PenaltyMinutes = 0;
  Integer TimeOnIce = 0, PowerPlayTime = 0, ShorthandedTime = 0;
  Byte Shifts = 0, ShotsOnGoal = 0, PowerPlayGoals = 0, PowerPlayAssists = 0, ShorthandedGoals = 0,
       ShorthandedAssists = 0, FaceoffsWon = 0, FaceoffsLost = 0, GameWinningGoals = 0, MissedShots = 0,
       PenaltyShotAttempts = 0, PenaltyShotGoals = 0, Giveaways = 0, EmptyNetGoals = 0, Hits = 0,
       BlockedShots = 0, Takeaways = 0, GoalsAgainst = 0, PenaltyShotsFaced = 0, PenaltyShotGoalsAllowed = 0;
  Filler<3> Unfilled32;
  Byte Saves = 0;
  Filler<2> Unfilled36;

  template <class V>
  void Fields(V& v) {
    v(GamesPlayed), v(GameCountB), v(Goals), v(Assists), v(PlusMinus), v(PenaltyMinutes);
    v(TimeOnIce), v(PowerPlayTime), v(ShorthandedTime);
    v(Shifts), v(ShotsOnGoal), v(PowerPlayGoals), v(PowerPlayAssists), v(ShorthandedGoals);
    v(ShorthandedAssists), v(FaceoffsWon), v(FaceoffsLost), v(GameWinningGoals), v(MissedShots);
    v(PenaltyShotAttempts), v(PenaltyShotGoals), v(Giveaways), v(EmptyNetGoals), v(Hits);
    v(BlockedShots), v(Takeaways), v(GoalsAgainst), v(PenaltyShotsFaced), v(PenaltyShotGoalsAllowed);
    v(Unfilled32), v(Saves), v(Unfilled36);
  }
};

// Record 1 up to the two variable-length SideControl texts.
struct BoxScoreHead {
  Arr<Byte, 1, 2> Team, Goals;
  Arr2<Byte, 1, 10, 1, 2> PeriodGoals;
  Byte Period = 0;
  Long ClockSeconds = 0;
  FixedString<20> IceState;
  FixedString<1> GameType;
  Integer ScheduleGame = 0;
  FixedString<1> GameBoxFlag;
  Byte PlayBoxSide = 0, PuckSide = 0, OtherSide = 0, ShooterSlot = 0;
  FixedString<20> PlayResult, PlayResultB;
  Arr2<Long, 1, 50, 1, 2> TimeOnIce, PowerPlaySeconds, ShorthandedSeconds;
  SlotSideBytes Energy;
  Arr2<Long, 1, 50, 1, 2> ShiftSeconds;
  Arr2<Byte, 1, 6, 1, 2> OnIce;
  Byte GoalieWinCredit = 0, GoalieLossCredit = 0, GameDay = 0, GameMonth = 0;
  Integer GameYear = 0;
  Byte Reserved1 = 0;
  FixedString<20> StoredDate;
  Arr<FixedString<8>, 1, 2> TeamRecordText;
  Arr2<Integer, 1, 50, 1, 2> PlayerNumber;
  Arr2<BoxPlayerLine, 1, 50, 1, 2> PlayerGameLine;
  SlotSideBytes PenaltyFlagF;
  Byte GameWordC = 0;
  Arr<Byte, 1, 2> StepValues;
  FixedString<1> PlayoffGame;
  Byte PlayoffSeries = 0, PlayoffGameNumber = 0, PlayoffRound = 0, PlayoffFlag = 0;
  SlotSideBytes InjuryReturnMonth, InjuryReturnDay, Scratched;
  FixedString<60> InjuryText, GameNoteText, EjectionText;
  Arr3<Byte, 1, 2, 1, 2, 1, 50> LineChoiceA;  // [k, side, slot]
  Arr3<Byte, 1, 3, 1, 2, 1, 50> LineChoiceB;
  Arr<Byte, 1, 2> PenaltyMinutes, ShotsOnGoal, FaceoffsWon, Hits, PowerPlayChances, PowerPlayGoals;
  Arr<Integer, 1, 2> TimeOfAttack;
  Arr<Byte, 1, 2> BlockedShots, MissedNet;
  Byte GameWordD = 0, ShootoutTurn = 0;
  SlotSideBytes PlayerGameFlagF;
  Arr2<FixedString<40>, 1, 2, 1, 10> ShootoutLines;  // [side, k]
  Filler<50> Spare50;
  Arr<Byte, 1, 2> ShootoutGoals;
  Arr2<FixedString<1>, 1, 2, 1, 50> PlayerMark;  // [side, slot]
  SlotSideBytes PlayerGameFlagE;
  Arr<Byte, 1, 2> SideValueA;
  SlotSideBytes MajorPenalties, MinorPenalties, Misconducts;
  Byte GoalieWinSlot = 0, GoalieLossSlot = 0, GoalieSlotC = 0, Spare1 = 0;
  Arr2<Byte, 1, 20, 1, 2> PeriodShots;
  Arr<FixedString<BoxTextWidth>, 1, 150> BoxText;
  Integer BoxTextCount = 0;
  Arr<Byte, 1, 5> SlotFlagA;
  Arr<Byte, 1, 6> BoxByteTableA, AttackerSpot;
  Arr2<Byte, 1, 9, 1, 2> SideTableE;
  Double PlayCallValue = 0, PlayBalance = 0;
  Long GameWordE = 0;
  FixedString<60> GameSuspensionText;
  SlotSideBytes SuspensionImposed;
  Filler<100> Spare100A;
  Arr<Byte, 4, 5> SlotFlagB;
  SlotSideBytes PenaltyKind, PenaltyFlagH, PenaltyFlagD;
  Arr2<Integer, 1, 50, 1, 2> MisconductSeconds;
  SlotSideBytes GameMisconduct, PenaltyFlagB;
  Arr2<Integer, 1, 50, 1, 2> PenaltySeconds, PenaltyFlagI;
  SlotSideBytes PenaltyFlagG;
  Filler<2> Spare2;
  Filler<100> Spare100B;
  SlotSideBytes Fights;
  Byte OvertimeReached = 0;
  Arr<Byte, 1, 3> StarSlot, StarSide;
  SlotSideBytes GoalieGameFlag, PenaltyCount;
  Arr<Byte, 1, 2> StrategyOptionE, ZoneEntry, Forecheck, PkForecheck, StrategyOptionC, StrategyOptionD,
      StrategyOptionA, StrategyOptionB;
  Byte GwgScorer = 0;

  template <class V>
  void Fields(V& v) {
    v(Team), v(Goals), v(PeriodGoals), v(Period), v(ClockSeconds), v(IceState), v(GameType);
    v(ScheduleGame), v(GameBoxFlag), v(PlayBoxSide), v(PuckSide), v(OtherSide), v(ShooterSlot);
    v(PlayResult), v(PlayResultB), v(TimeOnIce), v(PowerPlaySeconds), v(ShorthandedSeconds), v(Energy);
    v(ShiftSeconds), v(OnIce), v(GoalieWinCredit), v(GoalieLossCredit), v(GameDay), v(GameMonth);
    v(GameYear), v(Reserved1), v(StoredDate), v(TeamRecordText), v(PlayerNumber), v(PlayerGameLine);
    v(PenaltyFlagF), v(GameWordC), v(StepValues), v(PlayoffGame), v(PlayoffSeries), v(PlayoffGameNumber);
    v(PlayoffRound), v(PlayoffFlag), v(InjuryReturnMonth), v(InjuryReturnDay), v(Scratched);
    v(InjuryText), v(GameNoteText), v(EjectionText), v(LineChoiceA), v(LineChoiceB);
    v(PenaltyMinutes), v(ShotsOnGoal), v(FaceoffsWon), v(Hits), v(PowerPlayChances), v(PowerPlayGoals);
    v(TimeOfAttack), v(BlockedShots), v(MissedNet), v(GameWordD), v(ShootoutTurn), v(PlayerGameFlagF);
    v(ShootoutLines), v(Spare50), v(ShootoutGoals), v(PlayerMark), v(PlayerGameFlagE), v(SideValueA);
    v(MajorPenalties), v(MinorPenalties), v(Misconducts), v(GoalieWinSlot), v(GoalieLossSlot);
    v(GoalieSlotC), v(Spare1), v(PeriodShots), v(BoxText), v(BoxTextCount), v(SlotFlagA);
    v(BoxByteTableA), v(AttackerSpot), v(SideTableE), v(PlayCallValue), v(PlayBalance), v(GameWordE);
    v(GameSuspensionText), v(SuspensionImposed), v(Spare100A), v(SlotFlagB), v(PenaltyKind);
    v(PenaltyFlagH), v(PenaltyFlagD), v(MisconductSeconds), v(GameMisconduct), v(PenaltyFlagB);
    v(PenaltySeconds), v(PenaltyFlagI), v(PenaltyFlagG), v(Spare2), v(Spare100B), v(Fights);
    v(OvertimeReached), v(StarSlot), v(StarSide), v(GoalieGameFlag), v(PenaltyCount);
    v(StrategyOptionE), v(ZoneEntry), v(Forecheck), v(PkForecheck), v(StrategyOptionC);
    v(StrategyOptionD), v(StrategyOptionA), v(StrategyOptionB), v(GwgScorer);
  }
};

// Record 1 after the SideControl texts.
struct BoxScoreTail {
  Arr2<Byte, 1, 2, 1, 29> SlotByRowA;  // [side, k]
  Arr<Byte, 1, 2> SideFlagA;
  SlotSideBytes PlayerGameFlagC;  // a goalie's saves since his last goal against
  Arr<Byte, 1, 2> PlayerGameFlagD;
  Byte Marker99A = 0;
  SlotSideBytes InjuryState;
  Integer FormatStamp = 0;
  Arr<Byte, 1, 2> ScoreDiffSetting;
  Byte GameCounterA = 0;
  Arr<Byte, 1, 2> ScoringChances;
  Arr2<Byte, 1, 3, 1, 2> GoalieSlots;
  Arr<Byte, 1, 2> GoaliesUsed;
  Arr3<Byte, 1, 50, 1, 2, 1, 6> PlayerGameTableA, PlayerGameTableB;  // [slot, side, k]
  SlotSideBytes PlayerGameWordA;
  Byte PlayStep = 0, SetupWordA = 0;
  Arr<Byte, 1, 2> EvenStrengthGoals;
  Arr2<Byte, 1, 2, 1, 10> SituationGoals;  // [side, situation]
  Arr2<Byte, 1, 2, 1, 5> LineSetB, LineSetA;
  SlotSideBytes PlayerGameFlagA, PlayerGameWordB;
  Arr<Byte, 1, 2> GoalieSlot;
  Integer GameWordF = 0;
  Arr<Byte, 1, 2> PlaySideTable;
  SlotSideBytes StoppageWait;
  Byte SideWordsB = 0, GameWordG = 0;
  SlotSideBytes MatchPenalty;  // 1 when the player got a match penalty in the game
  Arr<Byte, 1, 2> SideSettingB, SideSettingC, SideFlagC;
  FixedString<200> Spare200;

  template <class V>
  void Fields(V& v) {
    v(SlotByRowA), v(SideFlagA), v(PlayerGameFlagC), v(PlayerGameFlagD), v(Marker99A), v(InjuryState);
    v(FormatStamp), v(ScoreDiffSetting), v(GameCounterA), v(ScoringChances), v(GoalieSlots);
    v(GoaliesUsed), v(PlayerGameTableA), v(PlayerGameTableB), v(PlayerGameWordA), v(PlayStep);
    v(SetupWordA), v(EvenStrengthGoals), v(SituationGoals), v(LineSetB), v(LineSetA);
    v(PlayerGameFlagA), v(PlayerGameWordB), v(GoalieSlot), v(GameWordF), v(PlaySideTable);
    v(StoppageWait), v(SideWordsB), v(GameWordG), v(MatchPenalty), v(SideSettingB), v(SideSettingC);
    v(SideFlagC), v(Spare200);
  }
};

struct BoxScoreRecord {
  BoxScoreHead Head;
  Arr<std::string, 1, 2> SideControl{};  // variable texts: 16-bit length, then the characters
  BoxScoreTail Tail;
};

struct BoxEventsRecord {
  Byte ScoringSummaryCount = 0;
  Arr<FixedString<70>, 1, 30> ScoringSummaryLines;
  Byte PenaltySummaryCount = 0;
  Arr<FixedString<70>, 1, 50> PenaltySummaryLines;
  Integer EventCount = 0;
  Arr<Byte, 1, 300> EventPeriod;
  Arr<FixedString<5>, 1, 300> EventTime;
  Arr<FixedString<3>, 1, 300> EventTeam;
  Arr<FixedString<2>, 1, 300> EventStrength;
  Arr<FixedString<10>, 1, 300> EventKind;
  Arr<FixedString<60>, 1, 290> EventText;
  Arr2<Byte, 1, 10, 1, 2> SideTableD, GoalieStatA, GoalieStatB, GoalieStatC;
  SlotSideBytes PlayerGameByteA;
  Byte Marker99B = 0;
  Integer GameWordA = 0;
  FixedString<200> Spare200;

  template <class V>
  void Fields(V& v) {
    v(ScoringSummaryCount), v(ScoringSummaryLines), v(PenaltySummaryCount), v(PenaltySummaryLines);
    v(EventCount), v(EventPeriod), v(EventTime), v(EventTeam), v(EventStrength), v(EventKind);
    v(EventText), v(SideTableD), v(GoalieStatA), v(GoalieStatB), v(GoalieStatC), v(PlayerGameByteA);
    v(Marker99B), v(GameWordA), v(Spare200);
  }
};

struct BoxTeamRecord {
  Integer PbpTextLineCount = 0;
  Arr<FixedString<80>, 0, 350> PbpTextLinesStored;
  Byte Marker99C = 0;
  Arr2<Byte, 1, 50, 1, 2> SlotByteTableA, PlayerByteTableA, SlotByteTableB, PlayerByteTableB;  // [slot, v]
  Arr<Byte, 1, 50> PlayerScoringChances;
  FixedString<1000> Spare1000;

  template <class V>
  void Fields(V& v) {
    v(PbpTextLineCount), v(PbpTextLinesStored), v(Marker99C), v(SlotByteTableA), v(PlayerByteTableA);
    v(SlotByteTableB), v(PlayerByteTableB), v(PlayerScoringChances), v(Spare1000);
  }
};

// One box in memory: its four records. A fresh box is all zeros and blanks,
// so nothing of another game shows in it.
struct BoxFile {
  BoxScoreRecord Score;
  BoxEventsRecord Events;
  Arr<BoxTeamRecord, 1, 2> Sides;
};

// The record images as stored (record 1 of 29895 + L bytes) into out,
// replacing what it held but keeping its storage.
void PackBoxScoreInto(const BoxScoreRecord& rec, std::vector<Byte>& out);
void UnpackBoxScore(BoxScoreRecord& rec, const std::vector<Byte>& image);

// True for the bare names the league writes its boxes under: "BOXn.BOX",
// "BOX-EX.box", "TempBox", "Temp.box" and a halted game's name ending in
// ".HAL" (no folder part, no "..", no character a file name may not hold).
bool IsBoxFileName(const std::string& name);
// True for "BOX<digits>.BOX" (letters in any case), the name a posted game's
// box file has: the only names taken from "SCORES" or the bracket as files.
bool IsPlayedGameBoxName(const std::string& name);

// Writes the four records to the league folder under name (records 1 to 4
// overwritten in place; the file is created when missing).
void WriteBoxFile(const std::string& name, const BoxFile& box);

// Reads a box of the league folder into its own object. Nothing is created:
// a name that is not a box name gives "box file name not accepted", a
// missing file "box file missing" in error. With quick set only records 1
// and 2 are read. A posted game's box is taken under a name that begins with
// a capital "B" (its other letters in any case); a box search (quickLoad)
// takes it in any letter case.
std::optional<BoxFile> ReadBoxFile(const std::string& name, std::string& error, bool quick = false,
                                   bool quickLoad = false);

// What a load refuses a name with (after one beep): the caller shows nothing.
inline constexpr std::string_view BoxNameRefused = "box file name not accepted";
// The load's guard: an internet game or a box search (quickLoad) takes any
// name, otherwise only a name beginning with a capital "B".
bool BoxNameGuardOpen(const std::string& name, bool quickLoad);
// A box loaded for a report or a search: the guard, then ReadBoxFile. A
// name the guard or ReadBoxFile refuses beeps once and gives BoxNameRefused.
std::optional<BoxFile> LoadBoxFile(const std::string& name, std::string& error, bool quick = false,
                                   bool quickLoad = false);

}  // namespace postgame
