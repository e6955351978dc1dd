// One player-season: identity, team, positions, ratings, the three
// statistics sets, availability, usage preferences and line places. The
// players file "QVPLAYER" holds player n as record n (1500-byte slots, the
// image fills the slot); the encyclopedia, the scratch files and the
// internet roster message use the same image.
#pragma once

#include <memory>
#include <vector>

#include <string>

#include "league/record.h"

namespace league {

inline constexpr const char* PlayersFileName = "QVPLAYER";
inline constexpr std::size_t PlayerRecordLength = 1500;
inline constexpr double PlayerCountConstant = 0.5;
inline constexpr int MaxPlayerNumber = 30000;

// TeamCode values (PlayerTeamCode): 1..288 a league team, n + 1000 a former
// player of team n kept with his statistics for it.
namespace PlayerTeamCode {
inline constexpr Integer NoPlayer = 0;
inline constexpr Integer CombinedTotals = 777;  // shown as "TOT"
inline constexpr Integer FreeAgent = 999;
inline constexpr Integer FormerPlayerBase = 1000;
}  // namespace PlayerTeamCode

// InactiveFlag values.
inline constexpr Byte PlayerActive = 0;
inline constexpr Byte PlayerInactive = 99;

// Statistics sets: element k of the (1 To 3) and (2 To 3) arrays.
inline constexpr int StatSetReal = 1;
inline constexpr int StatSetReplay = 2;
inline constexpr int StatSetGame = 3;

// The values of the version markers: a marker that differs from its value
// means its group was never initialised (the loader writes the defaults).
namespace PlayerMarker {
inline constexpr Byte OriginalTeamMarker = 22;
inline constexpr Byte FormMarker = 99;
inline constexpr Byte UniformMarker = 22;
inline constexpr Byte SportsmanshipMarker = 88;
inline constexpr Byte EnforcerMarker = 55;
inline constexpr Byte UsageMarker = 222;
inline constexpr Byte UsageDefaultsMarker = 99;
inline constexpr Byte ExtraLineMarker = 111;
inline constexpr Byte OnIceMarker = 99;
inline constexpr Byte HittingRescaleMarker = 99;
inline constexpr Byte ShotTypeMarker = 99;
inline constexpr Byte PowerPlayShotsMarker = 99;
inline constexpr Byte NicknameMarker = 22;
inline constexpr Byte LastGameMarker = 22;
inline constexpr Byte PenaltyMarker = 99;
inline constexpr Byte GreatGamesMarker = 99;
inline constexpr Byte UsageLimitsMarker = 66;
inline constexpr Byte ScoringChancesMarker = 222;
inline constexpr Byte GoaliePullMarker = 11;
inline constexpr Byte InjuryNameMarker = 99;
inline constexpr Byte HatTricksMarker = 99;
inline constexpr Byte SalaryMarker = 99;
}  // namespace PlayerMarker

// One statistics set of a player (58 bytes). In SeasonStats season totals,
// in HomeStats home games only, in GameHighs single-game bests. Times on ice
// in seconds.
struct StatLine {
  Byte GamesPlayed = 0;
  Byte StatReserved = 0;  // carried unchanged
  Byte Goals = 0;
  Integer Assists = 0;
  Integer PlusMinus = 0;
  Integer PenaltyMinutes = 0;
  Long TimeOnIce = 0;
  Long PowerPlayTimeOnIce = 0;
  Long ShortHandedTimeOnIce = 0;
  Integer Shifts = 0;
  Integer ShotsOnGoal = 0;
  Byte PowerPlayGoals = 0;
  Byte PowerPlayAssists = 0;
  Byte ShortHandedGoals = 0;
  Byte ShortHandedAssists = 0;
  Integer FaceoffsWon = 0;
  Integer FaceoffsLost = 0;
  Byte GameWinningGoals = 0;
  Integer MissedShots = 0;
  Byte PenaltyShotAttempts = 0;
  Byte PenaltyShotGoals = 0;
  Integer Giveaways = 0;
  Byte EmptyNetGoals = 0;
  Integer Hits = 0;
  Integer BlockedShots = 0;
  Integer Takeaways = 0;
  // Goalies.
  Integer GoalsAgainst = 0;
  Byte PenaltyShotsFaced = 0;
  Byte PenaltyShotGoalsAgainst = 0;
  Byte Wins = 0;
  Byte Losses = 0;
  Byte Ties = 0;
  Integer Saves = 0;
  Byte Shutouts = 0;
  Byte OvertimeLosses = 0;

  template <class V>
  void Fields(V& v) {
    v(GamesPlayed);
    v(StatReserved);
    v(Goals);
    v(Assists);
    v(PlusMinus);
    v(PenaltyMinutes);
    v(TimeOnIce);
    v(PowerPlayTimeOnIce);
    v(ShortHandedTimeOnIce);
    v(Shifts);
    v(ShotsOnGoal);
    v(PowerPlayGoals);
    v(PowerPlayAssists);
    v(ShortHandedGoals);
    v(ShortHandedAssists);
    v(FaceoffsWon);
    v(FaceoffsLost);
    v(GameWinningGoals);
    v(MissedShots);
    v(PenaltyShotAttempts);
    v(PenaltyShotGoals);
    v(Giveaways);
    v(EmptyNetGoals);
    v(Hits);
    v(BlockedShots);
    v(Takeaways);
    v(GoalsAgainst);
    v(PenaltyShotsFaced);
    v(PenaltyShotGoalsAgainst);
    v(Wins);
    v(Losses);
    v(Ties);
    v(Saves);
    v(Shutouts);
    v(OvertimeLosses);
  }
};

// Months are season months (1 = September .. 12 = August). Ratings are 0..10
// except GoalieRating, OffenseRating and DefenseRating, held in tenths.
// The Reserved fields have no reader; they are carried unchanged.
struct PlayerRecord {
  Integer PlayerNumber = 0;  // own record number 1..30000; 0 = empty slot
  Integer TeamCode = 0;      // PlayerTeamCode
  Byte InactiveFlag = 0;     // 0 active, 99 inactive
  FixedString<15> FirstName;
  FixedString<15> LastName;
  FixedString<15> ShortName;
  Integer SeasonYear = 0;  // 1900..2100
  Byte Reserved1 = 0;
  Byte Age = 0;
  Long SalaryValue = 0;  // thousands, recomputed at load
  FixedString<3> Reserved2;
  Byte GameFlagTotal = 0;
  FixedString<3> OriginalTeam;
  Byte OriginalTeamMarker = 0;
  Byte FormMarker = 0;
  Integer Form = 0;  // -10..10
  FixedString<2> UniformNumber;
  Byte UniformMarker = 0;
  Byte TimeOnIceOnlyFlag = 0;
  Byte EncyclopediaFlag = 0;
  Byte SportsmanshipMarker = 0;
  Byte EnforcerFlag = 0;
  Byte EnforcerMarker = 0;
  Byte AlwaysActiveWhenAvailable = 0;
  FixedString<4> CollegeInfo;
  Byte TeamStrengthCopy = 0;
  Arr<Byte, 1, 6> PositionFlags;  // 1 LW, 2 C, 3 RW, 4 D, 5 G
  Byte StartMonth = 0;            // availability window
  Byte EndMonth = 0;
  Byte StartDay = 0;
  Byte EndDay = 0;
  Arr<Byte, 1, 5> InactiveStartMonth;
  Arr<Byte, 1, 5> InactiveStartDay;
  Arr<Byte, 1, 5> InactiveStopMonth;
  Arr<Byte, 1, 5> InactiveStopDay;
  Byte FaceoffRating = 0;
  Byte PassingRating = 0;
  Byte ScoringInsideRating = 0;
  Byte ScoringOutsideRating = 0;
  Byte SkatingRating = 0;
  Byte PenaltyShotRating = 0;
  Byte SportsmanshipRating = 0;
  Byte ShotBlockingRating = 0;
  Byte HittingRating = 0;
  Byte TakeawayRating = 0;
  Byte Reserved3 = 0;
  Byte PenaltyKillRating = 0;
  Byte GoalieRating = 0;   // tenths
  Byte OffenseRating = 0;  // tenths
  Byte DefenseRating = 0;  // tenths
  Byte Reserved4 = 0;
  Byte Reserved5 = 0;
  Byte Reserved6 = 0;
  Byte Reserved7 = 0;
  Byte Reserved8 = 0;
  Byte UsageMarker = 0;
  Byte Reserved9 = 0;
  FixedString<5> Reserved10;
  Byte Reserved11 = 0;
  Arr<Byte, 0, 2> Reserved12;
  Byte Reserved13 = 0;
  Byte DurabilityRating = 0;
  Arr<StatLine, 1, 3> SeasonStats;
  Arr<StatLine, 1, 3> HomeStats;
  Arr<StatLine, 1, 3> GameHighs;
  Byte Reserved14 = 0;
  Arr<Byte, 1, 3> Stars;
  Byte PointStreak = 0;
  Byte GoalStreak = 0;
  Byte AssistStreak = 0;
  Byte ShotStreak = 0;
  Byte GamesWithoutMisconduct = 0;
  Byte ShutoutStreak = 0;
  Byte SaveStreak = 0;
  Arr<Integer, 2, 3> MajorPenalties;
  Arr<Byte, 2, 3> Misconducts;
  Arr<Byte, 2, 3> GameMisconducts;
  Arr<Byte, 2, 3> MatchPenalties;
  Integer GamesSuspended = 0;
  Arr<Byte, 1, 2> PointsHigh;
  Byte Reserved15 = 0;
  Byte InjuryReturnMonth = 0;  // 0 = healthy
  Byte InjuryReturnDay = 0;
  Byte LoadCount = 0;
  Byte Reserved16 = 0;
  FixedString<3> EncyclopediaTeam;
  Byte Reserved18 = 0;
  FixedString<1> PlayerKind;  // "P" or "C"
  Arr<Byte, 1, 30> ForwardLinePositions;
  Arr<Byte, 1, 30> DefensePairPositions;
  Byte ExtraAttackerRank = 0;
  Byte ShootoutRank = 0;
  Byte DepthLW = 0;
  Byte DepthRW = 0;
  Byte DepthC = 0;
  Byte DepthDef = 0;
  Byte DepthGoalie = 0;
  Byte DepthPowerPlayLW = 0;
  Byte DepthPowerPlayRW = 0;
  Byte DepthPowerPlayC = 0;
  Byte DepthPowerPlayDef = 0;
  Byte DepthPenaltyKillLW = 0;
  Byte DepthPenaltyKillC = 0;
  Byte DepthPenaltyKillRW = 0;
  Byte HeightFeet = 0;
  Byte HeightInches = 0;
  Integer Weight = 0;
  Arr<Byte, 1, 3> Fights;
  Byte UsageDefaultsMarker = 0;
  Byte ShotAggressionOffensiveZone = 0;
  Byte Reserved19 = 0;
  Byte Reserved20 = 0;
  Byte ShotAggressionPenetrate = 0;
  Byte ShotAggressionDeflect = 0;
  Byte ShotAggressionRush = 0;
  Byte UsageReserved1 = 0;
  Byte UsageReserved2 = 0;
  Byte UsageReserved3 = 0;
  Byte UsageReserved4 = 0;
  Byte ExtraLineMarker = 0;
  Arr<Byte, 1, 2> ForwardLinePositionsX;  // line slots 22, 23
  Arr<Byte, 1, 2> DefensePairPositionsX;
  FixedString<3> Reserved21;
  Byte OnIceMarker = 0;
  Arr<Integer, 1, 2> OnIceGoals;  // 1 for, 2 against
  Arr<Integer, 1, 2> OnIceShots;
  Arr<Integer, 1, 2> OnIceMissedShots;
  Arr<Integer, 1, 2> OnIceBlockedShots;
  Arr<Integer, 2, 3> ConsecutiveGoalieGames;
  Byte MaxConsecutiveGoalieGames = 0;
  Arr<Integer, 2, 3> MinorPenalties;
  FixedString<25> PhotoFile;
  Arr2<Byte, 1, 5, 1, 30> LineSetForwardPositions;  // (line set, line slot)
  Arr2<Byte, 1, 5, 1, 30> LineSetDefensePositions;
  Byte SuspensionGames = 0;
  Byte OnlyActiveInEmergencies = 0;
  Byte Reserved22 = 0;
  Byte HittingRescaleMarker = 0;
  Arr<Integer, 1, 100> UnavailableDates;  // month * 100 + day, 0 = empty
  Arr2<Integer, 1, 6, 2, 3> ShotsByType;  // (kind, set)
  Arr2<Byte, 1, 6, 2, 3> GoalsByType;
  Byte ShotTypeMarker = 0;
  Byte PowerPlayShotsMarker = 0;
  Arr<Integer, 2, 3> PowerPlayShots;
  Byte NicknameMarker = 0;
  FixedString<25> Nickname;
  Byte LastGameMarker = 0;
  Byte LastGameGoals = 0;
  Byte LastGameAssists = 0;
  Byte LastGamePenaltyMinutes = 0;
  Byte LastGameGoalsAgainst = 0;
  Byte LastGameSaves = 0;
  Byte LastGameShutout = 0;
  FixedString<15> LastOpponent;
  Byte PenaltyMarker = 0;
  Byte MinorPenaltiesReal = 0;
  Byte MajorPenaltiesReal = 0;
  Byte MisconductsReal = 0;
  Byte GameMisconductsReal = 0;
  Byte MatchPenaltiesReal = 0;
  Byte GreatGamesMarker = 0;
  Arr<Integer, 2, 3> GreatGames;
  Byte UsageLimitsMarker = 0;
  Byte Reserved23 = 0;
  Byte PullWhenFatigueBelow = 0;
  Byte Reserved24 = 0;
  Byte NeverUseOnPowerPlay = 0;
  Byte NeverUseAsExtraAttacker = 0;
  Byte HeavyUseForward = 0;
  Byte DoubleShiftWhenBehindLate = 0;
  Byte NeverUseOnPenaltyKill = 0;
  Byte NeverUseLateInGameWithLead = 0;
  Byte HeavyUseDefense = 0;
  Byte NeverUseOnFaceoffs = 0;
  Byte PreferredSide = 0;
  Byte GoalieTargetStarts = 0;
  Byte GoaliePullAfterGoalsAllowed = 0;
  Byte GoalieNeverPullInGamesStarted = 0;
  Byte GoalieEmptyNetMarker = 0;
  Arr<Byte, 2, 3> GoalieEmptyNetGoals;
  FixedString<7> Reserved25;
  Byte ScoringChancesMarker = 0;
  Integer ScoringChances = 0;
  Byte GamesStarted = 0;
  Byte GoaliePullMarker = 0;
  Byte InjuryNameMarker = 0;
  Byte InjuryName = 0;  // entry of InjuryNames
  Byte InjuryDetail = 0;
  Byte HatTricksMarker = 0;
  Byte HatTricks = 0;
  Byte SalaryMarker = 0;
  Long Salary = 0;  // thousands, entered in the editor

  template <class V>
  void Fields(V& v) {
    v(PlayerNumber);
    v(TeamCode);
    v(InactiveFlag);
    v(FirstName);
    v(LastName);
    v(ShortName);
    v(SeasonYear);
    v(Reserved1);
    v(Age);
    v(SalaryValue);
    v(Reserved2);
    v(GameFlagTotal);
    v(OriginalTeam);
    v(OriginalTeamMarker);
    v(FormMarker);
    v(Form);
    v(UniformNumber);
    v(UniformMarker);
    v(TimeOnIceOnlyFlag);
    v(EncyclopediaFlag);
    v(SportsmanshipMarker);
    v(EnforcerFlag);
    v(EnforcerMarker);
    v(AlwaysActiveWhenAvailable);
    v(CollegeInfo);
    v(TeamStrengthCopy);
    v(PositionFlags);
    v(StartMonth);
    v(EndMonth);
    v(StartDay);
    v(EndDay);
    v(InactiveStartMonth);
    v(InactiveStartDay);
    v(InactiveStopMonth);
    v(InactiveStopDay);
    v(FaceoffRating);
    v(PassingRating);
    v(ScoringInsideRating);
    v(ScoringOutsideRating);
    v(SkatingRating);
    v(PenaltyShotRating);
    v(SportsmanshipRating);
    v(ShotBlockingRating);
    v(HittingRating);
    v(TakeawayRating);
    v(Reserved3);
    v(PenaltyKillRating);
    v(GoalieRating);
    v(OffenseRating);
    v(DefenseRating);
    v(Reserved4);
    v(Reserved5);
    v(Reserved6);
    v(Reserved7);
    v(Reserved8);
    v(UsageMarker);
    v(Reserved9);
    v(Reserved10);
    v(Reserved11);
    v(Reserved12);
    v(Reserved13);
    v(DurabilityRating);
    v(SeasonStats);
    v(HomeStats);
    v(GameHighs);
    v(Reserved14);
    v(Stars);
    v(PointStreak);
    v(GoalStreak);
    v(AssistStreak);
    v(ShotStreak);
    v(GamesWithoutMisconduct);
    v(ShutoutStreak);
    v(SaveStreak);
    v(MajorPenalties);
    v(Misconducts);
    v(GameMisconducts);
    v(MatchPenalties);
    v(GamesSuspended);
    v(PointsHigh);
    v(Reserved15);
    v(InjuryReturnMonth);
    v(InjuryReturnDay);
    v(LoadCount);
    v(Reserved16);
    v(EncyclopediaTeam);
    v(Reserved18);
    v(PlayerKind);
    v(ForwardLinePositions);
    v(DefensePairPositions);
    v(ExtraAttackerRank);
    v(ShootoutRank);
    v(DepthLW);
    v(DepthRW);
    v(DepthC);
    v(DepthDef);
    v(DepthGoalie);
    v(DepthPowerPlayLW);
    v(DepthPowerPlayRW);
    v(DepthPowerPlayC);
    v(DepthPowerPlayDef);
    v(DepthPenaltyKillLW);
    v(DepthPenaltyKillC);
    v(DepthPenaltyKillRW);
    v(HeightFeet);
    v(HeightInches);
    v(Weight);
    v(Fights);
    v(UsageDefaultsMarker);
    v(ShotAggressionOffensiveZone);
    v(Reserved19);
    v(Reserved20);
    v(ShotAggressionPenetrate);
    v(ShotAggressionDeflect);
    v(ShotAggressionRush);
    v(UsageReserved1);
    v(UsageReserved2);
    v(UsageReserved3);
    v(UsageReserved4);
    v(ExtraLineMarker);
    v(ForwardLinePositionsX);
    v(DefensePairPositionsX);
    v(Reserved21);
    v(OnIceMarker);
    v(OnIceGoals);
    v(OnIceShots);
    v(OnIceMissedShots);
    v(OnIceBlockedShots);
    v(ConsecutiveGoalieGames);
    v(MaxConsecutiveGoalieGames);
    v(MinorPenalties);
    v(PhotoFile);
    v(LineSetForwardPositions);
    v(LineSetDefensePositions);
    v(SuspensionGames);
    v(OnlyActiveInEmergencies);
    v(Reserved22);
    v(HittingRescaleMarker);
    v(UnavailableDates);
    v(ShotsByType);
    v(GoalsByType);
    v(ShotTypeMarker);
    v(PowerPlayShotsMarker);
    v(PowerPlayShots);
    v(NicknameMarker);
    v(Nickname);
    v(LastGameMarker);
    v(LastGameGoals);
    v(LastGameAssists);
    v(LastGamePenaltyMinutes);
    v(LastGameGoalsAgainst);
    v(LastGameSaves);
    v(LastGameShutout);
    v(LastOpponent);
    v(PenaltyMarker);
    v(MinorPenaltiesReal);
    v(MajorPenaltiesReal);
    v(MisconductsReal);
    v(GameMisconductsReal);
    v(MatchPenaltiesReal);
    v(GreatGamesMarker);
    v(GreatGames);
    v(UsageLimitsMarker);
    v(Reserved23);
    v(PullWhenFatigueBelow);
    v(Reserved24);
    v(NeverUseOnPowerPlay);
    v(NeverUseAsExtraAttacker);
    v(HeavyUseForward);
    v(DoubleShiftWhenBehindLate);
    v(NeverUseOnPenaltyKill);
    v(NeverUseLateInGameWithLead);
    v(HeavyUseDefense);
    v(NeverUseOnFaceoffs);
    v(PreferredSide);
    v(GoalieTargetStarts);
    v(GoaliePullAfterGoalsAllowed);
    v(GoalieNeverPullInGamesStarted);
    v(GoalieEmptyNetMarker);
    v(GoalieEmptyNetGoals);
    v(Reserved25);
    v(ScoringChancesMarker);
    v(ScoringChances);
    v(GamesStarted);
    v(GoaliePullMarker);
    v(InjuryNameMarker);
    v(InjuryName);
    v(InjuryDetail);
    v(HatTricksMarker);
    v(HatTricks);
    v(SalaryMarker);
    v(Salary);
  }
};

// Records in a players file of the given length: Int(length / 1500 + 0.5).
long PlayerRecordCount(std::uint64_t fileLength);

// True for a player number that names a record of the players file.
constexpr bool IsPlayerNumber(long n) { return n >= 1 && n <= MaxPlayerNumber; }

class RecordFile;

// Reads record n (1..30000) of an open players file. Record n holds player
// n: a stored PlayerNumber that differs (a damaged or hand-edited record) is
// repaired to n, so the player's next save goes back where he was read. A
// record of neither number nor team code is an empty slot and stays so.
void GetPlayer(RecordFile& file, long n, PlayerRecord& player);

// The records of a set of players (a roster), read from an open players
// file in a few reads: records near one another in the file come in one.
class StoredPlayerImages {
 public:
  // Numbers outside 1..30000 and repeats are passed over.
  StoredPlayerImages(RecordFile& file, std::vector<long> numbers);
  // As GetPlayer(file, n, player) would read it then; a number not among
  // those read is read from the file now.
  void Get(long n, PlayerRecord& player);
  // The whole slot of record n as stored (the file's record length), as
  // file.GetBytes(n, out, length) would give it.
  void GetSlot(long n, Byte* out);
  // The whole slot of record n as read (the file's record length), or
  // nullptr for a number not among those read.
  const Byte* SlotOf(long n) const;

 private:
  struct Run {
    long first = 0, last = 0;
    std::unique_ptr<Byte[]> bytes;  // records first..last, each its full length
  };
  RecordFile& file_;
  std::vector<Run> runs_;
};

// The TeamCode stored now in record n (1..30000) of an open players file,
// read without the rest of the record.
Integer StoredTeamCode(RecordFile& file, long n);
// The TeamCodes stored now in records 1..count (count at most the last
// player number) of an open players file: codes[k] for record k, codes[0]
// unused. Read in large blocks: a roster scan looks at every record.
std::vector<Integer> StoredTeamCodes(RecordFile& file, long count);
// The numbers of the records among the first PlayersToRead(file) whose
// stored TeamCode is team, ascending. The file's codes are read once and
// kept until this program writes any record file (every write step of
// RecordFile, FileRewrite and the whole-image saves counts) or the file
// changes on the disk (another inode, size or modification time). quiet:
// no message for a file of more records than players (the roster scan's
// callers drop such records without a word).
std::vector<long> StoredPlayersOf(RecordFile& file, Integer team, bool quiet = false);

// How many records of an open players file a reader of the whole file
// looks at: its record count, never more than the last player number.
// Records past it are not players (a damaged file, or one far too long to
// read); the first time a file is seen so, a message names it, unless quiet.
long PlayersToRead(const RecordFile& file, bool quiet = false);

// Reads player n of the league's players file; a number outside 1..30000 is
// refused (std::out_of_range), a record past the end reads as zeros.
PlayerRecord ReadPlayerRecord(long playerNumber);
// Writes the record at its own PlayerNumber, which must lie in 1..30000.
void WritePlayerRecord(const PlayerRecord& player);
// Every record of the league's players file by record number (entry 0
// empty); only entry 0 when there is no file (nothing is created).
std::vector<PlayerRecord> ReadAllPlayers();

}  // namespace league
