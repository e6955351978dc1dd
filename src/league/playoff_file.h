// The playoff bracket "QVPLAYOFF": one PlayoffRecord (record 1, 30000-byte
// slot, 9506-byte image) with 16 seeds and 15 series in four rounds
// (series 1-8 the first round, 9-12 the second, 13-14 the third, 15 the
// final; entry 0 of the series arrays is the champion's slot).
#pragma once

#include "league/record.h"

namespace league {

inline constexpr const char* PlayoffFileName = "QVPLAYOFF";
inline constexpr std::size_t PlayoffRecordLength = 30000;
inline constexpr int PlayoffSeriesCount = 15;
inline constexpr int PlayoffSeeds = 16;
inline constexpr int MaxSeriesGames = 8;  // games 0..7 of a series
// More wins than a series of eight games can decide.
inline constexpr Byte MaxWinsNeeded = 4;

inline constexpr Byte ReseedMarkerValue = 111;
inline constexpr Byte HomeIceMarkerValue = 22;
inline constexpr Byte BracketMarkerValue = 199;

struct PlayoffRecord {
  Arr<Integer, 0, 16> Seeds;  // team of seed k; 1-8 one half, 9-16 the other
  Arr<Integer, 0, 15> TeamA;  // TeamA(0) receives the champion
  Arr<Integer, 0, 15> TeamB;
  Arr<Integer, 0, 15> Reserved98;
  Arr<Byte, 0, 15> TeamBWins;
  Arr<Byte, 0, 15> TeamAWins;
  Byte Reserved162 = 0;
  Arr<Byte, 0, 5> WinsNeeded;             // by round 1..4
  Arr2<Byte, 0, 15, 1, 2> LastGameGoals;  // (series, side 1 visitors / 2 home)
  Filler<3> Reserved201;
  Arr<Byte, 0, 15> NextGameMonth;
  Arr<Byte, 0, 15> NextGameDay;
  Arr2<FixedString<20>, 0, 15, 0, 7> GameBoxFile;     // (series, game)
  Arr2<FixedString<50>, 0, 15, 0, 7> GameResultText;  // "City 3 City 2"
  Arr<Byte, 0, 15> LastGameMonth;
  Arr<Byte, 0, 15> LastGameDay;
  Arr2<Byte, 0, 15, 0, 7> GameMonth;
  Arr2<Byte, 0, 15, 0, 7> GameDay;
  Byte ReseedRounds = 0;  // 1 = re-seed between rounds
  Byte ReseedMarker = 0;
  Byte Reserved9486 = 0;
  Byte HomeIceMarker = 0;
  Arr<Byte, 1, 16> HomeIceSwapped;  // by series: 1 = swapped by the user
  Byte BracketMarker = 0;
  Byte TeamsPerBracket = 0;  // 0 = 4 teams per bracket, 1 = 8

  template <class V>
  void Fields(V& v) {
    v(Seeds);
    v(TeamA);
    v(TeamB);
    v(Reserved98);
    v(TeamBWins);
    v(TeamAWins);
    v(Reserved162);
    v(WinsNeeded);
    v(LastGameGoals);
    v(Reserved201);
    v(NextGameMonth);
    v(NextGameDay);
    v(GameBoxFile);
    v(GameResultText);
    v(LastGameMonth);
    v(LastGameDay);
    v(GameMonth);
    v(GameDay);
    v(ReseedRounds);
    v(ReseedMarker);
    v(Reserved9486);
    v(HomeIceMarker);
    v(HomeIceSwapped);
    v(BracketMarker);
    v(TeamsPerBracket);
  }
};

// The bracket in memory (the shared "PlayoffRecord").
struct PlayoffState {
  PlayoffRecord Bracket;
};

PlayoffState& Playoffs();
void ResetPlayoffState();

// Round 1..4 of a series 1..15.
int RoundOfSeries(int series);
// The series a winner of a series moves on to (0 = champion), and the other
// series of that round that the same pair of first-round series feeds.
int NextSeriesOf(int series);
int SiblingOfNextSeries(int series);

// Reads the bracket and brings it up to date: wins needed, marker defaults,
// re-seeding between rounds, winners moved on. Reads LeagueTeams (the
// defaults follow the league's season year); leaves PlayoffRound at 4. Writes no file.
void LoadPlayoffs();
// Writes the bracket as record 1 of "QVPLAYOFF" (temporary file + rename).
void SavePlayoffs();

}  // namespace league
