// The texts the roster window shows in its cells and labels, each worked out
// from plain figures so that every display of a figure says the same.
#pragma once

#include <string>

#include "league/player_record.h"
#include "ui/number_text.h"

namespace teams {

// The "Est TOI" range of an estimate of v minutes a game: with lo = v - 2
// (0 at least), hi = v + 2 and the cap 28 for a defenceman, 25 otherwise,
// "cap+" when v reaches the cap, "lo-cap+" when hi passes it, else "lo-hi".
// One rule for the roster grid, the player card and roster management.
std::string EstimatedToiText(int minutes, bool defenceman);
// The same range up to a cap of its own: v - 2 .. v + 2, "cap+" above it
// (roster management shows ranges up to "30+").
std::string EstimatedToiRange(int minutes, int cap);
// The cell as the roster grid shows it: empty for a player who is not
// available and whose range starts at 0.
std::string EstimatedToiCell(int minutes, bool defenceman, bool notAvailable);
// The cell as the usage bars refresh it: the same range up to "30+" for
// every skater, empty under the same rule.
std::string UsageMoveToiCell(int minutes, bool notAvailable);

// The player's places on the depth charts, one "\r"-ended line each: "LW #1",
// "PP Def #2", ... (place 11 - byte, for a byte other than 0), then an empty
// line and "XA #" 16 - ExtraAttackerRank for ranks 1..15, then "Goalie #".
// The three penalty-kill bytes are the roster's "Wing", "Center" and "Defense"
// charts. One rule for the player card and roster management.
std::string DepthChartText(const league::PlayerRecord& p);

// Penalty time left in the box: "2:15", ":45", ":05"; "+" appended while a
// misconduct runs ("10:00+").
std::string PenaltyTimeText(int seconds, bool misconductRunning);

// What the status cell and the line-grid prefix read of one player.
struct PlayerStatusFacts {
  bool gameOn = false;  // GameInProgress "Y"
  int dressed = 0;      // Dressed: 1 = not available for the game
  int dressedB = 0;     // DressedB: 1 = dressed
  int inactive = 0;     // the inactive marker (99 = inactive)
  int injuryMonth = 0;  // return month, season index; 0 = healthy
  int injuryDay = 0;
  int suspension = 0;    // games left
  int injuryState = 0;   // in-game: 99 out, >= 1 hurt
  int penaltyFlagF = 0;  // 1 = ejected
  int penaltySeconds = 0;
  int misconductSeconds = 0;
  int gameMisconduct = 0;
  int energy = 100;               // starting energy for the next game
  bool todayUnavailable = false;  // today is one of his unavailable dates
  // The start of his availability when it lies after the reference date
  // (rule of transaction dates); 0 when he is with the team.
  int notYetMonth = 0, notYetDay = 0;
};
// The status cell ("   NA", "    IA", " EJ", "11/3", "Su-2", "Inj", "Out",
// "  85%", a start date, penalty time, "Misc"); the last rule that holds wins.
std::string RosterStatusText(const PlayerStatusFacts& f);
// The line grids' prefix: the status code in lower case and "-" ("inj-",
// "su-3-"), or empty.
std::string RosterStatusPrefix(const PlayerStatusFacts& f);
// Positions from the five flags (1 LW, 2 C, 3 RW, 4 D, 5 G): "LW RW", "F D", "G".
std::string RosterPositionText(const int flags[5]);

// Ice time per point: "5:33" for 1000 s and 3 points; 24 hyphens without
// points or ice time.
std::string ProductionText(long seconds, int points);
// Goals over shots x 100 in one decimal ("28.6"); 24 hyphens without shots.
std::string ShootingPercentText(int goals, int shots);
// "10+" for a byte of 101 or more, else the byte over 10 in one decimal.
std::string RatingTenthsText(int tenths);
// "   *", "   **", "  ***", else "   -".
std::string PenaltyKillMark(int rating);
// Minutes a game in one decimal ("0.0" without games).
std::string PerGameMinutesText(long seconds, int games);

// The Usage view's pace figures of one player.
struct UsagePace {
  std::string pace, realPercent, pacePercent;  // columns 6..8; empty when not shown
};
UsagePace GamesPace(int teamGames, int seasonGames, int realGames, int replayGames);
UsagePace MinutesPace(int teamGames, int seasonGames, long realSeconds, long replaySeconds);

// " 2018-19 City " style season text: the year and the next year's last two
// digits ("2099-00", "2008-09").
std::string SeasonYearsText(int year);
// The dressed-count label and whether it shows a breach (red). A limit of 99
// is no limit.
struct DressedCountLabel {
  std::string caption;
  bool breach = false;
};
DressedCountLabel DressedCountText(int skaters, int skaterLimit, int goalies, int goalieLimit);

// The numeric value a cell text starts with (VB Val: empty or no number is 0).
double LeadingNumber(const std::string& text);
// Numbers in the grids' patterns.
using ui::FormatFixed;         // "##0.0", "#0.00"
using ui::FormatThousandths;   // "#.000": ".915", "1.000"
std::string FormatGrouped(long long value);           // "###,###,##0"

// The history pane's cells that take more than a division.
std::string HistoryFightsText(int fights, int games);
std::string HistoryPowerPlayText(int goals, int opportunities);
std::string HistoryPenaltyKillText(int goalsAllowed, int timesShort);
std::string HistorySavePercentText(int shotsAgainst, int goalsAgainst);

}  // namespace teams
