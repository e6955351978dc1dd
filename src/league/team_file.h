// The teams file "QVTEAMS": one TeamRecord per team slot 1..288 (record n =
// team n, 1479-byte image in 1500-byte slots), the shared team table and the
// league-wide values derived from it when the whole file is loaded.
#pragma once

#include <cstdint>
#include <string>

#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/record.h"

namespace league {

inline constexpr const char* TeamsFileName = "QVTEAMS";
inline constexpr std::size_t TeamRecordLength = 1500;
inline constexpr int MaxTeams = 288;
inline constexpr int TeamBlockSize = 12;  // slots 1..12 are block 1, 13..24 block 2 ...
inline constexpr int MaxTeamBlocks = 24;

// The older layout of the game-plan file (game_plan.h), which the teams
// loader converts once.
inline constexpr std::size_t OldGamePlanRecordLength = 15000;
inline constexpr std::size_t OldGamePlanImageLength = 5001;

// Team kinds (TeamKind).
inline constexpr char TeamKindPro = 'P';
inline constexpr char TeamKindCollege = 'C';

// The values of the team record's version markers.
namespace TeamMarker {
inline constexpr Byte RoadColorsMarker = 1;
inline constexpr Byte AkaMarker = 99;
inline constexpr Byte CoachNameMarker = 99;
inline constexpr Byte ChancesMarker = 111;
inline constexpr Byte EmailMarker = 222;
inline constexpr Byte PenaltyTotalsMarker = 99;
inline constexpr Byte LogoMarker = 11;
inline constexpr Byte LineStrategyMarker = 33;
inline constexpr Byte PowerPlayCheckMarker = 77;
inline constexpr Byte StreakMarker = 99;
inline constexpr Byte TimeZoneMarker = 111;
inline constexpr Byte VerticalRinkMarker = 99;
inline constexpr Byte UniformMarker = 99;
inline constexpr Byte CoachPhotoMarker = 99;
inline constexpr Byte ArenaPictureMarker = 199;
inline constexpr Byte RealRecordMarker = 199;
inline constexpr Byte AnthemMarker = 199;
}  // namespace TeamMarker

// Streak value of a team whose last game was a tie.
inline constexpr Integer TiedStreak = 99;

// An unused 48-byte element of an older layout, kept as read.
struct Reserved1Entry {
  Filler<28> Numbers;
  FixedString<20> Text;
  template <class V>
  void Fields(V& v) {
    v(Numbers);
    v(Text);
  }
};

// Team sums of the players' StatLine fields of the same names (56 bytes).
struct TeamStatTotals {
  Integer GamesPlayed = 0;
  Integer StatReserved = 0;
  Integer Goals = 0;
  Integer Assists = 0;
  Integer PenaltyMinutes = 0;
  Long TimeOnIce = 0;
  Long PowerPlayTimeOnIce = 0;
  Long ShortHandedTimeOnIce = 0;
  Integer Shifts = 0;  // kept at most 30000 at game end
  Integer ShotsOnGoal = 0;
  Integer PowerPlayGoals = 0;
  Integer PowerPlayAssists = 0;
  Integer ShortHandedGoals = 0;
  Integer ShortHandedAssists = 0;
  Integer FaceoffsWon = 0;
  Integer FaceoffsLost = 0;
  Integer GameWinningGoals = 0;
  Integer MissedShots = 0;
  Integer PenaltyShotAttempts = 0;
  Integer PenaltyShotGoals = 0;
  Integer Giveaways = 0;
  Integer EmptyNetGoals = 0;
  Integer Hits = 0;
  Integer BlockedShots = 0;
  Integer Takeaways = 0;

  template <class V>
  void Fields(V& v) {
    v(GamesPlayed);
    v(StatReserved);
    v(Goals);
    v(Assists);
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
  }
};

// One team slot. Arrays (2 To 3) follow StatSet: 2 the replay season, 3 the
// game in progress (only the goals-by-strength fields fill element 3).
// Colours are 0x00BBGGRR.
struct TeamRecord {
  Integer InUse = 0;  // 1 = the slot holds a team
  FixedString<20> City;
  FixedString<20> Nickname;
  FixedString<20> OldCoachName;
  FixedString<3> Abbrev;
  Long HomeForeColor = 0;
  Long HomeBackColor = 0;
  Integer SeasonYear = 0;
  FixedString<1> Kind;  // TeamKind "P", "D", "C", "A"
  Arr<Reserved1Entry, 1, 2> Reserved1;
  Arr<Integer, 1, 50> RosterPlayers;  // player numbers, 0 = empty slot
  Arr<TeamStatTotals, 2, 3> TeamTotals;
  Arr<TeamStatTotals, 2, 3> OpponentTotals;
  Integer Wins = 0;
  Integer Losses = 0;  // in regulation
  Integer Ties = 0;
  Integer OvertimeLosses = 0;
  Integer Reserved2 = 0;
  Byte HomeWins = 0;
  Byte HomeLosses = 0;
  Byte DivisionWins = 0;  // against teams of the same TeamBlock
  Byte DivisionLosses = 0;
  StatLine SpareStatBlock;
  Integer Reserved3 = 0;
  FixedString<30> ArenaName;
  Byte TeamStrength = 0;
  FixedString<40> LogoFile;
  Byte RoadColorsMarker = 0;
  Long RoadForeColor = 0;
  Long RoadBackColor = 0;
  FixedString<40> RinkFile;  // horizontal rink view
  Byte Reserved4 = 0;
  Arr2<Integer, 1, 10, 1, 2> GoalsByPeriod;  // (period, side 1 visitors / 2 home)
  Byte Reserved5 = 0;
  Long ThirdColor = 0;
  Byte NewTeamByteA = 0;
  Integer ResetIntegerA = 0;
  Integer ResetIntegerB = 0;
  Byte NewTeamByteB = 0;
  Arr<TeamStatTotals, 2, 3> HomeTotals;
  Byte AkaMarker = 0;
  Arr<FixedString<3>, 1, 3> AkaAbbrevs;
  FixedString<119> Reserved6;
  Byte EncyclopediaByte = 0;
  FixedString<50> Email;
  Byte CoachNameMarker = 0;
  FixedString<41> CoachName;
  Byte ChancesMarker = 0;
  Integer ScoringChancesFor = 0;
  Integer ScoringChancesAgainst = 0;
  Byte EmailMarker = 0;
  FixedString<30> Reserved7;
  Byte Reserved8 = 0;
  Byte PenaltyTotalsMarker = 0;
  Integer MajorPenalties = 0;
  Integer MinorPenalties = 0;
  Integer Reserved9 = 0;
  Integer Misconducts = 0;
  Integer GameMisconducts = 0;
  Integer Reserved10 = 0;
  Arr<Byte, 2, 3> Reserved11;
  Arr<Byte, 2, 3> Reserved12;
  Arr<Integer, 2, 3> GoalsFiveOnFive;
  Arr<Byte, 2, 3> GoalsFiveOnFour;
  Arr<Byte, 2, 3> GoalsFiveOnThree;
  Arr<Byte, 2, 3> GoalsFourOnFour;
  Arr<Byte, 2, 3> GoalsFourOnThree;
  Arr<Byte, 2, 3> GoalsThreeOnThree;
  Arr<Byte, 2, 3> GoalsThreeOnFour;
  Arr<Byte, 2, 3> GoalsThreeOnFive;
  Arr<Byte, 2, 3> GoalsFourOnFive;
  Arr<Byte, 2, 3> GoalsEmptyNet;
  Arr<Byte, 2, 3> GoalsPenaltyShot;
  Arr<Integer, 2, 3> PowerPlayChancesTotal;
  Arr<Integer, 2, 3> PowerPlayGoalsTotal;
  Arr<Integer, 2, 3> PenaltyKillChances;
  Arr<Integer, 2, 3> PenaltyKillGoalsAgainst;
  Byte ShootoutWins = 0;
  Byte TimesShutOut = 0;  // games lost without scoring
  Arr<Integer, 2, 3> Fights;
  Byte LogoMarker = 0;
  Byte HomeTies = 0;
  Byte HomeOvertimeLosses = 0;
  Integer Streak = 0;                        // n > 0 won n, n < 0 lost -n, 99 last game tied
  Arr<FixedString<1>, 0, 10> RecentResults;  // 1 the latest: "W", "L", "T", "O"
  Byte LineStrategyMarker = 0;
  FixedString<40> GoalSongFile;
  Byte GoalSongSet = 0;
  Byte PowerPlayCheckMarker = 0;
  Byte StreakMarker = 0;
  Byte TimeZoneMarker = 0;
  Byte TimeZone = 0;  // 0 Eastern .. 3 Pacific
  FixedString<40> VerticalRinkFile;
  Byte VerticalRinkMarker = 0;
  Byte UniformMarker = 0;
  Arr<FixedString<50>, 1, 2> UniformFiles;  // 1 road, 2 home
  Byte CoachPhotoMarker = 0;
  FixedString<50> CoachPhotoFile;
  FixedString<40> ArenaPictureFile;
  Byte ArenaPictureMarker = 0;
  Byte RealRecordMarker = 0;
  Byte RealWins = 0;
  Byte RealLosses = 0;
  Byte RealTies = 0;
  Byte RealOvertimeLosses = 0;
  Byte AnthemMarker = 0;
  Byte Anthem = 0;  // 0 United States, 1 Canada

  template <class V>
  void Fields(V& v) {
    v(InUse);
    v(City);
    v(Nickname);
    v(OldCoachName);
    v(Abbrev);
    v(HomeForeColor);
    v(HomeBackColor);
    v(SeasonYear);
    v(Kind);
    v(Reserved1);
    v(RosterPlayers);
    v(TeamTotals);
    v(OpponentTotals);
    v(Wins);
    v(Losses);
    v(Ties);
    v(OvertimeLosses);
    v(Reserved2);
    v(HomeWins);
    v(HomeLosses);
    v(DivisionWins);
    v(DivisionLosses);
    v(SpareStatBlock);
    v(Reserved3);
    v(ArenaName);
    v(TeamStrength);
    v(LogoFile);
    v(RoadColorsMarker);
    v(RoadForeColor);
    v(RoadBackColor);
    v(RinkFile);
    v(Reserved4);
    v(GoalsByPeriod);
    v(Reserved5);
    v(ThirdColor);
    v(NewTeamByteA);
    v(ResetIntegerA);
    v(ResetIntegerB);
    v(NewTeamByteB);
    v(HomeTotals);
    v(AkaMarker);
    v(AkaAbbrevs);
    v(Reserved6);
    v(EncyclopediaByte);
    v(Email);
    v(CoachNameMarker);
    v(CoachName);
    v(ChancesMarker);
    v(ScoringChancesFor);
    v(ScoringChancesAgainst);
    v(EmailMarker);
    v(Reserved7);
    v(Reserved8);
    v(PenaltyTotalsMarker);
    v(MajorPenalties);
    v(MinorPenalties);
    v(Reserved9);
    v(Misconducts);
    v(GameMisconducts);
    v(Reserved10);
    v(Reserved11);
    v(Reserved12);
    v(GoalsFiveOnFive);
    v(GoalsFiveOnFour);
    v(GoalsFiveOnThree);
    v(GoalsFourOnFour);
    v(GoalsFourOnThree);
    v(GoalsThreeOnThree);
    v(GoalsThreeOnFour);
    v(GoalsThreeOnFive);
    v(GoalsFourOnFive);
    v(GoalsEmptyNet);
    v(GoalsPenaltyShot);
    v(PowerPlayChancesTotal);
    v(PowerPlayGoalsTotal);
    v(PenaltyKillChances);
    v(PenaltyKillGoalsAgainst);
    v(ShootoutWins);
    v(TimesShutOut);
    v(Fights);
    v(LogoMarker);
    v(HomeTies);
    v(HomeOvertimeLosses);
    v(Streak);
    v(RecentResults);
    v(LineStrategyMarker);
    v(GoalSongFile);
    v(GoalSongSet);
    v(PowerPlayCheckMarker);
    v(StreakMarker);
    v(TimeZoneMarker);
    v(TimeZone);
    v(VerticalRinkFile);
    v(VerticalRinkMarker);
    v(UniformMarker);
    v(UniformFiles);
    v(CoachPhotoMarker);
    v(CoachPhotoFile);
    v(ArenaPictureFile);
    v(ArenaPictureMarker);
    v(RealRecordMarker);
    v(RealWins);
    v(RealLosses);
    v(RealTies);
    v(RealOvertimeLosses);
    v(AnthemMarker);
    v(Anthem);
  }
};

// A plan of the older game-plan layout: the first 5001 bytes of the current
// plan image, in 15000-byte slots.
struct OldGamePlan {
  Filler<OldGamePlanImageLength> Image;
  template <class V>
  void Fields(V& v) {
    v(Image);
  }
};

// The league's team table and what LoadTeams derives from it.
struct TeamsState {
  Arr<TeamRecord, 0, 289> LeagueTeams;  // 1..288 the team slots; 0 and 289 never loaded
  Integer TeamsInUse = 0;               // aliases ActiveTeamCount
  Integer HistoricalLeagueSize = 0;     // aliases EraLeagueSize
  Arr<Integer, 0, 288> TeamBlock;       // block 1..24 of each team in use, 0 otherwise
  Arr<Integer, 0, 36> TeamBlockInUse;   // 1 = the block holds a team in use
};

namespace detail {
// Constant-initialised: no start-up order can see it unmade, and reading it
// checks no guard.
extern constinit TeamsState theTeams;
}  // namespace detail
inline TeamsState& Teams() { return detail::theTeams; }
void ResetTeamsState();

// True for a team number that names a slot of the teams file.
constexpr bool IsTeamNumber(long n) { return n >= 1 && n <= MaxTeams; }
// The team of slot n when n is a team number and the slot is in use.
bool TeamInUse(long n);

// Reads all 288 slots of the league's teams file into LeagueTeams with their
// repairs, counts the teams in use, sets HistoricalLeagueSize from team 1's
// season and the blocks of 12, and converts an older game-plan file once.
// Leaves LeagueFolder without a trailing separator. With no league chosen
// every slot is empty and no file is touched.
void LoadTeams();
// The repairs LoadTeams makes to each record it reads (a blank abbreviation
// from the city, the team kind, the season year, damaged records).
void RepairTeam(TeamRecord& t);
// Writes LeagueTeams 1..288 as the whole teams file (temporary file + rename).
void SaveTeams();

// Size of a professional league in a season year (6 .. 30).
int HistoricalLeagueSizeOf(int seasonYear);
// Block of 12 slots of a team number: Int(n / 12 + 0.999).
int TeamBlockOf(int teamNumber);

// Whether a game-plan file of this length is of the older 15000-byte-slot
// layout, m being the highest team slot in use: longer than 10000 bytes and
// shorter than 0.8 x 30000 x m. A file that ends at a full 31337-byte plan
// of the current layout is never old (no old-layout file ends so): with
// fewer plans saved than teams in use it passes the length test, and
// converting it would scramble every plan.
bool IsOldGamePlanFile(std::uint64_t length, int highestTeamInUse);
// Converts the league's game-plan file when it has the older layout: each
// team in use keeps its plan, now in 32000-byte slots, the bytes beyond the
// old image zero. Returns true when it converted. A converted file never
// passes the test again. A missing file is created empty, teams in use or
// not.
bool ConvertOldGamePlanFile();

}  // namespace league
