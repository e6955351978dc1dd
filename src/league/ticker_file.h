// The score ticker "QvTicker" of the league folder: snapshots of the games
// played (date, period, clock, score, a line of text), appended while a game
// runs and once more when it ends. The game screen shows the other games of
// the day as they stood at the current game's ticker slot.
#pragma once

#include <array>
#include <string>

#include "league/player_record.h"
#include "league/record.h"

namespace league {

inline constexpr const char* TickerFileName = "QvTicker";
inline constexpr std::size_t TickerRecordLength = 70;
inline constexpr std::size_t TickerLineLength = 50;
// The slot field is a byte: a game that writes past it stays at the last
// moment of the evening rather than wrapping back to its start.
inline constexpr Integer MaxTickerSequence = 255;

struct TickerRecord {
  Byte TickerSequence = 0;  // the writing game's ticker slot
  Byte TickerMonth = 0;     // league date: season month
  Byte TickerDay = 0;
  Byte TickerPeriod = 0;
  Integer TickerClock = 0;  // seconds left in the period
  Byte TickerFinal = 0;     // 1 = the game is over
  Integer TickerVisitors = 0;
  Integer TickerHome = 0;
  Integer TickerVisitorGoals = 0;
  Integer TickerHomeGoals = 0;
  FixedString<TickerLineLength> TickerLine;

  template <class V>
  void Fields(V& v) {
    v(TickerSequence);
    v(TickerMonth);
    v(TickerDay);
    v(TickerPeriod);
    v(TickerClock);
    v(TickerFinal);
    v(TickerVisitors);
    v(TickerHome);
    v(TickerVisitorGoals);
    v(TickerHomeGoals);
    v(TickerLine);
  }
};

// The ticker values of the game in progress.
struct TickerState {
  // The slot the next entry of this game receives (alias TickerSlot): the
  // home team's TimeZone x 12 + 1 at the start, one more after each entry;
  // a halted game's box file keeps it.
  Integer TickerSequence = 0;
  // The latest ticker text of this game (alias LastGoalText): the play
  // resolution sets it to the goal text on every goal; WriteTicker may
  // replace it with a saves or streak text.
  std::string TickerText;
};

TickerState& Ticker();
void ResetTickerState();

// What the new-game reset does to the ticker: the slot starts at the home
// team's time zone (0..3) x 12 + 1 and the text is emptied.
void StartGameTicker(int homeTimeZone);

// What WriteTicker reads of the game in progress; the game engine fills it
// from its live state before each call.
struct TickerGame {
  Integer Period = 1;
  Long ClockSeconds = 0;           // seconds left in the period
  std::array<Integer, 3> Goals{};  // 1 visitors, 2 home
  std::string GameOver = "N";      // "Y" once the game has ended
  // Per side (1 visitors, 2 home): the player of that side's team slot in
  // GamePlayers at OnIce position 6. His LastName and the Saves of
  // SeasonStats element 3 (the game in progress) give the saves text; the
  // records must stay alive for the call. Null when the side's net is
  // empty: that side counts with no name and no saves.
  std::array<const PlayerRecord*, 3> Goalie{};
};

// Appends one entry of the game in progress to the league's "QvTicker" and
// moves the slot on by one. Reads GameTeam, TodayMonth and TodayDay of the
// program and Abbrev and Streak of LeagueTeams; may replace TickerText first:
// at 0-0 from the second period on with the saves of the busier goalie, and
// at 0-0 in the first period with more than 3600 seconds left with a team's
// streak of five or more games. Its callers call it only when the rules'
// GameScoreTicker is 1, SkipShooterList is 0 and the game is not an
// exhibition. File errors reach the caller; the slot then stays.
void WriteTicker(const TickerGame& game);

}  // namespace league
