// The schedule file (its name comes from the league rules, default
// "Sked.skd") and the results file "SCORES": one GameRecord per game in
// 200-byte slots, and the shared tables Schedule and PlayedGames.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "league/record.h"

namespace league {

inline constexpr const char* DefaultScheduleFileName = "Sked.skd";
inline constexpr const char* ScheduleTemplateFileName = "SKED";
inline constexpr const char* ResultsFileName = "SCORES";
inline constexpr std::size_t GameRecordLength = 200;
inline constexpr int MaxGames = 10000;

// GameStatus letters.
namespace GameStatus {
inline constexpr char Unplayed = 'U';
inline constexpr char Played = 'P';
inline constexpr char Deleted = 'D';
inline constexpr char Marked = 'N';  // unplayed, marked for the next auto-play run
}  // namespace GameStatus

// MonthFormat of a results record whose Month is the calendar month.
inline constexpr Byte CalendarMonthFormat = 99;
inline constexpr Byte ShorthandedFilled = 99;

// One game; sides 1 visitors, 2 home.
struct GameRecord {
  Integer Reserved0 = 0;
  Arr<FixedString<1>, 1, 2> SideControl;  // "H" human, "C" computer
  Byte Month = 0;
  Byte Day = 0;
  Integer Year = 0;  // schedule: the season year; results: the calendar year
  FixedString<12> PostedOn;
  Byte MonthFormat = 0;  // 99: Month is the calendar month
  FixedString<16> Reserved21;
  Byte ShorthandedMarker = 0;  // 99: ShorthandedGoals is filled
  Arr<Byte, 1, 2> ShorthandedGoals;
  Arr<Byte, 1, 2> Assists;
  Arr<Byte, 1, 2> ShotsOnGoal;
  Arr<Byte, 1, 2> PenaltyMinutes;
  Arr<Byte, 1, 2> PowerPlayChances;
  Arr<Byte, 1, 2> PowerPlayGoals;
  Arr<Byte, 1, 2> TimesShorthanded;
  Arr<Byte, 1, 2> PowerPlayGoalsAgainst;
  Arr<Integer, 1, 2> TimeOfAttack;  // seconds
  Arr<Byte, 1, 2> FaceoffsWon;
  Arr<FixedString<10>, 1, 2> StandingText;  // "W-L-T-OL" after the game
  FixedString<1> Status;                    // GameStatus
  Arr<Integer, 1, 2> Goals;
  Arr<FixedString<7>, 1, 2> Reserved85;
  FixedString<15> BoxFile;
  Arr<Integer, 1, 2> Team;  // 1..288, 0 = no valid team
  Byte NeutralIce = 0;
  FixedString<1> PlayoffFlag;  // "Y" / "N"
  Byte Decision = 0;           // 0 regulation, 1 overtime, 2 shootout
  Arr<FixedString<25>, 1, 3> Stars;
  FixedString<1> GameKind;  // "L" league, "P" playoff
  Byte PlayoffSeries = 0;

  template <class V>
  void Fields(V& v) {
    v(Reserved0);
    v(SideControl);
    v(Month);
    v(Day);
    v(Year);
    v(PostedOn);
    v(MonthFormat);
    v(Reserved21);
    v(ShorthandedMarker);
    v(ShorthandedGoals);
    v(Assists);
    v(ShotsOnGoal);
    v(PenaltyMinutes);
    v(PowerPlayChances);
    v(PowerPlayGoals);
    v(TimesShorthanded);
    v(PowerPlayGoalsAgainst);
    v(TimeOfAttack);
    v(FaceoffsWon);
    v(StandingText);
    v(Status);
    v(Goals);
    v(Reserved85);
    v(BoxFile);
    v(Team);
    v(NeutralIce);
    v(PlayoffFlag);
    v(Decision);
    v(Stars);
    v(GameKind);
    v(PlayoffSeries);
  }
};

// Entries 0..10000 of GameRecord, kept on the heap; an entry number outside
// them is refused (std::out_of_range).
class GameTable {
 public:
  GameTable() : games_(MaxGames + 1) {}
  GameRecord& operator[](int i) { return games_.at(static_cast<std::size_t>(Check(i))); }
  const GameRecord& operator[](int i) const { return games_.at(static_cast<std::size_t>(Check(i))); }
  static constexpr bool InRange(int i) { return i >= 0 && i <= MaxGames; }

 private:
  static int Check(int i) { return InRange(i) ? i : throw std::out_of_range("game entry " + std::to_string(i)); }
  std::vector<GameRecord> games_;
};

struct ScheduleState {
  GameTable Schedule;  // entries 1..ScheduleCount: the schedule file's records
  Integer ScheduleCount = 0;
  GameTable PlayedGames;  // entries 1..PlayedGamesCount: "SCORES" in posting order
  Integer PlayedGamesCount = 0;
};

ScheduleState& ScheduleTables();
void ResetScheduleState();

// The schedule file name from the rules, trimmed; a name that could reach
// outside the league folder (a folder part, a drive, "..") or an empty one
// gives the default "Sked.skd".
std::string SafeScheduleFileName(const std::string& rulesName);

// Reads the schedule file into Schedule with its repairs and saves it back.
// Reads LeagueTeams; sets the program's SeasonYear to the season of the
// lowest-numbered team in use. Callers pass the rules' ScheduleFileName.
// The save keeps the games of teams out of use in the file (they stay in
// memory, numbered as in the file, and no game of theirs is played).
// Refused (FileError), nothing changed: a file of more than 10000 games, a
// teams file that is not a whole number of records, and a schedule naming
// more than twice as many teams as it has in use.
void LoadSchedule(const std::string& scheduleFileName = DefaultScheduleFileName);
// Writes the valid games of Schedule that are not deleted as the whole
// schedule file. With no team in use (teams not loaded) the file is left
// as it is. The table in memory keeps its entries and numbering.
void SaveSchedule(const std::string& scheduleFileName = DefaultScheduleFileName);

// Reads "SCORES" into PlayedGames; team numbers outside 1..288 read as 0,
// a playoff series above 15 as 0.
void LoadScores();
// Writes PlayedGames 1..PlayedGamesCount as the first records of "SCORES";
// records the file holds beyond them are kept.
void SaveScores();

}  // namespace league
