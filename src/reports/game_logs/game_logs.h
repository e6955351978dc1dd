// The game logs: the box searches over the league's played games. The
// player log lists one row per player and game from each game's box; the
// team log one row per team and game from the results file's team totals.
// Boxes are read only as "BOX<digits>.BOX" in the league folder, through
// the box object (read-only; nothing of the team slots, the league date or
// a game in progress changes). The windows QVPLAYERGAMELOGS and
// QVTeamGameLogs (game_log_windows.h) show them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/schedule_file.h"
#include "postgame/box_file.h"

namespace reports {

// ---- Box files of played games, shared by every box search.

// The box of a played game, read-only; nullopt with error set when the name
// is not a posted game's or the box is missing. The box searches read as a
// quick load (quickLoad), which takes the name in any letter case.
std::optional<postgame::BoxFile> ReadPlayedGameBox(const league::GameRecord& game, std::string& error,
                                                   bool quickLoad = false);
// The game's box score text through the report router ("BOX"); a message
// and false when it cannot be shown.
bool ShowPlayedGameBox(const league::GameRecord& game, bool quickLoad = false);

// "October 15": the game's month (calendar with the month mark, season
// month index otherwise) and day; an unknown month gives the day alone.
std::string GameLogDate(const league::GameRecord& game);

// A filter box: the number at the start of its text, 0 without one.
double FilterValue(const std::string& text);

// ---- The player game log.

// Minimums in the order of the window's boxes: G, Ast, Pts, Sog, Pim, TkA,
// GvA, Hit, BkS, GA, Save, PP. Active when above 0.
enum PlayerMinimum { MinGoals, MinAssists, MinPoints, MinShots, MinPim, MinTakeaways, MinGiveaways, MinHits,
                     MinBlocked, MinGoalsAgainst, MinSaves, MinPowerPlayGoals, PlayerMinimumCount };

struct PlayerLogFilter {
  int Team = 0;               // 0 every team
  long Player = 0;            // record number, 0 every player
  std::array<double, PlayerMinimumCount> Minimums{};
  int MaxGoalsAgainst = -1;   // -1 inactive; else only lines with a save and at most this many against
  bool Active() const;        // a minimum or the maximum is set
};

inline constexpr int PlayerLogColumns = 17;
extern const std::array<const char*, PlayerLogColumns> PlayerLogHeadings;
extern const std::array<int, PlayerLogColumns> PlayerLogWidths;

struct GameLogRows {
  std::vector<std::array<std::string, PlayerLogColumns>> Cells;  // the team log fills 16
  std::vector<int> Games;                                        // PlayedGames record of each row
  std::vector<std::string> Problems;                             // boxes that could not be read
};

// The name cell: the game name as stored, and the player's present team in
// brackets unless he is a free agent or a former player.
std::string PlayerLogName(const league::PlayerRecord& player);

// The rows of the played games (PlayedGames as loaded) passing the filter.
GameLogRows PlayerGameLog(const PlayerLogFilter& filter, const std::vector<league::PlayerRecord>& players);

// The text report of the grid's cells (row 0 the headings), each numeric
// field as wide as its column's width / 100.
std::vector<std::string> PlayerGameLogReport(const std::vector<std::vector<std::string>>& cells,
                                             const std::vector<int>& widths);

// The players listed for a team: its roster's players whose team code is
// the team (or the team + 1000), by game name.
std::vector<league::PlayerRecord> TeamLogPlayers(int team, const std::vector<league::PlayerRecord>& players);

// ---- The team game log.

// The fourteen boxes: "One Team" Goals, Ast, Sog, PP, SH, Pim, Max Goals,
// then the same for "Both Teams". A minimum is active above 0; a maximum
// when its text is not blank.
enum TeamFilterBox { OneGoals, OneAssists, OneShots, OnePowerPlay, OneShorthanded, OnePim, OneMaxGoals,
                     BothGoals, BothAssists, BothShots, BothPowerPlay, BothShorthanded, BothPim, BothMaxGoals,
                     TeamFilterBoxCount };

struct TeamLogFilter {
  int Team = 0;
  std::array<std::string, TeamFilterBoxCount> Boxes;  // the texts as typed
  bool Active() const;
};

inline constexpr int TeamLogColumns = 16;
extern const std::array<const char*, TeamLogColumns> TeamLogHeadings;
extern const std::array<int, TeamLogColumns> TeamLogWidths;

GameLogRows TeamGameLog(const TeamLogFilter& filter);

std::vector<std::string> TeamGameLogReport(const std::vector<std::vector<std::string>>& cells,
                                           const std::vector<int>& widths);

inline constexpr const char* NoMinimumMessage = "You must specify a minimum when a team is not selected!";

}  // namespace reports
